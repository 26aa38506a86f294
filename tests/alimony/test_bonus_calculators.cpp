// Both bonus transfer calculators on a whole case entered on the case and
// income windows: the figures match plain runs with the bonus in the wages,
// the case comes back as it was, the entry check, the printouts.
#include "BoxTexts.h"
#include "ScriptedUi.h"
#include "CaseEntry.h"
#include "PdfText.h"

#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindowLinks.h"
#include "alimony/Form3.h"
#include "alimony/FormBonusAlm.h"
#include "app/Form1.h"
#include "casefile/CaseRecord.h"
#include "casefile/CaseSave.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/Form22.h"
#include "childsupport/Form5.h"
#include "childsupport/ResultWindowLinks.h"
#include "childsupport/SupportFormulaForms.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "parenting/Form16.h"
#include "pension_business/BusinessDialog.h"
#include "reports/AlimonyReport.h"
#include "tax/TaxRunWindows.h"
#include "ui/AmountBox.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Two minors with the claimant 200 nights a year each; the claimant head of
// household with W-2 40,000 and day care, the other party single with W-2
// 90,000 typed as "90,000" and dues; 20 years married, age 45, skill 9.
Form1& EnterCase(const QString& payerWages = QStringLiteral("90,000"))
{
    TwoChildCase c;
    c.name = QStringLiteral("Doe v. Doe");
    c.number = QStringLiteral("26-77-DM");
    c.claimDayCare = QStringLiteral("400");
    c.claimNumCare = QStringLiteral("2");
    c.payerWages = payerWages;
    c.payerDues = QStringLiteral("1,200");
    c.caseWindow = [](Form1& f) {
        f.ClaimAge->setText(QStringLiteral("45"));
        f.YrsMarriage->setText(QStringLiteral("20"));
        f.EdSkillScore->setText(QStringLiteral("9"));
        f.CharOption1->setValue(true);
        f.OptionTaxedToPayee->setValue(true);
    };
    return EnterTwoChildCase(c);
}

// The children with a nonparent custodian who pays 300 a month for their
// care and 100 for their insurance; the claimant pays for no care.
void ToNonparent(Form1& f)
{
    f.ThirdOption->setValue(true);
    f.ThirdDayCare->setText(QStringLiteral("300"));
    f.ThirdHealthCare->setText(QStringLiteral("100"));
    f.ThirdNumCare->setText(QStringLiteral("0"));
    f.ClaimNumCare->setText(QStringLiteral("0"));
    f.ClaimDayCare->setText(QStringLiteral("0"));
}

// Every text box of the case and income windows.
QStringList CaseTexts()
{
    QStringList texts;
    for (VbForm* f : { static_cast<VbForm*>(&forms().get<Form1>()), static_cast<VbForm*>(&IncomeFormOf(0)),
             static_cast<VbForm*>(&IncomeFormOf(1)) })
        for (VbControl* c : f->controls())
            if (auto* box = dynamic_cast<VbTextBox*>(c))
                texts << f->Name() + u'.' + c->name() + u'(' + QString::number(c->index()) + u')' + u'=' + box->Text();
    return texts;
}

// Shared values a run changes.
std::vector<double> CaseValues()
{
    const auto& s = shared();
    return { s.PayerWages, s.PayerTotalIncome, s.PayerGrossIncome, s.PayerAdjustedGross, s.ClaimChildSupport,
        s.AlimonyAward, s.SuggestedAlimonyAward, s.AlimonyCaseScore, s.ClaimNetWithAlimony, s.PayerNetWithAlimony,
        s.ClaimMonthlyNet, s.PayerMonthlyNet, s.BaseSupport, s.TierBaseSupport2, s.DayCareSupplement,
        s.ClaimIncomeShare, s.BaseSupportReport, s.PayerNetBeforeBaseReport, double(s.ShowTiers),
        s.PayerFederalTax, s.PayerStateLocalTax };
}

QStringList Texts(const VbPictureBox& p)
{
    QStringList t;
    for (const PictureRun& r : p.runs())
        t << r.text;
    return t;
}

// The no-child case's alimony result with the award typed over (nullptr: the
// suggestion) and the present value of 5 years shown.
Form3& AlimonyResultWithPresentValue(const char* typedAward)
{
    EnterNoChildCase().AlimonyButton->click();
    Form3& r = forms().get<Form3>();
    if (typedAward) {
        r.NewAward->setText(QString::fromLatin1(typedAward));
        r.ChangeAward->click();
    }
    r.PresentValueDuration->setText(QStringLiteral("5"));
    r.PresentValueTax->setText(QStringLiteral(".2"));
    r.PresentValueDiscount->setText(QStringLiteral(".03"));
    r.PresentValueButton->click();
    return r;
}

class Bonus : public ::testing::Test {
protected:
    void SetUp() override
    {
        u_ = &freshUi();
        alimonyWindowLinks() = {};
        resultWindowLinks() = {};
        UseTaxRunWindows();
        UseSupportFormulaForms();
        UseBonusCalculators();
        shared().ReasonableCoverageDisplay = QStringLiteral("Show");
    }
    void TearDown() override
    {
        alimonyWindowLinks() = {};
        resultWindowLinks() = {};
    }
    // The child support button, then back to the case window.
    static float SupportOf(Form1& f)
    {
        f.ChildSupportButton->click();
        const float support = CaseWindowMonthlySupport();
        forms().get<Form5>().ReturnToDataCommand->click();
        return support;
    }
    ScriptedUi& u() { return *u_; }

private:
    ScriptedUi* u_ = nullptr;
};

} // namespace

