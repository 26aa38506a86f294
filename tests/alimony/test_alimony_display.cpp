// The result display of one run on Form3, from shared values set by hand:
// the award sentence, the case data, the column captions and both columns.
#include "PictureLines.h"
#include "ScriptedUi.h"

#include "alimony/AlimonyForms.h"
#include "alimony/Form3.h"
#include "common/SharedValues.h"

#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it stands in the global namespace beside
// QString and not in the unnamed one. Failed comparisons then print readable text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Each test starts from the same childless case with a score of 30 and changes just the shared
// values it is about. The suggested and the actual award start equal, so a test must set them
// apart to tell which one a picture shows.
class AlimonyDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshUi();
        auto& s = shared();
        s.CustodyCode = QStringLiteral("NoMinors");
        s.ClaimFilingStatus = s.PayerFilingStatus = QStringLiteral("Single");
        s.AlimonyCaseScore = 30;
        s.SuggestedAlimonyAward = s.AlimonyAward = 25'000;
        s.YearsOfMarriage = 12.5f;
        s.ClaimantAge = 40;
        s.SkillScore = 7;
    }
    Form3& Show()
    {
        // Changed shared values are checked only after another call of this, which draws the
        // results again before handing out the form.
        ShowAlimonyResults();
        return forms().get<Form3>();
    }
};

} // namespace

TEST_F(AlimonyDisplay, AwardSentence)
{
    auto& s = shared();
    // 25,000 / 12 = 2,083.33.
    EXPECT_EQ(Lines(*Show().Picture3),
        QStringList { QStringLiteral(" Recommended Alimony Is $25,000 Per Year  Or  $2,083 Per Month.") });
    // 25 is the edge of the firm wording: it still recommends, while 24.5 below gives the
    // conditional sentence.
    s.AlimonyCaseScore = 25;
    // 24 characters take in the opening words up to the space before the amount.
    EXPECT_EQ(Lines(*Show().Picture3).value(0).left(24), QStringLiteral(" Recommended Alimony Is "));
    s.AlimonyCaseScore = 24.5f;
    EXPECT_EQ(Lines(*Show().Picture3),
        QStringList { QStringLiteral(" If Alimony Is Awarded, $25,000 Per Year  Or  $2,083 Per Month Is Suggested.") });
    // A suggestion of zero must win over the score, even one as high as 90.
    s.SuggestedAlimonyAward = 0;
    s.AlimonyCaseScore = 90;
    EXPECT_EQ(Lines(*Show().Picture3), QStringList { QStringLiteral(" No Alimony Is Recommended.") });
    // A typed award: the sentence keeps the suggestion, the columns show the award.
    s.SuggestedAlimonyAward = 25'000;
    s.AlimonyAward = 18'000;
    Form3& f = Show();
    EXPECT_TRUE(Lines(*f.Picture3).value(0).contains(QStringLiteral("$25,000")));
    // value() gives an empty string for a row that is not there, so a short column fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(Lines(*f.Picture5).value(1), QStringLiteral(" Alimony$18,000"));
    EXPECT_EQ(Lines(*f.Picture6).value(1), QStringLiteral(" Alimony-$18,000"));
}

