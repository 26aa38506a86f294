// The deviation addendum printed after the child support order: read back as
// runs and shapes, its page totals over the preview's two passes, and a
// whole preview saved as PDF.
#include "DocRuns.h"
#include "PdfText.h"
#include "OrderSheetTest.h"

#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"
#include "orders/TextAreaLines.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "reports/FormVS.h"
#include "reports/PreviewDocument.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Lengths here run 1440 to the inch, as 13320 for 9.25 inches shows, so 720 is half an inch from
// the paper's edge. Columns are written as an offset from it: LM + 7760 is x 8480. The form's
// right edge in these checks is 11520, which makes it 10800 wide.
constexpr double LM = 720;

// Page totals pass from one print to the next through two counters in shared(): a print leaves its
// extra pages there and the following print puts them into its "of N". A test that reads totals
// must therefore zero the counters, print twice and look at the second document, which is what
// shown() does. DeviationServed is checked here so that the addendum prints unless a test unchecks
// it.
struct Addendum : OrderSheetTest {
    // Some tests call this again inside their loops to give a case a fresh start, so it has to
    // stay callable more than once within one test.
    void SetUp() override
    {
        // The base set-up goes first so that the values below have the last word over whatever it
        // sets.
        OrderSheetTest::SetUp();
        shared().MinorChildren = 2;
        shared().UCSOExtraPages = 0;
        shared().AddendumExtraPages = 0;
        setCheck("DeviationServed", 1);
    }
    // Box i of the reasons holds n one-line paragraphs "R<i>-0" onwards.
    void reasonLines(int i, int n)
    {
        QStringList p;
        for (int k = 0; k < n; ++k) p << QStringLiteral("R%1-%2").arg(i).arg(k);
        // The lines are joined without a closing newline, so n paragraphs make exactly n lines and
        // not n + 1.
        sheet->Reason[i]->setText(p.join(u'\n'));
        // An empty box still counts as one line, hence std::max for n = 0. The check guards the
        // page arithmetic of the tests: a paragraph that wrapped would take two lines and move the
        // page breaks. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(GetTextBoxLineCount(*sheet->Reason[i]), std::max(n, 1));
    }

    // The preview command's two passes, the second being the one shown.
    PreviewDocument shown(PreviewDocument* first = nullptr)
    {
        // Without the reset, counts left by an earlier case of the same test would go into this
        // case's first totals.
        shared().UCSOExtraPages = 0;
        shared().AddendumExtraPages = 0;
        // This pass is needed for the counts it leaves in shared(), even when the caller has no
        // use for the document.
        PreviewDocument one = print();
        if (first) *first = one;
        return print();
    }
};

// Gives the page, counted from 1, on which the addendum begins, or 0 when it was not printed. The
// match is on the whole run with its five leading blanks, so the differently worded title of the
// continuation pages does not count as a start. After a four-page order the result is 5, and page
// k of the addendum is then p1 + k - 1.
int AddendumStart(const PreviewDocument& doc)
{
    for (int p = 1; p <= doc.pageCount(); ++p)
        for (const DocTextRun& r : Runs(doc, p))
            if (r.text == QStringLiteral("     DEVIATION ADDENDUM")) return p;
    return 0;
}

// Joins the page's lines with one blank, so that a phrase broken over two lines can still be
// searched. Blanks inside or at the end of a line are kept, which is why a search across a line
// break may need simplified() first.
QString PageText(const PreviewDocument& doc, int page)
{
    QStringList out;
    for (const DocTextRun& r : Lines(doc, page)) out << r.text;
    return out.join(u' ');
}

// Either form follows its own last page with the addendum when a deviation
// box is checked, and prints none otherwise.
TEST_F(Addendum, FollowsEitherFormOnlyWhenADeviationBoxIsChecked)
{
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        // The box that calls for the addendum differs by form: Modified on the form with services,
        // Provisions on the other. Both forms also answer to DeviationServed.
        const char* deviates = services ? "Modified" : "Provisions";
        const int orderPages = services ? 4 : 3;
        // The boxes are taken one at a time: neither, then the form's own box, then
        // DeviationServed alone. Each must be enough by itself. A single print will do, since page
        // positions are checked here and not the printed totals.
        setCheck("DeviationServed", 0);
        setCheck(deviates, 0);
        EXPECT_EQ(AddendumStart(print(services)), 0);
        setCheck(deviates, 1);
        PreviewDocument doc = print(services);
        EXPECT_EQ(AddendumStart(doc), orderPages + 1);
        // With short reasons the addendum is two pages, so a four-page order gives a start at 5
        // and 6 pages in all, and a three-page order 4 and 5.
        EXPECT_EQ(doc.pageCount(), orderPages + 2);
        setCheck(deviates, 0);
        setCheck("DeviationServed", 1);
        EXPECT_EQ(AddendumStart(print(services)), orderPages + 1);
    }
}

