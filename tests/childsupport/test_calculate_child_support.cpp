/*
 * Runs CalculateChildSupport on injected monthly nets and checks the nets, adjustments and shares
 * it leaves in the shared values. Each calculation test first builds a FakeSupportWindows, which
 * registers itself as the windows for its lifetime, then fills the shared values through NetsOnly
 * and makes the call. The results are read back from those same shared values and from what the
 * fake recorded. Together the tests fix the order of the steps: net income step, typed nets,
 * second-family factor, then shares and drawing.
 */
#include "FakeSupportWindows.h"
#include "childsupport/ChildSupport.h"

#include <gtest/gtest.h>

namespace {

// A "NoMinors" case computes no family-size support, so these tests see the
// net adjustments alone.
SharedValues& NetsOnly(float claimNet, float payerNet, int16_t state)
{
    // Clears what an earlier test or an earlier part of the same test left. Callers go on using
    // the reference from their first call after later ones, so shared() must keep returning the
    // same object.
    resetShared();
    auto& s = shared();
    s.CustodyCode = QStringLiteral("NoMinors");
    s.ClaimMonthlyNet = claimNet;
    s.PayerMonthlyNet = payerNet;
    s.IncomeAdjustState = state;
    return s;
}

TEST(CalculateChildSupport, TypedNetsReplaceTheComputedOnesByState)
{
    FakeSupportWindows w;
    // A dollar sign, a thousands comma and blanks around the number must all be accepted.
    w.newClaimNet = QStringLiteral("$2,500");
    w.newOtherNet = QStringLiteral(" 4,100.50 ");

    auto& s = NetsOnly(2800, 3900, 4);
    CalculateChildSupport();
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 2500);
    // The adjustment is computed net less typed net, so it is positive when the typed one is
    // lower: 2800 - 2500 = 300, but 3900 - 4100.50 = -200.50.
    EXPECT_FLOAT_EQ(s.ClaimManualNetAdjust, 300);
    EXPECT_FLOAT_EQ(s.PayerMonthlyNet, 4100.5f);
    EXPECT_FLOAT_EQ(s.PayerManualNetAdjust, -200.5f);

    // State 1 reads neither box; the adjustments keep their earlier values.
    NetsOnly(2800, 3900, 1);
    s.ClaimManualNetAdjust = 11;
    s.PayerManualNetAdjust = 22;
    CalculateChildSupport();
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 2800);
    EXPECT_FLOAT_EQ(s.PayerMonthlyNet, 3900);
    EXPECT_FLOAT_EQ(s.ClaimManualNetAdjust, 11);
    EXPECT_FLOAT_EQ(s.PayerManualNetAdjust, 22);

    // 2 the claimant's only, 3 the other party's only; 0 is treated as 1.
    NetsOnly(2800, 3900, 2);
    CalculateChildSupport();
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 2500);
    EXPECT_FLOAT_EQ(s.PayerMonthlyNet, 3900);
    NetsOnly(2800, 3900, 3);
    CalculateChildSupport();
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 2800);
    EXPECT_FLOAT_EQ(s.PayerMonthlyNet, 4100.5f);
    NetsOnly(2800, 3900, 0);
    CalculateChildSupport();
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 2800);
    EXPECT_FLOAT_EQ(s.PayerMonthlyNet, 3900);
}

TEST(CalculateChildSupport, TypedNetNotBeginningWithANumberCountsAsZero)
{
    FakeSupportWindows w;
    w.newClaimNet = QStringLiteral("abc");
    auto& s = NetsOnly(1500, 3000, 2);
    CalculateChildSupport();
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 0);
    // The whole computed net becomes the adjustment: 1500 - 0.
    EXPECT_FLOAT_EQ(s.ClaimManualNetAdjust, 1500);
}

TEST(CalculateChildSupport, SecondFamilyFactorAppliesToTheTypedNet)
{
    FakeSupportWindows w;
    w.newClaimNet = QStringLiteral("3000");
    auto& s = NetsOnly(4000, 5000, 2);
    s.SecondFamilyStatus = 4;
    s.ClaimSecondFamilyMinors = 2;
    s.PayerSecondFamilyMinors = 0;
    CalculateChildSupport();
    // Two other children give 0.75, taken of the typed 3000 and not of the computed 4000: 2250,
    // with 750 as the adjustment.
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 2250);
    EXPECT_FLOAT_EQ(s.ClaimSecondFamilyAdjust, 750);
    EXPECT_FLOAT_EQ(s.PayerMonthlyNet, 5000);
    EXPECT_FLOAT_EQ(s.PayerSecondFamilyAdjust, 0);

    // Status 3: the other party's only; the claimant's adjustment is kept.
    NetsOnly(4000, 5000, 1);
    s.SecondFamilyStatus = 3;
    s.ClaimSecondFamilyMinors = 2;
    s.PayerSecondFamilyMinors = 1;
    s.ClaimSecondFamilyAdjust = 9;
    CalculateChildSupport();
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 4000);
    EXPECT_FLOAT_EQ(s.ClaimSecondFamilyAdjust, 9);
    // One other child gives 0.83: 5000 x 0.83 = 4150, leaving 850.
    EXPECT_FLOAT_EQ(s.PayerMonthlyNet, 4150);
    EXPECT_FLOAT_EQ(s.PayerSecondFamilyAdjust, 850);
}

