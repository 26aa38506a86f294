/*
 * Checks the pension valuation from typed text to formatted figures. A test alters a sample set of
 * entries, CheckPensionEntries turns the text into numbers inside a CalculatorsValues, and
 * ValueDefinedBenefit reads that same object and gives a valuation, or none when the amount is out
 * of range. The check has to pass first, because the valuation sees nothing but what the check
 * kept. Later tests stop at the check and pin its step numbers, limits and treatment of pasted
 * text. Expected money is worked from life table rows and a monthly discount, so a change to
 * either shows up here.
 */
#include "calculators/DefinedBenefit.h"
#include "calculators/LifeTables.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The worked example: by gender only, male, 50 years, payable at 65, paid
// until death, 1,000 a month, discount 0.04, tax 0.2.
PensionEntries example()
{
    // The race options, the female option and the end age are left unset here. Tests rely on that:
    // clearing SexMale alone leaves no sex chosen, and switching to the race model alone leaves no
    // race chosen.
    PensionEntries e;
    e.CurrentAgeYrs = QStringLiteral("50");
    e.CurrentAgeMos = QStringLiteral("0");
    e.AgePayableYrs = QStringLiteral("65");
    e.AgePayableMos = QStringLiteral("0");
    e.AtDeath = true;
    e.ModelGenderOnly = true;
    e.ModelDB = false;
    e.SexMale = true;
    e.PensionAmount = QStringLiteral("1000");
    // Rates are typed as decimal fractions, so .04 is four percent a year; a typed 1 or 5 is
    // refused by the check.
    e.DiscountRate = QStringLiteral(".04");
    e.TaxRate = QStringLiteral(".2");
    return e;
}

// Runs the two stages in their required order and leaves the checked numbers in the caller's
// object, so a test can examine both them and the result. It uses EXPECT because a fatal ASSERT
// needs a function returning void. If no value comes back, the default valuation lets the caller's
// comparisons fail in the ordinary way instead of reading an empty optional.
PensionValuation valued(const PensionEntries& e, CalculatorsValues& kept)
{
    const PensionEntryCheck check = CheckPensionEntries(e, kept);
    EXPECT_EQ(check.step, 0) << check.message.toStdString();
    const auto r = ValueDefinedBenefit(kept);
    EXPECT_TRUE(r.has_value());
    return r.value_or(PensionValuation {});
}

// The lookup is dereferenced at once, so the pair of codes must name an existing table. They are
// the same codes the check keeps for a man valued by gender only.
const LifeTable& maleTable() { return *FindLifeTable(QStringLiteral("arace"), QStringLiteral("m")); }

} // namespace

// Pins the intermediate figures as well as the final text, so a wrong total can be traced to its
// stage. The gross is the payment sum times the deferral factor times the chance of living to 65:
// 154,149.89 x about .5483 x about .8668 gives a little over 73,258.
TEST(DefinedBenefit, TheWorkedExample)
{
    CalculatorsValues kept;
    const PensionValuation r = valued(example(), kept);
    // One less the share of those alive at 50 who are still alive at 65: 79.838 / 92.105 is about
    // .8668, which leaves 13.32%.
    EXPECT_NEAR(r.deathProbability, 1 - 79.838 / 92.105, 1e-12);
    EXPECT_EQ(r.death, QStringLiteral(" 13.32%"));
    EXPECT_EQ(r.periodText, QStringLiteral(" 18.00 Years"));
    // 18.00 years of expectancy at 65, times 12.
    EXPECT_DOUBLE_EQ(r.payments, 216);
    EXPECT_EQ(r.deferral, 15.f);
    // The month's discount is a twelfth of the yearly rate taken off one, about .996667, not a
    // division by one plus the rate. The comparison is exact and in single precision, so doing
    // this step in double would fail it.
    EXPECT_EQ(r.monthlyFactor, 1.0f - 0.04f / 12.0f);
    // The 15 years of waiting count as 180 monthly discounts.
    EXPECT_DOUBLE_EQ(r.deferralFactor, std::pow(double(r.monthlyFactor), 180.0));
    EXPECT_NEAR(r.paymentSum, 154149.89, 0.005);
    EXPECT_EQ(r.gross, QStringLiteral(" $73,258"));
    // 73,258.487 less a fifth is 58,606.79, shown as 58,606: the cents are dropped, not rounded.
    EXPECT_EQ(r.postTax, QStringLiteral(" $58,606"));
}

