// The case window's validation: the case entries checked in screen order and
// copied into the shared calculation values, the filing-status warnings and
// the care-credit children check, the alimony entries and the second family.
#include "app/Form1.h"

#include "alimony/AlimonyForms.h"
#include "app/Box.h"
#include "childsupport/ChildSupportButton.h"
#include "common/ChildCounts.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "parenting/Form16.h"
#include "ui/Ui.h"

#include <algorithm>
#include <cmath>

namespace {
// The title of the messages that stop a run; the filing-status questions have their own.
const QString kEntryError = QStringLiteral("Entry Error");

// An entry as typed: numeric when it is one plain number, whose value it
// then is; otherwise the value of its leading characters.
struct Reading {
    // Callers test this before they use the value, because the value is filled in either way.
    bool numeric;
    // For "3 girls" this is 3 while numeric is false, so the value alone does not show that an
    // entry is good.
    double value;
    // A number as a whole only through a "$" or "," ("$12", "1,5"), which
    // reads short from the start: not numeric, though no letters show it.
    bool misread = false;
};

// Three outcomes: "12" is numeric with value 12; "$12" is not numeric but misread; "abc" is
// neither, with value 0.
Reading readText(const QString& t)
{
    double value = 0;
    const bool numeric = ReadPlainNumber(t, value);
    return { numeric, numeric ? value : Val(t), !numeric && IsNumeric(t) };
}

// A count box (children, exemptions, age, years, skill score) is read as typed.
Reading readCount(const VbTextBox* box) { return readText(box->Text()); }

// A money or overnights box: "$", "," and blanks removed first.
Reading readAmount(const VbTextBox* box)
{
    // Works on a copy, so the box keeps what the user typed: "$1,200" stays on the screen and is
    // read as 1200.
    QString t = box->Text();
    RemoveCurrencyChars(t);
    Reading r = readText(t);
    // An amount past the single range would be kept as infinite: no entry.
    r.numeric = r.numeric && FitsSingle(r.value);
    return r;
}

// A monthly amount: its year, twelve of it, must fit single precision too,
// or the yearly figures built from it become infinite.
Reading readMonthly(const VbTextBox* box)
{
    // The single range ends near 3.4e38, so 1e38 a month passes readAmount but is refused here,
    // its year being 1.2e39.
    Reading r = readAmount(box);
    r.numeric = r.numeric && FitsSingle(12.0 * r.value);
    return r;
}

// A monthly child support for the alimony run: a year of it no larger than
// the alimony result window's columns show of an award (1e30 a month stood
// cut there, and against the award it made gave nets of single-precision
// noise).
Reading readSupport(const VbTextBox* box)
{
    // The limit comes to 83,333,333.25 a month. It is tested on the size of the amount, whatever
    // its sign.
    Reading r = readAmount(box);
    r.numeric = r.numeric && std::fabs(12.0 * r.value) <= 999'999'999.0;
    return r;
}

// A whole count that fits the 16-bit value it is stored in.
bool fitsCount(double value) { return std::nearbyint(value) <= 32767.0; }

// Writes a number without decimals for the sentences of CareCreditMessage.
QString count(double value) { return FormatNumber(value, QStringLiteral("#0")); }
}

// Shows the message and returns the value 1, so a check can stop and report in one statement. An
// empty Variant is what a passed check returns. The focus may be null when no single box is at
// fault.
Variant Form1::EntryError(const QString& message, VbControl* focus, bool beep)
{
    if (beep)
        ui().beep();
    // The focus moves before the message is shown, so the user is in the box to correct once the
    // message is closed.
    if (focus && focus->widget())
        focus->widget()->setFocus(Qt::OtherFocusReason);
    ShowMessage(message, 0, kEntryError);
    return Variant(1);
}

// ---------------------------------------------------------------- CheckDataEntry1

bool Form1::MinorChildrenEntered(int16_t& minors) const
{
    // Applies the same limits as CheckDataEntry1 to the two count boxes, but shows no message and
    // writes no shared value. It does not compare the minors with the number born. When it returns
    // false, the caller's variable is unchanged.
    const Reading born = readCount(NumChild);
    if (!born.numeric || born.value < 0)
        return false;
    // With no children born the minors box is not read at all, so whatever stands in it cannot
    // fail the test. Halves round to the even number: 0.5 born counts as 0 and 2.5 as 2.
    const Reading count = CIntHalfEven(born.value) == 0 ? Reading { true, 0 } : readCount(NumMinor);
    if (!count.numeric || count.value < 0 || count.value > 6)
        return false;
    minors = CIntHalfEven(count.value);
    return true;
}

