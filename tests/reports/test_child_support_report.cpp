// The child support report written into a preview document: texts, places,
// sizes and the shared texts it sets, read back from the document's runs.
#include "PdfText.h"
#include "ReportRuns.h"
#include "ScriptedUi.h"

#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/ChildSupportReport.h"
#include "reports/DocPainter.h"

#include <QLocale>
#include <QTemporaryDir>

namespace {

void SetPref(const char* key, const QString& value)
{
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), value);
}

class ChildSupportReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshUi();
        win.claimantName = QStringLiteral(" Doe v. Doe");
        win.caseNumber = QStringLiteral(" 26-1234-DM");
        win.momOption = true;
        SharedMotherCase();
    }

    // Shared custody, two minors, the claimant the mother with 219 of 365
    // nights; the other party pays the premium, the claimant its share.
    static void SharedMotherCase()
    {
        auto& s = shared();
        s.CustodyCode = QStringLiteral("Shared");
        s.MinorChildren = 2;
        s.ClaimParentLabel = QStringLiteral("Mother");
        s.PayerParentLabel = QStringLiteral("Father");
        s.ClaimPaidToLabel = QStringLiteral("To Mother");
        s.PayerPaidToLabel = QStringLiteral("To Father");
        s.ClaimFilingStatus = QStringLiteral("Head");
        s.PayerFilingStatus = QStringLiteral("Single");
        s.IncomeAdjustState = 1;
        s.SecondFamilyStatus = 1;
        s.ReasonableCoverageDisplay = QStringLiteral("Show");
        s.ChildCarePaid = QStringLiteral("N");
        s.ClaimGrossIncome = 36000, s.PayerGrossIncome = 72000;
        s.ClaimPayrollTax = 2754, s.PayerPayrollTax = 5508;
        s.ClaimStateLocalTax = 1100, s.PayerStateLocalTax = 2400;
        s.ClaimFederalTax = 900, s.PayerFederalTax = 6800;
        s.ClaimTaxCredits = 2600, s.PayerTaxCredits = 0;
        s.ClaimPreAdjustNet = 2820.5f, s.PayerPreAdjustNet = 4774.33f;
        s.ClaimMonthlyNet = 2820.5f, s.PayerMonthlyNet = 4774.33f;
        s.PayerHealthPremium = 150;
        s.HealthPremiumAdjust = -55;
        s.BaseSupport = s.BaseSupportReport = 567.48f;
        s.OMSupplement = s.OMSupplementReport = 30.2f;
        s.ClaimNetBeforeBaseSupport = 2795.7f;
        s.PayerNetBeforeBaseReport = 4799.13f;
        s.ClaimIncomeShare = 0.3714f, s.PayerIncomeShare = 0.6286f;
        s.ClaimAverageNights = 219, s.PayerAverageNights = 146;
        s.ClaimFormulaNights = 219, s.PayerFormulaNights = 146;
        s.ClaimBaseObligation = 900, s.PayerBaseObligation = 1100;
        s.ClaimExemptionsAtRun = 2, s.ClaimChildrenUnder17 = 1;
        s.PayerExemptionsAtRun = 1, s.PayerChildrenUnder17 = 1;
        s.TierBaseSupport1 = 402.6f, s.TierOMSupplement1 = 21.5f;
        s.TierBaseSupport2 = 567.48f, s.TierOMSupplement2 = 30.2f;
        s.TierBaseSupport3 = 701.1f, s.TierOMSupplement3 = -12.5f;
        s.ClaimTierNights = { 0, 219, 219, 200, 190, 180, 170 };
        s.PayerTierNights = { 0, 146, 146, 165, 175, 185, 195 };
    }

    // Six minors, both parties with a second family and deductions: the
    // longest body the shared case writes.
    static void SixChildrenBothSecondFamilies()
    {
        auto& s = shared();
        s.MinorChildren = 6;
        s.TierBaseSupport4 = 800, s.TierBaseSupport5 = 850, s.TierBaseSupport6 = 900;
        s.SecondFamilyStatus = 4;
        s.ClaimAllowableDeductions = 1200;
        s.PayerAllowableDeductions = 900;
    }

    std::vector<PageRun> Write()
    {
        BeginReport(doc);
        PrintChildSupportReport(doc, win);
        return Runs(doc);
    }

    ChildSupportReportWindows win;
    PreviewDocument doc;
};

// The title block's lines from y 600 down, the case's two in 12 points and
// the preparer's in 10; the y below them.
double ExpectTitleLines(const std::vector<PageRun>& runs, const QStringList& lines)
{
    double y = 600;
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(LineAt(runs, y), lines[i]);
        y += i < 2 ? LineHeight(12) : LineHeight(10);
    }
    return y;
}

