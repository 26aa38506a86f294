#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "alimony/Form3.h"
#include "app/Form1.h"
#include "childsupport/SupportFormulaForms.h"
#include "common/SharedValues.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "tax/TaxRunWindows.h"

#include <QTest>
#include <functional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
#include <gtest/gtest.h>

namespace {
Form1& caseWithMinors(const char* minors)
{
    Form1& f = forms().get<Form1>();
    f.Show();
    QTest::keyClicks(f.NumChild->edit(), QStringLiteral("9"));
    QTest::keyClicks(f.NumMinor->edit(), QString::fromLatin1(minors));
    return f;
}

std::string summary(Form1& f)
{
    return (f.ClaimDays->Text() + u'|' + f.PayerDays->Text() + u'|' + f.PercentOfTimeValue->Text() + u'|'
        + f.PayerPerCent->Text())
        .toStdString();
}
}

TEST(ParentingTimeFromTheCaseWindow, ClosingTheWindowFillsTheSummaryAndTheTimeShare)
{
    ScriptedUi& u = freshUi();
    Form1& f = caseWithMinors("3");
    // The user types each child's nights, then closes the window.
    u.modalActions = {[](VbForm& w) {
        auto& time = static_cast<Form16&>(w);
        QTest::keyClicks(time.ClaimDays[0]->edit(), QStringLiteral("100"));
        QTest::keyClicks(time.PayerDays[1]->edit(), QStringLiteral("165"));
        QTest::keyClicks(time.PercentOfTimeValue[2]->edit(), QStringLiteral(".6"));
        forms().unload(w, 0);
    }};
    f.SharedCalc->click();
    ASSERT_EQ(u.modalForms, std::vector<QString>{QStringLiteral("Form16")});
    EXPECT_TRUE(u.messages.empty());
    EXPECT_FALSE(forms().get<Form16>().isVisible());
    // Nights 100, 200 and 219: the average is 173.
    EXPECT_EQ(summary(f), "173.0|192.0|.474|.526");
    const auto& s = shared();
    EXPECT_FLOAT_EQ(s.ClaimTimeShare, 173.0f / 365);
    EXPECT_EQ(s.ClaimTimeShare, s.ClaimChildShare[6]);
    EXPECT_EQ(s.ClaimTierNights[1], 100);
    EXPECT_EQ(s.ClaimTierNights[2], 150);
    EXPECT_EQ(s.ClaimTierNights[3], 173);
    EXPECT_EQ(s.PayerTierNights[3], 192);
}

TEST(ParentingTimeFromTheCaseWindow, ChangingTheMinorsRecomputesTheAverages)
{
    freshUi();
    Form1& f = caseWithMinors("2");
    Form16& time = forms().get<Form16>();
    QTest::keyClicks(time.ClaimDays[0]->edit(), QStringLiteral("100"));
    QTest::keyClicks(time.ClaimDays[1]->edit(), QStringLiteral("200"));
    QTest::keyClicks(time.ClaimDays[2]->edit(), QStringLiteral("300"));
    EXPECT_EQ(summary(f), "150.0|215.0|.411|.589");
    f.NumMinor->setText(QStringLiteral("3"));
    EXPECT_EQ(summary(f), "200.0|165.0|.548|.452");
    EXPECT_EQ(shared().ClaimTierNights[3], 200);
    EXPECT_TRUE(time.ShareFrame[2]->Visible());
}