TEST_F(Addendum, HeadingFindingsAndChildrenRows)
{
    setText("CaseNo", QStringLiteral("26-000777-DM"));
    setText("Judge", QStringLiteral("Hon. R. Diaz"));
    // All six rows are filled whatever the number of children, so that a printed row proves
    // MinorChildren decides and not the text. The nights, 101 to 106, differ from row to row and
    // so tell which child a figure belongs to.
    for (int k = 1; k <= 6; ++k) {
        setText(QStringLiteral("Child%1").arg(k).toLatin1().constData(), QStringLiteral("Kid %1").arg(k));
        setText(QStringLiteral("OChild%1").arg(k).toLatin1().constData(), QStringLiteral("%1").arg(100 + k));
    }
    // None gives an empty table, five fills the rows without any note, and six brings the note on
    // page 1 and the extra outcome on page 2.
    for (const int children : { 0, 5, 6 }) {
        SCOPED_TRACE(children);
        shared().MinorChildren = children;
        const PreviewDocument doc = shown();
        const int p1 = AddendumStart(doc);
        // Greater than 1 says two things: the addendum was found, and at least one page of the
        // order comes before it.
        ASSERT_GT(p1, 1);
        const auto runs = Runs(doc, p1);
        // The first rule lies on the top line and the heading starts there.
        bool topRule = false;
        for (const DocShape& s : Shapes(doc, p1))
            topRule = topRule || (s.kind == DocShape::Line && s.y1 == 1440 && s.x1 == LM && s.x2 == 11520);
        EXPECT_TRUE(topRule);
        const DocTextRun* state = Exact(runs, QStringLiteral("STATE OF MICHIGAN"));
        ASSERT_TRUE(state);
        EXPECT_EQ(state->y, 1440);
        const DocTextRun* caseNo = Exact(runs, QStringLiteral("26-000777-DM"));
        ASSERT_TRUE(caseNo);
        // The case number and the judge share one column, at x 8480.
        EXPECT_EQ(caseNo->x, LM + 7760);
        EXPECT_TRUE(caseNo->font.bold);
        EXPECT_EQ(Exact(runs, QStringLiteral("Hon. R. Diaz"))->x, LM + 7760);

        // One heading over the names, as on the order.
        int headings = 0;
        // A bool is added for every run, so this counts the runs that contain "names" in either
        // case. A second heading would make it 2.
        for (const DocTextRun& r : runs) headings += r.text.contains(QStringLiteral("names"), Qt::CaseInsensitive);
        EXPECT_EQ(headings, 1);
        const DocTextRun* head = Exact(runs, QStringLiteral("Children's Names"));
        ASSERT_TRUE(head);
        EXPECT_EQ(head->x, LM + 1440);
        int rows = 0;
        for (const DocTextRun& r : runs)
            if (r.x == LM + 100 && r.text.startsWith(QStringLiteral("Kid "))) {
                // The count of rows met so far doubles as the child's number: the third row must
                // have 103 beside it at the same height. This relies on the runs coming in the
                // children's order.
                ++rows;
                const DocTextRun* nights = Exact(runs, QString::number(100 + rows));
                ASSERT_TRUE(nights);
                EXPECT_EQ(nights->y, r.y);
                EXPECT_EQ(nights->x, LM + 7588);
            }
        EXPECT_EQ(rows, children);

        const DocTextRun* note = Exact(runs, QStringLiteral("(See Page 2 for 6 Children)"));
        // The note has to appear for six children and be absent for none and five; one comparison
        // covers both directions.
        EXPECT_EQ(note != nullptr, children == 6);
        if (note) {
            EXPECT_EQ(note->x, 9270);
        }
        EXPECT_TRUE(Find(runs, QStringLiteral("Page 1 of ")));
        EXPECT_EQ(Exact(runs, QStringLiteral("Approved, SCAO"))->x, LM);

        // Page 2: item 3 starts half an X below the line after the 6% line, or
        // below the six-children outcome, which begins a whole X below it.
        const auto two = Runs(doc, p1 + 1);
        const DocTextRun* six = Find(two, QStringLiteral("not to exceed 6%"));
        const DocTextRun* item3 = Find(two, QStringLiteral("3. Applying the Michigan"));
        ASSERT_TRUE(six && item3);
        // Half the height of a 9-point line, measured and not written as a number, so the gaps
        // follow the font. The outcome starts two of these halves below the 6% line, item 3 one
        // half when there is no outcome.
        const double halfX = Height(QStringLiteral("X"), 9) * 0.5;
        const DocTextRun* outcome = Find(two, QStringLiteral("The UCSO Form does not provide space"));
        EXPECT_EQ(outcome != nullptr, children == 6);
        if (outcome) {
            EXPECT_NEAR(outcome->y, six->y + six->height + 2 * halfX, 0.01);
            EXPECT_TRUE(PageText(doc, p1 + 1).simplified().contains(QStringLiteral("In this case, for six minors, the MCSFM")));
            // With six children item 3 moves down by the outcome's own length, so it is checked
            // against the outcome's last row and not against a fixed distance.
            EXPECT_GT(item3->y, Exact(two, QStringLiteral("Total: "))->y);
            const DocTextRun* sixHeading = Exact(two, QStringLiteral("6 Children"));
            ASSERT_TRUE(sixHeading);
            // Gathers the wrapped lines from the outcome's first words up to the "6 Children"
            // heading, so that both the right edge and the closing words can be checked wherever
            // the lines break.
            const Paragraph paragraph = ParagraphBetween(two, *outcome, *sixHeading);
            EXPECT_LE(paragraph.right, 11520 + 1e-6); // wrapped inside the form's right edge
            EXPECT_TRUE(paragraph.text.endsWith(QStringLiteral("designates the following outcome(s) per month:")));
        } else {
            EXPECT_NEAR(item3->y, six->y + six->height + halfX, 0.01);
        }
    }
}

