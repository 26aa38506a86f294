#include "childsupport/Form5.h"

#include "app/Box.h"
#include "app/Form1.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/Form22.h"
#include "childsupport/FormDepends.h"
#include "childsupport/IncomeAdjust.h"
#include "childsupport/ResultWindowLinks.h"
#include "childsupport/SupportFormulaForms.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "display/HelpLinks.h"
#include "reports/FormVS.h"
#include "reports/ScreenImage.h"
#include "ui/Ui.h"

ResultWindowLinks& resultWindowLinks()
{
    static ResultWindowLinks links;
    return links;
}

namespace {

// The case window's checks copy its entries into the shared values again; a
// stop ends the command before anything changes.
bool CaseChecksStop()
{
    Form1& caseWindow = forms().get<Form1>();
    if (caseWindow.CheckDataEntry1() == Variant(1))
        return true;
    return caseWindow.CheckDataEntry3() == 1;
}

} // namespace

Form5::Form5()
    : VbForm(QStringLiteral("Form5"))
{
    clientDesign = true;
    setDesign(45, 690, 11970, 8235);
    setCaption(QStringLiteral("RECOMMENDED CHILD SUPPORT"));
    setBackColor(VbColor(0x404040));
    setWindowState(State::Maximized);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);

    auto frame = [this](const char* name, TwipsRect r, const QString& caption, float size = 9.75f,
                     VbControl* in = nullptr) {
        auto* f = add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, size, true, in }, caption);
        f->setForeColor(Colors::ActiveCaption);
        return f;
    };
    auto strip = [this](const char* name, TwipsRect r, VbControl* in) {
        auto* f = add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, QString(), false);
        f->setBackColor(Colors::White);
        return f;
    };
    auto picture = [this](const char* name, TwipsRect r, VbControl* in, bool bold = true) {
        auto* p = add<VbPictureBox>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, bold, in }, false);
        p->setBackColor(Colors::White);
        p->setForeColor(VbColor(0));
        return p;
    };
    auto label = [this](const char* name, TwipsRect r, VbControl* in, const QString& caption) {
        return add<VbLabel>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, caption);
    };
    auto box = [this](const char* name, TwipsRect r, VbControl* in, bool bold = false) {
        return add<VbTextBox>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, bold, in });
    };
    auto button = [this](const char* name, TwipsRect r, VbControl* in, const QString& caption, float size = 8.25f,
                      bool bold = true) {
        return add<VbButton>(CtlSpec { QString::fromLatin1(name), -1, r, size, bold, in }, caption);
    };

    Frame1 = frame("Frame1", { 165, 60, 4185, 5760 }, QStringLiteral("Mother"));
    Picture5 = picture("Picture5", { 120, 240, 3945, 5010 }, Frame1);
    ButtonPlus2 = button("ButtonPlus2", { 2610, 0, 1575, 225 }, Frame1, QStringLiteral("Show Tax Credits"), 8.25f, false);
    ResetClaimant = button("ResetClaimant", { 120, 5265, 945, 435 }, Frame1, QStringLiteral("Reset Income"));
    ChangeClaimant = button("ChangeClaimant", { 1125, 5265, 1065, 435 }, Frame1, QStringLiteral("Adjust Income"));
    Label1 = label("Label1", { 2370, 5265, 855, 390 }, Frame1, QStringLiteral("New Net Per Month"));
    Label1->setWordWrap(true);
    NewClaimNet = box("NewClaimNet", { 3250, 5325, 725, 345 }, Frame1);

    Frame2 = frame("Frame2", { 4410, 60, 4185, 5760 }, QStringLiteral("Father"));
    Picture6 = picture("Picture6", { 120, 240, 3945, 5010 }, Frame2);
    ButtonPlus1 = button("ButtonPlus1", { 2610, 0, 1575, 225 }, Frame2, QStringLiteral("Show Tax Credits"), 8.25f, false);
    ResetOther = button("ResetOther", { 120, 5265, 945, 435 }, Frame2, QStringLiteral("Reset Income"));
    ChangeOther = button("ChangeOther", { 1125, 5265, 1065, 435 }, Frame2, QStringLiteral("Adjust Income"));
    Label2 = label("Label2", { 2370, 5265, 855, 390 }, Frame2, QStringLiteral("New Net Per Month"));
    Label2->setWordWrap(true);
    NewOtherNet = box("NewOtherNet", { 3250, 5325, 725, 340 }, Frame2);

    Frame9 = frame("Frame9", { 8660, 60, 3190, 1035 }, QStringLiteral("Case Name and Number"));
    ClaimantName = box("ClaimantName", { 125, 270, 2955, 285 }, Frame9, true);
    CaseNumber = box("CaseNumber", { 135, 615, 2955, 285 }, Frame9, true);

    Frame6 = frame("Frame6", { 8660, 1155, 3190, 4665 }, QStringLiteral("Case Data"));
    Picture7 = picture("Picture7", { 105, 270, 2970, 3600 }, Frame6);
    ReturnToDataCommand = button(
        "ReturnToDataCommand", { 60, 3915, 975, 660 }, Frame6, QStringLiteral("Return To Data Entry Screen"), 6);
    ShowReasonable = button(
        "ShowReasonable", { 1110, 3915, 975, 660 }, Frame6, QStringLiteral("Show/Hide Reasonable Coverage Cost"), 6);
    ButtonPlus3
        = button("ButtonPlus3", { 2160, 3915, 975, 660 }, Frame6, QStringLiteral("Select Payer Of OM Supplement"), 6);
    // Made after the buttons, so that in a screen image it covers the two left showing.
    TradeMark = strip("TradeMark", { 60, 3840, 3075, 765 }, Frame6);
    Label3 = label("Label3", { 690, 120, 2100, 195 }, TradeMark, QStringLiteral("Tallyra 2026 - Michigan"));
    Label3->setFontItalic(true);
    Label3->setBackStyleOpaque(true);
    Label3->setBackColor(Colors::White);
    Label3->setForeColor(VbColor(0));
    TradeMark->setVisible(false);

    Frame7 = frame("Frame7", { 150, 5880, 5760, 1515 }, QStringLiteral("Recommended Child Support"));
    Picture2 = picture("Picture2", { 90, 260, 5565, 1185 }, Frame7);
    Frame5 = frame("Frame5", { 5975, 5880, 5885, 1515 }, QStringLiteral("Child Care and Health Supplements"));
    Picture1 = picture("Picture1", { 90, 260, 5685, 1185 }, Frame5);
    Frame10 = frame("Frame10", { 2490, 7470, 9350, 645 }, QStringLiteral("Program Notes"), 8.25f);
    Picture3 = picture("Picture3", { 60, 210, 9195, 405 }, Frame10, false);
    Frame3 = strip("Frame3", { 180, 7470, 2250, 645 }, nullptr);
    Tier = button("Tier", { 210, 7560, 1065, 435 }, nullptr, QStringLiteral("Show Tier Hide Tier"));
    UCSO = button("UCSO", { 1140, 90, 1065, 435 }, Frame3, QStringLiteral("Run UCSO"));

    File = addMenu(QStringLiteral("File"), QStringLiteral("     File"));
    QuitProgram = addMenuItem(QStringLiteral("QuitProgram"), QStringLiteral("Quit Program"), File);
    Print = addMenu(QStringLiteral("Print"), QStringLiteral("     Print"));
    PrintScreenImage = addMenuItem(QStringLiteral("PrintScreenImage"), QStringLiteral("Print Screen Image"), Print);
    addMenuSeparator(Print);
    PreviewReport = addMenuItem(QStringLiteral("PreviewReport"), QStringLiteral("Preview/Print Or Save As PDF"), Print);
    addMenuSeparator(Print);
    PrinterSetup = addMenuItem(QStringLiteral("PrinterSetup"), QStringLiteral("Printer Setup"), Print);
    Preparer = addMenu(QStringLiteral("Preparer"), QStringLiteral("     Default Settings"));
    Change_Name
        = addMenuItem(QStringLiteral("Change_Name"), QStringLiteral("Change Your Default Name And Office"), Preparer);
    Tools = addMenu(QStringLiteral("Tools"), QStringLiteral("     Tools"));
    DB = addMenuItem(QStringLiteral("DB"), QStringLiteral("Defined Benefit Plan Calculator"), Tools);
    addMenuSeparator(Tools);
    Finn = addMenuItem(QStringLiteral("Finn"), QStringLiteral("Financial Calculator"), Tools);
    addMenuSeparator(Tools);
    t72 = addMenuItem(QStringLiteral("t72"), QStringLiteral("72(t) Withdrawal Calculator"), Tools);
    addMenuSeparator(Tools);
    AVI = addMenuItem(QStringLiteral("AVI"), QStringLiteral("Asset Valuation Index"), Tools);
    addMenuSeparator(Tools);
    BV = addMenuItem(QStringLiteral("BV"), QStringLiteral("Business Valuation Calculator"), Tools);
    Bonus = addMenu(QStringLiteral("Bonus"), QStringLiteral("     Bonus Calculator"));
    BonusRun = addMenuItem(QStringLiteral("BonusRun"), QStringLiteral("Run A Bonus Transfer Calculation"), Bonus);
    Flip = addMenu(QStringLiteral("Flip"), QStringLiteral("     Dependency/Overnight Flip Calculator"));
    RunFlip
        = addMenuItem(QStringLiteral("RunFlip"), QStringLiteral("Run A Dependency/Overnight Flip Calculation"), Flip);

    // The report prints these boxes as they stand: one previewed before an
    // edit of them no longer is this window's.
    for (VbTextBox* box : { ClaimantName, CaseNumber })
        QObject::connect(box->edit(), &QLineEdit::textChanged, this,
            []() { ClosePreviewOf(PreviewKind::ChildSupportReport); });
    ChangeClaimant->onClick([this]() { AdjustIncome(true); });
    ChangeOther->onClick([this]() { AdjustIncome(false); });
    ResetClaimant->onClick([this]() { ResetIncome(true); });
    ResetOther->onClick([this]() { ResetIncome(false); });
    ShowReasonable->onClick([this]() { ShowReasonable_Click(); });
    Tier->onClick([this]() { Tier_Click(); });
    ReturnToDataCommand->onClick([this]() { ReturnToDataCommand_Click(); });
    ButtonPlus3->onClick([this]() { ButtonPlus3_Click(); });
    ButtonPlus2->onClick([]() { CallLink(resultWindowLinks().showTaxCredits, 0); });
    ButtonPlus1->onClick([]() { CallLink(resultWindowLinks().showTaxCredits, 1); });
    UCSO->onClick([]() { CallLink(resultWindowLinks().runUCSO); });

    QuitProgram->onClick([this]() { QuitProgram_Click(); });
    PrintScreenImage->onClick([this]() { PrintScreenImage_Click(); });
    PreviewReport->onClick([]() { CallLink(resultWindowLinks().previewReport); });
    PrinterSetup->onClick([this]() { PrinterSetup_Click(); });
    Change_Name->onClick([]() { CallLink(resultWindowLinks().changeName); });
    DB->onClick([this]() { OpenCalculator(QStringLiteral("Form7")); });
    Finn->onClick([this]() { OpenCalculator(QStringLiteral("FormFin")); });
    t72->onClick([this]() { OpenCalculator(QStringLiteral("Form72t")); });
    BV->onClick([this]() { OpenCalculator(QStringLiteral("Form21")); });
    AVI->onClick([this]() { AVI_Click(); });
    BonusRun->onClick([]() { CallLink(resultWindowLinks().bonusRun); });
    RunFlip->onClick([]() { CallLink(resultWindowLinks().runFlip); });

    installQuoteFilter();
    // The window's commands recompute on the program's windows.
    UseSupportFormulaForms();

    // The image window gives this window back with its buttons and colours.
    RegisterScreenImageSource({ ImageSource, QString::fromLatin1(FormName),
        { QStringLiteral("ChangeClaimant"), QStringLiteral("ChangeOther"), QStringLiteral("ResetOther"),
            QStringLiteral("ResetClaimant"), QStringLiteral("ReturnToDataCommand"), QStringLiteral("Tier"),
            QStringLiteral("UCSO"), QStringLiteral("ButtonPlus1"), QStringLiteral("ButtonPlus2") },
        true, [](VbForm& f) { static_cast<Form5&>(f).MakeForm5Grey(); } });
}

