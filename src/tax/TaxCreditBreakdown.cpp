/*
 * Turns one party's stored tax results into the text lines of a credit breakdown.
 * TaxCreditValuesOf copies the shared values into a snapshot, and the title, the limits and
 * TaxCreditLines then work from their arguments alone. The taxes and credits themselves are not
 * computed here, so a tax run must have stored them before the snapshot is taken. For a joint
 * filer the nonrefundable limits are tested against the whole return's federal tax, not the
 * party's part of it.
 */
#include "tax/TaxCreditBreakdown.h"

#include "common/Numbers.h"
#include "common/SharedValues.h"

namespace {

// Whole dollars before the pattern, so that the sign is that of the dollars
// shown: a carryover of a few cents is $0, not -$0.
QString Amount(double value) { return FormatNumber(RoundDollars(value) + 0.0, QStringLiteral("$##,###,##0")); }

// A share of none or all (a loss on one side of a joint return) came out as
// "." or "1." under the pattern: written as the number it is.
QString ShareText(float share)
{
    QString text = FormatNumber(share, QStringLiteral("#.###"));
    if (text.endsWith(u'.'))
        text.chop(1);
    // A share of 1 arrives as "1." and leaves as "1". A share of 0 arrives as ".", which the chop
    // empties, so the digit has to be put back here.
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// The match is exact and case-sensitive; any other status word is treated as filing alone.
bool FilesJointly(const TaxCreditValues& v) { return v.filingStatus == QLatin1String("MFJ"); }

// The full federal tax: a joint filer's is the joint return's as the run
// had it. Rebuilt from the party's rounded part it would be dollars off, the
// more the smaller the share.
float FullFederalTax(const TaxCreditValues& v)
{
    if (!FilesJointly(v))
        return v.federalTax;
    return v.returnFederalTax;
}

} // namespace

TaxCreditValues TaxCreditValuesOf(Party party)
{
    const SharedValues& s = shared();
    TaxCreditValues v;
    if (party == Party::Claimant) {
        // The values are matched to the members of TaxCreditValues by position, so this list, the
        // payer's list below and the struct must keep one order. Two amounts swapped would still
        // compile and print under each other's labels.
        v = { s.ClaimFilingStatus, s.ClaimChildCareCredit, s.ClaimOtherFederalCredits, s.ClaimFederalTax,
            s.ClaimMFJShare, s.ClaimChildTaxCredit, s.ClaimAdditionalCTC, s.ClaimEarnedIncomeCredit, s.ClaimTaxCredits,
            s.ClaimBusinessIncome, s.ClaimSpouseBusinessIncome, s.ClaimBusinessDeduction, s.ClaimBusinessLossCarryover,
            s.ClaimPensionDeduction, s.ClaimOvertimeDeduction, s.ClaimTipsDeduction, s.ClaimReturnFederalTax };
    } else {
        v = { s.PayerFilingStatus, s.PayerChildCareCredit, s.PayerOtherFederalCredits, s.PayerFederalTax,
            s.PayerMFJShare, s.PayerChildTaxCredit, s.PayerAdditionalCTC, s.PayerEarnedIncomeCredit, s.PayerTaxCredits,
            s.PayerBusinessIncome, s.PayerSpouseBusinessIncome, s.PayerBusinessDeduction, s.PayerBusinessLossCarryover,
            s.PayerPensionDeduction, s.PayerOvertimeDeduction, s.PayerTipsDeduction, s.PayerReturnFederalTax };
    }
    return v;
}

QString TaxCreditTitle(Party party, RoleOption role, const QString& custodyCode)
{
    // The custody code changes only the wording of the title, not an amount.
    const bool nonparent = custodyCode == QLatin1String("ThirdSepHouse");
    // The role is the claimant's, so the other party gets the opposite word: with Mom the claimant
    // is "Mother's" and the other party "Father's". A role that is neither Mom nor Dad gives
    // "Parent 1" and "Parent 2".
    const char* word;
    if (party == Party::Claimant)
        word = role == RoleOption::Mom ? "Mother's" : role == RoleOption::Dad ? "Father's" : "Parent 1";
    else
        word = role == RoleOption::Mom ? "Father's" : role == RoleOption::Dad ? "Mother's" : "Parent 2";
    const QString w = QString::fromLatin1(word);
    if (party == Party::Claimant)
        return nonparent ? QStringLiteral("Nonparent Custody - %1 Credits").arg(w)
                         : QStringLiteral("Claimant - %1 Tax Credits").arg(w);
    return nonparent ? QStringLiteral("Nonparent Custody - %1 Tax Credits").arg(w)
                     : QStringLiteral("Other Party - %1 Tax Credits").arg(w);
}

float UsableChildTaxCredit(const TaxCreditValues& v)
{
    // The other credits and the care credit use up the tax first, and the child tax credit gets
    // what is left. With a tax of 3,000, other credits of 500 and a care credit of 600, 1,900 of a
    // 2,200 child tax credit is usable. With a tax of 1,000 the remainder is -100, which becomes
    // 0.
    float usable = FullFederalTax(v) - (v.otherCredits + v.careCredit);
    if (usable <= 0)
        usable = 0;
    if (usable > v.childTaxCredit)
        usable = v.childTaxCredit;
    return usable;
}

float NonrefundableSubtotal(const TaxCreditValues& v)
{
    const float full = FullFederalTax(v);
    // Starts from the full child tax credit, not the usable part, because the cap gives the same
    // total: 2,200 + 600 + 500 = 3,300 is cut to a tax of 3,000, as is 1,900 + 600 + 500.
    float subtotal = v.childTaxCredit + v.careCredit + v.otherCredits;
    if (subtotal > full)
        subtotal = full;
    return subtotal;
}

// The stored credit total leaves out the care credit, so it is added here once.
float TotalTaxCredits(const TaxCreditValues& v) { return v.taxCredits + v.careCredit; }

QStringList TaxCreditLines(
    Party party, const TaxCreditValues& v, RoleOption role, const QString& custodyCode, BreakdownMedium medium)
{
    const bool claimant = party == Party::Claimant;
    const bool paper = medium == BreakdownMedium::Paper;
    const bool joint = FilesJointly(v);
    QStringList lines;
    lines << TaxCreditTitle(party, role, custodyCode);
    lines << QString();
    if (paper)
        lines << QStringLiteral(" Tax Credits Not Refundable Beyond Fed Tax Owed: ");
    else if (claimant)
        lines << QStringLiteral(" Tax Credits Not Refundable Beyond Fed Tax Owed:  ");
    else
        lines << QStringLiteral(" Tax Credits Not Refundable Beyond Fed Tax Owed:");
    lines << QStringLiteral(" Child Care Credit (Applied To Day Care Paid) = ") + Amount(v.careCredit);
    lines << QStringLiteral(" Other Entered Credits = ") + Amount(v.otherCredits);
    lines << QStringLiteral(" Child Tax Credit = ") + Amount(UsableChildTaxCredit(v));
    lines << QString();
    lines << (joint ? QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Full Amt Of MFJ Fed Tax) = ")
                    : QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = "))
            + Amount(NonrefundableSubtotal(v));
    lines << QString();
    lines << (paper ? QStringLiteral(" Tax Credits Refundable Beyond Fed Tax Owed: ")
                    : QStringLiteral(" Tax Credits Refundable Beyond Fed Tax Owed:  "));
    lines << (paper ? QStringLiteral(
                          " Note: The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit ")
                    : QStringLiteral(
                          " Note:The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit"));
    lines << QStringLiteral(" Additional Child Tax Credit = ") + Amount(v.additionalCTC);
    lines << QStringLiteral(" Earned Income Tax Credit = ") + Amount(v.earnedIncomeCredit);
    lines << QString();
    // The share is only printed; the stored credit total below is not multiplied by it here.
    if (joint)
        lines << (claimant ? QStringLiteral(" MFJ Credits PRORATED by Claimant's Share of Income (")
                           : QStringLiteral(" MFJ Credits PRORATED by Other's Share of Income ("))
                + ShareText(v.mfjShare) + QStringLiteral(")");
    lines << QStringLiteral(" SubTotal - All Credits (Except For Care Credit) = ") + Amount(v.taxCredits);
    lines << QStringLiteral(" Total - All Tax Credits = ") + Amount(TotalTaxCredits(v));
    // Paper ends at the total; the business, pension, overtime and tips lines below are for the
    // other medium.
    if (paper)
        return lines;

    lines << QString();
    if (!claimant)
        lines << QString();
    // A new spouse's business left from an earlier joint status is none of
    // a party now filing alone, whose deduction never counts it.
    if (v.businessIncome != 0 || (joint && v.spouseBusinessIncome != 0)) {
        lines << (claimant ? QStringLiteral(" Claimant's Business Deduction = ")
                           : QStringLiteral(" Other Party's Business Deduction = "))
                + Amount(v.businessDeduction);
        // A carryover is held as a negative amount, so zero or above prints no line. It also needs
        // business income to be present, being nested in that test.
        if (v.lossCarryover < 0)
            lines << (claimant ? QStringLiteral(" Claimant's Business Loss Carryover = ")
                               : QStringLiteral(" Other Party's Business Loss Carryover = "))
                    + Amount(v.lossCarryover);
    }
    // This test and the two below read the unrounded amount, so a deduction of 0.30 still gets a
    // line, showing $0.
    if (v.pensionDeduction > 0)
        lines << (claimant ? QStringLiteral(" Claimant's State Pension Deduction = ")
                           : QStringLiteral(" Other's State Pension Deduction = "))
                + Amount(v.pensionDeduction);
    if (v.overtimeDeduction > 0)
        lines << (claimant ? QStringLiteral(" Claimant's OT Deduction = ") : QStringLiteral(" Other's OT Deduction = "))
                + Amount(v.overtimeDeduction);
    if (v.tipsDeduction > 0)
        lines << (claimant ? QStringLiteral(" Claimant's Tips Deduction  = ")
                           : QStringLiteral(" Other's Tips Deduction  = "))
                + Amount(v.tipsDeduction);
    return lines;
}
