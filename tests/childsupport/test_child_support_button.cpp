#include "ResultCase.h"
#include "ScriptedUi.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/ChildSupportButton.h"
#include "childsupport/Form5.h"
#include "childsupport/SupportFormulaForms.h"
#include "common/SharedValues.h"
#include "parenting/Form16.h"

#include <gtest/gtest.h>

namespace {

// Two children on injected nets (claimant 2000, other party 5000). On the
// parenting-time window the youngest spends 200 nights with the claimant and
// the other 130, so the pair averages 165: the other party has 200 of 365
// nights in size 2 only, and the question about the other party paying base
// support arises there.
SharedValues& QuestionCase(const char* youngest = "200", const char* oldest = "130")
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 2;
    s.ClaimMonthlyNet = 2000;
    s.PayerMonthlyNet = 5000;
    Form16& parenting = forms().get<Form16>();
    parenting.ClaimDays[0]->setText(QString::fromLatin1(youngest));
    parenting.ClaimDays[1]->setText(QString::fromLatin1(oldest));
    return s;
}

TEST(ResultWindow, FittedLoadsItAndLimitsTheWorksheetFont)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = { 1024, 768, 96, 96 };
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form5")));
    Form5& f = forms().get<Form5>();
    ApplyFormSettings(f);
    EXPECT_EQ(f.Caption(), QStringLiteral("RECOMMENDED CHILD SUPPORT"));
    EXPECT_LE(f.Picture5->FontSize(), 8.4 * shared().VerticalScale + 1e-3);
    for (VbPictureBox* p : { f.Picture6, f.Picture7, f.Picture1, f.Picture2, f.Picture3 })
        EXPECT_FLOAT_EQ(p->FontSize(), f.Picture5->FontSize());
    EXPECT_NE(f.ctl<VbTextBox>(QStringLiteral("NewClaimNet")), nullptr);
    EXPECT_NE(f.ctl<VbTextBox>(QStringLiteral("NewOtherNet")), nullptr);
}

TEST(ChildSupportButton, RunsTheFormulaAndShowsTheResultOverTheCase)
{
    ScriptedUi& u = freshUi();
    auto& s = QuestionCase();
    CaseBox("ClaimantName").setText(QStringLiteral("Doe v. Doe"));
    CaseBox("CaseNumber").setText(QStringLiteral("26-1234-DM"));
    VbTextBox& support = CaseBox("ChildSupport");
    forms().get<Form1>().Show();
    // Left over from an earlier run: cleared before this one.
    s.OMQuestionOtherPaysBase = 2;
    s.IncomeAdjustState = 0;
    u.answers = { "Yes" };

    RunChildSupportFromCaseWindow();

    EXPECT_EQ(s.IncomeAdjustState, 1);
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 1);
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Use Ordinary Medical (OM) Supplement Default Direction?"));
    EXPECT_EQ(u.messages[0].text, OMQuestionOtherPaysText(QStringLiteral("2")));
    EXPECT_EQ(u.messages[0].buttons, (QStringList { QStringLiteral("Yes"), QStringLiteral("No") }));
    // Base 229.99 + OM 23.81.
    EXPECT_EQ(support.Text(), QStringLiteral("$254"));
    Form5& result = forms().get<Form5>();
    EXPECT_TRUE(result.isVisible());
    EXPECT_FALSE(forms().get<Form1>().isVisible());
    EXPECT_EQ(result.ClaimantName->Text(), QStringLiteral(" Doe v. Doe"));
    EXPECT_EQ(result.CaseNumber->Text(), QStringLiteral(" 26-1234-DM"));

    // Closing the result window gives the case window back.
    Unload(result);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form5")));
    EXPECT_TRUE(forms().get<Form1>().isVisible());
}

TEST(ChildSupportButton, ResultClosedBeforeItsFirstPaintLeavesTheCaseWindowShown)
{
    ScriptedUi& u = freshUi();
    QuestionCase();
    VbTextBox& support = CaseBox("ChildSupport");
    forms().get<Form1>().Show();
    u.answers = { "Yes" };
    // Alt+F4 on the result window while the program waits for it to paint.
    bool closed = false;
    u.duringWait = [&closed] {
        if (!closed && IsFormLoaded(QStringLiteral("Form5"))) {
            closed = true;
            Unload(forms().get<Form5>());
        }
    };

    // The question comes up over a window of the program, not over nothing.
    bool windowBehindQuestion = false;
    u.messageActions = { [&windowBehindQuestion](VbForm&) {
        const bool result = IsFormLoaded(QStringLiteral("Form5")) && forms().get<Form5>().isVisible();
        windowBehindQuestion = result || forms().get<Form1>().isVisible();
    } };

    RunChildSupportFromCaseWindow();
    u.duringWait = nullptr;

    ASSERT_TRUE(closed);
    EXPECT_TRUE(windowBehindQuestion);
    EXPECT_EQ(support.Text(), QStringLiteral("$254"));
    // Whatever the run shows last, the user is never left without a window.
    const bool resultShown = IsFormLoaded(QStringLiteral("Form5")) && forms().get<Form5>().isVisible();
    EXPECT_TRUE(resultShown || forms().get<Form1>().isVisible());
}

TEST(ChildSupportButton, NoToTheQuestionSwitchesThePayerAndRewritesTheAmount)
{
    ScriptedUi& u = freshUi();
    auto& s = QuestionCase();
    VbTextBox& support = CaseBox("ChildSupport");
    u.answers = { "No" };
    RunChildSupportFromCaseWindow();
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 2);
    EXPECT_EQ(u.messages.size(), 1u);
    // Base 229.99 - the claimant's OM share 9.52.
    EXPECT_EQ(support.Text(), QStringLiteral("$220"));
    EXPECT_EQ(s.ShowTiers, 1);

    // A run from the visible result window asks nothing and keeps the switch.
    CalculateChildSupport();
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(support.Text(), QStringLiteral("$220"));
}

