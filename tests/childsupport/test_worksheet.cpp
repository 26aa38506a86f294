#include "PictureLines.h"
#include "PictureRunWidth.h"
#include "ScriptedUi.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/Form5.h"
#include "childsupport/SupportDrawing.h"
#include "childsupport/SupportFormulaForms.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const PictureRun* RunOf(const VbPictureBox& p, const QString& text)
{
    for (const PictureRun& r : p.runs())
        if (r.text == text)
            return &r;
    return nullptr;
}

// The lines below " Pays Additional Medical At": the coverage notes.
QStringList NotesOf(const VbPictureBox& p)
{
    const QStringList lines = Lines(p);
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QStringLiteral(" Pays Additional Medical At")))
            return lines.mid(i + 1);
    return { QStringLiteral("no share row") };
}

// A two-child case in the parents' custody, the claimant the mother, all
// results set as a formula run leaves them.
class Worksheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshUi();
        forms().get<Form1>();
        f_ = &forms().get<Form5>();
        ApplyFormSettings(*f_);
        auto& s = shared();
        s.CustodyCode = QStringLiteral("Shared");
        s.MinorChildren = 2;
        s.IncomeAdjustState = 1;
        s.SecondFamilyStatus = 1;
        s.ReasonableCoverageDisplay = QStringLiteral("Show");
        s.ChildCarePaid = QStringLiteral("Y");
        s.ClaimParentLabel = QStringLiteral("Mother");
        s.PayerParentLabel = QStringLiteral("Father");
        s.ClaimPaidToLabel = QStringLiteral("To Mother");
        s.PayerPaidToLabel = QStringLiteral("To Father");
        s.ClaimFilingStatus = QStringLiteral("MFJ");
        s.PayerFilingStatus = QStringLiteral("Single");

        s.ClaimGrossIncome = 60000;
        s.ClaimAllowableDeductions = 0;
        s.ClaimPayrollTax = 4590;
        s.ClaimStateLocalTax = -120;
        s.ClaimFederalTax = 5000.4f;
        s.ClaimTaxCredits = 2000;
        s.ClaimPreAdjustNet = 4000;
        s.ClaimMonthlyNet = 4000;
        s.ClaimNetDayCare = 100;
        s.ClaimHealthPremium = 250;
        s.ClaimNetBeforeBaseSupport = 2550;
        s.ClaimIncomeShare = 0.457f;

        s.PayerGrossIncome = 90000;
        s.PayerAllowableDeductions = 1200;
        s.PayerPayrollTax = 6885;
        s.PayerStateLocalTax = 3000;
        s.PayerFederalTax = 9000;
        s.PayerTaxCredits = 0;
        s.PayerPreAdjustNet = 5625;
        s.PayerMonthlyNet = 5625;
        s.PayerNetDayCare = 0;
        s.PayerHealthPremium = 0;
        s.PayerNetBeforeBaseSupport = 5575.4f;
        s.PayerIncomeShare = 0.543f;

        s.DayCareSupplement = 60.4f;
        s.HealthPremiumAdjust = -35.5f;
        s.BaseSupport = 450;
        s.OMSupplement = 20;
        s.ClaimBaseObligation = 500;
        s.PayerBaseObligation = 800;
        s.ClaimFormulaNights = 200;
        s.PayerFormulaNights = 165;
        s.ClaimExemptionsAtRun = 3;
        s.ClaimChildrenUnder17 = 2;
        s.PayerExemptionsAtRun = 1;
        s.PayerChildrenUnder17 = 0;
        s.ClaimAverageNights = 200;
        s.PayerAverageNights = 165;
    }

    Form5& f() { return *f_; }

private:
    Form5* f_ = nullptr;
};

