// Item Other of the child support order, its six-children grid, continuation
// pages and the closing block, in both forms.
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

// Prints the order with chosen texts and reads the pages back to check where item Other breaks,
// what follows it and how the pages are numbered. The regular pages number 4 with services and 3
// without, and the item stands on the last of them. The tests share the count UCSOExtraPages: a
// print adds its continuation pages to it, and page totals come from its value when the print
// began, so correct totals need two passes from zero. Line limits are worked out from measured
// font heights and a trial print, and loops call SetUp again so that no text or count carries
// over.
struct ItemOther : OrderSheetTest {
    void SetUp() override
    {
        OrderSheetTest::SetUp();
        shared().MinorChildren = 2;
        shared().UCSOExtraPages = 0;
    }
    // Paragraphs "L0".."Ln-1", each one box line.
    void otherLines(int n)
    {
        // One paragraph must stay one box line, or the capacity arithmetic of the tests would
        // count wrongly. The assertion below guards this, but a failure there leaves only this
        // helper; the calling test runs on.
        QStringList p;
        for (int i = 0; i < n; ++i) p << QStringLiteral("L%1").arg(i);
        sheet->OtherText->setText(p.join(u'\n'));
        ASSERT_EQ(GetTextBoxLineCount(*sheet->OtherText), n);
    }

    // The two passes of the preview command.
    PreviewDocument shown(bool services)
    {
        // The first pass is printed only for its count and its document is dropped. With one
        // continuation page the count goes from 0 to 1, the second pass prints totals that include
        // that page, and the count ends at 2.
        shared().UCSOExtraPages = 0;
        print(services);
        return print(services);
    }
};

// Lines the regular page takes: k + 1 for k whole lines in the area, one
// fewer with services when the last would reach into item 14.
int RegularPageLines(bool services, double top)
{
    // A line is still written when it starts at or above the bottom, hence k + 1. Example with
    // services, taking both heights as 200: from top 8000, k is 4 and the fifth line ends at 9000,
    // above item 14 at 9028, so 5 lines fit. From top 8050 the fifth would end at 9050, so only 4
    // do. Without services the next item starts a full line below the bottom, so the last line
    // cannot reach it.
    const double h = Height(QStringLiteral("N"), 9);
    const double bottom = services ? 8928 : 9072;
    const int k = int(std::floor((bottom - top) / h));
    if (services && top + (k + 1) * h > bottom + Height(QStringLiteral("X"), 9) * 0.5) return k;
    return k + 1;
}

// Where the first text line of the area stands, from a one-line text.
double AreaTop(ItemOther& t, bool services)
{
    // This replaces the sheet's text, so callers run SetUp again before their own case. A result
    // of -1 means the line was not found on the last regular page, which callers catch by
    // asserting that the top is above 0.
    t.otherLines(1);
    const PreviewDocument doc = t.print(services);
    const auto runs = Runs(doc, services ? 4 : 3);
    const DocTextRun* first = Exact(runs, QStringLiteral("L0"));
    return first ? first->y : -1;
}

