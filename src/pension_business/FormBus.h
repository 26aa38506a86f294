#pragma once
// The help window of the business dialogs: one read-only rich-text view.
#include "ui/RichTextBox.h"
#include "ui/VbForm.h"

class FormBus : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "FormBus";
    FormBus();
    RichTextBox* RichTextBox1;
};

// Loads, fits and themes the help window, sets its text to 10 points times
// the font scale and shows it modally; closing it unloads it.
void ShowBusinessHelp();
