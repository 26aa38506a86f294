#pragma once
// The income windows' calls into the dialogs of the same party (0 the
// claimant, 1 the other party): each command sits here, in one place. The
// impute command is OpenImputeDialog of the impute dialog (income/Form23.h).
void OpenBusinessDialog(int party);
void OpenPensionDialog(int party);
// Splits the party's business income again with the now yearly incomes.
void SplitBusinessIncome(int party);