TEST_F(ItemOther, LinesOnTheRegularPageAndContinuationPagesInBothForms)
{
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        const int last = services ? 4 : 3;
        const QString mark = services ? QStringLiteral("13. ") : QStringLiteral("9. ");

        // Empty: two empty paragraphs, nothing written, no page added.
        SetUp();
        sheet->OtherText->setText(QString());
        PreviewDocument doc = shown(services);
        EXPECT_EQ(doc.pageCount(), last);
        EXPECT_EQ(shared().UCSOExtraPages, 0);
        // The item's text lines start at x 1120, as the moved line further down confirms, so no
        // run at that x means the empty box wrote nothing.
        for (const DocTextRun& r : Runs(doc, last)) EXPECT_NE(r.x, 1120) << r.text.toStdString();

        SetUp();
        const double top = AreaTop(*this, services);
        ASSERT_GT(top, 0);
        // The capacity is computed, not written as a number, because it depends on the height of
        // the font in use. The cases below then test both sides of the limit: exactly this many
        // lines, and one more.
        const int fit = RegularPageLines(services, top);
        const double h = Height(QStringLiteral("N"), 9);

        // Exactly as many lines as the page takes: no continuation, no trailing line.
        SetUp();
        otherLines(fit);
        doc = shown(services);
        EXPECT_EQ(doc.pageCount(), last);
        EXPECT_EQ(shared().UCSOExtraPages, 0);
        // The runs are kept in a variable because the lookups return pointers into them; a
        // temporary would leave those pointers dangling.
        const auto lastRuns = Runs(doc, last);
        // Labels count from zero, so the last of the fitting lines is "L" followed by fit - 1, and
        // it stands fit - 1 line heights below the first.
        const DocTextRun* lastLine = Exact(lastRuns, QStringLiteral("L%1").arg(fit - 1));
        ASSERT_TRUE(lastLine);
        EXPECT_DOUBLE_EQ(lastLine->y, top + (fit - 1) * h);
        if (services) {
            // Its last line ends above item 14's first line.
            const DocTextRun* item14 = Exact(lastRuns, QStringLiteral("14. "));
            ASSERT_TRUE(item14);
            EXPECT_DOUBLE_EQ(item14->y, 8928 + Height(QStringLiteral("X"), 9) * 0.5);
            EXPECT_LE(lastLine->y + lastLine->height, item14->y);
        } else {
            const DocTextRun* item10 = Exact(lastRuns, QStringLiteral("10. "));
            ASSERT_TRUE(item10);
            // The next item keeps its fixed height however full the area is; it is not pushed down
            // by the text.
            EXPECT_DOUBLE_EQ(item10->y, 9072 + h);
        }

        // One more: one continuation page with the last line, numbered in the shown pass.
        SetUp();
        otherLines(fit + 1);
        doc = shown(services);
        ASSERT_EQ(doc.pageCount(), last + 1);
        EXPECT_EQ(shared().UCSOExtraPages, 2); // both passes count it
        const auto cont = Lines(doc, last + 1);
        // Both %1 marks take the same number, so with services this looks for "Page 5 of 5".
        EXPECT_TRUE(Find(cont, QStringLiteral("Page %1 of %1").arg(last + 1)));
        EXPECT_TRUE(Find(cont, services ? QStringLiteral(" 13. Other: (CONTINUED)")
                                        : QStringLiteral(" 9. Other: (CONTINUED)")));
        const auto nextRuns = Runs(doc, last + 1);
        // The label equal to fit is the first line beyond the capacity. It must appear on the
        // added page and, as checked next, no longer on the regular one.
        const DocTextRun* moved = Exact(nextRuns, QStringLiteral("L%1").arg(fit));
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->x, 1120);
        EXPECT_FALSE(HasExact(Runs(doc, last), QStringLiteral("L%1").arg(fit)));
        for (int page = 1; page <= last; ++page)
            EXPECT_TRUE(Has(Lines(doc, page), QStringLiteral(" of %1").arg(last + 1))) << page;
    }
}

// The passes are printed one by one here, not through shown(), because the first pass's document
// is examined too.
TEST_F(ItemOther, TwoContinuationPagesNumberedOnInTheShownPass)
{
    otherLines(150);
    shared().UCSOExtraPages = 0;
    const PreviewDocument first = print(true);
    ASSERT_EQ(first.pageCount(), 6);
    // The first pass starts from a count of 0, so even its pages 5 and 6 say "of 4": the total
    // does not move while a pass is adding pages. The second starts from 2 and prints 4 + 2 = 6.
    for (int page = 1; page <= 6; ++page) EXPECT_TRUE(Has(Lines(first, page), QStringLiteral(" of 4"))) << page;
    const PreviewDocument second = print(true);
    ASSERT_EQ(second.pageCount(), 6);
    for (int page = 1; page <= 6; ++page)
        EXPECT_TRUE(Has(Lines(second, page), QStringLiteral("Page %1 of 6").arg(page))) << page;
    // Two continuation pages in each of two passes.
    EXPECT_EQ(shared().UCSOExtraPages, 4);
}

// Fault mended: blank lines left after the last words of item Other counted
// as text, and where they crossed the area's foot the order gained a page
// holding only its header and "13. Other: (CONTINUED)", counted in every
// page total. They now start no page; blank lines between words still do.
TEST_F(ItemOther, BlankLinesAfterTheTextStartNoPage)
{
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        const int last = services ? 4 : 3;
        SetUp();
        const double top = AreaTop(*this, services);
        ASSERT_GT(top, 0);
        const int fit = RegularPageLines(services, top);
        struct Case {
            int lines;     // "L0" onwards
            QString after; // what follows the last of them
            int pages;
        };
        // The first three cases end in blank lines, some holding spaces or a tab, which must add
        // no page beyond what the words need. In the last, fit - 1 lines, one blank line and
        // "L-last" make fit + 1 lines, so the closing words move to a new page.
        const Case cases[] = {
            { fit, QString(5, u'\n'), last },
            { 1, QStringLiteral("\n \n\t\n") + QString(40, u'\n'), last },
            { fit + 1, QString(200, u'\n'), last + 1 },
            { fit - 1, QStringLiteral("\n\nL-last"), last + 1 },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.lines);
            SetUp();
            QStringList p;
            for (int i = 0; i < c.lines; ++i) p << QStringLiteral("L%1").arg(i);
            // The text is set directly because the line check in otherLines would not hold with
            // the added tail.
            sheet->OtherText->setText(p.join(u'\n') + c.after);
            const PreviewDocument doc = shown(services);
            ASSERT_EQ(doc.pageCount(), c.pages);
            EXPECT_EQ(shared().UCSOExtraPages, 2 * (c.pages - last));
            for (int page = 1; page <= c.pages; ++page)
                EXPECT_TRUE(Has(Lines(doc, page), QStringLiteral(" of %1").arg(c.pages))) << page;
            for (int page = last + 1; page <= c.pages; ++page) {
                bool words = false;
                // Header runs must not pass for text of the item, so a run counts only at the
                // text's x and with the "L" that starts every test line.
                for (const DocTextRun& r : Runs(doc, page)) words = words || (r.x == 1120 && r.text.startsWith(u'L'));
                EXPECT_TRUE(words) << "page " << page << " holds no text of item Other";
            }
        }
    }
}

