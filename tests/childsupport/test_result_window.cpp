/*
 * Clicks the controls of the child support result window and checks what each click does to the
 * shared case state, the boxes and the case window behind. Run enters a case and opens the window
 * with monthly nets of 2000 for the claimant and 5000 for the other party, the figures the tests
 * measure against. Messages, answers, printer dialogs and opened documents go through the scripted
 * interface that u() returns, and NetRuns counts recomputations, so a refused command shows as a
 * message with a count of zero. Closing a window defers its deletion, so tests that expect it gone
 * must first send the posted DeferredDelete events.
 */
#include "ResultCase.h"

#include "childsupport/ChildSupport.h"
#include "childsupport/Form22.h"
#include "common/Settings.h"
#include "reports/Form6.h"
#include "reports/HelpDocuments.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QKeyEvent>

namespace {

using ResultWindow = ResultCase;

// Walks one window through a chain of adjustments and resets, each step starting from the state
// the last one left. IncomeAdjustState reads 1 with no net adjusted, 2 with the claimant's, 3 with
// the other party's and 4 with both, so the order of the rows matters.
TEST_F(ResultWindow, AdjustAndResetIncomeCycle)
{
    Form5& f = Run();
    ASSERT_TRUE(f.isVisible());
    ASSERT_EQ(shared().IncomeAdjustState, 1);

    struct Step {
        bool claimant;
        bool adjust;
        const char* typed; // nullptr: the box is left as it is
        int16_t state;
        bool recomputed;
        const char* message; // nullptr: none
        int beeps; // the command's own and the message window's
        float claimNet, payerNet; // after the step
    };
    // The first three rows trace the state: from 1, the claimant's 2,500 gives 2, the other
    // party's 0 makes it 4, and the claimant's reset leaves 3 with the net back at 2000. Zero is a
    // valid net; -1 is not. A refused entry keeps both state and nets. A reset with nothing
    // adjusted still recomputes and stays at 1, as the second of the two resets in a row shows.
    const Step steps[] = {
        { true, true, "$2,500.00", 2, true, nullptr, 0, 2500, 5000 },
        { false, true, "0", 4, true, nullptr, 0, 2500, 0 },
        { true, false, nullptr, 3, true, nullptr, 0, 2000, 0 },
        { true, true, "-1", 3, false, "Claimant's New Net Income Must Be $0 Or Greater", 1, 2000, 0 },
        { true, true, "", 3, false, "Please Enter The Claimant's New Monthly Net Income", 2, 2000, 0 },
        { true, true, "12'", 3, false, "Please Enter The Claimant's New Monthly Net Income", 2, 2000, 0 },
        { false, false, nullptr, 1, true, nullptr, 0, 2000, 5000 },
        { false, false, nullptr, 1, true, nullptr, 0, 2000, 5000 },
        { false, true, "1500", 3, true, nullptr, 0, 2000, 1500 },
        { false, true, "1,600", 3, true, nullptr, 0, 2000, 1600 },
        { false, true, "-1", 3, false, "The Other Party's New Net Income Must Be $0 Or Greater", 1, 2000, 1600 },
        { false, true, "", 3, false, "Please Enter The Other Party's New Monthly Net Income", 2, 2000, 1600 },
        { false, true, "1600", 3, true, nullptr, 0, 2000, 1600 },
        { true, true, "2000.5", 4, true, nullptr, 0, 2000.5f, 1600 },
        { false, false, nullptr, 2, true, nullptr, 0, 2000.5f, 5000 },
    };
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(i++);
        VbTextBox* box = step.claimant ? f.NewClaimNet : f.NewOtherNet;
        if (step.typed)
            box->setText(QString::fromLatin1(step.typed));
        // Taken after the row's text is set, so it is the text the command saw, and a refused
        // entry can be shown to stay in the box.
        const QString before = box->Text();
        // Messages and beeps pile up over the steps, so each step is measured against the counts
        // from just before its click.
        const std::size_t messages = u().messages.size();
        const int beeps = u().beeps;
        NetRuns() = 0;
        // The row picks one of four buttons: Adjust or Reset, for the claimant or for the other
        // party.
        if (step.adjust)
            (step.claimant ? f.ChangeClaimant : f.ChangeOther)->click();
        else
            (step.claimant ? f.ResetClaimant : f.ResetOther)->click();

        EXPECT_EQ(shared().IncomeAdjustState, step.state);
        EXPECT_EQ(NetRuns(), step.recomputed ? 1 : 0);
        EXPECT_EQ(u().beeps - beeps, step.beeps);
        if (step.message) {
            ASSERT_EQ(u().messages.size(), messages + 1);
            EXPECT_EQ(u().messages.back().text, QString::fromLatin1(step.message));
            EXPECT_EQ(u().messages.back().title, QStringLiteral("Entry Error"));
            EXPECT_EQ(u().messages.back().buttons, QStringList { QStringLiteral("OK") });
        } else {
            EXPECT_EQ(u().messages.size(), messages);
        }
        // Only an empty or unreadable entry takes the focus.
        if (step.beeps == 2) {
            // An entry that can be read but is below zero beeps once and is not checked for focus;
            // two beeps mark the entry that could not be read as an amount.
            EXPECT_EQ(f.focusWidget(), box->edit());
        }
        // Reset empties its own box; everything else leaves the text as typed.
        EXPECT_EQ(box->Text(), step.adjust ? before : QString());
        EXPECT_FLOAT_EQ(shared().ClaimMonthlyNet, step.claimNet);
        EXPECT_FLOAT_EQ(shared().PayerMonthlyNet, step.payerNet);
    }
    // The other party's reset left the claimant's typed net alone.
    EXPECT_EQ(f.NewClaimNet->Text(), QStringLiteral("2000.5"));
    // The adjustment is held as the case's net minus the typed one: 2000 - 2000.5 = -0.5. A typed
    // net above the case's net therefore gives a negative figure.
    EXPECT_FLOAT_EQ(shared().ClaimManualNetAdjust, -0.5f);
}

