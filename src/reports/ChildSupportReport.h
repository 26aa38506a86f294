#pragma once
// The Child Support Report: the last child support run written into the
// preview document, from the title down to the footer.
#include <QString>

class PreviewDocument;

// What the report takes from windows rather than shared values.
struct ChildSupportReportWindows {
    QString claimantName = QStringLiteral(" "); // the result window's boxes
    QString caseNumber = QStringLiteral(" ");
    bool momOption = false; // the case window's role of the claimant
    bool dadOption = false;
    bool claimRepPayee = false; // the income windows' representative-payee boxes
    bool payerRepPayee = false;
};

// Read from Form5, Form1, Form12 and Form13 as they stand.
ChildSupportReportWindows GatherChildSupportReportWindows();

// The footer; its wording names the report and the program.
inline const QString ChildSupportReportFooter = QStringLiteral("Recommended Child Support Report  -  Tallyra 2026 -Michigan");
constexpr double ChildSupportFooterY = 14840;

// Writes the whole report into a begun document and ends it.
void PrintChildSupportReport(PreviewDocument& doc, const ChildSupportReportWindows& windows);
void PrintChildSupportReport(PreviewDocument& doc);

// The result window's "Preview/Print Or Save As PDF".
void PreviewChildSupportReport();
