#pragma once
// The tables of the impute dialog: 2026 minimum hourly wages by state or
// locality and the 2025 census median yearly incomes by worker group, sex and
// age. Amounts are held as the texts shown; their number is read from the text.
#include <QString>
#include <QStringList>

// The list entries in the order shown, and the hourly rate text of one
// (an empty text when the entry is not in the list).
QStringList MinimumWageEntries();
QString MinimumWageText(const QString& entry);

// The ten age brackets in order, and the median yearly income text for one
// (empty when the bracket is not in the list).
QStringList MedianAgeBrackets();
QString MedianIncomeText(bool fullTimeOnly, bool female, const QString& ageBracket);

// A month of a 40-hour week at the hourly rate: rate x 365 / 84 x 40, unrounded.
double MonthlyMinimumWage(double hourlyRate);
