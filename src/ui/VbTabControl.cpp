/*
 * Draws a strip of tabs above a page and shows one page of controls at a time by moving the
 * controls of the others far to the left instead of hiding them. Mouse and key events in the strip
 * lead to setTab, which changes tab_, passes each registered child through moveChild, asks for a
 * repaint and then runs the Click handlers. The strip keeps no tab state of its own and reads the
 * owner whenever it paints or tests a click. Each child record holds what is needed to undo its
 * move, so its away flag and the control's Left must change together.
 */
#include "ui/VbTabControl.h"
#include "ui/VbForm.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
class TabWidget : public QWidget {
public:
    TabWidget(VbTabControl* owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
    }

    // Pixel rectangle of a tab in the strip.
    QRect tabRect(int i) const
    {
        // Counting at least one tab keeps the division valid when there are no captions. A maximum
        // width of 0 means equal shares, and a larger one is capped at the share: 301 pixels and 4
        // tabs give 75 each, with one pixel left over at the right.
        const int n = std::max(1, owner_->Tabs());
        const VbForm* f = owner_->form();
        const int h = std::max(1, f->toPixelsY(owner_->TabHeight()));
        int w = owner_->TabMaxWidth() > 0 ? f->toPixelsX(owner_->TabMaxWidth()) : width() / n;
        w = std::min(w, width() / n);
        return QRect(i * w, 0, w, h);
    }

protected:
    // The caption's font, smaller where the wrapped caption would not fit its tab.
    QFont captionFont(const QRect& r, const QString& caption) const
    {
        QFont f = font();
        // A font set in points reports a pixel size of -1, so its height serves as the starting
        // size. The size drops one pixel at a time and 7 is the smallest tried; a font starting at
        // 6 or less is returned unchanged.
        int px = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
        while (px > 6) {
            f.setPixelSize(px);
            if (WrappedTextSize(f, r.width(), caption).height() <= r.height()) break;
            --px;
        }
        return f;
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!owner_->faceFilter()) {
            QPainter p(this);
            drawFace(p);
            return;
        }
        // The face drawn off screen, given to the filter, and the result shown.
        const qreal ratio = devicePixelRatioF();
        // The image is sized in device pixels while drawFace works in logical ones: a 200 x 100
        // widget at ratio 1.5 needs 300 x 150.
        QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // An inch is 0.0254 m, so 96 dpi becomes 3780 dots per metre. This makes fonts sized in
        // points come out on the image as they do on the widget.
        image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        image.fill(palette().color(QPalette::Window));
        {
            // The inner block ends this painter before the filter gets the image to change.
            QPainter ip(&image);
            drawFace(ip);
        }
        owner_->faceFilter()(image);
        QPainter p(this);
        p.drawImage(QPoint(0, 0), image);
    }

    void drawFace(QPainter& p)
    {
        // Tabs and page in the system face; the back colour shows beside the tabs.
        const QColor face = resolveColor(Colors::ButtonFace);
        const QColor dark = face.darker(160), light = face.lighter(130);
        const int strip = tabRect(0).height();
        const QRect page = rect().adjusted(0, strip - 1, -1, -1);
        p.setPen(dark);
        p.drawRect(page);
        p.setPen(light);
        p.drawLine(page.topLeft() + QPoint(1, 1), page.bottomLeft() + QPoint(1, -1));
        p.setFont(font());
        for (int i = 0; i < owner_->Tabs(); ++i) {
            const bool current = i == owner_->Tab();
            QRect r = tabRect(i).adjusted(0, current ? 0 : 2, -1, 0);
            p.fillRect(r.adjusted(1, 1, 0, current ? 1 : 0), current ? face : face.darker(106));
            p.setPen(dark);
            p.drawLine(r.topLeft() + QPoint(0, 2), r.bottomLeft());
            p.drawLine(r.topLeft() + QPoint(2, 0), r.topRight() - QPoint(2, 0));
            p.drawLine(r.topRight() + QPoint(0, 2), r.bottomRight());
            p.drawPoint(r.topLeft() + QPoint(1, 1));
            p.drawPoint(r.topRight() + QPoint(-1, 1));
            if (current) {
                // The tab's bottom row is also the page's top border, because the page starts at
                // strip - 1. Drawing over it in the face colour opens the selected tab into its
                // page.
                p.setPen(face);
                p.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight() - QPoint(1, 0));
            }
            p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : dark);
            const QRect textRect = r.adjusted(4, 2, -4, -2);
            p.setFont(captionFont(textRect, owner_->TabCaption(i)));
            DrawWrappedText(p, textRect, Qt::AlignCenter, owner_->TabCaption(i));
            if (current && hasFocus()) {
                p.setPen(QPen(dark, 1, Qt::DotLine));
                p.drawRect(r.adjusted(3, 3, -4, -3));
            }
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        for (int i = 0; i < owner_->Tabs(); ++i)
            if (tabRect(i).contains(e->position().toPoint())) {
                owner_->setTab(i);
                return;
            }
        QWidget::mousePressEvent(e);
    }
    void showEvent(QShowEvent* e) override
    {
        // Repeating this on each show adds no duplicates, since a widget already held no longer
        // has the TabFocus bit that holdOutOfTabOrder looks for.
        owner_->holdAwayPagesOutOfTabOrder();
        QWidget::showEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere in the
        // control (a box passes them on), round from the last to the first.
        const bool pageKey = (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
            && (e->modifiers() & Qt::ControlModifier) && !(e->modifiers() & Qt::AltModifier);
        if (pageKey && owner_->Tabs() > 1) {
            const int n = owner_->Tabs();
            const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
            // The keyboard comes to the strip first: a box of the page left
            // is moved out of sight.
            setFocus(Qt::TabFocusReason);
            // Going back adds n - 1 so the sum never turns negative: with 3 tabs, page 0 goes back
            // to (0 + 2) % 3 = 2.
            owner_->setTab((owner_->Tab() + (back ? n - 1 : 1)) % n);
            return;
        }
        // Unlike Ctrl+Tab, the arrows stop at the first and last tab; there the key goes on to
        // QWidget.
        if (e->key() == Qt::Key_Left && owner_->Tab() > 0) owner_->setTab(owner_->Tab() - 1);
        else if (e->key() == Qt::Key_Right && owner_->Tab() + 1 < owner_->Tabs()) owner_->setTab(owner_->Tab() + 1);
        else QWidget::keyPressEvent(e);
    }

private:
    VbTabControl* owner_;
};
}

