#include "ui/VbForm.h"
#include "ui/ShapedText.h"
#include "ui/Ui.h"
#include "ui/VbTabControl.h"

#include "common/Numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QStyleOptionButton>
#include <QHideEvent>
#include <QShowEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <climits>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <cmath>
#include <cstdlib>

namespace {
// The frame the window system adds around the client area, in pixels.
constexpr int kBorderPx = 4;
constexpr int kCaptionPx = 22;

// The face the windows and their menus are designed in, Tahoma 8.25 points
// (11 pixels on the design screen), at a scale; at 120 or 144 dpi its points
// take as many more pixels as the controls' do.
QFont windowFace(float scale, float twipsPerPixel)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(int(std::lround(8.25f * 20.0f / twipsPerPixel * scale)));
    return f;
}
}

namespace {
// Whether the user's last press was a key or a mouse button. A window opened
// from the keyboard marks the control with the focus, as the system's own
// dialogs do; the toolkit marks it only after a Tab in the window itself, so
// a dialog opened with Enter took the keys on an option that showed nothing.
class KeyboardUse : public QObject {
public:
    bool last = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) last = true;
        else if (e->type() == QEvent::MouseButtonPress) last = false;
        return false;
    }
};

// The window system addresses a key or a click to the window that had the
// keyboard or the pointer when it was typed; on a slow machine it reaches
// the program after a command has hidden that window for another. Taken
// there, the keys wrote into a box no one could see (saved with the case)
// and a click ran a hidden button: it goes nowhere. Popups keep Qt's own
// handling of the release that closes them.
class InputForHiddenWindows : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            break;
        default:
            return false;
        }
        if (!e->spontaneous() || !o->isWindowType()) return false;
        const auto* w = static_cast<QWindow*>(o);
        if (w->isVisible() || w->type() == Qt::Popup || w->type() == Qt::ToolTip) return false;
        e->ignore();
        return true;
    }
};

void dropInputForHiddenWindows()
{
    static InputForHiddenWindows* const filter = [] {
        auto* f = new InputForHiddenWindows;
        qApp->installEventFilter(f);
        return f;
    }();
    (void)filter;
}

KeyboardUse& keyboardUse()
{
    static KeyboardUse* const watcher = [] {
        auto* w = new KeyboardUse;
        qApp->installEventFilter(w);
        return w;
    }();
    return *watcher;
}
}

VbForm::VbForm(const QString& name) : name_(name)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setBackColor(back_);
    setFont(windowFace(1, tppY_));
    keyboardUse();
    dropInputForHiddenWindows();
}

VbForm::~VbForm()
{
    // The boxes go after this part of the window does, handing the focus on
    // as they go: the focus watchers would read a window that is gone.
    if (qApp) {
        QObject::disconnect(qApp, &QApplication::focusChanged, this, nullptr);
        if (menuBar_) QObject::disconnect(qApp, &QApplication::focusChanged, menuBar_, nullptr);
    }
    forms().forget(this);
    // Controls refer to widgets the window owns; drop them first.
    byName_.clear();
    bySpelling_.clear();
    order_.clear();
    owned_.clear();
}

void VbForm::adopt(std::unique_ptr<VbControl> c)
{
    order_.push_back(c.get());
    if (const std::pair<QString, int> key{c->name().toCaseFolded(), c->index()}; !byName_.contains(key)) {
        byName_.insert(key, c.get());
        bySpelling_.insert({c->name(), c->index()}, c.get());
    }
    owned_.push_back(std::move(c));
    if (quoteFilter_ && order_.back()->widget()) order_.back()->widget()->installEventFilter(this);
}

VbControl* VbForm::control(const QString& name, int index) const
{
    if (VbControl* c = bySpelling_.value({name, index}, nullptr)) return c;
    return byName_.value({name.toCaseFolded(), index}, nullptr);
}

namespace {
// The bar's menu the keyboard is on after Alt is drawn as an open one is:
// the toolkit's face marks it only while its menu is open, so nothing showed
// where the keyboard had gone.
class KeyboardMenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem marked(*item);
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QStyle* keyboardMenuBarStyle()
{
    static QStyle* const style = new KeyboardMenuBarStyle(QStyleFactory::create(QApplication::style()->name()));
    return style;
}
}

QMenuBar* VbForm::menuBarWidget()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setStyle(keyboardMenuBarStyle());
        applyWindowGeometry();
        // Where Alt took the keyboard from, for the window's return (changeEvent).
        QObject::connect(qApp, &QApplication::focusChanged, menuBar_, [this](QWidget* old, QWidget* now) {
            if (now == menuBar_ && old && old != menuBar_ && isAncestorOf(old)) beforeMenuBar_ = old;
        });
    }
    return menuBar_;
}

namespace {
void setMenuFont(QMenu& menu, const QFont& font)
{
    menu.setFont(font);
    for (QAction* a : menu.actions())
        if (QMenu* sub = a->menu(); sub && sub != &menu) setMenuFont(*sub, font);
}
}

void VbForm::fitMenus(float fontScale)
{
    menuScale_ = std::max(1.0f, fontScale);
    refreshMenuBar();
}

void VbForm::refreshMenuBar()
{
    if (!menuBar_) return;
    const QFont font = windowFace(menuScale_, tppY_);
    menuBar_->setFont(font);
    for (QAction* a : menuBar_->actions())
        if (QMenu* m = a->menu()) setMenuFont(*m, font);
    placeMenuBarAndClient(width(), height());
}

void VbForm::placeMenuBarAndClient(int w, int h)
{
    const int menuH = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, w, menuH);
    client_->setGeometry(0, menuH, w, std::max(0, h - menuH));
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