// The worked example on each of the eight tables, chosen through the
// window's options: l(50), l(65) and e(65) of the chosen table, and no
// other, give its figures (worked by hand from the published rows).
TEST(DefinedBenefit, EachSexAndRaceIsValuedOnItsOwnTable)
{
    struct Case {
        bool genderOnly, black, white, hispanic, female;
        const char *gross, *postTax, *death, *period;
    };
    // The first row repeats the worked example. The Hispanic male row shows that the cents are
    // cut: 80,412 x .8 is at least 64,329.6, yet 64,329 is expected where rounding would give
    // 64,330.
    const Case cases[] = {
        { true, false, false, false, false, " $73,258", " $58,606", " 13.32%", " 18.00 Years" },
        { true, false, false, false, true, " $84,693", " $67,754", " 8.32%", " 20.60 Years" },
        { false, false, true, false, false, " $73,800", " $59,040", " 12.95%", " 18.10 Years" },
        { false, false, true, false, true, " $84,930", " $67,944", " 8.06%", " 20.60 Years" },
        { false, true, false, false, false, " $64,105", " $51,284", " 18.85%", " 16.40 Years" },
        { false, true, false, false, true, " $79,030", " $63,224", " 11.87%", " 19.70 Years" },
        { false, false, false, true, false, " $80,412", " $64,329", " 10.33%", " 19.70 Years" },
        { false, false, false, true, true, " $92,385", " $73,908", " 5.88%", " 22.70 Years" },
    };
    for (const Case& c : cases) {
        PensionEntries e = example();
        e.ModelGenderOnly = c.genderOnly;
        // The two model options are kept opposite, as a choice between them would leave them. The
        // race flags matter under the second model.
        e.ModelDB = !c.genderOnly;
        e.RaceBlack = c.black;
        e.RaceWhite = c.white;
        e.RaceHispanic = c.hispanic;
        e.SexMale = !c.female;
        e.SexFemale = c.female;
        CalculatorsValues kept;
        const PensionValuation r = valued(e, kept);
        // The codes the check kept label a failure, so the message names the table that was really
        // asked for, not the one the row intended.
        const std::string what = kept.HolderRace.toStdString() + "/" + kept.HolderSex.toStdString();
        EXPECT_EQ(r.gross.toStdString(), c.gross) << what;
        EXPECT_EQ(r.postTax.toStdString(), c.postTax) << what;
        EXPECT_EQ(r.death.toStdString(), c.death) << what;
        EXPECT_EQ(r.periodText.toStdString(), c.period) << what;
    }
}

// A holder already past the payable age has no death risk before payment, and the period runs from
// the age now, 65 years 3 months, not from 65.
TEST(DefinedBenefit, PastThePayableAgeTheExpectancyIsTakenAtTheCurrentAge)
{
    PensionEntries e = example();
    e.CurrentAgeYrs = QStringLiteral("65");
    e.CurrentAgeMos = QStringLiteral("3");
    CalculatorsValues kept;
    const PensionValuation r = valued(e, kept);
    EXPECT_EQ(r.deathProbability, 0);
    EXPECT_EQ(r.death, QStringLiteral(" 0.00%"));
    // 65 less 65.25: a negative deferral means the payable date lies behind the holder.
    EXPECT_EQ(r.deferral, -0.25f);
    // The expectancy is interpolated by months between two table rows: nine twelfths of the row
    // for 65 and three twelfths of the row for 66.
    const double expectancy = 0.75 * maleTable().e[65] + 3 * maleTable().e[66] / 12;
    EXPECT_NEAR(r.period, expectancy, 1e-6);
    EXPECT_EQ(kept.PayableAgeYears, 65.f);
    // The typed payable months were 0; the holder's own 3 months take their place, while the
    // combined PayableAge stays at 65. The deferral of -0.25 depends on that difference.
    EXPECT_EQ(kept.PayableAgeMonths, 3.f);
    EXPECT_EQ(kept.PayableAge, 65.f);
    // Three months of deferral the other way raise the value.
    EXPECT_DOUBLE_EQ(r.deferralFactor, std::pow(double(r.monthlyFactor), -3.0));
}

