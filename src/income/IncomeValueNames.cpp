/*
 * Does the arithmetic on one party's incomes and deductions through tables of pointers to members,
 * so the same loops serve both parties. ClaimIncomeValues and PayerIncomeValues tie enum positions
 * to fields of the shared values, and the totalling, scaling and summing functions take such a
 * table and read or write the fields through AmountName. Amounts are worked out in double and
 * mostly stored in single, so the places where rounding happens are part of the result. The stems
 * and tables are indexed by enum value, which makes their order binding.
 */
#include "income/IncomeValueNames.h"

#include "common/Numbers.h"

// One of the two pointers has to be set: wide is tried first, and otherwise single is used without
// a test. Widening a float to double is exact, so reading adds no rounding.
double AmountName::get() const
{
    SharedValues& s = shared();
    return wide ? s.*wide : double(s.*single);
}

// Const refers to the name, not to the amount, which lives in the shared values and is overwritten
// here. A box reading 1234.56 is held as about 1234.560059 in a single field, so comparing a
// stored amount with the typed number needs a tolerance.
void AmountName::set(double value) const
{
    SharedValues& s = shared();
    if (wide) s.*wide = value;
    else s.*single = Sng(value);
}

// The product of two singles fits exactly in a double, so a single amount is rounded just once, on
// storing. A wide amount keeps its double product, though the factor itself has already been
// rounded to single. Scaling to another period and back may therefore not restore the last digit.
void AmountName::scale(float factor) const
{
    SharedValues& s = shared();
    if (wide) s.*wide = s.*wide * double(factor);
    else s.*single = Sng(double(s.*single) * double(factor));
}

// The enum value is the index, so LT, at 10, gives "LT". A new item needs its stem at the same
// position here, a place in the period order and a pair in TALLYRA_NAMES, along with a higher
// count.
QString IncomeItemStem(IncomeItem item)
{
    static const char* const stems[IncomeItemCount] = {"Earned", "Tips", "OT", "Self", "EarnedExempt", "ST",
        "Military", "TotalPension", "FedOnly", "StOnly", "LT", "PriorMaint", "Free", "SS", "SSChild"};
    return QString::fromLatin1(stems[int(item)]);
}

const std::array<IncomeItem, IncomeItemCount>& IncomeItemsInPeriodOrder()
{
    using I = IncomeItem;
    // The items are scaled independently, so the sequence doesn't affect the amounts, but each
    // item must appear exactly once. A repeated item would be converted twice and an absent one
    // would stay in the old period. If the list were one short, the empty last slot would be zero,
    // which is Earned, and wages would be scaled twice.
    static const std::array<IncomeItem, IncomeItemCount> order = {I::Earned, I::Tips, I::OT, I::Self,
        I::EarnedExempt, I::Free, I::SS, I::SSChild, I::ST, I::Military, I::TotalPension, I::FedOnly, I::StOnly,
        I::LT, I::PriorMaint};
    return order;
}

QString FormulaDeductionStem(FormulaDeduction d)
{
    // Of the four PriorMaintPaid stems, the plain one and 1 go with alimony ordered before 2019,
    // for the party and the spouse; 2 and 3 go with alimony ordered after 2018, in the same order.
    // The deductions list in TALLYRA_NAMES must keep this sequence.
    static const char* const stems[FormulaDeductionCount] = {"PriorChildSupport", "PriorMaintPaid",
        "PriorMaintPaid1", "PriorMaintPaid2", "PriorMaintPaid3", "PriorHealth", "LifeIns", "MandDues",
        "Contributions"};
    return QString::fromLatin1(stems[int(d)]);
}

// These amounts are left out of ScaleIncomeValues, so a change of entry period doesn't touch them.
QString YearlyBoxStem(YearlyBox b)
{
    static const char* const stems[YearlyBoxCount] = {"IRADeduct", "OtherDeduct", "SelfRetirementDeduct",
        "SelfHealthDeduct", "ItemizedAmount", "ItemizedNoLimit", "OtherCredits"};
    return QString::fromLatin1(stems[int(b)]);
}

namespace {
// The parameter types guard the precision: handing a double field to f, or a float field to d,
// doesn't compile. Each sets one pointer and leaves the other null, which is what AmountName
// relies on to choose its storage.
AmountName f(float SharedValues::*m) { return AmountName{m, nullptr}; }
AmountName d(double SharedValues::*m) { return AmountName{nullptr, m}; }
}

