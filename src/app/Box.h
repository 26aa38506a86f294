#pragma once
// The program's own message window. Unloaded after every use, so each
// message starts from the design sizes.
#include "ui/VbForm.h"

class Box : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Box";
    Box();

    VbTextArea* Text1;
    VbPictureBox* Picture1;
    VbButton* Command1;
    VbButton* Command2;
};

// Shows a message modally; style 4 asks "Yes"/"No" (6/7), any other style
// has one "OK" (0). The result is also 0 when the window closed otherwise.
int ShowMessage(const QString& text, int style, const QString& title);
// An owner window holds the message above it and is active again after it,
// with the focus where it was: a window that is not the program's main one
// (a tool window) would otherwise lose the keys typed next.
int ShowMessage(const QString& text, int style, const QString& title, VbForm* owner);
void ShowMessage(int& result, const QString& text, int style, const QString& title);

// The program's quit question "Have You Saved Your Case Data? -  Do You Want
// To Quit Program?" (title "Exit"). On Yes: QuitConfirmed becomes 1, the given
// window is unloaded first (its unload may show another window), then every
// window still loaded; the program ends. Returns false on No.
bool AskToQuitProgram(VbForm* unloadFirst = nullptr);

// Opens a web address in the user's browser, or says why it could not.
void OpenWebPage(const QString& address);
// The folder the user picked, without a trailing separator except at the
// root; the empty text when cancelled.
QString BrowseForFolder(const QString& prompt, const QString& start = QString());
