/*
 * Holds the explanation of the excess earnings model as one HTML document and hands it to the
 * AboutWindow base, which shows it in its rich text box. Nothing here runs after construction;
 * loading, fitting and closing belong to the code the About windows share. The text describes the
 * entries, the multiplier and the quarter steps of the question bars, so a change to how Form21
 * calculates has to be repeated in it.
 */
#include "calculators/Form19.h"

namespace {
// Stored at 10 points with both margins indented; the About command sizes it.
const char* const kDocument = R"(<html><body style="font-family:Tahoma; font-size:10pt;">
<div style="margin-left:18px; margin-right:18px;">
<p><b>About Business Valuation (Excess Earnings Method)</b></p>

<p>The Excess Earnings Model is a broad-brush tool. It gives a quick, reasoned estimate of what a small business run
by its owner, such as a professional practice or a sole proprietorship, may be worth as a marital asset. It does not
replace the valuation of a closely held business by a qualified expert, which looks at far more than this model can.</p>

<p>The model values the business as its net tangible assets plus its goodwill. Goodwill is estimated as the excess
earnings of the business, that is the owner's net earnings less a fair salary for running the business, times an
excess earnings multiplier.</p>

<p><b>The entries</b></p>

<p><i>Hard business assets</i> are taken at their fair market value: what they would bring if sold today, not what it
would cost to replace them.</p>

<p><i>Accounts receivable</i> are often forgotten in a valuation. Only the share that is likely to be collected counts:
enter the total receivables and the likelihood of collecting them as a decimal (for example .90). Business liabilities
are subtracted to give the net tangible assets.</p>

<p><i>The owner's fair salary</i> is the fair market wage that the business would have to pay, in salary and
benefits, to hire someone with the skills and experience to run it in the owner's place. The net earnings above that
wage are the excess earnings that goodwill is built on.</p>

<p><i>The marginal tax rate</i> is the owner's combined rate, as a decimal: state and federal income tax plus the
Medicare and Social Security taxes that apply. The second business value taxes the goodwill at this rate.</p>

<p><b>The excess earnings multiplier</b></p>

<p>The multiplier ordinarily lies between 2 and 5; for a typical, stable business it is about 3. A business with many
competitors, a short history, falling profits, a few large customers or little appeal to buyers earns a lower
multiplier; one with few competitors, a long and well known history, rising profits, a broad customer base and many
potential buyers a higher one.</p>

<p>One way to choose it is to rate several such factors from 1 (least favourable) to 5 (most favourable) and take
their average as the multiplier. The five question bars of the model move the multiplier up or down from 3 in steps
of one quarter for the same purpose; the multiplier can also be typed directly.</p>
</div>
</body></html>)";
}

// The window name repeats the text of FormName in the header, so the two must be changed together.
// The document is read as UTF-8, unlike the Latin-1 texts of Form21. It is a raw string, which
// ends at the first closing parenthesis directly followed by a double quote: that pair must not
// occur in the text, while quotes alone, as in the style attributes, need no escape.
Form19::Form19()
    : AboutWindow(QStringLiteral("Form19"), QString::fromUtf8(kDocument))
{
}
