#pragma once
// "Education/Skills Reference Table": the guide to the claimant's education
// and skills score, on three tabbed pages. Read-only; no case value.
#include "ui/VbForm.h"

class RichTextBox;
class VbTabControl;

class Form2 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form2";
    Form2();

    VbTabControl* SSTab1;
    RichTextBox* RichTextBox1;
    VbFrame* Frame1;
    VbFrame* Frame2;

    void Form_Load() override;
};

// The case window's "View Education/Skills Score Table": fitted as a tabbed
// window and shown modally.
void ShowEducationTable();
