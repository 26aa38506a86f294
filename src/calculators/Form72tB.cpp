/*
 * Explains which interest rate the amortization and annuity methods may use, and offers a button
 * that opens the IRS rates page. The text goes to AboutWindow first and the button is added
 * afterwards. The last paragraph describes the monthly loop in IraWithdrawals.cpp: with a balance
 * of 120,000, a yearly withdrawal of 12,000 and a 6% gain, the first month earns 0.5% of 119,000,
 * which is 595, and ends at 119,595.
 */
#include "calculators/Form72tB.h"

#include "app/Box.h"
#include "calculators/IraWithdrawals.h"

namespace {
// Stored at 12 points; the About command sizes it to the screen.
const char* const kDocument = R"(<html><body style="font-family:Tahoma; font-size:12pt;">
<p align="center"><b>Interest Rates Used to Calculate 72(t) IRA Withdrawals</b></p>

<p>The <b style="color:#0000ff;">Amortization Method</b> and the <b style="color:#0000ff;">Annuity Method</b> use a
reasonable interest rate. The IRS rules that a rate is reasonable when it is not more than 120% of the federal
mid-term rate (the applicable federal rate) for either of the two months before the month in which the distributions
begin. A lower rate may be used. Since its Notice 2022-6 the IRS also accepts a rate of up to 5% where 120% of the
federal mid-term rate is lower.</p>

<p>The IRS publishes these rates every month. The button below opens that page; enter 120% of the federal mid-term
rate, as a percentage, in "120% of Federal Mid-Term Interest Rate".</p>

<p>The calculator also asks for the rate that the IRA is expected to earn. It may differ from the allowed rate: it
only drives the projected account balances.</p>

<p>The minimum withdrawal is recalculated each year from the changing balance and life expectancy, while the other
two methods keep a constant withdrawal. The projected balances take each year's withdrawal in twelve monthly parts at
the start of each month and compound the expected gain at the end of each month.</p>
</body></html>)";
}

Form72tB::Form72tB()
    : AboutWindow(QStringLiteral("Form72tB"), QString::fromUtf8(kDocument))
{
    IRSWeb = add<VbButton>(CtlSpec { QStringLiteral("IRSWeb"), -1, { 930, 6390, 5295, 495 }, 8.25f, true },
        QStringLiteral("Go To The IRS Web Site"));
    IRSWeb->Tag = QStringLiteral("1000");
    IRSWeb->onClick([this]() { IRSWeb_Click(); });
}

// The address is kept in IraWithdrawals.h as plain ASCII, so fromLatin1 reads it exactly; a change
// of page is made there.
void Form72tB::IRSWeb_Click() { OpenWebPage(QString::fromLatin1(IraRatesAddress)); }
