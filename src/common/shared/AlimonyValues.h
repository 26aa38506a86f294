#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct AlimonyValues {
    // Case score, 1 to 100 in two decimals, and its case-strength sentence
    // (lines joined by a carriage return and line feed).
    float AlimonyCaseScore = 0;
    QString CaseStrengthText;
    // The gross incomes as the score saw them; every alimony run ends by
    // writing them back.
    float ClaimGrossIncomeAtScore = 0;
    float PayerGrossIncomeAtScore = 0;
    // Yearly award of the run (typed or suggested) and the model's own.
    float AlimonyAward = 0;
    float SuggestedAlimonyAward = 0;
    QString AlimonyTermLine1;
    QString AlimonyTermLine2;
    QString TaxTreatmentNote;
    // Yearly nets with the award and child support.
    float ClaimNetWithAlimony = 0;
    float PayerNetWithAlimony = 0;
    // Present value entries and the last value: the empty text until one is
    // asked for in the current run.
    float PresentValueYears = 0;
    float PresentValueTaxRate = 0;
    float PresentValueRate = 0;
    Variant PresentValueAmount;
    // The entries the last value was worked from, for the report: an entry
    // typed, or stored before a refused one, since then is not its own.
    float PresentValueYearsUsed = 0;
    float PresentValueTaxRateUsed = 0;
    QString PresentValueDiscountUsed;
};
