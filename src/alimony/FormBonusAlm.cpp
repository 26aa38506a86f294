#include "alimony/FormBonusAlm.h"

#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindowLinks.h"
#include "alimony/Form3.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "calculators/WholeFigures.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/FormDepends.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "orders/KeptSheetTexts.h"
#include "reports/DirectPrinter.h"
#include "reports/FormVS.h"

#include <limits>
#include <utility>
#include <vector>

namespace {

// An award a month at a time as the result window shows it, then its year.
QString AwardMonthAndYear(float award) { return BonusMonthAndYear(MonthlyAlimony(award), award); }

// The difference of the two awards as their lines show them, whole dollars
// each: an award taxed to the payer keeps its cents, and the rounded
// difference of the unrounded awards could be a dollar off the two figures
// above it.
float ShownAwardDifference(float with, float without) { return Sng(RoundDollars(with) - RoundDollars(without)); }

} // namespace

FormBonusAlm::FormBonusAlm()
    : VbForm(QStringLiteral("FormBonusAlm"))
{
    SetUpBonusWindow(*this, 4395, 3645);

    auto frame = [this](const char* name, TwipsRect r, const char* caption) {
        return AddBonusFrame(*this, name, r, caption);
    };
    Frame1 = frame("Frame1", { 60, 60, 4275, 1305 }, "Average Bonus");
    Label2 = add<VbLabel>(CtlSpec { QStringLiteral("Label2"), -1, { 150, 240, 2085, 465 }, 8.25f, true, Frame1 },
        QStringLiteral("Other Party's Average Yearly Bonus "));
    Text2 = add<VbTextBox>(CtlSpec { QStringLiteral("Text2"), -1, { 2460, 240, 1365, 345 }, 8.25f, false, Frame1 });
    Text2->setBackColor(Colors::White);
    ButtonPlus2 = add<VbButton>(CtlSpec { QStringLiteral("ButtonPlus2"), -1, { 150, 660, 1695, 555 }, 8.25f, true, Frame1 },
        QStringLiteral("About This Calculator"));
    ButtonPlus1 = add<VbButton>(CtlSpec { QStringLiteral("ButtonPlus1"), -1, { 2430, 660, 1665, 555 }, 8.25f, true, Frame1 },
        QStringLiteral("Calculate Transfer"));
    Frame2 = frame("Frame2", { 60, 1440, 4275, 2145 }, "Transfer");
    Label1 = add<VbLabel>(CtlSpec { QStringLiteral("Label1"), -1, { 150, 240, 3015, 555 }, 8.25f, true, Frame2 },
        QStringLiteral("% Of Yearly Bonus To Transfer As Alimony To Claimant "));
    Text1 = add<VbTextBox>(CtlSpec { QStringLiteral("Text1"), -1, { 3300, 240, 675, 345 }, 8.25f, false, Frame2 });
    Text1->setLocked(true);
    Text1->setBackColor(VbColor(0xFFFF80));
    Picture1 = add<VbPictureBox>(CtlSpec { QStringLiteral("Picture1"), -1, { 60, 690, 4155, 1365 }, 6, true, Frame2 });
    Picture1->setBackColor(Colors::White);

    PrintBon = addMenu(QStringLiteral("PrintBon"), QStringLiteral("Print"));
    PrintBonus = addMenuItem(QStringLiteral("PrintBonus"), QStringLiteral("Print This Calculation"), PrintBon);

    ButtonPlus1->onClick([this]() { ButtonPlus1_Click(); });
    ButtonPlus2->onClick([]() { ShowBonusAbout(); });
    PrintBonus->onClick([this]() { PrintWithDialog(this, [this]() { PrintAlimonyBonusReport(); }); });
}

