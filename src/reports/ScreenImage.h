#pragma once
// Printing a picture of a window: the window prepares itself for paper,
// captures its client area and hands it to Form6 ("Print Screen Images"),
// which prints it or is cancelled and then gives the window back as it was.
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class VbForm;

// What Form6 does to give a source window back, by its source code.
struct ScreenImageSource {
    int16_t code = 0;
    QString formName;
    QStringList buttons; // command buttons shown again
    bool hideTradeMark = false;
    std::function<void(VbForm&)> restore; // puts the colours back
};

// Adds or replaces the row of a source code.
void RegisterScreenImageSource(ScreenImageSource row);
// The row of a code; nullptr when no window has that code.
const ScreenImageSource* FindScreenImageSource(int16_t code);

// A picture of the window's client area, at its present size.
QPixmap CaptureFormImage(VbForm& form);

// The sender's side, for a window with its source code: give back the window
// of an image still waiting in Form6 (another window's), prepare (hide the
// buttons, turn white), wait a quarter second with events running, fit
// Form6, capture in the normal window state when "MonAdj" is not 1, give
// Form6 the picture and its two thumbnails, show Form6, hide the window,
// set ScreenImageSource and maximise the window again. Form1, Form17 and
// FormDepends are not maximised first; Form17 and FormDepends keep their
// window state throughout.
void SendScreenImage(VbForm& source, int16_t code, const std::function<void()>& prepare);

// Gives the window of ScreenImageSource back: its buttons, its TradeMark
// frame, its colours, shown again; a window no longer loaded is left so.
// Running it twice changes nothing more.
void ReturnToScreenImageSource();

// A window about to be shown again while its image still waits in Form6 (the
// estimator, the flip calculator): the image is given up, as Cancel would,
// so the window shows with its buttons and colours.
void WithdrawScreenImage(int16_t code);

// True while the image of this window waits in Form6: shown now, the
// window would come up white and without its buttons.
bool ScreenImageWaitsFor(const VbForm& form);

// The case window's side (source 1).
constexpr int16_t CaseWindowImageSource = 1;
// White frames, options, check boxes, labels and display boxes; the eight
// command buttons hidden and the product panel shown.
void MakeScreenWhite(VbForm& form1);
// The same controls back in FormGreyColor, the display boxes light cyan,
// the buttons shown and the product panel hidden.
void MakeScreenGrey(VbForm& form1);
// "Print Screen Image" of the case window.
void PrintScreenImage(VbForm& form1);
