// The case window's child support button as a user meets it: every window
// fitted at start-up to a 1920 x 1080 screen, the case window shown, two
// children in shared custody; the formula runs, the result window is built,
// fitted and shown maximised, and painted. "Return To Data Entry Screen"
// between runs unloads it again, as it does for the user.
#include "BenchUi.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "childsupport/ChildSupportButton.h"
#include "childsupport/Form5.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "parenting/Form16.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void TwoChildrenShared()
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 2;
    s.ClaimMonthlyNet = 2000;
    s.PayerMonthlyNet = 5000;
    Form16& parenting = forms().get<Form16>();
    parenting.ClaimDays[0]->setText(QStringLiteral("200"));
    parenting.ClaimDays[1]->setText(QStringLiteral("130"));
}

void BM_ChildSupportButton(benchmark::State& state)
{
    const FittedBenchProgram program;
    Form1& caseWindow = forms().get<Form1>();
    for (auto _ : state) {
        state.PauseTiming();
        if (VbForm* result = forms().find(QStringLiteral("Form5"))) Unload(*result);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TwoChildrenShared();
        caseWindow.Show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        RunChildSupportFromCaseWindow();
        Form5& result = forms().get<Form5>();
        result.repaint();
    }
}
BENCHMARK(BM_ChildSupportButton)->Unit(benchmark::kMillisecond);

} // namespace
