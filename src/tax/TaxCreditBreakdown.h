#pragma once
// One party's federal tax credits as the last tax run left them, as text
// lines: on the breakdown window and on the printed report.
#include "tax/NetIncomes.h"

#include <QString>
#include <QStringList>

// The values the breakdown reads, yearly.
struct TaxCreditValues {
    QString filingStatus;
    float careCredit = 0;
    float otherCredits = 0;
    float federalTax = 0; // the party's share for a joint filer
    float mfjShare = 0;
    float childTaxCredit = 0;
    float additionalCTC = 0;
    float earnedIncomeCredit = 0;
    float taxCredits = 0; // all but the care credit; prorated for a joint filer
    float businessIncome = 0;
    float spouseBusinessIncome = 0;
    float businessDeduction = 0;
    float lossCarryover = 0;
    float pensionDeduction = 0;
    float overtimeDeduction = 0;
    float tipsDeduction = 0;
    float returnFederalTax = 0; // the whole return's, a joint filer's before the share
};

// The party's values from the shared values.
TaxCreditValues TaxCreditValuesOf(Party party);

// The case window's role options: which one is selected.
enum class RoleOption { Mom, Dad, Neither };

// The title line by the roles and the custody mode ("ThirdSepHouse" is
// nonparent custody).
QString TaxCreditTitle(Party party, RoleOption role, const QString& custodyCode);

// The child tax credit usable against the tax, the nonrefundable subtotal and
// the total, worked out in single precision. A joint filer's are held to the
// joint return's whole tax, as the run held them.
float UsableChildTaxCredit(const TaxCreditValues& v);
float NonrefundableSubtotal(const TaxCreditValues& v);
float TotalTaxCredits(const TaxCreditValues& v);

// The lines of the window (with the deduction lines) or of the printed
// report (credit lines only, with the report's own texts).
enum class BreakdownMedium { Screen, Paper };
QStringList TaxCreditLines(
    Party party, const TaxCreditValues& v, RoleOption role, const QString& custodyCode, BreakdownMedium medium);
