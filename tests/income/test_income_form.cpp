#include "ScriptedUi.h"
#include "MouseClicks.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/TabFitting.h"
#include "display/Form20.h"
#include "income/IncomeForm.h"
#include "pension_business/PensionDialog.h"
#include "ui/AmountBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// The box's whole text replaced at once, as a paste over a selection does.
void PasteOver(VbTextBox* box, const QString& text)
{
    box->edit()->selectAll();
    box->edit()->insert(text);
}
using I = IncomeItem;

// The box names and the values they feed, written out by hand so a wrong
// binding in the window's own tables shows.
struct Binding {
    const char* box;
    int index;
    float SharedValues::*value;
};

const std::vector<Binding>& claimBindings()
{
    static const std::vector<Binding> b = {
        {"ClaimEarned", 0, &SharedValues::ClaimWages},
        {"ClaimEarned", 1, &SharedValues::ClaimSpouseWages},
        {"ClaimTips", 0, &SharedValues::ClaimEmployeeTips},
        {"ClaimTips", 1, &SharedValues::ClaimSpouseEmployeeTips},
        {"ClaimOT", 0, &SharedValues::ClaimOvertimePremium},
        {"ClaimOT", 1, &SharedValues::ClaimSpouseOvertimePremium},
        {"ClaimEarnedExempt", 0, &SharedValues::ClaimFICAOnlyEarnings},
        {"ClaimEarnedExempt", 1, &SharedValues::ClaimSpouseFICAOnlyEarnings},
        {"ClaimSelf", 0, &SharedValues::ClaimBusinessIncome},
        {"ClaimSelf", 1, &SharedValues::ClaimSpouseBusinessIncome},
        {"ClaimST", 0, &SharedValues::ClaimShortTermGains},
        {"ClaimST", 1, &SharedValues::ClaimSpouseShortTermGains},
        {"ClaimLT", 0, &SharedValues::ClaimLongTermGains},
        {"ClaimLT", 1, &SharedValues::ClaimSpouseLongTermGains},
        {"ClaimMilitary", 0, &SharedValues::ClaimMilitaryPay},
        {"ClaimMilitary", 1, &SharedValues::ClaimSpouseMilitaryPay},
        {"ClaimTotalPension", 0, &SharedValues::ClaimPensionIncome},
        {"ClaimTotalPension", 1, &SharedValues::ClaimSpousePensionIncome},
        {"ClaimFedOnly", 0, &SharedValues::ClaimFederalOnlyIncome},
        {"ClaimFedOnly", 1, &SharedValues::ClaimSpouseFederalOnlyIncome},
        {"ClaimStOnly", 0, &SharedValues::ClaimStateOnlyIncome},
        {"ClaimStOnly", 1, &SharedValues::ClaimSpouseStateOnlyIncome},
        {"ClaimFree", 0, &SharedValues::ClaimTaxFreeIncome},
        {"ClaimFree", 1, &SharedValues::ClaimSpouseTaxFreeIncome},
        {"ClaimSS", 0, &SharedValues::ClaimSocialSecurityBenefits},
        {"ClaimSS", 1, &SharedValues::ClaimSpouseSocialSecurityBenefits},
        {"ClaimSSChild", 0, &SharedValues::ClaimChildrenSocialSecurity},
        {"ClaimSSChild", 1, &SharedValues::ClaimSpouseChildrenSocialSecurity},
        {"ClaimPriorMaint", 0, &SharedValues::ClaimNonFICATaxableIncome},
        {"ClaimPriorMaint", 1, &SharedValues::ClaimSpouseNonFICATaxableIncome},
        {"ClaimPriorChildSupport", -1, &SharedValues::ClaimPriorChildSupportPaid},
        {"ClaimPriorHealth", -1, &SharedValues::ClaimOtherChildrenHealthInsurance},
        {"ClaimLifeIns", -1, &SharedValues::ClaimLifeInsurancePaid},
        {"ClaimMandDues", -1, &SharedValues::ClaimMandatoryWithholdings},
        {"ClaimContributions", -1, &SharedValues::ClaimMandatoryHealthCare},
        {"ClaimPriorMaintPaid", -1, &SharedValues::ClaimPriorAlimonyPaidBefore2019},
        {"ClaimPriorMaintPaid1", -1, &SharedValues::ClaimSpousePriorAlimonyPaidBefore2019},
        {"ClaimPriorMaintPaid2", -1, &SharedValues::ClaimPriorAlimonyPaidAfter2018},
        {"ClaimPriorMaintPaid3", -1, &SharedValues::ClaimSpousePriorAlimonyPaidAfter2018},
        {"ClaimIRADeduct", -1, &SharedValues::ClaimIRADeduction},
        {"ClaimOtherDeduct", -1, &SharedValues::ClaimOtherAdjustments},
        {"ClaimSelfRetirementDeduct", -1, &SharedValues::ClaimSERetirementDeduction},
        {"ClaimSelfHealthDeduct", -1, &SharedValues::ClaimSEHealthDeduction},
        {"ClaimItemizedAmount", -1, &SharedValues::ClaimItemizedTotal},
        {"ClaimOtherCredits", -1, &SharedValues::ClaimOtherFederalCredits},
    };
    return b;
}

const std::vector<Binding>& payerBindings()
{
    static const std::vector<Binding> b = {
        {"PayerEarned", 0, &SharedValues::PayerWages},
        {"PayerEarned", 1, &SharedValues::PayerSpouseWages},
        {"PayerTips", 0, &SharedValues::PayerEmployeeTips},
        {"PayerTips", 1, &SharedValues::PayerSpouseEmployeeTips},
        {"PayerOT", 0, &SharedValues::PayerOvertimePremium},
        {"PayerOT", 1, &SharedValues::PayerSpouseOvertimePremium},
        {"PayerEarnedExempt", 0, &SharedValues::PayerFICAOnlyEarnings},
        {"PayerEarnedExempt", 1, &SharedValues::PayerSpouseFICAOnlyEarnings},
        {"PayerSelf", 0, &SharedValues::PayerBusinessIncome},
        {"PayerSelf", 1, &SharedValues::PayerSpouseBusinessIncome},
        {"PayerST", 0, &SharedValues::PayerShortTermGains},
        {"PayerST", 1, &SharedValues::PayerSpouseShortTermGains},
        {"PayerLT", 0, &SharedValues::PayerLongTermGains},
        {"PayerLT", 1, &SharedValues::PayerSpouseLongTermGains},
        {"PayerMilitary", 0, &SharedValues::PayerMilitaryPay},
        {"PayerMilitary", 1, &SharedValues::PayerSpouseMilitaryPay},
        {"PayerTotalPension", 0, &SharedValues::PayerPensionIncome},
        {"PayerTotalPension", 1, &SharedValues::PayerSpousePensionIncome},
        {"PayerFedOnly", 0, &SharedValues::PayerFederalOnlyIncome},
        {"PayerFedOnly", 1, &SharedValues::PayerSpouseFederalOnlyIncome},
        {"PayerFree", 0, &SharedValues::PayerTaxFreeIncome},
        {"PayerFree", 1, &SharedValues::PayerSpouseTaxFreeIncome},
        {"PayerSS", 0, &SharedValues::PayerSocialSecurityBenefits},
        {"PayerSS", 1, &SharedValues::PayerSpouseSocialSecurityBenefits},
        {"PayerSSChild", 0, &SharedValues::PayerChildrenSocialSecurity},
        {"PayerSSChild", 1, &SharedValues::PayerSpouseChildrenSocialSecurity},
        {"PayerPriorMaint", 0, &SharedValues::PayerNonFICATaxableIncome},
        {"PayerPriorMaint", 1, &SharedValues::PayerSpouseNonFICATaxableIncome},
        {"PayerPriorChildSupport", -1, &SharedValues::PayerPriorChildSupportPaid},
        {"PayerPriorHealth", -1, &SharedValues::PayerOtherChildrenHealthInsurance},
        {"PayerLifeIns", -1, &SharedValues::PayerLifeInsurancePaid},
        {"PayerMandDues", -1, &SharedValues::PayerMandatoryWithholdings},
        {"PayerContributions", -1, &SharedValues::PayerMandatoryHealthCare},
        {"PayerPriorMaintPaid", -1, &SharedValues::PayerPriorAlimonyPaidBefore2019},
        {"PayerPriorMaintPaid1", -1, &SharedValues::PayerSpousePriorAlimonyPaidBefore2019},
        {"PayerPriorMaintPaid2", -1, &SharedValues::PayerPriorAlimonyPaidAfter2018},
        {"PayerPriorMaintPaid3", -1, &SharedValues::PayerSpousePriorAlimonyPaidAfter2018},
        {"PayerIRADeduct", -1, &SharedValues::PayerIRADeduction},
        {"PayerOtherDeduct", -1, &SharedValues::PayerOtherAdjustments},
        {"PayerSelfRetirementDeduct", -1, &SharedValues::PayerSERetirementDeduction},
        {"PayerSelfHealthDeduct", -1, &SharedValues::PayerSEHealthDeduction},
        {"PayerItemizedAmount", -1, &SharedValues::PayerItemizedTotal},
        {"PayerOtherCredits", -1, &SharedValues::PayerOtherFederalCredits},
    };
    return b;
}

VbTextBox* textBox(VbForm& f, const char* name, int index = -1)
{
    auto* b = f.ctl<VbTextBox>(QString::fromLatin1(name), index);
    EXPECT_NE(b, nullptr) << name << " " << index;
    return b;
}

TEST(IncomeBoxes, EveryBoxReadsIntoItsOwnValueOnBothWindows)
{
    for (int party = 0; party < 2; ++party) {
        freshUi();
        IncomeForm& f = IncomeFormOf(party);
        const auto& bindings = party == 0 ? claimBindings() : payerBindings();
        // Each box a distinct amount, typed with the signs people type.
        for (size_t i = 0; i < bindings.size(); ++i)
            textBox(f, bindings[i].box, bindings[i].index)->setText(QStringLiteral("$ 1,0%1.5").arg(i, 2, 10, QChar(u'0')));
        f.AssignPopUpVars(0);
        f.AssignPopUpVars(1);
        for (size_t i = 0; i < bindings.size(); ++i)
            EXPECT_EQ(shared().*bindings[i].value, float(1000 + i) + 0.5f) << bindings[i].box << " " << bindings[i].index;
    }
}

TEST(IncomeBoxes, StateOnlyIncomeIsDoubleOnTheOtherPartysWindowOnly)
{
    freshUi();
    IncomeFormOf(0).box(I::StOnly, 0)->setText(QStringLiteral("1234567.89"));
    IncomeFormOf(1).box(I::StOnly, 0)->setText(QStringLiteral("1234567.89"));
    IncomeFormOf(1).box(I::StOnly, 1)->setText(QStringLiteral("0.1"));
    IncomeFormOf(0).AssignPopUpVars(0);
    IncomeFormOf(1).AssignPopUpVars(0);
    IncomeFormOf(1).AssignPopUpVars(1);
    EXPECT_EQ(shared().ClaimStateOnlyIncome, 1234567.875f);
    EXPECT_EQ(shared().PayerStateOnlyIncome, 1234567.89);
    EXPECT_EQ(shared().PayerSpouseStateOnlyIncome, 0.1);
}

