#include "ui/Printers.h"

#include "common/WholeFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <algorithm>

QString PdfPrinterName()
{
    // The print dialog's own entry for Qt's PDF output.
    return QPrintDialog::tr("Print to File (PDF)");
}

QStringList PrinterNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names << PdfPrinterName();
    return names;
}

void SelectPrinter(QPrinter& printer, const QString& name)
{
    if (name == PdfPrinterName()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        return;
    }
    printer.setOutputFileName(QString());
    printer.setPrinterName(name);
}

QString SelectedPrinterName(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? PdfPrinterName() : printer.printerName();
}

QString PrintedPdfFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

bool PrintedFileWhole(const QPrinter& printer)
{
    const QString path = PrintedPdfFile(printer);
    if (path.isEmpty())
        return true;
    // A PDF is written from its start to its end mark.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, file.size() - 32)))
        return false;
    return file.read(32).contains("%%EOF");
}

int CopiesToPrint(const QPrinter& printer)
{
    return printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
}

PdfPrintout::PdfPrintout(QPrinter& printer) : printer_(printer)
{
    const QString chosen = PrintedPdfFile(printer);
    if (chosen.isEmpty())
        return;
    // Made beside the chosen file, on the disk that is to take it: the
    // system's temporary folder may be full, or take no files, while that
    // disk has room. A folder that takes no new files leaves the temporary
    // folder. The printer takes a file name only; ".pdf" keeps it a PDF
    // printer.
    for (const QString& folder : { QFileInfo(chosen).absolutePath(), QDir::tempPath() }) {
        auto made = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("tallyra-XXXXXX.pdf")));
        if (!made->open())
            continue;
        made->close();
        target_ = chosen;
        made_ = std::move(made);
        printer_.setOutputFileName(made_->fileName());
        return;
    }
    // Printed straight into the chosen file, as before.
}

PdfPrintout::~PdfPrintout()
{
    if (made_)
        printer_.setOutputFileName(target_);
}

QString PdfPrintout::finish()
{
    if (!made_)
        return QString();
    printer_.setOutputFileName(target_);
    QFile printed(made_->fileName());
    if (!printed.open(QIODevice::ReadOnly))
        return printed.errorString();
    const QByteArray bytes = printed.readAll();
    printed.close();
    made_.reset();
    return WriteWholeFile(target_, bytes, QStringLiteral("the document"));
}

HeldPaper::HeldPaper(QPrinter& printer, QWidget& dialog)
    : printer_(printer), dialog_(dialog), paper_(printer.pageLayout().pageSize()),
      printerName_(SelectedPrinterName(printer))
{
    qApp->installEventFilter(this);
}

HeldPaper::~HeldPaper() { qApp->removeEventFilter(this); }

bool HeldPaper::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QDialog*>(watched);
    if (event->type() != QEvent::Show || !window || window == &dialog_)
        return false;
    QWidget* up = window->parentWidget();
    while (up && up != &dialog_) up = up->parentWidget();
    auto* papers = up ? window->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")) : nullptr;
    if (!papers)
        return false;
    // The printer's properties, opened again, show what was left in them.
    // The mark lives on the list itself: the dialog makes a new one for
    // another printer, perhaps where a deleted one stood.
    if (papers->property("tallyraPaperHeld").toBool())
        return false;
    papers->setProperty("tallyraPaperHeld", true);
    // Opened first on the paper held; a paper picked there is the user's
    // (unless the properties are cancelled).
    for (int i = 0; i < papers->count(); ++i) {
        const QPageSize listed = papers->itemData(i).value<QPageSize>();
        if (listed.isValid() ? listed.isEquivalentTo(paper_) : papers->itemText(i) == paper_.name()) {
            papers->setCurrentIndex(i);
            break;
        }
    }
    connect(papers, &QComboBox::activated, this, [this] { picked_ = true; });
    connect(window, &QDialog::rejected, this, [this] { picked_ = false; });
    return false;
}

void HeldPaper::restore()
{
    if (picked_ || SelectedPrinterName(printer_) != printerName_ || printer_.pageLayout().pageSize().isEquivalentTo(paper_))
        return;
    printer_.setPageSize(paper_);
}

namespace {
// Paper sizes offered when the printer names none of its own (the PDF printer).
const QPageSize::PageSizeId kPapers[] = { QPageSize::Letter, QPageSize::Legal, QPageSize::Executive,
    QPageSize::Tabloid, QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5 };

void fillPapers(QComboBox* papers, const QString& printerName, const QPageSize& current)
{
    papers->clear();
    QList<QPageSize> sizes;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (!info.isNull()) sizes = info.supportedPageSizes();
    if (sizes.isEmpty())
        for (auto id : kPapers) sizes << QPageSize(id);
    for (const QPageSize& s : sizes) papers->addItem(s.name(), QVariant::fromValue(s));
    int at = -1;
    for (int i = 0; i < papers->count() && at < 0; ++i)
        if (papers->itemData(i).value<QPageSize>().isEquivalentTo(current)) at = i;
    papers->setCurrentIndex(at < 0 ? 0 : at);
}
}

PrinterSetupForm::PrinterSetupForm(QPrinter& printer, const QStringList& printers, QWidget* parent)
    : QDialog(parent), printer_(printer)
{
    setWindowTitle(QStringLiteral("Print Setup"));
    auto* layout = new QVBoxLayout(this);

    auto* printerBox = new QGroupBox(QStringLiteral("Printer"), this);
    auto* printerForm = new QFormLayout(printerBox);
    printers_ = new QComboBox(printerBox);
    printers_->addItems(printers);
    printers_->setCurrentIndex(std::max(0, int(printers.indexOf(SelectedPrinterName(printer)))));
    printerForm->addRow(QStringLiteral("&Name:"), printers_);
    layout->addWidget(printerBox);

    auto* paperRow = new QHBoxLayout;
    auto* paperBox = new QGroupBox(QStringLiteral("Paper"), this);
    auto* paperForm = new QFormLayout(paperBox);
    papers_ = new QComboBox(paperBox);
    paperForm->addRow(QStringLiteral("Si&ze:"), papers_);
    paperRow->addWidget(paperBox, 1);
    auto* orientationBox = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* orientation = new QVBoxLayout(orientationBox);
    portrait_ = new QRadioButton(QStringLiteral("P&ortrait"), orientationBox);
    landscape_ = new QRadioButton(QStringLiteral("L&andscape"), orientationBox);
    orientation->addWidget(portrait_);
    orientation->addWidget(landscape_);
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    paperRow->addWidget(orientationBox);
    layout->addLayout(paperRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    fillPapers(papers_, printers_->currentText(), printer.pageLayout().pageSize());
    connect(printers_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        fillPapers(papers_, name, papers_->currentData().value<QPageSize>());
    });
}

void PrinterSetupForm::accept()
{
    SelectPrinter(printer_, printers_->currentText());
    printer_.setPageSize(papers_->currentData().value<QPageSize>());
    printer_.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QDialog::accept();
}
