#include "calculators/DefinedBenefit.h"

#include "calculators/LifeTables.h"
#include "common/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

PensionEntryCheck fail(int step, const char* focus, const char* message)
{
    return { step, QString::fromLatin1(focus), QString::fromLatin1(message) };
}

// A whole text reading as a number in [low, high) or [low, high].
bool inRange(const QString& text, double low, double high, bool highIncluded, double& value)
{
    if (!ReadPlainNumber(text, value)) return false;
    return value >= low && (highIncluded ? value <= high : value < high);
}

// An empty months box counts as "0" for its check.
QString monthsText(const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; }

float whole(double value) { return Sng(std::floor(value)); }

// X(y, m) between whole ages, (12 - m) in single precision.
double interpolate(const std::array<double, 101>& column, float years, float months)
{
    const int y = std::clamp(int(years), 0, 100);
    const int next = std::min(y + 1, 100);
    const float rest = 12.0f - months;
    return (rest * column[y]) / 12 + (months * column[next]) / 12;
}

double at(const std::array<double, 101>& column, float age) { return column[std::clamp(int(age), 0, 100)]; }

} // namespace

void RemovePensionCurrencyChars(QString& text) { RemoveDollarsAndCommas(text); }

PensionEntryCheck CheckPensionEntries(const PensionEntries& in, CalculatorsValues& kept)
{
    double v = 0;
    if (!inRange(in.CurrentAgeYrs, 1, 100, false, v))
        return fail(1, "CurrentAgeYrs", "Please ReEnter The Number Of Years In Holder's Current Age (Max Age is 99)");
    kept.HolderAgeYears = whole(v);
    if (!inRange(monthsText(in.CurrentAgeMos), 0, 12, true, v))
        return fail(2, "CurrentAgeMos", "Please ReEnter The Number Of Months In Holder's Current Age");
    kept.HolderAgeMonths = whole(v);
    if (!inRange(in.AgePayableYrs, 1, 99, false, v))
        return fail(3, "AgePayableYrs", "Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable");
    kept.PayableAgeYears = whole(v);
    if (!inRange(monthsText(in.AgePayableMos), 0, 12, true, v))
        return fail(4, "AgePayableMos", "Please ReEnter The Number Of Months In Holder's Age When Pension Is Payable");
    kept.PayableAgeMonths = whole(v);
    kept.PayableAge = kept.PayableAgeMonths / 12.0f + kept.PayableAgeYears;

    if (in.AtDeath) {
        kept.TerminationAgeYears = 0;
        kept.TerminationAgeMonths = 0;
    } else {
        if (!inRange(in.AgeTerminateYrs, 2, 100, false, v))
            return fail(
                6, "AgeTerminateYrs", "Please ReEnter The Number Of Years In Holder's Age When Pension Terminates");
        kept.TerminationAgeYears = whole(v);
        if (!inRange(monthsText(in.AgeTerminateMos), 0, 12, true, v))
            return fail(
                7, "AgeTerminateMos", "Please ReEnter The Number Of Months In Holder's Age When Pension Terminates");
        kept.TerminationAgeMonths = whole(v);
    }

    if (in.ModelGenderOnly) kept.LifeTableModel = 1;
    if (in.ModelDB) kept.LifeTableModel = 2;
    kept.PensionHolderName = in.HolderName;

    if (!in.SexMale && !in.SexFemale) return fail(10, "", "Please Enter The Pension Holder's Sex");
    kept.HolderSex = in.SexMale ? QStringLiteral("m") : QStringLiteral("f");

    if (kept.LifeTableModel == 1) {
        kept.HolderRace = QStringLiteral("arace");
    } else {
        if (!in.RaceBlack && !in.RaceWhite && !in.RaceHispanic)
            return fail(11, "", "Please Enter The Pension Holder's Race");
        kept.HolderRace = in.RaceBlack ? QStringLiteral("b") : in.RaceWhite ? QStringLiteral("w") : QStringLiteral("h");
    }

    QString pension = in.PensionAmount;
    RemovePensionCurrencyChars(pension);
    // The check's own value: a pasted line end ahead of the amount is a
    // blank to it, where Val stops and reads 0.
    double monthly = 0;
    if (!ReadNumeric(pension, monthly)) return fail(12, "PensionAmount", PensionAmountMessage);
    kept.MonthlyPension = monthly;

    if (!inRange(in.DiscountRate, 0, 1, false, v))
        return fail(13, "DiscountRate", "Please ReEnter The Discount Rate(As A Decimal)");
    kept.PensionDiscountRate = Sng(v);
    if (!inRange(in.TaxRate, 0, 1, false, v)) return fail(14, "TaxRate", "Please ReEnter The Tax Rate(As A Decimal)");
    kept.PensionTaxRate = Sng(v);
    return {};
}

