/*
 * Drives real, shown windows with simulated keys, clicks and pastes, and checks what the bound
 * callbacks report back. The amount tests share a fixture whose callbacks write into its own
 * fields, so a test acts on the inner Qt edit and then reads those fields. The check box test
 * binds its own handler, and the frame test compares a painted pixel and a border flag. Each test
 * calls freshUi() before it builds a window.
 */
#include "ScriptedUi.h"

#include "ui/AmountBox.h"
#include "ui/EventHooks.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class Pad : public VbForm {
public:
    Pad()
        : VbForm(QStringLiteral("Pad"))
    {
        setDesign(0, 0, 6000, 3000);
        A = add<VbTextBox>(CtlSpec { QStringLiteral("A"), -1, { 100, 100, 1500, 300 } }, QStringLiteral("$ 1,234.50"));
        B = add<VbTextBox>(CtlSpec { QStringLiteral("B"), -1, { 100, 600, 1500, 300 } });
        C = add<VbCheckBox>(CtlSpec { QStringLiteral("C"), -1, { 100, 1100, 2500, 300 } }, QStringLiteral("Check"));
    }
    VbTextBox* A;
    VbTextBox* B;
    VbCheckBox* C;
};

struct Fixture {
    Pad pad;
    // -1 stands for "nothing stored yet"; no amount the tests expect equals it.
    double stored = -1;
    int enters = 0, leaves = 0;
    Fixture()
    {
        // The callbacks hold this fixture's address, so it must stay where it was built for as
        // long as the box can call them.
        BindAmountBox(*pad.A, { [this](double v) { stored = v; }, [this]() { ++enters; }, [this]() { ++leaves; } });
        pad.show();
        pad.activateWindow();
        // Focus needs an active window. A constructor cannot use ASSERT_TRUE, which returns from
        // the function.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pad));
    }
};

TEST(AmountBox, TabEntryPutsTheCaretAfterTheFirstCharacterWithNothingSelected)
{
    freshUi();
    Fixture f;
    f.pad.B->SetFocus();
    QTest::keyClick(f.pad.B->edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f.pad.A->edit()->hasFocus());
    // In "$ 1,234.50" position 1 is just past the dollar sign.
    EXPECT_EQ(f.pad.A->edit()->cursorPosition(), 1);
    EXPECT_FALSE(f.pad.A->edit()->hasSelectedText());
    // A key that changes nothing stores nothing: the box may show a rounding.
    QTest::keyClick(f.pad.A->edit(), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(f.stored, -1);
    // Earlier focus changes may already have counted, so only the difference is checked.
    const int before = f.leaves;
    QTest::keyClick(f.pad.A->edit(), Qt::Key_Tab);
    EXPECT_EQ(f.leaves, before + 1);
}

TEST(AmountBox, KeyReleaseStoresTheNumberAndEnterNeverReachesTheBox)
{
    freshUi();
    Fixture f;
    f.pad.A->SetFocus();
    f.pad.A->edit()->clear();
    // Set again after clear(), so that only the typed keys can account for the value.
    f.stored = -1;
    QTest::keyClicks(f.pad.A->edit(), QStringLiteral("$1,2,3.5"));
    EXPECT_DOUBLE_EQ(f.stored, 123.5);
    QTest::keyClicks(f.pad.A->edit(), QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(f.stored, 123.5) << "no number, nothing stored";
    // Takes the "x" off again, so the text compared below shows whether Return added anything.
    QTest::keyClick(f.pad.A->edit(), Qt::Key_Backspace);
    QTest::keyClick(f.pad.A->edit(), Qt::Key_Return);
    EXPECT_EQ(f.enters, 1);
    EXPECT_EQ(f.pad.A->Text(), QStringLiteral("$1,2,3.5"));
    QTest::keyClicks(f.pad.A->edit(), QStringLiteral("-"));
    f.pad.A->edit()->clear();
    // No key is released here: the value has to follow the edit itself, minus sign included.
    f.pad.A->edit()->insert(QStringLiteral("-250"));
    EXPECT_DOUBLE_EQ(f.stored, -250);
}

TEST(AmountBox, PastedTextReachesTheValueAndCodeWritesDoNot)
{
    freshUi();
    Fixture f;
    f.pad.A->SetFocus();
    // With everything selected the paste replaces the old amount instead of landing inside it.
    f.pad.A->edit()->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("4,500"));
    f.pad.A->edit()->paste();
    EXPECT_DOUBLE_EQ(f.stored, 4500);
    f.pad.A->setText(QStringLiteral("$ 26,071.43"));
    EXPECT_DOUBLE_EQ(f.stored, 4500);
}

TEST(EventHooks, MouseReleaseSeesTheNewValueAndTheKeyboardGivesNone)
{
    freshUi();
    Pad pad;
    std::vector<std::pair<int, int>> ups; // button, value seen
    EventHooks ev;
    // Reads the value during the event, which shows whether the toggle came first.
    ev.mouseUp = [&](int button) { ups.emplace_back(button, pad.C->Value()); };
    HookEvents(*pad.C, ev);
    pad.show();
    pad.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pad));
    QTest::mouseClick(pad.C->box(), Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(pad.C->box(), Qt::RightButton, {}, QPoint(6, 8));
    pad.C->box()->setFocus();
    // Toggles 1 back to 0 and must add no entry to ups.
    QTest::keyClick(pad.C->box(), Qt::Key_Space);
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[0], std::make_pair(1, 1));
    // The right button is reported as 2 and leaves the value at 1.
    EXPECT_EQ(ups[1], std::make_pair(2, 1));
    EXPECT_EQ(pad.C->Value(), 0) << "the space bar toggled it back";
}
}

namespace {
TEST(VbFrame, BorderlessFramePaintsItsBackColourAndABorderedFrameInsideKeepsItsBorder)
{
    freshUi();
    VbForm w(QStringLiteral("W"));
    w.setDesign(0, 0, 6000, 4000);
    w.setBackColor(VbColor(0x404040u));
    auto* outer = w.add<VbFrame>(CtlSpec { QStringLiteral("Frame1"), -1, { 60, 60, 5000, 3000 } }, QString(), false);
    outer->setBackColor(VbColor(0x00FF00u));
    auto* inner
        = w.add<VbFrame>(CtlSpec { QStringLiteral("Frame2"), -1, { 1500, 1500, 2000, 1000 }, 8.25f, false, outer },
            QStringLiteral("New Spouse"));
    w.show();
    const QImage outerImage = outer->widget()->grab().toImage();
    // Were the frame not filled, the form's grey 0x404040 could show here instead of green.
    EXPECT_EQ(outerImage.pixelColor(5, 5), QColor(0, 255, 0));
    EXPECT_FALSE(static_cast<QGroupBox*>(inner->widget())->isFlat());
}
}
