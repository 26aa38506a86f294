#include "tax/TipsOvertime.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// IRC 225 (overtime) and 224 (tips) as added in 2025.
constexpr double kOvertimeCap = 12'500;
constexpr double kOvertimeCapJoint = 25'000;
constexpr double kTipsCap = 25'000;
constexpr double kPhaseOutStart = 150'000;
constexpr double kPhaseOutStartJoint = 300'000;

// 10% of the whole dollars of income above the threshold.
double Reduction(double adjustedGross, double threshold)
{
    return adjustedGross > threshold ? std::floor(adjustedGross - threshold) / 10 : 0;
}

// An amount typed below 0 is no tips or overtime received: it lowers the
// gross income, but a deduction taken on it would tax income the party
// does not have.
double Received(double amount)
{
    return amount > 0 ? amount : 0;
}

// A source takes its tips, at most what is left of the limit.
float Take(double tips, double& remaining)
{
    const double taken = std::min(Received(tips), remaining);
    remaining -= taken;
    return Sng(taken);
}

} // namespace

void CalculateOTDeduction(const QString& statusWord, const float& adjustedGross, const float& overtimePremium,
    const float& spouseOvertimePremium, float& deduction)
{
    deduction = 0;
    const bool joint = statusWord == QLatin1String("MFJ");
    const double cap = joint ? kOvertimeCapJoint : kOvertimeCap;
    double base = joint ? Received(overtimePremium) + Received(spouseOvertimePremium) : Received(overtimePremium);
    if (base >= cap)
        base = cap;
    const double threshold = joint ? kPhaseOutStartJoint : kPhaseOutStart;
    double result = base;
    if (adjustedGross > threshold) {
        result = base - Reduction(adjustedGross, threshold);
        if (result < 0)
            result = 0;
    }
    deduction = Sng(result);
}

// IRC 224(c): tips earned in one's own business count only as far as that
// business's gross income, tips included, exceeds its deductions.
float TipsWithinBusinessIncome(const float& tips, double otherNetIncome)
{
    const double net = double(tips) + otherNetIncome;
    return net < tips ? Sng(net > 0 ? net : 0.0) : tips;
}

void CalculateTipsDeduction(bool joint, bool singleOrHead, const float& employeeTips, const float& spouseEmployeeTips,
    const float& busATips, const float& busBTips, const float& busCTips, const float& spouseBusATips,
    const float& spouseBusBTips, const float& spouseBusCTips, bool aTrade, bool bTrade, bool cTrade, bool spouseATrade,
    bool spouseBTrade, bool spouseCTrade, const float& adjustedGross, float& deduction, float& employeeDeducted,
    float& busADeducted, float& busBDeducted, float& busCDeducted, float& spouseBusADeducted, float& spouseBusBDeducted,
    float& spouseBusCDeducted)
{
    const double g = adjustedGross;
    double limit = 0;
    if (joint || singleOrHead) {
        const double threshold = joint ? kPhaseOutStartJoint : kPhaseOutStart;
        if (g < threshold) {
            limit = kTipsCap;
        } else {
            // Tips earned in a service trade are no qualified tips (IRC 224(d)):
            // they cannot lift the phased-out limit the others are taken from.
            auto qualified = [](const float& tips, bool serviceTrade) { return serviceTrade ? 0.0 : Received(tips); };
            double total = Received(employeeTips) + qualified(busATips, aTrade) + qualified(busBTips, bTrade)
                + qualified(busCTips, cTrade);
            if (joint)
                total += Received(spouseEmployeeTips) + qualified(spouseBusATips, spouseATrade)
                    + qualified(spouseBusBTips, spouseBTrade) + qualified(spouseBusCTips, spouseCTrade);
            // The reduction comes off the capped amount: the deduction itself
            // is what phases out, however large the tips.
            limit = (total < kTipsCap ? total : kTipsCap) - Reduction(g, threshold);
            if (limit < 0)
                limit = 0;
        }
    }

    double remaining = limit;
    employeeDeducted
        = Take(joint ? Received(employeeTips) + Received(spouseEmployeeTips) : double(employeeTips), remaining);
    busADeducted = aTrade ? 0 : Take(busATips, remaining);
    busBDeducted = bTrade ? 0 : Take(busBTips, remaining);
    busCDeducted = cTrade ? 0 : Take(busCTips, remaining);
    double sum = double(employeeDeducted) + busADeducted + busBDeducted + busCDeducted;
    if (joint) {
        spouseBusADeducted = spouseATrade ? 0 : Take(spouseBusATips, remaining);
        spouseBusBDeducted = spouseBTrade ? 0 : Take(spouseBusBTips, remaining);
        spouseBusCDeducted = spouseCTrade ? 0 : Take(spouseBusCTips, remaining);
        sum += double(spouseBusADeducted) + spouseBusBDeducted + spouseBusCDeducted;
    }
    deduction = Sng(sum > kTipsCap ? kTipsCap : sum);
}
