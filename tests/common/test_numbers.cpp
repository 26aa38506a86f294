/*
 * Checks how typed amounts become numbers, how numbers are rounded and how they turn back into
 * text, mostly through tables of inputs with the results expected. Two of the cleaners work in
 * place and fill the freed end with NULs, and the readers stop at the first NUL, so a cleaned text
 * can go straight to IsNumeric or Val. The rounding rules differ on purpose: CIntHalfEven,
 * CLngHalfEven and RoundHalfEven take ties to the even neighbour, while RoundDollars and
 * FormatNumber take them away from zero. The tests share no state, and a failed EXPECT lets the
 * rest of its table run.
 */
#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A text with embedded NULs, as the cleaner leaves it.
QString withNuls(const char* text, int nuls)
{
    // The NULs are added by count, because a C string handed to fromLatin1 ends at its first NUL.
    // withNuls("12", 2) is four characters long and so differs from a plain "12" when compared.
    return QString::fromLatin1(text) + QString(nuls, QChar(0));
}

// Makes the padding visible: a message printed through a char pointer would end at the first NUL.
// "5" with two NULs comes out as "5<NUL><NUL>", so a wrong count of NULs shows in the failure too.
QString shown(const QString& s)
{
    // replace() changes the string it is called on, so it works on a copy and leaves the caller's
    // text alone.
    QString out = s;
    return out.replace(QChar(0), QStringLiteral("<NUL>"));
}

} // namespace

// The characters kept move to the front and a NUL fills each place freed. "$1,234.56" has 9
// characters; without the dollar sign and the comma 7 remain, followed by 2 NULs. Blanks go as
// well, but the minus and the point stay, wherever they stand.
TEST(RemoveCurrencyChars, KeepsLengthAndPadsWithNuls)
{
    struct Case { const char* in; QString out; };
    const Case cases[] = {
        {"$1,234.56", withNuls("1234.56", 2)},
        {"1 000", withNuls("1000", 1)},
        {"$$", withNuls("", 2)},
        {"12-3", QStringLiteral("12-3")},
        {"", QString()},
        {"$1,234 ", withNuls("1234", 3)},
        {" $ ,5", withNuls("5", 4)},
        {"-$2,500.", withNuls("-2500.", 2)},
    };
    for (const Case& c : cases) {
        QString entry = QString::fromLatin1(c.in);
        RemoveCurrencyChars(entry);
        EXPECT_EQ(shown(entry), shown(c.out)) << c.in;
        // The inputs hold no NUL and Latin-1 gives one character per byte, so strlen is the length
        // the text must still have after cleaning.
        EXPECT_EQ(entry.size(), qsizetype(std::strlen(c.in))) << c.in;
    }
}

// Ties the cleaner to its readers: the padding must not make a good number unreadable. "$$"
// becomes nothing but NULs, which reads like an empty text, so it is no number and Val gives 0.
TEST(RemoveCurrencyChars, CleanedTextReadsUpToTheFirstNul)
{
    QString entry = QStringLiteral("$1,234.56");
    RemoveCurrencyChars(entry);
    EXPECT_TRUE(IsNumeric(entry));
    EXPECT_DOUBLE_EQ(Val(entry), 1234.56);

    QString dollars = QStringLiteral("$$");
    RemoveCurrencyChars(dollars);
    EXPECT_FALSE(IsNumeric(dollars));
    EXPECT_EQ(Val(dollars), 0.0);
}

