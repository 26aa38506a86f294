/*
 * Drives the claimant's and the other party's business income dialogs, Form26 and Form27, by
 * keyboard, clicks and direct calls, and checks what they show and what they leave in shared().
 * Box text first becomes a shared value, AddBusinessVars then forms the totals and rewrites the
 * text as currency, and AssignNewVars derives the sums that include the party's other wages. Index
 * 0 of a control pair is the party's column and index 1 the new spouse's. Forms and shared values
 * are process-wide, so each test calls freshUi() before it fetches a dialog.
 */
#include "DialogInput.h"
#include "ScriptedUi.h"

#include "common/SharedValues.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/FormBus.h"
#include "pension_business/PartyWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
using enum BusItem;

// The income window's side as the business dialogs see it.
struct FakeIncomeWindow {
    // Kept in the order received, so a test can check the sequence of calls as well as their
    // content.
    std::vector<QString> calls;
    // The latest text by party, then by column.
    QString self[2][2];
    FakeIncomeWindow()
    {
        auto& w = partyWindows();
        w = PartyWindowCalls {};
        // Notes the business income as it stands at the moment of the call, which shows whether
        // the totals had already been converted by then.
        w.incomeYearly = [this](int p) {
            calls.push_back(QStringLiteral("Yearly %1 business %2")
                                .arg(p)
                                .arg(double(p == 0 ? shared().ClaimBusinessIncome : shared().PayerBusinessIncome)));
        };
        w.setSelfText = [this](int p, int c, const QString& t) {
            self[p][c] = t;
            calls.push_back(QStringLiteral("Self %1 %2 %3").arg(p).arg(c).arg(t));
        };
    }
    // The hooks capture this object, so they have to be removed before it goes away.
    ~FakeIncomeWindow() { partyWindows() = PartyWindowCalls {}; }
};

TEST(BusinessDialog, TwinsNamesMenusAndHiddenOvertimeBoxes)
{
    freshUi();
    Form26& c = forms().get<Form26>();
    Form27& o = forms().get<Form27>();
    EXPECT_EQ(c.Caption(), QStringLiteral("Claimant's Business Income"));
    EXPECT_EQ(o.Caption(), QStringLiteral("Other Party's Business Income"));
    // Both dialogs use the same members, but the control names differ by party: COT is "ClaimCOT"
    // on one and "PayerCOT" on the other. The box is hidden, yet its amount still counts in the
    // totals, as the next test shows.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(c.COT[size_t(k)]->name(), QStringLiteral("ClaimCOT"));
        EXPECT_EQ(o.COT[size_t(k)]->name(), QStringLiteral("PayerCOT"));
        EXPECT_EQ(c.COT[size_t(k)]->Text(), QStringLiteral("OT"));
        EXPECT_EQ(o.COT[size_t(k)]->Text(), QStringLiteral("OT"));
        EXPECT_FALSE(c.COT[size_t(k)]->Visible());
    }
    EXPECT_EQ(c.ATips[1]->name(), QStringLiteral("ClaimATips"));
    EXPECT_EQ(o.CTips[0]->name(), QStringLiteral("PayerCTips"));
    // The leading blanks are part of the captions and differ between the two dialogs, so they are
    // compared exactly.
    EXPECT_EQ(c.ExitOut->Caption(), QStringLiteral("           Exit"));
    EXPECT_EQ(o.ExitOut->Caption(), QStringLiteral("     Exit"));
    EXPECT_EQ(c.Help->name(), QStringLiteral("HelpBus"));
    EXPECT_EQ(o.Help->name(), QStringLiteral("Bus"));
    EXPECT_EQ(c.Help->Caption(), QStringLiteral("           Help With Business Deduction"));
    EXPECT_EQ(o.Help->Caption(), QStringLiteral("     Help With Business Deduction"));
    EXPECT_FALSE(c.Hourly->Visible());
    EXPECT_FALSE(c.Hourly->Enabled());
    EXPECT_EQ(c.Label1->Caption(),
        QStringLiteral("Check if Business is in a Service Trade (health, law, consulting, athletics, financial, "
                       "accounting, brokerage, trading) Subject to Deduction Phase-out"));
    EXPECT_EQ(o.Frame4->Caption(),
        QStringLiteral("Sole Proprietorship, LLC, or Partnership Where Net Income Is Treated as Earned Wages Subject "
                       "to SE taxes Payable by the Individual"));
    EXPECT_EQ(c.Label26->name(), QStringLiteral("Label26"));
    EXPECT_EQ(c.Label27->Caption(), QStringLiteral("Distributions "));
}

