#pragma once
#include "orders/SheetTable.h"

// The controls of the spousal support order sheet, in its creation order.
const SheetTable& Form11Table();
