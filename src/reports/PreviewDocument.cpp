#include "reports/PreviewDocument.h"

#include "reports/RtfReader.h"
#include "ui/ShapedText.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <memory>

namespace {

constexpr double DefaultTab = 720.0; // a half inch, as word processors space tabs
constexpr double Epsilon = 0.001;

struct FontMetrics {
    FontMetrics(const QFont& f, const QFont& vertical) : font(f), fm(f)
    {
        const QFontMetricsF v(vertical);
        height = v.lineSpacing();
        ascent = v.ascent();
        space = fm.horizontalAdvance(QLatin1Char(' '));
    }
    // Words come back again and again; shaping each once keeps layout fast.
    double advance(const QString& text) const
    {
        auto it = advances.constFind(text);
        if (it != advances.constEnd())
            return *it;
        if (advances.size() > 50000)
            advances.clear();
        const double w = fm.horizontalAdvance(text);
        advances.insert(text, w);
        return w;
    }
    QFont font;
    QFontMetricsF fm;
    double height;
    double ascent;
    double space;
    mutable QHash<QString, double> advances;
};

// Sizes by their bits, so that every size, even one that compares unequal to
// itself, finds its entry again.
struct MetricsKey {
    QString name;
    QString metricsFace;
    quint64 size;
    quint64 metricsSize;
    int style;
    friend bool operator==(const MetricsKey&, const MetricsKey&) = default;
};

size_t qHash(const MetricsKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.name, k.metricsFace, k.size, k.metricsSize, k.style);
}

const FontMetrics& MetricsOf(const DocFont& f)
{
    // Writers change the font seldom: the last one answers most calls.
    static DocFont lastFont;
    static const FontMetrics* last = nullptr;
    if (last && f == lastFont)
        return *last;
    static QHash<MetricsKey, std::shared_ptr<FontMetrics>> cache;
    const MetricsKey key { f.name, f.metricsFace, std::bit_cast<quint64>(f.size), std::bit_cast<quint64>(f.metricsSize),
        int(f.bold) | int(f.italic) << 1 | int(f.underline) << 2 };
    auto it = cache.find(key);
    if (it == cache.end()) {
        DocFont vertical = f;
        if (!f.metricsFace.isEmpty())
            vertical.name = f.metricsFace;
        if (f.metricsSize > 0)
            vertical.size = f.metricsSize;
        it = cache.insert(key, std::make_shared<FontMetrics>(DocQFont(f), DocQFont(vertical)));
    }
    lastFont = f;
    last = it.value().get();
    return *last;
}

double Advance(const DocFont& f, const QString& text) { return MetricsOf(f).advance(text); }

} // namespace

QFont DocQFont(const DocFont& f)
{
    QFont font(f.name);
    // One point is 20 twips; the font is sized in twips so that every device
    // scales the same outlines.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 20.0))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Letters as typed, no ligatures: a saved PDF then reads back "fi" and
    // "fl" as written, not as one ligature character a search for "file" or
    // "Griffin" misses. The toolkit ligates only text without letter spacing
    // of its own; the joining of Arabic letters and the kerning stay.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    return font;
}

PreviewDocument::PreviewDocument() = default;

void PreviewDocument::touched()
{
    ++revision_;
    if (onChanged)
        onChanged();
}

void PreviewDocument::DocBegin()
{
    pages_.clear();
    pages_.emplace_back();
    ended_ = false;
    x_ = marginLeft_;
    y_ = marginTop_;
    atHome_ = true;
    openLineHeight_ = 0;
    ++lineSerial_;
    overlayOpen_ = false;
    overlayPage_ = 0;
    overlayItems_.clear();
    found_ = QRectF();
    touched();
}

void PreviewDocument::DocEnd()
{
    if (ended_)
        return;
    ended_ = true;
    touched();
}

void PreviewDocument::DocNewPage()
{
    ensurePage();
    newPage();
    touched();
}