// Line ends, tabs and the space after a dollar sign around a pasted amount must not make it
// unreadable.
TEST_F(ResultWindow, ANetPastedWithItsLineEndsIsTheAmountItShows)
{
    Form5& f = Run();
    struct Case {
        const char* pasted;
        float net;
    };
    const Case cases[] = {
        {"2,500.00\r\n", 2500}, {"\r\n2,500.00", 2500}, {"\r\n$ 2,500.00\r\n", 2500}, {"\t1800\n", 1800},
    };
    for (const Case& c : cases) {
        f.NewClaimNet->setText(QString::fromLatin1(c.pasted));
        f.ChangeClaimant->click();
        EXPECT_TRUE(u().messages.empty()) << c.pasted;
        EXPECT_FLOAT_EQ(shared().ClaimMonthlyNet, c.net) << c.pasted;
        // Puts the claimant back to 2000 and empties the box, so the next paste is not measured
        // against an adjusted net.
        f.ResetClaimant->click();
    }
}

// The new net is checked as the run reads it: what the check lets through is
// the amount the support is worked from, and what it refuses runs nothing.
TEST_F(ResultWindow, TheNewNetIsCheckedAsTheRunReadsIt)
{
    Form5& f = Run();
    // Two refusals are told apart: this one is for text that gives no usable number, the next for
    // a number that is below zero.
    const char* const enter = "Please Enter The Claimant's New Monthly Net Income";
    const char* const below = "Claimant's New Net Income Must Be $0 Or Greater";
    struct Case {
        QString typed;
        const char* message; // nullptr: taken
        float net; // the claimant's net after it
    };
    // The minus sign counts on either side of the dollar sign. 1e39 is beyond the largest float,
    // about 3.4e38, so it is refused as unreadable; -1e39 gets the same message and not the one
    // for negative amounts, so range goes before sign. An exponent within range is read: 1.5E3 is
    // 1500. No-break, narrow no-break and thin spaces are passed over like plain ones, even
    // between digits.
    const Case cases[] = {
        { QString(), enter, 2000 },
        { QStringLiteral("   "), enter, 2000 },
        { QStringLiteral("abc"), enter, 2000 },
        { QStringLiteral("12abc"), enter, 2000 },
        { QStringLiteral("$1,250.00"), nullptr, 1250 },
        { QStringLiteral(" $ 1,250 "), nullptr, 1250 },
        { QStringLiteral("-1"), below, 2000 },
        { QStringLiteral("-$1,250.00"), below, 2000 },
        { QStringLiteral("$-5"), below, 2000 },
        { QStringLiteral("1e39"), enter, 2000 },
        { QStringLiteral("-1e39"), enter, 2000 },
        { QStringLiteral("1.5E3"), nullptr, 1500 },
        { QStringLiteral("1,250.00\r\n"), nullptr, 1250 },
        { QStringLiteral("\r\n1,250.00"), nullptr, 1250 },
        { QStringLiteral("1\u00A0250"), nullptr, 1250 },
        { QStringLiteral("$\u202F1\u2009250.50"), nullptr, 1250.5f },
        { QStringLiteral("\u00A0-300"), below, 2000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Cleared for each case so that the one message expected below is at index 0.
        u().messages.clear();
        NetRuns() = 0;
        f.NewClaimNet->setText(c.typed);
        f.ChangeClaimant->click();
        if (c.message) {
            ASSERT_EQ(u().messages.size(), 1u);
            EXPECT_EQ(u().messages[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(NetRuns(), 0);
            // Still 1, as the run left it: a refused entry must not count as an adjustment.
            EXPECT_EQ(shared().IncomeAdjustState, 1);
        } else {
            EXPECT_TRUE(u().messages.empty());
            EXPECT_EQ(NetRuns(), 1);
            EXPECT_EQ(shared().IncomeAdjustState, 2);
        }
        EXPECT_FLOAT_EQ(shared().ClaimMonthlyNet, c.net);
        // A refused entry changed nothing, so there is nothing to put back. After a taken one the
        // state is 2, and without the reset the next case would not start from 1 and 2000.
        if (!c.message)
            f.ResetClaimant->click();
    }
}

// The quote has to come in as a key press, since it is the typing that is under test; setText only
// supplies the digits before it.
TEST_F(ResultWindow, TypedDoubleQuoteArrivesAsAnApostrophe)
{
    Form5& f = Run();
    f.NewClaimNet->setText(QStringLiteral("12"));
    // The cursor goes behind the two digits, so the quote is added at the end and the result is
    // 12' and not '12.
    f.NewClaimNet->edit()->setCursorPosition(2);
    QKeyEvent quote(QEvent::KeyPress, Qt::Key_QuoteDbl, Qt::ShiftModifier, QStringLiteral("\""));
    // sendEvent delivers the key before it returns, so the text can be read on the next line.
    QCoreApplication::sendEvent(f.NewClaimNet->edit(), &quote);
    EXPECT_EQ(f.NewClaimNet->Text(), QStringLiteral("12'"));
    f.ChangeClaimant->click();
    ASSERT_EQ(u().messages.size(), 1u);
    // The apostrophe stays in the entry and makes it unreadable; the 12 in front of it is not
    // taken as the amount.
    EXPECT_EQ(u().messages[0].text, QStringLiteral("Please Enter The Claimant's New Monthly Net Income"));
    EXPECT_EQ(shared().IncomeAdjustState, 1);
}

// Adjust and Reset check the whole case again before they touch any state. If that check fails,
// the state, both boxes, the support and the worksheet column must be as they were.
TEST_F(ResultWindow, AFailedCaseCheckStopsAdjustAndResetWithNothingChanged)
{
    Form5& f = Run();
    Form1& caseWindow = forms().get<Form1>();
    ASSERT_FALSE(caseWindow.isVisible());
    f.NewOtherNet->setText(QStringLiteral("3000"));
    f.ChangeOther->click();
    // With only the other party adjusted, a command that ran in spite of the failed check would
    // show: Adjust for the claimant would give 4, and Reset for the other party would give 1.
    ASSERT_EQ(shared().IncomeAdjustState, 3);
    const QString supportBefore = caseWindow.ChildSupport->Text();
    const QString columnBefore = f.Picture5->text();

    // Damaged behind the result window: the check fails on it.
    caseWindow.ClaimDependents->setText(QStringLiteral("x"));
    f.NewClaimNet->setText(QStringLiteral("2500"));
    // The buttons share one damaged case and nothing is put back between them, so a change let
    // through by one would also fail the checks of those after it.
    for (VbButton* command : { f.ChangeClaimant, f.ResetOther, f.ResetClaimant, f.ChangeOther }) {
        SCOPED_TRACE(command->name().toStdString());
        const std::size_t messages = u().messages.size();
        NetRuns() = 0;
        command->click();
        ASSERT_EQ(u().messages.size(), messages + 1);
        EXPECT_EQ(u().messages.back().text,
            QStringLiteral("Please ReEnter The Total Number Of Claimant's State Tax Exemptions (Including Claimant)"));
        EXPECT_EQ(NetRuns(), 0);
        EXPECT_EQ(shared().IncomeAdjustState, 3);
        // A reset that runs empties its own box, so a box still holding its text shows that the
        // check comes before the emptying.
        EXPECT_EQ(f.NewClaimNet->Text(), QStringLiteral("2500"));
        EXPECT_EQ(f.NewOtherNet->Text(), QStringLiteral("3000"));
        EXPECT_EQ(caseWindow.ChildSupport->Text(), supportBefore);
        EXPECT_EQ(f.Picture5->text(), columnBefore);
        // The case window stays hidden behind the result window.
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(caseWindow.isVisible());
    }

    // Mended, the command runs.
    caseWindow.ClaimDependents->setText(QStringLiteral("1"));
    NetRuns() = 0;
    f.ChangeClaimant->click();
    // The 2500 left in the box is now taken, and with the other party's 3000 still in force both
    // nets are adjusted, hence 4.
    EXPECT_EQ(shared().IncomeAdjustState, 4);
    EXPECT_EQ(NetRuns(), 1);
}

// A net typed into a box but not adjusted is no net of the case: the
// switches, which recompute, keep the nets last adjusted, whatever the box
// holds by then, and Adjust Income takes a new one as before.
TEST_F(ResultWindow, AnEditNotAdjustedLeavesTheNetsInForce)
{
    Form5& f = Run();
    auto& s = shared();
    f.NewClaimNet->setText(QStringLiteral("$2,500"));
    f.ChangeClaimant->click();
    f.NewOtherNet->setText(QStringLiteral("4000"));
    f.ChangeOther->click();
    // Both nets are adjusted, so the checks in the loop cover the two sides at once.
    ASSERT_EQ(s.IncomeAdjustState, 4);
    const QString support = forms().get<Form1>().ChildSupport->Text();
    const QString column = f.Picture5->text();
    // Unreadable, empty, negative and too large entries are here, and 3,5OO with letters for the
    // zeros. 9000 is a valid amount and must be passed over just the same, because it was not
    // adjusted.
    for (const char* edit : { "abc", "", "-500", "1e39", "3,5OO", "9000" }) {
        SCOPED_TRACE(edit);
        // Each switch twice, so the worksheet comes back to its first drawing.
        for (VbButton* command : { f.Tier, f.Tier, f.ShowReasonable, f.ShowReasonable }) {
            f.NewClaimNet->setText(QString::fromLatin1(edit));
            f.NewOtherNet->setText(QString::fromLatin1(edit));
            NetRuns() = 0;
            u().messages.clear();
            command->click();
            // The switch does recompute, so the nets below come out of a new run and are not just
            // left from the last one.
            EXPECT_EQ(NetRuns(), 1);
            EXPECT_TRUE(u().messages.empty());
            EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 2500);
            EXPECT_FLOAT_EQ(s.PayerMonthlyNet, 4000);
            // The stored differences are what carry the nets from run to run: 2000 - 2500 = -500
            // for the claimant and 5000 - 4000 = 1000 for the other party.
            EXPECT_FLOAT_EQ(s.ClaimManualNetAdjust, 2000 - 2500);
            EXPECT_FLOAT_EQ(s.PayerManualNetAdjust, 5000 - 4000);
            EXPECT_EQ(s.IncomeAdjustState, 4);
            // The box keeps what was typed.
            EXPECT_EQ(f.NewClaimNet->Text(), QString::fromLatin1(edit));
        }
        // Support and column are compared after the inner loop, when both switches are back where
        // they were; halfway through, the worksheet may be drawn differently.
        EXPECT_EQ(forms().get<Form1>().ChildSupport->Text(), support);
        EXPECT_TRUE(f.Picture5->text() == column);
    }
    // Adjusted, the edit is in force.
    f.NewClaimNet->setText(QStringLiteral("3,000"));
    f.ChangeClaimant->click();
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 3000);
    // The net in force is now 3000, so an unreadable edit must fall back to that and neither to
    // the 2500 before it nor to the case's 2000.
    f.NewClaimNet->setText(QStringLiteral("abc"));
    f.Tier->click();
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 3000);
    // Reset ends the claimant's; the other party's stays.
    f.ResetClaimant->click();
    // One more run after the reset shows that the claimant's net stays at the case's 2000 and that
    // the reset did not take the other party's 4000 with it.
    f.Tier->click();
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 2000);
    EXPECT_FLOAT_EQ(s.PayerMonthlyNet, 4000);
}

