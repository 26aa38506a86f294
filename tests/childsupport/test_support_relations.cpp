// Relations between runs of the support formula over generated cases: the
// parties' roles swapped mirror every amount, more income for the other party
// never lowers the base support it pays, more nights for it never raise it,
// and a run again changes nothing.
#include "FakeSupportWindows.h"
#include "childsupport/BaseSupportSchedule.h"
#include "childsupport/ChildSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

struct Entry {
    float claimNet, payerNet;
    int minors;
    float claimNights[7]; // by family size 1 to 6
    float claimCare, payerCare, claimCredit, payerCredit, claimPremium, payerPremium;
};

struct Result {
    float base, care, premium, om;
    float tiers[7];
    QString support;
};

Result RunFormula(const Entry& e)
{
    FakeSupportWindows w;
    w.form5Visible = true;
    auto& s = ParentsCase(e.claimNet, e.payerNet, e.minors);
    for (int k = 1; k <= 6; ++k) {
        s.ClaimTierNights[k] = e.claimNights[k];
        s.PayerTierNights[k] = std::round((365.0f - e.claimNights[k]) * 10) / 10;
    }
    s.ClaimChildCare = e.claimCare;
    s.PayerChildCare = e.payerCare;
    s.ClaimChildCareCredit = e.claimCredit;
    s.PayerChildCareCredit = e.payerCredit;
    s.ClaimHealthPremium = e.claimPremium;
    s.PayerHealthPremium = e.payerPremium;
    ApplySupportFormula();
    Result r { s.BaseSupport, s.DayCareSupplement, s.HealthPremiumAdjust, s.OMSupplement, {}, w.childSupport };
    for (int k = 1; k <= 6; ++k)
        r.tiers[k] = TierBaseSupport(k);
    return r;
}

Entry Swapped(const Entry& e)
{
    Entry s = e;
    std::swap(s.claimNet, s.payerNet);
    std::swap(s.claimCare, s.payerCare);
    std::swap(s.claimCredit, s.payerCredit);
    std::swap(s.claimPremium, s.payerPremium);
    for (int k = 1; k <= 6; ++k)
        s.claimNights[k] = std::round((365.0f - e.claimNights[k]) * 10) / 10;
    return s;
}

float Net(std::mt19937& g)
{
    const int kind = std::uniform_int_distribution<int>(0, 9)(g);
    if (kind == 0)
        return float(std::uniform_int_distribution<int>(0, 1400)(g)); // about the low-income threshold
    if (kind == 1)
        return float(std::uniform_int_distribution<int>(-2000, 0)(g));
    return float(std::uniform_int_distribution<int>(0, 3'000'000)(g)) / 100; // up to 30,000 a month
}

Entry RandomEntry(std::mt19937& g)
{
    auto pick = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    Entry e {};
    e.claimNet = Net(g);
    e.payerNet = Net(g);
    e.minors = pick(1, 6);
    for (int k = 1; k <= 6; ++k)
        e.claimNights[k] = float(pick(0, 3650)) / 10;
    if (pick(0, 1)) {
        e.claimCare = float(pick(0, 1500));
        e.claimCredit = float(pick(0, 2000));
    }
    if (pick(0, 2) == 0) {
        e.payerCare = float(pick(0, 1500));
        e.payerCredit = float(pick(0, 2000));
    }
    e.claimPremium = pick(0, 1) ? float(pick(0, 600)) : 0;
    e.payerPremium = pick(0, 1) ? float(pick(0, 600)) : 0;
    return e;
}

std::string Describe(const Entry& e)
{
    std::string d = "nets " + std::to_string(e.claimNet) + "/" + std::to_string(e.payerNet) + " minors "
        + std::to_string(e.minors) + " nights";
    for (int k = 1; k <= 6; ++k)
        d.append(" ").append(std::to_string(e.claimNights[k]));
    d += " care " + std::to_string(e.claimCare) + "-" + std::to_string(e.claimCredit) + "/"
        + std::to_string(e.payerCare) + "-" + std::to_string(e.payerCredit) + " premium "
        + std::to_string(e.claimPremium) + "/" + std::to_string(e.payerPremium);
    return d;
}

QString Negated(const QString& amount)
{
    if (amount == QStringLiteral("$0"))
        return amount;
    return amount.startsWith(u'-') ? amount.mid(1) : QStringLiteral("-") + amount;
}

} // namespace

