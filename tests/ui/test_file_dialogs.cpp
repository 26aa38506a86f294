// The real file dialogs of the seam, driven as a person would: a name typed
// into them, Enter pressed, the dialog's questions answered.
#include "ScriptedUi.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

TEST(SaveDialog, TheDefaultExtensionIsAddedUnlessTheNameEndsInIt)
{
    const struct {
        const char* typed;
        const char* extension;
        const char* saved;
    } cases[] = {
        { "/cases/Doe", "ALM", "/cases/Doe.ALM" },
        { "/cases/Doe v. Doe", "ALM", "/cases/Doe v. Doe.ALM" },
        { "/cases/O'Brien, 'Jr.' v. M\u00fcller 2026", "ALM", "/cases/O'Brien, 'Jr.' v. M\u00fcller 2026.ALM" },
        { "/cases/Doe.ALM", "ALM", "/cases/Doe.ALM" },
        { "/cases/doe.alm", "ALM", "/cases/doe.alm" },
        { "/cases/Doe.", "ALM", "/cases/Doe.ALM" },
        { "/cases/Doe.txt", "ALM", "/cases/Doe.txt.ALM" },
        { "/cases/v. 2/Doe", "ALM", "/cases/v. 2/Doe.ALM" },
        { "/reports/Doe v. Doe support", "pdf", "/reports/Doe v. Doe support.pdf" },
        { "/reports/Doe.PDF", "pdf", "/reports/Doe.PDF" },
        { "/reports/Doe v. Doe", "", "/reports/Doe v. Doe" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultExtension(QString::fromUtf8(c.typed), QString::fromLatin1(c.extension)),
            QString::fromUtf8(c.saved))
            << c.typed;
}

QFileDialog* ShownDialog()
{
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

// The dialog active with the cursor in its name box, as a person has it.
QLineEdit* FocusedNameBox(QFileDialog* dialog)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return nullptr;
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    edit->setFocus();
    EXPECT_TRUE(edit->hasFocus());
    return edit;
}

// Types the name into the shown dialog and presses Enter, as a person would.
void TypeAndPressEnter(QFileDialog* dialog, const QString& name)
{
    QLineEdit* edit = FocusedNameBox(dialog);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Answers the dialog's question box once it shows, for a few seconds at most
// and no longer than the answerer returned is kept: a poll left running
// answered the question of a later case into the gone text of its own.
[[nodiscard]] std::shared_ptr<void> AnswerWhenAsked(QString& asked, QMessageBox::StandardButton answer)
{
    QPointer<QTimer> poll = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, ticks, &asked, answer] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (question) {
            asked = question->text();
            question->button(answer)->click();
        }
        if (question || ++*ticks > 500)
            poll->deleteLater(), poll->stop();
    });
    poll->start(10);
    return std::shared_ptr<void>(nullptr, [poll](void*) {
        if (poll)
            poll->stop(), poll->deleteLater();
    });
}

FileDialogRequest CaseRequest(const QString& folder)
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Tallyra_2026 Files|*.ALM");
    request.defaultExtension = QStringLiteral("ALM");
    request.overwritePrompt = true;
    request.initialDir = folder;
    return request;
}

class RealFileDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        freshUi();
        setUi(makeQtUi());
    }
    void TearDown() override { freshUi(); }
};

TEST_F(RealFileDialog, ACaseNameWithAPointIsSavedAsACaseFile)
{
    QTemporaryDir dir;
    for (const QString& typed : { QStringLiteral("Doe v. Doe"), QStringLiteral("Doe"), QStringLiteral("Doe v. Doe.alm") }) {
        QTimer::singleShot(0, [typed = typed] {
            QFileDialog* dialog = ShownDialog();
            ASSERT_NE(dialog, nullptr);
            TypeAndPressEnter(dialog, typed);
        });
        const QString path = ui().saveFileName(CaseRequest(dir.path()));
        EXPECT_EQ(QFileInfo(path).fileName(),
            typed.endsWith(QLatin1String(".alm")) ? typed : typed + QStringLiteral(".ALM"));
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    }
}

