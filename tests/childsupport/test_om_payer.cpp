#include "FakeSupportWindows.h"
#include "childsupport/ChildSupport.h"
#include "common/Numbers.h"

#include <cmath>

#include <gtest/gtest.h>

// Texts in failure messages as texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const QString kTitle = QStringLiteral("Use Ordinary Medical (OM) Supplement Default Direction?");

// Two children, claimant 2000 and other party 5000: the other party pays
// base support in both sizes. Size 1: the claimant has 200 of 365 nights;
// size 2: the other party has 200 (flagged). OM shares of 400 a year:
// the other party's 5/7 is 23.81 a month, the claimant's 2/7 is 9.52.
class TwoChildrenOtherPays : public ::testing::Test {
protected:
    FakeSupportWindows w;
    SharedValues& s = ParentsCase(2000, 5000, 2);
    const double payerShare = 5.0 / 7 * 400 / 12;
    const double claimShare = 2.0 / 7 * 400 / 12;
    void SetUp() override
    {
        s.ClaimTierNights[1] = 200;
        s.PayerTierNights[1] = 165;
        s.ClaimTierNights[2] = 165;
        s.PayerTierNights[2] = 200;
    }
};

TEST_F(TwoChildrenOtherPays, DefaultPayerAndTheQuestion)
{
    w.answers = { 6 };
    CalculateChildSupport();
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 1);
    EXPECT_EQ(s.OMQuestionOtherPaysTiers, QStringLiteral("2"));
    EXPECT_EQ(s.OMQuestionClaimPaysBase, 0);
    EXPECT_EQ(s.OMQuestionZeroBase, 0);
    EXPECT_EQ(s.ShowTiers, 1);
    ASSERT_EQ(w.questions.size(), 1u);
    EXPECT_EQ(w.questions[0].title, kTitle);
    EXPECT_EQ(w.questions[0].style, 4);
    EXPECT_EQ(w.questions[0].text, OMQuestionOtherPaysText(QStringLiteral("2")));
    EXPECT_TRUE(w.questions[0].text.contains(QStringLiteral("tier(s) with 2 child(ren). Given this")));
    EXPECT_EQ(w.shownForQuestion, 1);
    EXPECT_FALSE(w.form1Visible);
    // Yes keeps the default: no second run.
    EXPECT_EQ(w.worksheets, 1);
    EXPECT_NEAR(s.TierOMSupplement2, payerShare, 1e-4);
    EXPECT_NEAR(s.TierOMSupplement1, payerShare / 2, 1e-4);
    EXPECT_FLOAT_EQ(s.OMSupplement, s.TierOMSupplement2);
}

// Equal nights where the other party pays base support: no size is
// flagged, no question is asked, and the other party pays the supplement.
TEST_F(TwoChildrenOtherPays, EqualNightsAskNothing)
{
    for (int k : { 1, 2 })
        s.ClaimTierNights[k] = s.PayerTierNights[k] = 182.5f;
    CalculateChildSupport();
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 0);
    EXPECT_EQ(s.OMQuestionOtherPaysTiers, QString());
    EXPECT_TRUE(w.questions.empty());
    EXPECT_NEAR(s.TierOMSupplement2, payerShare, 1e-4);
    EXPECT_NEAR(s.TierOMSupplement1, payerShare / 2, 1e-4);
}

TEST_F(TwoChildrenOtherPays, NoSwitchesTheFlaggedSizeAndRunsOnceMore)
{
    w.answers = { 7 };
    CalculateChildSupport();
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 2);
    EXPECT_EQ(w.questions.size(), 1u);
    EXPECT_EQ(w.worksheets, 2);
    EXPECT_EQ(w.childSupportWrites, 2);
    EXPECT_NEAR(s.TierOMSupplement2, -claimShare, 1e-4);
    EXPECT_NEAR(s.TierOMSupplement1, payerShare / 2, 1e-4);
    EXPECT_FLOAT_EQ(s.OMSupplement, s.TierOMSupplement2);
    // Base 229.99 + care 0 + OM -9.52 + premium 0.
    EXPECT_EQ(w.childSupport, QStringLiteral("$220"));
}

