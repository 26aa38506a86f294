#include "pension_business/CaseReadBack.h"

#include "common/SharedValues.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"

void ReadBackPensionsAndBusiness()
{
    for (int party = 0; party < 2; ++party)
        PensionDialogOf(party).ReadBackEntries();
    for (int party = 0; party < 2; ++party)
        BusinessDialogOf(party).ReadBackEntries();
}

void ReadBackAfterClear()
{
    SharedValues& s = shared();
    // Not through the income windows' totalling: that would write "$ 0" into
    // the case window's gross incomes and let its entry check pass.
    for (float SharedValues::*v : { &SharedValues::ClaimWages, &SharedValues::ClaimSpouseWages,
             &SharedValues::PayerWages, &SharedValues::PayerSpouseWages, &SharedValues::ClaimShortTermGains,
             &SharedValues::ClaimSpouseShortTermGains, &SharedValues::PayerShortTermGains,
             &SharedValues::PayerSpouseShortTermGains, &SharedValues::ClaimBusinessIncome,
             &SharedValues::ClaimSpouseBusinessIncome, &SharedValues::PayerBusinessIncome,
             &SharedValues::PayerSpouseBusinessIncome, &SharedValues::ClaimPensionIncome,
             &SharedValues::ClaimSpousePensionIncome, &SharedValues::PayerPensionIncome,
             &SharedValues::PayerSpousePensionIncome })
        s.*v = 0;
    ReadBackPensionsAndBusiness();
}
