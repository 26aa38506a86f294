#pragma once
// "MI UCSO/USSO Forms": the one container window of the two order sheets. It
// opens maximised on dark grey, cannot be minimised or restored, shows one
// toolbar along its top edge and scrolls the sheet shown below it; the shown
// sheet's menus take its menu bar.
#include "ui/VbForm.h"

#include <QPointer>
#include <vector>

class QScrollArea;

class MDIForm1 : public VbForm {
public:
    static constexpr const char* FormName = "MDIForm1";
    MDIForm1();

    // The toolbars: Picture1 for the child support order, Picture2 for the
    // spousal support order.
    VbPictureBox* Picture1;
    VbPictureBox* Picture2;
    // The child support toolbar's buttons.
    VbButton* Clear;
    VbButton* NoFriendCommand;
    VbButton* ReturnCS;
    VbButton* ButtonPlus2;
    VbButton* CalculateWSCommand;

    void Clear_Click();
    void NoFriendCommand_Click();
    void ReturnCS_Click();
    void ButtonPlus2_Click();
    void CalculateWSCommand_Click();
    // Totals the child support sheet's grids (filled in by the order filling).
    void CalculateWS();
    // Empties every input control of the child support sheet.
    void ClearUCSO();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Resize() override;

    // Makes a sheet a child window of the container (hidden until shown).
    void hostSheet(VbForm& sheet);
    const std::vector<QPointer<VbForm>>& sheets() const { return sheets_; }
    void scrollToTop();
    QScrollArea* clientArea() const { return area_; }
    // The sheet whose menus the menu bar shows.
    VbForm* menuSheet() const { return menuSheet_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutClient();
    void fitHolder();
    void showMenusOf(VbForm* sheet);
    QScrollArea* area_;
    QWidget* holder_;
    std::vector<QPointer<VbForm>> sheets_;
    QPointer<VbForm> menuSheet_;
};

// A sheet at the top of the container's client area, scrolled to its top.
void PlaceSheetAtTop(VbForm& sheet);

// The texts of the labels the Friend-of-the-Court switch changes, for the
// mode held ("Friend" or "NoFriend").
void RelabelUCSOForFriendMode(VbForm& sheet, bool noFriend);
