// The parenting-time report, printed straight onto the program's printer.
#include "parenting/Form16.h"

#include "app/Form1.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/DirectPrinter.h"
#include "reports/ReportWriting.h"


namespace {
// Column positions in millimetres from the printable area's left edge.
constexpr double kHeaderX = 15, kLabelX = 17, kClaimX = 75, kPayerX = 115, kFrameLeft = 15, kFrameRight = PrintedLineEndMm;

// The two words that label the claimant and the other party under the column headings. Both are
// filled in even when shown is false, so section must test shown before printing them.
struct RoleWords {
    bool shown = false;
    QString claim, payer;
};

// Reads the roles from the case window's option buttons at the moment of the call. A button that
// isn't found counts as not chosen, and with neither chosen the words fall back to "(Parent 1)"
// and "(Parent 2)".
RoleWords roleWords()
{
    RoleWords r;
    VbForm& caseWindow = forms().get<Form1>();
    auto option = [&caseWindow](const char* name) {
        return caseWindow.ctl<VbOptionButton>(QString::fromLatin1(name));
    };
    // This button's visibility decides for both role words; DadOption's own visibility is not
    // looked at.
    VbOptionButton* mom = option("MomOption");
    // The case window hides the role options while it has no children.
    r.shown = mom && mom->Visible();
    VbOptionButton* dad = option("DadOption");
    // DadOption is tested first, so it wins should both buttons read as chosen.
    if (dad && dad->Value()) {
        r.claim = QStringLiteral("(Father)");
        r.payer = QStringLiteral("(Mother)");
    } else if (mom && mom->Value()) {
        r.claim = QStringLiteral("(Mother)");
        r.payer = QStringLiteral("(Father)");
    } else {
        r.claim = QStringLiteral("(Parent 1)");
        r.payer = QStringLiteral("(Parent 2)");
    }
    return r;
}

// With endLine false the next call can place another column on the same line; the last column of a
// row passes true.
void at(DirectPrinter& p, double x, const QString& text, bool endLine)
{
    p.CurrentX = x;
    p.Print(text, endLine);
}

// Prints one block: two bold heading lines, then a plain row for each entry. An empty rows vector
// leaves just the headings.
void section(DirectPrinter& p, const char* title, const char* claim, const char* payer, const char* by,
    const RoleWords& roles, const std::vector<TimeReportRow>& rows)
{
    p.FontBold = true;
    at(p, kLabelX, QString::fromLatin1(title), false);
    at(p, kClaimX, QString::fromLatin1(claim), false);
    at(p, kPayerX, QString::fromLatin1(payer), true);
    at(p, kLabelX, QString::fromLatin1(by), false);
    if (roles.shown) {
        at(p, kClaimX, roles.claim, false);
        at(p, kPayerX, roles.payer, true);
    }
    // Without roles this ends the line that holds the "by" text; with them that line has already
    // ended, so it leaves a blank one.
    p.Print();
    p.FontBold = false;
    for (const TimeReportRow& r : rows) {
        at(p, kLabelX, r.label, false);
        at(p, kClaimX, r.claim, false);
        at(p, kPayerX, r.payer, true);
    }
}
}

