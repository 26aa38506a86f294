// The deduction refresh after the boxes are read, and the business deduction
// wired to the business values. Figures by hand from the 2026 rules.
#include "common/SharedValues.h"
#include "tax/NetIncomes.h"

#include <gtest/gtest.h>

namespace {

SharedValues& s = shared();

// The pension window's recomputation, answering a fixed subtraction.
TaxRunHooks PensionWindowGives(float claim, float payer = 0)
{
    TaxRunHooks hooks;
    hooks.getPensionDeduction = [=](Party p) {
        (p == Party::Claimant ? shared().ClaimPensionDeduction : shared().PayerPensionDeduction)
            = p == Party::Claimant ? claim : payer;
    };
    return hooks;
}

} // namespace

TEST(AssignDeductValues, AdjustmentsAndAdjustedGross)
{
    for (const bool joint : { false, true }) {
        resetShared();
        s.ClaimOtherAdjustments = 1'000;
        s.ClaimIRADeduction = 2'000;
        s.ClaimSERetirementDeduction = 500;
        s.ClaimSEHealthDeduction = 300;
        s.ClaimPriorAlimonyPaidBefore2019 = 1'200;
        s.ClaimPriorAlimonyPaidAfter2018 = 999; // no deduction from income
        s.ClaimMandatoryHealthCare = 400;
        s.ClaimSpousePriorAlimonyPaidBefore2019 = 700;
        s.ClaimTotalIncome = 100'000;
        s.ClaimTaxFreeIncome = 2'000;
        s.ClaimFICAOnlyEarnings = 3'000;
        s.ClaimStateOnlyIncome = 1'500;
        s.ClaimChildrenSocialSecurity = 2'500;
        s.ClaimSpouseTotalIncome = 50'000;
        s.ClaimSpouseTaxFreeIncome = 1'000;
        s.ClaimSpouseStateOnlyIncome = 500;
        TaxRunControls c;
        c.claim.mfj = joint;
        c.claim.single = !joint;
        AssignDeductValues(Party::Claimant, c);
        // 5,400 of adjustments, 6,100 with the new spouse's prior alimony.
        EXPECT_FLOAT_EQ(s.ClaimIncomeAdjustments, joint ? 6'100 : 5'400) << joint;
        // 100,000 - 2,000 - 3,000 - 1,500 - adj - 2,500; joint + 50,000 - 1,000 - 500.
        EXPECT_FLOAT_EQ(s.ClaimAdjustedGross, joint ? 133'400 : 85'600) << joint;
        EXPECT_FLOAT_EQ(s.ClaimIncomeOutsideFederalBase, joint ? 16'600 : 14'400) << joint;
        // Dues, health care, life insurance and both prior alimony amounts.
        EXPECT_FLOAT_EQ(s.ClaimAllowableDeductionTotal, 1'200 + 999 + 400) << joint;
    }
}

// The other party's state-only income is kept in double precision.
TEST(AssignDeductValues, OtherPartysStateOnlyIncomeInDouble)
{
    resetShared();
    s.PayerStateOnlyIncome = 1'234'567.89;
    s.PayerTotalIncome = 1'234'600;
    TaxRunControls c;
    c.payer.single = true;
    AssignDeductValues(Party::Other, c);
    // 32.11; in single precision the state-only income would leave 32.125.
    EXPECT_FLOAT_EQ(s.PayerAdjustedGross, 32.11f);
}

TEST(AssignDeductValues, OvertimeAndTips)
{
    struct Case {
        const char* name;
        bool mfj, single, married;
        float total; // adjusted gross before the two deductions
        float overtime, spouseOvertime, employeeTips, spouseEmployeeTips, busATips, busBTips, spouseBusATips;
        int16_t aTrade;
        float otDeduction, tipsDeduction, employeeTaken, busATaken, busBTaken, spouseBusATaken;
    };
    // clang-format off
    const Case cases[] = {
        // Joint cap 25,000 on both spouses' overtime: 15,000 less 10% of 10,000.
        { "joint 310,000, overtime 10,000 and 5,000", true, false, false, 310'000, 10'000, 5'000, 0, 0, 0, 0, 0, 0,
          14'000, 0, 0, 0, 0, 0 },
        { "single 155,000.50, overtime 8,000",        false, true, false, 155'000.5f, 8'000, 0, 0, 0, 0, 0, 0, 0,
          7'500, 0, 0, 0, 0, 0 },
        { "single at 150,000: no reduction",          false, true, false, 150'000, 8'000, 0, 0, 0, 0, 0, 0, 0,
          8'000, 0, 0, 0, 0, 0 },
        { "single at 280,000: nothing left",          false, true, false, 280'000, 8'000, 0, 0, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0 },
        { "single: the hidden spouse column's overtime does not count",
                                                      false, true, false, 100'000, 5'000, 4'000, 0, 0, 0, 0, 0, 0,
          5'000, 0, 0, 0, 0, 0 },
        { "filing separately: nothing",               false, false, true, 100'000, 5'000, 0, 6'000, 0, 2'000, 0, 0, 0,
          0, 0, 0, 0, 0, 0 },
        { "single 100,000: employee 10,000 then A",   false, true, false, 100'000, 0, 0, 10'000, 0, 20'000, 0, 0, 0,
          0, 25'000, 10'000, 15'000, 0, 0 },
        { "single 200,000, employee tips 40,000",     false, true, false, 200'000, 0, 0, 40'000, 0, 0, 0, 0, 0,
          0, 20'000, 20'000, 0, 0, 0 },
        { "service trade A takes nothing, B takes",   false, true, false, 100'000, 0, 0, 0, 0, 8'000, 3'000, 0, 1,
          0, 3'000, 0, 0, 3'000, 0 },
        { "joint: both employees' tips, then the spouse's A",
                                                      true, false, false, 100'000, 0, 0, 4'000, 6'000, 0, 0, 5'000, 0,
          0, 15'000, 10'000, 0, 0, 5'000 },
    };
    // clang-format on
    for (const auto& k : cases) {
        resetShared();
        s.ClaimTotalIncome = k.total;
        s.ClaimOvertimePremium = k.overtime;
        s.ClaimSpouseOvertimePremium = k.spouseOvertime;
        s.ClaimEmployeeTips = k.employeeTips;
        s.ClaimSpouseEmployeeTips = k.spouseEmployeeTips;
        s.ClaimBusATips = k.busATips;
        s.ClaimBusBTips = k.busBTips;
        s.ClaimSpouseBusATips = k.spouseBusATips;
        s.ClaimBusATipsDeducted = 777; // from an earlier run
        TaxRunControls c;
        c.claim.mfj = k.mfj;
        c.claim.single = k.single;
        c.claim.married = k.married;
        c.claim.trade[0][0] = k.aTrade;
        AssignDeductValues(Party::Claimant, c);
        EXPECT_FLOAT_EQ(s.ClaimOvertimeDeduction, k.otDeduction) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimTipsDeduction, k.tipsDeduction) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimEmployeeTipsDeducted, k.employeeTaken) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimBusATipsDeducted, k.busATaken) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimBusBTipsDeducted, k.busBTaken) << k.name;
        if (k.mfj) {
            EXPECT_FLOAT_EQ(s.ClaimSpouseBusATipsDeducted, k.spouseBusATaken) << k.name;
        }
        const double before = k.total;
        EXPECT_FLOAT_EQ(s.ClaimAdjustedGross, float(before - k.otDeduction - k.tipsDeduction)) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, float(before - k.otDeduction - k.tipsDeduction)) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimLocalTaxable, k.total) << k.name; // neither deduction enters
    }
}

// Tips earned in one's own business (A, B) count only as far as that business
// earns a net income, tips included; an S corporation's tips (C) are wages.
TEST(AssignDeductValues, BusinessTipsHeldToTheBusinesssIncome)
{
    struct Case {
        const char* name;
        bool mfj;
        float employeeTips, aIncome, aNot, aTips, bIncome, bTips, cPass, cTips, spouseAIncome, spouseATips;
        float tipsDeduction, aTaken, bTaken, cTaken, spouseATaken;
    };
    // clang-format off
    const Case cases[] = {
        { "A loses 15,000 before its 10,000 of tips: none count",
          false, 0, -15'000, 0, 10'000, 0, 0, 0, 0, 0, 0,         0,     0,     0,     0, 0 },
        { "A loses 4,000 before its tips: 6,000 count",
          false, 0,  -4'000, 0, 10'000, 0, 0, 0, 0, 0, 0,     6'000, 6'000,     0,     0, 0 },
        { "A's income not qualified counts in its net",
          false, 0,  -4'000, 1'000, 10'000, 0, 0, 0, 0, 0, 0, 7'000, 7'000,     0,     0, 0 },
        { "employee tips untouched by A's loss; B held too",
          false, 3'000, -20'000, 0, 5'000, -1'000, 4'000, 0, 0, 0, 0,
                                                             6'000,     0, 3'000,     0, 0 },
        { "an S corporation's tips are wages: its loss does not hold them",
          false, 0, 0, 0, 0, 0, 0, -20'000, 5'000, 0, 0,     5'000,     0,     0, 5'000, 0 },
        { "joint: the new spouse's A is held to its income",
          true,  0, 0, 0, 0, 0, 0, 0, 0, -2'500, 8'000,     5'500,     0,     0,     0, 5'500 },
    };
    // clang-format on
    for (const auto& k : cases) {
        resetShared();
        s.ClaimTotalIncome = 80'000;
        s.ClaimEmployeeTips = k.employeeTips;
        s.ClaimBusAWages = k.aIncome;
        s.ClaimBusANot = k.aNot;
        s.ClaimBusATips = k.aTips;
        s.ClaimBusBWages = k.bIncome;
        s.ClaimBusBTips = k.bTips;
        s.ClaimBusCPass = k.cPass;
        s.ClaimBusCTips = k.cTips;
        s.ClaimSpouseBusAWages = k.spouseAIncome;
        s.ClaimSpouseBusATips = k.spouseATips;
        TaxRunControls c;
        c.claim.mfj = k.mfj;
        c.claim.single = !k.mfj;
        AssignDeductValues(Party::Claimant, c);
        EXPECT_FLOAT_EQ(s.ClaimTipsDeduction, k.tipsDeduction) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimBusATipsDeducted, k.aTaken) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimBusBTipsDeducted, k.bTaken) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimBusCTipsDeducted, k.cTaken) << k.name;
        if (k.mfj) {
            EXPECT_FLOAT_EQ(s.ClaimSpouseBusATipsDeducted, k.spouseATaken) << k.name;
        }
    }
}

