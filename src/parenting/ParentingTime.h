#pragma once
// The arithmetic of parenting time: one child's nights and shares from the
// box typed in, the family-size averages, the all-children average, the
// share check, and the factors and row labels of the printed report. Every
// value is kept in single precision before the next is derived from it, as
// the formula's tables were built that way.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The nights of a year; whatever one party does not have, the other has.
inline constexpr double kNightsPerYear = 365.0;

// The four boxes of one child.
enum class TimeBox { ClaimDays, PayerDays, PayerPerCent, PercentOfTimeValue };

struct ChildTime {
    float claimNights = 0, payerNights = 0, claimShare = 0, payerShare = 0;
};

// One child's four values from the value of the box typed in.
ChildTime DeriveChildTime(TimeBox typed, float value);

// Children the averages count: the minors, six standing for six or more.
int16_t TierChildCount(int16_t minorChildren);

// Family sizes 1..n: the claimant's mean nights with the k youngest children
// and the other party's remainder, each to one decimal, halves to even.
// Entries above n keep what they held.
void ComputeTierNights(const std::array<float, 7>& claimChildNights, int n, std::array<float, 7>& claimTierNights,
    std::array<float, 7>& payerTierNights);

// The claimant's mean nights over the n youngest children, not rounded (n > 0).
float AllChildrenAverage(const std::array<float, 7>& claimChildNights, int n);

// The all-children row completed from the claimant's average nights.
struct AverageTime {
    float payerNights = 0, payerShare = 0, claimShare = 0;
    // What the claimant's nights box shows: 365 less the other party's nights.
    float claimNightsShown = 0;
};
AverageTime CompleteAverage(float claimAverageNights);

// Whether a child's derived values are a possible year: both parties' nights
// from 0 to 365 and both shares from 0 to 1, judged on the values themselves
// (365.1 nights show a share of "1.000" but leave the other party -0.1).
bool ChildTimeInRange(const ChildTime& t);

// The check of a claimant's share box: empty and "." pass while typing; any
// other text must read as a number from 0 to 1 as typed.
bool ShareTextPasses(const QString& text);

// The printed report.
// A party's factor: its nights to the power 2.5 over the sum of both
// parties' powers; nothing when the averages give no number (a negative
// average from a damaged case).
std::optional<double> ParentingTimeFactor(double ownNights, double otherNights);
// Row label of child `index` (0 the youngest) among n minors (n uncapped).
QString ChildRowLabel(int n, int index);
// Label of family size k among n minors.
QString FamilySizeLabel(int n, int k);

struct TimeReportRow {
    QString label, claim, payer;
};
struct TimeReportTable {
    std::vector<TimeReportRow> byChild, byFamilySize, factors;
    bool ok = true; // false when a factor gives no number
};
// The three sections' rows, oldest child and largest family size first.
TimeReportTable BuildTimeReport(int minorChildren, const std::array<float, 7>& claimChildNights,
    const std::array<float, 7>& payerChildNights, const std::array<float, 7>& claimTierNights,
    const std::array<float, 7>& payerTierNights);
