/*
 * Builds the alimony result window and runs its commands: changing the award, going back to the
 * suggested one, the present value, the image for printing, and the links to other windows. Both
 * award commands set the shared AwardModified flag and the award box first, then go through
 * RunOrPutBack, which recalculates or restores the earlier award. The present value is checked in
 * full before it is calculated, as the calculation reads the same boxes again without testing
 * them. Commands that replace figures also close the report preview, which would otherwise show
 * the old ones.
 */
#include "alimony/Form3.h"

#include "alimony/AlimonyForms.h"
#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindowLinks.h"
#include "alimony/Form4.h"
#include "alimony/FormBonusAlm.h"
#include "app/Box.h"
#include "app/Form1.h"
#include "calculators/WholeFigures.h"
#include "childsupport/Form5.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "display/HelpLinks.h"
#include "reports/FormVS.h"
#include "reports/ScreenImage.h"
#include "ui/AmountBox.h"
#include "ui/Ui.h"

#include <QPlainTextEdit>
#include <cmath>

// The one instance is made on first use, so owners can install their entries in any order. The
// click handlers look an entry up at the click, so one installed after the window was built still
// works.
AlimonyWindowLinks& alimonyWindowLinks()
{
    static AlimonyWindowLinks links;
    return links;
}

Form3::Form3()
    : VbForm(QStringLiteral("Form3"))
{
    clientDesign = true;
    setDesign(45, 690, 11880, 7995);
    setCaption(QStringLiteral("RECOMMENDED ALIMONY"));
    setBackColor(VbColor(0x404040));
    setWindowState(State::Maximized);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);

    auto frame = [this](const char* name, TwipsRect r, const QString& caption) {
        auto* f = add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, 9.75f, true, nullptr }, caption);
        f->setForeColor(Colors::ActiveCaption);
        return f;
    };
    auto picture = [this](const char* name, TwipsRect r, VbControl* in, float size, bool bold = true) {
        auto* p = add<VbPictureBox>(CtlSpec { QString::fromLatin1(name), -1, r, size, bold, in }, false);
        p->setBackColor(Colors::White);
        p->setForeColor(VbColor(0));
        return p;
    };
    auto label = [this](const char* name, TwipsRect r, VbControl* in, const QString& caption, float size = 8.25f,
                     bool bold = false) {
        return add<VbLabel>(CtlSpec { QString::fromLatin1(name), -1, r, size, bold, in }, caption);
    };
    auto box = [this](const char* name, TwipsRect r, VbControl* in, bool bold = false) {
        return add<VbTextBox>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, bold, in });
    };
    auto button = [this](const char* name, TwipsRect r, VbControl* in, const QString& caption, bool bold = true) {
        return add<VbButton>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, bold, in }, caption);
    };

    Frame5 = frame("Frame5", { 150, 60, 8295, 1455 }, QStringLiteral("Case Score Summary"));
    Label = label("Label", { 240, 240, 4815, 255 }, Frame5, QStringLiteral("The Case Score on a Scale of 0 to 100 is:"),
        9.75f, true);
    Picture2 = add<VbPictureBox>(CtlSpec { QStringLiteral("Picture2"), -1, { 4380, 210, 1095, 300 }, 8.25f, false, Frame5 });
    Picture2->setBackColor(Colors::White);
    // The score box sits inside Picture2 and has no border of its own, so the two look like a
    // single field. Its text is also what the report prints.
    CaseScore = add<VbTextBox>(CtlSpec { QStringLiteral("CaseScore"), -1, { 150, 0, 720, 240 }, 9.75f, true, Picture2 });
    CaseScore->setBorder(false);
    Picture1 = picture("Picture1", { 240, 630, 7815, 735 }, Frame5, 9);

    Frame4 = frame("Frame4", { 150, 1560, 8295, 870 }, QStringLiteral("Alimony Recommendations"));
    Picture4 = picture("Picture4", { 240, 270, 7815, 510 }, Frame4, 9);

    Frame3 = frame("Frame3", { 150, 2475, 8295, 1065 }, QStringLiteral("Suggested Alimony Award"));
    Picture3 = picture("Picture3", { 270, 270, 7815, 315 }, Frame3, 9);
    UseSuggested = button("UseSuggested", { 75, 630, 2205, 375 }, Frame3, QStringLiteral("Use Suggested Award"));
    ChangeAward = button("ChangeAward", { 2355, 630, 2265, 375 }, Frame3, QStringLiteral("Change Alimony Award"));
    USSO = button("USSO", { 4740, 630, 1065, 375 }, Frame3, QStringLiteral("Run USSO"));
    Label2 = label("Label2", { 5940, 600, 1335, 405 }, Frame3, QStringLiteral("New Alimony Award Per Year"));
    Label2->setWordWrap(true);
    // Later runs read the award from this box. Code that changes the award in force therefore has
    // to keep three things together: this text, acceptedAward_ and the shared AwardModified flag.
    NewAward = box("NewAward", { 7380, 660, 855, 305 }, Frame3);

    Frame1 = frame("Frame1", { 150, 3600, 4110, 3150 }, QStringLiteral("Claimant"));
    Picture5 = picture("Picture5", { 210, 270, 3795, 2790 }, Frame1, 8.25f);
    // This button belongs to the window, its counterpart to Frame2, so their coordinates have
    // different origins. Here 3600 is Frame1's own top; for ShowCreditsP the top is 0 within
    // Frame2, which also starts at 3600. Both thus sit on the title line of their frame.
    ShowCreditsC = button("ShowCreditsC", { 2730, 3600, 1500, 255 }, nullptr, QStringLiteral("Show Tax Credits"), false);
    Frame2 = frame("Frame2", { 4320, 3600, 4125, 3150 }, QStringLiteral("Other Party"));
    Picture6 = picture("Picture6", { 150, 285, 3810, 2790 }, Frame2, 8.25f);
    ShowCreditsP = button("ShowCreditsP", { 2610, 0, 1500, 255 }, Frame2, QStringLiteral("Show Tax Credits"), false);

    // The right column starts at 8505 and is 3210 wide, ending at 11715. Frame8 below ends at the
    // same edge, 150 + 11565, so a change of one width has to be matched in the other.
    Frame9 = frame("Frame9", { 8505, 60, 3210, 840 }, QStringLiteral("Case  Name and Number"));
    ClaimantName = box("ClaimantName", { 90, 225, 3030, 285 }, Frame9, true);
    CaseNumber = box("CaseNumber", { 90, 525, 3030, 285 }, Frame9, true);

    Frame7 = frame("Frame7", { 8505, 960, 3210, 3675 }, QStringLiteral("Case Data"));
    Picture7 = picture("Picture7", { 90, 240, 3015, 3390 }, Frame7, 8.25f);
    // The button lies over the foot of Picture7: it covers 3240 to 3615 of a picture that runs
    // from 240 to 3630. It is hidden for the printed image, which uncovers that strip.
    ReturnToDataCommand
        = button("ReturnToDataCommand", { 135, 3240, 2895, 375 }, Frame7, QStringLiteral("Return To Data Entry Screen"));

    Frame6 = frame("Frame6", { 8505, 4695, 3210, 2055 }, QStringLiteral("Present Value Of Award"));
    // The width of this picture also limits the present value: CheckPresentValueEntries refuses a
    // duration whose result would not fit in it.
    Picture8 = picture("Picture8", { 300, 240, 1815, 345 }, Frame6, 9.75f);
    PVHelp = button("PVHelp", { 2445, 225, 585, 375 }, Frame6, QStringLiteral("?"));
    PresentVal = label("PresentVal", { 120, 720, 1695, 255 }, Frame6, QStringLiteral("Duration In Years"));
    PresentValueDuration = box("PresentValueDuration", { 1830, 640, 615, 285 }, Frame6);
    Label3 = label("Label3", { 120, 1057, 2295, 255 }, Frame6, QStringLiteral("Tax Rate (as a decimal)"));
    PresentValueTax = box("PresentValueTax", { 2160, 980, 615, 285 }, Frame6);
    Label4 = label("Label4", { 120, 1395, 2655, 255 }, Frame6, QStringLiteral("Discount Rate (as a decimal)"));
    PresentValueDiscount = box("PresentValueDiscount", { 2370, 1320, 615, 285 }, Frame6);
    PresentValueButton
        = button("PresentValueButton", { 135, 1635, 2895, 375 }, Frame6, QStringLiteral("Calculate Present Value"));

    Frame8 = frame("Frame8", { 150, 6795, 11565, 1035 }, QStringLiteral("Additional Comments"));
    Picture9 = picture("Picture9", { 240, 240, 7815, 315 }, Frame8, 8.25f, false);
    Text1 = add<VbTextArea>(CtlSpec { QStringLiteral("Text1"), -1, { 240, 510, 7815, 435 }, 8.25f, false, Frame8 },
        QStringLiteral("NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments "
                       "are not tax deductible for the payer and thus are not taxable income for the payee.\n"));
    Text1->setFontItalic(true);
    Text1->setBorder(false);
    Text1->setLocked(true);
    Text1->edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Picture10 = picture("Picture10", { 8160, 210, 3315, 720 }, Frame8, 9);
    // TradeMark takes nearly the same place as Picture10, 8250 against 8160 from the left and both
    // at 210 from the top. It stays hidden on the screen, and HideForm3Buttons swaps the two for
    // the image.
    TradeMark = add<VbFrame>(
        CtlSpec { QStringLiteral("TradeMark"), -1, { 8250, 210, 3315, 645 }, 8.25f, false, Frame8 }, QString(), false);
    TradeMark->setBackColor(Colors::White);
    Label1 = label("Label1", { 720, 120, 2100, 195 }, TradeMark, QStringLiteral("Tallyra 2026 - Michigan"));
    Label1->setFontItalic(true);
    Label1->setBackStyleOpaque(true);
    Label1->setBackColor(Colors::White);
    Label1->setForeColor(VbColor(0));
    TradeMark->setVisible(false);

    File = addMenu(QStringLiteral("File"), QStringLiteral("     File"));
    QuitProgram = addMenuItem(QStringLiteral("QuitProgram"), QStringLiteral("Quit Program"), File);
    Print = addMenu(QStringLiteral("Print"), QStringLiteral("     Print"));
    PrintScreenImage = addMenuItem(QStringLiteral("PrintScreenImage"), QStringLiteral("Print Screen Image"), Print);
    addMenuSeparator(Print);
    PreviewAlmReport
        = addMenuItem(QStringLiteral("PreviewAlmReport"), QStringLiteral("Preview/Print Or Save As PDF"), Print);
    addMenuSeparator(Print);
    PrinterSetup = addMenuItem(QStringLiteral("PrinterSetup"), QStringLiteral("Printer Setup"), Print);
    Preparer = addMenu(QStringLiteral("Preparer"), QStringLiteral("     Default Settings"));
    Change_Name
        = addMenuItem(QStringLiteral("Change_Name"), QStringLiteral("Change Your Default Name And Office"), Preparer);
    Tools = addMenu(QStringLiteral("Tools"), QStringLiteral("     Tools"));
    DefinedBenefitCalculator = addMenuItem(
        QStringLiteral("DefinedBenefitCalculator"), QStringLiteral("Defined Benefit Plan Calculator"), Tools);
    addMenuSeparator(Tools);
    FinCalc = addMenuItem(QStringLiteral("FinCalc"), QStringLiteral("Financial Calculator"), Tools);
    addMenuSeparator(Tools);
    IRA = addMenuItem(QStringLiteral("IRA"), QStringLiteral("72(t) IRA Withdrawal Calculator"), Tools);
    addMenuSeparator(Tools);
    AssetValuation = addMenuItem(QStringLiteral("AssetValuation"), QStringLiteral("Asset Valuation Index"), Tools);
    addMenuSeparator(Tools);
    BV = addMenuItem(QStringLiteral("BV"), QStringLiteral("Business Valuation Calculator"), Tools);
    Bonus = addMenu(QStringLiteral("Bonus"), QStringLiteral("     Bonus Calculator"));
    RunAlmBonus
        = addMenuItem(QStringLiteral("RunAlmBonus"), QStringLiteral("Run A Bonus Transfer Calculation"), Bonus);

    // The report prints these boxes as they stand: one previewed before an
    // edit of them no longer is this window's.
    for (VbTextBox* box : { ClaimantName, CaseNumber, CaseScore })
        QObject::connect(box->edit(), &QLineEdit::textChanged, this,
            []() { ClosePreviewOf(PreviewKind::AlimonyReport); });
    ChangeAward->onClick([this]() { ChangeAward_Click(); });
    UseSuggested->onClick([this]() { UseSuggested_Click(); });
    PresentValueButton->onClick([this]() { PresentValueButton_Click(); });
    PVHelp->onClick([this]() { PVHelp_Click(); });
    ReturnToDataCommand->onClick([this]() { ReturnToDataCommand_Click(); });
    // The tax-credit breakdown is the child support result window's.
    ShowCreditsC->onClick([]() { CallLink(resultWindowLinks().showTaxCredits, 0); });
    // The number tells the shared breakdown whose credits to show: 0 comes from the claimant's
    // button and 1 from the other party's.
    ShowCreditsP->onClick([]() { CallLink(resultWindowLinks().showTaxCredits, 1); });
    USSO->onClick([]() { CallLink(alimonyWindowLinks().runUSSO); });

    QuitProgram->onClick([this]() { QuitProgramFrom(*this); });
    PrintScreenImage->onClick([this]() { PrintScreenImage_Click(); });
    PreviewAlmReport->onClick([]() { CallLink(alimonyWindowLinks().previewReport); });
    PrinterSetup->onClick([this]() { PrinterSetupFrom(*this); });
    Change_Name->onClick([]() { CallLink(alimonyWindowLinks().changeName); });
    DefinedBenefitCalculator->onClick([this]() { OpenCalculator(QStringLiteral("Form7")); });
    FinCalc->onClick([this]() { OpenCalculator(QStringLiteral("FormFin")); });
    IRA->onClick([this]() { OpenCalculator(QStringLiteral("Form72t")); });
    BV->onClick([this]() { OpenCalculator(QStringLiteral("Form21")); });
    // This command does not go through OpenCalculator, so it neither sets CalculatorCaller nor
    // hides this window itself.
    AssetValuation->onClick([]() { AssetValuationIndex(); });
    RunAlmBonus->onClick([]() { CallLink(alimonyWindowLinks().bonusRun); });

    // The window opens on its commands, not in the score: the report prints
    // the score box as it stands, so a stray key must not land there.
    QWidget::setTabOrder(PresentValueButton->widget(), CaseScore->edit());

    // A typed award or rate wider than its box is drawn smaller rather than
    // cut: the figure applied is all of it.
    for (VbTextBox* t : { NewAward, PresentValueDuration, PresentValueTax, PresentValueDiscount })
        KeepWholeAsItChanges(*t);

    installQuoteFilter();
    UseAlimonyForms();

    // The image window gives this window back with its buttons and colours.
    RegisterScreenImageSource({ ImageSource, QString::fromLatin1(FormName),
        { QStringLiteral("ChangeAward"), QStringLiteral("PresentValueButton"), QStringLiteral("ReturnToDataCommand"),
            QStringLiteral("UseSuggested"), QStringLiteral("PVHelp"), QStringLiteral("USSO"),
            QStringLiteral("ShowCreditsC"), QStringLiteral("ShowCreditsP") },
        true,
        [](VbForm& f) {
            // The source is registered under Form3's name, which is what the cast relies on.
            // Picture10 is hidden for the image but is no button and so not in the list of names
            // above; it has to be shown again here.
            auto& w = static_cast<Form3&>(f);
            w.MakeForm3Grey();
            w.Picture10->setVisible(true);
        } });
}

