#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindows.h"
#include "common/SharedValues.h"

#include <benchmark/benchmark.h>

namespace {

// Shared custody, two minors, 20 years: a claimant with wages and employee
// tips, child care and a premium, a Detroit resident; an other party with
// wages and a business, working in Detroit. Taxed to the payer.
HeadlessAlimonyWindows& CaseWindows(bool tips)
{
    static HeadlessAlimonyWindows w;
    resetShared();
    SharedValues& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 2;
    s.ChildrenBorn = 2;
    s.CaregiverCode = 1;
    s.ClaimTimeShare = 0.6f;
    s.YearsOfMarriage = 20;
    s.ClaimantAge = 46;
    s.SkillScore = 9;
    s.AlimonyTaxTreatment = tips ? 2 : 0;
    s.ClaimChildSupport = 650;
    s.ClaimFilingStatus = QStringLiteral("Head");
    s.ClaimStateExemptions = 3;
    s.ClaimChildCare = 400;
    s.ClaimCareCreditChildren = 2;
    s.ClaimChildrenUnder17 = 2;
    s.ClaimHealthPremium = 120;
    s.ClaimLocalTaxCode = QStringLiteral("2R");
    s.ClaimWages = 36'000;
    s.ClaimEmployeeTips = tips ? 6'000 : 0;
    s.ClaimWagesPlusSCorpWages = 36'000;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 36'000 + s.ClaimEmployeeTips;
    s.ClaimEICChildren = 2;
    s.PayerFilingStatus = QStringLiteral("Single");
    s.PayerStateExemptions = 1;
    s.PayerLocalTaxCode = QStringLiteral("2NR");
    s.PayerWages = s.PayerWagesPlusSCorpWages = 95'000;
    s.PayerBusAWages = 30'000;
    s.PayerBusinessIncome = s.PayerIncomeSubjectToSE = 30'000;
    s.PayerTotalIncome = s.PayerGrossIncome = 125'000;
    s.PayerMandatoryWithholdings = 1'200;

    TaxRunControls& c = w.controls;
    c = TaxRunControls();
    c.claim.headHouse = true;
    c.claim.eicCheck = true;
    c.claim.stateTaxCombo = QStringLiteral("Michigan");
    c.claim.localTaxCombo = QStringLiteral("Detroit Resident");
    c.payer.single = true;
    c.payer.stateTaxCombo = QStringLiteral("Michigan");
    c.payer.localTaxCombo = QStringLiteral("Detroit Non-Res");
    AssignDeductVars(Party::Claimant, c);
    AssignDeductVars(Party::Other, c);
    SetAlimonyWindows(&w);
    return w;
}

// The score and the two runs a tips fold makes, taxed to the payer: six
// net-income runs and eight federal tax computations.
void BM_AlimonyWithTipsTaxedToPayer(benchmark::State& state)
{
    CaseWindows(true);
    for (auto _ : state) {
        CalculateCaseScore();
        CalculateAlimony();
        benchmark::DoNotOptimize(shared().AlimonyAward);
    }
    SetAlimonyWindows(nullptr);
}
BENCHMARK(BM_AlimonyWithTipsTaxedToPayer)->Unit(benchmark::kMicrosecond);

// The score and one run taxed to the payee.
void BM_AlimonyTaxedToPayee(benchmark::State& state)
{
    CaseWindows(false);
    for (auto _ : state) {
        CalculateCaseScore();
        CalculateAlimony();
        benchmark::DoNotOptimize(shared().AlimonyAward);
    }
    SetAlimonyWindows(nullptr);
}
BENCHMARK(BM_AlimonyTaxedToPayee)->Unit(benchmark::kMicrosecond);

void BM_AlimonyPresentValue(benchmark::State& state)
{
    float years = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AlimonyPresentValue(30'000, years, 0.2f, 0.03f));
        years = years < 1e9f ? years * 10 : 1;
    }
}
BENCHMARK(BM_AlimonyPresentValue);

} // namespace
