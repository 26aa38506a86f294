#pragma once
// The formula's results written into the child support order sheet: one
// routine fills either copy of the support grid and its companion boxes, the
// order's own (element 0, and the single boxes of the form without
// Friend-of-the-Court services) or the deviation addendum's (element 1);
// and the grid columns, child lines and headings shown for the number of
// minor children.

enum class SupportGridCopy { Order, Addendum };

// Loads Form9 hidden when it is not loaded yet.
void FillSupportGrid(SupportGridCopy copy);

// Shows the columns of both grids, the child lines and their headings for
// MinorChildren (six or more as six) and hides the others; below one child
// nothing changes. Sets WorkingChildCount.
void ShowUCSOChildColumns();
