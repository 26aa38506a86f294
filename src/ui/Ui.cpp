#include "ui/Ui.h"
#include "ui/Printers.h"
#include "ui/VbForm.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QWindow>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QShortcut>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <utility>

QString WithDefaultExtension(const QString& path, const QString& extension)
{
    if (extension.isEmpty() || path.isEmpty()) return path;
    const QString ending = u'.' + extension;
    if (path.endsWith(ending, Qt::CaseInsensitive)) return path;
    // "Doe." is "Doe" with the point the extension brings.
    return (path.endsWith(u'.') ? path.chopped(1) : path) + ending;
}

QStringList PrinterFontFamilies()
{
    QStringList out;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin))
        if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family)
            && !QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
            out << family;
    return out;
}

namespace {
QPointer<QTextBrowser>& helpReader()
{
    static QPointer<QTextBrowser> viewer;
    return viewer;
}

// The reader is read beside the window the help describes, as a browser
// would be; a modal window blocks every window but its own transients, so
// the reader follows the modal window on top while it is up.
QWindow* KeepHelpReaderOver(QWindow* modal)
{
    QTextBrowser* viewer = helpReader();
    QWindow* reader = viewer ? viewer->windowHandle() : nullptr;
    if (!reader) return nullptr;
    QWindow* before = reader->transientParent();
    if (modal != reader) reader->setTransientParent(modal);
    return before;
}
}

// Its links move between the pages of the help folder.
QWidget* ShowHelpPageWindow(const QString& path)
{
    QPointer<QTextBrowser>& viewer = helpReader();
    if (!viewer) {
        viewer = new QTextBrowser;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setOpenExternalLinks(true);
        // As the About windows: a reader on the keyboard leaves it with Esc.
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), viewer);
        QObject::connect(close, &QShortcut::activated, viewer, &QWidget::close);
        QObject::connect(viewer, &QTextBrowser::sourceChanged, viewer, [] {
            if (helpReader()) helpReader()->setWindowTitle(helpReader()->documentTitle());
        });
        const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                               : QRect(0, 0, 1024, 768);
        viewer->resize(std::min(900, screen.width() * 9 / 10), screen.height() * 9 / 10);
    }
    viewer->setSource(QUrl::fromLocalFile(path));
    viewer->setWindowTitle(viewer->documentTitle());
    // A minimized reader would take the page out of sight.
    if (viewer->isMinimized()) viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

namespace {
// A word wider than the room (a searched text or a folder typed without a
// blank) may break between any two of its letters; other words stay whole.
// The break is a zero-width space, which shows nothing.
QString BreakableLongWords(const QString& text, const QFontMetrics& metrics, int room)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace()) ++end;
        const QString word = text.mid(i, end - i);
        if (!word.isEmpty() && metrics.horizontalAdvance(word) > room) {
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            for (qsizetype to = letters.toNextBoundary(); to > 0; to = letters.toNextBoundary()) {
                if (from > 0) out += QChar(0x200B);
                out += QStringView(word).mid(from, to - from);
                from = to;
            }
        } else {
            out += word;
        }
        i = end;
        while (i < text.size() && text[i].isSpace()) out += text[i++];
    }
    return out;
}

// A message box's text, plain, with a word wider than the box may grow (a
// name or folder without a blank) going on over the next lines: drawn whole
// on one line, it ran past the box's edge and the screen cut it off.
void SetMessageText(QMessageBox& box, const QString& text)
{
    box.setTextFormat(Qt::PlainText);
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) {
        box.setText(text);
        return;
    }
    const int screenWidth = box.screen() ? box.screen()->availableGeometry().width() : 1024;
    box.setText(BreakableLongWords(text, label->fontMetrics(), std::min(screenWidth / 2, 500)));
}

