/*
 * Checks the child tax credit, its enhanced form and two ways of setting credits against the tax,
 * by calling each function over a table and comparing the amounts it hands back through reference
 * parameters. A row holds the inputs in dollars, the expected results and a name printed when a
 * check fails, so a new case needs only a new row. The last table serves two functions, which get
 * the same inputs and have separate expected columns.
 */
#include "tax/ChildTaxCredits.h"

#include <gtest/gtest.h>

namespace {

// The expected credits work out as 2,200 a child less 50 for each thousand of income, or part of
// one, above the start for the status. In the first row 210,500 is 10,500 above 200,000, so eleven
// thousands are started: 4,400 - 550 = 3,850.
struct CreditCase {
    const char* name;
    const char* status;
    float income;
    int16_t children;
    // Compared exactly, so it has to be a value that float can hold. 32,767 x 2,200 = 72,087,400
    // is beyond 2^24, but it is a multiple of 8, the spacing of floats at that size.
    float credit;
};

// clang-format off
const CreditCase kChildCredit[] = {
    // name                                   status        income      children credit
    { "eleven started thousands",             "Single",     210'500,        2,    3'850 },
    { "exactly at the start",                 "Single",     200'000,        2,    4'400 },
    { "fifty cents above the start",          "Single",     200'000.5f,     2,    4'350 },
    { "head starts at 200,000",               "Head",       201'000,        1,    2'150 },
    { "head exactly at the start",            "Head",       200'000,        1,    2'200 },
    { "head one dollar above",                "Head",       200'001,        1,    2'150 },
    { "separate exactly at the start",        "MarriedSep", 200'000,        1,    2'200 },
    { "separate one dollar above",            "MarriedSep", 200'001,        1,    2'150 },
    { "joint exactly at the start",           "MFJ",        400'000,        1,    2'200 },
    { "joint one dollar above",               "MFJ",        400'001,        1,    2'150 },
    { "separate starts at 200,000",           "MarriedSep", 201'000,        1,    2'150 },
    { "joint starts at 400,000",              "MFJ",        401'000,        1,    2'150 },
    { "phased out entirely, never below 0",   "MFJ",        500'000,        1,        0 },
    { "no children",                          "Single",      50'000,        0,        0 },
    { "no income",                            "Single",           0,        3,    6'600 },
    { "negative income",                      "MFJ",        -10'000,        1,    2'200 },
    { "unknown status has no phase-out",      "",         1'000'000,        2,    4'400 },
    { "twenty children",                      "Single",     100'000,       20,   44'000 },
    { "largest 16-bit count",                 "MFJ",        100'000,   32'767, 72'087'400 },
};
// clang-format on

struct ExtraCase {
    const char* name;
    const char* status;
    float income;
    // The rows work out as 1,700 for a child under 6 and 1,000 for one from 6 to 17, with a single
    // reduction taken from the sum. The head's 120,000 is 7,500 above 112,500, so eight started
    // thousands take 400 off 2,700 and leave 2,300.
    int16_t under6, from6To17;
    float credit;
};

// clang-format off
const ExtraCase kExtra[] = {
    // name                                   status        income    <6      6-17    credit
    { "head, eight started thousands",        "Head",       120'000,    1,      1,     2'300 },
    { "single exactly at the start",          "Single",      75'000,    1,      0,     1'700 },
    { "single one dollar above",              "Single",      75'001,    1,      0,     1'650 },
    { "separate starts at 75,000",            "MarriedSep", 100'000,    0,      1,         0 },
    { "head exactly at the start",            "Head",       112'500,    1,      0,     1'700 },
    { "head one dollar above",                "Head",       112'501,    1,      0,     1'650 },
    { "separate exactly at the start",        "MarriedSep",  75'000,    1,      0,     1'700 },
    { "separate one dollar above",            "MarriedSep",  75'001,    1,      0,     1'650 },
    { "joint exactly at the start",           "MFJ",        161'000,    1,      0,     1'700 },
    { "joint one dollar above",               "MFJ",        161'001,    1,      0,     1'650 },
    { "joint starts at 161,000",              "MFJ",        181'000,    2,      0,     2'400 },
    { "no children",                          "Head",        50'000,    0,      0,         0 },
    { "beyond 16-bit products",               "Single",           0,   20,     20,    54'000 },
};
// clang-format on

struct OrderingCase {
    const char* name;
    // In the first row the care credit of 1,200 is cut to the tax of 1,000, which leaves the whole
    // 4,400 of child credit over. The additional credit is then the least of that, 1,700 a child
    // (3,400) and 15% of earnings above 2,500 (4,125), so the subtotal is 1,000 + 3,400. In the
    // fourth row, with three children, payroll tax less the EIC, 2,000 - 500 = 1,500, replaces the
    // smaller earnings limit of 225.
    float earned, selfEmployment;
    int16_t children;
    float tax, payroll, half, care, childCredit, eic, other;
    // ApplyCreditsWithAdditionalCTC
    float careAfter, subtotal, additional;
    // ApplyCreditsRefundableCTC
    float refundableSubtotal, refundableAdditional;
};

// clang-format off
const OrderingCase kOrdering[] = {
    { "care credit capped, per-child cap of the additional credit",
      30'000, 0, 2, 1'000, 2'295, 0, 1'200, 4'400, 0, 0, /**/ 1'000, 4'400, 3'400, /**/ 5'400, 4'400 },
    { "no tax: the whole child credit is left over",
      50'000, 0, 1, 0, 3'825, 0, 500, 2'200, 0, 0, /**/ 0, 1'700, 1'700, /**/ 2'200, 2'200 },
    { "three children: earnings limit above the payroll alternative",
      20'000, 0, 3, 0, 1'530, 0, 0, 6'600, 0, 0, /**/ 0, 2'625, 2'625, /**/ 6'600, 6'600 },
    { "three children: payroll alternative above the earnings limit",
      4'000, 0, 3, 0, 2'000, 0, 0, 6'600, 500, 0, /**/ 0, 2'000, 1'500, /**/ 7'100, 6'600 },
    { "earnings below 2,500, two children",
      2'000, 0, 2, 0, 153, 0, 0, 4'400, 0, 0, /**/ 0, 0, 0, /**/ 4'400, 4'400 },
    { "self-employment counts, less its deductible half",
      0, 10'000, 1, 0, 1'413, 706.4775f, 0, 2'200, 0, 0, /**/ 0, 1'019.028375f, 1'019.028375f, /**/ 2'200, 2'200 },
    { "credits below the tax: nothing left over",
      40'000, 0, 2, 10'000, 3'060, 0, 1'000, 4'400, 300, 500, /**/ 1'000, 6'200, 0, /**/ 6'200, 0 },
    { "care and other credits fill the tax",
      40'000, 0, 1, 1'000, 3'060, 0, 800, 2'200, 0, 400, /**/ 800, 2'700, 1'700, /**/ 3'200, 2'200 },
    { "no children",
      40'000, 0, 0, 1'000, 3'060, 0, 0, 0, 250, 0, /**/ 0, 250, 0, /**/ 250, 0 },
    { "twenty children: cap beyond 16 bits",
      400'000, 0, 20, 0, 20'000, 0, 0, 44'000, 0, 0, /**/ 0, 34'000, 34'000, /**/ 44'000, 44'000 },
};
// clang-format on

} // namespace

TEST(CalculateChildTaxCredit, Cases)
{
    for (const auto& c : kChildCredit) {
        // No row expects -1, so a call that leaves the output unwritten fails.
        float credit = -1;
        CalculateChildTaxCredit(c.income, QString::fromLatin1(c.status), c.children, credit);
        EXPECT_EQ(credit, c.credit) << c.name;
    }
}

TEST(CalculateEnhancedChildTaxCredit, Cases)
{
    for (const auto& c : kExtra) {
        float credit = -1;
        CalculateEnhancedChildTaxCredit(c.income, QString::fromLatin1(c.status), c.under6, c.from6To17, credit);
        EXPECT_EQ(credit, c.credit) << c.name;
    }
}

TEST(ApplyCredits, Cases)
{
    for (const auto& c : kOrdering) {
        float care = c.care, subtotal = -1, additional = -1;
        ApplyCreditsWithAdditionalCTC(c.earned, c.selfEmployment, c.children, c.tax, c.payroll, c.half, care,
            c.childCredit, c.eic, c.other, subtotal, additional);
        EXPECT_EQ(care, c.careAfter) << c.name;
        EXPECT_FLOAT_EQ(subtotal, c.subtotal) << c.name;
        EXPECT_FLOAT_EQ(additional, c.additional) << c.name;

        // The first call lowers care to the tax where it was larger. Without setting it back, the
        // second function would get 1,000 instead of 1,200 in the first row, and a missing cap
        // there would go unseen.
        care = c.care, subtotal = -1, additional = -1;
        ApplyCreditsRefundableCTC(c.earned, c.selfEmployment, c.children, c.tax, c.payroll, c.half, care, c.childCredit,
            c.eic, c.other, subtotal, additional);
        EXPECT_EQ(care, c.careAfter) << c.name << " (refundable)";
        EXPECT_FLOAT_EQ(subtotal, c.refundableSubtotal) << c.name << " (refundable)";
        EXPECT_FLOAT_EQ(additional, c.refundableAdditional) << c.name << " (refundable)";
    }
}
