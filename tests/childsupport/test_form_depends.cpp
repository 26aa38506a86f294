// The change of dependency or overnights calculator on a whole case entered
// on the case and income windows: the complement of the nights, the checks,
// a run with the case's own values and with fewer nights, the case put back,
// and the window going with the result window.
#include "PictureLines.h"
#include "PictureRunWidth.h"
#include "BoxTexts.h"
#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "alimony/FormBonusAlm.h"
#include "app/Form1.h"
#include "casefile/CaseOpen.h"
#include "casefile/CaseRecord.h"
#include "casefile/CaseSave.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/Form22.h"
#include "childsupport/Form5.h"
#include "childsupport/FormDepends.h"
#include "childsupport/ResultWindowLinks.h"
#include "childsupport/SupportFormulaForms.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "common/WholeFile.h"
#include "income/IncomeForm.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderSheets.h"
#include "parenting/Form16.h"
#include "reports/Form6.h"
#include "reports/ScreenImage.h"
#include "tax/TaxRunWindows.h"
#include "ui/AmountBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Two minors with the mother, the claimant, 200 nights a year each; she is
// head of household with W-2 40,000, he single with W-2 90,000.
Form5& RunCase()
{
    Form1& f = EnterTwoChildCase({});
    f.ChildSupportButton->click();
    return forms().get<Form5>();
}

std::vector<double> CaseValues()
{
    const auto& s = shared();
    return { double(s.ClaimStateExemptions), double(s.PayerStateExemptions), double(s.ClaimChildrenUnder17),
        double(s.PayerChildrenUnder17), s.ClaimTierNights[2], s.PayerTierNights[2], s.ClaimMonthlyNet,
        s.PayerMonthlyNet, s.BaseSupport, s.ClaimFederalTax, s.PayerStateLocalTax, s.TierBaseSupport2 };
}

// The children with a nonparent custodian who pays 300 a month for their
// care and 100 for their insurance.
void ToNonparent(Form1& f)
{
    f.ThirdOption->setValue(true);
    f.ThirdDayCare->setText(QStringLiteral("300"));
    f.ThirdHealthCare->setText(QStringLiteral("100"));
    f.ThirdNumCare->setText(QStringLiteral("0"));
}

// A fresh program whose child support runs open the calculators.
ScriptedUi& FreshForTheCalculators()
{
    ScriptedUi& u = freshUi();
    resultWindowLinks() = {};
    UseTaxRunWindows();
    UseSupportFormulaForms();
    UseBonusCalculators();
    return u;
}

class Depends : public ::testing::Test {
protected:
    void SetUp() override
    {
        u_ = &FreshForTheCalculators();
        shared().ReasonableCoverageDisplay = QStringLiteral("Show");
        result_ = &RunCase();
        result_->RunFlip->action()->trigger();
    }
    void TearDown() override { resultWindowLinks() = {}; }
    FormDepends& d() { return forms().get<FormDepends>(); }
    ScriptedUi& u() { return *u_; }
    Form5& r() { return *result_; }

    Form5* result_ = nullptr;

private:
    ScriptedUi* u_ = nullptr;
};

} // namespace

TEST_F(Depends, OpensWithTheRunsValues)
{
    FormDepends& f = d();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(r().isVisible());
    EXPECT_EQ(Lines(*f.Picture1),
        (QStringList { QStringLiteral(" Mother (Claimant)"), QStringLiteral("   State Tax Exemptions = 3"),
            QStringLiteral("   Children Under Age 17 = 2"), QString(), QStringLiteral("   Av. Overnights = 200.0") }));
    EXPECT_EQ(f.ClaimNights->Text(), QStringLiteral("200.0"));
    EXPECT_EQ(f.PayerNights->Text(), QStringLiteral("165.0"));
    EXPECT_EQ(f.PayerDependents->Text(), QStringLiteral("1"));
}

TEST_F(Depends, ComplementFollowsTyping)
{
    FormDepends& f = d();
    Type(f.ClaimNights, QStringLiteral("200"));
    EXPECT_EQ(f.PayerNights->Text(), QStringLiteral("165.00"));
    Type(f.PayerNights, QStringLiteral("182.5"));
    EXPECT_EQ(f.ClaimNights->Text(), QStringLiteral("182.50"));
    // A write by code leaves the other box alone.
    f.ClaimNights->setText(QStringLiteral("150"));
    EXPECT_EQ(f.PayerNights->Text(), QStringLiteral("182.5"));
    Type(f.ClaimNights, QStringLiteral("100.333"));
    EXPECT_EQ(f.PayerNights->Text(), QStringLiteral("264.67"));
    u().messages.clear();
    f.Calculate->click();
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_EQ(u().messages[0].text, QStringLiteral("Total Sum Of Claimant's and Other Party's Overnights Must Equal 365"));
}

// Nights past single precision, or whose complement its box cannot show
// whole, leave the other box empty (never "Inf"); Calculate names the entry.
TEST_F(Depends, NightsNoBoxCanShowGiveNoComplement)
{
    FormDepends& f = d();
    const QString claimMessage = QStringLiteral("Please ReEnter The Revised Overnights For The Claimant");
    const QString payerMessage = QStringLiteral("Please ReEnter The Revised Overnights For The Other Party");
    struct Case {
        bool claimant;
        QString typed;
        bool claimNamed; // the entry Calculate names: the refused one or the empty one, the claimant's first
    };
    const Case cases[] = {
        { true, QStringLiteral("1e39"), true },
        { true, QString(300, u'9'), true },
        { false, QStringLiteral("1e39"), true },
        { false, QString(300, u'9'), true },
        // Within single precision, but no box shows -1E+30 nights.
        { true, QStringLiteral("1e30"), false },
        { false, QStringLiteral("1e30"), true },
    };
    const std::vector<double> values = CaseValues();
    for (const Case& c : cases) {
        VbTextBox* typed = c.claimant ? f.ClaimNights : f.PayerNights;
        VbTextBox* other = c.claimant ? f.PayerNights : f.ClaimNights;
        Type(f.ClaimNights, QStringLiteral("200"));
        ASSERT_EQ(f.PayerNights->Text(), QStringLiteral("165.00"));
        Type(typed, c.typed);
        EXPECT_EQ(other->Text(), QString()) << c.typed.toStdString();
        u().messages.clear();
        f.Calculate->click();
        ASSERT_EQ(u().messages.size(), 1u) << c.typed.toStdString();
        EXPECT_EQ(u().messages[0].text, c.claimNamed ? claimMessage : payerMessage) << c.typed.toStdString();
        EXPECT_EQ(f.focusWidget(), (c.claimNamed ? f.ClaimNights : f.PayerNights)->edit()) << c.typed.toStdString();
        for (VbPictureBox* p : { f.Picture4, f.Pictures[0], f.Pictures[1], f.Picture2 })
            EXPECT_TRUE(Lines(*p).isEmpty());
    }
    EXPECT_EQ(CaseValues(), values);
    // Within reach the complement is written as before, whole.
    Type(f.ClaimNights, QStringLiteral("400"));
    EXPECT_EQ(f.PayerNights->Text(), QStringLiteral("-35.00"));
    EXPECT_TRUE(ShowsWhole(*f.PayerNights, f.PayerNights->Text()));
}