// With payment ending at a fixed age, the period is the end age less the payable age, 80 less 65
// years 1 month, and no expectancy is used.
TEST(DefinedBenefit, PaidUntilAnAge)
{
    PensionEntries e = example();
    e.AtDeath = false;
    e.AgePayableYrs = QStringLiteral("65");
    e.AgePayableMos = QStringLiteral("1");
    e.AgeTerminateYrs = QStringLiteral("80");
    e.AgeTerminateMos = QStringLiteral("0");
    CalculatorsValues kept;
    const PensionValuation r = valued(e, kept);
    EXPECT_EQ(kept.PayableAge, 65.083336f);
    // 65.083336 is the single nearest to 65 and a twelfth, slightly high, so twelve times the
    // difference comes to 178.99997 instead of 179. Cutting that count straight to a whole number
    // would give 178 payments.
    EXPECT_EQ(float(r.payments), 178.99997f);
    EXPECT_EQ(r.periodText, QStringLiteral(" 14.92 Years"));
    // All 179 monthly payments, the first undiscounted: the count's single
    // precision shortfall loses none of them.
    const double v = r.monthlyFactor;
    // The closed form of 1 + v + ... + v^178, times 1,000: 179 terms, the first with no discount.
    EXPECT_NEAR(r.paymentSum, 1000 * (1 - std::pow(v, 179)) / (1 - v), 1e-6);
}

// Paid for life from 60 years 3 months, a woman: 9 x 24.7 + 3 x 23.9 = 294
// months, which comes out a hair below 294 in floating point. Each whole
// month is a payment, the last one too.
TEST(DefinedBenefit, AWholeNumberOfMonthsForLifeKeepsItsLastPayment)
{
    PensionEntries e = example();
    e.SexMale = false;
    e.SexFemale = true;
    e.CurrentAgeYrs = QStringLiteral("40");
    e.AgePayableYrs = QStringLiteral("60");
    e.AgePayableMos = QStringLiteral("3");
    CalculatorsValues kept;
    const PensionValuation r = valued(e, kept);
    const LifeTable& female = *FindLifeTable(QStringLiteral("arace"), QStringLiteral("f"));
    // These two rows make the month count whole. If the table changed, the case would no longer
    // test the rounding, so the test stops here.
    ASSERT_DOUBLE_EQ(female.e[60], 24.7);
    ASSERT_DOUBLE_EQ(female.e[61], 23.9);
    EXPECT_NEAR(r.payments, 294, 1e-9);
    const double v = r.monthlyFactor;
    EXPECT_NEAR(r.paymentSum, 1000 * (1 - std::pow(v, 294)) / (1 - v), 1e-6);
}

// An end age below the payable age is accepted, not refused: the period is 60 less 65, or -5
// years, and no payment is summed.
TEST(DefinedBenefit, AnEndBeforeThePayableAgeSumsNothing)
{
    PensionEntries e = example();
    e.AtDeath = false;
    e.AgeTerminateYrs = QStringLiteral("60");
    CalculatorsValues kept;
    const PensionValuation r = valued(e, kept);
    EXPECT_EQ(r.paymentSum, 0);
    // A zero amount is formatted as the dollar sign with no digit after it, so callers must not
    // expect "$0".
    EXPECT_EQ(r.gross, QStringLiteral(" $"));
    EXPECT_EQ(r.postTax, QStringLiteral(" $"));
    EXPECT_EQ(r.periodText, QStringLiteral("- 5.00 Years"));
}

// Pins two text rules: a period below one year has no leading zero, and a tax rate of 0 leaves the
// after-tax text empty instead of repeating the gross.
TEST(DefinedBenefit, AHalfYearAndNoTax)
{
    PensionEntries e = example();
    e.AtDeath = false;
    e.AgeTerminateYrs = QStringLiteral("65");
    e.AgeTerminateMos = QStringLiteral("6");
    e.TaxRate = QStringLiteral("0");
    CalculatorsValues kept;
    const PensionValuation r = valued(e, kept);
    EXPECT_EQ(r.periodText, QStringLiteral(" .50 Years"));
    EXPECT_TRUE(r.postTax.isEmpty());
    EXPECT_FALSE(r.gross.isEmpty());
}

