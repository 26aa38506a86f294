/*
 * Writes the child support report on a preview document from the shared values of the last runs
 * and a few texts and options read from the open windows. One Writer carries the document and the
 * heights at which blocks begin and end. The page is built in columns: a block is written
 * downwards, then the position jumps back up for the block beside it, so a step relies on heights
 * saved by an earlier one and the calls must keep their order. Some steps also store label texts
 * back into the shared values. The footer step ends the document, so it comes last.
 */
#include "reports/ChildSupportReport.h"

#include "childsupport/BaseSupportSchedule.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "reports/FormVS.h"
#include "reports/PreviewDocument.h"
#include "reports/ReportWriting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace ReportGrid;

namespace {

// A minus or plus in front of the pattern is printed as it stands, so a deduction is passed as a
// positive amount and the pattern supplies its sign.
QString Fmt(double value, const char* pattern) { return FormatNumber(value, QString::fromLatin1(pattern)); }
double R(double value) { return RoundDollars(value); }
QString Num(int value) { return QString::number(value); }

const QString Rule = QStringLiteral("----------");
const QString Hyphens61 = QString(61, QLatin1Char('-'));

// Holds references, not copies: the document and the window values must outlive the Writer, and
// what it assigns through s changes the shared values for the rest of the program.
struct Writer {
    PreviewDocument& doc;
    const ChildSupportReportWindows& win;
    SharedValues& s = shared();

    // True when neither parent has the children. Both parents then owe the custodian, so there is
    // no transfer between them to give a direction to, and several rows and notes are dropped or
    // worded differently.
    bool nonparent() const { return s.CustodyCode == QStringLiteral("ThirdSepHouse"); }

    // The height where the three blocks of the table begin, saved by partyHeadings. The bottom is
    // set by caseDataTable to the lower end of the two party columns.
    double tableTopY = 0;
    double tableBottomY = 0;
    // The right-hand lines run on past the margin; a quarter inch from the
    // paper's edge is as far as a printer reaches.
    static constexpr double pageRight = PageWidth - 360;

    // Texts written one after the other, the last ending by `right`. Where
    // the figures they carry would run past it (an income of 1e30), each is
    // set smaller on its line's height, so nothing runs into the next column
    // or off the paper; texts that fit are written as they are.
    void within(double right, std::initializer_list<QString> texts, bool endLine = true)
    {
        const std::vector<QString> parts(texts);
        // A text may reach as far as the room left by those after it. With right at 5000 and two
        // texts 800 and 300 wide, the first must end by 4700 and the second by 5000. Widths are
        // measured in the font in force, so set the size before calling.
        for (size_t i = 0; i < parts.size(); ++i) {
            double rest = 0;
            for (size_t j = i + 1; j < parts.size(); ++j)
                rest += doc.DocTextWidth(parts[j]);
            doc.DocTextWithin(parts[i], right - rest);
        }
        // Without the line end the position stays on the same line; tierRow uses this to add the
        // nights after the amounts.
        if (endLine)
            doc.DocParagraph(QString());
    }
    // Depends on the current font size, so it is asked for where the gap is needed rather than
    // kept in a field.
    double blank() const { return doc.DocTextWidth(QStringLiteral(" ")); }

    // ------------------------------------------------------------ first half

    void title()
    {
        // A single blank counts as no name, as does an empty text. The report's own title then
        // takes the place of the case name line.
        if (win.claimantName.isEmpty() || win.claimantName == QStringLiteral(" ")) {
            doc.DocParagraph(QStringLiteral("Child Support Report"));
        } else {
            WriteLabelledLine(doc, QStringLiteral("Case Name:  "), win.claimantName);
        }
        // A missing number still gets an empty line, where the labelled line would have stood.
        if (win.caseNumber.isEmpty() || win.caseNumber == QStringLiteral(" ")) {
            doc.DocParagraph(QString());
        } else {
            WriteLabelledLine(doc, QStringLiteral("Case Number:  "), win.caseNumber);
        }
        const PreparerBlock preparer = ReadPreparerBlock();
        doc.DocFontSize(10);
        WritePreparerLines(doc, preparer);
    }

    void partyHeadings()
    {
        doc.DocFontSize(12);
        doc.DocParagraph(QString());
        doc.DocFontSize(14);
        doc.DocFontBold(true);
        // Without minor children there are no parties to head, but the "Case Data" heading and the
        // table's top height below are still needed by the later steps.
        if (s.CustodyCode != QStringLiteral("NoMinors")) {
            QString claimWord, payerWord;
            if (win.dadOption)
                claimWord = QStringLiteral("Father "), payerWord = QStringLiteral("Mother ");
            else if (win.momOption)
                claimWord = QStringLiteral("Mother "), payerWord = QStringLiteral("Father ");
            else
                claimWord = QStringLiteral("Parent 1 "), payerWord = QStringLiteral("Parent 2 ");
            // The words in brackets describe the claimant's and the payer's custody, so "Cust" and
            // "NonCust" are mirror images. A code not listed here leaves both empty.
            QString claimSuffix, payerSuffix;
            const QString& c = s.CustodyCode;
            if (c == QStringLiteral("Cust"))
                claimSuffix = QStringLiteral("(custodial)"), payerSuffix = QStringLiteral("(non-custodial)");
            else if (c == QStringLiteral("NonCust"))
                claimSuffix = QStringLiteral("(non-custodial)"), payerSuffix = QStringLiteral("(custodial)");
            else if (c == QStringLiteral("Shared"))
                claimSuffix = payerSuffix = QStringLiteral(" ");
            else if (c == QStringLiteral("Split"))
                claimSuffix = payerSuffix = QStringLiteral("(split custody)");
            else if (c == QStringLiteral("ThirdSepHouse"))
                claimSuffix = payerSuffix = QStringLiteral("(Nonparent Custody)");
            // The whole heading is one line: claimant at the left, payer at PayerLabelX, then
            // "Case Data", whose paragraph ends it. The parent's word is bold at 14 and the words
            // in brackets are plain at 13, hence the switching back and forth.
            doc.DocText(claimWord);
            doc.DocFontBold(false);
            doc.DocFontSize(13);
            doc.DocText(claimSuffix);
            doc.DocFontSize(14);
            doc.DocFontBold(true);
            doc.DocX(PayerLabelX);
            doc.DocText(payerWord);
            doc.DocFontBold(false);
            doc.DocFontSize(13);
            doc.DocText(payerSuffix);
            doc.DocFontSize(14);
        }
        doc.DocFontBold(true);
        doc.DocX(CaseDataX);
        doc.DocParagraph(QStringLiteral("Case Data"));
        doc.DocFontBold(false);
        // An empty line at size 6 makes a narrow gap. Size 10 is set again before the table
        // starts, because the rows and the widths measured for them count on it.
        doc.DocFontSize(6);
        doc.DocParagraph(QString());
        doc.DocFontSize(10);
        // Both party columns and the case facts start from this height, which is what keeps their
        // first lines level.
        tableTopY = doc.DocY();
    }

