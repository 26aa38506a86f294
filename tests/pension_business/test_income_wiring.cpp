// The pension, business and impute dialogs opened from the income windows,
// with the case window, as a person uses them.
#include "DialogInput.h"
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "common/SharedValues.h"
#include "income/Form23.h"
#include "income/IncomeForm.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {
using I = IncomeItem;

// Follows one amount from the pension dialog to the income window. Each modal window that opens
// runs the next queued action, so the actions are queued in opening order: the first belongs to
// the income window, and its click on Test opens the pension dialog, which runs the second.
// Show(true) returns once the income window has closed, and the checks after it see the final
// state.
TEST(IncomeWiring, MonthlyPensionClosedGivesTheIncomeWindowTheYearlyTotal)
{
    ScriptedUi& u = freshUi();
    IncomeForm& w = IncomeFormOf(0);
    PensionDialog& d = PensionDialogOf(0);
    u.modalActions.push_back([&](VbForm&) {
        w.Test->click();
        w.Exitout_Click();
    });
    u.modalActions.push_back([&](VbForm&) {
        d.periods.items[1]->click();
        userTypes(d.PrivatePension[0], QStringLiteral("1,000"));
        // While the dialog is open, the shared value holds the amount in the dialog's own period,
        // here 1000 a month and not yet 12000.
        EXPECT_EQ(shared().ClaimPrivatePension, 1000);
        // Closing turns the dialog yearly, 1000 x 12 = 12000, and passes the total on to the
        // income window. Without this step the modal call would not end.
        Unload(d);
    });
    w.Show(true);
    EXPECT_EQ(d.PrivatePension[0]->Text(), QStringLiteral("$ 12,000.00"));
    EXPECT_EQ(shared().ClaimPrivatePension, 12000);
    EXPECT_EQ(shared().ClaimPensionIncome, 12000);
    EXPECT_EQ(w.box(I::TotalPension, 0)->Text(), QStringLiteral("$ 12,000.00"));
    EXPECT_EQ(shared().ClaimTotalIncome, 12000);
    EXPECT_EQ(shared().ClaimPensionDeduction, 12000);
}

// Showing a message or the help window from a dialog switches it back to yearly, and the amounts
// already typed have to be converted with it. The pension dialog is tested with the message, the
// business dialog with the help window.
TEST(IncomeWiring, ReturningFromTheNoteOrTheHelpMakesTheDialogYearlyAgain)
{
    ScriptedUi& u = freshUi();
    IncomeForm& w = IncomeFormOf(1);
    PensionDialog& d = PensionDialogOf(1);
    BusinessDialog& b = BusinessDialogOf(1);
    // Opens the pension dialog and then the business dialog, one after the other, so their actions
    // are queued in that order.
    u.modalActions.push_back([&](VbForm&) {
        w.Test->click();
        w.ButtonPlus1->click();
        w.Exitout_Click();
    });
    u.modalActions.push_back([&](VbForm&) {
        showActive(d);
        d.periods.items[1]->click();
        userTypes(d.MilRail[0], QStringLiteral("100"));
        // A real mouse click on the check box, which brings up the note. The note is counted as a
        // message and uses up none of the queued actions.
        QTest::mouseClick(d.LocalPension->box(), Qt::LeftButton, {}, QPoint(6, 8));
        EXPECT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(d.Period(), DialogPeriod::Yearly);
        EXPECT_EQ(d.PTimeLabel->Caption(), QStringLiteral("YEARLY"));
        // The 100 typed as a monthly amount has become 100 x 12.
        EXPECT_EQ(shared().PayerMilRailPension, 1200);
        Unload(d);
    });
    u.modalActions.push_back([&](VbForm&) {
        b.periods.items[2]->click();
        userTypes(b.REIT[0], QStringLiteral("1,000"));
        b.Help->click();
        EXPECT_EQ(b.Period(), DialogPeriod::Yearly);
        // 1,000 semiweekly times 26.071428. The dialog is already yearly here, so closing it must
        // not multiply the amount a second time.
        EXPECT_EQ(shared().PayerBusREIT, 26071.428f);
        Unload(b);
    });
    // Belongs to the help window, which opens inside the business dialog's action and therefore
    // comes last in the queue.
    u.modalActions.push_back([](VbForm& help) { Unload(help); });
    w.Show(true);
    // The order in which the windows opened. "Box" is the note, shown while the pension dialog was
    // still open.
    EXPECT_EQ(u.modalForms,
        (std::vector<QString> { QStringLiteral("Form13"), QStringLiteral("Form25"), QStringLiteral("Box"),
            QStringLiteral("Form27"), QStringLiteral("FormBus") }));
    EXPECT_EQ(shared().PayerBusinessIncome, 26071.428f);
    EXPECT_EQ(w.box(I::Self, 0)->Text(), QStringLiteral("$ 26,071.43"));
}

