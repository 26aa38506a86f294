#include "childsupport/FormDepends.h"

#include "app/Box.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/Form5.h"
#include "childsupport/PictureSheet.h"
#include "common/ChildCounts.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "orders/KeptSheetTexts.h"
#include "reports/ScreenImage.h"
#include "ui/AmountBox.h"
#include "ui/EventHooks.h"
#include "ui/Ui.h"

#include <QEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace {

const VbColor kBlue(0xFF0000);
const VbColor kRed(0x0000FF);

// A count or nights box as typed: one number, no "$" or "," that would read
// it short, 0 or more and within single precision.
bool ReadEntry(const VbTextBox* box, float& value)
{
    double v = 0;
    if (!ReadPlainNumber(box->Text(), v))
        return false;
    if (!(v >= 0) || !FitsSingle(v))
        return false;
    value = Sng(v);
    return true;
}

QString Amount(double value) { return BonusAmount(value); }
QString Plus(double value) { return u'+' + BonusAmount(value); }

int FamilySize() { return std::clamp<int>(shared().MinorChildren, 0, 6); }

bool ParentsCustody() { return shared().CustodyCode == QStringLiteral("Shared"); }

bool NonparentCustody() { return shared().CustodyCode == QStringLiteral("ThirdSepHouse"); }

// A run sets the averages in shared custody only, so in any other custody
// they are an earlier case's or custody's: the case has none to show.
float CaseNights(float average) { return ParentsCustody() ? average : 0.0f; }


// A line of a column: the label at the left, the amount ending 100 x
// HorizontalScale twips inside the right edge; an amount of seven digits and
// more is drawn smaller rather than over its label.
void ColumnLine(VbPictureBox& p, const QString& label, const QString& amount)
{
    Sheet(p, 100).row(label, amount);
}

} // namespace

