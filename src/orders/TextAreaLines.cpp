#include "orders/TextAreaLines.h"

#include "ui/VbControls.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>

namespace {

// Text width the box lays out with: its viewport, inside the frame and beside
// the scroll bar, less the document's margins.
qreal LayoutWidth(const QPlainTextEdit* edit)
{
    const int bar = edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
        ? 0
        : edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, edit->verticalScrollBar());
    const int viewport = edit->width() - 2 * edit->frameWidth() - bar;
    return qreal(viewport) - 2 * edit->document()->documentMargin();
}

// A printer reads a box line by line; lay it out once per text, width and font
// rather than once per line. The text is known by the box's change count, so
// that a line costs the same however long the box.
struct LineCache {
    quint64 box = 0, revision = 0;
    qreal width = -1;
    QFont font;
    int wrap = -1;
    QStringList lines;
};

const QStringList& CachedLines(const VbTextArea& box)
{
    static LineCache cache;
    const QPlainTextEdit* edit = box.edit();
    const qreal width = LayoutWidth(edit);
    const int wrap = int(edit->wordWrapMode());
    if (cache.box != box.serial() || cache.revision != box.revision() || cache.width != width || cache.wrap != wrap
        || cache.font != edit->font()) {
        cache.lines = TextAreaLines(box);
        cache.box = box.serial();
        cache.revision = box.revision();
        cache.width = width;
        cache.wrap = wrap;
        cache.font = edit->font();
    }
    return cache.lines;
}

} // namespace

std::int32_t GetTextBoxLineCount(const VbTextArea& box)
{
    return std::int32_t(CachedLines(box).size());
}

std::int32_t GetTextBoxWrittenLineCount(const VbTextArea& box)
{
    const QStringList& lines = CachedLines(box);
    qsizetype count = lines.size();
    while (count > 1 && lines.at(count - 1).trimmed().isEmpty()) --count;
    return std::int32_t(std::max<qsizetype>(count, 1));
}

QString GetTextBoxLine(std::int32_t index, const VbTextArea& box)
{
    const QStringList& lines = CachedLines(box);
    TextBoxLineText = index >= 0 && index < lines.size() ? lines.at(index).left(kTextBoxLineLimit) : QString();
    return TextBoxLineText;
}

namespace {
// Lays out one paragraph of the box's text as the box does, handing each
// line to `take`; an empty paragraph hands nothing.
template <typename Take>
void LayOutParagraph(const VbTextArea& box, const QString& paragraph, Take take)
{
    const QPlainTextEdit* edit = box.edit();
    const qreal width = LayoutWidth(edit);
    QTextOption option = edit->document()->defaultTextOption();
    option.setWrapMode(edit->wordWrapMode());
    QTextLayout layout(paragraph, edit->font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(1, width));
        take(line);
    }
    layout.endLayout();
}
} // namespace

QStringList TextAreaLines(const VbTextArea& box)
{
    QStringList lines;
    for (const QString& paragraph : box.edit()->toPlainText().split(u'\n')) {
        const qsizetype before = lines.size();
        LayOutParagraph(box, paragraph,
            [&](const QTextLine& line) { lines << paragraph.mid(line.textStart(), line.textLength()); });
        if (lines.size() == before) lines << QString();
    }
    return lines;
}

double TextAreaFallbackHeight(const VbTextArea& box)
{
    qreal own = 0;
    LayOutParagraph(box, QStringLiteral("X"), [&](const QTextLine& line) { own = line.height(); });
    qreal taller = 0;
    for (const QString& paragraph : box.edit()->toPlainText().split(u'\n'))
        LayOutParagraph(box, paragraph, [&](const QTextLine& line) { taller += std::max<qreal>(0, line.height() - own); });
    return taller;
}
