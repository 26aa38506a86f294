// Cases run from the case window and compared with the support worked out
// here by hand-written rules from the same nets and nights: random ones over
// one to six children, both custodies, care, premiums and second families,
// then the edges. The case window's amount (both parents' in nonparent
// custody) must be the rules' to the dollar.
#include "PictureLines.h"
#include "ResultCase.h"

#include "common/Numbers.h"

#include <cmath>
#include <random>

namespace {

double Obligation(float other, float own, int n)
{
    const float o = other > 1255.0f ? other : 0.0f;
    const float f = o + own;
    const double s = double(own) / (double(o) + double(own) + 1e-10);
    static const double edge[] = { 2013.94, 3272.65, 4531.37, 7198.27, 9432.22, 17871.57 };
    static const double base[6][5] = {
        { 503.49, 767.31, 926.41, 1033.15, 1137.88 },
        { 817.18, 1244.59, 1501.82, 1674.94, 1844.47 },
        { 1039.04, 1550.63, 1822.52, 2029.15, 2240.31 },
        { 1413.74, 2095.42, 2465.41, 2749.74, 3026.15 },
        { 1726.1, 2546.7, 2999.45, 3348.44, 3678.57 },
        { 2739.71, 4055.06, 4769.92, 5313.22, 5858.3 },
    };
    static const double rate[6][5] = {
        { 0.2492, 0.3792, 0.4571, 0.5099, 0.5614 },
        { 0.1763, 0.2431, 0.2548, 0.2814, 0.3145 },
        { 0.1405, 0.2043, 0.2411, 0.2702, 0.2947 },
        { 0.1398, 0.202, 0.2391, 0.268, 0.292 },
        { 0.1201, 0.1787, 0.2098, 0.2328, 0.2583 },
        { 0.1129, 0.1616, 0.1819, 0.2044, 0.2234 },
    };
    static const double low[] = { 0.25, 0.381, 0.46, 0.513, 0.565 };
    static const double kPercent[] = { 50, 55, 60, 65, 70 };
    const int c = std::min(n, 5) - 1;
    double sched = low[c] * f;
    for (int b = 5; b >= 0; --b)
        if (double(f) >= edge[b]) {
            sched = base[b][c] + rate[b][c] * (double(f) - edge[b]);
            break;
        }
    double obl = sched * s;
    if (own <= 1255.0f)
        return 0.1 * own;
    // In cents, as by hand: 125.50 + 70% of 2,570 is 1,924.50 exactly.
    const double cap = (12550.0 + kPercent[c] * double(float(own - 1255.0f))) / 100.0;
    return cap < obl ? cap : obl;
}

double R(double x) { return RoundDollars(x); }

QString Money(double whole) { return FormatNumber(whole, QStringLiteral("$###,##0")); }

struct Draw {
    int n;
    std::vector<int> nights;
    float claimNet, payerNet;
    float claimCare, payerCare, claimCredit, payerCredit;
    float claimPrem, payerPrem;
    int claimSecond, payerSecond; // -1: none
    bool nonparent;
    float npCare, npIns;
};

float g_claimCredit = 0, g_payerCredit = 0;

void NetsWithCredits(float& a, float& b)
{
    FixedNets(a, b);
    shared().ClaimChildCareCredit = g_claimCredit;
    shared().PayerChildCareCredit = g_payerCredit;
}

class ModelCases : public ResultCase {
protected:
    Form1& Enter(const Draw& d)
    {
        std::vector<std::string> texts;
        for (int v : d.nights) texts.push_back(std::to_string(v));
        Form1& f = EnterCase(texts[0].c_str(), texts.size() > 1 ? texts[1].c_str() : texts[0].c_str());
        const QString count = QString::number(d.n);
        f.NumChild->setText(count);
        f.NumMinor->setText(count);
        double total = 0;
        Form16& parenting = forms().get<Form16>();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            parenting.ClaimDays[i]->setText(QString::fromStdString(texts[i]));
            total += d.nights[i];
        }
        const double average = total / double(d.n);
        f.ClaimDays->setText(QString::number(average, 'f', 1));
        f.PercentOfTimeValue->setText(QString::number(average / 365, 'f', 3));
        f.ClaimDayCare->setText(QString::number(d.claimCare, 'f', 2));
        f.OtherDayCare->setText(QString::number(d.payerCare, 'f', 2));
        f.ClaimNumCare->setText(QStringLiteral("0"));
        f.PayerNumCare->setText(QStringLiteral("0"));
        f.ClaimDepend17->setText(QStringLiteral("0"));
        f.PayerDepend17->setText(QStringLiteral("0"));
        f.ClaimHealthCare->setText(QString::number(d.claimPrem, 'f', 2));
        f.OtherHealthCare->setText(QString::number(d.payerPrem, 'f', 2));
        if (d.claimSecond >= 0) {
            f.ClaimantSecondFamily->setValue(1);
            f.ClaimantSecondMinors->setText(QString::number(d.claimSecond));
        }
        if (d.payerSecond >= 0) {
            f.PayerSecondFamily->setValue(1);
            f.PayerSecondMinors->setText(QString::number(d.payerSecond));
        }
        if (d.nonparent) {
            f.ThirdOption->setValue(true);
            f.ThirdDayCare->setText(QString::number(d.npCare, 'f', 2));
            f.ThirdHealthCare->setText(QString::number(d.npIns, 'f', 2));
            f.ThirdNumCare->setText(QStringLiteral("0"));
        }
        const bool claimMost = average >= 182.5;
        (d.nonparent ? f.ClaimSingle : claimMost ? f.ClaimHeadHouse : f.ClaimSingle)->setValue(true);
        (d.nonparent ? f.PayerSingle : average < 182.5 ? f.PayerHeadHouse : f.PayerSingle)->setValue(true);
        return f;
    }
};

