// A child support formula run with the order sheet loaded and hidden, with
// and without writing its results into the sheet's two grids.
#include "childsupport/ChildSupport.h"
#include "childsupport/SupportDrawing.h"
#include "childsupport/SupportWindows.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/OrderFilling.h"
#include "orders/OrderSheets.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Nothing typed, nothing drawn, no question; the fills optional.
class RunWindows final : public SupportWindows {
public:
    // The object installs itself as the formula's window seam for as long as it lives, so it has
    // to exist before the first ApplySupportFormula call. The fill choice is fixed at
    // construction.
    explicit RunWindows(bool fill) : fill_(fill) { SetSupportWindows(this); }
    // Clears the seam rather than restoring an earlier one, so no pointer to a dead stack object
    // is left, and two of these must not overlap.
    ~RunWindows() override { SetSupportWindows(nullptr); }
    QString NewClaimNet() override { return {}; }
    QString NewOtherNet() override { return {}; }
    bool OtherOMS(int) override { return true; }
    bool ClaimOMS(int) override { return false; }
    bool DefendantOption() override { return false; }
    void SetChildSupport(const QString&) override { }
    void SetChildSupport2(const QString&) override { }
    bool Form5Visible() override { return true; }
    bool Form3Visible() override { return false; }
    void ShowResultForQuestion() override { }
    int Ask(const QString&, int, const QString&) override { return 6; }
    void DrawSupportWorksheet() override { }
    void DrawNonparentWorksheet() override { }
    void FillUCSOAmounts() override
    {
        // The leading :: picks the free function. Without it the name would find this member again
        // and recurse without end.
        if (fill_) ::FillUCSOAmounts();
    }
    void FillAddendumAmounts() override
    {
        if (fill_) ::FillAddendumAmounts();
    }

private:
    bool fill_;
};

// Six children in shared custody, with benefits, child care and premiums.
void SixChildCase()
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 6;
    s.ClaimMonthlyNet = 3200;
    s.PayerMonthlyNet = 5400;
    s.ClaimGrossIncome = 52000;
    s.PayerGrossIncome = 91000;
    s.ClaimChildrenSocialSecurity = 1800;
    s.PayerChildrenSocialSecurity = 2400;
    s.IncomeAdjustState = 1;
    // Tier slots are used from 1, matching the child's number, and slot 0 is left alone. Each pair
    // of nights adds up to a full year: 140 + 225 = 365.
    for (int k = 1; k <= 6; ++k) {
        s.ClaimTierNights[k] = 140;
        s.PayerTierNights[k] = 225;
    }
}

// Shared body of the two benchmarks, which differ only in whether the seam passes the fills on.
// Order matters in the set-up: resetShared has to come before SixChildCase, or the case's figures
// would be wiped. The inputs stay the same through the loop, so later runs work out the same
// amounts again.
void SupportRun(benchmark::State& state, bool fill)
{
    setSettingsStore(makeMemorySettingsStore());
    resetShared();
    ApplyUCSOFormSettings();
    RunWindows windows(fill);
    SixChildCase();
    for (auto _ : state) benchmark::DoNotOptimize(ApplySupportFormula());
    forms().unloadAll();
    // No event loop runs here, so deletions that were posted for later are carried out by hand,
    // before the next benchmark sets up its own sheet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_SupportRunWithoutFillers(benchmark::State& state) { SupportRun(state, false); }
BENCHMARK(BM_SupportRunWithoutFillers)->Unit(benchmark::kMicrosecond);

void BM_SupportRunWithFillers(benchmark::State& state) { SupportRun(state, true); }
BENCHMARK(BM_SupportRunWithFillers)->Unit(benchmark::kMicrosecond);

// Every amount changes from one run to the next: each box is written anew.
void BM_SupportRunWithFillersNewAmounts(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    resetShared();
    ApplyUCSOFormSettings();
    RunWindows windows(true);
    SixChildCase();
    bool other = false;
    for (auto _ : state) {
        auto& s = shared();
        // The case starts at 5400 and the first run sets 6100, then 5400, 6100 and so on, so even
        // the first timed run sees a net income different from the one before.
        s.PayerMonthlyNet = other ? 5400 : 6100;
        other = !other;
        benchmark::DoNotOptimize(ApplySupportFormula());
    }
    forms().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SupportRunWithFillersNewAmounts)->Unit(benchmark::kMicrosecond);

void BM_ShowUCSOChildColumns(benchmark::State& state)
{
    setSettingsStore(makeMemorySettingsStore());
    resetShared();
    ApplyUCSOFormSettings();
    int n = 1;
    for (auto _ : state) {
        shared().MinorChildren = int16_t(n);
        ShowUCSOChildColumns();
        // Steps through 1 to 6 and wraps, since 6 % 6 + 1 = 1. No call repeats the previous number
        // of children.
        n = n % 6 + 1;
    }
    forms().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ShowUCSOChildColumns)->Unit(benchmark::kMicrosecond);

} // namespace
