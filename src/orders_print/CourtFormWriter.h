#pragma once
// What every court-form printer shares: the set-up, check marks, fill-ins,
// amount patterns, right-aligned writes, the first page's footer block and
// the running header of later pages. A form hands in a small table of what
// differs; the shapes drawn are the same for every form.
//
// A printer never stops: a control that is missing reads as empty or
// unchecked, and nothing is reported.
#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

class PreviewDocument;
class VbForm;

constexpr double kFormLeftMargin = 720;
constexpr double kFormRightEdge = 11520;
constexpr double kFormTopLine = 1440;
// A box's text stops this far short of the rule or column that ends its cell.
constexpr double kCellClearance = 100;

// A box's text through a display pattern ("$###,##0", "##.0%", "#"): a text
// that reads as a number an amount can hold (single precision) is
// formatted, any other text (the empty one too) comes out unchanged.
QString FormatAmountText(const QString& text, const QString& pattern);
// The same for an amount a court order states as typed: one typed with cents
// keeps them, where the whole-dollar pattern would round them away.
QString FormatTypedAmountText(const QString& text, const QString& pattern);
// A party's share of the medical expenses by "##.0%": 0.6 and 60 both print
// 60.0%, since no share is over the whole.
QString FormatShareText(const QString& text);
// The plaintiff's and the defendant's shares as one pair: where either is
// typed as a percent (above 1), a number of the other is a percent too, so
// "1" beside "99" prints 1.0%; two shares up to 1 go as FormatShareText.
std::pair<QString, QString> FormatShareTexts(const QString& plaintiff, const QString& defendant);

struct FormFooterRow {
    QStringList left; // written one after another at the left column; empty: none
    QString right;    // the line at the right column
};

struct FormFooter {
    double top = 0;
    bool gapQuarterRow = false;      // else a fifth of an X at 8 points
    bool eighthRowAfterRules = false;
    double leftX = kFormLeftMargin;
    double rightX = kFormLeftMargin + 5760;
    std::vector<FormFooterRow> rows;
};

struct FormTextRun {
    QString text;
    bool bold = false;
};

// How a running header leaves the page for what follows it.
enum class HeaderEnding {
    EmptyLineThen9pt, // an empty line, then 9 points
    QuarterX,         // a quarter X at 8 points
    Size9EmptyLine,   // 9 points, then an empty line of it
    Size9QuarterRow,  // 9 points, then a quarter line unit
};

struct FormHeader {
    double top = kFormTopLine;
    std::vector<FormTextRun> title;
    double caseX = 0;
    bool caseNumberBold = false;
    bool pageLineAtMargin = true;
    QStringList pageLine;
    HeaderEnding ending = HeaderEnding::EmptyLineThen9pt;
};

// One write of a form's fixed text, kept as data.
enum class FormOp {
    Text,     // the literal, the line goes on
    Line,     // the literal, then the line ends
    BoxText,  // the control's text, then the literal
    BoxLine,  // the control's text and the literal, then the line ends
    Check,    // the literal when the check box's value is 1, else `alt`
    Option,   // the literal when the option is selected, else `alt`
    Fill,     // the control's text, or `blanks` blanks when it is empty
};

constexpr double kAtCurrentX = -1;   // the write goes where the position stands
constexpr double kCentred = -2;      // centred between the writer's two stops

struct FormWrite {
    double x = kAtCurrentX;
    FormOp op = FormOp::Text;
    const char* text = "";
    const char* alt = "";
    const char* control = "";
    int index = -1;
    bool bold = false;
    bool underline = false;
    double size = 0; // points; 0 keeps the size in force
    int blanks = 0;
    double cellEnd = 0; // > 0: the box's text keeps inside the cell ending here (see inCell)
};

class CourtFormWriter {
public:
    CourtFormWriter(PreviewDocument& doc, const VbForm* sheet);

    PreviewDocument& doc;
    const VbForm* sheet;
    double rowHeight = 0; // "N" at 10 points, measured once by setUp
    double centreLeft = 0, centreRight = 0;

    // Font name, 10 points, the document settings, the line unit.
    void setUp(const QString& fontName);

    // Steps, measured in the font in force.
    double xHeight() const;
    void down(double d);
    void downX(double fraction) { down(xHeight() * fraction); }
    void rule() const; // full width at the current y
    void at(double x) const;
    void text(const QString& t) const;
    void line(const QString& t = QString()) const;
    // A text longer than a line, wrapped at the form's right edge.
    void paragraph(const QString& t) const;
    void size(double points) const;
    void bold(bool on) const;
    void underline(bool on) const;

    // The sheet's controls, read as they are printed.
    QString boxText(const char* name, int index = -1) const;
    bool checked(const char* name, int index = -1) const; // value 1 only
    bool selected(const char* name, int index = -1) const;

    void mark(bool on, const QString& checkedText = QStringLiteral("[X] "),
        const QString& uncheckedText = QStringLiteral("[ ] ")) const;
    // Underline on, the pieces, underline off.
    void underlined(const QStringList& pieces) const;
    // A box's text underlined between two blanks, drawn smaller where it must
    // be for the form's words after it to end by `right`.
    void underlinedFill(const QString& t, const QString& after, double right) const;
    // Two underlined blanks, a name of any length and the underlined
    // `trail`, the name drawn smaller where it must be to end by `right`.
    void underlinedName(const QString& name, const QString& trail, double right) const;
    // A box's text, then `after` in the font in force, both ending inside the
    // cell whose rule or next column stands at `cellEnd`: a text too long for
    // it (the preparer's defaults are taken as typed) is drawn smaller, on
    // its usual line.
    void inCell(const QString& t, double cellEnd, const QString& after = QString()) const;
    // The parties' shares of the additional medical expenses, "Plaintiff will
    // pay" to the line's end, the shares drawn smaller where they must be for
    // the line to end by `right`.
    void medicalSharesLine(const QString& plaintiff, const QString& defendant, double right) const;
    // Ends exactly at `right`.
    void rightAligned(const QString& t, double right) const;
    // " CERTIFICATE OF MAILING " in bold in a box, `gap` x-heights of room
    // above and below it, the line after it next.
    void certificateTitle(double gap);

    void write(const FormWrite& w) const;
    void write(std::span<const FormWrite> rows) const;

    // The first page's footer block, then a new page.
    void footer(const FormFooter& f);
    // The running header at the top of a new page; `caseNo` is the case number.
    void header(const FormHeader& h, const QString& caseNo);
};
