/*
 * Works out what share of the other party's yearly bonus should be transferred as child support,
 * by comparing the case's support with and without the bonus in the wages. The calculate button
 * reads the bonus, takes the support already shown in the case window, runs the whole support
 * calculation on raised wages, then restores the typed wages and runs it again. Results travel
 * through the text of the case window's boxes, so the case must have been calculated before the
 * button is used. The figures shown are also kept in the form's fields, which the printout reads.
 * Header, notes, window set-up and checks are shared helpers.
 */
#include "childsupport/BonusCalculators.h"

#include "app/Box.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "calculators/WholeFigures.h"
#include "childsupport/ChildSupport.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "orders/KeptSheetTexts.h"
#include "pension_business/BusinessDialog.h"
#include "reports/DirectPrinter.h"
#include "reports/ReportWriting.h"
#include "ui/RichTextBox.h"
#include "ui/Ui.h"

#include <cmath>


namespace {

// The five manual steps are the ones ButtonPlus1_Click carries out, so a change to the method
// there belongs in this text as well.
const char* const kAbout = R"(<p align="center"><b>Variable Bonus Income: Child Support and Alimony</b></p>

<p>The simplest way to handle variable bonus income, for child support, for alimony or for both, is to set a
percentage of the gross bonus to be transferred when the bonus is paid. This avoids look backs and the cost of
expert help each year.</p>

<p>The percentage slides a little with the size of the bonus. To see how much, calculate with a low and with a high
estimate of the bonus, based on its history and the best evidence available. The two results show the range of the
slide, usually less than one half of one percent.</p>

<p><b>The manual method, in five steps:</b></p>
<p>1. Calculate the support with the base income alone.<br>
2. Calculate the support with the base income plus the bonus.<br>
3. Take the yearly difference between the two.<br>
4. Divide that difference by the gross bonus.<br>
5. The result is the percentage of the bonus to transfer.</p>

<p><b>Notes:</b></p>
<p>The level of income can change the term of alimony as well as its amount.</p>
<p>Only the other party's (the payer's) bonus is handled.</p>
<p>The calculation covers the present number of children; it does not step down as children leave the order.</p>
<p>A percentage may be tiered by bonus range.</p>
<p>A net income typed over on the child support result window is the basis of the calculation.</p>)";

// Each entry is one printed line; literals with no comma between them join into one entry.
// PrintBonusNotes picks out the last entry by its index, 7, so adding or removing a line affects
// it too.
const char* const kNotes[] = {
    "Note: The simplest way to handle variable bonus income (child support or alimony) is to calculate a percentage "
    "to be applied against",
    "the gross bonus for either (or both) transfers. This avoids costly and alienating look backs and the need for "
    "expert help. The problem",
    "with this methodology is that the percentages slide a bit with the level of the bonus. However, this sliding "
    "(a) tends to be nominal",
    "unless the range of the bonus is extremely large and (b) in most cases the cost in the error is well outweighed "
    "by the cost of the alternative",
    "solutions. In order to evaluate the range of error (slide), it is advised that the user make the calculation "
    "using a low and high estimate for",
    "the hypothetical bonus based upon bonus history and best available evidence. These poles will show the range of "
    "error (usually less than",
    "one half of one percent). The relevant percentages can be homogenized to limit the range and make the impact "
    "side-neutral, that is, not",
    "impacting one party (a priori) more than the other. See the program documentation for additional information "
    "about bonus calculations.",
};

QString CaseWindowText(const char* name)
{
    // The box is looked up by name at run time. A name that finds no text box gives an empty
    // string, which the printed header takes as nothing to print.
    auto* box = forms().get<Form1>().ctl<VbTextBox>(QString::fromLatin1(name));
    return box ? box->Text() : QString();
}

void LineAt(DirectPrinter& p, double x, const QString& text)
{
    p.CurrentX = x;
    p.Print(text);
}

} // namespace

// ButtonPlus1_Click calls this twice: once with the bonus in the wages box and once after the
// typed text is back. Both columns are read before either is added up.
void RefreshOtherPartyIncome()
{
    IncomeForm& income = IncomeFormOf(1);
    income.AssignPopUpVars(0);
    income.AssignPopUpVars(1);
    income.AddIncomeVars(0);
    income.AddIncomeVars(1);
    // The wages with S-corporation wages first: the deductions' half of the
    // self-employment tax, which the run's Michigan base keeps, is worked
    // out from them.
    BusinessDialogOf(0).AssignNewVars();
    BusinessDialogOf(1).AssignNewVars();
    income.AssignDeductVars();
}

