#pragma once
// Reading amounts from entry texts, whole-number conversions and the display
// patterns. Every window and report goes through here, so that one text
// reads and shows the same way everywhere.
#include "common/Variant.h"
#include <QString>
#include <cstdint>

// Removes every "$", "," and blank (a no-break or thin one too) in place.
// The text keeps its length: each removal shifts the rest left and puts a NUL
// at the end, and the readers below stop at the first NUL.
void RemoveCurrencyChars(QString& entry);
// The same for any set of characters: each one found is removed in place and
// a NUL goes on at the end, so the text keeps its length.
void RemoveCharsInPlace(QString& text, const QString& characters);
// Removes every "$" and "," in place, as RemoveCharsInPlace does, and keeps
// the blanks: a no-break or thin one becomes the blank it looks like.
void RemoveDollarsAndCommas(QString& text);

// The text with every occurrence of each of the given characters removed
// (exact comparison, case matters).
QString StripChars(QString text, const QString& characters);

// True when the whole text (up to a first NUL) reads as one number: blanks
// around it, a sign and a "$" ahead of it (either order), thousands
// separators in the whole part, a decimal point and an exponent ("E" or "D").
// Empty, blank-only and out-of-range texts are not numeric.
bool IsNumeric(const QString& text);
// IsNumeric that also hands back the value ("$1,234.5" gives 1234.5).
bool ReadNumeric(const QString& text, double& value);
// ReadNumeric for a box that keeps its "$" and ",": Val would stop at them
// and keep another number than the one typed ("$.05" as 0, "4,5" as 4), so
// a text holding either is no number there.
bool ReadPlainNumber(const QString& text, double& value);

// The value of an entry box: "$", "," and blanks removed, then the number
// the rest reads as a whole, or 0 when it does not read as one.
double EntryValue(const QString& text);
// EntryValue that also says whether the cleaned text reads as a number; the
// value is left alone when it does not.
bool ReadEntryValue(const QString& text, double& value);

// Whether the value stays a finite number when kept in single precision
// (up to about 3.4E+38 either side); NaN does not.
bool FitsSingle(double value);

// The number formed by the text's leading characters; 0 when there is none.
// Blanks, tabs and line feeds are skipped anywhere; "$" and "," end the
// number, and so does a NUL.
double Val(const QString& text);

// Whole 16-bit count, halves to the even number; saturates at the limits
// (NaN gives 0).
int16_t CIntHalfEven(double value);
// Whole 32-bit number, halves to the even number; saturates likewise.
int32_t CLngHalfEven(double value);

// Whole dollars, halves away from zero. Empty counts as 0.
double RoundDollars(double value);
Variant RoundDollars(const Variant& value);

// Rounds to the given number of decimal places; a value exactly halfway
// between two steps (judged on the exact binary value) goes to the even step.
double RoundHalfEven(double value, int places);

// Single-precision storage of a double result.
inline float Sng(double value) { return static_cast<float>(value); }

// Formats a number by one of the program's display patterns, for example
// "$###,##0", "$ ###,###.#0", "##.0%" or ".##0": "0" is a digit always
// shown, "#" a digit shown only when there is one, "," groups the whole part
// by threes, "%" multiplies by 100, everything else is copied in place. The
// value is rounded half away from zero to the digits shown; a negative value
// gets a "-" ahead of the whole text.
QString FormatNumber(double value, const QString& pattern);

// As FormatNumber, but a value the pattern shows as zero shows no minus
// sign: cents below zero under a whole-dollar pattern are "$0", not "-$0".
QString FormatNumberUnsignedZero(double value, const QString& pattern);

// Whole dollars as "$###,##0" ("$1,234", "$0", "-$412").
QString FormatDollars(double value);

// A number as plain text, the way the old runtime turned a value into text:
// up to 15 significant digits for a double and 7 for a single, no group
// separators, exponent form for large and tiny values ("1E+20", "1.5E-05").
QString NumberText(double value);
QString NumberText(float value);
// The same led by a blank when not negative (" 182.5", " 365", "-2.5"), as
// numbers are written into reports without a pattern.
QString StrText(double value);
QString StrText(float value);
// The old runtime's Str of a double: as StrText, but a size below 1 has no
// zero before the point (" .75", "-.25", " 3.25", " 0").
QString StrValue(double value);
