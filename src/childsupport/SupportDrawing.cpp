#include "childsupport/SupportDrawing.h"

// The result window shows its pictures empty and the order sheets hold no
// grids until these are drawn and filled.
void DrawSupportWorksheet() { }
void DrawNonparentWorksheet() { }
void FillUCSOAmounts() { }
void FillAddendumAmounts() { }
