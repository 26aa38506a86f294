#pragma once
// Fitting a window to the screen and the user's scaling, and theming it,
// just before it is shown. Every window is designed in twips for an
// 800 x 600 screen at 15 twips per pixel.
#include <QString>

class VbForm;
class VbControl;

// Screen metrics and scales without the user's adjustment, into the shared values.
void MeasureScreen();
// The one reader of the stored "MonAdj": the number its text holds as a
// whole, taken from its leading characters ("1,0" is 1); 1 when it is no number.
double MonAdjSetting();
// The least adjustment that keeps the windows' usual 8.25-point face legible
// on the screen in use
// (1 where even no scaling would not; the design sizes are the floor then).
double LegibleAdjustment();
// The user's adjustment "MonAdj": a number from 0.5 to 1, anything else 1,
// and never less than the legible adjustment of the screen in use.
double ScalingAdjustment();
// Multiplies the three shared scales by the adjustment.
void ApplyScalingAdjustment(double adjustment);
// The window property that keeps the horizontal scale a side window of fixed
// width (the parenting-time window, the overnight estimator) was fitted at.
inline constexpr const char* kFittedWidthScale = "tallyraFittedWidthScale";

// The five button preferences, read once per fitting.
struct ButtonStylePrefs {
    QString themeColor, backColor, foreColor, visualStyle, borderStyle;
    static ButtonStylePrefs read();
};
// Colour mapping of one control under the scheme ("QV", "Sys", else nothing).
void MapSchemeColors(VbControl& control, const QString& scheme);
// Gives a styled button (Tag "1000") the five button preferences.
void ApplyButtonTheme(VbControl& control, const ButtonStylePrefs& prefs);
// The windows whose own back colour follows the scheme.
void MapWindowColor(VbForm& form, const QString& scheme);

// The window's pixel size, menus and place, its Left too, from its design
// and the shared scales as they stand.
void FitWindowToDesign(VbForm& form);

void ApplyFormSettings(VbForm& form);