TEST_F(ResultWindow, SwitchesFlipAndRecomputeOnlyFromTheirTwoValues)
{
    Form5& f = Run();
    auto& s = shared();
    f.ShowReasonable->click();
    EXPECT_EQ(s.ReasonableCoverageDisplay, QStringLiteral("Hide"));
    f.ShowReasonable->click();
    EXPECT_EQ(s.ReasonableCoverageDisplay, QStringLiteral("Show"));
    f.Tier->click();
    EXPECT_EQ(s.ShowTiers, 1);
    f.Tier->click();
    EXPECT_EQ(s.ShowTiers, 0);
    // Four clicks since the window opened, one recomputation each.
    EXPECT_EQ(NetRuns(), 4);

    // Neither value is one the switches know: the comparison is case-sensitive, so "show" is not
    // "Show", and 2 is neither 0 nor 1. The clicks must leave both values alone and start no run,
    // so the count stays at 4.
    s.ReasonableCoverageDisplay = QStringLiteral("show");
    s.ShowTiers = 2;
    f.ShowReasonable->click();
    f.Tier->click();
    EXPECT_EQ(s.ReasonableCoverageDisplay, QStringLiteral("show"));
    EXPECT_EQ(s.ShowTiers, 2);
    EXPECT_EQ(NetRuns(), 4);
}

