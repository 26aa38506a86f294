#pragma once
// Drawing the preview document. One function paints a page; the preview,
// the printer and the PDF file all go through it.
#include "reports/PreviewDocument.h"

#include <QColor>
#include <QString>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

// A colour of the &H00BBGGRR kind (red in the low byte), or a system colour index.
QColor DocColor(uint32_t bgr);

// Paints page `number` (from 1) with its overlay. The painter's unit must be
// one twip, its origin the page's top-left corner.
void PaintDocPage(QPainter& painter, const PreviewDocument& doc, int number);

// Paints every page on a printer or PDF writer, one sheet each, scaled from
// twips to the device's resolution. False when the device would not start
// or finish; `error` then says why.
// `sheets` are the pages to paint, one sheet each, in order (none: every page).
bool RenderDocument(
    const PreviewDocument& doc, QPagedPaintDevice& device, QString* error = nullptr, std::vector<int> sheets = {});

// Prints the pages the printer's dialog chose (all unless a range was chosen),
// in its order and, where the printer makes none itself, its copies,
// on the document's letter-size portrait sheet, then gives the printer back
// the paper, orientation and margins it had.
bool PrintDocumentOn(const PreviewDocument& doc, QPrinter& printer, QString* error = nullptr);
// The first page of a range chosen in the printer's dialog when the document
// ends before it (nothing of the range is there to print), else 0.
int FirstPageAskedPastTheEnd(const PreviewDocument& doc, const QPrinter& printer);

// Writes the document as a PDF file. The file is replaced only when the
// whole document has been written.
bool WriteDocumentPdf(const PreviewDocument& doc, const QString& path, QString* error = nullptr);
