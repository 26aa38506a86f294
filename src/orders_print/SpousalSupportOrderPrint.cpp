/*
 * Prints the two-page Michigan spousal support order, with or without friend of the court
 * services, from the boxes of the Form11 sheet. PrintOrder calls WriteOrder twice, first on a
 * scratch copy to count the pages the Other text spills onto, then on the real document with the
 * right page total. WriteOrder builds a Run and hands it down the page from step to step; each
 * step starts where the writer's position was left and may store an x or y that a later one needs.
 * A SpousalForm constant supplies the wording and spacing that differ between the two forms. The
 * steps must run in order, with the Other text last, because it can add pages.
 */
#include "orders_print/SpousalSupportOrderPrint.h"

#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "orders/Form11.h"
#include "orders/OrderLinks.h"
#include "orders/TextAreaLines.h"
#include "orders_print/CourtFormWriter.h"
#include "reports/DirectPrinter.h"
#include "reports/PreviewDocument.h"
#include "reports/VbPreview.h"
#include "ui/VbControls.h"
#include "ui/VbForm.h"

#include <cmath>

namespace {

// Positions are in twips, 1440 to the inch, so an offset of 720 is half an inch.
constexpr double L = kFormLeftMargin;
constexpr double R = kFormRightEdge;
// The title band has three cells. The middle one runs from L + 3240 to L + 7560, which makes it
// 4320 wide; Centred uses that width as a plain number, so it must change along with these two.
constexpr double MiddleCell = L + 3240;
constexpr double RightCell = L + 7560;
// The party boxes leave a gap from L + 5040 to L + 5760, half an inch, where PartyBoxes sets the
// "V".
constexpr double DefendantColumn = L + 5760;
constexpr double PlaintiffRight = L + 5040;
constexpr double PhoneColumn = L + 9000;

// What the two forms do differently, everything else being shared.
struct SpousalForm {
    // Chooses the branch where the forms differ in layout and not just in wording; several steps
    // read it as foc.
    bool services;
    const char* standardItem;     // the ordering line's item reference
    const char* standardNote;
    const char* supportLine;
    // The item numbers are plain text spread over this table, EntryAndSupport, the page 2 item
    // lists and FixedItems. Adding or dropping an item means renumbering in all of these, and in
    // the wording that refers to the Other item by number.
    const char* taxNumber;
    const char* taxLine;
    const char* paymentsNumber;
    const char* formNumber;
    const char* runningTitle;
    // Measured from the top of the page: 10224 twips is 7.1 inches and 9936 is 6.9. A smaller
    // value moves the signatures up and takes the same height away from the Other text.
    double signatureY;            // also page 2's bottom limit for the Other text
    int certificateGap;           // empty lines before the date and signature
    const char* continued;
};

constexpr SpousalForm kWithServices {
    true,
    "IT IS ORDERED, UNLESS OTHERWISE ORDERED IN ITEM 11:  ",
    "Standard provisions have been modified (see item 11).",
    "Spousal Support shall be paid monthly through the Michigan State Disbursement Unit as follows:",
    "4. ",
    "This order modifies a spousal support order entered on or before December 31, 2018. For tax purposes, the "
    "payments",
    "5. ",
    "Form FOC 10b, Rev. 7/22",
    "Uniform Spousal Support Order   (7/22)",
    10224,
    3,
    " 11. Other: (CONTINUED)",
};

// This form has no income withholding item, so tax is item 3 here and not 4, and payments item 4
// and not 5. Page 2 also leaves out the fees and property settlement items, which brings Other
// from 11 down to 8.
constexpr SpousalForm kWithoutServices {
    false,
    "IT IS ORDERED, UNLESS OTHERWISE ORDERED IN ITEM 8:  ",
    "Standard provisions have been modified (see item 8).",
    "Spousal Support shall be paid monthly as follows:",
    "3. ",
    "This order modifies a spousal support order entered on or before December 31, 2018. For tax purposes, the "
    "payments ",
    "4. ",
    "Form FOC 10c, Rev. 7/22",
    "Uniform Spousal Support Order, No Friend of Court Services   (7/22)",
    9936,
    2,
    " 8. Other: (CONTINUED)",
};

// The state of one printing, passed by reference through the steps. WriteOrder makes a fresh one
// each time, so nothing measured in the scratch run carries over into the real one.
struct Run {
    CourtFormWriter w;
    // A reference, so the form must outlive the run; both forms are constants at namespace scope.
    const SpousalForm& form;
    // Set by EntryAndSupport after item 1's number and read by FixedItems on page 2, so that the
    // titles on both pages line up. Until then it is 0, which would put the titles at the left
    // edge of the paper.
    double supportTitleX = 0;
    // Where the Other text starts on the page being filled: set by FixedItems for page 2, then by
    // OtherText after each continuation header.
    double textTop = 0;
    int pageTotal = 2;          // the two pages and the continuation pages
    int continuationPages = 0;  // written so far