TEST_F(ChildSupportReport, TitleLinesAndPreparerSwitches)
{
    const double h12 = LineHeight(12);
    SetPref("PreparerName", QStringLiteral("A. Lawyer"));
    SetPref("PreparerOffice", QStringLiteral("Main St."));
    struct Case {
        QString name, number, nameCheck, officeCheck, dateCheck;
        QStringList lines; // from y 600 down, one line each
    };
    const QString date = QStringLiteral("    Date:  ")
        + QLocale::system().toString(QDate(2026, 3, 14), QLocale::ShortFormat);
    const Case cases[] = {
        { QString(), QString(), QString(), QString(), QString(),
            { "Child Support Report", "", "    Prepared By:  A. Lawyer", "    Office:  Main St.", date } },
        { " ", " ", "No", "No", "No", { "Child Support Report", "" } },
        { " Smith", " 26-1-DM", "no", "NO", "No",
            { "Case Name:   Smith", "Case Number:   26-1-DM", "    Prepared By:  A. Lawyer", "    Office:  Main St." } },
        { "Smith", "", "No", "Yes", "No", { "Case Name:  Smith", "", "    Office:  Main St." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + "|" + c.nameCheck.toStdString());
        win.claimantName = c.name;
        win.caseNumber = c.number;
        SetPref("NameCheck", c.nameCheck);
        SetPref("OfficeCheck", c.officeCheck);
        SetPref("DateCheck", c.dateCheck);
        const auto runs = Write();
        const double y = ExpectTitleLines(runs, c.lines);
        // The party heading line follows one empty 12-pt line.
        EXPECT_EQ(RunOf(runs, QStringLiteral("Mother "))->y, y + h12);
        EXPECT_EQ(shared().PreparerNameSetting, QStringLiteral("A. Lawyer"));
        EXPECT_EQ(shared().PreparerOfficeSetting, QStringLiteral("Main St."));
    }
}

// A case name, case number or preparer's line pasted with a line break or a
// tab, which its box shows on one line with a blank, printed the rest of the
// name at the margin on a line of its own (the report pushed down) or with a
// gap to the next tab stop. Each now prints as the box shows it.
TEST_F(ChildSupportReport, TitleLinesPastedWithBreaksOrTabsPrintAsTheBoxesShowThem)
{
    const double h12 = LineHeight(12);
    SetPref("NameCheck", QStringLiteral("Yes"));
    SetPref("OfficeCheck", QStringLiteral("Yes"));
    SetPref("DateCheck", QStringLiteral("No"));
    struct Case {
        QString name, number, preparer, office;
        QStringList lines; // from y 600 down, one line each
    };
    const Case cases[] = {
        { "Jane Doe\r\nv. John Doe", "26-1234\t-DM", "A.\tLawyer", "Main St.\nSuite 2",
            { "Case Name:  Jane Doe  v. John Doe", "Case Number:  26-1234 -DM", "    Prepared By:  A. Lawyer",
                "    Office:  Main St. Suite 2" } },
        { "\tSmith\u2028v. Roe", "\r26-1", "Lee", "Lee\tLaw\r\n",
            { "Case Name:   Smith v. Roe", "Case Number:   26-1", "    Prepared By:  Lee", "    Office:  Lee Law  " } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        win.claimantName = c.name;
        win.caseNumber = c.number;
        SetPref("PreparerName", c.preparer);
        SetPref("PreparerOffice", c.office);
        const auto runs = Write();
        const double y = ExpectTitleLines(runs, c.lines);
        EXPECT_EQ(RunOf(runs, QStringLiteral("Mother "))->y, y + h12);
    }
}

TEST_F(ChildSupportReport, PartyHeadingsByRoleAndCustody)
{
    struct Case {
        bool mom, dad;
        const char* code;
        QString claimWord, claimSuffix, payerWord, payerSuffix;
    };
    const Case cases[] = {
        { true, false, "Cust", "Mother ", "(custodial)", "Father ", "(non-custodial)" },
        { false, true, "NonCust", "Father ", "(non-custodial)", "Mother ", "(custodial)" },
        { false, false, "Cust", "Parent 1 ", "(custodial)", "Parent 2 ", "(non-custodial)" },
        { true, false, "Split", "Mother ", "(split custody)", "Father ", "(split custody)" },
        { true, false, "ThirdSepHouse", "Mother ", "(Nonparent Custody)", "Father ", "(Nonparent Custody)" },
        { true, false, "Shared", "Mother ", " ", "Father ", " " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        win.momOption = c.mom;
        win.dadOption = c.dad;
        shared().CustodyCode = QString::fromLatin1(c.code);
        const auto runs = Write();
        const auto caseData = RunOf(runs, QStringLiteral("Case Data"));
        ASSERT_TRUE(caseData);
        EXPECT_EQ(caseData->x, 8860);
        EXPECT_TRUE(caseData->font.bold);
        EXPECT_EQ(caseData->font.size, 14);
        EXPECT_EQ(LineAt(runs, caseData->y), c.claimWord + c.claimSuffix + c.payerWord + c.payerSuffix + "Case Data");
        const auto claimWord = RunOf(runs, c.claimWord);
        ASSERT_TRUE(claimWord);
        EXPECT_EQ(claimWord->x, 700);
        EXPECT_TRUE(claimWord->font.bold);
        const auto payerWord = RunOf(runs, c.payerWord);
        ASSERT_TRUE(payerWord);
        EXPECT_EQ(payerWord->x, 4780);
        EXPECT_EQ(payerWord->y, caseData->y);
        const auto suffix = RunOf(runs, c.claimSuffix);
        ASSERT_TRUE(suffix);
        EXPECT_EQ(suffix->font.size, 13);
        EXPECT_FALSE(suffix->font.bold);
    }
    shared().CustodyCode = QStringLiteral("NoMinors");
    const auto runs = Write();
    const auto caseData = RunOf(runs, QStringLiteral("Case Data"));
    EXPECT_EQ(LineAt(runs, caseData->y), QStringLiteral("Case Data"));
    // The first table row stands a 6-pt line below the heading.
    EXPECT_EQ(RunOf(runs, QStringLiteral(" Gross Income"))->y, caseData->y + LineHeight(14, true) + LineHeight(6));
}

TEST_F(ChildSupportReport, DeductionRowsKeepTheColumnsLevel)
{
    auto runs = Write();
    EXPECT_FALSE(RunOf(runs, QStringLiteral(" Allowable Deductions")));

    shared().PayerAllowableDeductions = 500;
    runs = Write();
    const auto label = RunOf(runs, QStringLiteral(" Allowable Deductions"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->x, 4780);
    const auto amount = RunOf(runs, QStringLiteral("-$500"));
    ASSERT_TRUE(amount);
    EXPECT_DOUBLE_EQ(RightEdge(*amount), 8360);
    EXPECT_EQ(amount->y, label->y);
    EXPECT_EQ(shared().DeductionsLabel, QStringLiteral(" Allowable Deductions"));
    // The claimant's empty row keeps both FICA rows on one line.
    const auto claimFica = RunOf(runs, QStringLiteral(" FICA/SE"));
    const auto payerFica = RunOf(runs, QStringLiteral(" FICA/SE"), 1);
    EXPECT_EQ(claimFica->x, 700);
    EXPECT_EQ(payerFica->x, 4780);
    EXPECT_EQ(claimFica->y, payerFica->y);
    EXPECT_EQ(claimFica->y, RunOf(runs, QStringLiteral(" Gross Income"))->y + 2 * LineHeight(10));
}

TEST_F(ChildSupportReport, ValuesEndAtTheirColumnsRightEdge)
{
    auto& s = shared();
    s.ClaimStateLocalTax = -12.4f;
    s.PayerFilingStatus = QStringLiteral("MFJ");
    s.PayerTaxCredits = -1234.6f;
    const auto runs = Write();
    const auto refund = RunOf(runs, QStringLiteral("+$12"));
    ASSERT_TRUE(refund);
    EXPECT_DOUBLE_EQ(RightEdge(*refund), 4280);
    EXPECT_DOUBLE_EQ(refund->x, 4280 - WidthIn(QStringLiteral("+$12"), 10));
    EXPECT_EQ(RunOf(runs, QStringLiteral("-+$1,235"))->x + RunOf(runs, QStringLiteral("-+$1,235"))->width, 8360);
    // The other party files jointly: its tax rows carry the 8-pt remark.
    const auto prorated = RunOf(runs, QStringLiteral(" (prorated)"));
    ASSERT_TRUE(prorated);
    EXPECT_EQ(prorated->font.size, 8);
    EXPECT_GT(prorated->x, 4780);
    EXPECT_EQ(RunOf(runs, QStringLiteral(" (prorated)"), 2), std::nullopt);
    for (const char* text : { "$36,000", "-$2,754", "-$900", "+$2,600", "$33,846", "$2,821", "-$0",
             "$2,821", "-$0", "$0", "-$55", "$567", "$30", "$3,363", "37.1%" }) {
        const auto r = RunOf(runs, QString::fromLatin1(text));
        ASSERT_TRUE(r) << text;
        EXPECT_DOUBLE_EQ(RightEdge(*r), 4280) << text;
    }
    for (const char* text : { "$72,000", "$57,292", "$4,774", "-$150", "$55", "-$567", "-$30", "$4,232", "62.9%" }) {
        const auto r = RunOf(runs, QString::fromLatin1(text));
        ASSERT_TRUE(r) << text;
        EXPECT_DOUBLE_EQ(RightEdge(*r), 8360) << text;
    }
    // Rules: ten hyphens at both edges, four in each column.
    int rules = 0;
    for (const PageRun& r : runs)
        if (r.run.text == QStringLiteral("----------")) {
            ++rules;
            EXPECT_TRUE(RightEdge(r.run) == 4280 || RightEdge(r.run) == 8360);
        }
    EXPECT_EQ(rules, 8);
}

// An income of 1e30, which the income windows take: each figure too wide for
// the room its label leaves is set smaller, whole, after its label and ending
// at its column's edge; the rows of both columns stay level, and a figure
// that fits keeps its size.
TEST_F(ChildSupportReport, AFigureWiderThanItsLabelLeavesIsSetSmallerInItsRow)
{
    auto& s = shared();
    s.ClaimGrossIncome = 1e30f;
    s.PayerGrossIncome = 1e30f;
    s.PayerFederalTax = 3.7e29f;
    s.PayerPreAdjustNet = 4.7e28f;
    const auto runs = Write();
    const double h10 = LineHeight(10);
    struct Row {
        const char* label;
        int nth;
        float value;
        const char* pattern;
        double edge;
    };
    const Row rows[] = {
        { " Gross Income", 0, 1e30f, "$##,###,##0", 4280 },
        { " Gross Income", 1, 1e30f, "$##,###,##0", 8360 },
        { " Federal Tax", 1, 3.7e29f, "-$##,###,##0", 8360 },
        { " Pre Adj Net/Mo", 1, 4.7e28f, "$##,###,##0", 8360 },
    };
    for (const Row& r : rows) {
        const QString text = FormatNumber(r.value, QString::fromLatin1(r.pattern));
        SCOPED_TRACE(text.toStdString());
        const auto label = RunOf(runs, QString::fromLatin1(r.label), r.nth);
        // Both gross incomes read alike: the nth of the text is the nth of its label.
        const auto value = RunOf(runs, text, r.value == 1e30f ? r.nth : 0);
        ASSERT_TRUE(label && value);
        EXPECT_LT(value->font.size, 10);
        EXPECT_GT(value->x, RightEdge(*label));
        EXPECT_NEAR(RightEdge(*value), r.edge, 0.01);
        EXPECT_EQ(value->line, label->line);
    }
    const auto claimRow = RunOf(runs, QStringLiteral(" FICA/SE"));
    const auto payerRow = RunOf(runs, QStringLiteral(" FICA/SE"), 1);
    ASSERT_TRUE(claimRow && payerRow);
    EXPECT_EQ(claimRow->y, payerRow->y);
    EXPECT_DOUBLE_EQ(claimRow->y, RunOf(runs, QStringLiteral(" Gross Income"))->y + h10);
    const auto fits = RunOf(runs, QStringLiteral("-$2,754"));
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->font.size, 10);
    EXPECT_DOUBLE_EQ(RightEdge(*fits), 4280);
}

// The figures a run with an income of 1e30 leaves (the income windows take
// it): the summaries, the base support explanation, the tiers, the credit
// and the coverage note set them smaller where they must, so no text runs
// into the next column, over another or off the paper.
TEST_F(ChildSupportReport, TheFiguresOfAnIncomeOf1e30StayInTheirColumnsAndOnThePaper)
{
    for (const char* code : { "Shared", "ThirdSepHouse" }) {
        SCOPED_TRACE(code);
        SharedMotherCase();
        auto& s = shared();
        s.CustodyCode = QString::fromLatin1(code);
        s.ChildCarePaid = QStringLiteral("Y");
        s.PayerGrossIncome = 1e30f;
        s.PayerFederalTax = 3.7e29f;
        s.PayerPreAdjustNet = s.PayerMonthlyNet = 4.7e28f;
        s.PayerBaseObligation = 7.6e27f;
        s.BaseSupport = s.BaseSupportReport = 6.68e27f;
        s.DayCareSupplementReport = s.DayCareSupplement = 2.2e25f;
        s.PayerNetBeforeBaseReport = 4.03e28f;
        s.ClaimNetBeforeBaseSupport = 2795.7f;
        s.PayerCustodianPremiumShare = 150;
        s.TierBaseSupport1 = 4.64e27f, s.TierBaseSupport2 = 6.68e27f;
        s.TierOMSupplement1 = 1.7e25f, s.TierOMSupplement2 = 3.3e25f;
        s.PayerChildrenSocialSecurity = 3600;
        s.ClaimChildrenSocialSecurity = 2400;
        win.payerRepPayee = true;
        const auto runs = Write();
        EXPECT_EQ(doc.pageCount(), 1);
        const QStringList faults = PlacingFaults(runs);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        // Whole, if smaller.
        for (float v : { 1e30f, 6.68e27f }) {
            const QString figure = FormatNumber(v, QStringLiteral("$###,##0"));
            bool found = false;
            for (const PageRun& r : runs)
                found = found || r.run.text.contains(figure);
            EXPECT_TRUE(found) << figure.toStdString();
        }
    }
}

TEST_F(ChildSupportReport, ManualAdjustmentRowAndText)
{
    auto& s = shared();
    s.ClaimManualNetAdjust = -120.4f; // typed net above the computed one
    s.PayerManualNetAdjust = 300;
    struct Case {
        int16_t state;
        QString claim, payer, text;
    };
    const Case cases[] = {
        { 1, "-$0", "-$0", "None" },
        { 2, "$120", "-$0", "Mother" },
        { 3, "-$0", "-$300", "Father" },
        { 4, "$120", "-$300", "Both" },
        { 0, "-$0", "-$0", "kept" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        s.IncomeAdjustState = c.state;
        s.ManualIncomeAdjText = QStringLiteral("kept");
        const auto runs = Write();
        const auto claimLabel = RunOf(runs, QStringLiteral(" Manual Adj/Mo"));
        const auto payerLabel = RunOf(runs, QStringLiteral(" Manual Adj/Mo"), 1);
        EXPECT_TRUE(LineAt(runs, claimLabel->y).startsWith(QStringLiteral(" Manual Adj/Mo") + c.claim + " Manual Adj/Mo" + c.payer + " "));
        EXPECT_EQ(payerLabel->y, claimLabel->y);
        EXPECT_EQ(s.ManualIncomeAdjText, c.text);
        EXPECT_TRUE(RunOf(runs, QStringLiteral(" Manual Inc Adj = ") + c.text));
    }
}

// A tier a few cents below zero printed "-$0", a transfer of nothing.
TEST_F(ChildSupportReport, TierAmountsThatRoundToZeroShowNoMinusSign)
{
    auto& s = shared();
    s.TierBaseSupport1 = -0.17f, s.TierOMSupplement1 = -0.3f;
    s.TierBaseSupport2 = -0.5f, s.TierOMSupplement2 = -0.49f;
    const auto runs = Write();
    EXPECT_TRUE(RunOf(runs, QStringLiteral(" Base Support/Mo Is $0")));
    EXPECT_TRUE(RunOf(runs, QStringLiteral(" Base Support/Mo Is -$1")));
    EXPECT_FALSE(RunOf(runs, QStringLiteral(" Base Support/Mo Is -$0")));
    EXPECT_FALSE(RunOf(runs, QStringLiteral(" & Ord. Med. Is -$0")));
    EXPECT_TRUE(RunOf(runs, QStringLiteral(" & Ord. Med. Is $0")));
}

// A base support or supplement that rounds to $0 names no party: the base
// support line would otherwise name one party while the ordinary medical
// line, paid by the party with fewer nights, names the other.
TEST_F(ChildSupportReport, AmountsThatRoundToZeroNameNoPayee)
{
    auto& s = shared();
    s.BaseSupport = s.BaseSupportReport = -0.01f;
    s.HealthPremiumAdjust = -0.3f;
    const auto runs = Write();
    const QStringList texts = Texts(runs);
    EXPECT_TRUE(InOrder(texts, { " Health Ins Premium Adjust Is $0 Per Mo", " Ordinary Medical Care Supplement Is $30 Per Mo",
        ", To Mother" }));
    EXPECT_TRUE(InOrder(texts, { "Net Base Child Support Is $0 Per Mo", "Sum of Days to the 2.5 Power Formula" }));
    EXPECT_FALSE(RunOf(runs, QStringLiteral(" To Father")));
    EXPECT_FALSE(RunOf(runs, QStringLiteral(", To Father")));
}

// The signed rows of the two party columns take their sign from the whole
// dollars they print: a base support of -0.01 printed "-$0" in the mother's
// column, a payment of nothing, beside a summary that names nobody.
TEST_F(ChildSupportReport, SignedColumnRowsThatRoundToZeroShowNoMinusSign)
{
    struct Case {
        const char* label;
        float SharedValues::*value;
        float SharedValues::*reported; // the other party's column reads it, when set
        float amount;
        const char* claimant;
        const char* other;
    };
    const Case cases[] = {
        { " Base Child Support/Mo", &SharedValues::BaseSupport, &SharedValues::BaseSupportReport, -0.01f, "$0", "$0" },
        { " Base Child Support/Mo", &SharedValues::BaseSupport, &SharedValues::BaseSupportReport, 0.49f, "$0", "$0" },
        { " Base Child Support/Mo", &SharedValues::BaseSupport, &SharedValues::BaseSupportReport, -0.5f, "-$1", "$1" },
        { " Day Care Supplement/Mo", &SharedValues::DayCareSupplement, &SharedValues::DayCareSupplementReport, 0.3f,
            "$0", "$0" },
        { " Health Ins Premium Adjust/Mo", &SharedValues::HealthPremiumAdjust, nullptr, -0.3f, "$0", "$0" },
        { " Health Ins Premium Adjust/Mo", &SharedValues::HealthPremiumAdjust, nullptr, 0.49f, "$0", "$0" },
        { " Ord Medical Supplement/Mo", &SharedValues::OMSupplement, &SharedValues::OMSupplementReport, -0.2f, "$0",
            "$0" },
        { " Ord Medical Supplement/Mo", &SharedValues::OMSupplement, &SharedValues::OMSupplementReport, 0.5f, "$1",
            "-$1" },
    };
    // The values printed after the label, the claimant's column first.
    auto valuesAfter = [](const QStringList& texts, const QString& label) {
        QStringList values;
        for (int i = 0; i + 1 < texts.size(); ++i)
            if (texts[i] == label)
                values << texts[i + 1];
        return values;
    };
    for (const Case& c : cases) {
        SharedMotherCase();
        shared().*c.value = c.amount;
        if (c.reported)
            shared().*c.reported = c.amount;
        const QStringList values = valuesAfter(Texts(Write()), QString::fromLatin1(c.label));
        EXPECT_EQ(values, QStringList({ QString::fromLatin1(c.claimant), QString::fromLatin1(c.other) }))
            << c.label << ' ' << c.amount;
    }
    // Nonparent custody: each parent's share of the custodian's premium.
    SharedMotherCase();
    shared().CustodyCode = QStringLiteral("ThirdSepHouse");
    shared().ClaimCustodianPremiumShare = 0.4f;
    shared().PayerCustodianPremiumShare = 0.2f;
    EXPECT_EQ(valuesAfter(Texts(Write()), QStringLiteral(" Health Ins Premium Adjust/Mo")),
        QStringList({ QStringLiteral("$0"), QStringLiteral("$0") }));
}

TEST_F(ChildSupportReport, SecondFamilyRowAndText)
{
    auto& s = shared();
    s.ClaimSecondFamilyAdjust = 250;
    s.PayerSecondFamilyAdjust = 410.5f;
    struct Case {
        int16_t status;
        bool claimRow, payerRow;
        QString text;
    };
    const Case cases[] = {
        { 1, false, false, "None" },
        { 2, true, false, "Mother" },
        { 3, false, true, "Father" },
        { 4, true, true, "Both" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        s.SecondFamilyStatus = c.status;
        const auto runs = Write();
        EXPECT_EQ(bool(RunOf(runs, QStringLiteral("-$250"))), c.claimRow);
        EXPECT_EQ(bool(RunOf(runs, QStringLiteral("-$411"))), c.payerRow);
        EXPECT_EQ(s.SecondFamilyAdjText, c.text);
        EXPECT_TRUE(RunOf(runs, QStringLiteral(" 2nd Family Adj = ") + c.text));
        // Either party's row takes a line in both columns.
        const auto claimNet = RunOf(runs, QStringLiteral(" Adj Net/Mo"));
        const auto payerNet = RunOf(runs, QStringLiteral(" Adj Net/Mo"), 1);
        EXPECT_EQ(claimNet->y, payerNet->y);
        const double rows = c.status == 1 ? 2 : 3; // manual row, (second family row,) rule
        EXPECT_DOUBLE_EQ(claimNet->y, RunOf(runs, QStringLiteral(" Pre Adj Net/Mo"))->y + rows * LineHeight(10) + LineHeight(10));
    }
}

// The claimant's notes under its column: the 8-pt lines that start at the
// margin above the headings, each with the rest of its line in the column.
QStringList ClaimNotes(const std::vector<PageRun>& runs)
{
    const double headings = RunOf(runs, QStringLiteral("Mother's Obligation "))->y;
    QStringList notes;
    for (const PageRun& r : runs)
        if (r.run.font.size == 8 && r.run.x == 700 && r.run.y < headings) {
            QString line;
            for (const PageRun& o : runs)
                if (o.run.y == r.run.y && o.run.x >= 700 && o.run.x < 4780)
                    line += o.run.text;
            notes << line;
        }
    return notes;
}

TEST_F(ChildSupportReport, ReasonableCoverageNotes)
{
    const QString exceeds = QStringLiteral(" Health Ins Paid Exceeds Reasonable Standard");
    const QString noMandate = QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Lev.");
    const QString over50 = QStringLiteral(" Support, Ins, & Day Care Exceeds 50% of Adj Net");
    const QString meets = QStringLiteral(" Health Ins Paid Meets MCSFM Reasonable Standard");
    const QString max = QStringLiteral(" Max. Reasonable Ins Cost/Mo (6% of Gross) = ");
    struct Case {
        float gross, n, p, t; // M = gross x 0.06 / 12
        QStringList notes;
    };
    const Case cases[] = {
        { 24000, 1000, 50, 900, { exceeds, noMandate } },
        { 24000, 1237.99f, 0, 900, { noMandate } },
        // N at 1238: P equal to M meets the standard when the net holds up...
        { 24000, 1238, 120, 1500, { meets, max + "$120" } },
        // ...and exceeds it when the net falls more than half.
        { 24000, 1238, 120, 500, { exceeds, over50 } },
        // M - P = 30 > T - N / 2 = 11, but the net falls less than half: nothing.
        { 24000, 1238, 90, 630, {} },
        { 24000, 2000, 200, 1800, { exceeds, max + "$120" } },
        // Equal to the cent: a premium of 6% of the gross meets the standard.
        { 62470, 2000, 312.35f, 1800, { meets, max + "$312" } },
        { 62470, 2000, 312.36f, 1800, { exceeds, max + "$312" } },
        { 30000, 2000, 0, 1800, { max + "$150" } },
        // A gross that is a loss (a net typed on the window): nothing, not "-$100".
        { -20000, 3000, 0, 2500, { max + "$0" } },
        { -20000, 3000, 50, 2500, { exceeds, max + "$0" } },
    };
    auto& s = shared();
    s.BaseSupport = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        s.ClaimGrossIncome = c.gross;
        s.ClaimMonthlyNet = c.n;
        s.ClaimHealthPremium = c.p;
        s.ClaimNetBeforeBaseSupport = c.t;
        EXPECT_EQ(ClaimNotes(Write()), c.notes);
    }
    s.ReasonableCoverageDisplay = QStringLiteral("Hide");
    EXPECT_TRUE(ClaimNotes(Write()).isEmpty());
}

TEST_F(ChildSupportReport, TableBottomIsTheLowerColumnsEnd)
{
    const double h6 = LineHeight(6), h8 = LineHeight(8), h10 = LineHeight(10);
    // One note each (the maximum line): the other party's 10-pt end is lower.
    auto& s = shared();
    s.PayerHealthPremium = 0;
    auto runs = Write();
    auto claimLast = RunOf(runs, QStringLiteral(" Max. Reasonable Ins Cost/Mo (6% of Gross) = "));
    auto payerLast = RunOf(runs, QStringLiteral(" Max. Reasonable Ins Cost/Mo (6% of Gross) = "), 1);
    ASSERT_TRUE(claimLast && payerLast);
    EXPECT_EQ(claimLast->y, payerLast->y);
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral("Mother's Obligation "))->y, payerLast->y + h8 + h10 + h6);

    // Two notes on the claimant's side, one on the other's: the claimant's end.
    s.ClaimMonthlyNet = 1000;
    s.ClaimHealthPremium = 80;
    runs = Write();
    claimLast = RunOf(runs, QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Lev."));
    EXPECT_EQ(claimLast->y, payerLast->y + h8);
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral("Mother's Obligation "))->y, claimLast->y + h8 + h6 + h6);
}

TEST_F(ChildSupportReport, WholeSharedCustodyReport)
{
    const auto runs = Write();
    if (qEnvironmentVariableIsSet("DUMP_RUNS"))
        for (const PageRun& r : runs)
            printf("%d %8.1f %8.1f %8.1f %4.1f%s |%s|\n", r.page, r.run.x, r.run.y, r.run.x + r.run.width, r.run.font.size,
                r.run.font.bold ? "b" : " ", qPrintable(r.run.text));
    const QStringList texts = Texts(runs);
    EXPECT_TRUE(InOrder(texts,
        { "Case Name:  ", " Doe v. Doe", "Case Number:  ", " 26-1234-DM", "Mother ", " ", "Father ", " ", "Case Data",
            " Gross Income", "$36,000", " FICA/SE", "-$2,754", " State/Local Tax", "-$1,100", " Federal Tax", "-$900",
            " Tax Credits", " (except care credit)", "+$2,600", "----------", " Pre Adj Income", "$33,846",
            "----------", " Pre Adj Net/Mo", "$2,821", " Manual Adj/Mo", "-$0", "----------", " Adj Net/Mo", "$2,821",
            " Net Day Care Paid/Mo", "-$0", " Day Care Supplement/Mo", "$0", " Health Ins Paid/Mo", "-$0",
            " Health Ins Premium Adjust/Mo", "-$55", " Base Child Support/Mo", "$567", " Ord Medical Supplement/Mo",
            "$30", "----------", " Net Income/Mo", "$3,363", " Pays Additional Medical At", "37.1%",
            " Max. Reasonable Ins Cost/Mo (6% of Gross) = ", "$180",
            // the other party's column
            " Gross Income", "$72,000", " Pre Adj Income", "$57,292", " Health Ins Paid/Mo", "-$150",
            " Health Ins Premium Adjust/Mo", "$55", " Base Child Support/Mo", "-$567", " Ord Medical Supplement/Mo",
            "-$30", " Net Income/Mo", "$4,232", " Pays Additional Medical At", "62.9%",
            " Health Ins Paid Meets MCSFM Reasonable Standard", " Max. Reasonable Ins Cost/Mo (6% of Gross) = ", "$360",
            // case facts
            " Number Of Minors", " = 2", "    - Av. Parenting Time - ", " Mother's Av. Nights", " = 219.0",
            " Father's Av. Nights", " = 146.0", " Mother's % Of Nights", " = 60.0%", " Father's % Of Nights", " = 40.0%",
            " St. Exempts/Children < Age 17", " Mother", " = 2/1", " Father", " = 1/1", " 2nd Family Adj = None",
            " Manual Inc Adj = None", " Mother's File Status: ", "HH", " Father's File Status: ", "S",
            // summaries
            "Mother's Obligation ", "Father's' Obligation ", " No Child Day Care Payments Were Indicated",
            " Health Ins Premium Adjust Is $55 Per Mo", ", To Father", " Ordinary Medical Care Supplement Is $30 Per Mo",
            ", To Mother",
            QString(61, u'-'), " The Child Support Payments By Guideline Are:",
            " $567 +/- The Supplements = $542 Per Mo ", "To Mother", "Father's Base Support Is $1,100 Per Mo ",
            "Mother's Base Support Is $900 Per Mo ", "(.734 Of $1,100) Minus (.266 Of $900) Is The Net Transfer",
            "Net Base Child Support Is $567 Per Mo", " To Mother", "Sum of Days to the 2.5 Power Formula",
            // tiers
            "Tiered Child Support ", "Mother's Av. Nights   ", "Father's Av. Nights", "2 Children: ",
            " Base Support/Mo Is $567", " & Ord. Med. Is $30", "219.0", "146.0", "1 Child: ",
            " Base Support/Mo Is $403", " & Ord. Med. Is $22", "219.0", "146.0",
            "Negative Numbers In Tiered Support Amounts Indicate Transfers To Father.",
            "The Support Numbers For Fewer Minor Children Than Entered Are Based Upon The Shown Parenting Time Conditions.",
            "You May Need To Run The Program With Redefined Income And Parenting Time Conditions For Accurate Tiered "
            "Support Numbers.",
            "Recommended Child Support Report  -  Tallyra 2026 -Michigan" }));

    // Tab stops of the case facts, measured on fixed samples.
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral(" = 219.0"))->x, 8860 + WidthIn(QStringLiteral("Parent 1's Av. Nights "), 10));
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral(" = 60.0%"))->x, 8860 + WidthIn(QStringLiteral("Parent 1's % Of Nights "), 10));
    // The case facts' lines stay whole on their line, right of the columns.
    EXPECT_EQ(RunOf(runs, QStringLiteral(" = 60.0%"))->y, RunOf(runs, QStringLiteral(" Mother's % Of Nights"))->y);
    EXPECT_TRUE(RunOf(runs, QStringLiteral(" St. Exempts/Children < Age 17")));
    EXPECT_TRUE(RunOf(runs, QStringLiteral(", To Mother")));
    EXPECT_EQ(RunOf(runs, QStringLiteral(" Number Of Minors"))->y, RunOf(runs, QStringLiteral(" Gross Income"))->y);
    // Headings and summary columns.
    const auto right = RunOf(runs, QStringLiteral("Father's' Obligation "));
    EXPECT_EQ(right->x, 6120);
    EXPECT_EQ(right->font.size, 14);
    const double summaryTop = right->y + LineHeight(14, true) + LineHeight(12, true);
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral(" No Child Day Care Payments Were Indicated"))->y, summaryTop);
    EXPECT_EQ(RunOf(runs, QStringLiteral(" No Child Day Care Payments Were Indicated"))->x, 6120);
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral("Father's Base Support Is $1,100 Per Mo "))->y, summaryTop);
    // The tier section starts where the right-hand column ended.
    const double summaryBottom = RunOf(runs, QStringLiteral(" $567 +/- The Supplements = $542 Per Mo "))->y
        + LineHeight(10);
    const auto tierTitle = RunOf(runs, QStringLiteral("Tiered Child Support "));
    EXPECT_DOUBLE_EQ(tierTitle->y, summaryBottom + LineHeight(14, true));
    const auto payerNights = RunOf(runs, QStringLiteral("Father's Av. Nights"));
    EXPECT_NEAR(payerNights->x, 6120 + WidthIn(QStringLiteral("Mother's Av. Nights   "), 10, true), 1);
    const auto two = RunOf(runs, QStringLiteral(" Base Support/Mo Is $567"));
    EXPECT_DOUBLE_EQ(two->x, 700 + WidthIn(QStringLiteral("6 Children: "), 10));
    EXPECT_EQ(RunOf(runs, QStringLiteral("219.0"))->x, 6620);
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral("146.0"))->x, payerNights->x + 500);
    // The footer.
    const auto footer = RunOf(runs, ChildSupportReportFooter);
    EXPECT_EQ(footer->y, 14840);
    EXPECT_EQ(footer->x, 700);
    EXPECT_EQ(footer->font.size, 8);
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.DocEnded());
    EXPECT_EQ(doc.DocFontSize(), 10);
}

