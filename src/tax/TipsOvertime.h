#pragma once
// The deductions for qualified overtime premium and qualified tips.
#include <QString>

// Sets deduction from the overtime premium of the party and, when statusWord is
// "MFJ", of the new spouse, capped and phased out by the adjusted gross income.
// Any other status word applies the rule for one person.
void CalculateOTDeduction(const QString& statusWord, const float& adjustedGross, const float& overtimePremium,
    const float& spouseOvertimePremium, float& deduction);

// The part of a sole proprietorship's or partnership's tips that can enter the
// tips deduction: no more than the business's net income with the tips, and
// none when that is a loss. otherNetIncome is the business's net income
// without the tips.
float TipsWithinBusinessIncome(const float& tips, double otherNetIncome);

// Sets the tips deduction and the part of each source's tips in it, handing the
// limit out to employee tips first, then to the businesses A, B and C of the
// party and (joint filers only) of the new spouse. A business that is a
// service trade takes nothing. joint: the party files jointly; singleOrHead:
// the party's "Single" or "Head of Household" option is set (neither: filing
// separately, no deduction). employeeDeducted holds both spouses' employee tips
// for a joint filer. The spouse's three amounts are left as they are for a
// party who does not file jointly.
void CalculateTipsDeduction(bool joint, bool singleOrHead, const float& employeeTips, const float& spouseEmployeeTips,
    const float& busATips, const float& busBTips, const float& busCTips, const float& spouseBusATips,
    const float& spouseBusBTips, const float& spouseBusCTips, bool aTrade, bool bTrade, bool cTrade, bool spouseATrade,
    bool spouseBTrade, bool spouseCTrade, const float& adjustedGross, float& deduction, float& employeeDeducted,
    float& busADeducted, float& busBDeducted, float& busCDeducted, float& spouseBusADeducted, float& spouseBusBDeducted,
    float& spouseBusCDeducted);
