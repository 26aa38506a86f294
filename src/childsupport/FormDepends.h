#pragma once
// "Change In Dependency And/Or Overnights Calculator": the child support,
// taxes and nets of the open case with other state exemptions, children under
// 17 and average overnights, the differences shown, the case put back.
#include "ui/VbForm.h"

#include <array>

class FormDepends : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "FormDepends";
    static constexpr int16_t ImageSource = 22;
    FormDepends();

    VbFrame* Frame1;
    VbPictureBox* Picture1;
    VbPictureBox* Picture5;
    VbButton* Calculate;
    VbButton* Reset;
    VbFrame* Frame3;
    VbLabel* Label7;
    VbLabel* Label1;
    VbTextBox* ClaimDependents;
    VbLabel* Label2;
    VbTextBox* PayerDependents;
    VbLabel* Label6;
    VbTextBox* ClaimDepend17;
    VbLabel* Label3;
    VbTextBox* PayerDepend17;
    VbLabel* Label4;
    VbTextBox* ClaimNights;
    VbLabel* Label5;
    VbTextBox* PayerNights;
    VbFrame* Frame2;
    VbPictureBox* Picture4;
    std::array<VbPictureBox*, 2> Pictures {};
    VbPictureBox* Picture2;
    VbMenu* Printer;
    VbMenu* PrintRevised;

    float RevisedClaimExemptions = 0, RevisedPayerExemptions = 0;
    float RevisedClaimUnder17 = 0, RevisedPayerUnder17 = 0;
    float RevisedClaimNights = 0, RevisedPayerNights = 0;
    float InitialChildSupport = 0;

    void MakeFormDependsGrey();
    void MakeFormDependsWhite();
    // 1 at the first refused entry (after its message), else 0.
    int16_t CheckRevisedEntries();
    void CalculateRevisedSupport();
    void Reset_Click();
    void PrintRevised_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Complement(bool claimant);
    bool hiddenWithResult_ = false;
};

// The child support result window's "Run A Dependency/Overnight Flip
// Calculation": the calculator filled with the current run's values, shown
// modeless beside the result window.
void RunFlip();
// The result window's unload closes the calculator with it, and an image of
// it waiting to be printed.
void CloseFlipCalculator();
// A command of the result window gave the case another support: a result
// the open calculator shows was worked out from the support before, and
// goes, with an image of it waiting to be printed. Its entries stay.
void ForgetFlipCalculation();