TEST(ChildSupportButton, ClosingTheQuestionKeepsTheDefault)
{
    ScriptedUi& u = freshUi();
    auto& s = QuestionCase();
    VbTextBox& support = CaseBox("ChildSupport");
    u.answers = { "" };
    RunChildSupportFromCaseWindow();
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 1);
    EXPECT_EQ(support.Text(), QStringLiteral("$254"));
}

TEST(ChildSupportButton, NonparentCustodyWritesBothPaymentsAndStillRefreshesTheAverages)
{
    ScriptedUi& u = freshUi();
    auto& s = QuestionCase("300", "100");
    s.CustodyCode = QStringLiteral("ThirdSepHouse");
    s.ClaimMonthlyNet = 2000;
    s.PayerMonthlyNet = 3000;
    s.NonparentChildCare = 300;
    s.NonparentInsurance = 100;
    VbTextBox& support = CaseBox("ChildSupport");
    VbTextBox& support2 = CaseBox("ChildSupport2");
    RunChildSupportFromCaseWindow();
    EXPECT_FLOAT_EQ(s.ClaimTierNights[2], 200);
    EXPECT_EQ(support2.Text(), QStringLiteral("-$1,345"));
    EXPECT_EQ(support.Text(), QStringLiteral("-$708"));
    EXPECT_TRUE(u.messages.empty());
    EXPECT_TRUE(forms().get<Form5>().isVisible());
}

TEST(ChildSupportButton, OvernightsOfEveryMinorChildUpToSix)
{
    ScriptedUi& u = freshUi();
    auto& s = shared();
    Form16& p = forms().get<Form16>();
    s.MinorChildren = 7;
    for (int i = 0; i < 5; ++i)
        p.ClaimDays[i]->setText(QString::number(100 + i));

    // The sixth child's empty box stops the run.
    EXPECT_FALSE(CheckChildOvernights(p));
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please Enter The Number Of Overnights Per Year For Each Child."));
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
    // The button's own beep and the message window's.
    EXPECT_EQ(u.beeps, 2);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.focusWidget(), p.ClaimDays[5]->edit());
    EXPECT_EQ(s.MinorChildren, 7);

    p.ClaimDays[5]->setText(QStringLiteral("1,20"));
    EXPECT_TRUE(CheckChildOvernights(p));
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_FLOAT_EQ(s.ClaimChildNights[0], 100);
    EXPECT_FLOAT_EQ(s.ClaimChildNights[4], 104);
    EXPECT_FLOAT_EQ(s.ClaimChildNights[5], 120);
    // The seventh box is never read.
    EXPECT_EQ(s.WorkingChildCount, 6);
}

TEST(ChildSupportButton, OvernightsCheckStopsAtTheFirstBadBox)
{
    ScriptedUi& u = freshUi();
    auto& s = shared();
    Form16& p = forms().get<Form16>();
    s.MinorChildren = 3;
    p.ClaimDays[0]->setText(QStringLiteral("180"));
    p.ClaimDays[2]->setText(QStringLiteral("x"));
    EXPECT_FALSE(CheckChildOvernights(p));
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(p.focusWidget(), p.ClaimDays[1]->edit());
}

TEST(ChildSupportButton, NightsOutsideTheYearStopTheRunBeforeAnythingIsShown)
{
    // A case file can bring nights the window's own check never let through.
    for (const char* nights : { "365.1", "-0.5" }) {
        ScriptedUi& u = freshUi();
        auto& s = QuestionCase(nights, "130");
        VbTextBox& support = CaseBox("ChildSupport");
        support.setText(QStringLiteral("$0"));
        Form16& p = forms().get<Form16>();
        EXPECT_FALSE(CheckChildOvernights(p)) << nights;
        ASSERT_EQ(u.messages.size(), 1u) << nights;
        EXPECT_EQ(u.messages[0].text, QStringLiteral("Please Enter The Number Of Overnights Per Year For Each Child."));
        EXPECT_EQ(p.focusWidget(), p.ClaimDays[0]->edit());
        EXPECT_EQ(support.Text(), QStringLiteral("$0"));
        (void)s;
    }
}

TEST(ChildSupportButton, AFormulaFigureThatIsNoNumberStopsWithAMessage)
{
    ScriptedUi& u = freshUi();
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 1;
    s.ClaimMonthlyNet = 2000;
    s.PayerMonthlyNet = 5000;
    VbTextBox& support = CaseBox("ChildSupport");
    support.setText(QStringLiteral("$0"));
    forms().get<Form1>();
    UseSupportFormulaForms();
    // The family-size averages of 365.1 nights: the other party has -0.1,
    // whose 2.5 power is no number.
    s.ClaimTierNights[1] = 365.1f;
    s.PayerTierNights[1] = -0.1f;
    EXPECT_FALSE(ApplySupportFormula());
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(u.messages[0].text, QStringLiteral("This Case Gives No Child Support Amount: Please Check Each Party's "
                                                 "Income And The Overnights Of Each Child (0 To 365 Per Year)"));
    EXPECT_EQ(support.Text(), QStringLiteral("$0"));
    EXPECT_FALSE(forms().get<Form5>().isVisible());

    // A possible year runs as before.
    s.ClaimTierNights[1] = 365;
    s.PayerTierNights[1] = 0;
    EXPECT_TRUE(ApplySupportFormula());
    EXPECT_FALSE(support.Text().contains(QStringLiteral("NaN")));
    EXPECT_NE(support.Text(), QStringLiteral("$0"));
}

} // namespace
