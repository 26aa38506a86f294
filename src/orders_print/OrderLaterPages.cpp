// The stretches of pages 2 to 4 whose contents are not written yet: each
// keeps its place in the page flow, so the pages carry their furniture.
#include "orders_print/OrderRun.h"

void PrintHealthCareCoverage(OrderRun&) { }
void PrintStandingItems(OrderRun&) { }
void PrintItemOtherArea(OrderRun&) { }
void PrintPriorOrdersAndSignatures(OrderRun&) { }
void PrintSixChildrenGrid(OrderRun&) { }
void PrintItemOtherText(OrderRun&) { }
