// Both parties' deductions, taxes, credits and monthly nets from the shared
// values and a snapshot of the controls. Expected figures are worked out by
// hand from the 2026 rules (rates, brackets and thresholds noted per case).
#include "common/SharedValues.h"
#include "tax/NetIncomes.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

SharedValues& s = shared();

// What the child support button does before the formula: each income window
// made yearly refreshes its deductions, then the run.
void RefreshBoth(const TaxRunControls& c, const TaxRunHooks& hooks = {})
{
    AssignDeductVars(Party::Claimant, c, hooks);
    AssignDeductVars(Party::Other, c, hooks);
}

TaxRunControls MichiganNoCity()
{
    TaxRunControls c;
    for (PartyControls* p : { &c.claim, &c.payer }) {
        p->stateTaxCombo = QStringLiteral("Michigan");
        p->localTaxCombo = QStringLiteral("Non-Listed Area");
    }
    return c;
}

// The claimant filing as `status` ("Single", "Head" or "MFJ") and the other
// party single, both in Michigan outside any taxing city.
TaxRunControls ClaimantFilingAs(const QString& status)
{
    s.ClaimFilingStatus = status;
    s.PayerFilingStatus = QStringLiteral("Single");
    TaxRunControls c = MichiganNoCity();
    c.claim.single = status == QStringLiteral("Single");
    c.claim.headHouse = status == QStringLiteral("Head");
    c.claim.mfj = status == QStringLiteral("MFJ");
    c.payer.single = true;
    return c;
}

// Claimant: head of household, W-2 60,000, two children, 500 a month of day
// care, a Detroit resident. Other party: single, W-2 90,000, working in
// Detroit, union dues 1,200 and court-ordered life insurance 600.
TaxRunControls DetroitCase()
{
    resetShared();
    s.ClaimFilingStatus = QStringLiteral("Head");
    s.ClaimStateExemptions = 3;
    s.ClaimChildCare = 500;
    s.ClaimCareCreditChildren = 2;
    s.ClaimChildrenUnder17 = 2;
    s.ClaimLocalTaxCode = QStringLiteral("2R");
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 60'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 60'000;
    s.ClaimEICChildren = 2;

    s.PayerFilingStatus = QStringLiteral("Single");
    s.PayerStateExemptions = 1;
    s.PayerLocalTaxCode = QStringLiteral("2NR");
    s.PayerWages = s.PayerWagesPlusSCorpWages = 90'000;
    s.PayerTotalIncome = s.PayerGrossIncome = 90'000;
    s.PayerMandatoryWithholdings = 1'200;
    s.PayerLifeInsurancePaid = 600;

    TaxRunControls c;
    c.claim.headHouse = true;
    c.claim.eicCheck = true;
    c.claim.stateTaxCombo = QStringLiteral("Michigan");
    c.claim.localTaxCombo = QStringLiteral("Detroit Resident");
    c.payer.single = true;
    c.payer.stateTaxCombo = QStringLiteral("Michigan");
    c.payer.localTaxCombo = QStringLiteral("Detroit Non-Res");
    return c;
}

// The claimant filing jointly, the other party single, no listed city.
void RunJointClaimantSinglePayer()
{
    shared().PayerFilingStatus = QStringLiteral("Single");
    TaxRunControls c = MichiganNoCity();
    c.claim.mfj = true;
    c.payer.single = true;
    RefreshBoth(c);
    CalculateNetIncomes(0, c);
}

struct Figures {
    float payroll, federal, care, childCredit, additional, eic, credits, city, stateLocal, monthly;
};

Figures ClaimFigures()
{
    return { s.ClaimPayrollTax, s.ClaimFederalTax, s.ClaimChildCareCredit, s.ClaimChildTaxCredit, s.ClaimAdditionalCTC,
        s.ClaimEarnedIncomeCredit, s.ClaimTaxCredits, s.ClaimCityTax, s.ClaimStateLocalTax, s.ClaimMonthlyNet };
}

Figures PayerFigures()
{
    return { s.PayerPayrollTax, s.PayerFederalTax, s.PayerChildCareCredit, s.PayerChildTaxCredit, s.PayerAdditionalCTC,
        s.PayerEarnedIncomeCredit, s.PayerTaxCredits, s.PayerCityTax, s.PayerStateLocalTax, s.PayerMonthlyNet };
}

void ExpectFigures(const Figures& got, const Figures& want, const char* who)
{
    EXPECT_FLOAT_EQ(got.payroll, want.payroll) << who << " payroll";
    EXPECT_FLOAT_EQ(got.federal, want.federal) << who << " federal";
    EXPECT_FLOAT_EQ(got.care, want.care) << who << " care credit";
    EXPECT_FLOAT_EQ(got.childCredit, want.childCredit) << who << " child tax credit";
    EXPECT_FLOAT_EQ(got.additional, want.additional) << who << " additional CTC";
    EXPECT_FLOAT_EQ(got.eic, want.eic) << who << " EIC";
    EXPECT_FLOAT_EQ(got.credits, want.credits) << who << " credits";
    EXPECT_FLOAT_EQ(got.city, want.city) << who << " city";
    EXPECT_FLOAT_EQ(got.stateLocal, want.stateLocal) << who << " state and local";
    EXPECT_NEAR(got.monthly, want.monthly, 0.001) << who << " monthly net";
}

