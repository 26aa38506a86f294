// One case after another: a case opened after a different one, with or
// without a clear between them, gives what it gives opened alone.
#include "CaseEntry.h"
#include "PictureLines.h"
#include "ScriptedUi.h"

#include "alimony/Form3.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "childsupport/Form5.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a result window shows: its pictures' lines and its boxes.
QStringList Shown(VbForm& window)
{
    QStringList shown;
    for (VbControl* c : window.controls()) {
        if (auto* p = dynamic_cast<VbPictureBox*>(c))
            for (const QString& line : Lines(*p))
                shown << c->name() + QStringLiteral(": ") + line;
        else if (auto* t = dynamic_cast<VbTextBox*>(c))
            shown << c->name() + QStringLiteral("= ") + t->Text();
    }
    return shown;
}

struct Results {
    QString support;
    QStringList childSupport, alimony;
};

// Both runs from the case window; with `typed`, nets and an award typed over
// on the result windows and the order sheet filled, as the case before does.
Results RunBoth(ScriptedUi& u, bool typed = false)
{
    Results r;
    Form1& f = forms().get<Form1>();
    u.answers = { "No", "No", "No", "No" };
    u.messages.clear();
    f.ChildSupportButton->click();
    // The case before is asked who pays the ordinary medical; "No".
    if (!typed) {
        EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
    }
    r.support = f.ChildSupport->Text();
    Form5& support = forms().get<Form5>();
    if (typed) {
        support.NewClaimNet->setText(QStringLiteral("$2,000"));
        support.ChangeClaimant->click();
        support.NewOtherNet->setText(QStringLiteral("$3,000"));
        support.ChangeOther->click();
        support.UCSO->click();
        forms().get<MDIForm1>().ButtonPlus2->click();
    } else {
        r.childSupport = Shown(support);
        support.ReturnToDataCommand->click();
    }
    u.answers = { "No", "No", "No", "No" };
    u.messages.clear();
    f.AlimonyButton->click();
    EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
    Form3& alimony = forms().get<Form3>();
    if (typed) {
        alimony.NewAward->setText(QStringLiteral("$900"));
        alimony.ChangeAward->click();
    }
    r.alimony = Shown(alimony);
    alimony.ReturnToDataCommand->click();
    return r;
}

// Two children with the mother, 200 nights each; both single filers.
TwoChildCase CaseB()
{
    TwoChildCase c;
    c.name = QStringLiteral("Bee v. Bee");
    c.number = QStringLiteral("26-2-DM");
    c.caseWindow = [](Form1& f) {
        f.ClaimAge->setText(QStringLiteral("40"));
        f.YrsMarriage->setText(QStringLiteral("12"));
        f.EdSkillScore->setText(QStringLiteral("10"));
        f.CharOption1->setValue(true);
    };
    return c;
}

// Everything case B lacks: the father as claimant filing jointly with a new
// spouse, a second family, six children with their own nights, child care
// and insurance, a city, pensions and businesses for both parties, tips,
// overtime, itemized deductions, the earned income credit and the alimony
// taxed to the payee.
void EnterCaseA()
{
    Form1& f = forms().get<Form1>();
    f.Show();
    f.ClaimantName->setText(QStringLiteral("Doe v. Doe"));
    f.NumChild->setText(QStringLiteral("6"));
    f.NumMinor->setText(QStringLiteral("6"));
    f.ClaimAge->setText(QStringLiteral("55"));
    f.YrsMarriage->setText(QStringLiteral("25"));
    f.EdSkillScore->setText(QStringLiteral("3"));
    f.DadOption->setValue(true);
    f.ClaimMFJ->setValue(true);
    f.PayerHeadHouse->setValue(true);
    f.PayerSecondFamily->setValue(1);
    f.PayerSecondMinors->setText(QStringLiteral("2"));
    f.ClaimDependents->setText(QStringLiteral("3"));
    f.PayerDependents->setText(QStringLiteral("3"));
    f.ClaimDepend17->setText(QStringLiteral("1"));
    f.PayerDepend17->setText(QStringLiteral("2"));
    f.ClaimDayCare->setText(QStringLiteral("$5,000"));
    f.ClaimNumCare->setText(QStringLiteral("2"));
    f.ClaimHealthCare->setText(QStringLiteral("300"));
    for (VbTextBox* box : { f.OtherDayCare, f.PayerNumCare, f.OtherHealthCare })
        box->setText(QStringLiteral("0"));
    f.PayerLocalTaxCombo->setText(QStringLiteral("Detroit Non-Res"));
    f.PayerLocalTaxCombo_Click();
    f.ClaimLocalTax->setText(QStringLiteral("$350"));
    f.CharOption2->setValue(true);
    f.OptionTaxedToPayee->setValue(true);
    Form16& parenting = forms().get<Form16>();
    const char* nights[6] = { "220", "180", "200", "150", "240", "100" };
    for (int child = 0; child < 6; ++child)
        Type(parenting.ClaimDays[size_t(child)], QString::fromLatin1(nights[child]));
    int cancel = 0;
    parenting.Form_QueryUnload(cancel, 0);

    for (int party : { 0, 1 }) {
        PensionDialog& pension = PensionDialogOf(party);
        pension.PrivatePension[0]->setText(QStringLiteral("12,000"));
        pension.PublicPension[0]->setText(QStringLiteral("7,000"));
        pension.PensionAge[party ? 0 : 4]->setValue(true);
        pension.LocalPension->setValue(0);
        pension.AssignPensionVars(0);
        pension.ExitOut->click();
        BusinessDialog& business = BusinessDialogOf(party);
        business.ctl<VbTextBox>(QStringLiteral("AWages"), 0)->setText(QStringLiteral("28,000"));
        business.ctl<VbTextBox>(QStringLiteral("CWages"), 0)->setText(QStringLiteral("15,000"));
        business.ctl<VbTextBox>(QStringLiteral("CW2"), 0)->setText(QStringLiteral("5,000"));
        business.ctl<VbCheckBox>(QStringLiteral("ATrade"), 0)->setValue(1);
        business.AssignBusinessVars(0);
        business.ExitOut->click();
    }
    IncomeForm& claim = IncomeFormOf(0);
    claim.ShowNewSpouseColumn(true);
    claim.Yearly_Click();
    Type(claim.box(IncomeItem::Earned, 0), QStringLiteral("40,000"));
    Type(claim.box(IncomeItem::Tips, 0), QStringLiteral("4,000"));
    Type(claim.box(IncomeItem::Earned, 1), QStringLiteral("60,000"));
    Type(claim.box(IncomeItem::SS, 1), QStringLiteral("6,000"));
    Type(claim.deductionBox(FormulaDeduction::MandDues), QStringLiteral("600"));
    claim.ItemizedDeduction->setValue(true);
    Type(claim.yearlyBox(YearlyBox::ItemizedAmount), QStringLiteral("40,000"));
    claim.EICCheck->setValue(1);
    claim.EICTwo->setValue(true);
    claim.Exitout_Click();
    IncomeForm& payer = IncomeFormOf(1);
    payer.Yearly_Click();
    Type(payer.box(IncomeItem::Earned, 0), QStringLiteral("90,000"));
    Type(payer.box(IncomeItem::OT, 0), QStringLiteral("8,000"));
    Type(payer.deductionBox(FormulaDeduction::LifeIns), QStringLiteral("900"));
    payer.Exitout_Click();
    forms().get<Form11>().ctl<VbTextBox>(QStringLiteral("SpouseSup"))->setText(QStringLiteral("$1,500"));
}

} // namespace

