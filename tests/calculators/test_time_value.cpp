#include "calculators/TimeValue.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The boxes of a type as the window shows them: three for types 1 and 2,
// four for the others.
FinSnapshot boxes(int16_t type, std::initializer_list<const char*> texts)
{
    FinSnapshot s;
    s.type = type;
    int i = 0;
    for (const char* t : texts) {
        s.text[i] = QString::fromLatin1(t);
        s.visible[i] = true;
        ++i;
    }
    return s;
}

QString answerOf(const FinOutcome& o) { return o.answer.value_or(QStringLiteral("<none>")); }
QString messageOf(const FinOutcome& o) { return o.message.value_or(QStringLiteral("<none>")); }

// A type, its boxes and the answer it must give, with no message and with
// the balance's note only.
struct Answer {
    int16_t type;
    std::initializer_list<const char*> entries;
    const char* answer;
};

void ExpectAnswers(std::initializer_list<Answer> cases)
{
    for (const Answer& c : cases) {
        const FinOutcome o = CalculateFinResult(boxes(c.type, c.entries));
        EXPECT_FALSE(o.message) << c.type << ": " << messageOf(o).toStdString();
        EXPECT_EQ(answerOf(o).toStdString(), c.answer) << "type " << c.type << ", " << c.entries.begin()[1];
        EXPECT_EQ(o.note.has_value(), c.type == 3);
    }
}

} // namespace

TEST(TimeValue, TheSevenAnswers)
{
    ExpectAnswers({
        { 1, { "100000", "360", "6" }, "599.55" },
        { 1, { "1000", "12", "6" }, "86.07" },
        { 1, { "1", "12", "6" }, ".09" },
        { 2, { "100000", "360", "599.55" }, "6.000" },
        { 2, { "1000", "1", "1010" }, "12.000" },
        { 3, { "100000", "360", "599.55", "12" }, "98,771.99" },
        { 4, { "10000", "10", "6", "12" }, "5,496.33" },
        { 5, { "100", "10", "12", "6" }, "16,469.87" },
        { 6, { "1000", "20", "12", "6" }, "139,580.77" },
        { 7, { "10000", "10", "6", "4" }, "18,140.18" },
    });
}

TEST(TimeValue, TheBalanceNoteHasTwoBlanksBeforeItsThirdDollar)
{
    const FinOutcome o = CalculateFinResult(boxes(3, { "100000", "360", "599.55", "12" }));
    ASSERT_TRUE(o.note);
    EXPECT_EQ(*o.note,
        QStringLiteral("Of a total of $7,194.60 paid so far: $5,966.59 is interest portion,  $1,228.01 is principal "
                       "portion."));
}

TEST(TimeValue, EntryChecksRunOverTheShownBoxesInOrderZeroFirst)
{
    struct Case {
        std::initializer_list<const char*> entries;
        int focus;
        const char* message;
    };
    const Case cases[] = {
        { { "", "360", "6" }, 0, FinMessages::ZeroEntry },
        { { "   ", "360", "6" }, 0, FinMessages::ZeroEntry },
        { { "0", "360", "6" }, 0, FinMessages::ZeroEntry },
        { { "0.00", "360", "6" }, 0, FinMessages::ZeroEntry },
        { { ".", "360", "6" }, 0, FinMessages::ZeroEntry },
        { { "1.2.3", "360", "6" }, 0, FinMessages::InvalidEntry },
        { { "1000 ", "360", "6" }, 0, FinMessages::InvalidEntry },
        { { " 1000", "360", "6" }, 0, FinMessages::InvalidEntry },
        { { "1000", "1.2.3", "" }, 1, FinMessages::InvalidEntry }, // the first failing box decides
        { { "1000", "360", "0" }, 2, FinMessages::ZeroEntry },
        // The zero test comes first: "0.0.0" reads as 0.
        { { "0.0.0", "360", "6" }, 0, FinMessages::ZeroEntry },
    };
    for (const Case& c : cases) {
        const FinOutcome o = CalculateFinResult(boxes(1, c.entries));
        EXPECT_EQ(messageOf(o), QString::fromLatin1(c.message)) << *c.entries.begin();
        EXPECT_EQ(o.focusBox, c.focus) << *c.entries.begin();
        EXPECT_FALSE(o.answer);
    }
    // A hidden box is not checked: type 1 leaves Text4 out.
    FinSnapshot s = boxes(1, { "100000", "360", "6" });
    s.text[3] = QStringLiteral("not checked");
    EXPECT_EQ(answerOf(CalculateFinResult(s)), QStringLiteral("599.55"));
}

