// The alimony report written into a preview document: texts, places and
// sizes read back from the document's runs.
#include "ReportRuns.h"
#include "ScriptedUi.h"

#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/AlimonyReport.h"

namespace {

// Writes to the same application and section the report reads its preparer switches from, so a
// value set here holds for later Write() calls until it is set again.
void SetPref(const char* key, const QString& value)
{
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), value);
}

// Holds one complete set of report figures that a test changes in one or two places before it
// calls Write(). The report draws on two sources: the inputs in `in`, and the shared() record for
// incomes, taxes, custody and nights. A test must change the source that the figure under test
// comes from.
class AlimonyReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first, because the values below are written onto the fresh state.
        freshUi();
        in.claimantName = QStringLiteral(" Roe v. Roe");
        in.caseNumber = QStringLiteral(" 26-9-DM");
        // The score is held twice: this text is what gets printed, while the number in caseScore
        // decides the wording of the award sentence.
        in.caseScoreText = QStringLiteral("62.50");
        in.discountText = QStringLiteral(".05");
        in.caseScore = 62.5f;
        in.suggestedAward = 30000;
        in.award = 30000;
        in.strengthText = QStringLiteral(" This Represents A Moderate Claim For Alimony.");
        in.termLine1 = QStringLiteral(" Alimony Term Of 6 Years Is Suggested.");
        in.termLine2 = QString();
        in.taxNote = QStringLiteral("Calculation Shown Has Alimony Taxed To Payee.");
        // The two net incomes round in opposite directions, 62000.4 to $62,000 and 48000.6 to
        // $48,001, so cutting off the cents would show in the second.
        in.claimNetWithAlimony = 62000.4f;
        in.payerNetWithAlimony = 48000.6f;
        // An empty string stands for no present value having been worked out; the block then
        // prints its "No Present Value Calc Requested" line.
        in.presentValue = Variant(QString());
        auto& s = shared();
        s.CustodyCode = QStringLiteral("Cust");
        s.YearsOfMarriage = 12.5f, s.ClaimantAge = 45, s.SkillScore = 3;
        s.ChildrenBorn = 2, s.MinorChildren = 2;
        // 146 + 219 = 365 nights, which makes the shares come out even at 40.0% and 60.0%.
        s.ClaimAverageNights = 146, s.PayerAverageNights = 219;
        s.ClaimStateExemptions = 2, s.ClaimChildrenUnder17 = 2, s.PayerStateExemptions = 1, s.PayerChildrenUnder17 = 0;
        s.ClaimFilingStatus = QStringLiteral("Head"), s.PayerFilingStatus = QStringLiteral("MarriedSep");
        s.CaregiverCode = 1;
        s.ClaimGrossIncome = 30000, s.PayerGrossIncome = 90000;
        s.ClaimStateLocalTax = 900, s.PayerStateLocalTax = 3000;
        s.ClaimPayrollTax = 2295, s.PayerPayrollTax = 6885;
        s.ClaimFederalTax = 1000, s.PayerFederalTax = 9000;
        s.ClaimTaxCredits = 2000, s.PayerTaxCredits = 0;
        // Child support and the health premium are monthly and print as yearly figures: 500
        // becomes $6,000 and 100 becomes $1,200. The incomes and taxes above are yearly already.
        s.ClaimChildSupport = 500;
        s.PayerHealthPremium = 100;
    }

    // Starts a new document on each call, so a test can change inputs and write again. The runs
    // returned are copies and stay valid afterwards, but `doc` itself then describes the latest
    // report, which matters when a page count or margin is read from it.
    std::vector<PageRun> Write()
    {
        BeginReport(doc);
        PrintAlimonyReport(doc, in);
        return Runs(doc);
    }

    AlimonyReportInputs in;
    PreviewDocument doc;
};