// Stops at the first bad entry with the value 1 and returns an empty Variant when everything
// passes. Values are stored as they are checked, so after a stop the shared values hold the new
// entries up to that point and older ones beyond it. Later checks rely on values stored by earlier
// ones, so the order matters.
Variant Form1::CheckDataEntry1()
{
    auto& s = shared();

    // The counts of children.
    const Reading born = readCount(NumChild);
    if (!born.numeric || born.value < 0)
        return EntryError(QStringLiteral("Please ReEnter Number Of Children Born During Marriage"), NumChild, true);
    // Stored before the minors are read, because the next step depends on the rounded number and
    // not on the typed one.
    s.ChildrenBorn = CIntHalfEven(born.value);
    const Reading minors = s.ChildrenBorn == 0 ? Reading { true, 0 } : readCount(NumMinor);
    if (!minors.numeric || minors.value < 0 || minors.value > 6)
        return EntryError(
            QStringLiteral("Please ReEnter Number Of Children To Be Supported (Entry Must Be Between 0 and 6)"),
            NumMinor, true);
    // The range was tested on the typed number, so 0.4 is accepted and becomes 0 here; the custody
    // checks below deal with that case.
    s.MinorChildren = CIntHalfEven(minors.value);
    // The minors box refuses more minors than born as it is typed, but a
    // smaller number born typed afterwards would pass unseen.
    if (s.MinorChildren > s.ChildrenBorn)
        return EntryError(QStringLiteral("Minor Children Can Not Exceed Number Of Children Born"), NumMinor, true);

    // Custody; the options are exclusive, the last one read wins.
    if (!CustodyOptions.Selected())
        return EntryError(QStringLiteral("Please Enter The Family Custody Status"), nullptr, true);
    // The codes are compared as text later on: "NoMinors" and "ThirdSepHouse" in CheckDataEntry2,
    // "Shared" before a child support run. A changed spelling here has to be changed there too.
    const std::pair<VbOptionButton*, const char*> custody[]
        = { { NoMinorOption, "NoMinors" }, { CustodialOption, "Cust" }, { NonCustodialOption, "NonCust" },
              { SharedOption, "Shared" }, { SplitOption, "Split" }, { ThirdOption, "ThirdSepHouse" } };
    // There is no break, and without a chosen option the old code would stay; the Selected test
    // above rules that out.
    for (const auto& [option, code] : custody)
        if (option->Value())
            s.CustodyCode = QString::fromLatin1(code);

    // Custody and the number of minors agree.
    if (s.CustodyCode == QStringLiteral("NoMinors") && s.MinorChildren > 0)
        return EntryError(
            QStringLiteral("Please ReEnter Number Of Minor Children, There Should Be No Minors In This Type Of Case"),
            NumMinor, true);
    // A share of a child (".4" minors) counts as none, yet leaves the
    // parents' or a nonparent's custody chosen: support for no child.
    if (s.CustodyCode != QStringLiteral("NoMinors") && s.MinorChildren == 0)
        return EntryError(
            QStringLiteral("Please ReEnter Number Of Children To Be Supported (Entry Must Be Between 0 and 6)"),
            NumMinor, true);
    // EntryError is not used here because the correction is made in another window: the message
    // comes first, then the parenting window is brought up and given the focus.
    if (SharedOption->Value() && PercentOfTimeValue->Text().isEmpty()) {
        ui().beep();
        ShowMessage(QStringLiteral("Please Enter The Parenting Time Conditions"), 0, kEntryError);
        SharedCalc_Click();
        ShowParentingWindowWithFocus();
        return Variant(1);
    }

    // The overnight averages, shared custody only.
    if (SharedOption->Value()) {
        // 146 nights give the claimant 146, the other party 365 - 146 = 219, and a time share of
        // 146 / 365 = 0.4.
        const Reading nights = readAmount(ClaimDays);
        if (nights.numeric) {
            s.ClaimAverageNights = Sng(nights.value);
            s.PayerAverageNights = Sng(365.0 - nights.value);
        } else {
            s.ClaimAverageNights = 0;
        }
        // Written in shared custody only. FilingStatusWarnings uses it under the same condition,
        // so a share left from another custody choice is not looked at.
        s.ClaimTimeShare = Sng(double(s.ClaimAverageNights) / 365.0);
    }

    // Filing statuses.
    const auto status = [](const VbOptionGroup& group) -> QString {
        // The codes are matched to the options by position, so they must follow the order in which
        // the options were added to the group, and a group may not hold more than these four. An
        // empty result means that nothing is chosen.
        static const char* const codes[] = { "Head", "Single", "MarriedSep", "MFJ" };
        for (std::size_t i = 0; i < group.options().size(); ++i)
            if (group.options()[i]->Value())
                return QString::fromLatin1(codes[i]);
        return QString();
    };
    // Held in a local first, so a missing choice stops the check without overwriting the stored
    // status with an empty text.
    const QString claimStatus = status(ClaimFilingOptions);
    if (claimStatus.isEmpty())
        return EntryError(QStringLiteral("Please Enter Claimant's Tax Filing Status"), nullptr, false);
    s.ClaimFilingStatus = claimStatus;
    const QString payerStatus = status(PayerFilingOptions);
    if (payerStatus.isEmpty())
        return EntryError(QStringLiteral("Please Enter Other Party's Tax Filing Status"), nullptr, false);
    s.PayerFilingStatus = payerStatus;

    // The gross incomes the income windows wrote; nothing is kept.
    if (!readAmount(ClaimGrossInc).numeric)
        return EntryError(QStringLiteral("Please ReEnter Claimant's Income"), ClaimGrossInc, true);
    // Only the form of the number is tested; there is no test of its sign.
    if (!readAmount(PayGrossInc).numeric)
        return EntryError(QStringLiteral("Please ReEnter Other Party's Income"), PayGrossInc, true);

    // Exemptions. The other party's box has no length limit, so
    // a number past the 16-bit count is refused rather than wrapped.
    const Reading claimExempt = readCount(ClaimDependents);
    // The limit is tested after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
    // and is refused.
    if (!claimExempt.numeric || claimExempt.value < 0 || !fitsCount(claimExempt.value))
        return EntryError(QStringLiteral("Please ReEnter The Total Number Of Claimant's State Tax Exemptions "
                                         "(Including Claimant)"),
            ClaimDependents, true);
    s.ClaimStateExemptions = CIntHalfEven(claimExempt.value);
    const Reading payerExempt = readCount(PayerDependents);
    if (!payerExempt.numeric || payerExempt.value < 0 || !fitsCount(payerExempt.value))
        return EntryError(QStringLiteral("Please ReEnter The Total Number Of Other Party's State Tax Exemptions "
                                         "(Including Other Party)"),
            PayerDependents, true);
    s.PayerStateExemptions = CIntHalfEven(payerExempt.value);

    // Second families.
    s.ClaimSecondFamilyMinors = 0;
    // SecondFamilyCheck writes a count only for a party whose box is checked. Without these zeros
    // an unchecked party would keep an earlier count, and the limits for children under 17 below
    // would be too high.
    s.PayerSecondFamilyMinors = 0;
    if (const Variant stop = SecondFamilyCheck(); !stop.isEmpty())
        return stop;

    // Children under 17.
    const Reading claim17 = readCount(ClaimDepend17);
    if (!claim17.numeric || claim17.value < 0)
        return EntryError(QStringLiteral("Please ReEnter The Number Of Children Under Age 17 Declared (For The Child "
                                         "Tax Credit) By The Claimant, Or Enter 0 If None"),
            ClaimDepend17, true);
    s.ClaimChildrenUnder17 = CIntHalfEven(claim17.value);
    const Reading payer17 = readCount(PayerDepend17);
    if (!payer17.numeric || payer17.value < 0)
        return EntryError(QStringLiteral("Please ReEnter The Number Of Children Under Age 17 Declared (For The Child "
                                         "Tax Credit) By The Other Party , Or Enter 0 If None"),
            PayerDepend17, true);
    s.PayerChildrenUnder17 = CIntHalfEven(payer17.value);
    // The minors of the marriage count for both parties, while second-family minors are added only
    // for their own party.
    const int caseMinors = MinorsForChildCounts();
    // With 2 case minors and 1 in the claimant's second family, the claimant may declare up to 3.
    if (s.ClaimChildrenUnder17 > caseMinors + s.ClaimSecondFamilyMinors)
        return EntryError(QStringLiteral("Number Of Children Under Age 17 Declared (for The Child Tax Credit) By The "
                                         "Claimant Should Be Less Than Or Equal To The Total Number Of Minors"),
            ClaimDepend17, false);
    if (s.PayerChildrenUnder17 > caseMinors + s.PayerSecondFamilyMinors)
        return EntryError(QStringLiteral("Number Of Children Under Age 17 Declared (For The Fed Child Tax Credit) By "
                                         "The Other Party Should Be Less Than Or Equal To The Total Number Of Minors"),
            PayerDepend17, false);
    // Each party can pass alone while both declare the same children: with 2 case minors and no
    // second families, 2 declared by each pass the tests above, but the sum of 4 exceeds 2 and is
    // refused.
    if (s.ClaimChildrenUnder17 + s.PayerChildrenUnder17
        > caseMinors + s.ClaimSecondFamilyMinors + s.PayerSecondFamilyMinors)
        return EntryError(QStringLiteral("The Sum Of The Children Under Age 17 Declared (For The Fed Child Tax Credit) "
                                         "By Claimant And Other Party Should Be Less Than Or Equal To The Total Number "
                                         "Of Minors"),
            ClaimDepend17, false);

    // Typed state and local taxes, read only while their boxes show.
    const struct {
        // The later test of the sums picks rows by number, so the order claimant state, claimant
        // local, other party state, other party local must be kept.
        VbTextBox* box;
        // A pointer to the member, so one loop can store into four different shared values.
        float SharedValues::*amount;
        const char* message;
    } taxes[] = {
        { ClaimStateTax, &SharedValues::ClaimStateTaxAmount,
            "Please ReEnter The Yearly State Income Tax For The Claimant" },
        { ClaimLocalTax, &SharedValues::ClaimLocalTaxAmount,
            "Please ReEnter The Yearly Local Income Tax For The Claimant" },
        { PayerStateTax, &SharedValues::PayerStateTaxAmount,
            "Please ReEnter The Yearly State Income Tax For The Other Party" },
        { PayerLocalTax, &SharedValues::PayerLocalTaxAmount,
            "Please ReEnter The Yearly Local Income Tax For The Other Party" },
    };
    for (const auto& t : taxes) {
        // A hidden box is neither checked nor stored; its shared amount stays as it was.
        if (!t.box->Visible())
            continue;
        const Reading r = readAmount(t.box);
        if (!r.numeric || r.value < 0)
            return EntryError(QString::fromLatin1(t.message), t.box, true);
        s.*(t.amount) = Sng(r.value);
    }
    // A party's state and local taxes are added into one tax: each may fit
    // single precision while their sum does not.
    for (int p = 0; p < 2; ++p) {
        // Rows 0 and 1 belong to the claimant, rows 2 and 3 to the other party.
        const auto& state = taxes[p == 0 ? 0 : 2];
        const auto& local = taxes[p == 0 ? 1 : 3];
        // The sum is formed in double, so it can be compared before it overflows: 2e38 and 2e38
        // each fit, but 4e38 does not. A hidden box leaves only one typed amount, which was
        // already tested.
        if (state.box->Visible() && local.box->Visible()
            && !FitsSingle(double(s.*(state.amount)) + double(s.*(local.amount))))
            return EntryError(QString::fromLatin1(local.message), local.box, true);
    }

    // A joint return has at least two exemptions.
    if (s.ClaimFilingStatus == QStringLiteral("MFJ") && s.ClaimStateExemptions < 2)
        return EntryError(QStringLiteral("Claimant's File Status is MFJ. If MFJ, There Must Be At Least 2 Exemptions. "
                                         "Please ReEnter The Total Number Of Claimant's Exemptions (Including Claimant "
                                         "and Spouse)."),
            nullptr, true);
    if (s.PayerFilingStatus == QStringLiteral("MFJ") && s.PayerStateExemptions < 2)
        return EntryError(QStringLiteral("Other Party's  File Status is MFJ. If MFJ, There Must Be At Least 2 "
                                         "Exemptions. Please ReEnter The Total Number Of Other Party's Exemptions "
                                         "(Including Other Party and Spouse)."),
            nullptr, true);

    // The filing-status warnings, until a child support result is up.
    if (s.IncomeAdjustState == 0 && FilingStatusWarnings())
        return Variant(1);

    // Care and insurance by custody, then the care-credit counts.
    if (s.CustodyCode == QStringLiteral("NoMinors")) {
        // The care boxes are not read in this branch, so amounts from an earlier custody choice
        // have to be zeroed here.
        s.ClaimChildCare = 0;
        s.PayerChildCare = 0;
        s.ClaimCareCreditChildren = 0;
        s.PayerCareCreditChildren = 0;
    } else if (ThirdOption->Value()) {
        // The formula subtracts the parents' care in nonparent custody and
        // the alimony their premiums: none is entered here, so none may be
        // left from an earlier case or custody.
        s.ClaimChildCare = 0;
        s.PayerChildCare = 0;
        s.ClaimHealthPremium = 0;
        s.PayerHealthPremium = 0;
        s.ClaimCareCreditChildren = 0;
        s.PayerCareCreditChildren = 0;
        // Read as a monthly amount, so twelve times the cost must fit as well. Zero is a valid
        // entry; a negative amount is refused.
        const Reading care = readMonthly(ThirdDayCare);
        if (!care.numeric || care.value < 0)
            return EntryError(
                QStringLiteral("Please ReEnter Nonparental Party's Monthly Day Care Cost, Or Enter A $0 If "
                               "There Are No Payments"),
                ThirdDayCare, true);
        s.NonparentChildCare = Sng(care.value);
        const Reading insurance = readMonthly(ThirdHealthCare);
        if (!insurance.numeric || insurance.value < 0)
            return EntryError(
                QStringLiteral("Please ReEnter Nonparental Party's Monthly Health Insurance Cost, Or Enter "
                               "A $0 If There Are No Payments"),
                ThirdHealthCare, true);
        s.NonparentInsurance = Sng(insurance.value);
    } else {
        // The same kind of table as for the taxes: box, target and message in one row, so both
        // parties' costs go through one check.
        const struct {
            VbTextBox* box;
            float SharedValues::*amount;
            const char* message;
        } care[] = {
            { ClaimDayCare, &SharedValues::ClaimChildCare,
                "Please ReEnter Claimant's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments" },
            { ClaimHealthCare, &SharedValues::ClaimHealthPremium,
                "Please ReEnter Claimant's Monthly Health Insurance Costs For Children, Or Enter A $0 If There Are No "
                "Payments" },
            { OtherDayCare, &SharedValues::PayerChildCare,
                "Please ReEnter Other Party's Monthly Day Care Cost, Or Enter A $0 If There Are No Payments" },
            { OtherHealthCare, &SharedValues::PayerHealthPremium,
                "Please ReEnter Other Party's Monthly Health Insurance Costs For Children, Or Enter A $0 If There Are "
                "No Payments" },
        };
        for (const auto& c : care) {
            const Reading r = readMonthly(c.box);
            if (!r.numeric || r.value < 0)
                return EntryError(QString::fromLatin1(c.message), c.box, true);
            s.*(c.amount) = Sng(r.value);
        }
        // The number of children for the care credit is checked only when that party pays for
        // care. CareCreditCheck has already shown its message when it returns true, so nothing
        // more is reported here.
        if (s.ClaimChildCare > 0 && CareCreditCheck(true))
            return Variant(1);
        if (s.PayerChildCare > 0 && CareCreditCheck(false))
            return Variant(1);
    }

    // Whether child care is paid, and the parents' labels by role.
    if (!ThirdOption->Value())
        s.ChildCarePaid = (s.ClaimChildCare > 0 || s.PayerChildCare > 0) ? QStringLiteral("Y") : QStringLiteral("N");
    else
        s.ChildCarePaid = s.NonparentChildCare > 0 ? QStringLiteral("Y") : QStringLiteral("N");
    // The chosen role is the claimant's and the other party gets the opposite one. With neither
    // option on, both are labelled by number.
    if (MomOption->Value()) {
        s.ClaimPaidToLabel = QStringLiteral("To Mother");
        s.PayerPaidToLabel = QStringLiteral("To Father");
        s.ClaimParentLabel = QStringLiteral("Mother");
        s.PayerParentLabel = QStringLiteral("Father");
    } else if (DadOption->Value()) {
        s.ClaimPaidToLabel = QStringLiteral("To Father");
        s.PayerPaidToLabel = QStringLiteral("To Mother");
        s.ClaimParentLabel = QStringLiteral("Father");
        s.PayerParentLabel = QStringLiteral("Mother");
    } else {
        s.ClaimPaidToLabel = QStringLiteral("To Parent 1");
        s.PayerPaidToLabel = QStringLiteral("To Parent 2");
        s.ClaimParentLabel = QStringLiteral("Parent 1");
        s.PayerParentLabel = QStringLiteral("Parent 2");
    }
    // Empty means passed; the run buttons compare the result with 1.
    return Variant();
}

