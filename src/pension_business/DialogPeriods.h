#pragma once
// Entry periods of the pension and business dialogs: the four items of their
// "Entry Time Period" menu and the factors between them.
#include <QString>

enum class DialogPeriod { Yearly = 0, Monthly = 1, SemiWeekly = 2, Weekly = 3 };

// The factor that turns an amount of one period into the other: worked out in
// double from whole constants, left to right, then held in single precision.
float DialogPeriodFactor(DialogPeriod from, DialogPeriod to);

// "YEARLY", "MONTHLY", "SEMIWEEKLY", "WEEKLY".
QString DialogPeriodLabel(DialogPeriod period);
