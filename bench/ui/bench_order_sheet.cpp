// The child support order sheet: building its some seven hundred controls
// from the control table and fitting them, with the container, to the screen.
#include "BenchUi.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderSheets.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_BuildAndFitForm9(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    for (auto _ : state) {
        resetShared();
        ApplyUCSOFormSettings();
        benchmark::DoNotOptimize(forms().find(QStringLiteral("Form9")));
        state.PauseTiming();
        forms().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndFitForm9)->Unit(benchmark::kMillisecond);

void BM_ReduceAndRestoreForm9(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    resetShared();
    ApplyUCSOFormSettings();
    Form9& sheet = forms().get<Form9>();
    shared().UCSOSheetSize = QStringLiteral("Large");
    for (auto _ : state) {
        sheet.ZoomIn_Click();
        sheet.ZoomOut_Click();
    }
    forms().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ReduceAndRestoreForm9)->Unit(benchmark::kMillisecond);

// "Calculate Support Order" on a full grid: both copies, every box holding
// an amount with its currency signs, six children.
void BM_CalculateWSFullGrid(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    resetShared();
    ApplyUCSOFormSettings();
    Form9& sheet = forms().get<Form9>();
    MDIForm1& container = forms().get<MDIForm1>();
    shared().MinorChildren = 6;
    for (int copy : {0, 1})
        for (const char* row : {"Support", "Adj", "OrdMed", "Care", "Other", "SS"})
            for (int n = 1; n <= 6; ++n)
                sheet.ctl<VbTextBox>(QLatin1String(row) + QString::number(n), copy)
                    ->setText(QStringLiteral("$1,%1").arg(100 * n + copy, 3, 10, QLatin1Char('0')));
    for (auto _ : state) container.CalculateWS();
    forms().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_CalculateWSFullGrid)->Unit(benchmark::kMicrosecond);

// The sheet's own commands as a user meets them, on the sheet fitted to a
// 1920 x 1080 screen: "Change UCSO Font" between two families, each run a
// real change, and "Reduce Sheet Size", "Full Size" put back between runs.
void FittedSheetAt1920()
{
    setSettingsStore(makeMemorySettingsStore());
    UseBenchUi();
    resetShared();
    ApplyUCSOFormSettings();
}

void LeaveFittedSheet()
{
    forms().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setUi(makeQtUi());
}

void BM_ChangeUCSOFont(benchmark::State& state)
{
    FittedSheetAt1920();
    BenchUi& u = static_cast<BenchUi&>(ui());
    Form9& sheet = forms().get<Form9>();
    // The command is on the sheet's menu: the sheet is on screen.
    forms().get<MDIForm1>().Show();
    sheet.Show();
    int i = 0;
    for (auto _ : state) {
        u.fontAnswer = ++i % 2 ? QStringLiteral("Arial") : QStringLiteral("Tahoma");
        sheet.ChangeFont_Click();
        // Each command starts from an idle event loop, as a user's does:
        // events left queued would slow the next one's queueing.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    LeaveFittedSheet();
}
BENCHMARK(BM_ChangeUCSOFont)->Unit(benchmark::kMillisecond);

void BM_ReduceSheetSize(benchmark::State& state)
{
    FittedSheetAt1920();
    Form9& sheet = forms().get<Form9>();
    shared().UCSOSheetSize = QStringLiteral("Large");
    for (auto _ : state) {
        sheet.ZoomIn_Click();
        state.PauseTiming();
        sheet.ZoomOut_Click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    LeaveFittedSheet();
}
BENCHMARK(BM_ReduceSheetSize)->Unit(benchmark::kMillisecond);

} // namespace
