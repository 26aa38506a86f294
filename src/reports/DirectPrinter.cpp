/*
 * Draws straight onto a QPrinter through one QPainter that opens at the first output and closes in
 * EndDoc or KillDoc. Positions are kept in the scale unit and turned into printer dots at the
 * moment of drawing, while text is measured and drawn in twips so that layout does not depend on
 * resolution. Printer trouble travels as a PrinterError up to PrintWithDialog, which abandons the
 * document and shows the message. A printout sets font and position on the shared Printer()
 * surface, prints, and has to call EndDoc itself, because PrintWithDialog relies on that call to
 * separate the copies.
 */
#include "reports/DirectPrinter.h"

#include "app/Box.h"
#include "common/Numbers.h"
#include "common/WholeFile.h"
#include "ui/Printers.h"
#include "ui/ShapedText.h"
#include "ui/Ui.h"
#include "ui/VbControls.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <functional>

PrinterError::PrinterError(const QString& printerName)
    : std::runtime_error("printer failure: " + printerName.toStdString()), name_(printerName)
{
}

// Defined here, where QPainter and PdfPrintout are complete types; the header merely declares
// them, and unique_ptr needs the full type to delete its object.
DirectPrinter::DirectPrinter() = default;
DirectPrinter::~DirectPrinter() = default;

// An open document keeps the printer it began on; before that, measurements and settings go to the
// Ui's current printer.
QPrinter& DirectPrinter::device() const { return docPrinter_ ? *docPrinter_ : ui().printer(); }

void DirectPrinter::setOrientation(int orientation)
{
    orientation_ = orientation == Landscape ? Landscape : Portrait;
    device().setPageOrientation(orientation_ == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int DirectPrinter::PrintQuality() const { return device().resolution(); }

double DirectPrinter::dotsPerUnitX() const
{
    const double dpi = device().resolution();
    // At 600 dpi a millimetre is about 23.6 dots and a twip about 0.42.
    return scaleMode_ == Millimeters ? dpi / 25.4 : dpi / 1440.0;
}

double DirectPrinter::dotsPerUnitY() const { return dotsPerUnitX(); }

double DirectPrinter::twipsPerUnit() const { return scaleMode_ == Millimeters ? 1440.0 / 25.4 : 1.0; }

double DirectPrinter::ScaleWidth() const
{
    return device().pageRect(QPrinter::DevicePixel).width() / dotsPerUnitX();
}

double DirectPrinter::ScaleHeight() const
{
    return device().pageRect(QPrinter::DevicePixel).height() / dotsPerUnitY();
}

// The printer's own name comes first, then the bare file name of the PDF target or output file.
// The answer depends on pdf_ and docPrinter_, so callers that close the document must mind when
// they ask.
QString DirectPrinter::printerName() const
{
    const QPrinter& p = device();
    if (!p.printerName().isEmpty()) return p.printerName();
    const QString file = pdf_ && !pdf_->target().isEmpty() ? pdf_->target() : p.outputFileName();
    if (!file.isEmpty()) return QFileInfo(file).fileName();
    return QStringLiteral("(no printer)");
}

namespace {
// Whether the letters of a text look the same unshaped, ligatures aside.
// Arabic letters take their joined forms only when shaped, and the toolkit
// does not count that script among those it must shape.
bool LooksTheSameUnshaped(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is looked up as one character; its halves have no script of their own.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::script(c)) {
        // Common and Inherited cover digits, punctuation, blanks and combining marks, so these
        // never force shaping by themselves.
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            break;
        default:
            return false;
        }
    }
    return true;
}
}

// The pixel size is the point size times 20: 10 points give 200. Sizes under one point count as
// one point.
QFont DirectPrinter::printedFont(const QString& text) const
{
    QFont f(FontName);
    // Sized in twips, as laid out on any printer: line heights and advances
    // measured at 300 or 360 dots were whole dots each, lines ran up to a
    // fortieth taller than at 1200 and text wider or narrower.
    f.setPixelSize(std::max(1, int(std::lround(std::max(1.0, FontSize) * 20.0))));
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    f.setUnderline(FontUnderline);
    f.setStrikeOut(FontStrikethru);
    // Letters as typed: no ligatures, so the printed text reads back as
    // written. A name in a script whose letters join is shaped all the same,
    // or its letters print apart.
    if (LooksTheSameUnshaped(text))
        f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void DirectPrinter::fail()
{
    // Taken before KillDoc, which clears the document's printer and PDF that the name may come
    // from.
    const QString name = printerName();
    KillDoc();
    throw PrinterError(name);
}

// Opens the document on first use. The members are set only after begin succeeds, so a failed
// start leaves no document open and the next output tries again.
QPainter& DirectPrinter::painter()
{
    if (painter_) return *painter_;
    QPrinter& p = ui().printer();
    if (!p.isValid() || !ui().printerInstalled(p)) throw PrinterError(printerName());
    // Applied again because the current printer may have been changed or set up anew since
    // setOrientation.
    p.setPageOrientation(orientation_ == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    auto pdf = std::make_unique<PdfPrintout>(p);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&p)) {
        pdf.reset();
        throw PrinterError(printerName());
    }
    pdf_ = std::move(pdf);
    docPrinter_ = &p;
    painter_ = std::move(painter);
    return *painter_;
}

