// Reading a preview document back by its text runs, for the order printers' tests.
#pragma once

#include "reports/PreviewDocument.h"
#include "ui/VbControls.h"
#include "ui/VbForm.h"

#include <QString>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

// One rendering of an order, as one pass of the preview command makes it.
inline PreviewDocument Rendered(void (*print)(PreviewDocument&))
{
    PreviewDocument doc;
    doc.DocPreviewMode(true);
    doc.DocTextMode(0);
    doc.DocBegin();
    print(doc);
    doc.DocEnd();
    return doc;
}

inline std::vector<DocTextRun> Runs(const PreviewDocument& doc, int page)
{
    std::vector<DocTextRun> out;
    for (const DocItem& item : doc.page(page).items)
        if (const auto* r = std::get_if<DocTextRun>(&item)) out.push_back(*r);
    return out;
}

// The lines and boxes drawn on a page.
inline std::vector<DocShape> Shapes(const PreviewDocument& doc, int page)
{
    std::vector<DocShape> out;
    for (const DocItem& item : doc.page(page).items)
        if (const auto* s = std::get_if<DocShape>(&item)) out.push_back(*s);
    return out;
}

// The runs of each written line joined, with the first run's place and font.
inline std::vector<DocTextRun> Lines(const PreviewDocument& doc, int page)
{
    std::vector<DocTextRun> out;
    for (const DocTextRun& r : Runs(doc, page)) {
        if (!out.empty() && out.back().line == r.line) {
            out.back().text += r.text;
            out.back().width = r.x + r.width - out.back().x;
        } else {
            out.push_back(r);
        }
    }
    return out;
}

// The first run holding the text. The runs must outlive the pointer, so a
// temporary vector is refused at compile time; ask Has/HasExact instead.
inline const DocTextRun* Find(const std::vector<DocTextRun>& runs, const QString& text)
{
    for (const DocTextRun& r : runs)
        if (r.text.contains(text)) return &r;
    return nullptr;
}
const DocTextRun* Find(std::vector<DocTextRun>&&, const QString&) = delete;

// The runs of the first page holding the text (a run containing it), or
// nothing where no page does.
inline std::vector<DocTextRun> RunsOfPageWith(const PreviewDocument& doc, const QString& text)
{
    for (int page = 1; page <= doc.pageCount(); ++page)
        if (std::vector<DocTextRun> runs = Runs(doc, page); Find(runs, text)) return runs;
    return {};
}

// The first run that is the text exactly.
inline const DocTextRun* Exact(const std::vector<DocTextRun>& runs, const QString& text)
{
    for (const DocTextRun& r : runs)
        if (r.text == text) return &r;
    return nullptr;
}
const DocTextRun* Exact(std::vector<DocTextRun>&&, const QString&) = delete;

// The underlined runs of the line holding `after`, joined.
inline QString UnderlinedOnLineOf(const std::vector<DocTextRun>& runs, const QString& after)
{
    const DocTextRun* anchor = Find(runs, after);
    if (!anchor) return QStringLiteral("<no line>");
    QString out;
    for (const DocTextRun& r : runs)
        if (r.line == anchor->line && r.font.underline) out += r.text;
    return out;
}

// The text of the runs from `from` up to the line before `to`, joined with
// blanks, and the rightmost end among them: a wrapped paragraph read back.
struct Paragraph {
    QString text;
    double right = 0;
};
inline Paragraph ParagraphBetween(const std::vector<DocTextRun>& runs, const DocTextRun& from, const DocTextRun& to)
{
    Paragraph p;
    for (const DocTextRun& r : runs)
        if (r.y >= from.y && r.y < to.y) {
            p.text += r.text + u' ';
            p.right = std::max(p.right, r.x + r.width);
        }
    p.text = p.text.simplified();
    return p;
}

inline bool Has(const std::vector<DocTextRun>& runs, const QString& text) { return Find(runs, text) != nullptr; }
inline bool HasExact(const std::vector<DocTextRun>& runs, const QString& text) { return Exact(runs, text) != nullptr; }

// Every run of every page with its page, place and size: two printouts laid
// out alike give equal lists.
inline std::vector<std::string> PlacedRuns(const PreviewDocument& doc)
{
    std::vector<std::string> out;
    for (int page = 1; page <= doc.pageCount(); ++page)
        for (const DocTextRun& r : Runs(doc, page))
            out.push_back(QStringLiteral("%1 %2,%3 %4pt %5").arg(page).arg(r.x).arg(r.y).arg(r.font.size).arg(r.text).toStdString());
    return out;
}

// Every text box of a sheet holding its own name, "Lee" and "end", with the
// two separators between them: pasted ones, or the blanks the box shows.
inline void FillEveryTextBox(const VbForm& sheet, const QString& separators)
{
    for (VbControl* c : sheet.controls())
        if (auto* box = dynamic_cast<VbTextBox*>(c))
            box->setText(QStringLiteral("%1%2Lee%3end").arg(c->name(), separators.left(1), separators.mid(1)));
}
