#include "ScriptedUi.h"

#include "alimony/Form3.h"
#include "alimony/Form4.h"
#include "app/Box.h"
#include "app/Form1.h"
#include "app/Fitting.h"
#include "calculators/CalculatorWindow.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/Form22.h"
#include "childsupport/Form5.h"
#include "orders/Form14.h"
#include "orders/MDIForm1.h"
#include "orders/OrderSheets.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "pension_business/FormBus.h"
#include "reports/Form15.h"
#include "reports/FormFind.h"
#include "reports/FormVS.h"
#include "tax/Form10.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Window {
    const char* name;
    std::function<VbForm&()> load;
    bool minimiseBox = false;
};

// Windows of a fixed border: a drag of an edge or a corner under a window
// manager cut them down, controls and all (the parenting-time window lost its
// averages and its copy button, a message its text, the case window once
// restored its calculators' buttons at its foot), and the parenting-time
// window and the estimator had minimise and maximise boxes they were never
// meant to have. Each keeps the size it is fitted to; one the program shows
// maximised keeps it once the title bar's button restores it.
TEST(WindowFrames, FixedWindowsKeepTheirFittedSize)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = { 1024, 768, 96, 96 };
    const std::vector<Window> windows = {
        // The case window keeps its minimise box.
        { "Form1", [] () -> VbForm& { return forms().get<Form1>(); }, true },
        { "Box", [] () -> VbForm& { return forms().get<Box>(); } },
        { "Form3", [] () -> VbForm& { return forms().get<Form3>(); } },
        { "Form5", [] () -> VbForm& { return forms().get<Form5>(); } },
        { "Form10", [] () -> VbForm& { return forms().get<Form10>(); } },
        { "Form14", [] () -> VbForm& { return forms().get<Form14>(); } },
        { "Form15", [] () -> VbForm& { return forms().get<Form15>(); } },
        { "Form16", [] () -> VbForm& { return forms().get<Form16>(); } },
        { "Form17", [] () -> VbForm& { return forms().get<Form17>(); } },
        { "Form22", [] () -> VbForm& { return forms().get<Form22>(); } },
        { "FormFind", [] () -> VbForm& { return forms().get<FormFind>(); } },
        { "FormVS", [] () -> VbForm& { return forms().get<FormVS>(); } },
        { "Form7", [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("Form7")); } },
        { "FormFin", [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("FormFin")); } },
        { "Form72t", [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("Form72t")); } },
        { "Form21", [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("Form21")); } },
        { "MDIForm1",
            [] () -> VbForm& {
                UseOrderSheets();
                ApplyUCSOFormSettings();
                return forms().get<MDIForm1>();
            } },
    };
    for (const Window& w : windows) {
        VbForm& f = w.load();
        if (std::string(w.name) != "FormFind" && std::string(w.name) != "MDIForm1") ApplyFormSettings(f);
        f.Show();
        if (f.isMaximized()) {
            // The window system's restore, as the title bar's button asks it.
            f.QWidget::setWindowState(Qt::WindowNoState);
            QCoreApplication::processEvents();
        }
        const QSize placed = f.size();
        EXPECT_EQ(f.minimumSize(), placed) << w.name;
        EXPECT_EQ(f.maximumSize(), placed) << w.name;
        f.resize(placed / 2); // a drag of its corner
        EXPECT_EQ(f.size(), placed) << w.name;
        EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << w.name;
        EXPECT_EQ(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), w.minimiseBox) << w.name;
        // Maximised by code (a screen image; the parenting-time windows go
        // straight back to normal) and back, it is fixed again.
        f.setWindowState(VbForm::State::Maximized);
        if (f.WindowState() == VbForm::State::Maximized) {
            EXPECT_EQ(f.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << w.name;
        }
        f.setWindowState(VbForm::State::Normal);
        EXPECT_EQ(f.maximumSize(), placed) << w.name;
        Unload(f);
    }
}

// Fault mended: the text of "About Bonus Calculator" and of "About Present
// Value" stood taller than their windows, so the foot of the box was cut off
// with its scroll arrow: at 800 x 600 and 1024 x 768 the bonus calculator's
// last note ("... is the basis of the calculation.") could not be scrolled
// into sight. Each window's text box stands whole inside the window, as
// opened, on the screens practitioners use.
TEST(WindowFrames, AboutTextsStandWholeInsideTheirWindows)
{
    struct About {
        const char* name;
        std::function<void()> open; // as its button opens it
        std::function<VbForm&()> window;
    };
    const std::vector<About> abouts = {
        { "About Bonus Calculator", [] { ShowBonusAbout(); }, [] () -> VbForm& { return forms().get<Form18>(); } },
        { "About Present Value", [] { ShowPresentValueNote(); }, [] () -> VbForm& { return forms().get<Form4>(); } },
        { "business help", [] { ShowBusinessHelp(); }, [] () -> VbForm& { return forms().get<FormBus>(); } },
        { "About Defined Benefit Plans",
            [] {
                ApplyFormSettings(*LoadAboutWindow(QStringLiteral("Form8")));
                LoadAboutWindow(QStringLiteral("Form8"))->Show();
            },
            [] () -> VbForm& { return *LoadAboutWindow(QStringLiteral("Form8")); } },
    };
    for (const ScreenInfo screen :
        { ScreenInfo { 800, 600, 96, 96 }, ScreenInfo { 1024, 768, 96, 96 }, ScreenInfo { 1920, 1080, 96, 96 } })
        for (const About& a : abouts) {
            SCOPED_TRACE(std::string(a.name) + " at " + std::to_string(screen.widthPixels));
            ScriptedUi& u = freshUi();
            u.screenInfo = screen;
            QRect inside, box;
            auto measure = [&](VbForm& w) {
                inside = w.rect();
                if (VbControl* text = w.control(QStringLiteral("RichTextBox1"))) box = text->widget()->geometry();
            };
            u.modalActions.push_back([&](VbForm& w) { measure(w); });
            a.open();
            if (inside.isEmpty()) measure(a.window());
            ASSERT_FALSE(box.isEmpty());
            EXPECT_TRUE(inside.contains(box)) << "box " << box.x() << "," << box.y() << " " << box.width() << "x"
                                              << box.height() << " in " << inside.width() << "x" << inside.height();
            Unload(a.window());
        }
}

} // namespace
