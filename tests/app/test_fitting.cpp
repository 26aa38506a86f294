#include "ScriptedUi.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/DialogFitting.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <cmath>
#include <gtest/gtest.h>

namespace {
class TestWindow : public VbForm {
public:
    explicit TestWindow(const QString& name) : VbForm(name)
    {
        setDesign(300, 600, 6000, 4000);
        box = add<VbTextBox>(CtlSpec{QStringLiteral("Box1"), -1, {1000, 500, 2000, 300}, 8.25f});
        label = add<VbLabel>(CtlSpec{QStringLiteral("Label1"), -1, {100, 100, 900, 250}}, QStringLiteral("Label"));
        label->setForeColor(Colors::ActiveCaption);
        frame = add<VbFrame>(CtlSpec{QStringLiteral("Frame1"), -1, {100, 1000, 3000, 2000}}, QStringLiteral("Frame"));
        dark = add<VbLabel>(CtlSpec{QStringLiteral("Dark"), -1, {100, 400, 900, 250}}, QStringLiteral("Dark"));
        dark->setBackColor(VbColor(0x404040));
        button = add<VbButton>(CtlSpec{QStringLiteral("Command1"), -1, {3500, 3000, 1200, 400}}, QStringLiteral("Go"));
        plain = add<VbButton>(CtlSpec{QStringLiteral("Command2"), -1, {3500, 3500, 1200, 400}}, QStringLiteral("Plain"), false);
        line = add<VbLine>(QStringLiteral("Line1"), -1, 0.f, 100.f, 3000.f, 100.f);
        VS = add<VbPictureBox>(CtlSpec{QStringLiteral("VS"), -1, {0, 0, 500, 500}});
    }
    VbTextBox* box;
    VbLabel* label;
    VbFrame* frame;
    VbLabel* dark;
    VbButton* button;
    VbButton* plain;
    VbLine* line;
    VbPictureBox* VS;
};

struct ScaleCase {
    const char* name;
    int width, height;
    double dpi;
    const char* monAdj;
    float h, v, f;
};

class FormScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FormScaling, ScalesAndGeometryFollowScreenAndAdjustment)
{
    const ScaleCase c = GetParam();
    ScriptedUi& u = freshUi();
    u.screenInfo = {c.width, c.height, c.dpi, c.dpi};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(c.monAdj));
    TestWindow w(QStringLiteral("Form8"));
    ApplyFormSettings(w);
    const auto& s = shared();
    EXPECT_FLOAT_EQ(s.HorizontalScale, c.h);
    EXPECT_FLOAT_EQ(s.VerticalScale, c.v);
    EXPECT_FLOAT_EQ(s.FontScale, c.f);
    EXPECT_FLOAT_EQ(w.box->Left(), 1000 * c.h);
    EXPECT_FLOAT_EQ(w.box->Top(), 500 * c.v);
    EXPECT_FLOAT_EQ(w.box->Width(), 2000 * c.h);
    EXPECT_FLOAT_EQ(w.box->Height(), 300 * c.v);
    // The window: Left untouched, Top, Width and Height scaled.
    EXPECT_FLOAT_EQ(w.Left(), 300);
    EXPECT_FLOAT_EQ(w.Top(), 600 * c.v);
    EXPECT_FLOAT_EQ(w.Width(), 6000 * c.h);
    // A line keeps its end points.
    EXPECT_FLOAT_EQ(w.line->X2, 3000);

    // Fitting again starts from the design, so nothing compounds.
    ApplyFormSettings(w);
    EXPECT_FLOAT_EQ(w.box->Left(), 1000 * c.h);
    EXPECT_FLOAT_EQ(w.Width(), 6000 * c.h);
}