void PreviewDocument::DocDiscard()
{
    pages_.clear();
    ended_ = false;
    x_ = marginLeft_;
    y_ = marginTop_;
    atHome_ = true;
    openLineHeight_ = 0;
    overlayOpen_ = false;
    overlayPage_ = 0;
    overlayItems_.clear();
    found_ = QRectF();
    touched();
}

void PreviewDocument::DocMarginLeft(double v)
{
    marginLeft_ = v;
    if (atHome_)
        x_ = v;
}

void PreviewDocument::DocMarginRight(double v) { marginRight_ = v; }

void PreviewDocument::DocMarginTop(double v)
{
    marginTop_ = v;
    if (atHome_)
        y_ = v;
}

void PreviewDocument::DocMarginBottom(double v) { marginBottom_ = v; }

void PreviewDocument::DocX(double x)
{
    x_ = x;
    atHome_ = false;
}

void PreviewDocument::DocY(double y)
{
    y_ = y;
    atHome_ = false;
    openLineHeight_ = 0;
    ++lineSerial_;
}

void PreviewDocument::ensurePage()
{
    if (pages_.empty())
        pages_.emplace_back();
}

void PreviewDocument::newPage()
{
    pages_.emplace_back();
    x_ = marginLeft_;
    y_ = marginTop_;
    atHome_ = true;
    openLineHeight_ = 0;
    ++lineSerial_;
}

std::vector<DocItem>& PreviewDocument::target()
{
    if (overlayOpen_)
        return overlayItems_;
    ensurePage();
    return pages_.back().items;
}

namespace {
double Widest(const DocFont& f, const QString& text)
{
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, Advance(f, QString(line).remove(QLatin1Char('\r'))));
    return widest;
}
} // namespace

DocFont PreviewDocument::fitted(const QString& text) const
{
    if (fitFace_.isEmpty() || font_.name.compare(fitFace_, Qt::CaseInsensitive) == 0 || !(font_.size > 0))
        return font_;
    DocFont reference = font_;
    reference.name = fitFace_;
    reference.metricsFace.clear();
    reference.metricsSize = 0;
    DocFont f = font_;
    f.metricsFace = fitFace_;
    f.metricsSize = font_.size;
    const double width = Widest(reference, text);
    auto fits = [&](const DocFont& g) { return Widest(g, text) <= width; };
    if (fits(f))
        return f;
    // Sizes go by whole twips (DocQFont); a face's advances are not quite in
    // proportion to its size, so the first guess is checked downwards.
    double twips = std::floor(font_.size * 20.0 * width / std::max(Widest(f, text), 1.0));
    for (f.size = twips / 20.0; twips > 1 && !fits(f); f.size = --twips / 20.0) {}
    return f;
}

double PreviewDocument::DocTextWidth(const QString& text) const { return Widest(fitted(text), text); }

double PreviewDocument::DocTextHeight(const QString& text) const
{
    const auto lines = text.count(QLatin1Char('\n')) + 1;
    return static_cast<double>(lines) * MetricsOf(fitted(text)).height;
}

void PreviewDocument::DocText(const QString& text) { flow({ DocSpan { text, fitted(text) } }, false); }

void PreviewDocument::DocParagraph(const QString& text) { flow({ DocSpan { text, fitted(text) } }, true); }

void PreviewDocument::DocTextWithin(const QString& text, double right)
{
    DocFont f = fitted(text);
    const double room = right - x_;
    const double width = Widest(f, text);
    if (width > room && room > 0) {
        if (f.metricsFace.isEmpty())
            f.metricsFace = f.name;
        if (!(f.metricsSize > 0))
            f.metricsSize = f.size;
        // By whole twips, checked downwards as the face fitting does.
        double twips = std::floor(f.size * 20.0 * room / width);
        for (f.size = twips / 20.0; twips > 1 && Widest(f, text) > room; f.size = --twips / 20.0) {}
    }
    flow({ DocSpan { text, f } }, false);
}

void PreviewDocument::DocInsertRtf(const QByteArray& rtf)
{
    std::vector<DocSpan> spans;
    for (const RtfSpan& s : ReadRtf(rtf)) {
        DocFont f = font_;
        f.size = s.pointSize;
        f.bold = s.bold;
        f.italic = s.italic;
        f.underline = s.underline;
        spans.push_back({ s.text, f, s.keepNext });
    }
    flow(spans, false);
}

