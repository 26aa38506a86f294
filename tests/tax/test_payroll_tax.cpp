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
