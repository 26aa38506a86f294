#pragma once
// The drawing and order-filling steps of a formula run, one call each: the
// worksheet on the result window, the nonparent worksheet, and the two grids
// of the child support order.
void DrawSupportWorksheet();
void DrawNonparentWorksheet();
void FillUCSOAmounts();
void FillAddendumAmounts();
