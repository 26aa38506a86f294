// The fitting measures captions through text shaped once per font; what it
// reads must be what the font's own metrics say, to the pixel, or a caption
// would be grown or cut differently from what it draws.
#include "ScriptedUi.h"
#include "app/Startup.h"
#include "ui/ShapedText.h"
#include "ui/VbForm.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QSet>
#include <QStringList>
#include <QTextLayout>
#include <climits>
#include <gtest/gtest.h>

namespace {

const QStringList& EveryCaption()
{
    static const QStringList all = [] {
    freshUi();
    InitScreenAndForms();
    QSet<QString> seen;
    QStringList out;
    for (VbForm* f : forms().loaded())
        for (VbControl* c : f->controls())
            if (const QString t = c->Caption(); !seen.contains(t)) {
                seen.insert(t);
                out << t;
            }
    forms().unloadAll();
    // What windows rarely hold but the measurement must still read as the metrics do.
    out << QString() << QStringLiteral(" ") << QStringLiteral("Trailing blanks   ")
        << QStringLiteral("Two\nlines") << QStringLiteral("A\r\nB") << QStringLiteral("tab\tstop")
        << QStringLiteral("&Amount && more") << QStringLiteral("Supercalifragilisticexpialidocious words")
        << QStringLiteral("   leading") << QString::fromUtf8("O\u2019Brien \u2014 \u00a7 12");
    return out;
    }();
    return all;
}

// A fixed sequence of draws, the same on every run.
struct Draws {
    quint32 seed = 12345;
    int operator()(int n)
    {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(n));
    }
};

QFont DrawnFont(Draws& next)
{
    static const QStringList faces{QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
        QStringLiteral("Courier New")};
    static const int pixels[] = {9, 11, 13, 16};
    QFont font(faces[next(int(faces.size()))]);
    font.setPixelSize(pixels[next(4)]);
    font.setBold(next(4) == 0);
    // Most boxes draw at the face's own spacing, set or not; the fitting sets closer ones.
    if (const int spacing = next(8); spacing < 6) font.setLetterSpacing(QFont::PercentageSpacing, 95 + spacing);
    return font;
}