// The result window is hidden, not unloaded, while its image is shown. That keeps its controls
// valid over the three rounds, and each way out of the image window must bring the same window
// back with its typed net.
TEST_F(ResultWindow, ScreenImageHidesTheButtonsAndTheReturnBringsThemBack)
{
    QTemporaryDir dir;
    u().pdfPath = dir.filePath(QStringLiteral("result.pdf"));
    Form5& f = Run();
    f.NewClaimNet->setText(QStringLiteral("2500"));
    f.ChangeClaimant->click();
    // These nine must be gone from the image and shown again afterwards; ShowReasonable and
    // ButtonPlus3 are left out because they stay shown.
    const std::vector<VbControl*> nine { f.ChangeClaimant, f.ChangeOther, f.ResetOther, f.ResetClaimant,
        f.ReturnToDataCommand, f.Tier, f.UCSO, f.ButtonPlus1, f.ButtonPlus2 };
    // These turn white for the image and must go back to the shared form colour, not to a fixed
    // grey.
    const std::vector<VbControl*> surfaces { f.Frame1, f.Frame2, f.Frame5, f.Frame6, f.Frame7, f.Frame9, f.Label1,
        f.Label2 };

    // The image window can be left through its portrait button, its cancel button or its close
    // box, and all three have to restore the result window.
    enum Way { Portrait, CancelButton, CloseBox };
    for (Way way : { Portrait, CancelButton, CloseBox }) {
        SCOPED_TRACE(int(way));
        f.PrintScreenImage->click();
        EXPECT_EQ(shared().ScreenImageSource, 5);
        EXPECT_FALSE(f.isVisible());
        ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form5")));
        for (VbControl* c : nine)
            EXPECT_FALSE(c->Visible()) << c->name().toStdString();
        EXPECT_TRUE(f.TradeMark->Visible());
        EXPECT_TRUE(f.ShowReasonable->Visible());
        EXPECT_TRUE(f.ButtonPlus3->Visible());
        for (VbControl* c : surfaces)
            EXPECT_EQ(c->BackColor(), Colors::White) << c->name().toStdString();
        EXPECT_EQ(f.WindowState(), VbForm::State::Maximized);
        Form6& image = forms().get<Form6>();
        ASSERT_TRUE(image.isVisible());
        EXPECT_FALSE(image.Picture3->Picture().isNull());

        // Every round has to leave the window fully restored, since the next one starts by
        // clicking PrintScreenImage on it again.
        if (way == Portrait)
            image.Command3->click();
        else if (way == CancelButton)
            image.Command4->click();
        else
            image.close();
        EXPECT_TRUE(f.isVisible());
        for (VbControl* c : nine)
            EXPECT_TRUE(c->Visible()) << c->name().toStdString();
        EXPECT_FALSE(f.TradeMark->Visible());
        for (VbControl* c : surfaces)
            EXPECT_EQ(c->BackColor(), shared().FormGreyColor) << c->name().toStdString();
        // The typed net is still the one the formula uses.
        EXPECT_EQ(f.NewClaimNet->Text(), QStringLiteral("2500"));
        EXPECT_EQ(shared().IncomeAdjustState, 2);
    }
    // Looked at after all the rounds, so it shows that a PDF was written but not in which round.
    EXPECT_TRUE(QFile::exists(u().pdfPath));
    EXPECT_TRUE(u().messages.empty());
    // A run started from outside the window still reads the adjusted net, so the trip through the
    // image did not drop it.
    CalculateChildSupport();
    EXPECT_FLOAT_EQ(shared().ClaimMonthlyNet, 2500);
}