void VbForm::fitGeometry(float left, float top, float width, float height, float hScale, float vScale)
{
    cur_ = {left, top, width, height};
    frameScaleX_ = std::clamp(hScale, 0.0f, 1.0f);
    frameScaleY_ = std::clamp(vScale, 0.0f, 1.0f);
    applyWindowGeometry();
}

float VbForm::TitleWidth() const
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int text = QFontMetrics(bold).horizontalAdvance(windowTitle());
    // An icon, three buttons and the gaps between them, each about a bar high.
    const int bar = std::max(kCaptionPx, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    return float(text + 5 * bar) * tppX_;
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
    // A design fitted below full scale kept its frame's share of the design
    // at that scale: the inside takes the rest, or its foot was cut off.
    const int w = clientDesign ? std::max(50, toPixelsX(cur_.width))
                               : std::max(50, toPixelsX(cur_.width) - int(std::floor(2 * border * frameScaleX_)));
    const int h = clientDesign ? std::max(30, toPixelsY(cur_.height) + menuH)
                               : std::max(30, toPixelsY(cur_.height) - int(std::floor((caption + 2 * border) * frameScaleY_)));
    // A window of fixed border keeps the size it is given: the window
    // manager could otherwise cut it down, controls and all, for good.
    if (fixedBorder()) setFixedSize(w, h);
    else resize(w, h);
    placedSize_ = QSize(w, h);
    // Places count from the corner of the screen the windows are fitted to,
    // which need not be the corner of all the screens: a laptop's screen left
    // of a primary monitor got every window, fitted to the monitor.
    if (centred) {
        placedAt_ = centredOnScreen();
    } else {
        const ScreenInfo s = ui().screen();
        placedAt_ = QPoint(s.leftPixels + toPixelsX(cur_.left), s.topPixels + toPixelsY(cur_.top));
    }
    placedAt_ = onScreen(placedAt_);
    move(placedAt_);
    placeMenuBarAndClient(w, h);
}

QPoint VbForm::centredOnScreen() const
{
    const ScreenInfo s = ui().screen();
    return QPoint(s.leftPixels + std::max(0, (s.widthPixels - toPixelsX(cur_.width)) / 2),
        s.topPixels + std::max(0, (s.heightPixels - toPixelsY(cur_.height)) / 2));
}

QPoint VbForm::onScreen(QPoint at) const
{
    if (!isWindow()) return at;
    const QScreen* sc = QGuiApplication::screenAt(QRect(at, size()).center());
    if (!sc) sc = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!sc) return at;
    const QRect area = sc->availableGeometry();
    // The frame the window system drew last, or the one it will likely draw.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && !windowFlags().testFlag(Qt::FramelessWindowHint))
        frame = QMargins(kBorderPx, kCaptionPx + kBorderPx, kBorderPx, kBorderPx);
    const QSize outer = size().grownBy(frame);
    // A window larger than the screen covers it, its title bar at the top.
    const auto within = [](int p, int extent, int start, int room) {
        return extent <= room ? std::clamp(p, start, start + room - extent) : std::clamp(p, start + room - extent, start);
    };
    return { within(at.x(), outer.width(), area.left(), area.width()),
        within(at.y(), outer.height(), area.top(), area.height()) };
}

void VbForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    placeMenuBarAndClient(width(), height());
    Form_Resize();
}

void VbForm::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous()) return;
    // An activation still due when the window hides (a menu's closing, when
    // its command hides the window for another) finds the box with the focus
    // hidden, and the toolkit moves the focus on to the next one: the window
    // came back with the keyboard a box further on.
    focusAtHide_ = focusWidget();
    strayFocus_.clear();
    if (!watchesStrayFocus_) {
        watchesStrayFocus_ = true;
        QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && !isVisible() && focusAtHide_ && now != focusAtHide_ && isAncestorOf(now)) strayFocus_ = now;
        });
    }
    forms().deactivate(*this);
    unloadOwnedWindows();
}

void VbForm::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (!keepsUserPlace || !e->spontaneous() || !isVisible() || state_ != State::Normal || !sizeAsPlaced()) return;
    // Restored from maximised, a window the program shows maximised is put
    // back by the window system at the maximised area's corner, after the
    // program placed it: no place the user chose. The estimator came back in
    // the top left corner, a little further up each time it was shown.
    if (restoreReports_ > 0) {
        const QScreen* sc = screen() ? screen() : QGuiApplication::primaryScreen();
        const QPoint corner = sc ? sc->availableGeometry().topLeft() : QPoint();
        const int slack = kCaptionPx + 2 * kBorderPx;
        if (pos() == placedAt_) return; // the program's own placing, reported back
        if (std::abs(x() - corner.x()) <= slack && std::abs(y() - corner.y()) <= slack) {
            --restoreReports_;
            applyWindowGeometry();
            return;
        }
        restoreReports_ = 0;
    }
    centred = false;
    const ScreenInfo s = ui().screen();
    cur_.left = float(x() - s.leftPixels) * tppX_;
    cur_.top = float(y() - s.topPixels) * tppY_;
}

void VbForm::keyPressEvent(QKeyEvent* e)
{
    // Reaches the window only when the control with the focus left Esc alone.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && onEscape) {
        const auto action = onEscape;
        action();
        return;
    }
    QWidget::keyPressEvent(e);
}

void VbForm::closeOnEscape()
{
    onEscape = [this] { close(); };
}

