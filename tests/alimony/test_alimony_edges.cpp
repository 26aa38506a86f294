// The alimony model's bands swept at each edge: a hair below, at and above
// every score band, year edge and income step, against a small model of the
// one rule. Scores and years are single precision, as the model keeps them.
#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindows.h"
#include "common/SharedValues.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<float> Near(float edge)
{
    // The outer two are the neighbouring floats, which catch a < written for a <=. Near 193,354
    // floats lie 1/64 apart, so there the 0.01 steps round to those same neighbours.
    return { std::nextafter(edge, -INFINITY), float(edge - 0.01), edge, float(edge + 0.01),
        std::nextafter(edge, INFINITY) };
}

// The term row the rules choose, with "#" for the number it shows.
std::pair<std::string, std::string> TermModel(float a, float s, float y)
{
    // Products with 0.3, 0.45 and 0.46 are taken in double, while the one with 3.3f stays in
    // float. Changing either can move a result across its edge. The rows below are tried in order
    // and the first match wins.
    const double yd = y;
    if (s >= 83 && a > 0)
        return { " Alimony Should Not Be Limited By Any Term Of Years.", "" };
    if (s >= 78 && s < 83 && y >= 22 && a > 0)
        return { " Permanent Alimony Is Advised.", " A Term, If Chosen, Should Run For # Years." };
    if (s >= 78 && s < 83 && y < 22 && a > 0)
        return { " Permanent Alimony Should Be Considered.", " Long Term Alimony Should Run For # Years." };
    if (s >= 73 && s < 78 && y >= 20 && a > 0)
        return { " Permanent Alimony Could Be Considered.",
            yd * 0.46 > 6 ? " Alimony Should Continue For # Years." : " Alimony Should Continue For 6 Years." };
    // 6 years is the floor: a marriage of 12 years gives 5.4 and so the fixed text, one of 16
    // gives 7.2 and shows the number.
    if (s >= 73 && s < 78 && y < 20 && a > 0)
        return { yd * 0.45 > 6 ? " Alimony Should Continue For # Years." : " Alimony Should Continue For 6 Years.",
            "" };
    if (s >= 66 && s < 73 && a > 0)
        return { " Alimony Should Run For A Period Of # Years.", "" };
    if (s >= 60 && s < 66 && y >= 17.8f && a > 0)
        return { " Alimony Should Run For A period Between 6 And # Years.", "" };
    // A third of the marriage above 5 years: the period reads from 5 up.
    if (s >= 60 && s < 66 && y < 17.8f && a > 0)
        return { std::round(double((y * 3.3f) / 10) * 10) > 50
                ? " Alimony Should Run For A Period Between 5 And # Years."
                : " Alimony Should Run For A Period Between # And 5 Years.",
            "" };
    if (s >= 50 && s < 60 && yd * 0.3 <= 5 && a > 0)
        return { " Alimony Should Run For # To 5 Years.", "" };
    if (s >= 50 && s < 60 && yd * 0.3 > 5 && a > 0)
        return { " Alimony Should Run For 5 To # Years.", "" };
    // This row and the next take every zero award, so the bands after them see positive awards
    // only.
    if (s < 50 && a == 0)
        return { " Barring Unusual Circumstances, This Case Does Not Justify An Award.", "" };
    if (s >= 50 && a == 0)
        return { " While This Case Has Alimony Aspects, No Award Is Suggested.",
            " A Greater Income Differential Would Justify An Award." };
    // Picks the wording by three tenths of the marriage: 8 years give 2.4 and index 0, 12 give 3.6
    // and index 1, 15 give 4.5 and index 2. Exactly 3 belongs to index 1.
    const int length = yd * 0.3 < 3 ? 0 : yd * 0.3 <= 4.2 ? 1 : 2;
    if (s >= 25 && s < 50) {
        const char* first[] = { " Alimony Should Run For # Years.", " Three Years Of Alimony Should Be Awarded.",
            " Alimony Should Run From 3 To 5 Years." };
        return { first[length], length == 0 ? " Assuming An Award, The Maximum Duration Is 3 Years." : "" };
    }
    if (s >= 19 && s < 25) {
        const char* first[] = { " If Alimony Is Awarded, Alimony Should Run For # Years.",
            " If Alimony is Awarded, A Maximum Duration Of 3 Years Is Suggested.",
            " If Alimony is Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested." };
        return { first[length], length == 0 ? " Assuming An Award, A Period No Longer Than 3 Years is Suggested." : "" };
    }
    const char* second[] = { " But If Awarded, Alimony Should Run For # Years.",
        " But If Awarded, A Maximum Duration Of 3 Years Is Suggested.",
        " But If Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested." };
    return { " No Alimony Is Recommended.", second[length] };
}

