/*
 * Checks the overnight estimate and the reading of one typed box without opening any window. A
 * typed text is turned into a number with flags for empty and for needing a rewrite; a set of such
 * numbers and options then gives either a total or a refusal with a message, a box to focus and a
 * beep flag. The estimate tests start from one valid set of entries, alter a fresh copy for each
 * table row and compare the outcome, so the rows do not affect one another.
 */
#include "parenting/Overnights.h"

#include <gtest/gtest.h>

namespace {
// Design defaults, 7 nights per two weeks and the halves options: 182.0.
OvernightEntries halves()
{
    // The week counts are not set here, so they come from the struct's own defaults: 37 + 2 + 2 +
    // 11 = 52. The total is then 37 / 2 x 7 = 129.5 for school, 2 x 7 / 2 = 7 for each of the two
    // short holidays and 11 x 7 / 2 = 38.5 for summer, 182.0 together.
    OvernightEntries e;
    e.schoolNights = 7;
    // The flag is kept apart from the number because an empty box and a typed 0 are different
    // entries. A row that sets a count has to clear its flag as well.
    e.schoolNightsEmpty = false;
    e.xmass = HolidayChoice::Halves;
    e.breaks = HolidayChoice::Halves;
    e.summer = SummerChoice::Halves;
    return e;
}

// These texts are named because more than one row expects each of them: an entry that is missing
// or out of range and a negative one get the same message. Texts expected by a single row stay in
// that row.
const char* const kWeeks = "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of "
                           "School, Break And Vacation Period Weeks.";
const char* const kSchool = "Please Enter The Number Of Overnights Per Two-Week Period During The School Year.";
const char* const kXMass = "Please Enter The Number Of XMass Vacation Overnights.";
const char* const kBreak = "Please Enter The Number Of School Break Overnights.";
const char* const kSummer = "Please Enter The Number Of Summer Vacation Overnights.";
const char* const kSummerWeeks = "Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer "
                                 "Vacation. It Can Not Be More Than 1/2 The Number Of Weeks In The Summer Vacation "
                                 "Period.";
const char* const kOther = "Please Enter The Number Of Other Possible Overnights.";
}

TEST(EstimateOvernights, Totals)
{
    struct Case {
        const char* name;
        std::function<void(OvernightEntries&)> change;
        double total;
    };
    const Case cases[] = {
        {"defaults with halves", [](OvernightEntries&) {}, 182.0},
        {"continuation everywhere and one other night", [](OvernightEntries& e) {
             // School gives 37 / 2 x 14 = 259 and the holidays give 14 + 14 + 77, so 364 in all.
             // The one other night makes 365, the highest total still accepted.
             e.schoolNights = 14;
             e.xmass = e.breaks = HolidayChoice::Continuation;
             e.summer = SummerChoice::Continuation;
             e.otherNights = 1;
         }, 365.0},
        {"other overnights typed", [](OvernightEntries& e) {
             // Under Other the typed counts replace the shares worked out from the weeks. Only the
             // school part, 129.5, is still calculated, and the sum is 179.
             e.xmass = e.breaks = HolidayChoice::Other;
             e.summer = SummerChoice::Other;
             e.xmassNights = 3, e.breakNights = 4, e.summerNights = 40;
             e.xmassNightsEmpty = e.breakNightsEmpty = e.summerNightsEmpty = false;
             e.otherNights = 2.5;
         }, 129.5 + 3 + 4 + 40 + 2.5},
        // 7 x 2 + (11 - 4) / 2 x 7 = 14 + 24.5
        {"summer rotation with two uninterrupted weeks each", [](OvernightEntries& e) {
             // Two weeks for each parent take 4 of the 11 summer weeks, but only one parent's 14
             // nights are counted; the other 7 weeks are split in half. The result is 38.5, the
             // same as plain halves.
             e.summer = SummerChoice::ContinuationPlus;
             e.summerConWeeks = 2;
         }, 129.5 + 7 + 7 + 38.5},
        {"a stray Christmas count under halves is not added", [](OvernightEntries& e) {
             // 14 is the most that 2 weeks can hold. A larger count would be refused even under
             // halves, because the limit is checked whichever option is chosen.
             e.xmassNights = 14;
             e.xmassNightsEmpty = false;
         }, 182.0},
    };
    for (const Case& c : cases) {
        OvernightEntries e = halves();
        c.change(e);
        const OvernightOutcome o = EstimateOvernights(e);
        // A refused row ends the whole test here, since its total would mean nothing; the
        // refusal's message is printed to show which check stopped it.
        ASSERT_TRUE(o.ok) << c.name << ": " << o.message.toStdString();
        EXPECT_DOUBLE_EQ(o.total, c.total) << c.name;
    }
}

