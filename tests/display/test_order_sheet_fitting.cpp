/*
 * Checks that FitOrderContainer sizes the order container from its design and gives its themed
 * buttons the stored button settings. fitScales first sets the screen and the MonAdj value and
 * works out the shared scales; the fitting then applies them to the window and its controls. The
 * container is built here with just the controls the checks need, so the order sheets themselves
 * are not involved.
 */
#include "ScriptedUi.h"

#include "app/Fitting.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/OrderSheetFitting.h"

#include <gtest/gtest.h>

namespace {
// A container as the order container is built: a toolbar of themed buttons
// (one with a back colour of its own), a plain face and a line.
class Container : public VbForm {
public:
    Container() : VbForm(QStringLiteral("MDIForm1"))
    {
        // The size every fitting starts from, whatever size the window has at that moment.
        setDesign(0, 0, 11880, 8595);
        toolbar = add<VbPictureBox>(CtlSpec{QStringLiteral("Picture1"), -1, {0, 0, 11880, 660}});
        clear = add<VbButton>(CtlSpec{QStringLiteral("Clear"), -1, {120, 60, 1500, 540}, 8.25f, false, toolbar},
            QStringLiteral("Clear UCSO"));
        calculate = add<VbButton>(
            CtlSpec{QStringLiteral("CalculateWSCommand"), -1, {6000, 60, 1800, 540}, 8.25f, false, toolbar},
            QStringLiteral("Calculate Support Order"));
        // A colour of its own, unlike clear, to show whether the back colour setting overrides it
        // or leaves it.
        calculate->setBackColor(VbColor(8421631));
        plain = add<VbLabel>(CtlSpec{QStringLiteral("Label1"), -1, {8000, 100, 1200, 300}}, QStringLiteral("Note"));
        // Starts with another font, so that the change to Tahoma can be seen. The two system
        // colours are ones a colour scheme would replace.
        plain->setFontName(QStringLiteral("MS Sans Serif"));
        plain->setBackColor(Colors::ButtonFace);
        plain->setForeColor(Colors::ButtonText);
        line = add<VbLine>(QStringLiteral("L"), 8, 0.f, 650.f, 11880.f, 650.f, toolbar);
    }
    VbPictureBox* toolbar;
    VbButton* clear;
    VbButton* calculate;
    VbLabel* plain;
    VbLine* line;
};

// Works out the scales as screen / 800 x 600, times the adjustment: 1600 x 1200 with "0.5" gives 2
// x 0.5 = 1. The screen and the setting must be in place before MeasureScreen and
// ScalingAdjustment read them, and freshUi() must come before this call.
void fitScales(ScriptedUi& u, int width, int height, const char* monAdj)
{
    u.screenInfo = {width, height, 96, 96};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(monAdj));
    MeasureScreen();
    ApplyScalingAdjustment(ScalingAdjustment());
}

TEST(OrderContainerFitting, ScalesTheWindowAndEveryControlFromItsDesign)
{
    struct Case {
        int width, height;
        const char* monAdj;
        float h, v, font;
    };
    // 8.25 points x 1.28 = 10.56 points, 14.08 pixels drawn as 14: 10.5 points.
    for (const Case& c : {Case{800, 600, "1", 1, 1, 8.25f}, Case{1600, 1200, "0.5", 1, 1, 8.25f},
             Case{1024, 768, "1", 1.28f, 1.28f, 10.5f}}) {
        ScriptedUi& u = freshUi();
        fitScales(u, c.width, c.height, c.monAdj);
        Container w;
        // The second round must change nothing. At 1.28 the width is 11880 x 1.28 = 15206.4 both
        // times; scaling the current width again would give about 19464.
        for (int round = 0; round < 2; ++round) {
            FitOrderContainer(w);
            EXPECT_FLOAT_EQ(w.Width(), 11880 * c.h) << c.width;
            EXPECT_FLOAT_EQ(w.Height(), 8595 * c.v) << c.width;
            EXPECT_FLOAT_EQ(w.toolbar->Height(), 660 * c.v) << c.width;
            EXPECT_FLOAT_EQ(w.calculate->Left(), 6000 * c.h) << c.width;
            EXPECT_FLOAT_EQ(w.calculate->Width(), 1800 * c.h) << c.width;
            EXPECT_FLOAT_EQ(w.calculate->Top(), 60 * c.v) << c.width;
            EXPECT_FLOAT_EQ(w.clear->FontSize(), c.font) << c.width;
        }
        EXPECT_EQ(w.plain->FontName(), QStringLiteral("Tahoma"));
        EXPECT_FLOAT_EQ(w.line->X2, 11880); // a line has no place of its own here
    }
}

TEST(OrderContainerFitting, ThemedButtonsTakeTheFiveSettingsAndNoSchemeIsMapped)
{
    ScriptedUi& u = freshUi();
    fitScales(u, 800, 600, "1");
    // A scheme is stored on purpose: this fitting has to ignore it, as the label's colours show
    // further down.
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), Prefs::ProgramScheme);
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("BackColor"), QStringLiteral("65280"));
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ForeColor"), QStringLiteral("255"));
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ThemeColor"), QStringLiteral("16711680"));
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("VisualStyle"), QStringLiteral("False"));
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("BorderStyle"), QStringLiteral("3"));
    Container w;
    FitOrderContainer(w);
    // Both buttons must match, so a stored back colour also replaces the one calculate was built
    // with.
    for (VbButton* b : {w.clear, w.calculate}) {
        EXPECT_EQ(b->BackColor(), VbColor(65280)) << b->name().toStdString();
        EXPECT_EQ(b->ForeColor(), VbColor(255));
        EXPECT_EQ(b->ThemeColor(), VbColor(16711680));
        EXPECT_EQ(b->BorderStyle(), 3);
        EXPECT_FALSE(b->UseVisualStyles());
    }
    // The program scheme would turn these into its own colours; here they stay.
    EXPECT_EQ(w.plain->BackColor(), Colors::ButtonFace);
    EXPECT_EQ(w.plain->ForeColor(), Colors::ButtonText);

    // An empty back colour leaves each button's own and still applies the rest.
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("BackColor"), QString());
    // Border and visual style change from the values above, so the checks show that they are still
    // applied when the back colour is empty.
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("BorderStyle"), QStringLiteral("5"));
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("VisualStyle"), QStringLiteral("True"));
    // A new container is needed, because the buttons of w already carry 65280 and could no longer
    // show their own colours.
    Container fresh;
    FitOrderContainer(fresh);
    // The constructor sets no colour on clear, so this is the one a button has from the start.
    EXPECT_EQ(fresh.clear->BackColor(), VbColor(12632319));
    EXPECT_EQ(fresh.calculate->BackColor(), VbColor(8421631));
    // Still the text colour stored at the top of the test; only the back colour was emptied.
    EXPECT_EQ(fresh.calculate->ForeColor(), VbColor(255));
    EXPECT_EQ(fresh.calculate->BorderStyle(), 5);
    EXPECT_TRUE(fresh.calculate->UseVisualStyles());
}
}
