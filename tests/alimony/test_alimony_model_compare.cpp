// The alimony recommendation against a second, independent working of its
// rules over many random cases: case score and sentence, target share, gap
// factor, floors and caps, term lines and present value.
#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindows.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

// Draws random cases, works each through a local Model function and through the program's own
// function, and fails where the two disagree. The score and award-limit comparisons hand their
// inputs to the program through the shared values, so these must be filled before the call; the
// other comparisons pass arguments. The fixture resets the shared values and installs silent
// windows before each test. Sentences are compared as exact text, and PrintTo makes googletest
// show a differing QString as readable words.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Bound once at start-up, so resetShared() has to clear this same object in place for the tests to
// see the reset.
SharedValues& s = shared();
const QString kCrLf = QStringLiteral("\r\n");

// The score comparison can run 20,000 calculations; with these calls doing nothing, it reads the
// score and sentence from the shared values instead.
class QuietWindows : public HeadlessAlimonyWindows {
public:
    void ShowCaseScore(const QString&) override { }
    void ShowCaseStrength(const QString&) override { }
    void ShowTaxNote(const QString&) override { }
    void ShowAlimonyResults() override { }
};

// googletest builds a new fixture for each test, so the generator restarts from the same seed and
// a test's cases do not depend on which tests ran before it.
class AlimonyCompare : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetShared();
        SetAlimonyWindows(&w);
    }
    // The installed pointer refers to the member w, which dies with the fixture, so it is
    // withdrawn first.
    void TearDown() override { SetAlimonyWindows(nullptr); }
    QuietWindows w;
    std::mt19937 rng { 20261214 };
    float pick(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    // Both ends can be drawn here, while pick leaves out its upper end.
    int pickInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    // Whole values and hundredths now and then, so band edges get hit.
    float rough(float lo, float hi)
    {
        const float v = pick(lo, hi);
        // A quarter of the draws become whole, a quarter become hundredths and half stay as drawn.
        // Rounding can step outside the range asked for: rough(0.01f, 99.9f) can return 0 or 100.
        switch (pickInt(0, 3)) {
        case 0: return std::round(v);
        case 1: return std::round(v * 100) / 100;
        default: return v;
        }
    }
};

// ---- the model, worked from the rules alone ----

struct Score {
    float score;
    QString text;
};