// The product panel stands over the two buttons of the Case Data frame that
// stay shown in a screen image. Each edge fitted on its own, a button could
// end a pixel past the panel: the image then showed a sliver of its border
// beside the panel (at 1366 x 768 with a scale of 0.8, for one).
TEST_F(ResultWindow, TheProductPanelCoversTheButtonsLeftShownOnEveryScreen)
{
    struct Screen {
        int width, height;
        double dpi;
        const char* monAdj;
    };
    for (const Screen& s : { Screen { 800, 600, 96, "1" }, Screen { 1024, 768, 96, "1" }, Screen { 1366, 768, 96, "0.8" },
             Screen { 1366, 768, 96, "1" }, Screen { 1280, 1024, 96, "0.9" }, Screen { 1920, 1080, 120, "0.8" },
             Screen { 1600, 900, 96, "0.7" }, Screen { 1440, 900, 96, "1" } }) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 at %3 dpi, MonAdj %4").arg(s.width).arg(s.height).arg(s.dpi).arg(s.monAdj).toStdString());
        // Each screen needs a fresh fixture, so it is torn down and set up by hand. The calls stay
        // paired: the first TearDown ends the framework's own SetUp, and the framework's last
        // TearDown ends the final SetUp here.
        TearDown();
        SetUp();
        // Screen and scale must be set after SetUp and before Run, because the window is laid out
        // from them when it opens.
        u().screenInfo = { s.width, s.height, s.dpi, s.dpi };
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(s.monAdj));
        Form5& f = Run();
        f.PrintScreenImage->click();
        ASSERT_TRUE(f.TradeMark->Visible());
        // geometry() is relative to the parent widget, so panel and buttons can be compared this
        // way only while they share a parent.
        const QRect panel = f.TradeMark->widget()->geometry();
        for (VbControl* button : { static_cast<VbControl*>(f.ShowReasonable), static_cast<VbControl*>(f.ButtonPlus3) }) {
            ASSERT_TRUE(button->Visible());
            EXPECT_TRUE(panel.contains(button->widget()->geometry())) << button->name().toStdString();
        }
        // Leaves the image window before the next round tears the fixture down.
        forms().get<Form6>().Command4->click();
    }
}