// The message of a refused Calculate is the calculator's: it stands over it,
// and afterwards the calculator is active again with the focus in the box
// the message names, even when the result window had been made active.
TEST_F(Depends, EntryErrorsGiveTheFocusBackToTheNamedBox)
{
    FormDepends& f = d();
    struct Case {
        VbTextBox* FormDepends::*box;
        const char* text;
        VbTextBox* FormDepends::*named;
    };
    const Case cases[] = {
        { &FormDepends::ClaimDependents, "", &FormDepends::ClaimDependents },
        { &FormDepends::PayerDepend17, "x", &FormDepends::PayerDepend17 },
        { &FormDepends::PayerNights, "abc", &FormDepends::PayerNights },
        { &FormDepends::ClaimNights, "1e39", &FormDepends::ClaimNights },
        // The sum of the nights is not 365.
        { &FormDepends::PayerNights, "1", &FormDepends::ClaimNights },
    };
    for (const Case& c : cases) {
        f.Reset->click();
        (f.*c.box)->setText(QString::fromLatin1(c.text));
        r().activateWindow();
        QApplication::setActiveWindow(&r());
        QWindow* owner = nullptr;
        u().messageActions.push_back([&owner](VbForm& box) {
            owner = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
        });
        u().messages.clear();
        f.Calculate->click();
        ASSERT_EQ(u().messages.size(), 1u) << c.text;
        EXPECT_EQ(u().messages[0].title, QStringLiteral("Entry Error"));
        EXPECT_EQ(owner, f.windowHandle()) << c.text;
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &f) << c.text;
        EXPECT_EQ(f.focusWidget(), (f.*c.named)->edit()) << c.text;
        // A window manager that hands the focus to the result window as the
        // message goes (none falls back to a tool window) is overruled once.
        r().windowHandle()->requestActivate();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &f) << c.text;
        EXPECT_EQ(QApplication::focusWidget(), (f.*c.named)->edit()) << c.text;
        // Later the user's own choice of window stands.
        QTest::qWait(600);
        r().windowHandle()->requestActivate();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &r()) << c.text;
    }
}

TEST_F(Depends, ChecksStopBeforeAnythingChanges)
{
    FormDepends& f = d();
    const std::vector<double> values = CaseValues();
    const QString support = forms().get<Form1>().ChildSupport->Text();
    struct Case {
        const char *claim17, *payer17, *payerExemptions, *message;
    };
    for (const Case& c : std::initializer_list<Case> {
             { "2", "1", "1",
                 "The Sum Of The Children Under Age 17 Declared By Claimant And Other Party Should Be Less Than Or "
                 "Equal To The Total Number Of Minors" },
             { "3", "0", "1",
                 "Number Of Children That Are Claimant's Revised Dependents Under Age 17 Should Be Less Than Or Equal "
                 "To The Total Number Of Minors" },
             // Numbers as a whole whose start reads otherwise passed as the
             // start: "$1" children under 17 as 0, "$3" exemptions as 0.
             { "$1", "1", "1",
                 "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The Claimant (For The "
                 "Federal Child Tax Credit), Or Enter 0 If None" },
             { "1", "1", "$3",
                 "Please ReEnter The Revised Total Number Of Other Party's State Tax Exemptions (Including Other "
                 "Party)" },
             { "1", "1", "",
                 "Please ReEnter The Revised Total Number Of Other Party's State Tax Exemptions (Including Other "
                 "Party)" } }) {
        u().messages.clear();
        f.ClaimDepend17->setText(QString::fromLatin1(c.claim17));
        f.PayerDepend17->setText(QString::fromLatin1(c.payer17));
        f.PayerDependents->setText(QString::fromLatin1(c.payerExemptions));
        f.Calculate->click();
        ASSERT_EQ(u().messages.size(), 1u) << c.claim17;
        EXPECT_EQ(u().messages[0].text, QString::fromLatin1(c.message));
        EXPECT_TRUE(Lines(*f.Picture4).isEmpty());
    }
    EXPECT_EQ(CaseValues(), values);
    EXPECT_EQ(forms().get<Form1>().ChildSupport->Text(), support);
    // 1 and 1 pass.
    u().messages.clear();
    f.PayerDependents->setText(QStringLiteral("1"));
    f.Calculate->click();
    EXPECT_TRUE(u().messages.empty());
}