FormDepends::FormDepends()
    : VbForm(QStringLiteral("FormDepends"))
{
    // The frames fill the designed height: the title and menu bars come on top.
    clientDesign = true;
    setDesign(0, 0, 8055, 6735);
    setCaption(QStringLiteral("Change In Dependency And/Or Overnights Calculator"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Like the bonus calculators beside it: its entries start again from the
    // case at every opening, so Esc closes it as the close box does.
    closeOnEscape();
    setBackColor(VbColor(0x404040u));

    auto frame = [this](const char* name, TwipsRect r, const char* caption) {
        auto* f = add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, 9.75f, true }, QString::fromLatin1(caption));
        f->setForeColor(kBlue);
        return f;
    };
    auto picture = [this](const char* name, int index, TwipsRect r, VbControl* in, float size = 8.25f) {
        auto* p = add<VbPictureBox>(CtlSpec { QString::fromLatin1(name), index, r, size, false, in });
        p->setBackColor(Colors::White);
        p->setForeColor(VbColor(0));
        return p;
    };
    auto label = [this](const char* name, TwipsRect r, const char* caption) {
        return add<VbLabel>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, Frame3 }, QString::fromLatin1(caption));
    };
    auto box = [this](const char* name, TwipsRect r, int maxLength) {
        auto* b = add<VbTextBox>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, Frame3 });
        b->setBackColor(Colors::White);
        b->setForeColor(VbColor(0));
        if (maxLength > 0)
            b->edit()->setMaxLength(maxLength);
        return b;
    };

    Frame1 = frame("Frame1", { 120, 60, 7845, 1905 }, "Initial Overnights and Dependencies");
    Picture1 = picture("Picture1", -1, { 180, 270, 3615, 1125 }, Frame1);
    Picture5 = picture("Picture5", -1, { 4050, 270, 3615, 1125 }, Frame1);
    Calculate = add<VbButton>(
        CtlSpec { QStringLiteral("Calculate"), -1, { 2250, 1470, 1425, 375 }, 8.25f, true, Frame1 }, QStringLiteral("Calculate"));
    Reset = add<VbButton>(
        CtlSpec { QStringLiteral("Reset"), -1, { 4230, 1470, 1425, 375 }, 8.25f, true, Frame1 }, QStringLiteral("Reset"));

    Frame3 = frame("Frame3", { 120, 2040, 7845, 1485 }, "New Overnights And/Or Dependencies");
    Label7 = label("Label7", { 90, 240, 7650, 225 },
        "Note: Fed. Personal Exemption Deductions are suspended, but Fed. Child Tax Credit remains available");
    Label7->setForeColor(kRed);
    Label7->setFontItalic(true);
    Label1 = label("Label1", { 60, 540, 2865, 195 }, "Claimant's State Tax Exemptions ");
    ClaimDependents = box("ClaimDependents", { 3195, 480, 375, 300 }, 2);
    Label2 = label("Label2", { 3750, 540, 2625, 195 }, "Other Party's State Tax Exemptions");
    PayerDependents = box("PayerDependents", { 7155, 480, 375, 300 }, 2);
    Label6 = label("Label6", { 60, 855, 3195, 225 }, "Claimant's Children Under Age 17");
    ClaimDepend17 = box("ClaimDepend17", { 3195, 810, 375, 300 }, 2);
    Label3 = label("Label3", { 3750, 855, 3435, 225 }, "Other Party's  Children Under Age 17");
    PayerDepend17 = box("PayerDepend17", { 7155, 810, 375, 300 }, 2);
    Label4 = label("Label4", { 240, 1185, 2655, 225 }, "Claimant's Av. Overnights");
    ClaimNights = box("ClaimNights", { 2895, 1140, 705, 300 }, 0);
    Label5 = label("Label5", { 3930, 1185, 2805, 225 }, "Other Party's Av. Overnights");
    PayerNights = box("PayerNights", { 6840, 1140, 705, 300 }, 0);

    Frame2 = frame("Frame2", { 120, 3580, 7845, 3015 },
        "Resulting Difference In Child Support And Net Incomes (after taxes)");
    Picture4 = picture("Picture4", -1, { 390, 270, 7005, 735 }, Frame2);
    Pictures[0] = picture("Pictures", 0, { 60, 1080, 3735, 1155 }, Frame2);
    Pictures[1] = picture("Pictures", 1, { 3960, 1110, 3765, 1155 }, Frame2);
    Picture2 = picture("Picture2", -1, { 60, 2310, 7665, 615 }, Frame2, 6);

    Printer = addMenu(QStringLiteral("Printer"), QStringLiteral("Print"));
    PrintRevised = addMenuItem(QStringLiteral("PrintRevised"), QStringLiteral("Print Image Of Calculation"), Printer);

    // The complement follows the user's typing, never a write by code.
    for (bool claimant : { true, false }) {
        VbTextBox* nights = claimant ? ClaimNights : PayerNights;
        EventHooks hooks;
        hooks.keyUp = [this, claimant](int, int) { Complement(claimant); };
        HookEvents(*nights, hooks);
        QObject::connect(nights->edit(), &QLineEdit::textEdited, this, [this, claimant]() { Complement(claimant); });
    }
    Calculate->onClick([this]() {
        if (CheckRevisedEntries() == 1)
            return;
        CalculateRevisedSupport();
    });
    Reset->onClick([this]() { Reset_Click(); });
    PrintRevised->onClick([this]() { PrintRevised_Click(); });

    RegisterScreenImageSource({ ImageSource, QString::fromLatin1(FormName),
        { QStringLiteral("Reset"), QStringLiteral("Calculate") }, false,
        [](VbForm& f) { static_cast<FormDepends&>(f).MakeFormDependsGrey(); } });

    // Hidden and shown with the result window it belongs to.
    if (VbForm* result = forms().find(QString::fromLatin1(Form5::FormName)))
        result->installEventFilter(this);
}

bool FormDepends::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && isVisible()) {
        hiddenWithResult_ = true;
        Hide();
    } else if (event->type() == QEvent::Show && hiddenWithResult_) {
        hiddenWithResult_ = false;
        Show();
    }
    return VbForm::eventFilter(watched, event);
}

void FormDepends::Complement(bool claimant)
{
    VbTextBox* typed = claimant ? ClaimNights : PayerNights;
    VbTextBox* other = claimant ? PayerNights : ClaimNights;
    float& value = claimant ? RevisedClaimNights : RevisedPayerNights;
    float& complement = claimant ? RevisedPayerNights : RevisedClaimNights;
    QString text = typed->Text();
    RemoveCurrencyChars(text);
    double v = 0;
    value = ReadNumeric(text, v) ? Sng(v) : 0.0f;
    complement = Sng(365.00001 - double(value));
    // A number past single precision has no complement, nor one its box
    // cannot show whole: the other box is emptied and Calculate names the entry.
    const QString shown = FormatNumber(complement, QStringLiteral("##0.00"));
    other->setText(std::isfinite(complement) && ShowsWhole(*other, shown) ? shown : QString());
}

