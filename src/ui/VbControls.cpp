#include "ui/VbControls.h"
#include "ui/VbForm.h"
#include "ui/Ui.h"

#include "common/Numbers.h"
#include "common/Settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

QColor resolveColor(VbColor color)
{
    if (!color.isSystem())
        return QColor(color.red(), color.green(), color.blue());
    const QPalette pal = QApplication::palette();
    switch (color.systemIndex()) {
    case 0x02: return QColor(0, 84, 227);             // active title bar
    case 0x05: return pal.color(QPalette::Base);      // window background
    case 0x08: return pal.color(QPalette::Text);      // window text
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x0F: return pal.color(QPalette::Button);    // button face
    case 0x10: return pal.color(QPalette::Dark);      // button shadow
    case 0x11: return pal.color(QPalette::PlaceholderText);
    case 0x12: return pal.color(QPalette::ButtonText); // button text
    case 0x14: return pal.color(QPalette::Light);
    default: return pal.color(QPalette::Window);
    }
}

namespace {
// The style of an option or check box fitted to a scale other than full: the
// windows were laid out for marks of the system's size beside text of the
// design's size, so a mark that kept its size would take the caption's room
// as the window shrinks and look lost beside its caption as it grows. Its
// mark and the gap after it follow the font's scale, never below a legible mark.
// At full scale too, it keeps a mark within a box lower than the mark.
class ScaledMarkStyle : public QProxyStyle {
public:
    explicit ScaledMarkStyle(int percent)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
        , percent_(percent)
    {
    }
    int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(m, option, widget);
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: {
            const int mark = std::max(std::min(base, kSmallestMark), scaled(base));
            // The boxes keep the design's height, and a mark taller than its
            // box would lose its foot: it is drawn no taller than the box.
            const int room = option ? option->rect.height() : 0;
            return room > 0 ? std::min(mark, room) : mark;
        }
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return std::max(1, scaled(base));
        default:
            return base;
        }
    }

private:
    static constexpr int kSmallestMark = 9;
    int scaled(int pixels) const { return int(std::lround(pixels * percent_ / 100.0)); }
    int percent_;
};

// One style per scale in whole hundredths, kept for the program's life.
QStyle* MarkStyle(float scale)
{
    const int percent = int(std::lround(double(scale) * 100));
    if (percent <= 0)
        return nullptr;
    static std::map<int, QStyle*> styles;
    QStyle*& style = styles[percent];
    if (!style)
        style = new ScaledMarkStyle(percent);
    return style;
}

struct WrappedLines {
    std::vector<std::pair<QString, int>> lines; // text and advance
    int pitch = 0, height = 0, width = 0;
};

WrappedLines LayOutWrapped(const QFont& font, int width, const QString& text)
{
    const QFontMetrics fm(font);
    WrappedLines out;
    out.pitch = std::max(fm.lineSpacing(), fm.height());
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const int advance = int(std::ceil(line.naturalTextWidth()));
            out.lines.emplace_back(paragraph.mid(line.textStart(), line.textLength()), advance);
            out.width = std::max(out.width, advance);
        }
        layout.endLayout();
    }
    if (!out.lines.empty()) out.height = int(out.lines.size() - 1) * out.pitch + fm.height();
    return out;
}
}

QRect InnerArea(const QWidget* container)
{
    if (!container) return {};
    const int width = container->width(), height = container->height();
    if (auto* g = qobject_cast<const QGroupBox*>(container); g && !g->isFlat())
        return QRect(0, 0, std::max(0, width - 2), std::max(0, height - 2));
    if (IsBorderedPicture(container))
        return QRect(1, 1, std::max(0, width - 2), std::max(0, height - 2));
    return container->rect();
}

QPoint ContentOrigin(const QWidget* container)
{
    return IsBorderedPicture(container) ? QPoint(1, 1) : QPoint(0, 0);
}

QSize WrappedTextSize(const QFont& font, int width, const QString& text)
{
    const QFontMetrics fm(font);
    if (fm.leading() >= 0) return fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).size();
    const WrappedLines w = LayOutWrapped(font, width, text);
    return {w.width, w.height};
}

void DrawOutline(QPainter& p, const QRect& r, const QColor& color)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

void DrawWrappedText(QPainter& p, const QRect& area, int alignment, const QString& text)
{
    const QFontMetrics fm(p.font());
    if (fm.leading() >= 0) {
        p.drawText(area, alignment | Qt::TextWordWrap, text);
        return;
    }
    const WrappedLines w = LayOutWrapped(p.font(), area.width(), text);
    int y = area.top();
    if (alignment & Qt::AlignBottom) y = area.bottom() + 1 - w.height;
    else if (alignment & Qt::AlignVCenter) y = area.top() + (area.height() - w.height) / 2;
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
    for (const auto& [line, advance] : w.lines) {
        int x = area.left();
        if (alignment & Qt::AlignHCenter) x += (area.width() - advance) / 2;
        else if (alignment & Qt::AlignRight) x = area.right() + 1 - advance;
        p.drawText(QPoint(x, y + fm.ascent()), line);
        y += w.pitch;
    }
    p.restore();
}

// ---------------------------------------------------------------- VbControl

VbControl::VbControl(VbForm* form, CtlKind kind, QString name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index)
{
}

bool VbControl::hasFont() const
{
    switch (kind_) {
    case CtlKind::Image: case CtlKind::Line: case CtlKind::Shape: case CtlKind::ScrollBar: case CtlKind::Menu:
        return false;
    default:
        return true;
    }
}

namespace {
// Labels, images, lines and shapes are painted on their container, beneath
// every box, button and frame in it whatever the creation order; among
// themselves the later one stays on top. Their widgets carry this mark: a
// named property cost a search of the widget's class tables for each
// sibling, and a new label passes every label before it.
struct Lightweight {
    virtual ~Lightweight() = default;
};

class LightweightLabel : public QLabel, public Lightweight {
public:
    using QLabel::QLabel;
};

void stackAsLightweight(QWidget* w)
{
    QWidget* parent = w->parentWidget();
    if (!parent) return;
    for (QObject* o : parent->children()) { // bottom to top
        auto* sibling = qobject_cast<QWidget*>(o);
        if (!sibling || sibling == w || sibling->isWindow()) continue;
        if (!dynamic_cast<const Lightweight*>(sibling)) {
            w->stackUnder(sibling);
            return;
        }
    }
}
}