TEST(BusinessDialog, TotalsFromTheValuesAndBothColumnsOnEveryCall)
{
    freshUi();
    Form26& d = forms().get<Form26>();
    d.AWages[0]->setText(QStringLiteral("30000"));
    d.BWages[0]->setText(QStringLiteral("-5,000"));
    // An amount in a W-2 box that must stay out of the totals.
    d.AW2[0]->setText(QStringLiteral("9999"));
    d.COT[1]->setText(QStringLiteral("250")); // as a case file gives it
    // Reads one column's boxes into shared(); both columns are read here before any total is
    // formed.
    d.AssignBusinessVars(0);
    d.AssignBusinessVars(1);
    EXPECT_EQ(shared().ClaimSpouseBusCOT, 250);
    // 30,000 - 5,000 = 25,000 for the party. The call also rewrites this column's boxes as
    // currency, with the minus sign in front of the dollar sign.
    d.AddBusinessVars(0);
    EXPECT_EQ(d.BWages[0]->Text(), QStringLiteral("-$ 5,000.00"));
    EXPECT_EQ(d.TotalWages[0]->Text(), QStringLiteral("$ 25,000.00"));
    EXPECT_EQ(d.TotalPass[0]->Text(), QStringLiteral("$ .00"));
    EXPECT_EQ(shared().ClaimBusinessIncome, 25000);
    // Column 1's totals are formed too, although its boxes were not touched.
    EXPECT_EQ(d.TotalWages[1]->Text(), QStringLiteral("$ 250.00"));
    EXPECT_EQ(shared().ClaimSpouseBusinessIncome, 250);
    // Column 1's totals were formed, but its boxes keep their raw text until the call for column 1
    // below.
    EXPECT_EQ(d.COT[1]->Text(), QStringLiteral("250"));
    d.AddBusinessVars(1);
    EXPECT_EQ(d.COT[1]->Text(), QStringLiteral("$ 250.00"));
    // The overtime amount is counted with the S corporation wages of its own column, and the
    // party's stay at 0.
    EXPECT_EQ(shared().ClaimSpouseBusSCorpWages, 250);
    EXPECT_EQ(shared().ClaimBusSCorpWages, 0);
    // A zero amount is shown as an empty box, whereas a zero total reads "$ .00".
    EXPECT_EQ(d.AWages[1]->Text(), QString());
    // A value changed without its box: a call for column 1 still rewrites column 0's totals.
    shared().ClaimBusREIT = 1000;
    d.AddBusinessVars(1);
    EXPECT_EQ(d.TotalPass[0]->Text(), QStringLiteral("$ 1,000.00"));
    EXPECT_EQ(shared().ClaimBusinessIncome, 26000);
    // These wages belong to the income window, not to this dialog. AssignNewVars adds them to the
    // S corporation wages: 30,000 + 0 for the party and 0 + 250 for the new spouse. The 25,000
    // subject to SE leaves out the 1,000 of pass-through income.
    shared().ClaimWages = 30000;
    d.AssignNewVars();
    EXPECT_EQ(shared().ClaimIncomeSubjectToSE, 25000);
    EXPECT_EQ(shared().ClaimShortTermPlusPassThru, 1000);
    EXPECT_EQ(shared().ClaimWagesPlusSCorpWages, 30000);
    EXPECT_EQ(shared().ClaimSpouseWagesPlusSCorpWages, 250);
}

