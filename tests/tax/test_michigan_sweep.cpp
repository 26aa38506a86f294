// Michigan and city income taxes swept densely against a small model of the
// rules written apart from the code: the flat Michigan tax after exemptions
// less 30% of the federal earned income credit, the pension subtraction by
// birth group, the age-67 deduction of either group, and the city classes'
// resident and non-resident taxes. Incomes step by the dollar across every
// edge (exemptions, subtraction limits, the age-67 comparison, half dollars).
#include "common/SharedValues.h"
#include "pension_business/PensionValues.h"
#include "tax/MichiganTaxes.h"
#include "tax/NetIncomes.h"

#include <cmath>
#include <cstdint>
#include <vector>
#include <gtest/gtest.h>

namespace {

SharedValues& s = shared();

// Whole dollars, halves away from zero, from an amount exact in
// ten-thousandths of a dollar.
long long RoundTenThousandths(long long t)
{
    return t >= 0 ? (t + 5'000) / 10'000 : -((-t + 5'000) / 10'000);
}

// Michigan: 4.25% of the taxable income less 5,900 an exemption, never
// below 0, less 30% of the federal credit (which may take it below 0).
long long ModelMichiganTax(long long taxable, int exemptions, long long federalCredit)
{
    long long t = 425 * (taxable - 5'900LL * exemptions);
    if (t < 0)
        t = 0;
    return RoundTenThousandths(t - 3'000 * federalCredit);
}

struct CityClass {
    const char* code;
    long long perExemption;
    long long rate; // ten-thousandths
    bool resident;
};

// clang-format off
const CityClass kClasses[] = {
    { "1R",   600, 100, true }, { "1NR",   600,  50, false },
    { "2R",   600, 240, true }, { "2NR",   600, 120, false },
    { "3R",   600, 150, true }, { "3NR",   600,  75, false },
    { "4R",   750, 100, true }, { "4NR",   750,  50, false },
    { "5R",   750, 150, true }, { "5NR",   750,  75, false },
    { "6R",   600, 100, true }, { "6NR",   600,  50, false },
    { "7R",   700, 100, true }, { "7NR",   700,  50, false },
    { "8R",   600, 200, true }, { "8NR",   600, 100, false },
    { "9R",  1000, 100, true }, { "9NR",  1000,  50, false },
    { "10R", 3000, 100, true }, { "10NR", 3000,  50, false },
    { "11R",  750, 100, true }, { "11NR",  750,  50, false },
};
// clang-format on

long long ModelCityTax(const CityClass& c, long long income, int exemptions)
{
    const long long t = c.rate * (income - c.perExemption * exemptions);
    return t <= 0 ? 0 : RoundTenThousandths(t);
}

// The pension subtraction: before 1946 military and public pensions in full
// and private ones up to what the limit leaves; the later groups military in
// full and private with public together up to what the limit leaves; the
// retired hidden group and no group nothing.
double ModelPensionSubtraction(int group, bool joint, double m, double r, double u)
{
    const double limit = joint ? 135'352 : 67'676;
    const auto limited = [&](double amount) { return std::min(amount, limit); };
    switch (group) {
    case 0: {
        const double rest = limit - (m + u);
        return m + u + (rest < 0 ? 0 : std::min(limited(r), rest));
    }
    case 1: case 2: case 4: case 5: {
        const double rest = limit - m;
        return m + (rest < 0 ? 0 : std::min(limited(r) + limited(u), rest));
    }
    default:
        return 0;
    }
}

} // namespace

// Every birth group, alone and jointly, with each kind of pension stepping a
// dollar either side of the limits and of what the other kinds leave of them.
TEST(MichiganSweep, PensionSubtractionByBirthGroup)
{
    const double L = 67'676;
    const double values[] = { -500, 0, 1, 20'000, L - 40'001, L - 40'000, L - 39'999, L / 2, L - 1, L, L + 1,
        2 * L - 1, 2 * L, 2 * L + 1 };
    const std::vector<double> spouseValues { 0, 1, 40'000, L - 1, L, L + 1 };
    // Filing alone, a new spouse's pensions count for nothing.
    const std::vector<double> ignored { 50'000 };
    long checked = 0;
    for (int group : { -1, 0, 1, 2, 3, 4, 5 })
        for (bool joint : { false, true })
            for (double m : values)
                for (double r : values)
                    for (double u : values)
                        for (double sm : joint ? spouseValues : ignored)
                            for (double sr : joint ? spouseValues : ignored) {
                                const PensionAmounts party { float(m), float(r), float(u) };
                                const PensionAmounts spouse { float(sm), float(sr), float(sm) };
                                // A pension typed negative counts as none.
                                const auto kept = [](double x) { return std::max(x, 0.0); };
                                const double want = joint
                                    ? ModelPensionSubtraction(
                                          group, true, kept(m) + sm, kept(r) + sr, kept(u) + sm)
                                    : ModelPensionSubtraction(group, false, kept(m), kept(r), kept(u));
                                const float got = MichiganPensionSubtraction(int16_t(group), joint, party, spouse);
                                ++checked;
                                ASSERT_EQ(double(got), want) << "group " << group << " joint " << joint << " m " << m
                                                             << " r " << r << " u " << u << " spouse " << sm << ", "
                                                             << sr;
                            }
    EXPECT_GT(checked, 100'000);
}

namespace {

enum class Age67 { None, Born1946To1952, BornAfter1952 };

// One party's case: the claimant's and the other party's alike.
struct PartyCase {
    const char* status; // "Single", "Head", "MarriedSep" or "MFJ"
    int exemptions;
    double wages, socialSecurity, pension, business;
    double spouseWages = 0, spouseSocialSecurity = 0, spousePension = 0;
    Age67 age67 = Age67::None;
    int city = -1; // index into kClasses, -1 for no listed city
    bool eic = false;
};

struct Expected {
    double michiganTaxable, pensionDeduction, age67Deduction;
    double michiganBase; // with the alimony
    long long city;
    double share;
};

bool Joint(const PartyCase& k) { return QLatin1String(k.status) == QLatin1String("MFJ"); }

int BirthGroup(const PartyCase& k)
{
    return k.age67 == Age67::Born1946To1952 ? 1 : k.age67 == Age67::BornAfter1952 ? 4 : 2;
}

// The Michigan taxable income, the subtraction taken and the city tax;
// alimony is what the party receives (below 0 what it pays), taxed by
// Michigan and by the city of a resident.
Expected Model(const PartyCase& k, double alimony = 0)
{
    const bool joint = Joint(k);
    const double own = k.wages + k.socialSecurity + k.pension + k.business;
    const double spouse = joint ? k.spouseWages + k.spouseSocialSecurity + k.spousePension : 0;
    const double benefits = k.socialSecurity + (joint ? k.spouseSocialSecurity : 0);
    const double a = joint ? 40'000 : 20'000;
    double subtraction
        = ModelPensionSubtraction(BirthGroup(k), joint, 0, k.pension + (joint ? k.spousePension : 0), 0);
    double age67 = 0;
    double taxable = own + spouse - benefits - subtraction;
    if (k.age67 == Age67::Born1946To1952 && subtraction < a) {
        subtraction = age67 = a;
        taxable = own + spouse - benefits - a;
    }
    if (k.age67 == Age67::BornAfter1952 && benefits + subtraction + 5'900.0 * k.exemptions < a) {
        // Against all income, in place of the exemptions as well.
        subtraction = age67 = a;
        taxable = own + spouse + 5'900.0 * k.exemptions - a;
    }
    Expected e { std::max(0.0, taxable), subtraction, age67, taxable + alimony, 0, 1 };
    if (k.city >= 0) {
        const CityClass& c = kClasses[k.city];
        // Residents: all but social security and pensions; non-residents:
        // what was earned, a business loss taking nothing off the wages.
        const double income = c.resident
            ? own + spouse - benefits - k.pension - (joint ? k.spousePension : 0) + alimony
            : k.wages + std::max(0.0, k.business) + (joint ? k.spouseWages : 0);
        e.city = ModelCityTax(c, std::llround(income), k.exemptions);
    }
    if (joint)
        e.share = float(own / (own + spouse + 0.0000000001));
    return e;
}

#define SET_PARTY(P, k)                                                                                              \
    do {                                                                                                             \
        s.P##FilingStatus = QString::fromLatin1(k.status);                                                           \
        s.P##StateExemptions = int16_t(k.exemptions);                                                                \
        s.P##WagesPlusSCorpWages = s.P##Wages = float(k.wages);                                                      \
        s.P##SocialSecurityBenefits = float(k.socialSecurity);                                                       \
        s.P##PensionIncome = float(k.pension);                                                                       \
        s.P##BusinessIncome = s.P##IncomeSubjectToSE = float(k.business);                                            \
        s.P##TotalIncome = s.P##GrossIncome = float(k.wages + k.socialSecurity + k.pension + k.business);            \
        s.P##SpouseWagesPlusSCorpWages = s.P##SpouseWages = float(k.spouseWages);                                    \
        s.P##SpouseSocialSecurityBenefits = float(k.spouseSocialSecurity);                                           \
        s.P##SpousePensionIncome = float(k.spousePension);                                                           \
        s.P##SpouseTotalIncome = float(k.spouseWages + k.spouseSocialSecurity + k.spousePension);                    \
        s.P##LocalTaxCode = k.city >= 0 ? QString::fromLatin1(kClasses[k.city].code) : QStringLiteral("Other");      \
    } while (0)

void SetControls(PartyControls& c, const PartyCase& k)
{
    const QLatin1String status(k.status);
    c.single = status == QLatin1String("Single");
    c.headHouse = status == QLatin1String("Head");
    c.married = status == QLatin1String("MarriedSep");
    c.mfj = status == QLatin1String("MFJ");
    c.stateTaxCombo = QStringLiteral("Michigan");
    // Any listed entry: the class is the code's.
    c.localTaxCombo = k.city >= 0 ? QStringLiteral("Albion Resident") : QStringLiteral("Non-Listed Area");
    c.localPension = true;
    c.sd4652 = k.age67 == Age67::Born1946To1952;
    c.sd = k.age67 == Age67::BornAfter1952;
    c.eicCheck = k.eic;
}

// Both parties given the same case, refreshed and run as the child support
// button runs them (the alimony computation's run with the award taxed to
// the claimant when one is given); each party's figures against the model.
void RunAndCompare(const PartyCase& k, double alimony = 0)
{
    resetShared();
    SET_PARTY(Claim, k);
    SET_PARTY(Payer, k);
    TaxRunControls controls;
    SetControls(controls.claim, k);
    SetControls(controls.payer, k);
    TaxRunHooks hooks;
    hooks.getPensionDeduction = [&k](Party p) {
        const bool joint = Joint(k);
        const float d = float(
            ModelPensionSubtraction(BirthGroup(k), joint, 0, k.pension + (joint ? k.spousePension : 0), 0));
        (p == Party::Claimant ? s.ClaimPensionDeduction : s.PayerPensionDeduction) = d;
    };
    for (Party p : { Party::Claimant, Party::Other })
        AssignDeductVars(p, controls, hooks);
    const float award = float(alimony);
    CalculateNetIncomes(award, controls, hooks);

    struct Got {
        const char* who;
        Expected e;
        float taxable, pension, age67, city, stateLocal, eic;
    };
    const Got got[] = {
        { "claimant", Model(k, alimony), s.ClaimMichiganTaxable, s.ClaimPensionDeduction, s.ClaimMichiganAge67Deduction, s.ClaimCityTax,
            s.ClaimStateLocalTax, s.ClaimEarnedIncomeCredit },
        { "other party", Model(k, -alimony), s.PayerMichiganTaxable, s.PayerPensionDeduction, s.PayerMichiganAge67Deduction,
            s.PayerCityTax, s.PayerStateLocalTax, s.PayerEarnedIncomeCredit },
    };
    for (const Got& g : got) {
        const Expected& e = g.e;
        SCOPED_TRACE(testing::Message() << g.who << ", alimony " << alimony << ", " << k.status << ", " << k.exemptions << " exemptions, wages "
                                        << k.wages << ", social security " << k.socialSecurity << ", pension "
                                        << k.pension << ", business " << k.business << ", spouse " << k.spouseWages
                                        << '/' << k.spouseSocialSecurity << '/' << k.spousePension << ", age-67 rule "
                                        << int(k.age67) << ", city " << (k.city >= 0 ? kClasses[k.city].code : "-"));
        ASSERT_FLOAT_EQ(g.taxable, float(e.michiganTaxable));
        ASSERT_FLOAT_EQ(g.pension, float(e.pensionDeduction));
        ASSERT_FLOAT_EQ(g.age67, float(e.age67Deduction));
        ASSERT_FLOAT_EQ(g.city, float(e.city));
        // The federal credit is the federal tax's own figure; 30% of it comes
        // off here. In ten-thousandths of a dollar the difference is exact.
        long long before = 425 * (std::llround(e.michiganBase) - 5'900LL * k.exemptions);
        if (before < 0)
            before = 0;
        const long double q = (long double)before - 3'000.0L * g.eic;
        const long double michigan = q >= 0 ? std::floor((q + 5'000) / 10'000) : -std::floor((-q + 5'000) / 10'000);
        double want = double(michigan) + double(e.city);
        if (Joint(k))
            want = std::round(want * e.share);
        ASSERT_FLOAT_EQ(g.stateLocal, float(want));
    }
}

} // namespace

// The two procedures alone: every dollar from nothing to past the exemptions
// and through the half dollars, for each count of exemptions, with credits
// in quarters of a dollar (the refund side included); every city class the
// same way around its exemptions.
TEST(MichiganSweep, ProceduresDollarByDollar)
{
    for (int n = 0; n <= 8; ++n)
        for (long long income = 0; income <= 5'900LL * n + 4'000; ++income)
            for (long long creditQuarters : { 0LL, 1LL, 2LL, 6LL, 4'001LL, 26'000LL }) {
                float tax = 12'345;
                CalculateMichiganTax(float(income), int16_t(n), float(creditQuarters / 4.0), tax);
                const long long t = 425 * (income - 5'900LL * n);
                // Quarters make the credit's share whole in fortieth-thousandths.
                const long long q = std::max(0LL, t) * 4 - 3'000 * creditQuarters;
                const long long exact = q >= 0 ? (q + 20'000) / 40'000 : -((-q + 20'000) / 40'000);
                ASSERT_EQ(tax, float(exact)) << income << " with " << n << " exemptions, credit quarters "
                                             << creditQuarters;
                if (creditQuarters == 0) {
                    ASSERT_EQ(exact, ModelMichiganTax(income, n, 0));
                }
            }
    for (const CityClass& c : kClasses)
        for (int n = 0; n <= 8; ++n)
            for (long long income = -100; income <= c.perExemption * n + 3'000; ++income) {
                float tax = 999;
                const float resident = c.resident ? float(income) : 77'777.0f;
                const float nonresident = c.resident ? 77'777.0f : float(income);
                CalculateCityTax(resident, nonresident, int16_t(n), QString::fromLatin1(c.code), tax);
                ASSERT_EQ(tax, float(ModelCityTax(c, income, n))) << c.code << ' ' << income << ' ' << n;
            }
}

// Taxable income a dollar either side of the exemptions, every status and
// count, with and without a listed city; and a thousand dollars above them
// a dollar at a time, through every half-dollar tax.
TEST(MichiganSweep, ExemptionEdges)
{
    for (const char* status : { "Single", "Head", "MarriedSep", "MFJ" })
        for (int n = QLatin1String(status) == QLatin1String("MFJ") ? 2 : 0; n <= 7; ++n)
            for (int d = -2; d <= 2; ++d)
                for (int city : { -1, 2, 3, 18, 19 }) {
                    PartyCase k { status, n, 5'900.0 * n + d, 0, 0, 0 };
                    k.city = city;
                    // A new spouse's column counts only in a joint return.
                    k.spouseWages = 10'000;
                    k.spouseSocialSecurity = 3'000;
                    k.spousePension = 2'000;
                    if (k.wages < 0)
                        continue;
                    RunAndCompare(k);
                }
    for (int n : { 0, 1, 3 })
        for (double over = 0; over <= 1'000; ++over)
            RunAndCompare({ "Single", n, 5'900.0 * n + over, 0, 0, 0 });
}

// The age-67 rules a dollar either side of their comparisons: born 1946-1952,
// the pension subtraction against 20,000 (40,000 jointly); born after 1952,
// social security, the subtraction and the exemption allowance together.
TEST(MichiganSweep, Age67Edges)
{
    for (const char* status : { "Single", "Head", "MarriedSep", "MFJ" }) {
        const bool joint = QLatin1String(status) == QLatin1String("MFJ");
        const double a = joint ? 40'000 : 20'000;
        for (int d = -2; d <= 2; ++d) {
            // The subtraction at the amount: pensions alone, then shared
            // with the new spouse.
            for (double wages : { 0.0, 15'000.0 }) {
                PartyCase k { status, joint ? 2 : 1, wages, 3'000, a + d, 0 };
                k.age67 = Age67::Born1946To1952;
                RunAndCompare(k);
                if (joint) {
                    k.pension = 15'000;
                    k.spousePension = a - 15'000 + d;
                    RunAndCompare(k);
                }
            }
            for (int n = joint ? 2 : 0; n <= 4; ++n)
                for (double pension : { 0.0, 5'000.0 })
                    for (double wages : { 0.0, 9'000.0, 60'000.0 })
                        for (int city : { -1, 0, 1 }) {
                            const double benefits = a - pension - 5'900.0 * n + d;
                            if (benefits < 0)
                                continue;
                            PartyCase k { status, n, wages, benefits, pension, 0 };
                            k.age67 = Age67::BornAfter1952;
                            k.city = city;
                            RunAndCompare(k);
                            if (joint) {
                                // The new spouse's benefits count in the comparison.
                                k.socialSecurity = benefits / 2;
                                k.spouseSocialSecurity = benefits - k.socialSecurity;
                                k.spouseWages = 4'000;
                                RunAndCompare(k);
                            }
                        }
        }
    }
}

// Pensions a dollar either side of the subtraction's limit, alone and with
// a new spouse, in each birth group the age boxes select.
TEST(MichiganSweep, PensionLimitEdges)
{
    for (const char* status : { "Single", "Head", "MarriedSep", "MFJ" }) {
        const bool joint = QLatin1String(status) == QLatin1String("MFJ");
        for (Age67 age : { Age67::None, Age67::Born1946To1952, Age67::BornAfter1952 })
            for (int d = -2; d <= 2; ++d)
                for (double benefits : { 0.0, 12'000.0 }) {
                    PartyCase k { status, joint ? 3 : 1, 10'000, benefits, 67'676.0 + d, 0 };
                    k.age67 = age;
                    k.city = 4;
                    RunAndCompare(k);
                    if (joint) {
                        k.spousePension = 67'676.0 + d;
                        RunAndCompare(k);
                    }
                }
    }
}

// A business loss against wages, pensions and benefits: the Michigan income
// stops at nothing a dollar either side, the resident city base with it, and
// the non-resident base keeps the wages whole.
TEST(MichiganSweep, BusinessLossEdges)
{
    for (const char* status : { "Single", "Head", "MarriedSep", "MFJ" })
        for (int d = -2; d <= 2; ++d)
            for (double benefits : { 0.0, 8'000.0 })
                for (int city : { -1, 0, 1, 4, 5 }) {
                    PartyCase k { status, QLatin1String(status) == QLatin1String("MFJ") ? 2 : 1, 30'000, benefits,
                        10'000, 0 };
                    k.business = -(k.wages + k.pension) + d;
                    k.city = city;
                    RunAndCompare(k);
                    // Against the Michigan income only (the pension is
                    // subtracted there but stays in no city base).
                    k.business = -k.wages + d;
                    RunAndCompare(k);
                }
}

// Every city class, resident and non-resident, each status, at and about its
// exemptions and through a range of incomes, with the earned income credit
// coming off the Michigan tax at low incomes.
TEST(MichiganSweep, EveryCityClass)
{
    for (int city = 0; city < int(std::size(kClasses)); ++city)
        for (const char* status : { "Single", "Head", "MarriedSep", "MFJ" })
            for (int n : { 2, 4 }) {
                const double edge = double(kClasses[city].perExemption) * n;
                for (double wages : { edge - 1, edge, edge + 1, edge + 50, edge + 100, 14'999.0, 45'678.0,
                         123'457.0 })
                    for (bool eic : { false, true }) {
                        PartyCase k { status, n, wages, 0, 2'500, 0 };
                        k.city = city;
                        k.eic = eic;
                        if (Joint(k))
                            k.spouseWages = 7'001;
                        RunAndCompare(k);
                    }
            }
}

// Alimony taxed to the claimant: it joins her Michigan income and, for a
// resident, her city's, and leaves the other party's, a dollar either side of
// where either comes to nothing: against a business loss, the age-67
// deduction, and the other party's whole income.
TEST(MichiganSweep, AlimonyEdges)
{
    for (const char* status : { "Single", "Head", "MarriedSep" })
        for (int d = -2; d <= 2; ++d)
            for (int city : { -1, 0, 1, 2 }) {
                // A loss of 25,000 against 20,000 of wages: 5,000 below nothing.
                PartyCase loss { status, 1, 20'000, 0, 0, -25'000 };
                loss.city = city;
                RunAndCompare(loss, 5'000 + d);
                RunAndCompare(loss, 5'000 + 5'900 + d);
                // Born after 1952, the age-67 deduction taken against all income.
                PartyCase older { status, 2, 4'000, 3'000, 0, 0 };
                older.age67 = Age67::BornAfter1952;
                older.city = city;
                RunAndCompare(older, 13'000 + d);
                // The other party's whole Michigan income paid over.
                PartyCase wages { status, 1, 30'000, 0, 0, 0 };
                wages.city = city;
                RunAndCompare(wages, 30'000 + d);
                RunAndCompare(wages, 30'000 - 5'900 + d);
            }
}
