#include "calculators/DefinedBenefit.h"
#include "calculators/IraWithdrawals.h"
#include "calculators/TimeValue.h"

#include <benchmark/benchmark.h>

static FinSnapshot snapshot(int16_t type, std::initializer_list<const char*> texts)
{
    FinSnapshot s;
    s.type = type;
    int i = 0;
    for (const char* t : texts) {
        s.text[i] = QString::fromLatin1(t);
        s.visible[i++] = true;
    }
    return s;
}

// Mortgage balance from the box texts to the answer and its note.
static void BM_MortgageBalance(benchmark::State& state)
{
    const FinSnapshot s = snapshot(3, { "100000", "360", "599.55", "12" });
    for (auto _ : state) benchmark::DoNotOptimize(CalculateFinResult(s));
}
BENCHMARK(BM_MortgageBalance)->Unit(benchmark::kMicrosecond);

// A trillion payments: the closed form answers as fast as twelve.
static void BM_MortgageBalanceTrillion(benchmark::State& state)
{
    const FinSnapshot s = snapshot(3, { ".1", "1000000000000", ".0006", "1000000000000" });
    for (auto _ : state) benchmark::DoNotOptimize(CalculateFinResult(s));
}
BENCHMARK(BM_MortgageBalanceTrillion)->Unit(benchmark::kMicrosecond);

// Implied rate whose search fails from all 199 starting guesses.
static void BM_RateSearchFailing(benchmark::State& state)
{
    const FinSnapshot s = snapshot(2, { "100000", "12", "1" });
    for (auto _ : state) benchmark::DoNotOptimize(CalculateFinResult(s));
}
BENCHMARK(BM_RateSearchFailing)->Unit(benchmark::kMicrosecond);

// The defined-benefit worked example, from the kept entries to the four
// texts: the life-table reads, 216 discounted payments and the formats.
static void BM_DefinedBenefitValue(benchmark::State& state)
{
    CalculatorsValues kept;
    kept.HolderAgeYears = 50;
    kept.PayableAgeYears = 65;
    kept.HolderSex = QStringLiteral("m");
    kept.HolderRace = QStringLiteral("arace");
    kept.MonthlyPension = 1000;
    kept.PensionDiscountRate = 0.04f;
    kept.PensionTaxRate = 0.2f;
    for (auto _ : state) {
        kept.PayableAge = 65;
        benchmark::DoNotOptimize(ValueDefinedBenefit(kept));
    }
}
BENCHMARK(BM_DefinedBenefitValue)->Unit(benchmark::kMicrosecond);

// The longest 72(t) projection, from the box texts: age 18 to end age 112
// under "LE", 94 rows, the six amounts, without drawing.
static IraEntries longestIraRun()
{
    IraEntries e;
    e.CurrentAgeYrs = QStringLiteral("18");
    e.AgeEndYrs = QStringLiteral("112");
    e.IRAAmount = QStringLiteral("$250,000");
    e.InterestRate = QStringLiteral("4.5");
    e.IraInterestRate = QStringLiteral("5");
    e.MethodAnnuity = false;
    e.MethodMin = true;
    return e;
}

static void BM_IraLongestLifeExpectancyRun(benchmark::State& state)
{
    const IraEntries e = longestIraRun();
    for (auto _ : state) {
        IraKept kept;
        benchmark::DoNotOptimize(CheckIraEntries(e, kept));
        benchmark::DoNotOptimize(ComputeIra(kept));
    }
}
BENCHMARK(BM_IraLongestLifeExpectancyRun)->Unit(benchmark::kMicrosecond);

// The same with the 476 texts that the window then draws.
static void BM_IraLongestLifeExpectancyRunWithTexts(benchmark::State& state)
{
    const IraEntries e = longestIraRun();
    for (auto _ : state) {
        IraKept kept;
        benchmark::DoNotOptimize(CheckIraEntries(e, kept));
        benchmark::DoNotOptimize(CalculateIra(kept));
    }
}
BENCHMARK(BM_IraLongestLifeExpectancyRunWithTexts)->Unit(benchmark::kMicrosecond);