TEST_F(AlimonyReport, TitleBlockFallbackAndPreparerSwitches)
{
    // Positions are in 1440ths of an inch, while font sizes are in points. Line heights are
    // measured instead of written as numbers, so that the expected places follow the font as the
    // document measures it.
    const double h12 = LineHeight(12);
    SetPref("PreparerName", QStringLiteral("A. Lawyer"));
    struct Case {
        QString name, number, nameCheck, officeCheck, dateCheck;
        QStringList lines; // from y 600, 12-pt lines
    };
    // A name that is empty or a single blank drops the "For:" part. The switches turn a line off
    // on the exact text "No": "no" still prints the preparer, and an empty switch still prints
    // "Office:" with nothing after it. A leading blank in the name is kept, hence three blanks
    // before Smith in the third case and two in the fourth.
    const Case cases[] = {
        { " ", "", "No", "No", "No", { "Alimony Report", "", "", "", "" } },
        { "", " ", "no", "No", "No", { "Alimony Report", "", "", "    Prepared By:  A. Lawyer", "", "" } },
        { " Smith", " 26-1-DM", "No", "", "No", { "Alimony Report For:   Smith", "Case Number:   26-1-DM", "", "    Office:  ", "", "" } },
        { "Smith", "", "No", "No", "No", { "Alimony Report For:  Smith", "", "", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        in.claimantName = c.name;
        in.caseNumber = c.number;
        SetPref("NameCheck", c.nameCheck);
        SetPref("OfficeCheck", c.officeCheck);
        SetPref("DateCheck", c.dateCheck);
        const auto runs = Write();
        // LineAt gives an empty string where no run stands, so the blank entries check that those
        // lines really are empty.
        for (int i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(LineAt(runs, 600 + i * h12), c.lines[i]) << i;
        const auto summary = RunOf(runs, QStringLiteral("Case Score Summary"));
        // The number of entries matters as much as their text: the summary heading must follow
        // directly, at 600 plus one 12-point line for each entry. Adding or dropping a blank line
        // in the title block moves everything below it.
        EXPECT_DOUBLE_EQ(summary->y, 600 + c.lines.size() * h12);
        EXPECT_TRUE(summary->font.bold);
        EXPECT_EQ(summary->font.size, 14);
        // "Case Data" starts on the same line in the third column.
        EXPECT_EQ(RunOf(runs, QStringLiteral("Case Data"))->y, summary->y);
        EXPECT_EQ(RunOf(runs, QStringLiteral("Case Data"))->x, 8860);
    }
}

// A case name, case number or preparer's line pasted with a line break or a
// tab prints as its box shows it: on one line, a blank for each.
TEST_F(AlimonyReport, TitleLinesPastedWithBreaksOrTabsPrintAsTheBoxesShowThem)
{
    const double h12 = LineHeight(12);
    SetPref("NameCheck", QStringLiteral("Yes"));
    SetPref("OfficeCheck", QStringLiteral("Yes"));
    SetPref("DateCheck", QStringLiteral("No"));
    SetPref("PreparerName", QStringLiteral("A.\tLawyer"));
    SetPref("PreparerOffice", QStringLiteral("Main St.\r\nSuite 2"));
    in.claimantName = QStringLiteral("Jane Doe\r\nv. John Doe");
    in.caseNumber = QStringLiteral("26-9\t-DM");
    // A carriage return and line feed are two characters and leave two blanks, as in "Jane Doe  v.
    // John Doe"; the tab in the number leaves one.
    const QStringList lines = { "Alimony Report For:  Jane Doe  v. John Doe", "Case Number:  26-9 -DM", "",
        "    Prepared By:  A. Lawyer", "    Office:  Main St.  Suite 2", "", "" };
    const auto runs = Write();
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(LineAt(runs, 600 + i * h12), lines[i]) << i;
    // If a break had split a title line in two, the heading would stand lower than seven lines
    // below 600.
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral("Case Score Summary"))->y, 600 + lines.size() * h12);
}

TEST_F(AlimonyReport, AwardSentence)
{
    struct Case {
        float award, score;
        QString sentence;
    };
    // The wording turns at a score of 25: 25 itself recommends, 24.99 says "If Alimony Is
    // Awarded". The month is the yearly figure divided by twelve and rounded, so 10,001 / 12 =
    // 833.42 gives $833 and 1,234,567 / 12 = 102,880.58 gives $102,881. An award of 0 replaces the
    // whole sentence, even at a score of 80.
    const Case cases[] = {
        { 30000, 25, " Recommended Alimony Is $30,000 Per Year  Or  $2,500 Per Month." },
        { 30000, 24.99f, " If Alimony Is Awarded, $30,000 Per Year  Or  $2,500 Per Month Is Suggested." },
        { 10001, 80, " Recommended Alimony Is $10,001 Per Year  Or  $833 Per Month." },
        { 1234567, 90, " Recommended Alimony Is $1,234,567 Per Year  Or  $102,881 Per Month." },
        // The month is a twelfth of the year as shown: $15,606 / 12 = $1,300.50,
        // where the suggestion's cents gave 15,605.73 / 12 = $1,300.48.
        { 15605.73f, 80, " Recommended Alimony Is $15,606 Per Year  Or  $1,301 Per Month." },
        { 0, 80, " No Alimony Is Recommended" },
    };
    for (const Case& c : cases) {
        in.suggestedAward = c.award;
        in.award = 5000; // the user's award does not change the sentence
        in.caseScore = c.score;
        EXPECT_TRUE(RunOf(Write(), c.sentence)) << c.sentence.toStdString();
    }
    // The last case left caseScore at 80, yet 62.50 is expected, because the printed score comes
    // from caseScoreText.
    const auto runs = Write();
    const auto score = RunOf(runs, QStringLiteral("62.50"));
    EXPECT_TRUE(score->font.bold);
    // Only the start of the line is compared, since the case data column continues on the same
    // line to the right.
    EXPECT_TRUE(LineAt(runs, score->y).startsWith(QStringLiteral("The Case Score on a Scale of 0 to 100 is: 62.50 ")));
}

TEST_F(AlimonyReport, IncomeTableRowsAndChildSupportBySide)
{
    struct Case {
        const char* code;
        float claim, payer;
        QString claimText, payerText, claimWord, payerHeading, payerWord;
    };
    // Support of 500 a month is $6,000 a year. NonCust turns the claimant's sign, so 500 is paid
    // out as -$6,000, while Cust keeps it. In the first four cases the other party shows the same
    // sum with the opposite sign. ThirdSepHouse reads both fields on their own: -200 gives -$2,400
    // and 300 gives $3,600.
    const Case cases[] = {
        { "NonCust", 500, 0, "-$6,000", "$6,000", "(non-custodial)", "Other Party ", "(custodial)" },
        { "Cust", 500, 0, "$6,000", "-$6,000", "(custodial)", "Other Party ", "(non-custodial)" },
        { "Shared", -100, 0, "-$1,200", "$1,200", " ", "Other Party ", " " },
        { "Split", 0, 0, "-$0", "$0", "(split custody)", "Other Party ", "(split custody)" },
        { "ThirdSepHouse", -200, 300, "-$2,400", "$3,600", "(Nonparent Custody)", "Other ", "(Nonparent Custody)" },
    };
    auto& s = shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        s.CustodyCode = QString::fromLatin1(c.code);
        s.ClaimChildSupport = c.claim;
        s.PayerChildSupport = c.payer;
        const auto runs = Write();
        const auto claimLabel = RunOf(runs, QStringLiteral(" Child Support    "));
        // The claimant's column is written before the other party's, so the second run with the
        // same label belongs to the other party. A row missing from the first column would make
        // index 1 find nothing.
        const auto payerLabel = RunOf(runs, QStringLiteral(" Child Support    "), 1);
        ASSERT_TRUE(claimLabel && payerLabel);
        EXPECT_EQ(payerLabel->x, 4780);
        EXPECT_EQ(payerLabel->y, claimLabel->y);
        // LineAt joins the whole width of the page, so this also proves that nothing of the
        // present value column stands on the row.
        EXPECT_EQ(LineAt(runs, claimLabel->y), QStringLiteral(" Child Support    ") + c.claimText + " Child Support    " + c.payerText);
        const auto heading = RunOf(runs, QStringLiteral("Claimant "));
        EXPECT_EQ(LineAt(runs, heading->y), QStringLiteral("Claimant ") + c.claimWord + c.payerHeading + c.payerWord + "Present Value");
        EXPECT_EQ(RunOf(runs, c.payerHeading)->x, 4780);
    }
    // The last case left ThirdSepHouse and -200 behind, so both are put back. PayerChildSupport
    // keeps its 300, which must not matter under Cust: the other party's row is still expected as
    // -$6,000.
    s.CustodyCode = QStringLiteral("Cust");
    s.ClaimChildSupport = 500;
    const auto runs = Write();
    // The net incomes are taken from `in` and are not the sum of the rows: the claimant's rows add
    // up to 63,805 while $62,000 is printed. Changing a tax here therefore does not move the net
    // figure.
    EXPECT_TRUE(InOrder(Texts(runs),
        { " Gross Income", "$30,000", " Alimony", "$30,000", " State/Local Tax", "-$900", " FICA/SE", "-$2,295",
            " Federal Tax", "-$1,000", " Tax Credits", " (except care credit)", "+$2,000", " Child Support    ", "$6,000",
            " Net Day Care Paid", "-$0", " Health Ins Paid", "-$0", "------------", " Net Income", "$62,000",
            " Gross Income", "$90,000", " Alimony", "-$30,000", " State/Local Tax", "-$3,000", " FICA/SE", "-$6,885",
            " Health Ins Paid", "-$1,200", "------------", " Net Income ", "$48,001",
            "Calculation Shown Has Alimony Taxed To Payee." }));
    // Figures are set flush right, so their right edges are compared and not their x. The
    // claimant's column ends at 4280, 500 short of where the other party's begins at 4780.
    for (const char* text : { "$30,000", "-$900", "-$2,295", "+$2,000", "$6,000", "------------", "$62,000" })
        EXPECT_DOUBLE_EQ(RightEdge(*RunOf(runs, QString::fromLatin1(text))), 4280) << text;
    // The other party's figures end at 8360, again 500 before the next column at 8860.
    for (const char* text : { "$90,000", "-$30,000", "-$6,000", "-$1,200", "$48,001" })
        EXPECT_DOUBLE_EQ(RightEdge(*RunOf(runs, QString::fromLatin1(text))), 8360) << text;
    EXPECT_TRUE(RunOf(runs, QStringLiteral("Calculation Shown Has Alimony Taxed To Payee."))->font.bold);

    s.CustodyCode = QStringLiteral("NoMinors");
    const auto none = Write();
    // RunOf searches the whole document, so a miss here means that neither column has the row.
    for (const char* missing : { " Child Support    ", " Net Day Care Paid", " Health Ins Paid" })
        EXPECT_FALSE(RunOf(none, QString::fromLatin1(missing))) << missing;
    EXPECT_EQ(LineAt(none, RunOf(none, QStringLiteral("Claimant "))->y),
        QStringLiteral("Claimant (no minors)Other Party (no minors)Present Value"));
}

