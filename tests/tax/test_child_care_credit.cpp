/*
 * Checks the child care credit at the edges of its income bands, for expense and earnings limits,
 * and for rounding to whole dollars. Each check hands over income, filing status, expenses and
 * number of children, and reads the result back through the last argument, a float the function
 * fills in. One table runs without earned income, a second uses the form of the call that takes it
 * just before the result, and a sweep then walks both phase-downs step by step. Expected values
 * are worked out here from the rate and the counted expenses, so a change to a limit or rate means
 * changing the tables and the sweep's formulas together.
 */
#include "tax/ChildCareCredit.h"

#include <gtest/gtest.h>

namespace {

// Income and status pick the rate; expenses and children pick the amount it applies to. For the
// joint filer at 60,000 the rate is 35%, and 8,000 for two children counts as 6,000, giving 2,100.
struct CareCase {
    const char* name;
    const char* status;
    float income, expenses;
    // One child allows 3,000 of expenses, two or more allow 6,000, and zero or a negative count
    // gives no credit.
    int16_t children;
    // In whole dollars, with halves going up: 50% of 1,001 is 500.50, expected as 501.
    float credit;
};

// clang-format off
const CareCase kCases[] = {
    // name                                        status        income       expenses children credit
    { "50% up to 15,000",                          "Single",      15'000,      3'000,   1,   1'500 },
    { "49% from 15,000.50",                        "Single",      15'000.5f,   3'000,   1,   1'470 },
    { "one child: expenses capped at 3,000",       "Single",      29'500,      3'600,   1,   1'260 },
    { "joint 35% band from above 43,000",          "MFJ",         60'000,      8'000,   2,   2'100 },
    { "joint at 43,000 still 36%",                 "MFJ",         43'000,      6'000,   2,   2'160 },
    { "joint at 43,000.50 already 35%",            "MFJ",         43'000.5f,   6'000,   2,   2'100 },
    { "joint first phase-down not doubled",        "MFJ",         20'000,      3'000,   1,   1'410 },
    { "two children: expenses capped at 6,000",    "Single",      50'000,      8'000,   2,   2'100 },
    { "single second phase-down",                  "Single",      80'000,      2'000,   1,     640 },
    { "single at 75,000 still 35%",                "Single",      75'000,      2'000,   1,     700 },
    { "single at 75,001 34%",                      "Single",      75'001,      2'000,   1,     680 },
    { "joint 35% up to 150,000",                   "MFJ",        100'000,      3'000,   1,   1'050 },
    { "joint at 150,000 still 35%",                "MFJ",        150'000,      6'000,   2,   2'100 },
    { "joint at 150,000.50 34%",                   "MFJ",        150'000.5f,   6'000,   2,   2'040 },
    { "joint at 206,000 21%",                      "MFJ",        206'000,      6'000,   2,   1'260 },
    { "joint above 206,000 20%",                   "MFJ",        206'001,      6'000,   2,   1'200 },
    { "single above 103,000 20%",                  "Single",     103'000.5f,   6'000,   2,   1'200 },
    { "head at 250,000",                           "Head",       250'000,      5'000,   1,     600 },
    { "separate uses the first column",            "MarriedSep",  30'000,      3'000,   1,   1'260 },
    { "empty status uses the first column",       "",            20'000,      3'000,   1,   1'410 },
    { "expenses below the limit",                  "Single",     200'000,      4'500,   3,     900 },
    { "half dollar rounds up",                     "Single",      10'000,      1'001,   1,     501 },
    // Exact half dollars whose binary product falls a hair short of them.
    { "237.50 a month at 35%: 997.50 rounds up",   "Single",      50'000,      2'850,   1,     998 },
    { "two children at 35%: 1,802.50 rounds up",   "Single",      60'000,      5'150,   2,   1'803 },
    { "62.50 a month at 29%: 217.50 rounds up",    "Single",      86'000,        750,   1,     218 },
    { "joint at 41%: 1,004.50 rounds up",          "MFJ",         33'000,      2'450,   1,   1'005 },
    { "47% at 19,500: 2,044.50 rounds up",         "Head",        19'500,      4'350,   2,   2'045 },
    { "no children",                               "Single",      30'000,      5'000,   0,       0 },
    { "negative count",                            "Single",      30'000,      5'000,  -1,       0 },
};
// clang-format on

} // namespace

TEST(CalculateChildCareCredit, Cases)
{
    for (const auto& c : kCases) {
        // No row expects -1, so a call that leaves its result unwritten fails even where the
        // credit should be 0.
        float credit = -1;
        CalculateChildCareCredit(c.income, QString::fromLatin1(c.status), c.expenses, c.children, credit);
        // Exact comparison works because a float holds these whole dollars exactly; a tolerance of
        // half a dollar would let an unrounded 997.50 pass for 998.
        EXPECT_EQ(credit, c.credit) << c.name;
    }
}

// Form 2441: the expenses count only up to the earned income, a joint
// return's up to the smaller spouse's (the caller passes that one).
TEST(CalculateChildCareCredit, ExpensesHeldToTheEarnedIncome)
{
    struct Case {
        const char* name;
        const char* status;
        float income, expenses;
        int16_t children;
        // The rate applies to the smallest of expenses, child limit and earnings, with negative
        // earnings taken as 0. For the joint filer at 42,000, 4,800 is cut to 3,000 by the limit
        // and to 2,000 by the earnings, and 36% of that is 720.
        float earned, credit;
    };
    // clang-format off
    const Case cases[] = {
        // name                                     status    income   expenses kids earned   credit
        { "a spouse without earnings",              "MFJ",    40'000,   4'800,  1,       0,      0 },
        { "earnings below the expense limit",       "MFJ",    42'000,   4'800,  1,   2'000,    720 },
        { "earnings exactly the expense limit",     "Single", 20'000,   3'000,  1,   3'000,  1'410 },
        { "earnings above the limit do not bind",   "Single", 20'000,   3'000,  1,  20'000,  1'410 },
        { "two children, earnings below 6,000",     "Head",   30'000,   8'000,  2,   4'500,  1'890 },
        { "expenses below the earnings",            "Single", 20'000,   1'000,  1,   2'000,    470 },
        { "negative earnings count as none",        "Single", 20'000,   3'000,  1,  -1'000,      0 },
        { "no children whatever the earnings",      "Single", 20'000,   3'000,  0,  50'000,      0 },
    };
    // clang-format on
    for (const auto& c : cases) {
        float credit = -1;
        CalculateChildCareCredit(c.income, QString::fromLatin1(c.status), c.expenses, c.children, c.earned, credit);
        EXPECT_EQ(credit, c.credit) << c.name;
    }
}

// Every step of the rate: 50% less a point for each 2,000 above 15,000 down
// to 35%, then a point for each 2,000 (4,000 joint) above 75,000 (150,000
// joint) down to 20%. Each step's top keeps its rate; a dollar above takes
// the next. 10,000 of expenses for two count 6,000, a dollar per hundredth.
TEST(CalculateChildCareCredit, EveryStepOfTheRate)
{
    // Expenses and children stay fixed so that only the rate moves the result: one point is worth
    // 60, and 2,100 means 35%.
    const auto credit = [](float income, const char* status) {
        float c = -1;
        CalculateChildCareCredit(income, QString::fromLatin1(status), 10'000, 2, c);
        return c;
    };
    // Both statuses share these edges because the first phase-down has the same steps for joint
    // filers. The last pass, k = 14, expects 2,160 at 43,000 and 2,100 at 43,001, where the 35%
    // band begins.
    for (int k = 0; k < 15; ++k) {
        const float top = 15'000.0f + 2'000.0f * k;
        for (const char* status : { "Single", "MFJ" }) {
            EXPECT_EQ(credit(top, status), 60.0f * (50 - k)) << status << " at " << top;
            EXPECT_EQ(credit(top + 1, status), 60.0f * (49 - k)) << status << " above " << top;
        }
    }
    // Starts at the far end of the 35% band. It stops at k = 14, where a dollar above 103,000, or
    // 206,000 joint, reaches 20%; one more pass would expect 19%, below the floor.
    for (int k = 0; k < 15; ++k) {
        // Joint steps start at twice the income and are twice as wide, so one k gives both the
        // same rate: k = 3 is 81,000 and 162,000, each at 32% or 1,920.
        const float top = 75'000.0f + 2'000.0f * k, jointTop = 150'000.0f + 4'000.0f * k;
        EXPECT_EQ(credit(top, "Single"), 60.0f * (35 - k)) << "at " << top;
        EXPECT_EQ(credit(top + 1, "Single"), 60.0f * (34 - k)) << "above " << top;
        EXPECT_EQ(credit(jointTop, "MFJ"), 60.0f * (35 - k)) << "joint at " << jointTop;
        EXPECT_EQ(credit(jointTop + 1, "MFJ"), 60.0f * (34 - k)) << "joint above " << jointTop;
    }
}
