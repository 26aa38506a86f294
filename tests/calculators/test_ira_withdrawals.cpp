#include "calculators/IraWithdrawals.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

namespace {

IraEntries entries(const char* age, const char* end, const char* amount, const char* rate, const char* gain,
    const char* method = "Annuity")
{
    IraEntries e;
    e.CurrentAgeYrs = QString::fromLatin1(age);
    e.AgeEndYrs = QString::fromLatin1(end);
    e.IRAAmount = QString::fromLatin1(amount);
    e.InterestRate = QString::fromLatin1(rate);
    e.IraInterestRate = QString::fromLatin1(gain);
    const QString m = QString::fromLatin1(method);
    e.MethodAnnuity = m == QLatin1String("Annuity");
    e.MethodAmort = m == QLatin1String("Amortization");
    e.MethodMin = m == QLatin1String("LE");
    return e;
}

IraResult calculated(const IraEntries& e)
{
    IraKept kept;
    const auto refusal = CheckIraEntries(e, kept);
    EXPECT_FALSE(refusal) << (refusal ? refusal->message.toStdString() : "");
    const IraOutcome out = CalculateIra(kept);
    EXPECT_TRUE(out.result.has_value()) << out.refusal.message.toStdString();
    return out.result.value_or(IraResult {});
}

QStringList boxes(const IraResult& r)
{
    QStringList b;
    for (const QString& s : r.boxes)
        b << s;
    return b;
}

QStringList row(const IraResult& r, size_t n)
{
    QStringList cells;
    if (n >= r.rows.size()) return cells;
    for (const QString& s : r.rows[n].cells)
        cells << s;
    return cells;
}

const char* const AgeMessage = "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)";
const char* const EndMessage
    = "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 Years From Current Age)";

} // namespace

TEST(IraTables, TellingRowsMatchTheBuiltTables)
{
    const std::pair<int, float> le[] = { { 0, 82.4f }, { 18, 65.0f }, { 30, 53.3f }, { 40, 43.6f }, { 50, 34.2f },
        { 55, 29.6f }, { 59, 26.1f }, { 60, 25.2f }, { 70, 17.0f }, { 80, 10.2f }, { 90, 5.5f }, { 100, 2.9f },
        { 110, 1.1f }, { 111, 1.0f } };
    for (const auto& [age, value] : le)
        EXPECT_EQ(SingleLifeExpectancy(age), value) << age;
    const std::pair<int, double> q[] = { { 0, 0.001982 }, { 18, 0.000375 }, { 30, 0.000608 }, { 40, 0.000818 },
        { 50, 0.002409 }, { 59, 0.005101 }, { 60, 0.005509 }, { 70, 0.014519 }, { 80, 0.04201 }, { 90, 0.115518 },
        { 100, 0.241017 }, { 110, 0.590774 }, { 114, 0.900819 }, { 115, 1.0 } };
    for (const auto& [age, value] : q)
        EXPECT_DOUBLE_EQ(AnnuityMortalityRate(age), value) << age;
    // Whole tables: every age present, falling life expectancy.
    for (int age = 1; age <= 111; ++age)
        EXPECT_LT(SingleLifeExpectancy(age), SingleLifeExpectancy(age - 1)) << age;
    for (int age = 0; age <= 115; ++age)
        EXPECT_GT(AnnuityMortalityRate(age), 0) << age;
}

