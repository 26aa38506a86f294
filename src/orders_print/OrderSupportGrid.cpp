// Item 2c: the support obligation for one to five or more children, eight
// rows of amounts in one box, and the reduced-support mark.
#include "common/SharedValues.h"
#include "orders_print/OrderRun.h"
#include "reports/PreviewDocument.h"

namespace {

struct GridColumn {
    const char* head;
    double headX;
};

constexpr GridColumn kColumns[] = {
    { " 1 child", OrderRun::Tab1 },
    { "2 children ", OrderRun::Tab3 },
    { "3 children ", OrderRun::Tab5 },
    { "4 children ", OrderRun::Tab7 },
    { "5 or more children", OrderRun::Tab9 },
};

struct GridRow {
    const char* label;
    const char* family; // the arrays are family1 to family5
    bool boldLabel;
};

constexpr GridRow kRows[] = {
    { "Support: ", "Support", false },
    { "Premium adjust. ", "Adj", false },
    { "Subtotal:", "Total", false },
    { "Ordinary medical: ", "OrdMed", false },
    { "Child care: ", "Care", false },
    { "Other: ", "Other", false },
    { "Benefit credit:", "SS", false },
    { "Total: ", "Grand", true },
};

constexpr double kLabelX = OrderRun::LeftMargin + 50;

// The rules between the columns; the first column begins after its row's label.
constexpr double kColumnRules[] = { 4070, 5870, 7670, 9470 };

} // namespace

// An amount ends half an inch right of where its column's head starts.
void PrintGridRow(CourtFormWriter& w, int index, const char* label, const char* family, bool boldLabel,
    int firstColumn, int columns)
{
    w.at(kLabelX);
    w.bold(boldLabel);
    w.text(QString::fromLatin1(label));
    w.bold(false);
    const double labelEnd = w.doc.DocX();
    // The subtotal and total are the sheet's sums in whole dollars; the other
    // rows print as typed, cents included, so the parts read as the sheet
    // added them.
    const bool sum = qstrcmp(family, "Total") == 0 || qstrcmp(family, "Grand") == 0;
    for (int c = 0; c < columns; ++c) {
        const QByteArray name = QByteArray(family) + QByteArray::number(firstColumn + c);
        const QString text = w.boxText(name.constData(), index);
        const QString amount = sum ? FormatAmountText(text, QStringLiteral("$###,##0"))
                                   : FormatTypedAmountText(text, QStringLiteral("$###,##0"));
        const double right = kColumns[c].headX + 720;
        const double left = c == 0 ? labelEnd + kCellClearance : kColumnRules[c - 1] + kCellClearance;
        const double width = w.doc.DocTextWidth(amount);
        // The boxes take words and any figure: what is wider than its column
        // is drawn smaller from the column's start, never over the label or
        // the rule before it.
        const bool last = c == columns - 1;
        if (width <= right - left) {
            w.at(right - width);
            if (last) w.line(amount);
            else w.text(amount);
        } else {
            w.at(left);
            w.doc.DocTextWithin(amount, right);
            if (last) w.line();
        }
    }
}

void PrintSixChildrenRows(CourtFormWriter& w, int index)
{
    for (const GridRow& r : kRows) PrintGridRow(w, index, r.label, r.family, r.boldLabel, 6, 1);
}

void PrintGridBody(CourtFormWriter& w, int index, const QString& sixChildrenNote, double noteX)
{
    PreviewDocument& doc = w.doc;
    w.at(kLabelX);
    w.text(QStringLiteral("Children supported:"));
    for (int c = 0; c < 5; ++c) {
        w.at(kColumns[c].headX);
        if (c == 4) w.line(QString::fromLatin1(kColumns[c].head));
        else w.text(QString::fromLatin1(kColumns[c].head));
    }
    w.at(kLabelX);
    const QString base =
        QStringLiteral("Base support: (includes support plus or minus premium adjustment for health-care insurance) ");
    if (shared().MinorChildren < 6) {
        w.line(base);
    } else {
        w.text(base);
        w.at(noteX);
        w.line(sixChildrenNote);
    }
    w.at(kLabelX);
    const double rowsTop = doc.DocY();
    for (int r = 0; r < 8; ++r) {
        PrintGridRow(w, index, kRows[r].label, kRows[r].family, kRows[r].boldLabel, 1, 5);
        if (r == 2 || r == 6) w.downX(0.5);
    }
    w.down(w.rowHeight / 4);
    w.rule();
    for (const double x : { 4070.0, 5870.0, 7670.0, 9470.0 }) doc.DocDrawLine(x, rowsTop, x, doc.DocY());
    w.down(w.rowHeight / 4);
    w.at(kLabelX);
    w.mark(w.checked("reduced", index));
    w.line(QStringLiteral("Support was reduced because payer's income was reduced."));
}

void PrintSupportObligationGrid(OrderRun& run)
{
    CourtFormWriter& w = run.w;
    PreviewDocument& doc = w.doc;
    w.size(9);
    w.bold(true);
    if (run.services) {
        w.at(OrderRun::LeftMargin);
        w.line(QStringLiteral("2. c. Support Obligation."));
    } else {
        w.text(QStringLiteral("2. c  Support Obligation"));
        w.line();
    }
    w.bold(false);
    w.down(w.rowHeight / 2);
    const double boxTop = doc.DocY();
    w.downX(0.5);
    PrintGridBody(w, 0,
        run.services ? QStringLiteral("(See #13 for 6 Children)") : QStringLiteral("(See #9 for 6 Children)"),
        OrderRun::Tab9 - 250);
    if (run.services) w.down(w.rowHeight / 4);
    const double boxBottom = doc.DocY();
    doc.DocDrawLine(OrderRun::LeftMargin, boxBottom, OrderRun::RightEdge, boxBottom);
    doc.DocDrawBox(OrderRun::LeftMargin, boxTop, OrderRun::RightEdge, boxBottom);
    if (run.services) w.downX(0.25);
    else w.down(w.rowHeight / 2);
}
