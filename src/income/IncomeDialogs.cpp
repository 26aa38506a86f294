/*
 * Forwards three income window commands to the same party's business and pension dialogs, telling
 * a dialog it opens whether the party files jointly.
 */
#include "income/IncomeDialogs.h"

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

void SplitBusinessIncome(int party)
{
    BusinessDialogOf(party).AssignNewVars();
}