TEST(ParentingTimeFromTheCaseWindow, EstimatorOpensBesideTheCaseWindow)
{
    ScriptedUi& u = freshUi();
    Form1& f = caseWithMinors("3");
    Form17& estimator = forms().get<Form17>();
    estimator.SchoolNights->setText(QStringLiteral("6"));
    f.Estim->click();
    EXPECT_TRUE(estimator.isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(u.modalForms.empty()) << "shown without waiting";
    EXPECT_EQ(estimator.SchoolNights->Text(), QStringLiteral("6")) << "with the entries of its last use";
}

// Six children, each typed as 120 nights followed by Tab in the parenting-time
// window: the support is the one of exactly 120 nights, not of the 120.1 that
// the share box's ".329" reads back as.
TEST(ParentingTimeFromTheCaseWindow, NightsTypedWithTabGiveTheirOwnSupport)
{
    // The claimant single with W-2 40,000, the other party 90,000; the support
    // with every child's nights written straight into the boxes.
    auto support = [](const std::function<void(Form16&)>& enterNights) {
        freshUi();
        UseTaxRunWindows();
        UseSupportFormulaForms();
        TwoChildCase c;
        c.caseWindow = [](Form1& f) {
            f.NumChild->setText(QStringLiteral("6"));
            f.NumMinor->setText(QStringLiteral("6"));
            f.ClaimSingle->setValue(true);
            f.ClaimDependents->setText(QStringLiteral("1"));
            f.ClaimDepend17->setText(QStringLiteral("0"));
        };
        Form1& f = EnterTwoChildCase(c);
        Form16& time = forms().get<Form16>();
        enterNights(time);
        time.AssignTierVars();
        f.ChildSupportButton->click();
        return f.ChildSupport->Text();
    };
    auto written = [](const char* nights) {
        return [nights](Form16& time) {
            for (int i = 0; i < 6; ++i) time.ClaimDays[i]->setText(QString::fromLatin1(nights));
        };
    };
    const QString exact = support(written("120"));
    ASSERT_NE(exact, support(written("120.1"))) << "the case tells the two apart";
    const QString typed = support([](Form16& time) {
        for (int i = 0; i < 6; ++i) {
            time.ClaimDays[i]->setText(QString());
            QTest::keyClicks(time.ClaimDays[i]->edit(), QStringLiteral("120"));
            // Pressed in the nights box, released in the share box it moves to.
            QTest::keyPress(time.ClaimDays[i]->edit(), Qt::Key_Tab);
            QTest::keyRelease(time.PercentOfTimeValue[i]->edit(), Qt::Key_Tab);
        }
    });
    EXPECT_EQ(typed, exact);
}

// A run refused for a child's missing nights leaves the parenting-time window
// open beside the case window. Once the nights are in and the run goes
// through, the window goes with the case window: nights changed in it while
// the result shows would reach the result's next recomputation, under the
// averages, filing-status questions and payer question of the former ones.
TEST(ParentingTimeFromTheCaseWindow, ARunPutsAwayTheWindowLeftOpenByItsCheck)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    UseSupportFormulaForms();
    Form1& f = EnterTwoChildCase({});
    Form16& time = forms().get<Form16>();
    time.ClaimDays[1]->setText(QString());
    f.ChildSupportButton->click();
    ASSERT_EQ(u.messages.size(), 1u);
    ASSERT_TRUE(time.isVisible()) << "open for the missing nights";

    QTest::keyClicks(time.ClaimDays[1]->edit(), QStringLiteral("200"));
    f.ChildSupportButton->click();
    const QString support = f.ChildSupport->Text();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(time.isVisible()) << "put away with the case window";
    EXPECT_EQ(time.ClaimDays[1]->Text(), QStringLiteral("200")) << "its entries kept";
    EXPECT_EQ(shared().ClaimTierNights[2], 200.0f);
    EXPECT_EQ(f.ClaimDays->Text(), QStringLiteral("200.0"));
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(support, QStringLiteral("$649"));
}

