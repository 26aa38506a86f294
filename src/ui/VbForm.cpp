#include "ui/VbForm.h"
#include "ui/Ui.h"
#include "ui/VbTabControl.h"

#include "common/Numbers.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
// The frame the window system adds around the client area, in pixels.
constexpr int kBorderPx = 4;
constexpr int kCaptionPx = 22;
}

VbForm::VbForm(const QString& name) : name_(name)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setBackColor(back_);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
}

VbForm::~VbForm()
{
    forms().forget(this);
    // Controls refer to widgets the window owns; drop them first.
    order_.clear();
    owned_.clear();
}

void VbForm::adopt(std::unique_ptr<VbControl> c)
{
    order_.push_back(c.get());
    owned_.push_back(std::move(c));
    if (quoteFilter_ && order_.back()->widget()) order_.back()->widget()->installEventFilter(this);
}

VbControl* VbForm::control(const QString& name, int index) const
{
    for (auto* c : order_)
        if (c->index() == index && c->name().compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

QMenuBar* VbForm::menuBarWidget()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        applyWindowGeometry();
    }
    return menuBar_;
}

VbMenu* VbForm::addMenu(const QString& name, const QString& caption, VbMenu* parent, int index)
{
    QMenu* m = new QMenu(caption, this);
    QAction* a = m->menuAction();
    if (parent) parent->action()->menu()->addMenu(m);
    else menuBarWidget()->addMenu(m);
    return add<VbMenu>(name, index, a);
}

VbMenu* VbForm::addMenuItem(const QString& name, const QString& caption, VbMenu* parent, int index)
{
    // An item captioned "-" is a plain separator line that keeps its name but
    // no caption (a styled menu would draw the caption on the line).
    const bool separator = caption == QStringLiteral("-");
    QAction* a = parent->action()->menu()->addAction(separator ? QString() : caption);
    if (separator) a->setSeparator(true);
    return add<VbMenu>(name, index, a);
}

void VbForm::addMenuSeparator(VbMenu* parent)
{
    parent->action()->menu()->addSeparator();
}

void VbForm::setBackColor(VbColor c)
{
    back_ = c;
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, resolveColor(c));
    // The client only: the menu bar and the menus keep the system's menu
    // colours, readable on any back colour.
    client_->setPalette(pal);
}

void VbForm::setTwipsPerPixel(float x, float y)
{
    tppX_ = x;
    tppY_ = y;
}

int VbForm::toPixelsX(float twips) const
{
    return int(std::lround(twips / tppX_));
}

int VbForm::toPixelsY(float twips) const
{
    return int(std::lround(twips / tppY_));
}

void VbForm::setDesign(float left, float top, float width, float height)
{
    design_ = cur_ = {left, top, width, height};
    applyWindowGeometry();
}

void VbForm::fitGeometry(float left, float top, float width, float height)
{
    cur_ = {left, top, width, height};
    applyWindowGeometry();
}

void VbForm::setLeft(float t)
{
    cur_.left = t;
    applyWindowGeometry();
}
void VbForm::setTop(float t)
{
    cur_.top = t;
    applyWindowGeometry();
}
void VbForm::setWidth(float t)
{
    cur_.width = t;
    applyWindowGeometry();
}
void VbForm::setHeight(float t)
{
    cur_.height = t;
    applyWindowGeometry();
}

void VbForm::applyWindowGeometry()
{
    if (state_ == State::Maximized) return;
    // The designed height holds the window system's frame; a frameless window has none.
    const bool frameless = windowFlags().testFlag(Qt::FramelessWindowHint);
    const int border = frameless ? 0 : kBorderPx, caption = frameless ? 0 : kCaptionPx;
    const int menuH = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const int w = clientDesign ? std::max(50, toPixelsX(cur_.width)) : std::max(50, toPixelsX(cur_.width) - 2 * border);
    const int h = clientDesign ? std::max(30, toPixelsY(cur_.height) + menuH)
                               : std::max(30, toPixelsY(cur_.height) - caption - 2 * border);
    resize(w, h);
    if (centred) {
        const ScreenInfo s = ui().screen();
        move(std::max(0, (s.widthPixels - toPixelsX(cur_.width)) / 2),
            std::max(0, (s.heightPixels - toPixelsY(cur_.height)) / 2));
    } else {
        move(toPixelsX(cur_.left), toPixelsY(cur_.top));
    }
    if (menuBar_) menuBar_->setGeometry(0, 0, w, menuH);
    client_->setGeometry(0, menuH, w, std::max(0, h - menuH));
}

void VbForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int menuH = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuH);
    client_->setGeometry(0, menuH, width(), std::max(0, height() - menuH));
    Form_Resize();
}

void VbForm::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (!e->spontaneous()) forms().deactivate(*this);
}

void VbForm::setWindowState(State s)
{
    state_ = s;
    if (!isVisible()) return;
    if (s == State::Maximized) showFullyMaximized();
    else if (s == State::Minimized) showMinimized();
    else {
        showNormal();
        applyWindowGeometry();
    }
}

void VbForm::relayout()
{
    applyWindowGeometry();
    for (auto* c : order_) c->applyToWidget();
}

