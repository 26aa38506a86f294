#include "tax/FederalIncomeTax.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Senior deduction per person 65 or older: IRC 151(d)(5)(C) as added in 2025.
constexpr double kSeniorAmount = 6'000;
constexpr double kSeniorPhaseOutRate = 0.06;

struct StatusRow {
    const char* status;
    double seniorPhaseOutStart; // 0: no senior deduction
    double standardBase;        // standard deduction
    double addForTrue;          // added when the age flag is True
    double addForBoth;          // added when the flag is "Both"
    double bracketTops[6];      // tops of the 10, 12, 22, 24, 32 and 35% brackets
    double gainsZeroTop;        // top of the 0% band for long-term gains
    double gainsFifteenTop;     // top of the 15% band
    double niitThreshold;       // net investment income tax threshold (IRC 1411)
};

// 2026 standard deductions, brackets and capital gains bands: Rev. Proc. 2025-32.
constexpr StatusRow kStatusRows[] = {
    //  status      senior  std      +True   +Both    10%     12%     22%      24%      32%      35%       0%      15%      NIIT
    { "Single",     75'000, 16'100, 2'050,      0, { 12'400, 50'400, 105'700, 201'775, 256'225, 640'600 }, 49'450, 545'500, 200'000 },
    { "Head",       75'000, 24'150, 2'050,      0, { 17'700, 67'450, 105'700, 201'750, 256'200, 640'600 }, 66'200, 579'600, 200'000 },
    { "MarriedSep",      0, 16'100, 1'650,      0, { 12'400, 50'400, 105'700, 201'775, 256'225, 384'350 }, 49'450, 306'850, 125'000 },
    { "MFJ",       150'000, 32'200, 1'650,  3'300, { 24'800, 100'800, 211'400, 403'550, 512'450, 768'700 }, 98'900, 613'700, 250'000 },
};

constexpr double kBracketRates[7] = { 0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37 };
constexpr double kNiitRate = 0.038;

const StatusRow* FindStatus(const QString& filingStatus)
{
    for (const auto& row : kStatusRows)
        if (filingStatus == QLatin1String(row.status))
            return &row;
    return nullptr;
}

// One person's senior deduction; a remainder below 1 counts as none.
double SeniorPart(double income, double phaseOutStart)
{
    if (income <= phaseOutStart)
        return kSeniorAmount;
    const double part = kSeniorAmount - kSeniorPhaseOutRate * (income - phaseOutStart);
    return part < 1 ? 0 : part;
}

double OrdinaryTax(double taxable, const StatusRow& row)
{
    double tax = 0, below = 0;
    for (int k = 0; k < 7; ++k) {
        const double top = k < 6 ? row.bracketTops[k] : INFINITY;
        if (taxable <= below)
            break;
        tax += kBracketRates[k] * (std::min(taxable, top) - below);
        below = top;
    }
    return tax;
}

double GainsTax(double t, double g, const StatusRow& row)
{
    const double b0 = row.gainsZeroTop, b15 = row.gainsFifteenTop;
    if (t + g <= b0)
        return 0;
    if (t > b15)
        return 0.20 * g;
    if (t + g <= b15)
        return t <= b0 ? 0.15 * (t + g - b0) : 0.15 * g;
    if (t <= b0)
        return 0.15 * (b15 - b0) + 0.20 * (t + g - b15);
    return 0.15 * (b15 - t) + 0.20 * (t + g - b15);
}

} // namespace

void CalculateFederalIncomeTax(const float& income, const float& longTermGains, float itemizedDeductions,
                               const Variant& age65Flag, const QString& filingStatus, float& federalTax,
                               const float& netInvestmentIncome)
{
    const StatusRow* row = FindStatus(filingStatus);
    if (!row) {
        federalTax = 0;
        return;
    }
    const bool flagTrue = age65Flag.isBool() && age65Flag.toBool();
    const bool flagBoth = age65Flag.isText() && age65Flag.toText() == QLatin1String("Both");
    const double agi = income;
    // A net capital loss is not a preferential gain; letting it through would
    // move income into the ordinary brackets and raise the tax.
    const double gains = longTermGains > 0 ? double(longTermGains) : 0.0;

    double senior = 0;
    if (row->seniorPhaseOutStart > 0) {
        if (flagTrue)
            senior = SeniorPart(agi, row->seniorPhaseOutStart);
        else if (flagBoth && row->addForBoth > 0)
            senior = 2 * SeniorPart(agi, row->seniorPhaseOutStart); // each spouse's part phases out separately
    }

    double standard = row->standardBase;
    if (flagTrue)
        standard += row->addForTrue;
    else if (flagBoth)
        standard += row->addForBoth;
    const double deduction = std::max(standard, double(itemizedDeductions)) + senior;

    double ordinary, preferential;
    if (agi - gains >= deduction) {
        ordinary = agi - deduction - gains;
        preferential = gains;
    } else {
        ordinary = 0;
        preferential = std::max(agi - deduction, 0.0);
    }

    double tax = OrdinaryTax(ordinary, *row) + GainsTax(ordinary, preferential, *row);
    if (netInvestmentIncome > 0 && agi > row->niitThreshold)
        tax += kNiitRate * std::min(double(netInvestmentIncome), agi - row->niitThreshold);
    if (tax < 0)
        tax = 0;
    federalTax = Sng(RoundDollars(tax));
}