// Claimant, no alimony. Payroll 60,000 x 7.65% = 4,590. Federal (head):
// 60,000 - 24,150 = 35,850; 10% of 17,700 + 12% of 18,150 = 3,948. Care: 35%
// of 6,000 = 2,100. Child tax credit 2 x 2,200. EIC: earnings above the
// 58,629 end for two children: 0. Ordering: 2,100 + 4,400 against 3,948
// leaves 2,552, all refundable (15% x 57,500 = 8,625 > 2,552; 1,276 a child);
// credits 6,500 - 2,100 = 4,400. Detroit resident 2.4% of 60,000 - 3 x 600 =
// 1,396.8 -> 1,397. Michigan 4.25% of 60,000 - 3 x 5,900 = 1,797.75 -> 1,798.
// Net (60,000 + 4,400 - 4,590 - 3,195 - 3,948) / 12 = 52,667 / 12.
const Figures kClaimNoAlimony { 4'590, 3'948, 2'100, 4'400, 2'552, 0, 4'400, 1'397, 3'195, 52'667.0f / 12 };
// Other party: payroll 6,885. Federal (single) 73,900: 1,240 + 4,560 + 22% of
// 23,500 = 10,970. Detroit non-resident 1.2% of 90,000 - 600 = 1,072.8 ->
// 1,073. Michigan 4.25% of 84,100 = 3,574.25 -> 3,574. Net (90,000 - 1,800 -
// 6,885 - 4,647 - 10,970) / 12 = 65,698 / 12.
const Figures kPayerNoAlimony { 6'885, 10'970, 0, 0, 0, 0, 0, 1'073, 4'647, 65'698.0f / 12 };
// Alimony 12,000 to the claimant: federal 72,000 - 24,150 = 47,850 gives
// 1,770 + 12% of 30,150 = 5,388; the leftover credit 1,112 is refundable;
// city 2.4% of 70,200 = 1,684.8 -> 1,685; Michigan 4.25% of 54,300 = 2,307.75
// -> 2,308. Net (60,000 + 4,400 - 4,590 - 3,993 - 5,388) / 12 = 50,429 / 12.
const Figures kClaimAlimony { 4'590, 5'388, 2'100, 4'400, 1'112, 0, 4'400, 1'685, 3'993, 50'429.0f / 12 };
// Other party 78,000: federal 1,240 + 4,560 + 22% of 11,500 = 8,330; the
// non-resident city tax is on wages, unchanged; Michigan 4.25% of 72,100 =
// 3,064.25 -> 3,064. Net (88,200 - 6,885 - 4,137 - 8,330) / 12 = 68,848 / 12.
const Figures kPayerAlimony { 6'885, 8'330, 0, 0, 0, 0, 0, 1'073, 4'137, 68'848.0f / 12 };

} // namespace

TEST(CalculateNetIncomes, DetroitResidentAndNonResidentWithChildren)
{
    const TaxRunControls c = DetroitCase();
    RefreshBoth(c);
    CalculateNetIncomes(0, c);
    ExpectFigures(ClaimFigures(), kClaimNoAlimony, "claimant");
    ExpectFigures(PayerFigures(), kPayerNoAlimony, "other party");
    EXPECT_FLOAT_EQ(s.ClaimNetDayCare, 325); // 500 - 2,100 / 12
    EXPECT_FLOAT_EQ(s.ClaimNetDayCareRounded, 325);
    EXPECT_FLOAT_EQ(s.PayerNetDayCare, 0);
    EXPECT_FLOAT_EQ(s.PayerAllowableDeductions, 1'800);
    EXPECT_FLOAT_EQ(s.ClaimPreAdjustNet, s.ClaimMonthlyNet);
    EXPECT_EQ(s.ClaimExemptionsAtRun, 3);
    EXPECT_EQ(s.PayerExemptionsAtRun, 1);
    EXPECT_FLOAT_EQ(s.ClaimEnhancedCTCExtra, 0);
    EXPECT_FLOAT_EQ(s.PayerEnhancedCTCExtra, 0);
}

TEST(CalculateNetIncomes, AlimonyTaxableToThePayeeAndBackWithoutDrift)
{
    const TaxRunControls c = DetroitCase();
    RefreshBoth(c);
    const float award = 12'000;
    CalculateNetIncomes(award, c);
    ExpectFigures(ClaimFigures(), kClaimAlimony, "claimant with alimony");
    ExpectFigures(PayerFigures(), kPayerAlimony, "other party with alimony");
    EXPECT_FLOAT_EQ(s.ClaimAGIForTax, 72'000);
    EXPECT_FLOAT_EQ(s.PayerAGIForTax, 78'000);
    EXPECT_FLOAT_EQ(s.ClaimMichiganTaxBase, 72'000);
    EXPECT_FLOAT_EQ(s.PayerCityTaxBase, 78'000);

    // The alimony model's trial awards run one after the other.
    CalculateNetIncomes(award, c);
    ExpectFigures(ClaimFigures(), kClaimAlimony, "claimant, second run");
    CalculateNetIncomes(0, c);
    ExpectFigures(ClaimFigures(), kClaimNoAlimony, "claimant after the award is dropped");
    ExpectFigures(PayerFigures(), kPayerNoAlimony, "other party after the award is dropped");
    CalculateNetIncomes(0, c);
    ExpectFigures(ClaimFigures(), kClaimNoAlimony, "claimant, run twice");
}

// The run reads the adjusted gross income and the Michigan and city bases of
// the refresh before it, then refreshes: a change that no refresh has seen
// shows in the second run only.
TEST(CalculateNetIncomes, BasesComeFromThePreviousRefresh)
{
    const TaxRunControls c = DetroitCase();
    RefreshBoth(c);
    s.PayerWages = s.PayerWagesPlusSCorpWages = 100'000;
    s.PayerTotalIncome = s.PayerGrossIncome = 100'000;
    CalculateNetIncomes(0, c);
    EXPECT_FLOAT_EQ(s.PayerAGIForTax, 90'000);
    EXPECT_FLOAT_EQ(s.PayerMichiganTaxBase, 90'000);
    EXPECT_FLOAT_EQ(s.PayerAdjustedGross, 100'000);
    CalculateNetIncomes(0, c);
    EXPECT_FLOAT_EQ(s.PayerAGIForTax, 100'000);
    EXPECT_FLOAT_EQ(s.PayerMichiganTaxBase, 100'000);
}

// Claimant files jointly: own W-2 40,000, the new spouse's 60,000, one child.
// Share 0.4. Joint federal 100,000 - 32,200 = 67,800: 2,480 + 12% of 43,000 =
// 7,640; credits 2,200 (nothing refundable); Michigan 4.25% of 100,000 - 3 x
// 5,900 = 3,497.75 -> 3,498. Prorated: federal 3,056, credits 880, state 1,399.2
// -> 1,399. Own payroll 3,060. Net (40,000 + 880 - 3,060 - 1,399 - 3,056) / 12.
TEST(CalculateNetIncomes, JointFilerWithANewSpouse)
{
    resetShared();
    s.ClaimFilingStatus = QStringLiteral("MFJ");
    s.ClaimStateExemptions = 3;
    s.ClaimChildrenUnder17 = 1;
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 40'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 40'000;
    s.ClaimSpouseWages = s.ClaimSpouseWagesPlusSCorpWages = 60'000;
    s.ClaimSpouseTotalIncome = 60'000;
    RunJointClaimantSinglePayer();

    EXPECT_FLOAT_EQ(s.ClaimMFJShare, 0.4f);
    EXPECT_FLOAT_EQ(s.ClaimAdjustedGross, 100'000);
    EXPECT_FLOAT_EQ(s.ClaimPayrollTax, 3'060);
    EXPECT_FLOAT_EQ(s.ClaimSpousePayrollTax, 4'590);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 3'056);
    EXPECT_FLOAT_EQ(s.ClaimChildTaxCredit, 2'200);
    EXPECT_FLOAT_EQ(s.ClaimTaxCredits, 880);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 1'399);
    EXPECT_FLOAT_EQ(s.ClaimCityTax, 0);
    EXPECT_NEAR(s.ClaimMonthlyNet, 33'365.0 / 12, 0.001);
    EXPECT_FLOAT_EQ(s.ClaimEnhancedCTCExtra, 0);
}

TEST(CalculateNetIncomes, JointFilerWithNoHouseholdIncomeHasShareZero)
{
    resetShared();
    s.ClaimFilingStatus = QStringLiteral("MFJ");
    s.ClaimStateExemptions = 2;
    s.ClaimMFJShare = 0.7f; // from an earlier case
    TaxRunControls c = MichiganNoCity();
    c.claim.mfj = true;
    RefreshBoth(c);
    CalculateNetIncomes(0, c);
    EXPECT_FLOAT_EQ(s.ClaimMFJShare, 0);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 0);
    EXPECT_FLOAT_EQ(s.ClaimTaxCredits, 0);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 0);
    EXPECT_FLOAT_EQ(s.ClaimMonthlyNet, 0);
}

// Alimony the run taxes is the payee's own income in her joint return, and
// its deduction comes off the payer's: the shares of the joint tax follow.
// The claimant: own W-2 12,000, the new spouse's 95,000, 48,000 of alimony:
// share 60 / 155. Joint federal on 155,000 - 32,200 = 122,800: 2,480 + 12%
// of 76,000 + 22% of 22,000 = 16,440; her part 6,363.87 -> 6,364 (she
// carried 12 / 107 of it, 1,844, with the alimony left out). The other party:
// own W-2 150,000, the new spouse's 50,000, less the 48,000: share 102 / 152.
TEST(CalculateNetIncomes, TaxedAlimonyCountsInTheJointFilersShares)
{
    const struct {
        float alimony;
        float claimShare, payerShare, claimFederal;
    } cases[] = {
        { 48'000, 60.0f / 155, 102.0f / 152, 6'364 },
        { 0, 12.0f / 107, 150.0f / 200, 951 }, // 12 / 107 of 8,480
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.alimony);
        resetShared();
        s.ClaimFilingStatus = s.PayerFilingStatus = QStringLiteral("MFJ");
        s.ClaimStateExemptions = s.PayerStateExemptions = 2;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = s.ClaimTotalIncome = s.ClaimGrossIncome = 12'000;
        s.ClaimSpouseWages = s.ClaimSpouseWagesPlusSCorpWages = s.ClaimSpouseTotalIncome = 95'000;
        s.PayerWages = s.PayerWagesPlusSCorpWages = s.PayerTotalIncome = s.PayerGrossIncome = 150'000;
        s.PayerSpouseWages = s.PayerSpouseWagesPlusSCorpWages = s.PayerSpouseTotalIncome = 50'000;
        TaxRunControls c = MichiganNoCity();
        c.claim.mfj = c.payer.mfj = true;
        RefreshBoth(c);
        CalculateNetIncomes(k.alimony, c);
        EXPECT_FLOAT_EQ(s.ClaimMFJShare, k.claimShare);
        EXPECT_FLOAT_EQ(s.PayerMFJShare, k.payerShare);
        EXPECT_FLOAT_EQ(s.ClaimFederalTax, k.claimFederal);
    }
}

// A new spouse's capital loss can make the joint household's income 0 or
// less while the party's own is not: the share is then held to 0..1, never a
// multiple of the joint tax (the sum 3,000 - 3,000 + 1e-10 made it 3e13).
// Claimant files jointly, no children under 17. Case 1: own W-2 3,000, the
// spouse's long-term loss 3,000: joint AGI 0, no federal or Michigan tax, no
// credits; share 1. Own payroll 7.65% of 3,000 = 229.5 -> 230. Net
// (3,000 - 230) / 12. Case 2: own long-term loss 1,000, the spouse's W-2
// 50,000: the formula's share is -1,000 / 49,000; held to 0, the party carries
// none of the joint federal (1,680) or Michigan tax.
TEST(CalculateNetIncomes, JointFilerShareStaysWithinTheHousehold)
{
    const struct {
        float ownWages, ownLoss, spouseWages, spouseLoss;
        float share, payroll, monthlyNet;
    } cases[] = {
        { 3'000, 0, 0, -3'000, 1, 230, 2'770.0f / 12 },
        { 0, -1'000, 50'000, 0, 0, 0, -1'000.0f / 12 },
    };
    for (const auto& k : cases) {
        resetShared();
        s.ClaimFilingStatus = QStringLiteral("MFJ");
        s.ClaimStateExemptions = 2;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = k.ownWages;
        s.ClaimLongTermGains = k.ownLoss;
        s.ClaimTotalIncome = s.ClaimGrossIncome = k.ownWages + k.ownLoss;
        s.ClaimSpouseWages = s.ClaimSpouseWagesPlusSCorpWages = k.spouseWages;
        s.ClaimSpouseLongTermGains = k.spouseLoss;
        s.ClaimSpouseTotalIncome = k.spouseWages + k.spouseLoss;
        RunJointClaimantSinglePayer();
        EXPECT_FLOAT_EQ(s.ClaimMFJShare, k.share) << k.ownWages;
        EXPECT_FLOAT_EQ(s.ClaimFederalTax, 0) << k.ownWages;
        EXPECT_FLOAT_EQ(s.ClaimTaxCredits, 0) << k.ownWages;
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 0) << k.ownWages;
        EXPECT_FLOAT_EQ(s.ClaimPayrollTax, k.payroll) << k.ownWages;
        EXPECT_NEAR(s.ClaimMonthlyNet, k.monthlyNet, 0.001) << k.ownWages;
    }
}

// Other party, single and self-employed: business A 40,000, business B -10,000.
// Self-employment tax on 30,000 x 92.35% = 27,705: 12.4% + 2.9% = 4,238.865 ->
// 4,239, half 2,119.4325. Business deduction at the refresh: T = 30,000 -
// 2,119.43 - 16,100 = 11,780.57; A bears B's loss and the whole half of the
// self-employment tax (B earns nothing), 20% of 27,880.57 = 5,576.11, held to
// 20% of T = 2,356.11. Federal on 11,780.57 - 2,356.11 = 9,424.46: 942.
// Michigan adds the half of the self-employment tax back: 4.25% of 30,000 -
// 5,900 = 1,024.25 -> 1,024. Net (30,000 - 4,239 - 1,024 - 942) / 12 =
// 23,795 / 12.
TEST(CalculateNetIncomes, SelfEmployedWithABusinessLoss)
{
    resetShared();
    s.ClaimFilingStatus = QStringLiteral("Single");
    s.PayerFilingStatus = QStringLiteral("Single");
    s.PayerStateExemptions = 1;
    s.PayerBusAWages = 40'000;
    s.PayerBusBWages = -10'000;
    s.PayerBusinessIncome = s.PayerIncomeSubjectToSE = 30'000;
    s.PayerTotalIncome = s.PayerGrossIncome = 30'000;
    TaxRunControls c = MichiganNoCity();
    c.claim.single = c.payer.single = true;
    c.payer.eicCheck = true;
    RefreshBoth(c);
    CalculateNetIncomes(0, c);

    EXPECT_NEAR(s.PayerBusinessDeduction, 2'356.11, 0.005);
    EXPECT_FLOAT_EQ(s.PayerBusinessLossCarryover, 0);
    EXPECT_NEAR(s.PayerIncomeOutsideFederalBase, 2'356.11, 0.005);
    EXPECT_FLOAT_EQ(s.PayerPayrollTax, 4'239);
    EXPECT_NEAR(s.PayerHalfSETax, 2'119.4325, 0.001);
    EXPECT_FLOAT_EQ(s.PayerFederalTax, 942);
    EXPECT_NEAR(s.PayerAGIForTax, 30'000 - 2'119.4325, 0.002); // the deduction added back
    EXPECT_FLOAT_EQ(s.PayerEarnedIncomeCredit, 0); // 27,880.57 of earnings, above 19,540
    EXPECT_FLOAT_EQ(s.PayerMichiganTaxable, 30'000);
    EXPECT_FLOAT_EQ(s.PayerStateLocalTax, 1'024);
    EXPECT_NEAR(s.PayerMonthlyNet, 23'795.0 / 12, 0.001);
}

// A negative self-employment income bears no payroll tax; the shared value
// keeps its sign for the credits' earned income, run after run.
TEST(CalculateNetIncomes, NegativeSelfEmploymentIncomeBearsNoPayrollTax)
{
    resetShared();
    s.ClaimFilingStatus = QStringLiteral("Single");
    s.PayerFilingStatus = QStringLiteral("Single");
    s.ClaimBusAWages = 5'000;
    s.ClaimBusBWages = -10'000;
    s.ClaimBusinessIncome = s.ClaimIncomeSubjectToSE = -5'000;
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 50'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 45'000;
    TaxRunControls c = MichiganNoCity();
    c.claim.single = c.payer.single = true;
    c.claim.eicCheck = true;
    RefreshBoth(c);
    CalculateNetIncomes(0, c);
    EXPECT_FLOAT_EQ(s.ClaimIncomeSubjectToSE, -5'000);
    EXPECT_FLOAT_EQ(s.ClaimPayrollTax, 3'825); // wages only
    EXPECT_FLOAT_EQ(s.ClaimHalfSETax, 0);
    EXPECT_FLOAT_EQ(s.ClaimBusinessLossCarryover, -5'000);
    EXPECT_FLOAT_EQ(s.ClaimBusinessDeduction, 0);
}

// Single, 67 or older and born after 1952: social security 6,000 and pensions
// 30,000. S = 6,000 + 0 + 2 x 5,900 = 17,800 < 20,000, so the age-67 deduction
// is taken: Michigan taxable 36,000 + 11,800 - 20,000 = 27,800, tax 4.25% of
// 16,000 = 680. Social security: provisional 30,000 + 3,000 = 33,000, taxable
// min(4,000, 3,000), so 3,000 is not taxed. Federal (65 or older): 33,000 -
// 16,100 - 2,050 - 6,000 = 8,850: 885. Pensions are exempt from the city base.
TEST(CalculateNetIncomes, PensionerOverSixtySevenTakesTheAgeDeduction)
{
    resetShared();
    s.ClaimFilingStatus = QStringLiteral("Single");
    s.ClaimStateExemptions = 2;
    s.ClaimSocialSecurityBenefits = 6'000;
    s.ClaimPensionIncome = 30'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 36'000;
    s.PayerFilingStatus = QStringLiteral("Single");
    TaxRunControls c = MichiganNoCity();
    c.claim.single = c.payer.single = true;
    c.claim.sd = true;
    c.claim.age65 = true;
    TaxRunHooks hooks;
    int pensionCalls = 0;
    hooks.getPensionDeduction = [&](Party p) {
        if (p == Party::Claimant) {
            ++pensionCalls;
            s.ClaimPensionDeduction = 0;
        } else {
            s.PayerPensionDeduction = 0;
        }
    };
    RefreshBoth(c, hooks);
    CalculateNetIncomes(0, c, hooks);

    // Each of the two refreshes asks the pension window.
    EXPECT_GE(pensionCalls, 2);
    EXPECT_FLOAT_EQ(s.ClaimMichiganAge67Deduction, 20'000);
    EXPECT_FLOAT_EQ(s.ClaimPensionDeduction, 20'000);
    EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, 27'800);
    EXPECT_FLOAT_EQ(s.ClaimLocalTaxable, 0);
    EXPECT_EQ(s.ClaimAge65Flag, Variant(true));
    EXPECT_FLOAT_EQ(s.ClaimNontaxableSocialSecurity, 3'000);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 885);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 680);
    EXPECT_FLOAT_EQ(s.ClaimPayrollTax, 0);
    EXPECT_NEAR(s.ClaimMonthlyNet, 34'435.0 / 12, 0.001);
}

// Single, W-2 146,000 plus 14,000 of overtime premium: the overtime base is
// capped at 12,500 and loses 10% of the 10,000 above 150,000: 11,500. Adjusted
// gross 148,500. Payroll 7.65% of 160,000 = 12,240. Federal 148,500 - 16,100 =
// 132,400: 1,240 + 4,560 + 12,166 + 24% of 26,700 = 24,374. Michigan 4.25% of
// 148,500 - 2 x 5,900 = 5,809.75 -> 5,810. Net (160,000 - 12,240 - 5,810 -
// 24,374) / 12 = 117,576 / 12.
TEST(CalculateNetIncomes, OvertimeAboveThePhaseOutStart)
{
    resetShared();
    s.ClaimFilingStatus = QStringLiteral("Single");
    s.ClaimStateExemptions = 2;
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 146'000;
    s.ClaimOvertimePremium = 14'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 160'000;
    s.PayerFilingStatus = QStringLiteral("Single");
    TaxRunControls c = MichiganNoCity();
    c.claim.single = c.payer.single = true;
    RefreshBoth(c);
    CalculateNetIncomes(0, c);
    EXPECT_FLOAT_EQ(s.ClaimOvertimeDeduction, 11'500);
    EXPECT_FLOAT_EQ(s.ClaimTipsDeduction, 0);
    EXPECT_FLOAT_EQ(s.ClaimAdjustedGross, 148'500);
    EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, 148'500);
    EXPECT_FLOAT_EQ(s.ClaimPayrollTax, 12'240);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 24'374);
    EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, 5'810);
    EXPECT_NEAR(s.ClaimMonthlyNet, 117'576.0 / 12, 0.001);
}

// A typed state or city tax follows the Michigan taxable income once the
// alimony moves it; 40% or more, or no income, is taken as typed.
TEST(CalculateNetIncomes, TypedTaxesAreRescaledByTheAlimony)
{
    struct Case {
        const char* name;
        float claimEntered, payerEntered, alimony;
        float claimTax, payerTax;
    };
    // clang-format off
    const Case cases[] = {
        { "no alimony: as typed",                  3'000,  3'000,     0,  3'000,  3'000 },
        // 3,000 / 60,000 x 66,000 and x 54,000
        { "alimony 6,000",                         3'000,  3'000, 6'000,  3'300,  2'700 },
        { "nothing typed",                             0,      0, 6'000,      0,      0 },
        // 25,000 / 60,000 is above 40%: as typed; 23,999 / 60,000 is below
        { "above 40% of the income: as typed",    25'000, 23'999, 6'000, 25'000, 21'599 },
        // The other party's income less 66,000 is -6,000: a tax, never a refund
        { "alimony beyond the income: nothing",    3'000,  3'000, 66'000, 6'300,      0 },
    };
    // clang-format on
    for (const auto& k : cases) {
        resetShared();
        s.ClaimFilingStatus = s.PayerFilingStatus = QStringLiteral("Single");
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = s.ClaimTotalIncome = s.ClaimGrossIncome = 60'000;
        s.PayerWages = s.PayerWagesPlusSCorpWages = s.PayerTotalIncome = s.PayerGrossIncome = 60'000;
        s.ClaimStateTaxAmount = k.claimEntered;
        s.PayerLocalTaxAmount = k.payerEntered;
        TaxRunControls c = MichiganNoCity();
        c.claim.single = c.payer.single = true;
        c.claim.stateTaxCombo = QStringLiteral("Other State");
        RefreshBoth(c);
        CalculateNetIncomes(k.alimony, c);
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, k.claimTax) << k.name;
        EXPECT_FLOAT_EQ(s.PayerCityTax, k.payerTax) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimCityTax, 0) << k.name;
    }
}

TEST(CalculateNetIncomes, FilingSeparatelyHasNoCareCredit)
{
    const TaxRunControls base = DetroitCase();
    TaxRunControls c = base;
    c.claim.headHouse = false;
    c.claim.married = true;
    s.ClaimFilingStatus = QStringLiteral("MarriedSep");
    RefreshBoth(c);
    CalculateNetIncomes(0, c);
    EXPECT_FLOAT_EQ(s.ClaimChildCareCredit, 0);
    EXPECT_FLOAT_EQ(s.ClaimNetDayCare, 500);
    EXPECT_FLOAT_EQ(s.ClaimNetDayCareRounded, 500);
    EXPECT_FLOAT_EQ(s.ClaimEarnedIncomeCredit, 0);
}

// An unchecked earned-income box gives no credit and so no Michigan credit.
// Single, W-2 15,000, one child: the credit for one child is the maximum 4,427
// (earnings 13,020 .. 23,890); Michigan 4.25% of 15,000 - 2 x 5,900 = 136 less
// 30% of 4,427 = 1,328.1 gives -1,192.1 -> -1,192.
TEST(CalculateNetIncomes, EarnedIncomeCreditOnlyWhenChecked)
{
    for (const bool checked : { true, false }) {
        resetShared();
        s.ClaimFilingStatus = s.PayerFilingStatus = QStringLiteral("Single");
        s.ClaimStateExemptions = 2;
        s.ClaimEICChildren = 1;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = s.ClaimTotalIncome = s.ClaimGrossIncome = 15'000;
        TaxRunControls c = MichiganNoCity();
        c.claim.single = c.payer.single = true;
        c.claim.eicCheck = checked;
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_FLOAT_EQ(s.ClaimEarnedIncomeCredit, checked ? 4'427 : 0) << checked;
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, checked ? -1'192 : 136) << checked;
    }
}


// The credit without a qualifying child is for filers 25 to 64: one who is 65
// at the year's end, or a joint couple both 65, gets none, while a child keeps
// the credit whatever the age. Earnings of 9,000 earn the whole 664 without a
// child (8,680 .. 10,860) and 4,427 x 9,000 / 13,020 = 3,060.14 with one.
TEST(CalculateNetIncomes, EarnedIncomeCreditWithoutAChildStopsAtAge65)
{
    struct Case {
        const char* name;
        bool joint, age65, spouseAge65;
        int16_t children;
        float credit;
    };
    const Case cases[] = {
        { "single under 65", false, false, false, 0, 664 },
        { "single at 65", false, true, false, 0, 0 },
        { "single at 65 with a child", false, true, false, 1, 3'060.14f },
        { "joint, only the new spouse 65", true, false, true, 0, 664 },
        { "joint, only the party 65", true, true, false, 0, 664 },
        { "joint, both 65", true, true, true, 0, 0 },
        { "joint, both 65, with a child", true, true, true, 1, 3'060.14f },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        s.ClaimFilingStatus = k.joint ? QStringLiteral("MFJ") : QStringLiteral("Single");
        s.PayerFilingStatus = QStringLiteral("Single");
        s.ClaimStateExemptions = int16_t(1 + (k.joint ? 1 : 0) + k.children);
        s.ClaimEICChildren = k.children;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = s.ClaimTotalIncome = s.ClaimGrossIncome = 9'000;
        TaxRunControls c = MichiganNoCity();
        c.claim.single = !k.joint;
        c.claim.mfj = k.joint;
        c.payer.single = true;
        c.claim.age65 = k.age65;
        c.claim.spouseAge65 = k.spouseAge65;
        c.claim.eicCheck = true;
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_NEAR(s.ClaimEarnedIncomeCredit, k.credit, 0.005);
    }
}

// IRC 32(i): investment income above 12,200 takes the credit away, and a net
// capital loss counts as no gain rather than lowering the interest beside it.
// Wages 20,000 and one child earn 4,427 (the plateau).
TEST(CalculateNetIncomes, EarnedIncomeCreditInvestmentIncomeHasNoNegativeGains)
{
    struct Case {
        const char* name;
        float taxFree, longTerm, shortTerm, spouseLongTerm;
        bool joint;
        float credit;
    };
    // clang-format off
    const Case cases[] = {
        { "tax-free interest alone above the limit",   15'000,       0,     0,       0, false,     0 },
        { "a capital loss does not lower it",          15'000, -20'000,     0,       0, false,     0 },
        { "interest below the limit beside a loss",    10'000,  -5'000,     0,       0, false, 4'427 },
        { "gains add to the interest",                 10'000,   5'000,     0,       0, false,     0 },
        { "a short-term loss nets with the gains",     10'000,   5'000, -4'000,      0, false, 4'427 },
        { "the new spouse's loss does not lower it",   15'000,       0,     0, -20'000, true,      0 },
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        s.ClaimFilingStatus = k.joint ? QStringLiteral("MFJ") : QStringLiteral("Single");
        s.PayerFilingStatus = QStringLiteral("Single");
        s.ClaimStateExemptions = k.joint ? 3 : 2;
        s.ClaimEICChildren = 1;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = 20'000;
        s.ClaimTaxFreeIncome = k.taxFree;
        s.ClaimLongTermGains = k.longTerm;
        s.ClaimShortTermGains = s.ClaimShortTermPlusPassThru = k.shortTerm;
        s.ClaimTotalIncome = s.ClaimGrossIncome = 20'000 + k.taxFree + k.longTerm + k.shortTerm;
        s.ClaimSpouseLongTermGains = s.ClaimSpouseTotalIncome = k.spouseLongTerm;
        TaxRunControls c = MichiganNoCity();
        c.claim.single = !k.joint;
        c.claim.mfj = k.joint;
        c.payer.single = true;
        c.claim.eicCheck = true;
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_NEAR(s.ClaimEarnedIncomeCredit, k.credit, 0.005);
    }
}

// Michigan's deduction at age 67 is taken against all income, the alimony
// the run adds included: 4,000 of interest leaves 16,000 of it for the
// alimony. Born 1946-1952, one exemption: 4,000 + 30,000 - 20,000 - 5,900 =
// 8,100 at 4.25% = 344. Born after 1952 (no exemption allowance, social
// security none): 4,000 + 30,000 - 20,000 = 14,000 gives 595. Without
// alimony nothing is taxed.
TEST(CalculateNetIncomes, AlimonyReceivedMeetsWhatTheAge67DeductionLeaves)
{
    struct Case {
        const char* name;
        bool before1953;
        float alimony, michigan;
    };
    const Case cases[] = {
        { "born 1946-1952", true, 30'000, 344 },
        { "born 1946-1952, no alimony", true, 0, 0 },
        { "born after 1952", false, 30'000, 595 },
        { "born after 1952, no alimony", false, 0, 0 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        TaxRunControls c = ClaimantFilingAs(QStringLiteral("Single"));
        c.claim.sd4652 = k.before1953;
        c.claim.sd = !k.before1953;
        s.ClaimStateExemptions = s.PayerStateExemptions = 1;
        s.ClaimShortTermGains = s.ClaimShortTermPlusPassThru = 4'000;
        s.ClaimTotalIncome = s.ClaimGrossIncome = 4'000;
        s.PayerWages = s.PayerWagesPlusSCorpWages = s.PayerTotalIncome = s.PayerGrossIncome = 150'000;
        RefreshBoth(c);
        CalculateNetIncomes(k.alimony, c);
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, k.michigan);
        // What the party is shown stays at 0.
        EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, 0);
    }
}

namespace {

// One party's case for the claimant's side of a run; the other party single
// with nothing.
struct LawCase {
    const char* name;
    std::function<void(TaxRunControls&)> enter;
    std::function<void()> check;
};

void RunClaimant(const LawCase& k)
{
    resetShared();
    s.PayerFilingStatus = QStringLiteral("Single");
    TaxRunControls c = MichiganNoCity();
    c.payer.single = true;
    k.enter(c);
    RefreshBoth(c);
    CalculateNetIncomes(0, c);
    SCOPED_TRACE(k.name);
    k.check();
    // A second run on the same entries gives the same figures.
    CalculateNetIncomes(0, c);
    k.check();
}

void HeadOfHousehold(TaxRunControls& c, float wages, float tips, float overtime)
{
    s.ClaimFilingStatus = QStringLiteral("Head");
    s.ClaimStateExemptions = 2;
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = wages;
    s.ClaimEmployeeTips = tips;
    s.ClaimOvertimePremium = overtime;
    s.ClaimTotalIncome = s.ClaimGrossIncome = wages + tips + overtime;
    c.claim.headHouse = true;
    c.claim.eicCheck = true;
}

void Joint(TaxRunControls& c, float wages, float spouseWages)
{
    s.ClaimFilingStatus = QStringLiteral("MFJ");
    s.ClaimStateExemptions = 3;
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = wages;
    s.ClaimTotalIncome = s.ClaimGrossIncome = wages;
    s.ClaimSpouseWages = s.ClaimSpouseWagesPlusSCorpWages = spouseWages;
    s.ClaimSpouseTotalIncome = spouseWages;
    c.claim.mfj = true;
}

} // namespace

// The 2026 law's figures through the whole run: tips and overtime are wages,
// earned income for the credits, and deductions below the adjusted gross
// income; every test of that income reads it before them.
TEST(CalculateNetIncomes, TipsOvertimeAndTheLawsAdjustedGrossIncome)
{
    const LawCase cases[] = {
        // One child of 10; wages 25,000 and tips 24,000: the adjusted gross
        // income and the earned income are 49,000; the credit 4,427 - 15.98%
        // x 25,110 = 414.42. Federal 49,000 - 24,150 - 24,000 = 850: 85.
        { "head, wages and tips",
            [](TaxRunControls& c) {
                HeadOfHousehold(c, 25'000, 24'000, 0);
                s.ClaimEICChildren = 1;
                s.ClaimChildrenUnder17 = 1;
            },
            [] {
                EXPECT_FLOAT_EQ(s.ClaimAGIForTax, 49'000);
                EXPECT_FLOAT_EQ(s.ClaimTipsDeduction, 24'000);
                EXPECT_NEAR(s.ClaimEarnedIncomeCredit, 414.42, 0.005);
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 85);
            } },
        // The same without tips: wages 49,000 alone give the same credit and
        // a federal tax on 24,850 of 1,770 + 12% of 7,150 = 2,628.
        { "head, no tips",
            [](TaxRunControls& c) {
                HeadOfHousehold(c, 49'000, 0, 0);
                s.ClaimEICChildren = 1;
                s.ClaimChildrenUnder17 = 1;
            },
            [] {
                EXPECT_FLOAT_EQ(s.ClaimAGIForTax, 49'000);
                EXPECT_FLOAT_EQ(s.ClaimTipsDeduction, 0);
                EXPECT_NEAR(s.ClaimEarnedIncomeCredit, 414.42, 0.005);
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 2'628);
            } },
        // Wages 13,700, tips 8,000, overtime 6,000; four children under 17
        // (three for the earned income credit), care 800 a month for three.
        // Earned income and AGI 27,700: credit 8,231 - 21.06% x 3,810 =
        // 7,428.61. No federal tax, so no care credit and all 8,800 of the
        // child tax credit left over: refundable 15% of 25,200 = 3,780.
        { "head, wages, tips and overtime, four children",
            [](TaxRunControls& c) {
                HeadOfHousehold(c, 13'700, 8'000, 6'000);
                s.ClaimEICChildren = 3;
                s.ClaimChildrenUnder17 = 4;
                s.ClaimCareCreditChildren = 3;
                s.ClaimChildCare = 800;
            },
            [] {
                EXPECT_FLOAT_EQ(s.ClaimAGIForTax, 27'700);
                EXPECT_NEAR(s.ClaimEarnedIncomeCredit, 7'428.61, 0.005);
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 0);
                EXPECT_FLOAT_EQ(s.ClaimChildCareCredit, 0);
                EXPECT_FLOAT_EQ(s.ClaimAdditionalCTC, 3'780);
            } },
        // Single, 65, wages 70,000 and tips 10,000: the senior deduction
        // reads 80,000, 6,000 - 6% x 5,000 = 5,700. Federal 80,000 - 10,000
        // - 18,150 - 5,700 = 46,150: 1,240 + 12% x 33,750 = 5,290.
        { "senior deduction phased out by the income before tips",
            [](TaxRunControls& c) {
                s.ClaimFilingStatus = QStringLiteral("Single");
                s.ClaimStateExemptions = 1;
                s.ClaimWages = s.ClaimWagesPlusSCorpWages = 70'000;
                s.ClaimEmployeeTips = 10'000;
                s.ClaimTotalIncome = s.ClaimGrossIncome = 80'000;
                c.claim.single = true;
                c.claim.age65 = true;
            },
            [] {
                EXPECT_FLOAT_EQ(s.ClaimAGIForTax, 80'000);
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 5'290);
            } },
        // Single, wages 150,000, an S corporation's 50,000 and short-term
        // gains 10,000: AGI 210,000, T = 193,900 is below the threshold, so
        // the business deduction is 10,000. Investment income tax on the
        // smaller of 10,000 and 210,000 - 200,000: 380. Federal on 183,900:
        // 17,966 + 24% x 78,200 = 36,734, with the 380: 37,114.
        { "investment income tax reads the adjusted gross income",
            [](TaxRunControls& c) {
                s.ClaimFilingStatus = QStringLiteral("Single");
                s.ClaimStateExemptions = 1;
                s.ClaimWages = s.ClaimWagesPlusSCorpWages = 150'000;
                s.ClaimBusCPass = 50'000;
                s.ClaimBusinessIncome = 50'000;
                s.ClaimShortTermGains = 10'000;
                s.ClaimTotalIncome = s.ClaimGrossIncome = 210'000;
                c.claim.single = true;
            },
            [] {
                EXPECT_FLOAT_EQ(s.ClaimBusinessDeduction, 10'000);
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 37'114);
            } },
        // Single, self-employment profit 30,000 and nothing else: half 2,119.43,
        // business deduction 20% of 30,000 - 2,119.43 - 16,100 = 2,356.11,
        // federal 10% of 9,424.46 = 942.
        { "self-employed single",
            [](TaxRunControls& c) {
                s.ClaimFilingStatus = QStringLiteral("Single");
                s.ClaimStateExemptions = 1;
                s.ClaimBusAWages = 30'000;
                s.ClaimBusinessIncome = s.ClaimIncomeSubjectToSE = 30'000;
                s.ClaimTotalIncome = s.ClaimGrossIncome = 30'000;
                c.claim.single = true;
            },
            [] {
                EXPECT_NEAR(s.ClaimHalfSETax, 2'119.43, 0.005);
                EXPECT_NEAR(s.ClaimBusinessDeduction, 2'356.11, 0.005);
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 942);
            } },
        // Joint, wages 208,000 and the new spouse's 52,000: additional
        // Medicare 0.9% of 10,000 = 90, the party's share 0.8 of it: 14,455 +
        // 72; the spouse's 3,978 + 18.
        { "joint additional Medicare tax",
            [](TaxRunControls& c) { Joint(c, 208'000, 52'000); },
            [] {
                EXPECT_FLOAT_EQ(s.ClaimMFJShare, 0.8f);
                EXPECT_FLOAT_EQ(s.ClaimPayrollTax, 14'527);
                EXPECT_FLOAT_EQ(s.ClaimSpousePayrollTax, 3'996);
            } },
        // Joint, wages 40,000 and 0, one child of 0 in care at 400 a month:
        // the spouse earns nothing, so no care credit. Federal 10% of 7,800.
        { "joint care credit, a spouse without earnings",
            [](TaxRunControls& c) {
                Joint(c, 40'000, 0);
                s.ClaimCareCreditChildren = 1;
                s.ClaimChildCare = 400;
            },
            [] {
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 780);
                EXPECT_FLOAT_EQ(s.ClaimChildCareCredit, 0);
                EXPECT_FLOAT_EQ(s.ClaimNetDayCare, 400);
            } },
        // The spouse earns 2,000: expenses count up to 2,000 at 36% (joint
        // AGI 42,000): 720, within the joint federal 980 (the party's share
        // 40 / 42 of it is 933).
        { "joint care credit, the smaller spouse's earnings",
            [](TaxRunControls& c) {
                Joint(c, 40'000, 2'000);
                s.ClaimCareCreditChildren = 1;
                s.ClaimChildCare = 400;
            },
            [] {
                EXPECT_FLOAT_EQ(s.ClaimFederalTax, 933);
                EXPECT_FLOAT_EQ(s.ClaimChildCareCredit, 720);
            } },
        // The spouse's self-employment profit 2,000 counts net of its half
        // tax, 141.30: 1,858.70 at 36% = 669.13 -> 669.
        { "joint care credit, a self-employed spouse",
            [](TaxRunControls& c) {
                Joint(c, 40'000, 0);
                s.ClaimSpouseBusAWages = 2'000;
                s.ClaimSpouseBusinessIncome = s.ClaimSpouseIncomeSubjectToSE = 2'000;
                s.ClaimSpouseTotalIncome = 2'000;
                s.ClaimCareCreditChildren = 1;
                s.ClaimChildCare = 400;
            },
            [] { EXPECT_FLOAT_EQ(s.ClaimChildCareCredit, 669); } },
    };
    for (const auto& k : cases)
        RunClaimant(k);
}

// The overtime deduction's phase-out reads the adjusted gross income after
// the deductible half of the self-employment tax, already at the refresh
// before the first run. Single, wages 140,000, overtime 12,500, profit
// 20,000: AGI 172,500 - 1,412.96 (the half on 18,470 of earnings with 32,000
// of room under the wage base) = 171,087.04; 12,500 less 10% of 21,087 =
// 10,391.30.
TEST(CalculateNetIncomes, OvertimePhaseOutAfterTheHalfSelfEmploymentTax)
{
    resetShared();
    s.ClaimFilingStatus = s.PayerFilingStatus = QStringLiteral("Single");
    s.ClaimStateExemptions = 1;
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 140'000;
    s.ClaimOvertimePremium = 12'500;
    s.ClaimBusAWages = 20'000;
    s.ClaimBusinessIncome = s.ClaimIncomeSubjectToSE = 20'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 172'500;
    TaxRunControls c = MichiganNoCity();
    c.claim.single = c.payer.single = true;
    RefreshBoth(c);
    EXPECT_NEAR(s.ClaimOvertimeDeduction, 10'391.30, 0.005);
    const float federalBase = s.ClaimAdjustedGross;
    CalculateNetIncomes(0, c);
    EXPECT_NEAR(s.ClaimHalfSETax, 1'412.955, 0.005);
    EXPECT_NEAR(s.ClaimOvertimeDeduction, 10'391.30, 0.005);
    EXPECT_FLOAT_EQ(s.ClaimAdjustedGross, federalBase);
    EXPECT_NEAR(s.ClaimAGIForTax, 172'500 - 1'412.955, 0.02); // within a float step
}

// The overtime deduction's phase-out reads the law's adjusted gross income,
// in which social security benefits count only as far as the tax reaches
// them, already at the refresh of a fresh case. Single, wages 140,000,
// overtime 12,500, benefits 20,000: provisional 152,500 + 10,000 taxes 85%
// of the benefits, 17,000; AGI 169,500; 12,500 less 10% of 19,500 = 10,550
// (with every benefit counted, 10,250).
TEST(CalculateNetIncomes, OvertimePhaseOutReadsOnlyTheTaxedBenefits)
{
    resetShared();
    s.ClaimFilingStatus = s.PayerFilingStatus = QStringLiteral("Single");
    s.ClaimStateExemptions = 1;
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 140'000;
    s.ClaimOvertimePremium = 12'500;
    s.ClaimSocialSecurityBenefits = 20'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 172'500;
    TaxRunControls c = MichiganNoCity();
    c.claim.single = c.payer.single = true;
    RefreshBoth(c);
    EXPECT_NEAR(s.ClaimOvertimeDeduction, 10'550, 0.005) << "refresh";
    for (const char* run : { "first run", "second run" }) {
        CalculateNetIncomes(0, c);
        EXPECT_NEAR(s.ClaimNontaxableSocialSecurity, 3'000, 0.005) << run;
        EXPECT_NEAR(s.ClaimOvertimeDeduction, 10'550, 0.005) << run;
        EXPECT_NEAR(s.ClaimAGIForTax, 169'500, 0.02) << run;
    }
}

// The business deduction's 20% cap and its thresholds read the taxable income
// before the deduction, in which social security benefits count only as far
// as the benefits worksheet taxes them. Form 8995 and the benefits worksheet
// by hand; every party draws nothing but the profit of business A (no wages,
// so no wage limit) and the benefits. Half SE tax: 30,000 -> 2,119.43,
// 24,000 -> 1,695.55, 60,000 -> 4,238.87, 270,000 -> 15,054.50. The refresh
// of a fresh case, before any run, has the deduction already; a first and a
// second run give the same figures.
TEST(CalculateNetIncomes, BusinessDeductionReadsOnlyTheTaxedBenefits)
{
    struct Case {
        const char* name;
        bool joint;
        float profit, benefits, spouseBenefits;
        bool age65;
        int16_t trade;
        double nontaxable, deduction; // to the cent
        float federal; // the party's
    };
    // clang-format off
    const Case cases[] = {
        // Provisional 30,000 - 2,119.43 + 10,000 = 37,880.57; taxable
        // 85% of 3,880.57 + 4,500 = 7,798.48, so 12,201.52 untaxed. AGI
        // 35,679.05, T = 19,579.05: the cap 3,915.81 binds (20% of QBI
        // 27,880.57 is 5,576.11). Federal on 15,663.24: 1,240 + 12% of
        // 3,263.24 = 1,631.59.
        { "single, the cap binds", false, 30'000, 20'000, 0, false, 0, 12'201.52, 3'915.81, 1'632 },
        // The same at 65: T = 35,679.05 - 16,100 - 2,050 - 6,000 (the senior
        // deduction reads the AGI 35,679.05, under 75,000) = 11,529.05; cap
        // 2,305.81. Federal 10% of 9,223.24.
        { "single at 65, the senior deduction", false, 30'000, 20'000, 0, true, 0, 12'201.52, 2'305.81, 922 },
        // Provisional 22,304.45 + 2,000 = 24,304.45 is under 25,000: no
        // benefit is taxed. T = 22,304.45 - 16,100 = 6,204.45, cap 1,240.89.
        // Federal 10% of 4,963.56.
        { "single, benefits wholly untaxed", false, 24'000, 4'000, 0, false, 0, 4'000, 1'240.89, 496 },
        // No benefits: T = 27,880.57 - 16,100 = 11,780.57, cap 2,356.11;
        // federal 10% of 9,424.46.
        { "single, no benefits", false, 30'000, 0, 0, false, 0, 0, 2'356.11, 942 },
        // Joint; the new spouse draws the benefits, 24,000. Provisional
        // 60,000 - 4,238.87 + 12,000 = 67,761.14 over 44,000: taxable
        // 85% of 23,761.14 + 6,000 = 26,196.96, held to 85% of 24,000 =
        // 20,400; 3,600 untaxed. AGI 76,161.14, T = 43,961.14, cap 8,792.23
        // (20% of QBI 11,152.23). Joint federal on 35,168.91: 2,480 + 12% of
        // 10,368.91 = 3,724.27 -> 3,724, the party's 60 / 84 of it: 2,660.
        { "joint, the spouse's benefits", true, 60'000, 0, 24'000, false, 0, 3'600, 8'792.23, 2'660 },
        // A service trade above the threshold: benefits 40,000, 85% taxed,
        // 6,000 untaxed. T = 270,000 - 15,054.50 + 34,000 - 16,100 =
        // 272,845.50, inside the phase-in range (with all the benefits it
        // would be 278,845.50, past its end, and no deduction): applicable
        // share g = (276,750 - 272,845.50) / 75,000 = 0.052060; 20% of QBI
        // 254,945.50 = 50,989.10, no wages, so 50,989.10 x g x g = 138.19;
        // but the share g of the income left, 13,272.45, passes 1,000, so
        // the minimum 400 stands. Federal on 272,445.50: 58,448 to 256,225,
        // 35% above: 64,125.18.
        { "single service trade in the phase-in range", false, 270'000, 40'000, 0, false, 1, 6'000, 400, 64'125 },
    };
    // clang-format on
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        TaxRunControls c = ClaimantFilingAs(k.joint ? QStringLiteral("MFJ") : QStringLiteral("Single"));
        s.ClaimStateExemptions = k.joint ? 2 : 1;
        s.ClaimBusAWages = k.profit;
        s.ClaimBusinessIncome = s.ClaimIncomeSubjectToSE = k.profit;
        s.ClaimSocialSecurityBenefits = k.benefits;
        s.ClaimTotalIncome = s.ClaimGrossIncome = k.profit + k.benefits;
        s.ClaimSpouseSocialSecurityBenefits = s.ClaimSpouseTotalIncome = k.spouseBenefits;
        c.claim.age65 = k.age65;
        c.claim.trade[0][0] = k.trade;

        RefreshBoth(c);
        EXPECT_NEAR(s.ClaimBusinessDeduction, k.deduction, 0.005) << "refresh";
        for (const char* run : { "first run", "second run" }) {
            CalculateNetIncomes(0, c);
            EXPECT_NEAR(s.ClaimNontaxableSocialSecurity, k.nontaxable, 0.005) << run;
            EXPECT_NEAR(s.ClaimBusinessDeduction, k.deduction, 0.005) << run;
            EXPECT_FLOAT_EQ(s.ClaimFederalTax, k.federal) << run;
        }
    }
}

// A nonresident pays the city tax on what was earned there: tips and overtime
// premium are wages like any other, and the city tax is not prorated.
TEST(CalculateNetIncomes, NonResidentCityTaxCountsTipsAndOvertime)
{
    struct Case {
        const char* name;
        bool joint;
        const char* code;
        int16_t exemptions;
        float wages, tips, overtime, spouseTips, spouseOvertime;
        float city;
    };
    // clang-format off
    const Case cases[] = {
        // 1.2% x (50,000 - 600) = 592.80.
        { "wages alone", false, "2NR", 1, 50'000, 0, 0, 0, 0, 593 },
        // 1.2% x (50,000 + 5,000 + 4,000 - 600) = 700.80.
        { "single with tips and overtime", false, "2NR", 1, 50'000, 5'000, 4'000, 0, 0, 701 },
        // 0.5% x (40,000 + 6,000 + 2,000 - 2 x 600) = 234.
        { "joint, the new spouse's tips and overtime", true, "1NR", 2, 40'000, 0, 0, 6'000, 2'000, 234 },
        // 0.75% x (30,000 + 3,000 + 1,000 + 2,000 + 500 - 2 x 750) = 262.50.
        { "joint, both spouses' tips and overtime", true, "5NR", 2, 30'000, 3'000, 1'000, 2'000, 500, 263 },
    };
    // clang-format on
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        s.ClaimFilingStatus = QStringLiteral("Single");
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = 30'000;
        s.ClaimTotalIncome = s.ClaimGrossIncome = 30'000;
        s.PayerFilingStatus = k.joint ? QStringLiteral("MFJ") : QStringLiteral("Single");
        s.PayerStateExemptions = k.exemptions;
        s.PayerLocalTaxCode = QString::fromLatin1(k.code);
        s.PayerWages = s.PayerWagesPlusSCorpWages = k.wages;
        s.PayerEmployeeTips = k.tips;
        s.PayerOvertimePremium = k.overtime;
        s.PayerTotalIncome = s.PayerGrossIncome = k.wages + k.tips + k.overtime;
        s.PayerSpouseEmployeeTips = k.spouseTips;
        s.PayerSpouseOvertimePremium = k.spouseOvertime;
        s.PayerSpouseTotalIncome = k.spouseTips + k.spouseOvertime;
        TaxRunControls c = MichiganNoCity();
        c.claim.single = true;
        c.payer.mfj = k.joint;
        c.payer.single = !k.joint;
        c.payer.localTaxCombo = QStringLiteral("Detroit Non-Res");
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_FLOAT_EQ(s.PayerCityTax, k.city);
    }
}

// The benefits' taxable part is settled on the income the federal tax reaches
// (plus half the benefits): earnings only subject to payroll tax, such as
// 401(k) deferrals, stay out of it; interest free of the federal tax, such
// as out-of-state municipal interest, counts (IRC 86(b)(2)(B)). Benefits paid
// for either spouse's children are the children's, not the couple's.
TEST(CalculateNetIncomes, TaxedBenefitsLeaveOutPayrollOnlyEarningsAndCountTaxFreeInterest)
{
    struct Case {
        const char* name;
        bool joint;
        float benefits, wages, ficaOnly, stateOnly, spouseWages, spouseFicaOnly;
        float childrenBenefits, spouseChildrenBenefits;
        float nontaxable;
    };
    // clang-format off
    const Case cases[] = {
        // 20,000 + 10,000 = 30,000: half of 5,000 above 25,000 is taxed.
        { "single, wages alone", false, 20'000, 20'000, 0, 0, 0, 0, 0, 0, 17'500 },
        // The 10,000 deferred is not in the income: the same 30,000.
        { "single, 401(k) deferrals", false, 20'000, 20'000, 10'000, 0, 0, 0, 0, 0, 17'500 },
        // 15,000 + 8,000 + 10,000 = 33,000: half of 8,000 above 25,000 is taxed.
        { "single, out-of-state municipal interest", false, 20'000, 15'000, 0, 8'000, 0, 0, 0, 0, 16'000 },
        // Joint: 30,000 + 12,000 = 42,000; half of 10,000 above 32,000.
        { "joint, the new spouse's deferrals", true, 24'000, 0, 0, 0, 30'000, 5'000, 0, 0, 19'000 },
        // The same 42,000 whichever column the children's benefits stand in;
        // counted, the spouse's 12,000 made it 54,000 and taxed 9,500 more.
        { "joint, the party's children's benefits", true, 24'000, 0, 0, 0, 30'000, 0, 12'000, 0, 19'000 },
        { "joint, the new spouse's children's benefits", true, 24'000, 0, 0, 0, 30'000, 0, 0, 12'000, 19'000 },
    };
    // clang-format on
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        const TaxRunControls c = ClaimantFilingAs(k.joint ? QStringLiteral("MFJ") : QStringLiteral("Single"));
        s.ClaimStateExemptions = k.joint ? 2 : 1;
        s.ClaimSocialSecurityBenefits = k.benefits;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = k.wages;
        s.ClaimFICAOnlyEarnings = k.ficaOnly;
        s.ClaimStateOnlyIncome = k.stateOnly;
        s.ClaimChildrenSocialSecurity = k.childrenBenefits;
        s.ClaimTotalIncome = s.ClaimGrossIncome
            = k.benefits + k.wages + k.ficaOnly + k.stateOnly + k.childrenBenefits;
        s.ClaimSpouseWages = s.ClaimSpouseWagesPlusSCorpWages = k.spouseWages;
        s.ClaimSpouseFICAOnlyEarnings = k.spouseFicaOnly;
        s.ClaimSpouseChildrenSocialSecurity = k.spouseChildrenBenefits;
        s.ClaimSpouseTotalIncome = k.spouseWages + k.spouseFicaOnly + k.spouseChildrenBenefits;
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_FLOAT_EQ(s.ClaimNontaxableSocialSecurity, k.nontaxable);
        // The federal base holds the wages and the taxed part of the benefits.
        EXPECT_FLOAT_EQ(s.ClaimAGIForTax, k.wages + k.spouseWages + k.benefits - k.nontaxable);
    }
}

// With three or more children the refundable child tax credit may be the
// payroll tax less its deductible half instead of 15% of the earnings; a joint
// return counts both spouses' payroll tax, as it counts both spouses' earnings
// and halves.
TEST(CalculateNetIncomes, AdditionalChildTaxCreditOfAJointReturnCountsBothPayrollTaxes)
{
    struct Case {
        const char* name;
        bool joint;
        float wages, selfEmployment, spouseWages, spouseSelfEmployment;
        double additional;
    };
    // clang-format off
    const Case cases[] = {
        // 15% x (4,000 - 2,500) = 225 against 7.65% x 4,000 = 306.
        { "single, wages", false, 4'000, 0, 0, 0, 306 },
        // 15% x (2,000 + 2,000 - 2,500) = 225 against 153 + 153 = 306.
        { "joint, both spouses' wages", true, 2'000, 0, 2'000, 0, 306 },
        // The spouse's 4,000 of business income: 92.35% is 3,694, taxed
        // 15.3% = 565.18 -> 565, half 282.591. 15% x (4,000 - 282.591 -
        // 2,500) = 182.61 against 565 - 282.591 = 282.41.
        { "joint, the spouse's business", true, 0, 0, 0, 4'000, 282.409 },
        // The party's business and the spouse's wages: 565 + 153 - 282.591 =
        // 435.41 against 15% x (2,000 + 4,000 - 282.591 - 2,500) = 482.61.
        { "joint, earnings above the payroll alternative", true, 0, 4'000, 2'000, 0, 482.611 },
    };
    // clang-format on
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        const TaxRunControls c = ClaimantFilingAs(k.joint ? QStringLiteral("MFJ") : QStringLiteral("Head"));
        s.ClaimStateExemptions = 4;
        s.ClaimChildrenUnder17 = 3;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = k.wages;
        s.ClaimBusinessIncome = s.ClaimIncomeSubjectToSE = k.selfEmployment;
        s.ClaimTotalIncome = s.ClaimGrossIncome = k.wages + k.selfEmployment;
        s.ClaimSpouseWages = s.ClaimSpouseWagesPlusSCorpWages = k.spouseWages;
        s.ClaimSpouseBusinessIncome = s.ClaimSpouseIncomeSubjectToSE = k.spouseSelfEmployment;
        s.ClaimSpouseTotalIncome = k.spouseWages + k.spouseSelfEmployment;
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_FLOAT_EQ(s.ClaimFederalTax, 0);
        EXPECT_NEAR(s.ClaimAdditionalCTC, k.additional, 0.005);
    }
}

// Active military pay is taxed as wages and is earned income to the earned
// income credit and to the refundable child tax credit's 15% limit, as it is
// to the care credit.
TEST(CalculateNetIncomes, MilitaryPayIsEarnedIncomeToTheCredits)
{
    struct Case {
        const char* name;
        bool joint;
        int16_t children;
        float wages, militaryPay, spouseMilitaryPay;
        double eic, additional;
    };
    // clang-format off
    const Case cases[] = {
        // Head, two children, 40,000 of military pay: federal 10% of 15,850
        // = 1,585. EIC past the 23,890 start: 7,316 - 21.06% x 16,110 =
        // 3,923.23. Of the 4,400 child credit 2,815 is left over, within
        // 15% x 37,500 = 5,625 and 1,700 a child.
        { "head of household, military pay alone", false, 2, 0, 40'000, 0, 3'923.234, 2'815 },
        // Joint, one child, 5,000 of wages and the new spouse's 25,000 of
        // military pay: 30,000 earned is within the 31,160 joint start, the
        // 4,427 maximum; no federal tax, the 2,200 credit is refundable up to
        // 1,700 (15% x 27,500 = 4,125 does not bind).
        { "joint, the new spouse's military pay", true, 1, 5'000, 0, 25'000, 4'427, 1'700 },
        // Wages alone, for comparison: the same figures as the first case.
        { "head of household, wages", false, 2, 40'000, 0, 0, 3'923.234, 2'815 },
    };
    // clang-format on
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        TaxRunControls c = ClaimantFilingAs(k.joint ? QStringLiteral("MFJ") : QStringLiteral("Head"));
        s.ClaimStateExemptions = 3;
        s.ClaimChildrenUnder17 = s.ClaimEICChildren = k.children;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = k.wages;
        s.ClaimMilitaryPay = k.militaryPay;
        s.ClaimTotalIncome = s.ClaimGrossIncome = k.wages + k.militaryPay;
        s.ClaimSpouseMilitaryPay = s.ClaimSpouseTotalIncome = k.spouseMilitaryPay;
        c.claim.eicCheck = true;
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_NEAR(s.ClaimEarnedIncomeCredit, k.eic, 0.005);
        EXPECT_FLOAT_EQ(s.ClaimAdditionalCTC, k.additional);
    }
}

// The credits count earnings the income tax reaches: 401(k) deferrals and
// other earnings only subject to payroll tax are no earned income to the
// earned income credit, the refundable child tax credit or the care credit.
TEST(CalculateNetIncomes, EarningsOnlySubjectToPayrollTaxAreNoEarnedIncomeToTheCredits)
{
    struct Case {
        const char* name;
        bool head;
        int16_t children, careChildren;
        float wages, ficaOnly, pension, childCare;
        double eic, additional, care;
    };
    // clang-format off
    const Case cases[] = {
        // Single, two children, 15,000 of wages: no federal tax; EIC 7,316 x
        // 15,000 / 18,290 = 6,000; the 4,400 child credit is refundable up to
        // 15% x 12,500 = 1,875.
        { "wages alone", false, 2, 0, 15'000, 0, 0, 0, 6'000, 1'875, 0 },
        // 3,000 deferred besides: the same credits.
        { "wages and 401(k) deferrals", false, 2, 0, 15'000, 3'000, 0, 0, 6'000, 1'875, 0 },
        // Head, a 40,000 pension and 4,000 of wages (2,000 deferred besides),
        // two children in paid care at 500 a month: federal 10% of 17,700 +
        // 12% of 2,150 = 2,028; the care counts up to the 4,000 of earnings,
        // 35% (income 44,000) = 1,400.
        { "care beyond the earnings", true, 0, 2, 4'000, 2'000, 40'000, 500, 0, 0, 1'400 },
    };
    // clang-format on
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        TaxRunControls c = ClaimantFilingAs(k.head ? QStringLiteral("Head") : QStringLiteral("Single"));
        s.ClaimStateExemptions = 3;
        s.ClaimChildrenUnder17 = s.ClaimEICChildren = k.children;
        s.ClaimCareCreditChildren = k.careChildren;
        s.ClaimChildCare = k.childCare;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = k.wages;
        s.ClaimFICAOnlyEarnings = k.ficaOnly;
        s.ClaimPensionIncome = k.pension;
        s.ClaimTotalIncome = s.ClaimGrossIncome = k.wages + k.ficaOnly + k.pension;
        c.claim.eicCheck = k.children > 0;
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_NEAR(s.ClaimEarnedIncomeCredit, k.eic, 0.005);
        EXPECT_FLOAT_EQ(s.ClaimAdditionalCTC, k.additional);
        EXPECT_FLOAT_EQ(s.ClaimChildCareCredit, k.care);
    }
}

// A net capital loss comes off other income only up to 3,000 (1,500 filing
// separately), the short-term box netted with the long-term one. Wages
// 80,000 each time; federal by the single or separate brackets from the
// adjusted gross income less 16,100 (joint: 32,200); Michigan less one
// 5,900 exemption.
TEST(CalculateNetIncomes, NetCapitalLossComesOffOnlyUpToTheLimit)
{
    struct Case {
        const char* name;
        const char* status;
        float longTerm, shortTerm, spouseWages, spouseLongTerm;
        float adjustedGross, federal;
    };
    // clang-format off
    const Case cases[] = {
        // name                              status        LT        ST      spouse  spouse LT  adjusted  federal
        { "loss within the limit",           "Single",     -2'500,       0,      0,       0,    77'500,   8'220 },
        { "loss above the limit",            "Single",    -20'000,       0,      0,       0,    77'000,   8'110 },
        { "short-term gains netted first",   "Single",    -20'000,  15'000,      0,       0,    77'000,   8'110 },
        { "gains and losses net to a gain",  "Single",    -20'000,  25'000,      0,       0,    85'000,   9'870 },
        { "filing separately: 1,500",        "MarriedSep",-20'000,       0,      0,       0,    78'500,   8'440 },
        // The household's results are netted: 117,000 - 32,200 = 84,800.
        { "joint return",                    "MFJ",       -20'000,       0, 40'000,  10'000,   117'000,   9'680 },
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        const QString status = QString::fromLatin1(k.status);
        TaxRunControls c = ClaimantFilingAs(status);
        c.claim.married = status == QStringLiteral("MarriedSep");
        s.ClaimStateExemptions = 1;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = 80'000;
        s.ClaimLongTermGains = k.longTerm;
        s.ClaimShortTermGains = k.shortTerm;
        s.ClaimTotalIncome = s.ClaimGrossIncome = 80'000 + k.longTerm + k.shortTerm;
        s.ClaimSpouseWagesPlusSCorpWages = k.spouseWages;
        s.ClaimSpouseLongTermGains = k.spouseLongTerm;
        s.ClaimSpouseTotalIncome = k.spouseWages + k.spouseLongTerm;
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_FLOAT_EQ(s.ClaimAdjustedGross, k.adjustedGross);
        EXPECT_FLOAT_EQ(s.ClaimReturnFederalTax, k.federal);
        // Michigan starts from the federal adjusted gross income, and a
        // city takes a loss only as far as the federal tax does.
        EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, k.adjustedGross);
        EXPECT_FLOAT_EQ(s.ClaimLocalTaxable, k.adjustedGross);
    }

    // Social security benefits are taxed on the income with the loss held to
    // 3,000: wages 30,000, benefits 20,000, long-term loss 10,000 give
    // 27,000 + 10,000 = 37,000 of provisional income; 85% of 3,000 plus
    // 4,500 = 7,050 of the benefits taxed. Federal 34,050 - 16,100 = 17,950
    // gives 1,240 + 12% of 5,550 = 1,906.
    resetShared();
    TaxRunControls c = ClaimantFilingAs(QStringLiteral("Single"));
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 30'000;
    s.ClaimSocialSecurityBenefits = 20'000;
    s.ClaimLongTermGains = -10'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 40'000;
    RefreshBoth(c);
    CalculateNetIncomes(0, c);
    EXPECT_FLOAT_EQ(s.ClaimNontaxableSocialSecurity, 12'950);
    EXPECT_FLOAT_EQ(s.ClaimAGIForTax, 34'050);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 1'906);
}

// The lower rates reach the long-term gains less a short-term loss (the
// short-term box holds interest too, a negative one is a loss). Wages
// 100,000; single 16,100, joint 32,200 of standard deduction:
// - long-term 50,000, short-term -20,000: 113,900 taxable, 30,000 of it at
//   15% = 4,500 and 83,900 by the brackets = 13,170;
// - long-term 50,000, short-term -60,000: a net loss, 3,000 of it taken:
//   80,900 by the brackets = 12,510;
// - long-term 50,000 beside 5,000 of interest: 138,900 taxable, 50,000 at
//   15% = 7,500 and 88,900 by the brackets = 14,270;
// - joint, long-term 40,000, the new spouse's short-term -10,000: 97,800
//   taxable, the 30,000 of gains within the 0% band, 67,800 by the brackets.
TEST(CalculateNetIncomes, ShortTermLossComesOffTheGainsAtLowerRates)
{
    struct Case {
        const char* name;
        const char* status;
        float longTerm, shortTerm, spouseShortTerm;
        float federal;
    };
    // clang-format off
    const Case cases[] = {
        { "short-term loss below the gains", "Single", 50'000, -20'000,       0, 17'670 },
        { "short-term loss above the gains", "Single", 50'000, -60'000,       0, 12'510 },
        { "interest beside the gains",       "Single", 50'000,   5'000,       0, 21'770 },
        { "the new spouse's loss",           "MFJ",    40'000,       0, -10'000,  7'640 },
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        TaxRunControls c = ClaimantFilingAs(QString::fromLatin1(k.status));
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = 100'000;
        s.ClaimLongTermGains = k.longTerm;
        s.ClaimShortTermGains = k.shortTerm;
        s.ClaimTotalIncome = s.ClaimGrossIncome = 100'000 + k.longTerm + k.shortTerm;
        s.ClaimSpouseShortTermGains = k.spouseShortTerm;
        s.ClaimSpouseTotalIncome = k.spouseShortTerm;
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_FLOAT_EQ(s.ClaimReturnFederalTax, k.federal);
    }
}

// The 2026 figures of a wage earner through the whole run, by filing status,
// age 65 and children: the senior deduction and its phase-out (each joint
// spouse's 6,000 reduced on its own), the additional standard deductions,
// the child tax credit's phase-out and refundable part (15% of the earnings
// above 2,500, or the payroll tax with three children), the earned income
// credit on the joint thresholds, the wage base and the additional Medicare
// tax. Michigan, no city; a joint filer's new spouse has no income, so the
// party carries the whole return. Exemptions: the party, a joint spouse and
// the children.
TEST(CalculateNetIncomes, TwentyTwentySixFiguresByStatusAgeAndChildren)
{
    struct Case {
        const char* name;
        const char* status;
        bool age65, spouseAge65, eic;
        int16_t children;
        float wages;
        float payroll, federal, childCredit, additional, earnedIncomeCredit, stateLocal;
    };
    // clang-format off
    const Case cases[] = {
        // Deduction 16,100 + 2,050 + 6,000; 35,850 taxed: 1,240 + 12% of 23,450.
        // Michigan 4.25% of 54,100.
        { "single at 65 below the senior phase-out", "Single", true, false, false, 0, 60'000,
            4'590, 4'054, 0, 0, 0, 2'299 },
        // Senior deduction 6,000 - 6% of 25,000 = 4,500; 77,350 taxed:
        // 5,800 + 22% of 26,950.
        { "single at 65 in the senior phase-out", "Single", true, false, false, 0, 100'000,
            7'650, 11'729, 0, 0, 0, 3'999 },
        // Both spouses 65: each 6,000 less 6% of 50,000, 6,000 in all;
        // 200,000 - 32,200 - 3,300 - 6,000 = 158,500: 11,600 + 22% of 57,700.
        // Payroll 14,114.25 + 1.45% of 15,500. Michigan 4.25% of 188,200.
        { "joint, both 65, senior deductions halved", "MFJ", true, true, false, 0, 200'000,
            14'339, 24'294, 0, 0, 0, 7'999 },
        // No senior deduction filing separately: 80,000 - 17,750 = 62,250:
        // 5,800 + 22% of 11,850. The child tax credit is all used.
        { "separate at 65 with a child", "MarriedSep", true, false, false, 1, 80'000,
            6'120, 8'407, 2'200, 0, 0, 2'899 },
        // 5,850 taxed: 585. Leftover 3,815 of the 4,400, within 15% of
        // 27,500 but above 1,700 a child: 3,400. Earned income credit 7,316
        // less 21.06% of 6,110 = 6,029.23. Michigan 522.75 less 30% of it.
        { "head with two children and the earned income credit", "Head", false, false, true, 2, 30'000,
            2'295, 585, 4'400, 3'400, 6'029.23f, -1'286 },
        // No tax: 15% of 1,500 is 225, the payroll tax of 306 is larger.
        { "head with three children and little pay", "Head", false, false, false, 3, 4'000,
            306, 0, 6'600, 306, 0, 0 },
        // 12,800 taxed: 1,280; leftover 3,120. Credit 7,316 less 21.06% of
        // 45,000 - 31,160 = 4,401.30. Michigan 909.50 less 30% of it.
        { "joint with two children and the earned income credit", "MFJ", false, false, true, 2, 45'000,
            3'443, 1'280, 4'400, 3'120, 4'401.30f, -411 },
        // 199,400 taxed: 17,966 + 24% of 93,700. Sixteen started thousands
        // above 200,000 take 800 of the child tax credit. Payroll 14,114.25 +
        // 1.45% of 31,000 + 0.9% of 15,500.
        { "single in the child tax credit phase-out", "Single", false, false, false, 1, 215'500,
            14'703, 40'454, 1'400, 0, 0, 8'657 },
        // 975,850 taxed: 191,171 + 37% of 335,250. Payroll 14,114.25 + 1.45%
        // of 815,500 + 0.9% of 800,000.
        { "head with a million of wages", "Head", false, false, false, 0, 1'000'000,
            33'139, 315'214, 0, 0, 0, 42'249 },
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resetShared();
        const QString status = QString::fromLatin1(k.status);
        s.ClaimFilingStatus = status;
        s.PayerFilingStatus = QStringLiteral("Single");
        TaxRunControls c = MichiganNoCity();
        c.claim.single = status == QStringLiteral("Single");
        c.claim.headHouse = status == QStringLiteral("Head");
        c.claim.married = status == QStringLiteral("MarriedSep");
        c.claim.mfj = status == QStringLiteral("MFJ");
        c.claim.age65 = k.age65;
        c.claim.spouseAge65 = k.spouseAge65;
        c.claim.eicCheck = k.eic;
        c.payer.single = true;
        s.ClaimStateExemptions = int16_t(1 + (c.claim.mfj ? 1 : 0) + k.children);
        s.ClaimChildrenUnder17 = s.ClaimEICChildren = k.children;
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = k.wages;
        s.ClaimTotalIncome = s.ClaimGrossIncome = k.wages;
        s.PayerStateExemptions = 1;
        s.PayerWages = s.PayerWagesPlusSCorpWages = 50'000;
        s.PayerTotalIncome = s.PayerGrossIncome = 50'000;
        RefreshBoth(c);
        CalculateNetIncomes(0, c);
        EXPECT_FLOAT_EQ(s.ClaimPayrollTax, k.payroll);
        EXPECT_FLOAT_EQ(s.ClaimFederalTax, k.federal);
        EXPECT_FLOAT_EQ(s.ClaimChildTaxCredit, k.childCredit);
        EXPECT_NEAR(s.ClaimAdditionalCTC, k.additional, 0.005);
        EXPECT_NEAR(s.ClaimEarnedIncomeCredit, k.earnedIncomeCredit, 0.005);
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, k.stateLocal);
    }
}

// Alimony taxed to the payee moves the taxable income the business deduction
// is capped at: the payee's cap rises with it, the payer's falls.
TEST(CalculateNetIncomes, BusinessDeductionCapFollowsTheTaxedAlimony)
{
    resetShared();
    TaxRunControls c = ClaimantFilingAs(QStringLiteral("Single"));
    s.ClaimStateExemptions = s.PayerStateExemptions = 1;
    // Claimant: a sole proprietorship earning 30,000; half the
    // self-employment tax 2,119.43, qualified income 27,880.57.
    s.ClaimBusAWages = s.ClaimBusinessIncome = s.ClaimIncomeSubjectToSE = 30'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 30'000;
    // Other party: one earning 150,000; half the self-employment tax
    // 10,597.16, qualified income 139,402.84.
    s.PayerBusAWages = s.PayerBusinessIncome = s.PayerIncomeSubjectToSE = 150'000;
    s.PayerTotalIncome = s.PayerGrossIncome = 150'000;
    RefreshBoth(c);

    struct Case {
        float alimony;
        double claimDeduction, payerDeduction; // to the cent
        float claimFederal, payerFederal;
    };
    const Case cases[] = {
        // Claimant T = 27,880.57 - 16,100 = 11,780.57, cap 2,356.11;
        // federal 10% of 9,424.46. Other party T = 123,302.84, the cap
        // 24,660.57 binds (20% of the income 27,880.57); federal on
        // 98,642.27: 5,800 + 22% of 48,242.27.
        { 0, 2'356.11, 24'660.57, 942, 16'413 },
        // Claimant T = 41,780.57, 20% of the income 5,576.11 is under the
        // cap; federal on 36,204.46: 1,240 + 12% of 23,804.46. Other party
        // T = 93,302.84, cap 18,660.57; federal on 74,642.27: 5,800 + 22%
        // of 24,242.27.
        { 30'000, 5'576.11, 18'660.57, 4'097, 11'133 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.alimony);
        CalculateNetIncomes(k.alimony, c);
        EXPECT_NEAR(s.ClaimBusinessDeduction, k.claimDeduction, 0.01);
        EXPECT_NEAR(s.PayerBusinessDeduction, k.payerDeduction, 0.01);
        EXPECT_FLOAT_EQ(s.ClaimFederalTax, k.claimFederal);
        EXPECT_FLOAT_EQ(s.PayerFederalTax, k.payerFederal);
    }
    // Dropping the award brings the figures back.
    CalculateNetIncomes(0, c);
    EXPECT_NEAR(s.ClaimBusinessDeduction, 2'356.11, 0.01);
    EXPECT_FLOAT_EQ(s.PayerFederalTax, 16'413);
}

// Alimony taxed to the payee leaves the payer's income and joins the payee's,
// so it moves the income the tips and overtime deductions phase out by, and
// with them the federal and Michigan bases. Dropping the award brings the
// deductions of the income without it back.
TEST(CalculateNetIncomes, TipsAndOvertimePhaseOutsFollowTheTaxedAlimony)
{
    resetShared();
    TaxRunControls c = ClaimantFilingAs(QStringLiteral("Single"));
    s.ClaimStateExemptions = 2;
    s.PayerStateExemptions = 1;
    // Claimant: wages 130,000 and tips 25,000.
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 130'000;
    s.ClaimEmployeeTips = 25'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 155'000;
    // Other party: wages 160,000 and an overtime premium of 10,000.
    s.PayerWages = s.PayerWagesPlusSCorpWages = 160'000;
    s.PayerOvertimePremium = 10'000;
    s.PayerTotalIncome = s.PayerGrossIncome = 170'000;
    RefreshBoth(c);

    struct Case {
        float alimony;
        float claimFederal, payerFederal, claimState, payerState;
    };
    const Case cases[] = {
        // Claimant: tips held to 25,000 - 10% of 5,000 = 24,500; taxable
        // 114,400: 17,966 + 24% of 8,700. Michigan 4.25% of 130,500 - 11,800.
        // Other party: overtime 10,000 - 10% of 20,000 = 8,000; taxable
        // 145,900: 17,966 + 24% of 40,200. Michigan 4.25% of 162,000 - 5,900.
        { 0, 20'054, 27'614, 5'045, 6'634 },
        // With 20,000: the claimant's income 175,000 holds the tips to
        // 22,500, taxable 136,400: 17,966 + 24% of 30,700; Michigan 4.25% of
        // 152,500 - 11,800. The other party's 150,000 leaves the overtime
        // whole, taxable 123,900: 17,966 + 24% of 18,200; Michigan 4.25% of
        // 140,000 - 5,900.
        { 20'000, 25'334, 22'334, 5'980, 5'699 },
        { 0, 20'054, 27'614, 5'045, 6'634 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.alimony);
        CalculateNetIncomes(k.alimony, c);
        EXPECT_FLOAT_EQ(s.ClaimFederalTax, k.claimFederal);
        EXPECT_FLOAT_EQ(s.PayerFederalTax, k.payerFederal);
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, k.claimState);
        EXPECT_FLOAT_EQ(s.PayerStateLocalTax, k.payerState);
    }
}
