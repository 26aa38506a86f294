#include "parenting/FixedWidth.h"

#include "app/Fitting.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "ui/VbForm.h"

#include <QVariant>

void KeepNormalWidth(VbForm& form, float designWidth, bool& settling)
{
    // Setting the size resizes the window again.
    if (settling) return;
    // The scale its controls were fitted at: the shared one is whatever the
    // last fitting left (without the user's adjustment after start-up or the
    // preview), which made the window wider than what it holds.
    const QVariant fitted = form.property(kFittedWidthScale);
    const float scale = fitted.isValid() ? fitted.toFloat() : shared().HorizontalScale;
    const float width = Sng(double(designWidth) * scale);
    // Shown normal at its width already (back from a message, say): nothing
    // to keep. Reading its place back here would move it, and just after a
    // restore from maximised the window system may not have told us yet
    // where it put it.
    if (form.isVisible() && form.WindowState() == VbForm::State::Normal && form.Width() == width && form.sizeAsPlaced())
        return;
    settling = true;
    // Centred when first shown; afterwards it stays where the user put it,
    // as the window system reported it then (never read back here, where a
    // late report from maximising would put it at the top of the screen).
    form.keepsUserPlace = true;
    form.setWindowState(VbForm::State::Normal);
    form.setWidth(width);
    settling = false;
}