void VbControl::setWidget(QWidget* w)
{
    widget_ = w;
    if (w && dynamic_cast<const Lightweight*>(w)) stackAsLightweight(w);
}

void VbControl::initGeometry(const TwipsRect& r)
{
    design_ = cur_ = r;
}

void VbControl::initFont(float points, bool bold, bool italic)
{
    designFont_ = curFont_ = points;
    bold_ = bold;
    italic_ = italic;
}

void VbControl::applyGeometry()
{
    if (!widget_ || !hasGeometry()) return;
    QWidget* parent = widget_->parentWidget();
    const QPoint origin = ContentOrigin(parent);
    QRect g(origin.x() + form_->toPixelsX(cur_.left), origin.y() + form_->toPixelsY(cur_.top),
        std::max(0, form_->toPixelsX(cur_.width)) + growWidth_, std::max(0, form_->toPixelsY(cur_.height)) + growHeight_);
    if ((kind_ == CtlKind::CheckBox || kind_ == CtlKind::OptionButton) && parent) {
        // Its box is the caption's room and is painted whole: a box reaching
        // past its frame, as the income columns' move takes one, would paint
        // over the frame's outline, so it ends inside it.
        const QRect inner = InnerArea(parent);
        const int right = inner.x() + inner.width();
        if (g.x() < right && g.x() + g.width() > right) g.setWidth(right - g.x());
    }
    if (markRowsOnly_ && !g.isEmpty()) {
        // The style centres the mark in the box's height: the rows it and its
        // focus outline take, cut out, keep it centred on the same pixels.
        const bool check = kind_ == CtlKind::CheckBox;
        QStyleOptionButton option;
        option.initFrom(widget_);
        option.rect = QRect(QPoint(0, 0), g.size());
        option.text.clear();
        QStyle* style = widget_->style();
        const QRect mark = style->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, widget_);
        const QRect focus = style->subElementRect(check ? QStyle::SE_CheckBoxFocusRect : QStyle::SE_RadioButtonFocusRect, &option, widget_);
        const QRect both = (mark | focus).intersected(option.rect);
        // As many rows above the mark as below, or it would centre elsewhere.
        const int margin = std::max(0, std::min(mark.top() - both.top(), both.bottom() - mark.bottom()));
        const int top = mark.top() - margin, height = mark.height() + 2 * margin;
        if (height > 0 && height < g.height()) g = QRect(g.x(), g.y() + top, g.width(), height);
    }
    const QSize was = widget_->size();
    widget_->setGeometry(g);
    geometryApplied();
    if ((kind_ == CtlKind::Frame || kind_ == CtlKind::PictureBox) && widget_->size() != was)
        for (VbControl* c : form_->controls())
            if ((c->kind_ == CtlKind::CheckBox || c->kind_ == CtlKind::OptionButton) && c->widget_
                && c->widget_->parentWidget() == widget_)
                c->applyGeometry();
}

void VbControl::setMarkRowsOnly(bool on)
{
    on = on && (kind_ == CtlKind::CheckBox || kind_ == CtlKind::OptionButton);
    if (on == markRowsOnly_) return;
    markRowsOnly_ = on;
    applyGeometry();
}

void VbControl::setCaptionGrowth(int widthPixels, int heightPixels, int fontPixelsLess, int spacing, int inset)
{
    const bool font = fontPixelsLess != fontLess_ || spacing != spacing_;
    growWidth_ = widthPixels;
    growHeight_ = heightPixels;
    fontLess_ = fontPixelsLess;
    spacing_ = spacing;
    if (inset != inset_ && kind_ == CtlKind::Label && widget_) widget_->setContentsMargins(0, inset, 0, 0);
    inset_ = inset;
    applyGeometry();
    if (font) applyFont();
}

double VbControl::exactFontPixels() const
{
    const double exact = double(curFont_) * 20.0 / form_->tppY();
    if (sFont_ >= 1 || kind_ != CtlKind::CommandButton) return exact;
    // A button's small print shrunk with the window stays readable: no
    // smaller than the legible size, or than its design size where that is
    // smaller still. Its caption is centred in room to spare; other small
    // print shrinks with its box.
    const double floor = std::min<double>(kLegibleFontPixels, std::lround(double(designFont_) * 20.0 / form_->tppY()));
    return std::max(exact, floor);
}

void VbControl::refitCaption()
{
    if (kind_ == CtlKind::Frame) {
        if (form_->captionBatch_) form_->captionsPending_ = true;
        else if (form_->captionsShownWhole()) form_->showCaptionWhole(*this);
        return;
    }
    if (!isCaptionControl()) return;
    if (growWidth_ || growHeight_ || fontLess_ || spacing_ != 100 || inset_) setCaptionGrowth(0, 0);
    if (form_->captionBatch_) form_->captionsPending_ = true;
    else if (form_->captionsShownWhole()) form_->showCaptionWhole(*this);
}

namespace {
QStringList TahomaOrStandIn()
{
    return {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")};
}

// A symbol face, or one without an upright style (a script face, italics
// alone): no face for an order's text.
bool UnfitForOrderText(const QString& family)
{
    if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)) return true;
    const QStringList styles = QFontDatabase::styles(family);
    return !styles.isEmpty()
        && std::all_of(styles.begin(), styles.end(), [&](const QString& s) { return QFontDatabase::italic(family, s); });
}
} // namespace

void KeepMissingFaceReadable(const QString& family)
{
    // "Impact" from another office came out in dingbats here, "Comic Sans MS"
    // in a script face: the font system's nearest matches.
    if (family.trimmed().isEmpty() || QFontDatabase::hasFamily(family) || !QFont::substitutes(family).isEmpty()) return;
    if (UnfitForOrderText(QFontInfo(QFont(family)).family())) QFont::insertSubstitutions(family, TahomaOrStandIn());
}

