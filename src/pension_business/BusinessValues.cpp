#include "pension_business/BusinessValues.h"

#include "common/Numbers.h"

const BusinessValueNames& ClaimBusinessValues()
{
    static const BusinessValueNames n {
        { {
            { &SharedValues::ClaimBusAWages, &SharedValues::ClaimSpouseBusAWages },
            { &SharedValues::ClaimBusATips, &SharedValues::ClaimSpouseBusATips },
            { &SharedValues::ClaimBusBTips, &SharedValues::ClaimSpouseBusBTips },
            { &SharedValues::ClaimBusCTips, &SharedValues::ClaimSpouseBusCTips },
            { &SharedValues::ClaimBusCOT, &SharedValues::ClaimSpouseBusCOT },
            { &SharedValues::ClaimBusBWages, &SharedValues::ClaimSpouseBusBWages },
            { &SharedValues::ClaimBusCWages, &SharedValues::ClaimSpouseBusCWages },
            { &SharedValues::ClaimBusDWages, &SharedValues::ClaimSpouseBusDWages },
            { &SharedValues::ClaimBusCPass, &SharedValues::ClaimSpouseBusCPass },
            { &SharedValues::ClaimBusDPass, &SharedValues::ClaimSpouseBusDPass },
            { &SharedValues::ClaimBusREIT, &SharedValues::ClaimSpouseBusREIT },
            { &SharedValues::ClaimBusAW2, &SharedValues::ClaimSpouseBusAW2 },
            { &SharedValues::ClaimBusBW2, &SharedValues::ClaimSpouseBusBW2 },
            { &SharedValues::ClaimBusCW2, &SharedValues::ClaimSpouseBusCW2 },
            { &SharedValues::ClaimBusDW2, &SharedValues::ClaimSpouseBusDW2 },
            { &SharedValues::ClaimBusACap, &SharedValues::ClaimSpouseBusACap },
            { &SharedValues::ClaimBusBCap, &SharedValues::ClaimSpouseBusBCap },
            { &SharedValues::ClaimBusCCap, &SharedValues::ClaimSpouseBusCCap },
            { &SharedValues::ClaimBusDCap, &SharedValues::ClaimSpouseBusDCap },
            { &SharedValues::ClaimBusANot, &SharedValues::ClaimSpouseBusANot },
            { &SharedValues::ClaimBusBNot, &SharedValues::ClaimSpouseBusBNot },
        } },
        { &SharedValues::ClaimBusTotalWages, &SharedValues::ClaimSpouseBusTotalWages },
        { &SharedValues::ClaimBusSCorpWages, &SharedValues::ClaimSpouseBusSCorpWages },
        { &SharedValues::ClaimBusTotalPass, &SharedValues::ClaimSpouseBusTotalPass },
        { &SharedValues::ClaimBusTotalIncome, &SharedValues::ClaimSpouseBusTotalIncome },
        { &SharedValues::ClaimBusinessIncome, &SharedValues::ClaimSpouseBusinessIncome },
        { &SharedValues::ClaimWages, &SharedValues::ClaimSpouseWages },
        { &SharedValues::ClaimShortTermGains, &SharedValues::ClaimSpouseShortTermGains },
        { &SharedValues::ClaimIncomeSubjectToSE, &SharedValues::ClaimSpouseIncomeSubjectToSE },
        { &SharedValues::ClaimShortTermPlusPassThru, &SharedValues::ClaimSpouseShortTermPlusPassThru },
        { &SharedValues::ClaimWagesPlusSCorpWages, &SharedValues::ClaimSpouseWagesPlusSCorpWages },
    };
    return n;
}

const BusinessValueNames& PayerBusinessValues()
{
    static const BusinessValueNames n {
        { {
            { &SharedValues::PayerBusAWages, &SharedValues::PayerSpouseBusAWages },
            { &SharedValues::PayerBusATips, &SharedValues::PayerSpouseBusATips },
            { &SharedValues::PayerBusBTips, &SharedValues::PayerSpouseBusBTips },
            { &SharedValues::PayerBusCTips, &SharedValues::PayerSpouseBusCTips },
            { &SharedValues::PayerBusCOT, &SharedValues::PayerSpouseBusCOT },
            { &SharedValues::PayerBusBWages, &SharedValues::PayerSpouseBusBWages },
            { &SharedValues::PayerBusCWages, &SharedValues::PayerSpouseBusCWages },
            { &SharedValues::PayerBusDWages, &SharedValues::PayerSpouseBusDWages },
            { &SharedValues::PayerBusCPass, &SharedValues::PayerSpouseBusCPass },
            { &SharedValues::PayerBusDPass, &SharedValues::PayerSpouseBusDPass },
            { &SharedValues::PayerBusREIT, &SharedValues::PayerSpouseBusREIT },
            { &SharedValues::PayerBusAW2, &SharedValues::PayerSpouseBusAW2 },
            { &SharedValues::PayerBusBW2, &SharedValues::PayerSpouseBusBW2 },
            { &SharedValues::PayerBusCW2, &SharedValues::PayerSpouseBusCW2 },
            { &SharedValues::PayerBusDW2, &SharedValues::PayerSpouseBusDW2 },
            { &SharedValues::PayerBusACap, &SharedValues::PayerSpouseBusACap },
            { &SharedValues::PayerBusBCap, &SharedValues::PayerSpouseBusBCap },
            { &SharedValues::PayerBusCCap, &SharedValues::PayerSpouseBusCCap },
            { &SharedValues::PayerBusDCap, &SharedValues::PayerSpouseBusDCap },
            { &SharedValues::PayerBusANot, &SharedValues::PayerSpouseBusANot },
            { &SharedValues::PayerBusBNot, &SharedValues::PayerSpouseBusBNot },
        } },
        { &SharedValues::PayerBusTotalWages, &SharedValues::PayerSpouseBusTotalWages },
        { &SharedValues::PayerBusSCorpWages, &SharedValues::PayerSpouseBusSCorpWages },
        { &SharedValues::PayerBusTotalPass, &SharedValues::PayerSpouseBusTotalPass },
        { &SharedValues::PayerBusTotalIncome, &SharedValues::PayerSpouseBusTotalIncome },
        { &SharedValues::PayerBusinessIncome, &SharedValues::PayerSpouseBusinessIncome },
        { &SharedValues::PayerWages, &SharedValues::PayerSpouseWages },
        { &SharedValues::PayerShortTermGains, &SharedValues::PayerSpouseShortTermGains },
        { &SharedValues::PayerIncomeSubjectToSE, &SharedValues::PayerSpouseIncomeSubjectToSE },
        { &SharedValues::PayerShortTermPlusPassThru, &SharedValues::PayerSpouseShortTermPlusPassThru },
        { &SharedValues::PayerWagesPlusSCorpWages, &SharedValues::PayerSpouseWagesPlusSCorpWages },
    };
    return n;
}