TEST_F(Worksheet, PartyColumnsRowByRow)
{
    DrawSupportWorksheet();
    const QStringList claimant {
        " Gross Income$60,000",
        "",
        " FICA/SE-$4,590",
        " State/Local Tax (prorated)+$120",
        " Federal Tax (prorated)-$5,000",
        " Tax Credits (except care credit)+$2,000",
        "----------",
        " Pre Adj Income$48,000",
        "----------",
        " Pre Adj Net/Mo$4,000",
        " Manual Adj/Mo-$0",
        "----------",
        " Adj Net/Mo$4,000",
        " Net Day Care Paid/Mo-$100",
        " Day Care Supplement/Mo$60",
        " Health Ins Paid/Mo-$250",
        " Health Ins Premium Adjust/Mo-$36",
        " Base Child Support/Mo$450",
        " Ord Medical Supplement/Mo$20",
        "----------",
        " Net Income/Mo$3,000",
        "",
        " Pays Additional Medical At45.7%",
        " Health Ins Paid Meets MCSFM Reasonable Standard",
        " Max. Reasonable Ins Cost/Mo (6% of Gross) $300",
    };
    EXPECT_EQ(Lines(*f().Picture5), claimant);
    const QStringList other {
        " Gross Income$90,000",
        " Allowable Deductions-$1,200",
        " FICA/SE-$6,885",
        " State/Local Tax-$3,000",
        " Federal Tax-$9,000",
        " Tax Credits (except care credit)+$0",
        "----------",
        " Pre Adj Income$67,500",
        "----------",
        " Pre Adj Net/Mo$5,625",
        " Manual Adj/Mo-$0",
        "----------",
        " Adj Net/Mo$5,625",
        " Net Day Care Paid/Mo-$0",
        " Day Care Supplement/Mo-$60",
        " Health Ins Paid/Mo-$0",
        " Health Ins Premium Adjust/Mo$36",
        " Base Child Support/Mo-$450",
        " Ord Medical Supplement/Mo-$20",
        "----------",
        " Net Income/Mo$5,125",
        "",
        " Pays Additional Medical At54.3%",
        " Max. Reasonable Ins Cost/Mo (6% of Gross) $450",
    };
    EXPECT_EQ(Lines(*f().Picture6), other);
    EXPECT_EQ(shared().DeductionsLabel, QStringLiteral(" Allowable Deductions"));
    EXPECT_EQ(f().Frame1->Caption(), QStringLiteral("Claimant - Mother "));
    EXPECT_EQ(f().Frame2->Caption(), QStringLiteral("Other Party - Father "));
}

TEST_F(Worksheet, ValuesEndAtTheValueEdgeAndRemarksAreRegular)
{
    DrawSupportWorksheet();
    const VbPictureBox& p = *f().Picture5;
    const float edge = p.Width() - 50 * shared().HorizontalScale;
    for (const char* value : { "$60,000", "+$120", "-$5,000", "----------", "$3,000", "45.7%", "$300" }) {
        const PictureRun* r = RunOf(p, QString::fromLatin1(value));
        ASSERT_NE(r, nullptr) << value;
        EXPECT_NEAR(RunEnd(p, *r), edge, 0.5) << value;
    }
    EXPECT_TRUE(RunOf(p, QStringLiteral(" Federal Tax"))->bold);
    EXPECT_FALSE(RunOf(p, QStringLiteral(" (prorated)"))->bold);
    EXPECT_FALSE(RunOf(p, QStringLiteral(" (except care credit)"))->bold);
    EXPECT_TRUE(RunOf(p, QStringLiteral("+$2,000"))->bold);
    EXPECT_FALSE(RunOf(p, QStringLiteral(" Health Ins Paid Meets MCSFM Reasonable Standard"))->bold);
    // Bold again for the next drawing.
    EXPECT_TRUE(p.FontBold());
    // The other party's filing status is not joint: no remark in its column.
    EXPECT_EQ(RunOf(*f().Picture6, QStringLiteral(" (prorated)")), nullptr);
}

TEST_F(Worksheet, ReasonableCoverageNotes)
{
    struct Case {
        float gross, net, premium, afterSupport;
        QStringList notes;
    };
    const QString meets = QStringLiteral(" Health Ins Paid Meets MCSFM Reasonable Standard");
    const QString exceeds = QStringLiteral(" Health Ins Paid Exceeds Reasonable Standard");
    const QString noMandate = QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Lev.");
    const QString half = QStringLiteral(" Support, Ins, & Day Care Exceeds 50% of Adj Net");
    const QString max = QStringLiteral(" Max. Reasonable Ins Cost/Mo (6% of Gross) ");
    const Case cases[] = {
        { 60000, 4000, 250, 3000, { meets, max + "$300" } },
        { 60000, 4000, 400, 3000, { exceeds, max + "$300" } },
        // A premium of exactly 6% of the gross, in cents, meets the standard;
        // a cent more exceeds it.
        { 62470, 4000, 312.35f, 3000, { meets, max + "$312" } },
        { 62470, 4000, 312.36f, 3000, { exceeds, max + "$312" } },
        { 50020, 4000, 250.10f, 3000, { meets, max + "$250" } },
        { 60000, 1238, 0, 1000, { max + "$300" } },
        { 60000, 1237, 100, 1000, { exceeds, noMandate } },
        { 60000, 1237, 0, 1000, { noMandate } },
        { 30000, 2000, 200, 900, { exceeds, half } },
        { 48000, 2000, 100, 1050, {} },
        // A gross that is a loss (a net typed on the window): no premium is
        // reasonable, and the most one may cost is nothing, not "-$100".
        { -20000, 3000, 0, 2500, { max + "$0" } },
        { -20000, 3000, 50, 2500, { exceeds, max + "$0" } },
    };
    auto& s = shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net);
        s.ClaimGrossIncome = c.gross;
        s.ClaimMonthlyNet = c.net;
        s.ClaimHealthPremium = c.premium;
        s.BaseSupport = 0;
        s.ClaimNetBeforeBaseSupport = c.afterSupport;
        DrawSupportWorksheet();
        EXPECT_EQ(NotesOf(*f().Picture5), c.notes);
    }
    s.ReasonableCoverageDisplay = QStringLiteral("Hide");
    DrawSupportWorksheet();
    EXPECT_EQ(NotesOf(*f().Picture5), QStringList());
    EXPECT_EQ(NotesOf(*f().Picture6), QStringList());
}