void Form5::AdjustIncome(bool claimant)
{
    if (CaseChecksStop())
        return;
    VbTextBox* box = claimant ? NewClaimNet : NewOtherNet;
    double value = 0;
    if (!ReadEntryValue(box->Text(), value) || !FitsSingle(value)) {
        box->SetFocus();
        ui().beep();
        ShowMessage(claimant ? QStringLiteral("Please Enter The Claimant's New Monthly Net Income")
                             : QStringLiteral("Please Enter The Other Party's New Monthly Net Income"),
            0, QStringLiteral("Entry Error"));
        return;
    }
    if (value < 0) {
        ShowMessage(claimant ? QStringLiteral("Claimant's New Net Income Must Be $0 Or Greater")
                             : QStringLiteral("The Other Party's New Net Income Must Be $0 Or Greater"),
            0, QStringLiteral("Entry Error"));
        return;
    }
    auto& s = shared();
    s.IncomeAdjustState = NextIncomeAdjustState(
        s.IncomeAdjustState, claimant ? IncomeAdjustCommand::AdjustClaimant : IncomeAdjustCommand::AdjustOther);
    // Every later run takes this text; the box stays as typed.
    (claimant ? claimNetInForce_ : otherNetInForce_) = box->Text();
    CalculateChildSupport();
    ForgetFiguresOfTheFormerSupport();
}

