#pragma once
// A caption shaped once in a font and then broken into lines at any width.
// Fitting a caption tries it at many widths and letter spacings; asking the
// font's metrics each time shapes the whole text again, which is most of the
// cost of opening a case in a face the windows have not shown yet.
#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <climits>
#include <functional>
#include <vector>

// What QFontMetrics(font).boundingRect(rect, flags, text) gives, for
// alignment flags with or without Qt::TextWordWrap.
QRect ShapedTextBounds(const QFont& font, const QString& text, const QRect& rect, int flags);
// What QFontMetrics(font).horizontalAdvance(text) gives, each text measured once.
int ShapedTextAdvance(const QFont& font, const QString& text);

// How far a one-line text's letters reach above and below its baseline:
// the top and bottom of QFontMetricsF(font).tightBoundingRect(text).
struct InkReach {
    qreal top = 0, bottom = 0;
};
InkReach ShapedTextInkReach(const QFont& font, const QString& text);

// Where a text breaks at a width, as a QTextLayout of it in the font breaks it
// (words wrapped or not; letters from the left): each line's start in the
// text, its length and its natural width. Only the first `most` lines.
struct ShapedLine {
    int start = 0, length = 0;
    qreal width = 0;
};
std::vector<ShapedLine> ShapedTextLines(const QFont& font, const QString& text, int area, bool wrap, int most = INT_MAX);

// The ink's reach of one line (the index-th, from 0) of a text broken at an
// area's width as ShapedTextLines breaks it: the top and bottom of
// QFontMetricsF(font).tightBoundingRect of that line's text, read from the
// text's own shape. Nothing where there is no such line.
InkReach ShapedTextLineInkReach(const QFont& font, const QString& text, int area, bool wrap, int index);

// How much of the start of a text too wide for its line goes on the line:
// the most whole letters (an emoji, a letter with its marks) that `fits`
// takes, given a length; never less than the first letter.
qsizetype WholeLettersThatFit(const QString& text, const std::function<bool(qsizetype length)>& fits);

// Lets the shapes kept so far go (each answer above stays as it was).
void ForgetShapedText();

// A font and a text an answer about them is kept by. Captions run to
// hundreds of letters and a fitting asks after the same one many times in a
// row: the hash is worked out once, as the key is made, and compared first.
struct FontTextKey {
    QFont font;
    QString text;
    size_t hash = 0;
    FontTextKey(const QFont& f, const QString& t);
    bool operator==(const FontTextKey& o) const { return hash == o.hash && text == o.text && font == o.font; }
};
inline size_t qHash(const FontTextKey& k, size_t seed = 0) { return k.hash ^ seed; }

// An answer kept for the run, keyed by what it was measured from: the same
// captions are measured in the same fonts by every fitting. A bound keeps a
// long run from growing the answers.
template <typename Key, typename Value, typename Measure>
Value Kept(QHash<Key, Value>& kept, const Key& key, Measure measure)
{
    if (auto it = kept.constFind(key); it != kept.cend()) return *it;
    if (kept.size() > 50000) kept.clear();
    return *kept.insert(key, measure());
}