TEST_F(Worksheet, AdjustmentRowsKeepTheColumnsLevel)
{
    auto& s = shared();
    s.IncomeAdjustState = 3;
    s.PayerManualNetAdjust = -75;
    s.SecondFamilyStatus = 2;
    s.ClaimSecondFamilyAdjust = 680;
    s.ReasonableCoverageDisplay = QStringLiteral("Hide");
    DrawSupportWorksheet();
    const QStringList claim = Lines(*f().Picture5), other = Lines(*f().Picture6);
    ASSERT_EQ(claim.size(), other.size());
    EXPECT_EQ(claim[10], QStringLiteral(" Manual Adj/Mo-$0"));
    EXPECT_EQ(other[10], QStringLiteral(" Manual Adj/Mo$75"));
    EXPECT_EQ(claim[11], QStringLiteral(" 2nd Fam Adj/Mo-$680"));
    EXPECT_EQ(other[11], QString());
    // No blank row before the share row with a second family.
    EXPECT_TRUE(claim[22].startsWith(QStringLiteral(" Pays Additional Medical At")));

    s.IncomeAdjustState = 2;
    s.ClaimManualNetAdjust = 75;
    s.ClaimAllowableDeductions = 0;
    s.PayerAllowableDeductions = 0;
    s.SecondFamilyStatus = 4;
    s.PayerSecondFamilyAdjust = 100;
    DrawSupportWorksheet();
    const QStringList claim2 = Lines(*f().Picture5), other2 = Lines(*f().Picture6);
    EXPECT_EQ(claim2[1], QStringLiteral(" FICA/SE-$4,590"));
    EXPECT_EQ(claim2[9], QStringLiteral(" Manual Adj/Mo-$75"));
    EXPECT_EQ(other2[9], QStringLiteral(" Manual Adj/Mo-$0"));
    EXPECT_EQ(other2[10], QStringLiteral(" 2nd Fam Adj/Mo-$100"));

    // A run while the window is closed has no manual row at all.
    s.IncomeAdjustState = 0;
    DrawSupportWorksheet();
    EXPECT_FALSE(Lines(*f().Picture5).join(u'|').contains(QStringLiteral("Manual Adj")));
}

TEST_F(Worksheet, CaseData)
{
    auto& s = shared();
    s.IncomeAdjustState = 3;
    DrawSupportWorksheet();
    const QStringList data {
        " Number Of Minors =  2 ",
        " St. Exempts/Children < Age 17",
        " Mother = 3/2",
        " Father = 1/0",
        "",
        "    - Av. Parenting Time - ",
        " Mother's Av. Nights = 200.0",
        " Father's Av. Nights = 165.0",
        " Mother's % Of Nights = 54.8%",
        " Father's % Of Nights = 45.2%",
        " 2nd Family Adj = None",
        " Manual Inc Adj = Father",
        "",
        " Mother's File Status: MFJ",
        " Father's File Status: S",
    };
    EXPECT_EQ(Lines(*f().Picture7), data);
    // The values of the first and the nights lines stand at their tab positions.
    const VbPictureBox& p = *f().Picture7;
    EXPECT_FLOAT_EQ(p.runs()[1].x, p.TextWidth(QStringLiteral("Parent 1's Exemptions ")));
    EXPECT_FLOAT_EQ(RunOf(p, QStringLiteral(" Mother's % Of Nights"))[1].x,
        p.TextWidth(QStringLiteral("Parent 1's % Of Nights ")));

    // Outside shared custody there are no parenting-time lines; an unknown
    // state keeps the last manual text.
    s.CustodyCode = QStringLiteral("NoMinors");
    s.IncomeAdjustState = 0;
    s.SecondFamilyStatus = 4;
    s.PayerFilingStatus = QStringLiteral("MarriedSep");
    DrawSupportWorksheet();
    const QStringList lines = Lines(p);
    EXPECT_FALSE(lines.join(u'|').contains(QStringLiteral("Av. Parenting Time")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" 2nd Family Adj = Both")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Manual Inc Adj = Father")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Father's File Status: MFS")));
}