void FormBonusAlm::ButtonPlus1_Click()
{
    float bonus = 0;
    if (!ReadAverageBonus(*Text2, bonus))
        return;
    auto& s = shared();
    // The runs below compute the award again and drop one typed on the
    // result window; a bonus refused after them must leave that award, and
    // the present value shown for it, in force.
    const QString awardModified = s.AwardModified;
    const Variant presentValue = s.PresentValueAmount;
    Form1& caseWindow = forms().get<Form1>();
    const float supportWithout = CaseWindowMonthlySupport();
    // A case without minor children has no support box on the case window;
    // putting "0" in it changed the case saved from it.
    const bool supportBoxShown = caseWindow.ChildSupport->Visible();
    const QString supportText = caseWindow.ChildSupport->Text();
    const float awardWithout = s.AlimonyAward;
    VbTextBox* wages = IncomeFormOf(1).box(IncomeItem::Earned, 0);
    SavedPayerEarnedText = wages->Text();
    wages->setText(NumberText(s.PayerWages + bonus));
    // What the child support runs change besides the claimant's box.
    const QString otherSupport = caseWindow.ChildSupport2->Text();
    const int16_t tiers = s.ShowTiers;
    // Each child support run fills the order sheet. Without its result window
    // a run has neither a net typed over there nor the payers chosen there,
    // and it empties the sheet's totals and typed "Other:" amounts: the order
    // as it stands is put back after.
    const KeptSheetTexts order(QStringLiteral("Form9"));
    RefreshOtherPartyIncome();
    CalculateChildSupport();
    s.ClaimChildSupport = CaseWindowMonthlySupport();
    const float supportWith = s.ClaimChildSupport;
    // A nonparent custodian is paid by the other party too, and the bonus
    // raises that payment: the award with the bonus counts it.
    const float otherSupportWithout = s.PayerChildSupport;
    const bool nonparent = s.CustodyCode == QStringLiteral("ThirdSepHouse");
    if (nonparent)
        s.PayerChildSupport = CaseWindowOtherMonthlySupport();
    CalculateCaseScore();
    // A run whose figures pass what a number holds gives no award with the
    // bonus: the bonus is refused as too large.
    const float awardWith = CalculateAlimony() ? s.AlimonyAward : std::numeric_limits<float>::quiet_NaN();

    // The case as it was. The child support is computed again, so that the
    // worksheet and the formula's results hold no bonus.
    wages->setText(SavedPayerEarnedText);
    RefreshOtherPartyIncome();
    CalculateChildSupport();
    order.PutBack();
    caseWindow.ChildSupport2->setText(otherSupport);
    s.ShowTiers = tiers;
    caseWindow.ChildSupport->setText(supportBoxShown ? NumberText(supportWithout) : supportText);
    s.ClaimChildSupport = CaseWindowMonthlySupport();
    s.PayerChildSupport = otherSupportWithout;
    CalculateCaseScore();
    CalculateAlimony();

    const float difference = awardWith - awardWithout;
    const float share = difference / bonus;
    const QString shareText = FormatNumber(share, QStringLiteral("##.#0%"));
    auto yearly = [](const char* label, float award) { return QString::fromLatin1(label) + AwardMonthAndYear(award); };
    auto monthly = [](const char* label, float support) {
        return QString::fromLatin1(label) + BonusMonthAndYear(support, 12.0f * support);
    };
    const QStringList lines { yearly("Alimony/Mo Without Bonus: ", awardWithout),
        yearly("Alimony/Mo With Bonus: ", awardWith),
        yearly("Difference In Alimony Recommendations/Mo: ", ShownAwardDifference(awardWith, awardWithout)), QString(),
        QStringLiteral("Child Support Amounts Used In The Alimony Calculations"),
        monthly("Child Support/Mo Without Bonus: ", supportWithout), monthly("Child Support/Mo With Bonus: ", supportWith) };
    // The last calculation shown stays, as the printout reads it.
    if (!ShowBonusFigures({ awardWith, difference, supportWith, 12.0f * supportWith, share }, *Text2, *Text1,
            shareText, *Picture1, lines)) {
        s.AwardModified = awardModified;
        // The run reads the box: it gets the award applied, not an edit
        // of the box that was never applied.
        VbTextBox* typed = nullptr;
        QString edited;
        if (awardModified == QLatin1String("Y") && IsFormLoaded(QString::fromLatin1(Form3::FormName))) {
            Form3& result = forms().get<Form3>();
            typed = result.NewAward;
            edited = typed->Text();
            typed->setText(result.AcceptedAward());
        }
        CalculateAlimony();
        if (typed)
            typed->setText(edited);
        s.PresentValueAmount = presentValue;
        return;
    }
    // A present value shown belongs to the award before the bonus run, and
    // so does the report previewed before. An award typed over is no longer
    // in force: its box goes, as after "Use Suggested", lest the window show
    // an award the orders do not carry.
    if (IsFormLoaded(QString::fromLatin1(Form3::FormName))) {
        Form3& result = forms().get<Form3>();
        result.Picture8->Cls();
        if (awardModified == QLatin1String("Y"))
            result.NewAward->setText(QString());
    }
    ClosePreviewOf(PreviewKind::AlimonyReport);
    AverageBonus = bonus;
    SupportWithoutBonus = supportWithout;
    AwardWithoutBonus = awardWithout;
    SupportWithBonus = supportWith;
    AwardWithBonus = awardWith;
    AwardBonusDifference = difference;
    AlimonyBonusShare = share;
}