// The dialog works with a monthly minimum wage while the income window must end yearly, so the
// stored wages have to be the yearly figure both when the dialog closes and after the income
// window has closed.
TEST(IncomeWiring, ImputedMinimumWageEndsYearlyOnTheIncomeWindow)
{
    ScriptedUi& u = freshUi();
    IncomeForm& w = IncomeFormOf(0);
    u.modalActions.push_back([&](VbForm&) {
        w.Impute->click();
        // The dialog has closed; the window is active again and yearly.
        EXPECT_EQ(w.Period(), IncomePeriod::Yearly);
        w.Exitout_Click();
    });
    u.modalActions.push_back([&](VbForm& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("IMPUTE CLAIMANT'S INCOME"));
        static_cast<Form23&>(f).WageImpute->button()->click();
        Unload(f);
        // A year of the monthly minimum, 2,386.4048 a month.
        EXPECT_EQ(shared().ClaimWages, 28636.857f);
        EXPECT_EQ(w.Period(), IncomePeriod::Yearly);
    });
    w.Show(true);
    EXPECT_EQ(shared().ClaimWages, 28636.857f);
    EXPECT_EQ(w.box(I::Earned, 0)->Text(), QStringLiteral("$ 28,636.86"));
    // The dialog must be gone altogether, not merely hidden, once the income window has closed.
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form23")));
}

// Imputing the minimum wage took the window to monthly amounts and back, and
// the party's other amounts came back off by a cent: tips of 46,156.76 read
// 46,156.77 and the new spouse's wages of 95,545.37 read 95,545.38, though
// nobody touched them. They now stay as typed, whatever the window's period.
TEST(IncomeWiring, ImputingTheMinimumWageLeavesTheOtherAmountsAsTyped)
{
    // The weekly pass checks only that the imputed wage still comes out as the same yearly figure.
    // The windows are fetched again in each pass, after freshUi.
    for (const IncomePeriod period : { IncomePeriod::Yearly, IncomePeriod::Weekly }) {
        ScriptedUi& u = freshUi();
        forms().get<Form1>().ClaimMFJ->setValue(true);
        IncomeForm& w = IncomeFormOf(0);
        w.ShowNewSpouseColumn(true);
        auto& s = shared();
        // Pairs each box with its typed text, the shared value it feeds and the text expected
        // after closing. Both columns and a deduction are included because they are stored in
        // different places.
        const struct {
            VbTextBox* box;
            const char* typed;
            const float* value;
            const char* shown; // the deductions show whole dollars once closed
        } kept[] = {
            { w.box(I::Tips, 0), "46156.76", &s.ClaimEmployeeTips, "$ 46,156.76" },
            { w.box(I::Earned, 1), "95545.37", &s.ClaimSpouseWages, "$ 95,545.37" },
            { w.box(I::LT, 0), "86517.85", &s.ClaimLongTermGains, "$ 86,517.85" },
            { w.deductionBox(FormulaDeduction::LifeIns), "77390.21", &s.ClaimLifeInsurancePaid, "$ 77,390" },
        };
        u.modalActions.push_back([&](VbForm&) {
            for (const auto& k : kept)
                userTypes(k.box, QString::fromLatin1(k.typed));
            // Both columns are added up while the window is still yearly, before the period
            // changes and the wage is imputed.
            w.AddIncomeVars(0);
            w.AddIncomeVars(1);
            w.PeriodCommand(period);
            w.Impute->click();
            w.Exitout_Click();
        });
        u.modalActions.push_back([](VbForm& f) {
            static_cast<Form23&>(f).WageImpute->button()->click();
            Unload(f);
        });
        w.Show(true);
        EXPECT_EQ(s.ClaimWages, 28636.857f);
        if (period != IncomePeriod::Yearly)
            continue; // a weekly amount turned yearly is its own rounding
        for (const auto& k : kept) {
            // Exact comparison is intended. Near 46,156.76 neighbouring single-precision numbers
            // are about 0.004 apart, so an error of one cent is a different number and fails.
            EXPECT_EQ(*k.value, QString::fromLatin1(k.typed).toFloat()) << k.typed;
            EXPECT_EQ(k.box->Text(), QString::fromLatin1(k.shown)) << k.typed;
        }
    }
}

