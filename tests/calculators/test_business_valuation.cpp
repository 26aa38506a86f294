#include "calculators/BusinessValuation.h"
#include "common/Numbers.h"

#include <QStringList>

#include <cfloat>
#include <gtest/gtest.h>

namespace {

using Texts = std::array<QString, BusinessEntryCount>;

// Multiplier, fair salary, hard assets, receivables, likelihood,
// liabilities, income, expenses, tax rate.
Texts example()
{
    return { QStringLiteral("3"), QStringLiteral("80000"), QStringLiteral("50000"), QStringLiteral("20000"),
        QStringLiteral(".9"), QStringLiteral("10000"), QStringLiteral("300000"), QStringLiteral("150000"),
        QStringLiteral(".35") };
}

struct Shown {
    QString netAssets, netEarnings, value, postTax;
};

Shown valued(const Texts& texts)
{
    const BusinessEntryCheck check = CheckBusinessEntries(texts);
    EXPECT_EQ(check.refused, -1) << check.message.toStdString();
    const auto r = ValueBusiness(check.kept);
    if (!r) return {};
    return { BusinessAmountText(r->netAssets), BusinessAmountText(r->netEarnings), BusinessAmountText(r->value),
        BusinessAmountText(r->postTax) };
}

} // namespace

TEST(BusinessValuation, TheFourValues)
{
    const Shown s = valued(example());
    EXPECT_EQ(s.netAssets, QStringLiteral("$58000"));
    EXPECT_EQ(s.netEarnings, QStringLiteral("$150000"));
    EXPECT_EQ(s.value, QStringLiteral("$268000"));
    EXPECT_EQ(s.postTax, QStringLiteral("$194500"));
}

TEST(BusinessValuation, EarningsBelowTheSalaryLeaveNoGoodwill)
{
    Texts t = example();
    t[IncomeEntry] = QStringLiteral("100000");
    t[ExpensesEntry] = QStringLiteral("120000");
    const Shown s = valued(t);
    EXPECT_EQ(s.netEarnings, QStringLiteral("-$20000"));
    EXPECT_EQ(s.value, QStringLiteral("$58000"));
    EXPECT_EQ(s.postTax, QStringLiteral("$58000"));
}

TEST(BusinessValuation, DollarSignsCommasAndBlanksAreIgnored)
{
    Texts t = example();
    t[HardAssetsEntry] = QStringLiteral("$50,000");
    t[FairSalaryEntry] = QStringLiteral(" $80 000 ");
    const BusinessEntryCheck check = CheckBusinessEntries(t);
    ASSERT_EQ(check.refused, -1);
    EXPECT_EQ(check.kept[HardAssetsEntry], 50000.f);
    EXPECT_EQ(check.kept[FairSalaryEntry], 80000.f);
}

TEST(BusinessValuation, EveryBoundIncludedAndTheFirstRefusalDecides)
{
    struct Case {
        int entry;
        const char* text;
        bool passes;
    };
    const Case cases[] = {
        { MultiplierEntry, "5", true }, { MultiplierEntry, "5.25", false }, { MultiplierEntry, "1", true },
        { MultiplierEntry, "0.99", false }, { LikelihoodEntry, "1", true }, { LikelihoodEntry, "1.01", false },
        { LikelihoodEntry, "0", true }, { TaxRateEntry, "0.999", true }, { TaxRateEntry, "1", false },
        { TaxRateEntry, "0", true }, { FairSalaryEntry, "0", true }, { FairSalaryEntry, "-1", false },
        { HardAssetsEntry, "-$5", false }, { ReceivablesEntry, "", false }, { LiabilitiesEntry, "abc", false },
        { IncomeEntry, "1.2.3", false }, { ExpensesEntry, "$,", false }, { ExpensesEntry, "   ", false },
        // A number no single can hold is refused like one out of bounds.
        { IncomeEntry, "1E39", false },
    };
    const char* const messages[BusinessEntryCount] = {
        "Please ReEnter The Excess Earnings Multiplier With A Value Between 1 and 5",
        "Please ReEnter The Owner's Fair Market Salary.",
        "Please ReEnter The Value Of The Hard Assets.",
        "Please ReEnter The Business's Total Receivables.",
        "Please ReEnter The Likelihood (as a decimal between .00 and 1.00) Of Collecting The Receivables.",
        "Please ReEnter The Business's Total Liabilities.",
        "Please ReEnter The Business's Income Before Taxes and Expenses.",
        "Please ReEnter The Business's Total Expenses.",
        "Please ReEnter The Owner's Marginal Tax Rate (as a decimal between .00 and .99).",
    };
    for (const Case& c : cases) {
        Texts t = example();
        t[c.entry] = QString::fromLatin1(c.text);
        const BusinessEntryCheck check = CheckBusinessEntries(t);
        if (c.passes) {
            EXPECT_EQ(check.refused, -1) << c.entry << " " << c.text;
        } else {
            EXPECT_EQ(check.refused, c.entry) << c.text;
            EXPECT_EQ(check.message, QString::fromLatin1(messages[c.entry])) << c.text;
        }
    }
    // After "Clear Data" only the multiplier "3" is there: the fair salary is refused first.
    Texts cleared;
    cleared[MultiplierEntry] = QStringLiteral("3");
    EXPECT_EQ(CheckBusinessEntries(cleared).refused, FairSalaryEntry);
}

