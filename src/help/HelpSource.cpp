#include "help/HelpSource.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QString kProgram = QStringLiteral("Tallyra for Michigan");

// The three inline marks, in one pattern so that they are found in order.
const QRegularExpression& InlineMarks()
{
    static const QRegularExpression re(QStringLiteral(R"(\*\*(.+?)\*\*|<<([a-z0-9-]+)\|(.+?)>>|\[\[([a-z0-9_.-]+)\|(.+?)\]\])"));
    return re;
}

struct Piece {
    enum Kind { Text, Bold, Link, Figure } kind;
    QString text;
    QString target; // a link's page, a figure's key
};

std::vector<Piece> Pieces(const QString& marked)
{
    std::vector<Piece> out;
    qsizetype at = 0;
    auto it = InlineMarks().globalMatch(marked);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedStart() > at)
            out.push_back({ Piece::Text, marked.mid(at, m.capturedStart() - at), {} });
        if (m.capturedLength(1) > 0)
            out.push_back({ Piece::Bold, m.captured(1), {} });
        else if (m.capturedLength(2) > 0)
            out.push_back({ Piece::Link, m.captured(3), m.captured(2) });
        else
            out.push_back({ Piece::Figure, m.captured(5), m.captured(4) });
        at = m.capturedEnd();
    }
    if (at < marked.size())
        out.push_back({ Piece::Text, marked.mid(at), {} });
    return out;
}

QString RtfEscape(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            out += QLatin1Char('\\') + c;
        else if (u < 0x80)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(int(static_cast<int16_t>(u)));
    }
    return out;
}

QString RtfInline(const QString& marked)
{
    QString out;
    for (const Piece& p : Pieces(marked)) {
        if (p.kind == Piece::Bold)
            out += QStringLiteral("{\\b ") + RtfEscape(p.text) + QLatin1Char('}');
        else
            out += RtfEscape(p.text);
    }
    return out;
}

QString HtmlInline(const QString& marked)
{
    QString out;
    for (const Piece& p : Pieces(marked)) {
        switch (p.kind) {
        case Piece::Text:
            out += p.text.toHtmlEscaped();
            break;
        case Piece::Bold:
            out += QStringLiteral("<b>") + p.text.toHtmlEscaped() + QStringLiteral("</b>");
            break;
        case Piece::Link:
            out += QStringLiteral("<a href=\"%1.html\">%2</a>").arg(p.target, p.text.toHtmlEscaped());
            break;
        case Piece::Figure:
            out += QStringLiteral("<span class=\"fig\">") + p.text.toHtmlEscaped() + QStringLiteral("</span>");
            break;
        }
    }
    return out;
}