TEST_F(ResultWindow, CalculatorOpenersHideTheWindowAndKeepTheTypedNet)
{
    Form5& f = Run();
    f.NewOtherNet->setText(QStringLiteral("4000"));
    f.ChangeOther->click();
    QStringList opened;
    // Stands in for the calculators and records the window names asked for. The check inside shows
    // that CalculatorCaller is already set when the opener is called, not just after the click.
    resultWindowLinks().openCalculator = [&](const QString& window) {
        EXPECT_EQ(shared().CalculatorCaller, 5);
        opened << window;
        return true;
    };
    for (VbMenu* item : { f.DB, f.Finn, f.t72, f.BV }) {
        // The item before has hidden the window, so it is shown again; otherwise the check that
        // this click hides it would prove nothing.
        f.Show();
        // Cleared so that the 5 has to come from this click and not from the one before.
        shared().CalculatorCaller = 0;
        item->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(shared().CalculatorCaller, 5);
    }
    EXPECT_EQ(opened,
        (QStringList { QStringLiteral("Form7"), QStringLiteral("FormFin"), QStringLiteral("Form72t"),
            QStringLiteral("Form21") }));
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form5")));
    EXPECT_EQ(f.NewOtherNet->Text(), QStringLiteral("4000"));
    EXPECT_EQ(shared().IncomeAdjustState, 3);
}