void VbForm::setOwner(VbForm& owner)
{
    if (parentWidget() == &owner) return;
    // As a child window of its owner it stays above it, and goes with it
    // should the owner be destroyed first.
    const Qt::WindowFlags flags = windowFlags();
    setParent(&owner, flags | Qt::Dialog);
    std::erase_if(owner.owned_windows_, [this](const QPointer<VbForm>& w) { return !w || w == this; });
    owner.owned_windows_.emplace_back(this);
}

void VbForm::unloadOwnedWindows()
{
    const auto owned = owned_windows_;
    owned_windows_.clear();
    for (const QPointer<VbForm>& w : owned)
        if (w && forms().isLoaded(w->Name()) && forms().find(w->Name()) == w) forms().unload(*w, 1);
}

void VbForm::setWindowState(State s)
{
    // Also while it is being shown: the activation restores a window shown
    // maximised before the window system has mapped it.
    const bool restoring = state_ == State::Maximized && s == State::Normal;
    if (restoring) restoreReports_ = 2;
    state_ = s;
    if (!isVisible()) {
        // A fitting while it was maximised set no size: hidden, the window
        // would show at the size of an earlier fitting (the income windows,
        // fitted again for a new screen, kept the old screen's size).
        if (restoring) applyWindowGeometry();
        return;
    }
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
        // A window that unloads itself can be deleted by its own wait's
        // rounds: nothing of it is touched after the wait.
        QPointer<VbForm> self(this);
        modal_ = true;
        forms().activate(*this);
        ui().runModal(*this);
        if (self) {
            modal_ = false;
            forms().deactivate(*this);
        }
        if (previous && previous != self && !previous->unloading_) forms().activate(*previous);
        return;
    }
    if (state_ == State::Maximized) showFullyMaximized();
    else {
        // One the user minimised comes back: left so, the command that
        // shows it showed nothing.
        if (isMinimized()) QWidget::setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
    }
    raise();
    activateWindow();
    forms().activate(*this);
}