// The case name the dialog offers, taken with Enter alone.
TEST_F(RealFileDialog, TheOfferedCaseNameIsSavedAsACaseFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Alm Data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    FileDialogRequest request = CaseRequest(folder);
    request.fileName = QStringLiteral("Doe v. Doe");
    QTimer::singleShot(0, [] {
        QFileDialog* dialog = ShownDialog();
        ASSERT_NE(dialog, nullptr);
        QLineEdit* edit = FocusedNameBox(dialog);
        ASSERT_NE(edit, nullptr);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(ui().saveFileName(request), QDir(folder).filePath(QStringLiteral("Doe v. Doe.ALM")));
}

// A case name pasted with quotes in it is offered as the file's name, and the
// dialog read it as a list of quoted names: "Smith "Bud" v. Jones" was saved
// as "Bud.ALM", over another case of that nickname. The name shown is the
// name saved, and the replace question still guards an existing file.
TEST_F(RealFileDialog, ACaseNameWithQuotesIsSavedUnderThatName)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("Roe \"Bud\".ALM")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const struct {
        const char* offered;
        const char* saved; // empty: the user said No to replacing it
    } cases[] = {
        { "Smith \"Bud\" v. Jones", "Smith \"Bud\" v. Jones.ALM" },
        { "\"Bud\" Smith", "\"Bud\" Smith.ALM" },
        { "Roe \"Bud\"", "" },
        { "Roe \"Bud\".ALM", "" },
    };
    for (const auto& c : cases) {
        FileDialogRequest request = CaseRequest(dir.path());
        request.fileName = QString::fromLatin1(c.offered);
        QString asked;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = ShownDialog();
            ASSERT_NE(dialog, nullptr);
            const auto answering = AnswerWhenAsked(asked, QMessageBox::No);
            QLineEdit* edit = FocusedNameBox(dialog);
            ASSERT_NE(edit, nullptr);
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty() || !dialog->isVisible(); }, 3000));
            if (dialog->isVisible())
                dialog->reject();
        });
        const QString saved = ui().saveFileName(request);
        EXPECT_EQ(saved, *c.saved ? dir.filePath(QString::fromLatin1(c.saved)) : QString()) << c.offered;
        EXPECT_EQ(asked.contains(QLatin1String("Roe \"Bud\".ALM")), !*c.saved) << c.offered << ": " << asked.toStdString();
    }
}

// The replace question is asked about the file that would be written, and
// "No" leaves the dialog open.
TEST_F(RealFileDialog, TheReplaceQuestionNamesTheCaseFileThatExists)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("Doe v. Doe.ALM")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("\"Doe v. Doe\"\r\n");
    existing.close();

    QString asked;
    bool dialogStayed = false;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = ShownDialog();
        ASSERT_NE(dialog, nullptr);
        const auto answering = AnswerWhenAsked(asked, QMessageBox::No);
        TypeAndPressEnter(dialog, QStringLiteral("Doe v. Doe"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty() || !dialog->isVisible(); }, 3000));
        QTest::qWait(20);
        dialogStayed = dialog->isVisible();
        dialog->reject();
    });
    EXPECT_EQ(ui().saveFileName(CaseRequest(dir.path())), QString());
    EXPECT_TRUE(asked.contains(QLatin1String("Doe v. Doe.ALM"))) << asked.toStdString();
    EXPECT_TRUE(dialogStayed);
    QFile kept(existing.fileName());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("\"Doe v. Doe\"\r\n"));
}

// The folder browser's prompt is two lines of instructions and the folder
// in force. As the window's title it was cut short, its line break lost; it
// now stands whole above the folders, and the buttons it names are there:
// "Click OK" stood over a button reading "Choose".
TEST_F(RealFileDialog, TheFolderBrowserShowsItsWholePrompt)
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("Doe cases 2026"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    const QString first = QStringLiteral("Click On The Folder To Set Or Change As The Default For Your Data Saves And Then Click OK");
    const QString second = QStringLiteral("Or Click CANCEL To Use Your Current Default Which Is: ") + dir.path();
    for (const bool choose : { true, false }) {
        QString title;
        QStringList shown, buttons;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (label->isVisible())
                    shown << label->text();
            auto* folders = box->findChild<QFileDialog*>();
            if (!folders)
                folders = qobject_cast<QFileDialog*>(box);
            ASSERT_NE(folders, nullptr);
            for (const QPushButton* b : folders->findChildren<QPushButton*>())
                if (b->isVisible())
                    buttons << QString(b->text()).remove(u'&');
            if (choose)
                TypeAndPressEnter(folders, chosen);
            else
                folders->reject();
        });
        const QString path = ui().browseForFolder(first + QStringLiteral("\r\n") + second, dir.path());
        EXPECT_TRUE(buttons.contains(QStringLiteral("OK"))) << buttons.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Cancel"))) << buttons.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(QDir::cleanPath(path), choose ? QDir::cleanPath(chosen) : QString());
        EXPECT_TRUE(shown.contains(first + u'\n' + second)) << shown.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(title, QStringLiteral("Browse For Folder"));
    }
}

