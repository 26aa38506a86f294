// The one painter on an image and on a PDF file read back with pdftotext.
#include "reports/DocPainter.h"

#include "FolderRights.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DocColor, RedIsTheLowByte)
{
    struct Case {
        uint32_t bgr;
        int r, g, b;
    };
    const Case cases[] = {
        { 0x0000C8, 200, 0, 0 },
        { 0x0000FF, 255, 0, 0 },
        { 0x00FF00, 0, 255, 0 },
        { 0xFF0000, 0, 0, 255 },
        { 0x404040, 64, 64, 64 },
        { 0xFFFFFF, 255, 255, 255 },
        { 0x123456, 0x56, 0x34, 0x12 },
    };
    for (const Case& c : cases) {
        const QColor q = DocColor(c.bgr);
        EXPECT_EQ(q.red(), c.r) << std::hex << c.bgr;
        EXPECT_EQ(q.green(), c.g) << std::hex << c.bgr;
        EXPECT_EQ(q.blue(), c.b) << std::hex << c.bgr;
    }
}

// A page painted at a tenth of its size: a red outline, a blue filled box
// and a text, each where the model put it.
TEST(DocPainter, PaintsRunsBoxesAndOverlays)
{
    PreviewDocument doc;
    doc.DocBegin();
    doc.DocFillStyle(0);
    doc.DocFillColor(0xFF0000);
    doc.DocPenColor(0xFF0000);
    doc.DocDrawBox(5000, 5000, 7000, 6000);
    doc.DocX(1000);
    doc.DocY(8000);
    doc.DocFontSize(40);
    doc.DocText(QStringLiteral("MMMM"));
    doc.DocBeginOverlay(1);
    doc.DocPenWidth(50);
    doc.DocPenColor(0x0000C8);
    doc.DocFillStyle(1);
    doc.DocDrawBox(1000, 1000, 3000, 2000);
    doc.DocEndOverlay();

    QImage image(1224, 1584, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.scale(0.1, 0.1);
        PaintDocPage(p, doc, 1);
    }
    EXPECT_EQ(image.pixelColor(100, 150), QColor(200, 0, 0)); // left edge of the outline
    EXPECT_EQ(image.pixelColor(200, 150), QColor(Qt::white)); // an outline is not filled
    EXPECT_EQ(image.pixelColor(600, 550), QColor(0, 0, 255)); // inside the filled box
    int dark = 0; // the text: 40 points is 80 pixels high here, from y 800
    for (int y = 800; y < 880; ++y)
        for (int x = 100; x < 400; ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 500);
    int strayDark = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 1224; ++x)
            strayDark += qGray(image.pixel(x, y)) < 128;
    EXPECT_EQ(strayDark, 0);
}

QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QStringLiteral("<did not finish>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Ink of a band of a page image: how dark it is, summed.
long InkOf(const QImage& image, int top, int bottom)
{
    long ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

// The same heading regular, then bold, a band of 1440 twips each.
PreviewDocument RegularAndBoldHeading()
{
    PreviewDocument doc;
    doc.DocBegin();
    doc.DocMarginLeft(1440);
    doc.DocFontName(QStringLiteral("Tahoma"));
    doc.DocFontSize(12);
    doc.DocX(1440);
    doc.DocY(1440);
    doc.DocText(QStringLiteral("STATE OF MICHIGAN  Court address"));
    doc.DocFontBold(true);
    doc.DocX(1440);
    doc.DocY(2880);
    doc.DocText(QStringLiteral("STATE OF MICHIGAN  Court address"));
    doc.DocEnd();
    return doc;
}

// Tahoma as installed here, and as many users have it, has no bold face. The
// font system draws such bold on paper and in PDF files, but on screen only at
// screen sizes: the document's fonts, sized in twips, came out regular in the
// preview, so the orders' bold headings ("Court address", "IT IS ORDERED,")
// looked like the rest there while the paper had them bold.
TEST(DocPainter, BoldRunsAreBoldInAFaceWithoutABoldStyle)
{
    const PreviewDocument doc = RegularAndBoldHeading();
    QImage image(1224, 1584, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.scale(0.1, 0.1);
        PaintDocPage(p, doc, 1);
    }
    const long regular = InkOf(image, 140, 288);
    const long bold = InkOf(image, 288, 432);
    ASSERT_GT(regular, 0);
    EXPECT_GT(bold, regular * 5 / 4) << "regular " << regular << ", bold " << bold;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("bold.pdf"));
    QString error;
    ASSERT_TRUE(WriteDocumentPdf(doc, pdf, &error)) << error.toStdString();
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
            dir.filePath(QStringLiteral("page")) });
    ASSERT_TRUE(raster.waitForFinished(30000));
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    // 144 dpi: ten pixels to 100 twips.
    const long paperRegular = InkOf(page, 140, 288);
    const long paperBold = InkOf(page, 288, 432);
    ASSERT_GT(paperRegular, 0);
    EXPECT_GT(paperBold, paperRegular * 5 / 4) << "regular " << paperRegular << ", bold " << paperBold;
    // The preview's bold is the paper's.
    EXPECT_NEAR(double(bold) / regular, double(paperBold) / paperRegular, 0.1);

    // The text stays text: it is found and read as before.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardOutput()).count(QStringLiteral("Court address")), 2);
}

