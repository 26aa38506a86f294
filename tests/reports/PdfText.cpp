/*
 * Reads a finished PDF back by running the poppler command line tools and parsing what they print.
 * The readers go through run(), which turns a tool that did not start or finish into an empty
 * string, so they then return empty text, an empty list or a count of 0. PdfWords turns the boxes
 * into page and word records, and PdfLayoutFaults works on those records alone, without the file.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
// Blocks for at most 30 seconds and hands back standard output alone; error output is not part of
// the result.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString unescape(QString s)
{
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // The ampersand comes last: done first, "&amp;lt;" would become "&lt;" and then "<", though
    // the page shows "&lt;".
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s;
}
}

QString PdfLayoutText(const QString& pdfPath)
{
    // The closing "-" sends the text to standard output, where run() collects it, instead of to a
    // file.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
}

QString PdfPageText(const QString& pdfPath, int page)
{
    // First and last page are the same number, which limits the output to that page.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                                QStringLiteral("-l"), QString::number(page), pdfPath, QStringLiteral("-")});
}

QStringList PdfPageLines(const QString& pdfPath, int page)
{
    QStringList lines = PdfPageText(pdfPath, page).split(u'\n');
    // Leading blanks stay, as they carry the layout; the form feed that ends a page would
    // otherwise cling to a line.
    for (QString& l : lines) {
        l.remove(u'\f');
        while (l.endsWith(u' ')) l.chop(1);
    }
    return lines;
}

int PdfPageCount(const QString& pdfPath)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdfPath});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

std::vector<PdfPageWords> PdfWords(const QString& pdfPath)
{
    // With -bbox the tool writes markup with a page or a word to a line, so matching line by line
    // is enough.
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    std::vector<PdfPageWords> pages;
    static const QRegularExpression pageRe(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression wordRe(QStringLiteral(
        "<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">(.*?)</word>"));
    for (const QString& line : html.split(u'\n')) {
        const auto pm = pageRe.match(line);
        if (pm.hasMatch()) {
            pages.push_back({pm.captured(1).toDouble(), pm.captured(2).toDouble(), {}});
            continue;
        }
        const auto wm = wordRe.match(line);
        // A word belongs to the page opened last; one before the first page tag is dropped, since
        // back() needs an element.
        if (wm.hasMatch() && !pages.empty())
            pages.back().words.push_back({wm.captured(1).toDouble(), wm.captured(2).toDouble(), wm.captured(3).toDouble(),
                wm.captured(4).toDouble(), unescape(wm.captured(5))});
    }
    return pages;
}

QStringList PdfLayoutFaults(const std::vector<PdfPageWords>& pages, size_t firstPage)
{
    QStringList faults;
    for (size_t p = firstPage; p < pages.size(); ++p) {
        const auto& words = pages[p].words;
        const QString page = QStringLiteral("page %1: ").arg(p + 1);
        for (size_t i = 0; i < words.size(); ++i) {
            const PdfWord& a = words[i];
            if (a.xMin < 0 || a.xMax > pages[p].width || a.yMax > pages[p].height)
                faults << page + a.text + QStringLiteral(" leaves the page");
            // Starting after i reports a pair once and keeps a word from being compared with
            // itself.
            for (size_t j = i + 1; j < words.size(); ++j) {
                const PdfWord& b = words[j];
                // Boxes must overlap by more than half a point both across and down. Words at 10
                // to 20 and 19.6 to 30 on one line share 0.4 and pass as neighbours.
                if (a.xMin < b.xMax - 0.5 && b.xMin < a.xMax - 0.5 && a.yMin < b.yMax - 0.5 && b.yMin < a.yMax - 0.5)
                    faults << page + a.text + QStringLiteral(" / ") + b.text;
            }
        }
    }
    return faults;
}

QStringList PdfFontNames(const QString& pdfPath)
{
    QStringList names;
    // Output of fewer than three lines, the empty string included, gives an empty list, and the
    // blank line after the last font is skipped by its empty name.
    const QStringList lines = run(QStringLiteral("pdffonts"), {pdfPath}).split(u'\n');
    // Two heading lines, then a font a line, its name first.
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (const QString name = lines[i].section(u' ', 0, 0); !name.isEmpty()) names << name;
    return names;
}
