#pragma once
// The gross income worksheet, printed straight onto the printer: the
// two-party page and, for a party filing jointly, the party's joint page.
#include <QString>
#include <array>

class QWidget;

// One person's column of the worksheet, as the income windows left it.
struct WorksheetColumn {
    // Gross income rows 1 to 15 of the table (wages to non-FICA taxable income).
    std::array<double, 15> income{};
    double totalIncome = 0;
    // IRA, other adjustments, SE retirement, SE health insurance.
    std::array<double, 4> adjustments{};
    bool itemizes = false;
    double itemizedTotal = 0;
    bool earnedIncomeCredit = false;
    double otherFederalCredits = 0;
    // Prior alimony before 2019 and after 2018, other children's health
    // insurance, life insurance, mandatory withholdings, mandatory health care.
    std::array<double, 6> deductions{};
};

// What the worksheet prints, read from the case and income windows.
struct IncomeWorksheet {
    QString caseName;
    QString caseNumber;
    bool claimantIsMother = true; // MomOption
    bool claimantIsFather = false; // DadOption
    bool roleRowShown = true; // MomOption visible
    bool claimFilesJointly = false; // ClaimMFJ
    bool payerFilesJointly = false; // PayerMFJ
    WorksheetColumn claim, payer, claimSpouse, payerSpouse;
};

// Prints the worksheet as one document of one to three pages and ends it.
// A printer failure stops it and passes on as PrinterError.
void PrintIncomeWorksheet(const IncomeWorksheet& sheet);

// The worksheet of the case as the case and income windows hold it.
IncomeWorksheet GatherIncomeWorksheet();
void PrintIncomeReport();
// "Print Income Popup": the printer dialog, then the worksheet. A cancel
// prints nothing and says nothing; a printer failure says so.
void PrintIncomePopup(QWidget* parent);