TEST(BusinessDialog, EnterWalksDownTheColumnAndWraps)
{
    freshUi();
    Form26& d = forms().get<Form26>();
    // Keyboard focus can be checked only while the window is active.
    showActive(d);
    // Enter goes to the same kind of amount in the next business down and wraps from D to A,
    // staying in its column. The tips boxes wrap from C, and REIT, which has no counterpart
    // further down, goes to the first amount.
    const struct {
        BusItem from, to;
        int column;
    } steps[] = {
        { DCap, ACap, 1 },
        { REIT, AWages, 0 },
        { DPass, ANot, 0 },
        { AWages, BWages, 0 },
        { BNot, CPass, 1 },
        { CTips, ATips, 0 },
        { BTips, CTips, 1 },
        { DWages, AWages, 1 },
        { DW2, AW2, 0 },
    };
    for (const auto& s : steps) {
        VbTextBox* from = d.amountBoxes(s.from)[size_t(s.column)];
        from->SetFocus();
        QTest::keyClick(from->edit(), Qt::Key_Return);
        EXPECT_TRUE(d.amountBoxes(s.to)[size_t(s.column)]->edit()->hasFocus())
            << from->name().toStdString() << "(" << s.column << ")";
    }
}

// Tab reads the dialog as the eye does: the party's businesses row by row
// (amounts, then the Service Trade box and the tips line under them), the
// new spouse's the same way when shown, then the totals. The dialog opens on
// business A's first amount.
TEST(BusinessDialog, TabReadsTheRowsInOrderFromBusinessAsFirstAmount)
{
    // Follows Tab from the focused widget until it is back at business A's first amount. With both
    // columns shown there are 2 x 24 + 4 = 52 stops, so the limit of 60 leaves room for a full
    // round and still ends a walk that never returns.
    auto walk = [](BusinessDialog& d) {
        QStringList seen;
        for (int i = 0; i < 60; ++i) {
            QWidget* at = QApplication::focusWidget();
            QString name = QStringLiteral("?");
            // A stop that belongs to none of the dialog's controls stays "?" and so fails the
            // comparison.
            for (VbControl* c : d.controls())
                if (c->widget() == at) name = c->name() + QString::number(c->index());
            seen << name;
            QTest::keyClick(at, Qt::Key_Tab);
            if (QApplication::focusWidget() == d.AWages[0]->edit()) break;
        }
        return seen;
    };
    // An entry such as "*A" stands for a tips box, whose control name begins with the party's
    // prefix, as in "ClaimATips". Business D has no tips box.
    auto column = [](const QString& tips, int c) {
        QStringList names;
        for (const char* n : { "AWages", "ANot", "AW2", "ACap", "ATrade", "*A", "BWages", "BNot", "BW2", "BCap", "BTrade",
                 "*B", "CWages", "CPass", "CW2", "CCap", "CTrade", "*C", "DWages", "DPass", "DW2", "DCap", "DTrade", "REIT" })
            names << (n[0] == '*' ? tips + QLatin1Char(n[1]) + QStringLiteral("Tips") : QString::fromLatin1(n))
                    + QString::number(c);
        return names;
    };
    for (int party = 0; party < 2; ++party)
        for (bool joint : { false, true }) {
            freshUi();
            ScriptedUi& u = static_cast<ScriptedUi&>(ui());
            BusinessDialog& d = BusinessDialogOf(party);
            const QString tips = party == 0 ? QStringLiteral("Claim") : QStringLiteral("Payer");
            QStringList expected = column(tips, 0);
            if (joint) expected << column(tips, 1);
            expected << QStringLiteral("TotalWages0") << QStringLiteral("TotalPass0");
            if (joint) expected << QStringLiteral("TotalWages1") << QStringLiteral("TotalPass1");
            QStringList seen;
            QWidget* first = nullptr;
            // The scripted UI runs this in place of the user while the dialog is modal. Focus has
            // to be read in here, because the dialog is hidden again before ShowForParty returns.
            u.modalActions = { [&](VbForm& f) {
                showActive(f);
                first = QApplication::focusWidget();
                seen = walk(d);
                f.Hide();
            } };
            d.ShowForParty(joint);
            EXPECT_EQ(first, d.AWages[0]->edit()) << party << joint;
            EXPECT_EQ(seen.join(u' '), expected.join(u' ')) << party << joint;
        }
}

