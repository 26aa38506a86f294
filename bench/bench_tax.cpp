/*
 * Times the tax procedures, first chained as one party's whole yearly computation and then singly.
 * PartyTaxes takes the inputs from Party and leaves each stage's answer in Results, where later
 * stages pick it up. The single benchmarks hold most inputs fixed and sweep one amount, so that
 * successive calls do not repeat the same sum. Party here has other members than the Party in
 * bench_childsupport.cpp; the unnamed namespaces keep the two types apart if both are linked into
 * one program.
 */
#include "tax/BusinessDeduction.h"
#include "tax/ChildCareCredit.h"
#include "tax/ChildTaxCredits.h"
#include "tax/EarnedIncomeCredit.h"
#include "tax/FederalIncomeTax.h"
#include "tax/MichiganTaxes.h"
#include "tax/PayrollTax.h"
#include "tax/SocialSecurityBenefits.h"
#include "tax/TipsOvertime.h"

#include <benchmark/benchmark.h>

namespace {

// One party's yearly figures, as the net-income driver holds them.
struct Party {
    QString status = QStringLiteral("Head");
    QString cityCode = QStringLiteral("2R");
    Variant age65 = false;
    float wages = 58'000, selfEmployment = 12'000, benefits = 0, longTermGains = 1'500, itemized = 0;
    float investment = 2'000, childCare = 6'000, otherCredits = 0;
    int16_t exemptions = 3, under17 = 2, under6 = 1, from6To17 = 1, eicChildren = 2, careChildren = 2;
};

struct Results {
    float payroll, half, nontaxable, federal, care, childCredit, extra, eic, subtotal, additional, city, michigan;
};

void PartyTaxes(Party& p, float income, Results& r)
{
    // The order of the calls matters. This one fills half, which the benefits step, agi, the
    // earned income credit and the final credits read; agi in turn needs nontaxable. With benefits
    // at 0, other is simply income.
    CalculatePayrollTax(p.status, p.wages, p.selfEmployment, r.payroll, r.half);
    const float other = income - p.benefits;
    CalculateNontaxableSocialSecurity(p.benefits, other, p.status, r.half, r.nontaxable);
    const float agi = income - r.half - r.nontaxable;
    CalculateFederalIncomeTax(agi, p.longTermGains, p.itemized, p.age65, p.status, r.federal, p.investment);
    CalculateChildCareCredit(agi, p.status, p.childCare, p.careChildren, r.care);
    CalculateChildTaxCredit(agi, p.status, p.under17, r.childCredit);
    CalculateEnhancedChildTaxCredit(agi, p.status, p.under6, p.from6To17, r.extra);
    // The enhanced part is added before the credits are applied, because
    // ApplyCreditsWithAdditionalCTC takes a single child credit amount.
    r.childCredit += r.extra;
    const float earned = p.wages + p.selfEmployment;
    CalculateEarnedIncomeCredit(agi, earned, p.investment, r.half, p.status, p.eicChildren, r.eic);
    ApplyCreditsWithAdditionalCTC(p.wages, p.selfEmployment, p.under17, r.federal, r.payroll, r.half, r.care,
        r.childCredit, r.eic, p.otherCredits, r.subtotal, r.additional);
    CalculateCityTax(agi, earned, p.exemptions, p.cityCode, r.city);
    // Must follow the earned income credit, whose result it takes as an input.
    CalculateMichiganTax(agi, p.exemptions, r.eic, r.michigan);
}

// Payroll, social security, federal tax, every credit, city and Michigan tax
// of one party: the work of one party in one net-income run.
void BM_PartyTaxes(benchmark::State& state)
{
    Party p;
    // Results has no default values for its members, so the empty braces are what sets them all to
    // zero.
    Results r {};
    float income = 60'000;
    for (auto _ : state) {
        p.wages = income - 2'000;
        PartyTaxes(p, income, r);
        // Handing over the whole struct makes every result count as used, not just the last one.
        benchmark::DoNotOptimize(r);
        income = income < 400'000 ? income + 137.25f : 20'000;
    }
}
BENCHMARK(BM_PartyTaxes);

void BM_CalculateFederalIncomeTax(benchmark::State& state)
{
    const QString status = QStringLiteral("MFJ");
    // The flag is a Variant and carries a text here, where Party holds a plain false.
    const Variant flag = QStringLiteral("Both");
    float income = 20'000, gains = 5'000, nii = 8'000, tax = 0;
    for (auto _ : state) {
        CalculateFederalIncomeTax(income, gains, 0, flag, status, tax, nii);
        benchmark::DoNotOptimize(tax);
        income = income < 900'000 ? income + 311.5f : 20'000;
    }
}
BENCHMARK(BM_CalculateFederalIncomeTax);

void BM_CalculatePayrollTax(benchmark::State& state)
{
    const QString status = QStringLiteral("Single");
    float wages = 10'000, se = 25'000, tax = 0, half = 0;
    for (auto _ : state) {
        // The call gets new copies each pass, so nothing it does to its arguments can disturb the
        // sweep of wages or the fixed 25,000.
        float w = wages, s = se;
        CalculatePayrollTax(status, w, s, tax, half);
        benchmark::DoNotOptimize(tax);
        benchmark::DoNotOptimize(half);
        wages = wages < 300'000 ? wages + 97.5f : 10'000;
    }
}
BENCHMARK(BM_CalculatePayrollTax);

void BM_BusDeduction(benchmark::State& state)
{
    const QString status = QStringLiteral("Single");
    float taxable = 190'000, income = 100'000, wages = 10'000, assets = 400'000, deduction = 0;
    int16_t trade = 1;
    for (auto _ : state) {
        BusDeduction(taxable, income, wages, assets, status, trade, deduction);
        benchmark::DoNotOptimize(deduction);
        // Only taxable moves, from 190,000 in steps of 53.5 until it reaches 300,000, so
        // differences between passes come from that figure alone.
        taxable = taxable < 300'000 ? taxable + 53.5f : 190'000;
    }
}
BENCHMARK(BM_BusDeduction);

void BM_CalculateBusinessDeduction(benchmark::State& state)
{
    BusinessDeductionInput in;
    in.filingStatus = QStringLiteral("MFJ");
    in.age65Flag = false;
    in.income = 300'000;
    in.businesses[0] = { 80'000, 20'000, 100'000, 3'000, 1'000, 0 };
    // A negative first figure puts a loss among the gains, so the benchmark covers a mix of both.
    // Slots 3 and 4 are not filled and keep what BusinessDeductionInput gives them.
    in.businesses[1] = { -15'000, 0, 0, 0, 0, 0 };
    in.businesses[2] = { 40'000, 30'000, 50'000, 0, 0, 1 };
    in.businesses[5] = { 25'000, 5'000, 0, 2'000, 2'000, 0 };
    in.reit = 4'000;
    float deduction = 0, carryover = 0;
    for (auto _ : state) {
        CalculateBusinessDeduction(in, deduction, carryover);
        benchmark::DoNotOptimize(deduction);
        // The sweep changes the input struct itself, so the businesses are set up once and only
        // the income differs between passes.
        in.income = in.income < 700'000 ? in.income + 211.75f : 300'000;
    }
}
BENCHMARK(BM_CalculateBusinessDeduction);

void BM_TipsAndOvertime(benchmark::State& state)
{
    const QString word = QStringLiteral("MFJ");
    float agi = 250'000, ot = 0;
    float d = 0, e = 0, a = 0, b = 0, c = 0, sa = 0, sb = 0, sc = 0;
    for (auto _ : state) {
        CalculateOTDeduction(word, agi, 9'000, 6'000, ot);
        CalculateTipsDeduction(true, false, 12'000, 4'000, 3'000, 2'000, 0, 5'000, 0, 1'000, false, true, false, false,
            false, false, agi, d, e, a, b, c, sa, sb, sc);
        benchmark::DoNotOptimize(ot);
        benchmark::DoNotOptimize(d);
        // Both procedures take the same agi, so one sweep from 250,000 to 500,000 drives the two
        // together, and the reported time is for the pair.
        agi = agi < 500'000 ? agi + 123.5f : 250'000;
    }
}
BENCHMARK(BM_TipsAndOvertime);

} // namespace
