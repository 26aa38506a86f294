#pragma once
// The lines of a multi-line box of an order sheet as the box wraps them on
// screen, for the order printers, which print such a box line by line.
#include <QStringList>

#include <cstdint>

class VbTextArea;

// Every displayed line, without line ends; an empty box shows one empty line.
// Computed from the box's width and font, so a hidden box answers too.
QStringList TextAreaLines(const VbTextArea& box);

// How much taller, in pixels, the box's lines stand than as many lines of
// its own face: a line that draws letters the face lacks in a fallback face
// (a Vietnamese or Arabic name) is taller. 0 when none is.
double TextAreaFallbackHeight(const VbTextArea& box);

// The line reader the court-order printers share while they print one box.
// A line comes back cut to this many characters.
inline constexpr int kTextBoxLineLimit = 170;

// Number of lines the box shows now (1 for an empty box).
std::int32_t GetTextBoxLineCount(const VbTextArea& box);
// The same up to the last line holding more than blanks (1 when none does):
// blank lines after the last words print nothing, and counted they could
// start a continuation page that holds only its heading.
std::int32_t GetTextBoxWrittenLineCount(const VbTextArea& box);
// Line `index` as the box shows it now, without its line end; "" for an index
// below 0 or at or past the count. Also leaves the line in TextBoxLineText.
QString GetTextBoxLine(std::int32_t index, const VbTextArea& box);

// Shared by the printers: one box is printed at a time.
inline std::int32_t TextBoxLineIndex = 0;
inline std::int32_t TextBoxLineCount = 0;
inline QString TextBoxLineText;
