#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct TaxValues {
    // Monthly net incomes the child support formula uses (yearly net / 12,
    // then the typed-over and second-family adjustments).
    float ClaimMonthlyNet = 0;
    float PayerMonthlyNet = 0;
    // Yearly child and dependent care credits.
    float ClaimChildCareCredit = 0;
    float PayerChildCareCredit = 0;
};
