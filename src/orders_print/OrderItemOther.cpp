// Item Other of the last regular page: its heading and reserved area, the
// six-children amounts, and the sheet's text written last, back up the page,
// with continuation pages for what does not fit.
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "orders/TextAreaLines.h"
#include "orders_print/OrderRun.h"
#include "reports/PreviewDocument.h"
#include "ui/VbControls.h"
#include "ui/VbForm.h"

#include <cmath>

namespace {

constexpr double kOtherBottomWithServices = 8928; // 6.2 in
constexpr double kOtherBottomWithout = 9072;      // 6.3 in
constexpr double kContinuationBottom = 14400;
constexpr double kTextLineX = OrderRun::LeftMargin + 400;

// Six stands for six or more minors: the case then prints their outcome here.
bool SixOrMoreChildren() { return shared().MinorChildren > 5; }

void SixChildrenGrid(OrderRun& run)
{
    CourtFormWriter& w = run.w;
    w.doc.DocY(run.otherTextTop);
    if (!run.services) w.downX(0.5);
    w.at(OrderRun::LeftMargin + 50);
    w.paragraph(QStringLiteral("The UCSO Form does not provide space for 6 child calculations, for example when there are "
                          "varying parenting (overnight) schedules. This case, for six minors, results in the "
                          "following outcome(s) per month:"));
    w.at(OrderRun::LeftMargin + 50);
    w.bold(true);
    w.line(QStringLiteral("6 Children"));
    w.bold(false);
    PrintSixChildrenRows(w, 0);
    w.line();
    run.otherTextTop = w.doc.DocY();
}

QString PageNumber(int n) { return FormatNumber(n, QStringLiteral("#")); }

// The header of a continuation page, ending on an empty line under the
// "(CONTINUED)" line.
void ContinuationHeader(OrderRun& run, int number, int total)
{
    CourtFormWriter& w = run.w;
    PreviewDocument& doc = w.doc;
    const QString caseNo = w.boxText("CaseNo");
    doc.DocY(1440);
    w.size(8);
    w.at(OrderRun::LeftMargin);
    w.bold(true);
    w.text(run.services ? QStringLiteral("Uniform Child Support Order  ")
                        : QStringLiteral("Uniform Child Support Order, No FOC Services  "));
    w.bold(false);
    w.text(QStringLiteral("(11/25)   "));
    w.at(OrderRun::Tab8 + 200);
    if (run.services) {
        w.text(QStringLiteral("Case No. "));
        const double caseX = doc.DocX();
        w.inCell(caseNo, OrderRun::RightEdge);
        // Begun at the right edge, the page number goes on at the next line's
        // start, and the rule at that line's top lies under the case number.
        w.at(OrderRun::RightEdge);
        w.text(QStringLiteral("Page "));
        w.text(PageNumber(number));
        w.text(QStringLiteral(" of "));
        w.text(PageNumber(total));
        doc.DocDrawLine(caseX, doc.DocY(), OrderRun::RightEdge, doc.DocY());
        w.line();
        w.size(9);
        w.line();
        w.line(QStringLiteral(" 13. Other: (CONTINUED)"));
    } else {
        w.bold(true);
        w.text(QStringLiteral("Case No. "));
        w.bold(false);
        const double caseX = doc.DocX();
        w.inCell(caseNo, OrderRun::RightEdge);
        w.line();
        doc.DocDrawLine(caseX, doc.DocY(), OrderRun::RightEdge, doc.DocY());
        w.text(QStringLiteral("Page "));
        w.text(PageNumber(number));
        w.text(QStringLiteral(" of "));
        w.text(PageNumber(total));
        w.line();
        w.line();
        w.size(9);
        w.at(OrderRun::LeftMargin);
        w.line(QStringLiteral(" 9. Other: (CONTINUED)"));
    }
    w.line();
}

} // namespace

