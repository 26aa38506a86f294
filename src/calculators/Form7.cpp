/*
 * Builds the window that values a monthly pension and carries one run from typed entries to
 * printed results. RunDBReport_Click has CheckDataEntry4 copy the controls into a PensionEntries,
 * and CheckPensionEntries judges it with the shared values at hand. After a pass,
 * ComputeDefinedBenefitValue works from those shared values, not from the controls, so the check
 * has to come first. A refusal at either stage goes through refuse and leaves the printed results
 * alone. The option handlers keep the termination boxes and the race group in step with the
 * choices that use them.
 */
#include "calculators/Form7.h"

#include "app/Box.h"
#include "calculators/DefinedBenefit.h"
#include "calculators/WholeFigures.h"
#include "common/SharedValues.h"
#include "ui/Ui.h"

namespace {
// Visual Basic colours hold blue in the high byte and red in the low one, so 0xFF0000 is pure
// blue.
constexpr VbColor NotesBlue = VbColor(0xFF0000);
}

// Makes parents before children, since each child is handed its frame's pointer, then sets the
// starting choices and connects the handlers.
Form7::Form7()
    : CalculatorWindow(QStringLiteral("Form7"))
{

    // Rectangles are left, top, width and height in twips, measured inside the parent; nullptr
    // places a frame on the window itself. The three upper frames stand side by side: this one
    // ends at 180 + 3510 = 3690, the next starts at 3765 and ends at 8010, and the third starts at
    // 8085.
    Frame16 = frame("Frame16", { 180, 75, 3510, 5295 }, "Pension Holder's Age Status", nullptr, true);
    Frame2 = frame("Frame2", { 180, 360, 3135, 1215 }, "Current Age of Pension Holder", Frame16);
    Label3 = label("Label3", { 720, 360, 615, 225 }, Frame2, "Yrs");
    Label4 = label("Label4", { 1580, 360, 735, 225 }, Frame2, "Months");
    CurrentAgeYrs = box("CurrentAgeYrs", { 600, 600, 615, 375 }, Frame2);
    CurrentAgeMos = box("CurrentAgeMos", { 1560, 600, 495, 375 }, Frame2);
    Frame3 = frame("Frame3", { 180, 1800, 3135, 1215 }, "Age When Pension is Payable", Frame16);
    Label2 = label("Label2", { 720, 360, 615, 225 }, Frame3, "Yrs");
    Label5 = label("Label5", { 1580, 360, 735, 225 }, Frame3, "Months");
    AgePayableYrs = box("AgePayableYrs", { 600, 600, 615, 375 }, Frame3);
    AgePayableMos = box("AgePayableMos", { 1560, 600, 495, 375 }, Frame3);
    Frame6 = frame("Frame6", { 180, 3240, 3135, 1815 }, "Age When Pension Terminates", Frame16);
    Frame18 = bare("Frame18", { 180, 240, 2775, 700 }, Frame6);
    AtDeath = option("AtDeath", { 240, 280, 1095, 220 }, Frame18, "At Death");
    AtAge = option("AtAge", { 1660, 280, 980, 220 }, Frame18, "At Age");
    Yrs = label("Yrs", { 720, 960, 615, 225 }, Frame6, "Yrs");
    Months = label("Months", { 1580, 960, 735, 225 }, Frame6, "Months");
    AgeTerminateYrs = box("AgeTerminateYrs", { 600, 1200, 615, 375 }, Frame6);
    AgeTerminateMos = box("AgeTerminateMos", { 1560, 1200, 495, 375 }, Frame6);

    Frame15 = frame("Frame15", { 3765, 75, 4245, 5295 }, "Holder's Personal And Pension Status", nullptr, true);
    Frame7 = bare("Frame7", { 180, 240, 3855, 735 }, Frame15);
    Label1 = label("Label1", { 120, 360, 1875, 255 }, Frame7, "Pension Holder's Name");
    HolderName = box("HolderName", { 2040, 240, 1695, 375 }, Frame7);
    Frame4 = frame("Frame4", { 180, 1110, 1860, 1455 }, "Race/Ethnicity", Frame15);
    RaceBlack = option("RaceBlack", { 240, 360, 1455, 255 }, Frame4, "Black");
    RaceWhite = option("RaceWhite", { 240, 690, 1455, 255 }, Frame4, "White/ Other");
    RaceHispanic = option("RaceHispanic", { 240, 1050, 1455, 255 }, Frame4, "Hispanic");
    Frame1 = frame("Frame1", { 2280, 1110, 1800, 1485 }, "Gender", Frame15);
    SexMale = option("SexMale", { 240, 360, 1335, 255 }, Frame1, "Male");
    SexFemale = option("SexFemale", { 240, 720, 1335, 255 }, Frame1, "Female");
    Frame8 = frame("Frame8", { 180, 2760, 3900, 760 }, "Pension Amount", Frame15);
    Label10 = label("Label10", { 120, 360, 1995, 255 }, Frame8, "Gross Amount Per Month");
    PensionAmount = box("PensionAmount", { 2160, 240, 1575, 405 }, Frame8);
    Frame5 = frame("Frame5", { 180, 3720, 3900, 1215 }, "Discount And Tax Rates", Frame15);
    Label6 = label("Label6", { 240, 360, 2355, 255 }, Frame5, "Discount Rate (As a Decimal)");
    DiscountRate = box("DiscountRate", { 2640, 240, 735, 405 }, Frame5);
    Label7 = label("Label7", { 240, 840, 2355, 255 }, Frame5, "Tax Rate (As a Decimal)");
    TaxRate = box("TaxRate", { 2640, 720, 735, 375 }, Frame5);

    Frame12 = frame("Frame12", { 8085, 75, 3735, 5295 }, "Defined Benefit Report", nullptr, true);
    Frame9 = frame("Frame9", { 180, 360, 3375, 855 }, "Present Value of Gross Pension", Frame12);
    Picture1 = picture("Picture1", { 720, 280, 2055, 375 }, Frame9);
    Frame10 = frame("Frame10", { 180, 1560, 3375, 855 }, "Post Tax Present Value of Pension", Frame12);
    Picture2 = picture("Picture2", { 720, 280, 2055, 375 }, Frame10);
    Frame11 = frame("Frame11", { 180, 2760, 3375, 1695 }, "Pension Payment Expectations", Frame12);
    Label11 = label("Label11", { 120, 360, 2265, 615 }, Frame11, "Pre-Payout Death Possibility (As a Percentage Likelihood)");
    Picture3 = picture("Picture3", { 2400, 360, 855, 375 }, Frame11);
    Label12 = label("Label12", { 120, 960, 1335, 495 }, Frame11, "Expected Period of Payments ");
    Picture4 = picture("Picture4", { 1800, 960, 1455, 375 }, Frame11);

    Frame14 = bare("Frame14", { 180, 5445, 7830, 1455 }, nullptr);
    Frame13 = frame("Frame13", { 180, 240, 5595, 1095 }, "Model Type To Use", Frame14);
    ModelGenderOnly = option("ModelGenderOnly", { 240, 240, 1935, 375 }, Frame13, "By Gender Only");
    ModelDB = option("ModelDB", { 240, 600, 2775, 375 }, Frame13, "By Gender and Race/Ethnicity");
    About = button("About", { 3240, 360, 2175, 495 }, Frame13, "About These Models");
    Return = button("Return", { 5940, 480, 1695, 495 }, Frame14, "Return");

    Frame19 = bare("Frame19", { 8085, 5445, 3735, 1455 }, nullptr);
    RunDBReport = button("RunDBReport", { 525, 585, 2625, 495 }, Frame19, "Calculate Plan Value");
    // Made after the button, so that in a screen image it covers it.
    TradeMark = bare("TradeMark", { 15, 30, 3855, 1365 }, Frame19);
    TradeMark->setBackColor(Colors::White);
    lblCompanyProduct = brand(TradeMark, "lblCompanyProduct", 240, 3375, "Defined Benefit Calculator");
    lblProductName = brand(TradeMark, "lblProductName", 555, 3375, "Tallyra for Michigan");
    lblVersion = brand(TradeMark, "lblVersion", 870, 3375, "Version 9.63");
    // Hidden for normal use because it lies over RunDBReport: it spans 30 to 1395 downwards, and
    // the button 585 to 1080.
    TradeMark->setVisible(false);

    Frame17 = frame("Frame17", { 180, 6975, 11655, 795 }, "Notes", nullptr, true);
    Frame17->setForeColor(NotesBlue);

    // The design choices come before the handlers, which run on code's changes too.
    AtDeath->setValue(true);
    ModelDB->setValue(true);
    // AtDeath was chosen before its handler was connected, so the termination boxes are disabled
    // here directly.
    AgeTerminateYrs->setEnabled(false);
    AgeTerminateMos->setEnabled(false);

    AtAge->onClick([this]() { AtAge_Click(); });
    AtDeath->onClick([this]() { AtDeath_Click(); });
    ModelGenderOnly->onClick([this]() { ModelGenderOnly_Click(); });
    ModelDB->onClick([this]() { ModelDB_Click(); });
    RunDBReport->onClick([this]() { RunDBReport_Click(); });

    buildFrame();
}

