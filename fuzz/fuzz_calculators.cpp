// The side calculators' arithmetic on entries a user can type: the time-value
// answers, the practice valuation, the defined-benefit pension, the 72(t)
// withdrawals, the pension subtraction and the business totals. Every entry
// goes through the window's own check first; once it passes, each figure
// shown must be a finite number (or the calculation refused the way the
// window refuses it), and a few relations that hold for any entry must hold.
#include "calculators/BusinessValuation.h"
#include "calculators/DefinedBenefit.h"
#include "calculators/IraWithdrawals.h"
#include "calculators/LifeTables.h"
#include "calculators/TimeValue.h"
#include "common/Numbers.h"
#include "pension_business/BusinessValues.h"
#include "pension_business/DialogPeriods.h"
#include "pension_business/PensionValues.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QStringList>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The entries of the calculation under way, printed with a broken invariant.
QString entries;

void check(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %s\nentries: %s\n", what, qPrintable(entries));
    std::abort();
}

// A shown text never spells an infinity or a missing number.
void shownText(const QString& text, const char* what)
{
    const QString lower = text.toLower();
    check(!lower.contains(QLatin1String("inf")) && !lower.contains(QLatin1String("nan")), what);
}

// The figure of a shown amount ("12,345.67", " $1,000", "-$20"), finite.
double shownFigure(const QString& text)
{
    QString t = text;
    t.remove(u',');
    t.remove(u'$');
    t.remove(u' ');
    t.remove(u'%');
    bool ok = false;
    const double v = t.toDouble(&ok);
    check(ok && std::isfinite(v), "a shown figure reads back as a finite number");
    return v;
}

const char* const kSpecial[] = { "", " ", ".", "0", "0.0", "1", "-1", "-0", "1e308", "1e39", "3.4e38",
    "3.4028235e38", "1e-320", "99", "99.999", "100", "12", "12.5", "0.999", "0.9999", "1e5", "1E2", "-99.99",
    "59.5", "59.49", "112", "111.5", "17.5", "18", "65", ".5", "999999999999999999999", "1,000", "$1,000",
    "0.00000000000000000000000001", "4.5", "5", "1 000", "\t7", "1.", "+3" };

QString numberText(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
        return QString::number(in.ConsumeIntegralInRange<int>(-200, 1200));
    case 1: {
        const int places = in.ConsumeIntegralInRange<int>(0, 8);
        return QString::number(in.ConsumeFloatingPointInRange<double>(-1000, 10000), 'f', places);
    }
    case 2:
        return QString::number(in.ConsumeFloatingPoint<double>(), 'g', in.ConsumeIntegralInRange<int>(1, 17));
    case 3:
        return QString::fromLatin1(kSpecial[in.ConsumeIntegralInRange<size_t>(0, std::size(kSpecial) - 1)]);
    default: {
        static const char alphabet[] = "0123456789.-+eE $,";
        QString t;
        const int n = in.ConsumeIntegralInRange<int>(0, 24);
        for (int i = 0; i < n; ++i)
            t += QChar(alphabet[in.ConsumeIntegralInRange<size_t>(0, sizeof alphabet - 2)]);
        return t;
    }
    }
}

// Within relative and absolute slack, for sums rounded to cents or singles.
bool atMost(double a, double b, double relative = 1e-6, double absolute = 0.01)
{
    return a <= b + std::fabs(b) * relative + absolute;
}

void timeValue(FuzzedDataProvider& in)
{
    FinSnapshot s;
    s.type = int16_t(in.ConsumeIntegralInRange<int>(1, 7));
    const int shown = s.type <= 2 ? 3 : 4;
    for (int i = 0; i < 4; ++i) {
        s.visible[size_t(i)] = i < shown;
        // The boxes drop every key but digits, the point and the blank.
        if (i < shown) s.text[size_t(i)] = FilterAmountText(numberText(in));
    }
    entries = QStringLiteral("type %1: [%2]").arg(s.type).arg(s.text[0] + u'|' + s.text[1] + u'|' + s.text[2] + u'|' + s.text[3]);
    const FinOutcome o = CalculateFinResult(s);
    if (o.answer) entries += QStringLiteral(" answer ") + *o.answer;
    if (o.message) {
        check(!o.answer, "a refusal shows no answer");
        return;
    }
    check(o.answer.has_value(), "an accepted entry shows an answer");
    shownText(*o.answer, "time-value answer");
    const double answer = shownFigure(*o.answer);
    // A balance after a part of a payment may be shown below zero; every
    // other answer below zero is refused.
    if (s.type != 3) check(answer >= 0, "no time-value answer is below zero");
    if (o.note) shownText(*o.note, "time-value note");

    auto v = [&](int box) { return Val(s.text[size_t(box - 1)]); };
    switch (s.type) {
    case 1: // the level payment repays at least the loan
        check(atMost(v(1), (answer + 0.005) * v(2)), "payments repay at least the loan");
        break;
    case 2: { // a rate at or above zero only when the payments cover the loan
        check(atMost(v(1), v(3) * v(2)), "a rate is found only when the payments cover the loan");
        // and the rate found repays the loan by those payments
        const double L = v(1), n = v(2), P = v(3);
        const auto r = SearchLoanRate(L, n, P);
        check(r.has_value(), "the shown rate is the search's");
        if (*r > 1e-9 && *r < 1e3) {
            const double repaid = P * -std::expm1(-n * std::log1p(*r)) / *r;
            check(std::fabs(repaid - L) <= 1e-6 * std::max(L, P * n), "the rate found repays the loan");
        }
        break;
    }
    case 3: // what is left is never more than the loan, up to the double
        // rounding of the sums paid, which dwarf it at absurd sizes
        check(atMost(answer, v(1), 1e-6, 0.01 + 1e-12 * v(3) * v(4)), "the balance is no more than the loan");
        break;
    case 4: // discounted at a positive rate, the sum is worth less today
        check(atMost(answer, v(1)), "a present value is no more than the future sum");
        break;
    case 6: // no more than the withdrawals undiscounted
        check(atMost(answer, v(1) * v(2) * v(3)), "a present value is no more than the sum of its withdrawals");
        break;
    case 5: // at least the deposits
        check(atMost(v(1) * v(2) * v(3), answer), "a future value is at least the sum of its deposits");
        break;
    case 7:
        check(atMost(v(1), answer), "a future value is at least the deposit");
        break;
    }
}

