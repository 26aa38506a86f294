// Second working of the pension, 72(t) and practice valuations, written from
// their rules and the published tables, compared with the program over
// random and edge cases.
#include "alimony/AlimonyModel.h"
#include "calculators/BusinessValuation.h"
#include "calculators/DefinedBenefit.h"
#include "calculators/IraWithdrawals.h"
#include "calculators/LifeTables.h"
#include "pension_business/PensionValues.h"

#include <QStringList>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Returns the data rows of a comma-separated file, without its header. The split knows nothing of
// quotes, so a quoted comma would cut a cell in two. A file that cannot be opened is reported
// without stopping and gives no rows, which the callers' size checks then turn into a hard stop.
std::vector<std::vector<std::string>> readCsv(const std::string& name)
{
    std::ifstream in(std::string(TALLYRA_DATA_DIR) + "/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    // Drops the header line; the callers pass cells straight to stoi and stod, which throw on
    // words.
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string c;
        while (std::getline(ss, c, ','))
            cells.push_back(c);
        rows.push_back(cells);
    }
    return rows;
}

// Both arrays are indexed by whole age, 0 to 100. An age absent from the file stays 0, because the
// map value-initialises a new Table.
struct Table {
    double l[101], e[101];
};

std::map<std::string, Table> lifeTables()
{
    std::map<std::string, Table> t;
    for (const auto& r : readCsv("us-life-tables-2017.csv")) {
        // The key is race followed by one letter for sex, such as "aracem" or "wf". The test later
        // cuts off the last character to get the sex back, so r[1] has to stay one letter long.
        std::string race = r[0] == "all" ? "arace" : r[0] == "white" ? "w" : r[0] == "black" ? "b" : "h";
        Table& tb = t[race + r[1]];
        int age = std::stoi(r[2]);
        // The scale cancels out in modelDb, which uses l as a ratio, but the direct comparison
        // with the program's table depends on it.
        tb.l[age] = std::stod(r[3]) / 1000.0;
        tb.e[age] = std::stod(r[4]);
    }
    return t;
}

// Takes the second cell of each row and lets the row's position stand for the age. The first cell
// is not checked, so the file must run upwards from age 0 without gaps.
std::vector<double> column(const std::string& file)
{
    std::vector<double> v;
    for (const auto& r : readCsv(file))
        v.push_back(std::stod(r[1]));
    return v;
}

// ---- defined benefit
struct DbIn {
    // Years and months of the current age, the age payable and the age at which payments end.
    // Months may be 12, which counts as the next whole year.
    int hy, hm, py, pm, ty, tm; // ty = tm = 0: until death
    std::string race, sex;
    double pension;
    // Both are fractions, so 0.04 is four per cent.
    float rate, tax;
};
struct DbOut {
    // Chance of dying before the payable age, length of payment in years, the same in months, and
    // the value before and after tax.
    double p, period, N, PV, post;
};

