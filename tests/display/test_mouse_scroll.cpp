/*
 * Checks that a vertical wheel turn over a hooked sheet scrolls its container by one line. The
 * hook keeps the turn's direction for the sheet and causes a mouse move, whose handler reads the
 * direction and scrolls; reading clears it. Horizontal turns, gesture begins and ends, and turns
 * over a text box with lines of its own to scroll are left to the control. The Wheel fixture
 * leaves the sheet unhooked, so each test activates it first if it needs the hook.
 */
#include "ScriptedUi.h"

#include "display/MouseScroll.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
// A sheet as the order sheets handle the wheel: hooked at every activation,
// scrolling its container by the direction its mouse-move handling reads.
class Sheet : public VbForm {
public:
    Sheet() : VbForm(QStringLiteral("Sheet"))
    {
        label = add<VbLabel>(CtlSpec{QStringLiteral("Label1"), -1, {100, 100, 2000, 300}}, QStringLiteral("Plaintiff"));
        box = add<VbTextBox>(CtlSpec{QStringLiteral("Text1"), -1, {100, 600, 2000, 300}});
        frame = add<VbFrame>(CtlSpec{QStringLiteral("Frame1"), -1, {100, 1200, 4000, 2000}}, QStringLiteral("Frame"));
        // The last field makes the frame this box's parent, so the frame must be added before it.
        inFrame = add<VbTextBox>(CtlSpec{QStringLiteral("Text2"), -1, {200, 400, 2000, 300}, 8.25f, false, frame});
        longText = add<VbTextArea>(CtlSpec{QStringLiteral("OtherText"), -1, {100, 3600, 4000, 600}});
        shortText = add<VbTextArea>(CtlSpec{QStringLiteral("Reason"), 0, {100, 4400, 4000, 600}});
        QString lines;
        // Forty lines cannot fit a box 600 twips high, 40 pixels at 96 dpi, so this box has text
        // to scroll, while shortText stays empty and has none.
        for (int i = 0; i < 40; ++i) lines += QStringLiteral("Line %1\n").arg(i);
        longText->setText(lines);
        setMouseTracking(true); // a plain move over the sheet reaches it
    }
    void Form_Activate() override { HookMouseWheel(this); }
    // Set to false, it leaves the direction pending, so that a test can read it itself.
    bool readOnMove = true;
    // Counts the moves the hook causes as well as those a test sends directly.
    int moves = 0;
    VbLabel* label;
    VbTextBox* box;
    VbFrame* frame;
    VbTextBox* inFrame;
    VbTextArea* longText;
    VbTextArea* shortText;

protected:
    void mouseMoveEvent(QMouseEvent*) override
    {
        ++moves;
        // Reading takes the direction away, so one turn scrolls once; a plain move reads 0 and
        // leaves the container where it is.
        if (readOnMove) ScrollSheetContainer(this, GetWheelDirection(this));
    }
};

// Counts the wheel events that reach a widget past the hook.
class WheelSpy : public QObject {
public:
    int seen = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Wheel) ++seen;
        // False lets the event go on to the widget, so that watching it changes nothing.
        return false;
    }
};

class Wheel : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshUi();
        sheet = new Sheet;
        // Much taller than the 300 pixel area, so that the container has something to scroll.
        sheet->setFixedSize(700, 2400);
        // The scroll area takes ownership of the sheet, which is why nothing here deletes it.
        area.setWidget(sheet);
        area.resize(400, 300);
        area.show();
        QApplication::processEvents();
        // Away from both ends, so a turn either way can move the bar. The events are processed
        // first because the bar has its range only after the layout, and would cut the value down
        // to it before.
        bar()->setValue(200);
    }
    QScrollBar* bar() { return area.verticalScrollBar(); }
    // A turn over a widget; angle 0 with a phase is a gesture's begin or end.
    static void turn(QWidget* w, QPoint angle, Qt::ScrollPhase phase = Qt::NoScrollPhase)
    {
        QWheelEvent e(QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))), QPoint(), angle, Qt::NoButton,
            Qt::NoModifier, phase, false);
        // Delivered at once, passing through event filters as a real event would, so a test can
        // check the result on the next line.
        QCoreApplication::sendEvent(w, &e);
    }
    // Follows Qt's sign: 120 is one notch away from the user, which scrolls up, and -120 one notch
    // towards the user.
    static void vertical(QWidget* w, int delta) { turn(w, QPoint(0, delta)); }
    QScrollArea area;
    Sheet* sheet = nullptr;
};

TEST_F(Wheel, OneLinePerTurnOverAnyPlainControlOfTheSheet)
{
    forms().activate(*sheet);
    const int step = bar()->singleStep();
    // With a step of 0 the position checks below would hold without any scrolling.
    ASSERT_GT(step, 0);
    struct Case {
        QWidget* target;
        int delta;
        int lines; // positive: down
    };
    // Only the sign of the delta counts: 240, two notches, still moves one line. The empty
    // multi-line box is included because, with nothing of its own to scroll, it gives its turn to
    // the sheet.
    const Case cases[] = {{sheet->label->widget(), 120, -1}, {sheet->label->widget(), 240, -1},
        {sheet->label->widget(), -120, 1}, {sheet->box->edit(), 120, -1}, {sheet->box->edit(), -120, 1},
        {sheet->inFrame->edit(), -240, 1}, {sheet->frame->widget(), 120, -1}, {sheet, -120, 1},
        {sheet->shortText->edit()->viewport(), -120, 1}};
    for (const Case& c : cases) {
        const int before = bar()->value();
        const int moves = sheet->moves;
        vertical(c.target, c.delta);
        EXPECT_EQ(bar()->value(), before + c.lines * step) << c.target->metaObject()->className() << " " << c.delta;
        EXPECT_EQ(sheet->moves, moves + 1);
        EXPECT_EQ(GetWheelDirection(sheet), 0); // read by the move
    }
}

