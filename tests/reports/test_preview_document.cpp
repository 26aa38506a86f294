// Layout of the preview document, checked on the model itself. The hand
// figures use Tahoma's metrics: its line is one em high, so a line of size S
// points is 20 x S twips on the 1440-dpi page, and "N" is 1366/2048 em wide
// (133.4 twips at 10 points), a blank 639/2048 em (62.4 twips).
#include "reports/PreviewDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr double N10 = 1366.0 / 2048.0 * 200.0; // "N" at 10 points
constexpr double Blank10 = 639.0 / 2048.0 * 200.0;

// The document as the help documents open it: margins 720, 720, 720, 300.
class DocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.DocBegin();
        doc.DocMarginLeft(720);
        doc.DocMarginRight(720);
        doc.DocMarginTop(720);
        doc.DocMarginBottom(300);
        doc.DocFontName(QStringLiteral("Tahoma"));
        doc.DocFontSize(10);
    }
    std::vector<const DocTextRun*> runs(int page) const
    {
        std::vector<const DocTextRun*> out;
        for (const DocItem& item : doc.page(page).items)
            if (const auto* r = std::get_if<DocTextRun>(&item))
                out.push_back(r);
        return out;
    }
    PreviewDocument doc;
};

TEST_F(DocTest, TheMeasuringDeviceIs1440Dpi)
{
    struct Case {
        double points;
        double lineHeight;
    };
    for (const Case c : { Case { 6, 120 }, Case { 8, 160 }, Case { 10, 200 }, Case { 12, 240 }, Case { 14, 280 } }) {
        doc.DocFontSize(c.points);
        doc.DocMeasureText(QStringLiteral("N"));
        EXPECT_NEAR(doc.DocLineHeight(), c.lineHeight, 0.5) << c.points;
        EXPECT_NEAR(doc.DocTextHeight(QStringLiteral("N")), c.lineHeight, 0.5) << c.points;
        EXPECT_NEAR(doc.DocTextWidth(QStringLiteral("NNNN")), 4 * N10 * c.points / 10, 0.1) << c.points;
    }
    doc.DocFontSize(10);
    EXPECT_NEAR(doc.DocTextWidth(QStringLiteral("N N")), 2 * N10 + Blank10, 0.1);
}

TEST_F(DocTest, PositionAfterTextAndParagraph)
{
    struct Case {
        const char* name;
        std::function<void(PreviewDocument&)> write;
        double x, y;
    };
    const Case cases[] = {
        { "text stays on the line", [](PreviewDocument& d) { d.DocText("N"); }, 720 + N10, 720 },
        { "two texts follow", [](PreviewDocument& d) { d.DocText("N"); d.DocText("NN"); }, 720 + 3 * N10, 720 },
        { "blanks of a text count", [](PreviewDocument& d) { d.DocText("N  "); }, 720 + N10 + 2 * Blank10, 720 },
        { "paragraph ends the line", [](PreviewDocument& d) { d.DocParagraph("N"); }, 720, 920 },
        { "empty paragraph is a line", [](PreviewDocument& d) { d.DocParagraph(""); }, 720, 920 },
        { "6-point spacer", [](PreviewDocument& d) { d.DocFontSize(6); d.DocParagraph(""); }, 720, 840 },
        { "12-point line", [](PreviewDocument& d) { d.DocFontSize(12); d.DocParagraph("N"); }, 720, 960 },
        { "tallest text sets the line",
            [](PreviewDocument& d) {
                d.DocFontSize(14);
                d.DocText("N");
                d.DocFontSize(10);
                d.DocParagraph("N");
            },
            720, 1000 },
        { "x set before a paragraph",
            [](PreviewDocument& d) {
                d.DocX(5000);
                d.DocParagraph("N");
            },
            720, 920 },
        { "right alignment by width",
            [](PreviewDocument& d) {
                d.DocX(4280 - d.DocTextWidth("$1,235"));
                d.DocText("$1,235");
            },
            4280, 720 },
        { "y set, then two lines",
            [](PreviewDocument& d) {
                d.DocY(600);
                d.DocParagraph("N");
                d.DocParagraph("N");
            },
            720, 1000 },
        { "tab goes to the next half inch",
            [](PreviewDocument& d) {
                d.DocText("N");
                d.DocText("\t");
            },
            1440, 720 },
    };
    for (const Case& c : cases) {
        SetUp();
        c.write(doc);
        EXPECT_NEAR(doc.DocX(), c.x, 0.1) << c.name;
        EXPECT_NEAR(doc.DocY(), c.y, 0.1) << c.name;
        EXPECT_EQ(doc.pageCount(), 1) << c.name;
    }
}

