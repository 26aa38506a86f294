// Random cases typed on the parenting-time window, each held against a model
// of the year's arithmetic written apart from the window's own: every child's
// nights as its box shows them, the family-size averages, the all-children
// row and the case window's summary, the formula's base support per family
// size, and the same after the case is saved and opened again.
#include "FakeSupportWindows.h"
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "app/Startup.h"
#include "casefile/CaseOpen.h"
#include "casefile/CaseRecord.h"
#include "casefile/CaseSave.h"
#include "childsupport/BaseSupportSchedule.h"
#include "childsupport/ChildSupport.h"
#include "common/SharedValues.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <random>
#include <gtest/gtest.h>

namespace {

// Single precision as the boxes' values are kept.
float F(long double x) { return static_cast<float>(x); }

// A value written with one decimal, as "##0.0" shows it: halves of the exact
// binary value go away from zero.
long double ShownTenths(float v)
{
    const long double x = static_cast<long double>(v) * 10; // exact in 64 bits
    return std::round(x) / 10;
}

// One decimal, halves of the exact binary value to the even tenth.
float EvenTenths(float v)
{
    const long double x = static_cast<long double>(v) * 10;
    const long double down = std::floor(x);
    long double whole = x - down > 0.5L ? down + 1 : x - down < 0.5L ? down : (std::fmod(down, 2) == 0 ? down : down + 1);
    return F(whole / 10);
}

struct Entry {
    int box = 0; // 0 claimant's nights, 1 other party's nights, 2 claimant's share, 3 other party's share
    QString text;
    long double value = 0;
};

// The claimant's nights the case takes from a child's entry: a typed count
// as typed, a derived one as its box shows it.
float ClaimNightsOf(const Entry& e)
{
    const float v = F(e.value);
    switch (e.box) {
    case 0: return v;
    case 1: return F(ShownTenths(F(365.0L - v)));
    case 2: {
        const float payer = F(365.0L - F(static_cast<long double>(v) * 365));
        return F(ShownTenths(F(365.0L - payer)));
    }
    default: return F(ShownTenths(F(365.0L - F(static_cast<long double>(v) * 365))));
    }
}

Entry RandomEntry(std::mt19937& rng)
{
    Entry e;
    e.box = int(rng() % 4);
    if (e.box < 2) {
        // Whole nights, tenths and the odd hundredth, the ends of the year too.
        const int kind = int(rng() % 10);
        const long hundredths = kind == 0 ? 0 : kind == 1 ? 36500 : long(rng() % 36501);
        const int places = int(rng() % 3);
        const long step = places == 0 ? 100 : places == 1 ? 10 : 1;
        const long h = hundredths / step * step;
        e.value = h / 100.0L;
        e.text = QString::number(double(e.value), 'f', places);
    } else {
        const long thousandths = long(rng() % 1001);
        e.value = thousandths / 1000.0L;
        e.text = QString::number(double(e.value), 'f', 3);
        if (e.text.startsWith(QStringLiteral("0."))) e.text.remove(0, 1);
    }
    return e;
}

VbTextBox* BoxOf(Form16& w, const Entry& e, int child)
{
    switch (e.box) {
    case 0: return w.ClaimDays[child];
    case 1: return w.PayerDays[child];
    case 2: return w.PercentOfTimeValue[child];
    default: return w.PayerPerCent[child];
    }
}

struct Model {
    std::array<float, 7> claimTier{}, payerTier{};
    float average = 0;
};

Model ModelOf(const std::vector<Entry>& entries, int minors)
{
    Model m;
    const int n = std::min(minors, 6);
    float sum = 0;
    for (int k = 1; k <= n; ++k) {
        sum = F(static_cast<long double>(sum) + ClaimNightsOf(entries[size_t(k - 1)]));
        m.claimTier[size_t(k)] = EvenTenths(F(static_cast<long double>(sum) / k));
        m.payerTier[size_t(k)] = EvenTenths(F(365.0L - m.claimTier[size_t(k)]));
    }
    m.average = F(static_cast<long double>(sum) / n);
    return m;
}

QString Tenths(long double v) { return QString::number(double(v), 'f', 1); }

// Types each child's entry into a case of the given minors and closes the
// window as the user does.
void TypeCase(Form1& f, const std::vector<Entry>& entries, int minors)
{
    f.NumChild->setText(QStringLiteral("9"));
    f.NumMinor->setText(QString::number(minors));
    Form16& w = forms().get<Form16>();
    w.Show();
    for (int i = 0; i < 6; ++i)
        for (VbTextBox* b : {w.ClaimDays[i], w.PayerDays[i], w.PercentOfTimeValue[i], w.PayerPerCent[i]})
            b->setText(QString());
    for (int i = 0; i < std::min(minors, 6); ++i) QTest::keyClicks(BoxOf(w, entries[size_t(i)], i)->edit(), entries[size_t(i)].text);
    forms().unload(w, 0);
}

// What the window and the case window show, and the formula's family sizes,
// against the model.
void ExpectModel(const std::vector<Entry>& entries, int minors, const std::string& what)
{
    const Model m = ModelOf(entries, minors);
    const auto& s = shared();
    const int n = std::min(minors, 6);
    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(s.ClaimTierNights[size_t(k)], m.claimTier[size_t(k)]) << what << " size " << k;
        EXPECT_EQ(s.PayerTierNights[size_t(k)], m.payerTier[size_t(k)]) << what << " size " << k;
        EXPECT_NEAR(double(s.ClaimTierNights[size_t(k)]) + s.PayerTierNights[size_t(k)], 365, 1e-4) << what;
    }
    Form1& f = forms().get<Form1>();
    const long double payer = F(365.0L - m.average);
    EXPECT_EQ(f.ClaimDays->Text(), Tenths(ShownTenths(F(365.0L - payer)))) << what;
    EXPECT_EQ(f.PayerDays->Text(), Tenths(ShownTenths(F(payer)))) << what;
    EXPECT_EQ(forms().get<Form16>().ClaimDays[6]->Text(), f.ClaimDays->Text()) << what;
    EXPECT_EQ(forms().get<Form16>().PayerDays[6]->Text(), f.PayerDays->Text()) << what;
}

} // namespace

