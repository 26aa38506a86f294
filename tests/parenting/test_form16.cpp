#include "ScriptedUi.h"

#include "common/SharedValues.h"
#include "app/Box.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "common/Numbers.h"
#include "parenting/Form16.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
Form16& openWindow(int minors)
{
    shared().MinorChildren = int16_t(minors);
    Form16& f = forms().get<Form16>();
    f.Show();
    return f;
}

// Types into a box key by key, as the user does: each key's release derives.
void type(VbTextBox* box, const char* keys)
{
    QTest::keyClicks(box->edit(), QString::fromLatin1(keys));
}

std::string row(Form16& f, int i)
{
    return (f.ClaimDays[i]->Text() + u'|' + f.PayerDays[i]->Text() + u'|' + f.PercentOfTimeValue[i]->Text() + u'|'
        + f.PayerPerCent[i]->Text())
        .toStdString();
}

void setNights(Form16& f, std::initializer_list<const char*> nights)
{
    int i = 0;
    for (const char* n : nights) f.ClaimDays[i++]->setText(QString::fromLatin1(n));
}
}

TEST(Form16, TypingDerivesTheChildsOtherBoxesAndTheAverage)
{
    struct Case {
        const char* name;
        int minors;
        int box; // 0 ClaimDays, 1 PayerDays, 2 PercentOfTimeValue, 3 PayerPerCent
        const char* keys;
        std::string child0, average;
    };
    const Case cases[] = {
        {"half the year", 1, 0, "182.5", "182.5|182.5|.500|.500", "182.5|182.5|.500|.500"},
        {"a claimant's share of .3", 1, 2, ".3", "109.5|255.5|.3|.700", "109.5|255.5|.300|.700"},
        {"letters in the other party's nights", 1, 1, "ab", "365.0|ab|1.000|.000", "365.0|0.0|1.000|.000"},
        {"none of the year", 1, 0, "0", "0|365.0|.000|1.000", "0.0|365.0|.000|1.000"},
        {"all of the year", 1, 0, "365", "365|0.0|1.000|.000", "365.0|0.0|1.000|.000"},
        // The average is read back from the boxes as they show the nights.
        {"other party's share", 1, 3, ".25", "273.8|91.3|.750|.25", "273.8|91.2|.750|.250"},
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form16& f = openWindow(c.minors);
        VbTextBox* boxes[] = {f.ClaimDays[0], f.PayerDays[0], f.PercentOfTimeValue[0], f.PayerPerCent[0]};
        type(boxes[c.box], c.keys);
        EXPECT_EQ(row(f, 0), c.child0) << c.name;
        EXPECT_EQ(row(f, 6), c.average) << c.name;
        EXPECT_TRUE(u.messages.empty()) << c.name;
    }
}

TEST(Form16, KeyReleaseDerivesButTextFromCodeDoesNot)
{
    freshUi();
    Form16& f = openWindow(2);
    f.ClaimDays[1]->setText(QStringLiteral("100"));
    EXPECT_EQ(f.PayerDays[1]->Text(), QString());
    EXPECT_EQ(f.ClaimDays[6]->Text(), QString());
    // Any key typed in the box derives, even one that changes nothing.
    f.ClaimDays[1]->edit()->end(false);
    QTest::keyClick(f.ClaimDays[1]->edit(), Qt::Key_Delete);
    EXPECT_EQ(row(f, 1), "100|265.0|.274|.726");
    // Two children, the youngest with none: the average is 50 nights.
    EXPECT_EQ(row(f, 6), "50.0|315.0|.137|.863");
    EXPECT_FLOAT_EQ(shared().ClaimChildShare[6], 50.0f / 365);
}

