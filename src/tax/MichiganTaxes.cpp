#include "tax/MichiganTaxes.h"

#include "common/Numbers.h"

namespace {

// Michigan Income Tax Act, MCL 206.51 and 206.30 (2026 rate and exemption),
// MCL 206.272 (earned income credit, 30% of the federal credit).
// The rate and the credit's share in ten-thousandths, whole numbers: the tax
// is worked out in ten-thousandths of a dollar and divided once, so a tax of
// exactly half a dollar is rounded as one, not as a hair either side of it.
constexpr double kMichiganRate = 425;
constexpr double kMichiganExemption = 5'900;
constexpr double kMichiganEICShare = 3'000;
constexpr double kTenThousandths = 10'000;

struct CityRow {
    const char* code;
    double perExemption;
    double rate;
    bool resident;
};

// Rates and exemption amounts of the listed cities' ordinances under the City
// Income Tax Act (MCL 141.501 ff.), 2026, grouped into classes.
// clang-format off
constexpr CityRow kCityClasses[] = {
    { "1R",    600, 0.010,  true }, { "1NR",    600, 0.005,  false },
    { "2R",    600, 0.024,  true }, { "2NR",    600, 0.012,  false },
    { "3R",    600, 0.015,  true }, { "3NR",    600, 0.0075, false },
    { "4R",    750, 0.010,  true }, { "4NR",    750, 0.005,  false },
    { "5R",    750, 0.015,  true }, { "5NR",    750, 0.0075, false },
    { "6R",    600, 0.010,  true }, { "6NR",    600, 0.005,  false },
    { "7R",    700, 0.010,  true }, { "7NR",    700, 0.005,  false },
    { "8R",    600, 0.020,  true }, { "8NR",    600, 0.010,  false },
    { "9R",  1'000, 0.010,  true }, { "9NR",  1'000, 0.005,  false },
    { "10R", 3'000, 0.010,  true }, { "10NR", 3'000, 0.005,  false },
    { "11R",   750, 0.010,  true }, { "11NR",   750, 0.005,  false },
};
// clang-format on

} // namespace

void CalculateMichiganTax(
    const float& taxableIncome, const int16_t& exemptions, const float& federalEIC, float& michiganTax)
{
    double tax = kMichiganRate * (double(taxableIncome) - kMichiganExemption * exemptions);
    if (tax < 0)
        tax = 0;
    tax -= kMichiganEICShare * federalEIC;
    michiganTax = Sng(RoundDollars(tax / kTenThousandths));
}

void CalculateCityTax(const float& residentIncome, const float& nonresidentIncome, const int16_t& exemptions,
    const QString& cityCode, float& cityTax)
{
    // An unknown class owes nothing; keeping the caller's earlier value would
    // carry another run's tax into this one.
    double tax = 0;
    for (const auto& row : kCityClasses) {
        if (cityCode == QLatin1String(row.code)) {
            const double income = row.resident ? residentIncome : nonresidentIncome;
            tax = row.rate * (income - row.perExemption * exemptions);
            break;
        }
    }
    if (tax < 0)
        tax = 0;
    cityTax = Sng(RoundDollars(tax));
}

bool IsCityClass(const QString& cityCode)
{
    for (const auto& row : kCityClasses)
        if (cityCode == QLatin1String(row.code))
            return true;
    return false;
}