TEST(IncomeBoxes, ReadingKeepsTheValueOfATextThatIsNoNumber)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(0);
    const struct {
        const char* text;
        float value;
    } cases[] = {{"$ 1,250.50", 1250.5f}, {"1 000", 1000}, {"-300", -300}, {"", -300}, {"12abc", -300}, {"1,2,3", 123}};
    for (const auto& c : cases) {
        f.box(I::Earned, 0)->setText(QString::fromLatin1(c.text));
        f.AssignPopUpVars(0);
        EXPECT_EQ(shared().ClaimWages, c.value) << c.text;
    }
    // Column 1 leaves column 0's income values alone.
    f.box(I::Earned, 0)->setText(QStringLiteral("5"));
    f.AssignPopUpVars(1);
    EXPECT_EQ(shared().ClaimWages, 123.0f);
    // The count boxes store 0 for anything but a number, halves to even.
    for (auto [text, count] : {std::pair{"2.5", 2}, {"3.5", 4}, {"", 0}, {"x", 0}}) {
        f.ChildLT6->setText(QString::fromLatin1(text));
        f.AssignPopUpVars(0);
        EXPECT_EQ(shared().ClaimChildrenUnder6, count) << text;
    }
}

TEST(IncomeBoxes, EarnedIncomeCreditChildrenOnlyWhileChecked)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(1);
    shared().PayerEICChildren = 3;
    f.EICTwo->setValue(true);
    f.AssignPopUpVars(0);
    EXPECT_EQ(shared().PayerEICChildren, 3);
    f.EICCheck->setValue(1);
    EXPECT_TRUE(f.EICTwo->Visible());
    f.AssignPopUpVars(0);
    EXPECT_EQ(shared().PayerEICChildren, 2);
    ClearOptionGroup({f.EICNone, f.EICOne, f.EICTwo, f.EICThree});
    f.AssignPopUpVars(0);
    EXPECT_EQ(shared().PayerEICChildren, 0);
    f.EICCheck->setValue(0);
    EXPECT_FALSE(f.EICTwo->Visible());
}

TEST(IncomeTotals, BoxesFollowTheirValuesAndTheGrossIncomeTheMarkedPeriod)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(0);
    auto& s = shared();
    s.ClaimWages = 1234.5f;
    s.ClaimEmployeeTips = -250.5f;
    s.ClaimFICAOnlyEarnings = 0.5f;
    s.ClaimLongTermGains = 500;
    s.ClaimSpouseWages = 100;
    f.box(I::Earned, 0)->setText(QStringLiteral("999")); // the text is only tested
    f.box(I::Tips, 0)->setText(QStringLiteral("-250.5"));
    f.box(I::EarnedExempt, 0)->setText(QStringLiteral("$ .50"));
    f.box(I::LT, 0)->setText(QString()); // emptied: value 0
    f.box(I::ST, 0)->setText(QStringLiteral("abc"));
    s.ClaimShortTermGains = 77;
    f.AddIncomeVars(0);
    EXPECT_EQ(f.box(I::Earned, 0)->Text(), QStringLiteral("$ 1,234.50"));
    EXPECT_EQ(f.box(I::Tips, 0)->Text(), QStringLiteral("-$ 250.50"));
    EXPECT_EQ(f.box(I::EarnedExempt, 0)->Text(), QStringLiteral("$ .50"));
    EXPECT_EQ(f.box(I::ST, 0)->Text(), QString());
    EXPECT_EQ(s.ClaimLongTermGains, 0.0f);
    EXPECT_EQ(s.ClaimShortTermGains, 0.0f);
    EXPECT_EQ(s.ClaimTotalIncome, 984.5f);
    EXPECT_EQ(f.Total[0]->Text(), QStringLiteral("$ 984.50"));
    // Column 1 was not rewritten, but its total is formed too; it never enters the gross income.
    EXPECT_EQ(s.ClaimSpouseTotalIncome, 100.0f);
    EXPECT_EQ(s.ClaimGrossIncome, 984.5f * 12);

    // The case window shows the yearly gross income in whole dollars.
    const struct {
        VbMenu* item;
        float total, gross;
        const char* shown;
    } cases[] = {{f.Monthly, 1000, 12000, "$ 12,000"}, {f.SemiWeekly, 2000, 52142.855f, "$ 52,143"},
        {f.Weekly, 1000, 52142.855f, "$ 52,143"}, {f.Hourly, 25, 52142.855f, "$ 52,143"},
        {f.Yearly, 52000, 52000, "$ 52,000"}, {f.Yearly, 0, 0, "$ 0"}, {f.Yearly, -500, -500, "-$ 500"}};
    const VbTextBox* shownGross = forms().get<Form1>().ClaimGrossInc;
    for (const auto& c : cases) {
        for (VbMenu* m : {f.Yearly, f.Monthly, f.SemiWeekly, f.Weekly, f.Hourly}) m->setChecked(m == c.item);
        for (int i = 0; i < IncomeItemCount; ++i) f.box(IncomeItem(i), 0)->setText(QString());
        f.box(I::Earned, 0)->setText(QStringLiteral("0"));
        s.ClaimWages = c.total;
        f.AddIncomeVars(0);
        EXPECT_EQ(s.ClaimGrossIncome, c.gross) << c.item->Caption().toStdString();
        EXPECT_EQ(shownGross->Text(), QString::fromLatin1(c.shown)) << c.item->Caption().toStdString() << " " << c.total;
    }
    // A call for column 1 forms the party's gross income as well.
    s.ClaimWages = 100;
    f.AddIncomeVars(1);
    EXPECT_EQ(s.ClaimGrossIncome, 100.0f);
}

TEST(IncomePeriods, CommandsConvertEveryPeriodAmountAndShowIt)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(0);
    auto& s = shared();
    EXPECT_EQ(f.Period(), IncomePeriod::Monthly);
    QTest::keyClicks(f.box(I::Earned, 0)->edit(), QStringLiteral("1,000"));
    QTest::keyClicks(f.box(I::SS, 1)->edit(), QStringLiteral("100"));
    QTest::keyClicks(f.deductionBox(FormulaDeduction::LifeIns)->edit(), QStringLiteral("1,250"));
    QTest::keyClicks(f.deductionBox(FormulaDeduction::MandDues)->edit(), QStringLiteral("40"));
    f.deductionBox(FormulaDeduction::MandDues)->setText(QStringLiteral("abc"));
    QTest::keyClicks(f.yearlyBox(YearlyBox::IRADeduct)->edit(), QStringLiteral("7000"));
    EXPECT_EQ(s.ClaimWages, 1000.0f);
    EXPECT_EQ(s.ClaimMandatoryWithholdings, 40.0f);

    f.PeriodCommand(IncomePeriod::Weekly);
    EXPECT_EQ(s.ClaimWages, 230.13699f);
    EXPECT_EQ(f.box(I::Earned, 0)->Text(), QStringLiteral("$ 230.14"));
    EXPECT_EQ(s.ClaimSpouseSocialSecurityBenefits, Sng(100 * double(IncomePeriodFactor(IncomePeriod::Monthly, IncomePeriod::Weekly))));
    EXPECT_EQ(s.ClaimMandatoryWithholdings, 0.0f);
    EXPECT_EQ(f.deductionBox(FormulaDeduction::MandDues)->Text(), QStringLiteral("$ .00"));
    EXPECT_EQ(f.TimeLabel->Caption(), QStringLiteral("WEEKLY"));
    EXPECT_EQ(f.TimeLabel2->Caption(), QStringLiteral("WEEKLY"));
    EXPECT_TRUE(f.Weekly->Checked());
    EXPECT_FALSE(f.Monthly->Checked());
    // The gross income was formed before the conversion, by the old period.
    EXPECT_EQ(s.ClaimGrossIncome, 12000.0f);

    f.PeriodCommand(IncomePeriod::Monthly);
    EXPECT_EQ(s.ClaimWages, 1000.0000610f);
    EXPECT_EQ(f.box(I::Earned, 0)->Text(), QStringLiteral("$ 1,000.00"));
    EXPECT_EQ(s.ClaimIRADeduction, 7000.0f);

    // The marked item again: factor 1, the deduction boxes in the item pattern.
    f.deductionBox(FormulaDeduction::LifeIns)->setText(QStringLiteral("1,250"));
    s.ClaimLifeInsurancePaid = 1250;
    f.PeriodCommand(IncomePeriod::Monthly);
    EXPECT_EQ(s.IncomePeriodFactor, 1.0f);
    EXPECT_EQ(f.deductionBox(FormulaDeduction::LifeIns)->Text(), QStringLiteral("$ 1,250.00"));

    f.PeriodCommand(IncomePeriod::Hourly);
    f.box(I::Earned, 0)->setText(QStringLiteral("25"));
    s.ClaimWages = 25;
    f.Yearly_Click();
    EXPECT_EQ(s.ClaimWages, 52142.859f);
    EXPECT_EQ(f.box(I::Earned, 0)->Text(), QStringLiteral("$ 52,142.86"));
    EXPECT_EQ(f.TimeLabel->Caption(), QStringLiteral("YEARLY"));
}

TEST(IncomeBoxes, PastedAmountReachesTheValueAndCodeWritesReachNothing)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("2,500"));
    f.box(I::Earned, 0)->edit()->paste();
    EXPECT_EQ(shared().PayerWages, 2500.0f);
    f.AddIncomeVars(0);
    EXPECT_EQ(f.box(I::Earned, 0)->Text(), QStringLiteral("$ 2,500.00"));
    EXPECT_EQ(shared().PayerWages, 2500.0f);
    // A rounded text written by code does not overwrite the value it shows.
    shared().PayerWages = 230.13699f;
    f.AddIncomeVars(0);
    EXPECT_EQ(f.box(I::Earned, 0)->Text(), QStringLiteral("$ 230.14"));
    EXPECT_EQ(shared().PayerWages, 230.13699f);
    f.box(I::Earned, 0)->setText(QStringLiteral("999"));
    EXPECT_EQ(shared().PayerWages, 230.13699f);
}

TEST(IncomeBoxes, AFigurePastedFromASpreadsheetPdfOrMailIsTheAmountItShows)
{
    // What a cell, a pay stub or a mail puts on the clipboard: the box keeps
    // the text as pasted, the value is the amount it shows; text that is no
    // one amount stores nothing, as typed letters do.
    struct Case {
        const char16_t* pasted;
        float stored; // 7: nothing stored
    };
    const Case cases[] = {
        {u"1250\n", 1250},
        {u"1,250.00\r\n", 1250},
        {u"$1,250.00\r\n", 1250},
        {u"  1,250.00  ", 1250},
        {u"\t1250\t", 1250},
        {u"1\u00A0250.00", 1250},
        {u"1\u202F250.00", 1250},
        {u"1\u2009250.00", 1250},
        {u"$\u00A01,250.00", 1250},
        {u"1,250.00\u00A0", 1250},
        {u"1250\t300\n", 7},
        {u"1250\r\n300\r\n", 7},
        {u"(1,250.00)", 7},
        {u"1,250.00 USD", 7},
        {u"\u22121,250", 7},
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        IncomeForm& f = IncomeFormOf(1);
        shared().PayerWages = 7;
        VbTextBox* b = f.box(I::Earned, 0);
        const QString pasted = QString::fromUtf16(c.pasted);
        QGuiApplication::clipboard()->setText(pasted);
        b->SetFocus();
        b->edit()->selectAll();
        QTest::keyClick(b->edit(), Qt::Key_V, Qt::ControlModifier);
        const QByteArray name = pasted.toUtf8().toPercentEncoding();
        EXPECT_EQ(b->Text(), pasted) << name.constData();
        EXPECT_EQ(shared().PayerWages, c.stored) << name.constData();
        EXPECT_TRUE(u.messages.empty()) << name.constData();
    }
}