// Works out which parties have a second family and stores the minors of those that do.
// CheckDataEntry1 zeroes both counts before calling it.
Variant Form1::SecondFamilyCheck()
{
    auto& s = shared();
    const bool claim = ClaimantSecondFamily->Value() == 1, payer = PayerSecondFamily->Value() == 1;
    // 1 means neither party has a second family, 2 only the claimant, 3 only the other party, 4
    // both.
    s.SecondFamilyStatus = int16_t(claim ? (payer ? 4 : 2) : (payer ? 3 : 1));
    // Gives 0 for an entry that is not numeric or is negative. That happens when the stepchildren
    // box alone made the entry acceptable.
    const auto minors = [](const VbTextBox* box) -> int16_t {
        const Reading r = readCount(box);
        return r.numeric && r.value >= 0 ? CIntHalfEven(r.value) : int16_t(0);
    };
    // Either box numeric lets the family pass, but minors that read as
    // another number than the one typed would count as none.
    const auto refused = [](const VbTextBox* minors, const VbTextBox* stepChildren) {
        const Reading m = readCount(minors);
        // "none" with 1 stepchild passes and counts 0 minors, while "$2" is refused whatever the
        // other box holds, because it would be counted as 0 although the user sees a number.
        return m.misread || (!m.numeric && !readCount(stepChildren).numeric);
    };
    // The boxes of a party without a second family are not looked at, so old text in them does no
    // harm.
    if (claim) {
        if (refused(ClaimantSecondMinors, ClaimantStepChild))
            return EntryError(
                QStringLiteral("Please ReEnter Number Of Minors Or Stepchildren In Claimant's Second Family"),
                ClaimantSecondMinors, true);
        s.ClaimSecondFamilyMinors = minors(ClaimantSecondMinors);
    }
    if (payer) {
        if (refused(PayerSecondMinors, PayerStepChild))
            return EntryError(
                QStringLiteral("Please ReEnter Number Of Minors Or StepChidlren In Other Party's Second Family"),
                PayerSecondMinors, true);
        s.PayerSecondFamilyMinors = minors(PayerSecondMinors);
    }
    return Variant();
}

