// The stretches of the last regular page whose contents are not written yet:
// each keeps its place in the page flow, so the page carries its furniture.
#include "orders_print/OrderRun.h"

void PrintItemOtherArea(OrderRun&) { }
void PrintPriorOrdersAndSignatures(OrderRun&) { }
void PrintSixChildrenGrid(OrderRun&) { }
void PrintItemOtherText(OrderRun&) { }
