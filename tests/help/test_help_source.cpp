// The help's source read into pages, and the manual and pages made from it:
// the rich text reads back through the preview's own reader with its
// headings and styles, the HTML escapes what it must, and a source with a
// broken mark or link is refused with its place.
#include "help/HelpSource.h"
#include "reports/RtfReader.h"

#include <QStringList>
#include <gtest/gtest.h>

// Tests the help source parser and its two outputs. The unnamed namespace holds one small sample
// manual, which most tests parse with ParseHelpSource and then check as blocks and figures, as
// rich text read back into spans, or as HTML pages; another test feeds short broken sources and
// checks the error text. Each test parses afresh, so they share only the constant sample and can
// run in any order. The QString printer stands outside that namespace because GoogleTest finds it
// by argument-dependent lookup, and it makes failed comparisons show readable text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const char* const kSource = R"(% a note for the writers
= index | Contents
The first words.

= case | The Case {Window}
Opening words that go on
on a second line.
== What It Holds
- one **bold** item
- a link to <<index|the contents>>
  and more of it
1. step [[a.b|$1,250]] café & <more>
2. second step
)";

// Joins the spans with nothing between them, so any line break seen in the result came from the
// span text itself.
QString AllText(const std::vector<RtfSpan>& spans)
{
    QString t;
    for (const auto& s : spans)
        t += s.text;
    return t;
}

// Returns the first span containing the text, or null if none does. The pointer leads into the
// caller's vector, which must outlive it and stay unchanged.
const RtfSpan* SpanWith(const std::vector<RtfSpan>& spans, const QString& text)
{
    for (const auto& s : spans)
        if (s.text.contains(text))
            return &s;
    return nullptr;
}

TEST(HelpSource, ReadsPagesBlocksAndFigures)
{
    const HelpManual m = ParseHelpSource(QString::fromUtf8(kSource));
    ASSERT_EQ(m.error, QString());
    ASSERT_EQ(m.pages.size(), 2u);
    EXPECT_EQ(m.pages[1].id, QStringLiteral("case"));
    EXPECT_EQ(m.pages[1].title, QStringLiteral("The Case {Window}"));
    const auto& b = m.pages[1].blocks;
    // Stops the test on a wrong count, because the loop below uses the block index on the
    // six-entry table as well.
    ASSERT_EQ(b.size(), 6u);
    struct Want {
        HelpBlock::Kind kind;
        const char* plain;
    };
    // Wrapped lines join with one space: "go on" and "on a second line." give "go on on a second
    // line." Bold marks, link targets and figure keys drop out, leaving the words shown.
    const Want want[] = {
        { HelpBlock::Paragraph, "Opening words that go on on a second line." },
        { HelpBlock::Heading, "What It Holds" },
        { HelpBlock::Item, "one bold item" },
        { HelpBlock::Item, "a link to the contents and more of it" },
        { HelpBlock::Step, "step $1,250 caf\xC3\xA9 & <more>" },
        { HelpBlock::Step, "second step" },
    };
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_EQ(b[i].kind, want[i].kind) << i;
        EXPECT_EQ(HelpPlainText(b[i].text), QString::fromUtf8(want[i].plain)) << i;
    }
    EXPECT_EQ(b[4].label, QStringLiteral("1."));
    ASSERT_EQ(m.figures.size(), 1u);
    EXPECT_EQ(m.figures[0].key, QStringLiteral("a.b"));
    EXPECT_EQ(m.figures[0].text, QStringLiteral("$1,250"));
    // Notes and blank lines count towards the line number.
    EXPECT_EQ(m.figures[0].line, 12);
}

TEST(HelpSource, BrokenSourcesAreRefusedWithTheirPlace)
{
    struct Case {
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        { "words first\n= index | Contents\n", "line 1: text before the first page" },
        { "== Heading\n", "line 1: a heading before the first page" },
        { "= index | Contents\n= index | Again\n", "line 2: page index twice" },
        { "= Index Page\n", "line 1: a page line needs" },
        { "= index | Contents\n=== deep\n", "line 2: unknown mark" },
        { "= index | Contents\nsee <<nowhere|this>>\n", "line 2: page index links to missing page nowhere" },
        { "= index | Contents\na **bold that never ends\n", "line 2: page index: a mark that does not close" },
        { "= index | Contents\na [[key|figure without end\n", "line 2: page index: a mark that does not close" },
        { "% only a note\n", "line 1: no page" },
    };
    for (const Case& c : cases) {
        const HelpManual m = ParseHelpSource(QString::fromUtf8(c.source));
        EXPECT_TRUE(m.error.startsWith(QString::fromUtf8(c.error))) << c.source << " -> " << m.error.toStdString();
    }
}

