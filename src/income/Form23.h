#pragma once
// The impute dialog: sets a party's wages from a 2026 minimum wage or a 2025
// census median income when it is closed. Made, fitted and destroyed with
// each opening.
#include "ui/VbForm.h"

class Form23 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form23";
    Form23();

    VbFrame* Frame1;
    VbOptionButton* DoNotImpute;
    VbTextArea* DoNot;
    VbLine* Line3;
    VbOptionButton* WageImpute;
    VbLabel* Label2;
    VbComboBox* WageCombo;
    VbLabel* Label3;
    VbTextBox* Hourly;
    VbLabel* Label6;
    VbTextBox* MoMin;
    VbLabel* Label7;
    VbTextBox* YrMin;
    VbLine* Line1;
    VbOptionButton* MedianImpute;
    VbFrame* Frame2;
    VbOptionButton* Option1;
    VbOptionButton* Option2;
    VbFrame* Frame3;
    VbOptionButton* CPSAll;
    VbOptionButton* CPSFull;
    VbLabel* Label1;
    VbComboBox* AgeCombo;
    VbLabel* Label5;
    VbTextBox* GrossMedian;
    VbLabel* Label8;
    VbTextBox* GrossMedianYr;
    VbLine* Line2;
    VbLabel* Label4;
    VbTextArea* History;

    void LookUpMedianIncome();
    void LookUpMinimumWage();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void choose(int choice);
};

// The income window's impute command for party 0 (claimant) or 1 (other
// party): names the party, fits the dialog, captions it, scales its lines
// from their design places and shows it modally.
void OpenImputeDialog(int party);
