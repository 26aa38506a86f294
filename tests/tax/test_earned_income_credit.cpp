#include "tax/EarnedIncomeCredit.h"

#include <gtest/gtest.h>

namespace {

struct EicCase {
    const char* name;
    const char* status;
    int16_t children;
    float agi, earned, investment, half;
    double credit; // to the cent
};

// clang-format off
const EicCase kCases[] = {
    // name                                          status       kids   AGI        earned     invest.      half    credit
    { "phase-in, one child",                         "Single",     1,    10'000,    10'000,         0,        0,  3'400.15 },
    // The phase-out runs at the law's percentage: 7.65% with no child, 15.98%
    // with one, 21.06% with two or more. 664 - 7.65% x 4,140.
    { "phase-out, no child",                         "Single",     0,    15'000,    15'000,         0,        0,    347.29 },
    // 7,316 - 21.06% x 16,110
    { "credit on income is the smaller",             "Single",     2,    40'000,    20'000,         0,        0,  3'923.23 },
    // the income 30,000 is past the start: 7,316 - 21.06% x 6,110
    { "half self-employment tax off the earnings",   "Head",       2,    30'000,    30'000,         0,    1'000,  6'029.23 },
    // 8,231 - 21.06% x 38,840
    { "joint phase-out, three children",             "MFJ",        3,    70'000,    70'000,         0,        0,     51.30 },
    { "joint phase-out end",                         "MFJ",        3,    70'244,    70'244,         0,        0,      0.00 },
    { "joint, no child",                             "MFJ",        0,    20'000,    20'000,         0,        0,    521.71 },
    // 4,427 - 15.98% x 8,840 and 7,316 - 21.06% x 8,840
    { "joint phase-out, one child",                  "MFJ",        1,    40'000,    40'000,         0,        0,  3'014.37 },
    { "joint phase-out, two children",               "MFJ",        2,    40'000,    40'000,         0,        0,  5'454.30 },
    // The income is not past the start, so the earnings less the half alone
    // count: 4,427 x 11,500 / 13,020
    { "half self-employment tax in the phase-in",    "Single",     1,    12'000,    12'000,         0,      500,  3'910.18 },
    // 664 - 7.65% x 8,680 is 2 cents below 0
    { "no child at the phase-out end: not below 0",  "Single",     0,    19'540,    19'540,         0,        0,      0.00 },
    // Wages 25,000 and tips 24,000, all earned and all in the income:
    // 4,427 - 15.98% x 25,110
    { "one child, wages and tips 49,000",            "Head",       1,    49'000,    49'000,         0,        0,    414.42 },
    // Wages 13,700, tips 8,000, overtime 6,000: 8,231 - 21.06% x 3,810
    { "three children, wages, tips, overtime",       "Head",       3,    27'700,    27'700,         0,        0,  7'428.61 },
    { "earnings at the maximum point",               "Single",     1,    13'020,    13'020,         0,        0,  4'427.00 },
    { "earnings at the phase-out start",             "Single",     1,    23'890,    23'890,         0,        0,  4'427.00 },
    { "investment income at the limit",              "Single",     1,    13'020,    13'020,    12'200,        0,  4'427.00 },
    { "investment income above the limit",           "Single",     1,    13'020,    13'020, 12'200.5f,        0,      0.00 },
    { "filing separately",                           "MarriedSep", 2,    15'000,    15'000,         0,        0,      0.00 },
    { "no earnings",                                 "Single",     1,    10'000,         0,         0,        0,      0.00 },
    { "earnings above the phase-out end",            "Single",     1,    10'000,    60'000,         0,        0,      0.00 },
    { "negative wages give no credit",               "Single",     1,    -5'000,    -5'000,         0,        0,      0.00 },
    { "more than three children counts as three",    "Single",     5,    18'290,    18'290,         0,        0,  8'231.00 },
};
// clang-format on

} // namespace

TEST(CalculateEarnedIncomeCredit, Cases)
{
    for (const auto& c : kCases) {
        float credit = -1;
        CalculateEarnedIncomeCredit(
            c.agi, c.earned, c.investment, c.half, QString::fromLatin1(c.status), c.children, credit);
        EXPECT_NEAR(credit, c.credit, 0.005) << c.name;
    }
}

TEST(CalculateEarnedIncomeCredit, IsNotRounded)
{
    float credit = 0;
    CalculateEarnedIncomeCredit(10'000, 10'000, 0, 0, QStringLiteral("Single"), 1, credit);
    EXPECT_NE(credit, std::floor(credit));
}