TEST_F(Addendum, FillInsMarksAndPercentages)
{
    // The first four members are what is typed, the last four the underlined text expected in the
    // blanks. An empty entry leaves the padding alone: 15 + 19 = 34 blanks for the paragraphs, 2 +
    // 2 = 4 for the ordinary medical amount and the insurance, 4 + 4 = 8 for the percentage.
    struct Case {
        const char* paragraphs;
        const char* ordMed;
        const char* pPercent;
        const char* pIns;
        QString paragraphFill, ordMedFill, pFill, pInsFill;
    };
    const QString noMandate = QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Level");
    // The second case types the share as 0.6 and expects 60.0%, the third types 45.6% and expects
    // it unchanged, so both a fraction and a finished percentage are covered. The insurance text
    // keeps its own leading blank, which makes three before the words.
    const Case cases[] = {
        { "", "", "", "", QString(34, u' '), QString(4, u' '), QString(8, u' '), QString(4, u' ') },
        { "3, 7", "$400", "0.6", " No Ins Mandate: Adj Net<133% Poverty Level",
            QString(15, u' ') + QStringLiteral("3, 7") + QString(19, u' '), QStringLiteral("  $400  "),
            QStringLiteral("    60.0%    "), QStringLiteral("  ") + noMandate + QStringLiteral("  ") },
        { "4", "$200 per child per year.", "45.6%", "$150",
            QString(15, u' ') + QStringLiteral("4") + QString(19, u' '),
            QStringLiteral("  $200 per child per year.  "), QStringLiteral("    45.6%    "), QStringLiteral("  $150  ") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paragraphs);
        setText("Paragraphs", QString::fromLatin1(c.paragraphs));
        // The last argument picks one of several controls that share a name. The addendum reads
        // these three from index 1, while Paragraphs is set without an index.
        setText("AnnualOrdMed", QString::fromLatin1(c.ordMed), 1);
        setText("PPercent", QString::fromLatin1(c.pPercent), 1);
        setText("PIns", QString::fromLatin1(c.pIns), 1);
        const PreviewDocument doc = shown();
        const int p1 = AddendumStart(doc);
        const auto one = Runs(doc, p1);
        EXPECT_EQ(UnderlinedOnLineOf(one, QStringLiteral("1. Paragraph(s) ")), c.paragraphFill);
        // The caption stands under the start of the blank.
        const DocTextRun* caption = Exact(one, QStringLiteral("(Paragraph number)"));
        const DocTextRun* fill = Exact(one, c.paragraphFill);
        ASSERT_TRUE(caption && fill);
        // Compared with the start of the whole blank, padding included, and not with the first
        // typed character, so the caption stays put whether the entry is empty, short or long.
        EXPECT_EQ(caption->x, fill->x);
        EXPECT_EQ(UnderlinedOnLineOf(one, QStringLiteral("amount to be shared between")), c.ordMedFill);
        const auto two = Runs(doc, p1 + 1);
        // Takes as many underlined characters as the expected blank has, so that underlined text
        // further along the same line does not disturb the comparison.
        EXPECT_EQ(UnderlinedOnLineOf(two, QStringLiteral("Plaintiff will pay")).left(c.pFill.size()), c.pFill);
        EXPECT_EQ(UnderlinedOnLineOf(two, QStringLiteral(" for plaintiff.    ")), c.pInsFill);
    }

    // Index 1 alone decides the marks; the coverage marks keep two blanks.
    setCheck("reduced", 0, 0);
    setCheck("reduced", 1, 1);
    // Boxes checked at another index must print empty marks: HPlaintiff and Exceed at 0 and PMax
    // at 2 give "[ ]". HDefendant and DMax at 1 give "[X]". The phrase "up to a maximum of" must
    // therefore be found once with each mark.
    setCheck("HPlaintiff", 0, 1);
    setCheck("HDefendant", 1, 1);
    setCheck("PMax", 2, 1);
    setCheck("DMax", 1, 1);
    setCheck("Exceed", 0, 1);
    const PreviewDocument doc = shown();
    const int p1 = AddendumStart(doc);
    EXPECT_TRUE(PageText(doc, p1).contains(
        QStringLiteral("[X] Support was reduced because payer's income was reduced.")));
    const QString two = PageText(doc, p1 + 1);
    EXPECT_TRUE(two.contains(QStringLiteral("the   [ ]  plaintiff    [X] defendant  shall maintain")));
    EXPECT_TRUE(two.contains(QStringLiteral("[ ] up to a maximum of")));
    EXPECT_TRUE(two.contains(QStringLiteral("[X] up to a maximum of")));
    EXPECT_TRUE(two.contains(QStringLiteral("[ ] not to exceed 6%")));
}

