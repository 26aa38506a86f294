#include "PdfText.h"
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "reports/PrintIncomeReport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString lineOf(const QString& text, const QString& start)
{
    for (QString l : text.split(u'\n')) {
        l = l.simplified();
        if (l.startsWith(start)) return l;
    }
    return QString();
}
}

TEST(PrintIncomePopup, PrintsTheCaseAsTheWindowsHoldIt)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    u.pdfPath = dir.filePath(QStringLiteral("popup.pdf"));
    // Loaded at start-up in the program.
    Form1& f1 = forms().get<Form1>();
    forms().get<Form12>();
    Form13& f13 = forms().get<Form13>();
    f1.ClaimantName->setText(QStringLiteral("Roe v Roe"));
    f1.CaseNumber->setText(QStringLiteral("26-77-DM"));
    f1.DadOption->setValue(true);
    f1.PayerMFJ->setValue(true);
    f13.ctl<VbOptionButton>(QStringLiteral("PayerItemizedDeduction"))->setValue(true);
    f13.ctl<VbCheckBox>(QStringLiteral("PayerEICCheck"))->setValue(1);
    // The yearly values the income windows leave when closed.
    auto& s = shared();
    s.ClaimWages = 52000;
    s.PayerWages = 81234.5f;
    s.PayerSpouseWages = 40000;
    s.ClaimChildrenSocialSecurity = 1200;
    s.PayerChildrenSocialSecurity = 2400;
    s.PayerStateOnlyIncome = 1000000;
    s.ClaimTotalIncome = 53200;
    s.PayerTotalIncome = -1234;
    s.PayerSEHealthDeduction = 12.5f;
    s.PayerItemizedTotal = 18000;
    s.ClaimItemizedTotal = 9999; // the claimant does not itemize: not printed
    s.PayerMandatoryHealthCare = 3000;
    s.PayerSpousePriorAlimonyPaidAfter2018 = 6000;

    f1.Print_Popup->click();
    ASSERT_TRUE(u.messages.empty());
    ASSERT_EQ(PdfPageCount(u.pdfPath), 2);
    const QString p1 = PdfPageText(u.pdfPath, 1);
    const QString p2 = PdfPageText(u.pdfPath, 2);
    EXPECT_EQ(lineOf(p1, QStringLiteral("Case Name:")), QStringLiteral("Case Name: Roe v Roe"));
    EXPECT_EQ(lineOf(p1, QStringLiteral("Case Number:")), QStringLiteral("Case Number: 26-77-DM"));
    EXPECT_EQ(lineOf(p1, QStringLiteral("(Father)")), QStringLiteral("(Father) (Mother)"));
    EXPECT_TRUE(lineOf(p1, QStringLiteral("Earned Wages")).endsWith(QStringLiteral("$52,000 $81,235")));
    EXPECT_TRUE(lineOf(p1, QStringLiteral("Income Subject to State Tax but not Federal")).endsWith(QStringLiteral("$0 $1,000,000")));
    EXPECT_TRUE(lineOf(p1, QStringLiteral("Total Income")).endsWith(QStringLiteral("$53,200 -$1,234")));
    EXPECT_TRUE(lineOf(p1, QStringLiteral("Self-employed Yearly Health")).endsWith(QStringLiteral("$0 $13")));
    EXPECT_EQ(lineOf(p1, QStringLiteral("Type of Deduction")), QStringLiteral("Type of Deduction Standard Itemized"));
    EXPECT_EQ(lineOf(p1, QStringLiteral("Itemized Deduction")), QStringLiteral("Itemized Deduction $18,000"));
    EXPECT_EQ(lineOf(p1, QStringLiteral("Earned Income Credit")), QStringLiteral("Earned Income Credit No Yes"));
    EXPECT_TRUE(lineOf(p1, QStringLiteral("Yearly Net Cost")).endsWith(QStringLiteral("$0 $3,000")));
    // The other party's joint page.
    EXPECT_TRUE(lineOf(p2, QStringLiteral("Gross Yearly Income For Other Party")).endsWith(QStringLiteral("Other Party Other Party's")));
    EXPECT_TRUE(lineOf(p2, QStringLiteral("Earned Wages")).endsWith(QStringLiteral("$81,235 $40,000")));
    EXPECT_TRUE(lineOf(p2, QStringLiteral("Social Security Benefits Received")).endsWith(QStringLiteral("(Not Taxed) $2,400")));
    EXPECT_TRUE(lineOf(p2, QStringLiteral("Alimony Paid to Spouses from Prior Marriages (Ordered After")).endsWith(QStringLiteral("$0 $6,000")));
    EXPECT_EQ(lineOf(p2, QStringLiteral("Earned Income Credit")), QStringLiteral("Earned Income Credit Yes"));
}

TEST(PrintIncomePopup, ACancelledDialogPrintsNothingAndSaysNothing)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    u.pdfPath = dir.filePath(QStringLiteral("popup.pdf"));
    Form1& f1 = forms().get<Form1>();
    u.printerDialogAnswers = {false};
    f1.Print_Popup->click();
    EXPECT_TRUE(u.printerDialogAnswers.empty());
    EXPECT_FALSE(QFile::exists(u.pdfPath));
    EXPECT_TRUE(u.messages.empty());
}

TEST(PrintIncomePopup, AFailingPrinterSaysSoNamingIt)
{
    ScriptedUi& u = freshUi();
    u.pdfPath = QStringLiteral("/nonexistent-folder/popup.pdf");
    forms().get<Form1>().Print_Popup->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("\"popup.pdf\"")));
}
