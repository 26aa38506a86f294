#pragma once
// The seven time-value calculations of the financial calculator: entry
// tests, the rate search and the answers, from a snapshot of the boxes.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The typed character's code, or 0 when the box drops it: digits, the
// blank, the backspace and the point pass.
int FilterAmountKey(int keyAscii);

// A pasted text as the key filter would leave it typed key by key: the
// characters it drops are left out (and the backspace, which would not be
// typed as a character).
QString FilterAmountText(const QString& text);

// Digits with at most one point and nothing else, not even a blank; an
// empty or blank text is no amount.
bool IsAmountEntry(const QString& text);

// What the window holds when "Calculate Result" is pressed.
struct FinSnapshot {
    int16_t type = 0; // FinCalcType
    std::array<QString, 4> text; // Text1 to Text4
    std::array<bool, 4> visible {};
};

struct FinOutcome {
    // A message ended the command; the window changes nothing but the focus.
    std::optional<QString> message;
    int focusBox = -1; // 0 to 3: the refused entry box
    // Otherwise the answer label and box are shown; a type computes the
    // answer text, and type 3 the note too.
    std::optional<QString> answer;
    std::optional<QString> note;
};

FinOutcome CalculateFinResult(const FinSnapshot& boxes);

// The rate per period of a loan L repaid by n level payments P at the end
// of each period, searched from the guesses 0.005, 0.010, ... 0.995; when no
// guess leads to it, a rate between 0 and 1 is still found within its
// bracket, and otherwise there is none. guessesTried counts the starting
// guesses.
std::optional<double> SearchLoanRate(double L, double n, double P, int* guessesTried = nullptr);

// Interest paid in the first k whole payments of a loan L over n periods at
// rate r per period (closed form; 0 at r = 0).
double InterestPaid(double L, double n, double r, double k);

namespace FinMessages {
inline const char* const ZeroEntry = "Cannot have a zero entry value";
inline const char* const InvalidEntry = "Invalid/illogical input data";
inline const char* const NoValidAnswer = "Cannot calculate a valid answer. Try changing your entries.";
inline const char* const IllogicalRate = "Calculated interest rate seems illogical. Try changing your entries.";
inline const char* const PeriodTooLong
    = "Your option period exceeds the number of periods of the mortgage. Try changing your entries.";
}