TEST_F(Addendum, GridReadsTheFormulaCopiesRightAligned)
{
    shared().MinorChildren = 6;
    // Index 0 and index 1 of the same name get different amounts, so a grid that read the wrong
    // copy would show $999.
    setText("Support1", QStringLiteral("999"), 0);
    setText("Support1", QStringLiteral("1234"), 1);
    setText("Adj1", QStringLiteral("12345"), 1);
    // Some amounts are typed bare and some with sign and comma. 1234 must come out as $1,234, and
    // $2,000 must not gain a second sign.
    setText("Grand5", QStringLiteral("$2,000"), 1);
    setText("Support6", QStringLiteral("1500"), 1);
    setText("Grand6", QStringLiteral("$1,900"), 1);
    const PreviewDocument doc = shown();
    const int p1 = AddendumStart(doc);
    const auto one = Runs(doc, p1);
    EXPECT_FALSE(Find(one, QStringLiteral("$999")));
    for (const char* amount : { "$1,234", "$12,345" }) {
        const DocTextRun* r = Exact(one, QString::fromLatin1(amount));
        ASSERT_TRUE(r) << amount;
        // Right alignment shows in the sum: $1,234 and $12,345 have different widths and starts,
        // yet both end at 3240. The small tolerance allows for rounding when the start is worked
        // out from the width.
        EXPECT_NEAR(r->x + r->width, 3240, 0.01) << amount;
        EXPECT_FALSE(r->font.bold);
    }
    // The fifth column ends at 10440, 7200 to the right of the first.
    EXPECT_NEAR(Exact(one, QStringLiteral("$2,000"))->x + Exact(one, QStringLiteral("$2,000"))->width, 10440, 0.01);
    for (const char* label : { "Support: ", "Premium adjust. ", "Subtotal:", "Ordinary medical: ", "Child care: ",
             "Other: ", "Benefit credit:", "Total: " }) {
        const DocTextRun* r = Exact(one, QString::fromLatin1(label));
        ASSERT_TRUE(r) << label;
        EXPECT_EQ(r->x, LM + 50);
        // One comparison for both cases: the Total label must be bold and the other seven must
        // not.
        EXPECT_EQ(r->font.bold, QString::fromLatin1(label) == QStringLiteral("Total: ")) << label;
    }
    // The six-children outcome on page 2 stands in the first column.
    const auto two = Runs(doc, p1 + 1);
    // The amounts for six children have no column on page 1, so on page 2 they take the first
    // column's edge, 3240, again.
    for (const char* amount : { "$1,500", "$1,900" }) {
        const DocTextRun* r = Exact(two, QString::fromLatin1(amount));
        ASSERT_TRUE(r) << amount;
        EXPECT_NEAR(r->x + r->width, 3240, 0.01);
    }
    EXPECT_TRUE(Exact(two, QStringLiteral("Total: "))->font.bold);
    EXPECT_FALSE(Exact(two, QStringLiteral("Support: "))->font.bold);
}

// Every line of the three boxes is printed once, in order, and the page
// totals come from the first pass: "of 2" everywhere there, the true count
// in the pass that is shown.
TEST_F(Addendum, ReasonsRunOnToContinuationPagesWithTheirTotals)
{
    // The lines put into the three boxes and the addendum pages they should need. With 3, 2 and 1
    // everything fits on page 2; 60 in the first box spill over to a third page; 60, 60 and 12
    // need a fourth.
    struct Case {
        int item3, item4, item5;
        int pages;
    };
    for (const Case& c : { Case { 3, 2, 1, 2 }, Case { 60, 2, 1, 3 }, Case { 60, 60, 12, 4 } }) {
        SCOPED_TRACE(c.item3);
        reasonLines(0, c.item3);
        reasonLines(1, c.item4);
        reasonLines(2, c.item5);
        PreviewDocument first;
        const PreviewDocument doc = shown(&first);
        // Once both passes have run, the counter stands at twice the pages beyond the second: a
        // four-page addendum leaves 2 * (4 - 2) = 4. Code that wants the page count from it has to
        // halve it.
        EXPECT_EQ(shared().AddendumExtraPages, 2 * (c.pages - 2));
        // The cast gives both list elements the same pointer type; one pointer to const and one to
        // non-const would leave the type of the braced list undeducible.
        for (const PreviewDocument* d : { static_cast<const PreviewDocument*>(&first), &doc }) {
            const int p1 = AddendumStart(*d);
            ASSERT_EQ(d->pageCount() - p1 + 1, c.pages);
            // In the first pass nothing has been counted before the pages are numbered, so they
            // say "of 2" even when four are printed.
            const QString total = QString::number(d == &first ? 2 : c.pages);
            EXPECT_TRUE(PageText(*d, p1).contains(QStringLiteral("Page 1 of ") + total));
            for (int k = 2; k <= c.pages; ++k)
                EXPECT_TRUE(PageText(*d, p1 + k - 1).contains(QStringLiteral("Page %1 of ").arg(k) + total)) << k;
        }
        const int p1 = AddendumStart(doc);
        const double h = Height(QStringLiteral("N"), 9);
        for (int box = 0; box < 3; ++box) {
            const int n = box == 0 ? c.item3 : box == 1 ? c.item4 : c.item5;
            // Runs on across the pages without a reset. A line that is lost, repeated or out of
            // order makes the text differ from the expected number at once, and the final count
            // catches lines missing at the end.
            int next = 0;
            for (int p = p1 + 1; p <= doc.pageCount(); ++p) {
                for (const DocTextRun& r : Runs(doc, p)) {
                    if (!r.text.startsWith(QStringLiteral("R%1-").arg(box))) continue;
                    EXPECT_EQ(r.text, QStringLiteral("R%1-%2").arg(box).arg(next));
                    EXPECT_EQ(r.x, LM + 400);
                    // Items 3, 4 and item 5's first part stop at 9.25 inches.
                    EXPECT_LE(r.y, 13320 + 0.01);
                    ++next;
                }
            }
            EXPECT_EQ(next, n) << box;
        }
        // The first two addendum pages have their own fixed layout, so the running header is
        // looked for from the third page on.
        for (int p = p1 + 2; p <= doc.pageCount(); ++p) {
            const auto runs = Runs(doc, p);
            const DocTextRun* title = Exact(runs, QStringLiteral("Uniform Child Support Order Deviation Addendum  "));
            ASSERT_TRUE(title);
            EXPECT_EQ(title->y, 1584);
            EXPECT_TRUE(title->font.bold);
            const DocTextRun* second = Exact(runs, QStringLiteral("(12/24)   "));
            ASSERT_TRUE(second);
            EXPECT_FALSE(second->font.bold);
            // Below the header at 1.5 inches: a continuation heading, or an
            // item's own heading moved over.
            double top = 1e9;
            // Finds the highest 9-point run below the title. The size filter leaves out text of
            // other sizes, and the huge starting value makes a page with nothing under its header
            // fail the comparison.
            for (const DocTextRun& r : runs)
                if (r.y > title->y + title->height && r.font.size == 9) top = std::min(top, r.y);
            EXPECT_EQ(top, 2160) << p;
        }
        // In the three-page case the first box alone causes the break, so the heading that opens
        // the third page is known to be item 3's.
        if (c.pages == 3) {
            const auto three = Runs(doc, p1 + 2);
            const DocTextRun* cont = Exact(three, QStringLiteral("Item 3 Continued"));
            ASSERT_TRUE(cont);
            EXPECT_EQ(cont->x, LM);
            EXPECT_EQ(cont->y, 2160);
            // The page before took room + 1 lines: its last one begins at or
            // above the limit, one more would not.
            const auto two = Runs(doc, p1 + 1);
            // The lowest line of item 3 on page 2 must lie less than three line heights above the
            // limit. Together with the upper bound checked earlier, this catches a page that
            // breaks too soon as well as one that runs too far.
            double last = 0;
            for (const DocTextRun& r : two)
                if (r.text.startsWith(QStringLiteral("R0-"))) last = std::max(last, r.y);
            EXPECT_GT(last + h, 13320 - 2 * h);
        }
    }
}

