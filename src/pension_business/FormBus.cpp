#include "pension_business/FormBus.h"

#include "app/Fitting.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"

namespace {
const char* const kHelp = R"(<p><b>About The Data Fields In The Business Deduction Dialog:</b></p>

<p><b>Businesses A and B</b> are sole proprietorships, LLCs or partnerships whose net income is earned income of
the owner, subject to self-employment (SE) tax paid by the individual. Enter each business's net income in two
parts. <i>Net Income Subject to SE And Qualified For Deduction</i> is the net profit (Schedule C, or the partner's
share of ordinary business income) that is qualified business income. <i>Net Income Subject to SE Not Qualified
For Deduction</i> is SE income that does not qualify, such as guaranteed payments to a partner for services.
Both parts are taxed alike as SE income; only the first enters the business deduction. Enter a loss as a negative
amount.</p>

<p><b>Businesses C and D</b> are S-Corporations. <i>W-2 Wages</i> are the wages the corporation paid this person
as its employee: the corporation withholds and pays the FICA on them, and this person's share of it is counted in
FICA/SE as on any wages; they are not subject to SE tax. <i>Pass-thru
Distributions</i> are this person's share of the corporation's profit passed through to the individual (Schedule
K-1): subject to income tax, not to SE tax or FICA, and qualified for the business deduction.</p>

<p><b>REIT Dividends, Cooperative Dividends, and Publicly Traded Partnership Income</b> are taxed as ordinary
income, bear no SE tax or FICA, and take a deduction of 20% without the wage and asset limits described below.</p>

<p><b>Service Trade</b>: check this box for a business in a specified service trade (health, law, accounting,
actuarial science, performing arts, consulting, athletics, financial services, brokerage, investing and investment
management, trading, or a business whose principal asset is the reputation or skill of its owners or employees).
Above the income threshold the deduction of such a business is phased out.</p>

<p><b>Allocable Share Of Employee W-2 Wages and Depreciable Assets</b>: this person's share of the W-2 wages the
business paid to all its employees and of the original cost of its depreciable property still in use. These amounts
are not income and enter no total; they only limit the deduction when taxable income is above the threshold.</p>

<p><b>Qualified Tips (not listed above)</b>: tips received in the business that are not already included in the
amounts above: for businesses A and B as self-employed income subject to SE tax, for business C as wages of an
employee subject to FICA. They count in the business income and may qualify for the deduction for tips.</p>

<p><b>New Spouse</b>: when this party files jointly, a second column holds the same entries for the new spouse.
Its totals are kept apart from the party's on the income window and combined in the joint tax return.</p>

<p><b>How the 2026 deduction is figured</b>: the deduction is 20% of each business's qualified income plus 20% of
the REIT, cooperative and partnership income, in total never more than 20% of taxable income less net capital gain.
A loss of one business reduces the qualified income of the others.</p>

<p>While taxable income before the deduction is not more than $201,750 ($403,500 married filing jointly, $201,775
married filing separately), every business, service trades included, takes the full 20%.</p>

<p>Above that threshold, the deduction of each business is limited to the greater of 50% of its W-2 wages or 25% of
its W-2 wages plus 2.5% of its depreciable assets. The limit is phased in over the next $75,000 of taxable income
($150,000 married filing jointly). For a service trade, the qualified income, wages and assets themselves are
reduced over the same range, and no deduction remains once taxable income reaches $276,750 ($553,500 married
filing jointly, $276,775 married filing separately).</p>

<p><b>The minimum deduction</b>: when businesses A to D (with the new spouse's on a joint return) together have
qualified income of at least $1,000, the deduction is at least $400, though never more than the taxable income.
A service trade's income counts here only in the share its phase-out leaves; REIT, cooperative and partnership
income does not count.</p>)";
}

FormBus::FormBus()
    : VbForm(QStringLiteral("FormBus"))
{
    // Designed by its inside, so that the text box stands whole in it.
    clientDesign = true;
    setDesign(0, 0, 7425, 7320);
    centred = true;
    setCaption(QStringLiteral("About The Business Deduction Dialog"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    closeOnEscape();
    setBackColor(VbColor(0x404040u));
    RichTextBox1 = add<RichTextBox>(
        CtlSpec { QStringLiteral("RichTextBox1"), -1, { 90, 90, 7260, 7125 }, 10 }, QString::fromUtf8(kHelp));
}

void ShowBusinessHelp()
{
    FormBus& help = forms().get<FormBus>();
    ApplyFormSettings(help);
    help.RichTextBox1->setDocumentFontSize(Sng(10.0 * shared().FontScale));
    help.Show(true);
}
