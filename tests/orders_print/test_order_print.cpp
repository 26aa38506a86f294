// The child support order printed into the preview document: read back as
// runs, lines and boxes, in both forms, and saved as PDF through the preview.
#include "DocRuns.h"
#include "PdfText.h"
#include "OrderSheetTest.h"

#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "orders_print/CourtFormWriter.h"
#include "reports/FormVS.h"
#include "reports/PreviewDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

enum class Fill { Empty, Filled, SixChildren };

struct OrderPrint : OrderSheetTest {
    // Every text box of page 1 holds one line of text.
    void fillPageOne()
    {
        for (const char* name : { "Circuit", "County", "CaseNo", "Judge", "CourtAdd1", "CourtAdd2", "CourtPhone",
                 "Objection", "Exemption", "Payer", "Payee", "SupportDate" })
            setText(name, QStringLiteral("X%1").arg(QString::fromLatin1(name)));
        for (const char* base : { "Plaintiff", "Defendant", "PIncome", "DIncome" })
            for (int k = 1; k <= 4; ++k) setText(QByteArray(base).append(QByteArray::number(k)).constData(),
                QStringLiteral("%1 line %2").arg(QString::fromLatin1(base)).arg(k));
        for (const char* base : { "PAttorney", "DAttorney" })
            for (int k = 1; k <= 5; ++k) setText(QByteArray(base).append(QByteArray::number(k)).constData(),
                QStringLiteral("%1 line %2").arg(QString::fromLatin1(base)).arg(k));
        for (int k = 1; k <= 6; ++k) {
            setText(QByteArray("Child").append(QByteArray::number(k)).constData(), QStringLiteral("Child %1").arg(k));
            setText(QByteArray("OChild").append(QByteArray::number(k)).constData(), QStringLiteral(" 182.5"));
        }
    }

};

// Consecutive underlined runs of a line joined.
std::vector<QString> Underlined(const PreviewDocument& doc, int page)
{
    std::vector<QString> out;
    int line = -1;
    bool open = false;
    for (const DocTextRun& r : Runs(doc, page)) {
        if (!r.font.underline) {
            open = false;
            continue;
        }
        if (open && r.line == line) out.back() += r.text;
        else out.push_back(r.text);
        open = true;
        line = r.line;
    }
    return out;
}
// How many times the text stands in the runs.
int Count(const std::vector<DocTextRun>& runs, const QString& text)
{
    int n = 0;
    for (const DocTextRun& r : runs) n += static_cast<int>(r.text.count(text));
    return n;
}
TEST_F(OrderPrint, FrameCaptionAndFooterInBothFormsWhateverTheBoxesHold)
{
    for (const bool services : { true, false }) {
        std::vector<double> emptyShapeYs;
        for (const Fill fill : { Fill::Empty, Fill::Filled, Fill::SixChildren }) {
            SCOPED_TRACE(testing::Message() << "services " << services << " fill " << int(fill));
            SetUp();
            shared().MinorChildren = 1;
            if (fill != Fill::Empty) fillPageOne();
            if (fill == Fill::SixChildren) shared().MinorChildren = 6;
            const PreviewDocument doc = print(services);
            ASSERT_EQ(doc.pageCount(), services ? 4 : 3);

            // The caption's top rule opens page 1.
            const auto shapes = Shapes(doc, 1);
            ASSERT_FALSE(shapes.empty());
            const double captionTop = 1440 + Height(QStringLiteral("X"), 10) * 0.5;
            EXPECT_EQ(shapes.front().kind, DocShape::Line);
            EXPECT_DOUBLE_EQ(shapes.front().y1, captionTop);
            EXPECT_DOUBLE_EQ(shapes.front().x1, 720);
            EXPECT_DOUBLE_EQ(shapes.front().x2, 11520);

            // Empty boxes keep every rule and box where one line of text puts it.
            std::vector<double> ys;
            for (const DocShape& s : shapes) ys.push_back(s.y2);
            if (fill == Fill::Empty) emptyShapeYs = ys;
            if (fill == Fill::Filled) { EXPECT_EQ(ys, emptyShapeYs); }

            // The footer's two rules at the fixed height; page 1 ends above it.
            const double top = services ? 14112 : 13824;
            const DocShape& last = shapes[shapes.size() - 1];
            const DocShape& before = shapes[shapes.size() - 2];
            EXPECT_DOUBLE_EQ(before.y1, top);
            EXPECT_DOUBLE_EQ(last.y1, top + Height(QStringLiteral("X"), 8) * 0.2);
            EXPECT_LT(shapes[shapes.size() - 3].y2, top);
            const auto runs = Runs(doc, 1);
            const auto lines = Lines(doc, 1);
            const DocTextRun* total = Find(lines, QStringLiteral("Page 1 of"));
            ASSERT_TRUE(total);
            // The page total, then "Defendant" in the right column.
            EXPECT_EQ(total->text, services ? QStringLiteral("Page 1 of 4Defendant") : QStringLiteral("Page 1 of 3Defendant"));
            EXPECT_DOUBLE_EQ(total->x, 720);
            EXPECT_EQ(total->font.size, 8);
            const DocTextRun* form = Find(runs, QStringLiteral("Form FOC"));
            ASSERT_TRUE(form);
            EXPECT_EQ(form->text,
                services ? QStringLiteral("Form FOC 10/52, Rev. 11/25") : QStringLiteral("Form FOC 10a/52a, Rev. 11/25"));
            const DocTextRun* friendOfCourt = Find(runs, QStringLiteral("Friend of the court"));
            ASSERT_TRUE(friendOfCourt);
            EXPECT_DOUBLE_EQ(friendOfCourt->x, 6480);
            for (const DocTextRun& r : runs) EXPECT_LE(r.x + r.width, 11520 + 1e-6) << r.text.toStdString();

            // The title centred on its measured bold width.
            const QString title = QStringLiteral("UNIFORM CHILD SUPPORT ORDER");
            const DocTextRun* t = Find(runs, title);
            ASSERT_TRUE(t);
            EXPECT_DOUBLE_EQ(t->x, 3960 + ((8280 - 3960) - Width(title, 9, true)) / 2);
            EXPECT_TRUE(t->font.bold);
            EXPECT_EQ(t->font.size, 9);

            // Case number and judge.
            if (fill != Fill::Empty) {
                for (const char* box : { "XCaseNo", "XJudge" }) {
                    const DocTextRun* r = Find(runs, QString::fromLatin1(box));
                    ASSERT_TRUE(r);
                    EXPECT_DOUBLE_EQ(r->x, services ? 9000 : 8480);
                    EXPECT_TRUE(r->font.bold);
                }
                EXPECT_EQ(Count(runs, QStringLiteral("V ")), 1);
                EXPECT_TRUE(Find(runs, QStringLiteral(" b. The Support provisions"))
                    || Find(runs, QStringLiteral("The Support provisions ordered do not")));
            } else {
                const DocTextRun* circuit = Find(runs, QStringLiteral(" JUDICIAL CIRCUIT"));
                ASSERT_TRUE(circuit);
                EXPECT_EQ(circuit->text, QStringLiteral(" JUDICIAL CIRCUIT"));
                EXPECT_DOUBLE_EQ(circuit->x, 900);
            }

            // Pages 2 to 4 carry their running headers.
            for (int page = 2; page <= doc.pageCount(); ++page) {
                const auto p = Runs(doc, page);
                const DocTextRun* caseLabel = Find(p, QStringLiteral("Case No. "));
                ASSERT_TRUE(caseLabel) << page;
                EXPECT_DOUBLE_EQ(caseLabel->x, 8480);
                EXPECT_TRUE(caseLabel->font.bold);
                EXPECT_DOUBLE_EQ(caseLabel->y + caseLabel->ascent, Runs(doc, page).front().y + Runs(doc, page).front().ascent);
                const DocTextRun* title2 = Find(p, QStringLiteral("Uniform Child Support Order"));
                ASSERT_TRUE(title2);
                EXPECT_DOUBLE_EQ(title2->y, services ? 1584 : 1440);
                EXPECT_EQ(title2->text,
                    services ? QStringLiteral("Uniform Child Support Order  ")
                             : QStringLiteral("Uniform Child Support Order, No FOC Services  "));
                const QString pageLine = QStringLiteral("Page %1 of %2").arg(page).arg(services ? 4 : 3);
                ASSERT_TRUE(Has(Lines(doc, page), pageLine)) << pageLine.toStdString();
                // The rule under the case number starts after "Case No. ".
                const auto s = Shapes(doc, page);
                ASSERT_FALSE(s.empty());
                EXPECT_DOUBLE_EQ(s.front().x1, 8480 + Width(QStringLiteral("Case No. "), 8, true));
                EXPECT_DOUBLE_EQ(s.front().x2, 11520);
            }
        }
    }
}