// Fault mended: blank lines left after the last words of a reason counted as
// its text, and enough of them gave the addendum pages holding only the
// running header and "Item 3 Continued" (or item 5's), counted in every page
// total. They now start no page; blank lines between words still count.
TEST_F(Addendum, BlankLinesAfterAReasonStartNoPage)
{
    // A negative page count is no result but an order to measure one: -151 means "as many pages as
    // 151 lines of words take".
    struct Case {
        int box;
        QString text;
        int pages;
    };
    const Case cases[] = {
        { 0, QStringLiteral("R0-0\nR0-1") + QString(150, u'\n'), 2 },
        { 1, QStringLiteral("R1-0") + QString(90, u'\n'), 2 },
        { 2, QStringLiteral("R2-0\nR2-1\n \n\t") + QString(200, u'\n'), 2 },
        // Words after the blank lines keep them: paged as 151 lines of words.
        { 0, QStringLiteral("R0-0") + QString(150, u'\n') + QStringLiteral("R0-1"), -151 },
    };
    // The case is taken by value because its page count may be replaced by the measured one before
    // it is compared.
    for (Case c : cases) {
        if (c.pages < 0) {
            for (int i = 0; i < 3; ++i) reasonLines(i, 1);
            // The last case holds one line of words, 149 empty lines and one more line of words,
            // since 150 newlines separate 151 lines. Printing 151 filled lines therefore gives the
            // page count it must reach.
            reasonLines(c.box, -c.pages);
            const PreviewDocument words = shown();
            c.pages = words.pageCount() - AddendumStart(words) + 1;
            ASSERT_GT(c.pages, 2);
        }
        SCOPED_TRACE(c.box);
        // Puts all three boxes back to one line, as the measuring print may have left 151 in one
        // of them; the box under test is then overwritten.
        for (int i = 0; i < 3; ++i) reasonLines(i, 1);
        sheet->Reason[c.box]->setText(c.text);
        const PreviewDocument doc = shown();
        const int p1 = AddendumStart(doc);
        ASSERT_GT(p1, 0);
        ASSERT_EQ(doc.pageCount() - p1 + 1, c.pages);
        EXPECT_EQ(shared().AddendumExtraPages, 2 * (c.pages - 2));
        EXPECT_TRUE(PageText(doc, p1).contains(QStringLiteral("Page 1 of %1").arg(c.pages)));
        int words = 0;
        for (int p = p1 + 1; p <= doc.pageCount(); ++p)
            for (const DocTextRun& r : Runs(doc, p)) words += r.text.startsWith(QStringLiteral("R%1-").arg(c.box));
        // The texts hold two lines of words, except the one for box 1, which holds one: the
        // comparison adds up to 2 - 1 there. It shows that dropping the blank lines loses no
        // words.
        EXPECT_EQ(words, 2 - (c.box == 1));
        // The signature block ends the addendum on its last page.
        EXPECT_TRUE(HasExact(Runs(doc, doc.pageCount()), QStringLiteral("Prepared by: ")));
    }
}