TEST_F(DocTest, TextWithinEndsByItsRightOnTheLineOfTheSizeInForce)
{
    // 40 "N" at 10 points are 5336 twips wide.
    const QString forty(40, QLatin1Char('N'));
    struct Case {
        const char* face;
        const char* fitTo; // the face fitting, or none
        double right;      // from x 1000
        bool smaller;
    };
    const Case cases[] = {
        { "Tahoma", "", 7000, false },
        { "Tahoma", "", 4000, true },
        { "Tahoma", "", 1200, true },
        { "DejaVu Sans", "Tahoma", 7000, false },
        { "DejaVu Sans", "Tahoma", 4000, true },
        { "DejaVu Serif", "", 3000, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.face << " fitted to " << c.fitTo << ", right " << c.right);
        SetUp();
        doc.DocFontName(QString::fromLatin1(c.face));
        doc.DocFitToFace(QString::fromLatin1(c.fitTo));
        const double lineHeight = doc.DocTextHeight(forty);
        const double asWritten = doc.DocTextWidth(forty);
        doc.DocX(1000);
        doc.DocTextWithin(forty, c.right);
        doc.DocParagraph(QString());
        const auto r = runs(1);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0]->text, forty);
        EXPECT_DOUBLE_EQ(r[0]->x, 1000);
        EXPECT_LE(r[0]->x + r[0]->width, c.right + 1e-6);
        if (c.smaller) {
            EXPECT_LT(r[0]->font.size, 10);
            // Within a twip of the room: no smaller than it needs.
            EXPECT_GT(r[0]->x + r[0]->width, c.right - asWritten / 200 - 1);
        } else {
            EXPECT_NEAR(r[0]->width, asWritten, 1e-6);
        }
        EXPECT_NEAR(r[0]->y, 720, 1e-6);
        EXPECT_NEAR(r[0]->height, lineHeight, 1e-6);
        EXPECT_NEAR(doc.DocY(), 720 + lineHeight, 1e-6);
    }
}

TEST_F(DocTest, MarginsSetRightAfterBeginMoveTheStart)
{
    PreviewDocument d;
    d.DocBegin(); // the window's own margins: 760 left, 500 top
    EXPECT_DOUBLE_EQ(d.DocX(), 760);
    EXPECT_DOUBLE_EQ(d.DocY(), 500);
    d.DocMarginLeft(720);
    d.DocMarginTop(720);
    EXPECT_DOUBLE_EQ(d.DocX(), 720);
    EXPECT_DOUBLE_EQ(d.DocY(), 720);
    d.DocText("N");
    d.DocMarginLeft(1000); // once text is placed the position stays
    EXPECT_NEAR(d.DocX(), 720 + N10, 0.1);
    d.DocParagraph("");
    EXPECT_DOUBLE_EQ(d.DocX(), 1000);
}

TEST_F(DocTest, WrappingAtTheSideMargins)
{
    // 18 words of "NNNN" fit in the 10800 twips between the margins
    // (18 x 533.6 + 17 x 62.4 = 10665), 19 do not (11261).
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words << QStringLiteral("NNNN");
    doc.DocParagraph(words.join(QLatin1Char(' ')));
    const auto r = runs(1);
    ASSERT_EQ(r.size(), 3u);
    const QString line18 = QStringList(words.mid(0, 18)).join(QLatin1Char(' '));
    EXPECT_EQ(r[0]->text, line18);
    EXPECT_EQ(r[1]->text, line18);
    EXPECT_EQ(r[2]->text, QStringList(words.mid(0, 4)).join(QLatin1Char(' ')));
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(r[i]->x, 720);
        EXPECT_NEAR(r[i]->y, 720 + 200 * i, 0.01);
    }
    EXPECT_NEAR(doc.DocY(), 1320, 0.01);

    // From x 6000 the first line holds 9 words (5301), the rest goes to the margin.
    SetUp();
    doc.DocX(6000);
    doc.DocParagraph(QStringList(words.mid(0, 10)).join(QLatin1Char(' ')));
    const auto s = runs(1);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_DOUBLE_EQ(s[0]->x, 6000);
    EXPECT_EQ(s[0]->text.count(QLatin1Char('N')), 36);
    EXPECT_DOUBLE_EQ(s[1]->x, 720);
    EXPECT_EQ(s[1]->text, QStringLiteral("NNNN"));

    // A word wider than the line is cut: 80 "N" fit (10671), 81 do not.
    SetUp();
    doc.DocParagraph(QString(100, QLatin1Char('N')));
    const auto t = runs(1);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->text.size(), 80);
    EXPECT_EQ(t[1]->text.size(), 20);

    // A text that does not fit right of x goes on at the next line's margin.
    SetUp();
    doc.DocX(11000);
    doc.DocText(QStringLiteral("NNNN NNNN"));
    EXPECT_NEAR(doc.DocY(), 920, 0.01);
    EXPECT_NEAR(doc.DocX(), 720 + 8 * N10 + Blank10, 0.2);
}

