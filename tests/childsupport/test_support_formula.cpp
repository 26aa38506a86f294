#include "FakeSupportWindows.h"
#include "childsupport/BaseSupportSchedule.h"
#include "childsupport/ChildSupport.h"
#include "common/Numbers.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

// Combined 7000: schedule amounts for one and two children by hand.
constexpr double kS1At7000 = 1039.04 + 0.1405 * (7000 - 4531.37);
constexpr double kS2At7000 = 1550.63 + 0.2043 * (7000 - 4531.37);

TEST(SupportFormula, EqualNightsGiveHalfTheDifferenceOfTheObligations)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    auto& s = ParentsCase(3000, 4000, 2, 182.5f);
    ApplySupportFormula();
    // (Po - Pc) / 2 with Po = S x 4/7 and Pc = S x 3/7.
    EXPECT_NEAR(s.TierBaseSupport1, kS1At7000 / 14, 1e-3);
    EXPECT_NEAR(s.TierBaseSupport2, kS2At7000 / 14, 1e-3);
    EXPECT_NEAR(s.TierBaseSupport2, 146.78, 0.005);
    // The case's own size is left in the single values.
    EXPECT_FLOAT_EQ(s.BaseSupport, s.TierBaseSupport2);
    EXPECT_NEAR(s.PayerBaseObligation, 1174.27, 0.005);
    EXPECT_NEAR(s.ClaimBaseObligation, 880.70, 0.005);
    EXPECT_FLOAT_EQ(s.ClaimFormulaNights, 182.5f);
    EXPECT_FLOAT_EQ(s.PayerFormulaNights, 182.5f);
    EXPECT_EQ(s.TierBaseSupport3, 0);
}

TEST(SupportFormula, AllNightsWithOneParentGiveTheWholeObligation)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    struct Row {
        float claimNights;
        double expected2;
    } rows[] = { { 365, 1174.27 }, { 0, -880.70 } };
    for (const Row& r : rows) {
        auto& s = ParentsCase(3000, 4000, 2, r.claimNights);
        ApplySupportFormula();
        EXPECT_NEAR(s.TierBaseSupport2, r.expected2, 0.005) << r.claimNights;
        EXPECT_NEAR(std::abs(s.TierBaseSupport1), r.claimNights > 0 ? kS1At7000 * 4 / 7 : kS1At7000 * 3 / 7, 0.005);
    }
}

TEST(SupportFormula, SizesFiveAndSixUseTheirOwnNights)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    auto& s = ParentsCase(6000, 6000, 6);
    s.ClaimTierNights[5] = 200;
    s.PayerTierNights[5] = 165;
    s.ClaimTierNights[6] = 190;
    s.PayerTierNights[6] = 175;
    ApplySupportFormula();
    // Equal incomes: both owe 2170.91 in the 5-or-more column, and the
    // result is (A - B) / (A + B) of it.
    const double po = 2170.913787;
    auto expected = [&](double c, double p) {
        const double a = std::pow(c, 2.5), b = std::pow(p, 2.5);
        return (a - b) / (a + b) * po;
    };
    EXPECT_NEAR(s.TierBaseSupport5, expected(200, 165), 1e-3);
    EXPECT_NEAR(s.TierBaseSupport6, expected(190, 175), 1e-3);
    EXPECT_NEAR(s.TierBaseSupport5, 512.19, 0.005);
    EXPECT_NEAR(s.TierBaseSupport6, 222.38, 0.005);
    EXPECT_FLOAT_EQ(s.BaseSupport, s.TierBaseSupport6);
}

TEST(SupportFormula, OrdinaryMedicalAmountsByChildCount)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    struct Row {
        int minors;
        double yearly;
    } rows[] = { { 1, 200 }, { 3, 600 }, { 4, 800 }, { 5, 1000 }, { 6, 1000 }, { 7, 1000 } };
    for (const Row& r : rows) {
        auto& s = ParentsCase(3000, 1000, r.minors);
        ApplySupportFormula();
        EXPECT_NEAR(s.ClaimOMSupplementShare, 0.75 * r.yearly / 12, 1e-4) << r.minors;
        EXPECT_NEAR(s.PayerOMSupplementShare, 0.25 * r.yearly / 12, 1e-4) << r.minors;
        // The case window's count is left as typed.
        EXPECT_EQ(s.MinorChildren, r.minors);
    }
}

