#include "ScriptedUi.h"

#include "ui/VbTabControl.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
class TabWindow : public VbForm {
public:
    TabWindow() : VbForm(QStringLiteral("TabWindow"))
    {
        setDesign(0, 0, 9000, 6000);
        tab = add<VbTabControl>(CtlSpec{QStringLiteral("SSTab1"), -1, {100, 100, 8000, 5000}},
            QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        for (int p = 0; p < 3; ++p) {
            frames[p] = add<VbFrame>(CtlSpec{QStringLiteral("Frame%1").arg(p + 1), -1, {float(120 + 100 * p), 600, 7000, 4000}, 8.25f,
                                         false, tab},
                QString());
            tab->addToPage(frames[p], p);
        }
        inner = add<VbTextBox>(CtlSpec{QStringLiteral("Inner"), -1, {300, 300, 1000, 300}, 8.25f, false, frames[2]});
        tab->onClick([this](int previous) { clicks.push_back({previous, tab->Tab()}); });
    }
    // A box on the first page as well, the window shown and active.
    VbTextBox* showWithABoxOnTheFirstPage()
    {
        auto* first = add<VbTextBox>(CtlSpec{QStringLiteral("First"), -1, {300, 300, 1000, 300}, 8.25f, false, frames[0]});
        relayout();
        show();
        activateWindow();
        return first;
    }
    VbTabControl* tab;
    std::array<VbFrame*, 3> frames{};
    VbTextBox* inner;
    std::vector<std::pair<int, int>> clicks; // page left, page shown
};

TEST(TabControl, ControlsOfUnselectedPagesLieFarLeftUntilTheirPageIsShown)
{
    freshUi();
    TabWindow w;
    EXPECT_EQ(w.tab->Tab(), 0);
    EXPECT_FLOAT_EQ(w.frames[0]->Left(), 120);
    EXPECT_FLOAT_EQ(w.frames[1]->Left(), 220 - 75000);
    EXPECT_FLOAT_EQ(w.frames[2]->Left(), 320 - 75000);
    EXPECT_EQ(w.tab->pageOf(w.frames[2]), 2);
    EXPECT_EQ(w.tab->pageOf(w.inner), -1);

    w.tab->setTab(2);
    EXPECT_FLOAT_EQ(w.frames[0]->Left(), 120 - 75000);
    EXPECT_FLOAT_EQ(w.frames[2]->Left(), 320);
    // Contents of a frame keep their place in it.
    EXPECT_FLOAT_EQ(w.inner->Left(), 300);
    ASSERT_EQ(w.clicks.size(), 1u);
    EXPECT_EQ(w.clicks[0], std::make_pair(0, 2));

    // The same page again and a page the control lacks change nothing.
    w.tab->setTab(2);
    w.tab->setTab(3);
    w.tab->setTab(-1);
    EXPECT_EQ(w.tab->Tab(), 2);
    EXPECT_EQ(w.clicks.size(), 1u);

    w.tab->setTab(0);
    EXPECT_FLOAT_EQ(w.frames[0]->Left(), 120);
    EXPECT_FLOAT_EQ(w.frames[2]->Left(), 320 - 75000);
    EXPECT_EQ(w.clicks.back(), std::make_pair(2, 0));

    // Click handling of the shown page on request.
    w.tab->click();
    EXPECT_EQ(w.clicks.back(), std::make_pair(0, 0));
}

TEST(TabControl, PressOnATabSelectsItsPage)
{
    freshUi();
    TabWindow w;
    w.relayout();
    w.show();
    // Three tabs share the strip: the middle of the third is at 5/6 of the width.
    const QWidget* strip = w.tab->widget();
    QTest::mouseClick(w.tab->widget(), Qt::LeftButton, {}, QPoint(strip->width() * 5 / 6, 10));
    EXPECT_EQ(w.tab->Tab(), 2);
    EXPECT_FLOAT_EQ(w.frames[2]->Left(), 320);
    w.hide();
}

// Tab reaches only what the shown page holds: a box kept off to the left is
// out of sight, and focus there would leave the user typing blind.
TEST(TabControl, TabPassesTheControlsOfPagesNotShown)
{
    freshUi();
    TabWindow w;
    VbTextBox* first = w.showWithABoxOnTheFirstPage();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Case {
        int page;
        QWidget* reached; // by Tab from the strip
    };
    for (const Case c : {Case{0, first->edit()}, Case{2, w.inner->edit()}, Case{1, w.tab->widget()}, Case{0, first->edit()}}) {
        w.tab->setTab(c.page);
        w.tab->widget()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.tab->widget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), c.reached) << c.page;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.tab->widget()) << c.page; // round to the strip again
    }
    w.hide();
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere in the tab
// control, round from the last to the first, as the tabbed dialogs do; they
// did nothing, and a keyboard user in a box had to go back to the strip. The
// keyboard goes to the strip: the box left behind is out of sight.
TEST(TabControl, CtrlTabTurnsThePagesFromABoxOnThem)
{
    freshUi();
    TabWindow w;
    VbTextBox* first = w.showWithABoxOnTheFirstPage();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Case {
        QWidget* from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int page; // shown after the key
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, back = Qt::ControlModifier | Qt::ShiftModifier;
    for (const Case c : {Case{first->edit(), Qt::Key_Tab, ctrl, 1}, Case{w.tab->widget(), Qt::Key_Tab, ctrl, 2},
             Case{w.inner->edit(), Qt::Key_Tab, ctrl, 0}, Case{first->edit(), Qt::Key_Backtab, back, 2},
             Case{w.inner->edit(), Qt::Key_Backtab, back, 1}}) {
        if (c.from != w.tab->widget()) {
            // A box is reached with its page shown.
            w.tab->setTab(c.from == first->edit() ? 0 : 2);
        }
        c.from->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.from->hasFocus()) << c.page;
        QTest::keyClick(c.from, c.key, c.mods);
        EXPECT_EQ(w.tab->Tab(), c.page) << c.page;
        EXPECT_EQ(QApplication::focusWidget(), w.tab->widget()) << c.page;
    }
    EXPECT_EQ(first->Text(), QString());
    EXPECT_EQ(w.inner->Text(), QString());
    w.hide();
}

