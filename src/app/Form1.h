#pragma once
#include "ui/VbForm.h"

// The case window "ENTER CASE DATA".
class Form1 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form1";
    Form1();
};
