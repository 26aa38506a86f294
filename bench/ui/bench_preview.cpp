// The preview document: laying out a ten-page report of mixed paragraphs,
// label and amount rows and boxes, and writing it as a PDF file.
#include "common/Heap.h"
#include "reports/DocPainter.h"
#include "reports/PreviewDocument.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString Body = QStringLiteral(
    "The support formula combines the net incomes of both parents and sets the base support from the schedule for "
    "the number of children, then divides it by each parent's share of the combined income. Child care, health "
    "insurance premiums and ordinary medical expenses are shared in the same proportion, subject to the "
    "adjustments for parenting time and for other children the parents support.");

// Adds identical sections, differing only in number and amounts, until the document is long
// enough. The text is fixed, so each call lays out the same report and timings can be compared.
void WriteReport(PreviewDocument& doc)
{
    doc.DocBegin();
    doc.DocMarginLeft(700);
    doc.DocMarginRight(720);
    doc.DocMarginTop(360);
    doc.DocMarginBottom(300);
    doc.DocFontName(QStringLiteral("Tahoma"));
    int section = 0;
    // Both conditions must fail to stop: at least ten pages, and the position at 12000 or lower
    // down the current page. The test comes only between sections, so the last section is written
    // whole.
    while (doc.pageCount() < 10 || doc.DocY() < 12000) {
        ++section;
        doc.DocFontSize(14);
        doc.DocFontBold(true);
        doc.DocParagraph(QStringLiteral("Section %1").arg(section));
        doc.DocFontBold(false);
        doc.DocFontSize(10);
        doc.DocParagraph(Body);
        const double top = doc.DocY();
        for (int row = 0; row < 6; ++row) {
            doc.DocText(QStringLiteral("Monthly net income, row %1").arg(row));
            // Row 2 of section 3 gives 100 + 74 = 174, shown as "$3,174". Rows run from 100 to
            // 285, so the part after the comma has three digits without padding.
            const QString amount = QStringLiteral("$%1,%2").arg(section).arg(100 + row * 37);
            // Right-aligns the amount at 8360 by starting its own width to the left. The width has
            // to be measured after the font is set back to size 10 and not bold.
            doc.DocX(8360 - doc.DocTextWidth(amount));
            doc.DocParagraph(amount);
        }
        // The top was noted before the rows were written, and the box can only be drawn once their
        // end is known. It leaves 20 units above and below them.
        doc.DocDrawBox(680, top - 20, 8500, doc.DocY() + 20);
        doc.DocDrawLine(700, doc.DocY() + 60, 11520, doc.DocY() + 60);
        doc.DocParagraph(QString());
    }
    doc.DocEnd();
}

void BM_LayoutTenPages(benchmark::State& state)
{
    for (auto _ : state) {
        PreviewDocument doc;
        WriteReport(doc);
        benchmark::DoNotOptimize(doc.pageCount());
    }
}
BENCHMARK(BM_LayoutTenPages)->Unit(benchmark::kMillisecond);

// The layout is done once, outside the loop, so only the PDF writing is timed. Each pass writes to
// the same path, in a folder that is removed when dir goes out of scope.
void BM_TenPagesToPdf(benchmark::State& state)
{
    PreviewDocument doc;
    WriteReport(doc);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));
    for (auto _ : state) {
        const bool ok = WriteDocumentPdf(doc, path);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["pages"] = doc.pageCount();
}
BENCHMARK(BM_TenPagesToPdf)->Unit(benchmark::kMillisecond);

// The phrase does not occur in the report, so no early hit can cut the search short.
void BM_FindOnTenPages(benchmark::State& state)
{
    PreviewDocument doc;
    WriteReport(doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.DocFindText(QStringLiteral("absent words"), 1, -1, -1));
}
BENCHMARK(BM_FindOnTenPages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ReserveHeapInLargePages(); // as the program does
    // Qt chooses its platform plugin while QApplication is constructed, so this must come first. A
    // value already set in the environment is kept; otherwise the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and painting need the application object, so it is created before any benchmark runs
    // and outlives them all. Qt takes its own options out of argv first, then the benchmark
    // library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
