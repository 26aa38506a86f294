#pragma once
// The excess-earnings valuation of a practice: the entry check, the four
// results and the multiplier moves of the question bars.
#include <QString>
#include <array>
#include <optional>

// The nine entries in the order they are judged.
enum BusinessEntry {
    MultiplierEntry, FairSalaryEntry, HardAssetsEntry, ReceivablesEntry, LikelihoodEntry, LiabilitiesEntry,
    IncomeEntry, ExpensesEntry, TaxRateEntry, BusinessEntryCount
};

struct BusinessEntryCheck {
    int refused = -1; // the first entry refused, or -1 when all passed
    QString message;
    std::array<float, BusinessEntryCount> kept {}; // the values judged so far, as singles
};

// "$", "," and blanks removed, then the text must read as a number within
// the entry's bounds; a number beyond a single's range is refused too.
BusinessEntryCheck CheckBusinessEntries(const std::array<QString, BusinessEntryCount>& texts);

struct BusinessResults {
    float netAssets = 0, netEarnings = 0, goodwill = 0, value = 0, postTax = 0;
};

// Each result in double from the kept singles, stored as a single; a
// goodwill below 0 counts as 0. Empty when a result is not a finite single.
std::optional<BusinessResults> ValueBusiness(const std::array<float, BusinessEntryCount>& kept);

// "$###0": whole dollars without grouping, "-$20000".
QString BusinessAmountText(float amount);

// A bar moved from its kept position to a new one: a quarter of the move,
// as a single.
float BarChange(int newPosition, float keptPosition);
// The multiplier's text after a bar move: the number the check reads in it
// (its leading number when it reads none) plus the change, written as Str
// writes a double (" 3.25", " .75").
QString MovedMultiplier(const QString& multiplierText, float change);

inline const char* const BusinessValueTooLarge
    = "These Entries Give A Business Value Too Large To Calculate. Please ReEnter Them.";