    // One party's column of the case data table.
    struct Column {
        // Decides where labels start and which codes of the adjustment states apply to this
        // column.
        bool claimant;
        double valueRight;
        float gross, deductions, payroll, stateLocal, federal, credits, preAdjust, manualAdjust, secondFamily, monthlyNet,
            netDayCare, premium;
        QString filing;
        // These are signed from the party's own side: positive is money coming in, negative is
        // money going out.
        float dayCareSupp, premiumAdj, base, om, net, share;
    };

    // Collects one party's figures so that writeColumn can print either side with the same code.
    // The transfers are stored from the claimant's side, so the payer's column takes them negated:
    // a base support of 300 shows as $300 for the claimant and -$300 for the payer.
    Column column(bool claimant) const
    {
        Column c {};
        c.claimant = claimant;
        const bool np = nonparent();
        if (claimant) {
            c.valueRight = ClaimValueRight;
            c.gross = s.ClaimGrossIncome, c.deductions = s.ClaimAllowableDeductions, c.payroll = s.ClaimPayrollTax;
            c.stateLocal = s.ClaimStateLocalTax, c.federal = s.ClaimFederalTax, c.credits = s.ClaimTaxCredits;
            c.preAdjust = s.ClaimPreAdjustNet, c.manualAdjust = s.ClaimManualNetAdjust;
            c.secondFamily = s.ClaimSecondFamilyAdjust, c.monthlyNet = s.ClaimMonthlyNet;
            c.netDayCare = s.ClaimNetDayCare, c.premium = s.ClaimHealthPremium, c.filing = s.ClaimFilingStatus;
            c.dayCareSupp = s.DayCareSupplement;
            // With a nonparent custodian each parent pays a share of the premium, so both columns
            // get a negative amount. Otherwise it is one adjustment between the parents, added on
            // one side and taken off on the other.
            c.premiumAdj = np ? -s.ClaimCustodianPremiumShare : s.HealthPremiumAdjust;
            c.base = s.BaseSupport, c.om = s.OMSupplement;
            // The base support as paid, in whole dollars, as on the result window.
            c.net = Sng(RoundDollars(s.BaseSupport) + double(s.ClaimNetBeforeBaseSupport));
            c.share = s.ClaimIncomeShare;
        } else {
            c.valueRight = PayerValueRight;
            c.gross = s.PayerGrossIncome, c.deductions = s.PayerAllowableDeductions, c.payroll = s.PayerPayrollTax;
            c.stateLocal = s.PayerStateLocalTax, c.federal = s.PayerFederalTax, c.credits = s.PayerTaxCredits;
            c.preAdjust = s.PayerPreAdjustNet, c.manualAdjust = s.PayerManualNetAdjust;
            c.secondFamily = s.PayerSecondFamilyAdjust, c.monthlyNet = s.PayerMonthlyNet;
            c.netDayCare = s.PayerNetDayCare, c.premium = s.PayerHealthPremium, c.filing = s.PayerFilingStatus;
            c.dayCareSupp = -s.DayCareSupplementReport;
            c.premiumAdj = np ? -s.PayerCustodianPremiumShare : -s.HealthPremiumAdjust;
            c.base = -s.BaseSupportReport, c.om = -s.OMSupplementReport;
            // The base support is rounded before it is subtracted, to agree with the whole dollars
            // in the row above. A net of 2000 before a base support of 300.60 gives 1699, not
            // 1699.40.
            c.net = Sng(double(s.PayerNetBeforeBaseReport) - RoundDollars(s.BaseSupportReport));
            c.share = s.PayerIncomeShare;
        }
        return c;
    }

    // The claimant's labels begin where the line begins, so no position is set for them; the
    // payer's must first move over to the second column.
    void label(const Column& c, const QString& text)
    {
        if (!c.claimant)
            doc.DocX(PayerLabelX);
        doc.DocText(text);
    }

    // The suffix is set at size 8 to fit beside the label. Size 10 has to be back before the value
    // is written, or the amounts in the column would differ in size.
    void row(const Column& c, const QString& text, const QString& value, const QString& suffix = QString())
    {
        label(c, text);
        if (!suffix.isEmpty()) {
            doc.DocFontSize(8);
            doc.DocText(suffix);
            doc.DocFontSize(10);
        }
        WriteRightAligned(doc, c.valueRight, value);
    }

    void rule(const Column& c) { WriteRightAligned(doc, c.valueRight, Rule); }
    void emptyRow() { doc.DocParagraph(QString()); }

