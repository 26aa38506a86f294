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
