#include "alimony/Form4.h"

#include "app/Fitting.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "ui/RichTextBox.h"

namespace {
// The rate is written 0.03, not .03: a line may break after a point that
// begins a word, and the note read "entered as ." over "03.".
const char* const kNote = R"(<p align="center"><b>Keys To Data Entry</b></p>

<p><b>1. Duration In Years:</b> the number of years the award would be paid. Decimals are accepted: four and a
half years is entered as 4.5.</p>

<p><b>2. Amount:</b> the yearly award the program generated, or a different yearly amount entered in "New Alimony
Award Per Year" and applied with "Change Alimony Award".</p>

<p><b>3. Discount Rate:</b> a conservative rate of return for an investment of about the same duration as the
award, entered as a decimal: three percent is entered as 0.03.</p>

<p><b>4. Tax Rate:</b> an estimate of the income tax rate, without payroll and self-employment taxes. As a rule it
is the rate of the party who does not hold the award; a blend of both parties' rates is also acceptable. Enter it
as a decimal.</p>

<p><b>5. Assumption:</b> each monthly payment is made at the beginning of its month and is reduced by the tax rate.
The present value calculation of the Financial Calculator assumes payments at the end of each period instead.</p>)";
}

Form4::Form4()
    : VbForm(QStringLiteral("Form4"))
{
    // Designed by its inside, so that the text box stands whole in it.
    clientDesign = true;
    setDesign(0, 0, 6870, 6945);
    centred = true;
    setCaption(QStringLiteral("About Present Value"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setBackColor(VbColor(0x404040u));
    RichTextBox1 = add<RichTextBox>(
        CtlSpec { QStringLiteral("RichTextBox1"), -1, { 90, 90, 6675, 6690 }, 12 }, QString::fromUtf8(kNote));
    closeOnEscape();
}

void ShowPresentValueNote()
{
    Form4& note = forms().get<Form4>();
    // The note belongs to the result window: above it while both are open,
    // and gone when it goes.
    if (VbForm* results = forms().find(QStringLiteral("Form3"))) note.setOwner(*results);
    ApplyFormSettings(note);
    note.RichTextBox1->setDocumentFontSize(Sng(12.0 * shared().FontScale));
    note.Show();
}