// ---------------------------------------------------------------- warnings and care credit

bool Form1::FilingStatusWarnings()
{
    // Reads the custody, filing statuses and time share from the shared values, so CheckDataEntry1
    // must have stored them before this is called.
    const auto& s = shared();
    const bool noMinors = s.CustodyCode == QStringLiteral("NoMinors");
    const bool sharedCustody = s.CustodyCode == QStringLiteral("Shared");
    const bool claimSecond = ClaimantSecondFamily->Value() == 1, payerSecond = PayerSecondFamily->Value() == 1;
    const QString& claim = s.ClaimFilingStatus;
    const QString& payer = s.PayerFilingStatus;
    // This is the claimant's share; the other party has the rest. At 0.4 the other party has 0.6,
    // so a claimant filing as "Head" without a second family and another party filing as "Single"
    // are both questioned. At exactly 0.5 no shared-custody warning applies.
    const float share = s.ClaimTimeShare;
    const struct {
        // Worked out for all rows before the first question is asked.
        bool when;
        const char* message;
    } warnings[] = {
        { noMinors && claim == QStringLiteral("Head") && !claimSecond,
            "With No Minors, Claimant's Filing Status Is Probably Single, Do You Want To ReEnter This Value?" },
        { noMinors && payer == QStringLiteral("Head") && !payerSecond,
            "With No Minors, Other Party's Filing Status Is Probably Single, Do You Want To ReEnter This Value?" },
        { sharedCustody && claim == QStringLiteral("Single") && share > 0.5f,
            "Children Reside With Claimant At Least 50% Of The Time, So Claimant's Filing Status Is Probably Head Of "
            "Household, Do You Want To ReEnter This Value?" },
        { sharedCustody && claim == QStringLiteral("Head") && !claimSecond && share < 0.5f,
            "Children Reside With Claimant Less Than 50% Of The Time, So Claimant's Filing Status Is Probably Single, "
            "Do You Want To ReEnter This Value?" },
        { sharedCustody && payer == QStringLiteral("Head") && !payerSecond && share > 0.5f,
            "Children Reside With Other Party Less Than 50% Of The Time, So Other Party's Filing Status Is Probably "
            "Single, Do You Want To ReEnter This Value?" },
        { sharedCustody && payer == QStringLiteral("Single") && share < 0.5f,
            "Children Reside With Other Party More Than 50% Of The Time, So Other Party's Filing Status Is Probably "
            "Head Of Household, Do You Want To ReEnter This Value?" },
    };
    // More than one warning can apply, and they are asked in table order. The answer 6 means the
    // user wants to correct the entry and ends the run at once; any other answer accepts the entry
    // and goes on to the next warning.
    for (const auto& w : warnings) {
        if (!w.when)
            continue;
        ui().beep();
        if (ShowMessage(QString::fromLatin1(w.message), 4, QStringLiteral("Entry Warning")) == 6)
            return true;
    }
    return false;
}

