/*
 * Drives the two pension dialogs, Form24 for party 0 and Form25 for party 1, with simulated keys,
 * clicks and direct calls, then checks the amounts in shared(), the texts of the boxes and the
 * calls made to the income window. FakeIncomeWindow stands in for that window by filling the
 * callbacks of partyWindows(), so a dialog's call out is logged or comes back through
 * Age67BoxClicked. Settings, forms and amounts are global, so each test starts with freshUi() and
 * fetches its forms after it.
 */
#include "DialogInput.h"
#include "ScriptedUi.h"

#include "common/SharedValues.h"
#include "pension_business/PartyWindows.h"
#include "pension_business/PensionDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The income window's side as the dialogs see it: calls in order, the locked
// pension boxes, the two age-67 boxes whose changes run their handlers.
struct FakeIncomeWindow {
    // Holds the yearly, total and deduction calls in order of arrival. The age-67 call is not
    // logged; it shows only in the flags below.
    std::vector<QString> calls;
    // Indexed by party, then by column, with column 1 for the new spouse. A later total overwrites
    // an earlier one.
    QString totalPension[2][2];
    // State of the two boxes per party. setBoxes compares against it to tell a real change from a
    // repeated setting.
    bool bornAfter1952[2] = { false, false }, born1946To1952[2] = { false, false };

    FakeIncomeWindow()
    {
        auto& w = partyWindows();
        // Starts from empty callbacks so none set earlier survives. The lambdas below capture
        // this, so the object must stay where it was built while they are installed.
        w = PartyWindowCalls {};
        w.incomeYearly = [this](int p) { calls.push_back(QStringLiteral("Yearly %1").arg(p)); };
        // Reads the deduction at the moment of the call, so the log also proves that it was
        // already computed when the income window was told.
        w.assignDeductVars = [this](int p) {
            calls.push_back(QStringLiteral("AssignDeductVars %1 deduction %2")
                                .arg(p)
                                .arg(double(p == 0 ? shared().ClaimPensionDeduction : shared().PayerPensionDeduction)));
        };
        w.setTotalPensionText = [this](int p, int c, const QString& t) {
            totalPension[p][c] = t;
            calls.push_back(QStringLiteral("Total %1 %2 %3").arg(p).arg(c).arg(t));
        };
        w.setAge67Boxes = [this](int p, bool after, bool between) { setBoxes(p, after, between); };
    }
    // Takes the callbacks away again, since they point into this object and a call after its end
    // would reach a dead one.
    ~FakeIncomeWindow() { partyWindows() = PartyWindowCalls {}; }
    // A change of a box runs its click handler, as a check box's does.
    void setBoxes(int p, bool after, bool between)
    {
        // The flag is stored before the handler runs, because the handler can call back into
        // setBoxes. The nested call then finds this box unchanged and stops, where a flag stored
        // afterwards would let the two call each other again.
        if (bornAfter1952[p] != after) {
            bornAfter1952[p] = after;
            Age67BoxClicked(p, Age67Box::BornAfter1952, after);
        }
        // Compared only now, after the first handler, so a change already made by a nested call is
        // not run a second time.
        if (born1946To1952[p] != between) {
            born1946To1952[p] = between;
            Age67BoxClicked(p, Age67Box::Born1946To1952, between);
        }
    }
    // Plays the user's click: it sets one box and runs its handler without comparing. Clearing the
    // other box is left to the handler, which does so through setAge67Boxes.
    void userSets(int p, Age67Box box, bool checked)
    {
        (box == Age67Box::BornAfter1952 ? bornAfter1952[p] : born1946To1952[p]) = checked;
        Age67BoxClicked(p, box, checked);
    }
};

