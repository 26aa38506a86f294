#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

// Written by the deduction refresh, the business deduction and the net-income
// run, for the claimant (Claim...) and the other party (Payer...).
struct TaxValues {
    // Deduction refresh: adjustments, adjusted gross income and the bases.
    float ClaimIncomeAdjustments = 0;
    float PayerIncomeAdjustments = 0;
    // Less the overtime and tips deductions, which come off below the
    // adjusted gross income proper.
    float ClaimAdjustedGross = 0;
    float PayerAdjustedGross = 0;
    float ClaimOvertimeDeduction = 0;
    float PayerOvertimeDeduction = 0;
    float ClaimTipsDeduction = 0;
    float PayerTipsDeduction = 0;
    float ClaimEmployeeTipsDeducted = 0;
    float PayerEmployeeTipsDeducted = 0;
    float ClaimBusATipsDeducted = 0;
    float PayerBusATipsDeducted = 0;
    float ClaimBusBTipsDeducted = 0;
    float PayerBusBTipsDeducted = 0;
    float ClaimBusCTipsDeducted = 0;
    float PayerBusCTipsDeducted = 0;
    float ClaimSpouseBusATipsDeducted = 0;
    float PayerSpouseBusATipsDeducted = 0;
    float ClaimSpouseBusBTipsDeducted = 0;
    float PayerSpouseBusBTipsDeducted = 0;
    float ClaimSpouseBusCTipsDeducted = 0;
    float PayerSpouseBusCTipsDeducted = 0;
    float ClaimMichiganTaxable = 0;
    float PayerMichiganTaxable = 0;
    // How far the Michigan taxable income fell below 0 before it was held
    // there: alimony the run adds meets this first.
    float ClaimMichiganTaxableShortfall = 0;
    float PayerMichiganTaxableShortfall = 0;
    float ClaimLocalTaxable = 0;
    float PayerLocalTaxable = 0;
    float ClaimMichiganAge67Deduction = 0;
    float PayerMichiganAge67Deduction = 0;
    float ClaimNetInvestmentIncome = 0;
    float PayerNetInvestmentIncome = 0;
    float ClaimAllowableDeductionTotal = 0;
    float PayerAllowableDeductionTotal = 0;
    float ClaimIncomeOutsideFederalBase = 0;
    float PayerIncomeOutsideFederalBase = 0;
    // Qualified business income deduction and the net business loss (0 or below).
    float ClaimBusinessDeduction = 0;
    float PayerBusinessDeduction = 0;
    float ClaimBusinessLossCarryover = 0;
    float PayerBusinessLossCarryover = 0;
    // Net-income run.
    float ClaimMFJShare = 0;
    float PayerMFJShare = 0;
    float ClaimPayrollTax = 0;
    float PayerPayrollTax = 0;
    float ClaimSpousePayrollTax = 0;
    float PayerSpousePayrollTax = 0;
    float ClaimSpouseHalfSETax = 0;
    float PayerSpouseHalfSETax = 0;
    float ClaimHalfSETax = 0;
    float PayerHalfSETax = 0;
    float ClaimNontaxableSocialSecurity = 0;
    float PayerNontaxableSocialSecurity = 0;
    float ClaimAGIForTax = 0;
    float PayerAGIForTax = 0;
    float ClaimMichiganTaxBase = 0;
    float PayerMichiganTaxBase = 0;
    float ClaimCityTaxBase = 0;
    float PayerCityTaxBase = 0;
    float ClaimFederalTax = 0;
    float PayerFederalTax = 0;
    // The whole federal tax of the party's return before a joint filer's
    // share is taken: the tax the credits were held to.
    float ClaimReturnFederalTax = 0;
    float PayerReturnFederalTax = 0;
    float ClaimChildCareCredit = 0;
    float PayerChildCareCredit = 0;
    float ClaimChildTaxCredit = 0;
    float PayerChildTaxCredit = 0;
    float ClaimEnhancedCTCExtra = 0;
    float PayerEnhancedCTCExtra = 0;
    float ClaimEarnedIncomeCredit = 0;
    float PayerEarnedIncomeCredit = 0;
    float ClaimTaxCredits = 0;
    float PayerTaxCredits = 0;
    float ClaimAdditionalCTC = 0;
    float PayerAdditionalCTC = 0;
    float ClaimCityTax = 0;
    float PayerCityTax = 0;
    float ClaimStateLocalTax = 0;
    float PayerStateLocalTax = 0;
    float ClaimAllowableDeductions = 0;
    float PayerAllowableDeductions = 0;
    float ClaimMonthlyNet = 0;
    float PayerMonthlyNet = 0;
    float ClaimPreAdjustNet = 0;
    float PayerPreAdjustNet = 0;
    float ClaimNetDayCare = 0;
    float PayerNetDayCare = 0;
    float ClaimNetDayCareRounded = 0;
    float PayerNetDayCareRounded = 0;
    // True, False or "Both" (a joint filer whose new spouse is 65 or older too).
    Variant ClaimAge65Flag;
    Variant PayerAge65Flag;
    bool ClaimSpouseAge65Flag = false;
    bool PayerSpouseAge65Flag = false;
    float ClaimIncomeOutsideMichiganBase = 0;
    // The other party's is kept in double precision.
    double PayerIncomeOutsideMichiganBase = 0;
    int16_t ClaimExemptionsAtRun = 0;
    int16_t PayerExemptionsAtRun = 0;
};
