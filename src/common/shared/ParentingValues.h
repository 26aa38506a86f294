#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct ParentingValues {
    // Per child, 0 the youngest .. 5 the sixth; 6 the all-children average.
    std::array<float, 7> ClaimChildNights{};
    std::array<float, 7> PayerChildNights{};
    std::array<float, 7> ClaimChildShare{};
    std::array<float, 7> PayerChildShare{};
    // Per family size 1..6; element 0 is not used.
    std::array<float, 7> ClaimTierNights{};
    std::array<float, 7> PayerTierNights{};
};
