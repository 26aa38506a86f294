/*
 * Draws the outcome of a support calculation into the pictures of Form5: a column of figures for
 * each party, the case data, the supplements, the base support or its tiers, and the notes. All
 * figures come from shared(), so the calculation must have stored them before a draw starts. The
 * two column builders copy them into a Column with the signs turned for that party, and DrawColumn
 * prints it through a Sheet. Some helpers clear their picture and others write on below what is
 * there, so the order of calls in DrawSupportWorksheet matters. The nonparent worksheet draws over
 * part of the first one, and two last calls pass on to the order grids.
 */
#include "childsupport/SupportDrawing.h"

#include "app/Form1.h"
#include "childsupport/BaseSupportSchedule.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/Form5.h"
#include "childsupport/PictureSheet.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "orders/OrderFilling.h"
#include "reports/ReportWriting.h"

#include <cmath>

namespace {

// Custody codes that change what is drawn. Shared adds the nights and the base support
// explanation; ThirdSepHouse switches to one obligation per party.
const QString kShared = QStringLiteral("Shared");
const QString kNonparent = QStringLiteral("ThirdSepHouse");

// Amounts are rounded one by one before they are added, so that a printed total equals the sum of
// the printed parts.
double R(double x) { return RoundDollars(x); }

// The sign is often part of the pattern: "-$##,###,##0" puts a minus before a positive amount, so
// the caller passes the size of a deduction and not a negative number.
QString Fmt(double value, const char* pattern) { return FormatNumber(value, QString::fromLatin1(pattern)); }

// A count written without a pattern: a blank in the place of the sign, one behind.
QString Count(int value) { return StrText(double(value)) + u' '; }

// The case window's role options; a window without them reads as neither.
bool CaseOption(const char* name)
{
    // The control is looked up by its name in text, so renaming it on the form makes this read
    // false without a compile error.
    auto* option = forms().get<Form1>().ctl<VbOptionButton>(QString::fromLatin1(name));
    return option && option->Value();
}

// The representative-payee box of an income window; it starts ticked, so a
// window not loaded reads as ticked.
bool RepPayeeTicked(const char* window, const char* name)
{
    // The window is searched for and not created, so drawing a worksheet does not load an income
    // window as a side effect.
    VbForm* f = forms().find(QString::fromLatin1(window));
    if (!f)
        return true;
    auto* box = f->ctl<VbCheckBox>(QString::fromLatin1(name));
    return !box || box->Value() == 1;
}

// One party's column as both custody modes draw it.
struct Column {
    // Amounts are held as positive sizes where the row's pattern supplies the minus. gross is
    // yearly, while the nets and the rows marked /Mo are monthly.
    float gross = 0, deductions = 0, payroll = 0, stateLocal = 0, federal = 0, credits = 0;
    float preAdjustNet = 0, manualAdjust = 0, secondFamilyAdjust = 0, monthlyNet = 0;
    float netDayCare = 0, healthPaid = 0;
    // Signed for this column: the payer's side shows the minus sign.
    float dayCare = 0, premiumAdjust = 0, base = 0, om = 0;
    // Monthly net after the base support has been added for the claimant or taken off for the
    // other party.
    float netIncome = 0;
    // A fraction of one, which the percent pattern multiplies: 0.625 is shown as 62.5%.
    float incomeShare = 0;
    QString filingStatus;
    // Row 11: 0 absent, 1 the fixed "-$0", 2 the adjustment.
    int manualRow = 0;
    // Row 12: 0 absent, 1 the second-family row, 2 a blank row.
    int secondFamilyRow = 0;
    // Set when neither party has a second-family row, so that the column still has the same number
    // of lines.
    bool blankBeforeShare = false;
};

// Prints one party's column from top to bottom. The two columns stand for comparison, so a row
// that applies to one party must leave a blank line in the other; anyDeductions, manualRow and
// secondFamilyRow carry that knowledge in.
void DrawColumn(Sheet& s, const Column& c, bool anyDeductions, bool nonparent)
{
    // For a joint return the two tax rows are marked as prorated; the amounts themselves arrive
    // already divided and are not changed here.
    const bool prorated = c.filingStatus == QStringLiteral("MFJ");
    s.clear();
    s.row(QStringLiteral(" Gross Income"), Fmt(c.gross, "$##,###,##0"));
    // True for both columns as soon as either party has deductions. With 2,000 for one party and 0
    // for the other, the second column gets an empty line here and its later rows stay level.
    if (anyDeductions) {
        if (c.deductions > 0) {
            // A reference, so the label text is also left in the shared values and not just drawn.
            QString& label = shared().DeductionsLabel;
            label = QStringLiteral(" Allowable Deductions");
            s.row(label, Fmt(c.deductions, "-$##,###,##0"));
        } else {
            s.end();
        }
    }
    s.row(QStringLiteral(" FICA/SE"), Fmt(c.payroll, "-$##,###,##0"));
    s.text(QStringLiteral(" State/Local Tax"));
    if (prorated)
        s.remark(QStringLiteral(" (prorated)"));
    // A negative state tax is money coming back and is turned into a plus: 300 shows as -$300, and
    // -300 shows as +$300.
    s.value(c.stateLocal >= 0 ? Fmt(c.stateLocal, "-$##,###,##0") : Fmt(-double(c.stateLocal), "+$##,###,##0"));
    s.text(QStringLiteral(" Federal Tax"));
    if (prorated)
        s.remark(QStringLiteral(" (prorated)"));
    s.value(Fmt(c.federal, "-$##,###,##0"));
    s.text(QStringLiteral(" Tax Credits"));
    s.remark(QStringLiteral(" (except care credit)"));
    s.value(Fmt(c.credits, "+$##,###,##0"));
    s.rule();
    // The net is kept by the month and this row shows it by the year: 2,500 a month gives $30,000.
    const float preAdjustIncome = c.preAdjustNet * 12.0f;
    s.row(QStringLiteral(" Pre Adj Income"), Fmt(preAdjustIncome, "$##,###,##0"));
    s.rule();
    s.row(QStringLiteral(" Pre Adj Net/Mo"), Fmt(c.preAdjustNet, "$##,###,##0"));
    // A positive adjustment lowers the net and is shown with a minus; a negative one raises it, so
    // its sign is turned and it prints as a plain amount.
    if (c.manualRow == 1)
        s.row(QStringLiteral(" Manual Adj/Mo"), QStringLiteral("-$0"));
    else if (c.manualRow == 2)
        s.row(QStringLiteral(" Manual Adj/Mo"),
            c.manualAdjust > 0 ? Fmt(c.manualAdjust, "-$##,###,##0") : Fmt(-double(c.manualAdjust), "$##,###,##0"));
    if (c.secondFamilyRow == 1)
        s.row(QStringLiteral(" 2nd Fam Adj/Mo"), Fmt(c.secondFamilyAdjust, "-$##,###,##0"));
    else if (c.secondFamilyRow == 2)
        s.end();
    s.rule();
    s.row(QStringLiteral(" Adj Net/Mo"), Fmt(c.monthlyNet, "$##,###,##0"));
    // Nonparent custody drops this row and the health insurance row below. Both columns get the
    // same flag, so they lose the same lines.
    if (!nonparent)
        s.row(QStringLiteral(" Net Day Care Paid/Mo"), Fmt(c.netDayCare, "-$##,###,##0"));
    // The transfers are signed by the whole dollars shown: a few cents the
    // party pays is no payment, not "-$0".
    s.row(QStringLiteral(" Day Care Supplement/Mo"), Fmt(R(c.dayCare), "$##,###,##0"));
    if (!nonparent)
        s.row(QStringLiteral(" Health Ins Paid/Mo"), Fmt(c.healthPaid, "-$##,###,##0"));
    s.row(QStringLiteral(" Health Ins Premium Adjust/Mo"), Fmt(R(c.premiumAdjust), "$##,###,##0"));
    s.row(QStringLiteral(" Base Child Support/Mo"), Fmt(R(c.base), "$##,###,##0"));
    s.row(QStringLiteral(" Ord Medical Supplement/Mo"), Fmt(R(c.om), "$##,###,##0"));
    s.rule();
    s.row(QStringLiteral(" Net Income/Mo"), Fmt(c.netIncome, "$##,###,##0"));
    if (c.blankBeforeShare)
        s.end();
    s.row(QStringLiteral(" Pays Additional Medical At"), Fmt(c.incomeShare, "##.0%"));
}

// The reasonable health-coverage notes under a column, in regular weight.
void DrawCoverageNotes(Sheet& s, const Column& c)
{
    // Works from the adjusted net (n), the premium paid (h) and the net left after all transfers
    // (a). The first test that applies ends the notes, so the order of the tests decides which
    // text appears.
    const QString exceeds = QStringLiteral(" Health Ins Paid Exceeds Reasonable Standard");
    const float n = c.monthlyNet, h = c.healthPaid, a = c.netIncome;
    const double reasonable = MaxReasonablePremium(c.gross);
    // Below this monthly net no maximum cost is printed, and a premium paid at all counts as
    // exceeding the standard.
    if (n < 1238) {
        if (h > 0)
            s.end(exceeds);
        s.end(QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Lev."));
        return;
    }
    // Asks whether raising the premium to the reasonable maximum would take the party below half
    // of the adjusted net. With n 3000, h 200, a maximum of 300 and a 1550, the extra 100 is more
    // than the 50 left above 1500, so the branch is taken.
    if (h > 0 && reasonable - double(h) > double(a) - double(n) * 0.5) {
        const double drop = double(n) - double(a);
        // The two lines appear when more than half is already gone. In the example above the drop
        // is 1450 against 1500, so no note is drawn; with a at 1400 the drop is 1600 and both
        // lines are.
        if (Sng(drop) > Sng(double(n) * 0.5)) {
            s.end(exceeds);
            s.end(QStringLiteral(" Support, Ins, & Day Care Exceeds 50% of Adj Net"));
        }
        return;
    }
    if (h > 0 && PremiumWithinReasonableCost(h, c.gross))
        s.end(QStringLiteral(" Health Ins Paid Meets MCSFM Reasonable Standard"));
    else if (h > 0)
        s.end(exceeds);
    s.row(QStringLiteral(" Max. Reasonable Ins Cost/Mo (6% of Gross) "), Fmt(reasonable, "$##,###,##0"));
}

// Turns the shared state into this party's row. State 1 gives both parties the fixed "-$0" and 4
// gives both their adjustment. State 2 gives the claimant the adjustment and the other party
// "-$0", and 3 is the mirror of that, so the columns keep equal length.
int ManualRow(int16_t state, bool claimant)
{
    if (state == 1 || state == (claimant ? 3 : 2))
        return 1;
    if (state == 4 || state == (claimant ? 2 : 3))
        return 2;
    return 0;
}

// Status 2 is the claimant's second family, 3 the other party's and 4 both. The party without one
// gets a blank row. Status 1 returns 0 here and is made up for by blankBeforeShare, so statuses 1
// to 4 each add one line to both columns.
int SecondFamilyRow(int16_t status, bool claimant)
{
    if (status == 4 || status == (claimant ? 2 : 3))
        return 1;
    if (status == (claimant ? 3 : 2))
        return 2;
    return 0;
}

// The shared transfers are positive when money goes to the claimant, so they are taken over here
// with their sign unchanged.
Column ClaimantColumn(bool nonparent)
{
    const auto& s = shared();
    Column c;
    c.gross = s.ClaimGrossIncome;
    c.deductions = s.ClaimAllowableDeductions;
    c.payroll = s.ClaimPayrollTax;
    c.stateLocal = s.ClaimStateLocalTax;
    c.federal = s.ClaimFederalTax;
    c.credits = s.ClaimTaxCredits;
    c.preAdjustNet = s.ClaimPreAdjustNet;
    c.manualAdjust = s.ClaimManualNetAdjust;
    c.secondFamilyAdjust = s.ClaimSecondFamilyAdjust;
    c.monthlyNet = s.ClaimMonthlyNet;
    c.netDayCare = s.ClaimNetDayCare;
    c.healthPaid = s.ClaimHealthPremium;
    c.dayCare = s.DayCareSupplement;
    // In nonparent custody the premium is not a transfer between the parties but the claimant's
    // own share paid out, hence the minus.
    c.premiumAdjust = nonparent ? -s.ClaimCustodianPremiumShare : s.HealthPremiumAdjust;
    c.base = s.BaseSupport;
    c.om = s.OMSupplement;
    // What is left once the base support is paid as ordered, in whole dollars
    // as every other term: an unrounded half would show a dollar the party lacks.
    c.netIncome = Sng(double(s.ClaimNetBeforeBaseSupport) + R(s.BaseSupport));
    c.incomeShare = s.ClaimIncomeShare;
    c.filingStatus = s.ClaimFilingStatus;
    c.manualRow = ManualRow(s.IncomeAdjustState, true);
    c.secondFamilyRow = SecondFamilyRow(s.SecondFamilyStatus, true);
    c.blankBeforeShare = s.SecondFamilyStatus == 1;
    return c;
}

// The mirror of ClaimantColumn: the same shared transfer with its sign turned. A base support of
// 400 shows as $400 in the claimant's column and as -$400 here, and is subtracted from this
// party's net. A row added to one builder belongs in the other as well.
Column OtherPartyColumn(bool nonparent)
{
    const auto& s = shared();
    Column c;
    c.gross = s.PayerGrossIncome;
    c.deductions = s.PayerAllowableDeductions;
    c.payroll = s.PayerPayrollTax;
    c.stateLocal = s.PayerStateLocalTax;
    c.federal = s.PayerFederalTax;
    c.credits = s.PayerTaxCredits;
    c.preAdjustNet = s.PayerPreAdjustNet;
    c.manualAdjust = s.PayerManualNetAdjust;
    c.secondFamilyAdjust = s.PayerSecondFamilyAdjust;
    c.monthlyNet = s.PayerMonthlyNet;
    c.netDayCare = s.PayerNetDayCare;
    c.healthPaid = s.PayerHealthPremium;
    c.dayCare = -s.DayCareSupplement;
    c.premiumAdjust = nonparent ? -s.PayerCustodianPremiumShare : -s.HealthPremiumAdjust;
    c.base = -s.BaseSupport;
    c.om = -s.OMSupplement;
    c.netIncome = Sng(double(s.PayerNetBeforeBaseSupport) - R(s.BaseSupport));
    c.incomeShare = s.PayerIncomeShare;
    c.filingStatus = s.PayerFilingStatus;
    c.manualRow = ManualRow(s.IncomeAdjustState, false);
    c.secondFamilyRow = SecondFamilyRow(s.SecondFamilyStatus, false);
    c.blankBeforeShare = s.SecondFamilyStatus == 1;
    return c;
}

// Deductions are tested for both parties and not just for the column being drawn, which is what
// keeps the two columns level.
void DrawPartyColumn(VbPictureBox& picture, const Column& c, bool nonparent)
{
    const auto& s = shared();
    Sheet sheet(picture);
    DrawColumn(sheet, c, s.ClaimAllowableDeductions > 0 || s.PayerAllowableDeductions > 0, nonparent);
    // The coverage notes are written in regular weight. Bold goes back on afterwards because the
    // setting stays with the picture and the next draw starts from it.
    sheet.bold(false);
    if (!nonparent && s.ReasonableCoverageDisplay == QStringLiteral("Show"))
        DrawCoverageNotes(sheet, c);
    sheet.bold(true);
}

// Does not clear the picture, so the caller must do that first. It also stores the two adjustment
// texts it composes in the shared values.
void DrawCaseData(VbPictureBox& picture)
{
    auto& s = shared();
    Sheet p(picture);
    // Tab stops for the equals signs, measured from sample labels in the picture's current font,
    // so they move with the font size.
    const float t1 = p.width(QStringLiteral("Parent 1's Exemptions "));
    const float t2 = p.width(QStringLiteral("Parent 1's % Of Nights "));
    p.text(QStringLiteral(" Number Of Minors"));
    p.at(t1);
    p.text(QStringLiteral(" = "));
    p.end(Count(s.MinorChildren));
    p.end(QStringLiteral(" St. Exempts/Children < Age 17"));
    p.end(u' ' + s.ClaimParentLabel + QStringLiteral(" = ") + QString::number(s.ClaimExemptionsAtRun) + u'/'
        + QString::number(s.ClaimChildrenUnder17));
    p.end(u' ' + s.PayerParentLabel + QStringLiteral(" = ") + QString::number(s.PayerExemptionsAtRun) + u'/'
        + QString::number(s.PayerChildrenUnder17));
    if (s.CustodyCode == kShared) {
        p.end();
        p.end(QStringLiteral("    - Av. Parenting Time - "));
        const auto timeLine = [&](const QString& label, const char* what, const QString& value) {
            p.text(u' ' + label + QString::fromLatin1(what));
            p.at(t2);
            p.text(QStringLiteral(" = "));
            p.end(value);
        };
        timeLine(s.ClaimParentLabel, "'s Av. Nights", Fmt(s.ClaimAverageNights, "##0.0"));
        timeLine(s.PayerParentLabel, "'s Av. Nights", Fmt(s.PayerAverageNights, "##0.0"));
        // The share of a 365-day year: 146 average nights give 0.4 and print as 40.0%.
        timeLine(s.ClaimParentLabel, "'s % Of Nights", Fmt(Sng(s.ClaimAverageNights / 365.0f), "##0.0%"));
        timeLine(s.PayerParentLabel, "'s % Of Nights", Fmt(Sng(s.PayerAverageNights / 365.0f), "##0.0%"));
    }
    switch (s.SecondFamilyStatus) {
    case 2:
        s.SecondFamilyAdjText = s.ClaimParentLabel;
        break;
    case 3:
        s.SecondFamilyAdjText = s.PayerParentLabel;
        break;
    case 4:
        s.SecondFamilyAdjText = QStringLiteral("Both");
        break;
    default:
        s.SecondFamilyAdjText = QStringLiteral("None");
        break;
    }
    p.end(QStringLiteral(" 2nd Family Adj = ") + s.SecondFamilyAdjText);
    switch (s.IncomeAdjustState) {
    case 1:
        s.ManualIncomeAdjText = QStringLiteral("None");
        break;
    case 2:
        s.ManualIncomeAdjText = s.ClaimParentLabel;
        break;
    case 3:
        s.ManualIncomeAdjText = s.PayerParentLabel;
        break;
    case 4:
        s.ManualIncomeAdjText = QStringLiteral("Both");
        break;
    default:
        break;
    }
    p.end(QStringLiteral(" Manual Inc Adj = ") + s.ManualIncomeAdjText);
    p.end();
    p.end(u' ' + s.ClaimParentLabel + QStringLiteral("'s File Status: ") + FilingStatusAbbreviation(s.ClaimFilingStatus));
    p.end(u' ' + s.PayerParentLabel + QStringLiteral("'s File Status: ") + FilingStatusAbbreviation(s.PayerFilingStatus));
}

// ", To Mother" by the sign of the amount in whole dollars: an amount shown
// as $0 goes to nobody. Nothing in nonparent custody.
QString Direction(float amount, bool nonparent)
{
    // A positive amount goes to the claimant and a negative one to the other party. An amount of
    // 0.30 rounds to 0 and gets no direction, in agreement with the $0 printed beside it.
    const double shown = RoundDollars(amount);
    if (nonparent || shown == 0)
        return QString();
    return QStringLiteral(", ") + (shown > 0 ? shared().ClaimPaidToLabel : shared().PayerPaidToLabel);
}

// Amounts are printed without a sign, and the words behind them name the receiver. In nonparent
// custody nobody is named, and the other party's own premium share takes the place of the
// adjustment.
void DrawSupplements(VbPictureBox& picture, bool nonparent)
{
    const auto& s = shared();
    Sheet p(picture);
    p.clear();
    if (s.ChildCarePaid != QStringLiteral("N"))
        p.line(QStringLiteral(" Day Care Supplement Is ") + Fmt(std::fabs(s.DayCareSupplement), "$###,##0")
            + QStringLiteral(" Per Mo") + Direction(s.DayCareSupplement, nonparent));
    else
        p.line(QStringLiteral(" No Child Day Care Payments Were Indicated"));
    if (!nonparent)
        p.line(QStringLiteral(" Health Ins Premium Adjust Is ") + Fmt(std::fabs(s.HealthPremiumAdjust), "$###,##0")
            + QStringLiteral(" Per Mo") + Direction(s.HealthPremiumAdjust, false));
    else
        p.line(QStringLiteral(" Health Ins Premium Adjust Is ") + Fmt(s.PayerCustodianPremiumShare, "$###,##0")
            + QStringLiteral(" Per Mo"));
    p.line(QStringLiteral(" Ordinary Medical Care Supplement Is ") + Fmt(std::fabs(s.OMSupplement), "$###,##0")
        + QStringLiteral(" Per Mo") + Direction(s.OMSupplement, nonparent));
    p.line(QStringLiteral(" The Child Support Payments By Guideline Are:"));
    // The signed sum decides who is named as receiver. Base 400, day care 100, medical 20 and a
    // premium adjustment of -50 give 470, which goes to the claimant; a sum of exactly 0 names
    // nobody.
    const double direction = R(s.BaseSupport) + R(s.DayCareSupplement) + R(s.OMSupplement) + R(s.HealthPremiumAdjust);
    const double total = R(s.BaseSupport) + R(s.DayCareSupplement) + R(s.OMSupplement)
        + R(nonparent ? s.PayerCustodianPremiumShare : s.HealthPremiumAdjust);
    QString last = Fmt(std::fabs(s.BaseSupport), " $###,##0") + QStringLiteral(" +/-  The Supplements = ")
        + Fmt(std::fabs(total), "$###,##0") + QStringLiteral(" Per Mo ");
    if (!nonparent && direction < 0)
        last += s.PayerPaidToLabel;
    else if (!nonparent && direction > 0)
        last += s.ClaimPaidToLabel;
    p.line(last);
}

// Shows how the net transfer of shared custody comes about, from both base obligations and the
// nights. The net itself is read from the shared BaseSupport and not worked out again here.
void DrawBaseSupportExplanation(VbPictureBox& picture)
{
    const auto& s = shared();
    Sheet p(picture);
    p.clear();
    p.line(s.PayerParentLabel + QStringLiteral("'s") + QStringLiteral(" Base Support Is ")
        + Fmt(s.PayerBaseObligation, "$###,##0") + QStringLiteral(" Per Mo "));
    p.line(s.ClaimParentLabel + QStringLiteral("'s") + QStringLiteral(" Base Support Is ")
        + Fmt(s.ClaimBaseObligation, "$###,##0") + QStringLiteral(" Per Mo "));
    // Raising the nights to the power 2.5 favours the party with more of them. Nights of 292 and
    // 73 stand 4 to 1, which becomes 32 to 1, so the factors are .970 and .030. With obligations
    // of 660 for the other party and 330 for the claimant, that is 640 minus 10, or 630.
    const double c = std::pow(double(s.ClaimFormulaNights), 2.5);
    const double o = std::pow(double(s.PayerFormulaNights), 2.5);
    // No nights on either side leaves nothing to share: both factors show 0.
    const double f1 = c + o > 0 ? c / (c + o) : 0;
    const double f2 = c + o > 0 ? o / (c + o) : 0;
    p.line(QStringLiteral("(") + Fmt(f1, ".##0") + QStringLiteral(" Of ") + Fmt(s.PayerBaseObligation, "$###,##0")
        + QStringLiteral(") Minus (") + Fmt(f2, ".##0") + QStringLiteral(" Of ")
        + Fmt(s.ClaimBaseObligation, "$###,##0") + QStringLiteral(") Is The Net Transfer"));
    QString net = QStringLiteral("Net Base Child Support Is ") + Fmt(std::fabs(s.BaseSupport), "$###,##0")
        + QStringLiteral(" Per Mo");
    // Whole dollars first: a few cents either way is no transfer.
    const double shownBase = RoundDollars(s.BaseSupport);
    if (shownBase > 0)
        net += u' ' + s.ClaimPaidToLabel;
    else if (shownBase < 0)
        net += u' ' + s.PayerPaidToLabel;
    p.line(net);
    p.line(s.BaseSupport >= 0 ? QStringLiteral("Sum of Days to the 2.5 Power Formula")
                             : QStringLiteral("Sum of Days to the 2.5 PowerFormula"));
}

// Lists the support for each family size from the present number of children down to one. It uses
// the same picture as the base support explanation and clears it, so with tiers on the explanation
// is replaced.
void DrawTiers(Form5& f)
{
    const auto& s = shared();
    Sheet p(*f.Picture2);
    p.clear();
    const float t3 = p.width(QStringLiteral("6 Children: "));
    static const char* const labels[] = { "1 Child: ", "2 Children: ", "3 Children: ", "4 Children: ", "5 Children: ",
        "6 Children: " };
    // Three minors give the lines for 3, 2 and 1. More than six start at 6, the last label in the
    // table; the line for one child is drawn whatever the count.
    for (int k = 6; k >= 1; --k) {
        if (k > 1 && s.MinorChildren < k)
            continue;
        p.text(QString::fromLatin1(labels[k - 1]));
        p.at(t3);
        // Whole dollars first: a tier a few cents below zero is no transfer.
        p.line(QStringLiteral(" Base Support/Mo Is ") + Fmt(RoundDollars(TierBaseSupport(k)), "$###,##0")
            + QStringLiteral(" & Ord. Med. Is ") + Fmt(RoundDollars(TierOMSupplement(k)), "$###,##0"));
    }
    // Without minors the tier notes are left out and the notes picture is not touched.
    if (s.MinorChildren < 1)
        return;
    // Must run before DrawNotes, which adds its lines below these; the clear here would wipe
    // anything drawn earlier.
    Sheet notes(*f.Picture3);
    notes.clear();
    // Negative tiers go to the other party, so the note names the opposite of the claimant's
    // label.
    if (s.ClaimPaidToLabel == QStringLiteral("To Mother"))
        notes.line(QStringLiteral("Negative Numbers In Tiered Support Amounts Indicate Transfers To Father."));
    else if (s.ClaimPaidToLabel == QStringLiteral("To Father"))
        notes.line(QStringLiteral("Negative Numbers In Tiered Support Indicate Transfers To Mother."));
    else
        notes.line(QStringLiteral("Negative Numbers In Tiered Support Indicate Transfers To Parent 2."));
    // The longer note is wider than the picture at some screens: drawn smaller.
    if (s.MinorChildren >= 2)
        notes.line(QStringLiteral(
            "You May Need To Run The Program With Redefined Income And Parenting Conditions For Accurate Tiered "
            "Support Numbers."));
}

// "Child(ren)'s SS Benefit Of $300/Mo Attributable To Father Is Applied As
// Credit. After SS Is Applied, Father Owes $355/Mo"
QString SocialSecurityCredit(float yearlyBenefit, double total, const QString& paidTo, const QString& parent)
{
    // The benefit is stored by the year: 3600 gives 300 a month, and a total of 655 leaves 355
    // owed. A benefit larger than the support leaves 0 and never a negative debt.
    const double benefit = R(Sng(double(yearlyBenefit) / 12.0));
    const double owed = std::max(total - benefit, 0.0);
    return QStringLiteral("Child(ren)'s SS Benefit Of") + Fmt(benefit, " $###,##0") + QStringLiteral("/Mo ")
        + QStringLiteral("Attributable ") + paidTo + QStringLiteral(" Is Applied As Credit. ")
        + QStringLiteral("After SS Is Applied, ") + parent + QStringLiteral(" Owes ") + Fmt(owed, "$###,##0")
        + QStringLiteral("/Mo");
}

// Normally writes on below the tier notes. It clears first in nonparent custody, and when both
// parties' children draw benefits.
void DrawNotes(VbPictureBox& picture, bool nonparent)
{
    const auto& s = shared();
    Sheet p(picture);
    if (nonparent) {
        p.clear();
        p.line(QStringLiteral("Each Parent's Support Obligation Is Calculated By Using Other Parent's Income As Zero"));
    }
    if (s.PayerChildrenSocialSecurity > 0 && s.ClaimChildrenSocialSecurity > 0)
        p.clear();
    // The sign tells who owes, and total is the amount owed. In nonparent custody total takes the
    // other party's premium share instead of the adjustment.
    const double direction = R(s.BaseSupport) + R(s.DayCareSupplement) + R(s.OMSupplement) + R(s.HealthPremiumAdjust);
    const double total = std::fabs(R(s.BaseSupport) + R(s.DayCareSupplement) + R(s.OMSupplement)
        + R(nonparent ? s.PayerCustodianPremiumShare : s.HealthPremiumAdjust));
    // The credit belongs to the party who pays. A positive direction means the other party owes,
    // so that party's benefit counts; the test below covers the claimant with a negative one. At
    // most one of the two lines can appear, and outside nonparent custody the payee box must be
    // ticked too.
    if (s.PayerChildrenSocialSecurity > 0 && direction > 0
        && (nonparent || RepPayeeTicked("Form13", "PayerRepPayee")))
        p.line(SocialSecurityCredit(s.PayerChildrenSocialSecurity, total, s.PayerPaidToLabel, s.PayerParentLabel));
    if (s.ClaimChildrenSocialSecurity > 0 && direction < 0
        && (nonparent || RepPayeeTicked("Form12", "ClaimRepPayee")))
        p.line(SocialSecurityCredit(s.ClaimChildrenSocialSecurity, total, s.ClaimPaidToLabel, s.ClaimParentLabel));
}

// The notes picture shows two lines: notes that need more (a benefit credit
// below the two tier notes) are drawn again smaller, every line inside it,
// rather than leaving the credit out of sight.
void KeepNotesInside(VbPictureBox& p)
{
    // The drawing position stands below the last line, so when it is still within the picture
    // everything fits and nothing is redrawn.
    if (p.CurrentY <= p.ScaleHeight())
        return;
    // Taken before Cls, since the lines are needed again after the picture has been emptied.
    const QStringList lines = p.drawnLines();
    const float size = p.FontSize();
    // Goes down in steps of 5 percent until all lines fit in height, stopping at size 1 so the
    // loop ends. Four lines in the room of two need about half the size. A line still too wide is
    // narrowed further by Sheet::line.
    for (float smaller = size; float(lines.size()) * p.TextHeight() > p.ScaleHeight() && smaller > 1;) {
        smaller = std::max(1.0f, smaller * 0.95f);
        p.setFontSize(smaller);
    }
    p.Cls();
    Sheet notes(p);
    for (const QString& line : lines)
        notes.line(line);
    // The old size goes back so that the next run starts from it and the notes do not shrink from
    // run to run.
    p.setFontSize(size);
}

void SetPartyCaptions(Form5& f)
{
    const auto& s = shared();
    const bool nonparent = s.CustodyCode == kNonparent;
    // With any other custody code the captions stay as they are.
    if (s.CustodyCode != kShared && !nonparent && s.CustodyCode != QStringLiteral("NoMinors"))
        return;
    // The options tell which parent the claimant is; with neither set, the neutral names remain.
    QString claim = QStringLiteral("Parent 1"), other = QStringLiteral("Parent 2");
    if (CaseOption("DadOption")) {
        claim = QStringLiteral("Father");
        other = QStringLiteral("Mother");
    } else if (CaseOption("MomOption")) {
        claim = QStringLiteral("Mother");
        other = QStringLiteral("Father");
    }
    if (nonparent) {
        f.Frame1->setCaption(claim + QStringLiteral(" (Nonparent Custody)"));
        f.Frame2->setCaption(other + QStringLiteral(" (Nonparent Custody)"));
    } else {
        // Without minor children the columns are still the two parties'.
        f.Frame1->setCaption(QStringLiteral("Claimant - ") + claim + u' ');
        f.Frame2->setCaption(QStringLiteral("Other Party - ") + other + u' ');
    }
}

// Nonparent custody has no net transfer, so the two lower frames change from support and
// supplements to one obligation for each parent. Both cases set both captions, so none is left
// over from an earlier run.
void SetLowerCaptions(Form5& f, bool nonparent)
{
    if (!nonparent) {
        f.Frame7->setCaption(QStringLiteral("Base Child Support      "));
        f.Frame5->setCaption(QStringLiteral("Child Care and Health Supplements"));
        return;
    }
    QString claim = QStringLiteral("Parent 1 Obligation      "), other = QStringLiteral("Parent 2 Obligation      ");
    if (CaseOption("MomOption")) {
        claim = QStringLiteral("Mother's Obligation      ");
        other = QStringLiteral("Father's Obligation      ");
    } else if (CaseOption("DadOption")) {
        claim = QStringLiteral("Father's Obligation      ");
        other = QStringLiteral("Mother's Obligation      ");
    }
    f.Frame7->setCaption(claim);
    f.Frame5->setCaption(other);
}

} // namespace

// The order matters. Pictures 3 and 7 are emptied first because DrawCaseData and DrawNotes can
// write without clearing. The tiers come after the base support explanation, whose picture they
// take over, and before the notes, which go below theirs. The height check comes last, when all
// note lines are there.
void DrawSupportWorksheet()
{
    // Drawn whether the window is shown or not: the bonus calculators read it hidden.
    Form5& f = forms().get<Form5>();
    const auto& s = shared();
    const bool nonparent = s.CustodyCode == kNonparent;
    f.Picture3->Cls();
    f.Picture7->Cls();
    SetPartyCaptions(f);
    DrawPartyColumn(*f.Picture5, ClaimantColumn(nonparent), nonparent);
    DrawPartyColumn(*f.Picture6, OtherPartyColumn(nonparent), nonparent);
    DrawCaseData(*f.Picture7);
    DrawSupplements(*f.Picture1, nonparent);
    if (s.CustodyCode == kShared)
        DrawBaseSupportExplanation(*f.Picture2);
    else if (!nonparent)
        // No family-size support to explain: nothing of an earlier case may stay.
        f.Picture2->Cls();
    if (s.ShowTiers == 1)
        DrawTiers(f);
    SetLowerCaptions(f, nonparent);
    DrawNotes(*f.Picture3, nonparent);
    KeepNotesInside(*f.Picture3);
}

// Draws the claimant's obligation and expects the shared transfers to be negative, as amounts the
// claimant pays; the signs are turned for printing. It runs after DrawSupportWorksheet, whose
// notes and other party's column it leaves standing.
void DrawNonparentWorksheet()
{
    Form5& f = forms().get<Form5>();
    const auto& s = shared();
    // The premium share is a positive cost, so it is subtracted from the negative sum. Base -400,
    // day care -100 and medical -20 make -520; a share of 50 brings it to -570, printed as $570.
    const double owedSum = R(s.BaseSupport) + R(s.DayCareSupplement) + R(s.OMSupplement);
    const double total = std::fabs(owedSum - R(s.ClaimCustodianPremiumShare));

    Sheet p(*f.Picture2);
    p.clear();
    if (s.ChildCarePaid != QStringLiteral("N"))
        p.line(QStringLiteral(" Day Care Supplement Is ") + Fmt(-double(s.DayCareSupplement), "$###,##0")
            + QStringLiteral(" Per Mo "));
    else
        p.line(QStringLiteral(" No Child Day Care Payments Were Indicated"));
    p.line(QStringLiteral(" Health Ins Premium Adjust Is ") + Fmt(s.ClaimCustodianPremiumShare, "$###,##0")
        + QStringLiteral(" Per Mo "));
    p.line(QStringLiteral(" Ordinary Medical Care Supplement Is ") + Fmt(-double(s.OMSupplement), "$###,##0")
        + QStringLiteral(" Per Mo "));
    p.line(QStringLiteral(" The Child Support Payments By Guideline Are:"));
    p.line(Fmt(-double(s.BaseSupport), " $###,##0") + QStringLiteral("  +/-  The Supplements = ")
        + Fmt(total, "$###,##0") + QStringLiteral(" Per Mo "));

    // Added below the notes already drawn, without a clear, so the height has to be checked again.
    if (s.ClaimChildrenSocialSecurity > 0 && owedSum < 0) {
        Sheet notes(*f.Picture3);
        notes.line(SocialSecurityCredit(s.ClaimChildrenSocialSecurity, total, s.ClaimPaidToLabel, s.ClaimParentLabel));
        KeepNotesInside(*f.Picture3);
    }

    // Redrawn because this column must match the claimant's figures now in the shared values;
    // Picture6 is not touched.
    DrawPartyColumn(*f.Picture5, ClaimantColumn(true), true);
}

// Both grids are filled by the same routine, and the argument picks the copy.
void FillUCSOAmounts() { FillSupportGrid(SupportGridCopy::Order); }
void FillAddendumAmounts() { FillSupportGrid(SupportGridCopy::Addendum); }
