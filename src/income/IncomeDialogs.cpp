#include "income/IncomeDialogs.h"

#include "common/SharedValues.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PartyWindows.h"
#include "pension_business/PensionDialog.h"

void OpenBusinessDialog(int party)
{
    BusinessDialogOf(party).ShowForParty(FilesJointly(party));
}

void OpenPensionDialog(int party)
{
    PensionDialogOf(party).ShowForParty(FilesJointly(party));
}

void OpenImputeDialog(int party)
{
    shared().ImputedParty = party == 0 ? QStringLiteral("Claimant") : QStringLiteral("Other Party");
    // The imputed-income dialog (Form23) is fitted, captioned and shown here.
}

void SplitBusinessIncome(int party)
{
    BusinessDialogOf(party).AssignNewVars();
}