// The folder commands' answer names the folder in the box and the outcome in
// its title; a short folder made the box too narrow and cut the title
// ("This Folder Is Now Y... ation For Data Saves").
TEST_F(RealFileDialog, TheInformationBoxIsWideEnoughForItsTitle)
{
    for (const QString& title : { QStringLiteral("This Folder Is Now Your Default Location For Data Saves"),
             QStringLiteral("This Folder Remains Your Default Location For Data Saves") }) {
        int width = 0, needed = 0;
        QString shownTitle;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownTitle = box->windowTitle();
            width = box->width();
            QFont bold = QApplication::font();
            bold.setBold(true);
            // The title's text and an icon and three buttons, each about a bar high.
            needed = QFontMetrics(bold).horizontalAdvance(title) + 5 * 22;
            box->accept();
        });
        ui().informationBox(QStringLiteral("C:\\Cases"), title);
        EXPECT_EQ(shownTitle, title);
        EXPECT_GE(width, needed) << title.toStdString();
    }
}

// What a message box shows: its text as its label holds it, and how wide
// each line the label lays that text out in stands against the label's width.
struct ShownMessage {
    QString text;
    int boxWidth = 0, screenWidth = 0, room = 0;
    std::vector<double> lineWidths;
};

ShownMessage ReadMessage(QMessageBox* box)
{
    ShownMessage m;
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return m;
    box->adjustSize();
    m.text = label->text();
    m.boxWidth = box->width();
    m.screenWidth = box->screen()->availableGeometry().width();
    m.room = label->contentsRect().width();
    QTextLayout layout(m.text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(m.room);
        m.lineWidths.push_back(line.naturalTextWidth());
    }
    layout.endLayout();
    return m;
}

// A case saved by typing the name of a file in the folder: the question
// whether to replace it is read, then answered No. Whether it was asked.
bool AskedToReplace(const QString& folder, const QString& name, const std::function<void(QMessageBox*)>& read)
{
    bool asked = false;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = ShownDialog();
        ASSERT_NE(dialog, nullptr);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || asked) return;
            asked = true;
            read(box);
            box->button(QMessageBox::No)->click();
        });
        poll.start(10);
        TypeAndPressEnter(dialog, name);
        EXPECT_TRUE(QTest::qWaitFor([&] { return asked || !dialog->isVisible(); }, 3000));
        poll.stop();
        if (dialog->isVisible()) dialog->reject();
    });
    EXPECT_EQ(ui().saveFileName(CaseRequest(folder)), QString());
    return asked;
}

// Each line inside the box, every letter of the text there in its order.
void ExpectShownWhole(const ShownMessage& m, const QString& text)
{
    SCOPED_TRACE(text.toStdString());
    EXPECT_LE(m.boxWidth, m.screenWidth);
    ASSERT_FALSE(m.lineWidths.empty());
    for (const double w : m.lineWidths) EXPECT_LE(w, m.room + 0.5);
    EXPECT_EQ(QString(m.text).remove(QChar(0x200B)), text);
    if (text.size() < 80) {
        EXPECT_EQ(m.text, text);
    }
}

// A searched text or a folder with no blank in it, wider than the box may
// grow, was drawn on one line past the box's edge: the screen cut the box,
// and the end of the text and of the sentence could not be read. Each line
// of the box now fits inside it, the letters all there in their order.
TEST_F(RealFileDialog, AWordWiderThanTheBoxGoesOnOverTheNextLines)
{
    const QString word = QStringLiteral("Zq").repeated(300) + QStringLiteral("Fin");
    const QString folder = QStringLiteral("/home/pat/") + QStringLiteral("Client_Kowalczyk_").repeated(20) + u'/';
    for (const QString& text : { QStringLiteral("Cannot find the string ' ") + word + QStringLiteral(" ' in the document. "),
             folder, QStringLiteral("Cannot find the string ' Doe v. Doe ' in the document. ") }) {
        ShownMessage shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = ReadMessage(box);
            box->accept();
        });
        ui().informationBox(text, QStringLiteral("Not Found"));
        ExpectShownWhole(shown, text);
    }
}