// The income table with an income of 1e30: the figures too wide for the room
// their labels leave are set smaller after the labels, ending at their
// column's edge, on rows level with the other column's.
TEST_F(AlimonyReport, AFigureWiderThanItsLabelLeavesIsSetSmallerInItsRow)
{
    auto& s = shared();
    s.PayerGrossIncome = 1e30f;
    s.PayerFederalTax = 3.7e29f;
    in.payerNetWithAlimony = 6.3e29f;
    const auto runs = Write();
    struct Row {
        const char* label;
        float value;
        const char* pattern;
    };
    // The minus sign is part of the pattern, so a tax is stored as a positive amount and shown as
    // a deduction.
    const Row rows[] = {
        { " Gross Income", 1e30f, "$##,###,##0" },
        { " Federal Tax", 3.7e29f, "-$##,###,##0" },
        { " Net Income ", 6.3e29f, "$##,###,##0" },
    };
    for (const Row& r : rows) {
        // The expected digits are formatted from the same float, because 1e30f is not exactly 1
        // followed by thirty zeros.
        const QString text = FormatNumber(r.value, QString::fromLatin1(r.pattern));
        SCOPED_TRACE(text.toStdString());
        // " Net Income " with a blank at its end occurs in the other party's column alone, so its
        // first match is the right one. The other two labels stand in both columns and need the
        // second match.
        const auto label = RunOf(runs, QString::fromLatin1(r.label), r.label[1] == 'N' ? 0 : 1);
        const auto value = RunOf(runs, text);
        ASSERT_TRUE(label && value);
        EXPECT_EQ(label->x, 4780);
        EXPECT_LT(value->font.size, 10);
        EXPECT_GT(value->x, RightEdge(*label));
        // A small tolerance is allowed because the right edge is the sum of a position and a width
        // measured at a reduced size.
        EXPECT_NEAR(RightEdge(*value), 8360, 0.01);
        EXPECT_EQ(value->line, label->line);
    }
    // FICA/SE is written after the shrunken gross income, so this shows that the smaller type did
    // not pull the following rows up out of level with the claimant's.
    const auto claimRow = RunOf(runs, QStringLiteral(" FICA/SE"));
    const auto payerRow = RunOf(runs, QStringLiteral(" FICA/SE"), 1);
    ASSERT_TRUE(claimRow && payerRow);
    EXPECT_EQ(claimRow->y, payerRow->y);
    // Shrinking applies to the figure that needs it: the claimant's $30,000 keeps size 10 and its
    // usual edge.
    const auto fits = RunOf(runs, QStringLiteral("$30,000"));
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->font.size, 10);
    EXPECT_DOUBLE_EQ(RightEdge(*fits), 4280);
}

