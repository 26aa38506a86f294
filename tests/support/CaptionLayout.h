#pragma once
// What a practitioner sees of the captions of a fitted window, measured on
// the widgets as they are placed and in the fonts they draw with: captions
// cut by their own box, drawn over another control or over a frame's outline,
// picture outlines broken, and labels' words a control covers.
#include "ui/VbForm.h"
#include "ui/VbTabControl.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace captions {

// Shown when its window is, with a caption.
inline bool Shown(const VbControl* c)
{
    return c->widget() && c->widget()->isVisibleTo(c->form()) && !c->Caption().trimmed().isEmpty();
}

// A caption's dot leaders run to its box and are cut there by design: the
// words before them are what must show.
inline QString Words(const QString& caption)
{
    static const QRegularExpression leaders(QStringLiteral("\\.{4,}\\s*$"));
    QString words = caption;
    return words.remove(leaders);
}

// The page of a control on a tab control of its window, else -1.
inline int PageOf(const VbForm& f, const VbControl* c)
{
    for (VbControl* t : f.controls())
        if (auto* tab = dynamic_cast<VbTabControl*>(t))
            if (const int page = tab->pageOf(c); page >= 0) return page;
    return -1;
}

// PageOf for every control, found once: the checks compare each control
// with every other.
inline QHash<const VbControl*, int> Pages(const VbForm& f)
{
    QHash<const VbControl*, int> pages;
    for (VbControl* c : f.controls())
        pages.insert(c, PageOf(f, c));
    return pages;
}

// The area a caption is drawn in and the flags it is drawn with; an empty
// area for a control whose caption is not checked here.
inline QRect CaptionArea(const VbControl* c, int& flags)
{
    QWidget* w = c->widget();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return label->contentsRect();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && (c->kind() == CtlKind::OptionButton || c->kind() == CtlKind::CheckBox)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect area = w->style()->subElementRect(
            c->kind() == CtlKind::OptionButton ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, w);
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        return area;
    }
    return {};
}

// "name "caption" needs WxH in WxH" for every shown caption that its area cuts.
inline QStringList Cut(const VbForm& f)
{
    QStringList out;
    for (VbControl* c : f.controls()) {
        if (!Shown(c)) continue;
        int flags = 0;
        const QRect area = CaptionArea(c, flags);
        if (area.isEmpty()) continue;
        const QFontMetrics fm(c->widget()->font());
        const QString words = Words(c->Caption());
        // An option or check box draws one line when its caption is no wider
        // than the area; a check box one line high draws one line whatever.
        const bool button = c->kind() != CtlKind::Label;
        if (button && fm.horizontalAdvance(words) <= area.width()) continue;
        const QRect need = button && c->kind() == CtlKind::CheckBox && c->widget()->height() < 2 * fm.height()
            ? QRect(0, 0, fm.horizontalAdvance(words), fm.height())
            : fm.boundingRect(QRect(0, 0, area.width(), 100000), flags, words);
        // A word wider than the area runs past it whatever the height.
        if (need.height() > area.height() || need.width() > area.width())
            out << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                       .arg(c->index() >= 0 ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : c->name(),
                           c->Caption())
                       .arg(need.width())
                       .arg(need.height())
                       .arg(area.width())
                       .arg(area.height());
    }
    return out;
}

// "caption / other" for every label, option or check box drawn past its
// design box over another control of its container.
inline QStringList DrawnOver(const VbForm& f)
{
    QStringList out;
    const QHash<const VbControl*, int> pages = Pages(f);
    for (VbControl* c : f.controls()) {
        if (!Shown(c) || !(c->kind() == CtlKind::Label || c->kind() == CtlKind::OptionButton || c->kind() == CtlKind::CheckBox))
            continue;
        const QRect design = QRect(f.toPixelsX(c->Left()), f.toPixelsY(c->Top()), f.toPixelsX(c->Width()), f.toPixelsY(c->Height()))
                                 .translated(ContentOrigin(c->widget()->parentWidget()));
        const QRect drawn = c->widget()->geometry();
        if (design.contains(drawn)) continue;
        for (VbControl* o : f.controls()) {
            if (o == c || !o->widget() || o->kind() == CtlKind::Menu || o->widget()->parentWidget() != c->widget()->parentWidget()
                || pages.value(o) != pages.value(c))
                continue;
            const QRect other = o->widget()->geometry();
            // Only the part past the design box counts: what the design itself overlaps is the design's.
            const QRegion grown = QRegion(drawn).subtracted(QRegion(design));
            // Frames and pictures cover the labels beneath them.
            const bool covers = (o->kind() == CtlKind::Frame || o->kind() == CtlKind::PictureBox) && other.intersects(design);
            if (grown.intersects(other) && !other.contains(drawn) && !covers)
                out << QStringLiteral("%1 \"%2\" / %3").arg(c->name(), c->Caption(), o->name());
        }
    }
    return out;
}

