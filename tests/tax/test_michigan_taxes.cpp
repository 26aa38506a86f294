#include "tax/MichiganTaxes.h"

#include <gtest/gtest.h>

TEST(CalculateMichiganTax, Cases)
{
    struct Case {
        const char* name;
        float taxable;
        int16_t exemptions;
        float eic;
        float tax;
    };
    // clang-format off
    const Case cases[] = {
        // name                                  taxable  exemptions  federal EIC  tax
        { "after exemptions",                    60'000,  3,              0,   1'798 },
        { "less 30% of the federal credit",      60'000,  3,          2'000,   1'198 },
        { "credit is refundable",                10'000,  2,          3'000,    -900 },
        { "no exemptions",                       10'000,  0,              0,     425 },
        { "8.50 rounds up",                         200,  0,              0,       9 },
        { "-1.50 rounds away from zero",              0,  0,              5,      -2 },
        // 312.80 less 2,469.30 is exactly -2,156.50, however near binary
        // arithmetic comes to it.
        { "a refund of exactly half a dollar",   25'060,  3,          8'231,  -2'157 },
    };
    // clang-format on
    for (const auto& c : cases) {
        float tax = 12345;
        CalculateMichiganTax(c.taxable, c.exemptions, c.eic, tax);
        EXPECT_EQ(tax, c.tax) << c.name;
    }
}

// Every class with a resident income of 100,000, a nonresident income of
// 50,000 and two exemptions, laid out as the class table.
TEST(CalculateCityTax, EveryClass)
{
    struct Row {
        const char* resident;
        float residentTax;
        const char* nonresident;
        float nonresidentTax;
    };
    // clang-format off
    const Row rows[] = {
        { "1R",    988, "1NR",  244 },
        { "2R",  2'371, "2NR",  586 },
        { "3R",  1'482, "3NR",  366 },
        { "4R",    985, "4NR",  243 },
        { "5R",  1'478, "5NR",  364 },
        { "6R",    988, "6NR",  244 },
        { "7R",    986, "7NR",  243 },
        { "8R",  1'976, "8NR",  488 },
        { "9R",    980, "9NR",  240 },
        { "10R",   940, "10NR", 220 },
        { "11R",   985, "11NR", 243 },
    };
    // clang-format on
    const float residentIncome = 100'000, nonresidentIncome = 50'000;
    const int16_t exemptions = 2;
    for (const auto& r : rows) {
        float tax = -1;
        CalculateCityTax(residentIncome, nonresidentIncome, exemptions, QString::fromLatin1(r.resident), tax);
        EXPECT_EQ(tax, r.residentTax) << r.resident;
        tax = -1;
        CalculateCityTax(residentIncome, nonresidentIncome, exemptions, QString::fromLatin1(r.nonresident), tax);
        EXPECT_EQ(tax, r.nonresidentTax) << r.nonresident;
    }
}

TEST(CalculateCityTax, Cases)
{
    struct Case {
        const char* name;
        const char* code;
        float resident, nonresident;
        int16_t exemptions;
        float before, tax;
    };
    // clang-format off
    const Case cases[] = {
        // name                                 code     resident  nonres.  exempt. before  tax
        { "resident class",                     "2R",    50'000,        0,  2,      0,  1'171 },
        { "nonresident class",                  "2NR",        0,   50'000,  2,      0,    586 },
        { "large exemption amount",             "10R",   20'000,        0,  3,      0,    110 },
        { "income below the exemptions",        "10R",    5'000,        0,  3,      0,      0 },
        { "unknown class owes nothing",         "Other", 50'000,   50'000,  2,  250.4f,     0 },
        { "codes are case-sensitive",           "2r",    50'000,   50'000,  2,    999,      0 },
        { "empty code",                         "",      50'000,   50'000,  2,    999,      0 },
    };
    // clang-format on
    for (const auto& c : cases) {
        float tax = c.before;
        CalculateCityTax(c.resident, c.nonresident, c.exemptions, QString::fromLatin1(c.code), tax);
        EXPECT_EQ(tax, c.tax) << c.name;
    }
}
