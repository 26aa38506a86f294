#pragma once
// The Alimony Report: the last alimony computation written into the preview
// document, one page from the title down to the footer.
#include "common/Variant.h"

#include <QString>

class PreviewDocument;

// What the report takes from the alimony result window and the alimony
// computation; the incomes, taxes and case facts it reads from the shared
// values of the case and tax runs.
struct AlimonyReportInputs {
    // The result window's boxes as shown.
    QString claimantName = QStringLiteral(" ");
    QString caseNumber = QStringLiteral(" ");
    QString caseScoreText;
    QString discountText;
    // The computation's results.
    float caseScore = 0;
    float suggestedAward = 0; // yearly, before any change by the user
    float award = 0; // yearly, in force
    QString strengthText, termLine1, termLine2, taxNote;
    float claimNetWithAlimony = 0, payerNetWithAlimony = 0;
    Variant presentValue; // "" until a present value is asked for
    float presentValueYears = 0, presentValueTaxRate = 0;
};

inline const QString AlimonyReportFooter = QStringLiteral("Recommended Alimony Report  -  Tallyra 2026 -Michigan");
constexpr double AlimonyFooterY = 14640;

// Writes the whole report into a begun document and ends it.
void PrintAlimonyReport(PreviewDocument& doc, const AlimonyReportInputs& in);

// Read from the alimony values and Form3's boxes as they stand.
AlimonyReportInputs GatherAlimonyReportInputs();
// The alimony result window's "Preview/Print Or Save As PDF".
void PreviewAlimonyReport();