void VbControl::applyFont()
{
    if (!widget_ || !hasFont()) return;
    // The old system face some controls name is not installed here; Tahoma has
    // close metrics, where the general fallback is wide enough to cut captions.
    // Where Tahoma itself is missing (the start-up warns), the condensed sans
    // measures within a few hundredths of it; the usual fallback runs an eighth
    // wider. A substitute serves only a face the system lacks.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), TahomaOrStandIn());
        QFont::insertSubstitution(QStringLiteral("Tahoma"), TahomaOrStandIn().back());
        return true;
    }();
    (void)substituted;
    QFont f(fontName_);
    f.setPixelSize(std::max(1, int(std::lround(exactFontPixels())) - fontLess_));
    f.setBold(bold_);
    f.setItalic(italic_);
    f.setUnderline(underline_);
    if (spacing_ != 100) f.setLetterSpacing(QFont::PercentageSpacing, spacing_);
    widget_->setFont(f);
    if (kind_ == CtlKind::OptionButton || kind_ == CtlKind::CheckBox) {
        QStyle* mark = MarkStyle(sFont_);
        const QVariant now = widget_->property("tallyraMarkStyle");
        if (now.isValid() ? now.value<QStyle*>() != mark : mark != nullptr) {
            widget_->setStyle(mark ? mark : QApplication::style());
            widget_->setProperty("tallyraMarkStyle", QVariant::fromValue(mark));
            widget_->setFont(f);
        }
    }
}

void VbControl::applyColors()
{
    if (!widget_) return;
    QPalette pal = widget_->palette();
    if (hasFore_) {
        // Disabled controls keep the palette's greyed text.
        const QColor c = resolveColor(fore_);
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, QPalette::WindowText, c);
            pal.setColor(group, QPalette::Text, c);
            pal.setColor(group, QPalette::ButtonText, c);
        }
    }
    if (hasBack_) {
        const QColor c = resolveColor(back_);
        pal.setColor(QPalette::Window, c);
        pal.setColor(QPalette::Button, c);
        if (kind_ == CtlKind::TextBox || kind_ == CtlKind::TextArea || kind_ == CtlKind::ComboBox)
            pal.setColor(QPalette::Base, c);
        widget_->setAutoFillBackground(kind_ != CtlKind::CommandButton);
    }
    // A window's controls take their colours several times as it is built and
    // its scheme applied, mostly the same again: the toolkit works out the
    // widget's natural palette before it finds nothing changed.
    const QPalette& now = widget_->palette();
    const bool same = pal == now && pal.resolveMask() == now.resolveMask()
        && widget_->testAttribute(Qt::WA_SetPalette) == (pal.resolveMask() != 0);
    if (!same) widget_->setPalette(pal);
    widget_->update();
}

void VbControl::applyToWidget()
{
    applyGeometry();
    applyFont();
    applyColors();
}

void VbControl::setLeft(float t)
{
    cur_.left = t;
    design_.left = t / sLeft_;
    applyGeometry();
}
void VbControl::setTop(float t)
{
    cur_.top = t;
    design_.top = t / sTop_;
    applyGeometry();
}
void VbControl::setWidth(float t)
{
    cur_.width = t;
    design_.width = t / sWidth_;
    applyGeometry();
    refitCaption();
}
void VbControl::setHeight(float t)
{
    cur_.height = t;
    design_.height = t / sHeight_;
    applyGeometry();
    refitCaption();
}
void VbControl::move(float left, float top)
{
    cur_.left = left;
    cur_.top = top;
    design_.left = left / sLeft_;
    design_.top = top / sTop_;
    applyGeometry();
}
void VbControl::move(float left, float top, float width, float height)
{
    cur_ = {left, top, width, height};
    design_ = {left / sLeft_, top / sTop_, width / sWidth_, height / sHeight_};
    applyGeometry();
    refitCaption();
}

void VbControl::moveDesignLeft(float designTwips)
{
    design_.left += designTwips;
    cur_.left = Sng(double(design_.left) * sLeft_);
    applyGeometry();
}

void VbControl::fitAxis(float TwipsRect::*axis, float& axisScale, float s)
{
    growWidth_ = growHeight_ = 0;
    if (!hasGeometry()) return;
    axisScale = s;
    cur_.*axis = Sng(double(design_.*axis) * s);
    applyGeometry();
}
void VbControl::fitLeft(float s) { fitAxis(&TwipsRect::left, sLeft_, s); }
void VbControl::fitTop(float s) { fitAxis(&TwipsRect::top, sTop_, s); }
void VbControl::fitWidth(float s) { fitAxis(&TwipsRect::width, sWidth_, s); }
void VbControl::fitHeight(float s) { fitAxis(&TwipsRect::height, sHeight_, s); }
void VbControl::fitWidthTo(float twips)
{
    growWidth_ = growHeight_ = 0;
    if (!hasGeometry()) return;
    cur_.width = twips;
    applyGeometry();
}

void VbControl::fitHeightTo(float twips)
{
    growWidth_ = growHeight_ = 0;
    if (!hasGeometry()) return;
    cur_.height = twips;
    applyGeometry();
}

void VbControl::fitFont(float s)
{
    fontLess_ = 0;
    spacing_ = 100;
    if (!hasFont()) return;
    sFont_ = s;
    curFont_ = Sng(double(designFont_) * s);
    applyFont();
}

float VbControl::FontSize() const
{
    // The font system draws whole pixels; the size reads back as drawn.
    const float tpp = form_->tppY();
    const long px = std::max(1L, std::lround(exactFontPixels()));
    return Sng(double(px) * tpp / 20.0);
}

void VbControl::setFontSize(float points)
{
    curFont_ = points;
    designFont_ = points / sFont_;
    applyFont();
    refitCaption();
}
void VbControl::setFontName(const QString& n)
{
    if (n == fontName_) return;
    fontName_ = n;
    applyFont();
    refitCaption();
}
void VbControl::setFontBold(bool b)
{
    bold_ = b;
    applyFont();
    refitCaption();
}
void VbControl::setFontItalic(bool b)
{
    italic_ = b;
    applyFont();
    refitCaption();
}
void VbControl::setFontUnderline(bool b)
{
    underline_ = b;
    applyFont();
    refitCaption();
}

void VbControl::setForeColor(VbColor c)
{
    fore_ = c;
    applyColors();
}
void VbControl::setBackColor(VbColor c)
{
    back_ = c;
    applyColors();
}
void VbControl::setColors(VbColor fore, VbColor back)
{
    fore_ = fore;
    back_ = back;
    applyColors();
}

bool VbControl::Visible() const
{
    if (action_) return action_->isVisible();
    return visible_;
}
void VbControl::setVisible(bool v)
{
    visible_ = v;
    if (action_) action_->setVisible(v);
    else if (widget_) widget_->setVisible(v);
}
bool VbControl::Enabled() const
{
    // The control's own setting; a disabled container does not change it.
    if (action_) return action_->isEnabled();
    return widget_ ? !widget_->testAttribute(Qt::WA_ForceDisabled) : true;
}
void VbControl::setEnabled(bool e)
{
    if (action_) action_->setEnabled(e);
    else if (widget_) widget_->setEnabled(e);
}

