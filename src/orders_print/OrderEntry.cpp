// Page 1 below the caption: how the order was entered, the recommendation
// (or the exemption without services), item 1's deviation marks, item 2a's
// payer box and children table and item 2b's effective date.
#include "common/SharedValues.h"
#include "orders_print/OrderRun.h"
#include "reports/PreviewDocument.h"

namespace {

using Op = FormOp;

constexpr FormWrite kEntryWithServices[] = {
    { .x = 720, .text = "This order is entered  " },
    { .op = Op::Check, .text = "[X] after hearing.   ", .alt = "[ ] after hearing.   ", .control = "hearing" },
    { .op = Op::Check, .text = "[X] after statutory review.   ", .alt = "[ ] after statutory review.   ",
        .control = "statutory" },
    { .op = Op::Check, .text = "[X] on stipulation/consent of the parties.   ",
        .alt = "[ ] on stipulation/consent of the parties.   ", .control = "stipulation" },
    { .op = Op::Line },
    { .x = 720, .op = Op::Check, .text = "[X] ", .alt = "[ ] ", .control = "FriendRec" },
    { .op = Op::Line, .text = "The friend of the court recommends support be ordered as follows." },
    { .x = 720, .op = Op::Check, .text = "[X] ", .alt = "[ ] ", .control = "Disagree" },
    { .text = "If you disagree with this recommendation, you must file a written objection with  " },
    { .text = "  ", .underline = true },
};

// Then the objection's office, drawn by PrintOrderEntry.
constexpr FormWrite kEntryWithServicesAfterObjection[] = {
    { .text = "  ", .underline = true },
    { .op = Op::Line, .text = "on or" },
    { .x = 720, .text = "before " },
    { .text = "21 days ", .bold = true },
    { .op = Op::Line,
        .text = "from the date this proposed order is mailed. If you do not object, this proposed order will be "
                "presented to the court" },
    { .x = 720, .op = Op::Line, .text = "for entry." },
    { .x = 720, .op = Op::Check, .text = "[X] ", .alt = "[ ] ", .control = "Calculations" },
    { .op = Op::Line, .text = "The calculations pursuant to MCL 552.505(1)(h) and MCL 552.517b are attached." },
};

constexpr FormWrite kEntryWithoutServices[] = {
    { .x = 720, .text = "This order is entered     " },
    { .op = Op::Check, .text = "[X] after hearing.     ", .alt = "[ ] after hearing.     ", .control = "nohearing" },
    { .op = Op::Check, .text = "[X] on stipulation/consent of the parties.     ",
        .alt = "[ ] on stipulation/consent of the parties.     ", .control = "nostipulation" },
    { .op = Op::Line },
    { .x = 720, .text = "An order exempting this case from friend of the court services was entered on " },
    { .text = "  ", .underline = true },
};

// Then the exemption's date, drawn by PrintOrderEntry.
constexpr FormWrite kEntryWithoutServicesAfterExemption[] = {
    { .op = Op::Line, .text = "  ", .underline = true },
    { .x = 720,
        .op = Op::Line,
        .text = "(NOTE: If there is no order exempting this case from friend of the court services, form FOC 10/52 "
                "must be used.)" },
};

constexpr FormWrite kItem1Heading[] = {
    { .x = 720, .op = Op::Line, .text = "IT IS ORDERED, ", .bold = true },
};

struct Item1 {
    const char* notModified; // item 1a's box and index
    int notModifiedIndex;
    const char* modified;    // item 1b's box
    const char* firstLine;
};

constexpr Item1 kItem1WithServices { "NotModified", 0, "Modified",
    "The Support provisions ordered do not follow the Michigan Child Support Formula. The attached deviation" };
constexpr Item1 kItem1WithoutServices { "NotModified", 1, "Provisions",
    "The Support provisions ordered do not follow the Michigan Child Support Formula. The Attached deviation" };

constexpr FormWrite kPayerCaptions[] = {
    { .x = 770, .text = "Payer", .size = 9 },
    { .text = " (person who is ordered to pay support):", .size = 8 },
    { .x = 5810, .text = "Support recipient", .size = 9 },
    { .op = Op::Line, .text = " (payee, person, or agency, to whom support is sent):", .size = 8 },
};

constexpr FormWrite kItem2b[] = {
    { .x = 720, .text = "b. Effective Date or Condition. ", .bold = true },
    { .text = "The payer shall pay a " },
    { .text = "monthly ", .bold = true },
    { .op = Op::Line, .text = "child support obligation for the children named above," },
    { .x = 720, .text = "  effective  " },
};

} // namespace

