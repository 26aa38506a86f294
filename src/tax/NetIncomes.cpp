#include "tax/NetIncomes.h"

#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "tax/BusinessDeduction.h"
#include "tax/ChildCareCredit.h"
#include "tax/ChildTaxCredits.h"
#include "tax/EarnedIncomeCredit.h"
#include "tax/FederalIncomeTax.h"
#include "tax/MichiganTaxes.h"
#include "tax/PayrollTax.h"
#include "tax/SocialSecurityBenefits.h"
#include "tax/TipsOvertime.h"

#include <algorithm>

namespace {

// Every value one party's run reads or writes that has a Claim... and a
// Payer... twin of the same type.
#define TAX_PARTY_VALUES(X) \
    X(float, TotalIncome) \
    X(float, SpouseTotalIncome) \
    X(float, GrossIncome) \
    X(float, EmployeeTips) \
    X(float, SpouseEmployeeTips) \
    X(float, OvertimePremium) \
    X(float, SpouseOvertimePremium) \
    X(float, FICAOnlyEarnings) \
    X(float, SpouseFICAOnlyEarnings) \
    X(float, MilitaryPay) \
    X(float, SpouseMilitaryPay) \
    X(float, LongTermGains) \
    X(float, SpouseLongTermGains) \
    X(float, ShortTermGains) \
    X(float, SpouseShortTermGains) \
    X(float, TaxFreeIncome) \
    X(float, SpouseTaxFreeIncome) \
    X(float, FederalOnlyIncome) \
    X(float, SpouseFederalOnlyIncome) \
    X(float, PensionIncome) \
    X(float, SpousePensionIncome) \
    X(float, SocialSecurityBenefits) \
    X(float, SpouseSocialSecurityBenefits) \
    X(float, ChildrenSocialSecurity) \
    X(float, SpouseChildrenSocialSecurity) \
    X(float, BusinessIncome) \
    X(float, SpouseBusinessIncome) \
    X(float, PriorAlimonyPaidBefore2019) \
    X(float, PriorAlimonyPaidAfter2018) \
    X(float, SpousePriorAlimonyPaidBefore2019) \
    X(float, PriorChildSupportPaid) \
    X(float, OtherChildrenHealthInsurance) \
    X(float, LifeInsurancePaid) \
    X(float, MandatoryWithholdings) \
    X(float, MandatoryHealthCare) \
    X(float, ItemizedTotal) \
    X(float, IRADeduction) \
    X(float, OtherAdjustments) \
    X(float, SERetirementDeduction) \
    X(float, SEHealthDeduction) \
    X(float, OtherFederalCredits) \
    X(float, PensionDeduction) \
    X(float, WagesPlusSCorpWages) \
    X(float, SpouseWagesPlusSCorpWages) \
    X(float, IncomeSubjectToSE) \
    X(float, SpouseIncomeSubjectToSE) \
    X(float, ShortTermPlusPassThru) \
    X(float, SpouseShortTermPlusPassThru) \
    X(float, BusAWages) \
    X(float, BusBWages) \
    X(float, BusCPass) \
    X(float, BusDPass) \
    X(float, BusCWages) \
    X(float, BusDWages) \
    X(float, BusAW2) \
    X(float, BusBW2) \
    X(float, BusCW2) \
    X(float, BusDW2) \
    X(float, BusACap) \
    X(float, BusBCap) \
    X(float, BusCCap) \
    X(float, BusDCap) \
    X(float, BusATips) \
    X(float, BusBTips) \
    X(float, BusCTips) \
    X(float, BusANot) \
    X(float, BusBNot) \
    X(float, BusREIT) \
    X(float, SpouseBusAWages) \
    X(float, SpouseBusBWages) \
    X(float, SpouseBusCPass) \
    X(float, SpouseBusDPass) \
    X(float, SpouseBusCWages) \
    X(float, SpouseBusDWages) \
    X(float, SpouseBusAW2) \
    X(float, SpouseBusBW2) \
    X(float, SpouseBusCW2) \
    X(float, SpouseBusDW2) \
    X(float, SpouseBusACap) \
    X(float, SpouseBusBCap) \
    X(float, SpouseBusCCap) \
    X(float, SpouseBusDCap) \
    X(float, SpouseBusATips) \
    X(float, SpouseBusBTips) \
    X(float, SpouseBusCTips) \
    X(float, SpouseBusANot) \
    X(float, SpouseBusBNot) \
    X(float, SpouseBusREIT) \
    X(float, ChildCare) \
    X(float, StateTaxAmount) \
    X(float, LocalTaxAmount) \
    X(float, IncomeAdjustments) \
    X(float, AdjustedGross) \
    X(float, OvertimeDeduction) \
    X(float, TipsDeduction) \
    X(float, EmployeeTipsDeducted) \
    X(float, BusATipsDeducted) \
    X(float, BusBTipsDeducted) \
    X(float, BusCTipsDeducted) \
    X(float, SpouseBusATipsDeducted) \
    X(float, SpouseBusBTipsDeducted) \
    X(float, SpouseBusCTipsDeducted) \
    X(float, MichiganTaxable) \
    X(float, MichiganTaxableShortfall) \
    X(float, LocalTaxable) \
    X(float, MichiganAge67Deduction) \
    X(float, NetInvestmentIncome) \
    X(float, AllowableDeductionTotal) \
    X(float, IncomeOutsideFederalBase) \
    X(float, BusinessDeduction) \
    X(float, BusinessLossCarryover) \
    X(float, MFJShare) \
    X(float, PayrollTax) \
    X(float, SpousePayrollTax) \
    X(float, SpouseHalfSETax) \
    X(float, HalfSETax) \
    X(float, NontaxableSocialSecurity) \
    X(float, AGIForTax) \
    X(float, MichiganTaxBase) \
    X(float, CityTaxBase) \
    X(float, FederalTax) \
    X(float, ReturnFederalTax) \
    X(float, ChildCareCredit) \
    X(float, ChildTaxCredit) \
    X(float, EnhancedCTCExtra) \
    X(float, EarnedIncomeCredit) \
    X(float, TaxCredits) \
    X(float, AdditionalCTC) \
    X(float, CityTax) \
    X(float, StateLocalTax) \
    X(float, AllowableDeductions) \
    X(float, MonthlyNet) \
    X(float, PreAdjustNet) \
    X(float, NetDayCare) \
    X(float, NetDayCareRounded) \
    X(int16_t, ChildrenUnder6) \
    X(int16_t, Children6To17) \
    X(int16_t, EICChildren) \
    X(int16_t, StateExemptions) \
    X(int16_t, CareCreditChildren) \
    X(int16_t, ChildrenUnder17) \
    X(int16_t, ExemptionsAtRun) \
    X(QString, FilingStatus) \
    X(QString, LocalTaxCode) \
    X(Variant, Age65Flag) \
    X(bool, SpouseAge65Flag)

struct PartyValues {
#define TAX_DECLARE_REF(type, name) type& name;
    TAX_PARTY_VALUES(TAX_DECLARE_REF)
#undef TAX_DECLARE_REF
};

PartyValues ValuesOf(Party party)
{
    SharedValues& s = shared();
#define TAX_CLAIM_REF(type, name) s.Claim##name,
#define TAX_PAYER_REF(type, name) s.Payer##name,
    if (party == Party::Claimant)
        return PartyValues { TAX_PARTY_VALUES(TAX_CLAIM_REF) };
    return PartyValues { TAX_PARTY_VALUES(TAX_PAYER_REF) };
#undef TAX_CLAIM_REF
#undef TAX_PAYER_REF
}

// The other party's state-only income and income outside the Michigan base
// are double precision, the claimant's single.
double AsDouble(double value) { return value; }
[[maybe_unused]] double AsDouble(const Variant& value) { return value.toDouble(); }

double StateOnlyIncome(Party party)
{
    const SharedValues& s = shared();
    return party == Party::Claimant ? AsDouble(s.ClaimStateOnlyIncome) : AsDouble(s.PayerStateOnlyIncome);
}

double SpouseStateOnlyIncome(Party party)
{
    const SharedValues& s = shared();
    return party == Party::Claimant ? AsDouble(s.ClaimSpouseStateOnlyIncome) : AsDouble(s.PayerSpouseStateOnlyIncome);
}

void SetIncomeOutsideMichiganBase(Party party, double value)
{
    SharedValues& s = shared();
    if (party == Party::Claimant)
        s.ClaimIncomeOutsideMichiganBase = Sng(value);
    else
        s.PayerIncomeOutsideMichiganBase = value;
}

bool FilesJointly(const PartyValues& v) { return v.FilingStatus == QLatin1String("MFJ"); }

// The credit without a qualifying child is for ages 25 to 64: a return on
// which everyone is 65 by the year's end has none.
bool TooOldForChildlessCredit(const PartyValues& v)
{
    if (v.EICChildren > 0)
        return false;
    return FilesJointly(v) ? v.Age65Flag == Variant(QStringLiteral("Both")) : v.Age65Flag == Variant(true);
}

// The wages the payroll tax is paid on, the party's and the new spouse's.
float PayrollWages(const PartyValues& v)
{
    return Sng(double(v.FICAOnlyEarnings) + v.WagesPlusSCorpWages + v.EmployeeTips + v.OvertimePremium + v.MilitaryPay);
}

float SpousePayrollWages(const PartyValues& v)
{
    return Sng(double(v.SpouseFICAOnlyEarnings) + v.SpouseWagesPlusSCorpWages + v.SpouseEmployeeTips
        + v.SpouseOvertimePremium + v.SpouseMilitaryPay);
}

// Earnings as an employee, tips and overtime premium included: only their
// deductions come off below the adjusted gross income. The cities tax them
// with the earnings only subject to payroll tax.
double EarnedWages(const PartyValues& v)
{
    return double(v.FICAOnlyEarnings) + v.WagesPlusSCorpWages + v.EmployeeTips + v.OvertimePremium;
}

double SpouseEarnedWages(const PartyValues& v)
{
    return double(v.SpouseFICAOnlyEarnings) + v.SpouseWagesPlusSCorpWages + v.SpouseEmployeeTips
        + v.SpouseOvertimePremium;
}

// IRC 32(c)(2): the credits' earned income is the pay the income tax reaches
// (military pay included, 401(k) deferrals and other earnings only subject to
// payroll tax not).
double CreditWages(const PartyValues& v)
{
    return double(v.WagesPlusSCorpWages) + v.EmployeeTips + v.OvertimePremium + v.MilitaryPay;
}

double SpouseCreditWages(const PartyValues& v)
{
    return double(v.SpouseWagesPlusSCorpWages) + v.SpouseEmployeeTips + v.SpouseOvertimePremium
        + v.SpouseMilitaryPay;
}

struct HalfSETaxes {
    double own = 0;
    double spouse = 0;
};

// The deductible half of the party's and (joint filers) the new spouse's
// self-employment tax, worked out from the business values themselves: the
// deduction refresh runs before a tax run has its own.
HalfSETaxes HalfSETaxesOf(const PartyValues& v, bool joint)
{
    HalfSETaxes h;
    // Stored in single precision as the run's own halves are.
    h.own = Sng(DeductibleHalfSETax(PayrollWages(v), v.IncomeSubjectToSE));
    if (joint)
        h.spouse = Sng(DeductibleHalfSETax(SpousePayrollWages(v), v.SpouseIncomeSubjectToSE));
    return h;
}

// IRC 1211(b): a net capital loss comes off other income only up to 3,000
// (1,500 filing separately); the rest waits for later years' gains. The
// short-term box holds interest beside short-term gains, so netting both
// boxes lets through no more of the loss than the law does.
double DisallowedCapitalLoss(const PartyValues& v, bool joint, bool separate)
{
    double net = double(v.LongTermGains) + v.ShortTermGains;
    if (joint)
        net += double(v.SpouseLongTermGains) + v.SpouseShortTermGains;
    const double limit = separate ? 1'500 : 3'000;
    return net < -limit ? -net - limit : 0.0;
}

// IRC 86: the part of the benefits (for a joint filer the household's) the
// federal tax does not reach. The other income holds the alimony received
// (negative: paid) and leaves out the earnings only subject to payroll tax,
// which are not in the adjusted gross income, and the benefits paid for
// either spouse's children, which are the children's; interest free of the
// federal tax (out-of-state municipal interest among the state-only income)
// stays in, as IRC 86(b)(2)(B) counts it. The adjustments hold the
// deductible half of the self-employment tax.
float NontaxableBenefits(const PartyValues& v, double alimony, double halfSETax)
{
    const float adjustments = Sng(double(v.IncomeAdjustments) + halfSETax);
    float nontaxable = 0;
    if (!FilesJointly(v)) {
        const float other = Sng(double(v.TotalIncome) + alimony - v.SocialSecurityBenefits - v.ChildrenSocialSecurity
            - v.FICAOnlyEarnings + DisallowedCapitalLoss(v, false, v.FilingStatus == QLatin1String("MarriedSep")));
        CalculateNontaxableSocialSecurity(v.SocialSecurityBenefits, other, v.FilingStatus, adjustments, nontaxable);
    } else {
        const float benefits = Sng(double(v.SocialSecurityBenefits) + v.SpouseSocialSecurityBenefits);
        const float other = Sng(double(v.TotalIncome) + alimony + v.SpouseTotalIncome - v.ChildrenSocialSecurity
            - v.SpouseChildrenSocialSecurity - v.SocialSecurityBenefits - v.SpouseSocialSecurityBenefits
            - v.FICAOnlyEarnings - v.SpouseFICAOnlyEarnings + DisallowedCapitalLoss(v, true, false));
        CalculateNontaxableSocialSecurity(benefits, other, v.FilingStatus, adjustments, nontaxable);
    }
    return nontaxable;
}

float AdjustedGrossBefore(const PartyValues& v, const float& income)
{
    return Sng(double(income) + v.OvertimeDeduction + v.TipsDeduction);
}

// IRC 21(d): the expenses count up to the earned income, a joint return's up
// to the smaller spouse's.
float CareCreditEarned(const PartyValues& v, double ownHalfSETax, double spouseHalfSETax)
{
    double earned = CreditWages(v) + (double(v.IncomeSubjectToSE) - ownHalfSETax);
    if (FilesJointly(v))
        earned = std::min(earned, SpouseCreditWages(v) + (double(v.SpouseIncomeSubjectToSE) - spouseHalfSETax));
    return Sng(earned);
}

// Michigan (MCL 206.30) personal exemption, added back where the age-67
// deduction replaces it.
constexpr double kMichiganExemption = 5'900;
constexpr double kAge67Deduction = 20'000;
constexpr double kAge67DeductionJoint = 40'000;

// Michigan taxable income with the given pension subtraction. It starts from
// the federal adjusted gross income (MCL 206.30(1)), so a capital loss comes
// off only as far as the federal tax takes it; the deductible half of the
// self-employment tax is a tax on income that Michigan adds back (MCL
// 206.30(1)(b)), so it stays in.
double MichiganTaxableWith(const PartyValues& v, bool joint, double pensionSubtraction, double disallowedLoss)
{
    double t = double(v.TotalIncome) + disallowedLoss - v.OvertimeDeduction - v.TipsDeduction - pensionSubtraction
        - v.TaxFreeIncome - v.FICAOnlyEarnings - v.SocialSecurityBenefits - v.MilitaryPay - v.FederalOnlyIncome
        - v.IncomeAdjustments - v.ChildrenSocialSecurity;
    if (joint)
        t += double(v.SpouseTotalIncome) - v.SpouseTaxFreeIncome - v.SpouseFICAOnlyEarnings
            - v.SpouseSocialSecurityBenefits - v.SpouseMilitaryPay - v.SpouseFederalOnlyIncome
            - v.SpouseChildrenSocialSecurity;
    return t;
}

// A typed yearly tax follows the party's Michigan taxable income once the
// alimony moves it; a rate of 40% or more (or no income) is taken as typed.
// Alimony paid beyond the income leaves no tax, as the Michigan tax does,
// not a tax below 0 that added to the payer's net.
float RescaledEntry(const float& entered, const float& michiganTaxBase, double alimonyIn)
{
    const double rate = double(entered) / (double(michiganTaxBase) - alimonyIn + 0.0000001);
    const double tax = rate > 0 && rate < 0.4 ? std::max(0.0, rate * michiganTaxBase) : double(entered);
    return Sng(RoundDollars(tax));
}

} // namespace