// The imputing dialog opens twice in one visit to the income window. The first time the median is
// chosen; the second time the dialog is closed with nothing chosen.
TEST(IncomeWiring, TheOtherPartysMedianAndDoNotImpute)
{
    ScriptedUi& u = freshUi();
    IncomeForm& w = IncomeFormOf(1);
    u.modalActions.push_back([&](VbForm&) {
        w.Impute->click();
        EXPECT_EQ(shared().PayerWages, 25090.0f);
        // A wage that imputing would not produce, so the next check can tell that it was kept.
        userTypes(w.box(I::Earned, 0), QStringLiteral("5"));
        w.Impute->click();
        EXPECT_EQ(shared().PayerWages, 5.0f) << "Do Not Impute keeps the wages";
        w.Exitout_Click();
    });
    u.modalActions.push_back([](VbForm& f) {
        static_cast<Form23&>(f).MedianImpute->button()->click();
        Unload(f);
    });
    u.modalActions.push_back([](VbForm& f) { Unload(f); });
    w.Show(true);
    EXPECT_EQ(w.Period(), IncomePeriod::Yearly);
}

// Each dialog is opened once while the payer files jointly and once while filing alone. The
// columns have to follow the filing status at each opening, not just the first.
TEST(IncomeWiring, NewSpouseColumnsFollowTheCaseWindowsFilingStatus)
{
    ScriptedUi& u = freshUi();
    Form1& caseWindow = forms().get<Form1>();
    IncomeForm& w = IncomeFormOf(1);
    PensionDialog& d = PensionDialogOf(1);
    BusinessDialog& b = BusinessDialogOf(1);
    std::vector<bool> seen;
    // Notes which controls are visible, four for the pension dialog and three for the business
    // dialog, then hides the window to end the modal call. Two rounds therefore give 14 flags.
    auto look = [&](VbForm& f) {
        if (&f == &d)
            seen.insert(seen.end(),
                { d.PrivatePension[1]->Visible(), d.MFJLabel2->Visible(), d.Label5->Visible(),
                    d.MFJLabel1->Visible() });
        else
            seen.insert(seen.end(), { b.Frame2->Visible(), b.AWages[1]->Visible(), b.TotalPass[1]->Visible() });
        f.Hide();
    };
    u.modalActions = { look, look, look, look };
    caseWindow.PayerMFJ->setValue(true);
    w.Test->click();
    w.ButtonPlus1->click();
    caseWindow.PayerSingle->setValue(true);
    w.Test->click();
    w.ButtonPlus1->click();
    // The first seven flags are the joint round. In the second round one flag stays true: Label5
    // remains visible when filing alone, while the other six controls disappear.
    EXPECT_EQ(seen,
        std::vector<bool>(
            { true, true, true, true, true, true, true, false, false, false, true, false, false, false }));
}