TEST(BusinessValuation, TheTaxRateIsJudgedAsTypedAndKeptAsASingle)
{
    Texts t = example();
    t[TaxRateEntry] = QStringLiteral("0.999");
    const BusinessEntryCheck check = CheckBusinessEntries(t);
    ASSERT_EQ(check.refused, -1);
    EXPECT_EQ(check.kept[TaxRateEntry], 0.999f);
    EXPECT_GT(double(check.kept[TaxRateEntry]), 0.999);
}

// Fault mended: results kept as singles overflowed to infinity unseen.
TEST(BusinessValuation, AResultBeyondASingleIsNoResult)
{
    std::array<float, BusinessEntryCount> kept {};
    kept[MultiplierEntry] = 3;
    kept[IncomeEntry] = 3e38f;
    // Goodwill 9E38 is beyond the largest single, about 3.4E38.
    EXPECT_FALSE(ValueBusiness(kept));
    // 3E38 of goodwill alone still fits.
    kept[MultiplierEntry] = 1;
    const auto fits = ValueBusiness(kept);
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->value, 3e38f);
}

// Fault mended: amounts past $16,777,216 were refused, so a practice with
// $17 million of income could not be valued at all. Every amount a single
// holds is valued; odd dollars above 2^24 round as a single does. Only an
// amount past the single range is refused, with its own message alone.
TEST(BusinessValuation, AmountsUpToTheSingleRangeAreValued)
{
    struct Case {
        int entry;
        const char* text;
        const char* shown[4]; // net assets, net earnings, value, post-tax; or the message
        bool refused;
    };
    const Case cases[] = {
        { IncomeEntry, "17,000,000", { "$58000", "$16850000", "$50368000", "$32759500" }, false },
        { IncomeEntry, "$17000001", { "$58000", "$16850000", "$50368000", "$32759500" }, false },
        { HardAssetsEntry, "$999,999,999", { "$1000008000", "$150000", "$1000217984", "$1000144512" }, false },
        { IncomeEntry, "100000000000000000000",
            { "$58000", "$100000002004088000000", "$300000006012263000000", "$195000005667190000000" }, false },
        { IncomeEntry, "3e38", { "Please ReEnter The Business's Income Before Taxes and Expenses." }, false },
        { FairSalaryEntry, "1e39", { "Please ReEnter The Owner's Fair Market Salary." }, true },
        { LiabilitiesEntry, "-1e39", { "Please ReEnter The Business's Total Liabilities." }, true },
    };
    for (const Case& c : cases) {
        Texts t = example();
        t[c.entry] = QString::fromLatin1(c.text);
        const BusinessEntryCheck check = CheckBusinessEntries(t);
        if (c.refused) {
            EXPECT_EQ(check.refused, c.entry) << c.text;
            EXPECT_EQ(check.message, QString::fromLatin1(c.shown[0])) << c.text;
            continue;
        }
        ASSERT_EQ(check.refused, -1) << c.text;
        const auto r = ValueBusiness(check.kept);
        if (!c.shown[1]) {
            // Passes the check, but three times it is past a single: no value.
            EXPECT_FALSE(r) << c.text;
            continue;
        }
        ASSERT_TRUE(r) << c.text;
        const QStringList shown { BusinessAmountText(r->netAssets), BusinessAmountText(r->netEarnings),
            BusinessAmountText(r->value), BusinessAmountText(r->postTax) };
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(shown[n].toStdString(), c.shown[n]) << c.text;
    }
    // The largest single written out to eight digits lies a shade above it
    // and rounds to it: a single holds it, so it is no refusal.
    {
        Texts largest = example();
        largest[LiabilitiesEntry] = QStringLiteral("340,282,350,000,000,000,000,000,000,000,000,000,000");
        const BusinessEntryCheck check = CheckBusinessEntries(largest);
        EXPECT_EQ(check.refused, -1) << check.message.toStdString();
        EXPECT_EQ(check.kept[LiabilitiesEntry], FLT_MAX);
    }
    // The largest amounts of the old limit everywhere: every result keeps its whole dollars.
    Texts t = example();
    t[MultiplierEntry] = QStringLiteral("5");
    for (int e : { FairSalaryEntry, LiabilitiesEntry, ExpensesEntry })
        t[e] = QStringLiteral("0");
    for (int e : { HardAssetsEntry, ReceivablesEntry, IncomeEntry })
        t[e] = QStringLiteral("16777216");
    t[LikelihoodEntry] = QStringLiteral("1");
    const Shown s = valued(t);
    EXPECT_EQ(s.netAssets, QStringLiteral("$33554432"));
    EXPECT_EQ(s.netEarnings, QStringLiteral("$16777216"));
    EXPECT_EQ(s.value, QStringLiteral("$117440512"));
}

