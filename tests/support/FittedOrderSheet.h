#pragma once
// One order sheet fitted to the screen the test's Ui reports, as start-up
// fits it.
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/OrderSheets.h"
#include "ui/VbForm.h"

inline SheetWindow& FittedOrderSheet(bool spousal)
{
    if (spousal) {
        ApplyUSSOFormSettings();
        return forms().get<Form11>();
    }
    ApplyUCSOFormSettings();
    return forms().get<Form9>();
}