TEST(BusinessDialog, TypingStoresOnKeyReleaseAndTotalsWhenTheBoxIsLeft)
{
    freshUi();
    Form26& d = forms().get<Form26>();
    showActive(d);
    // The dollar sign, blank and comma are accepted while typing, and the value follows each key.
    typeInto(d.AWages[0], QStringLiteral("$ 12,500"));
    EXPECT_EQ(shared().ClaimBusAWages, 12500);
    EXPECT_EQ(shared().ClaimBusTotalWages, 0) << "no retotal while typing";
    QTest::keyClick(d.AWages[0]->edit(), Qt::Key_Return);
    EXPECT_TRUE(d.BWages[0]->edit()->hasFocus());
    EXPECT_EQ(shared().ClaimBusTotalWages, 12500) << "leaving the box retotals";
    EXPECT_EQ(d.AWages[0]->Text(), QStringLiteral("$ 12,500.00"));
    // Deleting the text keeps the value until the box is left.
    d.AWages[0]->SetFocus();
    d.AWages[0]->edit()->selectAll();
    QTest::keyClick(d.AWages[0]->edit(), Qt::Key_Delete);
    EXPECT_EQ(shared().ClaimBusAWages, 12500);
    // Leaving the emptied box is what stores 0; until then the old amount is kept, so deleting
    // text in order to retype it loses nothing.
    d.CPass[0]->SetFocus();
    EXPECT_EQ(shared().ClaimBusAWages, 0);
    EXPECT_EQ(d.AWages[0]->Text(), QString());
    // Pasted text reaches the value.
    QApplication::clipboard()->setText(QStringLiteral("4,000"));
    // A paste through the edit involves no key release, so the value has to follow the text change
    // itself.
    d.CPass[0]->edit()->paste();
    EXPECT_EQ(shared().ClaimBusCPass, 4000);
}

// A refused amount names the box it was typed in. The new spouse's boxes
// have no caption on their row, so their refusal named nothing at all
// ("Please ReEnter As An Amount Between ..."), and the party's four boxes of
// a business, or its two tips lines, shared one caption.
TEST(BusinessDialog, ARefusedAmountNamesItsOwnBox)
{
    // The expected name is put together from the column, the business and the kind of amount.
    // Column 1 adds "New Spouse's" in front, and the same position reads differently for A and B
    // than for C and D.
    const struct {
        BusItem item;
        int column;
        const char* entry;
    } named[] = {
        { AWages, 0, "Business A Net Income Subject to SE And Qualified For Deduction" },
        { ANot, 1, "New Spouse's Business A Net Income Subject to SE Not Qualified For Deduction" },
        { BW2, 1, "New Spouse's Business B Employee W-2 Wages" },
        { DCap, 0, "Business D Depreciable Assets" },
        { BTips, 0, "Business B Qualified Tips (not listed above) Received as Self-Employed" },
        { CTips, 1, "New Spouse's Business C Qualified Tips (not listed above) Received as Employee" },
        { CWages, 1, "New Spouse's Business C W-2 Wages" },
        { DPass, 0, "Business D Pass-thru Distributions" },
        { REIT, 1,
            "New Spouse's REIT Dividends, Cooperative Dividends, and Publicly Traded Partnership Income Pass-thru "
            "Distributions" },
    };
    // Starts a fresh UI for each box so that the message list holds this refusal alone. Any count
    // other than one yields an empty text, which makes both a missing and a doubled message fail
    // below.
    auto refusal = [](BusItem item, int column) {
        ScriptedUi& u = freshUi();
        VbTextBox* box = forms().get<Form27>().amountBoxes(item)[size_t(column)];
        // 1e39 is beyond the largest float, about 3.4E+38. It goes in as a single edit, so there
        // are no intermediate values to judge.
        userTypes(box, QStringLiteral("1e39"));
        QCoreApplication::processEvents();
        return u.messages.size() == 1 ? u.messages[0].text : QString();
    };
    for (const auto& n : named) {
        const QString text = refusal(n.item, n.column);
        EXPECT_EQ(text.toStdString(),
            "Please ReEnter \"" + std::string(n.entry) + "\" As An Amount Between -3.4E+38 And 3.4E+38");
    }
    // Every box the user can reach names an entry of its own.
    QStringList texts;
    // COT is left out because it is hidden and the user cannot type in it.
    for (int i = 0; i < BusItemCount; ++i)
        for (int c = 0; c < 2; ++c)
            if (BusItem(i) != COT) texts << refusal(BusItem(i), c);
    for (const QString& t : texts) EXPECT_TRUE(t.startsWith(QStringLiteral("Please ReEnter \"New"))
        || t.startsWith(QStringLiteral("Please ReEnter \"Business")) || t.startsWith(QStringLiteral("Please ReEnter \"REIT")))
        << qPrintable(t);
    texts.removeDuplicates();
    // Holds only if no two boxes share a text: two columns times all items but COT.
    EXPECT_EQ(texts.size(), 2 * (BusItemCount - 1));
}