// Both forms have the same members but their own texts. The comparison is exact, so spaces, dots
// and spelling count.
TEST(PensionDialog, TwinsKeepTheirOwnCaptionsAndHiddenControls)
{
    freshUi();
    Form24& c = forms().get<Form24>();
    Form25& o = forms().get<Form25>();
    EXPECT_EQ(c.Caption(), QStringLiteral("Claimant's Pensions"));
    EXPECT_EQ(o.Caption(), QStringLiteral("Other Party's Pensions"));
    const struct {
        VbControl* ctl;
        const char* text;
    } captions[] = {
        { c.PensionAge[4], "1953-1958 " },
        { o.PensionAge[4], "1953 - 1959" },
        { c.Label11, "(< Age 67)" },
        { o.Label11, "(< Age 67" },
        { c.Label7, "(Age 73-80)" },
        { o.Label7, "(Age 74-80)" },
        { c.PensionAge[3], "1957-1958 (No Longer Used)" },
        { c.PensionAge[5], "1959-1966 No Longwer Used" },
        { o.PensionAge[3], "1957 -1958 (No Loger Used)" },
        { o.PensionAge[5], "1959 - 1966" },
        { c.PensionNotCheck, "NotUsed" },
        { o.PensionNotCheck, "No Longer Used" },
        { c.MFJLabel1, "Claimant" },
        { o.MFJLabel1, "Other Party" },
        { c.Label4, "YEAR BORN (Claimant):" },
        { o.Label4, "YEAR BORN (OtherParty):" },
        { c.ExitOut, "      Exit" },
        { c.Label3, "Total Pensions........................" },
        { o.Label3, "Total Pensions......................." },
    };
    for (const auto& k : captions)
        EXPECT_EQ(k.ctl->Caption(), QString::fromUtf8(k.text)) << k.ctl->name().toStdString();
    // The member is the same in both forms, yet the control's name carries the party's own prefix.
    EXPECT_EQ(c.PensionNotCheck->name(), QStringLiteral("ClaimPensionNotCheck"));
    EXPECT_EQ(o.PensionNotCheck->name(), QStringLiteral("PayerPensionNotCheck"));
    EXPECT_EQ(c.PublicPensionNot[0]->Text(), QStringLiteral("NA"));
    EXPECT_EQ(c.PublicPensionNot[1]->Text(), QStringLiteral("NA"));
    EXPECT_EQ(o.PublicPensionNot[0]->Text(), QStringLiteral("No Used"));
    EXPECT_EQ(o.PublicPensionNot[1]->Text(), QStringLiteral("Not Used"));
    for (VbControl* hidden : { (VbControl*)c.PensionAge[3], (VbControl*)c.PensionAge[5], (VbControl*)c.PensionNotCheck,
             (VbControl*)c.PublicPensionNot[0], (VbControl*)o.PublicPensionNot[1] })
        EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(c.PensionAge[2]->Value());
    EXPECT_EQ(c.LocalPension->Value(), 1);
    // BirthGroup() gives the index of the chosen PensionAge button, here the 2 set at the start.
    EXPECT_EQ(c.BirthGroup(), 2);
}

TEST(PensionDialog, KeyReleaseStoresLeavingRewritesAndTotals)
{
    freshUi();
    FakeIncomeWindow w;
    Form24& d = forms().get<Form24>();
    showActive(d);
    typeInto(d.PrivatePension[0], QStringLiteral("12,000"));
    EXPECT_EQ(shared().ClaimPrivatePension, 12000);
    EXPECT_EQ(d.PrivatePension[0]->Text(), QStringLiteral("12,000")) << "no retotal while typing";
    typeInto(d.MilRail[0], QStringLiteral("abc"));
    // Planted after the typing, so the zero expected below can only come from leaving the box, not
    // from an amount that was never stored.
    shared().ClaimMilRailPension = 40;
    typeInto(d.PublicPension[0], QStringLiteral("-300.5"));
    EXPECT_EQ(d.PrivatePension[0]->Text(), QStringLiteral("$ 12,000.00"));
    EXPECT_EQ(d.MilRail[0]->Text(), QString()) << "no number: emptied";
    EXPECT_EQ(shared().ClaimMilRailPension, 0);
    d.MilRail[0]->SetFocus();
    EXPECT_EQ(d.PublicPension[0]->Text(), QStringLiteral("-$ 300.50"));
    // 12,000 less 300.50, with the emptied box counting as zero. 11,699.5 has an exact float
    // value, so the next check can compare for equality.
    EXPECT_EQ(d.TotalPension[0]->Text(), QStringLiteral("$ 11,699.50"));
    EXPECT_EQ(shared().ClaimPensionIncome, 11699.5f);
}

