/*
 * Prints the gross income worksheet in portrait, measured in millimetres: a page with both parties
 * side by side, then one more for either party who files jointly with a new spouse.
 * PrintIncomeWorksheet builds a Worksheet over the caller's data, and its print method sets up the
 * printer, then runs heading and table for each page. What differs between the pages is gathered
 * in a PageColumns, so one table routine serves all three. The printer object carries state
 * between calls: heading leaves the position and font that table starts from, so the two run in
 * that order.
 */
#include "reports/PrintIncomeReport.h"

#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/DirectPrinter.h"
#include "reports/ReportWriting.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

namespace {
// Millimetres from the printable area's top-left corner.
constexpr double HeadingTop = 15;
constexpr double HeadingX = 15;
constexpr double FrameLeft = 15;
constexpr double FrameRight = PrintedLineEndMm;
constexpr double CaptionX = 15 + 2;
// An amount here has 170 - 1 - 146 = 23 mm before it is set smaller. Captions have to end before
// 146, since only amounts are shrunk to fit.
constexpr double FirstColumn = 146;
// Lies between the two columns, for joint-page rows that carry one amount; its room runs on to the
// frame.
constexpr double SingleColumn = 157;
constexpr double SecondColumn = 170;
// Between an amount and the next column or the frame.
constexpr double AmountGap = 1;
// Has to stay below the 24 mm between the columns: the first rule runs from 146 to 161 and so
// stops short of the second at 170.
constexpr double RuleLength = 15;

// The index ties a caption to WorksheetColumn::income, so a reorder has to be made in both, and
// ChildrenSocialSecurityRow has to follow its caption.
const char* const IncomeCaptions[15] = {
    "Earned Wages and Salaries Subject to FICA and Fed/State Tax (Box 1 of Form W-2, Etc)",
    "Qualified Tips Subject to FICA/State Tax but not Fed Tax",
    "Overtime Premium Subject to FICA/State Tax but not Fed Tax",
    "Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)",
    "Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)",
    "Short Term Capital Gains, Annuities, Interest (Subject to Fed/NII/State Tax but not FICA/SE)",
    "Long Term Capital Gains (Subject to Lower Federal Tax Rates and NII Tax)",
    "Active Military Pay (Subject to Federal Income Tax and FICA, but not State Tax)",
    "Pensions (Subject to Federal Income Tax, portion may be subject to State Tax)",
    "Income Subject to Fed Tax, but not State Tax (US Bond Interest, Etc.)",
    "Income Subject to State Tax but not Federal Taxes (Interest on Out-of-State Munis, Etc)",
    "Income Not Subject to Fed/State Taxes (Int. on MI Muni Bonds, Prior Alimony Ordered After 2018)",
    "Social Security Benefits (Portion May Be Subject to Fed Tax)",
    "Social Security Benefits Received by Children Based on This Party's Earnings Record (Not Taxed)",
    "Income Subject to Fed/State Tax but not FICA (Prior Alimony Ordered Before 2019, Unemployment)",
};
// The children's social security row: the party's amount alone on a joint page.
constexpr int ChildrenSocialSecurityRow = 13;

// Same order as WorksheetColumn::adjustments.
const char* const AdjustmentCaptions[4] = {
    "Yearly IRA Tax Deduction Taken on Form 1040",
    "Other Yearly Income Adjustments Entered on Form 1040",
    "SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions",
    "Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)",
};

// Same order as WorksheetColumn::deductions. The two alimony rows have to stay first, because
// FirstPartyOnlyDeduction splits the list by index.
const char* const DeductionCaptions[6] = {
    "Alimony Paid to Spouses from Prior Marriages (Ordered Before 2019) and a Fed AGI Deduction",
    "Alimony Paid to Spouses from Prior Marriages (Ordered After 2018) and Not a Fed AGI Deduction",
    "Yearly Health Insurance Paid for Other Children Obligated to Support (See MCSFM 2.08)",
    "Court Ordered Yearly Life Insurance Paid when Children are the Beneficiaries (See MCSFM 2.07D)",
    "Yearly Mandatory Withholdings that are a Condition of Employment (Union Dues, Etc.)",
    "Yearly Net Cost of Mandatory Health Care Coverage for Self",
};
// Deductions from this row on: the party's amount alone on a joint page.
constexpr int FirstPartyOnlyDeduction = 2;

// Signed by the whole dollars it shows: a business loss of a few cents
// beside an equal income is $0, not "-$0".
QString Amount(double value) { return FormatDollars(RoundDollars(value)); }

// A single space counts as blank too; a longer run of spaces does not.
bool Blank(const QString& text) { return text.isEmpty() || text == QStringLiteral(" "); }

// Which page is printed and whose columns it shows.
struct PageColumns {
    // Selects the rows that table prints with the party's amount alone.
    bool joint = false;
    QString title, firstHeading, secondHeading;
    QString firstRole, secondRole; // empty: not printed
    // Whether a second heading line is printed under the column headings.
    bool roleRow = false;
    // Borrowed from the sheet, not owned. Both have to be set before table runs, because it
    // dereferences them at its start.
    const WorksheetColumn* first = nullptr;
    const WorksheetColumn* second = nullptr;
};

class Worksheet {
public:
    explicit Worksheet(const IncomeWorksheet& s) : s_(s), p_(Printer()) {}