namespace {

void BusinessDeductionOf(Party party, const PartyValues& v, const HalfSETaxes& halves, const float& income,
    const PartyControls& controls)
{
    const auto& trade = controls.trade;
    BusinessDeductionInput in;
    in.income = income;
    in.tipsAndOvertime = Sng(double(v.TipsDeduction) + v.OvertimeDeduction);
    in.halfSETax = Sng(halves.own);
    in.spouseHalfSETax = Sng(halves.spouse);
    in.selfEmployedDeductions = Sng(double(v.SEHealthDeduction) + v.SERetirementDeduction);
    in.filingStatus = v.FilingStatus;
    in.age65Flag = v.Age65Flag;
    in.itemizedTotal = v.ItemizedTotal;
    in.longTermGains = NetCapitalGain(party);
    // An S corporation's wage limit counts the wages it paid the owner too;
    // its employees' wages typed negative take nothing off the owner's.
    const auto wagesPaid = [](const float& employees, const float& owner) {
        return Sng(double(std::max(0.0f, employees)) + owner);
    };
    in.businesses[0]
        = { v.BusAWages, v.BusAW2, v.BusACap, v.BusATips, v.BusATipsDeducted, trade[0][0], true, v.BusANot };
    in.businesses[1]
        = { v.BusBWages, v.BusBW2, v.BusBCap, v.BusBTips, v.BusBTipsDeducted, trade[0][1], true, v.BusBNot };
    in.businesses[2] = { v.BusCPass, wagesPaid(v.BusCW2, v.BusCWages), v.BusCCap, v.BusCTips, v.BusCTipsDeducted,
        trade[0][2] };
    in.businesses[3] = { v.BusDPass, wagesPaid(v.BusDW2, v.BusDWages), v.BusDCap, 0, 0, trade[0][3] };
    in.businesses[4] = { v.SpouseBusAWages, v.SpouseBusAW2, v.SpouseBusACap, v.SpouseBusATips,
        v.SpouseBusATipsDeducted, trade[1][0], true, v.SpouseBusANot };
    in.businesses[5] = { v.SpouseBusBWages, v.SpouseBusBW2, v.SpouseBusBCap, v.SpouseBusBTips,
        v.SpouseBusBTipsDeducted, trade[1][1], true, v.SpouseBusBNot };
    in.businesses[6] = { v.SpouseBusCPass, wagesPaid(v.SpouseBusCW2, v.SpouseBusCWages), v.SpouseBusCCap,
        v.SpouseBusCTips, v.SpouseBusCTipsDeducted, trade[1][2] };
    in.businesses[7]
        = { v.SpouseBusDPass, wagesPaid(v.SpouseBusDW2, v.SpouseBusDWages), v.SpouseBusDCap, 0, 0, trade[1][3] };
    in.reit = v.BusREIT;
    in.spouseReit = v.SpouseBusREIT;
    // Both parties: held to 20% of the taxable income only for the other
    // party, the same case gave the claimant a larger deduction.
    in.capAtFifthOfTaxable = true;
    CalculateBusinessDeduction(in, v.BusinessDeduction, v.BusinessLossCarryover);
}

} // namespace

