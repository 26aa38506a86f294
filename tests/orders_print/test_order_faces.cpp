// Every face the order font dialog offers prints the orders as Tahoma does:
// the same pages, each line whole on its line, no text running into the next.
#include "DocRuns.h"
#include "OrderSheetTest.h"

#include "common/SharedValues.h"
#include "orders/Form11.h"
#include "orders/OrderSheets.h"
#include "orders/TextAreaLines.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "orders_print/SpousalSupportOrderPrint.h"
#include "reports/PreviewDocument.h"
#include "ui/Ui.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Lines are numbered from 1 and joined without a closing newline, so the text has exactly n lines.
// The stem lets Read() recognise them and leave them out.
QString Numbered(const char* stem, int n)
{
    QStringList p;
    for (int i = 1; i <= n; ++i) p << QStringLiteral("%1 %2").arg(QString::fromLatin1(stem)).arg(i);
    return p.join(u'\n');
}

// The width a run's letters take, without its trailing blanks.
double InkWidth(const DocTextRun& r)
{
    // A scratch document set to the run's own face, size and style does the measuring, so the
    // width is the one that face gives.
    PreviewDocument d;
    d.DocFontName(r.font.name);
    d.DocFontSize(r.font.size);
    d.DocFontBold(r.font.bold);
    d.DocFontUnderline(r.font.underline);
    // Blanks leave no ink, so a padded run that reaches over its neighbour with blanks alone is no
    // collision.
    QString text = r.text;
    while (text.endsWith(u' ')) text.chop(1);
    return d.DocTextWidth(text);
}

// What a face may not change: the fixed lines in their order (the typed
// Other text and deviation reasons may fill a page differently), a page
// number on every page running 1 to its total within each document part, and
// no run's letters reaching into the next run on its line.
struct Reading {
    QStringList fixedLines;
    QStringList numbering;
    QStringList collisions;
};

Reading Read(const PreviewDocument& doc)
{
    Reading out;
    static const QRegularExpression pageLine(QStringLiteral("Page (\\d+) of (\\d+)"));
    // expected is the number the next page should carry and total the "of" number of the current
    // part; 0 means that no part has begun.
    int expected = 1, total = 0;
    bool inParagraph = false;
    for (int p = 1; p <= doc.pageCount(); ++p) {
        bool numbered = false;
        for (const DocTextRun& r : Lines(doc, p)) {
            const QRegularExpressionMatch m = pageLine.match(r.text);
            if (m.hasMatch() && !numbered) {
                numbered = true;
                const int n = m.captured(1).toInt(), of = m.captured(2).toInt();
                if (n == 1) {
                    // A page 1 opens a new part, so the one before must have reached its total:
                    // after five pages of five, expected is 6 = 5 + 1.
                    if (expected != total + 1 && total != 0) out.numbering << QStringLiteral("part ended at page %1 of %2").arg(expected - 1).arg(total);
                    expected = 1;
                    total = of;
                }
                if (n != expected || of != total)
                    out.numbering << QStringLiteral("sheet %1 reads \"%2\"").arg(p).arg(m.captured(0));
                ++expected;
            }
            if (r.text.startsWith(QStringLiteral("other line")) || r.text.startsWith(QStringLiteral("reason line")))
                continue;
            // The six-children paragraph wraps where its face has it wrap.
            if (inParagraph && r.text != QStringLiteral("6 Children")) {
                // Wrapped lines are added to the paragraph's first line, so the result is the same
                // text wherever a face breaks it. The flag is set just before that line is stored,
                // so there is a last element to add to.
                out.fixedLines.back() += u' ' + r.text;
                continue;
            }
            inParagraph = r.text.startsWith(QStringLiteral("The UCSO Form does not provide space"));
            // The page numbers are cut out here because they are judged by themselves in
            // numbering.
            out.fixedLines << QString(r.text).remove(pageLine);
        }
        if (!numbered) out.numbering << QStringLiteral("sheet %1 has no page number").arg(p);
        auto runs = Runs(doc, p);
        // Puts neighbours on a line side by side, left to right, so comparing each run with the
        // next is enough.
        std::stable_sort(runs.begin(), runs.end(), [](const DocTextRun& a, const DocTextRun& b) {
            return a.line != b.line ? a.line < b.line : a.x < b.x;
        });
        // Written as i + 1 < size so that a page without runs does not wrap the unsigned count.
        // Half a unit of overlap is allowed for rounding.
        for (size_t i = 0; i + 1 < runs.size(); ++i)
            if (runs[i].line == runs[i + 1].line && runs[i].x + InkWidth(runs[i]) > runs[i + 1].x + 0.5)
                out.collisions << QStringLiteral("\"%1\" into \"%2\"").arg(runs[i].text, runs[i + 1].text);
    }
    // The last part has no page 1 after it to trigger the check, so it is made here.
    if (total != 0 && expected != total + 1)
        out.numbering << QStringLiteral("part ended at page %1 of %2").arg(expected - 1).arg(total);
    return out;
}