TEST_F(Depends, TheCasesOwnValuesMakeNoDifference)
{
    FormDepends& f = d();
    const std::vector<double> values = CaseValues();
    f.Calculate->click();
    const QStringList summary = Lines(*f.Picture4);
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary[0].section(u'=', 1), summary[1].section(u'=', 1));
    EXPECT_EQ(summary[2], QStringLiteral(" No Difference In Child Support Amounts = $0 ($0/Yr)"));
    const QStringList claim = Lines(*f.Pictures[0]);
    EXPECT_EQ(claim.value(0), QStringLiteral(" Mother's (Claimant) Income Adjustments /Yr"));
    EXPECT_EQ(claim.value(2), QStringLiteral("  No Change In Tax Paid/Yr   $0"));
    EXPECT_EQ(claim.value(4), QStringLiteral("  No Change In Net Income/Yr:   $0"));
    EXPECT_EQ(Lines(*f.Pictures[1]).value(0), QStringLiteral(" Father's (Other Party) Income Adjustments/Yr"));
    EXPECT_TRUE(Lines(*f.Picture2).isEmpty());
    EXPECT_EQ(CaseValues(), values);
    // Amounts end 100 twips inside the right edge.
    const PictureRun& last = f.Pictures[0]->runs().back();
    EXPECT_NEAR(last.x + f.Pictures[0]->TextWidth(last.text),
        f.Pictures[0]->Width() - 100 * shared().HorizontalScale, 1);
}

// Four children with 100, 100, 100 and 101 nights average 100.25 with the
// claimant: the case shows 100.3, and the calculator opens with it, while the
// family-size nights of four children take the even tenth, 100.2. Nights left
// as shown are the case's own and make no difference; typed ones still do.
TEST_F(Depends, NightsLeftAsTheCaseShowsThemAreTheCasesOwn)
{
    TwoChildCase c;
    c.caseWindow = [](Form1& f) {
        f.NumChild->setText(QStringLiteral("4"));
        f.NumMinor->setText(QStringLiteral("4"));
    };
    Form1& f = EnterTwoChildCase(c);
    Form16& parenting = forms().get<Form16>();
    const char* nights[] = { "100", "100", "100", "101" };
    for (int i = 0; i < 4; ++i)
        Type(parenting.ClaimDays[size_t(i)], QString::fromLatin1(nights[i]));
    parenting.CalculateTierTotal();
    ASSERT_EQ(f.ClaimDays->Text(), QStringLiteral("100.3"));
    f.ChildSupportButton->click();
    ASSERT_TRUE(r().isVisible());
    ASSERT_FLOAT_EQ(shared().ClaimTierNights[4], 100.2f);
    const QString support = f.ChildSupport->Text();
    r().RunFlip->action()->trigger();
    FormDepends& d = this->d();
    ASSERT_EQ(d.ClaimNights->Text(), QStringLiteral("100.3"));
    ASSERT_EQ(d.PayerNights->Text(), QStringLiteral("264.7"));

    for (const char* typed : { "", "100.3" }) {
        if (*typed)
            Type(d.ClaimNights, QString::fromLatin1(typed));
        d.Calculate->click();
        EXPECT_EQ(Lines(*d.Picture4).value(2), QStringLiteral(" No Difference In Child Support Amounts = $0 ($0/Yr)"))
            << typed;
        EXPECT_EQ(Lines(*d.Pictures[0]).value(1), QStringLiteral("  No Change In Child Support Paid/Yr   $0")) << typed;
    }
    // Other nights are the revised ones.
    Type(d.ClaimNights, QStringLiteral("120"));
    d.Calculate->click();
    EXPECT_TRUE(Lines(*d.Picture4).value(2).startsWith(QStringLiteral(" Difference In Child Support Amounts = $")));
    EXPECT_FLOAT_EQ(shared().ClaimTierNights[4], 100.2f);
    EXPECT_EQ(f.ChildSupport->Text(), support);
}

// The case window takes children under 17 up to the minors of the case and
// of the party's second family; the calculator takes the case's own counts
// and refuses only what the case window would.
TEST_F(Depends, SecondFamiliesChildrenUnder17CountAsOnTheCaseWindow)
{
    TwoChildCase c;
    c.caseWindow = [](Form1& f) {
        f.ClaimantSecondFamily->setValue(1);
        f.ClaimantSecondMinors->setText(QStringLiteral("1"));
        f.PayerSecondFamily->setValue(1);
        f.PayerSecondMinors->setText(QStringLiteral("2"));
        f.ClaimDepend17->setText(QStringLiteral("3"));
        f.PayerDepend17->setText(QStringLiteral("2"));
    };
    EnterTwoChildCase(c).ChildSupportButton->click();
    ASSERT_TRUE(r().isVisible());
    r().RunFlip->action()->trigger();
    FormDepends& f = d();
    ASSERT_EQ(f.ClaimDepend17->Text(), QStringLiteral("3"));
    ASSERT_EQ(f.PayerDepend17->Text(), QStringLiteral("2"));
    u().messages.clear();
    f.Calculate->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_EQ(Lines(*f.Picture4).value(2), QStringLiteral(" No Difference In Child Support Amounts = $0 ($0/Yr)"));

    struct Case {
        const char *claim17, *payer17, *message;
    };
    for (const Case& k : std::initializer_list<Case> {
             { "4", "0",
                 "Number Of Children That Are Claimant's Revised Dependents Under Age 17 Should Be Less Than Or Equal "
                 "To The Total Number Of Minors" },
             { "0", "5",
                 "Number Of Children That Are Other Party's Revised Dependents Under Age 17 Should Be Less Than Or "
                 "Equal To The Total Number Of Minors" },
             { "3", "3",
                 "The Sum Of The Children Under Age 17 Declared By Claimant And Other Party Should Be Less Than Or "
                 "Equal To The Total Number Of Minors" } }) {
        u().messages.clear();
        f.ClaimDepend17->setText(QString::fromLatin1(k.claim17));
        f.PayerDepend17->setText(QString::fromLatin1(k.payer17));
        f.Calculate->click();
        ASSERT_EQ(u().messages.size(), 1u) << k.claim17 << '/' << k.payer17;
        EXPECT_EQ(u().messages[0].text, QString::fromLatin1(k.message));
    }
}

