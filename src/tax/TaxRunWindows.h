#pragma once
// The tax run on the real windows: the snapshot of the controls it reads,
// filled from the case, income, pension and business windows whether or not
// they are shown, and the window work it does at its own moment.
#include "tax/NetIncomes.h"

TaxRunControls TaxRunControlsFromWindows();
TaxRunHooks TaxRunHooksFromWindows();

// The deduction refresh's part after the income window has read its boxes
// (the income window's AssignDeductVars runs its box half, then this).
void AssignDeductValuesOnWindows(Party party);

// CalculateNetIncomes on the windows' current state.
void CalculateNetIncomesOnWindows(const float& alimony);

// The child support run's net-income step goes to the windows, and the result
// window's "Show Tax Credits" buttons open the breakdown (idempotent).
void UseTaxRunWindows();