TEST(BusinessValuation, BarsMoveTheMultiplierByQuarters)
{
    EXPECT_EQ(BarChange(1, 0), 0.25f);
    EXPECT_EQ(BarChange(0, 1), -0.25f);
    EXPECT_EQ(BarChange(1, -1), 0.5f);
    EXPECT_EQ(BarChange(-1, 1), -0.5f);
    struct Case {
        const char* text;
        float change;
        const char* out;
    };
    for (const Case c : { Case { "3", 0.25f, " 3.25" }, Case { " 3.25", -0.25f, " 3" }, Case { " 3", -0.25f, " 2.75" },
             Case { "4", 0.25f, " 4.25" }, Case { "1", -0.25f, " .75" }, Case { "", 0.5f, " .5" },
             Case { "abc", -0.25f, "-.25" } })
        EXPECT_EQ(MovedMultiplier(QString::fromLatin1(c.text), c.change), QString::fromLatin1(c.out)) << c.text;
}

// Fault mended: a multiplier pasted with a line end ahead of it ("\r\n3.5",
// shown as 3.5) passed the valuation's check as 3.5, but a bar's move read
// it again with Val, which stops at the carriage return, and wrote -.25.
TEST(BusinessValuation, ABarMovesAPastedMultiplierFromTheNumberItShows)
{
    struct Case {
        const char* text;
        float change;
        const char* out;
    };
    for (const Case c : { Case { "\r\n3.5", -0.25f, " 3.25" }, Case { "\r\n3.5\r\n", 0.25f, " 3.75" },
             Case { "\r3", 0.5f, " 3.5" }, Case { "$ 3", 0.25f, " 3.25" }, Case { "3.5\r\n", -0.5f, " 3" } }) {
        const QString text = QString::fromLatin1(c.text);
        std::array<QString, BusinessEntryCount> texts;
        texts.fill(QStringLiteral("0"));
        texts[MultiplierEntry] = text;
        const BusinessEntryCheck check = CheckBusinessEntries(texts);
        ASSERT_EQ(check.refused, -1) << c.text;
        EXPECT_EQ(MovedMultiplier(text, c.change), StrValue(double(check.kept[MultiplierEntry]) + double(c.change)))
            << c.text;
        EXPECT_EQ(MovedMultiplier(text, c.change), QString::fromLatin1(c.out)) << c.text;
    }
}

// Fault mended: net earnings a few cents below zero showed as "-$0".
TEST(BusinessValuation, CentsBelowZeroShowNoMinusSign)
{
    Texts t = example();
    t[IncomeEntry] = QStringLiteral("100.10");
    t[ExpensesEntry] = QStringLiteral("100.50");
    EXPECT_EQ(valued(t).netEarnings, QStringLiteral("$0"));
    t[ExpensesEntry] = QStringLiteral("100.70");
    EXPECT_EQ(valued(t).netEarnings, QStringLiteral("-$1"));
    EXPECT_EQ(BusinessAmountText(-20000), QStringLiteral("-$20000"));
    EXPECT_EQ(BusinessAmountText(0), QStringLiteral("$0"));
}
