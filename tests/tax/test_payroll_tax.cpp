#include "tax/PayrollTax.h"

#include <gtest/gtest.h>

namespace {

struct PayrollCase {
    const char* name;
    const char* status;
    float wages, selfEmployment;
    float payroll, half;
    float wagesAfter, selfEmploymentAfter;
};

// clang-format off
const PayrollCase kCases[] = {
    // name                                   status        wages    SE base    payroll  half        wages after SE after
    { "wages exactly at the wage base",       "Single",     184'500,       0,   14'114,        0,    184'500,       0 },
    { "200,000 is not above the threshold",   "Single",     200'000,       0,   14'339,        0,    200'000,       0 },
    { "joint additional Medicare",            "MFJ",        300'000,       0,   16'239,        0,    300'000,       0 },
    { "joint exactly at the threshold",       "MFJ",        250'000,       0,   15'064,        0,    250'000,       0 },
    { "head additional Medicare",             "Head",       250'000,       0,   15'514,        0,    250'000,       0 },
    { "separate threshold 125,000",           "MarriedSep", 150'000,       0,   11'700,        0,    150'000,       0 },
    { "self-employment only",                 "Single",           0, 100'000,   14'130, 7'064.775f,        0, 100'000 },
    { "room under the wage base caps SS",     "Single",     100'000, 100'000,   20'806, 6'578.075f,  100'000, 100'000 },
    { "no room: Medicare and additional only","Single",     184'500,  50'000,   15'729, 669.5375f,   184'500,  50'000 },
    { "negative self-employment base",        "Single",           0,  -2'000,        0,        0,          0,       0 },
    { "negative wages with business income",  "Single",      -5'000,  10'000,    1'413, 706.4775f,         0,  10'000 },
    { "76.50 rounds up to 77",                "Single",       1'000,       0,       77,        0,      1'000,       0 },
    { "unknown status: no additional tax",    "",           300'000,       0,   15'789,        0,    300'000,       0 },
    // Net earnings below 400 are no self-employment income: 92.35% of 433 is 399.88.
    { "earnings below 400: no SE tax",        "Single",           0,     433,        0,        0,          0,     433 },
    { "below 400 beside wages",               "Single",      10'000,     433,      765,        0,     10'000,     433 },
    // Earnings below 400 count for the additional Medicare tax no more than
    // for the SE tax: 200,000 of wages stay at the threshold.
    { "below 400 beside wages at the threshold","Single",    200'000,     433,   14'339,        0,    200'000,     433 },
    // A dollar either way at the additional Medicare threshold turns these.
    { "Medicare threshold to the dollar",     "Single",         200'021,       0,   14'339,        0,     200'021,       0 },
    { "Medicare threshold to the dollar",     "Single",      200'021.5f,       0,   14'340,        0,  200'021.5f,       0 },
    { "Medicare threshold to the dollar",     "Head",           200'021,       0,   14'339,        0,     200'021,       0 },
    { "Medicare threshold to the dollar",     "Head",        200'021.5f,       0,   14'340,        0,  200'021.5f,       0 },
    { "Medicare threshold to the dollar",     "MarriedSep", 125'011.75f,       0,    9'564,        0, 125'011.75f,       0 },
    { "Medicare threshold to the dollar",     "MarriedSep",     125'035,       0,    9'565,        0,     125'035,       0 },
    { "Medicare threshold to the dollar",     "MFJ",            250'021,       0,   15'064,        0,     250'021,       0 },
    { "Medicare threshold to the dollar",     "MFJ",         250'021.5f,       0,   15'065,        0,  250'021.5f,       0 },
    // 461.75 of earnings: 57.257 + 13.39075 = 70.64775, half 35.323875.
    { "earnings of 461.75 are taxed",         "Single",           0,     500,       71, 35.323875f,        0,     500 },
};
// clang-format on

} // namespace

TEST(CalculatePayrollTax, Cases)
{
    for (const auto& c : kCases) {
        float wages = c.wages, se = c.selfEmployment, payroll = -1, half = -1;
        CalculatePayrollTax(QString::fromLatin1(c.status), wages, se, payroll, half);
        EXPECT_EQ(payroll, c.payroll) << c.name;
        EXPECT_FLOAT_EQ(half, c.half) << c.name;
        EXPECT_EQ(wages, c.wagesAfter) << c.name;
        EXPECT_EQ(se, c.selfEmploymentAfter) << c.name;
    }
}

// Form 8959 on a joint return: the additional Medicare tax is the couple's,
// on their Medicare wages and self-employment earnings together above
// 250,000, and each spouse carries the part of it the share gives.
TEST(CalculateJointPayrollTax, Cases)
{
    struct Case {
        const char* name;
        float wages, se, spouseWages, spouseSE, share;
        float payroll, half, spousePayroll, spouseHalf;
    };
    // clang-format off
    const Case cases[] = {
        // 14,114.25 + 1.45% x 23,500 = 14,455 and 7.65% x 52,000 = 3,978;
        // 0.9% of 10,000 = 90 shared 72 : 18.
        { "wages 208,000 and 52,000",              208'000,       0,  52'000,       0, 0.8f,
          14'527,        0,  3'996,        0 },
        // Together exactly at the threshold: nothing.
        { "together exactly 250,000",              200'000,       0,  50'000,       0, 0.8f,
          14'339,        0,  3'825,        0 },
        // Each below 250,000 on their own, together 50,000 above it: 450.
        { "each below, together above",            150'000,       0, 150'000,       0, 0.5f,
          11'700,        0, 11'700,        0 },
        // A spouse without earnings: the party's own wages against 250,000.
        { "a spouse without earnings",             300'000,       0,       0,       0, 1,
          16'239,        0,      0,        0 },
        // The spouse's 92,350 of self-employment earnings count: 292,350 is
        // 42,350 above, 381.15; the party's 0.6 is 228.69, the spouse's
        // 152.46 on 11,451.40 + 2,678.15.
        { "self-employment earnings count",        200'000,       0,       0, 100'000, 0.6f,
          14'568,        0, 14'282, 7'064.775f },
        // A spouse's loss is no earnings and is set to 0: 14,114.25 +
        // 1.45% x 75,500 + 0.9% x 10,000.
        { "a spouse's business loss",              260'000,       0,       0, -20'000, 1,
          15'299,        0,      0,        0 },
    };
    // clang-format on
    for (const auto& c : cases) {
        float wages = c.wages, se = c.se, spouseWages = c.spouseWages, spouseSE = c.spouseSE;
        float payroll = -1, half = -1, spousePayroll = -1, spouseHalf = -1;
        CalculateJointPayrollTax(
            wages, se, spouseWages, spouseSE, c.share, payroll, half, spousePayroll, spouseHalf);
        EXPECT_EQ(payroll, c.payroll) << c.name;
        EXPECT_FLOAT_EQ(half, c.half) << c.name;
        EXPECT_EQ(spousePayroll, c.spousePayroll) << c.name;
        EXPECT_FLOAT_EQ(spouseHalf, c.spouseHalf) << c.name;
        EXPECT_GE(spouseSE, 0) << c.name;
    }
}
