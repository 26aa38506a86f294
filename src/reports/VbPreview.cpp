#include "reports/VbPreview.h"

#include "app/Box.h"
#include "reports/DirectPrinter.h"
#include "reports/DocPainter.h"
#include "ui/Ui.h"
#include "ui/VbControls.h"
#include "ui/VbForm.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
constexpr int PageGap = 12; // pixels of background around the page
}

class PreviewPageWidget : public QWidget {
public:
    PreviewPageWidget(PreviewView& view, QWidget* parent) : QWidget(parent), view_(view) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const double s = view_.scale();
        const QRectF page(PageGap, PageGap, DocPageWidth * s, DocPageHeight * s);
        p.fillRect(page.translated(3, 3), QColor(0, 0, 0, 90)); // shadow
        p.fillRect(page, Qt::white);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(page.adjusted(-0.5, -0.5, 0.5, 0.5));
        p.translate(PageGap, PageGap);
        p.scale(s, s);
        PaintDocPage(p, view_.doc_, view_.page_);
    }

private:
    PreviewView& view_;
};

PreviewView::PreviewView(PreviewDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc)
{
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 6, 2);
    auto button = [&](const QString& text, const QString& tip) {
        auto* b = new QToolButton(bar);
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        PressesOnEnter(*b);
        row->addWidget(b);
        return b;
    };
    first_ = button(QStringLiteral("|<"), QStringLiteral("First page"));
    prev_ = button(QStringLiteral("<"), QStringLiteral("Previous page"));
    pageLabel_ = new QLabel(bar);
    pageLabel_->setMinimumWidth(110);
    pageLabel_->setAlignment(Qt::AlignCenter);
    row->addWidget(pageLabel_);
    next_ = button(QStringLiteral(">"), QStringLiteral("Next page"));
    last_ = button(QStringLiteral(">|"), QStringLiteral("Last page"));
    row->addSpacing(16);
    zoom_ = new QComboBox(bar);
    zoom_->addItems({ QStringLiteral("Page Width"), QStringLiteral("Whole Page"), QStringLiteral("50%"),
        QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%") });
    row->addWidget(zoom_);
    row->addStretch(1);
    layout->addWidget(bar);

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setWidgetResizable(false);
    scroll_->setFrameShape(QFrame::NoFrame);
    pageWidget_ = new PreviewPageWidget(*this, scroll_);
    scroll_->setWidget(pageWidget_);
    layout->addWidget(scroll_, 1);
    // The window opens with the keyboard here: the view itself scrolls
    // nothing, and PgDn and the arrows did nothing until the page was clicked.
    setFocusProxy(scroll_);

    connect(first_, &QToolButton::clicked, this, [this] { showPage(1); });
    connect(prev_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { showPage(doc_.pageCount()); });
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { applyZoom(); });
    // A zoom chosen, the keys go back to the page: the list would otherwise
    // take PgDn, Home and End as zooms.
    connect(zoom_, &QComboBox::activated, this, [this] { scroll_->setFocus(Qt::OtherFocusReason); });
    scroll_->viewport()->installEventFilter(this);
    scroll_->installEventFilter(this); // it has the focus once the page is clicked
    applyZoom();
    updateBar();
}

double PreviewView::scale() const
{
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const int viewW = scroll_->viewport()->width() - 2 * PageGap - 4;
    const int viewH = scroll_->viewport()->height() - 2 * PageGap - 4;
    switch (zoom_->currentIndex()) {
    case 0:
        return std::max(0.01, viewW / DocPageWidth);
    case 1:
        return std::max(0.01, std::min(viewW / DocPageWidth, viewH / DocPageHeight));
    case 2:
        return dpi / 1440.0 * 0.5;
    case 3:
        return dpi / 1440.0 * 0.75;
    case 5:
        return dpi / 1440.0 * 1.5;
    case 6:
        return dpi / 1440.0 * 2.0;
    default:
        return dpi / 1440.0;
    }
}

void PreviewView::applyZoom()
{
    const double s = scale();
    // A fitted zoom's page is a whole number of pixels give or take a rounding
    // error; rounded up it would be a pixel wider than the view and bring a
    // scroll bar along.
    const auto pixels = [](double v) { return int(std::ceil(v - 1e-6)); };
    pageWidget_->resize(pixels(DocPageWidth * s) + 2 * PageGap + 4, pixels(DocPageHeight * s) + 2 * PageGap + 4);
    pageWidget_->update();
}

bool PreviewView::eventFilter(QObject* watched, QEvent* e)
{
    // The fitted zooms follow the visible area.
    if (watched == scroll_->viewport() && e->type() == QEvent::Resize)
        applyZoom();
    if (watched == scroll_ && e->type() == QEvent::KeyPress && pageKey(static_cast<QKeyEvent*>(e)))
        return true;
    if (watched == scroll_->viewport() && e->type() == QEvent::Wheel && pageWheel(static_cast<QWheelEvent*>(e)))
        return true;
    return QWidget::eventFilter(watched, e);
}

bool PreviewView::pageWheel(QWheelEvent* e)
{
    // The wheel reads on across pages as PgDn does: at a page's foot (or on
    // a whole page, which has nothing to scroll) one more notch shows the next
    // page's top. Small touchpad steps add up to a notch first.
    const int dy = e->angleDelta().y();
    QScrollBar* bar = scroll_->verticalScrollBar();
    const bool onward = dy < 0 && bar->value() >= bar->maximum() && page_ < doc_.pageCount();
    const bool back = dy > 0 && bar->value() <= bar->minimum() && page_ > 1;
    if ((e->modifiers() & Qt::ControlModifier) || (!onward && !back)) {
        wheelRest_ = 0;
        return false;
    }
    wheelRest_ += dy;
    if (std::abs(wheelRest_) < QWheelEvent::DefaultDeltasPerStep)
        return true;
    wheelRest_ = 0;
    if (onward) {
        showPage(page_ + 1);
    } else {
        showPage(page_ - 1);
        bar->setValue(bar->maximum()); // back to where that page was left
    }
    return true;
}