// Unlike RemoveCurrencyChars, this takes the set of characters from the caller, so a blank stays
// unless it is listed: "$ 5," becomes " 5" and two NULs.
TEST(RemoveCharsInPlace, DropsOnlyTheGivenCharactersAndPadsWithNuls)
{
    struct Case { const char* in; QString out; };
    const QString dollarsAndCommas = QStringLiteral("$,");
    const Case cases[] = {
        {"$1,234.50", withNuls("1234.50", 2)},
        {"$$5", withNuls("5", 2)},
        {"1 000", QStringLiteral("1 000")}, // blanks stay
        {"12", QStringLiteral("12")},
        {"", QString()},
        {"$ 5,", withNuls(" 5", 2)},
    };
    for (const Case& c : cases) {
        QString entry = QString::fromLatin1(c.in);
        RemoveCharsInPlace(entry, dollarsAndCommas);
        EXPECT_EQ(shown(entry), shown(c.out)) << c.in;
        EXPECT_EQ(entry.size(), qsizetype(std::strlen(c.in))) << c.in;
    }
}

// Here the result is a shorter text without padding. The set is compared character by character
// and by case, so "*" and "?" are no wildcards and removing "a" leaves "A". An empty set removes
// nothing.
TEST(StripChars, RemovesEachCharacterExactly)
{
    EXPECT_EQ(StripChars(QStringLiteral("Smith/Jones: 2026?"), QStringLiteral("\\/:*?<>|")), QStringLiteral("SmithJones 2026"));
    EXPECT_EQ(StripChars(QStringLiteral("aAbBa"), QStringLiteral("a")), QStringLiteral("AbB"));
    EXPECT_EQ(StripChars(QStringLiteral("a*b*c"), QString()), QStringLiteral("a*b*c"));
    // Qt compares a null and an empty QString as equal, so this accepts either as the result.
    EXPECT_EQ(StripChars(QString(), QStringLiteral("x")), QString());
}

// One dollar sign and one minus or plus may come before the digits in either order, and blanks may
// stand around the number or after the sign, but not between digits. Commas need a digit ahead of
// them and may not follow the point, so "1,234" passes while ",5" and "1.2,3" fail. D works as an
// exponent letter like E. What follows a NUL is ignored.
TEST(IsNumeric, WholeTextMustBeOneNumber)
{
    struct Case { QString in; bool numeric; };
    const Case cases[] = {
        {"5", true}, {"-5", true}, {"+5", true}, {" 12 ", true}, {"\t7\r\n", true},
        {"$1,234.56", true}, {"1,234", true}, {"-$5", true}, {"$-5", true}, {"- 5", true},
        {"1.", true}, {".5", true}, {"1e5", true}, {"1.5E-3", true}, {"2D3", true},
        {withNuls("12", 2), true}, {"1e-999", true},
        {"", false}, {"   ", false}, {withNuls("", 2), false}, {"$", false}, {".", false},
        {"-", false}, {"12abc", false}, {"1 000", false}, {"1e", false}, {"1e+", false},
        {"$$5", false}, {"--5", false}, {"5-", false}, {",5", false}, {"1.2.3", false},
        {"1.2,3", false}, {"abc", false}, {"1e999", false}, {withNuls("1", 1) + "2", true},
        // Exponents far past the range, however long, read like short ones:
        // too large is no number, too small is 0.
        {"1E400", false}, {"1E99999999999999999999", false}, {"-1E99999999999999999999", false},
        {"1e-400", true}, {".05E-66666666666666666666", true}, {"0E99999999999999999999", true},
        {"0.001E+9223372036854775808", false}, {"100E-9223372036854775809", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNumeric(c.in), c.numeric) << qPrintable(shown(c.in));
}

// Accepts a text only where IsNumeric and Val would agree on it. "1,000" is numeric as a whole,
// yet Val stops at the comma and reads 1, so it is refused; "1 000" is refused too, although Val
// reads 1000 from it.
TEST(ReadPlainNumber, AgreesWithValOrIsNoNumber)
{
    struct Case { QString in; bool numeric; double value; };
    const Case cases[] = {
        {"5", true, 5}, {" -12.5 ", true, -12.5}, {".05", true, 0.05}, {"+.04", true, 0.04}, {"1e3", true, 1000},
        {withNuls("12", 2), true, 12}, {withNuls("12", 1) + "$", true, 12},
        // IsNumeric takes these, but Val reads another number from them.
        {"$.05", false, 0}, {"0,05", false, 0}, {"4,5", false, 0}, {"1,000", false, 0}, {"-$5", false, 0},
        {"", false, 0}, {"abc", false, 0}, {"1 000", false, 0},
    };
    for (const Case& c : cases) {
        // No accepted case expects -1, so a call that returns true without setting the value fails
        // below.
        double value = -1;
        EXPECT_EQ(ReadPlainNumber(c.in, value), c.numeric) << qPrintable(shown(c.in));
        // For a refused text nothing is checked about the value, so callers can't rely on it, in
        // contrast to ReadEntryValue.
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(value, c.value) << qPrintable(shown(c.in));
            EXPECT_DOUBLE_EQ(value, Val(c.in)) << qPrintable(shown(c.in));
        }
    }
}

