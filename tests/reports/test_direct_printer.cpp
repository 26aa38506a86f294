#include "FileSizeLimit.h"
#include "PdfText.h"
#include "ScriptedUi.h"

#include "reports/DirectPrinter.h"
#include "reports/DocPainter.h"
#include "reports/PreviewDocument.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {
QString freshPdf(ScriptedUi& u, QTemporaryDir& dir, const char* name = "out.pdf")
{
    u.pdfPath = dir.filePath(QString::fromLatin1(name));
    return u.pdfPath;
}

// The program's printer measuring in millimetres, in Tahoma at a size.
DirectPrinter& TahomaInMillimeters(double points)
{
    DirectPrinter& p = Printer();
    p.setScaleMode(DirectPrinter::Millimeters);
    p.FontName = QStringLiteral("Tahoma");
    p.FontSize = points;
    return p;
}

const PdfWord* findWord(const PdfPageWords& page, const QString& text)
{
    for (const auto& w : page.words)
        if (w.text == text) return &w;
    return nullptr;
}
}

TEST(ResetPrinterFont, ClearsEveryStyleAndSetsTransparentTextAndSolidFill)
{
    freshUi();
    DirectPrinter& p = Printer();
    p.FontBold = p.FontItalic = p.FontUnderline = p.FontStrikethru = true;
    p.FontTransparent = false;
    p.FillStyle = 1;
    p.FontName = QStringLiteral("Tahoma");
    p.FontSize = 14;
    ResetPrinterFont();
    EXPECT_FALSE(p.FontBold);
    EXPECT_FALSE(p.FontItalic);
    EXPECT_FALSE(p.FontUnderline);
    EXPECT_FALSE(p.FontStrikethru);
    EXPECT_TRUE(p.FontTransparent);
    EXPECT_EQ(p.FillStyle, 0);
    // Face and size are the printout's own business.
    EXPECT_EQ(p.FontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(p.FontSize, 14);
}

TEST(PrinterWidth, FactorAndLineWidthByPrintQuality)
{
    struct Case {
        int quality;
        double factor;
        int lineWidth;
    };
    const Case cases[] = {
        {-1, 0.6, 3}, {-4, 0.6, 3}, // quality codes, not resolutions
        {72, 0.6, 3}, {150, 0.6, 3}, {180, 0.6, 3}, // below 0.6 is raised
        {300, 1.0, 5}, {600, 2.0, 10}, {1200, 4.0, 20},
        {390, 1.3, 6}, // 6.5 dots: halves go to the even number
        {450, 1.5, 8}, // 7.5 dots
        {360, 1.2, 6},
    };
    for (const Case& c : cases) {
        const double f = PrinterWidthFactor(c.quality);
        EXPECT_DOUBLE_EQ(f, c.factor) << c.quality;
        EXPECT_EQ(PrinterLineWidth(f), c.lineWidth) << c.quality;
    }
}

TEST(DirectPrinter, PrintEndsTheLineOrLeavesThePositionBehindTheText)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    freshPdf(u, dir);
    DirectPrinter& p = TahomaInMillimeters(10);
    const double line = p.TextHeight();
    // 10 points are 3.53 mm; a line of the face is a little more or less.
    EXPECT_GT(line, 3.0);
    EXPECT_LT(line, 5.0);

    p.CurrentX = 20;
    p.CurrentY = 30;
    p.Print(QStringLiteral("Alpha"), false);
    EXPECT_NEAR(p.CurrentX, 20 + p.TextWidth(QStringLiteral("Alpha")), 1e-9);
    EXPECT_DOUBLE_EQ(p.CurrentY, 30);
    p.Print(QStringLiteral("Beta"));
    EXPECT_DOUBLE_EQ(p.CurrentX, 0);
    EXPECT_NEAR(p.CurrentY, 30 + line, 1e-9);
    p.Print(); // a blank line
    EXPECT_NEAR(p.CurrentY, 30 + 2 * line, 1e-9);
    p.CurrentX = 20;
    p.Print(QStringLiteral("Gamma"));
    p.EndDoc();

    const auto pages = PdfWords(u.pdfPath);
    ASSERT_EQ(pages.size(), 1u);
    // "Alpha" and "Beta" touch, so they read as one word.
    const PdfWord* first = findWord(pages[0], QStringLiteral("AlphaBeta"));
    const PdfWord* third = findWord(pages[0], QStringLiteral("Gamma"));
    ASSERT_NE(first, nullptr) << PdfLayoutText(u.pdfPath).toStdString();
    ASSERT_NE(third, nullptr);
    const double mmToPt = 72.0 / 25.4;
    EXPECT_NEAR(third->xMin, first->xMin, 0.5);
    // Two lines apart: the blank line took one.
    EXPECT_NEAR(third->yMin - first->yMin, 2 * line * mmToPt, 0.5);
}