void Form3::AfterCaptionPass() { KeepFiguresWhole(*this); }

// Takes the typed award in three steps: the text must be a number, must not be negative, and must
// fit single precision and LargestAward. Only then are the accepted text and the flag changed and
// the figures run. Each refusal returns before that, so the shown figures stay as they are.
void Form3::ChangeAward_Click()
{
    // The currency characters are taken out of a copy. The box keeps the text as typed, and that
    // text is what acceptedAward_ stores further down.
    QString text = NewAward->Text();
    RemoveCurrencyChars(text);
    double value = 0;
    if (!ReadNumeric(text, value)) {
        NewAward->SetFocus();
        ui().beep();
        ShowMessage(QStringLiteral("Please Enter The New Alimony"), 0, QStringLiteral("Entry Error"));
        return;
    }
    // Zero passes, so a case can be run with no alimony at all.
    if (value < 0) {
        ShowMessage(QStringLiteral("Alimony Must Be $0 or Greater"), 0, QStringLiteral("Entry Error"));
        return;
    }
    // The box is read again by every later run: it goes back to the award in
    // force, so a refused one never reaches the figures.
    if (!FitsSingle(value) || value > LargestAward) {
        // With the flag at "Y" a typed award is in force and its text comes back. Otherwise the
        // suggested award is in force and the box goes back to empty.
        NewAward->setText(shared().AwardModified == QLatin1String("Y") ? acceptedAward_ : QString());
        // The range the box takes, also for a number past single precision:
        // the amount boxes' own range would invite the negative awards and
        // the ones past $999,999,999 that are refused here.
        ShowAmountEntryError(
            *NewAward, QString(), QStringLiteral("$0 And ") + FormatNumber(LargestAward, QStringLiteral("$###,###,##0")));
        return;
    }
    // Both are copied before the next two lines overwrite them, since RunOrPutBack needs the old
    // pair if the new award gives no figures.
    const QString acceptedBefore = acceptedAward_, modifiedBefore = shared().AwardModified;
    acceptedAward_ = NewAward->Text();
    shared().AwardModified = QStringLiteral("Y");
    // The run reads the box again.
    RunOrPutBack(acceptedBefore, modifiedBefore);
    // The report previewed before is of the figures this run replaced.
    ClosePreviewOf(PreviewKind::AlimonyReport);
}

