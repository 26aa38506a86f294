#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct CalculatorsValues {
    // The time-value calculator's chosen type, 0 until an option is chosen;
    // it outlives the window, so a reopened window still holds it.
    int16_t FinCalcType = 0;
};