void PreviewDocument::draw(DocShape::Kind kind, double x1, double y1, double x2, double y2)
{
    DocShape s = pen_;
    s.kind = kind;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    target().push_back(s);
    if (!overlayOpen_)
        atHome_ = false;
    touched();
}

void PreviewDocument::DocDrawLine(double x1, double y1, double x2, double y2) { draw(DocShape::Line, x1, y1, x2, y2); }
void PreviewDocument::DocDrawBox(double x1, double y1, double x2, double y2) { draw(DocShape::Box, x1, y1, x2, y2); }

void PreviewDocument::DocBeginOverlay(int page)
{
    if (!overlayOpen_)
        saved_ = { x_, y_, openLineHeight_, lineSerial_, atHome_, wrappedLine_, wrapKind_ };
    overlayOpen_ = true;
    overlayPage_ = page;
    overlayItems_.clear();
}

void PreviewDocument::DocEndOverlay()
{
    if (!overlayOpen_)
        return;
    // A page that does not exist gets nothing; the drawing is dropped.
    if (overlayPage_ >= 1 && overlayPage_ <= pageCount())
        pages_[static_cast<size_t>(overlayPage_ - 1)].overlay = std::move(overlayItems_);
    overlayItems_.clear();
    overlayOpen_ = false;
    overlayPage_ = 0;
    x_ = saved_.x;
    y_ = saved_.y;
    openLineHeight_ = saved_.openLineHeight;
    lineSerial_ = saved_.lineSerial;
    atHome_ = saved_.atHome;
    wrappedLine_ = saved_.wrappedLine;
    wrapKind_ = saved_.wrapKind;
    touched();
}

// Places one finished (or still open) line: runs of one font that follow one
// another become one run, sitting on the line's common baseline.
void PreviewDocument::commitLine(std::vector<Piece>& pieces, double lineAscent)
{
    auto& items = target();
    size_t i = 0;
    while (i < pieces.size()) {
        DocTextRun run;
        run.x = pieces[i].x;
        run.font = pieces[i].font;
        run.text = pieces[i].text;
        double end = pieces[i].x + pieces[i].width;
        size_t j = i + 1;
        while (j < pieces.size() && pieces[j].font == run.font && std::abs(pieces[j].x - end) < Epsilon) {
            run.text += pieces[j].text;
            end = pieces[j].x + pieces[j].width;
            ++j;
        }
        const FontMetrics& m = MetricsOf(run.font);
        run.width = end - run.x;
        run.height = m.height;
        run.ascent = m.ascent;
        run.y = y_ + (lineAscent - m.ascent);
        run.line = lineSerial_;
        run.readsOn = lineSerial_ == wrappedLine_ ? wrapKind_ : 0;
        if (!run.text.isEmpty())
            items.push_back(std::move(run));
        i = j;
    }
    pieces.clear();
}

