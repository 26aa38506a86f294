#pragma once
// "MI UCSO/USSO Forms": the one container window of the two order sheets. It
// opens maximised on dark grey, cannot be minimised or restored, shows one
// toolbar along its top edge and scrolls the sheet shown below it; the shown
// sheet's menus take its menu bar.
#include "ui/VbForm.h"

#include <QPointer>
#include <array>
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
    // The spousal support toolbar's buttons.
    VbButton* ButtonPlus1;
    VbButton* NoFriendUSSO;
    VbButton* ReturnALM;
    VbButton* ButtonPlus3;

    void Clear_Click();
    void NoFriendCommand_Click();
    void ReturnCS_Click();
    void ButtonPlus2_Click();
    void CalculateWSCommand_Click();
    void ButtonPlus1_Click();
    void NoFriendUSSO_Click();
    void ReturnALM_Click();
    void ButtonPlus3_Click();
    // Brings the child support sheet up to date: the case number, both
    // support grids' subtotals and totals, the child captions and overnights.
    void CalculateWS();
    // Empties every input control of the child support sheet.
    void ClearUCSO();
    // Empties every input control of the spousal support sheet.
    void ClearUSSO();
    // The column totals of the grid totalled last (VarGrand1 .. VarGrand6).
    std::array<float, 6> VarGrand{};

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
    bool focusNextPrevChild(bool next) override;

private:
    void CalculateAddendumWS();
    void layoutClient();
    void fitHolder();
    void showMenusOf(VbForm* sheet);
    QWidget* giveKeyboardTo(VbForm& sheet);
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
