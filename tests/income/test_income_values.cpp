/*
 * Checks how income amounts are converted between pay periods and summed into totals, down to the
 * last bit of single precision. The tests on party amounts start with resetShared, write fields of
 * the shared values, run ScaleIncomeValues or FormIncomeTotals on the list for the claimant or the
 * other party, and read the same fields back. Figures are compared for equality, so a change in
 * where a result is rounded fails here even when it is far below a cent.
 */
#include "common/SharedValues.h"
#include "income/IncomeValueNames.h"

#include <gtest/gtest.h>

namespace {
using P = IncomePeriod;

struct FactorCase {
    P from, to;
    float expected;
};

TEST(IncomePeriods, FactorsFromWholeConstantsHeldInSingle)
{
    // The year has 365 days and the week 40 hours, and the SemiWeekly period spans 14 days.
    // Monthly to weekly is 12 x 7 / 365 = 84/365. The quotients are formed in double and rounded
    // once to float.
    const FactorCase cases[] = {
        {P::Yearly, P::Yearly, 1.0f},
        {P::Monthly, P::Yearly, 12.0f},
        {P::SemiWeekly, P::Yearly, float(365.0 / 14)},
        {P::Weekly, P::Yearly, float(365.0 / 7)},
        {P::Hourly, P::Yearly, float(365.0 / 7 * 40)},
        {P::Yearly, P::Hourly, float(7.0 / 14600)},
        {P::Monthly, P::Weekly, float(84.0 / 365)},
        {P::Weekly, P::Monthly, float(365.0 / 84)},
        {P::Hourly, P::Monthly, float(365.0 / 84 * 40)},
        {P::Weekly, P::SemiWeekly, 2.0f},
        {P::SemiWeekly, P::Weekly, 0.5f},
        {P::SemiWeekly, P::Hourly, 1.0f / 80},
        {P::Hourly, P::SemiWeekly, 80.0f},
        {P::Hourly, P::Weekly, 40.0f},
        {P::Weekly, P::Hourly, 1.0f / 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IncomePeriodFactor(c.from, c.to), c.expected) << int(c.from) << "->" << int(c.to);
    // The worked figures.
    EXPECT_EQ(IncomePeriodFactor(P::SemiWeekly, P::Yearly), 26.071428f);
    EXPECT_EQ(IncomePeriodFactor(P::Hourly, P::Yearly), 2085.7144f);
}

TEST(IncomePeriods, ConversionsAreNotExactlyReversible)
{
    // 1000 x 84/365 gives 230.13699, and multiplying that by 365/84 lands one float step above
    // 1000, so a change of period and back is not neutral.
    resetShared();
    auto& s = shared();
    s.ClaimWages = 1000;
    ScaleIncomeValues(ClaimIncomeValues(), IncomePeriodFactor(P::Monthly, P::Weekly));
    EXPECT_EQ(s.ClaimWages, 230.13699f);
    ScaleIncomeValues(ClaimIncomeValues(), IncomePeriodFactor(P::Weekly, P::Monthly));
    EXPECT_EQ(s.ClaimWages, 1000.0000610f);

    s.ClaimWages = 25;
    ScaleIncomeValues(ClaimIncomeValues(), IncomePeriodFactor(P::Hourly, P::Yearly));
    EXPECT_EQ(s.ClaimWages, 52142.859f);

    s.ClaimWages = 60000;
    ScaleIncomeValues(ClaimIncomeValues(), IncomePeriodFactor(P::Yearly, P::Monthly));
    EXPECT_EQ(s.ClaimWages, 5000.0f);
}

TEST(IncomePeriods, ConversionReachesEveryPeriodAmountAndNothingYearly)
{
    resetShared();
    auto& s = shared();
    // The first six fields are amounts per period and must grow twelvefold. The last three are
    // yearly already, and scaling them would count them twelve times.
    s.PayerSpouseNonFICATaxableIncome = 10;
    s.PayerSpouseTotalIncome = 10;
    s.PayerTotalIncome = 3;
    s.PayerPriorChildSupportPaid = 1;
    s.PayerSpousePriorAlimonyPaidAfter2018 = 2;
    s.PayerStateOnlyIncome = 0.1;
    s.PayerIRADeduction = 7000;
    s.PayerItemizedTotal = 9000;
    s.PayerGrossIncome = 500;
    ScaleIncomeValues(PayerIncomeValues(), 12.0f);
    EXPECT_EQ(s.PayerSpouseNonFICATaxableIncome, 120.0f);
    EXPECT_EQ(s.PayerSpouseTotalIncome, 120.0f);
    EXPECT_EQ(s.PayerTotalIncome, 36.0f);
    EXPECT_EQ(s.PayerPriorChildSupportPaid, 12.0f);
    EXPECT_EQ(s.PayerSpousePriorAlimonyPaidAfter2018, 24.0f);
    // Kept in double: 0.1 x 12, not the single-precision product.
    EXPECT_EQ(s.PayerStateOnlyIncome, 0.1 * 12.0);
    EXPECT_EQ(s.PayerIRADeduction, 7000.0f);
    EXPECT_EQ(s.PayerItemizedTotal, 9000.0f);
    EXPECT_EQ(s.PayerGrossIncome, 500.0f);
}

TEST(IncomeTotals, ClaimantsAddsAllFifteenOnceOtherPartysAddsTheWideItemsApart)
{
    // 16777216 + 1 + 1 + 1: one rounding gives 16777220 (the tie goes to the
    // even neighbour); rounding the thirteen first loses the first 1, so the
    // other party's total is 16777218.
    resetShared();
    auto& s = shared();
    s.ClaimWages = 16777216;
    s.ClaimEmployeeTips = 1;
    s.ClaimStateOnlyIncome = 1;
    s.ClaimNonFICATaxableIncome = 1;
    s.PayerWages = 16777216;
    s.PayerEmployeeTips = 1;
    s.PayerStateOnlyIncome = 1;
    s.PayerNonFICATaxableIncome = 1;
    // The spouse's 2.75 goes to the spouse total alone: added to the claimant's 16777219 it would
    // round to 16777222.
    s.ClaimSpouseMilitaryPay = 2.5f;
    s.ClaimSpouseSocialSecurityBenefits = 0.25f;
    FormIncomeTotals(ClaimIncomeValues());
    FormIncomeTotals(PayerIncomeValues());
    EXPECT_EQ(s.ClaimTotalIncome, 16777220.0f);
    EXPECT_EQ(s.PayerTotalIncome, 16777218.0f);
    EXPECT_EQ(s.ClaimSpouseTotalIncome, 2.75f);
    EXPECT_EQ(s.PayerSpouseTotalIncome, 0.0f);
}

TEST(IncomeTotals, YearlyGrossIncomeByPeriod)
{
    // Hourly 25 gives 52142.855 here, one float step below the 52142.859 that scaling by the
    // rounded factor gives above, so the two ways cannot be exchanged.
    const struct {
        P period;
        float total, gross;
    } cases[] = {
        {P::Monthly, 1000, 12000},
        {P::SemiWeekly, 2000, 52142.855f},
        {P::Weekly, 1000, 52142.855f},
        {P::Hourly, 25, 52142.855f},
        {P::Yearly, 52000, 52000},
    };
    for (const auto& c : cases) EXPECT_EQ(YearlyGrossIncome(c.total, c.period), c.gross) << int(c.period);
}
}
