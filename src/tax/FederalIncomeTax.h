#pragma once
// Federal income tax of one filer or one joint household before credits.
#include "common/Variant.h"
#include <QString>

// Sets federalTax (whole dollars, never below 0) from the income the standard
// or itemized deduction comes off (the adjusted gross income less the tips,
// overtime and business deductions), the adjusted gross income that the
// senior deduction's phase-out and the investment income tax's threshold
// read, the long-term gains included in the income, the itemized deductions
// (0 for the standard deduction; held to 35 cents a dollar in the top
// bracket), the age-65 flag (True, False or "Both"),
// the filing status and the net investment income. A net capital loss (gains
// below 0) counts as no gain.
void CalculateFederalIncomeTax(const float& income, const float& adjustedGross, const float& longTermGains,
    float itemizedDeductions, const Variant& age65Flag, const QString& filingStatus, float& federalTax,
    const float& netInvestmentIncome);

// The same where the income is also the adjusted gross income the tests read.
void CalculateFederalIncomeTax(const float& income, const float& longTermGains, float itemizedDeductions,
    const Variant& age65Flag, const QString& filingStatus, float& federalTax, const float& netInvestmentIncome);

// The larger of the standard and the itemized deduction (held to 35 cents a
// dollar in the top bracket of the given income) plus the senior deduction,
// which the adjusted gross income phases out; what comes off the income
// before the brackets. 0 (or the itemized amount) for a status that is not
// one of the four.
double FederalDeduction(double income, double adjustedGross, double itemizedDeductions, const Variant& age65Flag,
    const QString& filingStatus);