// Goes back to the suggested award by setting the flag to "N" and emptying the box. acceptedAward_
// keeps its old text, which counts only while the flag is "Y"; passing it on means that a failed
// run can bring a typed award back into force.
void Form3::UseSuggested_Click()
{
    const QString modifiedBefore = shared().AwardModified;
    shared().AwardModified = QStringLiteral("N");
    NewAward->setText(QString());
    RunOrPutBack(acceptedAward_, modifiedBefore);
    ClosePreviewOf(PreviewKind::AlimonyReport);
}

// Runs the figures on the award the caller has just set, and on failure restores the text, the
// flag and the box and runs once more. The callers pass the state from before their change. For
// example, with 12000 accepted and a new entry that fails, the box shows 12000 again, the flag is
// "Y", and the second run brings back its figures.
void Form3::RunOrPutBack(const QString& acceptedBefore, const QString& modifiedBefore)
{
    // Both pictures belong to the award being replaced. They are cleared before the run because
    // the run writes the tax note itself; clearing afterwards would wipe the new note. The present
    // value stays empty until its button is pressed again, also when the old award is put back.
    Picture8->Cls();
    Picture9->Cls();
    if (CalculateAlimony()) {
        // A bonus calculation is of the award this run replaced.
        ForgetAlimonyBonusCalculation();
        return;
    }
    // The award in force before gave figures the window showed: it comes
    // back, and with it those figures, rather than figures past any number.
    acceptedAward_ = acceptedBefore;
    shared().AwardModified = modifiedBefore;
    // The box has to be restored before the run below, which reads it. The message comes last, so
    // the old figures are already back when it appears.
    NewAward->setText(modifiedBefore == QLatin1String("Y") ? acceptedBefore : QString());
    CalculateAlimony();
    ShowMessage(NoAlimonyFiguresMessage(), 0, QStringLiteral("Entry Error"));
}

