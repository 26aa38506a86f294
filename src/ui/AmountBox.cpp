#include "ui/AmountBox.h"
#include "ui/EventHooks.h"
#include "ui/VbControls.h"

#include "common/Numbers.h"

void BindAmountBox(VbTextBox& box, AmountBoxHandlers handlers)
{
    auto store = [&box, s = handlers.store]() {
        double v = 0;
        if (s && ReadEntryValue(box.Text(), v))
            s(v);
    };
    QObject::connect(box.edit(), &QLineEdit::textEdited, box.edit(), [store](const QString&) { store(); });
    EventHooks ev;
    ev.gotFocus = [&box]() { SetSelStart(box, 1); };
    ev.keyPress = [](int& key) {
        if (key == 13)
            key = 0;
    };
    ev.keyUp = [store, enter = handlers.enter](int code, int) {
        store();
        if (code == 13 && enter)
            enter();
    };
    ev.lostFocus = handlers.lostFocus;
    HookEvents(box, std::move(ev));
}
