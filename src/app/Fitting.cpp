/*
 * Works out how far a window designed in twips for 800 x 600 must be stretched, then fits and
 * themes a window with the result. MeasureScreen puts the plain scales into the shared values,
 * ApplyScalingAdjustment multiplies them by the user's factor, and the fitting functions read them
 * from there. ApplyFormSettings runs that whole chain and then walks the controls, mapping colours
 * and button styles as it goes. FitWindowToDesign skips the measuring, so it uses whatever scales
 * the last fitting left.
 */
#include "app/Fitting.h"

#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "ui/Ui.h"
#include "ui/VbForm.h"

#include <algorithm>

void MeasureScreen()
{
    auto& s = shared();
    const ScreenInfo screen = ui().screen();
    s.ScreenTwipsPerPixelX = screen.twipsPerPixelX();
    s.ScreenTwipsPerPixelY = screen.twipsPerPixelY();
    // Screen size in twips over twips per pixel.
    s.ScreenHeightPixels = Sng(double(screen.heightPixels) * s.ScreenTwipsPerPixelY / s.ScreenTwipsPerPixelY);
    s.ScreenWidthPixels = Sng(double(screen.widthPixels) * s.ScreenTwipsPerPixelX / s.ScreenTwipsPerPixelX);
    // At 15 twips per pixel, 1080 pixels of height give 1080 / 600 = 1.8. At 12 twips per pixel
    // the same screen gives 1.8 x 12 / 15 = 1.44.
    s.VerticalScale = Sng(double(s.ScreenHeightPixels) / 600.0 * (double(s.ScreenTwipsPerPixelY) / 15.0));
    s.HorizontalScale = Sng(double(s.ScreenWidthPixels) / 800.0 * (double(s.ScreenTwipsPerPixelX) / 15.0));
    // Fonts follow the smaller of the two scales, so on a wide screen text does not outgrow the
    // height of its box.
    s.FontScale = s.HorizontalScale > s.VerticalScale ? s.VerticalScale : s.HorizontalScale;
}

double MonAdjSetting()
{
    const QString text = GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"));
    return IsNumeric(text) ? Val(text) : 1.0;
}

double LegibleAdjustment()
{
    const ScreenInfo screen = ui().screen();
    const double tppX = screen.twipsPerPixelX(), tppY = screen.twipsPerPixelY();
    const double fontScale = std::min(double(screen.widthPixels) / 800.0 * tppX / 15.0,
        double(screen.heightPixels) / 600.0 * tppY / 15.0);
    // 8.25 points are 165 twips, which is 11 pixels at 15 twips per pixel and a font scale of 1.
    // The floor divided by that size is the smallest factor allowed.
    const double pixels = 8.25 * 20.0 / tppY * fontScale;
    // The windows' usual 8.25-point face is never scaled below the legible floor.
    return pixels > 0 ? std::min(1.0, double(VbControl::kLegibleFontPixels) / pixels) : 1.0;
}

double ScalingAdjustment()
{
    const double v = MonAdjSetting();
    // A number out of range is dropped, not clamped: 0.3 gives 1.0 and not 0.5.
    if (v < 0.5 || v > 1.0) return 1.0;
    // Text too small to read is no saving of room: the smallest legible
    // font wins over the scale.
    return std::max(v, LegibleAdjustment());
}

void ApplyScalingAdjustment(double adjustment)
{
    // Multiplies the shared scales in place, so a second call without MeasureScreen between them
    // compounds: 0.8 twice leaves 0.64.
    auto& s = shared();
    s.HorizontalScale = Sng(double(s.HorizontalScale) * adjustment);
    s.VerticalScale = Sng(double(s.VerticalScale) * adjustment);
    s.FontScale = Sng(double(s.FontScale) * adjustment);
}

ButtonStylePrefs ButtonStylePrefs::read()
{
    auto get = [](const char* key) { return GetSetting(Prefs::ButtonApp, Prefs::Section, QString::fromLatin1(key)); };
    return {get("ThemeColor"), get("BackColor"), get("ForeColor"), get("VisualStyle"), get("BorderStyle")};
}

void MapSchemeColors(VbControl& c, const QString& scheme)
{
    // Works on copies, so a colour outside the mapped pairs, or a scheme that is neither of the
    // two, leaves the control untouched.
    VbColor fore = c.ForeColor(), back = c.BackColor();
    if (scheme == Prefs::ProgramScheme) {
        if (c.hasForeColor() && fore == Colors::ActiveCaption) fore = Colors::ProgramCaption;
        if (c.hasBackColor() && back == Colors::ButtonFace) back = Colors::ProgramFace;
        if (c.hasForeColor() && fore == Colors::ButtonText) fore = Colors::ProgramText;
    } else if (scheme == Prefs::SystemScheme) {
        if (c.hasForeColor() && fore == Colors::ProgramCaption) fore = Colors::ActiveCaption;
        if (c.hasBackColor() && back == Colors::ProgramFace) back = Colors::ButtonFace;
        if (c.hasForeColor() && fore == Colors::ProgramText) fore = Colors::ButtonText;
    }
    // The palette is worked out once for both, where most controls change both.
    if (fore != c.ForeColor() || back != c.BackColor()) c.setColors(fore, back);
}