TEST(ParentingTimeModel, RandomCasesTypedOnTheWindowMatchTheYearsArithmeticAndTheFormula)
{
    ScriptedUi& u = freshUi();
    Form1& f = forms().get<Form1>();
    f.Show();
    std::mt19937 rng(20261214);
    int cases = 0;
    for (int c = 0; c < 2000; ++c) {
        const int minors = 1 + int(rng() % 8);
        std::vector<Entry> entries;
        for (int i = 0; i < 6; ++i) entries.push_back(RandomEntry(rng));
        const std::string what = "case " + std::to_string(c) + " minors " + std::to_string(minors);
        TypeCase(f, entries, minors);
        ASSERT_TRUE(u.messages.empty()) << what << " " << u.messages.front().text.toStdString();
        ExpectModel(entries, minors, what);

        // The formula: each family size's base support from its own nights.
        FakeSupportWindows sw;
        sw.form5Visible = true;
        auto& s = shared();
        s.CustodyCode = QStringLiteral("Shared");
        s.ClaimMonthlyNet = F((rng() % 1200000) / 100.0L);
        s.PayerMonthlyNet = F((rng() % 1200000) / 100.0L);
        ApplySupportFormula();
        const int n = std::min(minors, 6);
        for (int k = 1; k <= n; ++k) {
            const long double po = F(GetBaseSupportObligation(s.ClaimMonthlyNet, s.PayerMonthlyNet, k));
            const long double pc = F(GetBaseSupportObligation(s.PayerMonthlyNet, s.ClaimMonthlyNet, k));
            const long double a = std::pow(static_cast<long double>(s.ClaimTierNights[size_t(k)]), 2.5L);
            const long double b = std::pow(static_cast<long double>(s.PayerTierNights[size_t(k)]), 2.5L);
            const long double expected = (a * po - b * pc) / (a + b);
            EXPECT_NEAR(TierBaseSupport(k), double(expected), 1e-3 + std::fabs(double(expected)) * 1e-6)
                << what << " size " << k;
            // It lies between the two parents' whole obligations.
            EXPECT_LE(double(TierBaseSupport(k)), double(po) + 1e-3) << what;
            EXPECT_GE(double(TierBaseSupport(k)), -double(pc) - 1e-3) << what;
        }
        EXPECT_EQ(s.BaseSupport, TierBaseSupport(n)) << what;
        EXPECT_EQ(s.ClaimFormulaNights, s.ClaimTierNights[size_t(n)]) << what;
        ++cases;
    }
    EXPECT_EQ(cases, 2000);
}

