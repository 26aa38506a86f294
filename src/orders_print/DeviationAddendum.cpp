#include "orders_print/DeviationAddendum.h"

// The addendum's pages are not written yet: the order ends with its own pages.
void PrintDeviationAddendum(PreviewDocument&) { }
