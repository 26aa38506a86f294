#pragma once
// What the child support and alimony reports share: the page grid their
// columns stand on, the preparer block's settings and a few writing steps on
// the preview document.
#include <QString>

class PreviewDocument;

// Columns of a page 12240 twips wide, in thirds.
namespace ReportGrid {
constexpr double PageWidth = 12240;
constexpr double PageThird = PageWidth / 3; // 4080
constexpr double ClaimValueRight = PageThird + 200; // 4280
constexpr double PayerLabelX = PageThird + 700; // 4780
constexpr double PayerValueRight = 2 * PageThird + 200; // 8360
constexpr double CaseDataX = 2 * PageThird + 700; // 8860
constexpr double SummaryRightX = PageWidth / 2; // 6120
constexpr double FirstLineY = 600;
} // namespace ReportGrid

// The five preparer settings, read afresh for each report. Reading them also
// refreshes the shared working copies of the name and office.
struct PreparerBlock {
    QString name, office;
    bool showName = true, showOffice = true, showDate = true;
};
PreparerBlock ReadPreparerBlock();
// A report's opening: the printer's font settings reset, 12 point Tahoma
// upright and regular, one blank line, then the first line's place.
void StartReport(PreviewDocument& doc);

// A label and the text a box holds (a case name, a preparer's office), ending
// the line: a tab or line break pasted into the box prints as the blank the
// box shows, where it broke the line or left a gap.
void WriteLabelledLine(PreviewDocument& doc, const QString& label, const QString& text);

// "    Prepared By:  ", "    Office:  " and "    Date:  " lines in the
// current font, each one whose switch is on.
void WritePreparerLines(PreviewDocument& doc, const PreparerBlock& block);

// The footer line at `y` on the page in hand, in the current font; where a
// long heading has pushed the body down to that line, just below the body
// instead, or at `y` on a new page when the page has no room left.
void WriteReportFooter(PreviewDocument& doc, double y, const QString& text);

// Today in the system's short date form.
QString ReportDateText();

// While it lives, a line started in a column right of the page's middle runs
// on to the page's edge instead of wrapping back under the left column: the
// columns are placed for the page, and a value pushed onto the next line at
// the margin would print over the claimant's column.
class ReportWideLines {
public:
    explicit ReportWideLines(PreviewDocument& doc);
    ~ReportWideLines();
    ReportWideLines(const ReportWideLines&) = delete;
    ReportWideLines& operator=(const ReportWideLines&) = delete;

private:
    PreviewDocument& doc_;
    double savedRight_;
};

// A text whose right edge ends at `rightEdge`, measured in the current font,
// or in a smaller one where the current would run over the text before it
// on the line; the line ends after it.
void WriteRightAligned(PreviewDocument& doc, double rightEdge, const QString& text);

// The filing status abbreviation: "S", "HH", "MFJ" or "MFS".
QString FilingStatusAbbreviation(const QString& status);

// A window's text box or option, when the window is loaded.
QString LoadedWindowText(const char* window, const char* box, const QString& fallback);
bool LoadedWindowOption(const char* window, const char* option);
bool LoadedWindowCheck(const char* window, const char* box);
