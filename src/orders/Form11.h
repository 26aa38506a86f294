#pragma once
// The on-screen Uniform Spousal Support Order, captioned "Form11": a child
// window of the order container, built from its control table and run by the
// machinery it shares with the child support sheet.
#include "orders/Form11Table.h"
#include "orders/SheetWindow.h"

class Form11 : public SheetWindow {
public:
    static constexpr const char* FormName = "Form11";
    Form11();

    VbTextBox* CaseNo;
    VbTextBox* SpouseSup;
    VbCheckBox* Standprovisionscheck;

    // Menus.
    VbMenu* File;
    VbMenu* Save;
    VbMenu* Line1;
    VbMenu* Open;
    VbMenu* Line2;
    VbMenu* Quit;
    VbMenu* Print;
    VbMenu* PrintUSSO;
    VbMenu* Font;
    VbMenu* Changefont;
    VbMenu* Size;
    VbMenu* Reduce;
    VbMenu* Line4;
    VbMenu* Full;
    VbMenu* Defaults;
    VbMenu* Preparedefault;

    // The limiter's beep flag, shared by the 44 width-limited boxes.
    int TextFitBeepArmed() const { return LimiterBeepArmed(); }
    float PrintedRoom(const VbTextBox& box, VbPictureBox& measure) const override;
};

// The texts the Friend-of-the-Court switch writes, for the mode now held.
void RelabelUSSOForFriendMode(Form11& sheet, bool noFriend);
