/*
 * Supplies the page that explains how a defined benefit pension is valued and hands it to
 * AboutWindow; the class computes nothing. The text gives the method step by step: monthly
 * payments from the payable age are discounted and summed, the sum is carried back to today, then
 * reduced for the chance of death before payment and, where it applies, for tax. It also names the
 * life tables and the reasons for choosing them. Because it describes figures worked out
 * elsewhere, it has to change along with the valuation method or the tables.
 */
#include "calculators/Form8.h"

namespace {
// Stored at 12 points; the About command sizes it to the screen.
const char* const kDocument = R"(<html><body style="font-family:Tahoma; font-size:12pt;">
<p align="center" style="color:#0000ff;"><b>Defined Contribution And Defined Benefit Plans</b></p>

<p>A defined contribution plan, such as a 401(k) or 403(b) plan, holds an account in the employee's name. Its value on
any date is the balance of that account, which the plan's statement shows.</p>

<p>A defined benefit plan promises a monthly amount, usually for life, starting at a stated age; the amount depends on
a formula of years of service and pay. There is no account to read: the present value of the promised payments has to
be estimated.</p>

<p align="center" style="color:#0000ff;"><b>The Valuation Method</b></p>

<p>The method that Michigan courts have generally accepted for dividing such a pension as a marital asset values it in
steps. The holder's life expectancy at the age when the pension becomes payable sets how long payments are expected to
last. The stream of monthly payments over that period is discounted back to the valuation date and summed. The sum is
then reduced by the chance that the holder dies before the payments begin, and finally, where that is appropriate, by
an expected tax rate, because the payments will be taxed when they are received.</p>

<p>This calculator follows those steps. Payments are taken at the start of each month from the payable age, each one
discounted by one twelfth of the yearly discount rate per month; the whole is carried back from the payable age to
today in the same way. A pension that ends at a stated age rather than at death is summed to that age instead.</p>

<p align="center" style="color:#0000ff;"><b>The Mortality Tables</b></p>

<p>Survival and life expectancy come from the United States Life Tables, 2017, of the National Center for Health
Statistics (National Vital Statistics Reports, Vol. 68, No. 7, June 24, 2019). They were chosen because they are the
official period life tables of the whole United States population, published by sex and for the white, black and
Hispanic populations, so that one source serves both models of this calculator: by gender only (the tables of all
races together) and by gender and race/ethnicity.</p>

<p align="center" style="color:#0000ff;"><b>Choices That Matter</b></p>

<p><b>Discount rate.</b> The value moves strongly with the discount rate: a higher rate gives a lower value. Rates in
use range from the yields of long-term government bonds to the rates that plans and insurers use to price annuities.
The rate chosen should be stated and explained.</p>

<p><b>Mortality table.</b> A table by gender alone and one by gender and race/ethnicity can give different life
expectancies and so different values. Some practitioners prefer the tables that plans themselves use, which differ
again.</p>

<p><b>Tax rate.</b> The value after tax uses the holder's expected rate when the payments are received, which may be
lower than the rate today.</p>

<p><b>Accrual date and coverture.</b> Only the part of the pension earned during the marriage is ordinarily marital
property. The monthly amount entered should be the benefit accrued as of the date the court uses, and the share earned
during the marriage (the coverture fraction of years of service during the marriage over total years of service) may
have to be applied to the value.</p>

<p align="center" style="color:#0000ff;"><b>A Caution</b></p>

<p>This model gives a reasoned estimate from a few entries. It does not replace a valuation by an actuary or another
qualified expert, who can take into account the plan's own terms, early retirement and survivor benefits, cost of
living adjustments and the holder's circumstances.</p>
</body></html>)";
}

// The base class receives the finished text, so the body stays empty. Line breaks in the raw
// literal are part of the string, but HTML shows them as spaces, so a paragraph may be wrapped
// anywhere between words. When rewording the discounting paragraph, keep its rule of one twelfth
// of the yearly rate per month: at 6% that is 0.5%, and a payment due 12 months after the payable
// age is divided by 1.005 to the power 12, about 1.062, not by 1.06.
Form8::Form8()
    : AboutWindow(QStringLiteral("Form8"), QString::fromUtf8(kDocument))
{
}
