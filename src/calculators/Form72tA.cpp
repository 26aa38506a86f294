/*
 * Holds the page that explains the three ways to compute 72(t) payments and passes it, with the
 * form's name, to AboutWindow; the class adds no behaviour of its own. The methods described are
 * the ones computed in IraWithdrawals.cpp: the balance over the year's life expectancy, a level
 * amortized payment, and the balance over an annuity factor. A change to those formulas needs a
 * matching change in this text.
 */
#include "calculators/Form72tA.h"

namespace {
// Stored at 12 points; the About command sizes it to the screen.
const char* const kDocument = R"(<html><body style="font-family:Tahoma; font-size:12pt;">
<p align="center"><b>IRAs and 72(t) Early Withdrawals</b></p>

<p>Withdrawals from an IRA before age 59 1/2 are normally taxed with an extra 10% penalty. Section 72(t)(2)(A)(iv) of
the Internal Revenue Code makes an exception for a series of substantially equal periodic payments made over the
owner's life expectancy. IRS Revenue Ruling 2002-62 sets out three ways to compute such payments: the "minimum
distribution" (or "life expectancy") method, the "amortization" method and the "annuity factor" method.</p>

<p>Once begun, the payments must continue for at least five years or until the owner reaches age 59 1/2, whichever is
longer. During that time nothing may be added to the account and no other withdrawal may be taken from it, or the
penalty is due, with interest, on every payment already made. Within each year the payments may be taken at any
frequency: yearly, quarterly or monthly.</p>

<p><b style="color:#0000ff;">Life Expectancy (Minimum) Method</b>: each year's payment is the account balance divided
by the owner's single life expectancy for that year's age. The payment changes every year with the balance and the
age, and is the smallest of the three.</p>

<p><b style="color:#0000ff;">Amortization Method</b>: the balance is amortized over the owner's single life expectancy
at a reasonable interest rate, giving a level yearly payment.</p>

<p><b style="color:#0000ff;">Annuity Method</b>: the balance is divided by an annuity factor, the present value of one dollar a year for the
owner's life, built from the mortality table in Appendix B of Revenue Ruling 2002-62 and the same reasonable interest
rate. This also gives a level yearly payment.</p>

<p>An owner who began with the amortization or annuity method may make a one-time change to the minimum distribution
method without breaking the series.</p>

<p>These figures are estimates for planning and negotiation. The rules have traps with costly results; the owner
should consult a tax professional before starting or changing a series of 72(t) payments.</p>
</body></html>)";
}

// The page is one raw string literal, so quotes need no escapes, but a closing parenthesis
// directly followed by a double quote would end it early. Text beyond ASCII must be saved as UTF-8
// for fromUtf8 to read it. The name repeats FormName in the header; change both together.
Form72tA::Form72tA()
    : AboutWindow(QStringLiteral("Form72tA"), QString::fromUtf8(kDocument))
{
}