TEST(IraEntryCheck, EntriesMessagesAndFocus)
{
    struct Case {
        const char *age, *end, *amount, *rate, *gain;
        const char* focus; // nullptr when accepted
        const char* message;
    };
    const Case cases[] = {
        { "17.9", "60", "1000", "5", "6", "CurrentAgeYrs", AgeMessage },
        { "18", "60", "1000", "5", "6", nullptr, nullptr },
        { "59", "64", "1000", "5", "6", nullptr, nullptr },
        { "60", "66", "1000", "5", "6", "CurrentAgeYrs", AgeMessage },
        { "55", "60", "1000", "5", "6", nullptr, nullptr },
        { "55", "59.9", "1000", "5", "6", "AgeEndYrs", EndMessage },
        { "50", "56", "$100,000", "5", "6", nullptr, nullptr },
        { "50", "56", "100000 dollars", "5", "6", "IRAAmount", IraBalanceMessage },
        { "50", "56", "100000", "99.9", "6", nullptr, nullptr },
        { "50", "56", "100000", "100", "6", "InterestRate", IraRateMessage },
        { "50", "56", "100000", "-3", "6", nullptr, nullptr },
        { "50", "56", "100000", "5", "100", "IraInterestRate", IraGainMessage },
        { "50", "56", "100000", "5", "-20", nullptr, nullptr },
        // Two wrong entries: only the first is named.
        { "abc", "56", "x", "5", "6", "CurrentAgeYrs", AgeMessage },
        { "", "56", "100000", "5", "6", "CurrentAgeYrs", AgeMessage },
        { "50", "", "100000", "5", "6", "AgeEndYrs", EndMessage },
        { "50", "56", "", "5", "6", "IRAAmount", IraBalanceMessage },
        { "50", "56", "100000", "", "6", "InterestRate", IraRateMessage },
        { "50", "56", "100000", "5", "", "IraInterestRate", IraGainMessage },
        // The rates have nothing removed: a word after the number stays and is refused.
        { "50", "56", "100000", "5 pct", "6", "InterestRate", IraRateMessage },
        // Nor a "$" or ",", at which the number would end: "$5" would be kept
        // as 0 and "4,5" as 4, each a rate other than the one typed.
        { "50", "56", "100000", "$5", "6", "InterestRate", IraRateMessage },
        { "50", "56", "100000", "4,5", "6", "InterestRate", IraRateMessage },
        { "50", "56", "100000", "5", "6,5", "IraInterestRate", IraGainMessage },
        { "50,5", "56", "100000", "5", "6", "CurrentAgeYrs", AgeMessage },
        { "50", "1,000", "100000", "5", "6", "AgeEndYrs", EndMessage },
        // The discount is undefined at -100 and below.
        { "50", "56", "100000", "-100", "6", "InterestRate", IraRateMessage },
        { "50", "56", "100000", "-99.5", "6", nullptr, nullptr },
        // The end age stays within the life expectancy table, and a later
        // one is told the largest (it was told the least, 5 years on).
        { "50", "112", "100000", "5", "6", nullptr, nullptr },
        { "50", "112.3", "100000", "5", "6", "AgeEndYrs", IraEndAgeTooLateMessage },
        { "50", "113", "100000", "5", "6", "AgeEndYrs", IraEndAgeTooLateMessage },
        { "50", "40000", "100000", "5", "6", "AgeEndYrs", IraEndAgeTooLateMessage },
        { "50", "1e39", "100000", "5", "6", "AgeEndYrs", IraEndAgeTooLateMessage },
        // Any balance a single holds passes, past 2^24 too; past the single
        // range the balance has its plain message.
        { "50", "56", "$16,777,216", "5", "6", nullptr, nullptr },
        { "50", "56", "16777217", "5", "6", nullptr, nullptr },
        { "50", "56", "-16777217", "5", "6", nullptr, nullptr },
        { "50", "56", "$999,999,999,999", "5", "6", nullptr, nullptr },
        { "50", "56", "3e38", "5", "6", nullptr, nullptr },
        { "50", "56", "1e39", "5", "6", "IRAAmount", IraBalanceMessage },
        { "50", "56", "-1e39", "5", "6", "IRAAmount", IraBalanceMessage },
        { "50", "56", "$1e309", "5", "6", "IRAAmount", IraBalanceMessage },
        // Beyond single range.
        { "50", "56", "100000", "-1e39", "6", "InterestRate", IraRateMessage },
        { "50", "56", "100000", "5", "-1e39", "IraInterestRate", IraGainMessage },
    };
    for (const Case& c : cases) {
        IraKept kept;
        const auto refusal = CheckIraEntries(entries(c.age, c.end, c.amount, c.rate, c.gain), kept);
        const std::string what = std::string(c.age) + "/" + c.end + "/" + c.amount + "/" + c.rate + "/" + c.gain;
        if (!c.focus) {
            EXPECT_FALSE(refusal) << what;
            continue;
        }
        ASSERT_TRUE(refusal) << what;
        EXPECT_EQ(refusal->focus, QString::fromLatin1(c.focus)) << what;
        EXPECT_EQ(refusal->message, QString::fromLatin1(c.message)) << what;
    }
}

