#include "ScriptedUi.h"

#include "alimony/Form3.h"
#include "app/Box.h"
#include "app/Fitting.h"
#include "calculators/CalculatorWindow.h"
#include "childsupport/Form22.h"
#include "childsupport/Form5.h"
#include "orders/Form14.h"
#include "orders/MDIForm1.h"
#include "orders/OrderSheets.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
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
};

// Windows of a fixed border: a drag of an edge or a corner under a window
// manager cut them down, controls and all (the parenting-time window lost its
// averages and its copy button, a message its text), and the parenting-time
// window and the estimator had minimise and maximise boxes they were never
// meant to have. Each keeps the size it is fitted to; one the program shows
// maximised keeps it once the title bar's button restores it.
TEST(WindowFrames, FixedWindowsKeepTheirFittedSize)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = { 1024, 768, 96, 96 };
    const std::vector<Window> windows = {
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
        EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) << w.name;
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

} // namespace
