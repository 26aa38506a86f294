#pragma once
// What the two order sheets share: the window built from its control table,
// its menus, the wheel, quitting and closing, Save, Open, the preview, the
// font command, the two size commands and the width limiter. A sheet differs
// from the other only by the data of its SheetProfile.
#include "common/SharedValues.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheet.h"
#include "orders/SheetTable.h"
#include "reports/FormVS.h"
#include "ui/VbForm.h"

#include <functional>
#include <utility>
#include <vector>

// The sheet's own commands, for its menu table.
enum class SheetCommand { None, Save, Open, Quit, Preview, Font, Reduce, Full, Preparer };

struct SheetMenuRow {
    const char* name;
    const char* caption;
    int parent = -1; // row of the top-level menu; -1 for a top-level menu
    SheetCommand command = SheetCommand::None;
};

struct SheetProfile {
    const char* caption;
    float designWidth, designHeight;
    const SheetTable& (*table)();
    std::vector<SheetMenuRow> menus;
    // The multi-line boxes: the first one is measured by the reduction, the
    // others take its width.
    std::vector<std::pair<const char*, int>> areas;
    QString SharedValues::*sizeState;
    QString SharedValues::*friendMode;
    // The font command leaves the measuring box at 9 points.
    bool fontResetsMeasure = false;
    // Preview: the kind, the number of passes, both toolbars or only the
    // sheet's own hidden, and the two printers.
    PreviewKind previewKind;
    int previewPasses = 1;
    bool previewHidesBothToolbars = false;
    const char* toolbar; // the container's toolbar of this sheet
    std::function<void(VbPreview&)> OrderLinks::*printFriend;
    std::function<void(VbPreview&)> OrderLinks::*printNoFriend;
    // Open: the case window's command, and the other sheet hidden after it.
    std::function<void()> OrderLinks::*open;
    const char* otherSheet;
};

// The sentence the reduction measures an empty or narrow "Other" text by.
extern const char* const kOrderReduceSample;

class SheetWindow : public VbForm, public OrderSheet {
public:
    SheetWindow(const QString& name, const SheetProfile& profile);

    const SheetTable& table() const { return profile_.table(); }
    const SheetProfile& profile() const { return profile_; }
    std::vector<VbMenu*> menuBarMenus() const override { return topMenus_; }
    QWidget* takeReturnBox() override;
    // The menu entry of the profile's row with that name.
    VbMenu* menu(const char* name) const;

    VbPictureBox* Picture1; // measures for the limiter
    VbPictureBox* Picture2; // measures for the reduction
    VbTextArea* OtherText;
    std::vector<VbTextArea*> areas() const { return areas_; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    // Reads the wheel's direction; the wheel hook sends a move for each turn.
    void Form_MouseMove();

    void SaveCommand();
    void OpenCommand();
    void QuitCommand();
    void PreviewCommand();
    void FontCommand();
    void ReduceCommand();
    void FullCommand();

    // Holds a box's typing to its width: runs on every key before the box acts.
    void LimitTextToBoxWidth(VbTextBox& box, int keyCode);
    // Holds an edit that inserts several characters at once (a paste, a
    // drop) to the same limit: its characters are taken while the text
    // before each is within the limit, as typing them would.
    void LimitInsertionToBoxWidth(VbTextBox& box, const QString& before);
    int LimiterBeepArmed() const { return limiterBeepArmed_; }
    // The room a limited box's text has on the printed order, in twips at
    // 9 points measured by `measure`, when it is less than the box's width.
    virtual float PrintedRoom(const VbTextBox& box, VbPictureBox& measure) const;

    // The scales the start-up fitting used; the size commands scale from them.
    void setFittedScales(float horizontal, float vertical, float font);
    // Places every line from its design ends at the current size.
    void placeLines();
    // Makes the multi-line boxes break their text into lines again.
    void RewrapTextAreas();
    float OrigTextBoxWidth = 0;
    // The size factor the sheet is drawn at: 1, or 0.86 while reduced.
    double sizeFactor() const { return sizeFactor_; }

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void AfterCaptionPass() override;
    void AfterCaptionShown(VbControl& c) override;

private:
    void FitCaptionsToTheirBoxes();
    void FitCaptionToItsBox(VbControl& c);
    // The limiter's measuring box in the order font at 9 points.
    VbPictureBox& OrderFontMeasure() const;
    float PrintedWidth(const QString& text) const;
    float WidthLimit(const VbTextBox& box) const;
    void ReduceSheetSize();
    void RestoreSheetSize();
    void scalingPass();
    const SheetProfile& profile_;
    std::vector<VbMenu*> topMenus_;
    std::vector<VbMenu*> menuRows_;
    std::vector<VbTextArea*> areas_;
    int limiterBeepArmed_ = 0;
    float fitH_ = 1, fitV_ = 1, fitF_ = 1;
    double sizeFactor_ = 1;
    // The keyboard's box as the sheet hid for its preview or a size command,
    // handed back as it shows again.
    QPointer<QWidget> returnBox_;
    void keepReturnBox();
    void keepReturnBoxInSight();
};

// The start-up fitting both sheets share: the general fitting, the lines at
// the screen scales, the corner place, the order font "Tahoma" 10, the
// sheet's own font and the multi-line boxes from the sample sentence.
void FitOrderSheet(SheetWindow& sheet);
