#include "tax/SocialSecurityBenefits.h"

#include "common/Numbers.h"
#include "tax/StatusRows.h"

#include <algorithm>

namespace {

// IRC 86(c): base amounts (not indexed); "MarriedSep" takes the single bases.
struct BaseRow {
    const char* status;
    double first;
    double second;
};
// clang-format off
constexpr BaseRow kBases[] = {
    { "Single", 25'000, 34'000 },
    { "Head", 25'000, 34'000 },
    { "MarriedSep", 25'000, 34'000 },
    { "MFJ", 32'000, 44'000 },
};
// clang-format on

constexpr double kTaxableShareCap = 0.85;

} // namespace

void CalculateNontaxableSocialSecurity(const float& benefits, const float& otherIncome, const QString& filingStatus,
    const float& adjustments, float& nontaxable)
{
    const double b = benefits;
    const double provisional = double(otherIncome) - adjustments + b / 2;
    // Benefits below 0 (repaid more than received) are no income: none of
    // them is taxable, where 85% of the negative amount came off other income.
    if (provisional <= 0 || b <= 0) {
        nontaxable = benefits;
        return;
    }
    const BaseRow* found = FindStatusRow(kBases, filingStatus);
    const BaseRow& row = found ? *found : kBases[0];
    const double first = row.first, second = row.second;
    double taxable = 0;
    if (provisional < first)
        taxable = 0;
    else if (provisional <= second)
        taxable = std::min((provisional - first) / 2, b / 2);
    else
        taxable = std::min(kTaxableShareCap * (provisional - second) + (second - first) / 2,
            kTaxableShareCap * (provisional - second) + b / 2);
    if (kTaxableShareCap * b <= taxable)
        taxable = kTaxableShareCap * b;
    nontaxable = Sng(b - taxable);
}
