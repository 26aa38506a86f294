#pragma once
// The button colour picker "Button Color Picker": the themed buttons' three
// colours and style, previewed on four sample buttons and, by Button4, saved
// and given to the six windows with themed buttons at once; and the screen
// colour scheme, which takes effect on its 13 windows at the click. The
// tabbed fitting reads its samples and style options, loading it hidden.
// Every load reads the saved choice and applies the saved scheme again.
#include "ui/VbForm.h"

#include <array>
#include <cstdint>

class Form20 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form20";
    Form20();

    VbFrame* Frame5;
    VbButton* ButtonPlus1; // "Theme Color"
    VbPictureBox* Picture1;
    VbButton* ButtonPlus2; // "Back Color"
    VbPictureBox* Picture2;
    VbButton* ButtonPlus3; // "Font Color"
    VbPictureBox* Picture3;
    VbButton* SetDefault;
    VbFrame* Frame1;
    VbButton *Button, *Button2, *Button3; // previews: Themed, Standard, Solid
    VbOptionButton *Option1, *Option2, *Option3;
    VbButton* Button4; // the whole choice; saves and applies it
    VbFrame* Frame6;
    VbPictureBox* Picture4;
    VbOptionButton* FormDefault; // "QV"
    VbPictureBox* Picture5;
    VbOptionButton* FormWin; // "Sys"

    enum class Style { Themed = 1, Standard = 2, Solid = 3 };

    void Form_Load() override;
    // The colour dialog of one colour button: 0 theme, 1 back, 2 font colour.
    void ChooseColor(int which);
    // Option1_Click, Option2_Click, Option3_Click.
    void SelectStyle(Style style);
    // Button_Click, Button2_Click, Button3_Click: the option, then its selection.
    void PreviewClick(Style style);
    void SetDefault_Click();
    void Button4_Click();
    void FormDefault_Click();
    void FormWin_Click();

    // Gives the current colours and style to the themed buttons (Tag "1000") of a window.
    void ApplyButtonStyle(VbForm& form);

private:
    void ApplyProgramColors(VbForm& form);
    void ApplySystemColors(VbForm& form);
    void setSampleButtons(int which);
    // The colour each dialog was left with while the window is loaded.
    std::array<uint32_t, 3> dialogColor_{};
};

// The themed buttons of a window take the loaded picker's choice, or without
// it the saved choice as a load of the picker would read it.
void ApplyButtonChoice(VbForm& form);

// The saved screen scheme given to a window of `SchemeWindows()` as it loads,
// so no window needs the picker loaded to show it.
void UseSavedScheme();

// The case window's "Change Command Button Style And Colors".
void ShowButtonColorPicker();

// A window of the picker's lists, loaded (hidden) by the reference; no
// loader while the program does not have that window yet.
struct PickerWindow {
    const char* name;
    VbForm& (*load)();
};
// The 13 windows of the scheme switch and the six of Button4, in their order.
const std::array<PickerWindow, 13>& SchemeWindows();
const std::array<PickerWindow, 6>& ButtonStyleWindows();
