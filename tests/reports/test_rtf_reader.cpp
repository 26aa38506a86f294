#include "reports/RtfReader.h"

#include <gtest/gtest.h>

namespace {

QString AllText(const std::vector<RtfSpan>& spans)
{
    QString t;
    for (const auto& s : spans)
        t += s.text;
    return t;
}

// What a word processor writes around a short letter: tables, styles,
// document info, a picture and an unknown starred destination.
const char* const Letter = "{\\rtf1\\ansi\\ansicpg1252\\deff0"
                           "{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
                           "{\\colortbl;\\red255\\green0\\blue0;}"
                           "{\\stylesheet{\\s0 Normal;}{\\s1 heading 1;}}"
                           "{\\*\\generator Writer 1.0;}"
                           "{\\info{\\title Secret Title}{\\author Someone}}\r\n"
                           "\\pard\\plain\\fs24 Caf\\'e9 rules\\par\r\n"
                           "{\\pict\\wmetafile8 0102030405}"
                           "Dash\\u8212?here\\tab {\\b Bold}{\\i  italic}{\\ul  under}\\ulnone  end\\par\r\n"
                           "{\\fs36 Big}\\line next}";

TEST(RtfReader, KeepsTheWordsAndDropsTheDestinations)
{
    const auto spans = ReadRtf(QByteArray(Letter));
    EXPECT_EQ(AllText(spans),
        QString::fromUtf8("Caf\xC3\xA9 rules\nDash\xE2\x80\x94here\tBold italic under end\nBig\nnext"));
}

// A table as a word processor writes it (the formula manual's schedules):
// each cell's words stay apart from the next cell's, each row on its line.
TEST(RtfReader, TableCellsAndRowsStayApart)
{
    const auto spans = ReadRtf(QByteArray("{\\rtf1\\ansi Schedule\\par"
                                          "\\trowd\\cellx1000\\cellx2000\\pard\\intbl Income\\cell 1 Child\\cell\\row "
                                          "\\trowd\\cellx1000\\cellx2000\\pard\\intbl $1,000\\cell $120\\cell\\row "
                                          "\\pard After}"));
    EXPECT_EQ(AllText(spans).toStdString(), "Schedule\nIncome\t1 Child\t\n$1,000\t$120\t\nAfter");
}

TEST(RtfReader, CharacterStyles)
{
    const auto spans = ReadRtf(QByteArray(Letter));
    auto find = [&](const QString& text) -> const RtfSpan* {
        for (const auto& s : spans)
            if (s.text == text)
                return &s;
        return nullptr;
    };
    const RtfSpan* bold = find(QStringLiteral("Bold"));
    ASSERT_NE(bold, nullptr);
    EXPECT_TRUE(bold->bold);
    EXPECT_FALSE(bold->italic);
    const RtfSpan* italic = find(QStringLiteral(" italic"));
    ASSERT_NE(italic, nullptr);
    EXPECT_TRUE(italic->italic);
    EXPECT_FALSE(italic->bold); // the group ended the bold
    const RtfSpan* under = find(QStringLiteral(" under"));
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->underline);
    const RtfSpan* big = find(QStringLiteral("Big"));
    ASSERT_NE(big, nullptr);
    EXPECT_DOUBLE_EQ(big->pointSize, 18.0); // \fs is in half points
    EXPECT_DOUBLE_EQ(spans.front().pointSize, 12.0);
}

TEST(RtfReader, UnicodeFallbackIsSkippedByTheCurrentCount)
{
    struct Case {
        const char* rtf;
        const char* utf8;
    };
    const Case cases[] = {
        { "{\\rtf1 a\\u8212?b}", "a\xE2\x80\x94" "b" },
        { "{\\rtf1\\uc2 a\\u8212--b}", "a\xE2\x80\x94" "b" },
        { "{\\rtf1\\uc0 a\\u8212 b}", "a\xE2\x80\x94" "b" },
        { "{\\rtf1 a\\u8212\\'97b}", "a\xE2\x80\x94" "b" }, // the fallback is a hex byte
        { "{\\rtf1 {\\uc2 x\\u233 ..}\\u233?y}", "x\xC3\xA9\xC3\xA9y" }, // \uc ends with its group
        { "{\\rtf1 a\\u-3913?b}", "a\xEF\x82\xB7" "b" }, // negative: 65536 - 3913
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllText(ReadRtf(QByteArray(c.rtf))), QString::fromUtf8(c.utf8)) << c.rtf;
}