TEST_F(OrderPrint, MarksFillInsAndChildRows)
{
    struct Case {
        bool services;
        int children;
        bool filled;
    };
    for (const Case c : { Case { true, 0, false }, Case { true, 4, true }, Case { true, 6, true },
             Case { false, 0, false }, Case { false, 4, true }, Case { false, 6, false } }) {
        SCOPED_TRACE(testing::Message() << "services " << c.services << " children " << c.children);
        SetUp();
        if (c.filled) fillPageOne();
        setText("Child5", QStringLiteral("Fifth child"));
        setText("Child1", QStringLiteral("First child"));
        shared().MinorChildren = static_cast<int16_t>(c.children);
        // A greyed box prints as an unchecked one.
        setCheck(c.services ? "hearing" : "nohearing", 2);
        setCheck(c.services ? "stipulation" : "nostipulation", 1);
        const PreviewDocument doc = print(c.services);
        const auto runs = Runs(doc, 1);
        const auto lines = Lines(doc, 1);

        // No order kind selected: four open marks.
        EXPECT_EQ(Count(lines, QStringLiteral("[ ] EX PARTE")) + Count(lines, QStringLiteral("[ ] TEMPORARY"))
                + Count(lines, QStringLiteral("[ ] MODIFIED")) + Count(lines, QStringLiteral("[ ] FINAL")),
            4);
        const QString gap = c.services ? QStringLiteral("   ") : QStringLiteral("     ");
        EXPECT_EQ(Count(lines, QStringLiteral("[ ] after hearing.") + gap), 1);
        EXPECT_EQ(Count(lines, QStringLiteral("[X] on stipulation/consent of the parties.") + gap), 1);
        const DocTextRun* entry = Find(lines, QStringLiteral("This order is entered"));
        ASSERT_TRUE(entry);
        EXPECT_DOUBLE_EQ(entry->x, 720);
        EXPECT_TRUE(entry->text.startsWith(
            c.services ? QStringLiteral("This order is entered  [") : QStringLiteral("This order is entered     [")));

        // The underlined fill-ins.
        const std::vector<QString> underlined = Underlined(doc, 1);
        if (c.services) {
            ASSERT_EQ(underlined.size(), 2u);
            EXPECT_EQ(underlined[0], c.filled ? QStringLiteral("  XObjection  ") : QString(49, QLatin1Char(' ')));
        } else {
            ASSERT_EQ(underlined.size(), 2u);
            EXPECT_EQ(underlined[0], c.filled ? QStringLiteral("  XExemption  ") : QString(56, QLatin1Char(' ')));
        }
        EXPECT_EQ(underlined[1], c.filled ? QStringLiteral("   XSupportDate    ") : QString(16, QLatin1Char(' ')));
        const DocTextRun* date = Find(runs, QStringLiteral("Date or condition"));
        ASSERT_TRUE(date);
        EXPECT_DOUBLE_EQ(date->x, 760);
        EXPECT_EQ(date->text, QString(24, QLatin1Char(' ')) + QStringLiteral("Date or condition"));

        // Item 1b's second line under the first word after " b. ".
        const DocTextRun* second = Find(runs, QStringLiteral("addendum (FOC 10d) provides"));
        ASSERT_TRUE(second);
        EXPECT_DOUBLE_EQ(second->x, 920 + Width(QStringLiteral("[ ]  b. "), 9));
        EXPECT_TRUE(Find(runs, c.services ? QStringLiteral("The attached deviation") : QStringLiteral("The Attached deviation")));

        // Rows follow the count of minor children, not the boxes.
        const bool five = Find(runs, QStringLiteral("Fifth child")) != nullptr;
        EXPECT_EQ(five, c.children >= 5);
        EXPECT_EQ(Find(runs, QStringLiteral("First child")) != nullptr, c.children >= 1);
        if (c.filled && c.children >= 4) {
            const DocTextRun* nights = Find(runs, QStringLiteral(" 182.5"));
            ASSERT_TRUE(nights);
            EXPECT_DOUBLE_EQ(nights->x, 8308);
            EXPECT_EQ(Count(runs, QStringLiteral(" 182.5")), c.children);
        }
        // The children table's box and its divider.
        const auto shapes = Shapes(doc, 1);
        const DocTextRun* header = Find(runs, QStringLiteral("Annual overnights with payer"));
        ASSERT_TRUE(header);
        EXPECT_DOUBLE_EQ(header->x, 7488);
        const DocShape* table = nullptr;
        const DocShape* divider = nullptr;
        for (size_t i = 0; i + 1 < shapes.size(); ++i)
            if (shapes[i].kind == DocShape::Box && shapes[i].y1 > header->y - 500 && shapes[i].y1 < header->y) {
                table = &shapes[i];
                divider = &shapes[i + 1];
            }
        ASSERT_TRUE(table);
        const double rowStep = Height(QStringLiteral("N"), 10) / 2 + Height(QStringLiteral("N"), 9);
        const double headerRule = header->y + header->height;
        EXPECT_NEAR(table->y2 - headerRule, c.children * rowStep, 1e-6);
        EXPECT_DOUBLE_EQ(divider->y1, headerRule);
        EXPECT_DOUBLE_EQ(divider->y2, table->y2);
        EXPECT_DOUBLE_EQ(divider->x1, 5760);
    }
}

// Fault mended: the overnights box takes typing of any length, and a long
// entry ran past the page's right edge and wrapped over the rows below; a
// name read from a file past the limit of typing did the same over the
// overnights. Each now stays in its cell on its row, on the order and on the
// deviation addendum.
TEST_F(OrderPrint, ChildRowsKeepTheirTextsInTheirCells)
{
    const QString night = QStringLiteral("182.5 a year, alternating weeks under the parenting-time order of 3/1/2026");
    const QString name = QStringLiteral("Maximiliana Alexandrina Wolfeschlegelsteinhausen-Bergerdorff the Younger");
    struct Cell {
        const char* page; // a text on the page that holds the rows
        double nameLeft, divider, nightLeft, right;
    };
    const Cell order { "Annual overnights with payer", 820, 5760, 8308, 11520 };
    const Cell addendum { "DEVIATION ADDENDUM", 720 + 100, 720 + 5328, 720 + 7588, 11520 };
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        SetUp();
        shared().MinorChildren = 2;
        setCheck(services ? "Modified" : "Provisions", 1);
        setText("Child1", name);
        setText("OChild1", night);
        setText("Child2", QStringLiteral("Ann"));
        setText("OChild2", QStringLiteral(" 100"));
        const PreviewDocument doc = print(services);
        for (const Cell& c : { order, addendum }) {
            SCOPED_TRACE(c.page);
            const std::vector<DocTextRun> runs = RunsOfPageWith(doc, QString::fromLatin1(c.page));
            ASSERT_FALSE(runs.empty());
            const DocTextRun* n = Exact(runs, name);
            const DocTextRun* o = Exact(runs, night);
            const DocTextRun* next = Exact(runs, QStringLiteral("Ann"));
            ASSERT_TRUE(n && o && next);
            EXPECT_DOUBLE_EQ(n->x, c.nameLeft);
            EXPECT_LE(n->x + n->width, c.divider);
            EXPECT_DOUBLE_EQ(o->x, c.nightLeft);
            EXPECT_LE(o->x + o->width, c.right);
            EXPECT_EQ(o->line, n->line);
            EXPECT_GT(next->y, o->y + o->height);
            // A short entry keeps its size.
            const DocTextRun* hundred = Exact(runs, QStringLiteral(" 100"));
            ASSERT_TRUE(hundred);
            EXPECT_EQ(hundred->font.size, next->font.size);
        }
    }
}