TEST(IraEntryCheck, KeptValues)
{
    IraKept kept;
    // Halves to the even number, after the range test.
    EXPECT_FALSE(CheckIraEntries(entries("18.5", "30", "$1,250.50", "4.5", "6", "LE"), kept));
    EXPECT_EQ(kept.IRAHolderAge, 18);
    EXPECT_EQ(kept.IRAEndAge, 30);
    EXPECT_EQ(kept.IRAWithdrawalYears, 12);
    EXPECT_EQ(kept.IRAStartBalance, 1250.5f);
    EXPECT_EQ(kept.IRAReasonableRate, 4.5f);
    EXPECT_EQ(kept.IRAMethod, QStringLiteral("LE"));

    // 59.5 passes and becomes 60; the end-age test uses the rounded age.
    EXPECT_FALSE(CheckIraEntries(entries("59.5", "65", "1000", "5", "6", "Amortization"), kept));
    EXPECT_EQ(kept.IRAHolderAge, 60);
    EXPECT_EQ(kept.IRAWithdrawalYears, 5);
    EXPECT_EQ(kept.IRAMethod, QStringLiteral("Amortization"));
    EXPECT_TRUE(CheckIraEntries(entries("59.5", "64.6", "1000", "5", "6"), kept));

    // The options are read amortization first.
    IraEntries both = entries("50", "56", "1000", "5", "6", "LE");
    both.MethodAmort = true;
    EXPECT_FALSE(CheckIraEntries(both, kept));
    EXPECT_EQ(kept.IRAMethod, QStringLiteral("Amortization"));

    // Values kept before a refusal stay.
    IraKept partial;
    EXPECT_TRUE(CheckIraEntries(entries("45", "52", "oops", "5", "6"), partial));
    EXPECT_EQ(partial.IRAHolderAge, 45);
    EXPECT_EQ(partial.IRAEndAge, 52);
    EXPECT_EQ(partial.IRAMethod, QStringLiteral("Annuity"));
    EXPECT_EQ(partial.IRAStartBalance, 0.0f);
}

// Fault mended: a balance pasted from a PDF statement or a mail with a
// no-break or thin blank ("$ 100,000.00") was refused, where the same text
// with a blank passed. Such a blank now counts as the blank it looks like.
TEST(IraEntryCheck, ABalancePastedWithNoBreakBlanksIsReadAsWithBlanks)
{
    struct Case {
        const char16_t* pasted;
        bool refused;
    };
    for (const Case c : { Case { u"$\u00A0100,000.00", false }, Case { u"100,000.00\u00A0", false },
             Case { u"\u2009$100,000\u202F", false }, Case { u"$ 100,000.00", false },
             Case { u"100\u00A0000", true }, Case { u"100 000", true } }) {
        IraEntries e = entries("50", "56", "", "5", "6");
        e.IRAAmount = QString::fromUtf16(c.pasted);
        IraKept kept;
        const auto refusal = CheckIraEntries(e, kept);
        const QByteArray name = e.IRAAmount.toUtf8().toPercentEncoding();
        ASSERT_EQ(refusal.has_value(), c.refused) << name.constData();
        if (refusal)
            EXPECT_EQ(refusal->focus, QStringLiteral("IRAAmount")) << name.constData();
        else
            EXPECT_EQ(kept.IRAStartBalance, 100000.0f) << name.constData();
    }
}