TEST_F(ChildSupportReport, ThreeChildrenTiersAndTheirNotes)
{
    auto& s = shared();
    s.MinorChildren = 3;
    s.ClaimPaidToLabel = QStringLiteral("To Father");
    s.PayerPaidToLabel = QStringLiteral("To Mother");
    win.momOption = false;
    win.dadOption = true;
    auto runs = Write();
    EXPECT_TRUE(InOrder(Texts(runs),
        { "Father's Obligation ", "Mother's Obligation ", "3 Children: ", " Base Support/Mo Is $701", " & Ord. Med. Is -$13",
            "200.0", "165.0", "2 Children: ", "1 Child: ",
            "Negative Numbers In Tiered Support Indicate Transfers To Mother." }));
    EXPECT_FALSE(RunOf(runs, QStringLiteral("4 Children: ")));

    s.ClaimPaidToLabel = QStringLiteral("To Parent 1");
    win.dadOption = false;
    runs = Write();
    EXPECT_TRUE(InOrder(Texts(runs),
        { "Parent 1 Obligation ", "Parent 2 Obligation ", "Negative Numbers In Tiered Support Indicate Transfers To Parent 2." }));

    // One minor, or custody without tiers: no section at all.
    s.MinorChildren = 1;
    EXPECT_FALSE(RunOf(Write(), QStringLiteral("Tiered Child Support ")));
    s.MinorChildren = 3;
    s.CustodyCode = QStringLiteral("Split");
    EXPECT_FALSE(RunOf(Write(), QStringLiteral("Tiered Child Support ")));
}

