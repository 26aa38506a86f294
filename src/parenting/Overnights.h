#pragma once
// The overnight estimator's arithmetic: a yearly schedule (school year on a
// two-week rotation, Christmas, school breaks, summer, other nights) turned
// into one parent's overnights, with the entry checks in their order.
#include <QString>
#include <optional>

enum class OvernightBox {
    None, // the focus stays where it is
    SchoolWeeks, SchoolNights, XMassWeeks, XMassNights, BreakWeeks, BreakNights,
    SummerWeeks, SummerConWeeks, SummerNights, OtherNights,
};

enum class HolidayChoice { None, Continuation, Halves, Other };
enum class SummerChoice { None, Continuation, ContinuationPlus, Halves, Other };

// One entry read from its box: a weeks box that does not read as a number
// takes its default back (and shows it); any other box is emptied and reads 0.
struct OvernightEntry {
    double value = 0;
    bool empty = false;  // the box is left empty
    QString shownText;   // the text the box is to show when it changed
    bool rewrite = false;
};
OvernightEntry ReadOvernightEntry(const QString& text, std::optional<double> weeksDefault);

struct OvernightEntries {
    double schoolWeeks = 37, schoolNights = 0, xmassWeeks = 2, xmassNights = 0, breakWeeks = 2, breakNights = 0,
           summerWeeks = 11, summerConWeeks = 0, summerNights = 0, otherNights = 0;
    bool schoolNightsEmpty = true, xmassNightsEmpty = true, breakNightsEmpty = true, summerNightsEmpty = true,
         otherNightsEmpty = false;
    HolidayChoice xmass = HolidayChoice::None, breaks = HolidayChoice::None;
    SummerChoice summer = SummerChoice::None;
};

struct OvernightOutcome {
    bool ok = false;
    double total = 0;
    QString message; // an "Entry Error" message when not ok
    OvernightBox focus = OvernightBox::None;
    bool beep = true;
};
OvernightOutcome EstimateOvernights(const OvernightEntries& e);
