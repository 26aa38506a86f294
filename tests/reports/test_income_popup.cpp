/*
 * Clicks the main window's Print_Popup button and reads the resulting PDF back as text, to check
 * that the income worksheet shows what the windows and shared() hold. Each test takes its
 * ScriptedUi from freshUi(), points pdfPath at a file, fills controls or shared values, and only
 * then clicks. Afterwards it looks at the PDF, at the messages shown and at the dialog answers
 * used up. The last tests reuse one printer for several settings or runs, so they also check what
 * state one printout leaves to the next.
 */
#include "PdfText.h"
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "reports/PrintIncomeReport.h"

#include <QFile>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Gives the first line that begins with start, after simplified() has turned each run of blanks
// into one, so the wide gaps between columns read as "$52,000 $81,235". Captions that begin alike
// need a longer start, such as "(Ordered Before" and "(Ordered After". Without a match the result
// is a null string, which fails the comparisons made with it here.
QString lineOf(const QString& text, const QString& start)
{
    for (QString l : text.split(u'\n')) {
        l = l.simplified();
        if (l.startsWith(start)) return l;
    }
    return QString();
}
}

// Fills one case in which only the other party files jointly and itemizes, so that each party's
// own settings and figures can be told apart on the two pages.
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
    // Makes the claimant the father, hence the role row "(Father) (Mother)" in the order claimant,
    // other party.
    f1.DadOption->setValue(true);
    // Adds the other party's joint page, the second of the two pages expected below.
    f1.PayerMFJ->setValue(true);
    f13.ctl<VbOptionButton>(QStringLiteral("PayerItemizedDeduction"))->setValue(true);
    f13.ctl<VbCheckBox>(QStringLiteral("PayerEICCheck"))->setValue(1);
    // The yearly values the income windows leave when closed.
    auto& s = shared();
    s.ClaimWages = 52000;
    // Ends in exactly half a dollar, which must round away from zero to $81,235; rounding halves
    // to even would print $81,234. The 12.5 below must likewise become $13 and not $12.
    s.PayerWages = 81234.5f;
    s.PayerSpouseWages = 40000;
    s.ClaimChildrenSocialSecurity = 1200;
    s.PayerChildrenSocialSecurity = 2400;
    s.PayerStateOnlyIncome = 1000000;
    s.ClaimTotalIncome = 53200;
    // A negative total shows where the sign goes: before the dollar sign, as -$1,234.
    s.PayerTotalIncome = -1234;
    s.PayerSEHealthDeduction = 12.5f;
    s.PayerItemizedTotal = 18000;
    s.ClaimItemizedTotal = 9999; // the claimant does not itemize: not printed
    s.PayerMandatoryHealthCare = 3000;
    // Belongs to the new spouse, so it is looked for on the joint page, in the second column
    // beside the party's $0.
    s.PayerSpousePriorAlimonyPaidAfter2018 = 6000;

    f1.Print_Popup->click();
    // Stops here if printing reported a problem, as there would be no PDF worth reading.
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
    // The whole line is compared, so the claimant's 9999 would show up as an extra amount.
    EXPECT_EQ(lineOf(p1, QStringLiteral("Itemized Deduction")), QStringLiteral("Itemized Deduction $18,000"));
    EXPECT_EQ(lineOf(p1, QStringLiteral("Earned Income Credit")), QStringLiteral("Earned Income Credit No Yes"));
    EXPECT_TRUE(lineOf(p1, QStringLiteral("Yearly Net Cost")).endsWith(QStringLiteral("$0 $3,000")));
    // The other party's joint page.
    EXPECT_TRUE(lineOf(p2, QStringLiteral("Gross Yearly Income For Other Party")).endsWith(QStringLiteral("Other Party Other Party's")));
    EXPECT_TRUE(lineOf(p2, QStringLiteral("Earned Wages")).endsWith(QStringLiteral("$81,235 $40,000")));
    // The line must end at the party's own amount: this row has no figure for the new spouse.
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
    // One scripted answer for the print dialog, false standing for Cancel.
    u.printerDialogAnswers = {false};
    f1.Print_Popup->click();
    // The answer has been used up, which proves the dialog did open; without this check a button
    // that does nothing would pass too.
    EXPECT_TRUE(u.printerDialogAnswers.empty());
    EXPECT_FALSE(QFile::exists(u.pdfPath));
    EXPECT_TRUE(u.messages.empty());
}

TEST(PrintIncomePopup, AFailingPrinterSaysSoNamingIt)
{
    ScriptedUi& u = freshUi();
    // The folder does not exist, so the printer cannot create its output file.
    u.pdfPath = QStringLiteral("/nonexistent-folder/popup.pdf");
    forms().get<Form1>().Print_Popup->click();
    // Asserted rather than expected, since the next line reads messages[0].
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("\"popup.pdf\"")));
}

