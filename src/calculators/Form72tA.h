/*
 * Declares an information window whose content is set entirely by its constructor.
 */
#pragma once
// "About 72t Methods".
#include "calculators/CalculatorWindow.h"

class Form72tA : public AboutWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form72tA";
    Form72tA();
};
