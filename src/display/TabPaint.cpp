#include "display/TabPaint.h"

#include "common/Settings.h"
#include "ui/VbTabControl.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {
const char* const StyleProperty = "MyStyle";
const char* const ColorProperty = "MySolidColor";
const char* const HookedProperty = "Hooked";

// A property never set reads as 0.
uint32_t readProperty(const QWidget* w, const char* name)
{
    const QVariant v = w->property(name);
    return v.isValid() ? v.toUInt() : 0u;
}

VbColor OleColorToRGB(VbColor color)
{
    if (!color.isSystem()) return color;
    const QColor c = resolveColor(color);
    return VbColor::fromRgb(c.red(), c.green(), c.blue());
}

// Every pixel the control drew in the system face takes the solid colour.
void PaintSolidFace(const QWidget* w, QImage& image)
{
    if (readProperty(w, StyleProperty) != 0) return;
    const VbColor solid(readProperty(w, ColorProperty));
    const QRgb fill = qRgb(solid.red(), solid.green(), solid.blue());
    const QRgb face = resolveColor(Colors::ButtonFace).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == face) line[x] = fill;
    }
}
}

void SetTabStyle(VbTabControl& tab, int style)
{
    tab.widget()->setProperty(StyleProperty, uint32_t(style));
    tab.widget()->update();
}

void SetTabColor(VbTabControl& tab, VbColor color)
{
    tab.widget()->setProperty(ColorProperty, OleColorToRGB(color).value());
    tab.widget()->update();
}

void HookTabPaint(VbTabControl& tab)
{
    if (IsTabHooked(tab)) return;
    tab.widget()->setProperty(HookedProperty, uint32_t(0xFFFFFFFFu));
    const QWidget* w = tab.widget();
    tab.setFaceFilter([w](QImage& image) { PaintSolidFace(w, image); });
}

int GetTabStyle(const VbTabControl& tab)
{
    return int(readProperty(tab.widget(), StyleProperty));
}

VbColor GetTabColor(const VbTabControl& tab)
{
    return VbColor(readProperty(tab.widget(), ColorProperty));
}

bool IsTabHooked(const VbTabControl& tab)
{
    return readProperty(tab.widget(), HookedProperty) != 0;
}

void PaintTabsForScheme(VbTabControl& tab, const QString& scheme)
{
    VbColor color;
    if (scheme == Prefs::ProgramScheme) color = Colors::ProgramFace;
    else if (scheme == Prefs::SystemScheme) color = Colors::ButtonFace;
    else return;
    SetTabStyle(tab, 0);
    SetTabColor(tab, color);
    HookTabPaint(tab);
}