INSTANTIATE_TEST_SUITE_P(Screens, FormScaling,
    ::testing::Values(ScaleCase{"s800x600", 800, 600, 96, "1", 1, 1, 1},
        ScaleCase{"s1024x768", 1024, 768, 96, "1", 1.28f, 1.28f, 1.28f},
        ScaleCase{"s1280x1024", 1280, 1024, 96, "1", 1.6f, float(1024.0 / 600), 1.6f},
        ScaleCase{"adj08", 1024, 768, 96, "0.8", 1.024f, 1.024f, 1.024f},
        ScaleCase{"adj04", 1024, 768, 96, "0.4", 1.28f, 1.28f, 1.28f},
        ScaleCase{"adj12", 1024, 768, 96, "1.2", 1.28f, 1.28f, 1.28f},
        ScaleCase{"adjText", 1024, 768, 96, "abc", 1.28f, 1.28f, 1.28f},
        ScaleCase{"adjComma", 1024, 768, 96, "1,0", 1.28f, 1.28f, 1.28f},
        // Where the adjustment would draw the 8.25-point face below 9 pixels, 9 pixels win.
        ScaleCase{"adj05", 1024, 768, 96, "0.5", 9.f / 11, 9.f / 11, 9.f / 11},
        ScaleCase{"adj06", 1024, 768, 96, "0.6", 9.f / 11, 9.f / 11, 9.f / 11},
        ScaleCase{"adj07", 1024, 768, 96, "0.7", 0.896f, 0.896f, 0.896f},
        ScaleCase{"adj05wide", 1920, 1080, 96, "0.5", 1.2f, 0.9f, 0.9f},
        ScaleCase{"adj05at800", 800, 600, 96, "0.5", 9.f / 11, 9.f / 11, 9.f / 11},
        ScaleCase{"largeFonts800", 800, 600, 120, "1", 0.8f, 0.8f, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormFitting, FontsShrinkBeforeAndGrowAfterWithTheScale)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = {1024, 768, 96, 96};
    TestWindow w(QStringLiteral("Form8"));
    ApplyFormSettings(w);
    // 8.25 x 1.28 = 10.56 points, drawn in whole pixels: 14 px at 15 twips per pixel.
    EXPECT_FLOAT_EQ(w.box->FontSize(), 10.5f);
    u.screenInfo = {800, 600, 96, 96};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.5"));
    ApplyFormSettings(w);
    EXPECT_FLOAT_EQ(w.box->FontSize(), 6.75f); // not 4.125 points: 9 px, the smallest legible
}

// The marks of options and check boxes and the drop-downs follow the window
// both ways: below full scale they shrink with it, never past legibility, and
// above it they grow with their captions and rows (at 1920 x 1080 a mark of
// the system's size looked lost beside text scaled by 1.8, and a drop-down of
// the design's height cut its own text). The smallest fonts stay legible.
TEST(FormFitting, MarksDropDownsAndSmallFontsFollowTheWindowAndStayLegible)
{
    class Marks : public VbForm {
    public:
        Marks() : VbForm(QStringLiteral("Marks"))
        {
            setDesign(0, 0, 6000, 4000);
            option = add<VbOptionButton>(CtlSpec{QStringLiteral("Option1"), -1, {100, 100, 1500, 255}}, QStringLiteral("Mother"));
            check = add<VbCheckBox>(CtlSpec{QStringLiteral("Check1"), -1, {100, 500, 1500, 255}}, QStringLiteral("Second"));
            combo = add<VbComboBox>(CtlSpec{QStringLiteral("Combo1"), -1, {100, 900, 2000, 315}}, QStringList{QStringLiteral("Non-Listed Area")}, false);
            small = add<VbButton>(CtlSpec{QStringLiteral("Small"), -1, {100, 1500, 2000, 375}, 6}, QStringLiteral("Small"));
        }
        VbOptionButton* option;
        VbCheckBox* check;
        VbComboBox* combo;
        VbButton* small;
    };
    const int fullMark = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    const int fullCheck = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    const int fullSpacing = QApplication::style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    struct Case {
        int width, height;
        const char* monAdj;
        float scale; // the fitting's
        int smallPixels; // of the 6-point button
    };
    const Case cases[] = {
        {800, 600, "1", 1, 8},
        {1024, 768, "1", 1.28f, 10},
        {1024, 768, "0.75", 0.96f, 8}, // 7.68 pixels: its design's 8
        {1024, 768, "0.5", 9.f / 11, 8},
        {1920, 1080, "0.5", 0.9f, 8},
        {1920, 1080, "0.75", 1.35f, 11},
        {1920, 1080, "1", 1.8f, 14},
    };
    const std::pair<const char*, void (*)(VbForm&)> fitters[] = {
        {"window", ApplyFormSettings}, {"dialog", ApplyDialogSettings}};
    for (const auto& [fitter, fit] : fitters) {
        for (const Case& c : cases) {
            const std::string where = std::string(fitter) + " " + std::to_string(c.width) + " " + c.monAdj;
            ScriptedUi& u = freshUi();
            u.screenInfo = {c.width, c.height, 96, 96};
            SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(c.monAdj));
            Marks w;
            fit(w);
            ASSERT_NEAR(shared().FontScale, c.scale, 1e-5) << where;
            QStyle* optionStyle = w.option->widget()->style();
            QStyle* checkStyle = w.check->widget()->style();
            const int mark = optionStyle->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w.option->widget());
            const int box = checkStyle->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w.check->widget());
            const int spacing = optionStyle->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w.option->widget());
            EXPECT_EQ(mark, std::max(std::min(fullMark, 9), int(std::lround(fullMark * c.scale)))) << where;
            EXPECT_EQ(box, std::max(std::min(fullCheck, 9), int(std::lround(fullCheck * c.scale)))) << where;
            EXPECT_EQ(spacing, std::max(1, int(std::lround(fullSpacing * c.scale)))) << where;
            // In proportion to the caption beside it, as the design drew it
            // beside 11-pixel text, wherever legibility leaves the choice.
            const int caption = w.option->widget()->font().pixelSize();
            if (mark > 9) {
                EXPECT_NEAR(double(mark) / caption, double(fullMark) / 11, 0.1 * fullMark / 11) << where;
            }
            // A drop-down keeps its row's height, and its text is whole in it.
            EXPECT_EQ(w.combo->widget()->height(), w.toPixelsY(315 * shared().VerticalScale)) << where;
            EXPECT_GE(w.combo->widget()->height(), QFontMetrics(w.combo->widget()->font()).height() + 4) << where;
            EXPECT_EQ(w.small->widget()->font().pixelSize(), c.smallPixels) << where;
            EXPECT_GE(caption, 9) << where;
        }
    }
}