bool VbForm::takesKeys(const QWidget* w) const
{
    return w && isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

QWidget* VbForm::firstTabStop() const
{
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (takesKeys(w)) return w;
    return nullptr;
}

bool VbForm::fixedBorder() const
{
    return windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

void VbForm::showFullyMaximized()
{
    // A window of fixed border is maximised only by code (a screen image).
    if (fixedBorder()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Without a window manager a maximise request changes nothing: take the
    // screen's free area ourselves first. A window maximised already keeps
    // the area the window system gave it, which no longer answers a request
    // for the whole area: the window would lay out past the screen's foot.
    if (!windowState().testFlag(Qt::WindowMaximized))
        if (QScreen* sc = screen() ? screen() : QGuiApplication::primaryScreen()) setGeometry(sc->availableGeometry());
    showMaximized();
}

void VbForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && !unloading_) {
        // The window system's restore of a window maximised by the program
        // gives back the screen-sized area the maximising took, its title
        // bar above the screen's top edge: it goes back to its fitted size.
        const Qt::WindowStates was = static_cast<QWindowStateChangeEvent*>(e)->oldState();
        const Qt::WindowStates now = windowState();
        if (was.testFlag(Qt::WindowMaximized) && !(now & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
            state_ = State::Normal;
            applyWindowGeometry();
            // The window system's own placing of the restore comes after this.
            QTimer::singleShot(50, this, [this] {
                if (state_ == State::Normal && isVisible() && windowState() == Qt::WindowNoState) applyWindowGeometry();
            });
        }
        return;
    }
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || unloading_) return;
    // A command standing on the menu bar itself, chosen with the keyboard,
    // that opened another window left the keyboard with the bar: the bar
    // gives it back only while its window stays active. What the user
    // typed after that window closed went nowhere.
    if (menuBar_ && focusWidget() == menuBar_ && !menuBar_->activeAction() && beforeMenuBar_
        && beforeMenuBar_->window() == this && beforeMenuBar_->isVisible() && beforeMenuBar_->isEnabled())
        beforeMenuBar_->setFocus(Qt::ActiveWindowFocusReason);
    forms().activate(*this);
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
    // A start and a length round to pixels apart and can end a pixel past
    // the same end rounded: the label stops at the control's first pixel.
    const auto upTo = [this](float start, float end, int (VbForm::*toPixels)(float) const, float twipsPerPixel) {
        return std::min(end - start, float((this->*toPixels)(end) - (this->*toPixels)(start)) * twipsPerPixel);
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
        if (end < label->Left() + label->Width()) label->fitWidthTo(upTo(label->Left(), end, &VbForm::toPixelsX, tppX_));
        // A box that starts in the lower half of the caption (a column
        // caption a twip too deep) ends the caption there.
        float bottom = label->Top() + label->Height();
        for (VbControl* c : order_) {
            if (lightweight(c->kind()) || !c->widget() || c->widget()->parentWidget() != parent || pageOf(c) != page)
                continue;
            if (c->Top() >= row && c->Top() < bottom && c->Left() < end && c->Left() + c->Width() > label->Left())
                bottom = c->Top();
        }
        if (bottom < label->Top() + label->Height())
            label->fitHeightTo(upTo(label->Top(), bottom, &VbForm::toPixelsY, tppY_));
    }
}

namespace {
// What a caption's text needs in a font at a text-area width. The same
// captions are measured at the same widths over and over (the two order
// sheets share most of theirs, and every opened case refits them), and
// shaping is the cost of a pass: each answer is worked out once.
struct TextNeedKey {
    FontTextKey of;
    int area, flags;
    bool operator==(const TextNeedKey&) const = default;
};
size_t qHash(const TextNeedKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.of.hash, k.area, k.flags);
}
// Where a caption's lines break, and the rows they stand in.
struct LaidLines {
    std::vector<ShapedLine> lines;
    int lineSpacing = 0, ascent = 0;
};
struct TextNeeds {
    QHash<std::pair<TextNeedKey, int>, LaidLines> breaks; // and how many lines at most
    // Fonts and captions are few; a bound keeps a long run from growing it.
    void trim()
    {
        if (breaks.size() > 50000) breaks.clear();
    }
};
TextNeeds& textNeeds()
{
    static TextNeeds t;
    return t;
}

// The height of one line in a face: no line of text in it is lower.
qreal FaceLineHeight(const QFont& font)
{
    const QFontMetricsF fm(font);
    return fm.ascent() + fm.descent();
}

// How a label, option or check box lays its caption out in a box of a given
// size: what it needs of the box is what its own painting needs.
struct CaptionLayout {
    QString text;
    bool label = false, check = false;
    int flags = 0;
    int padWidth = 0, padHeight = 0; // the box less its text area

    explicit CaptionLayout(const VbControl& c)
    {
        // Dot leaders (four dots or more at the end) run to the box and are cut there by design.
        text = c.Caption();
        int end = int(text.size());
        while (end > 0 && text.at(end - 1).isSpace()) --end;
        int dots = end;
        while (dots > 0 && text.at(dots - 1) == u'.') --dots;
        if (end - dots >= 4) text.truncate(dots);
        QWidget* w = c.widget();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            label = true;
            flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
            padWidth = w->width() - l->contentsRect().width();
            padHeight = w->height() - l->contentsRect().height();
            return;
        }
        check = c.kind() == CtlKind::CheckBox;
        QStyleOptionButton option;
        option.initFrom(w);
        option.text = c.Caption();
        const QRect area = w->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, w);
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        padWidth = w->width() - area.width();
        padHeight = w->height() - area.height();
    }

    // The text height the caption needs at a box width; INT_MAX when a word
    // is wider than the box or a one-line check box must cut it.
    int heightNeeded(const QFont& font, int width, int height) const
    {
        const QFontMetrics fm(font);
        const int area = width - padWidth;
        if (area <= 0) return INT_MAX;
        if (!label && ShapedTextAdvance(font, text) <= area) return 0;
        if (check && height < 2 * fm.height()) return INT_MAX;
        const QRect need = ShapedTextBounds(font, text, QRect(0, 0, area, 1 << 20), flags);
        return need.width() > area ? INT_MAX : need.height();
    }
    bool fits(const QFont& font, int width, int height) const
    {
        // A label's line is never shorter than its face's: a box lower than
        // that holds it at no width and no spacing, and nothing need be shaped.
        if (label && FaceLineHeight(font) > height - padHeight) return false;
        const int need = heightNeeded(font, width, height);
        return need != INT_MAX && need <= height - padHeight;
    }
    // Where a label's lines break at a box width (the first `most` of them).
    LaidLines breaks(const QFont& font, int width, int most = INT_MAX) const
    {
        TextNeeds& t = textNeeds();
        const std::pair<TextNeedKey, int> key{TextNeedKey{{font, text}, width - padWidth, flags}, most};
        if (auto it = t.breaks.constFind(key); it != t.breaks.cend()) return *it;
        t.trim();
        const QFontMetrics fm(font);
        LaidLines out{ShapedTextLines(font, text, width - padWidth, flags & Qt::TextWordWrap, most), fm.lineSpacing(),
            fm.ascent()};
        t.breaks.insert(key, out);
        return out;
    }
    // A line (the index-th) across, where its letters' advances lie from the
    // text area's left; down, the row it stands in.
    QRect lineRow(const LaidLines& laid, int index, int width) const
    {
        const int area = width - padWidth;
        const int advance = int(std::ceil(laid.lines[size_t(index)].width));
        int left = 0;
        if (flags & Qt::AlignHCenter) left = (area - advance) / 2;
        else if (flags & Qt::AlignRight) left = area - advance;
        return QRect(left, index * laid.lineSpacing, advance, laid.lineSpacing);
    }
    // Down, the line's ink from the text area's top: its glyphs' boxes, so
    // it is read only where a control stands near its row.
    QRect lineInk(const QFont& font, const LaidLines& laid, int index, int width) const
    {
        const QRect row = lineRow(laid, index, width);
        const InkReach ink = ShapedTextLineInkReach(font, text, width - padWidth, flags & Qt::TextWordWrap, index);
        const int top = qRound(ink.top), height = qRound(ink.bottom - ink.top); // as the metrics round them
        return QRect(row.left(), row.top() + laid.ascent + top, row.width(), height);
    }
    // Where the ink can lie: no letter reaches a line's height above or below its row.
    static QRect inkReach(const QRect& row)
    {
        return row.adjusted(0, -row.height(), 0, row.height());
    }
};

// Whether one of two sibling widgets is drawn over the other.
bool StackedAbove(const QWidget* upper, const QWidget* lower)
{
    const QObjectList& siblings = upper->parentWidget()->children();
    return siblings.indexOf(upper) > siblings.indexOf(lower);
}