// Six stands for six or more: a family of seven minors prints the same
// grid and marks, item 9 of the form without services included.
TEST_F(ItemOther, SixChildrenMarkGridAndItemStarts)
{
    for (const int minors : { 6, 7 })
    for (const bool services : { true, false }) {
        SCOPED_TRACE(testing::Message() << minors << " minors, services " << services);
        SetUp();
        shared().MinorChildren = int16_t(minors);
        setCheck("Other", 0);
        setText("Grand6", QStringLiteral("1234.4"), 0);
        setText("Support6", QStringLiteral("987"), 0);
        otherLines(3);
        const PreviewDocument doc = print(services);
        const int last = services ? 4 : 3;
        const auto lines = Lines(doc, last);
        // The Other box is off in both forms, yet the form without services still prints its item
        // 9 marked.
        EXPECT_TRUE(Find(lines, services ? QStringLiteral("[ ] 13. Other:") : QStringLiteral("[X] 9. Other:")));
        const auto runs = Runs(doc, last);
        const DocTextRun* six = Exact(runs, QStringLiteral("6 Children"));
        ASSERT_TRUE(six);
        EXPECT_TRUE(six->font.bold);
        // The paragraph above it wraps inside the form's right edge, whole.
        const DocTextRun* outcome = Find(runs, QStringLiteral("The UCSO Form does not provide space"));
        ASSERT_TRUE(outcome);
        // The wording is joined across its wrapped lines, from its first run up to the "6
        // Children" heading, so its end can be compared whole. It says "six minors" for seven
        // children as well.
        const Paragraph paragraph = ParagraphBetween(runs, *outcome, *six);
        EXPECT_LE(paragraph.right, 11520 + 1e-6);
        EXPECT_TRUE(paragraph.text.endsWith(
            QStringLiteral("This case, for six minors, results in the following outcome(s) per month:")))
            << paragraph.text.toStdString();
        const DocTextRun* total = Exact(runs, QStringLiteral("Total: "));
        ASSERT_TRUE(total);
        EXPECT_TRUE(total->font.bold);
        const DocTextRun* amount = Exact(runs, QStringLiteral("$1,234"));
        ASSERT_TRUE(amount);
        EXPECT_NEAR(amount->x + amount->width, 3240, 1);
        const DocTextRun* support = Exact(runs, QStringLiteral("$987"));
        ASSERT_TRUE(support);
        const double h = Height(QStringLiteral("N"), 9);
        // Seven steps of exactly one line height lead from the support row to the total, so an
        // extra gap or a missing row would show here.
        EXPECT_NEAR(total->y - support->y, 7 * h, 0.01); // no gaps between rows
        // The text one empty line under "Total: ".
        const DocTextRun* l0 = Exact(runs, QStringLiteral("L0"));
        ASSERT_TRUE(l0);
        EXPECT_NEAR(l0->y, total->y + 2 * h, 0.01);
        const DocTextRun* item = Exact(runs, services ? QStringLiteral("14. ") : QStringLiteral("10. "));
        ASSERT_TRUE(item);
        // The grid takes up part of the area, but the following item still starts at the same
        // fixed height as without a grid.
        EXPECT_DOUBLE_EQ(item->y, services ? 8928 + Height(QStringLiteral("X"), 9) * 0.5 : 9072 + h);
    }
}

