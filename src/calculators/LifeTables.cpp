/*
 * Parses the compiled-in life table rows into one table per race and sex code, and answers lookups
 * from that map, which the first lookup builds.
 */
#include "calculators/LifeTables.h"

#include <map>
#include <utility>

extern const char* const kUsLifeTables2017[];
extern const int kUsLifeTables2017Lines;

std::vector<QStringList> EmbeddedRows(const char* const* lines, int count)
{
    std::vector<QStringList> rows;
    for (int i = 1; i < count; ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (!line.isEmpty()) rows.push_back(line.split(u','));
    }
    return rows;
}

namespace {

using Key = std::pair<QString, QString>; // race code, sex code

// The data file names the populations; the program's codes are shorter.
QString raceCode(const QString& population)
{
    if (population == QLatin1String("all")) return QStringLiteral("arace");
    if (population == QLatin1String("white")) return QStringLiteral("w");
    if (population == QLatin1String("black")) return QStringLiteral("b");
    if (population == QLatin1String("hispanic")) return QStringLiteral("h");
    return QString();
}

std::map<Key, LifeTable> buildTables()
{
    std::map<Key, LifeTable> tables;
    for (const QStringList& row : EmbeddedRows(kUsLifeTables2017, kUsLifeTables2017Lines)) {
        if (row.size() != 5) continue;
        const int age = row[2].toInt();
        // The arrays hold 101 entries, so an age outside 0 to 100 would write past their ends.
        if (age < 0 || age > 100) continue;
        // The first row of a pair creates its table filled with zeros; later rows fill in the same
        // one, in whatever order the ages come.
        LifeTable& t = tables[{ raceCode(row[0]), row[1] }];
        // A count of 99,000 survivors becomes 99.0.
        t.l[age] = row[3].toDouble() / 1000;
        t.e[age] = row[4].toDouble();
    }
    return tables;
}

} // namespace

const LifeTable* FindLifeTable(const QString& race, const QString& sex)
{
    // Built once and never changed, so the pointers returned stay good until the program ends.
    static const std::map<Key, LifeTable> tables = buildTables();
    const auto it = tables.find({ race, sex });
    return it == tables.end() ? nullptr : &it->second;
}