// Values the pension as the monthly payments discounted back to the payable age, then to today,
// and weighted by the chance of living to collect them. Some steps are held in float and others in
// double; widening or narrowing one shifts the result against the program's.
DbOut modelDb(const DbIn& in, const std::map<std::string, Table>& tabs)
{
    const Table& t = tabs.at(in.race + in.sex);
    // Straight-line reading between two whole ages: 60 years 3 months gives 0.75 * x[60] + 0.25 *
    // x[61]. With m = 0 the next entry is not read, so y = 100 stays inside the array.
    auto interp = [](const double* x, int y, int m) {
        float w = float(12 - m);
        return (w * x[y]) / 12.0 + (m * (m ? x[y + 1] : 0.0)) / 12.0;
    };
    float hy = in.hy, hm = in.hm, py = in.py, pm = in.pm;
    float payable = float(pm / 12.0f + py);
    double lcur = interp(t.l, in.hy, in.hm);
    double lpay = interp(t.l, in.py, in.pm);
    // The share of those alive now who are no longer alive at the payable age: 90 left out of 100
    // gives 0.1.
    double p = 1 - lpay / lcur;
    if (hy >= payable)
        p = 0;
    // Whole years below the payable age with months past it: no chance of
    // dying before a payable age already reached.
    p = std::max(0.0, p);
    DbOut o {};
    o.p = p;
    double N;
    // Zero years and months select payment for life; otherwise payments run to a fixed age.
    if (in.ty + in.tm != 0) {
        if (hy >= payable)
            payable = hy;
        // Ending at 65 years 6 months with a payable age of 62.25 gives 3.25 years, and the next
        // line gives (65 - 62.25) * 12 + 6 = 39 months. An end before the payable age makes both
        // negative; the payment loop then does not run and the value is 0.
        float period = float(in.tm) / 12.0f + float(in.ty) - payable;
        o.period = period;
        N = (float(in.ty) - payable) * 12.0f + float(in.tm);
    } else {
        // Once the pension is payable, the remaining life is read at the current age rather than
        // at the earlier payable age, so years and months must both be replaced before the table
        // is read.
        if (hy >= payable) {
            payable = hy;
            py = hy;
            pm = hm;
        }
        float w = float((12 - pm) / 12.0);
        double Y = w * t.e[int(py)] + (pm * (pm ? t.e[int(py) + 1] : 0.0)) / 12.0;
        o.period = Y;
        N = 12 * Y;
    }
    o.N = N;
    float cur = hm / 12.0f + hy;
    float D = payable - cur;
    // The monthly factor is one less a twelfth of the rate, not 1 / (1 + rate / 12): a rate of
    // 0.12 gives 0.99. A rate of 0 gives 1, which leaves every payment at its full amount.
    float v = 1.0f - in.rate / 12.0f;
    double F = std::pow(double(v), double(float(12 * D)));
    // N is whole months (until an age) or tenths of one (for life); its
    // whole payments, not one fewer where floating point leaves N a hair
    // below a whole number.
    const long payments = long(std::floor(N + 0.001));
    double S = 0;
    // The first payment is not discounted. Three payments of 1000 at a factor of 0.99 add up to
    // 1000 + 990 + 980.1 = 2970.1.
    for (long j = 1; j <= payments; ++j)
        S += in.pension * std::pow(double(v), j - 1);
    o.PV = F * (S * (1 - p));
    o.post = float(1 - in.tax) * o.PV;
    return o;
}

// A whole number as the results show it: " $73,258", " $" for 0, and the
// minus ahead of the blank for a value below 0 ("- $4,186").
QString wholeDollars(double whole)
{
    // Works on the size alone so that the grouping below never meets a minus sign; the sign goes
    // in front at the end.
    const long long n = std::llround(std::fabs(whole));
    QString digits = n == 0 ? QString() : QString::number(n);
    // Walks from the right, so earlier insertions do not shift the later positions: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping above 0 keeps a comma from leading a number
    // such as 123456.
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, ',');
    return (whole < 0 ? QStringLiteral("-") : QString()) + QStringLiteral(" $") + digits;
}

// Two decimals without a zero before the point (" .50"), for values >= 0.
QString twoDecimals(double x)
{
    QString t = QString::number(x, 'f', 2);
    if (t.startsWith(QStringLiteral("0.")))
        t.remove(0, 1);
    return t;
}

// Too near a rounding edge for the single and double workings to agree.
bool nearEdge(double x, double edge)
{
    // Compares the fractional part with the edge, within a margin that grows with x: about 0.073
    // for 73258. Edge 0 catches values just above a whole number, edge 1 those just below, such as
    // 12.9999999, and edge 0.5 a rounding tie.
    return std::fabs(x - std::floor(x) - edge) < 1e-6 * std::max(1.0, std::fabs(x));
}

