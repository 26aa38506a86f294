/*
 * Keeps a record of what is printed, drawn and pasted on a picture box and paints it again from
 * that record whenever the window system asks. Print, Line and PaintPicture append to their own
 * lists in twips and request an update; the widget's paint event fills the back colour, then calls
 * paint(), which turns twips into pixels at the form's current scale. Because twips are stored, a
 * change of scale needs no new recording. CurrentX and CurrentY are the shared pen position: Print
 * starts there and moves it, Line leaves it at its end point, and Cls returns it to the corner.
 */
#include "ui/VbPictureBox.h"
#include "ui/VbForm.h"
#include "ui/ShapedText.h"

#include <QFontMetricsF>
#include <QChildEvent>
#include <QPainter>
#include <cmath>

namespace {
const QColor kOutline(128, 128, 128);

// A bordered picture's outline drawn over the controls it holds: they stand
// inside it, and one reaching the edge is cut there, not drawn over it.
class Outline : public QWidget {
public:
    // Mouse events pass through to the controls beneath, and without a system background those
    // controls stay visible inside the outline. The explicit show() is needed because a child made
    // after its parent is on screen stays hidden otherwise.
    explicit Outline(QWidget* picture) : QWidget(picture)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(picture->rect());
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        DrawOutline(p, rect(), kOutline);
    }
};

class PictureWidget : public QWidget {
public:
    PictureWidget(VbPictureBox* owner, QWidget* parent, bool border) : QWidget(parent), owner_(owner), border_(border)
    {
        // Its painting fills every pixel in the back colour first: the
        // window system need not fill them before.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    bool bordered() const { return border_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), resolveColor(owner_->BackColor()));
        if (border_) {
            // The drawing area starts inside the border, so nothing drawn at
            // the top or left edge is covered by it.
            p.save();
            // The clip is set before the shift, so it is in the widget's own coordinates: a widget
            // 100 pixels wide lets drawing reach columns 1 to 98. Set after the shift, it would
            // let drawing onto the right and bottom border.
            p.setClipRect(rect().adjusted(1, 1, -1, -1));
            p.translate(1, 1);
            owner_->paint(p);
            p.restore();
            DrawOutline(p, rect(), kOutline);
        } else {
            owner_->paint(p);
        }
    }

    // The outline widget is made when the first child widget arrives. Its own construction sends
    // ChildAdded here before outline_ is assigned, so making_ stops that nested call from making
    // another.
    void childEvent(QChildEvent* e) override
    {
        QWidget::childEvent(e);
        if (!border_ || making_ || e->type() != QEvent::ChildAdded || !e->child()->isWidgetType() || e->child() == outline_)
            return;
        if (!outline_) {
            making_ = true;
            outline_ = new Outline(this);
            making_ = false;
        }
        // A new child is stacked on top of its siblings, so the outline is raised again after each
        // one.
        outline_->raise();
    }

    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (outline_) outline_->setGeometry(rect());
    }

private:
    VbPictureBox* owner_;
    bool border_;
    Outline* outline_ = nullptr;
    bool making_ = false;
};
}

bool IsBorderedPicture(const QWidget* w)
{
    // Only a picture box's widget paints every pixel itself: most widgets
    // asked about are told apart without a look at their type.
    if (!w || !w->testAttribute(Qt::WA_OpaquePaintEvent)) return false;
    const auto* picture = dynamic_cast<const PictureWidget*>(w);
    return picture && picture->bordered();
}

VbPictureBox::VbPictureBox(VbForm* form, const CtlSpec& def, bool border)
    : VbControl(form, CtlKind::PictureBox, def.name, def.index)
{
    QWidget* parent = def.container && def.container->widget() ? def.container->widget() : form->client();
    setWidget(new PictureWidget(this, parent, border));
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    initForeColor(VbColor(0));
    applyToWidget();
}

// A point is 20 twips, so size times 20 over twips per pixel gives pixels: 8.25 at 15 gives 11.
// The floor of 1 is there because Qt refuses a pixel size of zero. paint() works its fonts out the
// same way, so measured and drawn text agree.
QFont VbPictureBox::measuringFont() const
{
    QFont f(FontName());
    f.setPixelSize(std::max(1, int(std::lround(FontSize() * 20.0 / form()->tppY()))));
    f.setBold(FontBold());
    f.setItalic(FontItalic());
    f.setUnderline(FontUnderline());
    return f;
}

