// The reports carry the figures of the windows they are previewed from.
// Cases are entered on the windows as a practitioner would (joint returns
// with new spouses, business income and losses, pensions, second families,
// children's benefits, a net typed over, nonparent custody, a large and a
// zero income) and every line of the result window's columns, case facts,
// supplements, base support and notes must stand on the child support
// report, the alimony window's columns and present value on the alimony
// report. Wording the paper spells its own way ("= " before a value, a
// sentence without its stop) is compared without the signs.
#include "ReportRuns.h"
#include "CaseEntry.h"
#include "ScriptedUi.h"

#include "alimony/AlimonyWindowLinks.h"
#include "alimony/Form3.h"
#include "app/Form1.h"
#include "childsupport/Form5.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "parenting/Form16.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "reports/FormVS.h"
#include "reports/ReportCommands.h"
#include "tax/TaxRunWindows.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct PartyIncome {
    const char* wages = "0";
    const char* business = nullptr; // through the business window
    const char* pension = nullptr;  // through the pension window
    const char* spouseWages = nullptr;
    const char* childrensBenefits = nullptr;
};

struct PaperCase {
    const char* name;
    std::function<void(Form1&)> caseWindow;
    PartyIncome claim, payer;
    std::function<void(Form5&)> resultWindow = {}; // before the report
    const char* award = nullptr;              // typed over the suggested alimony
};

void EnterIncome(int party, const PartyIncome& in)
{
    if (in.pension) {
        PensionDialog& pension = PensionDialogOf(party);
        pension.PrivatePension[0]->setText(QString::fromLatin1(in.pension));
        pension.PensionAge[party ? 0 : 4]->setValue(true);
        pension.LocalPension->setValue(0);
        pension.AssignPensionVars(0);
        pension.ExitOut->click();
    }
    if (in.business) {
        BusinessDialog& business = BusinessDialogOf(party);
        business.ctl<VbTextBox>(QStringLiteral("AWages"), 0)->setText(QString::fromLatin1(in.business));
        business.ctl<VbCheckBox>(QStringLiteral("ATrade"), 0)->setValue(1);
        business.AssignBusinessVars(0);
        business.ExitOut->click();
    }
    Form1& f = forms().get<Form1>();
    IncomeForm& w = IncomeFormOf(party);
    w.ShowNewSpouseColumn((party == 0 ? f.ClaimMFJ : f.PayerMFJ)->Value());
    w.Yearly_Click();
    Type(w.box(IncomeItem::Earned, 0), QString::fromLatin1(in.wages));
    if (in.childrensBenefits)
        Type(w.box(IncomeItem::SSChild, 0), QString::fromLatin1(in.childrensBenefits));
    if (in.spouseWages)
        Type(w.box(IncomeItem::Earned, 1), QString::fromLatin1(in.spouseWages));
    w.Exitout_Click();
}

// The common entries; each case sets its own after them.
void CaseBasics(Form1& f, int children)
{
    EnterCaseBasics(f, QStringLiteral("Rasmussen-Delacroix v. Rasmussen-Delacroix"), QStringLiteral("2026-004417-DM"),
        children, children);
}

const PaperCase Cases[] = {
    { "shared custody, both filing jointly, second families, a typed net",
        [](Form1& f) {
            CaseBasics(f, 4);
            f.MomOption->setValue(true);
            EnterClaimantNights(f, { 220, 230, 210, 240 });
            f.ClaimMFJ->setValue(true);
            f.PayerMFJ->setValue(true);
            for (VbTextBox* b : { f.ClaimDependents, f.PayerDependents })
                b->setText(QStringLiteral("4"));
            f.ClaimDepend17->setText(QStringLiteral("3"));
            f.PayerDepend17->setText(QStringLiteral("1"));
            f.ClaimDayCare->setText(QStringLiteral("900"));
            f.ClaimNumCare->setText(QStringLiteral("2"));
            f.OtherDayCare->setText(QStringLiteral("350"));
            f.ClaimHealthCare->setText(QStringLiteral("450"));
            f.OtherHealthCare->setText(QStringLiteral("700"));
            f.ClaimantSecondFamily->setValue(1);
            f.ClaimantSecondMinors->setText(QStringLiteral("1"));
            f.PayerSecondFamily->setValue(1);
            f.PayerSecondMinors->setText(QStringLiteral("2"));
        },
        { "125000", "60000", "30000", "80000", "3600" }, { "210000", "-25000", "45000", "150000", "6000" },
        [](Form5& r) {
            Type(r.NewClaimNet, QStringLiteral("9500"));
            r.ChangeClaimant->click();
        },
        "60000" },
    { "nonparent custody with benefits on both records and large incomes",
        [](Form1& f) {
            CaseBasics(f, 3);
            f.SameSexOption->setValue(true);
            f.ThirdOption->setValue(true);
            f.ClaimSingle->setValue(true);
            f.PayerSingle->setValue(true);
            f.ThirdHealthCare->setText(QStringLiteral("1200"));
            f.ThirdDayCare->setText(QStringLiteral("2500"));
            f.ThirdNumCare->setText(QStringLiteral("2"));
        },
        { "1250000", nullptr, nullptr, nullptr, "30000" }, { "980000", nullptr, nullptr, nullptr, "24000" } },
    { "one child, no income against $2,500,000 and a business loss",
        [](Form1& f) {
            CaseBasics(f, 1);
            f.DadOption->setValue(true);
            EnterClaimantNights(f, { 250 });
            f.ClaimHeadHouse->setValue(true);
            f.PayerSingle->setValue(true);
            f.ClaimDependents->setText(QStringLiteral("2"));
            f.ClaimDepend17->setText(QStringLiteral("1"));
            f.OtherHealthCare->setText(QStringLiteral("600"));
        },
        { "0", "-15000" }, { "2500000", "150000", "80000" } },
};

