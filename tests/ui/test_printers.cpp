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
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs the action on the modal window once it is shown.
void WhenShown(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action]() { action(QApplication::activeModalWidget()); });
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
}
