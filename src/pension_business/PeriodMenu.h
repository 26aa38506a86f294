#pragma once
// The "Entry Time Period" menu of the pension and business dialogs: four
// items, the mark on the current period, and the command's first half (the
// mark moved and the factor from the old period chosen).
#include "pension_business/DialogPeriods.h"

#include <array>
#include <functional>

class VbForm;
class VbMenu;
class VbLabel;

struct PeriodMenu {
    VbMenu* Time = nullptr;
    std::array<VbMenu*, 4> items {}; // Yearly, Monthly, SemiWeekly, Weekly
    DialogPeriod current = DialogPeriod::Yearly;

    // Builds the menu; choosing an item runs command(period).
    void build(VbForm& form, std::function<void(DialogPeriod)> command);
    // Marks the chosen item and returns the factor from the period marked
    // before; the label takes the new period. The same period gives 1 and
    // changes nothing.
    float choose(DialogPeriod chosen, VbLabel& label);
};
