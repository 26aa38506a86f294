#pragma once
// Both parties' deductions, tax bases, taxes, credits and monthly net incomes,
// computed from the shared values and a snapshot of the controls the run
// reads. The window layer fills the snapshot (whether or not the windows are
// shown); nothing here touches a window.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

enum class Party { Claimant, Other };

// The control states one party's run reads.
struct PartyControls {
    // Case window: the filing-status options and the tax-area combo texts.
    bool mfj = false;
    bool single = false;
    bool headHouse = false;
    bool married = false;
    QString localTaxCombo;
    QString stateTaxCombo;
    // Income window.
    bool eicCheck = false;
    bool ctcRefundable = false;
    bool sd4652 = false; // born 1946-1952
    bool sd = false; // born after 1952 and 67 or older
    bool age65 = false;
    bool spouseAge65 = false;
    // Pension window: pensions left out of the local taxable income.
    bool localPension = true;
    // Business window: the "Service Trade" boxes of A to D, [0] the party's
    // column, [1] the new spouse's.
    std::array<std::array<int16_t, 4>, 2> trade {};
};

struct TaxRunControls {
    PartyControls claim;
    PartyControls payer;

    const PartyControls& of(Party p) const { return p == Party::Claimant ? claim : payer; }
    PartyControls& of(Party p) { return p == Party::Claimant ? claim : payer; }
};

// Window work that the run must do at its own moment.
struct TaxRunHooks {
    // The income window's box half of the deduction refresh (its deduction,
    // credit and count boxes read into the shared values), run first.
    std::function<void(Party)> readDeductionBoxes;
    // The pension window's recomputation of the party's Michigan pension
    // subtraction into ClaimPensionDeduction / PayerPensionDeduction.
    std::function<void(Party)> getPensionDeduction;
};

// The deduction refresh after the boxes are read: adjustments, adjusted gross
// income after the overtime and tips deductions, the Michigan and local
// taxable incomes with the pension or age-67 subtraction, net investment
// income, allowable deductions, the age-65 flag, the incomes outside the
// bases and the business deduction.
void AssignDeductValues(Party party, const TaxRunControls& controls, const TaxRunHooks& hooks = {});

// The whole refresh: the hook's box half, then AssignDeductValues.
void AssignDeductVars(Party party, const TaxRunControls& controls, const TaxRunHooks& hooks = {});

// The party's qualified business income deduction and loss carry-over from
// the given income (only read): the adjusted gross income after the
// deductible half of the self-employment tax and without the untaxed social
// security benefits, less the tips and overtime deductions. The half attributable to each business is worked out here.
void GetBusinessDeduction(Party party, const float& income, const TaxRunControls& controls);

// The adjusted gross income the credits' and the deductions' tests read,
// from an income with the party's stored overtime and tips deductions taken
// off (as the stored adjusted gross income has them): the two added back.
float AdjustedGrossBeforeTipsAndOvertime(Party party, const float& income);

// The earned income the care credit's expenses are held to, from the values
// the party's last tax run left: the party's, for a joint return the smaller
// of the two spouses'. Self-employment counts net of the deductible half of
// its tax; military pay counts as wages.
float CareCreditEarnedIncome(Party party);

// The gain the lower capital gains rates reach (a joint filer's household's):
// the long-term gains less a short-term loss, never below 0.
float NetCapitalGain(Party party);

// Both parties' taxes, credits and monthly net incomes; alimony is the yearly
// amount the claimant receives from the other party (only read). The bases of
// the previous deduction refresh are read before this run's own refresh, so
// the income windows must have been refreshed first (their Yearly does it).
void CalculateNetIncomes(const float& alimony, const TaxRunControls& controls, const TaxRunHooks& hooks = {});