// The close box ends the adjustments but leaves the payer dialog loaded with its choice. The test
// for ReturnToDataCommand below expects the opposite for the dialog, so the two ways out must not
// be merged.
TEST_F(ResultWindow, CloseBoxEndsTheRunButKeepsThePayerChoices)
{
    Form5& f = Run();
    f.NewClaimNet->setText(QStringLiteral("2500"));
    f.ChangeClaimant->click();
    // Asking for the form loads it without showing it, which is enough to see whether closing the
    // result window unloads it.
    forms().get<Form22>();
    shared().OMPayerChosen = 1;

    f.close();
    // Deletes the closed window at once. From here on f refers to a destroyed object and must not
    // be used, so the box is looked up anew below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form5")));
    EXPECT_TRUE(forms().get<Form1>().isVisible());
    EXPECT_EQ(shared().IncomeAdjustState, 0);
    EXPECT_EQ(shared().OMPayerChosen, 1);
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form22")));

    // A later run, as the alimony bonus makes one, reads no typed net.
    CalculateChildSupport();
    // The adjusted 2500 went with the window, so the run works from the case's own 2000.
    EXPECT_FLOAT_EQ(shared().ClaimMonthlyNet, 2000);
    EXPECT_TRUE(forms().get<Form5>().NewClaimNet->Text().isEmpty());
}

TEST_F(ResultWindow, ReturnToTheCaseWindowClosesTheRun)
{
    Form5& f = Run();
    f.NewClaimNet->setText(QStringLiteral("2500"));
    f.NewOtherNet->setText(QStringLiteral("4500"));
    f.ChangeClaimant->click();
    f.ChangeOther->click();
    forms().get<Form22>();
    shared().OMPayerChosen = 1;

    // Unlike the close box, this button also unloads the payer dialog and puts OMPayerChosen back
    // to 0.
    f.ReturnToDataCommand->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form5")));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form22")));
    EXPECT_EQ(shared().OMPayerChosen, 0);
    EXPECT_EQ(shared().IncomeAdjustState, 0);
    EXPECT_TRUE(forms().get<Form1>().isVisible());

    // A second run must start as the first did, with empty boxes, state 1 and the case's own nets
    // of 2000 and 5000.
    Form5& again = Run();
    EXPECT_TRUE(again.NewClaimNet->Text().isEmpty());
    EXPECT_TRUE(again.NewOtherNet->Text().isEmpty());
    EXPECT_EQ(shared().IncomeAdjustState, 1);
    EXPECT_FLOAT_EQ(shared().ClaimMonthlyNet, 2000);
    EXPECT_FLOAT_EQ(shared().PayerMonthlyNet, 5000);
}