TEST(CaseBetween, ACaseOpenedAfterAnotherGivesWhatItGivesAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bee.ALM"));
    {
        ScriptedUi& u = freshUi();
        InitScreenAndForms();
        UseTaxRunWindows();
        EnterTwoChildCase(CaseB());
        u.fileNames.push_back(path);
        forms().get<Form1>().Save->click();
    }
    Results alone;
    {
        ScriptedUi& u = freshUi();
        InitScreenAndForms();
        UseTaxRunWindows();
        u.fileNames.push_back(path);
        forms().get<Form1>().Open->click();
        alone = RunBoth(u);
        ASSERT_FALSE(alone.support.isEmpty());
    }
    for (const bool clear : { false, true }) {
        SCOPED_TRACE(clear ? "after a clear" : "over the case");
        ScriptedUi& u = freshUi();
        InitScreenAndForms();
        UseTaxRunWindows();
        EnterCaseA();
        RunBoth(u, true);
        Form1& f = forms().get<Form1>();
        if (clear) {
            u.answers = { "Yes" };
            f.ClearData->click();
        }
        u.fileNames.push_back(path);
        f.Open->click();
        const Results after = RunBoth(u);
        EXPECT_EQ(after.support, alone.support);
        EXPECT_EQ(after.childSupport, alone.childSupport);
        EXPECT_EQ(after.alimony, alone.alimony);
    }
}

// A case whose claimant was born before 1946, opened while the claimant of
// the case before was born 1953-1958 or 1946-1952, chosen in the pension
// dialog: the file's age-67 boxes are both clear, and clearing the box the
// case before had checked must not take the birth group to "After 1958".
// Public 80,000 and private 20,000 born before 1946 subtract 80,000; after
// 1958 they would subtract only the limit, 67,676.
TEST(CaseBetween, ABirthGroupWithoutAnAge67BoxOpensOverOneWithIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("older.ALM"));
    {
        ScriptedUi& u = freshUi();
        InitScreenAndForms();
        UseTaxRunWindows();
        TwoChildCase c = CaseB();
        c.claimIncome = [&u](IncomeForm& claim) {
            u.modalActions.push_back([](VbForm&) {
                PensionDialog& d = PensionDialogOf(0);
                d.PensionAge[0]->button()->click();
                Type(d.PublicPension[0], QStringLiteral("80,000"));
                Type(d.PrivatePension[0], QStringLiteral("20,000"));
                d.ExitOut->click();
            });
            claim.Test->click();
        };
        EnterTwoChildCase(c);
        ASSERT_FLOAT_EQ(shared().ClaimPensionDeduction, 80'000);
        u.fileNames.push_back(path);
        forms().get<Form1>().Save->click();
    }
    for (const int before : { 4, 1 }) {
        SCOPED_TRACE(before);
        ScriptedUi& u = freshUi();
        InitScreenAndForms();
        UseTaxRunWindows();
        EnterTwoChildCase(CaseB());
        PensionDialog& d = PensionDialogOf(0);
        d.PensionAge[size_t(before)]->button()->click();
        ASSERT_TRUE((before == 4 ? IncomeFormOf(0).SD : IncomeFormOf(0).SD4652)->Value());
        u.fileNames.push_back(path);
        forms().get<Form1>().Open->click();
        EXPECT_EQ(d.BirthGroup(), 0);
        EXPECT_TRUE(d.PensionAge[0]->Value());
        EXPECT_FALSE(IncomeFormOf(0).SD->Value());
        EXPECT_FALSE(IncomeFormOf(0).SD4652->Value());
        EXPECT_FLOAT_EQ(shared().ClaimPensionDeduction, 80'000);
    }
}