std::string Template(const QString& line)
{
    // Matches numbers with one decimal, so "4.8" becomes "#" while fixed bounds such as 5 or 6
    // stay and are compared as text. A second decimal would leave a digit behind and fail the
    // test. The size of the number is not checked here.
    static const QRegularExpression number(QStringLiteral("\\d+\\.\\d"));
    return QString(line).replace(number, QStringLiteral("#")).toStdString();
}

TEST(AlimonyEdges, TermRowAtEveryScoreAndYearEdge)
{
    std::vector<float> scores;
    for (float edge : { 19.0f, 25.0f, 50.0f, 60.0f, 66.0f, 73.0f, 78.0f, 83.0f })
        for (float s : Near(edge))
            scores.push_back(s);
    // Years where a row or a length changes: 0.3 x Y at 3, 4.2 and 5; 0.45 x Y
    // at 6; 17.8, 20 and 22; and 16 years, whose third is past 5.
    std::vector<float> years;
    for (float edge : { 10.0f, 14.0f, float(5 / 0.3), float(6 / 0.45), 16.0f, 17.8f, 20.0f, 22.0f })
        for (float y : Near(edge))
            years.push_back(y);
    // 0 reaches the rows for no award, and 1 and 250 those for a positive one. With 40 scores and
    // 40 years this makes 4,800 cases.
    for (float a : { 0.0f, 1.0f, 250.0f })
        for (float s : scores)
            for (float y : years) {
                const auto [line1, line2] = TermModel(a, s, y);
                const AlimonyTermLines t = AlimonyTermFor(a, s, y);
                // Every combination must find a row, which shows that the bands leave no gap
                // between them.
                EXPECT_TRUE(t.matched);
                EXPECT_EQ(Template(t.line1), line1) << "score " << s << ", years " << y << ", award " << a;
                EXPECT_EQ(Template(t.line2), line2) << "score " << s << ", years " << y << ", award " << a;
            }
}

TEST(AlimonyEdges, ScoreTermsEitherSideOfEachEdge)
{
    // The side an edge belongs to matters where the pieces do not meet: 10 years give 23.5 x 0.35
    // = 8.225, but a hair more gives about 8.155. Just under 20 gives about 24.605, and 20 itself
    // 24.5.
    auto years = [](double y) {
        if (y <= 5)
            return 0.0;
        if (y <= 10)
            return (y - 5) * 4.7 * 0.35;
        if (y < 20)
            return ((y - 10) * 4.7 + 23.3) * 0.35;
        if (y < 30)
            return ((y - 21) * 3 + 73) * 0.35;
        return 35.0;
    };
    // These pieces do meet at their edges, with 0 at 30, 1 at 35, 4 at 45 and 10 at 60.
    auto age = [](double a) {
        if (a <= 30)
            return 0.0;
        if (a <= 35)
            return (a - 30) * 0.2;
        if (a <= 45)
            return (a - 35) * 3 * 0.1 + 1;
        if (a < 60)
            return (a - 45) * 0.4 + 4;
        return 10.0;
    };
    for (float edge : { 5.0f, 10.0f, 20.0f, 30.0f })
        for (float y : Near(edge))
            EXPECT_NEAR(AlimonyYearsTerm(y), years(y), 1e-9) << y;
    for (float edge : { 30.0f, 35.0f, 45.0f, 60.0f })
        for (float a : Near(edge))
            EXPECT_NEAR(AlimonyAgeTerm(a), age(a), 1e-9) << a;

    // The gap allowance at 20,000 and 193,354, and the rest at 0 and 42,000.
    auto income = [](double claim, double payer) {
        const double d = payer - claim;
        // The allowance jumps from 0 to 500 at a gap of 20,000 and then climbs to just under
        // 42,000 at the upper edge. A claimant at 42,000 with a payer at 62,000 keeps 41,500, and
        // the 500 missing to 42,000 gives a term of about 0.357.
        const double g = d < 20'000 ? 0 : d == 20'000 ? 500 : d < 193'354 ? (d - 20'000) * 0.2393939 + 500 : 42'000;
        const double r = claim - g;
        return r <= 0 ? 30 : r < 42'000 ? 0.71428571428 * (42'000 - r) / 1'000 : 0.0;
    };
    for (float claim : { 0.0f, 10'000.0f, 41'999.99f, 42'000.0f, 42'000.01f, 60'000.0f, 84'000.0f })
        for (float gapEdge : { 20'000.0f, 193'354.0f })
            for (float gap : Near(gapEdge)) {
                // The float sum can round the gap back onto its edge: 84,000 plus the float just
                // below 20,000 is 104,000. The model is therefore given the rounded payer income,
                // as the tested function is, and not the gap.
                const float payer = claim + gap;
                EXPECT_NEAR(AlimonyIncomeTerm(claim, payer), income(claim, payer), 1e-9)
                    << claim << " and " << payer;
            }
}

