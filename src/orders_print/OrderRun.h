#pragma once
// One run of a child support order printer: the form writer with the set-up
// measures, the form being printed and the positions that later stretches
// take over from earlier ones.
#include "orders_print/CourtFormWriter.h"

struct OrderRun {
    CourtFormWriter w;
    bool services = true; // friend-of-the-court services: form 10/52, else 10a/52a

    // Stops, from the left margin.
    static constexpr double Tab1 = 2520, Tab2 = 3960, Tab3 = 4320, Tab4 = 5760, Tab5 = 6120, Tab6 = 6480,
                            Tab7 = 7920, Tab8 = 8280, Tab9 = 9720;
    static constexpr double LeftMargin = kFormLeftMargin, RightEdge = kFormRightEdge;
    static constexpr double ColumnDividerX = Tab4;

    double itemTextX = 0;
    double otherTextTop = 0, otherTextBottom = 0;
};

// Page 1.
void PrintCaptionBlock(OrderRun& run);
void PrintOrderEntry(OrderRun& run);
// Page 2.
void PrintSupportObligationGrid(OrderRun& run);
// One row of amounts: the label at the grid's label x, then the boxes
// family<firstColumn> onwards (item `index`: 0 the order's grid, 1 the
// addendum's), right-aligned in the grid's columns; the last column ends the
// line even when its box is empty.
void PrintGridRow(CourtFormWriter& w, int index, const char* label, const char* family, bool boldLabel,
    int firstColumn, int columns);
// The grid's inside, from the column heads to the reduced-support mark; with
// six children the base-support line carries `sixChildrenNote` at `noteX`.
void PrintGridBody(CourtFormWriter& w, int index, const QString& sixChildrenNote, double noteX);
void PrintItems2dTo2h(OrderRun& run);
void PrintHealthCareCoverage(OrderRun& run);
// Page 3.
void PrintStandingItems(OrderRun& run);
// The last regular page and after.
// The eight rows of the grid for the sixth column alone, one under the other.
void PrintSixChildrenRows(CourtFormWriter& w, int index);
void PrintItemOtherArea(OrderRun& run);
void PrintPriorOrdersAndSignatures(OrderRun& run);
void PrintSixChildrenGrid(OrderRun& run);
void PrintItemOtherText(OrderRun& run);