void Form7::RemoveForm7CurrencyChars(QString& text) { RemovePensionCurrencyChars(text); }

// Shared by failed entry checks and by a valuation that gives no result. The box is looked up by
// control name; if none is found the focus stays put, but the beep and message still come.
void Form7::refuse(const QString& focus, const QString& message)
{
    if (auto* b = ctl<VbTextBox>(focus)) b->SetFocus();
    ui().beep();
    ShowMessage(message, 0, QStringLiteral("Entry Error"));
}

// Passes box texts as typed, leaving parsing and judging to CheckPensionEntries. Disabled controls
// are read like the others, which is why the option handlers clear what no longer applies.
int16_t Form7::CheckDataEntry4()
{
    PensionEntries e;
    e.CurrentAgeYrs = CurrentAgeYrs->Text();
    e.CurrentAgeMos = CurrentAgeMos->Text();
    e.AgePayableYrs = AgePayableYrs->Text();
    e.AgePayableMos = AgePayableMos->Text();
    e.AgeTerminateYrs = AgeTerminateYrs->Text();
    e.AgeTerminateMos = AgeTerminateMos->Text();
    e.HolderName = HolderName->Text();
    e.PensionAmount = PensionAmount->Text();
    e.DiscountRate = DiscountRate->Text();
    e.TaxRate = TaxRate->Text();
    // AtAge is not copied: a false AtDeath stands for it. Sex, race and model send every option,
    // so a group with nothing chosen can be told apart.
    e.AtDeath = AtDeath->Value();
    e.ModelGenderOnly = ModelGenderOnly->Value();
    e.ModelDB = ModelDB->Value();
    e.SexMale = SexMale->Value();
    e.SexFemale = SexFemale->Value();
    e.RaceBlack = RaceBlack->Value();
    e.RaceWhite = RaceWhite->Value();
    e.RaceHispanic = RaceHispanic->Value();
    // ValueDefinedBenefit later reads the same shared() object, which is how accepted entries
    // reach the calculation.
    const PensionEntryCheck check = CheckPensionEntries(e, shared());
    if (check.step == 0) return 0;
    refuse(check.focus, check.message);
    return 1;
}