TEST(SupportFormula, SevenMinorsRunAsSixAndWriteTheSixthSize)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    auto& s = ParentsCase(6000, 6000, 7, 365);
    ApplySupportFormula();
    EXPECT_NEAR(s.TierBaseSupport6, 2170.91, 0.005);
    EXPECT_FLOAT_EQ(s.BaseSupport, s.TierBaseSupport6);
    // Sizes 5 and 6 carry five children's worth of OM supplement: the other
    // party's half of 1000 a year.
    EXPECT_NEAR(s.TierOMSupplement6, 500.0 / 12, 1e-4);
    EXPECT_NEAR(s.TierOMSupplement5, 500.0 / 12, 1e-4);
    EXPECT_NEAR(s.TierOMSupplement4, 500.0 / 12 * 4 / 5, 1e-4);
    EXPECT_FLOAT_EQ(s.OMSupplement, s.TierOMSupplement6);
}

TEST(SupportFormula, IncomeSharesFromBothNets)
{
    struct Row {
        const char* name;
        float claim, payer;
        double claimShare, payerShare;
    } rows[] = {
        { "claimant only", 3000, 0, 1, 0 },
        { "both zero", 0, 0, 0.5, 0.5 },
        { "both negative", -100, -200, 0.5, 0.5 },
        { "one negative net takes no share", -500, 3000, 0, 1 },
        { "negative net next to its opposite", 3000, -2999, 1, 0 },
        { "ordinary", 2000, 3000, 0.4, 0.6 },
    };
    for (const auto& r : rows) {
        const IncomeShares sh = ComputeIncomeShares(r.claim, r.payer);
        EXPECT_NEAR(sh.claim, r.claimShare, 1e-6) << r.name;
        EXPECT_NEAR(sh.payer, r.payerShare, 1e-6) << r.name;
        EXPECT_GE(sh.claim, 0) << r.name;
        EXPECT_LE(sh.payer, 1) << r.name;
    }
}

TEST(SupportFormula, OneNegativeNetKeepsTheSupplementsWithinTheShares)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    auto& s = ParentsCase(-500, 3000, 1, 100);
    s.ClaimChildCare = 400;
    s.ClaimHealthPremium = 150;
    ApplySupportFormula();
    EXPECT_NEAR(s.ClaimIncomeShare, 0, 1e-6);
    EXPECT_NEAR(s.PayerIncomeShare, 1, 1e-6);
    // The other party bears all of the claimant's care and premium, no more.
    EXPECT_NEAR(s.DayCareSupplement, 400, 1e-3);
    EXPECT_NEAR(s.HealthPremiumAdjust, 150, 1e-3);
    EXPECT_NEAR(s.PayerOMSupplementShare, 200.0 / 12, 1e-4);
    EXPECT_NEAR(s.ClaimOMSupplementShare, 0, 1e-6);
    // A loss owes no base support, and the net before base support keeps
    // the negative net itself.
    EXPECT_FLOAT_EQ(s.ClaimBaseObligation, 0);
    EXPECT_NEAR(s.PayerBaseObligation, 749.22, 0.005);
    // -500 - 400 + R(16.67) + 150 + 400 - 150
    EXPECT_FLOAT_EQ(s.ClaimNetBeforeBaseSupport, -500 - 400 + 17 + 150 + 400 - 150);
    // 3000 - 0 - 17 - 150 - 400 - 0
    EXPECT_FLOAT_EQ(s.PayerNetBeforeBaseSupport, 3000 - 17 - 150 - 400);
}

// A parent whose net is a loss owes no base support, and is owed none by the
// parent who has the children: the support never runs towards the loss from
// the parent with every night.
TEST(SupportFormula, ALossOwesNoBaseSupportAndTurnsNoneAround)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    struct Row {
        const char* name;
        float claimNet, payerNet, claimNights;
        double base;
        const char* amount;
    } rows[] = {
        // The claimant has every night; the other party's loss owes nothing.
        { "claimant keeps the children", 2500, -300, 365, 0, "$0" },
        // The other party has every night and the claimant the loss.
        { "other party keeps the children", -300, 2500, 0, 0, "$0" },
        // Equal nights: the earning parent owes half of its own obligation
        // (624.62 on 2500 alone) and the whole supplement of 200 a year.
        { "equal nights", 2500, -300, 182.5f, -(503.49 + 0.2492 * (2500 - 2013.94)) / 2, "-$329" },
        // Both at a loss: nothing but the other party's half of the supplement.
        { "both at a loss", -100, -200, 182.5f, 0, "$8" },
    };
    for (const Row& r : rows) {
        auto& s = ParentsCase(r.claimNet, r.payerNet, 1, r.claimNights);
        ApplySupportFormula();
        EXPECT_NEAR(s.BaseSupport, r.base, 0.005) << r.name;
        EXPECT_GE(s.ClaimBaseObligation, 0) << r.name;
        EXPECT_GE(s.PayerBaseObligation, 0) << r.name;
        EXPECT_EQ(w.childSupport, QString::fromLatin1(r.amount)) << r.name;
    }
}