// Fault mended: a case name or preparer's line with a pasted line break or
// tab, which the box shows as a blank, printed on the direct printouts with
// the break dropped ("Jane Doev. John Doe") and the tab as a wide gap that
// the line's breaking did not count, so a long line ran off the paper. Such a
// heading line now prints as the same line with blanks.
TEST(DirectPrinter, HeadingLinesPrintPastedTabsAndLineBreaksAsBlanks)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    freshPdf(u, dir);
    DirectPrinter& p = TahomaInMillimeters(12);
    QString pasted = QStringLiteral("Case Name:  Jane Doe\r\nv. John\tDoe");
    for (int i = 0; i < 12; ++i)
        pasted += QStringLiteral("\tTrustee%1").arg(i);
    QString shown = pasted;
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
    p.CurrentY = 20;
    PrintWithin(p, 15, PrintedLineEndMm, pasted);
    const double second = 120;
    p.CurrentY = second;
    PrintWithin(p, 15, PrintedLineEndMm, shown);
    p.EndDoc();

    const auto pages = PdfWords(u.pdfPath);
    ASSERT_EQ(pages.size(), 1u);
    const double mmToPt = 72.0 / 25.4;
    std::vector<const PdfWord*> above, below;
    for (const PdfWord& w : pages[0].words)
        (w.yMin < (20 + second) / 2 * mmToPt ? above : below).push_back(&w);
    ASSERT_EQ(above.size(), below.size()) << PdfLayoutText(u.pdfPath).toStdString();
    ASSERT_GE(below.size(), 18u);
    for (size_t i = 0; i < above.size(); ++i) {
        EXPECT_EQ(above[i]->text.toStdString(), below[i]->text.toStdString());
        EXPECT_NEAR(above[i]->xMin, below[i]->xMin, 0.1) << below[i]->text.toStdString();
        EXPECT_NEAR(below[i]->yMin - above[i]->yMin, (second - 20) * mmToPt, 0.1) << below[i]->text.toStdString();
    }
}

namespace {
// The glyphs a font draws a text in, in order, through whatever faces it
// falls back to.
std::vector<quint32> GlyphsOf(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 g : run.glyphIndexes())
            glyphs.push_back(g);
    return glyphs;
}
}