TEST(TimeValue, AnOptionPeriodBeyondTheMortgageIsRefusedBeforeAnySearch)
{
    // Payments of 1 could never repay 100000, so a search would fail: the
    // option-period message shows it was never run.
    const FinOutcome o = CalculateFinResult(boxes(3, { "100000", "360", "1", "361" }));
    EXPECT_EQ(messageOf(o), QString::fromLatin1(FinMessages::PeriodTooLong));
    EXPECT_EQ(o.focusBox, -1);
    // K equal to n passes: everything is paid, nothing is left.
    EXPECT_EQ(answerOf(CalculateFinResult(boxes(3, { "1000", "1", "1010", "1" }))), QStringLiteral("0.00"));
}

TEST(TimeValue, PaymentsBelowTheLoanAreRefused)
{
    // 12 x 80 = 960 < 1000: the rate is a little below 0 and found, from
    // 0.005 in a few steps.
    EXPECT_EQ(messageOf(CalculateFinResult(boxes(2, { "1000", "12", "80" }))),
        QString::fromLatin1(FinMessages::NoValidAnswer));
    EXPECT_EQ(messageOf(CalculateFinResult(boxes(3, { "1000", "12", "80", "6" }))),
        QString::fromLatin1(FinMessages::NoValidAnswer));
    // 12 x 1 against 100000: the root lies near -0.6, where the relation is so
    // steep that the first step from every guess lands below -1.
    EXPECT_EQ(messageOf(CalculateFinResult(boxes(2, { "100000", "12", "1" }))),
        QString::fromLatin1(FinMessages::IllogicalRate));
}

TEST(TimeValue, TheSearchTriesTheGuessesFromAHalfPercentTo99AndAHalf)
{
    int tried = 0;
    EXPECT_FALSE(SearchLoanRate(100000, 12, 1, &tried));
    EXPECT_EQ(tried, 199);
    const auto r = SearchLoanRate(1000, 1, 1010, &tried);
    ASSERT_TRUE(r);
    EXPECT_EQ(tried, 1);
    EXPECT_NEAR(*r, 0.01, 1e-12);
}

TEST(TimeValue, NoTypeChosenShowsAnEmptyAnswerWithoutChecks)
{
    FinSnapshot none; // FinCalcType 0, no box shown
    const FinOutcome o = CalculateFinResult(none);
    EXPECT_FALSE(o.message);
    EXPECT_FALSE(o.answer);
    EXPECT_FALSE(o.note);
}

TEST(TimeValue, ATypeWithItsBoxesHiddenReadsZerosAndFails)
{
    // A reopened window keeps FinCalcType but shows no box: nothing is
    // checked and every entry reads as 0; nothing comes out as inf or nan.
    for (int16_t type = 1; type <= 7; ++type) {
        FinSnapshot s;
        s.type = type;
        const FinOutcome o = CalculateFinResult(s);
        const char* expected = type == 2 || type == 3 ? FinMessages::IllogicalRate : FinMessages::NoValidAnswer;
        EXPECT_EQ(messageOf(o), QString::fromLatin1(expected)) << type;
        EXPECT_FALSE(o.answer) << type;
    }
}

TEST(TimeValue, AResultThatIsNoFiniteNumberIsRefused)
{
    // (1.5)^(12 x 10000) overflows a double.
    EXPECT_EQ(messageOf(CalculateFinResult(boxes(7, { "1000", "10000", "600", "12" }))),
        QString::fromLatin1(FinMessages::NoValidAnswer));
    EXPECT_EQ(messageOf(CalculateFinResult(boxes(5, { "1000", "10000", "12", "600" }))),
        QString::fromLatin1(FinMessages::NoValidAnswer));
    // A mortgage of 1E+300 repaid by 12 payments of 6: no guess finds a rate.
    const std::string huge = "1" + std::string(300, '0');
    EXPECT_EQ(messageOf(CalculateFinResult(boxes(2, { huge.c_str(), "12", "6" }))),
        QString::fromLatin1(FinMessages::IllogicalRate));
    // 1E+300 at 600% a year for 10 years overflows.
    EXPECT_EQ(messageOf(CalculateFinResult(boxes(7, { huge.c_str(), "10", "600", "1" }))),
        QString::fromLatin1(FinMessages::NoValidAnswer));
}