// Six minors stand for six or more: a case of seven children born, all seven
// under 17 with the claimant, opens the calculator with 7 and calculates it;
// the children born still bound the revised counts.
TEST_F(Depends, SixMinorsStandForSixOrMoreChildrenUnder17)
{
    TwoChildCase c;
    c.caseWindow = [](Form1& f) {
        f.NumChild->setText(QStringLiteral("7"));
        f.NumMinor->setText(QStringLiteral("6"));
        f.ClaimDays->setText(QStringLiteral("200.0"));
        f.PercentOfTimeValue->setText(QStringLiteral("0.548"));
        f.ClaimDependents->setText(QStringLiteral("8"));
        f.ClaimDepend17->setText(QStringLiteral("7"));
        Form16& parenting = forms().get<Form16>();
        for (int i = 2; i < 6; ++i)
            parenting.ClaimDays[i]->setText(QStringLiteral("200"));
    };
    u().messages.clear();
    EnterTwoChildCase(c).ChildSupportButton->click();
    ASSERT_TRUE(u().messages.empty()) << u().messages[0].text.toStdString();
    ASSERT_TRUE(r().isVisible());
    EXPECT_EQ(shared().ClaimChildrenUnder17, 7);
    r().RunFlip->action()->trigger();
    FormDepends& f = d();
    ASSERT_EQ(f.ClaimDepend17->Text(), QStringLiteral("7"));
    f.Calculate->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_EQ(Lines(*f.Picture4).value(2), QStringLiteral(" No Difference In Child Support Amounts = $0 ($0/Yr)"));

    // The seventh child's credit moved to the other party is a difference.
    f.ClaimDepend17->setText(QStringLiteral("6"));
    f.PayerDepend17->setText(QStringLiteral("1"));
    f.Calculate->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_NE(Lines(*f.Picture4).value(2), QStringLiteral(" No Difference In Child Support Amounts = $0 ($0/Yr)"));
    EXPECT_EQ(shared().ClaimChildrenUnder17, 7);

    f.ClaimDepend17->setText(QStringLiteral("8"));
    f.PayerDepend17->setText(QStringLiteral("0"));
    f.Calculate->click();
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_EQ(u().messages[0].text,
        QStringLiteral("Number Of Children That Are Claimant's Revised Dependents Under Age 17 Should Be Less Than Or "
                       "Equal To The Total Number Of Minors"));
}

// Nonparent custody has no overnights in its formula and the case window
// asks for none: the calculator opens with 0.0 nights for each party, and a
// change of dependencies alone is calculated, with no overnight note.
TEST(DependsNonparent, ExemptionsAloneWithoutOvernights)
{
    ScriptedUi& u = FreshForTheCalculators();
    TwoChildCase c;
    c.caseWindow = ToNonparent;
    Form1& f = EnterTwoChildCase(c);
    f.ChildSupportButton->click();
    Form5& r = forms().get<Form5>();
    ASSERT_TRUE(r.isVisible());
    const QString support = f.ChildSupport->Text();
    r.RunFlip->action()->trigger();
    FormDepends& d = forms().get<FormDepends>();
    ASSERT_EQ(d.ClaimNights->Text(), QStringLiteral("0.0"));
    ASSERT_EQ(d.PayerNights->Text(), QStringLiteral("0.0"));

    u.messages.clear();
    d.Calculate->click();
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(Lines(*d.Picture4).value(2), QStringLiteral(" No Difference In Child Support Amounts = $0 ($0/Yr)"));

    // Nights typed here have nothing to change.
    d.ClaimDependents->setText(QStringLiteral("1"));
    Type(d.ClaimNights, QStringLiteral("100"));
    d.Calculate->click();
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(Lines(*d.Picture4).size(), 3);
    EXPECT_TRUE(Lines(*d.Picture2).isEmpty());
    EXPECT_EQ(f.ChildSupport->Text(), support);
    resultWindowLinks() = {};
}

// A case first run in the parents' shared custody and then changed to
// nonparent custody keeps no overnights: the calculator shows 0.0 for each
// party, as the same case entered afresh does, not the earlier averages.
TEST(DependsNonparent, NoOvernightsLeftFromTheParentsCustody)
{
    FreshForTheCalculators();
    Form1& f = EnterTwoChildCase({});
    f.ChildSupportButton->click();
    ASSERT_TRUE(forms().get<Form5>().isVisible());
    forms().get<Form5>().ReturnToDataCommand->click();
    ToNonparent(f);
    f.ChildSupportButton->click();
    Form5& r = forms().get<Form5>();
    ASSERT_TRUE(r.isVisible());
    r.RunFlip->action()->trigger();
    FormDepends& d = forms().get<FormDepends>();
    EXPECT_EQ(d.ClaimNights->Text(), QStringLiteral("0.0"));
    EXPECT_EQ(d.PayerNights->Text(), QStringLiteral("0.0"));
    EXPECT_EQ(Lines(*d.Picture1).value(4), QStringLiteral("   Av. Overnights = 0.0"));
    EXPECT_EQ(Lines(*d.Picture5).value(4), QStringLiteral("   Av. Overnights = 0.0"));
    Type(d.ClaimNights, QStringLiteral("100"));
    d.Reset->click();
    EXPECT_EQ(d.ClaimNights->Text(), QStringLiteral("0.0"));
    EXPECT_EQ(d.PayerNights->Text(), QStringLiteral("0.0"));
    resultWindowLinks() = {};
}