// Fault mended: the sheet's case number is copied from the case window, whose
// box takes any length, and consolidated numbers ("2026-004411-DM;
// 2026-004412-DM (consolidated)") broke at the form's edge: the rest began a
// line of its own at the margin, over "JUDICIAL CIRCUIT" on the first pages
// and over the page line of every running header. The number now stays on
// its line inside the form on every page of the order and the addendum,
// continuation pages included; a short number prints as before.
TEST_F(Addendum, LongCaseNumberStaysOnItsLineOnEveryPage)
{
    const QString numbers[] = { QStringLiteral("26-000777-DM"),
        QStringLiteral("2026-004411-DM; 2026-004412-DM (consolidated)") };
    for (const bool services : { true, false }) {
        for (const QString& number : numbers) {
            SCOPED_TRACE(testing::Message() << services << " " << number.toStdString());
            // Starts every pairing of form and number afresh, so nothing from the last one carries
            // over.
            SetUp();
            setText("CaseNo", number);
            QStringList other;
            // Sixty lines of other text carry the order past its usual pages, and the 70 and 12
            // reason lines do the same for the addendum. Both kinds of running header are then
            // present to be checked.
            for (int k = 0; k < 60; ++k) other << QStringLiteral("O%1").arg(k);
            sheet->OtherText->setText(other.join(u'\n'));
            reasonLines(0, 70);
            reasonLines(2, 12);
            // The two passes are written out here because shown() has no argument for the form.
            shared().UCSOExtraPages = 0;
            shared().AddendumExtraPages = 0;
            print(services);
            const PreviewDocument doc = print(services);
            const int p1 = AddendumStart(doc);
            ASSERT_GT(p1, 1);
            // The order's and the addendum's continuation pages.
            ASSERT_GT(p1 - 1, services ? 4 : 3);
            ASSERT_GT(doc.pageCount() - p1 + 1, 2);
            for (int page = 1; page <= doc.pageCount(); ++page) {
                SCOPED_TRACE(page);
                // The runs are kept in a named list because the pointers found in it are used, and
                // compared by address, further down.
                const auto runs = Runs(doc, page);
                // An exact match needs the whole number in one run, so a number broken over two
                // lines is not found at all.
                const DocTextRun* caseNo = Exact(runs, number);
                ASSERT_TRUE(caseNo);
                EXPECT_LE(caseNo->x + caseNo->width, 11520);
                // Nothing of it begins a line at the margin.
                for (const DocTextRun& r : runs)
                    EXPECT_FALSE(r.text.contains(QStringLiteral("(consolidated)")) && &r != caseNo) << r.text.toStdString();
                const DocTextRun* label = Find(runs, QStringLiteral("Case No. "));
                // The running header and the form's first pages label the number differently, so
                // the second wording is tried when the first is absent.
                if (!label) label = Find(runs, QStringLiteral("CASE NO. and JUDGE"));
                ASSERT_TRUE(label);
                // Less than two label heights below the label's top means beside it or directly
                // beneath it, whichever the page uses.
                EXPECT_LT(caseNo->y, label->y + 2 * label->height);
                // The 12-character number must keep the label's size. The long one is left free,
                // since it may be drawn smaller to stay inside the form.
                if (number.size() < 15) { EXPECT_EQ(caseNo->font.size, label->font.size); }
            }
        }
    }
}

TEST_F(Addendum, SignatureBlockAndNoteOnTheLastPage)
{
    for (const bool named : { false, true }) {
        SCOPED_TRACE(named);
        setText("PreparedBy", named ? QStringLiteral("Ann Lee, P12345") : QString());
        reasonLines(0, 2);
        reasonLines(1, 1);
        // Thirty lines in item 5 push its text on to a later page, so the signature block is
        // tested beneath running text and not on a nearly empty page.
        reasonLines(2, 30);
        const PreviewDocument doc = shown();
        const int last = doc.pageCount();
        const auto runs = Runs(doc, last);
        EXPECT_FALSE(Find(runs, QStringLiteral("Approved, SCAO")));
        const DocTextRun* plaintiff = Exact(runs, QStringLiteral("Plaintiff (if consent/stipulation) "));
        ASSERT_TRUE(plaintiff);
        // The block is tied to a fixed height, 8 inches down, and the captions stand three lines
        // below that, however much text comes before.
        EXPECT_NEAR(plaintiff->y, 11520 + 3 * plaintiff->height, 0.01);
        EXPECT_EQ(plaintiff->x, LM);
        bool signatureLine = false;
        // The rule to sign on runs from 720 to 5760 and lies exactly at the top of the caption
        // under it.
        for (const DocShape& s : Shapes(doc, last))
            signatureLine = signatureLine || (s.x1 == LM && s.x2 == LM + 5040 && s.y1 == plaintiff->y);
        EXPECT_TRUE(signatureLine);
        const DocTextRun* date = Exact(runs, QStringLiteral("Date"));
        ASSERT_TRUE(date);
        EXPECT_EQ(date->x, LM + 9000);
        EXPECT_EQ(date->y, plaintiff->y);
        const DocTextRun* attorney = Exact(runs, QStringLiteral("Defendant's attorney "));
        ASSERT_TRUE(attorney);
        EXPECT_EQ(attorney->x, LM + 5400);

        // A name gets two blanks before it and five after; with no name the blank is 61 underlined
        // blanks to write on.
        const QString fill = named ? QStringLiteral("  Ann Lee, P12345     ") : QString(61, u' ');
        EXPECT_EQ(UnderlinedOnLineOf(runs, QStringLiteral("Prepared by: ")), fill);
        const DocTextRun* prepared = Exact(runs, QStringLiteral("Prepared by: "));
        ASSERT_TRUE(prepared);
        EXPECT_TRUE(prepared->font.bold);
        const DocTextRun* nameCaption = Exact(runs, QStringLiteral("Name (type or print) "));
        ASSERT_TRUE(nameCaption);
        // The caption starts where the bold label ends, that is, under the beginning of the blank.
        EXPECT_NEAR(nameCaption->x, prepared->x + prepared->width, 0.01);
        const DocTextRun* note = Exact(runs, QStringLiteral("Note: "));
        ASSERT_TRUE(note);
        EXPECT_EQ(note->font.size, 8);
        EXPECT_TRUE(note->font.bold);
        EXPECT_TRUE(PageText(doc, last).contains(QStringLiteral("must indicate this form was included.")));
        // Item 5's closing lines stand above the signature block.
        for (const DocTextRun& r : runs) {
            if (r.text.startsWith(QStringLiteral("R2-"))) {
                // On this page the reason has to stop at 11520, higher than the 13320 allowed on
                // pages without signatures, or it would run into the block.
                EXPECT_LT(r.y, 11520) << r.text.toStdString();
            }
        }
    }
}