TEST(CalculatorModels, DefinedBenefitAgainstModel)
{
    const auto tabs = lifeTables();
    // Four race groups for each of two sexes.
    ASSERT_EQ(tabs.size(), 8u);
    for (const auto& [key, t] : tabs) {
        const LifeTable* own = FindLifeTable(
            QString::fromStdString(key.substr(0, key.size() - 1)), QString::fromStdString(key.substr(key.size() - 1)));
        ASSERT_NE(own, nullptr) << key;
        for (int x = 0; x <= 100; ++x) {
            EXPECT_DOUBLE_EQ(own->l[x], t.l[x]) << key << " l(" << x << ")";
            EXPECT_DOUBLE_EQ(own->e[x], t.e[x]) << key << " e(" << x << ")";
        }
    }
    // A fixed seed repeats the same cases on each run with the same standard library. Adding,
    // removing or reordering a pick changes all the cases after it.
    std::mt19937 rng(14);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char* races[] = { "arace", "w", "b", "h" };
    int compared = 0, bad = 0;
    for (int i = 0; i < 20000; ++i) {
        DbIn in;
        int kind = pick(0, 5);
        // One case in six is forced to an extreme current age, and line by line the other picks do
        // the same for 0 or 12 months and for the highest payable age.
        in.hy = kind == 0 ? pick(0, 1) ? 1 : 99 : pick(1, 99);
        in.hm = pick(0, 3) == 0 ? (pick(0, 1) ? 0 : 12) : pick(0, 12);
        in.py = kind == 1 ? 98 : pick(1, 98);
        in.pm = pick(0, 12);
        if (pick(0, 1)) {
            in.ty = 0;
            in.tm = 0;
        } else {
            // Starting at 2 keeps ty + tm above 0, so a fixed end age cannot be mistaken for
            // payment until death.
            in.ty = pick(2, 99);
            in.tm = pick(0, 12);
        }
        in.race = races[pick(0, 3)];
        in.sex = std::string(1, pick(0, 1) ? 'm' : 'f');
        const double amounts[] = { 0, 1, 1000, 2500.55, -300, 1e7, 123456.78 };
        in.pension = amounts[pick(0, 6)];
        const float rates[] = { 0.f, 0.04f, 0.999f, 0.0001f, 0.5f, 0.07f };
        in.rate = rates[pick(0, 5)];
        const float taxes[] = { 0.f, 0.2f, 0.999f, 0.35f };
        in.tax = taxes[pick(0, 3)];

        PensionEntries e;
        // The inputs go in as text, so parsing and checking are exercised along with the
        // valuation.
        e.CurrentAgeYrs = QString::number(in.hy);
        e.CurrentAgeMos = QString::number(in.hm);
        e.AgePayableYrs = QString::number(in.py);
        e.AgePayableMos = QString::number(in.pm);
        e.AtDeath = in.ty + in.tm == 0;
        if (!e.AtDeath) {
            e.AgeTerminateYrs = QString::number(in.ty);
            e.AgeTerminateMos = QString::number(in.tm);
        }
        // The combined table is chosen by this flag alone; for it the three race flags below all
        // stay false.
        e.ModelGenderOnly = in.race == "arace";
        e.ModelDB = !e.ModelGenderOnly;
        e.SexMale = in.sex == "m";
        e.SexFemale = !e.SexMale;
        e.RaceBlack = in.race == "b";
        e.RaceWhite = in.race == "w";
        e.RaceHispanic = in.race == "h";
        e.PensionAmount = QString::number(in.pension, 'f', 2);
        // Nine significant digits are enough for a float to come back from text unchanged. Fewer
        // would give the program a slightly different rate from the model's.
        e.DiscountRate = QString::number(in.rate, 'g', 9);
        e.TaxRate = QString::number(in.tax, 'g', 9);
        CalculatorsValues kept;
        // This has to run before the valuation, which works from kept. Each generated case is
        // meant to be acceptable, so a refusal counts as a failure.
        PensionEntryCheck check = CheckPensionEntries(e, kept);
        if (check.step != 0) {
            ++bad;
            ADD_FAILURE() << "refused " << check.message.toStdString() << " " << e.CurrentAgeYrs.toStdString() << " "
                          << e.AgePayableYrs.toStdString();
            continue;
        }
        auto r = ValueDefinedBenefit(kept);
        DbOut m = modelDb(in, tabs);
        if (!r) {
            ++bad;
            ADD_FAILURE() << "no value hy=" << in.hy << " hm=" << in.hm << " py=" << in.py << " pm=" << in.pm
                          << " ty=" << in.ty << " tm=" << in.tm << " pension=" << in.pension << " model=" << m.PV;
            continue;
        }
        ++compared;
        // The tolerance is relative for model values above 1 in size and absolute below that, so a
        // model value of 0 does not demand an exact match.
        auto close
            = [](double a, double b, double tol) { return std::fabs(a - b) <= tol * std::max(1.0, std::fabs(b)); };
        bool ok = close(r->deathProbability, m.p, 1e-6) && close(r->period, m.period, 1e-5)
            && close(r->payments, m.N, 1e-5) && close(r->presentValue, m.PV, 1e-6);
        // Floor goes down for negative values too: -4185.2 is shown as "- $4,186".
        const QString wantGross = wholeDollars(std::floor(m.PV));
        const bool textOk = nearEdge(m.PV, 0) || nearEdge(m.PV, 1) || r->gross == wantGross;
        // With no tax the program is expected to leave this text empty rather than repeat the
        // gross figure.
        const QString wantPost = in.tax == 0 ? QString() : wholeDollars(std::floor(m.post));
        const bool postOk
            = in.tax == 0 ? r->postTax.isEmpty() : nearEdge(m.post, 0) || nearEdge(m.post, 1) || r->postTax == wantPost;
        // The percentage has two decimals, so its ties fall at half a ten-thousandth of p: 0.12345
        // is 12.345%, which could go either way.
        const bool deathOk = nearEdge(m.p * 1e4, 0.5)
            || r->death == QStringLiteral(" ") + QString::number(m.p * 100, 'f', 2) + QStringLiteral("%");
        // A negative period is left out of the text check because twoDecimals covers values from 0
        // up; the number itself is still compared above.
        const bool periodOk = m.period < 0 || nearEdge(m.period * 100, 0.5)
            || r->periodText == QStringLiteral(" ") + twoDecimals(m.period) + QStringLiteral(" Years");
        if (!ok || !textOk || !postOk || !deathOk || !periodOk) {
            // The limit only keeps the log short. By then the test has already failed.
            if (++bad < 40)
                ADD_FAILURE() << "hy=" << in.hy << " hm=" << in.hm << " py=" << in.py << " pm=" << in.pm
                              << " ty=" << in.ty << " tm=" << in.tm << " " << in.race << in.sex
                              << " pension=" << in.pension << " rate=" << in.rate << " tax=" << in.tax
                              << " | prog p=" << r->deathProbability << " per=" << r->period << " N=" << r->payments
                              << " PV=" << r->presentValue << " '" << r->gross.toStdString() << "' '"
                              << r->postTax.toStdString() << "' '" << r->death.toStdString() << "' '"
                              << r->periodText.toStdString() << "' | model p=" << m.p << " per=" << m.period
                              << " N=" << m.N << " PV=" << m.PV << " '" << wantGross.toStdString() << "' '"
                              << wantPost.toStdString() << "'";
        }
    }
    // Guards against a pass in which cases were skipped instead of compared.
    EXPECT_EQ(compared, 20000);
}