// Adds six terms, holds the sum to 1 through 100 and chooses the sentence from that sum before
// rounding it. A sum of 18.996 therefore gets the sentence for under 19 although the score
// returned is 19.00.
Score ModelScore(float y, float a, int n, float skill, int care, float cg, float pg)
{
    double yt;
    // Fifteen years give (5 * 4.7 + 23.3) * 0.35 = 16.38. The branches do not quite meet: just
    // under 20 years gives about 24.6, and 20 itself gives 24.5.
    if (y <= 5) yt = 0;
    else if (y <= 10) yt = (y - 5.0) * 4.7 * 0.35;
    else if (y < 20) yt = ((y - 10.0) * 4.7 + 23.3) * 0.35;
    else if (y == 20) yt = 24.5;
    else if (y < 30) yt = ((y - 21.0) * 3 + 73) * 0.35;
    else yt = 35;
    double at;
    // These pieces join without a jump: 1 at age 35, 4 at 45 and 10 at 60.
    if (a <= 30) at = 0;
    else if (a <= 35) at = (a - 30.0) * 0.2;
    else if (a <= 45) at = (a - 35.0) * 3 * 0.1 + 1;
    else if (a < 60) at = (a - 45.0) * 0.4 + 4;
    else at = 10;
    const double ct = n == 0 ? -5 : n == 1 ? 5 : n == 2 ? 7.5 : n == 3 ? 10 : n == 4 ? 12.5 : 15;
    const double d = double(pg) - double(cg);
    double g;
    // The term jumps from 0 to 500 at a difference of exactly 20,000, then climbs to about 42,000
    // at 193,354, where it stays.
    if (d < 20000) g = 0;
    else if (d == 20000) g = 500;
    else if (d < 193354) g = (d - 20000.0) * 0.2393939 + 500;
    else g = 42000;
    const double r = cg - g;
    // Falls evenly from 30 points at r = 0 to none at 42,000. With 30,000 against 100,000, g is
    // about 12,470, r about 17,530 and the term about 17.48.
    const double it = r <= 0 ? 30 : r < 42000 ? 0.71428571428 * (42000 - r) / 1000 : 0;
    double care_t = 0;
    // The caregiver code counts only when children were born.
    if (n != 0) care_t = care == 2 ? -1 : care == 3 ? -15 : 0;
    // Narrowed to single precision before the band tests below, so a sum close to an edge is
    // judged by its single value.
    float sc = float(yt + at + ct + skill + it + care_t);
    if (sc <= 1) sc = 1;
    // The terms can pass 100: 35 + 10 + 15 + 15 + 30 is 105 with a skill score of 15.
    if (sc > 100) sc = 100;
    QString t;
    const QString v1 = QStringLiteral(" This Represents A Very Weak Claim For Alimony.");
    // The first matching band wins, so the order matters. Below 25 the wording turns on an income
    // difference of 70,000, from 25 to below 50 on one of 30,000, and from 50 up on the score
    // alone.
    if (sc < 19) t = d < 70000 ? v1 : QStringLiteral(" This Is A Very Weak Case. Only Income Differential Is Compelling.");
    else if (sc < 25) t = d < 70000 ? v1 : QStringLiteral(" This Is A Weak Case. Income Differential May Merit Some Consideration.");
    else if (sc < 42)
        t = d >= 30000 ? QStringLiteral(" This Represents An Arguable Case For Alimony,") + kCrLf
                + QStringLiteral(" Due To The Parties' Income Differential.")
                       : QStringLiteral(" This Is A Moderately Weak Alimony Case,") + kCrLf
                + QStringLiteral(" Barring Some Unusual Or Compelling Circumstance.");
    else if (sc < 50)
        t = d >= 30000 ? QStringLiteral(" This Is A Fair Case For Short Term Alimony.")
                       : QStringLiteral(" This Is An Arguable/Possible Case For Short Term Alimony.");
    else if (sc <= 55) t = QStringLiteral(" This Is A Good Case For Short Term Alimony.");
    else if (sc < 60) t = QStringLiteral(" This Is A Very Good Case For Short Term Alimony.");
    else if (sc < 66)
        t = QStringLiteral(" This Is A Strong Case For Alimony In Some Term Of Years.") + kCrLf
            + QStringLiteral(" Long Term Alimony Is Possible.");
    else if (sc < 73)
        t = QStringLiteral(" This Is A Very Good Case For Long Term Alimony.") + kCrLf
            + QStringLiteral(" Certain Cases Where The Marriage Exceeds 20 Years And Children Were Born,") + kCrLf
            + QStringLiteral(" Deserve Review For A Permanent Alimony Award.");
    else if (sc < 78)
        t = QStringLiteral(" This Represents A Very Strong Case For Long Term Alimony.") + kCrLf
            + QStringLiteral(" A Permanent Award Is Possible.");
    else if (sc < 83)
        t = QStringLiteral(" This Is A Good Case For Permanent Alimony.") + kCrLf
            + QStringLiteral(" At A Minimum, A Long Term Award Is Justified.");
    else t = QStringLiteral(" Permanent Alimony Is Justified.");
    return { float(RoundHalfEven(sc, 2)), t };
}

// Expects n of at least 1 for shared custody; a 0 would fall into the branches meant for 3 and
// more.
double ModelTarget(const QString& custody, float sh, int n)
{
    if (custody != QLatin1String("Shared")) return 0.5;
    double t = 0;
    const int k = std::min(n, 3);
    // The edges are single-precision literals because sh is a single: 0.45f lies a hair below the
    // double 0.45, and a double edge would put that share in the band beneath.
    if (sh > 0.65f) t = k == 1 ? 0.55 : k == 2 ? 0.60 : 0.64;
    if (sh > 0.3f && sh < 0.35f) t = k == 1 ? 0.45 : k == 2 ? 0.40 : 0.36;
    // A share of 0.40 with n = 2 gives 0.48 - 0.02 - 0.01 = 0.45.
    if (sh >= 0.35f && sh < 0.45f) t = 0.48 - 0.02 * (n - 1) - (0.45f - sh) / 5.0;
    if (sh >= 0.45f && sh <= 0.48f) t = 0.48;
    if (sh > 0.48f && sh <= 0.52f) t = 0.50;
    if (sh > 0.52f && sh <= 0.55f) t = 0.52;
    if (sh > 0.55f && sh <= 0.65f) t = 0.52 + 0.02 * (n - 1) + (sh - 0.55f) / 5.0;
    if (t < 0.36) t = 0.36;
    if (t > 0.64) t = 0.64;
    // Has to follow the clamp, because 0.35 and 0.34 lie below its floor of 0.36.
    if (sh <= 0.3f) t = n == 1 ? 0.45 : n == 2 ? 0.40 : n == 3 ? 0.36 : n == 4 ? 0.35 : 0.34;
    return t;
}