TEST(SupportFormula, ChildCareAndPremiumSupplements)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    // Care 500 a month by the claimant, yearly credit 1200, other party's share 0.6.
    auto& s = ParentsCase(2000, 3000, 1);
    s.ClaimChildCare = 500;
    s.ClaimChildCareCredit = 1200;
    ApplySupportFormula();
    EXPECT_NEAR(s.DayCareSupplement, 240, 1e-3);

    // The other party's own care counts against it by the claimant's share.
    ParentsCase(2000, 3000, 1);
    s.PayerChildCare = 300;
    s.PayerChildCareCredit = 600;
    ApplySupportFormula();
    EXPECT_NEAR(s.DayCareSupplement, -(3600 - 600) * 0.4 / 12, 1e-3);

    // Premium 300 a month by the claimant only, other party's share 0.4.
    ParentsCase(3000, 2000, 1);
    s.ClaimHealthPremium = 300;
    ApplySupportFormula();
    EXPECT_NEAR(s.HealthPremiumAdjust, 120, 1e-3);
    // Paid by the other party instead: the claimant's 0.6 of it comes back.
    ParentsCase(3000, 2000, 1);
    s.PayerHealthPremium = 300;
    ApplySupportFormula();
    EXPECT_NEAR(s.HealthPremiumAdjust, -180, 1e-3);
}

TEST(SupportFormula, CaseWindowAmountAndNetsBeforeBaseSupport)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    // Two children, 200 nights with the claimant, claimant 2000 and other
    // party 5000: base support 229.99 for the pair (by hand).
    auto& s = ParentsCase(2000, 5000, 2, 165);
    s.ClaimChildCare = 500;
    s.ClaimChildCareCredit = 1200;
    s.PayerHealthPremium = 100;
    ApplySupportFormula();
    EXPECT_NEAR(s.BaseSupport, 229.99, 0.005);
    // Care: 4800 x 5/7 / 12 = 285.71; premium: 5/7 x 100 - 100 = -28.57;
    // OM: the other party's 5/7 of 400 / 12 = 23.81.
    EXPECT_NEAR(s.DayCareSupplement, 285.714, 1e-3);
    EXPECT_NEAR(s.HealthPremiumAdjust, -28.571, 1e-3);
    EXPECT_NEAR(s.OMSupplement, 23.810, 1e-3);
    // 230 + 286 + 24 - 29
    EXPECT_EQ(w.childSupport, QStringLiteral("$511"));
    // 2000 - 400 + 24 - 29 + 286 - 0
    EXPECT_FLOAT_EQ(s.ClaimNetBeforeBaseSupport, 1881);
    // 5000 - 0 - 24 + 29 - 286 - 100
    EXPECT_FLOAT_EQ(s.PayerNetBeforeBaseSupport, 4619);
    EXPECT_FLOAT_EQ(s.BaseSupportReport, s.BaseSupport);
    EXPECT_FLOAT_EQ(s.DayCareSupplementReport, s.DayCareSupplement);
    EXPECT_FLOAT_EQ(s.OMSupplementReport, s.OMSupplement);
    EXPECT_FLOAT_EQ(s.PayerNetBeforeBaseReport, 4619);
    EXPECT_EQ(w.childSupport2, QStringLiteral("untouched"));
}

class NonparentCustody : public ::testing::Test {
protected:
    FakeSupportWindows w;
    SharedValues& s = shared();
    void SetUp() override
    {
        resetShared();
        w.form5Visible = false; // no question arises outside parents' custody
        s.CustodyCode = QStringLiteral("ThirdSepHouse");
        s.MinorChildren = 2;
        s.ClaimMonthlyNet = 2000;
        s.PayerMonthlyNet = 3000;
        s.NonparentChildCare = 300;
        s.NonparentInsurance = 100;
        s.ClaimHealthPremium = 50;
        s.PayerHealthPremium = 60;
        s.TierOMSupplement2 = 9;
    }
};