TEST_F(ChildSupportReport, SplitCustody)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Split");
    s.ClaimSplitChildren = 1, s.PayerSplitChildren = 1;
    s.BaseSupport = s.BaseSupportReport = -212.5f;
    const auto runs = Write();
    EXPECT_TRUE(InOrder(Texts(runs),
        { "    - Split Custody -", " Mother's Children", " = 1", " Father's Children", " = 1",
            " Base Child Support Is $213 Per Mo ", " To Father: Split Custody" }));
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral(" = 1"))->x, 8860 + WidthIn(QStringLiteral("Parent 1's Exemptions "), 10));
    EXPECT_FALSE(RunOf(runs, QStringLiteral("Sum of Days to the 2.5 Power Formula")));
}

TEST_F(ChildSupportReport, NonparentCustodyWithTheClaimantsBenefit)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("ThirdSepHouse");
    s.ChildCarePaid = QStringLiteral("Y");
    // The other party's pass, kept for the report, and the claimant's live one.
    s.BaseSupportReport = 400.4f, s.DayCareSupplementReport = 60.6f, s.OMSupplementReport = 20.5f;
    s.PayerCustodianPremiumShare = 44.5f;
    s.BaseSupport = -300.5f, s.DayCareSupplement = -40.4f, s.OMSupplement = -15.2f;
    s.ClaimCustodianPremiumShare = 25.4f;
    s.ClaimNetBeforeBaseSupport = 2700;
    s.ClaimChildrenSocialSecurity = 2400; // $200 a month
    const auto runs = Write();
    const QStringList texts = Texts(runs);
    EXPECT_TRUE(InOrder(texts,
        { "Mother ", "(Nonparent Custody)", "Father ", "(Nonparent Custody)",
            // row 18: each parent's share of the custodian's premium, negated;
            // the net after the base support as paid, 2,700 less 301
            " Health Ins Premium Adjust/Mo", "-$25", " Base Child Support/Mo", "-$301", " Net Income/Mo", "$2,399",
            " Health Ins Premium Adjust/Mo", "-$45", " Base Child Support/Mo", "-$400", " Net Income/Mo", "$4,399",
            "Mother's Obligation ", "Father's Obligation ", "     ",
            " Day Care Supplement Is $61 Per Mo", " Health Ins Premium Adjust Is $45 Per Mo",
            " Ordinary Medical Care Supplement Is $21 Per Mo", " The Child Support Payments By Guideline Are:",
            // 400 + 61 + 21 + 45 (the custodian's premium share); no payee
            " $400 +/- The Supplements = $527 Per Mo ",
            " Day Care Supplement Is $40 Per Mo ", " Health Ins Premium Adjust Is $25 Per Mo ",
            " Ordinary Medical Care Supplement Is $15 Per Mo ", " The Child Support Payments By Guideline Are:",
            " $301 +/- The Supplements = ", "$381 Per Mo ", "Child(ren)'s SS Benefit Of",
            " $200/Mo Attributable To Mother Is Applied As Credit. ", "After SS Is Applied, Mother Owes ", "$181/Mo",
            "Each Parent's Support Obligation Is Calculated By Using Other Parent's Income As Zero" }));
    for (const char* missing : { " Net Day Care Paid/Mo", " Health Ins Paid/Mo", "Tiered Child Support ",
             " Max. Reasonable Ins Cost/Mo (6% of Gross) = " })
        EXPECT_FALSE(RunOf(runs, QString::fromLatin1(missing))) << missing;
    // The claimant's column runs from the summary top at the margin.
    EXPECT_EQ(RunOf(runs, QStringLiteral(" Day Care Supplement Is $40 Per Mo "))->y,
        RunOf(runs, QStringLiteral(" Day Care Supplement Is $61 Per Mo"))->y);
    // The credit line is ended by the first 8-pt empty line, one 10-pt line high.
    const auto credit = RunOf(runs, QStringLiteral("Child(ren)'s SS Benefit Of"));
    const auto last = RunOf(runs, QStringLiteral("Each Parent's Support Obligation Is Calculated By Using Other Parent's Income As Zero"));
    EXPECT_DOUBLE_EQ(last->y, RunOf(runs, QStringLiteral("$181/Mo"))->y + LineHeight(10) + LineHeight(8));
    EXPECT_EQ(credit->x, 700);
}