TEST(EstimateOvernights, EachCheckWithItsMessageFocusAndBeep)
{
    struct Case {
        const char* name;
        std::function<void(OvernightEntries&)> change;
        const char* message;
        OvernightBox focus;
        // Rows leave this out unless the refusal comes without a beep, which is the case only for
        // the total above 365.
        bool beep = true;
    };
    // The first failing check decides the message: with both the Christmas and summer options
    // missing, Christmas is reported. The negative week rows still add up to 52 (37 + 2 - 2 + 15
    // and 49 + 2 + 2 - 1), so the sum alone would let them through, and the focus goes to the
    // negative box instead of the school weeks. The rows with 15 break nights and 78 summer nights
    // keep the halves option and are refused all the same, against limits of 14 and 77.
    const Case cases[] = {
        {"weeks 37, 2, 2, 12", [](OvernightEntries& e) { e.summerWeeks = 12; }, kWeeks, OvernightBox::SchoolWeeks},
        {"school nights empty", [](OvernightEntries& e) { e.schoolNightsEmpty = true, e.schoolNights = 0; },
            kSchool, OvernightBox::SchoolNights},
        {"15 school nights", [](OvernightEntries& e) { e.schoolNights = 15; },
            "Please Enter The Number Of Overnights Per Two-Week Period During The School Year. It Can Not Be More "
            "Than 14 Days.",
            OvernightBox::SchoolNights},
        {"no Christmas option", [](OvernightEntries& e) { e.xmass = HolidayChoice::None, e.summer = SummerChoice::None; },
            "Please Select Option For XMass Vacation Overnights.", OvernightBox::None},
        {"Christmas other without nights", [](OvernightEntries& e) { e.xmass = HolidayChoice::Other; }, kXMass,
            OvernightBox::XMassNights},
        {"Christmas other with 15 of 14", [](OvernightEntries& e) {
             e.xmass = HolidayChoice::Other;
             e.xmassNights = 15, e.xmassNightsEmpty = false;
         }, "Please Enter The Number Of Overnights Per XMass Break Period. It Can Not Be More Than 7 Days Per Week.",
            OvernightBox::XMassNights},
        {"no break option", [](OvernightEntries& e) { e.breaks = HolidayChoice::None; },
            "Please Select Option For School Break Overnights.", OvernightBox::None},
        {"break other without nights", [](OvernightEntries& e) { e.breaks = HolidayChoice::Other; }, kBreak,
            OvernightBox::BreakNights},
        {"15 break nights", [](OvernightEntries& e) { e.breakNights = 15, e.breakNightsEmpty = false; },
            "Please Enter The Number Of Overnights Per School Break Periods. It Can Not Be More Than 7 Days Per Week.",
            OvernightBox::BreakNights},
        {"no summer option", [](OvernightEntries& e) { e.summer = SummerChoice::None; },
            "Please Select Option Of Summer Vacation Overnights.", OvernightBox::None},
        {"summer other without nights", [](OvernightEntries& e) { e.summer = SummerChoice::Other; }, kSummer,
            OvernightBox::SummerNights},
        {"78 summer nights in 11 weeks", [](OvernightEntries& e) { e.summerNights = 78, e.summerNightsEmpty = false; },
            "Please Enter The Number Of Overnights Per Summer Vacation Period. It Can Not Be More Than 7 Days Per "
            "Week.",
            OvernightBox::SummerNights},
        {"6 uninterrupted weeks of 11", [](OvernightEntries& e) {
             // Half of 11 weeks is 5.5, so 6 for each parent would need 12 weeks.
             e.summer = SummerChoice::ContinuationPlus;
             e.summerConWeeks = 6;
         }, kSummerWeeks, OvernightBox::SummerConWeeks},
        {"other nights emptied", [](OvernightEntries& e) { e.otherNightsEmpty = true; }, kOther,
            OvernightBox::OtherNights},
        {"374 nights", [](OvernightEntries& e) {
             // 259 + 14 + 14 + 77 + 10 = 374. Each entry is valid by itself; only the finished sum
             // is too high.
             e.schoolNights = 14;
             e.xmass = e.breaks = HolidayChoice::Continuation;
             e.summer = SummerChoice::Continuation;
             e.otherNights = 10;
         }, "Please ReCheck Your Entries. The Total Number Of Calculated Overnights Is Greater Than 365 days.",
            OvernightBox::OtherNights, false},
        // Negative entries, which would lower the total unnoticed.
        {"negative break weeks", [](OvernightEntries& e) { e.breakWeeks = -2, e.summerWeeks = 15; }, kWeeks,
            OvernightBox::BreakWeeks},
        {"negative summer weeks", [](OvernightEntries& e) { e.summerWeeks = -1, e.schoolWeeks = 49; }, kWeeks,
            OvernightBox::SummerWeeks},
        {"negative school nights", [](OvernightEntries& e) { e.schoolNights = -7; }, kSchool,
            OvernightBox::SchoolNights},
        {"negative Christmas nights", [](OvernightEntries& e) {
             e.xmass = HolidayChoice::Other;
             e.xmassNights = -3, e.xmassNightsEmpty = false;
         }, kXMass, OvernightBox::XMassNights},
        {"negative break nights", [](OvernightEntries& e) {
             e.breaks = HolidayChoice::Other;
             e.breakNights = -3, e.breakNightsEmpty = false;
         }, kBreak, OvernightBox::BreakNights},
        {"negative summer nights", [](OvernightEntries& e) {
             e.summer = SummerChoice::Other;
             e.summerNights = -3, e.summerNightsEmpty = false;
         }, kSummer, OvernightBox::SummerNights},
        {"negative uninterrupted weeks", [](OvernightEntries& e) {
             e.summer = SummerChoice::ContinuationPlus;
             e.summerConWeeks = -1;
         }, kSummerWeeks, OvernightBox::SummerConWeeks},
        {"negative other nights", [](OvernightEntries& e) { e.otherNights = -5; }, kOther, OvernightBox::OtherNights},
    };
    for (const Case& c : cases) {
        OvernightEntries e = halves();
        c.change(e);
        const OvernightOutcome o = EstimateOvernights(e);
        EXPECT_FALSE(o.ok) << c.name;
        EXPECT_EQ(o.message, QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(o.focus, c.focus) << c.name;
        EXPECT_EQ(o.beep, c.beep) << c.name;
    }
}

TEST(ReadOvernightEntry, WeeksTakeTheirDefaultOtherBoxesEmpty)
{
    struct Case {
        const char* text;
        // Set for a week box, which falls back to this number; without a value the box is simply
        // treated as empty.
        std::optional<double> weeksDefault;
        double value;
        // A fallback to a default counts as not empty, yet still asks for a rewrite so that the
        // box shows the number really used.
        bool empty, rewrite;
        const char* shown;
    };
    const Case cases[] = {
        {"$ 14", std::nullopt, 14, false, false, ""},
        {"1,000", std::nullopt, 1000, false, false, ""},
        {"-3", std::nullopt, -3, false, false, ""},
        {"", std::nullopt, 0, true, true, ""},
        {"many", std::nullopt, 0, true, true, ""},
        {"thirty", 37.0, 37, false, true, "37"},
        {"", 11.0, 11, false, true, "11"},
        {"36", 37.0, 36, false, false, ""},
    };
    for (const Case& c : cases) {
        const OvernightEntry e = ReadOvernightEntry(QString::fromLatin1(c.text), c.weeksDefault);
        EXPECT_EQ(e.value, c.value) << c.text;
        EXPECT_EQ(e.empty, c.empty) << c.text;
        EXPECT_EQ(e.rewrite, c.rewrite) << c.text;
        // The replacement text is compared only where a default is put back, and it is written
        // without decimals: 37.0 becomes "37".
        if (c.rewrite && c.weeksDefault) {
            EXPECT_EQ(e.shownText, QString::fromLatin1(c.shown)) << c.text;
        }
    }
}

// Weeks and nights typed in tenths do not add up exactly in binary: a year
// of 36.7 + 2.1 + 2.2 + 11 weeks is 52 weeks, and 9.8 nights in 1.4 weeks is
// 7 a week. They are taken as typed; a tenth off is still refused.
TEST(EstimateOvernights, EntriesInTenthsAddUpAsTyped)
{
    struct Case {
        const char* name;
        double school, xmass, breaks, summer;
        double xmassNights; // typed under "Other"; below 0: halves
        double schoolNights;
        double otherNights;
        bool ok;
        double total;
    };
    // In the first row 128.45 + 7.35 + 7.7 + 38.5 = 182. The row a tenth short adds up to 51.9
    // weeks and is refused. 1.4 weeks hold 9.8 nights, so 9.8 passes and 9.9 does not.
    const Case cases[] = {
        // 36.7 / 2 x 7 + 7 x 2.1 / 2 ... : half of the year's nights.
        {"tenths of weeks that make 52", 36.7, 2.1, 2.2, 11, -1, 7, 0, true, 182.0},
        {"another such year", 30.1, 1.3, 2, 18.6, -1, 7, 0, true, 182.0},
        {"a tenth short of 52", 36.7, 2.1, 2.2, 10.9, -1, 7, 0, false, 0},
        {"all of 1.4 weeks at Christmas", 37, 1.4, 2.6, 11, 9.8, 7, 0, true, 129.5 + 9.8 + 9.1 + 38.5},
        {"a tenth more than 1.4 weeks hold", 37, 1.4, 2.6, 11, 9.9, 7, 0, false, 0},
        // 14 nights every two weeks in tenths of weeks, and one more: 365.
        {"every night of the year", 36.7, 2.1, 2.2, 11, -1, 14, 1, true, 365.0},
    };
    for (const Case& c : cases) {
        OvernightEntries e = halves();
        e.schoolWeeks = c.school, e.xmassWeeks = c.xmass, e.breakWeeks = c.breaks, e.summerWeeks = c.summer;
        e.schoolNights = c.schoolNights, e.otherNights = c.otherNights;
        // 14 school nights also stand for continuation in every holiday, which makes 52 x 7 = 364
        // before the other night is added.
        if (c.schoolNights == 14) {
            e.xmass = e.breaks = HolidayChoice::Continuation;
            e.summer = SummerChoice::Continuation;
        }
        if (c.xmassNights >= 0) {
            e.xmass = HolidayChoice::Other;
            e.xmassNights = c.xmassNights, e.xmassNightsEmpty = false;
        }
        const OvernightOutcome o = EstimateOvernights(e);
        EXPECT_EQ(o.ok, c.ok) << c.name << ": " << o.message.toStdString();
        if (c.ok) {
            // The parts are sums of inexact tenths, so the total is compared within a small
            // tolerance, not to the last bits as in the totals test.
            EXPECT_NEAR(o.total, c.total, 1e-9) << c.name;
        }
    }
}