// Both entries sit at their upper limits, 99 years and 12 months. Interpolation then gives row 99
// no weight and row 100 full weight, so the table has to reach index 100.
TEST(DefinedBenefit, NinetyNineYearsTwelveMonthsReadsAgeOneHundred)
{
    PensionEntries e = example();
    e.CurrentAgeYrs = QStringLiteral("99");
    e.CurrentAgeMos = QStringLiteral("12");
    CalculatorsValues kept;
    const PensionValuation r = valued(e, kept);
    EXPECT_EQ(r.periodText, QStringLiteral(" 2.00 Years")); // e(100) of all-races males
    EXPECT_DOUBLE_EQ(r.period, maleTable().e[100]);
    // The payable age becomes the whole current years: one year back.
    EXPECT_EQ(r.deferral, -1.f);
}

// Fault mended: whole years below the payable age with months past it made
// the death probability negative, which raised the value.
TEST(DefinedBenefit, TheDeathProbabilityIsNeverBelowZero)
{
    // The whole years are equal and only the months put the holder, at 65 years 8 months, past the
    // payable 65 years 6 months. A comparison of whole years alone would miss it.
    PensionEntries e = example();
    e.CurrentAgeYrs = QStringLiteral("65");
    e.CurrentAgeMos = QStringLiteral("8");
    e.AgePayableYrs = QStringLiteral("65");
    e.AgePayableMos = QStringLiteral("6");
    CalculatorsValues kept;
    const PensionValuation r = valued(e, kept);
    EXPECT_EQ(r.deathProbability, 0);
    EXPECT_EQ(r.death, QStringLiteral(" 0.00%"));
    // The figure agrees with 211 whole payments of 1,000 brought forward by two months of
    // discount, with nothing taken off for death.
    EXPECT_EQ(r.gross, QStringLiteral(" $152,710"));
}

// Fault mended: a huge pension overflowed the sum.
TEST(DefinedBenefit, APensionTooLargeToValueIsNoValue)
{
    // 1E308 still fits a double, so the check passes it; 216 payments of it do not fit. The ASSERT
    // on the check shows that the refusal comes from the valuation.
    PensionEntries e = example();
    e.PensionAmount = QStringLiteral("1E308");
    CalculatorsValues kept;
    ASSERT_EQ(CheckPensionEntries(e, kept).step, 0);
    EXPECT_FALSE(ValueDefinedBenefit(kept));
}

// Fault mended: a present value of $1 billion or more was refused. Every
// value a single holds is shown in full; past the single range there is none.
TEST(DefinedBenefit, AValuePastNineDigitsIsShownInFull)
{
    // A null gross means no value is expected at all, while a null postTax beside a gross just
    // leaves that text uncompared.
    struct Case {
        const char* pension;
        const char* gross; // nullptr: no value
        const char* postTax;
    };
    // The limit falls on the result, not the entry: 1E37 fits a single, but about 73 times it is
    // 7.3E38, past the largest single of about 3.4E38. In the first row the taxed figure is 12
    // above an exact .8 share, because the single nearest .8 is about .800000012.
    const Case cases[] = {
        { "14000000", " $1,025,618,821", " $820,495,069" },
        // 73,258.4872... per 1,000 a month, as the worked example has.
        { "13651000", " $1,000,051,609", " $800,041,299" },
        // The whole part is the whole number below; the sign leads.
        { "-13651000", "- $1,000,051,610", "- $800,041,300" },
        { "1000000000000000000000", " $73,258,487,242,237,200,000,000", " $58,606,790,667,099,000,000,000" },
        { "1E33", " $73,258,487,242,237,200,000,000,000,000,000,000", nullptr },
        { "1E37", nullptr, nullptr },
        { "1E40", nullptr, nullptr },
        { "-1E40", nullptr, nullptr },
    };
    for (const Case& c : cases) {
        PensionEntries e = example();
        e.PensionAmount = QString::fromLatin1(c.pension);
        CalculatorsValues kept;
        ASSERT_EQ(CheckPensionEntries(e, kept).step, 0);
        const auto r = ValueDefinedBenefit(kept);
        // Fatal on a mismatch, since the lines below read the optional and compare with a gross
        // that may be null.
        ASSERT_EQ(r.has_value(), c.gross != nullptr) << c.pension;
        if (!r) continue;
        EXPECT_EQ(r->gross.toStdString(), c.gross) << c.pension;
        if (c.postTax) {
            EXPECT_EQ(r->postTax.toStdString(), c.postTax) << c.pension;
        }
        // The probability and the period do not depend on the amount, so they stay those of the
        // worked example at any size.
        EXPECT_EQ(r->death, QStringLiteral(" 13.32%"));
        EXPECT_EQ(r->periodText, QStringLiteral(" 18.00 Years"));
    }
}