void businessValuation(FuzzedDataProvider& in)
{
    std::array<QString, BusinessEntryCount> texts;
    for (QString& t : texts)
        t = numberText(in);
    const BusinessEntryCheck c = CheckBusinessEntries(texts);
    entries = QStringLiteral("business: ") + QStringList(texts.begin(), texts.end()).join(u'|');
    // A bar moved by whole steps between -1 and 1 moves the typed multiplier.
    const float change = BarChange(in.ConsumeIntegralInRange<int>(-1, 1), float(in.ConsumeIntegralInRange<int>(-1, 1)));
    shownText(MovedMultiplier(texts[MultiplierEntry], change), "moved multiplier");
    if (c.refused >= 0) return;
    for (float k : c.kept)
        check(std::isfinite(k), "a kept entry is finite");
    const auto r = ValueBusiness(c.kept);
    if (!r) return;
    for (float f : { r->netAssets, r->netEarnings, r->goodwill, r->value, r->postTax }) {
        check(std::isfinite(f), "a valuation figure is finite");
        shownText(BusinessAmountText(f), "valuation figure");
    }
    check(r->goodwill >= 0, "goodwill is never below zero");
    check(r->postTax <= r->value, "the after-tax value is no more than the value");
}

void definedBenefit(FuzzedDataProvider& in)
{
    PensionEntries e;
    e.CurrentAgeYrs = numberText(in);
    e.CurrentAgeMos = in.ConsumeBool() ? QString() : numberText(in);
    e.AgePayableYrs = numberText(in);
    e.AgePayableMos = in.ConsumeBool() ? QString() : numberText(in);
    e.AtDeath = in.ConsumeBool();
    e.AgeTerminateYrs = numberText(in);
    e.AgeTerminateMos = in.ConsumeBool() ? QString() : numberText(in);
    e.PensionAmount = numberText(in);
    e.DiscountRate = numberText(in);
    e.TaxRate = numberText(in);
    e.ModelGenderOnly = in.ConsumeBool();
    e.ModelDB = !e.ModelGenderOnly;
    const int sex = in.ConsumeIntegralInRange<int>(0, 2);
    e.SexMale = sex == 1;
    e.SexFemale = sex == 2;
    const int race = in.ConsumeIntegralInRange<int>(0, 3);
    e.RaceBlack = race == 1;
    e.RaceWhite = race == 2;
    e.RaceHispanic = race == 3;
    CalculatorsValues kept;
    if (CheckPensionEntries(e, kept).step != 0) return;
    entries = QStringLiteral("pension: [%1|%2|%3|%4|%5|%6|%7|%8|%9]")
                  .arg(e.CurrentAgeYrs, e.CurrentAgeMos, e.AgePayableYrs, e.AgePayableMos,
                      e.AtDeath ? QStringLiteral("death") : e.AgeTerminateYrs + u'/' + e.AgeTerminateMos,
                      e.PensionAmount, e.DiscountRate, e.TaxRate, kept.HolderRace + kept.HolderSex);
    const double monthly = kept.MonthlyPension;
    const auto r = ValueDefinedBenefit(kept);
    if (!r) return;
    check(std::isfinite(r->presentValue) && std::isfinite(r->paymentSum) && std::isfinite(r->period),
        "pension figures are finite");
    check(r->deathProbability >= 0 && r->deathProbability <= 1, "a probability lies between 0 and 1");
    for (const QString* t : { &r->gross, &r->postTax, &r->death, &r->periodText })
        shownText(*t, "pension figure");
    if (monthly >= 0) check(r->presentValue >= 0, "a pension of no negative amount has no negative value");
}

