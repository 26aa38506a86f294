#pragma once
// "About Present Value": the note behind the result window's "?" button.
#include "ui/VbForm.h"

class RichTextBox;

class Form4 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form4";
    Form4();
    RichTextBox* RichTextBox1;
};

// Fits and themes the note, sets its whole text to 12 points times the font
// scale with the caret at the start, and shows it modeless as a window of the
// result window, which it stays above and goes with.
void ShowPresentValueNote();
