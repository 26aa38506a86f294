#pragma once
// "72(t) IRA Withdrawals": the penalty-free early withdrawals of the three
// methods and the projected balance of the chosen one.
#include "calculators/CalculatorWindow.h"
#include "calculators/IraWithdrawals.h"

class Form72t : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form72t";
    Form72t();

    VbFrame* Frame16;
    VbFrame* Frame7;
    VbLabel* Label1;
    VbTextBox* HolderName;
    VbFrame* Frame2;
    VbTextBox* CurrentAgeYrs;
    VbLabel* Label3;
    VbFrame* Frame3;
    VbTextBox* AgeEndYrs;
    VbLabel* Label2;
    VbFrame* Frame8;
    VbTextBox* IRAAmount;
    VbFrame* Frame5;
    VbTextBox* InterestRate;
    VbLabel* Label6;
    VbButton* AboutInterest;
    VbFrame* Frame4;
    VbTextBox* IraInterestRate;
    VbLabel* Label10;
    VbFrame* Frame14;
    VbFrame* Frame13;
    VbOptionButton* MethodMin;
    VbOptionButton* MethodAmort;
    VbOptionButton* MethodAnnuity;
    VbButton* About;
    VbFrame* Frame19;
    VbButton* Run72TReport;
    VbButton* Return;
    VbFrame* TradeMark;
    VbLabel* lblCompanyProduct;
    VbLabel* lblProductName;

    VbFrame* Frame17;
    VbLabel* Label8;
    VbLabel* Label9;
    VbLabel* Label4;
    VbTextBox* LEYearly;
    VbTextBox* LEMonthly;
    VbLabel* Label5;
    VbTextBox* AmortYearly;
    VbTextBox* AmortMonthly;
    VbLabel* Label7;
    VbTextBox* AnnuityYearly;
    VbTextBox* AnnuityMonthly;

    VbFrame* Frame12;
    VbScrollBar* VScroll1;
    VbPictureBox* Picture2;
    VbPictureBox* Picture1;
    // Shown under the table when its figures need more than its window's width.
    VbScrollBar* HScroll1;

    // The entries as the last check kept them.
    IraKept kept;

    // 0 when every entry passed and was kept, 1 after a refusal's message.
    int16_t CheckDataEntry4();
    void Run72TReport_Click();
    void CalculateIRAWithdrawals();
    void VScroll1_Change();
    void HScroll1_Change();
    // "$" and "," out, blanks kept; the text keeps its length with NULs at its end.
    void RemoveForm72CurrencyChars(QString& text);

private:
    void refuse(const IraRefusal& refusal);
    void drawTable(const IraResult& r);
};
