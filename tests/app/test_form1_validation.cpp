/*
 * Runs the entry checks of the case window and the commands that depend on them, with messages,
 * answers, beeps and modal windows recorded or scripted by ScriptedUi. A test calls freshUi(),
 * fills the form through sharedCase() or alimonyCase() or by hand, spoils or changes an entry, and
 * then compares the result, the messages and the focus with the values in shared().
 * CheckDataEntry1 covers the whole case, CheckDataEntry2 the alimony entries after it, and
 * CheckDataEntry3 the second families alone. The later tests cover the run buttons, clearing the
 * case, quitting and the end of a desktop session. The form and shared() are reached through
 * global accessors, so freshUi() has to come before the references a test works with.
 */
#include "ScriptedUi.h"
#include "MouseClicks.h"

#include "app/Form1.h"
#include "app/Startup.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "parenting/Form16.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Title of the refusals, which stop the check. The filing status questions carry "Entry Warning"
// instead and can be answered No to go on.
const QString kError = QStringLiteral("Entry Error");

// A complete case in the parents' custody: 3 born, 2 minors, the claimant
// with 40% of the nights, single, paying child care for one child who lives
// with the claimant more than half the year.
Form1& sharedCase()
{
    // The form is fetched from the registry at each call, so a test must call freshUi() first and
    // use the reference returned here, not one kept from before.
    Form1& f = forms().get<Form1>();
    // Shown before it is filled: a window that is not shown cannot become active, and the tests
    // that click and type wait for it to be active.
    f.Show();
    f.NumChild->setText(QStringLiteral("3"));
    f.NumMinor->setText(QStringLiteral("2"));
    // The two entries describe the same time: 146 of 365 nights is .400. The other party's part is
    // not typed; the check derives it as 365 - 146 = 219.
    f.ClaimDays->setText(QStringLiteral("146.0"));
    f.PercentOfTimeValue->setText(QStringLiteral(".400"));
    f.ClaimSingle->setValue(true);
    f.PayerHeadHouse->setValue(true);
    f.ClaimGrossInc->setText(QStringLiteral("$ 52,000.00"));
    f.PayGrossInc->setText(QStringLiteral("$ 61,000.00"));
    // One exemption is enough for a single claimant but not for a joint return, which needs two.
    // The refusal row for a joint claimant therefore only changes the status, while the row for
    // the other party must also lower its 2 to 1.
    f.ClaimDependents->setText(QStringLiteral("1"));
    f.PayerDependents->setText(QStringLiteral("2"));
    // One and one add up to the 2 minors, the most that passes. Raising either box to 2 keeps that
    // box within the limit but makes the sum 3, which is how the refusal row reaches the check of
    // the sum.
    f.ClaimDepend17->setText(QStringLiteral("1"));
    f.PayerDepend17->setText(QStringLiteral("1"));
    f.ClaimDayCare->setText(QStringLiteral("$1,250"));
    f.ClaimHealthCare->setText(QStringLiteral("$50"));
    f.OtherDayCare->setText(QStringLiteral("0"));
    f.OtherHealthCare->setText(QStringLiteral("$0"));
    // One is the most this claimant can enter: the first child's 200 nights are above half a year,
    // 182.5, and the second child's 150 are below. The other party pays no care here, so its count
    // is not read.
    f.ClaimNumCare->setText(QStringLiteral("1"));
    f.PayerNumCare->setText(QStringLiteral("0"));
    auto& s = shared();
    // The nights of single children are written straight into the shared values, one slot for each
    // child. Slots past the number of minors stay 0 here and must not be counted by the check.
    s.ClaimChildNights = { 200, 150, 0, 0, 0, 0, 0 };
    // The care check compares these shared incomes when a child spends exactly half the year with
    // each parent. It does not go by the text of the income boxes: the care tests change only the
    // shared figures and the outcome follows them.
    s.ClaimGrossIncome = 52000;
    s.PayerGrossIncome = 61000;
    return f;
}

// A refused entry comes back as a Variant holding 1, a passed case as an empty Variant. The tests
// check isEmpty() for a pass, since not being 1 would say less.
bool stopped(const Variant& v) { return v == Variant(1); }

TEST(CaseValidation, SharedCaseIsCopied)
{
    ScriptedUi& u = freshUi();
    Form1& f = sharedCase();
    auto& s = shared();
    // 777 and 4 match nothing entered in the form, so finding both unchanged after the check shows
    // that it left these two fields alone instead of writing a zero or the text of the box.
    s.ClaimStateTaxAmount = 777; // its box is hidden: not read
    s.PayerCareCreditChildren = 4; // no care paid by the other party: not read
    // Filling the form runs its handlers, which may report something of their own. The log is
    // emptied here so that the expectation below speaks of the check alone.
    u.messages.clear();
    const Variant result = f.CheckDataEntry1();
    EXPECT_TRUE(result.isEmpty());
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(s.ChildrenBorn, 3);
    EXPECT_EQ(s.MinorChildren, 2);
    EXPECT_EQ(s.CustodyCode, QStringLiteral("Shared"));
    // Exact comparison is sound here: 146 and 219 are whole numbers that single precision holds
    // exactly, and .400 read into single precision is the same value as 0.4f. Against the double
    // 0.4 it would differ.
    EXPECT_EQ(s.ClaimAverageNights, 146.0f);
    EXPECT_EQ(s.PayerAverageNights, 219.0f);
    EXPECT_EQ(s.ClaimTimeShare, 0.4f);
    EXPECT_EQ(s.ClaimFilingStatus, QStringLiteral("Single"));
    EXPECT_EQ(s.PayerFilingStatus, QStringLiteral("Head"));
    EXPECT_EQ(s.ClaimStateExemptions, 1);
    EXPECT_EQ(s.PayerStateExemptions, 2);
    // The status is 1 when neither party has ticked a second family.
    // ThirdCheckKeepsTheCountsItDoesNotReach shows 2 for the claimant alone and 4 for both.
    EXPECT_EQ(s.SecondFamilyStatus, 1);
    EXPECT_EQ(s.ClaimSecondFamilyMinors, 0);
    EXPECT_EQ(s.ClaimChildrenUnder17, 1);
    EXPECT_EQ(s.PayerChildrenUnder17, 1);
    EXPECT_EQ(s.ClaimStateTaxAmount, 777.0f);
    EXPECT_EQ(s.ClaimLocalTaxAmount, 0.0f);
    EXPECT_EQ(s.PayerLocalTaxAmount, 0.0f);
    EXPECT_EQ(s.ClaimChildCare, 1250.0f);
    EXPECT_EQ(s.ClaimHealthPremium, 50.0f);
    EXPECT_EQ(s.PayerChildCare, 0.0f);
    EXPECT_EQ(s.PayerHealthPremium, 0.0f);
    EXPECT_EQ(s.ClaimCareCreditChildren, 1);
    EXPECT_EQ(s.PayerCareCreditChildren, 4);
    // The number of minors, held to 5 at most; here min(2, 5) = 2. The care test below checks the
    // same figure for six minors.
    EXPECT_EQ(s.WorkingChildCount, 2);
    // Y because the claimant pays 1,250 a month. With no minors it is N, and in nonparent custody
    // the nonparent's payment alone makes it Y.
    EXPECT_EQ(s.ChildCarePaid, QStringLiteral("Y"));
    EXPECT_EQ(s.ClaimParentLabel, QStringLiteral("Mother"));
    EXPECT_EQ(s.PayerPaidToLabel, QStringLiteral("To Father"));
}

// A tax box showing "$0" entered by a click at its left end, or by a double
// click there (which selected the "$"), took the typed amount in front of
// the zero: 1200 typed read "1200$0" or "12000", and the case counted 12,000
// of local tax. The click selects the zero, as Tab entering the box does;
// an amount already typed keeps the caret where the click put it.
TEST(CaseValidation, ATaxTypedAfterAClickIntoAZeroTaxBoxCounts)
{
    // The rows cover a single and a double click at each end of the box, then a click into a box
    // that already has the focus. In all five the typed 1200 has to replace the "$0" and be
    // counted as 1,200.
    const struct {
        bool twice;
        bool leftEnd;
        // The default lets the first four rows leave this member out; only the last sets it.
        bool tabbedInFirst = false; // entered by the keyboard, then clicked
    } cases[] = { { false, true }, { true, true }, { false, false }, { true, false }, { false, true, true } };
    for (const auto& c : cases) {
        ScriptedUi& u = freshUi();
        Form1& f = sharedCase();
        auto& s = shared();
        // Preconditions of the test: sharedCase() does not fill this box, so its "$0" comes from
        // the form, and the box must be visible because the check skips a hidden tax box.
        ASSERT_TRUE(f.ClaimLocalTax->Visible());
        ASSERT_EQ(f.ClaimLocalTax->Text(), QStringLiteral("$0"));
        f.activateWindow();
        // Clicks and keys move the focus of the application only in an active window. Without this
        // wait the focusWidget() assertion below could fail for reasons that have nothing to do
        // with the box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QLineEdit* edit = f.ClaimLocalTax->edit();
        // Three pixels from the left edge is ahead of the text; four pixels from the right edge is
        // past the end of a text as short as "$0".
        const QPoint at(c.leftEnd ? 3 : edit->width() - 4, edit->height() / 2);
        if (c.tabbedInFirst) {
            // The focus first goes to another box so that the tax box really gains it on the next
            // line. With TabFocusReason a QLineEdit selects its whole text, as it does for a user
            // coming by keyboard, and the click that follows must not lose the zero's selection.
            f.ClaimDayCare->SetFocus();
            edit->setFocus(Qt::TabFocusReason);
        } else {
            f.ClaimDayCare->SetFocus();
        }
        if (c.twice) DoubleClick(edit, at);
        else QTest::mouseClick(edit, Qt::LeftButton, {}, at);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        // Typed as single key presses, so the digits go wherever the click left the caret or the
        // selection; setText() would replace the text and hide a wrong caret.
        QTest::keyClicks(edit, QStringLiteral("1200"));
        u.messages.clear();
        EXPECT_TRUE(f.CheckDataEntry1().isEmpty()) << c.twice << c.leftEnd;
        EXPECT_EQ(s.ClaimLocalTaxAmount, 1200.0f) << c.twice << c.leftEnd << c.tabbedInFirst << qPrintable(f.ClaimLocalTax->Text());
    }
    // An amount already typed keeps the caret where the click put it.
    freshUi();
    Form1& f = sharedCase();
    // An amount other than zero, so the click must not select it: a user correcting one digit
    // would otherwise wipe out the whole entry with the next key.
    f.ClaimLocalTax->setText(QStringLiteral("$120"));
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.ClaimDayCare->SetFocus();
    // The click lands ahead of the "$", which is caret position 0. Checking the position together
    // with the missing selection tells a caret that was placed by the click from a text that was
    // selected.
    QTest::mouseClick(f.ClaimLocalTax->edit(), Qt::LeftButton, {}, QPoint(3, f.ClaimLocalTax->edit()->height() / 2));
    EXPECT_EQ(f.ClaimLocalTax->edit()->cursorPosition(), 0);
    EXPECT_FALSE(f.ClaimLocalTax->edit()->hasSelectedText());
}