TEST(IncomeBoxes, TypedDoubleQuoteBecomesAnApostrophe)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(0);
    QTest::keyClicks(f.box(I::Earned, 0)->edit(), QStringLiteral("1\"2"));
    EXPECT_EQ(f.box(I::Earned, 0)->Text(), QStringLiteral("1'2"));
}

class IncomeKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshUi();
        form = &IncomeFormOf(0);
        form->ShowNewSpouseColumn(true);
        form->show();
        QApplication::setActiveWindow(form);
    }
    void TearDown() override { form->hide(); }
    QWidget* focusAfterEnter(VbTextBox* from)
    {
        from->SetFocus();
        QTest::keyClick(from->edit(), Qt::Key_Return);
        return QApplication::focusWidget();
    }
    IncomeForm* form = nullptr;
};

TEST_F(IncomeKeys, EnterMovesDownTheColumnAndRetotals)
{
    IncomeForm& f = *form;
    using D = FormulaDeduction;
    const struct {
        VbTextBox* from;
        QWidget* to;
    } cases[] = {
        {f.box(I::SS, 0), f.box(I::SSChild, 0)->edit()},
        {f.box(I::SS, 1), f.box(I::PriorMaint, 1)->edit()},
        {f.box(I::Military, 0), f.box(I::FedOnly, 0)->edit()},
        {f.box(I::TotalPension, 1), f.box(I::FedOnly, 1)->edit()},
        {f.box(I::EarnedExempt, 0), f.box(I::Self, 0)->edit()},
        {f.box(I::PriorMaint, 0), f.Total[0]->edit()},
        {f.yearlyBox(YearlyBox::IRADeduct), f.yearlyBox(YearlyBox::OtherDeduct)->edit()},
        {f.yearlyBox(YearlyBox::OtherDeduct), f.yearlyBox(YearlyBox::OtherDeduct)->edit()},
        {f.yearlyBox(YearlyBox::OtherCredits), f.yearlyBox(YearlyBox::OtherCredits)->edit()},
        {f.deductionBox(D::PriorMaintPaid2), f.deductionBox(D::PriorHealth)->edit()},
        {f.deductionBox(D::PriorMaintPaid3), f.deductionBox(D::PriorHealth)->edit()},
        {f.deductionBox(D::Contributions), f.deductionBox(D::PriorMaintPaid)->edit()},
    };
    f.SSTab1->setTab(0);
    for (const auto& c : cases) {
        if (c.from == f.yearlyBox(YearlyBox::IRADeduct)) f.SSTab1->setTab(1);
        if (c.from == f.yearlyBox(YearlyBox::OtherCredits)) f.SSTab1->setTab(2);
        if (c.from == f.deductionBox(D::PriorMaintPaid2)) f.SSTab1->setTab(3);
        EXPECT_EQ(focusAfterEnter(c.from), c.to) << c.from->name().toStdString() << c.from->index();
    }
    // Enter stores and retotals the column; in a box read only by the
    // deduction procedures it stores nothing.
    f.SSTab1->setTab(0);
    f.box(I::Earned, 0)->setText(QString());
    QTest::keyClicks(f.box(I::Earned, 0)->edit(), QStringLiteral("100"));
    focusAfterEnter(f.box(I::Earned, 0));
    EXPECT_EQ(shared().ClaimWages, 100.0f);
    EXPECT_EQ(f.box(I::Earned, 0)->Text(), QStringLiteral("$ 100.00"));
    EXPECT_EQ(shared().ClaimTotalIncome, 100.0f);
    f.SSTab1->setTab(2);
    f.yearlyBox(YearlyBox::OtherCredits)->setText(QStringLiteral("500"));
    focusAfterEnter(f.yearlyBox(YearlyBox::OtherCredits));
    EXPECT_EQ(shared().ClaimOtherFederalCredits, 0.0f);
}

// A converted amount shows rounded to the cent (on the fourth page, once the
// deductions are formatted, to the dollar). Every key released in a box read
// what it showed, so Tab from the hourly wages into the tips box put $3.52 an
// hour in place of the 7,350.25 a year converted there: 7,341.71 a year, and
// the gross income fell by $8 though nobody typed in the box. A key that
// changes nothing now leaves the amount; what the user types still counts.
TEST_F(IncomeKeys, AKeyThatChangesNothingLeavesAConvertedAmount)
{
    IncomeForm& f = *form;
    auto& s = shared();
    f.SSTab1->setTab(0);
    f.Yearly_Click();
    s.ClaimEmployeeTips = 7350.25f;
    s.ClaimBusinessIncome = 40000.33f;
    s.ClaimMandatoryWithholdings = 1234.4f;
    f.AddIncomeVars(0);
    f.PeriodCommand(IncomePeriod::Hourly);
    const float tips = s.ClaimEmployeeTips, business = s.ClaimBusinessIncome, dues = s.ClaimMandatoryWithholdings;
    ASSERT_EQ(f.box(I::Tips, 0)->Text(), QStringLiteral("$ 3.52"));
    ASSERT_EQ(f.deductionBox(FormulaDeduction::MandDues)->Text(), QStringLiteral("$ .59"));

    const struct {
        VbTextBox* box;
        int page;
        const float* value;
        float kept;
    } cases[] = {
        {f.box(I::Tips, 0), 0, &s.ClaimEmployeeTips, tips},
        {f.box(I::Self, 0), 0, &s.ClaimBusinessIncome, business},
        {f.deductionBox(FormulaDeduction::MandDues), 3, &s.ClaimMandatoryWithholdings, dues},
    };
    for (const auto& c : cases) {
        f.SSTab1->setTab(c.page);
        c.box->SetFocus();
        QTest::keyRelease(c.box->edit(), Qt::Key_Tab);
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Shift, Qt::Key_End, Qt::Key_Home})
            QTest::keyClick(c.box->edit(), k);
        EXPECT_EQ(*c.value, c.kept) << c.box->name().toStdString();
    }
    f.Yearly_Click();
    EXPECT_FLOAT_EQ(s.ClaimEmployeeTips, 7350.25f);
    EXPECT_FLOAT_EQ(s.ClaimTotalIncome, 47350.58f);
    EXPECT_FLOAT_EQ(s.ClaimMandatoryWithholdings, 1234.4f);

    // Typing over the shown amount stores what was typed.
    VbTextBox* box = f.box(I::Tips, 0);
    f.SSTab1->setTab(0);
    box->SetFocus();
    box->edit()->selectAll();
    QTest::keyClicks(box->edit(), QStringLiteral("8000"));
    QTest::keyClick(box->edit(), Qt::Key_Right);
    EXPECT_EQ(s.ClaimEmployeeTips, 8000.0f);
}

// Undo takes a box back to the text the window wrote, a converted amount
// rounded to the cent, and that text was read as the amount: 10,000 of tips a
// year shown monthly as "$ 833.33", a digit typed and undone, came back a
// year as 9,999.96 under the same text. Each way of undoing every edit since
// the window wrote the box (the keys, the box's menu, a redo undone again)
// gives back the amount it showed; an undo that leaves an edit of the user's
// in the box stores what the box then shows.
TEST_F(IncomeKeys, AnEditUndoneGivesBackTheConvertedAmount)
{
    IncomeForm& f = *form;
    auto& s = shared();
    f.SSTab1->setTab(0);
    f.Yearly_Click();
    s.ClaimEmployeeTips = 10000;
    s.ClaimOvertimePremium = 7350.25f;
    f.AddIncomeVars(0);
    f.PeriodCommand(IncomePeriod::Monthly);
    const float tips = s.ClaimEmployeeTips, overtime = s.ClaimOvertimePremium;
    ASSERT_EQ(f.box(I::Tips, 0)->Text(), QStringLiteral("$ 833.33"));
    ASSERT_EQ(f.box(I::OT, 0)->Text(), QStringLiteral("$ 612.52"));

    const auto undoKeys = [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier); };
    const auto undoMenu = [](QLineEdit* e) { e->undo(); };
    const auto redoUndone = [](QLineEdit* e) {
        e->undo();
        e->redo();
        e->undo();
    };
    const struct {
        const char* how;
        VbTextBox* box;
        const char* typed;
        std::function<void(QLineEdit*)> undo;
        const float* value;
        float kept;
    } cases[] = {
        {"keys", f.box(I::Tips, 0), "5", undoKeys, &s.ClaimEmployeeTips, tips},
        {"menu", f.box(I::OT, 0), "9", undoMenu, &s.ClaimOvertimePremium, overtime},
        {"redo", f.box(I::Tips, 0), "7", redoUndone, &s.ClaimEmployeeTips, tips},
    };
    for (const auto& c : cases) {
        const QString shown = c.box->Text();
        c.box->SetFocus();
        c.box->edit()->end(false);
        QTest::keyClicks(c.box->edit(), QString::fromLatin1(c.typed));
        ASSERT_NE(*c.value, c.kept) << c.how;
        c.undo(c.box->edit());
        ASSERT_EQ(c.box->Text(), shown) << c.how;
        EXPECT_EQ(*c.value, c.kept) << c.how;
    }
    f.Yearly_Click();
    EXPECT_FLOAT_EQ(s.ClaimEmployeeTips, 10000);
    EXPECT_FLOAT_EQ(s.ClaimOvertimePremium, 7350.25f);

    // Undone only in part, the box keeps an edit of the user's: that counts.
    VbTextBox* box = f.box(I::Tips, 0);
    box->SetFocus();
    box->edit()->selectAll();
    QTest::keyClicks(box->edit(), QStringLiteral("8000"));
    QTest::keyClick(box->edit(), Qt::Key_Home);
    QTest::keyClick(box->edit(), Qt::Key_End);
    QTest::keyClicks(box->edit(), QStringLiteral("5"));
    box->edit()->undo();
    ASSERT_EQ(box->Text(), QStringLiteral("8000"));
    EXPECT_EQ(s.ClaimEmployeeTips, 8000.0f);
}