TEST_F(Wheel, AMultiLineBoxWithTextToScrollKeepsItsTurns)
{
    forms().activate(*sheet);
    QScrollBar* own = sheet->longText->edit()->verticalScrollBar();
    // Makes sure the box really has hidden lines; otherwise its turn would rightly go to the
    // sheet.
    ASSERT_GT(own->maximum(), 0);
    const int before = bar()->value();
    // Sent to the viewport, the child widget on which a Qt text area receives its wheel events.
    vertical(sheet->longText->edit()->viewport(), -120);
    EXPECT_GT(own->value(), 0);
    EXPECT_EQ(bar()->value(), before);
    EXPECT_EQ(sheet->moves, 0);
}

TEST_F(Wheel, OtherEventsPassOnUnchanged)
{
    forms().activate(*sheet);
    WheelSpy spy;
    sheet->label->widget()->installEventFilter(&spy);
    const int before = bar()->value();
    turn(sheet->label->widget(), QPoint(120, 0)); // horizontal
    turn(sheet->label->widget(), QPoint(0, 0), Qt::ScrollBegin);
    turn(sheet->label->widget(), QPoint(0, 0), Qt::ScrollEnd);
    EXPECT_EQ(spy.seen, 3);
    EXPECT_EQ(bar()->value(), before);
    EXPECT_EQ(sheet->moves, 0);
    EXPECT_EQ(GetWheelDirection(sheet), 0);

    // A plain move finds nothing pending.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(sheet, &move);
    EXPECT_EQ(sheet->moves, 1);
    EXPECT_EQ(bar()->value(), before);

    // The vertical turn the hook takes goes no further.
    vertical(sheet->label->widget(), 120);
    EXPECT_EQ(spy.seen, 3);
}

TEST_F(Wheel, TheDirectionIsReadOnceAndBelongsToItsSheet)
{
    Sheet* other = new Sheet;
    QScrollArea otherArea;
    otherArea.setWidget(other);
    forms().activate(*sheet);
    forms().activate(*other);
    // With the handlers reading nothing, each direction stays pending until the checks below ask
    // for it.
    sheet->readOnMove = false;
    other->readOnMove = false;

    vertical(sheet->label->widget(), 120);
    // Asking for the other sheet gives 0 and must not use up the direction waiting for the first
    // one.
    EXPECT_EQ(GetWheelDirection(other), 0);
    // An upward turn reads as 1 and a downward one as -1, and a second reading gives 0.
    EXPECT_EQ(GetWheelDirection(sheet), 1);
    EXPECT_EQ(GetWheelDirection(sheet), 0);
    vertical(other->box->edit(), -120);
    EXPECT_EQ(GetWheelDirection(sheet), 0);
    EXPECT_EQ(GetWheelDirection(other), -1);
    EXPECT_EQ(GetWheelDirection(other), 0);
}

TEST_F(Wheel, HookingAgainChangesNothingAndUnhookingStopsIt)
{
    // Every activation hooks again, so repeated hooking must not add up: one turn still gives one
    // line and one move, not three.
    for (int i = 0; i < 3; ++i) sheet->Form_Activate();
    const int step = bar()->singleStep();
    int before = bar()->value();
    vertical(sheet->box->edit(), -120);
    EXPECT_EQ(bar()->value(), before + step);
    EXPECT_EQ(sheet->moves, 1);

    UnhookMouseWheel(sheet);
    before = bar()->value();
    vertical(sheet->box->edit(), -120);
    EXPECT_EQ(bar()->value(), before);
    EXPECT_EQ(sheet->moves, 1);
    EXPECT_EQ(GetWheelDirection(sheet), 0);

    // Activated again, it scrolls again.
    sheet->Form_Activate();
    vertical(sheet->box->edit(), 120);
    // Measured from the position after the first turn, since before was taken again once the sheet
    // was unhooked.
    EXPECT_EQ(bar()->value(), before - step);
}

TEST_F(Wheel, AWindowNeverHookedIsLeftAlone)
{
    const int before = bar()->value();
    EXPECT_EQ(FindHookedWindow(sheet), 0);
    // Unhooking a window that was never hooked has to be harmless, and asking for a direction
    // gives 0 even for a null window.
    UnhookMouseWheel(sheet);
    vertical(sheet->label->widget(), 120);
    EXPECT_EQ(bar()->value(), before);
    EXPECT_EQ(sheet->moves, 0);
    EXPECT_EQ(GetWheelDirection(sheet), 0);
    EXPECT_EQ(GetWheelDirection(nullptr), 0);
}
}
