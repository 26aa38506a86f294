#include "ScriptedUi.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QImage>
#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
class Sheet : public VbForm {
public:
    static constexpr const char* FormName = "Sheet";
    Sheet() : VbForm(QStringLiteral("Sheet"))
    {
        setDesign(0, 0, 6000, 4000);
        pic = add<VbPictureBox>(CtlSpec{QStringLiteral("Picture1"), -1, {100, 100, 4000, 2000}, 9.75f});
        a = add<VbOptionButton>(CtlSpec{QStringLiteral("OptA"), -1, {100, 2200, 1500, 300}}, QStringLiteral("A"));
        b = add<VbOptionButton>(CtlSpec{QStringLiteral("OptB"), -1, {1700, 2200, 1500, 300}}, QStringLiteral("B"));
        combo = add<VbComboBox>(CtlSpec{QStringLiteral("Combo1"), -1, {100, 2600, 2000, 300}},
            QStringList{QStringLiteral("Detroit"), QStringLiteral("Flint")}, true);
        text = add<VbTextBox>(CtlSpec{QStringLiteral("Text1"), -1, {100, 3000, 2000, 300}});
    }
    VbPictureBox* pic;
    VbOptionButton *a, *b;
    VbComboBox* combo;
    VbTextBox* text;
    int unloadAsks = 0;
    bool cancelUnload = false;
    void Form_QueryUnload(int& cancel, int) override
    {
        ++unloadAsks;
        if (cancelUnload) {
            cancel = 1;
            Hide();
        }
    }
};

TEST(PictureBox, PrintKeepsRunsAtTheCurrentPositionAndAdvances)
{
    freshUi();
    Sheet s;
    s.pic->CurrentX = 300;
    s.pic->CurrentY = 150;
    s.pic->Print(QStringLiteral("Net income"), false);
    const float w = s.pic->TextWidth(QStringLiteral("Net income"));
    EXPECT_GT(w, 0);
    EXPECT_FLOAT_EQ(s.pic->CurrentX, 300 + w);
    s.pic->Print(QStringLiteral("$1,234"));
    EXPECT_FLOAT_EQ(s.pic->CurrentX, 0);
    EXPECT_FLOAT_EQ(s.pic->CurrentY, 150 + s.pic->TextHeight(QStringLiteral("$1,234")));
    ASSERT_EQ(s.pic->runs().size(), 2u);
    EXPECT_FLOAT_EQ(s.pic->runs()[1].x, 300 + w);
    EXPECT_EQ(s.pic->runs()[0].fontName, QStringLiteral("Tahoma"));
    s.pic->setFontBold(true);
    EXPECT_GT(s.pic->TextWidth(QStringLiteral("Net income")), 0);
    s.pic->Line(0, 0, 100, 200, VbColor(0));
    EXPECT_FLOAT_EQ(s.pic->CurrentY, 200);
    s.pic->Cls();
    EXPECT_TRUE(s.pic->runs().empty());
    EXPECT_TRUE(s.pic->lines().empty());
    EXPECT_FLOAT_EQ(s.pic->CurrentX, 0);
    EXPECT_FLOAT_EQ(s.pic->CurrentY, 0);
}

TEST(PictureBox, TextHeightCountsLines)
{
    freshUi();
    Sheet s;
    EXPECT_FLOAT_EQ(s.pic->TextHeight(QStringLiteral("a\nb\nc")), 3 * s.pic->TextHeight(QStringLiteral("a")));
}

TEST(Controls, OptionClickRunsOnSelectionOnlyAndGroupsCanBeCleared)
{
    freshUi();
    Sheet s;
    int clicksA = 0;
    s.a->onClick([&] { ++clicksA; });
    s.a->setValue(true);
    EXPECT_EQ(clicksA, 1);
    s.b->setValue(true); // unselects A: nothing runs for A
    EXPECT_EQ(clicksA, 1);
    EXPECT_FALSE(s.a->Value());
    ClearOptionGroup({s.a, s.b});
    EXPECT_FALSE(s.a->Value());
    EXPECT_FALSE(s.b->Value());
}

TEST(Controls, ComboTextFromCodeRunsNoListChoice)
{
    freshUi();
    Sheet s;
    int picks = 0;
    s.combo->onClick([&] { ++picks; });
    s.combo->setText(QStringLiteral("Flint"));
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(s.combo->Text(), QStringLiteral("Flint"));
    s.combo->setText(QStringLiteral("Somewhere Else"));
    EXPECT_EQ(s.combo->Text(), QStringLiteral("Somewhere Else"));
    emit s.combo->combo()->activated(0);
    EXPECT_EQ(picks, 1);
}

