/*
 * Checks that the case window has a filing status for the party, stores it in the shared values,
 * then lays out and opens that party's income window. Without a status it shows a message and
 * returns before anything is stored or opened.
 */
#include "income/IncomeEntry.h"

#include "app/Box.h"
#include "app/Form1.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"

#include <array>

void EnterPartyIncome(int party)
{
    Form1& c = forms().get<Form1>();
    SharedValues& s = shared();
    const bool claimant = party == 0;
    // In the order the status is taken from.
    const std::array<VbOptionButton*, 4> options = claimant
        ? std::array<VbOptionButton*, 4>{c.ClaimHeadHouse, c.ClaimSingle, c.ClaimMarried, c.ClaimMFJ}
        : std::array<VbOptionButton*, 4>{c.PayerHeadHouse, c.PayerSingle, c.PayerMarried, c.PayerMFJ};
    // Entry i names the status of options[i], so both lists must keep the same order. Index 3 is
    // the joint status tested further down.
    static const char* const statuses[] = {"Head", "Single", "MarriedSep", "MFJ"};
    int chosen = -1;
    for (int i = 0; i < 4 && chosen < 0; ++i)
        if (options[size_t(i)]->Value()) chosen = i;
    if (chosen < 0) {
        ShowMessage(claimant ? QStringLiteral("Please Enter Claimant's Tax Filing Status")
                             : QStringLiteral("Please Enter Other Party's Tax Filing Status"),
            0, QStringLiteral("Entry Error"));
        return;
    }
    (claimant ? s.ClaimFilingStatus : s.PayerFilingStatus) = QString::fromLatin1(statuses[chosen]);

    IncomeForm& window = IncomeFormOf(party);
    window.SSTab1->setTab(0);
    const bool joint = options[3]->Value();
    window.ShowNewSpouseColumn(joint);
    // Moved right only from the two-column layout, back only after that.
    int16_t& shifted = claimant ? s.ClaimIncomeColumnsShifted : s.PayerIncomeColumnsShifted;
    // The flag remembers the layout between openings: ShiftIncomeColumns moves by a relative
    // distance, so repeating a call would push the columns further each time.
    if (joint && shifted == 1) {
        shifted = 0;
        window.ShiftIncomeColumns(2);
    } else if (!joint && shifted == 0) {
        shifted = 1;
        window.ShiftIncomeColumns(1);
    }
    window.Show(true);
}
