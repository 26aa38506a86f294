// Whole cases as the case, income, pension, business and parenting-time
// windows let them through, run as the child support and alimony buttons run
// them: both parties' deduction refresh and taxes, the support formula, the
// case score and the alimony recommendation (suggested, then a typed award).
// Amounts are single precision as the windows keep them, from cents to the
// largest a box takes; a case a window would refuse is skipped. Besides the
// sanitizers' checks: every figure shown is a finite number, the income
// shares lie from 0 to 1 and add up to 1, the suggested award is not below
// 0, and with no negative entry no tax or credit is (the refundable Michigan
// earned income credit may take the state tax below 0).
// TALLYRA_FUZZ_LIMIT caps the amounts; TALLYRA_FUZZ_KNOWN_EDGES lets in the
// overflow edges still open; TALLYRA_FUZZ_SHOW prints each case run through.
#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindows.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/SupportWindows.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "income/IncomeValueNames.h"
#include "parenting/ParentingTime.h"
#include "pension_business/BusinessValues.h"
#include "pension_business/PensionValues.h"
#include "tax/NetIncomes.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>

namespace {

// Declared ahead of its body because check calls it just before aborting, so a failure's report
// shows the shared values as they stood at that moment.
void Dump();

// A failed condition prints its name and the case, then aborts, which the fuzzer records as a
// crash on this input. Refused is the other way out of a run and means a skipped case, so the two
// must not be swapped.
void check(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "invariant failed: %s\n", what);
    Dump();
    std::abort();
}

// A skipped case: some window would have refused it.
struct Refused { };

// The variable is looked up on the first call and the answer kept for the life of the process.
// Being set is enough: an empty value also turns the edges on.
bool KnownEdges()
{
    static const bool on = std::getenv("TALLYRA_FUZZ_KNOWN_EDGES") != nullptr;
    return on;
}