// Fault mended: an Arabic name on a direct printout (the gross income
// worksheet's "Case Name:" line, the parenting-time page) printed each letter
// standing apart in its own form, not joined as written: the printer turned
// shaping off to keep Latin letters from ligatures, which took the joining
// of Arabic with it. Latin text still prints without ligatures.
TEST(DirectPrinter, ArabicLettersArePrintedJoined)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    freshPdf(u, dir);
    DirectPrinter& p = TahomaInMillimeters(12);
    const QString names[] = { QStringLiteral(u"\u0645\u062D\u0645\u062F"), // Muhammad
        QStringLiteral(u"Case Name:  Haddad v. \u0641\u0627\u0637\u0645\u0629 Haddad") }; // Fatima
    QFont shaped(QStringLiteral("Tahoma"));
    shaped.setPixelSize(12 * 20); // 12 points in twips, as the printer sizes it
    QFont apart = shaped;
    apart.setStyleStrategy(QFont::PreferNoShaping);
    for (const QString& name : names) {
        const auto joined = GlyphsOf(shaped, name);
        ASSERT_NE(GlyphsOf(apart, name), joined) << "no joining to tell apart here";
        EXPECT_EQ(GlyphsOf(p.printedFont(name), name), joined) << name.toStdString();
    }
    EXPECT_TRUE(p.printedFont(QStringLiteral("Griffin Office")).styleStrategy() & QFont::PreferNoShaping);
    EXPECT_TRUE(p.printedFont(QStringLiteral(u"Nguy\u1EC5n Wa\u0328sowski")).styleStrategy() & QFont::PreferNoShaping);

    // On paper each letter has the form of its place in the word, as the
    // PDF's text tells: Fatima's feh, alef, tah, meem, teh marbuta as the
    // initial, final, initial, medial and final forms.
    p.CurrentX = 20;
    p.CurrentY = 20;
    p.Print(names[1]);
    p.EndDoc();
    EXPECT_TRUE(PdfLayoutText(u.pdfPath).contains(QStringLiteral(u"\uFED3\uFE8E\uFEC3\uFEE4\uFE94")))
        << PdfLayoutText(u.pdfPath).toStdString();
}

TEST(DirectPrinter, PositionsAreFromThePrintableAreasTopLeftInEitherUnit)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    freshPdf(u, dir);
    DirectPrinter& p = TahomaInMillimeters(10);
    p.CurrentX = 10;
    p.CurrentY = 10;
    p.Print(QStringLiteral("Millimetres"));
    p.setScaleMode(DirectPrinter::Twips);
    p.CurrentX = 1440 + 10 * 1440 / 25.4; // one inch right of the first
    p.CurrentY = 1440 + 10 * 1440 / 25.4;
    p.Print(QStringLiteral("Twips"));
    p.EndDoc();
    const auto pages = PdfWords(u.pdfPath);
    ASSERT_EQ(pages.size(), 1u);
    const PdfWord* a = findWord(pages[0], QStringLiteral("Millimetres"));
    const PdfWord* b = findWord(pages[0], QStringLiteral("Twips"));
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(b->xMin - a->xMin, 72, 0.5);
    EXPECT_NEAR(b->yMin - a->yMin, 72, 0.5);
}

// Fault mended: the direct printouts measured their text at the printer's
// own dots, each line height and advance rounded to whole dots. At 300 or 360
// dots a line of 10-point text stood a fortieth taller than at 1200, so the
// gross income worksheet's rows and frame ended an eighth of an inch lower
// and its captions were wider or narrower. Text is now laid out alike at any
// resolution.
TEST(DirectPrinter, TextIsLaidOutAlikeAtEveryPrinterResolution)
{
    struct Printed {
        double line10 = 0, line8 = 0, caption = 0; // millimetres
        double lastY = 0, afterX = 0; // points, as the PDF has them
    };
    const QString caption = QStringLiteral(
        "Income Subject to Fed/State Tax but not FICA (Prior Alimony Ordered Before 2019, Unemployment)");
    auto printAt = [&](int dpi) {
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        freshPdf(u, dir);
        u.printer().setResolution(dpi);
        Printed out;
        DirectPrinter& p = Printer();
        p.setScaleMode(DirectPrinter::Millimeters);
        p.FontName = QStringLiteral("Arial");
        p.FontSize = 10;
        out.line10 = p.TextHeight();
        p.CurrentY = 10;
        for (int i = 0; i < 40; ++i) p.Print(QStringLiteral("Row%1").arg(i));
        p.FontName = QStringLiteral("Tahoma");
        p.FontSize = 8;
        out.line8 = p.TextHeight();
        out.caption = p.TextWidth(caption);
        p.CurrentX = 17;
        p.Print(caption, false);
        p.Print(QStringLiteral("|After"));
        p.EndDoc();
        const auto pages = PdfWords(u.pdfPath);
        EXPECT_EQ(pages.size(), 1u) << dpi;
        if (pages.size() != 1) return out;
        const PdfWord* last = findWord(pages[0], QStringLiteral("Row39"));
        const PdfWord* after = findWord(pages[0], QStringLiteral("Unemployment)|After"));
        EXPECT_TRUE(last && after) << dpi << PdfLayoutText(u.pdfPath).toStdString();
        if (last) out.lastY = last->yMin;
        if (after) out.afterX = after->xMax;
        return out;
    };
    const Printed reference = printAt(1200);
    EXPECT_GT(reference.lastY, 10 * 72 / 25.4 + 39 * reference.line10 * 72 / 25.4 - 1);
    for (const int dpi : { 300, 360, 600, 720 }) {
        SCOPED_TRACE(dpi);
        const Printed got = printAt(dpi);
        EXPECT_NEAR(got.line10, reference.line10, 1e-6);
        EXPECT_NEAR(got.line8, reference.line8, 1e-6);
        EXPECT_NEAR(got.caption, reference.caption, 1e-6);
        // Forty lines down, and after a long caption, within a hair.
        EXPECT_NEAR(got.lastY, reference.lastY, 0.3);
        EXPECT_NEAR(got.afterX, reference.afterX, 0.3);
    }
}

