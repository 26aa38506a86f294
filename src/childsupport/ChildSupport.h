#pragma once
// The Michigan Child Support Formula on the shared values.
#include <QString>

// One run for the open case: nets (typed-over and second-family adjusted),
// then ApplySupportFormula. False when the run stopped.
bool CalculateChildSupport();
// Base support per family size, income shares, supplements, the ordinary-
// medical payers, the nets before base support, the report copies, the
// drawing steps, the case window's amounts, the nonparent passes and last
// the ordinary-medical question. A case whose figures are no finite number
// (nights outside the year, amounts past the single range) stops before
// anything is drawn or written, with an entry error; the result is false.
bool ApplySupportFormula();

// The recomputation of taxes and nets that a run starts with (alimony 0).
void CalculateNetIncomesForSupport();

// Multiple-family factor for a party's other minor children: 1, 0.83,
// 0.75, 0.68, 0.64, and 0.60 for 5 or more (any larger count included).
double SecondFamilyFactor(long long otherMinors);

// Income shares of the two monthly nets; negative nets count as 0.
struct IncomeShares {
    float claim;
    float payer;
};
IncomeShares ComputeIncomeShares(float claimNet, float payerNet);

// Family-size values by k (1 to 6).
float& TierBaseSupport(int k);
float& TierOMSupplement(int k);

// The ordinary-medical payer of every family size (run inside the formula).
void AssignOMSupplementPayers(int n);
// The ordinary-medical question after a run from the case window.
void AskOMQuestion();

// Exact texts of the three questions for a tier list such as "2,3".
QString OMQuestionOtherPaysText(const QString& tiers);
QString OMQuestionClaimPaysText(const QString& tiers);
QString OMQuestionZeroBaseText(const QString& tiers);
extern const char* const OMQuestionTitle;
