#pragma once
// What the order sheets hand over to code other parts of the program own:
// the case file's save and open, the order printers, the preparer dialog.
// Each owner installs its entry; a call whose entry is not installed does
// nothing.
#include <functional>

class VbPreview;

struct OrderLinks {
    // The case window's "Save Client Data To File".
    std::function<void()> saveCase;
    // The case window's "Open Client Data File And Go Directly To The UCSO".
    std::function<void()> openUCSO;
    // The child support order into the open preview document, with and
    // without Friend-of-the-Court services (each adds the deviation addendum).
    std::function<void(VbPreview&)> printChildSupportOrder;
    std::function<void(VbPreview&)> printChildSupportOrderNoFriend;
    // The spousal support order, with and without Friend-of-the-Court
    // services, into the open preview document.
    std::function<void(VbPreview&)> printSpousalSupportOrder;
    std::function<void(VbPreview&)> printSpousalSupportOrderNoFriend;
    // The case window's "Open Client Data File And Go Directly To The USSO".
    std::function<void()> openUSSO;
};

OrderLinks& orderLinks();