TEST(Form16, KeysThatOnlyMoveDoNotDeriveFromTheBoxTheyReach)
{
    // 120 typed: the share boxes show .329 and .671, which read back as
    // 120.1 nights.
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int pressedIn, releasedIn; // 0 ClaimDays, 1 PayerDays, 2 PercentOfTimeValue, 3 PayerPerCent
    };
    const Case cases[] = {
        {"Tab to the claimant's share", Qt::Key_Tab, Qt::NoModifier, 0, 2},
        {"Shift+Tab to the other party's share", Qt::Key_Backtab, Qt::ShiftModifier, 0, 3},
        {"Enter moving on to the claimant's share", Qt::Key_Return, Qt::NoModifier, 0, 2},
        {"Down arrow moving on to the other party's share", Qt::Key_Down, Qt::NoModifier, 0, 3},
        {"Right arrow inside the claimant's share", Qt::Key_Right, Qt::NoModifier, 2, 2},
        {"End inside the other party's share", Qt::Key_End, Qt::NoModifier, 3, 3},
        {"Shift alone inside the claimant's share", Qt::Key_Shift, Qt::ShiftModifier, 2, 2},
        // Copying a figure or selecting it types nothing either.
        {"Ctrl+C copying the claimant's share", Qt::Key_C, Qt::ControlModifier, 2, 2},
        {"Ctrl+A selecting the other party's share", Qt::Key_A, Qt::ControlModifier, 3, 3},
        {"Insert inside the other party's share", Qt::Key_Insert, Qt::NoModifier, 3, 3},
        {"F2 inside the claimant's share", Qt::Key_F2, Qt::NoModifier, 2, 2},
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form16& f = openWindow(1);
        VbTextBox* boxes[] = {f.ClaimDays[0], f.PayerDays[0], f.PercentOfTimeValue[0], f.PayerPerCent[0]};
        type(f.ClaimDays[0], "120");
        ASSERT_EQ(row(f, 0), "120|245.0|.329|.671") << c.name;
        QTest::keyPress(boxes[c.pressedIn]->edit(), c.key, c.modifiers);
        QTest::keyRelease(boxes[c.releasedIn]->edit(), c.key, c.modifiers);
        EXPECT_EQ(row(f, 0), "120|245.0|.329|.671") << c.name;
        EXPECT_EQ(shared().ClaimChildNights[0], 120) << c.name;
        EXPECT_EQ(f.ClaimDays[6]->Text(), QStringLiteral("120.0")) << c.name;
        EXPECT_TRUE(u.messages.empty()) << c.name;
    }
}