VbTabControl::VbTabControl(VbForm* form, const CtlSpec& def, const QStringList& captions)
    : VbControl(form, CtlKind::Other, def.name, def.index), captions_(captions)
{
    QWidget* parent = def.container && def.container->widget() ? def.container->widget() : form->client();
    setWidget(new TabWidget(this, parent));
    initGeometry(def.rect);
    initFont(def.fontSize, def.bold);
    applyToWidget();
}

void VbTabControl::setTabHeightDesign(float twips)
{
    tabHeightDesign_ = tabHeight_ = twips;
    widget()->update();
}

void VbTabControl::fitTabStrip(float horizontal, float vertical)
{
    // Scaling starts from the design values, so repeated calls do not build up: 540 at 1.5 gives
    // 810, and a later call at 1 gives 540 again.
    tabMaxWidth_ = float(double(tabMaxWidthDesign_) * horizontal);
    tabHeight_ = float(double(tabHeightDesign_) * vertical);
    widget()->update();
}

void VbTabControl::addToPage(VbControl* control, int page)
{
    // The control must stand at its on-page Left here and be added once, as each record moves it
    // separately. With page 0 shown, a control at 1200 added to page 2 goes to -73800.
    children_.push_back({control, page, false, 0, {}});
    if (page != tab_) moveChild(children_.back(), true);
}

