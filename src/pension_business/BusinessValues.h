#pragma once
// Business totals and the incomes derived from them, on the shared values of
// one party's business dialog.
#include "common/SharedValues.h"

#include <array>

using SharedFloat = float SharedValues::*;

// The 21 amounts of a column in the order the dialog totals them.
enum class BusItem {
    AWages,
    ATips,
    BTips,
    CTips,
    COT,
    BWages,
    CWages,
    DWages,
    CPass,
    DPass,
    REIT,
    AW2,
    BW2,
    CW2,
    DW2,
    ACap,
    BCap,
    CCap,
    DCap,
    ANot,
    BNot
};
constexpr int BusItemCount = 21;

// One party's business values by column (0 the party, 1 the new spouse).
struct BusinessValueNames {
    std::array<std::array<SharedFloat, 2>, BusItemCount> amounts;
    std::array<SharedFloat, 2> TotalWages, SCorpWages, TotalPass, TotalIncome;
    // The income window's values read and written here.
    std::array<SharedFloat, 2> BusinessIncome, Wages, ShortTermGains;
    std::array<SharedFloat, 2> SubjectToSE, ShortTermPlusPassThru, WagesPlusSCorpWages;
    SharedFloat amount(BusItem item, int column) const { return amounts[size_t(item)][column != 0 ? 1 : 0]; }
};
const BusinessValueNames& ClaimBusinessValues();
const BusinessValueNames& PayerBusinessValues();

struct BusinessColumnTotals {
    float TotalWages = 0, TotalPass = 0, TotalIncome = 0, SCorpWages = 0;
};
// Each sum formed in double and held once in single precision; the business
// total adds the two held totals. Losses count with their sign.
BusinessColumnTotals BusinessTotals(const std::array<float, BusItemCount>& amounts);

struct DerivedIncomes {
    float SubjectToSE = 0, ShortTermPlusPassThru = 0, WagesPlusSCorpWages = 0;
};
DerivedIncomes DeriveIncomes(
    float businessIncome, float shortTermGains, float wages, const BusinessColumnTotals& totals);

// The totals of both columns, then each column's business total into the
// party's and the new spouse's business income.
void FormBusinessTotals(const BusinessValueNames& names);
// The six derived incomes from the income window's business income, short
// term gains and wages and the dialog's pass-thru and S-corporation wages.
void DeriveBusinessIncomes(const BusinessValueNames& names);
// Multiplies the 21 amounts and the total wages and pass-thru of both
// columns by the factor, each product held in single precision.
void ScaleBusinessValues(const BusinessValueNames& names, float factor);