// Fault mended: the payer, the support recipient and the parties' names of
// the addendum were written at any length. A name wider than its box (read
// from a case file, or typed while the sheet showed a narrower face) ran
// over the support recipient and the "V", and wrapped its last word under
// the box. Each stays in its half of its box now; a short name keeps its size.
TEST_F(OrderPrint, PayerRecipientAndPartiesKeepToTheirBoxes)
{
    const QString name = QStringLiteral("Maximiliana Alexandrina Wolfeschlegelsteinhausen-Bergerdorff, Trustee");
    struct Cell {
        const char* box;
        const char* page; // a text on the page that holds it
        double left, end;
    };
    const Cell cells[] = {
        { "Payer", "Annual overnights with payer", 920, 5760 },
        { "Payee", "Annual overnights with payer", 5960, 11520 },
        { "Payer", "DEVIATION ADDENDUM", 720 + 200, 720 + 5400 },
        { "Payee", "DEVIATION ADDENDUM", 720 + 5600, 11520 },
        { "Plaintiff1", "DEVIATION ADDENDUM", 720 + 200, 720 + 5040 },
        { "Defendant1", "DEVIATION ADDENDUM", 720 + 5960, 11520 },
    };
    for (const bool services : { true, false }) {
        for (const bool longName : { true, false }) {
            SCOPED_TRACE(testing::Message() << "services " << services << " long " << longName);
            SetUp();
            shared().MinorChildren = 1;
            setCheck(services ? "Modified" : "Provisions", 1);
            for (const Cell& c : cells)
                setText(c.box, QString::fromLatin1(c.box) + u' ' + (longName ? name : QStringLiteral("Lee")));
            const PreviewDocument doc = print(services);
            for (const Cell& c : cells) {
                SCOPED_TRACE(testing::Message() << c.box << " " << c.page);
                const std::vector<DocTextRun> runs = RunsOfPageWith(doc, QString::fromLatin1(c.page));
                ASSERT_FALSE(runs.empty());
                const QString text = QString::fromLatin1(c.box) + u' ' + (longName ? name : QStringLiteral("Lee"));
                const DocTextRun* r = Exact(runs, text);
                ASSERT_TRUE(r);
                EXPECT_DOUBLE_EQ(r->x, c.left);
                EXPECT_LE(r->x + r->width, c.end);
                // Written whole on its line: no word of it wraps below.
                EXPECT_FALSE(Exact(runs, QStringLiteral("Trustee")));
                if (!longName) { EXPECT_EQ(r->font.size, 9); }
            }
        }
    }
}

// Fault mended: a one-line box shows a pasted tab or line break as a blank,
// but the order printed it as a tab stop or a new line, so an address pasted
// from a letter ran down over the form's cells and on over pages of its own.
// Every one-line box of the order and its addendum now prints as it shows.
TEST_F(OrderPrint, PastedTabsAndLineBreaksPrintAsTheBoxShowsThem)
{
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        auto printWith = [&](const QString& separators) {
            SetUp();
            shared().MinorChildren = 6;
            setCheck(services ? "Modified" : "Provisions", 1);
            FillEveryTextBox(*sheet, separators);
            return print(services);
        };
        const PreviewDocument pasted = printWith(QStringLiteral("\t\r\n"));
        const PreviewDocument shown = printWith(QStringLiteral("   "));
        EXPECT_EQ(pasted.pageCount(), shown.pageCount());
        EXPECT_EQ(PlacedRuns(pasted), PlacedRuns(shown));
    }
}

TEST_F(OrderPrint, PageTotalsCountTheContinuationPagesAsTheRunFindsThem)
{
    for (const bool services : { true, false }) {
        SetUp();
        shared().UCSOExtraPages = 2;
        const PreviewDocument doc = print(services);
        EXPECT_EQ(shared().UCSOExtraPages, 2); // a printer never resets it
        const int total = services ? 6 : 5;
        EXPECT_TRUE(Has(Lines(doc, 1), QStringLiteral("Page 1 of %1").arg(total)));
        for (int page = 2; page <= doc.pageCount(); ++page)
            EXPECT_TRUE(Has(Lines(doc, page), QStringLiteral("Page %1 of %2").arg(page).arg(total))) << page;
    }
}

// The run on page 2 whose text is exactly this.
TEST_F(OrderPrint, SupportGridAmountsRulesAndBox)
{
    for (const bool services : { true, false }) {
        for (const int reduced : { 0, 1, 2 }) {
            SCOPED_TRACE(testing::Message() << "services " << services << " reduced " << reduced);
            SetUp();
            shared().MinorChildren = reduced == 1 ? 6 : 5;
            setText("Support1", QStringLiteral("$1,234"), 0);
            setText("Support5", QStringLiteral(""), 0);
            setText("Adj1", QStringLiteral("-56"), 0);
            setText("Adj5", QStringLiteral("1234"), 0);
            setText("Care3", QStringLiteral("see below"), 0);
            setText("Grand2", QStringLiteral("12.4"), 0);
            setText("Support2", QStringLiteral("999"), 1); // the addendum's
            setCheck("reduced", reduced, 0);
            const PreviewDocument doc = print(services);
            const auto runs = Runs(doc, 2);
            struct Cell {
                const char* text;
                double right;
            };
            for (const Cell c : { Cell { "$1,234", 3240 }, Cell { "-$56", 3240 }, Cell { "see below", 6840 },
                     Cell { "$12", 5040 } }) {
                const DocTextRun* r = Exact(runs, QString::fromLatin1(c.text));
                ASSERT_TRUE(r) << c.text;
                EXPECT_DOUBLE_EQ(r->x + r->width, c.right) << c.text;
                EXPECT_FALSE(r->font.bold);
                EXPECT_EQ(r->font.size, 9);
            }
            EXPECT_EQ(Count(runs, QStringLiteral("$1,234")), 2);
            EXPECT_FALSE(Find(runs, QStringLiteral("999")));
            // An empty fifth box still ends the row.
            const DocTextRun* support = Exact(runs, QStringLiteral("Support: "));
            const DocTextRun* adjust = Exact(runs, QStringLiteral("Premium adjust. "));
            ASSERT_TRUE(support && adjust);
            EXPECT_DOUBLE_EQ(support->x, 770);
            EXPECT_DOUBLE_EQ(adjust->x, 770);
            EXPECT_DOUBLE_EQ(adjust->y - support->y, Height(QStringLiteral("X"), 9));
            const DocTextRun* total = Exact(runs, QStringLiteral("Total: "));
            ASSERT_TRUE(total);
            EXPECT_TRUE(total->font.bold);
            const DocTextRun* heading
                = Exact(runs, services ? QStringLiteral("2. c. Support Obligation.") : QStringLiteral("2. c  Support Obligation"));
            ASSERT_TRUE(heading);
            EXPECT_DOUBLE_EQ(heading->x, services ? 720 : 760);
            const DocTextRun* note
                = Exact(runs, services ? QStringLiteral("(See #13 for 6 Children)") : QStringLiteral("(See #9 for 6 Children)"));
            EXPECT_EQ(note != nullptr, reduced == 1);
            if (note) { EXPECT_DOUBLE_EQ(note->x, 9470); }
            const auto lines = Lines(doc, 2);
            const DocTextRun* check = Find(lines, QStringLiteral("Support was reduced because"));
            ASSERT_TRUE(check);
            EXPECT_TRUE(check->text.startsWith(reduced == 1 ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")));
            EXPECT_DOUBLE_EQ(check->x, 770);
            // Only the heading and "Total: " are bold in the grid.
            for (const DocTextRun& r : runs)
                if (r.font.bold && r.y >= heading->y && r.y <= check->y) {
                    EXPECT_TRUE(&r == heading || &r == total) << r.text.toStdString();
                }

            // Column rules from the "Support: " row to the rule under "Total: ".
            const auto shapes = Shapes(doc, 2);
            const double rowHeight = Height(QStringLiteral("N"), 10);
            const double totalRule = total->y + total->height + rowHeight / 4;
            std::vector<double> xs;
            const DocShape* box = nullptr;
            for (const DocShape& sh : shapes) {
                if (sh.kind == DocShape::Line && sh.x1 == sh.x2) {
                    xs.push_back(sh.x1);
                    EXPECT_DOUBLE_EQ(sh.y1, support->y);
                    EXPECT_DOUBLE_EQ(sh.y2, totalRule);
                }
                if (sh.kind == DocShape::Box && !box) box = &sh;
            }
            EXPECT_EQ(xs, (std::vector<double> { 4070, 5870, 7670, 9470 }));
            ASSERT_TRUE(box);
            EXPECT_DOUBLE_EQ(box->y1, heading->y + heading->height + rowHeight / 2);
            const double checkBottom = check->y + check->height;
            EXPECT_DOUBLE_EQ(box->y2, services ? checkBottom + rowHeight / 4 : checkBottom);
        }
    }
}

// Fault mended: the grid's typed cells printed in whole dollars beside the
// subtotal and total the sheet adds from their cents, so the printed parts
// did not add up: 250.40 and 100.40 printed $250 and $100 over a subtotal of
// $351. A cell typed with cents prints them; the subtotal and total stay
// whole dollars, as the sheet writes them, and whole amounts print as before.
TEST_F(OrderPrint, GridCellsTypedWithCentsPrintThem)
{
    struct Cell {
        const char* box;
        const char* typed;
        const char* printed;
        double right;
    };
    const Cell cells[] = {
        { "Support1", "250.40", "$250.40", 3240 },
        { "Adj1", "100.40", "$100.40", 3240 },
        { "OrdMed2", "$1,250.5", "$1,250.50", 5040 },
        { "Care3", "-75.25", "-$75.25", 6840 },
        { "Other4", "1234.56", "$1,234.56", 8640 },
        { "SS5", "-9999.99", "-$9,999.99", 10440 },
        { "Support2", "$1,250.00", "$1,250", 5040 },
        { "Support3", "99.999", "$100", 6840 },
    };
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        SetUp();
        shared().MinorChildren = 5;
        for (const Cell& c : cells) setText(c.box, QString::fromLatin1(c.typed), 0);
        setText("Care5", QStringLiteral("12345.67"), 0);
        setText("Care4", QStringLiteral("12.5"), 1); // the addendum's
        setCheck("DeviationServed", 1);
        forms().get<MDIForm1>().CalculateWS();
        const PreviewDocument doc = print(services);
        const auto runs = Runs(doc, 2);
        for (const Cell& c : cells) {
            SCOPED_TRACE(c.box);
            const DocTextRun* r = Exact(runs, QString::fromLatin1(c.printed));
            ASSERT_TRUE(r);
            EXPECT_DOUBLE_EQ(r->x + r->width, c.right);
            EXPECT_EQ(r->font.size, 9);
        }
        // Five figures and cents are wider than a column: drawn smaller
        // after the rule, as any wide entry.
        const DocTextRun* wide = Exact(runs, QStringLiteral("$12,345.67"));
        ASSERT_TRUE(wide);
        EXPECT_GE(wide->x, 9470 + 90);
        EXPECT_LE(wide->x + wide->width, 10440 + 0.01);
        // The subtotal the sheet added, in whole dollars as it shows it.
        const DocTextRun* subtotal = Exact(runs, QStringLiteral("Subtotal:"));
        ASSERT_TRUE(subtotal);
        const DocTextRun* sum = Exact(runs, QStringLiteral("$351"));
        ASSERT_TRUE(sum);
        EXPECT_EQ(sum->line, subtotal->line);
        bool addendum = false;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            const auto page = Runs(doc, p);
            if (Find(page, QStringLiteral("DEVIATION ADDENDUM")) && Exact(page, QStringLiteral("$12.50")))
                addendum = true;
        }
        EXPECT_TRUE(addendum);
    }
}

