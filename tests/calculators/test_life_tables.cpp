/*
 * Checks the built-in life tables, looked up by a race and a sex code, against printed rows, and
 * checks their shape between those rows. The expected values stand in two grids whose columns
 * follow the paired code arrays, so one index t picks both the table and its column. The printed
 * rows pin seven ages; the falling test covers the whole ages between them, where a mistyped entry
 * would otherwise pass. A last test asks for pairs that must give no table.
 */
#include "calculators/LifeTables.h"

#include <gtest/gtest.h>

namespace {

// Read together with kSexes at the same index: t = 3 is "w" with "f", the fourth column of each
// row below. Reordering one array alone would compare tables with the wrong columns.
const char* const kRaces[] = { "arace", "arace", "w", "w", "b", "b", "h", "h" };
const char* const kSexes[] = { "m", "f", "m", "f", "m", "f", "m", "f" };

struct TellingRow {
    int age;
    double values[8];
};

// As printed: l(x) out of 100 born, e(x) in years; columns in the order above.
const TellingRow kL[] = {
    { 0, { 100.000, 100.000, 100.000, 100.000, 100.000, 100.000, 100.000, 100.000 } },
    { 1, { 99.370, 99.477, 99.473, 99.562, 98.812, 99.033, 99.461, 99.523 } },
    { 50, { 92.105, 95.543, 92.391, 95.687, 88.591, 93.711, 94.048, 96.936 } },
    { 65, { 79.838, 87.596, 80.425, 87.973, 71.895, 82.583, 84.329, 91.241 } },
    { 85, { 35.439, 49.264, 35.762, 49.376, 26.042, 42.199, 44.188, 59.497 } },
    { 99, { 1.497, 3.891, 1.388, 3.681, 1.591, 4.443, 3.092, 7.602 } },
    { 100, { 0.971, 2.697, 0.886, 2.524, 1.128, 3.289, 2.127, 5.582 } },
};
const TellingRow kE[] = {
    { 0, { 76.1, 81.1, 76.4, 81.2, 71.9, 78.5, 79.1, 84.3 } },
    { 1, { 75.6, 80.5, 75.8, 80.6, 71.8, 78.2, 78.5, 83.7 } },
    { 50, { 29.8, 33.4, 29.9, 33.4, 27.1, 31.6, 32.1, 36.0 } },
    { 65, { 18.0, 20.6, 18.1, 20.6, 16.4, 19.7, 19.7, 22.7 } },
    { 85, { 5.9, 7.0, 5.9, 6.9, 6.1, 7.3, 6.7, 8.0 } },
    { 99, { 2.1, 2.4, 2.0, 2.3, 2.6, 2.8, 2.4, 2.7 } },
    { 100, { 2.0, 2.2, 1.9, 2.2, 2.5, 2.7, 2.2, 2.6 } },
};

} // namespace

TEST(LifeTables, EveryTellingRowOfTheEightTables)
{
    for (int t = 0; t < 8; ++t) {
        const LifeTable* table = FindLifeTable(QString::fromLatin1(kRaces[t]), QString::fromLatin1(kSexes[t]));
        // ASSERT ends the test here, since the lines below dereference the table.
        ASSERT_NE(table, nullptr) << kRaces[t] << kSexes[t];
        for (const TellingRow& row : kL)
            EXPECT_DOUBLE_EQ(table->l[row.age], row.values[t]) << kRaces[t] << kSexes[t] << " l(" << row.age << ")";
        for (const TellingRow& row : kE)
            EXPECT_DOUBLE_EQ(table->e[row.age], row.values[t]) << kRaces[t] << kSexes[t] << " e(" << row.age << ")";
    }
}

TEST(LifeTables, EachTableFallsStrictlyOverTheWholeAges)
{
    for (int t = 0; t < 8; ++t) {
        const LifeTable* table = FindLifeTable(QString::fromLatin1(kRaces[t]), QString::fromLatin1(kSexes[t]));
        ASSERT_NE(table, nullptr);
        // Starts at 1 because each age is compared with the one before; the last pair is 100
        // against 99.
        for (int x = 1; x <= 100; ++x) {
            EXPECT_LT(table->l[x], table->l[x - 1]) << kRaces[t] << kSexes[t] << " " << x;
            EXPECT_LT(table->e[x], table->e[x - 1]) << kRaces[t] << kSexes[t] << " " << x;
        }
        // As l falls at every step, a positive last entry means that all the earlier ones are
        // positive too.
        EXPECT_GT(table->l[100], 0);
    }
}

TEST(LifeTables, OnlyTheEightPairsHaveATable)
{
    // Each refused pair has one good code and one bad or empty one, so both arguments must count
    // in the lookup.
    EXPECT_EQ(FindLifeTable(QStringLiteral("all"), QStringLiteral("m")), nullptr);
    EXPECT_EQ(FindLifeTable(QStringLiteral("arace"), QStringLiteral("x")), nullptr);
    EXPECT_EQ(FindLifeTable(QString(), QStringLiteral("f")), nullptr);
    EXPECT_NE(FindLifeTable(QStringLiteral("h"), QStringLiteral("f")), nullptr);
}
