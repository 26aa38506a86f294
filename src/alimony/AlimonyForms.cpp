/*
 * Carries the alimony model's calls onto the program's real windows and draws what a run leaves in
 * the shared values. A run from the case window installs the adapter, has the case scored, then
 * starts the computation, which calls back through AlimonyWindows for tax runs, notes and drawing.
 * Where the claimant's side has tips or overtime, the model folds them into wages for a first run
 * and puts them back for a second, so folding must come before restoring. Figures pass between the
 * steps through shared(), and the drawing functions mostly just read them.
 */
#include "alimony/AlimonyForms.h"

#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindows.h"
#include "alimony/Form3.h"
#include "alimony/FormBonusAlm.h"
#include "app/Box.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "calculators/WholeFigures.h"
#include "childsupport/PictureSheet.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "pension_business/BusinessDialog.h"
#include "reports/ReportWriting.h"
#include "tax/TaxRunWindows.h"

#include <array>

namespace {

// These spellings have to equal the ones in AlimonyModel.cpp, because both files branch on the
// same CustodyCode.
const QString kShared = QStringLiteral("Shared");
const QString kNoMinors = QStringLiteral("NoMinors");
const QString kNonparent = QStringLiteral("ThirdSepHouse");

QString Fmt(double value, const char* pattern) { return FormatNumber(value, QString::fromLatin1(pattern)); }

QString WholeDollars(double value) { return Fmt(value, "$###,###"); }

// The texts a fold overwrites in one column, to be put back as entered.
struct ColumnTexts {
    QString earned, tips, ot;
    QString aWages, bWages, cWages, aTips, bTips, cTips;
};

class AlimonyFormsWindows final : public AlimonyWindows {
public:
    TaxRunControls TaxControls() override { return TaxRunControlsFromWindows(); }
    void NetIncomes(const float& alimony) override { CalculateNetIncomesOnWindows(alimony); }
    // The model reads this only while AwardModified is "Y"; CalculateCaseScore sets that back to
    // "N".
    QString NewAward() override
    {
        // The typed award lives only in the result window; closed, none is typed.
        auto* f = static_cast<Form3*>(forms().find(QString::fromLatin1(Form3::FormName)));
        return f ? f->NewAward->Text() : QString();
    }
    void ShowCaseScore(const QString& text) override { forms().get<Form3>().CaseScore->setText(text); }
    void ShowCaseStrength(const QString& text) override { Write(*forms().get<Form3>().Picture1, text); }
    void ShowTaxNote(const QString& text) override { Write(*forms().get<Form3>().Picture9, text); }
    void FoldClaimantTips() override;
    void RestoreClaimantTips() override;
    // The leading colons pick the free function; without them the member would call itself without
    // end.
    void ShowAlimonyResults() override { ::ShowAlimonyResults(); }

private:
    // Each carriage return and line feed starts a new line.
    static void Write(VbPictureBox& p, const QString& text)
    {
        p.Cls();
        // CaseStrengthFor joins its longer texts with this pair. A text without the pair prints as
        // one line, and an empty one as a single blank line.
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            p.Print(line);
    }
    // Index 0 holds the claimant's column and 1 the new spouse's. The texts mean something only
    // between a fold and its restore: a second fold in between would keep the folded figures as if
    // they had been entered.
    std::array<ColumnTexts, 2> kept_;
};

// Moves employee tips and overtime into the earned box, and each business's tips into that
// business's wages, so the income stays while the tips and overtime boxes read 0. Wages of 30,000
// with tips of 5,000 and overtime of 1,000 become "$36,000". The windows then recalculate, so that
// the run that follows works on the folded figures.
void AlimonyFormsWindows::FoldClaimantTips()
{
    auto& s = shared();
    IncomeForm& income = IncomeFormOf(0);
    BusinessDialog& business = BusinessDialogOf(0);
    for (int16_t col = 0; col < 2; ++col) {
        const size_t c = size_t(col);
        ColumnTexts& k = kept_[c];
        // All nine texts of the column are taken before its first box is overwritten. Kept as text
        // and not as numbers, they bring back cents and the typed form that the whole-dollar
        // folding drops.
        k.earned = income.box(IncomeItem::Earned, col)->Text();
        k.tips = income.box(IncomeItem::Tips, col)->Text();
        k.ot = income.box(IncomeItem::OT, col)->Text();
        k.aWages = business.AWages[c]->Text();
        k.bWages = business.BWages[c]->Text();
        k.cWages = business.CWages[c]->Text();
        k.aTips = business.ATips[c]->Text();
        k.bTips = business.BTips[c]->Text();
        k.cTips = business.CTips[c]->Text();

        const bool party = col == 0;
        // The sum goes into a local before the boxes change, so nothing that follows from zeroing
        // the tips can reach it.
        const float wages = party ? s.ClaimWages + s.ClaimEmployeeTips + s.ClaimOvertimePremium
                                  : s.ClaimSpouseWages + s.ClaimSpouseEmployeeTips + s.ClaimSpouseOvertimePremium;
        // Whole dollars: the folded wages carry no cents.
        income.box(IncomeItem::Earned, col)->setText(WholeDollars(wages));
        income.box(IncomeItem::Tips, col)->setText(QStringLiteral("0"));
        income.box(IncomeItem::OT, col)->setText(QStringLiteral("0"));
        income.AssignPopUpVars(0);
        income.AssignPopUpVars(1);

        // Each business folds into its own wages: 40,000 of wages and 2,500 of tips in one give
        // "$42,500" there and leave the other two alone.
        const float a = party ? s.ClaimBusAWages + s.ClaimBusATips : s.ClaimSpouseBusAWages + s.ClaimSpouseBusATips;
        const float b = party ? s.ClaimBusBWages + s.ClaimBusBTips : s.ClaimSpouseBusBWages + s.ClaimSpouseBusBTips;
        const float cw = party ? s.ClaimBusCWages + s.ClaimBusCTips : s.ClaimSpouseBusCWages + s.ClaimSpouseBusCTips;
        business.AWages[c]->setText(WholeDollars(a));
        business.ATips[c]->setText(QStringLiteral("0"));
        business.BWages[c]->setText(WholeDollars(b));
        business.BTips[c]->setText(QStringLiteral("0"));
        business.CWages[c]->setText(WholeDollars(cw));
        business.CTips[c]->setText(QStringLiteral("0"));
        business.AssignBusinessVars(col);
        income.AssignPopUpVars(0);
        income.AssignPopUpVars(1);
    }
    // Runs once both columns are folded, business window first and income window after it, the
    // same order as in RestoreClaimantTips.
    business.Yearly_Click();
    business.AssignNewVars();
    business.AddBusinessVars(0);
    business.AddBusinessVars(1);
    income.Yearly_Click();
    income.AddIncomeVars(0);
    income.AddIncomeVars(1);
    income.AssignDeductVars();
}

// Undoes the fold between the model's two runs, also when the first run's figures were refused.
// Writing the boxes alone is not enough: the assign and add calls have to follow, as they do after
// the fold, for the second run to work on the entered figures.
void AlimonyFormsWindows::RestoreClaimantTips()
{
    IncomeForm& income = IncomeFormOf(0);
    BusinessDialog& business = BusinessDialogOf(0);
    for (int16_t col = 0; col < 2; ++col) {
        const size_t c = size_t(col);
        const ColumnTexts& k = kept_[c];
        // RunAlimonyFromCaseWindow clicks Yearly before the fold takes its texts, so the window is
        // put in that state again before they return.
        income.Yearly_Click();
        income.box(IncomeItem::Tips, col)->setText(k.tips);
        income.box(IncomeItem::OT, col)->setText(k.ot);
        income.box(IncomeItem::Earned, col)->setText(k.earned);
        income.AssignPopUpVars(0);
        income.AssignPopUpVars(1);
        business.AWages[c]->setText(k.aWages);
        business.BWages[c]->setText(k.bWages);
        business.CWages[c]->setText(k.cWages);
        business.ATips[c]->setText(k.aTips);
        business.BTips[c]->setText(k.bTips);
        business.CTips[c]->setText(k.cTips);
        business.AssignBusinessVars(col);
    }
    business.Yearly_Click();
    business.AssignNewVars();
    business.AddBusinessVars(0);
    business.AddBusinessVars(1);
    income.Yearly_Click();
    income.AssignPopUpVars(0);
    income.AssignPopUpVars(1);
    income.AddIncomeVars(0);
    income.AddIncomeVars(1);
    income.AssignDeductVars();
}

// A number written without a pattern: a blank for the sign, one behind.
QString Plain(float value) { return StrText(value) + u' '; }
QString Plain(int value) { return StrText(double(value)) + u' '; }

void DrawCaseData(VbPictureBox& p)
{
    const auto& s = shared();
    p.Cls();
    // This label is never printed here. It serves as a ruler: its width in the box's font sets
    // where each equals sign goes, past the labels below.
    const float x = p.TextWidth(QStringLiteral(" Claimant's % Of Nights"));
    auto valueLine = [&p, x](const char* label, const QString& value) {
        p.Print(QString::fromLatin1(label), false);
        p.CurrentX = x;
        // No blank follows the equals sign because Plain already brings one in the sign's place:
        // 12 prints as " = 12 ".
        p.Print(QStringLiteral(" =") + value);
    };
    valueLine(" Years Of Marriage", Plain(s.YearsOfMarriage));
    valueLine(" Age Of Claimant", Plain(s.ClaimantAge));
    valueLine(" Claimant Ed/Skill", Plain(s.SkillScore));
    valueLine(" Number Of Children", Plain(int(s.ChildrenBorn)));
    valueLine(" Number Of Minors", Plain(int(s.MinorChildren)));
    p.Print(QStringLiteral(" St. Exempts/Children < Age 17"));
    // State exemptions stand before the slash and children under 17 after it, so 3 and 2 print as
    // "3/2".
    p.Print(QStringLiteral(" Claimant = ") + QString::number(s.ClaimStateExemptions) + u'/'
        + QString::number(s.ClaimChildrenUnder17));
    p.Print(QStringLiteral(" Other Party = ") + QString::number(s.PayerStateExemptions) + u'/'
        + QString::number(s.PayerChildrenUnder17));
    if (s.CustodyCode == kShared) {
        p.Print(QStringLiteral("       - Av. Parenting Time -"));
        const float x2 = p.TextWidth(QStringLiteral(" Claimant's % Of Time"));
        p.Print(QStringLiteral(" Claimant's % Of Time"), false);
        p.CurrentX = x2;
        // The pattern's percent sign multiplies by 100, so the quotient stays a fraction: 146
        // nights of 365 are 0.4 and print as "40.0%".
        p.Print(QStringLiteral(" = ") + Fmt(double(s.ClaimAverageNights) / 365, "##0.0%"));
        p.Print(QStringLiteral(" Other's % Of Time"), false);
        p.CurrentX = x2;
        p.Print(QStringLiteral(" = ") + Fmt(double(s.PayerAverageNights) / 365, "##0.0%"));
    }
    p.Print(QStringLiteral(" Claimant's File Status: ") + FilingStatusAbbreviation(s.ClaimFilingStatus));
    p.Print(QStringLiteral(" Other's File Status: ") + FilingStatusAbbreviation(s.PayerFilingStatus));
    // Without children the caregiver has no bearing on the score either, as AlimonyCaregiverTerm
    // returns 0. With children, code 2 costs 1 point and code 3 costs 15.
    if (s.ChildrenBorn != 0) {
        if (s.CaregiverCode == 1)
            p.Print(QStringLiteral(" Primary Caregiver: Claimant"));
        else if (s.CaregiverCode == 2)
            p.Print(QStringLiteral(" Caregiving: Shared Equally"));
        else if (s.CaregiverCode == 3)
            p.Print(QStringLiteral(" Primary Caregiver: Other"));
    }
}

// One party's yearly column.
struct AlimonyColumn {
    bool claimant;
    // netDayCare and health are monthly and are multiplied by 12 when drawn; the others are yearly
    // already. DrawIncomeColumns fills these by position and they are all floats, so a changed
    // order would compile and print figures under the wrong labels.
    float gross, deductions, stateLocal, payroll, federal, credits, netDayCare, health, net;
    QString filingStatus;
    QString childSupport;
};

// Turns a monthly amount into a signed yearly text. The sign comes from the pattern, chosen by the
// direction of payment: 500 gives "$6,000" when a positive amount is income and "-$6,000" when it
// is not.
QString SignedSupport(float monthly, bool positiveIsIncome)
{
    const float yearly = 12.0f * monthly;
    if (monthly > 0)
        return Fmt(yearly, positiveIsIncome ? "$##,###,##0" : "-$##,###,##0");
    // Negated so that the number itself carries no minus beside the pattern's: -500 with
    // positiveIsIncome set gives "-$6,000".
    return Fmt(-double(yearly), positiveIsIncome ? "-$##,###,##0" : "$##,###,##0");
}

// Draws one party's column from gross to net. Taxes and payments are held as positive amounts, and
// the minus in their patterns marks them as subtracted.
void DrawColumn(VbPictureBox& p, const AlimonyColumn& c, bool anyDeductions)
{
    const auto& s = shared();
    const bool prorated = c.filingStatus == QLatin1String("MFJ");
    Sheet sheet(p);
    sheet.clear();
    sheet.row(QStringLiteral(" Gross Income"), Fmt(c.gross, "$##,###,##0"));
    // One award serves both columns, added for the claimant and taken off for the other party, as
    // NetsWithAlimony does in the nets.
    sheet.row(QStringLiteral(" Alimony"), Fmt(s.AlimonyAward, c.claimant ? "$##,###,##0" : "-$##,###,##0"));
    // If either party has deductions, both columns give the row its place, so the rows below stay
    // level across the two pictures.
    if (anyDeductions) {
        if (c.deductions > 0) {
            // The label is also left in the shared values, so drawing a column with deductions
            // changes shared state.
            QString& label = shared().DeductionsLabel;
            label = QStringLiteral(" Allowable Deducts");
            sheet.row(label, Fmt(c.deductions, "-$##,###,##0"));
        } else {
            sheet.end();
        }
    }
    sheet.text(QStringLiteral(" State/Local Tax"));
    if (prorated)
        sheet.remark(QStringLiteral(" (prorated)"));
    // A state and local tax below 0 is money received: -300 is drawn as "+$300".
    sheet.value(c.stateLocal >= 0 ? Fmt(c.stateLocal, "-$##,###,##0") : Fmt(-double(c.stateLocal), "+$##,###,##0"));
    sheet.row(QStringLiteral(" FICA/SE"), Fmt(c.payroll, "-$##,###,##0"));
    sheet.text(QStringLiteral(" Federal Tax"));
    if (prorated)
        sheet.remark(QStringLiteral(" (prorated)"));
    sheet.value(Fmt(c.federal, "-$##,###,##0"));
    sheet.text(QStringLiteral(" Tax Credits "));
    sheet.remark(QStringLiteral("(except care credit)"));
    sheet.value(Fmt(c.credits, "+$##,###,##0"));
    // With no minors these rows are left out; AlimonyAwardSteps has set the claimant's child
    // support and both health premiums to 0 for that case.
    if (s.CustodyCode != kNoMinors) {
        sheet.row(QStringLiteral(" Child Support    "), c.childSupport);
        sheet.row(QStringLiteral(" Net Day Care Paid"), Fmt(12.0f * c.netDayCare, "-$##,###,##0"));
        sheet.row(QStringLiteral(" Health Ins Paid"), Fmt(12.0f * c.health, "-$##,###,##0"));
    }
    if (c.claimant)
        sheet.end();
    sheet.rule(QStringLiteral("------------"));
    sheet.row(c.claimant ? QStringLiteral(" Net Income") : QStringLiteral(" Net Income "),
        Fmt(c.net, "$##,###,##0"));
}

void DrawIncomeColumns(Form3& f)
{
    const auto& s = shared();
    // In nonparent custody each party has a support amount of its own, and a positive one is
    // income to either. Otherwise the other party's column shows the claimant's amount with the
    // sign turned, so one side's "$6,000" is the other's "-$6,000".
    const bool nonparent = s.CustodyCode == kNonparent;
    // CalculateAlimony sets both gross incomes back to those at the score before drawing, so the
    // gross shown is the one the net was summed from.
    const AlimonyColumn claim { true, s.ClaimGrossIncome, s.ClaimAllowableDeductions, s.ClaimStateLocalTax,
        s.ClaimPayrollTax, s.ClaimFederalTax, s.ClaimTaxCredits, s.ClaimNetDayCareRounded, s.ClaimHealthPremium,
        s.ClaimNetWithAlimony, s.ClaimFilingStatus, SignedSupport(s.ClaimChildSupport, true) };
    const AlimonyColumn payer { false, s.PayerGrossIncome, s.PayerAllowableDeductions, s.PayerStateLocalTax,
        s.PayerPayrollTax, s.PayerFederalTax, s.PayerTaxCredits, s.PayerNetDayCareRounded, s.PayerHealthPremium,
        s.PayerNetWithAlimony, s.PayerFilingStatus,
        nonparent ? SignedSupport(s.PayerChildSupport, true) : SignedSupport(s.ClaimChildSupport, false) };
    const bool anyDeductions = s.ClaimAllowableDeductions > 0 || s.PayerAllowableDeductions > 0;
    DrawColumn(*f.Picture5, claim, anyDeductions);
    DrawColumn(*f.Picture6, payer, anyDeductions);
}

} // namespace

