#include "calculators/WholeFigures.h"

#include "ui/VbForm.h"
#include "ui/VbPictureBox.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace {

const char* const DesignPoints = "wholeFigureDesignPoints";
// Marks a box or label whose figure the window fits again after a fitting.
const char* const WholeFigure = "wholeFigure";

// Back to the design font at the scale the control was fitted with (a
// shrink moves the design size along; the ratio of drawn to design size
// stays the scale). The design size is remembered before the first shrink.
void restoreFont(VbControl& c)
{
    QVariant design = c.widget()->property(DesignPoints);
    if (!design.isValid()) {
        design = c.designFontSize();
        c.widget()->setProperty(DesignPoints, design);
    }
    if (c.designFontSize() <= 0 || std::fabs(c.designFontSize() - design.toFloat()) < 1e-4f) return;
    c.setFontSize(design.toFloat() * (c.FontSize() / c.designFontSize()));
}

// The largest whole pixel size not above the fitted one at which `width`
// (the text's width at a pixel size) fits the room; 1 at the least.
template <class Width> int fittingPixels(int fittedPixels, double room, Width width)
{
    int px = fittedPixels;
    const double w = width(px);
    if (w <= room) return px;
    px = std::max(1, int(std::floor(px * room / w)));
    while (px > 1 && width(px) > room)
        --px;
    return px;
}

} // namespace

void ShowWhole(VbTextBox& box, const QString& text)
{
    box.setText(text);
    KeepWhole(box);
}

namespace {

// Drawn smaller by pixels below the fitted font, the design font left
// alone: a later fitting at another scale starts from it.
void fitBoxFont(VbTextBox& box)
{
    box.widget()->setProperty(WholeFigure, true);
    box.setCaptionFontLess(0);
    const QString text = box.Text();
    QFont font = box.edit()->font();
    const int fitted = font.pixelSize();
    if (fitted <= 0) return;
    const double room = TextRoom(box);
    const int px = fittingPixels(fitted, room, [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetricsF(font).horizontalAdvance(text);
    });
    box.setCaptionFontLess(fitted - px);
}

} // namespace

void KeepWhole(VbTextBox& box)
{
    fitBoxFont(box);
    // The start of the figure in view, now that all of it fits.
    if (!box.edit()->hasFocus()) box.edit()->setCursorPosition(0);
}

namespace {
// A box not on screen is fitted as it shows: an opened case writes hundreds
// of figures into windows nobody is looking at, each one measured otherwise.
class FitAsShown : public QObject {
public:
    FitAsShown(VbTextBox& box) : QObject(box.edit()), box_(box) { box.edit()->installEventFilter(this); }
    void changed()
    {
        if (box_.widget()->isVisible()) fitBoxFont(box_);
        else pending_ = true;
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show && pending_) {
            pending_ = false;
            fitBoxFont(box_);
        }
        return false;
    }

private:
    VbTextBox& box_;
    bool pending_ = false;
};
} // namespace

void KeepWholeAsItChanges(VbTextBox& box)
{
    // The caret stays where the edit left it: keys may come while the box
    // holds no focus, and a text that fits shows whole wherever the caret is.
    auto* fit = new FitAsShown(box);
    QObject::connect(box.edit(), &QLineEdit::textChanged, fit, [fit]() { fit->changed(); });
    fitBoxFont(box);
}

void KeepFiguresWhole(VbForm& form)
{
    for (VbControl* c : form.controls()) {
        if (!c->widget() || !c->widget()->property(WholeFigure).toBool()) continue;
        if (auto* box = dynamic_cast<VbTextBox*>(c)) KeepWhole(*box);
        else if (auto* label = dynamic_cast<VbLabel*>(c)) KeepWhole(*label);
    }
}

void PrintWhole(VbPictureBox& picture, const QString& text)
{
    restoreFont(picture);
    const float tpp = picture.form()->tppX();
    // The border's pixels on either side stay clear of the text.
    const double room = (picture.Width() - picture.CurrentX) / tpp - 4;
    QFont font = picture.measuringFont();
    const int fitted = font.pixelSize();
    const int px = fittingPixels(fitted, room, [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetricsF(font).horizontalAdvance(text);
    });
    if (px != fitted) picture.setFontSize(float(px) * picture.form()->tppY() / 20.0f);
    picture.Print(text);
}

void ShowWhole(VbLabel& label, const QString& text)
{
    // The caption pass gives the new caption what room there is around the
    // label; what that leaves cut is drawn smaller.
    label.setCaption(text);
    KeepWhole(label);
}

void KeepWhole(VbLabel& label)
{
    label.widget()->setProperty(WholeFigure, true);
    ShrinkCaptionToItsBox(label, 1, true);
}
