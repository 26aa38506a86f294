#include "childsupport/ChildSupport.h"

#include "childsupport/BaseSupportSchedule.h"
#include "childsupport/SupportWindows.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kShared = QStringLiteral("Shared");
const QString kNonparent = QStringLiteral("ThirdSepHouse");

double R(double x) { return RoundDollars(x); }

// A typed net replaces the computed one; the adjustment keeps the difference.
void ApplyTypedNet(const QString& typed, float& net, float& adjust)
{
    // Read as its check read it: Val stopped at a line end pasted ahead of
    // the amount, which the check takes for a blank.
    const double v = EntryValue(typed);
    adjust = Sng(double(net) - v);
    net = Sng(v);
}

void ApplySecondFamily(int16_t otherMinors, float& net, float& adjust)
{
    // Other children take a share of an income, not of a loss: the factor
    // would shrink a loss, as if they brought the parent money.
    const double factor = net > 0 ? SecondFamilyFactor(otherMinors) : 1.0;
    adjust = Sng(double(net) - factor * double(net));
    net = Sng(factor * double(net));
}

// Family sizes the formula runs over: the case's minor children, at most
// six (the sixth stands for six or more); MinorChildren itself keeps 7.
int FamilySizes() { return std::clamp<int>(shared().MinorChildren, 0, 6); }

void ParentsBaseSupport(int n)
{
    auto& s = shared();
    for (int k = 1; k <= n; ++k) {
        s.PayerBaseObligation = Sng(GetBaseSupportObligation(s.ClaimMonthlyNet, s.PayerMonthlyNet, k));
        s.ClaimBaseObligation = Sng(GetBaseSupportObligation(s.PayerMonthlyNet, s.ClaimMonthlyNet, k));
        s.ClaimFormulaNights = s.ClaimTierNights[k];
        s.PayerFormulaNights = s.PayerTierNights[k];
        const double a = std::pow(double(s.ClaimFormulaNights), 2.5);
        const double b = std::pow(double(s.PayerFormulaNights), 2.5);
        const double base = (a * double(s.PayerBaseObligation) - b * double(s.ClaimBaseObligation)) / (a + b);
        s.BaseSupport = Sng(base);
        TierBaseSupport(k) = s.BaseSupport;
    }
}

// Each parent's obligation to the nonparent custodian, the other parent's
// income taken as 0.
void NonparentBaseSupport(int n, float net)
{
    auto& s = shared();
    for (int k = 1; k <= n; ++k) {
        s.BaseSupport = Sng(GetBaseSupportObligation(0.0f, net, k));
        TierBaseSupport(k) = s.BaseSupport;
    }
}

double NetCareCost(float monthlyCare, float yearlyCredit)
{
    return (double(monthlyCare) * 12.0 - double(yearlyCredit)) / 12.0;
}

