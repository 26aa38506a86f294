#include "tax/TaxRunWindows.h"

#include "app/Form1.h"
#include "childsupport/SupportWindows.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"

namespace {

bool Checked(const VbForm* form, const char* name, int index = -1)
{
    const auto* box = form ? form->ctl<VbCheckBox>(QString::fromLatin1(name), index) : nullptr;
    return box && box->Value() != 0;
}

bool Selected(const VbForm* form, const char* name)
{
    const auto* option = form ? form->ctl<VbOptionButton>(QString::fromLatin1(name)) : nullptr;
    return option && option->Value();
}

QString ComboText(const VbForm* form, const char* name)
{
    const auto* combo = form ? form->ctl<VbComboBox>(QString::fromLatin1(name)) : nullptr;
    return combo ? combo->Text() : QString();
}

// The names of one party's controls.
struct PartyNames {
    const char* mfj;
    const char* single;
    const char* headHouse;
    const char* married;
    const char* localCombo;
    const char* stateCombo;
    const char* incomeWindow;
    const char* eic;
    const char* sd4652;
    const char* sd;
    const char* age65;
    const char* spouseAge65;
};

constexpr PartyNames kClaim { "ClaimMFJ", "ClaimSingle", "ClaimHeadHouse", "ClaimMarried", "ClaimLocalTaxCombo",
    "ClaimStateTaxCombo", "Form12", "ClaimEICCheck", "ClaimSD4652", "ClaimSD", "ClaimantAge65",
    "ClaimantSpouseAge65" };
constexpr PartyNames kPayer { "PayerMFJ", "PayerSingle", "PayerHeadHouse", "PayerMarried", "PayerLocalTaxCombo",
    "PayerStateTaxCombo", "Form13", "PayerEICCheck", "OtherSD4652", "OtherSD", "OtherAge65", "OtherSpouseAge65" };

void Fill(PartyControls& c, const PartyNames& n, const VbForm& caseWindow, const VbForm* incomeWindow,
    const PensionDialog& pensions, const BusinessDialog& businesses)
{
    c.mfj = Selected(&caseWindow, n.mfj);
    c.single = Selected(&caseWindow, n.single);
    c.headHouse = Selected(&caseWindow, n.headHouse);
    c.married = Selected(&caseWindow, n.married);
    c.localTaxCombo = ComboText(&caseWindow, n.localCombo);
    c.stateTaxCombo = ComboText(&caseWindow, n.stateCombo);
    c.eicCheck = Checked(incomeWindow, n.eic);
    c.ctcRefundable = Checked(incomeWindow, "CTCrefundable");
    c.sd4652 = Checked(incomeWindow, n.sd4652);
    c.sd = Checked(incomeWindow, n.sd);
    c.age65 = Checked(incomeWindow, n.age65);
    c.spouseAge65 = Checked(incomeWindow, n.spouseAge65);
    c.localPension = pensions.LocalPension && pensions.LocalPension->Value() != 0;
    for (int column = 0; column < 2; ++column) {
        const std::array<const std::array<VbCheckBox*, 2>*, 4> boxes {
            &businesses.ATrade, &businesses.BTrade, &businesses.CTrade, &businesses.DTrade };
        for (size_t b = 0; b < boxes.size(); ++b) {
            const VbCheckBox* box = (*boxes[b])[column];
            c.trade[column][b] = box ? int16_t(box->Value()) : int16_t(0);
        }
    }
}

void NetIncomesOnWindows(float& alimony, float&) { CalculateNetIncomesOnWindows(alimony); }

} // namespace

TaxRunControls TaxRunControlsFromWindows()
{
    TaxRunControls c;
    const VbForm& caseWindow = forms().get<Form1>();
    Fill(c.claim, kClaim, caseWindow, forms().find(QString::fromLatin1(kClaim.incomeWindow)), forms().get<Form24>(),
        forms().get<Form26>());
    Fill(c.payer, kPayer, caseWindow, forms().find(QString::fromLatin1(kPayer.incomeWindow)), forms().get<Form25>(),
        forms().get<Form27>());
    return c;
}

TaxRunHooks TaxRunHooksFromWindows()
{
    TaxRunHooks hooks;
    hooks.getPensionDeduction = [](Party party) {
        if (party == Party::Claimant)
            forms().get<Form24>().GetPensionDeduction();
        else
            forms().get<Form25>().GetPensionDeduction();
    };
    return hooks;
}

void AssignDeductValuesOnWindows(Party party)
{
    AssignDeductValues(party, TaxRunControlsFromWindows(), TaxRunHooksFromWindows());
}

void CalculateNetIncomesOnWindows(const float& alimony)
{
    CalculateNetIncomes(alimony, TaxRunControlsFromWindows(), TaxRunHooksFromWindows());
}

void UseTaxRunWindows() { SetNetIncomesStep(&NetIncomesOnWindows); }