// Fault mended: the objection's office and the exemption's date take any
// length on the sheet, and an office written out as the box holds it
// ("the Oakland County Friend of the Court, ...") pushed the form's "on or"
// onto a line of its own, the underline running to the paper's edge. Each
// line now ends with the form's words inside the form; a short entry keeps
// the line's size.
TEST_F(OrderPrint, ObjectionOfficeAndExemptionDateKeepTheirLines)
{
    struct Case {
        bool services;
        const char* box;
        const char* text;
        const char* after; // the form's words that end the line
    };
    const Case cases[] = {
        { true, "Objection", "the Oakland County Friend of the Court, 1200 N. Telegraph Rd., Pontiac", "on or" },
        { true, "Objection", "the friend of the court", "on or" },
        { false, "Exemption", "March 3, 2026, by stipulated order of the Hon. M. Ortiz (docket 14)", "  " },
        { false, "Exemption", "March 3, 2026", "  " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        setText(c.box, QString::fromLatin1(c.text));
        const auto runs = Runs(print(c.services), 1);
        const DocTextRun* fill = Exact(runs, QString::fromLatin1(c.text));
        ASSERT_TRUE(fill);
        EXPECT_TRUE(fill->font.underline);
        const auto at = static_cast<size_t>(fill - runs.data());
        ASSERT_LT(at + 2, runs.size());
        EXPECT_EQ(runs[at + 1].text, QStringLiteral("  "));
        const DocTextRun& after = c.services ? runs[at + 2] : runs[at + 1];
        EXPECT_EQ(after.text, QString::fromLatin1(c.after));
        EXPECT_EQ(after.line, fill->line);
        EXPECT_LE(after.x + after.width, 11520);
        const DocTextRun* lead = Find(runs, c.services ? QStringLiteral("written objection with") : QStringLiteral("was entered on"));
        ASSERT_TRUE(lead);
        EXPECT_EQ(lead->line, fill->line);
        if (QString::fromLatin1(c.text).size() < 30) { EXPECT_EQ(fill->font.size, lead->font.size); }
    }
}

// Fault mended: the incapacitation abatement's two days boxes take any
// length, and a number written out in words ("one hundred twenty (120)") ran
// the form's words after it past the edge, where "temporarily" and "the"
// wrapped onto lines of their own. The days are drawn smaller where they
// must be and the line ends before the edge; a number that fits keeps its
// size.
TEST_F(OrderPrint, AbatementDaysKeepTheirLines)
{
    struct Case {
        const char* box;
        const char* text;
        const char* after; // the form's words that end the line
    };
    const Case cases[] = {
        { "InCapDays", "one hundred twenty (120)",
            "  days or more, monthly support charges shall abate and be temporarily" },
        { "InCapDays", "90", "  days or more, monthly support charges shall abate and be temporarily" },
        { "Reinstatedays", "one hundred twenty (120)", "  days after the" },
        { "Reinstatedays", "30", "  days after the" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << c.text);
        SetUp();
        setText(c.box, QString::fromLatin1(c.text));
        const auto runs = Runs(print(true), 3);
        const DocTextRun* fill = Exact(runs, QString::fromLatin1(c.text));
        ASSERT_TRUE(fill);
        EXPECT_TRUE(fill->font.underline);
        const auto at = static_cast<size_t>(fill - runs.data());
        ASSERT_LT(at + 1, runs.size());
        const DocTextRun& after = runs[at + 1];
        EXPECT_EQ(after.text, QString::fromLatin1(c.after));
        EXPECT_EQ(after.line, fill->line);
        EXPECT_LE(after.x + after.width, 11520);
        EXPECT_FALSE(after.font.underline);
        if (QString::fromLatin1(c.text).size() < 3) { EXPECT_EQ(fill->font.size, after.font.size); }
        // No word of the form stands alone on a line of its own.
        for (const QString& lone : { QStringLiteral("temporarily"), QStringLiteral("the") })
            EXPECT_FALSE(Exact(runs, lone)) << lone.toStdString();
    }
}

// Fault mended: the health-care maximums take any length on the sheet, and
// one written out ("the reasonable cost defined in the Michigan Child
// Support Formula, now $312.50 per month") ran "for plaintiff." past the
// form's edge. Each maximum line ends inside the form, on the order in both
// forms and on the addendum; the formula's own note keeps its size.
TEST_F(OrderPrint, HealthCareMaximumsKeepTheirLines)
{
    const QString written = QStringLiteral(
        "the reasonable cost defined in the Michigan Child Support Formula, now $312.50 per month, or less");
    const QString note = QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Level");
    struct Case {
        bool services;
        const char* box;
        int index;
        const char* after;
    };
    const Case cases[] = {
        { true, "PIns", 0, " for plaintiff.    " },
        { true, "DIns", 0, "  for defendant. " },
        { false, "PIns2", -1, " for plaintiff.    " },
        { false, "DIns2", -1, "  for defendant. " },
        { true, "PIns", 1, " for plaintiff.    " },
        { true, "DIns", 1, "  for defendant. " },
    };
    for (const Case& c : cases) {
        for (const QString& text : { written, note }) {
            SCOPED_TRACE(testing::Message() << c.box << "(" << c.index << ") " << text.size());
            SetUp();
            shared().MinorChildren = 2;
            if (c.index == 1) setCheck("DeviationServed", 1);
            setText(c.box, text, c.index);
            const PreviewDocument doc = print(c.services);
            const DocTextRun* fill = nullptr;
            std::vector<DocTextRun> runs;
            for (int p = 1; p <= doc.pageCount() && !fill; ++p) {
                runs = Runs(doc, p);
                fill = Exact(runs, text);
            }
            ASSERT_TRUE(fill);
            EXPECT_TRUE(fill->font.underline);
            const auto at = static_cast<size_t>(fill - runs.data());
            ASSERT_LT(at + 2, runs.size());
            const DocTextRun& after = runs[at + 2];
            EXPECT_EQ(after.text, QString::fromLatin1(c.after));
            EXPECT_EQ(after.line, fill->line);
            EXPECT_LE(after.x + Width(after.text.trimmed(), after.font.size), 11520);
            if (text == note) { EXPECT_EQ(fill->font.size, after.font.size); }
        }
    }
}

// Fault mended: the yearly ordinary medical amount is words of any length,
// and a fuller wording than the filling's broke item d's line at the form's
// edge, its end starting a line of its own at the margin. It stays on its
// line inside the form; the filling's wording keeps its size.
TEST_F(OrderPrint, OrdinaryMedicalWordingKeepsItsLine)
{
    const QString filled = QStringLiteral("$200 per year per child times the party's percentage");
    const QString fuller = QStringLiteral(
        "$200 per year per child, times each party's percentage of the parties' combined net income above");
    for (const bool services : { true, false }) {
        for (const QString& text : { filled, fuller }) {
            SCOPED_TRACE(testing::Message() << services << " " << text.size());
            SetUp();
            setText(services ? "AnnualOrdMed" : "AnnualOrdMed2", text, services ? 0 : -1);
            const auto runs = Runs(print(services), 2);
            const DocTextRun* amount = Exact(runs, text);
            const DocTextRun* lead = Exact(runs, QStringLiteral("amount to be shared between the parties is "));
            ASSERT_TRUE(amount && lead);
            EXPECT_TRUE(amount->font.underline);
            EXPECT_EQ(amount->line, lead->line);
            EXPECT_LE(amount->x + amount->width, 11520 - 90);
            if (text == filled) { EXPECT_EQ(amount->font.size, lead->font.size); }
        }
    }
    // The addendum's copy, which a case file fills at any length.
    for (const QString& text : { filled, fuller }) {
        SCOPED_TRACE(text.size());
        SetUp();
        setCheck("DeviationServed", 1);
        setText("AnnualOrdMed", text, 1);
        const PreviewDocument doc = print(true);
        const std::vector<DocTextRun> runs = RunsOfPageWith(doc, QStringLiteral("DEVIATION ADDENDUM"));
        ASSERT_FALSE(runs.empty());
        const DocTextRun* amount = Exact(runs, text);
        const DocTextRun* lead = Exact(runs, QStringLiteral("amount to be shared between the parties is "));
        ASSERT_TRUE(amount && lead);
        EXPECT_TRUE(amount->font.underline);
        EXPECT_EQ(amount->line, lead->line);
        EXPECT_LE(amount->x + amount->width, 11520 - 90);
        if (text == filled) { EXPECT_EQ(amount->font.size, lead->font.size); }
    }
}

// Fault mended: the grid's boxes take words and any figure, and printed
// right-aligned at their column's end, a few words ran back over the rule
// before them, the next column's amount or the row's label ("Reserved until
// the review hearing" over "Support:"). What is wider than its column starts
// after the label or the rule and is drawn smaller; an amount that fits keeps
// its place and size. Both grids and the six-children rows print so.
TEST_F(OrderPrint, GridEntriesWiderThanTheirColumnStayInIt)
{
    struct Cell {
        const char* box;
        int index;
        const char* typed;
        const char* printed;
        int column; // 0 to 4, as printed
        const char* label;
    };
    const Cell cells[] = {
        { "Support1", 0, "Reserved until the review hearing", "Reserved until the review hearing", 0, "Support: " },
        { "OrdMed2", 0, "see the parties' agreement", "see the parties' agreement", 1, "Ordinary medical: " },
        { "SS3", 0, "1e30", "$1,000,000,000,000,000,000,000,000,000,000", 2, "Benefit credit:" },
        { "Care5", 0, "as set out in item 13 below", "as set out in item 13 below", 4, "Child care: " },
        { "Adj4", 0, "-$1,250.00", "-$1,250", 3, "Premium adjust. " },
        { "Care4", 1, "paid directly to the provider", "paid directly to the provider", 3, "Child care: " },
        { "Other6", 0, "paid directly to the school each term", "paid directly to the school each term", 0,
            "Other: " },
    };
    constexpr double kRules[] = { 4070, 5870, 7670, 9470 };
    constexpr double kEnds[] = { 3240, 5040, 6840, 8640, 10440 };
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        SetUp();
        shared().MinorChildren = 6;
        setCheck("DeviationServed", 1);
        for (const Cell& c : cells) setText(c.box, QString::fromLatin1(c.typed), c.index);
        const PreviewDocument doc = print(services);
        for (const Cell& c : cells) {
            SCOPED_TRACE(c.box);
            const DocTextRun* run = nullptr;
            std::vector<DocTextRun> runs;
            for (int p = 1; p <= doc.pageCount() && !run; ++p) {
                runs = Runs(doc, p);
                // The addendum's copy prints after the order's.
                if (c.index == 1 && !Find(runs, QStringLiteral("DEVIATION ADDENDUM"))) continue;
                run = Exact(runs, QString::fromLatin1(c.printed));
            }
            ASSERT_TRUE(run);
            const double left = c.column > 0 ? kRules[c.column - 1] : [&] {
                for (const DocTextRun& r : runs)
                    if (r.text == QString::fromLatin1(c.label) && r.line == run->line) return r.x + r.width;
                return 0.0;
            }();
            ASSERT_GT(left, 0);
            EXPECT_GE(run->x, left + 90);
            EXPECT_LE(run->x + run->width, kEnds[c.column] + 0.01);
            if (QString::fromLatin1(c.printed).size() < 10) {
                EXPECT_DOUBLE_EQ(run->x + run->width, kEnds[c.column]);
                EXPECT_EQ(run->font.size, 9);
            }
        }
    }
}