// Whether every figure the worksheet and the result boxes show is a number
// that single precision holds. In nonparent custody the claimant's own pass
// comes later: the claimant's net before support still holds an earlier run's.
bool SupportFiguresFinite(int n, bool parents)
{
    const auto& s = shared();
    for (int k = 1; k <= n; ++k)
        if (!std::isfinite(TierBaseSupport(k)) || !std::isfinite(s.ClaimTierNights[k])
            || !std::isfinite(s.PayerTierNights[k]))
            return false;
    for (float v : { s.BaseSupport, s.ClaimMonthlyNet, s.PayerMonthlyNet, s.ClaimIncomeShare, s.PayerIncomeShare,
             s.DayCareSupplement, s.HealthPremiumAdjust, s.OMSupplement, s.ClaimOMSupplementShare,
             s.PayerOMSupplementShare, s.PayerNetBeforeBaseSupport,
             // The other party's net income after support, as the worksheet adds it.
             Sng(double(s.PayerNetBeforeBaseSupport) - s.BaseSupport) })
        if (!std::isfinite(v)) return false;
    if (parents)
        for (float v : { s.ClaimNetBeforeBaseSupport, Sng(double(s.ClaimNetBeforeBaseSupport) + s.BaseSupport) })
            if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

double SecondFamilyFactor(long long otherMinors)
{
    static constexpr double kFactor[] = { 1.0, 0.83, 0.75, 0.68, 0.64, 0.60 };
    if (otherMinors <= 0)
        return kFactor[0];
    return otherMinors >= 5 ? kFactor[5] : kFactor[otherMinors];
}

IncomeShares ComputeIncomeShares(float claimNet, float payerNet)
{
    if (!(claimNet > 0) && !(payerNet > 0))
        return { 0.5f, 0.5f };
    // A negative net would push the other share above 1 (and near C = -P
    // blow both up): it takes no share of the income instead.
    const double c = std::max(double(claimNet), 0.0);
    const double p = std::max(double(payerNet), 0.0);
    return { Sng(c / (c + p + 1e-9)), Sng(p / (c + p + 1e-9)) };
}

float& TierBaseSupport(int k)
{
    auto& s = shared();
    switch (k) {
    case 1:
        return s.TierBaseSupport1;
    case 2:
        return s.TierBaseSupport2;
    case 3:
        return s.TierBaseSupport3;
    case 4:
        return s.TierBaseSupport4;
    case 5:
        return s.TierBaseSupport5;
    default:
        return s.TierBaseSupport6;
    }
}

float& TierOMSupplement(int k)
{
    auto& s = shared();
    switch (k) {
    case 1:
        return s.TierOMSupplement1;
    case 2:
        return s.TierOMSupplement2;
    case 3:
        return s.TierOMSupplement3;
    case 4:
        return s.TierOMSupplement4;
    case 5:
        return s.TierOMSupplement5;
    default:
        return s.TierOMSupplement6;
    }
}

bool CalculateChildSupport()
{
    auto& s = shared();
    for (int k = 1; k <= 6; ++k)
        TierBaseSupport(k) = 0;
    s.BaseSupport = 0;

    CalculateNetIncomesForSupport();

    // A typed net replaces the computed one first; the second-family factor
    // then applies to the typed net.
    const int16_t state = s.IncomeAdjustState;
    SupportWindows& w = supportWindows();
    if (state == 2 || state == 4)
        ApplyTypedNet(w.NewClaimNet(), s.ClaimMonthlyNet, s.ClaimManualNetAdjust);
    if (state == 3 || state == 4)
        ApplyTypedNet(w.NewOtherNet(), s.PayerMonthlyNet, s.PayerManualNetAdjust);

    if (s.SecondFamilyStatus == 2 || s.SecondFamilyStatus == 4)
        ApplySecondFamily(s.ClaimSecondFamilyMinors, s.ClaimMonthlyNet, s.ClaimSecondFamilyAdjust);
    if (s.SecondFamilyStatus == 3 || s.SecondFamilyStatus == 4)
        ApplySecondFamily(s.PayerSecondFamilyMinors, s.PayerMonthlyNet, s.PayerSecondFamilyAdjust);

    return ApplySupportFormula();
}

bool ApplySupportFormula()
{
    auto& s = shared();
    SupportWindows& w = supportWindows();
    const bool parents = s.CustodyCode == kShared;
    const bool nonparent = s.CustodyCode == kNonparent;
    const int n = FamilySizes();

    if (parents)
        ParentsBaseSupport(n);

    const IncomeShares shares = ComputeIncomeShares(s.ClaimMonthlyNet, s.PayerMonthlyNet);
    s.ClaimIncomeShare = shares.claim;
    s.PayerIncomeShare = shares.payer;

    if (parents) {
        const float careNumerator
            = Sng((double(s.ClaimChildCare) * 12.0 - double(s.ClaimChildCareCredit)) * double(s.PayerIncomeShare)
                - (double(s.PayerChildCare) * 12.0 - double(s.PayerChildCareCredit)) * double(s.ClaimIncomeShare));
        s.DayCareSupplement = Sng(double(careNumerator) / 12.0);
        s.HealthPremiumAdjust
            = Sng(double(s.PayerIncomeShare) * (double(s.ClaimHealthPremium) + double(s.PayerHealthPremium))
                - double(s.PayerHealthPremium));
    }

    // 200 a year for each of the first five children.
    const double yearlyOM = n < 5 ? 200.0 * n : 1000.0;
    s.ClaimOMSupplementShare = Sng(double(s.ClaimIncomeShare) * yearlyOM / 12.0);
    s.PayerOMSupplementShare = Sng(double(s.PayerIncomeShare) * yearlyOM / 12.0);

    s.OMQuestionOtherPaysTiers.clear();
    s.OMQuestionClaimPaysTiers.clear();
    s.OMQuestionZeroBaseTiers.clear();
    if (parents)
        AssignOMSupplementPayers(n);

    if (parents) {
        s.ClaimNetBeforeBaseSupport
            = Sng(R(s.ClaimMonthlyNet) - R(NetCareCost(s.ClaimChildCare, s.ClaimChildCareCredit)) + R(s.OMSupplement)
                + R(s.HealthPremiumAdjust) + R(s.DayCareSupplement) - R(s.ClaimHealthPremium));
        s.PayerNetBeforeBaseSupport
            = Sng(R(s.PayerMonthlyNet) - R(NetCareCost(s.PayerChildCare, s.PayerChildCareCredit)) - R(s.OMSupplement)
                - R(s.HealthPremiumAdjust) - R(s.DayCareSupplement) - R(s.PayerHealthPremium));
    } else if (nonparent) {
        // The other party's pass.
        NonparentBaseSupport(n, s.PayerMonthlyNet);
        // The parents' own premiums count for nothing in nonparent custody.
        s.HealthPremiumAdjust = 0;
        s.ClaimHealthPremium = 0;
        s.PayerHealthPremium = 0;
        s.DayCareSupplement = Sng(double(s.NonparentChildCare) * double(s.PayerIncomeShare));
        s.ClaimCustodianPremiumShare = Sng(double(s.NonparentInsurance) * double(s.ClaimIncomeShare));
        s.PayerCustodianPremiumShare = Sng(double(s.NonparentInsurance) * double(s.PayerIncomeShare));
        s.OMSupplement = s.PayerOMSupplementShare;
        s.PayerNetBeforeBaseSupport
            = Sng(R(s.PayerMonthlyNet) - R(NetCareCost(s.PayerChildCare, s.PayerChildCareCredit)) - R(s.OMSupplement)
                - R(s.PayerCustodianPremiumShare) - R(s.DayCareSupplement) - R(s.PayerHealthPremium));
    }

    if (!SupportFiguresFinite(n, parents)) {
        w.Ask(QStringLiteral("This Case Gives No Child Support Amount: Please Check Each Party's Income And The "
                             "Overnights Of Each Child (0 To 365 Per Year)"),
            0, QStringLiteral("Entry Error"));
        return false;
    }

    s.BaseSupportReport = s.BaseSupport;
    s.DayCareSupplementReport = s.DayCareSupplement;
    s.OMSupplementReport = s.OMSupplement;
    s.PayerNetBeforeBaseReport = s.PayerNetBeforeBaseSupport;

    // The worksheet lists every family size the question is about to name.
    if (!w.Form5Visible()
        && (s.OMQuestionOtherPaysBase == 1 || s.OMQuestionClaimPaysBase == 1 || s.OMQuestionZeroBase == 1
            || s.OMQuestionSpare == 1))
        s.ShowTiers = 1;

    w.DrawSupportWorksheet();
    w.FillUCSOAmounts();
    w.FillAddendumAmounts();

    if (parents) {
        w.SetChildSupport(
            FormatDollars(R(s.BaseSupport) + R(s.DayCareSupplement) + R(s.OMSupplement) + R(s.HealthPremiumAdjust)));
    } else if (nonparent) {
        w.SetChildSupport2(FormatDollars(
            -(R(s.BaseSupport) + R(s.DayCareSupplement) + R(s.OMSupplement) + R(s.PayerCustodianPremiumShare))));

        // The claimant's pass.
        NonparentBaseSupport(n, s.ClaimMonthlyNet);
        s.BaseSupport = -s.BaseSupport;
        s.DayCareSupplement = Sng(-(double(s.NonparentChildCare) * double(s.ClaimIncomeShare)));
        s.ClaimCustodianPremiumShare = Sng(double(s.NonparentInsurance) * double(s.ClaimIncomeShare));
        s.PayerCustodianPremiumShare = Sng(double(s.NonparentInsurance) * double(s.PayerIncomeShare));
        s.HealthPremiumAdjust = -s.ClaimCustodianPremiumShare;
        s.OMSupplement = -s.ClaimOMSupplementShare;
        s.ClaimNetBeforeBaseSupport
            = Sng(R(s.ClaimMonthlyNet) - R(NetCareCost(s.ClaimChildCare, s.ClaimChildCareCredit)) + R(s.OMSupplement)
                - R(s.ClaimCustodianPremiumShare) + R(s.DayCareSupplement) - R(s.ClaimHealthPremium));
        w.SetChildSupport(FormatDollars(
            R(s.BaseSupport) + R(s.DayCareSupplement) + R(s.OMSupplement) - R(s.ClaimCustodianPremiumShare)));
        // The order grids end with the obligation of the order's defendant.
        if (w.DefendantOption()) {
            w.FillUCSOAmounts();
            w.FillAddendumAmounts();
        }
        w.DrawNonparentWorksheet();
    }

    AskOMQuestion();
    return true;
}