// The text as written, without blanks or equal signs.
QString Squeezed(QString text)
{
    text.remove(QLatin1Char('='));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The preview's document, squeezed, with the preview left again.
QString PaperOf()
{
    auto* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    if (!vs)
        return QString();
    const QString paper = Squeezed(Texts(Runs(*vs->VS)).join(QString()));
    vs->Exit->click();
    return paper;
}

void ExpectOnPaper(const QString& paper, const std::vector<VbPictureBox*>& pictures, const char* caseName)
{
    for (VbPictureBox* p : pictures)
        for (const QString& line : p->drawnLines()) {
            QString squeezed = Squeezed(line);
            // A sentence's closing stop, which the paper leaves out of one.
            if (squeezed.endsWith(QLatin1Char('.')))
                squeezed.chop(1);
            if (!squeezed.isEmpty()) {
                EXPECT_TRUE(paper.contains(squeezed)) << caseName << ": \"" << line.toStdString() << "\" is not on paper";
            }
        }
}

void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

class PaperFigures : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaperFigures, EveryFigureOfTheResultWindowsStandsOnTheirReports)
{
    const PaperCase& c = GetParam();
    ScriptedUi& u = freshUi();
    alimonyWindowLinks() = {};
    resultWindowLinks() = {};
    UseTaxRunWindows();
    UseReportCommands();
    // As start-up leaves it: the coverage notes are shown.
    shared().ReasonableCoverageDisplay = QStringLiteral("Show");
    u.answers = { "No", "No", "No", "No" };
    Form1& f = forms().get<Form1>();
    f.Show();
    c.caseWindow(f);
    f.CharOption1->setValue(true);
    EnterIncome(0, c.claim);
    EnterIncome(1, c.payer);

    f.ChildSupportButton->click();
    Form5& r = forms().get<Form5>();
    ASSERT_TRUE(r.isVisible()) << c.name << (u.messages.empty() ? std::string() : ": " + u.messages.back().text.toStdString());
    if (c.resultWindow)
        c.resultWindow(r);
    r.PreviewReport->click();
    const QString support = PaperOf();
    ASSERT_FALSE(support.isEmpty()) << c.name;
    ExpectOnPaper(support, { r.Picture5, r.Picture6, r.Picture7, r.Picture2, r.Picture1, r.Picture3 }, c.name);

    r.ReturnToDataCommand->click();
    f.AlimonyButton->click();
    Form3& a = forms().get<Form3>();
    ASSERT_TRUE(a.isVisible()) << c.name;
    if (c.award) {
        Type(a.NewAward, QString::fromLatin1(c.award));
        a.ChangeAward->click();
    }
    Type(a.PresentValueDuration, QStringLiteral("7.5"));
    Type(a.PresentValueTax, QStringLiteral(".28"));
    Type(a.PresentValueDiscount, QStringLiteral(".045"));
    a.PresentValueButton->click();
    a.PreviewAlmReport->click();
    const QString alimony = PaperOf();
    ASSERT_FALSE(alimony.isEmpty()) << c.name;
    // The columns, the present value and the tax note; the window words its
    // case data and day care note its own way.
    ExpectOnPaper(alimony, { a.Picture1, a.Picture4, a.Picture3, a.Picture5, a.Picture6, a.Picture8, a.Picture9 }, c.name);
    EXPECT_TRUE(alimony.contains(Squeezed(a.CaseScore->Text()))) << c.name;

    for (const auto& m : u.messages)
        EXPECT_NE(m.title, QStringLiteral("Entry Error")) << c.name << ": " << m.text.toStdString();
    alimonyWindowLinks() = {};
    resultWindowLinks() = {};
}

INSTANTIATE_TEST_SUITE_P(Cases, PaperFigures, ::testing::ValuesIn(Cases));

} // namespace
