#include "pension_business/PartyWindows.h"

#include "app/Form1.h"
#include "pension_business/PensionDialog.h"

namespace {
bool syncing = false;
}

Age67Sync::Age67Sync() { syncing = true; }
Age67Sync::~Age67Sync() { syncing = false; }
bool Age67Sync::running() { return syncing; }

PartyWindowCalls& partyWindows()
{
    static PartyWindowCalls calls;
    return calls;
}

bool FilesJointly(int party)
{
    Form1& caseWindow = forms().get<Form1>();
    return (party == 0 ? caseWindow.ClaimMFJ : caseWindow.PayerMFJ)->Value();
}

void IncomeYearly(int party)
{
    if (auto& f = partyWindows().incomeYearly)
        f(party);
}

void IncomeAssignDeductVars(int party)
{
    if (auto& f = partyWindows().assignDeductVars)
        f(party);
}

bool IncomeColumnFits(int party, int column, bool pension, double yearly, double otherYearly)
{
    auto& f = partyWindows().incomeFits;
    return !f || f(party, column, pension, yearly, otherYearly);
}

void Age67BoxClicked(int party, Age67Box box, bool checked)
{
    if (syncing)
        return;
    PensionDialog& dialog = PensionDialogOf(party);
    {
        Age67Sync scope;
        // The boxes exclude each other; a checked box names its birth group.
        const bool after1952 = box == Age67Box::BornAfter1952;
        if (auto& f = partyWindows().setAge67Boxes)
            f(party, after1952 && checked, !after1952 && checked);
        dialog.SelectBirthGroup(!checked ? 2 : after1952 ? 4 : 1);
    }
    dialog.GetPensionDeduction();
}
