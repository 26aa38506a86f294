#include "tax/ChildTaxCredits.h"

#include "common/Numbers.h"
#include "tax/StatusRows.h"

#include <cmath>

namespace {

struct PhaseOutRow {
    const char* status;
    double start;
};

// Child tax credit: IRC 24 as amended in 2025, 2026 amounts from Rev. Proc. 2025-32.
constexpr int32_t kCreditPerChild = 2'200;
// clang-format off
constexpr PhaseOutRow kChildCreditPhaseOut[] = {
    { "Single", 200'000 },
    { "Head", 200'000 },
    { "MarriedSep", 200'000 },
    { "MFJ", 400'000 },
};
// clang-format on

// Enhanced extra credit of the program's enhanced-credit option.
constexpr int32_t kExtraUnder6 = 1'700;
constexpr int32_t kExtra6To17 = 1'000;
// clang-format off
constexpr PhaseOutRow kExtraPhaseOut[] = {
    { "Single", 75'000 },
    { "Head", 112'500 },
    { "MarriedSep", 75'000 },
    { "MFJ", 161'000 },
};
// clang-format on

constexpr double kStepAmount = 50; // for each started 1,000 above the start
constexpr double kStepSize = 1'000;
constexpr double kStepRounding = 0.999999;

// Additional (refundable) child tax credit: IRC 24(d), Rev. Proc. 2025-32.
constexpr double kEarnedIncomeFloor = 2'500;
constexpr double kEarnedIncomeRate = 0.15;
constexpr int kChildrenForPayrollAlternative = 3;
constexpr int32_t kAdditionalCapPerChild = 1'700;

// A credit less 50 for every started 1,000 of income above the status's start.
float PhasedOut(double credit, double income, const QString& filingStatus, const PhaseOutRow (&table)[4])
{
    const PhaseOutRow* row = FindStatusRow(table, filingStatus);
    if (row && income > row->start) {
        const double steps = std::floor((income - row->start) / kStepSize + kStepRounding);
        credit -= kStepAmount * steps;
        if (credit < 0)
            credit = 0;
    }
    return Sng(RoundDollars(credit));
}

// Steps shared by both orderings: the care credit and other credits, then the
// child tax credit, limited to the tax. Returns the subtotal, sets the leftover.
double LimitToTax(double tax, float& careCredit, double childTaxCredit, double otherCredits, double& leftover)
{
    if (careCredit >= tax)
        careCredit = Sng(tax);
    double subtotal = double(careCredit) + otherCredits;
    if (subtotal >= tax)
        subtotal = tax;
    subtotal += childTaxCredit;
    leftover = 0;
    if (subtotal >= tax) {
        leftover = subtotal - tax;
        subtotal = tax;
    }
    return subtotal;
}

} // namespace

void CalculateChildTaxCredit(
    const float& income, const QString& filingStatus, const int16_t& childrenUnder17, float& credit)
{
    // 32-bit products: a count above 14 would overflow 16 bits.
    const int32_t full = kCreditPerChild * int32_t(childrenUnder17);
    credit = PhasedOut(full, income, filingStatus, kChildCreditPhaseOut);
}

void CalculateEnhancedChildTaxCredit(const float& income, const QString& filingStatus, const int16_t& childrenUnder6,
    const int16_t& children6To17, float& credit)
{
    const int32_t full = kExtraUnder6 * int32_t(childrenUnder6) + kExtra6To17 * int32_t(children6To17);
    credit = PhasedOut(full, income, filingStatus, kExtraPhaseOut);
}

void ApplyCreditsWithAdditionalCTC(const float& earnedIncome, const float& selfEmploymentBase,
    const int16_t& childrenUnder17, const float& federalTax, const float& payrollTax, const float& halfSETax,
    float& careCredit, const float& childTaxCredit, const float& earnedIncomeCredit, const float& otherCredits,
    float& subtotal, float& additionalCTC)
{
    double leftover = 0;
    double sum = LimitToTax(federalTax, careCredit, childTaxCredit, otherCredits, leftover);

    double limit = kEarnedIncomeRate * (double(earnedIncome) + selfEmploymentBase - halfSETax - kEarnedIncomeFloor);
    if (limit < 0)
        limit = 0;
    if (childrenUnder17 >= kChildrenForPayrollAlternative) {
        const double payrollAlternative = double(payrollTax) - halfSETax - earnedIncomeCredit;
        if (payrollAlternative > limit)
            limit = payrollAlternative;
    }
    double additional = leftover >= limit ? limit : leftover;
    if (childrenUnder17 >= 1 && additional / childrenUnder17 >= kAdditionalCapPerChild)
        additional = double(kAdditionalCapPerChild * int32_t(childrenUnder17));

    sum += additional + earnedIncomeCredit;
    subtotal = Sng(sum);
    additionalCTC = Sng(additional);
}

void ApplyCreditsRefundableCTC(const float&, const float&, const int16_t&, const float& federalTax, const float&,
    const float&, float& careCredit, const float& childTaxCredit, const float& earnedIncomeCredit,
    const float& otherCredits, float& subtotal, float& additionalCTC)
{
    double additional = 0;
    const double sum = LimitToTax(federalTax, careCredit, childTaxCredit, otherCredits, additional);
    subtotal = Sng(sum + additional + earnedIncomeCredit);
    additionalCTC = Sng(additional);
}