std::optional<PensionValuation> ValueDefinedBenefit(CalculatorsValues& k)
{
    const LifeTable* table = FindLifeTable(k.HolderRace, k.HolderSex);
    if (!table) return std::nullopt;
    PensionValuation r;

    // Death before the payable age. Current whole years below the payable
    // age with months past it would give a probability below 0: none.
    const double lcur = interpolate(table->l, k.HolderAgeYears, k.HolderAgeMonths);
    const double lpay = interpolate(table->l, k.PayableAgeYears, k.PayableAgeMonths);
    double p = 1 - lpay / lcur;
    if (k.HolderAgeYears >= k.PayableAge) p = 0;
    r.deathProbability = p = std::max(0.0, p);

    if (k.TerminationAgeYears + k.TerminationAgeMonths != 0.0f) {
        // Paid until an age.
        if (k.HolderAgeYears >= k.PayableAge) k.PayableAge = k.HolderAgeYears;
        const float period = k.TerminationAgeMonths / 12.0f + k.TerminationAgeYears - k.PayableAge;
        r.period = period;
        const float N = (k.TerminationAgeYears - k.PayableAge) * 12.0f + k.TerminationAgeMonths;
        r.payments = N;
    } else {
        // Paid until death: for the life expectancy at the payable age.
        if (k.HolderAgeYears >= k.PayableAge) {
            k.PayableAge = k.HolderAgeYears;
            k.PayableAgeYears = k.HolderAgeYears;
            k.PayableAgeMonths = k.HolderAgeMonths;
        }
        const float w = (12.0f - k.PayableAgeMonths) / 12.0f;
        r.period = w * at(table->e, k.PayableAgeYears) + (k.PayableAgeMonths * at(table->e, k.PayableAgeYears + 1)) / 12;
        r.payments = 12 * r.period;
    }

    const float currentAge = k.HolderAgeMonths / 12.0f + k.HolderAgeYears;
    r.deferral = k.PayableAge - currentAge;
    r.monthlyFactor = 1.0f - k.PensionDiscountRate / 12.0f;
    const float exponent = 12.0f * r.deferral;
    r.deferralFactor = std::pow(double(r.monthlyFactor), double(exponent));

    // Payments at the start of each month from the payable age; whole ones
    // only. The count is a whole number of months when paid until an age and
    // a tenth of one at the finest when paid for life, but in single
    // precision 65 years 1 month to 80 comes out 178.99997: the last payment
    // must not fall to that.
    constexpr double kCountSlack = 0.001;
    double S = 0;
    for (long j = 1; double(j) <= r.payments + kCountSlack; ++j)
        S += k.MonthlyPension * std::pow(double(r.monthlyFactor), double(j - 1));
    r.paymentSum = S;
    r.presentValue = r.deferralFactor * (S * (1 - p));
    // Any value is shown whole, its picture's font made smaller for a long
    // one; a value past the single range would be too long for any font, and
    // one that is no number at all is refused alike.
    if (!FitsSingle(r.presentValue)) return std::nullopt;

    const QString money = QStringLiteral(" $###,###,###");
    r.gross = FormatNumber(std::floor(r.presentValue), money);
    if (k.PensionTaxRate != 0) {
        const float net = 1.0f - k.PensionTaxRate;
        r.postTax = FormatNumber(std::floor(net * r.presentValue), money);
    }
    r.death = FormatNumber(p, QStringLiteral(" #0.00%"));
    r.periodText = FormatNumber(r.period, QStringLiteral(" ####.00")) + QStringLiteral(" Years");
    return r;
}