TEST(DirectPrinter, NewPageAndEndDocMakeOneDocument)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    freshPdf(u, dir);
    DirectPrinter& p = Printer();
    EXPECT_FALSE(p.documentOpen());
    p.FontName = QStringLiteral("Tahoma");
    p.Print(QStringLiteral("One"));
    EXPECT_TRUE(p.documentOpen());
    p.NewPage();
    p.Print(QStringLiteral("Two"));
    p.NewPage();
    p.Box(100, 100, 2000, 2000);
    p.EndDoc();
    EXPECT_FALSE(p.documentOpen());
    EXPECT_EQ(PdfPageCount(u.pdfPath), 3);
    EXPECT_TRUE(PdfPageText(u.pdfPath, 1).contains(QStringLiteral("One")));
    EXPECT_TRUE(PdfPageText(u.pdfPath, 2).contains(QStringLiteral("Two")));
    // The next document starts in the starting face again.
    EXPECT_EQ(p.FontName, QString::fromLatin1(DirectPrinter::StartingFace));
}

TEST(DirectPrinter, LandscapeTurnsThePrintableArea)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    freshPdf(u, dir);
    DirectPrinter& p = Printer();
    p.setOrientation(DirectPrinter::Portrait);
    const double w = p.ScaleWidth(), h = p.ScaleHeight();
    EXPECT_GT(h, w);
    p.setOrientation(DirectPrinter::Landscape);
    EXPECT_NEAR(p.ScaleWidth(), h, 1);
    EXPECT_NEAR(p.ScaleHeight(), w, 1);
    p.Print(QStringLiteral("Wide"));
    p.EndDoc();
    const auto pages = PdfWords(u.pdfPath);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].width, pages[0].height);
}

TEST(DirectPrinter, AFailingPrinterRaisesAnErrorNamingIt)
{
    ScriptedUi& u = freshUi();
    u.pdfPath = QStringLiteral("/nonexistent-folder/worksheet.pdf");
    DirectPrinter& p = Printer();
    try {
        p.Print(QStringLiteral("Lost"));
        p.EndDoc();
        FAIL() << "no error";
    } catch (const PrinterError& e) {
        EXPECT_EQ(e.printerName(), QStringLiteral("worksheet.pdf"));
    }
    EXPECT_FALSE(p.documentOpen());
}

