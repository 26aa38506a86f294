#pragma once
// The formula's results written into the child support order sheet: one
// routine fills either copy of the support grid and its companion boxes, the
// order's own (element 0, and the single boxes of the form without
// Friend-of-the-Court services) or the deviation addendum's (element 1);
// and the grid columns, child lines and headings shown for the number of
// minor children.

enum class SupportGridCopy { Order, Addendum };

// Loads Form9 hidden when it is not loaded yet.
void FillSupportGrid(SupportGridCopy copy);

// Shows the columns of both grids, the child lines and their headings for
// MinorChildren (six or more as six) and hides the others; below one child
// nothing changes. Sets WorkingChildCount.
void ShowUCSOChildColumns();

#include <QString>

class VbForm;

// The preparer and court defaults as an order hand-off reads them; reading
// them also keeps the name and office in PreparerNameSetting and
// PreparerOfficeSetting, where the reports find them.
struct PreparerSettings {
    QString name, office, bar, phone, address1, address2;
    QString circuit, county, courtAddress1, courtAddress2, courtPhone;
    QString nameCheck, circuitCheck;
};
PreparerSettings ReadPreparerSettings();

// The attorney block of the preparer's side ("UCSONameCheck" "Yes" and the
// side's counsel key "True"; the defendant's side first) and the court block
// ("UCSOCircuitCheck" "Yes") of an order sheet, from the settings given. A
// line of the other side equal to the one written is emptied.
void FillPreparerBlocks(VbForm& sheet, const PreparerSettings& settings);
// "Bar No: ", the bar number, two blanks, "Phone No: ", the phone number.
QString BarAndPhoneLine(const QString& bar, const QString& phone);

// The case window's commands that open a case file straight onto an order
// sheet, without a new calculation. A cancelled or refused file changes no
// window.
void OpenUCSO();
void OpenUSSO();
// What the child support sheet's command does once the case is read, short
// of waiting for the sheet to paint.
void ShowOpenedCaseOnUCSO();
