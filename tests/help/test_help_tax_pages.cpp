// The taxes and business pages say what the tax run leaves out of a base:
// each statement beside the run that bears it out.
#include "ManualSource.h"

#include "common/SharedValues.h"
#include "tax/BusinessDeduction.h"
#include "tax/NetIncomes.h"
#include "tax/TipsOvertime.h"

#include <gtest/gtest.h>

namespace {
// Both parties filing in `state` and living in a non-listed area.
TaxRunControls InState(const QString& state)
{
    TaxRunControls c;
    for (PartyControls* p : { &c.claim, &c.payer }) {
        p->stateTaxCombo = state;
        p->localTaxCombo = QStringLiteral("Non-Listed Area");
    }
    return c;
}

// Both parties through the tax run, as the result windows run it.
void RunTaxes(const TaxRunControls& c, float alimony = 0)
{
    AssignDeductVars(Party::Claimant, c);
    AssignDeductVars(Party::Other, c);
    CalculateNetIncomes(alimony, c);
}
} // namespace

// The taxes page names what the city and the tips deduction leave out, the
// business page what a partnership loss does; each as the tax run has it.
TEST(HelpManualFigures, TheTaxesAndBusinessPagesSayWhatTheRunLeavesOut)
{
    // A Detroit-style resident base: wages 30,000 and military pay 20,000.
    resetShared();
    SharedValues& s = shared();
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 30'000;
    s.ClaimMilitaryPay = 20'000;
    s.ClaimTotalIncome = 50'000;
    TaxRunControls c;
    c.claim.single = true;
    AssignDeductValues(Party::Claimant, c);
    EXPECT_FLOAT_EQ(s.ClaimLocalTaxable, 30'000);
    EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, 30'000);
    resetShared();

    // 10,000 of employee tips and 20,000 in a service-trade business at 200,000.
    const auto tips = [](bool singleOrHead, float employee, float serviceTrade, float agi) {
        float d = 0, e = 0, a = 0, b = 0, cc = 0, sa = 0, sb = 0, sc = 0;
        CalculateTipsDeduction(false, singleOrHead, employee, 0, serviceTrade, 0, 0, 0, 0, 0, true, false, false,
            false, false, false, agi, d, e, a, b, cc, sa, sb, sc);
        return d;
    };
    EXPECT_FLOAT_EQ(tips(true, 10'000, 20'000, 200'000), 5'000);
    EXPECT_FLOAT_EQ(tips(true, 0, 20'000, 100'000), 0);
    EXPECT_FLOAT_EQ(tips(false, 10'000, 0, 100'000), 0);

    // A partnership loss beside a business earning 50,000.
    BusinessDeductionInput in;
    in.income = 116'100;
    in.filingStatus = QStringLiteral("Single");
    in.age65Flag = false;
    in.businesses[0].qualifiedIncome = 50'000;
    in.reit = -20'000;
    float deduction = 0, carryover = 0;
    CalculateBusinessDeduction(in, deduction, carryover);
    EXPECT_FLOAT_EQ(deduction, 10'000);

    const QString taxes = PageText(Manual(), "taxes");
    EXPECT_TRUE(taxes.contains(QStringLiteral(
        "active military pay is taxed by neither Michigan nor the cities, so a resident pays city tax without it.")));
    EXPECT_TRUE(taxes.contains(QStringLiteral(
        "The tips deduction (none when filing separately) takes qualified tips only: tips received in a business "
        "checked as a \"Service Trade\" are not deducted, and above 150,000 of income (300,000 on a joint return) "
        "its phased-out limit is taken from the qualified tips alone.")));
    EXPECT_TRUE(PageText(Manual(), "businesses").contains(QStringLiteral(
        "The REIT dividends and partnership income line counts in the deduction only when its net (with the new "
        "spouse's on a joint return) is above 0: a loss there takes nothing off the businesses' deduction.")));
}

// The taxes page says what the city leaves out of a resident's base beside
// Michigan's, and what the earned income credit counts as investment income;
// each as the tax run has it.
TEST(HelpManualFigures, TheTaxesPageSaysWhatTheCityAndTheEarnedIncomeCreditTakeFromInterest)
{
    // Wages 30,000 beside 10,000 of another state's bond interest.
    resetShared();
    SharedValues& s = shared();
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 30'000;
    s.ClaimStateOnlyIncome = 10'000;
    s.ClaimTotalIncome = 40'000;
    TaxRunControls city;
    city.claim.single = true;
    AssignDeductValues(Party::Claimant, city);
    EXPECT_FLOAT_EQ(s.ClaimLocalTaxable, 30'000);
    EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, 40'000);

    // Wages 20,000 and one child earn the credit's plateau, 4,427, while the
    // investment income stays within 12,200.
    struct Case {
        const char* name;
        float taxFree, stateOnly, longTerm;
        bool credit;
    };
    const Case cases[] = {
        { "tax-free interest above the limit", 15'000, 0, 0, false },
        { "a capital loss does not lower it", 15'000, 0, -20'000, false },
        { "state-only interest above the limit", 0, 15'000, 0, false },
        { "interest within the limit beside a loss", 10'000, 0, -5'000, true },
        { "a gain adds to the interest", 10'000, 0, 5'000, false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        s.ClaimFilingStatus = QStringLiteral("Single");
        s.PayerFilingStatus = QStringLiteral("Single");
        s.ClaimStateExemptions = 2;
        s.ClaimEICChildren = 1;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = 20'000;
        s.ClaimTaxFreeIncome = k.taxFree;
        s.ClaimStateOnlyIncome = k.stateOnly;
        s.ClaimLongTermGains = k.longTerm;
        s.ClaimTotalIncome = s.ClaimGrossIncome = 20'000 + k.taxFree + k.stateOnly + k.longTerm;
        TaxRunControls c = InState(QStringLiteral("Michigan"));
        c.claim.single = c.payer.single = true;
        c.claim.eicCheck = true;
        RunTaxes(c);
        EXPECT_NEAR(s.ClaimEarnedIncomeCredit, k.credit ? 4'427 : 0, 0.5);
    }
    resetShared();

    const QString taxes = PageText(Manual(), "taxes");
    EXPECT_TRUE(taxes.contains(QStringLiteral(
        "Interest on another state's or its municipalities' bonds, typed in \"Income Subject to State Tax but not "
        "Federal Taxes ...\", is taxed by Michigan but not by the cities.")));
    EXPECT_TRUE(taxes.contains(QStringLiteral(
        "nor when the investment income is above 12,200: the interest of \"Income Subject to State Tax but not Federal "
        "Taxes ...\" and \"Income Not Subject to Fed/State Taxes ...\"")));
    EXPECT_TRUE(taxes.contains(QStringLiteral(
        "A capital loss counts as no gain: it does not lower the bond interest or the pass-through income beside it.")));
}

// The earned income credit with its box checked, by filing status: a party
// filing separately has none. The help named the box alone, so a reader
// filing separately with a child took the net income for one that held it.
TEST(HelpManualFigures, TheTaxPagesSayAPartyFilingSeparatelyHasNoEarnedIncomeCredit)
{
    struct Case {
        const char* status;
        bool single, head, married;
        bool credit;
    };
    const Case cases[] = {
        { "Single", true, false, false, true },
        { "Head", false, true, false, true },
        { "MarriedSep", false, false, true, false },
    };
    SharedValues& s = shared();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.status);
        resetShared();
        s.ClaimFilingStatus = QString::fromLatin1(k.status);
        s.PayerFilingStatus = QStringLiteral("Single");
        s.ClaimStateExemptions = 2;
        s.ClaimEICChildren = 1;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = 20'000;
        s.ClaimTotalIncome = s.ClaimGrossIncome = 20'000;
        TaxRunControls c = InState(QStringLiteral("Michigan"));
        c.claim.single = k.single;
        c.claim.headHouse = k.head;
        c.claim.married = k.married;
        c.payer.single = true;
        c.claim.eicCheck = true;
        RunTaxes(c);
        // Wages of 20,000 and one child stand on the credit's plateau.
        EXPECT_NEAR(s.ClaimEarnedIncomeCredit, k.credit ? 4'427 : 0, 0.5);
    }
    resetShared();

    EXPECT_TRUE(PageText(Manual(), "taxes").contains(QStringLiteral(
        "A party filing \"Married Filing Sep.\" has no earned income credit, box checked or not.")));
    EXPECT_TRUE(PageText(Manual(), "income-windows").contains(QStringLiteral(
        "A party filing \"Married Filing Sep.\" has none, checked or not.")));
}

// A tax typed for another state, beside a run with alimony taxed to the
// payee: it moves with the income Michigan would tax. The help said the
// typed amount was carried, so a reader took the alimony result's state tax
// for a slip.
TEST(HelpManualFigures, TheTaxesPageSaysATypedStateTaxMovesWithTaxedAlimony)
{
    struct Case {
        const char* name;
        float alimony, claimTyped, payerTyped;
        float claimTax, payerTax;
    };
    // Wages 40,000 and 100,000, Michigan taxable income of each the same.
    const Case cases[] = {
        { "no alimony: as typed", 0, 2'000, 5'000, 2'000, 5'000 },
        { "the payee's rises, the payer's falls", 10'000, 2'000, 5'000, 2'500, 4'500 },
        { "more than 40% of the income stays", 10'000, 17'000, 41'000, 17'000, 41'000 },
    };
    SharedValues& s = shared();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        s.ClaimFilingStatus = s.PayerFilingStatus = QStringLiteral("Single");
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = s.ClaimTotalIncome = s.ClaimGrossIncome = 40'000;
        s.PayerWages = s.PayerWagesPlusSCorpWages = s.PayerTotalIncome = s.PayerGrossIncome = 100'000;
        s.ClaimStateTaxAmount = k.claimTyped;
        s.PayerStateTaxAmount = k.payerTyped;
        TaxRunControls c = InState(QStringLiteral("Other State"));
        c.claim.single = c.payer.single = true;
        RunTaxes(c, k.alimony);
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, k.claimTax);
        EXPECT_FLOAT_EQ(s.PayerStateLocalTax, k.payerTax);
    }
    resetShared();

    EXPECT_TRUE(PageText(Manual(), "taxes").contains(QStringLiteral(
        "On the alimony result with \"Alimony Taxable to Payee\", that amount, as a city tax typed for a non-listed "
        "area, moves in proportion to the income Michigan would tax, the alimony added for the payee and taken off "
        "for the payer; an amount of more than 40% of that income is kept as typed.")));
}
