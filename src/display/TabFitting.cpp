#include "display/TabFitting.h"

#include "app/Fitting.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/Form20.h"
#include "ui/VbForm.h"
#include "ui/VbTabControl.h"

#include <algorithm>

void ApplyTabFormSettings(VbForm& form)
{
    MeasureScreen();
    ApplyScalingAdjustment(ScalingAdjustment());
    auto& s = shared();
    const float h = s.HorizontalScale, v = s.VerticalScale, f = s.FontScale;

    FitWindowToDesign(form);

    auto* tab = form.ctl<VbTabControl>(QStringLiteral("SSTab1"));
    const QString scheme = GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"));
    const auto controls = form.controls();
    for (VbControl* c : controls) {
        if (f <= 1) c->fitFont(f);
        c->fitTop(v);
        c->fitWidth(h);
        c->fitHeight(v);
        if (f > 1) c->fitFont(f);
        // A control on a page moves in the place it has while its page is shown.
        if (tab && tab->pageOf(c) >= 0) tab->fitChildLeft(c, f);
        else c->fitLeft(f);
        MapSchemeColors(*c, scheme);
        c->applyToWidget();
    }

    if (tab) {
        tab->fitTabStrip(h, v);
        // The captions' font once more by FontScale, on top of the pass;
        // shrunk with the window they stop at the legible size, as the rest
        // of its text does, never above what the pass gave them.
        const double passed = tab->FontSize();
        double captions = passed * f;
        if (f < 1) {
            const double legible = double(VbControl::kLegibleFontPixels) * s.ScreenTwipsPerPixelY / 20.0;
            captions = std::max(captions, std::min(passed, legible));
        }
        tab->fitFont(Sng(captions / tab->designFontSize()));
        if (h == 0.8f) tab->fitWidth(Sng(double(h) * 0.8));
        else if (h == 0.64f) tab->fitWidth(Sng(double(h) * 0.64));
        // That narrowing never cuts a page: what the pages hold stands at the
        // pass's scale, and past the control's edge it is out of sight.
        if (tab->Width() < tab->pagesRight()) tab->fitWidth(h);
    }

    ApplyButtonChoice(form);
    form.fitLabelsBeforeBoxes();
    form.showCaptionsWhole();

    if (tab) {
        if (tab->Tab() != 0) tab->setTab(0);
        else tab->click();
    }
    if (form.Name() == QStringLiteral("Form12") || form.Name() == QStringLiteral("Form13"))
        form.setWindowState(VbForm::State::Maximized);
}