    PreviewDocument& doc() const { return w.doc; }
    double y() const { return w.doc.DocY(); }
    void quarter() { w.down(w.rowHeight / 4); }
    void half() { w.down(w.rowHeight / 2); }
    // Draws at the current height without moving the position. After a line() that is the foot of
    // the row just written; before a label it is the top of the label's row.
    void lineAt(double x1, double x2) const { w.doc.DocDrawLine(x1, y(), x2, y()); }
    QString box(const char* name) const { return w.boxText(name); }
    void mark(const char* name) const { w.mark(w.checked(name)); }
    void option(const char* name) const { w.mark(w.selected(name)); }
    QString s(const char* t) const { return QString::fromLatin1(t); }
    // The one place that reads pageTotal, so a provisional total in the scratch run changes the
    // printed number and not the flow of the steps.
    QString of(int page) const
    {
        return QStringLiteral("Page %1 of %2")
            .arg(FormatNumber(page, QStringLiteral("#")), FormatNumber(pageTotal, QStringLiteral("#")));
    }
};

// Centres in the middle cell by halving what the text leaves free: a text 3000 wide leaves 1320,
// so it starts 660 right of the cell's edge. The width is measured in the current font, so size
// and bold must be set before the call.
void Centred(Run& r, const QString& t)
{
    r.w.at(MiddleCell + (4320 - r.doc().DocTextWidth(t)) / 2);
    r.w.text(t);
}

void TitleBand(Run& r)
{
    CourtFormWriter& w = r.w;
    r.doc().DocY(kFormTopLine);
    w.downX(0.5);
    w.rule();
    // Kept because the upright rules can be drawn only once the foot of the band is known, at the
    // end of this function.
    const double topRule = r.y();
    w.downX(0.5);
    w.size(9);
    w.bold(true);
    w.at(L + 540);
    w.text(QStringLiteral("STATE OF MICHIGAN"));
    Centred(r, QStringLiteral("UNIFORM SPOUSAL SUPPORT ORDER"));
    w.at(L + 8280);
    w.line(QStringLiteral("CASE NO. and JUDGE"));

    w.at(L + 180);
    w.inCell(r.box("Circuit"), MiddleCell, QStringLiteral(" JUDICIAL CIRCUIT"));
    if (r.form.services) {
        w.at(MiddleCell + 90);
        r.option("ExParte");
        w.text(QStringLiteral("EX PARTE  "));
        w.at(L + 5760);
        r.option("Temp");
        w.text(QStringLiteral("TEMPORARY  "));
    } else {
        // The subtitle takes the place where the other form prints its first two order types, so
        // here the four types share the next row.
        Centred(r, QStringLiteral("NO FRIEND OF COURT SERVICES"));
    }
    w.at(RightCell + 200);
    w.inCell(r.box("CaseNo"), R);
    w.line();

    w.at(L + 180);
    w.inCell(r.box("County"), MiddleCell, QStringLiteral(" COUNTY"));
    w.at(MiddleCell + 90);
    if (r.form.services) {
        r.option("Mod");
        w.text(QStringLiteral("MODIFIED  "));
        w.at(L + 5760);
        r.option("Final");
        w.text(QStringLiteral("FINAL"));
    } else {
        // Four marks with their words have to fit the middle cell in one row, hence 7 points; the
        // size goes back to 9 before the judge's name.
        w.size(7);
        r.option("ExParte");
        w.text(QStringLiteral("EX PARTE  "));
        r.option("Temp");
        w.text(QStringLiteral("TEMPORARY  "));
        r.option("Mod");
        w.text(QStringLiteral("MODIFIED  "));
        r.option("Final");
        w.text(QStringLiteral("FINAL"));
    }
    w.at(RightCell + 200);
    w.size(9);
    // The judge's box takes any length; the name stays on the form.
    w.inCell(r.box("Judge"), R);
    w.line();
    w.downX(0.5);
    const double bandRule = r.y();
    w.rule();

    w.at(L);
    w.text(QStringLiteral("Court address"));
    w.at(PhoneColumn);
    w.line(QStringLiteral("Court telephone no."));
    w.bold(false);
    r.quarter();
    w.at(L + 200);
    w.inCell(r.box("CourtAdd1"), PhoneColumn);
    w.line();
    w.at(L + 200);
    w.inCell(r.box("CourtAdd2"), PhoneColumn);
    w.at(PhoneColumn);
    w.inCell(r.box("CourtPhone"), R);
    w.line();
    r.half();
    // The band's height depends on the rows written, so the dividers run between the two kept
    // heights, topRule and bandRule.
    r.doc().DocDrawLine(MiddleCell, topRule, MiddleCell, bandRule);
    r.doc().DocDrawLine(RightCell, topRule, RightCell, bandRule);
}

// One row of the two party boxes. left and right are the stems of the sheet's box names, to which
// PartyBoxes adds a line number: "PAttorney" with 5 lines reads PAttorney1 to PAttorney5.
struct BoxPair {
    const char* leftCaption;
    const char* rightCaption;
    const char* left;
    const char* right;
    int lines;
};

constexpr BoxPair kPairs[] = {
    { "Plaintiff's name, address, and telephone no.", "Defendant's name, address, and telephone no.", "Plaintiff",
        "Defendant", 4 },
    { "Plaintiff's attorney name, bar no., address, and telephone no.",
        "Defendant's attorney name, bar no., address, and telephone no.", "PAttorney", "DAttorney", 5 },
    { "Plaintiff's source of income name, address, and telephone no. ",
        "Defendant's source of income name, address, and telephone no.", "PIncome", "DIncome", 4 },
};

// Writes both columns row by row, so they keep the same height, and draws the two frames
// afterwards, when the bottom is known.
void PartyBoxes(Run& r)
{
    CourtFormWriter& w = r.w;
    const double boxTop = r.y();
    for (const BoxPair& pair : kPairs) {
        // Comparing addresses finds the first pair, which needs no rule above it because the
        // frame's top edge is there.
        if (&pair != kPairs) {
            r.quarter();
            r.lineAt(L, PlaintiffRight);
            r.lineAt(DefendantColumn, R);
        }
        w.at(L + 50);
        w.size(8);
        w.text(r.s(pair.leftCaption));
        w.at(DefendantColumn + 50);
        w.line(r.s(pair.rightCaption));
        r.quarter();
        w.size(9);
        for (int k = 1; k <= pair.lines; ++k) {
            w.at(L + 200);
            w.inCell(r.box((QByteArray(pair.left) + QByteArray::number(k)).constData()), PlaintiffRight);
            // The "V" stands between the names in the first pair alone, on its second line. L +
            // 5400 is the middle of the gap between L + 5040 and L + 5760.
            if (&pair == kPairs && k == 2) {
                w.at(L + 5400);
                w.text(QStringLiteral("V "));
            }
            w.at(DefendantColumn + 200);
            w.inCell(r.box((QByteArray(pair.right) + QByteArray::number(k)).constData()), R);
            w.line();
        }
    }
    r.quarter();
    const double boxBottom = r.y();
    r.doc().DocDrawBox(L, boxTop, PlaintiffRight, boxBottom);
    r.doc().DocDrawBox(DefendantColumn, boxTop, R, boxBottom);
    r.half();
    w.at(L);
}

// Writes the entry line, the ordering line and item 1 with its table, then leads into the end
// events. The withholding item exists only with services, so the sentence on when the order ends
// is item 3 there and item 2 otherwise.
void EntryAndSupport(Run& r)
{
    CourtFormWriter& w = r.w;
    const bool foc = r.form.services;
    w.bold(true);
    w.text(QStringLiteral("This order is entered     "));
    w.mark(w.checked("hearing"), QStringLiteral("[X] after hearing.     "), QStringLiteral("[ ] after hearing.     "));
    w.mark(w.checked("stipulation"), QStringLiteral("[X] on stipulation/consent of the parties.     "),
        QStringLiteral("[ ] on stipulation/consent of the parties.     "));
    w.bold(false);
    if (foc) r.half();
    w.line();
    if (!foc) r.half();

    w.at(L);
    w.bold(true);
    w.text(r.s(r.form.standardItem));
    w.bold(false);
    r.mark("Standprovisionscheck");
    w.text(r.s(r.form.standardNote));
    if (foc) {
        r.half();
        w.line();
    } else {
        w.line();
        w.line();
    }

    w.at(L);
    w.text(QStringLiteral("1."));
    // Taken right after the number is written, since the x depends on the width of "1." in the
    // current font; the 60 twips are the space before the title.
    r.supportTitleX = r.doc().DocX() + 60;
    w.at(r.supportTitleX);
    w.bold(true);
    w.text(QStringLiteral("Spousal Support. "));
    w.bold(false);
    w.line(r.s(r.form.supportLine));

    r.quarter();
    w.downX(0.5);
    const double top = r.y();
    w.rule();
    r.quarter();
    w.at(L + 50);
    w.text(QStringLiteral("Payer: "));
    w.at(L + 2880);
    w.text(QStringLiteral("Payee:"));
    w.at(L + 5904);
    w.text(QStringLiteral("Amount"));
    w.at(L + 8064);
    w.line(QStringLiteral("Effective date:"));
    // Typing keeps the names and the date to their cells, but a case file or
    // a narrower face the sheet showed while they were typed lets them past.
    w.at(L + 200);
    w.inCell(r.box("USSOPayer"), L + 2830);
    w.at(L + 3080);
    w.inCell(r.box("USSOPayee"), L + 5854);
    w.at(L + 6104);
    // The amount box takes any length ("$2,500 per month, reviewable ..."):
    // it stays before the date's rule.
    w.inCell(FormatTypedAmountText(r.box("SpouseSup"), QStringLiteral("$###,##0")), L + 8014);
    w.at(L + 8264);
    w.inCell(r.box("USSODate"), R);
    w.line();
    w.downX(0.5);
    w.rule();
    const double bottom = r.y();
    // These three rules are the same positions that limit the texts above. Captions start 50 right
    // of a rule and values 250, so the payee's cell has its rule at 2830, its caption at 2880 and
    // its value at 3080. Move a rule and its limit, caption and value must follow.
    for (double x : { L + 2830, L + 5854, L + 8014 }) r.doc().DocDrawLine(x, top, x, bottom);
    r.doc().DocDrawBox(L, top, R, bottom);

    if (foc) {
        r.half();
        w.at(L);
        w.line(QStringLiteral(
            "2. Income withholding takes immediate effect for those items payable through the Michigan Disbursement "
            "Unit."));
        r.half();
        w.at(L);
        w.line(QStringLiteral(
            "3. This order continues until the death of the payee or until the earliest of the following events:"));
        r.quarter();
    } else {
        w.line();
        w.at(L);
        w.line(QStringLiteral(
            "2. This order continues until the death of the payee or until the earliest of the following events:"));
        r.half();
    }
}

// Writes the events that end the order, two columns of marks and then two rows for other events.
// The caller has already printed the sentence that introduces them.
void EndEvents(Run& r)
{
    CourtFormWriter& w = r.w;
    w.at(L);
    r.mark("Untildatecheck");
    w.text(QStringLiteral("Date: "));
    const QString date = r.box("Untildate");
    // The date box takes any length; the date stays before the next event.
    w.underline(true);
    // An empty box prints 25 underlined blanks, which leaves a rule to fill in by hand.
    w.inCell(date.isEmpty() ? QString(25, QLatin1Char(' ')) : date, L + 2880);
    w.underline(false);
    w.at(L + 2880);
    r.mark("Untilpaidcheck");
    const QString paid = r.box("Untilpaid");
    const QString isPaid = QStringLiteral("  is paid.");
    // The amount box takes any length too: the line ends at the form's edge.
    w.underline(true);
    // The closing words are measured first and their width taken off the right edge, so a long
    // amount cannot push "is paid." off the form.
    w.inCell(paid.isEmpty() ? QStringLiteral(" $") + QString(25, QLatin1Char(' '))
                            : FormatTypedAmountText(paid, QStringLiteral("$###,###")),
        R - r.doc().DocTextWidth(isPaid));
    w.underline(false);
    w.text(isPaid);
    w.line();

    w.at(L);
    r.mark("Untilremarriagecheck");
    w.text(QStringLiteral("Remarriage of the payee."));
    w.at(L + 2880);
    r.mark("Untildeathcheck");
    w.text(QStringLiteral("Death of the payer."));
    w.line();

    w.at(L);
    r.mark("Untilothercheck");
    w.text(QStringLiteral("Other (specify all other events) "));
    // The first rule starts where the label ends, so the x is kept before the event's text moves
    // it.
    const double otherX = r.doc().DocX();
    // Each event stays on its rule, however it reached the box.
    const auto eventLine = [&w](const QString& text, int blanks) {
        if (text.isEmpty()) {
            w.line(QString(blanks, QLatin1Char(' ')));
        } else {
            w.inCell(text, R);
            w.line();
        }
    };
    eventLine(r.box("Untilother1"), 9);
    // By now the row has been ended, so the rule falls under the event and not through it.
    r.lineAt(otherX, R);
    r.quarter();
    w.at(L + 300);
    eventLine(r.box("Untilother2"), 5);
    r.lineAt(L + 300, R);
    if (r.form.services) r.half();
    else w.line();
    w.at(L);
}

void TaxAndPayments(Run& r)
{
    CourtFormWriter& w = r.w;
    const bool foc = r.form.services;
    w.at(L);
    r.mark("taxcheck");
    w.text(r.s(r.form.taxNumber));
    // The second line of the sentence starts at this x, so it hangs under the wording and not
    // under the number.
    double itemX = r.doc().DocX();
    w.line(r.s(r.form.taxLine));
    w.at(itemX);
    w.line(QStringLiteral("will be deductible to the payer and included in the income of the payee."));
    if (foc) r.quarter();
    else r.half();
    w.at(L);

    r.mark("Paymentscheck");
    w.text(r.s(r.form.paymentsNumber));
    if (foc) {
        itemX = r.doc().DocX();
        w.line(QStringLiteral("Payments that must be paid directly to the third party (not the payee) are listed "
                              "below. (Payments to be made directly to"));
        w.at(itemX);
        w.line(QStringLiteral(
            "a third party are not payable through the Michigan State Disbursement Unit or friend of the court.)"));
        r.quarter();
    } else {
        w.line(QStringLiteral("Payments that must be paid directly to the third party (not the payee) are listed "
                              "below."));
        w.line();
    }

    // Each text starts 150 inside its column. The column edges appear again in cellEnd and in the
    // upright rules below: Amount starts at 2880, its text at 3030, and it ends at 4608. All three
    // lists must agree.
    constexpr double textX[] = { L + 150, L + 2880 + 150, L + 4608 + 150, L + 5760 + 150, L + 9072 + 150 };
    const double top = r.y();
    r.quarter();
    const char* headers[] = { "Type ", "Amount Per Month", "Start Date", "Pay to" };
    for (int c = 0; c < 4; ++c) {
        w.at(textX[c]);
        w.text(r.s(headers[c]));
    }
    w.at(textX[4]);
    w.line(QStringLiteral("End Date"));
    // Rows 1 to 4 read Type1, Amount1, Start1, Payto1 and End1, then the same names with 2, 3 and
    // 4. The rule comes before each row, so the last row is closed by the frame drawn at the end.
    for (int n = 1; n <= 4; ++n) {
        r.quarter();
        w.rule();
        r.quarter();
        const QByteArray k = QByteArray::number(n);
        // The order must match textX and cellEnd, which are walked with the same index. Each
        // joined name is a temporary that lives until its box has been read.
        const QString cells[] = {
            r.box(("Type" + k).constData()),
            FormatTypedAmountText(r.box(("Amount" + k).constData()), QStringLiteral("$###,###")),
            r.box(("Start" + k).constData()),
            r.box(("Payto" + k).constData()),
            r.box(("End" + k).constData()),
        };
        // The date boxes take any length: each cell's text ends inside it.
        constexpr double cellEnd[] = { L + 2880, L + 4608, L + 5760, L + 9072, R };
        for (int c = 0; c < 5; ++c) {
            w.at(textX[c]);
            w.inCell(cells[c], cellEnd[c]);
        }
        w.line();
    }
    r.quarter();
    if (foc) r.quarter();
    else r.half();
    const double bottom = r.y();
    for (double x : { L + 2880, L + 4608, L + 5760, L + 9072 }) r.doc().DocDrawLine(x, top, x, bottom);
    r.doc().DocDrawBox(L, top, R, bottom);
}

// Closes page 1 at a fixed height, 9.5 inches down, whatever the steps above used. Its page line
// needs the final total before page 2 exists, which is why the order is laid out twice.
void PageOneFooter(Run& r)
{
    FormFooter f;
    f.top = 13680;
    f.gapQuarterRow = true;
    f.eighthRowAfterRules = true;
    f.leftX = L + 50;
    f.rightX = L + 5040;
    f.rows = {
        { { QStringLiteral("Approved, SCAO") }, QStringLiteral("Distribute form to:") },
        { { r.s(r.form.formNumber) }, QStringLiteral("Court") },
        { { QStringLiteral("MCL 552.13, MCR 3.211") }, QStringLiteral("Plaintiff") },
        { { r.of(1) }, QStringLiteral("Defendant") },
        { {}, QStringLiteral("Friend of the court") },
    };
    r.w.footer(f);
}

} // namespace