// Fault mended: over a long term Newton's step from every guess overshot a
// small rate to below 0, and loans that repay more than they lend, or
// exactly what they lend, were refused as an illogical rate.
TEST(TimeValue, ASmallRateOverALongTermIsFound)
{
    struct Case {
        int16_t type;
        std::initializer_list<const char*> entries;
        const char* answer;
    };
    const Case cases[] = {
        { 2, { "100000", "1200", "87.57" }, ".100" }, // 0.0999 % over 100 years
        { 2, { "100000", "2400", "96.39" }, "1.000" },
        { 2, { "100000", "3600", "277.78" }, "3.333" },
        { 2, { "1000", "100000", ".01" }, ".000" }, // interest free
        { 3, { "100000", "1200", "87.57", "600" }, "51,248.85" },
        { 3, { "1000", "100000", ".01", "50000" }, "500.00" },
    };
    for (const Case& c : cases) {
        const FinOutcome o = CalculateFinResult(boxes(c.type, c.entries));
        EXPECT_FALSE(o.message) << messageOf(o).toStdString();
        EXPECT_EQ(answerOf(o), QString::fromLatin1(c.answer)) << *c.entries.begin() << " " << c.entries.begin()[1];
    }
    const FinOutcome o = CalculateFinResult(boxes(3, { "100000", "1200", "87.57", "600" }));
    ASSERT_TRUE(o.note);
    EXPECT_EQ(*o.note,
        QStringLiteral("Of a total of $52,542.00 paid so far: $3,790.85 is interest portion,  $48,751.15 is principal "
                       "portion."));
    // Payments that repay less than the loan are still refused.
    const FinOutcome short_ = CalculateFinResult(boxes(2, { "100000", "3600", "27" }));
    EXPECT_TRUE(short_.message);
    EXPECT_FALSE(short_.answer);
}

// Fault mended: the balance summed the interest payment by payment, so a
// trillion payments froze the program.
TEST(TimeValue, ATrillionPaymentsAnswerAtOnce)
{
    // Payments of .0006 on .1 over a practically endless term: the rate is
    // .0006 / .1 a month and after all of them nothing is left.
    const FinOutcome o = CalculateFinResult(boxes(3, { ".1", "1000000000000", ".0006", "1000000000000" }));
    ASSERT_FALSE(o.message) << messageOf(o).toStdString();
    ASSERT_TRUE(o.answer);
    const double balance = o.answer->toDouble();
    EXPECT_LT(std::abs(balance), 1.0) << o.answer->toStdString();
    ASSERT_TRUE(o.note);
    EXPECT_TRUE(o.note->startsWith(QStringLiteral("Of a total of $600,000,000.00 paid so far: $")))
        << o.note->toStdString();
    EXPECT_TRUE(o.note->endsWith(QStringLiteral("  $0.10 is principal portion."))) << o.note->toStdString();
    // Payments of 600 pay 600,000,000,000,000 in all, and the note shows it.
    const FinOutcome big = CalculateFinResult(boxes(3, { "100000", "1000000000000", "600", "1000000000000" }));
    ASSERT_FALSE(big.message) << messageOf(big).toStdString();
    ASSERT_TRUE(big.answer && big.note);
    EXPECT_LT(std::abs(QString(*big.answer).remove(u',').toDouble()), 1.0) << big.answer->toStdString();
    EXPECT_TRUE(big.note->startsWith(QStringLiteral("Of a total of $600,000,000,000,000.00 paid so far: $")))
        << big.note->toStdString();
}

// Fault mended: over tens of millions of payments the rate search stopped
// near 0, where a step is below its tolerance however far the rate is, and
// answered 0 % (and a balance as if interest free). Payments of 200 on
// 80,000 over a practically endless term are the interest alone: 0.25 % a
// month, 3 % a year, and the loan is still owed in full.
TEST(TimeValue, AnEndlessTermFindsTheRateOfItsInterest)
{
    ExpectAnswers({
        { 2, { "80000", "10000000", "200" }, "3.000" }, // found before, as ever
        { 2, { "80000", "300000000", "200" }, "3.000" },
        { 2, { "80000", "1000000000000", "200" }, "3.000" },
        { 2, { "8888886460060548", "8888888600652", "22222222222222" }, "3.000" },
        { 3, { "80000", "300000000", "200", "12" }, "80,000.00" },
    });
}

