#include "childsupport/ChildSupportButton.h"

#include "app/Box.h"
#include "app/Fitting.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/Form5.h"
#include "childsupport/SupportFormulaForms.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "parenting/Form16.h"
#include "ui/Ui.h"

#include <algorithm>

bool CheckChildOvernights(Form16& parentingWindow)
{
    auto& s = shared();
    // Every child the family-size averages use is checked, the sixth too.
    const int children = std::clamp<int>(s.MinorChildren, 0, 6);
    s.WorkingChildCount = int16_t(children);
    for (int i = 0; i < children; ++i) {
        VbTextBox* days = parentingWindow.ClaimDays[std::size_t(i)];
        QString text = days->Text();
        RemoveCurrencyChars(text);
        double nights = 0;
        // Nights outside the year (a damaged case) would leave the other
        // party a negative count, which the formula cannot raise to 2.5.
        if (!ReadNumeric(text, nights) || nights < 0 || nights > 365) {
            parentingWindow.Show();
            ui().beep();
            ShowMessage(QStringLiteral("Please Enter The Number Of Overnights Per Year For Each Child."), 0,
                QStringLiteral("Entry Error"));
            days->SetFocus();
            return false;
        }
        s.ClaimChildNights[std::size_t(i)] = Sng(nights);
    }
    return true;
}

void RunChildSupportFromCaseWindow()
{
    Form16& parenting = forms().get<Form16>();
    parenting.AssignTierVars();
    parenting.CalculateTierTotal();
    UseSupportFormulaForms();
    ApplyFormSettings(forms().get<Form5>());
    auto& s = shared();
    s.IncomeAdjustState = 1;
    s.OMQuestionOtherPaysBase = 0;
    s.OMQuestionClaimPaysBase = 0;
    s.OMQuestionSpare = 0;
    s.OMQuestionZeroBase = 0;
    ForgetSupportBonusCalculation();
    if (!CalculateChildSupport()) return;
    ShowResultOverCaseWindow();
    CopyCaseNameToResult();
}
