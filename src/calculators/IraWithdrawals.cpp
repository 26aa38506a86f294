#include "calculators/IraWithdrawals.h"

#include "calculators/LifeTables.h"
#include "common/Numbers.h"

#include <array>
#include <cmath>

extern const char* const kIrsSingleLife2002[];
extern const int kIrsSingleLife2002Lines;
extern const char* const kRevRul200262AppendixB[];
extern const int kRevRul200262AppendixBLines;

namespace {

template <size_t N> std::array<double, N> column(const char* const* lines, int count)
{
    std::array<double, N> values {};
    for (const QStringList& row : EmbeddedRows(lines, count)) {
        if (row.size() != 2) continue;
        const int age = row[0].toInt();
        if (age >= 0 && age < int(N)) values[size_t(age)] = row[1].toDouble();
    }
    return values;
}

const std::array<double, 112>& lifeExpectancies()
{
    static const auto values = column<112>(kIrsSingleLife2002, kIrsSingleLife2002Lines);
    return values;
}

const std::array<double, 116>& mortalityRates()
{
    static const auto values = column<116>(kRevRul200262AppendixB, kRevRul200262AppendixBLines);
    return values;
}

IraRefusal refusal(const char* focus, const char* message)
{
    return { QString::fromLatin1(focus), QString::fromLatin1(message) };
}

// The whole text reads as a number.
bool numeric(const QString& text, double& value) { return ReadPlainNumber(text, value); }

const QString Dollars = QStringLiteral("$###,###,###");
const QString Whole = QStringLiteral("###,###");

// The year-by-year projection of the chosen method at the expected gain g.
std::vector<IraRow> project(const IraKept& k, float L, double A, float F, float g)
{
    std::vector<IraRow> rows;
    const int a = k.IRAHolderAge;
    const float P = k.IRAStartBalance;
    double B = P;
    double W = 0;
    if (k.IRAMethod == QLatin1String("LE")) W = P / L;
    else if (k.IRAMethod == QLatin1String("Amortization")) W = A;
    else W = P / F;
    double E = B;
    double G = 0;
    // The monthly rate in double: a rate rounded to single drifts a dollar
    // over a few years of a half-million balance.
    const double gm = double(g) / 12 * 0.01;
    for (int y = 1; y <= k.IRAWithdrawalYears; ++y) {
        for (int m = 1; m <= 12; ++m) {
            G = G + gm * (E - W / 12);
            E = G + B - m * W / 12;
        }
        IraRow row;
        row.age = int16_t(a + y - 1);
        row.begin = B;
        row.withdrawal = W;
        row.gain = G;
        row.end = E;
        rows.push_back(row);
        B = E;
        G = 0;
        // The next row's life expectancy, asked for only when there is a next row.
        if (k.IRAMethod == QLatin1String("LE") && y < k.IRAWithdrawalYears)
            W = Sng(B / SingleLifeExpectancy(a + y));
    }
    return rows;
}

// Every figure a finite number. The balances and gains are double figures,
// drawn whole however long (a long one widens its column), so the double
// range bounds them; a withdrawal kept single that passed its range is
// already infinite here.
bool allFinite(const std::vector<IraRow>& rows)
{
    for (const IraRow& r : rows)
        if (!std::isfinite(r.begin) || !std::isfinite(r.withdrawal) || !std::isfinite(r.gain) || !std::isfinite(r.end))
            return false;
    return true;
}

} // namespace

float SingleLifeExpectancy(int age)
{
    return age >= 0 && age < 112 ? Sng(lifeExpectancies()[size_t(age)]) : 0.0f;
}

double AnnuityMortalityRate(int age) { return age >= 0 && age < 116 ? mortalityRates()[size_t(age)] : 0.0; }

std::optional<IraRefusal> CheckIraEntries(const IraEntries& in, IraKept& kept)
{
    double v = 0;
    if (!numeric(in.CurrentAgeYrs, v) || !(v >= 18 && v < 60))
        return refusal("CurrentAgeYrs",
            "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)");
    kept.IRAHolderAge = CIntHalfEven(v);

    // The typed end age is bounded before it becomes a 16-bit count, and so
    // the table's rows stay within the life expectancy table.
    if (!numeric(in.AgeEndYrs, v) || !(v - kept.IRAHolderAge >= 5))
        return refusal("AgeEndYrs",
            "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 Years From Current "
            "Age)");
    if (v > IraLastEndAge) return refusal("AgeEndYrs", IraEndAgeTooLateMessage);
    kept.IRAEndAge = CIntHalfEven(v);
    kept.IRAWithdrawalYears = int16_t(kept.IRAEndAge - kept.IRAHolderAge);

    if (in.MethodAmort) kept.IRAMethod = QStringLiteral("Amortization");
    else if (in.MethodAnnuity) kept.IRAMethod = QStringLiteral("Annuity");
    else if (in.MethodMin) kept.IRAMethod = QStringLiteral("LE");

    QString amount = in.IRAAmount;
    RemoveDollarsAndCommas(amount);
    if (!numeric(amount, v) || !FitsSingle(v)) return refusal("IRAAmount", IraBalanceMessage);
    kept.IRAStartBalance = Sng(v);

    // At -100 and below the discount 1 / (1 + R / 100) is undefined.
    if (!numeric(in.InterestRate, v) || !(v < 100) || v <= -100 || !FitsSingle(v))
        return refusal("InterestRate", IraRateMessage);
    kept.IRAReasonableRate = Sng(v);

    if (!numeric(in.IraInterestRate, v) || !(v < 100) || !FitsSingle(v))
        return refusal("IraInterestRate", IraGainMessage);
    kept.IRAExpectedRate = Sng(v);
    return std::nullopt;
}

