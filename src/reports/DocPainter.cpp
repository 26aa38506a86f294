#include "reports/DocPainter.h"

#include "common/WholeFile.h"
#include "ui/Printers.h"
#include "ui/Ui.h"
#include "ui/VbControls.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

QColor DocColor(uint32_t bgr) { return resolveColor(VbColor(bgr)); }

namespace {

Qt::PenStyle PenStyleOf(int style)
{
    switch (style) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// A face without a bold style (Tahoma's regular file alone) is made bold by
// the font system: on paper and in PDF files by drawing the text again half a
// line's width to the right, on screen only at screen sizes. The document's
// fonts are sized in twips, so the preview showed such bold text regular.
bool BoldFromRegularFace(const QFont& font)
{
    if (!font.bold()) return false;
    static QHash<QString, bool> known;
    const QString key = font.family() + (font.italic() ? QStringLiteral("|italic") : QString());
    auto it = known.constFind(key);
    if (it == known.constEnd()) {
        const QFontInfo info(font);
        const int weight = QFontDatabase::weight(info.family(), info.styleName());
        it = known.insert(key, weight >= 0 && weight < QFont::DemiBold);
    }
    return *it;
}

void PaintItems(QPainter& painter, const std::vector<DocItem>& items)
{
    const bool paper = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    for (const DocItem& item : items) {
        if (const auto* run = std::get_if<DocTextRun>(&item)) {
            painter.setPen(DocColor(run->color));
            QFont font = DocQFont(run->font);
            painter.setFont(font);
            const QPointF at(run->x, run->y + run->ascent);
            painter.drawText(at, run->text);
            if (!paper && BoldFromRegularFace(font)) {
                // The second copy paper has, without a second underline.
                const qreal shift = 0.5 * QFontMetricsF(font).lineWidth();
                font.setUnderline(false);
                painter.setFont(font);
                painter.drawText(at + QPointF(shift, 0), run->text);
            }
        } else if (const auto* s = std::get_if<DocShape>(&item)) {
            QPen pen(DocColor(s->penColor));
            pen.setWidthF(s->penWidth);
            pen.setStyle(PenStyleOf(s->penStyle));
            pen.setJoinStyle(Qt::MiterJoin);
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            if (s->kind == DocShape::Line) {
                painter.drawLine(QPointF(s->x1, s->y1), QPointF(s->x2, s->y2));
            } else {
                painter.setBrush(s->fillStyle == 0 ? QBrush(DocColor(s->fillColor)) : QBrush(Qt::NoBrush));
                painter.drawRect(QRectF(QPointF(s->x1, s->y1), QPointF(s->x2, s->y2)).normalized());
                painter.setBrush(Qt::NoBrush);
            }
        }
    }
}

} // namespace

void PaintDocPage(QPainter& painter, const PreviewDocument& doc, int number)
{
    if (number < 1 || number > doc.pageCount())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setClipRect(QRectF(0, 0, DocPageWidth, DocPageHeight), Qt::IntersectClip);
    const DocPage& page = doc.page(number);
    PaintItems(painter, page.items);
    PaintItems(painter, page.overlay);
    painter.restore();
}

bool RenderDocument(const PreviewDocument& doc, QPagedPaintDevice& device, QString* error, std::vector<int> sheets)
{
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QStringLiteral("the output could not be opened");
        return false;
    }
    // Full-page coordinates: the page's corner is the device's origin.
    const QRect full = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double sx = device.logicalDpiX() / 1440.0;
    const double sy = device.logicalDpiY() / 1440.0;
    if (sheets.empty())
        for (int p = 1; p <= std::max(doc.pageCount(), 1); ++p)
            sheets.push_back(p);
    for (size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        const int p = sheets[sheet];
        if (sheet > 0 && !device.newPage()) {
            if (error)
                *error = QStringLiteral("a new page could not be started");
            painter.end();
            return false;
        }
        painter.save();
        painter.translate(full.left() - paint.left(), full.top() - paint.top());
        painter.scale(sx, sy);
        PaintDocPage(painter, doc, p);
        painter.restore();
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("the output could not be finished");
        return false;
    }
    return true;
}

namespace {
bool PrintOnLetter(const PreviewDocument& doc, QPrinter& printer, QString* error)
{
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    if (!printer.isValid() || !ui().printerInstalled(printer)) {
        if (error)
            *error = QStringLiteral("the printer is not available");
        return false;
    }
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    // Pages asked for past the end are not there to print; the last page in
    // their place would be paper nobody asked for.
    const int pages = std::max(doc.pageCount(), 1);
    if (FirstPageAskedPastTheEnd(doc, printer) > 0) {
        if (error)
            *error = QStringLiteral("the document has no page %1; it has %2 %3")
                         .arg(printer.fromPage())
                         .arg(pages)
                         .arg(pages == 1 ? QStringLiteral("page") : QStringLiteral("pages"));
        return false;
    }
    const int first = range ? printer.fromPage() : 1;
    const int last = range ? std::clamp(printer.toPage(), first, pages) : pages;
    // The dialog's "Reverse" and, where the printer makes no copies of its
    // own (a PDF file), its copies are left to the program: they were lost.
    std::vector<int> run;
    for (int p = first; p <= last; ++p)
        run.push_back(p);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(run.begin(), run.end());
    const int copies = CopiesToPrint(printer);
    std::vector<int> sheets;
    if (printer.collateCopies())
        for (int c = 0; c < copies; ++c)
            sheets.insert(sheets.end(), run.begin(), run.end());
    else
        for (int p : run)
            sheets.insert(sheets.end(), size_t(copies), p);
    PdfPrintout pdf(printer);
    if (!RenderDocument(doc, printer, error, sheets))
        return false;
    if (printer.printerState() == QPrinter::Error) {
        if (error)
            *error = QStringLiteral("the printer reported an error");
        return false;
    }
    if (!PrintedFileWhole(printer)) {
        if (error)
            *error = QStringLiteral("the file could not be written whole");
        return false;
    }
    if (const QString cause = pdf.finish(); !cause.isEmpty()) {
        if (error)
            *error = cause;
        return false;
    }
    return true;
}
}

int FirstPageAskedPastTheEnd(const PreviewDocument& doc, const QPrinter& printer)
{
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    return range && printer.fromPage() > std::max(doc.pageCount(), 1) ? printer.fromPage() : 0;
}

bool PrintDocumentOn(const PreviewDocument& doc, QPrinter& printer, QString* error)
{
    // The one printer serves the direct printouts too: they place their text
    // from the printable area's corner, on the paper the user chose.
    const QPageLayout chosen = printer.pageLayout();
    const bool fullPage = printer.fullPage();
    const bool printed = PrintOnLetter(doc, printer, error);
    printer.setFullPage(fullPage);
    printer.setPageLayout(chosen);
    return printed;
}

bool WriteDocumentPdf(const PreviewDocument& doc, const QString& path, QString* error)
{
    // Made whole in memory first, then written as a case file is: an old
    // file is kept whole on failure, and one in a folder that takes no new
    // files is written in place.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(1440);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setCreator(QStringLiteral("Tallyra for Michigan"));
        if (!RenderDocument(doc, writer, error))
            return false;
    }
    if (const QString cause = WriteWholeFile(path, pdf.data(), QStringLiteral("the document")); !cause.isEmpty()) {
        if (error)
            *error = cause;
        return false;
    }
    return true;
}