// In nonparent custody each summary column is one parent's whole
// obligation to the custodian (the claimant's on the left): the paper heads
// them by whose they are, as the result window does, and never as the
// parts of one support ("Base Child Support", "Child Care and Health
// Supplements") they are not.
TEST_F(ChildSupportReport, NonparentCustodyHeadsEachColumnByItsParent)
{
    struct Case {
        bool mom, dad;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        { true, false, "Mother's Obligation ", "Father's Obligation " },
        { false, true, "Father's Obligation ", "Mother's Obligation " },
        { false, false, "Parent 1 Obligation ", "Parent 2 Obligation " },
    };
    shared().CustodyCode = QStringLiteral("ThirdSepHouse");
    shared().BaseSupport = -300.5f;
    shared().BaseSupportReport = 400.4f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        win.momOption = c.mom;
        win.dadOption = c.dad;
        const auto runs = Write();
        const auto left = RunOf(runs, QString::fromLatin1(c.left));
        const auto right = RunOf(runs, QString::fromLatin1(c.right));
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->x, 700);
        EXPECT_EQ(right->x, 6120);
        EXPECT_EQ(left->y, right->y);
        EXPECT_TRUE(left->font.bold && right->font.bold);
        EXPECT_EQ(left->font.size, 14);
        // The claimant's sum under the left heading, the other party's under the right.
        std::optional<DocTextRun> claimSum, payerSum;
        for (const PageRun& r : runs) {
            if (r.run.text.startsWith(QStringLiteral(" $301 +/- The Supplements = ")))
                claimSum = r.run;
            if (r.run.text.startsWith(QStringLiteral(" $400 +/- The Supplements = ")))
                payerSum = r.run;
        }
        ASSERT_TRUE(claimSum && payerSum);
        EXPECT_EQ(claimSum->x, 700);
        EXPECT_EQ(payerSum->x, 6120);
        for (const char* old : { "Base Child Support ", "Child Care and Health Supplements " })
            EXPECT_FALSE(RunOf(runs, QString::fromLatin1(old))) << old;
    }
}