void Form7::RunDBReport_Click()
{
    if (CheckDataEntry4() == 1) return;
    // Takes no arguments, so it must not run ahead of a passed check, or it would value whatever
    // the shared values held before.
    ComputeDefinedBenefitValue();
}

void Form7::AtAge_Click()
{
    // The element type is spelled out because text boxes and labels are different pointer types,
    // from which the loop could not deduce one.
    for (VbControl* c : std::initializer_list<VbControl*> { AgeTerminateYrs, AgeTerminateMos, Yrs, Months })
        c->setEnabled(true);
    // The wording changes with the choice at once; the figure beside it changes at the next
    // calculation.
    Label12->setCaption(QStringLiteral("Period of Payments"));
}

void Form7::AtDeath_Click()
{
    for (VbControl* c : std::initializer_list<VbControl*> { AgeTerminateYrs, AgeTerminateMos, Yrs, Months })
        c->setEnabled(false);
    // Emptied as well as disabled, because CheckDataEntry4 would still pass on an age left here.
    // Going back to At Age therefore starts with blank boxes.
    AgeTerminateYrs->setText(QString());
    AgeTerminateMos->setText(QString());
    Label12->setCaption(QStringLiteral("Expected Period of Payments"));
}

void Form7::ModelGenderOnly_Click()
{
    for (VbControl* c : std::initializer_list<VbControl*> { Frame4, RaceBlack, RaceWhite, RaceHispanic })
        c->setEnabled(false);
    // Disabling alone would leave a race chosen, and CheckDataEntry4 would still send it.
    ClearOptionGroup({ RaceBlack, RaceWhite, RaceHispanic });
}

// Enables the group without restoring a choice that ModelGenderOnly_Click cleared, so the race has
// to be picked again.
void Form7::ModelDB_Click()
{
    for (VbControl* c : std::initializer_list<VbControl*> { Frame4, RaceBlack, RaceWhite, RaceHispanic })
        c->setEnabled(true);
}

// A free function, so it fetches the window through forms() and needs friendship to call the
// private refuse.
void ComputeDefinedBenefitValue()
{
    Form7& f = forms().get<Form7>();
    // Computed before anything is printed, so a value that cannot be shown
    // leaves the earlier results.
    const auto r = ValueDefinedBenefit(shared());
    // Returning before the pictures are cleared is what keeps the earlier results on view.
    if (!r) {
        f.refuse(QStringLiteral("PensionAmount"), QString::fromLatin1(PensionAmountMessage));
        return;
    }
    // All four are cleared together, so no figure from an earlier run can stand beside new ones.
    for (VbPictureBox* p : { f.Picture1, f.Picture2, f.Picture3, f.Picture4 })
        p->Cls();
    PrintWhole(*f.Picture3, r->death);
    PrintWhole(*f.Picture4, r->periodText);
    PrintWhole(*f.Picture1, r->gross);
    // With an empty post-tax text, Picture2 stays blank from the clearing above.
    if (!r->postTax.isEmpty()) PrintWhole(*f.Picture2, r->postTax);
}