// A document printed from the preview goes out on full US Letter pages; the
// printer is then as the user set it again, so a direct printout after it
// still starts at the printable area's corner (not at the paper's edge, out
// of a real printer's reach) and on the paper chosen.
TEST(DirectPrinter, APreviewDocumentPrintedBeforeLeavesItsPaperAndMarginsAlone)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    QPrinter& printer = u.printer();
    printer.setPageSize(QPageSize(QPageSize::A4));
    auto printout = [&](const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        printer.setOutputFileName(path);
        DirectPrinter& p = TahomaInMillimeters(8);
        p.CurrentX = 0;
        p.CurrentY = 20;
        p.Print(QStringLiteral("Federal"));
        p.EndDoc();
        return PdfWords(path);
    };
    const auto before = printout("before.pdf");
    ASSERT_EQ(before.size(), 1u);
    const PdfWord* first = findWord(before[0], QStringLiteral("Federal"));
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->xMin, 1) << "the printable area starts inside the paper";

    PreviewDocument doc;
    doc.DocBegin();
    doc.DocMarginLeft(700);
    doc.DocParagraph(QStringLiteral("Report"));
    doc.DocEnd();
    const QString report = dir.filePath(QStringLiteral("report.pdf"));
    printer.setOutputFileName(report);
    QString error;
    ASSERT_TRUE(PrintDocumentOn(doc, printer, &error)) << error.toStdString();
    const auto printed = PdfWords(report);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NEAR(printed[0].width, 612, 0.5); // the document's own US Letter
    const PdfWord* word = findWord(printed[0], QStringLiteral("Report"));
    ASSERT_NE(word, nullptr);
    EXPECT_NEAR(word->xMin, 35, 0.5); // 700 twips from the paper's edge

    const auto after = printout("after.pdf");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NEAR(after[0].width, before[0].width, 0.5);
    EXPECT_NEAR(after[0].height, before[0].height, 0.5);
    const PdfWord* again = findWord(after[0], QStringLiteral("Federal"));
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->xMin, first->xMin, 0.5);
    EXPECT_NEAR(again->yMin, first->yMin, 0.5);
}

// Fault mended: printed to a PDF file on a disk that took only part of it
// (full, or a quota reached), the printout counted as printed and nothing was
// said, leaving a file cut short that no reader opens. The direct printouts
// and "Print This Document" now find the file short and say so, naming it.
// And the PDF printed over is still the one it was, byte for byte: the
// printout replaced it as it began, so the failure left only a cut file.
TEST(DirectPrinter, APdfFileThatCouldNotBeWrittenWholeIsNoPrintout)
{
    const QByteArray earlier = "%PDF-1.4 the printout of last week\n%%EOF\n";
    auto writeEarlier = [&](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    };
    auto contents = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    u.pdfPath = dir.filePath(QStringLiteral("out.pdf"));
    PreviewDocument doc;
    doc.DocBegin();
    for (int i = 0; i < 40; ++i)
        doc.DocParagraph(QStringLiteral("Report line %1").arg(i));
    doc.DocEnd();
    auto direct = [] {
        return PrintWithDialog(nullptr, [] {
            DirectPrinter& p = Printer();
            for (int i = 0; i < 40; ++i)
                p.Print(QStringLiteral("A line of the printout %1").arg(i));
            p.EndDoc();
        });
    };
    QString previewError;
    auto preview = [&] { return PrintDocumentOn(doc, u.printer(), &previewError); };
    for (const bool full : { false, true }) {
        SCOPED_TRACE(full ? "a disk that takes 600 bytes" : "room enough");
        std::optional<FileSizeLimit> limit;
        if (full)
            limit.emplace(600);
        u.messages.clear();
        previewError.clear();
        writeEarlier(u.pdfPath);
        const bool directPrinted = direct();
        const QByteArray afterDirect = contents(u.pdfPath);
        const bool previewPrinted = preview();
        limit.reset();
        EXPECT_EQ(directPrinted, !full);
        EXPECT_EQ(previewPrinted, !full);
        EXPECT_EQ(u.printer().outputFileName(), u.pdfPath);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("out.pdf") });
        EXPECT_EQ(afterDirect == earlier, full);
        EXPECT_EQ(contents(u.pdfPath) == earlier, full);
        if (!full) {
            EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
            EXPECT_EQ(PdfWords(u.pdfPath).size(), 1u);
            continue;
        }
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(u.messages[0].title, QStringLiteral("Printer Error"));
        EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("\"out.pdf\" in the folder ") + QDir::toNativeSeparators(dir.path())))
            << u.messages[0].text.toStdString();
        EXPECT_FALSE(u.messages[0].text.contains(QStringLiteral("switched on"))) << u.messages[0].text.toStdString();
        EXPECT_EQ(previewError, QStringLiteral("the file could not be written whole"));
        EXPECT_FALSE(Printer().documentOpen());
    }
}