    // A new page is started just before a joint page, so no empty page trails the document. With
    // both flags set the order is two-party, claimant's joint, other party's joint. An exception
    // from the printer leaves here before EndDoc.
    void print()
    {
        ResetPrinterFont();
        p_.setOrientation(DirectPrinter::Portrait);
        p_.setScaleMode(DirectPrinter::Millimeters);
        // Worked out once, after the printer is set up; heading applies it as the draw width on
        // each page, before table draws its rules and frame.
        lineWidth_ = PrinterLineWidth(PrinterWidthFactor(p_.PrintQuality()));

        heading();
        table(twoPartyPage());
        if (s_.claimFilesJointly) {
            p_.NewPage();
            heading();
            table(claimantJointPage());
        }
        if (s_.payerFilesJointly) {
            p_.NewPage();
            heading();
            table(payerJointPage());
        }
        p_.EndDoc();
    }

private:
    // Father is tested first, so it wins if both flags are set; with neither, the neutral label is
    // used. payerRole tests in the same order, which keeps the two labels opposite.
    QString claimantRole() const
    {
        if (s_.claimantIsFather) return QStringLiteral("(Father)");
        if (s_.claimantIsMother) return QStringLiteral("(Mother)");
        return QStringLiteral("(Parent 1)");
    }
    QString payerRole() const
    {
        if (s_.claimantIsFather) return QStringLiteral("(Mother)");
        if (s_.claimantIsMother) return QStringLiteral("(Father)");
        return QStringLiteral("(Parent 2)");
    }

    PageColumns twoPartyPage() const
    {
        PageColumns c;
        c.title = QStringLiteral("Gross Yearly Income");
        c.firstHeading = QStringLiteral("Claimant");
        c.secondHeading = QStringLiteral("Other Party");
        c.roleRow = s_.roleRowShown;
        // Without the role row both roles stay empty and the headings take one line.
        if (c.roleRow) {
            c.firstRole = claimantRole();
            c.secondRole = payerRole();
        }
        c.first = &s_.claim;
        c.second = &s_.payer;
        return c;
    }
    PageColumns claimantJointPage() const
    {
        PageColumns c;
        c.joint = true;
        if (s_.claimantIsFather) c.title = QStringLiteral("Gross Yearly Income For Claimant and New Spouse (Filing Jointly)");
        else if (s_.claimantIsMother) c.title = QStringLiteral("Gross Yearly Income For Claimant (Mother) and New Spouse (Filing Jointly)");
        else c.title = QStringLiteral("Gross Yearly Income For Claimant (Parent 1) and New Spouse (Filing Jointly)");
        c.firstHeading = QStringLiteral("Claimant");
        c.secondHeading = QStringLiteral("Claimant's ");
        // The role line is needed here even when roles are hidden, because it finishes the second
        // heading: "Claimant's" above, "New Spouse" below. Hidden roles just leave the first
        // column of that line empty.
        c.roleRow = true;
        if (s_.roleRowShown) c.firstRole = claimantRole();
        c.secondRole = QStringLiteral("New Spouse");
        c.first = &s_.claim;
        c.second = &s_.claimSpouse;
        return c;
    }
    PageColumns payerJointPage() const
    {
        PageColumns c;
        c.joint = true;
        c.title = QStringLiteral("Gross Yearly Income For Other Party and  New Spouse (Filing Jointly)");
        c.firstHeading = QStringLiteral("Other Party");
        c.secondHeading = QStringLiteral("Other Party's");
        c.roleRow = true;
        if (s_.roleRowShown) c.firstRole = payerRole();
        c.secondRole = QStringLiteral("New Spouse");
        c.first = &s_.payer;
        c.second = &s_.payerSpouse;
        return c;
    }

    // Sets x alone and by default leaves the line open, so successive calls put a caption and its
    // amounts on one line. The last call of a row has to end it.
    void at(double x, const QString& text, bool endLine = false)
    {
        p_.CurrentX = x;
        p_.Print(text, endLine);
    }
    // A heading line wider than the table goes on at its x on the next line.
    void headingLine(const QString& text) { PrintWithin(p_, HeadingX, FrameRight, text); }
    // After an open line this just ends that line; an empty one appears when the line before was
    // already ended.
    void blankLine() { p_.Print(); }
    void bold(bool on) { p_.FontBold = on; }