    // Writes one party's column downwards from the current height. It runs twice from the same
    // top, so a row shown for one party needs a row or an empty line for the other; otherwise the
    // two columns would no longer line up below it. It leaves the font at size 8.
    void writeColumn(const Column& c)
    {
        const QString prorated = c.filing == QStringLiteral("MFJ") ? QStringLiteral(" (prorated)") : QString();
        row(c, QStringLiteral(" Gross Income"), Fmt(c.gross, "$##,###,##0"));
        // The row exists when either party has deductions. With none for the claimant and 5000 for
        // the payer, the claimant's column gets an empty line and the payer's -$5,000.
        if (s.ClaimAllowableDeductions > 0 || s.PayerAllowableDeductions > 0) {
            if (c.deductions > 0) {
                // The label is kept in the shared values as well as printed, so writing the report
                // changes them here.
                s.DeductionsLabel = QStringLiteral(" Allowable Deductions");
                row(c, s.DeductionsLabel, Fmt(c.deductions, "-$##,###,##0"));
            } else {
                emptyRow();
            }
        }
        row(c, QStringLiteral(" FICA/SE"), Fmt(c.payroll, "-$##,###,##0"));
        // A negative tax is money coming back: the sign is turned round and the plus pattern used,
        // so -120 prints as +$120 rather than with two minus signs.
        row(c, QStringLiteral(" State/Local Tax"),
            c.stateLocal >= 0 ? Fmt(c.stateLocal, "-$##,###,##0") : Fmt(-c.stateLocal, "+$##,###,##0"), prorated);
        row(c, QStringLiteral(" Federal Tax"), Fmt(c.federal, "-$##,###,##0"), prorated);
        row(c, QStringLiteral(" Tax Credits"), Fmt(c.credits, "+$##,###,##0"), QStringLiteral(" (except care credit)"));
        rule(c);
        // The stored figure is monthly. Times twelve it closes the yearly rows above, so 3000 a
        // month prints as $36,000; the next row gives the monthly figure itself, and the rows from
        // there on are monthly.
        row(c, QStringLiteral(" Pre Adj Income"), Fmt(Sng(double(c.preAdjust) * 12.0), "$##,###,##0"));
        rule(c);
        row(c, QStringLiteral(" Pre Adj Net/Mo"), Fmt(c.preAdjust, "$##,###,##0"));

        const int16_t st = s.IncomeAdjustState;
        // State 2 is an adjustment for the claimant, 3 for the payer and 4 for both, the same
        // meaning caseFacts gives them. For any other state the row stays "-$0", whatever amount
        // is stored.
        const bool typedOver = c.claimant ? (st == 2 || st == 4) : (st == 3 || st == 4);
        QString manual = QStringLiteral("-$0");
        // A positive adjustment lowers the income and a negative one raises it: 150 prints as
        // -$150 and -200 as $200.
        if (typedOver)
            manual = c.manualAdjust > 0 ? Fmt(c.manualAdjust, "-$##,###,##0") : Fmt(-c.manualAdjust, "$##,###,##0");
        row(c, QStringLiteral(" Manual Adj/Mo"), manual);

        const int16_t fam = s.SecondFamilyStatus;
        // 2 is the claimant, 3 the payer and 4 both. When one party alone has a second family, the
        // other gets an empty line; for other values neither column has the row, so they stay
        // level.
        if (fam == 2 || fam == 3 || fam == 4) {
            if ((c.claimant && fam == 3) || (!c.claimant && fam == 2))
                emptyRow();
            else
                row(c, QStringLiteral(" 2nd Fam Adj/Mo"), Fmt(c.secondFamily, "-$##,###,##0"));
        }
        rule(c);
        row(c, QStringLiteral(" Adj Net/Mo"), Fmt(c.monthlyNet, "$##,###,##0"));
        // This test does not depend on the party, so the row drops out of both columns together
        // and needs no empty line in its place.
        if (!nonparent())
            row(c, QStringLiteral(" Net Day Care Paid/Mo"), Fmt(c.netDayCare, "-$##,###,##0"));
        // The transfers are signed by the whole dollars printed: a few cents
        // the party pays is no payment, not "-$0".
        row(c, QStringLiteral(" Day Care Supplement/Mo"), Fmt(R(c.dayCareSupp), "$##,###,##0"));
        if (!nonparent())
            row(c, QStringLiteral(" Health Ins Paid/Mo"), Fmt(c.premium, "-$##,###,##0"));
        row(c, QStringLiteral(" Health Ins Premium Adjust/Mo"), Fmt(R(c.premiumAdj), "$##,###,##0"));
        row(c, QStringLiteral(" Base Child Support/Mo"), Fmt(R(c.base), "$##,###,##0"));
        row(c, QStringLiteral(" Ord Medical Supplement/Mo"), Fmt(R(c.om), "$##,###,##0"));
        rule(c);
        row(c, QStringLiteral(" Net Income/Mo"), Fmt(c.net, "$##,###,##0"));

        // Two narrow lines set the medical share apart from the sums above, since it is a share
        // and not an amount.
        doc.DocFontSize(6);
        doc.DocParagraph(QString());
        doc.DocParagraph(QString());
        doc.DocFontSize(10);
        // The share is stored as a fraction and the pattern turns it into a percentage: 0.425
        // prints as 42.5%.
        row(c, QStringLiteral(" Pays Additional Medical At"), Fmt(c.share, "##.0%"));
        // The notes below are written at this size. caseDataTable sets its own size after the
        // column, so it is not restored here.
        doc.DocFontSize(8);
        doc.DocParagraph(QString());
        coverageNotes(c);
    }

    void note(const Column& c, const QString& text)
    {
        if (!c.claimant)
            doc.DocX(PayerLabelX);
        doc.DocParagraph(text);
    }