TEST_F(Worksheet, SupplementsSummary)
{
    auto& s = shared();
    s.DayCareSupplement = 100;
    s.HealthPremiumAdjust = -20;
    s.OMSupplement = 30;
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture1),
        (QStringList { " Day Care Supplement Is $100 Per Mo, To Mother",
            " Health Ins Premium Adjust Is $20 Per Mo, To Father",
            " Ordinary Medical Care Supplement Is $30 Per Mo, To Mother",
            " The Child Support Payments By Guideline Are:", " $450 +/-  The Supplements = $560 Per Mo To Mother" }));

    s.ChildCarePaid = QStringLiteral("N");
    s.DayCareSupplement = -120;
    s.HealthPremiumAdjust = 0;
    s.BaseSupport = -10;
    s.OMSupplement = -20;
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture1),
        (QStringList { " No Child Day Care Payments Were Indicated", " Health Ins Premium Adjust Is $0 Per Mo",
            " Ordinary Medical Care Supplement Is $20 Per Mo, To Father",
            " The Child Support Payments By Guideline Are:", " $10 +/-  The Supplements = $150 Per Mo To Father" }));

    // Supplements cancelling the base support: $0 and no direction.
    s.ChildCarePaid = QStringLiteral("Y");
    s.BaseSupport = 100;
    s.DayCareSupplement = -100;
    s.OMSupplement = 0;
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture1).first(), QStringLiteral(" Day Care Supplement Is $100 Per Mo, To Father"));
    EXPECT_EQ(Lines(*f().Picture1).last(), QStringLiteral(" $100 +/-  The Supplements = $0 Per Mo "));
}

TEST_F(Worksheet, BaseSupportExplanationAndTheNegativeVariant)
{
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture2),
        (QStringList { "Father's Base Support Is $800 Per Mo ", "Mother's Base Support Is $500 Per Mo ",
            "(.618 Of $800) Minus (.382 Of $500) Is The Net Transfer", "Net Base Child Support Is $450 Per Mo To Mother",
            "Sum of Days to the 2.5 Power Formula" }));
    EXPECT_EQ(f().Frame7->Caption(), QStringLiteral("Base Child Support      "));
    EXPECT_EQ(f().Frame5->Caption(), QStringLiteral("Child Care and Health Supplements"));

    // No nights on either side (a damaged case): no division by zero, both factors 0.
    shared().ClaimFormulaNights = 0;
    shared().PayerFormulaNights = 0;
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture2)[2], QStringLiteral("(.000 Of $800) Minus (.000 Of $500) Is The Net Transfer"));

    shared().BaseSupport = -450;
    DrawSupportWorksheet();
    const QStringList lines = Lines(*f().Picture2);
    EXPECT_EQ(lines[3], QStringLiteral("Net Base Child Support Is $450 Per Mo To Father"));
    EXPECT_EQ(lines[4], QStringLiteral("Sum of Days to the 2.5 PowerFormula"));
}

// Amounts that round to $0 name no party, as the tiers and the guideline
// total do: a base support of -0.01 is no transfer to either side.
TEST_F(Worksheet, AmountsThatRoundToZeroNameNoPayee)
{
    auto& s = shared();
    s.BaseSupport = -0.01f;
    s.HealthPremiumAdjust = 0.3f;
    s.OMSupplement = -0.49f;
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture2)[3], QStringLiteral("Net Base Child Support Is $0 Per Mo"));
    const QStringList lines = Lines(*f().Picture1);
    EXPECT_TRUE(lines.contains(QStringLiteral(" Health Ins Premium Adjust Is $0 Per Mo"))) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral(" Ordinary Medical Care Supplement Is $0 Per Mo"))) << lines.join(u'|').toStdString();
}

// The signed rows of the party columns take their sign from the whole dollars
// they show: a base support of -0.01 is no payment by the claimant, and read
// "-$0" in her column while the summary beside it names nobody.
TEST_F(Worksheet, SignedColumnRowsThatRoundToZeroShowNoMinusSign)
{
    struct Case {
        const char* label;
        float SharedValues::*value;
        float amount;
        const char* claimant;
        const char* other;
    };
    const Case cases[] = {
        { " Base Child Support/Mo", &SharedValues::BaseSupport, -0.01f, "$0", "$0" },
        { " Base Child Support/Mo", &SharedValues::BaseSupport, 0.49f, "$0", "$0" },
        { " Base Child Support/Mo", &SharedValues::BaseSupport, -0.5f, "-$1", "$1" },
        { " Day Care Supplement/Mo", &SharedValues::DayCareSupplement, 0.3f, "$0", "$0" },
        { " Health Ins Premium Adjust/Mo", &SharedValues::HealthPremiumAdjust, 0.3f, "$0", "$0" },
        { " Health Ins Premium Adjust/Mo", &SharedValues::HealthPremiumAdjust, -0.49f, "$0", "$0" },
        { " Ord Medical Supplement/Mo", &SharedValues::OMSupplement, -0.2f, "$0", "$0" },
        { " Ord Medical Supplement/Mo", &SharedValues::OMSupplement, 0.5f, "$1", "-$1" },
    };
    for (const Case& c : cases) {
        SetUp();
        shared().*c.value = c.amount;
        DrawSupportWorksheet();
        const QString label = QString::fromLatin1(c.label);
        EXPECT_TRUE(Lines(*f().Picture5).contains(label + QLatin1String(c.claimant)))
            << c.label << ' ' << c.amount << ": " << Lines(*f().Picture5).join(u'|').toStdString();
        EXPECT_TRUE(Lines(*f().Picture6).contains(label + QLatin1String(c.other)))
            << c.label << ' ' << c.amount << ": " << Lines(*f().Picture6).join(u'|').toStdString();
    }
    // Nonparent custody: each parent's share of the custodian's premium.
    SetUp();
    shared().CustodyCode = QStringLiteral("ThirdSepHouse");
    shared().ClaimCustodianPremiumShare = 0.4f;
    shared().PayerCustodianPremiumShare = 0.2f;
    DrawSupportWorksheet();
    EXPECT_TRUE(Lines(*f().Picture5).contains(QStringLiteral(" Health Ins Premium Adjust/Mo$0")))
        << Lines(*f().Picture5).join(u'|').toStdString();
    EXPECT_TRUE(Lines(*f().Picture6).contains(QStringLiteral(" Health Ins Premium Adjust/Mo$0")))
        << Lines(*f().Picture6).join(u'|').toStdString();
}

