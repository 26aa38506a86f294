/*
 * Follows income entry from the case window through the income windows and back: a filing status
 * lets the party's window open, typed amounts are totalled and turned yearly on closing, and the
 * gross income appears in the case window. The scripted UI runs queued actions in place of a user
 * while a window is modal, and logs the messages and forms shown. Party 0 is the claimant and 1
 * the other party; a box's second index is its column, 1 being the new spouse's.
 */
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "common/SharedValues.h"
#include "display/TabFitting.h"
#include "income/IncomeForm.h"
#include "pension_business/PensionDialog.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
using I = IncomeItem;

TEST(IncomeEntry, NoFilingStatusNoWindow)
{
    ScriptedUi& u = freshUi();
    Form1& c = forms().get<Form1>();
    c.EnterPayerIncome->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please Enter Other Party's Tax Filing Status"));
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(u.messages[0].buttons, QStringList{QStringLiteral("OK")});
    // The message box is the only form shown modally, so the income window never opened.
    EXPECT_EQ(u.modalForms, std::vector<QString>{QStringLiteral("Box")});
}

TEST(IncomeEntry, AmountsTypedOnTheWindowReachTheCaseWindowAsYearlyGrossIncome)
{
    ScriptedUi& u = freshUi();
    Form1& c = forms().get<Form1>();
    c.ClaimSingle->setValue(true);
    IncomeForm& f = IncomeFormOf(0);
    // Leaves the window on another page, so that the check inside the action proves that opening
    // returns to the first.
    f.SSTab1->setTab(2);
    u.modalActions.push_back([&f](VbForm&) {
        EXPECT_EQ(f.SSTab1->Tab(), 0);
        // The window opens on yearly figures, so monthly has to be chosen before typing.
        f.Monthly_Click();
        // Typed behind the "$" where entering the box puts the caret: "$4,000 .00".
        for (I item : {I::Earned, I::ST}) {
            EXPECT_EQ(f.box(item, 0)->Text(), QStringLiteral("$ .00"));
            f.box(item, 0)->edit()->setCursorPosition(1);
        }
        QTest::keyClicks(f.box(I::Earned, 0)->edit(), QStringLiteral("4,000"));
        QTest::keyClicks(f.box(I::ST, 0)->edit(), QStringLiteral("100"));
        f.AddIncomeVars(0);
        EXPECT_EQ(f.Total[0]->Text(), QStringLiteral("$ 4,100.00"));
        f.Exitout_Click();
    });
    c.EnterClaimIncome->click();
    EXPECT_EQ(shared().ClaimFilingStatus, QStringLiteral("Single"));
    // Closing turns the amounts yearly: 4,000 x 12 = 48,000, and with the 100 beside it 4,100 x 12
    // = 49,200.
    EXPECT_EQ(shared().ClaimWages, 48000.0f);
    EXPECT_EQ(shared().ClaimGrossIncome, 49200.0f);
    EXPECT_EQ(c.ClaimGrossInc->Text(), QStringLiteral("$ 49,200"));
    EXPECT_EQ(f.Total[0]->Text(), QStringLiteral("$ 49,200.00"));
}

TEST(IncomeEntry, TheColumnsMoveOnceForASingleFilerAndBackForAJointOne)
{
    freshUi();
    Form1& c = forms().get<Form1>();
    IncomeForm& f = IncomeFormOf(1);
    const float designLeft = f.box(I::Earned, 0)->Left();
    c.PayerSingle->setValue(true);
    c.EnterPayerIncome->click();
    // The second click must not move the columns again; the shifted flag records that they already
    // stand 500 to the right.
    c.EnterPayerIncome->click();
    EXPECT_EQ(shared().PayerIncomeColumnsShifted, 1);
    EXPECT_FLOAT_EQ(f.box(I::Earned, 0)->Left(), designLeft + 500);
    EXPECT_FALSE(f.box(I::Earned, 1)->Visible());
    EXPECT_FALSE(f.MFJLabel2->Visible());

    c.PayerMFJ->setValue(true);
    c.EnterPayerIncome->click();
    EXPECT_EQ(shared().PayerFilingStatus, QStringLiteral("MFJ"));
    EXPECT_EQ(shared().PayerIncomeColumnsShifted, 0);
    EXPECT_FLOAT_EQ(f.box(I::Earned, 0)->Left(), designLeft);
    EXPECT_TRUE(f.box(I::Earned, 1)->Visible());
    EXPECT_TRUE(f.MFJLabel2->Visible());
    EXPECT_TRUE(f.SpouseAge65->Visible());
}

TEST(IncomeEntry, ClearLeavesNoDeductionOrCreditChoiceAndTheGrossIncomesEmpty)
{
    ScriptedUi& u = freshUi();
    Form1& c = forms().get<Form1>();
    for (int party = 0; party < 2; ++party) {
        IncomeForm& f = IncomeFormOf(party);
        f.ItemizedDeduction->setValue(true);
        f.EICCheck->setValue(1);
        f.EICOne->setValue(true);
        f.box(I::Earned, 0)->setText(QStringLiteral("100"));
        // Text set from code does not reach the shared values by itself, so it is read in before
        // the totals are formed.
        f.AssignPopUpVars(0);
        f.AddIncomeVars(0);
        f.SD->setValue(1);
    }
    // The window starts on monthly figures, so 100 counts twelve times.
    EXPECT_EQ(c.ClaimGrossInc->Text(), QStringLiteral("$ 1,200"));
    // Checking SD puts the birth group at 4; with no age box checked it is 2, the value expected
    // after clearing.
    EXPECT_EQ(PensionDialogOf(1).BirthGroup(), 4);
    // The reply has to be queued before the click that asks for it.
    u.answers = {QStringLiteral("Yes")};
    c.ClearData->click();
    for (int party = 0; party < 2; ++party) {
        IncomeForm& f = IncomeFormOf(party);
        // Clearing leaves both deduction options off; it does not fall back to the standard one.
        EXPECT_FALSE(f.StandardDeduction->Value());
        EXPECT_FALSE(f.ItemizedDeduction->Value());
        for (VbOptionButton* o : {f.EICNone, f.EICOne, f.EICTwo, f.EICThree}) EXPECT_FALSE(o->Value());
        EXPECT_FALSE(f.EICOne->Visible());
        EXPECT_EQ(f.box(I::Earned, 0)->Text(), QString());
        EXPECT_EQ(f.SD->Value(), 0);
        EXPECT_EQ(PensionDialogOf(party).BirthGroup(), 2);
        EXPECT_EQ(f.RepPayee->Value(), 1);
    }
    EXPECT_EQ(c.ClaimGrossInc->Text(), QString());
    EXPECT_EQ(c.PayGrossInc->Text(), QString());
}
}
