#pragma once
// Qualified business income deduction: the rule for one business, the pooling
// of business losses and the whole deduction of a party with its caps.
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>
#include <span>

// One business's deduction from the taxable income before the deduction, its
// qualified income, its W-2 wages, its depreciable assets, the filing status
// and the service-trade box value (not 0: a specified service trade). Below
// the threshold the result is 20% of the income, even when that is below 0.
void BusDeduction(const float& taxable, const float& qualifiedIncome, const float& wages, const float& assets,
    const QString& filingStatus, const int16_t& serviceTrade, float& deduction);

// Spreads the net loss of the businesses over those with a positive income, in
// proportion to that income: lossShares[i] is 0 or below. carryover is the net
// of all incomes when it is below 0, else 0.
void PoolBusinessLosses(std::span<const float> qualifiedIncomes, std::span<float> lossShares, float& carryover);

// One business as the party's business window holds it.
struct BusinessEntry {
    float qualifiedIncome = 0;
    float w2Wages = 0; // for an S corporation its W-2 plus the wages it paid the owner
    float assets = 0;
    float tips = 0; // tips in the income (none for business D)
    float tipsDeducted = 0; // part of those taken into the tips deduction
    int16_t serviceTrade = 0;
    // A sole proprietorship or partnership: its income bears self-employment
    // tax. notQualified is its income subject to that tax but not qualified.
    bool selfEmployed = false;
    float notQualified = 0;
};

// Everything one party's deduction is computed from.
struct BusinessDeductionInput {
    // The adjusted gross income after the deductible half of the
    // self-employment tax, less the tips and overtime deductions.
    float income = 0;
    float tipsAndOvertime = 0; // the two deductions, for the adjusted gross income
    // The deductible half of the party's and the new spouse's self-employment
    // tax, and the self-employed health insurance and retirement deductions.
    float halfSETax = 0;
    float spouseHalfSETax = 0;
    float selfEmployedDeductions = 0;
    QString filingStatus;
    Variant age65Flag;
    float itemizedTotal = 0;
    float longTermGains = 0; // the return's net capital gain, a joint one's with the new spouse's
    // A, B, C, D of the party, then A, B, C, D of the new spouse; the spouse's
    // count only for "MFJ".
    std::array<BusinessEntry, 8> businesses;
    float reit = 0;
    float spouseReit = 0;
    // The other party's deduction is also held to 20% of the taxable income.
    bool capAtFifthOfTaxable = false;
};

// Sets the party's deduction (never below 0) and loss carry-over (0 or below).
void CalculateBusinessDeduction(const BusinessDeductionInput& in, float& deduction, float& carryover);