void GetBusinessDeduction(Party party, const float& income, const TaxRunControls& controls)
{
    const PartyValues v = ValuesOf(party);
    BusinessDeductionOf(party, v, HalfSETaxesOf(v, FilesJointly(v)), income, controls.of(party));
}

float AdjustedGrossBeforeTipsAndOvertime(Party party, const float& income)
{
    return AdjustedGrossBefore(ValuesOf(party), income);
}

float CareCreditEarnedIncome(Party party)
{
    const PartyValues v = ValuesOf(party);
    // Worked out again: a joint filer's stored half holds both spouses'.
    const HalfSETaxes h = HalfSETaxesOf(v, FilesJointly(v));
    return CareCreditEarned(v, h.own, h.spouse);
}

// IRC 1(h): a short-term loss comes off the long-term gains before their
// rates. The short-term box holds interest too, so a negative one is a loss
// at least that large.
float NetCapitalGain(Party party)
{
    const PartyValues v = ValuesOf(party);
    double longTerm = v.LongTermGains, shortTerm = v.ShortTermGains;
    if (FilesJointly(v)) {
        longTerm += v.SpouseLongTermGains;
        shortTerm += v.SpouseShortTermGains;
    }
    return Sng(std::max(longTerm + std::min(shortTerm, 0.0), 0.0));
}