// The birth group in the pension dialog and the two boxes in the income window describe the same
// thing and must be kept in step from either side. Group 1 goes with SD4652 and group 4 with SD;
// with neither box ticked the dialog may stand at another group, such as 0 or 2.
TEST(IncomeWiring, BirthGroupAndTheIncomeWindowsAge67BoxesFollowTheUser)
{
    freshUi();
    IncomeForm& w = IncomeFormOf(0);
    PensionDialog& d = PensionDialogOf(0);
    // Clicks the button as a user would, so the change has to travel on to the income window.
    d.PensionAge[1]->button()->click();
    EXPECT_EQ(w.SD4652->Value(), 1);
    EXPECT_EQ(w.SD->Value(), 0);
    EXPECT_EQ(d.BirthGroup(), 1);
    d.PensionAge[0]->button()->click();
    EXPECT_EQ(w.SD4652->Value(), 0);
    EXPECT_EQ(w.SD->Value(), 0);
    EXPECT_EQ(d.BirthGroup(), 0);

    w.SD->box()->click();
    EXPECT_EQ(d.BirthGroup(), 4);
    // Ticking one box has to clear the other, because the dialog can hold only one birth group.
    w.SD4652->box()->click();
    EXPECT_EQ(w.SD4652->Value(), 1);
    EXPECT_EQ(w.SD->Value(), 0);
    EXPECT_EQ(d.BirthGroup(), 1);
    // Unticking the last box does not bring back an earlier choice; the dialog goes to group 2.
    w.SD4652->box()->click();
    EXPECT_EQ(w.SD4652->Value(), 0);
    EXPECT_EQ(w.SD->Value(), 0);
    EXPECT_EQ(d.BirthGroup(), 2);
    // The other party's boxes stay as they were.
    EXPECT_EQ(IncomeFormOf(1).SD->Value(), 0);
    EXPECT_EQ(PensionDialogOf(1).BirthGroup(), 2);
}

// The derived incomes combine the dialog's yearly totals with amounts from the income window, so
// the window's monthly entries must be made yearly before they are added.
TEST(IncomeWiring, ClosingTheIncomeWindowDerivesTheBusinessIncomesFromYearlyWages)
{
    ScriptedUi& u = freshUi();
    IncomeForm& w = IncomeFormOf(0);
    BusinessDialog& b = BusinessDialogOf(0);
    // As the case-file reader does: the window yearly, the boxes filled, read back.
    w.Yearly_Click();
    b.CWages[0]->setText(QStringLiteral("40000"));
    b.CTips[0]->setText(QStringLiteral("2000"));
    b.CPass[0]->setText(QStringLiteral("15000"));
    b.ReadBackEntries();
    // Matches the dialog's total, 40000 + 2000 + 15000, so that nothing is left over as income
    // subject to SE.
    w.box(I::Self, 0)->setText(QStringLiteral("$57,000.00"));
    u.modalActions.push_back([&](VbForm&) {
        // From here the window is monthly: 2500 stands for 30000 a year and 100 for 1200.
        w.Monthly_Click();
        userTypes(w.box(I::Earned, 0), QStringLiteral("2500"));
        userTypes(w.box(I::ST, 0), QStringLiteral("100"));
        w.Exitout_Click();
    });
    w.Show(true);
    // 30000 + 42000 here, and 1200 + 15000 on the next line. Adding the monthly figures
    // unconverted would give 44500 and 15100.
    EXPECT_EQ(shared().ClaimWagesPlusSCorpWages, 72000);
    EXPECT_EQ(shared().ClaimShortTermPlusPassThru, 16200);
    EXPECT_EQ(shared().ClaimIncomeSubjectToSE, 0);
}

