#pragma once
// The result window's typed-over nets as a state: 1 none typed over, 2 the
// claimant's, 3 the other party's, 4 both; 0 while the window is closed.
#include <cstdint>

enum class IncomeAdjustCommand { AdjustClaimant, AdjustOther, ResetClaimant, ResetOther };

// The state after an accepted command; a state outside 0..4 stays as it is.
int16_t NextIncomeAdjustState(int16_t state, IncomeAdjustCommand command);