float VbPictureBox::TextWidth(const QString& text) const
{
    // The width of the widest line, in twips. A worksheet measures the same
    // texts in the same faces each time it is drawn, and the metrics shape a
    // text anew on every call: each width is kept for the run.
    static QHash<FontTextKey, qreal> kept;
    const QFont font = measuringFont();
    const qreal w = Kept(kept, FontTextKey(font, text), [&] {
        const QFontMetricsF fm(font);
        qreal widest = 0;
        for (const QString& line : text.split(u'\n'))
            widest = std::max(widest, fm.horizontalAdvance(QString(line).remove(u'\r')));
        return widest;
    });
    // The kept width is in pixels; the scale is applied outside the cache: 40 pixels at 15 twips
    // each give 600.
    return float(w * form()->tppX());
}

float VbPictureBox::TextHeight(const QString& text) const
{
    // Line breaks are counted, so empty text is still one line high and a trailing break adds
    // another.
    const QFontMetricsF fm(measuringFont());
    const int lines = int(text.count(u'\n')) + 1;
    return float(fm.height() * lines * form()->tppY());
}

void VbPictureBox::Print(const QString& text, bool newLine)
{
    // Font and colour are copied into the run, so changing them later affects only what is printed
    // afterwards.
    PictureRun r;
    r.x = CurrentX;
    r.y = CurrentY;
    r.text = text;
    r.fontName = FontName();
    r.fontSize = FontSize();
    r.bold = FontBold();
    r.italic = FontItalic();
    r.underline = FontUnderline();
    r.color = ForeColor();
    runs_.push_back(r);
    if (newLine) {
        CurrentX = 0;
        CurrentY += TextHeight(text);
    } else {
        CurrentX += TextWidth(text);
    }
    if (widget()) widget()->update();
}

void VbPictureBox::Line(float x1, float y1, float x2, float y2, VbColor color, bool box, bool filled)
{
    lines_.push_back({x1, y1, x2, y2, color, box, filled, DrawWidth});
    CurrentX = x2;
    CurrentY = y2;
    if (widget()) widget()->update();
}

void VbPictureBox::PaintPicture(const QPixmap& picture, float x, float y, float width, float height)
{
    paints_.push_back({picture, x, y, width, height});
    if (widget()) widget()->update();
}

// The picture set by setPicture stays; only the recorded drawing goes.
void VbPictureBox::Cls()
{
    runs_.clear();
    lines_.clear();
    paints_.clear();
    CurrentX = 0;
    CurrentY = 0;
    if (widget()) widget()->update();
}

void VbPictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    if (widget()) widget()->update();
}

QString VbPictureBox::text() const
{
    QStringList parts;
    for (const auto& r : runs_) parts << r.text;
    return parts.join(u'\n');
}

// Layers are painted in a fixed order, whatever order the calls came in: background picture,
// pasted pictures, lines and boxes, then text on top.
void VbPictureBox::paint(QPainter& p) const
{
    const float tx = form()->tppX(), ty = form()->tppY();
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
    for (const auto& pp : paints_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRectF(pp.x / tx, pp.y / ty, pp.width / tx, pp.height / ty), pp.picture, QRectF(pp.picture.rect()));
    }
    for (const auto& l : lines_) {
        const QPointF a(l.x1 / tx, l.y1 / ty), b(l.x2 / tx, l.y2 / ty);
        p.setPen(QPen(resolveColor(l.color), l.width));
        if (l.box) {
            const QRectF r = QRectF(a, b).normalized();
            if (l.filled) p.fillRect(r, resolveColor(l.color));
            else p.drawRect(r);
        } else {
            p.drawLine(a, b);
        }
    }
    for (const auto& r : runs_) {
        QFont f(r.fontName);
        f.setPixelSize(std::max(1, int(std::lround(r.fontSize * 20.0 / ty))));
        f.setBold(r.bold);
        f.setItalic(r.italic);
        f.setUnderline(r.underline);
        p.setFont(f);
        p.setPen(resolveColor(r.color));
        const QFontMetricsF fm(f);
        // drawText places the baseline, so the ascent is added to make the recorded y the top of
        // the text.
        p.drawText(QPointF(r.x / tx, r.y / ty + fm.ascent()), r.text);
    }
}

// Joins neighbouring runs with the same y into one row: "Total " printed without a new line, then
// "12", gives "Total 12", where text() gives two lines. Exact comparison works because Print
// leaves CurrentY untouched within a row.
QStringList VbPictureBox::drawnLines() const
{
    QStringList lines;
    float y = -1;
    for (const PictureRun& r : runs_) {
        if (lines.isEmpty() || r.y != y)
            lines << QString();
        lines.last() += r.text;
        y = r.y;
    }
    return lines;
}
