/*
 * Remembers the last vertical wheel turn of a hooked window in an event filter parented to that
 * window, and consumes the event. The filter stores the sign first and then calls onTurn, from
 * which GetWheelDirection can fetch and clear it; a turn not fetched is overwritten by the next.
 */
#include "orders/WheelHook.h"

#include <QEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <vector>

namespace {

class WheelFilter : public QObject {
public:
    WheelFilter(QWidget* w, std::function<void()> onTurn) : QObject(w), window(w), onTurn_(std::move(onTurn)) {}
    QPointer<QWidget> window;
    int direction = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel) return false;
        const auto* w = static_cast<QWheelEvent*>(e);
        const int dy = w->angleDelta().y();
        // A purely horizontal turn goes on to the window and leaves the recorded direction as it
        // was.
        if (dy == 0) return false;
        direction = dy > 0 ? 1 : -1;
        if (onTurn_) onTurn_();
        return true;
    }

private:
    std::function<void()> onTurn_;
};

std::vector<QPointer<WheelFilter>>& hooked()
{
    static std::vector<QPointer<WheelFilter>> list;
    return list;
}

WheelFilter* firstFor(QWidget* window)
{
    auto& list = hooked();
    // Destroying a window deletes its child filter and nulls the pointer here, so its entry goes
    // without an unhook.
    std::erase_if(list, [](const QPointer<WheelFilter>& f) { return f.isNull(); });
    for (auto& f : list)
        if (f->window == window) return f;
    return nullptr;
}

} // namespace

void HookMouseWheel(QWidget* window, std::function<void()> onTurn)
{
    if (!window || firstFor(window)) return; // the first hook of a window is the one used
    auto* f = new WheelFilter(window, std::move(onTurn));
    window->installEventFilter(f);
    hooked().push_back(f);
}

void UnhookMouseWheel(QWidget* window)
{
    while (WheelFilter* f = firstFor(window)) {
        window->removeEventFilter(f);
        std::erase(hooked(), QPointer<WheelFilter>(f));
        delete f;
    }
}

int GetWheelDirection(QWidget* window)
{
    WheelFilter* f = firstFor(window);
    if (!f) return 0;
    const int d = f->direction;
    f->direction = 0;
    return d;
}
