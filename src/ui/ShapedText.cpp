#include "ui/ShapedText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kAlignmentFlags = int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
// A line width no caption reaches: the text stands on one line.
constexpr qreal kOneLineWidth = qreal(0x01000000);

// The text as the metrics read it: a line feed breaks the line, a carriage
// return or a tab (tabs are not expanded) is a blank.
QString AsLaidOut(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        if (ch == u'\r' || ch == u'\t') ch = u' ';
        else if (ch == u'\n') ch = QChar::LineSeparator;
    }
    return out;
}

struct Shaped {
    QTextLayout layout;
    qreal leading = 0;
    // How the open pass stands: its lines are broken at this width, and all
    // of them or only the first laidLines. A fitting asks after one width in
    // several ways in a row (its lines, its first line, its extent); lines
    // already broken at it are read, not broken again.
    qreal laidWidth = -1;
    int laidLines = 0;
    bool laidAll = false;
    Shaped(const QString& text, const QFont& font) : layout(AsLaidOut(text), font)
    {
        QTextOption option(Qt::AlignLeft);
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        // A layout pass begun anew shapes the text anew: the pass stays open,
        // and each width clears only its lines.
        layout.beginLayout();
        const QFontMetricsF fm(font);
        leading = fm.leading();
    }
};

using ShapedKey = FontTextKey;

QHash<ShapedKey, std::shared_ptr<Shaped>>& KeptShapes()
{
    static QHash<ShapedKey, std::shared_ptr<Shaped>> kept;
    return kept;
}

Shaped& ShapedFor(const QFont& font, const QString& text)
{
    auto& kept = KeptShapes();
    const ShapedKey key{font, text};
    if (auto it = kept.constFind(key); it != kept.cend()) return **it;
    if (kept.size() > 4000) kept.clear(); // captions and faces are few; a long run stays bounded
    auto shaped = std::make_shared<Shaped>(text, font);
    kept.insert(key, shaped);
    return *shaped;
}

// A text of printing characters that does not end in a blank advances as
// far as its one line does (a line's advance leaves out its trailing blanks,
// and the metrics read controls and separators their own way).
bool AdvancesAsItsLine(const QString& text)
{
    if (text.isEmpty() || text.back().isSpace()) return false;
    return std::none_of(text.begin(), text.end(), [](QChar ch) {
        const QChar::Category c = ch.category();
        return c == QChar::Other_Control || c == QChar::Other_Format || c == QChar::Separator_Line
            || c == QChar::Separator_Paragraph;
    });
}

// The kept shape broken at a width through its first `most` lines (fewer
// where it has fewer): a line breaks where it would have broken in a pass
// begun anew, since each starts where the one before it ended.
QTextLayout& LaidOut(Shaped& s, qreal width, int most)
{
    if (s.laidWidth != width) {
        s.layout.clearLayout();
        s.laidWidth = width;
        s.laidLines = 0;
        s.laidAll = false;
    }
    while (!s.laidAll && s.laidLines < most) {
        QTextLine line = s.layout.createLine();
        if (!line.isValid()) {
            s.laidAll = true;
            break;
        }
        line.setLineWidth(width);
        ++s.laidLines;
    }
    return s.layout;
}

// The kept shape laid out as one line.
QTextLine OneLineOf(const QFont& font, const QString& text)
{
    return LaidOut(ShapedFor(font, text), kOneLineWidth, 1).lineAt(0);
}

// The caller's own string is asked after again and again: its hash is kept
// by where its letters lie. Should other letters come to lie there, the key
// still compares the text itself, so a stale hash can only miss.
size_t TextHash(const QString& text)
{
    static const QChar* lastLetters = nullptr;
    static qsizetype lastSize = -1;
    static size_t lastHash = 0;
    if (text.constData() != lastLetters || text.size() != lastSize) {
        lastLetters = text.constData();
        lastSize = text.size();
        lastHash = qHash(text);
    }
    return lastHash;
}

// A font's own hash leaves its letter spacing out, and the fittings try a
// caption at several spacings of one font.
size_t FontHash(const QFont& font)
{
    static QFont last;
    static size_t lastHash = qHashMulti(0, last, last.letterSpacing(), int(last.letterSpacingType()));
    if (!(font == last)) {
        last = font;
        lastHash = qHashMulti(0, font, font.letterSpacing(), int(font.letterSpacingType()));
    }
    return lastHash;
}

} // namespace

FontTextKey::FontTextKey(const QFont& f, const QString& t)
    : font(f), text(t), hash(qHashMulti(0, FontHash(f), TextHash(t)))
{
}

void ForgetShapedText()
{
    KeptShapes().clear();
}

int ShapedTextAdvance(const QFont& font, const QString& text)
{
    static QHash<ShapedKey, int> kept;
    return Kept(kept, ShapedKey{font, text}, [&] {
        if (!AdvancesAsItsLine(text)) return QFontMetrics(font).horizontalAdvance(text);
        return qRound(OneLineOf(font, text).horizontalAdvance());
    });
}

namespace {

InkReach ReachOf(const QTextLine& line);

InkReach MeasuredInkReach(const QFont& font, const QString& text)
{
    if (!AdvancesAsItsLine(text)) {
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        return {ink.top(), ink.bottom()};
    }
    // The metrics shape the text again for its glyphs' boxes; the kept shape
    // has the same glyphs.
    return ReachOf(OneLineOf(font, text));
}

// Down, a glyph's box reaches from its offset, and the metrics count the
// baseline itself as reached.
InkReach ReachOf(const QTextLine& line)
{
    const qreal baseline = line.y() + line.ascent();
    qreal top = 100000, bottom = 0;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = face.boundingRect(glyphs[i]);
            const qreal down = at[i].y() - baseline;
            top = std::min(top, down + box.top());
            bottom = std::max(bottom, down + box.top() + box.height());
        }
    }
    return {top, bottom};
}

