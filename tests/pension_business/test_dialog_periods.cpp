/*
 * Checks the factors that turn an amount from one dialog period into another, and the labels shown
 * for the periods. Results are compared exactly, so a change in rounding fails even when it would
 * not show in cents.
 */
#include "pension_business/DialogPeriods.h"

#include <gtest/gtest.h>

namespace {
using P = DialogPeriod;

TEST(DialogPeriods, ExactFactorsAndSinglePrecisionOnes)
{
    // The yearly factors follow a 365-day year: 365 / 7 is 52.142857 weeks and 365 / 14 is
    // 26.071428 semiweekly periods.
    const struct {
        P from, to;
        float factor;
    } cases[] = {
        { P::Yearly, P::Yearly, 1.0f },
        { P::Monthly, P::Yearly, 12.0f },
        { P::Weekly, P::SemiWeekly, 2.0f },
        { P::SemiWeekly, P::Weekly, 0.5f },
        { P::SemiWeekly, P::Yearly, 26.071428f },
        { P::Weekly, P::Yearly, 52.142857f },
        { P::Yearly, P::Monthly, 0.083333336f },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogPeriodFactor(c.from, c.to), c.factor) << int(c.from) << "->" << int(c.to);
}

TEST(DialogPeriods, AmountsConvertAsTheDialogsShowThem)
{
    // A weekly 500 made yearly; a monthly 1,000 made weekly.
    EXPECT_EQ(float(double(500.0f) * DialogPeriodFactor(P::Weekly, P::Yearly)), 26071.428f);
    // Equals 12000 a year divided by 52.142857.
    EXPECT_EQ(float(double(1000.0f) * DialogPeriodFactor(P::Monthly, P::Weekly)), 230.13699f);
    // Yearly 1,200 to monthly and back.
    const float monthly = float(double(1200.0f) * DialogPeriodFactor(P::Yearly, P::Monthly));
    // The factor 0.083333336 lies slightly above a twelfth, but the product, about 100.000003,
    // rounds back to exactly 100 in single precision.
    EXPECT_EQ(monthly, 100.0f);
    EXPECT_EQ(float(double(monthly) * DialogPeriodFactor(P::Monthly, P::Yearly)), 1200.0f);
}

TEST(DialogPeriods, Labels)
{
    EXPECT_EQ(DialogPeriodLabel(P::Yearly), QStringLiteral("YEARLY"));
    EXPECT_EQ(DialogPeriodLabel(P::Monthly), QStringLiteral("MONTHLY"));
    EXPECT_EQ(DialogPeriodLabel(P::SemiWeekly), QStringLiteral("SEMIWEEKLY"));
    EXPECT_EQ(DialogPeriodLabel(P::Weekly), QStringLiteral("WEEKLY"));
}
}