// With a nonparent custodian both parents pay it. Moving the exemptions and
// the children under 17 from the mother to the father lowers her payment and
// raises his: each column shows its own party's payment and net income as
// plain runs with the moved values give them; the father receives nothing.
// A mother without income pays nothing either way and keeps her own column.
TEST(DependsNonparent, EachParentsColumnFollowsItsOwnPayment)
{
    struct Case {
        const char* claimWages;
        const char* claimPaidLabel;
        const char* claimNetLabel;
    };
    for (const Case& k : { Case { "40,000", "  Decrease In Child Support Paid/Yr   +",
                               "  Decrease In Net Income/Yr:   " },
             Case { "0", "  No Change In Child Support Paid/Yr   ", "  No Change In Net Income/Yr:   " } }) {
        SCOPED_TRACE(k.claimWages);
        FreshForTheCalculators();
        TwoChildCase c;
        c.claimWages = QString::fromLatin1(k.claimWages);
        c.caseWindow = ToNonparent;
        Form1& f = EnterTwoChildCase(c);
        struct Run {
            double claim, other, claimTax, otherTax;
        };
        const auto& s = shared();
        auto plain = [&]() {
            f.ChildSupportButton->click();
            auto read = [](VbTextBox* box) {
                QString t = box->Text();
                RemoveCurrencyChars(t);
                return Val(t);
            };
            return Run { read(f.ChildSupport), read(f.ChildSupport2),
                double(Sng(double(s.ClaimStateLocalTax) + s.ClaimFederalTax - s.ClaimTaxCredits)),
                double(Sng(double(s.PayerStateLocalTax) + s.PayerFederalTax - s.PayerTaxCredits)) };
        };
        auto counts = [&f](const char* claimExemptions, const char* claimUnder17, const char* payerExemptions,
                          const char* payerUnder17) {
            f.ClaimDependents->setText(QString::fromLatin1(claimExemptions));
            f.ClaimDepend17->setText(QString::fromLatin1(claimUnder17));
            f.PayerDependents->setText(QString::fromLatin1(payerExemptions));
            f.PayerDepend17->setText(QString::fromLatin1(payerUnder17));
        };
        const Run before = plain();
        forms().get<Form5>().ReturnToDataCommand->click();
        counts("1", "0", "3", "2");
        const Run after = plain();
        forms().get<Form5>().ReturnToDataCommand->click();
        counts("3", "2", "1", "0");
        ASSERT_LT(after.other, before.other);

        plain();
        const QString support2 = f.ChildSupport2->Text();
        forms().get<Form5>().RunFlip->action()->trigger();
        FormDepends& d = forms().get<FormDepends>();
        d.ClaimDependents->setText(QStringLiteral("1"));
        d.ClaimDepend17->setText(QStringLiteral("0"));
        d.PayerDependents->setText(QStringLiteral("3"));
        d.PayerDepend17->setText(QStringLiteral("2"));
        d.Calculate->click();

        const double claimPaid = 12 * (after.claim - before.claim);
        const double otherPaid = 12 * (after.other - before.other);
        const double claimTax = before.claimTax - after.claimTax, otherTax = before.otherTax - after.otherTax;
        const QString m = QStringLiteral("$####0");
        const QStringList claimLines = Lines(*d.Pictures[0]), otherLines = Lines(*d.Pictures[1]);
        ASSERT_EQ(claimLines.size(), 5);
        ASSERT_EQ(otherLines.size(), 5);
        EXPECT_EQ(claimLines[1], QString::fromLatin1(k.claimPaidLabel) + FormatNumber(claimPaid, m));
        EXPECT_EQ(claimLines[4], QString::fromLatin1(k.claimNetLabel) + FormatNumber(claimTax + claimPaid, m));
        EXPECT_EQ(otherLines[1], QStringLiteral("  Increase In Child Support Paid/Yr   ") + FormatNumber(otherPaid, m));
        EXPECT_EQ(otherLines[2], QStringLiteral("  Decrease In Tax Paid/Yr   +") + FormatNumber(otherTax, m));
        EXPECT_EQ(otherLines[4],
            QStringLiteral("  Increase In Net Income/Yr:   +") + FormatNumber(otherTax + otherPaid, m));
        EXPECT_TRUE(Lines(*d.Picture2).isEmpty());
        // The case comes back.
        EXPECT_EQ(f.ChildSupport2->Text(), support2);
        forms().get<Form5>().ReturnToDataCommand->click();
        resultWindowLinks() = {};
    }
}

// Incomes of millions give yearly changes of seven digits: each amount and
// sentence stays clear of its label and inside its picture, on both screens.
TEST(DependsLargeIncomes, SevenDigitChangesStayClearOfTheirLabels)
{
    for (const ScreenInfo screen : { ScreenInfo { 1024, 768, 96, 96 }, ScreenInfo { 1920, 1080, 96, 96 } }) {
        SCOPED_TRACE(screen.widthPixels);
        ScriptedUi& u = FreshForTheCalculators();
        u.screenInfo = screen;
        TwoChildCase c;
        c.claimWages = QStringLiteral("2,500,000");
        c.payerWages = QStringLiteral("48,000,000");
        Form1& f = EnterTwoChildCase(c);
        f.ChildSupportButton->click();
        forms().get<Form5>().RunFlip->action()->trigger();
        FormDepends& d = forms().get<FormDepends>();
        d.ClaimDependents->setText(QStringLiteral("1"));
        d.ClaimDepend17->setText(QStringLiteral("0"));
        d.PayerDependents->setText(QStringLiteral("3"));
        d.PayerDepend17->setText(QStringLiteral("2"));
        Type(d.ClaimNights, QStringLiteral("100"));
        d.Calculate->click();
        const QString received = Lines(*d.Pictures[0]).value(1);
        ASSERT_TRUE(received.startsWith(QStringLiteral("  Decrease In Child Support Received/Yr   -$")));
        ASSERT_GE(received.size() - received.indexOf(u'$') - 1, 7);
        for (VbPictureBox* p : { d.Pictures[0], d.Pictures[1], d.Picture4 }) {
            SCOPED_TRACE(p->name().toStdString());
            const std::vector<PictureRun> runs = p->runs();
            ASSERT_FALSE(runs.empty());
            for (std::size_t i = 0; i < runs.size(); ++i) {
                EXPECT_LE(RunEnd(*p, runs[i]), p->Width()) << runs[i].text.toStdString();
                if (i + 1 < runs.size() && runs[i + 1].y == runs[i].y) {
                    EXPECT_LE(RunEnd(*p, runs[i]), runs[i + 1].x + 0.5f) << runs[i].text.toStdString();
                }
            }
        }
        forms().get<Form5>().ReturnToDataCommand->click();
        resultWindowLinks() = {};
    }
}