// An undo of every edit gives back the amount in force before them; a drop
// on another box of the column meanwhile, the keyboard still in this one,
// may leave that amount no room. Wages of 2e38 typed over with 1, 2e38 of
// tips dropped, then the wages' edit undone: the column's total read "Inf".
// Such an undo is refused as the amount typed would be; one that still fits
// gives the amount back.
TEST_F(IncomeKeys, AnEditUndoneIsRefusedWhereItsAmountNoLongerFits)
{
    for (const bool fits : {false, true}) {
        ScriptedUi& u = freshUi();
        IncomeForm& f = IncomeFormOf(0);
        form = &f;
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        auto& s = shared();
        f.SSTab1->setTab(0);
        f.Yearly_Click();
        s.ClaimWages = 2e38f;
        s.ClaimEmployeeTips = 0;
        f.AddIncomeVars(0);
        VbTextBox* wages = f.box(I::Earned, 0);
        VbTextBox* tips = f.box(I::Tips, 0);
        const QString shown = wages->Text();
        wages->SetFocus();
        wages->edit()->selectAll();
        QTest::keyClicks(wages->edit(), QStringLiteral("1"));
        ASSERT_EQ(s.ClaimWages, 1.0f);
        const QString dropped = fits ? QStringLiteral("1e38") : QStringLiteral("2e38");
        ASSERT_TRUE(DropText(tips->edit(), QPoint(tips->edit()->width() - 2, tips->edit()->height() / 2), dropped));
        ASSERT_TRUE(wages->edit()->hasFocus());
        ASSERT_EQ(s.ClaimEmployeeTips, dropped.toFloat());
        QTest::keyClick(wages->edit(), Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        if (fits) {
            EXPECT_TRUE(u.messages.empty()) << MessagesShown(u);
            EXPECT_EQ(wages->Text(), shown);
            EXPECT_EQ(s.ClaimWages, 2e38f);
        } else {
            ASSERT_EQ(u.messages.size(), 1u);
            EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
            EXPECT_TRUE(u.messages[0].text.startsWith(QStringLiteral("Please ReEnter"))) << u.messages[0].text.toStdString();
            EXPECT_EQ(wages->Text(), QStringLiteral("1"));
            EXPECT_EQ(s.ClaimWages, 1.0f);
        }
        f.AddIncomeVars(0);
        EXPECT_TRUE(std::isfinite(s.*f.values().total[0]));
        EXPECT_FALSE(f.Total[0]->Text().contains(QStringLiteral("Inf"))) << f.Total[0]->Text().toStdString();
        EXPECT_EQ(s.ClaimEmployeeTips, dropped.toFloat());
        f.hide();
    }
}

// Entering a box puts the caret after its "$"; in a box showing a zero
// amount, "$ .00", an amount typed with cents there read "$52,345.67 .00",
// no number, and leaving the box emptied it and counted 0. The zero's ".00"
// is now typed over; a whole amount reads as before.
TEST_F(IncomeKeys, AnAmountWithCentsTypedIntoAZeroBoxCounts)
{
    IncomeForm& f = *form;
    auto& s = shared();
    const struct {
        VbTextBox* from; // Tab leaves it for the box
        VbTextBox* box;
        int page;
        const char* typed;
        const float* value;
        float expected;
        const char* shown; // once left, or after the deductions' formatting
    } cases[] = {
        {f.box(I::Earned, 0), f.box(I::Tips, 0), 0, "52,345.67", &s.ClaimEmployeeTips, 52345.67f, "$ 52,345.67"},
        {f.box(I::Tips, 1), f.box(I::OT, 1), 0, "1250", &s.ClaimSpouseOvertimePremium, 1250, "$ 1,250.00"},
        {f.deductionBox(FormulaDeduction::PriorHealth), f.deductionBox(FormulaDeduction::LifeIns), 3, "250.50",
            &s.ClaimLifeInsurancePaid, 250.5f, "$ 251"},
    };
    for (const auto& c : cases) {
        f.Yearly_Click();
        f.SSTab1->setTab(c.page);
        ASSERT_EQ(c.box->Text(), QStringLiteral("$ .00")) << c.typed;
        c.from->SetFocus();
        QTest::keyClick(c.from->edit(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), c.box->edit());
        QTest::keyClicks(c.box->edit(), QString::fromLatin1(c.typed));
        QTest::keyClick(c.box->edit(), Qt::Key_Tab);
        f.AssignDeductVars();
        EXPECT_EQ(*c.value, c.expected) << c.typed;
        EXPECT_EQ(c.box->Text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

// A click into a box showing a zero amount puts the caret where the mouse
// is, after the ".00" of "$ .00": 3000 typed there read "$ .003000", and
// leaving the box counted $ .00 of wages. The click takes the zero's rest
// away as entering by the keyboard does.
TEST_F(IncomeKeys, AnAmountTypedAfterAClickIntoAZeroBoxCounts)
{
    IncomeForm& f = *form;
    auto& s = shared();
    const struct {
        VbTextBox* box;
        int page;
        const char* typed;
        const float* value;
        float expected;
        const char* shown;
    } cases[] = {
        {f.box(I::Earned, 0), 0, "3000", &s.ClaimWages, 3000, "$ 3,000.00"},
        {f.box(I::Free, 1), 0, "45.5", &s.ClaimSpouseTaxFreeIncome, 45.5f, "$ 45.50"},
        {f.deductionBox(FormulaDeduction::LifeIns), 3, "250", &s.ClaimLifeInsurancePaid, 250, "$ 250"},
    };
    for (const auto& c : cases) {
        f.Yearly_Click();
        f.SSTab1->setTab(c.page);
        ASSERT_EQ(c.box->Text(), QStringLiteral("$ .00")) << c.typed;
        QLineEdit* edit = c.box->edit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        QTest::keyClick(edit, Qt::Key_Tab);
        f.AssignDeductVars();
        EXPECT_EQ(*c.value, c.expected) << c.typed;
        EXPECT_EQ(c.box->Text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // A box holding an amount keeps the caret where the click put it.
    VbTextBox* b = f.box(I::Tips, 0);
    f.SSTab1->setTab(0);
    b->setText(QStringLiteral("$ 1,234.50"));
    QTest::mouseClick(b->edit(), Qt::LeftButton, {}, QPoint(b->edit()->width() - 4, b->edit()->height() / 2));
    EXPECT_EQ(b->edit()->cursorPosition(), int(b->Text().size()));
    EXPECT_FALSE(b->edit()->hasSelectedText());
}

// An amount dropped onto a box showing "$ .00" (dragged from a statement or
// a spreadsheet) went in where the mouse let go: at the right end it read
// "$ .001200", and the window counted $ .00 of wages. Dropped into a zero
// box from elsewhere it replaces the zero, as typing after a click does; into
// a box holding an amount it goes where the mouse lets go.
TEST_F(IncomeKeys, AnAmountDroppedOntoAZeroBoxReplacesTheZero)
{
    IncomeForm& f = *form;
    auto& s = shared();
    f.Yearly_Click();
    f.SSTab1->setTab(0);
    f.box(I::Earned, 0)->SetFocus();
    const struct {
        VbTextBox* box;
        const char* dropped;
        bool atRight;
        const float* value;
        float expected;
    } cases[] = {
        {f.box(I::Tips, 0), "1200", true, &s.ClaimEmployeeTips, 1200},
        {f.box(I::OT, 0), "1,250.75", true, &s.ClaimOvertimePremium, 1250.75f},
        {f.box(I::Free, 1), "45.5", false, &s.ClaimSpouseTaxFreeIncome, 45.5f},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.box->Text(), QStringLiteral("$ .00")) << c.dropped;
        QLineEdit* edit = c.box->edit();
        const QPoint at(c.atRight ? edit->width() - 4 : 3, edit->height() / 2);
        ASSERT_TRUE(DropText(edit, at, QString::fromLatin1(c.dropped))) << c.dropped;
        EXPECT_EQ(*c.value, c.expected) << c.dropped << " " << qPrintable(c.box->Text());
    }
    f.AddIncomeVars(0);
    EXPECT_EQ(f.Total[0]->Text(), QStringLiteral("$ 2,450.75"));
    // A box holding an amount takes the drop where the mouse lets go.
    VbTextBox* b = f.box(I::ST, 0);
    b->setText(QStringLiteral("$ 1,234.50"));
    DropText(b->edit(), QPoint(b->edit()->width() - 4, b->edit()->height() / 2), QStringLiteral("7"));
    EXPECT_EQ(b->Text(), QStringLiteral("$ 1,234.507"));
}

// The itemized, self-employed and credit boxes show a zero as "$ 0" once
// read. Entered by the keyboard, the caret stood after the "$" with the zero
// behind it: 500 typed there read "$500 0", and the reading took 5,000. The
// zero is typed over there too, by the keyboard or by a click.
// A double click into a box showing "$ .00" selected the word under the
// mouse, the "00" of the cents: 3000 typed over it read "$ .3000", and
// leaving the box counted $ .30 of wages. It selects the zero's rest as a
// single click does; in a box holding an amount it still selects a word.

TEST_F(IncomeKeys, AnAmountTypedAfterADoubleClickIntoAZeroBoxCounts)
{
    IncomeForm& f = *form;
    auto& s = shared();
    VbTextBox* b = f.box(I::Earned, 0);
    QLineEdit* edit = b->edit();
    for (int x : {edit->width() - 4, 4}) {
        s.ClaimWages = 0;
        f.Yearly_Click();
        f.SSTab1->setTab(0);
        ASSERT_EQ(b->Text(), QStringLiteral("$ .00")) << x;
        f.box(I::Tips, 0)->SetFocus();
        DoubleClick(edit, QPoint(x, edit->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, QStringLiteral("3000"));
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(s.ClaimWages, 3000.0f) << x;
        EXPECT_EQ(b->Text(), QStringLiteral("$ 3,000.00")) << x;
    }
    b->setText(QStringLiteral("$ 1,234.50"));
    f.box(I::Tips, 0)->SetFocus();
    DoubleClick(edit, QPoint(edit->width() - 4, edit->height() / 2));
    EXPECT_TRUE(edit->hasSelectedText());
    EXPECT_NE(edit->selectedText(), b->Text().mid(1));
}

TEST_F(IncomeKeys, AnAmountTypedIntoAYearlyBoxShowingZeroReplacesTheZero)
{
    IncomeForm& f = *form;
    auto& s = shared();
    f.ItemizedDeduction->setValue(true);
    f.SSTab1->setTab(2);
    const struct {
        VbTextBox* box;
        bool click;
        const char* typed;
        const float* value;
        float expected;
    } cases[] = {
        {f.yearlyBox(YearlyBox::OtherCredits), false, "500", &s.ClaimOtherFederalCredits, 500},
        {f.yearlyBox(YearlyBox::ItemizedAmount), false, "31000", &s.ClaimItemizedTotal, 31000},
        {f.yearlyBox(YearlyBox::OtherCredits), true, "750", &s.ClaimOtherFederalCredits, 750},
    };
    for (const auto& c : cases) {
        c.box->setText(QStringLiteral("0"));
        f.AssignDeductVars();
        ASSERT_EQ(c.box->Text(), QStringLiteral("$ 0")) << c.typed;
        QLineEdit* edit = c.box->edit();
        if (c.click) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        } else {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &in);
        }
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        f.AssignDeductVars();
        EXPECT_EQ(*c.value, c.expected) << c.typed;
    }
}

TEST_F(IncomeKeys, EnteringABoxPutsTheCaretAfterTheFirstCharacter)
{
    VbTextBox* b = form->box(I::Earned, 0);
    b->setText(QStringLiteral("$ 1,234.50"));
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(b->edit(), &in);
    EXPECT_EQ(b->edit()->cursorPosition(), 1);
    EXPECT_FALSE(b->edit()->hasSelectedText());
}

// The arrow keys on the tab strip walk all four pages: no page's first
// control takes the focus from the strip, the note over the federal
// adjustments no more than the frames of the other pages.
TEST(IncomeWindow, ArrowsOnTheTabStripWalkEveryPage)
{
    for (int party = 0; party < 2; ++party) {
        freshUi();
        IncomeForm& f = IncomeFormOf(party);
        f.SSTab1->setTab(0);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QWidget* strip = f.SSTab1->widget();
        strip->setFocus(Qt::TabFocusReason);
        for (int page : {1, 2, 3}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            EXPECT_EQ(f.SSTab1->Tab(), page) << party;
            EXPECT_EQ(QApplication::focusWidget(), strip) << party << " page " << page;
        }
        for (int page : {2, 1, 0}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            EXPECT_EQ(f.SSTab1->Tab(), page) << party;
        }
        // Tab from the strip on the adjustments page goes to its first amount.
        f.SSTab1->setTab(1);
        strip->setFocus(Qt::TabFocusReason);
        QTest::keyClick(strip, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f.yearlyBox(YearlyBox::IRADeduct)->edit()) << party;
        f.hide();
    }
}

// An amount that single precision holds but the yearly total cannot is
// refused with the range the box takes as things stand, not the range of
// single precision that the amount lies within.
TEST(IncomeBoxes, AnAmountTheYearlyTotalCannotHoldNamesTheRangeThatFits)
{
    struct Case {
        bool monthly;
        const char* earned; // already in the wages box
        const char* typed; // in the tips box
        const char* range;
    };
    const Case cases[] = {
        { true, "", "3e37", "-2.8E+37 And 2.8E+37" }, // times 12 past the single range
        { false, "2e38", "2e38", "-3.4E+38 And 1.4E+38" }, // the column's total past it
        { false, "", "1e39", "-3.4E+38 And 3.4E+38" }, // past single precision itself
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        IncomeForm& f = IncomeFormOf(0);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        if (c.monthly) f.Monthly_Click();
        if (*c.earned) {
            VbTextBox* earned = f.box(I::Earned, 0);
            earned->SetFocus();
            earned->setText(QString());
            QTest::keyClicks(earned->edit(), QString::fromLatin1(c.earned));
            ASSERT_TRUE(u.messages.empty());
        }
        VbTextBox* tips = f.box(I::Tips, 0);
        tips->SetFocus();
        tips->setText(QString());
        QTest::keyClicks(tips->edit(), QString::fromLatin1(c.typed));
        ASSERT_EQ(u.messages.size(), 1u) << c.typed;
        EXPECT_TRUE(u.messages[0].text.endsWith(QStringLiteral("As An Amount Between ") + QString::fromLatin1(c.range)))
            << qPrintable(u.messages[0].text);
        EXPECT_EQ(QApplication::focusWidget(), tips->edit());
        f.hide();
    }
}

TEST(IncomeWindow, EveryActivationMakesTheWindowYearlyAndClosingHidesIt)
{
    ScriptedUi& u = freshUi();
    IncomeForm& f = IncomeFormOf(0);
    auto& s = shared();
    PensionDialog& pensions = PensionDialogOf(0);
    u.modalActions.push_back([&](VbForm&) {
        // Shown: yearly already.
        EXPECT_EQ(f.Period(), IncomePeriod::Yearly);
        f.Monthly_Click();
        f.box(I::Earned, 0)->setText(QStringLiteral("1000"));
        s.ClaimWages = 1000;
        f.Test_Click(); // the pension dialog, shown modally and closed
        EXPECT_EQ(f.Period(), IncomePeriod::Yearly);
        EXPECT_EQ(s.ClaimWages, 12000.0f);
        EXPECT_EQ(f.TimeLabel->Caption(), QStringLiteral("YEARLY"));
        f.Monthly_Click();
        f.Exitout_Click();
    });
    u.modalActions.push_back([&](VbForm& dialog) {
        EXPECT_EQ(&dialog, &pensions);
        dialog.Hide();
    });
    f.Show(true);
    EXPECT_EQ(u.modalForms, (std::vector<QString>{QStringLiteral("Form12"), QStringLiteral("Form24")}));
    // Closed on Monthly: yearly again, still loaded, hidden.
    EXPECT_EQ(f.Period(), IncomePeriod::Yearly);
    EXPECT_EQ(s.ClaimWages, 12000.0f);
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form12")));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.box(I::Earned, 0)->Text(), QStringLiteral("$ 12,000.00"));

    // The close box takes the same road and keeps the window.
    f.Monthly_Click();
    EXPECT_FALSE(Unload(f));
    EXPECT_EQ(f.Period(), IncomePeriod::Yearly);
}

TEST(IncomeWindow, PageHandlingEnablesThePagesControlsAndMenus)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(0);
    const struct {
        int page;
        bool time, impute;
    } cases[] = {{1, false, false}, {2, false, false}, {3, true, false}, {0, true, true}};
    for (const auto& c : cases) {
        f.SSTab1->setTab(c.page);
        EXPECT_EQ(f.Time->Enabled(), c.time) << c.page;
        EXPECT_EQ(f.Impute->Enabled(), c.impute) << c.page;
        EXPECT_TRUE(f.Exitout->Enabled());
        EXPECT_EQ(f.GrossFrame->Enabled(), c.page == 0);
        EXPECT_EQ(f.AllowableFrame->Enabled(), c.page == 3);
        EXPECT_EQ(f.AgesBox->Enabled(), c.page == 2);
    }
    // The self-employed deductions follow the business income of either
    // column of a joint filer.
    f.SSTab1->setTab(1);
    EXPECT_FALSE(f.SelfDeductionFrame->Enabled());
    EXPECT_FALSE(f.yearlyBox(YearlyBox::SelfHealthDeduct)->Visible());
    forms().get<Form1>().ClaimMFJ->setValue(true);
    shared().ClaimSpouseBusinessIncome = 0.01f;
    f.SSTab1->setTab(0);
    f.SSTab1->setTab(1);
    EXPECT_TRUE(f.SelfDeductionFrame->Enabled());
    EXPECT_TRUE(f.yearlyBox(YearlyBox::SelfHealthDeduct)->Visible());
    EXPECT_TRUE(f.Text2->Visible());
    // Form12's page handling is Form13's.
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form13")));
}

TEST(IncomeWindow, DeductionOptionsShowTheItemizedEntry)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(1);
    f.ItemizedDeduction->setValue(true);
    EXPECT_TRUE(f.yearlyBox(YearlyBox::ItemizedAmount)->Visible());
    EXPECT_FALSE(f.yearlyBox(YearlyBox::ItemizedAmount)->Locked());
    EXPECT_TRUE(f.StateTaxNote->Visible());
    EXPECT_EQ(f.StateTaxNote->name(), QStringLiteral("Label12"));
    f.yearlyBox(YearlyBox::ItemizedAmount)->setText(QStringLiteral("30000"));
    f.AssignDeductVars();
    EXPECT_EQ(shared().PayerItemizedTotal, 30000.0f);
    EXPECT_EQ(f.yearlyBox(YearlyBox::ItemizedAmount)->Text(), QStringLiteral("$ 30,000"));
    f.StandardDeduction->setValue(true);
    EXPECT_FALSE(f.yearlyBox(YearlyBox::ItemizedAmount)->Visible());
    EXPECT_EQ(f.yearlyBox(YearlyBox::ItemizedAmount)->Text(), QString());
    EXPECT_FALSE(f.MortgageNote->Visible());
}

TEST(IncomeWindow, DeductionBoxesShowTheirValuesOrDollarSign)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(0);
    auto& s = shared();
    // Read boxes take the number; the formula deductions only show their kept value.
    f.yearlyBox(YearlyBox::IRADeduct)->setText(QStringLiteral("1,250"));
    f.yearlyBox(YearlyBox::OtherDeduct)->setText(QStringLiteral("abc"));
    s.ClaimOtherAdjustments = 99;
    f.yearlyBox(YearlyBox::SelfRetirementDeduct)->setText(QStringLiteral("3000"));
    f.deductionBox(FormulaDeduction::LifeIns)->setText(QStringLiteral("800"));
    s.ClaimLifeInsurancePaid = 812.4f;
    f.deductionBox(FormulaDeduction::PriorHealth)->setText(QString());
    s.ClaimOtherChildrenHealthInsurance = 55;
    f.yearlyBox(YearlyBox::ItemizedAmount)->setText(QStringLiteral("20000"));
    f.AssignDeductBoxes();
    EXPECT_EQ(s.ClaimIRADeduction, 1250.0f);
    EXPECT_EQ(f.yearlyBox(YearlyBox::IRADeduct)->Text(), QStringLiteral("$ 1,250"));
    EXPECT_EQ(s.ClaimOtherAdjustments, 0.0f);
    EXPECT_EQ(f.yearlyBox(YearlyBox::OtherDeduct)->Text(), QStringLiteral("$"));
    EXPECT_EQ(s.ClaimLifeInsurancePaid, 812.4f);
    EXPECT_EQ(f.deductionBox(FormulaDeduction::LifeIns)->Text(), QStringLiteral("$ 812"));
    EXPECT_EQ(s.ClaimOtherChildrenHealthInsurance, 0.0f);
    EXPECT_EQ(f.deductionBox(FormulaDeduction::PriorHealth)->Text(), QStringLiteral("$"));
    // No business income: no self-employed deductions, though the box keeps its text.
    EXPECT_EQ(s.ClaimSERetirementDeduction, 0.0f);
    EXPECT_EQ(f.yearlyBox(YearlyBox::SelfRetirementDeduct)->Text(), QStringLiteral("$ 3,000"));
    // The standard deduction is chosen: the itemized amount shows but counts 0.
    EXPECT_EQ(s.ClaimItemizedTotal, 0.0f);
    EXPECT_EQ(f.yearlyBox(YearlyBox::ItemizedAmount)->Text(), QStringLiteral("$ 20,000"));

    s.ClaimBusinessIncome = 1;
    f.AssignDeductBoxes();
    EXPECT_EQ(s.ClaimSERetirementDeduction, 3000.0f);
}

TEST(IncomeWindow, AgeBoxesExcludeEachOtherAndSetTheBirthGroup)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(0);
    PensionDialog& pensions = PensionDialogOf(0);
    f.SD->setValue(1);
    EXPECT_EQ(pensions.BirthGroup(), 4);
    f.SD4652->setValue(1);
    EXPECT_EQ(f.SD4652->Value(), 1);
    EXPECT_EQ(f.SD->Value(), 0);
    EXPECT_EQ(pensions.BirthGroup(), 1);
    f.SD4652->setValue(0);
    EXPECT_EQ(f.SD->Value(), 0);
    EXPECT_EQ(pensions.BirthGroup(), 2);
}