TEST(CaseValidation, NoMinorsCaseClearsTheCareValues)
{
    ScriptedUi& u = freshUi();
    // Does not start from sharedCase(): no nights, share, care costs or care counts are typed.
    // That the check still passes shows that none of these is asked for when there are no minors.
    Form1& f = forms().get<Form1>();
    f.NumChild->setText(QStringLiteral("2"));
    f.NumMinor->setText(QStringLiteral("0"));
    // Both parties are single because any head of household without minors brings up a question,
    // and this test expects no message.
    f.ClaimSingle->setValue(true);
    f.PayerSingle->setValue(true);
    f.ClaimGrossInc->setText(QStringLiteral("1000"));
    f.PayGrossInc->setText(QStringLiteral("2000"));
    f.ClaimDependents->setText(QStringLiteral("1"));
    f.PayerDependents->setText(QStringLiteral("1"));
    // Both counts must be 0 here, since neither may exceed the number of minors, which is 0.
    f.ClaimDepend17->setText(QStringLiteral("0"));
    f.PayerDepend17->setText(QStringLiteral("0"));
    f.SameSexOption->setValue(true);
    auto& s = shared();
    // Values left in the shared data on purpose. With no minors the check has to write zeros over
    // them, unlike in a case with minors, where a count that is not read keeps its old value.
    s.ClaimChildCare = 300;
    s.PayerCareCreditChildren = 2;
    EXPECT_TRUE(f.CheckDataEntry1().isEmpty());
    EXPECT_TRUE(u.messages.empty());
    // The code follows from the 0 minors; the test itself sets no custody option.
    EXPECT_EQ(s.CustodyCode, QStringLiteral("NoMinors"));
    EXPECT_EQ(s.ClaimChildCare, 0.0f);
    EXPECT_EQ(s.PayerCareCreditChildren, 0);
    EXPECT_EQ(s.ChildCarePaid, QStringLiteral("N"));
    EXPECT_EQ(s.ClaimPaidToLabel, QStringLiteral("To Parent 1"));
    EXPECT_EQ(s.PayerParentLabel, QStringLiteral("Parent 2"));
}

TEST(CaseValidation, NonparentCaseLeavesNoParentsCare)
{
    freshUi();
    Form1& f = sharedCase();
    // sharedCase() typed $1,250 of care and $50 of insurance for the claimant before this option
    // was set. In nonparent custody these must not count, so the expectations below find zeros for
    // both parents and only the nonparent's 120 and 40.
    f.ThirdOption->setValue(true);
    f.ThirdDayCare->setText(QStringLiteral("$120"));
    f.ThirdHealthCare->setText(QStringLiteral("40"));
    auto& s = shared();
    // Left over from an earlier run: the formula subtracts these in nonparent custody.
    s.ClaimChildCare = 300;
    s.PayerChildCare = 80;
    s.ClaimCareCreditChildren = 1;
    s.PayerCareCreditChildren = 2;
    // And premiums, which the alimony subtracts.
    s.ClaimHealthPremium = 50;
    s.PayerHealthPremium = 25;
    EXPECT_TRUE(f.CheckDataEntry1().isEmpty());
    EXPECT_EQ(s.CustodyCode, QStringLiteral("ThirdSepHouse"));
    EXPECT_EQ(s.ClaimHealthPremium, 0.0f);
    EXPECT_EQ(s.PayerHealthPremium, 0.0f);
    EXPECT_EQ(s.NonparentChildCare, 120.0f);
    EXPECT_EQ(s.NonparentInsurance, 40.0f);
    EXPECT_EQ(s.ClaimChildCare, 0.0f);
    EXPECT_EQ(s.PayerChildCare, 0.0f);
    EXPECT_EQ(s.ClaimCareCreditChildren, 0);
    EXPECT_EQ(s.PayerCareCreditChildren, 0);
    EXPECT_EQ(s.ChildCarePaid, QStringLiteral("Y"));
}

// One way to spoil a complete case and what must come of it. breakIt runs on a form just filled by
// sharedCase(), so the row's own change is the only thing wrong and the single message can be
// traced to it.
struct Refusal {
    const char* what;
    std::function<void(Form1&)> breakIt;
    const char* message;
    VbTextBox* Form1::*focus; // nullptr: the focus stays
    // True when the form beeps on its own account in addition to the beep of the message window.
    bool beep;
};

