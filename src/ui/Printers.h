#pragma once
// The printers a printout can go to: the installed ones, then the PDF
// printer (Qt's own PDF output; the print dialog asks for the file name), so
// that every printout can be kept as a PDF file on a machine without a
// printer, as on a desktop that always has one writing PDF files. And the
// printer set-up form: the printer and its paper chosen without printing.
#include <QDialog>
#include <QPageSize>
#include <QStringList>

#include <memory>

class QComboBox;
class QPrinter;
class QRadioButton;
class QTemporaryFile;

// The PDF printer's name in the lists, as the print dialog names it.
QString PdfPrinterName();
// The installed printers, then the PDF printer.
QStringList PrinterNames();
// Makes the printer print to the named one (the PDF printer included).
void SelectPrinter(QPrinter& printer, const QString& name);
// The name of the printer it prints to (the PDF printer's for a PDF file).
QString SelectedPrinterName(const QPrinter& printer);
// The PDF file a finished printout went to, when it printed to one.
QString PrintedPdfFile(const QPrinter& printer);
// False when a finished printout went to a PDF file that did not take all of
// it (a full disk): the printer itself says nothing of it.
bool PrintedFileWhole(const QPrinter& printer);
// The copies the program itself prints: those the dialog asked for where the
// printer makes none of its own (a PDF file), else one.
int CopiesToPrint(const QPrinter& printer);

// A printout to a PDF file is made in a file of its own and takes the
// chosen file's place only when whole: printed straight over it, a failure
// (a full disk) left an earlier file of that name cut short. For another
// printer it does nothing. The printer names the chosen file again when it
// is gone.
class PdfPrintout {
public:
    explicit PdfPrintout(QPrinter& printer);
    ~PdfPrintout();
    PdfPrintout(const PdfPrintout&) = delete;
    PdfPrintout& operator=(const PdfPrintout&) = delete;
    // The chosen file, or the empty text for a printout to a printer.
    const QString& target() const { return target_; }
    // Puts the finished printout in the chosen file's place; the empty text,
    // or why it could not (the file then as it was).
    QString finish();

private:
    QPrinter& printer_;
    QString target_;
    std::unique_ptr<QTemporaryFile> made_;
};

// Qt's print dialog, when accepted, gives the printer the paper its printer
// properties show, and they open on the printer's own default paper: a paper
// chosen in Printer Setup (Letter on a queue set to A4) was lost at the next
// print. Made for a print dialog about to open, it holds the printer's paper:
// the properties open on it, and after an accepted dialog the printer keeps
// it unless the user picked another paper there. A printer changed in the
// dialog takes the dialog's paper.
class HeldPaper : public QObject {
public:
    HeldPaper(QPrinter& printer, QWidget& dialog);
    ~HeldPaper() override;
    // After the dialog was accepted.
    void restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPrinter& printer_;
    QWidget& dialog_;
    QPageSize paper_;
    QString printerName_;
    bool picked_ = false;
};

// "Print Setup": printer, paper size and orientation, "OK" and "Cancel".
// OK sets them on the printer; Cancel changes nothing.
class PrinterSetupForm : public QDialog {
    Q_OBJECT
public:
    PrinterSetupForm(QPrinter& printer, const QStringList& printers, QWidget* parent = nullptr);
    QComboBox* printerList() const { return printers_; }
    QComboBox* paperList() const { return papers_; }
    QRadioButton* portrait() const { return portrait_; }
    QRadioButton* landscape() const { return landscape_; }
    void accept() override;

private:
    QPrinter& printer_;
    QComboBox* printers_;
    QComboBox* papers_;
    QRadioButton *portrait_, *landscape_;
};
