#pragma once
// Child and dependent care credit.
#include <QString>
#include <cstdint>

// Sets credit (whole dollars) from the income, the filing status, the yearly
// care expenses and the number of children in paid care. The cap at the
// federal tax belongs to the credit ordering; excluding "MarriedSep" filers
// belongs to the caller.
void CalculateChildCareCredit(
    const float& income, const QString& filingStatus, const float& expenses, const int16_t& children, float& credit);

// The same with the counted expenses also held to the earned income: the
// filer's, for a joint return the smaller of the two spouses' (IRC 21(d)).
void CalculateChildCareCredit(const float& income, const QString& filingStatus, const float& expenses,
    const int16_t& children, const float& earnedIncome, float& credit);
