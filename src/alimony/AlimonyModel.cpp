#include "alimony/AlimonyModel.h"

#include "alimony/AlimonyWindows.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "tax/ChildCareCredit.h"
#include "tax/FederalIncomeTax.h"
#include "tax/MichiganTaxes.h"
#include "tax/NetIncomes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace {

const QString kShared = QStringLiteral("Shared");
const QString kNoMinors = QStringLiteral("NoMinors");
const QString kNonparent = QStringLiteral("ThirdSepHouse");
const QString kCrLf = QStringLiteral("\r\n");

double R(double x) { return RoundDollars(x); }

QString Fmt1(double value) { return FormatNumber(value, QStringLiteral("#0.0")); }

// One party's values the award steps read and write.
struct Side {
    Party party;
    float& gross;
    float& totalIncome;
    float& spouseTotalIncome;
    float& adjustedGross;
    float& halfSETax;
    float& nontaxableSS;
    float& agiForTax;
    float& businessDeduction;
    float& itemizedTotal;
    Variant& age65Flag;
    QString& filingStatus;
    float& federalTax;
    float& netInvestmentIncome;
    float& childCare;
    int16_t& careCreditChildren;
    float& childCareCredit;
    float& mfjShare;
    float& ficaOnly;
    float& spouseFicaOnly;
    float& wagesPlusSCorp;
    float& spouseWagesPlusSCorp;
    float& subjectToSE;
    float& spouseSubjectToSE;
    int16_t& stateExemptions;
    QString& localTaxCode;
    float& cityTax;
    float& localTaxAmount;
    float& earnedIncomeCredit;
    float& stateLocalTax;
    float& stateTaxAmount;
    float& outsideFederalBase;
    double outsideMichiganBase;
    float& payrollTax;
    float& priorAlimonyBefore2019;
    float& priorAlimonyAfter2018;
    float& priorChildSupport;
    float& healthPremium;
    // The rate divisor's guard differs between the two parties.
    double guard;

    bool joint() const { return filingStatus == QLatin1String("MFJ"); }
};

Side ClaimSide()
{
    SharedValues& s = shared();
    return Side { Party::Claimant, s.ClaimGrossIncome, s.ClaimTotalIncome, s.ClaimSpouseTotalIncome,
        s.ClaimAdjustedGross, s.ClaimHalfSETax, s.ClaimNontaxableSocialSecurity, s.ClaimAGIForTax,
        s.ClaimBusinessDeduction, s.ClaimItemizedTotal,
        s.ClaimAge65Flag, s.ClaimFilingStatus, s.ClaimFederalTax, s.ClaimNetInvestmentIncome, s.ClaimChildCare,
        s.ClaimCareCreditChildren, s.ClaimChildCareCredit, s.ClaimMFJShare, s.ClaimFICAOnlyEarnings,
        s.ClaimSpouseFICAOnlyEarnings, s.ClaimWagesPlusSCorpWages, s.ClaimSpouseWagesPlusSCorpWages,
        s.ClaimIncomeSubjectToSE, s.ClaimSpouseIncomeSubjectToSE, s.ClaimStateExemptions, s.ClaimLocalTaxCode,
        s.ClaimCityTax, s.ClaimLocalTaxAmount, s.ClaimEarnedIncomeCredit, s.ClaimStateLocalTax,
        s.ClaimStateTaxAmount, s.ClaimIncomeOutsideFederalBase, double(s.ClaimIncomeOutsideMichiganBase),
        s.ClaimPayrollTax, s.ClaimPriorAlimonyPaidBefore2019, s.ClaimPriorAlimonyPaidAfter2018,
        s.ClaimPriorChildSupportPaid, s.ClaimHealthPremium, 0.00001 };
}

Side PayerSide()
{
    SharedValues& s = shared();
    return Side { Party::Other, s.PayerGrossIncome, s.PayerTotalIncome, s.PayerSpouseTotalIncome,
        s.PayerAdjustedGross, s.PayerHalfSETax, s.PayerNontaxableSocialSecurity, s.PayerAGIForTax,
        s.PayerBusinessDeduction, s.PayerItemizedTotal,
        s.PayerAge65Flag, s.PayerFilingStatus, s.PayerFederalTax, s.PayerNetInvestmentIncome, s.PayerChildCare,
        s.PayerCareCreditChildren, s.PayerChildCareCredit, s.PayerMFJShare, s.PayerFICAOnlyEarnings,
        s.PayerSpouseFICAOnlyEarnings, s.PayerWagesPlusSCorpWages, s.PayerSpouseWagesPlusSCorpWages,
        s.PayerIncomeSubjectToSE, s.PayerSpouseIncomeSubjectToSE, s.PayerStateExemptions, s.PayerLocalTaxCode,
        s.PayerCityTax, s.PayerLocalTaxAmount, s.PayerEarnedIncomeCredit, s.PayerStateLocalTax,
        s.PayerStateTaxAmount, s.PayerIncomeOutsideFederalBase, s.PayerIncomeOutsideMichiganBase,
        s.PayerPayrollTax, s.PayerPriorAlimonyPaidBefore2019, s.PayerPriorAlimonyPaidAfter2018,
        s.PayerPriorChildSupportPaid, s.PayerHealthPremium, 0.0000001 };
}

// A joint filer's income outside the bases is the household's; the new
// spouse's own incomes that no tax reaches are none of the party's and are
// not grossed up into its income.
struct OutsideBases {
    double federal = 0;
    double michigan = 0;
};