// Single precision ends near 3.4028e38, so 1e39 cannot be held with either sign. A refused entry
// must leave the box, the stored value and the totals as they were, and show one message.
TEST(IncomeWiring, AmountsPastTheSingleRangeAreRefusedInTheIncomePensionAndBusinessBoxes)
{
    for (const char* huge : { "1e39", "-1e39" }) {
        ScriptedUi& u = freshUi();
        Form1& caseWindow = forms().get<Form1>();
        IncomeForm& w = IncomeFormOf(0);
        PensionDialog& d = PensionDialogOf(0);
        BusinessDialog& b = BusinessDialogOf(0);
        w.Yearly_Click();
        userTypes(w.box(I::Earned, 0), QStringLiteral("50000"));
        w.AddIncomeVars(0);
        const QString gross = caseWindow.ClaimGrossInc->Text();
        EXPECT_EQ(gross, QStringLiteral("$ 50,000")) << huge;

        struct Box {
            VbTextBox* box;
            const char* before;
            const float* value;
            const char* entry;
        };
        // The pension and business boxes have no entry name here, so for them only the opening
        // words of the message are checked.
        const Box boxes[] = {
            { w.box(I::Earned, 0), "$ 50,000.00", &shared().ClaimWages, "Earned Wages and Salaries Subject to FICA" },
            { d.PrivatePension[0], "1200", &shared().ClaimPrivatePension, "" },
            { b.CWages[0], "300", &shared().ClaimBusCWages, "" },
        };
        for (const Box& x : boxes) {
            // The wages box already holds its starting amount from above; the other two are given
            // one now, so there is something to return to.
            if (x.box != w.box(I::Earned, 0)) userTypes(x.box, QString::fromLatin1(x.before));
            const float kept = *x.value;
            // Messages pile up over the three boxes, so each box is measured against the count
            // just before its entry.
            const std::size_t shown = u.messages.size();
            userTypes(x.box, QString::fromLatin1(huge));
            // Lets queued events run before the outcome is read.
            QCoreApplication::processEvents();
            ASSERT_EQ(u.messages.size(), shown + 1) << huge << " " << x.before;
            EXPECT_EQ(u.messages.back().title, QStringLiteral("Entry Error"));
            EXPECT_TRUE(u.messages.back().text.startsWith(QStringLiteral("Please ReEnter \"") + QString::fromLatin1(x.entry)))
                << qPrintable(u.messages.back().text);
            EXPECT_EQ(x.box->Text(), QString::fromLatin1(x.before)) << huge;
            EXPECT_EQ(*x.value, kept) << huge << " " << x.before;
            EXPECT_TRUE(std::isfinite(*x.value));
        }
        w.AddIncomeVars(0);
        EXPECT_EQ(caseWindow.ClaimGrossInc->Text(), gross) << huge;
        // The 1,200 and 300 accepted in the dialogs are not part of this total, as nothing here
        // closes those dialogs.
        EXPECT_EQ(shared().ClaimTotalIncome, 50000) << huge;
        for (const auto& m : u.messages) EXPECT_FALSE(m.text.contains(QStringLiteral("Inf")));
    }
}

// The counterpart of the refusals: amounts just inside the limit must be accepted. The signs
// differ so that wages and pension cancel in the total; two positive amounts of this size would
// overflow it.
TEST(IncomeWiring, TheLargestSingleAmountsStillCount)
{
    freshUi();
    IncomeForm& w = IncomeFormOf(1);
    PensionDialog& d = PensionDialogOf(1);
    w.Yearly_Click();
    userTypes(w.box(I::Earned, 0), QStringLiteral("3.4e38"));
    userTypes(d.PrivatePension[0], QStringLiteral("-3.4e38"));
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(shared().PayerWages, 3.4e38f);
    EXPECT_FLOAT_EQ(shared().PayerPrivatePension, -3.4e38f);
}
}