namespace {

// Shared by the two places that can find a bonus too large: ReadAverageBonus, before any
// calculation, and ShowBonusFigures, when the results are infinite or too wide for the picture.
void RefuseBonusTooLarge(VbTextBox& bonusBox)
{
    bonusBox.SetFocus();
    ui().beep();
    ShowMessage(QStringLiteral("The Figures Of This Bonus Are Too Large To Show. "
                               "Please ReEnter The Other Party's Average Yearly Bonus"),
        0, QStringLiteral("Entry Error"));
}

} // namespace

// The caller's bonus is written only on success, so after false it still holds what it held
// before. "$12,000" is stripped to "12000" and gives 12000.
bool ReadAverageBonus(VbTextBox& box, float& bonus)
{
    QString text = box.Text();
    // Works on a local string, so the box keeps the amount as the user typed it.
    RemoveCurrencyChars(text);
    double value = 0;
    const bool numeric = ReadNumeric(text, value);
    // Past single precision a bonus is too large as one whose figures cannot
    // show is; the amount boxes' range would invite a negative bonus.
    if (numeric && value > 0 && !FitsSingle(value)) {
        RefuseBonusTooLarge(box);
        return false;
    }
    // Tested after conversion to single precision: a positive amount so tiny that it becomes 0
    // there is refused as well. ButtonPlus1_Click divides by the bonus and relies on this.
    if (!numeric || !(Sng(value) > 0)) {
        box.SetFocus();
        ui().beep();
        ShowMessage(QStringLiteral("Please ReEnter The Other Party's Average Yearly Bonus"), 0,
            QStringLiteral("Entry Error"));
        return false;
    }
    bonus = Sng(value);
    return true;
}

namespace {

// The share's box is narrow: a share past 100 % or below 0 (the alimony
// share of an award typed on the result window) is drawn smaller in it, as
// the calculators' results are, rather than taken for a bonus too large.
bool BonusFiguresShowWhole(std::initializer_list<float> figures, const VbPictureBox& picture, const QStringList& lines)
{
    // The numbers are tested apart from the text, because the text of an infinite result could be
    // short enough to pass the width test.
    for (float f : figures)
        if (!std::isfinite(f))
            return false;
    for (const QString& line : lines)
        if (picture.TextWidth(line) > picture.ScaleWidth())
            return false;
    return true;
}

} // namespace

// Nothing on screen is touched until the check has passed. Callers should keep their new figures
// only when this answers true, so that the screen and the printout stay on the same calculation.
bool ShowBonusFigures(std::initializer_list<float> figures, VbTextBox& bonusBox, VbTextBox& shareBox,
    const QString& share, VbPictureBox& picture, const QStringList& lines)
{
    if (!BonusFiguresShowWhole(figures, picture, lines)) {
        RefuseBonusTooLarge(bonusBox);
        return false;
    }
    ShowWhole(shareBox, share);
    picture.Cls();
    for (const QString& line : lines)
        picture.Print(line);
    return true;
}

namespace {

// Read as the case window's check read it: Val stopped at a line end pasted
// ahead of the amount, which the check takes for a blank.
float CaseWindowAmount(const char* box) { return Sng(EntryValue(CaseWindowText(box))); }

} // namespace

// The amount is read back from displayed text, which CalculateChildSupport builds from parts that
// are each rounded first. The difference between two runs is therefore one of rounded amounts.
float CaseWindowMonthlySupport() { return CaseWindowAmount("ChildSupport"); }

float CaseWindowOtherMonthlySupport() { return CaseWindowAmount("ChildSupport2"); }

// A fall of a few dollars a year shown a month at a time is $0, not "-$0".
QString BonusAmount(double value) { return FormatNumberUnsignedZero(value, QStringLiteral("$####0")); }

// The yearly figure is not derived from the monthly one here; callers pass 12 times the unrounded
// month, so the two are rounded separately.
QString BonusMonthAndYear(double monthly, double yearly)
{
    return BonusAmount(monthly) + QStringLiteral(" (") + BonusAmount(yearly) + QStringLiteral("/Yr)");
}

