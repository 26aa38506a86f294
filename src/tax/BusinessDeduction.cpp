#include "tax/BusinessDeduction.h"

#include "common/Numbers.h"
#include "tax/FederalIncomeTax.h"
#include "tax/StatusRows.h"

#include <algorithm>

namespace {

struct ThresholdRow {
    const char* status;
    double threshold; // L: the wage and asset limit starts to apply
    double top; // H: fully applied; service trades get nothing
};

// IRC 199A(e)(2), 2026 threshold amounts from Rev. Proc. 2025-32; phase-in
// range 75,000 (150,000 joint) as amended in 2025.
// clang-format off
constexpr ThresholdRow kThresholds[] = {
    { "Single",     201'750, 276'750 },
    { "Head",       201'750, 276'750 },
    { "MarriedSep", 201'775, 276'775 },
    { "MFJ",        403'500, 553'500 },
};
// clang-format on

const ThresholdRow& ThresholdsOf(const QString& filingStatus)
{
    const ThresholdRow* row = FindStatusRow(kThresholds, filingStatus);
    return row ? *row : kThresholds[0];
}

constexpr double kRate = 0.2;
// IRC 199A(i) as added in 2025: a return whose active businesses earn at
// least 1,000 in all deducts at least 400 (both figures for 2026).
constexpr double kMinimumDeduction = 400;
constexpr double kMinimumDeductionFrom = 1'000;
constexpr double kWageShare = 0.5;
constexpr double kWageShareWithAssets = 0.25;
constexpr double kAssetShare = 0.025;

// The deductions attributable to the businesses whose income bears
// self-employment tax (each person's deductible half of that tax; the
// household's self-employed health insurance and retirement deductions),
// shared in proportion to the businesses' self-employment earnings. A
// business's qualified income bears the part of its share that falls on its
// qualified income.
std::array<double, 8> SelfEmploymentShares(const BusinessDeductionInput& in, size_t count)
{
    std::array<double, 8> earnings {}, qualified {}, shares {};
    double byPerson[2] = {}, all = 0;
    for (size_t i = 0; i < count; ++i) {
        const BusinessEntry& b = in.businesses[i];
        if (!b.selfEmployed)
            continue;
        const double e = double(b.qualifiedIncome) + b.notQualified + b.tips;
        if (e <= 0)
            continue;
        const double tipsLeft = b.tips > b.tipsDeducted ? double(b.tips) - b.tipsDeducted : 0.0;
        earnings[i] = e;
        qualified[i] = std::clamp(double(b.qualifiedIncome) + tipsLeft, 0.0, e);
        byPerson[i / 4] += e;
        all += e;
    }
    const double halves[2] = { in.halfSETax, in.spouseHalfSETax };
    for (size_t i = 0; i < count; ++i) {
        if (earnings[i] <= 0)
            continue;
        shares[i] = halves[i / 4] * qualified[i] / byPerson[i / 4] + in.selfEmployedDeductions * qualified[i] / all;
    }
    return shares;
}

float Clamp01(float x) { return x < 0 ? 0.0f : (x > 1 ? 1.0f : x); }

} // namespace

void BusDeduction(const float& taxable, const float& qualifiedIncome, const float& wages, const float& assets,
    const QString& filingStatus, const int16_t& serviceTrade, float& deduction)
{
    const ThresholdRow* row = &ThresholdsOf(filingStatus);
    if (taxable < row->threshold) {
        deduction = Sng(kRate * qualifiedIncome);
        return;
    }
    // c, m, f, g and cg are kept in single precision; only the limit
    // comparisons are made in double.
    const float c = Sng(kRate * qualifiedIncome);
    // Wages typed negative were never paid: they limit the deduction as none
    // would, not below it. Negative assets cannot lower the larger limit.
    const double paid = std::max(0.0f, wages);
    const double byWages = kWageShare * paid;
    const double byWagesAndAssets = kWageShareWithAssets * paid + kAssetShare * assets;
    const float m = (byWages >= c || byWagesAndAssets >= c) ? c : Sng(std::max(byWages, byWagesAndAssets));
    const double range = row->top - row->threshold;

    double result;
    if (serviceTrade == 0) {
        const float f = Clamp01(Sng((taxable - row->threshold) / range));
        result = double(c) - (double(c) - m) * f;
    } else {
        const float g = Clamp01(Sng(1 - (taxable - row->threshold) / range));
        const float cg = Sng(double(c) * g);
        result = double(cg) - (double(cg) - double(m) * g) * (1.0 - g);
    }
    deduction = Sng(result < 0 ? 0 : result);
}

