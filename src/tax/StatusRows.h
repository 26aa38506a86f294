#pragma once
// The tax tables hold a row for each filing status, named by its status word.
#include <QLatin1String>
#include <QString>

#include <cstddef>

// The row of `table` for the filing status; null for a status it lacks.
template <typename Row, std::size_t N> const Row* FindStatusRow(const Row (&table)[N], const QString& filingStatus)
{
    for (const Row& row : table)
        if (filingStatus == QLatin1String(row.status))
            return &row;
    return nullptr;
}
