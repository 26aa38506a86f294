#include "tax/PayrollTax.h"

#include "common/Numbers.h"
#include "tax/StatusRows.h"

namespace {

// 2026 figures: SSA fact sheet "2026 Social Security Changes" (wage base);
// IRC 3101, 1401 and 3101(b)(2) (rates and additional Medicare thresholds).
constexpr double kWageRate = 0.0765; // 6.2% social security + 1.45% Medicare
constexpr double kWageBase = 184'500;
constexpr double kMedicareRate = 0.0145;
constexpr double kTaxAtWageBase = 14'114.25; // 184,500 x 7.65%
constexpr double kSelfEmploymentShare = 0.9235;
constexpr double kSESocialSecurityRate = 0.124;
constexpr double kSEMedicareRate = 0.029;
constexpr double kSelfEmploymentFloor = 400;
constexpr double kAdditionalMedicareRate = 0.009;

struct AdditionalMedicareRow {
    const char* status;
    double threshold;
};
// clang-format off
constexpr AdditionalMedicareRow kAdditionalMedicare[] = {
    { "Single", 200'000 },
    { "Head", 200'000 },
    { "MarriedSep", 125'000 },
    { "MFJ", 250'000 },
};
// clang-format on

// One person's social security and Medicare tax on wages and on
// self-employment earnings, before the additional Medicare tax.
struct OwnPayroll {
    double medicareBase = 0; // wages plus self-employment earnings
    double tax = 0;
    double half = 0;
};

OwnPayroll OwnPayrollOf(float& wages, float& selfEmploymentBase)
{
    if (selfEmploymentBase < 0)
        selfEmploymentBase = 0;
    if (wages < 0)
        wages = 0;

    const double w = wages;
    const double taxOnWages = w <= kWageBase ? w * kWageRate : kTaxAtWageBase + (w - kWageBase) * kMedicareRate;

    const double earnings = selfEmploymentBase * kSelfEmploymentShare;
    double room = kWageBase - w;
    if (room < 0)
        room = 0;
    double socialSecurity = 0, medicare = 0;
    // IRC 1402(b)(2): net earnings under 400 are no self-employment income.
    if (earnings >= kSelfEmploymentFloor) {
        socialSecurity = kSESocialSecurityRate * (earnings < room ? earnings : room);
        medicare = kSEMedicareRate * earnings;
    }
    const double taxedEarnings = earnings >= kSelfEmploymentFloor ? earnings : 0.0;
    return { taxedEarnings + w, taxOnWages + medicare + socialSecurity, (socialSecurity + medicare) / 2 };
}

// 0.9% of the Medicare wages and self-employment earnings above the status's
// threshold; none for a status that is not one of the four.
double AdditionalMedicareTax(const QString& filingStatus, double medicareBase)
{
    const AdditionalMedicareRow* row = FindStatusRow(kAdditionalMedicare, filingStatus);
    return row && medicareBase > row->threshold ? kAdditionalMedicareRate * (medicareBase - row->threshold) : 0.0;
}

} // namespace

void CalculatePayrollTax(
    const QString& filingStatus, float& wages, float& selfEmploymentBase, float& payrollTax, float& halfSETax)
{
    payrollTax = 0;
    halfSETax = 0;
    const OwnPayroll own = OwnPayrollOf(wages, selfEmploymentBase);
    halfSETax = Sng(own.half);
    payrollTax = Sng(RoundDollars(own.tax + AdditionalMedicareTax(filingStatus, own.medicareBase)));
}

void CalculateJointPayrollTax(float& wages, float& selfEmploymentBase, float& spouseWages,
    float& spouseSelfEmploymentBase, const float& share, float& payrollTax, float& halfSETax, float& spousePayrollTax,
    float& spouseHalfSETax)
{
    const OwnPayroll own = OwnPayrollOf(wages, selfEmploymentBase);
    const OwnPayroll spouse = OwnPayrollOf(spouseWages, spouseSelfEmploymentBase);
    // Form 8959: the joint threshold is tested against both spouses' wages
    // and self-employment earnings together.
    const double additional
        = AdditionalMedicareTax(QStringLiteral("MFJ"), own.medicareBase + spouse.medicareBase);
    halfSETax = Sng(own.half);
    spouseHalfSETax = Sng(spouse.half);
    payrollTax = Sng(RoundDollars(own.tax + additional * share));
    spousePayrollTax = Sng(RoundDollars(spouse.tax + additional * (1.0 - share)));
}

double DeductibleHalfSETax(float wages, float selfEmploymentBase)
{
    if (selfEmploymentBase <= 0)
        return 0;
    return OwnPayrollOf(wages, selfEmploymentBase).half;
}