void Form3::PresentValueButton_Click()
{
    // A 1 means an entry was refused and the user already told, so the earlier present value and
    // the preview are left alone.
    if (CheckPresentValueEntries() == 1)
        return;
    CalculatePresentValue();
    ClosePreviewOf(PreviewKind::AlimonyReport);
}

namespace {

struct PresentValueEntry {
    VbTextBox* box;
    const char* message;
};

// The award as the window, its report and the order name it, in whole
// dollars: an award taxed to the payer keeps cents that none of them shows.
float AwardShown(float award) { return Sng(RoundDollars(award)); }

// The width check and the printing share this text, so what is measured is exactly what is
// printed, the two leading spaces included.
QString PresentValueText(double value) { return QStringLiteral("  ") + FormatNumber(value, QStringLiteral("$##,###,##0")); }

// The entry's number as stored, or nothing when the text is not a number.
// Years and rates are plain numbers: "4,5" years would otherwise count as
// 45, a duration nobody meant.
bool ReadEntry(const VbTextBox* box, float& value)
{
    // On a text that is no number, value is left untouched. The check handles that by its return
    // value; CalculatePresentValue ignores it and so depends on the check having passed.
    double v = 0;
    if (!ReadPlainNumber(box->Text(), v))
        return false;
    value = Sng(v);
    return true;
}

} // namespace