TEST_F(OrderPrint, ItemsDToHMarksFillInsAndSteps)
{
    for (const bool services : { true, false }) {
        for (const bool filled : { false, true }) {
            SCOPED_TRACE(testing::Message() << "services " << services << " filled " << filled);
            SetUp();
            if (filled) {
                setText(services ? "PPercent" : "PPercent2", QStringLiteral("0.453"), services ? 0 : -1);
                setText(services ? "DPercent" : "DPercent2", QStringLiteral("54.7%"), services ? 0 : -1);
                setCheck("CareCheck", 1, services ? 1 : 3);
                setCheck("CareCheck", 1, services ? 2 : 4);
                setCheck(services ? "PostCheck" : "PostCheck2", 2);
                setText(services ? "PostText2" : "PostText5", QStringLiteral("Ann, 06/30/2031"));
                setText("ChildCareText1", QStringLiteral("Bob, $120, 08/31/2030"), services ? 0 : 1);
            }
            setText("AnnualOrdMed", QString(), 0);
            setText("AnnualOrdMed2", QString());
            const PreviewDocument doc = print(services);
            const auto runs = Runs(doc, 2);
            const auto lines = Lines(doc, 2);

            const DocTextRun* g = Exact(runs, QStringLiteral("g. Post-majority Support: "));
            ASSERT_TRUE(g);
            EXPECT_DOUBLE_EQ(g->x, 1000);
            EXPECT_TRUE(g->font.bold);
            const DocTextRun* gMark = Exact(runs, QStringLiteral("[ ]  "));
            ASSERT_TRUE(gMark); // greyed or unchecked alike
            EXPECT_DOUBLE_EQ(gMark->x, 720);
            EXPECT_DOUBLE_EQ(gMark->y, g->y);

            // Item d sets the heading x; e, f and h use it.
            const double itemTextX = 720 + Width(QStringLiteral("d.  "), 9, true);
            for (const char* h : { "Ordinary Medical Expenses. ", "Additional Medical Expenses. ", "Obligation Ends. ",
                     "Child Care. " }) {
                const DocTextRun* r = Exact(runs, QString::fromLatin1(h));
                ASSERT_TRUE(r) << h;
                EXPECT_DOUBLE_EQ(r->x, itemTextX) << h;
            }

            // Underlined fill-ins.
            const auto under = Underlined(doc, 2);
            ASSERT_EQ(under.size(), 5u); // then item 3's two maximums
            EXPECT_EQ(under[0], QStringLiteral("    "));
            EXPECT_EQ(under[1], filled ? QStringLiteral("    45.3%    ") : QStringLiteral("        "));
            EXPECT_EQ(under[2], filled ? QStringLiteral("    54.7%    ") : QStringLiteral("        "));

            // Three ruled fill-in lines under g, two under h.
            std::vector<double> rules;
            for (const DocShape& sh : Shapes(doc, 2))
                if (sh.kind == DocShape::Line && sh.x1 == 1000) {
                    EXPECT_DOUBLE_EQ(sh.x2, 11520);
                    EXPECT_DOUBLE_EQ(sh.y1, sh.y2);
                    rules.push_back(sh.y1);
                }
            ASSERT_EQ(rules.size(), 5u);
            const double xq = Height(QStringLiteral("X"), 9) * 0.25;
            const double line9 = Height(QStringLiteral("X"), 9);
            EXPECT_DOUBLE_EQ(rules[1] - rules[0], xq + line9);
            EXPECT_DOUBLE_EQ(rules[2] - rules[1], xq + line9);
            EXPECT_DOUBLE_EQ(rules[4] - rules[3], xq + line9);
            if (filled) {
                const DocTextRun* post = Exact(runs, QStringLiteral("Ann, 06/30/2031"));
                ASSERT_TRUE(post);
                EXPECT_DOUBLE_EQ(post->x, 1000);
                EXPECT_DOUBLE_EQ(post->y + post->height, rules[1]);
            }

            // The child-care marks.
            const QString open = services ? QStringLiteral("[ ] ") : QStringLiteral("[ ]  ");
            const QString mark = filled ? QStringLiteral("[X] ") : open;
            const DocTextRun* first = Find(lines, QStringLiteral(" the last day of the month that the child is under"));
            const DocTextRun* second = Find(lines, QStringLiteral(" the date provided below"));
            ASSERT_TRUE(first && second);
            for (const DocTextRun* r : { first, second }) {
                EXPECT_TRUE(r->text.startsWith(mark)) << r->text.toStdString();
                EXPECT_DOUBLE_EQ(r->x, services ? 720 : 760);
            }
            EXPECT_EQ(Find(runs, QStringLiteral("not paid within 28 days")) != nullptr, services);
            EXPECT_TRUE(Exact(runs,
                services ? QStringLiteral("(Specify name of child and the date using the last day of the month, the "
                                          "obligation ends (mm/dd/yyyy).)")
                         : QStringLiteral("(Specify name of child and the date using the last day of the month, the "
                                          "obligation ends (mm/dd/yyyy)).")));
            for (const DocTextRun& r : runs) EXPECT_LE(r.x + r.width, 11520 + 1e-6) << r.text.toStdString();
            if (services) {
                EXPECT_TRUE(Exact(runs,
                    QStringLiteral("Additional medical expenses for the year they are incurred that are not paid within "
                                   "28 days of a written payment request may be")));
            }
            // A wrapped line would start at the document's margin: only the
            // heading and the marks placed nowhere start there.
            int atMargin = 0;
            for (const DocTextRun& r : runs) atMargin += r.x == 760;
            EXPECT_EQ(atMargin, services ? 0 : 3);
        }
    }
}