QString VbControl::Caption() const
{
    if (action_) return action_->text();
    if (auto* l = qobject_cast<QLabel*>(widget_.data())) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(widget_.data())) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(widget_.data())) return g->title();
    return QString();
}
void VbControl::setCaption(const QString& text)
{
    if (action_) action_->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(widget_.data())) l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(widget_.data())) b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(widget_.data())) g->setTitle(text);
    refitCaption();
}

static QWidget* parentWidget(VbForm* form, const CtlSpec& def)
{
    return def.container && def.container->widget() ? def.container->widget() : form->client();
}

// ---------------------------------------------------------------- kinds

VbLabel::VbLabel(VbForm* form, const CtlSpec& def, const QString& caption)
    : VbControl(form, CtlKind::Label, def.name, def.index)
{
    label_ = new LightweightLabel(caption, parentWidget(form, def));
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);
    setWidget(label_);
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    initForeColor(Colors::ButtonText);
    applyToWidget();
}

void VbLabel::setBackStyleOpaque(bool opaque)
{
    opaque_ = opaque;
    applyColors();
}

void VbLabel::applyColors()
{
    VbControl::applyColors();
    label_->setAutoFillBackground(opaque_);
}

namespace {
// A filter of the application's keys, made and installed once for all windows.
template <typename Filter>
void WatchKeysOnce()
{
    static Filter* filter = [] {
        auto* f = new Filter(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
}

// Alt with a letter is a menu's key on the system the windows were made for:
// it never types the letter into a box, and a letter no menu answers beeps.
// Qt's boxes type what no shortcut takes, so Alt+F left an "f" in the case
// name. AltGr arrives without Alt, and Ctrl+Alt is left to the box.
class AltKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != Qt::AltModifier) return false;
        if (k->text().isEmpty() || !k->text().at(0).isPrint()) return false;
        if (!qobject_cast<QLineEdit*>(watched) && !qobject_cast<QPlainTextEdit*>(watched)) return false;
        ui().beep();
        return true;
    }
};
}

// Takes what its box held as it shows, before anything else sees the show.
class HeldLineEdit : public QLineEdit {
public:
    HeldLineEdit(const QString& text, QWidget* parent, const VbTextBox& box) : QLineEdit(text, parent), box_(box)
    {
        connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
            if (isReadOnly() && hasFocus()) update();
        });
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Show) box_.showHeld();
        return QLineEdit::event(e);
    }
    // A locked box still moves its caret on the arrows, Home and End, and a
    // Backspace deletes where it stands; the line edit draws no caret while
    // it is read-only, so the box had the keyboard with no caret to be seen.
    void paintEvent(QPaintEvent* e) override
    {
        QLineEdit::paintEvent(e);
        // A screen image is taken without it, as without the editable caret.
        if (!isReadOnly() || !hasFocus() || hasSelectedText() || property("captureWithoutCaret").toBool()) return;
        // The line edit's caret rectangle begins 5 pixels before the caret.
        const QRect around = cursorRect();
        const int width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
        QPainter p(this);
        p.fillRect(QRect(around.left() + 5, around.top(), width, std::max(1, around.height() - 1)), palette().text());
    }
    // A text moved here from another box (an order's Other box) is deleted
    // there once the drop is taken. Where this box's rules keep only part of
    // it (the width of the printed line, its length) or refuse it, the drop
    // is a copy: what this box left out stays where it came from.
    void dropEvent(QDropEvent* e) override
    {
        const QString before = text(), dropped = e->mimeData()->text();
        const int at = cursorPositionAt(e->position().toPoint());
        QLineEdit::dropEvent(e);
        if (e->isAccepted() && e->dropAction() == Qt::MoveAction && e->source() != this
            && text() != before.left(at) + dropped + before.mid(at))
            e->setDropAction(Qt::CopyAction);
    }

private:
    const VbTextBox& box_;
};

VbTextBox::VbTextBox(VbForm* form, const CtlSpec& def, const QString& text)
    : VbControl(form, CtlKind::TextBox, def.name, def.index)
{
    WatchKeysOnce<AltKeys>();
    edit_ = new HeldLineEdit(text, parentWidget(form, def), *this);
    setWidget(edit_);
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    initBackColor(Colors::WindowBackground);
    initForeColor(Colors::WindowText);
    applyToWidget();
    // A font of its own from the start: one inherited would follow every
    // change of its container's font, each laying the text out anew.
    showHeld();
}

void VbTextBox::setText(const QString& t)
{
    ++writes_;
    if (edit_->isVisible()) {
        showHeld();
        edit_->setText(t);
        if (!edit_->hasFocus()) edit_->setCursorPosition(0);
        return;
    }
    // As the line edit keeps it, and told as the line edit would tell it.
    const QString kept = t.isEmpty() ? t : t.left(edit_->maxLength());
    const bool changed = kept != Text();
    // Held even unchanged: the write puts the caret back at the start, where
    // a caret left at the end of a wide figure would show it cut at the left.
    held_ = kept;
    if (changed) emit edit_->textChanged(kept);
}

void VbTextBox::applyFont()
{
    if (!edit_->isVisible()) {
        fontHeld_ = true;
        return;
    }
    fontHeld_ = false;
    VbControl::applyFont();
}

void VbTextBox::showHeld() const
{
    if (!fontHeld_ && !held_) return;
    // The change was told as it was written.
    const QSignalBlocker quiet(edit_);
    // The same text written back, nothing typed or selected in it since: the
    // write would only lay it out twice more and put the caret back.
    const bool same = held_ && *held_ == edit_->text() && !edit_->isModified() && !edit_->isUndoAvailable()
        && !edit_->isRedoAvailable() && !edit_->hasSelectedText();
    if (same) held_.reset();
    // The line edit lays its text out for each change: with both held, the
    // text is laid out once, in the new font.
    if (held_ && fontHeld_) edit_->clear();
    if (std::exchange(fontHeld_, false)) const_cast<VbTextBox*>(this)->VbControl::applyFont();
    if (held_) {
        edit_->setText(*std::exchange(held_, std::nullopt));
        if (!edit_->hasFocus()) edit_->setCursorPosition(0);
    } else if (same) {
        // Where the write leaves the caret: at the end, then at the start
        // unless the box has the keyboard.
        edit_->setCursorPosition(edit_->hasFocus() ? int(edit_->text().size()) : 0);
    }
}