// Returns 1 at the first entry refused and 0 when all three and their result will do. Each
// accepted entry is stored in the shared values at once, so a refusal further down leaves the
// earlier ones already written.
int16_t Form3::CheckPresentValueEntries()
{
    auto& s = shared();
    // Puts the focus on the box at fault before the message, so the user can retype as soon as it
    // is closed, and gives the 1 that the check returns.
    auto refuse = [](VbTextBox* box, const char* message) -> int16_t {
        box->SetFocus();
        ui().beep();
        ShowMessage(QString::fromLatin1(message), 0, QStringLiteral("Entry Error"));
        return 1;
    };
    // The comparisons are negated so that a value that is not a number is refused as well. The
    // months need their own test: 1E+38 years still fits single precision, but twelve times that
    // is past its limit of about 3.4E+38.
    float years = 0;
    // A duration too large for its months to be counted is refused too.
    if (!ReadEntry(PresentValueDuration, years) || !(years > 0) || !std::isfinite(years)
        || !std::isfinite(12.0f * years))
        return refuse(
            PresentValueDuration, "Please ReEnter The Duration In Years For A Present Value Calculation");
    s.PresentValueYears = years;
    // The rate is a decimal from 0 up to but not including 1: 0.25 is taken, while 25, typed as a
    // percentage, is refused.
    float tax = 0;
    if (!ReadEntry(PresentValueTax, tax) || !(tax >= 0) || !(tax < 1))
        return refuse(PresentValueTax, "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)");
    s.PresentValueTaxRate = tax;
    // Zero is allowed and means no discount. Being under 1, the yearly rate keeps the monthly
    // factor 1 - rate / 12 above 11/12, so it never reaches zero or changes sign.
    float rate = 0;
    if (!ReadEntry(PresentValueDiscount, rate) || !(rate >= 0) || !(rate < 1))
        return refuse(
            PresentValueDiscount, "Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)");
    s.PresentValueRate = rate;
    // So many years that the value would run past its box: the duration is
    // what makes it so.
    const double value = AlimonyPresentValue(AwardShown(s.AlimonyAward), years, tax, rate);
    // The limit is the printed width in the box's current font, not a fixed amount. The test for a
    // finite value comes first, so an infinite one is refused without being measured.
    if (!std::isfinite(value) || Picture8->TextWidth(PresentValueText(value)) > Picture8->ScaleWidth())
        return refuse(
            PresentValueDuration, "Please ReEnter The Duration In Years For A Present Value Calculation");
    return 0;
}

