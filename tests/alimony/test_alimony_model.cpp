// The alimony model on the shared values: score terms and sentences, target
// shares, gap factors, floors and caps, term lines, whole headless runs and
// the present value. Expected figures by hand from the model's rules and the
// 2026 tax rules.
#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindows.h"
#include "common/SharedValues.h"

#include <QElapsedTimer>
#include <cmath>
#include <limits>
#include <utility>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

SharedValues& s = shared();
const QString kCrLf = QStringLiteral("\r\n");

// Records what the model shows, on the headless tax run.
class RecordingWindows : public HeadlessAlimonyWindows {
public:
    QString score, strength, note;
    int strengthShown = 0, resultsShown = 0, netRuns = 0;
    void ShowCaseScore(const QString& t) override { score = t; }
    void ShowCaseStrength(const QString& t) override
    {
        strength = t;
        ++strengthShown;
    }
    void ShowTaxNote(const QString& t) override { note = t; }
    void ShowAlimonyResults() override { ++resultsShown; }
    void NetIncomes(const float& alimony) override
    {
        ++netRuns;
        HeadlessAlimonyWindows::NetIncomes(alimony);
    }
};

class AlimonyModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetShared();
        SetAlimonyWindows(&w);
    }
    void TearDown() override { SetAlimonyWindows(nullptr); }
    RecordingWindows w;
};

void ScoreCase(float years, float age, int16_t born, float skill, int16_t caregiver, float claimGross, float payerGross)
{
    s.YearsOfMarriage = years;
    s.ClaimantAge = age;
    s.ChildrenBorn = born;
    s.SkillScore = skill;
    s.CaregiverCode = caregiver;
    s.ClaimGrossIncome = claimGross;
    s.PayerGrossIncome = payerGross;
}

} // namespace

