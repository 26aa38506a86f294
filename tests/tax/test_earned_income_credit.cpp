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
    { "phase-out, no child",                         "Single",     0,    15'000,    15'000,         0,        0,    347.30 },
    { "credit on income is the smaller",             "Single",     2,    40'000,    20'000,         0,        0,  3'923.25 },
    { "half self-employment tax off the earnings",   "Head",       2,    30'000,    30'000,         0,    1'000,  6'029.24 },
    { "joint phase-out, three children",             "MFJ",        3,    70'000,    70'000,         0,        0,     51.39 },
    { "joint phase-out end",                         "MFJ",        3,    70'244,    70'244,         0,        0,      0.00 },
    { "joint, no child",                             "MFJ",        0,    20'000,    20'000,         0,        0,    521.71 },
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
