/*
 * Checks that clearing the case empties everything the pension and business dialogs put into the
 * shared values, and that answering No leaves it alone. enterCase fills the dialog boxes, reads
 * them back into the shared values and adds a few amounts directly. The clear button then asks its
 * question, which the scripted interface answers from a queue filled beforehand. A last test
 * covers how joint filing changes the pension subtraction.
 */
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "common/SharedValues.h"
#include "income/IncomeValueNames.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"

#include <gtest/gtest.h>

namespace {
// A case with pensions and businesses for both parties and their new spouses,
// read in as the case file does it.
void enterCase()
{
    // Index 0 is the claimant and 1 the payer. Within a dialog, box 0 is the party and box 1 the
    // new spouse.
    for (int p = 0; p < 2; ++p) {
        PensionDialog& pd = PensionDialogOf(p);
        pd.PrivatePension[0]->setText(QStringLiteral("50000"));
        pd.MilRail[1]->setText(QStringLiteral("12000"));
        pd.PublicPensionNot[0]->setText(QStringLiteral("5000"));
        pd.PensionAge[1]->setValue(true);
        // Setting the text only fills the boxes; this call carries them into the shared values and
        // forms the totals and the deduction.
        pd.ReadBackEntries();
        BusinessDialog& bd = BusinessDialogOf(p);
        bd.AWages[0]->setText(QStringLiteral("30000"));
        bd.CWages[1]->setText(QStringLiteral("40000"));
        bd.CPass[1]->setText(QStringLiteral("15000"));
        bd.ATrade[0]->setValue(1);
        bd.ReadBackEntries();
    }
    // Amounts that belong to the income window, set directly because neither dialog supplies them.
    shared().ClaimWages = 60000;
    shared().PayerShortTermGains = 800;
    shared().ClaimSpouseSocialSecurityBenefits = 9000;
    shared().PayerStateOnlyIncome = 1234567.89;
    shared().PayerTotalIncome = 1234567.89f;
}

TEST(ClearCase, LeavesNoPensionBusinessOrDerivedValueAndTheGrossIncomesEmpty)
{
    ScriptedUi& u = freshUi();
    Form1& caseWindow = forms().get<Form1>();
    enterCase();
    // These stop the test early if the case was never filled, as the zero checks below would then
    // prove nothing. The deduction is 50000 + 5000, without the new spouse's 12000; the spouse's
    // business income is 40000 + 15000.
    ASSERT_EQ(shared().ClaimPensionDeduction, 55000);
    ASSERT_EQ(shared().PayerSpouseBusinessIncome, 55000);
    ASSERT_EQ(shared().ClaimSpouseWagesPlusSCorpWages, 40000);

    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    u.answers = { QStringLiteral("Yes") };
    caseWindow.ClearData->click();

    const SharedValues& s = shared();
    // Going through the name tables covers both parties and both columns, so a value added to an
    // array listed here is checked too.
    for (const PensionValueNames* n : { &ClaimPensionValues(), &PayerPensionValues() }) {
        for (int c = 0; c < 2; ++c)
            for (SharedFloat v : { n->MilRail[c], n->Private[c], n->Public[c], n->PublicNot[c], n->Total[c] })
                EXPECT_EQ(s.*v, 0);
        EXPECT_EQ(s.*n->Deduction, 0);
    }
    for (const BusinessValueNames* n : { &ClaimBusinessValues(), &PayerBusinessValues() }) {
        for (const auto& item : n->amounts)
            for (SharedFloat v : item)
                EXPECT_EQ(s.*v, 0);
        for (const auto* arr : { &n->TotalWages, &n->SCorpWages, &n->TotalPass, &n->TotalIncome, &n->BusinessIncome,
                 &n->Wages, &n->ShortTermGains, &n->SubjectToSE, &n->ShortTermPlusPassThru, &n->WagesPlusSCorpWages })
            for (SharedFloat v : *arr)
                EXPECT_EQ(s.*v, 0);
    }
    for (const IncomeValueNames* n : { &ClaimIncomeValues(), &PayerIncomeValues() }) {
        for (const auto& item : n->items)
            for (const AmountName& v : item)
                EXPECT_EQ(v.get(), 0);
        for (float SharedValues::*total : n->total)
            EXPECT_EQ(s.*total, 0);
    }
    EXPECT_TRUE(caseWindow.ClaimGrossInc->Text().isEmpty());
    EXPECT_TRUE(caseWindow.PayGrossInc->Text().isEmpty());
    // The dialogs show the cleared case: "After 1958", exempt from local tax, no Service Trade.
    EXPECT_EQ(PensionDialogOf(0).BirthGroup(), 2);
    EXPECT_EQ(PensionDialogOf(1).LocalPension->Value(), 1);
    EXPECT_EQ(BusinessDialogOf(0).ATrade[0]->Value(), 0);
    EXPECT_EQ(BusinessDialogOf(1).AWages[0]->Text(), QString());
}

TEST(ClearCase, NoKeepsTheValues)
{
    ScriptedUi& u = freshUi();
    Form1& caseWindow = forms().get<Form1>();
    enterCase();
    u.answers = { QStringLiteral("No") };
    caseWindow.ClearData->click();
    EXPECT_EQ(shared().ClaimPensionDeduction, 55000);
    EXPECT_EQ(shared().PayerBusinessIncome, 30000);
}

TEST(JointFiling, TheSubtractionAddsTheNewSpousesPensionsForAJointFiler)
{
    freshUi();
    Form1& caseWindow = forms().get<Form1>();
    PensionDialog& d = PensionDialogOf(0);
    // Stored directly, without the boxes, so GetPensionDeduction must work from the shared values.
    // Filing alone it counts one 60000, filing jointly both, 120000.
    shared().ClaimPrivatePension = 60000;
    shared().ClaimSpousePrivatePension = 60000;
    d.PensionAge[4]->setValue(true);
    d.GetPensionDeduction();
    EXPECT_EQ(shared().ClaimPensionDeduction, 60000);
    caseWindow.ClaimMFJ->setValue(true);
    d.GetPensionDeduction();
    EXPECT_EQ(shared().ClaimPensionDeduction, 120000);
    EXPECT_EQ(shared().PayerPensionDeduction, 0);
}
}
