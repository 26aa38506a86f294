/*
 * Checks the parenting-time arithmetic and report wording without a form or a printer.
 * DeriveChildTime completes one child's nights and shares from a single box, ComputeTierNights
 * averages the youngest children for each family size, ParentingTimeFactor weighs two averages
 * against each other, and BuildTimeReport turns the results into labelled rows. Per-child arrays
 * start with the youngest at index 0, whereas tier arrays are indexed by family size from 1, so
 * their element 0 is unused. A year counts 365 nights throughout.
 */
#include "parenting/ParentingTime.h"

#include <gtest/gtest.h>

namespace {
// Fills from the youngest child up and leaves the rest at 0. The array has seven elements, so a
// list may hold at most seven values.
std::array<float, 7> nights(std::initializer_list<float> values)
{
    std::array<float, 7> a{};
    int i = 0;
    for (float v : values) a[i++] = v;
    return a;
}
}

TEST(DeriveChildTime, EachBoxGivesTheOtherThree)
{
    struct Case {
        TimeBox box;
        float value;
        ChildTime expected;
    };
    const Case cases[] = {
        {TimeBox::ClaimDays, 182.5f, {182.5f, 182.5f, 0.5f, 0.5f}},
        {TimeBox::ClaimDays, 0, {0, 365, 0, 1}},
        {TimeBox::ClaimDays, 365, {365, 0, 1, 0}},
        {TimeBox::ClaimDays, 400, {400, -35, 400.0f / 365, -35.0f / 365}},
        {TimeBox::PayerDays, 0, {365, 0, 1, 0}}, // letters typed count as 0 nights
        {TimeBox::PayerDays, 100, {265, 100, 265.0f / 365, 100.0f / 365}},
        {TimeBox::PercentOfTimeValue, 0.3f, {109.5f, 255.5f, 0.3f, 0.7f}},
        {TimeBox::PayerPerCent, 0.25f, {273.75f, 91.25f, 0.75f, 0.25f}},
    };
    for (const Case& c : cases) {
        const ChildTime t = DeriveChildTime(c.box, c.value);
        EXPECT_FLOAT_EQ(t.claimNights, c.expected.claimNights) << int(c.box) << " " << c.value;
        EXPECT_FLOAT_EQ(t.payerNights, c.expected.payerNights) << int(c.box) << " " << c.value;
        EXPECT_FLOAT_EQ(t.claimShare, c.expected.claimShare) << int(c.box) << " " << c.value;
        EXPECT_FLOAT_EQ(t.payerShare, c.expected.payerShare) << int(c.box) << " " << c.value;
    }
}

TEST(ComputeTierNights, MeansOfTheYoungestChildrenToOneDecimalHalvesToEven)
{
    struct Case {
        const char* name;
        std::array<float, 7> children;
        int n;
        // These lists start at size 1 in element 0, hence the k - 1 in the loop below.
        std::vector<float> claim, payer; // family sizes 1..n
    };
    const Case cases[] = {
        {"one child", nights({182.5f}), 1, {182.5f}, {182.5f}},
        {"halfway average", nights({100, 100, 100, 101}), 4, {100, 100, 100, 100.2f}, {265, 265, 265, 264.8f}},
        {"thirds", nights({0, 365, 365}), 3, {0, 182.5f, 243.3f}, {365, 182.5f, 121.7f}},
        {"six of eight minors", nights({10, 20, 30, 40, 50, 60}), TierChildCount(8), {10, 15, 20, 25, 30, 35},
            {355, 350, 345, 340, 335, 330}},
        {"three-quarter tie goes up to even", nights({100, 100, 100, 103}), 4, {100, 100, 100, 100.8f},
            {265, 265, 265, 264.2f}},
    };
    for (const Case& c : cases) {
        std::array<float, 7> claim{}, payer{};
        // The count has to be capped already: the tier arrays end at index 6, so the eight-minor
        // case passes TierChildCount(8), which is 6.
        ComputeTierNights(c.children, c.n, claim, payer);
        for (int k = 1; k <= c.n; ++k) {
            EXPECT_EQ(claim[k], c.claim[k - 1]) << c.name << " size " << k;
            EXPECT_EQ(payer[k], c.payer[k - 1]) << c.name << " size " << k;
        }
    }
}