void PreviewDocument::flow(const std::vector<DocSpan>& spans, bool endLine)
{
    ensurePage();
    const bool inOverlay = overlayOpen_;
    std::vector<Piece> pieces;
    double x = x_;
    double lineHeight = 0; // of the pieces not yet placed
    double lineAscent = 0;
    bool wrapped = false; // the line began by wrapping: its leading blanks go
    double pendingSpace = 0;
    QString pendingSpaceText;
    DocFont pendingSpaceFont;
    const FontMetrics* pendingSpaceMetrics = nullptr;
    DocFont lastFont = spans.empty() ? font_ : spans.front().font;
    double keptBelow = 0; // room the lines kept with this one need under it
    // Lines kept together that are taller than a page cannot go over whole:
    // they break where the page ends, as lines not kept do.
    const double pageRoom = bottomEdge() - marginTop_;
    bool tooTallToKeep = false; // the lines kept with this one are: none of them goes over

    // The lines kept with a paragraph that ends before (si, i): the kept
    // paragraphs that follow, one line each, and the first line of the next;
    // counted no further than a page.
    auto roomKeptBelow = [&](size_t si, qsizetype i) {
        double room = 0, line = 0;
        bool lineStart = true;
        for (size_t k = si; k < spans.size(); ++k, i = 0) {
            const DocSpan& s = spans[k];
            const double h = MetricsOf(s.font).height;
            for (; i < s.text.size(); ++i) {
                if (s.text[i] == QLatin1Char('\r'))
                    continue;
                if (lineStart && !s.keepNext)
                    return room + h;
                lineStart = false;
                line = std::max(line, h);
                if (s.text[i] == QLatin1Char('\n')) {
                    room += line;
                    line = 0;
                    lineStart = true;
                    if (room > pageRoom)
                        return room;
                }
            }
        }
        return room + line;
    };

    auto endOfLine = [&](bool advance) {
        double h = std::max(openLineHeight_, lineHeight);
        if (h <= 0)
            h = MetricsOf(lastFont).height;
        // A line that does not fit above the bottom margin goes to a new page,
        // unless the page has nothing else or the line was begun by earlier text;
        // so does a heading whose text would begin on the next page.
        const double kept = h + keptBelow <= pageRoom + Epsilon ? keptBelow : 0;
        if (!inOverlay && !pieces.empty() && openLineHeight_ <= 0 && !atHome_ && y_ + h + kept > bottomEdge() + Epsilon)
            newPage();
        keptBelow = 0;
        if (!pieces.empty()) {
            commitLine(pieces, lineAscent);
            atHome_ = false;
        }
        if (advance) {
            y_ += h;
            openLineHeight_ = 0;
            ++lineSerial_;
            x = marginLeft_;
            lineHeight = 0;
            lineAscent = 0;
        } else {
            openLineHeight_ = h;
        }
    };

    // The caller has the font's metrics at hand: a look-up for each word
    // compared the fonts' names again.
    auto addPiece = [&](const QString& text, const DocFont& f, const FontMetrics& m, double width) {
        if (!pieces.empty() && pieces.back().font == f && std::abs(pieces.back().x + pieces.back().width - x) < Epsilon) {
            pieces.back().text += text;
            pieces.back().width += width;
        } else {
            pieces.push_back({ x, width, text, f });
        }
        lineHeight = std::max(lineHeight, m.height);
        lineAscent = std::max(lineAscent, m.ascent);
        x += width;
    };

    auto flushSpaces = [&]() {
        if (pendingSpace > 0)
            addPiece(pendingSpaceText, pendingSpaceFont, *pendingSpaceMetrics, pendingSpace);
        pendingSpace = 0;
        pendingSpaceText.clear();
    };

    auto wrap = [&](uint8_t kind) {
        pendingSpace = 0;
        pendingSpaceText.clear();
        endOfLine(true);
        wrapped = true;
        wrappedLine_ = lineSerial_;
        wrapKind_ = kind;
    };

    for (size_t si = 0; si < spans.size(); ++si) {
        const DocSpan& span = spans[si];
        lastFont = span.font;
        const QString& t = span.text;
        const FontMetrics& m = MetricsOf(span.font);
        qsizetype i = 0;
        while (i < t.size()) {
            const QChar c = t[i];
            if (c == QLatin1Char('\r')) {
                ++i;
                continue;
            }
            if (c == QLatin1Char('\n')) {
                flushSpaces();
                if (pieces.empty())
                    lineHeight = std::max(lineHeight, m.height), lineAscent = std::max(lineAscent, m.ascent);
                if (!span.keepNext)
                    tooTallToKeep = false;
                else if (!tooTallToKeep) {
                    keptBelow = roomKeptBelow(si, i + 1);
                    tooTallToKeep = m.height + keptBelow > pageRoom + Epsilon;
                }
                endOfLine(true);
                wrapped = false;
                ++i;
                continue;
            }
            if (c == QLatin1Char('\t')) {
                flushSpaces();
                const double next = marginLeft_ + (std::floor((x - marginLeft_) / DefaultTab + Epsilon) + 1) * DefaultTab;
                if (next > rightEdge() + Epsilon) {
                    wrap(1);
                } else {
                    x = std::max(x, next);
                    lineHeight = std::max(lineHeight, m.height);
                    lineAscent = std::max(lineAscent, m.ascent);
                }
                ++i;
                continue;
            }
            if (c == QLatin1Char(' ')) {
                qsizetype j = i;
                while (j < t.size() && t[j] == QLatin1Char(' '))
                    ++j;
                if (!(wrapped && pieces.empty())) {
                    if (pendingSpace > 0 && pendingSpaceFont != span.font)
                        flushSpaces();
                    pendingSpaceText += QString(j - i, QLatin1Char(' '));
                    pendingSpace += m.space * static_cast<double>(j - i);
                    pendingSpaceFont = span.font;
                    pendingSpaceMetrics = &m;
                }
                i = j;
                continue;
            }
            qsizetype j = i;
            while (j < t.size() && t[j] != QLatin1Char(' ') && t[j] != QLatin1Char('\t') && t[j] != QLatin1Char('\n')
                && t[j] != QLatin1Char('\r'))
                ++j;
            QString word = t.mid(i, j - i);
            i = j;
            double w = m.advance(word);
            if (x + pendingSpace + w > rightEdge() + Epsilon) {
                // Wrap before the word when the line has something on it or
                // begins right of the margin; a word wider than the line is cut.
                if (!pieces.empty() || x > marginLeft_ + Epsilon)
                    wrap(1);
                else
                    flushSpaces();
                while (x + w > rightEdge() + Epsilon) {
                    // Cut between whole letters: an emoji cut in two printed
                    // as two broken characters.
                    const qsizetype fit = WholeLettersThatFit(
                        word, [&](qsizetype k) { return x + m.fm.horizontalAdvance(word.left(k)) <= rightEdge() + Epsilon; });
                    if (fit >= word.size())
                        break; // one letter, wider than the line
                    addPiece(word.left(fit), span.font, m, m.fm.horizontalAdvance(word.left(fit)));
                    word = word.mid(fit);
                    w = m.fm.horizontalAdvance(word);
                    wrap(2);
                }
            } else {
                flushSpaces();
            }
            addPiece(word, span.font, m, w);
            wrapped = false;
        }
    }
    flushSpaces();
    if (endLine) {
        if (pieces.empty())
            lineHeight = std::max(lineHeight, MetricsOf(lastFont).height); // an empty line is one line of its font
        endOfLine(true);
        x_ = marginLeft_;
    } else {
        if (!pieces.empty())
            endOfLine(false);
        x_ = x;
    }
    touched();
}

