#pragma once
// The behaviour every amount entry box shares: entering puts the caret after
// the first character with nothing selected, Enter never reaches the box,
// each key release and each edit of the user's (typing, paste, cut, drop,
// undo) stores the number the text holds, and text that is no number stores
// nothing. Code that writes the box stores nothing either, so rounded display
// texts never overwrite the value they show.
#include <functional>

class VbTextBox;

struct AmountBoxHandlers {
    std::function<void(double)> store; // the text's number
    std::function<void()> enter; // after the store, on the release of Enter
    std::function<void()> lostFocus;
};

void BindAmountBox(VbTextBox& box, AmountBoxHandlers handlers);