TEST(RtfReader, Windows1252Bytes)
{
    struct Case {
        const char* rtf;
        const char* utf8;
    };
    const Case cases[] = {
        { "{\\rtf1 \\'e9\\'E9}", "\xC3\xA9\xC3\xA9" },
        { "{\\rtf1 \\'93q\\'94}", "\xE2\x80\x9Cq\xE2\x80\x9D" },
        { "{\\rtf1 \\'80 \\'85}", "\xE2\x82\xAC \xE2\x80\xA6" },
        { "{\\rtf1 \\{\\}\\\\}", "{}\\" },
        { "{\\rtf1 a\\~b\\-c}", "a\xC2\xA0" "bc" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllText(ReadRtf(QByteArray(c.rtf))), QString::fromUtf8(c.utf8)) << c.rtf;
}

TEST(RtfReader, BinaryDataAndPlainText)
{
    // \bin's bytes may hold braces and backslashes.
    QByteArray rtf("{\\rtf1 A{\\*\\blob \\bin4 {\\}x}B}");
    EXPECT_EQ(AllText(ReadRtf(rtf)), QStringLiteral("AB"));
    EXPECT_EQ(AllText(ReadRtf(QByteArray("Just words\r\nand \xe9"))), QString::fromUtf8("Just words\nand \xC3\xA9"));
    EXPECT_TRUE(ReadRtf(QByteArray()).empty());
}

// \\keepn marks the paragraph it is set for; \\pard ends it.
TEST(RtfReader, KeepWithNextMarksItsParagraphUntilPard)
{
    const auto spans = ReadRtf(QByteArray("{\\rtf1 intro\\par\\keepn {\\b Heading}\\par\\pard text\\par}"));
    QString kept, loose;
    for (const RtfSpan& s : spans)
        (s.keepNext ? kept : loose) += s.text;
    EXPECT_EQ(kept, QStringLiteral("Heading\n"));
    EXPECT_EQ(loose, QStringLiteral("intro\ntext\n"));
}

} // namespace

// Bullets and signs of the Symbol and Wingdings faces, as a word processor
// writes a list's bullets and a formula's signs: the face's own byte, or that
// byte in the private-use range. Shown as Windows-1252 they were a middle
// dot, "§", "Ø", "³" for "≥" and an empty box for U+F0B7.
TEST(RtfReader, SignsOfTheSymbolFacesAreTheirCharacters)
{
    const QByteArray fonts("{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
                           "{\\f3\\froman\\fcharset2\\fprq2{\\*\\panose 05050102010706020507}Symbol;}"
                           "{\\f10\\fnil\\fcharset2\\fprq2{\\*\\panose 05000000000000000000}Wingdings;}"
                           "{\\f11\\fnil\\fcharset2 Wingdings 3;}}");
    struct Case {
        const char* body;
        const char* utf8;
    };
    const Case cases[] = {
        { "{\\listtext\\pard\\plain\\f3\\fs20 \\'b7\\tab}Item", "\xE2\x80\xA2\tItem" }, // bullet
        { "{\\listtext\\f10 \\'a7\\tab}Item", "\xE2\x96\xAA\tItem" }, // small square
        { "{\\listtext\\f10 \\'d8\\tab}Item", "\xE2\x9E\xA2\tItem" }, // arrowhead
        { "{\\f10 \\'fc} done", "\xE2\x9C\x94 done" }, // check mark
        { "{\\f10 l}", "\xE2\x97\x8F" }, // a byte typed as a letter
        { "{\\f3 \\u-3913\\'b7} x", "\xE2\x80\xA2 x" },
        { "{\\f3 \\u61623\\'b7}", "\xE2\x80\xA2" },
        { "a {\\f3 \\'b3} b {\\f3 \\'a3\\'b4\\'b1\\'b9}", "a \xE2\x89\xA5 b \xE2\x89\xA4\xC3\x97\xC2\xB1\xE2\x89\xA0" },
        { "{\\f3 a\\'e5\\'d6 S}", "\xCE\xB1\xE2\x88\x91\xE2\x88\x9A \xCE\xA3" },
        { "{\\f3 c\\plain\\'b7}", "\xCF\x87\xC2\xB7" }, // \plain is back to the default face
        { "{\\f3 {\\f0 \\'b7}\\'b7}", "\xC2\xB7\xE2\x80\xA2" }, // the face ends with its group
        { "\\'b7{\\f0\\'a7}\\u-3913?", "\xC2\xB7\xC2\xA7\xEF\x82\xB7" }, // not in a sign face
        { "{\\f11 \\'a7}", "\xC2\xA7" }, // a face without a table here
    };
    for (const Case& c : cases) {
        const QByteArray rtf = "{\\rtf1\\ansi\\deff0" + fonts + c.body + "}";
        EXPECT_EQ(AllText(ReadRtf(rtf)), QString::fromUtf8(c.utf8)) << c.body;
    }
    // A document whose default face is Symbol.
    EXPECT_EQ(AllText(ReadRtf("{\\rtf1\\deff3" + fonts + "\\'b7}")), QString::fromUtf8("\xE2\x80\xA2"));
}

