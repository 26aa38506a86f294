#include "tax/Form10.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/DirectPrinter.h"
#include "reports/ReportWriting.h"
#include "tax/TaxCreditBreakdown.h"


namespace {

// The case window's role options; neither selected means the third option.
RoleOption CaseRoleOption()
{
    const VbForm& caseWindow = forms().get<Form1>();
    auto selected = [&caseWindow](const char* name) {
        const auto* option = caseWindow.ctl<VbOptionButton>(QString::fromLatin1(name));
        return option && option->Value();
    };
    if (selected("MomOption"))
        return RoleOption::Mom;
    if (selected("DadOption"))
        return RoleOption::Dad;
    return RoleOption::Neither;
}

QString CaseWindowText(const char* name)
{
    const auto* box = forms().get<Form1>().ctl<VbTextBox>(QString::fromLatin1(name));
    return box ? box->Text() : QString();
}

// Header lines start 15 mm in; the body at the printable area's left edge.
constexpr double kHeaderX = 15;

void HeaderLine(DirectPrinter& p, const QString& text) { PrintWithin(p, kHeaderX, PrintedLineEndMm, text); }

// A line wider than the box goes on at a blank on the next line, led by a
// blank as every line is, so that no word is cut at the box's edge.
QStringList FitLines(VbPictureBox& box, const QString& line)
{
    const float room = box.Width() - 2 * box.TextWidth(QStringLiteral(" "));
    QStringList out;
    QString rest = line;
    while (box.TextWidth(rest) > room) {
        qsizetype cut = rest.size();
        do
            cut = rest.lastIndexOf(u' ', cut - 1);
        while (cut > 1 && box.TextWidth(rest.left(cut)) > room);
        if (cut <= 1) break;
        out << rest.left(cut);
        rest = u' ' + rest.mid(cut + 1);
    }
    out << rest;
    return out;
}

} // namespace

Form10::Form10()
    : VbForm(QStringLiteral("Form10"))
{
    // Client area 6120 x 6030 inside the frame, the caption and the menu bar.
    setDesign(0, 0, 6240, 6780);
    centred = true;
    setCaption(QStringLiteral("TAX CREDITS"));
    setBackColor(VbColor(0x404040));
    FontSize = 9.75f;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);
    closeOnEscape();

    Picture1 = add<VbPictureBox>(CtlSpec { QStringLiteral("Picture1"), -1, { 90, 120, 5955, 5805 }, 8.25f, false }, false);
    Picture1->setBackColor(Colors::White);
    Picture1->setForeColor(VbColor(0));

    PrintCredits = addMenu(QStringLiteral("PrintCredits"), QStringLiteral("Print"));
    PrintTaxCredits = addMenuItem(QStringLiteral("PrintTaxCredits"), QStringLiteral("Print Tax Credits"), PrintCredits);
    PrintTaxCredits->onClick([this] { PrintTaxCredits_Click(); });
}

void Form10::ShowBreakdown(Party party)
{
    shown_ = party;
    Picture1->Cls();
    const QStringList lines = TaxCreditLines(
        party, TaxCreditValuesOf(party), CaseRoleOption(), shared().CustodyCode, BreakdownMedium::Screen);
    for (const QString& line : lines)
        for (const QString& part : FitLines(*Picture1, line)) Picture1->Print(part);
}

void Form10::PrintTaxCredits_Click()
{
    // A cancel prints nothing and says nothing; a printer that fails says so.
    PrintWithDialog(this, [this] { PrintTaxCreditsReport(); });
}

void Form10::PrintTaxCreditsReport()
{
    ResetPrinterFont();
    DirectPrinter& p = Printer();
    p.setOrientation(DirectPrinter::Portrait);
    p.setScaleMode(DirectPrinter::Millimeters);

    // The case lines in the face the printer has at this moment.
    p.CurrentY = 15;
    p.FontSize = 12;
    const QString caseName = CaseWindowText("ClaimantName");
    if (!caseName.isEmpty() && caseName != QStringLiteral(" "))
        HeaderLine(p, QStringLiteral("Case Name:  ") + caseName);
    const QString caseNumber = CaseWindowText("CaseNumber");
    if (!caseNumber.isEmpty() && caseNumber != QStringLiteral(" "))
        HeaderLine(p, QStringLiteral("Case Number:  ") + caseNumber);
    p.Print();

    auto setting = [](const char* key) {
        return GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key));
    };
    SharedValues& s = shared();
    s.PreparerNameSetting = setting("PreparerName");
    s.PreparerOfficeSetting = setting("PreparerOffice");
    const QString nameCheck = setting("NameCheck");
    const QString officeCheck = setting("OfficeCheck");
    const QString dateCheck = setting("DateCheck");
    p.FontSize = 10;
    if (nameCheck != QStringLiteral("No"))
        HeaderLine(p, QStringLiteral("    Prepared By:  ") + s.PreparerNameSetting);
    if (officeCheck != QStringLiteral("No"))
        HeaderLine(p, QStringLiteral("    Office:  ") + s.PreparerOfficeSetting);
    if (dateCheck != QStringLiteral("No"))
        HeaderLine(p,
            QStringLiteral("    Date:  ") + ReportDateText());
    p.FontSize = 12;
    p.Print();
    p.Print();

    p.FontName = QStringLiteral("Tahoma");
    p.FontSize = 8;
    p.Print();
    p.FontBold = true;
    p.Print(QStringLiteral("Federal Tax Credits"));
    p.FontBold = false;
    p.Print();

    const RoleOption role = CaseRoleOption();
    const QString custody = s.CustodyCode;
    for (const QString& line :
        TaxCreditLines(Party::Claimant, TaxCreditValuesOf(Party::Claimant), role, custody, BreakdownMedium::Paper))
        p.Print(line);
    p.Print();
    p.Print();
    p.Print();
    for (const QString& line :
        TaxCreditLines(Party::Other, TaxCreditValuesOf(Party::Other), role, custody, BreakdownMedium::Paper))
        p.Print(line);
    p.EndDoc();
}

void RefreshOpenTaxCredits()
{
    if (!IsFormLoaded(QStringLiteral("Form10")))
        return;
    Form10& breakdown = forms().get<Form10>();
    if (breakdown.isVisible())
        breakdown.ShowBreakdown(breakdown.shownParty());
}

void CloseTaxCredits()
{
    if (IsFormLoaded(QStringLiteral("Form10")))
        Unload(forms().get<Form10>());
}

void ShowTaxCredits(Party party)
{
    if (IsFormLoaded(QStringLiteral("Form10")))
        Unload(forms().get<Form10>());
    Form10& breakdown = forms().get<Form10>();
    ApplyFormSettings(breakdown);
    breakdown.Show();
    breakdown.ShowBreakdown(party);
}
