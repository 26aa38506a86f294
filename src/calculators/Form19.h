#pragma once
// "About Business Valuation (Excess Earnings Method)".
#include "calculators/CalculatorWindow.h"

class Form19 : public AboutWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form19";
    Form19();
};