// Needs a CheckPresentValueEntries that returned 0 just before, since the results of the three
// reads are not looked at. It reads the boxes again, stores the value with the entries it came
// from, and prints it.
void Form3::CalculatePresentValue()
{
    auto& s = shared();
    ReadEntry(PresentValueDuration, s.PresentValueYears);
    ReadEntry(PresentValueTax, s.PresentValueTaxRate);
    ReadEntry(PresentValueDiscount, s.PresentValueRate);
    const double value = AlimonyPresentValue(
        AwardShown(s.AlimonyAward), s.PresentValueYears, s.PresentValueTaxRate, s.PresentValueRate);
    // These copies record what the printed value was made from. The discount is kept as the typed
    // text, because the number itself is turned into a monthly rate on the next line.
    s.PresentValueYearsUsed = s.PresentValueYears;
    s.PresentValueTaxRateUsed = s.PresentValueTaxRate;
    s.PresentValueDiscountUsed = PresentValueDiscount->Text();
    // This has to follow the calculation, which takes the yearly rate: 0.06 becomes 0.005 here.
    // The next press reads the box again, so the rate is not divided twice.
    s.PresentValueRate = s.PresentValueRate / 12.0f;
    // The amount is stored with its cents; only the printed text is cut to whole dollars.
    s.PresentValueAmount = value;
    Picture8->Cls();
    Picture8->Print(PresentValueText(value));
}

