#pragma once
// The Michigan pension subtraction and the arithmetic of the pension dialogs
// on the shared values: column totals, the period conversion and the fold of
// the hidden public amounts that older case files carry.
#include "common/SharedValues.h"

#include <array>
#include <cstdint>

using SharedFloat = float SharedValues::*;

// One party's pension values by box and column (0 the party, 1 the new spouse).
struct PensionValueNames {
    std::array<SharedFloat, 2> MilRail, Private, Public, PublicNot, Total;
    SharedFloat Deduction;
};
const PensionValueNames& ClaimPensionValues();
const PensionValueNames& PayerPensionValues();

// The part of amount a limit allows: a limit of exactly 1 is no limit, 0
// allows nothing, any other the smaller of the two.
void PensionLimits(const float& limit, const float& amount, float& result);

struct PensionAmounts {
    float MilRail = 0, Private = 0, Public = 0;
};
// Birth groups as the dialog's option indices; -1 for none selected.
constexpr int16_t NoBirthGroup = -1;
// The subtraction for a party (and, when filing jointly, the new spouse).
float MichiganPensionSubtraction(
    int16_t birthGroup, bool joint, const PensionAmounts& party, const PensionAmounts& spouse);

// Folds the hidden public amounts into the public ones and computes the
// subtraction into the party's deduction value.
void GetPensionDeduction(const PensionValueNames& names, bool joint, int16_t birthGroup);

// Both column totals from the four amounts of each column.
void FormPensionTotals(const PensionValueNames& names);

// Multiplies the ten values (four amounts and the total, column 0 then 1) by
// the factor, each product held in single precision.
void ScalePensionValues(const PensionValueNames& names, float factor);
