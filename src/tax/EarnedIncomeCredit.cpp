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
    double phaseOutRate; // IRC 32(b)(1): the credit falls by this much a dollar
};

// 2026 parameters: Rev. Proc. 2025-32 (IRC 32(b)).
// clang-format off
constexpr CreditRow kRows[4] = {
    // maximum  earned   start   start MFJ   end    end MFJ   rate         children
    {    664,   8'680,  10'860,  18'140,  19'540,  26'820, 0.0765 },  // 0
    {  4'427,  13'020,  23'890,  31'160,  51'593,  58'863, 0.1598 },  // 1
    {  7'316,  18'290,  23'890,  31'160,  58'629,  65'899, 0.2106 },  // 2
    {  8'231,  18'290,  23'890,  31'160,  62'974,  70'244, 0.2106 },  // 3 or more
};
// clang-format on

constexpr double kInvestmentIncomeLimit = 12'200;

double CreditOf(double figure, const CreditRow& row, double start, double end)
{
    if (figure < row.earnedForMaximum)
        return row.maximum * figure / row.earnedForMaximum;
    if (figure <= start)
        return row.maximum;
    // The law's phase-out percentage, not the slope to the rounded end: the
    // end is where the credit reaches 0 to within cents.
    if (figure <= end)
        return std::max(row.maximum - row.phaseOutRate * (figure - start), 0.0);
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
    const double onIncome = CreditOf(firstFigure, row, start, end);
    const double onEarnings = CreditOf(net, row, start, end);
    credit = Sng(std::min(onIncome, onEarnings));
}