TEST(CaseValidation, EachEntryIsRefusedWithItsMessageFocusAndBeep)
{
    // Builds the change for the common case of one box given one text. Box and text are captured
    // by value because the lambda outlives this call; the text pointer stays valid since the rows
    // pass string literals.
    auto text = [](VbTextBox* Form1::*box, const char* t) {
        return [box, t](Form1& f) { (f.*box)->setText(QString::fromLatin1(t)); };
    };
    // The rows stay close to the edges of single precision, whose largest value is about
    // 3.4028e38. A monthly 2.9e37 fits by itself, but twelve of them make 3.48e38 and do not. A
    // new row must leave the entries checked ahead of its own valid, or an earlier message appears
    // instead.
    const Refusal rows[] = {
        { "born", text(&Form1::NumChild, "x"), "Please ReEnter Number Of Children Born During Marriage",
            &Form1::NumChild, true },
        { "minors 7",
            [](Form1& f) {
                // Nine born leaves room for seven minors, so the entry is refused for lying
                // outside 0 to 6 and not for exceeding the children born.
                f.NumChild->setText(QStringLiteral("9"));
                f.NumMinor->setText(QStringLiteral("7"));
            },
            "Please ReEnter Number Of Children To Be Supported (Entry Must Be Between 0 and 6)", &Form1::NumMinor,
            true },
        { "minors negative",
            [](Form1& f) {
                // The negative count needs the same message as one above six: both ends of the
                // range lead to one refusal.
                f.NumChild->setText(QStringLiteral("9"));
                f.NumMinor->setText(QStringLiteral("-1"));
            },
            "Please ReEnter Number Of Children To Be Supported (Entry Must Be Between 0 and 6)", &Form1::NumMinor,
            true },
        { "a share of a child in the parents' custody", text(&Form1::NumMinor, ".4"),
            "Please ReEnter Number Of Children To Be Supported (Entry Must Be Between 0 and 6)", &Form1::NumMinor,
            true },
        { "a share of a child in a nonparent's custody",
            [](Form1& f) {
                // The custody option is set before the share is typed, so .4 of a child is tried
                // under nonparent custody as well; it is refused there just as in the parents'
                // custody.
                f.ThirdOption->setValue(true);
                f.NumMinor->setText(QStringLiteral(".4"));
            },
            "Please ReEnter Number Of Children To Be Supported (Entry Must Be Between 0 and 6)", &Form1::NumMinor,
            true },
        { "fewer born typed after the minors", text(&Form1::NumChild, "1"),
            "Minor Children Can Not Exceed Number Of Children Born", &Form1::NumMinor, true },
        { "custody", [](Form1& f) { f.CustodyOptions.Clear(); }, "Please Enter The Family Custody Status", nullptr,
            true },
        { "no minors with a minor", [](Form1& f) { f.NoMinorOption->setValue(true); },
            "Please ReEnter Number Of Minor Children, There Should Be No Minors In This Type Of Case", &Form1::NumMinor,
            true },
        { "claimant status", [](Form1& f) { f.ClaimFilingOptions.Clear(); },
            "Please Enter Claimant's Tax Filing Status", nullptr, false },
        { "other status", [](Form1& f) { f.PayerFilingOptions.Clear(); },
            "Please Enter Other Party's Tax Filing Status", nullptr, false },
        { "claimant income", text(&Form1::ClaimGrossInc, ""), "Please ReEnter Claimant's Income", &Form1::ClaimGrossInc,
            true },
        { "other income", text(&Form1::PayGrossInc, "n/a"), "Please ReEnter Other Party's Income", &Form1::PayGrossInc,
            true },
        { "claimant exemptions", text(&Form1::ClaimDependents, "-1"),
            "Please ReEnter The Total Number Of Claimant's State Tax Exemptions (Including Claimant)",
            &Form1::ClaimDependents, true },
        { "other exemptions past the count", text(&Form1::PayerDependents, "40000"),
            "Please ReEnter The Total Number Of Other Party's State Tax Exemptions (Including Other Party)",
            &Form1::PayerDependents, true },
        { "claimant second family", [](Form1& f) { f.ClaimantSecondFamily->setValue(1); },
            "Please ReEnter Number Of Minors Or Stepchildren In Claimant's Second Family", &Form1::ClaimantSecondMinors,
            true },
        { "other second family", [](Form1& f) { f.PayerSecondFamily->setValue(1); },
            "Please ReEnter Number Of Minors Or StepChidlren In Other Party's Second Family", &Form1::PayerSecondMinors,
            true },
        { "claimant under 17", text(&Form1::ClaimDepend17, ""),
            "Please ReEnter The Number Of Children Under Age 17 Declared (For The Child Tax Credit) By The Claimant, "
            "Or "
            "Enter 0 If None",
            &Form1::ClaimDepend17, true },
        { "other under 17", text(&Form1::PayerDepend17, "x"),
            "Please ReEnter The Number Of Children Under Age 17 Declared (For The Child Tax Credit) By The Other Party "
            ", "
            "Or Enter 0 If None",
            &Form1::PayerDepend17, true },
        { "claimant under 17 above the minors", text(&Form1::ClaimDepend17, "3"),
            "Number Of Children Under Age 17 Declared (for The Child Tax Credit) By The Claimant Should Be Less Than "
            "Or "
            "Equal To The Total Number Of Minors",
            &Form1::ClaimDepend17, false },
        { "other under 17 above the minors", text(&Form1::PayerDepend17, "3"),
            "Number Of Children Under Age 17 Declared (For The Fed Child Tax Credit) By The Other Party Should Be Less "
            "Than Or Equal To The Total Number Of Minors",
            &Form1::PayerDepend17, false },
        { "both under 17 above the minors", text(&Form1::ClaimDepend17, "2"),
            "The Sum Of The Children Under Age 17 Declared (For The Fed Child Tax Credit) By Claimant And Other Party "
            "Should Be Less Than Or Equal To The Total Number Of Minors",
            &Form1::ClaimDepend17, false },
        { "claimant state tax",
            [](Form1& f) {
                // Setting the combo's text runs no handler, so the click handler is called by
                // hand. It brings up the state tax box, and only then is that box read; with it
                // hidden the -5 would pass unnoticed.
                f.ClaimStateTaxCombo->setText(QStringLiteral("Other State"));
                f.ClaimStateTaxCombo_Click();
                f.ClaimStateTax->setText(QStringLiteral("-5"));
            },
            "Please ReEnter The Yearly State Income Tax For The Claimant", &Form1::ClaimStateTax, true },
        { "claimant local tax", text(&Form1::ClaimLocalTax, "abc"),
            "Please ReEnter The Yearly Local Income Tax For The Claimant", &Form1::ClaimLocalTax, true },
        { "other state tax",
            [](Form1& f) {
                // An empty tax box that is showing is not taken as zero. The handler has to run
                // before the text is emptied, since the row is about what the box holds when the
                // check reads it.
                f.PayerStateTaxCombo->setText(QStringLiteral("Ohio"));
                f.PayerStateTaxCombo_Click();
                f.PayerStateTax->setText(QString());
            },
            "Please ReEnter The Yearly State Income Tax For The Other Party", &Form1::PayerStateTax, true },
        { "other local tax", text(&Form1::PayerLocalTax, "-$1"),
            "Please ReEnter The Yearly Local Income Tax For The Other Party", &Form1::PayerLocalTax, true },
        // Each fits; their sum, the party's state and local tax, did not (Inf
        // and -Inf on the alimony window).
        { "claimant state and local taxes together past the single range",
            [](Form1& f) {
                // Both amounts are about 3e38 and so below the largest single value, but their sum
                // of 6e38 is not. The refusal falls on the local tax, the second of the two to be
                // read.
                f.ClaimStateTaxCombo->setText(QStringLiteral("Other State"));
                f.ClaimStateTaxCombo_Click();
                f.ClaimStateTax->setText(QStringLiteral("3e38"));
                f.ClaimLocalTax->setText(QStringLiteral("$300,000,000,000,000,000,000,000,000,000,000,000,000"));
            },
            "Please ReEnter The Yearly Local Income Tax For The Claimant", &Form1::ClaimLocalTax, true },
        { "claimant joint with one exemption", [](Form1& f) { f.ClaimMFJ->setValue(true); },
            "Claimant's File Status is MFJ. If MFJ, There Must Be At Least 2 Exemptions. Please ReEnter The Total "
            "Number "
            "Of Claimant's Exemptions (Including Claimant and Spouse).",
            nullptr, true },
        { "other joint with one exemption",
            [](Form1& f) {
                // The other party starts with 2 exemptions, enough for a joint return, so the row
                // has to lower them as well. The focus stays where it was in this refusal.
                f.PayerMFJ->setValue(true);
                f.PayerDependents->setText(QStringLiteral("1"));
            },
            "Other Party's  File Status is MFJ. If MFJ, There Must Be At Least 2 Exemptions. Please ReEnter The Total "
            "Number Of Other Party's Exemptions (Including Other Party and Spouse).",
            nullptr, true },
        { "claimant day care empty", text(&Form1::ClaimDayCare, ""),
            "Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
            &Form1::ClaimDayCare, true },
        { "claimant insurance negative", text(&Form1::ClaimHealthCare, "-3"),
            "Please ReEnter Claimant's Monthly Health Insurance Costs For Children, Or Enter A $0 If There Are No "
            "Payments",
            &Form1::ClaimHealthCare, true },
        // Past the single range an amount would be kept as infinite: no entry.
        { "claimant day care past the single range", text(&Form1::ClaimDayCare, "1e39"),
            "Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
            &Form1::ClaimDayCare, true },
        { "other insurance past the single range", text(&Form1::OtherHealthCare, "$340,282,357,000,000,000,000,000,000,000,000,000,000"),
            "Please ReEnter Other Party's Monthly Health Insurance Costs For Children, Or Enter A $0 If There Are No "
            "Payments",
            &Form1::OtherHealthCare, true },
        // A monthly amount is counted twelve times a year: its year must fit too.
        { "claimant day care whose year is past the single range", text(&Form1::ClaimDayCare, "3e38"),
            "Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
            &Form1::ClaimDayCare, true },
        { "other insurance whose year is past the single range", text(&Form1::OtherHealthCare, "2.9e37"),
            "Please ReEnter Other Party's Monthly Health Insurance Costs For Children, Or Enter A $0 If There Are No "
            "Payments",
            &Form1::OtherHealthCare, true },
        { "nonparent insurance whose year is past the single range",
            [](Form1& f) {
                // The day care is set to 0 so that the check gets past it to the insurance. 1e38 a
                // month fits in single precision, but twelve months make 1.2e39.
                f.ThirdOption->setValue(true);
                f.ThirdDayCare->setText(QStringLiteral("0"));
                f.ThirdHealthCare->setText(QStringLiteral("1e38"));
            },
            "Please ReEnter Nonparental Party's Monthly Health Insurance Cost, Or Enter A $0 If There Are No Payments",
            &Form1::ThirdHealthCare, true },
        { "other day care letters", text(&Form1::OtherDayCare, "abc"),
            "Please ReEnter Other Party's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
            &Form1::OtherDayCare, true },
        { "other insurance empty", text(&Form1::OtherHealthCare, ""),
            "Please ReEnter Other Party's Monthly Health Insurance Costs For Children, Or Enter A $0 If There Are No "
            "Payments",
            &Form1::OtherHealthCare, true },
        { "nonparent day care",
            [](Form1& f) {
                // The nonparent's day care box is left as it is, unfilled by sharedCase(), while
                // the insurance gets a valid 0. An empty cost counts as a missing entry, not as no
                // payment.
                f.ThirdOption->setValue(true);
                f.ThirdHealthCare->setText(QStringLiteral("0"));
            },
            "Please ReEnter Nonparental Party's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments",
            &Form1::ThirdDayCare, true },
        { "nonparent insurance",
            [](Form1& f) {
                f.ThirdOption->setValue(true);
                f.ThirdDayCare->setText(QStringLiteral("0"));
                f.ThirdHealthCare->setText(QStringLiteral("x"));
            },
            "Please ReEnter Nonparental Party's Monthly Health Insurance Cost, Or Enter A $0 If There Are No Payments",
            &Form1::ThirdHealthCare, true },
        { "care credit above the minors", text(&Form1::ClaimNumCare, "3"),
            "Please ReEnter Number Of Children Qualified for Claimant's Day Care Tax Credit, Or Enter 0 If None. "
            "Cannot "
            "Exceed Number Of Total Children And A Child Must Reside With Claimant More Than 50% Of The Time To "
            "Qualify "
            "(Or Exactly 50%, If Claimant Has The Greater Income). ",
            &Form1::ClaimNumCare, true },
        { "other care credit letters",
            [](Form1& f) {
                // The other party's care count is read only when that party pays care. Without the
                // 100 typed here its cost stays 0 and the letter in the count box would go unread.
                f.OtherDayCare->setText(QStringLiteral("100"));
                f.PayerNumCare->setText(QStringLiteral("a"));
            },
            "Please ReEnter Number Of Children Qualified for Other Party's Day Care Tax Credit, Or Enter 0 If None. "
            "Cannot Exceed Number Of Total Children And A Child Must Reside With Other Party More Than 50% Of The Time "
            "To Qualify (Or Exactly 50%, If The Other Party Has The Greater Income). ",
            &Form1::PayerNumCare, true },
        // A count or amount that reads as one number as a whole but as
        // another from its leading characters passed as the leading one, a
        // figure nobody typed: "$2" children born as 0 (a case with no
        // minors), "$3" exemptions as 0, "1,5" as 1.
        { "born after a dollar sign", text(&Form1::NumChild, "$2"),
            "Please ReEnter Number Of Children Born During Marriage", &Form1::NumChild, true },
        { "minors after a dollar sign", text(&Form1::NumMinor, "$2"),
            "Please ReEnter Number Of Children To Be Supported (Entry Must Be Between 0 and 6)", &Form1::NumMinor,
            true },
        { "claimant exemptions after a dollar sign", text(&Form1::ClaimDependents, "$3"),
            "Please ReEnter The Total Number Of Claimant's State Tax Exemptions (Including Claimant)",
            &Form1::ClaimDependents, true },
        { "other exemptions with a comma", text(&Form1::PayerDependents, "1,5"),
            "Please ReEnter The Total Number Of Other Party's State Tax Exemptions (Including Other Party)",
            &Form1::PayerDependents, true },
        { "claimant second family minors after a dollar sign",
            [](Form1& f) {
                // Ticking the family makes its counts required. "$1" must be refused because a
                // count has to be typed as a plain number, while amounts of money do take the
                // sign.
                f.ClaimantSecondFamily->setValue(1);
                f.ClaimantSecondMinors->setText(QStringLiteral("$1"));
            },
            "Please ReEnter Number Of Minors Or Stepchildren In Claimant's Second Family", &Form1::ClaimantSecondMinors,
            true },
        // The stepchildren let the family pass; its minors would still count as 0.
        { "other second family minors after a dollar sign beside stepchildren",
            [](Form1& f) {
                f.PayerSecondFamily->setValue(1);
                f.PayerSecondMinors->setText(QStringLiteral("$2"));
                f.PayerStepChild->setText(QStringLiteral("1"));
            },
            "Please ReEnter Number Of Minors Or StepChidlren In Other Party's Second Family", &Form1::PayerSecondMinors,
            true },
        { "claimant under 17 after a dollar sign", text(&Form1::ClaimDepend17, "$1"),
            "Please ReEnter The Number Of Children Under Age 17 Declared (For The Child Tax Credit) By The Claimant, "
            "Or Enter 0 If None",
            &Form1::ClaimDepend17, true },
        { "other under 17 after a dollar sign", text(&Form1::PayerDepend17, "$1"),
            "Please ReEnter The Number Of Children Under Age 17 Declared (For The Child Tax Credit) By The Other Party "
            ", Or Enter 0 If None",
            &Form1::PayerDepend17, true },
        { "care credit after a dollar sign", text(&Form1::ClaimNumCare, "$1"),
            "Please ReEnter Number Of Children Qualified for Claimant's Day Care Tax Credit, Or Enter 0 If None. "
            "Cannot Exceed Number Of Total Children And A Child Must Reside With Claimant More Than 50% Of The Time "
            "To Qualify (Or Exactly 50%, If Claimant Has The Greater Income). ",
            &Form1::ClaimNumCare, true },
    };
    for (const Refusal& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh form for each row: a refused check leaves the values it had already copied in
        // the shared data, and these must not reach the next row.
        ScriptedUi& u = freshUi();
        Form1& f = sharedCase();
        row.breakIt(f);
        // The focus is parked on a box that no refusal points to. A row with a focus target then
        // proves that it moved, and a row without one that it stayed. This comes after breakIt,
        // whose handlers may move the focus themselves.
        f.CaseNumber->SetFocus();
        // Log and beeps are reset as late as possible, because the handlers run by breakIt can add
        // to either.
        u.messages.clear();
        u.beeps = 0;
        EXPECT_TRUE(stopped(f.CheckDataEntry1()));
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(u.messages[0].title, kError);
        EXPECT_EQ(u.messages[0].text, QString::fromLatin1(row.message));
        // A row with beep set expects 2, the form's own and the one of the message window; a row
        // without it expects only the latter, 1.
        EXPECT_EQ(u.beeps, row.beep ? 2 : 1); // the message window beeps too
        // focusWidget() of the window gives the child that holds or would get the focus once the
        // window is active, so these rows need no wait for activation.
        QWidget* expected = row.focus ? (f.*(row.focus))->edit() : f.CaseNumber->edit();
        EXPECT_EQ(f.focusWidget(), expected);
    }
}

