#pragma once
// The bonus transfer calculators' shared parts and the child support one,
// FormBonusCS "Bonus Calculator": the other party's average yearly bonus is
// added to the wages, the support computed with it, and the case put back.
#include "ui/VbForm.h"

#include <initializer_list>

class DirectPrinter;
class RichTextBox;

// The other party's income window read again after its wages box changed:
// both columns parsed and shown again, the deductions, then both business
// windows' derived incomes.
void RefreshOtherPartyIncome();

// The bonus typed into the box: "$", "," and blanks removed, a number above
// 0. Otherwise the box takes the focus, a beep and the entry error, false;
// a number past single precision gets the amount boxes' entry error.
bool ReadAverageBonus(VbTextBox& box, float& bonus);

// A bonus calculator's last calculation dropped, on screen and for its
// printout, as before any calculation; the typed bonus stays. Nothing when
// the calculator was never loaded.
template <class Calculator> void ForgetBonusCalculation(std::initializer_list<float Calculator::*> values)
{
    auto* calculator = static_cast<Calculator*>(forms().find(QString::fromLatin1(Calculator::FormName)));
    if (!calculator)
        return;
    calculator->Text1->setText(QString());
    calculator->Picture1->Cls();
    for (float Calculator::*value : values)
        calculator->*value = 0;
}
// Shows a calculation's share and lines when its figures show whole (each a
// finite number, every line within the picture; the share is drawn in a
// smaller font when its box is too narrow for it) and answers true; otherwise
// the bonus box takes the focus and the entry error, and the last
// calculation shown stays.
bool ShowBonusFigures(std::initializer_list<float> figures, VbTextBox& bonusBox, VbTextBox& shareBox,
    const QString& share, VbPictureBox& picture, const QStringList& lines);
// The monthly support in the case window's ChildSupport box: the number at
// the start of its text once "$", "," and blanks are gone; 0 when none.
float CaseWindowMonthlySupport();
// The same for the other parent's payment to a nonparent custodian, in the
// case window's ChildSupport2 box (negative: it pays).
float CaseWindowOtherMonthlySupport();
// Whole dollars for the calculators' lines ("$1234", "-$50"); what rounds to
// no dollar is "$0", whatever its sign.
QString BonusAmount(double value);
// A month's figure followed by its year's: "$150 ($1800/Yr)".
QString BonusMonthAndYear(double monthly, double yearly);

// The case name and number and the preparer's lines at the top of a printed
// bonus calculation, under the title; left in Tahoma 10.
void PrintBonusHeader(DirectPrinter& p, const QString& title);
// The eight note lines under the figures; the alimony one starts its last
// line with a blank.
void PrintBonusNotes(DirectPrinter& p, bool alimony);

// "About Bonus Calculator", shown modally by both calculators' About button.
class Form18 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form18";
    Form18();
    RichTextBox* RichTextBox1;
};
void ShowBonusAbout();

// The bonus calculators' window, child support's and alimony's alike: dark,
// fixed, centred and designed by its inside, so the title and menu bars come on top.
void SetUpBonusWindow(VbForm& form, int width, int height);
// A frame of a bonus calculator, its caption in the caption colour.
VbFrame* AddBonusFrame(VbForm& form, const char* name, TwipsRect r, const char* caption);

class FormBonusCS : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "FormBonusCS";
    FormBonusCS();

    VbFrame* Frame1;
    VbLabel* Label2;
    VbTextBox* Text2;
    VbButton* ButtonPlus2;
    VbButton* ButtonPlus1;
    VbFrame* Frame2;
    VbLabel* Label1;
    VbTextBox* Text1;
    VbPictureBox* Picture1;
    VbMenu* PRINTIT;
    VbMenu* PrintTest;

    float AverageBonus = 0;
    float SupportWithoutBonus = 0;
    float SupportWithBonus = 0;
    float SupportBonusDifference = 0;
    float SupportBonusShare = 0;
    QString SavedPayerEarnedText;

    void ButtonPlus1_Click();
    void PrintSupportBonusReport();

protected:
    // A share drawn smaller stays whole after the window is fitted again.
    void AfterCaptionPass() override;
};

// The result window's "Run A Bonus Transfer Calculation": fitted and shown modally.
void RunSupportBonus();
// A new run from the case window: the last calculation, shown and printed,
// was made on another run. The typed bonus stays.
void ForgetSupportBonusCalculation();