TEST(AlimonyEdges, FloorsAndCapsAtTheirEdges)
{
    resetShared();
    HeadlessAlimonyWindows windows;
    SetAlimonyWindows(&windows);
    SharedValues& s = shared();
    s.MinorChildren = 0;
    // Score 60 (no low-score rule), claimant gross around 80,000, payer's
    // half around the award.
    auto model = [&](float award) {
        // Reads the incomes and the score through s when called, so they must be set first. The
        // order counts: the floor and the weak-case rule come before the reduction, and the cap at
        // half the payer's income applies to the reduced award.
        double a = award;
        if (a < 250)
            a = 0;
        if (s.AlimonyCaseScore < 19 && double(s.PayerGrossIncome) - s.ClaimGrossIncome < 70'000)
            a = 0;
        // The cut starts with a step: just above 80,000 it is about 1%, turning 20,000 into
        // 19,800. It reaches its limit of 0.9 at 970,000, where 2,000 is left.
        if (a > 0 && s.ClaimGrossIncome > 80'000)
            a *= 1 - std::min((double(s.ClaimGrossIncome) - 70'000) * 0.02 / 20'000, 0.9);
        if (double(s.PayerGrossIncome) / 2 < a)
            a = double(s.PayerGrossIncome) / 2;
        return a;
    };
    s.AlimonyCaseScore = 60;
    for (float claim : { 79'999.99f, 80'000.0f, 80'000.01f, 969'999.0f, 970'000.0f, 970'001.0f })
        for (float award : { 249.99f, 250.0f, 250.01f, 20'000.0f }) {
            s.ClaimGrossIncome = claim;
            // Half of this is far above the awards tried, so the cap stays out of the way while
            // the claimant's income is swept.
            s.PayerGrossIncome = 3'000'000;
            EXPECT_NEAR(LimitAlimonyAward(award), model(award), 0.01) << claim << ", award " << award;
        }
    for (float payer : { 39'999.98f, 40'000.0f, 40'000.02f }) {
        // With no claimant income there is no reduction, which leaves the payer's half to decide:
        // 39,999.98 caps 20,000 at 19,999.99.
        s.ClaimGrossIncome = 0;
        s.PayerGrossIncome = payer;
        EXPECT_NEAR(LimitAlimonyAward(20'000), model(20'000), 0.01) << payer;
    }
    // The very weak case at a score of 19 and a gap of 70,000.
    for (float score : { 18.99f, 19.0f })
        for (float gap : { 69'999.99f, 70'000.0f }) {
            // The award falls to 0 only with both 18.99 and 69,999.99. A score of 19 or a gap of
            // 70,000 is enough to keep the 20,000, and half of the payer's income is well above
            // it.
            s.AlimonyCaseScore = score;
            s.ClaimGrossIncome = 0;
            s.PayerGrossIncome = gap;
            // The gap that a score calls for grows as the score falls, and a shortfall lowers the
            // award by 35% of what is missing, but not below 0. For the scores here it is about
            // 65,800.
            const float q = float(1'250'000.0 / score);
            const double lowered = std::max(20'000 - (double(q) - gap) * 0.35, 0.0);
            EXPECT_NEAR(LimitAlimonyAward(20'000), q > gap ? model(float(lowered)) : model(20'000), 0.01)
                << score << ", gap " << gap;
        }
    // The windows object lives on this test's stack, so the pointer to it must be taken back
    // before the test ends. EXPECT does not leave the test on failure, so a failed check still
    // gets here.
    SetAlimonyWindows(nullptr);
}

} // namespace