// The font dialog of the order sheets: the printer's families and one size.
class LimitedFontDialog : public QDialog {
public:
    LimitedFontDialog(const QFont& start, QWidget* parent) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("Font"));
        auto* families = new QListWidget(this);
        families->addItems(PrinterFontFamilies());
        auto* sizes = new QListWidget(this);
        const double points = start.pointSizeF() > 0 ? start.pointSizeF() : 9;
        sizes->addItem(QString::number(points, 'g', 3));
        sizes->setCurrentRow(0);
        sizes->setMaximumWidth(60);
        auto* sample = new QLabel(QStringLiteral("AaBbYyZz"), this);
        sample->setAlignment(Qt::AlignCenter);
        sample->setMinimumHeight(48);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        auto* grid = new QGridLayout(this);
        grid->addWidget(new QLabel(QStringLiteral("Font:"), this), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Size:"), this), 0, 1);
        grid->addWidget(families, 1, 0);
        grid->addWidget(sizes, 1, 1);
        grid->addWidget(sample, 2, 0, 1, 2);
        grid->addWidget(buttons, 3, 0, 1, 2);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(families, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        connect(families, &QListWidget::currentTextChanged, this, [this, sample, points](const QString& family) {
            chosen_ = family;
            QFont f(family);
            f.setPointSizeF(points);
            sample->setFont(f);
        });
        // A face missing here ("Arial" from another office, drawn in its
        // metric twin) opens on the face the order is drawn in, and OK on it
        // keeps the name the case gave: the list's first face had the order
        // redrawn in an unrelated face by an OK on the dialog as it opened.
        auto found = families->findItems(start.family(), Qt::MatchFixedString);
        if (found.isEmpty()) {
            found = families->findItems(QFontInfo(start).family(), Qt::MatchFixedString);
            if (!found.isEmpty()) standIn_ = {found.front()->text(), start.family()};
        }
        families->setCurrentItem(found.isEmpty() ? families->item(0) : found.front());
        if (families->currentItem()) families->scrollToItem(families->currentItem());
        resize(360, 320);
    }
    QString chosen() const { return !standIn_.first.isEmpty() && chosen_ == standIn_.first ? standIn_.second : chosen_; }

private:
    QString chosen_;
    std::pair<QString, QString> standIn_; // the listed face, the missing one it draws
};

// Input queued behind the key or click that closes a modal window is handled
// before the call that showed it returns, by windows no longer blocked: a
// click on a window's Return as its message closed unloaded the window under
// the command still waiting on the message. Until the call returns it is
// dropped, as if it had come while the modal window still blocked it.
class InputDroppedAsModalCloses : public QObject {
public:
    InputDroppedAsModalCloses() { qApp->installEventFilter(this); }
    ~InputDroppedAsModalCloses() override { qApp->removeEventFilter(this); }
    void closing() { closing_ = true; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!closing_) return false;
        switch (e->type()) {
        case QEvent::Shortcut:
            return true;
        case QEvent::ShortcutOverride:
            // Taken here, so that the key is no shortcut and is dropped as a key.
            if (!e->spontaneous()) return false;
            e->accept();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Close:
            if (!e->spontaneous()) return false;
            e->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    bool closing_ = false;
};

// A dialog of the toolkit run modally, with the input behind its close dropped.
int ExecDialog(QDialog& dialog)
{
    InputDroppedAsModalCloses dropped;
    QObject::connect(&dialog, &QDialog::finished, &dropped, &InputDroppedAsModalCloses::closing);
    return dialog.exec();
}

// Ends a nested event loop when the watched window hides or goes away.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* w, QEventLoop* loop, InputDroppedAsModalCloses* dropped)
        : loop_(loop), dropped_(dropped)
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(o);
        // A waiting window the window system minimised is no answer, and with
        // every other window blocked it could not be found again: it comes back.
        if ((e->type() == QEvent::Hide || e->type() == QEvent::WindowStateChange) && w->isMinimized()) {
            QTimer::singleShot(0, w, [w] {
                if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                w->show();
                w->raise();
                w->activateWindow();
            });
            return false;
        }
        if (e->type() == QEvent::Hide) {
            dropped_->closing();
            loop_->quit();
        }
        return false;
    }

private:
    QEventLoop* loop_;
    InputDroppedAsModalCloses* dropped_;
};

QString qtFilter(const QString& filter)
{
    // "Tallyra_2026 Files|*.ALM" pairs of description and pattern.
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + QStringLiteral(" (") + parts[i + 1] + u')';
    return out.join(QStringLiteral(";;"));
}

// A warning asked about a file's name: shown as the name reads, where the
// box would take "<i>" in a name for markup and drop it; No by default.
bool AskedYes(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::Yes | QMessageBox::No, parent);
    SetMessageText(box, text);
    box.setDefaultButton(QMessageBox::No);
    return ExecDialog(box) == QMessageBox::Yes;
}

