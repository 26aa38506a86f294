#pragma once
// What the order container asks of a sheet it hosts: the menus that take the
// container's menu bar while the sheet is shown, and the box the keyboard
// goes back to when the sheet shows again after its preview.
#include <vector>

class QWidget;
class VbMenu;

class OrderSheet {
public:
    virtual ~OrderSheet() = default;
    virtual std::vector<VbMenu*> menuBarMenus() const = 0;
    // Handed over once; nothing when the sheet is shown afresh.
    virtual QWidget* takeReturnBox() { return nullptr; }
};
