// Esc in the program's small windows and dialogs does what the close box or
// Cancel does there; where closing would lose typed work without a question,
// and in a question that wants its answer, it does nothing.
#include "ScriptedUi.h"

#include "alimony/Form2.h"
#include "alimony/Form3.h"
#include "alimony/Form4.h"
#include "alimony/FormBonusAlm.h"
#include "app/Box.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "calculators/CalculatorWindow.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/FormDepends.h"
#include "display/Form20.h"
#include "display/FormScaling.h"
#include "income/IncomeForm.h"
#include "orders/Form14.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/FormBus.h"
#include "pension_business/PensionDialog.h"
#include "reports/Form15.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Esc pressed where the focus would be: in the window's first text box when
// it has one (which leaves the key to its window), else on the window.
void PressEscape(VbForm& f)
{
    QWidget* target = &f;
    for (VbControl* c : f.controls())
        if (auto* box = dynamic_cast<VbTextBox*>(c); box && box->Visible()) {
            target = box->edit();
            break;
        }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(target, &release);
}

enum class After { Unloaded, Hidden, StaysOpen };

struct Case {
    const char* name;
    std::function<VbForm&()> load;
    After after;
};

TEST(EscapeKey, ClosesWhatTheCloseBoxClosesAndLeavesTypedWorkAlone)
{
    const Case cases[] = {
        { "education table", [] () -> VbForm& { return forms().get<Form2>(); }, After::Unloaded },
        { "About Present Value", [] () -> VbForm& { return forms().get<Form4>(); }, After::Unloaded },
        { "About Bonus Calculator", [] () -> VbForm& { return forms().get<Form18>(); }, After::Unloaded },
        { "child support bonus calculator", [] () -> VbForm& { return forms().get<FormBonusCS>(); }, After::Unloaded },
        { "alimony bonus calculator", [] () -> VbForm& { return forms().get<FormBonusAlm>(); }, After::Unloaded },
        { "dependency and overnights calculator", [] () -> VbForm& { return forms().get<FormDepends>(); }, After::Unloaded },
        { "About Defined Benefit Plans", [] () -> VbForm& { return *LoadAboutWindow(QStringLiteral("Form8")); }, After::Unloaded },
        { "About Business Valuation", [] () -> VbForm& { return *LoadAboutWindow(QStringLiteral("Form19")); }, After::Unloaded },
        { "About 72t Methods", [] () -> VbForm& { return *LoadAboutWindow(QStringLiteral("Form72tA")); }, After::Unloaded },
        { "About 72t Interest", [] () -> VbForm& { return *LoadAboutWindow(QStringLiteral("Form72tB")); }, After::Unloaded },
        { "SAVING IMAGE", [] () -> VbForm& { return forms().get<Form15>(); }, After::Unloaded },
        { "display scaling", [] () -> VbForm& { return forms().get<FormScaling>(); }, After::Unloaded },
        { "button colours", [] () -> VbForm& { return forms().get<Form20>(); }, After::Unloaded },
        { "preparer", [] () -> VbForm& { return forms().get<Form14>(); }, After::Unloaded },
        { "business help", [] () -> VbForm& { return forms().get<FormBus>(); }, After::Unloaded },
        // Closed by the close box they are only hidden, their entries kept.
        { "pension dialog", [] () -> VbForm& { return PensionDialogOf(0); }, After::Hidden },
        { "business dialog", [] () -> VbForm& { return BusinessDialogOf(1); }, After::Hidden },
        { "overnight estimator", [] () -> VbForm& { return forms().get<Form17>(); }, After::Hidden },
        { "parenting time", [] () -> VbForm& { return forms().get<Form16>(); }, After::Hidden },
        { "claimant's income", [] () -> VbForm& { return IncomeFormOf(0); }, After::Hidden },
        { "other party's income", [] () -> VbForm& { return IncomeFormOf(1); }, After::Hidden },
        // Typed entries that closing would drop unasked.
        { "case window", [] () -> VbForm& { return forms().get<Form1>(); }, After::StaysOpen },
        { "defined benefit calculator", [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("Form7")); }, After::StaysOpen },
        { "financial calculator", [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("FormFin")); }, After::StaysOpen },
        { "business valuation", [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("Form21")); }, After::StaysOpen },
        { "72(t) calculator", [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("Form72t")); }, After::StaysOpen },
    };
    for (const Case& c : cases) {
        freshUi();
        VbForm& f = c.load();
        const QString name = f.Name();
        f.Show();
        ASSERT_TRUE(f.isVisible()) << c.name;
        QPointer<VbForm> guard(&f);
        PressEscape(f);
        switch (c.after) {
        case After::Unloaded:
            EXPECT_FALSE(IsFormLoaded(name)) << c.name;
            break;
        case After::Hidden:
            ASSERT_TRUE(guard) << c.name;
            EXPECT_TRUE(IsFormLoaded(name)) << c.name;
            EXPECT_FALSE(f.isVisible()) << c.name;
            break;
        case After::StaysOpen:
            ASSERT_TRUE(guard) << c.name;
            EXPECT_TRUE(IsFormLoaded(name)) << c.name;
            EXPECT_TRUE(f.isVisible()) << c.name;
            break;
        }
    }
}

TEST(EscapeKey, AMessageIsAcknowledgedAndAQuestionWaitsForItsAnswer)
{
    ScriptedUi& u = freshUi();
    // "OK": Esc presses it; the scripted answer is never needed.
    u.messageActions.push_back([](VbForm& box) { PressEscape(box); });
    u.answers.push_back(QStringLiteral("unused"));
    EXPECT_EQ(ShowMessage(QStringLiteral("Please Enter The New Alimony"), 0, QStringLiteral("Entry Error")), 0);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Box")));
    EXPECT_EQ(u.answers.size(), 1u);

    // "Yes"/"No": Esc leaves the question up; it is answered by its buttons.
    u.answers.clear();
    bool stillAsked = false;
    u.messageActions.push_back([&](VbForm& box) {
        PressEscape(box);
        stillAsked = IsFormLoaded(QStringLiteral("Box")) && box.ctl<VbButton>(QStringLiteral("Command2"))->Visible();
    });
    u.answers.push_back(QStringLiteral("Yes"));
    EXPECT_EQ(ShowMessage(QStringLiteral("Are You Sure?"), 4, QStringLiteral("Question")), 6);
    EXPECT_TRUE(stillAsked);
}

} // namespace

// The help's own reading window, shown where the desktop has no browser,
// closed only by the window system's keys: Esc did nothing there, unlike
// the About windows beside it. It now closes it, and the next help command
// opens it again.
TEST(EscapeKey, ClosesTheHelpReadingWindow)
{
    freshUi();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("index.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>Contents</title></head><body><p>Help</p></body></html>");
    file.close();
    for (int opening = 0; opening < 2; ++opening) {
        QPointer<QWidget> reader = ShowHelpPageWindow(page);
        ASSERT_TRUE(reader);
        ASSERT_TRUE(QTest::qWaitForWindowActive(reader));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : reader.data(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!reader || !reader->isVisible()) << "opening " << opening;
    }
}
