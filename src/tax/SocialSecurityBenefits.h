#pragma once
// The part of social security benefits that federal income tax does not reach.
#include <QString>

// Sets nontaxable (not rounded) from the benefits, the other income, the filing
// status and the adjustments to income, by the provisional-income tiers.
void CalculateNontaxableSocialSecurity(const float& benefits, const float& otherIncome, const QString& filingStatus,
    const float& adjustments, float& nontaxable);