// The callback prints once per face after the shared font name has changed, so it must do its
// whole print afresh, counters included.
void ExpectAsTahoma(const std::function<PreviewDocument()>& print)
{
    shared().OrderFormFont.Name = QStringLiteral("Tahoma");
    const PreviewDocument reference = print();
    const Reading tahoma = Read(reference);
    ASSERT_GE(reference.pageCount(), 3);
    EXPECT_TRUE(tahoma.numbering.isEmpty()) << tahoma.numbering.join(u'\n').toStdString();
    const QStringList faces = PrinterFontFamilies();
    ASSERT_TRUE(faces.contains(QStringLiteral("Tahoma")));
    for (const QString& face : faces) {
        SCOPED_TRACE(face.toStdString());
        shared().OrderFormFont.Name = face;
        const PreviewDocument doc = print();
        EXPECT_EQ(doc.pageCount(), reference.pageCount()); // lines keep Tahoma's heights
        const Reading got = Read(doc);
        EXPECT_EQ(got.fixedLines.join(u'\n').toStdString(), tahoma.fixedLines.join(u'\n').toStdString());
        EXPECT_TRUE(got.numbering.isEmpty()) << got.numbering.join(u'\n').toStdString();
        // Tahoma's own collisions are accepted; a face fails for one that Tahoma does not have.
        for (const QString& c : got.collisions)
            EXPECT_TRUE(tahoma.collisions.contains(c)) << c.toStdString();
        // The paper is 12240 wide, so ink must end by 11740.
        for (int p = 1; p <= doc.pageCount(); ++p)
            for (const DocTextRun& r : Runs(doc, p)) EXPECT_LE(r.x + InkWidth(r), 12240 - 500) << r.text.toStdString();
    }
}

struct OrderFaces : OrderSheetTest {};

TEST_F(OrderFaces, ChildSupportOrderWithSixChildrenContinuationAndAddendum)
{
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        SetUp();
        shared().MinorChildren = 6;
        setText("CaseNo", QStringLiteral("26-000777-DM"));
        setText("Plaintiff1", QStringLiteral("Jane Q. Public"));
        setText("Defendant1", QStringLiteral("John Q. Public"));
        for (int k = 1; k <= 6; ++k) {
            setText(QStringLiteral("Child%1").arg(k).toLatin1().constData(), QStringLiteral("Kid %1").arg(k));
            setText(QStringLiteral("OChild%1").arg(k).toLatin1().constData(), QStringLiteral("%1").arg(100 + k));
        }
        setCheck("DeviationServed", 1);
        sheet->OtherText->setText(Numbered("other line", 90));
        for (int i = 0; i < 3; ++i) sheet->Reason[i]->setText(Numbered("reason line", 30));
        ExpectAsTahoma([services] {
            // The preview's two passes: the second numbers the pages the first counted.
            shared().UCSOExtraPages = 0;
            // Zeroed for every face; otherwise the extra pages of the last face would be added to
            // the totals of this one.
            shared().AddendumExtraPages = 0;
            print(services);
            return print(services);
        });
    }
}

TEST_F(OrderFaces, SpousalOrderWithContinuationPages)
{
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        SetUp();
        ApplyUSSOFormSettings();
        auto& spousal = forms().get<Form11>();
        spousal.ctl<VbTextBox>(QStringLiteral("CaseNo"))->setText(QStringLiteral("26-1234-DM"));
        spousal.ctl<VbTextBox>(QStringLiteral("SpouseSup"))->setText(QStringLiteral("2500"));
        spousal.ctl<VbTextArea>(QStringLiteral("OtherText"))->setText(Numbered("other line", 120));
        // Both print functions have the same form, so the choice is made between the functions and
        // one call renders either.
        ExpectAsTahoma([services] {
            return Rendered(services ? PrintSpousalSupportOrder : PrintSpousalSupportOrderNoFriend);
        });
    }
}

} // namespace
