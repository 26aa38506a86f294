#pragma once
// The 72(t) early withdrawals: the entry check that keeps the entries, the
// three methods' yearly and monthly amounts, and the projected balances of
// the chosen method. Everything here works from a snapshot of the window's
// boxes, so the window only copies texts in and results out.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The published tables, built from data/irs-single-life-2002.csv and
// data/rev-rul-2002-62-appendix-b.csv. Ages outside them give 0.
float SingleLifeExpectancy(int age); // ages 0 to 111
double AnnuityMortalityRate(int age); // ages 0 to 115

// The window's boxes and method options when the calculation is asked for.
struct IraEntries {
    QString CurrentAgeYrs, AgeEndYrs, IRAAmount, InterestRate, IraInterestRate;
    bool MethodAmort = false, MethodAnnuity = true, MethodMin = false;
};

// The entries as the last check kept them.
struct IraKept {
    int16_t IRAHolderAge = 0;
    int16_t IRAEndAge = 0;
    int16_t IRAWithdrawalYears = 0;
    float IRAStartBalance = 0;
    float IRAReasonableRate = 0;
    float IRAExpectedRate = 0;
    QString IRAMethod; // "LE", "Amortization", "Annuity"
};

struct IraRefusal {
    QString focus; // the box that takes the focus
    QString message;
};

// Checks the entries in order and keeps each one that passes, stopping at
// the first refusal (values kept before it stay). Empty when all passed.
std::optional<IraRefusal> CheckIraEntries(const IraEntries& entries, IraKept& kept);

// The last end age whose rows the life expectancy table still covers.
inline constexpr int IraLastEndAge = 112;

struct IraRow {
    int16_t age = 0;
    double begin = 0; // B
    double withdrawal = 0; // W
    double gain = 0; // G
    double end = 0; // E
    // The cells as drawn: "###", "###,###", "$###,###,###", "###,###", "###,###".
    QString cells[5];
};

struct IraResult {
    float annuityFactor = 0; // F
    float lifeExpectancy = 0; // L
    double amortization = 0; // A
    // LEYearly, LEMonthly, AmortYearly, AmortMonthly, AnnuityYearly, AnnuityMonthly.
    double amounts[6] {};
    QString boxes[6];
    QString caption; // Frame12's
    std::vector<IraRow> rows;
};

// All three methods and the chosen method's projection, or the refusal to
// show when an amount or a cell would not be a finite number (the entry at
// fault named).
struct IraOutcome {
    std::optional<IraResult> result;
    IraRefusal refusal;
};
// The numbers only: the texts of the boxes and cells stay empty.
IraOutcome ComputeIra(const IraKept& kept);
// The boxes' and cells' texts of a computed result.
void FormatIra(IraResult& result);
// ComputeIra, then FormatIra.
IraOutcome CalculateIra(const IraKept& kept);

// The design caption of the table's frame, with its trailing blank.
inline const char* const IraTableCaption = "Projected IRA Account Balance/Yr ";
// An end age past the last the life expectancy table covers: the minimum
// the box's own message names is not what is wrong there.
inline const char* const IraEndAgeTooLateMessage
    = "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Max Is 112)";
inline const char* const IraBalanceMessage = "Please ReEnter The Current IRA Amount";
inline const char* const IraRateMessage = "Please ReEnter The Interest Rate(As A Percentage)";
inline const char* const IraGainMessage = "Please ReEnter Annual Gain of the IRA (As A Percentage)";
inline const char* const IraRatesAddress = "https://www.irs.gov/applicable-federal-rates";