bool PreviewView::pageKey(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    QScrollBar* bar = scroll_->verticalScrollBar();
    switch (e->key()) {
    case Qt::Key_PageDown:
        // Paging on at a page's foot reads on into the next page.
        if (page_ >= doc_.pageCount() || (!ctrl && bar->value() < bar->maximum()))
            return ctrl;
        showPage(page_ + 1);
        return true;
    case Qt::Key_PageUp:
        if (page_ <= 1 || (!ctrl && bar->value() > bar->minimum()))
            return ctrl;
        showPage(page_ - 1);
        if (!ctrl)
            bar->setValue(bar->maximum()); // back to where that page was left
        return true;
    case Qt::Key_Home:
        showPage(1);
        return true;
    case Qt::Key_End:
        showPage(doc_.pageCount());
        return true;
    default:
        return false;
    }
}

void PreviewView::keyPressEvent(QKeyEvent* e)
{
    if (!pageKey(e))
        QWidget::keyPressEvent(e);
}

void PreviewView::showPage(int page)
{
    const int count = std::max(1, doc_.pageCount());
    page_ = std::clamp(page, 1, count);
    scroll_->verticalScrollBar()->setValue(0);
    updateBar();
    pageWidget_->update();
}

void PreviewView::scrollToRect(const QRectF& twips)
{
    const double s = scale();
    const QRectF px(PageGap + twips.left() * s, PageGap + twips.top() * s, twips.width() * s, twips.height() * s);
    const QPointF c = px.center();
    scroll_->ensureVisible(int(c.x()), int(c.y()), int(px.width() / 2) + 60, int(px.height() / 2) + 60);
}

QRect PreviewView::globalRectOf(const QRectF& twips) const
{
    const double s = scale();
    const QRectF px(PageGap + twips.left() * s, PageGap + twips.top() * s, twips.width() * s, twips.height() * s);
    return QRect(pageWidget_->mapToGlobal(px.topLeft().toPoint()), px.size().toSize());
}

void PreviewView::setBackground(const QColor& c)
{
    QPalette pal = scroll_->palette();
    pal.setColor(QPalette::Window, c);
    scroll_->setPalette(pal);
    scroll_->setBackgroundRole(QPalette::Window);
    scroll_->viewport()->setPalette(pal);
    scroll_->viewport()->setAutoFillBackground(true);
    pageWidget_->setPalette(pal);
    pageWidget_->setAutoFillBackground(true);
}

void PreviewView::documentChanged()
{
    if (page_ > std::max(1, doc_.pageCount()))
        page_ = std::max(1, doc_.pageCount());
    updateBar();
    pageWidget_->update();
}

void PreviewView::updateBar()
{
    const int count = doc_.pageCount();
    pageLabel_->setText(count > 0 ? QStringLiteral("Page %1 of %2").arg(page_).arg(count) : QString());
    first_->setEnabled(page_ > 1);
    prev_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < count);
    last_->setEnabled(page_ < count);
}

// ---------------------------------------------------------------- control

VbPreview::VbPreview(VbForm* form, const CtlSpec& def) : VbControl(form, CtlKind::Other, def.name, def.index)
{
    QWidget* parent = def.container && def.container->widget() ? def.container->widget() : form->client();
    view_ = new PreviewView(*this, parent);
    setWidget(view_);
    declareColors(false, true);
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    onChanged = [this] { view_->documentChanged(); };
    applyToWidget();
}

void VbPreview::applyToWidget()
{
    VbControl::applyToWidget();
    // Aligned to the top of the window: as wide as the window, and here down
    // to its bottom, so that the page bar and the page never lie outside it.
    if (QWidget* parent = view_->parentWidget())
        view_->setGeometry(0, 0, parent->width(), parent->height());
}

void VbPreview::applyColors() { view_->setBackground(resolveColor(BackColor())); }

void VbPreview::DocScrollTo(double left, double top, double right, double bottom)
{
    view_->scrollToRect(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized());
}

void VbPreview::DocPrint(bool print)
{
    if (!print)
        return;
    QPrinter& printer = ui().printer();
    // The one printer keeps the pages chosen for the last document printed;
    // this document's dialog starts on all of its own.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    if (!ui().printerDialog(view_->window(), false))
        return; // cancelled: nothing printed, nothing said
    if (!view_->window()->isVisible())
        return; // the preview was left as its dialog closed
    if (PrintDocumentOn(*this, printer))
        return;
    const QString name = printer.printerName();
    if (name.isEmpty() && printer.outputFileName().isEmpty()) {
        ShowMessage(QStringLiteral("This document could not be printed: no printer is installed."), 0,
            QStringLiteral("Print"));
        return;
    }
    // The pages chosen are the user's to change, on a printer or in a file.
    if (const int from = FirstPageAskedPastTheEnd(*this, printer); from > 0) {
        const int pages = std::max(pageCount(), 1);
        ShowMessage(QStringLiteral("This document could not be printed: it has no page %1, only %2. Please print it "
                                   "again and choose %3.")
                        .arg(from)
                        .arg(pages == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pages))
                        .arg(pages == 1 ? QStringLiteral("page 1") : QStringLiteral("pages from 1 to %1").arg(pages)),
            0, QStringLiteral("Print"));
        return;
    }
    // Said as the direct printouts say it: a PDF file by its name and folder,
    // a printer by its name, with what to check.
    ReportPrinterFailure(name.isEmpty() ? QFileInfo(printer.outputFileName()).fileName() : name);
}