double DirectPrinter::TextHeight(const QString& text) const
{
    const QFontMetricsF fm(printedFont(text));
    // Two line breaks make three lines, and an empty text still has the height of one.
    const int lines = int(text.count(u'\n')) + 1;
    return fm.height() * lines / twipsPerUnit();
}

double DirectPrinter::TextWidth(const QString& text) const
{
    const QFontMetricsF fm(printedFont(text));
    qreal w = 0;
    // The widest line counts, with carriage returns left out of the measure.
    for (const QString& line : text.split(u'\n')) w = std::max(w, fm.horizontalAdvance(QString(line).remove(u'\r')));
    return w / twipsPerUnit();
}

void DirectPrinter::Print(const QString& text, bool endLine)
{
    QPainter& p = painter();
    if (!text.isEmpty()) {
        const QFont f = printedFont(text);
        // Drawn in twips as measured, so the printed advances are those measured.
        const double dotsPerTwip = device().resolution() / 1440.0;
        p.save();
        p.scale(dotsPerTwip, dotsPerTwip);
        p.setFont(f);
        p.setPen(Qt::black);
        p.setBackgroundMode(FontTransparent ? Qt::TransparentMode : Qt::OpaqueMode);
        p.setBackground(Qt::white);
        const QFontMetricsF fm(f);
        // drawText places the baseline, so the ascent is added to make CurrentY the top of the
        // line.
        p.drawText(QPointF(CurrentX * twipsPerUnit(), CurrentY * twipsPerUnit() + fm.ascent()), text);
        p.restore();
        if (device().printerState() == QPrinter::Error) fail();
    }
    if (endLine) {
        // Moves down one line of the current font whatever the text holds, so an empty text gives
        // a blank line.
        CurrentY += TextHeight(QStringLiteral("X"));
        CurrentX = 0;
    } else {
        CurrentX += TextWidth(text);
    }
}