// Reads as far as the text still makes a number and drops the rest, giving 0 when nothing fits.
// Blanks are skipped even inside the number, so "1 e 3" is 1000, while a comma or a dollar sign
// ends it. An exponent without digits is left out: "1e+" reads as 1.
TEST(Val, ReadsTheLeadingNumber)
{
    struct Case { QString in; double out; };
    const Case cases[] = {
        {"", 0}, {"12abc", 12}, {"$5", 0}, {"1 000", 1000}, {" -12.5", -12.5}, {"1,234", 1},
        {withNuls("1234.56", 2), 1234.56}, {withNuls("12", 1) + "34", 12}, {".5", 0.5}, {"-.5", -0.5},
        {"1e3", 1000}, {"1 e 3", 1000}, {"2D2", 200}, {"1e", 1}, {"1e+", 1}, {"1E-2x", 0.01},
        {"1.2.3", 1.2}, {"\t\n7", 7}, {"7\r8", 7}, {"+5", 5}, {"--5", 0}, {"- 5", -5},
        {"-", 0}, {".", 0}, {"00042", 42},
        // Out of double range: the old runtime stopped with an overflow; here it reads 0.
        {"1e999", 0}, {"1e-400", 0}, {"1E99999999999999999999", 0}, {".05E-66666666666666666666", 0},
        {"-7E-99999999999999999999x", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.in), c.out) << qPrintable(shown(c.in));
}

// A tie goes to the even neighbour: 1.5 and 2.5 both give 2. Results outside 16 bits stop at the
// nearest bound instead of wrapping, as with 32767.5, whose even neighbour 32768 no longer fits.
// NaN gives 0.
TEST(CIntHalfEven, HalvesToEvenAndSaturates)
{
    struct Case { double in; int16_t out; };
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {0, 0}, {365, 365},
        {32767.4, 32767}, {32767.5, 32767}, {40000, 32767}, {1e300, 32767},
        {-32768.5, -32768}, {-40000, -32768},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CIntHalfEven(c.in), c.out) << c.in;
}

// The same rule with the bounds of 32 bits, so 40000 comes through here where CIntHalfEven stops
// at 32767.
TEST(CLngHalfEven, HalvesToEvenAndSaturates)
{
    struct Case { double in; int32_t out; };
    // The lowest value is written as -2147483647 - 1 because 2147483648 doesn't fit an int, and
    // the minus would only be applied to it afterwards.
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-3.5, -4}, {1000000.5, 1000000}, {1000001.5, 1000002},
        {40000, 40000}, {2147483647.4, 2147483647}, {3e9, 2147483647}, {-3e9, -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(CLngHalfEven(c.in), c.out) << c.in;
}