// A word wider than the line is cut between whole letters. Cut by its
// halves, an emoji (or a rarer Chinese letter) at the line's end printed as
// two broken characters; the cut falls there only at some widths, so the
// right margin is moved a twip at a time across one letter's width.
TEST_F(DocTest, AWordCutAtTheMarginKeepsWholeLetters)
{
    const QString letters[] = { QString::fromUtf8("\U0001F600"), QString::fromUtf8("\U00020BB7"),
        QString::fromUtf8("\u0E01\u0E34\u0E48"), QString::fromUtf8("e\u0302\u0303") };
    for (const QString& letter : letters) {
        SCOPED_TRACE(letter.toStdString());
        const QString word = letter.repeated(150);
        for (int margin = 720; margin < 720 + 240; ++margin) {
            SetUp();
            doc.DocMarginRight(margin);
            doc.DocParagraph(word);
            QString joined;
            for (int p = 1; p <= doc.pageCount(); ++p)
                for (const DocTextRun* r : runs(p)) {
                    joined += r->text;
                    ASSERT_EQ(r->text.size() % letter.size(), 0) << "right margin " << margin;
                }
            ASSERT_EQ(joined, word) << "right margin " << margin;
        }
    }
}

TEST_F(DocTest, PageBreaksAtTheBottomMargin)
{
    // Lines of 200 twips from 720 down to 15540: 74 fit, the 75th begins page 2.
    for (int i = 0; i < 80; ++i)
        doc.DocParagraph(QStringLiteral("N"));
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(runs(1).size(), 74u);
    const auto second = runs(2);
    ASSERT_EQ(second.size(), 6u);
    EXPECT_DOUBLE_EQ(second[0]->y, 720);
    EXPECT_NEAR(doc.DocY(), 720 + 6 * 200, 0.01);

    struct Case {
        double y;
        int pages;
        double runY;
    };
    // A line ending exactly on the margin still fits.
    for (const Case c : { Case { 15340, 1, 15340 }, Case { 15341, 2, 720 }, Case { 15500, 2, 720 } }) {
        SetUp();
        doc.DocParagraph(QStringLiteral("first"));
        doc.DocY(c.y);
        doc.DocParagraph(QStringLiteral("N"));
        EXPECT_EQ(doc.pageCount(), c.pages) << c.y;
        EXPECT_DOUBLE_EQ(runs(c.pages).back()->y, c.runY) << c.y;
    }

    SetUp();
    doc.DocParagraph(QStringLiteral("one"));
    doc.DocNewPage();
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_DOUBLE_EQ(doc.DocX(), 720);
    EXPECT_DOUBLE_EQ(doc.DocY(), 720);
}

TEST_F(DocTest, YSetBackUpThePage)
{
    doc.DocParagraph(QStringLiteral("left 1"));
    doc.DocParagraph(QStringLiteral("left 2"));
    doc.DocParagraph(QStringLiteral("left 3"));
    doc.DocY(720);
    doc.DocX(6000);
    doc.DocParagraph(QStringLiteral("right 1"));
    doc.DocX(6000);
    doc.DocParagraph(QStringLiteral("right 2"));
    EXPECT_EQ(doc.pageCount(), 1);
    const auto r = runs(1);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_DOUBLE_EQ(r[3]->x, 6000);
    EXPECT_DOUBLE_EQ(r[3]->y, 720);
    EXPECT_DOUBLE_EQ(r[4]->y, 920);
    EXPECT_NEAR(doc.DocY(), 1120, 0.01);
}