int16_t FormDepends::CheckRevisedEntries()
{
    auto& s = shared();
    // The message is this window's, so the focus comes back to the box it
    // names and not to the result window below.
    auto refuse = [this](VbTextBox* box, const char* message) -> int16_t {
        box->SetFocus();
        ui().beep();
        ShowMessage(QString::fromLatin1(message), 0, QStringLiteral("Entry Error"), this);
        box->SetFocus();
        return 1;
    };
    if (!ReadEntry(ClaimDependents, RevisedClaimExemptions))
        return refuse(ClaimDependents,
            "Please ReEnter The Revised Total Number Of Claimant's State Tax Exemptions (Including Claimant)");
    if (!ReadEntry(PayerDependents, RevisedPayerExemptions))
        return refuse(PayerDependents,
            "Please ReEnter The Revised Total Number Of Other Party's State Tax Exemptions (Including Other Party)");
    if (!ReadEntry(ClaimDepend17, RevisedClaimUnder17))
        return refuse(ClaimDepend17, "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The "
                                     "Claimant (For The Federal Child Tax Credit), Or Enter 0 If None");
    if (!ReadEntry(PayerDepend17, RevisedPayerUnder17))
        return refuse(PayerDepend17, "Please ReEnter The Revised Number Of Children Under Age 17 Declared By The "
                                     "Other Party (For The Federal Child Tax Credit), Or Enter 0 If None");
    // A second family's minors, and the minors beyond six, count as the case
    // window counts them, so the case's own children under 17 pass.
    const int claimMinors = MinorsForChildCounts() + s.ClaimSecondFamilyMinors;
    const int payerMinors = MinorsForChildCounts() + s.PayerSecondFamilyMinors;
    if (RevisedClaimUnder17 > claimMinors)
        return refuse(ClaimDepend17, "Number Of Children That Are Claimant's Revised Dependents Under Age 17 Should "
                                     "Be Less Than Or Equal To The Total Number Of Minors");
    if (RevisedPayerUnder17 > payerMinors)
        return refuse(PayerDepend17, "Number Of Children That Are Other Party's Revised Dependents Under Age 17 "
                                     "Should Be Less Than Or Equal To The Total Number Of Minors");
    if (RevisedClaimUnder17 + RevisedPayerUnder17 > claimMinors + s.PayerSecondFamilyMinors)
        return refuse(ClaimDepend17, "The Sum Of The Children Under Age 17 Declared By Claimant And Other Party "
                                     "Should Be Less Than Or Equal To The Total Number Of Minors");
    // Overnights enter the formula in the parents' custody only; elsewhere
    // the case has none to revise, and nights nobody entered stop nothing.
    if (!ParentsCustody())
        return 0;
    if (!ReadEntry(ClaimNights, RevisedClaimNights))
        return refuse(ClaimNights, "Please ReEnter The Revised Overnights For The Claimant");
    if (!ReadEntry(PayerNights, RevisedPayerNights))
        return refuse(PayerNights, "Please ReEnter The Revised Overnights For The Other Party");
    if (RevisedClaimNights + RevisedPayerNights != 365.0f)
        return refuse(ClaimNights, "Total Sum Of Claimant's and Other Party's Overnights Must Equal 365");
    return 0;
}

namespace {

// The tax run takes the Michigan base of the last deduction refresh, and a
// party over 67 on the age deduction has the exemption allowance added back
// in it: the refresh must see the exemptions the run is given.
void RefreshDeductions()
{
    IncomeFormOf(0).AssignDeductVars();
    IncomeFormOf(1).AssignDeductVars();
}

} // namespace

