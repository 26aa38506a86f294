/*
 * Drives the dialog that imputes a party's income and checks what it shows, what it stores in the
 * shared wages and in which order. The helpers choose list entries as a user would, compare the
 * five displayed figures, and stand in for the income windows so that their yearly command is
 * recorded. Some tests fetch the form from forms() and work on it directly; the others queue
 * actions in modalActions before calling OpenImputeDialog, which runs them while the dialog is
 * open. Each case starts with freshUi(), since forms and shared values are reached through global
 * accessors.
 */
#include "ScriptedUi.h"

#include "common/SharedValues.h"
#include "income/Form23.h"
#include "pension_business/PartyWindows.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Replaces the income windows' yearly command with a recorder while the object lives. An entry
// holds the party number and that party's wages at the moment of the call, which is how a test
// tells whether the command came before or after the imputed amount was stored. The destructor has
// to clear the hook, because the lambda captures this object.
struct FakeIncomeWindows {
    std::vector<QString> calls;
    FakeIncomeWindows()
    {
        auto& w = partyWindows();
        w = PartyWindowCalls {};
        w.incomeYearly = [this](int p) {
            calls.push_back(QStringLiteral("Yearly %1 wages %2")
                                .arg(p)
                                .arg(double(p == 0 ? shared().ClaimWages : shared().PayerWages)));
        };
    }
    ~FakeIncomeWindows() { partyWindows() = PartyWindowCalls {}; }
};

void pick(VbComboBox* combo, const char* entry)
{
    const int i = combo->combo()->findText(QString::fromLatin1(entry));
    // A missing entry ends only this helper; the calling test goes on with the old choice.
    ASSERT_GE(i, 0) << entry;
    combo->combo()->setCurrentIndex(i);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is sent by
    // hand.
    emit combo->combo()->activated(i);
}

struct Shown {
    QString hourly, monthly, yearly, medianYear, medianMonth;
};
Shown shown(const Form23& d)
{
    return { d.Hourly->Text(), d.MoMin->Text(), d.YrMin->Text(), d.GrossMedianYr->Text(), d.GrossMedian->Text() };
}
// Compares field by field so that a failure names the figure that differs; the checks are not
// fatal, so one run reports all five.
void expectShown(const Form23& d, const Shown& e)
{
    const Shown s = shown(d);
    EXPECT_EQ(s.hourly, e.hourly);
    EXPECT_EQ(s.monthly, e.monthly);
    EXPECT_EQ(s.yearly, e.yearly);
    EXPECT_EQ(s.medianYear, e.medianYear);
    EXPECT_EQ(s.medianMonth, e.medianMonth);
}

TEST(Form23, OpensOnMichiganAndTheYoungestMaleWorkersNothingImputed)
{
    freshUi();
    Form23& d = forms().get<Form23>();
    // 13.73 an hour times 173.8095 hours is 2,386.40 a month, and twelve of those are 28,636.86;
    // the median of 25,090 divided by 12 is 2,090.83. The display rounds to whole dollars.
    expectShown(d, { "$13.73", "$2,386", "$28,637", "$25,090", "$2,091" });
    EXPECT_TRUE(d.DoNotImpute->Value());
    EXPECT_TRUE(d.Option1->Value());
    EXPECT_TRUE(d.CPSAll->Value());
    EXPECT_EQ(d.WageCombo->Text(), QStringLiteral("Michigan"));
    EXPECT_EQ(d.AgeCombo->Text(), QStringLiteral("15-24"));
    EXPECT_EQ(d.WageCombo->combo()->count(), 61);
    EXPECT_TRUE(d.DoNot->Enabled());
    // Both lists stay disabled until the matching impute choice is made, although their figures
    // are already filled in.
    EXPECT_FALSE(d.WageCombo->Enabled());
    EXPECT_FALSE(d.AgeCombo->Enabled());
    EXPECT_FALSE(d.History->Enabled());
    EXPECT_TRUE(d.Label4->Enabled());
    EXPECT_EQ(d.CPSAll->Caption(), QStringLiteral("All Workers (FT and  PT)"));
}

