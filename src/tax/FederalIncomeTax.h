#pragma once
// Federal income tax of one filer or one joint household before credits.
#include "common/Variant.h"
#include <QString>

// Sets federalTax (whole dollars, never below 0) from the income (adjusted
// gross income less the business deduction), the long-term gains included in
// it, the itemized deductions (0 for the standard deduction), the age-65 flag
// (True, False or "Both"), the filing status and the net investment income.
// A net capital loss (gains below 0) counts as no gain.
void CalculateFederalIncomeTax(const float& income, const float& longTermGains, float itemizedDeductions,
    const Variant& age65Flag, const QString& filingStatus, float& federalTax, const float& netInvestmentIncome);
