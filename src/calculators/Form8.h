#pragma once
// "About Defined Benefit Plans".
#include "calculators/CalculatorWindow.h"

class Form8 : public AboutWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form8";
    Form8();
};