// A file dialog that may complete the name it accepts: Qt's own completion
// skips a name with a point in it. The dialog cannot be given the completed
// name while its name box has the cursor, so it is kept here.
class CompletingFileDialog : public QFileDialog {
public:
    CompletingFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
        : QFileDialog(parent, caption, folder, filter)
    {
        // The desktop's own dialog (GNOME's, through its Qt theme) takes none
        // of what follows, and listed only the case files whose extension is
        // in capitals: "smith.alm" from another office was not there to open.
        setOption(DontUseNativeDialog);
    }
    QString chosen() const
    {
        if (!completed_.isEmpty()) return completed_;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : files.front();
    }

protected:
    // A typed name of a folder opens it, as clicking it does. The dialog's own
    // check reads a name from the program's working folder, and took one it
    // lacks for a file: "Smith cases.ALM" beside the folder.
    bool enterTypedFolder()
    {
        const QFileInfo typed = typedName();
        if (!typed.isDir()) return false;
        setDirectory(typed.absoluteFilePath());
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->clear();
        return true;
    }
    // The one name in the name box, read from the dialog's folder; nothing
    // for an empty box or a list of quoted names.
    QFileInfo typedName() const
    {
        const QString name = nameText();
        if (name.isEmpty() || name.contains(u'"')) return QFileInfo();
        return QFileInfo(directory().absoluteFilePath(name));
    }
    QString nameText() const
    {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        return name ? name->text() : QString();
    }
    // The one name chosen, with the default extension, when it differs from
    // the name as typed; nothing otherwise.
    QString completion()
    {
        completed_.clear();
        const QStringList files = selectedFiles();
        if (files.size() != 1) return QString();
        const QString completed = WithDefaultExtension(files.front(), defaultSuffix());
        return completed != files.front() ? completed : QString();
    }
    void acceptAs(const QString& completed)
    {
        completed_ = completed;
        QDialog::accept();
    }

private:
    QString completed_;
};

// A case named "Doe v. Doe" was saved without ".ALM", and the open dialog,
// which lists ".ALM" files, no longer showed it. The replace question asks
// about the file that will be written.
class SaveFileDialog : public CompletingFileDialog {
public:
    using CompletingFileDialog::CompletingFileDialog;
    void accept() override
    {
        if (enterTypedFolder()) return;
        // One file is saved, so a name with quotes in it (a case name pasted
        // with a nickname) is that name: the dialog read it as a list of
        // quoted names and saved "Smith "Bud" v. Jones" as "Bud.ALM".
        const QString typed = nameText();
        const bool quoted = typed.contains(u'"');
        QString completed
            = quoted ? WithDefaultExtension(directory().absoluteFilePath(typed), defaultSuffix()) : completion();
        // A name typed whole is asked about here too, as it reads.
        if (const QStringList files = selectedFiles();
            completed.isEmpty() && !quoted && files.size() == 1 && QFileInfo(files.front()).isFile())
            completed = files.front();
        if (completed.isEmpty() || (!quoted && QFileInfo(selectedFiles().front()).isDir())) {
            QFileDialog::accept();
            return;
        }
        if (QFileInfo::exists(completed) && !testOption(DontConfirmOverwrite)
            && !AskedYes(this, windowTitle(),
                tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(completed).fileName())))
            return;
        acceptAs(completed);
    }
};

// The file a name completed with the extension stands for: as spelt, or
// with the extension in other letters, as another office wrote it ("smith"
// opens "smith.alm", listed beside it); empty when there is none.
QString ExistingWithExtension(const QString& completed, const QString& extension)
{
    const QFileInfo spelt(completed);
    if (spelt.isFile()) return completed;
    const QString name = spelt.fileName();
    if (extension.isEmpty() || !name.endsWith(u'.' + extension, Qt::CaseInsensitive)) return QString();
    const QString stem = name.chopped(extension.size());
    for (const QFileInfo& f : spelt.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString other = f.fileName();
        if (other.size() == name.size() && other.startsWith(stem) && other.endsWith(extension, Qt::CaseInsensitive))
            return f.absoluteFilePath();
    }
    return QString();
}

// The open dialog takes a typed name without its extension, as the save
// dialog writes it: "Doe v. Doe" opens "Doe v. Doe.ALM" when no file of the
// typed name is there.
class OpenFileDialog : public CompletingFileDialog {
public:
    using CompletingFileDialog::CompletingFileDialog;
    void accept() override
    {
        if (enterTypedFolder()) return;
        // A name with quotes in it, as the save dialog writes one, is that
        // name, not a list of the quoted names.
        if (const QString typed = nameText(); typed.contains(u'"')) {
            const QString path = directory().absoluteFilePath(typed);
            for (const QString& file :
                { path, ExistingWithExtension(WithDefaultExtension(path, defaultSuffix()), defaultSuffix()) })
                if (!file.isEmpty() && QFileInfo(file).isFile()) {
                    acceptAs(file);
                    return;
                }
        }
        const QString completed = completion();
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo::exists(files.front())) {
            // The name with the extension, as the dialog adds it to a name
            // without a point, or as the completion adds it to one with.
            if (const QString file = ExistingWithExtension(completed.isEmpty() ? files.front() : completed, defaultSuffix());
                !file.isEmpty()) {
                acceptAs(file);
                return;
            }
            // The dialog said a case file "Smith" that is there was not found.
            if (const QFileInfo typed = typedName(); typed.isFile()) {
                acceptAs(typed.absoluteFilePath());
                return;
            }
        }
        QFileDialog::accept();
    }
};