    void heading()
    {
        // Set afresh for each page. The lines below flow from here, so a left-out case name or
        // number moves the table up.
        p_.CurrentY = HeadingTop;
        p_.FontSize = 12;
        if (!Blank(s_.caseName)) headingLine(QStringLiteral("Case Name:  ") + s_.caseName);
        if (!Blank(s_.caseNumber)) headingLine(QStringLiteral("Case Number:  ") + s_.caseNumber);
        blankLine();

        auto setting = [](const char* key) { return GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key)); };
        const QString name = setting("PreparerName");
        const QString office = setting("PreparerOffice");
        const QString nameCheck = setting("NameCheck");
        const QString officeCheck = setting("OfficeCheck");
        const QString dateCheck = setting("DateCheck");
        // Stored for use outside this printout, even when the matching line is switched off below.
        shared().PreparerNameSetting = name;
        shared().PreparerOfficeSetting = office;
        p_.FontSize = 10;
        // Just the exact text "No" hides a line; an empty setting or any other value prints it.
        if (nameCheck != QStringLiteral("No")) headingLine(QStringLiteral("    Prepared By:  ") + name);
        if (officeCheck != QStringLiteral("No")) headingLine(QStringLiteral("    Office:  ") + office);
        if (dateCheck != QStringLiteral("No"))
            headingLine(QStringLiteral("    Date:  ") + ReportDateText());

        p_.FontSize = 12;
        blankLine();
        blankLine();

