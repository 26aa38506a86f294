// Whole cases entered on the case window and the income windows, run by the
// child support button: both parties' taxes, credits and monthly nets, and
// the breakdown from the result window. Figures by hand from the 2026 rules.
#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "app/Form1.h"
#include "childsupport/Form5.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "parenting/Form16.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "tax/Form10.h"
#include "tax/TaxRunWindows.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Two minors who spend 200 nights a year each with the claimant, entered as
// a person would: case window, then each income window made yearly, filled
// and closed.
Form1& EnterDetroitCase()
{
    TwoChildCase c;
    c.name = QStringLiteral("Doe v. Doe");
    c.number = QStringLiteral("26-1234-DM");
    c.claimDayCare = QStringLiteral("500");
    c.claimNumCare = QStringLiteral("2");
    c.claimWages = QStringLiteral("60,000");
    c.payerDues = QStringLiteral("1,200");
    c.payerLifeIns = QStringLiteral("600");
    c.caseWindow = [](Form1& f) {
        ChooseCity(f, true, QStringLiteral("Detroit Resident"));
        ChooseCity(f, false, QStringLiteral("Detroit Non-Res"));
    };
    c.claimIncome = [](IncomeForm& claim) {
        claim.EICCheck->setValue(1);
        claim.EICTwo->setValue(true);
    };
    return EnterTwoChildCase(c);
}

// A party's city typed key by key on the list's line and left, as a person
// who types the place instead of picking it.
void TypeCity(Form1& f, bool claimant, const QString& typed)
{
    QLineEdit* line = (claimant ? f.ClaimLocalTaxCombo : f.PayerLocalTaxCombo)->combo()->lineEdit();
    line->clear();
    QTest::keyClicks(line, typed);
    emit line->editingFinished();
}

// Business A's profit of a column (0 the party, 1 the new spouse), typed in
// the business dialog the income window opens.
void TypeBusinessProfit(IncomeForm& claim, int column, const QString& profit)
{
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    u.modalActions.push_back([column, profit](VbForm&) {
        BusinessDialog& b = BusinessDialogOf(0);
        Type(b.AWages[size_t(column)], profit);
        b.ExitOut->click();
    });
    claim.ButtonPlus1->click();
}

} // namespace