// Starts the page but does not end it: the caller prints its figures and notes below and then
// calls EndDoc.
void PrintBonusHeader(DirectPrinter& p, const QString& title)
{
    ResetPrinterFont();
    p.setOrientation(DirectPrinter::Portrait);
    // Set before any position is given, since 40 and 10 here and the left margins of 15 and 17
    // further on are meant as millimetres.
    p.setScaleMode(DirectPrinter::Millimeters);
    p.FontSize = 14;
    p.CurrentX = 40;
    p.CurrentY = 10;
    p.FontName = QStringLiteral("Tahoma");
    p.Print(title);
    p.Print();
    p.Print();
    p.FontSize = 12;
    // A box holding a single blank counts as empty, so no label is printed without a value.
    const QString name = CaseWindowText("ClaimantName");
    if (!name.isEmpty() && name != QStringLiteral(" "))
        PrintWithin(p, 15, PrintedLineEndMm, QStringLiteral("Case Name:  ") + name);
    const QString number = CaseWindowText("CaseNumber");
    if (!number.isEmpty() && number != QStringLiteral(" "))
        PrintWithin(p, 15, PrintedLineEndMm, QStringLiteral("Case Number:  ") + number);
    p.Print();
    auto setting = [](const char* key) {
        return GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key));
    };
    // The preparer's name and office are read from the settings at each printing and also stored
    // in the shared values, replacing what was there.
    SharedValues& s = shared();
    s.PreparerNameSetting = setting("PreparerName");
    s.PreparerOfficeSetting = setting("PreparerOffice");
    p.FontSize = 8;
    // Only the exact text "No" leaves a line out; any other value, an empty one included, prints
    // it. The office and date lines follow the same rule.
    if (setting("NameCheck") != QStringLiteral("No"))
        PrintWithin(p, 15, PrintedLineEndMm, QStringLiteral("    Prepared By:  ") + s.PreparerNameSetting);
    if (setting("OfficeCheck") != QStringLiteral("No"))
        PrintWithin(p, 15, PrintedLineEndMm, QStringLiteral("    Office:  ") + s.PreparerOfficeSetting);
    if (setting("DateCheck") != QStringLiteral("No"))
        PrintWithin(p, 15, PrintedLineEndMm, QStringLiteral("    Date:  ") + ReportDateText());
    p.Print();
    p.Print();
    p.FontName = QStringLiteral("Tahoma");
    p.FontSize = 10;
}

void PrintBonusNotes(DirectPrinter& p, bool alimony)
{
    p.FontSize = 8;
    for (const char* line : kNotes) {
        QString text = QString::fromLatin1(line);
        // Compares pointers, not text: line is a copy of the array's own pointer, so this picks
        // the last entry. The blank goes into the local string and leaves the table as it is.
        if (alimony && line == kNotes[7])
            text.prepend(u' ');
        LineAt(p, 17, text);
    }
}

Form18::Form18()
    : VbForm(QStringLiteral("Form18"))
{
    // Designed by its inside: counted with the title bar, the window cut the
    // foot of the text box off, and with it the last lines of the text.
    clientDesign = true;
    setDesign(0, 0, 6885, 6810);
    centred = true;
    setCaption(QStringLiteral("About Bonus Calculator"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    closeOnEscape();
    setBackColor(VbColor(0x404040u));
    FontSize = 9.75f;
    RichTextBox1 = add<RichTextBox>(
        CtlSpec { QStringLiteral("RichTextBox1"), -1, { 120, 60, 6675, 6690 }, 12 }, QString::fromUtf8(kAbout));
}

void ShowBonusAbout()
{
    Form18& about = forms().get<Form18>();
    ApplyFormSettings(about);
    // Worked out at every showing from the font scale of that moment: a scale of 1.5 gives 18
    // point.
    about.RichTextBox1->setDocumentFontSize(Sng(12.0 * shared().FontScale));
    about.Show(true);
}

void SetUpBonusWindow(VbForm& form, int width, int height)
{
    form.clientDesign = true;
    form.setDesign(0, 0, width, height);
    form.centred = true;
    form.setCaption(QStringLiteral("Bonus Calculator"));
    form.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    form.closeOnEscape();
    form.setBackColor(VbColor(0x404040u));
}

VbFrame* AddBonusFrame(VbForm& form, const char* name, TwipsRect r, const char* caption)
{
    auto* f = form.add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, 9.75f, true }, QString::fromLatin1(caption));
    f->setForeColor(Colors::ActiveCaption);
    return f;
}