void VbTextBox::SetFocus()
{
    edit_->setFocus(Qt::OtherFocusReason);
}

namespace {
// A box of several lines that sets its upright bar by the size it has now.
// The toolkit shows or hides the bar on a later turn of the event loop: until
// then a window shown at its final size had a bar with nothing to scroll and
// its lines broken short of the box's edge.
class TextAreaEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QPlainTextEdit::resizeEvent(e);
        setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    }
    void showEvent(QShowEvent* e) override
    {
        QPlainTextEdit::showEvent(e);
        setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    }
    // Qt 6.4 reads the first format of what is pasted or dropped without
    // looking whether there is one: Ctrl+V with nothing on the clipboard
    // (nothing copied yet, or the program that copied it closed) ended the
    // program.
    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source || source->formats().isEmpty())
            return;
        QPlainTextEdit::insertFromMimeData(source);
    }
};
} // namespace

VbTextArea::VbTextArea(VbForm* form, const CtlSpec& def, const QString& text)
    : VbControl(form, CtlKind::TextArea, def.name, def.index)
{
    WatchKeysOnce<AltKeys>();
    edit_ = new TextAreaEdit(text, parentWidget(form, def));
    // Tab goes on to the next control from a box of several lines too, as
    // from every other box: a window that opens in such a box would keep the
    // keyboard in it, typing tabs into its text.
    edit_->setTabChangesFocus(true);
    // Its lines break at the box's width, a word wider than the box where the
    // box ends, so there is never anything to scroll sideways; a bar left from
    // the box's first size showed over the last line in sight until the event
    // loop's next turn.
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    static quint64 boxes = 0;
    serial_ = ++boxes;
    QObject::connect(edit_->document(), &QTextDocument::contentsChanged, edit_, [this]() { ++revision_; });
    setWidget(edit_);
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    initBackColor(Colors::WindowBackground);
    initForeColor(Colors::WindowText);
    applyToWidget();
}

void VbTextArea::setLocked(bool l)
{
    edit_->setReadOnly(l);
    // A locked box still takes Tab; without a caret the focus would stand
    // nowhere to be seen, and the keys could neither scroll nor copy its text.
    if (l) edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void VbTextArea::setBorder(bool b)
{
    edit_->setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame);
    geometryApplied();
}

void VbTextArea::setTextRoomInset(float twips)
{
    roomInset_ = twips;
    geometryApplied();
}

void VbTextArea::geometryApplied()
{
    if (roomInset_ < 0) return;
    // The frame and scroll bar take whole pixels that grow by steps with the
    // resolution, not with the box: a room left to them broke an order's
    // lines (on screen and on paper) elsewhere at 144 dpi than at 96. The
    // document's margins take up the difference instead.
    const int bar = edit_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
        ? 0
        : edit_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, edit_->verticalScrollBar());
    const qreal viewport = qreal(edit_->width() - 2 * edit_->frameWidth() - bar);
    const qreal room = (qreal(Width()) - qreal(roomInset_)) / qreal(form()->tppX());
    const qreal margin = std::max<qreal>(0, (viewport - room) / 2);
    if (edit_->document()->documentMargin() != margin) edit_->document()->setDocumentMargin(margin);
}

void VbTextArea::SetFocus()
{
    edit_->setFocus(Qt::OtherFocusReason);
}

namespace {
// A check box whose caption is wider than the control wraps onto the lines
// its height holds.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect textArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        // A control one line high keeps its one line, cut at its right edge.
        if (fontMetrics().horizontalAdvance(text()) <= textArea.width() || height() < 2 * fontMetrics().height()) {
            QCheckBox::paintEvent(e);
            return;
        }
        QPainter p(this);
        option.text.clear();
        style()->drawControl(QStyle::CE_CheckBox, &option, &p, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    }
};
}

VbCheckBox::VbCheckBox(VbForm* form, const CtlSpec& def, const QString& caption)
    : VbControl(form, CtlKind::CheckBox, def.name, def.index)
{
    box_ = new WrappingCheckBox(caption, parentWidget(form, def));
    setWidget(box_);
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    applyToWidget();
    QObject::connect(box_, &QCheckBox::stateChanged, box_, [this](int state) {
        if (state != Qt::PartiallyChecked) box_->setTristate(false);
    });
}

