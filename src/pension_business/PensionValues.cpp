#include "pension_business/PensionValues.h"

#include "common/Numbers.h"

#include <algorithm>

const PensionValueNames& ClaimPensionValues()
{
    static const PensionValueNames n {
        { &SharedValues::ClaimMilRailPension, &SharedValues::ClaimSpouseMilRailPension },
        { &SharedValues::ClaimPrivatePension, &SharedValues::ClaimSpousePrivatePension },
        { &SharedValues::ClaimPublicPension, &SharedValues::ClaimSpousePublicPension },
        { &SharedValues::ClaimPublicPensionNot, &SharedValues::ClaimSpousePublicPensionNot },
        { &SharedValues::ClaimPensionIncome, &SharedValues::ClaimSpousePensionIncome },
        &SharedValues::ClaimPensionDeduction,
    };
    return n;
}

const PensionValueNames& PayerPensionValues()
{
    static const PensionValueNames n {
        { &SharedValues::PayerMilRailPension, &SharedValues::PayerSpouseMilRailPension },
        { &SharedValues::PayerPrivatePension, &SharedValues::PayerSpousePrivatePension },
        { &SharedValues::PayerPublicPension, &SharedValues::PayerSpousePublicPension },
        { &SharedValues::PayerPublicPensionNot, &SharedValues::PayerSpousePublicPensionNot },
        { &SharedValues::PayerPensionIncome, &SharedValues::PayerSpousePensionIncome },
        &SharedValues::PayerPensionDeduction,
    };
    return n;
}

void PensionLimits(const float& limit, const float& amount, float& result)
{
    if (limit == 1.0f)
        result = amount;
    else if (limit == 0.0f)
        result = 0;
    else
        result = std::min(limit, amount);
}

float MichiganPensionSubtraction(
    int16_t birthGroup, bool joint, const PensionAmounts& party, const PensionAmounts& spouse)
{
    // A pension typed negative brought in no pension to subtract: it lowers
    // the income, and must neither make the subtraction negative nor take
    // from what the other kinds may subtract.
    const auto kept = [](float amount) { return amount > 0 ? amount : 0.0f; };
    float m = kept(party.MilRail), r = kept(party.Private), u = kept(party.Public), limit = 67676;
    if (joint) {
        m = Sng(double(m) + kept(spouse.MilRail));
        r = Sng(double(r) + kept(spouse.Private));
        u = Sng(double(u) + kept(spouse.Public));
        limit = 135352;
    }
    if (birthGroup == 0) {
        // Born before 1946: military and public pensions count in full.
        float limitedR = 0;
        PensionLimits(limit, r, limitedR);
        const double rest = double(limit) - (double(m) + u);
        const double privatePart = rest < 0 ? 0.0 : std::min<double>(limitedR, rest);
        return Sng(double(m) + privatePart + u);
    }
    if (birthGroup == 1 || birthGroup == 4 || birthGroup == 2 || birthGroup == 5) {
        float limitedR = 0, limitedU = 0;
        PensionLimits(limit, r, limitedR);
        PensionLimits(limit, u, limitedU);
        const double rest = double(limit) - m;
        const double other = rest < 0 ? 0.0 : std::min(double(limitedR) + limitedU, rest);
        return Sng(double(m) + other);
    }
    return 0;
}

void GetPensionDeduction(const PensionValueNames& n, bool joint, int16_t birthGroup)
{
    SharedValues& s = shared();
    s.*n.Deduction = 0;
    for (int c = 0; c < 2; ++c) {
        s.*n.Public[c] = Sng(double(s.*n.Public[c]) + s.*n.PublicNot[c]);
        s.*n.PublicNot[c] = 0;
    }
    const PensionAmounts party { s.*n.MilRail[0], s.*n.Private[0], s.*n.Public[0] };
    const PensionAmounts spouse { s.*n.MilRail[1], s.*n.Private[1], s.*n.Public[1] };
    s.*n.Deduction = MichiganPensionSubtraction(birthGroup, joint, party, spouse);
}

void FormPensionTotals(const PensionValueNames& n)
{
    SharedValues& s = shared();
    for (int c = 0; c < 2; ++c)
        s.*n.Total[c] = Sng(double(s.*n.Public[c]) + s.*n.Private[c] + s.*n.PublicNot[c] + s.*n.MilRail[c]);
}

void ScalePensionValues(const PensionValueNames& n, float factor)
{
    SharedValues& s = shared();
    for (int c = 0; c < 2; ++c)
        for (SharedFloat v : { n.Private[c], n.Public[c], n.PublicNot[c], n.MilRail[c], n.Total[c] })
            s.*v = Sng(double(s.*v) * factor);
}
