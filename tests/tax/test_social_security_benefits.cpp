/*
 * Runs one calculation over a table of filing statuses and amounts and compares the part of the
 * benefits that stays untaxed. Half the benefits plus other income less adjustments is measured
 * against two bases: 25,000 and 34,000, or 32,000 and 44,000 on a joint return. The rows sit
 * below, on, between and above those bases, and the answer comes back through the last argument.
 */
#include "tax/SocialSecurityBenefits.h"

#include <gtest/gtest.h>

TEST(CalculateNontaxableSocialSecurity, Cases)
{
    // Adjustments lower the income that is measured. In the separate row 10,000 + 30,000 - 5,000 =
    // 35,000 is 1,000 above the second base, so 850 + 4,500 = 5,350 is taxable and 14,650 is left.
    struct Case {
        const char* name;
        const char* status;
        float benefits, other, adjustments;
        float nontaxable;
    };
    // clang-format off
    const Case cases[] = {
        // name                                     status        benefits  other      adjust.  nontaxable
        { "between the bases",                      "Single",     20'000,   20'000,        0,   17'500 },
        { "exactly at the first base",              "Single",     20'000,   15'000,        0,   20'000 },
        { "exactly at the second base",             "Single",     20'000,   24'000,        0,   15'500 },
        { "above the second base, 85% cap",         "Single",     30'000,   50'000,        0,    4'500 },
        { "high other income, 85% cap",             "Single",     10'000,  100'000,        0,    1'500 },
        { "head uses the single bases",             "Head",       20'000,   20'000,        0,   17'500 },
        // 85% of 6,000 above 34,000 plus 4,500
        { "head above the single second base",      "Head",       20'000,   30'000,        0,   10'400 },
        { "joint between the bases",                "MFJ",        24'000,   30'000,        0,   19'000 },
        { "joint above the second base",            "MFJ",        40'000,   40'000,        0,   20'400 },
        { "separate uses the single bases",         "MarriedSep", 20'000,   30'000,    5'000,   14'650 },
        { "provisional income below 0",             "Single",     10'000,  -20'000,        0,   10'000 },
        { "provisional income exactly 0",           "Single",     10'000,   -5'000,        0,   10'000 },
        { "no benefits",                            "Single",          0,   50'000,        0,        0 },
        // Repaid more than received: none taxable, whatever the other income.
        { "benefits below 0",                       "Single",     -5'000,   50'000,        0,   -5'000 },
        { "joint benefits below 0",                 "MFJ",        -2'000,  100'000,        0,   -2'000 },
    };
    // clang-format on
    for (const auto& c : cases) {
        // No row expects -1, so a call that leaves the result unwritten fails in every row.
        float result = -1;
        CalculateNontaxableSocialSecurity(c.benefits, c.other, QString::fromLatin1(c.status), c.adjustments, result);
        EXPECT_FLOAT_EQ(result, c.nontaxable) << c.name;
    }
}
