// A large case entered on the windows and printed: a $1,500,000 earner
// against a low earner filing jointly with a new spouse, six children in
// shared custody, large child care and premiums, $250,000 a year of alimony
// with its present value and a long case name. Each printout, saved as PDF,
// keeps its words apart and on the paper.
#include "PdfText.h"
#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "alimony/AlimonyWindowLinks.h"
#include "alimony/Form3.h"
#include "alimony/FormBonusAlm.h"
#include "app/Form1.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/Form5.h"
#include "childsupport/ResultWindowLinks.h"
#include "income/IncomeForm.h"
#include "common/Settings.h"
#include "parenting/Form16.h"
#include "reports/FormVS.h"
#include "reports/PrintIncomeReport.h"
#include "reports/ReportCommands.h"
#include "tax/Form10.h"
#include "tax/TaxRunWindows.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString CaseName = QStringLiteral(
    "Alexandra Catherine Montgomery-Vanderbilt v. Maximilian Theodore Vanderbilt-Montgomery III");

void EnterLargeCase()
{
    Form1& f = forms().get<Form1>();
    f.Show();
    f.ClaimantName->setText(CaseName);
    f.CaseNumber->setText(QStringLiteral("2026-0001234567-DM-HON. ELIZABETH WHITFIELD"));
    f.NumChild->setText(QStringLiteral("6"));
    f.NumMinor->setText(QStringLiteral("6"));
    f.SharedOption->setValue(true);
    f.ClaimDays->setText(QStringLiteral("200.8"));
    f.PercentOfTimeValue->setText(QStringLiteral("0.550"));
    f.MomOption->setValue(true);
    f.ClaimMFJ->setValue(true);
    f.PayerSingle->setValue(true);
    f.ClaimDependents->setText(QStringLiteral("8"));
    f.PayerDependents->setText(QStringLiteral("1"));
    f.ClaimDepend17->setText(QStringLiteral("6"));
    f.PayerDepend17->setText(QStringLiteral("0"));
    f.ClaimDayCare->setText(QStringLiteral("4500"));
    f.ClaimNumCare->setText(QStringLiteral("4"));
    f.ClaimHealthCare->setText(QStringLiteral("1800"));
    f.OtherDayCare->setText(QStringLiteral("3200"));
    f.PayerNumCare->setText(QStringLiteral("0"));
    f.OtherHealthCare->setText(QStringLiteral("2400"));
    f.YrsMarriage->setText(QStringLiteral("22"));
    f.ClaimAge->setText(QStringLiteral("48"));
    f.EdSkillScore->setText(QStringLiteral("8"));
    f.CharOption1->setValue(true);
    f.OptionTaxedToPayer->setValue(true);
    Form16& parenting = forms().get<Form16>();
    const char* nights[] = { "200", "190", "210", "180", "220", "205" };
    for (int i = 0; i < 6; ++i)
        parenting.ClaimDays[i]->setText(QString::fromLatin1(nights[i]));
    parenting.AssignTierVars();

    IncomeForm& claim = IncomeFormOf(0);
    claim.ShowNewSpouseColumn(true);
    claim.Yearly_Click();
    Type(claim.box(IncomeItem::Earned, 0), QStringLiteral("38,500"));
    Type(claim.box(IncomeItem::Earned, 1), QStringLiteral("285,000"));
    claim.Exitout_Click();
    IncomeForm& payer = IncomeFormOf(1);
    payer.Yearly_Click();
    Type(payer.box(IncomeItem::Earned, 0), QStringLiteral("1,500,000"));
    Type(payer.deductionBox(FormulaDeduction::MandDues), QStringLiteral("12,000"));
    Type(payer.deductionBox(FormulaDeduction::LifeIns), QStringLiteral("9,600"));
    payer.Exitout_Click();
}

// The words of a saved printout: none overlapping or off the page, no
// "NaN" or "Inf", and the case name and the figure in full (the large
// income, unless the printout shows no incomes).
void ExpectClean(const QString& path, size_t pageCount, const QString& figure = QStringLiteral("$1,500,000"))
{
    const auto pages = PdfWords(path);
    ASSERT_EQ(pages.size(), pageCount) << path.toStdString();
    const QStringList faults = PdfLayoutFaults(pages);
    EXPECT_TRUE(faults.isEmpty()) << path.toStdString() << "\n" << faults.join(u'\n').toStdString();
    const QString text = PdfLayoutText(path).simplified();
    for (const char* bad : { "NaN", "Inf" })
        EXPECT_FALSE(text.contains(QString::fromLatin1(bad))) << path.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Alexandra Catherine Montgomery-Vanderbilt v. Maximilian Theodore")))
        << path.toStdString();
    if (!figure.isEmpty()) {
        EXPECT_TRUE(text.contains(figure)) << path.toStdString();
    }
}

void SaveReport(ScriptedUi& u, const QString& path)
{
    auto* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_TRUE(vs);
    u.fileNames.push_back(path);
    vs->SaveAsPDFile->click();
    vs->Exit->click();
}