// The manual as the preview reads it: title, contents, each chapter numbered
// and bold above its text, the text's marks gone and its special characters kept.
TEST(HelpSource, TheManualReadsBackThroughThePreviewsReader)
{
    const HelpManual m = ParseHelpSource(QString::fromUtf8(kSource));
    const QByteArray rtf = HelpManualRtf(m);
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
    // the comparison.
    for (const char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80u) << "the rich text is plain ASCII";
    const std::vector<RtfSpan> spans = ReadRtf(rtf);
    const QString text = AllText(spans);
    // The split keeps empty parts, so blank lines hold their place and the index steps below count
    // real lines.
    const QStringList lines = text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("Tallyra for Michigan"));
    EXPECT_EQ(lines.value(1), QStringLiteral("User Manual"));
    EXPECT_TRUE(lines.contains(QStringLiteral("The first words.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1.\tThe Case {Window}")));
    EXPECT_TRUE(lines.contains(QStringLiteral("1. The Case {Window}")));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("\xE2\x80\xA2 a link to the contents and more of it")));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("1. step $1,250 caf\xC3\xA9 & <more>")));
    // One list's items stand on consecutive lines; a blank line ends the list.
    const int first = lines.indexOf(QString::fromUtf8("\xE2\x80\xA2 one bold item"));
    // indexOf gives -1 when the line is missing, which would make the following offsets point at
    // unrelated lines.
    ASSERT_GE(first, 0);
    EXPECT_TRUE(lines.value(first + 1).startsWith(QString::fromUtf8("\xE2\x80\xA2 a link")));
    EXPECT_EQ(lines.value(first + 2), QString());

    // The space after "1." picks the chapter's own heading; the contents entry has a tab there and
    // so does not match.
    const RtfSpan* chapter = SpanWith(spans, QStringLiteral("1. The Case"));
    ASSERT_NE(chapter, nullptr);
    EXPECT_TRUE(chapter->bold);
    EXPECT_DOUBLE_EQ(chapter->pointSize, 16);
    const RtfSpan* heading = SpanWith(spans, QStringLiteral("What It Holds"));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->bold);
    EXPECT_DOUBLE_EQ(heading->pointSize, 12);
    const RtfSpan* bold = SpanWith(spans, QStringLiteral("bold"));
    ASSERT_NE(bold, nullptr);
    EXPECT_TRUE(bold->bold);
    // The whole span must be just this word, which shows that the bold style starts and ends with
    // the marks and does not spill over the rest of the item.
    EXPECT_EQ(bold->text, QStringLiteral("bold"));
    const RtfSpan* body = SpanWith(spans, QStringLiteral("Opening words"));
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->bold);
    EXPECT_DOUBLE_EQ(body->pointSize, 10);
}

TEST(HelpSource, PagesLinkAndEscape)
{
    const HelpManual m = ParseHelpSource(QString::fromUtf8(kSource));
    // Pages are asked for by their position in the source: 0 is index and 1 is case.
    const QString contents = HelpPageHtml(m, 0);
    EXPECT_TRUE(contents.contains(QStringLiteral("<li><a href=\"case.html\">The Case {Window}</a></li>")));
    EXPECT_FALSE(contents.contains(QStringLiteral(">Contents</a>"))); // the contents does not link to itself
    EXPECT_TRUE(contents.contains(QStringLiteral("<nav><a href=\"case.html\">The Case {Window} &rarr;</a></nav>")));

    const QString page = HelpPageHtml(m, 1);
    EXPECT_TRUE(page.contains(QStringLiteral("<title>The Case {Window} - Tallyra for Michigan</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h1>The Case {Window}</h1>")));
    // The first chapter's page leads back to the contents only: the contents is no previous chapter.
    EXPECT_TRUE(page.contains(QStringLiteral("<nav><a href=\"index.html\">Contents</a></nav>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<h2>What It Holds</h2>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<ul>\n<li>one <b>bold</b> item</li>\n<li>a link to <a href=\"index.html\">the contents</a> and more of it</li>\n</ul>")));
    // The number written in the source becomes the item's value, the figure is wrapped in its own
    // span, and & and < are escaped while é stays as it is.
    EXPECT_TRUE(page.contains(QString::fromUtf8("<li value=\"1\">step <span class=\"fig\">$1,250</span> caf\xC3\xA9 &amp; &lt;more&gt;</li>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<li value=\"2\">second step</li>\n</ol>")));
}

} // namespace