TEST(Form16, AnEditUndoneGivesTheChildBackAsItWas)
{
    // 120 typed: a digit typed after the share ".329" and undone derived the
    // child again from ".329", 120.1 nights where the box had shown 120.
    struct Case {
        const char* name;
        int box; // 0 ClaimDays, 1 PayerDays, 2 PercentOfTimeValue, 3 PayerPerCent
        const char* typed;
        bool byKeys; // Ctrl+Z, else the box's menu
    };
    const Case cases[] = {
        {"the claimant's share, Ctrl+Z", 2, "5", true},
        {"the other party's share, the menu", 3, "4", false},
        {"the other party's nights, Ctrl+Z", 1, "9", true},
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form16& f = openWindow(1);
        VbTextBox* boxes[] = {f.ClaimDays[0], f.PayerDays[0], f.PercentOfTimeValue[0], f.PayerPerCent[0]};
        type(f.ClaimDays[0], "120");
        ASSERT_EQ(row(f, 0), "120|245.0|.329|.671") << c.name;
        QLineEdit* e = boxes[c.box]->edit();
        e->setFocus();
        e->end(false);
        type(boxes[c.box], c.typed);
        ASSERT_NE(row(f, 0), "120|245.0|.329|.671") << c.name;
        if (c.byKeys) QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        else e->undo();
        EXPECT_EQ(row(f, 0), "120|245.0|.329|.671") << c.name;
        EXPECT_EQ(shared().ClaimChildNights[0], 120) << c.name;
        EXPECT_EQ(shared().PayerChildNights[0], 245) << c.name;
        EXPECT_EQ(shared().ClaimChildShare[0], Sng(120.0 / 365)) << c.name;
        EXPECT_EQ(f.ClaimDays[6]->Text(), QStringLiteral("120.0")) << c.name;
        EXPECT_TRUE(u.messages.empty()) << c.name;
    }
    // Nights typed into a child not yet entered and undone leave it empty.
    freshUi();
    Form16& f = openWindow(1);
    type(f.PayerDays[0], "200");
    ASSERT_EQ(row(f, 0), "165.0|200|.452|.548");
    QTest::keyClick(f.PayerDays[0]->edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(row(f, 0), "|||");
    EXPECT_EQ(shared().PayerChildNights[0], 0);
    // An edit undone only in part still derives from what the box shows.
    type(f.PayerDays[0], "20");
    QTest::keyClick(f.PayerDays[0]->edit(), Qt::Key_Home);
    QTest::keyClick(f.PayerDays[0]->edit(), Qt::Key_End);
    type(f.PayerDays[0], "0");
    ASSERT_EQ(row(f, 0), "165.0|200|.452|.548");
    QTest::keyClick(f.PayerDays[0]->edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(row(f, 0), "345.0|20|.945|.055");
}

TEST(Form16, APasteWithTheMouseDerivesAsTypingDoes)
{
    // Pasted from the box's menu, by the middle button or dropped: no key
    // comes up in the box, yet the child's other boxes must follow.
    struct Case {
        const char* name;
        int box; // 0 ClaimDays, 1 PayerDays, 2 PercentOfTimeValue, 3 PayerPerCent
        const char* pasted;
        std::string child0, average;
        bool refused;
    };
    const Case cases[] = {
        {"the claimant's nights", 0, "300", "300|65.0|.822|.178", "250.0|115.0|.685|.315", false},
        {"the other party's nights", 1, "100", "265.0|100|.726|.274", "232.5|132.5|.637|.363", false},
        {"a dollar-formatted count", 1, "$1,00", "265.0|$1,00|.726|.274", "232.5|132.5|.637|.363", false},
        {"the claimant's share", 2, ".3", "109.5|255.5|.3|.700", "154.8|210.3|.424|.576", false},
        {"nights beyond the year", 0, "400", "|||", "100.0|265.0|.274|.726", true},
        {"a share beyond the whole", 2, "2", "|||", "100.0|265.0|.274|.726", true},
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form16& f = openWindow(2);
        type(f.ClaimDays[0], "200");
        type(f.ClaimDays[1], "200");
        VbTextBox* boxes[] = {f.ClaimDays[0], f.PayerDays[0], f.PercentOfTimeValue[0], f.PayerPerCent[0]};
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        boxes[c.box]->edit()->selectAll();
        boxes[c.box]->edit()->paste();
        EXPECT_EQ(row(f, 0), c.child0) << c.name;
        EXPECT_EQ(row(f, 6), c.average) << c.name;
        EXPECT_EQ(u.messages.size(), c.refused ? 1u : 0u) << c.name;
        // What the formula reads agrees with what the child's boxes show.
        f.CalculateTierTotal();
        EXPECT_FLOAT_EQ(shared().ClaimTierNights[1], shared().ClaimChildNights[0]) << c.name;
        EXPECT_FLOAT_EQ(shared().ClaimChildNights[0] + shared().PayerChildNights[0], c.refused ? 0 : 365) << c.name;
    }
}

TEST(Form16, CtrlVPastesAndDerivesOnce)
{
    ScriptedUi& u = freshUi();
    Form16& f = openWindow(1);
    type(f.ClaimDays[0], "200");
    QApplication::clipboard()->setText(QStringLiteral(".25"));
    f.PayerPerCent[0]->edit()->selectAll();
    QTest::keyClick(f.PayerPerCent[0]->edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(row(f, 0), "273.8|91.3|.750|.25");
    EXPECT_TRUE(u.messages.empty());
    // Pasting a share beyond the whole asks once.
    QApplication::clipboard()->setText(QStringLiteral("1.5"));
    f.PercentOfTimeValue[0]->edit()->selectAll();
    QTest::keyClick(f.PercentOfTimeValue[0]->edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(row(f, 0), "|||");
}

TEST(Form16, SixChildrenTypedWithTabKeepTheirNights)
{
    freshUi();
    Form16& f = openWindow(6);
    f.ShareFrame[5]->setVisible(true);
    for (int i = 0; i < 6; ++i) {
        type(f.ClaimDays[i], "120");
        // Tab: pressed in the nights box, released in the share box it moves to.
        QTest::keyPress(f.ClaimDays[i]->edit(), Qt::Key_Tab);
        QTest::keyRelease(f.PercentOfTimeValue[i]->edit(), Qt::Key_Tab);
    }
    f.CalculateTierTotal();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(row(f, i), "120|245.0|.329|.671") << "child " << i + 1;
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(shared().ClaimTierNights[k], 120) << "family size " << k;
        EXPECT_EQ(shared().PayerTierNights[k], 245) << "family size " << k;
    }
}

TEST(Form16, ShareCheckEmptiesTheChildAndAsksAgain)
{
    const QString text = QStringLiteral(
        "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)");
    {
        // 400 nights: the derived share is over 1.
        ScriptedUi& u = freshUi();
        Form16& f = openWindow(2);
        f.ClaimDays[1]->setText(QStringLiteral("200"));
        type(f.ClaimDays[0], "400");
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
        EXPECT_EQ(u.messages[0].text, text);
        EXPECT_EQ(u.beeps, 2) << "its own beep and the message window's";
        EXPECT_EQ(row(f, 0), "|||");
        EXPECT_EQ(f.focusWidget(), f.PercentOfTimeValue[0]->edit());
        // The derivation went on with the emptied boxes.
        EXPECT_EQ(shared().ClaimChildNights[0], 0);
        EXPECT_EQ(f.ClaimDays[6]->Text(), QStringLiteral("100.0"));
    }
    {
        // "." and an emptied box pass; 1.5 fails on its last digit.
        ScriptedUi& u = freshUi();
        Form16& f = openWindow(1);
        type(f.PercentOfTimeValue[0], ".");
        QTest::keyClick(f.PercentOfTimeValue[0]->edit(), Qt::Key_Backspace);
        EXPECT_TRUE(u.messages.empty());
        type(f.PercentOfTimeValue[0], "1.");
        EXPECT_TRUE(u.messages.empty());
        type(f.PercentOfTimeValue[0], "5");
        EXPECT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(row(f, 0), "|||");
    }
    {
        // Code writing the share runs the check too; the average box is not checked.
        ScriptedUi& u = freshUi();
        Form16& f = openWindow(1);
        f.ClaimDays[0]->setText(QStringLiteral("20"));
        f.PercentOfTimeValue[0]->setText(QStringLiteral("2"));
        EXPECT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(row(f, 0), "|||");
        f.PercentOfTimeValue[6]->setText(QStringLiteral("2"));
        EXPECT_EQ(u.messages.size(), 1u);
    }
}

TEST(Form16, NightsOutsideTheYearFailTheShareCheckWhateverTheShareShows)
{
    const QString text = QStringLiteral(
        "Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)");
    struct Case {
        int box; // 0 ClaimDays, 1 PayerDays, 2 PercentOfTimeValue, 3 PayerPerCent
        const char* keys;
    };
    // 365.1 shows a share of "1.000", which passes as a text.
    const Case cases[] = { { 0, "365.1" }, { 0, "-0.1" }, { 1, "365.1" }, { 3, "1.0001" },
        { 2, "1.0001" } };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form16& f = openWindow(1);
        Form1& caseWindow = forms().get<Form1>();
        VbTextBox* boxes[] = { f.ClaimDays[0], f.PayerDays[0], f.PercentOfTimeValue[0], f.PayerPerCent[0] };
        type(boxes[c.box], c.keys);
        ASSERT_EQ(u.messages.size(), 1u) << c.keys;
        EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
        EXPECT_EQ(u.messages[0].text, text);
        EXPECT_EQ(row(f, 0), "|||") << c.keys;
        EXPECT_EQ(f.focusWidget(), f.PercentOfTimeValue[0]->edit()) << c.keys;
        // A derivation goes on with the emptied boxes: the other party has the year.
        if (c.box != 2) {
            EXPECT_EQ(row(f, 6), "0.0|365.0|.000|1.000") << c.keys;
        }
        EXPECT_EQ(shared().PayerChildNights[0], 0) << c.keys;
        f.CalculateTierTotal();
        EXPECT_FLOAT_EQ(shared().ClaimTierNights[1], 0) << c.keys;
        EXPECT_FLOAT_EQ(shared().PayerTierNights[1], 365) << c.keys;
        for (const char* name : { "ClaimDays", "PayerDays", "PayerPerCent", "PercentOfTimeValue" }) {
            const QString shown = caseWindow.ctl<VbTextBox>(QString::fromLatin1(name))->Text();
            EXPECT_FALSE(shown.contains(u'N') || shown.contains(u'I') || shown.startsWith(u'-')) << c.keys << name;
        }
    }
    // Exactly the whole year still passes.
    ScriptedUi& u = freshUi();
    Form16& f = openWindow(1);
    type(f.ClaimDays[0], "365.0");
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(row(f, 0), "365.0|0.0|1.000|.000");
}

TEST(Form16, FamilySizeAveragesFromTheBoxes)
{
    struct Case {
        const char* name;
        int minors;
        std::initializer_list<const char*> nights;
        std::vector<float> claim, payer;
        const char* averageShown;
    };
    const Case cases[] = {
        {"one child", 1, {"182.5"}, {182.5f}, {182.5f}, "182.5"},
        {"a halfway average", 4, {"100", "100", "100", "101"}, {100, 100, 100, 100.2f}, {265, 265, 265, 264.8f},
            "100.3"},
        {"thirds", 3, {"0", "365", "365"}, {0, 182.5f, 243.3f}, {365, 182.5f, 121.7f}, "243.3"},
        {"currency characters", 2, {"$1,00", " 200 "}, {100, 150}, {265, 215}, "150.0"},
    };
    for (const Case& c : cases) {
        freshUi();
        Form16& f = openWindow(c.minors);
        setNights(f, c.nights);
        f.CalculateTierTotal();
        const auto& s = shared();
        for (int k = 1; k <= c.minors; ++k) {
            EXPECT_EQ(s.ClaimTierNights[k], c.claim[k - 1]) << c.name << " size " << k;
            EXPECT_EQ(s.PayerTierNights[k], c.payer[k - 1]) << c.name << " size " << k;
        }
        EXPECT_EQ(f.ClaimDays[6]->Text(), QString::fromLatin1(c.averageShown)) << c.name;
        EXPECT_EQ(s.WorkingChildCount, c.minors) << c.name;
    }
    // The halfway average is kept unrounded beside its box.
    EXPECT_EQ(shared().ClaimChildNights[6], 150);
}

TEST(Form16, NightsPastTheSingleRangeShowNoAverage)
{
    freshUi();
    Form16& f = openWindow(2);
    setNights(f, {"1e39", "100"}); // as a case file edited by hand can hold them
    f.CalculateTierTotal();
    EXPECT_EQ(row(f, 6), "|||");
    Form1& caseWindow = forms().get<Form1>();
    for (const char* name : {"ClaimDays", "PayerDays", "PayerPerCent", "PercentOfTimeValue"})
        EXPECT_EQ(caseWindow.ctl<VbTextBox>(QLatin1String(name))->Text(), QString()) << name;
}

TEST(Form16, EightMinorsAverageTheYoungestSix)
{
    freshUi();
    Form16& f = openWindow(8);
    setNights(f, {"60", "60", "60", "60", "60", "90"});
    f.CalculateTierTotal();
    const auto& s = shared();
    EXPECT_EQ(s.MinorChildren, 8);
    EXPECT_EQ(s.WorkingChildCount, 6);
    EXPECT_EQ(s.ClaimTierNights[5], 60);
    EXPECT_EQ(s.ClaimTierNights[6], 65);
    EXPECT_EQ(s.PayerTierNights[6], 300);
    EXPECT_EQ(f.ClaimDays[6]->Text(), QStringLiteral("65.0"));
}

TEST(Form16, NoMinorsLeaveTheAverageRowAlone)
{
    freshUi();
    Form16& f = openWindow(0);
    f.ClaimDays[6]->setText(QStringLiteral("120"));
    shared().ClaimTierNights[1] = 44;
    f.ClaimDays[0]->setText(QStringLiteral("10"));
    f.CalculateTierTotal();
    EXPECT_EQ(shared().ClaimTierNights[1], 44);
    EXPECT_EQ(row(f, 6), "120.0|245.0|.329|.671");
}

TEST(Form16, CopyGivesOlderChildrenTheYoungestsNightsAsShown)
{
    {
        freshUi();
        Form16& f = openWindow(1);
        f.ClaimDays[0]->setText(QStringLiteral("100.25"));
        f.CopyTime->click();
        EXPECT_EQ(row(f, 1), "|||") << "one child: nothing happens";
        EXPECT_EQ(f.ClaimDays[6]->Text(), QString());
    }
    {
        freshUi();
        Form16& f = openWindow(3);
        f.ClaimDays[0]->setText(QStringLiteral("100.25"));
        f.ClaimDays[3]->setText(QStringLiteral("7"));
        f.CopyTime->click();
        EXPECT_EQ(row(f, 1), "100.3|264.8|.275|.725");
        EXPECT_EQ(row(f, 2), "100.3|264.8|.275|.725");
        EXPECT_EQ(f.ClaimDays[3]->Text(), QStringLiteral("7")) << "a fourth child's box is not touched";
        const auto& s = shared();
        EXPECT_EQ(s.ClaimChildNights[1], 100.3f);
        // (100.25 + 100.3 + 100.3) / 3 = 100.2833
        EXPECT_EQ(s.ClaimTierNights[3], 100.3f);
        EXPECT_EQ(s.ClaimTierNights[1], 100.2f) << "100.25 halves to the even tenth";
        EXPECT_EQ(s.PayerTierNights[1], 264.8f);
    }
}

TEST(Form16, CloseIsCancelledRecomputesAndHides)
{
    ScriptedUi& u = freshUi();
    Form16& f = openWindow(2);
    setNights(f, {"100", "200"});
    EXPECT_FALSE(forms().unload(f, 0));
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("form16")));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.WindowState(), VbForm::State::Maximized);
    const auto& s = shared();
    EXPECT_EQ(s.ClaimTierNights[2], 150);
    EXPECT_EQ(s.PayerTierNights[2], 215);
    EXPECT_EQ(s.ClaimTierNights[1], 100);
    EXPECT_EQ(row(f, 6), "150.0|215.0|.411|.589");
    EXPECT_TRUE(u.messages.empty());
    // It keeps the case's entries for the next showing.
    EXPECT_EQ(f.ClaimDays[1]->Text(), QStringLiteral("200"));
}

