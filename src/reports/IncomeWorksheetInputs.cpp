// What the gross income worksheet reads: the case window's entries, the
// income windows' deduction and credit choices and the shared yearly amounts.
#include "app/Form1.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "reports/DirectPrinter.h"
#include "reports/PrintIncomeReport.h"

namespace {
// Looks the button up by name and type. A null result reads as not chosen, so the caller gets
// false and needs no check of its own.
bool optionChosen(VbForm& form, const char* name)
{
    auto* o = form.ctl<VbOptionButton>(QString::fromLatin1(name));
    return o && o->Value();
}

bool boxChecked(VbForm& form, const char* name)
{
    auto* c = form.ctl<VbCheckBox>(QString::fromLatin1(name));
    // The value is a number, not a truth value: 0 is unchecked, and 1 and 2 both count as checked.
    return c && c->Value() != 0;
}
}

// Pastes the prefix onto each field name, so with ClaimSpouse the first entry reads
// s.ClaimSpouseWages. It needs a local named s where it is used. The fifteen values go in by
// position, so a row moved here moves for all four people at once.
#define TALLYRA_INCOME_ROWS(P)                                                                                         \
    {double(s.P##Wages), double(s.P##EmployeeTips), double(s.P##OvertimePremium), double(s.P##FICAOnlyEarnings),       \
        double(s.P##BusinessIncome), double(s.P##ShortTermGains), double(s.P##LongTermGains), double(s.P##MilitaryPay), \
        double(s.P##PensionIncome), double(s.P##FederalOnlyIncome), double(s.P##StateOnlyIncome),                      \
        double(s.P##TaxFreeIncome), double(s.P##SocialSecurityBenefits), double(s.P##ChildrenSocialSecurity),          \
        double(s.P##NonFICATaxableIncome)}

// Copies everything into one worksheet and changes none of the shared amounts. Choices come from
// the windows' controls, amounts from the shared values.
IncomeWorksheet GatherIncomeWorksheet()
{
    const SharedValues& s = shared();
    IncomeWorksheet w;
    Form1& f1 = forms().get<Form1>();
    w.caseName = f1.ClaimantName->Text();
    w.caseNumber = f1.CaseNumber->Text();
    // Two separate flags: with neither option chosen both stay false, and no role is assumed.
    w.claimantIsMother = f1.MomOption->Value();
    w.claimantIsFather = f1.DadOption->Value();
    w.roleRowShown = f1.MomOption->Visible();
    w.claimFilesJointly = f1.ClaimMFJ->Value();
    w.payerFilesJointly = f1.PayerMFJ->Value();

    w.claim.income = TALLYRA_INCOME_ROWS(Claim);
    w.payer.income = TALLYRA_INCOME_ROWS(Payer);
    w.claimSpouse.income = TALLYRA_INCOME_ROWS(ClaimSpouse);
    w.payerSpouse.income = TALLYRA_INCOME_ROWS(PayerSpouse);
    // Totals are taken as stored, not added up from the rows above, so a changed row shows in its
    // total only once the stored total has been renewed.
    w.claim.totalIncome = s.ClaimTotalIncome;
    w.payer.totalIncome = s.PayerTotalIncome;
    w.claimSpouse.totalIncome = s.ClaimSpouseTotalIncome;
    w.payerSpouse.totalIncome = s.PayerSpouseTotalIncome;

    // Filled by position: IRA, other, self-employed retirement, self-employed health. The new
    // spouses are given none here.
    w.claim.adjustments = {s.ClaimIRADeduction, s.ClaimOtherAdjustments, s.ClaimSERetirementDeduction, s.ClaimSEHealthDeduction};
    w.payer.adjustments = {s.PayerIRADeduction, s.PayerOtherAdjustments, s.PayerSERetirementDeduction, s.PayerSEHealthDeduction};

    Form12& f12 = forms().get<Form12>();
    Form13& f13 = forms().get<Form13>();
    w.claim.itemizes = optionChosen(f12, "ClaimItemizedDeduction");
    w.payer.itemizes = optionChosen(f13, "PayerItemizedDeduction");
    w.claim.earnedIncomeCredit = boxChecked(f12, "ClaimEICCheck");
    w.payer.earnedIncomeCredit = boxChecked(f13, "PayerEICCheck");
    // Copied whether or not itemizing was chosen; the flag above travels separately.
    w.claim.itemizedTotal = s.ClaimItemizedTotal;
    w.payer.itemizedTotal = s.PayerItemizedTotal;
    w.claim.otherFederalCredits = s.ClaimOtherFederalCredits;
    w.payer.otherFederalCredits = s.PayerOtherFederalCredits;

    // Six amounts by position, in the same order for both parties.
    w.claim.deductions = {s.ClaimPriorAlimonyPaidBefore2019, s.ClaimPriorAlimonyPaidAfter2018,
        s.ClaimOtherChildrenHealthInsurance, s.ClaimLifeInsurancePaid, s.ClaimMandatoryWithholdings,
        s.ClaimMandatoryHealthCare};
    w.payer.deductions = {s.PayerPriorAlimonyPaidBefore2019, s.PayerPriorAlimonyPaidAfter2018,
        s.PayerOtherChildrenHealthInsurance, s.PayerLifeInsurancePaid, s.PayerMandatoryWithholdings,
        s.PayerMandatoryHealthCare};
    // A new spouse has only the two prior-alimony rows.
    w.claimSpouse.deductions = {s.ClaimSpousePriorAlimonyPaidBefore2019, s.ClaimSpousePriorAlimonyPaidAfter2018, 0, 0, 0, 0};
    // The four zeros hold places three to six, keeping the list as long as a party's.
    w.payerSpouse.deductions = {s.PayerSpousePriorAlimonyPaidBefore2019, s.PayerSpousePriorAlimonyPaidAfter2018, 0, 0, 0, 0};
    return w;
}

#undef TALLYRA_INCOME_ROWS

// Gathers afresh on each call, so a printout carries the entries as they stand at that moment.
void PrintIncomeReport() { PrintIncomeWorksheet(GatherIncomeWorksheet()); }

// Hands over the function itself, not its result: nothing is gathered until PrintWithDialog calls
// it.
void PrintIncomePopup(QWidget* parent) { PrintWithDialog(parent, PrintIncomeReport); }