// ---- 72(t)
TEST(CalculatorModels, IraAgainstModel)
{
    const std::vector<double> sle = column("irs-single-life-2002.csv");
    const std::vector<double> q = column("rev-rul-2002-62-appendix-b.csv");
    // Row counts fix the age ranges: 0 to 111 for life expectancy above and 0 to 115 for mortality
    // here.
    ASSERT_EQ(sle.size(), 112u);
    ASSERT_EQ(q.size(), 116u);
    for (int a = 0; a < 112; ++a)
        ASSERT_EQ(SingleLifeExpectancy(a), float(sle[a])) << a;
    for (int a = 0; a < 116; ++a)
        ASSERT_EQ(AnnuityMortalityRate(a), q[a]) << a;
    std::mt19937 rng(72);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int compared = 0, bad = 0;
    for (int i = 0; i < 6000; ++i) {
        IraKept k;
        k.IRAHolderAge = pick(18, 59);
        k.IRAEndAge = k.IRAHolderAge + pick(5, 40);
        if (k.IRAEndAge > 112)
            k.IRAEndAge = 112;
        k.IRAWithdrawalYears = k.IRAEndAge - k.IRAHolderAge;
        const float bal[] = { 0.f, 100000.f, 1e9f, -5000.f, 123456.78f, 1.f };
        k.IRAStartBalance = bal[pick(0, 5)];
        // Rates are in per cent here, unlike the pension fractions. There is no 0 among them,
        // since the amortization formula below would then be 0 / 0.
        const float rates[] = { 5.f, 3.f, 0.01f, 99.9f, -5.f, 4.5f, 12.f };
        k.IRAReasonableRate = rates[pick(0, 6)];
        const float gains[] = { 0.f, 6.f, -20.f, 99.f, 3.3f };
        k.IRAExpectedRate = gains[pick(0, 4)];
        const char* methods[] = { "LE", "Amortization", "Annuity" };
        k.IRAMethod = methods[pick(0, 2)];
        IraOutcome out = CalculateIra(k);
        if (!out.result) {
            ++bad;
            if (bad < 20)
                ADD_FAILURE() << "refused a=" << k.IRAHolderAge << " P=" << k.IRAStartBalance
                              << " R=" << k.IRAReasonableRate << " g=" << k.IRAExpectedRate << " "
                              << out.refusal.message.toStdString();
            continue;
        }
        const IraResult& res = *out.result;
        int a = k.IRAHolderAge;
        float R = k.IRAReasonableRate;
        // F is the annuity factor for 1 a year, starting at 1 for the payment made at once. Each
        // later year adds the discount V times the survival chance S. Rounding to float at each
        // step is part of the result; summing in double could drift from the program.
        float S = 1, V = 1, T = 1, F = 1;
        for (int x = a + 1; x <= 116; ++x) {
            // Reaching age x means surviving the year that began at x - 1, hence the index; the
            // last one used is 115, the end of the table.
            S = float(S * (1 - q[x - 1]));
            V = float(V * (1 / (1 + R * 0.01)));
            T = float(V * S);
            F = float(F + T);
        }
        double P = k.IRAStartBalance;
        float L = float(sle[a]);
        // Level yearly payment that uses up P over L years. For P = 100000, R = 5 and L = 30 it is
        // 5000 / (1 - 1.05^-30), about 6505.
        double A = (P * R * 0.01) / (1 - std::pow(1 + R * 0.01, -double(L)));
        // A yearly and a monthly figure for each of the three methods, in the same order as the
        // program's amounts.
        double want[6] = { P / L, P / (12 * L), A, A / 12, P / F, P / (12 * F) };
        ++compared;
        bool ok = true;
        for (int j = 0; j < 6; ++j) {
            if (std::fabs(res.amounts[j] - want[j]) > 1e-6 * std::max(1.0, std::fabs(want[j]))) {
                ok = false;
                if (++bad < 40)
                    ADD_FAILURE() << "amount " << j << " a=" << a << " P=" << P << " R=" << R << " prog "
                                  << res.amounts[j] << " model " << want[j];
            }
        }
        // projection
        double B = P,
               W = k.IRAMethod == "LE"      ? double(float(P / L))
            : k.IRAMethod == "Amortization" ? A
                                            : double(float(P / F));
        // Expected growth per month as a fraction: 6 per cent a year gives 0.005.
        double E = B, G = 0, gm = k.IRAExpectedRate / 12.0 * 0.01;
        if (int(res.rows.size()) != k.IRAWithdrawalYears) {
            ++bad;
            ADD_FAILURE() << "rows " << res.rows.size() << " vs " << k.IRAWithdrawalYears;
            continue;
        }
        for (int y = 1; y <= k.IRAWithdrawalYears && ok; ++y) {
            for (int mo = 1; mo <= 12; ++mo) {
                // Growth is earned on what is left after the month's withdrawal. With B = 100000,
                // W = 6000 and 6 per cent, month one gains 0.005 * 99500 = 497.5 and ends at
                // 100000 + 497.5 - 500 = 99997.5. G must be updated before E, which is rebuilt
                // from the year's totals.
                G = G + gm * (E - W / 12);
                E = G + B - mo * W / 12;
            }
            const IraRow& row = res.rows[y - 1];
            auto near = [](double x, double y) { return std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y)); };
            if (row.age != a + y - 1 || !near(row.begin, B) || !near(row.withdrawal, W) || !near(row.gain, G)
                || !near(row.end, E)) {
                ok = false;
                if (++bad < 40)
                    ADD_FAILURE() << "row " << y << " " << k.IRAMethod.toStdString() << " a=" << a << " P=" << P
                                  << " R=" << R << " g=" << k.IRAExpectedRate << " prog " << row.begin << " "
                                  << row.withdrawal << " " << row.gain << " " << row.end << " model " << B << " " << W
                                  << " " << G << " " << E;
            }
            // The closing balance becomes the next opening one before the withdrawal is worked
            // out, since the "LE" method divides that new balance.
            B = E;
            G = 0;
            // This method alone resets the withdrawal each year, using the life expectancy at the
            // next age; the other two keep their first amount throughout.
            if (k.IRAMethod == "LE")
                W = float(B / sle[a + y]);
        }
    }
    EXPECT_EQ(compared, 6000);
}

