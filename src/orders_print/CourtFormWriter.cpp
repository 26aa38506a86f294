#include "orders_print/CourtFormWriter.h"

#include "common/Numbers.h"
#include "reports/PreviewDocument.h"
#include "ui/VbControls.h"
#include "ui/VbForm.h"

#include <cmath>

QString FormatAmountText(const QString& text, const QString& pattern)
{
    double value = 0;
    // Past what an amount can hold, the digits would run across the next
    // columns: such a text is no amount and prints as typed.
    if (!ReadNumeric(text, value) || !FitsSingle(value)) return text;
    // Typed cents below zero that round to no dollar print "$0": "-$0"
    // would read as a payment of nothing by the other side.
    return FormatNumberUnsignedZero(value, pattern);
}

QString FormatTypedAmountText(const QString& text, const QString& pattern)
{
    double value = 0;
    if (!ReadNumeric(text, value) || !FitsSingle(value)) return text;
    // Past ten trillion dollars a double holds no cents to show, and the
    // count of cents would overflow.
    const double cents = std::fabs(value) * 100;
    if (cents >= 1e15 || std::llround(cents) % 100 == 0) return FormatNumber(value, pattern);
    QString withCents = pattern;
    if (withCents.endsWith(u'#')) withCents.back() = u'0';
    return FormatNumber(value, withCents + QStringLiteral(".00"));
}

namespace {
// A typed "60" means 60 %; as a fraction it would print 6000.0%.
bool TypedAsPercent(const QString& text, double& value)
{
    return ReadNumeric(text, value) && value > 1 && value <= 100;
}
QString PercentText(double percent) { return FormatNumber(percent / 100, QStringLiteral("##.0%")); }
} // namespace

QString FormatShareText(const QString& text)
{
    double value = 0;
    if (TypedAsPercent(text, value)) return PercentText(value);
    return FormatAmountText(text, QStringLiteral("##.0%"));
}

std::pair<QString, QString> FormatShareTexts(const QString& plaintiff, const QString& defendant)
{
    double value = 0;
    const bool percents = TypedAsPercent(plaintiff, value) || TypedAsPercent(defendant, value);
    auto share = [&](const QString& text) {
        if (percents && ReadNumeric(text, value) && value >= 0 && value <= 100) return PercentText(value);
        return FormatShareText(text);
    };
    return { share(plaintiff), share(defendant) };
}

CourtFormWriter::CourtFormWriter(PreviewDocument& d, const VbForm* s)
    : doc(d)
    , sheet(s)
{
}

void CourtFormWriter::setUp(const QString& fontName)
{
    doc.DocFontName(fontName);
    // The forms are laid out for Tahoma: another face draws each text no
    // larger than Tahoma would, so no line wraps, runs into the next or
    // pushes a page over.
    doc.DocFitToFace(QStringLiteral("Tahoma"));
    doc.DocFontSize(10);
    doc.DocTextMode(0);
    rowHeight = doc.DocTextHeight(QStringLiteral("N"));
}

double CourtFormWriter::xHeight() const { return doc.DocTextHeight(QStringLiteral("X")); }
void CourtFormWriter::down(double d) { doc.DocY(doc.DocY() + d); }
void CourtFormWriter::rule() const { doc.DocDrawLine(kFormLeftMargin, doc.DocY(), kFormRightEdge, doc.DocY()); }
void CourtFormWriter::at(double x) const { doc.DocX(x); }
void CourtFormWriter::text(const QString& t) const
{
    if (!t.isEmpty()) doc.DocText(t);
}
void CourtFormWriter::line(const QString& t) const { doc.DocParagraph(t); }
void CourtFormWriter::paragraph(const QString& t) const
{
    const double margin = doc.DocMarginRight();
    doc.DocMarginRight(DocPageWidth - kFormRightEdge);
    doc.DocParagraph(t);
    doc.DocMarginRight(margin);
}
void CourtFormWriter::size(double points) const { doc.DocFontSize(points); }
void CourtFormWriter::bold(bool on) const { doc.DocFontBold(on); }
void CourtFormWriter::underline(bool on) const { doc.DocFontUnderline(on); }

