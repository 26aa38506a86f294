#pragma once
// The 2017 United States Life Tables (National Center for Health Statistics,
// National Vital Statistics Reports Vol. 68 No. 7, June 24, 2019) by sex,
// for all races and for the white, black and Hispanic populations, ages 0
// to 100. Built from data/us-life-tables-2017.csv.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct LifeTable {
    // Survivors to exact age x out of 100 born (the published count out of
    // 100,000 divided by 1,000), and the expectation of life at x in years.
    std::array<double, 101> l {};
    std::array<double, 101> e {};
};

// The table of a race code ("arace" all races, "w", "b", "h") and a sex code
// ("m", "f"); nullptr for any other pair.
const LifeTable* FindLifeTable(const QString& race, const QString& sex);

// The rows of a data file compiled in by cmake/EmbedTable.cmake: the header
// line is skipped, each other line split at its commas.
std::vector<QStringList> EmbeddedRows(const char* const* lines, int count);