TEST(FormFitting, PreviewWindowIsLeftWithoutTheAdjustmentAndTheNextWindowGetsItAgain)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = {1024, 768, 96, 96};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.8"));
    TestWindow vs(QStringLiteral("FormVS"));
    ApplyFormSettings(vs);
    EXPECT_FLOAT_EQ(shared().HorizontalScale, 1.28f);
    EXPECT_EQ(vs.VS->BackColor(), Colors::White);
    TestWindow other(QStringLiteral("Form8"));
    ApplyFormSettings(other);
    EXPECT_FLOAT_EQ(shared().HorizontalScale, 1.024f);
}

struct ColorCase {
    const char* scheme;
    uint32_t labelFore, frameBack, darkBack;
};

TEST(FormFitting, ColourSchemes)
{
    const ColorCase cases[] = {
        {"QV", 0xC00001, 14215661, 0x404040},
        {"Sys", 0x80000002, 0x8000000F, 0x404040},
        {"qv", 0x80000002, 0x8000000F, 0x404040},
        {"", 0x80000002, 0x8000000F, 0x404040},
    };
    for (const auto& c : cases) {
        freshUi();
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), QString::fromLatin1(c.scheme));
        TestWindow w(QStringLiteral("Form8"));
        ApplyFormSettings(w);
        EXPECT_EQ(w.label->ForeColor().value(), c.labelFore) << c.scheme;
        EXPECT_EQ(w.frame->BackColor().value(), c.frameBack) << c.scheme;
        EXPECT_EQ(w.dark->BackColor().value(), c.darkBack) << c.scheme;
    }
    // Under "Sys" the program's beige goes back to the system face.
    freshUi();
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), QStringLiteral("Sys"));
    TestWindow w(QStringLiteral("Box"));
    w.frame->setBackColor(Colors::ProgramFace);
    ApplyFormSettings(w);
    EXPECT_EQ(w.frame->BackColor(), Colors::ButtonFace);
    EXPECT_EQ(w.BackColor(), Colors::ButtonFace);
}