// The check copies each entry as it goes and does not undo anything when a later one is refused.
// Here the claimant's status MFJ becomes Single and the exemptions 9 become 1, then the "x" stops
// the run and the other party's 5 stays. After a refusal the shared values are therefore a mix of
// this case and the last.
TEST(CaseValidation, CopyIsNotTransactional)
{
    freshUi();
    Form1& f = sharedCase();
    auto& s = shared();
    s.PayerStateExemptions = 5;
    s.ClaimStateExemptions = 9;
    s.ClaimFilingStatus = QStringLiteral("MFJ");
    f.PayerDependents->setText(QStringLiteral("x"));
    EXPECT_TRUE(stopped(f.CheckDataEntry1()));
    EXPECT_EQ(s.ChildrenBorn, 3);
    EXPECT_EQ(s.ClaimFilingStatus, QStringLiteral("Single"));
    EXPECT_EQ(s.ClaimStateExemptions, 1);
    EXPECT_EQ(s.PayerStateExemptions, 5);
}

TEST(CaseValidation, CountsReadAsWholeNumbersHalvesToEven)
{
    freshUi();
    Form1& f = sharedCase();
    f.NumChild->setText(QStringLiteral("9"));
    f.NumMinor->setText(QStringLiteral("2.5")); // the box keeps "2."
    // The box's own limit would cut the entry before the check sees it. Raising the limit on the
    // underlying line edit lets the full "2.5" through, so that the rounding can be tested at all.
    f.NumMinor->edit()->setMaxLength(3);
    f.NumMinor->setText(QStringLiteral("2.5"));
    // Nights and share are typed again after the number of minors was changed, so the case is
    // complete whatever the handlers of that box did to them.
    f.PercentOfTimeValue->setText(QStringLiteral(".400"));
    f.ClaimDays->setText(QStringLiteral("146.0"));
    // A count of 0 passes for any nights, which keeps the care check out of a test about rounding.
    f.ClaimNumCare->setText(QStringLiteral("0"));
    EXPECT_TRUE(f.CheckDataEntry1().isEmpty());
    // 2.5 goes to the even neighbour 2; rounding halves up would give 3.
    EXPECT_EQ(shared().MinorChildren, 2);

    // No children born: the minors box counts as 0 whatever it holds.
    ScriptedUi& u = freshUi();
    Form1& g = sharedCase();
    g.NumChild->setText(QStringLiteral("0"));
    g.NumMinor->setText(QStringLiteral("ab"));
    // Once the case counts no minors, the 1 and 1 typed by sharedCase() would be above the limit
    // of 0 and be refused before the questions are reached.
    g.ClaimDepend17->setText(QStringLiteral("0"));
    g.PayerDepend17->setText(QStringLiteral("0"));
    g.ClaimHeadHouse->setValue(true); // with no minors: warning 1, answered No
    // Single, so that the similar question about the other party does not follow; only one answer
    // is queued.
    g.PayerSingle->setValue(true);
    u.answers = { QStringLiteral("No") };
    EXPECT_TRUE(g.CheckDataEntry1().isEmpty());
    EXPECT_EQ(u.messages.size(), 1u); // the no-minors warning, answered No
    EXPECT_EQ(shared().MinorChildren, 0);
    EXPECT_EQ(shared().CustodyCode, QStringLiteral("NoMinors"));
}

// Six minors stand for six or more: seven children under 17 of a case with
// seven born are the case's own, one more than the children born is not.
TEST(CaseValidation, SixMinorsStandForSixOrMoreChildrenUnder17)
{
    // The texts of the three limits in the order in which they are checked: the claimant alone,
    // the other party alone, then the sum.
    const QString claimAbove = QStringLiteral("Number Of Children Under Age 17 Declared (for The Child Tax Credit) By "
                                              "The Claimant Should Be Less Than Or Equal To The Total Number Of Minors");
    const QString payerAbove = QStringLiteral("Number Of Children Under Age 17 Declared (For The Fed Child Tax Credit) "
                                              "By The Other Party Should Be Less Than Or Equal To The Total Number Of "
                                              "Minors");
    const QString sumAbove = QStringLiteral("The Sum Of The Children Under Age 17 Declared (For The Fed Child Tax "
                                            "Credit) By Claimant And Other Party Should Be Less Than Or Equal To The "
                                            "Total Number Of Minors");
    struct Case {
        const char *born, *claim17, *payer17;
        QString refusal; // empty: passes
    };
    // With 6 minors the limit is the number born. Seven born lets 7 and 0 pass, and 4 and 3; 8 is
    // too many for one party, and 4 + 4 = 8 too many together. Six born makes the limit 6, so 7 is
    // refused. The row 8 and 0 also breaks the sum, but the message about the single party comes
    // first.
    for (const Case& c : std::initializer_list<Case> {
             { "7", "7", "0", {} },
             { "7", "4", "3", {} },
             { "9", "0", "9", {} },
             { "7", "8", "0", claimAbove },
             { "7", "0", "8", payerAbove },
             { "7", "4", "4", sumAbove },
             { "6", "7", "0", claimAbove },
         }) {
        ScriptedUi& u = freshUi();
        Form1& f = sharedCase();
        f.NumChild->setText(QString::fromLatin1(c.born));
        f.NumMinor->setText(QStringLiteral("6"));
        // Share and nights are set again because the number of minors has just changed from 2 to
        // 6.
        f.PercentOfTimeValue->setText(QStringLiteral(".400"));
        f.ClaimDays->setText(QStringLiteral("146.0"));
        f.ClaimNumCare->setText(QStringLiteral("0")); // the new minors' nights are not typed
        f.ClaimDepend17->setText(QString::fromLatin1(c.claim17));
        f.PayerDepend17->setText(QString::fromLatin1(c.payer17));
        const Variant result = f.CheckDataEntry1();
        // The label names the row in a failure, as all rows run through the same expectations.
        const std::string label = std::string(c.born) + " born, " + c.claim17 + "/" + c.payer17;
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(result.isEmpty()) << label;
            EXPECT_TRUE(u.messages.empty()) << label;
            // Seven must be copied as seven: the 6 in the minors box stands for six or more and
            // must not cap this count.
            EXPECT_EQ(shared().ClaimChildrenUnder17, std::atoi(c.claim17)) << label;
            EXPECT_EQ(shared().PayerChildrenUnder17, std::atoi(c.payer17)) << label;
        } else {
            EXPECT_TRUE(stopped(result)) << label;
            ASSERT_EQ(u.messages.size(), 1u) << label;
            EXPECT_EQ(u.messages[0].text, c.refusal) << label;
        }
    }
}

