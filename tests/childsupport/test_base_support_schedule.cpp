#include "childsupport/BaseSupportSchedule.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* name;
    float other, own;
    int children;
    double expected;
    double tolerance;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class BaseSupportSchedule : public ::testing::TestWithParam<Row> { };

TEST_P(BaseSupportSchedule, Obligation)
{
    const Row& r = GetParam();
    EXPECT_NEAR(GetBaseSupportObligation(r.other, r.own, r.children), r.expected, r.tolerance) << r.name;
}

// Cents from the worked examples; band edges from the band's own formula
// at the single-precision income (2013.94 is stored as 2013.93994140625).
INSTANTIATE_TEST_SUITE_P(Schedule, BaseSupportSchedule,
    ::testing::Values(Row { "share of 7000 for two", 4000, 3000, 2, 880.70, 0.005 },
        Row { "incomes swapped", 3000, 4000, 2, 1174.27, 0.005 },
        Row { "other below threshold not counted", 1200, 3000, 1, 749.22, 0.005 },
        Row { "other at threshold not counted", 1255, 3000, 1, 749.22, 0.005 },
        Row { "other just above threshold counts", 1256, 3000, 1, 698.22, 0.005 },
        Row { "low-income cap binds", 5000, 1500, 1, 248.0, 1e-9 },
        // The cap is whole cents; an exact half must stay one so that the
        // support rounds it up (0.70 x 2,570 is a hair below 1,799 in binary).
        Row { "cap for five at an exact half", 0, 3825, 5, 1924.5, 0.0 },
        Row { "cap for six at an exact half", 1000, 3835, 6, 1931.5, 0.0 },
        Row { "cap for two at whole cents", 0, 1300.5f, 2, 150.525, 1e-12 },
        Row { "cap for three", 0, 2000, 3, 572.5, 1e-9 }, Row { "cap for four", 0, 2000, 4, 609.75, 1e-9 },
        Row { "own at threshold: 10%", 5000, 1255, 2, 125.5, 1e-9 },
        Row { "own 1000: 10% whatever the rest", 9000, 1000, 4, 100.0, 1e-9 },
        Row { "own 1000 alone", 0, 1000, 1, 100.0, 1e-9 }, Row { "own 0", 4000, 0, 2, 0.0, 0.0 },
        Row { "negative own owes nothing", 4000, -500, 2, 0.0, 0.0 },
        Row { "negative own alone owes nothing", 0, -500, 1, 0.0, 0.0 },
        Row { "top band", 0, 20000, 3, 5157.08, 0.005 },
        Row { "six children use the 5-or-more column", 6000, 6000, 6, 2170.91, 0.005 },
        Row { "seven children as six", 6000, 6000, 7, 2170.91, 0.005 },
        Row { "2013.94 falls in the band below", 0, 2013.94f, 1, 0.25 * 2013.93994140625, 1e-6 },
        Row { "3272.65 falls in the band below", 0, 3272.65f, 1, 503.49 + 0.2492 * (3272.64990234375 - 2013.94), 1e-6 },
        Row { "9432.22 falls in the band below", 0, 9432.22f, 1, 1413.74 + 0.1398 * (9432.2197265625 - 7198.27), 1e-6 },
        Row { "4531.37 starts its band", 0, 4531.37f, 1, 1039.04 + 0.1405 * (4531.3701171875 - 4531.37), 1e-6 },
        Row { "7198.27 starts its band", 0, 7198.27f, 1, 1413.74 + 0.1398 * (7198.27001953125 - 7198.27), 1e-6 },
        Row { "17871.57 starts its band", 0, 17871.57f, 1, 2739.71 + 0.1129 * (17871.5703125 - 17871.57), 1e-6 },
        // 2265.69 + 2265.68 is 4531.369873046875, which single precision
        // rounds up to 4531.3701171875: the band that starts at 4531.37.
        Row { "combined income rounded to single", 2265.69f, 2265.68f, 1,
            (1039.04 + 0.1405 * (4531.3701171875 - 4531.37)) * (2265.679931640625 / 4531.369873046875), 1e-6 }),
    [](const auto& info) { return std::to_string(info.index); });

TEST(BaseSupportScheduleCounts, CountsOutsideTheColumnsStayInRange)
{
    // 5-or-more column with its cap rate 0.70, for any count above 5.
    EXPECT_DOUBLE_EQ(GetBaseSupportObligation(6000, 6000, 5), GetBaseSupportObligation(6000, 6000, 32767));
    // A count below 1 reads the one-child column.
    EXPECT_DOUBLE_EQ(GetBaseSupportObligation(4000, 3000, 0), GetBaseSupportObligation(4000, 3000, 1));
}

// Every band and column where the low-income cap leaves the schedule alone,
// one parent's income only. The lowest band's other columns, and the second
// band's beyond one child, are always capped, so no income shows them.
TEST(BaseSupportScheduleCells, EveryCellTheCapLeaves)
{
    struct Cell {
        float income;
        int children;
        double expected;
    };
    // clang-format off
    const Cell cells[] = {
        {  2'010, 1,  502.5000 },
        {  3'000, 1,  749.2162 },
        {  4'500, 1, 1033.5618 }, {  4'500, 2, 1542.9588 }, {  4'500, 3, 1814.5488 }, {  4'500, 4, 2020.3163 }, {  4'500, 5, 2230.4716 },
        {  6'000, 1, 1245.3825 }, {  6'000, 2, 1850.6711 }, {  6'000, 3, 2176.6067 }, {  6'000, 4, 2425.9738 }, {  6'000, 5, 2673.1153 },
        {  8'000, 1, 1525.8219 }, {  8'000, 2, 2257.3695 }, {  8'000, 3, 2657.1036 }, {  8'000, 4, 2964.6036 }, {  8'000, 5, 3260.2552 },
        { 12'000, 1, 2034.4904 }, { 12'000, 2, 3005.5623 }, { 12'000, 3, 3538.1702 }, { 12'000, 4, 3946.2192 }, { 12'000, 5, 4341.8276 },
        { 25'000, 1, 3544.5097 }, { 25'000, 2, 5207.0143 }, { 25'000, 3, 6066.5814 }, { 25'000, 4, 6770.2711 }, { 25'000, 5, 7450.7913 },
    };
    // clang-format on
    for (const Cell& c : cells)
        EXPECT_NEAR(GetBaseSupportObligation(0, c.income, c.children), c.expected, 0.001)
            << c.income << " for " << c.children;
}

} // namespace