// Tests the number of children entered for one party's care credit in three steps: its range, the
// nights each child spends with the party, and the filing status. Returns true when the run must
// stop, after showing the message itself.
bool Form1::CareCreditCheck(bool claimant)
{
    auto& s = shared();
    VbTextBox* box = claimant ? ClaimNumCare : PayerNumCare;
    const Reading r = readCount(box);
    // The minors were stored earlier by CheckDataEntry1, so this limit belongs to the current
    // case.
    if (!r.numeric || r.value < 0 || r.value > s.MinorChildren) {
        EntryError(claimant
                ? QStringLiteral("Please ReEnter Number Of Children Qualified for Claimant's Day Care Tax Credit, Or "
                                 "Enter 0 If None. Cannot Exceed Number Of Total Children And A Child Must Reside With "
                                 "Claimant More Than 50% Of The Time To Qualify (Or Exactly 50%, If Claimant Has The "
                                 "Greater Income). ")
                : QStringLiteral(
                    "Please ReEnter Number Of Children Qualified for Other Party's Day Care Tax Credit, Or "
                    "Enter 0 If None. Cannot Exceed Number Of Total Children And A Child Must Reside With "
                    "Other Party More Than 50% Of The Time To Qualify (Or Exactly 50%, If The Other Party "
                    "Has The Greater Income). "),
            box, true);
        return true;
    }
    // Stored before the nights are compared, so a number refused further down is already in the
    // shared values; the next run reads the box again.
    const int16_t n = CIntHalfEven(r.value);
    (claimant ? s.ClaimCareCreditChildren : s.PayerCareCreditChildren) = n;

    // Capped at 5, separately from the loop below, which goes up to 6.
    s.WorkingChildCount = std::min<int16_t>(s.MinorChildren, 5);
    // Every child the parenting-time window holds counts, the sixth too: left
    // out, the oldest of six living with the party could not be named.
    const int children = std::clamp<int>(s.MinorChildren, 0, 6);
    // The stored nights for each child are used here, not the average from the case window.
    const auto& nights = claimant ? s.ClaimChildNights : s.PayerChildNights;
    // The incomes are the shared figures; the case window's income boxes were only tested for
    // being numeric.
    const float own = claimant ? s.ClaimGrossIncome : s.PayerGrossIncome;
    const float other = claimant ? s.PayerGrossIncome : s.ClaimGrossIncome;
    // A child at exactly half the year counts for the party with the greater income. With equal
    // incomes it lands in none of the three counts and so does not qualify.
    int above = 0, tiedRicher = 0, tiedPoorer = 0;
    for (int i = 0; i < children; ++i) {
        // 182.5 is half of 365 and has an exact single-precision value, so the equality test below
        // is reliable for it.
        const float night = nights[std::size_t(i)];
        if (night > 182.5f)
            ++above;
        else if (night == 182.5f && own > other)
            ++tiedRicher;
        else if (night == 182.5f && other > own)
            ++tiedPoorer;
    }
    // Nights of 200, 182.5 and 100 with the greater income give above 1, tiedRicher 1 and a most
    // of 2, so an entry of 3 is refused. With the lower income the second child moves to
    // tiedPoorer and the most is 1.
    const int most = above + tiedRicher;
    if (n > most) {
        EntryError(CareCreditMessage(claimant, above, tiedRicher, tiedPoorer, n), box, true);
        return true;
    }
    const QString& status = claimant ? s.ClaimFilingStatus : s.PayerFilingStatus;
    // Tests the typed value and not the rounded one: 0.4 is stored as 0 but is still refused for
    // this status.
    if (r.value > 0 && status == QStringLiteral("MarriedSep")) {
        EntryError(claimant
                ? QStringLiteral(
                    "The Claimant Is Filing Married Separately. That Filing Status Is Not Eligible For The "
                    "Day Care Tax Credit. The Number Of Children Qualified For Claimant's Day Care Tax "
                    "Credit Should Be 0. Please ReEnter")
                : QStringLiteral("The Other Party Is Filing Married Separately. That Filing Status Is Not Eligible For "
                                 "The Day Care Tax Credit. The Number Of Children Qualified For Other Party's Day Care "
                                 "Tax Credit Should Be 0. Please ReEnter"),
            box, true);
        return true;
    }
    return false;
}

