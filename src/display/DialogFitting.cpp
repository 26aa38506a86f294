/*
 * Measures the screen and settles the scales, then fits the window, its controls and finally its
 * labels and captions. The scales travel through shared(), so they are read only after both
 * scaling calls; colours and button looks follow each control's size.
 */
#include "display/DialogFitting.h"

#include "app/Fitting.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "ui/VbForm.h"

void ApplyDialogSettings(VbForm& form)
{
    MeasureScreen();
    const ButtonStylePrefs prefs = ButtonStylePrefs::read();
    ApplyScalingAdjustment(ScalingAdjustment());
    auto& s = shared();
    const float h = s.HorizontalScale, v = s.VerticalScale, f = s.FontScale;

    FitWindowToDesign(form);

    const QString scheme = GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"));
    const auto controls = form.controls();
    for (VbControl* c : controls) {
        // A font scale of 0.9 is applied before the control's size, one of 1.25 after it; either
        // way the font is fitted once.
        if (f <= 1) c->fitFont(f);
        c->fitTop(v);
        c->fitWidth(h);
        c->fitHeight(v);
        c->fitLeft(f);
        if (f > 1) c->fitFont(f);
        MapSchemeColors(*c, scheme);
        ApplyButtonTheme(*c, prefs);
        c->applyToWidget();
    }
    MapWindowColor(form, scheme);
    form.fitLabelsBeforeBoxes();
    form.showCaptionsWhole();
}