// Clear Data empties the income windows; the worksheet printed next is the
// empty case's, not the figures the boxes held before.
TEST(PrintIncomePopup, AfterClearDataNoFigureOfTheClearedCaseIsPrinted)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    Form1& f1 = forms().get<Form1>();
    f1.ClaimantName->setText(QStringLiteral("Roe v Roe"));
    // A row's caption and the two amounts its line must end with before the data is cleared.
    struct Row {
        const char* caption;
        QString printed;
    };
    // Party 0 is the claimant and party 1 the other party. Each typed amount gets the party's
    // number as its last digit, so "4000" becomes 40001 and 40002 and a figure in the wrong column
    // is noticed.
    for (int party = 0; party < 2; ++party) {
        IncomeForm& w = IncomeFormOf(party);
        const QString n = QString::number(party + 1);
        // Sends key presses to the edit inside the box, so the amounts arrive the way a user types
        // them and not by assignment.
        auto type = [&](VbTextBox* b, const char* digits) { QTest::keyClicks(b->edit(), QLatin1String(digits) + n); };
        type(w.box(IncomeItem::Earned, 0), "4000");
        type(w.yearlyBox(YearlyBox::IRADeduct), "700");
        type(w.yearlyBox(YearlyBox::OtherDeduct), "300");
        type(w.yearlyBox(YearlyBox::SelfRetirementDeduct), "200");
        type(w.yearlyBox(YearlyBox::SelfHealthDeduct), "150");
        type(w.yearlyBox(YearlyBox::OtherCredits), "40");
        type(w.deductionBox(FormulaDeduction::PriorMaintPaid), "500");
        type(w.deductionBox(FormulaDeduction::PriorMaintPaid2), "600");
        type(w.deductionBox(FormulaDeduction::PriorHealth), "120");
        type(w.deductionBox(FormulaDeduction::LifeIns), "125");
        type(w.deductionBox(FormulaDeduction::MandDues), "60");
        type(w.deductionBox(FormulaDeduction::Contributions), "80");
        // A business income, as the business dialog hands it to the locked box.
        w.box(IncomeItem::Self, 0)->setText(QStringLiteral("2,500"));
        (party == 0 ? ClaimIncomeValues() : PayerIncomeValues()).item(IncomeItem::Self, 0).set(2500);
        // Closing the window takes the adjustments and credits as typed.
        w.Exitout_Click();
    }
    // Amounts from box() and deductionBox() are monthly and print times twelve: 40001 gives
    // $480,012 and 5001 gives $60,012. Those from yearlyBox() print as typed, such as $7,001.
    const Row rows[] = {
        // The income windows stand at monthly amounts; the worksheet's are yearly.
        {"Earned Wages", QStringLiteral("$480,012 $480,024")},
        {"Yearly IRA Tax Deduction", QStringLiteral("$7,001 $7,002")},
        {"Other Yearly Income Adjustments", QStringLiteral("$3,001 $3,002")},
        {"SEP, SIMPLE, KEOGH", QStringLiteral("$2,001 $2,002")},
        {"Self-employed Yearly Health", QStringLiteral("$1,501 $1,502")},
        {"Other Federal Tax Credits", QStringLiteral("$401 $402")},
        {"Alimony Paid to Spouses from Prior Marriages (Ordered Before", QStringLiteral("$60,012 $60,024")},
        {"Alimony Paid to Spouses from Prior Marriages (Ordered After", QStringLiteral("$72,012 $72,024")},
        {"Yearly Health Insurance Paid for Other Children", QStringLiteral("$14,412 $14,424")},
        {"Court Ordered Yearly Life Insurance", QStringLiteral("$15,012 $15,024")},
        {"Yearly Mandatory Withholdings", QStringLiteral("$7,212 $7,224")},
        {"Yearly Net Cost", QStringLiteral("$9,612 $9,624")},
    };
    u.pdfPath = dir.filePath(QStringLiteral("popup.pdf"));
    f1.Print_Popup->click();
    const QString before = PdfPageText(u.pdfPath, 1);
    // Proves that each figure did reach the paper, without which the zeros checked after clearing
    // would show nothing.
    for (const Row& r : rows)
        EXPECT_TRUE(lineOf(before, QLatin1String(r.caption)).endsWith(r.printed))
            << lineOf(before, QLatin1String(r.caption)).toStdString();

    // Answers the question that Clear Data asks before it empties the case.
    u.answers = {QStringLiteral("Yes")};
    f1.ClearData->click();
    // Prints to the same path again. If this printout did not happen, the earlier figures would
    // still be in the file and the zero checks would fail.
    f1.Print_Popup->click();
    const QString after = PdfPageText(u.pdfPath, 1);
    for (const Row& r : rows)
        EXPECT_TRUE(lineOf(after, QLatin1String(r.caption)).endsWith(QStringLiteral("$0 $0")))
            << r.caption << ": " << lineOf(after, QLatin1String(r.caption)).toStdString();
}