TEST(BusinessDialog, WeeklyAmountClosesAsYearlyInOrder)
{
    freshUi();
    FakeIncomeWindow w;
    Form26& d = forms().get<Form26>();
    showActive(d);
    // The period is chosen before typing, so the 500 is taken as a weekly amount and needs no
    // conversion yet.
    d.periods.items[3]->click();
    EXPECT_EQ(d.PTimeLabel->Caption(), QStringLiteral("WEEKLY"));
    typeInto(d.AWages[0], QStringLiteral("500"));
    d.BWages[0]->SetFocus();
    // Drops the calls made while typing and leaving the box, so that those made by closing are
    // compared on their own.
    w.calls.clear();
    d.ExitOut->click();
    EXPECT_FALSE(d.isVisible());
    // Exit hides the dialog but keeps it loaded, so its boxes and values can still be read.
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form26")));
    // A year is 365 / 7 weeks here, not 52: 500 x 365 / 7 = 26,071.43, where 52 weeks would give
    // 26,000.
    EXPECT_EQ(shared().ClaimBusAWages, 26071.428f);
    EXPECT_EQ(d.AWages[0]->Text(), QStringLiteral("$ 26,071.43"));
    EXPECT_EQ(shared().ClaimBusinessIncome, 26071.428f);
    EXPECT_TRUE(d.periods.items[0]->Checked());
    EXPECT_FALSE(d.periods.items[3]->Checked());
    EXPECT_EQ(d.PTimeLabel->Caption(), QStringLiteral("YEARLY"));
    // The dialog's Yearly leaves the business totals in the old period until the
    // next totalling, so both of the income window's Yearly commands see 500.
    const std::vector<QString> expected
        = { QStringLiteral("Yearly 0 business 500"), QStringLiteral("Yearly 0 business 500"),
              QStringLiteral("Self 0 0 $26,071.43"), QStringLiteral("Self 0 1 $0.00") };
    // The order matters: two Yearly calls first, then the text for each column, which by then
    // shows the yearly amount.
    EXPECT_EQ(w.calls, expected);
}

