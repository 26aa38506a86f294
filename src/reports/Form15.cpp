/*
 * Builds a small dark notice window with a heading, an explanation and a hidden OK button, and
 * holds it in the middle of the screen. The code that shows it decides when the heading gives way
 * to the button; the window itself only unloads when OK is pressed.
 */
#include "reports/Form15.h"

#include <QMoveEvent>

Form15::Form15() : VbForm(QStringLiteral("Form15"))
{
    setDesign(0, 0, 8565, 3435);
    setCaption(QStringLiteral("SAVING IMAGE"));
    // A fixed dialog of its own, outside the task bar, with only a close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);
    closeOnEscape();
    centred = true;
    setBackColor(VbColor(0x404040));

    Frame1 = add<VbFrame>(CtlSpec { QStringLiteral("Frame1"), -1, { 120, 0, 8205, 2955 } }, QString());
    Frame1->setBackColor(VbColor(0x404040));
    Label1 = add<VbLabel>(CtlSpec { QStringLiteral("Label1"), -1, { 120, 180, 7965, 480 }, 15.75f, false, Frame1 },
        QStringLiteral("SAVING IMAGE - PLEASE WAIT........"));
    Label1->setForeColor(VbColor(0x0000FF));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = add<VbLabel>(CtlSpec { QStringLiteral("Label2"), -1, { 240, 720, 7725, 1620 }, 12.0f, false, Frame1 },
        QStringLiteral("You are saving the image of this document as a Portable Document File (PDF) which can be viewed or "
                       "printed with Adobe Acrobat Reader. PDF is a suitable file format for emailing this document as "
                       "PDF is platform independent. The Acrobat Reader is available as a free download from Adobe. "
                       "NOTE: Saving this image is not a substitute for saving your case data to file."));
    Label2->setForeColor(Colors::White);
    OK = add<VbButton>(CtlSpec { QStringLiteral("OK"), -1, { 3682, 2400, 1200, 420 }, 12.0f, false, Frame1 },
        QStringLiteral("OK"), false);
    // Hidden at first, so that the notice offers no OK while the file is still being written. The
    // preview's save command shows it once the PDF is complete.
    OK->setVisible(false);
    OK->onClick([this] { Unload(*this); });
}

void Form15::moveEvent(QMoveEvent* e)
{
    VbForm::moveEvent(e);
    // Not movable: a drag puts it back in the middle of the screen.
    if (snapping_ || !isVisible())
        return;
    const QPoint centre = centredOnScreen();
    if (pos() != centre) {
        // move() brings another moveEvent in here before it returns or soon after. The flag stops
        // a nested one at once, and one that comes later finds the window already centred.
        snapping_ = true;
        move(centre);
        snapping_ = false;
    }
}