    // Adds the remarks on health insurance under a party's column. How many lines come out depends
    // on the party's own figures, so the two columns may end at different heights.
    void coverageNotes(const Column& c)
    {
        // With a nonparent custodian the premium paid row is left out of the column, and the
        // remarks on it go with it.
        if (nonparent() || s.ReasonableCoverageDisplay != QStringLiteral("Show"))
            return;
        const QString exceeds = QStringLiteral(" Health Ins Paid Exceeds Reasonable Standard");
        const float n = c.monthlyNet;
        const float p = c.premium;
        const float t = c.net;
        const double m = MaxReasonablePremium(c.gross);
        // An adjusted net below 1238 a month settles the matter first: a premium above zero is
        // noted as exceeding the standard, the party is told there is no mandate, and the tests
        // further down are not reached.
        if (n < 1238) {
            if (p > 0)
                note(c, exceeds);
            note(c, QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Lev."));
        } else if (p > 0 && m - double(p) > double(t) - double(n) * 0.5) {
            // Asks whether the month's payments take more than half of the adjusted net. With 3000
            // before and 1400 left, 1600 is gone against a limit of 1500, so both notes are
            // printed.
            if (Sng(double(n) - double(t)) > Sng(double(n) * 0.5)) {
                note(c, exceeds);
                note(c, QStringLiteral(" Support, Ins, & Day Care Exceeds 50% of Adj Net"));
            }
        } else {
            // The two notes that follow exclude each other, and without a premium neither is
            // printed. The line with the highest reasonable cost comes in every case that reaches
            // this branch.
            const bool meets = PremiumWithinReasonableCost(p, c.gross);
            if (p > 0 && meets)
                note(c, QStringLiteral(" Health Ins Paid Meets MCSFM Reasonable Standard"));
            if (p > 0 && !meets)
                note(c, exceeds);
            if (!c.claimant)
                doc.DocX(PayerLabelX);
            // Leaves the line open so that the amount can follow on it; the call to within below
            // then ends the line.
            doc.DocText(QStringLiteral(" Max. Reasonable Ins Cost/Mo (6% of Gross) = "));
            // Clear of the other party's notes, or of the case facts.
            within((c.claimant ? PayerLabelX : CaseDataX) - blank(), { Fmt(m, "$##,###,##0") });
        }
    }

    // Writes the claimant's column, goes back up to tableTopY and writes the payer's beside it. It
    // leaves the position at the top of the third column, where caseFacts carries on.
    void caseDataTable()
    {
        writeColumn(column(true));
        doc.DocFontSize(6);
        doc.DocParagraph(QString());
        doc.DocFontSize(10);
        const double claimEnd = doc.DocY();
        doc.DocY(tableTopY);
        writeColumn(column(false));
        doc.DocFontSize(10);
        doc.DocParagraph(QString());
        const double payerEnd = doc.DocY();
        // The notes can make either column the longer one, so the next section starts from the
        // lower end; taking one column's end could print headings over the other's notes.
        tableBottomY = std::max(claimEnd, payerEnd);
        doc.DocY(tableTopY);
        doc.DocX(CaseDataX);
    }

    // ----------------------------------------------------------- second half

    double splitValueX = 0, nightsValueX = 0, nightsShareValueX = 0;
    // The top is saved by obligationHeadings for both columns of the summary. The bottom comes
    // from rightSummary, and leftSummary moves it down when its shared custody lines reach
    // further.
    double summaryTopY = 0, summaryBottomY = 0;

    void at(double x, const QString& open, const QString& end)
    {
        doc.DocX(x);
        doc.DocText(open);
        doc.DocParagraph(end);
    }
    void lineAt(double x, const QString& text)
    {
        doc.DocX(x);
        doc.DocParagraph(text);
    }

    // Fills the third column beside the two party columns, starting from the top height that
    // caseDataTable left.
    void caseFacts()
    {
        ReportWideLines columnLines(doc);
        // The equals signs stand at a width measured from a fixed "Parent 1's" text, so they stay
        // in line under one another when the labels in use differ in length.
        splitValueX = CaseDataX + doc.DocTextWidth(QStringLiteral("Parent 1's Exemptions "));
        nightsValueX = CaseDataX + doc.DocTextWidth(QStringLiteral("Parent 1's Av. Nights "));
        nightsShareValueX = CaseDataX + doc.DocTextWidth(QStringLiteral("Parent 1's % Of Nights "));
        const QString& code = s.CustodyCode;
        const QString& claim = s.ClaimParentLabel;
        const QString& payer = s.PayerParentLabel;

        at(CaseDataX, QStringLiteral(" Number Of Minors"), QStringLiteral(" = ") + Num(s.MinorChildren));
        if (code == QStringLiteral("Split")) {
            doc.DocParagraph(QString());
            lineAt(CaseDataX, QStringLiteral("    - Split Custody -"));
            doc.DocX(CaseDataX);
            doc.DocText(QStringLiteral(" ") + claim + QStringLiteral("'s Children"));
            lineAt(splitValueX, QStringLiteral(" = ") + Num(s.ClaimSplitChildren));
            doc.DocX(CaseDataX);
            doc.DocText(QStringLiteral(" ") + payer + QStringLiteral("'s Children"));
            lineAt(splitValueX, QStringLiteral(" = ") + Num(s.PayerSplitChildren));
        }
        if (code == QStringLiteral("Shared")) {
            doc.DocParagraph(QString());
            lineAt(CaseDataX, QStringLiteral("    - Av. Parenting Time - "));
            // "= 100.0%", all the nights with one parent, would end inside the
            // quarter inch a printer does not reach.
            auto pair = [&](const QString& label, double x, const QString& value) {
                // The value starts at x rather than after the label, and within keeps it off the
                // unprintable edge by shrinking it if needed.
                doc.DocX(CaseDataX);
                doc.DocText(label);
                doc.DocX(x);
                within(pageRight, { QStringLiteral(" = ") + value });
            };
            pair(QStringLiteral(" ") + claim + QStringLiteral("'s Av. Nights"), nightsValueX,
                Fmt(s.ClaimAverageNights, "##0.0"));
            pair(QStringLiteral(" ") + payer + QStringLiteral("'s Av. Nights"), nightsValueX,
                Fmt(s.PayerAverageNights, "##0.0"));
            // The share is the average nights out of 365, rounded to one decimal when printed:
            // 182.5 nights give 50.0%.
            pair(QStringLiteral(" ") + claim + QStringLiteral("'s % Of Nights"), nightsShareValueX,
                Fmt(Sng(double(s.ClaimAverageNights) / 365.0), "##0.0%"));
            pair(QStringLiteral(" ") + payer + QStringLiteral("'s % Of Nights"), nightsShareValueX,
                Fmt(Sng(double(s.PayerAverageNights) / 365.0), "##0.0%"));
        }
        doc.DocParagraph(QString());
        lineAt(CaseDataX, QStringLiteral(" St. Exempts/Children < Age 17"));
        // Exemptions come before the slash and children under 17 after it, so two exemptions and
        // one such child read "= 2/1".
        at(CaseDataX, QStringLiteral(" ") + claim,
            QStringLiteral(" = ") + Num(s.ClaimExemptionsAtRun) + QStringLiteral("/") + Num(s.ClaimChildrenUnder17));
        at(CaseDataX, QStringLiteral(" ") + payer,
            QStringLiteral(" = ") + Num(s.PayerExemptionsAtRun) + QStringLiteral("/") + Num(s.PayerChildrenUnder17));
        doc.DocParagraph(QString());

        // The same codes as in writeColumn, turned into words. The text goes into the shared
        // values first and is printed from there, so the stored text is changed too.
        switch (s.SecondFamilyStatus) {
        case 2: s.SecondFamilyAdjText = claim; break;
        case 3: s.SecondFamilyAdjText = payer; break;
        case 4: s.SecondFamilyAdjText = QStringLiteral("Both"); break;
        default: s.SecondFamilyAdjText = QStringLiteral("None"); break;
        }
        lineAt(CaseDataX, QStringLiteral(" 2nd Family Adj = ") + s.SecondFamilyAdjText);
        switch (s.IncomeAdjustState) {
        case 1: s.ManualIncomeAdjText = QStringLiteral("None"); break;
        case 2: s.ManualIncomeAdjText = claim; break;
        case 3: s.ManualIncomeAdjText = payer; break;
        case 4: s.ManualIncomeAdjText = QStringLiteral("Both"); break;
        default: break; // an unknown state keeps the text the worksheet left
        }
        lineAt(CaseDataX, QStringLiteral(" Manual Inc Adj = ") + s.ManualIncomeAdjText);
        doc.DocParagraph(QString());
        at(CaseDataX, QStringLiteral(" ") + claim + QStringLiteral("'s File Status: "),
            FilingStatusAbbreviation(s.ClaimFilingStatus));
        at(CaseDataX, QStringLiteral(" ") + payer + QStringLiteral("'s File Status: "),
            FilingStatusAbbreviation(s.PayerFilingStatus));
    }

    // Heads the two columns of the summary below the table and saves the height where their lines
    // begin.
    void obligationHeadings()
    {
        // caseFacts left the position at the end of the third column, so it has to be set below
        // the party columns before anything is written from the left margin.
        doc.DocY(tableBottomY);
        doc.DocFontSize(6);
        doc.DocParagraph(QString());
        doc.DocFontSize(12);
        doc.DocFontBold(true);
        doc.DocFontSize(14);
        if (nonparent()) {
            // Each column below is one parent's whole obligation to the
            // custodian: headed by whose it is, as the result window heads it.
            QString left = QStringLiteral("Parent 1 Obligation "), right = QStringLiteral("Parent 2 Obligation ");
            // With neither option chosen the neutral headings set above remain.
            if (win.momOption)
                left = QStringLiteral("Mother's Obligation "), right = QStringLiteral("Father's Obligation ");
            else if (win.dadOption)
                left = QStringLiteral("Father's Obligation "), right = QStringLiteral("Mother's Obligation ");
            doc.DocText(left);
            lineAt(SummaryRightX, right);
            doc.DocFontSize(6);
            doc.DocParagraph(QStringLiteral("     "));
        } else {
            QString left, right;
            if (win.momOption)
                left = QStringLiteral("Mother's Obligation "), right = QStringLiteral("Father's' Obligation ");
            else if (win.dadOption)
                left = QStringLiteral("Father's Obligation "), right = QStringLiteral("Mother's Obligation ");
            else
                left = QStringLiteral("Parent 1 Obligation "), right = QStringLiteral("Parent 2 Obligation ");
            doc.DocText(left);
            lineAt(SummaryRightX, right);
            doc.DocFontSize(12);
            doc.DocText(QStringLiteral("     "));
            lineAt(SummaryRightX, QStringLiteral("     "));
        }
        doc.DocFontSize(10);
        doc.DocFontBold(false);
        // Taken after the size is back at 10. rightSummary, leftSummary and nonparentObligation
        // all begin at this height, so their lines stand side by side.
        summaryTopY = doc.DocY();
    }

    // Gives the words that say who is paid. A positive amount goes to the claimant and a negative
    // one to the payer; 0.30 rounds to 0 and gets no direction.
    QString directionSuffix(float x) const
    {
        // An amount printed as $0 goes to nobody.
        const double shown = RoundDollars(x);
        // A nonparent custodian receives from both parents, so a direction between the parents
        // would be wrong there.
        if (nonparent() || shown == 0)
            return QString();
        return QStringLiteral(", ") + (shown > 0 ? s.ClaimPaidToLabel : s.PayerPaidToLabel);
    }

    // Written before the left column so that the height where it ends is known. It finishes by
    // going back to summaryTopY, where leftSummary starts without setting a position of its own.
    void rightSummary()
    {
        // An optional, so that the object can be ended partway through the method, before the
        // lines that start at the left margin.
        std::optional<ReportWideLines> columnLines(std::in_place, doc);
        auto atRight = [&](const QString& open, const QString& end) {
            doc.DocX(SummaryRightX);
            within(pageRight, { open, end });
        };
        // Anything other than "Y" or "N" prints no day care line at all.
        if (s.ChildCarePaid == QStringLiteral("Y"))
            atRight(QStringLiteral(" Day Care Supplement Is ") + Fmt(std::fabs(s.DayCareSupplementReport), "$###,##0")
                    + QStringLiteral(" Per Mo"),
                directionSuffix(s.DayCareSupplementReport));
        else if (s.ChildCarePaid == QStringLiteral("N"))
            lineAt(SummaryRightX, QStringLiteral(" No Child Day Care Payments Were Indicated"));
        if (!nonparent())
            atRight(QStringLiteral(" Health Ins Premium Adjust Is ") + Fmt(std::fabs(s.HealthPremiumAdjust), "$###,##0")
                    + QStringLiteral(" Per Mo"),
                directionSuffix(s.HealthPremiumAdjust));
        else
            atRight(QStringLiteral(" Health Ins Premium Adjust Is ") + Fmt(s.PayerCustodianPremiumShare, "$###,##0")
                    + QStringLiteral(" Per Mo"),
                QString());
        atRight(QStringLiteral(" Ordinary Medical Care Supplement Is ") + Fmt(std::fabs(s.OMSupplementReport), "$###,##0")
                + QStringLiteral(" Per Mo"),
            directionSuffix(s.OMSupplementReport));
        lineAt(SummaryRightX, Hyphens61);
        lineAt(SummaryRightX, QStringLiteral(" The Child Support Payments By Guideline Are:"));

        const double premium = nonparent() ? s.PayerCustodianPremiumShare : s.HealthPremiumAdjust;
        // Each part is rounded before adding, so the total agrees with the whole dollars printed
        // above it: 300.40, 50.40 and 10.40 give 360, where rounding their sum would give 361.
        const double sum = R(s.BaseSupportReport) + R(s.DayCareSupplementReport) + R(s.OMSupplementReport) + R(premium);
        const double guidelineTotal = std::fabs(sum);
        // Stays empty for a total of zero and for a nonparent custodian, where no direction
        // between the parents applies.
        QString payee;
        if (!nonparent() && sum > 0)
            payee = s.ClaimPaidToLabel;
        else if (!nonparent() && sum < 0)
            payee = s.PayerPaidToLabel;
        atRight(Fmt(std::fabs(s.BaseSupportReport), " $###,##0") + QStringLiteral(" +/- The Supplements = ")
                + Fmt(guidelineTotal, "$###,##0") + QStringLiteral(" Per Mo "),
            payee);
        // The column's lines are done. The benefit lines that follow start at the left margin and
        // have the width of the page.
        columnLines.reset();

        // The credit goes to the side the guideline total names as paying, as
        // on the result window: a premium adjustment larger than a small base
        // support turns who pays. The custodian's premium share takes no part.
        const double b = nonparent() ? R(s.BaseSupportReport) + R(s.DayCareSupplementReport) + R(s.OMSupplementReport)
                                     : sum;
        // The payer's benefit counts when the payer is the one paying, which is b above zero.
        // Between parents the payee box must also be ticked; with a nonparent custodian it is not
        // asked for.
        if (s.PayerChildrenSocialSecurity > 0 && b > 0 && (nonparent() || win.payerRepPayee))
            socialSecurityCredit(s.PayerChildrenSocialSecurity, guidelineTotal, s.PayerPaidToLabel, s.PayerParentLabel);
        // The mirror case, with the claimant paying. As b cannot be both above and below zero, at
        // most one of the two credits is written here, and none when it is zero.
        if (s.ClaimChildrenSocialSecurity > 0 && b < 0 && (nonparent() || win.claimRepPayee))
            socialSecurityCredit(s.ClaimChildrenSocialSecurity, guidelineTotal, s.ClaimPaidToLabel, s.ClaimParentLabel);

        // Saved after any benefit lines, so the next section also clears those. The tiers and the
        // nonparent part both start from this height.
        summaryBottomY = doc.DocY();
        doc.DocParagraph(QString());
        doc.DocY(summaryTopY);
    }

    // Turns a yearly benefit into whole dollars a month: 7205 a year is 600.42 a month and counts
    // as 600.
    static double monthlyBenefit(float yearly) { return R(Sng(double(yearly) / 12.0)); }

    void socialSecurityCredit(float yearly, double total, const QString& paidTo, const QString& parent)
    {
        const double benefit = monthlyBenefit(yearly);
        doc.DocParagraph(QString());
        within(pageRight,
            { QStringLiteral("Child(ren)'s SS Benefit Of"),
                Fmt(benefit, " $###,##0") + QStringLiteral("/Mo ") + QStringLiteral("Attributable ") + paidTo
                    + QStringLiteral(" Is Applied As Credit. ") });
        // The credit can bring the debt down to zero but not below it: 500 less a benefit of 200
        // leaves 300, and 500 less 600 leaves 0 rather than a payment the other way.
        within(pageRight,
            { QStringLiteral("After SS Is Applied, ") + parent + QStringLiteral(" Owes "),
                Fmt(std::max(total - benefit, 0.0), "$###,##0") + QStringLiteral("/Mo") });
    }

    // Explains how the base support came about, in the column left of rightSummary. Split and
    // shared custody have lines here; for the other codes nothing is written, and
    // nonparentObligation fills the space later when it applies.
    void leftSummary()
    {
        const QString& code = s.CustodyCode;
        if (code == QStringLiteral("Split")) {
            // The amount is printed without its sign, and the line after it tells from the sign
            // who is paid.
            doc.DocParagraph(QStringLiteral(" Base Child Support Is ") + Fmt(std::fabs(s.BaseSupport), "$###,##0")
                + QStringLiteral(" Per Mo "));
            if (s.BaseSupport > 0)
                doc.DocParagraph(QStringLiteral(" ") + s.ClaimPaidToLabel + QStringLiteral(": Split Custody"));
            else if (s.BaseSupport < 0)
                doc.DocParagraph(QStringLiteral(" ") + s.PayerPaidToLabel + QStringLiteral(": Split Custody"));
            else
                doc.DocParagraph(QStringLiteral(" Split Custody"));
        } else if (code == QStringLiteral("Shared")) {
            // Each line ends before the right-hand column.
            const double right = SummaryRightX - blank();
            within(right, { s.PayerParentLabel + QStringLiteral("'s") + QStringLiteral(" Base Support Is ")
                + Fmt(s.PayerBaseObligation, "$###,##0") + QStringLiteral(" Per Mo ") });
            within(right, { s.ClaimParentLabel + QStringLiteral("'s") + QStringLiteral(" Base Support Is ")
                + Fmt(s.ClaimBaseObligation, "$###,##0") + QStringLiteral(" Per Mo ") });
            // Each parent's nights to the power 2.5, over the sum of both, give the time factors.
            // With 292 and 73 nights the first power is 32 times the second, so the factors are
            // 32/33 and 1/33, printed as .970 and .030.
            const double c25 = std::pow(double(s.ClaimFormulaNights), 2.5);
            const double p25 = std::pow(double(s.PayerFormulaNights), 2.5);
            const double sum = c25 + p25;
            // No nights on either side gives no time factor rather than 0/0.
            const double claimFactor = sum > 0 ? c25 / sum : 0.0;
            const double payerFactor = sum > 0 ? p25 / sum : 0.0;
            // The claimant's factor goes with the payer's obligation and the other way round. The
            // line shows the formula without working it out; the net amount printed below comes
            // from the stored base support.
            const QString formula = QStringLiteral("(") + Fmt(claimFactor, ".##0") + QStringLiteral(" Of ")
                + Fmt(s.PayerBaseObligation, "$###,##0") + QStringLiteral(") Minus (") + Fmt(payerFactor, ".##0")
                + QStringLiteral(" Of ") + Fmt(s.ClaimBaseObligation, "$###,##0") + QStringLiteral(")");
            const QString transfer = QStringLiteral(" Is The Net Transfer");
            // Large obligations make the line wider than its column: its end goes
            // on the next line rather than into the right column.
            if (doc.DocX() + doc.DocTextWidth(formula + transfer) <= SummaryRightX) {
                doc.DocParagraph(formula + transfer);
            } else {
                within(right, { formula });
                // Drops the leading blank, which separates the two texts when they share a line.
                doc.DocParagraph(transfer.mid(1));
            }
            QString payee;
            // The sign is taken from the rounded amount, so a transfer of a few cents, shown as
            // $0, names nobody as paid.
            const double shownBase = RoundDollars(s.BaseSupport);
            if (shownBase > 0)
                payee = QStringLiteral(" ") + s.ClaimPaidToLabel;
            else if (shownBase < 0)
                payee = QStringLiteral(" ") + s.PayerPaidToLabel;
            within(right, { QStringLiteral("Net Base Child Support Is ") + Fmt(std::fabs(s.BaseSupport), "$###,##0")
                    + QStringLiteral(" Per Mo"),
                payee });
            doc.DocParagraph(QStringLiteral("Sum of Days to the 2.5 Power Formula"));
            // The tiers start below the longer of the two columns.
            summaryBottomY = std::max(summaryBottomY, doc.DocY());
        }
    }

    void tieredSupport()
    {
        // Done before the early return too, so the position is below both summary columns whether
        // or not there are tiers.
        doc.DocY(summaryBottomY);
        const QString& code = s.CustodyCode;
        if (!(code == QStringLiteral("Cust") || code == QStringLiteral("NonCust") || code == QStringLiteral("Shared"))
            || s.MinorChildren <= 1)
            return;
        // Reached with two or more children under "Cust", "NonCust" or "Shared"; for one child the
        // tiers would have nothing to compare.
        doc.DocFontSize(14);
        doc.DocFontBold(true);
        doc.DocParagraph(QString());
        doc.DocText(QStringLiteral("Tiered Child Support "));
        doc.DocFontSize(10);
        doc.DocX(SummaryRightX);
        doc.DocText(s.ClaimParentLabel + QStringLiteral("'s Av. Nights   "));
        // Read right after the claimant's heading is written, so it follows that label's real
        // width, and the payer's nights can be set under their own heading.
        const double payerNightsX = doc.DocX();
        doc.DocParagraph(s.PayerParentLabel + QStringLiteral("'s Av. Nights"));
        doc.DocFontBold(false);
        doc.DocParagraph(QString());
        // Measured with the longer wording, after bold is switched off, so the amounts of the "1
        // Child" row begin at the same place as the others.
        const double tierAmountX = doc.DocMarginLeft() + doc.DocTextWidth(QStringLiteral("6 Children: "));

        // The zero in front is a filler, so that the number of children can be used directly as
        // the index here and in the array below.
        const std::array<float, 7> base { 0, s.TierBaseSupport1, s.TierBaseSupport2, s.TierBaseSupport3,
            s.TierBaseSupport4, s.TierBaseSupport5, s.TierBaseSupport6 };
        const std::array<float, 7> om { 0, s.TierOMSupplement1, s.TierOMSupplement2, s.TierOMSupplement3,
            s.TierOMSupplement4, s.TierOMSupplement5, s.TierOMSupplement6 };
        auto tierRow = [&](int n) {
            doc.DocText(n == 1 ? QStringLiteral("1 Child: ") : QStringLiteral("%1 Children: ").arg(n));
            doc.DocX(tierAmountX);
            // Clear of the claimant's nights.
            within(SummaryRightX + 500 - blank(),
                // Whole dollars first: a tier a few cents below zero is no transfer.
                { QStringLiteral(" Base Support/Mo Is ") + Fmt(RoundDollars(base[size_t(n)]), "$###,##0"),
                    QStringLiteral(" & Ord. Med. Is ") + Fmt(RoundDollars(om[size_t(n)]), "$###,##0") },
                false);
            // The nights are set 500 to the right of where their headings begin. The same offset
            // bounds the text before them, so the two have to change together.
            doc.DocX(SummaryRightX + 500);
            doc.DocText(Fmt(s.ClaimTierNights[size_t(n)], "###.0"));
            doc.DocX(payerNightsX + 500);
            doc.DocParagraph(Fmt(s.PayerTierNights[size_t(n)], "###.0"));
        };
        // Runs from the most children to the fewest: three children give rows for 3, 2 and 1. With
        // more than six the rows still start at 6, the last tier held. The row for one child
        // follows by itself, since this point is not reached with fewer than two.
        for (int n = 6; n >= 2; --n)
            if (s.MinorChildren >= n)
                tierRow(n);
        tierRow(1);
        // Only a page break can bring the position above where the section began.
        if (doc.DocY() <= summaryBottomY)
            doc.DocY(summaryBottomY);
        doc.DocParagraph(QString());
        doc.DocFontSize(8);
        // Positive tiers go to the claimant, so a negative one goes to the other parent. The
        // wording is chosen from the claimant's label, with "Parent 2" when it names neither
        // mother nor father.
        if (s.ClaimPaidToLabel == QStringLiteral("To Mother"))
            doc.DocParagraph(QStringLiteral("Negative Numbers In Tiered Support Amounts Indicate Transfers To Father."));
        else if (s.ClaimPaidToLabel == QStringLiteral("To Father"))
            doc.DocParagraph(QStringLiteral("Negative Numbers In Tiered Support Indicate Transfers To Mother."));
        else
            doc.DocParagraph(QStringLiteral("Negative Numbers In Tiered Support Indicate Transfers To Parent 2."));
        doc.DocFontSize(10);
        doc.DocFontSize(8);
        doc.DocParagraph(QStringLiteral(
            "The Support Numbers For Fewer Minor Children Than Entered Are Based Upon The Shown Parenting Time "
            "Conditions."));
        doc.DocParagraph(QStringLiteral(
            "You May Need To Run The Program With Redefined Income And Parenting Time Conditions For Accurate Tiered "
            "Support Numbers."));
        doc.DocFontSize(10);
    }

    // Fills the left column with the claimant's obligation to a nonparent custodian; the payer's
    // was written by rightSummary. It goes back up the page to do so, and must therefore run after
    // the summary heights are known.
    void nonparentObligation()
    {
        if (!nonparent())
            return;
        doc.DocY(summaryTopY);
        // Each line ends before the right-hand column.
        const double right = SummaryRightX - blank();
        // The claimant's amounts are stored as money received, so what the claimant pays is
        // negative and is turned round for printing: -120 reads $120.
        if (s.ChildCarePaid == QStringLiteral("Y"))
            within(right, { QStringLiteral(" Day Care Supplement Is ") + Fmt(-s.DayCareSupplement, "$###,##0")
                + QStringLiteral(" Per Mo ") });
        else if (s.ChildCarePaid == QStringLiteral("N"))
            doc.DocParagraph(QStringLiteral(" No Child Day Care Payments Were Indicated"));
        // The premium share is stored as a positive payment, so unlike the day care and medical
        // amounts it is printed without turning the sign.
        within(right, { QStringLiteral(" Health Ins Premium Adjust Is ") + Fmt(s.ClaimCustodianPremiumShare, "$###,##0")
            + QStringLiteral(" Per Mo ") });
        within(right, { QStringLiteral(" Ordinary Medical Care Supplement Is ") + Fmt(-s.OMSupplement, "$###,##0")
            + QStringLiteral(" Per Mo ") });
        doc.DocParagraph(Hyphens61);
        doc.DocParagraph(QStringLiteral(" The Child Support Payments By Guideline Are:"));
        // The share is subtracted inside the brackets because its sign is opposite to the others.
        // With -400, -120 and -15 and a share of 30 the total is 565. Rounding each part first
        // keeps it equal to the sum of the printed lines.
        const double total
            = -(R(s.BaseSupport) + R(s.DayCareSupplement) + R(s.OMSupplement) - R(s.ClaimCustodianPremiumShare));
        within(right, { Fmt(-s.BaseSupport, " $###,##0") + QStringLiteral(" +/- The Supplements = "),
            Fmt(total, "$###,##0") + QStringLiteral(" Per Mo ") });

        // Goes down past both columns again, including a benefit credit that rightSummary may have
        // written under them.
        doc.DocY(summaryBottomY);
        doc.DocParagraph(QString());
        // The claimant's benefit set against the claimant's own total, in the same way as
        // socialSecurityCredit does it. The texts follow one another on a single line, and the
        // result again stops at zero.
        if (s.ClaimChildrenSocialSecurity > 0) {
            const double benefit = monthlyBenefit(s.ClaimChildrenSocialSecurity);
            doc.DocParagraph(QString());
            doc.DocText(QStringLiteral("Child(ren)'s SS Benefit Of"));
            doc.DocText(Fmt(benefit, " $###,##0") + QStringLiteral("/Mo ") + QStringLiteral("Attributable ")
                + s.ClaimPaidToLabel + QStringLiteral(" Is Applied As Credit. "));
            doc.DocText(QStringLiteral("After SS Is Applied, ") + s.ClaimParentLabel + QStringLiteral(" Owes "));
            doc.DocText(Fmt(std::max(total - benefit, 0.0), "$###,##0") + QStringLiteral("/Mo"));
        }
        doc.DocFontSize(8);
        doc.DocParagraph(QString()); // ends the credit's line when there is one
        doc.DocParagraph(QString());
        doc.DocParagraph(QStringLiteral("Each Parent's Support Obligation Is Calculated By Using Other Parent's Income As Zero"));
    }

    // Sets the font name, weight and size itself, so it does not depend on what the last section
    // left. Ending the document here means nothing can be written after it.
    void footer()
    {
        doc.DocFontName(QStringLiteral("Tahoma"));
        doc.DocFontBold(false);
        doc.DocFontSize(8);
        WriteReportFooter(doc, ChildSupportFooterY, ChildSupportReportFooter);
        doc.DocFontSize(10);
        doc.DocEnd();
    }
};

} // namespace

// Reads what the report needs from the windows in one go, so the writing itself does not touch
// them. The text defaults of the structure are passed along as the values to fall back on.
ChildSupportReportWindows GatherChildSupportReportWindows()
{
    ChildSupportReportWindows w;
    w.claimantName = LoadedWindowText("Form5", "ClaimantName", w.claimantName);
    w.caseNumber = LoadedWindowText("Form5", "CaseNumber", w.caseNumber);
    // The two options are read separately. When both come back false, the report calls the parties
    // Parent 1 and Parent 2.
    w.momOption = LoadedWindowOption("Form1", "MomOption");
    w.dadOption = LoadedWindowOption("Form1", "DadOption");
    // These two decide in rightSummary whether a child's benefit may be credited between the
    // parents.
    w.claimRepPayee = LoadedWindowCheck("Form12", "ClaimRepPayee");
    w.payerRepPayee = LoadedWindowCheck("Form13", "PayerRepPayee");
    return w;
}

// The order matters: the table saves the heights the summary starts from, rightSummary must leave
// its end height before leftSummary compares with it, and the tiers and the nonparent part start
// below both.
void PrintChildSupportReport(PreviewDocument& doc, const ChildSupportReportWindows& windows)
{
    Writer w { doc, windows };
    StartReport(doc);
    w.title();
    w.partyHeadings();
    w.caseDataTable();
    w.caseFacts();
    w.obligationHeadings();
    w.rightSummary();
    w.leftSummary();
    w.tieredSupport();
    w.nonparentObligation();
    w.footer();
}

// The gathered values are a temporary that lives until the call returns, which is long enough for
// the Writer that refers to them.
void PrintChildSupportReport(PreviewDocument& doc) { PrintChildSupportReport(doc, GatherChildSupportReportWindows()); }

void PreviewChildSupportReport()
{
    // The windows are read when the preview runs this function, so the report takes their contents
    // as they are at that moment.
    OpenPreview(PreviewKind::ChildSupportReport, [](VbPreview& vs) { PrintChildSupportReport(vs); });
}