// The controls of a window by the container and tab page they stand in
// (-1 off any tab control), in window order. The containers come in the
// order their first control does: a frame's own fitting can change the room
// of what stands in it, so the order must not follow where memory put them.
struct Neighbourhood {
    std::pair<const QWidget*, int> where;
    std::vector<const VbControl*> controls;
};
using Neighbourhoods = std::vector<Neighbourhood>;
Neighbourhoods NeighbourhoodsIn(const std::vector<VbControl*>& controls)
{
    std::unordered_map<const VbControl*, int> pages;
    for (const VbControl* t : controls)
        if (auto* tab = dynamic_cast<const VbTabControl*>(t))
            for (const VbControl* c : controls)
                if (const int page = tab->pageOf(c); page >= 0) pages[c] = page;
    Neighbourhoods out;
    std::map<std::pair<const QWidget*, int>, size_t> at;
    for (const VbControl* c : controls) {
        if (!c->widget() || c->kind() == CtlKind::Menu) continue;
        const auto page = pages.find(c);
        const std::pair<const QWidget*, int> where{c->widget()->parentWidget(), page == pages.end() ? -1 : page->second};
        const auto [it, added] = at.try_emplace(where, out.size());
        if (added) out.push_back({where, {}});
        out[it->second].controls.push_back(c);
    }
    return out;
}
}

// What the caption searches read of a neighbour, side by side: a pass reads
// every neighbour for every caption, and each control lies elsewhere in memory.
struct VbForm::Standing {
    VbControl* control;
    QRect geometry;
    CtlKind kind;
    bool visible;
};

std::vector<VbForm::Standing> VbForm::standingOf(const std::vector<const VbControl*>& controls)
{
    std::vector<Standing> out;
    out.reserve(controls.size());
    for (const VbControl* c : controls)
        out.push_back({const_cast<VbControl*>(c), c->widget()->geometry(), c->kind(), c->Visible()});
    return out;
}

void VbForm::showCaptionsWhole()
{
    captionsBeforeShow_ = false;
    for (VbControl* c : order_)
        if (c->isCaptionControl()) c->setCaptionGrowth(0, 0);
    const Neighbourhoods all = NeighbourhoodsIn(order_);
    // Where the fonts run larger than the boxes' scale, a label's lines reach
    // into an option or check box without a caption set close below or
    // above them: that box keeps only the rows its mark draws in.
    for (const auto& [where, controls] : all) {
        // The labels' lines in the container, laid out once for all its boxes.
        std::vector<QRect> labelLines;
        bool laidOut = false;
        for (const VbControl* c : controls) {
            if (c->kind() != CtlKind::CheckBox && c->kind() != CtlKind::OptionButton) continue;
            auto* box = const_cast<VbControl*>(c);
            box->setMarkRowsOnly(false);
            if (!c->Caption().trimmed().isEmpty()) continue;
            if (!laidOut) {
                laidOut = true;
                // Only lines near such a box can reach into it.
                std::vector<QRect> marks;
                for (const VbControl* m : controls)
                    if ((m->kind() == CtlKind::CheckBox || m->kind() == CtlKind::OptionButton)
                        && m->Caption().trimmed().isEmpty())
                        marks.push_back(m->widget()->geometry());
                for (const VbControl* o : controls) {
                    if (o->kind() != CtlKind::Label || o->Caption().trimmed().isEmpty()) continue;
                    const QWidget* w = o->widget();
                    const QRect area = static_cast<const QLabel*>(w)->contentsRect().translated(w->pos());
                    const CaptionLayout layout(*o);
                    const LaidLines laid = layout.breaks(w->font(), w->width());
                    for (int i = 0; i < int(laid.lines.size()); ++i) {
                        const QRect reach = CaptionLayout::inkReach(layout.lineRow(laid, i, w->width())).translated(area.topLeft());
                        if (std::any_of(marks.begin(), marks.end(), [&](const QRect& g) { return g.intersects(reach); }))
                            labelLines.push_back(layout.lineInk(w->font(), laid, i, w->width()).translated(area.topLeft()));
                    }
                }
            }
            const QRect g = c->widget()->geometry();
            box->setMarkRowsOnly(std::any_of(
                labelLines.begin(), labelLines.end(), [&](const QRect& line) { return line.intersects(g); }));
        }
    }
    // What stands in each container, for the frames' titles.
    std::unordered_map<const QWidget*, std::vector<const VbControl*>> inside;
    for (const auto& [where, controls] : all) {
        auto& in = inside[where.first];
        in.insert(in.end(), controls.begin(), controls.end());
    }
    const std::vector<const VbControl*> none;
    for (const auto& [where, controls] : all) {
        std::vector<Standing> standing = standingOf(controls);
        for (Standing& c : standing) {
            if (c.control->isCaptionControl()) {
                showCaptionWhole(*c.control, standing);
            } else if (auto* f = dynamic_cast<VbFrame*>(c.control)) {
                const auto in = inside.find(f->widget());
                showFrameTitleWhole(*f, controls, in == inside.end() ? none : in->second);
            }
        }
    }
    captionsShownWhole_ = true;
    AfterCaptionPass();
    ForgetShapedText(); // the answers are kept; the shapes behind them would only hold memory
}

void VbForm::setCaptionRoomWidth(int pixels)
{
    if (pixels == captionRoomWidth_) return;
    captionRoomWidth_ = pixels;
    const CaptionBatch batch(*this);
    captionsPending_ = true;
}

void VbForm::endCaptionBatch()
{
    if (--captionBatch_ > 0 || !captionsPending_) return;
    captionsPending_ = false;
    if (!captionsShownWhole_) return;
    // Nobody sees a hidden window's captions: they are worked out as it shows.
    if (isVisible()) showCaptionsWhole();
    else captionsBeforeShow_ = true;
}

