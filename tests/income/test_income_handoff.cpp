// What the two income windows hand to the tax run is the same for either
// party: a box wired to the other party's or the other column's value shows
// as a party whose taxes differ when the two swap their entries.
#include "CaseEntry.h"
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "tax/TaxRunWindows.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {
using I = IncomeItem;
using D = FormulaDeduction;

// The results of one party, by name without its prefix.
#define HANDOFF_RESULTS(X)                                                                                             \
    X(TotalIncome) X(SpouseTotalIncome) X(GrossIncome) X(IncomeAdjustments) X(AdjustedGross) X(OvertimeDeduction)     \
        X(TipsDeduction) X(MichiganTaxable) X(LocalTaxable) X(NetInvestmentIncome) X(AllowableDeductionTotal)         \
            X(IncomeOutsideFederalBase) X(PayrollTax) X(SpousePayrollTax) X(FederalTax) X(StateLocalTax)              \
                X(TaxCredits) X(MonthlyNet)

using Results = std::map<std::string, double>;

// Every box a person types into, each with its own amount: a whole number of
// dollars from a list of primes (times 20 for the incomes), shifted by the
// seed so the two parties differ everywhere.
void TypeEveryBox(IncomeForm& f, int seed, bool joint, IncomePeriod period)
{
    static const int primes[] = { 3001, 211, 307, 401, 503, 601, 701, 809, 907, 1009, 1103, 1201, 1301, 1409, 1511,
        1601, 1709, 1801, 1901, 2003, 2111, 2203, 2309, 2411, 2503, 2609, 2707, 2801, 2903, 3011, 3109, 3203, 3307, 3407,
        3511 };
    constexpr int count = int(std::size(primes));
    int next = seed;
    auto amount = [&](int times = 1) { return QString::number(primes[next++ % count] * times); };
    f.ShowNewSpouseColumn(joint);
    f.Show();
    f.PeriodCommand(period);
    for (int column = 0; column < (joint ? 2 : 1); ++column)
        for (I item : { I::Earned, I::Tips, I::OT, I::EarnedExempt, I::ST, I::LT, I::Military, I::FedOnly, I::StOnly,
                 I::Free, I::SS, I::SSChild, I::PriorMaint }) {
            if (column == 1 && item == I::SSChild) continue; // never shown
            // Incomes well above the deductions, so that every tax is owed.
            Type(f.box(item, column), amount(20));
        }
    for (D d : { D::PriorHealth, D::LifeIns, D::MandDues, D::Contributions, D::PriorMaintPaid, D::PriorMaintPaid2,
             D::PriorMaintPaid1, D::PriorMaintPaid3 }) {
        if (!joint && (d == D::PriorMaintPaid1 || d == D::PriorMaintPaid3)) continue;
        Type(f.deductionBox(d), amount());
    }
    for (YearlyBox b : { YearlyBox::IRADeduct, YearlyBox::OtherDeduct, YearlyBox::OtherCredits })
        Type(f.yearlyBox(b), amount());
    f.Exitout_Click();
}

// Both parties single, or both filing jointly, with no children; the
// claimant's entries from one seed, the other party's from the other.
Results RunCase(int claimSeed, int payerSeed, bool joint, IncomePeriod period)
{
    freshUi();
    UseTaxRunWindows();
    Form1& f = forms().get<Form1>();
    f.Show();
    f.NumChild->setText(QStringLiteral("0"));
    (joint ? f.ClaimMFJ : f.ClaimSingle)->setValue(true);
    (joint ? f.PayerMFJ : f.PayerSingle)->setValue(true);
    SharedValues& s = shared();
    s.ClaimFilingStatus = s.PayerFilingStatus = joint ? QStringLiteral("MFJ") : QStringLiteral("Single");
    s.ClaimStateExemptions = s.PayerStateExemptions = joint ? 2 : 1;
    TypeEveryBox(IncomeFormOf(0), claimSeed, joint, period);
    TypeEveryBox(IncomeFormOf(1), payerSeed, joint, period);
    CalculateNetIncomesOnWindows(0);
    Results r;
#define HANDOFF_TAKE(name)                                                                                             \
    r["Claim" #name] = double(s.Claim##name);                                                                          \
    r["Payer" #name] = double(s.Payer##name);
    HANDOFF_RESULTS(HANDOFF_TAKE)
#undef HANDOFF_TAKE
    return r;
}

TEST(IncomeHandoff, EachPartysEntriesGiveThatPartyTheSameTaxesOnEitherWindow)
{
    const struct {
        const char* name;
        bool joint;
        IncomePeriod period;
    } cases[] = {
        { "single, yearly", false, IncomePeriod::Yearly },
        { "single, monthly", false, IncomePeriod::Monthly },
        { "joint, weekly", true, IncomePeriod::Weekly },
        { "joint, yearly", true, IncomePeriod::Yearly },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Results a = RunCase(0, 17, c.joint, c.period);
        const Results b = RunCase(17, 0, c.joint, c.period);
        // The entries differ, so the parties' figures must too.
        EXPECT_NE(a.at("ClaimFederalTax"), a.at("PayerFederalTax"));
        EXPECT_NE(a.at("ClaimMonthlyNet"), a.at("PayerMonthlyNet"));
        for (const auto& [name, value] : a) {
            const std::string twin = (name.rfind("Claim", 0) == 0 ? "Payer" : "Claim") + name.substr(5);
            // The other party's state-only income is held wider: a cent's rounding at most.
            EXPECT_NEAR(value, b.at(twin), 0.01) << name << " against " << twin;
        }
    }
}
}
