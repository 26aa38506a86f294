// Saving a case: gathering the 702 values from a full set of loaded windows
// and writing the record to a file; opening it again with the recomputation.
#include "BenchUi.h"
#include "app/Startup.h"
#include "casefile/CaseOpen.h"
#include "casefile/CaseSave.h"
#include "common/WholeFile.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "orders/OrderFilling.h"
#include "ui/VbForm.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace casefile;

// Every amount box of the income, pension, business and order windows holds
// an amount, every check box there is set. (The case window's counts and the
// overnights would stop on their entry checks.)
void FillCase()
{
    for (const CaseField& f : CaseFields()) {
        const QString window = QLatin1String(f.window);
        if (window.isEmpty() || window == QLatin1String("Form1") || window == QLatin1String("Form16"))
            continue;
        VbControl* c = CaseFileControl(f);
        if (auto* t = dynamic_cast<VbTextBox*>(c))
            t->setText(QStringLiteral("$%1,%2.00").arg(f.number).arg(f.number % 1000, 3, 10, QLatin1Char('0')));
        else if (auto* k = dynamic_cast<VbCheckBox*>(c); k && f.kind == FieldKind::Check)
            k->setValue(f.number % 2);
    }
}

void BM_GatherAndWriteCase(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    FillCase();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.ALM"));
    for (auto _ : state) {
        const QByteArray record = WriteCaseRecord(GatherCaseValues());
        benchmark::DoNotOptimize(WriteWholeFile(path, record));
    }
}
BENCHMARK(BM_GatherAndWriteCase)->Unit(benchmark::kMicrosecond);

void BM_GatherCase(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    FillCase();
    for (auto _ : state)
        benchmark::DoNotOptimize(GatherCaseValues());
}
BENCHMARK(BM_GatherCase)->Unit(benchmark::kMicrosecond);

// Opening a case as a user meets it: every window fitted at start-up to a
// 1920 x 1080 screen, both order sheets in the start-up font, then a file
// whose order font is the one named, from the case window or onto the child
// support order sheet (the case window's command, all of it but the file
// dialog and its wait for the sheet to paint). Between runs the sheets go
// back to the start-up font, so that every run opens onto the same windows.
void OpenCaseOnTheFittedProgram(benchmark::State& state, const QString& orderFont, bool ontoTheSheet)
{
    const FittedBenchProgram program;
    FillCase();
    QTemporaryDir dir;
    const QString start = dir.filePath(QStringLiteral("start.ALM"));
    WriteWholeFile(start, WriteCaseRecord(GatherCaseValues()));
    shared().OrderFormFont.Name = orderFont;
    const QString path = dir.filePath(QStringLiteral("bench.ALM"));
    WriteWholeFile(path, WriteCaseRecord(GatherCaseValues()));
    VbForm& container = *forms().find(QStringLiteral("MDIForm1"));
    VbForm& sheet = *forms().find(QStringLiteral("Form9"));
    for (auto _ : state) {
        state.PauseTiming();
        sheet.Hide();
        container.Hide();
        OpenCaseFile(start);
        QCoreApplication::processEvents(); // the command starts from an idle event loop
        state.ResumeTiming();
        benchmark::DoNotOptimize(OpenCaseFile(path));
        if (ontoTheSheet) ShowOpenedCaseOnUCSO();
    }
}

void BM_OpenCase(benchmark::State& state, const char* font, bool ontoTheSheet)
{
    OpenCaseOnTheFittedProgram(state, QString::fromLatin1(font), ontoTheSheet);
}
BENCHMARK_CAPTURE(BM_OpenCase, Arial, "Arial", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenCase, Tahoma, "Tahoma", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenCase, ArialOntoTheSheet, "Arial", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenCase, TahomaOntoTheSheet, "Tahoma", true)->Unit(benchmark::kMillisecond);

} // namespace