namespace {

// The tips and overtime deductions, phased out by the given income.
void TipsAndOvertimeDeductions(const PartyValues& v, const PartyControls& c, const float& phaseOutIncome)
{
    const bool joint = c.mfj;
    const QString statusWord = joint ? QStringLiteral("MFJ") : QStringLiteral("SingleOrHH");
    CalculateOTDeduction(statusWord, phaseOutIncome, v.OvertimePremium, v.SpouseOvertimePremium, v.OvertimeDeduction);
    if (c.married)
        v.OvertimeDeduction = 0;

    // Businesses A and B are the party's own; an S corporation's tips (C)
    // are an employee's wages.
    const float aTips = TipsWithinBusinessIncome(v.BusATips, double(v.BusAWages) + v.BusANot);
    const float bTips = TipsWithinBusinessIncome(v.BusBTips, double(v.BusBWages) + v.BusBNot);
    const float spouseATips = TipsWithinBusinessIncome(v.SpouseBusATips, double(v.SpouseBusAWages) + v.SpouseBusANot);
    const float spouseBTips = TipsWithinBusinessIncome(v.SpouseBusBTips, double(v.SpouseBusBWages) + v.SpouseBusBNot);
    CalculateTipsDeduction(joint, c.single || c.headHouse, v.EmployeeTips, v.SpouseEmployeeTips, aTips, bTips,
        v.BusCTips, spouseATips, spouseBTips, v.SpouseBusCTips, c.trade[0][0] != 0, c.trade[0][1] != 0,
        c.trade[0][2] != 0, c.trade[1][0] != 0, c.trade[1][1] != 0, c.trade[1][2] != 0, phaseOutIncome,
        v.TipsDeduction, v.EmployeeTipsDeducted, v.BusATipsDeducted, v.BusBTipsDeducted, v.BusCTipsDeducted,
        v.SpouseBusATipsDeducted, v.SpouseBusBTipsDeducted, v.SpouseBusCTipsDeducted);
}

} // namespace