TEST_F(ItemOther, ClosingBlockPreparerCertificateAndWordings)
{
    struct Case {
        const char* preparer;
        int served;
        const char* underlined;
    };
    // An empty preparer box leaves an underlined blank of 61 spaces to write on. Typed text,
    // blanks included, is printed with two spaces before and five after: three typed blanks give 2
    // + 3 + 5 = 10.
    const QString blanks61(61, u' ');
    for (const bool services : { true, false }) {
        for (const Case c : { Case { "", 1, nullptr }, Case { "   ", 0, "          " }, Case { "Ann Lee", 0, "  Ann Lee     " } }) {
            SCOPED_TRACE(services);
            SetUp();
            setText("PreparedBy", QString::fromLatin1(c.preparer));
            setCheck("DeviationServed", c.served);
            shared().UCSOExtraPages = 0;
            const PreviewDocument doc = print(services);
            const int last = services ? 4 : 3;
            const auto runs = Runs(doc, last);
            const auto lines = Lines(doc, last);
            QString under;
            // All underlined runs of the page are joined, so the comparison also fails if anything
            // besides the preparer's name is underlined.
            for (const DocTextRun& r : runs)
                if (r.font.underline) under += r.text;
            EXPECT_EQ(under, c.underlined ? QString::fromLatin1(c.underlined) : blanks61);
            const QString served = services ? QStringLiteral("I also served") : QStringLiteral("I certify that I also served");
            EXPECT_TRUE(Find(lines, (c.served == 1 ? QStringLiteral(" [X] ") : QStringLiteral(" [ ] ")) + served));
            EXPECT_TRUE(Find(lines, services ? QStringLiteral("prior child-support orders") : QStringLiteral("prior child support orders")));
            EXPECT_EQ(Find(lines, QStringLiteral("arrearage guideline")) != nullptr, services);
            EXPECT_TRUE(Find(lines, QStringLiteral("in this case are preserved")));
            // "Date" after the parties, "Date " after the attorneys.
            EXPECT_TRUE(Exact(runs, QStringLiteral("Date")));
            const DocTextRun* title = Exact(runs, QStringLiteral(" CERTIFICATE OF MAILING "));
            ASSERT_TRUE(title);
            EXPECT_TRUE(title->font.bold);
            // 6120 is the middle of the form, halfway between its edges at 720 and 11520.
            EXPECT_NEAR(title->x, 6120 - Width(QStringLiteral(" CERTIFICATE OF MAILING "), 9) / 2, 0.01);
            bool boxed = false;
            // The title's frame is recognised by its sides: a box whose left and right edges meet
            // those of the text, with a looser tolerance on the right.
            for (const DocShape& s : Shapes(doc, last))
                boxed = boxed
                    || (s.kind == DocShape::Box && std::abs(s.x1 - title->x) < 0.01
                        && std::abs(s.x2 - (title->x + title->width)) < 1);
            EXPECT_TRUE(boxed);
        }
    }
}

TEST_F(ItemOther, WholeOrderWithALongOtherSavedAsPdf)
{
    // When this variable is set, the PDFs are kept in that folder under a name for each form.
    // Otherwise they go to a temporary folder that is removed at the end of each round.
    const QString outDir = qEnvironmentVariable("ORDER_PDF_DIR");
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        SetUp();
        UseOrderPrinters();
        shared().MinorChildren = 6;
        // The preview command is given no form as an argument, unlike print(services), so the mode
        // is set here first.
        shared().UCSOFriendMode = services ? QStringLiteral("Friend") : QStringLiteral("NoFriend");
        setText("CaseNo", QStringLiteral("26-001234-DM"));
        setText("PreparedBy", QStringLiteral("Ann Lee, P12345"));
        setCheck("Other", 1);
        QString text;
        for (int i = 0; i < 60; ++i)
            text += QStringLiteral("Paragraph %1: the parties share the costs of the children's activities and "
                                   "schooling as set out here, each within thirty days of a written request.\n")
                        .arg(i + 1);
        sheet->OtherText->setText(text);
        forms().get<MDIForm1>();
        sheet->PreviewPrintWS_Click();
        auto* vs = dynamic_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
        ASSERT_TRUE(vs);
        const int pages = vs->VS->pageCount();
        const int regular = services ? 4 : 3;
        // The sixty long paragraphs must fill at least two continuation pages, or the test would
        // not cover numbering from one to the next.
        ASSERT_GT(pages, regular + 1);

        QTemporaryDir dir;
        const QString path = outDir.isEmpty() ? dir.filePath(QStringLiteral("order.pdf"))
                                              : QDir(outDir).filePath(services ? "friend.pdf" : "nofriend.pdf");
        // The file name is queued before the click, since the save command takes its answer from
        // this list.
        ui_->fileNames.push_back(path);
        vs->SaveAsPDFile->click();
        // The saved file must have as many pages as the preview, and each must carry its own
        // number and the final total, which shows that the second pass was the one saved.
        ASSERT_EQ(PdfPageCount(path), pages);
        for (int page = 1; page <= pages; ++page) {
            const QString t = PdfPageText(path, page);
            EXPECT_TRUE(t.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages))) << page;
        }
        const auto all = PdfWords(path);
        const QStringList faults = PdfLayoutFaults(all);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

} // namespace