// The suggestion of a case with an income of 1e30 ends before the case data
// beside it, set smaller, whole.
TEST_F(AlimonyReport, ASuggestionTooWideForItsColumnIsSetSmaller)
{
    shared().PayerGrossIncome = 1e30f;
    in.suggestedAward = 5e29f;
    in.award = 5e29f;
    const auto runs = Write();
    const QString yearly = FormatNumber(5e29f, QStringLiteral("$###,###,##0"));
    const QString sentence = QStringLiteral(" Recommended Alimony Is ") + yearly;
    std::optional<DocTextRun> run;
    // Matched by its beginning, because the monthly part follows in the same run.
    for (const PageRun& r : runs)
        if (r.run.text.startsWith(sentence))
            run = r.run;
    ASSERT_TRUE(run);
    EXPECT_LT(run->font.size, 10);
    // 8860 is where the case data begins, so this is the limit of the room the sentence has.
    EXPECT_LE(RightEdge(*run), 8860);
    const QStringList faults = PlacingFaults(runs);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The case score box takes any text, and the report prints it as the box
// holds it: a long one ran on across the case data beside it, the two printed
// over each other. It now goes on over the next lines of its own column,
// every letter there, and the blocks under it move down.
TEST_F(AlimonyReport, ALongCaseScoreStaysInItsColumn)
{
    const QString label = QStringLiteral("The Case Score on a Scale of 0 to 100 is: ");
    // The first text can be broken at its blanks. The second is one unbroken word of 155
    // characters, which has to be split inside the word to stay in the column.
    for (const QString& text :
        { QStringLiteral("36.49 as agreed by both parties at the settlement conference before the referee, "
                         "subject to review after the hearing on the parties' incomes and the children's needs"),
            QStringLiteral("36.49") + QStringLiteral("W").repeated(150) }) {
        SCOPED_TRACE(text.toStdString());
        in.caseScoreText = text;
        const auto runs = Write();
        size_t i = 0;
        while (i < runs.size() && runs[i].run.text != label) ++i;
        ASSERT_LT(i, runs.size());
        QString printed;
        // What is written between the label and the strength line is the score, however many runs
        // it takes, so joining those runs gives back the printed text.
        for (++i; i < runs.size() && runs[i].run.text != in.strengthText; ++i) {
            printed += runs[i].run.text;
            EXPECT_LE(RightEdge(runs[i].run), 8860) << runs[i].run.text.toStdString();
        }
        // Blanks are left out on both sides, since a line break may take the place of one; what
        // counts is that no other character is lost or doubled. The copy is needed because
        // remove() changes its string in place.
        EXPECT_EQ(printed.remove(u' '), QString(text).remove(u' '));
        const QStringList faults = PlacingFaults(runs);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

TEST_F(AlimonyReport, DeductionsStateTaxAndDayCareNote)
{
    auto& s = shared();
    // Set for one party alone, so the label must occur once, in the other party's column, with the
    // claimant's side left blank. The amount is yearly and prints undivided as -$500.
    s.PayerAllowableDeductions = 500;
    s.ClaimStateLocalTax = -150;
    s.PayerFilingStatus = QStringLiteral("MFJ");
    s.ClaimChildCare = 300;
    const auto runs = Write();
    const auto label = RunOf(runs, QStringLiteral(" Allowable Deducts"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->x, 4780);
    EXPECT_FALSE(RunOf(runs, QStringLiteral(" Allowable Deducts"), 1));
    EXPECT_EQ(RunOf(runs, QStringLiteral("-$500"))->y, label->y);
    // The claimant's empty line keeps the state tax rows level.
    EXPECT_EQ(RunOf(runs, QStringLiteral(" State/Local Tax"))->y, RunOf(runs, QStringLiteral(" State/Local Tax"), 1)->y);
    // State tax is shown as a deduction, so a negative tax turns into an addition: -150 prints as
    // +$150, still flush at 4280.
    const auto refund = RunOf(runs, QStringLiteral("+$150"));
    EXPECT_DOUBLE_EQ(RightEdge(*refund), 4280);
    EXPECT_EQ(RunOf(runs, QStringLiteral(" (prorated)"))->font.size, 8);
    // The first match already lies in the second column, so the claimant, who files as Head, has
    // no such remark.
    EXPECT_GT(RunOf(runs, QStringLiteral(" (prorated)"))->x, 4780);
    const auto note = RunOf(runs, QStringLiteral(" Note: Net Day Care Includes Any Child Care Tax Credit"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->font.size, 8);
    EXPECT_EQ(note->x, 700);
    // The tax note stands one 8-point line and two 10-point lines below the day care note. The
    // 8-point step matters: counting three lines of 10 points would place it too low.
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral("Calculation Shown Has Alimony Taxed To Payee."))->y,
        note->y + LineHeight(8) + 2 * LineHeight(10));
    // Neither party deducts: no row in either column.
    s.PayerAllowableDeductions = 0;
    EXPECT_FALSE(RunOf(Write(), QStringLiteral(" Allowable Deducts")));
}

TEST_F(AlimonyReport, CaseDataValuesStandInOneColumn)
{
    // The values begin where the label " Claimant's % Of Nights" would end at 10 points, so this
    // label alone sets the column for all of them.
    const double v = 8860 + WidthIn(QStringLiteral(" Claimant's % Of Nights"), 10);
    auto runs = Write();
    // Measured although this custody writes no nights.
    EXPECT_TRUE(InOrder(Texts(runs),
        { " Years Of Marriage", " = 12.5", " Age Of Claimant", " = 45", " Claimant Ed/Skill", " = 3",
            " Number Of Children", " = 2", " Number Of Minors", " = 2", " St. Exempts/Children < Age 17",
            " Claimant = 2/2", " Other Party = 1/0", " Claimant's File Status: ", "HH", " Other's File Status: ", "MFS",
            " ", " Primary Caregiver: Claimant" }));
    // A value placed directly after its own label would start further left, as " Years Of
    // Marriage" is shorter.
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral(" = 12.5"))->x, v);

    shared().CustodyCode = QStringLiteral("Shared");
    runs = Write();
    // The shares are taken from the two averages: 146 / (146 + 219) = 40.0% and 219 / 365 = 60.0%.
    EXPECT_TRUE(InOrder(Texts(runs),
        { "    - Av. Parenting Time - ", " Claimant's Av. Nights", " = 146.0", " Other's Av. Nights", " = 219.0",
            " Claimant's % Of Nights", " = 40.0%", " Other's % Of Nights", " = 60.0%" }));
    for (const char* value : { " = 146.0", " = 219.0", " = 40.0%", " = 60.0%" }) {
        const auto r = RunOf(runs, QString::fromLatin1(value));
        EXPECT_DOUBLE_EQ(r->x, v) << value;
        // The income columns or the award text may share this line on the left, so only its end is
        // compared.
        EXPECT_EQ(LineAt(runs, r->y).right(QString::fromLatin1(value).size()), QString::fromLatin1(value));
    }
    // No children: no caregiver line.
    shared().ChildrenBorn = 0;
    EXPECT_FALSE(RunOf(Write(), QStringLiteral(" Primary Caregiver: Claimant")));
}

// Every night with one parent: "= 100.0%" ends inside the quarter inch a
// printer does not reach, smaller where it must be, on its label's line.
TEST_F(AlimonyReport, AllTheNightsWithOneParentKeepTheShareOnThePaper)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    // Both ends are tried because the two shares have labels of their own: 365 nights put 100.0%
    // in the claimant's row, 0 nights put it in the other's.
    for (const float claimNights : { 365.0f, 0.0f }) {
        s.ClaimAverageNights = claimNights;
        s.PayerAverageNights = 365.0f - claimNights;
        const auto runs = Write();
        EXPECT_TRUE(PlacingFaults(runs).isEmpty()) << claimNights << ": " << PlacingFaults(runs).join(" | ").toStdString();
        const auto share = RunOf(runs, QStringLiteral(" = 100.0%"));
        ASSERT_TRUE(share) << claimNights;
        // Tighter than PlacingFaults, which lets a run go half a unit past the same edge.
        EXPECT_LE(RightEdge(*share), 12240 - 360) << claimNights;
        const QString label = claimNights > 0 ? QStringLiteral(" Claimant's % Of Nights") : QStringLiteral(" Other's % Of Nights");
        // The case data column's line: the label, then the share.
        EXPECT_EQ(LineAt(runs, RunOf(runs, label)->y, 1, 8860), label + QStringLiteral(" = 100.0%")) << claimNights;
    }
}