// A net of 0 or a loss has nothing for the other children to share: the
// worksheet showed a loss of 300 turned into one of 249 by a second family,
// and its adjustment as "--$51".
TEST(CalculateChildSupport, SecondFamilyLeavesALossAsItIs)
{
    FakeSupportWindows w;
    // Each row has one party at zero or below, whose net stays put with an adjustment of 0, while
    // a positive net still takes 0.83: 4000 becomes 3320.
    const struct {
        float claimNet, payerNet;
        float claimAfter, payerAfter, claimAdjust, payerAdjust;
    } rows[] = {
        { -300, 4000, -300, 3320, 0, 680 },
        { 0, -1, 0, -1, 0, 0 },
        { 2000, -50, 1660, -50, 340, 0 },
    };
    for (const auto& r : rows) {
        auto& s = NetsOnly(r.claimNet, r.payerNet, 1);
        s.SecondFamilyStatus = 4;
        s.ClaimSecondFamilyMinors = 1;
        s.PayerSecondFamilyMinors = 1;
        CalculateChildSupport();
        EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, r.claimAfter) << r.claimNet;
        EXPECT_FLOAT_EQ(s.PayerMonthlyNet, r.payerAfter) << r.payerNet;
        EXPECT_FLOAT_EQ(s.ClaimSecondFamilyAdjust, r.claimAdjust) << r.claimNet;
        EXPECT_FLOAT_EQ(s.PayerSecondFamilyAdjust, r.payerAdjust) << r.payerNet;
    }
}

TEST(CalculateChildSupport, SecondFamilyFactorTable)
{
    // The factor stops falling at five children, and a negative count is read as none. 40000 would
    // turn negative if narrowed to 16 bits and wrongly give 1.0.
    const std::pair<long long, double> rows[] = { { 0, 1.0 }, { 1, 0.83 }, { 2, 0.75 }, { 3, 0.68 }, { 4, 0.64 },
        { 5, 0.60 }, { 7, 0.60 }, { 40000, 0.60 }, { -3, 1.0 } };
    for (const auto& [count, factor] : rows)
        EXPECT_DOUBLE_EQ(SecondFamilyFactor(count), factor) << count;
}

// Starts at -1 so that the 0 checked later can only have come from the step.
float gInjectedAlimony = -1;
int gNetRuns = 0;
void InjectNets(float& alimony, float&)
{
    ++gNetRuns;
    gInjectedAlimony = alimony;
    shared().ClaimMonthlyNet = 3100;
    shared().PayerMonthlyNet = 4200;
}

// The step writes 4200 for the other party and the typed 2000 then replaces it, leaving 2200 as
// the adjustment. In the opposite order the step would overwrite the typed net.
TEST(CalculateChildSupport, RunsTheNetIncomeStepWithNoAlimonyBeforeTheTypedNets)
{
    FakeSupportWindows w;
    w.newOtherNet = QStringLiteral("2000");
    auto& s = NetsOnly(0, 0, 3);
    gNetRuns = 0;
    SetNetIncomesStep(&InjectNets);
    CalculateChildSupport();
    // The step outlives the fake windows, so it is removed here; otherwise later tests would have
    // their nets replaced by 3100 and 4200.
    SetNetIncomesStep(nullptr);
    EXPECT_EQ(gNetRuns, 1);
    EXPECT_FLOAT_EQ(gInjectedAlimony, 0);
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 3100);
    EXPECT_FLOAT_EQ(s.PayerMonthlyNet, 2000);
    EXPECT_FLOAT_EQ(s.PayerManualNetAdjust, 2200);
}

TEST(CalculateChildSupport, OtherCustodyCodesLeaveBaseSupportZeroAndTheBoxesAlone)
{
    FakeSupportWindows w;
    auto& s = NetsOnly(3000, 4000, 1);
    s.MinorChildren = 2;
    // Stale amounts, to show that the run resets them to zero and doesn't just skip them. The
    // custody code decides this, even with two minor children entered.
    s.TierBaseSupport2 = 77;
    s.BaseSupport = 55;
    CalculateChildSupport();
    for (float v : { s.TierBaseSupport1, s.TierBaseSupport2, s.TierBaseSupport6, s.BaseSupport })
        EXPECT_EQ(v, 0);
    EXPECT_EQ(w.childSupport, QStringLiteral("untouched"));
    EXPECT_EQ(w.childSupport2, QStringLiteral("untouched"));
    // Shares and OM shares are still computed, the drawing steps still run.
    EXPECT_NEAR(s.ClaimIncomeShare, 3.0 / 7, 1e-6);
    // The other party's 4000 of the combined 7000, applied to 400 / 12 a month: about 19.05.
    EXPECT_NEAR(s.PayerOMSupplementShare, 4.0 / 7 * 400 / 12, 1e-5);
    EXPECT_EQ(w.worksheets, 1);
    EXPECT_EQ(w.ucsoFills, 1);
    EXPECT_EQ(w.addendumFills, 1);
    EXPECT_TRUE(w.questions.empty());
}

} // namespace
