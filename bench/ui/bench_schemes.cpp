// The screen colour scheme switch over its windows, as every load of the
// button colour picker runs it, start-up to the splash buttons, and one paint of an
// income window's tab control in the scheme's colour.
#include "BenchUi.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "common/Settings.h"
#include "display/Form20.h"
#include "income/IncomeForm.h"
#include "ui/Ui.h"
#include "ui/VbTabControl.h"

#include <QCoreApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {
Form20& loadedPicker()
{
    setSettingsStore(makeMemorySettingsStore());
    setUi(makeQtUi());
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), Prefs::ProgramScheme);
    InitScreenAndForms();
    return forms().get<Form20>();
}

// One click each way: every control of every window of the scheme mapped.
void BM_SchemeSwitchBothWays(benchmark::State& state)
{
    Form20& picker = loadedPicker();
    for (auto _ : state) {
        picker.FormWin->setValue(true);
        picker.FormDefault->setValue(true);
    }
    int controls = 0;
    for (VbForm* f : forms().loaded()) controls += int(f->controls().size());
    state.counters["windows"] = double(forms().loaded().size());
    state.counters["controls"] = controls;
}
BENCHMARK(BM_SchemeSwitchBothWays)->Unit(benchmark::kMillisecond);

// The switch with the case window on screen behind the picker, as the user
// meets it at 1920 x 1080: every control recoloured, the window painted.
void BM_SchemeSwitchOverShownCaseWindow(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    UseBenchUi();
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), Prefs::ProgramScheme);
    InitScreenAndForms();
    forms().get<Form1>().Show();
    QCoreApplication::processEvents();
    Form20& picker = forms().get<Form20>();
    for (auto _ : state) {
        picker.FormWin->setValue(true);
        QCoreApplication::processEvents();
        picker.FormDefault->setValue(true);
        QCoreApplication::processEvents();
    }
    forms().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setUi(makeQtUi());
}
BENCHMARK(BM_SchemeSwitchOverShownCaseWindow)->Unit(benchmark::kMillisecond);

// A picker load: the saved choice read back and the scheme applied again.
void BM_PickerLoad(benchmark::State& state)
{
    loadedPicker();
    for (auto _ : state) {
        forms().unload(forms().get<Form20>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(&forms().get<Form20>());
    }
}
BENCHMARK(BM_PickerLoad)->Unit(benchmark::kMillisecond);

void BM_TabPaint(benchmark::State& state)
{
    loadedPicker();
    Form12& income = forms().get<Form12>();
    income.relayout();
    QImage image(income.SSTab1->widget()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) income.SSTab1->widget()->render(&image);
    state.counters["pixels"] = double(image.width()) * image.height();
}
BENCHMARK(BM_TabPaint)->Unit(benchmark::kMillisecond);
}

// Start-up to the splash's buttons: run it once per fresh process
// (--benchmark_repetitions over separate runs) for the cold figure.
void BM_StartUpToSplashButtons(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    setUi(makeQtUi());
    for (auto _ : state) benchmark::DoNotOptimize(Main());
    state.counters["windows"] = double(forms().loaded().size());
}
BENCHMARK(BM_StartUpToSplashButtons)->Iterations(1)->Unit(benchmark::kMillisecond);