// Fault mended: the paragraph numbers and the preparer's name take any
// length on the sheet, and a list written out as a lawyer may put it ran
// " in the preceding pages" past the form's edge and broke item 1's line,
// and a preparer with office and address ran off the paper on the
// addendum's last page and the order's. Each is now drawn smaller where it
// must be, its line ending inside the form; a short entry prints as before.
TEST_F(Addendum, LongParagraphsAndPreparerKeepTheirLines)
{
    // fits says whether the entries go in at full size. If so, 9 points and the wide padding are
    // required; if not, the size is left open and just the line's place and its right end are
    // checked.
    struct Case {
        const char* paragraphs;
        const char* preparer;
        bool fits;
    };
    const Case cases[] = {
        { "2c, 3", "Ann Lee, P12345", true },
        { "2b (child care), 2c (ordinary medical), 3 (health insurance) and 13 (other)",
            "Ann Lee (P12345) and Robert Chen (P67890), Smith & Jones PLLC, 100 W. Big Beaver Rd., Suite 200, "
            "Troy, Michigan 48084",
            false },
    };
    const QString tail = QStringLiteral(" in the preceding pages of the uniform order deviate from ");
    for (const bool services : { true, false }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << services << " " << c.paragraphs);
            SetUp();
            shared().UCSOFriendMode = services ? QStringLiteral("Friend") : QStringLiteral("NoFriend");
            setText("Paragraphs", QString::fromLatin1(c.paragraphs));
            setText("PreparedBy", QString::fromLatin1(c.preparer));
            const PreviewDocument doc = shown();
            const int p1 = AddendumStart(doc);
            ASSERT_GT(p1, 1);

            const auto one = Runs(doc, p1);
            const DocTextRun* label = Exact(one, QStringLiteral("1. Paragraph(s) "));
            const DocTextRun* after = Exact(one, tail);
            ASSERT_TRUE(label && after);
            // Equal heights prove that the words after the blank are still on the label's line and
            // did not wrap.
            EXPECT_DOUBLE_EQ(after->y, label->y);
            // The closing blank is trimmed before measuring, since it leaves no ink and may pass
            // the edge.
            EXPECT_LE(after->x + Width(tail.trimmed(), 9), 11520);
            // The padding of the blank gives way to a list too long for it.
            const QString pad1(c.fits ? 15 : 2, u' '), pad2(c.fits ? 19 : 2, u' ');
            EXPECT_EQ(UnderlinedOnLineOf(one, QStringLiteral("1. Paragraph(s) ")),
                pad1 + QString::fromLatin1(c.paragraphs) + pad2);
            const DocTextRun* caption = Exact(one, QStringLiteral("(Paragraph number)"));
            ASSERT_TRUE(caption);
            EXPECT_EQ(caption->x, label->x + label->width);
            EXPECT_GT(caption->y, label->y);
            // Searched by part of the text, because the padding belongs to the same run as the
            // list.
            const DocTextRun* paragraphs = Find(one, QString::fromLatin1(c.paragraphs));
            ASSERT_TRUE(paragraphs);
            if (c.fits) { EXPECT_EQ(paragraphs->font.size, 9); }

            // The preparer on the addendum's last page and on the order's.
            for (const int page : { doc.pageCount(), p1 - 1 }) {
                SCOPED_TRACE(page);
                const auto runs = Runs(doc, page);
                const DocTextRun* name = Exact(runs, QString::fromLatin1(c.preparer));
                const DocTextRun* prepared = Exact(runs, QStringLiteral("Prepared by: "));
                ASSERT_TRUE(name && prepared);
                EXPECT_DOUBLE_EQ(name->y, prepared->y);
                // The edge is taken over all runs of the line, so the padding after the name has
                // to fit too and not just the name.
                double right = 0;
                for (const DocTextRun& r : runs)
                    if (r.line == name->line) right = std::max(right, r.x + r.width);
                EXPECT_LE(right, 11520);
                EXPECT_EQ(UnderlinedOnLineOf(runs, QStringLiteral("Prepared by: ")),
                    QStringLiteral("  ") + QString::fromLatin1(c.preparer) + QStringLiteral("     "));
                if (c.fits) { EXPECT_EQ(name->font.size, 9); }
            }
        }
    }
}

