#include "pension_business/DialogPeriods.h"

#include "common/Numbers.h"

float DialogPeriodFactor(DialogPeriod from, DialogPeriod to)
{
    // Rows the old period, columns the new one.
    static const double factors[4][4] = {
        { 1.0, 1.0 / 12.0, 14.0 / 365.0, 7.0 / 365.0 },
        { 12.0, 1.0, 168.0 / 365.0, 84.0 / 365.0 },
        { 365.0 / 14.0, 365.0 / 168.0, 1.0, 1.0 / 2.0 },
        { 365.0 / 7.0, 365.0 / 84.0, 2.0, 1.0 },
    };
    return Sng(factors[int(from)][int(to)]);
}

QString DialogPeriodLabel(DialogPeriod period)
{
    switch (period) {
    case DialogPeriod::Yearly:
        return QStringLiteral("YEARLY");
    case DialogPeriod::Monthly:
        return QStringLiteral("MONTHLY");
    case DialogPeriod::SemiWeekly:
        return QStringLiteral("SEMIWEEKLY");
    case DialogPeriod::Weekly:
        return QStringLiteral("WEEKLY");
    }
    return QString();
}