// Near-equal incomes with shared nights leave a tier a few cents below zero:
// it showed "-$0", a transfer of nothing to the other side.
TEST_F(Worksheet, TierAmountsThatRoundToZeroShowNoMinusSign)
{
    auto& s = shared();
    s.MinorChildren = 2;
    s.TierBaseSupport1 = -0.17f;
    s.TierBaseSupport2 = -0.5f;
    s.TierOMSupplement1 = -0.3f;
    s.TierOMSupplement2 = -0.49f;
    s.ShowTiers = 1;
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture2),
        (QStringList { "2 Children:  Base Support/Mo Is -$1 & Ord. Med. Is $0",
            "1 Child:  Base Support/Mo Is $0 & Ord. Med. Is $0" }));
}

TEST_F(Worksheet, TiersTwiceGiveBackTheExplanation)
{
    auto& s = shared();
    s.MinorChildren = 3;
    s.TierBaseSupport1 = 250;
    s.TierBaseSupport2 = -300.4f;
    s.TierBaseSupport3 = 512.5f;
    s.TierOMSupplement1 = 10;
    s.TierOMSupplement2 = -12;
    s.TierOMSupplement3 = 20;
    DrawSupportWorksheet();
    const QStringList explanation = Lines(*f().Picture2);
    s.ShowTiers = 1;
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture2),
        (QStringList { "3 Children:  Base Support/Mo Is $513 & Ord. Med. Is $20",
            "2 Children:  Base Support/Mo Is -$300 & Ord. Med. Is -$12",
            "1 Child:  Base Support/Mo Is $250 & Ord. Med. Is $10" }));
    EXPECT_FLOAT_EQ(f().Picture2->runs()[1].x, f().Picture2->TextWidth(QStringLiteral("6 Children: ")));
    EXPECT_EQ(Lines(*f().Picture3),
        (QStringList { "Negative Numbers In Tiered Support Amounts Indicate Transfers To Father.",
            "You May Need To Run The Program With Redefined Income And Parenting Conditions For Accurate Tiered "
            "Support Numbers." }));
    s.ShowTiers = 0;
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture2), explanation);
    EXPECT_TRUE(Lines(*f().Picture3).isEmpty());

    // One child: its line and the sign note alone; Parent 1's note names Parent 2.
    s.ShowTiers = 1;
    s.MinorChildren = 1;
    s.ClaimPaidToLabel = QStringLiteral("To Parent 1");
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture2), QStringList { "1 Child:  Base Support/Mo Is $250 & Ord. Med. Is $10" });
    EXPECT_EQ(Lines(*f().Picture3),
        QStringList { "Negative Numbers In Tiered Support Indicate Transfers To Parent 2." });
}

TEST_F(Worksheet, ReasonableCoverageTwiceGivesBackTheNotes)
{
    Form5& w = f();
    DrawSupportWorksheet();
    const QStringList shown = Lines(*w.Picture5);
    QString& display = shared().ReasonableCoverageDisplay;
    display = QStringLiteral("Hide");
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*w.Picture5).size(), shown.size() - 2);
    display = QStringLiteral("Show");
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*w.Picture5), shown);
}

