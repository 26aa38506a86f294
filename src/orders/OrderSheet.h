#pragma once
// What the order container asks of a sheet it hosts: the menus that take the
// container's menu bar while the sheet is shown.
#include <vector>

class VbMenu;

class OrderSheet {
public:
    virtual ~OrderSheet() = default;
    virtual std::vector<VbMenu*> menuBarMenus() const = 0;
};