// The question before a file is replaced names the file. The case file's
// proposed name is the case name, up to a file name's 255 bytes: a long one
// without a blank ran past the question's edge, cut by the screen, and with
// it the end of the name and the question itself.
TEST_F(RealFileDialog, TheReplaceQuestionShowsALongNameWhole)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("KowalczykWisniewski").repeated(12) + QStringLiteral("Doe.ALM");
    ASSERT_LE(name.toUtf8().size(), 255);
    QFile existing(dir.filePath(name));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    ShownMessage shown;
    ASSERT_TRUE(AskedToReplace(dir.path(), name, [&](QMessageBox* box) { shown = ReadMessage(box); }));
    ExpectShownWhole(shown, name + QStringLiteral(" already exists.\nDo you want to replace it?"));
}

// Messages that hold what the user typed show it as typed. The box took a
// text that looked like markup for markup: a search for "<b>Doe</b>" was
// said not found as a bold "Doe", "&lt;" as "<", and a file named with
// "<b>" was asked about without it, its line break gone.
TEST_F(RealFileDialog, MessagesShowWhatWasTypedAsItReads)
{
    const auto shownAsTyped = [](const QMessageBox* box) {
        const auto* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
        return label
            && (label->textFormat() == Qt::PlainText
                || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())));
    };
    for (const QString& text : { QStringLiteral("Cannot find the string ' <b>Doe</b> ' in the document. "),
             QStringLiteral("Cannot find the string ' &lt;Doe&gt; &amp; Roe ' in the document. "),
             QStringLiteral("Cannot find the string ' <p>Smith & Jones ' in the document. "),
             QStringLiteral("/home/pat/<i>Cases</i>") }) {
        bool asTyped = false;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asTyped = shownAsTyped(box);
            shown = box->text();
            box->accept();
        });
        ui().informationBox(text, QStringLiteral("Not Found"));
        EXPECT_EQ(shown, text);
        EXPECT_TRUE(asTyped) << text.toStdString();
    }

    QTemporaryDir dir;
    const QString name = QStringLiteral("<b>Roe &amp; Roe.ALM");
    QFile existing(dir.filePath(name));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    bool asTyped = false;
    QString question;
    ASSERT_TRUE(AskedToReplace(dir.path(), name, [&](QMessageBox* box) {
        asTyped = shownAsTyped(box);
        question = box->text();
    }));
    EXPECT_TRUE(question.startsWith(name)) << question.toStdString();
    EXPECT_TRUE(asTyped) << question.toStdString();
}

// A name typed without its extension opens the case file of that name; a
// name with a point that is a file as typed opens that file; a name of
// neither is refused by the dialog.
TEST_F(RealFileDialog, TheOpenDialogTakesACaseNameWithoutItsExtension)
{
    QTemporaryDir dir;
    for (const char* name : { "Roe v. Roe.ALM", "Roe.ALM", "notes.ALM", "draft v. 2", "Smith", "Ames", "Ames.ALM", "Roe \"Bud\".ALM",
             "smith v. doe.alm", "Kay \"Bo\".Alm", "jones.alm" }) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* typed;
        const char* opened; // empty: not found
    } cases[] = {
        { "Roe v. Roe", "Roe v. Roe.ALM" },
        { "Roe", "Roe.ALM" },
        { "Roe v. Roe.ALM", "Roe v. Roe.ALM" },
        { "notes", "notes.ALM" },
        { "draft v. 2", "draft v. 2" },
        // A case file that lost its extension is opened by its name.
        { "Smith", "Smith" },
        { "Ames", "Ames.ALM" },
        // A name with quotes, as the save dialog writes a pasted case name.
        { "Roe \"Bud\"", "Roe \"Bud\".ALM" },
        { "Roe \"Bud\".ALM", "Roe \"Bud\".ALM" },
        { "Poe \"Bud\"", "" },
        // The extension in other letters, as another office wrote it; the
        // name itself is as it is spelt.
        { "smith v. doe", "smith v. doe.alm" },
        { "jones", "jones.alm" },
        { "Jones", "" },
        { "Kay \"Bo\"", "Kay \"Bo\".Alm" },
        { "Smith v. Doe", "" },
        { "Poe v. Poe", "" },
    };
    for (const auto& c : cases) {
        QString asked;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = ShownDialog();
            ASSERT_NE(dialog, nullptr);
            const auto answering = AnswerWhenAsked(asked, QMessageBox::Ok);
            TypeAndPressEnter(dialog, QString::fromLatin1(c.typed));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty() || !dialog->isVisible(); }, 3000));
            if (dialog->isVisible())
                dialog->reject();
        });
        const QString opened = ui().openFileName(CaseRequest(dir.path()));
        const QString expected = *c.opened ? dir.filePath(QString::fromLatin1(c.opened)) : QString();
        EXPECT_EQ(QFileInfo(opened).absoluteFilePath(), expected.isEmpty() ? QString() : QFileInfo(expected).absoluteFilePath())
            << c.typed;
        EXPECT_EQ(asked.isEmpty(), *c.opened != 0) << c.typed << ": " << asked.toStdString();
    }
}

