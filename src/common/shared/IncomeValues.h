#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct IncomeValues {
    // Income window values that the pension, business and impute dialogs
    // read and write as well.
    float ClaimWages = 0, ClaimSpouseWages = 0, PayerWages = 0, PayerSpouseWages = 0;
    float ClaimShortTermGains = 0, ClaimSpouseShortTermGains = 0, PayerShortTermGains = 0, PayerSpouseShortTermGains = 0;
    float ClaimBusinessIncome = 0, ClaimSpouseBusinessIncome = 0, PayerBusinessIncome = 0, PayerSpouseBusinessIncome = 0;
    float ClaimPensionIncome = 0, ClaimSpousePensionIncome = 0, PayerPensionIncome = 0, PayerSpousePensionIncome = 0;
    // "Claimant" or "Other Party": whose wages the impute dialog sets.
    QString ImputedParty;

    // The rest of the income windows' values, in the window's entry period
    // unless noted. Column 0 is the party, "Spouse" the party's new spouse.
    float ClaimEmployeeTips = 0, ClaimSpouseEmployeeTips = 0, PayerEmployeeTips = 0, PayerSpouseEmployeeTips = 0;
    float ClaimOvertimePremium = 0, ClaimSpouseOvertimePremium = 0, PayerOvertimePremium = 0, PayerSpouseOvertimePremium = 0;
    float ClaimFICAOnlyEarnings = 0, ClaimSpouseFICAOnlyEarnings = 0, PayerFICAOnlyEarnings = 0, PayerSpouseFICAOnlyEarnings = 0;
    float ClaimLongTermGains = 0, ClaimSpouseLongTermGains = 0, PayerLongTermGains = 0, PayerSpouseLongTermGains = 0;
    float ClaimMilitaryPay = 0, ClaimSpouseMilitaryPay = 0, PayerMilitaryPay = 0, PayerSpouseMilitaryPay = 0;
    float ClaimFederalOnlyIncome = 0, ClaimSpouseFederalOnlyIncome = 0, PayerFederalOnlyIncome = 0, PayerSpouseFederalOnlyIncome = 0;
    // The other party's state-only incomes are double precision.
    float ClaimStateOnlyIncome = 0, ClaimSpouseStateOnlyIncome = 0;
    double PayerStateOnlyIncome = 0, PayerSpouseStateOnlyIncome = 0;
    float ClaimTaxFreeIncome = 0, ClaimSpouseTaxFreeIncome = 0, PayerTaxFreeIncome = 0, PayerSpouseTaxFreeIncome = 0;
    float ClaimSocialSecurityBenefits = 0, ClaimSpouseSocialSecurityBenefits = 0, PayerSocialSecurityBenefits = 0,
          PayerSpouseSocialSecurityBenefits = 0;
    float ClaimChildrenSocialSecurity = 0, ClaimSpouseChildrenSocialSecurity = 0, PayerChildrenSocialSecurity = 0,
          PayerSpouseChildrenSocialSecurity = 0;
    float ClaimNonFICATaxableIncome = 0, ClaimSpouseNonFICATaxableIncome = 0, PayerNonFICATaxableIncome = 0,
          PayerSpouseNonFICATaxableIncome = 0;
    // Column totals ("Total Income From All Sources").
    float ClaimTotalIncome = 0, ClaimSpouseTotalIncome = 0, PayerTotalIncome = 0, PayerSpouseTotalIncome = 0;
    // Yearly gross income of the party's own column, shown on the case window
    // (and read by its care-credit check).
    float ClaimGrossIncome = 0, PayerGrossIncome = 0;

    // Deductions the child support formula allows (fourth page).
    float ClaimPriorChildSupportPaid = 0, PayerPriorChildSupportPaid = 0;
    float ClaimOtherChildrenHealthInsurance = 0, PayerOtherChildrenHealthInsurance = 0;
    float ClaimLifeInsurancePaid = 0, PayerLifeInsurancePaid = 0;
    float ClaimMandatoryWithholdings = 0, PayerMandatoryWithholdings = 0;
    float ClaimMandatoryHealthCare = 0, PayerMandatoryHealthCare = 0;
    float ClaimPriorAlimonyPaidBefore2019 = 0, ClaimSpousePriorAlimonyPaidBefore2019 = 0;
    float PayerPriorAlimonyPaidBefore2019 = 0, PayerSpousePriorAlimonyPaidBefore2019 = 0;
    float ClaimPriorAlimonyPaidAfter2018 = 0, ClaimSpousePriorAlimonyPaidAfter2018 = 0;
    float PayerPriorAlimonyPaidAfter2018 = 0, PayerSpousePriorAlimonyPaidAfter2018 = 0;

    // Always yearly: adjustments, itemized deduction and credits (second and third pages).
    float ClaimIRADeduction = 0, PayerIRADeduction = 0;
    float ClaimOtherAdjustments = 0, PayerOtherAdjustments = 0;
    float ClaimSERetirementDeduction = 0, PayerSERetirementDeduction = 0;
    float ClaimSEHealthDeduction = 0, PayerSEHealthDeduction = 0;
    float ClaimItemizedTotal = 0, PayerItemizedTotal = 0;
    // No calculation uses these.
    float ClaimItemizedNoLimitAmount = 0, PayerItemizedNoLimitAmount = 0;
    float ClaimOtherFederalCredits = 0, PayerOtherFederalCredits = 0;
    int16_t ClaimChildrenUnder6 = 0, ClaimChildren6To17 = 0, PayerChildrenUnder6 = 0, PayerChildren6To17 = 0;
    // Qualifying children for the earned income credit, 0 to 3.
    int16_t ClaimEICChildren = 0, PayerEICChildren = 0;

    // The factor of the last entry-period command of either income window.
    float IncomePeriodFactor = 0;
};