TEST(IncomeWiring, PensionOrBusinessAmountThatWouldOverflowTheIncomeColumnIsRefused)
{
    // Wages of 3e38 and a pension of 3e38 each fit single precision; their
    // total did not, and the income window and the case window showed "Inf".
    for (bool pension : { true, false }) {
        // Starts each pass over, so the message counts below begin at zero for the pension and the
        // business box alike.
        ScriptedUi& u = freshUi();
        IncomeForm& w = IncomeFormOf(1);
        w.PeriodCommand(IncomePeriod::Yearly);
        VbTextBox* box = pension ? PensionDialogOf(1).PrivatePension[0]
                                 : BusinessDialogOf(1).amountBoxes(BusItem::AWages)[0];
        userTypes(w.box(I::Earned, 0), QStringLiteral("3e38"));
        // Gives the box a known accepted text, to which the refused entry must return.
        userTypes(box, QStringLiteral("1000"));
        // Fits on its own, but with the wages it makes 6e38, past the limit of about 3.4e38.
        userTypes(box, QStringLiteral("3e38"));
        QCoreApplication::processEvents();
        ASSERT_EQ(u.messages.size(), 1u) << pension;
        EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
        EXPECT_EQ(box->Text(), QStringLiteral("1000"));
        // A weekly amount is refused by its yearly size.
        userTypes(w.box(I::Earned, 0), QStringLiteral("0"));
        (pension ? PensionDialogOf(1).periods : BusinessDialogOf(1).periods).items[3]->click();
        // With the wages now at 0, only the conversion can push it over: 1e37 a week is about
        // 5.2e38 a year. The 1e35 tried afterwards comes to about 5.2e36 and is taken.
        userTypes(box, QStringLiteral("1e37"));
        QCoreApplication::processEvents();
        EXPECT_EQ(u.messages.size(), 2u) << pension;
        // Alone, within the range, it is taken.
        userTypes(box, QStringLiteral("1e35"));
        QCoreApplication::processEvents();
        EXPECT_EQ(u.messages.size(), 2u) << pension;
        EXPECT_EQ(box->Text(), QStringLiteral("1e35"));
    }
}

// A joint return adds the new spouse's column to the party's: a pension or
// business amount that fits its own column but takes the household past the
// single range is refused as the income boxes refuse it; filing alone, the
// hidden column does not count.
TEST(IncomeWiring, PensionOrBusinessAmountThatWouldOverflowAJointHouseholdIsRefused)
{
    // Four combinations: joint or single, each with a pension and with a business amount.
    for (bool joint : { true, false }) {
        for (bool pension : { true, false }) {
            ScriptedUi& u = freshUi();
            (joint ? forms().get<Form1>().PayerMFJ : forms().get<Form1>().PayerSingle)->setValue(true);
            IncomeForm& w = IncomeFormOf(1);
            // The column is shown in both filing cases, so the differing results come from the
            // filing status alone.
            w.ShowNewSpouseColumn(true);
            w.PeriodCommand(IncomePeriod::Yearly);
            VbTextBox* box = pension ? PensionDialogOf(1).PrivatePension[0]
                                     : BusinessDialogOf(1).amountBoxes(BusItem::AWages)[0];
            userTypes(w.box(I::Earned, 1), QStringLiteral("2e38"));
            userTypes(box, QStringLiteral("1000"));
            // The party's own column would hold 2e38 without trouble. Together with the new
            // spouse's 2e38 a joint household reaches 4e38, which is refused.
            userTypes(box, QStringLiteral("2e38"));
            QCoreApplication::processEvents();
            const std::string label = std::string(joint ? "joint " : "single ") + (pension ? "pension" : "business");
            if (joint) {
                ASSERT_EQ(u.messages.size(), 1u) << label;
                EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error")) << label;
                EXPECT_EQ(box->Text(), QStringLiteral("1000")) << label;
            } else {
                EXPECT_TRUE(u.messages.empty()) << label;
                EXPECT_EQ(box->Text(), QStringLiteral("2e38")) << label;
            }
        }
    }
}