QString CourtFormWriter::boxText(const char* name, int index) const
{
    if (!sheet) return {};
    VbControl* c = sheet->control(QString::fromLatin1(name), index);
    if (auto* box = dynamic_cast<VbTextBox*>(c)) return ShownOnOneLine(box->Text()); // a new line would run over the cells below
    if (auto* area = dynamic_cast<VbTextArea*>(c)) return area->Text();
    return {};
}

bool CourtFormWriter::checked(const char* name, int index) const
{
    if (!sheet) return false;
    auto* box = dynamic_cast<VbCheckBox*>(sheet->control(QString::fromLatin1(name), index));
    return box && box->Value() == 1;
}

bool CourtFormWriter::selected(const char* name, int index) const
{
    if (!sheet) return false;
    auto* option = dynamic_cast<VbOptionButton*>(sheet->control(QString::fromLatin1(name), index));
    return option && option->Value();
}

void CourtFormWriter::mark(bool on, const QString& checkedText, const QString& uncheckedText) const
{
    text(on ? checkedText : uncheckedText);
}

void CourtFormWriter::underlined(const QStringList& pieces) const
{
    underline(true);
    for (const QString& p : pieces) text(p);
    underline(false);
}

void CourtFormWriter::underlinedFill(const QString& t, const QString& after, double right) const
{
    const QString two = QStringLiteral("  ");
    underline(true);
    text(two);
    inCell(t, right - doc.DocTextWidth(two + after.trimmed()));
    text(two);
    underline(false);
}

void CourtFormWriter::underlinedName(const QString& name, const QString& trail, double right) const
{
    underline(true);
    text(QStringLiteral("  "));
    inCell(name, right - doc.DocTextWidth(trail));
    text(trail);
    underline(false);
}

void CourtFormWriter::inCell(const QString& t, double cellEnd, const QString& after) const
{
    if (!t.isEmpty()) doc.DocTextWithin(t, cellEnd - kCellClearance - doc.DocTextWidth(after));
    text(after);
}

void CourtFormWriter::medicalSharesLine(const QString& plaintiff, const QString& defendant, double right) const
{
    const QString four(4, QLatin1Char(' '));
    const QString between = QStringLiteral(" and defendant will pay ");
    const QString ending = QStringLiteral(" of all additional medical expenses.");
    text(QStringLiteral("Plaintiff will pay"));
    // A share is what the box holds, words too ("the balance after the first
    // $250"). Where both do not fit, one that fits in half the room keeps its
    // size and leaves the rest to the other; else the room is parted by their
    // widths.
    const auto [p, d] = FormatShareTexts(plaintiff, defendant);
    const double wp = doc.DocTextWidth(p), wd = doc.DocTextWidth(d);
    const double room = right - doc.DocX() - doc.DocTextWidth(four + four + between + four + four + ending);
    const bool fits = wp + wd <= room || room <= 0;
    double roomP = room * wp / (wp + wd), roomD = room - roomP;
    if (wp <= room / 2) roomP = wp, roomD = room - wp;
    else if (wd <= room / 2) roomD = wd, roomP = room - wd;
    auto share = [&](const QString& t, double width, double within) {
        underline(true);
        text(four);
        if (fits || width <= within || t.isEmpty()) text(t);
        else doc.DocTextWithin(t, doc.DocX() + within);
        text(four);
        underline(false);
    };
    share(p, wp, roomP);
    text(between);
    share(d, wd, roomD);
    line(ending);
}

void CourtFormWriter::rightAligned(const QString& t, double right) const
{
    at(right - doc.DocTextWidth(t));
    text(t);
}