// Steps down to 0.91, then slopes: a gap of 190,000 gives 0.91 - 0.106 = 0.804. From 290,000 it
// loses 0.01 per 25,000 until the floor of 0.48 at 835,000. A negative gap gives 1.
double ModelGap(double g)
{
    double f;
    if (g <= 20000) f = 1;
    else if (g <= 25000) f = 0.98;
    else if (g <= 30000) f = 0.96;
    else if (g <= 35000) f = 0.94;
    else if (g <= 40000) f = 0.92;
    else if (g <= 90000) f = 0.91;
    else if (g <= 290000) f = 0.91 - 0.212 * (g - 90000) / 200000;
    else f = 0.698 - 0.01 * (g - 290000) / 25000;
    return f < 0.48 ? 0.48 : f;
}

// The order of the steps decides the result: the 250 minimum is tested before the high-income
// reduction and the half-of-gross cap, so either of those can still leave an award under 250.
float ModelLimits(float award, float score, float cg, float pg, int minors)
{
    if (score < 42) {
        const float d = pg - cg;
        const double q = 1250000.0 / score;
        // At a score of 25, q is 50,000. With a difference of 40,000 the missing 10,000 takes
        // 2,000 off the award with minor children, or 3,500 without. The division needs a score
        // above 0.
        if (q > d) {
            award = float(award - (q - d) * (minors < 1 ? 0.35 : 0.2));
            if (award < 0) award = 0;
        }
    }
    // Also turns a negative award into 0, whatever the score.
    if (award < 250) award = 0;
    if (score < 19 && pg - cg < 70000) award = 0;
    if (award > 0 && cg > 80000) {
        // A claimant income of 100,000 takes 3% off; the reduction stops growing at 90%, reached
        // at 970,000.
        double r = (cg - 70000.0) * 0.02 / 20000;
        if (r > 0.9) r = 0.9;
        award = float(award * (1 - r));
    }
    if (pg / 2 < award) award = pg / 2;
    return award;
}

QString Fmt(double x) { return FormatNumber(x, QStringLiteral("#0.0")); }

// Branches run from the highest score down, and those from 50 up come first for a positive award.
// Zero awards have their own sentences, and a negative award gets an empty result.
AlimonyTermLines ModelTerm(float a, float sc, float y)
{
    // Worked in single precision for printing, while the band tests use the double y * 0.3; the
    // tiny difference can change the printed tenth.
    const double y3 = float(y * 3 / 10);
    auto L = [](QString one, QString two = QString()) { return AlimonyTermLines { one, two, true }; };
    if (sc >= 83 && a > 0) return L(" Alimony Should Not Be Limited By Any Term Of Years.");
    if (sc >= 78 && sc < 83 && a > 0) {
        if (y >= 22) return L(" Permanent Alimony Is Advised.", " A Term, If Chosen, Should Run For " + Fmt(y * 0.5) + " Years.");
        return L(" Permanent Alimony Should Be Considered.", " Long Term Alimony Should Run For " + Fmt(y * 0.48) + " Years.");
    }
    if (sc >= 73 && sc < 78 && a > 0) {
        if (y >= 20)
            return L(" Permanent Alimony Could Be Considered.",
                y * 0.46 > 6 ? " Alimony Should Continue For " + Fmt(y * 0.46) + " Years." : QString(" Alimony Should Continue For 6 Years."));
        // Six years is the least term here: 12 years of marriage give 5.4 and print 6, 16 years
        // print 7.2.
        return L(y * 0.45 > 6 ? " Alimony Should Continue For " + Fmt(y * 0.45) + " Years." : QString(" Alimony Should Continue For 6 Years."));
    }
    if (sc >= 66 && sc < 73 && a > 0) return L(" Alimony Should Run For A Period Of " + Fmt(y * 0.395) + " Years.");
    if (sc >= 60 && sc < 66 && a > 0) {
        if (y >= 17.8f) return L(" Alimony Should Run For A period Between 6 And " + Fmt(float(y * 3.5f / 10)) + " Years.");
        const QString third = Fmt(float(y * 3.3f / 10));
        // Compares the figure as printed. At 15.2 years, 5.016 prints as 5.0, which is not above
        // 5, so the last sentence is used; 16 years print 5.3 and take this one.
        if (third.toDouble() > 5) return L(" Alimony Should Run For A Period Between 5 And " + third + " Years.");
        return L(" Alimony Should Run For A Period Between " + third + " And 5 Years.");
    }
    if (sc >= 50 && sc < 60 && a > 0) {
        // Sixteen years give 4.8 To 5, while twenty pass the limit and give 5 To 6.4.
        if (y * 0.3 <= 5) return L(" Alimony Should Run For " + Fmt(y3) + " To 5 Years.");
        return L(" Alimony Should Run For 5 To " + Fmt(float(y * 32 / 100)) + " Years.");
    }
    if (sc < 50 && a == 0) return L(" Barring Unusual Circumstances, This Case Does Not Justify An Award.");
    if (sc >= 50 && a == 0)
        return L(" While This Case Has Alimony Aspects, No Award Is Suggested.", " A Greater Income Differential Would Justify An Award.");
    if (a <= 0) return {};
    // From here the award is positive and the score below 50. The limits 3 and 4.2 correspond to
    // about 10 and 14 years of marriage.
    const double p = y * 0.3;
    if (sc >= 25) {
        if (p < 3) return L(" Alimony Should Run For " + Fmt(y3) + " Years.", " Assuming An Award, The Maximum Duration Is 3 Years.");
        if (p <= 4.2) return L(" Three Years Of Alimony Should Be Awarded.");
        return L(" Alimony Should Run From 3 To 5 Years.");
    }
    if (sc >= 19) {
        if (p < 3)
            return L(" If Alimony Is Awarded, Alimony Should Run For " + Fmt(y3) + " Years.",
                " Assuming An Award, A Period No Longer Than 3 Years is Suggested.");
        if (p <= 4.2) return L(" If Alimony is Awarded, A Maximum Duration Of 3 Years Is Suggested.");
        return L(" If Alimony is Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.");
    }
    if (p < 3) return L(" No Alimony Is Recommended.", " But If Awarded, Alimony Should Run For " + Fmt(y3) + " Years.");
    if (p <= 4.2) return L(" No Alimony Is Recommended.", " But If Awarded, A Maximum Duration Of 3 Years Is Suggested.");
    return L(" No Alimony Is Recommended.", " But If Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.");
}