TEST_F(Worksheet, SocialSecurityCreditLines)
{
    auto& s = shared();
    // 450 + 120 + 60 + 25 owed by the other party, the father.
    s.BaseSupport = 450;
    s.DayCareSupplement = 120;
    s.HealthPremiumAdjust = 60;
    s.OMSupplement = 25;
    s.PayerChildrenSocialSecurity = 3600;
    DrawSupportWorksheet();
    const QString credit = QStringLiteral("Child(ren)'s SS Benefit Of $300/Mo Attributable To Father Is Applied As "
                                          "Credit. After SS Is Applied, Father Owes $355/Mo");
    EXPECT_EQ(Lines(*f().Picture3), QStringList { credit });

    // A benefit larger than the support leaves nothing owed.
    s.PayerChildrenSocialSecurity = 12000;
    DrawSupportWorksheet();
    EXPECT_TRUE(Lines(*f().Picture3).first().endsWith(QStringLiteral("Father Owes $0/Mo")));

    // The claimant's benefit does not count while the other party pays; with
    // both, the notes are cleared first so that the credit line stands alone.
    s.PayerChildrenSocialSecurity = 3600;
    s.ClaimChildrenSocialSecurity = 2400;
    s.ShowTiers = 1;
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture3), QStringList { credit });

    // The claimant pays: the claimant's benefit is the credit.
    s.ShowTiers = 0;
    s.BaseSupport = -450;
    s.DayCareSupplement = -120;
    s.HealthPremiumAdjust = -60;
    s.OMSupplement = -25;
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture3),
        QStringList { "Child(ren)'s SS Benefit Of $200/Mo Attributable To Mother Is Applied As Credit. After SS Is "
                      "Applied, Mother Owes $455/Mo" });
}

// The notes picture shows two lines. With the tiers listed (as they are
// whenever the ordinary medical question comes) a benefit credit is a third
// line: every line is drawn inside the picture, smaller; two lines keep the
// picture's line height. A note wider than the picture is drawn narrower.
TEST_F(Worksheet, ABenefitCreditBelowTheTierNotesStaysInSight)
{
    const QString credit = QStringLiteral("Child(ren)'s SS Benefit Of $300/Mo Attributable To Father Is Applied As "
                                          "Credit. After SS Is Applied, Father Owes $355/Mo");
    for (const ScreenInfo screen : { ScreenInfo { 800, 600, 96, 96 }, ScreenInfo { 1024, 768, 96, 96 },
             ScreenInfo { 1280, 1024, 96, 96 }, ScreenInfo { 1920, 1080, 96, 96 } }) {
        SCOPED_TRACE(testing::Message() << screen.widthPixels << "x" << screen.heightPixels);
        SetUp();
        dynamic_cast<ScriptedUi&>(ui()).screenInfo = screen;
        ApplyFormSettings(f());
        auto& s = shared();
        s.MinorChildren = 3;
        s.ShowTiers = 1;
        s.BaseSupport = 450;
        s.DayCareSupplement = 120;
        s.HealthPremiumAdjust = 60;
        s.OMSupplement = 25;
        VbPictureBox& p = *f().Picture3;
        const QString signNote = QStringLiteral("Negative Numbers In Tiered Support Amounts Indicate Transfers To Father.");
        const QString tierNote = QStringLiteral("You May Need To Run The Program With Redefined Income And Parenting "
                                                "Conditions For Accurate Tiered Support Numbers.");
        for (const float benefit : { 0.0f, 3600.0f }) {
            s.PayerChildrenSocialSecurity = benefit;
            DrawSupportWorksheet();
            QStringList expected { signNote, tierNote };
            if (benefit > 0)
                expected << credit;
            ASSERT_EQ(Lines(p), expected) << benefit;
            const std::vector<PictureRun>& runs = p.runs();
            const float pitch = runs.back().y / float(expected.size() - 1);
            EXPECT_LE(runs.back().y + pitch, p.ScaleHeight() + 0.5f) << benefit;
            if (benefit == 0) {
                EXPECT_NEAR(pitch, p.TextHeight(), 0.5);
            }
            for (const PictureRun& r : runs)
                EXPECT_LE(RunEnd(p, r), p.Width()) << r.text.toStdString();
        }
    }
}

TEST_F(Worksheet, NoCreditWithoutTheRepresentativePayeeInParentsCustody)
{
    auto& s = shared();
    s.PayerChildrenSocialSecurity = 3600;
    forms().get<Form13>().RepPayee->setValue(0);
    DrawSupportWorksheet();
    EXPECT_TRUE(Lines(*f().Picture3).isEmpty());
    forms().get<Form13>().RepPayee->setValue(1);
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture3).size(), 1);
}

