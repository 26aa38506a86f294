#pragma once
// The button colour picker "Button Color Picker". Here only what the tabbed
// fitting reads: the three colour samples and the three style options filled
// from the saved button settings, and the two screen-scheme options. The
// fitting loads it hidden and keeps it loaded.
#include "ui/VbForm.h"

class Form20 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form20";
    Form20();

    VbFrame* Frame5;
    VbPictureBox *Picture1, *Picture2, *Picture3; // theme, back and font colour
    VbFrame* Frame1;
    VbOptionButton *Option1, *Option2, *Option3; // Themed, Standard, Solid
    VbFrame* Frame6;
    VbPictureBox *Picture4, *Picture5;
    VbOptionButton *FormDefault, *FormWin;

    void Form_Load() override;
    void FormDefault_Click();
    void FormWin_Click();
};