// Each case spoils a fresh copy of the valid example in one respect, so the step returned names
// the check that stopped it. Step 0 is a pass; a higher number is the first refusal met.
TEST(DefinedBenefit, TheEntryChecksInOrder)
{
    struct Case {
        const char* what;
        std::function<void(PensionEntries&)> change;
        int step;
        // The name of the entry box at fault. It is empty on a pass and also for the sex and race
        // options, steps 10 and 11, which have no box to name.
        const char* focus;
    };
    // Limits are tested on both sides: current age 99 passes and 100 does not, payable age 98
    // passes and 99 does not, months run to 12 inclusive, and a rate may be 0 but not 1.
    const Case cases[] = {
        { "current age 99", [](PensionEntries& e) { e.CurrentAgeYrs = QStringLiteral("99"); }, 0, "" },
        { "current age 100", [](PensionEntries& e) { e.CurrentAgeYrs = QStringLiteral("100"); }, 1, "CurrentAgeYrs" },
        { "current age 0", [](PensionEntries& e) { e.CurrentAgeYrs = QStringLiteral("0"); }, 1, "CurrentAgeYrs" },
        { "current age letters", [](PensionEntries& e) { e.CurrentAgeYrs = QStringLiteral("abc"); }, 1, "CurrentAgeYrs" },
        { "current age blank", [](PensionEntries& e) { e.CurrentAgeYrs = QStringLiteral(" "); }, 1, "CurrentAgeYrs" },
        { "payable age 98", [](PensionEntries& e) { e.AgePayableYrs = QStringLiteral("98"); }, 0, "" },
        { "payable age 99", [](PensionEntries& e) { e.AgePayableYrs = QStringLiteral("99"); }, 3, "AgePayableYrs" },
        { "months 12", [](PensionEntries& e) { e.CurrentAgeMos = QStringLiteral("12"); }, 0, "" },
        { "months 13", [](PensionEntries& e) { e.CurrentAgeMos = QStringLiteral("13"); }, 2, "CurrentAgeMos" },
        { "empty months", [](PensionEntries& e) { e.AgePayableMos = QString(); }, 0, "" },
        { "payable months 13", [](PensionEntries& e) { e.AgePayableMos = QStringLiteral("13"); }, 4, "AgePayableMos" },
        { "at death ignores end boxes",
            [](PensionEntries& e) {
                // Both texts would be refused if read; with payment until death they are skipped.
                e.AgeTerminateYrs = QStringLiteral("x");
                e.AgeTerminateMos = QStringLiteral("99");
            },
            0, "" },
        { "end age 60",
            [](PensionEntries& e) {
                e.AtDeath = false;
                // This end lies before the payable age of 65 and still passes; the valuation then
                // sums nothing.
                e.AgeTerminateYrs = QStringLiteral("60");
            },
            0, "" },
        { "end age 1",
            [](PensionEntries& e) {
                e.AtDeath = false;
                e.AgeTerminateYrs = QStringLiteral("1");
            },
            6, "AgeTerminateYrs" },
        { "end months 13",
            [](PensionEntries& e) {
                e.AtDeath = false;
                e.AgeTerminateYrs = QStringLiteral("70");
                e.AgeTerminateMos = QStringLiteral("13");
            },
            7, "AgeTerminateMos" },
        { "no sex", [](PensionEntries& e) { e.SexMale = false; }, 10, "" },
        { "no race",
            [](PensionEntries& e) {
                e.ModelGenderOnly = false;
                e.ModelDB = true;
            },
            11, "" },
        { "pension with dollars and commas", [](PensionEntries& e) { e.PensionAmount = QStringLiteral("$1,440.50"); }, 0, "" },
        { "negative pension", [](PensionEntries& e) { e.PensionAmount = QStringLiteral("-250"); }, 0, "" },
        { "zero pension", [](PensionEntries& e) { e.PensionAmount = QStringLiteral("0"); }, 0, "" },
        { "blank pension", [](PensionEntries& e) { e.PensionAmount = QStringLiteral(" "); }, 12, "PensionAmount" },
        { "discount 1", [](PensionEntries& e) { e.DiscountRate = QStringLiteral("1"); }, 13, "DiscountRate" },
        { "discount 5", [](PensionEntries& e) { e.DiscountRate = QStringLiteral("5"); }, 13, "DiscountRate" },
        { "discount 0", [](PensionEntries& e) { e.DiscountRate = QStringLiteral("0"); }, 0, "" },
        { "tax 0", [](PensionEntries& e) { e.TaxRate = QStringLiteral("0"); }, 0, "" },
        { "tax 1", [](PensionEntries& e) { e.TaxRate = QStringLiteral("1"); }, 14, "TaxRate" },
        // Only the pension has "$" and "," taken out; elsewhere the number
        // would end at them and be kept as another than the one typed.
        { "discount with a dollar", [](PensionEntries& e) { e.DiscountRate = QStringLiteral("$.05"); }, 13, "DiscountRate" },
        { "discount with a decimal comma", [](PensionEntries& e) { e.DiscountRate = QStringLiteral("0,05"); }, 13,
            "DiscountRate" },
        { "tax with a decimal comma", [](PensionEntries& e) { e.TaxRate = QStringLiteral("0,25"); }, 14, "TaxRate" },
        { "current age with a comma", [](PensionEntries& e) { e.CurrentAgeYrs = QStringLiteral("6,5"); }, 1,
            "CurrentAgeYrs" },
        { "payable months with a dollar", [](PensionEntries& e) { e.AgePayableMos = QStringLiteral("$6"); }, 4,
            "AgePayableMos" },
    };
    for (const Case& c : cases) {
        PensionEntries e = example();
        c.change(e);
        CalculatorsValues kept;
        const PensionEntryCheck check = CheckPensionEntries(e, kept);
        EXPECT_EQ(check.step, c.step) << c.what;
        EXPECT_EQ(check.focus, QString::fromLatin1(c.focus)) << c.what;
        // A message is present exactly when a step refused the entries.
        EXPECT_EQ(check.message.isEmpty(), c.step == 0) << c.what;
    }
}