// The alimony run's check opens the window for the parenting time; once the
// nights are in and the run goes through, the window goes with the case
// window, as on the child support run.
TEST(ParentingTimeFromTheCaseWindow, AnAlimonyRunPutsAwayTheWindowLeftOpenByItsCheck)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    Form1& f = EnterTwoChildCase({});
    f.ClaimAge->setText(QStringLiteral("45"));
    f.YrsMarriage->setText(QStringLiteral("20"));
    f.EdSkillScore->setText(QStringLiteral("10"));
    f.ChildSupport->setText(QStringLiteral("$649"));
    f.PercentOfTimeValue->setText(QString());
    f.AlimonyButton->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please Enter The Parenting Time Conditions"));
    Form16& time = forms().get<Form16>();
    ASSERT_TRUE(time.isVisible()) << "open for the parenting time";

    time.ClaimDays[1]->setText(QString());
    QTest::keyClicks(time.ClaimDays[1]->edit(), QStringLiteral("200"));
    // The parenting-time button's own road clears the caregiver choice.
    f.CharOption1->setValue(true);
    f.AlimonyButton->click();
    for (std::size_t i = 1; i < u.messages.size(); ++i)
        ADD_FAILURE() << u.messages[i].text.toStdString();
    EXPECT_TRUE(forms().get<Form3>().isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(time.isVisible()) << "put away with the case window";
    EXPECT_EQ(time.ClaimDays[1]->Text(), QStringLiteral("200")) << "its entries kept";
    EXPECT_EQ(f.ClaimDays->Text(), QStringLiteral("200.0"));
}

// The caregiver answer and the parenting-time window. Closing the window that
// a run's overnight check left open keeps every choice of the case window; the
// parenting-time button redraws the case window's panels when its window
// closes, which takes back the caregiver answer (and only that), so the
// alimony run asks for it again instead of using the one given before.
TEST(ParentingTimeFromTheCaseWindow, ClosingTheWindowKeepsTheChoicesButTheButtonAsksForTheCaregiverAgain)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    UseSupportFormulaForms();
    Form1& f = EnterTwoChildCase({});
    f.ClaimAge->setText(QStringLiteral("45"));
    f.YrsMarriage->setText(QStringLiteral("20"));
    f.EdSkillScore->setText(QStringLiteral("10"));
    f.ChildSupport->setText(QStringLiteral("$649"));
    f.DadOption->setValue(true);
    f.OptionTaxedToPayee->setValue(true);
    f.CharOption3->setValue(true);
    auto& s = shared();
    s.CaregiverCode = 1; // an earlier run's answer
    const auto choices = [&f]() {
        std::string out;
        for (VbOptionButton* o : { f.SharedOption, f.ThirdOption, f.NoMinorOption, f.ClaimHeadHouse, f.PayerSingle,
                 f.DadOption, f.OptionTaxedToPayee, f.CharOption1, f.CharOption2, f.CharOption3 })
            out += o->Value() ? '1' : '0';
        return out;
    };
    const std::string before = choices();
    ASSERT_EQ(before, "1001111001");

    // The run's overnight check opens the window; the user closes it.
    Form16& time = forms().get<Form16>();
    time.ClaimDays[1]->setText(QString());
    f.ChildSupportButton->click();
    ASSERT_TRUE(time.isVisible());
    QTest::keyClicks(time.ClaimDays[1]->edit(), QStringLiteral("200"));
    forms().unload(time, 0);
    EXPECT_FALSE(time.isVisible());
    EXPECT_EQ(choices(), before);

    // The parenting-time button: only the caregiver answer is taken back; the
    // options stay shown and open to a new answer.
    u.modalActions = { [](VbForm& w) { forms().unload(w, 0); } };
    u.modalForms.clear();
    f.SharedCalc->click();
    ASSERT_EQ(u.modalForms, std::vector<QString> { QStringLiteral("Form16") });
    EXPECT_EQ(choices(), "1001111000");
    EXPECT_TRUE(f.CharOption1->Visible() && f.CharOption3->Visible() && f.CharacterizationFrame->Enabled());

    // The alimony run stops for the answer and computes nothing with the
    // earlier one.
    u.messages.clear();
    f.AlimonyButton->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please Enter The Primary Caregiver Characterization"));
    EXPECT_FALSE(forms().get<Form3>().isVisible());
    EXPECT_TRUE(f.isVisible());

    f.CharOption2->setValue(true);
    u.messages.clear();
    f.AlimonyButton->click();
    for (const auto& m : u.messages)
        ADD_FAILURE() << m.text.toStdString();
    EXPECT_TRUE(forms().get<Form3>().isVisible());
    EXPECT_EQ(s.CaregiverCode, 2);
}
