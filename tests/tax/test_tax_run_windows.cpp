// The tax run on the windows: the snapshot read from the case, pension and
// business windows, and the child support run's net-income step.
#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "app/Form1.h"
#include "childsupport/ChildSupport.h"
#include "income/IncomeForm.h"
#include "common/SharedValues.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "tax/TaxRunWindows.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(TaxRunWindows, SnapshotReadsTheWindowsControls)
{
    freshUi();
    Form1& f = forms().get<Form1>();
    f.ClaimHeadHouse->setValue(true);
    f.PayerMFJ->setValue(true);
    ChooseCity(f, true, "Detroit Resident");
    f.PayerStateTaxCombo->setText(QStringLiteral("Other State"));
    forms().get<Form25>().LocalPension->setValue(0);
    forms().get<Form26>().CTrade[0]->setValue(1);
    forms().get<Form27>().ATrade[1]->setValue(1);
    forms().get<Form27>().DTrade[1]->setValue(1);

    const TaxRunControls c = TaxRunControlsFromWindows();
    EXPECT_TRUE(c.claim.headHouse);
    EXPECT_FALSE(c.claim.single || c.claim.mfj || c.claim.married);
    EXPECT_TRUE(c.payer.mfj);
    EXPECT_FALSE(c.payer.single || c.payer.headHouse || c.payer.married);
    EXPECT_EQ(c.claim.localTaxCombo, QStringLiteral("Detroit Resident"));
    EXPECT_EQ(c.claim.stateTaxCombo, QStringLiteral("Michigan"));
    EXPECT_EQ(c.payer.localTaxCombo, QStringLiteral("Non-Listed Area"));
    EXPECT_EQ(c.payer.stateTaxCombo, QStringLiteral("Other State"));
    EXPECT_TRUE(c.claim.localPension); // checked as designed
    EXPECT_FALSE(c.payer.localPension);
    const std::array<std::array<int16_t, 4>, 2> claimTrades { { { 0, 0, 1, 0 }, { 0, 0, 0, 0 } } };
    const std::array<std::array<int16_t, 4>, 2> payerTrades { { { 0, 0, 0, 0 }, { 1, 0, 0, 1 } } };
    EXPECT_EQ(c.claim.trade, claimTrades);
    EXPECT_EQ(c.payer.trade, payerTrades);
}

// The child support run's net-income step on the windows: the case of the
// core's Detroit fixture (head of household, W-2 60,000, two children, day
// care 500 a month, Detroit resident; single W-2 90,000 working in Detroit,
// allowable deductions 1,800), with the filing options and cities chosen on
// the case window: monthly nets 52,667 / 12 and 65,698 / 12.
TEST(TaxRunWindows, ChildSupportRunComputesTheNetsFromTheWindows)
{
    freshUi();
    SharedValues& s = shared();
    s.ClaimFilingStatus = QStringLiteral("Head");
    s.ClaimStateExemptions = 3;
    s.ClaimChildCare = 500;
    s.ClaimCareCreditChildren = 2;
    s.ClaimChildrenUnder17 = 2;
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 60'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 60'000;
    s.PayerFilingStatus = QStringLiteral("Single");
    s.PayerStateExemptions = 1;
    // The other party's wages and deductions typed on its window, made
    // yearly first; the business dialog's derived wages as it leaves them.
    IncomeForm& payerIncome = IncomeFormOf(1);
    payerIncome.Yearly_Click();
    auto type = [](VbTextBox* box, const char* text) {
        box->setText(QString());
        QTest::keyClicks(box->edit(), QString::fromLatin1(text));
    };
    type(payerIncome.box(IncomeItem::Earned, 0), "90,000");
    type(payerIncome.deductionBox(FormulaDeduction::MandDues), "1,200");
    type(payerIncome.deductionBox(FormulaDeduction::LifeIns), "600");
    payerIncome.AddIncomeVars(0);
    EXPECT_FLOAT_EQ(s.PayerGrossIncome, 90'000);
    s.PayerWagesPlusSCorpWages = 90'000;
    Form1& f = forms().get<Form1>();
    f.ClaimHeadHouse->setValue(true);
    f.PayerSingle->setValue(true);
    ChooseCity(f, true, "Detroit Resident");
    ChooseCity(f, false, "Detroit Non-Res");
    EXPECT_EQ(s.ClaimLocalTaxCode, QStringLiteral("2R"));
    EXPECT_EQ(s.PayerLocalTaxCode, QStringLiteral("2NR"));

    UseTaxRunWindows();
    AssignDeductValuesOnWindows(Party::Claimant);
    AssignDeductValuesOnWindows(Party::Other);
    CalculateNetIncomesForSupport();
    EXPECT_FLOAT_EQ(s.ClaimCityTax, 1'397);
    EXPECT_FLOAT_EQ(s.PayerCityTax, 1'073);
    EXPECT_NEAR(s.ClaimMonthlyNet, 52'667.0 / 12, 0.001);
    EXPECT_NEAR(s.PayerMonthlyNet, 65'698.0 / 12, 0.001);

    // A city the run does not list for the other party: no city tax.
    ChooseCity(f, false, "Non-Listed Area");
    CalculateNetIncomesForSupport();
    EXPECT_FLOAT_EQ(s.PayerCityTax, 0);
    EXPECT_NEAR(s.PayerMonthlyNet, (65'698.0 + 1'073) / 12, 0.001);
}

// The Service Trade box of the new spouse's column on the business dialog
// keeps that business's tips out of the tips deduction.
TEST(TaxRunWindows, ServiceTradeBoxesReachTheDeductions)
{
    freshUi();
    SharedValues& s = shared();
    s.ClaimTotalIncome = 80'000;
    s.ClaimSpouseBusATips = 4'000;
    s.ClaimSpouseBusBTips = 1'000;
    forms().get<Form1>().ClaimMFJ->setValue(true);
    forms().get<Form26>().ATrade[1]->setValue(1);
    AssignDeductValuesOnWindows(Party::Claimant);
    EXPECT_FLOAT_EQ(s.ClaimSpouseBusATipsDeducted, 0);
    EXPECT_FLOAT_EQ(s.ClaimSpouseBusBTipsDeducted, 1'000);
    EXPECT_FLOAT_EQ(s.ClaimTipsDeduction, 1'000);
}
