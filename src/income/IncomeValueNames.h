#pragma once
// The income windows' arithmetic on the shared values, without windows: the
// names of one party's values by box and column, the entry periods and their
// factors, the column totals, the yearly gross income and the period
// conversion.
#include "common/SharedValues.h"

#include <QString>
#include <array>
#include <cstdint>

// One shared amount: single precision, or double for the other party's
// state-only incomes.
struct AmountName {
    float SharedValues::*single = nullptr;
    double SharedValues::*wide = nullptr;

    double get() const;
    // Stores a number read from a box: rounded to single precision unless wide.
    void set(double value) const;
    // Multiplies by a period factor: single x single rounded to single, or kept in double.
    void scale(float factor) const;
};

// The fifteen income items, in the order the totals handle them.
enum class IncomeItem {
    Earned, Tips, OT, Self, EarnedExempt, ST, Military, TotalPension, FedOnly, StOnly, LT, PriorMaint, Free, SS,
    SSChild
};
constexpr int IncomeItemCount = 15;
// The stem of the item's box array: ClaimEarned / PayerEarned.
QString IncomeItemStem(IncomeItem item);
// The order the period conversion handles them in.
const std::array<IncomeItem, IncomeItemCount>& IncomeItemsInPeriodOrder();

// The nine deductions the formula allows, in the order the period conversion
// handles them; each a single box.
enum class FormulaDeduction {
    PriorChildSupport, PriorMaintPaid, PriorMaintPaid1, PriorMaintPaid2, PriorMaintPaid3, PriorHealth, LifeIns,
    MandDues, Contributions
};
constexpr int FormulaDeductionCount = 9;
QString FormulaDeductionStem(FormulaDeduction d);

// The always-yearly boxes of the adjustments and credits pages.
enum class YearlyBox { IRADeduct, OtherDeduct, SelfRetirementDeduct, SelfHealthDeduct, ItemizedAmount, ItemizedNoLimit, OtherCredits };
constexpr int YearlyBoxCount = 7;
QString YearlyBoxStem(YearlyBox b);

struct IncomeValueNames {
    // items[item][column]
    std::array<std::array<AmountName, 2>, IncomeItemCount> items;
    std::array<float SharedValues::*, 2> total;
    float SharedValues::*gross;
    std::array<AmountName, FormulaDeductionCount> deductions;
    std::array<AmountName, YearlyBoxCount> yearly;
    int16_t SharedValues::*childrenUnder6;
    int16_t SharedValues::*children6To17;
    int16_t SharedValues::*eicChildren;
    // The other party's totals add the state-only and non-FICA items apart, in double.
    bool wideStateOnly;

    const AmountName& item(IncomeItem i, int column) const { return items[size_t(i)][size_t(column)]; }
    const AmountName& deduction(FormulaDeduction d) const { return deductions[size_t(d)]; }
    const AmountName& yearlyValue(YearlyBox b) const { return yearly[size_t(b)]; }
};
const IncomeValueNames& ClaimIncomeValues();
const IncomeValueNames& PayerIncomeValues();

// The entry period of an income window: the item of its "Entry Time Period" menu with the mark.
enum class IncomePeriod { Yearly = 0, Monthly = 1, SemiWeekly = 2, Weekly = 3, Hourly = 4 };
// "YEARLY", "MONTHLY", "SEMIWEEKLY", "WEEKLY", "HOURLY".
QString IncomePeriodLabel(IncomePeriod period);
// The factor from one period to another: worked out in double from whole
// constants, left to right, then held in single precision (365 / 14 is 26.071428).
float IncomePeriodFactor(IncomePeriod from, IncomePeriod to);

// Both column totals from the items as they stand.
void FormIncomeTotals(const IncomeValueNames& names);
// A column total in the period made yearly, formed in double, held in single.
float YearlyGrossIncome(float total, IncomePeriod period);
// Multiplies every period amount by the factor: column 0's items and total,
// the nine deductions, then column 1's items and total.
void ScaleIncomeValues(const IncomeValueNames& names, float factor);

// The sum of a column's items turned yearly by the factor, one item left out
// (for a check of the total with that item at a new amount).
double IncomeColumnSumWithout(const IncomeValueNames& names, int column, double toYearly, IncomeItem leftOut);
