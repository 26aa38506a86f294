// Who pays the ordinary-medical supplement of each family size, and the
// question that lets the user switch the default payer.
#include "childsupport/ChildSupport.h"
#include "childsupport/SupportWindows.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"

#include <algorithm>

const char* const OMQuestionTitle = "Use Ordinary Medical (OM) Supplement Default Direction?";

namespace {

// Sizes are visited from the largest down, so prepending keeps each list ascending.
void JoinTierList(QString& list, int k)
{
    const QString digit = QString::number(k);
    list = list.isEmpty() ? digit : digit + u',' + list;
}

// A flag the user has set to 2 stays 2 however often its case arises again.
void RaiseFlag(int16_t& flag)
{
    if (flag != 2)
        flag = 1;
}

bool AnyFlagIs(int16_t value)
{
    const auto& s = shared();
    return s.OMQuestionOtherPaysBase == value || s.OMQuestionClaimPaysBase == value || s.OMQuestionZeroBase == value
        || s.OMQuestionSpare == value;
}

void AskOne(int16_t& flag, const QString& text)
{
    if (flag != 1)
        return;
    const int answer = supportWindows().Ask(text, 4, QString::fromLatin1(OMQuestionTitle));
    // Closing the window without a button keeps the default, as Yes does.
    if (answer != 6 && answer != 0)
        flag = 2;
}

} // namespace

void AssignOMSupplementPayers(int n)
{
    auto& s = shared();
    SupportWindows& w = supportWindows();
    n = std::clamp(n, 0, 6);
    if (n == 0)
        return;
    const float otherPays = s.PayerOMSupplementShare;
    const float claimPays = -s.ClaimOMSupplementShare;
    const int perChildDivisor = std::min(n, 5);

    float m = 0;
    for (int k = n; k >= 1; --k) {
        const double rounded = RoundDollars(TierBaseSupport(k));
        const float claimNights = s.ClaimTierNights[k];
        const float payerNights = s.PayerTierNights[k];
        if (rounded > 0) {
            m = otherPays;
            if (claimNights < payerNights) {
                RaiseFlag(s.OMQuestionOtherPaysBase);
                JoinTierList(s.OMQuestionOtherPaysTiers, k);
                if (s.OMQuestionOtherPaysBase == 2)
                    m = claimPays;
            }
        } else if (rounded < 0) {
            m = claimPays;
            if (claimNights > payerNights) {
                RaiseFlag(s.OMQuestionClaimPaysBase);
                JoinTierList(s.OMQuestionClaimPaysTiers, k);
                if (s.OMQuestionClaimPaysBase == 2)
                    m = otherPays;
            }
        } else if (claimNights == payerNights) {
            m = otherPays;
            RaiseFlag(s.OMQuestionZeroBase);
            JoinTierList(s.OMQuestionZeroBaseTiers, k);
            if (s.OMQuestionZeroBase == 2)
                m = claimPays;
        } else {
            // No base support payer, yet someone pays the supplement: the
            // party with fewer nights, whom the formula leans towards paying.
            // Taking a larger size's payer instead would give a column the
            // opposite payer of a case with that many children.
            m = claimNights < payerNights ? claimPays : otherPays;
        }

        // The dialog's choice overrides both the rule and a No answer.
        if (s.OMPayerChosen == 1) {
            if (w.OtherOMS(k) && m == claimPays)
                m = otherPays;
            else if (w.ClaimOMS(k) && m == otherPays)
                m = claimPays;
        }

        TierOMSupplement(k) = Sng(double(m) / perChildDivisor * std::min(k, 5));
    }
    s.OMSupplement = TierOMSupplement(n);
}

void AskOMQuestion()
{
    auto& s = shared();
    SupportWindows& w = supportWindows();
    if (s.CustodyCode != QStringLiteral("Shared"))
        return;
    if (w.Form5Visible() || w.Form3Visible())
        return;
    if (!AnyFlagIs(1))
        return;

    w.ShowResultForQuestion();
    AskOne(s.OMQuestionOtherPaysBase, OMQuestionOtherPaysText(s.OMQuestionOtherPaysTiers));
    AskOne(s.OMQuestionClaimPaysBase, OMQuestionClaimPaysText(s.OMQuestionClaimPaysTiers));
    AskOne(s.OMQuestionZeroBase, OMQuestionZeroBaseText(s.OMQuestionZeroBaseTiers));

    // The result window is visible by now, so this run asks nothing.
    if (AnyFlagIs(2))
        ApplySupportFormula();
}

QString OMQuestionOtherPaysText(const QString& tiers)
{
    return QStringLiteral(
               "Regardless of overnights, the OM Supplement is normally paid by the party that pays the Base "
               "Support. In this case, the Other Party pays Base Support but has a greater number of average "
               "overnights in the tier(s) with ")
        + tiers
        + QStringLiteral(
            " child(ren). Given this, it may be sensible to have the Claimant (with fewer overnights) paying "
            "the OM Supplement (in those tiers). Click Yes (use the default) to have the Other Party pay "
            "the OM Supplement. Click No (override the default) to have the Claimant pay the OM Supplement "
            "in the tier(s) with ")
        + tiers + QStringLiteral(" child(ren).");
}

QString OMQuestionClaimPaysText(const QString& tiers)
{
    return QStringLiteral(
               "Regardless of overnights, the OM Supplement is normally paid by the party that pays the Base "
               "Support. In this case, the Claimant pays Base Support but has a greater number of average "
               "overnights in the tier(s) with ")
        + tiers
        + QStringLiteral(" child(ren). Given this, it may be sensible to have the Other Party (with fewer overnights) "
                         "paying the OM Supplement (in  those tiers). Click Yes (use the default) to have the Claimant "
                         "pay the OM Supplement. Click No (override the default) to have the Other Party pay the OM "
                         "Supplement in the tier(s) with ")
        + tiers + QStringLiteral(" child(ren). ");
}

QString OMQuestionZeroBaseText(const QString& tiers)
{
    return QStringLiteral("Base Support is zero and the parties have equal overnights in the tier(s) with ") + tiers
        + QStringLiteral(" child(ren).  When there is no Base Support owed and the parties have an equal number of "
                         "overnights, the program defaults the payment of the OM Supplement to the Other Party. Click "
                         "Yes to use this default. Click No (override the default) to have the OM Supplement paid by "
                         "the Claimant in the tier(s) with ")
        + tiers + QStringLiteral(" child(ren).");
}