TEST_F(DocTest, SecondEndChangesNothing)
{
    doc.DocParagraph(QStringLiteral("Report"));
    doc.DocText(QStringLiteral("open"));
    doc.DocEnd();
    const int pages = doc.pageCount();
    const size_t items = doc.page(1).items.size();
    const double x = doc.DocX(), y = doc.DocY();
    const auto rev = doc.revision();
    doc.DocEnd();
    EXPECT_TRUE(doc.DocEnded());
    EXPECT_EQ(doc.pageCount(), pages);
    EXPECT_EQ(doc.page(1).items.size(), items);
    EXPECT_DOUBLE_EQ(doc.DocX(), x);
    EXPECT_DOUBLE_EQ(doc.DocY(), y);
    EXPECT_EQ(doc.revision(), rev);

    doc.DocDiscard();
    EXPECT_EQ(doc.pageCount(), 0);
}

TEST_F(DocTest, LinesAndBoxesKeepThePen)
{
    doc.DocPenWidth(50);
    doc.DocPenColor(0x0000C8);
    doc.DocPenStyle(0);
    doc.DocFillStyle(1);
    doc.DocDrawBox(3000, 2000, 1000, 1000);
    doc.DocPenWidth(15);
    doc.DocDrawLine(720, 5000, 11520, 5000);
    const auto& items = doc.page(1).items;
    ASSERT_EQ(items.size(), 2u);
    const auto& box = std::get<DocShape>(items[0]);
    EXPECT_EQ(box.kind, DocShape::Box);
    EXPECT_DOUBLE_EQ(box.penWidth, 50);
    EXPECT_EQ(box.penColor, 0x0000C8u);
    EXPECT_EQ(box.fillStyle, 1);
    const auto& line = std::get<DocShape>(items[1]);
    EXPECT_EQ(line.kind, DocShape::Line);
    EXPECT_DOUBLE_EQ(line.penWidth, 15);
    EXPECT_DOUBLE_EQ(doc.DocX(), 720); // drawing does not move the position
    EXPECT_DOUBLE_EQ(doc.DocY(), 720);
}

TEST_F(DocTest, OverlaysReplaceAndRemoveOneAnother)
{
    doc.DocParagraph(QStringLiteral("page one"));
    doc.DocNewPage();
    doc.DocParagraph(QStringLiteral("page two"));
    const double x = doc.DocX(), y = doc.DocY();

    struct Step {
        int page;
        int boxes; // drawn between begin and end
        size_t overlay1, overlay2; // overlay sizes afterwards
    };
    const Step steps[] = {
        { 1, 1, 1, 0 },
        { 1, 2, 2, 0 }, // replaces, not adds
        { 2, 1, 2, 1 }, // another page keeps its own
        { 1, 0, 0, 1 }, // empty removes
        { 3, 1, 0, 1 }, // no such page: nothing
        { 0, 1, 0, 1 },
        { 2, 0, 0, 0 },
    };
    for (const Step& s : steps) {
        doc.DocBeginOverlay(s.page);
        for (int i = 0; i < s.boxes; ++i)
            doc.DocDrawBox(100 * i, 100, 100 * i + 50, 200);
        doc.DocEndOverlay();
        EXPECT_EQ(doc.page(1).overlay.size(), s.overlay1) << s.page << " " << s.boxes;
        EXPECT_EQ(doc.page(2).overlay.size(), s.overlay2) << s.page << " " << s.boxes;
    }
    EXPECT_EQ(doc.page(1).items.size(), 1u); // the pages themselves are untouched
    EXPECT_EQ(doc.page(2).items.size(), 1u);
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_DOUBLE_EQ(doc.DocX(), x);
    EXPECT_DOUBLE_EQ(doc.DocY(), y);
}

