#pragma once
// A rich text box holding a stored document (the About and help windows).
#include "ui/VbControls.h"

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