void Form5::ResetIncome(bool claimant)
{
    if (CaseChecksStop())
        return;
    auto& s = shared();
    s.IncomeAdjustState = NextIncomeAdjustState(
        s.IncomeAdjustState, claimant ? IncomeAdjustCommand::ResetClaimant : IncomeAdjustCommand::ResetOther);
    (claimant ? NewClaimNet : NewOtherNet)->setText(QString());
    (claimant ? claimNetInForce_ : otherNetInForce_).clear();
    CalculateChildSupport();
    ForgetFiguresOfTheFormerSupport();
}

void ForgetFiguresOfTheFormerSupport()
{
    ClosePreviewOf(PreviewKind::ChildSupportReport);
    ForgetFlipCalculation();
    ForgetSupportBonusCalculation();
}

void Form5::ShowReasonable_Click()
{
    QString& display = shared().ReasonableCoverageDisplay;
    if (display == QStringLiteral("Show"))
        display = QStringLiteral("Hide");
    else if (display == QStringLiteral("Hide"))
        display = QStringLiteral("Show");
    else
        return;
    CalculateChildSupport();
    // The report previewed before holds the notes as they stood.
    ClosePreviewOf(PreviewKind::ChildSupportReport);
}

void Form5::Tier_Click()
{
    int16_t& tiers = shared().ShowTiers;
    if (tiers == 0)
        tiers = 1;
    else if (tiers == 1)
        tiers = 0;
    else
        return;
    CalculateChildSupport();
}

