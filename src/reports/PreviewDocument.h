#pragma once
// The print-preview document: pages of text runs, lines and boxes placed in
// twips from the top-left corner of a US letter page, with one overlay per
// page. Text is measured on one fixed 1440-dpi device, so the preview, the
// printer and the PDF file all show the layout made here.
#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

constexpr double DocPageWidth = 12240.0;
constexpr double DocPageHeight = 15840.0;

struct DocFont {
    QString name = QStringLiteral("Tahoma");
    double size = 10.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Another face, and its size, whose line height and ascent the text is
    // laid out with (empty, 0: its own); see DocFitToFace.
    QString metricsFace;
    double metricsSize = 0;
    friend bool operator==(const DocFont&, const DocFont&) = default;
};

// The font that draws and measures a DocFont: one twip is one pixel.
QFont DocQFont(const DocFont& font);

struct DocTextRun {
    double x = 0; // left edge, twips
    double y = 0; // top of the line box
    double width = 0;
    double height = 0; // line height of the font
    double ascent = 0;
    QString text;
    DocFont font;
    uint32_t color = 0; // &H00BBGGRR
    int line = 0; // runs of one written line share this number
    // How the line began: 0 on its own, 1 by wrapping at a blank, 2 by
    // cutting a word too wide for the line; a search reads on across a wrap.
    uint8_t readsOn = 0;
};

struct DocShape {
    enum Kind { Line, Box };
    Kind kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double penWidth = 10;
    uint32_t penColor = 0;
    int penStyle = 0; // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    int fillStyle = 1; // 0 solid, 1 not filled
    uint32_t fillColor = 0;
};

using DocItem = std::variant<DocTextRun, DocShape>;

struct DocPage {
    std::vector<DocItem> items;
    std::vector<DocItem> overlay;
};

// One piece of text to be flowed, in its own font ('\t' tab, '\n' line end).
struct DocSpan {
    QString text;
    DocFont font;
    bool keepNext = false; // a line it ends stays on the page of the line after it
};

class PreviewDocument {
public:
    PreviewDocument();

    // Document.
    void DocPreviewMode(bool on) { previewMode_ = on; }
    bool DocPreviewMode() const { return previewMode_; }
    void DocTextMode(int mode) { textMode_ = mode; }
    int DocTextMode() const { return textMode_; }
    void DocBegin();
    void DocEnd();
    void DocNewPage();
    void DocDiscard();
    bool DocEnded() const { return ended_; }

    // Margins, twips. While nothing has been placed on a fresh page the
    // position follows them, so margins set just after DocBegin take effect.
    void DocMarginLeft(double v);
    void DocMarginRight(double v);
    void DocMarginTop(double v);
    void DocMarginBottom(double v);
    double DocMarginLeft() const { return marginLeft_; }
    double DocMarginRight() const { return marginRight_; }
    double DocMarginTop() const { return marginTop_; }
    double DocMarginBottom() const { return marginBottom_; }

    // Current font.
    void DocFontName(const QString& name) { font_.name = name; }
    QString DocFontName() const { return font_.name; }
    void DocFontSize(double points) { font_.size = points; }
    double DocFontSize() const { return font_.size; }
    void DocFontBold(bool on) { font_.bold = on; }
    bool DocFontBold() const { return font_.bold; }
    void DocFontItalic(bool on) { font_.italic = on; }
    bool DocFontItalic() const { return font_.italic; }
    void DocFontUnderline(bool on) { font_.underline = on; }
    bool DocFontUnderline() const { return font_.underline; }
    const DocFont& font() const { return font_; }
    // Texts written or measured in another face than `face` take the line
    // height and ascent `face` has at the same size, and are set smaller where
    // their face would draw them wider than `face` does: a layout made for
    // `face` holds in any face. Empty: no fitting.
    void DocFitToFace(const QString& face) { fitFace_ = face; }

    // Text.
    void DocText(const QString& text);
    void DocParagraph(const QString& text);
    // Text as DocText that ends by `right`: where it would not, it is set
    // smaller, on the line height and ascent of the size in force, so the
    // lines around it stay where they were.
    void DocTextWithin(const QString& text, double right);
    void DocInsertRtf(const QByteArray& rtf);
    double DocTextWidth(const QString& text) const;
    double DocTextHeight(const QString& text) const;
    void DocMeasureText(const QString& text) { measuredHeight_ = DocTextHeight(text); }
    double DocLineHeight() const { return measuredHeight_; }