// ---- practice valuation
TEST(CalculatorModels, BusinessAgainstModel)
{
    std::mt19937 rng(21);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int bad = 0, compared = 0;
    for (int i = 0; i < 20000; ++i) {
        std::array<QString, BusinessEntryCount> t;
        const char* mult[] = { "1", "5", "3", "2.75", "4.25", "1.0001" };
        t[MultiplierEntry] = mult[pick(0, 5)];
        auto amount = [&]() -> QString {
            switch (pick(0, 6)) {
            case 0:
                return "0";
            case 1:
                return "$1,000,000";
            case 2:
                return QString::number(pick(0, 500000));
            case 3:
                return QString::number(pick(0, 99999999)) + ".5";
            case 4:
                return "999999999";
            case 5:
                return QString::number(pick(0, 100000)) + ".37";
            default:
                return QString::number(pick(0, 3000000));
            }
        };
        t[FairSalaryEntry] = amount();
        t[HardAssetsEntry] = amount();
        t[ReceivablesEntry] = amount();
        const char* lik[] = { "0", "1", ".9", ".333", "0.5" };
        t[LikelihoodEntry] = lik[pick(0, 4)];
        t[LiabilitiesEntry] = amount();
        t[IncomeEntry] = amount();
        t[ExpensesEntry] = amount();
        const char* tax[] = { "0", ".999", ".35", "0.5" };
        t[TaxRateEntry] = tax[pick(0, 3)];
        BusinessEntryCheck c = CheckBusinessEntries(t);
        // -1 means that nothing was refused; otherwise the value is the index of the refused
        // entry.
        if (c.refused != -1) {
            ++bad;
            ADD_FAILURE() << "refused " << c.refused << " " << t[c.refused].toStdString();
            continue;
        }
        auto r = ValueBusiness(c.kept);
        if (!r) {
            ++bad;
            ADD_FAILURE() << "no value";
            continue;
        }
        // Takes its text by value, so the entry itself keeps its symbols. The narrowing matters:
        // 999999999 becomes 1000000000 as a float, and the exact comparison below needs the same
        // starting values.
        auto num = [](QString s) {
            s.remove('$').remove(',');
            return float(s.toDouble());
        };
        float k[BusinessEntryCount];
        for (int j = 0; j < BusinessEntryCount; ++j)
            k[j] = num(t[j]);
        // Receivables count only as far as they are likely to be collected: 0.5 * 100000 + 50000 -
        // 20000 = 80000. The sum is done in double and narrowed once.
        float na = float(double(k[LikelihoodEntry]) * k[ReceivablesEntry] + k[HardAssetsEntry] - k[LiabilitiesEntry]);
        float ne = float(double(k[IncomeEntry]) - k[ExpensesEntry]);
        float gw = float((double(ne) - k[FairSalaryEntry]) * k[MultiplierEntry]);
        // Earnings below a fair salary give no goodwill instead of reducing the value of the
        // assets.
        if (gw < 0)
            gw = 0;
        float val = float(double(gw) + na);
        // Tax falls on goodwill alone. With goodwill 100000, net assets 80000 and tax 0.5, the
        // value is 180000 before tax and 130000 after.
        float post = float((1 - double(k[TaxRateEntry])) * gw + na);
        ++compared;
        // Equality is exact, so moving a narrowing to float, here or in the program, can make this
        // fail.
        if (r->netAssets != na || r->netEarnings != ne || r->goodwill != gw || r->value != val || r->postTax != post) {
            if (++bad < 30)
                ADD_FAILURE() << "business " << r->netAssets << "/" << na << " " << r->netEarnings << "/" << ne << " "
                              << r->goodwill << "/" << gw << " " << r->value << "/" << val << " " << r->postTax << "/"
                              << post;
        }
        // "$###0": whole dollars, no grouping, "-$20000"; halves are left aside.
        for (float shown : { r->netAssets, r->netEarnings, r->value, r->postTax }) {
            if (nearEdge(std::fabs(double(shown)), 0.5))
                continue;
            const double whole = std::round(double(shown));
            // The sign is taken after rounding, so -0.3 shows as "$0" and not "-$0".
            const QString want
                = (whole < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + QString::number(std::fabs(whole), 'f', 0);
            if (BusinessAmountText(shown) != want && ++bad < 30)
                ADD_FAILURE() << "text " << BusinessAmountText(shown).toStdString() << " want " << want.toStdString();
        }
    }
    EXPECT_EQ(compared, 20000);
}

} // namespace

