#pragma once
// Mouse-wheel scrolling of the order sheets. A hooked window takes every
// vertical wheel turn made over it or over its controls (a multi-line box
// with text to scroll keeps its own) as a pending direction, and is handed a
// mouse move in place of the turn; its mouse-move handling reads the
// direction. This module knows nothing of scrolling, the sheets nothing of
// wheel events.
#include <cstdint>

class QWidget;

// Hooking again a window that is hooked changes nothing.
void HookMouseWheel(QWidget* window);
// A window never hooked is left alone.
void UnhookMouseWheel(QWidget* window);
// +1 a turn away from the user (scroll up), -1 toward the user, 0 nothing
// pending; reading clears it. 0 for a window never hooked.
int16_t GetWheelDirection(QWidget* window);
// The window's record, from 1; 0 when it has none.
int FindHookedWindow(QWidget* window);

// What an order sheet does with a direction: the scroll area that holds it
// moves one line (its vertical bar's single step) up for +1, down for -1.
void ScrollSheetContainer(QWidget* sheet, int16_t direction);