int VbCheckBox::Value() const
{
    switch (box_->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void VbCheckBox::setValue(int v)
{
    if (v == 2) box_->setTristate(true);
    box_->setCheckState(v == 2 ? Qt::PartiallyChecked : v != 0 ? Qt::Checked : Qt::Unchecked);
}

namespace {
// An option whose caption is wider than the control wraps onto the lines its
// height holds, and a click anywhere on the control selects it.
class WrappingRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A click selects and never unselects, even an option alone in its
    // container; only code empties a group, and the group unselects the
    // option another one takes the selection from.
    void nextCheckState() override
    {
        if (!isChecked()) setChecked(true);
        else if (group() && group()->checkedButton() != this) setChecked(false);
    }
    // An arrow key gives the next option the focus first and then selects
    // it, as the window system's dialogs do: the toolkit selects first, and
    // a GotFocus that asks about the selection being left (the preparer's
    // counsel warning) found it already gone. In a group with nothing
    // selected yet the toolkit only moved the focus.
    void keyPressEvent(QKeyEvent* e) override
    {
        QButtonGroup* g = group();
        const int key = e->key();
        const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        if (!arrow || !g || !g->exclusive() || !(isChecked() || !g->checkedButton())) {
            QRadioButton::keyPressEvent(e);
            return;
        }
        // In a group not exclusive the toolkit only moves the focus, and only
        // to options Tab stops at; all is as before when the focus leaves,
        // ahead of the next option's focus handlers.
        leaving_ = g;
        for (QAbstractButton* b : g->buttons()) {
            policies_.emplace_back(b, b->focusPolicy());
            b->setFocusPolicy(Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus));
        }
        g->setExclusive(false);
        QRadioButton::keyPressEvent(e);
        restoreGroup(); // the focus stayed
        auto* next = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (next && next != this && next->group() == g && !next->isChecked()) next->click();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        restoreGroup();
        QRadioButton::focusOutEvent(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect textArea = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        if (fontMetrics().horizontalAdvance(text()) <= textArea.width()) {
            QRadioButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        option.text.clear();
        style()->drawControl(QStyle::CE_RadioButton, &option, &p, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    }

private:
    void restoreGroup()
    {
        if (leaving_) leaving_->setExclusive(true);
        leaving_ = nullptr;
        for (const auto& [b, policy] : policies_)
            if (b) b->setFocusPolicy(policy);
        policies_.clear();
    }
    QPointer<QButtonGroup> leaving_;
    std::vector<std::pair<QPointer<QAbstractButton>, Qt::FocusPolicy>> policies_;
};
}

namespace {
// The options of one container, and only its own: left to itself the toolkit
// groups every option below the container's widget, so a frame of options
// inside another frame of options would share its group (arrow keys moving
// the selection out of it, Tab passing it by).
QButtonGroup& OptionGroupOf(QWidget* container)
{
    static const QString name = QStringLiteral("VbOptionGroup");
    auto* group = container->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(container);
        group->setObjectName(name);
    }
    return *group;
}

// Tab enters a group at its selected option; a group with none selected at
// the first the tab order reaches.
void KeepTabOnSelected(const QButtonGroup& group)
{
    const QAbstractButton* selected = group.checkedButton();
    for (QAbstractButton* b : group.buttons()) {
        const bool stop = !selected || b == selected;
        b->setFocusPolicy(Qt::FocusPolicy(stop ? b->focusPolicy() | Qt::TabFocus : b->focusPolicy() & ~Qt::TabFocus));
    }
}
}

VbOptionButton::VbOptionButton(VbForm* form, const CtlSpec& def, const QString& caption)
    : VbControl(form, CtlKind::OptionButton, def.name, def.index)
{
    button_ = new WrappingRadioButton(caption, parentWidget(form, def));
    QButtonGroup& group = OptionGroupOf(button_->parentWidget());
    group.addButton(button_);
    QObject::connect(button_, &QRadioButton::toggled, button_, [&group]() { KeepTabOnSelected(group); });
    setWidget(button_);
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    applyToWidget();
}

void VbOptionButton::setValue(bool v)
{
    if (v) {
        button_->setChecked(true);
    } else if (button_->isChecked()) {
        // The selected option of an exclusive group cannot be unchecked.
        QButtonGroup* group = button_->group();
        group->setExclusive(false);
        button_->setChecked(false);
        group->setExclusive(true);
    }
}

void VbOptionButton::onClick(std::function<void()> handler)
{
    QObject::connect(button_, &QRadioButton::toggled, button_, [handler](bool on) {
        if (on) handler();
    });
}

QString ShownOnOneLine(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u' ';
    return text;
}

namespace {
int WidgetDepth(const VbControl* c)
{
    int depth = 0;
    for (const QWidget* w = c->widget(); w; w = w->parentWidget())
        ++depth;
    return depth;
}
}

std::vector<VbControl*> ContainersLast(std::vector<VbControl*> controls)
{
    // What a control holds lies deeper in the widget tree than it does.
    std::stable_sort(controls.begin(), controls.end(),
        [](const VbControl* a, const VbControl* b) { return WidgetDepth(a) > WidgetDepth(b); });
    return controls;
}

void SetBackColors(const std::vector<VbControl*>& controls, VbColor color)
{
    SetBackColors(controls, [color](const VbControl&) { return color; });
}

void SetBackColors(const std::vector<VbControl*>& controls, const std::function<VbColor(const VbControl&)>& colorOf)
{
    for (VbControl* c : ContainersLast(controls))
        c->setBackColor(colorOf(*c));
}

void ClearOptionGroup(const std::vector<VbOptionButton*>& options)
{
    for (auto* o : options) o->setValue(false);
}

VbOptionButton* VbOptionGroup::Selected() const
{
    for (auto* o : options_)
        if (o->Value()) return o;
    return nullptr;
}

namespace {
class FocusWheelFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->hasFocus()) return false;
        e->ignore();
        return true;
    }
};
}

void TurnsWithWheelOnlyWithFocus(QWidget& control)
{
    // The wheel would otherwise take the focus as well.
    if (control.focusPolicy() == Qt::WheelFocus) control.setFocusPolicy(Qt::StrongFocus);
    control.installEventFilter(new FocusWheelFilter(&control));
}

VbComboBox::VbComboBox(VbForm* form, const CtlSpec& def, const QStringList& items, bool editable)
    : VbControl(form, CtlKind::ComboBox, def.name, def.index)
{
    combo_ = new QComboBox(parentWidget(form, def));
    // Passing over the case window's tax lists, the wheel put the neighbouring
    // state or city in place of the one chosen without a word.
    TurnsWithWheelOnlyWithFocus(*combo_);
    combo_->setEditable(editable);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->addItems(items);
    combo_->setCurrentIndex(-1);
    setWidget(combo_);
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    initBackColor(Colors::WindowBackground);
    initForeColor(Colors::WindowText);
    applyToWidget();
}

void VbComboBox::setText(const QString& t)
{
    const QSignalBlocker block(combo_);
    if (combo_->isEditable()) {
        const int i = combo_->findText(t, Qt::MatchExactly);
        combo_->setCurrentIndex(i);
        combo_->setEditText(t);
    } else {
        combo_->setCurrentIndex(combo_->findText(t, Qt::MatchExactly));
    }
}

void VbComboBox::onClick(std::function<void()> handler)
{
    QObject::connect(combo_, &QComboBox::activated, combo_, [handler](int) { handler(); });
}

namespace {
// A text dropped onto the box from elsewhere while the keyboard is in another
// control: the box is never left, so the drop counts as typed and left.
class DropIsLeft : public QObject {
public:
    DropIsLeft(QLineEdit* edit, std::function<void()> left)
        : QObject(edit), edit_(edit), left_(std::move(left))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != edit_ || e->type() != QEvent::Drop || inner_ || edit_->hasFocus()) return false;
        inner_ = true;
        QCoreApplication::sendEvent(edit_, e);
        inner_ = false;
        left_();
        return true;
    }

private:
    QLineEdit* edit_;
    std::function<void()> left_;
    bool inner_ = false;
};
}

void VbComboBox::onEdited(std::function<void()> handler)
{
    QLineEdit* edit = combo_->lineEdit();
    if (!edit) return;
    auto dirty = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::textEdited, combo_, [dirty](const QString&) { *dirty = true; });
    // A list choice replaces whatever was typed.
    QObject::connect(combo_, &QComboBox::activated, combo_, [dirty](int) { *dirty = false; });
    auto left = [dirty, handler]() {
        if (!*dirty) return;
        *dirty = false;
        handler();
    };
    QObject::connect(edit, &QLineEdit::editingFinished, combo_, left);
    new DropIsLeft(edit, left);
}