// Enter goes from public to private to military and rail, then back to public, and stays in its
// column.
TEST(PensionDialog, EnterWalksTheColumn)
{
    freshUi();
    FakeIncomeWindow w;
    Form24& d = forms().get<Form24>();
    showActive(d);
    const struct {
        VbTextBox *from, *to;
    } steps[] = {
        { d.PublicPension[0], d.PrivatePension[0] },
        { d.PrivatePension[0], d.MilRail[0] },
        { d.MilRail[0], d.PublicPension[0] },
        { d.PrivatePension[1], d.MilRail[1] },
        { d.MilRail[1], d.PublicPension[1] },
        { d.PublicPension[1], d.PrivatePension[1] },
    };
    for (const auto& s : steps) {
        // Each step sets its own starting focus, so one failed move does not spoil the steps after
        // it.
        s.from->SetFocus();
        QTest::keyClick(s.from->edit(), Qt::Key_Return);
        EXPECT_TRUE(s.to->edit()->hasFocus()) << s.from->name().toStdString() << s.from->index();
    }
}

TEST(PensionDialog, MonthlyEntryClosesAsYearlyInOrder)
{
    freshUi();
    FakeIncomeWindow w;
    Form24& d = forms().get<Form24>();
    showActive(d);
    // Item 1 is monthly and item 0 yearly; the choice moves both the mark and the label.
    d.periods.items[1]->click();
    EXPECT_EQ(d.PTimeLabel->Caption(), QStringLiteral("MONTHLY"));
    EXPECT_TRUE(d.periods.items[1]->Checked());
    EXPECT_FALSE(d.periods.items[0]->Checked());
    typeInto(d.PrivatePension[0], QStringLiteral("1,000"));
    // Exit turns the figures yearly, 1,000 x 12 = 12,000, and hides the form. It stays loaded, so
    // d can still be read below.
    d.ExitOut->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form24")));
    EXPECT_EQ(shared().ClaimPrivatePension, 12000);
    EXPECT_EQ(d.PrivatePension[0]->Text(), QStringLiteral("$ 12,000.00"));
    EXPECT_EQ(shared().ClaimPensionIncome, 12000);
    EXPECT_EQ(d.PTimeLabel->Caption(), QStringLiteral("YEARLY"));
    EXPECT_TRUE(d.periods.items[0]->Checked());
    EXPECT_FALSE(d.periods.items[1]->Checked());
    // The whole log is compared, so opening, typing and the change of period must have called
    // nothing. On closing, the yearly switch comes first, then the totals of both columns, and
    // last the deduction, already at 12,000. The income window's texts have no space after the
    // dollar sign, unlike the dialog's.
    const std::vector<QString> expected = { QStringLiteral("Yearly 0"), QStringLiteral("Total 0 0 $12,000.00"),
        QStringLiteral("Total 0 1 $0.00"), QStringLiteral("AssignDeductVars 0 deduction 12000") };
    EXPECT_EQ(w.calls, expected);
}

TEST(PensionDialog, WeeklyAmountKeepsItsPrecisionUnderTheRoundedText)
{
    freshUi();
    FakeIncomeWindow w;
    Form25& d = forms().get<Form25>();
    showActive(d);
    d.periods.items[3]->click();
    typeInto(d.PublicPension[1], QStringLiteral("500"));
    Unload(d);
    // 500 a week makes about 26,071.428 a year. Floats of this size lie about 0.002 apart, so the
    // exact comparison tells this value from the 26,071.43 that the text would give if read back.
    EXPECT_EQ(shared().PayerSpousePublicPension, 26071.428f);
    EXPECT_EQ(d.PublicPension[1]->Text(), QStringLiteral("$ 26,071.43"));
    // Opening again totals from the value, not from the rounded text.
    d.Form_Activate();
    EXPECT_EQ(shared().PayerSpousePublicPension, 26071.428f);
    EXPECT_EQ(w.totalPension[1][1], QStringLiteral("$26,071.43"));
}

