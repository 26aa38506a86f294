#pragma once
// "Financial Calculations": seven time-value calculations, each chosen by an
// option that labels and shows its three or four entry boxes.
#include "calculators/CalculatorWindow.h"

#include <array>

class FormFin : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "FormFin";
    FormFin();

    VbFrame* Frame3;
    VbOptionButton* Option1;
    VbOptionButton* Option2;
    VbOptionButton* Option3;
    VbOptionButton* Option4;
    VbOptionButton* Option6;
    VbOptionButton* Option5;
    VbOptionButton* Option7;
    VbFrame* Frame1;
    VbLabel* Label1;
    VbTextBox* Text1;
    VbLabel* Label2;
    VbTextBox* Text2;
    VbLabel* Label3;
    VbTextBox* Text3;
    VbLabel* Label4;
    VbTextBox* Text4;
    VbButton* CmdAnswer;
    VbButton* CmdClear;
    VbFrame* Frame2;
    VbLabel* lblAnswer;
    VbTextBox* TxtAnswer;
    VbLabel* lblAnswerNote;
    VbButton* CmdReturn;

    void Form_Load() override;
    void ClearFinCalculator();
    void ShowFinInputs();
    void CmdAnswer_Click();
    void CmdClear_Click();

    // The option of a type (1 to 7), the boxes and labels by number (1 to 4).
    VbOptionButton* option(int type) const;
    VbTextBox* box(int n) const { return boxes_[n - 1]; }
    VbLabel* label(int n) const { return labels_[n - 1]; }

private:
    void chooseType(int16_t type);
    std::array<VbTextBox*, 4> boxes_;
    std::array<VbLabel*, 4> labels_;
};
