#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct CalculatorsValues {
    // The time-value calculator's chosen type, 0 until an option is chosen;
    // it outlives the window, so a reopened window still holds it.
    int16_t FinCalcType = 0;

    // The defined-benefit entries as the last check kept them; ages and
    // rates single, the pension double.
    QString PensionHolderName;
    float HolderAgeYears = 0;
    float HolderAgeMonths = 0;
    float PayableAgeYears = 0;
    float PayableAgeMonths = 0;
    float PayableAge = 0;
    float TerminationAgeYears = 0;
    float TerminationAgeMonths = 0;
    int16_t LifeTableModel = 0; // 1 by gender only, 2 by gender and race/ethnicity
    QString HolderSex; // "m", "f"
    QString HolderRace; // "arace", "b", "w", "h"
    double MonthlyPension = 0;
    float PensionDiscountRate = 0;
    float PensionTaxRate = 0;
};