// Ties go outwards here, so 2.5 gives 3 where CLngHalfEven gives 2. Swapping one for the other
// changes amounts by a dollar.
TEST(RoundDollars, HalvesAwayFromZero)
{
    struct Case { double in, out; };
    for (auto c : {Case{0.5, 1}, Case{-0.5, -1}, Case{1.49, 1}, Case{2.5, 3}, Case{-2.5, -3}, Case{0, 0},
                   Case{2.4999, 2}, Case{-2.4999, -2}, Case{0.49, 0}, Case{14114.25, 14114}, Case{15728.6125, 15729}})
        EXPECT_EQ(RoundDollars(c.in), c.out) << c.in;
    // Needs signbit, since -0.0 == 0.0 and EXPECT_EQ would let a negative zero through.
    EXPECT_FALSE(std::signbit(RoundDollars(-0.4))) << "a negative zero would show as -$0";
}

// The overload for a Variant rounds by the same rule after turning the content into a number: an
// empty one counts as 0 and the text "12.5" gives 13.
TEST(RoundDollars, LooselyTypedValue)
{
    EXPECT_EQ(RoundDollars(Variant()).toDouble(), 0.0);
    EXPECT_EQ(RoundDollars(Variant(2.5)).toDouble(), 3.0);
    EXPECT_EQ(RoundDollars(Variant(-7.5f)).toDouble(), -8.0);
    EXPECT_EQ(RoundDollars(Variant(QStringLiteral("12.5"))).toDouble(), 13.0);
}

// The decision rests on what the double really holds, not on its decimal spelling. 100.25 is held
// exactly, so it is a tie and goes to the even 100.2. 0.45 is held slightly above the tie and
// gives 0.5; rounding 0.45 * 10 = 4.5 to even instead would give 0.4.
TEST(RoundHalfEven, TiesOfTheExactBinaryValueGoToTheEvenStep)
{
    struct Case { double in; int places; double out; };
    const Case cases[] = {
        {100.25, 1, 100.2},         // a true tie
        {100.75, 1, 100.8},
        {-100.25, 1, -100.2},
        {182.5, 1, 182.5},
        {double(100.35f), 1, 100.3}, // the single lies below the tie
        {double(730.0f / 3.0f), 1, 243.3},
        {0.45, 1, 0.5},             // the double lies above the tie although value * 10 rounds onto it
        {1.45, 1, 1.4},             // and below it
        {2.675, 2, 2.67},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {264.75, 1, 264.8},
    };
    // Compared without tolerance: the result must be the very double that the expected literal
    // stands for.
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in, c.places), c.out) << c.in << " to " << c.places;
}