// Fault mended: the post-majority and child-care lines take 125 characters,
// and a child's entry typed in capitals ran past the form's edge, its end
// date wrapping to the margin under the rule and over the next line. It now
// ends on its own line before the edge, drawn smaller only where it must be.
TEST_F(OrderPrint, PostMajorityAndChildCareLinesKeepTheirEntriesOnTheirLine)
{
    const QString entry = QStringLiteral("RENEE MARIE O'BRIEN-D'ARCY, BORN 03/14/2009, FULL-TIME STUDENT AT NORTHVILLE HIGH "
                                         "SCHOOL; SUPPORT ENDS 06/30/2027 (MM/DD/YYYY");
    ASSERT_EQ(entry.size(), 125);
    const QString shortEntry = QStringLiteral("Ann, 06/30/2031");
    struct Box {
        const char* name;
        int index;
    };
    struct Form {
        bool services;
        Box post[3], care[2];
    };
    const Form forms[] = {
        { true, { { "PostText1", -1 }, { "PostText2", -1 }, { "PostText3", -1 } },
            { { "ChildCareText1", 0 }, { "ChildCareText2", 0 } } },
        { false, { { "PostText4", -1 }, { "PostText5", -1 }, { "PostText6", -1 } },
            { { "ChildCareText1", 1 }, { "ChildCareText2", 1 } } },
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.services);
        SetUp();
        // The long entry on the first line of each item, a short one below it.
        setText(f.post[0].name, entry, f.post[0].index);
        setText(f.post[1].name, shortEntry, f.post[1].index);
        setText(f.care[0].name, entry, f.care[0].index);
        const PreviewDocument doc = print(f.services);
        const auto runs = Runs(doc, 2);
        std::vector<double> rules;
        for (const DocShape& sh : Shapes(doc, 2))
            if (sh.kind == DocShape::Line && sh.x1 == 1000) rules.push_back(sh.y1);
        ASSERT_EQ(rules.size(), 5u);
        std::vector<const DocTextRun*> entries;
        for (const DocTextRun& r : runs)
            if (r.text == entry) entries.push_back(&r);
        ASSERT_EQ(entries.size(), 2u);
        for (size_t i = 0; i < entries.size(); ++i) {
            const DocTextRun* r = entries[i];
            EXPECT_DOUBLE_EQ(r->x, 1000);
            EXPECT_LE(r->x + r->width, 11520);
            // On its line, the rule under it.
            EXPECT_DOUBLE_EQ(r->y + r->height, rules[i == 0 ? 0 : 3]);
        }
        for (const DocTextRun& r : runs) {
            EXPECT_LE(r.x + r.width, 11520 + 1e-6) << r.text.toStdString();
            EXPECT_FALSE(r.text.contains(QStringLiteral("(MM/DD/YYYY")) && r.text != entry) << r.text.toStdString();
        }
        // A short entry keeps its size and its line.
        const DocTextRun* ann = Exact(runs, shortEntry);
        const DocTextRun* g = Exact(runs, QStringLiteral("g. Post-majority Support: "));
        ASSERT_TRUE(ann && g);
        EXPECT_EQ(ann->font.size, g->font.size);
        EXPECT_DOUBLE_EQ(ann->y + ann->height, rules[1]);
    }
}

