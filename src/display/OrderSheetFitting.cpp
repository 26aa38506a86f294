/*
 * Sizes large text boxes from a drawn sample and refits a container window from its design. Both
 * rely on an earlier fitting: the box must already have its fitted font, and the shared scales
 * must be set.
 */
#include "display/OrderSheetFitting.h"

#include "app/Fitting.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "ui/VbForm.h"

const char* const OrderBoxSampleText = "The quick Red Fox jumped over the lazy Brown Dog. The quick Red Fox jumped over "
                                       "the lazy Brown Dog. Bad Doggy.";

float MeasureOrderBoxWidth(VbPictureBox& measure, const VbControl& box)
{
    measure.setFontSize(box.FontSize());
    measure.setFontName(QStringLiteral("Tahoma"));
    // A sample drawn 6000 twips wide gives a box of 6340.
    return Sng(double(OrderBoxMargin) + double(measure.TextWidth(QString::fromLatin1(OrderBoxSampleText))));
}

void FitOrderContainer(VbForm& container)
{
    auto& s = shared();
    const float h = s.HorizontalScale, v = s.VerticalScale, f = s.FontScale;
    FitWindowToDesign(container);

    // Read once before the loop, so every button gets the same settings.
    const ButtonStylePrefs prefs = ButtonStylePrefs::read();
    for (VbControl* c : container.controls()) {
        if (c->hasFont()) c->setFontName(QStringLiteral("Tahoma"));
        // From the design, whatever the scale, so that a second fitting never compounds.
        c->fitFont(f);
        c->fitLeft(h);
        c->fitTop(v);
        c->fitWidth(h);
        c->fitHeight(v);
        ApplyButtonTheme(*c, prefs);
        c->applyToWidget();
    }
}