// The other party's tips of 10,000 a year shown monthly as "$ 833.33": a
// digit typed there and undone read the rounded text back, and the dialog
// closed with 9,999.96 a year.
TEST(BusinessDialog, AnEditUndoneGivesBackTheConvertedAmount)
{
    freshUi();
    FakeIncomeWindow w;
    Form27& d = forms().get<Form27>();
    showActive(d);
    typeInto(d.ATips[0], QStringLiteral("10000"));
    d.periods.items[1]->click();
    // 10,000 / 12 is 833.333..., more than the box shows. Reading the shown 833.33 back would give
    // 833.33 x 12 = 9,999.96.
    const float monthly = shared().PayerBusATips;
    ASSERT_EQ(d.ATips[0]->Text(), QStringLiteral("$ 833.33"));
    QLineEdit* e = d.ATips[0]->edit();
    d.ATips[0]->SetFocus();
    e->end(false);
    QTest::keyClicks(e, QStringLiteral("4"));
    // Makes sure the extra digit reached the value; otherwise the undo would have nothing to
    // restore.
    ASSERT_NE(shared().PayerBusATips, monthly);
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(d.ATips[0]->Text(), QStringLiteral("$ 833.33"));
    // Compared exactly, since the unrounded amount has to come back and not one close to it.
    EXPECT_EQ(shared().PayerBusATips, monthly);
    Unload(d);
    EXPECT_FLOAT_EQ(shared().PayerBusATips, 10000);
}

TEST(BusinessDialog, MonthlyDialogClosedShowsTheYearlyTotalOnTheIncomeWindow)
{
    freshUi();
    FakeIncomeWindow w;
    Form27& d = forms().get<Form27>();
    showActive(d);
    // Clicked before typing, so both entries are monthly: closing turns 1,000 into 12,000 and 10
    // into 120.
    d.periods.items[1]->click();
    typeInto(d.ATips[0], QStringLiteral("1,000"));
    typeInto(d.REIT[1], QStringLiteral("10"));
    Unload(d);
    EXPECT_EQ(shared().PayerBusATips, 12000);
    EXPECT_EQ(shared().PayerSpouseBusREIT, 120);
    EXPECT_EQ(w.self[1][0], QStringLiteral("$12,000.00"));
    EXPECT_EQ(w.self[1][1], QStringLiteral("$120.00"));
    // The other party's dialog leaves the claimant's values alone.
    EXPECT_EQ(shared().ClaimBusATips, 0);
}

TEST(BusinessDialog, NewSpouseColumnFollowsTheFilingStatusEachOpening)
{
    freshUi();
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    Form26& d = forms().get<Form26>();
    std::vector<bool> seen;
    // One action for each opening, used up in order. Each notes the visibility while the dialog is
    // open and then hides it, so the second opening meets the same loaded form.
    u.modalActions = { [&](VbForm& f) {
                          seen = { d.Frame2->Visible(), d.Frame7->Visible(), d.CPass[1]->Visible(),
                              d.TotalWages[1]->Visible(), d.Label38->Visible() };
                          f.Hide();
                      },
        [&](VbForm& f) {
            seen = { d.Frame2->Visible(), d.Frame7->Visible(), d.CPass[1]->Visible(), d.TotalWages[1]->Visible(),
                d.Label38->Visible() };
            f.Hide();
        } };
    d.ShowForParty(true);
    EXPECT_EQ(seen, std::vector<bool>({ true, true, true, true, true }));
    // The new spouse's controls were visible a moment ago, so this fails if an opening can show
    // them but not hide them again.
    d.ShowForParty(false);
    EXPECT_EQ(seen, std::vector<bool>({ false, false, false, false, false }));
}

TEST(BusinessDialog, HelpOpensAtTheTopInTenPointsTimesTheFontScale)
{
    freshUi();
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    // Set before the help opens, since the font scale follows from the screen. With this one it is
    // 1.28, and 10 x 1.28 = 12.8 points.
    u.screenInfo = { 1024, 768, 96, 96 };
    Form26& d = forms().get<Form26>();
    // Set inside the action, so the test fails if the help window never opens and its checks never
    // run.
    bool checked = false;
    u.modalActions = { [&](VbForm& f) {
        auto& help = static_cast<FormBus&>(f);
        EXPECT_EQ(help.Caption(), QStringLiteral("About The Business Deduction Dialog"));
        QTextEdit* e = help.RichTextBox1->edit();
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_EQ(e->textCursor().position(), 0);
        EXPECT_FALSE(e->textCursor().hasSelection());
        EXPECT_TRUE(
            e->toPlainText().startsWith(QStringLiteral("About The Data Fields In The Business Deduction Dialog:")));
        // A separate cursor on the document; moving it to the end leaves the window's own cursor,
        // checked above, at the top.
        QTextCursor end(e->document());
        end.movePosition(QTextCursor::End);
        EXPECT_FLOAT_EQ(float(end.charFormat().fontPointSize()), 12.8f);
        checked = true;
        // Unloaded and not merely hidden, so the help must be gone from the loaded forms
        // afterwards.
        Unload(f);
    } };
    d.Help->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormBus")));
}