void iraWithdrawals(FuzzedDataProvider& in)
{
    IraEntries e;
    e.CurrentAgeYrs = numberText(in);
    e.AgeEndYrs = numberText(in);
    e.IRAAmount = numberText(in);
    e.InterestRate = numberText(in);
    e.IraInterestRate = numberText(in);
    const int method = in.ConsumeIntegralInRange<int>(0, 2);
    e.MethodAmort = method == 0;
    e.MethodAnnuity = method == 1;
    e.MethodMin = method == 2;
    IraKept kept;
    if (CheckIraEntries(e, kept)) return;
    entries = QStringLiteral("ira: [%1|%2|%3|%4|%5] method %6")
                  .arg(e.CurrentAgeYrs, e.AgeEndYrs, e.IRAAmount, e.InterestRate, e.IraInterestRate)
                  .arg(kept.IRAMethod);
    const IraOutcome o = CalculateIra(kept);
    if (!o.result) {
        check(!o.refusal.message.isEmpty() && !o.refusal.focus.isEmpty(), "a refusal names its entry");
        return;
    }
    const IraResult& r = *o.result;
    check(int(r.rows.size()) == kept.IRAWithdrawalYears, "a row for each year");
    const bool plain = kept.IRAStartBalance >= 0 && kept.IRAReasonableRate >= 0;
    for (int n = 0; n < 6; ++n) {
        check(std::isfinite(r.amounts[n]), "a withdrawal is finite");
        shownText(r.boxes[n], "withdrawal box");
        if (plain) check(r.amounts[n] >= 0, "no withdrawal below zero from a balance at a rate of no loss");
    }
    if (kept.IRAStartBalance >= 0) {
        // Interest raises the level payment above the balance spread over
        // the expectancy, a loss lowers it; the annuity factor is at least
        // the first payment's weight of 1.
        const double spread = r.amounts[0];
        if (kept.IRAReasonableRate > 0) check(atMost(spread, r.amounts[2], 1e-6, 0), "interest raises the payment");
        if (kept.IRAReasonableRate < 0) check(atMost(r.amounts[2], spread, 1e-6, 0), "a loss lowers the payment");
        check(r.annuityFactor >= 1, "the annuity factor is at least 1");
    }
    for (const IraRow& row : r.rows)
        for (const QString& cell : row.cells)
            shownText(cell, "projection cell");
}

float single(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        return float(in.ConsumeIntegralInRange<int>(-1000000, 10000000));
    case 1:
        return in.ConsumeFloatingPointInRange<float>(-1e9f, 1e9f);
    default:
        return in.ConsumeFloatingPointInRange<float>(-FLT_MAX, FLT_MAX);
    }
}

void pensionSubtraction(FuzzedDataProvider& in)
{
    const int16_t group = int16_t(in.ConsumeIntegralInRange<int>(-1, 5));
    const bool joint = in.ConsumeBool();
    PensionAmounts party { single(in), single(in), single(in) };
    PensionAmounts spouse { single(in), single(in), single(in) };
    const float d = MichiganPensionSubtraction(group, joint, party, spouse);
    // A pension typed negative subtracts nothing: the subtraction is held to
    // the amounts above 0.
    const auto kept = [](float v) { return v > 0 ? double(v) : 0.0; };
    double total = kept(party.MilRail) + kept(party.Private) + kept(party.Public);
    if (joint) total += kept(spouse.MilRail) + kept(spouse.Private) + kept(spouse.Public);
    if (FitsSingle(total)) {
        check(std::isfinite(d), "a subtraction of amounts that fit is finite");
        check(d >= 0, "no subtraction below zero, whatever was typed");
        check(atMost(d, total, 1e-6, 0), "the subtraction is no more than the pensions above zero");
    }
}

void businessTotals(FuzzedDataProvider& in)
{
    std::array<float, BusItemCount> a {};
    for (float& v : a)
        v = single(in);
    const BusinessColumnTotals t = BusinessTotals(a);
    double all = 0;
    for (float v : a)
        all += std::fabs(double(v));
    if (FitsSingle(all))
        for (float v : { t.TotalWages, t.TotalPass, t.TotalIncome, t.SCorpWages })
            check(std::isfinite(v), "a business total of amounts that fit is finite");
    const DerivedIncomes d = DeriveIncomes(single(in), single(in), single(in), t);
    (void)d;
    const auto from = DialogPeriod(in.ConsumeIntegralInRange<int>(0, 3));
    const auto to = DialogPeriod(in.ConsumeIntegralInRange<int>(0, 3));
    const float f = DialogPeriodFactor(from, to);
    check(std::isfinite(f) && f > 0, "a period factor is a positive number");
    check(std::fabs(double(f) * DialogPeriodFactor(to, from) - 1) < 1e-6, "the factors there and back cancel");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) return 0;
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange<int>(0, 5)) {
    case 0:
        timeValue(in);
        break;
    case 1:
        businessValuation(in);
        break;
    case 2:
        definedBenefit(in);
        break;
    case 3:
        iraWithdrawals(in);
        break;
    case 4:
        pensionSubtraction(in);
        break;
    default:
        businessTotals(in);
        break;
    }
    return 0;
}