// The name of a folder typed into either dialog opens that folder, as
// clicking it does. The name was read from the program's working folder, and
// a folder the working folder lacks was taken for a case: the save dialog
// wrote "Smith cases.ALM" beside the folder, and the open dialog answered
// that no such file was there.
TEST_F(RealFileDialog, TheNameOfAFolderOpensTheFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Smith cases"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile existing(QDir(folder).filePath(QStringLiteral("Doe.ALM")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    ASSERT_FALSE(QFileInfo::exists(QStringLiteral("Smith cases")));
    for (const bool save : { true, false }) {
        QString asked, entered;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = ShownDialog();
            ASSERT_NE(dialog, nullptr);
            const auto answering = AnswerWhenAsked(asked, QMessageBox::Ok);
            TypeAndPressEnter(dialog, QStringLiteral("Smith cases"));
            QTest::qWait(50);
            if (!dialog->isVisible())
                return;
            entered = dialog->directory().absolutePath();
            TypeAndPressEnter(dialog, QStringLiteral("Doe"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 3000));
            if (dialog->isVisible())
                dialog->reject();
        });
        FileDialogRequest request = CaseRequest(dir.path());
        request.overwritePrompt = false;
        const QString chosen = save ? ui().saveFileName(request) : ui().openFileName(request);
        EXPECT_EQ(entered, QFileInfo(folder).absoluteFilePath()) << save;
        EXPECT_EQ(QFileInfo(chosen).absoluteFilePath(), QFileInfo(existing.fileName()).absoluteFilePath()) << save;
        EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
    }
}

// On a desktop whose Qt theme brings its own file dialog (GNOME's), that
// dialog listed only the case files with the extension in capitals and took
// none of the program's completions: both dialogs are the program's own,
// which lists a case file whatever the case of its extension.
TEST(DesktopFileDialog, BothDialogsAreTheProgramsOwnAndListEveryCaseFile)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    freshUi();
    setUi(makeQtUi());
    QTemporaryDir dir;
    for (const char* name : { "smith.alm", "JONES.ALM", "Brown.Alm", "notes.txt" }) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const bool saving : { false, true }) {
        bool own = false;
        QStringList listed;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = ShownDialog();
            ASSERT_NE(dialog, nullptr);
            own = dialog->testOption(QFileDialog::DontUseNativeDialog);
            auto* files = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            ASSERT_NE(files, nullptr);
            const auto rows = [&] { return files->model()->rowCount(files->rootIndex()); };
            EXPECT_TRUE(QTest::qWaitFor([&] { return rows() >= 3; }, 5000));
            QTest::qWait(50); // a late file would follow the first ones
            for (int i = 0; i < rows(); ++i)
                listed << files->model()->index(i, 0, files->rootIndex()).data().toString();
            dialog->reject();
        });
        const QString chosen = saving ? ui().saveFileName(CaseRequest(dir.path())) : ui().openFileName(CaseRequest(dir.path()));
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_TRUE(own) << (saving ? "save" : "open");
        listed.sort();
        EXPECT_EQ(listed, QStringList({ "Brown.Alm", "JONES.ALM", "smith.alm" })) << (saving ? "save" : "open");
    }
    freshUi();
}

} // namespace
