#include "ui/EventHooks.h"
#include "ui/VbControls.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <vector>

namespace {
int keyCodeOf(const QKeyEvent& k)
{
    switch (k.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    default:
        return k.key();
    }
}

int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// One filter per widget; it lets the widget handle an event first where the
// hook must see the outcome (focus taken, check box toggled).
class EventHook : public QObject {
public:
    explicit EventHook(QWidget* w)
        : QObject(w)
        , widget_(w)
    {
    }
    std::vector<EventHooks> hooks;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != widget_ || inner_)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            return focusIn(static_cast<QFocusEvent*>(e));
        case QEvent::FocusOut:
            return focusOut(static_cast<QFocusEvent*>(e));
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent*>(e));
        case QEvent::KeyRelease:
            return keyRelease(static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonRelease:
            return mouseRelease(static_cast<QMouseEvent*>(e));
        default:
            return false;
        }
    }

private:
    // Sends the event to the widget now, past this filter.
    void deliver(QEvent* e)
    {
        inner_ = true;
        QCoreApplication::sendEvent(widget_, e);
        inner_ = false;
    }

    bool focusIn(QFocusEvent* e)
    {
        const auto r = e->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason)
            return false;
        bool hooked = false;
        for (const auto& h : hooks)
            hooked = hooked || bool(h.gotFocus);
        if (!hooked)
            return false;
        if (qobject_cast<QLineEdit*>(widget_)
            && (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)) {
            // The line edit would select its whole text on these; the handler places the caret.
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            deliver(&plain);
        } else {
            deliver(e);
        }
        for (const auto& h : hooks)
            if (h.gotFocus)
                h.gotFocus();
        return true;
    }

    bool focusOut(QFocusEvent* e)
    {
        const auto r = e->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason)
            return false;
        deliver(e);
        for (const auto& h : hooks)
            if (h.lostFocus)
                h.lostFocus();
        return true;
    }

    bool keyPress(QKeyEvent* e)
    {
        for (const auto& h : hooks)
            if (h.keyDown)
                h.keyDown(keyCodeOf(*e), shiftOf(e->modifiers()));
        // Delete is an editing key, no typed character, though X11 gives it
        // the DEL code as its text: a key filter would drop it.
        const bool character = !e->text().isEmpty() && e->key() != Qt::Key_Delete;
        int code = keyCodeOf(*e) == 13 ? 13 : (character ? int(e->text().at(0).unicode()) : 0);
        if (code == 0)
            return false;
        const int typed = code;
        for (const auto& h : hooks)
            if (h.keyPress && code != 0)
                h.keyPress(code);
        if (code == typed)
            return false;
        if (code == 0)
            return true;
        const QString text = QString(QChar(char16_t(code)));
        QKeyEvent other(QEvent::KeyPress, code == 13 ? Qt::Key_Return : 0, e->modifiers(), text);
        deliver(&other);
        return true;
    }

    bool keyRelease(QKeyEvent* e)
    {
        if (e->isAutoRepeat())
            return false;
        const int code = keyCodeOf(*e), shift = shiftOf(e->modifiers());
        deliver(e);
        for (const auto& h : hooks)
            if (h.keyUp)
                h.keyUp(code, shift);
        return true;
    }

    bool mouseRelease(QMouseEvent* e)
    {
        bool hooked = false;
        for (const auto& h : hooks)
            hooked = hooked || bool(h.mouseUp);
        if (!hooked)
            return false;
        const int button = buttonOf(e->button());
        deliver(e);
        for (const auto& h : hooks)
            if (h.mouseUp)
                h.mouseUp(button);
        return true;
    }

    QWidget* widget_;
    bool inner_ = false;
};
}

void HookEvents(VbControl& control, EventHooks events)
{
    QWidget* w = control.widget();
    if (!w)
        return;
    static const QString name = QStringLiteral("tallyraEventHook");
    auto* hook = dynamic_cast<EventHook*>(w->findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    if (!hook) {
        hook = new EventHook(w);
        hook->setObjectName(name);
        w->installEventFilter(hook);
    }
    hook->hooks.push_back(std::move(events));
}

void SetSelStart(VbTextBox& box, int position)
{
    QLineEdit* e = box.edit();
    e->deselect();
    e->setCursorPosition(std::min<int>(position, int(e->text().size())));
}
