#include "pension_business/CaseReadBack.h"

#include "common/SharedValues.h"
#include "income/IncomeValueNames.h"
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
    // Not through the income windows' totalling: that would write "$ 0" into
    // the case window's gross incomes and let its entry check pass.
    SharedValues& s = shared();
    for (const IncomeValueNames* n : { &ClaimIncomeValues(), &PayerIncomeValues() }) {
        for (const auto& item : n->items)
            for (const AmountName& v : item)
                v.set(0);
        for (float SharedValues::*total : n->total)
            s.*total = 0;
        // The adjustments, credits and allowable deductions too: the gross
        // income worksheet prints them as they stand until the next run.
        for (const AmountName& v : n->deductions)
            v.set(0);
        for (const AmountName& v : n->yearly)
            v.set(0);
    }
    ReadBackPensionsAndBusiness();
}