namespace {
// What a typed search matches in the printed text: word processors write
// curly quotes, non-breaking blanks and hyphens where a keyboard gives the
// plain ones, so "Father's" finds the word with a curly apostrophe too.
// One letter for one.
QChar FoldForSearch(QChar c)
{
    switch (c.unicode()) {
    case 0x2018:
    case 0x2019:
    case 0x201B:
    case 0x2032:
        return QLatin1Char('\'');
    case 0x201C:
    case 0x201D:
    case 0x201F:
    case 0x2033:
        return QLatin1Char('"');
    case 0x00A0:
    case 0x2007:
    case 0x202F:
        return QLatin1Char(' ');
    case 0x2010:
    case 0x2011:
        return QLatin1Char('-');
    default:
        return c;
    }
}
}

int PreviewDocument::DocFindText(const QString& text, int page, double afterTop, double afterLeft)
{
    found_ = QRectF();
    foundStart_ = QPointF();
    foundLines_.clear();
    if (text.isEmpty())
        return 0;
    if (page < 1)
        page = 1;
    QString wanted = text;
    for (QChar& c : wanted)
        c = FoldForSearch(c);
    for (int p = page; p <= pageCount(); ++p) {
        // Each written line becomes one string, and a line the margin began
        // reads on from the one before; runs that do not touch are kept
        // apart so that a search never joins two columns.
        std::map<int, std::vector<const DocTextRun*>> lines;
        for (const DocItem& item : pages_[static_cast<size_t>(p - 1)].items)
            if (const auto* run = std::get_if<DocTextRun>(&item))
                lines[run->line].push_back(run);
        struct Hit {
            QRectF rect;
            QPointF start; // the top of its first letter's line, and that letter's left
            std::vector<QRectF> lines; // its part of each line it lies on
        };
        std::vector<Hit> hits;
        std::map<int, double> lineTop;
        for (const auto& [serial, runs] : lines)
            for (const DocTextRun* r : runs)
                lineTop[serial] = lineTop.count(serial) ? std::min(lineTop[serial], r->y) : r->y;
        QString joined;
        std::vector<std::pair<const DocTextRun*, qsizetype>> where; // run and offset of each character
        const auto search = [&] {
            qsizetype at = 0;
            while ((at = joined.indexOf(wanted, at, Qt::CaseInsensitive)) >= 0) {
                const qsizetype last = at + wanted.size() - 1;
                QRectF rect;
                QPointF start;
                std::vector<QRectF> parts;
                // The hit's stretch of each run it lies in, so that a hit the
                // margin broke takes in its part of both lines.
                for (qsizetype k = at; k <= last;) {
                    const auto [r, o] = where[static_cast<size_t>(k)];
                    qsizetype end = k;
                    while (end < last && where[static_cast<size_t>(end + 1)].first == r && r)
                        ++end;
                    if (r) {
                        const qsizetype o2 = where[static_cast<size_t>(end)].second;
                        const QRectF part(QPointF(r->x + Advance(r->font, r->text.left(o)), r->y),
                            QPointF(r->x + Advance(r->font, r->text.left(o2 + 1)), r->y + r->height));
                        if (rect.isNull())
                            start = QPointF(part.left(), lineTop[r->line]);
                        rect = rect.isNull() ? part : rect.united(part);
                        if (!parts.empty() && parts.back().top() < part.bottom() && part.top() < parts.back().bottom())
                            parts.back() = parts.back().united(part); // the same line
                        else
                            parts.push_back(part);
                    }
                    k = end + 1;
                }
                if (!rect.isNull() && where[static_cast<size_t>(at)].first && where[static_cast<size_t>(last)].first)
                    hits.push_back({ rect, start, std::move(parts) });
                ++at;
            }
            joined.clear();
            where.clear();
        };
        int previousLine = 0;
        for (auto& [serial, runs] : lines) {
            std::stable_sort(runs.begin(), runs.end(), [](const DocTextRun* a, const DocTextRun* b) { return a->x < b->x; });
            const uint8_t readsOn = joined.isEmpty() || serial != previousLine + 1 ? 0 : runs.front()->readsOn;
            if (readsOn == 0)
                search();
            else if (readsOn == 1) {
                joined += QLatin1Char(' '); // the blank the wrap took
                where.emplace_back(nullptr, 0);
            }
            previousLine = serial;
            const DocTextRun* prev = nullptr;
            for (const DocTextRun* r : runs) {
                if (prev && std::abs(prev->x + prev->width - r->x) > 1.0) {
                    joined += QChar(0x0001);
                    where.emplace_back(nullptr, 0);
                }
                for (qsizetype k = 0; k < r->text.size(); ++k) {
                    joined += FoldForSearch(r->text[k]);
                    where.emplace_back(r, k);
                }
                prev = r;
            }
        }
        search();
        // Reading order by where each hit begins: a hit the margin broke
        // reaches back to the margin on its second line.
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            if (a.start.y() != b.start.y())
                return a.start.y() < b.start.y();
            return a.start.x() < b.start.x();
        });
        const auto after = [&](const QPointF& at) {
            if (p != page || at.y() > afterTop + Epsilon)
                return true;
            return std::abs(at.y() - afterTop) <= Epsilon && at.x() > afterLeft + Epsilon;
        };
        for (const Hit& h : hits)
            if (after(h.start)) {
                found_ = h.rect;
                foundStart_ = h.start;
                foundLines_ = h.lines;
                return p;
            }
    }
    return 0;
}
