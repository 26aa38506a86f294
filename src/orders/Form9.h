#pragma once
// The on-screen Uniform Child Support Order, "Michign UCSO": a child window of
// the order container, built from its control table. Its controls are the
// order's data; other parts of the program read and write them by name.
#include "orders/Form9Table.h"
#include "orders/OrderSheet.h"
#include "ui/VbForm.h"

#include <array>

class Form9 : public VbForm, public OrderSheet {
public:
    static constexpr const char* FormName = "Form9";
    Form9();

    const SheetTable& table() const { return Form9Table(); }
    std::vector<VbMenu*> menuBarMenus() const override;

    // Controls the sheet's own rules use.
    VbCheckBox* DeviationServed;
    VbCheckBox* Modified;
    VbCheckBox* Provisions;
    VbFrame* Frame2;
    VbFrame* Frame7;
    VbFrame* Frame13;
    VbPictureBox* Picture1;
    VbPictureBox* Picture2;
    VbTextArea* OtherText;
    std::array<VbTextArea*, 3> Reason;

    // Menus.
    VbMenu* File;
    VbMenu* SaveWorksheet;
    VbMenu* line1;
    VbMenu* OpenWorksheet;
    VbMenu* line3;
    VbMenu* Quit;
    VbMenu* Print;
    VbMenu* PreviewPrintWS;
    VbMenu* line2;
    VbMenu* NameOfFont;
    VbMenu* ChangeFont;
    VbMenu* Zoom;
    VbMenu* ZoomIn;
    VbMenu* line5;
    VbMenu* ZoomOut;
    VbMenu* Preparer;
    VbMenu* ChangeMargin;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    // Reads the wheel's direction; the wheel hook sends a move for each turn.
    void Form_MouseMove();

    void SaveWorksheet_Click();
    void OpenWorksheet_Click();
    void Quit_Click();
    void PreviewPrintWS_Click();
    void ChangeFont_Click();
    void ZoomIn_Click();
    void ZoomOut_Click();

    // Holds a box's typing to its width: runs on every key before the box acts.
    void LimitTextToBoxWidth(VbTextBox& box, int keyCode);
    int LimiterBeepArmed() const { return limiterBeepArmed_; }

    // The scales the start-up fitting used; the size commands scale from them.
    void setFittedScales(float horizontal, float vertical, float font);
    // Places every line from its design ends at the current size.
    void placeLines();
    // Makes the four multi-line boxes break their text into lines again.
    void RewrapTextAreas();
    float OrigTextBoxWidth = 0;
    // The size factor the sheet is drawn at: 1, or 0.86 while reduced.
    double sizeFactor() const { return sizeFactor_; }

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void deviationClicked(VbCheckBox* clicked, VbCheckBox* first, VbCheckBox* second);
    void ReduceSheetSize();
    void RestoreSheetSize();
    void scalingPass();
    int limiterBeepArmed_ = 0;
    float fitH_ = 1, fitV_ = 1, fitF_ = 1;
    double sizeFactor_ = 1;
};

// The sentence the reduction measures an empty or narrow "Other" text by.
extern const char* const kUCSOReduceSample;