TEST(IncomeWindow, JointFilerColumnShowsHidesAndShiftsBackToItsPlace)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = {1024, 768, 96, 96};
    IncomeForm& f = IncomeFormOf(1);
    ApplyTabFormSettings(f);
    f.ShowNewSpouseColumn(false);
    EXPECT_FALSE(f.box(I::Earned, 1)->Visible());
    EXPECT_FALSE(f.Total[1]->Visible());
    EXPECT_FALSE(f.deductionBox(FormulaDeduction::PriorMaintPaid3)->Visible());
    EXPECT_FALSE(f.MFJLabel6->Visible());
    EXPECT_FALSE(f.SpouseAge65->Visible());
    f.ShowNewSpouseColumn(true);
    EXPECT_TRUE(f.box(I::Earned, 1)->Visible());
    EXPECT_TRUE(f.SpouseAge65->Visible());
    EXPECT_FALSE(f.box(I::SSChild, 1)->Visible());

    std::vector<std::pair<VbControl*, float>> before;
    for (VbControl* c : f.controls()) before.emplace_back(c, c->Left());
    f.ShiftIncomeColumns(1);
    int moved = 0;
    for (auto [c, left] : before) {
        if (c->Left() == left) continue;
        ++moved;
        // 500 design twips at the fitted 1.28.
        EXPECT_FLOAT_EQ(c->Left() - left, 640.f) << c->name().toStdString();
    }
    EXPECT_EQ(moved, 72);
    EXPECT_FLOAT_EQ(f.ctl<VbLabel>(QStringLiteral("labelP6"))->Left(), (120 + 500) * 1.28f);
    EXPECT_FLOAT_EQ(f.SD4652->Left(), (240 + 500) * 1.28f);
    // The shared scales are left alone; a refit keeps the move.
    EXPECT_FLOAT_EQ(shared().HorizontalScale, 1.28f);
    f.ShiftIncomeColumns(0);
    ApplyTabFormSettings(f);
    f.ShiftIncomeColumns(2);
    for (auto [c, left] : before) EXPECT_FLOAT_EQ(c->Left(), left) << c->name().toStdString();
}