TEST(CaseValidation, OddlyTypedEntriesReadAsTyped)
{
    // Entries that look untidy but have one clear reading, so they must pass without a message.
    // Blanks, tabs and line breaks around a number are ignored in counts and amounts alike, and
    // amounts may also carry a dollar sign and commas, as in " $ 75.50 " read as 75.5.
    const struct {
        const char* what;
        VbTextBox* Form1::*box;
        const char* text;
        double expected;
        // Reads the shared field when called, after the check has run. Returning double lets one
        // column serve whole counts and single amounts; the expected values, such as 75.5 and
        // 1250, are held exactly in both precisions.
        std::function<double()> copied;
    } rows[] = {
        { "exemptions with blanks around", &Form1::PayerDependents, " 3 ", 3,
            [] { return shared().PayerStateExemptions; } },
        { "exemptions with a plus sign", &Form1::ClaimDependents, "+2", 2,
            [] { return shared().ClaimStateExemptions; } },
        { "exemptions after a tab", &Form1::PayerDependents, "\t4", 4, [] { return shared().PayerStateExemptions; } },
        { "under 17 with a point", &Form1::ClaimDepend17, "1.", 1, [] { return shared().ClaimChildrenUnder17; } },
        { "born with a blank ahead", &Form1::NumChild, " 4", 4, [] { return shared().ChildrenBorn; } },
        { "care pasted with cents", &Form1::ClaimDayCare, "$1,250.00", 1250, [] { return shared().ClaimChildCare; } },
        { "insurance with blanks", &Form1::ClaimHealthCare, " $ 75.50 ", 75.5,
            [] { return shared().ClaimHealthPremium; } },
        { "insurance after a tab", &Form1::OtherHealthCare, "\t40", 40, [] { return shared().PayerHealthPremium; } },
        { "care with a line end", &Form1::OtherDayCare, "0\r\n", 0, [] { return shared().PayerChildCare; } },
        // Pasted after a line break: read from its start it was 0.
        { "care after a line break", &Form1::ClaimDayCare, "\r\n$1,250.00", 1250,
            [] { return shared().ClaimChildCare; } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedUi& u = freshUi();
        Form1& f = sharedCase();
        (f.*(row.box))->setText(QString::fromLatin1(row.text));
        u.messages.clear();
        EXPECT_TRUE(f.CheckDataEntry1().isEmpty());
        EXPECT_TRUE(u.messages.empty());
        EXPECT_EQ(row.copied(), row.expected);
    }
}

TEST(CaseValidation, MissingParentingTimeOpensTheWindow)
{
    ScriptedUi& u = freshUi();
    Form1& f = sharedCase();
    // Only the share is emptied and the 146 nights stay, so a missing share alone is enough to ask
    // for the parenting time.
    f.PercentOfTimeValue->setText(QString());
    u.messages.clear();
    // The list records what was shown modally, in order. It is cleared here so that the
    // expectation below can demand exactly the message first and the parenting time window after
    // it.
    u.modalForms.clear();
    u.beeps = 0;
    EXPECT_TRUE(stopped(f.CheckDataEntry1()));
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please Enter The Parenting Time Conditions"));
    EXPECT_EQ(u.beeps, 2);
    // The parenting-time button ran (the window modally), then the window stays up.
    EXPECT_EQ(u.modalForms, (std::vector<QString> { QStringLiteral("Box"), QStringLiteral("Form16") }));
    // Fetched only after the check, which has already opened the window itself; isVisible() then
    // shows that it was left open when the modal run ended.
    Form16& time = forms().get<Form16>();
    EXPECT_TRUE(time.isVisible());
    // The keys typed next go into the first child's nights, not to the bare window.
    EXPECT_EQ(time.focusWidget(), time.ClaimDays[0]->edit());
    EXPECT_EQ(shared().ClaimFilingStatus, QString()); // nothing after step 5
}

// One combination of nights, filing statuses and second families, with the questions it must
// raise. A question answered No lets the check go on to the next; a Yes stops it at once, so a row
// may list fewer questions than its data would otherwise raise.
struct WarningRow {
    const char* what;
    const char* custody; // "shared" or "none"
    const char* claimDays;
    VbOptionButton* Form1::*claimStatus;
    VbOptionButton* Form1::*payerStatus;
    bool claimSecond, payerSecond;
    std::vector<const char*> answers;
    // Indexes into the texts array of the test, whose entry 0 is only a filler so that the numbers
    // can start at 1.
    std::vector<int> warnings; // the numbers shown, in order
    // True in the rows that answer Yes, when the check must end as refused.
    bool stop;
};

TEST(CaseValidation, FilingStatusWarnings)
{
    const char* const texts[]
        = { "", "With No Minors, Claimant's Filing Status Is Probably Single, Do You Want To ReEnter This Value?",
              "With No Minors, Other Party's Filing Status Is Probably Single, Do You Want To ReEnter This Value?",
              "Children Reside With Claimant At Least 50% Of The Time, So Claimant's Filing Status Is Probably Head Of "
              "Household, Do You Want To ReEnter This Value?",
              "Children Reside With Claimant Less Than 50% Of The Time, So Claimant's Filing Status Is Probably "
              "Single, Do You "
              "Want To ReEnter This Value?",
              "Children Reside With Other Party Less Than 50% Of The Time, So Other Party's Filing Status Is Probably "
              "Single, "
              "Do You Want To ReEnter This Value?",
              "Children Reside With Other Party More Than 50% Of The Time, So Other Party's Filing Status Is Probably "
              "Head Of "
              "Household, Do You Want To ReEnter This Value?" };
    using F = Form1;
    // Half a year is 182.5 nights, and exactly that raises nothing for two single parties. At 219
    // nights the claimant is above half: single brings question 3, and the other party as head of
    // household brings 5. At 146 it is reversed: 4 for a claimant who is head, 6 for a single
    // other party. A second family silences the question about a head of household for its own
    // party.
    const WarningRow rows[] = {
        { "exactly half", "shared", "182.5", &F::ClaimSingle, &F::PayerSingle, false, false, {}, {}, false },
        { "claimant single above half, no", "shared", "219.0", &F::ClaimSingle, &F::PayerHeadHouse, false, false,
            { "No", "No" }, { 3, 5 }, false },
        { "claimant single above half, yes", "shared", "219.0", &F::ClaimSingle, &F::PayerHeadHouse, false, false,
            { "Yes" }, { 3 }, true },
        { "claimant head below half", "shared", "146.0", &F::ClaimHeadHouse, &F::PayerHeadHouse, false, false, { "No" },
            { 4 }, false },
        { "claimant head with a second family", "shared", "146.0", &F::ClaimHeadHouse, &F::PayerHeadHouse, true, false,
            {}, {}, false },
        { "other single above half of the year with the other party", "shared", "146.0", &F::ClaimSingle,
            &F::PayerSingle, false, false, { "Yes" }, { 6 }, true },
        { "other head with a second family", "shared", "219.0", &F::ClaimHeadHouse, &F::PayerHeadHouse, false, true, {},
            {}, false },
        { "no minors, both head", "none", "", &F::ClaimHeadHouse, &F::PayerHeadHouse, false, false, { "No", "No" },
            { 1, 2 }, false },
        { "no minors, joint and separate", "none", "", &F::ClaimMFJ, &F::PayerMarried, false, false, {}, {}, false },
    };
    for (const WarningRow& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedUi& u = freshUi();
        Form1& f = sharedCase();
        // Two exemptions, because the last row files jointly and one would be refused before any
        // question is asked. The other rows pass with two just as well.
        f.ClaimDependents->setText(QStringLiteral("2"));
        if (QLatin1String(row.custody) == QLatin1String("none")) {
            // The counts under 17 have to go to 0 along with the minors, or the case would be
            // refused for having more of them than minors.
            f.NumMinor->setText(QStringLiteral("0"));
            f.ClaimDepend17->setText(QStringLiteral("0"));
            f.PayerDepend17->setText(QStringLiteral("0"));
        } else {
            f.ClaimDays->setText(QString::fromLatin1(row.claimDays));
            // No party pays care, so the care counts are not read. With other nights than those of
            // sharedCase() a care message could otherwise mix with the questions being counted.
            f.OtherDayCare->setText(QStringLiteral("0"));
            f.ClaimDayCare->setText(QStringLiteral("0"));
        }
        (f.*(row.claimStatus))->setValue(true);
        (f.*(row.payerStatus))->setValue(true);
        if (row.claimSecond) {
            // A ticked second family needs an entry, but a typed 0 is one: it passes, while an
            // empty box is refused.
            f.ClaimantSecondFamily->setValue(1);
            f.ClaimantSecondMinors->setText(QStringLiteral("0"));
        }
        if (row.payerSecond) {
            f.PayerSecondFamily->setValue(1);
            f.PayerSecondMinors->setText(QStringLiteral("0"));
        }
        u.messages.clear();
        for (const char* a : row.answers)
            u.answers.push_back(QString::fromLatin1(a));
        const Variant result = f.CheckDataEntry1();
        EXPECT_EQ(stopped(result), row.stop);
        // The exact number also proves that nothing follows a Yes. At 219 nights the second answer
        // sequence stops after question 3, although the same data goes on to question 5 when the
        // first answer is No.
        ASSERT_EQ(u.messages.size(), row.warnings.size());
        for (std::size_t i = 0; i < row.warnings.size(); ++i) {
            EXPECT_EQ(u.messages[i].title, QStringLiteral("Entry Warning"));
            EXPECT_EQ(u.messages[i].text, QString::fromLatin1(texts[row.warnings[i]]));
            EXPECT_EQ(u.messages[i].buttons, (QStringList { QStringLiteral("Yes"), QStringLiteral("No") }));
        }
    }

    // While a child support result is up, no warning.
    ScriptedUi& u = freshUi();
    Form1& f = sharedCase();
    // The same data as the row "claimant single above half", which raised questions 3 and 5. The
    // only difference is IncomeAdjustState below, so the silence comes from it. No answers are
    // queued.
    f.ClaimDays->setText(QStringLiteral("219.0"));
    shared().IncomeAdjustState = 1;
    u.messages.clear();
    EXPECT_TRUE(f.CheckDataEntry1().isEmpty());
    EXPECT_TRUE(u.messages.empty());
}

// Nights of each child, both incomes and a care count typed for one party. A child counts for a
// party that has it more than half the year, or exactly half with the strictly greater income; the
// count typed may not exceed that number.
struct CareCase {
    const char* what;
    int minors;
    // The claimant's nights only; the test derives the other party's. Children left out of a row's
    // list are 0, as the language fills the rest of the array.
    std::array<float, 7> claimNights;
    float claimGross, payerGross;
    bool claimant; // whose care count is checked
    const char* entered;
    QString message; // empty: passes
};

TEST(CaseValidation, CareCreditChildrenFollowTheOvernights)
{
    // Take nights 200, 182.5 and 100. The first is above half and counts; the second is exactly
    // half and counts only for the greater income. At 60,000 against 40,000 the claimant may enter
    // 2, so 3 is refused; at 40,000 against 60,000 only 1. With equal incomes a child at exactly
    // half counts for neither parent. The wording depends on whether such a child exists and whom
    // it helps.
    const CareCase cases[] = {
        { "form b passes at the most", 3, { 200, 182.5f, 100 }, 60000, 40000, true, "2", QString() },
        { "form b", 3, { 200, 182.5f, 100 }, 60000, 40000, true, "3",
            QStringLiteral(
                "1 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time. 1 Child(ren) Reside(s) With Clai"
                "mant Exactly 50 Percent Of The Time With The Claimant Having The Greater Income. You Show 3 Child(re"
                "n) Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The Data Entered. The"
                " Most That Enty Could Be Is 2. Please Check Your Entries.") },
        { "form c", 3, { 200, 182.5f, 100 }, 40000, 60000, true, "2",
            QStringLiteral(
                "1 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time. 1 Child(ren) Reside(s) With Clai"
                "mant Exactly 50 Percent Of The Time. In An Exact 50 Percent Split Of Overnights, The IRS Requires A "
                "Parent To Have The Greater Income To Qualify For The Care Tax Credit For That Child. You Show 2 Chil"
                "d(ren) Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The Data Entered."
                " The Most That Enty Could Be Is 1. Please Check Your Entries.") },
        { "form d", 1, { 182.5f }, 40000, 60000, true, "1",
            QStringLiteral(
                "1 Child(ren) Reside(s) The With Claimant Exactly 50 Percent Of The Time. In An Exact 50 Percent Spli"
                "t Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The Care Tax Cr"
                "edit For That Child. You Show 1 Child(ren) Eligible For The Claimant's Day Care Tax Credit, Which Is"
                " Inconsistent With The Data Entered. The Most That Enty Could Be Is 0. Please Check Your Entries.") },
        // The sixth child counts like the others: a party with whom all six
        // live may name six, and one with whom only the oldest two live, two.
        { "six minors count six", 6, { 300, 300, 300, 300, 300, 300 }, 40000, 60000, true, "6", QString() },
        { "the sixth child counts", 6, { 100, 100, 100, 100, 300, 300 }, 40000, 60000, true, "2", QString() },
        { "only the oldest of six", 6, { 100, 100, 100, 100, 100, 300 }, 40000, 60000, true, "1", QString() },
        { "six minors, one too many", 6, { 100, 100, 100, 100, 300, 300 }, 40000, 60000, true, "3",
            QStringLiteral(
                "2 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time, But You Show 3 Child(ren) Eligib"
                "le For The Claimant's Day Care Tax Credit. The Most That Enty Could Be Is 2. The Care Tax Credit Is "
                "Only Available For Children That Reside With A Party More Than 50% Of The Time. Please Check Your En"
                "tries.") },
        { "equal incomes count nowhere", 1, { 182.5f }, 50000, 50000, true, "1",
            QStringLiteral(
                "0 Child(ren) Reside(s) With The Claimant More Than 50% Of The Time, But You Show 1 Child(ren) Eligib"
                "le For The Claimant's Day Care Tax Credit. The Most That Enty Could Be Is 0. The Care Tax Credit Is "
                "Only Available For Children That Reside With A Party More Than 50% Of The Time. Please Check Your En"
                "tries.") },
        { "other party form a", 2, { 100, 200 }, 40000, 60000, false, "2",
            QStringLiteral(
                "1 Child(ren) Reside(s) With The Other Party More Than 50% Of The Time, But You Show 2 Child(ren) Eli"
                "gible For The Other Party's Day Care Tax Credit. The Most That Enty Could Be Is 1. The Care Tax Cred"
                "it Is Only Available For Children That Reside With A Party More Than 50% Of The Time. Please ReEnter"
                ".") },
        { "other party form d", 1, { 182.5f }, 60000, 40000, false, "1",
            QStringLiteral(
                "1 Child(ren) Reside(s) With The Other Party Exactly 50 Percent Of The Time. In An Exact 50 Percent S"
                "plit Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The Care Tax"
                " Credit For That Child. You Show 1 Child(ren) Eligible For The Other Party's Day Care Tax Credit, Wh"
                "ich Is Inconsistent With The Data Entered. The Most That Enty Could Be Is 0. Please Check Your Entri"
                "es.") },
    };
    for (const CareCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi& u = freshUi();
        Form1& f = sharedCase();
        // Nine born allows up to the six minors used here, so the limit by children born stays out
        // of the way.
        f.NumChild->setText(QStringLiteral("9"));
        f.NumMinor->setText(QString::number(c.minors));
        // With a single minor the 1 and 1 of sharedCase() would add up to 2 and be refused before
        // the care check is reached.
        f.ClaimDepend17->setText(QStringLiteral("0"));
        f.PayerDepend17->setText(QStringLiteral("0"));
        // Only the party under test pays for care, so the other party's count box is not read and
        // cannot raise a message of its own.
        f.ClaimDayCare->setText(c.claimant ? QStringLiteral("300") : QStringLiteral("0"));
        f.OtherDayCare->setText(c.claimant ? QStringLiteral("0") : QStringLiteral("300"));
        (c.claimant ? f.ClaimNumCare : f.PayerNumCare)->setText(QString::fromLatin1(c.entered));
        f.PayerSingle->setValue(true); // no warning at 40% of the nights either way
        // Exactly half the year raises no question about two single parties, which leaves the care
        // message as the only possible one.
        f.ClaimDays->setText(QStringLiteral("182.5"));
        auto& s = shared();
        // Written after the boxes are filled, so that no handler run by the new number of minors
        // can replace the nights of the row.
        s.ClaimChildNights = c.claimNights;
        // The two parents' nights make up 365. 182.5 mirrors to 182.5 exactly in single precision,
        // which the test for an even split relies on. Unused slots become 365 for the other party,
        // so the check must stop at the number of minors: in "other party form a" five such slots
        // would otherwise raise the limit from 1 to 6.
        for (std::size_t i = 0; i < 7; ++i)
            s.PayerChildNights[i] = 365.0f - c.claimNights[i];
        s.ClaimGrossIncome = c.claimGross;
        s.PayerGrossIncome = c.payerGross;
        u.messages.clear();
        const Variant result = f.CheckDataEntry1();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(result.isEmpty());
            EXPECT_TRUE(u.messages.empty());
        } else {
            EXPECT_TRUE(stopped(result));
            ASSERT_EQ(u.messages.size(), 1u);
            EXPECT_EQ(u.messages[0].text, c.message);
            EXPECT_EQ(f.focusWidget(), (c.claimant ? f.ClaimNumCare : f.PayerNumCare)->edit());
        }
        // This count stops at 5 although the care count goes up to 6: for six minors it is 5, for
        // three it is 3. The two limits are separate and must not be merged.
        EXPECT_EQ(s.WorkingChildCount, std::min(c.minors, 5));
        // The entered count is kept even when it is refused.
        EXPECT_EQ(c.claimant ? s.ClaimCareCreditChildren : s.PayerCareCreditChildren,
            int16_t(QString::fromLatin1(c.entered).toInt()));
    }
}