void VbComboBox::setSelStart(int pos)
{
    if (combo_->lineEdit()) combo_->lineEdit()->setCursorPosition(pos);
}

namespace {
// A frame without a border draws nothing but its background (which the
// widget fills from its palette); with one, it is the usual group box.
class FrameBox : public QGroupBox {
public:
    FrameBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

    int spacing = 100;

    QFont titleFont(int percent) const
    {
        QFont f = font();
        if (percent != 100) f.setLetterSpacing(QFont::PercentageSpacing, percent);
        return f;
    }
    QRect titleRect(int percent) const
    {
        if (isFlat() || title().isEmpty()) return {};
        QStyleOptionGroupBox opt;
        initStyleOption(&opt);
        const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, this);
        const int width = QFontMetrics(titleFont(percent)).horizontalAdvance(title());
        return QRect(label.left(), label.top(), width, label.height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (isFlat()) return;
        // A plain outline and the caption over the frame's own back colour;
        // the style's tinted panel would darken a white frame.
        QStyleOptionGroupBox opt;
        initStyleOption(&opt);
        QPainter p(this);
        const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, this);
        DrawOutline(p, frame, palette().color(QPalette::Mid));
        if (!title().isEmpty()) {
            QRect label = style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, this);
            if (spacing != 100) {
                p.setFont(titleFont(spacing));
                label.setWidth(std::max(label.width(), titleRect(spacing).width()));
            }
            style()->drawItemText(&p, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                isEnabled(), title(), QPalette::WindowText);
        }
    }
};
}

VbFrame::VbFrame(VbForm* form, const CtlSpec& def, const QString& caption, bool border)
    : VbControl(form, CtlKind::Frame, def.name, def.index)
{
    frame_ = new FrameBox(caption, parentWidget(form, def));
    frame_->setFlat(!border);
    setWidget(frame_);
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    applyToWidget();
}

QRect VbFrame::titleExtent(int spacing) const { return static_cast<const FrameBox*>(frame_)->titleRect(spacing); }

void VbFrame::setTitleSpacing(int spacing)
{
    auto* box = static_cast<FrameBox*>(frame_);
    if (box->spacing == spacing) return;
    box->spacing = spacing;
    box->update();
}

int VbFrame::titleSpacing() const { return static_cast<const FrameBox*>(frame_)->spacing; }

void VbFrame::applyColors()
{
    VbControl::applyColors();
    frame_->setAutoFillBackground(true);
}

// A push button drawn in the button style of the preferences.
class StyledButtonWidget : public QPushButton {
public:
    StyledButtonWidget(VbButton* owner, const QString& caption, QWidget* parent)
        : QPushButton(caption, parent), owner_(owner)
    {
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (owner_->UseVisualStyles()) {
            QPushButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QColor back = resolveColor(owner_->BackColor());
        QColor theme = resolveColor(owner_->ThemeColor());
        if (!isEnabled()) back = back.lighter(115);
        if (isDown()) back = back.darker(115);
        else if (underMouse()) back = back.lighter(108);
        if (owner_->BorderStyle() == 5) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, back.lighter(135));
            g.setColorAt(0.5, back);
            g.setColorAt(1, back.darker(112));
            QPainterPath path;
            path.addRoundedRect(r, 4, 4);
            p.fillPath(path, g);
            p.setPen(QPen(theme, 1.2));
            p.drawPath(path);
        } else {
            p.fillRect(r, back);
            p.setPen(QPen(theme, 1));
            p.drawRect(r);
        }
        p.setPen(isEnabled() ? resolveColor(owner_->ForeColor()) : QColor(128, 128, 128));
        p.setFont(font());
        // A left caption keeps clear of the button's edge as a centred one does of both.
        const int inset = owner_->captionAlignment() & Qt::AlignLeft ? 10 : 3;
        DrawWrappedText(p, rect().adjusted(inset, 1, -3, -1), int(owner_->captionAlignment()), text());
        if (hasFocus()) {
            p.setPen(QPen(theme, 1, Qt::DotLine));
            p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 2, 2);
        }
    }

private:
    VbButton* owner_;
};

namespace {
const char* const kCommandButton = "tallyraCommandButton";

// Enter and the keypad's Enter press the command button that has the focus
// (no button is a default one). The release of that Enter is the button's:
// it must not reach the control the focus moves to when the press closed a
// window, where a box acting on Enter's release would act again.
class EnterKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (e->type() == QEvent::KeyRelease) {
            if (!enter || k->isAutoRepeat() || !releaseTaken_) return false;
            releaseTaken_ = false;
            return true;
        }
        if (k->isAutoRepeat()) return enter && watched->property(kCommandButton).toBool();
        releaseTaken_ = false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!enter || !button || !button->property(kCommandButton).toBool()) return false;
        releaseTaken_ = true;
        if (button->isEnabled()) button->click();
        return true;
    }

private:
    bool releaseTaken_ = false;
};
}

void PressesOnEnter(QAbstractButton& button)
{
    button.setProperty(kCommandButton, true);
    WatchKeysOnce<EnterKeys>();
}

VbButton::VbButton(VbForm* form, const CtlSpec& def, const QString& caption, bool styled)
    : VbControl(form, CtlKind::CommandButton, def.name, def.index)
{
    QWidget* parent = parentWidget(form, def);
    button_ = styled ? new StyledButtonWidget(this, caption, parent) : new QPushButton(caption, parent);
    PressesOnEnter(*button_);
    if (styled) {
        Tag = QStringLiteral("1000");
        setBackColor(VbColor(12632319));
        setForeColor(VbColor(0));
    } else {
        visualStyles_ = true;
    }
    setWidget(button_);
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    applyToWidget();
}

void VbButton::onClick(std::function<void()> handler)
{
    QObject::connect(button_, &QPushButton::clicked, button_, [handler]() { handler(); });
}

