#pragma once
// The alimony model on the program's real windows: the tax run on the case,
// income, pension and business windows, the result window's boxes and
// pictures, and the fold of the claimant's tips and overtime on the income
// and business windows.
class Form3;

// Installs the windows for every later run (idempotent).
void UseAlimonyForms();

// Draws a run's outcome on the result window: term lines, the suggested-award
// sentence, the case data, both income columns and the day-care note.
void ShowAlimonyResults();

// The alimony button after its validation: both income windows yearly, the
// result window fitted, the score, the cleared boxes with the case name, the
// computation, the window shown with the case number, the case window hidden.
void RunAlimonyFromCaseWindow();
