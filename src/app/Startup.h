#pragma once
// Program start: preference defaults, the splash window, the screen checks and
// the shared start values.
#include <QString>

// Returns false when the program has to end at once (640 x 480 at large fonts).
bool Main();
void InitScreenAndForms();
bool IsFontInstalled(const QString& name);
// A dark desktop palette gives way to the style's light one (run by Main).
void UseLightSystemColors();