IraOutcome ComputeIra(const IraKept& k)
{
    IraResult r;
    const int a = k.IRAHolderAge;
    const float P = k.IRAStartBalance;
    const float R = k.IRAReasonableRate;

    // The annuity factor: survival, discount and their product, each kept single.
    std::array<float, 121> S {}, V {}, T {};
    S[size_t(a)] = 1;
    V[size_t(a)] = 1;
    T[size_t(a)] = 1;
    float F = 1;
    for (int x = a + 1; x <= 116; ++x) {
        S[size_t(x)] = Sng(double(S[size_t(x - 1)]) * (1 - AnnuityMortalityRate(x - 1)));
        V[size_t(x)] = Sng(double(V[size_t(x - 1)]) * (1 / (1 + double(R) * 0.01)));
        T[size_t(x)] = V[size_t(x)] * S[size_t(x)];
        F = F + T[size_t(x)];
    }
    r.annuityFactor = F;

    const float L = SingleLifeExpectancy(a);
    r.lifeExpectancy = L;

    // At a rate of 0 the payment is its limit P / L; the discount as expm1 of
    // log1p keeps tiny rates close to that limit instead of 0 / 0.
    const double i = double(R) * 0.01;
    const double A = R == 0 ? double(P) / L : (double(P) * i) / -std::expm1(-double(L) * std::log1p(i));
    r.amortization = A;

    r.amounts[0] = P / L;
    r.amounts[1] = P / (12 * L);
    r.amounts[2] = A;
    r.amounts[3] = A / 12;
    r.amounts[4] = P / F;
    r.amounts[5] = P / (12 * F);

    IraOutcome out;
    for (double amount : r.amounts)
        if (!std::isfinite(amount)) {
            out.refusal = refusal("InterestRate", IraRateMessage);
            return out;
        }

    r.rows = project(k, L, A, F, k.IRAExpectedRate);
    if (!allFinite(r.rows)) {
        // Without the gain the balance only falls by the withdrawals, which
        // the rate sets: the one that still overflows is at fault.
        const bool gainAtFault = allFinite(project(k, L, A, F, 0));
        out.refusal = gainAtFault ? refusal("IraInterestRate", IraGainMessage) : refusal("InterestRate", IraRateMessage);
        return out;
    }

    if (k.IRAMethod == QLatin1String("LE"))
        r.caption = QStringLiteral("Projected IRA Account Balance/Yr (Minimum Withdrawal Method)");
    else if (k.IRAMethod == QLatin1String("Annuity"))
        r.caption = QStringLiteral("Projected IRA Account Balance/Yr (Annuity Method)");
    else
        r.caption = QStringLiteral("Projected IRA Account Balance/Yr (Amortization Method)");
    out.result = std::move(r);
    return out;
}

// Rounded to whole dollars (halves away from zero) before the mask sees it:
// an amount that rounds to zero shows as "$" alone or as nothing, never with
// a lone minus sign.
static QString whole(double v, const QString& mask) { return FormatNumber(std::round(v) + 0.0, mask); }

void FormatIra(IraResult& r)
{
    for (int n = 0; n < 6; ++n)
        r.boxes[n] = whole(r.amounts[n], Dollars);
    const QString age = QStringLiteral("###");
    for (IraRow& row : r.rows) {
        row.cells[0] = FormatNumber(row.age, age);
        row.cells[1] = whole(row.begin, Whole);
        row.cells[2] = whole(row.withdrawal, Dollars);
        row.cells[3] = whole(row.gain, Whole);
        row.cells[4] = whole(row.end, Whole);
    }
}

IraOutcome CalculateIra(const IraKept& kept)
{
    IraOutcome out = ComputeIra(kept);
    if (out.result) FormatIra(*out.result);
    return out;
}
