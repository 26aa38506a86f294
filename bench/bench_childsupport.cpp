/*
 * Measures the child support calculation twice, once with nets written straight into the shared
 * values and once with nets worked out from taxes, and then the base obligation on its own.
 * ThreeChildCase fills the shared values, and the installed net-income step decides where the nets
 * come from. TaxedNets, when installed, runs PartyNet for each party and stores its net and child
 * care credit there. The step and the shared values outlive a benchmark, so both support
 * benchmarks set them before their loops.
 */
#include "childsupport/BaseSupportSchedule.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/SupportWindows.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "tax/ChildCareCredit.h"
#include "tax/ChildTaxCredits.h"
#include "tax/EarnedIncomeCredit.h"
#include "tax/FederalIncomeTax.h"
#include "tax/MichiganTaxes.h"
#include "tax/PayrollTax.h"
#include "tax/SocialSecurityBenefits.h"

#include <benchmark/benchmark.h>

namespace {

// Two parties, three children in shared custody with unequal nights, care
// and a premium on both sides; no windows, so nothing is drawn.
void ThreeChildCase()
{
    resetShared();
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 3;
    s.IncomeAdjustState = 1;
    s.ClaimMonthlyNet = 2870;
    s.PayerMonthlyNet = 4630;
    s.ClaimChildCare = 450;
    s.PayerChildCare = 120;
    s.ClaimHealthPremium = 180;
    s.PayerHealthPremium = 60;
    // Index 0 is a filler, since the loop counts from 1. Each pair of nights adds up to 365: 196.5
    // on one side leaves 168.5 on the other.
    const float nights[] = { 0, 210, 196.5f, 188.3f };
    for (int k = 1; k <= 3; ++k) {
        s.ClaimTierNights[k] = nights[k];
        s.PayerTierNights[k] = 365 - nights[k];
    }
}

// Both parties' taxes by the tax procedures and their monthly nets: the
// work a net-income step does for a run.
struct Party {
    QString status;
    QString cityCode;
    Variant age65 = false;
    float wages, selfEmployment, benefits, gains, careYearly;
    int16_t exemptions, under17, under6, from6To17, careChildren;
};

// The yearly care figures are twelve times the monthly ones in ThreeChildCase (450 gives 5,400 and
// 120 gives 1,440), and the under-17 counts, 2 and 1, add up to its three children. Change them
// together.
Party gClaim { QStringLiteral("Head"), QStringLiteral("2R"), false, 46'000, 0, 0, 0, 5'400, 3, 2, 1, 1, 2 };
Party gPayer { QStringLiteral("Single"), QStringLiteral("2R"), false, 71'000, 9'000, 0, 1'200, 1'440, 1, 1, 0, 1, 1 };

float PartyNet(Party& p, float& careCredit)
{
    float payroll = 0, half = 0, nontaxable = 0, federal = 0, childCredit = 0, extra = 0, eic = 0, city = 0,
          michigan = 0, subtotal = 0, additional = 0;
    float investment = 0, otherCredits = 0;
    const float income = p.wages + p.selfEmployment + p.benefits + p.gains;
    // Payroll tax has to come first: half goes into the benefits step, agi, the earned income
    // credit and the final credits.
    CalculatePayrollTax(p.status, p.wages, p.selfEmployment, payroll, half);
    const float other = income - p.benefits;
    CalculateNontaxableSocialSecurity(p.benefits, other, p.status, half, nontaxable);
    float agi = income - half - nontaxable;
    CalculateFederalIncomeTax(agi, p.gains, 0, p.age65, p.status, federal, investment);
    CalculateChildCareCredit(agi, p.status, p.careYearly, p.careChildren, careCredit);
    CalculateChildTaxCredit(agi, p.status, p.under17, childCredit);
    CalculateEnhancedChildTaxCredit(agi, p.status, p.under6, p.from6To17, extra);
    childCredit += extra;
    float earned = p.wages + p.selfEmployment;
    CalculateEarnedIncomeCredit(agi, earned, investment, half, p.status, p.under17, eic);
    ApplyCreditsWithAdditionalCTC(p.wages, p.selfEmployment, p.under17, federal, payroll, half, careCredit, childCredit,
        eic, otherCredits, subtotal, additional);
    CalculateCityTax(agi, earned, p.exemptions, p.cityCode, city);
    CalculateMichiganTax(agi, p.exemptions, eic, michigan);
    // Starts from income, not agi, so nontaxable benefits still count as money received. The sum
    // stays in double and is narrowed to float once, after the division by 12.
    return Sng((double(income) - double(payroll) - double(subtotal) - double(city) - double(michigan)) / 12.0);
}

// The arguments are ignored; both nets come from gClaim and gPayer whatever the caller passes.
void TaxedNets(float&, float&)
{
    auto& s = shared();
    s.ClaimMonthlyNet = PartyNet(gClaim, s.ClaimChildCareCredit);
    s.PayerMonthlyNet = PartyNet(gPayer, s.PayerChildCareCredit);
}

void BM_CalculateChildSupport_InjectedNets(benchmark::State& state)
{
    ThreeChildCase();
    SetNetIncomesStep(nullptr);
    float net = 4630;
    for (auto _ : state) {
        shared().PayerMonthlyNet = net;
        shared().ClaimMonthlyNet = 2870;
        CalculateChildSupport();
        benchmark::DoNotOptimize(shared().OMSupplement);
        net = net < 12'000 ? net + 13.25f : 1'500;
    }
}
BENCHMARK(BM_CalculateChildSupport_InjectedNets);

void BM_CalculateChildSupport_WithTaxes(benchmark::State& state)
{
    ThreeChildCase();
    SetNetIncomesStep(&TaxedNets);
    for (auto _ : state) {
        CalculateChildSupport();
        benchmark::DoNotOptimize(shared().OMSupplement);
        // gPayer is a global and the library may call this function several times to settle its
        // iteration count, so the wages go on from the last value reached, not from 71,000.
        gPayer.wages = gPayer.wages < 250'000 ? gPayer.wages + 157.5f : 30'000;
    }
    SetNetIncomesStep(nullptr);
}
BENCHMARK(BM_CalculateChildSupport_WithTaxes);

void BM_GetBaseSupportObligation(benchmark::State& state)
{
    float own = 1'000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetBaseSupportObligation(3'400, own, 3));
        // The last step overshoots a little: 20,002.25 is still looked up before the income
        // returns to 1,000.
        own = own < 20'000 ? own + 7.25f : 1'000;
    }
}
BENCHMARK(BM_GetBaseSupportObligation);

} // namespace
