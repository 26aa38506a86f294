/*
 * Holds two fixed tables as display text and answers lookups on them with a linear search for an
 * exact match. The list functions hand out the row names in table order; the text functions take
 * one of those names back and return the amount beside it. An unknown name gives an empty string,
 * which a caller can tell from an amount. The only calculation on an amount is the conversion of
 * an hourly rate to a month.
 */
#include "income/ImputeTables.h"

namespace {
// The entry is both the text listed and the key searched for, so each spelling has to stay unique:
// the first matching row wins.
struct WageRow {
    const char* entry;
    const char* hourly;
};

// Rates in force on 1 January 2026, as the dialog's "2026 State Min Wage"
// promises. Keep them to the law: a rate no state sets would be imputed to a
// party and put before the court.
// clang-format off
constexpr WageRow kWages[] = {
    {"Alabama", "$7.25"},
    {"Alaska", "$13.00"},
    {"Arizona", "$15.15"},
    {"Arkansas", "$11.00"},
    {"California (26+ employees)", "$16.90"},
    {"California (< 26 employees)", "$16.90"},
    {"Colorado", "$15.16"},
    {"Connecticut", "$16.94"},
    {"Delaware", "$15.00"},
    {"Wash D.C.", "$17.95"},
    {"Florida", "$14.00"},
    {"Georgia", "$7.25"},
    {"Hawaii", "$16.00"},
    {"Idaho", "$7.25"},
    {"Illinois", "$15.00"},
    {"Indiana", "$7.25"},
    {"Iowa", "$7.25"},
    {"Kansas", "$7.25"},
    {"Kentucky", "$7.25"},
    {"Louisiana", "$7.25"},
    {"Maine", "$15.10"},
    {"Maryland", "$15.00"},
    {"MD-Montgomery (51+ employees)", "$17.65"},
    {"MD-Montgomery (11-50 employees)", "$16.00"},
    {"MD-Montgomery (<11 employees)", "$15.50"},
    {"MD-Howard", "$16.00"},
    {"Massachusetts", "$15.00"},
    {"Michigan", "$13.73"},
    {"Minnesota", "$11.41"},
    {"Mississippi", "$7.25"},
    {"Missouri", "$15.00"},
    {"Montana", "$10.85"},
    {"Nebraska", "$15.00"},
    {"Nevada", "$12.00"},
    {"New Hampshire", "$7.25"},
    {"New Jersey", "$15.92"},
    {"New Mexico", "$12.00"},
    {"New York", "$16.00"},
    {"North Carolina", "$7.25"},
    {"North Dakota", "$7.25"},
    {"Ohio", "$11.00"},
    {"Oklahoma", "$7.25"},
    {"Oregon", "$15.05"},
    {"Pennsylvania", "$7.25"},
    {"Rhode Island", "$16.00"},
    {"South Carolina", "$7.25"},
    {"South Dakota", "$11.85"},
    {"Tennessee", "$7.25"},
    {"Texas", "$7.25"},
    {"Utah", "$7.25"},
    {"Vermont", "$14.42"},
    {"Virginia", "$12.77"},
    {"Washington DC", "$17.95"},
    {"Washington", "$17.13"},
    {"WA-Seatac", "$20.74"},
    {"WA-Seattle", "$21.30"},
    {"WA-Tacoma", "$17.13"},
    {"WA-Tukwila", "$21.65"},
    {"West Virginia", "$8.75"},
    {"Wisconsin", "$7.25"},
    {"Wyoming", "$7.25"},
};

// MedianIncomeText computes its index from this column order, so the four figures cannot be
// rearranged without changing that index.
struct MedianRow {
    const char* age;
    // All workers male, female; full-time male, female.
    const char* medians[4];
};

constexpr MedianRow kMedians[] = {
    {"15-24", {"$25,090", "$21,900", "$41,450", "$37,180"}},
    {"25-29", {"$52,050", "$45,900", "$60,720", "$52,600"}},
    {"30-34", {"$62,220", "$51,870", "$70,440", "$61,180"}},
    {"35-39", {"$72,520", "$55,590", "$78,670", "$65,020"}},
    {"40-44", {"$75,040", "$57,940", "$81,180", "$66,040"}},
    {"45-49", {"$78,090", "$59,580", "$83,470", "$66,160"}},
    {"50-54", {"$80,660", "$60,240", "$88,880", "$69,480"}},
    {"55-59", {"$77,390", "$56,030", "$85,550", "$62,320"}},
    {"60-64", {"$77,190", "$52,210", "$84,760", "$61,730"}},
    {"65+",   {"$80,240", "$53,590", "$100,100", "$67,210"}},
};
// clang-format on
}

QStringList MinimumWageEntries()
{
    QStringList list;
    for (const auto& w : kWages) list << QString::fromLatin1(w.entry);
    return list;
}

QString MinimumWageText(const QString& entry)
{
    for (const auto& w : kWages)
        if (entry == QLatin1String(w.entry)) return QString::fromLatin1(w.hourly);
    return QString();
}

QStringList MedianAgeBrackets()
{
    QStringList list;
    for (const auto& m : kMedians) list << QString::fromLatin1(m.age);
    return list;
}

QString MedianIncomeText(bool fullTimeOnly, bool female, const QString& ageBracket)
{
    // The worker group adds 0 or 2 and the sex adds 0 or 1. For a full-time woman aged 25-29 the
    // index is 2 + 1 = 3, which gives $52,600.
    for (const auto& m : kMedians)
        if (ageBracket == QLatin1String(m.age)) return QString::fromLatin1(m.medians[(fullTimeOnly ? 2 : 0) + (female ? 1 : 0)]);
    return QString();
}

double MonthlyMinimumWage(double hourlyRate)
{
    // 365 / 84 is 365 / 7 / 12, the average number of weeks in a month, about 4.345, so 40 hours a
    // week make about 173.81 hours. A rate of $7.25 gives about $1,260.12 a month.
    return hourlyRate * (365.0 / 84.0 * 40.0);
}
