#pragma once
// The defined-benefit pension: the entry check that keeps the entries in
// the shared values, and the valuation from the life tables.
#include "common/shared/CalculatorsValues.h"

#include <QString>
#include <optional>

// The window's boxes and options when "Calculate Plan Value" is pressed.
struct PensionEntries {
    QString CurrentAgeYrs, CurrentAgeMos, AgePayableYrs, AgePayableMos, AgeTerminateYrs, AgeTerminateMos;
    QString HolderName, PensionAmount, DiscountRate, TaxRate;
    bool AtDeath = true;
    bool ModelGenderOnly = false, ModelDB = true;
    bool SexMale = false, SexFemale = false;
    bool RaceBlack = false, RaceWhite = false, RaceHispanic = false;
};

struct PensionEntryCheck {
    int step = 0; // the failing step, 0 when every entry passed
    QString focus; // the box that takes the focus; empty for the sex and race steps
    QString message;
};

// Checks the entries in order and keeps each one that passes in the shared
// values, stopping at the first failure (the values kept before it stay).
PensionEntryCheck CheckPensionEntries(const PensionEntries& entries, CalculatorsValues& kept);

// "$" and "," removed in place, blanks kept (a no-break or thin one as a
// blank); the text keeps its length, NULs at its end.
void RemovePensionCurrencyChars(QString& text);

struct PensionValuation {
    double deathProbability = 0; // p
    double period = 0;
    double payments = 0; // N
    float deferral = 0; // D
    float monthlyFactor = 0; // v
    double deferralFactor = 0; // F
    double paymentSum = 0; // S
    double presentValue = 0; // PV
    // The four picture texts; the second is empty when the tax rate is 0.
    QString gross, postTax, death, periodText;
};

// Values the kept pension. Changes PayableAge (and, paid until death,
// PayableAgeYears and PayableAgeMonths) when the holder is past it. Empty
// when the value is no finite number or past the single range.
std::optional<PensionValuation> ValueDefinedBenefit(CalculatorsValues& kept);

inline const char* const PensionAmountMessage = "Please ReEnter The Gross Pension Amount Per Month";
