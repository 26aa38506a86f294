#pragma once
// The child support formula's windows on the program's real windows.
#include "childsupport/SupportWindows.h"

// Installs the windows for every later run (idempotent).
void UseSupportFormulaForms();

// The result window over the case window, as the child support button and
// the ordinary-medical question leave them.
void ShowResultOverCaseWindow();
// The case name and number into the result window, each led by one blank.
void CopyCaseNameToResult();