TEST(ParentingTimeModel, EveryChildsEntriesComeBackFromTheCaseFile)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    QTemporaryDir dir;
    Form1& f = forms().get<Form1>();
    f.Show();
    f.SharedOption->setValue(true);
    std::mt19937 rng(1412);
    for (int c = 0; c < 200; ++c) {
        // A run takes at most six; a file of more opens without averages.
        const int minors = 1 + int(rng() % 6);
        std::vector<Entry> entries;
        for (int i = 0; i < 6; ++i) entries.push_back(RandomEntry(rng));
        const std::string what = "case " + std::to_string(c) + " minors " + std::to_string(minors);
        TypeCase(f, entries, minors);
        ASSERT_TRUE(u.messages.empty()) << what;
        Form16& w = forms().get<Form16>();
        std::vector<QString> typed;
        for (int i = 0; i < 7; ++i)
            for (VbTextBox* b : {w.ClaimDays[i], w.PayerDays[i], w.PercentOfTimeValue[i], w.PayerPerCent[i]})
                typed.push_back(b->Text());
        const QString path = dir.filePath(QStringLiteral("case%1.ALM").arg(c));
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(casefile::WriteCaseRecord(GatherCaseValues()));
        }
        // Another case's nights in the window before the file is opened.
        TypeCase(f, {RandomEntry(rng), RandomEntry(rng), RandomEntry(rng), RandomEntry(rng), RandomEntry(rng),
                        RandomEntry(rng)},
            6);
        ASSERT_EQ(OpenCaseFile(path), OpenOutcome::Opened) << what;
        std::vector<QString> opened;
        for (int i = 0; i < 7; ++i)
            for (VbTextBox* b : {w.ClaimDays[i], w.PayerDays[i], w.PercentOfTimeValue[i], w.PayerPerCent[i]})
                opened.push_back(b->Text());
        EXPECT_EQ(opened, typed) << what;
        // The window is laid out for the opened case's children.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(w.ShareFrame[i]->Visible(), i < minors) << what << " frame " << i;
        ExpectModel(entries, minors, what + " opened");
        EXPECT_TRUE(u.messages.empty()) << what;
    }
}

namespace {

// A yearly schedule as the estimator's user types it, and the nights it
// gives, worked out here from the schedule alone.
struct Schedule {
    int school = 37, xmass = 2, breaks = 2, summer = 11;
    double perTwoWeeks = 7;
    int xmassChoice = 0, breakChoice = 0, summerChoice = 0; // continuation, halves, other (summer: +weeks 3)
    double xmassNights = 0, breakNights = 0, summerNights = 0, other = 0;
    int summerWeeksEach = 0;

