// "Find First" and "Find Next" over a preview document, and where the search
// stands between two previews.
#include "reports/FindText.h"

#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// "target" on page 1 at the top and on the third line, and at the top of page 2.
void Write(PreviewDocument& doc)
{
    doc.DocBegin();
    doc.DocMarginLeft(720);
    doc.DocMarginTop(720);
    doc.DocFontName(QStringLiteral("Tahoma"));
    doc.DocFontSize(10);
    doc.DocParagraph(QStringLiteral("a target here"));
    doc.DocParagraph(QStringLiteral("nothing"));
    doc.DocParagraph(QStringLiteral("target again"));
    doc.DocNewPage();
    doc.DocParagraph(QStringLiteral("last target"));
    doc.DocParagraph(QStringLiteral("and the final target"));
    doc.DocEnd();
    doc.DocPenWidth(50);
    doc.DocPenColor(0x0000C8);
    doc.DocPenStyle(0);
    doc.DocFillStyle(1);
}

const DocShape* Highlight(const PreviewDocument& doc, int page)
{
    const auto& overlay = doc.page(page).overlay;
    if (overlay.size() != 1)
        return nullptr;
    return std::get_if<DocShape>(&overlay.front());
}

TEST(FindText, FirstNextMissAndNextAgainFromPageOne)
{
    findTextState() = {};
    PreviewDocument doc;
    Write(doc);
    struct Step {
        bool first;
        bool found;
        int page; // FindPage afterwards
        double top; // of the highlight
    };
    const Step steps[] = {
        { true, true, 1, 720 },
        { false, true, 1, 1120 },
        { false, true, 2, 720 },
        { false, true, 2, 920 },
        { false, false, 0, 0 }, // the miss: the next search starts again on page 1
        { false, true, 1, 720 },
        { false, true, 1, 1120 },
        { true, true, 1, 720 }, // "Find First" always starts at the top
    };
    int n = 0;
    for (const Step& s : steps) {
        ++n;
        EXPECT_EQ(FindInDocument(doc, QStringLiteral("target"), s.first), s.found) << "step " << n;
        EXPECT_EQ(findTextState().FindPage, s.page) << "step " << n;
        const int other = s.page == 1 ? 2 : 1;
        EXPECT_TRUE(doc.page(other).overlay.empty()) << "step " << n; // one highlight at most
        if (!s.found) {
            EXPECT_EQ(findTextState().FindTop, -1) << "step " << n;
            EXPECT_TRUE(doc.page(1).overlay.empty() && doc.page(2).overlay.empty()) << "step " << n;
            continue;
        }
        const DocShape* box = Highlight(doc, s.page);
        ASSERT_NE(box, nullptr) << "step " << n;
        EXPECT_EQ(box->kind, DocShape::Box);
        EXPECT_DOUBLE_EQ(box->y1, s.top) << "step " << n;
        EXPECT_DOUBLE_EQ(box->y2, s.top + 200) << "step " << n;
        EXPECT_DOUBLE_EQ(findTextState().FindTop, s.top) << "step " << n;
        EXPECT_DOUBLE_EQ(findTextState().FindLeft, box->x1) << "step " << n;
        EXPECT_DOUBLE_EQ(box->penWidth, 50);
        EXPECT_EQ(box->penColor, 0x0000C8u);
        EXPECT_EQ(box->fillStyle, 1);
    }
    ClearFindHighlight(doc);
    EXPECT_TRUE(doc.page(1).overlay.empty());
}

TEST(FindText, NextGoesOnInALaterPreview)
{
    findTextState() = {};
    {
        PreviewDocument first;
        Write(first);
        ASSERT_TRUE(FindInDocument(first, QStringLiteral("target"), true));
        ASSERT_TRUE(FindInDocument(first, QStringLiteral("target"), false));
        ASSERT_TRUE(FindInDocument(first, QStringLiteral("target"), false));
        ASSERT_EQ(findTextState().FindPage, 2);
    } // the preview is closed; the place of the search stays

    PreviewDocument second;
    Write(second);
    EXPECT_TRUE(FindInDocument(second, QStringLiteral("target"), false));
    EXPECT_EQ(findTextState().FindPage, 2);
    EXPECT_DOUBLE_EQ(second.DocFoundTop(), 920);

    // A later preview shorter than the page of the last hit finds nothing,
    // and the search after that starts on page 1.
    PreviewDocument shorter;
    shorter.DocBegin();
    shorter.DocMarginTop(720);
    shorter.DocParagraph(QStringLiteral("one target"));
    EXPECT_FALSE(FindInDocument(shorter, QStringLiteral("target"), false));
    EXPECT_TRUE(FindInDocument(shorter, QStringLiteral("target"), false));
    EXPECT_EQ(findTextState().FindPage, 1);
}