TEST(IraMethods, TheSixAmounts)
{
    struct Case {
        const char *age, *amount, *rate;
        QStringList expected;
    };
    const Case cases[] = {
        { "50", "100000", "5", { "$2,924", "$244", "$6,161", "$513", "$6,082", "$507" } },
        { "59", "500000", "3", { "$19,157", "$1,596", "$27,898", "$2,325", "$27,800", "$2,317" } },
    };
    for (const Case& c : cases) {
        const IraResult r = calculated(entries(c.age, "70", c.amount, c.rate, "6"));
        EXPECT_EQ(boxes(r), c.expected) << c.age;
    }
    const IraResult young = calculated(entries("18", "30", "250000", "4.5", "6"));
    EXPECT_EQ(young.lifeExpectancy, 65.0f);
    EXPECT_EQ(young.boxes[0], QStringLiteral("$3,846"));
    EXPECT_EQ(young.boxes[2], QStringLiteral("$11,933"));
    EXPECT_EQ(young.boxes[4], QStringLiteral("$11,580"));
    EXPECT_EQ(young.boxes[5], QStringLiteral("$965"));

    EXPECT_EQ(calculated(entries("59", "70", "500000", "3", "6")).lifeExpectancy, 26.1f);
    EXPECT_NEAR(calculated(entries("50", "56", "100000", "5", "6")).annuityFactor, 16.4426, 0.0001);
}

TEST(IraMethods, AmountsIgnoreMethodAndGain)
{
    const QStringList base = boxes(calculated(entries("50", "56", "100000", "5", "6", "Annuity")));
    for (const char* method : { "LE", "Amortization" })
        for (const char* gain : { "0", "-12", "40" })
            EXPECT_EQ(boxes(calculated(entries("50", "56", "100000", "5", gain, method))), base) << method << gain;
}

TEST(IraMethods, ZeroAndNegativeBalances)
{
    const IraResult zero = calculated(entries("50", "56", "0", "5", "6"));
    for (const QString& b : zero.boxes)
        EXPECT_EQ(b, QStringLiteral("$"));
    const IraResult negative = calculated(entries("50", "56", "-100000", "5", "6"));
    EXPECT_EQ(boxes(negative),
        QStringList({ "-$2,924", "-$244", "-$6,161", "-$513", "-$6,082", "-$507" }));
}

TEST(IraMethods, RateZeroGivesTheAmortizationLimit)
{
    // P / L at 0, and tiny rates reach it instead of 0 / 0.
    for (const char* rate : { "0", "1e-30", "0.0000001" }) {
        const IraResult r = calculated(entries("50", "56", "100000", rate, "6", "Amortization"));
        EXPECT_EQ(r.boxes[2], QStringLiteral("$2,924")) << rate;
        EXPECT_EQ(r.boxes[3], QStringLiteral("$244")) << rate;
        EXPECT_EQ(row(r, 0)[2], QStringLiteral("$2,924")) << rate;
        for (const IraRow& x : r.rows)
            EXPECT_TRUE(std::isfinite(x.end)) << rate;
    }
}

TEST(IraProjection, FirstRowsOfEachMethod)
{
    const IraResult amort = calculated(entries("50", "56", "100000", "5", "6", "Amortization"));
    ASSERT_EQ(amort.rows.size(), 6u);
    EXPECT_EQ(row(amort, 0), QStringList({ "50", "100,000", "$6,161", "5,964", "99,802" }));
    EXPECT_EQ(amort.caption, QStringLiteral("Projected IRA Account Balance/Yr (Amortization Method)"));
    EXPECT_EQ(row(amort, 5)[0], QStringLiteral("55"));

    const IraResult le = calculated(entries("50", "56", "100000", "5", "6", "LE"));
    EXPECT_EQ(row(le, 0), QStringList({ "50", "100,000", "$2,924", "6,071", "103,147" }));
    EXPECT_EQ(row(le, 1), QStringList({ "51", "103,147", "$3,098", "6,259", "106,309" }));
    EXPECT_EQ(le.caption, QStringLiteral("Projected IRA Account Balance/Yr (Minimum Withdrawal Method)"));

    const IraResult annuity = calculated(entries("50", "56", "100000", "5", "6", "Annuity"));
    EXPECT_EQ(row(annuity, 0), QStringList({ "50", "100,000", "$6,082", "5,966", "99,885" }));
    EXPECT_EQ(row(annuity, 1), QStringList({ "51", "99,885", "$6,082", "5,959", "99,762" }));
    EXPECT_EQ(annuity.caption, QStringLiteral("Projected IRA Account Balance/Yr (Annuity Method)"));
}

