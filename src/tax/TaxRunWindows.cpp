#include "tax/TaxRunWindows.h"

#include "app/Form1.h"
#include "childsupport/ResultWindowLinks.h"
#include "childsupport/SupportWindows.h"
#include "income/IncomeForm.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "tax/Form10.h"

namespace {

bool Checked(const VbCheckBox* box) { return box && box->Value() != 0; }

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
};

constexpr PartyNames kClaim { "ClaimMFJ", "ClaimSingle", "ClaimHeadHouse", "ClaimMarried", "ClaimLocalTaxCombo",
    "ClaimStateTaxCombo" };
constexpr PartyNames kPayer { "PayerMFJ", "PayerSingle", "PayerHeadHouse", "PayerMarried", "PayerLocalTaxCombo",
    "PayerStateTaxCombo" };

void Fill(PartyControls& c, const PartyNames& n, const VbForm& caseWindow, const IncomeForm& income,
    const PensionDialog& pensions, const BusinessDialog& businesses)
{
    c.mfj = Selected(&caseWindow, n.mfj);
    c.single = Selected(&caseWindow, n.single);
    c.headHouse = Selected(&caseWindow, n.headHouse);
    c.married = Selected(&caseWindow, n.married);
    c.localTaxCombo = ComboText(&caseWindow, n.localCombo);
    c.stateTaxCombo = ComboText(&caseWindow, n.stateCombo);
    c.eicCheck = Checked(income.EICCheck);
    c.ctcRefundable = Checked(income.CTCrefundable);
    c.sd4652 = Checked(income.SD4652);
    c.sd = Checked(income.SD);
    c.age65 = Checked(income.Age65);
    c.spouseAge65 = Checked(income.SpouseAge65);
    c.localPension = Checked(pensions.LocalPension);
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
    Fill(c.claim, kClaim, caseWindow, IncomeFormOf(0), forms().get<Form24>(), forms().get<Form26>());
    Fill(c.payer, kPayer, caseWindow, IncomeFormOf(1), forms().get<Form25>(), forms().get<Form27>());
    return c;
}

TaxRunHooks TaxRunHooksFromWindows()
{
    TaxRunHooks hooks;
    hooks.readDeductionBoxes = [](Party party) { IncomeFormOf(party == Party::Claimant ? 0 : 1).AssignDeductBoxes(); };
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
    RefreshOpenTaxCredits();
}

void UseTaxRunWindows()
{
    SetNetIncomesStep(&NetIncomesOnWindows);
    resultWindowLinks().showTaxCredits = [](int party) { ShowTaxCredits(party == 0 ? Party::Claimant : Party::Other); };
}