TEST(DocPdf, TextAndPagesReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.pdf"));

    PreviewDocument doc;
    doc.DocBegin();
    doc.DocMarginLeft(1440);
    doc.DocMarginTop(1440);
    doc.DocFontName(QStringLiteral("Tahoma"));
    doc.DocFontSize(12);
    doc.DocParagraph(QStringLiteral("Child Support Report"));
    doc.DocFontBold(true);
    doc.DocParagraph(QStringLiteral("Bold Heading"));
    doc.DocNewPage();
    doc.DocFontBold(false);
    doc.DocParagraph(QStringLiteral("Second page text"));
    doc.DocNewPage();
    doc.DocX(6000);
    doc.DocParagraph(QStringLiteral("Third"));
    doc.DocEnd();

    QString error;
    ASSERT_TRUE(WriteDocumentPdf(doc, path, &error)) << error.toStdString();

    const QString info = RunTool(QStringLiteral("pdfinfo"), { path });
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts"))) << info.toStdString(); // US letter

    const QString text = RunTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Child Support Report"))) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Bold Heading"))) << text.toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Second page text"))) << text.toStdString();
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Third"))) << text.toStdString();

    // Twips become points (1/20): the words start at x 72 and 300.
    const QString boxes = RunTool(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), path, QStringLiteral("-") });
    const QRegularExpression child(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>Child<"));
    const auto m = child.match(boxes);
    ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), 72.0, 0.5);
    const auto t = QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>Third<")).match(boxes);
    ASSERT_TRUE(t.hasMatch());
    EXPECT_NEAR(t.captured(1).toDouble(), 300.0, 0.5);
}

// Fault mended: a saved report, order or manual read back "ﬁ" and "ﬂ" (one
// ligature character each) wherever the page shows "fi" and "fl": a court's
// or clerk's search for "Griffin", "file" or "Office" in the PDF found
// nothing. Letters now read back as typed; an Arabic name keeps its letters
// joined, in the forms of their places in the word.
TEST(DocPdf, WordsReadBackAsTypedWithoutLigatures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("order.pdf"));
    const QString latin = QStringLiteral("Griffin v. Clifford filed in the Office, Flint: beneficiary fluffy affidavit");
    PreviewDocument doc;
    doc.DocBegin();
    doc.DocMarginLeft(720);
    doc.DocMarginTop(720);
    doc.DocFontName(QStringLiteral("Tahoma"));
    for (const bool bold : { false, true }) {
        doc.DocFontBold(bold);
        doc.DocFontSize(bold ? 12 : 10);
        doc.DocParagraph(latin);
    }
    doc.DocFontBold(false);
    doc.DocParagraph(QStringLiteral(u"Haddad v. \u0641\u0627\u0637\u0645\u0629 Haddad")); // Fatima
    doc.DocEnd();
    QString error;
    ASSERT_TRUE(WriteDocumentPdf(doc, path, &error)) << error.toStdString();

    const QString text = RunTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    EXPECT_EQ(text.count(latin), 2) << text.toStdString();
    for (const QChar ligature : { QChar(0xFB00), QChar(0xFB01), QChar(0xFB02), QChar(0xFB03), QChar(0xFB04) })
        EXPECT_FALSE(text.contains(ligature)) << text.toStdString();
    // Fatima's feh, alef, tah, meem, teh marbuta as the initial, final,
    // initial, medial and final forms.
    EXPECT_TRUE(text.contains(QStringLiteral(u"\uFED3\uFE8E\uFEC3\uFEE4\uFE94"))) << text.toStdString();
}

