#pragma once
// The help window of the business dialogs: one read-only rich-text view.
#include "ui/VbForm.h"

class QTextEdit;

class RichTextBox : public VbControl {
public:
    RichTextBox(VbForm* form, const CtlSpec& s, const QString& html);
    QTextEdit* edit() const { return edit_; }
    // The whole document's font size; the caret goes to the top, nothing selected.
    void setDocumentFontSize(float points);

private:
    QTextEdit* edit_;
};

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