// A yearly 10,000 shown monthly as "$ 833.33": a digit typed there and undone
// read the rounded text back, and the dialog closed with 9,999.96 a year.
TEST(PensionDialog, AnEditUndoneGivesBackTheConvertedAmount)
{
    freshUi();
    FakeIncomeWindow w;
    Form24& d = forms().get<Form24>();
    showActive(d);
    typeInto(d.PrivatePension[0], QStringLiteral("10000"));
    d.periods.items[1]->click();
    // Kept from shared() because the box shows cents only: 10,000 / 12 is 833.333..., not 833.33.
    const float monthly = shared().ClaimPrivatePension;
    ASSERT_EQ(d.PrivatePension[0]->Text(), QStringLiteral("$ 833.33"));
    QLineEdit* e = d.PrivatePension[0]->edit();
    d.PrivatePension[0]->SetFocus();
    // Drops any selection and goes to the end, so the 4 is added to the amount instead of
    // replacing it.
    e->end(false);
    QTest::keyClicks(e, QStringLiteral("4"));
    ASSERT_NE(shared().ClaimPrivatePension, monthly);
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(d.PrivatePension[0]->Text(), QStringLiteral("$ 833.33"));
    // The text matches the one the dialog wrote, so the unrounded amount must return with it, not
    // 833.33.
    EXPECT_EQ(shared().ClaimPrivatePension, monthly);
    Unload(d);
    // Compared with a small tolerance, since dividing by 12 and multiplying back in float need not
    // give exactly 10,000.
    EXPECT_FLOAT_EQ(shared().ClaimPrivatePension, 10000);
}

// The entry error of a refused amount is no change of window: coming back from
// it left the dialog's monthly figures made yearly under the user's hands.
TEST(PensionDialog, AnEntryErrorKeepsTheChosenPeriod)
{
    ScriptedUi& u = freshUi();
    FakeIncomeWindow w;
    Form24& d = forms().get<Form24>();
    showActive(d);
    d.periods.items[1]->click();
    typeInto(d.PrivatePension[0], QStringLiteral("1000"));
    d.MilRail[0]->SetFocus();
    // 1e39 is above the largest float, about 3.4e38, so the entry is refused with one message.
    userTypes(d.MilRail[0], QStringLiteral("1e39"));
    QCoreApplication::processEvents();
    ASSERT_EQ(u.messages.size(), 1u);
    // Plays the return to the dialog after the message, which must not act as a new opening and
    // reset the period to yearly.
    forms().activate(d);
    EXPECT_EQ(d.PTimeLabel->Caption(), QStringLiteral("MONTHLY"));
    EXPECT_TRUE(d.periods.items[1]->Checked());
    EXPECT_EQ(shared().ClaimPrivatePension, 1000);
    Unload(d);
    // Only the closing converts: 1,000 x 12.
    EXPECT_EQ(shared().ClaimPrivatePension, 12000);
}

TEST(PensionDialog, PastedTextReachesTheValue)
{
    freshUi();
    FakeIncomeWindow w;
    Form24& d = forms().get<Form24>();
    showActive(d);
    d.MilRail[1]->SetFocus();
    QApplication::clipboard()->setText(QStringLiteral("$7,250"));
    // Pasting this way releases no key, so the amount must reach shared() by another path, at the
    // latest on closing. The dollar sign and comma must be read too.
    d.MilRail[1]->edit()->paste();
    Unload(d);
    EXPECT_EQ(shared().ClaimSpouseMilRailPension, 7250);
    EXPECT_EQ(w.totalPension[0][1], QStringLiteral("$7,250.00"));
}

TEST(PensionDialog, ChoosingTheMarkedPeriodRewritesEveryBox)
{
    freshUi();
    FakeIncomeWindow w;
    Form24& d = forms().get<Form24>();
    // Yearly is already marked, but the click must still run the conversion, here with factor 1,
    // and rewrite the boxes.
    d.periods.items[0]->click();
    EXPECT_TRUE(d.periods.items[0]->Checked());
    EXPECT_EQ(shared().PensionPeriodFactor, 1.0f);
    // The hidden boxes' design texts are no numbers: emptied, then shown as zero.
    EXPECT_EQ(d.PublicPensionNot[0]->Text(), QStringLiteral("$ .00"));
    EXPECT_EQ(d.PrivatePension[1]->Text(), QStringLiteral("$ .00"));
    // There and back: 1,200 a year is 100 a month.
    d.PrivatePension[0]->setText(QStringLiteral("1200"));
    // Text set by code is followed by an explicit read of column 0 into shared(), so that the
    // period change has 1,200 to convert.
    d.AssignPensionVars(0);
    d.periods.items[1]->click();
    EXPECT_EQ(shared().ClaimPrivatePension, 100);
    EXPECT_EQ(shared().ClaimPensionIncome, 100);
    EXPECT_EQ(d.PrivatePension[0]->Text(), QStringLiteral("$ 100.00"));
    d.Yearly_Click();
    EXPECT_EQ(shared().ClaimPrivatePension, 1200);
}