TEST(DocPdf, AFailedWriteSaysWhy)
{
    PreviewDocument doc;
    doc.DocBegin();
    doc.DocParagraph(QStringLiteral("text"));
    QTemporaryDir dir;
    for (const QString& path : { QStringLiteral("/nonexistent-folder/out.pdf"), dir.path() }) {
        QString error;
        EXPECT_FALSE(WriteDocumentPdf(doc, path, &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty()) << path.toStdString();
    }
}

// A PDF the user may change, in a folder that takes no new files (a shared
// folder open only to changes), is saved over in place, as a case file is:
// the save was refused with "Permission denied".
TEST(DocPdf, AFileThatMayBeWrittenInAFolderThatTakesNoNewFilesIsSaved)
{
    PreviewDocument doc;
    doc.DocBegin();
    doc.DocFontName(QStringLiteral("Tahoma"));
    doc.DocParagraph(QStringLiteral("Saved in place"));
    doc.DocEnd();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old report");
    }
    TakeNoNewFiles(dir.path(), path);
    {
        AsAnotherUser other;
        ASSERT_FALSE(QFile(dir.filePath(QStringLiteral("new.pdf"))).open(QIODevice::WriteOnly));
        QString error;
        EXPECT_TRUE(WriteDocumentPdf(doc, path, &error)) << error.toStdString();
    }
    TakeNewFilesAgain(dir.path());
    EXPECT_EQ(RunTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") }).trimmed(), QStringLiteral("Saved in place"));
}

// "Print This Document" with pages chosen in the printer dialog: the pages
// of the document within the range go out, and a range that starts past the
// last page prints nothing and says so rather than printing the last page.
TEST(DocPrint, APageRangePrintsItsPagesOrNothing)
{
    PreviewDocument doc;
    doc.DocBegin();
    doc.DocFontName(QStringLiteral("Tahoma"));
    doc.DocParagraph(QStringLiteral("First page"));
    doc.DocNewPage();
    doc.DocParagraph(QStringLiteral("Second page"));
    doc.DocNewPage();
    doc.DocParagraph(QStringLiteral("Third page"));
    doc.DocEnd();
    ASSERT_EQ(doc.pageCount(), 3);

    struct Range {
        int from, to;
        QStringList printed; // empty: refused
    };
    const Range ranges[] = {
        { 2, 3, { QStringLiteral("Second page"), QStringLiteral("Third page") } },
        { 2, 9, { QStringLiteral("Second page"), QStringLiteral("Third page") } },
        { 3, 3, { QStringLiteral("Third page") } },
        { 4, 4, {} },
        { 5, 9, {} },
    };
    for (const Range& r : ranges) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(r.from, r.to);
        QString error;
        const bool printed = PrintDocumentOn(doc, printer, &error);
        EXPECT_EQ(printed, !r.printed.isEmpty()) << r.from << "-" << r.to;
        if (r.printed.isEmpty()) {
            EXPECT_FALSE(QFile::exists(path)) << r.from << "-" << r.to;
            EXPECT_TRUE(error.contains(QStringLiteral("3 pages"))) << error.toStdString();
            continue;
        }
        const QStringList pages = RunTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") })
                                      .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        ASSERT_EQ(pages.size(), r.printed.size()) << r.from << "-" << r.to;
        for (qsizetype i = 0; i < pages.size(); ++i)
            EXPECT_EQ(pages[i].trimmed(), r.printed[i]) << r.from << "-" << r.to;
    }
}

// The print dialog's "Reverse", and its copies on the PDF printer, which
// makes no copies of its own: the pages come in the order and number asked.
TEST(DocPrint, ReverseOrderAndCopiesAsTheDialogSetThem)
{
    PreviewDocument doc;
    doc.DocBegin();
    doc.DocFontName(QStringLiteral("Tahoma"));
    doc.DocParagraph(QStringLiteral("One"));
    doc.DocNewPage();
    doc.DocParagraph(QStringLiteral("Two"));
    doc.DocNewPage();
    doc.DocParagraph(QStringLiteral("Three"));
    doc.DocEnd();
    ASSERT_EQ(doc.pageCount(), 3);

    struct Case {
        int from, to; // 0: all pages
        bool reverse;
        int copies;
        bool collate;
        const char* printed;
    };
    const Case cases[] = {
        { 0, 0, false, 1, true, "One Two Three" },
        { 0, 0, true, 1, true, "Three Two One" },
        { 2, 3, true, 1, true, "Three Two" },
        { 0, 0, false, 2, true, "One Two Three One Two Three" },
        { 1, 2, false, 2, false, "One One Two Two" },
        { 2, 9, true, 2, true, "Three Two Three Two" },
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.from) + "-" + std::to_string(c.to) + (c.reverse ? " reverse " : " ")
            + std::to_string(c.copies) + (c.collate ? " collated" : "");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (c.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        printer.setPageOrder(c.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        printer.setCopyCount(c.copies);
        printer.setCollateCopies(c.collate);
        ASSERT_FALSE(printer.supportsMultipleCopies()) << at;
        QString error;
        ASSERT_TRUE(PrintDocumentOn(doc, printer, &error)) << at << " " << error.toStdString();
        QStringList pages = RunTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") })
                                .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        for (QString& page : pages)
            page = page.trimmed();
        pages.removeAll(QString());
        EXPECT_EQ(pages.join(u' ').toStdString(), std::string(c.printed)) << at;
    }
}

} // namespace