TEST(TabControl, FittingScalesAControlInItsPagesPlaceAndKeepsItAway)
{
    freshUi();
    TabWindow w;
    w.tab->fitChildLeft(w.frames[1], 0.8f);
    EXPECT_FLOAT_EQ(w.frames[1]->Left(), 220 * 0.8f - 75000);
    w.tab->setTab(1);
    EXPECT_FLOAT_EQ(w.frames[1]->Left(), 220 * 0.8f);
    // Fitting again starts from the design, on whichever page is shown.
    w.tab->fitChildLeft(w.frames[1], 1.28f);
    EXPECT_FLOAT_EQ(w.frames[1]->Left(), 220 * 1.28f);
    w.tab->setTab(0);
    w.tab->fitChildLeft(w.frames[1], 1.0f);
    w.tab->setTab(1);
    EXPECT_FLOAT_EQ(w.frames[1]->Left(), 220);
}

TEST(TabControl, StripFollowsItsDesignTimesTheScales)
{
    freshUi();
    TabWindow w;
    w.tab->setTabHeightDesign(600);
    w.tab->fitTabStrip(0.8f, 1.5f);
    EXPECT_FLOAT_EQ(w.tab->TabHeight(), 900);
    w.tab->fitTabStrip(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(w.tab->TabHeight(), 600);
}

TEST(ControlMove, DesignMoveFollowsTheFittedScale)
{
    freshUi();
    TabWindow w;
    w.inner->fitLeft(1.28f);
    w.inner->moveDesignLeft(500);
    EXPECT_FLOAT_EQ(w.inner->Left(), 800 * 1.28f);
    EXPECT_FLOAT_EQ(w.inner->design().left, 800);
    w.inner->fitLeft(1.0f);
    EXPECT_FLOAT_EQ(w.inner->Left(), 800);
    w.inner->moveDesignLeft(-500);
    EXPECT_FLOAT_EQ(w.inner->Left(), 300);
}
}
