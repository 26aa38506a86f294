/*
 * Derives each party's nights and shares of the year from a single typed value, averages the
 * nights over the youngest children and lays out the rows of the printed report. Results are cut
 * to single precision with Sng at each step and the next step starts from the cut value, so
 * merging or reordering steps can change the last digits. The functions keep no state of their
 * own: callers pass the arrays in, and BuildTimeReport formats averages that must already have
 * been computed.
 */
#include "parenting/ParentingTime.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>

// The typed value is kept as it is and the other three follow from it. Nothing is checked here: a
// value outside the year gives impossible partners, which ChildTimeInRange is there to detect.
ChildTime DeriveChildTime(TimeBox typed, float value)
{
    ChildTime t;
    switch (typed) {
    case TimeBox::ClaimDays:
        t.claimNights = value;
        t.payerNights = Sng(kNightsPerYear - t.claimNights);
        t.payerShare = Sng(t.payerNights / kNightsPerYear);
        t.claimShare = Sng(t.claimNights / kNightsPerYear);
        break;
    case TimeBox::PayerDays:
        t.payerNights = value;
        t.claimNights = Sng(kNightsPerYear - t.payerNights);
        t.payerShare = Sng(t.payerNights / kNightsPerYear);
        t.claimShare = Sng(t.claimNights / kNightsPerYear);
        break;
    case TimeBox::PayerPerCent:
        t.payerShare = value;
        t.claimShare = Sng(1.0 - t.payerShare);
        // The nights of the party whose share was typed are taken back from the other party's, so
        // the two counts complement each other after rounding. A share of 0.2 gives 73 nights,
        // hence 292 for the claimant and 365 - 292 = 73 for the payer.
        t.claimNights = Sng(kNightsPerYear - Sng(t.payerShare * kNightsPerYear));
        t.payerNights = Sng(kNightsPerYear - t.claimNights);
        break;
    case TimeBox::PercentOfTimeValue:
        t.claimShare = value;
        t.payerShare = Sng(1.0 - t.claimShare);
        t.payerNights = Sng(kNightsPerYear - Sng(t.claimShare * kNightsPerYear));
        t.claimNights = Sng(kNightsPerYear - t.payerNights);
        break;
    }
    return t;
}

int16_t TierChildCount(int16_t minorChildren)
{
    return std::min<int16_t>(minorChildren, 6);
}

// Children are stored from index 0, family sizes from index 1, so entry 0 of the tier arrays is
// not touched. The running sum stays unrounded and only each mean is rounded. Nights of 200 and
// 100 give the claimant 200 and 150, and the other party 165 and 215.
void ComputeTierNights(const std::array<float, 7>& claimChildNights, int n, std::array<float, 7>& claimTierNights,
    std::array<float, 7>& payerTierNights)
{
    float sum = 0;
    for (int k = 1; k <= std::min(n, 6); ++k) {
        sum = Sng(double(sum) + claimChildNights[k - 1]);
        const float mean = Sng(double(sum) / k);
        claimTierNights[k] = Sng(RoundHalfEven(mean, 1));
        // Taken from the rounded mean so that both printed figures make up the year, then rounded
        // again because the subtraction can leave stray digits in single precision.
        payerTierNights[k] = Sng(RoundHalfEven(Sng(kNightsPerYear - claimTierNights[k]), 1));
    }
}

float AllChildrenAverage(const std::array<float, 7>& claimChildNights, int n)
{
    // Keeps the division away from zero and the loop inside the array; a count of 0 is treated as
    // one child.
    n = std::clamp(n, 1, 6);
    float sum = 0;
    for (int i = 0; i < n; ++i) sum = Sng(double(sum) + claimChildNights[i]);
    return Sng(double(sum) / n);
}

AverageTime CompleteAverage(float claimAverageNights)
{
    AverageTime a;
    a.payerNights = Sng(kNightsPerYear - claimAverageNights);
    a.payerShare = Sng(a.payerNights / kNightsPerYear);
    a.claimShare = Sng(claimAverageNights / kNightsPerYear);
    // Worked back from the other party's rounded nights, not copied from the argument, so the two
    // displayed figures belong together.
    a.claimNightsShown = Sng(kNightsPerYear - a.payerNights);
    return a;
}