// The new spouse's part of the joint pension subtraction: the pensions of
// both columns share one limit, so each column's part is in proportion to
// its pensions. An age-67 deduction taken in its place is the household's.
double SpousePensionSubtraction(float subtraction, float age67Deduction, float ownPensions, float spousePensions)
{
    const double pensions = double(ownPensions) + spousePensions;
    if (age67Deduction != 0 || spousePensions <= 0 || pensions <= 0)
        return 0;
    return double(subtraction) * std::min(1.0, spousePensions / pensions);
}

double PartOf(double amount, double part, double whole)
{
    if (part <= 0 || whole <= 0)
        return 0;
    return amount * std::min(1.0, part / whole);
}

// One joint filer's tips and overtime figures, the household's deductions
// and what each column put into them.
struct TipsAndOvertime {
    float overtimeDeduction, overtime, spouseOvertime;
    float tipsDeduction, employeeTipsDeducted, employeeTips, spouseEmployeeTips;
    float ownBusinessTipsDeducted[3], spouseBusinessTipsDeducted[3];
};

// The new spouse's part of the joint return's tips and overtime deductions:
// each column's overtime in proportion, the employee tips (deducted
// together) in proportion, the businesses' tips as deducted.
double SpouseTipsAndOvertimeDeductions(const TipsAndOvertime& t)
{
    const double overtime
        = PartOf(t.overtimeDeduction, t.spouseOvertime, double(t.overtime) + t.spouseOvertime);
    double own = PartOf(t.employeeTipsDeducted, t.employeeTips, double(t.employeeTips) + t.spouseEmployeeTips);
    double spouse
        = PartOf(t.employeeTipsDeducted, t.spouseEmployeeTips, double(t.employeeTips) + t.spouseEmployeeTips);
    for (int i = 0; i < 3; ++i) {
        own += t.ownBusinessTipsDeducted[i];
        spouse += t.spouseBusinessTipsDeducted[i];
    }
    // The deduction is held to 25,000 of what the sources would give.
    return overtime + PartOf(t.tipsDeduction, spouse, own + spouse);
}

// The new spouse's part of the joint business deduction, in proportion to
// the qualified incomes of each column's businesses and REIT income.
double SpouseBusinessDeduction(
    float deduction, std::initializer_list<float> ownIncomes, std::initializer_list<float> spouseIncomes)
{
    double own = 0, spouse = 0;
    for (float v : ownIncomes)
        own += std::max(0.0f, v);
    for (float v : spouseIncomes)
        spouse += std::max(0.0f, v);
    return PartOf(deduction, spouse, own + spouse);
}

OutsideBases SpouseIncomeOutsideBases(Party party)
{
    const SharedValues& s = shared();
    const double business = party == Party::Claimant
        ? SpouseBusinessDeduction(s.ClaimBusinessDeduction,
              { s.ClaimBusAWages, s.ClaimBusBWages, s.ClaimBusCPass, s.ClaimBusDPass, s.ClaimBusREIT },
              { s.ClaimSpouseBusAWages, s.ClaimSpouseBusBWages, s.ClaimSpouseBusCPass, s.ClaimSpouseBusDPass,
                  s.ClaimSpouseBusREIT })
        : SpouseBusinessDeduction(s.PayerBusinessDeduction,
              { s.PayerBusAWages, s.PayerBusBWages, s.PayerBusCPass, s.PayerBusDPass, s.PayerBusREIT },
              { s.PayerSpouseBusAWages, s.PayerSpouseBusBWages, s.PayerSpouseBusCPass, s.PayerSpouseBusDPass,
                  s.PayerSpouseBusREIT });
    const double tipsAndOvertime = party == Party::Claimant
        ? SpouseTipsAndOvertimeDeductions({ s.ClaimOvertimeDeduction, s.ClaimOvertimePremium,
              s.ClaimSpouseOvertimePremium, s.ClaimTipsDeduction, s.ClaimEmployeeTipsDeducted, s.ClaimEmployeeTips,
              s.ClaimSpouseEmployeeTips, { s.ClaimBusATipsDeducted, s.ClaimBusBTipsDeducted, s.ClaimBusCTipsDeducted },
              { s.ClaimSpouseBusATipsDeducted, s.ClaimSpouseBusBTipsDeducted, s.ClaimSpouseBusCTipsDeducted } })
        : SpouseTipsAndOvertimeDeductions({ s.PayerOvertimeDeduction, s.PayerOvertimePremium,
              s.PayerSpouseOvertimePremium, s.PayerTipsDeduction, s.PayerEmployeeTipsDeducted, s.PayerEmployeeTips,
              s.PayerSpouseEmployeeTips, { s.PayerBusATipsDeducted, s.PayerBusBTipsDeducted, s.PayerBusCTipsDeducted },
              { s.PayerSpouseBusATipsDeducted, s.PayerSpouseBusBTipsDeducted, s.PayerSpouseBusCTipsDeducted } });
    // The spouse's own untaxed items, read from the party's side.
    struct {
        double taxFree, ficaOnly, stateOnly, childrenSocialSecurity, priorAlimony, socialSecurity, military,
            federalOnly, pensionSubtraction;
    } const u = party == Party::Claimant
        ? decltype(u) { s.ClaimSpouseTaxFreeIncome, s.ClaimSpouseFICAOnlyEarnings, s.ClaimSpouseStateOnlyIncome,
              s.ClaimSpouseChildrenSocialSecurity, s.ClaimSpousePriorAlimonyPaidBefore2019,
              s.ClaimSpouseSocialSecurityBenefits, s.ClaimSpouseMilitaryPay, s.ClaimSpouseFederalOnlyIncome,
              SpousePensionSubtraction(s.ClaimPensionDeduction, s.ClaimMichiganAge67Deduction, s.ClaimPensionIncome,
                  s.ClaimSpousePensionIncome) }
        : decltype(u) { s.PayerSpouseTaxFreeIncome, s.PayerSpouseFICAOnlyEarnings, s.PayerSpouseStateOnlyIncome,
              s.PayerSpouseChildrenSocialSecurity, s.PayerSpousePriorAlimonyPaidBefore2019,
              s.PayerSpouseSocialSecurityBenefits, s.PayerSpouseMilitaryPay, s.PayerSpouseFederalOnlyIncome,
              SpousePensionSubtraction(s.PayerPensionDeduction, s.PayerMichiganAge67Deduction, s.PayerPensionIncome,
                  s.PayerSpousePensionIncome) };
    // The alimony the new spouse pays under an order before 2019 comes off
    // both bases as the spouse's own adjustment.
    return { u.taxFree + u.ficaOnly + u.stateOnly + u.childrenSocialSecurity + u.priorAlimony + tipsAndOvertime
            + business,
        u.taxFree + u.ficaOnly + u.socialSecurity + u.military + u.federalOnly + u.childrenSocialSecurity
            + u.priorAlimony + tipsAndOvertime + u.pensionSubtraction };
}

