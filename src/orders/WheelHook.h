#pragma once
// The wheel hook of the order sheets: a hooked window records each wheel turn
// (+1 away from the user, -1 towards) and is sent a mouse move, whose handler
// asks for the turn. Turns over an unhooked window do nothing.
#include <functional>

class QWidget;

// onTurn is the window's mouse-move handler.
void HookMouseWheel(QWidget* window, std::function<void()> onTurn);
void UnhookMouseWheel(QWidget* window);
// The turn recorded for the window, cleared by the asking; 0 when none.
int GetWheelDirection(QWidget* window);