// Reads back the stored numbers, which the valuation takes as its sole input, and then reuses the
// same object to show what a second and a refused check leave in it.
TEST(DefinedBenefit, WhatTheCheckKeeps)
{
    PensionEntries e = example();
    e.CurrentAgeYrs = QStringLiteral("64.9");
    e.PensionAmount = QStringLiteral("$1,440.50");
    e.DiscountRate = QStringLiteral(".045");
    e.HolderName = QStringLiteral("A. Holder");
    CalculatorsValues kept;
    ASSERT_EQ(CheckPensionEntries(e, kept).step, 0);
    // The typed 64.9 is cut to whole years, not rounded to 65.
    EXPECT_EQ(kept.HolderAgeYears, 64.f);
    // The dollar sign and comma are removed before reading. The amount is kept in double, while
    // the ages and the discount rate are compared as singles.
    EXPECT_EQ(kept.MonthlyPension, 1440.5);
    EXPECT_EQ(kept.PensionDiscountRate, 0.045f);
    EXPECT_EQ(kept.HolderRace, QStringLiteral("arace"));
    EXPECT_EQ(kept.HolderSex, QStringLiteral("m"));
    EXPECT_EQ(kept.LifeTableModel, 1);
    EXPECT_EQ(kept.PensionHolderName, QStringLiteral("A. Holder"));
    // No end age is read for a pension paid until death, so it stays 0.
    EXPECT_EQ(kept.TerminationAgeYears, 0.f);

    // By race: the race option gives the code.
    e.ModelGenderOnly = false;
    e.ModelDB = true;
    e.RaceHispanic = true;
    e.SexMale = false;
    e.SexFemale = true;
    ASSERT_EQ(CheckPensionEntries(e, kept).step, 0);
    EXPECT_EQ(kept.HolderRace, QStringLiteral("h"));
    EXPECT_EQ(kept.HolderSex, QStringLiteral("f"));
    EXPECT_EQ(kept.LifeTableModel, 2);

    // A refusal keeps what passed before it.
    e.CurrentAgeYrs = QStringLiteral("70");
    // The age is tested at step 1 and the discount at step 13, so the new 70 is stored while the
    // discount stays at .045 from the earlier pass. After a refusal the object mixes old and new
    // numbers and should not be valued.
    e.DiscountRate = QStringLiteral("2");
    EXPECT_EQ(CheckPensionEntries(e, kept).step, 13);
    EXPECT_EQ(kept.HolderAgeYears, 70.f);
    EXPECT_EQ(kept.PensionDiscountRate, 0.045f);
}