TEST_F(ChildSupportReport, GuidelineSumsAndSocialSecurityCredits)
{
    auto& s = shared();
    // A sum of exactly 0: no payee.
    s.BaseSupportReport = 25.4f, s.OMSupplementReport = 29.6f, s.HealthPremiumAdjust = -55;
    auto runs = Write();
    EXPECT_TRUE(RunOf(runs, QStringLiteral(" $25 +/- The Supplements = $0 Per Mo ")));

    // A negative day care supplement names the other party; zero names nobody.
    s.ChildCarePaid = QStringLiteral("Y");
    s.DayCareSupplementReport = -80.2f;
    runs = Write();
    EXPECT_TRUE(InOrder(Texts(runs), { " Day Care Supplement Is $80 Per Mo", ", To Father" }));
    s.DayCareSupplementReport = 0;
    runs = Write();
    EXPECT_TRUE(RunOf(runs, QStringLiteral(" Day Care Supplement Is $0 Per Mo")));

    // $3,600 a year against a guideline total of $1,000 paid to the mother.
    s.BaseSupportReport = 1000, s.OMSupplementReport = 0, s.HealthPremiumAdjust = 0;
    s.PayerChildrenSocialSecurity = 3600;
    win.payerRepPayee = true;
    runs = Write();
    EXPECT_TRUE(InOrder(Texts(runs),
        { " $1,000 +/- The Supplements = $1,000 Per Mo ", "To Mother", "Child(ren)'s SS Benefit Of",
            " $300/Mo Attributable To Father Is Applied As Credit. ", "After SS Is Applied, Father Owes ", "$700/Mo" }));
    const auto after = RunOf(runs, QStringLiteral("After SS Is Applied, Father Owes "));
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral("Child(ren)'s SS Benefit Of"))->y,
        RunOf(runs, QStringLiteral(" $1,000 +/- The Supplements = $1,000 Per Mo "))->y + 2 * LineHeight(10));
    // The tier section begins a line below the credit.
    EXPECT_DOUBLE_EQ(RunOf(runs, QStringLiteral("Tiered Child Support "))->y, after->y + LineHeight(10) + LineHeight(14, true));
    // The representative-payee box cleared: no credit.
    win.payerRepPayee = false;
    EXPECT_FALSE(RunOf(Write(), QStringLiteral("Child(ren)'s SS Benefit Of")));
    // A premium adjustment alone is what the father owes: the credit takes it,
    // as the result window's note does.
    win.payerRepPayee = true;
    s.BaseSupportReport = 0, s.HealthPremiumAdjust = 100;
    EXPECT_TRUE(InOrder(Texts(Write()), { "Child(ren)'s SS Benefit Of", "After SS Is Applied, Father Owes ", "$0/Mo" }));
    // The credit larger than the total owes nothing.
    s.BaseSupportReport = 250, s.HealthPremiumAdjust = 0;
    EXPECT_TRUE(RunOf(Write(), QStringLiteral("$0/Mo")));
}