TEST_F(AlimonyDisplay, SharedCustodyColumnsAndCaseData)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.ChildrenBorn = 3;
    s.MinorChildren = 2;
    s.CaregiverCode = 2;
    s.ClaimStateExemptions = 3;
    s.ClaimChildrenUnder17 = 2;
    s.PayerStateExemptions = 1;
    // 146 and 219 nights make 365, which gives the 40.0% and 60.0% expected in the case data.
    s.ClaimAverageNights = 146;
    s.PayerAverageNights = 219;
    s.ClaimFilingStatus = QStringLiteral("MFJ");
    s.PayerFilingStatus = QStringLiteral("Head");
    // A negative tax is money back and must show as +$150, while the payer's positive 2,000 shows
    // with a minus.
    s.ClaimStateLocalTax = -150;
    s.PayerStateLocalTax = 2'000;
    s.PayerAllowableDeductions = 1'800;
    s.ClaimChildSupport = 0;
    s.PayerChildCare = 100;
    // Monthly amounts are shown by the year: 75 x 12 = 900 here, and the health premium of 40
    // becomes 480. The child care of 100 set above must not be the figure in the day care row.
    s.PayerNetDayCareRounded = 75;
    s.ClaimHealthPremium = 40;
    s.ClaimGrossIncome = 30'000;
    // The rows alone would add up to 30,000 + 25,000 + 150 - 480 = 54,670, so the expected 41,000
    // proves that the net is taken from this value and not summed by the display.
    s.ClaimNetWithAlimony = 41'000;
    Form3& f = Show();
    EXPECT_EQ(f.Frame1->Caption(), QStringLiteral("Claimant's Income "));
    EXPECT_EQ(f.Frame2->Caption(), QStringLiteral("Other Party's Income "));
    const QStringList claim = Lines(*f.Picture5), payer = Lines(*f.Picture6);
    // The claimant has no deductions but the payer does, so the third row is blank here and the
    // tax rows of both columns stay level.
    EXPECT_EQ(claim,
        (QStringList { QStringLiteral(" Gross Income$30,000"), QStringLiteral(" Alimony$25,000"), QString(),
            QStringLiteral(" State/Local Tax (prorated)+$150"), QStringLiteral(" FICA/SE-$0"),
            QStringLiteral(" Federal Tax (prorated)-$0"), QStringLiteral(" Tax Credits (except care credit)+$0"),
            QStringLiteral(" Child Support    -$0"), QStringLiteral(" Net Day Care Paid-$0"),
            QStringLiteral(" Health Ins Paid-$480"), QString(), QStringLiteral("------------"),
            QStringLiteral(" Net Income$41,000") }));
    EXPECT_EQ(payer,
        (QStringList { QStringLiteral(" Gross Income$0"), QStringLiteral(" Alimony-$25,000"),
            QStringLiteral(" Allowable Deducts-$1,800"), QStringLiteral(" State/Local Tax-$2,000"),
            QStringLiteral(" FICA/SE-$0"), QStringLiteral(" Federal Tax-$0"),
            QStringLiteral(" Tax Credits (except care credit)+$0"), QStringLiteral(" Child Support    $0"),
            QStringLiteral(" Net Day Care Paid-$900"), QStringLiteral(" Health Ins Paid-$0"),
            QStringLiteral("------------"), QStringLiteral(" Net Income $0") }));
    EXPECT_EQ(shared().DeductionsLabel, QStringLiteral(" Allowable Deducts"));
    // " (prorated)" in regular weight between bold texts.
    const auto& runs = f.Picture5->runs();
    // Weight can be checked on the runs alone, since Lines gives back plain text.
    const auto prorated = std::find_if(
        runs.begin(), runs.end(), [](const PictureRun& r) { return r.text == QStringLiteral(" (prorated)"); });
    // This must be an ASSERT: the next lines use the iterator, which may not be done at the end of
    // the runs.
    ASSERT_NE(prorated, runs.end());
    EXPECT_FALSE(prorated->bold);
    EXPECT_TRUE(std::next(prorated)->bold);

    const QStringList data = Lines(*f.Picture7);
    EXPECT_EQ(data,
        (QStringList { QStringLiteral(" Years Of Marriage = 12.5 "), QStringLiteral(" Age Of Claimant = 40 "),
            QStringLiteral(" Claimant Ed/Skill = 7 "), QStringLiteral(" Number Of Children = 3 "),
            QStringLiteral(" Number Of Minors = 2 "), QStringLiteral(" St. Exempts/Children < Age 17"),
            QStringLiteral(" Claimant = 3/2"), QStringLiteral(" Other Party = 1/0"),
            QStringLiteral("       - Av. Parenting Time -"), QStringLiteral(" Claimant's % Of Time = 40.0%"),
            QStringLiteral(" Other's % Of Time = 60.0%"), QStringLiteral(" Claimant's File Status: MFJ"),
            QStringLiteral(" Other's File Status: HH"), QStringLiteral(" Caregiving: Shared Equally") }));
    // The values stand in one column, at the width of a text never written.
    const float x = f.Picture7->TextWidth(QStringLiteral(" Claimant's % Of Nights"));
    // Runs 1 and 3 are the values of the first two rows, each following its label.
    EXPECT_FLOAT_EQ(f.Picture7->runs()[1].x, x);
    EXPECT_FLOAT_EQ(f.Picture7->runs()[3].x, x);
    EXPECT_EQ(Lines(*f.Picture10),
        (QStringList { QStringLiteral(" Net Day Care Includes Any"), QStringLiteral(" Child Care Tax Credit.") }));

    // A positive amount is support received: 500 x 12 = 6,000 without a sign for the claimant and
    // with a minus for the other party. The zero above put the minus on the claimant's side.
    s.ClaimChildSupport = 500;
    const QStringList paid = Lines(*Show().Picture5);
    EXPECT_EQ(paid.value(7), QStringLiteral(" Child Support    $6,000"));
    // Needs no second Show, as the same run drew both columns.
    EXPECT_EQ(Lines(*forms().get<Form3>().Picture6).value(7), QStringLiteral(" Child Support    -$6,000"));
}

TEST_F(AlimonyDisplay, NonparentAndNoMinors)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("ThirdSepHouse");
    // The two amounts differ in size so that each column must use its own: -300 x 12 = -3,600 and
    // 200 x 12 = 2,400. Mirroring the claimant's amount would give the payer 3,600.
    s.ClaimChildSupport = -300;
    s.PayerChildSupport = 200;
    Form3& f = Show();
    EXPECT_EQ(f.Frame1->Caption(), QStringLiteral("Claimant (Nonparent Custody)"));
    EXPECT_EQ(f.Frame2->Caption(), QStringLiteral("Other (Nonparent Custody)"));
    // Support is at index 6, not 7 as with shared custody, because the deduction row is missing.
    EXPECT_EQ(Lines(*f.Picture5).value(6), QStringLiteral(" Child Support    -$3,600"));
    EXPECT_EQ(Lines(*f.Picture6).value(6), QStringLiteral(" Child Support    $2,400"));

    // No minors: no support, care or insurance rows; no deduction row when
    // neither party has any. A caregiver code without children writes nothing.
    s.CustodyCode = QStringLiteral("NoMinors");
    s.ChildrenBorn = 0;
    s.CaregiverCode = 1;
    // The reference f is used again after this, so the test relies on the same form being redrawn.
    // Rows left from the first drawing would upset the counts below.
    Show();
    EXPECT_EQ(f.Frame1->Caption(), QStringLiteral("Claimant's Income"));
    EXPECT_EQ(f.Frame2->Caption(), QStringLiteral("Other Party's Income"));
    // The shared custody columns had 13 and 12 rows. Without deductions, support, day care and
    // health insurance, 9 and 8 remain, the claimant's blank row before the dashes included.
    EXPECT_EQ(Lines(*f.Picture5).size(), 9);
    EXPECT_EQ(Lines(*f.Picture6).size(), 8);
    // Joining the rows lets one search cover the whole picture.
    EXPECT_FALSE(Lines(*f.Picture7).join(u'|').contains(QStringLiteral("Caregiv")));
    EXPECT_FALSE(Lines(*f.Picture7).join(u'|').contains(QStringLiteral("Parenting Time")));
    EXPECT_TRUE(Lines(*f.Picture10).isEmpty());
}