TEST(Controls, TypedDoubleQuoteBecomesAnApostrophe)
{
    freshUi();
    Sheet s;
    s.installQuoteFilter();
    QKeyEvent quote(QEvent::KeyPress, Qt::Key_QuoteDbl, Qt::ShiftModifier, QStringLiteral("\""));
    QCoreApplication::sendEvent(s.text->edit(), &quote);
    EXPECT_EQ(s.text->Text(), QStringLiteral("'"));
}

TEST(Registry, CloseBoxTakesTheUnloadRoadAndACancelKeepsTheWindow)
{
    freshUi();
    Sheet& s = forms().get<Sheet>();
    s.cancelUnload = true;
    s.Show();
    s.close();
    EXPECT_EQ(s.unloadAsks, 1);
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("sheet")));
    EXPECT_FALSE(s.isVisible());
    s.cancelUnload = false;
    EXPECT_TRUE(Unload(s));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Sheet")));
}
}

// The restore box of a window the program shows maximised: the window comes
// back at the size and place it was fitted to, its title bar on the screen.
// It came back over the whole screen with the title bar above its top edge,
// where the user could neither move it nor maximise it again.
TEST(Registry, AWindowRestoredFromMaximisedTakesItsFittedSizeAndPlace)
{
    freshUi();
    Sheet& s = forms().get<Sheet>();
    const QSize fitted = s.size();
    s.setWindowState(VbForm::State::Maximized);
    s.Show();
    ASSERT_NE(s.size(), fitted);
    // The window system's restore, as the title bar's button asks it.
    s.QWidget::setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.WindowState(), VbForm::State::Normal);
    EXPECT_EQ(s.size(), fitted);
    EXPECT_EQ(s.pos(), QPoint(0, 0));
    // Minimised and brought back, it is neither resized nor moved.
    s.move(40, 30);
    s.QWidget::setWindowState(Qt::WindowMinimized);
    s.QWidget::setWindowState(Qt::WindowNoState);
    EXPECT_EQ(s.size(), fitted);
    EXPECT_EQ(s.pos(), QPoint(40, 30));
    Unload(s);
}

// A command that shows a window the user minimised brings it back, in the
// state it had: the estimator's button, pressed with the estimator
// minimised, left it so and showed nothing.
TEST(Registry, ShowingAMinimisedWindowBringsItBack)
{
    freshUi();
    for (const VbForm::State state : {VbForm::State::Normal, VbForm::State::Maximized}) {
        Sheet& s = forms().get<Sheet>();
        s.setWindowState(state);
        s.Show();
        const QSize shown = s.size();
        s.QWidget::setWindowState(s.windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
        ASSERT_TRUE(s.isMinimized());
        s.Show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.isVisible()) << int(state);
        EXPECT_FALSE(s.isMinimized()) << int(state);
        EXPECT_EQ(s.isMaximized(), state == VbForm::State::Maximized) << int(state);
        // The maximised size is the window system's to give.
        if (state == VbForm::State::Normal) {
            EXPECT_EQ(s.size(), shown);
        }
        Unload(s);
    }
}

// A window maximised again keeps the area the window system gave it (a
// screen image puts its window back so, and every window the program shows
// maximised is maximised again as it shows). It took the screen's whole free
// area again, which a window manager keeping the window maximised never
// answers: the window laid out as tall as the screen under the system's
// title bar, and the order container, back from its preview, had its scroll
// bar's foot and the sheet's last rows below the screen, where Tab left the
// keyboard in boxes out of sight. The test platform maximises a window again
// as it shows, so the window stays shown here.
TEST(Registry, AWindowMaximisedAgainKeepsTheAreaTheWindowSystemGaveIt)
{
    freshUi();
    Sheet& s = forms().get<Sheet>();
    s.setWindowState(VbForm::State::Maximized);
    s.Show();
    // The window system's maximising: its title bar takes the top of the
    // screen's free area.
    const QRect free = s.screen()->availableGeometry();
    s.windowHandle()->setGeometry(free.adjusted(0, 19, 0, 0));
    QCoreApplication::processEvents();
    const QRect given = s.geometry();
    ASSERT_NE(given, free);
    ASSERT_TRUE(s.isMaximized());
    s.setWindowState(VbForm::State::Maximized);
    EXPECT_EQ(s.geometry(), given);
    EXPECT_TRUE(s.isMaximized());
    Unload(s);
}