// Fault mended: answers past 999,999,999.99 were refused. Every answer a
// single can hold is given in full (the window draws a long one smaller);
// one past the single range is refused like an overflow.
TEST(TimeValue, AnswersPastNineDigitsAreGivenInFull)
{
    struct Case {
        int16_t type;
        std::initializer_list<const char*> entries;
        const char* answer; // nullptr: refused as no valid answer
    };
    const Case cases[] = {
        { 7, { "1000000000", "1", "6", "1" }, "1,060,000,000.00" },
        { 7, { "999999998", "1", ".00000001", "1" }, "999,999,998.10" },
        { 7, { "999999999.995", "1", ".00000001", "1" }, "1,000,000,000.10" },
        { 5, { "1000000", "40", "12", "12" }, "11,882,420,235.35" },
        { 6, { "1000000000", "1", "1", "1" }, "990,099,009.90" },
        { 6, { "2000000000", "1", "1", "1" }, "1,980,198,019.80" },
        { 4, { "5000000000", "1", "1", "1" }, "4,950,495,049.50" },
        { 1, { "999999999999", "360", "6" }, "5,995,505,251.52" },
        { 2, { "1", "1", "2" }, "1,200.000" },
        // 8.9E+51: past what a single holds.
        { 7, { "999999999", "100", "99", "365" }, nullptr },
    };
    for (const Case& c : cases) {
        const FinOutcome o = CalculateFinResult(boxes(c.type, c.entries));
        if (c.answer) {
            EXPECT_EQ(answerOf(o).toStdString(), c.answer) << messageOf(o).toStdString();
            continue;
        }
        EXPECT_EQ(messageOf(o), QString::fromLatin1(FinMessages::NoValidAnswer)) << "type " << c.type << " " << answerOf(o).toStdString();
        EXPECT_FALSE(o.answer);
        EXPECT_FALSE(o.note);
    }
    // The payments total more than a billion; the balance and the note are shown.
    const FinOutcome paid = CalculateFinResult(boxes(3, { "1000000000", "12", "100000000", "12" }));
    ASSERT_TRUE(paid.answer && paid.note) << messageOf(paid).toStdString();
    EXPECT_TRUE(paid.note->startsWith(QStringLiteral("Of a total of $1,200,000,000.00 paid so far: $")));
}

TEST(TimeValue, InterestPaidIsTheClosedFormOfTheSchedule)
{
    // One payment of a one-period loan at 1%: 10 of interest.
    EXPECT_NEAR(InterestPaid(1000, 1, 0.01, 1), 10, 1e-9);
    // Two periods at 10%: payment 576.19..., interest 100 then 42.38...
    const double A = 1000 * 0.1 / (1 - 1 / 1.21);
    EXPECT_NEAR(InterestPaid(1000, 2, 0.1, 1), 100, 1e-9);
    EXPECT_NEAR(InterestPaid(1000, 2, 0.1, 2), 100 + 0.1 * (1000 * 1.1 - A), 1e-9);
    EXPECT_EQ(InterestPaid(1000, 12, 0, 6), 0);
    EXPECT_NEAR(InterestPaid(1000, 12, 0.01, 0), 0, 1e-9);
}

// Fault mended: ((1 + r)^n - 1) / r cancelled at tiny rates.
TEST(TimeValue, TinyRatesGiveTheRateFreeAnswers)
{
    struct Case {
        int16_t type;
        std::initializer_list<const char*> entries;
        const char* answer;
    };
    const Case cases[] = {
        { 6, { "1000", "20", "12", "0.000000000001" }, "240,000.00" },
        { 6, { "1000", "20", "12", "0.00000000000001" }, "240,000.00" },
        { 5, { "1000", "20", "12", "0.000000000001" }, "240,000.00" },
        { 1, { "1000", "12", "0.000000000001" }, "83.33" },
        { 1, { "1000", "12", "0.0000000000001" }, "83.33" },
        { 4, { "1000", "20", "0.000000000001", "12" }, "1,000.00" },
        { 7, { "1000", "20", "0.000000000001", "12" }, "1,000.00" },
    };
    for (const Case& c : cases) {
        const FinOutcome o = CalculateFinResult(boxes(c.type, c.entries));
        EXPECT_FALSE(o.message) << c.type << ": " << messageOf(o).toStdString();
        EXPECT_EQ(answerOf(o), QString::fromLatin1(c.answer)) << "type " << c.type << " " << *(c.entries.end() - 1);
    }
}

// Over a term long enough that (1 + r)^n passes the double range the
// payment is the interest alone, as the present value of such withdrawals
// is w / i; it was refused as though no payment could be found.
TEST(TimeValue, AnEndlessTermPaysTheInterest)
{
    struct Case {
        std::initializer_list<const char*> entries;
        const char* answer;
    };
    const Case cases[] = {
        { { "100000", "219001", "6" }, "500.00" },
        { { "1", "219001", "25" }, ".02" },
        { { "12345.67", "31201", "99" }, "1,018.52" },
        // Short of the range the closed form was already right.
        { { "100000", "360", "6" }, "599.55" },
    };
    for (const Case& c : cases) {
        const FinOutcome o = CalculateFinResult(boxes(1, c.entries));
        EXPECT_FALSE(o.message) << messageOf(o).toStdString();
        EXPECT_EQ(answerOf(o), QString::fromLatin1(c.answer)) << *c.entries.begin();
    }
}

