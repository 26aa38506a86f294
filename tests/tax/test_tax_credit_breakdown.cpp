// One party's tax-credit breakdown as text lines, on screen and on paper.
#include "common/SharedValues.h"
#include "tax/BusinessDeduction.h"
#include "tax/TaxCreditBreakdown.h"

#include <gtest/gtest.h>

namespace {

// Sets the status and the four amounts that decide the nonrefundable lines; the other fields keep
// their defaults. Tests that need a joint filer start from this and then overwrite the status, the
// share and the return's tax.
TaxCreditValues Single(float tax, float care, float other, float childCredit)
{
    TaxCreditValues v;
    v.filingStatus = QStringLiteral("Single");
    v.federalTax = tax;
    v.careCredit = care;
    v.otherCredits = other;
    v.childTaxCredit = childCredit;
    return v;
}

QString LineStarting(const QStringList& lines, const QString& start)
{
    for (const QString& line : lines)
        if (line.startsWith(start))
            return line;
    return QStringLiteral("<none>");
}

} // namespace

// The child tax credit is usable up to the tax left after the care and other credits, never below
// 0. The subtotal adds all three and stops at the tax: with tax 250 and credits 200 + 100, nothing
// is left for the child credit and the subtotal is 250, not 300.
TEST(TaxCreditBreakdown, UsableChildTaxCreditAndSubtotal)
{
    struct Case {
        const char* name;
        TaxCreditValues v;
        const char* line6;
        const char* line8;
    };
    // The party's own tax of 300 would leave only 250 for the child credit. Expecting the full 400
    // shows that a joint filer is measured against the return's 600.
    TaxCreditValues joint = Single(300, 50, 0, 400);
    joint.filingStatus = QStringLiteral("MFJ");
    joint.mfjShare = 0.5f;
    joint.returnFederalTax = 600;
    // The return's tax is left unset here, so even the 200 of care credit and the 100 of other
    // credits are cut to a subtotal of 0.
    TaxCreditValues shareZero = Single(0, 200, 100, 500);
    shareZero.filingStatus = QStringLiteral("MFJ");
    shareZero.mfjShare = 0;
    const Case cases[] = {
        // 600 - 300 below K; 800 limited to the tax.
        { "care and other credits leave part of the tax", Single(600, 200, 100, 500), "$300", "$600" },
        { "care and other credits at the tax", Single(300, 200, 100, 500), "$0", "$300" },
        { "care and other credits above the tax", Single(250, 200, 100, 500), "$0", "$250" },
        { "tax above every credit", Single(5'000, 200, 100, 500), "$500", "$800" },
        // J = 600, the joint return's: 600 - 50 = 550 above K; 450 below J.
        { "joint: the full household tax", joint, "$400", "$450" },
        { "joint with share 0: no tax to rebuild", shareZero, "$0", "$0" },
    };
    for (const auto& k : cases) {
        const QStringList lines
            = TaxCreditLines(Party::Claimant, k.v, RoleOption::Mom, QStringLiteral("Shared"), BreakdownMedium::Screen);
        // The checks below index up to 7, so a shorter list has to end the test here instead of
        // reading past its end.
        ASSERT_GE(lines.size(), 8) << k.name;
        EXPECT_EQ(lines[5], QStringLiteral(" Child Tax Credit = ") + QString::fromLatin1(k.line6)) << k.name;
        // Only the end is compared because the label differs: a joint filer's line names the full
        // MFJ tax as the limit, another filer's just the tax. Including " = " also keeps a
        // negative amount from matching.
        EXPECT_TRUE(lines[7].endsWith(QStringLiteral(" = ") + QString::fromLatin1(k.line8))) << k.name;
    }
}

// The other party's title takes the parent opposite to the claimant's role, and Neither gives
// Parent 1 and Parent 2. Under ThirdSepHouse both titles change their opening, and only the
// claimant's drops the word "Tax".
TEST(TaxCreditBreakdown, Titles)
{
    struct Case {
        RoleOption role;
        const char* custody;
        const char* claimant;
        const char* other;
    };
    // clang-format off
    const Case cases[] = {
        { RoleOption::Mom,     "Shared",        "Claimant - Mother's Tax Credits",      "Other Party - Father's Tax Credits" },
        { RoleOption::Dad,     "NoMinors",      "Claimant - Father's Tax Credits",      "Other Party - Mother's Tax Credits" },
        { RoleOption::Neither, "Shared",        "Claimant - Parent 1 Tax Credits",      "Other Party - Parent 2 Tax Credits" },
        { RoleOption::Mom,     "ThirdSepHouse", "Nonparent Custody - Mother's Credits", "Nonparent Custody - Father's Tax Credits" },
        { RoleOption::Dad,     "ThirdSepHouse", "Nonparent Custody - Father's Credits", "Nonparent Custody - Mother's Tax Credits" },
        { RoleOption::Neither, "ThirdSepHouse", "Nonparent Custody - Parent 1 Credits", "Nonparent Custody - Parent 2 Tax Credits" },
    };
    // clang-format on
    for (const auto& k : cases) {
        const QString custody = QString::fromLatin1(k.custody);
        EXPECT_EQ(TaxCreditTitle(Party::Claimant, k.role, custody), QString::fromUtf8(k.claimant));
        EXPECT_EQ(TaxCreditTitle(Party::Other, k.role, custody), QString::fromUtf8(k.other));
    }
}

// A joint claimant with business, pension, overtime and tips deductions: every
// line, blanks included.
TEST(TaxCreditBreakdown, ClaimantScreenLines)
{
    // The return's 600 less 200 of care credit leaves 400 of the 2,200 child credit usable, and
    // 200 + 0 + 400 makes the subtotal of 600. The final total adds the care credit back to the
    // other credits: 1,567 + 200 = 1,767.
    TaxCreditValues v;
    v.filingStatus = QStringLiteral("MFJ");
    v.federalTax = 300;
    v.mfjShare = 0.5f;
    v.returnFederalTax = 600;
    v.careCredit = 200;
    v.otherCredits = 0;
    v.childTaxCredit = 2'200;
    // Amounts are shown in whole dollars: this half dollar goes up to $1,235, while the 99.4 below
    // goes down to $99.
    v.additionalCTC = 1'234.5f;
    v.earnedIncomeCredit = 99.4f;
    v.taxCredits = 1'567;
    // The claimant has no business income set, so the business lines in the expected list rest on
    // the new spouse's income, which counts because the status is joint.
    v.spouseBusinessIncome = 12'000;
    v.businessDeduction = 2'400;
    v.lossCarryover = -250;
    v.pensionDeduction = 20'000;
    v.overtimeDeduction = 11'500;
    v.tipsDeduction = 1'000'000;
    // The whole list is compared, so the position of blank lines and the spaces inside and at the
    // end of a text are fixed too, such as the two before the equals sign of the tips line.
    const QStringList expected = {
        QStringLiteral("Claimant - Father's Tax Credits"),
        QString(),
        QStringLiteral(" Tax Credits Not Refundable Beyond Fed Tax Owed:  "),
        QStringLiteral(" Child Care Credit (Applied To Day Care Paid) = $200"),
        QStringLiteral(" Other Entered Credits = $0"),
        QStringLiteral(" Child Tax Credit = $400"),
        QString(),
        QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Full Amt Of MFJ Fed Tax) = $600"),
        QString(),
        QStringLiteral(" Tax Credits Refundable Beyond Fed Tax Owed:  "),
        QStringLiteral(" Note:The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit"),
        QStringLiteral(" Additional Child Tax Credit = $1,235"),
        QStringLiteral(" Earned Income Tax Credit = $99"),
        QString(),
        QStringLiteral(" MFJ Credits PRORATED by Claimant's Share of Income (.5)"),
        QStringLiteral(" SubTotal - All Credits (Except For Care Credit) = $1,567"),
        QStringLiteral(" Total - All Tax Credits = $1,767"),
        QString(),
        QStringLiteral(" Claimant's Business Deduction = $2,400"),
        QStringLiteral(" Claimant's Business Loss Carryover = -$250"),
        QStringLiteral(" Claimant's State Pension Deduction = $20,000"),
        QStringLiteral(" Claimant's OT Deduction = $11,500"),
        QStringLiteral(" Claimant's Tips Deduction  = $1,000,000"),
    };
    EXPECT_EQ(TaxCreditLines(Party::Claimant, v, RoleOption::Dad, QStringLiteral("Shared"), BreakdownMedium::Screen),
        expected);
}

// Without a joint return there is no proration line, yet a second blank after the total keeps the
// business deduction at index 18, where the joint claimant's list has it too. The third line here
// ends at its colon, unlike the claimant's, which has two trailing spaces.
TEST(TaxCreditBreakdown, OtherPartyScreenLines)
{
    TaxCreditValues v = Single(600, 200, 100, 500);
    v.taxCredits = 1'100;
    v.businessIncome = -3'000; // a loss is business income too
    // A deduction of 0 still gets its line because there is business income, whereas a carryover
    // of 0 gets none.
    v.businessDeduction = 0;
    v.lossCarryover = 0;
    const QStringList expected = {
        QStringLiteral("Other Party - Parent 2 Tax Credits"),
        QString(),
        QStringLiteral(" Tax Credits Not Refundable Beyond Fed Tax Owed:"),
        QStringLiteral(" Child Care Credit (Applied To Day Care Paid) = $200"),
        QStringLiteral(" Other Entered Credits = $100"),
        QStringLiteral(" Child Tax Credit = $300"),
        QString(),
        QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $600"),
        QString(),
        QStringLiteral(" Tax Credits Refundable Beyond Fed Tax Owed:  "),
        QStringLiteral(" Note:The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit"),
        QStringLiteral(" Additional Child Tax Credit = $0"),
        QStringLiteral(" Earned Income Tax Credit = $0"),
        QString(),
        QStringLiteral(" SubTotal - All Credits (Except For Care Credit) = $1,100"),
        QStringLiteral(" Total - All Tax Credits = $1,300"),
        QString(),
        QString(),
        QStringLiteral(" Other Party's Business Deduction = $0"),
    };
    EXPECT_EQ(TaxCreditLines(Party::Other, v, RoleOption::Neither, QStringLiteral("NoMinors"), BreakdownMedium::Screen),
        expected);
}

TEST(TaxCreditBreakdown, DeductionLinesShownOnlyWhenTheyApply)
{
    // Business income decides whether the business lines appear, and the spouse's counts only on a
    // joint return. The pension, overtime and tips lines depend on their own amounts instead, so
    // they are expected only in the last row, where these are 1, 2 and 3.
    struct Case {
        const char* name;
        bool joint;
        float businessIncome, spouseBusinessIncome, deduction, carryover, pension, overtime, tips;
        const char* business;
        const char* loss;
        const char* pensionLine;
        const char* overtimeLine;
        const char* tipsLine;
    };
    // clang-format off
    const Case cases[] = {
        { "no business income: no business lines, whatever the deduction holds",
          false, 0, 0, 500, -250, 0, 0, 0, "<none>", "<none>", "<none>", "<none>", "<none>" },
        { "a carry-over of 0: no loss line",
          false, 1'000, 0, 200, 0, 0, 0, 0, " Other Party's Business Deduction = $200", "<none>", "<none>", "<none>",
          "<none>" },
        // Left from an earlier joint status: the party's own deduction and
        // carry-over never count it.
        { "a single filer's new spouse's business does not count",
          false, 0, 12'000, 0, 0, 0, 0, 0, "<none>", "<none>", "<none>", "<none>", "<none>" },
        { "a joint filer's new spouse's business counts; a loss shows",
          true, 0, -4'000, 0, -250, 1, 2, 3, " Other Party's Business Deduction = $0",
          " Other Party's Business Loss Carryover = -$250", " Other's State Pension Deduction = $1",
          " Other's OT Deduction = $2", " Other's Tips Deduction  = $3" },
    };
    // clang-format on
    for (const auto& k : cases) {
        TaxCreditValues v = Single(0, 0, 0, 0);
        // The status alone separates the last two rows' treatment of the spouse: 12,000 is ignored
        // for the single filer, while -4,000 brings up the business lines for the joint one.
        if (k.joint)
            v.filingStatus = QStringLiteral("MFJ");
        v.businessIncome = k.businessIncome;
        v.spouseBusinessIncome = k.spouseBusinessIncome;
        v.businessDeduction = k.deduction;
        v.lossCarryover = k.carryover;
        v.pensionDeduction = k.pension;
        v.overtimeDeduction = k.overtime;
        v.tipsDeduction = k.tips;
        const QStringList lines
            = TaxCreditLines(Party::Other, v, RoleOption::Mom, QStringLiteral("Shared"), BreakdownMedium::Screen);
        // The prefix stops before the equals sign, so the comparison covers the amount and the
        // spacing as well. The business lines say "Other Party's", the three below only "Other's".
        EXPECT_EQ(LineStarting(lines, QStringLiteral(" Other Party's Business Deduction")), QString::fromLatin1(k.business))
            << k.name;
        EXPECT_EQ(LineStarting(lines, QStringLiteral(" Other Party's Business Loss")), QString::fromLatin1(k.loss))
            << k.name;
        EXPECT_EQ(LineStarting(lines, QStringLiteral(" Other's State")), QString::fromLatin1(k.pensionLine)) << k.name;
        EXPECT_EQ(LineStarting(lines, QStringLiteral(" Other's OT")), QString::fromLatin1(k.overtimeLine)) << k.name;
        EXPECT_EQ(LineStarting(lines, QStringLiteral(" Other's Tips")), QString::fromLatin1(k.tipsLine)) << k.name;
    }
}

// The printed block: lines 1 to 17 with the report's own texts of lines 3, 10
// and 11, the same for both parties, and no deduction lines.
TEST(TaxCreditBreakdown, PaperLines)
{
    TaxCreditValues v = Single(600, 200, 100, 500);
    // Business income and an overtime deduction would each add a line on screen, so setting them
    // gives the paper form something to leave out.
    v.businessIncome = 5'000;
    v.overtimeDeduction = 100;
    for (const Party party : { Party::Claimant, Party::Other }) {
        const QStringList lines
            = TaxCreditLines(party, v, RoleOption::Mom, QStringLiteral("ThirdSepHouse"), BreakdownMedium::Paper);
        // A single filer's block has no proration line, which makes it 16 lines and puts the total
        // at index 15.
        ASSERT_EQ(lines.size(), 16);
        EXPECT_EQ(lines[0],
            party == Party::Claimant ? QStringLiteral("Nonparent Custody - Mother's Credits")
                                     : QStringLiteral("Nonparent Custody - Father's Tax Credits"));
        EXPECT_EQ(lines[2], QStringLiteral(" Tax Credits Not Refundable Beyond Fed Tax Owed: "));
        EXPECT_EQ(lines[9], QStringLiteral(" Tax Credits Refundable Beyond Fed Tax Owed: "));
        EXPECT_EQ(lines[10],
            QStringLiteral(
                " Note: The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit "));
        // The credits total was never set, so the 200 of care credit is all that is left in this
        // sum. Finding it on the last line also shows that no deduction follows.
        EXPECT_EQ(lines.last(), QStringLiteral(" Total - All Tax Credits = $200"));
    }
}

TEST(TaxCreditBreakdown, ValuesComeFromTheLastRun)
{
    // The shared values outlive a single test, so they are cleared before the fields that matter
    // here are filled.
    resetShared();
    SharedValues& s = shared();
    s.PayerFilingStatus = QStringLiteral("MFJ");
    s.PayerFederalTax = 1'000;
    s.PayerMFJShare = 0.25f;
    // The child credit of 2,200 lies between the party's own tax of 1,000 and this 4,000. Getting
    // all of it back proves that the return's tax is the limit; the party's own would have cut it
    // to 1,000.
    s.PayerReturnFederalTax = 4'000;
    s.PayerChildTaxCredit = 2'200;
    s.PayerTipsDeduction = 7;
    // A different amount on the claimant's side: if the other party's values were read from there,
    // the federal tax would come out as 5 instead of 1,000.
    s.ClaimFederalTax = 5;
    const TaxCreditValues v = TaxCreditValuesOf(Party::Other);
    EXPECT_EQ(v.filingStatus, QStringLiteral("MFJ"));
    EXPECT_FLOAT_EQ(v.federalTax, 1'000);
    EXPECT_FLOAT_EQ(v.mfjShare, 0.25f);
    EXPECT_FLOAT_EQ(v.tipsDeduction, 7);
    EXPECT_FLOAT_EQ(v.returnFederalTax, 4'000);
    // J = 4,000: the child tax credit fits under the household's tax.
    EXPECT_FLOAT_EQ(UsableChildTaxCredit(v), 2'200);
}

// A joint claimant with little of the household's income: wages 4,100 beside
// the new spouse's 75,900, share .05125, three children. The joint tax on
// 80,000 - 32,200 = 47,800 is 2,480 + 12% of 23,000 = 5,240, the party's
// share 268.55 -> 269. The child tax credit of 6,600 is held to the 5,240:
// so are the breakdown's usable credit and subtotal, not to 269 / .05125 =
// 5,248.78.
TEST(TaxCreditBreakdown, JointFilersCreditsHeldToTheReturnsOwnTax)
{
    // The steps build on one another: clear and fill the shared values, set the controls, assign
    // the deductions for both parties, run the net incomes, and only then read the breakdown's
    // values from what the run stored.
    resetShared();
    SharedValues& s = shared();
    s.ClaimFilingStatus = QStringLiteral("MFJ");
    s.PayerFilingStatus = QStringLiteral("Single");
    s.ClaimStateExemptions = 5;
    s.ClaimChildrenUnder17 = 3;
    // The claimant's one wage is also the total and gross income, so the same amount goes into
    // each field. With the spouse's 75,900 it makes 80,000, and 4,100 / 80,000 gives the share of
    // .05125.
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = s.ClaimTotalIncome = s.ClaimGrossIncome = 4'100;
    s.ClaimSpouseWages = s.ClaimSpouseWagesPlusSCorpWages = s.ClaimSpouseTotalIncome = 75'900;
    TaxRunControls c;
    // Pointers are used so that the loop changes the controls inside c and not copies of them.
    for (PartyControls* p : { &c.claim, &c.payer }) {
        p->stateTaxCombo = QStringLiteral("Michigan");
        p->localTaxCombo = QStringLiteral("Non-Listed Area");
    }
    // These flags repeat the filing statuses stored as text above; the two have to agree for the
    // case to describe one household.
    c.claim.mfj = true;
    c.payer.single = true;
    AssignDeductVars(Party::Claimant, c);
    AssignDeductVars(Party::Other, c);
    CalculateNetIncomes(0, c);
    // These confirm the run's own figures first. The stored child credit is still the full 6,600,
    // so the limit tested below is applied by the breakdown and not by the run.
    ASSERT_FLOAT_EQ(s.ClaimMFJShare, 0.05125f);
    ASSERT_FLOAT_EQ(s.ClaimFederalTax, 269);
    ASSERT_FLOAT_EQ(s.ClaimChildTaxCredit, 6'600);

    const TaxCreditValues v = TaxCreditValuesOf(Party::Claimant);
    EXPECT_FLOAT_EQ(UsableChildTaxCredit(v), 5'240);
    // No care or other credits are entered, so the subtotal is the usable child credit alone and
    // meets the same limit.
    EXPECT_FLOAT_EQ(NonrefundableSubtotal(v), 5'240);
    const QStringList lines
        = TaxCreditLines(Party::Claimant, v, RoleOption::Mom, QStringLiteral("Shared"), BreakdownMedium::Paper);
    EXPECT_EQ(lines[5], QStringLiteral(" Child Tax Credit = $5,240"));
    EXPECT_EQ(lines[7],
        QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Full Amt Of MFJ Fed Tax) = $5,240"));
}

// Fault mended: the loss carryover took its sign from cents the line does not
// show. Businesses netting to a 30-cent loss (1,000 of income against a loss
// of 1,000.30) read "Claimant's Business Loss Carryover = -$0". The line's
// amount is now signed by the whole dollars it shows.
TEST(TaxCreditBreakdown, LossCarryoverSignedByTheDollarsShown)
{
    // Each row holds four business incomes that net to a loss. Half a dollar rounds away from 0,
    // so -0.50 shows as -$1, while -0.30 and -0.49 show as $0 without a sign.
    const struct {
        std::vector<float> incomes;
        const char* shown;
    } cases[] = {
        { { 1'000, -1'000.30f, 0, 0 }, "$0" },
        { { 0, 0, 2'500.51f, -2'501 }, "$0" },
        { { -0.01f, 0, 0, 0 }, "$0" },
        { { 1'000, -1'000.5f, 0, 0 }, "-$1" },
        { { 5'000, -5'250.40f, 0, 0 }, "-$250" },
        { { 0, -7'000, 0, 0 }, "-$7,000" },
    };
    for (const auto& c : cases) {
        // The shares are sized to match the incomes before the call; only the carryover is used
        // afterwards.
        std::vector<float> shares(c.incomes.size());
        TaxCreditValues v = Single(0, 0, 0, 0);
        PoolBusinessLosses(c.incomes, shares, v.lossCarryover);
        // The stored carryover stays negative even in the rows that show $0, so the missing sign
        // comes from writing the line and not from the pooling.
        ASSERT_LT(v.lossCarryover, 0) << c.shown;
        // The business lines need business income other than 0, so the net of the four is stored
        // as well; even -0.01 is enough to bring up the carryover line.
        for (float income : c.incomes)
            v.businessIncome += income;
        const QStringList lines
            = TaxCreditLines(Party::Claimant, v, RoleOption::Mom, QStringLiteral("Shared"), BreakdownMedium::Screen);
        EXPECT_EQ(LineStarting(lines, QStringLiteral(" Claimant's Business Loss Carryover = ")),
            QStringLiteral(" Claimant's Business Loss Carryover = ") + QString::fromLatin1(c.shown));
    }
}

// A joint filer whose own income is a loss has no share of the household's
// income; one whose new spouse has the loss has all of it. The share is
// written as a number on screen and paper alike, never a bare point.
TEST(TaxCreditBreakdown, ProratedShareOfNoneOrAllIsWrittenAsANumber)
{
    // The share is rounded to three decimals, then loses trailing zeros and the zero before the
    // point: 0.6667 becomes .667 and 0.5 becomes .5. Shares within half a thousandth of 0 or 1 are
    // written as that whole number.
    const struct {
        float share;
        const char* shown;
    } cases[] = {
        { 0, "(0)" },
        { 0.0004f, "(0)" },
        { 1, "(1)" },
        { 0.9996f, "(1)" },
        { 0.5f, "(.5)" },
        { 0.6667f, "(.667)" },
    };
    for (const auto& c : cases) {
        TaxCreditValues v = Single(0, 0, 0, 0);
        v.filingStatus = QStringLiteral("MFJ");
        v.mfjShare = c.share;
        for (Party party : { Party::Claimant, Party::Other })
            for (BreakdownMedium medium : { BreakdownMedium::Screen, BreakdownMedium::Paper }) {
                const QString start = party == Party::Claimant
                    ? QStringLiteral(" MFJ Credits PRORATED by Claimant's Share of Income ")
                    : QStringLiteral(" MFJ Credits PRORATED by Other's Share of Income ");
                const QStringList lines
                    = TaxCreditLines(party, v, RoleOption::Mom, QStringLiteral("Shared"), medium);
                // Both sides become standard strings so that a failure prints readable text.
                EXPECT_EQ(LineStarting(lines, start).toStdString(), (start + QString::fromLatin1(c.shown)).toStdString())
                    << c.share << (medium == BreakdownMedium::Paper ? " paper" : " screen");
            }
    }
}
