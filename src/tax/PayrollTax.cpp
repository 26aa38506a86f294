#include "tax/PayrollTax.h"

#include "common/Numbers.h"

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

} // namespace

void CalculatePayrollTax(
    const QString& filingStatus, float& wages, float& selfEmploymentBase, float& payrollTax, float& halfSETax)
{
    payrollTax = 0;
    halfSETax = 0;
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
    if (earnings > 0) {
        socialSecurity = kSESocialSecurityRate * (earnings < room ? earnings : room);
        medicare = kSEMedicareRate * earnings;
    }
    halfSETax = Sng((socialSecurity + medicare) / 2);

    double additional = 0;
    for (const auto& row : kAdditionalMedicare) {
        if (filingStatus == QLatin1String(row.status)) {
            if (earnings + w > row.threshold)
                additional = kAdditionalMedicareRate * (earnings + w - row.threshold);
            break;
        }
    }
    payrollTax = Sng(RoundDollars(taxOnWages + medicare + socialSecurity + additional));
}