// Refreshes the shared nights from the boxes before building the table, so a derived value prints
// as its box shows it: 120.085 nights written as "120.1" is read back as 120.1. CalculateTierTotal
// must run before BuildTimeReport, which takes the family-size averages it stores.
void Form16::PrintTime()
{
    AssignTierVars();
    CalculateAvTime();
    CalculateTierTotal();
    ResetPrinterFont();
    DirectPrinter& p = Printer();
    p.setOrientation(DirectPrinter::Portrait);
    p.setScaleMode(DirectPrinter::Millimeters);
    const int lineWidth = PrinterLineWidth(PrinterWidthFactor(p.PrintQuality()));

    auto& s = shared();
    // Replaces the TierChildCount result that CalculateTierTotal has just stored here.
    s.WorkingChildCount = s.MinorChildren;
    const TimeReportTable table = BuildTimeReport(
        s.MinorChildren, s.ClaimChildNights, s.PayerChildNights, s.ClaimTierNights, s.PayerTierNights);
    // A negative average (only a damaged case brings one) has no factor:
    // the report fails before anything reaches the paper.
    if (!table.ok) throw PrinterError(p.printerName());

    // The header, in the face the printer starts with.
    p.CurrentY = 15;
    p.FontSize = 12;
    VbForm& caseWindow = forms().get<Form1>();
    const auto* caseName = caseWindow.ctl<VbTextBox>(QStringLiteral("ClaimantName"));
    const QString name = caseName ? caseName->Text() : QString();
    auto heading = [&p](const QString& text) { PrintWithin(p, kHeaderX, kFrameRight, text); };
    // A lone space counts as no name, and the line is then left out.
    if (!name.isEmpty() && name != QStringLiteral(" ")) heading(QStringLiteral("Case Name:  ") + name);

    auto setting = [](const char* key) { return GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key)); };
    const QString preparer = setting("PreparerName");
    const QString office = setting("PreparerOffice");
    const QString nameCheck = setting("NameCheck");
    const QString officeCheck = setting("OfficeCheck");
    const QString dateCheck = setting("DateCheck");
    s.PreparerNameSetting = preparer;
    s.PreparerOfficeSetting = office;
    p.FontSize = 10;
    // Only the exact text "No" drops a line; an empty setting still prints it.
    if (nameCheck != QStringLiteral("No")) heading(QStringLiteral("    Prepared By:  ") + preparer);
    if (officeCheck != QStringLiteral("No")) heading(QStringLiteral("    Office:  ") + office);
    if (dateCheck != QStringLiteral("No")) heading(QStringLiteral("    Date:  ") + ReportDateText());
    p.FontSize = 12;
    p.Print();
    p.Print();

    p.FontName = QStringLiteral("Tahoma");
    p.FontSize = 8;
    // Kept so the frame can be drawn once the text below has fixed its bottom edge.
    const double top = p.CurrentY;
    // Read once, so all three sections carry the same role words.
    const RoleWords roles = roleWords();
    p.Print();
    section(p, "Parenting Time", "Claimant's Nights", "Other Party's Nights", "(By Child)", roles, table.byChild);
    p.Print();
    p.Print();
    section(p, "Average Parenting Time", "Claimant's Av. Nights", "Other Party's Av. Nights", "(By Family Size)", roles,
        table.byFamilySize);
    p.Print();
    p.Print();
    section(p, "Sum of Days to the 2.5 Power Factor", "Claimant's Factor", "Other Party's Factor", "(By Family Size)",
        roles, table.factors);
    p.Print();
    p.Print();
    const double bottom = p.CurrentY;
    // FillStyle is changed for this box alone and set to 0 again after it.
    p.FillStyle = 1;
    p.DrawWidth = lineWidth;
    p.Box(kFrameLeft, top, kFrameRight, bottom);
    p.FillStyle = 0;

    p.Print();
    p.Print();
    p.FontSize = 6;
    // By this formula 120 nights against 245 give about 157,744 / (157,744 + 939,540), or .144;
    // the other party's factor is the remaining .856.
    at(p, kHeaderX,
        QStringLiteral("Note: Claimant's Factor Equals: (Claimant's Av. Nights to the 2.5 Power) Divided By (The Sum Of "
                       "The Other Party's Av. Nights to the 2.5 Power Plus The Claimant's Av. Nights to the 2.5 Power)"),
        true);
    at(p, kHeaderX,
        QStringLiteral("Note: Other Party's Factor Equals: (Other Party's Av. Nights to the 2.5 Power) Divided By (The "
                       "Sum Of The Other Party's Av. Nights to the 2.5 Power Plus The Claimant's Av. Nights to the 2.5 "
                       "Power)"),
        true);
    p.EndDoc();
}

// PrintTime goes in as a callback, so nothing is recalculated or printed until PrintWithDialog
// calls it, and a PrinterError it throws passes into that call.
void Form16::PrintParentingTime_Click()
{
    PrintWithDialog(this, [this]() { PrintTime(); });
}