void UseAlimonyForms()
{
    // A static lives until the program ends, so the pointer handed to the model stays valid, and
    // the texts kept by a fold are still there at the restore.
    static AlimonyFormsWindows windows;
    SetAlimonyWindows(&windows);
}

// The model calls this after each run whose figures are finite. Of two runs, the second replaces
// the first one's drawing, which is why each picture is cleared before it is printed on.
void ShowAlimonyResults()
{
    const auto& s = shared();
    Form3& f = forms().get<Form3>();

    f.Picture4->Cls();
    f.Picture4->Print(s.AlimonyTermLine1);
    f.Picture4->Print(s.AlimonyTermLine2);

    f.Picture3->Cls();
    // This is the suggested award, not AlimonyAward, which may hold a typed one. The monthly
    // figure comes from the yearly one rounded to whole dollars: 10,000.40 gives 10,000 / 12,
    // drawn as "$833".
    const float yearly = s.SuggestedAlimonyAward;
    const float monthly = MonthlyAlimony(yearly);
    // An award of an absurd income's size is drawn smaller, not cut.
    if (!(yearly > 0))
        PrintWhole(*f.Picture3, QStringLiteral(" No Alimony Is Recommended."));
    else if (s.AlimonyCaseScore >= 25)
        PrintWhole(*f.Picture3, QStringLiteral(" Recommended Alimony Is ") + Fmt(yearly, "$###,###,##0")
            + QStringLiteral(" Per Year  Or  ") + Fmt(monthly, "$###,###,##0") + QStringLiteral(" Per Month."));
    else
        PrintWhole(*f.Picture3, QStringLiteral(" If Alimony Is Awarded, ") + Fmt(yearly, "$###,###,##0")
            + QStringLiteral(" Per Year  Or  ") + Fmt(monthly, "$###,###,##0")
            + QStringLiteral(" Per Month Is Suggested."));

    DrawCaseData(*f.Picture7);

    if (s.CustodyCode == kNoMinors) {
        f.Frame1->setCaption(QStringLiteral("Claimant's Income"));
        f.Frame2->setCaption(QStringLiteral("Other Party's Income"));
    } else if (s.CustodyCode == kShared) {
        f.Frame1->setCaption(QStringLiteral("Claimant's Income "));
        f.Frame2->setCaption(QStringLiteral("Other Party's Income "));
    } else if (s.CustodyCode == kNonparent) {
        f.Frame1->setCaption(QStringLiteral("Claimant (Nonparent Custody)"));
        f.Frame2->setCaption(QStringLiteral("Other (Nonparent Custody)"));
    }

    DrawIncomeColumns(f);

    // Cleared even when no note follows, or the note of an earlier case would remain.
    f.Picture10->Cls();
    if (s.ClaimChildCare != 0 || s.PayerChildCare != 0) {
        f.Picture10->Print(QStringLiteral(" Net Day Care Includes Any"));
        f.Picture10->Print(QStringLiteral(" Child Care Tax Credit."));
    }
}

void RunAlimonyFromCaseWindow()
{
    // Comes before the score, because CalculateCaseScore already writes its result through the
    // installed windows.
    UseAlimonyForms();
    ForgetAlimonyBonusCalculation();
    IncomeFormOf(0).Yearly_Click();
    IncomeFormOf(1).Yearly_Click();
    Form3& result = forms().get<Form3>();
    ApplyFormSettings(result);
    // Has to precede CalculateAlimony: it stores the score that weighs the award and the gross
    // incomes the nets start from.
    CalculateCaseScore();
    Form1& caseWindow = forms().get<Form1>();
    result.Picture8->Cls();
    result.ClaimantName->setText(u' ' + caseWindow.ClaimantName->Text());
    // Empties the award typed for an earlier case.
    result.NewAward->setText(QString());
    result.Picture9->Cls();
    // On failure the message is shown and the function returns before the result window is shown
    // or the case window hidden, so the user stays with the entries to check.
    if (!CalculateAlimony()) {
        ShowMessage(NoAlimonyFiguresMessage(), 0, QStringLiteral("Entry Error"));
        return;
    }
    result.Show();
    result.CaseNumber->setText(u' ' + caseWindow.CaseNumber->Text());
    caseWindow.HideForAResult();
}
