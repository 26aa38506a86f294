#pragma once
// The Michigan base support schedule with its low-income rules.

// One parent's monthly base support obligation for n children, from the two
// monthly net incomes. The other parent's income counts only above 1255; an
// own income of 1255 or less owes 10% of itself (negative for a negative
// income). Counts of 5 or more use the "5 or more" column; counts below 1
// are read as 1.
double GetBaseSupportObligation(float other, float own, int n);

// Whether a monthly health insurance premium is within the reasonable cost,
// 6% of the yearly gross income a month. Both are compared in whole cents:
// a premium typed as exactly that cost, held a hair above it in single
// precision, still meets the standard.
bool PremiumWithinReasonableCost(float monthlyPremium, float yearlyGross);
// The most a month's premium may cost: 6% of the yearly gross income over
// twelve months, and nothing where the gross is a loss.
double MaxReasonablePremium(float yearlyGross);