void VbForm::showEvent(QShowEvent* e)
{
    if (captionsBeforeShow_) showCaptionsWhole();
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    // The toolkit forgets the keyboard's use as a window shows.
    if (keyboardUse().last) setAttribute(Qt::WA_KeyboardFocusChange);
    // Shown again where the user left it partly off the screen (the run's
    // overnight check brought the parenting-time window back with its boxes
    // past the edge): it comes back whole on the screen.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        const QPoint whole = onScreen(pos());
        if (whole != pos()) move(whole);
    }
    // Only a move the toolkit made while hidden is undone; a box code chose
    // since keeps the focus.
    if (strayFocus_ && focusWidget() == strayFocus_ && focusAtHide_ && isAncestorOf(focusAtHide_)
        && focusAtHide_->isEnabled() && focusAtHide_->isVisibleTo(this))
        focusAtHide_->setFocus(Qt::OtherFocusReason);
    strayFocus_.clear();
}

void VbForm::showCaptionWhole(VbControl& c)
{
    auto* frame = dynamic_cast<VbFrame*>(&c);
    if (!c.isCaptionControl() && !frame) return;
    for (const auto& [where, controls] : NeighbourhoodsIn(order_))
        if (std::find(controls.begin(), controls.end(), &c) != controls.end()) {
            if (frame) {
                std::vector<const VbControl*> inside;
                for (const VbControl* o : order_)
                    if (o->widget() && o->widget()->parentWidget() == frame->widget()) inside.push_back(o);
                showFrameTitleWhole(*frame, controls, inside);
            } else {
                std::vector<Standing> standing = standingOf(controls);
                showCaptionWhole(c, standing);
                AfterCaptionShown(c);
            }
            return;
        }
}

void VbForm::showFrameTitleWhole(
    VbFrame& f, const std::vector<const VbControl*>& siblings, const std::vector<const VbControl*>& inside)
{
    QWidget* w = f.widget();
    if (!w) return;
    // What stands on the caption: a shown control beside the frame or in it
    // whose box reaches over the caption's line, in the frame's pixels.
    const auto stands = [](const VbControl* o) {
        const CtlKind k = o->kind();
        return o->Visible() && o->widget() && k != CtlKind::Label && k != CtlKind::Image && k != CtlKind::Line
            && k != CtlKind::Shape && k != CtlKind::Frame && k != CtlKind::Menu;
    };
    std::vector<QRect> over;
    for (const VbControl* o : siblings)
        if (o != &f && stands(o)) over.push_back(o->widget()->geometry().translated(-w->geometry().topLeft()));
    for (const VbControl* o : inside)
        if (stands(o)) over.push_back(o->widget()->geometry());
    const auto covered = [&](int spacing) {
        const QRect title = f.titleExtent(spacing);
        return !title.isEmpty()
            && std::any_of(over.begin(), over.end(), [&](const QRect& g) { return g.intersects(title); });
    };
    // No closer than the few hundredths our faces draw wider than the design's.
    // Each spacing is measured once: a title is shaped and the style asked for its place each time.
    int spacing = 100;
    bool cover = covered(spacing);
    while (spacing > 95 && cover) cover = covered(--spacing);
    f.setTitleSpacing(cover ? 100 : spacing);
}