TEST(CaseValidation, MarriedSeparatelyTakesNoCareCredit)
{
    ScriptedUi& u = freshUi();
    Form1& f = sharedCase();
    // sharedCase() is otherwise entitled to its care count of 1, since one child has 200 nights
    // with the claimant. The filing status alone makes the difference.
    f.ClaimMarried->setValue(true);
    u.messages.clear();
    EXPECT_TRUE(stopped(f.CheckDataEntry1()));
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text,
        QStringLiteral(
            "The Claimant Is Filing Married Separately. That Filing Status Is Not Eligible For The Day Care Tax "
            "Credit. The Number Of Children Qualified For Claimant's Day Care Tax Credit Should Be 0. Please "
            "ReEnter"));
    // Only the count has to go to 0; the monthly care cost of $1,250 may stay and the case passes.
    f.ClaimNumCare->setText(QStringLiteral("0"));
    EXPECT_TRUE(f.CheckDataEntry1().isEmpty());
}

// A case that passes the first check, with the alimony entries filled.
Form1& alimonyCase()
{
    // Starts from the shared custody case, so the first check can pass; the alimony check is
    // called after it and only looks at the further entries.
    Form1& f = sharedCase();
    // 35 and 22 are on the edge: 35 - 22 = 13, the youngest age at marriage that passes. One more
    // year, as in the row "years past the age", gives 12 and is refused.
    f.ClaimAge->setText(QStringLiteral("35"));
    f.YrsMarriage->setText(QStringLiteral("22"));
    // The highest score allowed, so 15.5 in the refusal rows is just above it.
    f.EdSkillScore->setText(QStringLiteral("15"));
    // The minus sign may stand after the dollar sign, and a negative support is valid: it is
    // copied as -450.
    f.ChildSupport->setText(QStringLiteral("$-450"));
    f.CharOption2->setValue(true);
    return f;
}

TEST(AlimonyValidation, EntriesAreCheckedAndCopied)
{
    ScriptedUi& u = freshUi();
    Form1& f = alimonyCase();
    // The first check has to pass before the second is called; it puts the number of minors and
    // the custody code into the shared data. It returns a Variant, while the second returns plain
    // 0 for a pass and 1 for a refusal.
    ASSERT_TRUE(f.CheckDataEntry1().isEmpty());
    EXPECT_EQ(f.CheckDataEntry2(), 0);
    EXPECT_TRUE(u.messages.empty());
    auto& s = shared();
    EXPECT_EQ(s.ClaimantAge, 35.0f);
    EXPECT_EQ(s.YearsOfMarriage, 22.0f);
    EXPECT_EQ(s.CaregiverCode, 2);
    EXPECT_EQ(s.SkillScore, 15.0f);
    EXPECT_EQ(s.ClaimChildSupport, -450.0f);
    // Neither of these two is set by the case, and both are copied as N instead of being left
    // blank.
    EXPECT_EQ(s.AwardModified, QStringLiteral("N"));
    EXPECT_EQ(s.UnallocatedRequested, QStringLiteral("N"));

    // There is no beep column, as each of these refusals beeps. The limit for support is a year
    // below 1,000,000,000: twelve times 83,333,334 is 1,000,000,008 and is refused. The sign does
    // not matter, so -1e30 is refused like a positive amount.
    const struct {
        const char* what;
        std::function<void(Form1&)> breakIt;
        const char* message;
        VbTextBox* Form1::*focus;
    } rows[] = {
        { "age 13", [](Form1& f) { f.ClaimAge->setText(QStringLiteral("13")); }, "Please ReEnter Claimant's Age",
            &Form1::ClaimAge },
        { "age 100", [](Form1& f) { f.ClaimAge->setText(QStringLiteral("100")); }, "Please ReEnter Claimant's Age",
            &Form1::ClaimAge },
        { "years 0", [](Form1& f) { f.YrsMarriage->setText(QStringLiteral("0")); }, "Please ReEnter Years Of Marriage",
            &Form1::YrsMarriage },
        { "years past the age", [](Form1& f) { f.YrsMarriage->setText(QStringLiteral("23")); },
            "Either Claimant's Age Or Years Of Marriage Entry Must Be Incorrect, Please Reenter", &Form1::YrsMarriage },
        { "no caregiver", [](Form1& f) { f.CaregiverOptions.Clear(); },
            "Please Enter The Primary Caregiver Characterization", nullptr },
        { "skill 15.5", [](Form1& f) { f.EdSkillScore->setText(QStringLiteral("15.5")); },
            "Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15", &Form1::EdSkillScore },
        // Numbers as a whole whose leading characters read otherwise were
        // taken as the leading number: a score of "$12" as 0, "1,5" years
        // as 1.
        { "skill after a dollar sign", [](Form1& f) { f.EdSkillScore->setText(QStringLiteral("$12")); },
            "Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15", &Form1::EdSkillScore },
        { "skill with a comma", [](Form1& f) { f.EdSkillScore->setText(QStringLiteral("1,5")); },
            "Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15", &Form1::EdSkillScore },
        { "years with a comma", [](Form1& f) { f.YrsMarriage->setText(QStringLiteral("1,5")); },
            "Please ReEnter Years Of Marriage", &Form1::YrsMarriage },
        { "age after a dollar sign", [](Form1& f) { f.ClaimAge->setText(QStringLiteral("$45")); },
            "Please ReEnter Claimant's Age", &Form1::ClaimAge },
        { "support empty", [](Form1& f) { f.ChildSupport->setText(QString()); },
            "Please ReEnter Monthly Child Support Payment, Or Enter A $0 If There Are No Payments",
            &Form1::ChildSupport },
        // Twelve months of 3e38 made the alimony window show Inf and NaN.
        { "support whose year is past the single range", [](Form1& f) { f.ChildSupport->setText(QStringLiteral("3e38")); },
            "Please ReEnter Monthly Child Support Payment, Or Enter A $0 If There Are No Payments",
            &Form1::ChildSupport },
        { "support paid whose year is past the single range",
            [](Form1& f) { f.ChildSupport->setText(QStringLiteral("-$30,000,000,000,000,000,000,000,000,000,000,000,000")); },
            "Please ReEnter Monthly Child Support Payment, Or Enter A $0 If There Are No Payments",
            &Form1::ChildSupport },
        // A support of 1e30 a month stood cut in the alimony columns, and
        // against the award it made, a net income of $604,462,909,807,315,...
        // (single precision cancelling): a year of support takes no more
        // than the columns show of an award.
        { "support whose year the alimony columns cannot show",
            [](Form1& f) { f.ChildSupport->setText(QStringLiteral("$83,333,334")); },
            "Please ReEnter Monthly Child Support Payment, Or Enter A $0 If There Are No Payments",
            &Form1::ChildSupport },
        { "support paid whose year the alimony columns cannot show",
            [](Form1& f) { f.ChildSupport->setText(QStringLiteral("-1e30")); },
            "Please ReEnter Monthly Child Support Payment, Or Enter A $0 If There Are No Payments",
            &Form1::ChildSupport },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedUi& v = freshUi();
        Form1& g = alimonyCase();
        // Passed on the unspoilt form, and only then is the entry broken. The message counted
        // below can therefore come only from the second check.
        ASSERT_TRUE(g.CheckDataEntry1().isEmpty());
        row.breakIt(g);
        g.CaseNumber->SetFocus();
        v.messages.clear();
        v.beeps = 0;
        EXPECT_EQ(g.CheckDataEntry2(), 1);
        ASSERT_EQ(v.messages.size(), 1u);
        EXPECT_EQ(v.messages[0].text, QString::fromLatin1(row.message));
        EXPECT_EQ(v.beeps, 2);
        // Without a focus target, as for the caregiver choice, the focus must still be on the case
        // number where it was parked.
        EXPECT_EQ(g.focusWidget(), row.focus ? (g.*(row.focus))->edit() : g.CaseNumber->edit());
    }
}

// Fault mended: a claimant married at 13 to the hundredth of a year, such as
// 33.44 with 20.44 years, was refused as an age or years "incorrect" while
// 33.45 with 20.45 passed: the sum in single precision can land a hair
// above the age typed. A marriage a hundredth of a year longer is still
// refused.
TEST(AlimonyValidation, YearsOfMarriageThirteenYearsBelowTheAgePass)
{
    ScriptedUi& u = freshUi();
    Form1& f = alimonyCase();
    ASSERT_TRUE(f.CheckDataEntry1().isEmpty());
    // The difference decides: 33.44 - 20.44 is 13.00 and passes, 33.44 - 20.45 is 12.99 and does
    // not. Any tolerance used for single precision must therefore stay below a hundredth of a
    // year, and the last three rows guard that.
    const struct {
        const char *age, *years;
        int16_t result;
    } rows[] = { { "33.44", "20.44", 0 }, { "14.19", "1.19", 0 }, { "99.76", "86.76", 0 }, { "33.45", "20.45", 0 },
        { "35", "22", 0 }, { "33.44", "20.45", 1 }, { "14.19", "1.2", 1 }, { "99.76", "86.77", 1 } };
    for (const auto& row : rows) {
        // All rows share one form and one log, so the messages have to be cleared for each of
        // them.
        u.messages.clear();
        f.ClaimAge->setText(QString::fromLatin1(row.age));
        f.YrsMarriage->setText(QString::fromLatin1(row.years));
        EXPECT_EQ(f.CheckDataEntry2(), row.result) << row.age << " " << row.years;
        // The result serves as the expected number of messages too: 0 for a pass, 1 for a refusal.
        EXPECT_EQ(u.messages.size(), size_t(row.result)) << row.age << " " << row.years;
    }
}