TEST(Form23, LookUpsFollowTheListChoicesOnly)
{
    freshUi();
    Form23& d = forms().get<Form23>();
    d.WageImpute->button()->click();
    EXPECT_TRUE(d.WageCombo->Enabled());
    EXPECT_FALSE(d.DoNot->Enabled());
    EXPECT_FALSE(d.YrMin->Enabled());
    pick(d.WageCombo, "Alabama");
    // The yearly figure comes from the unrounded month: 7.25 gives 1,260.12 a month and 15,121.43
    // a year, where twelve times the shown $1,260 would be 15,120. The median pair must not move
    // with the wage list.
    expectShown(d, { "$7.25", "$1,260", "$15,121", "$25,090", "$2,091" });
    pick(d.WageCombo, "WA-Tukwila");
    expectShown(d, { "$21.65", "$3,763", "$45,156", "$25,090", "$2,091" });
    for (const char* dc : { "Wash D.C.", "Washington DC" }) {
        pick(d.WageCombo, dc);
        expectShown(d, { "$17.95", "$3,120", "$37,439", "$25,090", "$2,091" });
    }
    // Typed text raises no look-up.
    d.WageCombo->combo()->lineEdit()->clear();
    QTest::keyClicks(d.WageCombo->combo()->lineEdit(), QStringLiteral("Ohio"));
    // The last entry picked was Washington DC, so its rate must still stand.
    EXPECT_EQ(d.Hourly->Text(), QStringLiteral("$17.95"));

    d.MedianImpute->button()->click();
    EXPECT_TRUE(d.AgeCombo->Enabled());
    EXPECT_FALSE(d.WageCombo->Enabled());
    d.CPSFull->button()->click();
    d.Option2->button()->click();
    pick(d.AgeCombo, "65+");
    EXPECT_EQ(d.GrossMedianYr->Text(), QStringLiteral("$67,210"));
    EXPECT_EQ(d.GrossMedian->Text(), QStringLiteral("$5,601"));
    // Changing the sex alone looks the median up again, with the age bracket and the full-time
    // choice kept.
    d.Option1->button()->click();
    EXPECT_EQ(d.GrossMedianYr->Text(), QStringLiteral("$100,100"));
    EXPECT_EQ(d.GrossMedian->Text(), QStringLiteral("$8,342"));
    // Each of the three choices starts the sex again at "Male".
    for (VbOptionButton* choice : { d.DoNotImpute, d.WageImpute, d.MedianImpute }) {
        // Setting the option from code triggers the look-up too, so every round starts from the
        // female figure. The return to $100,100 shows that only the sex is reset: the 65+ bracket
        // and the full-time choice remain.
        d.Option2->setValue(true);
        EXPECT_EQ(d.GrossMedianYr->Text(), QStringLiteral("$67,210"));
        choice->button()->click();
        EXPECT_TRUE(d.Option1->Value());
        EXPECT_EQ(d.GrossMedianYr->Text(), QStringLiteral("$100,100"));
    }
}

TEST(Form23, ClosingOnTheMinimumWageMakesTheWindowYearlyFirst)
{
    freshUi();
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    FakeIncomeWindows w;
    shared().ClaimWages = 500;
    // OpenImputeDialog returns only after the dialog is closed, so what the user does inside has
    // to be queued beforehand.
    u.modalActions = { [](VbForm& f) {
        auto& d = static_cast<Form23&>(f);
        d.WageImpute->button()->click();
        Unload(d);
    } };
    OpenImputeDialog(0);
    EXPECT_EQ(shared().ImputedParty, QStringLiteral("Claimant"));
    // A year of 2,386.4048 a month.
    EXPECT_EQ(shared().ClaimWages, 28636.857f);
    // The recorder saw the old 500, so the window turned yearly before the imputed amount was
    // stored. In the other order a conversion would scale the new yearly amount as if it belonged
    // to the old period.
    EXPECT_EQ(w.calls, std::vector<QString> { QStringLiteral("Yearly 0 wages 500") });
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form23")));
}

TEST(Form23, ClosingOnTheMedianGivesTheTableAmountAfterYearly)
{
    freshUi();
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    FakeIncomeWindows w;
    QString caption;
    u.modalActions = { [&](VbForm& f) {
        caption = f.Caption();
        static_cast<Form23&>(f).MedianImpute->button()->click();
        Unload(f);
    } };
    OpenImputeDialog(1);
    EXPECT_EQ(caption, QStringLiteral("IMPUTE OTHER PARTY'S INCOME"));
    // The table's yearly figure is stored as it stands; going through the shown month would give
    // 2,091 times 12, or 25,092.
    EXPECT_EQ(shared().PayerWages, 25090.0f);
    EXPECT_EQ(w.calls, std::vector<QString> { QStringLiteral("Yearly 1 wages 0") });
    EXPECT_EQ(shared().ClaimWages, 0);
}