void CourtFormWriter::certificateTitle(double gap)
{
    // Centred on the page by its regular width, the title is then written
    // bold; the box fits the bold title.
    constexpr double pageCentre = 6120; // middle of an 8.5-inch page
    const double top = doc.DocY();
    downX(gap);
    const QString title = QStringLiteral(" CERTIFICATE OF MAILING ");
    at(pageCentre - doc.DocTextWidth(title) / 2);
    bold(true);
    const double left = doc.DocX();
    text(title);
    bold(false);
    const double right = doc.DocX();
    line();
    downX(gap);
    doc.DocDrawBox(left, top, right, doc.DocY());
}

void CourtFormWriter::write(const FormWrite& w) const
{
    if (w.size > 0) size(w.size);
    bold(w.bold);
    underline(w.underline);
    QString t, after;
    bool ends = false;
    switch (w.op) {
    case FormOp::Text: t = QString::fromLatin1(w.text); break;
    case FormOp::Line: t = QString::fromLatin1(w.text); ends = true; break;
    case FormOp::BoxText: t = boxText(w.control, w.index); after = QString::fromLatin1(w.text); break;
    case FormOp::BoxLine:
        t = boxText(w.control, w.index);
        after = QString::fromLatin1(w.text);
        ends = true;
        break;
    case FormOp::Check: t = QString::fromLatin1(checked(w.control, w.index) ? w.text : w.alt); break;
    case FormOp::Option: t = QString::fromLatin1(selected(w.control, w.index) ? w.text : w.alt); break;
    case FormOp::Fill:
        t = boxText(w.control, w.index);
        if (t.isEmpty()) t = QString(w.blanks, QLatin1Char(' '));
        break;
    }
    if (w.x == kCentred) at(centreLeft + ((centreRight - centreLeft) - doc.DocTextWidth(t)) / 2);
    else if (w.x >= 0) at(w.x);
    if (w.cellEnd > 0) {
        inCell(t, w.cellEnd, after);
        if (ends) line();
    } else if (ends) {
        line(t + after);
    } else {
        text(t + after);
    }
}

void CourtFormWriter::write(std::span<const FormWrite> rows) const
{
    for (const FormWrite& w : rows) write(w);
}

void CourtFormWriter::footer(const FormFooter& f)
{
    doc.DocY(f.top);
    size(8);
    rule();
    down(f.gapQuarterRow ? rowHeight / 4 : xHeight() * 0.2);
    rule();
    if (f.eighthRowAfterRules) down(rowHeight / 8);
    for (const FormFooterRow& row : f.rows) {
        if (!row.left.isEmpty()) {
            at(f.leftX);
            for (const QString& piece : row.left) text(piece);
        }
        at(f.rightX);
        line(row.right);
    }
    doc.DocNewPage();
}

void CourtFormWriter::header(const FormHeader& h, const QString& caseNo)
{
    doc.DocY(h.top);
    size(8);
    bold(true);
    at(kFormLeftMargin);
    for (const FormTextRun& run : h.title) {
        bold(run.bold);
        text(run.text);
    }
    at(h.caseX);
    bold(true);
    text(QStringLiteral("Case No. "));
    bold(h.caseNumberBold);
    const double caseX = doc.DocX();
    // The case window's number takes any length: it stays on its line.
    inCell(caseNo, kFormRightEdge);
    line();
    // The ended line has moved down: the rule runs under the number.
    doc.DocDrawLine(caseX, doc.DocY(), kFormRightEdge, doc.DocY());
    bold(false);
    if (h.pageLineAtMargin) at(kFormLeftMargin);
    for (const QString& piece : h.pageLine) text(piece);
    line();
    switch (h.ending) {
    case HeaderEnding::EmptyLineThen9pt:
        line();
        size(9);
        break;
    case HeaderEnding::QuarterX:
        downX(0.25);
        break;
    case HeaderEnding::Size9EmptyLine:
        size(9);
        line();
        break;
    case HeaderEnding::Size9QuarterRow:
        size(9);
        down(rowHeight / 4);
        break;
    }
}
