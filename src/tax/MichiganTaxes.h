#pragma once
// Michigan income tax and the income taxes of the listed Michigan cities.
#include <QString>
#include <cstdint>

// Sets michiganTax (whole dollars) from the Michigan taxable income, the number
// of personal exemptions and the federal earned income credit, 30% of which
// comes off as the refundable Michigan credit: the result may be below 0.
void CalculateMichiganTax(
    const float& taxableIncome, const int16_t& exemptions, const float& federalEIC, float& michiganTax);

// Sets cityTax (whole dollars, never below 0) by the city class: a resident
// class taxes residentIncome, a nonresident class nonresidentIncome. A class
// not in the table ("Other" included) has no city tax.
void CalculateCityTax(const float& residentIncome, const float& nonresidentIncome, const int16_t& exemptions,
    const QString& cityCode, float& cityTax);

// Whether the code is one of the table's classes: a party without one ("Other",
// or no code yet) pays the local tax typed for a non-listed area.
bool IsCityClass(const QString& cityCode);
