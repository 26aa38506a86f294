#include "AlmItems.h"

#include "casefile/CaseFields.h"
#include "casefile/CaseRecord.h"
#include "casefile/Windows1252.h"

#include <QFile>
#include <gtest/gtest.h>

#include <set>

using namespace casefile;

namespace {

QByteArray golden()
{
    QFile f(QStringLiteral(CASEFILE_DATA "/golden.alm"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

CaseRecord recordOf(const std::variant<CaseRecord, CaseRefusal>& result)
{
    if (const auto* r = std::get_if<CaseRefusal>(&result))
        ADD_FAILURE() << "refused at field " << r->field << ": " << r->reason.toStdString();
    const auto* record = std::get_if<CaseRecord>(&result);
    return record ? *record : CaseRecord {};
}

std::set<int> fieldsOfKind(FieldKind kind)
{
    std::set<int> out;
    for (const CaseField& f : CaseFields())
        if (f.kind == kind)
            out.insert(f.number);
    return out;
}

std::set<int> range(std::initializer_list<std::pair<int, int>> spans)
{
    std::set<int> out;
    for (auto [a, b] : spans)
        for (int i = a; i <= b; ++i)
            out.insert(i);
    return out;
}

} // namespace

TEST(CaseFields, SparesFixedAndLegacyFieldsStandWhereTheRecordHasThem)
{
    EXPECT_EQ(fieldsOfKind(FieldKind::Empty),
        range({ { 20, 20 }, { 24, 24 }, { 43, 44 }, { 192, 192 }, { 310, 310 }, { 318, 318 }, { 334, 334 },
            { 370, 373 }, { 378, 381 }, { 386, 390 } }));
    EXPECT_EQ(fieldsOfKind(FieldKind::Blank),
        range({ { 69, 70 }, { 110, 111 }, { 229, 229 }, { 270, 273 }, { 288, 288 }, { 324, 324 }, { 328, 328 },
            { 394, 394 }, { 432, 433 }, { 450, 455 } }));
    EXPECT_EQ(fieldsOfKind(FieldKind::Legacy), range({ { 106, 107 }, { 130, 131 }, { 405, 408 } }));
    EXPECT_EQ(fieldsOfKind(FieldKind::Combo), (std::set<int> { 39, 42, 93, 95 }));
    EXPECT_STREQ(Field(145).text, "False");
    EXPECT_STREQ(Field(146).text, "True");
    EXPECT_EQ(Field(314).kind, FieldKind::Font);
    EXPECT_STREQ(Field(434).text, "DefendantCounsel");
    EXPECT_STREQ(Field(435).text, "PlaintiffCounsel");
    EXPECT_TRUE(Field(651).flags & NotRead);
    EXPECT_TRUE(Field(20).flags & TrueWhenSelected);
    EXPECT_TRUE(Field(24).flags & TrueWhenSelected);
    EXPECT_TRUE(Field(43).flags & TrueWhenSelected);
    EXPECT_TRUE(Field(43).flags & ElseTaxedToPayer);
    EXPECT_STREQ(Field(43).control, "OptionTaxedToPayee");
    EXPECT_EQ(Statements()[27].first, 434); // the one statement with defaults
}

TEST(CaseFields, ControlsThatDepartFromTheScreenOrder)
{
    struct Row {
        int field;
        const char* window;
        const char* control;
        int index;
        FieldKind kind;
    };
    const Row rows[] = {
        { 1, "Form1", "ClaimantName", -1, FieldKind::Text },
        { 20, "Form1", "ClaimMarried", -1, FieldKind::Empty },
        { 24, "Form1", "PayerMarried", -1, FieldKind::Empty },
        { 69, "Form12", "ClaimPriorChildSupport", -1, FieldKind::Blank },
        { 96, "Form24", "MilRail", 0, FieldKind::Text },
        { 97, "Form25", "MilRail", 0, FieldKind::Text },
        { 180, "Form16", "ClaimDays", 5, FieldKind::Text },
        { 446, "Form16", "ClaimDays", 5, FieldKind::Text },
        { 449, "Form16", "PayerPerCent", 5, FieldKind::Text },
        { 240, "Form9", "SS1", 0, FieldKind::Text },      // third row of the stored grid
        { 245, "Form9", "Total1", 0, FieldKind::Text },
        { 442, "Form9", "SS6", 0, FieldKind::Text },      // seventh in column 6
        { 443, "Form9", "Grand6", 0, FieldKind::Text },
        { 477, "Form9", "SS1", 1, FieldKind::Text },
        { 512, "Form9", "Grand6", 1, FieldKind::Text },
        { 291, "Form9", "HDefendant", 0, FieldKind::Check },
        { 292, "Form9", "HPlaintiff", 0, FieldKind::Check },
        { 516, "Form9", "HPlaintiff", 1, FieldKind::Check },
        { 517, "Form9", "HDefendant", 1, FieldKind::Check },
        { 307, "Form9", "DPercent2", -1, FieldKind::Text },
        { 308, "Form9", "PPercent2", -1, FieldKind::Text },
        { 391, "Form11", "Mod", -1, FieldKind::Option },
        { 428, "Form11", "Mod", -1, FieldKind::Option },
        { 557, "Form26", "AWages", 0, FieldKind::Text },
        { 558, "Form27", "AWages", 0, FieldKind::Text },
        { 585, "Form26", "ATrade", 0, FieldKind::Check },
        { 634, "Form27", "ANot", 0, FieldKind::Text },
        { 635, "Form26", "ANot", 1, FieldKind::Text },
        { 651, "Form24", "ClaimPensionNotCheck", -1, FieldKind::Check },
        { 689, "Form27", "PayerATips", 0, FieldKind::Text },
        { 702, "Form9", "CareCheck", 4, FieldKind::Check },
    };
    for (const Row& r : rows) {
        const CaseField& f = Field(r.field);
        EXPECT_STREQ(f.window, r.window) << r.field;
        EXPECT_STREQ(f.control, r.control) << r.field;
        EXPECT_EQ(f.index, r.index) << r.field;
        EXPECT_EQ(f.kind, r.kind) << r.field;
    }
}

TEST(Windows1252, EveryByteReadsBackAsItself)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = DecodeWindows1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeWindows1252(text), all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x92], QChar(0x2019));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    for (int unassigned : { 0x81, 0x8D, 0x8F, 0x90, 0x9D })
        EXPECT_EQ(text[unassigned], QChar(unassigned));
    EXPECT_EQ(text[0xE9], QChar(0xE9));
}

