/*
 * Grabs a tab control as an image and compares it pixel by pixel with the control's own drawing,
 * to show that a solid colour replaces the button face and nothing else. Each test calls freshUi()
 * and builds new windows, so the style, colour and hook it checks were set by that test. The
 * reference image has to be taken before the hook, since later grabs show the replaced colour.
 */
#include "ScriptedUi.h"

#include "display/TabPaint.h"
#include "ui/VbTabControl.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
class TabWindow : public VbForm {
public:
    TabWindow() : VbForm(QStringLiteral("TabWindow"))
    {
        setDesign(0, 0, 6000, 4500);
        tab = add<VbTabControl>(CtlSpec{QStringLiteral("SSTab1"), -1, {150, 150, 5400, 3600}},
            QStringList{QStringLiteral("Gross Income"), QStringLiteral("Credits"), QStringLiteral("Deductions")});
        relayout();
    }
    // RGB32 pixels read back with an alpha of 255, as QColor::rgb() and qRgb() give, so colours
    // and whole images compare with ==.
    QImage shot() const { return tab->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    VbTabControl* tab;
};

QRgb rgbOf(VbColor c)
{
    return resolveColor(c).rgb();
}

// Pixels of each kind the image holds.
int count(const QImage& image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == color;
    return n;
}

TEST(TabPaint, TheFaceTakesTheSolidColourWhileCaptionsAndEdgesKeepTheirs)
{
    freshUi();
    TabWindow w;
    const QRgb face = rgbOf(Colors::ButtonFace);
    const QRgb beige = qRgb(237, 233, 216);
    const QImage own = w.shot();
    // Inside the page, well away from its edges.
    const QPoint inside(own.width() / 2, own.height() * 3 / 4);
    ASSERT_EQ(own.pixel(inside), face);
    const int facePixels = count(own, face);
    // The face must cover over half the control, or the counts below would prove little.
    ASSERT_GT(facePixels, own.width() * own.height() / 2);

    SetTabStyle(*w.tab, 0);
    SetTabColor(*w.tab, Colors::ProgramFace);
    HookTabPaint(*w.tab);
    const QImage painted = w.shot();
    EXPECT_EQ(painted.pixel(inside), beige);
    EXPECT_EQ(count(painted, face), 0);
    // With no face pixel left, the equal count means the beige took over the face's area one for
    // one.
    EXPECT_EQ(count(painted, beige), facePixels);
    // Everything the control drew in another colour (caption text, edges,
    // the unselected tabs) is the control's own, pixel for pixel.
    int kept = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            if (own.pixel(x, y) == face) continue;
            ++kept;
            ASSERT_EQ(painted.pixel(x, y), own.pixel(x, y)) << x << "," << y;
        }
    // Keeps the loop above from passing on an image that is nearly all face.
    EXPECT_GT(kept, 100);

    // A second hook changes nothing; a new colour shows at once.
    HookTabPaint(*w.tab);
    EXPECT_EQ(w.shot(), painted);
    // VbColor holds red in its low byte, so 0x0000FF is pure red, qRgb(255, 0, 0).
    SetTabColor(*w.tab, VbColor(0x0000FF));
    EXPECT_EQ(w.shot().pixel(inside), qRgb(255, 0, 0));

    // Another style leaves the control's own drawing.
    SetTabStyle(*w.tab, 2);
    // The hook is still in place here; the style alone brings back the first image.
    EXPECT_EQ(w.shot(), own);
}

TEST(TabPaint, SystemColoursResolveAtTheCallAndTheSystemSchemeLooksAsTheControlDraws)
{
    freshUi();
    TabWindow w;
    const QImage own = w.shot();
    SetTabColor(*w.tab, Colors::ButtonFace);
    const QColor face = resolveColor(Colors::ButtonFace);
    // The getter gives back the resolved red, green and blue, not the system colour's own
    // constant.
    EXPECT_EQ(GetTabColor(*w.tab), VbColor::fromRgb(face.red(), face.green(), face.blue()));
    EXPECT_EQ(GetTabStyle(*w.tab), 0);
    EXPECT_FALSE(IsTabHooked(*w.tab));
    HookTabPaint(*w.tab);
    EXPECT_TRUE(IsTabHooked(*w.tab));
    EXPECT_EQ(w.shot(), own);
}

TEST(TabPaint, SchemeCallsOnlyForTheTwoSchemes)
{
    freshUi();
    // "qv" differs from "QV" only in case, so the scheme name is matched case-sensitively.
    for (const char* scheme : {"qv", "", "Windows"}) {
        TabWindow w;
        PaintTabsForScheme(*w.tab, QString::fromLatin1(scheme));
        EXPECT_FALSE(IsTabHooked(*w.tab)) << scheme;
        EXPECT_FALSE(w.tab->widget()->property("MySolidColor").isValid()) << scheme;
    }
    TabWindow qv, sys;
    PaintTabsForScheme(*qv.tab, QStringLiteral("QV"));
    PaintTabsForScheme(*sys.tab, QStringLiteral("Sys"));
    EXPECT_TRUE(IsTabHooked(*qv.tab));
    EXPECT_EQ(GetTabColor(*qv.tab), Colors::ProgramFace);
    EXPECT_TRUE(IsTabHooked(*sys.tab));
    const QColor face = resolveColor(Colors::ButtonFace);
    EXPECT_EQ(GetTabColor(*sys.tab), VbColor::fromRgb(face.red(), face.green(), face.blue()));
}
}