TEST_F(Depends, FewerNightsAndTheCaseComesBack)
{
    FormDepends& f = d();
    const std::vector<double> values = CaseValues();
    const QString support = forms().get<Form1>().ChildSupport->Text();
    // With 150 nights she pays: the other party goes from payer to payee.
    Type(f.ClaimNights, QStringLiteral("150"));
    f.Calculate->click();
    EXPECT_EQ(Lines(*f.Picture2),
        (QStringList { QStringLiteral(" Other Party Went From Payer To Payee"), QStringLiteral(" Claimant's Overnights Decreased Below 182.5, Which May Result In A Change In "
                                      "The Filing Status Of The Parties."),
            QStringLiteral(" Consequently, There May Be Tax Implications Beyond This Calculation Which Uses Each "
                           "Party's Existing Tax Filling Status.") }));
    EXPECT_TRUE(Lines(*f.Picture4).value(2).startsWith(QStringLiteral(" Difference In Child Support Amounts = $")));
    EXPECT_TRUE(Lines(*f.Pictures[1]).value(1).startsWith(QStringLiteral("  Increase In Child Support Received/Yr   +$")));
    EXPECT_TRUE(Lines(*f.Pictures[0]).value(1).startsWith(QStringLiteral("  Increase In Child Support Paid/Yr   -$")));
    EXPECT_EQ(CaseValues(), values);
    EXPECT_EQ(forms().get<Form1>().ChildSupport->Text(), support);
    // 182.5 exactly: no note.
    Type(f.ClaimNights, QStringLiteral("182.5"));
    f.Calculate->click();
    EXPECT_TRUE(Lines(*f.Picture2).isEmpty());
    f.Reset->click();
    EXPECT_TRUE(Lines(*f.Picture4).isEmpty());
    EXPECT_EQ(f.ClaimNights->Text(), QStringLiteral("200.0"));
}

// The other way round: the claimant, earning more with fewer nights, pays;
// given most of the nights she receives. The claimant's column holds the
// support received, the other party's the support paid, both the yearly
// difference the summary shows, and the note names the other party, whose
// nights fell below half the year.
TEST(DependsClaimantPays, MoreNightsMakeTheClaimantThePayee)
{
    ScriptedUi& u = FreshForTheCalculators();
    TwoChildCase c;
    c.claimWages = QStringLiteral("90,000");
    c.payerWages = QStringLiteral("40,000");
    c.caseWindow = [](Form1& f) {
        f.ClaimSingle->setValue(true);
        f.PayerHeadHouse->setValue(true);
        f.ClaimDays->setText(QStringLiteral("150.0"));
        f.PercentOfTimeValue->setText(QStringLiteral("0.411"));
    };
    Form1& f = EnterTwoChildCase(c);
    EnterClaimantNights(f, { 150, 150 });
    u.messages.clear();
    f.ChildSupportButton->click();
    ASSERT_TRUE(u.messages.empty());
    ASSERT_TRUE(f.ChildSupport->Text().startsWith(QStringLiteral("-$")));
    const QString support = f.ChildSupport->Text();
    forms().get<Form5>().RunFlip->action()->trigger();
    FormDepends& d = forms().get<FormDepends>();
    Type(d.ClaimNights, QStringLiteral("300"));
    d.Calculate->click();

    EXPECT_EQ(Lines(*d.Picture2),
        (QStringList { QStringLiteral(" Claimant Went From Payer To Payee"),
            QStringLiteral(" Other Party's Overnights Decreased Below 182.5, Which May Result In A Change In The "
                           "Filing Status Of The Parties."),
            QStringLiteral(" Consequently, There May Be Tax Implications Beyond This Calculation Which Uses Each "
                           "Party's Existing Tax Filling Status.") }));
    const QString difference = Lines(*d.Picture4).value(2);
    ASSERT_TRUE(difference.startsWith(QStringLiteral(" Difference In Child Support Amounts = $"))) << difference.toStdString();
    const QString yearly = difference.section(u'(', 1).section(u'/', 0, 0); // "$20988"
    EXPECT_EQ(Lines(*d.Pictures[0]).value(1), QStringLiteral("  Increase In Child Support Received/Yr   +") + yearly);
    EXPECT_EQ(Lines(*d.Pictures[1]).value(1), QStringLiteral("  Increase In Child Support Paid/Yr   -") + yearly);
    // The case is as it was.
    EXPECT_EQ(f.ChildSupport->Text(), support);
    forms().get<Form5>().ReturnToDataCommand->click();
    resultWindowLinks() = {};
}

// The calculator stays open beside the result window, whose commands change
// the case: opened again, it shows the case's values and no result that was
// worked out from other entries and another support.
TEST_F(Depends, OpenedAgainShowsNoEarlierResult)
{
    FormDepends& f = d();
    Type(f.ClaimNights, QStringLiteral("150"));
    f.Calculate->click();
    ASSERT_FALSE(Lines(*f.Picture4).isEmpty());
    const QString before = Lines(*f.Picture4).value(0);

    r().NewClaimNet->setText(QStringLiteral("1000"));
    r().ChangeClaimant->click();
    r().RunFlip->action()->trigger();
    EXPECT_EQ(f.ClaimNights->Text(), QStringLiteral("200.0"));
    for (VbPictureBox* p : { f.Picture4, f.Picture2, f.Pictures[0], f.Pictures[1] })
        EXPECT_TRUE(Lines(*p).isEmpty()) << Lines(*p).join(u'|').toStdString();

    // Calculated again, it starts from the support the case now has.
    Type(f.ClaimNights, QStringLiteral("150"));
    f.Calculate->click();
    EXPECT_NE(Lines(*f.Picture4).value(0), before);
    QString support = forms().get<Form1>().ChildSupport->Text();
    RemoveCurrencyChars(support);
    EXPECT_TRUE(Lines(*f.Picture4).value(0).startsWith(
        QStringLiteral(" Original Child Support = ") + BonusAmount(Val(support))));
}

