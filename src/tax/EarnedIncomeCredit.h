#pragma once
// Federal earned income credit.
#include <QString>
#include <cstdint>

// Sets credit (not rounded) from the adjusted gross income, the earned income,
// the investment income, the deductible half of the self-employment tax, the
// filing status and the qualifying children (0 to 3, 3 for three or more).
// Net earnings below 0 count as none, so the credit is never below 0.
void CalculateEarnedIncomeCredit(float adjustedGross, const float& earnedIncome, const float& investmentIncome,
    const float& halfSETax, const QString& filingStatus, const int16_t& children, float& credit);