// Back from a message, the window shown normal at its width stays where it
// is: nothing is read back or placed again (where a restore from maximised
// has just put it, the window system may not have reported yet).
TEST(Form16, ActivationAfterAMessageLeavesTheWindowWhereItIs)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = {1920, 1080, 96, 96};
    Form16& f = forms().get<Form16>();
    ApplyFormSettings(f);
    f.Show();
    f.Form_Activate();
    ASSERT_EQ(f.WindowState(), VbForm::State::Normal);
    const float left = f.Left(), top = f.Top();
    const QPoint placed = f.pos();
    u.messageActions.push_back([](VbForm& box) { box.ctl<VbButton>(QStringLiteral("Command1"))->click(); });
    ShowMessage(QStringLiteral("Please ReEnter"), 0, QStringLiteral("Entry Error"));
    f.Form_Activate();
    EXPECT_EQ(f.pos(), placed);
    EXPECT_FLOAT_EQ(f.Left(), left);
    EXPECT_FLOAT_EQ(f.Top(), top);
    EXPECT_EQ(f.WindowState(), VbForm::State::Normal);
    EXPECT_FLOAT_EQ(f.Width(), Sng(8865 * double(shared().HorizontalScale)));
    // A resize by the user is still set back to the design width.
    f.resize(f.width() + 200, f.height());
    f.Form_Resize();
    EXPECT_FLOAT_EQ(f.Width(), Sng(8865 * double(shared().HorizontalScale)));
    EXPECT_TRUE(f.sizeAsPlaced());
}