void VbButton::setStyleProperty(const QString& property, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return;
    if (property == u"UseVisualStyles") {
        // As the picker reads the saved text: any number but 0 is on.
        double v = 0;
        if (t.compare(u"True", Qt::CaseInsensitive) == 0) visualStyles_ = true;
        else if (t.compare(u"False", Qt::CaseInsensitive) == 0) visualStyles_ = false;
        else if (ReadNumeric(t, v)) visualStyles_ = v != 0;
        button_->update();
        return;
    }
    // A text the button cannot take leaves the property as it was.
    if (property == u"BorderStyle") {
        double v = 0;
        if (!ReadNumeric(t, v) || !(v > -32768.5 && v < 32767.5)) return;
        borderStyle_ = CIntHalfEven(v);
    } else {
        VbColor c;
        if (!ReadColorSetting(t, c)) return;
        if (property == u"BackColor") setBackColor(c);
        else if (property == u"ForeColor") setForeColor(c);
        else if (property == u"ThemeColor") theme_ = c;
    }
    button_->update();
}

void VbButton::applyColors()
{
    VbControl::applyColors();
}

VbImage::VbImage(VbForm* form, const CtlSpec& def, const QPixmap& picture)
    : VbControl(form, CtlKind::Image, def.name, def.index)
{
    label_ = new LightweightLabel(parentWidget(form, def));
    label_->setScaledContents(true);
    label_->setPixmap(picture);
    setWidget(label_);
    declareColors(false, false);
    initGeometry(def.rect);
    applyToWidget();
}

void VbImage::setPicture(const QPixmap& p)
{
    label_->setPixmap(p);
}

namespace {
class LineWidget : public QWidget, public Lightweight {
public:
    LineWidget(VbLine* owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        VbForm* f = owner_->form();
        const QPointF o = geometry().topLeft();
        p.setPen(QPen(resolveColor(owner_->BorderColor), owner_->BorderWidth));
        p.drawLine(QPointF(owner_->X1 / f->tppX(), owner_->Y1 / f->tppY()) - o,
            QPointF(owner_->X2 / f->tppX(), owner_->Y2 / f->tppY()) - o);
    }

private:
    VbLine* owner_;
};

class ShapeWidget : public QWidget, public Lightweight {
public:
    ShapeWidget(VbShape* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(resolveColor(owner_->BorderColor));
        p.setBrush(owner_->FillColor ? QBrush(resolveColor(*owner_->FillColor)) : Qt::NoBrush);
        switch (owner_->shape) {
        case VbShape::Oval: case VbShape::Circle: p.drawEllipse(r); break;
        case VbShape::RoundedRectangle: p.drawRoundedRect(r, 6, 6); break;
        default: p.drawRect(r); break;
        }
    }

private:
    VbShape* owner_;
};
}

VbLine::VbLine(VbForm* form, const QString& name, int index, float x1, float y1, float x2, float y2,
    VbControl* container, VbColor color)
    : VbControl(form, CtlKind::Line, name, index), X1(x1), Y1(y1), X2(x2), Y2(y2), BorderColor(color)
{
    QWidget* parent = container && container->widget() ? container->widget() : form->client();
    setWidget(new LineWidget(this, parent));
    declareColors(false, false);
    update();
}

void VbLine::update()
{
    VbForm* f = form();
    const int pad = BorderWidth + 1;
    const int x = int(std::floor(std::min(X1, X2) / f->tppX())) - pad;
    const int y = int(std::floor(std::min(Y1, Y2) / f->tppY())) - pad;
    const int w = int(std::ceil(std::abs(X2 - X1) / f->tppX())) + 2 * pad;
    const int h = int(std::ceil(std::abs(Y2 - Y1) / f->tppY())) + 2 * pad;
    widget()->setGeometry(x, y, w, h);
    widget()->update();
}

VbShape::VbShape(VbForm* form, const CtlSpec& def, Shape s, VbColor border, std::optional<VbColor> fill)
    : VbControl(form, CtlKind::Shape, def.name, def.index), shape(s), BorderColor(border), FillColor(fill)
{
    QWidget* parent = def.container && def.container->widget() ? def.container->widget() : form->client();
    setWidget(new ShapeWidget(this, parent));
    declareColors(false, false);
    initGeometry(def.rect);
    applyToWidget();
}

namespace {
// Right moves a sideways bar toward its maximum and Left toward its minimum:
// the toolkit's bar, whose up and down keys are turned round for the wheel's
// sake, turns these round too.
class KeyedScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool sideways = orientation() == Qt::Horizontal && e->modifiers() == Qt::NoModifier;
        if (sideways && (e->key() == Qt::Key_Right || e->key() == Qt::Key_Left)) {
            triggerAction(e->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
            return;
        }
        QScrollBar::keyPressEvent(e);
    }
    // The toolkit draws no focus on a bar: the thumb of the bar that has it
    // is outlined, or the keys would move a bar nobody can tell.
    void paintEvent(QPaintEvent* e) override
    {
        QScrollBar::paintEvent(e);
        if (!hasFocus()) return;
        QStyleOptionSlider bar;
        initStyleOption(&bar);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(thumb.adjusted(2, 2, -3, -3));
    }
};
}

VbScrollBar::VbScrollBar(VbForm* form, const CtlSpec& def, Qt::Orientation o)
    : VbControl(form, CtlKind::ScrollBar, def.name, def.index)
{
    QWidget* parent = def.container && def.container->widget() ? def.container->widget() : form->client();
    bar_ = new KeyedScrollBar(o, parent);
    // The value changes when a drag ends, not along the way.
    bar_->setTracking(false);
    // A stop of the Tab order, moved by the arrow and page keys, as the
    // window system's bar controls are; a click leaves the focus where it is.
    bar_->setFocusPolicy(Qt::TabFocus);
    setWidget(bar_);
    declareColors(false, false);
    initGeometry(def.rect);
    applyToWidget();
}

void VbScrollBar::onChange(std::function<void()> handler)
{
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [h = std::move(handler)](int) { h(); });
}

VbMenu::VbMenu(VbForm* form, const QString& name, int index, QAction* action)
    : VbControl(form, CtlKind::Menu, name, index)
{
    setAction(action);
    declareColors(false, false);
    // Qt flips a checkable action before its handlers run; put the mark back
    // (this connection comes first, so handlers see the mark code last set).
    QObject::connect(action, &QAction::triggered, action, [this, action]() {
        if (action->isCheckable() && action->isChecked() != checked_) {
            const QSignalBlocker block(action);
            action->setChecked(checked_);
        }
    });
}

void VbMenu::setChecked(bool c)
{
    checked_ = c;
    action()->setCheckable(true);
    action()->setChecked(c);
}

void VbMenu::onClick(std::function<void()> handler)
{
    QObject::connect(action(), &QAction::triggered, action(), [handler]() { handler(); });
}
