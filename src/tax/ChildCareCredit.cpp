#include "tax/ChildCareCredit.h"

#include "common/Numbers.h"

#include <limits>

namespace {

constexpr double kExpenseLimitOneChild = 3'000;
constexpr double kExpenseLimitTwoOrMore = 6'000;
constexpr double kAbove = std::numeric_limits<double>::infinity();

struct RateRow {
    double top; // income up to and including, every status but "MFJ"
    double topJoint; // income up to and including, "MFJ"
    int percent;
};

// IRC 21(a)(2) as amended in 2025: 50% less one point per 2,000 above 15,000
// down to 35% (the same for every status), then one point per 2,000 (4,000
// joint) above 75,000 (150,000 joint) down to 20%.
// clang-format off
constexpr RateRow kRates[] = {
    //   other      MFJ       percent
    {  15'000,  15'000, 50 },
    {  17'000,  17'000, 49 },
    {  19'000,  19'000, 48 },
    {  21'000,  21'000, 47 },
    {  23'000,  23'000, 46 },
    {  25'000,  25'000, 45 },
    {  27'000,  27'000, 44 },
    {  29'000,  29'000, 43 },
    {  31'000,  31'000, 42 },
    {  33'000,  33'000, 41 },
    {  35'000,  35'000, 40 },
    {  37'000,  37'000, 39 },
    {  39'000,  39'000, 38 },
    {  41'000,  41'000, 37 },
    {  43'000,  43'000, 36 },
    {  75'000, 150'000, 35 },
    {  77'000, 154'000, 34 },
    {  79'000, 158'000, 33 },
    {  81'000, 162'000, 32 },
    {  83'000, 166'000, 31 },
    {  85'000, 170'000, 30 },
    {  87'000, 174'000, 29 },
    {  89'000, 178'000, 28 },
    {  91'000, 182'000, 27 },
    {  93'000, 186'000, 26 },
    {  95'000, 190'000, 25 },
    {  97'000, 194'000, 24 },
    {  99'000, 198'000, 23 },
    { 101'000, 202'000, 22 },
    { 103'000, 206'000, 21 },
    {  kAbove,  kAbove, 20 },
};
// clang-format on

} // namespace

void CalculateChildCareCredit(const float& income, const QString& filingStatus, const float& expenses,
    const int16_t& children, const float& earnedIncome, float& credit)
{
    double counted = 0;
    if (children == 1)
        counted = expenses > kExpenseLimitOneChild ? kExpenseLimitOneChild : double(expenses);
    else if (children >= 2)
        counted = expenses > kExpenseLimitTwoOrMore ? kExpenseLimitTwoOrMore : double(expenses);
    if (counted > earnedIncome)
        counted = earnedIncome > 0 ? double(earnedIncome) : 0.0;

    const bool joint = filingStatus == QLatin1String("MFJ");
    int percent = 0;
    for (const auto& row : kRates) {
        if (income <= (joint ? row.topJoint : row.top)) {
            percent = row.percent;
            break;
        }
    }
    // Whole percents, divided once: 2,850 at 35% is exactly 997.50 and
    // rounds up, where a binary 0.35 comes to a hair below it.
    credit = Sng(RoundDollars(counted * percent / 100));
}

void CalculateChildCareCredit(
    const float& income, const QString& filingStatus, const float& expenses, const int16_t& children, float& credit)
{
    const float noLimit = std::numeric_limits<float>::infinity();
    CalculateChildCareCredit(income, filingStatus, expenses, children, noLimit, credit);
}
