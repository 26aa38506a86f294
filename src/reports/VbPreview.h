#pragma once
// The preview control of the preview window: it holds the document (every
// Doc* operation is the document's) and shows one page at a time with a
// small page and zoom bar, prints the document and saves it as a PDF file.
#include "reports/PreviewDocument.h"
#include "ui/VbControls.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class QWheelEvent;
class PreviewPageWidget;

class PreviewView : public QWidget {
    Q_OBJECT
public:
    PreviewView(PreviewDocument& doc, QWidget* parent);

    int shownPage() const { return page_; }
    void showPage(int page);
    // Scrolls so that the rectangle (twips on the shown page) is in view.
    void scrollToRect(const QRectF& twips);
    // Where a rectangle (twips on the shown page) is on the screen.
    QRect globalRectOf(const QRectF& twips) const;
    void setBackground(const QColor& c);
    // Pixels per twip of the shown page.
    double scale() const;
    void documentChanged();

private:
    void updateBar();
    void applyZoom();
    // The page keys: PgDn and PgUp scroll on into the next or previous page
    // at a page's end (with Ctrl they turn the page), Home and End go to the
    // first and last page. True when the key was used.
    bool pageKey(QKeyEvent* e);
    // A wheel turn at a page's end turns the page. True when it was used.
    bool pageWheel(QWheelEvent* e);
    PreviewDocument& doc_;
    int page_ = 1;
    int wheelRest_ = 0; // wheel steps at a page's end not yet a notch
    QToolButton *first_, *prev_, *next_, *last_;
    QLabel* pageLabel_;
    QComboBox* zoom_;
    QScrollArea* scroll_;
    PreviewPageWidget* pageWidget_;
    friend class PreviewPageWidget;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class VbPreview : public VbControl, public PreviewDocument {
public:
    VbPreview(VbForm* form, const CtlSpec& def);

    PreviewView* view() const { return view_; }

    // The page shown (from 1).
    void DocPreviewPage(int page) { view_->showPage(page); }
    int DocPreviewPage() const { return view_->shownPage(); }
    // That part of the shown page (twips) comes into view.
    void DocScrollTo(double left, double top, double right, double bottom);
    void DocPrintFlag(bool flag) { printFlag_ = flag; }
    bool DocPrintFlag() const { return printFlag_; }
    // Prints the whole document on the program's current printer after its
    // dialog; a cancel prints nothing. A failure is said, naming the printer.
    void DocPrint(bool print);

    void applyToWidget() override;

private:
    void applyColors() override;
    PreviewView* view_;
    bool printFlag_ = false;
};
