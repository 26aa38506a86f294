/*
 * Checks the look-ups behind income imputation: minimum hourly wages by place, the conversion of
 * an hourly rate to a month, and median incomes by working time, sex and age. The table look-ups
 * return display text such as "$7.25", while the monthly conversion works on plain numbers. A key
 * that is not in a table gives an empty string, not a near match.
 */
#include "income/ImputeTables.h"

#include <gtest/gtest.h>

namespace {
TEST(ImputeTables, MinimumWagesIncludingTheRatesInForceIn2026)
{
    const QStringList entries = MinimumWageEntries();
    ASSERT_EQ(entries.size(), 61);
    EXPECT_EQ(entries.first(), QStringLiteral("Alabama"));
    // The capital stands in the list twice under different spellings; both entries must give the
    // same $17.95 in the rates below.
    EXPECT_EQ(entries[9], QStringLiteral("Wash D.C."));
    EXPECT_EQ(entries[52], QStringLiteral("Washington DC"));
    EXPECT_EQ(entries.last(), QStringLiteral("Wyoming"));
    const struct {
        const char* entry;
        const char* hourly;
    } rates[] = {
        { "Michigan", "$13.73" },
        { "Alabama", "$7.25" },
        { "WA-Tukwila", "$21.65" },
        { "Indiana", "$7.25" },
        { "Iowa", "$7.25" },
        { "Kentucky", "$7.25" },
        { "Mississippi", "$7.25" },
        { "South Carolina", "$7.25" },
        { "West Virginia", "$8.75" },
        { "Maryland", "$15.00" },
        { "Massachusetts", "$15.00" },
        { "Oregon", "$15.05" },
        { "Florida", "$14.00" },
        { "Wash D.C.", "$17.95" },
        { "Washington DC", "$17.95" },
        { "California (< 26 employees)", "$16.90" },
        { "MD-Montgomery (<11 employees)", "$15.50" },
    };
    for (const auto& r : rates)
        EXPECT_EQ(MinimumWageText(QString::fromLatin1(r.entry)), QString::fromLatin1(r.hourly)) << r.entry;
    EXPECT_EQ(MinimumWageText(QStringLiteral("michigan")), QString()) << "exact comparison";
}

// A month is 40 hours times 365/7 weeks, divided by 12: 14,600 / 84 = 173.8095 hours.
TEST(ImputeTables, MonthOfAFortyHourWeek)
{
    EXPECT_EQ(float(MonthlyMinimumWage(13.73)), 2386.4048f);
    EXPECT_NEAR(MonthlyMinimumWage(1.0), 173.8095238, 1e-7);
}

TEST(ImputeTables, CensusMedians)
{
    EXPECT_EQ(MedianAgeBrackets(),
        QStringList({ "15-24", "25-29", "30-34", "35-39", "40-44", "45-49", "50-54", "55-59", "60-64", "65+" }));
    const struct {
        bool fullTime, female;
        const char* age;
        const char* median;
    } cases[] = {
        { false, false, "15-24", "$25,090" },
        { false, true, "15-24", "$21,900" },
        { true, true, "65+", "$67,210" },
        { true, false, "65+", "$100,100" },
        { false, true, "50-54", "$60,240" },
        { true, false, "35-39", "$78,670" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MedianIncomeText(c.fullTime, c.female, QString::fromLatin1(c.age)), QString::fromLatin1(c.median));
    // Ages above 65 have to be asked for as "65+"; other bracket texts are not interpreted.
    EXPECT_EQ(MedianIncomeText(false, false, QStringLiteral("70+")), QString());
}
}