void AssignDeductValues(Party party, const TaxRunControls& controls, const TaxRunHooks& hooks)
{
    const PartyValues v = ValuesOf(party);
    const PartyControls& c = controls.of(party);
    const bool joint = c.mfj;

    double adjustments = double(v.OtherAdjustments) + v.IRADeduction + v.SERetirementDeduction + v.SEHealthDeduction
        + v.PriorAlimonyPaidBefore2019 + v.MandatoryHealthCare;
    if (joint)
        adjustments += v.SpousePriorAlimonyPaidBefore2019;
    v.IncomeAdjustments = Sng(adjustments);

    const double disallowedLoss = DisallowedCapitalLoss(v, joint, c.married);
    double agi = double(v.TotalIncome) + disallowedLoss - v.TaxFreeIncome - v.FICAOnlyEarnings
        - StateOnlyIncome(party) - v.IncomeAdjustments - v.ChildrenSocialSecurity;
    if (joint)
        agi += double(v.SpouseTotalIncome) - v.SpouseTaxFreeIncome - v.SpouseFICAOnlyEarnings
            - SpouseStateOnlyIncome(party) - v.SpouseChildrenSocialSecurity;
    v.AdjustedGross = Sng(agi);

    // The phase-outs and the business deduction read the adjusted gross
    // income after the deductible half of the self-employment tax, in which
    // social security benefits count only as far as the tax reaches them.
    // Worked out here from this refresh's own half: the run's stored part
    // would be a run behind. The income holds no alimony, so neither does
    // the part.
    const HalfSETaxes halves = HalfSETaxesOf(v, joint);
    const float halfSETax = Sng(halves.own + halves.spouse);
    const HalfSETaxes filed = FilesJointly(v) == joint ? halves : HalfSETaxesOf(v, FilesJointly(v));
    const float nontaxable = NontaxableBenefits(v, 0, Sng(filed.own + filed.spouse));
    const float phaseOutIncome = Sng(double(v.AdjustedGross) - halfSETax - nontaxable);
    TipsAndOvertimeDeductions(v, c, phaseOutIncome);

    // Kept less the two deductions: the income the federal tax's deductions
    // come off, where the business deduction and the alimony computation read
    // it. The adjusted gross income the tests read is this plus the two.
    v.AdjustedGross = Sng(double(v.AdjustedGross) - v.OvertimeDeduction - v.TipsDeduction);

    // The pension subtraction worked out afresh: the one stored may be an
    // earlier refresh's age-67 amount, or the pension window's from before
    // the filing status changed (a new spouse's pensions under the joint
    // limit on a party now filing alone).
    const auto refreshPension = [&] {
        if (hooks.getPensionDeduction)
            hooks.getPensionDeduction(party);
    };
    refreshPension();
    v.MichiganTaxable = Sng(MichiganTaxableWith(v, joint, v.PensionDeduction, disallowedLoss));

    // The cities tax no pay for service in the armed forces and no interest
    // on another state's bonds (MCL 141.632), as the non-resident base
    // already leaves them out, and take a capital loss only as far as the
    // federal tax does (MCL 141.626(2)).
    double local = double(v.TotalIncome) + disallowedLoss - v.TaxFreeIncome - v.FICAOnlyEarnings - v.SocialSecurityBenefits
        - v.MilitaryPay - v.FederalOnlyIncome - StateOnlyIncome(party) - v.IncomeAdjustments - v.ChildrenSocialSecurity;
    if (joint)
        local += double(v.SpouseTotalIncome) - v.SpouseTaxFreeIncome - v.SpouseFICAOnlyEarnings
            - v.SpouseSocialSecurityBenefits - v.SpouseMilitaryPay - v.SpouseFederalOnlyIncome
            - SpouseStateOnlyIncome(party) - v.SpouseChildrenSocialSecurity;
    if (c.localPension) {
        local -= v.PensionIncome;
        if (joint)
            local -= v.SpousePensionIncome;
    }
    v.LocalTaxable = Sng(local);

    const float age67 = Sng(joint ? kAge67DeductionJoint : kAge67Deduction);
    // Taken afresh: one left from a box since cleared would still stand.
    v.MichiganAge67Deduction = 0;
    if (c.sd4652) {
        refreshPension();
        v.MichiganAge67Deduction = age67;
        if (v.PensionDeduction < age67) {
            v.PensionDeduction = age67;
            v.MichiganTaxable = Sng(MichiganTaxableWith(v, joint, age67, disallowedLoss));
        } else {
            v.MichiganAge67Deduction = 0;
        }
    }
    if (c.sd) {
        refreshPension();
        v.MichiganAge67Deduction = age67;
        double sum = double(v.SocialSecurityBenefits) + v.PensionDeduction + kMichiganExemption * v.StateExemptions;
        if (joint)
            sum += v.SpouseSocialSecurityBenefits;
        if (sum < age67) {
            v.PensionDeduction = age67;
            // Social security and military pay stay in, and the exemption
            // allowance the Michigan tax takes off is added back.
            double t = double(v.TotalIncome) + disallowedLoss - v.OvertimeDeduction - v.TipsDeduction
                + kMichiganExemption * v.StateExemptions - age67 - v.TaxFreeIncome - v.FICAOnlyEarnings
                - v.FederalOnlyIncome - v.IncomeAdjustments - v.ChildrenSocialSecurity;
            if (joint)
                t += double(v.SpouseTotalIncome) - v.SpouseTaxFreeIncome - v.SpouseFICAOnlyEarnings
                    - v.SpouseFederalOnlyIncome - v.SpouseChildrenSocialSecurity;
            v.MichiganTaxable = Sng(t);
        } else {
            v.MichiganAge67Deduction = 0;
            if (!joint)
                v.MichiganTaxable
                    = Sng(MichiganTaxableWith(v, joint, v.PensionDeduction, disallowedLoss));
        }
    }
    // The alimony model grosses up income no tax reaches. A loss the law
    // holds back moves no income outside the bases.
    const double michiganReach = std::max(0.0, double(v.MichiganTaxable) - disallowedLoss);
    v.MichiganTaxableShortfall = v.MichiganTaxable < 0 ? -v.MichiganTaxable : 0.0f;
    if (v.MichiganTaxable < 0)
        v.MichiganTaxable = 0;

    double investment = double(v.LongTermGains) + v.ShortTermGains;
    if (joint)
        investment += double(v.SpouseShortTermGains) + v.SpouseLongTermGains;
    v.NetInvestmentIncome = Sng(investment);

    v.AllowableDeductionTotal = Sng(double(v.OtherChildrenHealthInsurance) + v.PriorChildSupportPaid
        + v.MandatoryWithholdings + v.MandatoryHealthCare + v.LifeInsurancePaid + v.PriorAlimonyPaidBefore2019
        + v.PriorAlimonyPaidAfter2018);

    v.Age65Flag = c.age65;
    if (joint) {
        v.SpouseAge65Flag = c.spouseAge65;
        if (c.age65 && c.spouseAge65)
            v.Age65Flag = QStringLiteral("Both");
        else
            v.Age65Flag = c.age65 || c.spouseAge65;
    } else {
        v.SpouseAge65Flag = false;
    }

    double total = v.TotalIncome;
    if (joint)
        total += v.SpouseTotalIncome;
    v.IncomeOutsideFederalBase = Sng(total - (double(v.AdjustedGross) - disallowedLoss));
    SetIncomeOutsideMichiganBase(party, total - michiganReach);

    const float income = Sng(double(v.AdjustedGross) - halfSETax - nontaxable);
    BusinessDeductionOf(party, v, filed, income, c);
    v.IncomeOutsideFederalBase = Sng(double(v.IncomeOutsideFederalBase) + v.BusinessDeduction);
}

