#pragma once
// "Program Display Scaling": the user's scaling adjustment "MonAdj", a
// decimal factor from 0.5 to 1 that every later fitting multiplies the
// screen scales by. The window only stores the value; it always opens
// showing "1" (it is unloaded when closed).
#include "ui/VbForm.h"

class FormScaling : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "FormScaling";
    FormScaling();

    VbFrame* Scaling;
    VbLabel* Label1;
    VbTextBox* Adjustment;
    VbFrame* Scaling2;
    VbButton* ApplyScaling;
    VbButton* ReSetScaling;
    VbTextArea* Scale;

    void ApplyScaling_Click();
    void ReSetScaling_Click();
};

// The case window's "Program Display Scaling": fitted, then shown modally.
void OpenScalingDialog();