TEST_F(TwoChildrenOtherPays, AnswerZeroCountsAsYes)
{
    w.answers = { 0 };
    CalculateChildSupport();
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 1);
    EXPECT_EQ(w.worksheets, 1);
    EXPECT_NEAR(s.TierOMSupplement2, payerShare, 1e-4);
    EXPECT_EQ(w.childSupport, QStringLiteral("$254"));
}

TEST_F(TwoChildrenOtherPays, FlagAtTwoKeepsSwitchingInLaterRuns)
{
    w.answers = { 7 };
    CalculateChildSupport();
    // A later run from the result window (visible now) asks nothing and
    // keeps the claimant paying size 2.
    CalculateChildSupport();
    EXPECT_EQ(w.questions.size(), 1u);
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 2);
    EXPECT_NEAR(s.TierOMSupplement2, -claimShare, 1e-4);
    EXPECT_EQ(s.OMQuestionOtherPaysTiers, QStringLiteral("2"));
}

TEST_F(TwoChildrenOtherPays, NoQuestionWhileAResultWindowIsVisible)
{
    w.form5Visible = true;
    CalculateChildSupport();
    EXPECT_TRUE(w.questions.empty());
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 1);
    EXPECT_EQ(s.ShowTiers, 0);
    EXPECT_EQ(w.shownForQuestion, 0);

    ParentsCase(2000, 5000, 2);
    SetUp();
    w.form5Visible = false;
    w.form3Visible = true;
    CalculateChildSupport();
    EXPECT_TRUE(w.questions.empty());
    EXPECT_EQ(w.shownForQuestion, 0);
}

TEST_F(TwoChildrenOtherPays, DialogChoiceWinsOverRuleAndAnswer)
{
    // Claimant chosen for size 1, where the rule has the other party pay.
    s.OMPayerChosen = 1;
    w.claimOMS[1] = true;
    w.form5Visible = true;
    CalculateChildSupport();
    EXPECT_NEAR(s.TierOMSupplement1, -claimShare / 2, 1e-4);
    EXPECT_NEAR(s.TierOMSupplement2, payerShare, 1e-4);

    // A No had switched size 2 to the claimant; the dialog's other party wins.
    s.OMQuestionOtherPaysBase = 2;
    w.claimOMS[1] = false;
    CalculateChildSupport();
    EXPECT_NEAR(s.TierOMSupplement2, payerShare, 1e-4);

    // Without the dialog in force its choices are not read.
    s.OMPayerChosen = 0;
    w.claimOMS[2] = true;
    CalculateChildSupport();
    EXPECT_NEAR(s.TierOMSupplement2, -claimShare, 1e-4);
}

TEST(OMPayer, FlaggedSizesListInAscendingOrder)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    // Claimant 1000 (owes 100), other party 6000: the other party pays in
    // every size; it has more nights in sizes 3, 5 and 6.
    auto& s = ParentsCase(1000, 6000, 6, 190);
    for (int k : { 3, 5, 6 }) {
        s.ClaimTierNights[k] = 175;
        s.PayerTierNights[k] = 190;
    }
    ApplySupportFormula();
    EXPECT_EQ(s.OMQuestionOtherPaysTiers, QStringLiteral("3,5,6"));
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 1);
    EXPECT_TRUE(s.OMQuestionClaimPaysTiers.isEmpty());
    // Every size paid by the other party: 6/7 of 1000 a year, by fifths.
    const double share = 6.0 / 7 * 1000 / 12;
    EXPECT_NEAR(s.TierOMSupplement6, share, 1e-4);
    EXPECT_NEAR(s.TierOMSupplement5, share, 1e-4);
    EXPECT_NEAR(s.TierOMSupplement4, share * 4 / 5, 1e-4);
    EXPECT_NEAR(s.TierOMSupplement1, share / 5, 1e-4);

    // The lists start empty in every run.
    s.CustodyCode = QStringLiteral("NoMinors");
    ApplySupportFormula();
    EXPECT_TRUE(s.OMQuestionOtherPaysTiers.isEmpty());
}

