/*
 * Times the number helpers one by one: rounding, reading and checking typed text, stripping
 * currency signs and formatting. Each loop varies its input or starts from a fresh copy, except
 * the percent case, which repeats one extreme value.
 */
#include "common/Numbers.h"

#include <benchmark/benchmark.h>

#include <array>

static void BM_RoundDollars(benchmark::State& state)
{
    double x = 1234.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundDollars(x));
        x += 0.01;
    }
}
BENCHMARK(BM_RoundDollars);

// Typical box texts after cleaning, and a few that are not numbers.
static const std::array<QString, 6> kEntries = {
    QStringLiteral("1234.56"), QStringLiteral("52000"), QStringLiteral("-250.5"),
    QStringLiteral("12abc"), QStringLiteral(""), QStringLiteral("1.5E3"),
};

static void BM_Val(benchmark::State& state)
{
    size_t i = 0;
    // The index wraps after the six entries, so the reported time is an average over numbers and
    // non-numbers alike.
    for (auto _ : state) benchmark::DoNotOptimize(Val(kEntries[i++ % kEntries.size()]));
}
BENCHMARK(BM_Val);

static void BM_IsNumeric(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(IsNumeric(kEntries[i++ % kEntries.size()]));
}
BENCHMARK(BM_IsNumeric);

// Out of range either way: the exponent is read to its end without overflow.
static void BM_ReadNumericOutOfRange(benchmark::State& state)
{
    // The last text, 1e39, would fit a double but is past the float limit of about 3.4e38.
    const QString texts[] = { QStringLiteral("1E99999999999999999999"), QStringLiteral(".05E-66666666666666666666"),
        QStringLiteral("1e39") };
    size_t i = 0;
    double v = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ReadNumeric(texts[i++ % 3], v));
}
BENCHMARK(BM_ReadNumericOutOfRange);

// A percent past the double range, written from the value's own digits.
static void BM_FormatNumberPercentPastTheRange(benchmark::State& state)
{
    // The percent sign multiplies by 100, and 1e307 * 100 = 1e309 is beyond the largest double,
    // about 1.8e308.
    for (auto _ : state) benchmark::DoNotOptimize(FormatNumber(1e307, QStringLiteral("##0.0%")));
}
BENCHMARK(BM_FormatNumberPercentPastTheRange);

static void BM_RemoveCurrencyChars(benchmark::State& state)
{
    const QString typed = QStringLiteral("$ 1,234,567.89");
    for (auto _ : state) {
        // RemoveCurrencyChars edits its argument in place, so without a new copy every pass after
        // the first would get text already stripped.
        QString entry = typed;
        RemoveCurrencyChars(entry);
        benchmark::DoNotOptimize(entry);
    }
}
BENCHMARK(BM_RemoveCurrencyChars);

static void BM_FormatNumber(benchmark::State& state, const char* patternText)
{
    const QString pattern = QString::fromLatin1(patternText);
    double x = -50000.125;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(x, pattern));
        x += 37.31;
        // Starting below zero puts both signs through the pattern: the first 1,341 values are
        // negative, and the sweep restarts once past five million.
        if (x > 5e6) x = -50000.125;
    }
}
BENCHMARK_CAPTURE(BM_FormatNumber, whole_dollars, "$###,##0");
BENCHMARK_CAPTURE(BM_FormatNumber, cents, "$ ###,###.#0");
BENCHMARK_CAPTURE(BM_FormatNumber, percent, "##.0%");
