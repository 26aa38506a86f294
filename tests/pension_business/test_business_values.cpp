/*
 * Checks the arithmetic behind the business dialog without opening a window. The pure functions
 * come first: BusinessTotals adds one column of amounts, and DeriveIncomes combines those totals
 * with amounts from the income window. The later tests run the same sums through the shared
 * values, where FormBusinessTotals has to come before DeriveBusinessIncomes or
 * ScaleBusinessValues, because both work on what it stored. Those tests call resetShared first,
 * since the shared values outlive a single test.
 */
#include "pension_business/BusinessValues.h"

#include <gtest/gtest.h>

namespace {
using enum BusItem;

// Builds one column from only the items a case cares about. Unlisted items stay 0, and an item
// listed twice keeps its last value.
std::array<float, BusItemCount> amounts(std::initializer_list<std::pair<BusItem, float>> list)
{
    std::array<float, BusItemCount> a {};
    for (auto [item, v] : list)
        a[size_t(item)] = v;
    return a;
}

TEST(BusinessTotals, WorkedCases)
{
    // Income is wages plus pass-through, and SCorpWages takes the wages, tips and overtime of C
    // and D only. For C, 40000 + 2000 gives 42000 of wages, and 15000 of pass-through makes the
    // income 57000.
    const struct {
        const char* what;
        std::array<float, BusItemCount> a;
        float wages, pass, income, scorp, subjectToSE;
    } cases[] = {
        { "business A and a loss in B", amounts({ { AWages, 30000 }, { BWages, -5000 } }), 25000, 0, 25000, 0, 25000 },
        { "S-corporation C", amounts({ { CWages, 40000 }, { CTips, 2000 }, { CPass, 15000 } }), 42000, 15000, 57000,
            42000, 0 },
        { "REIT alone", amounts({ { REIT, 1000 } }), 0, 1000, 1000, 0, 0 },
        { "not qualified counts like qualified",
            amounts({ { ANot, 700 }, { BNot, 300 }, { ATips, 50 }, { BTips, 25 } }), 1075, 0, 1075, 0, 1075 },
        { "D and the overtime premium", amounts({ { DWages, 9000 }, { DPass, -2000 }, { COT, 400 } }), 9400, -2000,
            7400, 9400, 0 },
        { "W-2 wages and assets change no total",
            amounts(
                { { AW2, 1 }, { BW2, 2 }, { CW2, 3 }, { DW2, 4 }, { ACap, 5 }, { BCap, 6 }, { CCap, 7 }, { DCap, 8 } }),
            0, 0, 0, 0, 0 },
        // Summed wider than single and held once: in single steps 16777216 + 1 + 1 stays 16777216.
        { "one rounding", amounts({ { AWages, 16777216 }, { ATips, 1 }, { BTips, 1 } }), 16777218, 0, 16777218, 0,
            16777218 },
    };
    for (const auto& c : cases) {
        const BusinessColumnTotals t = BusinessTotals(c.a);
        EXPECT_EQ(t.TotalWages, c.wages) << c.what;
        EXPECT_EQ(t.TotalPass, c.pass) << c.what;
        EXPECT_EQ(t.TotalIncome, c.income) << c.what;
        EXPECT_EQ(t.SCorpWages, c.scorp) << c.what;
        // With the column's own income passed in, what is left after pass-through and
        // S-corporation wages is the A and B part. For D that is 7400 - (-2000) - 9400 = 0.
        EXPECT_EQ(DeriveIncomes(t.TotalIncome, 0, 0, t).SubjectToSE, c.subjectToSE) << c.what;
    }
}

TEST(BusinessTotals, DerivedIncomesAddTheWindowValues)
{
    BusinessColumnTotals t;
    t.TotalPass = 15000;
    t.SCorpWages = 42000;
    // The arguments are business income, short-term gains and wages, in that order: 1000 + 15000
    // gives 16000, and 30000 + 42000 gives 72000.
    const DerivedIncomes d = DeriveIncomes(57000, 1000, 30000, t);
    EXPECT_EQ(d.SubjectToSE, 0);
    EXPECT_EQ(d.ShortTermPlusPassThru, 16000);
    EXPECT_EQ(d.WagesPlusSCorpWages, 72000);
    // No floor: a window business income below the dialog's parts gives a negative SE income.
    EXPECT_EQ(DeriveIncomes(0, 0, 0, t).SubjectToSE, -57000);
}

TEST(BusinessValues, EveryCallFormsBothColumnsAndBothBusinessIncomes)
{
    resetShared();
    SharedValues& s = shared();
    s.ClaimBusAWages = 30000;
    s.ClaimBusBWages = -5000;
    s.ClaimSpouseBusCOT = 250; // from a case file
    // Stale incomes in both columns: the call has to overwrite them, not add to them.
    s.ClaimBusinessIncome = 99;
    s.ClaimSpouseBusinessIncome = 99;
    FormBusinessTotals(ClaimBusinessValues());
    EXPECT_EQ(s.ClaimBusTotalWages, 25000);
    EXPECT_EQ(s.ClaimBusinessIncome, 25000);
    EXPECT_EQ(s.ClaimSpouseBusTotalWages, 250);
    EXPECT_EQ(s.ClaimSpouseBusSCorpWages, 250);
    EXPECT_EQ(s.ClaimBusSCorpWages, 0) << "the new spouse's overtime stays in column 1";
    EXPECT_EQ(s.ClaimSpouseBusinessIncome, 250);
    EXPECT_EQ(s.PayerBusTotalWages, 0);
}

TEST(BusinessValues, DerivedIncomesReadTheIncomeWindowsBusinessIncome)
{
    resetShared();
    SharedValues& s = shared();
    s.PayerBusCWages = 40000;
    s.PayerBusCTips = 2000;
    s.PayerBusCPass = 15000;
    s.PayerWages = 30000;
    s.PayerShortTermGains = 1000;
    s.PayerSpouseWages = 500;
    FormBusinessTotals(PayerBusinessValues());
    // Needs the totals formed on the line before. The business income is then 57000, so 57000 -
    // 15000 - 42000 leaves 0.
    DeriveBusinessIncomes(PayerBusinessValues());
    EXPECT_EQ(s.PayerIncomeSubjectToSE, 0);
    EXPECT_EQ(s.PayerShortTermPlusPassThru, 16000);
    EXPECT_EQ(s.PayerWagesPlusSCorpWages, 72000);
    EXPECT_EQ(s.PayerSpouseWagesPlusSCorpWages, 500);
    // The window emptied its business box: the derived income follows the window.
    s.PayerBusinessIncome = 0;
    DeriveBusinessIncomes(PayerBusinessValues());
    EXPECT_EQ(s.PayerIncomeSubjectToSE, -57000);
    EXPECT_EQ(s.ClaimIncomeSubjectToSE, 0);
}

TEST(BusinessValues, ConversionScalesAmountsAndTwoTotalsOnly)
{
    resetShared();
    SharedValues& s = shared();
    s.ClaimBusAWages = 500;
    s.ClaimSpouseBusREIT = 10;
    FormBusinessTotals(ClaimBusinessValues());
    // Scales what is already stored and does not form the totals again, so the totals must exist
    // beforehand. 500 a week times 52.142857 becomes 26071.428 a year.
    ScaleBusinessValues(ClaimBusinessValues(), 52.142857f);
    EXPECT_EQ(s.ClaimBusAWages, 26071.428f);
    EXPECT_EQ(s.ClaimBusTotalWages, 26071.428f);
    EXPECT_EQ(s.ClaimSpouseBusREIT, 521.42859f);
    EXPECT_EQ(s.ClaimSpouseBusTotalPass, 521.42859f);
    // Business totals, S-corporation wages and business incomes keep the old period.
    EXPECT_EQ(s.ClaimBusTotalIncome, 500);
    EXPECT_EQ(s.ClaimBusinessIncome, 500);
    EXPECT_EQ(s.ClaimSpouseBusTotalIncome, 10);
}
}