// An amount as a box keeps it: cents mostly, now and then any size a single
// holds. Negative only when the box takes a sign.
double Amount(FuzzedDataProvider& f, bool negatives, bool& negative)
{
    double v = 0;
    // The draw picks a size class. Half of its ten values (1 to 3, 8 and 9) give everyday amounts,
    // up to 250,000.00 in cents or 300,000 in whole units; the others reach zero, a billion,
    // fifteen digits, raw bit patterns and the listed edges.
    switch (f.ConsumeIntegralInRange<int>(0, 9)) {
    case 0: v = 0; break;
    case 1:
    case 2:
    case 3: v = double(f.ConsumeIntegralInRange<int64_t>(0, 25'000'000)) / 100; break;
    case 4: v = double(f.ConsumeIntegralInRange<int64_t>(0, 100'000'000'000)) / 100; break;
    case 5: v = double(f.ConsumeIntegralInRange<int64_t>(0, 999'999'999'999'999)); break;
    case 6: {
        // Any finite single, as typed in full.
        uint32_t bits = f.ConsumeIntegral<uint32_t>() & 0x7FFFFFFFu;
        float x;
        // Copying the bits reaches singles that no decimal draw would hit. The mask above cleared
        // the sign bit, so a minus can come only from the sign step after the switch, where the
        // box's own rule is applied.
        std::memcpy(&x, &bits, 4);
        // Infinities and NaN patterns become the largest single instead of being refused, so the
        // draw still yields a usable case.
        if (!std::isfinite(x)) x = FLT_MAX;
        v = x;
        break;
    }
    case 7: {
        // Sizes where single arithmetic changes behaviour: two amounts of 1.7e38 still add up to a
        // single (3.4e38) while two of 3e38 do not, and past 16777216 odd whole numbers are lost.
        // The index drawn below runs from 0 to 9, so it must follow the length of this list.
        static const double edges[] = { FLT_MAX, 3e38, 1.7e38, 1e38, 1e30, 1e20, 16777216, 0.01, 0.5, 1 };
        v = edges[f.ConsumeIntegralInRange<int>(0, 9)];
        break;
    }
    default: v = double(f.ConsumeIntegralInRange<int>(0, 300'000)); break;
    }
    // One draw in six turns negative. For a box without a sign the second draw is not made at all,
    // so no input is used up on it.
    if (negatives && f.ConsumeIntegralInRange<int>(0, 5) == 0) v = -v;
    // Narrowed before the tests below, so that they judge the amount as it is kept: 16777217
    // becomes 16777216 here.
    const float kept = float(v);
    if (!std::isfinite(kept)) throw Refused {};
    // The flag is raised and never lowered, so one variable can gather the signs of many calls. A
    // zero that was negated does not raise it, since -0 is not below 0.
    if (kept < 0) negative = true;
    // TALLYRA_FUZZ_LIMIT sets another size (1e12 for the ordinary range).
    // Past 1e30 amounts of both signs, a joint household, a typed tax beside
    // a computed one or an award beside a party's amounts still overflow sums
    // no box can check: TALLYRA_FUZZ_KNOWN_EDGES lets them in.
    static const double limit = [] {
        // An explicit limit wins over the known-edges switch. Text that is not a number reads as
        // 0, and then every amount but zero is refused.
        const char* env = std::getenv("TALLYRA_FUZZ_LIMIT");
        return env ? std::atof(env) : KnownEdges() ? double(FLT_MAX) : 1e30;
    }();
    if (std::fabs(kept) > limit) throw Refused {};
    return kept;
}

// Everyday amounts for the business and pension dialogs: cents up to 500,000.00, one in eight
// negated where a sign is allowed. Unlike Amount it never refuses, so these dialogs alone do not
// use up a case on size.
double Moderate(FuzzedDataProvider& f, bool negatives, bool& negative)
{
    double v = double(f.ConsumeIntegralInRange<int64_t>(0, 50'000'000)) / 100;
    if (negatives && f.ConsumeIntegralInRange<int>(0, 7) == 0) v = -v;
    if (v < 0) negative = true;
    return float(v);
}

// The part of a case that is passed along by hand; the entries themselves go into the shared
// values. EnterCase and EnterIncome fill it, and RunCase hands its controls and hooks to the tax
// and alimony runs.
struct Case {
    TaxRunControls controls;
    TaxRunHooks hooks;
    // Indexed 0 for the claimant and 1 for the other party. RunCase copies both into the pension
    // hook once the entries are made.
    int16_t birthGroup[2] = { NoBirthGroup, NoBirthGroup };
    bool negative = false; // some amount or count entered below 0
};

// The order is tied to the number drawn in EnterCase, which also sets the matching flag: 0 is
// headHouse, 1 single, 2 married, 3 mfj. Reordering one side alone would give a party a status
// text and a flag that disagree.
const char* const kStatus[] = { "Head", "Single", "MarriedSep", "MFJ" };
// The list's entries (one of each city class) with their class numbers.
struct Place {
    // The name goes to the party's local tax control and the code to its shared value, so both
    // must describe the same row. The code "Other" is also what lets a local tax amount be typed.
    const char* name;
    const char* code;
};
const Place kPlaces[] = {
    { "Non-Listed Area", "Other" }, { "Albion Resident", "1R" }, { "Albion Non-Res", "1NR" },
    { "Detroit Resident", "2R" }, { "Detroit Non-Res", "2NR" }, { "G. Rapids Resident", "3R" },
    { "G. Rapids Non-Res", "3NR" }, { "Battle Crk Resident", "4R" }, { "Battle Crk Non-Res", "4NR" },
    { "Saginaw Resident", "5R" }, { "Saginaw Non-Res", "5NR" }, { "Port Huron Resident", "6R" },
    { "Port Huron Non-Res", "6NR" }, { "Ionia Resident", "7R" }, { "Ionia Non-Res", "7NR" },
    { "Highland Park Res", "8R" }, { "Highland Park Non-Res", "8NR" }, { "Hudson Resident", "9R" },
    { "Hudson Non-Res", "9NR" }, { "Grayling Resident", "10R" }, { "Grayling Non-Res", "10NR" },
    { "Springfield Resident", "11R" }, { "Springfield Non-Res", "11NR" },
};

// One party's income window, pension and business dialogs.
void EnterIncome(FuzzedDataProvider& f, Case& k, int party, bool joint)
{
    // The name tables hold pointers to members of the shared values, so one body fills either
    // party. Order matters: the dialogs' totals come first, then the boxes, then the window's
    // checks, and the income totals last, on a case already accepted.
    SharedValues& s = shared();
    const IncomeValueNames& n = party == 0 ? ClaimIncomeValues() : PayerIncomeValues();
    const BusinessValueNames& b = party == 0 ? ClaimBusinessValues() : PayerBusinessValues();
    const PensionValueNames& p = party == 0 ? ClaimPensionValues() : PayerPensionValues();
    // The second column belongs to a joint return. Without one it is not drawn and keeps what the
    // reset left.
    const int columns = joint ? 2 : 1;

    // Business dialog: business A's profit, C's S-corporation wages and pass-thru.
    for (int c = 0; c < columns; ++c) {
        // Each column's dialog is left unopened in about half the cases, which leaves its amounts
        // as the reset set them.
        if (!f.ConsumeBool()) continue;
        s.*b.amount(BusItem::AWages, c) = float(Moderate(f, true, k.negative));
        s.*b.amount(BusItem::CWages, c) = float(Moderate(f, false, k.negative));
        s.*b.amount(BusItem::CPass, c) = float(Moderate(f, true, k.negative));
        // Tips are held to a tenth of the usual range, so at most 50,000.00.
        s.*b.amount(BusItem::ATips, c) = float(Moderate(f, false, k.negative) / 10);
    }
    FormBusinessTotals(b);
    // Pension dialog.
    for (int c = 0; c < columns; ++c) {
        if (!f.ConsumeBool()) continue;
        s.*p.MilRail[c] = float(Moderate(f, false, k.negative));
        s.*p.Private[c] = float(Moderate(f, false, k.negative));
        s.*p.Public[c] = float(Moderate(f, false, k.negative));
    }
    FormPensionTotals(p);
    k.birthGroup[party] = int16_t(f.ConsumeIntegralInRange<int>(-1, 5));

    // The income boxes: every one takes a sign and any single.
    for (int c = 0; c < columns; ++c)
        for (int i = 0; i < IncomeItemCount; ++i) {
            const auto item = IncomeItem(i);
            // These two are never drawn: they keep whatever the business and pension totals above
            // left in them, and a typed amount would break their tie to the dialogs.
            if (item == IncomeItem::Self || item == IncomeItem::TotalPension) continue;
            // About one box in three is filled, so cases with few incomes and cases with many both
            // occur.
            if (f.ConsumeIntegralInRange<int>(0, 2) != 0) continue;
            n.item(item, c).set(Amount(f, true, k.negative));
        }
    // Child support paid for other children has no box to type it in (hidden,
    // and emptied as a case file is read): it stays 0.
    for (int d = 0; d < FormulaDeductionCount; ++d)
        if (FormulaDeduction(d) != FormulaDeduction::PriorChildSupport && f.ConsumeIntegralInRange<int>(0, 3) == 0)
            n.deduction(FormulaDeduction(d)).set(Amount(f, true, k.negative));
    for (int y = 0; y < YearlyBoxCount; ++y)
        if (f.ConsumeIntegralInRange<int>(0, 3) == 0) n.yearlyValue(YearlyBox(y)).set(Amount(f, true, k.negative));
    // The box half of the deduction refresh.
    if (f.ConsumeBool()) { // standard deduction chosen
        // Must follow the yearly draw above, which may just have filled these two boxes; choosing
        // the standard deduction empties them again.
        n.yearlyValue(YearlyBox::ItemizedAmount).set(0);
        n.yearlyValue(YearlyBox::ItemizedNoLimit).set(0);
    }
    // The spouse's column counts only on a joint return.
    const bool business = n.item(IncomeItem::Self, 0).get() != 0 || (joint && n.item(IncomeItem::Self, 1).get() != 0);
    if (!business) {
        // Without business income these two deductions cannot stand. They are emptied before the
        // adjustments are summed below, so a dropped amount cannot cause a refusal.
        n.yearlyValue(YearlyBox::SelfRetirementDeduct).set(0);
        n.yearlyValue(YearlyBox::SelfHealthDeduct).set(0);
    }

    // The window's checks, on the case as it stands.
    double household = 0;
    // Both columns are summed even for a single filer, but just the columns in use go into the
    // household.
    for (int c = 0; c < 2; ++c) {
        double sum = 0;
        for (int i = 0; i < IncomeItemCount; ++i) {
            // The running sum is tested after each item, not merely at the end. With 3e38, 3e38
            // and -3e38 the total would fit a single, yet the second step is already 6e38 and the
            // case is refused. The sum is a double, so the test itself does not overflow.
            sum += n.item(IncomeItem(i), c).get();
            if (!FitsSingle(sum)) throw Refused {};
        }
        if (c < columns) household += sum;
    }
    // Two columns that each fit can still be too large together, so the household needs its own
    // test.
    if (!FitsSingle(household)) throw Refused {};
    double deductions = 0;
    for (int d = 0; d < FormulaDeductionCount; ++d) deductions += n.deduction(FormulaDeduction(d)).get();
    if (!FitsSingle(deductions)) throw Refused {};
    double adjustments = 0;
    for (YearlyBox y : { YearlyBox::OtherDeduct, YearlyBox::IRADeduct, YearlyBox::SelfRetirementDeduct,
             YearlyBox::SelfHealthDeduct })
        adjustments += n.yearlyValue(y).get();
    for (FormulaDeduction d : { FormulaDeduction::PriorMaintPaid, FormulaDeduction::Contributions,
             FormulaDeduction::PriorMaintPaid1 })
        if (d != FormulaDeduction::PriorMaintPaid1 || joint) adjustments += n.deduction(d).get();
    // Income that enters the adjusted figure: the four items named in the loop stay out of it,
    // though they were counted in the column sums above.
    double adjusted = 0;
    for (int c = 0; c < columns; ++c)
        for (int i = 0; i < IncomeItemCount; ++i) {
            const auto it = IncomeItem(i);
            if (it == IncomeItem::Free || it == IncomeItem::EarnedExempt || it == IncomeItem::StOnly
                || it == IncomeItem::SSChild)
                continue;
            adjusted += n.item(it, c).get();
        }
    // Both tests are needed. Adjustments of 5e38 against an income of 3e38 leave -2e38, which fits
    // a single, while the adjustments by themselves do not.
    if (!FitsSingle(adjustments) || !FitsSingle(adjusted - adjustments)) throw Refused {};

    FormIncomeTotals(n);
    // Reads the first column's total, so it has to come after the totals are formed.
    s.*n.gross = YearlyGrossIncome(s.*n.total[0], IncomePeriod::Yearly);
    DeriveBusinessIncomes(b);

    // The enhanced credit's counts stay empty: their boxes never show.
    s.*n.childrenUnder6 = 0;
    s.*n.children6To17 = 0;

    PartyControls& pc = party == 0 ? k.controls.claim : k.controls.payer;
    pc.eicCheck = f.ConsumeBool();
    // The count is drawn just when the credit is claimed; otherwise it stays as the reset left it.
    if (pc.eicCheck) s.*n.eicChildren = int16_t(f.ConsumeIntegralInRange<int>(0, 3));
    pc.ctcRefundable = f.ConsumeBool();
    pc.sd4652 = f.ConsumeIntegralInRange<int>(0, 3) == 0;
    // Drawn only if sd4652 is off, so the two are never on together. That makes sd true in about 3
    // cases of 16.
    pc.sd = !pc.sd4652 && f.ConsumeIntegralInRange<int>(0, 3) == 0;
    pc.age65 = f.ConsumeIntegralInRange<int>(0, 3) == 0;
    pc.spouseAge65 = joint && f.ConsumeIntegralInRange<int>(0, 3) == 0;
    pc.localPension = f.ConsumeBool();
    for (auto& column : pc.trade)
        for (int16_t& t : column) t = int16_t(f.ConsumeIntegralInRange<int>(0, 1));
}

// The case window's entries and the parenting-time window's nights.
void EnterCase(FuzzedDataProvider& f, Case& k)
{
    // Runs before the other entry steps, since they depend on it: the incomes need to know who
    // files jointly, care needs the children and their nights, and the alimony entries need the
    // numbers of children.
    SharedValues& s = shared();
    static const char* const custody[] = { "NoMinors", "Cust", "NonCust", "Shared", "Split", "ThirdSepHouse" };
    s.CustodyCode = QString::fromLatin1(custody[f.ConsumeIntegralInRange<int>(0, 5)]);
    const bool noMinors = s.CustodyCode == QLatin1String("NoMinors");
    // One to six minors unless the custody code rules them out. The care check later looks at no
    // more than six children, so a wider range here would need a change there as well.
    s.MinorChildren = int16_t(noMinors ? 0 : f.ConsumeIntegralInRange<int>(1, 6));
    // Never fewer born than are still minors: with 2 minors this gives 2 to 6, with none 0 to 4.
    s.ChildrenBorn = int16_t(s.MinorChildren + f.ConsumeIntegralInRange<int>(noMinors ? 0 : 0, 4));
    s.IncomeAdjustState = 1;

    // Nights, one box per child typed.
    const int minors = s.MinorChildren;
    for (int i = 0; i < minors; ++i) {
        ChildTime t;
        // Each child's time is entered through one of four boxes and the other figures are derived
        // from it. Nights are typed in tenths from 0 to 365.0, shares in thousandths from 0 to 1.
        switch (f.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: t = DeriveChildTime(TimeBox::ClaimDays, float(f.ConsumeIntegralInRange<int>(0, 3650)) / 10); break;
        case 1: t = DeriveChildTime(TimeBox::PayerDays, float(f.ConsumeIntegralInRange<int>(0, 3650)) / 10); break;
        case 2: t = DeriveChildTime(TimeBox::PayerPerCent, float(f.ConsumeIntegralInRange<int>(0, 1000)) / 1000); break;
        default:
            t = DeriveChildTime(TimeBox::PercentOfTimeValue, float(f.ConsumeIntegralInRange<int>(0, 1000)) / 1000);
            break;
        }
        // Tested before the four values are stored, so a time out of range never reaches the
        // shared values.
        if (!ChildTimeInRange(t)) throw Refused {};
        s.ClaimChildNights[size_t(i)] = t.claimNights;
        s.PayerChildNights[size_t(i)] = t.payerNights;
        s.ClaimChildShare[size_t(i)] = t.claimShare;
        s.PayerChildShare[size_t(i)] = t.payerShare;
    }
    if (s.CustodyCode == QLatin1String("Shared")) {
        const int n = TierChildCount(s.MinorChildren);
        std::array<float, 7> claimTier = s.ClaimTierNights, payerTier = s.PayerTierNights;
        ComputeTierNights(s.ClaimChildNights, n, claimTier, payerTier);
        s.ClaimTierNights = claimTier;
        s.PayerTierNights = payerTier;
        const float average = AllChildrenAverage(s.ClaimChildNights, n);
        const AverageTime a = CompleteAverage(average);
        s.ClaimAverageNights = a.claimNightsShown;
        // Both figures are worked from the claimant's average as shown, so that they agree with
        // it: 73 nights shown leave the other party 292 and give a time share of 0.2.
        s.PayerAverageNights = float(365.0 - double(a.claimNightsShown));
        s.ClaimTimeShare = float(double(s.ClaimAverageNights) / 365.0);
    }

    // Filing statuses and the tax areas.
    for (int party = 0; party < 2; ++party) {
        const int st = f.ConsumeIntegralInRange<int>(0, 3);
        PartyControls& pc = party == 0 ? k.controls.claim : k.controls.payer;
        // One drawn number sets all four flags, so exactly one of them is true.
        pc.headHouse = st == 0;
        pc.single = st == 1;
        pc.married = st == 2;
        pc.mfj = st == 3;
        (party == 0 ? s.ClaimFilingStatus : s.PayerFilingStatus) = QString::fromLatin1(kStatus[st]);
        // Mostly 0 to 8, but one time in ten anything up to the largest 16-bit count, to strain
        // the products taken from it.
        const int16_t exemptions = int16_t(f.ConsumeIntegralInRange<int>(0, 9) == 0
                ? f.ConsumeIntegralInRange<int>(0, 32767)
                : f.ConsumeIntegralInRange<int>(0, 8));
        // A joint return covers two people, so fewer than two exemptions is refused.
        if (st == 3 && exemptions < 2) throw Refused {};
        (party == 0 ? s.ClaimStateExemptions : s.PayerStateExemptions) = exemptions;

        const bool michigan = f.ConsumeIntegralInRange<int>(0, 3) != 0;
        pc.stateTaxCombo = michigan ? QStringLiteral("Michigan") : QStringLiteral("Other State");
        // The range follows the length of the list, so a place can be added there without a change
        // here.
        const Place& place = kPlaces[f.ConsumeIntegralInRange<size_t>(0, std::size(kPlaces) - 1)];
        pc.localTaxCombo = QString::fromLatin1(place.name);
        (party == 0 ? s.ClaimLocalTaxCode : s.PayerLocalTaxCode) = QString::fromLatin1(place.code);
        bool ignored = false;
        double state = 0, local = 0;
        // A state tax is typed only outside Michigan and a local tax only for the "Other" area; in
        // the remaining cases the amount stays 0. No sign is allowed in either, so the flag passed
        // along is never raised.
        if (!michigan) state = Amount(f, false, ignored);
        if (place.code == QLatin1String("Other")) local = Amount(f, false, ignored);
        // Each amount fits a single by itself, but their sum may not.
        if (!FitsSingle(state + local)) throw Refused {};
        (party == 0 ? s.ClaimStateTaxAmount : s.PayerStateTaxAmount) = float(state);
        (party == 0 ? s.ClaimLocalTaxAmount : s.PayerLocalTaxAmount) = float(local);
    }

    // Second families and the children under 17.
    const bool claimSecond = f.ConsumeIntegralInRange<int>(0, 3) == 0, payerSecond = f.ConsumeIntegralInRange<int>(0, 3) == 0;
    // 1 when neither party has a second family, 2 for the claimant alone, 3 for the other party
    // alone, 4 for both. The counts below are 0 for a party without one.
    s.SecondFamilyStatus = int16_t(claimSecond ? (payerSecond ? 4 : 2) : (payerSecond ? 3 : 1));
    s.ClaimSecondFamilyMinors = int16_t(claimSecond ? f.ConsumeIntegralInRange<int>(0, 7) : 0);
    s.PayerSecondFamilyMinors = int16_t(payerSecond ? f.ConsumeIntegralInRange<int>(0, 7) : 0);
    const int caseMinors = s.MinorChildren;
    s.ClaimChildrenUnder17 = int16_t(f.ConsumeIntegralInRange<int>(0, caseMinors + s.ClaimSecondFamilyMinors));
    s.PayerChildrenUnder17 = int16_t(f.ConsumeIntegralInRange<int>(0, caseMinors + s.PayerSecondFamilyMinors));
    // Each count may include all the case's children, but the same child cannot count for both
    // parties. With 3 minors and no second families, 2 and 2 make 4, which is refused.
    if (s.ClaimChildrenUnder17 + s.PayerChildrenUnder17 > caseMinors + s.ClaimSecondFamilyMinors + s.PayerSecondFamilyMinors)
        throw Refused {};
}

// Care and insurance, after the incomes (the care-credit check reads them).
void EnterCare(FuzzedDataProvider& f, Case& k)
{
    SharedValues& s = shared();
    bool ignored = false;
    auto monthly = [&]() {
        const double v = Amount(f, false, ignored);
        // The amount is monthly and its yearly figure must fit a single too: 3e37 fits, but twelve
        // times it is 3.6e38 and does not.
        if (!FitsSingle(12.0 * v)) throw Refused {};
        return float(v);
    };
    // With no minors nothing is typed and no input is used; every care value stays at its reset
    // state.
    if (s.CustodyCode == QLatin1String("NoMinors")) return;
    // When the children live with a third person, just that household's costs are typed. The early
    // return leaves both parents' care and premiums untouched.
    if (s.CustodyCode == QLatin1String("ThirdSepHouse")) {
        s.NonparentChildCare = monthly();
        s.NonparentInsurance = monthly();
        s.ChildCarePaid = s.NonparentChildCare > 0 ? QStringLiteral("Y") : QStringLiteral("N");
        return;
    }
    s.ClaimChildCare = monthly();
    s.ClaimHealthPremium = monthly();
    s.PayerChildCare = monthly();
    s.PayerHealthPremium = monthly();
    for (int party = 0; party < 2; ++party) {
        const bool claimant = party == 0;
        // A party who pays no care gets no credit children; the count stays as reset.
        if ((claimant ? s.ClaimChildCare : s.PayerChildCare) <= 0) continue;
        const int n = f.ConsumeIntegralInRange<int>(0, s.MinorChildren);
        const auto& nights = claimant ? s.ClaimChildNights : s.PayerChildNights;
        const float own = claimant ? s.ClaimGrossIncome : s.PayerGrossIncome;
        const float other = claimant ? s.PayerGrossIncome : s.ClaimGrossIncome;
        int most = 0;
        // Counts the children this party may claim care for: those with more than half of 365
        // nights, or exactly 182.5 when the party's gross income is the higher. On equal incomes
        // an even split counts for neither, because the comparison is strict.
        for (int i = 0; i < std::min<int>(s.MinorChildren, 6); ++i)
            if (nights[size_t(i)] > 182.5f || (nights[size_t(i)] == 182.5f && own > other)) ++most;
        // The count was drawn from all the minors, not from those allowed, so a claim for too many
        // children occurs and is refused here as a window would.
        if (n > most) throw Refused {};
        if (n > 0 && (claimant ? s.ClaimFilingStatus : s.PayerFilingStatus) == QLatin1String("MarriedSep"))
            throw Refused {};
        (claimant ? s.ClaimCareCreditChildren : s.PayerCareCreditChildren) = int16_t(n);
    }
    s.ChildCarePaid = (s.ClaimChildCare > 0 || s.PayerChildCare > 0) ? QStringLiteral("Y") : QStringLiteral("N");
    (void)k;
}

// The alimony entries of the case window.
void EnterAlimony(FuzzedDataProvider& f)
{
    SharedValues& s = shared();
    // Drawn in hundredths: ages from 13.01 to 99.99, and years of marriage from 0.01 to 99.99
    // below.
    s.ClaimantAge = float(f.ConsumeIntegralInRange<int>(1301, 9999)) / 100;
    s.YearsOfMarriage = float(f.ConsumeIntegralInRange<int>(1, 9999)) / 100;
    // Nobody married before the age of 13: at 40 a marriage of 27 years passes and one of 27.01 is
    // refused. The small allowance absorbs the rounding of hundredths kept as singles.
    if (double(s.YearsOfMarriage) + 13.0 > double(s.ClaimantAge) + 1e-4) throw Refused {};
    // A caregiver code of 1 to 3 needs a child born; without one it is 0.
    s.CaregiverCode = int16_t(s.ChildrenBorn > 0 ? f.ConsumeIntegralInRange<int>(1, 3) : 0);
    s.SkillScore = float(f.ConsumeIntegralInRange<int>(0, 1500)) / 100;
    auto support = [&f]() {
        // Up to 83,333,333.00, one in eight negated below. That sign is not noted in the case's
        // negative flag, so the tax sign checks still apply.
        double v = double(f.ConsumeIntegralInRange<int64_t>(0, 8'333'333'300)) / 100;
        if (f.ConsumeIntegralInRange<int>(0, 7) == 0) v = -v;
        return float(v);
    };
    if (s.MinorChildren > 0) {
        s.ClaimChildSupport = support();
        if (s.CustodyCode == QLatin1String("ThirdSepHouse")) s.PayerChildSupport = support();
    }
    s.AlimonyTaxTreatment = int16_t(f.ConsumeBool() ? 2 : 0);
    // The first alimony run works out the suggestion. RunCase turns this to "Y" when it goes on to
    // a typed award.
    s.AwardModified = QStringLiteral("N");
    s.UnallocatedRequested = QStringLiteral("N");
}

// The case and its figures, for a failure's report.
void Dump()
{
    // Only reads the shared values, so it can be called at any point of a run. What it shows
    // depends on how far the run came: figures not yet computed still stand at their reset state.
    const SharedValues& s = shared();
    for (int party = 0; party < 2; ++party) {
        const IncomeValueNames& n = party == 0 ? ClaimIncomeValues() : PayerIncomeValues();
        std::fprintf(stderr, "%s %s:", party == 0 ? "claimant" : "other party",
            qPrintable(party == 0 ? s.ClaimFilingStatus : s.PayerFilingStatus));
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < IncomeItemCount; ++i)
                if (const double v = n.item(IncomeItem(i), c).get(); v != 0)
                    std::fprintf(stderr, " %s[%d]=%.9g", qPrintable(IncomeItemStem(IncomeItem(i))), c, v);
        for (int d = 0; d < FormulaDeductionCount; ++d)
            if (const double v = n.deduction(FormulaDeduction(d)).get(); v != 0)
                std::fprintf(stderr, " %s=%.9g", qPrintable(FormulaDeductionStem(FormulaDeduction(d))), v);
        for (int y = 0; y < YearlyBoxCount; ++y)
            if (const double v = n.yearlyValue(YearlyBox(y)).get(); v != 0)
                std::fprintf(stderr, " %s=%.9g", qPrintable(YearlyBoxStem(YearlyBox(y))), v);
        std::fprintf(stderr, "\n");
    }
    // Paired figures print the claimant first and the other party second. The format and the
    // argument list must change together, since nothing else ties a label to its value.
    std::fprintf(stderr,
        "typed state %.9g/%.9g local %.9g/%.9g city %.9g/%.9g\n"
        "custody %s minors %d born %d care %.9g/%.9g premium %.9g/%.9g nonparent %.9g/%.9g share %.9g\n"
        "gross %.9g/%.9g monthly net %.9g/%.9g payroll %.9g/%.9g federal %.9g/%.9g state+local %.9g/%.9g "
        "credits %.9g/%.9g\n"
        "age %.9g years %.9g skill %.9g caregiver %d support %.9g/%.9g treatment %d score %.9g award %.9g "
        "suggested %.9g nets with alimony %.9g/%.9g\n",
        s.ClaimStateTaxAmount, s.PayerStateTaxAmount, s.ClaimLocalTaxAmount, s.PayerLocalTaxAmount, s.ClaimCityTax,
        s.PayerCityTax, qPrintable(s.CustodyCode), s.MinorChildren, s.ChildrenBorn, s.ClaimChildCare, s.PayerChildCare,
        s.ClaimHealthPremium, s.PayerHealthPremium, s.NonparentChildCare, s.NonparentInsurance, s.ClaimTimeShare,
        s.ClaimGrossIncome, s.PayerGrossIncome, s.ClaimMonthlyNet, s.PayerMonthlyNet, s.ClaimPayrollTax,
        s.PayerPayrollTax, s.ClaimFederalTax, s.PayerFederalTax, s.ClaimStateLocalTax, s.PayerStateLocalTax,
        s.ClaimTaxCredits, s.PayerTaxCredits, s.ClaimantAge, s.YearsOfMarriage, s.SkillScore, s.CaregiverCode,
        s.ClaimChildSupport, s.PayerChildSupport, s.AlimonyTaxTreatment, s.AlimonyCaseScore, s.AlimonyAward,
        s.SuggestedAlimonyAward, s.ClaimNetWithAlimony, s.PayerNetWithAlimony);
}

// One list of names, each joined to Claim and to Payer by the macro passed in. A name added here
// must exist for both parties, or the checks will not compile.
#define PARTY_FIGURES(X)                                                                                               \
    X(PayrollTax) X(FederalTax) X(ChildCareCredit) X(ChildTaxCredit) X(EnhancedCTCExtra) X(EarnedIncomeCredit)         \
        X(TaxCredits) X(AdditionalCTC) X(CityTax) X(StateLocalTax) X(MonthlyNet) X(PreAdjustNet) X(AdjustedGross)      \
            X(AGIForTax) X(MichiganTaxBase) X(CityTaxBase) X(AllowableDeductions) X(NetDayCare) X(NetDayCareRounded)   \
                X(BusinessDeduction) X(HalfSETax) X(MFJShare) X(SpousePayrollTax) X(NontaxableSocialSecurity)

void CheckTaxes(const Case& k)
{
    // Run after the support calculation and again after each alimony run, as those may compute the
    // taxes anew.
    const SharedValues& s = shared();
#define FINITE(name)                                                                                                   \
    check(std::isfinite(s.Claim##name), "Claim" #name " finite");                                                      \
    check(std::isfinite(s.Payer##name), "Payer" #name " finite");
    PARTY_FIGURES(FINITE)
#undef FINITE
    // Whatever sign an amount was typed with, a deduction takes nothing below 0.
    check(s.ClaimTipsDeduction >= 0 && s.PayerTipsDeduction >= 0, "tips deductions >= 0");
    check(s.ClaimOvertimeDeduction >= 0 && s.PayerOvertimeDeduction >= 0, "overtime deductions >= 0");
    // The sign checks below hold just for a case without negative entries; a loss or a negative
    // deduction may rightly push a figure under 0. The finite checks above apply to every case.
    if (k.negative) return;
#define NOT_NEGATIVE(name)                                                                                             \
    check(s.Claim##name >= 0, "Claim" #name " >= 0");                                                                  \
    check(s.Payer##name >= 0, "Payer" #name " >= 0");
    NOT_NEGATIVE(PayrollTax)
    NOT_NEGATIVE(FederalTax)
    NOT_NEGATIVE(ChildCareCredit)
    NOT_NEGATIVE(ChildTaxCredit)
    NOT_NEGATIVE(EarnedIncomeCredit)
    NOT_NEGATIVE(AdditionalCTC)
    NOT_NEGATIVE(CityTax)
#undef NOT_NEGATIVE
    // The Michigan earned income credit is refundable.
    check(s.ClaimStateLocalTax >= 0 || s.ClaimEarnedIncomeCredit > 0, "ClaimStateLocalTax >= 0");
    check(s.PayerStateLocalTax >= 0 || s.PayerEarnedIncomeCredit > 0, "PayerStateLocalTax >= 0");
}

void CheckSupport(const Case& k)
{
    const SharedValues& s = shared();
    // Gathered in one array because they share one test and one message; the case printed on
    // failure helps to tell which figure it was.
    const float figures[] = { s.TierBaseSupport1, s.TierBaseSupport2, s.TierBaseSupport3, s.TierBaseSupport4,
        s.TierBaseSupport5, s.TierBaseSupport6, s.BaseSupport, s.ClaimIncomeShare, s.PayerIncomeShare,
        s.ClaimBaseObligation, s.PayerBaseObligation, s.DayCareSupplement, s.HealthPremiumAdjust,
        s.ClaimOMSupplementShare, s.PayerOMSupplementShare, s.OMSupplement, s.ClaimNetBeforeBaseSupport,
        s.PayerNetBeforeBaseSupport, s.TierOMSupplement1, s.TierOMSupplement2, s.TierOMSupplement3,
        s.TierOMSupplement4, s.TierOMSupplement5, s.TierOMSupplement6 };
    for (float v : figures) check(std::isfinite(v), "support figure finite");
    check(s.ClaimIncomeShare >= 0 && s.ClaimIncomeShare <= 1, "claimant's income share in 0..1");
    check(s.PayerIncomeShare >= 0 && s.PayerIncomeShare <= 1, "other party's income share in 0..1");
    // Shares such as 0.6 and 0.4 are kept as singles, so the sum is allowed to be off by a little.
    // With both monthly nets below a cent there is nothing to divide, and the sum is not tested.
    check(std::fabs(double(s.ClaimIncomeShare) + s.PayerIncomeShare - 1) < 1e-4
            || std::max(s.ClaimMonthlyNet, s.PayerMonthlyNet) < 0.01f,
        "income shares add up to 1");
    (void)k;
}

void CheckAlimony()
{
    const SharedValues& s = shared();
    // The score must lie from 1 to 100. The range alone would also fail on a NaN, since every
    // comparison with one is false.
    check(std::isfinite(s.AlimonyCaseScore) && s.AlimonyCaseScore >= 1 && s.AlimonyCaseScore <= 100, "case score");
    check(std::isfinite(s.AlimonyAward), "award finite");
    check(std::isfinite(s.SuggestedAlimonyAward), "suggested award finite");
    // Both tax treatments hold the suggestion at 0 or above.
    check(s.SuggestedAlimonyAward >= 0, "suggested award not negative");
    check(std::isfinite(s.ClaimNetWithAlimony), "claimant's net with alimony finite");
    check(std::isfinite(s.PayerNetWithAlimony), "other party's net with alimony finite");
    check(std::isfinite(MonthlyAlimony(s.AlimonyAward)), "monthly award finite");
}

void RunCase(FuzzedDataProvider& f)
{
    // The shared values outlive a run. Without this reset a case would depend on the inputs before
    // it and a failure could not be repeated from its own bytes.
    resetShared();
    Case k;
    // The order is fixed: filing statuses set here decide the columns of both income windows, and
    // the care step compares the gross incomes those windows produce.
    EnterCase(f, k);
    EnterIncome(f, k, 0, k.controls.claim.mfj);
    EnterIncome(f, k, 1, k.controls.payer.mfj);
    EnterCare(f, k);
    EnterAlimony(f);
    // Plain copies for the hook to capture by value, so that it can be copied into the alimony
    // windows below without pointing back into the case.
    const int16_t groups[2] = { k.birthGroup[0], k.birthGroup[1] };
    const bool joint[2] = { k.controls.claim.mfj, k.controls.payer.mfj };
    k.hooks.getPensionDeduction = [groups, joint](Party party) {
        const int p = party == Party::Claimant ? 0 : 1;
        GetPensionDeduction(p == 0 ? ClaimPensionValues() : PayerPensionValues(), joint[p], groups[p]);
    };
    // Both draws come before any calculation, and the amount is drawn even if no award follows, so
    // the results of a run do not affect how the input is read.
    const bool award = f.ConsumeBool();
    const double typed = double(f.ConsumeIntegralInRange<int64_t>(0, 99'999'999'900)) / 100;

    // The child support button: each income window made yearly, then the run.
    AssignDeductVars(Party::Claimant, k.controls, k.hooks);
    // Both parties' deductions must be assigned before the net incomes, which are computed for the
    // two together.
    AssignDeductVars(Party::Other, k.controls, k.hooks);
    CalculateNetIncomes(0, k.controls, k.hooks);
    CheckTaxes(k);
    // When the support run reports false its figures are not checked, but the case still goes on
    // to alimony.
    if (CalculateChildSupport()) CheckSupport(k);

    // The alimony button on the same case, then an award typed on its window.
    HeadlessAlimonyWindows w;
    w.controls = k.controls;
    w.hooks = k.hooks;
    // Registers a pointer to a local object, so it must be withdrawn before a later run. The end
    // of this function does that, and the entry point's handler does it when a refusal leaves
    // early.
    SetAlimonyWindows(&w);
    AssignDeductVars(Party::Claimant, k.controls, k.hooks);
    AssignDeductVars(Party::Other, k.controls, k.hooks);
    // The score comes first, since it is checked along with the award after the alimony run.
    CalculateCaseScore();
    // A run the result window refuses shows nothing.
    if (!CalculateAlimony()) throw Refused {};
    CheckAlimony();
    CheckTaxes(k);
    if (award) {
        // Written as text with two decimals, as a user would type it. The fixed format matters: a
        // large award must not appear with an exponent.
        w.newAward = QString::number(typed, 'f', 2);
        shared().AwardModified = QStringLiteral("Y");
        if (!CalculateAlimony()) throw Refused {};
        CheckAlimony();
        CheckTaxes(k);
    }
    SetAlimonyWindows(nullptr);
    // TALLYRA_FUZZ_SHOW prints each case run to its end.
    if (std::getenv("TALLYRA_FUZZ_SHOW")) Dump();
}

} // namespace

// Every outcome but a failed check returns 0: a case run through, a refused one and an input that
// is too long.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 2048) return 0;
    // Once the bytes run out the provider returns the low end of each range, so a short input
    // still makes a complete case, with zero amounts for the rest.
    FuzzedDataProvider f(data, size);
    try {
        RunCase(f);
    } catch (const Refused&) {
        // The refusal may have come after the windows were registered, and that object is gone by
        // now; clearing the pointer keeps the next input from reaching it. For an earlier refusal
        // the call changes nothing that matters.
        SetAlimonyWindows(nullptr);
    }
    return 0;
}
