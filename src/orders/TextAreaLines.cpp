#include "orders/TextAreaLines.h"

#include "ui/VbControls.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>

QStringList TextAreaLines(const VbTextArea& box)
{
    const QPlainTextEdit* edit = box.edit();
    // The text width the box lays out with: its viewport, inside the frame and
    // beside the scroll bar, less the document's margins.
    const int bar = edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
        ? 0
        : edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, edit->verticalScrollBar());
    const int viewport = edit->width() - 2 * edit->frameWidth() - bar;
    const qreal width = qreal(viewport) - 2 * edit->document()->documentMargin();
    QTextOption option = edit->document()->defaultTextOption();
    option.setWrapMode(edit->wordWrapMode());
    QStringList lines;
    const QStringList paragraphs = edit->toPlainText().split(u'\n');
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, edit->font());
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max<qreal>(1, width));
            QString text = paragraph.mid(line.textStart(), line.textLength());
            lines << text;
            ++count;
        }
        layout.endLayout();
        if (count == 0) lines << QString();
    }
    return lines;
}
