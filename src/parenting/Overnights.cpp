/*
 * Turns the text of the estimator's boxes into numbers and a filled set of entries into a yearly
 * count of overnights. ReadOvernightEntry handles one box at a time; EstimateOvernights then takes
 * all the entries together, period by period. The first check that fails ends the calculation with
 * a message and the box to correct, so the order of the checks decides which error a user sees
 * first. Neither function touches a control, which leaves showing the result to the caller.
 */
#include "parenting/Overnights.h"

#include "common/Numbers.h"

#include <cmath>

// The clean-up works on a copy, so a readable entry reports no rewrite and the box can keep what
// was typed. An unreadable one asks for a rewrite: with a default of 37 it yields 37 and its text,
// without a default it yields 0, an empty text and the empty flag.
OvernightEntry ReadOvernightEntry(const QString& text, std::optional<double> weeksDefault)
{
    OvernightEntry e;
    QString cleaned = text;
    RemoveCurrencyChars(cleaned);
    double value = 0;
    if (ReadNumeric(cleaned, value)) {
        e.value = value;
        return e;
    }
    e.rewrite = true;
    if (weeksDefault) {
        e.value = *weeksDefault;
        e.shownText = NumberText(*weeksDefault);
    } else {
        e.empty = true;
    }
    return e;
}

namespace {
// Entries typed in tenths do not add up exactly in binary (36.7 + 2.1 + 2.2
// + 11 is 52.00000000000001): a difference this small is no entry's.
constexpr double kSlack = 1e-9;
// For upper limits that are themselves calculated, such as 7 times a number of weeks in tenths,
// where rounding could put an entry exactly at the limit a hair above it.
bool exceeds(double value, double limit) { return value > limit + kSlack; }

// Leaves ok at its false default, so whatever is returned through here counts as a refusal and its
// total has no meaning.
OvernightOutcome refuse(const char* message, OvernightBox focus, bool beep = true)
{
    OvernightOutcome o;
    o.message = QString::fromLatin1(message);
    o.focus = focus;
    o.beep = beep;
    return o;
}
}

