#include "tax/BusinessDeduction.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BusDeduction, Cases)
{
    struct Case {
        const char* name;
        const char* status;
        float taxable, income, wages, assets;
        int16_t trade;
        double deduction; // to the cent
    };
    // clang-format off
    const Case cases[] = {
        // name                                        status        taxable       income    wages   assets  trade deduction
        { "below the threshold: 20%",                  "Single",     100'000,      50'000,       0,       0, 0, 10'000.00 },
        { "below the threshold a loss stays",          "Single",     100'000,     -10'000,       0,       0, 0, -2'000.00 },
        { "phase-in, limited by wages and assets",     "Single",     250'000,     100'000,  10'000, 400'000, 0, 15'175.00 },
        { "phase-in, service trade",                   "Single",     250'000,     100'000,  10'000, 400'000, 1,  5'412.42 },
        { "wages do not bind",                         "Single",     250'000,     100'000,  50'000,       0, 0, 20'000.00 },
        { "wages do not bind, service trade",          "Single",     250'000,     100'000,  50'000,       0, 1,  7'133.33 },
        { "wages and assets do not bind",              "Single",     250'000,     100'000,  10'000, 800'000, 0, 20'000.00 },
        { "loss above the threshold floored",          "Single",     250'000,     -10'000,       0,       0, 0,      0.00 },
        { "joint halfway",                             "MFJ",        478'500,     100'000,  10'000, 400'000, 0, 16'250.00 },
        { "joint halfway, service trade",              "MFJ",        478'500,     100'000,  10'000, 400'000, 1,  8'125.00 },
        { "any box value but 0 is a service trade",    "MFJ",        478'500,     100'000,  10'000, 400'000, 2,  8'125.00 },
        // Half a dollar below the threshold the limit does not apply; at the
        // top the limit applies in full and a service trade gets nothing.
        { "single just below L",                       "Single",     201'749.5f,  100'000,       0,       0, 1, 20'000.00 },
        { "single at L",                               "Single",     201'750,     100'000,       0,       0, 1, 20'000.00 },
        { "single at H",                               "Single",     276'750,     100'000,  10'000, 400'000, 0, 12'500.00 },
        { "single at H, service trade",                "Single",     276'750,     100'000,  10'000, 400'000, 1,      0.00 },
        { "single above H, service trade",             "Single",     300'000,     100'000,  10'000, 400'000, 1,      0.00 },
        { "head just below L",                         "Head",       201'749.5f,  100'000,       0,       0, 1, 20'000.00 },
        { "head at H",                                 "Head",       276'750,     100'000,  10'000, 400'000, 0, 12'500.00 },
        { "head at H, service trade",                  "Head",       276'750,     100'000,  10'000, 400'000, 1,      0.00 },
        { "separate just below L",                     "MarriedSep", 201'774.5f,  100'000,       0,       0, 1, 20'000.00 },
        { "separate at H",                             "MarriedSep", 276'775,     100'000,  10'000, 400'000, 0, 12'500.00 },
        { "separate at H, service trade",              "MarriedSep", 276'775,     100'000,  10'000, 400'000, 1,      0.00 },
        { "joint just below L",                        "MFJ",        403'499.5f,  100'000,       0,       0, 1, 20'000.00 },
        { "joint at H",                                "MFJ",        553'500,     100'000,  10'000, 400'000, 0, 12'500.00 },
        { "joint at H, service trade",                 "MFJ",        553'500,     100'000,  10'000, 400'000, 1,      0.00 },
        // Wages typed negative limit the deduction as wages of 0 do.
        { "phase-in, negative wages",                  "Single",     250'000,     100'000, -10'000,       0, 0,  7'133.33 },
        { "phase-in, negative wages, service trade",   "Single",     250'000,     100'000, -10'000,       0, 1,  2'544.22 },
        { "phase-in, negative wages beside assets",    "Single",     250'000,     100'000, -10'000, 400'000, 0, 13'566.67 },
        { "phase-in, negative wages and assets",       "Single",     250'000,     100'000, -10'000,-400'000, 0,  7'133.33 },
    };
    // clang-format on
    for (const auto& c : cases) {
        float deduction = -1;
        BusDeduction(c.taxable, c.income, c.wages, c.assets, QString::fromLatin1(c.status), c.trade, deduction);
        EXPECT_NEAR(deduction, c.deduction, 0.005) << c.name;
    }
}

TEST(PoolBusinessLosses, Cases)
{
    struct Case {
        const char* name;
        std::vector<float> incomes;
        std::vector<float> shares;
        float carryover;
    };
    // clang-format off
    const Case cases[] = {
        { "loss smaller than the gains", { 30'000, -10'000, 0, 0 }, { -10'000, 0, 0, 0 }, 0 },
        { "loss larger than the gains", { 5'000, -10'000, 0, 0 }, { -10'000, 0, 0, 0 }, -5'000 },
        { "shared in proportion", { 30'000, 0, 10'000, -8'000 }, { -6'000, 0, -2'000, 0 }, 0 },
        { "only losses", { -5'000, -1'000, 0, 0 }, { 0, 0, 0, 0 }, -6'000 },
        { "nothing at all", { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, 0 },
        { "spouse's loss lowers the party's business",
          { 40'000, 0, 0, 0, 0, -10'000, 0, 0 }, { -10'000, 0, 0, 0, 0, 0, 0, 0 }, 0 },
    };
    // clang-format on
    for (const auto& c : cases) {
        std::vector<float> shares(c.incomes.size(), 99);
        float carryover = 99;
        PoolBusinessLosses(c.incomes, shares, carryover);
        for (size_t i = 0; i < shares.size(); ++i)
            EXPECT_FLOAT_EQ(shares[i], c.shares[i]) << c.name << " business " << i;
        EXPECT_FLOAT_EQ(carryover, c.carryover) << c.name;
    }
}

namespace {

BusinessDeductionInput Single(float income)
{
    BusinessDeductionInput in;
    in.income = income;
    in.filingStatus = QStringLiteral("Single");
    in.age65Flag = false;
    return in;
}

BusinessDeductionInput Joint(float income, const Variant& flag = false)
{
    BusinessDeductionInput in = Single(income);
    in.filingStatus = QStringLiteral("MFJ");
    in.age65Flag = flag;
    return in;
}

struct Result {
    float deduction = -1;
    float carryover = 99;
};

Result Compute(const BusinessDeductionInput& in)
{
    Result r;
    CalculateBusinessDeduction(in, r.deduction, r.carryover);
    return r;
}

} // namespace

// Incomes below are the taxable income plus the standard deduction: 116,100
// for a single filer and 132,200 jointly give a taxable income of 100,000.
TEST(CalculateBusinessDeduction, BelowTheThreshold)
{
    auto in = Single(116'100);
    in.businesses[0].qualifiedIncome = 50'000;
    EXPECT_FLOAT_EQ(Compute(in).deduction, 10'000);
}

TEST(CalculateBusinessDeduction, LossPoolingAndCarryover)
{
    auto in = Single(116'100);
    in.businesses[0].qualifiedIncome = 30'000;
    in.businesses[1].qualifiedIncome = -10'000;
    Result r = Compute(in);
    EXPECT_FLOAT_EQ(r.deduction, 4'000);
    EXPECT_FLOAT_EQ(r.carryover, 0);

    in.businesses[0].qualifiedIncome = 5'000;
    r = Compute(in);
    EXPECT_FLOAT_EQ(r.deduction, 0);
    EXPECT_FLOAT_EQ(r.carryover, -5'000);
}

TEST(CalculateBusinessDeduction, TipsNotDeductedStayInTheIncome)
{
    auto in = Single(116'100);
    in.businesses[0].qualifiedIncome = 10'000;
    in.businesses[0].tips = 3'000;
    in.businesses[0].tipsDeducted = 1'000;
    EXPECT_FLOAT_EQ(Compute(in).deduction, 2'400);

    in.businesses[0].tipsDeducted = 4'000;
    EXPECT_FLOAT_EQ(Compute(in).deduction, 2'000);
}

TEST(CalculateBusinessDeduction, SpouseBusinessesAndReitOnlyForJointFilers)
{
    auto in = Single(116'100);
    in.businesses[4].qualifiedIncome = 20'000;
    in.reit = 5'000;
    in.spouseReit = 5'000;
    EXPECT_FLOAT_EQ(Compute(in).deduction, 1'000);

    auto joint = Joint(132'200);
    joint.businesses[4].qualifiedIncome = 20'000;
    joint.reit = 5'000;
    joint.spouseReit = 5'000;
    EXPECT_FLOAT_EQ(Compute(joint).deduction, 6'000);

    auto pooled = Joint(132'200);
    pooled.businesses[0].qualifiedIncome = 40'000;
    pooled.businesses[5].qualifiedIncome = -10'000;
    EXPECT_FLOAT_EQ(Compute(pooled).deduction, 6'000);
}

// A partnership loss in the REIT and partnership line nets only within that
// line: business A's 50,000 keeps its 10,000 whatever the line's net loss.
TEST(CalculateBusinessDeduction, PartnershipLossTakesNothingOffTheBusinesses)
{
    auto in = Single(116'100);
    in.businesses[0].qualifiedIncome = 50'000;
    in.reit = -20'000;
    EXPECT_FLOAT_EQ(Compute(in).deduction, 10'000);

    auto joint = Joint(132'200);
    joint.businesses[0].qualifiedIncome = 50'000;
    joint.reit = 10'000;
    joint.spouseReit = -15'000;
    EXPECT_FLOAT_EQ(Compute(joint).deduction, 10'000);
    // A smaller loss of the new spouse's nets against the party's dividends.
    joint.spouseReit = -4'000;
    EXPECT_FLOAT_EQ(Compute(joint).deduction, 11'200);
}

// The cap of 20% of the taxable income shows the deductions used: the
// standard deduction by the age flag and the senior deduction, which the
// adjusted gross income phases out (6% above 75,000, 150,000 joint, each
// person's 6,000 on its own).
TEST(CalculateBusinessDeduction, StandardAndSeniorDeductionByAgeFlag)
{
    struct Case {
        const char* name;
        const char* status;
        Variant flag;
        float income, cap;
    };
    // clang-format off
    const Case cases[] = {
        // 135,500 - 35,500 - 12,000 = 88,000
        { "both spouses 65: 35,500 and 12,000", "MFJ", Variant("Both"), 135'500, 17'600 },
        // 135,500 - 33,850 - 6,000 = 95,650
        { "one spouse 65: 33,850 and 6,000", "MFJ", Variant(true), 135'500, 19'130 },
        // 118,150 - 18,150 - (6,000 - 6% x 43,150 = 3,411) = 96,589
        { "single 65: 18,150 and 3,411", "Single", Variant(true), 118'150, 19'317.8f },
        { "head: 24,150", "Head", Variant(false), 124'150, 20'000 },
        { "separate 65: 17,750, no senior deduction", "MarriedSep", Variant(true), 117'750, 20'000 },
    };
    // clang-format on
    for (const auto& c : cases) {
        BusinessDeductionInput in = Single(c.income);
        in.filingStatus = QString::fromLatin1(c.status);
        in.age65Flag = c.flag;
        in.businesses[0].qualifiedIncome = 200'000;
        EXPECT_FLOAT_EQ(Compute(in).deduction, c.cap) << c.name;
    }

    auto itemized = Single(150'000);
    itemized.itemizedTotal = 30'000;
    itemized.businesses[0].qualifiedIncome = 200'000;
    EXPECT_FLOAT_EQ(Compute(itemized).deduction, 24'000);
}

// The taxable income the cap and thresholds read takes the itemized
// deductions as the federal tax does, worth 35 cents a dollar in the top
// bracket: 100,000 itemized on 1,000,000 come to 94,594.59, so 20% of a
// taxable income of 905,405.41 caps the deduction, not 20% of 900,000.
TEST(CalculateBusinessDeduction, ItemizedDeductionsLimitedAsTheFederalTaxTakesThem)
{
    auto in = Single(1'000'000);
    in.itemizedTotal = 100'000;
    in.businesses[2] = { 1'000'000, 500'000, 0, 0, 0, 0 };
    EXPECT_NEAR(Compute(in).deduction, 181'081.08, 0.01);

    // Below where 37% starts the itemized deductions count in full.
    auto lower = Single(500'000);
    lower.itemizedTotal = 100'000;
    lower.businesses[2] = { 500'000, 250'000, 0, 0, 0, 0 };
    EXPECT_FLOAT_EQ(Compute(lower).deduction, 80'000);
}

TEST(CalculateBusinessDeduction, Caps)
{
    auto in = Single(116'100);
    in.businesses[0].qualifiedIncome = 150'000;

    in.longTermGains = 10'000;
    EXPECT_FLOAT_EQ(Compute(in).deduction, 18'000);

    // The gains leave the cap nothing; the active business's minimum stands.
    in.longTermGains = 150'000;
    EXPECT_FLOAT_EQ(Compute(in).deduction, 400);

    // A capital loss is no gain: the cap stays at 20% of the taxable income
    // for either party.
    in.longTermGains = -50'000;
    EXPECT_FLOAT_EQ(Compute(in).deduction, 20'000);
    in.capAtFifthOfTaxable = true;
    EXPECT_FLOAT_EQ(Compute(in).deduction, 20'000);

    auto joint = Joint(132'200);
    joint.businesses[0].qualifiedIncome = 150'000;
    joint.longTermGains = 10'000; // the return's, both spouses' gains
    EXPECT_FLOAT_EQ(Compute(joint).deduction, 18'000);

    auto negative = Single(10'000);
    negative.businesses[0].qualifiedIncome = 50'000;
    EXPECT_FLOAT_EQ(Compute(negative).deduction, 0);
}

TEST(CalculateBusinessDeduction, AboveTheThreshold)
{
    auto in = Single(266'100);
    in.businesses[0] = { 100'000, 10'000, 400'000, 0, 0, 0 };
    EXPECT_NEAR(Compute(in).deduction, 15'175.00, 0.005);
    in.businesses[0].serviceTrade = 1;
    EXPECT_NEAR(Compute(in).deduction, 5'412.42, 0.005);
}

// Form 8995: each business's qualified income less the deductible half of
// the self-employment tax (and the self-employed health insurance and
// retirement deductions) attributable to it, and the 20% cap read from the
// taxable income before the deduction. income is the adjusted gross income
// after the half, less the tips and overtime deductions.
TEST(CalculateBusinessDeduction, SelfEmploymentDeductionsAndTheTaxableIncome)
{
    const float half30k = 2'119.4325f; // on 30,000 of profit
    struct Case {
        const char* name;
        BusinessDeductionInput in;
        double deduction; // to the cent
    };
    auto single = [](float income) { return Single(income); };
    auto se = [](float qualified, float notQualified = 0, float tips = 0) {
        BusinessEntry b;
        b.qualifiedIncome = qualified;
        b.notQualified = notQualified;
        b.tips = tips;
        b.selfEmployed = true;
        return b;
    };
    std::vector<Case> cases;
    {
        // Profit 30,000 and nothing else: T = 30,000 - 2,119.43 - 16,100 =
        // 11,780.57; 20% of 27,880.57 = 5,576.11 is held to 20% of T.
        auto in = single(30'000 - half30k);
        in.businesses[0] = se(30'000);
        in.halfSETax = half30k;
        cases.push_back({ "cap binding", in, 2'356.11 });
    }
    {
        // Other income makes T 83,900: the cap does not bind.
        auto in = single(100'000);
        in.businesses[0] = se(30'000);
        in.halfSETax = half30k;
        cases.push_back({ "cap not binding", in, 5'576.11 });
    }
    {
        // No self-employment tax given: the whole 30,000.
        auto in = single(100'000);
        in.businesses[0] = se(30'000);
        cases.push_back({ "no half given", in, 6'000.00 });
    }
    {
        // A bears the whole half: B has no earnings to share it.
        auto in = single(100'000);
        in.businesses[0] = se(40'000);
        in.businesses[1] = se(-10'000);
        in.halfSETax = half30k;
        cases.push_back({ "a loss business takes no share", in, 5'576.11 });
    }
    {
        // A earns 40,000 of which 10,000 is not qualified: A's qualified
        // 30,000 bears three quarters of a half of 2,000.
        auto in = single(100'000);
        in.businesses[0] = se(30'000, 10'000);
        in.halfSETax = 2'000;
        cases.push_back({ "income not qualified keeps its share", in, 5'700.00 });
    }
    {
        // A 30,000 and B 10,000 share a half of 2,000 as 1,500 : 500; an S
        // corporation's 20,000 bears none.
        auto in = single(100'000);
        in.businesses[0] = se(30'000);
        in.businesses[1] = se(10'000);
        in.businesses[2].qualifiedIncome = 20'000;
        in.halfSETax = 2'000;
        cases.push_back({ "S corporation bears none", in, 11'600.00 });
    }
    {
        // Tips taken into the tips deduction are not qualified: A earns
        // 20,000 + 5,000 tips, 4,000 deducted; its qualified 21,000 bears
        // 21 / 25 of a half of 1,000.
        auto in = single(100'000);
        in.businesses[0] = se(20'000, 0, 5'000);
        in.businesses[0].tipsDeducted = 4'000;
        in.halfSETax = 1'000;
        cases.push_back({ "deducted tips keep their share", in, 4'032.00 });
    }
    {
        // Joint: each spouse's half stays with that spouse's businesses;
        // health insurance and retirement 4,000 are shared over both by
        // earnings 30,000 : 10,000. 20% of (30,000 - 1,000 - 3,000 + 10,000 -
        // 3,000 - 1,000).
        auto in = Joint(200'000);
        in.businesses[0] = se(30'000);
        in.businesses[5] = se(10'000);
        in.halfSETax = 1'000;
        in.spouseHalfSETax = 3'000;
        in.selfEmployedDeductions = 4'000;
        cases.push_back({ "joint: each spouse's half, shared health insurance", in, 6'400.00 });
    }
    {
        // Not a joint filer: the new spouse's half and businesses count for
        // nothing.
        auto in = single(100'000);
        in.businesses[0] = se(30'000);
        in.businesses[4] = se(10'000);
        in.spouseHalfSETax = 3'000;
        cases.push_back({ "single: no spouse", in, 6'000.00 });
    }
    {
        // The tips and overtime deductions are in the income already; the
        // senior deduction reads the adjusted gross income before them:
        // 80,000 + 10,000 = 90,000 phases 6,000 down to 5,100. T = 80,000 -
        // 18,150 - 5,100 = 56,750, 20% = 11,350.
        auto in = single(80'000);
        in.age65Flag = true;
        in.tipsAndOvertime = 10'000;
        in.businesses[2].qualifiedIncome = 100'000;
        cases.push_back({ "senior deduction from the income before tips", in, 11'350.00 });
    }
    {
        // Each side of the threshold of a service trade without wages: T =
        // 201,749.50 takes 20%; at 201,750.50 the phase-out starts.
        auto below = single(217'849.5f);
        below.businesses[2].qualifiedIncome = 100'000;
        below.businesses[2].serviceTrade = 1;
        cases.push_back({ "service trade just below the threshold", below, 20'000.00 });
        auto above = below;
        above.income = 217'850.5f;
        const double g = 1 - 0.5 / 75'000;
        cases.push_back({ "service trade just above the threshold", above, 20'000 * g * g });
    }
    for (const auto& c : cases)
        EXPECT_NEAR(Compute(c.in).deduction, c.deduction, 0.005) << c.name;
}

// From 2026 a return whose active businesses earn 1,000 or more in all deducts
// at least 400, whatever the caps leave: a service trade counts only in the
// share its phase-out leaves, the REIT and partnership income not at all, and
// the minimum never passes the taxable income it comes off.
TEST(CalculateBusinessDeduction, MinimumForActiveBusinesses)
{
    struct Case {
        const char* name;
        BusinessDeductionInput in;
        float deduction;
    };
    const auto with = [](BusinessDeductionInput in, std::initializer_list<std::pair<int, float>> incomes) {
        for (const auto& [i, v] : incomes)
            in.businesses[size_t(i)].qualifiedIncome = v;
        return in;
    };
    const auto service = [](BusinessDeductionInput in) {
        in.businesses[0].serviceTrade = 1;
        return in;
    };
    auto reit = Single(116'100);
    reit.reit = 1'500;
    auto selfEmployed = with(Single(116'100), { { 0, 1'050 } });
    selfEmployed.businesses[0].selfEmployed = true;
    selfEmployed.halfSETax = 74.18f; // on 1,050 of profit: 975.82 qualified
    // 201,750 + half the 75,000 range: a service trade keeps half its income.
    const float halfPhasedOut = 16'100 + 239'250;
    // clang-format off
    const Case cases[] = {
        { "1,500: 300 rises to 400",            with(Single(116'100), { { 0, 1'500 } }), 400 },
        { "999: below the 1,000",               with(Single(116'100), { { 0, 999 } }), 199.8f },
        { "1,000 exactly",                      with(Single(116'100), { { 0, 1'000 } }), 400 },
        { "two businesses together",            with(Single(116'100), { { 0, 600 }, { 2, 500 } }), 400 },
        { "a loss nets them below 1,000",       with(Single(116'100), { { 0, 3'000 }, { 1, -2'500 } }), 100 },
        { "above the minimum: unchanged",       with(Single(116'100), { { 0, 5'000 } }), 1'000 },
        { "REIT income is no business",         reit, 300 },
        { "the self-employment tax's share",    selfEmployed, 195.164f },
        { "a new spouse's business, jointly",   with(Joint(132'200), { { 0, 600 }, { 4, 500 } }), 400 },
        { "a new spouse's business, single",    with(Single(116'100), { { 0, 600 }, { 4, 500 } }), 120 },
        { "taxable income of 250",              with(Single(16'350), { { 0, 1'500 } }), 250 },
        { "no taxable income",                  with(Single(10'000), { { 0, 50'000 } }), 0 },
        { "no wages above the threshold",       with(Single(316'100), { { 0, 2'000 } }), 400 },
        { "service trade past its phase-out",   service(with(Single(316'100), { { 0, 2'000 } })), 0 },
        { "service trade half phased out",      service(with(Single(halfPhasedOut), { { 0, 1'900 } })), 95 },
        { "half of 2,100 still passes 1,000",   service(with(Single(halfPhasedOut), { { 0, 2'100 } })), 400 },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_NEAR(Compute(c.in).deduction, c.deduction, 0.005) << c.name;
}