// The new spouse's pension or business total stands in the income window's
// values in the dialog's own period while the dialog is open. Turned yearly
// by the income window's period instead, a monthly 2.5e37 counted as 2.5e37
// beside the party's 3e38 a year, and two such amounts took the joint return
// to "Inf" once the dialog closed.
TEST(IncomeWiring, TheNewSpousesDialogAmountCountsYearlyInTheJointHousehold)
{
    for (bool pension : { true, false }) {
        for (DialogPeriod period : { DialogPeriod::Monthly, DialogPeriod::Yearly }) {
            ScriptedUi& u = freshUi();
            forms().get<Form1>().PayerMFJ->setValue(true);
            IncomeForm& w = IncomeFormOf(1);
            w.ShowNewSpouseColumn(true);
            w.PeriodCommand(IncomePeriod::Yearly);
            PensionDialog& d = PensionDialogOf(1);
            BusinessDialog& b = BusinessDialogOf(1);
            // Picks the box under test by column, 0 for the party and 1 for the new spouse, so the
            // steps below serve both dialogs.
            auto box = [&](int column) {
                return pension ? d.PrivatePension[size_t(column)] : b.amountBoxes(BusItem::AWages)[size_t(column)];
            };
            if (pension)
                d.PeriodCommand(period);
            else
                b.PeriodCommand(period);
            // 3e38 a year in each column.
            const QString amount = period == DialogPeriod::Monthly ? QStringLiteral("2.5e37") : QStringLiteral("3e38");
            // The new spouse's amount goes in first and must be accepted, since 3e38 a year fits
            // while the other column is empty. Only the party's equal amount takes the household
            // to 6e38.
            userTypes(box(1), amount);
            userTypes(box(0), QStringLiteral("1000"));
            userTypes(box(0), amount);
            QCoreApplication::processEvents();
            const std::string label = std::string(pension ? "pension " : "business ") + qPrintable(amount);
            ASSERT_EQ(u.messages.size(), 1u) << label;
            EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error")) << label;
            EXPECT_EQ(box(0)->Text(), QStringLiteral("1000")) << label;
            // Closed, the joint return stays within the single range.
            if (pension)
                Unload(d);
            else
                Unload(b);
            // Adds up both columns again after closing, when the dialog's amounts have become
            // yearly.
            w.AddIncomeVars(0);
            w.AddIncomeVars(1);
            // The sum is checked as well as its parts, because two finite totals can still
            // overflow when added.
            EXPECT_TRUE(std::isfinite(shared().PayerTotalIncome + shared().PayerSpouseTotalIncome)) << label;
        }
    }
}

// The adjustments are taken from the pension or business income too: beside
// an IRA deduction of -2e38, 2e38 of pension or business income took the
// adjusted gross income to "Inf".
TEST(IncomeWiring, PensionOrBusinessAmountThatWouldOverflowTheAdjustedIncomeIsRefused)
{
    for (bool pension : { true, false }) {
        ScriptedUi& u = freshUi();
        IncomeForm& w = IncomeFormOf(1);
        w.PeriodCommand(IncomePeriod::Yearly);
        // Subtracting a negative deduction raises the adjusted income by 2e38, which leaves room
        // for only about 1.4e38 of other income.
        userTypes(w.yearlyBox(YearlyBox::IRADeduct), QStringLiteral("-2e38"));
        VbTextBox* box = pension ? PensionDialogOf(1).PrivatePension[0] : BusinessDialogOf(1).amountBoxes(BusItem::AWages)[0];
        userTypes(box, QStringLiteral("1000"));
        userTypes(box, QStringLiteral("2e38"));
        QCoreApplication::processEvents();
        const char* label = pension ? "pension" : "business";
        ASSERT_EQ(u.messages.size(), 1u) << label;
        // The message has to state the narrowed upper limit, 3.4e38 - 2e38 = 1.4e38, and not the
        // general one. The lower limit is unchanged.
        EXPECT_TRUE(u.messages[0].text.endsWith(QStringLiteral("As An Amount Between -3.4E+38 And 1.4E+38")))
            << label << " " << qPrintable(u.messages[0].text);
        EXPECT_EQ(box->Text(), QStringLiteral("1000")) << label;
        // Below the narrowed limit: 1e38 + 2e38 makes 3e38, so no further message may appear.
        userTypes(box, QStringLiteral("1e38"));
        QCoreApplication::processEvents();
        EXPECT_EQ(u.messages.size(), 1u) << label;
        // Filing alone, the new spouse's column is no part of the income.
        VbTextBox* spouse = pension ? PensionDialogOf(1).PrivatePension[1] : BusinessDialogOf(1).amountBoxes(BusItem::AWages)[1];
        // If this column counted, the adjusted income would reach 6e38 and the entry would be
        // refused.
        userTypes(spouse, QStringLiteral("3e38"));
        QCoreApplication::processEvents();
        EXPECT_EQ(u.messages.size(), 1u) << label;
        EXPECT_EQ(spouse->Text(), QStringLiteral("3e38")) << label;
    }
}
