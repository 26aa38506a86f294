// The Michigan tax of pensioners entered through the windows: each party's
// pension dialog, its birth groups and the income window's age-67 boxes they
// set, every kind of pension about the subtraction's limit and social
// security about the age-67 comparison, filing alone and jointly. The tax
// against a model of the rules.
#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "app/Form1.h"
#include "childsupport/Form5.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "pension_business/PensionDialog.h"
#include "tax/Form10.h"
#include "tax/TaxRunWindows.h"
#include "PictureLines.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Pensions {
    double military = 0, privately = 0, publicly = 0;
};

struct Case {
    int group; // the dialog's option: 0 before 1946, 1 1946-1952, 2 after 1958, 4 1953-1958
    bool joint;
    Pensions own, spouse;
    double socialSecurity;
};

// The subtraction and the taxable income before exemptions, as the rules
// give them: born before 1946 military and public pensions in full and
// private ones to what the limit leaves; later groups military in full and
// the rest to what the limit leaves; born 1946-1952 at least the age-67
// amount; born 1953-1958 the age-67 amount against all income, exemptions
// included, when benefits, subtraction and exemptions come short of it.
struct Michigan {
    double subtraction, taxable;
};

Michigan Model(const Case& k, double wages, int exemptions)
{
    const double limit = k.joint ? 135'352 : 67'676, a = k.joint ? 40'000 : 20'000;
    const Pensions& o = k.own;
    const Pensions& sp = k.spouse;
    const double m = o.military + (k.joint ? sp.military : 0);
    const double r = o.privately + (k.joint ? sp.privately : 0);
    const double u = o.publicly + (k.joint ? sp.publicly : 0);
    double sub;
    if (k.group == 0) {
        const double rest = limit - (m + u);
        sub = m + u + (rest < 0 ? 0 : std::min(std::min(r, limit), rest));
    } else {
        const double rest = limit - m;
        sub = m + (rest < 0 ? 0 : std::min(std::min(r, limit) + std::min(u, limit), rest));
    }
    const double all = wages + k.socialSecurity + o.military + o.privately + o.publicly
        + (k.joint ? sp.military + sp.privately + sp.publicly : 0);
    double taxable = all - k.socialSecurity - sub;
    if (k.group == 1 && sub < a) {
        sub = a;
        taxable = all - k.socialSecurity - a;
    }
    if (k.group == 4 && k.socialSecurity + sub + 5'900.0 * exemptions < a) {
        sub = a;
        taxable = all + 5'900.0 * exemptions - a;
    }
    return { sub, std::max(0.0, taxable) };
}

QString Amount(double v) { return v ? QString::number(v, 'f', 0) : QString(); }

// The party's pension dialog through its income window's button: the birth
// group's option, then both columns' amounts (left empty where 0).
void EnterPensions(ScriptedUi& u, IncomeForm& w, int party, int group, const Pensions& own, const Pensions& spouse)
{
    u.modalActions.push_back([=](VbForm&) {
        PensionDialog& d = PensionDialogOf(party);
        d.PensionAge[size_t(group)]->button()->click();
        for (int col : { 0, 1 }) {
            const Pensions& p = col == 0 ? own : spouse;
            Type(d.MilRail[size_t(col)], Amount(p.military));
            Type(d.PrivatePension[size_t(col)], Amount(p.privately));
            Type(d.PublicPension[size_t(col)], Amount(p.publicly));
        }
        d.ExitOut->click();
    });
    w.Test->click();
}

} // namespace