TEST(OMPayer, ClaimantPayingWithMoreNightsIsAskedWithItsOwnText)
{
    FakeSupportWindows w;
    // Claimant 6000, other party 1000: the claimant pays base support, and
    // has 190 nights in size 1.
    auto& s = ParentsCase(6000, 1000, 1, 190);
    w.answers = { 7 };
    CalculateChildSupport();
    ASSERT_EQ(w.questions.size(), 1u);
    EXPECT_EQ(w.questions[0].text, OMQuestionClaimPaysText(QStringLiteral("1")));
    EXPECT_TRUE(w.questions[0].text.contains(QStringLiteral("(in  those tiers)")));
    EXPECT_TRUE(w.questions[0].text.endsWith(QStringLiteral(" child(ren). ")));
    EXPECT_EQ(s.OMQuestionClaimPaysBase, 2);
    // Switched to the other party: its 1/7 of 200 a year.
    EXPECT_NEAR(s.TierOMSupplement1, 1.0 / 7 * 200 / 12, 1e-4);
}

// Both nets at or below 1255 owe 10% of themselves; with equal nights the
// base support is half the difference.
struct ZeroRow {
    const char* name;
    float claimNet, payerNet;
    int16_t zeroFlag;
    bool claimantPays;
};

void PrintTo(const ZeroRow& r, std::ostream* os) { *os << r.name; }

class OMPayerNearZero : public ::testing::TestWithParam<ZeroRow> { };

TEST_P(OMPayerNearZero, RoundedBaseSupportDecides)
{
    const ZeroRow& r = GetParam();
    FakeSupportWindows w;
    w.form5Visible = true;
    auto& s = ParentsCase(r.claimNet, r.payerNet, 1, 182.5f);
    ApplySupportFormula();
    EXPECT_EQ(s.OMQuestionZeroBase, r.zeroFlag) << r.name;
    EXPECT_EQ(s.OMQuestionZeroBaseTiers, r.zeroFlag ? QStringLiteral("1") : QString()) << r.name;
    const float expected = r.claimantPays ? -s.ClaimOMSupplementShare : s.PayerOMSupplementShare;
    EXPECT_FLOAT_EQ(s.TierOMSupplement1, expected) << r.name;
}

INSTANTIATE_TEST_SUITE_P(Rounding, OMPayerNearZero,
    ::testing::Values(ZeroRow { "base 0.40 is zero: other party pays", 1000, 1008, 1, false },
        ZeroRow { "base -0.49 is zero: other party pays", 1009.8f, 1000, 1, false },
        ZeroRow { "base -0.50 rounds to -1: claimant pays", 1010, 1000, 0, true },
        ZeroRow { "base 0.50 rounds to 1: other party pays", 1000, 1010, 0, false }));

TEST(OMPayer, ZeroBaseWithUnequalNightsTakesNoPayerFromALargerSize)
{
    // Claimant 1000 owes 100, other party 618 owes 61.80. Size 2 with equal
    // nights: base -19.10, the claimant pays. Size 1 with 200 and 165
    // nights: base -0.01, zero. The one-child column is what a one-child
    // case with these figures gives: the other party, with fewer nights,
    // pays, not the claimant who pays in size 2.
    float oneChildCase = 0;
    {
        FakeSupportWindows one;
        ParentsCase(1000, 618, 1, 200);
        CalculateChildSupport();
        oneChildCase = shared().TierOMSupplement1;
    }
    ASSERT_GT(oneChildCase, 0);

    FakeSupportWindows w;
    w.form5Visible = true;
    auto& s = ParentsCase(1000, 618, 2, 182.5f);
    s.ClaimTierNights[1] = 200;
    s.PayerTierNights[1] = 165;
    ApplySupportFormula();
    EXPECT_NEAR(s.TierBaseSupport2, -19.10, 1e-3);
    EXPECT_NEAR(s.TierBaseSupport1, -0.0129, 1e-3);
    EXPECT_NEAR(s.TierOMSupplement2, -s.ClaimOMSupplementShare, 1e-5);
    EXPECT_NEAR(s.TierOMSupplement1, s.PayerOMSupplementShare / 2, 1e-5);
    EXPECT_FLOAT_EQ(s.TierOMSupplement1, oneChildCase);
    EXPECT_EQ(s.OMQuestionZeroBase + s.OMQuestionClaimPaysBase + s.OMQuestionOtherPaysBase, 0);

    // The dialog may still make the claimant pay in size 1.
    s.OMPayerChosen = 1;
    w.claimOMS[1] = w.claimOMS[2] = true;
    ApplySupportFormula();
    EXPECT_NEAR(s.TierOMSupplement1, -s.ClaimOMSupplementShare / 2, 1e-5);
    EXPECT_NEAR(s.TierOMSupplement2, -s.ClaimOMSupplementShare, 1e-5);
}