TEST(ComputeTierNights, SizesAboveTheCountKeepTheirValues)
{
    std::array<float, 7> claim{}, payer{};
    // Marker values that no average here produces, so an element that was written by mistake shows
    // up.
    claim.fill(77);
    payer.fill(88);
    // The third child's 300 nights lie beyond the count of 2 and must not enter: (100 + 200) / 2 =
    // 150, leaving 215.
    ComputeTierNights(nights({100, 200, 300}), 2, claim, payer);
    EXPECT_EQ(claim[2], 150);
    EXPECT_EQ(payer[2], 215);
    EXPECT_EQ(claim[3], 77);
    EXPECT_EQ(payer[3], 88);
    EXPECT_EQ(claim[0], 77) << "element 0 has no meaning and is not written";

    // A count of 0 divides nothing and writes nothing, so size 1 still holds the 100 of the first
    // call.
    ComputeTierNights(nights({100}), 0, claim, payer);
    EXPECT_EQ(claim[1], 100) << "no minors: nothing changes";
}

// Counts up to six pass unchanged, zero included; anything larger is held at 6 so that it can
// index the tier arrays.
TEST(TierChildCount, SixStandsForSixOrMore)
{
    EXPECT_EQ(TierChildCount(0), 0);
    EXPECT_EQ(TierChildCount(3), 3);
    EXPECT_EQ(TierChildCount(6), 6);
    EXPECT_EQ(TierChildCount(8), 6);
}

// Unlike the tier averages this one keeps its full precision: 401 / 4 stays 100.25, where the tier
// shows 100.2.
TEST(AllChildrenAverage, NotRoundedAndCompletedFromThePayersRemainder)
{
    EXPECT_EQ(AllChildrenAverage(nights({100, 100, 100, 101}), 4), 100.25f);
    EXPECT_EQ(AllChildrenAverage(nights({0, 365, 365}), 3), 730.0f / 3);
    // (5 x 60 + 90) / 6 = 65; the 500 in the seventh element would change the result if it were
    // counted.
    EXPECT_EQ(AllChildrenAverage(nights({60, 60, 60, 60, 60, 90, 500}), 6), 65) << "the seventh child is not held";

    const AverageTime a = CompleteAverage(100.25f);
    EXPECT_EQ(a.payerNights, 264.75f);
    EXPECT_FLOAT_EQ(a.payerShare, 264.75f / 365);
    EXPECT_FLOAT_EQ(a.claimShare, 100.25f / 365);
    EXPECT_EQ(a.claimNightsShown, 100.25f);
}