void AssignDeductVars(Party party, const TaxRunControls& controls, const TaxRunHooks& hooks)
{
    if (hooks.readDeductionBoxes)
        hooks.readDeductionBoxes(party);
    AssignDeductValues(party, controls, hooks);
}

void CalculateNetIncomes(const float& alimony, const TaxRunControls& controls, const TaxRunHooks& hooks)
{
    SharedValues& s = shared();
    const PartyValues claim = ValuesOf(Party::Claimant);
    const PartyValues payer = ValuesOf(Party::Other);
    // The alimony is income to the claimant and comes off the other party's.
    struct Side {
        const PartyValues& v;
        Party party;
        double alimony;
    };
    const Side sides[2] = { { claim, Party::Claimant, double(alimony) }, { payer, Party::Other, -double(alimony) } };

    s.ClaimExemptionsAtRun = s.ClaimStateExemptions;
    s.PayerExemptionsAtRun = s.PayerStateExemptions;

    // A party who does not file jointly keeps the share of an earlier run.
    // Alimony the run taxes is the party's own income in the joint return,
    // as its deduction comes off the payer's: left out, a payee with little
    // income of her own carried almost none of the tax on her alimony.
    for (const Side& side : sides) {
        const PartyValues& v = side.v;
        if (!FilesJointly(v))
            continue;
        const double own = double(v.TotalIncome) - v.ChildrenSocialSecurity + side.alimony;
        // A loss on one side can leave the household's income at or below 0:
        // the party then carries all of the joint tax or none of it, never
        // a multiple or a negative part.
        v.MFJShare = Sng(std::clamp(own / (own + v.SpouseTotalIncome + 0.0000000001), 0.0, 1.0));
    }

    // The new spouse's payroll tax stays apart; only the deductible half
    // joins the party's. A joint return's additional Medicare tax is shared
    // as the joint federal tax is. A business loss bears no payroll tax but
    // keeps its sign: the credits' earned income is the wages less it.
    float ownHalfSETax[2] = {};
    for (int i = 0; i < 2; ++i) {
        const PartyValues& v = sides[i].v;
        float wages = PayrollWages(v);
        float selfEmployment = v.IncomeSubjectToSE;
        if (FilesJointly(v)) {
            float spouseWages = SpousePayrollWages(v);
            float spouseSelfEmployment = v.SpouseIncomeSubjectToSE;
            CalculateJointPayrollTax(wages, selfEmployment, spouseWages, spouseSelfEmployment, v.MFJShare,
                v.PayrollTax, v.HalfSETax, v.SpousePayrollTax, v.SpouseHalfSETax);
            ownHalfSETax[i] = v.HalfSETax;
            v.HalfSETax = Sng(double(v.HalfSETax) + v.SpouseHalfSETax);
        } else {
            CalculatePayrollTax(v.FilingStatus, wages, selfEmployment, v.PayrollTax, v.HalfSETax);
            ownHalfSETax[i] = v.HalfSETax;
        }
    }

    for (const Side& side : sides)
        side.v.NontaxableSocialSecurity = NontaxableBenefits(side.v, side.alimony, side.v.HalfSETax);

    // The bases of the previous refresh: this run's own refresh comes after.
    // The stored adjusted gross income is less the tips and overtime
    // deductions; the adjusted gross income every test reads is before them.
    float federalBase[2] = {};
    for (int i = 0; i < 2; ++i) {
        const PartyValues& v = sides[i].v;
        federalBase[i] = Sng(double(v.AdjustedGross) - v.HalfSETax - v.NontaxableSocialSecurity + sides[i].alimony);
        v.AGIForTax = AdjustedGrossBefore(v, federalBase[i]);
        // The age-67 deduction and the adjustments are taken against all
        // income: what the rest of the income left of them comes off the
        // alimony.
        v.MichiganTaxBase = Sng(double(v.MichiganTaxable) - v.MichiganTaxableShortfall + sides[i].alimony);
        v.CityTaxBase = Sng(double(v.LocalTaxable) + sides[i].alimony);
    }

    double deductedBefore[2];
    for (int i = 0; i < 2; ++i)
        deductedBefore[i] = double(sides[i].v.OvertimeDeduction) + sides[i].v.TipsDeduction;

    AssignDeductVars(Party::Claimant, controls, hooks);
    AssignDeductVars(Party::Other, controls, hooks);

    // The refresh knows no alimony; taxed alimony moves the income the tips
    // and overtime deductions phase out by, and the taxable income the
    // business deduction is capped at and phased in by. The two deductions
    // then go back to the refresh's: the next run reads its bases through
    // them, and those bases hold no alimony.
    for (int i = 0; i < 2; ++i) {
        const PartyValues& v = sides[i].v;
        if (sides[i].alimony == 0)
            continue;
        const PartyControls& c = controls.of(sides[i].party);
        // Every value the two deductions write.
        float* const written[] = { &v.OvertimeDeduction, &v.TipsDeduction, &v.EmployeeTipsDeducted,
            &v.BusATipsDeducted, &v.BusBTipsDeducted, &v.BusCTipsDeducted, &v.SpouseBusATipsDeducted,
            &v.SpouseBusBTipsDeducted, &v.SpouseBusCTipsDeducted };
        float refreshed[std::size(written)];
        for (std::size_t k = 0; k < std::size(written); ++k)
            refreshed[k] = *written[k];
        TipsAndOvertimeDeductions(v, c, v.AGIForTax);
        const double moved = double(v.OvertimeDeduction) + v.TipsDeduction - deductedBefore[i];
        federalBase[i] = Sng(double(federalBase[i]) - moved);
        v.MichiganTaxBase = Sng(double(v.MichiganTaxBase) - moved);
        BusinessDeductionOf(sides[i].party, v, HalfSETaxesOf(v, FilesJointly(v)), federalBase[i], c);
        for (std::size_t k = 0; k < std::size(written); ++k)
            *written[k] = refreshed[k];
    }

    for (int i = 0; i < 2; ++i) {
        const PartyValues& v = sides[i].v;
        const float income = Sng(double(federalBase[i]) - v.BusinessDeduction);
        const float gains = NetCapitalGain(sides[i].party);
        CalculateFederalIncomeTax(income, v.AGIForTax, gains, v.ItemizedTotal, v.Age65Flag, v.FilingStatus,
            v.FederalTax, v.NetInvestmentIncome);
    }

    for (int i = 0; i < 2; ++i) {
        const PartyValues& v = sides[i].v;
        const float expenses = Sng(12.0 * v.ChildCare);
        CalculateChildCareCredit(v.AGIForTax, v.FilingStatus, expenses, v.CareCreditChildren,
            CareCreditEarned(v, ownHalfSETax[i], v.SpouseHalfSETax), v.ChildCareCredit);
    }
    for (const Side& side : sides)
        if (side.v.FilingStatus == QLatin1String("MarriedSep"))
            side.v.ChildCareCredit = 0;

    for (const Side& side : sides)
        CalculateChildTaxCredit(side.v.AGIForTax, side.v.FilingStatus, side.v.ChildrenUnder17, side.v.ChildTaxCredit);
    for (const Side& side : sides)
        CalculateEnhancedChildTaxCredit(side.v.AGIForTax, side.v.FilingStatus, side.v.ChildrenUnder6,
            side.v.Children6To17, side.v.EnhancedCTCExtra);
    for (const Side& side : sides)
        side.v.ChildTaxCredit = Sng(double(side.v.ChildTaxCredit) + side.v.EnhancedCTCExtra);

    for (const Side& side : sides) {
        const PartyValues& v = side.v;
        if (!controls.of(side.party).eicCheck || TooOldForChildlessCredit(v)) {
            v.EarnedIncomeCredit = 0;
            continue;
        }
        // IRC 32(i)(2): the gains count only when they net to a gain; a loss
        // does not lower the interest and pass-through income beside them.
        double gains = double(v.ShortTermGains) + v.LongTermGains;
        double investment = double(v.ShortTermPlusPassThru) - v.ShortTermGains + v.TaxFreeIncome
            + StateOnlyIncome(side.party);
        double earned = CreditWages(v) + v.IncomeSubjectToSE;
        if (FilesJointly(v)) {
            gains += double(v.SpouseShortTermGains) + v.SpouseLongTermGains;
            investment += double(v.SpouseShortTermPlusPassThru) - v.SpouseShortTermGains + v.SpouseTaxFreeIncome
                + SpouseStateOnlyIncome(side.party);
            earned += SpouseCreditWages(v) + v.SpouseIncomeSubjectToSE;
        }
        investment += std::max(gains, 0.0);
        CalculateEarnedIncomeCredit(v.AGIForTax, Sng(earned), Sng(investment), v.HalfSETax, v.FilingStatus,
            v.EICChildren, v.EarnedIncomeCredit);
    }

    for (const Side& side : sides) {
        const PartyValues& v = side.v;
        double earned = CreditWages(v);
        double selfEmployment = v.IncomeSubjectToSE;
        // A joint return's refundable credit is held to both spouses'
        // payroll tax, as its half self-employment tax is both spouses'.
        double payroll = v.PayrollTax;
        if (FilesJointly(v)) {
            earned += SpouseCreditWages(v);
            selfEmployment += v.SpouseIncomeSubjectToSE;
            payroll += v.SpousePayrollTax;
        }
        const float e = Sng(earned), se = Sng(selfEmployment), p = Sng(payroll);
        if (controls.of(side.party).ctcRefundable)
            ApplyCreditsRefundableCTC(e, se, v.ChildrenUnder17, v.FederalTax, p, v.HalfSETax, v.ChildCareCredit,
                v.ChildTaxCredit, v.EarnedIncomeCredit, v.OtherFederalCredits, v.TaxCredits, v.AdditionalCTC);
        else
            ApplyCreditsWithAdditionalCTC(e, se, v.ChildrenUnder17, v.FederalTax, p, v.HalfSETax, v.ChildCareCredit,
                v.ChildTaxCredit, v.EarnedIncomeCredit, v.OtherFederalCredits, v.TaxCredits, v.AdditionalCTC);
    }

    for (const Side& side : sides)
        side.v.NetDayCareRounded = Sng(RoundDollars(double(side.v.ChildCare) - side.v.ChildCareCredit / 12.0));
    for (const Side& side : sides)
        side.v.TaxCredits = Sng(double(side.v.TaxCredits) - side.v.ChildCareCredit);

    for (const Side& side : sides)
        side.v.ReturnFederalTax = side.v.FederalTax;
    for (const Side& side : sides) {
        const PartyValues& v = side.v;
        if (!FilesJointly(v))
            continue;
        v.FederalTax = Sng(RoundDollars(double(v.FederalTax) * v.MFJShare));
        v.TaxCredits = Sng(RoundDollars(double(v.TaxCredits) * v.MFJShare));
    }

    for (const Side& side : sides) {
        const PartyValues& v = side.v;
        if (controls.of(side.party).localTaxCombo != QLatin1String("Non-Listed Area")
            && IsCityClass(v.LocalTaxCode)) {
            // A nonresident owes on what was earned in the city; tips and
            // overtime premium are wages there, whatever the federal tax does.
            // A business loss takes nothing off the wages.
            double nonresident = EarnedWages(v) + std::max(0.0f, v.IncomeSubjectToSE);
            if (FilesJointly(v))
                nonresident += SpouseEarnedWages(v) + std::max(0.0f, v.SpouseIncomeSubjectToSE);
            const float income = Sng(nonresident);
            CalculateCityTax(v.CityTaxBase, income, v.StateExemptions, v.LocalTaxCode, v.CityTax);
        } else {
            v.CityTax = RescaledEntry(v.LocalTaxAmount, v.MichiganTaxBase, side.alimony);
        }
    }

    for (const Side* side : { &sides[1], &sides[0] }) {
        const PartyValues& v = side->v;
        if (controls.of(side->party).stateTaxCombo == QLatin1String("Michigan"))
            CalculateMichiganTax(v.MichiganTaxBase, v.StateExemptions, v.EarnedIncomeCredit, v.StateLocalTax);
        else
            v.StateLocalTax = RescaledEntry(v.StateTaxAmount, v.MichiganTaxBase, side->alimony);
    }
    for (const Side& side : sides)
        side.v.StateLocalTax = Sng(double(side.v.StateLocalTax) + side.v.CityTax);
    for (const Side& side : sides)
        if (FilesJointly(side.v))
            side.v.StateLocalTax = Sng(RoundDollars(double(side.v.StateLocalTax) * side.v.MFJShare));

    for (const Side& side : sides)
        side.v.AllowableDeductions = side.v.AllowableDeductionTotal;

    // The alimony is not part of the net: the gross is the income window's.
    for (const Side* side : { &sides[1], &sides[0] }) {
        const PartyValues& v = side->v;
        const double yearly = double(v.GrossIncome) - v.AllowableDeductions + v.TaxCredits
            - (double(v.PayrollTax) + v.StateLocalTax + v.FederalTax);
        v.MonthlyNet = Sng(yearly / 12);
        v.PreAdjustNet = v.MonthlyNet;
    }
    for (const Side& side : sides)
        side.v.NetDayCare = Sng(double(side.v.ChildCare) - side.v.ChildCareCredit / 12.0);
}