TEST(AlimonyValidation, EdgesOfTheAlimonyEntries)
{
    freshUi();
    Form1& f = alimonyCase();
    ASSERT_TRUE(f.CheckDataEntry1().isEmpty());
    // Half a year of marriage at 13.5 is again exactly 13 years apart, and shows that years below
    // 1 pass as long as they are above 0.
    f.ClaimAge->setText(QStringLiteral("13.5"));
    f.YrsMarriage->setText(QStringLiteral("0.5"));
    EXPECT_EQ(f.CheckDataEntry2(), 0);
    EXPECT_EQ(shared().ClaimantAge, 13.5f);
    // A sign, an exponent: the number typed (the boxes take five characters).
    f.ClaimAge->setText(QStringLiteral("4.5e1"));
    f.YrsMarriage->setText(QStringLiteral("+20"));
    // The letter d works as an exponent sign like e, so "1d1" is 10. Reading only the leading
    // digit would give 1.
    f.EdSkillScore->setText(QStringLiteral("1d1"));
    EXPECT_EQ(f.CheckDataEntry2(), 0);
    EXPECT_EQ(shared().ClaimantAge, 45.0f);
    EXPECT_EQ(shared().YearsOfMarriage, 20.0f);
    EXPECT_EQ(shared().SkillScore, 10.0f);

    // Nonparent custody: the other party's payment is refused on the claimant's box.
    ScriptedUi& u = freshUi();
    Form1& g = alimonyCase();
    // Nonparent custody brings in a second support amount, that of the other party. Both nonparent
    // costs must be typed, even as 0, for the first check to pass.
    g.ThirdOption->setValue(true);
    g.ThirdDayCare->setText(QStringLiteral("0"));
    g.ThirdHealthCare->setText(QStringLiteral("0"));
    g.CharOption1->setValue(true);
    g.ChildSupport->setText(QStringLiteral("100"));
    g.ChildSupport2->setText(QStringLiteral("x"));
    ASSERT_TRUE(g.CheckDataEntry1().isEmpty());
    g.CaseNumber->SetFocus();
    u.messages.clear();
    EXPECT_EQ(g.CheckDataEntry2(), 1);
    EXPECT_EQ(g.focusWidget(), g.ChildSupport->edit());
    // 3e38 fails because twelve months of it overflow single precision, and 1e30 further down
    // because its year is more than the columns can show. The two are tried on the second box
    // since it has to obey the same limits as the first.
    g.ChildSupport2->setText(QStringLiteral("3e38"));
    EXPECT_EQ(g.CheckDataEntry2(), 1);
    g.ChildSupport2->setText(QStringLiteral("1e30"));
    EXPECT_EQ(g.CheckDataEntry2(), 1);
    // The largest support whose year the columns show passes, either way.
    for (const char* largest : { "$83,333,333", "-83333333" }) {
        // Twelve times 83,333,333 is 999,999,996, the last whole-dollar amount below the limit;
        // one dollar more is refused in the rows above. Both boxes get it at once.
        g.ChildSupport->setText(QString::fromLatin1(largest));
        g.ChildSupport2->setText(QString::fromLatin1(largest));
        EXPECT_EQ(g.CheckDataEntry2(), 0) << largest;
    }
    g.ChildSupport->setText(QStringLiteral("100"));
    g.ChildSupport2->setText(QStringLiteral("$75"));
    EXPECT_EQ(g.CheckDataEntry2(), 0);
    // Different amounts in the two boxes show that they are not swapped: ChildSupport2 goes to the
    // other party, ChildSupport to the claimant.
    EXPECT_EQ(shared().PayerChildSupport, 75.0f);
    EXPECT_EQ(shared().ClaimChildSupport, 100.0f);
}

TEST(AlimonyValidation, NoMinorsResetsTheCareBoxesAndAsksNoCaregiver)
{
    ScriptedUi& u = freshUi();
    Form1& f = forms().get<Form1>();
    f.NumChild->setText(QStringLiteral("0")); // the caregiver frame is disabled
    f.ClaimSingle->setValue(true);
    f.PayerSingle->setValue(true);
    // Fills the required boxes in one go; the two counts under 17 are put back to 0 right after,
    // as 1 would exceed the number of minors.
    for (VbTextBox* t :
        { f.ClaimGrossInc, f.PayGrossInc, f.ClaimDependents, f.PayerDependents, f.ClaimDepend17, f.PayerDepend17 })
        t->setText(QStringLiteral("1"));
    f.ClaimDepend17->setText(QStringLiteral("0"));
    f.PayerDepend17->setText(QStringLiteral("0"));
    f.ClaimAge->setText(QStringLiteral("50"));
    f.YrsMarriage->setText(QStringLiteral("20"));
    f.EdSkillScore->setText(QStringLiteral("3"));
    auto& s = shared();
    s.CaregiverCode = 3; // the last case's answer
    // Both shared values come from an earlier case. No caregiver is chosen and no support typed in
    // this test, yet the second check must pass and write 0 over both.
    s.ClaimChildSupport = 200;
    ASSERT_TRUE(f.CheckDataEntry1().isEmpty());
    EXPECT_EQ(f.CheckDataEntry2(), 0);
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(s.CaregiverCode, 0);
    EXPECT_EQ(s.ClaimChildSupport, 0.0f);
    // The reset is not the same for all boxes: care cost and care count are emptied, while the
    // insurance boxes get "$0".
    EXPECT_EQ(f.ClaimDayCare->Text(), QString());
    EXPECT_EQ(f.ClaimNumCare->Text(), QString());
    EXPECT_EQ(f.ClaimHealthCare->Text(), QStringLiteral("$0"));
    EXPECT_EQ(f.OtherHealthCare->Text(), QStringLiteral("$0"));

    // The reset stands even when a later entry fails.
    f.ClaimDayCare->setText(QStringLiteral("5"));
    f.ClaimAge->setText(QStringLiteral("x"));
    EXPECT_EQ(f.CheckDataEntry2(), 1);
    EXPECT_EQ(f.ClaimDayCare->Text(), QString());
}

TEST(SecondFamilyValidation, ThirdCheckKeepsTheCountsItDoesNotReach)
{
    ScriptedUi& u = freshUi();
    Form1& f = forms().get<Form1>();
    auto& s = shared();
    // The other party has no second family ticked, so its count is not reached and this 3 has to
    // survive two runs of the check.
    s.PayerSecondFamilyMinors = 3;
    f.ClaimantSecondFamily->setValue(1);
    EXPECT_EQ(f.CheckDataEntry3(), 1);
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text,
        QStringLiteral("Please ReEnter Number Of Minors Or Stepchildren In Claimant's Second Family"));
    // The status is already written when the missing count is refused: 2 stands for a second
    // family of the claimant alone.
    EXPECT_EQ(s.SecondFamilyStatus, 2);
    // A stepchild is enough for the family to pass. The minors box is still empty and counts as 0,
    // so the 4 set next is overwritten.
    f.ClaimantStepChild->setText(QStringLiteral("1"));
    s.ClaimSecondFamilyMinors = 4;
    EXPECT_EQ(f.CheckDataEntry3(), 0);
    EXPECT_EQ(s.ClaimSecondFamilyMinors, 0);
    EXPECT_EQ(s.PayerSecondFamilyMinors, 3);
    f.ClaimantSecondMinors->setText(QStringLiteral("2"));
    // With both families ticked, both counts are read. The other party's 3 finally gives way to
    // the 1 typed here and the status becomes 4.
    f.PayerSecondFamily->setValue(1);
    f.PayerSecondMinors->setText(QStringLiteral("1"));
    EXPECT_EQ(f.CheckDataEntry3(), 0);
    EXPECT_EQ(s.SecondFamilyStatus, 4);
    EXPECT_EQ(s.ClaimSecondFamilyMinors, 2);
    EXPECT_EQ(s.PayerSecondFamilyMinors, 1);
}

TEST(RunButtons, ValidateFirst)
{
    ScriptedUi& u = freshUi();
    Form1& f = forms().get<Form1>();
    // The form is empty, so the check stops at its first entry, the children born. One message
    // means that the button did not go on to calculate.
    f.ChildSupportButton->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please ReEnter Number Of Children Born During Marriage"));

    f.OptionTaxedToPayee->setValue(true); // its note
    // Choosing this option shows a note; it must be gone from the log before the refusal is
    // counted.
    u.messages.clear();
    f.AlimonyButton->click();
    EXPECT_EQ(shared().AlimonyTaxTreatment, 0);
    ASSERT_EQ(u.messages.size(), 1u);
    // The case is still empty and is refused again, yet the treatment changes to 2. The button
    // stores the choice before it validates; the 0 seen above is the value for the payee.
    f.OptionTaxedToPayer->setValue(true);
    f.AlimonyButton->click();
    EXPECT_EQ(shared().AlimonyTaxTreatment, 2);
}

// ---------------------------------------------------------------- clearing

TEST(ClearCase, NoChangesNothing)
{
    ScriptedUi& u = freshUi();
    Form1& f = sharedCase();
    u.messages.clear();
    u.answers = { QStringLiteral("No") };
    f.ClearData->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Clear All Data?"));
    EXPECT_EQ(u.messages[0].text,
        QStringLiteral("Have You Saved Your Case Data? -  Are You Sure That You Want To Clear All Entries?"));
    // Three samples, one each of a plain box, an option and a formatted amount, must be as
    // sharedCase() left them.
    EXPECT_EQ(f.NumChild->Text(), QStringLiteral("3"));
    EXPECT_TRUE(f.ClaimSingle->Value());
    EXPECT_EQ(f.ClaimDayCare->Text(), QStringLiteral("$1,250"));
}

