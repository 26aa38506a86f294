#include "common/Numbers.h"

#include <benchmark/benchmark.h>

static void BM_RoundDollars(benchmark::State& state)
{
    double x = 1234.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundDollars(x));
        x += 0.01;
    }
}
BENCHMARK(BM_RoundDollars);