// The PDF printer makes no copies of its own: two copies asked for in the
// print dialog printed the worksheet once. Each copy is now the whole
// worksheet again in the same file, and a copy asked for once is not
// carried over into the next printout.
TEST(PrintIncomePopup, EachCopyAskedForOnThePdfPrinterIsTheWholeWorksheetAgain)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    Form1& f1 = forms().get<Form1>();
    forms().get<Form12>();
    forms().get<Form13>();
    f1.ClaimantName->setText(QStringLiteral("Roe v Roe"));
    // With both parties filing jointly one copy has three pages: the parties' page, the claimant's
    // joint page and the other party's.
    f1.ClaimMFJ->setValue(true);
    f1.PayerMFJ->setValue(true);
    shared().ClaimWages = 52000;
    // A condition of the test: a printer that made copies itself would not need the worksheet
    // drawn again.
    ASSERT_FALSE(u.printer().supportsMultipleCopies());
    int run = 0;
    // The count goes down after 3 and again after 2, so a count carried over from the run before
    // would give too many pages.
    for (int copies : {1, 3, 2, 1}) {
        // Each run has its own file, popup1.pdf to popup4.pdf, so no page count can come from an
        // earlier run.
        u.pdfPath = dir.filePath(QStringLiteral("popup%1.pdf").arg(++run));
        u.printer().setOutputFileName(u.pdfPath);
        u.printer().setCopyCount(copies);
        f1.Print_Popup->click();
        SCOPED_TRACE(copies);
        ASSERT_TRUE(u.messages.empty());
        ASSERT_EQ(PdfPageCount(u.pdfPath), 3 * copies);
        // Copy c starts at page 3 * c + 1, so the third copy is pages 7, 8 and 9. Checking all
        // three kinds of page in turn shows that copies follow each other whole, not page by page.
        for (int c = 0; c < copies; ++c) {
            const QString first = PdfPageText(u.pdfPath, 3 * c + 1);
            EXPECT_EQ(lineOf(first, QStringLiteral("Case Name:")), QStringLiteral("Case Name: Roe v Roe"));
            EXPECT_TRUE(lineOf(first, QStringLiteral("Earned Wages")).contains(QStringLiteral("$52,000")));
            EXPECT_FALSE(first.contains(QStringLiteral("New Spouse")));
            EXPECT_TRUE(PdfPageText(u.pdfPath, 3 * c + 2).contains(QStringLiteral("For Claimant (Mother) and New Spouse")));
            EXPECT_TRUE(PdfPageText(u.pdfPath, 3 * c + 3).contains(QStringLiteral("For Other Party and")));
        }
    }
    // Copies that fail are reported once, and the next printout starts afresh.
    u.printer().setCopyCount(2);
    u.pdfPath = QStringLiteral("/nonexistent-folder/popup.pdf");
    u.printer().setOutputFileName(u.pdfPath);
    f1.Print_Popup->click();
    // Two copies were asked for, yet there is a single message.
    ASSERT_EQ(u.messages.size(), 1u);
    u.printer().setCopyCount(1);
    u.pdfPath = dir.filePath(QStringLiteral("after.pdf"));
    u.printer().setOutputFileName(u.pdfPath);
    f1.Print_Popup->click();
    // Still the one message from the failed run, so this printout added none.
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(PdfPageCount(u.pdfPath), 3);
}

// Print This Document leaves the printer on the pages last chosen (2 to 3);
// the worksheet's dialog then opened on "Pages from 1 to 1" though the
// worksheet prints all its pages. It opens on all pages, and prints them.
TEST(PrintIncomePopup, TheDialogOpensOnAllPagesWhateverThePreviewLastChose)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    u.pdfPath = dir.filePath(QStringLiteral("popup.pdf"));
    Form1& f1 = forms().get<Form1>();
    f1.PayerMFJ->setValue(true);
    // Puts the printer in the state a preview leaves behind. Pages 2 to 3 of this two-page
    // worksheet would lose the parties' page.
    u.printer().setPrintRange(QPrinter::PageRange);
    u.printer().setFromTo(2, 3);
    f1.Print_Popup->click();
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(u.printer().printRange(), QPrinter::AllPages);
    // QPrinter gives 0 as the first page when no range is set.
    EXPECT_EQ(u.printer().fromPage(), 0);
    EXPECT_EQ(PdfPageCount(u.pdfPath), 2);
}
