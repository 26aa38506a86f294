#pragma once
// The behaviour every amount entry box shares: entering puts the caret after
// the first character with nothing selected (in a zero amount the rest is
// selected, so what is typed replaces its ".00"), Enter never reaches the box,
// each edit of the user's (typing, paste, cut, drop, undo) and each key
// released over such an edit stores the number the text holds, and text that
// is no number stores nothing. Code that writes the box stores nothing either, so rounded display
// texts never overwrite the value they show. A number too large for single
// precision is refused with an entry error naming the box's entry; the text
// goes back to what it was before that edit, so the value kept is the one
// shown.
#include <QString>
#include <functional>

class VbTextBox;

struct AmountBoxHandlers {
    std::function<void(double)> store; // the text's number
    std::function<void()> enter; // after the store, on the release of Enter
    std::function<void()> lostFocus;
    // The entry the refusal names; empty: the caption of the label left of
    // the box on its row.
    QString entry = QString();
    // A narrower range than single precision, when the number also has to
    // fit elsewhere (a yearly total): false refuses it like one past the range.
    std::function<bool(double)> fits = {};
    // The amount stored now. Given, an undo that takes the box back to the
    // text code last wrote there gives back the amount in force then: that
    // text may show it rounded (a yearly amount shown monthly), and reading
    // it would put the rounding in its place.
    std::function<double()> stored = {};
};

void BindAmountBox(VbTextBox& box, AmountBoxHandlers handlers);

// The caret of an amount box entered, by the keyboard or a click: after the
// "$", with the rest of a zero amount selected so that what is typed
// replaces the zero; a text dropped on it from elsewhere, or pasted by the
// middle button entering it, replaces the zero too. Part of BindAmountBox;
// alone for the boxes that only code reads.
void PlaceCaretOnEntry(VbTextBox& box);

// For a box that Tab enters with its whole text selected: a click or double
// click into a zero amount selects it whole too, so that what is typed
// replaces the zero ("$0" clicked at its left end took 1200 as "1200$0",
// 12,000); so do a drop from elsewhere and the middle button's paste
// entering it. A box holding an amount keeps the caret where the click put it.
void SelectZeroOnClick(VbTextBox& box);

// For a box read only later by code: the same refusal of a number past single
// precision (or past the narrower range of `fits`), and nothing else of the
// amount boxes' behaviour.
// `entry` names the box where no label stands beside it.
void RefusePastSinglePrecision(VbTextBox& box, std::function<bool(double)> fits = {}, const QString& entry = QString());

// The caption of the label standing left of the box on its row (trailing
// dots, colons and blanks dropped), or empty.
QString EntryCaption(const VbTextBox& box);
// A caption as an entry's name: blanks simplified, trailing dots, colons and
// blanks dropped.
QString EntryFromCaption(const QString& caption);

// The entry error of an amount outside the range "<low> And <high>": beep,
// the focus on the box and the message naming the entry (empty: the box's
// caption). The amount boxes refuse a number past single precision with it.
inline const char* const SingleRange = "-3.4E+38 And 3.4E+38";
void ShowAmountEntryError(VbTextBox& box, const QString& entry = QString(), const QString& range = SingleRange);

// The pixels a box has for its text, inside its frame and margins.
int TextRoom(const VbTextBox& box);
// Whether the box shows the text whole, without scrolling it.
bool ShowsWhole(const VbTextBox& box, const QString& text);