// The children's benefits are credited to the party the guideline total
// names as paying, as the result window's note credits them: a premium
// adjustment larger than a small base support turns who pays, and the credit
// with it. The father's benefit is $300 a month, the mother's $200.
TEST_F(ChildSupportReport, TheBenefitCreditGoesToThePartyTheGuidelineTotalNamesAsPaying)
{
    struct Case {
        float base, premium;
        const char* guideline; // the total and its payee
        const char* owes;      // the credit's second line, or nothing
        const char* owed;
    };
    const Case cases[] = {
        { 20, -58, " $20 +/- The Supplements = $38 Per Mo ", "After SS Is Applied, Mother Owes ", "$0/Mo" },
        { -20, 58, " $20 +/- The Supplements = $38 Per Mo ", "After SS Is Applied, Father Owes ", "$0/Mo" },
        { 0, -58, " $0 +/- The Supplements = $58 Per Mo ", "After SS Is Applied, Mother Owes ", "$0/Mo" },
        { 900, -58, " $900 +/- The Supplements = $842 Per Mo ", "After SS Is Applied, Father Owes ", "$542/Mo" },
        { -900, 58, " $900 +/- The Supplements = $842 Per Mo ", "After SS Is Applied, Mother Owes ", "$642/Mo" },
        { 58, -58, " $58 +/- The Supplements = $0 Per Mo ", nullptr, nullptr },
    };
    auto& s = shared();
    s.OMSupplementReport = 0;
    s.PayerChildrenSocialSecurity = 3600, s.ClaimChildrenSocialSecurity = 2400;
    win.payerRepPayee = win.claimRepPayee = true;
    for (const Case& c : cases) {
        s.BaseSupportReport = c.base, s.HealthPremiumAdjust = c.premium;
        const auto runs = Write();
        const QStringList texts = Texts(runs);
        EXPECT_TRUE(texts.contains(QString::fromLatin1(c.guideline))) << c.base << " " << c.premium;
        if (!c.owes) {
            EXPECT_FALSE(RunOf(runs, QStringLiteral("Child(ren)'s SS Benefit Of"))) << c.base << " " << c.premium;
            continue;
        }
        EXPECT_EQ(texts.count(QStringLiteral("Child(ren)'s SS Benefit Of")), 1) << c.base << " " << c.premium;
        EXPECT_TRUE(InOrder(texts, { QString::fromLatin1(c.guideline), QStringLiteral("Child(ren)'s SS Benefit Of"),
                                       QString::fromLatin1(c.owes), QString::fromLatin1(c.owed) }))
            << c.base << " " << c.premium;
    }
}

