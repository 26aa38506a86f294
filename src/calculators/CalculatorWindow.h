#pragma once
// The frame the calculator windows share: opened from the case window or a
// result window, back to it by Return or the close box, Quit, Printer Setup,
// the screen image and its restore, the About windows. What differs between
// the windows is their row of the frame table.
#include "calculators/CalculatorFrameTable.h"
#include "ui/RichTextBox.h"
#include "ui/VbForm.h"

class CalculatorWindow : public VbForm {
    Q_OBJECT
public:
    const CalculatorFrameRow& frameRow() const { return row_; }

    VbMenu* FileMenu = nullptr;
    VbMenu* QuitCommand = nullptr;
    VbMenu* Print = nullptr;
    VbMenu* ImageCommand = nullptr;
    VbMenu* Separator = nullptr;
    VbMenu* PrinterSetup = nullptr;

    // Return: the caller is shown and this window unloaded, so the next
    // opening starts from the design state.
    void ReturnToCaller();
    // Every unload (Return, the close box, the end of the program) shows the
    // caller; it is never cancelled.
    void Form_Unload(int& cancel) override;
    void QuitProgram();
    void PrinterSetup_Click();
    // The screen image through the image window, source code of the row.
    void PrintImage();
    // Fits the About window, sets its whole document to 12 x FontScale
    // points and shows it modally.
    void ShowAbout(const QString& window);

    // The image sequence's steps, by the row.
    void HideButtons();
    void MakeWhite();
    // The whitened controls back in FormGreyColor (or their own colour);
    // buttons are not touched.
    void MakeGrey();

protected:
    explicit CalculatorWindow(const QString& name);
    // A fitting draws every figure in the fitted font: a long one is drawn
    // smaller again.
    void AfterCaptionPass() override;
    // The menus of the row, and the frame's commands wired to the Return and
    // About buttons; called at the end of the window's construction.
    void buildFrame();

    // The controls as the calculators draw them: 8.25-point text, an outer
    // frame's caption larger and in the caption colour, entry boxes black on
    // white unless given a back colour, styled bold buttons.
    VbFrame* frame(const char* name, TwipsRect r, const char* caption, VbControl* in = nullptr, bool outer = false);
    VbFrame* bare(const char* name, TwipsRect r, VbControl* in);
    VbLabel* label(const char* name, TwipsRect r, VbControl* in, const QString& caption, bool bold = false);
    VbTextBox* box(const char* name, TwipsRect r, VbControl* in, VbColor back = Colors::White, bool bold = false);
    VbOptionButton* option(const char* name, TwipsRect r, VbControl* in, const char* caption);
    VbPictureBox* picture(const char* name, TwipsRect r, VbControl* in);
    VbButton* button(const char* name, TwipsRect r, VbControl* in, const char* caption);
    // A line of the white trade-mark panel that the screen image shows over
    // the buttons.
    VbLabel* brand(VbControl* panel, const char* name, float top, float width, const char* caption);

private:
    // The row's whitened controls this window has.
    std::vector<VbControl*> whitened() const;
    const CalculatorFrameRow& row_;
};

// An About window: a rich text box with a stored document; closing unloads it.
class AboutWindow : public VbForm {
    Q_OBJECT
public:
    RichTextBox* RichTextBox1;

protected:
    AboutWindow(const QString& name, const QString& html);
};

// Shows the window of CalculatorCaller: 3 the alimony result window, 5 the
// child support result window, anything else the case window.
void ShowCalculatorCaller();

// A calculator opener of the case window or a result window: sets
// CalculatorCaller, fits and shows the calculator and hides the caller.
// A window that is no calculator changes nothing.
void OpenCalculator(int16_t callerCode, VbForm& caller, const QString& window);
// Fits and shows a calculator window, modeless; false when there is none of
// that name.
bool ShowCalculator(const QString& window);

// The calculator and About windows by name, loaded when not loaded; nullptr
// for an unknown name.
VbForm* LoadCalculatorWindow(const QString& window);
AboutWindow* LoadAboutWindow(const QString& window);

// Installs the result windows' calculator openers.
void UseCalculatorWindows();
