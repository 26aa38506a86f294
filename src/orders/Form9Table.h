#pragma once
// The control table of the child support order sheet Form9.
#include "orders/SheetTable.h"

const SheetTable& Form9Table();