// The check sees text that is still being typed, so an empty box and a lone point have to pass or
// ".3" could not be entered. The refused 1.096 and -.096 are the shares that 400 nights would
// give: 400 / 365 and -35 / 365.
TEST(ShareTextPasses, EmptyAndPointWhileTypingOtherwiseZeroToOne)
{
    struct Case {
        const char* text;
        bool passes;
    };
    const Case cases[] = {
        {"", true}, {".", true}, {"0", true}, {"1", true}, {".3", true}, {"0.5 ", true}, {"1.", true},
        {"1.5", false}, {"1.096", false}, {"-.096", false}, {"abc", false}, {"-", false}, {"..", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareTextPasses(QString::fromLatin1(c.text)), c.passes) << c.text;
}

// The factor is own^2.5 / (own^2.5 + other^2.5), so swapping the two sides gives factors that add
// up to 1, as with 100 and 265 nights.
TEST(ParentingTimeFactor, NightsToThePowerTwoAndAHalf)
{
    struct Case {
        double own, other, factor;
    };
    // 100^2.5 = 100000; 265^2.5 = 70225 x 16.27882 = 1143180.2
    // 150^2.5 = 275567.6; 215^2.5 = 677791.5
    const Case cases[] = {
        {182.5, 182.5, 0.5},
        {100, 265, 100000.0 / 1243180.2},
        {265, 100, 1143180.2 / 1243180.2},
        {150, 215, 275567.6 / 953359.1},
        {0, 365, 0},
        {365, 0, 1},
    };
    for (const Case& c : cases) {
        const auto f = ParentingTimeFactor(c.own, c.other);
        // The result is optional, so it is asserted before it is dereferenced.
        ASSERT_TRUE(f.has_value()) << c.own;
        EXPECT_NEAR(*f, c.factor, 1e-6) << c.own << " against " << c.other;
    }
    EXPECT_FALSE(ParentingTimeFactor(-10, 375).has_value()) << "a negative average has no power 2.5";
    // With no nights on either side the sum is 0 and there is nothing to divide by, so no factor
    // is returned.
    EXPECT_FALSE(ParentingTimeFactor(0, 0).has_value());
}

// A child's label depends on the count as well as the index: index 3 is the oldest of four but the
// second oldest of five. Past six minors the last row stands for several children and reads
// "Oldest Child(ren)".
TEST(ReportLabels, ByChildAndByFamilySize)
{
    struct Case {
        int n;
        std::vector<const char*> byIndex; // index 0 (youngest) upwards
    };
    const Case cases[] = {
        {1, {"Only Child"}},
        {2, {"Youngest Child", "Oldest Child"}},
        {3, {"Youngest Child", "Middle Child", "Oldest Child"}},
        {4, {"Youngest Child", "2nd Youngest Child", "2nd Oldest Child", "Oldest Child"}},
        {5, {"Youngest Child", "2nd Youngest Child", "Middle Child", "2nd Oldest Child", "Oldest Child"}},
        {6, {"Youngest Child", "2nd Youngest Child", "Middle Child", "3rd Oldest Child", "2nd Oldest Child",
                "Oldest Child"}},
        {8, {"Youngest Child", "2nd Youngest Child", "Middle Child", "3rd Oldest Child", "2nd Oldest Child",
                "Oldest Child(ren)"}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < int(c.byIndex.size()); ++i)
            EXPECT_EQ(ChildRowLabel(c.n, i), QString::fromLatin1(c.byIndex[i])) << c.n << " index " << i;
    // Index 2 is past the second child, and such a row gets an empty label.
    EXPECT_EQ(ChildRowLabel(2, 2), QString());

    EXPECT_EQ(FamilySizeLabel(3, 1), QStringLiteral("1 Child"));
    EXPECT_EQ(FamilySizeLabel(5, 4), QStringLiteral("4 Children"));
    // Exactly six minors are "6 Children"; "or More" appears once the real count exceeds the six
    // rows.
    EXPECT_EQ(FamilySizeLabel(6, 6), QStringLiteral("6 Children"));
    EXPECT_EQ(FamilySizeLabel(7, 6), QStringLiteral("6 or More Children"));
}

// The inputs run youngest first and the rows come out the other way round, largest family size and
// oldest child on top. The factors are worked out from the tier averages, 150 against 215 and 100
// against 265.
TEST(BuildTimeReport, RowsOldestFirstWithTheirFactors)
{
    std::array<float, 7> claimTier{}, payerTier{};
    ComputeTierNights(nights({100, 200}), 2, claimTier, payerTier);
    const TimeReportTable t = BuildTimeReport(2, nights({100, 200}), nights({265, 165}), claimTier, payerTier);
    ASSERT_TRUE(t.ok);
    // Joins a row's three texts so that one comparison covers label and both amounts.
    auto row = [](const TimeReportRow& r) { return (r.label + u'|' + r.claim + u'|' + r.payer).toStdString(); };
    ASSERT_EQ(t.byChild.size(), 2u);
    EXPECT_EQ(row(t.byChild[0]), "Oldest Child|200.0|165.0");
    EXPECT_EQ(row(t.byChild[1]), "Youngest Child|100.0|265.0");
    ASSERT_EQ(t.byFamilySize.size(), 2u);
    EXPECT_EQ(row(t.byFamilySize[0]), "2 Children|150.0|215.0");
    EXPECT_EQ(row(t.byFamilySize[1]), "1 Child|100.0|265.0");
    ASSERT_EQ(t.factors.size(), 2u);
    EXPECT_EQ(row(t.factors[0]), "2 Children|.289|.711");
    EXPECT_EQ(row(t.factors[1]), "1 Child|.080|.920");
}

TEST(BuildTimeReport, OneChildHalfTheYearZeroNightsAndEightMinors)
{
    std::array<float, 7> claimTier{}, payerTier{};
    claimTier[1] = payerTier[1] = 182.5f;
    TimeReportTable t = BuildTimeReport(1, nights({182.5f}), nights({182.5f}), claimTier, payerTier);
    ASSERT_EQ(t.byChild.size(), 1u);
    ASSERT_EQ(t.factors.size(), 1u);
    EXPECT_EQ(t.byChild[0].label, QStringLiteral("Only Child"));
    EXPECT_EQ(t.byChild[0].claim, QStringLiteral("182.5"));
    EXPECT_EQ(t.byFamilySize[0].payer, QStringLiteral("182.5"));
    EXPECT_EQ(t.factors[0].claim, QStringLiteral(".500"));
    EXPECT_EQ(t.factors[0].payer, QStringLiteral(".500"));

    // The arrays are reused and only size 1 changes. Numbers below 1 are printed without a leading
    // zero, so zero nights read ".0" and a zero factor ".000".
    claimTier[1] = 0;
    payerTier[1] = 365;
    t = BuildTimeReport(1, nights({0}), nights({365}), claimTier, payerTier);
    ASSERT_EQ(t.factors.size(), 1u);
    EXPECT_EQ(t.factors[0].claim, QStringLiteral(".000"));
    EXPECT_EQ(t.factors[0].payer, QStringLiteral("1.000"));
    EXPECT_EQ(t.byChild[0].claim, QStringLiteral(".0"));

    const auto six = nights({1, 2, 3, 4, 5, 6});
    std::array<float, 7> sixClaim{}, sixPayer{};
    ComputeTierNights(six, TierChildCount(8), sixClaim, sixPayer);
    // The report takes the real count, 8, for its labels, while the tiers were filled with the
    // capped 6. Six rows result, and the top average is (1 + 2 + 3 + 4 + 5 + 6) / 6 = 3.5.
    t = BuildTimeReport(8, six, six, sixClaim, sixPayer);
    ASSERT_TRUE(t.ok);
    ASSERT_EQ(t.byChild.size(), 6u);
    EXPECT_EQ(t.byChild[0].label, QStringLiteral("Oldest Child(ren)"));
    ASSERT_EQ(t.byFamilySize.size(), 6u);
    EXPECT_EQ(t.byFamilySize[0].label, QStringLiteral("6 or More Children"));
    EXPECT_EQ(t.byFamilySize[0].claim, QStringLiteral("3.5"));
    ASSERT_EQ(t.factors.size(), 6u);
    EXPECT_EQ(t.factors[0].label, QStringLiteral("6 or More Children"));

    // ParentingTimeFactor has no value for -10 against 375, and ok reports that to the caller.
    claimTier[1] = -10;
    payerTier[1] = 375;
    t = BuildTimeReport(1, nights({-10}), nights({375}), claimTier, payerTier);
    EXPECT_FALSE(t.ok) << "a damaged case's negative average fails the report";
}
