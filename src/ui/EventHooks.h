#pragma once
// Event hooks that the windows' rules rely on and Qt's signals do not give:
// got and lost focus inside a window, key press with a replaceable character,
// key release, and mouse release after the control has handled it.
#include <functional>

class VbControl;
class VbTextBox;

struct EventHooks {
    // After the control has taken the focus.
    std::function<void()> gotFocus;
    // The focus moved to another control of the same window; a switch to
    // another window or into a menu is no loss of focus.
    std::function<void()> lostFocus;
    // The typed character (13 for either Enter key); set it to 0 to swallow
    // the key, to another code to type that character instead.
    std::function<void(int& keyAscii)> keyPress;
    // Any key pressed (repeats too), before the control acts on it: 8
    // Backspace, 13 Enter, 9 Tab, 27 Escape, else Qt's key code; modifiers
    // as for keyUp. What the handler changes (Locked) governs this key.
    std::function<void(int keyCode, int shift)> keyDown;
    // A key released (not the repeats of a held key): 13 for either Enter key,
    // 8 Backspace, 9 Tab, 27 Escape, else Qt's key code (the same as the
    // character code for letters and digits). Shift 1, Ctrl 2, Alt 4.
    std::function<void(int keyCode, int shift)> keyUp;
    // A mouse button released over the control (1 left, 2 right, 4 middle),
    // after the control's own handling (a check box has changed its value).
    std::function<void(int button)> mouseUp;
};

// Hooks are added to any earlier ones of the same control.
void HookEvents(VbControl& control, EventHooks events);

// Caret position, as the old text boxes name it: the caret moves there and
// nothing stays selected.
void SetSelStart(VbTextBox& box, int position);