// Left open beside the result window, the calculator shows no result once a
// command there has given the case another support: its differences were
// from the support before ("Original Child Support"), and "Print Image Of
// Calculation" would print them under the new run. Its entries stay.
TEST_F(Depends, AResultLeftOpenGoesWhenTheResultWindowChangesTheSupport)
{
    // Each command with what the case must have before it (a net typed over
    // before it is put back).
    struct Command {
        const char* name;
        std::function<void(Form5&)> before;
        std::function<void(Form5&, ScriptedUi&)> run;
    };
    auto adjustClaimant = [](Form5& r) {
        r.NewClaimNet->setText(QStringLiteral("1000"));
        r.ChangeClaimant->click();
    };
    auto adjustOther = [](Form5& r) {
        r.NewOtherNet->setText(QStringLiteral("9000"));
        r.ChangeOther->click();
    };
    const std::vector<Command> commands {
        { "claimant's net adjusted", nullptr, [&](Form5& r, ScriptedUi&) { adjustClaimant(r); } },
        { "other party's net adjusted", nullptr, [&](Form5& r, ScriptedUi&) { adjustOther(r); } },
        { "claimant's net put back", adjustClaimant, [](Form5& r, ScriptedUi&) { r.ResetClaimant->click(); } },
        { "other party's net put back", adjustOther, [](Form5& r, ScriptedUi&) { r.ResetOther->click(); } },
        { "payer of the ordinary medical supplement chosen", nullptr,
            [](Form5& r, ScriptedUi& u) {
                u.modalActions.push_back([](VbForm&) {
                    forms().get<Form22>().ClaimOMS[2]->setValue(true);
                    forms().get<Form22>().Apply->click();
                });
                r.ButtonPlus3->click();
            } },
        { "payer of the ordinary medical supplement restored",
            [this](Form5& r) {
                u().modalActions.push_back([](VbForm&) {
                    forms().get<Form22>().ClaimOMS[2]->setValue(true);
                    forms().get<Form22>().Apply->click();
                });
                r.ButtonPlus3->click();
            },
            [](Form5& r, ScriptedUi& u) {
                u.modalActions.push_back([](VbForm&) { forms().get<Form22>().Cancel->click(); });
                r.ButtonPlus3->click();
            } },
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        if (c.before)
            c.before(r());
        FormDepends& f = d();
        Type(f.ClaimNights, QStringLiteral("150"));
        f.Calculate->click();
        ASSERT_FALSE(Lines(*f.Picture4).isEmpty());

        c.run(r(), u());
        ASSERT_TRUE(f.isVisible());
        for (VbPictureBox* p : { f.Picture4, f.Picture2, f.Pictures[0], f.Pictures[1] })
            EXPECT_TRUE(Lines(*p).isEmpty()) << Lines(*p).join(u'|').toStdString();
        EXPECT_EQ(f.ClaimNights->Text(), QStringLiteral("150"));
        EXPECT_FALSE(Lines(*f.Picture1).isEmpty());

        // Calculated again, it starts from the support the case now has.
        f.Calculate->click();
        QString support = forms().get<Form1>().ChildSupport->Text();
        RemoveCurrencyChars(support);
        EXPECT_TRUE(Lines(*f.Picture4).value(0).startsWith(
            QStringLiteral(" Original Child Support = ") + BonusAmount(Val(support))))
            << Lines(*f.Picture4).value(0).toStdString();

        // The next command starts from a fresh run.
        r().ReturnToDataCommand->click();
        forms().get<Form1>().ChildSupportButton->click();
        result_ = &forms().get<Form5>();
        r().RunFlip->action()->trigger();
    }
}

// The image of such a result, waiting to be printed while the result window
// stays usable beside the image window, goes as the result does: Print
// printed "Original Child Support" of the support before. The calculator is
// back, as Cancel brings it.
TEST_F(Depends, AnImageOfAResultWaitingGoesWhenTheResultWindowChangesTheSupport)
{
    FormDepends& f = d();
    Type(f.ClaimNights, QStringLiteral("150"));
    f.Calculate->click();
    f.PrintRevised->action()->trigger();
    ASSERT_TRUE(forms().get<Form6>().isVisible());
    ASSERT_FALSE(f.isVisible());

    r().NewClaimNet->setText(QStringLiteral("1000"));
    r().ChangeClaimant->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form6")));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.Calculate->Visible());
    EXPECT_TRUE(f.Reset->Visible());
    EXPECT_EQ(f.Frame3->BackColor(), shared().FormGreyColor);
    EXPECT_TRUE(Lines(*f.Picture4).isEmpty());
}

// The switches of the result window redraw the same support: a result shown
// stays.
TEST_F(Depends, AResultStaysThroughTheResultWindowsSwitches)
{
    FormDepends& f = d();
    Type(f.ClaimNights, QStringLiteral("150"));
    f.Calculate->click();
    const QStringList shown = Lines(*f.Picture4);
    ASSERT_FALSE(shown.isEmpty());
    r().ShowReasonable->click();
    r().Tier->click();
    EXPECT_EQ(Lines(*f.Picture4), shown);
}

TEST_F(Depends, GoesWithTheResultWindow)
{
    // A calculator opener hides both; the return shows both.
    resultWindowLinks().openCalculator = [](const QString&) { return true; };
    r().Finn->action()->trigger();
    EXPECT_FALSE(r().isVisible());
    EXPECT_FALSE(d().isVisible());
    r().Show();
    EXPECT_TRUE(d().isVisible());
    // The return to the case window closes it.
    r().ReturnToDataCommand->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormDepends")));
    // So does the result window's close box.
    forms().get<Form1>().ChildSupportButton->click();
    forms().get<Form5>().RunFlip->action()->trigger();
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("FormDepends")));
    forms().get<Form5>().close();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormDepends")));
}

TEST_F(Depends, ScreenImageAndItsReturn)
{
    FormDepends& f = d();
    f.PrintRevised->action()->trigger();
    EXPECT_EQ(shared().ScreenImageSource, 22);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Calculate->Visible());
    EXPECT_FALSE(f.Reset->Visible());
    EXPECT_EQ(f.Label7->BackColor(), Colors::White);
    ReturnToScreenImageSource();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.Calculate->Visible());
    EXPECT_TRUE(f.Reset->Visible());
    EXPECT_EQ(f.Frame3->BackColor(), shared().FormGreyColor);
}

// Its image waiting in the image window, the result window's return to the
// case window takes the calculator with it. Cancel then brought a new,
// empty calculator up over the case window with no result window behind it,
// whose Calculate reworked the case's support on its own.
TEST_F(Depends, GoneWhileItsImageWaitsItDoesNotComeBackAlone)
{
    d().PrintRevised->action()->trigger();
    ASSERT_TRUE(forms().get<Form6>().isVisible());
    r().ReturnToDataCommand->click();
    ASSERT_FALSE(IsFormLoaded(QStringLiteral("FormDepends")));
    forms().get<Form6>().Command4->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormDepends")));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form6")));
    EXPECT_TRUE(forms().get<Form1>().isVisible());
}