TEST_F(Bonus, AlimonyBonusMatchesPlainRunsAndPutsTheCaseBack)
{
    // The award with the bonus, computed the plain way: wages of 110,000, the
    // child support button, the alimony button.
    Form1& f = EnterCase(QStringLiteral("110,000"));
    const float supportWithBonus = SupportOf(f);
    f.AlimonyButton->click();
    const float awardWithBonus = shared().AlimonyAward;
    forms().get<Form3>().ReturnToDataCommand->click();

    EnterCase();
    const float supportWithout = SupportOf(f);
    u().messages.clear();
    f.AlimonyButton->click();
    for (const auto& m : u().messages)
        ADD_FAILURE() << m.text.toStdString();
    const float awardWithout = shared().AlimonyAward;
    ASSERT_NE(supportWithBonus, supportWithout);
    const QStringList texts = CaseTexts();
    const std::vector<double> values = CaseValues();
    const QStringList result = Texts(*forms().get<Form3>().Picture5);

    int shown = 0;
    u().modalActions.push_back([&shown](VbForm& w) {
        ++shown;
        auto& calc = static_cast<FormBonusAlm&>(w);
        calc.Text2->setText(QStringLiteral("$20,000"));
        calc.ButtonPlus1->click();
        w.Hide();
    });
    forms().get<Form3>().RunAlmBonus->action()->trigger();
    ASSERT_EQ(shown, 1);
    FormBonusAlm& calc = forms().get<FormBonusAlm>();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_FLOAT_EQ(calc.SupportWithoutBonus, supportWithout);
    EXPECT_FLOAT_EQ(calc.SupportWithBonus, supportWithBonus);
    EXPECT_FLOAT_EQ(calc.AwardWithoutBonus, awardWithout);
    EXPECT_FLOAT_EQ(calc.AwardWithBonus, awardWithBonus);
    EXPECT_FLOAT_EQ(calc.AlimonyBonusShare, (awardWithBonus - awardWithout) / 20'000.0f);
    EXPECT_EQ(calc.Text1->Text(), FormatNumber(calc.AlimonyBonusShare, QStringLiteral("##.#0%")));
    const QStringList lines = Texts(*calc.Picture1);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Alimony/Mo Without Bonus: ") + BonusAmount(awardWithout / 12.0f)
            + QStringLiteral(" (") + BonusAmount(awardWithout) + QStringLiteral("/Yr)"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[6], QStringLiteral("Child Support/Mo With Bonus: ") + BonusAmount(supportWithBonus)
            + QStringLiteral(" (") + BonusAmount(12.0f * supportWithBonus) + QStringLiteral("/Yr)"));

    // The case as before; the support box holds the plain number.
    QStringList after = CaseTexts();
    const QString supportBox = QStringLiteral("Form1.ChildSupport(-1)=");
    for (QString& t : after)
        if (t.startsWith(supportBox))
            t = supportBox + FormatDollars(supportWithout);
    EXPECT_EQ(f.ChildSupport->Text(), NumberText(supportWithout));
    EXPECT_EQ(after, texts);
    EXPECT_EQ(CaseValues(), values);
    EXPECT_EQ(Texts(*forms().get<Form3>().Picture5), result);
    EXPECT_FALSE(forms().get<Form5>().isVisible());
}

// The child support order as the user left it: the support of the last
// child support run, with a net income typed over on its result window, an
// amount typed in the "Other:" row and the grid totalled. The alimony bonus
// runs child support twice on the way, after that result window has gone, and
// each run fills the order's grids: they then held the support worked out
// from the computed net, the typed "Other:" amount and the totals were gone,
// and the case saved so opened on an order of other amounts. The order is as
// it was after the bonus run.
TEST_F(Bonus, AlimonyBonusLeavesTheChildSupportOrderAsItWas)
{
    Form1& f = EnterCase();
    f.ChildSupportButton->click();
    Form5& result = forms().get<Form5>();
    result.NewClaimNet->setText(QStringLiteral("1,000"));
    result.ChangeClaimant->click();
    Form9& sheet = forms().get<Form9>();
    sheet.ctl<VbTextBox>(QStringLiteral("Other2"), 0)->setText(QStringLiteral("$75"));
    forms().get<MDIForm1>().CalculateWS();
    result.ReturnToDataCommand->click();
    const QStringList before = BoxTexts(sheet);
    ASSERT_TRUE(before.contains(QStringLiteral("Other2(0)=$75")));

    f.AlimonyButton->click();
    FormBonusAlm& calc = forms().get<FormBonusAlm>();
    calc.Text2->setText(QStringLiteral("20000"));
    calc.ButtonPlus1->click();
    ASSERT_FALSE(Texts(*calc.Picture1).isEmpty());
    EXPECT_TRUE(BoxesReadAsBefore(before, sheet));
}

// The same order left by the support bonus: it runs child support with the
// bonus and again without it, and each run refilled the order's grids, so the
// typed "Other:" amount and the grid's totals were gone after it.
TEST_F(Bonus, SupportBonusLeavesTheChildSupportOrderAsItWas)
{
    Form1& f = EnterCase();
    f.ChildSupportButton->click();
    Form9& sheet = forms().get<Form9>();
    sheet.ctl<VbTextBox>(QStringLiteral("Other2"), 0)->setText(QStringLiteral("$75"));
    sheet.ctl<VbTextBox>(QStringLiteral("Other1"), 1)->setText(QStringLiteral("$40"));
    forms().get<MDIForm1>().CalculateWS();
    const QStringList before = BoxTexts(sheet);
    ASSERT_TRUE(before.contains(QStringLiteral("Other2(0)=$75")));

    FormBonusCS& calc = forms().get<FormBonusCS>();
    calc.Text2->setText(QStringLiteral("20000"));
    calc.ButtonPlus1->click();
    ASSERT_FALSE(Texts(*calc.Picture1).isEmpty());
    EXPECT_TRUE(BoxesReadAsBefore(before, sheet));
}

TEST_F(Bonus, TypedAwardIsTheAwardWithoutTheBonus)
{
    Form1& f = EnterCase();
    SupportOf(f);
    f.AlimonyButton->click();
    Form3& r = forms().get<Form3>();
    const float suggested = shared().SuggestedAlimonyAward;
    r.NewAward->setText(QStringLiteral("12,000"));
    r.ChangeAward->click();
    ASSERT_FLOAT_EQ(shared().AlimonyAward, 12'000);
    FormBonusAlm& calc = forms().get<FormBonusAlm>();
    calc.Text2->setText(QStringLiteral("20000"));
    calc.ButtonPlus1->click();
    EXPECT_FLOAT_EQ(calc.AwardWithoutBonus, 12'000);
    // Afterwards the suggestion is in force, and the window no longer shows
    // the typed award as the new one.
    EXPECT_EQ(shared().AwardModified, QStringLiteral("N"));
    EXPECT_NEAR(shared().AlimonyAward, RoundDollars(suggested), 0.5);
    EXPECT_EQ(r.NewAward->Text(), QString());
    // The share's text and lines for 12,000 to 13,800 with 20,000.
    EXPECT_EQ(FormatNumber((13'800.0f - 12'000.0f) / 20'000.0f, QStringLiteral("##.#0%")), QStringLiteral("9.00%"));
    EXPECT_EQ(BonusAmount(1'800.0f / 12.0f), QStringLiteral("$150"));
}

// Fault mended: an award that falls by a few dollars a year with the bonus
// showed its monthly difference as "-$0", since the pattern signs by the
// value and not by the dollars shown.
TEST_F(Bonus, AFallOfLessThanHalfADollarAMonthShowsNoMinusSign)
{
    const struct {
        double value;
        const char* text;
    } amounts[] = { { -5.0 / 12, "$0" }, { -0.4999, "$0" }, { -1e-6, "$0" }, { -0.5, "-$1" }, { -5, "-$5" },
        { 0.4, "$0" }, { 557.5, "$558" }, { 0, "$0" } };
    for (const auto& a : amounts)
        EXPECT_EQ(BonusAmount(a.value), QString::fromLatin1(a.text)) << a.value;
    EXPECT_EQ(BonusMonthAndYear(-5.0 / 12, -5), QStringLiteral("$0 (-$5/Yr)"));

    // On the window: a bonus of $10 lifts the support by a dollar a month,
    // which lowers the award by less than $6 a year.
    Form1& f = EnterCase();
    SupportOf(f);
    f.AlimonyButton->click();
    FormBonusAlm& calc = forms().get<FormBonusAlm>();
    calc.Text2->setText(QStringLiteral("10"));
    u().messages.clear();
    calc.ButtonPlus1->click();
    ASSERT_TRUE(u().messages.empty());
    ASSERT_LT(calc.AwardBonusDifference, -0.5f);
    ASSERT_GT(calc.AwardBonusDifference, -6.0f);
    const QStringList lines = Texts(*calc.Picture1);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[2], QStringLiteral("Difference In Alimony Recommendations/Mo: $0 (")
            + BonusAmount(calc.AwardBonusDifference) + QStringLiteral("/Yr)"));
    EXPECT_FALSE(lines[2].contains(QStringLiteral("-$0")));
}

// The yearly figure of a line, "... $474 ($5682/Yr)" giving 5682.
int YearlyFigure(const QString& line)
{
    static const QRegularExpression figure(QStringLiteral("\\((-?)\\$(\\d+)/Yr\\)"));
    const QRegularExpressionMatch m = figure.match(line);
    EXPECT_TRUE(m.hasMatch()) << line.toStdString();
    return (m.captured(1).isEmpty() ? 1 : -1) * m.captured(2).toInt();
}

// Fault mended: an award taxed to the payer keeps its cents, and the
// difference line rounded the difference of the unrounded awards: $5682 a
// year without the bonus and $5676 with it read a difference of -$7.
TEST_F(Bonus, TheDifferenceIsTheDifferenceOfTheAwardsShown)
{
    Form1& f = EnterCase();
    f.OptionTaxedToPayer->setValue(true);
    SupportOf(f);
    f.AlimonyButton->click();
    FormBonusAlm& calc = forms().get<FormBonusAlm>();
    const char* const bonuses[] = { ".69", "1.10", "2.81", "20,000", "100,000" };
    int centsApart = 0; // bonuses whose unrounded difference rounds otherwise
    for (const char* bonus : bonuses) {
        const float awardWithout = shared().AlimonyAward;
        calc.Text2->setText(QString::fromLatin1(bonus));
        u().messages.clear();
        calc.ButtonPlus1->click();
        ASSERT_TRUE(u().messages.empty()) << bonus;
        ASSERT_FLOAT_EQ(calc.AwardWithoutBonus, awardWithout) << bonus;
        const QStringList lines = Texts(*calc.Picture1);
        ASSERT_EQ(lines.size(), 7);
        const int without = YearlyFigure(lines[0]), with = YearlyFigure(lines[1]);
        EXPECT_EQ(YearlyFigure(lines[2]), with - without) << bonus << ": " << lines.join(u'|').toStdString();
        EXPECT_EQ(lines[2], QStringLiteral("Difference In Alimony Recommendations/Mo: ")
                + BonusMonthAndYear((with - without) / 12.0, with - without));
        if (std::lround(calc.AwardBonusDifference) != with - without)
            ++centsApart;
    }
    ASSERT_GT(centsApart, 0) << "the awards' cents never put the two roundings apart";

    // The printout reads the same difference.
    QTemporaryDir dir;
    u().pdfPath = dir.filePath(QStringLiteral("bonus.pdf"));
    calc.Text2->setText(QStringLiteral(".69"));
    calc.ButtonPlus1->click();
    const QStringList lines = Texts(*calc.Picture1);
    const int difference = YearlyFigure(lines[1]) - YearlyFigure(lines[0]);
    calc.PrintBonus->action()->trigger();
    const QString text = PdfLayoutText(u().pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("Difference In Alimony Amounts/Mo = ")
        + BonusMonthAndYear(difference / 12.0, difference)))
        << text.toStdString();
}

TEST_F(Bonus, NonparentCustodyKeepsTheOtherSupport)
{
    Form1& f = EnterCase();
    f.ThirdOption->setValue(true);
    f.CharOption1->setValue(true);
    f.ThirdDayCare->setText(QStringLiteral("0"));
    f.ThirdHealthCare->setText(QStringLiteral("0"));
    f.ThirdNumCare->setText(QStringLiteral("0"));
    f.ClaimNumCare->setText(QStringLiteral("0"));
    f.ClaimDayCare->setText(QStringLiteral("0"));
    SupportOf(f);
    const QString other = f.ChildSupport2->Text();
    ASSERT_FALSE(other.isEmpty());
    u().messages.clear();
    f.AlimonyButton->click();
    for (const auto& m : u().messages)
        ADD_FAILURE() << m.text.toStdString();
    ASSERT_TRUE(forms().get<Form3>().isVisible());
    FormBonusAlm& calc = forms().get<FormBonusAlm>();
    calc.Text2->setText(QStringLiteral("30000"));
    calc.ButtonPlus1->click();
    EXPECT_NE(calc.SupportWithBonus, calc.SupportWithoutBonus);
    EXPECT_EQ(f.ChildSupport2->Text(), other);
}

// With a nonparent custodian the other party's bonus raises its own payment
// to the custodian: the child support calculator measures that payment, as
// plain runs with the bonus in the wages give it, and not the claimant's,
// which the bonus barely moves.
TEST_F(Bonus, NonparentCustodyMeasuresTheOtherPartysOwnPayment)
{
    auto otherPays = [](Form1& f) {
        QString t = f.ChildSupport2->Text();
        RemoveCurrencyChars(t);
        return -Sng(Val(t));
    };
    Form1& f = EnterCase(QStringLiteral("100,000"));
    ToNonparent(f);
    f.ChildSupportButton->click();
    const float supportWithBonus = otherPays(f);
    const QString claimantWithBonus = f.ChildSupport->Text();
    forms().get<Form5>().ReturnToDataCommand->click();
    EnterCase();
    ToNonparent(f);
    f.ChildSupportButton->click();
    const float supportWithout = otherPays(f);
    ASSERT_GT(supportWithout, 0);
    ASSERT_GT(supportWithBonus, supportWithout);
    const QString claimant = f.ChildSupport->Text(), other = f.ChildSupport2->Text();
    ASSERT_NE(claimantWithBonus, claimant);

    FormBonusCS& calc = forms().get<FormBonusCS>();
    calc.Text2->setText(QStringLiteral("10,000"));
    u().messages.clear();
    calc.ButtonPlus1->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_FLOAT_EQ(calc.SupportWithoutBonus, supportWithout);
    EXPECT_FLOAT_EQ(calc.SupportWithBonus, supportWithBonus);
    EXPECT_FLOAT_EQ(calc.SupportBonusShare, (supportWithBonus - supportWithout) * 12.0f / 10'000.0f);
    EXPECT_EQ(calc.Text1->Text(), FormatNumber(calc.SupportBonusShare, QStringLiteral("##.#0%")));
    EXPECT_EQ(Texts(*calc.Picture1).value(0), QStringLiteral("Child Support/Mo Without Bonus: ")
            + BonusAmount(supportWithout) + QStringLiteral(" (") + BonusAmount(12.0f * supportWithout)
            + QStringLiteral("/Yr)"));
    // The case as it was.
    EXPECT_EQ(f.ChildSupport->Text(), claimant);
    EXPECT_EQ(f.ChildSupport2->Text(), other);
}

// The alimony with the bonus counts, in nonparent custody, the other
// party's payment to the custodian as that run gives it: the award is the
// one plain runs with the bonus in the wages give.
TEST_F(Bonus, NonparentAlimonyBonusMatchesPlainRuns)
{
    auto nonparent = [](Form1& f) {
        ToNonparent(f);
        f.CharOption1->setValue(true);
    };
    Form1& f = EnterCase(QStringLiteral("110,000"));
    nonparent(f);
    SupportOf(f);
    f.AlimonyButton->click();
    const float awardWithBonus = shared().AlimonyAward;
    forms().get<Form3>().ReturnToDataCommand->click();

    EnterCase();
    nonparent(f);
    SupportOf(f);
    f.AlimonyButton->click();
    const float awardWithout = shared().AlimonyAward;
    const float otherSupport = shared().PayerChildSupport;
    const QString other = f.ChildSupport2->Text();
    ASSERT_NE(awardWithBonus, awardWithout);
    u().messages.clear();
    FormBonusAlm& calc = forms().get<FormBonusAlm>();
    calc.Text2->setText(QStringLiteral("20,000"));
    calc.ButtonPlus1->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_FLOAT_EQ(calc.AwardWithoutBonus, awardWithout);
    EXPECT_FLOAT_EQ(calc.AwardWithBonus, awardWithBonus);
    // The case as it was.
    EXPECT_FLOAT_EQ(shared().AlimonyAward, awardWithout);
    EXPECT_FLOAT_EQ(shared().PayerChildSupport, otherSupport);
    EXPECT_EQ(f.ChildSupport2->Text(), other);
}

TEST_F(Bonus, SupportBonusMatchesAPlainRunAndPutsTheCaseBack)
{
    Form1& f = EnterCase(QStringLiteral("100,000"));
    const float supportWithBonus = SupportOf(f);
    EnterCase();
    f.ChildSupportButton->click();
    Form5& r = forms().get<Form5>();
    const float supportWithout = CaseWindowMonthlySupport();
    const QStringList texts = CaseTexts();
    const std::vector<double> values = CaseValues();
    const QStringList worksheet = Texts(*r.Picture5) + Texts(*r.Picture6) + Texts(*r.Picture1) + Texts(*r.Picture2);

    FormBonusCS& calc = forms().get<FormBonusCS>();
    // Refused entries change nothing.
    for (const char* bad : { "", "abc", "0", "-5" }) {
        u().messages.clear();
        calc.Text2->setText(QString::fromLatin1(bad));
        calc.ButtonPlus1->click();
        ASSERT_EQ(u().messages.size(), 1u) << bad;
        EXPECT_EQ(u().messages[0].text, QStringLiteral("Please ReEnter The Other Party's Average Yearly Bonus"));
    }
    EXPECT_EQ(CaseTexts(), texts);
    u().messages.clear();
    calc.Text2->setText(QStringLiteral("$10,000"));
    calc.ButtonPlus1->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_FLOAT_EQ(calc.AverageBonus, 10'000);
    EXPECT_FLOAT_EQ(calc.SupportWithoutBonus, supportWithout);
    EXPECT_FLOAT_EQ(calc.SupportWithBonus, supportWithBonus);
    EXPECT_FLOAT_EQ(calc.SupportBonusShare, (supportWithBonus - supportWithout) * 12.0f / 10'000.0f);
    EXPECT_EQ(Texts(*calc.Picture1).value(2), QStringLiteral("Difference In Support Amounts/Mo: ")
            + BonusAmount(supportWithBonus - supportWithout) + QStringLiteral(" (")
            + BonusAmount(12.0f * (supportWithBonus - supportWithout)) + QStringLiteral("/Yr)"));
    // Everything as a plain run left it.
    EXPECT_EQ(CaseTexts(), texts);
    EXPECT_EQ(CaseValues(), values);
    EXPECT_EQ(Texts(*r.Picture5) + Texts(*r.Picture6) + Texts(*r.Picture1) + Texts(*r.Picture2), worksheet);
}

// A self-employed other party whose wages the bonus takes past the social
// security wage base: the bonus moves the half of the self-employment tax
// that the Michigan and federal bases come from. With it, as without it, the
// figures are a plain run's, and the case comes back as it was.
TEST_F(Bonus, SupportBonusOfASelfEmployedPartyMatchesPlainRuns)
{
    const auto enter = [](const QString& wages) {
        Form1& f = EnterCase(wages);
        IncomeForm& payer = IncomeFormOf(1);
        static_cast<ScriptedUi&>(ui()).modalActions.push_back([](VbForm&) {
            BusinessDialog& b = BusinessDialogOf(1);
            Type(b.AWages[0], QStringLiteral("50,000"));
            b.ExitOut->click();
        });
        payer.ButtonPlus1->click();
        payer.Exitout_Click();
        return &f;
    };
    Form1& f = *enter(QStringLiteral("190,000"));
    f.ChildSupportButton->click();
    const float supportWithBonus = CaseWindowMonthlySupport();
    forms().get<Form5>().ReturnToDataCommand->click();
    enter(QStringLiteral("150,000"));
    f.ChildSupportButton->click();
    const std::vector<double> values = CaseValues();

    FormBonusCS& calc = forms().get<FormBonusCS>();
    u().messages.clear();
    calc.Text2->setText(QStringLiteral("40,000"));
    calc.ButtonPlus1->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_FLOAT_EQ(calc.SupportWithBonus, supportWithBonus);
    // The Michigan tax of 200,000 was 91 more with the bonus's half left in.
    EXPECT_EQ(CaseValues(), values);
}

// Both calculators refuse a bonus past single precision, and one whose
// figures would not show whole, naming the entry: the case and the last
// calculation shown stay as they were. Any bonus they take shows whole.
TEST_F(Bonus, BonusesWhoseFiguresCannotShowAreRefused)
{
    Form1& f = EnterCase();
    SupportOf(f);
    f.AlimonyButton->click();
    forms().get<Form3>().ReturnToDataCommand->click();
    f.ChildSupportButton->click();
    // A bonus past single precision is as too large as one whose figures
    // cannot show; no range that takes a negative bonus is named.
    const QString tooLarge = QStringLiteral(
        "The Figures Of This Bonus Are Too Large To Show. Please ReEnter The Other Party's Average Yearly Bonus");
    struct Calculator {
        const char* name;
        VbForm* form;
        VbTextBox *bonus, *share;
        VbButton* calculate;
        VbPictureBox* lines;
        std::function<std::vector<float>()> figures;
    };
    FormBonusCS& cs = forms().get<FormBonusCS>();
    FormBonusAlm& alm = forms().get<FormBonusAlm>();
    const Calculator calculators[] = {
        { "child support", &cs, cs.Text2, cs.Text1, cs.ButtonPlus1, cs.Picture1,
            [&cs] {
                return std::vector<float> { cs.AverageBonus, cs.SupportWithBonus, cs.SupportBonusShare };
            } },
        { "alimony", &alm, alm.Text2, alm.Text1, alm.ButtonPlus1, alm.Picture1,
            [&alm] {
                return std::vector<float> { alm.AverageBonus, alm.AwardWithBonus, alm.SupportWithBonus,
                    alm.AlimonyBonusShare };
            } },
    };
    for (const Calculator& c : calculators) {
        // A calculation shown first.
        c.bonus->setText(QStringLiteral("10,000"));
        c.calculate->click();
        const QStringList texts = CaseTexts();
        const std::vector<double> values = CaseValues();
        const QStringList shown = Texts(*c.lines);
        const QString share = c.share->Text();
        const std::vector<float> figures = c.figures();
        for (const auto& [typed, message] : std::initializer_list<std::pair<QString, QString>> {
                 { QStringLiteral("1e39"), tooLarge }, { QString(300, u'9'), tooLarge },
                 { QStringLiteral("1e20"), tooLarge }, { QStringLiteral("$1e30"), tooLarge } }) {
            u().messages.clear();
            c.bonus->setText(typed);
            c.calculate->click();
            ASSERT_EQ(u().messages.size(), 1u) << c.name << ' ' << typed.toStdString();
            EXPECT_EQ(u().messages[0].text, message) << c.name << ' ' << typed.toStdString();
            EXPECT_EQ(c.form->focusWidget(), c.bonus->edit()) << c.name;
            EXPECT_EQ(CaseTexts(), texts) << c.name << ' ' << typed.toStdString();
            EXPECT_EQ(CaseValues(), values) << c.name << ' ' << typed.toStdString();
            EXPECT_EQ(Texts(*c.lines), shown) << c.name;
            EXPECT_EQ(c.share->Text(), share) << c.name;
            EXPECT_EQ(c.figures(), figures) << c.name;
        }
        // A large bonus that shows whole is taken.
        u().messages.clear();
        c.bonus->setText(QStringLiteral("1,000,000"));
        c.calculate->click();
        EXPECT_TRUE(u().messages.empty()) << c.name;
        EXPECT_TRUE(ShowsWhole(*c.share, c.share->Text())) << c.name;
        for (const QString& line : Texts(*c.lines)) {
            EXPECT_LE(c.lines->TextWidth(line), c.lines->Width()) << c.name << ": " << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("Inf")) || line.contains(QStringLiteral("NaN"))) << c.name;
        }
    }
}

TEST_F(Bonus, EmptyWagesBoxStaysEmpty)
{
    Form1& f = EnterCase();
    f.ChildSupportButton->click();
    VbTextBox* wages = IncomeFormOf(1).box(IncomeItem::Earned, 0);
    wages->setText(QString());
    CalculateChildSupport();
    FormBonusCS& calc = forms().get<FormBonusCS>();
    calc.Text2->setText(QStringLiteral("5000"));
    calc.ButtonPlus1->click();
    EXPECT_EQ(wages->Text(), QString());
    EXPECT_FLOAT_EQ(shared().PayerWages, 0);
}

TEST_F(Bonus, PrintoutsReadBack)
{
    QTemporaryDir dir;
    u().pdfPath = dir.filePath(QStringLiteral("bonus.pdf"));
    // Dated by the program's date, not the clock's.
    u().todayDate = QDate(2031, 7, 4);
    const QString dateLine
        = QStringLiteral("Date: ") + QLocale::system().toString(QDate(2031, 7, 4), QLocale::ShortFormat);
    // Before any calculation: zeros.
    FormBonusCS& cs = forms().get<FormBonusCS>();
    cs.PrintTest->action()->trigger();
    QString text = PdfLayoutText(u().pdfPath);
    EXPECT_TRUE(text.contains(dateLine)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CHILD SUPPORT BONUS CALCULATOR")));
    EXPECT_TRUE(text.contains(QStringLiteral("Other Party's Average Yearly Bonus = $0/Yr")));
    EXPECT_TRUE(text.contains(QStringLiteral("To Claimant = .00%")));
    EXPECT_TRUE(text.contains(QStringLiteral("Child Support/Mo Without Bonus = $0 ($0/Yr)")));

    FormBonusAlm& alm = forms().get<FormBonusAlm>();
    alm.AverageBonus = 20'000;
    alm.AwardWithoutBonus = 12'000;
    alm.AwardWithBonus = 13'800;
    alm.AwardBonusDifference = 1'800;
    alm.AlimonyBonusShare = 0.09f;
    alm.SupportWithoutBonus = -200;
    alm.SupportWithBonus = -150;
    alm.PrintBonus->action()->trigger();
    text = PdfLayoutText(u().pdfPath);
    EXPECT_TRUE(text.contains(dateLine)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ALIMONY BONUS CALCULATOR")));
    EXPECT_TRUE(text.contains(QStringLiteral("Transfer As Alimony To Claimant = 9.00%")));
    EXPECT_TRUE(text.contains(QStringLiteral("Difference In Alimony Amounts/Mo = $150 ($1800/Yr)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Child Support/Mo With Bonus = -$150 (-$1800/Yr)")));

    // An award taxed to the payer keeps the suggestion's cents: 15,605.73 is
    // $15,606 a year and, as on the result window, $15,606 / 12 = $1,301 a month.
    alm.AwardWithoutBonus = 15'605.73f;
    alm.PrintBonus->action()->trigger();
    text = PdfLayoutText(u().pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("Alimony/Mo Without Bonus = $1301 ($15606/Yr)"))) << text.toStdString();
}

TEST_F(Bonus, AFailingPrinterSaysSo)
{
    u().pdfPath = QStringLiteral("/nonexistent-folder/bonus.pdf");
    forms().get<FormBonusAlm>().PrintBonus->action()->trigger();
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_EQ(u().messages[0].title, QStringLiteral("Printer Error"));
    u().messages.clear();
    forms().get<FormBonusCS>().PrintTest->action()->trigger();
    EXPECT_EQ(u().messages.size(), 1u);
}

TEST_F(Bonus, ShareOfATypedAwardShowsWholeInItsBox)
{
    // With an award typed on the result window the share compares the
    // suggestion with the bonus to the typed award, so it may pass 100 % or
    // fall below 0; the box is narrow for such figures, which are drawn
    // smaller rather than refused (a bonus of 10,000 was refused as "too large").
    struct Case {
        const char* award;
        int screenWidth, screenHeight;
    };
    const Case cases[] = {
        { "$1,250.00", 800, 600 }, { "$1,250.00", 1024, 768 }, { "60000", 800, 600 }, { "60000", 1024, 768 },
        { "0", 1024, 768 },
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.award) + " at " + std::to_string(c.screenWidth);
        u().screenInfo = ScreenInfo { c.screenWidth, c.screenHeight, 96, 96 };
        EnterNoChildCase().AlimonyButton->click();
        Form3& r = forms().get<Form3>();
        r.NewAward->setText(QString::fromLatin1(c.award));
        r.ChangeAward->click();
        const float typed = shared().AlimonyAward;
        int longShareLess = 0;
        for (int opening = 0; opening < 2; ++opening) {
            u().messages.clear();
            u().modalActions.push_back([opening](VbForm& w) {
                auto& calc = static_cast<FormBonusAlm&>(w);
                // The first opening calculates; the second only shows it again.
                if (opening == 0) {
                    calc.Text2->setText(QStringLiteral("$10,000"));
                    calc.ButtonPlus1->click();
                }
                w.Hide();
            });
            r.RunAlmBonus->action()->trigger();
            FormBonusAlm& calc = forms().get<FormBonusAlm>();
            for (const auto& m : u().messages)
                ADD_FAILURE() << what << ": " << m.text.toStdString();
            EXPECT_FLOAT_EQ(calc.AwardWithoutBonus, typed) << what;
            EXPECT_FLOAT_EQ(calc.AlimonyBonusShare, (calc.AwardWithBonus - typed) / 10'000.0f) << what;
            EXPECT_TRUE(calc.AlimonyBonusShare > 1 || calc.AlimonyBonusShare < 0) << what;
            EXPECT_EQ(calc.Text1->Text(), FormatNumber(calc.AlimonyBonusShare, QStringLiteral("##.#0%"))) << what;
            EXPECT_LE(calc.Text1->edit()->fontMetrics().horizontalAdvance(calc.Text1->Text()), TextRoom(*calc.Text1))
                << what << " opening " << opening;
            longShareLess = calc.Text1->captionFontLess();
        }
        EXPECT_GT(longShareLess, 0) << what;
        // The next, shorter share is drawn in a larger font again.
        r.UseSuggested->click();
        u().modalActions.push_back([](VbForm& w) {
            auto& calc = static_cast<FormBonusAlm&>(w);
            calc.ButtonPlus1->click();
            w.Hide();
        });
        r.RunAlmBonus->action()->trigger();
        FormBonusAlm& calc = forms().get<FormBonusAlm>();
        EXPECT_LT(calc.Text1->captionFontLess(), longShareLess) << what << ' ' << calc.Text1->Text().toStdString();
        r.ReturnToDataCommand->click();
    }
}

TEST_F(Bonus, PresentValueOfTheFormerAwardIsClearedByABonusRun)
{
    // A bonus run computes the award again, and drops an award typed on the
    // result window: a present value shown for the award before it no longer
    // belongs to the award shown ($4,648 stood beside $14,642). A bonus
    // refused at its entry runs nothing and leaves it.
    struct Case {
        const char* typedAward; // nullptr: the suggestion
        const char* bonus;
        bool cleared;
    };
    const Case cases[] = {
        { "$1,250.00", "10000", true },
        { nullptr, "10000", true },
        { "$1,250.00", "", false },
        { nullptr, "-5", false },
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.typedAward ? c.typedAward : "suggested") + " bonus " + c.bonus;
        Form3& r = AlimonyResultWithPresentValue(c.typedAward);
        const QStringList presentValue = Texts(*r.Picture8);
        ASSERT_EQ(presentValue.size(), 1) << what;
        FormBonusAlm& calc = forms().get<FormBonusAlm>();
        calc.Text2->setText(QString::fromLatin1(c.bonus));
        calc.ButtonPlus1->click();
        EXPECT_EQ(Texts(*r.Picture8), c.cleared ? QStringList() : presentValue) << what;
        if (c.cleared) {
            // Asked again, it is the present value of the award in force,
            // in the whole dollars the window shows it in.
            r.PresentValueButton->click();
            const float award = float(RoundDollars(shared().AlimonyAward));
            EXPECT_EQ(Texts(*r.Picture8).value(0),
                QStringLiteral("  ")
                    + FormatNumber(AlimonyPresentValue(award, 5, .2f, .03f), QStringLiteral("$##,###,##0")))
                << what;
        }
        r.ReturnToDataCommand->click();
    }
}

// The alimony report previewed beside the result window is of the award and
// present value the bonus run replaced: the run drops a typed award for the
// suggestion and the present value shown with it, and the preview still
// printed them. It goes as it goes with a new award on the window; a bonus
// refused at its entry runs nothing and leaves it.
TEST_F(Bonus, TheAlimonyReportPreviewedBeforeGoesWithABonusRun)
{
    struct Case {
        const char* typedAward; // nullptr: the suggestion
        const char* bonus;
        bool goes;
    };
    const Case cases[] = {
        { "$1,250.00", "10000", true },
        { nullptr, "10000", true },
        { "$1,250.00", "", false },
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.typedAward ? c.typedAward : "suggested") + " bonus " + c.bonus;
        Form3& r = AlimonyResultWithPresentValue(c.typedAward);
        PreviewAlimonyReport();
        ASSERT_TRUE(forms().find(QStringLiteral("FormVS"))) << what;
        u().messages.clear();
        FormBonusAlm& calc = forms().get<FormBonusAlm>();
        calc.Text2->setText(QString::fromLatin1(c.bonus));
        calc.ButtonPlus1->click();
        EXPECT_EQ(!forms().find(QStringLiteral("FormVS")), c.goes) << what;
        EXPECT_TRUE(r.isVisible()) << what;
        r.ReturnToDataCommand->click();
    }
}

TEST_F(Bonus, ARefusedBonusLeavesTheResultWindowAsItWas)
{
    // A bonus whose figures are too large to show is refused after its runs;
    // the result window must still show the award in force before it, typed
    // or suggested, with its present value, as after a bonus refused at its
    // entry. A box edited after its award was applied is not applied by it.
    struct Award {
        const char* typed; // nullptr: the suggestion
        const char* editedAfter; // nullptr: left as applied
    };
    const Award awards[] = { { "$1,250.00", nullptr }, { nullptr, nullptr }, { "$1,250.00", "$5,000" },
        { "$1,250.00", "abc" } };
    const char* const bonuses[] = { "", "-5", "1e39", "1e20", "$1e30" };
    for (const Award& a : awards) {
        for (const char* bonus : bonuses) {
            const std::string what = std::string(a.typed ? a.typed : "suggested") + " edited "
                + (a.editedAfter ? a.editedAfter : "-") + " bonus " + bonus;
            EnterNoChildCase().AlimonyButton->click();
            Form3& r = forms().get<Form3>();
            if (a.typed) {
                r.NewAward->setText(QString::fromLatin1(a.typed));
                r.ChangeAward->click();
            }
            if (a.editedAfter)
                r.NewAward->setText(QString::fromLatin1(a.editedAfter));
            const QString box = r.NewAward->Text();
            r.PresentValueDuration->setText(QStringLiteral("5"));
            r.PresentValueTax->setText(QStringLiteral(".2"));
            r.PresentValueDiscount->setText(QStringLiteral(".03"));
            r.PresentValueButton->click();
            const auto& s = shared();
            const QString modified = s.AwardModified;
            const float award = s.AlimonyAward;
            const Variant presentValueAmount = s.PresentValueAmount;
            const QStringList claim = Texts(*r.Picture5), payer = Texts(*r.Picture6), note = Texts(*r.Picture9),
                              presentValue = Texts(*r.Picture8);
            ASSERT_EQ(presentValue.size(), 1) << what;

            u().messages.clear();
            FormBonusAlm& calc = forms().get<FormBonusAlm>();
            calc.Text2->setText(QString::fromLatin1(bonus));
            calc.ButtonPlus1->click();
            ASSERT_EQ(u().messages.size(), 1u) << what;
            EXPECT_EQ(s.AwardModified, modified) << what;
            EXPECT_EQ(s.AlimonyAward, award) << what;
            EXPECT_EQ(Texts(*r.Picture5), claim) << what;
            EXPECT_EQ(Texts(*r.Picture6), payer) << what;
            EXPECT_EQ(Texts(*r.Picture9), note) << what;
            EXPECT_EQ(Texts(*r.Picture8), presentValue) << what;
            EXPECT_EQ(s.PresentValueAmount, presentValueAmount) << what;
            EXPECT_EQ(r.NewAward->Text(), box) << what;
            // The award in force is the one the later commands take.
            r.PresentValueButton->click();
            EXPECT_EQ(Texts(*r.Picture8), presentValue) << what;
            r.ReturnToDataCommand->click();
        }
    }
}

// The calculation belongs to the run it was made on. After the user went
// back to the case window and ran another case, the calculator showed, and
// "Print This Calculation" printed under the new case's name and number, the
// former case's bonus, supports and share.
TEST_F(Bonus, ANewRunStartsWithoutTheFormerCalculation)
{
    QTemporaryDir dir;
    u().pdfPath = dir.filePath(QStringLiteral("bonus.pdf"));
    Form1& f = EnterCase();
    f.ChildSupportButton->click();
    FormBonusCS& calc = forms().get<FormBonusCS>();
    calc.Text2->setText(QStringLiteral("$10,000"));
    calc.ButtonPlus1->click();
    ASSERT_FALSE(calc.Text1->Text().isEmpty());
    ASSERT_FALSE(Texts(*calc.Picture1).isEmpty());
    forms().get<Form5>().ReturnToDataCommand->click();

    f.ClaimantName->setText(QStringLiteral("Roe v. Roe"));
    Type(IncomeFormOf(1).box(IncomeItem::Earned, 0), QStringLiteral("120,000"));
    f.ChildSupportButton->click();
    EXPECT_TRUE(calc.Text1->Text().isEmpty());
    EXPECT_TRUE(Texts(*calc.Picture1).isEmpty());
    EXPECT_EQ(calc.Text2->Text(), QStringLiteral("$10,000")) << "the entry stays for the next calculation";
    calc.PrintTest->action()->trigger();
    const QString text = PdfLayoutText(u().pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("Case Name: Roe v. Roe"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Other Party's Average Yearly Bonus = $0/Yr")));
    EXPECT_TRUE(text.contains(QStringLiteral("Child Support/Mo Without Bonus = $0 ($0/Yr)")));

    // Within the run the calculation stays for its printout.
    calc.ButtonPlus1->click();
    forms().get<Form5>().Tier->click();
    EXPECT_FALSE(calc.Text1->Text().isEmpty());
    EXPECT_FLOAT_EQ(calc.AverageBonus, 10'000);
}

// The alimony twin: the calculation belongs to the alimony run it was made on.
TEST_F(Bonus, ANewAlimonyRunStartsWithoutTheFormerCalculation)
{
    QTemporaryDir dir;
    u().pdfPath = dir.filePath(QStringLiteral("bonus.pdf"));
    Form1& f = EnterCase();
    f.AlimonyButton->click();
    u().modalActions.push_back([](VbForm& w) {
        auto& calc = static_cast<FormBonusAlm&>(w);
        calc.Text2->setText(QStringLiteral("$20,000"));
        calc.ButtonPlus1->click();
        w.Hide();
    });
    forms().get<Form3>().RunAlmBonus->action()->trigger();
    FormBonusAlm& calc = forms().get<FormBonusAlm>();
    ASSERT_FALSE(calc.Text1->Text().isEmpty());
    ASSERT_FALSE(Texts(*calc.Picture1).isEmpty());
    forms().get<Form3>().ReturnToDataCommand->click();

    f.ClaimantName->setText(QStringLiteral("Roe v. Roe"));
    Type(IncomeFormOf(1).box(IncomeItem::Earned, 0), QStringLiteral("120,000"));
    f.AlimonyButton->click();
    EXPECT_TRUE(calc.Text1->Text().isEmpty());
    EXPECT_TRUE(Texts(*calc.Picture1).isEmpty());
    EXPECT_EQ(calc.Text2->Text(), QStringLiteral("$20,000")) << "the entry stays for the next calculation";
    calc.PrintBonus->action()->trigger();
    const QString text = PdfLayoutText(u().pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("Case Name: Roe v. Roe"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Other Party's Average Yearly Bonus = $0/Yr")));
    EXPECT_TRUE(text.contains(QStringLiteral("Alimony/Mo Without Bonus = $0 ($0/Yr)")));
}

// A net typed on the result window is the basis of both runs: the support
// without the bonus is the case's with that net, the run with the bonus keeps
// it, and afterwards the case and result windows show the typed-net figures.
TEST_F(Bonus, TypedNetIsTheBasisOfBothSupportRuns)
{
    struct Row {
        bool claimant;
        const char* net;
        bool nonparent;
    };
    for (const Row row : { Row { true, "4108", false }, Row { false, "4108", false }, Row { true, "$1,500", false },
             Row { true, "4108", true }, Row { false, "4108", true } }) {
        SCOPED_TRACE(std::string(row.claimant ? "claimant " : "other ") + row.net + (row.nonparent ? " nonparent" : ""));
        const auto enter = [&row](const QString& wages) {
            Form1& f = EnterCase(wages);
            if (row.nonparent)
                ToNonparent(f);
            return std::ref(f);
        };
        Form1& f = enter(QStringLiteral("100,000"));
        const float untyped = SupportOf(f);
        f.ChildSupportButton->click();
        Form5& r = forms().get<Form5>();
        (row.claimant ? r.NewClaimNet : r.NewOtherNet)->setText(QString::fromLatin1(row.net));
        (row.claimant ? r.ChangeClaimant : r.ChangeOther)->click();
        // The support the calculator measures: in nonparent custody the other
        // party's own payment to the custodian.
        const auto support = [&row]() {
            return row.nonparent ? 0.0f - CaseWindowOtherMonthlySupport() : CaseWindowMonthlySupport();
        };
        const float withBonusPlain = support();
        r.ReturnToDataCommand->click();

        enter(QStringLiteral("90,000"));
        f.ChildSupportButton->click();
        Form5& r2 = forms().get<Form5>();
        (row.claimant ? r2.NewClaimNet : r2.NewOtherNet)->setText(QString::fromLatin1(row.net));
        (row.claimant ? r2.ChangeClaimant : r2.ChangeOther)->click();
        const float withoutPlain = support();
        if (row.claimant && !row.nonparent) {
            EXPECT_NE(withBonusPlain, untyped);
        }
        const QStringList caseSupport { f.ChildSupport->Text(), f.ChildSupport2->Text() };
        const int16_t state = shared().IncomeAdjustState;
        const std::vector<double> values = CaseValues();
        const QStringList worksheet
            = Texts(*r2.Picture5) + Texts(*r2.Picture6) + Texts(*r2.Picture1) + Texts(*r2.Picture2);

        u().messages.clear();
        int shown = 0;
        u().modalActions.push_back([&shown](VbForm& w) {
            ++shown;
            auto& calc = static_cast<FormBonusCS&>(w);
            calc.Text2->setText(QStringLiteral("10000"));
            calc.ButtonPlus1->click();
            w.Hide();
        });
        r2.BonusRun->click();
        ASSERT_EQ(shown, 1);
        FormBonusCS& calc = forms().get<FormBonusCS>();
        for (const auto& m : u().messages)
            ADD_FAILURE() << m.text.toStdString();
        EXPECT_FLOAT_EQ(calc.SupportWithoutBonus, withoutPlain);
        EXPECT_FLOAT_EQ(calc.SupportWithBonus, withBonusPlain);
        // The other party's typed net stands in for the wages the bonus goes into.
        if (!row.claimant) {
            EXPECT_FLOAT_EQ(calc.SupportBonusDifference, 0.0f);
        }
        EXPECT_EQ(shared().IncomeAdjustState, state);
        EXPECT_EQ(QStringList({ f.ChildSupport->Text(), f.ChildSupport2->Text() }), caseSupport);
        EXPECT_EQ(CaseValues(), values);
        EXPECT_EQ(Texts(*r2.Picture5) + Texts(*r2.Picture6) + Texts(*r2.Picture1) + Texts(*r2.Picture2), worksheet);
        EXPECT_EQ((row.claimant ? r2.NewClaimNet : r2.NewOtherNet)->Text(), QString::fromLatin1(row.net));
        r2.ReturnToDataCommand->click();
        u().messages.clear();
    }
}

TEST(BonusCalculators, TheCaseWindowsSupportPastedWithItsLineEndsIsTheAmountItShows)
{
    struct Case {
        const char* pasted;
        float monthly;
    };
    const Case cases[] = {
        {"1,250.00\r\n", 1250}, {"\r\n1,250.00", 1250}, {"\r\n$ 1,250.00\r\n", 1250}, {"\t425\n", 425}, {"0", 0},
    };
    for (const Case& c : cases) {
        freshUi();
        Form1& f = forms().get<Form1>();
        f.ChildSupport->setText(QString::fromLatin1(c.pasted));
        f.ChildSupport2->setText(QString::fromLatin1(c.pasted));
        EXPECT_EQ(CaseWindowMonthlySupport(), c.monthly) << c.pasted;
        EXPECT_EQ(CaseWindowOtherMonthlySupport(), c.monthly) << c.pasted;
    }
}

// A case without minor children shows no child support on the case window.
// The alimony bonus run, taken or refused after its runs, put "0" there, and
// the case saved afterwards differed from the one saved before.
TEST_F(Bonus, AlimonyBonusLeavesACaseWithoutChildrenAsItWas)
{
    const struct {
        const char* bonus;
        size_t messages;
    } bonuses[] = { { "$20,000", 0 }, { "1e20", 1 } };
    for (const auto& b : bonuses) {
        SCOPED_TRACE(b.bonus);
        Form1& f = EnterNoChildCase();
        f.AlimonyButton->click();
        ASSERT_EQ(f.ChildSupport->Text(), QString());
        const QByteArray saved = casefile::WriteCaseRecord(GatherCaseValues());
        const QStringList texts = CaseTexts();
        u().messages.clear();
        FormBonusAlm& calc = forms().get<FormBonusAlm>();
        calc.Text2->setText(QString::fromLatin1(b.bonus));
        calc.ButtonPlus1->click();
        EXPECT_EQ(u().messages.size(), b.messages);
        EXPECT_EQ(f.ChildSupport->Text(), QString());
        EXPECT_EQ(CaseTexts(), texts);
        EXPECT_EQ(casefile::WriteCaseRecord(GatherCaseValues()), saved);
        forms().get<Form3>().ReturnToDataCommand->click();
    }
}

// A bonus calculation is of the support it was made on. A net applied on the
// result window, taken back, or another payer of the ordinary medical
// supplement gives the case other figures: the calculator showed, and "Print
// This Calculation" printed, the support without the bonus as it stood before.
// The calculation goes with them; the typed bonus stays.
TEST_F(Bonus, ACommandThatChangesTheSupportDropsTheSupportBonusCalculation)
{
    const struct {
        const char* command;
        std::function<void(Form5&)> before, run;
    } cases[] = {
        { "claimant's net", {},
            [](Form5& r) {
                r.NewClaimNet->setText(QStringLiteral("4108"));
                r.ChangeClaimant->click();
            } },
        { "other party's net", {},
            [](Form5& r) {
                r.NewOtherNet->setText(QStringLiteral("$3,000"));
                r.ChangeOther->click();
            } },
        { "net taken back",
            [](Form5& r) {
                r.NewClaimNet->setText(QStringLiteral("4108"));
                r.ChangeClaimant->click();
            },
            [](Form5& r) { r.ResetClaimant->click(); } },
        { "ordinary medical payer", {},
            [this](Form5& r) {
                u().modalActions.push_back([](VbForm& w) {
                    auto& dialog = static_cast<Form22&>(w);
                    for (int k = 1; k <= 6; ++k)
                        (dialog.ClaimOMS[size_t(k)]->Value() ? dialog.OtherOMS : dialog.ClaimOMS)[size_t(k)]->setValue(true);
                    dialog.Apply->click();
                });
                r.ButtonPlus3->click();
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Form1& f = EnterCase();
        f.ChildSupportButton->click();
        Form5& r = forms().get<Form5>();
        if (c.before)
            c.before(r);
        u().modalActions.push_back([](VbForm& w) {
            auto& calc = static_cast<FormBonusCS&>(w);
            calc.Text2->setText(QStringLiteral("10000"));
            calc.ButtonPlus1->click();
            w.Hide();
        });
        r.BonusRun->click();
        FormBonusCS& calc = forms().get<FormBonusCS>();
        ASSERT_FALSE(calc.Text1->Text().isEmpty());
        const float without = calc.SupportWithoutBonus;
        ASSERT_EQ(without, CaseWindowMonthlySupport());

        c.run(r);
        ASSERT_NE(CaseWindowMonthlySupport(), without) << "the command changes the support";
        EXPECT_TRUE(calc.Text1->Text().isEmpty());
        EXPECT_TRUE(Texts(*calc.Picture1).isEmpty());
        EXPECT_EQ(calc.SupportWithoutBonus, 0.0f);
        EXPECT_EQ(calc.Text2->Text(), QStringLiteral("10000"));
        r.ReturnToDataCommand->click();
        u().messages.clear();
    }
}

// The same for the alimony calculator and the award: a new award applied, or
// the suggested one taken back, leaves the calculation's award without the
// bonus behind; a new award refused leaves the calculation as it was.
TEST_F(Bonus, AnAwardChangedDropsTheAlimonyBonusCalculation)
{
    const struct {
        const char* command;
        const char* before; // an award applied before the calculation
        std::function<void(Form3&)> run;
        bool dropped;
    } cases[] = {
        { "new award", nullptr,
            [](Form3& r) {
                r.NewAward->setText(QStringLiteral("$1,000"));
                r.ChangeAward->click();
            },
            true },
        { "suggested award", "$1,000", [](Form3& r) { r.UseSuggested->click(); }, true },
        { "award refused", nullptr,
            [](Form3& r) {
                r.NewAward->setText(QStringLiteral("-5"));
                r.ChangeAward->click();
            },
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Form1& f = EnterCase();
        f.AlimonyButton->click();
        Form3& r = forms().get<Form3>();
        if (c.before) {
            r.NewAward->setText(QString::fromLatin1(c.before));
            r.ChangeAward->click();
        }
        u().modalActions.push_back([](VbForm& w) {
            auto& calc = static_cast<FormBonusAlm&>(w);
            calc.Text2->setText(QStringLiteral("$20,000"));
            calc.ButtonPlus1->click();
            w.Hide();
        });
        r.RunAlmBonus->action()->trigger();
        FormBonusAlm& calc = forms().get<FormBonusAlm>();
        ASSERT_FALSE(calc.Text1->Text().isEmpty());
        const float without = calc.AwardWithoutBonus;

        c.run(r);
        if (c.dropped) {
            ASSERT_NE(shared().AlimonyAward, without) << "the command changes the award";
        }
        EXPECT_EQ(calc.Text1->Text().isEmpty(), c.dropped);
        EXPECT_EQ(Texts(*calc.Picture1).isEmpty(), c.dropped);
        EXPECT_EQ(calc.AwardWithoutBonus, c.dropped ? 0.0f : without);
        EXPECT_EQ(calc.Text2->Text(), QStringLiteral("$20,000"));
        r.ReturnToDataCommand->click();
        u().messages.clear();
    }
}
