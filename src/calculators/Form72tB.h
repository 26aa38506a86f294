#pragma once
// "About 72t Interest", with its button to the federal rates page.
#include "calculators/CalculatorWindow.h"

class Form72tB : public AboutWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form72tB";
    Form72tB();

    VbButton* IRSWeb;
    // Opens the page of applicable federal rates; this window stays open.
    void IRSWeb_Click();
};