const char* const kStyle = R"(body{font-family:Tahoma,Verdana,sans-serif;font-size:15px;line-height:1.45;max-width:46em;margin:1.2em auto;padding:0 1em;color:#202020;background:#fff}
h1{font-size:1.6em;color:#1f3c6e;border-bottom:2px solid #1f3c6e;padding-bottom:.2em}
h2{font-size:1.15em;color:#1f3c6e;margin-top:1.5em}
nav{font-size:.9em;background:#eef2f8;padding:.4em .7em;border-radius:4px}
nav a{margin:0 .3em}
.fig{font-weight:bold;white-space:nowrap}
ol.contents li{margin:.25em 0}
footer{margin-top:2.5em}
@media print{nav{display:none}})";

} // namespace

const HelpPage* HelpManual::page(const QString& id) const
{
    for (const HelpPage& p : pages)
        if (p.id == id)
            return &p;
    return nullptr;
}

HelpManual ParseHelpSource(const QString& source)
{
    HelpManual m;
    static const QRegularExpression pageLine(QStringLiteral(R"(^=\s*([a-z0-9-]+)\s*\|\s*(.+?)\s*$)"));
    static const QRegularExpression stepLine(QStringLiteral(R"(^(\d+\.)\s+(.*)$)"));
    const QStringList lines = source.split(QLatin1Char('\n'));
    bool open = false; // the last block takes continuation lines
    auto fail = [&](int line, const QString& why) {
        if (m.error.isEmpty())
            m.error = QStringLiteral("line %1: %2").arg(line).arg(why);
    };
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        const int lineNo = n + 1;
        if (line.startsWith(QLatin1Char('%')))
            continue;
        if (line.isEmpty()) {
            open = false;
            continue;
        }
        if (line.startsWith(QStringLiteral("==="))) {
            fail(lineNo, QStringLiteral("unknown mark"));
            continue;
        }
        if (line.startsWith(QStringLiteral("=="))) {
            if (m.pages.empty()) {
                fail(lineNo, QStringLiteral("a heading before the first page"));
                continue;
            }
            m.pages.back().blocks.push_back({ HelpBlock::Heading, line.mid(2).trimmed(), {}, lineNo });
            open = false;
            continue;
        }
        if (line.startsWith(QLatin1Char('='))) {
            const auto pm = pageLine.match(line);
            if (!pm.hasMatch()) {
                fail(lineNo, QStringLiteral("a page line needs \"= id | Title\""));
                continue;
            }
            if (m.page(pm.captured(1)))
                fail(lineNo, QStringLiteral("page %1 twice").arg(pm.captured(1)));
            m.pages.push_back({ pm.captured(1), pm.captured(2), {} });
            open = false;
            continue;
        }
        if (m.pages.empty()) {
            fail(lineNo, QStringLiteral("text before the first page"));
            continue;
        }
        auto& blocks = m.pages.back().blocks;
        if (line.startsWith(QStringLiteral("- "))) {
            blocks.push_back({ HelpBlock::Item, line.mid(2).trimmed(), {}, lineNo });
            open = true;
        } else if (const auto sm = stepLine.match(line); sm.hasMatch()) {
            blocks.push_back({ HelpBlock::Step, sm.captured(2), sm.captured(1), lineNo });
            open = true;
        } else if (open && !blocks.empty()) {
            blocks.back().text += QLatin1Char(' ') + line;
        } else {
            blocks.push_back({ HelpBlock::Paragraph, line, {}, lineNo });
            open = true;
        }
    }
    if (m.pages.empty())
        fail(1, QStringLiteral("no page"));

    // Every link must reach a page, and every mark must close.
    for (const HelpPage& p : m.pages) {
        for (const HelpBlock& b : p.blocks) {
            for (const Piece& piece : Pieces(b.text)) {
                if (piece.kind == Piece::Link && !m.page(piece.target))
                    fail(b.line, QStringLiteral("page %1 links to missing page %2").arg(p.id, piece.target));
                if (piece.kind == Piece::Text
                    && (piece.text.contains(QStringLiteral("**")) || piece.text.contains(QStringLiteral("[["))
                        || piece.text.contains(QStringLiteral("<<"))))
                    fail(b.line, QStringLiteral("page %1: a mark that does not close: %2").arg(p.id, b.text.left(60)));
                if (piece.kind == Piece::Figure)
                    m.figures.push_back({ piece.target, piece.text, b.line });
            }
        }
    }
    return m;
}

QString HelpPlainText(const QString& marked)
{
    QString out;
    for (const Piece& p : Pieces(marked))
        out += p.text;
    return out;
}

QByteArray HelpManualRtf(const HelpManual& manual)
{
    QString r;
    auto line = [&r](const QString& s) { r += s + QStringLiteral("\\par\n"); };
    // A title or heading never ends a page: it goes over with its text.
    auto kept = [&r](const QString& s) { r += QStringLiteral("\\keepn ") + s + QStringLiteral("\\par\\pard\n"); };
    r += QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Tahoma;}}\n\\f0\\fs20\n");
    line(QStringLiteral("{\\b\\fs40 ") + RtfEscape(kProgram) + QLatin1Char('}'));
    line(QStringLiteral("{\\b\\fs28 User Manual}"));
    line(QString());
    for (const HelpBlock& b : manual.pages.front().blocks) {
        if (b.kind != HelpBlock::Paragraph)
            continue; // the contents page's lists are its links; the manual lists its chapters instead
        line(RtfInline(b.text));
        line(QString());
    }
    line(QStringLiteral("{\\b\\fs28 Contents}"));
    for (std::size_t i = 1; i < manual.pages.size(); ++i)
        line(QStringLiteral("%1.\\tab ").arg(i) + RtfEscape(manual.pages[i].title));
    for (std::size_t i = 1; i < manual.pages.size(); ++i) {
        const HelpPage& p = manual.pages[i];
        line(QString());
        line(QString());
        kept(QStringLiteral("{\\b\\fs32 %1. ").arg(i) + RtfEscape(p.title) + QLatin1Char('}'));
        kept(QString());
        HelpBlock::Kind last = HelpBlock::Heading;
        bool first = true;
        for (const HelpBlock& b : p.blocks) {
            const bool inList = (b.kind == HelpBlock::Item || b.kind == HelpBlock::Step) && b.kind == last;
            if (!first && !inList)
                line(QString());
            switch (b.kind) {
            case HelpBlock::Heading:
                kept(QStringLiteral("{\\b\\fs24 ") + RtfEscape(HelpPlainText(b.text)) + QLatin1Char('}'));
                break;
            case HelpBlock::Paragraph:
                line(RtfInline(b.text));
                break;
            case HelpBlock::Item:
                line(QStringLiteral("\\bullet  ") + RtfInline(b.text)); // the first blank ends the control word
                break;
            case HelpBlock::Step:
                line(RtfEscape(b.label) + QLatin1Char(' ') + RtfInline(b.text));
                break;
            }
            // A heading's text follows at once.
            first = b.kind == HelpBlock::Heading;
            last = b.kind;
        }
    }
    r += QStringLiteral("}\n");
    return r.toLatin1();
}