namespace {
// Sums the after-tax monthly payments one by one, using the same monthly factor form as the
// pension model, and compares the total with the program's over random awards, lengths, taxes and
// rates.
TEST(CalculatorModels, AlimonyPresentValueAgainstModel)
{
    std::mt19937 rng(3);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int bad = 0;
    for (int i = 0; i < 20000; ++i) {
        const float awards[] = { 0.f, 12000.f, 30000.f, 1e9f, 12345.67f, -5000.f };
        float award = awards[pick(0, 5)];
        // A quarter of the cases use hundredths of a year, which seldom make whole months; the
        // rest are whole or quarter years.
        float years = pick(0, 3) == 0 ? float(pick(1, 400)) / 100.f : float(pick(1, 60)) / (pick(0, 1) ? 1.f : 4.f);
        const float taxes[] = { 0.f, 0.25f, 0.999f, 0.2f };
        float tax = taxes[pick(0, 3)];
        const float rates[] = { 0.f, 0.12f, 0.03f, 0.999f, 0.0001f };
        float rate = rates[pick(0, 4)];
        // An award of 12000 taxed at 0.25 gives 750 a month.
        float m = (award / 12.0f) * (1.0f - tax);
        float r = float(rate / 12.0);
        float months = float(12 * years);
        double sum = 0;
        // Part months are dropped: 0.3 years is 3.6 months and gives three payments, and 0.01
        // years gives none.
        for (int j = 1; j <= months; ++j)
            sum += m * std::pow(1.0 - r, j - 1);
        double got = AlimonyPresentValue(award, years, tax, rate);
        // The margin is far finer than float precision, so the monthly payment and rate must be
        // rounded to float just as the program does it.
        if (std::fabs(got - sum) > 1e-11 * std::max(1.0, std::fabs(sum)) && ++bad < 30)
            ADD_FAILURE() << "award " << award << " years " << years << " tax " << tax << " rate " << rate << " prog "
                          << got << " model " << sum;
    }
}
} // namespace
namespace {
float modelSubtraction(int group, bool joint, PensionAmounts a, PensionAmounts s)
{
    // A pension typed negative counts as none.
    auto kept = [](float x) { return std::max(x, 0.f); };
    float M = kept(a.MilRail), R = kept(a.Private), U = kept(a.Public), L = 67676;
    // Each spouse's amounts are raised to 0 before they are added, so a negative entry cannot
    // offset the other's pension. The joint limit is twice the single one.
    if (joint) {
        M = kept(a.MilRail) + kept(s.MilRail);
        R = kept(a.Private) + kept(s.Private);
        U = kept(a.Public) + kept(s.Public);
        L = 135352;
    }
    // A limit of 1 means no limit and 0 allows nothing; other values act as a cap.
    auto lim = [](float l, float x) { return l == 1 ? x : l == 0 ? 0.f : std::min(l, x); };
    // Here M and U count in full and only R is held to the room they leave. With M = 20000, U =
    // 30000 and R = 40000 the room is 17676 and the total 67676; with M + U = 80000 nothing of R
    // is added and the total is 80000.
    if (group == 0) {
        float rl = lim(L, R);
        float rest = L - (M + U);
        float priv = rest < 0 ? 0.f : std::min(rl, rest);
        return M + priv + U;
    }
    // Only M counts in full here; R and U share what remains. With M = 20000, R = 40000 and U =
    // 30000 the room is 47676, which gives 67676.
    if (group == 1 || group == 4 || group == 2 || group == 5) {
        float rl = lim(L, R), ul = lim(L, U);
        float rest = L - M;
        float other = rest < 0 ? 0.f : std::min(rl + ul, rest);
        return M + other;
    }
    return 0;
}
TEST(CalculatorModels, PensionSubtractionAgainstModel)
{
    std::mt19937 rng(4);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int bad = 0;
    for (int i = 0; i < 50000; ++i) {
        // Favours values on both limits, negatives, zero and very large amounts, where the choice
        // of branch or cap can change.
        auto amt = [&]() -> float {
            switch (pick(0, 7)) {
            case 0:
                return 0;
            case 1:
                return 67676;
            case 2:
                return 135352;
            case 3:
                return -float(pick(0, 50000));
            case 4:
                return float(pick(0, 200000)) + 0.37f;
            case 5:
                return 1;
            case 6:
                return 1e9f;
            default:
                return float(pick(0, 80000));
            }
        };
        // Braced lists are evaluated from left to right, so the draws reach the fields in a fixed
        // order.
        PensionAmounts a { amt(), amt(), amt() }, s { amt(), amt(), amt() };
        // Includes -1 and 3, for which the model gives 0.
        int group = pick(-1, 5);
        bool joint = pick(0, 1);
        float got = MichiganPensionSubtraction(int16_t(group), joint, a, s);
        float want = modelSubtraction(group, joint, a, s);
        // The margin covers float rounding of small sums. Near 1e9 neighbouring floats are 64
        // apart, so there both sides must give the same float.
        if (std::fabs(got - want) > 0.01f && ++bad < 30)
            ADD_FAILURE() << "group " << group << " joint " << joint << " a " << a.MilRail << "/" << a.Private << "/"
                          << a.Public << " s " << s.MilRail << "/" << s.Private << "/" << s.Public << " prog " << got
                          << " model " << want;
    }
}
}
