#pragma once
// Bringing the shared values in line with the pension and business dialogs'
// boxes after code has filled or emptied them: the case-file reader's
// sequence, and the end of clearing a case.

// Each party's pension dialog read, totalled and its subtraction computed;
// each business dialog read, totalled and its incomes derived.
void ReadBackPensionsAndBusiness();

// After a clear has emptied the boxes: the income windows' fifteen item
// values of both columns and their totals zeroed (the gross incomes on the
// case window stay empty), then the read-back above, which zeroes every
// pension and business value, the subtraction and the derived incomes.
void ReadBackAfterClear();