namespace {

// Where a fixed piece of page 2 starts: a set x, the support title x kept
// from item 1, the x kept after an item's number, or where the last ended.
enum At { Margin, Title, ItemX, Follows };

// The smallest unit of the fixed wording: where it starts, whether it is bold and whether it ends
// the row. Line breaks are therefore part of the lists below, and changed wording has to be broken
// again by hand.
struct Piece {
    At at;
    bool bold;
    bool ends;
    const char* text;
};

using Item = std::initializer_list<Piece>;

// Items 6 to 10. Item 10's title follows its number and does not use the shared title x, because
// that x was measured after a one-digit number; its second line hangs at ItemX for the same
// reason. The list is static, so the returned reference stays valid after the call.
const std::initializer_list<Item>& ItemsWithServices()
{
    static const std::initializer_list<Item> items = {
        { { Margin, false, false, "6. " },
            { Title, true, false,
                "Retroactive Modification, Surcharge for Past-Due Support, and Liens for Unpaid Support." },
            { Follows, false, true, " Support is a judgment the date " },
            { Title, false, true,
                "it is due and is not retroactively modifiable. A surcharge may be added to past-due support. Unpaid "
                "support is a lien by operation" },
            { Title, false, true,
                "of law and the payer's property can be encumbered or seized if an arrearage accrues for more than the "
                "periodic support payments" },
            { Title, false, true, "payable for two months under the payer's support order." } },
        { { Margin, false, false, "7. " }, { Title, true, false, "Address, Employment Status, Health Insurance." },
            { Follows, false, true,
                " Both parties shall notify the friend of the court in writing of: a) their mailing" },
            { Title, false, true,
                "and residential addresses and telephone numbers; b) the names, addresses, and telephone numbers of "
                "their sources of income;" },
            { Title, false, true,
                "c) their health-maintenance or insurance companies, insurance coverage, persons insured, or contract "
                "numbers; d) their" },
            { Title, false, true,
                "occupational or drivers' licenses; and e) their social security numbers unless exempt by law "
                "pursuant to MCL 552.603. Both parties" },
            { Title, false, true,
                "shall notify the friend of the court in writing within 21 days of any change in this information. "
                "Failure to do so may result in a fee" },
            { Title, false, true, "being imposed." } },
        { { Margin, false, false, "8. " }, { Title, true, false, "Fees." },
            { Follows, false, true,
                " The payer of support shall pay statutory and service fees as required by law." } },
        { { Margin, false, false, "9. " }, { Title, true, false, "Prior Orders." },
            { Follows, true, true, " This order supersedes all prior spousal support orders." },
            { Title, false, true, "Past-due amounts owed under any prior support order are preserved." } },
        { { Margin, false, false, "10. " }, { Follows, true, false, "Property Settlement." },
            { Follows, false, true,
                " All property settlement (alimony in gross) payment obligations that are set forth in the judgment "
                "are" },
            { ItemX, false, true, "not part of this order" } },
    };
    return items;
}

// Items 5 to 7, the shorter set. In Prior Orders the bold wording runs over a line end, so its
// second row is split into a bold piece and a plain one.
const std::initializer_list<Item>& ItemsWithoutServices()
{
    static const std::initializer_list<Item> items = {
        { { Margin, false, false, "5." },
            { Title, true, false, "Retroactive Modification and Liens for Unpaid Support." },
            { Follows, false, true, " Support is a judgment the date it is due and is not retroactively" },
            { Title, false, true,
                "modifiable. Unpaid support is a lien by operation of law and the payer's property can be encumbered "
                "or seized if an arrearage" },
            { Title, false, true,
                "accrues for more than the periodic support payments payable for two months under the payer's "
                "support order." } },
        { { Margin, false, false, "6." }, { Title, true, false, "Change of Address, Employment Status, Health Insurance." },
            { Follows, false, true, " Both parties shall notify each other in writing within 21 days of" },
            { Title, false, true,
                "any change in: a) their mailing and residential addresses and telephone numbers; b) the names, "
                "addresses, and telephone" },
            { Title, false, true,
                "numbers of their sources of income; c) their health-maintenance or insurance companies, insurance "
                "coverage, persons insured," },
            { Title, false, true,
                "or contract numbers; d) their occupational or drivers' licenses; and e) their social security "
                "numbers unless exempt by law pursuant" },
            { Title, false, true, "to MCL 552.603." } },
        { { Margin, false, false, "7." }, { Title, true, false, "Prior Orders." },
            { Follows, true, true,
                " This order supersedes all prior spousal support orders and all continuing provisions are restated" },
            { Title, true, false, "in this order. " },
            { Follows, false, true, "Past-due amounts owed under any prior support order are preserved." } },
    };
    return items;
}

// Writes the fixed items piece by piece, then the heading of the Other item, and keeps the height
// below it. EntryAndSupport must have run first, since the titles use its x.
void FixedItems(Run& r)
{
    CourtFormWriter& w = r.w;
    for (const Item& item : r.form.services ? ItemsWithServices() : ItemsWithoutServices()) {
        // Starts at 0 for each item and is set by the Margin piece, so an item that uses ItemX
        // must have its number first.
        double itemX = 0;
        for (const Piece& p : item) {
            // Follows has no branch: the piece goes on from where the last one stopped.
            if (p.at == Margin) w.at(L);
            else if (p.at == Title) w.at(r.supportTitleX);
            else if (p.at == ItemX) w.at(itemX);
            w.bold(p.bold);
            if (p.ends) w.line(r.s(p.text));
            else w.text(r.s(p.text));
            if (p.at == Margin) itemX = r.doc().DocX();
        }
        r.half();
    }
    w.at(L);
    w.bold(false);
    w.text(r.s(r.form.services ? "11. " : "8. "));
    w.bold(true);
    w.line(QStringLiteral("Other: (Attach separate sheets as needed.) "));
    if (r.form.services) {
        w.bold(false);
        r.half();
    } else {
        r.half();
        w.bold(false);
    }
    // The Other text is written later, after the signatures and certificate, and comes back to
    // this height.
    r.textTop = r.y();
}

// Starts at the form's fixed height and not below the items, so the space left for the Other text
// does not depend on the signatures. Each rule is drawn before its label at the same height, which
// puts the label under the line to be signed.
void Signatures(Run& r)
{
    CourtFormWriter& w = r.w;
    PreviewDocument& doc = r.doc();
    w.size(9);
    w.bold(false);
    doc.DocY(r.form.signatureY);
    for (int k = 0; k < 3; ++k) w.line();
    r.lineAt(L, L + 5040);
    w.at(L);
    w.text(QStringLiteral("Plaintiff (if consent/stipulation) "));
    w.at(L + 4580);
    w.text(QStringLiteral("Date "));
    r.lineAt(L + 5400, R);
    w.at(L + 5400);
    w.text(QStringLiteral("Defendant (if consent/stipulation)"));
    w.at(L + 10400);
    w.line(QStringLiteral("Date"));
    w.line();
    w.line();
    r.quarter();
    r.lineAt(L, L + 5040);
    w.at(L);
    w.text(QStringLiteral("Plaintiff's attorney "));
    w.at(L + 4580);
    w.text(QStringLiteral("Date "));
    r.lineAt(L + 5400, R);
    w.at(L + 5400);
    w.text(QStringLiteral("Defendant's attorney "));
    w.at(L + 10400);
    w.line(QStringLiteral("Date "));
    w.line();
    w.line();
    w.bold(false);
    w.downX(0.5);
    r.lineAt(L + 5400, R);
    w.at(L + 5400);
    w.text(QStringLiteral("Judge signature and date"));
    w.line();
    w.line();
}

// Follows straight on from the signatures. The form's certificateGap sets the empty rows left
// above the rules for the date and signature.
void Certificate(Run& r)
{
    CourtFormWriter& w = r.w;
    w.size(9);
    w.certificateTitle(0.25);
    r.quarter();
    w.at(L);
    w.line(QStringLiteral("I served a copy of this order on the parties or their attorneys by first-class mail "
                          "addressed to their last-known"));
    w.at(L);
    w.line(QStringLiteral("addresses as defined in MCR 3.203. I declare under the penalties of perjury that this "
                          "certificate of mailing has been examined by me"));
    w.at(L);
    w.line(QStringLiteral("and that its contents are true to the best of my information, knowledge, and belief."));
    for (int k = 0; k < r.form.certificateGap; ++k) w.line();
    w.at(L);
    r.lineAt(L, L + 2880);
    w.text(QStringLiteral("Date "));
    w.at(6120);
    r.lineAt(6120, R);
    w.line(QStringLiteral("Signature "));
}

// Page 2's header, also on every continuation page; it ends in 9 points.
void RunningHeader(Run& r, int page)
{
    FormHeader h;
    h.top = kFormTopLine;
    h.title = { { r.s(r.form.runningTitle), true } };
    h.caseX = L + 7200;
    h.caseNumberBold = true;
    h.pageLineAtMargin = r.form.services;
    h.pageLine = { r.of(page) };
    h.ending = HeaderEnding::EmptyLineThen9pt;
    r.w.header(h, r.box("CaseNo"));
}

// Fills the space between the Other heading and the signatures, then continues on new pages. It
// must be the last step: once a new page has begun, nothing more can be written on page 2.
void OtherText(Run& r)
{
    CourtFormWriter& w = r.w;
    PreviewDocument& doc = r.doc();
    const VbTextArea* box = r.w.sheet
        ? dynamic_cast<const VbTextArea*>(r.w.sheet->control(QStringLiteral("OtherText")))
        : nullptr;
    // A sheet without the box prints its one empty line, as an empty box does.
    TextBoxLineCount = box ? GetTextBoxWrittenLineCount(*box) : 1;
    // The line count, index and text are globals declared elsewhere, not part of Run. Each call
    // sets them again, so the scratch run does not disturb the real one.
    TextBoxLineIndex = 0;
    const int count = TextBoxLineCount;

    w.size(9);
    // Gives the index of the last row that still starts at or above bottom. With textTop at 6000,
    // bottom at 10224 and rows of 216, 4224 / 216 is 19.55, so the result is 19 and rows 0 to 19
    // fit, twenty in all.
    auto roomFor = [&](double bottom) {
        doc.DocMeasureText(QStringLiteral("N"));
        const double h = doc.DocLineHeight();
        // A font that measures nothing would never fill a page.
        if (!(h > 0)) return 0;
        return static_cast<int>(std::floor((bottom - r.textTop) / h));
    };
    // The signatures and certificate have left the position near the foot of the page, so it goes
    // back up to the space kept for this text.
    doc.DocY(r.textTop);
    int first = 0;
    int room = roomFor(r.form.signatureY);
    auto writeLine = [&](int index) {
        TextBoxLineIndex = index;
        TextBoxLineText = box ? GetTextBoxLine(TextBoxLineIndex, *box) : QString();
        w.at(L + 400);
        w.line(TextBoxLineText);
    };
    for (;;) {
        if (count - first <= room) {
            for (int i = first; i <= count; ++i) writeLine(i);
            return;
        }
        // Writes room + 1 lines, since rows count from 0. Even a room of 0 takes one line, so the
        // loop moves forward on each page and comes to an end.
        for (int i = first; i <= first + room; ++i) writeLine(i);
        // Stops before an empty page is begun: 20 lines with a room of 19 fill rows 0 to 19
        // exactly, while 25 lines go on with index 20.
        if (first + room + 1 >= count) return;
        doc.DocNewPage();
        first += room + 1;
        // Counted before the header is written, because the header's page number uses it: the
        // first continuation is page 3.
        ++r.continuationPages;
        RunningHeader(r, 2 + r.continuationPages);
        w.at(L);
        w.line(r.s(r.form.continued));
        w.size(9);
        w.line();
        // The header and the "CONTINUED" line take up the top of the page, so the start and the
        // room are worked out again. There are no signatures here, and the text may run to 14400,
        // ten inches down.
        r.textTop = r.y();
        room = roomFor(14400);
    }
}

void PrintPageTwo(Run& r)
{
    RunningHeader(r, 2);
    if (!r.form.services) {
        r.w.bold(false);
        r.half();
    }
    FixedItems(r);
    Signatures(r);
    Certificate(r);
    OtherText(r);
}

// Lays out the whole order once. pageTotal is just printed; the number of continuation pages
// actually needed comes back through the pointer, which may be null.
void WriteOrder(PreviewDocument& doc, const SpousalForm& form, int pageTotal, int* continuationPages)
{
    // Null when the form is not found or is not a VbForm; OtherText then prints one empty line.
    const auto* sheet = dynamic_cast<const VbForm*>(forms().find(QString::fromLatin1(Form11::FormName)));
    Run r { CourtFormWriter(doc, sheet), form };
    r.pageTotal = pageTotal;
    ResetPrinterFont();
    r.w.setUp(shared().OrderFormFont.Name);
    r.w.centreLeft = MiddleCell;
    r.w.centreRight = RightCell;

    TitleBand(r);
    PartyBoxes(r);
    EntryAndSupport(r);
    EndEvents(r);
    TaxAndPayments(r);
    PageOneFooter(r);
    PrintPageTwo(r);
    if (continuationPages) *continuationPages = r.continuationPages;
}

// Page 1's footer comes before the Other text is laid out: a first run on a
// scratch copy counts the continuation pages for the page totals.
void PrintOrder(PreviewDocument& doc, const SpousalForm& form)
{
    // The count is right only if both runs break the text at the same places, so nothing in the
    // layout may depend on the page total.
    int continuations = 0;
    {
        PreviewDocument scratch(doc);
        // The copy brings the document's change callback with it; clearing it keeps the counting
        // run from notifying anyone about pages that are thrown away.
        scratch.onChanged = nullptr;
        WriteOrder(scratch, form, 2, &continuations);
    }
    // With one continuation page the total is 3, so page 1 reads "Page 1 of 3".
    WriteOrder(doc, form, 2 + continuations, nullptr);
}

} // namespace

void PrintSpousalSupportOrder(PreviewDocument& doc) { PrintOrder(doc, kWithServices); }
void PrintSpousalSupportOrderNoFriend(PreviewDocument& doc) { PrintOrder(doc, kWithoutServices); }

// Puts the two printers into the shared order links, so code that holds only the links can print
// these orders. It has to run before those links are used for printing; calling it again just sets
// the same two functions.
void UseSpousalOrderPrinters()
{
    orderLinks().printSpousalSupportOrder = [](VbPreview& doc) { PrintSpousalSupportOrder(doc); };
    orderLinks().printSpousalSupportOrderNoFriend = [](VbPreview& doc) { PrintSpousalSupportOrderNoFriend(doc); };
}