    double Total() const
    {
        const double rotation = perTwoWeeks / 2; // nights a week on the school rotation
        auto holiday = [&](int choice, int weeks, double typed) {
            return choice == 0 ? weeks * rotation : choice == 1 ? 3.5 * weeks : typed;
        };
        double summerTotal = summerChoice == 0 ? summer * rotation
            : summerChoice == 1                ? 3.5 * summer
            : summerChoice == 2                ? summerNights
                                               : 7.0 * summerWeeksEach + (summer - 2 * summerWeeksEach) * rotation;
        return school * rotation + holiday(xmassChoice, xmass, xmassNights) + holiday(breakChoice, breaks, breakNights)
            + summerTotal + other;
    }
};

Schedule RandomSchedule(std::mt19937& rng)
{
    Schedule s;
    s.xmass = int(rng() % 4);
    s.breaks = int(rng() % 4);
    s.summer = int(rng() % 14);
    s.school = 52 - s.xmass - s.breaks - s.summer;
    s.perTwoWeeks = int(rng() % 29) / 2.0; // halves of a night up to 14
    s.xmassChoice = int(rng() % 3);
    s.breakChoice = int(rng() % 3);
    s.summerChoice = int(rng() % 4);
    s.xmassNights = int(rng() % (7 * s.xmass + 1));
    s.breakNights = int(rng() % (7 * s.breaks + 1));
    s.summerNights = int(rng() % (7 * s.summer + 1));
    s.summerWeeksEach = int(rng() % (s.summer / 2 + 1));
    s.other = int(rng() % 40);
    return s;
}

} // namespace

TEST(ParentingTimeModel, RandomSchedulesOnTheEstimatorGiveTheirNights)
{
    ScriptedUi& u = freshUi();
    Form17& f = forms().get<Form17>();
    f.Show();
    std::mt19937 rng(52);
    int shown = 0, refused = 0;
    for (int c = 0; c < 1500; ++c) {
        const Schedule s = RandomSchedule(rng);
        const std::string what = "schedule " + std::to_string(c);
        f.Clear->click();
        auto type = [](VbTextBox* b, double v) {
            b->setText(QString());
            QTest::keyClicks(b->edit(), QString::number(v));
        };
        type(f.SchoolWeeks, s.school);
        type(f.XMassWeeks, s.xmass);
        type(f.BreakWeeks, s.breaks);
        type(f.SummerWeeks, s.summer);
        type(f.SchoolNights, s.perTwoWeeks);
        VbOptionButton* const xmass[] = {f.XMassCon, f.XMassHalf, f.XMassOther};
        VbOptionButton* const breaks[] = {f.BreakCon, f.BreakHalf, f.BreakOther};
        VbOptionButton* const summer[] = {f.SummerCon, f.SummerHalf, f.SummerOther, f.SummerConPlus};
        QTest::mouseClick(xmass[s.xmassChoice]->button(), Qt::LeftButton);
        QTest::mouseClick(breaks[s.breakChoice]->button(), Qt::LeftButton);
        QTest::mouseClick(summer[s.summerChoice]->button(), Qt::LeftButton);
        if (s.xmassChoice == 2) type(f.XMassNights, s.xmassNights);
        if (s.breakChoice == 2) type(f.BreakNights, s.breakNights);
        if (s.summerChoice == 2) type(f.SummerNights, s.summerNights);
        if (s.summerChoice == 3) type(f.SummerConWeeks, s.summerWeeksEach);
        type(f.OtherNights, s.other);
        const size_t before = u.messages.size();
        f.OvernightCalc->click();
        const double total = s.Total();
        if (total > 365) {
            ASSERT_EQ(u.messages.size(), before + 1) << what;
            EXPECT_EQ(u.messages.back().text, QStringLiteral("Please ReCheck Your Entries. The Total Number Of Calculated "
                                                              "Overnights Is Greater Than 365 days."))
                << what;
            EXPECT_TRUE(f.TotalNights->Text().isEmpty()) << what;
            ++refused;
        } else {
            ASSERT_EQ(u.messages.size(), before) << what << ": " << u.messages.back().text.toStdString();
            QString expected = QString::number(total, 'f', 1);
            if (expected.startsWith(QStringLiteral("0."))) expected.remove(0, 1);
            EXPECT_EQ(f.TotalNights->Text(), expected) << what;
            ++shown;
        }
    }
    // Both outcomes came up often.
    EXPECT_GT(shown, 500);
    EXPECT_GT(refused, 20);
}
