#pragma once
// The case window's child support button, in its fixed order:
// CheckDataEntry1; the overnights check; the income windows made yearly; the
// then RunChildSupportFromCaseWindow.
class Form16;

// Every minor child's overnights box on the parenting-time window, up to
// six: a box that is not a number shows that window, beeps, says so, takes
// the focus and gives false. Otherwise the nights go to ClaimChildNights.
bool CheckChildOvernights(Form16& parentingWindow);

// From the family-size averages on: the parenting-time window's nights
// read again and averaged (in every custody), fit Form5, state 1 with the
// four question flags cleared, the computation, the result window over the
// case window with the case name and number.
void RunChildSupportFromCaseWindow();
