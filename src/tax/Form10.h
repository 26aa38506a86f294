#pragma once
// "TAX CREDITS": one party's federal credits and tax deductions as the last
// tax run left them, and the printed report of both parties' credits.
#include "tax/NetIncomes.h"
#include "ui/VbForm.h"

class Form10 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form10";
    Form10();

    VbPictureBox* Picture1 = nullptr;
    VbMenu* PrintCredits = nullptr;
    VbMenu* PrintTaxCredits = nullptr;

    // Clears the picture and writes the party's breakdown into it.
    void ShowBreakdown(Party party);
    // The menu command: the printer dialog, then the report of both parties.
    void PrintTaxCredits_Click();

    // The party whose breakdown the window shows.
    Party shownParty() const { return shown_; }

private:
    void PrintTaxCreditsReport();
    Party shown_ = Party::Claimant;
};

// What each "Show Tax Credits" button of the result windows runs: the
// breakdown window made anew, fitted and shown modeless with the party's lines.
void ShowTaxCredits(Party party);
// A tax run just ended: a breakdown left open shows that run, as its printout
// does.
void RefreshOpenTaxCredits();
// Another case opened or the case cleared: the breakdown of the former case
// is closed.
void CloseTaxCredits();