TEST_F(DocTest, FindTextWithItsRectangle)
{
    doc.DocParagraph(QStringLiteral("Alpha target one"));
    doc.DocParagraph(QStringLiteral("no match"));
    doc.DocParagraph(QStringLiteral("target again"));
    doc.DocText(QStringLiteral("Case Name:  "));
    doc.DocParagraph(QStringLiteral("Smith"));
    doc.DocText(QStringLiteral("Gross"));
    doc.DocX(5000);
    doc.DocParagraph(QStringLiteral("Income"));
    doc.DocNewPage();
    doc.DocParagraph(QStringLiteral("last TARGET"));
    doc.DocParagraph(QStringLiteral("twin target, target"));

    QFont ref(QStringLiteral("Tahoma"));
    ref.setPixelSize(200);
    const QFontMetricsF fm(ref);

    struct Case {
        const char* text;
        int page;
        double afterTop, afterLeft; // the previous hit, or above the page
        int foundPage;
        double left, top, right, bottom;
    };
    const double target = fm.horizontalAdvance(QStringLiteral("target"));
    const double alpha = 720 + fm.horizontalAdvance(QStringLiteral("Alpha "));
    const double caseName = 720 + fm.horizontalAdvance(QStringLiteral("Case "));
    const double smithEnd = 720 + fm.horizontalAdvance(QStringLiteral("Case Name:  Smith"));
    const double lastT = 720 + fm.horizontalAdvance(QStringLiteral("last "));
    const double twin1 = 720 + fm.horizontalAdvance(QStringLiteral("twin "));
    const double twin2 = 720 + fm.horizontalAdvance(QStringLiteral("twin target, "));
    const Case cases[] = {
        { "target", 1, -1, -1, 1, alpha, 720, alpha + target, 920 },
        { "target", 1, 720, alpha, 1, 720, 1120, 720 + target, 1320 },
        { "target", 1, 1120, 720, 2, lastT, 720, lastT + fm.horizontalAdvance(QStringLiteral("TARGET")), 920 },
        { "TaRgEt", 0, -1, -1, 1, alpha, 720, alpha + target, 920 },
        { "Name:  Smith", 1, -1, -1, 1, caseName, 1320, smithEnd, 1520 }, // across two runs of one line
        // Two hits on one row: the second is found after the first, then none.
        { "target", 2, 720, lastT, 2, twin1, 920, twin1 + target, 1120 },
        { "target", 2, 920, twin1, 2, twin2, 920, twin2 + target, 1120 },
        { "target", 2, 920, twin2, 0, 0, 0, 0, 0 },
        { "GrossIncome", 1, -1, -1, 0, 0, 0, 0, 0 }, // never across a gap
        { "Gross Income", 1, -1, -1, 0, 0, 0, 0, 0 },
        { "absent", 1, -1, -1, 0, 0, 0, 0, 0 },
        { "", 1, -1, -1, 0, 0, 0, 0, 0 },
        { "target", 7, -1, -1, 0, 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        const int p = doc.DocFindText(QString::fromUtf8(c.text), c.page, c.afterTop, c.afterLeft);
        EXPECT_EQ(p, c.foundPage) << c.text << " from " << c.page << "/" << c.afterTop << "/" << c.afterLeft;
        if (p > 0) {
            EXPECT_NEAR(doc.DocFoundLeft(), c.left, 0.5) << c.text;
            EXPECT_NEAR(doc.DocFoundTop(), c.top, 0.01) << c.text;
            EXPECT_NEAR(doc.DocFoundRight(), c.right, 0.5) << c.text;
            EXPECT_NEAR(doc.DocFoundBottom(), c.bottom, 0.01) << c.text;
        }
    }
}

// A phrase the margin broke is found: a paragraph's wrapped lines read as
// one text (a blank where it wrapped, nothing where a word too wide for the
// line was cut), while a line a paragraph ended stays on its own. The hit's
// rectangle takes in both lines, and Find Next goes on from where a hit
// begins, so a broken hit that reaches back to the margin is not passed over.
TEST_F(DocTest, FindTextReadsOnAcrossWrappedLines)
{
    QFont ref(QStringLiteral("Tahoma"));
    ref.setPixelSize(200);
    const QFontMetricsF fm(ref);
    const auto adv = [&](const char* t) { return fm.horizontalAdvance(QString::fromLatin1(t)); };
    // The line holds "Child Support Child" and no more.
    doc.DocMarginRight(12240 - (720 + adv("Child Support Child") + 20));
    doc.DocParagraph(QStringLiteral("Child Support Child Support")); // lines at 720 and 920
    doc.DocParagraph(QStringLiteral("ChildSupportChildSupportChild")); // cut: 1120 and 1320
    doc.DocParagraph(QStringLiteral("Child")); // 1520, ended by its paragraph
    doc.DocParagraph(QStringLiteral("Support")); // 1720
    ASSERT_EQ(runs(1).size(), 6u);
    ASSERT_EQ(runs(1)[1]->text, QStringLiteral("Support"));

    const double line1End = 720 + adv("Child Support Child");
    const double cutEnd = 720 + adv(runs(1)[2]->text.toLatin1().constData());
    struct Case {
        const char* text;
        double afterTop, afterLeft;
        int foundPage;
        double left, top, right, bottom;
    };
    const Case cases[] = {
        { "Child Support", -1, -1, 1, 720, 720, 720 + adv("Child Support"), 920 },
        // Broken by the wrap: the end of line 1 and the start of line 2.
        { "Child Support", 720, 720, 1, 720, 720, line1End, 1120 },
        { "child support child support", -1, -1, 1, 720, 720, line1End, 1120 },
        { "ChildSupportChildSupportChild", -1, -1, 1, 720, 1120, cutEnd, 1520 },
        { "Child Support", 720, 720 + adv("Child Support "), 0, 0, 0, 0, 0 }, // never across a paragraph's end
    };
    for (const Case& c : cases) {
        const int p = doc.DocFindText(QString::fromLatin1(c.text), 1, c.afterTop, c.afterLeft);
        EXPECT_EQ(p, c.foundPage) << c.text << " after " << c.afterTop << "/" << c.afterLeft;
        if (p > 0) {
            EXPECT_NEAR(doc.DocFoundLeft(), c.left, 0.5) << c.text;
            EXPECT_NEAR(doc.DocFoundTop(), c.top, 0.01) << c.text;
            EXPECT_NEAR(doc.DocFoundRight(), c.right, 0.5) << c.text;
            EXPECT_NEAR(doc.DocFoundBottom(), c.bottom, 0.01) << c.text;
        }
    }
}

// A word processor's typography (the formula manual saved as rich text)
// is found by what a keyboard types: curly quotes, non-breaking blanks and
// hyphens match the plain ones, both ways.
TEST_F(DocTest, FindTextMatchesTypographyByThePlainLetters)
{
    doc.DocParagraph(QString::fromUtf8("The father\xE2\x80\x99s share"));
    doc.DocParagraph(QString::fromUtf8("\xE2\x80\x9CNet income\xE2\x80\x9D per MCL\xC2\xA0" "552.605"));
    doc.DocParagraph(QString::fromUtf8("a non\xE2\x80\x91" "custodial parent"));
    struct Case {
        const char* text;
        double top; // of the hit, or -1 for none
    };
    const Case cases[] = {
        { "Father's share", 720 },
        { "father\xE2\x80\x99s", 720 },
        { "\"net income\"", 920 },
        { "MCL 552.605", 920 },
        { "non-custodial", 1120 },
        { "fathers", -1 },
    };
    for (const Case& c : cases) {
        const int p = doc.DocFindText(QString::fromUtf8(c.text), 1, -1, -1);
        EXPECT_EQ(p, c.top < 0 ? 0 : 1) << c.text;
        if (p > 0) {
            EXPECT_NEAR(doc.DocFoundTop(), c.top, 0.01) << c.text;
        }
    }
}

TEST_F(DocTest, RichTextFlowsLikeParagraphs)
{
    doc.DocInsertRtf(QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\fs20{\\b Bold} plain\\par second\\tab x}"));
    auto r = runs(1);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0]->text, QStringLiteral("Bold"));
    EXPECT_TRUE(r[0]->font.bold);
    EXPECT_EQ(r[0]->font.name, QStringLiteral("Tahoma")); // the document's face
    EXPECT_EQ(r[1]->text, QStringLiteral(" plain"));
    EXPECT_FALSE(r[1]->font.bold);
    EXPECT_DOUBLE_EQ(r[1]->y, 720);
    EXPECT_EQ(r[2]->text, QStringLiteral("second"));
    EXPECT_DOUBLE_EQ(r[2]->x, 720);
    EXPECT_NEAR(r[2]->y, 920, 0.01);
    EXPECT_DOUBLE_EQ(r[3]->x, 720 + 720.0); // "second" (about 600) ends before the first stop
    EXPECT_EQ(r[3]->text, QStringLiteral("x"));

    // 80 paragraphs of 10 points break after 74 lines, as DocParagraph does.
    SetUp();
    QByteArray many("{\\rtf1\\fs20 ");
    for (int i = 0; i < 80; ++i)
        many += "line\\par ";
    many += "}";
    doc.DocInsertRtf(many);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(runs(1).size(), 74u);
    EXPECT_EQ(runs(2).size(), 6u);
}