int VbTabControl::pageOf(const VbControl* control) const
{
    for (const Child& c : children_)
        if (c.control == control) return c.page;
    return -1;
}

float VbTabControl::pagesRight() const
{
    float right = 0;
    for (const Child& c : children_) {
        // Uses the present Left rather than awayFrom, so a move made by code while the control is
        // away counts too.
        const float left = c.away ? c.control->Left() + PageOffset : c.control->Left();
        right = std::max(right, left + c.control->Width());
    }
    return right;
}

void VbTabControl::moveChild(Child& c, bool away)
{
    // Without this check a second call the same way would shift the control by another PageOffset
    // and overwrite awayFrom.
    if (c.away == away) return;
    if (away) {
        c.awayFrom = c.control->Left();
        c.control->setLeft(c.awayFrom - PageOffset);
        holdOutOfTabOrder(c);
    } else {
        // Back to its exact place, unless code moved it while it was away.
        const float expected = c.awayFrom - PageOffset;
        // Restoring the saved value avoids the fraction a float can lose in subtracting and adding
        // 75000. If code changed -73800 to -73000 meanwhile, the control returns to 2000 instead
        // of 1200.
        c.control->setLeft(c.control->Left() == expected ? c.awayFrom : c.control->Left() + PageOffset);
        // The QPointer is null for a widget deleted while its page was away.
        for (const QPointer<QWidget>& x : c.tabStops)
            if (x) x->setFocusPolicy(Qt::FocusPolicy(x->focusPolicy() | Qt::TabFocus));
        c.tabStops.clear();
    }
    c.away = away;
}

// Out of sight, out of the Tab order: the keyboard must not reach what the
// eye cannot. Controls made in an away frame after it left are caught when
// the window shows.
void VbTabControl::holdOutOfTabOrder(Child& c)
{
    QWidget* w = c.control->widget();
    if (!w) return;
    QList<QWidget*> all = w->findChildren<QWidget*>();
    // findChildren goes through all levels below w but leaves out w itself.
    all.prepend(w);
    for (QWidget* x : all)
        if (x->focusPolicy() & Qt::TabFocus) {
            c.tabStops.emplace_back(x);
            // Clears just the Tab bit, so focus by mouse stays as it was and moveChild can restore
            // the policy by setting that bit again.
            x->setFocusPolicy(Qt::FocusPolicy(x->focusPolicy() & ~Qt::TabFocus));
        }
}

void VbTabControl::holdAwayPagesOutOfTabOrder()
{
    for (Child& c : children_)
        if (c.away) holdOutOfTabOrder(c);
}

void VbTabControl::setTab(int page)
{
    if (page < 0 || page >= Tabs() || page == tab_) return;
    const int previous = tab_;
    // Set before the moves and the handlers, so a handler that reads Tab() sees the new page and
    // gets the old one as its argument.
    tab_ = page;
    for (Child& c : children_) moveChild(c, c.page != page);
    widget()->update();
    for (auto& h : handlers_) h(previous);
}

void VbTabControl::setFaceFilter(std::function<void(QImage&)> filter)
{
    faceFilter_ = std::move(filter);
    widget()->update();
}

void VbTabControl::onClick(std::function<void(int)> handler)
{
    handlers_.push_back(std::move(handler));
}

void VbTabControl::click()
{
    // No page is left here, so the handlers get the selected page itself, and no control moves.
    for (auto& h : handlers_) h(tab_);
}

void VbTabControl::fitChildLeft(VbControl* control, float scale)
{
    for (Child& c : children_) {
        if (c.control != control) continue;
        const bool away = c.away;
        // Brought back first so that fitLeft works on the on-page place. Moving it away again then
        // records the fitted Left in awayFrom.
        moveChild(c, false);
        control->fitLeft(scale);
        moveChild(c, away);
        return;
    }
    control->fitLeft(scale);
}
