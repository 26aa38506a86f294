#pragma once
// The case window's child support button, in its fixed order:
// CheckDataEntry1; the overnights check; the income windows made yearly; the
// family-size averages; then RunChildSupportFromCaseWindow.
class VbForm;

// Every minor child's overnights box on the parenting-time window, up to
// six: a box that is not a number shows that window, beeps, says so, takes
// the focus and gives false. Otherwise the nights go to ClaimChildNights.
bool CheckChildOvernights(VbForm& parentingWindow);

// From the fitting of the result window on: fit Form5, state 1 with the four
// question flags cleared, the computation, the result window over the case
// window with the case name and number.
void RunChildSupportFromCaseWindow();