TEST(TimeValue, TheKeyFilterAndTheAmountTest)
{
    for (char c : std::string("0123456789 .\b"))
        EXPECT_EQ(FilterAmountKey(c), c) << int(c);
    for (char c : std::string("a-,$+eE\t\r\x1b"))
        EXPECT_EQ(FilterAmountKey(c), 0) << int(c);

    struct Case {
        const char* text;
        bool amount;
    };
    for (const Case c : { Case { "12.5", true }, Case { ".", true }, Case { "12", true }, Case { "1.2.3", false },
             Case { " 12", false }, Case { "12 ", false }, Case { "", false }, Case { "   ", false },
             Case { "1,000", false }, Case { "-5", false } })
        EXPECT_EQ(IsAmountEntry(QString::fromLatin1(c.text)), c.amount) << c.text;
}

// Faults mended: a loan repaid by exactly its amount has a rate of 0, which
// the search settled a hair below 0 and so refused as "no valid answer"; and
// a balance a hair below zero showed as -0.00.
TEST(TimeValue, AnInterestFreeLoanAndAZeroBalance)
{
    EXPECT_EQ(answerOf(CalculateFinResult(boxes(2, { "1200", "12", "100" }))), QStringLiteral(".000"));
    // Half paid at 0%: 600 left, no interest.
    const FinOutcome half = CalculateFinResult(boxes(3, { "1200", "12", "100", "6" }));
    EXPECT_EQ(answerOf(half), QStringLiteral("600.00")) << messageOf(half).toStdString();
    EXPECT_EQ(half.note.value_or(QString()),
        QStringLiteral("Of a total of $600.00 paid so far: $0.00 is interest portion,  $600.00 is principal portion."));
    // All of 100000 repaid by the exact payment of 6%: 599.5505 (to four
    // places) a month leaves less than a cent either way.
    const FinOutcome paid = CalculateFinResult(boxes(3, { "100000", "360", "599.5505", "360" }));
    EXPECT_EQ(answerOf(paid), QStringLiteral("0.00")) << messageOf(paid).toStdString();
}

// Fault mended: the rate search took the series of the annuity factor for a
// small rate whenever n x r was small, so a fraction of a payment gave the
// series' rate at any rate (276% a year showed as 240.000).
TEST(TimeValue, AFractionOfAPaymentFindsTheRateOfItsRelation)
{
    struct Case {
        double n, monthly; // payments, and the rate a month that repays the loan
        const char* answer;
    };
    const Case cases[] = {
        { 0.0000001, 0.23, "276.000" },
        { 0.0000001, 1, "1,200.000" },
        { 0.000001, 0.1, "120.000" },
        { 0.5, 0.05, "60.000" },
        { 3, 0.0000000001, ".000" },
    };
    for (const Case& c : cases) {
        // The loan that one payment of 1 a period repays at the rate.
        const double loan = -std::expm1(-c.n * std::log1p(c.monthly)) / c.monthly;
        FinSnapshot s = boxes(2, { "", "", "1" });
        s.text[0] = QString::number(loan, 'f', 30);
        s.text[1] = QString::number(c.n, 'f', 7);
        const FinOutcome o = CalculateFinResult(s);
        EXPECT_EQ(answerOf(o).toStdString(), c.answer) << c.n << " " << messageOf(o).toStdString();
    }
}

// Fault mended: the balance note rounded its figures in binary before the
// pattern saw them, so a total of payments that is an exact half cent went
// down where every other answer of the window goes up.
TEST(TimeValue, TheBalanceNoteRoundsHalfCentsAsTheOtherAnswers)
{
    struct Case {
        std::initializer_list<const char*> entries;
        const char* total; // the "Of a total of $" figure
    };
    const Case cases[] = {
        // 12.5 payments: the fraction counts in the total paid.
        { { "999999", "36", "36343.27", "12.5" }, "454,290.88" },
        { { "12345.67", "24", "524.05", "12.5" }, "6,550.63" },
        { { "1000", "480", "10.03", "12.5" }, "125.38" },
        // A payment typed to a tenth of a cent.
        { { "100000", "360", "599.555", "1" }, "599.56" },
    };
    for (const Case& c : cases) {
        const FinOutcome o = CalculateFinResult(boxes(3, c.entries));
        ASSERT_TRUE(o.note) << messageOf(o).toStdString();
        const QString prefix = QStringLiteral("Of a total of $") + QString::fromLatin1(c.total) + u' ';
        EXPECT_TRUE(o.note->startsWith(prefix)) << o.note->toStdString();
    }
}
