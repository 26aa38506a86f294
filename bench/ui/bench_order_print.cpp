// The child support order printed from a filled sheet into a document: one
// run of each printer (the preview makes two).
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/OrderSheets.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "reports/DocPainter.h"
#include "reports/PreviewDocument.h"
#include "ui/VbControls.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void FillSheet()
{
    setSettingsStore(makeMemorySettingsStore());
    resetShared();
    ApplyUCSOFormSettings();
    Form9& sheet = forms().get<Form9>();
    // Each benchmark starts from the same sheet, whichever ran before it: a
    // long item Other or an addendum left behind would lengthen the order.
    for (VbControl* c : sheet.controls()) {
        if (auto* box = dynamic_cast<VbTextBox*>(c)) box->setText(QStringLiteral("1234"));
        else if (auto* area = dynamic_cast<VbTextArea*>(c)) area->setText(QString());
    }
    sheet.DeviationServed->setValue(0);
    shared().MinorChildren = 6;
}

void PrintOnce(benchmark::State& state, void (*printer)(PreviewDocument&))
{
    FillSheet();
    for (auto _ : state) {
        PreviewDocument doc;
        doc.DocBegin();
        printer(doc);
        doc.DocEnd();
        benchmark::DoNotOptimize(doc.pageCount());
    }
}

void BM_PrintChildSupportOrder(benchmark::State& state) { PrintOnce(state, PrintChildSupportOrder); }
BENCHMARK(BM_PrintChildSupportOrder)->Unit(benchmark::kMillisecond);

void BM_PrintChildSupportOrderNoFriend(benchmark::State& state) { PrintOnce(state, PrintChildSupportOrderNoFriend); }
BENCHMARK(BM_PrintChildSupportOrderNoFriend)->Unit(benchmark::kMillisecond);

// Item Other long enough for two continuation pages of the order.
void LongItemOther(Form9& sheet, int count = 150)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) lines << QStringLiteral("Line %1 of item Other.").arg(i + 1);
    sheet.OtherText->setText(lines.join(u'\n'));
}

// The preview command's two passes, both counters reset once before them.
void PreviewTwice(benchmark::State& state)
{
    for (auto _ : state) {
        shared().UCSOExtraPages = 0;
        shared().AddendumExtraPages = 0;
        for (int pass = 0; pass < 2; ++pass) {
            PreviewDocument doc;
            doc.DocBegin();
            PrintChildSupportOrder(doc);
            doc.DocEnd();
            state.counters["pages"] = doc.pageCount();
        }
    }
}

// The order with services, six children and two continuation pages.
void BM_PreviewChildSupportOrderTwoContinuationPages(benchmark::State& state)
{
    FillSheet();
    LongItemOther(forms().get<Form9>());
    PreviewTwice(state);
}
BENCHMARK(BM_PreviewChildSupportOrderTwoContinuationPages)->Unit(benchmark::kMillisecond);

// The same with the deviation addendum after the order, its reasons long
// enough for two continuation pages of its own.
void BM_PreviewOrderWithAddendumTwoContinuationPages(benchmark::State& state)
{
    FillSheet();
    Form9& sheet = forms().get<Form9>();
    LongItemOther(sheet);
    sheet.ctl<VbCheckBox>(QStringLiteral("DeviationServed"))->setValue(1);
    for (int box = 0; box < 3; ++box) {
        QStringList reason;
        for (int i = 0; i < (box == 0 ? 60 : 20); ++i) reason << QStringLiteral("Reason line %1.").arg(i + 1);
        sheet.Reason[box]->setText(reason.join(u'\n'));
    }
    PreviewTwice(state);
    state.counters["addendumContinuations"] = shared().AddendumExtraPages / 2;
}
BENCHMARK(BM_PreviewOrderWithAddendumTwoContinuationPages)->Unit(benchmark::kMillisecond);

// Item Other of 600 lines: fifteen pages, the preview's two passes and the
// PDF written from the second, as "Save As PDF" after a preview.
void Order600LineItemOtherToPdf(benchmark::State& state, const QString& face)
{
    FillSheet();
    shared().OrderFormFont.Name = face;
    LongItemOther(forms().get<Form9>(), 600);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("order.pdf"));
    for (auto _ : state) {
        shared().UCSOExtraPages = 0;
        shared().AddendumExtraPages = 0;
        PreviewDocument first;
        first.DocBegin();
        PrintChildSupportOrder(first);
        first.DocEnd();
        PreviewDocument doc;
        doc.DocBegin();
        PrintChildSupportOrder(doc);
        doc.DocEnd();
        benchmark::DoNotOptimize(WriteDocumentPdf(doc, path));
        state.counters["pages"] = doc.pageCount();
    }
}
void BM_Order600LineItemOtherToPdf(benchmark::State& state) { Order600LineItemOtherToPdf(state, QStringLiteral("Tahoma")); }
BENCHMARK(BM_Order600LineItemOtherToPdf)->Unit(benchmark::kMillisecond);

// The same in a face the system lacks, from another office: each line is
// fitted to Tahoma's width, most at a size of their own.
void BM_Order600LineItemOtherToPdfInArial(benchmark::State& state) { Order600LineItemOtherToPdf(state, QStringLiteral("Arial")); }
BENCHMARK(BM_Order600LineItemOtherToPdfInArial)->Unit(benchmark::kMillisecond);

} // namespace