// All or nothing after cleaning: "12abc" gives 0, where Val would give 12. A 0 can therefore mean
// either a zero or an unreadable text; ReadEntryValue tells the two apart.
TEST(EntryValue, CleanedTextReadAsAWholeOrZero)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"$ 1,234.5", 1234.5}, {" 14 ", 14}, {"$ 14", 14}, {"-35", -35}, {".5", 0.5}, {"1.5E2", 150},
        {"", 0}, {"abc", 0}, {"12abc", 0}, {".", 0}, {"$", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(EntryValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Cleaning comes before the check, so "1 000" and "1,2,3" pass as 1000 and 123, although IsNumeric
// refuses the uncleaned "1 000".
TEST(ReadEntryValue, SaysWhetherTheCleanedTextIsANumberAndLeavesTheValueOtherwise)
{
    struct Case { const char* text; bool numeric; double value; };
    // The literal with the no-break blanks is split in two because a hex escape takes in every hex
    // digit after it: "\xA01" would be read as one character.
    const Case cases[] = {
        {"$ 26,071.43", true, 26071.43}, {"1,2,3", true, 123}, {"1 000", true, 1000}, {"-250", true, -250},
        {"$\xA0" "1,250.00\xA0", true, 1250}, // no-break blanks, as a PDF or a mail gives them
        {"0", true, 0}, {"", false, 7}, {"OT", false, 7}, {"NA", false, 7}, {"12abc", false, 7}, {"-", false, 7},
    };
    for (const Case& c : cases) {
        // 7 is no expected result of a numeric case, so it shows both a value wrongly left alone
        // and one wrongly overwritten.
        double v = 7;
        EXPECT_EQ(ReadEntryValue(QString::fromLatin1(c.text), v), c.numeric) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

struct FormatCase { double value; const char* expected; };

// Runs one pattern over several values. A failure is reported at the line in here, not at the
// caller's, so the message has to name the pattern and the value.
static void checkPattern(const char* pattern, std::initializer_list<FormatCase> cases)
{
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(pattern)), QString::fromLatin1(c.expected))
            << "pattern \"" << pattern << "\" value " << c.value;
}

// A "0" always shows a digit, a "#" only one that is needed, and further digits spill out to the
// left of the pattern. A comma between the places groups the whole number, also beyond the places
// given. The sign goes ahead of the entire pattern, literals included, which is why " $###,##0"
// shows -1234 as "- $1,234".
TEST(FormatNumber, WholeDollars)
{
    checkPattern("$###,##0", {{1234, "$1,234"}, {-412, "-$412"}, {0, "$0"}, {0.5, "$1"}, {-0.5, "-$1"},
                              {2.5, "$3"}, {999.5, "$1,000"}, {1234567.5, "$1,234,568"},
                              {1e9, "$1,000,000,000"}, {-0.0, "$0"},
                              // signed by the value, not the digits shown
                              {-0.4, "-$0"}});
    checkPattern("$##,###,##0", {{-450, "-$450"}, {12345678, "$12,345,678"}, {123456789, "$123,456,789"},
                                 {0, "$0"}, {1499.5, "$1,500"}});
    // A literal minus stays, and a negative value adds its own ahead of it.
    checkPattern("-$##,###,##0", {{-5, "--$5"}, {5, "-$5"}, {0, "-$0"}, {1234567, "-$1,234,567"}, {2.5, "-$3"}});
    checkPattern("+$##,###,##0", {{1234.6, "+$1,235"}, {0, "+$0"}, {-1234.6, "-+$1,235"}, {12.4, "+$12"}});
    checkPattern("$ ###,##0", {{0, "$ 0"}, {1234.5, "$ 1,235"}, {-250.5, "-$ 251"}, {1e6, "$ 1,000,000"}});
    checkPattern(" $###,##0", {{1234, " $1,234"}, {-1234, "- $1,234"}, {0, " $0"}});
    // Without a comma in the pattern there is no grouping, however long the number.
    checkPattern("$####0", {{123456, "$123456"}, {0, "$0"}, {-7.5, "-$8"}, {0.49, "$0"}});
    checkPattern("$0", {{1234567, "$1234567"}, {0, "$0"}, {-2.5, "-$3"}, {0.5, "$1"}});
    checkPattern("-$0", {{5, "-$5"}, {-5, "--$5"}, {0, "-$0"}});
    checkPattern("+$##,###,##0", {{150, "+$150"}, {0, "+$0"}, {1234567.5, "+$1,234,568"}, {-150, "-+$150"}});
    // With no "0" among the places, a value that rounds to zero shows no digit at all, only the
    // literal.
    checkPattern("$###,###", {{0, "$"}, {0.4, "$"}, {1234, "$1,234"}, {-412, "-$412"}});
    checkPattern("#", {{0, ""}, {7, "7"}, {12, "12"}});
    checkPattern("0", {{0, "0"}, {2.5, "3"}, {-2.5, "-3"}});
    checkPattern("#0", {{0, "0"}, {3, "3"}});
}

// Rounding works on 15 significant digits, then takes halves away from zero. So 2.675 shows as
// 2.68 here, while RoundHalfEven, which looks at the exact double, gives 2.67.
TEST(FormatNumber, DollarsAndCents)
{
    checkPattern("$ ###,###.#0", {{1234.5, "$ 1,234.50"}, {-250.5, "-$ 250.50"}, {0.5, "$ .50"}, {0, "$ .00"},
                                  {0.005, "$ .01"}, {1234567.125, "$ 1,234,567.13"},
                                  // a double is seen to 15 digits, so 2.675 (2.67499999...) is a half
                                  {2.675, "$ 2.68"}});
    // 9.995 carries through the decimals into the whole part and gains a digit: "$10.00".
    checkPattern("$###,##0.00", {{1250, "$1,250.00"}, {0, "$0.00"}, {-0.125, "-$0.13"}, {1e6, "$1,000,000.00"},
                                 {0.994, "$0.99"}, {9.995, "$10.00"}});
    checkPattern("##,###.#0", {{0.5, ".50"}, {1234.5, "1,234.50"}});
    checkPattern("##,##0.#0", {{0.5, "0.50"}, {1234.5, "1,234.50"}});
    checkPattern("##,###.##0", {{6, "6.000"}, {0.75, ".750"}, {12345.6785, "12,345.679"}});
    checkPattern(" ####.00", {{0.5, " .50"}, {12.5, " 12.50"}, {12345.5, " 12345.50"}});
}

// After the point "#" drops trailing zeros and "0" keeps them. With "#.###", 0.9996 rounds to
// 1.000 and is left as "1.".
TEST(FormatNumber, DecimalsAndFractions)
{
    checkPattern("##0.0", {{219, "219.0"}, {0, "0.0"}, {0.05, "0.1"}, {-0.05, "-0.1"}, {1234.56, "1234.6"}, {60, "60.0"}});
    // No digit place before the point: a whole part of 0 shows no digit.
    checkPattern("###.0", {{0.5, ".5"}, {0, ".0"}, {12.25, "12.3"}, {-0.5, "-.5"}, {1234.5, "1234.5"}});
    checkPattern(".##0", {{0.25, ".250"}, {0.618, ".618"}, {0.382, ".382"}, {0, ".000"}, {0.0005, ".001"},
                          // the whole part still shows, ahead of the point
                          {1, "1.000"}});
    // The point stays even when no digit follows it.
    checkPattern("#.###", {{0, "."}, {1, "1."}, {1.5, "1.5"}, {0.25, ".25"}, {1.2345, "1.235"}, {0.5, ".5"},
                           {0.4f, ".4"}, {0.66666669f, ".667"}, {0.9996, "1."}});
    checkPattern("#0.0", {{17.8, "17.8"}, {0, "0.0"}, {3.25, "3.3"}});
}

// The value is taken times 100 before it is rounded: with one decimal 0.0005 becomes 0.05 and
// shows ".1%", while 0.00049 becomes 0.049 and shows ".0%".
TEST(FormatNumber, Percentages)
{
    checkPattern("##.0%", {{0.457, "45.7%"}, {0.005, ".5%"}, {0.625, "62.5%"}, {0, ".0%"}, {1, "100.0%"},
                           {-0.1, "-10.0%"}, {0.00049, ".0%"}, {0.0005, ".1%"}});
    checkPattern("##0.0%", {{0.005, "0.5%"}, {0, "0.0%"}, {0.6, "60.0%"}, {12.3456, "1234.6%"}, {-0.005, "-0.5%"}});
    checkPattern(" #0.00%", {{0.1234, " 12.34%"}, {0, " 0.00%"}, {0.5, " 50.00%"}});
    // A value the "%" takes past the double range keeps its own digits: 1e307
    // is 1 and 309 zeros per cent.
    struct Far { double value; const char* pattern; QString expected; };
    // Multiplying the double would give infinity here, as its range ends near 1.8e308. Each "%"
    // counts, so "0%%" takes 1.7e305 to 1.7e309, which is 17 and 308 zeros. The last case keeps 15
    // digits and fills up with zeros.
    const Far far[] = {
        {1e307, "##0.0%", "1" + QString(309, u'0') + ".0%"},
        {-1.5e308, "##0.0%", "-15" + QString(309, u'0') + ".0%"},
        {1.7e305, "0%%", "17" + QString(308, u'0') + "%%"},
        {1.7976931348623157e308, "0%", "179769313486232" + QString(296, u'0') + "%"},
    };
    for (const Far& f : far) EXPECT_EQ(FormatNumber(f.value, QString::fromLatin1(f.pattern)), f.expected) << f.value;
}

TEST(FormatNumber, RemainingPatternsOfTheProgram)
{
    checkPattern("$###,###,###", {{0, "$"}, {1234567890, "$1,234,567,890"}});
    checkPattern(" $###,###,###", {{-5, "- $5"}});
    checkPattern("$###,###,##0", {{0, "$0"}, {-1e9, "-$1,000,000,000"}});
    checkPattern("###,###,##0.#0", {{0.5, "0.50"}, {1234567.899, "1,234,567.90"}});
    checkPattern("###,###", {{0, ""}, {999999.5, "1,000,000"}});
    checkPattern("##0.00", {{0, "0.00"}, {1.005, "1.01"}});
    checkPattern("$0.00", {{13.725, "$13.73"}, {0, "$0.00"}});
    checkPattern("$ 0", {{0, "$ 0"}, {12.5, "$ 13"}});
    checkPattern("##.#0%", {{0.005, ".50%"}, {0.12345, "12.35%"}});
    checkPattern("###.##0", {{0.5, ".500"}, {7, "7.000"}});
    checkPattern("###.#0", {{0.5, ".50"}});
    checkPattern("$###0", {{12345, "$12345"}});
    checkPattern("$##,###", {{0, "$"}, {1234, "$1,234"}});
}

// The sign depends on the digits left after rounding to the pattern, not on the value: -0.49 gives
// "$0", but -0.5 rounds to -1 and keeps its minus. FormatNumber itself would show "-$0" for the
// first.
TEST(FormatNumberUnsignedZero, WhatThePatternShowsAsZeroHasNoSign)
{
    const struct {
        double value;
        const char* pattern;
        const char* shown;
    } cases[] = {
        { -0.3, "$###,##0", "$0" },
        { -0.49, "$####0", "$0" },
        { -0.5, "$###,##0", "-$1" },
        { -412.2, "$###,##0", "-$412" },
        { -0.004, "$ ###,###.#0", "$ .00" },
        { -0.005, "$ ###,###.#0", "-$ .01" },
        { 0.3, "$###,##0", "$0" },
        { 0, "$###,##0", "$0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumberUnsignedZero(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.shown))
            << c.value << " " << c.pattern;
}

TEST(FormatNumber, FormatDollarsIsTheWholeDollarPattern)
{
    EXPECT_EQ(FormatDollars(1234), QStringLiteral("$1,234"));
    EXPECT_EQ(FormatDollars(-1234.5), QStringLiteral("-$1,235"));
    EXPECT_EQ(FormatDollars(0), QStringLiteral("$0"));
}

// A double is written with up to 15 significant digits and a single with up to 7, which hides
// binary noise: 0.1 + 0.2 gives "0.3". A whole number needing more digits than that turns to
// exponent form, so 1e15 is "1E+15", as do small ones like 0.00001. The exponent has at least two
// digits.
TEST(NumberText, ShortestFormOfTheOldRuntime)
{
    struct Case { double in; const char* out; };
    for (auto c : {Case{1234.5, "1234.5"}, Case{1e20, "1E+20"}, Case{1e15, "1E+15"},
                   Case{123456789012345, "123456789012345"}, Case{0.1 + 0.2, "0.3"}, Case{0.0001, "0.0001"},
                   Case{0.00001, "1E-05"}, Case{-2.5, "-2.5"}, Case{1.5e-7, "1.5E-07"}, Case{1e100, "1E+100"},
                   Case{-1.25e20, "-1.25E+20"}, Case{0, "0"}, Case{-0.0, "0"}, Case{100, "100"}})
        EXPECT_EQ(NumberText(c.in), QString::fromLatin1(c.out)) << c.in;

    // The field must stay a float so that the overload for singles is chosen. Widened to double,
    // 0.1f would show the digits of 0.100000001490116.
    struct SingleCase { float in; const char* out; };
    for (auto c : {SingleCase{0.1f, "0.1"}, SingleCase{182.5f, "182.5"}, SingleCase{1234567.f, "1234567"},
                   SingleCase{12345678.f, "1.234568E+07"}, SingleCase{1e7f, "1E+07"}, SingleCase{2050.33f, "2050.33"}})
        EXPECT_EQ(NumberText(c.in), QString::fromLatin1(c.out)) << c.in;

    // StrText keeps a place for the sign: a blank for a positive number, the minus for a negative
    // one.
    EXPECT_EQ(StrText(182.5f), QStringLiteral(" 182.5"));
    EXPECT_EQ(StrText(365.f), QStringLiteral(" 365"));
    EXPECT_EQ(StrText(-2.5), QStringLiteral("-2.5"));
}

// Differs from NumberText in two ways: a number that isn't negative gets a leading blank, and the
// zero before the point is dropped, so 0.75 is " .75" and -0.25 is "-.25". A plain zero keeps its
// digit.
TEST(StrValue, TheOldRuntimesStrOfADouble)
{
    struct Case { double in; const char* out; };
    for (auto c : {Case{3.25, " 3.25"}, Case{3, " 3"}, Case{2.75, " 2.75"}, Case{4.25, " 4.25"}, Case{0.75, " .75"},
                   Case{-0.25, "-.25"}, Case{0, " 0"}, Case{-3.5, "-3.5"}, Case{0.00001, " 1E-05"},
                   Case{1e20, " 1E+20"}, Case{10.5, " 10.5"}, Case{0.1 + 0.2, " .3"}})
        EXPECT_EQ(StrValue(c.in), QString::fromLatin1(c.out)) << c.in;
}

// True counts as -1 when read as a number but is "True" as text. Text is read more loosely than by
// Val at the front, since "$1,234" gives 1234, and just as loosely at the end, since "12abc" gives
// 12.
TEST(Variant, TextAndNumberConversions)
{
    EXPECT_EQ(Variant(1234.5).toText(), QStringLiteral("1234.5"));
    EXPECT_EQ(Variant(1e20).toText(), QStringLiteral("1E+20"));
    EXPECT_EQ(Variant(0.1f).toText(), QStringLiteral("0.1")) << "a single keeps 7 digits";
    EXPECT_EQ(Variant(5).toText(), QStringLiteral("5"));
    EXPECT_EQ(Variant(true).toText(), QStringLiteral("True"));
    EXPECT_EQ(Variant().toText(), QString());

    struct Case { Variant in; double out; };
    const Case cases[] = {
        {Variant(QStringLiteral("$1,234")), 1234}, {Variant(QStringLiteral(" 7 ")), 7},
        {Variant(QStringLiteral("12abc")), 12}, {Variant(QString()), 0}, {Variant(true), -1},
        {Variant(false), 0}, {Variant(), 0}, {Variant(2.5f), 2.5},
    };
    for (const Case& c : cases) EXPECT_EQ(c.in.toDouble(), c.out) << qPrintable(c.in.toText());

    // The words True and False are understood as such, other text by its number, so "0" is false
    // and "2" is true. An empty Variant is false.
    EXPECT_TRUE(Variant(QStringLiteral("True")).toBool());
    EXPECT_FALSE(Variant(QStringLiteral("False")).toBool());
    EXPECT_FALSE(Variant(QStringLiteral("0")).toBool());
    EXPECT_TRUE(Variant(QStringLiteral("2")).toBool());
    EXPECT_FALSE(Variant().toBool());
}