// A base support of exactly half a dollar past the whole: the low-income
// parent's 10% of a 1,005 net, with the children every night at the other
// parent's. The net after support is what is left once the support is paid
// as ordered, in whole dollars: 1,005 less 101 and 4 of ordinary medical.
TEST_F(Worksheet, NetIncomeRowTakesTheBaseSupportAsPaid)
{
    UseSupportFormulaForms();
    struct Row {
        const char* name;
        float claimNet, payerNet, claimNights;
        const char* claimNetRow;
        const char* payerNetRow;
        const char* amount;
    } rows[] = {
        { "other party pays", 3000, 1005, 365, " Net Income/Mo$3,105", " Net Income/Mo$900", "$105" },
        { "claimant pays", 1005, 3000, 0, " Net Income/Mo$900", " Net Income/Mo$3,105", "-$105" },
    };
    for (const Row& r : rows) {
        auto& s = shared();
        s.ClaimMonthlyNet = s.ClaimPreAdjustNet = r.claimNet;
        s.PayerMonthlyNet = s.PayerPreAdjustNet = r.payerNet;
        s.MinorChildren = 1;
        s.ClaimTierNights[1] = r.claimNights;
        s.PayerTierNights[1] = 365 - r.claimNights;
        for (float* v : { &s.ClaimChildCare, &s.PayerChildCare, &s.ClaimChildCareCredit, &s.PayerChildCareCredit,
                 &s.ClaimHealthPremium, &s.PayerHealthPremium, &s.ClaimNetDayCare, &s.PayerNetDayCare })
            *v = 0;
        ASSERT_TRUE(ApplySupportFormula()) << r.name;
        EXPECT_NEAR(std::fabs(s.BaseSupport), 100.5, 1e-4) << r.name;
        const QStringList claim = Lines(*f().Picture5), other = Lines(*f().Picture6);
        EXPECT_TRUE(claim.contains(QString::fromLatin1(r.claimNetRow))) << r.name << "\n" << qPrintable(claim.join(u'\n'));
        EXPECT_TRUE(other.contains(QString::fromLatin1(r.payerNetRow))) << r.name << "\n" << qPrintable(other.join(u'\n'));
        EXPECT_EQ(forms().get<Form1>().ChildSupport->Text(), QString::fromLatin1(r.amount)) << r.name;
    }
}

// The other party's pass as the formula leaves it, then the claimant's.
TEST_F(Worksheet, NonparentCustodyDrawsBothObligations)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("ThirdSepHouse");
    s.IncomeAdjustState = 1;
    s.BaseSupport = 600;
    s.DayCareSupplement = 180;
    s.OMSupplement = 30;
    s.HealthPremiumAdjust = 0;
    s.PayerCustodianPremiumShare = 90;
    s.ClaimCustodianPremiumShare = 60;
    s.PayerChildrenSocialSecurity = 0;
    s.ClaimChildrenSocialSecurity = 3600;
    DrawSupportWorksheet();
    EXPECT_EQ(f().Frame1->Caption(), QStringLiteral("Mother (Nonparent Custody)"));
    EXPECT_EQ(f().Frame2->Caption(), QStringLiteral("Father (Nonparent Custody)"));
    EXPECT_EQ(f().Frame7->Caption(), QStringLiteral("Mother's Obligation      "));
    EXPECT_EQ(f().Frame5->Caption(), QStringLiteral("Father's Obligation      "));
    EXPECT_EQ(Lines(*f().Picture1),
        (QStringList { " Day Care Supplement Is $180 Per Mo", " Health Ins Premium Adjust Is $90 Per Mo",
            " Ordinary Medical Care Supplement Is $30 Per Mo", " The Child Support Payments By Guideline Are:",
            " $600 +/-  The Supplements = $900 Per Mo " }));
    const QStringList other = Lines(*f().Picture6);
    EXPECT_FALSE(other.join(u'|').contains(QStringLiteral("Net Day Care Paid")));
    EXPECT_FALSE(other.join(u'|').contains(QStringLiteral("Health Ins Paid")));
    EXPECT_TRUE(other.contains(QStringLiteral(" Health Ins Premium Adjust/Mo-$90")));
    EXPECT_EQ(other.last(), QStringLiteral(" Pays Additional Medical At54.3%"));

    // The claimant's pass: 450 base, 120 care, 60 premium, 25 ordinary medical.
    s.BaseSupport = -450;
    s.DayCareSupplement = -120;
    s.OMSupplement = -25;
    s.HealthPremiumAdjust = -60;
    s.ClaimNetBeforeBaseSupport = 3000;
    DrawNonparentWorksheet();
    EXPECT_EQ(Lines(*f().Picture2),
        (QStringList { " Day Care Supplement Is $120 Per Mo ", " Health Ins Premium Adjust Is $60 Per Mo ",
            " Ordinary Medical Care Supplement Is $25 Per Mo ", " The Child Support Payments By Guideline Are:",
            " $450  +/-  The Supplements = $655 Per Mo " }));
    EXPECT_EQ(Lines(*f().Picture3),
        (QStringList { "Each Parent's Support Obligation Is Calculated By Using Other Parent's Income As Zero",
            "Child(ren)'s SS Benefit Of $300/Mo Attributable To Mother Is Applied As Credit. After SS Is Applied, "
            "Mother Owes $355/Mo" }));
    const QStringList claim = Lines(*f().Picture5);
    EXPECT_EQ(claim.size(), other.size());
    EXPECT_TRUE(claim.contains(QStringLiteral(" Day Care Supplement/Mo-$120")));
    EXPECT_TRUE(claim.contains(QStringLiteral(" Health Ins Premium Adjust/Mo-$60")));
    EXPECT_TRUE(claim.contains(QStringLiteral(" Base Child Support/Mo-$450")));
    EXPECT_TRUE(claim.contains(QStringLiteral(" Ord Medical Supplement/Mo-$25")));
    EXPECT_TRUE(claim.contains(QStringLiteral(" Net Income/Mo$2,550")));
    EXPECT_EQ(claim.last(), QStringLiteral(" Pays Additional Medical At45.7%"));
    // The other party's column and the supplements stay as the first pass drew them.
    EXPECT_EQ(Lines(*f().Picture6), other);

    // Nothing owed after rounding: no credit note, even with a premium share.
    s.BaseSupport = -0.4f;
    s.DayCareSupplement = 0;
    s.OMSupplement = 0.3f;
    s.HealthPremiumAdjust = 0;
    DrawSupportWorksheet();
    s.HealthPremiumAdjust = -60;
    DrawNonparentWorksheet();
    EXPECT_EQ(Lines(*f().Picture3).size(), 1);
}