void VbForm::showCaptionWhole(VbControl& c, std::vector<Standing>& neighbours)
{
    QWidget* w = c.widget();
    if (!c.isCaptionControl() || !w || !w->parentWidget() || c.Caption().trimmed().isEmpty()) return;
    // Only the caption's own box changes here: its neighbours read it anew.
    const struct Restand {
        VbControl& c;
        std::vector<Standing>& neighbours;
        ~Restand()
        {
            for (Standing& s : neighbours)
                if (s.control == &c) s.geometry = c.widget()->geometry();
        }
    } restand{c, neighbours};
    const QRect r = w->geometry();
    QWidget* parent = w->parentWidget();
    // The other controls of its neighbourhood.
    const auto others = [&](const auto& each) {
        for (const Standing& o : neighbours)
            if (o.control != &c) each(o);
    };

    // A box or button standing over the top of a label's first line, or
    // ending on the row its tallest letters reach above the label's box,
    // hides the tops of its letters: the text starts below it.
    int inset = 0;
    if (c.kind() == CtlKind::Label) {
        if (const CaptionLayout first(c); first.flags & Qt::AlignTop) {
            const auto covers = [&](const Standing& o) {
                const CtlKind k = o.kind;
                return k != CtlKind::Label && k != CtlKind::Image && k != CtlKind::Line && k != CtlKind::Shape
                    && k != CtlKind::Frame && k != CtlKind::PictureBox && o.visible;
            };
            const LaidLines laid = first.breaks(w->font(), r.width(), 1);
            const bool breaks = !laid.lines.empty();
            // Across, the line lies where its advances do; down, its ink is
            // measured only when a box stands over where it can reach.
            QRect line = breaks ? first.lineRow(laid, 0, r.width()) : QRect();
            line.translate(r.topLeft());
            // A line longer than its box is drawn cut at the box's edges: what
            // stands beside the box covers none of it.
            if (breaks) {
                line.setLeft(std::max(line.left(), r.left()));
                line.setRight(std::min(line.right(), r.right()));
            }
            const QRect reach = CaptionLayout::inkReach(line);
            bool near = false;
            others([&](const Standing& o) {
                const QRect& g = o.geometry;
                near = near
                    || (g.top() <= r.top() && g.bottom() >= reach.top() && g.left() <= line.right() && g.right() >= line.left()
                        && covers(o));
            });
            if (near && breaks) {
                const QRect ink = first.lineInk(w->font(), laid, 0, r.width());
                line.setTop(r.top() + ink.top());
                line.setHeight(ink.height());
            }
            if (near) {
                const int top = std::min(r.top(), line.top());
                others([&](const Standing& o) {
                    if (!covers(o)) return;
                    const QRect& g = o.geometry;
                    if (g.top() <= top && g.bottom() >= line.top() && g.left() <= line.right() && g.right() >= line.left())
                        inset = std::max(inset, g.bottom() - line.top() + 2);
                });
            }
            if (inset) c.setCaptionGrowth(0, 0, 0, 100, inset);
        }
    }
    const CaptionLayout layout(c);
    if (layout.fits(w->font(), r.width(), r.height())) return;

    // The room: the container less the frame's border, less every other
    // control in it, shown or not, on the same page.
    const QRect inner = InnerArea(parent);
    int right = inner.x() + inner.width(), bottom = inner.y() + inner.height();
    if (parent == client()) right = std::min(right, captionRoomWidth_);
    std::vector<QRect> taken;
    others([&](const Standing& o) {
        const QRect& g = o.geometry;
        // What ends above the box is neither around it nor in its room.
        if (g.bottom() < r.top()) return;
        // A control hidden where it overlaps this box is not shown with it
        // there, and a frame or picture over it hides it whole or is not
        // shown with it: one shown around the whole box and stacked above it
        // covers it, and what grew past its edges would show beside it. One
        // stacked below is the ground the caption is drawn on.
        const bool panel = o.kind == CtlKind::Frame || o.kind == CtlKind::PictureBox;
        const bool apart = g.intersects(r) && (!o.visible || panel);
        if (g.contains(r) && (!apart || (o.visible && StackedAbove(o.control->widget(), w)))) {
            // A shape or box drawn around it, or a cover over it: its edges bound the room.
            right = std::min(right, g.x() + g.width() - 1);
            bottom = std::min(bottom, g.y() + g.height() - 1);
        } else if (!apart && !g.isEmpty()) {
            taken.push_back(g);
        }
    });
    // The room never reaches past its bounds: what stands beyond them is never in the way.
    const QRect reach(r.topLeft(), QPoint(std::max(r.right(), right), std::max(r.bottom(), bottom)));
    std::erase_if(taken, [&](const QRect& g) { return !g.intersects(reach); });
    // Top down: a room as deep as it is asked meets nothing that starts below it.
    std::sort(taken.begin(), taken.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    // Only what reaches past its own box must be free.
    const auto free = [&](int width, int height) {
        if (width > r.width() && r.x() + width > right) return false;
        if (height > r.height() && r.y() + height > bottom) return false;
        const QRect rightPart(r.x() + r.width(), r.y(), width - r.width(), height);
        const QRect lowerPart(r.x(), r.y() + r.height(), width, height - r.height());
        for (const QRect& g : taken) {
            if (g.top() >= r.y() + height) break;
            if ((!rightPart.isEmpty() && g.intersects(rightPart)) || (!lowerPart.isEmpty() && g.intersects(lowerPart)))
                return false;
        }
        return true;
    };

    // Text drawn from the left may reach right, text drawn from the top down.
    const bool widen = !layout.label || (layout.flags & Qt::AlignHorizontal_Mask & ~Qt::AlignLeft) == 0;
    const bool deepen = layout.label && (layout.flags & Qt::AlignTop);
    // A caption grown up to a control keeps a blank's width from it, as if
    // set apart by a space; one grown down keeps a pixel.
    constexpr int gapRight = 3, gapBelow = 1;
    // The searches below look for the first width at which a test turns: the
    // room only shrinks as a box widens, and a caption needs no more lines
    // at a wider box (its words wrap no earlier), so halving the range finds
    // the width a step at a time would.
    const auto firstWhere = [](int low, int high, const auto& test) { // high + 1 when none
        ++high;
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (test(mid)) high = mid;
            else low = mid + 1;
        }
        return low;
    };
    int widest = r.width();
    if (widen) // nothing is free past the container's right edge
        widest = firstWhere(r.width(), std::max(r.width(), right - r.x() - gapRight),
            [&](int w) { return !free(w + 1 + gapRight, r.height()); });
    // On its own lines: as wide as it needs within the room.
    const auto wider = [&](const QFont& font, int less, int spacing) {
        if (!layout.fits(font, widest, r.height())) return false;
        const int width = firstWhere(r.width(), widest, [&](int w) { return layout.fits(font, w, r.height()); });
        c.setCaptionGrowth(width - r.width(), 0, less, spacing, inset);
        return true;
    };
    // On more lines, reaching down into the room below: the narrowest width
    // whose lines' height has room. Over the widths that need the same
    // height only the first can have room.
    const auto deeper = [&](const QFont& font, int less) {
        if (!deepen) return false;
        // A wider or deeper box only meets more: where no room lies below
        // for one line of the face at the box's own width, none lies at any.
        const int oneLine = std::max(r.height(), int(std::ceil(FaceLineHeight(font))) + layout.padHeight);
        if (!free(r.width(), oneLine + gapBelow)) return false;
        int width = r.width();
        while (width <= widest) {
            const int need = layout.heightNeeded(font, width, r.height());
            if (need == INT_MAX) {
                width = firstWhere(width + 1, widest,
                    [&](int w) { return layout.heightNeeded(font, w, r.height()) != INT_MAX; });
                continue;
            }
            const int height = std::max(r.height(), need + layout.padHeight);
            if (free(width + (width > r.width() ? gapRight : 0), height + gapBelow)) {
                c.setCaptionGrowth(width - r.width(), height - r.height(), less, 100, inset);
                return true;
            }
            width = firstWhere(width + 1, widest, [&](int w) { return layout.heightNeeded(font, w, r.height()) < need; });
        }
        return false;
    };
    // Before more lines, letters spaced a little closer: no more than the
    // few hundredths our faces draw wider than those the windows were laid
    // out in, and no closer than needed. Last, a font the scale rounded up to
    // a whole pixel draws at the pixel below, as the scale asks.
    const auto inRoom = [&](const QFont& font, int less) {
        const auto spaced = [&](int spacing) {
            if (spacing == 100) return font;
            QFont closer = font;
            closer.setLetterSpacing(QFont::PercentageSpacing, spacing);
            return closer;
        };
        // Closer spacing only narrows letters, so a caption fits at every
        // spacing from the closest to the widest that fits: the closest
        // tells whether any does, and halving finds the widest.
        if (wider(spaced(100), less, 100)) return true;
        if (layout.fits(spaced(95), widest, r.height())) {
            const int spacing = firstWhere(95, 98, [&](int s) { return !layout.fits(spaced(s + 1), widest, r.height()); });
            return wider(spaced(spacing), less, spacing);
        }
        return deeper(spaced(100), less);
    };
    if (inRoom(w->font(), 0)) return;
    const double exact = c.exactFontPixels();
    const int drawn = w->font().pixelSize();
    if (drawn > 1 && exact < drawn - 1e-6) {
        QFont smaller = w->font();
        smaller.setPixelSize(drawn - 1);
        inRoom(smaller, 1);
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

namespace {
// A label draws its text clipped to its contents: one line of it keeps its
// letters whole when their ink, set where the alignment sets the line, lies
// within the box's height.
bool InkStaysInside(const QLabel& l, const QString& text)
{
    const QRect r = l.contentsRect();
    const QFontMetricsF fm(l.font());
    const Qt::Alignment a = l.alignment();
    qreal top = r.top();
    if (a & Qt::AlignBottom) top = r.top() + r.height() - fm.height();
    else if (a & Qt::AlignVCenter) top = r.top() + (r.height() - fm.height()) / 2;
    // A line standing within the box keeps the letters of the faces' own
    // ascent and descent; only a taller line's ink is looked at.
    if (top >= r.top() && top + fm.height() <= r.top() + r.height()) return true;
    const qreal baseline = top + fm.ascent();
    const InkReach ink = ShapedTextInkReach(l.font(), text);
    return std::floor(baseline + ink.top) >= r.top() && std::ceil(baseline + ink.bottom) <= r.top() + r.height();
}
}

void ShrinkCaptionToItsBox(VbControl& c, int floorPixels, bool wholeWords)
{
    if (c.Caption().trimmed().isEmpty() || !c.widget()) return;
    if (c.kind() == CtlKind::CheckBox || c.kind() == CtlKind::OptionButton) {
        // A box's caption stands beside its mark, as its painting lays it out.
        QWidget* w = c.widget();
        while (!CaptionLayout(c).fits(w->font(), w->width(), w->height()) && w->font().pixelSize() > floorPixels)
            c.setCaptionFontLess(c.captionFontLess() + 1);
        return;
    }
    auto* l = qobject_cast<QLabel*>(c.widget());
    if (!l) return;
    const auto fits = [&] {
        const QRect r = l->contentsRect();
        const QFontMetrics fm(l->font());
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        if (r.height() < 2 * fm.height() && !c.Caption().contains(u'\n'))
            // A line a fraction of a pixel wider than its box, its width
            // rounded down, still breaks there: its last word went out of sight.
            return ShapedTextAdvance(l->font(), c.Caption()) <= r.width() && InkStaysInside(*l, c.Caption())
                && (!l->wordWrap() || ShapedTextBounds(l->font(), c.Caption(), r, flags).height() <= fm.height());
        const QRect need = ShapedTextBounds(l->font(), c.Caption(), r, flags);
        return need.height() <= r.height() && (!wholeWords || need.width() <= r.width());
    };
    while (!fits() && l->font().pixelSize() > floorPixels)
        c.setCaptionFontLess(c.captionFontLess() + 1);
}

// ---------------------------------------------------------------- registry

Forms& forms()
{
    static Forms f;
    return f;
}

VbForm* Forms::find(const QString& name) const
{
    // Looked up for every field of a case file: names of another length
    // cannot match, and most lookups spell the name as it is.
    for (auto* f : loaded_) {
        const QString& n = f->Name();
        if (n.size() == name.size() && (n == name || n.compare(name, Qt::CaseInsensitive) == 0)) return f;
    }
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
    if (held_ == f) held_ = nullptr;
}

void Forms::activate(VbForm& form)
{
    if (active_ == &form) return;
    if (held_) return;
    active_ = &form;
    form.Form_Activate();
}

void Forms::deactivate(VbForm& form)
{
    if (held_) return;
    if (active_ == &form) active_ = nullptr;
}

Forms::Hold::Hold(Forms& forms) : forms_(forms), previous_(forms.held_)
{
    if (!forms_.held_) forms_.held_ = forms_.active_;
}

Forms::Hold::~Hold()
{
    // An outer hold's window may have gone meanwhile.
    forms_.held_ = std::ranges::find(forms_.loaded_, previous_) != forms_.loaded_.end() ? previous_ : nullptr;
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
    form.unloadOwnedWindows();
    form.hide();
    if (deletionHolds_ > 0)
        heldDeletions_.emplace_back(&form);
    else
        form.deleteLater();
    return true;
}

Forms::DeletionHold::DeletionHold(Forms& forms) : forms_(forms) { ++forms_.deletionHolds_; }

Forms::DeletionHold::~DeletionHold()
{
    if (--forms_.deletionHolds_ > 0) return;
    // Posted from the command's own level: deleted once it has returned.
    const auto held = std::move(forms_.heldDeletions_);
    forms_.heldDeletions_.clear();
    for (const QPointer<VbForm>& f : held)
        if (f) f->deleteLater();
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