void FormDepends::CalculateRevisedSupport()
{
    auto& s = shared();
    int n = FamilySize();
    InitialChildSupport = CaseWindowMonthlySupport();
    // With a nonparent custodian both parents pay it, each its own amount.
    const bool nonparent = NonparentCustody();
    const double otherBefore = nonparent ? CaseWindowOtherMonthlySupport() : 0.0;
    const int16_t claimExemptions = s.ClaimStateExemptions, payerExemptions = s.PayerStateExemptions;
    const int16_t claimUnder17 = s.ClaimChildrenUnder17, payerUnder17 = s.PayerChildrenUnder17;
    const float claimNights = s.ClaimTierNights[size_t(n)], payerNights = s.PayerTierNights[size_t(n)];
    auto yearlyTax = [](float state, float federal, float credits) {
        return Sng(double(state) + double(federal) - double(credits));
    };
    const float tc0 = yearlyTax(s.ClaimStateLocalTax, s.ClaimFederalTax, s.ClaimTaxCredits);
    const float to0 = yearlyTax(s.PayerStateLocalTax, s.PayerFederalTax, s.PayerTaxCredits);

    s.ClaimStateExemptions = CIntHalfEven(RevisedClaimExemptions);
    s.PayerStateExemptions = CIntHalfEven(RevisedPayerExemptions);
    s.ClaimChildrenUnder17 = CIntHalfEven(RevisedClaimUnder17);
    s.PayerChildrenUnder17 = CIntHalfEven(RevisedPayerUnder17);
    RefreshDeductions();
    // Nights left as the case shows them are the case's own: its family-size
    // nights round the same average to the even tenth (100.25 to 100.2, shown
    // as 100.3), and that alone must not show as a difference.
    const auto shown = [](float nights) { return Sng(Val(FormatNumber(nights, QStringLiteral("##0.0")))); };
    const bool parents = ParentsCustody();
    if (parents
        && (RevisedClaimNights != shown(s.ClaimAverageNights) || RevisedPayerNights != shown(s.PayerAverageNights))) {
        s.ClaimTierNights[size_t(n)] = RevisedClaimNights;
        s.PayerTierNights[size_t(n)] = RevisedPayerNights;
    }
    // Both runs fill the order sheet's grids, emptying its totals and typed
    // "Other:" amounts: the order as it stands is put back after.
    const KeptSheetTexts order(QStringLiteral("Form9"));
    CalculateChildSupport();

    const double r = CaseWindowMonthlySupport();
    const double sup = InitialChildSupport;
    for (VbPictureBox* p : { Pictures[0], Pictures[1], Picture4, Picture2 })
        p->Cls();
    const float tc1 = yearlyTax(s.ClaimStateLocalTax, s.ClaimFederalTax, s.ClaimTaxCredits);
    const float to1 = yearlyTax(s.PayerStateLocalTax, s.PayerFederalTax, s.PayerTaxCredits);
    const double dTc = double(tc0) - tc1, dTo = double(to0) - to1;
    // The other parent's own payment; it receives nothing from the claimant.
    const double otherD = nonparent ? CaseWindowOtherMonthlySupport() - otherBefore : 0.0;
    const double nc = dTc + 12 * (r - sup), no = dTo + 12 * (nonparent ? otherD : sup - r);

    VbPictureBox* receiving;
    VbPictureBox* paying;
    double d;
    if (sup >= 0 && r >= 0) {
        receiving = Pictures[0], paying = Pictures[1], d = sup - r;
    } else if (sup <= 0 && r <= 0) {
        receiving = Pictures[1], paying = Pictures[0], d = r - sup;
    } else if (sup < 0 && r > 0) {
        receiving = Pictures[0], paying = Pictures[1], d = sup - r;
        Picture2->Print(QStringLiteral(" Claimant Went From Payer To Payee"));
    } else {
        receiving = Pictures[1], paying = Pictures[0], d = r - sup;
        Picture2->Print(QStringLiteral(" Other Party Went From Payer To Payee"));
    }

    const float half = 365.0f / 2;
    const QString filing = QStringLiteral(" Consequently, There May Be Tax Implications Beyond This Calculation Which "
                                          "Uses Each Party's Existing Tax Filling Status.");
    if (parents && claimNights >= half && RevisedClaimNights < half) {
        Picture2->Print(QStringLiteral(" Claimant's Overnights Decreased Below 182.5, Which May Result In A Change In "
                                       "The Filing Status Of The Parties."));
        Picture2->Print(filing);
    }
    if (parents && payerNights >= half && RevisedPayerNights < half) {
        Picture2->Print(QStringLiteral(" Other Party's Overnights Decreased Below 182.5, Which May Result In A Change "
                                       "In The Filing Status Of The Parties."));
        Picture2->Print(filing);
    }

    // A sentence too long for the picture is drawn smaller inside it.
    const auto summary = [this](const QString& line) { Sheet(*Picture4).line(line); };
    summary(QStringLiteral(" Original Child Support = ") + BonusMonthAndYear(sup, 12 * sup));
    summary(QStringLiteral(" Child Support/Mo After Revised Dependencies And/Or Overnights = ")
        + BonusMonthAndYear(r, 12 * r));
    if (d != 0)
        summary(QStringLiteral(" Difference In Child Support Amounts = ")
            + BonusMonthAndYear(std::fabs(d), 12 * std::fabs(d)));
    else
        summary(QStringLiteral(" No Difference In Child Support Amounts = ") + BonusMonthAndYear(d, 12 * d));

    Pictures[0]->Print(u' ' + s.ClaimParentLabel + QStringLiteral("'s (Claimant) Income Adjustments /Yr"));
    Pictures[1]->Print(u' ' + s.PayerParentLabel + QStringLiteral("'s (Other Party) Income Adjustments/Yr"));
    auto paidLine = [](VbPictureBox& p, double d) {
        if (d < 0)
            ColumnLine(p, QStringLiteral("  Increase In Child Support Paid/Yr   "), Amount(12 * d));
        else if (d == 0)
            ColumnLine(p, QStringLiteral("  No Change In Child Support Paid/Yr   "), Amount(12 * d));
        else
            ColumnLine(p, QStringLiteral("  Decrease In Child Support Paid/Yr   "), Plus(12 * d));
    };
    if (nonparent) {
        paidLine(*Pictures[0], r - sup);
        paidLine(*Pictures[1], otherD);
    } else if (d < 0)
        ColumnLine(*receiving, QStringLiteral("  Increase In Child Support Received/Yr   "), Plus(-12 * d));
    else if (d == 0)
        ColumnLine(*receiving, QStringLiteral("  No Change In Child Support Received/Yr   "), Amount(-12 * d));
    else
        ColumnLine(*receiving, QStringLiteral("  Decrease In Child Support Received/Yr   "), Amount(-12 * d));
    if (!nonparent)
        paidLine(*paying, d);
    for (int party = 0; party < 2; ++party) {
        VbPictureBox& p = *Pictures[size_t(party)];
        const double tax = party == 0 ? dTc : dTo;
        const double net = party == 0 ? nc : no;
        if (tax < 0)
            ColumnLine(p, QStringLiteral("  Increase In Tax Paid/Yr   "), Amount(tax));
        else if (tax == 0)
            ColumnLine(p, QStringLiteral("  No Change In Tax Paid/Yr   "), Amount(tax));
        else
            ColumnLine(p, QStringLiteral("  Decrease In Tax Paid/Yr   "), Plus(tax));
        ColumnLine(p, QString(), QStringLiteral("----------"));
        if (net < 0)
            ColumnLine(p, QStringLiteral("  Decrease In Net Income/Yr:   "), Amount(net));
        else if (net == 0)
            ColumnLine(p, QStringLiteral("  No Change In Net Income/Yr:   "), Amount(net));
        else
            ColumnLine(p, QStringLiteral("  Increase In Net Income/Yr:   "), Plus(net));
    }

    s.ClaimStateExemptions = claimExemptions;
    s.PayerStateExemptions = payerExemptions;
    s.ClaimChildrenUnder17 = claimUnder17;
    s.PayerChildrenUnder17 = payerUnder17;
    RefreshDeductions();
    n = FamilySize();
    s.ClaimTierNights[size_t(n)] = claimNights;
    s.PayerTierNights[size_t(n)] = payerNights;
    CalculateChildSupport();
    order.PutBack();
}