// How wide and how deep a text's lines stand at a line width.
struct Extent {
    qreal width = 0, height = 0;
};
struct ExtentKey {
    FontTextKey of;
    qreal lineWidth = 0;
    bool operator==(const ExtentKey&) const = default;
};
size_t qHash(const ExtentKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.of.hash, k.lineWidth);
}

Extent MeasuredExtent(const QFont& font, const QString& text, qreal lineWidth)
{
    if (text.isEmpty()) return {0, QFontMetricsF(font).height()};
    Shaped& s = ShapedFor(font, text);
    Extent e;
    const QTextLayout& layout = LaidOut(s, lineWidth, INT_MAX);
    e.height = -s.leading;
    for (int i = 0; i < s.laidLines; ++i) {
        const QTextLine line = layout.lineAt(i);
        e.height = std::ceil(e.height + s.leading); // lines stand on whole pixels
        e.height += line.ascent() + line.descent();
        e.width = std::max(e.width, line.naturalTextWidth());
    }
    return e;
}

Extent TextExtent(const QFont& font, const QString& text, qreal lineWidth)
{
    static QHash<ExtentKey, Extent> kept;
    return Kept(kept, ExtentKey{{font, text}, lineWidth}, [&] { return MeasuredExtent(font, text, lineWidth); });
}

} // namespace

InkReach ShapedTextInkReach(const QFont& font, const QString& text)
{
    static QHash<ShapedKey, InkReach> kept;
    return Kept(kept, ShapedKey{font, text}, [&] { return MeasuredInkReach(font, text); });
}

namespace {
struct LineInkKey {
    FontTextKey of;
    int area = 0, index = 0;
    bool wrap = false;
    bool operator==(const LineInkKey&) const = default;
};
size_t qHash(const LineInkKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.of.hash, k.area, k.index, k.wrap);
}
} // namespace

InkReach ShapedTextLineInkReach(const QFont& font, const QString& text, int area, bool wrap, int index)
{
    static QHash<LineInkKey, InkReach> kept;
    return Kept(kept, LineInkKey{{font, text}, area, index, wrap}, [&]() -> InkReach {
        const std::vector<ShapedLine> lines = ShapedTextLines(font, text, area, wrap, index + 1);
        if (int(lines.size()) <= index) return {};
        const ShapedLine& at = lines[size_t(index)];
        const QString own = text.mid(at.start, at.length);
        // A line the metrics would read otherwise than its shape (blanks
        // alone, a control or separator in it) is measured as they measure
        // it. Blanks ending a line have no ink either way.
        const bool plain = std::any_of(own.begin(), own.end(), [](QChar ch) { return !ch.isSpace(); })
            && AdvancesAsItsLine(own.trimmed());
        if (AsLaidOut(text) != text || !plain) {
            const QRectF ink = QFontMetricsF(font).tightBoundingRect(own);
            return {ink.top(), ink.bottom()};
        }
        // ShapedTextLines left the kept shape broken through this line.
        return ReachOf(ShapedFor(font, text).layout.lineAt(index));
    });
}

QRect ShapedTextBounds(const QFont& font, const QString& text, const QRect& rect, int flags)
{
    const bool plain = (flags & ~(kAlignmentFlags | int(Qt::TextWordWrap))) == 0;
    if (!plain || text.contains(QChar(0x9c)) || (flags & Qt::AlignJustify))
        return QFontMetrics(font).boundingRect(rect, flags, text);
    const qreal lineWidth = (flags & Qt::TextWordWrap) ? std::max(0, rect.width()) : kOneLineWidth;
    const auto [width, height] = TextExtent(font, text, lineWidth);
    const QRectF r(rect);
    qreal x = 0, y = 0;
    if (flags & Qt::AlignBottom) y = r.height() - height;
    else if (flags & Qt::AlignVCenter) y = (r.height() - height) / 2;
    if (flags & Qt::AlignRight) x = r.width() - width;
    else if (flags & Qt::AlignHCenter) x = (r.width() - width) / 2;
    return QRectF(r.x() + x, r.y() + y, width, height).toAlignedRect();
}

std::vector<ShapedLine> ShapedTextLines(const QFont& font, const QString& text, int area, bool wrap, int most)
{
    std::vector<ShapedLine> out;
    // The kept shape reads line feeds, returns and tabs as the metrics do; a
    // text holding one is laid out as it stands.
    if (AsLaidOut(text) != text) {
        QTextLayout layout(text, font);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area);
            out.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
            if (int(out.size()) == most) break;
        }
        return out;
    }
    Shaped& s = ShapedFor(font, text);
    const QTextLayout& layout = LaidOut(s, wrap ? qreal(area) : kOneLineWidth, most);
    const int count = std::min(s.laidLines, most);
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QTextLine line = layout.lineAt(i);
        out.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    return out;
}

qsizetype WholeLettersThatFit(const QString& text, const std::function<bool(qsizetype length)>& fits)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    const qsizetype first = letters.toNextBoundary();
    qsizetype fit = first > 0 ? first : text.size();
    for (qsizetype next = letters.toNextBoundary(); next > 0 && fits(next); next = letters.toNextBoundary())
        fit = next;
    return fit;
}