// "name / container" for every shown option or check box whose box reaches
// past its container's inner edge, over a frame's outline.
inline QStringList OverBorder(const VbForm& f)
{
    QStringList out;
    for (VbControl* c : f.controls()) {
        QWidget* w = c->widget();
        if (!(c->kind() == CtlKind::CheckBox || c->kind() == CtlKind::OptionButton) || !w || !w->parentWidget()
            || !w->isVisibleTo(c->form()))
            continue;
        const QWidget* in = w->parentWidget();
        const QRect inner = InnerArea(in), g = w->geometry();
        const int right = inner.x() + inner.width();
        if (g.x() >= right || g.x() + g.width() <= right) continue;
        QString container = QStringLiteral("the window");
        for (VbControl* o : f.controls())
            if (o->widget() == in) container = o->name();
        out << QStringLiteral("%1 / %2").arg(c->index() >= 0 ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : c->name(),
                   container);
    }
    return out;
}

// "picture (x, y)" for every bordered picture box holding shown controls whose
// outline, drawn with them, is not whole: the first pixel off it.
inline QStringList OutlinesCovered(const VbForm& f)
{
    QStringList out;
    for (VbControl* p : f.controls()) {
        QWidget* w = p->widget();
        if (p->kind() != CtlKind::PictureBox || !w || !IsBorderedPicture(w) || !w->isVisibleTo(p->form())
            || w->width() < 2 || w->height() < 2)
            continue;
        const bool holds = std::any_of(f.controls().begin(), f.controls().end(), [&](const VbControl* c) {
            return c->widget() && c->widget()->parentWidget() == w && c->widget()->isVisibleTo(c->form());
        });
        if (!holds) continue;
        const QImage image = w->grab().toImage();
        const QColor outline(128, 128, 128); // as a bordered picture draws it
        QPoint off(-1, -1);
        for (int x = 0; x < image.width() && off.x() < 0; ++x)
            for (int y : {0, image.height() - 1})
                if (image.pixelColor(x, y) != outline) off = QPoint(x, y);
        for (int y = 0; y < image.height() && off.x() < 0; ++y)
            for (int x : {0, image.width() - 1})
                if (image.pixelColor(x, y) != outline) off = QPoint(x, y);
        if (off.x() >= 0) out << QStringLiteral("%1 (%2, %3)").arg(p->name()).arg(off.x()).arg(off.y());
    }
    return out;
}

// The lines of a label's words as it lays them out, in its container's pixels.
inline std::vector<QRect> TextLines(const VbControl* c)
{
    std::vector<QRect> out;
    auto* label = qobject_cast<QLabel*>(c->widget());
    if (!label) return out;
    const QRect area = label->contentsRect().translated(label->pos());
    QTextLayout layout(Words(c->Caption()), label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const QFontMetrics fm(label->font());
    layout.beginLayout();
    int y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        const int width = int(std::ceil(line.naturalTextWidth()));
        int x = area.x();
        if (label->alignment() & Qt::AlignHCenter) x += (area.width() - width) / 2;
        else if (label->alignment() & Qt::AlignRight) x += area.width() - width;
        // Across, the letters' advances; up and down, their ink from the baseline.
        const QRect ink = fm.tightBoundingRect(layout.text().mid(line.textStart(), line.textLength()));
        out.emplace_back(x, area.y() + y + fm.ascent() + ink.top(), width, ink.height());
        y += fm.lineSpacing();
    }
    layout.endLayout();
    return out;
}

// "label "caption" / control" for every shown label whose words a box,
// button, option or check box of its container covers.
inline QStringList Covered(const VbForm& f)
{
    QStringList out;
    const QHash<const VbControl*, int> pages = Pages(f);
    for (VbControl* c : f.controls()) {
        if (c->kind() != CtlKind::Label || !Shown(c)) continue;
        const std::vector<QRect> lines = TextLines(c);
        for (VbControl* o : f.controls()) {
            const CtlKind k = o->kind();
            if (!o->widget() || !o->widget()->isVisibleTo(o->form()) || o->widget()->parentWidget() != c->widget()->parentWidget()
                || k == CtlKind::Label || k == CtlKind::Image || k == CtlKind::Line || k == CtlKind::Shape || k == CtlKind::Menu
                || k == CtlKind::Frame || k == CtlKind::PictureBox || pages.value(o) != pages.value(c))
                continue;
            for (const QRect& line : lines)
                if (line.intersects(o->widget()->geometry())) {
                    out << QStringLiteral("%1 \"%2\" / %3").arg(c->name(), c->Caption(), o->name());
                    break;
                }
        }
    }
    return out;
}

} // namespace captions