void PoolBusinessLosses(std::span<const float> qualifiedIncomes, std::span<float> lossShares, float& carryover)
{
    double gains = 0, losses = 0;
    for (float v : qualifiedIncomes) {
        if (v >= 0)
            gains += v;
        else
            losses += v;
    }
    for (size_t i = 0; i < qualifiedIncomes.size() && i < lossShares.size(); ++i) {
        const double v = qualifiedIncomes[i];
        // gains is above 0 whenever some income is, so no division by 0.
        lossShares[i] = v > 0 ? Sng(v / gains * losses) : 0.0f;
    }
    carryover = gains + losses < 0 ? Sng(gains + losses) : 0.0f;
}

void CalculateBusinessDeduction(const BusinessDeductionInput& in, float& deduction, float& carryover)
{
    const bool joint = in.filingStatus == QLatin1String("MFJ");
    const size_t count = joint ? 8 : 4;

    // The taxable income before this deduction, with the deductions as the
    // federal tax takes them: the senior deduction reads the adjusted gross
    // income, which is before the tips and overtime deductions.
    const double adjustedGross = double(in.income) + in.tipsAndOvertime;
    const float taxable = Sng(double(in.income)
        - FederalDeduction(in.income, adjustedGross, in.itemizedTotal, in.age65Flag, in.filingStatus));

    std::array<float, 8> incomes {}, shares {};
    for (size_t i = 0; i < count; ++i)
        incomes[i] = in.businesses[i].qualifiedIncome;
    PoolBusinessLosses(
        std::span<const float>(incomes.data(), count), std::span<float>(shares.data(), count), carryover);

    const std::array<double, 8> selfEmployment = SelfEmploymentShares(in, count);
    // The businesses' own income as the minimum reads it: a service trade's
    // counts only in the share the phase-out leaves of it. The REIT and
    // partnership income is no business of the party's.
    const ThresholdRow& row = ThresholdsOf(in.filingStatus);
    const double serviceShare = taxable < row.threshold ? 1.0 : Clamp01(Sng(1 - (taxable - row.threshold) / (row.top - row.threshold)));
    double active = 0;
    double sum = 0;
    for (size_t i = 0; i < count; ++i) {
        const BusinessEntry& b = in.businesses[i];
        const double tipsLeft = b.tips > b.tipsDeducted ? double(b.tips) - b.tipsDeducted : 0.0;
        const double own = double(b.qualifiedIncome) + tipsLeft - selfEmployment[i];
        active += b.serviceTrade == 0 ? own : own * serviceShare;
        const float qualified = Sng(double(b.qualifiedIncome) + shares[i] + tipsLeft - selfEmployment[i]);
        float one = 0;
        BusDeduction(taxable, qualified, b.w2Wages, b.assets, in.filingStatus, b.serviceTrade, one);
        if (one > 0)
            sum += one;
    }
    // REIT dividends and partnership income form a part of their own: a net
    // loss there is carried to a later year within that part and takes
    // nothing off the businesses' deduction.
    double reit = in.reit;
    if (joint)
        reit += in.spouseReit;
    if (reit > 0)
        sum += kRate * reit;

    if (in.capAtFifthOfTaxable && kRate * taxable < sum)
        sum = kRate * taxable;
    // The cap is 20% of the taxable income less the net capital gain; a net
    // capital loss is no gain and must not lift the cap above 20%.
    const double gains = std::max(0.0f, in.longTermGains);
    const double cap = kRate * (double(taxable) - gains);
    if (sum > cap)
        sum = cap;
    // The minimum stands above the caps, but a deduction past the taxable
    // income it comes off would change no tax and only swell the income
    // counted outside the tax base.
    if (active >= kMinimumDeductionFrom)
        sum = std::max(sum, std::min(kMinimumDeduction, double(taxable)));
    deduction = Sng(sum > 0 ? sum : 0);
}