TEST(IncomeFitting, TabbedWindowAtEightyPercent)
{
    // Large fonts on 800 x 600: 12 twips to the pixel scale everything by 0.8
    // (an adjustment of 0.8 at small fonts would draw below legibility).
    ScriptedUi& u = freshUi();
    u.screenInfo = {800, 600, 120, 120};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("1"));
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("BackColor"), QStringLiteral("255"));
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("VisualStyle"), QStringLiteral("True"));
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), QStringLiteral("QV"));
    IncomeForm& f = IncomeFormOf(0);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
    ApplyTabFormSettings(f);
    EXPECT_FLOAT_EQ(f.Width(), f.design().width * 0.8f);
    // Not narrowed a second time: its pages reach its right edge.
    EXPECT_FLOAT_EQ(f.SSTab1->Width(), 11280 * 0.8f);
    EXPECT_FLOAT_EQ(f.SSTab1->TabHeight(), 540 * 0.8f);
    // A box in the fourth page's frame, and a label placed on the third page itself.
    EXPECT_FLOAT_EQ(f.deductionBox(FormulaDeduction::PriorHealth)->Left(), 8130 * 0.8f);
    EXPECT_FLOAT_EQ(f.Label17->Left(), 3840 * 0.8f - 75000);
    f.SSTab1->setTab(2);
    EXPECT_FLOAT_EQ(f.Label17->Left(), 3840 * 0.8f);
    f.SSTab1->setTab(0);
    // The saved choice themes the two buttons without loading the picker.
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
    EXPECT_EQ(f.Test->BackColor(), VbColor(255));
    EXPECT_EQ(f.ButtonPlus1->BackColor(), VbColor(255));
    EXPECT_TRUE(f.Test->UseVisualStyles());
    EXPECT_EQ(f.Test->BorderStyle(), 3);
    // Ends on the first page with its page handling run; the scheme colours the tabs.
    EXPECT_EQ(f.SSTab1->Tab(), 0);
    EXPECT_TRUE(f.Impute->Enabled());
    EXPECT_EQ(f.SSTab1->BackColor(), Colors::ProgramFace);
    EXPECT_EQ(f.WindowState(), VbForm::State::Maximized);
    f.Form_Activate();
    EXPECT_EQ(f.WindowState(), VbForm::State::Normal);
}

// The tab strip's captions take the font scale twice: once with every
// control, once more on their own, each time as the font system reads the
// size back in whole pixels (8.25 points at 2: 16.5, then 33).
TEST(IncomeFitting, TabCaptionsTakeTheFontScaleTwice)
{
    const struct {
        int width, height;
        float scale, captionPoints;
    } screens[] = {{1600, 1200, 2, 33}, {1024, 768, 1.28f, 13.5f}, {1280, 1024, 1.6f, 21.75f},
        {1920, 1080, 2.4f, 27}, {800, 600, 1, 8.25f}};
    for (const auto& c : screens) {
        ScriptedUi& u = freshUi();
        u.screenInfo = {c.width, c.height, 96, 96};
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("1"));
        IncomeForm& f = IncomeFormOf(0);
        ApplyTabFormSettings(f);
        EXPECT_FLOAT_EQ(f.SSTab1->FontSize(), c.captionPoints) << c.width;
        EXPECT_FLOAT_EQ(f.SSTab1->Width(), 11280 * c.scale) << c.width;
    }
}

// Fault mended: shrunk by the scaling preference, the captions took the
// font scale twice and drew at 7 pixels (5.25 points), where the windows'
// other text keeps the 9 legible pixels. They stop there, as small print of
// the buttons does; a screen whose scale leaves them larger keeps its size.
TEST(IncomeFitting, TabCaptionsShrunkWithTheWindowStayLegible)
{
    const struct {
        int width, height, dpi;
        const char* adjustment;
        float captionPoints;
    } screens[] = {{1024, 768, 96, "0.5", 6.75f}, {800, 600, 96, "0.8", 6.75f}, {1024, 768, 96, "0.75", 8.25f},
        {640, 480, 96, "1", 6.75f}, {800, 600, 120, "1", 5.4f}, {1024, 768, 96, "0.9", 11.25f}};
    for (const auto& c : screens) {
        ScriptedUi& u = freshUi();
        u.screenInfo = {c.width, c.height, double(c.dpi), double(c.dpi)};
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(c.adjustment));
        for (int party = 0; party < 2; ++party) {
            IncomeForm& f = IncomeFormOf(party);
            ApplyTabFormSettings(f);
            EXPECT_FLOAT_EQ(f.SSTab1->FontSize(), c.captionPoints) << c.width << " " << c.adjustment;
        }
    }
}

TEST(IncomeFitting, PickerReadsTheStyleBackAndRewritesAForeignScheme)
{
    const struct {
        const char* visual;
        const char* border;
        int option;
    } cases[] = {{"True", "5", 2}, {"False", "3", 3}, {"False", "4", 1}, {"", "", 1}};
    for (const auto& c : cases) {
        freshUi();
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("VisualStyle"), QString::fromLatin1(c.visual));
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("BorderStyle"), QString::fromLatin1(c.border));
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), QStringLiteral("qv"));
        IncomeForm& f = IncomeFormOf(1);
        ApplyTabFormSettings(f);
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
        EXPECT_EQ(GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault")), QStringLiteral("Sys"));
        // The fitting read the saved choice as the picker reads it back: the
        // picker selects that style and gives the buttons the same look.
        using Look = std::tuple<uint32_t, uint32_t, uint32_t, bool, int>;
        auto looks = [&f]() {
            std::vector<Look> all;
            for (VbControl* k : f.controls())
                if (auto* b = dynamic_cast<VbButton*>(k); b && k->Tag == QStringLiteral("1000"))
                    all.emplace_back(b->BackColor().value(), b->ForeColor().value(), b->ThemeColor().value(),
                        b->UseVisualStyles(), b->BorderStyle());
            return all;
        };
        const std::vector<Look> fitted = looks();
        ASSERT_FALSE(fitted.empty());
        Form20& picker = forms().get<Form20>();
        for (int o = 1; o <= 3; ++o)
            EXPECT_EQ(picker.ctl<VbOptionButton>(QStringLiteral("Option%1").arg(o))->Value(), o == c.option)
                << c.visual << c.border << o;
        picker.ApplyButtonStyle(f);
        EXPECT_EQ(looks(), fitted) << c.visual << c.border;
    }
}
}

TEST(IncomeBoxes, AnAmountWhoseYearlyTotalPassesTheSingleRangeIsRefused)
{
    // Each amount fits single precision, but the column's yearly total (or
    // the amount turned yearly) does not: the window showed "Inf" in its
    // total and in the case window's gross income. The refusal names the
    // range the box takes with the other entries as they stand.
    const QString wages = QStringLiteral(
        "Please ReEnter \"Earned Wages and Salaries, Subject to FICA and Fed/State Tax (Box 1 of Form W-2, Etc)\" "
        "As An Amount Between ");
    const struct {
        IncomePeriod period;
        const char* other; // already in the tips box
        const char* typed; // pasted into the wages box
        const char* range; // of the refusal, or none
    } cases[] = {
        {IncomePeriod::Yearly, "3e38", "3e38", "-3.4E+38 And 4E+37"},
        {IncomePeriod::Yearly, "3e38", "-3e38", nullptr},
        {IncomePeriod::Yearly, "", "3e38", nullptr},
        {IncomePeriod::Hourly, "", "3e38", "-1.6E+35 And 1.6E+35"},
        {IncomePeriod::Hourly, "", "1e35", nullptr},
        {IncomePeriod::Monthly, "2e37", "2e37", "-2.8E+37 And 8.3E+36"},
    };
    for (const auto& c : cases) {
        ScriptedUi& u = freshUi();
        IncomeForm& f = IncomeFormOf(1);
        f.PeriodCommand(c.period);
        PasteOver(f.box(I::Tips, 0), QString::fromLatin1(c.other));
        f.AddIncomeVars(0);
        PasteOver(f.box(I::Earned, 0), QStringLiteral("100"));
        PasteOver(f.box(I::Earned, 0), QString::fromLatin1(c.typed));
        QCoreApplication::processEvents();
        const std::string label = std::string(c.other) + " + " + c.typed;
        if (c.range) {
            ASSERT_EQ(u.messages.size(), 1u) << label;
            EXPECT_EQ(u.messages[0].text, wages + QString::fromLatin1(c.range)) << label << " " << qPrintable(u.messages[0].text);
            EXPECT_EQ(f.box(I::Earned, 0)->Text(), QStringLiteral("100")) << label;
            EXPECT_EQ(shared().PayerWages, 100.0f) << label;
        } else {
            EXPECT_TRUE(u.messages.empty()) << label;
        }
        f.AddIncomeVars(0);
        EXPECT_TRUE(std::isfinite(shared().PayerGrossIncome)) << label;
        EXPECT_FALSE(f.Total[0]->Text().contains(QStringLiteral("Inf"))) << label;
        // Turned yearly, every amount still fits.
        f.PeriodCommand(IncomePeriod::Yearly);
        EXPECT_TRUE(std::isfinite(shared().PayerWages)) << label;
        EXPECT_TRUE(std::isfinite(shared().PayerTotalIncome)) << label;
    }
}

// A joint return adds the new spouse's column to the party's, but each
// column was checked alone: 2e38 of the claimant's wages beside 2e38 of her
// new spouse's gave the joint adjusted gross income "Inf", and the alimony
// window showed "Inf" taxes and "NaN" nets. For a joint filer the amount is
// refused with the range the household's yearly total leaves; a party filing
// alone is not held to a hidden column.
TEST(IncomeBoxes, AJointFilersAmountWhoseHouseholdTotalPassesTheSingleRangeIsRefused)
{
    const QString wages = QStringLiteral(
        "Please ReEnter \"Earned Wages and Salaries Subject to FICA and Fed/State Tax (Box 1 of Form W-2, Etc)\" "
        "As An Amount Between ");
    const struct {
        bool joint;
        IncomePeriod period;
        int column; // typed in; the other column holds the spouse's amount
        const char* other;
        const char* typed;
        const char* range; // of the refusal, or none
    } cases[] = {
        {true, IncomePeriod::Yearly, 0, "2e38", "2e38", "-3.4E+38 And 1.4E+38"},
        {true, IncomePeriod::Yearly, 1, "2e38", "2e38", "-3.4E+38 And 1.4E+38"},
        {true, IncomePeriod::Monthly, 0, "1e37", "2e37", "-2.8E+37 And 1.8E+37"},
        {true, IncomePeriod::Yearly, 0, "2e38", "-2e38", nullptr},
        {true, IncomePeriod::Yearly, 0, "1e38", "2e38", nullptr},
        {false, IncomePeriod::Yearly, 0, "2e38", "2e38", nullptr},
    };
    for (const auto& c : cases) {
        ScriptedUi& u = freshUi();
        Form1& f1 = forms().get<Form1>();
        (c.joint ? f1.ClaimMFJ : f1.ClaimSingle)->setValue(true);
        IncomeForm& f = IncomeFormOf(0);
        f.ShowNewSpouseColumn(c.joint);
        f.PeriodCommand(c.period);
        VbTextBox* other = f.box(I::Tips, 1 - c.column);
        PasteOver(other, QString::fromLatin1(c.other));
        VbTextBox* box = f.box(I::Earned, c.column);
        PasteOver(box, QStringLiteral("100"));
        PasteOver(box, QString::fromLatin1(c.typed));
        QCoreApplication::processEvents();
        const std::string label = std::string(c.joint ? "joint " : "single ") + std::to_string(c.column) + " "
            + c.other + " + " + c.typed;
        if (c.range) {
            ASSERT_EQ(u.messages.size(), 1u) << label;
            EXPECT_EQ(u.messages[0].text, wages + QString::fromLatin1(c.range)) << label << " " << qPrintable(u.messages[0].text);
            EXPECT_EQ(box->Text(), QStringLiteral("100")) << label;
            EXPECT_EQ(f.values().item(I::Earned, c.column).get(), 100.0) << label;
        } else {
            EXPECT_TRUE(u.messages.empty()) << label;
        }
        f.PeriodCommand(IncomePeriod::Yearly);
        f.AssignDeductVars();
        if (c.joint) { EXPECT_TRUE(std::isfinite(shared().ClaimAdjustedGross)) << label; }
        EXPECT_TRUE(std::isfinite(shared().ClaimGrossIncome)) << label;
    }
}