TEST(Form23, DoNotImputeLeavesTheWagesAndThePeriodAlone)
{
    freshUi();
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    FakeIncomeWindows w;
    shared().ClaimWages = 1234.5f;
    QString caption;
    u.modalActions = { [&](VbForm& f) {
        caption = f.Caption();
        Unload(f);
    } };
    OpenImputeDialog(0);
    EXPECT_EQ(caption, QStringLiteral("IMPUTE CLAIMANT'S INCOME"));
    // The odd half dollar shows that the amount was neither rounded nor converted.
    EXPECT_EQ(shared().ClaimWages, 1234.5f);
    EXPECT_TRUE(w.calls.empty());
}

// A rate or an amount past the single range imputes nothing: the wages
// would be kept as infinite.
TEST(Form23, AnAmountPastTheSingleRangeImputesNothing)
{
    // Both ways of imputing are tried: 1e39 exceeds the single limit of about 3.4e38 as typed,
    // while 1e37 fits but becomes about 1.7e39 when multiplied by 173.8.
    for (bool median : { false, true }) {
        freshUi();
        ScriptedUi& u = static_cast<ScriptedUi&>(ui());
        FakeIncomeWindows w;
        shared().ClaimWages = 500;
        u.modalActions = { [median](VbForm& f) {
            auto& d = static_cast<Form23&>(f);
            (median ? d.MedianImpute : d.WageImpute)->button()->click();
            // 1e37 an hour is past the range once made monthly.
            (median ? d.GrossMedianYr : d.Hourly)->setText(QString::fromLatin1(median ? "1e39" : "1e37"));
            Unload(d);
        } };
        OpenImputeDialog(0);
        EXPECT_EQ(shared().ClaimWages, 500) << median;
        // No yearly call either: the amount is rejected before the window's period is touched.
        EXPECT_TRUE(w.calls.empty()) << median;
    }
}

// Opens the dialog twice and compares coordinates, because a scale applied again to lines already
// scaled would move them: -60 at 1.28 is -76.8, but scaled twice it would be -98.3.
TEST(Form23, LinesStandAtTheSamePlacesOnEveryOpening)
{
    freshUi();
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    u.screenInfo = { 1024, 768, 96, 96 };
    std::vector<std::array<float, 4>> seen;
    auto look = [&](VbForm& f) {
        auto& d = static_cast<Form23&>(f);
        for (VbLine* l : { d.Line1, d.Line2, d.Line3 })
            seen.push_back({ l->X1, l->Y1, l->X2, l->Y2 });
        Unload(f);
    };
    u.modalActions = { look, look };
    OpenImputeDialog(0);
    OpenImputeDialog(0);
    // Three lines for each of two openings; the size must hold before the loop reads index i + 3.
    ASSERT_EQ(seen.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(seen[size_t(i)], seen[size_t(i + 3)]);
    // Line1 from design (-60, 2775)-(8280, 2760) at 1.28.
    const float expected[4] = { -76.8f, 3552.0f, 10598.4f, 3532.8f };
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(seen[0][size_t(k)], expected[k], 0.01f);
}
}

// Fault mended: the explanation under "Do Not Impute" is locked yet a Tab
// stop, and the keyboard reached it with nothing to show where it was: no
// caret, no frame, and the arrow keys moved nothing. A locked text shows its
// caret as the focus comes, lets the keys select and copy, and still takes
// no typing.
TEST(Form23, TheLockedExplanationShowsWhereTheKeyboardIs)
{
    freshUi();
    Form23& d = forms().get<Form23>();
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QPlainTextEdit* note = d.DoNot->edit();
    d.DoNotImpute->widget()->setFocus(Qt::TabFocusReason);
    // Taken while the focus is still on the option, as the picture without a caret.
    const QImage away = note->viewport()->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), note);
    // Puts the caret at the start, so that Shift+End below selects the first line from its
    // beginning.
    note->moveCursor(QTextCursor::Start);
    EXPECT_NE(note->viewport()->grab().toImage(), away) << "the caret does not show";

    const QString text = d.DoNot->Text();
    QTest::keyClick(note, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_TRUE(note->textCursor().selectedText().startsWith(QStringLiteral("If either of the Income")))
        << "the keys select nothing";
    // The selection is still in place, so in an editable box the typed letter would replace the
    // first line.
    QTest::keyClicks(note, QStringLiteral("x"));
    QTest::keyClick(note, Qt::Key_Delete);
    EXPECT_EQ(d.DoNot->Text(), text);
    Unload(d);
}
