#pragma once
// Reading back what a report wrote into the preview document: its text runs
// with their page, in writing order.
#include "reports/FormVS.h"
#include "reports/PreviewDocument.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// A fresh preview document begun as the report commands begin theirs, with
// the reports' margins.
inline void BeginReport(PreviewDocument& doc)
{
    doc = PreviewDocument();
    BeginPreviewDocument(doc, PreviewKind::ChildSupportReport);
}

inline double RightEdge(const DocTextRun& r) { return r.x + r.width; }

struct PageRun {
    int page;
    DocTextRun run;
};

inline std::vector<PageRun> Runs(const PreviewDocument& doc)
{
    std::vector<PageRun> out;
    for (int p = 1; p <= doc.pageCount(); ++p)
        for (const DocItem& item : doc.page(p).items)
            if (const auto* r = std::get_if<DocTextRun>(&item))
                out.push_back({ p, *r });
    return out;
}

inline QStringList Texts(const std::vector<PageRun>& runs)
{
    QStringList t;
    for (const PageRun& r : runs)
        t << r.run.text;
    return t;
}

// The first run with exactly this text.
inline std::optional<DocTextRun> RunOf(const std::vector<PageRun>& runs, const QString& text, int nth = 0)
{
    for (const PageRun& r : runs)
        if (r.run.text == text && nth-- == 0)
            return r.run;
    return std::nullopt;
}

// The runs on the line of `y`, left to right, joined; from `fromX` on, for
// one column of the line.
inline QString LineAt(const std::vector<PageRun>& runs, double y, int page = 1, double fromX = -1e9)
{
    std::vector<DocTextRun> line;
    for (const PageRun& r : runs)
        if (r.page == page && std::abs(r.run.y - y) < 0.5 && r.run.x >= fromX)
            line.push_back(r.run);
    std::sort(line.begin(), line.end(), [](const DocTextRun& a, const DocTextRun& b) { return a.x < b.x; });
    QString s;
    for (const DocTextRun& r : line)
        s += r.text;
    return s;
}

// The line height of Tahoma at a size, bold or not, as the document measures it.
inline double LineHeight(double points, bool bold = false)
{
    PreviewDocument d;
    d.DocFontName(QStringLiteral("Tahoma"));
    d.DocFontSize(points);
    d.DocFontBold(bold);
    return d.DocTextHeight(QStringLiteral("N"));
}

inline double WidthIn(const QString& text, double points, bool bold = false)
{
    PreviewDocument d;
    d.DocFontName(QStringLiteral("Tahoma"));
    d.DocFontSize(points);
    d.DocFontBold(bold);
    return d.DocTextWidth(text);
}

// Texts of one page printed over each other, and texts within a quarter inch
// of the paper's right edge, where a printer does not reach.
inline QStringList PlacingFaults(const std::vector<PageRun>& runs)
{
    QStringList faults;
    for (size_t i = 0; i < runs.size(); ++i) {
        const DocTextRun& a = runs[i].run;
        if (a.text.trimmed().isEmpty())
            continue;
        if (a.x + a.width > 12240 - 360 + 0.5)
            faults << QStringLiteral("off the paper: ") + a.text;
        for (size_t j = i + 1; j < runs.size(); ++j) {
            const DocTextRun& b = runs[j].run;
            if (runs[j].page != runs[i].page || b.text.trimmed().isEmpty())
                continue;
            const double across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const double down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            if (across > 0.5 && down > 0.5)
                faults << a.text + QStringLiteral(" | ") + b.text;
        }
    }
    return faults;
}

// The footer is the last run, on the last page, no higher than its place
// `footerY`, on the paper, and below every other text of its page; the
// page's words stay apart and on the paper.
inline void ExpectFooterBelowTheBody(const std::vector<PageRun>& runs, int pageCount, const QString& footer, double footerY)
{
    const QStringList faults = PlacingFaults(runs);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    ASSERT_FALSE(runs.empty());
    const PageRun& last = runs.back();
    ASSERT_EQ(last.run.text, footer);
    EXPECT_EQ(last.page, pageCount);
    EXPECT_GE(last.run.y, footerY);
    EXPECT_LE(last.run.y + last.run.height, 15840 - 300 + 0.5);
    for (const PageRun& r : runs)
        if (r.page == last.page && &r != &last && !r.run.text.trimmed().isEmpty()) {
            EXPECT_LE(r.run.y + r.run.height, last.run.y + 0.5) << r.run.text.toStdString();
        }
}

// A case caption pasted whole, `copies` times over: a heading of many lines.
inline QString LongCaseCaption(int copies)
{
    const QString caption = QStringLiteral("In re the Marriage of Alexandra Catherine Montgomery-Vanderbilt, "
        "Plaintiff/Counter-Defendant, and Maximilian Theodore Vanderbilt-Montgomery III, Defendant/Counter-Plaintiff, "
        "and the Michigan Department of Health and Human Services, Intervening Party");
    return QStringLiteral(" ") + QStringList(copies, caption).join(u' ');
}

// Every `expected` text stands in `text` in this order, the printed text
// shown where one is missing.
inline ::testing::AssertionResult InOrder(const QString& text, std::initializer_list<const char*> expected)
{
    qsizetype at = 0;
    for (const char* e : expected) {
        const qsizetype found = text.indexOf(QString::fromLatin1(e), at);
        if (found < 0)
            return ::testing::AssertionFailure() << e << "\n" << text.toStdString();
        at = found;
    }
    return ::testing::AssertionSuccess();
}

// Every `expected` text appears in `texts` in this order.
inline ::testing::AssertionResult InOrder(const QStringList& texts, const QStringList& expected)
{
    qsizetype at = 0;
    for (const QString& e : expected) {
        const qsizetype found = texts.indexOf(e, at);
        if (found < 0)
            return ::testing::AssertionFailure() << "missing after index " << at << ": \"" << e.toStdString() << '"';
        at = found + 1;
    }
    return ::testing::AssertionSuccess();
}