// The deductions the support formula allows are added up, but each box
// checked only its own amount: 3e38 a year of union dues beside 3e38 of life
// insurance made the allowable deductions infinite without a word, and the
// alimony window showed "Inf" and "NaN". The second amount is refused with
// the range that fits beside the first, turned yearly.
TEST(IncomeBoxes, ADeductionWhoseYearlySumPassesTheSingleRangeIsRefused)
{
    const QString dues = QStringLiteral(
        "Please ReEnter \"Mandatory Withholdings that are a Condition of Employment (Union Dues, Etc, MCSFM 2.07C)\" "
        "As An Amount Between ");
    const struct {
        IncomePeriod period;
        FormulaDeduction other;
        const char* already; // in the other box
        const char* typed; // pasted into the dues box
        const char* range; // of the refusal, or none
        float total; // the yearly allowable deductions
    } cases[] = {
        {IncomePeriod::Yearly, FormulaDeduction::LifeIns, "3e38", "3e38", "-3.4E+38 And 4E+37", Sng(3e38 + 100)},
        {IncomePeriod::Yearly, FormulaDeduction::PriorMaintPaid, "3e38", "3e38", "-3.4E+38 And 4E+37", Sng(3e38 + 100)},
        {IncomePeriod::Yearly, FormulaDeduction::LifeIns, "3e38", "-3e38", nullptr, 0},
        {IncomePeriod::Yearly, FormulaDeduction::LifeIns, "1e38", "1e38", nullptr, Sng(2e38)},
        {IncomePeriod::Monthly, FormulaDeduction::PriorHealth, "2e37", "2e37", "-2.8E+37 And 8.3E+36",
            Sng(double(Sng(2e37 * 12)) + 1200)},
        {IncomePeriod::Monthly, FormulaDeduction::PriorHealth, "250", "1,250", nullptr, 18000},
    };
    for (const auto& c : cases) {
        ScriptedUi& u = freshUi();
        IncomeForm& f = IncomeFormOf(1);
        f.PeriodCommand(c.period);
        VbTextBox* other = f.deductionBox(c.other);
        PasteOver(other, QString::fromLatin1(c.already));
        VbTextBox* box = f.deductionBox(FormulaDeduction::MandDues);
        PasteOver(box, QStringLiteral("100"));
        PasteOver(box, QString::fromLatin1(c.typed));
        QCoreApplication::processEvents();
        const std::string label = std::string(c.already) + " + " + c.typed;
        if (c.range) {
            ASSERT_EQ(u.messages.size(), 1u) << label;
            EXPECT_EQ(u.messages[0].text, dues + QString::fromLatin1(c.range)) << label << " " << qPrintable(u.messages[0].text);
            EXPECT_EQ(box->Text(), QStringLiteral("100")) << label;
            EXPECT_EQ(shared().PayerMandatoryWithholdings, 100.0f) << label;
        } else {
            EXPECT_TRUE(u.messages.empty()) << label;
        }
        // Closing makes the amounts yearly and then refreshes the deductions.
        f.PeriodCommand(IncomePeriod::Yearly);
        f.AssignDeductVars();
        EXPECT_TRUE(std::isfinite(shared().PayerAllowableDeductionTotal)) << label;
        EXPECT_TRUE(std::isfinite(shared().PayerIncomeAdjustments)) << label;
        EXPECT_FLOAT_EQ(shared().PayerAllowableDeductionTotal, c.total) << label;
    }
}

// The federal adjustments are added up by the tax run: the four yearly boxes
// and the prior alimony and health care deductions. Each box checked only its
// own amount, so 3e38 of IRA beside 3e38 of other adjustments gave an
// infinite adjusted gross income and the alimony window "NaN", and so did a
// negative adjustment of 2e38 beside 2e38 of wages. The second amount is
// refused, naming the range that fits beside the first.
TEST(IncomeBoxes, AnAdjustmentWhoseYearlySumPassesTheSingleRangeIsRefused)
{
    const struct {
        IncomePeriod period;
        const char* first; // box stem, typed first
        const char* already;
        const char* second; // box stem, holding 100 before the amount typed
        const char* typed;
        const char* range; // of the refusal, or none
        float adjustments; // the yearly federal adjustments afterwards
    } cases[] = {
        {IncomePeriod::Yearly, "IRADeduct", "3e38", "OtherDeduct", "3e38", "-3.4E+38 And 4E+37", Sng(3e38 + 100)},
        {IncomePeriod::Yearly, "OtherDeduct", "3e38", "IRADeduct", "3e38", "-3.4E+38 And 4E+37", Sng(3e38 + 100)},
        {IncomePeriod::Yearly, "IRADeduct", "3e38", "SelfRetirementDeduct", "3e38", "-3.4E+38 And 4E+37",
            Sng(3e38 + 100)},
        {IncomePeriod::Yearly, "IRADeduct", "3e38", "SelfHealthDeduct", "$300,000,000,000,000,000,000,000,000,000,000,000,000",
            "-3.4E+38 And 4E+37", Sng(3e38 + 100)},
        {IncomePeriod::Yearly, "IRADeduct", "3e38", "PriorMaintPaid", "3e38", "-3.4E+38 And 4E+37", Sng(3e38 + 100)},
        {IncomePeriod::Monthly, "IRADeduct", "1.5e38", "Contributions", "2e37", "-2.8E+37 And 1.5E+37",
            Sng(1.5e38 + 1200)},
        {IncomePeriod::Yearly, "IRADeduct", "3e38", "OtherDeduct", "-3e38", nullptr, 0},
        {IncomePeriod::Yearly, "IRADeduct", "1e38", "OtherDeduct", "1e38", nullptr, Sng(2e38)},
        {IncomePeriod::Monthly, "IRADeduct", "1,000", "Contributions", "$250", nullptr, 4000},
        // A negative adjustment adds to the adjusted gross income.
        {IncomePeriod::Yearly, "Earned", "2e38", "IRADeduct", "-2e38", "-1.4E+38 And 3.4E+38", 100},
        {IncomePeriod::Yearly, "Earned", "2e38", "IRADeduct", "-1e38", nullptr, Sng(-1e38)},
        // The wages typed after the adjustment: refused as the adjustment is.
        {IncomePeriod::Yearly, "IRADeduct", "-2e38", "Earned", "2e38", "-3.4E+38 And 1.4E+38", Sng(-2e38)},
    };
    for (const auto& c : cases) {
        ScriptedUi& u = freshUi();
        IncomeForm& f = IncomeFormOf(1);
        // A business keeps the self-employed deductions.
        shared().PayerBusinessIncome = 1000;
        f.box(I::Self, 0)->setText(QStringLiteral("$ 1,000.00"));
        f.PeriodCommand(c.period);
        auto type = [&f](const char* stem, const char* text) {
            VbTextBox* b = std::string(stem) == "Earned"
                ? f.box(I::Earned, 0)
                : textBox(f, qPrintable(QStringLiteral("Payer") + QString::fromLatin1(stem)));
            PasteOver(b, QString::fromLatin1(text));
            QCoreApplication::processEvents();
            return b;
        };
        type(c.first, c.already);
        type(c.second, "100");
        VbTextBox* box = type(c.second, c.typed);
        const std::string label = std::string(c.first) + " " + c.already + ", " + c.second + " " + c.typed;
        if (c.range) {
            ASSERT_EQ(u.messages.size(), 1u) << label;
            EXPECT_TRUE(u.messages[0].text.endsWith(QStringLiteral("As An Amount Between ") + QString::fromLatin1(c.range)))
                << label << " " << qPrintable(u.messages[0].text);
            EXPECT_EQ(box->Text(), QStringLiteral("100")) << label;
        } else {
            EXPECT_TRUE(u.messages.empty()) << label;
        }
        // Closing makes the amounts yearly and then refreshes the deductions.
        f.PeriodCommand(IncomePeriod::Yearly);
        f.AssignDeductVars();
        EXPECT_TRUE(std::isfinite(shared().PayerAdjustedGross)) << label;
        EXPECT_FLOAT_EQ(shared().PayerIncomeAdjustments, c.adjustments) << label;
    }
}

// The yearly boxes read only when the deductions are formatted (credits,
// itemized and self-employed deductions) took a number past single precision
// as it stood, and their next formatting showed "Inf". They refuse it like
// every amount box, keeping the text they had, and the typing still stores
// nothing until the deductions are read.
TEST(IncomeBoxes, YearlyBoxesReadLaterRefuseANumberPastSinglePrecision)
{
    const YearlyBox boxes[] = {YearlyBox::SelfRetirementDeduct, YearlyBox::SelfHealthDeduct,
        YearlyBox::ItemizedAmount, YearlyBox::OtherCredits};
    std::array<std::array<QString, YearlyBoxCount>, 2> entries;
    for (int party = 0; party < 2; ++party) {
        const QString who = party == 0 ? QStringLiteral("Claimant") : QStringLiteral("Other Party");
        entries[size_t(party)][size_t(YearlyBox::SelfRetirementDeduct)]
            = QStringLiteral("SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions\"");
        entries[size_t(party)][size_t(YearlyBox::SelfHealthDeduct)]
            = QStringLiteral("Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)\"");
        entries[size_t(party)][size_t(YearlyBox::ItemizedAmount)] = who
            + QStringLiteral(" Uses an Itemized Deduction for Federal Taxes (Enter Total Yearly Recurring Itemized "
                             "Deductions)\"");
        entries[size_t(party)][size_t(YearlyBox::OtherCredits)] = QString();
    }
    for (int party = 0; party < 2; ++party) {
        for (YearlyBox b : boxes) {
            for (const char* typed : {"1e39", "-1e39"}) {
                ScriptedUi& u = freshUi();
                IncomeForm& f = IncomeFormOf(party);
                VbTextBox* t = f.yearlyBox(b);
                const std::string label = std::to_string(party) + " " + qPrintable(YearlyBoxStem(b)) + " " + typed;
                PasteOver(t, QStringLiteral("250"));
                const double before = f.values().yearlyValue(b).get();
                PasteOver(t, QString::fromLatin1(typed));
                QCoreApplication::processEvents();
                ASSERT_EQ(u.messages.size(), 1u) << label;
                EXPECT_TRUE(u.messages[0].text.endsWith(QStringLiteral("As An Amount Between -3.4E+38 And 3.4E+38")))
                    << label << " " << qPrintable(u.messages[0].text);
                // Their captions are no labels (a caption box, an option): the
                // refusal named nothing at all.
                EXPECT_TRUE(u.messages[0].text.startsWith(QStringLiteral("Please ReEnter \"") + entries[party][size_t(b)]))
                    << label << " " << qPrintable(u.messages[0].text);
                EXPECT_EQ(t->Text(), QStringLiteral("250")) << label;
                EXPECT_EQ(f.values().yearlyValue(b).get(), before) << label;
                f.AssignDeductBoxes();
                EXPECT_TRUE(std::isfinite(f.values().yearlyValue(b).get())) << label;
                EXPECT_FALSE(t->Text().contains(QStringLiteral("Inf"))) << label;
            }
        }
    }
}