// A window opened from the keyboard marks the control with the focus, as
// the system's own dialogs do. The toolkit marks it only after a Tab in the
// window itself: the pension dialog and the financial calculator, opened with
// Enter or from a menu, took the keys on an option that showed nothing. A
// window opened with the mouse looks as it did.
TEST(FocusCues, AWindowOpenedFromTheKeyboardMarksTheOptionWithTheFocus)
{
    freshUi();
    QWidget where;
    where.show();
    for (const bool byKey : {true, false}) {
        Sheet& s = forms().get<Sheet>();
        if (byKey) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&where, &press);
        } else {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
            QApplication::sendEvent(&where, &press);
        }
        s.a->widget()->setFocus();
        s.Show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(s.a->widget()->hasFocus()) << byKey;
        const QImage withFocus = s.a->widget()->grab().toImage();
        s.b->widget()->setFocus();
        QCoreApplication::processEvents();
        ASSERT_FALSE(s.a->widget()->hasFocus()) << byKey;
        const QImage without = s.a->widget()->grab().toImage();
        EXPECT_EQ(withFocus != without, byKey) << byKey;
        Unload(s);
    }
}

// A question waits for its answer: minimised by the window system (the
// title bar's button a window manager draws on any window), it ended the
// wait as if closed, answering nothing, and left the program's windows no
// longer taking a key or a click. It now comes back at once, still waiting.
TEST(Registry, AModalWindowMinimisedComesBackStillWaiting)
{
    freshUi();
    setUi(makeQtUi());
    Sheet& s = forms().get<Sheet>();
    QObject scope;
    bool waiting = false, shown = false;
    QTimer::singleShot(0, &scope, [&] {
        s.showMinimized();
        QTimer::singleShot(100, &scope, [&] {
            waiting = s.isModalShown();
            shown = s.isVisible() && !s.isMinimized();
            s.Hide();
        });
    });
    s.Show(true);
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(shown);
    Unload(s);
}

namespace {
class Dialog : public VbForm {
public:
    static constexpr const char* FormName = "Dialog";
    Dialog() : VbForm(QStringLiteral("Dialog")) { setDesign(0, 0, 3000, 2000); }
};
}

// A modal window that unloads itself can be deleted in its own wait's next
// round (a deletion posted from the event it handled is due there); the
// wait's caller then touched the deleted window.
TEST(Registry, AModalWindowDeletedInItsOwnWaitIsNotTouchedAfter)
{
    freshUi();
    setUi(makeQtUi());
    Sheet& before = forms().get<Sheet>();
    before.Show();
    QPointer<Dialog> modal = &forms().get<Dialog>();
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        Unload(*modal);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    modal->Show(true);
    EXPECT_FALSE(modal);
    EXPECT_EQ(forms().active(), &before);
    Unload(before);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};
}

// The program's short waits end once their window is on screen and painted;
// until then they let events run a round at a time with a sleep between,
// never in a tight loop, and never past their time.
TEST(Waits, AWaitEndsWhenItsWindowIsPaintedAndSleepsBetweenRounds)
{
    ScriptedUi& u = freshUi();
    int rounds = 0;
    u.duringWait = [&] {
        ++rounds;
        QCoreApplication::processEvents();
    };

    // Never shown: the whole time, in rounds a couple of milliseconds apart.
    Sheet hidden;
    EXPECT_FALSE(WaitUntilPainted(&hidden, 60));
    EXPECT_GE(rounds, 2);
    EXPECT_LE(rounds, 40);

    // Shown: painted, and the wait ends there.
    Sheet shown;
    PaintCount counter;
    shown.client()->installEventFilter(&counter);
    rounds = 0;
    shown.Show();
    EXPECT_TRUE(WaitUntilPainted(&shown, 2000));
    EXPECT_GT(counter.paints, 0);
    EXPECT_LE(rounds, 5);

    // A control waits for the window holding it.
    rounds = 0;
    EXPECT_TRUE(WaitUntilPainted(shown.text->widget(), 2000));
    EXPECT_EQ(rounds, 1);

    // A window gone during the wait ends it.
    auto* going = new Sheet;
    rounds = 0;
    u.duringWait = [&] {
        ++rounds;
        delete going;
        going = nullptr;
    };
    EXPECT_FALSE(WaitUntilPainted(going, 2000));
    EXPECT_EQ(rounds, 1);
    u.duringWait = nullptr;
}
