// Writing and laying out the child support report (six children in shared
// custody, every tier and note) and the alimony report (shared custody with
// a present value) into a preview document.
#include "BenchUi.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "calculators/CalculatorWindow.h"
#include "parenting/Form17.h"
#include "reports/Form6.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/AlimonyReport.h"
#include "reports/ChildSupportReport.h"
#include "reports/FormVS.h"
#include "reports/PreviewDocument.h"
#include "reports/ScreenImage.h"
#include "ui/Ui.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void SixChildSharedCase()
{
    resetShared();
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 6;
    s.ClaimParentLabel = QStringLiteral("Mother"), s.PayerParentLabel = QStringLiteral("Father");
    s.ClaimPaidToLabel = QStringLiteral("To Mother"), s.PayerPaidToLabel = QStringLiteral("To Father");
    s.ClaimFilingStatus = QStringLiteral("Head"), s.PayerFilingStatus = QStringLiteral("MFJ");
    s.IncomeAdjustState = 4, s.SecondFamilyStatus = 4;
    s.ReasonableCoverageDisplay = QStringLiteral("Show");
    s.ChildCarePaid = QStringLiteral("Y");
    s.ClaimGrossIncome = 36000, s.PayerGrossIncome = 72000;
    s.ClaimAllowableDeductions = 1200, s.PayerAllowableDeductions = 900;
    s.ClaimStateLocalTax = -40, s.PayerStateLocalTax = 2400;
    s.ClaimMonthlyNet = 2800, s.PayerMonthlyNet = 4700;
    s.PayerHealthPremium = 150, s.HealthPremiumAdjust = -55;
    s.BaseSupport = s.BaseSupportReport = 1210.4f;
    s.DayCareSupplement = s.DayCareSupplementReport = 220.6f;
    s.OMSupplement = s.OMSupplementReport = 60.2f;
    s.ClaimFormulaNights = 219, s.PayerFormulaNights = 146;
    s.ClaimAverageNights = 219, s.PayerAverageNights = 146;
    s.ClaimBaseObligation = 900, s.PayerBaseObligation = 2100;
    s.TierBaseSupport1 = 600, s.TierBaseSupport2 = 800, s.TierBaseSupport3 = 950;
    s.TierBaseSupport4 = 1050, s.TierBaseSupport5 = 1130, s.TierBaseSupport6 = 1210.4f;
    s.ClaimTierNights = { 0, 219, 219, 219, 219, 219, 219 };
    s.PayerTierNights = { 0, 146, 146, 146, 146, 146, 146 };
    s.PayerChildrenSocialSecurity = 3600;
}

void BM_ChildSupportReportSixChildrenShared(benchmark::State& state)
{
    SixChildSharedCase();
    ChildSupportReportWindows win;
    win.claimantName = QStringLiteral(" Doe v. Doe");
    win.caseNumber = QStringLiteral(" 26-1234-DM");
    win.momOption = true;
    win.payerRepPayee = true;
    for (auto _ : state) {
        PreviewDocument doc;
        BeginPreviewDocument(doc, PreviewKind::ChildSupportReport);
        PrintChildSupportReport(doc, win);
        benchmark::DoNotOptimize(doc.pageCount());
    }
}
BENCHMARK(BM_ChildSupportReportSixChildrenShared)->Unit(benchmark::kMillisecond);

void BM_AlimonyReport(benchmark::State& state)
{
    SixChildSharedCase();
    auto& s = shared();
    s.ChildrenBorn = 6, s.YearsOfMarriage = 14, s.ClaimantAge = 44, s.SkillScore = 2, s.CaregiverCode = 1;
    s.ClaimChildSupport = 1200;
    AlimonyReportInputs in;
    in.claimantName = QStringLiteral(" Doe v. Doe");
    in.caseScoreText = QStringLiteral("62.50");
    in.caseScore = 62.5f;
    in.suggestedAward = in.award = 30000;
    in.strengthText = QStringLiteral(" This Represents A Moderate Claim For Alimony.");
    in.termLine1 = QStringLiteral(" Alimony Term Of 6 Years Is Suggested.");
    in.taxNote = QStringLiteral("Calculation Shown Has Alimony Taxed To Payee.");
    in.presentValue = Variant(123456.7);
    in.presentValueYears = 6;
    in.presentValueTaxRate = 0.25f;
    in.discountText = QStringLiteral(".05");
    for (auto _ : state) {
        PreviewDocument doc;
        BeginPreviewDocument(doc, PreviewKind::AlimonyReport);
        PrintAlimonyReport(doc, in);
        benchmark::DoNotOptimize(doc.pageCount());
    }
}
BENCHMARK(BM_AlimonyReport)->Unit(benchmark::kMillisecond);

// "Print Screen Image" on the case window at 1920 x 1080: the window turned
// white for its picture and painted, then grey again and painted, as the
// image window's buttons give it back.
void BM_CaseWindowWhiteAndGrey(benchmark::State& state)
{
    const FittedBenchProgram program;
    Form1& caseWindow = forms().get<Form1>();
    caseWindow.Show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        MakeScreenWhite(caseWindow);
        QCoreApplication::processEvents();
        MakeScreenGrey(caseWindow);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_CaseWindowWhiteAndGrey)->Unit(benchmark::kMillisecond);

// The same for a financial calculator's picture, maximised at 1920 x 1080:
// the defined-benefit, financial, 72(t) and business valuation windows.
void BM_CalculatorWhiteAndGrey(benchmark::State& state)
{
    static const char* const names[] = {"Form7", "FormFin", "Form72t", "Form21"};
    const QString name = QString::fromLatin1(names[state.range(0)]);
    const FittedBenchProgram program;
    ShowCalculator(name);
    auto* calculator = static_cast<CalculatorWindow*>(forms().find(name));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        calculator->MakeWhite();
        QCoreApplication::processEvents();
        calculator->MakeGrey();
        QCoreApplication::processEvents();
    }
    state.SetLabel(name.toStdString());
}
BENCHMARK(BM_CalculatorWhiteAndGrey)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The overnight estimator's "Print Image" at 1920 x 1080: turned white,
// painted, captured into the image window, and given back grey by its Cancel.
void BM_EstimatorImageAndBack(benchmark::State& state)
{
    const FittedBenchProgram program;
    Form1& caseWindow = forms().get<Form1>();
    caseWindow.Show();
    caseWindow.Estim->click();
    Form17& estimator = forms().get<Form17>();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        estimator.PrintImage->click();
        QCoreApplication::processEvents();
        forms().get<Form6>().Command4->click();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_EstimatorImageAndBack)->Unit(benchmark::kMillisecond);

// Settings in memory and the real seam, before the first run.
const bool Prepared = [] {
    setSettingsStore(makeMemorySettingsStore());
    return true;
}();

} // namespace