void DirectPrinter::Line(double x1, double y1, double x2, double y2)
{
    QPainter& p = painter();
    // The width is in dots and needs no conversion, because Print restores the painter's unscaled
    // state after each text.
    p.setPen(QPen(Qt::black, std::max(1, DrawWidth), Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(toDotsX(x1), toDotsY(y1)), QPointF(toDotsX(x2), toDotsY(y2)));
    CurrentX = x2;
    CurrentY = y2;
}

void DirectPrinter::Box(double x1, double y1, double x2, double y2)
{
    QPainter& p = painter();
    p.setPen(QPen(Qt::black, std::max(1, DrawWidth), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(FillStyle == 0 ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    // Normalized so that the two corners may be given in either order.
    p.drawRect(QRectF(QPointF(toDotsX(x1), toDotsY(y1)), QPointF(toDotsX(x2), toDotsY(y2))).normalized());
    p.setBrush(Qt::NoBrush);
    CurrentX = x2;
    CurrentY = y2;
}

void DirectPrinter::PaintPicture(const QPixmap& picture, double x, double y, double width, double height)
{
    QPainter& p = painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRectF(toDotsX(x), toDotsY(y), toDotsX(width), toDotsY(height)), picture, QRectF(picture.rect()));
}

void DirectPrinter::NewPage()
{
    // Called for its effect of opening the document; a new page asked for before any output
    // therefore leaves a blank first page.
    painter();
    if (!docPrinter_->newPage()) fail();
    CurrentX = 0;
    CurrentY = 0;
}

void DirectPrinter::EndDoc()
{
    if (!painter_) return;
    // With copies still to come, the end becomes a page break and the painter stays open. The face
    // goes back to the starting one, as after a real end, so that the next copy starts alike.
    if (continuations_ > 0) {
        --continuations_;
        NewPage();
        FontName = QString::fromLatin1(StartingFace);
        return;
    }
    // The order matters: the painter must end before the file can be checked, and the PDF is
    // finished only when everything before it succeeded.
    bool ok = painter_->end() && docPrinter_->printerState() != QPrinter::Error && PrintedFileWhole(*docPrinter_);
    if (ok && pdf_) ok = pdf_->finish().isEmpty();
    pdf_.reset();
    // Read while docPrinter_ is still set, so the error names the document's printer. The state is
    // cleared before the throw, leaving the surface ready for another document.
    const QString name = printerName();
    painter_.reset();
    docPrinter_ = nullptr;
    CurrentX = 0;
    CurrentY = 0;
    // Every document starts in the same face, whatever the last one left.
    FontName = QString::fromLatin1(StartingFace);
    if (!ok) throw PrinterError(name);
}

void DirectPrinter::KillDoc()
{
    // Cleared even when no document is open, or a leftover count would keep the next document from
    // closing.
    continuations_ = 0;
    if (!painter_) return;
    docPrinter_->abort();
    if (painter_->isActive()) painter_->end();
    pdf_.reset();
    painter_.reset();
    docPrinter_ = nullptr;
    CurrentX = 0;
    CurrentY = 0;
    FontName = QString::fromLatin1(StartingFace);
}

namespace {
// Returns the pointer itself by reference so that resetPrinterState can replace the surface; a
// DirectPrinter reference obtained earlier is then no longer valid.
std::unique_ptr<DirectPrinter>& instance()
{
    static std::unique_ptr<DirectPrinter> p = std::make_unique<DirectPrinter>();
    return p;
}

void step(const std::function<void()>& f)
{
    try {
        f();
    } catch (const PrinterError&) {
    }
}
}

DirectPrinter& Printer() { return *instance(); }

void resetPrinterState()
{
    instance()->KillDoc();
    instance() = std::make_unique<DirectPrinter>();
}

// Face, size and position stay as they are. Solid fill differs from a new surface's setting, so a
// printout that wants outline boxes must set FillStyle to 1 afterwards.
void ResetPrinterFont()
{
    DirectPrinter& p = Printer();
    step([&] { p.FontStrikethru = false; });
    step([&] { p.FontItalic = false; });
    step([&] { p.FontUnderline = false; });
    step([&] { p.FontBold = false; });
    step([&] { p.FontTransparent = true; });
    step([&] { p.FillStyle = 0; });
}

void PrintWithin(DirectPrinter& p, double x, double rightEdge, const QString& text)
{
    const double room = rightEdge - x;
    auto line = [&p, x](const QString& part) {
        p.CurrentX = x;
        p.Print(part);
    };
    QString rest = ShownOnOneLine(text);
    while (p.TextWidth(rest) > room) {
        qsizetype cut = 0;
        // Searches backwards for the last blank whose left part fits, passing over leading blanks.
        // With room for ten equally wide letters, "Smith versus Jones" prints as "Smith", "versus"
        // and "Jones", since "Smith versus" and "versus Jones" each need twelve.
        for (qsizetype i = rest.size() - 1; i > 0 && cut == 0; --i)
            if (rest[i] == u' ' && !rest.left(i).trimmed().isEmpty() && p.TextWidth(rest.left(i)) <= room) cut = i;
        if (cut == 0)
            cut = WholeLettersThatFit(rest, [&](qsizetype k) { return p.TextWidth(rest.left(k)) <= room; });
        line(rest.left(cut));
        rest = rest.mid(cut);
        while (rest.startsWith(u' ')) rest.remove(0, 1);
    }
    // Runs for an empty text too, which then takes up one blank line.
    line(rest);
}

double PrinterWidthFactor(int printQuality)
{
    // 600 dpi gives 2.0 and 300 gives 1.0; 150 would give 0.5 and is raised to 0.6.
    const double factor = double(printQuality) / 300.0;
    return factor < 0.6 ? 0.6 : factor;
}

// A factor of 0.6 gives 3 dots, 1.5 gives 7.5 and so 8, and 2.5 gives 12.5 and so 12.
int PrinterLineWidth(double widthFactor) { return CIntHalfEven(5.0 * widthFactor); }

void ReportPrinterFailure(const QString& printerName)
{
    // A PDF file is no printer to switch on.
    if (const QString file = PrintedPdfFile(ui().printer()); !file.isEmpty()) {
        const QFileInfo info(file);
        ShowMessage(QStringLiteral("This document could not be written to the PDF file \"%1\" in the folder %2. ")
                            .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()))
                + CheckTheFolderThen(QStringLiteral("print")),
            0, QStringLiteral("Printer Error"));
        return;
    }
    ShowMessage(QStringLiteral("The printer \"%1\" could not print this document. Check that the printer is connected, switched on and ready, then print again.")
                    .arg(printerName),
        0, QStringLiteral("Printer Error"));
}

bool DirectPrinterDialog(QWidget* parent)
{
    // The one printer keeps the pages chosen when the preview last printed;
    // a direct printout prints all of its own, and its dialog says so.
    QPrinter& printer = ui().printer();
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return ui().printerDialog(parent, true);
}

bool PrintWithDialog(QWidget* parent, const std::function<void()>& printout)
{
    if (!DirectPrinterDialog(parent)) return false;
    // A PDF file makes no copies of its own: printed once, they were lost.
    const int copies = CopiesToPrint(ui().printer());
    try {
        // Each copy but the last goes on in the document its end would close.
        for (int c = 0; c < copies; ++c) {
            // Set anew before each run: three copies get 1, 1 and 0, so the first two ends start a
            // new page and the third closes the document.
            Printer().ContinueOverEndDoc(c + 1 < copies ? 1 : 0);
            printout();
        }
        return true;
    } catch (const PrinterError& e) {
        // Also clears the pending continuation when the failure came before the document opened.
        Printer().KillDoc();
        ReportPrinterFailure(e.printerName());
        return false;
    }
}

void PrinterSetup(QWidget* parent) { ui().printerSetupDialog(parent); }