// A hit the margin broke is marked over both its lines, and "Find Next"
// goes on past it rather than finding it again.
TEST(FindText, NextGoesOnPastAHitTheMarginBroke)
{
    findTextState() = {};
    PreviewDocument doc;
    doc.DocBegin();
    doc.DocMarginLeft(720);
    doc.DocMarginTop(720);
    doc.DocFontName(QStringLiteral("Tahoma"));
    doc.DocFontSize(10);
    QFont ref(QStringLiteral("Tahoma"));
    ref.setPixelSize(200);
    const double line = QFontMetricsF(ref).horizontalAdvance(QStringLiteral("net income net"));
    doc.DocMarginRight(12240 - (720 + line + 20));
    doc.DocParagraph(QStringLiteral("net income net income"));
    doc.DocEnd();

    ASSERT_TRUE(FindInDocument(doc, QStringLiteral("net income"), true));
    EXPECT_DOUBLE_EQ(doc.DocFoundBottom(), 920); // on the first line
    ASSERT_TRUE(FindInDocument(doc, QStringLiteral("net income"), false));
    EXPECT_DOUBLE_EQ(doc.DocFoundTop(), 720);
    EXPECT_DOUBLE_EQ(doc.DocFoundBottom(), 1120); // down through the second line
    // A box on each line: "net" at the first line's end, "income" at the second's start.
    const auto& marks = doc.page(1).overlay;
    ASSERT_EQ(marks.size(), 2u);
    const auto& tail = std::get<DocShape>(marks[0]);
    const auto& head = std::get<DocShape>(marks[1]);
    EXPECT_DOUBLE_EQ(tail.y1, 720);
    EXPECT_DOUBLE_EQ(tail.y2, 920);
    EXPECT_NEAR(tail.x2, 720 + line, 0.5);
    EXPECT_DOUBLE_EQ(head.y1, 920);
    EXPECT_DOUBLE_EQ(head.y2, 1120);
    EXPECT_DOUBLE_EQ(head.x1, 720);
    EXPECT_NEAR(head.x2, 720 + QFontMetricsF(ref).horizontalAdvance(QStringLiteral("income")), 0.5);
    EXPECT_FALSE(FindInDocument(doc, QStringLiteral("net income"), false));
}

TEST(FindText, NextTakesEveryHitOfARowInTurn)
{
    findTextState() = {};
    PreviewDocument doc;
    doc.DocBegin();
    doc.DocMarginLeft(720);
    doc.DocMarginTop(720);
    doc.DocParagraph(QStringLiteral("Target, target and TARGET"));
    doc.DocParagraph(QStringLiteral("one more target"));
    doc.DocEnd();

    ASSERT_TRUE(FindInDocument(doc, QStringLiteral("target"), true));
    double left = doc.DocFoundLeft();
    EXPECT_DOUBLE_EQ(left, 720);
    for (int hit = 2; hit <= 3; ++hit) {
        ASSERT_TRUE(FindInDocument(doc, QStringLiteral("target"), false)) << "hit " << hit;
        EXPECT_DOUBLE_EQ(doc.DocFoundTop(), 720) << "hit " << hit;
        EXPECT_GT(doc.DocFoundLeft(), left) << "hit " << hit;
        left = doc.DocFoundLeft();
    }
    ASSERT_TRUE(FindInDocument(doc, QStringLiteral("target"), false));
    EXPECT_GT(doc.DocFoundTop(), 720);
    EXPECT_FALSE(FindInDocument(doc, QStringLiteral("target"), false));
    // Overlapping hits each count: "aa" twice in "aaa".
    PreviewDocument letters;
    letters.DocBegin();
    letters.DocParagraph(QStringLiteral("aaa"));
    ASSERT_TRUE(FindInDocument(letters, QStringLiteral("aa"), true));
    const double firstLeft = letters.DocFoundLeft();
    ASSERT_TRUE(FindInDocument(letters, QStringLiteral("aa"), false));
    EXPECT_GT(letters.DocFoundLeft(), firstLeft);
    EXPECT_FALSE(FindInDocument(letters, QStringLiteral("aa"), false));
}

TEST(FindText, NextBeforeAnyFirstSearchesFromTheTop)
{
    findTextState() = {};
    PreviewDocument doc;
    Write(doc);
    EXPECT_TRUE(FindInDocument(doc, QStringLiteral("target"), false));
    EXPECT_EQ(findTextState().FindPage, 1);
    EXPECT_DOUBLE_EQ(doc.DocFoundTop(), 720);
}

} // namespace