// What the average tax rates give one party.
struct GrossUp {
    float X = 0; // untaxed add-on
    float K = 1; // after-tax to pre-tax weight
};

// income: what the standard or itemized deduction comes off; adjustedGross:
// what the senior deduction's phase-out and the investment income tax read.
void FederalTax(Side& v, const float& income, const float& adjustedGross)
{
    const float gains = NetCapitalGain(v.party);
    CalculateFederalIncomeTax(income, adjustedGross, gains, v.itemizedTotal, v.age65Flag, v.filingStatus, v.federalTax,
        v.netInvestmentIncome);
}

// Taxes that take the whole gross income (a typed tax as large as it) leave
// nothing after tax to gross up: such a rate grosses up by 1, not by an
// infinity that turns the award and both nets into NaN.
float GrossUpOf(float rate) { return rate == 1.0f ? 1.0f : Sng(1.0 / (1.0 - double(rate))); }

GrossUp RatesAndGrossUp(Side& v, const PartyControls& c)
{
    // Federal rate on total income; a joint filer's share of the joint tax.
    if (v.joint())
        v.federalTax = Sng(double(v.federalTax) * v.mfjShare);
    const float rf = Sng(double(v.federalTax) / (double(v.gross) + v.guard));
    const float gf = GrossUpOf(rf);

    if (c.localTaxCombo != QLatin1String("Non-Listed Area") && IsCityClass(v.localTaxCode)) {
        // A nonresident owes on the tips and overtime premium earned in the
        // city as on the wages, and a business loss takes nothing off them,
        // as in the tax run.
        const SharedValues& s = shared();
        const bool claimant = v.party == Party::Claimant;
        double resident = v.totalIncome;
        double nonresident = double(v.ficaOnly) + v.wagesPlusSCorp + std::max(0.0f, v.subjectToSE)
            + (claimant ? double(s.ClaimEmployeeTips) + s.ClaimOvertimePremium
                        : double(s.PayerEmployeeTips) + s.PayerOvertimePremium);
        if (v.joint()) {
            resident += v.spouseTotalIncome;
            nonresident += double(v.spouseWagesPlusSCorp) + v.spouseFicaOnly + std::max(0.0f, v.spouseSubjectToSE)
                + (claimant ? double(s.ClaimSpouseEmployeeTips) + s.ClaimSpouseOvertimePremium
                            : double(s.PayerSpouseEmployeeTips) + s.PayerSpouseOvertimePremium);
        }
        const float res = Sng(resident), nonres = Sng(nonresident);
        CalculateCityTax(res, nonres, v.stateExemptions, v.localTaxCode, v.cityTax);
    } else {
        v.cityTax = v.localTaxAmount;
    }
    if (c.stateTaxCombo == QLatin1String("Michigan")) {
        // A joint return's tax is the household's, as the city's above; the
        // share below takes the party's part of it once.
        const float income = v.joint() ? Sng(double(v.totalIncome) + v.spouseTotalIncome) : v.totalIncome;
        CalculateMichiganTax(income, v.stateExemptions, v.earnedIncomeCredit, v.stateLocalTax);
    } else {
        v.stateLocalTax = v.stateTaxAmount;
    }
    v.stateLocalTax = Sng(double(v.stateLocalTax) + v.cityTax);

    double stateForRate = v.stateLocalTax;
    if (v.joint())
        stateForRate *= v.mfjShare;
    const float rs = Sng(stateForRate / (double(v.gross) + v.guard));
    const float gs = GrossUpOf(rs);

    double outsideFederal = v.outsideFederalBase, outsideMichigan = v.outsideMichiganBase;
    if (v.joint()) {
        const OutsideBases spouse = SpouseIncomeOutsideBases(v.party);
        outsideFederal -= spouse.federal;
        outsideMichigan -= spouse.michigan;
    }
    GrossUp g;
    g.X = Sng((double(gf) - 1.0) * outsideFederal + (double(gs) - 1.0) * outsideMichigan);
    // Rates that together take it all weigh as no tax, for the same reason.
    const double keeps = 1.0 - (1.0 - 1.0 / double(gf)) - (1.0 - 1.0 / double(gs));
    g.K = Sng(1.2 / (keeps == 0 ? 1.0 : keeps));
    return g;
}

