#include "calculators/TimeValue.h"

#include "common/Numbers.h"

#include <cmath>

namespace {

bool isFinite(double v) { return std::isfinite(v); }

// The relation P x (1 - (1 + r)^-n) / r - L and its slope at r.
bool loanRelation(double L, double n, double P, double r, double& h, double& slope)
{
    if (!(r > -1)) return false;
    double a, da; // the annuity factor and its derivative
    if (std::fabs(r) < 1e-6 && std::fabs(n * r) < 1e-6) {
        // Near 0 the closed form cancels; its series is exact enough here,
        // but only for a small rate: a fraction of a payment makes n x r
        // small at any rate.
        a = n - n * (n + 1) / 2 * r;
        da = -n * (n + 1) / 2 + n * (n + 1) * (n + 2) / 6 * r;
    } else {
        const double lr = std::log1p(r);
        const double paidOff = -std::expm1(-n * lr); // 1 - (1 + r)^-n
        a = paidOff / r;
        da = (n * std::exp(-(n + 1) * lr) * r - paidOff) / (r * r);
    }
    h = P * a - L;
    slope = P * da;
    return isFinite(h) && isFinite(slope) && slope != 0;
}

// One run of Newton's method from the guess: twenty steps to settle within
// 1e-7, as the old runtime's rate function.
std::optional<double> newtonRate(double L, double n, double P, double guess)
{
    if (!(n > 0) || !isFinite(L) || !isFinite(n) || !isFinite(P)) return std::nullopt;
    double r = guess, h, slope;
    for (int step = 0; step < 20; ++step) {
        if (!loanRelation(L, n, P, r, h, slope)) return std::nullopt;
        const double move = h / slope;
        r -= move;
        if (!isFinite(r) || !(r > -1)) return std::nullopt;
        if (std::fabs(move) < 1e-7) {
            // Settled: two more steps take it to full precision, which the
            // balance after very many payments needs.
            for (int polish = 0; polish < 2 && loanRelation(L, n, P, r, h, slope); ++polish) {
                const double next = r - h / slope;
                if (!isFinite(next) || !(next > -1)) break;
                r = next;
            }
            // Settled only where the relation holds: over tens of millions of
            // payments it is so steep near 0 that a step there falls below the
            // tolerance far from the rate.
            if (loanRelation(L, n, P, r, h, slope) && std::fabs(h) > 1e-9 * std::fabs(L)) return std::nullopt;
            return r;
        }
    }
    return std::nullopt;
}

// The rate when Newton's method fails from every guess although the payments
// repay at least the loan and the rate lies in the guesses' range: over a
// long term the relation is so convex that a step from any guess at or above
// 0.005 lands far below a small rate. The relation falls as the rate rises,
// so the rate is kept inside the bracket where it changes sign.
std::optional<double> bracketedRate(double L, double n, double P)
{
    if (!(n > 0) || !(P * n >= L) || !isFinite(L) || !isFinite(n) || !isFinite(P)) return std::nullopt;
    if (P * n == L) return 0.0; // repaid by exactly its amount: no interest
    double lo = 0, hi = 1, h, slope;
    if (!loanRelation(L, n, P, hi, h, slope) || h >= 0) return std::nullopt;
    double r = hi;
    for (int step = 0; step < 200; ++step) {
        if (!loanRelation(L, n, P, r, h, slope)) return std::nullopt;
        if (h == 0) return r;
        (h > 0 ? lo : hi) = r;
        double next = r - h / slope;
        if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        if (std::fabs(next - r) <= 1e-15 * next) return next;
        r = next;
    }
    return std::nullopt;
}

// (1 + r)^n - 1 without the cancellation of tiny rates.
double growth(double r, double n) { return std::expm1(n * std::log1p(r)); }

QString fmt(double v, const char* pattern) { return FormatNumber(v, QString::fromLatin1(pattern)); }

// Rounded by the pattern, as every other answer of the window: from the
// typed figures' own digits, so 12.5 payments of 36,343.27 total 454,290.88,
// which rounding the binary product first made .87. A balance a hair below
// zero shows 0.00, not -0.00.
QString cents(double v, const char* pattern) { return FormatNumberUnsignedZero(v, QString::fromLatin1(pattern)); }

// The search settles a loan repaid by exactly its amount a hair either side
// of 0; such a rate is 0, not a rate below 0.
double settledRate(double r) { return std::fabs(r) < 1e-12 ? 0 : r; }

FinOutcome refuse(const char* message, int box = -1)
{
    FinOutcome o;
    o.message = QString::fromLatin1(message);
    o.focusBox = box;
    return o;
}

FinOutcome answered(const QString& text)
{
    FinOutcome o;
    o.answer = text;
    return o;
}

// Types 1 and 4 to 7: a value below 0 is refused, and so is one that is no
// finite number or passes the single range: every figure is shown whole, the
// box's font made smaller for a long one, and such a figure would be too long
// for any font.
FinOutcome amountAnswer(double value)
{
    if (!FitsSingle(value) || value < 0) return refuse(FinMessages::NoValidAnswer);
    return answered(fmt(value, "##,###.#0"));
}

} // namespace

int FilterAmountKey(int keyAscii)
{
    if (keyAscii >= '0' && keyAscii <= '9') return keyAscii;
    if (keyAscii == 32 || keyAscii == 8) return keyAscii;
    if (keyAscii == '.') return keyAscii;
    return 0;
}