// The tax runs and report commands on the windows, on a fresh interface; the
// windows' links are cleared again whatever the test leaves.
class LargeCasePrintouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        alimonyWindowLinks() = {};
        resultWindowLinks() = {};
        UseTaxRunWindows();
        UseReportCommands();
    }
    void TearDown() override
    {
        alimonyWindowLinks() = {};
        resultWindowLinks() = {};
    }
    ScriptedUi& u = freshUi();
};

TEST_F(LargeCasePrintouts, ChildSupportReportWorksheetAndAlimonyReportKeepTheirWordsApart)
{
    u.answers = { "No", "No", "No" };
    EnterLargeCase();
    QTemporaryDir dir;

    Form1& f = forms().get<Form1>();
    f.ChildSupportButton->click();
    Form5& r = forms().get<Form5>();
    ASSERT_TRUE(r.isVisible());
    r.PreviewReport->click();
    const QString report = dir.filePath(QStringLiteral("support.pdf"));
    SaveReport(u, report);
    ExpectClean(report, 1);

    // The worksheet: the parties' page and the claimant's joint page.
    u.pdfPath = dir.filePath(QStringLiteral("worksheet.pdf"));
    PrintIncomeReport();
    ExpectClean(u.pdfPath, 2);

    r.ReturnToDataCommand->click();
    f.AlimonyButton->click();
    Form3& a = forms().get<Form3>();
    ASSERT_TRUE(a.isVisible());
    Type(a.NewAward, QStringLiteral("250000"));
    a.ChangeAward->click();
    Type(a.PresentValueDuration, QStringLiteral("12"));
    Type(a.PresentValueTax, QStringLiteral(".37"));
    Type(a.PresentValueDiscount, QStringLiteral(".045"));
    a.PresentValueButton->click();
    a.PreviewAlmReport->click();
    const QString alimony = dir.filePath(QStringLiteral("alimony.pdf"));
    SaveReport(u, alimony);
    ExpectClean(alimony, 1);
    EXPECT_TRUE(PdfLayoutText(alimony).contains(QStringLiteral("$250,000")));
    for (const auto& m : u.messages)
        EXPECT_NE(m.title, QStringLiteral("Entry Error")) << m.text.toStdString();

}

// The printouts that go straight to the printer: the parenting time, the tax
// credits and the two bonus calculators. Their heading lines (the long case
// name, a long preparer's office) go on at their x on the next line instead
// of running off the paper.
TEST_F(LargeCasePrintouts, DirectPrintoutsKeepTheirHeadingLinesOnThePaper)
{
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PreparerOffice"),
        QStringLiteral("Whitfield, Abernathy-Castellanos, Okonkwo & Rasmussen-Delacroix Family Law Associates of "
                       "Southeast Michigan PLLC"));
    u.answers = { "No", "No", "No" };
    EnterLargeCase();
    QTemporaryDir dir;
    // The test printer keeps the file it was made with; each printout gets its own.
    auto printTo = [&](const char* name) {
        u.pdfPath = dir.filePath(QString::fromLatin1(name));
        u.printer().setOutputFileName(u.pdfPath);
        return u.pdfPath;
    };

    Form1& f = forms().get<Form1>();
    f.ChildSupportButton->click();
    Form5& r = forms().get<Form5>();
    ASSERT_TRUE(r.isVisible());

    const QString time = printTo("time.pdf");
    forms().get<Form16>().PrintParentingTime->click();
    ExpectClean(time, 1, QString());

    r.ButtonPlus1->click();
    const QString credits = printTo("credits.pdf");
    forms().get<Form10>().PrintTaxCredits->click();
    ExpectClean(credits, 1, QString());
    EXPECT_TRUE(PdfLayoutText(credits).simplified().contains(QStringLiteral("Rasmussen-Delacroix Family Law")));

    FormBonusCS& supportBonus = forms().get<FormBonusCS>();
    supportBonus.Text2->setText(QStringLiteral("100000"));
    supportBonus.ButtonPlus1->click();
    const QString supportBonusPdf = printTo("support-bonus.pdf");
    supportBonus.PrintTest->action()->trigger();
    ExpectClean(supportBonusPdf, 1, QStringLiteral("$100000/Yr"));

    r.ReturnToDataCommand->click();
    f.AlimonyButton->click();
    ASSERT_TRUE(forms().get<Form3>().isVisible());
    FormBonusAlm& alimonyBonus = forms().get<FormBonusAlm>();
    alimonyBonus.Text2->setText(QStringLiteral("100000"));
    alimonyBonus.ButtonPlus1->click();
    const QString alimonyBonusPdf = printTo("alimony-bonus.pdf");
    alimonyBonus.PrintBonus->action()->trigger();
    ExpectClean(alimonyBonusPdf, 1, QStringLiteral("$100000/Yr"));

    for (const auto& m : u.messages)
        EXPECT_NE(m.title, QStringLiteral("Entry Error")) << m.text.toStdString();
}

} // namespace
