#include "tax/EarnedIncomeCredit.h"

#include "common/Numbers.h"

#include <algorithm>

namespace {

struct CreditRow {
    double maximum;
    double earnedForMaximum;
    double phaseOutStart;
    double phaseOutStartJoint;
    double phaseOutEnd;
    double phaseOutEndJoint;
};

// 2026 parameters: Rev. Proc. 2025-32 (IRC 32(b)).
// clang-format off
constexpr CreditRow kRows[4] = {
    // maximum  earned   start   start MFJ   end    end MFJ      children
    {    664,   8'680,  10'860,  18'140,  19'540,  26'820 },  // 0
    {  4'427,  13'020,  23'890,  31'160,  51'593,  58'863 },  // 1
    {  7'316,  18'290,  23'890,  31'160,  58'629,  65'899 },  // 2
    {  8'231,  18'290,  23'890,  31'160,  62'974,  70'244 },  // 3 or more
};
// clang-format on

constexpr double kInvestmentIncomeLimit = 12'200;

double CreditOf(double figure, double maximum, double earnedForMaximum, double start, double end)
{
    if (figure < earnedForMaximum)
        return maximum * figure / earnedForMaximum;
    if (figure <= start)
        return maximum;
    if (figure <= end)
        return maximum - maximum * (figure - start) / (end - start);
    return 0;
}

} // namespace

void CalculateEarnedIncomeCredit(float adjustedGross, const float& earnedIncome, const float& investmentIncome,
    const float& halfSETax, const QString& filingStatus, const int16_t& children, float& credit)
{
    credit = 0;
    if (investmentIncome > kInvestmentIncomeLimit || filingStatus == QLatin1String("MarriedSep"))
        return;
    const CreditRow& row = kRows[std::clamp<int>(children, 0, 3)];
    const bool joint = filingStatus == QLatin1String("MFJ");
    const double start = joint ? row.phaseOutStartJoint : row.phaseOutStart;
    const double end = joint ? row.phaseOutEndJoint : row.phaseOutEnd;

    // Negative wages would otherwise give a credit below 0.
    const double net = std::max(double(earnedIncome) - halfSETax, 0.0);
    if (net > end)
        return;
    const double firstFigure = adjustedGross <= start ? net : double(adjustedGross);
    const double onIncome = CreditOf(firstFigure, row.maximum, row.earnedForMaximum, start, end);
    const double onEarnings = CreditOf(net, row.maximum, row.earnedForMaximum, start, end);
    credit = Sng(std::min(onIncome, onEarnings));
}