class QtUi : public Ui {
public:
    ScreenInfo screen() override
    {
        ScreenInfo s;
        if (QScreen* sc = QGuiApplication::primaryScreen()) {
            s.widthPixels = sc->geometry().width();
            s.heightPixels = sc->geometry().height();
            s.leftPixels = sc->geometry().left();
            s.topPixels = sc->geometry().top();
            s.logicalDpiX = sc->logicalDotsPerInchX();
            s.logicalDpiY = sc->logicalDotsPerInchY();
        }
        return s;
    }
    void beep() override { QApplication::beep(); }
    void runModal(VbForm& form) override
    {
        QPointer<VbForm> guard(&form);
        // A window already on the screen takes its modality only when shown
        // anew: left as it was, it stayed an ordinary window while the caller
        // waited for it, and could end up behind the window it was to block.
        if (form.isVisible()) form.hide();
        QEventLoop loop;
        InputDroppedAsModalCloses dropped;
        HideWatcher watcher(&form, &loop, &dropped);
        QObject::connect(&form, &QObject::destroyed, &loop, [&] {
            dropped.closing();
            loop.quit();
        });
        form.setWindowModality(Qt::ApplicationModal);
        form.Show(false);
        QPointer<QWindow> readerWasOver = KeepHelpReaderOver(form.windowHandle());
        if (form.isVisible()) loop.exec();
        KeepHelpReaderOver(readerWasOver);
        if (guard) guard->setWindowModality(Qt::NonModal);
    }
    bool systemMessageWithHelp(const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Help);
        return ExecDialog(box) == QMessageBox::Help;
    }
    void informationBox(const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Information, title, QString(), QMessageBox::Ok);
        SetMessageText(box, text); // a searched text or a folder, as typed
        // The box is as wide as its text, and a short one (a folder) left the
        // title cut: it is at least as wide as the title's bar needs, reckoned
        // as the program's windows reckon it.
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int bar = std::max(22, box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box));
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(QFontMetrics(bold).horizontalAdvance(title) + 5 * bar, 0, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
        ExecDialog(box);
    }
    QString openFileName(const FileDialogRequest& r) override
    {
        OpenFileDialog d(nullptr, r.title, r.initialDir, qtFilter(r.filter));
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setDefaultSuffix(r.defaultExtension);
        if (ExecDialog(d) != QDialog::Accepted) return QString();
        return d.chosen();
    }
    QString saveFileName(const FileDialogRequest& r) override
    {
        SaveFileDialog d(nullptr, r.title, r.initialDir, qtFilter(r.filter));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(r.defaultExtension);
        if (!r.overwritePrompt) d.setOption(QFileDialog::DontConfirmOverwrite);
        if (!r.fileName.isEmpty()) d.selectFile(r.fileName);
        if (ExecDialog(d) != QDialog::Accepted) return QString();
        return d.chosen();
    }
    QString browseForFolder(const QString& prompt, const QString& start) override
    {
        // The prompt is lines of instructions and the folder in force: a title
        // bar cut it short and dropped its line break, so it stands above the
        // folders, as the system's folder browser shows it.
        QDialog box;
        box.setWindowTitle(QStringLiteral("Browse For Folder"));
        auto* text = new QLabel(QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")), &box);
        text->setWordWrap(true);
        text->setTextFormat(Qt::PlainText);
        auto* folders = new QFileDialog(&box, QString(), start);
        folders->setWindowFlags(Qt::Widget);
        folders->setOption(QFileDialog::DontUseNativeDialog);
        folders->setFileMode(QFileDialog::Directory);
        folders->setOption(QFileDialog::ShowDirsOnly);
        // The prompt says "Click OK"; the toolkit's button read "Choose".
        folders->setLabelText(QFileDialog::Accept, QStringLiteral("OK"));
        auto* layout = new QVBoxLayout(&box);
        layout->addWidget(text);
        layout->addWidget(folders);
        QObject::connect(folders, &QFileDialog::finished, &box, &QDialog::done);
        box.resize(std::max(folders->sizeHint().width(), 640), std::max(folders->sizeHint().height() + 80, 460));
        if (ExecDialog(box) != QDialog::Accepted) return QString();
        const QStringList chosen = folders->selectedFiles();
        return chosen.isEmpty() ? QString() : chosen.front();
    }
    QPrinter& printer() override
    {
        if (!printer_) {
            // Without an installed printer the PDF printer is the default.
            const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
            printer_ = std::make_unique<QPrinter>(installed, QPrinter::HighResolution);
            if (installed.isNull()) {
                SelectPrinter(*printer_, PdfPrinterName());
                // A PDF has no paper of its own: the program's pages are US Letter.
                printer_->setPageSize(QPageSize(QPageSize::Letter));
            }
        }
        return *printer_;
    }
    bool printerDialog(QWidget* parent, bool pageRangeOneToOne) override
    {
        QPrinter& chosen = printer();
        const bool toPdf = chosen.outputFormat() == QPrinter::PdfFormat;
        const QString pdfFile = chosen.outputFileName();
        QPrintDialog d(&chosen, parent);
        // Qt's dialog, as it is built, turns a printer writing a PDF file
        // into the system's default printer, and opens on that: with a
        // printer installed, the PDF printer chosen in Printer Setup or the
        // last dialog was lost, and Print sent the pages to paper.
        if (toPdf) {
            SelectPrinter(chosen, PdfPrinterName());
            // No name at all would turn it back.
            if (!pdfFile.isEmpty())
                chosen.setOutputFileName(pdfFile);
        }
        d.setOption(QAbstractPrintDialog::PrintSelection, false);
        // Qt's dialog has no print-to-file box; this option is what lists its
        // PDF printer, whose file name the dialog asks for.
        d.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (pageRangeOneToOne) d.setMinMax(1, 1);
        HeldPaper paper(chosen, d);
        if (ExecDialog(d) != QDialog::Accepted) return false;
        paper.restore();
        return true;
    }
    bool printerInstalled(const QPrinter& p) override
    {
        return p.outputFormat() == QPrinter::PdfFormat || !QPrinterInfo::printerInfo(p.printerName()).isNull();
    }
    bool printerSetupDialog(QWidget* parent) override
    {
        PrinterSetupForm d(printer(), PrinterNames(), parent);
        return ExecDialog(d) == QDialog::Accepted;
    }
    bool chooseColor(QWidget* parent, uint32_t& color) override
    {
        const QColor start(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
        QColorDialog d(start, parent);
        if (ExecDialog(d) != QDialog::Accepted) return false;
        const QColor c = d.selectedColor();
        if (!c.isValid()) return false;
        color = uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
        return true;
    }
    bool chooseFont(QWidget* parent, QFont& font) override
    {
        LimitedFontDialog d(font, parent);
        if (ExecDialog(d) != QDialog::Accepted || d.chosen().isEmpty()) return false;
        font.setFamily(d.chosen());
        return true;
    }
    OpenResult openUrl(const QString& address) override
    {
        return QDesktopServices::openUrl(QUrl(address)) ? OpenResult::Opened : OpenResult::NoHandler;
    }
    OpenResult openDocument(const QString& path) override
    {
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            return OpenResult::Opened;
        // A desktop without a browser still shows the program's help pages.
        if (path.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive) && QFileInfo::exists(path)) {
            ShowHelpPageWindow(path);
            return OpenResult::Opened;
        }
        return OpenResult::Failed;
    }
    bool fontInstalled(const QString& family) override
    {
        return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    }
    void processEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }
    void endProgram() override
    {
        // Ends at once: no window's closing handler runs.
        std::_Exit(0);
    }

private:
    std::unique_ptr<QPrinter> printer_;
};

std::unique_ptr<Ui>& current()
{
    static std::unique_ptr<Ui> u = makeQtUi();
    return u;
}
}

std::unique_ptr<Ui> makeQtUi() { return std::make_unique<QtUi>(); }

QString Ui::documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

Ui& ui() { return *current(); }

void setUi(std::unique_ptr<Ui> u) { current() = std::move(u); }

bool WaitUntilPainted(QWidget* window, int milliseconds)
{
    QElapsedTimer t;
    t.start();
    const QPointer<QWidget> w(window ? window->window() : nullptr);
    // A window the user closes in the wait is deleted only after it: the
    // caller and the menu that ran it still stand on it.
    const Forms::DeletionHold hold(forms());
    for (;;) {
        ui().processEvents();
        if (!w)
            return false;
        const QWindow* handle = w->windowHandle();
        if (w->isVisible() && handle && handle->isExposed()) {
            // Whatever is still to paint, painted and on screen now.
            w->repaint();
            return true;
        }
        const qint64 left = milliseconds - t.elapsed();
        if (left <= 0)
            return false;
        QThread::msleep(ulong(std::min<qint64>(left, 2)));
    }
}