void VbForm::Show(bool modal)
{
    if (modal) {
        // The window system may not report activation (offscreen, scripted
        // tests), so the program's own activation runs here.
        QPointer<VbForm> previous = forms().active();
        modal_ = true;
        forms().activate(*this);
        ui().runModal(*this);
        modal_ = false;
        forms().deactivate(*this);
        if (previous && previous != this && !previous->unloading_) forms().activate(*previous);
        return;
    }
    if (state_ == State::Maximized) showFullyMaximized();
    else show();
    raise();
    activateWindow();
    forms().activate(*this);
}

void VbForm::showFullyMaximized()
{
    // Without a window manager a maximise request changes nothing: take the
    // screen's free area ourselves first.
    if (QScreen* sc = screen() ? screen() : QGuiApplication::primaryScreen()) setGeometry(sc->availableGeometry());
    showMaximized();
}

void VbForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !unloading_) forms().activate(*this);
}

void VbForm::closeEvent(QCloseEvent* e)
{
    if (unloading_) {
        e->accept();
        return;
    }
    // The close box: the same road as an unload by code, but a cancel keeps it.
    e->ignore();
    forms().unload(*this, 0);
}

void VbForm::fitLabelsBeforeBoxes()
{
    const auto lightweight = [](CtlKind k) {
        return k == CtlKind::Label || k == CtlKind::Image || k == CtlKind::Line || k == CtlKind::Shape
            || k == CtlKind::Menu;
    };
    // Controls on different pages of a tab control all lie off to the left
    // together: only those of one page share a row.
    std::vector<const VbTabControl*> tabs;
    for (VbControl* c : order_)
        if (auto* t = dynamic_cast<const VbTabControl*>(c)) tabs.push_back(t);
    const auto pageOf = [&tabs](const VbControl* c) {
        for (const VbTabControl* t : tabs)
            if (const int page = t->pageOf(c); page >= 0) return page;
        return -1;
    };
    for (VbControl* label : order_) {
        if (label->kind() != CtlKind::Label || !label->widget()) continue;
        const QWidget* parent = label->widget()->parentWidget();
        const int page = pageOf(label);
        const float row = label->Top() + label->Height() / 2;
        float end = label->Left() + label->Width();
        for (VbControl* c : order_) {
            if (lightweight(c->kind()) || !c->widget() || c->widget()->parentWidget() != parent || pageOf(c) != page)
                continue;
            if (c->Left() > label->Left() && c->Left() < end && row >= c->Top() && row <= c->Top() + c->Height())
                end = c->Left();
        }
        if (end < label->Left() + label->Width()) label->fitWidthTo(end - label->Left());
        // A box that starts in the lower half of the caption (a column
        // caption a twip too deep) ends the caption there.
        float bottom = label->Top() + label->Height();
        for (VbControl* c : order_) {
            if (lightweight(c->kind()) || !c->widget() || c->widget()->parentWidget() != parent || pageOf(c) != page)
                continue;
            if (c->Top() >= row && c->Top() < bottom && c->Left() < end && c->Left() + c->Width() > label->Left())
                bottom = c->Top();
        }
        if (bottom < label->Top() + label->Height()) label->fitHeightTo(bottom - label->Top());
    }
}

void VbForm::installQuoteFilter()
{
    quoteFilter_ = true;
    for (auto* c : order_)
        if (c->widget()) c->widget()->installEventFilter(this);
}

bool VbForm::eventFilter(QObject* watched, QEvent* event)
{
    if (quoteFilter_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->text() == QStringLiteral("\"")) {
            QKeyEvent apostrophe(QEvent::KeyPress, Qt::Key_Apostrophe, k->modifiers(), QStringLiteral("'"));
            QCoreApplication::sendEvent(watched, &apostrophe);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- registry

Forms& forms()
{
    static Forms f;
    return f;
}

VbForm* Forms::find(const QString& name) const
{
    for (auto* f : loaded_)
        if (f->Name().compare(name, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

void Forms::add(VbForm* f)
{
    loaded_.push_back(f);
}

void Forms::forget(VbForm* f)
{
    std::erase(loaded_, f);
    if (active_ == f) active_ = nullptr;
}

void Forms::activate(VbForm& form)
{
    if (active_ == &form) return;
    active_ = &form;
    form.Form_Activate();
}

void Forms::deactivate(VbForm& form)
{
    if (active_ == &form) active_ = nullptr;
}

bool Forms::unload(VbForm& form, int unloadMode)
{
    if (form.unloading_) return true;
    int cancel = 0;
    form.Form_QueryUnload(cancel, unloadMode);
    if (cancel == 0) form.Form_Unload(cancel);
    if (cancel != 0) return false;
    form.unloading_ = true;
    forget(&form);
    form.hide();
    form.deleteLater();
    return true;
}

void Forms::unloadAll()
{
    const auto all = loaded_;
    for (auto* f : all) {
        f->unloading_ = true;
        f->hide();
        f->deleteLater();
    }
    loaded_.clear();
    active_ = nullptr;
}

bool IsFormLoaded(const QString& name)
{
    return forms().isLoaded(name);
}

bool Unload(VbForm& form)
{
    return forms().unload(form, 1);
}