// Builds the explanation from the counts of CareCreditCheck alone and reads no shared value. Which
// sentence is used depends on the ties; the incomes are the same for every child, so at most one
// of the two tie counts is above zero.
QString CareCreditMessage(bool claimant, int above, int tiedRicher, int tiedPoorer, int entered)
{
    // The message's fragments 1 to 8, the claimant's and the other party's.
    static const QString fragments[8][2] = {
        { QStringLiteral(" Child(ren) Reside(s) With The Claimant More Than 50% Of The Time, But You Show "),
            QStringLiteral(" Child(ren) Reside(s) With The Other Party More Than 50% Of The Time, But You Show ") },
        { QStringLiteral(
              " Child(ren) Eligible For The Claimant's Day Care Tax Credit. The Most That Enty Could Be Is "),
            QStringLiteral(
                " Child(ren) Eligible For The Other Party's Day Care Tax Credit. The Most That Enty Could Be Is ") },
        { QStringLiteral(". The Care Tax Credit Is Only Available For Children That Reside With A Party More Than 50% "
                         "Of The Time. Please Check Your Entries."),
            QStringLiteral(". The Care Tax Credit Is Only Available For Children That Reside With A Party More Than "
                           "50% Of The Time. Please ReEnter.") },
        { QStringLiteral(" Child(ren) Reside(s) With The Claimant More Than 50% Of The Time. "),
            QStringLiteral(" Child(ren) Reside(s) With The Other Party More Than 50% Of The Time. ") },
        { QStringLiteral(" Child(ren) Reside(s) With Claimant Exactly 50 Percent Of The Time With The Claimant Having "
                         "The Greater Income. You Show "),
            QStringLiteral(" Child(ren) Reside(s) With Other Party Exactly 50 Percent Of The Time With The Other Party "
                           "Having The Greater Income. You Show ") },
        { QStringLiteral(" Child(ren) Eligible For The Claimant's Day Care Tax Credit, Which Is Inconsistent With The "
                         "Data Entered. The Most That Enty Could Be Is "),
            QStringLiteral(" Child(ren) Eligible For The Other Party's Day Care Tax Credit, Which Is Inconsistent With "
                           "The Data Entered. The Most That Enty Could Be Is ") },
        { QStringLiteral(" Child(ren) Reside(s) With Claimant Exactly 50 Percent Of The Time. In An Exact 50 Percent "
                         "Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify For The "
                         "Care Tax Credit For That Child. You Show "),
            QStringLiteral(" Child(ren) Reside(s) With Other Party Exactly 50 Percent Of The Time. In An Exact 50 "
                           "Percent Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To "
                           "Qualify For The Care Tax Credit For That Child. You Show ") },
        { QStringLiteral(" Child(ren) Reside(s) The With Claimant Exactly 50 Percent Of The Time. In An Exact 50 "
                         "Percent Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To Qualify "
                         "For The Care Tax Credit For That Child. You Show "),
            QStringLiteral(" Child(ren) Reside(s) With The Other Party Exactly 50 Percent Of The Time. In An Exact 50 "
                           "Percent Split Of Overnights, The IRS Requires A Parent To Have The Greater Income To "
                           "Qualify For The Care Tax Credit For That Child. You Show ") },
    };
    // Picks the column of the fragments: 0 for the claimant, 1 for the other party.
    const int p = claimant ? 0 : 1;
    // Fragments are numbered from 1 in the calls below, hence the n - 1.
    const auto fragment = [p](int n) { return fragments[n - 1][p]; };
    const QString check = QStringLiteral(". Please Check Your Entries.");
    const int most = above + tiedRicher;
    // No child is at exactly half. Fragment 3 closes the sentence itself, so the shared ending is
    // not added here.
    if (tiedPoorer == 0 && tiedRicher == 0)
        return count(above) + fragment(1) + count(entered) + fragment(2) + count(most) + fragment(3);
    // Ties that count. With above 1, tiedRicher 1 and an entry of 3, the text names 1 child over
    // half, 1 at half, 3 entered and a most of 2.
    if (tiedPoorer == 0)
        return count(above) + fragment(4) + count(tiedRicher) + fragment(5) + count(entered) + fragment(6) + count(most)
            + check;
    // Ties that do not count because the party's income is the lower one; the most is then the
    // number above half.
    if (above > 0)
        return count(above) + fragment(4) + count(tiedPoorer) + fragment(7) + count(entered) + fragment(6) + count(most)
            + check;
    // Every tie is lost and no child is above half, so the most comes out as 0.
    return count(tiedPoorer) + fragment(8) + count(entered) + fragment(6) + count(most) + check;
}