// Supports of thirty digits (an income of 1e29 is one the income windows
// take): every sentence of the supplements, the explanation, the tiers and
// the notes ends inside its picture, drawn smaller where it must be, each at
// its line's usual pitch; the usual figures keep the picture's font.
TEST_F(Worksheet, SentencesWithThirtyDigitFiguresEndInsideTheirPictures)
{
    struct Case {
        const char* name;
        int tiers;
        bool nonparent;
        float base, dayCare, medical, premium;
    };
    const Case cases[] = {
        { "supplements and explanation", 0, false, -1.1206997e28f, 3.3e27f, 1.7e27f, -2.1e27f },
        { "tiers", 1, false, 1.1206997e28f, -3.3e27f, 1.7e27f, 2.1e27f },
        { "nonparent custody", 0, true, 9.8765432e28f, 3.3e27f, 1.7e27f, 0 },
        { "usual figures", 0, false, 450, 60.4f, 20, -35.5f },
    };
    for (const ScreenInfo screen : { ScreenInfo { 800, 600, 96, 96 }, ScreenInfo { 1024, 768, 96, 96 },
             ScreenInfo { 1920, 1080, 96, 96 } }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << screen.widthPixels << "x" << screen.heightPixels << " " << c.name);
            SetUp();
            dynamic_cast<ScriptedUi&>(ui()).screenInfo = screen;
            ApplyFormSettings(f());
            auto& s = shared();
            const bool huge = std::fabs(c.base) > 1e20f;
            s.MinorChildren = 3;
            s.ShowTiers = c.tiers;
            s.BaseSupport = c.base;
            s.DayCareSupplement = c.dayCare;
            s.OMSupplement = c.medical;
            s.HealthPremiumAdjust = c.premium;
            if (huge) {
                s.ClaimBaseObligation = 4.7e28f;
                s.PayerBaseObligation = 5.9e28f;
                s.TierBaseSupport1 = c.base;
                s.TierBaseSupport2 = -c.base * 1.5f;
                s.TierBaseSupport3 = c.base * 2;
                s.TierOMSupplement1 = c.medical;
                s.TierOMSupplement2 = -c.medical;
                s.TierOMSupplement3 = c.medical * 3;
                s.PayerChildrenSocialSecurity = 3.6e28f;
                s.ClaimChildrenSocialSecurity = 3.6e28f;
                s.PayerCustodianPremiumShare = 2.5e27f;
                s.ClaimCustodianPremiumShare = 2.5e27f;
            }
            if (c.nonparent) {
                s.CustodyCode = QStringLiteral("ThirdSepHouse");
                DrawSupportWorksheet();
                DrawNonparentWorksheet();
            } else {
                DrawSupportWorksheet();
            }
            for (VbPictureBox* p : { f().Picture1, f().Picture2, f().Picture3 }) {
                SCOPED_TRACE(p->name().toStdString());
                const float pitch = p->TextHeight();
                float lastY = -1;
                for (const PictureRun& r : p->runs()) {
                    EXPECT_LE(RunEnd(*p, r), p->Width()) << r.text.toStdString();
                    if (!huge) { EXPECT_FLOAT_EQ(r.fontSize, p->FontSize()) << r.text.toStdString(); }
                    if (lastY >= 0 && r.y != lastY) { EXPECT_NEAR(r.y - lastY, pitch, 0.5) << r.text.toStdString(); }
                    lastY = r.y;
                }
            }
            if (huge) { EXPECT_TRUE(Lines(*f().Picture1).last().contains(QStringLiteral(",000,000 +/-"))); }
        }
    }
}

TEST_F(Worksheet, DrawnWhileTheWindowIsHidden)
{
    ASSERT_FALSE(f().isVisible());
    DrawSupportWorksheet();
    EXPECT_FALSE(f().Picture5->runs().empty());
    // Drawn twice in one run: the second drawing replaces the first.
    const QStringList first = Lines(*f().Picture5);
    DrawSupportWorksheet();
    EXPECT_EQ(Lines(*f().Picture5), first);
}

} // namespace