FormBonusCS::FormBonusCS()
    : VbForm(QStringLiteral("FormBonusCS"))
{
    SetUpBonusWindow(*this, 4410, 3450);

    auto frame = [this](const char* name, TwipsRect r, const char* caption) {
        return AddBonusFrame(*this, name, r, caption);
    };
    // Each frame is created before the controls that name it as their parent. Their positions
    // count from the frame's corner, which is why Label1 has a top of 240 in a frame that itself
    // starts at 1440.
    Frame1 = frame("Frame1", { 90, 60, 4245, 1305 }, "Average Bonus");
    Label2 = add<VbLabel>(CtlSpec { QStringLiteral("Label2"), -1, { 150, 240, 2085, 465 }, 8.25f, true, Frame1 },
        QStringLiteral("Other Party's Average Yearly Bonus "));
    Text2 = add<VbTextBox>(CtlSpec { QStringLiteral("Text2"), -1, { 2430, 210, 1365, 345 }, 8.25f, false, Frame1 });
    Text2->setFontName(QStringLiteral("MS Sans Serif"));
    Text2->setBackColor(Colors::White);
    ButtonPlus2 = add<VbButton>(CtlSpec { QStringLiteral("ButtonPlus2"), -1, { 240, 660, 1695, 555 }, 8.25f, true, Frame1 },
        QStringLiteral("About This Calculator"));
    ButtonPlus1 = add<VbButton>(CtlSpec { QStringLiteral("ButtonPlus1"), -1, { 2370, 660, 1665, 555 }, 8.25f, true, Frame1 },
        QStringLiteral("Calculate Transfer"));
    Frame2 = frame("Frame2", { 90, 1440, 4245, 1935 }, "Transfer");
    Label1 = add<VbLabel>(CtlSpec { QStringLiteral("Label1"), -1, { 150, 240, 3015, 555 }, 8.25f, true, Frame2 },
        QStringLiteral("% Of Yearly Bonus To Transfer As Child Support To Claimant "));
    Text1 = add<VbTextBox>(CtlSpec { QStringLiteral("Text1"), -1, { 3300, 210, 675, 345 }, 8.25f, false, Frame2 });
    // The share is a result, so the user cannot type over it; the code still sets its text.
    Text1->setLocked(true);
    Text1->setBackColor(VbColor(0xFFFF80));
    Picture1 = add<VbPictureBox>(CtlSpec { QStringLiteral("Picture1"), -1, { 120, 690, 4035, 1125 }, 6, true, Frame2 });
    Picture1->setBackColor(Colors::White);

    PRINTIT = addMenu(QStringLiteral("PRINTIT"), QStringLiteral("   Print"));
    PrintTest = addMenuItem(
        QStringLiteral("PrintTest"), QStringLiteral("                     Print This Calculation"), PRINTIT);

    ButtonPlus1->onClick([this]() { ButtonPlus1_Click(); });
    ButtonPlus2->onClick([]() { ShowBonusAbout(); });
    PrintTest->onClick([this]() { PrintWithDialog(this, [this]() { PrintSupportBonusReport(); }); });
}

