#pragma once
// Paints the face of a tab control in the solid colour of the screen scheme:
// the control draws itself off screen, every pixel it drew in the system
// button-face colour takes the solid colour, and the result is what shows.
// Each control keeps its settings on itself ("MyStyle", "MySolidColor",
// "Hooked"), so nothing here keeps a list of controls.
#include "common/VbColor.h"

#include <QString>

class VbTabControl;

// Paint style; 0, the solid colour, is the only one the program stores.
void SetTabStyle(VbTabControl& tab, int style);
// The solid colour; a system colour is resolved now, not at each paint.
void SetTabColor(VbTabControl& tab, VbColor color);
// Takes over the control's painting, once; a second call changes nothing.
void HookTabPaint(VbTabControl& tab);

// What a control holds: its style, its solid colour as RGB, whether hooked.
int GetTabStyle(const VbTabControl& tab);
VbColor GetTabColor(const VbTabControl& tab);
bool IsTabHooked(const VbTabControl& tab);

// The three calls of a window whose tab control follows the scheme: 14215661
// for "QV", the button face for "Sys", nothing for any other value.
void PaintTabsForScheme(VbTabControl& tab, const QString& scheme);
