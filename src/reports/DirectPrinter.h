#pragma once
// Printing straight onto the program's one printer (the Ui seam's), the way
// the direct printouts are written: a current x and y in the scale unit
// (twips or millimetres from the printable area's top-left corner), a font
// with its face, size and styles, text that ends its line or leaves the
// position behind it, lines and outline boxes in the line width, pictures,
// new page and end of document. The document starts with the first output.
#include <QFont>
#include <QPixmap>
#include <functional>
#include <QString>
#include <algorithm>
#include <memory>
#include <stdexcept>

class QPainter;
class QPrinter;
class PdfPrintout;
class QWidget;

// A printer that cannot start, continue or finish a document.
class PrinterError : public std::runtime_error {
public:
    explicit PrinterError(const QString& printerName);
    const QString& printerName() const { return name_; }

private:
    QString name_;
};

class DirectPrinter {
public:
    enum Orientation { Portrait = 1, Landscape = 2 };
    enum ScaleModes { Twips = 1, Millimeters = 6 };
    // The face a document starts in until a printout sets its own.
    static constexpr const char* StartingFace = "Arial";

    DirectPrinter();
    ~DirectPrinter();

    int Orientation() const { return orientation_; }
    // Takes effect on the next page when a document is open.
    void setOrientation(int orientation);
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode) { scaleMode_ = mode == Millimeters ? Millimeters : Twips; }

    // The printer's resolution in dots per inch.
    int PrintQuality() const;
    // The printable area in the scale unit.
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QString::fromLatin1(StartingFace);
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    // On: text is drawn without filling its background.
    bool FontTransparent = true;
    // 0 solid, 1 transparent; boxes are filled only when solid.
    int FillStyle = 1;
    // Line width in printer dots.
    int DrawWidth = 1;

    // Text at the current position. endLine: the next text goes one line of
    // the current font lower, at x 0; otherwise the position is left right
    // behind the text. An empty text that ends the line is a blank line.
    void Print(const QString& text = QString(), bool endLine = true);
    double TextHeight(const QString& text = QStringLiteral("X")) const;
    double TextWidth(const QString& text) const;
    void Line(double x1, double y1, double x2, double y2);
    // An outline rectangle; filled in black while the fill style is solid.
    void Box(double x1, double y1, double x2, double y2);
    // The picture stretched over the given rectangle.
    void PaintPicture(const QPixmap& picture, double x, double y, double width, double height);
    void NewPage();
    void EndDoc();
    // The next `count` ends of a document each start a new page of it
    // instead, so that a printout run again is its next copy in the same
    // document. A document abandoned clears it.
    void ContinueOverEndDoc(int count) { continuations_ = std::max(0, count); }
    // Abandons the open document, if any; nothing more of it is printed.
    void KillDoc();
    bool documentOpen() const { return painter_ != nullptr; }

    // The name a message gives the printer.
    QString printerName() const;
    // The font a text is printed and measured in, sized in twips.
    QFont printedFont(const QString& text) const;

private:
    QPrinter& device() const;
    QPainter& painter();
    double dotsPerUnitX() const;
    double dotsPerUnitY() const;
    double toDotsX(double v) const { return v * dotsPerUnitX(); }
    double toDotsY(double v) const { return v * dotsPerUnitY(); }
    double twipsPerUnit() const;
    void fail();

    int orientation_ = Portrait;
    int scaleMode_ = Twips;
    int continuations_ = 0;
    std::unique_ptr<QPainter> painter_;
    QPrinter* docPrinter_ = nullptr;
    std::unique_ptr<PdfPrintout> pdf_;
};

// The program's direct-printing surface on the current printer.
DirectPrinter& Printer();
// A fresh surface, for tests that install a new Ui.
void resetPrinterState();

// The known text state every printer starts with: strike-through, italic,
// underline and bold off, transparent text, solid fill. Each step runs even
// when one before it failed.
void ResetPrinterFont();

// Where the direct printouts' lines end, in millimetres from the printable
// area's left edge: the right edge of the worksheet's and the parenting-time
// report's frames.
constexpr double PrintedLineEndMm = 191;

// The text at x, its line ended; a text that would pass rightEdge goes on at
// x on the next line, broken at a blank (within a word only when one word is
// wider than the room): a long case name or office would otherwise run off
// the paper. A pasted tab or line break prints as the blank its box shows.
void PrintWithin(DirectPrinter& p, double x, double rightEdge, const QString& text);

// Print quality / 300, raised to 0.6 when smaller; a negative quality (a
// level code, not a resolution) gives 0.6.
double PrinterWidthFactor(int printQuality);
// 5 x the width factor in whole dots, halves to even.
int PrinterLineWidth(double widthFactor);

// The message for a printout the printer did not take; names the printer.
void ReportPrinterFailure(const QString& printerName);

// The printer dialog of a direct printout (page range 1 to 1), opened on all
// pages; false when cancelled.
bool DirectPrinterDialog(QWidget* parent);
// The printer dialog (page range 1 to 1), then the printout on the printer
// chosen, run once for each copy the program prints itself, all in one
// document. A cancel prints nothing and says nothing; a printer failure
// abandons the document and says so. True when the printout was printed.
bool PrintWithDialog(QWidget* parent, const std::function<void()>& printout);
// "Printer Setup": chooses the current printer; a cancel changes nothing.
void PrinterSetup(QWidget* parent);
