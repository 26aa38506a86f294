#pragma once
// Payroll taxes of one person for a year: the employee's social security and
// Medicare tax on wages, the self-employment tax and the additional Medicare tax.
#include <QString>

// Sets payrollTax (whole dollars) and halfSETax (the deductible half of the
// self-employment tax, not rounded). A negative wages or selfEmploymentBase is
// set to 0 in the caller's variable, so later steps of a run read 0 there too.
// A status other than the four filing statuses only drops the additional
// Medicare tax.
void CalculatePayrollTax(
    const QString& filingStatus, float& wages, float& selfEmploymentBase, float& payrollTax, float& halfSETax);

// A joint return's payroll taxes. Each spouse pays the social security and
// Medicare tax on their own wages and self-employment earnings; the
// additional Medicare tax is the household's, on the couple's Medicare wages
// and self-employment earnings together above the joint threshold, and is
// shared share : 1 - share between the party and the new spouse. Negative
// wages or self-employment bases are set to 0 in the caller's variables.
void CalculateJointPayrollTax(float& wages, float& selfEmploymentBase, float& spouseWages,
    float& spouseSelfEmploymentBase, const float& share, float& payrollTax, float& halfSETax, float& spousePayrollTax,
    float& spouseHalfSETax);

// The deductible half of one person's self-employment tax on the given
// wages and self-employment base; negative amounts count as 0.
double DeductibleHalfSETax(float wages, float selfEmploymentBase);