// Both nets with the award and child support, from the taxes now stored.
void NetsWithAlimony()
{
    SharedValues& s = shared();
    const double dc = R(s.ClaimGrossIncomeAtScore) - R(s.ClaimAllowableDeductions) - R(12.0 * s.ClaimHealthPremium);
    const double dOther
        = R(s.PayerGrossIncomeAtScore) - R(s.PayerAllowableDeductions) - R(12.0 * s.PayerHealthPremium);
    // The columns show the award in whole dollars, and each net is the sum of
    // its column: an award taxed to the payer keeps cents that none shows.
    const double a = R(s.AlimonyAward);
    const double cs = s.ClaimChildSupport, ps = s.PayerChildSupport;
    const double taxC = double(s.ClaimPayrollTax) + s.ClaimStateLocalTax + s.ClaimFederalTax;
    const double taxO = double(s.PayerPayrollTax) + s.PayerStateLocalTax + s.PayerFederalTax;
    const double careC = 12.0 * s.ClaimNetDayCareRounded, careO = 12.0 * s.PayerNetDayCareRounded;
    double claim = dc + a - taxC;
    double payer = dOther - a - taxO;
    if (s.CustodyCode == kShared) {
        claim += 12.0 * cs;
        payer -= 12.0 * cs;
    } else if (s.CustodyCode == kNonparent) {
        claim += 12.0 * cs;
        payer += 12.0 * ps;
    }
    s.ClaimNetWithAlimony = Sng(claim - careC + s.ClaimTaxCredits);
    s.PayerNetWithAlimony = Sng(payer - careO + s.PayerTaxCredits);
}

void CopyAllowableDeductions()
{
    SharedValues& s = shared();
    s.ClaimAllowableDeductions = s.ClaimAllowableDeductionTotal;
    s.PayerAllowableDeductions = s.PayerAllowableDeductionTotal;
}

double TypedAward(AlimonyWindows& w) { return EntryValue(w.NewAward()); }

bool TipsToFold()
{
    const SharedValues& s = shared();
    for (float v : { s.ClaimEmployeeTips, s.ClaimOvertimePremium, s.ClaimBusATips, s.ClaimBusBTips, s.ClaimBusCTips,
             s.ClaimSpouseEmployeeTips, s.ClaimSpouseOvertimePremium, s.ClaimSpouseBusATips, s.ClaimSpouseBusBTips,
             s.ClaimSpouseBusCTips })
        if (v > 0)
            return true;
    return false;
}

// Term lines, typed award, tax treatment and nets of one run. The payee's
// share of the combined net that the first run's payee-taxed award gives is
// kept for the payer-taxed award; none is kept where that award leaves either
// net below 0.
void TermAndTreatment(AlimonyWindows& w, bool firstRun, std::optional<double>& payeeShare)
{
    SharedValues& s = shared();
    s.AlimonyTermLine2.clear();
    const AlimonyTermLines term = AlimonyTermFor(s.SuggestedAlimonyAward, s.AlimonyCaseScore, s.YearsOfMarriage);
    if (term.matched) {
        s.AlimonyTermLine1 = term.line1;
        s.AlimonyTermLine2 = term.line2;
    }

    const bool modified = s.AwardModified == QLatin1String("Y");
    if (s.AlimonyTaxTreatment == 0) {
        if (modified) {
            s.AlimonyAward = Sng(TypedAward(w));
            s.TaxTreatmentNote = QStringLiteral(
                "Calculation Shown Has Alimony Taxed To Payee. The Suggested Alimony Award Has Been Modified.");
        } else {
            s.TaxTreatmentNote = QStringLiteral("Calculation Shown Has Alimony Taxed To Payee.");
        }
        w.ShowTaxNote(s.TaxTreatmentNote);
    }

    s.AlimonyAward = Sng(R(s.AlimonyAward));
    w.NetIncomes(s.AlimonyAward);
    CopyAllowableDeductions();
    NetsWithAlimony();

    // The claimant's net with the payee-taxed award of this run.
    double payeeNet = 0;
    if (s.AlimonyTaxTreatment == 2) {
        const double c = s.ClaimNetWithAlimony, p = s.PayerNetWithAlimony;
        // Beside a net below 0 the quotient is no share of anything: where the
        // two nets nearly cancel (a claimant's business loss beside wages of
        // about the same) it ran to hundreds, and the award to $315,770 a
        // year from a payer earning $45,000.
        if (firstRun)
            payeeShare = c >= 0 && p >= 0 ? std::optional(c / (p + c + 0.0000001)) : std::nullopt;
        payeeNet = c;
        s.AlimonyAward = 0;
        s.AlimonyTaxTreatment = 3;
        w.NetIncomes(s.AlimonyAward);
    }

    CopyAllowableDeductions();
    NetsWithAlimony();

    if (s.AlimonyTaxTreatment == 3) {
        if (payeeShare) {
            const float combined
                = Sng(*payeeShare * (double(s.PayerNetWithAlimony) + double(s.ClaimNetWithAlimony)));
            s.AlimonyAward = Sng(double(combined) - s.ClaimNetWithAlimony);
        } else {
            // Without a share, the claimant keeps the net the payee-taxed award gave.
            s.AlimonyAward = Sng(payeeNet - s.ClaimNetWithAlimony);
        }
        if (s.AlimonyAward < 0)
            s.AlimonyAward = 0;
        s.SuggestedAlimonyAward = s.AlimonyAward;
        s.AlimonyTaxTreatment = 2;
        s.TaxTreatmentNote = QStringLiteral("Calculation Shown Has Alimony Taxed To Payer.");
        w.ShowTaxNote(s.TaxTreatmentNote);
        if (modified) {
            s.AlimonyAward = Sng(TypedAward(w));
            s.TaxTreatmentNote = QStringLiteral(
                "Calculation Shown Has Alimony Taxed To Payer. The Suggested Alimony Award Has Been Modified.");
            w.ShowTaxNote(s.TaxTreatmentNote);
        }
        NetsWithAlimony();
    }
}

} // namespace

// ---------------------------------------------------------------- case score