// Text a word processor keeps out of sight: hidden text (\v) and the marks
// of an index or a table of contents. Shown, a note formatted hidden or an
// index entry's words stood in the middle of a sentence.
TEST(RtfReader, HiddenTextAndIndexMarksAreNotShown)
{
    struct Case {
        const char* body;
        const char* text;
    };
    const Case cases[] = {
        { "net {\\v (draft note)}income", "net income" },
        { "net \\v note\\v0 income", "net income" },
        { "a\\v b\\plain c", "ac" }, // \plain shows text again
        { "a{\\v b{\\v0 c}d}e", "ace" },
        { "Income{\\xe {\\v Income:net}}\\par", "Income\n" },
        { "{\\tc {\\v Section 2.01}}Section 2.01", "Section 2.01" },
        { "{\\tcn Extra}seen", "seen" },
        { "a\\v\\u8212?\\tab b\\v0 c", "ac" }, // hidden characters and tabs
    };
    for (const Case& c : cases) {
        const QByteArray rtf = QByteArray("{\\rtf1 ") + c.body + "}";
        EXPECT_EQ(AllText(ReadRtf(rtf)).toStdString(), c.text) << c.body;
    }
}

// A document a text editor saved as UTF-8 with the byte-order mark. Read
// whole as plain text, rich text showed its font table and control words,
// and either text began with three stray characters.
TEST(RtfReader, AByteOrderMarkIsNotText)
{
    struct Case {
        QByteArray bytes;
        const char* utf8;
    };
    const Case cases[] = {
        { "\xEF\xBB\xBF{\\rtf1{\\fonttbl{\\f0 Arial;}}Caf\\'e9 {\\b bold}\\par}", "Caf\xC3\xA9 bold\n" },
        { "\xEF\xBB\xBF\r\n{\\rtf1 after a line end}", "after a line end" },
        { "\xEF\xBB\xBF" "Caf\xC3\xA9 \xE2\x80\x94 plain\r\n", "Caf\xC3\xA9 \xE2\x80\x94 plain\n" },
        { "Caf\xE9 plain", "Caf\xC3\xA9 plain" }, // without the mark, Windows-1252
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllText(ReadRtf(c.bytes)), QString::fromUtf8(c.utf8)) << c.bytes.toStdString();
        EXPECT_TRUE(IsReadableText(c.bytes)) << c.bytes.toStdString();
    }
    const auto spans = ReadRtf(cases[0].bytes);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_TRUE(spans[1].bold);
}

// A writer that ends its lines right after a group's brace: the group still
// begins with the word on the next line. Before, the font names, the
// generator's name and the picture's data were shown.
TEST(RtfReader, ALineEndAfterABraceDoesNotHideTheDestination)
{
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        { "{\\rtf1{\r\n\\fonttbl{\r\n\\f0 Arial;}}Hello}", "Hello" },
        { "{\\rtf1{\n\\*\\generator Gen 1;}Hello}", "Hello" },
        { "{\\rtf1 A{\r\n\\pict\\pngblip 0102}B}", "AB" },
        { "{\\rtf1 A{\r\n\\b bold}\r\nB}", "AboldB" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllText(ReadRtf(QByteArray(c.rtf))).toStdString(), c.text) << c.rtf;
}
