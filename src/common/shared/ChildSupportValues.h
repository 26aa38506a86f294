#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct ChildSupportValues {
    // Run state of the result window: 1 no net typed over, 2 the claimant's,
    // 3 the other party's, 4 both; 0 while the window is closed.
    int16_t IncomeAdjustState = 0;
    // 0 the worksheet explains base support, 1 it lists every family size.
    int16_t ShowTiers = 0;
    // 1 while the payer choices of the ordinary-medical dialog are in force.
    int16_t OMPayerChosen = 0;
    // Ordinary-medical question flags: 0 not arisen, 1 default payer kept,
    // 2 the user switched the payer of that case.
    int16_t OMQuestionOtherPaysBase = 0;
    int16_t OMQuestionClaimPaysBase = 0;
    int16_t OMQuestionZeroBase = 0;
    int16_t OMQuestionSpare = 0;
    // Family sizes behind the first three flags, "2,3,5".
    QString OMQuestionOtherPaysTiers;
    QString OMQuestionClaimPaysTiers;
    QString OMQuestionZeroBaseTiers;

    float ClaimManualNetAdjust = 0;
    float PayerManualNetAdjust = 0;
    float ClaimSecondFamilyAdjust = 0;
    float PayerSecondFamilyAdjust = 0;

    // Signed monthly amounts: positive when the other party pays the claimant.
    float TierBaseSupport1 = 0;
    float TierBaseSupport2 = 0;
    float TierBaseSupport3 = 0;
    float TierBaseSupport4 = 0;
    float TierBaseSupport5 = 0;
    float TierBaseSupport6 = 0;
    float BaseSupport = 0;
    float ClaimIncomeShare = 0;
    float PayerIncomeShare = 0;
    float ClaimBaseObligation = 0;
    float PayerBaseObligation = 0;
    float ClaimFormulaNights = 0;
    float PayerFormulaNights = 0;
    float DayCareSupplement = 0;
    float HealthPremiumAdjust = 0;
    float ClaimOMSupplementShare = 0;
    float PayerOMSupplementShare = 0;
    float TierOMSupplement1 = 0;
    float TierOMSupplement2 = 0;
    float TierOMSupplement3 = 0;
    float TierOMSupplement4 = 0;
    float TierOMSupplement5 = 0;
    float TierOMSupplement6 = 0;
    float OMSupplement = 0;
    float ClaimNetBeforeBaseSupport = 0;
    float PayerNetBeforeBaseSupport = 0;
    float ClaimCustodianPremiumShare = 0;
    float PayerCustodianPremiumShare = 0;
    // Copies for the child support report, taken before the worksheet.
    float BaseSupportReport = 0;
    float DayCareSupplementReport = 0;
    float OMSupplementReport = 0;
    float PayerNetBeforeBaseReport = 0;
    // Texts of the worksheet's case data, kept from one drawing to the next;
    // the label of its deductions row, set just before the row is written.
    QString SecondFamilyAdjText;
    QString ManualIncomeAdjText;
    QString DeductionsLabel;
};