TEST(IraProjection, GainZeroShortestAndNegative)
{
    const IraResult flat = calculated(entries("59", "64", "500000", "3", "0", "LE"));
    ASSERT_EQ(flat.rows.size(), 5u); // the shortest projection
    EXPECT_EQ(row(flat, 0), QStringList({ "59", "500,000", "$19,157", "", "480,843" }));
    EXPECT_EQ(row(flat, 1), QStringList({ "60", "480,843", "$19,081", "", "461,762" }));

    // A balance spent below zero goes on with a minus sign.
    const IraResult spent = calculated(entries("50", "59", "100000", "50", "-50", "Amortization"));
    ASSERT_EQ(spent.rows.size(), 9u);
    EXPECT_LT(spent.rows.back().end, 0);
    EXPECT_TRUE(row(spent, 8)[4].startsWith(u'-'));
    EXPECT_TRUE(row(spent, 8)[1].startsWith(u'-'));
}

TEST(IraProjection, LongestLifeExpectancyRun)
{
    // 94 rows, the last at 111; every withdrawal read from the table.
    const IraResult r = calculated(entries("18", "112", "250000", "4.5", "5", "LE"));
    ASSERT_EQ(r.rows.size(), 94u);
    EXPECT_EQ(r.rows.back().age, 111);
    for (const IraRow& x : r.rows) {
        EXPECT_TRUE(std::isfinite(x.withdrawal));
        EXPECT_GT(x.withdrawal, 0);
    }
    // At 111 the life expectancy is 1: the whole start balance comes out.
    EXPECT_NEAR(r.rows.back().withdrawal, r.rows.back().begin, r.rows.back().begin * 1e-6);
}

TEST(IraProjection, NoInfiniteResultIsShown)
{
    IraKept kept;
    // A rate near -100 overflows the discount column.
    ASSERT_FALSE(CheckIraEntries(entries("18", "30", "100000", "-99.9999", "6", "Annuity"), kept));
    IraOutcome out = CalculateIra(kept);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.refusal.focus, QStringLiteral("InterestRate"));
    EXPECT_EQ(out.refusal.message, QString::fromLatin1(IraRateMessage));

    // The minimum method's withdrawal is a single: a balance grown past
    // what one holds gives no withdrawal, and the gain is named.
    ASSERT_FALSE(CheckIraEntries(entries("18", "112", "16777216", "5", "99", "LE"), kept));
    out = CalculateIra(kept);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.refusal.focus, QStringLiteral("IraInterestRate"));
    EXPECT_EQ(out.refusal.message, QString::fromLatin1(IraGainMessage));

    // A hugely negative gain swings the balance past any number.
    ASSERT_FALSE(CheckIraEntries(entries("18", "112", "100000", "5", "-1e30", "LE"), kept));
    out = CalculateIra(kept);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.refusal.focus, QStringLiteral("IraInterestRate"));
    EXPECT_EQ(out.refusal.message, QString::fromLatin1(IraGainMessage));
}