TEST(BusinessDialog, ClearOfACaseZeroesEveryBusinessValue)
{
    freshUi();
    Form26& d = forms().get<Form26>();
    d.AWages[0]->setText(QStringLiteral("30000"));
    d.CWages[1]->setText(QStringLiteral("40000"));
    d.CPass[1]->setText(QStringLiteral("15000"));
    d.COT[0]->setText(QStringLiteral("75"));
    d.ATrade[0]->setValue(1);
    d.DTrade[1]->setValue(1);
    shared().ClaimWages = 1000;
    // Reads all boxes into shared() and forms the totals: 30,000 + 75 of overtime for the party,
    // and 40,000 of business C wages for the new spouse.
    d.ReadBackEntries();
    ASSERT_EQ(shared().ClaimBusinessIncome, 30075);
    ASSERT_EQ(shared().ClaimSpouseWagesPlusSCorpWages, 40000);
    d.ClearEntries();
    EXPECT_EQ(d.COT[0]->Text(), QString());
    EXPECT_EQ(d.ATrade[0]->Value(), 0);
    EXPECT_EQ(d.DTrade[1]->Value(), 0);
    EXPECT_EQ(shared().ClaimBusinessIncome, 30075) << "the boxes only, until read back";
    // Not one of the dialog's boxes, so ClearEntries does not touch it. Left at 1,000 it would
    // reappear in the sum of wages and S corporation wages and fail the last loop.
    shared().ClaimWages = 0;
    d.ReadBackEntries();
    // The table holds pointers to members of the shared values, so the loops below cover both
    // columns of each amount without naming them.
    const BusinessValueNames& n = ClaimBusinessValues();
    for (const auto& item : n.amounts)
        for (SharedFloat v : item)
            EXPECT_EQ(shared().*v, 0);
    // The derived sums are stored separately from the amounts, so zero amounts alone would not
    // prove that these were formed again.
    for (const auto* arr : { &n.TotalWages, &n.SCorpWages, &n.TotalPass, &n.TotalIncome, &n.BusinessIncome,
             &n.SubjectToSE, &n.ShortTermPlusPassThru, &n.WagesPlusSCorpWages })
        for (SharedFloat v : *arr)
            EXPECT_EQ(shared().*v, 0);
}
}

#include "app/Startup.h"
#include "common/Settings.h"

namespace {
TEST(BusinessDialog, BothDialogsAreMadeAndFittedAtStartUpAfterThePensionDialogs)
{
    freshUi();
    InitScreenAndForms();
    std::vector<QString> order;
    // The order of the loaded forms stands for the order in which start-up made them.
    for (VbForm* f : forms().loaded())
        order.push_back(f->Name());
    const auto at = [&](const char* n) { return std::find(order.begin(), order.end(), QString::fromLatin1(n)); };
    // A missing form is found at the end of the list, so presence is checked before positions are
    // compared.
    ASSERT_NE(at("Form26"), order.end());
    // Start-up needs no button colour picker: each dialog takes the saved
    // scheme as it loads, in start-up's own order.
    EXPECT_EQ(at("Form20"), order.end());
    EXPECT_LT(at("Form24"), at("Form25"));
    EXPECT_LT(at("Form25"), at("Form26"));
    EXPECT_LT(at("Form26"), at("Form27"));
    // Start-up loads the dialogs ahead of use without showing them.
    EXPECT_FALSE(BusinessDialogOf(1).isVisible());
}
}
