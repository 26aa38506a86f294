/*
 * Times turning a full case record into bytes and back; one made-up record is built before each
 * loop, so only the read or the write is measured.
 */
#include "casefile/CaseRecord.h"

#include <benchmark/benchmark.h>

using namespace casefile;

// A full record as a busy case leaves it: every text box an amount with
// grouping commas, options and check boxes set.
static QByteArray fullRecord()
{
    Slots values;
    for (const CaseField& f : CaseFields()) {
        Variant& v = values[f.number - 1];
        switch (f.kind) {
        case FieldKind::Option: v = f.number % 3 == 0; break;
        case FieldKind::Check: v = f.number % 2; break;
        // The remainder is padded to three digits, so field 7 gives "$ 7,007.00" and field 45
        // gives "$ 45,045.00".
        default: v = QStringLiteral("$ %1,%2.00").arg(f.number).arg(f.number % 1000, 3, 10, QLatin1Char('0'));
        }
    }
    return WriteCaseRecord(values);
}

static void BM_ReadCaseRecord(benchmark::State& state)
{
    const QByteArray bytes = fullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(ReadCaseRecord(bytes));
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReadCaseRecord)->Unit(benchmark::kMicrosecond);

static void BM_WriteCaseRecord(benchmark::State& state)
{
    // std::get throws if the read did not yield a CaseRecord, so the timed loop starts only with a
    // record that was read back.
    const auto record = std::get<CaseRecord>(ReadCaseRecord(fullRecord()));
    for (auto _ : state) benchmark::DoNotOptimize(WriteCaseRecord(record.values));
}
BENCHMARK(BM_WriteCaseRecord)->Unit(benchmark::kMicrosecond);