TEST_F(ResultWindow, QuitAskedAndAnsweredNoChangesNothing)
{
    Form5& f = Run();
    u().answers = { "No" };
    f.QuitProgram->click();
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_EQ(u().messages[0].text, QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"));
    EXPECT_EQ(u().messages[0].title, QStringLiteral("Exit"));
    EXPECT_EQ(u().messages[0].buttons, (QStringList { QStringLiteral("Yes"), QStringLiteral("No") }));
    // After No, the flag, the program and the window must be as before the question, so that it
    // can be asked again below.
    EXPECT_EQ(shared().QuitConfirmed, 0);
    EXPECT_FALSE(u().ended);
    EXPECT_TRUE(f.isVisible());

    u().answers = { "Yes" };
    f.QuitProgram->click();
    EXPECT_EQ(shared().QuitConfirmed, 1);
    EXPECT_TRUE(u().ended);
    // Every window was asked to unload; the case window and the parenting-time
    // window only ever hide, and the program ends.
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form5")));
}

// Covers both outcomes of opening the index page, found and not found, and then a page that is
// there but has no program to show it.
TEST_F(ResultWindow, PrinterSetupAndTheAssetIndexGoThroughTheSeam)
{
    Form5& f = Run();
    u().printerDialogAnswers = { false };
    f.PrinterSetup->click();
    // The scripted answer has been used up, which shows that the dialog was really asked for;
    // turning it down gives no message.
    EXPECT_TRUE(u().printerDialogAnswers.empty());
    EXPECT_TRUE(u().messages.empty());

    QTemporaryDir folder;
    // The folder is still empty, so the page is missing: nothing may be opened, and the message
    // has to name the file.
    SetProgramFolder(folder.path());
    f.AVI->click();
    EXPECT_TRUE(u().openedDocuments.empty());
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_TRUE(u().messages[0].text.contains(QStringLiteral("valuation-calculators.html")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("help")));
    QFile index(folder.filePath(QStringLiteral("help/valuation-calculators.html")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // An empty file will do, as only its presence decides whether it is opened.
    index.close();
    f.AVI->click();
    ASSERT_EQ(u().openedDocuments.size(), 1u);
    EXPECT_TRUE(u().openedDocuments[0].endsWith(QStringLiteral("/help/valuation-calculators.html")));
    // Still the one message from the missing page; a page that opens adds none.
    EXPECT_EQ(u().messages.size(), 1u);
    u().documentResult = OpenResult::NoHandler;
    f.AVI->click();
    ASSERT_EQ(u().messages.size(), 2u);
    EXPECT_TRUE(u().messages[1].text.contains(QStringLiteral("valuation-calculators.html")));
    // The program folder is set outside this test's scope, while the temporary folder is deleted
    // at the end of it, so the path must not stay in force.
    SetProgramFolder(QString());
}

// Every handed-over command is replaced by a recorder, and the recorded list checks both that each
// one arrives and that none calls another's link.
TEST_F(ResultWindow, HandedOverCommandsReachTheirOwners)
{
    Form5& f = Run();
    QStringList calls;
    auto& links = resultWindowLinks();
    links.showTaxCredits = [&](int party) { calls << QStringLiteral("credits %1").arg(party); };
    links.previewReport = [&]() { calls << QStringLiteral("preview"); };
    links.runUCSO = [&]() { calls << QStringLiteral("ucso"); };
    links.changeName = [&]() { calls << QStringLiteral("name"); };
    links.bonusRun = [&]() { calls << QStringLiteral("bonus"); };
    links.runFlip = [&]() { calls << QStringLiteral("flip"); };
    // The numbering runs against the names: ButtonPlus2 passes party 0 and ButtonPlus1 passes
    // party 1. Swapping them would show the wrong party's credits.
    f.ButtonPlus2->click();
    f.ButtonPlus1->click();
    f.PreviewReport->click();
    f.UCSO->click();
    f.Change_Name->click();
    f.BonusRun->click();
    f.RunFlip->click();
    EXPECT_EQ(calls,
        (QStringList { QStringLiteral("credits 0"), QStringLiteral("credits 1"), QStringLiteral("preview"),
            QStringLiteral("ucso"), QStringLiteral("name"), QStringLiteral("bonus"), QStringLiteral("flip") }));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(ResultWindow, LayoutAndCaptions)
{
    Form5& f = Run();
    EXPECT_EQ(f.Caption(), QStringLiteral("RECOMMENDED CHILD SUPPORT"));
    EXPECT_EQ(f.Tier->Caption(), QStringLiteral("Show Tier Hide Tier"));
    EXPECT_EQ(f.ShowReasonable->Caption(), QStringLiteral("Show/Hide Reasonable Coverage Cost"));
    EXPECT_EQ(f.File->Caption(), QStringLiteral("     File"));
    EXPECT_EQ(f.Flip->Caption(), QStringLiteral("     Dependency/Overnight Flip Calculator"));
    EXPECT_FALSE(f.TradeMark->Visible());
    for (VbButton* b : { f.ChangeClaimant, f.ResetOther, f.Tier, f.UCSO, f.ButtonPlus1, f.ButtonPlus3 })
        EXPECT_EQ(b->Tag, QStringLiteral("1000"));
    // The notes are two lines high, whatever the screen.
    EXPECT_FLOAT_EQ(f.Picture3->design().height, 405);
}

// Covers both keys, Enter on the keypad for Apply and Return for Cancel, sent straight to the
// button's widget without opening the dialog as a modal window.
TEST_F(ResultWindow, EnterPressesThePayerDialogsFocusedButton)
{
    Run();
    Form22& d = forms().get<Form22>();
    d.ClaimOMS[1]->setValue(true);
    QTest::keyClick(d.Apply->widget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(shared().OMPayerChosen, 1);
    EXPECT_FALSE(d.isVisible());
    // Apply only hid the dialog, so this is the same window again. Cancel unloads it, and d must
    // not be used once the deferred deletion below has run.
    QTest::keyClick(forms().get<Form22>().Cancel->widget(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form22")));
    EXPECT_EQ(shared().OMPayerChosen, 0);
}

} // namespace