double AlimonyYearsTerm(float years)
{
    const double y = years;
    if (years <= 5)
        return 0;
    if (years <= 10)
        return (y - 5) * 4.7 * 0.35;
    if (years < 20)
        return ((y - 10) * 4.7 + 23.3) * 0.35;
    if (years < 30)
        return ((y - 21) * 3 + 73) * 0.35;
    return 35;
}

double AlimonyAgeTerm(float age)
{
    const double a = age;
    if (age <= 30)
        return 0;
    if (age <= 35)
        return (a - 30) * 0.2;
    if (age <= 45)
        return (a - 35) * 3 * 0.1 + 1;
    if (age < 60)
        return (a - 45) * 0.4 + 4;
    return 10;
}

double AlimonyChildrenTerm(int16_t childrenBorn)
{
    switch (childrenBorn) {
    case 0:
        return -5;
    case 1:
        return 5;
    case 2:
        return 7.5;
    case 3:
        return 10;
    case 4:
        return 12.5;
    default:
        return childrenBorn < 0 ? 0 : 15;
    }
}

double AlimonyIncomeTerm(float claimGross, float payerGross)
{
    const double d = double(payerGross) - double(claimGross);
    double allowance = 0;
    if (d == 20'000)
        allowance = 500;
    else if (d > 20'000 && d < 193'354)
        allowance = (d - 20'000) * 0.2393939 + 500;
    else if (d >= 193'354)
        allowance = 42'000;
    const double rest = double(claimGross) - allowance;
    if (rest <= 0)
        return 30;
    if (rest < 42'000)
        return 0.71428571428 * (42'000 - rest) / 1'000;
    return 0;
}

double AlimonyCaregiverTerm(int16_t childrenBorn, int16_t caregiverCode)
{
    if (childrenBorn == 0)
        return 0;
    if (caregiverCode == 2)
        return -1;
    if (caregiverCode == 3)
        return -15;
    return 0;
}

QString CaseStrengthFor(float score, double incomeGap)
{
    const float s = score;
    if (s < 19)
        return incomeGap < 70'000 ? QStringLiteral(" This Represents A Very Weak Claim For Alimony.")
                                  : QStringLiteral(" This Is A Very Weak Case. Only Income Differential Is Compelling.");
    if (s < 25)
        return incomeGap < 70'000
            ? QStringLiteral(" This Represents A Very Weak Claim For Alimony.")
            : QStringLiteral(" This Is A Weak Case. Income Differential May Merit Some Consideration.");
    if (s < 42)
        return incomeGap >= 30'000 ? QStringLiteral(" This Represents An Arguable Case For Alimony,") + kCrLf
                + QStringLiteral(" Due To The Parties' Income Differential.")
                                   : QStringLiteral(" This Is A Moderately Weak Alimony Case,") + kCrLf
                + QStringLiteral(" Barring Some Unusual Or Compelling Circumstance.");
    if (s < 50)
        return incomeGap >= 30'000 ? QStringLiteral(" This Is A Fair Case For Short Term Alimony.")
                                   : QStringLiteral(" This Is An Arguable/Possible Case For Short Term Alimony.");
    if (s <= 55)
        return QStringLiteral(" This Is A Good Case For Short Term Alimony.");
    if (s < 60)
        return QStringLiteral(" This Is A Very Good Case For Short Term Alimony.");
    if (s < 66)
        return QStringLiteral(" This Is A Strong Case For Alimony In Some Term Of Years.") + kCrLf
            + QStringLiteral(" Long Term Alimony Is Possible.");
    if (s < 73)
        return QStringLiteral(" This Is A Very Good Case For Long Term Alimony.") + kCrLf
            + QStringLiteral(" Certain Cases Where The Marriage Exceeds 20 Years And Children Were Born,") + kCrLf
            + QStringLiteral(" Deserve Review For A Permanent Alimony Award.");
    if (s < 78)
        return QStringLiteral(" This Represents A Very Strong Case For Long Term Alimony.") + kCrLf
            + QStringLiteral(" A Permanent Award Is Possible.");
    if (s < 83)
        return QStringLiteral(" This Is A Good Case For Permanent Alimony.") + kCrLf
            + QStringLiteral(" At A Minimum, A Long Term Award Is Justified.");
    return QStringLiteral(" Permanent Alimony Is Justified.");
}

void CalculateCaseScore()
{
    SharedValues& s = shared();
    s.ClaimGrossIncomeAtScore = s.ClaimGrossIncome;
    s.PayerGrossIncomeAtScore = s.PayerGrossIncome;
    const double gap = double(s.PayerGrossIncome) - double(s.ClaimGrossIncome);
    float score = Sng(AlimonyYearsTerm(s.YearsOfMarriage) + AlimonyAgeTerm(s.ClaimantAge)
        + AlimonyChildrenTerm(s.ChildrenBorn) + double(s.SkillScore)
        + AlimonyIncomeTerm(s.ClaimGrossIncome, s.PayerGrossIncome)
        + AlimonyCaregiverTerm(s.ChildrenBorn, s.CaregiverCode));
    if (score <= 1)
        score = 1;
    else if (score > 100)
        score = 100;
    s.CaseStrengthText = CaseStrengthFor(score, gap);
    s.AlimonyCaseScore = Sng(RoundHalfEven(score, 2));
    AlimonyWindows& w = alimonyWindows();
    w.ShowCaseScore(FormatNumber(s.AlimonyCaseScore, QStringLiteral("##0.00")));
    w.ShowCaseStrength(s.CaseStrengthText);
    s.AwardModified = QStringLiteral("N");
}

// ---------------------------------------------------------------- award

double AlimonyTargetShare(const QString& custody, float timeShare, int16_t minorChildren)
{
    if (custody != kShared)
        return 0.5;
    const float s = timeShare;
    const int n = minorChildren;
    const double ds = s;
    double t = 0;
    if (s > 0.65f)
        t = n <= 1 ? 0.55 : n == 2 ? 0.60 : 0.64;
    if (s > 0.3f && s < 0.35f)
        t = n <= 1 ? 0.45 : n == 2 ? 0.40 : 0.36;
    if (s >= 0.35f && s < 0.45f)
        t = 0.48 - 0.02 * (n - 1) - (0.45 - ds) / 5;
    if (s >= 0.45f && s <= 0.48f)
        t = 0.48;
    if (s > 0.48f && s <= 0.52f)
        t = 0.50;
    if (s > 0.52f && s <= 0.55f)
        t = 0.52;
    if (s > 0.55f && s <= 0.65f)
        t = 0.52 + 0.02 * (n - 1) + (ds - 0.55) / 5;
    if (t < 0.36)
        t = 0.36;
    if (t > 0.64)
        t = 0.64;
    if (s <= 0.3f)
        t = n <= 1 ? 0.45 : n == 2 ? 0.40 : n == 3 ? 0.36 : n == 4 ? 0.35 : 0.34;
    return t;
}

double AlimonyGapFactor(float gap)
{
    const double g = gap;
    double f;
    if (gap <= 20'000)
        f = 1;
    else if (gap <= 25'000)
        f = 0.98;
    else if (gap <= 30'000)
        f = 0.96;
    else if (gap <= 35'000)
        f = 0.94;
    else if (gap <= 40'000)
        f = 0.92;
    else if (gap <= 90'000)
        f = 0.91;
    else if (gap <= 290'000)
        f = 0.91 - 0.212 * (g - 90'000) / 200'000;
    else
        f = 0.698 - 0.01 * (g - 290'000) / 25'000;
    return f < 0.48 ? 0.48 : f;
}

float LimitAlimonyAward(float award)
{
    SharedValues& s = shared();
    const float score = s.AlimonyCaseScore;
    if (score < 42) {
        const float d = s.PayerGrossIncome - s.ClaimGrossIncome;
        const float q = Sng(1'250'000.0 / double(score));
        if (q > d) {
            award = Sng(double(award) - (double(q) - d) * (s.MinorChildren < 1 ? 0.35 : 0.2));
            if (award < 0)
                award = 0;
        }
        if (award < 250)
            s.CaseStrengthText = QStringLiteral(" This Is An Unlikely Alimony Case,") + kCrLf
                + QStringLiteral(" Barring Some Unusual Or Compelling Circumstance.");
        alimonyWindows().ShowCaseStrength(s.CaseStrengthText);
    }
    if (award < 250)
        award = 0;
    if (score < 19 && s.PayerGrossIncome - s.ClaimGrossIncome < 70'000)
        award = 0;
    if (award > 0 && s.ClaimGrossIncome > 80'000) {
        double r = (double(s.ClaimGrossIncome) - 70'000) * 0.02 / 20'000;
        if (r > 0.9)
            r = 0.9;
        award = Sng(double(award) * (1 - r));
    }
    // A negative gross of the other party would make the cap a negative award.
    if (double(s.PayerGrossIncome) / 2 < double(award))
        award = s.PayerGrossIncome > 0 ? Sng(double(s.PayerGrossIncome) / 2) : 0.0f;
    return award;
}

void AlimonyAwardSteps()
{
    SharedValues& s = shared();
    AlimonyWindows& w = alimonyWindows();
    const TaxRunControls controls = w.TaxControls();
    s.PresentValueAmount = QString();
    s.TaxTreatmentNote = QStringLiteral(" ");

    const double target = AlimonyTargetShare(s.CustodyCode, s.ClaimTimeShare, s.MinorChildren);

    Side claim = ClaimSide(), payer = PayerSide();
    Side* sides[2] = { &claim, &payer };
    for (Side* v : sides)
        v->agiForTax = Sng(double(v->adjustedGross) - v->halfSETax - v->nontaxableSS);
    // The stored adjusted gross income is less the tips and overtime
    // deductions; the credit's rate and the federal tax's tests read it
    // before them, as the tax run does.
    float testedAgi[2];
    for (int i = 0; i < 2; ++i)
        testedAgi[i] = AdjustedGrossBeforeTipsAndOvertime(sides[i]->party, sides[i]->agiForTax);
    for (Side* v : sides) {
        const float income = v->agiForTax;
        GetBusinessDeduction(v->party, income, controls);
    }
    for (Side* v : sides)
        v->agiForTax = Sng(double(v->agiForTax) - v->businessDeduction);
    for (int i = 0; i < 2; ++i)
        FederalTax(*sides[i], sides[i]->agiForTax, testedAgi[i]);
    for (Side* v : sides)
        v->agiForTax = Sng(double(v->agiForTax) + v->businessDeduction);

    for (int i = 0; i < 2; ++i) {
        Side* v = sides[i];
        const float federal = v->federalTax;
        const float expenses = Sng(12.0 * v->childCare);
        CalculateChildCareCredit(testedAgi[i], v->filingStatus, expenses, v->careCreditChildren,
            CareCreditEarnedIncome(v->party), v->childCareCredit);
        if (v->filingStatus == QLatin1String("MarriedSep"))
            v->childCareCredit = 0;
        if (v->childCareCredit >= federal)
            v->childCareCredit = federal;
    }
    for (Side* v : sides) {
        const float total = v->joint() ? Sng(double(v->spouseTotalIncome) + v->totalIncome) : v->totalIncome;
        FederalTax(*v, total, total);
    }

    const GrossUp gc = RatesAndGrossUp(claim, controls.claim);
    const GrossUp go = RatesAndGrossUp(payer, controls.payer);

    double careC = 12.0 * s.ClaimChildCare - s.ClaimChildCareCredit;
    double careO = 12.0 * s.PayerChildCare - s.PayerChildCareCredit;
    if (s.CustodyCode == kNoMinors) {
        s.ClaimChildSupport = 0;
        s.ClaimHealthPremium = 0;
        s.PayerHealthPremium = 0;
        careC = 0;
        careO = 0;
    }
    const float yearlyCareC = Sng(careC), yearlyCareO = Sng(careO);
    auto base = [](const Side& v, const GrossUp& g) {
        return double(v.gross) + g.X - v.payrollTax - v.priorAlimonyBefore2019 - v.priorAlimonyAfter2018
            - double(v.priorChildSupport) * g.K;
    };
    // Held in single precision, unless grossing up takes a figure past that
    // range: a prior child support near 3e38, weighed by 1.2 or more, made the
    // net infinite and the award and both nets "NaN". No window or case file
    // fills that amount today (its box stays hidden and emptied); kept in
    // double, such a net would leave the award to the caps.
    auto held = [](double v) { return std::isfinite(Sng(v)) ? double(Sng(v)) : v; };
    const double bc = held(base(claim, gc)), bo = held(base(payer, go));
    const double cs = s.ClaimChildSupport, ps = s.PayerChildSupport;
    double nc, no;
    if (s.CustodyCode == kNonparent) {
        nc = held(bc + 12.0 * cs * gc.K);
        no = held(bo + 12.0 * ps * go.K);
    } else {
        nc = held(bc - 12.0 * s.ClaimHealthPremium * gc.K - double(gc.K) * yearlyCareC + 12.0 * cs * gc.K);
        no = held(bo - 12.0 * s.PayerHealthPremium * go.K - double(go.K) * yearlyCareO - 12.0 * cs * go.K);
    }

    const float gap = Sng((double(s.PayerGrossIncome) + go.X - s.PayerPayrollTax)
        - (double(s.ClaimGrossIncome) + gc.X - s.ClaimPayrollTax));
    const double factor = AlimonyGapFactor(gap);
    // The time share counts only where the case window sets it for this case.
    const float timeShare = s.CustodyCode == kShared ? s.ClaimTimeShare : 0.0f;
    // The weight is a single: at a half dollar a double rounds the award the other way.
    const float points = timeShare > 0.3f ? s.AlimonyCaseScore : Sng(double(s.AlimonyCaseScore) - 3.0 * s.MinorChildren);
    const float weight = Sng(double(points) / 100);
    const float award = Sng((target * (nc + no) - nc) * factor * weight);
    s.AlimonyAward = LimitAlimonyAward(award);
    s.SuggestedAlimonyAward = s.AlimonyAward;
}

// ---------------------------------------------------------------- term and runs

AlimonyTermLines AlimonyTermFor(float suggestedAward, float score, float years)
{
    const float a = suggestedAward, s = score, y = years;
    const double yd = y;
    auto single = [y](float times, float over) { return double((y * times) / over); };
    AlimonyTermLines t;
    t.matched = true;
    if (s >= 83 && a > 0) {
        t.line1 = QStringLiteral(" Alimony Should Not Be Limited By Any Term Of Years.");
    } else if (s >= 78 && s < 83 && y >= 22 && a > 0) {
        t.line1 = QStringLiteral(" Permanent Alimony Is Advised.");
        t.line2 = QStringLiteral(" A Term, If Chosen, Should Run For ") + Fmt1(yd * 0.5) + QStringLiteral(" Years.");
    } else if (s >= 78 && s < 83 && a > 0) {
        t.line1 = QStringLiteral(" Permanent Alimony Should Be Considered.");
        t.line2 = QStringLiteral(" Long Term Alimony Should Run For ") + Fmt1(yd * 0.48) + QStringLiteral(" Years.");
    } else if (s >= 73 && s < 78 && y >= 20 && a > 0) {
        t.line1 = QStringLiteral(" Permanent Alimony Could Be Considered.");
        t.line2 = yd * 0.46 > 6
            ? QStringLiteral(" Alimony Should Continue For ") + Fmt1(yd * 0.46) + QStringLiteral(" Years.")
            : QStringLiteral(" Alimony Should Continue For 6 Years.");
    } else if (s >= 73 && s < 78 && a > 0) {
        t.line1 = yd * 0.45 > 6
            ? QStringLiteral(" Alimony Should Continue For ") + Fmt1(yd * 0.45) + QStringLiteral(" Years.")
            : QStringLiteral(" Alimony Should Continue For 6 Years.");
    } else if (s >= 66 && s < 73 && a > 0) {
        t.line1 = QStringLiteral(" Alimony Should Run For A Period Of ") + Fmt1(yd * 0.395) + QStringLiteral(" Years.");
    } else if (s >= 60 && s < 66 && y >= 17.8f && a > 0) {
        t.line1 = QStringLiteral(" Alimony Should Run For A period Between 6 And ") + Fmt1(single(3.5f, 10))
            + QStringLiteral(" Years.");
    } else if (s >= 60 && s < 66 && a > 0) {
        // A third of a marriage of 15 years and more passes 5: the period
        // reads from 5 up, where it read "Between 5.3 And 5 Years".
        const QString third = Fmt1(single(3.3f, 10));
        t.line1 = third.toDouble() > 5
            ? QStringLiteral(" Alimony Should Run For A Period Between 5 And ") + third + QStringLiteral(" Years.")
            : QStringLiteral(" Alimony Should Run For A Period Between ") + third + QStringLiteral(" And 5 Years.");
    } else if (s >= 50 && s < 60 && yd * 0.3 <= 5 && a > 0) {
        t.line1 = QStringLiteral(" Alimony Should Run For ") + Fmt1(single(3, 10)) + QStringLiteral(" To 5 Years.");
    } else if (s >= 50 && s < 60 && a > 0) {
        t.line1 = QStringLiteral(" Alimony Should Run For 5 To ") + Fmt1(single(32, 100)) + QStringLiteral(" Years.");
    } else if (s < 50 && a == 0) {
        t.line1 = QStringLiteral(" Barring Unusual Circumstances, This Case Does Not Justify An Award.");
    } else if (s >= 50 && a == 0) {
        t.line1 = QStringLiteral(" While This Case Has Alimony Aspects, No Award Is Suggested.");
        t.line2 = QStringLiteral(" A Greater Income Differential Would Justify An Award.");
    } else if (a > 0 && s >= 25) {
        if (yd * 0.3 < 3) {
            t.line1 = QStringLiteral(" Alimony Should Run For ") + Fmt1(single(3, 10)) + QStringLiteral(" Years.");
            t.line2 = QStringLiteral(" Assuming An Award, The Maximum Duration Is 3 Years.");
        } else if (yd * 0.3 <= 4.2) {
            t.line1 = QStringLiteral(" Three Years Of Alimony Should Be Awarded.");
        } else {
            t.line1 = QStringLiteral(" Alimony Should Run From 3 To 5 Years.");
        }
    } else if (a > 0 && s >= 19) {
        if (yd * 0.3 < 3) {
            t.line1 = QStringLiteral(" If Alimony Is Awarded, Alimony Should Run For ") + Fmt1(single(3, 10))
                + QStringLiteral(" Years.");
            t.line2 = QStringLiteral(" Assuming An Award, A Period No Longer Than 3 Years is Suggested.");
        } else if (yd * 0.3 <= 4.2) {
            t.line1 = QStringLiteral(" If Alimony is Awarded, A Maximum Duration Of 3 Years Is Suggested.");
        } else {
            t.line1 = QStringLiteral(" If Alimony is Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.");
        }
    } else if (a > 0) {
        t.line1 = QStringLiteral(" No Alimony Is Recommended.");
        if (yd * 0.3 < 3)
            t.line2 = QStringLiteral(" But If Awarded, Alimony Should Run For ") + Fmt1(single(3, 10))
                + QStringLiteral(" Years.");
        else if (yd * 0.3 <= 4.2)
            t.line2 = QStringLiteral(" But If Awarded, A Maximum Duration Of 3 Years Is Suggested.");
        else
            t.line2 = QStringLiteral(" But If Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested.");
    } else {
        t.matched = false;
    }
    return t;
}

namespace {
// Amounts near the top of the boxes' range, each taken alone, add up past it:
// wages of 3.4e38 beside a typed local tax as large showed "Inf" for the
// state and local tax and "-Inf" for the net.
bool AlimonyFiguresFinite()
{
    const SharedValues& s = shared();
    for (float v : { s.ClaimGrossIncome, s.PayerGrossIncome, s.ClaimAllowableDeductions, s.PayerAllowableDeductions,
             s.ClaimStateLocalTax, s.PayerStateLocalTax, s.ClaimPayrollTax, s.PayerPayrollTax, s.ClaimFederalTax,
             s.PayerFederalTax, s.ClaimTaxCredits, s.PayerTaxCredits, s.ClaimNetDayCareRounded,
             s.PayerNetDayCareRounded, s.ClaimHealthPremium, s.PayerHealthPremium, s.ClaimChildSupport,
             s.PayerChildSupport, s.ClaimNetWithAlimony, s.PayerNetWithAlimony, s.AlimonyCaseScore, s.AlimonyAward,
             s.SuggestedAlimonyAward, MonthlyAlimony(s.AlimonyAward), MonthlyAlimony(s.SuggestedAlimonyAward) })
        if (!std::isfinite(v)) return false;
    return true;
}
} // namespace

QString NoAlimonyFiguresMessage()
{
    return QStringLiteral("This Case Gives No Alimony Amount: Please Check Each Party's Income, Deductions And Taxes");
}

bool CalculateAlimony()
{
    SharedValues& s = shared();
    AlimonyWindows& w = alimonyWindows();
    const bool fold = TipsToFold();
    if (fold)
        w.FoldClaimantTips();
    std::optional<double> payeeShare;
    const int runs = fold ? 2 : 1;
    bool finite = true;
    for (int run = 0; run < runs; ++run) {
        // A first run refused still puts the tips back.
        if (run > 0)
            w.RestoreClaimantTips();
        // The award reads payroll tax, half SE tax, the non-taxable benefits,
        // the joint share and the EIC of this case without alimony.
        const float none = 0;
        w.NetIncomes(none);
        AlimonyAwardSteps();
        TermAndTreatment(w, run == 0, payeeShare);
        s.ClaimGrossIncome = s.ClaimGrossIncomeAtScore;
        s.PayerGrossIncome = s.PayerGrossIncomeAtScore;
        finite = finite && AlimonyFiguresFinite();
        if (finite)
            w.ShowAlimonyResults();
    }
    return finite;
}

float MonthlyAlimony(float yearly) { return Sng(RoundDollars(double(yearly)) / 12.0); }

double AlimonyPresentValue(float award, float years, float taxRate, float discountRate)
{
    const float payment = (award / 12.0f) * (1.0f - taxRate);
    const float rate = discountRate / 12.0f;
    const float monthsExact = 12.0f * years;
    if (!(monthsExact >= 1))
        return 0;
    const double months = std::floor(double(monthsExact));
    if (rate == 0)
        return double(payment) * months;
    // Summed in closed form: a long duration must not visit every month.
    const double paidFraction = -std::expm1(months * std::log1p(-double(rate)));
    return double(payment) * paidFraction / double(rate);
}
