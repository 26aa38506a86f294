#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct CaseFileValues {
    // 1 when the last "Open Client Data From File" was cancelled; the
    // open-and-go commands read it and set it back.
    int16_t OpenCancelled = 0;
};