TEST_F(AlimonyModel, ScoreOfTheWorkedCase)
{
    // D = 70,000: G = 50,000 x 0.2393939 + 500 = 12,469.70, R = 17,530.30.
    ScoreCase(20, 45, 2, 9, 1, 30'000, 100'000);
    EXPECT_DOUBLE_EQ(AlimonyYearsTerm(20), 24.5);
    EXPECT_DOUBLE_EQ(AlimonyAgeTerm(45), 4);
    EXPECT_DOUBLE_EQ(AlimonyChildrenTerm(2), 7.5);
    EXPECT_NEAR(AlimonyIncomeTerm(30'000, 100'000), 17.4784, 0.00005);
    EXPECT_DOUBLE_EQ(AlimonyCaregiverTerm(2, 1), 0);
    s.AwardModified = QStringLiteral("Y");
    CalculateCaseScore();
    EXPECT_FLOAT_EQ(s.AlimonyCaseScore, 62.48f);
    EXPECT_EQ(w.score, QStringLiteral("62.48"));
    EXPECT_EQ(s.CaseStrengthText,
        QStringLiteral(" This Is A Strong Case For Alimony In Some Term Of Years.") + kCrLf
            + QStringLiteral(" Long Term Alimony Is Possible."));
    EXPECT_EQ(w.strength, s.CaseStrengthText);
    EXPECT_FLOAT_EQ(s.ClaimGrossIncomeAtScore, 30'000);
    EXPECT_FLOAT_EQ(s.PayerGrossIncomeAtScore, 100'000);
    EXPECT_EQ(s.AwardModified, QStringLiteral("N"));
}

TEST_F(AlimonyModel, ScoreTermsAtTheirEdges)
{
    struct Case {
        float years;
        double term;
    };
    // Not continuous at 10 and 20 years.
    for (const Case& c : std::initializer_list<Case> { { 5, 0 }, { 10, 8.225 }, { 10.5f, 8.9775 },
             { 19.99f, 24.5885 }, { 20, 24.5 }, { 29, 33.95 }, { 30, 35 }, { 45, 35 } })
        EXPECT_NEAR(AlimonyYearsTerm(c.years), c.term, 0.0001) << c.years;
    EXPECT_DOUBLE_EQ(AlimonyAgeTerm(30), 0);
    EXPECT_DOUBLE_EQ(AlimonyAgeTerm(35), 1);
    EXPECT_DOUBLE_EQ(AlimonyAgeTerm(50), 6);
    EXPECT_DOUBLE_EQ(AlimonyAgeTerm(60), 10);
    EXPECT_DOUBLE_EQ(AlimonyChildrenTerm(0), -5);
    EXPECT_DOUBLE_EQ(AlimonyChildrenTerm(7), 15);
    // Both incomes 0: the full 30; equal incomes of 50,000: none.
    EXPECT_DOUBLE_EQ(AlimonyIncomeTerm(0, 0), 30);
    EXPECT_DOUBLE_EQ(AlimonyIncomeTerm(50'000, 50'000), 0);
    // D of exactly 20,000 takes G = 500; 19,999.99 takes none.
    EXPECT_NEAR(AlimonyIncomeTerm(30'000, 50'000), 0.71428571428 * 12.5, 1e-9);
    EXPECT_NEAR(AlimonyIncomeTerm(30'000.01f, 50'000), 0.71428571428 * (42'000 - 30'000.01f) / 1'000, 1e-9);
    // No children born: the caregiver code counts for nothing.
    EXPECT_DOUBLE_EQ(AlimonyCaregiverTerm(0, 3), 0);
    EXPECT_DOUBLE_EQ(AlimonyCaregiverTerm(1, 2), -1);
    EXPECT_DOUBLE_EQ(AlimonyCaregiverTerm(1, 3), -15);
    EXPECT_DOUBLE_EQ(AlimonyCaregiverTerm(1, 0), 0);
}

TEST_F(AlimonyModel, ScoreClampsAndRoundsAfterTheSentence)
{
    // Raw -5 becomes 1; the largest raw score 105 becomes 100.
    ScoreCase(5, 30, 0, 0, 0, 50'000, 50'000);
    CalculateCaseScore();
    EXPECT_FLOAT_EQ(s.AlimonyCaseScore, 1);
    ScoreCase(30, 60, 5, 15, 1, 0, 0);
    CalculateCaseScore();
    EXPECT_FLOAT_EQ(s.AlimonyCaseScore, 100);
    EXPECT_EQ(s.CaseStrengthText, QStringLiteral(" Permanent Alimony Is Justified."));
    // -5 + 0.71428571428 x (42,000 - (50,405.6 - 42,000)) / 1,000 = 18.996:
    // shown as 19.00 while the sentence is the band's below 19.
    ScoreCase(5, 30, 0, 0, 0, 50'405.6f, 300'000);
    CalculateCaseScore();
    EXPECT_FLOAT_EQ(s.AlimonyCaseScore, 19);
    EXPECT_EQ(w.score, QStringLiteral("19.00"));
    EXPECT_EQ(s.CaseStrengthText, QStringLiteral(" This Is A Very Weak Case. Only Income Differential Is Compelling."));
}

TEST_F(AlimonyModel, SentenceBands)
{
    struct Case {
        float score;
        double gap;
        const char* first;
    };
    for (const Case& c : std::initializer_list<Case> {
             { 18.99f, 69'999, " This Represents A Very Weak Claim For Alimony." },
             { 19, 70'000, " This Is A Weak Case. Income Differential May Merit Some Consideration." },
             { 25, 30'000, " This Represents An Arguable Case For Alimony," },
             { 41.99f, 29'999, " This Is A Moderately Weak Alimony Case," },
             { 42, 30'000, " This Is A Fair Case For Short Term Alimony." },
             { 49.99f, 0, " This Is An Arguable/Possible Case For Short Term Alimony." },
             { 55, 0, " This Is A Good Case For Short Term Alimony." },
             { 55.01f, 0, " This Is A Very Good Case For Short Term Alimony." },
             { 66, 0, " This Is A Very Good Case For Long Term Alimony." },
             { 73, 0, " This Represents A Very Strong Case For Long Term Alimony." },
             { 82.99f, 0, " This Is A Good Case For Permanent Alimony." },
             { 83, 0, " Permanent Alimony Is Justified." } })
        EXPECT_EQ(CaseStrengthFor(c.score, c.gap).section(kCrLf, 0, 0), QString::fromLatin1(c.first)) << c.score;
    EXPECT_EQ(CaseStrengthFor(70, 0).count(kCrLf), 2);
}

TEST_F(AlimonyModel, TargetShares)
{
    const QString shared = QStringLiteral("Shared");
    struct Case {
        float share;
        int16_t children;
        double target;
    };
    for (const Case& c : std::initializer_list<Case> { { 0.7f, 4, 0.64 }, { 0.7f, 1, 0.55 }, { 0.66f, 2, 0.60 },
             { 0.3f, 4, 0.35 }, { 0.3f, 5, 0.34 }, { 0.1f, 1, 0.45 }, { 0.31f, 4, 0.36 }, { 0.31f, 2, 0.40 },
             { 0.4f, 2, 0.45 }, { 0.6f, 3, 0.57 }, { 0.45f, 1, 0.48 }, { 0.5f, 2, 0.50 }, { 0.53f, 3, 0.52 },
             // 0.35 read as the single-precision bound: the sliding row, not 0.45.
             { 0.35f, 1, 0.46 } })
        EXPECT_NEAR(AlimonyTargetShare(shared, c.share, c.children), c.target, 1e-7)
            << c.share << " with " << c.children;
    EXPECT_DOUBLE_EQ(AlimonyTargetShare(QStringLiteral("NoMinors"), 0.7f, 0), 0.5);
    EXPECT_DOUBLE_EQ(AlimonyTargetShare(QStringLiteral("ThirdSepHouse"), 0.1f, 2), 0.5);
}

TEST_F(AlimonyModel, GapFactors)
{
    struct Case {
        float gap;
        double factor;
    };
    for (const Case& c : std::initializer_list<Case> { { -5'000, 1 }, { 20'000, 1 }, { 20'001, 0.98 },
             { 25'000, 0.98 }, { 30'000, 0.96 }, { 35'000, 0.94 }, { 40'000, 0.92 }, { 90'000, 0.91 },
             { 190'000, 0.804 }, { 290'000, 0.698 }, { 540'000, 0.598 }, { 835'000, 0.48 }, { 2e6f, 0.48 } })
        EXPECT_NEAR(AlimonyGapFactor(c.gap), c.factor, 1e-12) << c.gap;
}

TEST_F(AlimonyModel, FloorsAndCaps)
{
    struct Case {
        float score;
        int16_t minors;
        float claimGross, payerGross, award, expected;
    };
    // Score 40, no minors, 40,000 and 50,000: q = 31,250, d = 10,000, less
    // 21,250 x 0.35; with minors x 0.2. Score 18 with a gap of 69,999: none;
    // of 70,000: as it came. Claimant gross 170,000: less 10%; 970,000 or
    // more: less 90%. Half of the other party's 30,000 caps it.
    for (const Case& c : std::initializer_list<Case> { { 40, 0, 40'000, 50'000, 20'000, 12'562.5f },
             { 40, 2, 40'000, 50'000, 20'000, 15'750 }, { 40, 0, 40'000, 50'000, 7'000, 0 },
             { 60, 0, 0, 100'000, 249.99f, 0 }, { 60, 0, 0, 100'000, 250, 250 },
             { 18, 0, 0, 69'999, 20'000, 0 }, { 18, 0, 0, 70'000, 20'000, 20'000 },
             { 60, 0, 170'000, 400'000, 10'000, 9'000 }, { 60, 0, 970'000, 3'000'000, 10'000, 1'000 },
             { 60, 0, 2'000'000, 9'000'000, 10'000, 1'000 }, { 60, 0, 0, 30'000, 20'000, 15'000 },
             // A negative gross of the other party caps at nothing, never below.
             { 60, 0, 0, -10'000, 20'000, 0 }, { 60, 0, 0, -10'000, 0, 0 } }) {
        s.AlimonyCaseScore = c.score;
        s.MinorChildren = c.minors;
        s.ClaimGrossIncome = c.claimGross;
        s.PayerGrossIncome = c.payerGross;
        EXPECT_NEAR(LimitAlimonyAward(c.award), c.expected, 0.01) << c.score << " " << c.award;
    }
}

TEST_F(AlimonyModel, LowScoreSentenceIsReplacedAndShown)
{
    s.CaseStrengthText = QStringLiteral(" Before");
    s.AlimonyCaseScore = 40;
    s.ClaimGrossIncome = 40'000;
    s.PayerGrossIncome = 50'000;
    EXPECT_FLOAT_EQ(LimitAlimonyAward(7'000), 0);
    EXPECT_EQ(s.CaseStrengthText,
        QStringLiteral(" This Is An Unlikely Alimony Case,") + kCrLf
            + QStringLiteral(" Barring Some Unusual Or Compelling Circumstance."));
    EXPECT_EQ(w.strength, s.CaseStrengthText);
    // At 42 the rule is not run: nothing is shown.
    w.strengthShown = 0;
    s.AlimonyCaseScore = 42;
    LimitAlimonyAward(7'000);
    EXPECT_EQ(w.strengthShown, 0);
}

TEST_F(AlimonyModel, TermLines)
{
    struct Case {
        float score, years, award;
        const char *line1, *line2;
    };
    for (const Case& c : std::initializer_list<Case> {
             { 85, 10, 12'000, " Alimony Should Not Be Limited By Any Term Of Years.", "" },
             { 80, 25, 1, " Permanent Alimony Is Advised.", " A Term, If Chosen, Should Run For 12.5 Years." },
             { 80, 21, 1, " Permanent Alimony Should Be Considered.", " Long Term Alimony Should Run For 10.1 Years." },
             { 75, 10, 1, " Alimony Should Continue For 6 Years.", "" },
             { 75, 15, 1, " Alimony Should Continue For 6.8 Years.", "" },
             { 75, 20, 1, " Permanent Alimony Could Be Considered.", " Alimony Should Continue For 9.2 Years." },
             { 75, 13, 1, " Alimony Should Continue For 6 Years.", "" },
             { 70, 20, 1, " Alimony Should Run For A Period Of 7.9 Years.", "" },
             { 62, 12, 1, " Alimony Should Run For A Period Between 4.0 And 5 Years.", "" },
             // A third of 16 years is past 5: from 5 up, not "Between 5.3 And 5".
             { 62, 16, 1, " Alimony Should Run For A Period Between 5 And 5.3 Years.", "" },
             { 62, 15.1f, 1, " Alimony Should Run For A Period Between 5.0 And 5 Years.", "" },
             { 62, 20, 1, " Alimony Should Run For A period Between 6 And 7.0 Years.", "" },
             // 17.8 compared as a single: the upper row, 17.8 x 3.5 / 10.
             { 62, 17.8f, 1, " Alimony Should Run For A period Between 6 And 6.2 Years.", "" },
             { 55, 10, 1, " Alimony Should Run For 3.0 To 5 Years.", "" },
             { 55, 20, 1, " Alimony Should Run For 5 To 6.4 Years.", "" },
             { 45, 20, 0, " Barring Unusual Circumstances, This Case Does Not Justify An Award.", "" },
             { 55, 20, 0, " While This Case Has Alimony Aspects, No Award Is Suggested.",
                 " A Greater Income Differential Would Justify An Award." },
             { 30, 5, 1, " Alimony Should Run For 1.5 Years.", " Assuming An Award, The Maximum Duration Is 3 Years." },
             { 30, 12, 1, " Three Years Of Alimony Should Be Awarded.", "" },
             { 30, 15, 1, " Alimony Should Run From 3 To 5 Years.", "" },
             { 20, 5, 1, " If Alimony Is Awarded, Alimony Should Run For 1.5 Years.",
                 " Assuming An Award, A Period No Longer Than 3 Years is Suggested." },
             { 20, 10, 1, " If Alimony is Awarded, A Maximum Duration Of 3 Years Is Suggested.", "" },
             { 20, 15, 1, " If Alimony is Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.", "" },
             { 18, 5, 1, " No Alimony Is Recommended.", " But If Awarded, Alimony Should Run For 1.5 Years." },
             { 18, 14, 1, " No Alimony Is Recommended.", " But If Awarded, A Maximum Duration Of 3 Years Is Suggested." },
             { 18, 15, 1, " No Alimony Is Recommended.",
                 " But If Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested." } }) {
        const AlimonyTermLines t = AlimonyTermFor(c.award, c.score, c.years);
        EXPECT_TRUE(t.matched);
        EXPECT_EQ(t.line1, QString::fromLatin1(c.line1)) << c.score << " " << c.years;
        EXPECT_EQ(t.line2, QString::fromLatin1(c.line2)) << c.score << " " << c.years;
    }
}

namespace {

// No minors. Claimant single, W-2 30,000; other party single, W-2 100,000;
// Michigan tax, no city. 20 years, age 45, no children, skill 12: score
// 24.5 + 4 - 5 + 12 + 17.47835 = 52.98.
void NoMinorsCase(RecordingWindows& w)
{
    s.CustodyCode = QStringLiteral("NoMinors");
    s.YearsOfMarriage = 20;
    s.ClaimantAge = 45;
    s.SkillScore = 12;
    s.ClaimFilingStatus = s.PayerFilingStatus = QStringLiteral("Single");
    s.ClaimStateExemptions = s.PayerStateExemptions = 1;
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = s.ClaimTotalIncome = s.ClaimGrossIncome = 30'000;
    s.PayerWages = s.PayerWagesPlusSCorpWages = s.PayerTotalIncome = s.PayerGrossIncome = 100'000;
    for (PartyControls* p : { &w.controls.claim, &w.controls.payer }) {
        p->single = true;
        p->stateTaxCombo = QStringLiteral("Michigan");
        p->localTaxCombo = QStringLiteral("Non-Listed Area");
    }
    AssignDeductVars(Party::Claimant, w.controls);
    AssignDeductVars(Party::Other, w.controls);
}

} // namespace

// Without alimony the claimant pays payroll 2,295, federal 1,420 (13,900
// taxable), Michigan 1,024; the other party 7,650, 13,170 (83,900 taxable),
// 3,999. No untaxed income: Nc = 27,705, No = 92,350, the gap 64,645 gives
// F = 0.91, T = 0.5, W = 0.5298: (60,027.5 - 27,705) x 0.91 x 0.5298 =
// 15,583.26. With 15,583 the claimant's federal tax is 3,290 and Michigan
// 1,687, the other party's 9,742 and 3,337.
TEST_F(AlimonyModel, WholeRunTaxedToThePayee)
{
    NoMinorsCase(w);
    CalculateCaseScore();
    EXPECT_FLOAT_EQ(s.AlimonyCaseScore, 52.98f);
    CalculateAlimony();
    EXPECT_NEAR(s.SuggestedAlimonyAward, 15'583.26, 0.01);
    EXPECT_FLOAT_EQ(s.AlimonyAward, 15'583);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 3'290);
    EXPECT_FLOAT_EQ(s.PayerFederalTax, 9'742);
    EXPECT_FLOAT_EQ(s.ClaimNetWithAlimony, 30'000 + 15'583 - (2'295 + 1'687 + 3'290));
    EXPECT_FLOAT_EQ(s.PayerNetWithAlimony, 100'000 - 15'583 - (7'650 + 3'337 + 9'742));
    EXPECT_EQ(s.AlimonyTermLine1, QStringLiteral(" Alimony Should Run For 5 To 6.4 Years."));
    EXPECT_EQ(s.AlimonyTermLine2, QString());
    EXPECT_EQ(s.TaxTreatmentNote, QStringLiteral("Calculation Shown Has Alimony Taxed To Payee."));
    EXPECT_EQ(w.note, s.TaxTreatmentNote);
    EXPECT_EQ(s.PresentValueAmount, Variant(QString()));
    EXPECT_EQ(w.resultsShown, 1);
    // One run: the tax run without alimony, then with the award.
    EXPECT_EQ(w.netRuns, 2);
    EXPECT_FLOAT_EQ(s.ClaimGrossIncome, 30'000);
    // A second computation right away gives the same: nothing of the first leaks in.
    CalculateAlimony();
    EXPECT_FLOAT_EQ(s.AlimonyAward, 15'583);
    EXPECT_FLOAT_EQ(s.ClaimNetWithAlimony, 38'311);
}

// The payee-taxed nets give the claimant 38,311 of 101,999; without alimony
// the nets are 25,261 and 75,181, so the award is 38,311 / 101,999 x 100,442
// - 25,261 = 12,465.19 (the product held in single precision).
TEST_F(AlimonyModel, WholeRunTaxedToThePayer)
{
    NoMinorsCase(w);
    s.AlimonyTaxTreatment = 2;
    CalculateCaseScore();
    CalculateAlimony();
    EXPECT_EQ(s.AlimonyTaxTreatment, 2);
    EXPECT_NEAR(s.SuggestedAlimonyAward, 12'465.1875, 0.001);
    EXPECT_FLOAT_EQ(s.AlimonyAward, s.SuggestedAlimonyAward);
    EXPECT_FLOAT_EQ(s.ClaimFederalTax, 1'420);
    EXPECT_FLOAT_EQ(s.PayerFederalTax, 13'170);
    // The award keeps its cents; the nets take the whole dollars the
    // columns show above them (25,261 + 12,465 and 75,181 - 12,465).
    EXPECT_FLOAT_EQ(s.ClaimNetWithAlimony, 37'726);
    EXPECT_FLOAT_EQ(s.PayerNetWithAlimony, 62'716);
    EXPECT_EQ(w.note, QStringLiteral("Calculation Shown Has Alimony Taxed To Payer."));
    // Term lines from the payee-based suggestion.
    EXPECT_EQ(s.AlimonyTermLine1, QStringLiteral(" Alimony Should Run For 5 To 6.4 Years."));
    EXPECT_EQ(w.netRuns, 3);

    // A typed award replaces the payer-taxed one, unrounded.
    s.AwardModified = QStringLiteral("Y");
    w.newAward = QStringLiteral("$12,000.40");
    CalculateAlimony();
    EXPECT_FLOAT_EQ(s.AlimonyAward, 12'000.4f);
    EXPECT_NEAR(s.SuggestedAlimonyAward, 12'465.1875, 0.001);
    EXPECT_EQ(w.note,
        QStringLiteral("Calculation Shown Has Alimony Taxed To Payer. The Suggested Alimony Award Has Been Modified."));
}

// Shared custody with two minors but no support, premium or care: the nets
// are those of the case without minors (27,705 and 92,350, F = 0.91), and
// both shares below give T = 0.40. At a time share of 0.3 or less the weight
// loses 3 points a minor: (48,022 - 27,705) x 0.91 x 0.4698 = 8,685.88;
// above 0.3 it stays 0.5298: 9,795.19.
TEST_F(AlimonyModel, WeightLosesThreePointsAMinorAtATimeShareOfThreeTenthsOrLess)
{
    for (const auto& [share, award] : { std::pair { 0.3f, 8'685.88 }, std::pair { 0.31f, 9'795.19 } }) {
        resetShared();
        NoMinorsCase(w);
        s.CustodyCode = QStringLiteral("Shared");
        s.MinorChildren = 2;
        s.ClaimTimeShare = share;
        CalculateCaseScore();
        CalculateAlimony();
        EXPECT_NEAR(s.SuggestedAlimonyAward, award, 0.01) << share;
    }
}

TEST_F(AlimonyModel, TypedAwardTaxedToThePayeeIsRounded)
{
    NoMinorsCase(w);
    CalculateCaseScore();
    s.AwardModified = QStringLiteral("Y");
    w.newAward = QStringLiteral("$12,000.40");
    CalculateAlimony();
    EXPECT_FLOAT_EQ(s.AlimonyAward, 12'000);
    EXPECT_NEAR(s.SuggestedAlimonyAward, 15'583.26, 0.01);
    EXPECT_EQ(w.note,
        QStringLiteral("Calculation Shown Has Alimony Taxed To Payee. The Suggested Alimony Award Has Been Modified."));
}

TEST_F(AlimonyModel, NegativeGrossOfTheOtherPartyGivesNoAward)
{
    NoMinorsCase(w);
    s.PayerWages = s.PayerWagesPlusSCorpWages = 0;
    s.PayerTotalIncome = s.PayerGrossIncome = -10'000;
    AssignDeductVars(Party::Other, w.controls);
    CalculateCaseScore();
    s.AlimonyTermLine1 = QStringLiteral(" From an earlier case.");
    CalculateAlimony();
    EXPECT_FLOAT_EQ(s.SuggestedAlimonyAward, 0);
    EXPECT_FLOAT_EQ(s.AlimonyAward, 0);
    EXPECT_EQ(s.AlimonyTermLine1, s.AlimonyCaseScore < 50
            ? QStringLiteral(" Barring Unusual Circumstances, This Case Does Not Justify An Award.")
            : QStringLiteral(" While This Case Has Alimony Aspects, No Award Is Suggested."));
}

// A prior child support paid up to the largest single (an amount the run
// holds, though its box is hidden today): grossed up by the claimant's rates
// it passes the single range, yet the award is still the cap, half of the
// other party's 100,000, as just inside the range, and the nets stay
// numbers. The award and both nets were "NaN".
TEST_F(AlimonyModel, PriorSupportGrossedUpPastTheSingleRangeLeavesTheAwardAtItsCap)
{
    const auto run = [this](float paid) {
        NoMinorsCase(w);
        s.ClaimPriorChildSupportPaid = paid;
        AssignDeductVars(Party::Claimant, w.controls);
        CalculateCaseScore();
        CalculateAlimony();
    };
    run(2.6e38f);
    ASSERT_FLOAT_EQ(s.SuggestedAlimonyAward, 50'000);
    const float payerNet = s.PayerNetWithAlimony;
    ASSERT_TRUE(std::isfinite(payerNet));
    for (float paid : { 3e38f, std::numeric_limits<float>::max() }) {
        run(paid);
        EXPECT_FLOAT_EQ(s.SuggestedAlimonyAward, 50'000) << paid;
        EXPECT_FLOAT_EQ(s.AlimonyAward, 50'000) << paid;
        EXPECT_FLOAT_EQ(s.PayerNetWithAlimony, payerNet) << paid;
        EXPECT_TRUE(std::isfinite(s.ClaimNetWithAlimony)) << paid;
        EXPECT_LT(s.ClaimNetWithAlimony, -2e38f) << paid;
    }
}

TEST_F(AlimonyModel, NonparentAwardDoesNotDependOnAnEarlierCase)
{
    auto run = [this](float earlierShare) {
        resetShared();
        NoMinorsCase(w);
        // What an earlier shared-custody case left.
        s.ClaimTimeShare = earlierShare;
        s.CustodyCode = QStringLiteral("ThirdSepHouse");
        s.MinorChildren = 2;
        s.ChildrenBorn = 2;
        s.CaregiverCode = 1;
        s.ClaimChildSupport = -300;
        s.PayerChildSupport = -500;
        CalculateCaseScore();
        CalculateAlimony();
        return s.SuggestedAlimonyAward;
    };
    const float afterWeakShare = run(0.1f);
    const float afterStrongShare = run(0.6f);
    EXPECT_GT(afterWeakShare, 0);
    EXPECT_FLOAT_EQ(afterWeakShare, afterStrongShare);
    // The weight is (score - 3 x minors) / 100, as at start-up.
    EXPECT_FLOAT_EQ(afterWeakShare, run(0));
    // Each parent pays the custodian: each net with alimony carries that
    // parent's own yearly support, 3,600 and 6,000.
    const auto net = [](float gross, float award, float payroll, float state, float federal, float credits) {
        return double(gross) + award - payroll - state - federal + credits;
    };
    EXPECT_NEAR(s.ClaimNetWithAlimony,
        net(30'000, s.AlimonyAward, s.ClaimPayrollTax, s.ClaimStateLocalTax, s.ClaimFederalTax, s.ClaimTaxCredits)
            - 3'600,
        0.01);
    EXPECT_NEAR(s.PayerNetWithAlimony,
        net(100'000, -s.AlimonyAward, s.PayerPayrollTax, s.PayerStateLocalTax, s.PayerFederalTax, s.PayerTaxCredits)
            - 6'000,
        0.01);
}

TEST_F(AlimonyModel, TipsMakeTwoRuns)
{
    NoMinorsCase(w);
    s.ClaimSpouseBusCTips = 1;
    CalculateCaseScore();
    CalculateAlimony();
    EXPECT_EQ(w.resultsShown, 2);
    EXPECT_EQ(w.netRuns, 4);
    // The other party's tips are never folded.
    s.ClaimSpouseBusCTips = 0;
    s.PayerEmployeeTips = 5'000;
    w.resultsShown = 0;
    CalculateAlimony();
    EXPECT_EQ(w.resultsShown, 1);
}

// A city taxes a nonresident on the tips and overtime premium earned there
// as on the wages: the award's rate estimate counts the same city tax as
// the tax run, 1.2% x (100,000 - 600) = 1,193 in each row, so the award is
// the one of the same tax typed for a place the list lacks.
TEST_F(AlimonyModel, NonresidentCityTaxOfTheRateCountsTipsAndOvertime)
{
    struct Row {
        const char* name;
        float wages, tips, overtime;
    };
    const Row rows[] = {
        { "wages", 100'000, 0, 0 },
        { "tips", 90'000, 10'000, 0 },
        { "overtime", 92'000, 0, 8'000 },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto award = [&](bool listed) {
            resetShared();
            NoMinorsCase(w);
            s.PayerWages = s.PayerWagesPlusSCorpWages = r.wages;
            s.PayerEmployeeTips = r.tips;
            s.PayerOvertimePremium = r.overtime;
            s.PayerLocalTaxCode = listed ? QStringLiteral("2NR") : QStringLiteral("Other");
            s.PayerLocalTaxAmount = listed ? 0 : 1'193;
            w.controls.payer.localTaxCombo = listed ? QStringLiteral("Detroit Non-Res") : QStringLiteral("Lowell");
            AssignDeductVars(Party::Other, w.controls);
            CalculateCaseScore();
            CalculateAlimony();
            if (listed) {
                EXPECT_FLOAT_EQ(s.PayerCityTax, 1'193);
            }
            return s.SuggestedAlimonyAward;
        };
        const float typed = award(false);
        EXPECT_GT(typed, 0);
        EXPECT_FLOAT_EQ(award(true), typed);
    }
}

// One party of a care-credit case: wages, tips, overtime premium and a new
// spouse's wages and self-employment profit, monthly child care.
struct CareParty {
    const char* status; // "Head" or "MFJ"
    float wages, tips, overtime;
    float spouseWages, spouseSelfEmployment;
    float monthlyCare;
    int16_t careChildren;
    bool age65;
    float spouseTaxFree = 0;
    float spousePension = 0; // all of it subtracted from the Michigan base
    float spousePriorAlimony = 0; // paid under an order before 2019
    float spouseTips = 0, spouseOvertime = 0;
};

// Shared custody, two minors, the claimant with 60% of the nights; no child
// support or premiums, Michigan tax, no city tax.
void CareCase(RecordingWindows& w, const CareParty& claim, const CareParty& payer)
{
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = s.ChildrenBorn = 2;
    s.CaregiverCode = 1;
    s.ClaimTimeShare = 0.6f;
    s.YearsOfMarriage = 20;
    s.ClaimantAge = 46;
    s.SkillScore = 9;
    auto set = [&](Party party, const CareParty& c) {
        const bool mine = party == Party::Claimant;
        PartyControls& k = mine ? w.controls.claim : w.controls.payer;
        const bool joint = QLatin1String(c.status) == QLatin1String("MFJ");
        (mine ? s.ClaimFilingStatus : s.PayerFilingStatus) = QString::fromLatin1(c.status);
        (mine ? s.ClaimStateExemptions : s.PayerStateExemptions) = joint ? 4 : 3;
        (mine ? s.ClaimWages : s.PayerWages) = c.wages;
        (mine ? s.ClaimWagesPlusSCorpWages : s.PayerWagesPlusSCorpWages) = c.wages;
        (mine ? s.ClaimEmployeeTips : s.PayerEmployeeTips) = c.tips;
        (mine ? s.ClaimOvertimePremium : s.PayerOvertimePremium) = c.overtime;
        const float total = c.wages + c.tips + c.overtime;
        (mine ? s.ClaimTotalIncome : s.PayerTotalIncome) = total;
        (mine ? s.ClaimGrossIncome : s.PayerGrossIncome) = total;
        (mine ? s.ClaimSpouseWages : s.PayerSpouseWages) = c.spouseWages;
        (mine ? s.ClaimSpouseWagesPlusSCorpWages : s.PayerSpouseWagesPlusSCorpWages) = c.spouseWages;
        (mine ? s.ClaimSpouseBusAWages : s.PayerSpouseBusAWages) = c.spouseSelfEmployment;
        (mine ? s.ClaimSpouseBusinessIncome : s.PayerSpouseBusinessIncome) = c.spouseSelfEmployment;
        (mine ? s.ClaimSpouseIncomeSubjectToSE : s.PayerSpouseIncomeSubjectToSE) = c.spouseSelfEmployment;
        (mine ? s.ClaimSpouseTaxFreeIncome : s.PayerSpouseTaxFreeIncome) = c.spouseTaxFree;
        (mine ? s.ClaimSpousePensionIncome : s.PayerSpousePensionIncome) = c.spousePension;
        (mine ? s.ClaimSpousePriorAlimonyPaidBefore2019 : s.PayerSpousePriorAlimonyPaidBefore2019)
            = c.spousePriorAlimony;
        (mine ? s.ClaimSpouseEmployeeTips : s.PayerSpouseEmployeeTips) = c.spouseTips;
        (mine ? s.ClaimSpouseOvertimePremium : s.PayerSpouseOvertimePremium) = c.spouseOvertime;
        (mine ? s.ClaimPensionDeduction : s.PayerPensionDeduction) = c.spousePension;
        (mine ? s.ClaimSpouseTotalIncome : s.PayerSpouseTotalIncome)
            = c.spouseWages + c.spouseSelfEmployment + c.spouseTaxFree + c.spousePension + c.spouseTips
            + c.spouseOvertime;
        (mine ? s.ClaimChildCare : s.PayerChildCare) = c.monthlyCare;
        (mine ? s.ClaimCareCreditChildren : s.PayerCareCreditChildren) = c.careChildren;
        k = PartyControls();
        k.mfj = joint;
        k.headHouse = !joint;
        k.age65 = c.age65;
        k.stateTaxCombo = QStringLiteral("Michigan");
        k.localTaxCombo = QStringLiteral("Non-Listed Area");
    };
    set(Party::Claimant, claim);
    set(Party::Other, payer);
    AssignDeductVars(Party::Claimant, w.controls);
    AssignDeductVars(Party::Other, w.controls);
}

// The award's own tax estimate takes the care credit as the tax run does:
// the rate and the senior deduction's phase-out read the adjusted gross
// income before the tips and overtime deductions, and the counted expenses
// are held to the earned income (a joint return's smaller spouse's, self-
// employment net of the half self-employment tax). The credit is capped at
// the estimate's first federal tax.
// Award = (0.55 (Nc + No) - Nc) x F x W. The other party, head of household
// on 110,000 of wages: No = 110,000 - 8,415 payroll = 101,585 without care.
// Nc = 40,000 - 3,060 payroll - K x (yearly care - credit) at 40,000 of
// wages, F = 0.91 and W = 0.5574; at 76,000 and 80,000, F = 0.94 and 0.98,
// W = 0.454, and the tips and overtime deductions are income outside the
// federal and Michigan bases, grossed up by the rates.
TEST_F(AlimonyModel, CareCreditOfTheAwardsTaxEstimate)
{
    const CareParty payer { "Head", 110'000, 0, 0, 0, 0, 0, 0, false };
    struct Row {
        const char* name;
        CareParty claim;
        CareParty payer;
        float claimCredit, payerCredit;
        double award;
    };
    // clang-format off
    const Row rows[] = {
        // No tips, no care: Nc = 36,940.
        { "plain", { "Head", 40'000, 0, 0, 0, 0, 0, 0, false }, payer, 0, 0, 19'908.30 },
        // Care within the earnings: 3,000 x 37% (AGI 40,000); K = 1.2811,
        // Nc = 36,940 - 1.2811 x (4,800 - 1,110) = 32,212.64.
        { "care", { "Head", 40'000, 0, 0, 0, 0, 400, 1, false }, payer, 1'110, 0, 20'987.35 },
        // A spouse without earnings: no expense counts; K = 1.2460 (the
        // joint federal tax 780, Michigan 697), Nc = 36,940 - 1.2460 x 4,800.
        { "joint, spouse without earnings", { "MFJ", 40'000, 0, 0, 0, 0, 400, 1, false }, payer, 0, 0, 21'273.46 },
        // The spouse's 2,000 of profit less its half SE tax 141.30 is all
        // that counts: 1,858.70 x 36% (AGI 41,858.70); the federal tax
        // 933.33 is the claimant's 40/42 of 980, the Michigan 744.76 her
        // 40/42 of the household's 782 on 42,000; K = 1.2525,
        // Nc = 36,940 - 1.2525 x (4,800 - 669) = 31,765.73. The business
        // deduction on the spouse's profit (the minimum 400 for active
        // business income of 1,000 or more) is the spouse's and adds
        // nothing to the claimant's income.
        { "joint, spouse self-employed", { "MFJ", 40'000, 0, 0, 0, 2'000, 400, 1, false }, payer, 669, 0, 21'089.36 },
        // AGI 76,000 before the 6,000 tips deduction: 6,000 x 34%; K = 1.348,
        // Nc = 76,000 + 704.25 - 5,814 - 1.348 x (6,000 - 2,040) = 65,552.03.
        { "tips across a rate step", { "Head", 70'000, 6'000, 0, 0, 0, 500, 2, false }, payer, 2'040, 0, 11'255.09 },
        // The same with 4,000 of overtime premium: Nc = 65,317.28.
        { "overtime across a rate step", { "Head", 72'000, 0, 4'000, 0, 0, 500, 2, false }, payer, 2'040, 0,
            11'300.17 },
        // AGI 80,000 before 25,000 of tips and 8,000 of overtime: the credit
        // 6,000 x 32% is capped at the first federal tax, 1,510 on 15,100
        // (47,000 - 24,150 - 2,050 - the senior deduction 6,000 less 6% of
        // the 5,000 above 75,000); K = 1.3346, Nc = 71,414.81.
        { "senior, capped at the first tax", { "Head", 47'000, 25'000, 8'000, 0, 0, 500, 2, true }, payer, 1'510, 0,
            10'560.21 },
        // The other party's spouse without earnings: no credit; K = 1.354,
        // No = 101,585 - 1.354 x 4,800 = 95,085.74.
        { "other party joint, spouse without earnings", { "Head", 40'000, 0, 0, 0, 0, 0, 0, false },
            { "MFJ", 110'000, 0, 0, 0, 0, 400, 1, false }, 0, 0, 18'095.14 },
        // A new spouse whose only income is 30,000 of interest no tax
        // reaches: it is the household's income outside the bases, none of
        // the party's, so nothing is grossed up and the award is the plain
        // case's. Grossed up by the joint filer's rates it made the
        // claimant's income 2,707 higher (award 19,290.38) and the other
        // party's about 4,206 (award 21,081.76).
        { "joint, a new spouse with untaxed interest only", { "MFJ", 40'000, 0, 0, 0, 0, 0, 0, false, 30'000 },
            payer, 0, 0, 19'908.30 },
        { "other party joint, a new spouse with untaxed interest only", { "Head", 40'000, 0, 0, 0, 0, 0, 0, false },
            { "MFJ", 110'000, 0, 0, 0, 0, 0, 0, false, 30'000 }, 0, 0, 19'908.30 },
        // The same with the new spouse's pension of 30,000, all of it
        // subtracted from the joint Michigan base: the subtraction is the
        // spouse's, not the party's income outside the base (grossed up as
        // the claimant's, the award was 19,709.80).
        { "joint, a new spouse's pension subtracted in Michigan", { "MFJ", 40'000, 0, 0, 0, 0, 0, 0, false, 0, 30'000 },
            payer, 0, 0, 19'908.30 },
        // A new spouse on 30,000 of wages who pays 5,000 a year of alimony
        // under an order before 2019: the adjustment is the spouse's
        // (grossed up as the claimant's, the award was 19,805.31).
        { "joint, a new spouse's prior alimony adjustment", { "MFJ", 40'000, 0, 0, 30'000, 0, 0, 0, false, 0, 0, 5'000 },
            payer, 0, 0, 19'908.30 },
        // The new spouse's 4,000 of tips and 5,000 of overtime premium
        // beside 30,000 of wages: the tips and overtime deductions of the
        // joint return are the spouse's (grossed up as the claimant's, the
        // award was 19,702.81).
        { "joint, a new spouse's tips and overtime deductions",
            { "MFJ", 40'000, 0, 0, 30'000, 0, 0, 0, false, 0, 0, 0, 4'000, 5'000 }, payer, 0, 0, 19'908.30 },
        // The new spouse's business profit of 20,000: the joint business
        // deduction on it is the spouse's (grossed up as the claimant's, the
        // award was 19,866.14).
        { "joint, a new spouse's business deduction", { "MFJ", 40'000, 0, 0, 0, 20'000, 0, 0, false }, payer, 0, 0,
            19'908.30 },
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetShared();
        CareCase(w, row.claim, row.payer);
        CalculateCaseScore();
        w.NetIncomes(0);
        AlimonyAwardSteps();
        EXPECT_FLOAT_EQ(s.ClaimChildCareCredit, row.claimCredit);
        EXPECT_FLOAT_EQ(s.PayerChildCareCredit, row.payerCredit);
        EXPECT_NEAR(s.SuggestedAlimonyAward, row.award, 0.01);
    }
}

TEST(AlimonyPresentValue, MonthlyPaymentsDiscountedAtTheirStart)
{
    struct Case {
        float award, years, tax, rate;
        double value;
    };
    // 1,000 x (1 + 0.99 + ... + 0.99^11) = 11,361.5; 2,000 a month over 60
    // months at 0.25% = 800,000 x (1 - 0.9975^60) = 111,563.
    for (const Case& c : std::initializer_list<Case> { { 12'000, 1, 0, 0, 12'000 }, { 12'000, 2, 0.25f, 0, 18'000 },
             { 12'000, 1, 0, 0.12f, 11'361.5 }, { 30'000, 5, 0.2f, 0.03f, 111'563 }, { 12'000, 4.55f, 0, 0, 54'000 },
             { 12'000, 0.05f, 0, 0, 0 }, { 0, 10, 0.3f, 0.05f, 0 },
             // The closed form keeps a tiny rate exact: 360 months of 1,000.
             { 12'000, 30, 0, 1e-12f, 360'000 } })
        EXPECT_NEAR(AlimonyPresentValue(c.award, c.years, c.tax, c.rate), c.value, 0.5) << c.years;
}

TEST(AlimonyPresentValue, LongDurationReturnsAtOnce)
{
    QElapsedTimer timer;
    timer.start();
    // 1.2e10 months of 1,000 without discount; at 5% it tends to 1,000 / (0.05 / 12).
    EXPECT_NEAR(AlimonyPresentValue(12'000, 1e9f, 0, 0), 1.2e13, 1e6);
    EXPECT_NEAR(AlimonyPresentValue(12'000, 1e9f, 0, 0.05f), 1'000 / double(0.05f / 12.0f), 0.01);
    EXPECT_LT(timer.elapsed(), 1'000);
}