TEST(PensionDialog, TheNoteShowsOnMouseReleaseOnly)
{
    freshUi();
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    FakeIncomeWindow w;
    Form25& d = forms().get<Form25>();
    showActive(d);
    // The left click unchecks the box and brings the note; the right click brings the note again
    // and leaves the value at 0.
    QTest::mouseClick(d.LocalPension->box(), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(d.LocalPension->Value(), 0);
    QTest::mouseClick(d.LocalPension->box(), Qt::RightButton, {}, QPoint(6, 8));
    ASSERT_EQ(u.messages.size(), 2u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Note: Pensions Are Usually Exempt To Local Taxation"));
    EXPECT_TRUE(u.messages[0].text.endsWith(
        QStringLiteral("not excluded from local taxation in the other party's jurisdiction.")));
    EXPECT_TRUE(u.messages[0].text.startsWith(QStringLiteral("Pensions will usually be exempt from MI city")));
    EXPECT_EQ(u.messages[0].buttons, QStringList { QStringLiteral("OK") });
    d.LocalPension->box()->setFocus();
    // The space key changes the value without a mouse release, and so does setValue below. The
    // message count must stay at two.
    QTest::keyClick(d.LocalPension->box(), Qt::Key_Space);
    EXPECT_EQ(d.LocalPension->Value(), 1);
    d.LocalPension->setValue(0);
    EXPECT_EQ(u.messages.size(), 2u);
}

TEST(PensionDialog, BirthGroupAndAge67BoxesSetEachOtherToTheUsersChoice)
{
    freshUi();
    FakeIncomeWindow w;
    Form24& d = forms().get<Form24>();
    // Larger than the deduction expected below, so 67,676 cannot be mistaken for the whole pension
    // being deducted.
    shared().ClaimPrivatePension = 80000;
    // The button sets the boxes, whose handlers call back into the dialog. The group must still be
    // 1 after that round trip.
    d.PensionAge[1]->button()->click();
    EXPECT_FALSE(w.bornAfter1952[0]);
    EXPECT_TRUE(w.born1946To1952[0]);
    EXPECT_EQ(d.BirthGroup(), 1);
    // Groups 0 and 2 both leave the two boxes unchecked, so the group cannot be worked out from
    // the boxes. The handlers' answer must not turn the user's 0 into 2.
    d.PensionAge[0]->button()->click();
    EXPECT_FALSE(w.bornAfter1952[0]);
    EXPECT_FALSE(w.born1946To1952[0]);
    EXPECT_EQ(d.BirthGroup(), 0);
    EXPECT_EQ(shared().ClaimPensionDeduction, 67676) << "computed for the group chosen";
    d.PensionAge[4]->button()->click();
    EXPECT_TRUE(w.bornAfter1952[0]);
    EXPECT_FALSE(w.born1946To1952[0]);
    EXPECT_EQ(d.BirthGroup(), 4);

    // The boxes: checking the 1946-1952 box while the other is checked.
    w.userSets(0, Age67Box::Born1946To1952, true);
    EXPECT_TRUE(w.born1946To1952[0]);
    EXPECT_FALSE(w.bornAfter1952[0]);
    EXPECT_EQ(d.BirthGroup(), 1);
    // With neither box checked the dialog falls back to group 2.
    w.userSets(0, Age67Box::Born1946To1952, false);
    EXPECT_FALSE(w.born1946To1952[0]);
    EXPECT_FALSE(w.bornAfter1952[0]);
    EXPECT_EQ(d.BirthGroup(), 2);
    w.userSets(0, Age67Box::BornAfter1952, true);
    EXPECT_EQ(d.BirthGroup(), 4);
    EXPECT_FALSE(w.born1946To1952[0]);
    // The other party's dialog was not touched.
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form25")));
}

TEST(PensionDialog, NewSpouseColumnFollowsTheFilingStatusEachOpening)
{
    freshUi();
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    FakeIncomeWindow w;
    Form24& c = forms().get<Form24>();
    Form25& o = forms().get<Form25>();
    std::vector<bool> seen;
    // Runs while the dialog is open, because visibility has to be read before Hide(). Each run
    // adds seven flags in the order of this list.
    auto look = [&](VbForm& f) {
        auto& d = static_cast<PensionDialog&>(f);
        for (VbControl* k :
            { (VbControl*)d.PrivatePension[1], (VbControl*)d.PublicPension[1], (VbControl*)d.MilRail[1],
                (VbControl*)d.TotalPension[1], (VbControl*)d.MFJLabel2, (VbControl*)d.Label5, (VbControl*)d.MFJLabel1 })
            seen.push_back(k->Visible());
        f.Hide();
    };
    // One action for each of the four openings below, used in their order.
    u.modalActions = { look, look, look, look };
    c.ShowForParty(true);
    o.ShowForParty(true);
    // The same forms are opened again, so a column shown for the joint status has to be hidden
    // anew.
    c.ShowForParty(false);
    o.ShowForParty(false);
    const std::vector<bool> expected = {
        true, true, true, true, true, true, true, // claimant, joint
        true, true, true, true, true, true, true, // other party, joint
        false, false, false, false, false, true, true, // claimant: the note stays as designed
        false, false, false, false, false, false, true, // other party: the note hides, its heading stays
    };
    EXPECT_EQ(seen, expected);
}

TEST(PensionDialog, OlderFileWithHiddenPublicAmountAndTheClearOfACase)
{
    freshUi();
    FakeIncomeWindow w;
    Form24& d = forms().get<Form24>();
    d.PublicPension[0]->setText(QStringLiteral("10000"));
    d.PublicPensionNot[0]->setText(QStringLiteral("5000"));
    d.PrivatePension[1]->setText(QStringLiteral("$ 2,000.00"));
    // Reads the boxes of both columns. The hidden amount is added to the public one, 10,000 +
    // 5,000 = 15,000, and its own value becomes 0, so it is not counted twice.
    d.ReadBackEntries();
    EXPECT_EQ(shared().ClaimPensionDeduction, 15000);
    EXPECT_EQ(shared().ClaimPublicPension, 15000);
    EXPECT_EQ(shared().ClaimPublicPensionNot, 0);
    EXPECT_EQ(shared().ClaimPensionIncome, 15000);
    EXPECT_EQ(shared().ClaimSpousePensionIncome, 2000);
    // Writes the merged values back to the boxes, so a further read would find 15,000 and 0 and
    // add nothing more.
    d.AddPensionVars(0);
    EXPECT_EQ(d.PublicPension[0]->Text(), QStringLiteral("$ 15,000.00"));
    EXPECT_EQ(d.PublicPensionNot[0]->Text(), QStringLiteral("$ .00"));

    // These three are moved off their starting values so that the reset by ClearEntries() can be
    // seen.
    d.PensionAge[0]->setValue(true);
    d.LocalPension->setValue(0);
    d.PensionNotCheck->setValue(1);
    d.ClearEntries();
    // Carries the emptied boxes into shared() as zeros. The entry box stays blank, while the total
    // shows its zero.
    d.ReadBackEntries();
    for (float v : { shared().ClaimPublicPension, shared().ClaimPrivatePension, shared().ClaimSpousePrivatePension,
             shared().ClaimPensionIncome, shared().ClaimSpousePensionIncome, shared().ClaimPensionDeduction })
        EXPECT_EQ(v, 0);
    EXPECT_EQ(d.BirthGroup(), 2);
    EXPECT_EQ(d.LocalPension->Value(), 1);
    EXPECT_EQ(d.PensionNotCheck->Value(), 0);
    EXPECT_EQ(d.PublicPension[0]->Text(), QString());
    EXPECT_EQ(d.TotalPension[0]->Text(), QStringLiteral("$ .00"));
}
}

#include "app/Startup.h"
#include "common/Settings.h"

namespace {
// The setting is saved before InitScreenAndForms(), since the forms are fitted during that call.
TEST(PensionDialog, BothDialogsAreMadeAndFittedAtStartUp)
{
    freshUi();
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.9"));
    InitScreenAndForms();
    // Asked before PensionDialogOf() fetches a form, so the fetch cannot be what loaded it.
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form24")));
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form25")));
    PensionDialog& d = PensionDialogOf(1);
    EXPECT_EQ(d.Width(), 9814.5f);
    EXPECT_EQ(d.TotalPension[0]->Width(), 1053.0f);
    // Fitting at start-up must not bring the dialog onto the screen.
    EXPECT_FALSE(d.isVisible());
}
}