TEST_F(ChildSupportReport, SixChildSharedReportEndsWithTheFooterOnItsLastPage)
{
    SixChildrenBothSecondFamilies();
    const auto runs = Write();
    EXPECT_TRUE(InOrder(Texts(runs),
        { "6 Children: ", " Base Support/Mo Is $900", " & Ord. Med. Is $0", "170.0", "195.0", "5 Children: ", "4 Children: ",
            "3 Children: ", "2 Children: ", "1 Child: ",
            "Negative Numbers In Tiered Support Amounts Indicate Transfers To Father.", ChildSupportReportFooter }));
    const auto& last = runs.back();
    EXPECT_EQ(last.run.text, ChildSupportReportFooter);
    EXPECT_EQ(last.page, doc.pageCount());
    EXPECT_EQ(last.run.y, 14840);
    for (const PageRun& r : runs) {
        EXPECT_FALSE(r.run.text.contains(QStringLiteral("NaN")) || r.run.text.contains(QStringLiteral("Inf")));
        // Inside a printer's unprintable edge of a quarter inch.
        EXPECT_LE(r.run.x + r.run.width, 12240 - 360) << r.run.text.toStdString();
    }
}

// A case caption pasted whole (parties, intervenors, the court) runs the
// heading over many lines and pushes the body down to the footer's line: the
// footer then follows the body instead of printing over its last notes.
TEST_F(ChildSupportReport, ABodyPushedDownToTheFooterLineKeepsTheFooterBelowIt)
{
    SixChildrenBothSecondFamilies();
    for (int copies = 1; copies <= 8; ++copies) {
        SCOPED_TRACE(copies);
        win.claimantName = LongCaseCaption(copies);
        const auto runs = Write();
        ExpectFooterBelowTheBody(runs, doc.pageCount(), ChildSupportReportFooter, 14840);
        // Nothing pushed it: it keeps its place.
        if (copies == 1) {
            EXPECT_EQ(runs.back().run.y, 14840);
        }
    }
}

// Every night with one parent, as a case left at the window's 0 and 365
// reads: "= 100.0%" is the widest share, and it ends inside the quarter inch
// a printer does not reach, smaller where it must be, on its label's line.
TEST_F(ChildSupportReport, AllTheNightsWithOneParentKeepTheShareOnThePaper)
{
    auto& s = shared();
    for (const float claimNights : { 365.0f, 0.0f }) {
        s.ClaimAverageNights = s.ClaimFormulaNights = claimNights;
        s.PayerAverageNights = s.PayerFormulaNights = 365.0f - claimNights;
        const auto runs = Write();
        EXPECT_TRUE(PlacingFaults(runs).isEmpty()) << claimNights << ": " << PlacingFaults(runs).join(" | ").toStdString();
        const auto share = RunOf(runs, QStringLiteral(" = 100.0%"));
        ASSERT_TRUE(share) << claimNights;
        EXPECT_LE(RightEdge(*share), 12240 - 360) << claimNights;
        const QString label = claimNights > 0 ? QStringLiteral(" Mother's % Of Nights") : QStringLiteral(" Father's % Of Nights");
        // The case data column's line: the label, then the share.
        EXPECT_EQ(LineAt(runs, RunOf(runs, label)->y, 1, 8860), label + QStringLiteral(" = 100.0%")) << claimNights;
        EXPECT_TRUE(RunOf(runs, QStringLiteral(" = 0.0%"))) << claimNights;
    }
}

TEST_F(ChildSupportReport, NoNightsGiveNoTimeFactors)
{
    auto& s = shared();
    s.ClaimFormulaNights = 0, s.PayerFormulaNights = 0;
    EXPECT_TRUE(RunOf(Write(), QStringLiteral("(.000 Of $1,100) Minus (.000 Of $900) Is The Net Transfer")));
}

// Two high earners with six children in shared custody: five-digit
// obligations on both sides and five-digit support. Saved as PDF, no word
// may touch another or leave the page; the transfer line, too long for the
// left column, goes on under it instead of running into the right one.
TEST_F(ChildSupportReport, HighIncomeSharedCaseKeepsItsWordsApartOnThePage)
{
    win.claimantName = QStringLiteral(" Alexandra Catherine Montgomery-Vanderbilt v. Maximilian Theodore Vanderbilt-Montgomery III");
    win.caseNumber = QStringLiteral(" 2026-0001234567-DM");
    auto& s = shared();
    s.MinorChildren = 6;
    s.ChildCarePaid = QStringLiteral("Y");
    s.ClaimGrossIncome = 900000, s.PayerGrossIncome = 1500000;
    s.ClaimPayrollTax = 33650, s.PayerPayrollTax = 44889;
    s.ClaimStateLocalTax = 37995, s.PayerStateLocalTax = 63499;
    s.ClaimFederalTax = 291000, s.PayerFederalTax = 505000;
    s.ClaimTaxCredits = 0;
    s.PayerAllowableDeductions = 21600;
    s.ClaimPreAdjustNet = s.ClaimMonthlyNet = 44779.58f;
    s.PayerPreAdjustNet = s.PayerMonthlyNet = 72084.33f;
    s.ClaimNetDayCare = 4380, s.PayerNetDayCare = 3200;
    s.ClaimHealthPremium = 1800, s.PayerHealthPremium = 2400;
    s.HealthPremiumAdjust = -1616.4f;
    s.BaseSupport = s.BaseSupportReport = 10839.4f;
    s.DayCareSupplement = s.DayCareSupplementReport = 4049.2f;
    s.OMSupplement = s.OMSupplementReport = 80.4f;
    s.ClaimIncomeShare = 0.3832f, s.PayerIncomeShare = 0.6168f;
    s.ClaimAverageNights = 200.8f, s.PayerAverageNights = 164.2f;
    s.ClaimFormulaNights = 200.8f, s.PayerFormulaNights = 164.2f;
    s.ClaimBaseObligation = 12345, s.PayerBaseObligation = 17888;
    s.ClaimExemptionsAtRun = 7, s.ClaimChildrenUnder17 = 6;
    s.TierBaseSupport1 = 5302, s.TierBaseSupport2 = 7224, s.TierBaseSupport3 = 8746;
    s.TierBaseSupport4 = 9237, s.TierBaseSupport5 = 10742, s.TierBaseSupport6 = 10839;
    s.ClaimTierNights = { 0, 200, 195, 200, 195, 200, 200.8f };
    s.PayerTierNights = { 0, 165, 170, 165, 170, 165, 164.2f };
    const auto runs = Write();
    EXPECT_TRUE(InOrder(Texts(runs), { "Father's Base Support Is $17,888 Per Mo ", "Mother's Base Support Is $12,345 Per Mo ",
        "Net Base Child Support Is $10,839 Per Mo", "Sum of Days to the 2.5 Power Formula", ChildSupportReportFooter }));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    ASSERT_TRUE(WriteDocumentPdf(doc, path, &error)) << error.toStdString();
    const auto pages = PdfWords(path);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList faults = PdfLayoutFaults(pages);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    const QString text = PdfLayoutText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("(.623 Of $17,888) Minus (.377 Of $12,345)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Is The Net Transfer"))) << text.toStdString();
    for (const char* bad : { "NaN", "Inf" })
        EXPECT_FALSE(text.contains(QString::fromLatin1(bad)));
    // Between the obligation headings and the tiers, the left column's words
    // end before the right column begins.
    const double top = RunOf(runs, QStringLiteral("Father's' Obligation "))->y / 20.0;
    const double bottom = RunOf(runs, QStringLiteral("Tiered Child Support "))->y / 20.0;
    for (const PdfWord& w : pages[0].words)
        if (w.xMin < 6120 / 20.0 && w.yMin > top && w.yMin < bottom) {
            EXPECT_LT(w.xMax, 6120 / 20.0) << w.text.toStdString();
        }
}

} // namespace