TEST(Form16, ActivationReturnsToTheNormalStateAtItsDesignWidth)
{
    freshUi();
    Form16& f = forms().get<Form16>();
    shared().HorizontalScale = 1.28f;
    f.setWindowState(VbForm::State::Maximized);
    f.Form_Activate();
    EXPECT_EQ(f.WindowState(), VbForm::State::Normal);
    EXPECT_FLOAT_EQ(f.Width(), 8865 * 1.28f);
    f.setWidth(12000);
    f.Form_Resize();
    EXPECT_FLOAT_EQ(f.Width(), 8865 * 1.28f);
}

// A run's overnights check shows the window without waiting; "Calculate
// Parenting Time" then shows it again and waits for it. The window stayed an
// ordinary one: the case window took clicks and keys meanwhile, and a click
// on it put the parenting-time window behind it, out of sight, while the
// command still waited for it to close. Both ways of showing it first are
// checked: not shown yet, and already shown.
TEST(Form16, CalculateParentingTimeHoldsTheWindowUntilItClosesAlsoWhenItIsOpen)
{
    for (const bool openFirst : { false, true }) {
        SCOPED_TRACE(openFirst ? "already open" : "closed");
        freshUi();
        Form1& caseWindow = forms().get<Form1>();
        caseWindow.NumChild->setText(QStringLiteral("2"));
        caseWindow.NumMinor->setText(QStringLiteral("2"));
        caseWindow.Show();
        Form16& window = forms().get<Form16>();
        if (openFirst)
            window.Show(); // as the overnights check shows it
        setUi(makeQtUi());
        bool ran = false, shown = false;
        QWidget* modal = nullptr;
        QTimer::singleShot(0, [&] {
            ran = true;
            shown = window.isVisible();
            modal = QApplication::activeModalWidget();
            window.close();
        });
        caseWindow.SharedCalc->click();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(shown);
        EXPECT_EQ(modal, &window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    freshUi();
}
