#pragma once
// Child tax credits and the order in which the federal credits meet the tax.
#include <QString>
#include <cstdint>

// The child tax credit for children under 17, in whole dollars, after its
// phase-out. A status other than the four filing statuses has no phase-out.
void CalculateChildTaxCredit(
    const float& income, const QString& filingStatus, const int16_t& childrenUnder17, float& credit);

// The enhanced extra credit (children under 6 and from 6 to 17), in whole
// dollars, after its own phase-out.
void CalculateEnhancedChildTaxCredit(const float& income, const QString& filingStatus, const int16_t& childrenUnder6,
    const int16_t& children6To17, float& credit);

// Orders the credits against the federal tax: care credit and other credits,
// then the child tax credit (enhanced extra included), all limited to the tax;
// the leftover child tax credit comes back as the additional credit within the
// earned-income limit and 1,700 per child; the earned income credit comes on
// top. Caps careCredit at federalTax in the caller's variable. subtotal and
// additionalCTC are not rounded.
void ApplyCreditsWithAdditionalCTC(const float& earnedIncome, const float& selfEmploymentBase,
    const int16_t& childrenUnder17, const float& federalTax, const float& payrollTax, const float& halfSETax,
    float& careCredit, const float& childTaxCredit, const float& earnedIncomeCredit, const float& otherCredits,
    float& subtotal, float& additionalCTC);

// The same order, but the whole leftover child tax credit comes back. Reads
// only federalTax, careCredit, childTaxCredit, earnedIncomeCredit and
// otherCredits; the others are there so that either procedure can be called
// with the same values.
void ApplyCreditsRefundableCTC(const float& earnedIncome, const float& selfEmploymentBase,
    const int16_t& childrenUnder17, const float& federalTax, const float& payrollTax, const float& halfSETax,
    float& careCredit, const float& childTaxCredit, const float& earnedIncomeCredit, const float& otherCredits,
    float& subtotal, float& additionalCTC);