// Table order follows IncomeItem.
#define TALLYRA_PAIR(P, name) std::array<AmountName, 2>{f(&SharedValues::P##name), f(&SharedValues::P##Spouse##name)}
// P is pasted onto the field names, so Payer with Wages yields PayerWages for column 0 and
// PayerSpouseWages for column 1. The deductions follow FormulaDeduction and the yearly list
// follows YearlyBox; since the entries share one type, two swapped lines would compile and quietly
// exchange amounts. The state-only pair is a parameter because its storage type differs between
// the parties.
#define TALLYRA_NAMES(P, stateOnly, wideFlag)                                                                          \
    IncomeValueNames{{TALLYRA_PAIR(P, Wages), TALLYRA_PAIR(P, EmployeeTips), TALLYRA_PAIR(P, OvertimePremium),         \
                         TALLYRA_PAIR(P, BusinessIncome), TALLYRA_PAIR(P, FICAOnlyEarnings),                            \
                         TALLYRA_PAIR(P, ShortTermGains), TALLYRA_PAIR(P, MilitaryPay), TALLYRA_PAIR(P, PensionIncome),  \
                         TALLYRA_PAIR(P, FederalOnlyIncome), stateOnly, TALLYRA_PAIR(P, LongTermGains),                  \
                         TALLYRA_PAIR(P, NonFICATaxableIncome), TALLYRA_PAIR(P, TaxFreeIncome),                         \
                         TALLYRA_PAIR(P, SocialSecurityBenefits), TALLYRA_PAIR(P, ChildrenSocialSecurity)},             \
        {&SharedValues::P##TotalIncome, &SharedValues::P##SpouseTotalIncome}, &SharedValues::P##GrossIncome,            \
        {f(&SharedValues::P##PriorChildSupportPaid), f(&SharedValues::P##PriorAlimonyPaidBefore2019),                  \
            f(&SharedValues::P##SpousePriorAlimonyPaidBefore2019), f(&SharedValues::P##PriorAlimonyPaidAfter2018),     \
            f(&SharedValues::P##SpousePriorAlimonyPaidAfter2018), f(&SharedValues::P##OtherChildrenHealthInsurance),   \
            f(&SharedValues::P##LifeInsurancePaid), f(&SharedValues::P##MandatoryWithholdings),                        \
            f(&SharedValues::P##MandatoryHealthCare)},                                                                 \
        {f(&SharedValues::P##IRADeduction), f(&SharedValues::P##OtherAdjustments),                                     \
            f(&SharedValues::P##SERetirementDeduction), f(&SharedValues::P##SEHealthDeduction),                        \
            f(&SharedValues::P##ItemizedTotal), f(&SharedValues::P##ItemizedNoLimitAmount),                            \
            f(&SharedValues::P##OtherFederalCredits)},                                                                 \
        &SharedValues::P##ChildrenUnder6, &SharedValues::P##Children6To17, &SharedValues::P##EICChildren, wideFlag}

const IncomeValueNames& ClaimIncomeValues()
{
    static const IncomeValueNames names = TALLYRA_NAMES(Claim, TALLYRA_PAIR(Claim, StateOnlyIncome), false);
    return names;
}

const IncomeValueNames& PayerIncomeValues()
{
    // The outer parentheses keep the commas of the array expression from splitting it into several
    // macro arguments. The closing true has to go with the double pair: AmountName finds its
    // storage by itself, but FormIncomeTotals picks its way of adding from this flag.
    static const IncomeValueNames names = TALLYRA_NAMES(Payer,
        (std::array<AmountName, 2>{d(&SharedValues::PayerStateOnlyIncome), d(&SharedValues::PayerSpouseStateOnlyIncome)}),
        true);
    return names;
}
#undef TALLYRA_NAMES
#undef TALLYRA_PAIR

QString IncomePeriodLabel(IncomePeriod period)
{
    static const char* const labels[] = {"YEARLY", "MONTHLY", "SEMIWEEKLY", "WEEKLY", "HOURLY"};
    return QString::fromLatin1(labels[int(period)]);
}

// Multiplying an amount in the old period by the result gives the amount in the new one. Monthly
// to yearly reads row 1, column 0 and gives 12; weekly to hourly gives 1 / 40, or 0.025. Both
// periods index the table directly, so they must be among the five enumerators.
float IncomePeriodFactor(IncomePeriod from, IncomePeriod to)
{
    // a / b x c, from the old period (row) to the chosen one (column).
    struct Ratio {
        double a, b, c;
    };
    // The entries rest on a 365-day year, 12 months, 14 days for the semiweekly period, 7 for the
    // weekly one and 40 hours a week: 168 is 12 x 14, 84 is 12 x 7 and 14600 is 365 x 40. The
    // fields are doubles, so 1 / 2 is 0.5 and not a whole-number division.
    static const Ratio table[5][5] = {
        {{1, 1, 1}, {1, 12, 1}, {14, 365, 1}, {7, 365, 1}, {7, 14600, 1}},
        {{12, 1, 1}, {1, 1, 1}, {168, 365, 1}, {84, 365, 1}, {84, 14600, 1}},
        {{365, 14, 1}, {365, 168, 1}, {1, 1, 1}, {1, 2, 1}, {1, 80, 1}},
        {{365, 7, 1}, {365, 84, 1}, {2, 1, 1}, {1, 1, 1}, {1, 40, 1}},
        {{365, 7, 40}, {365, 84, 40}, {80, 1, 1}, {40, 1, 1}, {1, 1, 1}},
    };
    const Ratio& r = table[int(from)][int(to)];
    return Sng(r.a / r.b * r.c);
}

// Overwrites both totals from the current items, so it belongs after the last change to an item.
// The yearly gross income isn't updated here.
void FormIncomeTotals(const IncomeValueNames& names)
{
    SharedValues& s = shared();
    for (int column = 0; column < 2; ++column) {
        double sum = 0;
        // With a single state-only field the fifteen items are added in double and rounded once.
        if (!names.wideStateOnly) {
            for (int i = 0; i < IncomeItemCount; ++i) sum += names.items[size_t(i)][size_t(column)].get();
            s.*names.total[size_t(column)] = Sng(sum);
            continue;
        }
        // Thirteen singles first, held in single; then the double state-only
        // and the non-FICA item added in double.
        for (int i = 0; i < IncomeItemCount; ++i) {
            const auto item = IncomeItem(i);
            // These two are added after the rounding below; without the skip they would count
            // twice.
            if (item == IncomeItem::StOnly || item == IncomeItem::PriorMaint) continue;
            sum += names.items[size_t(i)][size_t(column)].get();
        }
        // This extra rounding can change the result. If the thirteen items add up to 16777217,
        // single holds 16777216; adding 1 and rounding again gives 16777216, while one rounding at
        // the end would give 16777218.
        double total = double(Sng(sum));
        total += names.item(IncomeItem::StOnly, column).get();
        total += names.item(IncomeItem::PriorMaint, column).get();
        s.*names.total[size_t(column)] = Sng(total);
    }
}

// Works from the amount itself instead of a rounded period factor, so it can differ in the last
// digit from total times IncomePeriodFactor. A semiweekly 1000 becomes 1000 x 365 / 14, about
// 26071.43, and an hourly 20 becomes 20 x 365 / 7 x 40, about 41714.29.
float YearlyGrossIncome(float total, IncomePeriod period)
{
    const double t = total;
    switch (period) {
    case IncomePeriod::Yearly: return total;
    case IncomePeriod::Monthly: return Sng(t * 12);
    case IncomePeriod::SemiWeekly: return Sng(t * 365 / 14);
    case IncomePeriod::Weekly: return Sng(t * 365 / 7);
    case IncomePeriod::Hourly: return Sng(t * 365 / 7 * 40);
    }
    // Reached only with a value outside the five periods; the total then passes through
    // unconverted.
    return total;
}

// Call it once per period change, with the factor from the old period to the new one, because a
// second call would scale the amounts again. Totals are multiplied, not added up afresh, so they
// may differ in the last digit from what FormIncomeTotals would form. The gross income and the
// yearly boxes keep their values.
void ScaleIncomeValues(const IncomeValueNames& names, float factor)
{
    SharedValues& s = shared();
    auto column = [&](int c) {
        for (IncomeItem i : IncomeItemsInPeriodOrder()) names.item(i, c).scale(factor);
        s.*names.total[size_t(c)] = Sng(double(s.*names.total[size_t(c)]) * double(factor));
    };
    column(0);
    for (const AmountName& d : names.deductions) d.scale(factor);
    column(1);
}

// The result stays in double with no intermediate rounding, unlike the stored totals. With monthly
// items of 1000 and 200, leaving out the 200 and passing 12 gives 12000; a replacement amount must
// be made yearly too before it is added.
double IncomeColumnSumWithout(const IncomeValueNames& names, int column, double toYearly, IncomeItem leftOut)
{
    double sum = 0;
    for (int i = 0; i < IncomeItemCount; ++i)
        if (IncomeItem(i) != leftOut) sum += names.item(IncomeItem(i), column).get();
    return sum * toYearly;
}