// With a bonus of 12000, support of 800 a month without it and 950 with it, the difference is 150
// a month or 1800 a year, and the share is 1800 / 12000 = 0.15, shown as 15 percent.
void FormBonusCS::ButtonPlus1_Click()
{
    float bonus = 0;
    // A refused bonus ends the click here, before the wages, the order sheet or the last result
    // has been touched.
    if (!ReadAverageBonus(*Text2, bonus))
        return;
    // With a nonparent custodian the other party's bonus moves its own
    // payment to the custodian, not the claimant's: that payment is the
    // support here, positive as the other party pays it.
    const auto support = []() {
        // A box showing -400 gives a support of 400. Subtracting from 0 instead of negating keeps
        // an amount of 0 from becoming a negative zero.
        return shared().CustodyCode == QStringLiteral("ThirdSepHouse") ? 0.0f - CaseWindowOtherMonthlySupport()
                                                                         : CaseWindowMonthlySupport();
    };
    // Must be read before the first run below, which writes the support with the bonus into the
    // same box.
    const float without = support();
    VbTextBox* wages = IncomeFormOf(1).box(IncomeItem::Earned, 0);
    SavedPayerEarnedText = wages->Text();
    // Both runs fill the order sheet's grids, emptying its totals and typed
    // "Other:" amounts: the order as it stands is put back after.
    const KeptSheetTexts order(QStringLiteral("Form9"));
    // The bonus goes in as ordinary wages, through the box itself, so that the run takes it along
    // the same path as typed income: wages of 50000 and a bonus of 12000 become 62000.
    wages->setText(NumberText(shared().PayerWages + bonus));
    RefreshOtherPartyIncome();
    CalculateChildSupport();
    // Read now, because the restoring run below overwrites the box again.
    const float with = support();
    // The case as it was: the wages as typed, its support without the bonus.
    wages->setText(SavedPayerEarnedText);
    // Putting the text back is not enough: the income values, the worksheet and the support box
    // still hold the run with the bonus until both calls have been repeated.
    RefreshOtherPartyIncome();
    CalculateChildSupport();
    // Comes after the second run, since that run fills the grids too and would undo an earlier
    // restore.
    order.PutBack();

    // The sign is kept. If the claimant is the one paying, support going from -200 to -50 is still
    // a rise of 150; a fall gives a negative share, which is shown and not refused.
    const float difference = with - without;
    // Monthly support is brought to a year to match the yearly bonus. The divisor is above 0, as
    // ReadAverageBonus made sure.
    const float share = difference * 12.0f / bonus;
    const QString shareText = FormatNumber(share, QStringLiteral("##.#0%"));
    auto line = [](const char* label, float monthly) {
        return QString::fromLatin1(label) + BonusMonthAndYear(monthly, 12.0f * monthly);
    };
    const QStringList lines { line("Child Support/Mo Without Bonus: ", without),
        line("Child Support/Mo With Estimated Bonus: ", with), line("Difference In Support Amounts/Mo: ", difference) };
    // The last calculation shown stays, as the printout reads it.
    if (!ShowBonusFigures(
            { with, 12.0f * with, difference, 12.0f * difference, share }, *Text2, *Text1, shareText, *Picture1, lines))
        return;
    // The five values are stored together and unformatted, and only once the screen shows the same
    // calculation.
    AverageBonus = bonus;
    SupportWithoutBonus = without;
    SupportWithBonus = with;
    SupportBonusDifference = difference;
    SupportBonusShare = share;
}

// Prints from the stored fields and calculates nothing anew, so a bonus typed since the last
// calculation does not appear. Before any calculation the fields are 0 and the amounts print as
// "$0".
void FormBonusCS::PrintSupportBonusReport()
{
    DirectPrinter& p = Printer();
    PrintBonusHeader(p, QStringLiteral("CHILD SUPPORT BONUS CALCULATOR"));
    auto line = [&p](const QString& text) {
        p.CurrentX = 17;
        p.Print(text);
    };
    auto amounts = [](float monthly) { return BonusMonthAndYear(monthly, 12.0f * monthly); };
    line(QStringLiteral("Other Party's Average Yearly Bonus = ") + BonusAmount(AverageBonus) + QStringLiteral("/Yr"));
    p.Print();
    // This format has no percent sign to scale the number, so the share is multiplied by 100 here
    // and the sign added after it: 0.15 prints as 15 percent. The screen's format contains the
    // sign and takes the share as it is.
    line(QStringLiteral("PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = ")
        + FormatNumber(100.0 * SupportBonusShare, QStringLiteral("###.#0")) + u'%');
    p.Print();
    line(QStringLiteral("Child Support/Mo Without Bonus = ") + amounts(SupportWithoutBonus));
    line(QStringLiteral("Child Support/Mo With Estimated Bonus = ") + amounts(SupportWithBonus));
    p.Print();
    line(QStringLiteral("Difference In Support Amounts/Mo = ") + amounts(SupportBonusDifference));
    p.Print();
    p.Print();
    p.Print();
    PrintBonusNotes(p, false);
    // Ends the document that PrintBonusHeader began; it has to follow the last printed line.
    p.EndDoc();
}

void FormBonusCS::AfterCaptionPass() { KeepFiguresWhole(*this); }

void ForgetSupportBonusCalculation()
{
    // These are the same five fields that ButtonPlus1_Click stores. A new result field must be
    // listed here too, or the printout would keep its value from an earlier run.
    ForgetBonusCalculation<FormBonusCS>({ &FormBonusCS::AverageBonus, &FormBonusCS::SupportWithoutBonus,
        &FormBonusCS::SupportWithBonus, &FormBonusCS::SupportBonusDifference, &FormBonusCS::SupportBonusShare });
}

void RunSupportBonus()
{
    FormBonusCS& calculator = forms().get<FormBonusCS>();
    ApplyFormSettings(calculator);
    calculator.Show(true);
}