void MapWindowColor(VbForm& form, const QString& scheme)
{
    static const QStringList faceWindows = {QStringLiteral("Box"), QStringLiteral("Form16"),
        QStringLiteral("frmSplash"), QStringLiteral("Form22")};
    if (!faceWindows.contains(form.Name())) return;
    if (scheme == Prefs::ProgramScheme) form.setBackColor(Colors::ProgramFace);
    else if (scheme == Prefs::SystemScheme) form.setBackColor(Colors::ButtonFace);
}

void ApplyButtonTheme(VbControl& c, const ButtonStylePrefs& p)
{
    if (c.Tag != QStringLiteral("1000")) return;
    auto* b = dynamic_cast<VbButton*>(&c);
    if (!b) return;
    b->setStyleProperty(QStringLiteral("BackColor"), p.backColor);
    b->setStyleProperty(QStringLiteral("ForeColor"), p.foreColor);
    b->setStyleProperty(QStringLiteral("ThemeColor"), p.themeColor);
    b->setStyleProperty(QStringLiteral("UseVisualStyles"), p.visualStyle);
    b->setStyleProperty(QStringLiteral("BorderStyle"), p.borderStyle);
}

namespace {
// The worksheet box must not draw larger than 8.4 points x the vertical scale.
void LimitWorksheetFont(VbForm& form)
{
    VbControl* pic5 = form.control(QStringLiteral("Picture5"));
    if (!pic5) return;
    const double limit = 8.4 * double(shared().VerticalScale);
    int count = 0;
    // The step grows by 0.01 each round, so n rounds take off n(n+1)/2 hundredths: from 9.0 with a
    // limit of 8.4, eleven rounds take off 0.66 and end at 8.34. The size is read back from the
    // control, and the growing step still ends the loop if a small change does not take.
    float size = pic5->FontSize();
    while (size > limit) {
        ++count;
        const double next = double(size) - count * 0.01;
        // The font system draws nothing below one point: stop there.
        if (next < 1.0) break;
        pic5->setFontSize(Sng(next));
        size = pic5->FontSize();
    }
    // These boxes take the final size even when Picture5 needed no shrinking, so all of them match
    // it.
    for (const char* n : {"Picture6", "Picture7", "Picture1", "Picture2", "Picture3"})
        if (VbControl* c = form.control(QString::fromLatin1(n))) c->setFontSize(size);
}
}

void FitWindowToDesign(VbForm& form)
{
    const auto& s = shared();
    form.setTwipsPerPixel(s.ScreenTwipsPerPixelX, s.ScreenTwipsPerPixelY);
    form.fitMenus(s.FontScale);
    const TwipsRect& d = form.design();
    const float h = s.HorizontalScale, v = s.VerticalScale;
    form.fitGeometry(Sng(double(d.left) * h), Sng(double(d.top) * v), Sng(double(d.width) * h),
        Sng(double(d.height) * v), h, v);
}

void ApplyFormSettings(VbForm& form)
{
    // Measuring first resets the three scales, which keeps the adjustment of the previous window
    // from compounding with this one.
    MeasureScreen();
    const ButtonStylePrefs prefs = ButtonStylePrefs::read();
    auto& s = shared();
    if (form.Name() != QStringLiteral("FormVS")) ApplyScalingAdjustment(ScalingAdjustment());
    const float h = s.HorizontalScale, v = s.VerticalScale, f = s.FontScale;

    form.setTwipsPerPixel(s.ScreenTwipsPerPixelX, s.ScreenTwipsPerPixelY);
    form.fitMenus(f);
    const TwipsRect& d = form.design();
    // The window keeps its present Left, while its top and size come from the design;
    // FitWindowToDesign places the Left too.
    form.fitGeometry(form.Left(), Sng(double(d.top) * v), Sng(double(d.width) * h), Sng(double(d.height) * v), h, v);

    const QString scheme = GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"));
    const auto controls = form.controls();
    for (VbControl* c : controls) {
        // When shrinking, the font goes before the box, and when growing, after it, so large text
        // is not put into a box still waiting to grow.
        if (f <= 1) c->fitFont(f);
        c->fitLeft(h);
        c->fitTop(v);
        c->fitWidth(h);
        c->fitHeight(v);
        if (f > 1) c->fitFont(f);
        MapSchemeColors(*c, scheme);
        // Comes after the scheme mapping, so the stored button preferences have the last word on a
        // styled button, and before the control is applied to its widget.
        ApplyButtonTheme(*c, prefs);
        c->applyToWidget();
    }
    MapWindowColor(form, scheme);

    const QString name = form.Name();
    // These exceptions follow the loop because they start from the fitted font sizes and override
    // colours the mapping has just set.
    if (name == QStringLiteral("Form5")) {
        LimitWorksheetFont(form);
    } else if (name == QStringLiteral("Form20")) {
        if (auto* p4 = form.control(QStringLiteral("Picture4"))) p4->setBackColor(Colors::ProgramFace);
        if (auto* p5 = form.control(QStringLiteral("Picture5"))) p5->setBackColor(Colors::ButtonFace);
    } else if (name == QStringLiteral("FormVS")) {
        if (auto* vs = form.control(QStringLiteral("VS"))) vs->setBackColor(Colors::White);
    } else if (name == QStringLiteral("Form16") || name == QStringLiteral("Form17")) {
        // Their width is kept at the scale of this fitting, not at the scale
        // the next fitting of another window leaves.
        form.setProperty(kFittedWidthScale, h);
        form.setWindowState(VbForm::State::Maximized);
    }
    form.showCaptionsWhole();
}