void FormDepends::Reset_Click()
{
    const auto& s = shared();
    for (VbPictureBox* p : { Picture4, Picture2, Pictures[0], Pictures[1] })
        p->Cls();
    ClaimDependents->setText(QString::number(s.ClaimStateExemptions));
    PayerDependents->setText(QString::number(s.PayerStateExemptions));
    PayerDepend17->setText(QString::number(s.PayerChildrenUnder17));
    ClaimDepend17->setText(QString::number(s.ClaimChildrenUnder17));
    ClaimNights->setText(FormatNumber(CaseNights(s.ClaimAverageNights), QStringLiteral("##0.0")));
    PayerNights->setText(FormatNumber(CaseNights(s.PayerAverageNights), QStringLiteral("##0.0")));
}

static std::vector<VbControl*> DependsSurfaces(FormDepends& f)
{
    return { f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label7, f.Frame1, f.Frame2, f.Frame3 };
}

void FormDepends::MakeFormDependsGrey() { SetBackColors(DependsSurfaces(*this), shared().FormGreyColor); }

void FormDepends::MakeFormDependsWhite() { SetBackColors(DependsSurfaces(*this), Colors::White); }

void FormDepends::PrintRevised_Click()
{
    SendScreenImage(*this, ImageSource, [this]() {
        Calculate->setVisible(false);
        Reset->setVisible(false);
        MakeFormDependsWhite();
    });
}