QString HelpPageHtml(const HelpManual& manual, std::size_t index)
{
    const HelpPage& p = manual.pages[index];
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n");
    h += QStringLiteral("<title>%1 - %2</title>\n").arg(p.title.toHtmlEscaped(), kProgram);
    h += QStringLiteral("<style>\n%1\n</style>\n</head>\n<body>\n").arg(QString::fromLatin1(kStyle));
    // The links are parted by a dot as well as by the style: not every viewer reads the style.
    QStringList links;
    if (index > 0)
        links << QStringLiteral("<a href=\"index.html\">Contents</a>");
    if (index > 1)
        links << QStringLiteral("<a href=\"%1.html\">&larr; %2</a>")
                     .arg(manual.pages[index - 1].id, manual.pages[index - 1].title.toHtmlEscaped());
    if (index + 1 < manual.pages.size())
        links << QStringLiteral("<a href=\"%1.html\">%2 &rarr;</a>")
                     .arg(manual.pages[index + 1].id, manual.pages[index + 1].title.toHtmlEscaped());
    const QString nav = QStringLiteral("<nav>") + links.join(QStringLiteral(" &middot; ")) + QStringLiteral("</nav>\n");
    h += nav;
    h += index == 0 ? QStringLiteral("<h1>%1 Help</h1>\n").arg(kProgram)
                    : QStringLiteral("<h1>%1</h1>\n").arg(p.title.toHtmlEscaped());
    QString openList;
    auto closeList = [&]() {
        if (!openList.isEmpty())
            h += QStringLiteral("</%1>\n").arg(openList);
        openList.clear();
    };
    for (const HelpBlock& b : p.blocks) {
        const QString list = b.kind == HelpBlock::Item ? QStringLiteral("ul")
            : b.kind == HelpBlock::Step                ? QStringLiteral("ol")
                                                       : QString();
        if (list != openList) {
            closeList();
            if (!list.isEmpty())
                h += QStringLiteral("<%1>\n").arg(list);
            openList = list;
        }
        switch (b.kind) {
        case HelpBlock::Heading:
            h += QStringLiteral("<h2>") + HtmlInline(b.text) + QStringLiteral("</h2>\n");
            break;
        case HelpBlock::Paragraph:
            h += QStringLiteral("<p>") + HtmlInline(b.text) + QStringLiteral("</p>\n");
            break;
        case HelpBlock::Item:
            h += QStringLiteral("<li>") + HtmlInline(b.text) + QStringLiteral("</li>\n");
            break;
        case HelpBlock::Step:
            h += QStringLiteral("<li value=\"%1\">").arg(b.label.chopped(1)) + HtmlInline(b.text)
                + QStringLiteral("</li>\n");
            break;
        }
    }
    closeList();
    if (index == 0) {
        h += QStringLiteral("<ol class=\"contents\">\n");
        for (std::size_t i = 1; i < manual.pages.size(); ++i)
            h += QStringLiteral("<li><a href=\"%1.html\">%2</a></li>\n")
                     .arg(manual.pages[i].id, manual.pages[i].title.toHtmlEscaped());
        h += QStringLiteral("</ol>\n");
    }
    h += QStringLiteral("<footer>\n") + nav + QStringLiteral("</footer>\n</body>\n</html>\n");
    return h;
}
