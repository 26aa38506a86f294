#pragma once
// The ordinary-medical payer dialog: for each family size, which party pays
// the ordinary medical supplement, over the formula's own rule.
#include "ui/VbForm.h"

#include <array>

class Form22 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form22";
    Form22();

    // Index k - 1 for family size k (1 to 6, the sixth six or more).
    std::array<VbFrame*, 6> ShareFrame {};
    // Index k, 1 to 6 (element 0 unused), as the formula reads them.
    std::array<VbOptionButton*, 7> ClaimOMS {};
    std::array<VbOptionButton*, 7> OtherOMS {};
    VbButton* Apply;
    VbButton* Cancel;

    // The close box hides the dialog with the choices in force put back.
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void Apply_Click();
    void Cancel_Click();
    // The claimant's choice per family size as last applied.
    std::array<bool, 7> applied_ {};
};

// Click of Form5's "Select Payer Of OM Supplement": in parents' custody, the
// dialog laid out for the case's minor children and shown modally.
void SelectOMPayer();

// The payers chosen in the dialog dropped with it: they belong to the case
// they were chosen for.
void ForgetOMPayerChoices();

// Caption of the frame of family size k (1 to 6).
QString OMPayerFrameCaption(int k);