float Factor(int minors)
{
    static const double f[] = { 1, 0.83, 0.75, 0.68, 0.64, 0.60 };
    return float(f[std::min(minors, 5)]);
}

constexpr int kRandomCases = 40;

TEST_F(ModelCases, RandomCasesMatchTheRules)
{
    std::mt19937 rng(20261214);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto money = [&](int hi) { return float(pick(0, hi * 100)) / 100.0f; };
    std::vector<Draw> draws;
    for (int i = 0; i < kRandomCases; ++i) {
        Draw d {};
        d.n = pick(1, 6);
        for (int c = 0; c < d.n; ++c) {
            const int style = pick(0, 3);
            d.nights.push_back(style == 0 ? pick(0, 365) : style == 1 ? 182 + pick(0, 1) : pick(100, 265));
        }
        auto net = [&]() {
            switch (pick(0, 4)) {
            case 0: return money(1300);
            case 1: return 1200.0f + money(200);
            case 2: return money(25000);
            default: return money(8000);
            }
        };
        d.claimNet = net();
        d.payerNet = net();
        d.nonparent = pick(0, 4) == 0;
        if (!d.nonparent) {
            d.claimCare = pick(0, 2) == 0 ? money(900) : 0;
            d.payerCare = pick(0, 2) == 0 ? money(900) : 0;
            d.claimPrem = pick(0, 2) == 0 ? money(400) : 0;
            d.payerPrem = pick(0, 2) == 0 ? money(400) : 0;
        } else {
            d.npCare = pick(0, 1) ? money(900) : 0;
            d.npIns = pick(0, 1) ? money(400) : 0;
        }
        d.claimCredit = d.claimCare > 0 ? float(pick(0, 2000)) : 0;
        d.payerCredit = d.payerCare > 0 ? float(pick(0, 2000)) : 0;
        d.claimSecond = pick(0, 3) == 0 ? pick(0, 7) : -1;
        d.payerSecond = pick(0, 3) == 0 ? pick(0, 7) : -1;

        draws.push_back(d);
    }
    // The edges: the low-income threshold, no income at all, a combined
    // income on a band's edge, every night with one parent, the top band,
    // the largest second families.
    auto edge = [&](int n, std::vector<int> nights, float c, float p, bool nonparent, int cs = -1, int ps = -1) {
        Draw d {};
        d.n = n;
        d.nights = std::move(nights);
        d.claimNet = c;
        d.payerNet = p;
        d.nonparent = nonparent;
        d.claimSecond = cs;
        d.payerSecond = ps;
        d.claimPrem = nonparent ? 0 : 75;
        d.npIns = nonparent ? 60 : 0;
        draws.push_back(d);
    };
    edge(2, { 182, 183 }, 1255, 1255.01f, false);
    edge(3, { 100, 200, 300 }, 0, 0, false);
    edge(2, { 120, 200 }, 2000, 2531.37f, false);
    edge(6, { 365, 365, 365, 365, 365, 365 }, 500, 30000, false);
    edge(6, { 0, 0, 0, 0, 0, 0 }, 30000, 500, false);
    edge(5, { 0, 0, 0, 0, 0 }, 0, 0, true);
    edge(6, { 0, 0, 0, 0, 0, 0 }, 1255, 17871.57f, true);
    edge(4, { 150, 150, 250, 250 }, 5000, 5000, false, 7, 7);
    edge(1, { 182 }, 1256, 1254, false, 0, 5);
    edge(5, { 365, 365, 365, 365, 365 }, 0, 3825, false);

    int mismatches = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw& d = draws[i];
        ScriptedUi& ui = freshUi();
        resultWindowLinks() = {};
        shared().ReasonableCoverageDisplay = QStringLiteral("Show");
        for (int q = 0; q < 4; ++q) ui.answers.push_back(QStringLiteral("Yes"));
        FixedClaimNet() = d.claimNet;
        FixedPayerNet() = d.payerNet;
        g_claimCredit = d.claimCredit;
        g_payerCredit = d.payerCredit;
        SetNetIncomesStep(&NetsWithCredits);
        Form1& f = Enter(d);
        f.ChildSupportButton->click();
        auto& s = shared();
        if (!forms().get<Form5>().isVisible()) {
            ADD_FAILURE() << "case " << i << " refused: " << (ui.messages.empty() ? std::string("?") : ui.messages.back().text.toStdString());
            continue;
        }
        // Nets after the second family.
        float C = d.claimNet, P = d.payerNet;
        if (d.claimSecond >= 0) C = float(double(Factor(d.claimSecond)) * C);
        if (d.payerSecond >= 0) P = float(double(Factor(d.payerSecond)) * P);
        const int n = d.n;
        double cs = 0.5, ps = 0.5;
        if (C > 0 || P > 0) {
            cs = float(C / (double(C) + P + 1e-9));
            ps = float(P / (double(C) + P + 1e-9));
        }
        const double yearlyOM = n < 5 ? 200.0 * n : 1000.0;
        const double cOM = float(cs * yearlyOM / 12), pOM = float(ps * yearlyOM / 12);
        QString want, want2;
        if (!d.nonparent) {
            std::vector<double> tier(7, 0);
            for (int k = 1; k <= n; ++k) {
                const double Po = Obligation(C, P, k), Pc = Obligation(P, C, k);
                const double A = std::pow(double(s.ClaimTierNights[k]), 2.5), B = std::pow(double(s.PayerTierNights[k]), 2.5);
                tier[k] = float((A * Po - B * Pc) / (A + B));
            }
            double m = 0, om = 0;
            for (int k = n; k >= 1; --k) {
                const double r = R(tier[k]);
                if (r > 0) m = pOM;
                else if (r < 0) m = -cOM;
                else if (s.ClaimTierNights[k] == s.PayerTierNights[k]) m = pOM;
                // No payer to carry from a larger size: the one with fewer nights.
                else if (k == n) m = s.ClaimTierNights[k] < s.PayerTierNights[k] ? -cOM : pOM;
                if (k == n) om = float(m / std::min(n, 5) * std::min(k, 5));
            }
            const double dc = float((d.claimCare * 12.0 - d.claimCredit) * ps - (d.payerCare * 12.0 - d.payerCredit) * cs) / 12.0;
            const double hpa = float(ps * (double(d.claimPrem) + d.payerPrem) - d.payerPrem);
            want = Money(R(tier[n]) + R(float(dc)) + R(float(om)) + R(hpa));
        } else {
            const double bo = float(Obligation(0, P, n)), bc = float(Obligation(0, C, n));
            want2 = Money(-(R(bo) + R(float(d.npCare * ps)) + R(pOM) + R(float(d.npIns * ps))));
            want = Money(R(-bc) + R(-float(d.npCare * cs)) + R(-cOM) - R(float(d.npIns * cs)));
        }
        const QString got = f.ChildSupport->Text(), got2 = f.ChildSupport2->Text();
        if (got != want || (d.nonparent && got2 != want2)) {
            ++mismatches;
            ADD_FAILURE() << "case " << i << " n=" << n << " C=" << d.claimNet << " P=" << d.payerNet << " np=" << d.nonparent
                          << " sf=" << d.claimSecond << "/" << d.payerSecond << " care=" << d.claimCare << "/" << d.payerCare
                          << " cred=" << d.claimCredit << "/" << d.payerCredit << " prem=" << d.claimPrem << "/" << d.payerPrem
                          << " npc=" << d.npCare << "/" << d.npIns << " got " << got.toStdString() << " " << got2.toStdString()
                          << " want " << want.toStdString() << " " << want2.toStdString() << " | base " << s.BaseSupport
                          << " dc " << s.DayCareSupplement << " om " << s.OMSupplement << " hpa " << s.HealthPremiumAdjust
                          << " nets " << s.ClaimMonthlyNet << "/" << s.PayerMonthlyNet << " care " << s.ClaimChildCare << "/"
                          << s.PayerChildCare << " cr " << s.ClaimChildCareCredit << "/" << s.PayerChildCareCredit
                          << " nights " << s.ClaimTierNights[n] << "/" << s.PayerTierNights[n];
        }
        SetNetIncomesStep(nullptr);
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
