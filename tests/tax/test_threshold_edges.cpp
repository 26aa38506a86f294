// Every threshold, bracket top, phase-out start and end, cap and "per started
// 1,000" step of the tax procedures, swept at the edge less a cent, at it,
// plus a cent and a few steps on, against a small model of the one rule.
// Amounts enter as single precision, as the program keeps them; each model
// takes the float it is given as the exact amount.

#include "common/Numbers.h"
#include "common/Variant.h"
#include "tax/BusinessDeduction.h"
#include "tax/ChildCareCredit.h"
#include "tax/ChildTaxCredits.h"
#include "tax/EarnedIncomeCredit.h"
#include "tax/FederalIncomeTax.h"
#include "tax/PayrollTax.h"
#include "tax/SocialSecurityBenefits.h"
#include "tax/TipsOvertime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// PayrollModel and the care credit test compare these words as strings, so a changed spelling
// would silently fall into the Single branch of the models.
const char* const kStatuses[] = { "Single", "Head", "MarriedSep", "MFJ" };

// The float amounts around an edge: a cent (or the nearest float step, where
// a cent is finer than single precision) either side, the edge, and a few
// steps of the given size beyond it.
std::vector<float> Around(double edge, double step = 1'000)
{
    std::vector<float> out;
    // The edge itself may not be a float: 400 / 0.9235 is rounded here, so the middle sample can
    // lie a hair to either side of the true edge. The models stay right because they work from the
    // float, not from the edge.
    const float e = float(edge);
    float down = float(edge - 0.01), up = float(edge + 0.01);
    // At 184,500 floats are 1/64 apart and a cent less gives 184,499.984375. At 300,000 they are
    // 1/32 apart, a cent rounds back to the edge itself, and the next float down, 299,999.96875,
    // is taken instead. Without this the sweep would test the edge twice and never the side below
    // it.
    if (down == e)
        down = std::nextafter(e, -INFINITY);
    if (up == e)
        up = std::nextafter(e, INFINITY);
    out.push_back(down);
    out.push_back(e);
    out.push_back(up);
    for (int k = 1; k <= 3; ++k) {
        // These later points have no such fallback, so for large edges the three samples of a step
        // can be the same float. That only repeats a check.
        out.push_back(float(edge + k * step - 0.01));
        out.push_back(float(edge + k * step));
        out.push_back(float(edge + k * step + 0.01));
    }
    return out;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The models round once, on the finished
// sum, because rounding the parts first could move the result by a dollar.
double Round(double x) { return x >= 0 ? std::floor(x + 0.5) : -std::floor(0.5 - x); }

// ---------------------------------------------------------------- payroll

double PayrollModel(const char* status, double wages, double seBase)
{
    // Wages bear 7.65% up to 184,500 and 1.45% above it. For wages of 200,000 that is 14,114.25 +
    // 224.75 = 14,339.
    const double onWages = std::min(wages, 184'500.0) * 0.0765 + std::max(wages - 184'500, 0.0) * 0.0145;
    double e = seBase * 0.9235;
    if (e < 400)
        e = 0; // net earnings under 400 are no self-employment income
    // Wages use up the base first, and business earnings bear the 12.4% only on what is left of
    // it. With wages at or above 184,500 the room is 0 and only the 2.9% remains.
    const double room = std::max(184'500 - wages, 0.0);
    const double ss = 0.124 * std::min(e, room), medicare = 0.029 * e;
    // The threshold is compared with wages and net earnings together, so either can push the other
    // over it. The strings are compared by content, as comparing the pointers would not be
    // reliable.
    const double threshold = std::string(status) == "MFJ" ? 250'000 : std::string(status) == "MarriedSep" ? 125'000 : 200'000;
    const double additional = wages + e > threshold ? 0.009 * (wages + e - threshold) : 0;
    return Round(onWages + ss + medicare + additional);
}

// Sweeps each edge under each status, including edges that belong to another status, so a
// threshold applied to the wrong status also shows up.
TEST(PayrollEdges, WageBaseAdditionalMedicareAndEarningsFloor)
{
    struct Edge {
        const char* what;
        double edge;
        // Either 1 or 0 here: the swept amount goes wholly into wages or wholly into the business
        // base, and the other one is 0.
        double wagesShare; // of the swept amount that is wages (the rest is the business base)
    };
    const Edge edges[] = {
        { "wage base", 184'500, 1 },
        { "additional Medicare, Single and Head", 200'000, 1 },
        { "additional Medicare, MarriedSep", 125'000, 1 },
        { "additional Medicare, MFJ", 250'000, 1 },
        { "earnings floor (400 / 92.35%)", 400 / 0.9235, 0 },
    };
    for (const char* status : kStatuses)
        for (const Edge& e : edges)
            for (float x : Around(e.edge, 100)) {
                float wages = Sng(x * e.wagesShare), base = Sng(x * (1 - e.wagesShare));
                // The model works from these copies, taken before the call, so the expected tax
                // rests on the amounts as entered.
                const double w = wages, b = base;
                // The model never gives a negative tax for these amounts, so an output left
                // unwritten at -1 fails the comparison.
                float tax = -1, half = -1;
                CalculatePayrollTax(status, wages, base, tax, half);
                EXPECT_EQ(tax, PayrollModel(status, w, b)) << status << ", " << e.what << " at " << x;
            }
    // Business earnings taking wages over the wage base and the threshold.
    for (float wages : Around(184'500, 100))
        for (float base : { 0.0f, 433.0f, 434.0f, 20'000.0f }) {
            // A base of 433 gives net earnings of 399.88, which are dropped, and 434 gives 400.80,
            // which count. A base of 20,000 gives 18,470: with wages of 184,500 the total of
            // 202,970 passes the 200,000 threshold by 2,970 and adds 26.73.
            float w = wages, b = base, tax = -1, half = -1;
            CalculatePayrollTax("Single", w, b, tax, half);
            EXPECT_EQ(tax, PayrollModel("Single", wages, base)) << wages << " + " << base;
        }
}

// ---------------------------------------------------------------- federal

struct Brackets {
    // The row order matters too: the separate-filing check in the senior deduction test takes
    // kFederal[2] by index.
    const char* status;
    double standard;
    // Tops are in taxable income, after the deduction, and must ascend. The seventh rate has no
    // top.
    double tops[6];
    // b0 and b15 are taxable income at which the 0% and 15% gains bands end. niit is measured
    // against income before the deduction.
    double b0, b15, niit;
};
// clang-format off
const Brackets kFederal[] = {
    { "Single",     16'100, { 12'400,  50'400, 105'700, 201'775, 256'225, 640'600 }, 49'450, 545'500, 200'000 },
    { "Head",       24'150, { 17'700,  67'450, 105'700, 201'750, 256'200, 640'600 }, 66'200, 579'600, 200'000 },
    { "MarriedSep", 16'100, { 12'400,  50'400, 105'700, 201'775, 256'225, 384'350 }, 49'450, 306'850, 125'000 },
    { "MFJ",        32'200, { 24'800, 100'800, 211'400, 403'550, 512'450, 768'700 }, 98'900, 613'700, 250'000 },
};
// clang-format on
const double kRates[7] = { 0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37 };

// Tax on ordinary taxable income from the running sums at the bracket tops.
double OrdinaryModel(const Brackets& b, double t)
{
    // Income below the deduction makes t negative, and it must not turn into a negative tax.
    if (t <= 0)
        return 0;
    double sumAtTop = 0, lower = 0;
    for (int k = 0; k < 6; ++k) {
        // An amount exactly at a top still belongs to the lower rate, though both sides agree
        // there. For Single, 50,400 gives 1,240 from the first bracket plus 12% of 38,000, which
        // is 5,800.
        if (t <= b.tops[k])
            return sumAtTop + kRates[k] * (t - lower);
        sumAtTop += kRates[k] * (b.tops[k] - lower);
        lower = b.tops[k];
    }
    return sumAtTop + 0.37 * (t - lower);
}

float Federal(const char* status, float income, float gains = 0, float itemized = 0, Variant flag = Variant(false),
    float niit = 0)
{
    // Puts the arguments in the procedure's order and lets a test name only what it varies. The
    // parameters are the wrapper's own copies, so the caller's income is the same after the call
    // as before it.
    float tax = -1;
    CalculateFederalIncomeTax(income, gains, itemized, flag, status, tax, niit);
    return tax;
}

// Tests the tops through whole income, adding the standard deduction that the procedure takes off
// again.
TEST(FederalEdges, EveryBracketTopOfEveryStatus)
{
    for (const Brackets& b : kFederal)
        for (double top : b.tops)
            for (float t : Around(top, 1'000)) {
                const float income = Sng(double(t) + b.standard);
                // Taxable income is worked out again from the float income, not taken from t.
                // Adding 32,200 to 100,800.0078125 lands above 131,072, where floats are 1/64
                // apart instead of 1/128, so the sum cannot be held exactly and t would no longer
                // be the amount taxed.
                const double taxable = double(income) - b.standard;
                EXPECT_EQ(Federal(b.status, income), Round(OrdinaryModel(b, taxable)))
                    << b.status << ", taxable " << taxable << " around the top " << top;
            }
}

// Covers the two places where the deduction decides the result: income that it just uses up, and
// an itemized amount that just beats it.
TEST(FederalEdges, StandardDeductionItselfAndItemizedTies)
{
    for (const Brackets& b : kFederal) {
        for (float income : Around(b.standard, 10))
            EXPECT_EQ(Federal(b.status, income), Round(OrdinaryModel(b, double(income) - b.standard)))
                << b.status << " " << income;
        // Itemized a cent either side of the standard deduction.
        for (double delta : { -0.01, 0.0, 0.01, 1.0 }) {
            const float itemized = Sng(b.standard + delta);
            // The larger of the two counts, so itemizing below the standard deduction changes
            // nothing and a tie gives the same figure either way.
            const double ded = std::max(b.standard, double(itemized));
            EXPECT_EQ(Federal(b.status, 80'000.0f, 0, itemized), Round(OrdinaryModel(b, 80'000 - ded)))
                << b.status << " itemized " << double(itemized);
        }
    }
}

// The senior deduction: 6,000 a person, 6% of the income above the start
// off each person's, a remainder below 1 counting as none.
double SeniorModel(double income, double start, int persons)
{
    double each = 6'000;
    // The reduction is per person, so a couple with two seniors loses 12% of the excess in all. At
    // 200,000 with a start of 150,000 each 6,000 falls to 3,000, together 6,000.
    if (income > start)
        each -= 0.06 * (income - start);
    // Also keeps the deduction from going negative far above the start, since a negative remainder
    // is below 1 as well.
    if (income > start && each < 1)
        each = 0;
    return each * persons;
}

TEST(FederalEdges, SeniorDeductionStartAndEnd)
{
    struct Case {
        const char* status;
        // Variant(true) stands for one person and the word "Both" for two; persons and extra must
        // agree with it.
        Variant flag;
        // extra comes on top of the standard deduction and is not phased out, so it stays in the
        // expected deduction at every income. For two persons it is 2 x 1,650.
        double extra, start;
        int persons;
    };
    const Case cases[] = {
        { "Single", Variant(true), 2'050, 75'000, 1 },
        { "Head", Variant(true), 2'050, 75'000, 1 },
        { "MFJ", Variant(true), 1'650, 150'000, 1 },
        { "MFJ", Variant("Both"), 3'300, 150'000, 2 },
    };
    for (const Case& c : cases) {
        // The result is used without a check against the end, so each status in cases must have a
        // row in kFederal.
        const Brackets& b = *std::find_if(std::begin(kFederal), std::end(kFederal),
            [&](const Brackets& r) { return std::string(r.status) == c.status; });
        // The start, the point where a remainder falls below 1, and where it
        // reaches 0.
        const double ends[] = { c.start, c.start + 5'999 / 0.06, c.start + 6'000 / 0.06 };
        for (double edge : ends)
            for (float income : Around(edge, 50)) {
                const double ded = b.standard + c.extra + SeniorModel(income, c.start, c.persons);
                EXPECT_EQ(Federal(c.status, income, 0, 0, c.flag), Round(OrdinaryModel(b, double(income) - ded)))
                    << c.status << " " << c.persons << " persons at " << double(income);
            }
    }
    // Filing separately never has one.
    for (float income : Around(75'000, 1'000))
        EXPECT_EQ(Federal("MarriedSep", income, 0, 0, Variant(true)),
            Round(OrdinaryModel(kFederal[2], double(income) - 17'750)))
            << income;
}

// Gains taxed in the 0, 15 and 20% bands above the ordinary income.
double GainsModel(double t, double g, double b0, double b15)
{
    // Gains are stacked on top of ordinary income t. With Single at t = 41,950 and gains of
    // 10,000, the 0% band up to 49,450 takes 7,500, the 15% band takes 2,500, and the tax is 375.
    // The clamp gives 0 when t is already past the band.
    const double in0 = std::clamp(std::min(t + g, b0) - t, 0.0, g);
    // The band starts at b0 or at t, whichever is higher, so the part of it filled by ordinary
    // income is not counted as gains.
    const double in15 = std::clamp(std::min(t + g, b15) - std::max(t, b0), 0.0, g);
    return 0.15 * in15 + 0.20 * (g - in0 - in15);
}

// Gains are included in income, so the ordinary part is what remains after the deduction and the
// gains are both taken off.
TEST(FederalEdges, GainsBandEdgesAndInvestmentIncomeThreshold)
{
    for (const Brackets& b : kFederal) {
        // Ordinary income below, at and above B0 and B15 with 10,000 of gains
        // whose top sweeps across each band edge.
        for (double edge : { b.b0, b.b15 }) {
            for (float top : Around(edge, 2'500)) {
                const double gains = 10'000;
                const double t = double(top) - gains;
                const float income = Sng(t + gains + b.standard);
                // As with the bracket tops, the ordinary part is derived from the rounded float
                // income, so that model and procedure start from the same amount.
                const double tt = double(income) - b.standard - gains;
                EXPECT_EQ(Federal(b.status, income, float(gains)),
                    Round(OrdinaryModel(b, tt) + GainsModel(tt, gains, b.b0, b.b15)))
                    << b.status << ", ordinary and gains to " << double(top) << " around " << edge;
            }
            // Ordinary income itself at the edge, with gains on top.
            for (float t : Around(edge, 2'500)) {
                // Here the gains begin at the edge. At exactly b0 none of the 5,000 is in the 0%
                // band; a little below it, a sliver still is.
                const float income = Sng(double(t) + 5'000 + b.standard);
                const double tt = double(income) - b.standard - 5'000;
                EXPECT_EQ(Federal(b.status, income, 5'000.0f),
                    Round(OrdinaryModel(b, tt) + GainsModel(tt, 5'000, b.b0, b.b15)))
                    << b.status << ", ordinary " << tt << " around " << edge;
            }
        }
        // Net investment income tax: 3.8% of the smaller of the investment
        // income and the income above the threshold.
        for (float income : Around(b.niit, 10'000)) {
            // Steps of 10,000 reach both limbs: the excess of 10,000 or 20,000 is the smaller
            // amount, while at 30,000 the investment income of 25,000 is, giving 950. The tax is
            // added before the rounding.
            const double niit = 0.038 * std::clamp(double(income) - b.niit, 0.0, 25'000.0);
            EXPECT_EQ(Federal(b.status, income, 0, 0, Variant(false), 25'000.0f),
                Round(OrdinaryModel(b, double(income) - b.standard) + niit))
                << b.status << " " << double(income);
        }
    }
}

// ---------------------------------------------------------------- credits

struct PhaseOut {
    const char* status;
    // childStart is for the child tax credit and extraStart for the enhanced one; each test sweeps
    // its own start.
    double childStart, extraStart;
};
const PhaseOut kPhaseOuts[] = {
    { "Single", 200'000, 75'000 },
    { "Head", 200'000, 112'500 },
    { "MarriedSep", 200'000, 75'000 },
    { "MFJ", 400'000, 161'000 },
};

// 50 for each started 1,000 above the start.
double StepsModel(double income, double start)
{
    // Returns the number of steps, not an amount; the tests multiply by 50. An income exactly at
    // the start has none.
    if (income <= start)
        return 0;
    const double excess = income - start;
    double steps = std::floor(excess / 1'000);
    // An excess of exactly 1,000 is one step, and the next float above makes it two. The tolerance
    // of 0.001 absorbs arithmetic noise yet is finer than the float spacing at these incomes,
    // which is at least 1/128.
    if (excess - steps * 1'000 > 0.001)
        steps += 1;
    return steps;
}

TEST(CreditEdges, ChildTaxCreditStepsForEachStartedThousand)
{
    for (const PhaseOut& p : kPhaseOuts) {
        std::vector<float> incomes = Around(p.childStart, 1'000);
        // The step that takes the last of two children's 4,400 (88 steps).
        for (float x : Around(p.childStart + 87'000, 1'000))
            incomes.push_back(x);
        for (float income : incomes) {
            // Two children bring 4,400. At the start plus 87,000 there are 87 steps and 50 is
            // left; the next float above takes the 88th step and leaves 0, which the max then
            // holds.
            const int16_t two = 2;
            float credit = -1;
            CalculateChildTaxCredit(income, p.status, two, credit);
            EXPECT_EQ(credit, std::max(4'400 - 50 * StepsModel(income, p.childStart), 0.0))
                << p.status << " " << double(income);
        }
        std::vector<float> extraIncomes = Around(p.extraStart, 1'000);
        for (float x : Around(p.extraStart + 53'000, 1'000)) // 2,700 gone after 54 steps
            extraIncomes.push_back(x);
        for (float income : extraIncomes) {
            // One child in each age group brings 2,700 in all. 53 steps leave 50 of it.
            const int16_t under6 = 1, older = 1;
            float extra = -1;
            CalculateEnhancedChildTaxCredit(income, p.status, under6, older, extra);
            EXPECT_EQ(extra, std::max(2'700 - 50 * StepsModel(income, p.extraStart), 0.0))
                << p.status << " " << double(income);
        }
    }
}

// Care credit rate: 50% to 15,000, a point less for each started 2,000 above
// it down to 35%; a point less for each started 2,000 (4,000 joint) above
// 75,000 (150,000 joint) down to 20%.
int CareRateModel(double income, bool joint)
{
    int rate = 50;
    // The ceiling makes a started band count in full: 17,000 gives 49 and a cent more gives 48.
    if (income > 15'000)
        rate -= int(std::ceil((income - 15'000) / 2'000));
    rate = std::max(rate, 35);
    const double start = joint ? 150'000 : 75'000, step = joint ? 4'000 : 2'000;
    // Starts again from 35, which the first phase-out has long reached by 75,000. At 103,000, or
    // 206,000 joint, 14 steps give 21, and anything above gives the floor of 20.
    if (income > start)
        rate = 35 - int(std::ceil((income - start) / step));
    return std::max(rate, 20);
}

TEST(CreditEdges, CareCreditRateAtEveryBandEdge)
{
    std::vector<double> edges;
    // Each list ends at the last edge where the rate still moves. At 43,000 it is 36, and just
    // above it is 35.
    for (double e = 15'000; e <= 43'000; e += 2'000)
        edges.push_back(e);
    for (double e = 75'000; e <= 103'000; e += 2'000)
        edges.push_back(e);
    for (double e = 150'000; e <= 206'000; e += 4'000)
        edges.push_back(e);
    for (const char* status : kStatuses) {
        const bool joint = std::string(status) == "MFJ";
        for (double edge : edges)
            for (float income : Around(edge, 2'000)) {
                const int16_t two = 2;
                float credit = -1;
                CalculateChildCareCredit(income, status, 6'000.0f, two, credit);
                // The 6,000 of expenses is the full limit for two children, so a percentage point
                // is worth exactly 60 and no rounding is involved.
                EXPECT_EQ(credit, 60 * CareRateModel(income, joint)) << status << " " << double(income);
            }
        // The expense limits a cent either side.
        for (float expenses : { 2'999.99f, 3'000.0f, 3'000.01f, 5'999.99f, 6'000.0f, 6'000.01f })
            for (int16_t children : { int16_t(1), int16_t(2), int16_t(3) }) {
                float credit = -1;
                CalculateChildCareCredit(10'000.0f, status, expenses, children, credit);
                // The income of 10,000 keeps the rate at 50%, so only the limit matters. A third
                // child does not raise it above the 6,000 for two.
                const double counted = std::min(double(expenses), children == 1 ? 3'000.0 : 6'000.0);
                EXPECT_EQ(credit, Round(counted * 0.5)) << status << " " << expenses << " for " << children;
            }
    }
}

struct EicRow {
    // The row index is the number of children, 0 to 3. forMaximum is where the credit stops
    // rising; from start to end it falls to 0. Only the phase-out differs for joint filers.
    double maximum, forMaximum, start, startJoint, end, endJoint;
};
// clang-format off
const EicRow kEic[4] = {
    {   664,  8'680, 10'860, 18'140, 19'540, 26'820 },
    { 4'427, 13'020, 23'890, 31'160, 51'593, 58'863 },
    { 7'316, 18'290, 23'890, 31'160, 58'629, 65'899 },
    { 8'231, 18'290, 23'890, 31'160, 62'974, 70'244 },
};
// clang-format on

double EicModel(const EicRow& r, bool joint, double f)
{
    const double start = joint ? r.startJoint : r.start, end = joint ? r.endJoint : r.end;
    // The credit rises in a straight line from 0: with one child, half of 13,020 gives 2,213.50,
    // half the maximum.
    if (f < r.forMaximum)
        return r.maximum * f / r.forMaximum;
    if (f <= start)
        return r.maximum;
    // The fall is drawn as a line from the maximum at start to 0 at end, without using a phase-out
    // percentage.
    if (f <= end)
        return std::max(r.maximum - r.maximum * (f - start) / (end - start), 0.0);
    return 0;
}

TEST(CreditEdges, EarnedIncomeCreditAtEachKneeAndTheInvestmentLimit)
{
    for (int children = 0; children < 4; ++children)
        for (const char* status : { "Single", "Head", "MFJ" }) {
            const bool joint = std::string(status) == "MFJ";
            const EicRow& r = kEic[children];
            for (double edge : { r.forMaximum, joint ? r.startJoint : r.start, joint ? r.endJoint : r.end })
                for (float x : Around(edge, 25)) {
                    const int16_t n = int16_t(children);
                    float credit = -1;
                    // The same amount goes in as both of the first two arguments, so one value f
                    // is enough for the model.
                    CalculateEarnedIncomeCredit(x, x, 0.0f, 0.0f, status, n, credit);
                    // The law's phase-out percentage and the slope to the
                    // rounded end part by cents, never by a dollar.
                    EXPECT_NEAR(credit, EicModel(r, joint, x), 0.75)
                        << status << ", " << children << " children, " << double(x);
                    // Up to the start no phase-out slope is involved, so a cent is tolerance
                    // enough.
                    if (x <= (joint ? r.startJoint : r.start)) {
                        EXPECT_NEAR(credit, EicModel(r, joint, x), 0.01) << status << " " << double(x);
                    }
                    // Past the end the credit must be exactly 0; the wide tolerance above would
                    // let some cents through.
                    if (x > (joint ? r.endJoint : r.end)) {
                        EXPECT_EQ(credit, 0) << status << " " << double(x);
                    }
                }
        }
    for (float investment : { 12'199.99f, 12'200.0f, 12'200.01f, 12'201.0f }) {
        const int16_t one = 1;
        float credit = -1;
        // 15,000 lies on the flat stretch for one child, between 13,020 and 23,890, so only the
        // investment amount can change the credit. The limit is inclusive, and passing it takes
        // the whole credit at once.
        CalculateEarnedIncomeCredit(15'000.0f, 15'000.0f, investment, 0.0f, "Single", one, credit);
        if (investment <= 12'200) {
            EXPECT_NEAR(credit, 4'427, 0.01) << investment;
        } else {
            EXPECT_EQ(credit, 0) << investment;
        }
    }
}

TEST(CreditEdges, SocialSecurityBaseAmounts)
{
    struct Bases {
        const char* status;
        double first, second;
    };
    const Bases bases[] = { { "Single", 25'000, 34'000 }, { "Head", 25'000, 34'000 },
        { "MarriedSep", 25'000, 34'000 }, { "MFJ", 32'000, 44'000 } };
    const double benefits = 20'000;
    for (const Bases& b : bases)
        for (double edge : { b.first, b.second })
            for (float p : Around(edge, 500)) {
                // The sweep is over provisional income, so half the benefits come off to get the
                // other income, and are added back after the rounding to a float.
                const float other = Sng(double(p) - benefits / 2);
                const double provisional = double(other) + benefits / 2;
                double taxable = 0;
                if (provisional >= b.first && provisional <= b.second)
                    taxable = std::min((provisional - b.first) / 2, benefits / 2);
                else if (provisional > b.second)
                    taxable = 0.85 * (provisional - b.second) + std::min((b.second - b.first) / 2, benefits / 2);
                // At a provisional 34,500 Single, the taxable part is 0.85 x 500 + 4,500 = 4,925
                // and the procedure must return 15,075. At 34,000 both formulas give 4,500, so
                // there is no jump at the second base.
                taxable = std::min(taxable, 0.85 * benefits);
                float nontaxable = -1;
                CalculateNontaxableSocialSecurity(float(benefits), other, b.status, 0.0f, nontaxable);
                EXPECT_NEAR(nontaxable, benefits - taxable, 0.002) << b.status << " provisional " << provisional;
            }
}

// ---------------------------------------------------------------- deductions

TEST(DeductionEdges, OvertimeCapAndPhaseOut)
{
    struct Case {
        const char* word;
        double threshold, cap;
    };
    const Case cases[] = { { "SingleOrHH", 150'000, 12'500 }, { "MFJ", 300'000, 25'000 } };
    for (const Case& c : cases) {
        // A tenth of the whole dollars above the threshold, per dollar: sweep
        // the threshold, a dollar steps and where the deduction reaches 0.
        std::vector<float> incomes = Around(c.threshold, 1);
        // Ten dollars of income cost one of deduction, so a cap of 12,500 is used up 125,000 above
        // the threshold, at 275,000.
        for (float x : Around(c.threshold + 10 * c.cap, 10))
            incomes.push_back(x);
        for (float g : incomes) {
            // Whole dollars are taken before the division, so 150,000.98 costs nothing and 150,001
            // costs 0.10.
            const double reduction = g > c.threshold ? std::floor(double(g) - c.threshold) / 10 : 0;
            float deduction = -1;
            // Premiums of 30,000 each exceed either cap, so the reduction is seen coming off the
            // cap itself.
            CalculateOTDeduction(c.word, g, 30'000.0f, 30'000.0f, deduction);
            EXPECT_FLOAT_EQ(deduction, float(std::max(c.cap - reduction, 0.0))) << c.word << " " << double(g);
        }
        // At 100,000 there is no phase-out, which leaves the cap alone to decide between the
        // premium and itself.
        for (float premium : { float(c.cap - 0.01), float(c.cap), float(c.cap + 0.01) }) {
            float deduction = -1;
            const float zero = 0;
            CalculateOTDeduction(c.word, 100'000.0f, premium, zero, deduction);
            EXPECT_FLOAT_EQ(deduction, std::min(premium, float(c.cap))) << c.word << " " << premium;
        }
    }
}

TEST(DeductionEdges, TipsCapAndPhaseOut)
{
    struct Case {
        bool joint;
        double threshold;
    };
    // Both filings share the cap of 25,000, so each is phased out 250,000 above its own threshold.
    for (const Case& c : { Case { false, 150'000 }, Case { true, 300'000 } }) {
        std::vector<float> incomes = Around(c.threshold, 1);
        for (float x : Around(c.threshold + 250'000, 10))
            incomes.push_back(x);
        for (float tips : { 24'999.99f, 25'000.0f, 25'000.01f, 40'000.0f })
            for (float g : incomes) {
                const double reduction = g > c.threshold ? std::floor(double(g) - c.threshold) / 10 : 0;
                // The cap comes before the reduction: 40,000 of tips at 150,010 give 25,000 - 1 =
                // 24,999, not 25,000.
                const double expected = std::max(std::min(double(tips), 25'000.0) - reduction, 0.0);
                float deduction = -1, e = -1, a = -1, b = -1, cc = -1, sa = -1, sb = -1, sc = -1;
                const float zero = 0;
                // Only the first source has tips and no trade flag is set, so the total does not
                // depend on how tips are shared among sources. One of the two filing flags is
                // always true here.
                CalculateTipsDeduction(c.joint, !c.joint, tips, zero, zero, zero, zero, zero, zero, zero, false, false,
                    false, false, false, false, g, deduction, e, a, b, cc, sa, sb, sc);
                EXPECT_FLOAT_EQ(deduction, float(expected))
                    << (c.joint ? "joint" : "single") << ", tips " << tips << ", income " << double(g);
            }
    }
}

// One business's deduction across the phase-in of the wage and asset limit:
// its start L and end H by status, a service trade and another business.
TEST(DeductionEdges, BusinessDeductionPhaseInStartAndEnd)
{
    struct Range {
        const char* status;
        double start, end;
    };
    const Range ranges[] = { { "Single", 201'750, 276'750 }, { "Head", 201'750, 276'750 },
        { "MarriedSep", 201'775, 276'775 }, { "MFJ", 403'500, 553'500 } };
    const float income = 100'000, wages = 10'000, assets = 400'000;
    // c is the full deduction, 20,000. m is the wage and asset limit: the larger of 5,000 and
    // 2,500 + 10,000, so 12,500. As m is below c, the phase-in has a visible effect.
    const double c = 0.2 * income, m = std::max(0.5 * wages, 0.25 * wages + 0.025 * assets);
    for (const Range& r : ranges)
        for (double edge : { r.start, r.end })
            for (float taxable : Around(edge, 5'000))
                for (int16_t trade : { int16_t(0), int16_t(1) }) {
                    double expected = c;
                    if (taxable >= r.start) {
                        const double f = std::clamp((double(taxable) - r.start) / (r.end - r.start), 0.0, 1.0);
                        // Another business slides from c to m. Halfway, the deduction is 20,000 -
                        // 7,500 x 0.5 = 16,250, and at the end it is 12,500.
                        if (trade == 0) {
                            expected = c - (c - m) * f;
                        } else {
                            // A service trade first has both amounts scaled by the share g still
                            // allowed, and then the limit phased in on the scaled ones. Halfway,
                            // cg is 10,000 and m * g is 6,250, giving 10,000 - 3,750 x 0.5 =
                            // 8,125. At the end g is 0 and nothing is left.
                            const double g = 1 - f, cg = c * g;
                            expected = cg - (cg - m * g) * (1 - g);
                        }
                    }
                    float deduction = -1;
                    BusDeduction(taxable, income, wages, assets, r.status, trade, deduction);
                    EXPECT_NEAR(deduction, expected, 0.01)
                        << r.status << (trade ? ", service trade" : "") << ", taxable " << double(taxable);
                }
}

} // namespace