// The case's own size with a base support that rounds to 0 and unequal
// nights has no larger size to take a payer from: the party with fewer
// nights pays, the dialog may still choose the other, and no question comes.
TEST(OMPayer, ZeroBaseWithUnequalNightsAndNothingToCarry)
{
    struct Row {
        const char* what;
        float claimNet, payerNet, claimNights;
        bool chooseClaimant;
        bool claimantPays;
        const char* childSupport;
    } rows[] = {
        // Base -0.0129 (10 % of each net, 200 of 365 nights with the claimant).
        { "other party has fewer nights", 1000, 618, 200, false, false, "$6" },
        // Base 0.0119, the claimant with 165 nights.
        { "claimant has fewer nights", 618, 1000, 165, false, true, "-$6" },
        { "the dialog chooses the claimant", 1000, 618, 200, true, true, "-$10" },
    };
    for (const Row& r : rows) {
        FakeSupportWindows w;
        auto& s = ParentsCase(r.claimNet, r.payerNet, 1, r.claimNights);
        s.OMPayerChosen = r.chooseClaimant ? 1 : 0;
        w.claimOMS[1] = r.chooseClaimant;
        CalculateChildSupport();
        ASSERT_EQ(RoundDollars(s.TierBaseSupport1), 0) << r.what;
        const float expected = r.claimantPays ? -s.ClaimOMSupplementShare : s.PayerOMSupplementShare;
        EXPECT_GT(std::abs(expected), 6) << r.what;
        EXPECT_FLOAT_EQ(s.TierOMSupplement1, expected) << r.what;
        EXPECT_FLOAT_EQ(s.OMSupplement, expected) << r.what;
        EXPECT_EQ(w.childSupport, QString::fromLatin1(r.childSupport)) << r.what;
        EXPECT_EQ(s.OMQuestionZeroBase + s.OMQuestionClaimPaysBase + s.OMQuestionOtherPaysBase, 0) << r.what;
        EXPECT_TRUE(w.questions.empty()) << r.what;
    }
}

TEST(OMPayer, ZeroBaseQuestionAndRestoreFlags)
{
    FakeSupportWindows w;
    auto& s = ParentsCase(1000, 1008, 1, 182.5f);
    w.answers = { 7 };
    CalculateChildSupport();
    ASSERT_EQ(w.questions.size(), 1u);
    EXPECT_EQ(w.questions[0].text, OMQuestionZeroBaseText(QStringLiteral("1")));
    EXPECT_EQ(s.OMQuestionZeroBase, 2);
    EXPECT_FLOAT_EQ(s.TierOMSupplement1, -s.ClaimOMSupplementShare);

    // The payer dialog's restore puts every flag at 1: default payer again,
    // and no question while the result window is up.
    s.OMQuestionOtherPaysBase = s.OMQuestionClaimPaysBase = s.OMQuestionZeroBase = s.OMQuestionSpare = 1;
    ApplySupportFormula();
    EXPECT_EQ(w.questions.size(), 1u);
    EXPECT_FLOAT_EQ(s.TierOMSupplement1, s.PayerOMSupplementShare);
}

TEST(OMPayer, NoFlaggedSizeNeverAsksNorReruns)
{
    FakeSupportWindows w;
    auto& s = ParentsCase(2000, 5000, 3, 200);
    CalculateChildSupport();
    EXPECT_TRUE(w.questions.empty());
    EXPECT_EQ(w.worksheets, 1);
    EXPECT_EQ(w.shownForQuestion, 0);
    EXPECT_EQ(s.ShowTiers, 0);
    EXPECT_TRUE(w.form1Visible);
}

} // namespace