        p_.FontName = QStringLiteral("Tahoma");
        p_.FontSize = 8;
        p_.DrawWidth = lineWidth_;
        // Measured after the font is set to Tahoma 8, so it is half a table line; table uses it
        // for its small vertical gaps.
        halfLine_ = p_.TextHeight(QStringLiteral("N")) / 2;
    }

    // An amount from its column's x, ending before `right`: one too wide for
    // its column (an income of 1e30) is set smaller rather than run into the
    // next column or past the frame; the line keeps the table's height.
    void amount(double x, double right, const QString& text, bool endLine = false)
    {
        const double size = p_.FontSize;
        // Each step takes 5 percent off: from 8 points to 7.6, then 7.22, and so on. The floor of
        // 1 point ends the loop even for text that is still too wide.
        for (double room = right - x; p_.TextWidth(text) > room && p_.FontSize > 1;)
            p_.FontSize = std::max(1.0, p_.FontSize * 0.95);
        at(x, text);
        p_.FontSize = size;
        // Ended after the size is restored, so the small type does not set the line's height.
        if (endLine) p_.Print();
    }

    // Caption at 17, then the amounts at their columns; the line ends after the last.
    void row(const QString& caption, const QString& first, const QString& second)
    {
        at(CaptionX, caption);
        amount(FirstColumn, SecondColumn - AmountGap, first);
        amount(SecondColumn, FrameRight - AmountGap, second, true);
    }
    // Keeps the first column's x and room, so the amount lines up with the two-column rows around
    // it.
    void rowFirstOnly(const QString& caption, const QString& first)
    {
        at(CaptionX, caption);
        amount(FirstColumn, SecondColumn - AmountGap, first, true);
    }
    void rowSingle(const QString& caption, const QString& amount)
    {
        at(CaptionX, caption);
        // The parameter hides the method of the same name, hence this->.
        this->amount(SingleColumn, FrameRight - AmountGap, amount, true);
    }
    void section(const char* title)
    {
        blankLine();
        bold(true);
        at(CaptionX, QString::fromLatin1(title), true);
        bold(false);
        blankLine();
    }

    void table(const PageColumns& c)
    {
        const WorksheetColumn& a = *c.first;
        const WorksheetColumn& b = *c.second;
        // Kept for the frame, which is drawn last because its bottom depends on how many lines
        // were printed.
        const double top = p_.CurrentY;
        blankLine();
        bold(true);
        row(c.title, c.firstHeading, c.secondHeading);
        if (c.roleRow) {
            if (!c.firstRole.isEmpty()) at(FirstColumn, c.firstRole);
            // Ends the line whether or not a first role was printed.
            at(SecondColumn, c.secondRole, true);
        }
        blankLine();
        bold(false);

        for (int i = 0; i < 15; ++i) {
            const QString caption = QString::fromLatin1(IncomeCaptions[i]);
            if (c.joint && i == ChildrenSocialSecurityRow) rowFirstOnly(caption, Amount(a.income[i]));
            else row(caption, Amount(a.income[i]), Amount(b.income[i]));
        }
        // The position is now just below the last income row. The rules go there, and half a line
        // is added so the total does not touch them.
        const double y = p_.CurrentY;
        p_.Line(FirstColumn, y, FirstColumn + RuleLength, y);
        p_.Line(SecondColumn, y, SecondColumn + RuleLength, y);
        p_.CurrentY += halfLine_;
        // The total comes from the sheet and is rounded on its own, so it can differ from the sum
        // of the printed rows: 10.40 and 10.40 show as 10 and 10, their total 20.80 as 21.
        row(QStringLiteral("Total Income From All Sources"), Amount(a.totalIncome), Amount(b.totalIncome));

        section("Adjustments To Gross Income For Fed Tax Calculation");
        for (int i = 0; i < 4; ++i) {
            const QString caption = QString::fromLatin1(AdjustmentCaptions[i]);
            // On a joint page the spouse's adjustments are not read; the party's column supplies
            // the one amount.
            if (c.joint) rowSingle(caption, Amount(a.adjustments[i]));
            else row(caption, Amount(a.adjustments[i]), Amount(b.adjustments[i]));
        }

        section("Fed Tax Credits And Deductions");
        auto deductionType = [](const WorksheetColumn& w) {
            return w.itemizes ? QStringLiteral("Itemized") : QStringLiteral("Standard");
        };
        auto yesNo = [](bool on) { return on ? QStringLiteral("Yes") : QStringLiteral("No"); };
        const QString itemized = QStringLiteral("   Itemized Deduction");
        const QString otherCredits = QStringLiteral(
            "Other Federal Tax Credits Taken on Form 1040 (Except for Child Tax and Child Care Credits)");
        if (c.joint) {
            rowSingle(QStringLiteral("Type of Deduction"), deductionType(a));
            // Here the line is left out altogether when the party does not itemize, so the joint
            // table is one line shorter.
            if (a.itemizes) rowSingle(itemized, Amount(a.itemizedTotal));
            rowSingle(QStringLiteral("Earned Income Credit"), yesNo(a.earnedIncomeCredit));
            rowSingle(otherCredits, Amount(a.otherFederalCredits));
        } else {
            row(QStringLiteral("Type of Deduction"), deductionType(a), deductionType(b));
            // The line is ended even when nobody itemizes: an empty line stays.
            if (a.itemizes || b.itemizes) at(CaptionX, itemized);
            // Each amount depends on its own party, so one column may stay empty. Both leave the
            // line open for the blankLine below to end.
            if (a.itemizes) amount(FirstColumn, SecondColumn - AmountGap, Amount(a.itemizedTotal));
            if (b.itemizes) amount(SecondColumn, FrameRight - AmountGap, Amount(b.itemizedTotal));
            blankLine();
            row(QStringLiteral("Earned Income Credit"), yesNo(a.earnedIncomeCredit), yesNo(b.earnedIncomeCredit));
            row(otherCredits, Amount(a.otherFederalCredits), Amount(b.otherFederalCredits));
        }
        p_.CurrentY += halfLine_;
        at(CaptionX, QStringLiteral("Note: Child Tax and Child Care Credits are Calculated in Program"), true);
        blankLine();

        bold(true);
        at(CaptionX, QStringLiteral("Allowable Deductions Including Prior Alimony Paid"), true);
        bold(false);
        blankLine();
        for (int i = 0; i < 6; ++i) {
            const QString caption = QString::fromLatin1(DeductionCaptions[i]);
            // Rows 0 and 1, the alimony rows, still show both people on a joint page; rows 2 to 5
            // show the party alone.
            if (c.joint && i >= FirstPartyOnlyDeduction) rowFirstOnly(caption, Amount(a.deductions[i]));
            else row(caption, Amount(a.deductions[i]), Amount(b.deductions[i]));
        }

        blankLine();
        const double bottom = p_.CurrentY;
        // The frame is drawn over the finished table, so it has to be unfilled or it would cover
        // the text. The style is then set to 0, not to whatever it was before.
        p_.FillStyle = 1;
        p_.Box(FrameLeft, top, FrameRight, bottom);
        p_.FillStyle = 0;
    }

    // A reference, not a copy: the sheet has to outlive this object, and the PageColumns pointers
    // lead into it.
    const IncomeWorksheet& s_;
    DirectPrinter& p_;
    int lineWidth_ = 1;
    // Zero until heading has run, which would close up the gaps in table.
    double halfLine_ = 0;
};
}

void PrintIncomeWorksheet(const IncomeWorksheet& sheet)
{
    // The temporary lives until print returns, and so does the caller's sheet it refers to.
    Worksheet(sheet).print();
}