// Each amount the claimant receives is what the other party pays once the two
// change places; the case window's amount is the same with its sign turned.
// Where base support rounds to nothing on equal nights the other party pays
// the ordinary-medical supplement whichever side it is, by rule.
TEST(SupportRelations, SwappingThePartiesMirrorsEveryAmount)
{
    std::mt19937 g(2026);
    int faults = 0;
    for (int i = 0; i < 4000; ++i) {
        const Entry e = RandomEntry(g);
        const Result a = RunFormula(e);
        const Result b = RunFormula(Swapped(e));
        std::string d;
        for (int k = 1; k <= e.minors; ++k)
            if (std::abs(double(a.tiers[k]) + b.tiers[k]) > 1e-3 * std::max(1.0, std::abs(double(a.tiers[k]))))
                d += " size " + std::to_string(k) + " " + std::to_string(a.tiers[k]) + " vs " + std::to_string(b.tiers[k]);
        for (auto [x, y, name] : { std::tuple { a.care, b.care, "care" }, { a.premium, b.premium, "premium" } })
            if (std::abs(double(x) + y) > 0.01)
                d += std::string(" ") + name + " " + std::to_string(x) + " vs " + std::to_string(y);
        const bool omTie = std::lround(a.base) == 0
            && e.claimNights[std::min(e.minors, 6)] == Swapped(e).claimNights[std::min(e.minors, 6)];
        if (!omTie) {
            if (std::abs(double(a.om) + b.om) > 0.01)
                d += " om " + std::to_string(a.om) + " vs " + std::to_string(b.om);
            if (a.support != Negated(b.support))
                d += " support " + a.support.toStdString() + " vs " + b.support.toStdString();
        }
        if (!d.empty() && ++faults <= 10)
            ADD_FAILURE() << "case " << i << ":" << d << "\n" << Describe(e);
    }
}

// More net income for the other party never lowers the base support it pays
// (nor raises what the claimant pays) beyond the schedule's joins, where the
// pieces meet within a quarter of a dollar; more nights for it never raise it.
TEST(SupportRelations, BaseSupportFollowsIncomeAndNights)
{
    std::mt19937 g(365);
    int faults = 0;
    for (int i = 0; i < 4000; ++i) {
        const Entry e = RandomEntry(g);
        const Result a = RunFormula(e);
        Entry richer = e;
        richer.payerNet += float(std::uniform_int_distribution<int>(1, 200'000)(g)) / 100;
        const Result b = RunFormula(richer);
        Entry fewer = e;
        const float d = float(std::uniform_int_distribution<int>(1, 1000)(g)) / 10;
        for (int k = 1; k <= 6; ++k)
            fewer.claimNights[k] = std::max(0.0f, std::round((e.claimNights[k] - d) * 10) / 10);
        const Result c = RunFormula(fewer);
        std::string x;
        for (int k = 1; k <= e.minors; ++k) {
            if (b.tiers[k] < a.tiers[k] - 0.25)
                x += " size " + std::to_string(k) + " fell with income " + std::to_string(a.tiers[k]) + " -> "
                    + std::to_string(b.tiers[k]) + " at " + std::to_string(richer.payerNet);
            if (c.tiers[k] > a.tiers[k] + 1e-3)
                x += " size " + std::to_string(k) + " rose with nights " + std::to_string(a.tiers[k]) + " -> "
                    + std::to_string(c.tiers[k]);
        }
        if (!x.empty() && ++faults <= 10)
            ADD_FAILURE() << "case " << i << ":" << x << "\n" << Describe(e);
    }
}

// A second run of the same entries gives the same amounts.
TEST(SupportRelations, RunningAgainChangesNothing)
{
    std::mt19937 g(7);
    for (int i = 0; i < 500; ++i) {
        const Entry e = RandomEntry(g);
        const Result a = RunFormula(e);
        FakeSupportWindows w;
        w.form5Visible = true;
        ApplySupportFormula();
        const auto& s = shared();
        EXPECT_EQ(a.base, s.BaseSupport) << Describe(e);
        EXPECT_EQ(a.care, s.DayCareSupplement) << Describe(e);
        EXPECT_EQ(a.premium, s.HealthPremiumAdjust) << Describe(e);
        EXPECT_EQ(a.om, s.OMSupplement) << Describe(e);
        EXPECT_EQ(a.support, w.childSupport) << Describe(e);
    }
}