void FormBonusAlm::AfterCaptionPass() { KeepFiguresWhole(*this); }

void FormBonusAlm::PrintAlimonyBonusReport()
{
    DirectPrinter& p = Printer();
    PrintBonusHeader(p, QStringLiteral("ALIMONY BONUS CALCULATOR"));
    auto line = [&p](const QString& text) {
        p.CurrentX = 17;
        p.Print(text);
    };
    auto yearly = [](float award) { return AwardMonthAndYear(award); };
    auto monthly = [](float support) { return BonusMonthAndYear(support, 12.0f * support); };
    line(QStringLiteral("Other Party's Average Yearly Bonus = ") + BonusAmount(AverageBonus) + QStringLiteral("/Yr"));
    p.Print();
    line(QStringLiteral("PerCent Of Yearly Bonus To Transfer As Alimony To Claimant = ")
        + FormatNumber(100.0 * AlimonyBonusShare, QStringLiteral("###.#0")) + u'%');
    p.Print();
    line(QStringLiteral("Alimony/Mo Without Bonus = ") + yearly(AwardWithoutBonus));
    line(QStringLiteral("Alimony/Mo With Estimated Bonus = ") + yearly(AwardWithBonus));
    p.Print();
    line(QStringLiteral("Difference In Alimony Amounts/Mo = ")
        + yearly(ShownAwardDifference(AwardWithBonus, AwardWithoutBonus)));
    p.Print();
    p.Print();
    line(QStringLiteral("Child Support Amounts Used In The Alimony Calculations"));
    line(QStringLiteral("Child Support/Mo Without Bonus = ") + monthly(SupportWithoutBonus));
    line(QStringLiteral("Child Support/Mo With Bonus = ") + monthly(SupportWithBonus));
    p.Print();
    p.Print();
    p.Print();
    PrintBonusNotes(p, true);
    p.EndDoc();
}

void ForgetAlimonyBonusCalculation()
{
    ForgetBonusCalculation<FormBonusAlm>({ &FormBonusAlm::AverageBonus, &FormBonusAlm::SupportWithoutBonus,
        &FormBonusAlm::SupportWithBonus, &FormBonusAlm::AwardWithoutBonus, &FormBonusAlm::AwardWithBonus,
        &FormBonusAlm::AwardBonusDifference, &FormBonusAlm::AlimonyBonusShare });
}

void RunAlimonyBonus()
{
    FormBonusAlm& calculator = forms().get<FormBonusAlm>();
    ApplyFormSettings(calculator);
    calculator.Show(true);
}

void UseBonusCalculators()
{
    resultWindowLinks().bonusRun = RunSupportBonus;
    resultWindowLinks().runFlip = RunFlip;
    alimonyWindowLinks().bonusRun = RunAlimonyBonus;
}
