#pragma once
// Reading amounts from entry texts, whole-number conversions and the display
// patterns. Every window and report goes through here, so that one text
// reads and shows the same way everywhere.
#include "common/Variant.h"
#include <QString>
#include <cstdint>

// Removes every "$", "," and blank in place. The text keeps its length: each
// removal shifts the rest left and puts a NUL at the end, and the readers
// below stop at the first NUL.
void RemoveCurrencyChars(QString& entry);

// The text with every occurrence of each of the given characters removed.
QString StripChars(QString text, const QString& characters);

// True when the whole text (up to a first NUL) reads as one number. Blanks
// around it, a "$" and thousands separators are tolerated here only.
bool IsNumeric(const QString& text);

// The number formed by the text's leading characters; 0 when there is none.
double Val(const QString& text);

// Whole 16-bit count, halves to the even number; saturates at the limits.
int16_t CIntHalfEven(double value);
// Whole 32-bit number, halves to the even number.
int32_t CLngHalfEven(double value);

// Whole dollars, halves away from zero. Empty counts as 0.
double RoundDollars(double value);
Variant RoundDollars(const Variant& value);

// Single-precision storage of a double result.
inline float Sng(double value) { return static_cast<float>(value); }

// Formats a number by one of the program's display patterns, for example
// "$###,##0", "$ ###,###.#0", "##.0%" or ".##0". A negative amount puts the
// minus sign ahead of the "$". Rounds halves away from zero to the digits shown.
QString FormatNumber(double value, const QString& pattern);