TEST(AssignDeductValues, MichiganPensionAndAgeSixtySeven)
{
    struct Case {
        const char* name;
        bool mfj, sd4652, sd;
        int16_t exemptions;
        float storedPension, windowPension; // before the refresh; what the window recomputes
        float wages, socialSecurity, spouseSocialSecurity, pensions, ira;
        float pensionDeduction, age67, michiganTaxable, outsideMichigan;
    };
    // clang-format off
    const Case cases[] = {
        // 1946-1952: a subtraction below 20,000 gives way to 20,000.
        { "1946-1952, 12,000 becomes 20,000",      false, true, false, 1, 12'000, 12'000, 0, 0, 0, 30'000, 0,
          20'000, 20'000, 10'000, 20'000 },
        { "1946-1952, exactly 20,000 is kept",     false, true, false, 1, 20'000, 20'000, 0, 0, 0, 30'000, 0,
          20'000, 0, 10'000, 20'000 },
        { "1946-1952 joint: 40,000",               true, true, false, 2, 30'000, 30'000, 0, 0, 0, 60'000, 0,
          40'000, 40'000, 20'000, 40'000 },
        // After 1952, 67 or older: S = 5,000 + 0 + 11,800 = 16,800 < 20,000;
        // social security stays in and the exemptions are added back.
        { "after 1952, S below 20,000",            false, false, true, 2, 0, 0, 30'000, 5'000, 0, 0, 0,
          20'000, 20'000, 26'800, 8'200 },
        // Six exemptions in full: 5,000 + 35,400 is above 20,000.
        { "after 1952, six exemptions",            false, false, true, 6, 0, 0, 30'000, 5'000, 0, 0, 0,
          0, 0, 30'000, 5'000 },
        // Joint with S at or above 40,000: the pension subtraction the window
        // works out now, not the 10,000 an earlier refresh left.
        { "after 1952 joint, S not below 40,000",  true, false, true, 2, 10'000, 25'000, 50'000, 5'000, 0, 25'000, 0,
          25'000, 0, 50'000, 30'000 },
        // No age-67 box: a subtraction left from a joint return (the new
        // spouse's pensions) gives way to the window's for the party alone.
        { "no age-67 box, stored subtraction stale", false, false, false, 1, 50'000, 0, 60'000, 0, 0, 0, 0,
          0, 0, 60'000, 0 },
        // An earlier refresh left 40,000 (its exemptions were 0); with three
        // S = 22,000 + 17,700 + 6,000: the 22,000 counts, as it did for a
        // second refresh (72,000 + 6,000 - 22,000 - 6,000).
        { "after 1952 joint, an earlier 40,000",   true, false, true, 3, 40'000, 22'000, 50'000, 0, 6'000, 22'000, 0,
          22'000, 0, 50'000, 28'000 },
        // 1946-1952 after a joint refresh left 40,000: single now, the
        // window's 30,000 is above 20,000 and is the subtraction.
        { "1946-1952, an earlier joint 40,000",    false, true, false, 1, 40'000, 30'000, 30'000, 0, 0, 30'000, 0,
          30'000, 0, 30'000, 30'000 },
        { "negative Michigan income is 0",         false, false, false, 1, 0, 0, 2'000, 0, 0, 0, 3'000,
          0, 0, 0, 2'000 },
    };
    // clang-format on
    for (const auto& k : cases) {
        resetShared();
        s.ClaimStateExemptions = k.exemptions;
        s.ClaimPensionDeduction = k.storedPension;
        s.ClaimSocialSecurityBenefits = k.socialSecurity;
        s.ClaimSpouseSocialSecurityBenefits = k.spouseSocialSecurity;
        s.ClaimPensionIncome = k.pensions;
        s.ClaimIRADeduction = k.ira;
        s.ClaimTotalIncome = k.wages + k.socialSecurity + k.pensions;
        s.ClaimSpouseTotalIncome = k.spouseSocialSecurity;
        TaxRunControls c;
        c.claim.mfj = k.mfj;
        c.claim.single = !k.mfj;
        c.claim.sd4652 = k.sd4652;
        c.claim.sd = k.sd;
        AssignDeductValues(Party::Claimant, c, PensionWindowGives(k.windowPension));
        EXPECT_FLOAT_EQ(s.ClaimPensionDeduction, k.pensionDeduction) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimMichiganAge67Deduction, k.age67) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, k.michiganTaxable) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimIncomeOutsideMichiganBase, k.outsideMichigan) << k.name;
    }
}

// The birth group turned back from one with an age-67 box: the deduction an
// earlier refresh took is gone with the box, so a joint filer's subtraction
// counts again as the pensions' (the alimony estimate keeps the new spouse's
// part of it out of the party's income only while no age-67 amount stands).
TEST(AssignDeductValues, AnAge67DeductionGoesWithItsBox)
{
    struct Case {
        const char* name;
        bool sd4652, sd;
        float firstAge67;
    };
    const Case cases[] = {
        { "1946-1952 turned to after 1958", true, false, 40'000 },
        { "1953-1958 turned to after 1958", false, true, 40'000 },
    };
    for (const auto& k : cases) {
        resetShared();
        s.ClaimStateExemptions = 1;
        s.ClaimWages = 40'000;
        s.ClaimTotalIncome = 40'000;
        s.ClaimSpousePensionIncome = 30'000;
        s.ClaimSpouseTotalIncome = 30'000;
        TaxRunControls c;
        c.claim.mfj = true;
        c.claim.sd4652 = k.sd4652;
        c.claim.sd = k.sd;
        AssignDeductValues(Party::Claimant, c, PensionWindowGives(30'000));
        ASSERT_FLOAT_EQ(s.ClaimMichiganAge67Deduction, k.firstAge67) << k.name;
        c.claim.sd4652 = c.claim.sd = false;
        AssignDeductValues(Party::Claimant, c, PensionWindowGives(30'000));
        EXPECT_FLOAT_EQ(s.ClaimMichiganAge67Deduction, 0) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimPensionDeduction, 30'000) << k.name;
        EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, 40'000) << k.name;
    }
}

// Joint: wages 40,000 and the new spouse's business profit 20,000, whose
// self-employment tax is 15.3% of 18,470 = 2,825.91, half 1,412.955. Michigan
// adds the half back, so its base is the whole 60,000, as the city's is, and
// no income lies outside it.
TEST(AssignDeductValues, MichiganBaseKeepsTheHalfSelfEmploymentTax)
{
    resetShared();
    s.ClaimFilingStatus = QStringLiteral("MFJ");
    s.ClaimStateExemptions = 2;
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 40'000;
    s.ClaimTotalIncome = 40'000;
    s.ClaimSpouseBusinessIncome = s.ClaimSpouseIncomeSubjectToSE = 20'000;
    s.ClaimSpouseTotalIncome = 20'000;
    TaxRunControls c;
    c.claim.mfj = true;
    AssignDeductValues(Party::Claimant, c);
    EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, 60'000);
    EXPECT_FLOAT_EQ(s.ClaimLocalTaxable, 60'000);
    EXPECT_NEAR(s.ClaimIncomeOutsideMichiganBase, 0, 0.005);
}

TEST(AssignDeductValues, LocalPensionBoxKeepsPensionsOutOfTheCityBase)
{
    for (const bool local : { true, false }) {
        resetShared();
        s.ClaimPensionIncome = 20'000;
        s.ClaimSpousePensionIncome = 5'000;
        s.ClaimWages = 30'000;
        s.ClaimTotalIncome = 50'000;
        s.ClaimSpouseTotalIncome = 5'000;
        TaxRunControls c;
        c.claim.mfj = true;
        c.claim.localPension = local;
        AssignDeductValues(Party::Claimant, c);
        EXPECT_FLOAT_EQ(s.ClaimLocalTaxable, local ? 30'000 : 55'000) << local;
    }
}

// The cities tax no pay for service in the armed forces, whether the party
// lives there or only works there: wages 30,000, active military pay 20,000
// and the new spouse's 8,000 leave a resident's city base at the wages.
TEST(AssignDeductValues, MilitaryPayIsOutOfTheCityBase)
{
    for (const bool joint : { false, true }) {
        resetShared();
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = 30'000;
        s.ClaimMilitaryPay = 20'000;
        s.ClaimTotalIncome = 50'000;
        s.ClaimSpouseMilitaryPay = 8'000;
        s.ClaimSpouseTotalIncome = 8'000;
        TaxRunControls c;
        c.claim.mfj = joint;
        c.claim.single = !joint;
        AssignDeductValues(Party::Claimant, c);
        EXPECT_FLOAT_EQ(s.ClaimLocalTaxable, 30'000) << joint;
        // The Michigan base leaves it out as well.
        EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, 30'000) << joint;
    }
}

// The cities tax no interest on the bonds of a state or its subdivisions
// (MCL 141.632), while Michigan taxes another state's: wages 30,000 beside
// 10,000 of out-of-state municipal interest, and the new spouse's 4,000, leave
// a resident's city base at the wages. The other party's are double.
TEST(AssignDeductValues, OutOfStateBondInterestIsOutOfTheCityBase)
{
    for (const bool joint : { false, true }) {
        for (const Party party : { Party::Claimant, Party::Other }) {
            resetShared();
            const bool claim = party == Party::Claimant;
            (claim ? s.ClaimWages : s.PayerWages) = 30'000;
            if (claim) {
                s.ClaimStateOnlyIncome = 10'000;
                s.ClaimSpouseStateOnlyIncome = 4'000;
            } else {
                s.PayerStateOnlyIncome = 10'000;
                s.PayerSpouseStateOnlyIncome = 4'000;
            }
            (claim ? s.ClaimTotalIncome : s.PayerTotalIncome) = 40'000;
            (claim ? s.ClaimSpouseTotalIncome : s.PayerSpouseTotalIncome) = 4'000;
            TaxRunControls c;
            c.of(party).mfj = joint;
            c.of(party).single = !joint;
            AssignDeductValues(party, c);
            SCOPED_TRACE(joint ? "joint" : "single");
            SCOPED_TRACE(claim ? "claimant" : "other party");
            EXPECT_FLOAT_EQ(claim ? s.ClaimLocalTaxable : s.PayerLocalTaxable, 30'000);
            EXPECT_FLOAT_EQ(claim ? s.ClaimMichiganTaxable : s.PayerMichiganTaxable, joint ? 44'000 : 40'000);
        }
    }
}

TEST(AssignDeductValues, AgeFlagsAndInvestmentIncome)
{
    struct Case {
        const char* name;
        bool mfj, age65, spouseAge65;
        Variant flag;
        bool spouseFlag;
        float investment;
    };
    const Case cases[] = {
        { "joint, both 65", true, true, true, Variant(QStringLiteral("Both")), true, 1'000 + 200 + 300 + 400 },
        { "joint, spouse only", true, false, true, Variant(true), true, 1'900 },
        { "joint, neither", true, false, false, Variant(false), false, 1'900 },
        { "single: the spouse's box does not count", false, false, true, Variant(false), false, 1'200 },
        { "single 65", false, true, false, Variant(true), false, 1'200 },
    };
    for (const auto& k : cases) {
        resetShared();
        s.PayerLongTermGains = 1'000;
        s.PayerShortTermGains = 200;
        s.PayerSpouseLongTermGains = 300;
        s.PayerSpouseShortTermGains = 400;
        TaxRunControls c;
        c.payer.mfj = k.mfj;
        c.payer.age65 = k.age65;
        c.payer.spouseAge65 = k.spouseAge65;
        AssignDeductValues(Party::Other, c);
        EXPECT_EQ(s.PayerAge65Flag, k.flag) << k.name;
        EXPECT_EQ(s.PayerSpouseAge65Flag, k.spouseFlag) << k.name;
        EXPECT_FLOAT_EQ(s.PayerNetInvestmentIncome, k.investment) << k.name;
    }
}

// With long-term losses the cap at 20% of the taxable income holds for both
// parties: single, business A 80,000, long-term gains -3,000, adjustments
// 17,000: adjusted gross 60,000, T = 43,900, 20% of A is 16,000, held to
// 8,780 (a loss must not lift the cap to 20% of 46,900 = 9,380).
TEST(GetBusinessDeduction, SameForEitherPartyWithLongTermLosses)
{
    resetShared();
    s.ClaimFilingStatus = s.PayerFilingStatus = QStringLiteral("Single");
    s.ClaimBusAWages = s.PayerBusAWages = 80'000;
    s.ClaimBusinessIncome = s.PayerBusinessIncome = 80'000;
    s.ClaimLongTermGains = s.PayerLongTermGains = -3'000;
    s.ClaimTotalIncome = s.PayerTotalIncome = 77'000;
    s.ClaimOtherAdjustments = s.PayerOtherAdjustments = 17'000;
    TaxRunControls c;
    c.claim.single = c.payer.single = true;
    AssignDeductValues(Party::Claimant, c);
    AssignDeductValues(Party::Other, c);
    EXPECT_FLOAT_EQ(s.ClaimAdjustedGross, 60'000);
    EXPECT_FLOAT_EQ(s.ClaimBusinessDeduction, 8'780);
    EXPECT_FLOAT_EQ(s.PayerBusinessDeduction, 8'780);
}

// The wiring of the business values: S-corporation wage limits count the
// owner's wages, service-trade boxes by column, tips not deducted stay in the
// income, and the new spouse's businesses count only for a joint filer.
TEST(GetBusinessDeduction, WiredToTheBusinessValues)
{
    resetShared();
    s.ClaimFilingStatus = QStringLiteral("Single");
    s.ClaimBusAWages = 10'000;
    s.ClaimBusATips = 3'000;
    s.ClaimEmployeeTips = 0;
    s.ClaimBusCPass = 20'000;
    s.ClaimBusCWages = 30'000;
    s.ClaimBusREIT = 1'000;
    s.ClaimSpouseBusAWages = 40'000;
    s.ClaimLongTermGains = 0;
    TaxRunControls c;
    c.claim.single = true;
    // 1,000 of business A's tips taken into the tips deduction.
    s.ClaimBusATipsDeducted = 1'000;
    GetBusinessDeduction(Party::Claimant, 100'000, c);
    // A: 10,000 + 2,000 tips left; C 20,000; REIT 1,000: 20% of 33,000.
    EXPECT_FLOAT_EQ(s.ClaimBusinessDeduction, 6'600);
    EXPECT_FLOAT_EQ(s.ClaimBusinessLossCarryover, 0);

    // A joint filer above the threshold: the S corporation's wage limit uses
    // its W-2 wages plus the owner's. T = 500,000 - 32,200 = 467,800; f =
    // 64,300 / 150,000. Spouse's C: qualified 50,000, c = 10,000; W-2 4,000 +
    // owner's wages 4,000 = 8,000: 50% is 4,000, binding: 10,000 - 6,000 x f.
    resetShared();
    s.ClaimFilingStatus = QStringLiteral("MFJ");
    s.ClaimSpouseBusCPass = 50'000;
    s.ClaimSpouseBusCW2 = 4'000;
    s.ClaimSpouseBusCWages = 4'000;
    c = TaxRunControls();
    c.claim.mfj = true;
    GetBusinessDeduction(Party::Claimant, 500'000, c);
    const double f = 64'300.0 / 150'000.0;
    EXPECT_NEAR(s.ClaimBusinessDeduction, 10'000 - 6'000 * f, 0.01);
    // The same business as a service trade of the new spouse's column:
    // g = 1 - f; cg = 10,000 g; 4,000 g binds: cg - (cg - 4,000 g)(1 - g).
    c.claim.trade[1][2] = 1;
    GetBusinessDeduction(Party::Claimant, 500'000, c);
    const double g = 1 - f;
    EXPECT_NEAR(s.ClaimBusinessDeduction, 10'000 * g - (10'000 * g - 4'000 * g) * (1 - g), 0.01);
    // The party's own column's box does not mark the spouse's business.
    c.claim.trade[1][2] = 0;
    c.claim.trade[0][2] = 1;
    GetBusinessDeduction(Party::Claimant, 500'000, c);
    EXPECT_NEAR(s.ClaimBusinessDeduction, 10'000 - 6'000 * f, 0.01);
}

// The refresh's business deduction reads the taxable income after the
// deductible half of the self-employment tax, which it works out itself, and
// takes the half and the self-employed health insurance off the qualified
// income of the business that bears them.
TEST(GetBusinessDeduction, AfterTheHalfSelfEmploymentTaxAtTheRefresh)
{
    struct Case {
        const char* name;
        float wages, profit, health;
        int16_t trade;
        double deduction; // to the cent
    };
    // clang-format off
    const Case cases[] = {
        // Profit 220,000 of a service trade: half on 203,170 of earnings =
        // (22,878 + 5,891.93) / 2 = 14,384.97. T = 220,000 - 14,384.97 -
        // 16,100 = 189,515.04 is below the threshold, so no phase-out; 20%
        // of 205,615.04 is held to 20% of T.
        { "service trade below the threshold only after the half", 0, 220'000, 0, 1, 37'903.01 },
        // Wages 60,000 and profit 50,000, health insurance 5,000: half on
        // 46,175 = 3,532.39; T = 105,000 - 3,532.39 - 16,100 = 85,367.61, the
        // cap 17,073.52 does not bind; 20% of 50,000 - 3,532.39 - 5,000.
        { "health insurance and the half off the business", 60'000, 50'000, 5'000, 0, 8'293.52 },
    };
    // clang-format on
    for (const auto& k : cases) {
        resetShared();
        s.ClaimFilingStatus = QStringLiteral("Single");
        s.ClaimWages = s.ClaimWagesPlusSCorpWages = k.wages;
        s.ClaimBusAWages = k.profit;
        s.ClaimBusinessIncome = s.ClaimIncomeSubjectToSE = k.profit;
        s.ClaimSEHealthDeduction = k.health;
        s.ClaimTotalIncome = k.wages + k.profit;
        TaxRunControls c;
        c.claim.single = true;
        c.claim.trade[0][0] = k.trade;
        AssignDeductValues(Party::Claimant, c);
        EXPECT_NEAR(s.ClaimBusinessDeduction, k.deduction, 0.005) << k.name;
        EXPECT_NEAR(s.ClaimIncomeOutsideFederalBase, k.health + k.deduction, 0.005) << k.name;
    }
}
