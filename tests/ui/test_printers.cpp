// The printer set-up form and the PDF printer of the real seam, driven as a
// person would: the form is found while it is shown, chosen in and closed.
#include "ScriptedUi.h"

#include "ui/Printers.h"

#include <QApplication>
#include <QComboBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs the action on the modal window once it is shown.
void WhenShown(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action]() { action(QApplication::activeModalWidget()); });
}

// The printer a print dialog shows chosen: its list is the one holding the
// PDF printer.
QString ShownPrinter(QWidget* dialog)
{
    for (auto* list : dialog->findChildren<QComboBox*>())
        if (list->findText(PdfPrinterName()) >= 0) return list->currentText();
    return QStringLiteral("(no printer list)");
}

QStringList ButtonCaptions(QWidget* w)
{
    QStringList captions;
    for (auto* b : w->findChildren<QPushButton*>()) captions << b->text().remove(u'&');
    return captions;
}

TEST(Printers, ThePdfPrinterEndsEveryList)
{
    const QStringList names = PrinterNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.back(), PdfPrinterName());
    QPrinter p;
    SelectPrinter(p, PdfPrinterName());
    EXPECT_EQ(p.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(SelectedPrinterName(p), PdfPrinterName());
}

TEST(Printers, WithoutAnInstalledPrinterThePdfPrinterTakesLetterPaper)
{
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed here";
    freshUi();
    setUi(makeQtUi());
    QPrinter& printer = ui().printer();
    EXPECT_EQ(SelectedPrinterName(printer), PdfPrinterName());
    EXPECT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    freshUi();
}

TEST(Printers, PrinterSetupChoosesPrinterAndPaperWithoutPrinting)
{
    freshUi();
    setUi(makeQtUi());
    QPrinter& printer = ui().printer();
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);

    // Cancel changes nothing.
    WhenShown([](QWidget* w) {
        auto* form = qobject_cast<PrinterSetupForm*>(w);
        ASSERT_NE(form, nullptr);
        const int a4 = form->paperList()->findText(QPageSize(QPageSize::A4).name());
        form->paperList()->setCurrentIndex(a4);
        form->landscape()->setChecked(true);
        form->reject();
    });
    EXPECT_FALSE(ui().printerSetupDialog(nullptr));
    EXPECT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::Letter)));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);

    QStringList captions, listed;
    QString title;
    WhenShown([&](QWidget* w) {
        auto* form = qobject_cast<PrinterSetupForm*>(w);
        ASSERT_NE(form, nullptr);
        title = form->windowTitle();
        captions = ButtonCaptions(form);
        for (int i = 0; i < form->printerList()->count(); ++i) listed << form->printerList()->itemText(i);
        form->printerList()->setCurrentText(PdfPrinterName());
        form->paperList()->setCurrentIndex(form->paperList()->findText(QPageSize(QPageSize::A4).name()));
        form->landscape()->setChecked(true);
        form->accept();
    });
    EXPECT_TRUE(ui().printerSetupDialog(nullptr));
    EXPECT_EQ(title, QStringLiteral("Print Setup"));
    EXPECT_EQ(captions, (QStringList { QStringLiteral("OK"), QStringLiteral("Cancel") }));
    EXPECT_EQ(listed, PrinterNames());
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    freshUi();
}

// Qt's print dialog, as it is built, hands a printer writing a PDF file over
// to the system's default printer. Where a printer is installed the dialog
// must still open on the PDF printer and its file, and leave them chosen when
// cancelled or accepted.
TEST(Printers, ThePrintDialogOpensOnThePdfPrinterChosenBefore)
{
    struct Case {
        const char* how;
        bool chosenInSetup;
        bool accept;
    };
    const Case cases[] = {
        { "file written by the last dialog, cancelled", false, false },
        { "file written by the last dialog, accepted", false, true },
        { "PDF printer chosen in Printer Setup, cancelled", true, false },
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("order.pdf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        freshUi();
        setUi(makeQtUi());
        QPrinter& printer = ui().printer();
        if (c.chosenInSetup) {
            WhenShown([](QWidget* w) {
                auto* form = qobject_cast<PrinterSetupForm*>(w);
                ASSERT_NE(form, nullptr);
                form->printerList()->setCurrentText(PdfPrinterName());
                form->accept();
            });
            ASSERT_TRUE(ui().printerSetupDialog(nullptr));
        } else {
            SelectPrinter(printer, PdfPrinterName());
            printer.setOutputFileName(file);
        }
        const QString fileBefore = printer.outputFileName();
        QString shown = QStringLiteral("(no dialog)");
        WhenShown([&shown, &c](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            ASSERT_NE(d, nullptr);
            shown = ShownPrinter(d);
            c.accept ? d->accept() : d->reject();
        });
        EXPECT_EQ(ui().printerDialog(nullptr, false), c.accept);
        EXPECT_EQ(shown, PdfPrinterName());
        EXPECT_EQ(SelectedPrinterName(printer), PdfPrinterName());
        EXPECT_EQ(PrintedPdfFile(printer), c.chosenInSetup ? fileBefore : file);
    }
    freshUi();
}
}
