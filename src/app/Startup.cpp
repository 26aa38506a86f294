#include "app/Startup.h"

bool Main() { return false; }
void InitScreenAndForms() {}
bool IsFontInstalled(const QString&) { return false; }
