#pragma once
// "Defined Benefit Plans": a monthly pension payable from an age, until
// death or until an age, valued today from the life tables by sex and,
// by choice, race/ethnicity.
#include "calculators/CalculatorWindow.h"

class Form7 : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form7";
    Form7();

    VbFrame* Frame16;
    VbFrame* Frame2;
    VbLabel* Label3;
    VbLabel* Label4;
    VbTextBox* CurrentAgeYrs;
    VbTextBox* CurrentAgeMos;
    VbFrame* Frame3;
    VbLabel* Label2;
    VbLabel* Label5;
    VbTextBox* AgePayableYrs;
    VbTextBox* AgePayableMos;
    VbFrame* Frame6;
    VbFrame* Frame18;
    VbOptionButton* AtDeath;
    VbOptionButton* AtAge;
    VbLabel* Yrs;
    VbLabel* Months;
    VbTextBox* AgeTerminateYrs;
    VbTextBox* AgeTerminateMos;
    VbFrame* Frame15;
    VbFrame* Frame7;
    VbLabel* Label1;
    VbTextBox* HolderName;
    VbFrame* Frame4;
    VbOptionButton* RaceBlack;
    VbOptionButton* RaceWhite;
    VbOptionButton* RaceHispanic;
    VbFrame* Frame1;
    VbOptionButton* SexMale;
    VbOptionButton* SexFemale;
    VbFrame* Frame8;
    VbLabel* Label10;
    VbTextBox* PensionAmount;
    VbFrame* Frame5;
    VbLabel* Label6;
    VbTextBox* DiscountRate;
    VbLabel* Label7;
    VbTextBox* TaxRate;
    VbFrame* Frame12;
    VbFrame* Frame9;
    VbPictureBox* Picture1;
    VbFrame* Frame10;
    VbPictureBox* Picture2;
    VbFrame* Frame11;
    VbLabel* Label11;
    VbPictureBox* Picture3;
    VbLabel* Label12;
    VbPictureBox* Picture4;
    VbFrame* Frame14;
    VbFrame* Frame13;
    VbOptionButton* ModelGenderOnly;
    VbOptionButton* ModelDB;
    VbButton* About;
    VbButton* Return;
    VbFrame* Frame19;
    VbButton* RunDBReport;
    VbFrame* TradeMark;
    VbLabel* lblCompanyProduct;
    VbLabel* lblProductName;
    VbLabel* lblVersion;
    VbFrame* Frame17;

    // 0 when every entry passed and was kept, 1 after a refusal's message.
    int16_t CheckDataEntry4();
    void RunDBReport_Click();
    void AtAge_Click();
    void AtDeath_Click();
    void ModelGenderOnly_Click();
    void ModelDB_Click();
    // "$" and "," out, blanks kept; the text keeps its length with NULs at its end.
    void RemoveForm7CurrencyChars(QString& text);

private:
    void refuse(const QString& focus, const QString& message);
    friend void ComputeDefinedBenefitValue();
};

// Values the kept pension and prints the four results into Form7's pictures.
void ComputeDefinedBenefitValue();