TEST(ClearCase, YesEmptiesTheCase)
{
    ScriptedUi& u = freshUi();
    Form1& f = sharedCase();
    // From here the case is moved away from its starting state in as many kinds of control as
    // possible, across three windows. A reset that is left out would otherwise go unseen because
    // the control already held its cleared value.
    f.ClaimantName->setText(QStringLiteral("Doe v Doe"));
    f.DadOption->setValue(true);
    f.ClaimMarried->setValue(true);
    f.PayerMFJ->setValue(true);
    f.ClaimantSecondFamily->setValue(1);
    f.ClaimantSecondMinors->setText(QStringLiteral("2"));
    // As in the refusal rows, the handler is called by hand to make the state tax box appear; the
    // clear then has to hide it and empty it.
    f.ClaimStateTaxCombo->setText(QStringLiteral("Other State"));
    f.ClaimStateTaxCombo_Click();
    f.ClaimStateTax->setText(QStringLiteral("$900"));
    f.ClaimLocalTaxCombo->setText(QStringLiteral("Detroit Resident"));
    f.ClaimLocalTaxCombo_Click();
    f.DefendantOption->setValue(true);
    f.OptionTaxedToPayee->setValue(true);
    Form16& time = forms().get<Form16>();
    time.ClaimDays[2]->setText(QStringLiteral("100"));
    time.PercentOfTimeValue[6]->setText(QStringLiteral(".500"));
    Form24& pension = forms().get<Form24>();
    pension.LocalPension->setValue(0);
    pension.PrivatePension[1]->setText(QStringLiteral("5000"));
    auto& s = shared();
    // Kept after the handler of the city combo has run, so that it can be compared once the clear
    // has changed the combo's text.
    const QString codeBefore = s.ClaimLocalTaxCode;
    u.messages.clear();
    u.answers = { QStringLiteral("Yes") };
    f.ClearData->click();
    EXPECT_EQ(u.messages.size(), 1u); // the question only

    for (VbTextBox* t : { f.ClaimantName, f.NumChild, f.NumMinor, f.ClaimDays, f.PercentOfTimeValue, f.ClaimGrossInc,
             f.ClaimDependents, f.PayerDepend17, f.ClaimDayCare, f.ClaimHealthCare, f.ClaimNumCare, f.ChildSupport,
             f.ClaimantSecondMinors })
        EXPECT_EQ(t->Text(), QString()) << qPrintable(t->name());
    // An option group is cleared to no selection at all, which is what the later refusal for a
    // missing custody status depends on.
    EXPECT_EQ(f.CustodyOptions.Selected(), nullptr);
    EXPECT_EQ(f.ClaimFilingOptions.Selected(), nullptr); // "Married Filing Sep." too
    EXPECT_EQ(f.PayerFilingOptions.Selected(), nullptr);
    // The parent option is different: it goes back to Mother instead of to nothing, and the labels
    // in the shared data follow it.
    EXPECT_TRUE(f.MomOption->Value());
    EXPECT_EQ(s.ClaimParentLabel, QStringLiteral("Mother"));
    EXPECT_EQ(s.PayerPaidToLabel, QStringLiteral("To Father"));
    EXPECT_FALSE(f.ClaimantSecondFamily->Value());
    EXPECT_FALSE(f.ClaimantSecondMinors->Visible());
    EXPECT_EQ(f.ClaimStateTaxCombo->Text(), QStringLiteral("Michigan"));
    EXPECT_FALSE(f.ClaimStateTax->Visible());
    EXPECT_EQ(f.ClaimStateTax->Text(), QString());
    EXPECT_EQ(f.ClaimLocalTaxCombo->Text(), QStringLiteral("Non-Listed Area"));
    // The two taxes return to different states: the state box is hidden and empty, the local box
    // visible with "$0". The latter is what a new case starts with, as the click test above
    // requires.
    EXPECT_TRUE(f.ClaimLocalTax->Visible());
    EXPECT_EQ(f.ClaimLocalTax->Text(), QStringLiteral("$0"));
    // The combos' text runs no handler: the city code stays until a choice.
    EXPECT_EQ(s.ClaimLocalTaxCode, codeBefore);
    // What the clear leaves.
    EXPECT_TRUE(f.DefendantOption->Value());
    EXPECT_TRUE(f.OptionTaxedToPayee->Value());
    EXPECT_TRUE(f.ShareFrame->Visible()); // the panels keep the last case's layout
    // All seven rows are looked at although only two boxes were filled, so a reset that misses an
    // index shows up with its number.
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(time.ClaimDays[i]->Text(), QString()) << i;
        EXPECT_EQ(time.PercentOfTimeValue[i]->Text(), QString()) << i;
    }
    EXPECT_TRUE(pension.LocalPension->Value());
    EXPECT_EQ(pension.PrivatePension[1]->Text(), QString());
    EXPECT_TRUE(pension.PensionAge[2]->Value());

    // A cleared case is refused at the custody step.
    u.messages.clear();
    f.NumChild->setText(QStringLiteral("1"));
    f.NumMinor->setText(QStringLiteral("1"));
    // Cleared once more after the counts are typed, so that the custody step is sure to find
    // nothing chosen, whatever typing them may have set.
    f.CustodyOptions.Clear();
    EXPECT_TRUE(stopped(f.CheckDataEntry1()));
    // Guards the next line: back() on an empty list is undefined behaviour.
    ASSERT_FALSE(u.messages.empty());
    EXPECT_EQ(u.messages.back().text, QStringLiteral("Please Enter The Family Custody Status"));
}

// Fault mended: after a case that itemized and had business income, the
// cleared case window still showed "Itemizes" and "Self-employed" ticked for
// both parties, beside empty incomes, until the income windows were visited.
TEST(ClearCase, TheItemizedAndSelfEmployedMarksGoWithTheCase)
{
    ScriptedUi& u = freshUi();
    Form1& f = sharedCase();
    // Pairs each mark with its name for the failure text. The pointers belong to the form fetched
    // above, so the array has to be built after freshUi().
    const std::pair<VbCheckBox*, const char*> marks[] = { { f.ClaimItemizedCheck, "ClaimItemizedCheck" },
        { f.ClaimSelfCheck, "ClaimSelfCheck" }, { f.PayerItemizedCheck, "PayerItemizedCheck" },
        { f.PayerSelfCheck, "PayerSelfCheck" } };
    // The itemized marks are raised through the income windows, as in use, while the self-employed
    // marks are made visible directly. The assertion that follows makes sure that all four really
    // show before the clear is tried.
    IncomeFormOf(0).ItemizedDeduction->setValue(true);
    IncomeFormOf(1).ItemizedDeduction->setValue(true);
    f.ClaimSelfCheck->setVisible(true);
    f.PayerSelfCheck->setVisible(true);
    for (const auto& [mark, name] : marks)
        ASSERT_TRUE(mark->Visible()) << name;
    // The No comes first, on the same form: the marks must outlast a declined clear, so that
    // hiding them is tied to the answer and not to the click.
    u.answers = { QStringLiteral("No") };
    f.ClearData->click();
    for (const auto& [mark, name] : marks)
        EXPECT_TRUE(mark->Visible()) << name;
    u.answers = { QStringLiteral("Yes") };
    f.ClearData->click();
    for (const auto& [mark, name] : marks)
        EXPECT_FALSE(mark->Visible()) << name;
}

TEST(ClearCase, EveryResetFindsItsControlOnTheLoadedWindows)
{
    freshUi();
    // Called only to load the windows; the returned references are not needed. Resets are looked
    // up on loaded windows, so a window left out here would go untested without any failure.
    forms().get<Form1>();
    forms().get<Form16>();
    forms().get<Form24>();
    forms().get<Form25>();
    forms().get<Form26>();
    forms().get<Form27>();
    // Counts the resets that were really looked up. Without it the loop could skip everything and
    // the test would still pass.
    int checked = 0;
    for (const ClearReset& r : ClearCaseResets()) {
        if (!IsFormLoaded(r.form))
            continue; // the income windows are not built yet
        VbControl* c = FindClearTarget(r);
        // Form, control and index are printed because a renamed control or a wrong index in the
        // table is otherwise hard to find among so many entries.
        EXPECT_NE(c, nullptr) << qPrintable(r.form) << " " << qPrintable(r.control) << " " << r.index;
        ++checked;
    }
    EXPECT_GT(checked, 150);
}

// ---------------------------------------------------------------- quitting

// A window that unloads when asked.
class SideWindow : public VbForm {
public:
    // The same name that the constructor passes to VbForm; the quitting test uses it to ask
    // whether the window is still loaded.
    static constexpr const char* FormName = "SideWindow";
    SideWindow()
        : VbForm(QStringLiteral("SideWindow"))
    {
        setDesign(0, 0, 3000, 2000);
    }
};

TEST(Quitting, CloseBoxAsksAndYesEndsTheProgram)
{
    ScriptedUi& u = freshUi();
    Form1& f = forms().get<Form1>();
    f.Show();
    // Answered No: the close event has to be turned down, leaving the form loaded, the program
    // running and the confirmation at 0.
    u.answers = { QStringLiteral("No") };
    f.close();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Exit"));
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"));
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form1")));
    EXPECT_FALSE(u.ended);
    EXPECT_EQ(shared().QuitConfirmed, 0);

    // A second window is loaded so that ending the program has something to unload besides the
    // case window.
    forms().get<SideWindow>();
    u.answers = { QStringLiteral("Yes") };
    f.Quit->click();
    // The log is not cleared in between, so 2 means one question for the close box and one for the
    // Quit button.
    EXPECT_EQ(u.messages.size(), 2u);
    EXPECT_EQ(shared().QuitConfirmed, 1);
    EXPECT_TRUE(u.ended);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SideWindow")));

    // Once confirmed, closing asks nothing more.
    u.ended = false;
    f.close();
    EXPECT_EQ(u.messages.size(), 2u);
    EXPECT_FALSE(u.ended);
}

// Fault mended: the desktop session ending asked nothing while it could still
// be stopped; the quit question came only as the program was being ended, and
// a No kept the case on a screen about to go.
TEST(Quitting, SessionEndAsksTheQuitQuestionWhileItMayBeStopped)
{
    // The three ways a session end can go: asked and declined, asked and agreed, and not allowed
    // to ask. In the last the session goes on to end without any question.
    const struct {
        bool mayAsk;
        const char* answer; // nullptr: nothing is asked
        bool sessionEnds;
    } cases[] = {
        {true, "No", false},
        {true, "Yes", true},
        {false, nullptr, true},
    };
    for (const auto& c : cases) {
        ScriptedUi& u = freshUi();
        Form1& f = forms().get<Form1>();
        f.Show();
        // A text to recognise the case by, to show later that it was neither cleared nor reloaded.
        f.ClaimantName->setText(QStringLiteral("Unsaved v. Case"));
        if (c.answer) u.answers = { QString::fromLatin1(c.answer) };
        // The function passed in tells whether a question may be asked at this moment. The result
        // says whether the session may end: false only after a No.
        EXPECT_EQ(MaySessionEnd([&c] { return c.mayAsk; }), c.sessionEnds) << c.answer;
        ASSERT_EQ(u.messages.size(), c.answer ? 1u : 0u) << c.answer;
        if (c.answer) {
            EXPECT_EQ(u.messages[0].title, QStringLiteral("Exit"));
            EXPECT_EQ(u.messages[0].text, QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"));
        }
        // The null test comes first, since the row that asks nothing has no answer to compare.
        const bool yes = c.answer && QLatin1String(c.answer) == QLatin1String("Yes");
        // Only a Yes ends the program here. When nothing could be asked, the session may end, but
        // the program is not ended by this call and QuitConfirmed stays 0.
        EXPECT_EQ(u.ended, yes) << c.answer;
        EXPECT_EQ(shared().QuitConfirmed, yes ? 1 : 0) << c.answer;
        // The form is read only when the program was not ended; after a Yes its windows are
        // unloaded and f should not be relied on.
        if (!yes) {
            EXPECT_EQ(f.ClaimantName->Text(), QStringLiteral("Unsaved v. Case")) << c.answer;
        }
    }
}
}