// ---------------------------------------------------------------- CheckDataEntry2 and 3

int16_t Form1::CheckDataEntry2()
{
    // Checks the entries that only the alimony run needs and returns 1 to stop or 0 to go on. It
    // reads the custody code, so CheckDataEntry1 has to run first.
    auto& s = shared();
    // Both the boxes and the shared values are reset, so the window does not show care costs that
    // the calculation leaves out.
    if (s.CustodyCode == QStringLiteral("NoMinors")) {
        for (VbTextBox* t : { ClaimDayCare, OtherDayCare, ClaimNumCare, PayerNumCare })
            t->setText(QString());
        ClaimHealthCare->setText(QStringLiteral("$0"));
        OtherHealthCare->setText(QStringLiteral("$0"));
        s.ClaimChildCare = 0;
        s.PayerChildCare = 0;
        s.ClaimCareCreditChildren = 0;
        s.PayerCareCreditChildren = 0;
        // If the child support box is visible, the last part of this method still reads it and
        // replaces this zero.
        s.ClaimChildSupport = 0;
        s.PayerChildSupport = 0;
    }
    const Reading age = readCount(ClaimAge);
    // Both limits are exclusive: 13 and 100 are refused, 13.5 and 99.9 pass. Written with "not
    // greater" and "not less", the test also refuses a value that is not a number.
    if (!age.numeric || !(age.value > 13) || !(age.value < 100)) {
        EntryError(QStringLiteral("Please ReEnter Claimant's Age"), ClaimAge, true);
        return 1;
    }
    s.ClaimantAge = Sng(age.value);
    const Reading years = readCount(YrsMarriage);
    // Zero years are refused, but a fraction such as 0.5 passes.
    if (!years.numeric || !(years.value > 0) || !(years.value < 100)) {
        EntryError(QStringLiteral("Please ReEnter Years Of Marriage"), YrsMarriage, true);
        return 1;
    }
    s.YearsOfMarriage = Sng(years.value);
    // Married at 13 passes: the single sum of a typed 20.44 and 13 can land
    // a hair above a typed 33.44, far less than the hundredth a user types.
    if (double(s.YearsOfMarriage) + 13.0 > double(s.ClaimantAge) + 1e-4) {
        // A claimant of 30 may have been married 17 years, since 17 + 13 = 30; 18 years give 31
        // and stop here.
        EntryError(QStringLiteral("Either Claimant's Age Or Years Of Marriage Entry Must Be Incorrect, Please Reenter"),
            YrsMarriage, true);
        return 1;
    }
    // An answer is required only while the frame is enabled.
    if (CharacterizationFrame->Enabled()) {
        const VbOptionButton* chosen = CaregiverOptions.Selected();
        if (!chosen) {
            EntryError(QStringLiteral("Please Enter The Primary Caregiver Characterization"), nullptr, true);
            return 1;
        }
        // The codes 1 to 3 follow the options in order; any chosen option other than the first two
        // counts as the third.
        s.CaregiverCode = chosen == CharOption1 ? 1 : chosen == CharOption2 ? 2 : 3;
    } else {
        // No characterization was asked for: the alimony model gets no
        // answer, never the last case's.
        s.CaregiverCode = 0;
    }
    // Both ends are allowed, and the score is not rounded, so 7.5 is kept as 7.5.
    const Reading skill = readCount(EdSkillScore);
    if (!skill.numeric || skill.value < 0 || skill.value > 15) {
        EntryError(
            QStringLiteral("Please ReEnter Claimant's Skill Score Which Must Be Between 0 and 15"), EdSkillScore, true);
        return 1;
    }
    s.SkillScore = Sng(skill.value);
    // A hidden support box is not read, and the stored support then stays as it was set before.
    if (ChildSupport->Visible()) {
        const QString message
            = QStringLiteral("Please ReEnter Monthly Child Support Payment, Or Enter A $0 If There Are No Payments");
        const Reading support = readSupport(ChildSupport);
        // An empty box is refused by its own test, so the user has to type a 0 to say that nothing
        // is paid.
        if (ChildSupport->Text().isEmpty() || !support.numeric) {
            EntryError(message, ChildSupport, true);
            return 1;
        }
        s.ClaimChildSupport = Sng(support.value);
        // With a nonparent having custody there are two support amounts, and the second goes into
        // the other party's value.
        if (s.CustodyCode == QStringLiteral("ThirdSepHouse")) {
            const Reading other = readSupport(ChildSupport2);
            if (ChildSupport2->Text().isEmpty() || !other.numeric) {
                EntryError(message, ChildSupport, true);
                return 1;
            }
            s.PayerChildSupport = Sng(other.value);
        }
    }
    // Both marks return to "N" only when every check has passed; a stop above leaves them
    // unchanged.
    s.AwardModified = QStringLiteral("N");
    s.UnallocatedRequested = QStringLiteral("N");
    return 0;
}

