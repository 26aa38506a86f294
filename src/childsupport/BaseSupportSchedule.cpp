#include "childsupport/BaseSupportSchedule.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Michigan Child Support Formula, base support schedule: each band's lower
// edge, base amount and rate by column (1, 2, 3, 4, 5 or more children).
// The lowest band is a plain percentage of the combined income.
struct Band {
    double lower;
    std::array<double, 5> base;
    std::array<double, 5> rate;
};

// clang-format off
constexpr std::array<Band, 7> kSchedule = {{
    {0.0, {0, 0, 0, 0, 0}, {0.25, 0.381, 0.46, 0.513, 0.565}},
    {2013.94, {503.49, 767.31, 926.41, 1033.15, 1137.88}, {0.2492, 0.3792, 0.4571, 0.5099, 0.5614}},
    {3272.65, {817.18, 1244.59, 1501.82, 1674.94, 1844.47}, {0.1763, 0.2431, 0.2548, 0.2814, 0.3145}},
    {4531.37, {1039.04, 1550.63, 1822.52, 2029.15, 2240.31}, {0.1405, 0.2043, 0.2411, 0.2702, 0.2947}},
    {7198.27, {1413.74, 2095.42, 2465.41, 2749.74, 3026.15}, {0.1398, 0.202, 0.2391, 0.268, 0.292}},
    {9432.22, {1726.1, 2546.7, 2999.45, 3348.44, 3678.57}, {0.1201, 0.1787, 0.2098, 0.2328, 0.2583}},
    {17871.57, {2739.71, 4055.06, 4769.92, 5313.22, 5858.3}, {0.1129, 0.1616, 0.1819, 0.2044, 0.2234}},
}};
// clang-format on

// Slope of the low-income cap above the threshold, by column, in percent.
constexpr std::array<int, 5> kCapPercent = { 50, 55, 60, 65, 70 };

constexpr float kLowIncomeThreshold = 1255.0f;
constexpr double kLowIncomePercentage = 0.1;
constexpr double kCapBaseCents = 12'550; // 125.50
constexpr double kShareGuard = 1e-10;

} // namespace

double GetBaseSupportObligation(float other, float own, int n)
{
    const float counted = other > kLowIncomeThreshold ? other : 0.0f;
    // The schedule compares the combined income in single precision, so an
    // edge that a float stores just below itself falls in the band below.
    const float combined = counted + own;
    const double share = double(own) / (double(counted) + double(own) + kShareGuard);

    const int column = n < 1 ? 0 : n > 5 ? 4 : n - 1;
    std::size_t band = 0;
    for (std::size_t i = kSchedule.size() - 1; i > 0; --i) {
        if (double(combined) >= kSchedule[i].lower) {
            band = i;
            break;
        }
    }
    const Band& b = kSchedule[band];
    const double schedule = band == 0 ? b.rate[column] * double(combined)
                                      : b.base[column] + b.rate[column] * (double(combined) - b.lower);
    double obligation = schedule * share;

    if (own <= kLowIncomeThreshold) {
        // A loss owes nothing: 10% of it, negative, would send support from
        // the other parent to the one with the loss, whoever has the children.
        obligation = kLowIncomePercentage * std::max(double(own), 0.0);
    } else {
        const float above = own - kLowIncomeThreshold;
        // Worked in cents and divided once: 125.50 + 70% of 2,570 is exactly
        // 1,924.50, which a binary 0.70 brings a hair below the half.
        const double cap = (kCapBaseCents + kCapPercent[column] * double(above)) / 100;
        if (cap < obligation)
            obligation = cap;
    }
    return obligation;
}

double MaxReasonablePremium(float yearlyGross)
{
    // A loss gave "-$100" as the most a premium may cost.
    return std::max(double(yearlyGross), 0.0) * 0.06 / 12.0;
}

bool PremiumWithinReasonableCost(float monthlyPremium, float yearlyGross)
{
    // premium <= gross x 0.06 / 12, that is 200 x premium <= gross.
    // Whole cents in double precision are exact far beyond any income.
    const double premiumCents = std::round(double(monthlyPremium) * 100.0);
    const double grossCents = std::round(double(yearlyGross) * 100.0);
    return 200 * premiumCents <= grossCents;
}
