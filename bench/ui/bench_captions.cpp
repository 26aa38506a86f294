// The pass that shows every caption whole, on its own over a fitted window:
// the order sheet's seven hundred controls, the case window at the "MonAdj"
// that leaves most captions to mend, and one caption changed on the tabbed
// income window (the pass for one control).
#include "app/Fitting.h"
#include "app/Form1.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/TabFitting.h"
#include "income/IncomeForm.h"
#include "orders/Form9.h"
#include "orders/OrderSheets.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void Done()
{
    forms().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ShowCaptionsWholeForm9(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    resetShared();
    ApplyUCSOFormSettings();
    Form9& sheet = forms().get<Form9>();
    for (auto _ : state) sheet.showCaptionsWhole();
    Done();
}
BENCHMARK(BM_ShowCaptionsWholeForm9)->Unit(benchmark::kMillisecond);

void BM_ShowCaptionsWholeCaseWindowReduced(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.75"));
    resetShared();
    Form1& window = forms().get<Form1>();
    ApplyFormSettings(window);
    for (auto _ : state) window.showCaptionsWhole();
    Done();
}
BENCHMARK(BM_ShowCaptionsWholeCaseWindowReduced)->Unit(benchmark::kMillisecond);

void BM_NewCaptionOnTheIncomeWindow(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    resetShared();
    IncomeForm& w = IncomeFormOf(0);
    ApplyTabFormSettings(w);
    VbControl* label = w.control(QStringLiteral("Label7"));
    const QString texts[] = {QStringLiteral("A short caption"),
        QStringLiteral("A caption long enough to want more room than its box gives it on this window")};
    int i = 0;
    for (auto _ : state) label->setCaption(texts[++i % 2]);
    Done();
}
BENCHMARK(BM_NewCaptionOnTheIncomeWindow)->Unit(benchmark::kMicrosecond);

}
