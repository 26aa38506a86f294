/*
 * Checks the overtime and tips deductions against tables of worked cases, where caps, phase-outs,
 * filing status and negative entries meet. Each row holds the inputs and the expected result; a
 * loop presets the outputs to marker values, makes the call and compares, naming the row on
 * failure. For tips the share of each source is compared as well as the total, because the allowed
 * amount is handed out in a fixed order. A last test starts from an output that already holds a
 * share, which the fresh markers of the table loop cannot show.
 */
#include "tax/TipsOvertime.h"

#include <gtest/gtest.h>

TEST(CalculateOTDeduction, Cases)
{
    struct Case {
        const char* name;
        const char* word;
        float agi, premium, spousePremium;
        // Own and spouse's premiums are added and capped, then lose a tenth of the whole dollars
        // above the threshold. The first row has 15,000 less a tenth of 10,000, so 14,000. At
        // 300,005.75 only 5 dollars count, and the 0.50 they cost is kept, giving 24,999.50.
        float deduction;
    };
    // clang-format off
    const Case cases[] = {
        // name                                            word          AGI          own      spouse   deduction
        { "joint, both spouses' overtime, phased",          "MFJ",        310'000,     10'000,  5'000,   14'000 },
        { "joint cap 25,000 on both together",              "MFJ",        200'000,     20'000, 10'000,   25'000 },
        { "joint at the threshold: no reduction",           "MFJ",        300'000,     20'000, 10'000,   25'000 },
        { "joint: cents dropped before the tenth",          "MFJ",        320'000.75f, 20'000, 10'000,   23'000 },
        { "joint: no rounding after the tenth",             "MFJ",        300'005.75f, 20'000, 10'000,   24'999.5f },
        { "single cents dropped",                           "SingleOrHH", 155'000.5f,   8'000,      0,    7'500 },
        { "single at the threshold",                        "SingleOrHH", 150'000,      8'000,      0,    8'000 },
        { "single phased out entirely",                     "SingleOrHH", 280'000,      8'000,      0,        0 },
        { "single cap 12,500",                              "SingleOrHH", 100'000,     20'000,      0,   12'500 },
        { "hidden spouse column does not count",            "SingleOrHH", 100'000,      8'000,  5'000,    8'000 },
        { "any other word is the single rule",              "Single",     100'000,     20'000, 10'000,   12'500 },
        // A premium typed below 0 is no overtime: nothing to deduct, and
        // nothing off the other spouse's.
        { "single negative premium",                        "SingleOrHH", 100'000,    -10'000,      0,        0 },
        { "joint: a negative premium beside a positive",    "MFJ",        100'000,      8'000, -5'000,    8'000 },
    };
    // clang-format on
    for (const auto& c : cases) {
        // No row expects a negative deduction, so an output that was never written fails.
        float deduction = -1;
        CalculateOTDeduction(QString::fromLatin1(c.word), c.agi, c.premium, c.spousePremium, deduction);
        EXPECT_FLOAT_EQ(deduction, c.deduction) << c.name;
    }
}

namespace {

// Tips sources in the order of the arguments: employee, spouse's employee,
// business A, B, C, spouse's business A, B, C.
struct TipsCase {
    const char* name;
    // At most one is true. With both false the person files separately and gets no deduction at
    // all.
    bool joint, singleOrHead;
    float agi;
    // The three arrays are offset from one another: tips[2] is business A, its flag is trades[0]
    // and its share is deducted[1]. For the spouse's A the places are 5, 3 and 4.
    float tips[8];
    bool trades[6]; // A, B, C, spouse's A, B, C
    // The total is the qualified tips up to 25,000, less the phase-out. In the row at 350,000
    // joint, 40,000 is capped to 25,000 and loses 5,000, leaving 20,000.
    float deduction;
    // Both employees share the first entry: 10,000 and 5,000 appear as 15,000. Sources then draw
    // in this order until the total is used up, so in that row A takes 4,000 and the spouse's A
    // gets the last 6,000 of its 8,000.
    float deducted[7]; // employee, A, B, C, spouse's A, B, C
};

// Expected for the spouse's business shares when the return is not joint: the call must leave
// those outputs alone. A negative value cannot be mistaken for a real share or for a 0 that was
// written.
constexpr float kUntouched = -7;

// clang-format off
const TipsCase kTips[] = {
    { "employee then business A", false, true, 100'000,
      { 10'000, 0, 20'000, 0, 0, 0, 0, 0 }, {}, 25'000,
      { 10'000, 15'000, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "tips above the cap: reduction off the capped amount", false, true, 200'000,
      { 40'000, 0, 0, 0, 0, 0, 0, 0 }, {}, 20'000,
      { 20'000, 0, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "just above 150,000: cents dropped", false, true, 150'000.75f,
      { 10'000, 0, 0, 0, 0, 0, 0, 0 }, {}, 10'000,
      { 10'000, 0, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "ten dollars above 150,000", false, true, 150'010,
      { 10'000, 0, 0, 0, 0, 0, 0, 0 }, {}, 9'999,
      { 9'999, 0, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "tips above 25,000 with a reduction", false, true, 160'000,
      { 30'000, 0, 0, 0, 0, 0, 0, 0 }, {}, 24'000,
      { 24'000, 0, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "service trade takes nothing", false, true, 100'000,
      { 0, 0, 8'000, 3'000, 0, 0, 0, 0 }, { true, false, false }, 3'000,
      { 0, 0, 3'000, 0, kUntouched, kUntouched, kUntouched } },
    // Tips of a service trade are no qualified tips: they do not lift the
    // limit above the phase-out, which takes the whole 5,000 (10% of 100,000).
    { "service-trade tips do not lift the limit", false, true, 250'000,
      { 5'000, 0, 20'000, 0, 0, 0, 0, 0 }, { true, false, false }, 0,
      { 0, 0, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "service-trade tips beside employee tips", false, true, 200'000,
      { 10'000, 0, 20'000, 0, 0, 0, 0, 0 }, { true, false, false }, 5'000,
      { 5'000, 0, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "joint: spouse's service-trade tips above 300,000", true, false, 320'000,
      { 4'000, 2'000, 0, 0, 0, 30'000, 0, 0 }, { false, false, false, true, false, false }, 4'000,
      { 4'000, 0, 0, 0, 0, 0, 0 } },
    { "single: spouse's tips do not count", false, true, 100'000,
      { 1'000, 5'000, 0, 0, 0, 9'000, 9'000, 9'000 }, {}, 1'000,
      { 1'000, 0, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "phased out entirely", false, true, 500'000,
      { 10'000, 0, 0, 0, 0, 0, 0, 0 }, {}, 0,
      { 0, 0, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "filing separately", false, false, 50'000,
      { 10'000, 0, 5'000, 0, 0, 0, 0, 0 }, {}, 0,
      { 0, 0, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "joint: both employees, then spouse's business", true, false, 100'000,
      { 10'000, 5'000, 4'000, 0, 0, 8'000, 0, 0 }, {}, 25'000,
      { 15'000, 4'000, 0, 0, 6'000, 0, 0 } },
    { "joint above 300,000", true, false, 350'000,
      { 10'000, 0, 0, 0, 0, 0, 0, 30'000 }, {}, 20'000,
      { 10'000, 0, 0, 0, 0, 0, 10'000 } },
    // Tips typed below 0 are no tips received: they take nothing from the
    // limit, leave the others' share whole, and do not lower a phased limit.
    { "negative employee tips beside business tips", false, true, 100'000,
      { -10'000, 0, 3'000, 0, 0, 0, 0, 0 }, {}, 3'000,
      { 0, 3'000, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "negative business tips above the phase-out", false, true, 200'000,
      { 30'000, 0, -20'000, 0, 0, 0, 0, 0 }, {}, 20'000,
      { 20'000, 0, 0, 0, kUntouched, kUntouched, kUntouched } },
    { "joint: a spouse's negative employee tips", true, false, 100'000,
      { 6'000, -4'000, 0, 0, 0, 0, 0, 0 }, {}, 6'000,
      { 6'000, 0, 0, 0, 0, 0, 0 } },
    { "joint: spouse's service trade", true, false, 100'000,
      { 0, 0, 0, 0, 0, 8'000, 3'000, 0 }, { false, false, false, true, false, false }, 3'000,
      { 0, 0, 0, 0, 0, 3'000, 0 } },
};
// clang-format on

} // namespace

TEST(CalculateTipsDeduction, Cases)
{
    for (const auto& c : kTips) {
        float deduction = -1;
        // The first four must be written in every case, so they start at -1, which no row expects.
        // The last three start at the marker, which passes only where the row expects it; a joint
        // row needs a written value, even if it is 0.
        float d[7] = { -1, -1, -1, -1, kUntouched, kUntouched, kUntouched };
        const float* t = c.tips;
        const bool* s = c.trades;
        // The argument order is the contract here: eight tips, six trade flags, income, the total
        // and then seven shares. All tips and shares are floats, so a swapped pair would compile
        // without complaint.
        CalculateTipsDeduction(c.joint, c.singleOrHead, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], s[0], s[1],
            s[2], s[3], s[4], s[5], c.agi, deduction, d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
        EXPECT_FLOAT_EQ(deduction, c.deduction) << c.name;
        // A right total can hide a wrong split, so each share is compared too.
        for (int i = 0; i < 7; ++i)
            EXPECT_FLOAT_EQ(d[i], c.deducted[i]) << c.name << " source " << i;
    }
}

// A service trade takes nothing even when an earlier run gave it a share.
TEST(CalculateTipsDeduction, ServiceTradeOverwritesAnEarlierShare)
{
    // Only a starts with a share; it is the output for the one business with tips, whose trade
    // flag is set in the call. Skipping that business without writing its output would leave the
    // 5,000 standing.
    float deduction = 0, employee = 0, a = 5'000, b = 0, c = 0, sa = 0, sb = 0, sc = 0;
    CalculateTipsDeduction(true, false, 0, 0, 5'000, 0, 0, 0, 0, 0, true, false, false, false, false, false, 100'000,
        deduction, employee, a, b, c, sa, sb, sc);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(deduction, 0);
}
