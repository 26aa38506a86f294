#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct ReportsValues {
    // Working copies of the preparer settings, read again before each use.
    QString PreparerNameSetting;
    QString PreparerOfficeSetting;
    // Split custody: the minor children in each party's possession. The case
    // window never offers split custody, so these stay 0 in practice.
    int16_t ClaimSplitChildren = 0;
    int16_t PayerSplitChildren = 0;
};
