#pragma once
// Shared calculation values owned by one subsystem. Members keep the
// program's names and stated types (amounts float, 16-bit counts int16_t,
// loosely typed values Variant); every member has its start value here.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct PensionBusinessValues {
    // Pension dialogs, in the dialog's entry period (yearly once closed).
    // The column totals ClaimPensionIncome / ClaimSpousePensionIncome are the
    // income window's values.
    float ClaimMilRailPension = 0, ClaimSpouseMilRailPension = 0;
    float ClaimPrivatePension = 0, ClaimSpousePrivatePension = 0;
    float ClaimPublicPension = 0, ClaimSpousePublicPension = 0;
    // Non-zero only when an older case file filled the hidden boxes.
    float ClaimPublicPensionNot = 0, ClaimSpousePublicPensionNot = 0;
    float PayerMilRailPension = 0, PayerSpouseMilRailPension = 0;
    float PayerPrivatePension = 0, PayerSpousePrivatePension = 0;
    float PayerPublicPension = 0, PayerSpousePublicPension = 0;
    // Non-zero only when an older case file filled the hidden boxes.
    float PayerPublicPensionNot = 0, PayerSpousePublicPensionNot = 0;
    // The Michigan pension subtraction, never rounded.
    float ClaimPensionDeduction = 0, PayerPensionDeduction = 0;
    // Period factors of the pension and of the business dialogs.
    float PensionPeriodFactor = 0;
    float BusinessPeriodFactor = 0;

    // Business dialogs: the 21 amounts of each column, in the dialog's entry period.
    float ClaimBusAWages = 0, ClaimBusATips = 0, ClaimBusBTips = 0, ClaimBusCTips = 0, ClaimBusCOT = 0,
        ClaimBusBWages = 0, ClaimBusCWages = 0, ClaimBusDWages = 0, ClaimBusCPass = 0, ClaimBusDPass = 0,
        ClaimBusREIT = 0, ClaimBusAW2 = 0, ClaimBusBW2 = 0, ClaimBusCW2 = 0, ClaimBusDW2 = 0,
        ClaimBusACap = 0, ClaimBusBCap = 0, ClaimBusCCap = 0, ClaimBusDCap = 0, ClaimBusANot = 0,
        ClaimBusBNot = 0;
    float ClaimSpouseBusAWages = 0, ClaimSpouseBusATips = 0, ClaimSpouseBusBTips = 0,
        ClaimSpouseBusCTips = 0, ClaimSpouseBusCOT = 0, ClaimSpouseBusBWages = 0, ClaimSpouseBusCWages = 0,
        ClaimSpouseBusDWages = 0, ClaimSpouseBusCPass = 0, ClaimSpouseBusDPass = 0, ClaimSpouseBusREIT = 0,
        ClaimSpouseBusAW2 = 0, ClaimSpouseBusBW2 = 0, ClaimSpouseBusCW2 = 0, ClaimSpouseBusDW2 = 0,
        ClaimSpouseBusACap = 0, ClaimSpouseBusBCap = 0, ClaimSpouseBusCCap = 0, ClaimSpouseBusDCap = 0,
        ClaimSpouseBusANot = 0, ClaimSpouseBusBNot = 0;
    float PayerBusAWages = 0, PayerBusATips = 0, PayerBusBTips = 0, PayerBusCTips = 0, PayerBusCOT = 0,
        PayerBusBWages = 0, PayerBusCWages = 0, PayerBusDWages = 0, PayerBusCPass = 0, PayerBusDPass = 0,
        PayerBusREIT = 0, PayerBusAW2 = 0, PayerBusBW2 = 0, PayerBusCW2 = 0, PayerBusDW2 = 0,
        PayerBusACap = 0, PayerBusBCap = 0, PayerBusCCap = 0, PayerBusDCap = 0, PayerBusANot = 0,
        PayerBusBNot = 0;
    float PayerSpouseBusAWages = 0, PayerSpouseBusATips = 0, PayerSpouseBusBTips = 0,
        PayerSpouseBusCTips = 0, PayerSpouseBusCOT = 0, PayerSpouseBusBWages = 0, PayerSpouseBusCWages = 0,
        PayerSpouseBusDWages = 0, PayerSpouseBusCPass = 0, PayerSpouseBusDPass = 0, PayerSpouseBusREIT = 0,
        PayerSpouseBusAW2 = 0, PayerSpouseBusBW2 = 0, PayerSpouseBusCW2 = 0, PayerSpouseBusDW2 = 0,
        PayerSpouseBusACap = 0, PayerSpouseBusBCap = 0, PayerSpouseBusCCap = 0, PayerSpouseBusDCap = 0,
        PayerSpouseBusANot = 0, PayerSpouseBusBNot = 0;
    // Column totals formed by AddBusinessVars.
    float ClaimBusTotalWages = 0, ClaimBusSCorpWages = 0, ClaimBusTotalPass = 0, ClaimBusTotalIncome = 0;
    float ClaimSpouseBusTotalWages = 0, ClaimSpouseBusSCorpWages = 0, ClaimSpouseBusTotalPass = 0, ClaimSpouseBusTotalIncome = 0;
    float PayerBusTotalWages = 0, PayerBusSCorpWages = 0, PayerBusTotalPass = 0, PayerBusTotalIncome = 0;
    float PayerSpouseBusTotalWages = 0, PayerSpouseBusSCorpWages = 0, PayerSpouseBusTotalPass = 0, PayerSpouseBusTotalIncome = 0;
    // Derived incomes formed by AssignNewVars; the tax calculation reads them.
    float ClaimIncomeSubjectToSE = 0, ClaimShortTermPlusPassThru = 0, ClaimWagesPlusSCorpWages = 0;
    float ClaimSpouseIncomeSubjectToSE = 0, ClaimSpouseShortTermPlusPassThru = 0, ClaimSpouseWagesPlusSCorpWages = 0;
    float PayerIncomeSubjectToSE = 0, PayerShortTermPlusPassThru = 0, PayerWagesPlusSCorpWages = 0;
    float PayerSpouseIncomeSubjectToSE = 0, PayerSpouseShortTermPlusPassThru = 0, PayerSpouseWagesPlusSCorpWages = 0;
};