TEST(ShapedText, EveryCaptionMeasuresAsTheFontsMetricsSay)
{
    const QStringList captions = EveryCaption();
    ASSERT_GT(captions.size(), 500);
    const int flagSets[] = {int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap),
        int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap), int(Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap),
        int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), int(Qt::AlignLeft | Qt::AlignTop),
        int(Qt::AlignHCenter | Qt::AlignVCenter), int(Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap)};
    Draws next;
    int compared = 0, mismatches = 0;
    for (const QString& text : captions) {
        for (int draw = 0; draw < 24; ++draw) {
            const QFont font = DrawnFont(next);
            const int flags = flagSets[next(7)];
            const QFontMetrics fm(font);
            const int natural = fm.horizontalAdvance(text);
            EXPECT_EQ(ShapedTextAdvance(font, text), natural);
            // The room the fitting asks about, and a label's own box somewhere in its window.
            const int area = 1 + next(std::max(1, natural + 12));
            const QRect room = next(2) ? QRect(0, 0, area, 1 << 20) : QRect(next(300), next(300), area, 1 + next(60));
            const QRect want = fm.boundingRect(room, flags, text);
            const QRect got = ShapedTextBounds(font, text, room, flags);
            ++compared;
            if (got.size() != want.size() || got.topLeft() != want.topLeft()) {
                if (++mismatches <= 10)
                    ADD_FAILURE() << qPrintable(text) << " in " << qPrintable(font.toString()) << " at " << area
                                  << " flags " << flags << ": " << got.x() << "," << got.y() << " " << got.width()
                                  << "x" << got.height() << " where the metrics give " << want.x() << "," << want.y()
                                  << " " << want.width() << "x" << want.height();
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << compared;
}

// A label's lines break where a layout of its text alone breaks them.
TEST(ShapedText, EveryCaptionBreaksAsItsOwnLayoutBreaksIt)
{
    Draws next;
    int compared = 0, mismatches = 0;
    for (const QString& text : EveryCaption()) {
        for (int draw = 0; draw < 8; ++draw) {
            const QFont font = DrawnFont(next);
            const bool wrap = next(4) != 0;
            const int area = next(std::max(1, QFontMetrics(font).horizontalAdvance(text) + 12)) - 2;
            const int most = next(3) == 0 ? 1 : INT_MAX;
            QTextLayout layout(text, font);
            QTextOption option(Qt::AlignLeft);
            option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
            layout.setTextOption(option);
            std::vector<ShapedLine> want;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(area);
                want.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
                if (int(want.size()) == most) break;
            }
            layout.endLayout();
            const std::vector<ShapedLine> got = ShapedTextLines(font, text, area, wrap, most);
            ++compared;
            const bool same = got.size() == want.size()
                && std::equal(got.begin(), got.end(), want.begin(), [](const ShapedLine& a, const ShapedLine& b) {
                       return a.start == b.start && a.length == b.length && a.width == b.width;
                   });
            if (!same && ++mismatches <= 10)
                ADD_FAILURE() << qPrintable(text) << " in " << qPrintable(font.toString()) << " at " << area
                              << (wrap ? " wrapped" : " unwrapped") << ": " << got.size() << " lines where its layout has "
                              << want.size();
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << compared;
}

// How far a caption's letters reach up and down, which tells whether a
// label cuts their tops or tails, is what the font's tight bounds say.
TEST(ShapedText, EveryCaptionsInkReachesAsTheFontsTightBoundsSay)
{
    Draws next;
    int compared = 0, mismatches = 0;
    for (const QString& text : EveryCaption()) {
        for (int draw = 0; draw < 6; ++draw) {
            const QFont font = DrawnFont(next);
            const QRectF want = QFontMetricsF(font).tightBoundingRect(text);
            const InkReach got = ShapedTextInkReach(font, text);
            ++compared;
            if ((got.top != want.top() || got.bottom != want.bottom()) && ++mismatches <= 10)
                ADD_FAILURE() << qPrintable(text) << " in " << qPrintable(font.toString()) << ": " << got.top << " to "
                              << got.bottom << " where the tight bounds give " << want.top() << " to " << want.bottom();
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << compared;
}

// Each line of a caption broken at a width has the ink its own text has by
// the metrics: the fitting reads a label's lines' ink from the caption's
// shape, where the metrics would shape each line again.
TEST(ShapedText, EveryCaptionsLinesInkAsTheirOwnTextsTightBoundsSay)
{
    Draws next;
    int compared = 0, mismatches = 0;
    for (const QString& text : EveryCaption()) {
        for (int round = 0; round < 2; ++round) {
            const QFont font = DrawnFont(next);
            const int area = 20 + next(400);
            const bool wrap = next(4) != 0;
            const std::vector<ShapedLine> lines = ShapedTextLines(font, text, area, wrap);
            for (int i = 0; i < int(lines.size()); ++i) {
                const QRect want = QFontMetrics(font).tightBoundingRect(text.mid(lines[size_t(i)].start, lines[size_t(i)].length));
                const InkReach got = ShapedTextLineInkReach(font, text, area, wrap, i);
                ++compared;
                if (qRound(got.top) != want.top() || qRound(got.bottom - got.top) != want.height()) {
                    ++mismatches;
                    ADD_FAILURE() << font.family().toStdString() << " " << font.pixelSize() << " area " << area << " line "
                                  << i << " of \"" << text.toStdString() << "\": top " << got.top << " bottom "
                                  << got.bottom << " want " << want.top() << " + " << want.height();
                }
            }
            EXPECT_EQ(ShapedTextLineInkReach(font, text, area, wrap, int(lines.size())).bottom, 0); // no such line
        }
        if (mismatches > 10) break;
    }
    EXPECT_EQ(mismatches, 0) << "of " << compared;
    EXPECT_GT(compared, 1000);
}

// The same shaped caption measured at one width, then others, then the
// first again gives the first answer again: nothing of a layout stays behind.
TEST(ShapedText, AWidthMeasuredAgainAfterOthersGivesItsFirstAnswer)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    const QString text = QStringLiteral("Payer's share of the children's health care premiums");
    const int flags = int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    const auto at = [](int area) { return QRect(0, 0, area, 1 << 20); };
    const QRect first = ShapedTextBounds(font, text, at(90), flags);
    for (int area : {10, 400, 45, 91})
        ShapedTextBounds(font, text, at(area), flags);
    EXPECT_EQ(ShapedTextBounds(font, text, at(90), flags), first);
    EXPECT_EQ(first, QFontMetrics(font).boundingRect(QRect(0, 0, 90, 1 << 20), flags, text));
    EXPECT_GT(first.height(), QFontMetrics(font).height()); // it wraps there
}

// A width asked after in several ways in a row (the first line, then all,
// then the extent; or all first) reads the lines already broken there, and
// each answer is still what a layout of its own gives.
TEST(ShapedText, OneWidthAskedInAnyOrderGivesEachAnswerItsOwnLayoutGives)
{
    const QString text = QStringLiteral("The support recipient's co-payments, deductibles, and other uninsured costs");
    const int flags = int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    const QRect room(0, 0, 120, 1 << 20);
    const auto same = [](const std::vector<ShapedLine>& got, const std::vector<ShapedLine>& want) {
        return got.size() == want.size()
            && std::equal(got.begin(), got.end(), want.begin(), [](const ShapedLine& a, const ShapedLine& b) {
                   return a.start == b.start && a.length == b.length && a.width == b.width;
               });
    };
    enum Ask { First, Two, All, Extent, OneLine, InkOfThird };
    const std::vector<std::vector<Ask>> orders{{First, All, Extent, InkOfThird, OneLine, Two},
        {All, First, OneLine, Extent, Two, InkOfThird}, {Two, InkOfThird, First, Extent, All, OneLine},
        {OneLine, Extent, First, Two, All, InkOfThird}, {InkOfThird, OneLine, All, Two, First, Extent}};
    for (size_t o = 0; o < orders.size(); ++o) {
        // A size of its own for each order: no answer kept from another order serves it.
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12 + int(o));
        const QFontMetrics fm(font);
        QTextLayout own(text, font);
        own.beginLayout();
        std::vector<ShapedLine> lines;
        for (QTextLine line = own.createLine(); line.isValid(); line = own.createLine()) {
            line.setLineWidth(room.width());
            lines.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
        }
        own.endLayout();
        ASSERT_GE(lines.size(), 3u) << o;
        const std::vector<ShapedLine> firstTwo(lines.begin(), lines.begin() + 2);
        for (Ask ask : orders[o]) {
            switch (ask) {
            case First: EXPECT_TRUE(same(ShapedTextLines(font, text, room.width(), true, 1), {lines[0]})) << o; break;
            case Two: EXPECT_TRUE(same(ShapedTextLines(font, text, room.width(), true, 2), firstTwo)) << o; break;
            case All: EXPECT_TRUE(same(ShapedTextLines(font, text, room.width(), true), lines)) << o; break;
            case Extent: EXPECT_EQ(ShapedTextBounds(font, text, room, flags), fm.boundingRect(room, flags, text)) << o; break;
            case OneLine: EXPECT_EQ(ShapedTextAdvance(font, text), fm.horizontalAdvance(text)) << o; break;
            case InkOfThird: {
                const QRect want = fm.tightBoundingRect(text.mid(lines[2].start, lines[2].length));
                const InkReach got = ShapedTextLineInkReach(font, text, room.width(), true, 2);
                EXPECT_EQ(qRound(got.top), want.top()) << o;
                EXPECT_EQ(qRound(got.bottom - got.top), want.height()) << o;
                break;
            }
            }
        }
    }
}

// Answers are kept by font and text, with a hash worked out once per text
// the caller holds: a text changed since, or a font that differs only in its
// letter spacing, is measured anew, never given the answer of the other.
TEST(ShapedText, AChangedTextOrSpacingIsMeasuredAnew)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    const int flags = int(Qt::AlignLeft | Qt::TextWordWrap);
    const QRect area(0, 0, 40, 1 << 20);
    QString text = QStringLiteral("iiii total");
    for (const char16_t first : {u'i', u'W', u'i'}) {
        text[0] = text[1] = QChar(first);
        EXPECT_EQ(ShapedTextAdvance(font, text), QFontMetrics(font).horizontalAdvance(text)) << text.toStdString();
        EXPECT_EQ(ShapedTextBounds(font, text, area, flags), QFontMetrics(font).boundingRect(area, flags, text))
            << text.toStdString();
    }
    for (int spacing : {95, 100, 97, 95}) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        EXPECT_EQ(ShapedTextAdvance(font, text), QFontMetrics(font).horizontalAdvance(text)) << spacing;
    }
}

} // namespace
