#pragma once
// The income windows of the claimant (Form12 "CLAIMANT'S INCOME") and of the
// other party (Form13 "OTHER PARTY'S INCOME"): one window class, the twins
// differing by the table in IncomeForm.cpp. Created and fitted at start-up,
// hidden on close, never destroyed while the program runs; the case lives in
// their boxes.
//
// Members carry the part of each control's name the twins share ("Earned" is
// ClaimEarned on Form12 and PayerEarned on Form13); in the window's control
// collection every control has its full name, which is how the case file and
// other windows find them.
#include "income/IncomeValueNames.h"
#include "ui/VbForm.h"
#include "ui/VbTabControl.h"

#include <array>
#include <cstdint>

struct IncomeTwin;

class IncomeForm : public VbForm {
    Q_OBJECT
public:
    const IncomeTwin& twin() const { return twin_; }
    // 0 the claimant, 1 the other party.
    int party() const;
    const IncomeValueNames& values() const { return values_; }

    VbTabControl* SSTab1;

    // Page 0, gross income: Frame1 on Form12, Frame2 on Form13.
    VbFrame* GrossFrame;
    // The fifteen income box arrays by item, each [column]; the total boxes.
    std::array<std::array<VbTextBox*, 2>, IncomeItemCount> Items{};
    std::array<VbTextBox*, 2> Total{};
    // Row captions by item: LabelC1... on Form12, LabelP1... on Form13.
    std::array<VbLabel*, IncomeItemCount> ItemLabels{};
    VbLabel* Label6;
    VbLabel *MFJLabel1, *MFJLabel2, *MFJLabel3, *MFJLabel4, *MFJLabel5, *MFJLabel6;
    VbLabel* TimeLabel;
    VbCheckBox* RepPayee;
    VbButton* ButtonPlus1;
    VbButton* Test;

    // Page 1, adjustments: the box of the IRA and other adjustments (Picture5 / Picture2).
    VbLabel* Label10;
    VbTextArea* Text4;
    VbPictureBox* AdjustmentsBox;
    VbLabel* IRACaption; // Label15 / IRADeductLabel
    VbLabel* Label11;
    VbFrame* SelfDeductionFrame;
    VbTextBox *Text2, *Text3;
    std::array<VbTextBox*, YearlyBoxCount> YearlyBoxes{};

    // Page 2, credits and deductions.
    VbLabel* Label17;
    VbPictureBox *AgesBox, *EICBox, *CreditsBox, *CTCBox, *PictureReal;
    VbLabel* Label13;
    VbCheckBox *Age65, *SpouseAge65; // ClaimantAge65... / OtherAge65...
    VbOptionButton *StandardDeduction, *ItemizedDeduction;
    VbLabel *StateTaxNote, *MortgageNote; // Label1 / Label12 on Form12, swapped on Form13
    VbLabel* Label14;
    VbCheckBox* EICCheck;
    VbOptionButton *EICNone, *EICOne, *EICTwo, *EICThree;
    VbLabel *Label16, *Label2;
    VbCheckBox *CTCrefundable, *CTCenhanced;
    VbTextBox *ChildLT6, *Child617;
    VbLabel *ChildLT6Label, *Child617Label, *Label7;
    VbCheckBox* RealSDCheck;

    // Page 3, deductions the formula allows: Frame2 on Form12, Frame1 on Form13.
    VbFrame* AllowableFrame;
    std::array<VbTextBox*, FormulaDeductionCount> Deductions{};
    // Captions of rows 1 to 7.
    std::array<VbLabel*, 7> DeductionLabels{};
    VbLabel* TimeLabel2;
    VbFrame* Frame3;
    VbLabel* Label3;
    VbCheckBox *SD4652, *SD; // ClaimSD4652, ClaimSD / OtherSD4652, OtherSD

    VbMenu *Time, *Yearly, *Monthly, *SemiWeekly, *Weekly, *Hourly, *Impute, *Exitout;

    VbTextBox* box(IncomeItem item, int column) const { return Items[size_t(item)][size_t(column)]; }
    VbTextBox* deductionBox(FormulaDeduction d) const { return Deductions[size_t(d)]; }
    VbTextBox* yearlyBox(YearlyBox b) const { return YearlyBoxes[size_t(b)]; }

    // Reads the boxes of one column and every deduction, credit and count box
    // into their values; for callers that wrote into the boxes.
    void AssignPopUpVars(int16_t column);
    // Rewrites one column's income boxes from their values, forms both totals
    // and the party's yearly gross income on the case window.
    void AddIncomeVars(int16_t index);
    // Brings the deduction and credit boxes in line with their values.
    void AssignDeductVars();
    // Its box half: the itemized, adjustment, formula-deduction and credit
    // boxes, the self-employed deductions, the child counts and EIC children.
    void AssignDeductBoxes();

    // The federal adjustments, yearly, with a yearly box's or a formula
    // deduction's amount in its place (-1: none).
    double yearlyAdjustments(int yearlyBox, int deduction, double value) const;
    // The income the adjusted gross income is formed from, yearly, with an
    // item's amount in the window's period in its place.
    double yearlyAdjustedIncome(int item, int column, double value) const;
    // Whether a yearly income less the adjustments stays in single precision.
    bool adjustedIncomeFits(double yearlyIncome) const;

    IncomePeriod Period() const;
    void PeriodCommand(IncomePeriod chosen);
    void Yearly_Click() { PeriodCommand(IncomePeriod::Yearly); }
    void Monthly_Click() { PeriodCommand(IncomePeriod::Monthly); }

    // Enables the top-level controls of the shown page of the tab control's window.
    void ChangeTab(VbTabControl& tab);
    void SSTab1_Click();
    void Exitout_Click();
    void ButtonPlus1_Click();
    void Test_Click();
    void Impute_Click();

    // The case window's income button: the new spouse's column shown for a
    // joint filer, hidden otherwise.
    void ShowNewSpouseColumn(bool joint);
    // Moves the 72 controls of the columns and their captions 500 design
    // twips right (mode 1) or left (mode 2); any other mode moves nothing.
    void ShiftIncomeColumns(int16_t mode);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

protected:
    explicit IncomeForm(const IncomeTwin& twin);
    void AfterCaptionPass() override;

private:
    void build();
    void buildPage0();
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildMenus();
    void bindBoxes();
    bool fitsYearly(IncomeItem item, int column, double value) const;
    bool deductionFitsYearly(FormulaDeduction deduction, double value) const;
    bool adjustmentsFitYearly(int yearlyBox, int deduction, double value) const;
    void IncomeTimeAdjust();
    void showPeriodAmounts();
    // The child count boxes and, when its box is ticked, the EIC children.
    void assignChildCounts();
    QString nm(const char* stem) const;
    const IncomeTwin& twin_;
    const IncomeValueNames& values_;
    std::array<VbMenu*, 5> periodItems_{};
};

// The two windows. Form12 for party 0, Form13 for party 1.
IncomeForm& IncomeFormOf(int party);

class Form12 final : public IncomeForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form12";
    Form12();
};

class Form13 final : public IncomeForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form13";
    Form13();
};