TEST_F(Addendum, WholePreviewSavedAsPdf)
{
    // When the variable names a folder, the PDF is left there to be looked at; otherwise it goes
    // to a temporary one.
    const QString outDir = qEnvironmentVariable("ORDER_PDF_DIR");
    UseOrderPrinters();
    shared().MinorChildren = 6;
    setText("CaseNo", QStringLiteral("26-004411-DM"));
    setText("Circuit", QStringLiteral("6th"));
    setText("County", QStringLiteral("Oakland"));
    setText("Judge", QStringLiteral("Hon. M. Ortiz"));
    setText("CourtAdd1", QStringLiteral("1200 N. Telegraph Rd."));
    setText("CourtAdd2", QStringLiteral("Pontiac, MI 48341"));
    setText("CourtPhone", QStringLiteral("(248) 858-0582"));
    setText("Plaintiff1", QStringLiteral("Dana Morgan"));
    setText("Defendant1", QStringLiteral("Chris Morgan"));
    setText("Payer", QStringLiteral("Chris Morgan"));
    setText("Payee", QStringLiteral("Dana Morgan"));
    setText("Paragraphs", QStringLiteral("2c, 3"));
    setText("PreparedBy", QStringLiteral("Ann Lee, P12345"));
    for (int k = 1; k <= 6; ++k) {
        setText(QStringLiteral("Child%1").arg(k).toLatin1().constData(), QStringLiteral("Child Number %1").arg(k));
        setText(QStringLiteral("OChild%1").arg(k).toLatin1().constData(), QStringLiteral("%1").arg(140 + k));
    }
    const char* families[] = { "Support", "Adj", "Total", "OrdMed", "Care", "Other", "SS", "Grand" };
    // Amounts grow with the number of children and get their thousands separator from %L1: $1,345
    // for one child up to $6,345 for six. They go to index 1, the copies the addendum's grid
    // reads.
    for (int c = 1; c <= 6; ++c)
        for (const char* f : families)
            setText(QByteArray(f).append(QByteArray::number(c)).constData(),
                QStringLiteral("$%L1").arg(c * 1000 + 345), 1);
    setText("AnnualOrdMed", QStringLiteral("$200 per child per year."), 1);
    setText("PPercent", QStringLiteral("55.0%"), 1);
    setText("DPercent", QStringLiteral("45.0%"), 1);
    setText("PIns", QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Level"), 1);
    setText("DIns", QStringLiteral("$250"), 1);
    setCheck("HPlaintiff", 1, 1);
    setCheck("Other", 1);
    QString other;
    for (int i = 0; i < 40; ++i)
        other += QStringLiteral("Paragraph %1: the parties share the children's activity costs equally.\n").arg(i + 1);
    sheet->OtherText->setText(other);
    // Each reason is one long paragraph of 35 sentences that must wrap by itself, unlike the
    // one-line paragraphs of the other tests. Its numbers start at 3 to match the items on the
    // form.
    for (int i = 0; i < 3; ++i) {
        QString reason;
        for (int k = 0; k < 35; ++k)
            reason += QStringLiteral("Reason %1.%2: the payer supports three other children of a later marriage and "
                                     "the formula amount would leave the household below the poverty level. ")
                          .arg(i + 3)
                          .arg(k + 1);
        sheet->Reason[i]->setText(reason);
    }
    forms().get<MDIForm1>();
    // Goes through the sheet's own preview command and not print(), so the two passes and the
    // shown document are the ones a user gets.
    sheet->PreviewPrintWS_Click();
    auto* vs = dynamic_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    // The pointer is null if no such form is open or it has another type; the test stops here
    // before using it.
    ASSERT_TRUE(vs);
    const int pages = vs->VS->pageCount();
    const int start = AddendumStart(*vs->VS);
    // The order's counter is doubled by the two passes as well, so it is halved: a value of 2
    // means one extra page and an order of 5.
    const int orderPages = 4 + shared().UCSOExtraPages / 2;
    EXPECT_EQ(start, orderPages + 1);
    const int addendumPages = pages - start + 1;
    EXPECT_GE(addendumPages, 4);

    // The folder is deleted when this object goes, so it has to live until the last read of the
    // PDF.
    QTemporaryDir dir;
    const QString path = outDir.isEmpty() ? dir.filePath(QStringLiteral("addendum.pdf"))
                                          : QDir(outDir).filePath(QStringLiteral("addendum.pdf"));
    // The name must be waiting before the click, since the save asks for it while the click is
    // being handled.
    ui_->fileNames.push_back(path);
    vs->SaveAsPDFile->click();
    // The later checks reach pages by number, so a differing page count ends the test first.
    ASSERT_EQ(PdfPageCount(path), pages);
    // The order's last page still counts the order alone.
    EXPECT_TRUE(PdfPageText(path, start - 1).contains(QStringLiteral("of %1").arg(orderPages)));
    EXPECT_TRUE(PdfPageText(path, start).contains(QStringLiteral("Page 1 of %1").arg(addendumPages)));
    for (int k = 2; k <= addendumPages; ++k)
        EXPECT_TRUE(PdfPageText(path, start + k - 1).contains(QStringLiteral("Page %1 of %2").arg(k).arg(addendumPages)))
            << k;
    const auto all = PdfWords(path);
    // The list counts from 0, so the addendum's first page, start, is at start - 1.
    for (size_t p = start - 1; p < all.size(); ++p) EXPECT_FALSE(all[p].words.empty()) << "page " << p + 1;
    const QStringList faults = PdfLayoutFaults(all, start - 1);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
