#pragma once
// The pension dialogs of the claimant (Form24) and of the other party
// (Form25): one window class, the twins differing by the table in
// PensionDialog.cpp. Created and fitted at start-up, hidden on close, never
// destroyed while the program runs.
#include "pension_business/DialogPeriods.h"
#include "pension_business/PensionValues.h"
#include "pension_business/PeriodMenu.h"
#include "ui/VbForm.h"

#include <array>

struct PensionTwin;

class PensionDialog : public VbForm {
    Q_OBJECT
public:
    const PensionTwin& twin() const { return twin_; }
    int party() const;

    VbFrame* Frame1;
    VbLabel* Label4;
    VbLabel* Label5;
    VbLabel* Label6;
    VbLabel* Label7;
    VbLabel* Label8;
    VbLabel* Label11;
    VbLabel* MFJLabel1;
    VbLabel* MFJLabel2;
    VbLabel* Label2;
    VbLabel* LabelC1;
    VbLabel* LabelC7;
    VbLabel* Label3;
    VbLabel* PTimeLabel;
    VbLabel* Label9 = nullptr; // the other party's dialog only
    // Indices 0 to 5; 3 and 5 are hidden.
    std::array<VbOptionButton*, 6> PensionAge {};
    VbCheckBox* LocalPension;
    std::array<VbTextBox*, 2> MilRail {}, PrivatePension {}, PublicPension {}, PublicPensionNot {}, TotalPension {};
    // ClaimPensionNotCheck / PayerPensionNotCheck: hidden, carried by the case file.
    VbCheckBox* PensionNotCheck;
    PeriodMenu periods;
    VbMenu* ExitOut;

    void AssignPensionVars(int16_t column);
    void AddPensionVars(int16_t column);
    void GetPensionDeduction();
    void PensionTimeAdjust();
    void Yearly_Click();
    // The period command of a menu item.
    void PeriodCommand(DialogPeriod chosen);
    DialogPeriod Period() const;

    // The index of the selected birth-group option, NoBirthGroup when none.
    int16_t BirthGroup() const;
    // Selects a birth group; the age-67 boxes follow unless they are setting it.
    void SelectBirthGroup(int index);
    void PensionAge_Click(int index);

    // Shows the new-spouse column for a joint filer and the dialog modally.
    void ShowForParty(bool joint);

    // Clearing a case: every box of both columns emptied (hidden ones and
    // totals too), the hidden check box cleared, "After 1958" and the local
    // tax exemption chosen.
    void ClearEntries();
    // What the case-file reader does after filling the boxes: read them, total
    // them and compute the subtraction.
    void ReadBackEntries();

    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void AfterCaptionPass() override;

protected:
    explicit PensionDialog(const PensionTwin& twin);

private:
    void closeSequence();
    void showNote();
    std::array<VbTextBox*, 2>& boxes(int row);
    const PensionTwin& twin_;
    const PensionValueNames& values_;
};

class Form24 final : public PensionDialog {
public:
    static constexpr const char* FormName = "Form24";
    Form24();
};

class Form25 final : public PensionDialog {
public:
    static constexpr const char* FormName = "Form25";
    Form25();
};

// Form24 for party 0, Form25 for party 1.
PensionDialog& PensionDialogOf(int party);
