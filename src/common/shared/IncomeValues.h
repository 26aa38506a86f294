#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct IncomeValues {
    // Income window values that the pension, business and impute dialogs
    // read and write as well.
    float ClaimWages = 0, ClaimSpouseWages = 0, PayerWages = 0, PayerSpouseWages = 0;
    float ClaimShortTermGains = 0, ClaimSpouseShortTermGains = 0, PayerShortTermGains = 0, PayerSpouseShortTermGains = 0;
    float ClaimBusinessIncome = 0, ClaimSpouseBusinessIncome = 0, PayerBusinessIncome = 0, PayerSpouseBusinessIncome = 0;
    float ClaimPensionIncome = 0, ClaimSpousePensionIncome = 0, PayerPensionIncome = 0, PayerSpousePensionIncome = 0;
    // "Claimant" or "Other Party": whose wages the impute dialog sets.
    QString ImputedParty;

    // The parties' yearly gross incomes as the income windows last made them
    // (read by the case window's care-credit check).
    float ClaimGrossIncome = 0;
    float PayerGrossIncome = 0;
};