void PrintOrderEntry(OrderRun& run)
{
    CourtFormWriter& w = run.w;
    PreviewDocument& doc = w.doc;
    const double left = OrderRun::LeftMargin;
    const double right = OrderRun::RightEdge;

    // The objection's office and the exemption's date take any length on the
    // sheet: drawn smaller where they must be, their lines end with the
    // form's words before its edge.
    const auto fillIn = [&](const char* control, int blanks, const QString& after) {
        const double end = right - doc.DocTextWidth(after);
        w.write(FormWrite { .op = Op::Fill, .control = control, .underline = true, .blanks = blanks, .cellEnd = end });
    };
    if (run.services) {
        w.write(kEntryWithServices);
        fillIn("Objection", 45, QStringLiteral("  on or"));
        w.write(kEntryWithServicesAfterObjection);
        w.down(w.rowHeight / 2);
    } else {
        w.write(kEntryWithoutServices);
        fillIn("Exemption", 52, QStringLiteral("  "));
        w.write(kEntryWithoutServicesAfterExemption);
        w.down(w.rowHeight / 4);
        // Where a new line begins: the document's own margin.
        w.line(QStringLiteral("  "));
    }

    // Item 1.
    w.write(kItem1Heading);
    w.down(w.rowHeight / 2);
    w.at(720);
    w.line(QStringLiteral("1. Deviation from Michigan Child Support Formula"));
    w.down(w.rowHeight / 4);
    w.bold(false);
    const Item1& item1 = run.services ? kItem1WithServices : kItem1WithoutServices;
    w.at(920);
    w.mark(w.checked(item1.notModified, item1.notModifiedIndex));
    w.line(QStringLiteral(" a. The Support provisions ordered follow the Michigan Child Support Formula."));
    w.at(920);
    w.mark(w.checked(item1.modified));
    w.text(QStringLiteral(" b. "));
    const double deviationTextX = doc.DocX();
    w.line(QString::fromLatin1(item1.firstLine));
    w.at(deviationTextX);
    w.line(QStringLiteral("addendum (FOC 10d) provides the basis for the deviation and the required findings by the court."));
    w.down(w.rowHeight / 4);

    // Item 2a: the payer box.
    w.at(720);
    w.bold(true);
    w.line(QStringLiteral("2 a. Payer, Support Recipient, and Children Supported Under This Order."));
    w.bold(false);
    w.downX(0.5);
    const double payerBoxTop = doc.DocY();
    w.rule();
    w.down(w.rowHeight / 4);
    w.write(kPayerCaptions);
    w.size(9);
    // Each name keeps to its half of the box, as the child rows do.
    w.at(920);
    w.inCell(w.boxText("Payer"), OrderRun::ColumnDividerX);
    w.at(5960);
    w.inCell(w.boxText("Payee"), right);
    w.line();
    w.downX(0.5);
    w.rule();
    const double payerBoxBottom = doc.DocY();
    doc.DocDrawLine(OrderRun::ColumnDividerX, payerBoxTop, OrderRun::ColumnDividerX, payerBoxBottom);
    doc.DocDrawBox(left, payerBoxTop, right, payerBoxBottom);

    // Item 2a: the children, as many rows as minor children.
    w.down(w.rowHeight / 4);
    w.at(2160);
    w.text(QStringLiteral("Children's Names"));
    w.at(7488);
    w.line(QStringLiteral("Annual overnights with payer"));
    w.rule();
    const double childRowsTop = doc.DocY();
    static constexpr const char* kNames[] = { "Child1", "Child2", "Child3", "Child4", "Child5", "Child6" };
    static constexpr const char* kNights[] = { "OChild1", "OChild2", "OChild3", "OChild4", "OChild5", "OChild6" };
    const int children = shared().MinorChildren;
    for (int k = 0; k < 6 && children >= k + 1; ++k) {
        w.down(w.rowHeight / 4);
        // Typed text of any length stays in its cell, not past the page's
        // edge and over the rows below.
        w.at(820);
        w.inCell(w.boxText(kNames[k]), OrderRun::ColumnDividerX);
        w.at(8308);
        w.inCell(w.boxText(kNights[k]), right);
        w.line();
        w.down(w.rowHeight / 4);
        w.rule();
    }
    doc.DocDrawBox(left, payerBoxBottom, right, doc.DocY());
    doc.DocDrawLine(OrderRun::ColumnDividerX, childRowsTop, OrderRun::ColumnDividerX, doc.DocY());

    // Item 2b.
    w.down(w.rowHeight / 2);
    w.write(kItem2b);
    const QString date = w.boxText("SupportDate");
    const QString four(4, QLatin1Char(' '));
    if (date.isEmpty()) {
        w.underlined({ QString(16, QLatin1Char(' ')) });
    } else if (doc.DocX() + doc.DocTextWidth(QStringLiteral("   ") + date + four) <= OrderRun::RightEdge) {
        w.underlined({ QStringLiteral("   "), date + four });
    } else {
        // A condition is words of any length: past the edge its last words
        // would start a line at the margin, over "Date or condition".
        w.underline(true);
        w.text(QStringLiteral("   "));
        w.inCell(date, OrderRun::RightEdge, four);
        w.underline(false);
    }
    w.line();
    w.line(QStringLiteral("                        Date or condition"));
}