TEST(FormFitting, StyledButtonsTakeTheFivePreferences)
{
    freshUi();
    auto save = [](const char* k, const char* v) {
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QString::fromLatin1(k), QString::fromLatin1(v));
    };
    save("ThemeColor", "255");
    save("BackColor", "");
    save("ForeColor", "65280");
    save("VisualStyle", "True");
    save("BorderStyle", "3");
    TestWindow w(QStringLiteral("Form8"));
    ApplyFormSettings(w);
    EXPECT_EQ(w.button->ThemeColor().value(), 255u);
    EXPECT_EQ(w.button->BackColor().value(), 12632319u); // empty setting: kept
    EXPECT_EQ(w.button->ForeColor().value(), 65280u);
    EXPECT_TRUE(w.button->UseVisualStyles());
    EXPECT_EQ(w.button->BorderStyle(), 3);
    EXPECT_EQ(w.plain->ThemeColor().value(), 8421504u); // no Tag: untouched
}

TEST(FormFitting, CodeMovesAfterFittingSurviveARefit)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = {1024, 768, 96, 96};
    TestWindow w(QStringLiteral("Form8"));
    ApplyFormSettings(w);
    w.box->setLeft(2560); // 2000 design twips
    ApplyFormSettings(w);
    EXPECT_FLOAT_EQ(w.box->Left(), 2560);
}

TEST(FormFitting, WorksheetFontIsLoweredUntilItFitsAndCopied)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = {1024, 768, 96, 96};
    TestWindow w(QStringLiteral("Form5"));
    auto* p5 = w.add<VbPictureBox>(CtlSpec{QStringLiteral("Picture5"), -1, {0, 0, 100, 100}, 9.75f});
    auto* p6 = w.add<VbPictureBox>(CtlSpec{QStringLiteral("Picture6"), -1, {0, 0, 100, 100}, 8.25f});
    ApplyFormSettings(w);
    EXPECT_LE(p5->FontSize(), 8.4f * 1.28f);
    EXPECT_GT(p5->FontSize(), 8.4f * 1.28f - 1.0f);
    EXPECT_FLOAT_EQ(p6->FontSize(), p5->FontSize());
}

TEST(DialogFitting, WideScreenMovesLeftByFontScale)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = {1920, 1080, 96, 96};
    TestWindow w(QStringLiteral("Form24"));
    auto* t = w.add<VbTextBox>(CtlSpec{QStringLiteral("Text9"), -1, {7875, 100, 1170, 300}});
    ApplyDialogSettings(w);
    EXPECT_FLOAT_EQ(shared().HorizontalScale, 2.4f);
    EXPECT_FLOAT_EQ(shared().VerticalScale, 1.8f);
    EXPECT_FLOAT_EQ(shared().FontScale, 1.8f);
    EXPECT_FLOAT_EQ(t->Left(), 14175);
    EXPECT_FLOAT_EQ(t->Width(), 2808);
    EXPECT_FLOAT_EQ(w.Width(), 6000 * 2.4f);
    EXPECT_FLOAT_EQ(w.Left(), 300 * 2.4f);
    ApplyDialogSettings(w);
    EXPECT_FLOAT_EQ(t->Left(), 14175);
}