TEST(DefinedBenefit, APensionPastedWithItsLineEndsIsTheAmountItShows)
{
    // A cell, a pay stub or a mail: the amount with line ends, tabs or
    // blanks around it, or two figures that are no one amount.
    struct Case {
        const char* pasted;
        int step;
        double monthly;
    };
    // A tab between two figures must refuse the text: dropping it would read 1250 and 300 as
    // 1250300. Parentheses are refused too, so an amount written in accounting style is taken
    // neither as positive nor as negative.
    const Case cases[] = {
        {"1,250.00\r\n", 0, 1250},
        {"\r\n1,250.00", 0, 1250},
        {"\r\n$1,250.00\r\n", 0, 1250},
        {"\t1250\t", 0, 1250},
        {"  1,250.00  ", 0, 1250},
        {"1250\t300\r\n", 12, 0},
        {"(1,250.00)", 12, 0},
    };
    for (const Case& c : cases) {
        PensionEntries e = example();
        e.PensionAmount = QString::fromLatin1(c.pasted);
        CalculatorsValues kept;
        EXPECT_EQ(CheckPensionEntries(e, kept).step, c.step) << c.pasted;
        // Refused rows carry a placeholder 0 that is not compared.
        if (c.step == 0) {
            EXPECT_EQ(kept.MonthlyPension, c.monthly) << c.pasted;
        }
    }
}

// Fault mended: a PDF pay stub or a mail gives "$ 1,250.00" with a no-break
// or thin blank where the program shows a blank; the income windows took it
// as the amount it shows, this window refused it with no sign why. Such a
// blank now counts as the blank it looks like, around the amount and in it.
TEST(DefinedBenefit, APensionPastedWithNoBreakBlanksIsReadAsWithBlanks)
{
    struct Case {
        // Wide characters are needed because the thin and narrow blanks, U+2009 and U+202F, lie
        // outside Latin-1, which the previous test's narrow strings use.
        const char16_t* pasted;
        int step;
        double monthly;
    };
    const Case cases[] = {
        {u"$\u00A01,250.00", 0, 1250},
        {u"1,250.00\u00A0", 0, 1250},
        {u"\u2009$1,250.00\u202F", 0, 1250},
        {u"$ 1,250.00", 0, 1250},
        // Within the figure a blank of either kind leaves no one amount.
        {u"1\u00A0250.00", 12, 0},
        {u"1 250.00", 12, 0},
    };
    for (const Case& c : cases) {
        PensionEntries e = example();
        e.PensionAmount = QString::fromUtf16(c.pasted);
        CalculatorsValues kept;
        // Percent encoding makes the blanks visible in a failure message; printed raw, a no-break
        // blank and a plain one would look alike.
        const QByteArray name = e.PensionAmount.toUtf8().toPercentEncoding();
        EXPECT_EQ(CheckPensionEntries(e, kept).step, c.step) << name.constData();
        if (c.step == 0) {
            EXPECT_EQ(kept.MonthlyPension, c.monthly) << name.constData();
        }
    }
}

// Characters are removed without shortening the text: what is kept moves to the front and the
// freed places at the end become nul characters. "$1,234.50" has nine characters and becomes the
// seven of "1234.50" plus two nuls.
TEST(DefinedBenefit, TheRemoverKeepsBlanks)
{
    struct Case {
        const char* in;
        const char* kept;
        int nuls;
    };
    // "1 000" comes back unchanged: the blank stays, so the two parts are not joined into 1000.
    for (const Case c : { Case { "$1,234.50", "1234.50", 2 }, Case { "$$5", "5", 2 }, Case { "1 000", "1 000", 0 },
             Case { "12", "12", 0 }, Case { "", "", 0 } }) {
        QString text = QString::fromLatin1(c.in);
        RemovePensionCurrencyChars(text);
        // QString compares its full length, nuls included, so a result cut short to "1234.50"
        // would fail here.
        EXPECT_EQ(text, QString::fromLatin1(c.kept) + QString(c.nuls, QChar(0))) << c.in;
    }
}