OvernightOutcome EstimateOvernights(const OvernightEntries& e)
{
    static const char* const weeksMessage = "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter "
                                            "The Number Of School, Break And Vacation Period Weeks.";
    static const char* const schoolMessage =
        "Please Enter The Number Of Overnights Per Two-Week Period During The School Year.";
    static const char* const xmassMessage = "Please Enter The Number Of XMass Vacation Overnights.";
    static const char* const breakMessage = "Please Enter The Number Of School Break Overnights.";
    static const char* const summerMessage = "Please Enter The Number Of Summer Vacation Overnights.";

    // Negative entries would lower the total silently: each is refused with
    // the message of the entry's own step.
    const std::pair<double, OvernightBox> weeks[] = {{e.schoolWeeks, OvernightBox::SchoolWeeks},
        {e.breakWeeks, OvernightBox::BreakWeeks}, {e.xmassWeeks, OvernightBox::XMassWeeks},
        {e.summerWeeks, OvernightBox::SummerWeeks}};
    // The sum test below could not catch these alone: 54 + 2 + 2 - 6 also makes 52.
    for (const auto& [value, box] : weeks)
        if (value < 0) return refuse(weeksMessage, box);
    // The difference is judged in both directions. No single box is known to be wrong, so the
    // focus goes to the first one.
    if (std::fabs(e.schoolWeeks + e.xmassWeeks + e.breakWeeks + e.summerWeeks - 52) > kSlack)
        return refuse(weeksMessage, OvernightBox::SchoolWeeks);

    // A typed 0 is a valid answer and passes; only a box without a number or a negative one is
    // refused.
    if (e.schoolNightsEmpty || e.schoolNights < 0) return refuse(schoolMessage, OvernightBox::SchoolNights);
    if (e.schoolNights > 14)
        return refuse("Please Enter The Number Of Overnights Per Two-Week Period During The School Year. It Can Not "
                      "Be More Than 14 Days.",
            OvernightBox::SchoolNights);
    // The nights are given per two weeks, so the weeks are halved first: 37 weeks at 4 nights give
    // 18.5 * 4 = 74.
    const double school = e.schoolWeeks / 2 * e.schoolNights;

    double xmass = 0;
    switch (e.xmass) {
    case HolidayChoice::None:
        return refuse("Please Select Option For XMass Vacation Overnights.", OvernightBox::None);
    case HolidayChoice::Continuation: xmass = e.xmassWeeks / 2 * e.schoolNights; break;
    // Half of all the nights in the period: 2 weeks give 7 * 2 / 2 = 7.
    case HolidayChoice::Halves: xmass = 7 * e.xmassWeeks / 2; break;
    case HolidayChoice::Other:
        if (e.xmassNightsEmpty) return refuse(xmassMessage, OvernightBox::XMassNights);
        xmass = e.xmassNights;
        break;
    }
    // This and the next check apply whatever option is chosen, so a number left in the box counts
    // even when the option does not use it.
    if (e.xmassNights < 0) return refuse(xmassMessage, OvernightBox::XMassNights);
    if (exceeds(e.xmassNights, 7 * e.xmassWeeks))
        return refuse("Please Enter The Number Of Overnights Per XMass Break Period. It Can Not Be More Than 7 Days "
                      "Per Week.",
            OvernightBox::XMassNights);

    double breaks = 0;
    switch (e.breaks) {
    case HolidayChoice::None:
        return refuse("Please Select Option For School Break Overnights.", OvernightBox::None);
    case HolidayChoice::Continuation: breaks = e.breakWeeks / 2 * e.schoolNights; break;
    case HolidayChoice::Halves: breaks = 7 * e.breakWeeks / 2; break;
    case HolidayChoice::Other:
        if (e.breakNightsEmpty) return refuse(breakMessage, OvernightBox::BreakNights);
        breaks = e.breakNights;
        break;
    }
    if (e.breakNights < 0) return refuse(breakMessage, OvernightBox::BreakNights);
    if (exceeds(e.breakNights, 7 * e.breakWeeks))
        return refuse("Please Enter The Number Of Overnights Per School Break Periods. It Can Not Be More Than 7 Days "
                      "Per Week.",
            OvernightBox::BreakNights);

    double summer = 0;
    switch (e.summer) {
    case SummerChoice::None:
        return refuse("Please Select Option Of Summer Vacation Overnights.", OvernightBox::None);
    case SummerChoice::Continuation: summer = e.summerWeeks / 2 * e.schoolNights; break;
    case SummerChoice::ContinuationPlus:
        // Each parent takes the uninterrupted weeks once, so twice that number leaves the
        // rotation, and only this parent's own weeks count at 7 nights. With 11 weeks, 2
        // uninterrupted and 4 nights: 14 + (11 - 4) / 2 * 4 = 28. With 0 uninterrupted weeks the
        // result equals plain continuation.
        summer = 7 * e.summerConWeeks + (e.summerWeeks - 2 * e.summerConWeeks) / 2 * e.schoolNights;
        break;
    case SummerChoice::Halves: summer = 7 * e.summerWeeks / 2; break;
    case SummerChoice::Other:
        if (e.summerNightsEmpty) return refuse(summerMessage, OvernightBox::SummerNights);
        summer = e.summerNights;
        break;
    }
    if (e.summerNights < 0) return refuse(summerMessage, OvernightBox::SummerNights);
    if (exceeds(e.summerNights, 7 * e.summerWeeks))
        return refuse("Please Enter The Number Of Overnights Per Summer Vacation Period. It Can Not Be More Than 7 "
                      "Days Per Week.",
            OvernightBox::SummerNights);
    // More than half would make the remaining weeks above negative. The summer figure is already
    // worked out by now, but a refusal here discards it.
    if (e.summerConWeeks > e.summerWeeks / 2 || e.summerConWeeks < 0)
        return refuse("Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It "
                      "Can Not Be More Than 1/2 The Number Of Weeks In The Summer Vacation Period.",
            OvernightBox::SummerConWeeks);

    if (e.otherNightsEmpty || e.otherNights < 0)
        return refuse("Please Enter The Number Of Other Possible Overnights.", OvernightBox::OtherNights);

    const double total = school + xmass + breaks + summer + e.otherNights;
    // All 14 nights in every two-week period make 364, so 1 other night still passes and 2 are
    // refused. This is the one refusal without a beep.
    if (exceeds(total, 365))
        return refuse("Please ReCheck Your Entries. The Total Number Of Calculated Overnights Is Greater Than 365 "
                      "days.",
            OvernightBox::OtherNights, false);
    OvernightOutcome o;
    o.ok = true;
    o.total = total;
    return o;
}