TEST(DialogFitting, AdjustmentAppliesToEveryWindowIncludingThePreview)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = {1600, 1200, 96, 96};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.5"));
    TestWindow w(QStringLiteral("FormVS"));
    ApplyDialogSettings(w);
    EXPECT_FLOAT_EQ(shared().HorizontalScale, 1.0f);
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("1.01"));
    ApplyDialogSettings(w);
    EXPECT_FLOAT_EQ(shared().HorizontalScale, 2.0f);
}

// After start-up every window's menu bar, the case window's and the order
// container's (showing either sheet's menus) alike, draws in the windows'
// 8.25-point face (11 pixels at 96 dpi) times their font scale, never below
// the design's size; the menus that drop from it draw in the same font, and
// the client area starts below the grown bar. At 120 or 144 dpi the face
// is as many pixels more as the windows' text is: the menus drew at 96 dpi's
// 11 pixels times the scale, two thirds of the text beside them at 144 dpi.
TEST(MenuFitting, EveryMenuBarGrowsWithTheWindowsText)
{
    struct Case {
        int width, height;
        const char* monAdj;
        double scale;
        double dpi = 96;
    };
    const Case cases[] = {
        {800, 600, "1", 1},
        {1024, 768, "1", 1.28},
        {1920, 1080, "1", 1.8},
        {1920, 1080, "0.75", 1.35},
        {1920, 1080, "0.5", 1}, // 0.9: never below the system's
        {1920, 1080, "1", 1.2, 144},
        {1024, 768, "1", 1.024, 120},
        {800, 600, "1", 1, 144}, // 0.67
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        u.screenInfo = {c.width, c.height, c.dpi, c.dpi};
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(c.monAdj));
        InitScreenAndForms();
        MDIForm1& container = forms().get<MDIForm1>();
        container.Show();
        std::vector<std::pair<QString, QMenuBar*>> bars;
        const auto collect = [&bars](const QString& where) {
            for (VbForm* f : forms().loaded())
                if (auto* bar = f->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
                    bars.emplace_back(where + QLatin1Char(' ') + f->Name(), bar);
        };
        forms().get<Form9>().Show();
        collect(QStringLiteral("UCSO"));
        forms().get<Form9>().Hide();
        forms().get<Form11>().Show();
        const auto sheetBar = bars.size();
        bars.emplace_back(QStringLiteral("USSO MDIForm1"), container.menuBarWidget());
        const std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.monAdj + " at "
            + std::to_string(int(c.dpi)) + " dpi";
        bool sawCaseWindow = false;
        for (size_t i = 0; i < bars.size(); ++i) {
            const auto& [name, bar] = bars[i];
            const std::string where = screen + " " + name.toStdString();
            if (name.endsWith(QLatin1String(" Form1"))) sawCaseWindow = true;
            ASSERT_FALSE(bar->actions().isEmpty()) << where;
            EXPECT_NEAR(bar->font().pixelSize(), 8.25 * c.dpi / 72 * c.scale, 0.5) << where;
            for (QAction* a : bar->actions())
                if (QMenu* m = a->menu()) {
                    EXPECT_EQ(m->font().toString().toStdString(), bar->font().toString().toStdString()) << where << " " << m->title().toStdString();
                    for (QAction* item : m->actions()) {
                        if (QMenu* sub = item->menu()) {
                            EXPECT_EQ(sub->font().toString().toStdString(), bar->font().toString().toStdString()) << where << " " << sub->title().toStdString();
                        }
                    }
                }
            auto* form = qobject_cast<VbForm*>(bar->parentWidget());
            ASSERT_NE(form, nullptr) << where;
            EXPECT_GE(bar->height(), QFontMetrics(bar->font()).height()) << where;
            EXPECT_EQ(form->client()->y(), bar->height()) << where;
        }
        EXPECT_TRUE(sawCaseWindow) << screen;
        EXPECT_EQ(bars[sheetBar].second->actions().size(), forms().get<Form11>().menuBarMenus().size()) << screen;
        forms().get<Form11>().Hide();
        container.Hide();
    }
}
}
