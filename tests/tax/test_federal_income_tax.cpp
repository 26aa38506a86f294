#include "tax/FederalIncomeTax.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

float Tax(const char* status, const Variant& flag, float income, float gains = 0, float itemized = 0, float nii = 0)
{
    float tax = -1;
    CalculateFederalIncomeTax(income, gains, itemized, flag, QString::fromLatin1(status), tax, nii);
    return tax;
}

struct FederalCase {
    const char* name;
    const char* status;
    Variant flag;
    float income, gains, itemized, nii;
    float tax;
};

const Variant kNo = false;
const Variant kYes = true;
const Variant kBoth = "Both";

// clang-format off
const FederalCase kCases[] = {
    // name                                        status        flag   income     gains    itemized  NII      tax
    { "plain single",                              "Single",     kNo,    60'000,         0,      0,       0,    5'020 },
    { "income equal to the deduction",             "Single",     kNo,    16'100,         0,      0,       0,        0 },
    { "top of the 10% bracket",                    "Single",     kNo,    28'500,         0,      0,       0,    1'240 },
    { "senior deduction partly phased out",        "Single",     kYes,   80'000,         0,      0,       0,    7'065 },
    { "senior deduction below 1 is dropped",       "Single",     kYes,  174'990,         0,      0,       0,   30'240 },
    { "both seniors, each part reduced",           "MFJ",        kBoth, 160'000,         0,      0,       0,   14'438 },
    { "both seniors halfway out",                  "MFJ",        kBoth, 200'000,         0,      0,       0,   24'294 },
    { "both seniors gone at 250,000",              "MFJ",        kBoth, 250'000,         0,      0,       0,   36'676 },
    { "one joint senior",                          "MFJ",        kYes,  160'000,         0,      0,       0,   15'989 },
    // A dollar either way at the senior deduction's phase-out start turns these.
    { "senior phase-out start to the dollar",      "Single",     kYes,   75'010.75f,         0,      0,       0,    5'902 },
    { "senior phase-out start to the dollar",      "Single",     kYes,       75'015,         0,      0,       0,    5'902 },
    { "senior phase-out start to the dollar",      "Head",       kYes,   75'011.75f,         0,      0,       0,    4'783 },
    { "senior phase-out start to the dollar",      "Head",       kYes,   75'043.25f,         0,      0,       0,    4'788 },
    { "senior phase-out start to the dollar",      "MFJ",        kYes,  150'010.75f,         0,      0,       0,   13'660 },
    { "senior phase-out start to the dollar",      "MFJ",        kYes,      150'015,         0,      0,       0,   13'660 },
    { "senior phase-out start to the dollar",      "MFJ",        kBoth,     150'002,         0,      0,       0,   11'974 },
    { "senior phase-out start to the dollar",      "MFJ",        kBoth, 150'010.25f,         0,      0,       0,   11'977 },
    { "separate: no senior deduction",             "MarriedSep", kYes,   50'000,         0,      0,       0,    3'622 },
    { "head of household at 65",                   "Head",       kYes,   60'000,         0,      0,       0,    2'982 },
    { "empty flag counts as not 65",               "Single",     Variant(), 60'000,      0,      0,       0,    5'020 },
    { "itemized larger than standard",             "Head",       kNo,    40'000,         0, 30'000,       0,    1'000 },
    { "itemized equal to standard",                "Head",       kNo,    40'000,         0, 24'150,       0,    1'585 },
    { "gains within the 0% band",                  "MFJ",        kNo,   100'000,    20'000,      0,       0,    5'240 },
    { "mostly gains, ordinary part below deduction","Single",    kNo,    60'000,    50'000,      0,       0,        0 },
    { "gains at 15% and investment income tax",    "Single",     kNo,   300'000,    50'000,      0,  60'000,   61'084 },
    { "gains straddle the 0% band",                "Single",     kNo,   100'000,    60'000,      0,       0,    7'788 },
    { "gains from the 0% band past the 15% band",  "Single",     kNo,   600'000,   560'000,      0,       0,   84'708 },
    { "gains from the 15% band past its top",      "Single",     kNo,   700'000,   300'000,      0,       0,  155'054 },
    { "ordinary income above the 15% band",        "Single",     kNo,   700'000,   100'000,      0,       0,  193'134 },
    // All gains: a dollar either way at the top of the 0% or the 15% band turns these.
    { "gains band top to the dollar",              "Single",     kNo,  65'552.375f,  65'552.375f,      0,       0,        0 },
    { "gains band top to the dollar",              "Single",     kNo,  65'553.375f,  65'553.375f,      0,       0,        1 },
    { "gains band top to the dollar",              "Single",     kNo,  561'604.75f,  561'604.75f,      0,       0,   74'408 },
    { "gains band top to the dollar",              "Single",     kNo, 561'605.125f, 561'605.125f,      0,       0,   74'409 },
    { "gains band top to the dollar",              "Head",       kNo,  90'352.375f,  90'352.375f,      0,       0,        0 },
    { "gains band top to the dollar",              "Head",       kNo,  90'353.375f,  90'353.375f,      0,       0,        1 },
    { "gains band top to the dollar",              "Head",       kNo,  603'752.25f,  603'752.25f,      0,       0,   77'010 },
    { "gains band top to the dollar",              "Head",       kNo, 603'752.625f, 603'752.625f,      0,       0,   77'011 },
    { "gains band top to the dollar",              "MarriedSep", kNo,  65'552.375f,  65'552.375f,      0,       0,        0 },
    { "gains band top to the dollar",              "MarriedSep", kNo,  65'553.375f,  65'553.375f,      0,       0,        1 },
    { "gains band top to the dollar",              "MarriedSep", kNo,  322'952.25f,  322'952.25f,      0,       0,   38'610 },
    { "gains band top to the dollar",              "MarriedSep", kNo, 322'952.625f, 322'952.625f,      0,       0,   38'611 },
    { "gains band top to the dollar",              "MFJ",        kNo, 131'102.375f, 131'102.375f,      0,       0,        0 },
    { "gains band top to the dollar",              "MFJ",        kNo, 131'103.375f, 131'103.375f,      0,       0,        1 },
    { "gains band top to the dollar",              "MFJ",        kNo,  645'902.25f,  645'902.25f,      0,       0,   77'220 },
    { "gains band top to the dollar",              "MFJ",        kNo, 645'902.625f, 645'902.625f,      0,       0,   77'221 },
    { "income at the investment tax threshold",    "Single",     kNo,   200'000,         0,      0,  10'000,   36'734 },
    { "investment income above the excess",        "Single",     kNo,   201'000,         0,      0,  10'000,   37'012 },
    // A dollar either way at the investment tax threshold turns these.
    { "investment tax threshold to the dollar",    "Single",     kNo, 200'001.75f,         0,      0,  10'000,   36'734 },
    { "investment tax threshold to the dollar",    "Single",     kNo,    200'005.5f,         0,      0,  10'000,   36'736 },
    { "investment tax threshold to the dollar",    "Head",       kNo, 200'001.75f,         0,      0,  10'000,   32'991 },
    { "investment tax threshold to the dollar",    "Head",       kNo,    200'005.5f,         0,      0,  10'000,   32'993 },
    { "investment tax threshold to the dollar",    "MarriedSep", kNo, 125'001.75f,         0,      0,  10'000,   18'734 },
    { "investment tax threshold to the dollar",    "MarriedSep", kNo,    125'005.5f,         0,      0,  10'000,   18'736 },
    { "investment tax threshold to the dollar",    "MFJ",        kNo, 250'001.75f,         0,      0,  10'000,   37'468 },
    { "investment tax threshold to the dollar",    "MFJ",        kNo,    250'005.5f,         0,      0,  10'000,   37'470 },
    { "no income",                                 "Single",     kNo,         0,         0,      0,       0,        0 },
    { "negative income",                           "MFJ",        kNo,   -20'000,         0,      0,       0,        0 },
    { "capital loss counts as no gain",            "Single",     kNo,    60'000,    -3'000,      0,       0,    5'020 },
    // Itemized deductions above where 37% starts are worth 35%: less 2/37 of
    // the smaller of themselves and the taxable income (with them) above it.
    { "itemizer wholly in the 37% bracket",        "Single",     kNo,   800'000,         0, 60'000,       0,  230'957 },
    { "itemizer partly above the 35% bracket",     "Single",     kNo,   680'000,         0, 60'000,       0,  186'515 },
    { "itemizer in the 37% bracket, joint",        "MFJ",        kBoth, 1'000'000,       0, 90'025,       0,  260'656 },
    { "itemizer in the 37% bracket, separate",     "MarriedSep", kNo,   450'000,         0, 40'000,       0,  113'582 },
    { "limited itemized below the standard",       "Single",     kNo,   800'000,         0, 16'500,       0,  246'000 },
    { "standard deduction in the 37% bracket",     "Single",     kNo,   800'000,         0,      0,       0,  246'000 },
};
// clang-format on

} // namespace

TEST(CalculateFederalIncomeTax, Cases)
{
    for (const auto& c : kCases)
        EXPECT_EQ(Tax(c.status, c.flag, c.income, c.gains, c.itemized, c.nii), c.tax) << c.name;
}

// The tax at each bracket top is the running sum of the rate schedule; one
// dollar more is taxed at the next rate.
TEST(CalculateFederalIncomeTax, BracketTopsMatchTheRateSchedule)
{
    struct Row {
        const char* status;
        float standard;
        float tops[6];
        double sums[6];
    };
    // clang-format off
    const Row rows[] = {
        { "Single", 16'100, { 12'400, 50'400, 105'700, 201'775, 256'225, 640'600 },
          { 1'240, 5'800, 17'966, 41'024, 58'448, 192'979.25 } },
        { "Head", 24'150, { 17'700, 67'450, 105'700, 201'750, 256'200, 640'600 },
          { 1'770, 7'740, 16'155, 39'207, 56'631, 191'171 } },
        { "MarriedSep", 16'100, { 12'400, 50'400, 105'700, 201'775, 256'225, 384'350 },
          { 1'240, 5'800, 17'966, 41'024, 58'448, 103'291.75 } },
        { "MFJ", 32'200, { 24'800, 100'800, 211'400, 403'550, 512'450, 768'700 },
          { 2'480, 11'600, 35'932, 82'048, 116'896, 206'583.50 } },
    };
    // clang-format on
    const double nextRate[6] = { 0.12, 0.22, 0.24, 0.32, 0.35, 0.37 };
    for (const auto& r : rows) {
        for (int k = 0; k < 6; ++k) {
            const float atTop = Tax(r.status, kNo, r.tops[k] + r.standard);
            EXPECT_EQ(atTop, std::floor(r.sums[k] + 0.5)) << r.status << " top " << k;
            const float above = Tax(r.status, kNo, r.tops[k] + r.standard + 100);
            EXPECT_EQ(above, std::floor(r.sums[k] + 100 * nextRate[k] + 0.5)) << r.status << " above top " << k;
        }
    }
}

// A dollar either way at a bracket top moves the tax by cents only: these
// incomes put the exact tax just either side of a half dollar, where such a shift turns
// the whole-dollar figure.
TEST(CalculateFederalIncomeTax, BracketTopsToTheDollar)
{
    struct Row {
        const char* status;
        float income;
        float tax;
    };
    // clang-format off
    const Row rows[] = {
        { "Single",             28'504,     1'240 },
        { "Single",         28'504.25f,     1'241 },
        { "Single",             66'502,     5'800 },
        { "Single",          66'502.5f,     5'801 },
        { "Single",            121'802,    17'966 },
        { "Single",        121'806.25f,    17'968 },
        { "Single",         217'876.5f,    41'024 },
        { "Single",        217'876.75f,    41'025 },
        { "Single",         272'326.5f,    58'449 },
        { "Single",        272'329.25f,    58'449 },
        { "Single",        656'708.75f,   192'982 },
        { "Single",         656'711.5f,   192'984 },
        { "Head",               41'854,     1'770 },
        { "Head",           41'854.25f,     1'771 },
        { "Head",               91'602,     7'740 },
        { "Head",            91'602.5f,     7'741 },
        { "Head",              129'852,    16'155 },
        { "Head",          129'856.25f,    16'157 },
        { "Head",           225'901.5f,    39'207 },
        { "Head",          225'901.75f,    39'208 },
        { "Head",           280'351.5f,    56'632 },
        { "Head",          280'354.25f,    56'632 },
        { "Head",              664'754,   191'172 },
        { "Head",           664'759.5f,   191'175 },
        { "MarriedSep",         28'504,     1'240 },
        { "MarriedSep",     28'504.25f,     1'241 },
        { "MarriedSep",         66'502,     5'800 },
        { "MarriedSep",      66'502.5f,     5'801 },
        { "MarriedSep",        121'802,    17'966 },
        { "MarriedSep",    121'806.25f,    17'968 },
        { "MarriedSep",     217'876.5f,    41'024 },
        { "MarriedSep",    217'876.75f,    41'025 },
        { "MarriedSep",     272'326.5f,    58'449 },
        { "MarriedSep",    272'329.25f,    58'449 },
        { "MarriedSep",        400'452,   103'292 },
        { "MarriedSep",    400'454.75f,   103'294 },
        { "MFJ",                57'004,     2'480 },
        { "MFJ",            57'004.25f,     2'481 },
        { "MFJ",               133'002,    11'600 },
        { "MFJ",            133'002.5f,    11'601 },
        { "MFJ",               243'602,    35'932 },
        { "MFJ",           243'606.25f,    35'934 },
        { "MFJ",            435'751.5f,    82'048 },
        { "MFJ",           435'751.75f,    82'049 },
        { "MFJ",            544'651.5f,   116'897 },
        { "MFJ",           544'654.25f,   116'897 },
        { "MFJ",           800'902.75f,   206'585 },
        { "MFJ",            800'913.5f,   206'588 },
    };
    // clang-format on
    for (const auto& r : rows)
        EXPECT_EQ(Tax(r.status, kNo, r.income), r.tax) << r.status << " " << r.income;
}

TEST(CalculateFederalIncomeTax, CapitalLossNeverRaisesTheTax)
{
    for (float income : { 30'000.0f, 60'000.0f, 250'000.0f, 700'000.0f })
        for (const char* status : { "Single", "Head", "MarriedSep", "MFJ" })
            EXPECT_LE(Tax(status, kNo, income, -3'000), Tax(status, kNo, income, 0)) << status << " " << income;
}