BusinessColumnTotals BusinessTotals(const std::array<float, BusItemCount>& a)
{
    auto at = [&a](BusItem i) { return double(a[size_t(i)]); };
    using enum BusItem;
    BusinessColumnTotals t;
    t.TotalWages = Sng(at(AWages) + at(BWages) + at(CWages) + at(DWages) + at(ANot) + at(BNot) + at(ATips) + at(BTips)
        + at(CTips) + at(COT));
    t.TotalPass = Sng(at(CPass) + at(DPass) + at(REIT));
    t.TotalIncome = Sng(double(t.TotalWages) + t.TotalPass);
    t.SCorpWages = Sng(at(CWages) + at(DWages) + at(CTips) + at(COT));
    return t;
}

DerivedIncomes DeriveIncomes(float businessIncome, float shortTermGains, float wages, const BusinessColumnTotals& t)
{
    DerivedIncomes d;
    d.SubjectToSE = Sng(double(businessIncome) - (double(t.TotalPass) + t.SCorpWages));
    d.ShortTermPlusPassThru = Sng(double(shortTermGains) + t.TotalPass);
    d.WagesPlusSCorpWages = Sng(double(wages) + t.SCorpWages);
    return d;
}

namespace {
std::array<float, BusItemCount> columnAmounts(const BusinessValueNames& n, int column)
{
    const SharedValues& s = shared();
    std::array<float, BusItemCount> a {};
    for (int i = 0; i < BusItemCount; ++i)
        a[size_t(i)] = s.*n.amounts[size_t(i)][column];
    return a;
}
}

void FormBusinessTotals(const BusinessValueNames& n)
{
    SharedValues& s = shared();
    const BusinessColumnTotals t[2] = { BusinessTotals(columnAmounts(n, 0)), BusinessTotals(columnAmounts(n, 1)) };
    for (int c = 0; c < 2; ++c)
        s.*n.TotalWages[c] = t[c].TotalWages;
    for (int c = 0; c < 2; ++c)
        s.*n.TotalPass[c] = t[c].TotalPass;
    for (int c = 0; c < 2; ++c)
        s.*n.TotalIncome[c] = t[c].TotalIncome;
    for (int c = 0; c < 2; ++c)
        s.*n.SCorpWages[c] = t[c].SCorpWages;
    for (int c = 0; c < 2; ++c)
        s.*n.BusinessIncome[c] = s.*n.TotalIncome[c];
}

void DeriveBusinessIncomes(const BusinessValueNames& n)
{
    SharedValues& s = shared();
    DerivedIncomes d[2];
    for (int c = 0; c < 2; ++c) {
        BusinessColumnTotals t;
        t.TotalPass = s.*n.TotalPass[c];
        t.SCorpWages = s.*n.SCorpWages[c];
        d[c] = DeriveIncomes(s.*n.BusinessIncome[c], s.*n.ShortTermGains[c], s.*n.Wages[c], t);
    }
    for (int c = 0; c < 2; ++c)
        s.*n.SubjectToSE[c] = d[c].SubjectToSE;
    for (int c = 0; c < 2; ++c)
        s.*n.ShortTermPlusPassThru[c] = d[c].ShortTermPlusPassThru;
    for (int c = 0; c < 2; ++c)
        s.*n.WagesPlusSCorpWages[c] = d[c].WagesPlusSCorpWages;
}

void ScaleBusinessValues(const BusinessValueNames& n, float factor)
{
    SharedValues& s = shared();
    auto scale = [&](SharedFloat v) { s.*v = Sng(double(s.*v) * factor); };
    for (const auto& item : n.amounts)
        for (SharedFloat v : item)
            scale(v);
    for (SharedFloat v : n.TotalWages)
        scale(v);
    for (SharedFloat v : n.TotalPass)
        scale(v);
}