void PrintItemOtherArea(OrderRun& run)
{
    CourtFormWriter& w = run.w;
    PreviewDocument& doc = w.doc;
    const bool otherChecked = w.checked("Other");
    const QString heading = QStringLiteral("Other: (Attach separate sheets as needed.) ");
    if (run.services) {
        // 8 points, as the page's header leaves it.
        w.at(OrderRun::LeftMargin);
        w.mark(otherChecked);
        w.text(QStringLiteral("13. "));
        w.bold(true);
        w.line(heading);
        w.bold(false);
        w.downX(0.25);
        run.otherTextTop = doc.DocY();
        doc.DocY(kOtherBottomWithServices);
        run.otherTextBottom = kOtherBottomWithServices;
        w.size(9);
        if (SixOrMoreChildren()) SixChildrenGrid(run);
    } else {
        w.downX(0.25);
        w.at(OrderRun::LeftMargin);
        w.mark(otherChecked || SixOrMoreChildren());
        w.at(run.itemTextX);
        w.text(QStringLiteral("9. "));
        w.bold(true);
        w.line(heading);
        w.down(w.rowHeight / 4);
        w.bold(false);
        run.otherTextTop = doc.DocY();
        doc.DocY(kOtherBottomWithout);
        run.otherTextBottom = kOtherBottomWithout;
    }
}

void PrintSixChildrenGrid(OrderRun& run)
{
    // With services the grid stands in the area already, before item 14.
    if (!run.services && SixOrMoreChildren()) SixChildrenGrid(run);
}

void PrintItemOtherText(OrderRun& run)
{
    CourtFormWriter& w = run.w;
    PreviewDocument& doc = w.doc;
    const auto* box = w.sheet ? dynamic_cast<const VbTextArea*>(w.sheet->control(QStringLiteral("OtherText"))) : nullptr;
    if (!box) return;
    w.size(9);
    w.bold(false);
    w.underline(false);
    doc.DocMeasureText(QStringLiteral("N"));
    const double h = doc.DocLineHeight();
    if (!(h > 0)) return;
    doc.DocY(run.otherTextTop);

    auto& shared_ = shared();
    TextBoxLineCount = GetTextBoxWrittenLineCount(*box);
    int s = 0;
    TextBoxLineIndex = 0;
    int k = int(std::floor((run.otherTextBottom - run.otherTextTop) / h));
    // Item 14 starts half an X under the area: a last line running past that
    // would print over it, so the regular page then takes one line fewer.
    if (run.services && run.otherTextTop + (k + 1) * h > run.otherTextBottom + w.xHeight() * 0.5) --k;
    int n = 0;
    const int E = shared_.UCSOExtraPages;
    const int first = run.services ? 4 : 3;

    auto printLine = [&](int i) {
        TextBoxLineText = GetTextBoxLine(i, *box);
        w.at(kTextLineX);
        w.line(TextBoxLineText);
    };
    while (TextBoxLineIndex < TextBoxLineCount) {
        if (TextBoxLineCount - s <= k) {
            for (TextBoxLineIndex = s; TextBoxLineIndex <= TextBoxLineCount; ++TextBoxLineIndex)
                printLine(TextBoxLineIndex);
            run.otherTextTop = doc.DocY();
            continue;
        }
        for (TextBoxLineIndex = s; TextBoxLineIndex <= s + k; ++TextBoxLineIndex) printLine(TextBoxLineIndex);
        if (TextBoxLineIndex >= TextBoxLineCount) break;
        if (shared_.UCSOExtraPages < INT16_MAX) ++shared_.UCSOExtraPages;
        ++n;
        doc.DocNewPage();
        s = s + k + 1;
        run.otherTextBottom = kContinuationBottom;
        ContinuationHeader(run, first + n, first + E);
        run.otherTextTop = doc.DocY();
        doc.DocMeasureText(QStringLiteral("N"));
        k = int(std::floor((kContinuationBottom - run.otherTextTop) / doc.DocLineHeight()));
    }
}
