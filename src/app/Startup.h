#pragma once
#include <QString>
// Program start: preference defaults, the splash window, the screen checks and
// the shared start values. Returns false when the program must end at once.
bool Main();
void InitScreenAndForms();
bool IsFontInstalled(const QString& name);