TEST_F(OrderPrint, HealthCareCoverageMarksAndMaximums)
{
    struct Case {
        bool services;
        bool both;
    };
    for (const Case c : { Case { true, true }, Case { true, false }, Case { false, true }, Case { false, false } }) {
        SCOPED_TRACE(testing::Message() << "services " << c.services << " both " << c.both);
        SetUp();
        const int on = c.both ? 1 : 0;
        if (c.services) {
            setCheck("HPlaintiff", on, 0);
            setCheck("HDefendant", on, 0);
            setText("PIns", QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Level"), 0);
            // The other form's boxes change nothing.
            setCheck("HPlaintiff2", 1);
            setText("PIns2", QStringLiteral("other form"));
        } else {
            setCheck("HPlaintiff2", on);
            setCheck("HDefendant2", on);
            setText("PIns2", QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Level"));
            setCheck("HPlaintiff", 1, 0);
            setText("PIns", QStringLiteral("other form"), 0);
        }
        const PreviewDocument doc = print(c.services);
        const auto lines = Lines(doc, 2);
        const DocTextRun* first = Find(lines, QStringLiteral("Health-Care Coverage. "));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->text,
            c.both ? QStringLiteral("3 .Health-Care Coverage. For the benefit of the children, the   [X] plaintiff    [X] "
                                    "defendant  shall maintain health-care coverage")
                   : QStringLiteral("3 .Health-Care Coverage. For the benefit of the children, the   [ ]  plaintiff    "
                                    "[ ]  defendant  shall maintain health-care coverage"));
        const auto runs = Runs(doc, 2);
        const double itemTextX = 720 + Width(QStringLiteral("3 ."), 9) + 150;
        const DocTextRun* heading = Exact(runs, QStringLiteral("Health-Care Coverage. "));
        ASSERT_TRUE(heading);
        EXPECT_DOUBLE_EQ(heading->x, itemTextX);
        EXPECT_TRUE(heading->font.bold);
        const auto under = Underlined(doc, 2);
        ASSERT_GE(under.size(), 2u);
        EXPECT_EQ(under[under.size() - 2], QStringLiteral("   No Ins Mandate: Adj Net<133% Poverty Level  "));
        EXPECT_EQ(under[under.size() - 1], QStringLiteral("    "));
        const DocTextRun* five = Find(lines, QStringLiteral("up to a maximum of"));
        ASSERT_TRUE(five);
        EXPECT_EQ(five->text,
            QStringLiteral("[ ] up to a maximum of   No Ins Mandate: Adj Net<133% Poverty Level   for plaintiff.    "));
        EXPECT_DOUBLE_EQ(five->x, itemTextX);
        EXPECT_FALSE(Find(runs, QStringLiteral("other form")));
        const DocTextRun* last = Find(lines, QStringLiteral("not to exceed 6% of the plaintiff's/defendant's gross income. "));
        ASSERT_TRUE(last);
        EXPECT_LT(last->y + last->height, 15540);
        for (const DocTextRun& r : runs) EXPECT_LE(r.x + r.width, 11520 + 1e-6) << r.text.toStdString();
    }
}

TEST_F(OrderPrint, StandingItemsInEachFormAndFace)
{
    for (const char* face : { "Tahoma", "DejaVu Serif" }) {
        for (const bool services : { true, false }) {
            SCOPED_TRACE(testing::Message() << face << " services " << services);
            SetUp();
            shared().OrderFormFont.Name = QString::fromLatin1(face);
            if (services) {
                setCheck("Do", 0, 0);
                setCheck("Incap180", 1);
                setCheck("Incapday", 1);
                setText("InCapDays", QStringLiteral("90"));
                setCheck("Reinstate60", 0);
                setCheck("Reinstateday", 2);
            }
            const PreviewDocument doc = print(services);
            const auto runs = Runs(doc, 3);
            const auto lines = Lines(doc, 3);
            const double itemTextX = 720 + Width(QStringLiteral("3 ."), 9) + 150;
            const double rowHeight = Height(QStringLiteral("N"), 10);
            const double line9 = Height(QStringLiteral("X"), 9);

            // Numbers as the form writes them; headings at the item x, bold.
            const std::vector<std::pair<const char*, const char*>> items = services
                ? std::vector<std::pair<const char*, const char*>> { { "4.", "Income Withholding." },
                      { "5.", "Qualified Medical Support Order." },
                      { "6.", "Retroactive Modification, Surcharge for Past-Due Support, and Liens for Unpaid Support." },
                      { "7.", "Address, Employment Status, Health Insurance." }, { "8.", "Foster-Care Assignment. " },
                      { "9. ", "Redirection. " }, { "11.", "Fees. " }, { "12. ", "Review. " } }
                : std::vector<std::pair<const char*, const char*>> {
                      { "5.", "Retroactive Modification and Liens for Unpaid Support." },
                      { "6.", "Address, Employment Status, Health Insurance." }, { "7.", "Foster-Care Assignment." },
                      { "8.", "Abatement. " } };
            for (const auto& [number, heading] : items) {
                const DocTextRun* n = Exact(runs, QString::fromLatin1(number));
                const DocTextRun* h = Exact(runs, QString::fromLatin1(heading));
                ASSERT_TRUE(n && h) << number;
                EXPECT_DOUBLE_EQ(n->x, 720);
                EXPECT_DOUBLE_EQ(h->x, itemTextX) << heading;
                EXPECT_TRUE(h->font.bold);
                EXPECT_DOUBLE_EQ(h->y, n->y);
            }
            // The rest is the fixed wording, drawn for the form's own face:
            // a wider face makes the document wrap it.
            const auto pageTwo = Lines(doc, 2);
            const DocTextRun* last = Find(pageTwo, QStringLiteral("not to exceed 6%"));
            ASSERT_TRUE(last);
            EXPECT_LT(last->y + last->height, 15540); // item 3 ends above the bottom margin
            if (QLatin1String(face) != QLatin1String("Tahoma")) continue;
            // Every line whole on its own y, inside the rule's end.
            for (const DocTextRun& r : runs) EXPECT_LE(r.x + r.width, 11520 + 1e-6) << r.text.toStdString();
            const char* longest = services ? "parties shall notify the friend of the court in writing within 21 days of "
                                             "any change in this information. Failure to do so may result"
                                           : "date it is due and is not modifiable retroactively. Unpaid support is a "
                                             "lien by operation of law and the payer's property can be ";
            int atMargin = 0;
            for (const DocTextRun& r : runs) atMargin += r.x == 760;
            EXPECT_EQ(atMargin, 0); // no line wrapped
            const DocTextRun* l = Exact(runs, QString::fromLatin1(longest));
            ASSERT_TRUE(l);
            EXPECT_DOUBLE_EQ(l->x, itemTextX);

            if (services) {
                // Item 10's sub-items.
                const double subLabelX = 720 + Width(QStringLiteral("10. "), 9);
                const double subTextX = subLabelX + Width(QStringLiteral("a. "), 9);
                const DocTextRun* b = Exact(runs, QStringLiteral("b.  "));
                const DocTextRun* cLetter = Exact(runs, QStringLiteral("c.  "));
                const DocTextRun* cHeading = Exact(runs, QStringLiteral(" Abatement (Payer Incapacitated). "));
                const DocTextRun* doMark = Exact(runs, QStringLiteral("[ ]  "));
                ASSERT_TRUE(b && cLetter && cHeading && doMark);
                EXPECT_DOUBLE_EQ(b->x, subLabelX);
                EXPECT_DOUBLE_EQ(cLetter->x, subLabelX);
                EXPECT_DOUBLE_EQ(cHeading->x, subTextX);
                EXPECT_DOUBLE_EQ(doMark->x, 720);
                EXPECT_DOUBLE_EQ(doMark->y, cLetter->y);
                const DocTextRun* line9text = Find(lines, QStringLiteral("180 days or more"));
                ASSERT_TRUE(line9text);
                EXPECT_EQ(line9text->text,
                    QStringLiteral("for  [X]  180 days or more,  or [X]  90  days or more, monthly support charges shall "
                                   "abate and be temporarily"));
                const DocTextRun* line11 = Find(lines, QStringLiteral("60 days"));
                ASSERT_TRUE(line11);
                EXPECT_TRUE(line11->text.endsWith(QStringLiteral("[ ]    60 days,  or  [ ]     days after the")))
                    << line11->text.toStdString();
                const auto under = Underlined(doc, 3);
                ASSERT_EQ(under.size(), 1u); // the empty day count prints nothing
                EXPECT_EQ(under[0], QStringLiteral("90"));
                // A half X between items, a quarter between sub-items.
                const DocTextRun* four = Exact(runs, QStringLiteral("Disbursement Unit unless otherwise ordered in item 13."));
                const DocTextRun* fiveNumber = Exact(runs, QStringLiteral("5."));
                ASSERT_TRUE(four && fiveNumber);
                EXPECT_DOUBLE_EQ(fiveNumber->y - four->y, line9 + line9 * 0.5);
                const DocTextRun* a3 = Exact(runs, QStringLiteral("with the payer of support."));
                ASSERT_TRUE(a3);
                EXPECT_DOUBLE_EQ(b->y - a3->y, line9 + line9 * 0.25);
            } else {
                const DocTextRun* four = Find(lines, QStringLiteral("Qualified Medical Support Order."));
                ASSERT_TRUE(four);
                EXPECT_EQ(four->text, QStringLiteral("[ ] 4. Qualified Medical Support Order. This order is a qualified "
                                                     "medical support order with immediate effect pursuant to"));
                EXPECT_DOUBLE_EQ(four->x, 720);
                const DocTextRun* second = Exact(runs,
                    QStringLiteral("29 USC 1169. Further details, as prescribed by 29 USC 1169(a)(3), are stated in Item 9."));
                const DocTextRun* fiveNumber = Exact(runs, QStringLiteral("5."));
                ASSERT_TRUE(second && fiveNumber);
                EXPECT_DOUBLE_EQ(fiveNumber->y - second->y, line9 + rowHeight / 4);
                EXPECT_FALSE(Find(runs, QStringLiteral("Redirection")));
            }
        }
    }
}

TEST(CourtFormWriter, AmountPatternsOnBoxTexts)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* printed;
    };
    for (const Case c : { Case { "1234", "$###,##0", "$1,234" }, Case { "$1,234", "$###,##0", "$1,234" },
             Case { "-56", "$###,##0", "-$56" }, Case { "12.4", "$###,##0", "$12" }, Case { "", "$###,##0", "" },
             Case { "see below", "$###,##0", "see below" }, Case { "0.453", "##.0%", "45.3%" },
             Case { "45.3%", "##.0%", "45.3%" }, Case { "0", "$###,###", "$" }, Case { "2500", "$###,###", "$2,500" },
             Case { "3", "#", "3" }, Case { "$1,250.00", "$###,###", "$1,250" },
             Case { "3e38", "$###,##0", "$300,000,000,000,000,000,000,000,000,000,000,000,000" },
             Case { "1e39", "$###,###", "1e39" }, Case { "-1e39", "$###,##0", "-1e39" },
             Case { "1e39", "##.0%", "1e39" },
             // Cents typed below zero that round to no dollar: the order
             // states no payment by either side, so no sign.
             Case { "-0.29", "$###,##0", "$0" }, Case { "-.4", "$###,##0", "$0" },
             Case { "-$0.49", "$###,##0", "$0" }, Case { "-0.51", "$###,##0", "-$1" },
             Case { "-0.2", "$###,###", "$" } })
        EXPECT_EQ(FormatAmountText(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)),
            QString::fromLatin1(c.printed))
            << c.text << " " << c.pattern;
}

// Fault mended: a share typed as the percent people write ("60" beside "will
// pay") went through "##.0%" as a fraction and the order read "Plaintiff
// will pay 6000.0% and defendant will pay 4000.0%". A number above 1 is the
// percent itself; a fraction and the filling's own "55.0%" print as before.
TEST(CourtFormWriter, SharesPrintAsPercentsWhicheverWayTyped)
{
    struct Case {
        const char* text;
        const char* printed;
    };
    for (const Case c : { Case { "0.453", "45.3%" }, Case { "1", "100.0%" },
             Case { "60", "60.0%" }, Case { "45.25", "45.3%" }, Case { "100", "100.0%" }, Case { "1.5", "1.5%" },
             Case { "55.0%", "55.0%" }, Case { "half", "half" }, Case { "", "" } })
        EXPECT_EQ(FormatShareText(QString::fromLatin1(c.text)), QString::fromLatin1(c.printed)) << c.text;
}

