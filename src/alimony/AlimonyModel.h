#pragma once
// The alimony recommendation on the shared values: the case score with its
// case-strength sentence, the yearly award, its term lines, the tax
// treatment and both parties' nets with the award. The windows it writes go
// through AlimonyWindows.
#include <QString>
#include <cstdint>

// Score terms, each in double from the single-precision entries.
double AlimonyYearsTerm(float years);
double AlimonyAgeTerm(float age);
double AlimonyChildrenTerm(int16_t childrenBorn);
// From the two gross incomes: the gap allowance comes off the claimant's.
double AlimonyIncomeTerm(float claimGross, float payerGross);
double AlimonyCaregiverTerm(int16_t childrenBorn, int16_t caregiverCode);
// The sentence of a clamped score (before its rounding) and the income gap.
QString CaseStrengthFor(float score, double incomeGap);

// Score, sentence, the gross incomes at score, AwardModified "N"; shows the
// score and the sentence.
void CalculateCaseScore();

// The claimant's target share of the combined grossed-up nets.
double AlimonyTargetShare(const QString& custody, float timeShare, int16_t minorChildren);
// The factor that scales the award down for a large income gap.
double AlimonyGapFactor(float gap);

// The floors and caps after the weighted award (the low-score rule, the
// minimum, the very weak case, a high claimant income, half the other
// party's gross), on the shared score and gross incomes. The low-score rule
// may replace CaseStrengthText and shows it.
float LimitAlimonyAward(float award);

struct AlimonyTermLines {
    QString line1;
    QString line2;
    // False when no row fits (a negative award); line 1 is then kept.
    bool matched = false;
};
AlimonyTermLines AlimonyTermFor(float suggestedAward, float score, float years);

// The suggested award of one run (taxes for the average rates, grossed-up
// nets, target share, gap factor, score weight, floors and caps).
void AlimonyAwardSteps();

// The whole recommendation: one run, or two when the claimant's tips or
// overtime are first folded into wages. Each run starts from a tax run
// without alimony, so no earlier case or award leaks into it. False, with
// nothing shown, where a figure the window and its report show is past what
// single precision holds.
bool CalculateAlimony();

// The message of such a refusal.
QString NoAlimonyFiguresMessage();

// The yearly award a month at a time, from the whole dollars it is shown
// in: the result window, its report and the spousal support order all read
// it here, so that an award shown as $15,606 a year is $1,301 a month on
// each of them.
float MonthlyAlimony(float yearly);

// Present value of the yearly award paid monthly for the years, after the tax
// rate, each month paid at its start and discounted by (1 - rate / 12).
double AlimonyPresentValue(float award, float years, float taxRate, float discountRate);
