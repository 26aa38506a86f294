#pragma once
// "Professional Practice/Sole Proprietorship Business Valuation Model": net
// tangible assets plus goodwill, the goodwill being the owner's excess
// earnings times a multiplier that five question bars move.
#include "calculators/BusinessValuation.h"
#include "calculators/CalculatorWindow.h"

#include <array>

class Form21 : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form21";
    Form21();

    VbFrame* Frame2;
    VbTextArea* Text2;
    VbFrame* Frame1;
    VbLabel* Label1;
    VbTextBox* Multiplier;
    VbTextArea* Text6;
    VbLabel* Label6;
    VbLabel* Label3;
    VbLabel* Label24;
    VbLabel* Label25;
    VbScrollBar* HScroll2;
    VbLabel* Label7;
    VbLabel* Label5;
    VbLabel* Label26;
    VbLabel* Label27;
    VbScrollBar* HScroll4;
    VbLabel* Label8;
    VbLabel* Label2;
    VbLabel* Label28;
    VbLabel* Label29;
    VbScrollBar* HScroll1;
    VbLabel* Label9;
    VbLabel* Label4;
    VbLabel* Label30;
    VbLabel* Label31;
    VbScrollBar* HScroll3;
    VbLabel* Label10;
    VbLabel* Label11;
    VbLabel* Label32;
    VbLabel* Label33;
    VbScrollBar* HScroll5;
    VbFrame* Frame3;
    VbTextArea* Text4;
    VbLabel* Label12;
    VbTextBox* FairSalary;
    VbFrame* Frame4;
    VbTextArea* Text16;
    VbLabel* Label13;
    VbTextBox* HardAssets;
    VbLabel* Label15;
    VbTextBox* Receivables;
    VbLabel* Label20;
    VbTextBox* Likelihood;
    VbLabel* Label14;
    VbTextBox* Liabilities;
    VbLabel* Label19;
    VbTextBox* NetAssets;
    VbFrame* Frame5;
    VbTextArea* Text17;
    VbLabel* Label16;
    VbTextBox* Income;
    VbLabel* Label17;
    VbTextBox* Expenses;
    VbLabel* Label18;
    VbTextBox* NetEarnings;
    VbLabel* Label23;
    VbTextBox* TaxRate;
    VbFrame* Frame6;
    VbLabel* Label21;
    VbTextBox* Value;
    VbLabel* Label22;
    VbTextBox* ValuePostTax;
    VbButton* Calculate;
    VbButton* Clear;
    VbButton* About;
    VbButton* Return;

    void Form_Load() override;
    // 0 when the nine entries pass and are kept, 1 after a refusal's message.
    void CheckEntries(int& result);
    void Calculate_Click();
    void Clear_Click();

    // The nine entry boxes in the order they are judged.
    const std::array<VbTextBox*, BusinessEntryCount>& entries() const { return entries_; }
    // The values CheckEntries kept.
    const std::array<float, BusinessEntryCount>& kept() const { return kept_; }

private:
    void barChanged(VbScrollBar* bar, float& keptPosition);
    std::array<VbTextBox*, BusinessEntryCount> entries_;
    std::array<float, BusinessEntryCount> kept_ {};
    // Each bar's position at its last change.
    float OldValue1 = 0, OldValue2 = 0, OldValue3 = 0, OldValue4 = 0, OldValue5 = 0;
};