void Form5::ReturnToDataCommand_Click()
{
    NewClaimNet->setText(QString());
    NewOtherNet->setText(QString());
    claimNetInForce_.clear();
    otherNetInForce_.clear();
    forms().get<Form1>().Show();
    Unload(*this);
    // This window is gone from here on.
    shared().IncomeAdjustState = 0;
    ForgetOMPayerChoices();
}

void Form5::Form_Unload(int&)
{
    // The flip calculator and the report's preview work on this window's
    // run: they go with it.
    CloseFlipCalculator();
    ClosePreviewOf(PreviewKind::ChildSupportReport);
    claimNetInForce_.clear();
    otherNetInForce_.clear();
    shared().IncomeAdjustState = 0;
    forms().get<Form1>().Show();
}

void Form5::QuitProgram_Click() { QuitProgramFrom(*this); }

void QuitProgramFrom(VbForm& window)
{
    // The window first: a result window's unload shows the case window,
    // which must still be there to be shown.
    AskToQuitProgram(&window);
}

std::vector<VbControl*> Form5::imageSurfaces() const
{
    return { Label1, Label2, Frame1, Frame2, Frame5, Frame6, Frame7, Frame9 };
}

void Form5::MakeForm5White() { SetBackColors(imageSurfaces(), Colors::White); }

void Form5::MakeForm5Grey() { SetBackColors(imageSurfaces(), shared().FormGreyColor); }

void Form5::HideForm5Buttons()
{
    for (VbControl* c : std::initializer_list<VbControl*> {
             ChangeClaimant, ChangeOther, ResetOther, ResetClaimant, ReturnToDataCommand })
        c->setVisible(false);
    TradeMark->setVisible(true);
    // The panel stands over the two buttons left shown. Their edges fitted
    // apart from its own, a button could end a pixel past it and show a
    // sliver of its border in the image: the panel reaches over them.
    QWidget* panel = TradeMark->widget();
    QRect cover = panel->geometry();
    for (VbControl* b : std::initializer_list<VbControl*> { ShowReasonable, ButtonPlus3 })
        if (b->widget()->parentWidget() == panel->parentWidget()) cover |= b->widget()->geometry();
    panel->setGeometry(cover);
    panel->raise();
    for (VbControl* c : std::initializer_list<VbControl*> { Tier, UCSO, ButtonPlus1, ButtonPlus2 })
        c->setVisible(false);
}

void Form5::PrintScreenImage_Click()
{
    SendScreenImage(*this, ImageSource, [this]() {
        HideForm5Buttons();
        MakeForm5White();
    });
}

void Form5::PrinterSetup_Click() { PrinterSetupFrom(*this); }

void PrinterSetupFrom(VbForm& window) { ui().printerSetupDialog(&window); }

void Form5::AVI_Click()
{
    AssetValuationIndex();
}

void Form5::ButtonPlus3_Click() { SelectOMPayer(); }

void Form5::OpenCalculator(const QString& window)
{
    const auto& open = resultWindowLinks().openCalculator;
    if (!open)
        return;
    shared().CalculatorCaller = 5;
    if (open(window))
        Hide();
}