TEST(Windows1252, CharactersOutsideTheCodePageAreWrittenAsQuestionMarks)
{
    EXPECT_EQ(EncodeWindows1252(u"a\u4E2Db"), QByteArray("a?b"));
    EXPECT_EQ(EncodeWindows1252(u"\U0001F600!"), QByteArray("?!")); // one mark for a surrogate pair
    EXPECT_EQ(EncodeWindows1252(u"\u0080\u20AC"), QByteArray("?\x80"));
}

// Names a Michigan case file meets: what the code page lacks is written as
// the nearest letter it has, never a "?" in the middle of a name.
TEST(Windows1252, LettersOutsideTheCodePageAreWrittenAsTheNearestLetter)
{
    const struct {
        const char16_t* typed;
        const char* written;
    } cases[] = {
        { u"D\u0105browski", "Dabrowski" },
        { u"\u0141ukasz Wi\u015bniewski", "Lukasz Wisniewski" },
        { u"Ko\u0142odziej \u017bak", "Kolodziej Zak" },
        { u"Nguy\u1ec5n", "Nguy\xEAn" },                     // e with circumflex and tilde keeps its circumflex
        { u"Jose\u0301 Nu\u0301n\u0303ez", "Jos\xE9 N\xFA\xF1" "ez" }, // letters pasted as base and mark
        { u"Dvo\u0159\u00e1k", "Dvor\xE1k" },
        { u"\u015eahin \u0130lhan", "Sahin Ilhan" },
        { u"x\u0301", "x" },                                   // a mark with no letter of its own
        { u"\uFB01nal 26\u2011123\u2011DM", "final 26-123-DM" },
        { u"\U0001D400", "A" },                                 // beyond the 16-bit plane, taken whole
        { u"M\u00fcller \u00c9lise \u20ac", "M\xFCller \xC9lise \x80" },
        // apostrophes written as letters: the okina, the modifier apostrophe
        // and the half rings of transliterated Arabic, the prime of Cyrillic
        { u"Ka\u02BBahumanu O\u02BCNeil", "Ka\x91" "ahumanu O\x92Neil" },
        { u"Sa\u02BFi\u0304d Qur\u02BEan Ol\u02B9ga Il\u2032ich", "Sa\x91id Qur\x92" "an Ol'ga Il'ich" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeWindows1252(QStringView(c.typed)), QByteArray(c.written)) << QString::fromUtf16(c.typed).toStdString();
}

// Fault mended: a character that shows nothing, pasted with a name, came
// back from the file as a "?" in the middle of it, on screen and on the
// orders.
TEST(Windows1252, CharactersThatShowNothingAreLeftOut)
{
    const struct {
        const char16_t* typed;
        const char* written;
    } cases[] = {
        { u"Doe\u200B v. Doe", "Doe v. Doe" },               // zero-width space
        { u"\uFEFFDoe v. Doe", "Doe v. Doe" },               // byte-order mark
        { u"\u200EKowalski\u200F", "Kowalski" },             // direction marks
        { u"26\u2060-123\u200D-DM", "26-123-DM" },           // word joiner, zero-width joiner
        { u"Doe\U000E0020 v. Doe", "Doe v. Doe" },           // a tag, beyond the 16-bit plane
        { u"Ann\u00ADMarie", "Ann\xADMarie" },               // the code page's own soft hyphen stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeWindows1252(QStringView(c.typed)), QByteArray(c.written)) << QString::fromUtf16(c.typed).toStdString();
}

// A file is taken for UTF-8 only when every letter beyond ASCII is written
// as UTF-8 writes it: names in the code page's own letters never pair up so.
TEST(Windows1252, OnlyBytesThatAllPairUpAsUtf8ReadAsUtf8)
{
    struct Case {
        QByteArray bytes;
        bool utf8;
    };
    const Case cases[] = {
        { QString::fromUtf8("M\u00fcller, Jos\u00e9 \u201cJoe\u201d").toUtf8(), true },
        { QString::fromUtf8("\U0001F600").toUtf8(), true },
        { "plain ASCII, \"quoted\"", false }, // nothing beyond ASCII: the code page reads it the same
        { EncodeWindows1252(u"M\u00fcller, Jos\u00e9"), false },
        { EncodeWindows1252(u"\u00c9\u2019"), true }, // "É" then "’" is U+0252 in UTF-8: the one pair that can pass
        { QByteArray("\xC3"), false }, // cut short
        { QByteArray("\xC0\xAF"), false }, // an over-long "/"
        { QByteArray("\xED\xA0\x80"), false }, // a lone surrogate
        { QByteArray("\xF4\x90\x80\x80"), false }, // past the last letter
        { QByteArray("\xE2\x82"), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUtf8BeyondAscii(c.bytes), c.utf8) << c.bytes.toHex().toStdString();
    // The chance pair reads as a letter the code page lacks.
    EXPECT_FALSE(InWindows1252(QString::fromUtf8(EncodeWindows1252(u"\u00c9\u2019"))));
    EXPECT_TRUE(InWindows1252(u"M\u00fcller \u201cJos\u00e9\u201d \u20ac"));
}

TEST(CaseRecord, GoldenFileReadsIntoItsSlots)
{
    const QByteArray bytes = golden();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(splitItems(bytes).size(), 702); // 701 commas outside quotes
    const CaseRecord r = recordOf(ReadCaseRecord(bytes));
    EXPECT_EQ(r.items.fieldsRead, 702);
    EXPECT_EQ(r.items.shortFile, 0);
    const auto& v = r.values;
    EXPECT_EQ(v[0].toText(), QString::fromUtf8("O\u2019Brien, Kathleen"));
    EXPECT_EQ(v[17], Variant(false));
    EXPECT_EQ(v[18], Variant(true));
    EXPECT_TRUE(v[19].isEmpty());
    EXPECT_EQ(v[20], Variant(0));
    EXPECT_EQ(v[38].toText(), QStringLiteral("Michigan"));
    EXPECT_EQ(v[92].toText(), QStringLiteral("Non-Listed Area"));
    EXPECT_EQ(v[144].toText(), QStringLiteral("False"));
    EXPECT_EQ(v[313].toText(), QStringLiteral("Tahoma"));
    EXPECT_EQ(v[316].toText(), QStringLiteral("Item thirteen, first line\r\nsecond line"));
    EXPECT_EQ(v[433].toText(), QString());
    EXPECT_EQ(v[434].toText(), QString());
    EXPECT_EQ(v[537], Variant(true));
    EXPECT_EQ(v[556].toText(), QStringLiteral("$12,500.00"));
    EXPECT_EQ(v[584], Variant(2));
    EXPECT_EQ(v[656], Variant(1));
    EXPECT_EQ(v[686].toText(), QStringLiteral("OT"));
    EXPECT_EQ(v[701], Variant(0));
    // Written again from its checked values, the record is the same bytes.
    EXPECT_EQ(WriteCaseRecord(v), bytes);
}

TEST(CaseRecord, OlderFilesEndAtAStatementAndLaterFieldsAreIgnored)
{
    const QList<QByteArray> items = splitItems(golden());
    struct Case {
        QByteArray bytes;
        int fieldsRead;
        int marker;
    };
    QList<QByteArray> longer = items;
    longer.append("\"one more\"");
    longer.append("\"never closed");
    const Case cases[] = {
        { joinItems(items, 41), 41, 1 },
        { joinItems(items, 44), 44, 1 },
        { joinItems(items, 95), 95, 0 },
        { joinItems(longer, 704), 702, 0 },
    };
    for (const Case& c : cases) {
        const CaseRecord r = recordOf(ReadCaseRecord(c.bytes));
        EXPECT_EQ(r.items.fieldsRead, c.fieldsRead);
        EXPECT_EQ(r.items.shortFile, c.marker) << c.fieldsRead;
        // Statement 28's defaults stand only when the file ends before it.
        const bool early = c.fieldsRead < 434;
        EXPECT_EQ(r.values[433].toText(), early ? QStringLiteral("False") : QString());
        EXPECT_EQ(r.values[434].toText(), early ? QStringLiteral("True") : QString());
        if (c.fieldsRead < 702) {
            EXPECT_TRUE(r.items.fields[c.fieldsRead].isEmpty());
        }
    }
}

// Fault mended: a file edited by hand was refused for spacing an editor
// leaves: a blank line, a tab or the end-of-file mark after an older file's
// last field ("the file ends inside the fields 436-449"), or a blank between
// a closing quote and its comma.
TEST(CaseRecord, SpacingAnEditorLeavesIsNotAnItem)
{
    const QList<QByteArray> items = splitItems(golden());
    const QByteArray older = joinItems(items, 435);
    QList<QByteArray> spaced = items;
    spaced[0] += "  ";
    spaced[701] += "\t";
    struct Case {
        QByteArray bytes;
        int fieldsRead;
    };
    const Case cases[] = {
        { older + "   \r\n", 435 },
        { older + "\t", 435 },
        { older + "\x1A", 435 },
        { older.chopped(2) + " ", 435 },
        { golden() + "  \r\n\x1A", 702 },
        { joinItems(spaced, 702), 702 },
    };
    const CaseRecord full = recordOf(ReadCaseRecord(golden()));
    for (const Case& c : cases) {
        const auto result = ReadCaseRecord(c.bytes);
        const auto* refusal = std::get_if<CaseRefusal>(&result);
        ASSERT_EQ(refusal, nullptr) << c.bytes.right(12).toStdString() << ": field " << refusal->field << ", "
                                    << refusal->reason.toStdString();
        const CaseRecord r = std::get<CaseRecord>(result);
        EXPECT_EQ(r.items.fieldsRead, c.fieldsRead);
        for (int i = 0; i < c.fieldsRead; ++i)
            EXPECT_EQ(r.items.fields[i], full.items.fields[i]) << i + 1;
    }
    // A comma still promises an item, and a quote is still followed by a
    // comma or the line end.
    EXPECT_EQ(recordOf(ReadCaseRecord(older.chopped(2) + ",\r\n")).items.fieldsRead, 435);
    QList<QByteArray> joined = items;
    joined[4] = "\"ab\" c";
    const auto result = ReadCaseRecord(joinItems(joined, 702));
    ASSERT_TRUE(std::holds_alternative<CaseRefusal>(result));
    EXPECT_EQ(std::get<CaseRefusal>(result).field, 5);
}

TEST(CaseRecord, RefusedFilesNameTheFieldAndTheReason)
{
    const QList<QByteArray> items = splitItems(golden());
    auto with = [&](int field, const QByteArray& item) { return joinItems(items, 702, { { field, item } }); };
    struct Case {
        QByteArray bytes;
        int field;
        const char* reason;
    };
    const Case cases[] = {
        { joinItems(items, 60), 61, "ends inside the fields 45-84" },
        { "A line of words without a comma\r\n", 2, "ends inside the fields 1-41" },
        { "", 1, "ends inside the fields 1-41" },
        { QByteArray("\x00\x9d\xff\x13\x81\x7f", 6), 2, "ends inside the fields 1-41" },
        { with(7, "maybe"), 7, "not a truth value" },
        { with(21, "3"), 21, "not a check box value" },
        { with(21, "#TRUE#"), 21, "#TRUE# is not a check box value" },
        { with(5, "ab\"c"), 5, "double quote stands inside an item without quotes" },
        { with(5, "\"ab\"c"), 5, "closing quote is followed" },
        { with(5, "\"ab"), 5, "closing quote" },
        // Cut inside a text, as an interrupted copy leaves a file.
        { "\"O'Brien, Kath", 1, "the file ends inside the fields 1-41, before a text's closing quote" },
        { joinItems(items, 189).chopped(2) + ",\"Kent Coun", 190, "the file ends inside the fields 188-310, before a text's closing quote" },
    };
    for (const Case& c : cases) {
        const auto result = ReadCaseRecord(c.bytes);
        const auto* refusal = std::get_if<CaseRefusal>(&result);
        ASSERT_NE(refusal, nullptr) << c.reason;
        EXPECT_EQ(refusal->field, c.field) << c.reason;
        EXPECT_TRUE(refusal->reason.contains(QLatin1String(c.reason))) << refusal->reason.toStdString();
    }
}

// Fault mended: a copy cut short where a statement ends (right after an
// item, or after the comma before a statement's last field) read as a file
// of an earlier release, and every later field cleared its box without a
// word: about one cut in eighteen. Every release ends its record with a line
// end; only a whole record cut at its line end still reads as written.
TEST(CaseRecord, AFileCutShortAnywhereBeforeItsLineEndIsRefused)
{
    const QList<QByteArray> items = splitItems(golden());
    for (const QByteArray& whole : { golden(), joinItems(items, 435) }) {
        const CaseRecord full = recordOf(ReadCaseRecord(whole));
        // All 702 fields read whole without the line end; a shorter record
        // needs a piece of it to tell it from a cut.
        const qsizetype reads = whole.size() - (full.items.fieldsRead == FieldCount ? 2 : 1);
        for (qsizetype n = 1; n < whole.size(); ++n) {
            const auto result = ReadCaseRecord(whole.left(n));
            if (n < reads) {
                EXPECT_TRUE(std::holds_alternative<CaseRefusal>(result)) << n << ": " << whole.mid(n - 12, 12).toStdString();
                continue;
            }
            const CaseRecord r = recordOf(result);
            EXPECT_EQ(r.items.fieldsRead, full.items.fieldsRead);
            EXPECT_TRUE(r.items.fields == full.items.fields) << n;
        }
    }
    struct Case {
        QByteArray bytes;
        int field;
    };
    const Case cases[] = {
        { items.mid(0, 44).join(','), 44 }, // an early layout's fields, and no line end at all
        { joinItems(items, 328).chopped(2), 328 },
        { joinItems(items, 327).chopped(2) + ",", 328 },
        { golden().chopped(3), 702 },
    };
    for (const Case& c : cases) {
        const auto result = ReadCaseRecord(c.bytes);
        const auto* refusal = std::get_if<CaseRefusal>(&result);
        ASSERT_NE(refusal, nullptr) << c.field;
        EXPECT_EQ(refusal->field, c.field);
        EXPECT_EQ(refusal->reason,
            QStringLiteral("the file ends there without the line end that closes every case record, as a copy cut short leaves it"));
    }
}

// Fault mended: a file edited by hand with an amount past the single range,
// or amounts that together pass it, opened with "Inf" in the income,
// pension and business windows and in the gross incomes. It is refused at
// the amount that passes it, as a typed amount is.
TEST(CaseRecord, AmountsPastWhatTheCaseCanHoldAreRefused)
{
    const QList<QByteArray> items = splitItems(golden());
    auto with = [&](const std::vector<std::pair<int, QByteArray>>& changes) { return joinItems(items, 702, changes); };
    struct Case {
        QByteArray bytes;
        int field; // 0: read
    };
    const Case cases[] = {
        { with({ { 45, "\"1e39\"" } }), 45 },                          // the claimant's wages
        { with({ { 45, "\"$ -1e39\"" } }), 45 },
        { with({ { 557, "\"$ 2e38\"" }, { 558, "\"2E38\"" } }), 558 },   // the two parties' businesses together
        { with({ { 106, "\"$ 4e38\"" } }), 106 },                         // an older file's private pension
        { with({ { 106, "\"$100,000,000,000,000,000,000,000,000,000,000,000,000\"" }, { 154, "\"3e38\"" } }), 154 }, // and the box it is added to
        { joinItems(items, 44, { { 26, "1e39" } }), 26 },                // an early file's gross income, unquoted
        { joinItems(items, 44, { { 26, "\"2e38\"" }, { 30, "\"2e38\"" } }), 30 }, // the two, the parties' wages
        // A later file's gross incomes are worked out again from the wages
        // they repeat: a wages entry past half the range opens.
        { with({ { 46, "\"$ 339,999,995,214,436,000,000,000,000,000,000,000,000.00\"" },
              { 30, "\"$ 339,999,995,214,436,000,000,000,000,000,000,000,000\"" } }), 0 },
        { with({ { 26, "1e39" } }), 0 },
        { with({ { 45, "\"1e30\"" }, { 46, "\"$ 1,000,000,000,000,000,000,000,000,000,000.00\"" } }), 0 },
        // A business box beside its dialog's income is worked out again
        // from it; without one, it is the business income and counts.
        { with({ { 557, "\"$ 2e38\"" }, { 47, "\"$ 2e38\"" } }), 0 },
        { with({ { 557, "\"\"" }, { 572, "\"$ 2e38\"" }, { 119, "\"$ 2e38\"" }, { 46, "\"$ 1e38\"" } }), 0 },
        { with({ { 557, "\"\"" }, { 45, "\"$ 2e38\"" }, { 47, "\"$ 2e38\"" } }), 47 },
        // A business's W-2 wages and assets are no income: each need only fit.
        { with({ { 557, "\"\"" }, { 601, "\"$ 2e38\"" }, { 47, "\"$ 2e38\"" } }), 0 },
        { with({ { 605, "\"$ 3e38\"" }, { 607, "\"$ 3e38\"" }, { 617, "\"$ 3e38\"" }, { 45, "\"$ 3e38\"" } }), 0 },
        { with({ { 605, "\"1e39\"" } }), 605 },
        { with({ { 151, "\"1e39\"" }, { 34, "\"1e39\"" } }), 0 },        // a case number, and the case window's own entries
        { with({ { 45, "\"lots\"" } }), 0 },
    };
    for (const Case& c : cases) {
        const auto result = ReadCaseRecord(c.bytes);
        const auto* refusal = std::get_if<CaseRefusal>(&result);
        if (c.field == 0) {
            EXPECT_EQ(refusal, nullptr) << refusal->field << " " << refusal->reason.toStdString();
            continue;
        }
        ASSERT_NE(refusal, nullptr) << c.field;
        EXPECT_EQ(refusal->field, c.field) << refusal->reason.toStdString();
        EXPECT_TRUE(refusal->reason.contains(QLatin1String("takes the amounts past the largest the case can hold")))
            << refusal->reason.toStdString();
    }
}

TEST(CaseRecord, SlotsConvertToTheirKinds)
{
    const QList<QByteArray> items = splitItems(golden());
    QList<QByteArray> changed = items;
    changed[0] = "#TRUE#";        // a truth value in a text gives its word
    changed[1] = " 007 ";         // a number gives its digits
    changed[6] = "\"true\"";      // an option takes a truth word in any case
    changed[7] = "2";             // and a number, true unless 0
    changed[19] = "\"anything\""; // the spares take anything
    changed[20] = "\"1\"";        // a check takes a text holding a number
    changed[24] = "2.5";          // rounded half to even
    changed[650] = "#TRUE#";      // never read, so never refused
    const CaseRecord r = recordOf(ReadCaseRecord(joinItems(changed, 702)));
    EXPECT_EQ(r.values[0].toText(), QStringLiteral("True"));
    EXPECT_EQ(r.values[1].toText(), QStringLiteral("7"));
    EXPECT_EQ(r.values[6], Variant(true));
    EXPECT_EQ(r.values[7], Variant(true));
    EXPECT_EQ(r.values[20], Variant(1));
    EXPECT_EQ(r.values[24], Variant(2));

    EXPECT_EQ(SlotCheck(Variant(1.5)), 2);
    EXPECT_EQ(SlotCheck(Variant()), 0);
    EXPECT_EQ(SlotCheck(Variant(-1.0)), std::nullopt);
    EXPECT_EQ(SlotCheck(Variant(QStringLiteral("x"))), std::nullopt);
    EXPECT_EQ(SlotOption(Variant(QStringLiteral(" FALSE "))), false);
    EXPECT_EQ(SlotOption(Variant(QStringLiteral("0"))), false);
    EXPECT_EQ(SlotOption(Variant(QStringLiteral("yes"))), std::nullopt);
}

TEST(CaseRecord, LineBreaksBelongToQuotedTextsAndSplitPlainItems)
{
    const QList<QByteArray> items = splitItems(golden());
    // A line end stands for a comma after an item.
    const QByteArray perLine = items[0] + "\r\n" + items[1] + "\n" + items[2] + "\r" + items.mid(3, 41).join(',') + "\r\n";
    const CaseRecord r = recordOf(ReadCaseRecord(perLine));
    EXPECT_EQ(r.items.fieldsRead, 44);
    EXPECT_EQ(r.values[38].toText(), QStringLiteral("Michigan"));
    EXPECT_TRUE(r.values[42].isEmpty());
}

TEST(CaseRecord, WriterGuardsItsSyntax)
{
    Slots values;
    values[0] = QStringLiteral("The \"Big\" case \u4E2D");
    values[19] = true;  // "Married Filing Sep." of the claimant
    values[23] = false; // not of the other party
    values[20] = 2;
    const QByteArray bytes = WriteCaseRecord(values);
    EXPECT_TRUE(bytes.startsWith("\"The 'Big' case ?\","));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 1);
    const QList<QByteArray> items = splitItems(bytes);
    ASSERT_EQ(items.size(), 702);
    EXPECT_EQ(items[19], "#TRUE#");
    EXPECT_EQ(items[20], "2");
    EXPECT_EQ(items[23], "");
    EXPECT_EQ(items[42], "");
    EXPECT_EQ(items[68], "\"\"");
    EXPECT_EQ(items[105], "\"\"");
    EXPECT_EQ(items[144], "\"False\"");
    EXPECT_EQ(items[145], "\"True\"");
    EXPECT_EQ(items[6], "#FALSE#");
    // What the writer wrote reads back.
    const CaseRecord r = recordOf(ReadCaseRecord(bytes));
    EXPECT_EQ(r.items.fields[19], Variant(true));

    // A wide double quote is a double quote once in the code page: written
    // as an apostrophe, it leaves the fields in place.
    values[0] = QStringLiteral("\uFF02Jr.\uFF02, D\u0105b");
    const QByteArray wide = WriteCaseRecord(values);
    EXPECT_TRUE(wide.startsWith("\"'Jr.', Dab\","));
    EXPECT_EQ(splitItems(wide).size(), 702);
    EXPECT_EQ(recordOf(ReadCaseRecord(wide)).values[0].toText(), QStringLiteral("'Jr.', Dab"));
}