TEST_F(AlimonyReport, TableStartsBelowTheLongerUpperBlock)
{
    const double h10 = LineHeight(10);
    // A long case data block: shared custody with children.
    shared().CustodyCode = QStringLiteral("Shared");
    auto runs = Write();
    const auto caregiver = RunOf(runs, QStringLiteral(" Primary Caregiver: Claimant"));
    // Makes sure first that the case data really is the longer block here; otherwise the distance
    // below would be measured from the wrong one.
    EXPECT_GT(caregiver->y, RunOf(runs, QStringLiteral(" Recommended Alimony Is $30,000 Per Year  Or  $2,500 Per Month."))->y);
    // Three line heights from the top of the last line: the line itself and two blank ones before
    // the table heading.
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral("Claimant "))->y, caregiver->y + 3 * h10);

    // A long left block: many strength lines.
    shared().CustodyCode = QStringLiteral("Cust");
    // The text is broken at its line ends, so eight strength lines push the award sentence below
    // the case data, and the table must now follow the sentence.
    in.strengthText = QStringLiteral(" One.\r\n Two.\r\n Three.\r\n Four.\r\n Five.\r\n Six.\r\n Seven.\r\n Eight.");
    runs = Write();
    const auto sentence = RunOf(runs, QStringLiteral(" Recommended Alimony Is $30,000 Per Year  Or  $2,500 Per Month."));
    EXPECT_GT(sentence->y, RunOf(runs, QStringLiteral(" Primary Caregiver: Claimant"))->y);
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral("Claimant "))->y, sentence->y + 3 * h10);
}

