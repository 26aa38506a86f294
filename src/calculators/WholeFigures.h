#pragma once
#include "ui/AmountBox.h"
// Figures shown whole: a result box or picture whose figure is wider than
// its room draws it in a smaller font instead of cutting it. Each new figure
// starts again from the font the window was fitted with, so one long figure
// does not leave the next short one small.
#include <QString>

class VbForm;
class VbLabel;
class VbTextBox;
class VbPictureBox;

// Sets the box's text, in a font small enough for all of it.
void ShowWhole(VbTextBox& box, const QString& text);
// The same for the text the box holds.
void KeepWhole(VbTextBox& box);
// An entry box kept whole from now on: each change of its text, typed or
// written by code, draws it in a font small enough for all of it.
void KeepWholeAsItChanges(VbTextBox& box);
// Prints the text at the picture's drawing position and ends the line, in a
// font small enough for the text to end inside the picture.
void PrintWhole(VbPictureBox& picture, const QString& text);

// Sets a word-wrapped label's caption, in a font small enough for no word
// to be wider than the label and for its lines to end inside it.
void ShowWhole(VbLabel& label, const QString& text);
// The same for the caption the label holds.
void KeepWhole(VbLabel& label);
// Every box and label of the window shown whole so far, again: a fitting
// or a caption pass draws them in their full font.
void KeepFiguresWhole(VbForm& form);

