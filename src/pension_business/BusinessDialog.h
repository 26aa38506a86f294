#pragma once
// The business income dialogs of the claimant (Form26) and of the other party
// (Form27): one window class, the twins differing by the table in
// BusinessDialog.cpp. Created and fitted at start-up, hidden on close, never
// destroyed while the program runs.
#include "pension_business/BusinessValues.h"
#include "pension_business/PeriodMenu.h"
#include "ui/VbForm.h"

#include <array>

struct BusinessTwin;

class BusinessDialog : public VbForm {
    Q_OBJECT
public:
    const BusinessTwin& twin() const { return twin_; }
    int party() const;

    VbFrame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7;
    VbLabel *LabelC1, *Label1, *PTimeLabel;
    // Headings over the new spouse's totals.
    VbLabel *Label16, *Label17, *Label26, *Label27, *Label38;
    // The 21 amount boxes; the tips and overtime boxes are named
    // ClaimATips... on Form26 and PayerATips... on Form27.
    std::array<VbTextBox*, 2> AWages {}, ATips {}, BTips {}, CTips {}, COT {}, BWages {}, CWages {}, DWages {},
        CPass {}, DPass {}, REIT {}, AW2 {}, BW2 {}, CW2 {}, DW2 {}, ACap {}, BCap {}, CCap {}, DCap {}, ANot {},
        BNot {};
    std::array<VbTextBox*, 2> TotalWages {}, TotalPass {};
    // Service Trade boxes, read directly by the business deduction.
    std::array<VbCheckBox*, 2> ATrade {}, BTrade {}, CTrade {}, DTrade {};
    PeriodMenu periods;
    VbMenu* Hourly;
    VbMenu* ExitOut;
    // HelpBus on Form26, Bus on Form27.
    VbMenu* Help;

    std::array<VbTextBox*, 2>& amountBoxes(BusItem item);

    void AssignBusinessVars(int16_t column);
    void BusinessTimeAdjust();
    void AddBusinessVars(int16_t column);
    void AssignNewVars();
    void Yearly_Click();
    void PeriodCommand(DialogPeriod chosen);
    DialogPeriod Period() const { return periods.current; }

    // Shows the new spouse's column for a joint filer and the dialog modally.
    void ShowForParty(bool joint);
    // Clearing a case: every amount box of both columns emptied (the hidden
    // overtime boxes too), the Service Trade boxes cleared; totals and values
    // stay until the boxes are read back.
    void ClearEntries();
    // What the case-file reader does after filling the boxes: read them,
    // total them, derive the incomes.
    void ReadBackEntries();
    void ShowHelp();

    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void AfterCaptionPass() override;

protected:
    explicit BusinessDialog(const BusinessTwin& twin);

private:
    const BusinessTwin& twin_;
    const BusinessValueNames& values_;
};

class Form26 final : public BusinessDialog {
public:
    static constexpr const char* FormName = "Form26";
    Form26();
};

class Form27 final : public BusinessDialog {
public:
    static constexpr const char* FormName = "Form27";
    Form27();
};

// Form26 for party 0, Form27 for party 1.
BusinessDialog& BusinessDialogOf(int party);