TEST_F(AlimonyReport, PresentValueBlockAndFooter)
{
    auto runs = Write();
    const auto none = RunOf(runs, QStringLiteral("No Present Value Calc Requested"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->x, 8860);
    EXPECT_EQ(none->font.size, 8);
    // The block begins level with the first row of the income table, not with the heading.
    EXPECT_EQ(none->y, RunOf(runs, QStringLiteral(" Gross Income"))->y);
    const auto footer = RunOf(runs, AlimonyReportFooter);
    EXPECT_EQ(footer->y, 14640);
    EXPECT_EQ(footer->x, 700);
    EXPECT_EQ(footer->font.size, 8);
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.DocEnded());

    // An empty value, zero and a negative one are treated like no calculation; only a positive
    // amount opens the block.
    for (const Variant& nothing : { Variant(), Variant(0.0), Variant(-5.0) }) {
        in.presentValue = nothing;
        EXPECT_TRUE(RunOf(Write(), QStringLiteral("No Present Value Calc Requested")));
    }

    in.presentValue = Variant(123456.7);
    in.presentValueYears = 6;
    in.presentValueTaxRate = 0.25f;
    runs = Write();
    // The tax rate is a number and is formatted with a leading zero, whereas the discount rate is
    // the typed text and stays ".05". The amount rounds from 123456.7 to $123,457.
    EXPECT_TRUE(InOrder(Texts(runs),
        { "  $123,457", "Duration In Years = 6", "Tax Rate = 0.25", "Discount Rate = .05", AlimonyReportFooter }));
    const auto amount = RunOf(runs, QStringLiteral("  $123,457"));
    EXPECT_EQ(amount->x, 8860);
    EXPECT_EQ(amount->font.size, 10);
    const auto years = RunOf(runs, QStringLiteral("Duration In Years = 6"));
    EXPECT_EQ(years->font.size, 8);
    // The amount's own line and two blank ones are counted at 10 points, although the entries
    // below are set at 8.
    EXPECT_DOUBLE_EQ(years->y, amount->y + 3 * LineHeight(10));
    EXPECT_FALSE(RunOf(runs, QStringLiteral("No Present Value Calc Requested")));
}