// Claimant head of household, W-2 60,000, two children, day care 500 a month,
// a Detroit resident: payroll 4,590; federal 60,000 - 24,150 = 35,850 gives
// 3,948; care credit 35% of 6,000 = 2,100; child tax credit 4,400 of which
// 2,552 is refundable; no earned income credit above 58,629 of earnings;
// Detroit 2.4% of 58,200 = 1,397; Michigan 4.25% of 42,300 = 1,798. Monthly
// net (60,000 + 4,400 - 4,590 - 3,195 - 3,948) / 12.
// Other party single, W-2 90,000 working in Detroit, dues 1,200 and life
// insurance 600: payroll 6,885; federal 73,900 gives 10,970; Detroit 1.2% of
// 89,400 = 1,073; Michigan 4.25% of 84,100 = 3,574. Monthly net (90,000 -
// 1,800 - 6,885 - 4,647 - 10,970) / 12.
TEST(WholeCase, DetroitResidentAndNonResidentThroughTheWindows)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    Form1& f = EnterDetroitCase();
    f.ChildSupportButton->click();
    // No entry error, warning or question on the way.
    EXPECT_EQ(MessagesShown(u), "");

    SharedValues& s = shared();
    ASSERT_EQ(s.ClaimFilingStatus, QStringLiteral("Head"));
    EXPECT_FLOAT_EQ(s.ClaimGrossIncome, 60'000);
    EXPECT_FLOAT_EQ(s.ClaimPayrollTax, 4'590);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 3'948);
    EXPECT_FLOAT_EQ(s.ClaimChildCareCredit, 2'100);
    EXPECT_FLOAT_EQ(s.ClaimChildTaxCredit, 4'400);
    EXPECT_FLOAT_EQ(s.ClaimEnhancedCTCExtra, 0);
    EXPECT_FLOAT_EQ(s.ClaimAdditionalCTC, 2'552);
    EXPECT_FLOAT_EQ(s.ClaimEarnedIncomeCredit, 0);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 3'195);
    EXPECT_NEAR(s.ClaimPreAdjustNet, 52'667.0 / 12, 0.001);
    EXPECT_FLOAT_EQ(s.PayerPayrollTax, 6'885);
    EXPECT_FLOAT_EQ(s.PayerFederalTax, 10'970);
    EXPECT_FLOAT_EQ(s.PayerStateLocalTax, 4'647);
    EXPECT_FLOAT_EQ(s.PayerAllowableDeductions, 1'800);
    EXPECT_FLOAT_EQ(s.PayerEnhancedCTCExtra, 0);
    EXPECT_NEAR(s.PayerPreAdjustNet, 65'698.0 / 12, 0.001);

    // The claimant's breakdown from the result window: the usable child tax
    // credit is what the tax leaves after the care credit, 3,948 - 2,100.
    forms().get<Form5>().ButtonPlus2->click();
    const QStringList lines = forms().get<Form10>().Picture1->text().split(u'\n');
    EXPECT_EQ(lines.value(0), QStringLiteral("Claimant - Mother's Tax Credits"));
    EXPECT_EQ(lines.value(3), QStringLiteral(" Child Care Credit (Applied To Day Care Paid) = $2,100"));
    EXPECT_EQ(lines.value(5), QStringLiteral(" Child Tax Credit = $1,848"));
    EXPECT_EQ(lines.value(7), QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $3,948"));
    // The note above takes two lines of the window.
    EXPECT_EQ(lines.value(12), QStringLiteral(" Additional Child Tax Credit = $2,552"));
    EXPECT_EQ(lines.value(15), QStringLiteral(" SubTotal - All Credits (Except For Care Credit) = $4,400"));
    EXPECT_EQ(lines.value(16), QStringLiteral(" Total - All Tax Credits = $6,500"));
}

// The claimant files jointly with a new spouse: own W-2 40,000 in the first
// column, the spouse's 60,000 in the second, one child. Share 0.4; joint
// federal 100,000 - 32,200 = 67,800 gives 7,640, the party's 3,056; credits
// 2,200, the party's 880; Michigan 4.25% of 100,000 - 3 x 5,900 = 3,498, the
// party's 1,399; own payroll 3,060. Monthly net (40,000 + 880 - 3,060 -
// 1,399 - 3,056) / 12. The alimony model's trial award and its withdrawal
// leave the same figures.
TEST(WholeCase, JointFilerWithANewSpouseThroughTheWindows)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    Form1& f = EnterDetroitCase();
    f.ClaimHeadHouse->setValue(false);
    f.ClaimMFJ->setValue(true);
    f.ClaimDepend17->setText(QStringLiteral("1"));
    f.ClaimDayCare->setText(QStringLiteral("0"));
    f.ClaimNumCare->setText(QStringLiteral("0"));
    ChooseCity(f, true, QStringLiteral("Non-Listed Area"));
    IncomeForm& claim = IncomeFormOf(0);
    claim.ShowNewSpouseColumn(true);
    claim.Yearly_Click();
    Type(claim.box(IncomeItem::Earned, 0), QStringLiteral("40,000"));
    Type(claim.box(IncomeItem::Earned, 1), QStringLiteral("60,000"));
    claim.EICCheck->setValue(0);
    claim.Exitout_Click();
    u.answers = { "No", "No", "No" };
    f.ChildSupportButton->click();

    SharedValues& s = shared();
    ASSERT_EQ(s.ClaimFilingStatus, QStringLiteral("MFJ"));
    EXPECT_FLOAT_EQ(s.ClaimSpouseTotalIncome, 60'000);
    EXPECT_FLOAT_EQ(s.ClaimMFJShare, 0.4f);
    EXPECT_FLOAT_EQ(s.ClaimPayrollTax, 3'060);
    EXPECT_FLOAT_EQ(s.ClaimSpousePayrollTax, 4'590);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 3'056);
    EXPECT_FLOAT_EQ(s.ClaimTaxCredits, 880);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 1'399);
    EXPECT_FLOAT_EQ(s.ClaimEnhancedCTCExtra, 0);
    EXPECT_NEAR(s.ClaimPreAdjustNet, 33'365.0 / 12, 0.001);

    const float claimNet = s.ClaimMonthlyNet, payerNet = s.PayerMonthlyNet;
    CalculateNetIncomesOnWindows(6'000);
    EXPECT_NE(s.ClaimFederalTax, 3'056);
    CalculateNetIncomesOnWindows(0);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 3'056);
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, claimNet);
    EXPECT_FLOAT_EQ(s.PayerMonthlyNet, payerNet);
}

// The 2026 law's figures of cases typed as a user types them: tips and
// overtime are earned income and come off below the adjusted gross income;
// the business deduction bears the half self-employment tax and reads the
// taxable income after it; a joint return's additional Medicare tax and the
// care credit's earnings limit. The claimant's figures, by hand:
// - head, one child, wages 25,000 and tips 24,000: earned income credit
//   4,427 - 15.98% x 25,110 = 414.42; federal 10% of 850 = 85;
// - head, wages 13,700, tips 8,000, overtime 6,000, four children under 17
//   (three for the earned income credit), care 800 a month for three: credit
//   8,231 - 21.06% x 3,810 = 7,428.61; no federal tax; refundable child tax
//   credit 15% of 25,200 = 3,780;
// - single, business A's profit 30,000 and nothing else: half 2,119.43,
//   business deduction 20% of 11,780.57 = 2,356.11, federal 942;
// - the same with social security benefits of 20,000: 7,798.48 of them
//   taxed (85% of 37,880.57 - 34,000, plus 4,500), 12,201.52 not; the
//   business deduction is held to 20% of 35,679.05 - 16,100 = 3,915.81;
//   federal on 15,663.24: 1,631.59;
// - joint, wages 208,000 and the new spouse's 52,000: additional Medicare
//   0.9% of 10,000, the party's 0.8 of it: 14,455 + 72;
// - joint, wages 40,000 and the spouse none, one child in care at 400 a
//   month: no care credit.
TEST(WholeCase, TheLawsFiguresThroughTheWindows)
{
    struct Case {
        const char* name;
        std::function<void(TwoChildCase&)> enter;
        std::function<void(SharedValues&)> check;
    };
    auto single = [](Form1& f) {
        f.ClaimHeadHouse->setValue(false);
        f.ClaimSingle->setValue(true);
        f.ClaimDependents->setText(QStringLiteral("1"));
        f.ClaimDepend17->setText(QStringLiteral("0"));
    };
    auto joint = [](Form1& f) {
        f.ClaimHeadHouse->setValue(false);
        f.ClaimMFJ->setValue(true);
    };
    auto spouseWages = [](IncomeForm& claim, const QString& wages) {
        claim.ShowNewSpouseColumn(true);
        Type(claim.box(IncomeItem::Earned, 1), wages);
    };
    const Case cases[] = {
        { "head, wages and tips",
            [](TwoChildCase& c) {
                c.claimWages = QStringLiteral("25,000");
                c.caseWindow = [](Form1& f) { f.ClaimDepend17->setText(QStringLiteral("1")); };
                c.claimIncome = [](IncomeForm& claim) {
                    Type(claim.box(IncomeItem::Tips, 0), QStringLiteral("24,000"));
                    claim.EICCheck->setValue(1);
                    claim.EICOne->setValue(true);
                };
            },
            [](SharedValues& s) {
                EXPECT_NEAR(s.ClaimEarnedIncomeCredit, 414.42, 0.005);
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 85);
            } },
        { "head, wages, tips and overtime, four children",
            [](TwoChildCase& c) {
                c.claimWages = QStringLiteral("13,700");
                c.claimDayCare = QStringLiteral("800");
                c.claimNumCare = QStringLiteral("3");
                c.caseWindow = [](Form1& f) {
                    f.NumChild->setText(QStringLiteral("4"));
                    f.NumMinor->setText(QStringLiteral("4"));
                    f.ClaimDependents->setText(QStringLiteral("5"));
                    f.ClaimDepend17->setText(QStringLiteral("4"));
                    Form16& parenting = forms().get<Form16>();
                    parenting.ClaimDays[2]->setText(QStringLiteral("200"));
                    parenting.ClaimDays[3]->setText(QStringLiteral("200"));
                };
                c.claimIncome = [](IncomeForm& claim) {
                    Type(claim.box(IncomeItem::Tips, 0), QStringLiteral("8,000"));
                    Type(claim.box(IncomeItem::OT, 0), QStringLiteral("6,000"));
                    claim.EICCheck->setValue(1);
                    claim.EICThree->setValue(true);
                };
            },
            [](SharedValues& s) {
                EXPECT_NEAR(s.ClaimEarnedIncomeCredit, 7'428.61, 0.005);
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 0);
                EXPECT_FLOAT_EQ(s.ClaimAdditionalCTC, 3'780);
            } },
        { "single, self-employed",
            [&](TwoChildCase& c) {
                c.claimWages = QStringLiteral("0");
                c.caseWindow = single;
                c.claimIncome = [&](IncomeForm& claim) { TypeBusinessProfit(claim, 0, QStringLiteral("30,000")); };
            },
            [](SharedValues& s) {
                EXPECT_NEAR(s.ClaimHalfSETax, 2'119.43, 0.005);
                EXPECT_NEAR(s.ClaimBusinessDeduction, 2'356.11, 0.005);
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 942);
            } },
        { "single, self-employed, with social security",
            [&](TwoChildCase& c) {
                c.claimWages = QStringLiteral("0");
                c.caseWindow = single;
                c.claimIncome = [&](IncomeForm& claim) {
                    Type(claim.box(IncomeItem::SS, 0), QStringLiteral("20,000"));
                    TypeBusinessProfit(claim, 0, QStringLiteral("30,000"));
                };
            },
            [](SharedValues& s) {
                EXPECT_FLOAT_EQ(s.ClaimSocialSecurityBenefits, 20'000);
                EXPECT_NEAR(s.ClaimNontaxableSocialSecurity, 12'201.52, 0.005);
                EXPECT_NEAR(s.ClaimBusinessDeduction, 3'915.81, 0.005);
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 1'632);
            } },
        { "joint, additional Medicare tax",
            [&](TwoChildCase& c) {
                c.claimWages = QStringLiteral("208,000");
                c.caseWindow = joint;
                c.claimIncome = [&](IncomeForm& claim) { spouseWages(claim, QStringLiteral("52,000")); };
            },
            [](SharedValues& s) {
                EXPECT_FLOAT_EQ(s.ClaimMFJShare, 0.8f);
                EXPECT_FLOAT_EQ(s.ClaimPayrollTax, 14'527);
            } },
        { "joint, a spouse without earnings",
            [&](TwoChildCase& c) {
                c.claimDayCare = QStringLiteral("400");
                c.claimNumCare = QStringLiteral("1");
                c.caseWindow = [&](Form1& f) {
                    joint(f);
                    f.ClaimDepend17->setText(QStringLiteral("1"));
                };
                c.claimIncome = [&](IncomeForm& claim) { spouseWages(claim, QStringLiteral("0")); };
            },
            [](SharedValues& s) {
                EXPECT_FLOAT_EQ(s.ClaimChildCareCredit, 0);
                EXPECT_FLOAT_EQ(s.ClaimNetDayCare, 400);
            } },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ScriptedUi& u = freshUi();
        UseTaxRunWindows();
        TwoChildCase c;
        k.enter(c);
        Form1& f = EnterTwoChildCase(c);
        u.answers = { "No", "No", "No" };
        f.ChildSupportButton->click();
        // Warnings and questions on the way are answered; no entry error.
        for (const auto& m : u.messages)
            if (m.title.contains(QStringLiteral("Error")))
                ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
        k.check(shared());
    }
}

// The claimant files jointly, 4 exemptions, wages 60,000 and the new spouse's
// private pension 50,000 (born after 1958), typed in the pension dialog:
// Michigan 4.25% of 110,000 - 50,000 - 23,600 = 1,547, the party's 6/11 of
// it 844. Filing as head of household with 3 exemptions instead, run again
// without the pension dialog: the spouse's pension is no subtraction of
// hers, 4.25% of 60,000 - 17,700 = 1,798, and the breakdown shows none.
TEST(WholeCase, PensionSubtractionFollowsTheFilingStatus)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    TwoChildCase c;
    c.claimWages = QStringLiteral("60,000");
    c.caseWindow = [](Form1& f) {
        f.ClaimHeadHouse->setValue(false);
        f.ClaimMFJ->setValue(true);
        f.ClaimDependents->setText(QStringLiteral("4"));
    };
    c.claimIncome = [&u](IncomeForm& claim) {
        claim.ShowNewSpouseColumn(true);
        u.modalActions.push_back([](VbForm&) {
            PensionDialog& d = PensionDialogOf(0);
            d.PensionAge[2]->setValue(true);
            Type(d.PrivatePension[1], QStringLiteral("50,000"));
            d.ExitOut->click();
        });
        claim.Test->click();
    };
    Form1& f = EnterTwoChildCase(c);
    u.answers = { "No", "No", "No" };
    f.ChildSupportButton->click();
    SharedValues& s = shared();
    ASSERT_EQ(s.ClaimFilingStatus, QStringLiteral("MFJ"));
    EXPECT_FLOAT_EQ(s.ClaimPensionDeduction, 50'000);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 844);

    forms().get<Form5>().Hide();
    f.Show();
    f.ClaimMFJ->setValue(false);
    f.ClaimHeadHouse->setValue(true);
    f.ClaimDependents->setText(QStringLiteral("3"));
    u.answers = { "No", "No", "No" };
    f.ChildSupportButton->click();
    ASSERT_EQ(s.ClaimFilingStatus, QStringLiteral("Head"));
    EXPECT_FLOAT_EQ(s.ClaimPensionDeduction, 0);
    EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, 60'000);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 1'798);
    forms().get<Form5>().ButtonPlus2->click();
    EXPECT_FALSE(forms().get<Form10>().Picture1->text().contains(QStringLiteral("Pension")));
}

// City names typed with a stray blank or in other letters, as the combo's
// line takes them. Claimant head, 3 exemptions, wages 50,000, "Lansing
// Resident ": Michigan 4.25% of 32,300 = 1,373, Lansing 1% of 48,200 = 482.
// Other party single, wages 90,000, "detroit non-res": Michigan 3,574,
// Detroit 1.2% of 89,400 = 1,073.
TEST(WholeCase, TypedCityNamesTaxAsTheListedCity)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    TwoChildCase c;
    c.claimWages = QStringLiteral("50,000");
    c.caseWindow = [](Form1& f) {
        TypeCity(f, true, QStringLiteral("Lansing Resident "));
        TypeCity(f, false, QStringLiteral("detroit non-res"));
    };
    Form1& f = EnterTwoChildCase(c);
    f.ChildSupportButton->click();
    EXPECT_EQ(MessagesShown(u), "");
    SharedValues& s = shared();
    EXPECT_FLOAT_EQ(s.ClaimCityTax, 482);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 1'855);
    EXPECT_FLOAT_EQ(s.PayerCityTax, 1'073);
    EXPECT_FLOAT_EQ(s.PayerStateLocalTax, 4'647);
}

// A place the list lacks, typed over "Non-Listed Area" whose typed local tax
// is 500, is a non-listed area: the 500 counts (4,074 with Michigan's 3,574).
// "Highland Park Resident" written out is the list's "Highland Park Res":
// 2% of 50,000 - 1,800 = 964, with Michigan 1,373.
TEST(WholeCase, UnlistedPlaceTakesTheTypedLocalTax)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    TwoChildCase c;
    c.claimWages = QStringLiteral("50,000");
    c.caseWindow = [](Form1& f) {
        f.PayerLocalTax->setText(QStringLiteral("500"));
        TypeCity(f, true, QStringLiteral("Highland Park Resident"));
        TypeCity(f, false, QStringLiteral("Ann Arbor"));
    };
    Form1& f = EnterTwoChildCase(c);
    f.ChildSupportButton->click();
    EXPECT_EQ(MessagesShown(u), "");
    SharedValues& s = shared();
    EXPECT_EQ(f.ClaimLocalTaxCombo->Text(), QStringLiteral("Highland Park Res"));
    EXPECT_FLOAT_EQ(s.ClaimCityTax, 964);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 2'337);
    EXPECT_TRUE(f.PayerLocalTax->Visible());
    EXPECT_FLOAT_EQ(s.PayerCityTax, 500);
    EXPECT_FLOAT_EQ(s.PayerStateLocalTax, 4'074);
}

// Pensions through the city and Michigan bases. Claimant head, 2 exemptions,
// wages 45,000, a military pension 10,000 and a private one 20,000 (born
// after 1958, all pensions exempt from city tax), "flint resident": the
// subtraction is 30,000, Michigan 4.25% of 45,000 - 11,800 = 1,411; Flint
// 1% of 45,000 - 1,200 = 438. Other party single, wages 80,000, "grand
// rapids nonresident": Michigan 3,149.25 -> 3,149; 0.75% of 79,400 = 595.50
// -> 596.
TEST(WholeCase, PensionsAndCitiesByHand)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    TwoChildCase c;
    c.claimWages = QStringLiteral("45,000");
    c.payerWages = QStringLiteral("80,000");
    c.caseWindow = [](Form1& f) {
        f.ClaimDependents->setText(QStringLiteral("2"));
        f.ClaimDepend17->setText(QStringLiteral("1"));
        TypeCity(f, true, QStringLiteral("flint resident"));
        TypeCity(f, false, QStringLiteral("grand rapids nonresident"));
    };
    c.claimIncome = [&u](IncomeForm& claim) {
        u.modalActions.push_back([](VbForm&) {
            PensionDialog& d = PensionDialogOf(0);
            Type(d.MilRail[0], QStringLiteral("10,000"));
            Type(d.PrivatePension[0], QStringLiteral("20,000"));
            d.ExitOut->click();
        });
        claim.Test->click();
    };
    Form1& f = EnterTwoChildCase(c);
    f.ChildSupportButton->click();
    EXPECT_EQ(MessagesShown(u), "");
    SharedValues& s = shared();
    EXPECT_FLOAT_EQ(s.ClaimGrossIncome, 75'000);
    EXPECT_FLOAT_EQ(s.ClaimPensionDeduction, 30'000);
    EXPECT_FLOAT_EQ(s.ClaimCityTax, 438);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 1'849);
    EXPECT_FLOAT_EQ(s.PayerCityTax, 596);
    EXPECT_FLOAT_EQ(s.PayerStateLocalTax, 3'745);
}

// The claimant's birth group chosen again and again in the pension dialog
// between runs. Head of household, 3 exemptions, wages 40,000 and a private
// pension 10,000 (Michigan base before the subtraction 50,000, exemptions
// 17,700): born 1946-1952 the 20,000 age-67 deduction replaces the 10,000,
// 4.25% of 12,300 = 522.75 -> 523; every other group subtracts the 10,000,
// 4.25% of 22,300 = 947.75 -> 948 (born 1953-1958: 10,000 + 17,700 is not
// below 20,000, so no age-67 deduction).
TEST(WholeCase, BirthGroupChosenBackAndForth)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    TwoChildCase c;
    c.claimIncome = [&u](IncomeForm& claim) {
        u.modalActions.push_back([](VbForm&) {
            PensionDialog& d = PensionDialogOf(0);
            Type(d.PrivatePension[0], QStringLiteral("10,000"));
            d.ExitOut->click();
        });
        claim.Test->click();
    };
    Form1& f = EnterTwoChildCase(c);
    SharedValues& s = shared();
    const struct {
        int group;
        float subtraction, michigan;
    } steps[] = { { 1, 20'000, 523 }, { 2, 10'000, 948 }, { 4, 10'000, 948 }, { 0, 10'000, 948 }, { 1, 20'000, 523 },
        { 4, 10'000, 948 }, { 2, 10'000, 948 } };
    for (const auto& k : steps) {
        SCOPED_TRACE(k.group);
        forms().get<Form5>().Hide();
        f.Show();
        IncomeForm& claim = IncomeFormOf(0);
        claim.Show();
        u.modalActions.push_back([&k](VbForm&) {
            PensionDialog& d = PensionDialogOf(0);
            d.PensionAge[size_t(k.group)]->button()->click();
            d.ExitOut->click();
        });
        claim.Test->click();
        claim.Hide();
        u.answers = { "No", "No", "No" };
        f.ChildSupportButton->click();
        EXPECT_FLOAT_EQ(s.ClaimPensionDeduction, k.subtraction);
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, k.michigan);
        forms().get<Form5>().ButtonPlus2->click();
        EXPECT_TRUE(forms().get<Form10>().Picture1->text().contains(
            QStringLiteral(" Claimant's State Pension Deduction = ") + (k.subtraction == 20'000 ? "$20,000" : "$10,000")));
    }
}

// Investment and retirement income typed as a person would. Claimant head of
// household, 3 exemptions, two children, a Detroit resident: wages 40,000,
// interest 3,000, a long-term loss of 10,000 (3,000 of the net 7,000 taken),
// out-of-state bond interest 2,000, social security 12,000, unemployment
// 5,000 and a private pension 20,000. Provisional income 64,000 + 6,000 =
// 70,000 taxes 85% of the benefits, 10,200; AGI 40,000 - 3,000 + 5,000 +
// 20,000 + 10,200 = 72,200; federal 48,050 taxable gives 5,412. Detroit 2.4%
// of 42,000 - 1,800 (benefits, pension and the bond interest out) = 965;
// Michigan 4.25% of 44,000 - 17,700 = 1,118. Monthly net (72,000 + 4,400 -
// 3,060 - 2,083 - 5,412) / 12.
// Other party single, working in Detroit: wages 90,000, interest 8,000,
// long-term gains 120,000, tax-free interest 4,000. AGI 218,000, 201,900
// taxable: 81,900 by the brackets 12,730, the gains at 15% 18,000, and 3.8%
// of the 18,000 above 200,000 = 684; federal 31,414. Detroit 1.2% of 89,400
// = 1,073; Michigan 4.25% of 212,100 = 9,014. Monthly net (222,000 - 6,885 -
// 10,087 - 31,414) / 12.
TEST(WholeCase, InvestmentAndRetirementIncomeThroughTheWindows)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    TwoChildCase c;
    c.claimWages = QStringLiteral("40,000");
    c.caseWindow = [](Form1& f) {
        ChooseCity(f, true, QStringLiteral("Detroit Resident"));
        ChooseCity(f, false, QStringLiteral("Detroit Non-Res"));
    };
    c.claimIncome = [&u](IncomeForm& claim) {
        u.modalActions.push_back([](VbForm&) {
            PensionDialog& d = PensionDialogOf(0);
            Type(d.PrivatePension[0], QStringLiteral("20,000"));
            d.ExitOut->click();
        });
        claim.Test->click();
        Type(claim.box(IncomeItem::ST, 0), QStringLiteral("3,000"));
        Type(claim.box(IncomeItem::LT, 0), QStringLiteral("-10,000"));
        Type(claim.box(IncomeItem::StOnly, 0), QStringLiteral("2,000"));
        Type(claim.box(IncomeItem::SS, 0), QStringLiteral("12,000"));
        Type(claim.box(IncomeItem::PriorMaint, 0), QStringLiteral("5,000"));
    };
    Form1& f = EnterTwoChildCase(c);
    IncomeForm& payer = IncomeFormOf(1);
    payer.Yearly_Click();
    Type(payer.box(IncomeItem::ST, 0), QStringLiteral("8,000"));
    Type(payer.box(IncomeItem::LT, 0), QStringLiteral("120,000"));
    Type(payer.box(IncomeItem::Free, 0), QStringLiteral("4,000"));
    payer.Exitout_Click();
    f.ChildSupportButton->click();
    EXPECT_EQ(MessagesShown(u), "");

    SharedValues& s = shared();
    EXPECT_FLOAT_EQ(s.ClaimGrossIncome, 72'000);
    EXPECT_FLOAT_EQ(s.ClaimNontaxableSocialSecurity, 1'800);
    EXPECT_FLOAT_EQ(s.ClaimAGIForTax, 72'200);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 5'412);
    EXPECT_FLOAT_EQ(s.ClaimPayrollTax, 3'060);
    EXPECT_FLOAT_EQ(s.ClaimCityTax, 965);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 2'083);
    EXPECT_FLOAT_EQ(s.ClaimTaxCredits, 4'400);
    EXPECT_NEAR(s.ClaimMonthlyNet, 65'845.0 / 12, 0.001);
    EXPECT_FLOAT_EQ(s.PayerGrossIncome, 222'000);
    EXPECT_FLOAT_EQ(s.PayerAGIForTax, 218'000);
    EXPECT_FLOAT_EQ(s.PayerFederalTax, 31'414);
    EXPECT_FLOAT_EQ(s.PayerPayrollTax, 6'885);
    EXPECT_FLOAT_EQ(s.PayerCityTax, 1'073);
    EXPECT_FLOAT_EQ(s.PayerStateLocalTax, 10'087);
    EXPECT_NEAR(s.PayerMonthlyNet, 173'614.0 / 12, 0.002);
}

// Michigan adds back the deduction for half the self-employment tax (MCL
// 206.30(1)(b), "taxes on or measured by income"): the business profit is
// taxed whole there while the federal base takes the half off. Claimant with
// 3 exemptions (17,700), by hand:
// - single, business A 100,000 alone: half 7,064.78, federal base 92,935.23;
//   Michigan 4.25% of 100,000 - 17,700 = 3,497.75 -> 3,498;
// - head, wages 184,500 and business A 50,000 (no social security room
//   left): half 669.54; Michigan 4.25% of 234,500 - 17,700 = 9,214;
// - head, wages 30,000 and business A 434 (just above the 400 floor): half
//   30.66; Michigan 4.25% of 30,434 - 17,700 = 541.20 -> 541;
// - joint, wages 150,000 and the new spouse's business A 150,000: the
//   spouse's half 10,597.16 leaves the household's federal base 289,402.84;
//   Michigan 4.25% of 300,000 - 17,700 = 11,997.75 -> 11,998, the party's
//   half share 5,999.
TEST(WholeCase, HalfTheSelfEmploymentTaxStaysInTheMichiganBase)
{
    const struct {
        const char* name;
        const char* status;
        const char* wages;
        int column;
        const char* profit;
        double federalBase, michiganTaxable;
        float stateLocal;
    } cases[] = {
        { "single, business alone", "Single", "0", 0, "100,000", 92'935.23, 100'000, 3'498 },
        { "head, wages at the base and business", "Head", "184,500", 0, "50,000", 233'830.46, 234'500, 9'214 },
        { "head, wages and a business just above the floor", "Head", "30,000", 0, "434", 30'403.34, 30'434, 541 },
        { "joint, the new spouse's business", "MFJ", "150,000", 1, "150,000", 289'402.84, 300'000, 5'999 },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ScriptedUi& u = freshUi();
        UseTaxRunWindows();
        TwoChildCase c;
        c.claimWages = QString::fromLatin1(k.wages);
        const QString status = QString::fromLatin1(k.status);
        c.caseWindow = [status](Form1& f) {
            f.ClaimHeadHouse->setValue(status == QStringLiteral("Head"));
            f.ClaimSingle->setValue(status == QStringLiteral("Single"));
            f.ClaimMFJ->setValue(status == QStringLiteral("MFJ"));
        };
        c.claimIncome = [&](IncomeForm& claim) {
            if (k.column == 1) {
                claim.ShowNewSpouseColumn(true);
                Type(claim.box(IncomeItem::Earned, 1), QStringLiteral("0"));
            }
            TypeBusinessProfit(claim, k.column, QString::fromLatin1(k.profit));
        };
        Form1& f = EnterTwoChildCase(c);
        u.answers = { "No", "No", "No" };
        f.ChildSupportButton->click();
        SharedValues& s = shared();
        ASSERT_EQ(s.ClaimFilingStatus, status);
        EXPECT_NEAR(s.ClaimAGIForTax, k.federalBase, 0.01);
        EXPECT_NEAR(s.ClaimMichiganTaxable, k.michiganTaxable, 0.01);
        EXPECT_FLOAT_EQ(s.ClaimLocalTaxable, float(k.michiganTaxable));
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, k.stateLocal);
    }
}

// A business loss beside wages bears no self-employment tax, but it is earned
// income all the same: the credits take the wages less the loss (IRC
// 32(c)(2), 24(d), 21(d)). By hand:
// - head, two children for both credits, wages 25,000 and business A
//   -10,000: payroll 1,913 on the wages alone; earned income 15,000 gives
//   the earned income credit 40% of 15,000 = 6,000, and the refundable child
//   tax credit 15% of 15,000 - 2,500 = 1,875 (no federal tax on 15,000);
//   Michigan owes nothing and pays back 30% of the credit, -1,800;
// - joint, wages 60,000, the new spouse's wages 5,000 and business A -3,000,
//   care 500 a month for two: the care is held to the spouse's 2,000 of
//   earnings, 35% of which is 700.
TEST(WholeCase, BusinessLossBesideWagesIsLessEarnedIncomeForTheCredits)
{
    {
        SCOPED_TRACE("head, wages and a business loss");
        ScriptedUi& u = freshUi();
        UseTaxRunWindows();
        TwoChildCase c;
        c.claimWages = QStringLiteral("25,000");
        c.claimIncome = [&](IncomeForm& claim) {
            TypeBusinessProfit(claim, 0, QStringLiteral("-10,000"));
            claim.EICCheck->setValue(1);
            claim.EICTwo->setValue(true);
        };
        Form1& f = EnterTwoChildCase(c);
        u.answers = { "No", "No", "No" };
        f.ChildSupportButton->click();
        SharedValues& s = shared();
        EXPECT_FLOAT_EQ(s.ClaimGrossIncome, 15'000);
        EXPECT_FLOAT_EQ(s.ClaimPayrollTax, 1'913);
        EXPECT_FLOAT_EQ(s.ClaimHalfSETax, 0);
        EXPECT_NEAR(s.ClaimEarnedIncomeCredit, 6'000, 0.005);
        EXPECT_FLOAT_EQ(s.ClaimAdditionalCTC, 1'875);
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, -1'800);
        // A second run over the same entries gives the same credits.
        CalculateNetIncomesOnWindows(0);
        EXPECT_NEAR(s.ClaimEarnedIncomeCredit, 6'000, 0.005);
        EXPECT_FLOAT_EQ(s.ClaimAdditionalCTC, 1'875);
    }
    {
        SCOPED_TRACE("joint, the new spouse's wages and business loss");
        ScriptedUi& u = freshUi();
        UseTaxRunWindows();
        TwoChildCase c;
        c.claimWages = QStringLiteral("60,000");
        c.claimDayCare = QStringLiteral("500");
        c.claimNumCare = QStringLiteral("2");
        c.caseWindow = [](Form1& f) {
            f.ClaimHeadHouse->setValue(false);
            f.ClaimMFJ->setValue(true);
        };
        c.claimIncome = [&](IncomeForm& claim) {
            claim.ShowNewSpouseColumn(true);
            Type(claim.box(IncomeItem::Earned, 1), QStringLiteral("5,000"));
            TypeBusinessProfit(claim, 1, QStringLiteral("-3,000"));
        };
        Form1& f = EnterTwoChildCase(c);
        u.answers = { "No", "No", "No" };
        f.ChildSupportButton->click();
        SharedValues& s = shared();
        ASSERT_EQ(s.ClaimFilingStatus, QStringLiteral("MFJ"));
        EXPECT_FLOAT_EQ(s.ClaimSpousePayrollTax, 383);
        EXPECT_FLOAT_EQ(s.ClaimChildCareCredit, 700);
    }
}

// What each entry that comes off a party's income reaches, typed on the
// other party's window: the other party single, wages 90,000, a Detroit
// resident with one exemption. Without any: payroll 6,885; federal 73,900
// gives 10,970; Michigan 4.25% of 84,100 = 3,574; Detroit 2.4% of 89,400 =
// 2,146. An adjustment of 2,400 to the adjusted gross income leaves federal
// 10,970 - 22% of 2,400 = 10,442, Michigan 4.25% of 81,700 = 3,472 and
// Detroit 2.4% of 87,000 = 2,088. Earnings only subject to payroll tax (a
// 401(k) deferral) bear payroll tax, 7.65% of 92,400 = 7,069, and count in
// the gross income, but no income tax. The formula's deductions come off the
// net alone. Amounts of the last page and the payroll-only box are typed
// monthly (200 a month), the adjustments yearly.
TEST(WholeCase, EachDeductionReachesItsBases)
{
    enum Box { PayrollOnly, Ira, OtherAdjustment, Dues, OwnCoverage, AlimonyBefore2019, AlimonyAfter2018, OtherChildrenCoverage, LifeInsurance };
    struct Case {
        const char* name;
        Box box;
        float gross, payroll, federal, stateLocal, allowable;
    };
    // clang-format off
    const Case cases[] = {
        { "401(k) deferral",                  PayrollOnly,           92'400, 7'069, 10'970, 5'720,     0 },
        { "IRA deduction",                    Ira,                   90'000, 6'885, 10'442, 5'560,     0 },
        { "other adjustments (HSA, educator)", OtherAdjustment,      90'000, 6'885, 10'442, 5'560,     0 },
        { "union dues",                       Dues,                  90'000, 6'885, 10'970, 5'720, 2'400 },
        { "own mandatory health coverage",    OwnCoverage,           90'000, 6'885, 10'442, 5'560, 2'400 },
        { "alimony ordered before 2019",      AlimonyBefore2019,     90'000, 6'885, 10'442, 5'560, 2'400 },
        { "alimony ordered after 2018",       AlimonyAfter2018,      90'000, 6'885, 10'970, 5'720, 2'400 },
        { "other children's coverage",        OtherChildrenCoverage, 90'000, 6'885, 10'970, 5'720, 2'400 },
        { "term life insurance",              LifeInsurance,         90'000, 6'885, 10'970, 5'720, 2'400 },
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ScriptedUi& u = freshUi();
        UseTaxRunWindows();
        TwoChildCase c;
        c.caseWindow = [](Form1& f) {
            ChooseCity(f, false, QStringLiteral("Detroit Resident"));
        };
        Form1& f = EnterTwoChildCase(c);
        IncomeForm& payer = IncomeFormOf(1);
        payer.Show();
        payer.Monthly_Click();
        const QString monthly = QStringLiteral("200");
        switch (k.box) {
        case PayrollOnly: Type(payer.box(IncomeItem::EarnedExempt, 0), monthly); break;
        case Ira: Type(payer.yearlyBox(YearlyBox::IRADeduct), QStringLiteral("$2,400.00")); break;
        case OtherAdjustment: Type(payer.yearlyBox(YearlyBox::OtherDeduct), QStringLiteral("2,400")); break;
        case Dues: Type(payer.deductionBox(FormulaDeduction::MandDues), monthly); break;
        case OwnCoverage: Type(payer.deductionBox(FormulaDeduction::Contributions), monthly); break;
        case AlimonyBefore2019: Type(payer.deductionBox(FormulaDeduction::PriorMaintPaid), monthly); break;
        case AlimonyAfter2018: Type(payer.deductionBox(FormulaDeduction::PriorMaintPaid2), monthly); break;
        case OtherChildrenCoverage: Type(payer.deductionBox(FormulaDeduction::PriorHealth), monthly); break;
        case LifeInsurance: Type(payer.deductionBox(FormulaDeduction::LifeIns), monthly); break;
        }
        payer.Exitout_Click();
        u.answers = { "No", "No", "No" };
        f.ChildSupportButton->click();

        SharedValues& s = shared();
        EXPECT_FLOAT_EQ(s.PayerGrossIncome, k.gross);
        EXPECT_FLOAT_EQ(s.PayerPayrollTax, k.payroll);
        EXPECT_FLOAT_EQ(s.PayerFederalTax, k.federal);
        EXPECT_FLOAT_EQ(s.PayerStateLocalTax, k.stateLocal);
        EXPECT_FLOAT_EQ(s.PayerAllowableDeductions, k.allowable);
        const double net = double(k.gross) - k.allowable - k.payroll - k.stateLocal - k.federal;
        EXPECT_NEAR(s.PayerPreAdjustNet, net / 12, 0.001);
    }
}

// The wages a business paid its employees only limit the business
// deduction: typed negative they limit it as none would. A head of household
// with a business profit of 250,000 is inside the phase-in, where W-2 wages
// of -10,000 took a further 2,500 times the phase-in share off what wages of
// 0 leave of the deduction; beside an S corporation's wages to its owner
// they took 5,000 off the owner's wage limit.
TEST(WholeCase, NegativeEmployeeWagesLimitTheBusinessDeductionAsNone)
{
    using Boxes = std::vector<std::pair<const char*, const char*>>;
    const struct {
        const char* name;
        bool trade; // business A
        Boxes boxes; // the claimant's business dialog, her column
    } cases[] = {
        { "wages -10,000", false, { { "AWages", "250,000" }, { "AW2", "-10,000" } } },
        { "wages -10,000, a service trade", true, { { "AWages", "250,000" }, { "AW2", "-10,000" } } },
        { "wages -10,000 and assets 400,000", false,
            { { "AWages", "250,000" }, { "AW2", "-10,000" }, { "ACap", "400,000" } } },
        { "wages -10,000 and assets -400,000", false,
            { { "AWages", "250,000" }, { "AW2", "-10,000" }, { "ACap", "-400,000" } } },
        { "S corporation, wages -10,000 beside the owner's 50,000", false,
            { { "CPass", "200,000" }, { "CWages", "50,000" }, { "CW2", "-10,000" } } },
    };
    struct Figures {
        float deduction, federalTax, net;
    };
    const auto run = [](bool trade, const Boxes& boxes) {
        ScriptedUi& u = freshUi();
        UseTaxRunWindows();
        TwoChildCase c;
        c.claimWages = QStringLiteral("0");
        c.claimIncome = [&](IncomeForm& claim) {
            u.modalActions.push_back([&](VbForm&) {
                BusinessDialog& b = BusinessDialogOf(0);
                for (const auto& [name, text] : boxes)
                    Type(b.ctl<VbTextBox>(QString::fromLatin1(name), 0), QString::fromLatin1(text));
                b.ATrade[0]->setValue(trade ? 1 : 0);
                b.ExitOut->click();
            });
            claim.ButtonPlus1->click();
        };
        Form1& f = EnterTwoChildCase(c);
        u.answers = { "No", "No", "No" };
        f.ChildSupportButton->click();
        const SharedValues& s = shared();
        return Figures { s.ClaimBusinessDeduction, s.ClaimFederalTax, s.ClaimMonthlyNet };
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Boxes none;
        for (const auto& [name, text] : k.boxes)
            if (text[0] != '-')
                none.emplace_back(name, text);
        const Figures typed = run(k.trade, k.boxes);
        const Figures without = run(k.trade, none);
        EXPECT_GT(without.deduction, 0);
        EXPECT_FLOAT_EQ(typed.deduction, without.deduction);
        EXPECT_FLOAT_EQ(typed.federalTax, without.federalTax);
        EXPECT_FLOAT_EQ(typed.net, without.net);
    }
}
