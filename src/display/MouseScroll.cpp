#include "display/MouseScroll.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <vector>

namespace {
struct WheelHook {
    QWidget* windowHandle = nullptr;
    QPointer<QWidget> alive;
    bool hooked = false;
    int16_t direction = 0;
};

std::vector<WheelHook>& hooks()
{
    static std::vector<WheelHook> list;
    return list;
}

WheelHook* recordOf(QWidget* window)
{
    const int i = FindHookedWindow(window);
    return i ? &hooks()[std::size_t(i - 1)] : nullptr;
}

// The hooked window that holds the widget (or is it).
QWidget* hookedWindowOf(QObject* o)
{
    for (QWidget* w = qobject_cast<QWidget*>(o); w; w = w->parentWidget()) {
        if (WheelHook* h = recordOf(w)) return h->hooked ? w : nullptr;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// A multi-line box of the window with text to scroll keeps its own turns.
bool insideScrollingBox(QObject* o, QWidget* window)
{
    for (QWidget* w = qobject_cast<QWidget*>(o); w && w != window; w = w->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        if (area && area->verticalScrollBar()->maximum() > area->verticalScrollBar()->minimum()) return true;
    }
    return false;
}

class WheelFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel) return false;
        QWidget* window = hookedWindowOf(watched);
        if (!window) return false;
        auto* wheel = static_cast<QWheelEvent*>(event);

        // A turn a multi-line box took climbs to its parents when the box is at
        // its end, as one event that only its first receiver sees as the
        // user's; it stops at the window and scrolls nothing else.
        if (wheel->spontaneous()) {
            passed_ = nullptr;
        } else if (event == passed_ && wheel->timestamp() == passedTime_) {
            if (watched != window) return false;
            passed_ = nullptr;
            return true;
        }

        int delta = wheel->angleDelta().y();
        if (delta == 0 && wheel->angleDelta().x() != 0) return false; // horizontal: passed on
        if (delta == 0) delta = wheel->pixelDelta().y();
        if (delta == 0 && wheel->phase() != Qt::NoScrollPhase) return false; // a gesture's begin or end
        if (insideScrollingBox(watched, window)) {
            if (wheel->spontaneous()) {
                passed_ = event;
                passedTime_ = wheel->timestamp();
            }
            return false;
        }

        recordOf(window)->direction = delta > 0 ? 1 : -1;
        // The move goes to the window's own handling, never to a control under
        // the cursor, and without the application's rule that drops moves
        // with no button to a window that does not track the mouse.
        const QPointF global = wheel->globalPosition();
        QMouseEvent move(QEvent::MouseMove, window->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        static_cast<QObject*>(window)->event(&move);
        wheel->accept();
        return true;
    }

private:
    const QEvent* passed_ = nullptr;
    quint64 passedTime_ = 0;
};

void installFilterOnce()
{
    static WheelFilter* filter = nullptr;
    if (filter) return;
    filter = new WheelFilter;
    QCoreApplication::instance()->installEventFilter(filter);
}
}

int FindHookedWindow(QWidget* window)
{
    auto& list = hooks();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A destroyed window's record is dead: its address may come back for another.
        if (list[i].windowHandle == window && list[i].alive) return int(i + 1);
    }
    return 0;
}

void HookMouseWheel(QWidget* window)
{
    if (!window) return;
    installFilterOnce();
    if (WheelHook* h = recordOf(window)) {
        h->hooked = true;
        return;
    }
    WheelHook h;
    h.windowHandle = window;
    h.alive = window;
    h.hooked = true;
    hooks().push_back(h);
}

void UnhookMouseWheel(QWidget* window)
{
    if (WheelHook* h = recordOf(window)) h->hooked = false;
}

int16_t GetWheelDirection(QWidget* window)
{
    WheelHook* h = recordOf(window);
    if (!h) return 0;
    const int16_t d = h->direction;
    h->direction = 0;
    return d;
}

void ScrollSheetContainer(QWidget* sheet, int16_t direction)
{
    if (!sheet || (direction != 1 && direction != -1)) return;
    for (QWidget* w = sheet->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            area->verticalScrollBar()->triggerAction(
                direction > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
            return;
        }
    }
}