void Form3::PVHelp_Click() { ShowPresentValueNote(); }

// Shows the data window before unloading this one. Form_Unload shows it too, which covers closing
// by the title bar, where this handler does not run.
void Form3::ReturnToDataCommand_Click()
{
    forms().get<Form1>().Show();
    Unload(*this);
}

// The cancel argument is left unnamed and untouched, so nothing here holds the window open.
void Form3::Form_Unload(int&)
{
    // The report's preview was made from this window's run: it goes with it.
    ClosePreviewOf(PreviewKind::AlimonyReport);
    forms().get<Form1>().Show();
}

// Holds the frames and labels that carry the window's background colour. White and grey both work
// from this one list, so whatever is whitened for the image is also turned back. A new frame or
// background label has to be added here, or it prints in its screen colour.
std::vector<VbControl*> Form3::imageSurfaces() const
{
    return { PresentVal, Label, Label2, Label3, Label4, Frame1, Frame2, Frame3, Frame4, Frame5, Frame6, Frame7, Frame8,
        Frame9 };
}

void Form3::MakeForm3White() { SetBackColors(imageSurfaces(), Colors::White); }

// The grey is read from the shared values at each call, so the window returns to the colour in
// force then.
void Form3::MakeForm3Grey() { SetBackColors(imageSurfaces(), shared().FormGreyColor); }

// Prepares the window for its image. The buttons hidden in the two loops are the same eight that
// the constructor names when registering the image source; one hidden here but not named there
// would not come back with the others.
void Form3::HideForm3Buttons()
{
    for (VbControl* c : std::initializer_list<VbControl*> { ChangeAward, PresentValueButton, ReturnToDataCommand, UseSuggested })
        c->setVisible(false);
    TradeMark->setVisible(true);
    // The label covers the day-care note all but a sliver at its left and
    // foot, which would print as stray strokes.
    Picture10->setVisible(false);
    for (VbControl* c : std::initializer_list<VbControl*> { PVHelp, USSO, ShowCreditsC, ShowCreditsP })
        c->setVisible(false);
}

// Hands over the hiding and whitening as a step for SendScreenImage to run. ImageSource must be
// the key used in the constructor's registration, since the way back is stored under it.
void Form3::PrintScreenImage_Click()
{
    SendScreenImage(*this, ImageSource, [this]() {
        HideForm3Buttons();
        MakeForm3White();
    });
}

// Opens a calculator by its form name and hides this window only when the entry reports success,
// so an unknown name leaves the results on the screen. With no entry installed, it returns before
// CalculatorCaller is touched.
void Form3::OpenCalculator(const QString& window)
{
    const auto& open = alimonyWindowLinks().openCalculator;
    if (!open)
        return;
    // Set before the call, so the calculator already finds its caller while it is being opened.
    shared().CalculatorCaller = 3;
    if (open(window))
        Hide();
}