// Runs the second-family check alone and turns its result, empty for a pass, into 0 or 1.
int16_t Form1::CheckDataEntry3()
{
    // Unlike the first check, the counts are not set to 0 first.
    return SecondFamilyCheck().isEmpty() ? 0 : 1;
}

// ---------------------------------------------------------------- run buttons

void Form1::ChildSupportButton_Click()
{
    // The message has already been shown when this stops, so the button simply returns.
    if (CheckDataEntry1() == Variant(1))
        return;
    RunChildSupportAfterValidation();
}

void Form1::AlimonyButton_Click()
{
    auto& s = shared();
    // Stored before the checks, so the treatment is kept even if the validation stops. If neither
    // option is on, the earlier value stays.
    if (OptionTaxedToPayer->Value())
        s.AlimonyTaxTreatment = 2;
    else if (OptionTaxedToPayee->Value())
        s.AlimonyTaxTreatment = 0;
    // The case entries come first because the alimony check uses the custody code and the
    // children's figures they store.
    if (CheckDataEntry1() == Variant(1))
        return;
    if (CheckDataEntry2() == 1)
        return;
    RunAlimonyAfterValidation();
}

// Expects CheckDataEntry1 to have passed, since it takes the custody code from the shared values.
void Form1::RunChildSupportAfterValidation()
{
    // The overnights of the single children matter only in shared custody; when they fail their
    // check nothing is refreshed or run.
    if (shared().CustodyCode == QStringLiteral("Shared") && !CheckChildOvernights(forms().get<Form16>()))
        return;
    // A cold tax run would read the bases of an older deduction refresh.
    IncomeFormOf(0).Yearly_Click();
    // Both income windows are refreshed before the run starts, because its tax figures use the
    // bases of both parties.
    IncomeFormOf(1).Yearly_Click();
    RunChildSupportFromCaseWindow();
}

// Goes straight to the alimony run: unlike the child support path, there is no overnight check and
// no refresh of the income windows at this point.
void Form1::RunAlimonyAfterValidation() { RunAlimonyFromCaseWindow(); }