// The two shares are read as one pair: where either is typed as a percent,
// so is the other, and "1" beside "99" is 1 %, not the whole.
TEST(CourtFormWriter, SharePairTypedInPercentsReadsBothAsPercents)
{
    struct Case {
        const char *plaintiff, *defendant, *printedPlaintiff, *printedDefendant;
    };
    for (const Case c : { Case { "99", "1", "99.0%", "1.0%" }, Case { "1", "99", "1.0%", "99.0%" },
             Case { "0.5", "99.5", ".5%", "99.5%" }, Case { "100", "0", "100.0%", ".0%" },
             Case { "1", "0", "100.0%", ".0%" }, Case { "0.6", "0.4", "60.0%", "40.0%" },
             Case { "60", "40", "60.0%", "40.0%" }, Case { "55.0%", "45.0%", "55.0%", "45.0%" },
             Case { "1", "the balance", "100.0%", "the balance" }, Case { "", "1", "", "100.0%" } }) {
        const auto [p, d] = FormatShareTexts(QString::fromLatin1(c.plaintiff), QString::fromLatin1(c.defendant));
        EXPECT_EQ(p, QString::fromLatin1(c.printedPlaintiff)) << c.plaintiff << " / " << c.defendant;
        EXPECT_EQ(d, QString::fromLatin1(c.printedDefendant)) << c.plaintiff << " / " << c.defendant;
    }
}

TEST_F(OrderPrint, TypedSharesPrintAsTheirPercents)
{
    struct Case {
        const char *plaintiff, *defendant, *printed;
    };
    for (const Case c : { Case { "60", "40", "Plaintiff will pay    60.0%     and defendant will pay     40.0%     of all" },
             Case { "99", "1", "Plaintiff will pay    99.0%     and defendant will pay     1.0%     of all" } })
    for (const bool services : { true, false }) {
        SCOPED_TRACE(testing::Message() << c.plaintiff << " / " << c.defendant << ", services " << services);
        SetUp();
        setText(services ? "PPercent" : "PPercent2", QString::fromLatin1(c.plaintiff), services ? 0 : -1);
        setText(services ? "DPercent" : "DPercent2", QString::fromLatin1(c.defendant), services ? 0 : -1);
        const auto lines = Lines(print(services), 2);
        const DocTextRun* line = Find(lines, QStringLiteral("Plaintiff will pay"));
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->text.contains(QString::fromLatin1(c.printed))) << line->text.toStdString();
    }
}

// Fault mended: the effective date box holds a condition of any length, and
// one written out in full broke item 2b's fill-in at the form's edge, its
// last words starting a line at the margin over "Date or condition". The
// condition is drawn smaller where it must be, on its line; a date prints as
// before.
TEST_F(OrderPrint, LongSupportConditionKeepsItsLine)
{
    const QString date = QStringLiteral("June 1, 2026");
    const QString condition = QStringLiteral(
        "the first day of the month after the payer's release from the Department of Corrections, or on entry of "
        "a further order of this court after a review hearing");
    for (const bool services : { true, false }) {
        for (const QString& text : { date, condition }) {
            SCOPED_TRACE(testing::Message() << services << " " << text.size());
            SetUp();
            setText("SupportDate", text);
            const auto runs = Runs(print(services), 1);
            const DocTextRun* lead = Exact(runs, QStringLiteral("  effective  "));
            const DocTextRun* fill = Find(runs, text);
            const DocTextRun* caption = Exact(runs, QStringLiteral("                        Date or condition"));
            ASSERT_TRUE(lead && fill && caption);
            EXPECT_EQ(fill->line, lead->line);
            EXPECT_EQ(fill->readsOn, 0);
            EXPECT_TRUE(fill->font.underline);
            EXPECT_LE(fill->x + Width(text, fill->font.size), 11520);
            EXPECT_GE(caption->y, fill->y + fill->height);
            EXPECT_EQ(UnderlinedOnLineOf(runs, QStringLiteral("  effective  ")),
                QStringLiteral("   ") + text + QStringLiteral("    "));
            if (text == date) {
                EXPECT_EQ(fill->font.size, lead->font.size);
            }
        }
    }
}

// Fault mended: the shares are words the sheet's boxes hold at any length,
// and a share written out ("the balance left after the first $250 each
// year") ran " of all additional medical expenses." past the form's edge or
// broke it onto a line of its own at the margin. Both shares are drawn
// smaller where they must be, the line ending inside the form; percents
// print as before.
TEST_F(OrderPrint, WrittenOutSharesKeepTheirLine)
{
    const QString ending = QStringLiteral(" of all additional medical expenses.");
    struct Case {
        bool services;
        int index; // -1: the form without services' own boxes; 1: the addendum's
        const char* plaintiff;
        const char* defendant;
        bool fits;
    };
    const Case cases[] = {
        { true, 0, "55.0%", "45.0%", true },
        { true, 0, "the balance left after the first $250 each year", "45.0%", false },
        { true, 0, "45.0%", "the balance left after the first $250 each year", false },
        { false, -1, "the balance left after the first $250 each year", "one-half of the first $250 and the rest", false },
        { true, 1, "the balance left after the first $250 each year", "one-half of the first $250 and the rest", false },
        { true, 1, "60", "40", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.services << " " << c.index << " " << c.plaintiff << " / " << c.defendant);
        SetUp();
        shared().MinorChildren = 2;
        if (c.index == 1) setCheck("DeviationServed", 1);
        setText(c.index < 0 ? "PPercent2" : "PPercent", QString::fromLatin1(c.plaintiff), c.index);
        setText(c.index < 0 ? "DPercent2" : "DPercent", QString::fromLatin1(c.defendant), c.index);
        const PreviewDocument doc = print(c.services);
        const std::vector<DocTextRun> runs = c.index == 1
            ? RunsOfPageWith(doc, QStringLiteral("Uniform Child Support Order Deviation Addendum"))
            : Runs(doc, 2);
        const DocTextRun* lead = Exact(runs, QStringLiteral("Plaintiff will pay"));
        const DocTextRun* end = Exact(runs, ending);
        ASSERT_TRUE(lead && end);
        EXPECT_EQ(end->line, lead->line);
        EXPECT_EQ(end->readsOn, 0);
        EXPECT_LE(end->x + Width(ending.trimmed(), end->font.size), 11520);
        for (const char* share : { c.plaintiff, c.defendant }) {
            const DocTextRun* run = Exact(runs, FormatShareText(QString::fromLatin1(share)));
            ASSERT_TRUE(run) << share;
            EXPECT_EQ(run->line, lead->line);
            EXPECT_TRUE(run->font.underline);
            // A percent beside a share written out keeps its size.
            if (c.fits || QString::fromLatin1(share).size() < 8) {
                EXPECT_EQ(run->font.size, lead->font.size);
            } else {
                EXPECT_LT(run->font.size, lead->font.size);
            }
        }
    }
}

TEST(CourtFormWriter, RightAlignedWriteEndsAtItsEdge)
{
    PreviewDocument doc;
    doc.DocBegin();
    CourtFormWriter w(doc, nullptr);
    w.setUp(QStringLiteral("Tahoma"));
    w.size(9);
    for (const double edge : { 3240.0, 10440.0 }) {
        doc.DocY(2000);
        w.rightAligned(QStringLiteral("$1,234"), edge);
        const auto& items = doc.page(1).items;
        const auto& run = std::get<DocTextRun>(items.back());
        EXPECT_DOUBLE_EQ(run.x + run.width, edge);
    }
}

TEST_F(OrderPrint, PreviewCommandShowsTheSecondRunAndSavesItAsPdf)
{
    UseOrderPrinters();
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        SetUp();
        UseOrderPrinters();
        fillPageOne();
        shared().MinorChildren = 6;
        shared().UCSOFriendMode = services ? QStringLiteral("Friend") : QStringLiteral("NoFriend");
        shared().UCSOExtraPages = 3;
        forms().get<MDIForm1>();
        sheet->PreviewPrintWS_Click();
        auto* vs = dynamic_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
        ASSERT_TRUE(vs);
        EXPECT_EQ(shared().UCSOExtraPages, 0);
        ASSERT_EQ(vs->VS->pageCount(), services ? 4 : 3);
        EXPECT_TRUE(Has(Lines(*vs->VS, 1), QStringLiteral("Page 1 of %1").arg(services ? 4 : 3)));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("order.pdf"));
        ui_->fileNames.push_back(path);
        vs->SaveAsPDFile->click();
        ASSERT_EQ(PdfPageCount(path), services ? 4 : 3);
        const QString text = PdfLayoutText(path);
        for (const char* expected : { "STATE OF MICHIGAN", "UNIFORM CHILD SUPPORT ORDER", "CASE NO. and JUDGE",
                 "Court address", "IT IS ORDERED,", "1. Deviation from Michigan Child Support Formula",
                 "Children's Names", "Date or condition", "Approved, SCAO", "Case No." })
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
        EXPECT_TRUE(text.contains(services ? QStringLiteral("Page 4 of 4") : QStringLiteral("Page 3 of 3")));
        const auto pages = PdfWords(path);
        const QStringList faults = PdfLayoutFaults(pages);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        vs->hide();
    }
}

} // namespace
