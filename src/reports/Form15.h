#pragma once
// "SAVING IMAGE": the notice shown while the preview writes a PDF file. It
// stays, with its OK button, until the user closes it.
#include "ui/VbForm.h"

class Form15 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form15";
    Form15();

    VbFrame* Frame1;
    VbLabel* Label1;
    VbLabel* Label2;
    VbButton* OK;

protected:
    void moveEvent(QMoveEvent* e) override;

private:
    bool snapping_ = false;
};
