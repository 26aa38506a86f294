#include "common/SharedValues.h"
#include "tax/NetIncomes.h"

#include <benchmark/benchmark.h>

namespace {

// A full two-party case: a joint-filing claimant with a self-employed new
// spouse, children, day care, pensions and a Detroit home; a single other
// party with wages, overtime, tips, two businesses (one a loss) and an S
// corporation, working in Detroit.
TaxRunControls FullCase()
{
    resetShared();
    SharedValues& s = shared();
    s.ClaimFilingStatus = QStringLiteral("MFJ");
    s.ClaimStateExemptions = 4;
    s.ClaimChildCare = 650;
    s.ClaimCareCreditChildren = 2;
    s.ClaimChildrenUnder17 = 2;
    s.ClaimLocalTaxCode = QStringLiteral("2R");
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 52'000;
    s.ClaimOvertimePremium = 4'000;
    s.ClaimPensionIncome = 8'000;
    s.ClaimLongTermGains = 1'200;
    s.ClaimShortTermGains = 300;
    s.ClaimTotalIncome = s.ClaimGrossIncome = 65'500;
    s.ClaimSpouseBusAWages = 30'000;
    s.ClaimSpouseBusATips = 2'000;
    s.ClaimSpouseBusinessIncome = s.ClaimSpouseIncomeSubjectToSE = 30'000;
    s.ClaimSpouseTotalIncome = 30'000;
    s.ClaimIRADeduction = 3'000;
    s.ClaimMandatoryHealthCare = 1'800;
    s.ClaimEICChildren = 2;
    s.ClaimPensionDeduction = 8'000;

    s.PayerFilingStatus = QStringLiteral("Single");
    s.PayerStateExemptions = 1;
    s.PayerLocalTaxCode = QStringLiteral("2NR");
    s.PayerWages = 70'000;
    s.PayerEmployeeTips = 6'000;
    s.PayerOvertimePremium = 9'000;
    s.PayerBusAWages = 45'000;
    s.PayerBusBWages = -8'000;
    s.PayerBusCPass = 25'000;
    s.PayerBusCWages = 20'000;
    s.PayerBusCW2 = 15'000;
    s.PayerBusCCap = 80'000;
    s.PayerBusATips = 1'500;
    s.PayerBusREIT = 2'000;
    s.PayerWagesPlusSCorpWages = 90'000;
    s.PayerBusinessIncome = 84'000;
    s.PayerIncomeSubjectToSE = 37'000;
    s.PayerShortTermPlusPassThru = 25'000;
    s.PayerTotalIncome = s.PayerGrossIncome = 169'000;
    s.PayerMandatoryWithholdings = 1'500;
    s.PayerPriorAlimonyPaidAfter2018 = 6'000;

    TaxRunControls c;
    c.claim.mfj = true;
    c.claim.eicCheck = true;
    c.claim.stateTaxCombo = QStringLiteral("Michigan");
    c.claim.localTaxCombo = QStringLiteral("Detroit Resident");
    c.payer.single = true;
    c.payer.stateTaxCombo = QStringLiteral("Michigan");
    c.payer.localTaxCombo = QStringLiteral("Detroit Non-Res");
    c.payer.trade[0][1] = 1;
    return c;
}

// One run with both deduction refreshes, as the alimony model calls it with
// one trial award after another.
void BM_CalculateNetIncomes(benchmark::State& state)
{
    const TaxRunControls c = FullCase();
    AssignDeductVars(Party::Claimant, c);
    AssignDeductVars(Party::Other, c);
    float award = 0;
    for (auto _ : state) {
        CalculateNetIncomes(award, c);
        benchmark::DoNotOptimize(shared().ClaimMonthlyNet);
        benchmark::DoNotOptimize(shared().PayerMonthlyNet);
        award = award < 40'000 ? award + 250 : 0;
    }
}
BENCHMARK(BM_CalculateNetIncomes);

void BM_AssignDeductVars(benchmark::State& state)
{
    const TaxRunControls c = FullCase();
    for (auto _ : state) {
        AssignDeductVars(Party::Other, c);
        benchmark::DoNotOptimize(shared().PayerBusinessDeduction);
    }
}
BENCHMARK(BM_AssignDeductVars);

} // namespace