// Fault mended: a printout to a PDF file was first made in the system's
// temporary folder. With that folder full, a printout to a disk with room
// failed, the message sending the user to check the chosen folder; with one
// that took no files, the printout went straight into the chosen file, and a
// disk that then filled up left the PDF printed over cut short. It is now
// made beside the chosen file, on the disk that is to take it.
TEST(DirectPrinter, APdfPrintoutNeedsNoSystemTemporaryFolder)
{
    const QByteArray earlier = "%PDF-1.4 the printout of last week\n%%EOF\n";
    ScriptedUi& u = freshUi();
    QTemporaryDir dir, other;
    // A temporary folder that takes no files: a file stands at its place.
    const QString closed = other.filePath(QStringLiteral("Temp"));
    {
        QFile f(closed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    u.pdfPath = dir.filePath(QStringLiteral("out.pdf"));
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", closed.toLocal8Bit());
    for (const bool full : { false, true }) {
        SCOPED_TRACE(full ? "a disk that takes 600 bytes" : "room enough");
        {
            QFile f(u.pdfPath);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        u.messages.clear();
        std::optional<FileSizeLimit> limit;
        if (full)
            limit.emplace(600);
        const bool printed = PrintWithDialog(nullptr, [] {
            DirectPrinter& p = Printer();
            for (int i = 0; i < 40; ++i)
                p.Print(QStringLiteral("A line of the printout %1").arg(i));
            p.EndDoc();
        });
        limit.reset();
        QFile f(u.pdfPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        EXPECT_EQ(printed, !full);
        EXPECT_EQ(now == earlier, full);
        EXPECT_EQ(u.messages.size(), full ? 1u : 0u);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("out.pdf") });
        if (!full) {
            EXPECT_EQ(PdfWords(u.pdfPath).size(), 1u);
        }
    }
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);
}

// A print queue taken away after the print dialog chose it (an office printer
// removed or renamed meanwhile) took the pages and dropped them: nothing came
// out and nothing was said. Both printing roads now report the printer as not
// there and print nothing; with the queue back they print.
TEST(DirectPrinter, AQueueRemovedAfterItWasChosenIsReportedNotSilentlyLost)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    const QString path = freshPdf(u, dir);
    PreviewDocument doc;
    doc.DocBegin();
    doc.DocParagraph(QStringLiteral("Uniform order line"));
    doc.DocEnd();
    for (const bool removed : { true, false }) {
        SCOPED_TRACE(removed ? "queue removed" : "queue there");
        u.printerRemoved = removed;
        u.messages.clear();
        QFile::remove(path);
        const bool directPrinted = PrintWithDialog(nullptr, [] {
            Printer().Print(QStringLiteral("Direct printout line"));
            Printer().EndDoc();
        });
        EXPECT_EQ(directPrinted, !removed);
        EXPECT_EQ(QFile::exists(path), !removed);
        EXPECT_FALSE(Printer().documentOpen());
        if (removed) {
            ASSERT_EQ(u.messages.size(), 1u);
            EXPECT_EQ(u.messages[0].title, QStringLiteral("Printer Error"));
        } else {
            EXPECT_TRUE(u.messages.empty());
        }
        QFile::remove(path);
        QString error;
        EXPECT_EQ(PrintDocumentOn(doc, u.printer(), &error), !removed);
        EXPECT_EQ(error, removed ? QStringLiteral("the printer is not available") : QString());
        EXPECT_EQ(QFile::exists(path), !removed);
    }
    u.printerRemoved = false;
}