// A paragraph marked to keep with the next (a heading) that would end a page
// goes over with the line after it; a chain of them (a title, the blank
// under it) goes over whole. Before, a heading stood alone at a page's foot
// and its text began the next page.
TEST_F(DocTest, AHeadingKeptWithItsTextGoesOverWithIt)
{
    struct Case {
        const char* rtf;
        int fillerLines; // 10-point lines before it; 73 leave one line on the page
        int headingPage;
    };
    const Case cases[] = {
        { "\\keepn Heading\\par\\pard text\\par", 73, 2 },
        { "Heading\\par text\\par", 73, 1 }, // not kept: stays
        { "\\keepn Heading\\par\\pard text\\par", 72, 1 }, // room for both
        { "\\keepn Title\\par\\keepn\\par\\pard text\\par", 72, 2 },
        { "\\keepn Title\\par\\keepn\\par\\pard text\\par", 71, 1 },
    };
    for (const Case& c : cases) {
        SetUp();
        QByteArray rtf("{\\rtf1\\fs20 ");
        for (int i = 0; i < c.fillerLines; ++i)
            rtf += "line\\par ";
        rtf += c.rtf;
        rtf += "}";
        doc.DocInsertRtf(rtf);
        int headingPage = 0, textPage = 0;
        for (int p = 1; p <= doc.pageCount(); ++p)
            for (const DocTextRun* r : runs(p)) {
                if (r->text == QLatin1String("Heading") || r->text == QLatin1String("Title"))
                    headingPage = p;
                if (r->text == QLatin1String("text"))
                    textPage = p;
            }
        EXPECT_EQ(headingPage, c.headingPage) << c.rtf << " after " << c.fillerLines;
        if (QByteArray(c.rtf).contains("keepn")) {
            EXPECT_EQ(textPage, headingPage) << c.rtf << " after " << c.fillerLines;
        }
        if (headingPage == 2) {
            EXPECT_DOUBLE_EQ(runs(2).front()->y, 720) << c.rtf;
        }
    }
}