// Fault mended: the monthly gain rate was rounded to a single, and a
// half-million balance drifted a dollar within three years.
// Fault mended: balances past $16,777,216 and projected figures past nine
// digits were refused; every finite figure is now shown.
TEST(IraProjection, WorkedProjections)
{
    struct Case {
        const char *age, *end, *amount, *rate, *gain, *method;
        int row; // -1: the last row
        const char* cells[5];
        const char* nextBegin; // the next row's begin balance, or nullptr
    };
    const Case cases[] = {
        { "50", "55", "500000", "5", "10", "Annuity", 2, { "52", "542,619", "$30,409", "55,121", "567,331" }, "567,331" },
        { "50", "56", "20,000,000", "5", "6", "Annuity", 0,
            { "50", "20,000,000", "$1,216,354", "1,193,291", "19,976,937" }, nullptr },
        { "50", "55", "10000000", "5", "99", "Annuity", -1,
            { "54", "420,089,398", "$608,177", "667,080,569", "1,086,561,790" }, nullptr },
    };
    for (const Case& c : cases) {
        const IraResult r = calculated(entries(c.age, c.end, c.amount, c.rate, c.gain, c.method));
        const size_t n = c.row < 0 ? r.rows.size() - 1 : size_t(c.row);
        const QStringList cells = row(r, n);
        ASSERT_EQ(cells.size(), 5) << c.amount;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(cells[k].toStdString(), c.cells[k]) << c.amount << " column " << k;
        if (c.nextBegin) {
            EXPECT_EQ(row(r, n + 1)[1].toStdString(), c.nextBegin);
        }
    }
    const IraResult big = calculated(entries("50", "56", "20000000", "5", "6", "Annuity"));
    EXPECT_EQ(boxes(big), QStringList({ "$584,795", "$48,733", "$1,232,296", "$102,691", "$1,216,354", "$101,363" }));
}

// The largest figures: every one finite and written out in full.
TEST(IraProjection, FiguresPastNineDigitsAreShownWhole)
{
    struct Case {
        const char *age, *end, *amount, *rate, *gain, *method;
    };
    const Case cases[] = {
        { "40", "60", "4000000", "5", "40", "LE" },
        { "18", "112", "16777216", "99", "0", "Amortization" },
        { "50", "60", "100000", "5", "-5000", "Annuity" },
        { "18", "112", "16777216", "5", "60", "LE" },
        { "18", "112", "3e38", "5", "99", "Annuity" },
    };
    for (const Case& c : cases) {
        const IraResult r = calculated(entries(c.age, c.end, c.amount, c.rate, c.gain, c.method));
        int digits = 0;
        for (const IraRow& x : r.rows) {
            for (double v : { x.begin, x.withdrawal, x.gain, x.end })
                EXPECT_TRUE(std::isfinite(v)) << c.amount;
            for (const QString& cell : x.cells) {
                EXPECT_FALSE(cell.contains(QRegularExpression(QStringLiteral("[^-$,0-9]")))) << cell.toStdString();
                digits = std::max(digits, int(QString(cell).remove(QRegularExpression(QStringLiteral("[^0-9]"))).size()));
            }
        }
        EXPECT_GT(digits, 9) << c.amount << " " << c.gain << " " << c.method;
    }
}

// Fault mended: an amount a hair below zero showed as "-$" in a box and as a
// lone "-" in the table; rounded to zero it shows "$" alone, or nothing.
TEST(IraProjection, AnAmountRoundingToZeroHasNoMinusSign)
{
    const IraResult tiny = calculated(entries("50", "56", "-1", "5", "-6", "LE"));
    EXPECT_EQ(boxes(tiny), QStringList({ "$", "$", "$", "$", "$", "$" }));
    // -1 at the start: each row's withdrawal and gain round to zero, the
    // end balance stays -1.
    EXPECT_EQ(row(tiny, 0), QStringList({ "50", "-1", "$", "", "-1" }));
    // Still signed once it rounds to a dollar.
    const IraResult one = calculated(entries("50", "56", "-100", "5", "0", "LE"));
    EXPECT_EQ(boxes(one)[0], QStringLiteral("-$3"));
}