TEST_F(NonparentCustody, TwoPassesEachParentPaysTheCustodian)
{
    ApplySupportFormula();
    // Other party: 1085.25 (cap for two) + care 180 + OM 20 + premium 60.
    EXPECT_EQ(w.childSupport2, QStringLiteral("-$1,345"));
    // Claimant: -535.25 (cap for two) - care 120 - OM 13.33 - premium 40.
    EXPECT_EQ(w.childSupport, QStringLiteral("-$708"));
    // Family sizes hold the claimant's obligations, positive.
    EXPECT_NEAR(s.TierBaseSupport1, 498, 1e-4);
    EXPECT_NEAR(s.TierBaseSupport2, 535.25, 1e-4);
    EXPECT_NEAR(s.BaseSupport, -535.25, 1e-4);
    EXPECT_NEAR(s.DayCareSupplement, -120, 1e-3);
    EXPECT_NEAR(s.HealthPremiumAdjust, -40, 1e-3);
    EXPECT_NEAR(s.OMSupplement, -400 * 0.4 / 12, 1e-4);
    EXPECT_NEAR(s.ClaimCustodianPremiumShare, 40, 1e-3);
    EXPECT_NEAR(s.PayerCustodianPremiumShare, 60, 1e-3);
    // The parents' own premiums are cleared.
    EXPECT_EQ(s.ClaimHealthPremium, 0);
    EXPECT_EQ(s.PayerHealthPremium, 0);
    // 2000 - 0 - 13 - 40 - 120 - 0 and 3000 - 0 - 20 - 60 - 180 - 0.
    EXPECT_FLOAT_EQ(s.ClaimNetBeforeBaseSupport, 1827);
    EXPECT_FLOAT_EQ(s.PayerNetBeforeBaseSupport, 2740);
    // The report copies come from the other party's pass.
    EXPECT_NEAR(s.BaseSupportReport, 1085.25, 1e-4);
    EXPECT_NEAR(s.DayCareSupplementReport, 180, 1e-3);
    EXPECT_NEAR(s.OMSupplementReport, 20, 1e-4);
    EXPECT_FLOAT_EQ(s.PayerNetBeforeBaseReport, 2740);
    // Family-size OM supplements are not computed here.
    EXPECT_EQ(s.TierOMSupplement2, 9);
    EXPECT_EQ(w.worksheets, 1);
    EXPECT_EQ(w.nonparentWorksheets, 1);
    EXPECT_EQ(w.ucsoFills, 1);
    EXPECT_EQ(w.addendumFills, 1);
    EXPECT_TRUE(w.questions.empty());
    EXPECT_EQ(s.OMQuestionOtherPaysBase + s.OMQuestionClaimPaysBase + s.OMQuestionZeroBase, 0);
}

TEST_F(NonparentCustody, DefendantClaimantFillsTheOrderGridsTwice)
{
    w.defendant = true;
    ApplySupportFormula();
    EXPECT_EQ(w.ucsoFills, 2);
    EXPECT_EQ(w.addendumFills, 2);
}


// Nets as large as a typed net may be: the worksheet's " Net Income/Mo" of
// each column (net before base support plus or minus the base support, in
// single precision) must still be a number, or the run stops with a message
// before anything is drawn.
TEST(SupportFormula, NetIncomeRowPastSinglePrecisionStopsTheRun)
{
    struct Row {
        const char* name;
        float claimNet, payerNet, claimNights;
        bool runs;
    } rows[] = {
        { "claimant receives the other's whole capped obligation", 3e38f, 3e38f, 365, false },
        { "other party receives the claimant's", 3e38f, 3e38f, 0, false },
        { "equal nights: the transfer is small", 3e38f, 3e38f, 182.5f, true },
        { "large but within range", 1e38f, 1e38f, 365, true },
    };
    for (const Row& r : rows) {
        FakeSupportWindows w;
        w.form5Visible = true;
        auto& s = ParentsCase(r.claimNet, r.payerNet, 2, r.claimNights);
        EXPECT_EQ(ApplySupportFormula(), r.runs) << r.name;
        EXPECT_EQ(w.worksheets, r.runs ? 1 : 0) << r.name;
        EXPECT_EQ(w.childSupport == QStringLiteral("untouched"), !r.runs) << r.name;
        if (r.runs) {
            EXPECT_TRUE(std::isfinite(Sng(double(s.ClaimNetBeforeBaseSupport) + s.BaseSupport))) << r.name;
            EXPECT_TRUE(std::isfinite(Sng(double(s.PayerNetBeforeBaseSupport) - s.BaseSupport))) << r.name;
        } else {
            ASSERT_EQ(w.questions.size(), 1u) << r.name;
            EXPECT_EQ(w.questions[0].title, QStringLiteral("Entry Error")) << r.name;
        }
    }
}


TEST_F(NonparentCustody, AnEarlierRunsClaimantNetDoesNotStopTheOtherPartysPass)
{
    // The claimant's net before support is the earlier run's until the
    // claimant's pass: a large one, or none, must not refuse this run.
    s.PayerMonthlyNet = 3.4e38f;
    for (float stale : { 3e38f, std::numeric_limits<float>::infinity() }) {
        s.ClaimNetBeforeBaseSupport = stale;
        EXPECT_TRUE(ApplySupportFormula()) << stale;
        EXPECT_TRUE(w.questions.empty()) << stale;
        // The claimant's pass then sets it again: beside the other party's
        // net her share of the custodian's costs is nil.
        EXPECT_FLOAT_EQ(s.ClaimNetBeforeBaseSupport, 2000) << stale;
    }
}

} // namespace
