/*
 * Checks the pension arithmetic at two levels. PensionLimits and MichiganPensionSubtraction take
 * plain amounts and are compared with worked results, while GetPensionDeduction, FormPensionTotals
 * and ScalePensionValues work on the one shared() record, through the columns that
 * ClaimPensionValues() or PayerPensionValues() names. The tests that use the record call
 * resetShared() before they fill in fields, so that nothing from an earlier test enters a sum.
 * Totals are formed before the deduction or the scaling, because those steps work beside a total
 * that already stands.
 */
#include "pension_business/PensionValues.h"

#include <gtest/gtest.h>

namespace {
// A limit of exactly 1 is a marker, not one dollar: 250000 passes whole. A limit of 0 cuts 5000 to
// 0, and otherwise the smaller wins, so -200 stays -200 under 67676. Negative amounts are not
// raised to zero at this level; the subtraction cases below show that done there.
TEST(PensionLimits, LimitOfOneIsNoneZeroAllowsNothingElseTheSmaller)
{
    const struct {
        float limit, amount, result;
    } cases[] = {
        { 1, 250000, 250000 },
        { 0, 5000, 0 },
        { 5000, 5000, 5000 },
        { 5000, 7000, 5000 },
        { 5000, 3000, 3000 },
        { 67676, -200, -200 },
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a call that left the result unwritten would fail.
        float r = -1;
        PensionLimits(c.limit, c.amount, r);
        EXPECT_EQ(r, c.result) << c.limit << " " << c.amount;
    }
}

TEST(MichiganPensionSubtraction, WorkedCases)
{
    const struct {
        const char* what;
        int16_t group;
        bool joint;
        // The three amounts stand in the order military, private, public.
        PensionAmounts party, spouse;
        float expected;
    } cases[] = {
        { "after 1958, private and public over the limit", 2, false, { 0, 50000, 30000 }, {}, 67676 },
        { "1946-1952, military alone over the limit", 1, false, { 70000, 10000, 0 }, {}, 70000 },
        { "before 1946, public in full", 0, false, { 0, 20000, 80000 }, {}, 80000 },
        { "before 1946, private limited to what is left", 0, false, { 10000, 40000, 30000 }, {}, 67676 },
        { "1953-1958 joint", 4, true, { 0, 60000, 0 }, { 0, 60000, 0 }, 120000 },
        { "1953-1958 single ignores the spouse", 4, false, { 0, 60000, 0 }, { 0, 60000, 0 }, 60000 },
        { "after 1958 joint over the joint limit", 2, true, { 0, 100000, 0 }, { 0, 100000, 0 }, 135352 },
        { "military exactly the limit, group 1", 1, false, { 67676, 9000, 9000 }, {}, 67676 },
        { "military exactly the limit, group 4", 4, false, { 67676, 9000, 0 }, {}, 67676 },
        { "military exactly the limit, group 2", 2, false, { 67676, 0, 9000 }, {}, 67676 },
        { "military exactly the limit, hidden group 5", 5, false, { 67676, 9000, 9000 }, {}, 67676 },
        { "hidden group 5 like group 1", 5, false, { 0, 50000, 30000 }, {}, 67676 },
        { "under the limit everything counts", 2, false, { 1000, 2000, 3000 }, {}, 6000 },
        { "hidden group 3 gives nothing", 3, false, { 10000, 20000, 30000 }, {}, 0 },
        { "no group gives nothing", NoBirthGroup, true, { 10000, 20000, 30000 }, { 1, 1, 1 }, 0 },
        // A pension typed negative brought in none: it takes nothing from the
        // other kinds' subtraction nor from what their limit leaves them.
        { "a negative private amount beside military at the limit", 2, false, { 67676, -1000, 0 }, {}, 67676 },
        { "before 1946, a negative private amount", 0, false, { 7676, -500, 60000 }, {}, 67676 },
        { "a negative amount alone subtracts nothing", 2, false, { -5000, -5000, -5000 }, {}, 0 },
        { "a negative public amount beside private over the limit", 2, false, { 0, 80000, -5000 }, {}, 67676 },
        { "before 1946, a negative military amount", 0, false, { -5000, 20000, 0 }, {}, 20000 },
        { "joint, the party's negative beside the spouse's", 2, true, { 0, -5000, 0 }, { 0, 30000, 0 }, 30000 },
    };
    // Exact comparison works on these floats because the amounts are whole numbers small enough
    // for a float to hold without rounding. For group 0, { 10000, 40000, 30000 } leaves private
    // 67676 - 40000 = 27676, and 10000 + 30000 + 27676 = 67676; with public at 80000 nothing is
    // left for private, yet the 80000 stands.
    for (const auto& c : cases)
        EXPECT_EQ(MichiganPensionSubtraction(c.group, c.joint, c.party, c.spouse), c.expected) << c.what;
}

TEST(GetPensionDeduction, FoldsTheHiddenPublicAmountOfAnOlderFile)
{
    resetShared();
    SharedValues& s = shared();
    s.ClaimPublicPension = 10000;
    s.ClaimPublicPensionNot = 5000;
    s.ClaimSpousePublicPensionNot = 700;
    FormPensionTotals(ClaimPensionValues());
    // The total already counts the "Not" amount before it is folded, 10000 + 5000, so the fold
    // must move money between fields without adding to the total again.
    ASSERT_EQ(s.ClaimPensionIncome, 15000);
    GetPensionDeduction(ClaimPensionValues(), false, 2);
    EXPECT_EQ(s.ClaimPensionDeduction, 15000);
    EXPECT_EQ(s.ClaimPublicPension, 15000);
    EXPECT_EQ(s.ClaimPublicPensionNot, 0);
    EXPECT_EQ(s.ClaimSpousePublicPension, 700);
    EXPECT_EQ(s.ClaimSpousePublicPensionNot, 0);
    EXPECT_EQ(s.ClaimPensionIncome, 15000) << "the total keeps its sum";
    // A second call finds nothing left to fold and gives the same.
    GetPensionDeduction(ClaimPensionValues(), false, 2);
    EXPECT_EQ(s.ClaimPensionDeduction, 15000);
    EXPECT_EQ(s.PayerPensionDeduction, 0);
}

// The claimant's column holds a stray 1 here. Were the columns mixed up, it would show in one of
// the two deductions instead of 60000 + 60000 = 120000 and 0.
TEST(GetPensionDeduction, OtherPartyUsesItsOwnValues)
{
    resetShared();
    SharedValues& s = shared();
    s.PayerPrivatePension = 60000;
    s.PayerSpousePrivatePension = 60000;
    s.ClaimPrivatePension = 1;
    GetPensionDeduction(PayerPensionValues(), true, 4);
    EXPECT_EQ(s.PayerPensionDeduction, 120000);
    EXPECT_EQ(s.ClaimPensionDeduction, 0);
}

TEST(PensionTotals, BothColumnsAndTheConversionOfTotalsByProduct)
{
    resetShared();
    SharedValues& s = shared();
    s.ClaimPrivatePension = 1200;
    s.ClaimMilRailPension = 0.1f;
    s.ClaimSpousePublicPension = 24;
    FormPensionTotals(ClaimPensionValues());
    // The sum is made in double and rounded to float once at the end; the expected value repeats
    // that order because 0.1f is not exact.
    EXPECT_EQ(s.ClaimPensionIncome, float(1200.0 + double(0.1f)));
    EXPECT_EQ(s.ClaimSpousePensionIncome, 24);
    // The factor is about a twelfth, taking 1200 to 100 and 24 to 2.
    ScalePensionValues(ClaimPensionValues(), 0.083333336f);
    EXPECT_EQ(s.ClaimPrivatePension, 100);
    EXPECT_EQ(s.ClaimSpousePublicPension, 2);
    EXPECT_EQ(s.ClaimSpousePensionIncome, 2);
    // The total is multiplied itself, not summed again from the scaled parts, which could round
    // differently in the last digit.
    EXPECT_EQ(s.ClaimPensionIncome, float(double(float(1200.0 + double(0.1f))) * 0.083333336f));
}
}
