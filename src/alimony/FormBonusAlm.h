#pragma once
// The alimony bonus calculator "Bonus Calculator": the other party's average
// yearly bonus added to the wages, the child support with it handed to the
// case score and the award, the share of the bonus that passes as alimony,
// and the case put back.
#include "ui/VbForm.h"

class FormBonusAlm : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "FormBonusAlm";
    FormBonusAlm();

    VbFrame* Frame1;
    VbLabel* Label2;
    VbTextBox* Text2;
    VbButton* ButtonPlus2;
    VbButton* ButtonPlus1;
    VbFrame* Frame2;
    VbLabel* Label1;
    VbTextBox* Text1;
    VbPictureBox* Picture1;
    VbMenu* PrintBon;
    VbMenu* PrintBonus;

    float AverageBonus = 0;
    float SupportWithoutBonus = 0;
    float SupportWithBonus = 0;
    float AwardWithoutBonus = 0;
    float AwardWithBonus = 0;
    float AwardBonusDifference = 0;
    float AlimonyBonusShare = 0;
    QString SavedPayerEarnedText;

    void ButtonPlus1_Click();
    void PrintAlimonyBonusReport();

protected:
    // A share drawn smaller stays whole after the window is fitted again.
    void AfterCaptionPass() override;
};

// The alimony result window's "Run A Bonus Transfer Calculation".
void RunAlimonyBonus();
// A new run from the case window: the last calculation, shown and printed,
// was made on another run. The typed bonus stays.
void ForgetAlimonyBonusCalculation();

// Installs both result windows' bonus commands and the child support result
// window's dependency and overnights calculator (idempotent).
void UseBonusCalculators();
