#include "tax/FederalIncomeTax.h"

#include "common/Numbers.h"
#include "tax/StatusRows.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Flag { True, Both };

// Senior deduction, IRC 151(d)(5)(C) as added in 2025: 6,000 per person 65 or
// older, less 6% of the income above the start. "Both" is two persons, each
// reduced on their own.
struct SeniorRow {
    const char* status;
    Flag flag;
    double amount;
    double reducedAbove;
};
// clang-format off
constexpr SeniorRow kSenior[] = {
    // status   flag         amount  reduced above
    { "Single", Flag::True,   6'000,  75'000 },
    { "Head",   Flag::True,   6'000,  75'000 },
    { "MFJ",    Flag::True,   6'000, 150'000 },
    { "MFJ",    Flag::Both,  12'000, 150'000 },
};
// clang-format on
constexpr double kSeniorPhaseOutRate = 0.06;

// 2026 standard deduction, Rev. Proc. 2025-32.
struct StandardRow {
    const char* status;
    double base;
    double addForTrue;
    double addForBoth;
};
// clang-format off
constexpr StandardRow kStandard[] = {
    // status        base     True    "Both"
    { "Single",     16'100,  2'050,      0 },
    { "Head",       24'150,  2'050,      0 },
    { "MarriedSep", 16'100,  1'650,      0 },
    { "MFJ",        32'200,  1'650,  3'300 },
};
// clang-format on

// 2026 rate schedules, Rev. Proc. 2025-32: the top of each bracket; 37% above
// the last.
constexpr double kBracketRates[7] = { 0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37 };
struct BracketRow {
    const char* status;
    double tops[6];
};
// clang-format off
constexpr BracketRow kBrackets[] = {
    // status          10%      12%      22%      24%      32%      35%
    { "Single",     { 12'400,  50'400, 105'700, 201'775, 256'225, 640'600 } },
    { "Head",       { 17'700,  67'450, 105'700, 201'750, 256'200, 640'600 } },
    { "MarriedSep", { 12'400,  50'400, 105'700, 201'775, 256'225, 384'350 } },
    { "MFJ",        { 24'800, 100'800, 211'400, 403'550, 512'450, 768'700 } },
};
// clang-format on

// 2026 long-term capital gains bands (0%, 15%, 20%), Rev. Proc. 2025-32.
struct GainsRow {
    const char* status;
    double zeroTop; // B0
    double fifteenTop; // B15
};
// clang-format off
constexpr GainsRow kGains[] = {
    // status          B0       B15
    { "Single",     49'450, 545'500 },
    { "Head",       66'200, 579'600 },
    { "MarriedSep", 49'450, 306'850 },
    { "MFJ",        98'900, 613'700 },
};
// clang-format on

// Net investment income tax, IRC 1411 (thresholds not indexed).
constexpr double kNiitRate = 0.038;
struct NiitRow {
    const char* status;
    double threshold;
};
// clang-format off
constexpr NiitRow kNiit[] = {
    { "Single",     200'000 },
    { "Head",       200'000 },
    { "MarriedSep", 125'000 },
    { "MFJ",        250'000 },
};
// clang-format on

// The senior deduction; a person's remainder below 1 counts as none.
double SeniorDeduction(double income, const QString& filingStatus, bool flagTrue, bool flagBoth)
{
    for (const auto& row : kSenior) {
        if (filingStatus != QLatin1String(row.status)
            || !((row.flag == Flag::True && flagTrue) || (row.flag == Flag::Both && flagBoth)))
            continue;
        const int persons = row.flag == Flag::Both ? 2 : 1;
        double each = row.amount / persons;
        if (income > row.reducedAbove) {
            each -= kSeniorPhaseOutRate * (income - row.reducedAbove);
            if (each < 1)
                each = 0;
        }
        return each * persons;
    }
    return 0;
}

double OrdinaryTax(double taxable, const BracketRow& row)
{
    double tax = 0, below = 0;
    for (int k = 0; k < 7; ++k) {
        const double top = k < 6 ? row.tops[k] : INFINITY;
        if (taxable <= below)
            break;
        tax += kBracketRates[k] * (std::min(taxable, top) - below);
        below = top;
    }
    return tax;
}

double GainsTax(double t, double g, const GainsRow& row)
{
    const double b0 = row.zeroTop, b15 = row.fifteenTop;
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

namespace {

struct DeductionParts {
    double standard = 0;
    double senior = 0;
};

DeductionParts PartsOf(
    const StandardRow* standardRow, double adjustedGross, const Variant& age65Flag, const QString& filingStatus)
{
    const bool flagTrue = age65Flag.isBool() && age65Flag.toBool();
    const bool flagBoth = age65Flag.isText() && age65Flag.toText() == QLatin1String("Both");
    DeductionParts parts;
    if (standardRow) {
        parts.standard = standardRow->base;
        if (flagTrue)
            parts.standard += standardRow->addForTrue;
        else if (flagBoth)
            parts.standard += standardRow->addForBoth;
    }
    parts.senior = SeniorDeduction(adjustedGross, filingStatus, flagTrue, flagBoth);
    return parts;
}

// IRC 68 as amended in 2025: itemized deductions are worth at most 35 cents
// a dollar. They shrink by 2/37 of the smaller of themselves and the taxable
// income, with them added back, above where the 37% bracket starts; the
// standard deduction is taken instead when it is then larger.
double LimitedDeduction(const DeductionParts& parts, double income, double itemizedDeductions, double topOf35)
{
    double used = std::max(parts.standard, itemizedDeductions);
    if (itemizedDeductions > parts.standard) {
        const double above = income - parts.senior - topOf35;
        if (above > 0) {
            const double reduced = itemizedDeductions - 2.0 / 37.0 * std::min(itemizedDeductions, above);
            used = std::max(parts.standard, reduced);
        }
    }
    return used + parts.senior;
}

} // namespace

double FederalDeduction(double income, double adjustedGross, double itemizedDeductions, const Variant& age65Flag,
    const QString& filingStatus)
{
    const DeductionParts parts
        = PartsOf(FindStatusRow(kStandard, filingStatus), adjustedGross, age65Flag, filingStatus);
    const BracketRow* brackets = FindStatusRow(kBrackets, filingStatus);
    if (!brackets)
        return std::max(parts.standard, itemizedDeductions) + parts.senior;
    return LimitedDeduction(parts, income, itemizedDeductions, brackets->tops[5]);
}

void CalculateFederalIncomeTax(const float& income, const float& adjustedGross, const float& longTermGains,
    float itemizedDeductions, const Variant& age65Flag, const QString& filingStatus, float& federalTax,
    const float& netInvestmentIncome)
{
    const StandardRow* standardRow = FindStatusRow(kStandard, filingStatus);
    const BracketRow* brackets = FindStatusRow(kBrackets, filingStatus);
    const GainsRow* bands = FindStatusRow(kGains, filingStatus);
    const NiitRow* niit = FindStatusRow(kNiit, filingStatus);
    if (!standardRow || !brackets || !bands || !niit) {
        federalTax = 0;
        return;
    }
    const double base = income;
    // The tips, overtime and business deductions come off below the adjusted
    // gross income: the senior deduction and the investment income tax read
    // the income before them.
    const double agi = adjustedGross;
    // A net capital loss is not a preferential gain; letting it through would
    // move income into the ordinary brackets and raise the tax.
    const double gains = longTermGains > 0 ? double(longTermGains) : 0.0;

    const double deduction = LimitedDeduction(
        PartsOf(standardRow, agi, age65Flag, filingStatus), base, itemizedDeductions, brackets->tops[5]);

    double ordinary, preferential;
    if (base - gains >= deduction) {
        ordinary = base - deduction - gains;
        preferential = gains;
    } else {
        ordinary = 0;
        preferential = std::max(base - deduction, 0.0);
    }

    double tax = OrdinaryTax(ordinary, *brackets) + GainsTax(ordinary, preferential, *bands);
    if (netInvestmentIncome > 0 && agi > niit->threshold)
        tax += kNiitRate * std::min(double(netInvestmentIncome), agi - niit->threshold);
    if (tax < 0)
        tax = 0;
    federalTax = Sng(RoundDollars(tax));
}

void CalculateFederalIncomeTax(const float& income, const float& longTermGains, float itemizedDeductions,
    const Variant& age65Flag, const QString& filingStatus, float& federalTax, const float& netInvestmentIncome)
{
    CalculateFederalIncomeTax(
        income, income, longTermGains, itemizedDeductions, age65Flag, filingStatus, federalTax, netInvestmentIncome);
}