double ModelPresentValue(float award, float years, float tax, float rate)
{
    // The monthly amount and rate are rounded to single precision on purpose of matching: on large
    // sums the test's tolerance is tighter than a single's rounding, so carrying doubles here
    // would show as a mismatch.
    const float m = (award / 12) * (1 - tax);
    const float r = rate / 12;
    const float months = 12 * years;
    double sum = 0;
    // A part month pays nothing: 4.55 years are 54.6 months and give 54 payments.
    for (int i = 1; i <= months; ++i)
        sum += m * std::pow(1.0 - r, i - 1);
    return sum;
}

// ---- the comparisons ----

TEST_F(AlimonyCompare, ScoreAndSentenceOverRandomCases)
{
    int mismatches = 0;
    // ADD_FAILURE lets the loop go on, so up to five differing cases are reported before it stops.
    for (int i = 0; i < 20000 && mismatches < 5; ++i) {
        const float y = pickInt(0, 9) == 0 ? float(pickInt(0, 40)) : rough(0.01f, 99.9f);
        const float a = pickInt(0, 9) == 0 ? float(pickInt(14, 99)) : rough(13.01f, 99.9f);
        const int n = pickInt(0, 7), care = pickInt(0, 4);
        const float skill = pickInt(0, 2) == 0 ? float(pickInt(0, 15)) : rough(0, 15);
        const float cg = pickInt(0, 5) == 0 ? 0.f : rough(0, 300000);
        float pg = pickInt(0, 5) == 0 ? cg : rough(0, 1000000);
        // Differences of 20,000 to 60,000 in steps of 10,000 land on the 20,000 and 30,000 edges,
        // which free draws would rarely hit.
        if (pickInt(0, 9) == 0) pg = cg + float(pickInt(0, 4) * 10000 + 20000);
        s.YearsOfMarriage = y;
        s.ClaimantAge = a;
        s.ChildrenBorn = int16_t(n);
        s.SkillScore = skill;
        s.CaregiverCode = int16_t(care);
        s.ClaimGrossIncome = cg;
        s.PayerGrossIncome = pg;
        CalculateCaseScore();
        const Score m = ModelScore(y, a, n, skill, care, cg, pg);
        // Allows one hundredth, since a sum near a half hundredth may round either way; the
        // sentence gets no leeway.
        if (std::abs(m.score - s.AlimonyCaseScore) > 0.0101f || m.text != s.CaseStrengthText) {
            ++mismatches;
            ADD_FAILURE() << "y " << y << " a " << a << " n " << n << " skill " << skill << " care " << care << " cg " << cg
                          << " pg " << pg << ": model " << m.score << " program " << s.AlimonyCaseScore << "\n"
                          << m.text.toStdString() << "\n" << s.CaseStrengthText.toStdString();
        }
    }
}