QString FilterAmountText(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (c.unicode() != 8 && FilterAmountKey(c.unicode()) != 0) kept += c;
    return kept;
}

bool IsAmountEntry(const QString& text)
{
    if (text.trimmed().isEmpty()) return false;
    int points = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') continue;
        if (c == u'.') {
            ++points;
            continue;
        }
        return false;
    }
    return points <= 1;
}

std::optional<double> SearchLoanRate(double L, double n, double P, int* guessesTried)
{
    // The step grows as a running double sum, so after 199 guesses it is
    // 1.0000000000000007 and a guess of 1 is never tried.
    double step = 0.005, guess = 0.005;
    int tried = 0;
    for (;;) {
        ++tried;
        if (auto r = newtonRate(L, n, P, guess)) {
            if (guessesTried) *guessesTried = tried;
            return r;
        }
        step += 0.005;
        if (step > 1) break;
        guess = step;
    }
    if (guessesTried) *guessesTried = tried;
    return bracketedRate(L, n, P);
}

double InterestPaid(double L, double n, double r, double k)
{
    if (r == 0) return 0;
    // The level payment A and the balance B(k) after k payments:
    // A = L r / (1 - (1 + r)^-n), B(k) = L (1 - (1 + r)^(k - n)) / (1 - (1 + r)^-n);
    // what was paid beyond the principal repaid is interest.
    const double lr = std::log1p(r);
    const double paidOff = -std::expm1(-n * lr);
    const double A = L * r / paidOff;
    const double B = L * -std::expm1((k - n) * lr) / paidOff;
    return A * k - (L - B);
}

FinOutcome CalculateFinResult(const FinSnapshot& boxes)
{
    for (int i = 0; i < 4; ++i) {
        if (!boxes.visible[i]) continue;
        if (Val(boxes.text[i]) == 0) return refuse(FinMessages::ZeroEntry, i);
        if (!IsAmountEntry(boxes.text[i])) return refuse(FinMessages::InvalidEntry, i);
    }
    // A hidden box reads as 0, as its text would.
    auto in = [&](int box) { return Val(boxes.text[box - 1]); };

    switch (boxes.type) {
    case 1: {
        const double L = in(1), n = in(2), r = in(3) / 1200;
        // Written with (1 + r)^-n, which a long term takes to 0 rather than
        // past the double range: the payment is then the interest alone.
        const double A = r == 0 ? L / n : L * r / -std::expm1(-n * std::log1p(r));
        return amountAnswer(A);
    }
    case 2: {
        const double L = in(1), n = in(2), P = in(3);
        const auto r = SearchLoanRate(L, n, P);
        if (!r) return refuse(FinMessages::IllogicalRate);
        const double rate = settledRate(*r) * 12 * 100;
        // As every figure of the window, the rate must fit a single.
        if (!FitsSingle(rate)) return refuse(FinMessages::IllogicalRate);
        if (rate < 0) return refuse(FinMessages::NoValidAnswer);
        return answered(fmt(rate, "##,###.##0"));
    }
    case 3: {
        const double L = in(1), n = in(2), P = in(3), K = in(4);
        if (K > n) return refuse(FinMessages::PeriodTooLong);
        const auto found = SearchLoanRate(L, n, P);
        if (!found) return refuse(FinMessages::IllogicalRate);
        const double r = settledRate(*found);
        if (r < 0) return refuse(FinMessages::NoValidAnswer);
        const double I = InterestPaid(L, n, r, std::floor(K));
        const double T = P * K;
        const double balance = L - (T - I);
        if (!FitsSingle(I) || !FitsSingle(T) || !FitsSingle(T - I) || !FitsSingle(balance))
            return refuse(FinMessages::IllogicalRate);
        FinOutcome o = answered(cents(balance, "##,##0.#0"));
        o.note = QStringLiteral("Of a total of $") + cents(T, "##,##0.#0") + QStringLiteral(" paid so far: $")
            + cents(I, "###,###,##0.#0") + QStringLiteral(" is interest portion,") + QStringLiteral("  $")
            + cents(T - I, "###,###,##0.#0") + QStringLiteral(" is principal portion.");
        return o;
    }
    case 4: {
        const double F = in(1), Y = in(2), R = in(3), m = in(4);
        const double i = R / (m * 100), N = m * Y;
        return amountAnswer(F * std::exp(-N * std::log1p(i)));
    }
    case 5: {
        const double d = in(1), Y = in(2), m = in(3), R = in(4);
        const double i = R / (m * 100), N = m * Y;
        return amountAnswer(i == 0 ? d * N : d * (1 + i) * growth(i, N) / i);
    }
    case 6: {
        const double w = in(1), Y = in(2), m = in(3), R = in(4);
        const double i = R / (m * 100), N = m * Y;
        return amountAnswer(i == 0 ? w * N : w * -std::expm1(-N * std::log1p(i)) / i);
    }
    case 7: {
        const double d = in(1), Y = in(2), R = in(3), m = in(4);
        const double i = R / (m * 100), N = m * Y;
        return amountAnswer(d * std::exp(N * std::log1p(i)));
    }
    default:
        return FinOutcome {};
    }
}