// The income window has a fixed border: the window manager cannot cut it down
// (its controls went with it, and it opened again at the cut size). A new
// fitting still gives it the size of the new screen.
TEST(IncomeWindow, KeepsTheSizeItIsFittedTo)
{
    ScriptedUi& u = freshUi();
    QSize first;
    for (const ScreenInfo screen : {ScreenInfo{1024, 768, 96, 96}, ScreenInfo{1920, 1080, 96, 96}}) {
        u.screenInfo = screen;
        IncomeForm& f = IncomeFormOf(0);
        ApplyTabFormSettings(f);
        f.Show();
        f.Form_Activate(); // back to the normal state
        const QSize placed = f.size();
        EXPECT_EQ(f.minimumSize(), placed) << screen.widthPixels;
        EXPECT_EQ(f.maximumSize(), placed) << screen.widthPixels;
        f.resize(placed / 2); // a drag of its border
        EXPECT_EQ(f.size(), placed) << screen.widthPixels;
        if (first.isEmpty()) first = placed;
        else EXPECT_GT(placed.width(), first.width());
    }
    Unload(IncomeFormOf(0));
}

namespace {

// Amounts the boxes take (a year's total holds up to the single range),
// typed on the screens practitioners use: every box, the totals and the case
// window's gross income show all of each figure, a short one in the full font.
TEST(IncomeWindow, EveryAmountShowsWholeInItsBoxOnEveryScreen)
{
    using D = FormulaDeduction;
    const char* const figures[] = { "12345678.9", "-12345678.9", "123456789012", "98765432109876543210987654321" };
    for (const ScreenInfo screen : { ScreenInfo { 1024, 768, 96, 96 }, ScreenInfo { 1920, 1080, 96, 96 } }) {
        for (const int party : { 0, 1 }) {
            ScriptedUi& u = freshUi();
            u.screenInfo = screen;
            Form1& caseWindow = forms().get<Form1>();
            ApplyFormSettings(caseWindow);
            caseWindow.Show();
            IncomeForm& f = IncomeFormOf(party);
            ApplyTabFormSettings(f);
            f.Show();
            f.ShowNewSpouseColumn(true);
            auto* gross = caseWindow.ctl<VbTextBox>(party == 0 ? QStringLiteral("ClaimGrossInc")
                                                                 : QStringLiteral("PayGrossInc"));
            ASSERT_TRUE(gross);
            for (const char* figure : figures) {
                SCOPED_TRACE(testing::Message() << screen.widthPixels << "x" << screen.heightPixels << " party "
                                                << party << " " << figure);
                for (VbMenu* m : { f.Yearly, f.Monthly, f.SemiWeekly, f.Weekly, f.Hourly }) m->setChecked(m == f.Yearly);
                std::vector<VbTextBox*> boxes;
                for (int c = 0; c < 2; ++c) {
                    for (int i = 0; i < IncomeItemCount; ++i) {
                        VbTextBox* b = f.box(IncomeItem(i), c);
                        if (!b) continue;
                        b->setText(i == 0 ? QString::fromLatin1(figure) : QString());
                        if (i == 0) f.values().item(IncomeItem(i), c).set(std::stod(figure));
                        boxes.push_back(b);
                    }
                    f.AddIncomeVars(int16_t(c));
                    boxes.push_back(f.Total[size_t(c)]);
                }
                for (D d : { D::PriorChildSupport, D::LifeIns, D::PriorMaintPaid }) {
                    f.deductionBox(d)->setText(QString::fromLatin1(figure));
                    boxes.push_back(f.deductionBox(d));
                }
                for (YearlyBox y : { YearlyBox::IRADeduct, YearlyBox::OtherDeduct, YearlyBox::ItemizedAmount }) {
                    f.yearlyBox(y)->setText(QString::fromLatin1(figure));
                    boxes.push_back(f.yearlyBox(y));
                }
                f.AssignDeductBoxes();
                boxes.push_back(gross);
                // A box an option keeps hidden is fitted as the option shows it.
                for (VbTextBox* b : boxes)
                    if (!b->edit()->isVisible()) b->setVisible(true);
                for (VbTextBox* b : boxes)
                    EXPECT_TRUE(ShowsWhole(*b, b->Text())) << b->name().toStdString() << b->index() << " \""
                                                           << b->Text().toStdString() << "\"";
                EXPECT_EQ(f.box(IncomeItem(0), 0)->Text().remove(QRegularExpression(QStringLiteral("[^0-9]"))).size(),
                    QString::fromLatin1(figure).section(u'.', 0, 0).remove(u'-').size() + 2);
            }
            // A short figure again: the full font.
            f.box(IncomeItem(0), 0)->setText(QStringLiteral("100"));
            f.values().item(IncomeItem(0), 0).set(100);
            f.AddIncomeVars(0);
            ASSERT_EQ(f.Total[0]->Text(), QStringLiteral("$ 100.00"));
            EXPECT_EQ(f.box(IncomeItem(0), 0)->captionFontLess(), 0);
            EXPECT_EQ(f.Total[0]->captionFontLess(), 0);
        }
    }
}

} // namespace

// A refused amount typed while the window takes weekly figures took the window
// back to yearly ones: the entry error's message came and went as a change of
// window, which runs the window's activation, so every amount was made yearly
// under the user's hands and the next weekly figure typed counted as a year's.
// Leaving the window and coming back still makes it yearly.
TEST(IncomeWindow, AnEntryErrorKeepsTheChosenPeriod)
{
    for (int party : {0, 1}) {
        ScriptedUi& u = freshUi();
        IncomeForm& f = IncomeFormOf(party);
        forms().activate(f);
        f.PeriodCommand(IncomePeriod::Weekly);
        VbTextBox* wages = f.box(I::Earned, 0);
        PasteOver(wages, QStringLiteral("1000"));
        f.AddIncomeVars(0);
        VbTextBox* tips = f.box(I::Tips, 0);
        PasteOver(tips, QStringLiteral("1e39"));
        QCoreApplication::processEvents();

        ASSERT_EQ(u.messages.size(), 1u) << party;
        EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error")) << party;
        // The window system hands the window back after the message.
        forms().activate(f);
        EXPECT_EQ(f.Period(), IncomePeriod::Weekly) << party;
        EXPECT_EQ(f.TimeLabel->Caption(), QStringLiteral("WEEKLY")) << party;
        EXPECT_EQ(f.values().item(I::Earned, 0).get(), 1000.0) << party;
        EXPECT_EQ(wages->Text(), QStringLiteral("$ 1,000.00")) << party;

        forms().activate(forms().get<Form1>());
        forms().activate(f);
        EXPECT_EQ(f.Period(), IncomePeriod::Yearly) << party;
        EXPECT_FLOAT_EQ(float(f.values().item(I::Earned, 0).get()), 52142.855f) << party;
    }
}

// Page 1 offers the self-employed deductions exactly when their reading keeps
// them. Two faults mended: a new spouse's business income left from an earlier
// joint status offered them to a single filer with no business of their own
// (the reading then set what was typed there to 0 while the boxes still showed
// it); and a business loss hid them while their reading kept them, so a health
// insurance deduction typed while the business earned stayed in the return,
// out of sight and out of reach. A loss offers them as any business income does.
TEST(IncomeWindow, TheSelfEmployedDeductionsAreOfferedAsTheirReadingKeepsThem)
{
    freshUi();
    IncomeForm& f = IncomeFormOf(0);
    Form1& c = forms().get<Form1>();
    const struct {
        float party, spouse;
        VbOptionButton* status;
        bool offered;
    } cases[] = {{0, 20000, c.ClaimMFJ, true}, {0, 20000, c.ClaimSingle, false}, {0, 20000, c.ClaimHeadHouse, false},
        {0, 20000, c.ClaimMarried, false}, {-10000, 0, c.ClaimSingle, true}, {0, -2500, c.ClaimMFJ, true},
        {-10000, 3000, c.ClaimMFJ, true}, {0, -2500, c.ClaimSingle, false}, {0, 0, c.ClaimMFJ, false}};
    for (const auto& k : cases) {
        const std::string label = std::to_string(k.party) + " / " + std::to_string(k.spouse) + " " + k.status->name().toStdString();
        k.status->setValue(true);
        shared().ClaimBusinessIncome = k.party;
        shared().ClaimSpouseBusinessIncome = k.spouse;
        f.SSTab1->setTab(0);
        f.SSTab1->setTab(1);
        EXPECT_EQ(f.SelfDeductionFrame->Enabled(), k.offered) << label;
        EXPECT_EQ(f.yearlyBox(YearlyBox::SelfHealthDeduct)->Visible(), k.offered) << label;
        EXPECT_EQ(f.yearlyBox(YearlyBox::SelfRetirementDeduct)->Visible(), k.offered) << label;
        f.yearlyBox(YearlyBox::SelfHealthDeduct)->setText(QStringLiteral("5000"));
        f.AssignDeductBoxes();
        EXPECT_EQ(shared().ClaimSEHealthDeduction, k.offered ? 5000.0f : 0.0f) << label;
    }
}

// The self-employed deductions' captions are borderless boxes in the face
// colour: drawn inside the frame's own style they came out white, two strips
// that looked like entry boxes beside the amounts.
TEST(IncomeWindow, TheSelfEmployedCaptionsStandOnTheFramesFace)
{
    for (const QString& scheme : {Prefs::ProgramScheme, Prefs::SystemScheme}) {
        for (int party : {0, 1}) {
            freshUi();
            SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), scheme);
            IncomeForm& f = IncomeFormOf(party);
            ApplyTabFormSettings(f);
            shared().ClaimBusinessIncome = shared().PayerBusinessIncome = 20000;
            f.SSTab1->setTab(1);
            QWidget* frame = f.SelfDeductionFrame->widget();
            const QImage image = frame->grab().toImage();
            for (VbTextBox* caption : {f.Text2, f.Text3}) {
                const QRect box = caption->edit()->geometry();
                const QPoint spot = caption->edit()->mapTo(frame, QPoint(box.width() - 3, 1));
                EXPECT_EQ(image.pixelColor(spot).name(), resolveColor(caption->BackColor()).name())
                    << scheme.toStdString() << " " << party << " " << caption->name().toStdString();
            }
        }
    }
}