// Lines kept together that are taller than a page (a long schedule whose
// rows all keep with the next, a document kept whole) break where the page
// ends. Before, each such line went to a page of its own: 300 kept lines
// made 228 pages of one line.
TEST_F(DocTest, KeptLinesTallerThanAPageBreakWhereThePageEnds)
{
    struct Case {
        int fillerLines;
        int keptLines; // then one line not kept
        int firstPageLines;
        int pages;
    };
    const Case cases[] = {
        { 0, 300, 74, 5 },
        { 10, 100, 74, 2 },
        { 70, 74, 74, 2 }, // the kept lines and the one after: a page and a line
        { 70, 10, 70, 2 }, // fits a page: goes over whole
        { 0, 73, 74, 1 },
    };
    for (const Case& c : cases) {
        SetUp();
        QByteArray rtf("{\\rtf1\\fs20 ");
        for (int i = 0; i < c.fillerLines; ++i)
            rtf += "line\\par ";
        for (int i = 0; i < c.keptLines; ++i)
            rtf += "\\keepn kept\\par ";
        rtf += "\\pard after\\par}";
        doc.DocInsertRtf(rtf);
        EXPECT_EQ(runs(1).size(), size_t(c.firstPageLines)) << c.fillerLines << " + " << c.keptLines;
        EXPECT_EQ(doc.pageCount(), c.pages) << c.fillerLines << " + " << c.keptLines;
        int lines = 0;
        for (int p = 1; p <= doc.pageCount(); ++p)
            lines += int(runs(p).size());
        EXPECT_EQ(lines, c.fillerLines + c.keptLines + 1) << c.fillerLines << " + " << c.keptLines;
    }
}

} // namespace