TEST(MichiganWindows, PensionersOfEveryBirthGroup)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    TwoChildCase c;
    c.claimWages = QStringLiteral("12,000");
    // The other party pays the base support whatever the claimant's pensions:
    // no question on who pays the medical supplement.
    c.payerWages = QStringLiteral("250,000");
    Form1& f = EnterTwoChildCase(c);
    SharedValues& s = shared();
    const double L = 67'676;
    // clang-format off
    const Case cases[] = {
        // group joint  own pensions (military, private, public)   spouse's           social security
        { 0, false, { 10'000, L - 39'999, 30'000 },                {},                   0 },
        { 0, false, { 0, 50'000, L - 1 },                          {},               4'000 },
        { 0, false, { 0, 50'000, L + 1 },                          {},               4'000 },
        { 1, false, { L + 1, 10'000, 0 },                          {},                   0 },
        { 1, false, { 0, 19'999, 0 },                              {},               9'000 },
        { 1, false, { 0, 10'000, 10'000 },                         {},               9'000 },
        { 1, false, { 0, 20'001, 0 },                              {},                   0 },
        { 2, false, { 0, 50'000, 30'000 },                         {},                   0 },
        { 2, false, { L, 1, 1 },                                   {},                   0 },
        { 4, false, { 0, 2'000, 0 },                               {},  20'000 - 2'000 - 5'900 * 1 - 1 },
        { 4, false, { 0, 2'000, 0 },                               {},  20'000 - 2'000 - 5'900 * 1 },
        { 4, false, { 0, 0, 3'000 },                               {},               1'000 },
        { 1, true,  { 0, 15'000, 0 },                { 0, 24'999, 0 },               6'000 },
        { 1, true,  { 0, 15'000, 0 },                { 0, 25'000, 0 },               6'000 },
        { 2, true,  { 0, 100'000, 0 },              { 0, 35'353, 0 },                   0 },
        { 0, true,  { 70'000, 0, 0 },                { 0, 0, 70'000 },              1'000 },
        { 4, true,  { 0, 3'000, 0 },                 { 0, 3'000, 0 },      40'000 - 6'000 - 11'800 - 1 },
        { 4, true,  { 0, 3'000, 0 },                 { 0, 3'000, 0 },      40'000 - 6'000 - 11'800 },
    };
    // clang-format on
    for (int party : { 0, 1 }) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << (party ? "other party" : "claimant") << ", case " << (&k - cases));
            forms().get<Form5>().Hide();
            f.Show();
            const bool claimant = party == 0;
            (claimant ? f.ClaimHeadHouse : f.PayerSingle)->setValue(!k.joint);
            (claimant ? f.ClaimMFJ : f.PayerMFJ)->setValue(k.joint);
            const int exemptions = k.joint ? 2 : 1;
            (claimant ? f.ClaimDependents : f.PayerDependents)->setText(QString::number(exemptions));
            IncomeForm& w = IncomeFormOf(party);
            w.Show();
            w.ShowNewSpouseColumn(k.joint);
            w.Yearly_Click();
            Type(w.box(IncomeItem::SS, 0), Amount(k.socialSecurity));
            EnterPensions(u, w, party, k.group, k.own, k.spouse);
            // The dialog's group set the age-67 boxes.
            EXPECT_EQ(w.SD4652->Value() != 0, k.group == 1);
            EXPECT_EQ(w.SD->Value() != 0, k.group == 4);
            w.Exitout_Click();
            u.answers = { "No", "No", "No", "No" };
            f.ChildSupportButton->click();

            const Michigan want = Model(k, claimant ? 12'000 : 250'000, exemptions);
            const float subtraction = claimant ? s.ClaimPensionDeduction : s.PayerPensionDeduction;
            const float taxable = claimant ? s.ClaimMichiganTaxable : s.PayerMichiganTaxable;
            const float eic = claimant ? s.ClaimEarnedIncomeCredit : s.PayerEarnedIncomeCredit;
            const float stateLocal = claimant ? s.ClaimStateLocalTax : s.PayerStateLocalTax;
            const float share = k.joint ? (claimant ? s.ClaimMFJShare : s.PayerMFJShare) : 1.0f;
            EXPECT_FLOAT_EQ(subtraction, float(want.subtraction));
            EXPECT_FLOAT_EQ(taxable, float(want.taxable));
            const double before = std::max(0.0, 0.0425 * (want.taxable - 5'900.0 * exemptions));
            double tax = std::round(before - 0.3 * double(eic));
            if (k.joint)
                tax = std::round(tax * share);
            EXPECT_FLOAT_EQ(stateLocal, float(tax));

            // The worksheet's column shows the tax, and the breakdown the
            // subtraction taken.
            Form5& result = forms().get<Form5>();
            const QString money = QLocale(QLocale::English).toString(std::abs(tax), 'f', 0);
            const QString line = QStringLiteral(" State/Local Tax") + (k.joint ? " (prorated)" : "")
                + (tax >= 0 ? "-$" : "+$") + money;
            EXPECT_TRUE(Lines(*(claimant ? result.Picture5 : result.Picture6)).contains(line)) << line.toStdString();
            (claimant ? result.ButtonPlus2 : result.ButtonPlus1)->click();
            const QString breakdown = forms().get<Form10>().Picture1->text();
            const QString pensionLine = (claimant ? QStringLiteral(" Claimant's") : QStringLiteral(" Other's"))
                + QStringLiteral(" State Pension Deduction = $")
                + QLocale(QLocale::English).toString(want.subtraction, 'f', 0);
            EXPECT_EQ(breakdown.contains(pensionLine), want.subtraction > 0) << pensionLine.toStdString();
            forms().get<Form10>().Hide();

            // Back to no pensions for the next case.
            w.Show();
            Type(w.box(IncomeItem::SS, 0), QString());
            EnterPensions(u, w, party, 2, {}, {});
            w.Exitout_Click();
        }
    }
}

// A pension typed negative lowers the income and, as no pension came in,
// takes nothing off it for Michigan: the subtraction never goes below 0 nor
// eats into the other kinds' amounts and their limit. Wages 50,000 beside a
// private pension of -5,000 show a gross of 45,000, which Michigan taxes.
TEST(MichiganWindows, NegativePensionsSubtractNothing)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    TwoChildCase c;
    c.claimWages = QStringLiteral("50,000");
    c.payerWages = QStringLiteral("250,000");
    Form1& f = EnterTwoChildCase(c);
    SharedValues& s = shared();
    const double L = 67'676;
    const struct {
        int group; // the dialog's option: 0 before 1946, 2 after 1958
        bool joint;
        Pensions own, spouse;
        double subtraction;
    } cases[] = {
        { 2, false, { 0, -5'000, 0 }, {}, 0 },
        { 2, false, { -5'000, 0, -5'000 }, {}, 0 },
        { 0, false, { 0, 30'000, -5'000 }, {}, 30'000 },
        { 0, false, { -5'000, 20'000, 0 }, {}, 20'000 },
        { 2, false, { 0, 80'000, -5'000 }, {}, L },
        { 2, false, { L, -1'000, 0 }, {}, L },
        { 2, true, { 0, -5'000, 0 }, { 0, 30'000, 0 }, 30'000 },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&k - cases));
        forms().get<Form5>().Hide();
        f.Show();
        f.ClaimHeadHouse->setValue(!k.joint);
        f.ClaimMFJ->setValue(k.joint);
        const int exemptions = k.joint ? 2 : 1;
        f.ClaimDependents->setText(QString::number(exemptions));
        IncomeForm& w = IncomeFormOf(0);
        w.Show();
        w.ShowNewSpouseColumn(k.joint);
        w.Yearly_Click();
        EnterPensions(u, w, 0, k.group, k.own, k.spouse);
        w.Exitout_Click();
        u.answers = { "No", "No", "No", "No" };
        f.ChildSupportButton->click();

        double pensions = 0;
        for (const Pensions* p : { &k.own, &k.spouse })
            pensions += p->military + p->privately + p->publicly;
        const double taxable = 50'000 + pensions - k.subtraction;
        EXPECT_FLOAT_EQ(s.ClaimGrossIncome, float(50'000 + k.own.military + k.own.privately + k.own.publicly));
        EXPECT_FLOAT_EQ(s.ClaimPensionDeduction, float(k.subtraction));
        EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, float(taxable));
        double tax = std::round(0.0425 * (taxable - 5'900.0 * exemptions) - 0.3 * double(s.ClaimEarnedIncomeCredit));
        if (k.joint)
            tax = std::round(tax * s.ClaimMFJShare);
        EXPECT_FLOAT_EQ(s.ClaimStateLocalTax, float(tax));

        w.Show();
        EnterPensions(u, w, 0, 2, {}, {});
        w.Exitout_Click();
    }
}