// The discount rate prints as it was typed. One typed to many places ran past
// the page's edge and went on at the left margin, printed over the
// claimant's "Net Day Care Paid" row; it now stays whole on its line in the
// present value column, set smaller where it needs to be.
TEST_F(AlimonyReport, ADiscountRateTypedToManyPlacesStaysInItsColumn)
{
    in.presentValue = Variant(291413.0);
    in.presentValueYears = 12;
    in.presentValueTaxRate = 0.37f;
    shared().ClaimChildCare = 300;
    const double h8 = LineHeight(8);
    // The rates grow from one that fits at 8 points to one far too long. The last also begins with
    // blanks, which must be printed as well, because the text is not trimmed.
    for (const char* typed : { ".045", "0.0456789012345678", "0.045678901234567890123", "0.045678901234567890123456789",
             "   0.04500000000000000000000000000000000000000000000000000000000000000000000" }) {
        SCOPED_TRACE(typed);
        in.discountText = QString::fromLatin1(typed);
        const auto runs = Write();
        const QString line = QStringLiteral("Discount Rate = ") + in.discountText;
        // Looks for the whole line as a single run, so a rate wrapped onto a second line would not
        // be found.
        const auto rate = RunOf(runs, line);
        ASSERT_TRUE(rate) << Texts(runs).join(u'|').toStdString();
        EXPECT_EQ(rate->x, 8860);
        EXPECT_DOUBLE_EQ(rate->y, RunOf(runs, QStringLiteral("Tax Rate = 0.37"))->y + 2 * h8);
        // The right margin, where the present value above it ends too.
        const double right = DocPageWidth - doc.DocMarginRight();
        EXPECT_LE(RightEdge(*rate), right + 0.5);
        // Holds in both directions: a line that fits at 8 points must keep that size, and one that
        // does not fit must have been given another.
        EXPECT_EQ(rate->font.size == 8, WidthIn(line, 8) <= right - 8860);
        const QStringList faults = PlacingFaults(runs);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

// A case caption pasted whole runs the title over many lines: the footer
// follows the last line of the body instead of printing over it.
TEST_F(AlimonyReport, ABodyPushedDownToTheFooterLineKeepsTheFooterBelowIt)
{
    auto& s = shared();
    // Shared custody adds the parenting time lines and child care adds a note under the table,
    // which makes the body longer before the caption is even lengthened.
    s.CustodyCode = QStringLiteral("Shared");
    s.PayerChildCare = 300;
    // Going up one copy at a time moves the body down in steps, so that some lengths end near the
    // footer's place and not just well above or beyond it.
    for (int copies = 1; copies <= 9; ++copies) {
        SCOPED_TRACE(copies);
        in.claimantName = LongCaseCaption(copies);
        const auto runs = Write();
        // The page count is read after Write(), since a long caption may carry the report onto
        // another page, where the footer is then expected.
        ExpectFooterBelowTheBody(runs, doc.pageCount(), AlimonyReportFooter, 14640);
        // With a single copy there is still room, so the footer must keep its regular place;
        // further down is accepted for longer captions alone.
        if (copies == 1) {
            EXPECT_EQ(runs.back().run.y, 14640);
        }
    }
}

} // namespace