    // Position, twips from the page's top-left corner.
    double DocX() const { return x_; }
    double DocY() const { return y_; }
    void DocX(double x);
    void DocY(double y);

    // Lines and boxes.
    void DocPenWidth(double twips) { pen_.penWidth = twips; }
    double DocPenWidth() const { return pen_.penWidth; }
    void DocPenColor(uint32_t bgr) { pen_.penColor = bgr; }
    uint32_t DocPenColor() const { return pen_.penColor; }
    void DocPenStyle(int style) { pen_.penStyle = style; }
    int DocPenStyle() const { return pen_.penStyle; }
    void DocFillStyle(int style) { pen_.fillStyle = style; }
    int DocFillStyle() const { return pen_.fillStyle; }
    void DocFillColor(uint32_t bgr) { pen_.fillColor = bgr; }
    uint32_t DocFillColor() const { return pen_.fillColor; }
    void DocDrawLine(double x1, double y1, double x2, double y2);
    void DocDrawBox(double x1, double y1, double x2, double y2);

    // Overlays: what is drawn between the two lies over the page and replaces
    // its previous overlay; nothing drawn removes it. The position is kept.
    void DocBeginOverlay(int page);
    void DocEndOverlay();

    // Search, case-insensitive, in reading order (top to bottom, then left to
    // right). Starts on `page` with the first hit after the point
    // (`afterTop`, `afterLeft`) in that order (a hit lower down, or one on the
    // same row further right), then the later pages from their top; a hit
    // is placed where it begins (its line's top, its first letter's left,
    // `DocFoundStart`). A paragraph's wrapped lines read as one text, so a
    // phrase the margin broke is found; its rectangle then takes in both
    // lines. Returns the page of the hit (from 1), 0 when there is none.
    int DocFindText(const QString& text, int page, double afterTop, double afterLeft);
    QPointF DocFoundStart() const { return foundStart_; }
    // The last hit's part of each line it lies on (one rectangle unless the
    // margin broke it).
    const std::vector<QRectF>& DocFoundLines() const { return foundLines_; }
    double DocFoundLeft() const { return found_.left(); }
    double DocFoundTop() const { return found_.top(); }
    double DocFoundRight() const { return found_.right(); }
    double DocFoundBottom() const { return found_.bottom(); }

    // Reading the pages (page numbers from 1).
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const DocPage& page(int number) const { return pages_.at(static_cast<size_t>(number - 1)); }
    const std::vector<DocPage>& pages() const { return pages_; }
    int currentPage() const { return static_cast<int>(pages_.size()); }
    // Bumped by every change, so a view knows when to repaint.
    uint64_t revision() const { return revision_; }
    // Called after every change (the view that shows the document).
    std::function<void()> onChanged;

    // Places spans from the position, wrapping at the margins and breaking
    // pages at the bottom margin; `endLine` ends the last line as DocParagraph.
    void flow(const std::vector<DocSpan>& spans, bool endLine);

private:
    struct Piece {
        double x;
        double width;
        QString text;
        DocFont font;
    };
    std::vector<DocItem>& target();
    void ensurePage();
    void commitLine(std::vector<Piece>& pieces, double lineAscent);
    void newPage();
    double rightEdge() const { return DocPageWidth - marginRight_; }
    DocFont fitted(const QString& text) const;
    double bottomEdge() const { return DocPageHeight - marginBottom_; }
    void touched();
    void draw(DocShape::Kind kind, double x1, double y1, double x2, double y2);

    std::vector<DocPage> pages_;
    bool previewMode_ = false;
    int textMode_ = 0;
    bool ended_ = false;
    double marginLeft_ = 760, marginRight_ = 500, marginTop_ = 500, marginBottom_ = 300;
    DocFont font_;
    QString fitFace_;
    DocShape pen_;
    double x_ = 760, y_ = 500;
    bool atHome_ = true; // nothing placed and the position not moved on this page
    double openLineHeight_ = 0; // tallest text on the line that is still open
    int lineSerial_ = 0;
    int wrappedLine_ = -1; // the line that began by wrapping, and how
    uint8_t wrapKind_ = 0;
    double measuredHeight_ = 0;

    bool overlayOpen_ = false;
    int overlayPage_ = 0;
    struct SavedPosition {
        double x, y, openLineHeight;
        int lineSerial;
        bool atHome;
        int wrappedLine;
        uint8_t wrapKind;
    } saved_ {};
    std::vector<DocItem> overlayItems_;
    QRectF found_;
    QPointF foundStart_;
    std::vector<QRectF> foundLines_;
    uint64_t revision_ = 0;
};
