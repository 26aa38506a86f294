#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

// The font of the order sheets and their printouts: a name and a size.
struct OrderFont {
    QString Name = QStringLiteral("Tahoma");
    float Size = 10;
};

struct OrdersValues {
    // Start-up sets Tahoma 10; the sheets' font commands set the name and 9,
    // the case reader the name.
    OrderFont OrderFormFont;
    // The factor of the last size command of either order sheet: 0.86 after a
    // reduction, 1 / 0.86 after "Full Size"; 0 before the first one.
    double SheetReduceRatio = 0;
    // Continuation pages of the order's item "Other" and of the addendum.
    int16_t UCSOExtraPages = 0;
    int16_t AddendumExtraPages = 0;
};