bool ChildTimeInRange(const ChildTime& t)
{
    const auto within = [](float v, double high) { return v >= 0 && v <= high; }; // NaN fails both
    return within(t.claimNights, kNightsPerYear) && within(t.payerNights, kNightsPerYear) && within(t.claimShare, 1)
        && within(t.payerShare, 1);
}

bool ShareTextPasses(const QString& text)
{
    if (text.isEmpty() || text == QStringLiteral(".")) return true;
    double value = 0;
    // The range is tested only after the text has been read as a number; otherwise the starting 0
    // would let any text pass.
    return ReadNumeric(text, value) && value >= 0 && value <= 1;
}

// Swapping the arguments gives the other party's factor, and the two add up to 1 apart from
// rounding. With 265 and 100 nights the factor is about 0.92. Two zeros divide 0 by 0 and a
// negative count has no real power, so both yield nothing.
std::optional<double> ParentingTimeFactor(double ownNights, double otherNights)
{
    const double own = std::pow(ownNights, 2.5);
    const double factor = own / (own + std::pow(otherNights, 2.5));
    if (!std::isfinite(factor)) return std::nullopt;
    return factor;
}

QString ChildRowLabel(int n, int index)
{
    static const char* const oneChild[] = {"Only Child"};
    static const char* const two[] = {"Youngest Child", "Oldest Child"};
    static const char* const three[] = {"Youngest Child", "Middle Child", "Oldest Child"};
    static const char* const four[] = {"Youngest Child", "2nd Youngest Child", "2nd Oldest Child", "Oldest Child"};
    static const char* const five[] = {"Youngest Child", "2nd Youngest Child", "Middle Child", "2nd Oldest Child",
        "Oldest Child"};
    static const char* const six[] = {"Youngest Child", "2nd Youngest Child", "Middle Child", "3rd Oldest Child",
        "2nd Oldest Child", "Oldest Child"};
    static const char* const* const byCount[] = {oneChild, two, three, four, five, six};
    // The rows differ in length, so index has to stay below n as well as below 6, or the lookup
    // would read past the end of a row.
    if (n < 1 || index < 0 || index > 5 || index >= n) return QString();
    // Must come before the lookup, which caps n at 6 and would give the singular label.
    if (n > 6 && index == 5) return QStringLiteral("Oldest Child(ren)");
    return QString::fromLatin1(byCount[std::min(n, 6) - 1][index]);
}

QString FamilySizeLabel(int n, int k)
{
    if (k < 1 || k > 6) return QString();
    if (k == 1) return QStringLiteral("1 Child");
    // Only a larger family gets this wording; with exactly six minors the label is "6 Children".
    if (k == 6 && n > 6) return QStringLiteral("6 or More Children");
    return QStringLiteral("%1 Children").arg(k);
}

TimeReportTable BuildTimeReport(int minorChildren, const std::array<float, 7>& claimChildNights,
    const std::array<float, 7>& payerChildNights, const std::array<float, 7>& claimTierNights,
    const std::array<float, 7>& payerTierNights)
{
    static const QString nights = QStringLiteral("###.0");
    static const QString factor = QStringLiteral("###.##0");
    const int n = minorChildren;
    TimeReportTable t;
    for (int i = 5; i >= 0; --i) {
        // Counting down and skipping what the family does not have puts the oldest child first.
        // With three children the rows are 2, 1 and 0.
        if (i >= n) continue;
        t.byChild.push_back({ChildRowLabel(n, i), FormatNumber(claimChildNights[i], nights),
            FormatNumber(payerChildNights[i], nights)});
    }
    for (int k = 6; k >= 1; --k) {
        if (k > n) continue;
        t.byFamilySize.push_back({FamilySizeLabel(n, k), FormatNumber(claimTierNights[k], nights),
            FormatNumber(payerTierNights[k], nights)});
    }
    for (int k = 6; k >= 1; --k) {
        if (k > n) continue;
        const double c = claimTierNights[k], o = payerTierNights[k];
        const auto fc = ParentingTimeFactor(c, o), fo = ParentingTimeFactor(o, c);
        // One missing factor marks the whole table as not ok and ends the section. Rows already
        // added stay in it, so a caller has to look at ok before using them.
        if (!fc || !fo) {
            t.ok = false;
            break;
        }
        t.factors.push_back({FamilySizeLabel(n, k), FormatNumber(*fc, factor), FormatNumber(*fo, factor)});
    }
    return t;
}
