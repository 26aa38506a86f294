#include "calculators/BusinessValuation.h"

#include "common/Numbers.h"

#include <cfloat>
#include <cmath>

namespace {

struct Bounds {
    double low, high;
    const char* message;
};

constexpr double Unbounded = DBL_MAX;

// Both bounds included. The tax rate goes to 0.999, whatever its message says.
const Bounds kBounds[BusinessEntryCount] = {
    { 1, 5, "Please ReEnter The Excess Earnings Multiplier With A Value Between 1 and 5" },
    { 0, Unbounded, "Please ReEnter The Owner's Fair Market Salary." },
    { 0, Unbounded, "Please ReEnter The Value Of The Hard Assets." },
    { 0, Unbounded, "Please ReEnter The Business's Total Receivables." },
    { 0, 1, "Please ReEnter The Likelihood (as a decimal between .00 and 1.00) Of Collecting The Receivables." },
    { 0, Unbounded, "Please ReEnter The Business's Total Liabilities." },
    { 0, Unbounded, "Please ReEnter The Business's Income Before Taxes and Expenses." },
    { 0, Unbounded, "Please ReEnter The Business's Total Expenses." },
    { 0, 0.999, "Please ReEnter The Owner's Marginal Tax Rate (as a decimal between .00 and .99)." },
};

bool finiteSingle(float v) { return std::isfinite(v); }

} // namespace

BusinessEntryCheck CheckBusinessEntries(const std::array<QString, BusinessEntryCount>& texts)
{
    BusinessEntryCheck check;
    for (int e = 0; e < BusinessEntryCount; ++e) {
        QString text = texts[e];
        RemoveCurrencyChars(text);
        double value = 0;
        // The bounds judge the typed double; a single keeps it afterwards, so
        // 0.999 passes though its single is a shade above. A number no single
        // can hold would turn into infinity there; one that rounds to the
        // largest single is held.
        const bool passes = ReadNumeric(text, value) && value >= kBounds[e].low && value <= kBounds[e].high
            && FitsSingle(value);
        if (!passes) {
            check.refused = e;
            check.message = QString::fromLatin1(kBounds[e].message);
            return check;
        }
        check.kept[e] = Sng(value);
    }
    return check;
}

std::optional<BusinessResults> ValueBusiness(const std::array<float, BusinessEntryCount>& k)
{
    BusinessResults r;
    r.netAssets = Sng(double(k[LikelihoodEntry]) * k[ReceivablesEntry] + k[HardAssetsEntry] - k[LiabilitiesEntry]);
    r.netEarnings = Sng(double(k[IncomeEntry]) - k[ExpensesEntry]);
    r.goodwill = Sng((double(r.netEarnings) - k[FairSalaryEntry]) * k[MultiplierEntry]);
    if (r.goodwill < 0) r.goodwill = 0;
    r.value = Sng(double(r.goodwill) + r.netAssets);
    r.postTax = Sng((1 - double(k[TaxRateEntry])) * r.goodwill + r.netAssets);
    for (float v : { r.netAssets, r.netEarnings, r.goodwill, r.value, r.postTax })
        if (!finiteSingle(v)) return std::nullopt;
    return r;
}

// Whole dollars (halves away from zero) before the pattern sees them, so an
// amount a few cents below zero shows $0, not -$0.
QString BusinessAmountText(float amount)
{
    return FormatNumber(std::round(double(amount)) + 0.0, QStringLiteral("$###0"));
}

float BarChange(int newPosition, float keptPosition) { return Sng((newPosition - double(keptPosition)) / 4); }

QString MovedMultiplier(const QString& multiplierText, float change)
{
    // The number the check reads, where it reads one: Val stopped at a line
    // end pasted ahead of it and moved the multiplier from 0.
    double multiplier = 0;
    if (!ReadEntryValue(multiplierText, multiplier))
        multiplier = Val(multiplierText);
    return StrValue(multiplier + double(change));
}