TEST_F(AlimonyCompare, TargetShareAndGapFactorOverRandomCases)
{
    const QString modes[] = { QStringLiteral("Shared"), QStringLiteral("NoMinors"), QStringLiteral("ThirdSepHouse") };
    for (int i = 0; i < 20000; ++i) {
        const QString& c = modes[pickInt(0, 2)];
        const float sh = pickInt(0, 3) == 0 ? float(pickInt(0, 100)) / 100 : pick(0, 1);
        const int n = pickInt(1, 8);
        ASSERT_NEAR(ModelTarget(c, sh, n), AlimonyTargetShare(c, sh, int16_t(n)), 1e-6) << c.toStdString() << " " << sh << " " << n;
        // Multiples of 5,000, at times plus 1, fall on the step edges and just past them.
        const float g = pickInt(0, 3) == 0 ? float(pickInt(0, 200) * 5000) + pickInt(0, 1) : pick(-50000, 1500000);
        ASSERT_NEAR(ModelGap(g), AlimonyGapFactor(g), 1e-9) << g;
    }
}

TEST_F(AlimonyCompare, FloorsAndCapsOverRandomCases)
{
    for (int i = 0; i < 20000; ++i) {
        // Scores start at 1 because the model divides by the score.
        const float score = pickInt(0, 3) == 0 ? float(pickInt(1, 100)) : rough(1, 100);
        const float cg = rough(0, 1200000), pg = pickInt(0, 4) == 0 ? cg + rough(0, 120000) : rough(0, 1200000);
        const int minors = pickInt(0, 3);
        const float award = pickInt(0, 5) == 0 ? rough(-5000, 1000) : rough(-1000, 300000);
        s.AlimonyCaseScore = score;
        s.ClaimGrossIncome = cg;
        s.PayerGrossIncome = pg;
        s.MinorChildren = int16_t(minors);
        const float want = ModelLimits(award, score, cg, pg, minors);
        const float got = LimitAlimonyAward(award);
        // Near 300,000 neighbouring singles lie about 0.03 apart, so a fixed cent would be too
        // strict; the allowance grows with the award.
        ASSERT_NEAR(want, got, std::max(0.01, std::abs(want) * 1e-6))
            << "award " << award << " score " << score << " cg " << cg << " pg " << pg << " minors " << minors;
    }
}

TEST_F(AlimonyCompare, TermLinesOverRandomCases)
{
    for (int i = 0; i < 20000; ++i) {
        // Whole and half years reach the exact limits, such as 20 and 22 years.
        const float y = pickInt(0, 3) == 0 ? float(pickInt(1, 60)) / (pickInt(0, 1) ? 1.f : 2.f) : rough(0.01f, 99);
        const float sc = pickInt(0, 3) == 0 ? float(pickInt(1, 100)) : rough(1, 100);
        const float a = pickInt(0, 3) == 0 ? 0.f : rough(-100, 100000);
        const AlimonyTermLines want = ModelTerm(a, sc, y), got = AlimonyTermFor(a, sc, y);
        ASSERT_EQ(want.matched, got.matched) << a << " " << sc << " " << y;
        // For an unmatched result the agreement on the flag is the whole comparison.
        if (!want.matched) continue;
        ASSERT_EQ(want.line1, got.line1) << a << " " << sc << " " << y;
        ASSERT_EQ(want.line2, got.line2) << a << " " << sc << " " << y;
    }
}

TEST_F(AlimonyCompare, PresentValueOverRandomCases)
{
    for (int i = 0; i < 3000; ++i) {
        const float award = pickInt(0, 5) == 0 ? 0.f : rough(0, 500000);
        const float years = pickInt(0, 3) == 0 ? float(pickInt(1, 80)) / 4 : rough(0.01f, 40);
        // Rounding to whole numbers can make either rate 1; a tax of 1 leaves payments of 0.
        const float tax = pickInt(0, 3) == 0 ? 0.f : rough(0, 0.99f), rate = pickInt(0, 3) == 0 ? 0.f : rough(0, 0.99f);
        const double want = ModelPresentValue(award, years, tax, rate);
        ASSERT_NEAR(want, AlimonyPresentValue(award, years, tax, rate), std::max(0.01, want * 1e-9))
            << award << " " << years << " " << tax << " " << rate;
    }
}

} // namespace