void RunFlip()
{
    const auto& s = shared();
    const bool loaded = IsFormLoaded(QString::fromLatin1(FormDepends::FormName));
    FormDepends& f = forms().get<FormDepends>();
    if (!loaded)
        ApplyFormSettings(f);
    // The entries go back to the case's values below; a result left from an
    // earlier calculation would no longer answer them, and the case may have
    // changed since on the result window.
    for (VbPictureBox* p : { f.Picture1, f.Picture5, f.Picture4, f.Picture2, f.Pictures[0], f.Pictures[1] })
        p->Cls();
    f.setTop(200);
    const float w = f.Picture1->TextWidth(QStringLiteral("   Exemptions Under Age 17 = "));
    auto write = [w](VbPictureBox& p, const QString& heading, int exemptions, int under17, float nights) {
        p.Print(u' ' + heading);
        p.Print(QStringLiteral("   State Tax Exemptions = "), false);
        p.CurrentX = w;
        p.Print(QString::number(exemptions));
        p.Print(QStringLiteral("   Children Under Age 17 = "), false);
        p.CurrentX = w;
        p.Print(QString::number(under17));
        p.Print(QString());
        p.Print(QStringLiteral("   Av. Overnights = ") + FormatNumber(nights, QStringLiteral("##0.0")));
    };
    write(*f.Picture1, s.ClaimParentLabel + QStringLiteral(" (Claimant)"), s.ClaimExemptionsAtRun,
        s.ClaimChildrenUnder17, CaseNights(s.ClaimAverageNights));
    write(*f.Picture5, s.PayerParentLabel + QStringLiteral(" (Other Party)"), s.PayerExemptionsAtRun,
        s.PayerChildrenUnder17, CaseNights(s.PayerAverageNights));
    f.ClaimDependents->setText(QString::number(s.ClaimStateExemptions));
    f.PayerDependents->setText(QString::number(s.PayerStateExemptions));
    f.ClaimDepend17->setText(QString::number(s.ClaimChildrenUnder17));
    f.PayerDepend17->setText(QString::number(s.PayerChildrenUnder17));
    f.ClaimNights->setText(FormatNumber(CaseNights(s.ClaimAverageNights), QStringLiteral("##0.0")));
    f.PayerNights->setText(FormatNumber(CaseNights(s.PayerAverageNights), QStringLiteral("##0.0")));
    WithdrawScreenImage(FormDepends::ImageSource);
    f.Show();
}

void ForgetFlipCalculation()
{
    auto* f = static_cast<FormDepends*>(forms().find(QString::fromLatin1(FormDepends::FormName)));
    if (!f)
        return;
    // An image of it waiting to be printed is of that result too: the
    // calculator comes back instead, as Cancel would bring it.
    WithdrawScreenImage(FormDepends::ImageSource);
    for (VbPictureBox* p : { f->Picture4, f->Picture2, f->Pictures[0], f->Pictures[1] })
        p->Cls();
}

void CloseFlipCalculator()
{
    if (VbForm* f = forms().find(QString::fromLatin1(FormDepends::FormName)))
        Unload(*f);
    // An image of it waiting to be printed goes too: left open beside the
    // case window, it printed the run's calculation after the case changed
    // or another case was opened. Unloaded first, the calculator stays gone.
    WithdrawScreenImage(FormDepends::ImageSource);
}