// An image of a calculation waiting to be printed goes with the run it was
// made on. The image window stayed open beside the case window the result
// window gave back, or beside the order sheet that showed another case
// opened over the hidden result window, and "Print Report" still printed the
// former run's "Original Child Support" and differences after the case had
// been changed, cleared or replaced.
TEST(DependsImage, AnImageWaitingGoesWithItsRun)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.ALM"));
    struct Row {
        const char* what;
        std::function<void(Form5&)> end;
    };
    const Row rows[] = {
        { "Return To Data Entry Screen", [](Form5& r) { r.ReturnToDataCommand->click(); } },
        { "the result window's close box", [](Form5& r) { r.close(); } },
        { "another case opened from the order sheet",
            [&path](Form5& r) {
                r.UCSO->click();
                ASSERT_FALSE(r.isVisible());
                ASSERT_EQ(OpenCaseFile(path), OpenOutcome::Opened);
                ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form5")));
            } },
    };
    for (const Row& row : rows) {
        FreshForTheCalculators();
        UseOrderSheets();
        TwoChildCase other;
        other.name = QStringLiteral("Roe v. Roe");
        EnterTwoChildCase(other);
        ASSERT_TRUE(WriteWholeFile(path, casefile::WriteCaseRecord(GatherCaseValues())).isEmpty());
        Form5& r = RunCase();
        r.RunFlip->action()->trigger();
        FormDepends& d = forms().get<FormDepends>();
        Type(d.ClaimNights, QStringLiteral("150"));
        d.Calculate->click();
        d.PrintRevised->action()->trigger();
        ASSERT_TRUE(forms().get<Form6>().isVisible()) << row.what;

        row.end(r);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const VbForm* image = forms().find(QStringLiteral("Form6"));
        EXPECT_FALSE(image && image->isVisible()) << row.what;
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormDepends"))) << row.what;

        for (const char* name : { "Form5", "Form9", "MDIForm1" })
            if (VbForm* f = forms().find(QString::fromLatin1(name)))
                f->Hide();
        if (VbForm* f = forms().find(QStringLiteral("Form5")))
            Unload(*f);
        if (VbForm* f = forms().find(QStringLiteral("Form6")))
            Unload(*f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resultWindowLinks() = {};
    }
}

// Opened again from the result window while its image waits: it came up
// white, without Calculate and Reset. The image is given up, as Cancel would.
TEST_F(Depends, OpenedAgainWhileItsImageWaitsItComesBackWithItsButtons)
{
    d().PrintRevised->action()->trigger();
    ASSERT_TRUE(forms().get<Form6>().isVisible());
    r().RunFlip->action()->trigger();
    EXPECT_TRUE(d().isVisible());
    EXPECT_TRUE(d().Calculate->Visible());
    EXPECT_TRUE(d().Reset->Visible());
    EXPECT_EQ(d().Frame3->BackColor(), shared().FormGreyColor);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form6")));
}

// A claimant over 67 born after 1952 (head, 2 exemptions, wages 40,000,
// social security 5,000, no pension) takes the age-67 deduction: 5,000 +
// 11,800 is below 20,000, so Michigan taxes 45,000 - 20,000 and no
// exemption allowance, 1,062.50 -> 1,063. One exemption fewer keeps that
// road and that tax: her tax does not change, and the case comes back with
// its own figures.
TEST(DependsAgeSixtySeven, ExemptionsOnTheAgeDeductionRoadChangeNoMichiganTax)
{
    ScriptedUi& u = FreshForTheCalculators();
    TwoChildCase c;
    c.caseWindow = [](Form1& f) { f.ClaimDependents->setText(QStringLiteral("2")); };
    c.claimIncome = [](IncomeForm& claim) {
        Type(claim.box(IncomeItem::SS, 0), QStringLiteral("5,000"));
        claim.SD->setValue(1);
    };
    Form1& f = EnterTwoChildCase(c);
    f.ChildSupportButton->click();
    for (const auto& m : u.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
    const SharedValues& s = shared();
    ASSERT_FLOAT_EQ(s.ClaimMichiganAge67Deduction, 20'000);
    ASSERT_FLOAT_EQ(s.ClaimStateLocalTax, 1'063);
    const std::vector<double> values = CaseValues();

    forms().get<Form5>().RunFlip->action()->trigger();
    FormDepends& d = forms().get<FormDepends>();
    Type(d.ClaimDependents, QStringLiteral("1"));
    d.Calculate->click();
    EXPECT_EQ(Lines(*d.Pictures[0]).value(2), QStringLiteral("  No Change In Tax Paid/Yr   $0"));
    EXPECT_EQ(CaseValues(), values);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 1'063);
    resultWindowLinks() = {};
}

// The calculator runs child support on the changed dependents and nights and
// again on the case's own, and each run filled the order sheet's grids: an
// amount typed in the "Other:" row and the totals were gone after it.
TEST_F(Depends, CalculateLeavesTheChildSupportOrderAsItWas)
{
    Form9& sheet = forms().get<Form9>();
    sheet.ctl<VbTextBox>(QStringLiteral("Other2"), 0)->setText(QStringLiteral("$75"));
    sheet.ctl<VbTextBox>(QStringLiteral("Other1"), 1)->setText(QStringLiteral("$40"));
    forms().get<MDIForm1>().CalculateWS();
    const QStringList before = BoxTexts(sheet);
    ASSERT_TRUE(before.contains(QStringLiteral("Other2(0)=$75")));

    FormDepends& f = d();
    Type(f.ClaimNights, QStringLiteral("120"));
    Type(f.ClaimDependents, QStringLiteral("2"));
    u().messages.clear();
    f.Calculate->click();
    ASSERT_TRUE(u().messages.empty()) << u().messages[0].text.toStdString();
    ASSERT_FALSE(Lines(*f.Picture2).isEmpty());
    EXPECT_TRUE(BoxesReadAsBefore(before, sheet));
}
