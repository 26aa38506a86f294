#pragma once
// Program start: preference defaults, the splash window, the screen checks and
// the shared start values.
#include <QByteArray>
#include <QPalette>
#include <QString>

#include <functional>

// The window system to ask the toolkit for, from the session's variables
// (`get` gives a variable's value, empty when unset): X first on a Wayland
// session that also serves X programs; empty leaves the toolkit's own choice,
// and a choice the user made stands.
QByteArray PlatformThatPlacesWindows(const std::function<QByteArray(const char*)>& get);
// Run in main() before the application is made; true when it set the
// variable, which the application then no longer needs.
bool ChoosePlatformThatPlacesWindows();
// Returns false when the program has to end at once (640 x 480 at large fonts).
bool Main();
// The desktop session is ending: asked as closing the case window asks,
// where `mayAsk` says the session lets the program ask now. Yes ends the
// program; false (No) is to stop the session from ending.
bool MaySessionEnd(const std::function<bool()>& mayAsk);
void InitScreenAndForms();
bool IsFontInstalled(const QString& name);
// Fits the case window and the windows held for the run again when the screen
// they were fitted on has changed size, dots per inch or corner; Main watches
// for it.
void RefitForNewScreen();
// A dark desktop palette gives way to the style's light one, or to fixed light
// colours where the style too is dark (run by Main).
void UseLightSystemColors();
QPalette LightSystemPalette(const QPalette& desktop, const QPalette& style);
