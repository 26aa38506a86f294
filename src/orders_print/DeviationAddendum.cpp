// The deviation addendum: what the formula would have ordered, set against
// the order's deviation. Page 1 carries the heading, findings, children, the
// formula's grid and ordinary medical expenses; page 2 the other medical
// items, the six-children outcome and the reasons, which run on to
// continuation pages as they need.
#include "orders_print/DeviationAddendum.h"

#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/TextAreaLines.h"
#include "orders_print/AddendumPagePlan.h"
#include "orders_print/OrderRun.h"
#include "reports/DirectPrinter.h"
#include "reports/PreviewDocument.h"
#include "ui/VbControls.h"
#include "ui/VbForm.h"

namespace {

constexpr double LM = kFormLeftMargin;
constexpr double RE = kFormRightEdge;
constexpr double kCaseX = LM + 7760;
constexpr double kFooterTop = 13968;   // 9.7 in
constexpr double kContinuationHeaderTop = 1584; // 1.1 in
constexpr double kBoxTextX = LM + 400;
constexpr int kIndex = 1; // the addendum's copies of the sheet's arrays

using Op = FormOp;

constexpr FormWrite kHeading[] = {
    { .x = LM + 540, .text = "STATE OF MICHIGAN", .bold = true },
    { .x = LM + 3590, .text = "UNIFORM CHILD SUPPORT ORDER", .bold = true },
    { .x = LM + 8280, .op = Op::Line, .text = "CASE NO. and JUDGE", .bold = true },
    { .x = LM + 180, .op = Op::BoxText, .text = " JUDICIAL CIRCUIT", .control = "Circuit", .bold = true, .cellEnd = LM + 3240 },
    { .x = LM + 3590, .text = "     DEVIATION ADDENDUM", .bold = true },
    { .x = kCaseX, .op = Op::BoxLine, .control = "CaseNo", .bold = true, .cellEnd = RE },
    { .x = LM + 180, .op = Op::BoxText, .text = " COUNTY", .control = "County", .bold = true, .cellEnd = LM + 3240 },
    { .x = kCaseX, .op = Op::BoxLine, .control = "Judge", .bold = true, .cellEnd = RE },
};

constexpr FormWrite kCourtRow[] = {
    { .x = LM, .text = "Court address", .bold = true },
    { .x = LM + 9000, .op = Op::Line, .text = "Court telephone no.", .bold = true },
};

constexpr FormWrite kCourtAddress[] = {
    { .x = LM + 200, .op = Op::BoxLine, .control = "CourtAdd1", .cellEnd = LM + 9000 },
    { .x = LM + 200, .op = Op::BoxText, .control = "CourtAdd2", .cellEnd = LM + 9000 },
    { .x = LM + 9000, .op = Op::BoxLine, .control = "CourtPhone", .cellEnd = RE },
};

// The names keep inside their boxes: one read from a case file, or typed in
// a narrower face the sheet then left, can be wider than the box lets type.
constexpr FormWrite kParties[] = {
    { .x = LM + 50, .text = "Plaintiff's name" },
    { .x = LM + 5810, .op = Op::Line, .text = "Defendant's name" },
    { .x = LM + 200, .op = Op::BoxText, .control = "Plaintiff1", .cellEnd = LM + 5040 },
    { .x = LM + 5400, .text = "V " },
    { .x = LM + 5960, .op = Op::BoxLine, .control = "Defendant1", .cellEnd = RE },
};

constexpr FormWrite kPayer[] = {
    { .x = LM + 50, .text = "Payer: " },
    { .x = LM + 5450, .op = Op::Line, .text = "Support recipient:" },
    { .x = LM + 200, .op = Op::BoxText, .control = "Payer", .cellEnd = LM + 5400 },
    { .x = LM + 5600, .op = Op::BoxLine, .control = "Payee", .cellEnd = RE },
};

QString Spaces(int n) { return QString(n, QLatin1Char(' ')); }

QString PageTotalText(int total) { return FormatNumber(total, QStringLiteral("#")); }

FormHeader RunningHeader(double top, QStringList pageLine)
{
    FormHeader h;
    h.top = top;
    h.title = { { QStringLiteral("Uniform Child Support Order Deviation Addendum  "), true },
        { QStringLiteral("(12/24)   "), false } };
    h.caseX = kCaseX;
    h.caseNumberBold = false;
    h.pageLine = std::move(pageLine);
    h.ending = HeaderEnding::EmptyLineThen9pt;
    return h;
}

struct Addendum {
    CourtFormWriter& w;
    PreviewDocument& doc;
    int page = 2;
    int total = 2;
    double itemTextX = LM;
    double nextItemY = 0;

    QString box(const char* name, int index = -1) const { return w.boxText(name, index); }

    void heading()
    {
        w.size(9);
        w.write(kHeading);
        w.downX(0.5);
        const double bandY = doc.DocY();
        w.rule();
        w.write(kCourtRow);
        w.down(w.rowHeight / 4);
        w.write(kCourtAddress);
        w.downX(0.5);
        doc.DocDrawLine(LM + 3240, kFormTopLine, LM + 3240, bandY);
        doc.DocDrawLine(LM + 7560, kFormTopLine, LM + 7560, bandY);

        const double partyTop = doc.DocY();
        w.write(kParties);
        w.down(w.rowHeight / 2);
        const double partyBottom = doc.DocY();
        doc.DocDrawLine(LM, partyBottom, LM + 5040, partyBottom);
        doc.DocDrawLine(LM + 5760, partyBottom, RE, partyBottom);
        doc.DocDrawBox(LM, partyTop, LM + 5040, partyBottom);
        doc.DocDrawBox(LM + 5760, partyTop, RE, partyBottom);
        w.downX(0.5);
    }

    void findings()
    {
        w.at(LM);
        w.bold(true);
        w.line(QStringLiteral("THE COURT FINDS:"));
        w.bold(false);
        w.line();
        w.at(LM);
        w.text(QStringLiteral("1. Paragraph(s) "));
        const double paragraphX = doc.DocX();
        const QString tail = QStringLiteral(" in the preceding pages of the uniform order deviate from ");
        const QString paragraphs = box("Paragraphs");
        const QString fill = Spaces(15) + paragraphs + Spaces(19);
        // The box takes any length: a list too long for the padded blank
        // gives up the padding, then is drawn smaller where it must be, so
        // that the form's words after it end inside the form.
        if (doc.DocX() + doc.DocTextWidth(fill + tail.trimmed()) <= RE) w.underlined({ fill });
        else w.underlinedFill(paragraphs, tail, RE);
        w.line(tail);
        w.at(paragraphX);
        w.line(QStringLiteral("(Paragraph number)"));
        w.downX(0.25);
        w.at(LM + 150);
        w.line(QStringLiteral(
            "the Michigan Child Support Formula and are warranted to avoid an unjust or inappropriate result."));
        w.line();
        w.at(LM);
        w.line(QStringLiteral("2. Pursuant to MCL 552.605(2), it has been determined from the facts of this case that "
                              "if the Michigan Child Support"));
        w.at(LM);
        w.line(QStringLiteral("Formula were applied, the following would be ordered:"));
        w.line();
        w.at(LM);
        w.bold(true);
        w.line(QStringLiteral("a. Payer, Support Recipient, and Children Supported Under the Order."));
        w.bold(false);
    }

    void payerAndChildren()
    {
        w.down(w.rowHeight / 4);
        w.downX(0.5);
        const double payerTop = doc.DocY();
        w.rule();
        w.down(w.rowHeight / 4);
        w.write(kPayer);
        w.line();
        w.downX(0.5);
        w.rule();
        const double payerBottom = doc.DocY();
        doc.DocDrawLine(LM + 5400, payerTop, LM + 5400, payerBottom);
        doc.DocDrawBox(LM, payerTop, RE, payerBottom);

        w.down(w.rowHeight / 4);
        w.at(LM + 1440);
        w.text(QStringLiteral("Children's Names"));
        w.at(LM + 7128);
        w.line(QStringLiteral("Annual overnights with payer"));
        w.rule();
        const double rowsTop = doc.DocY();
        const int children = shared().MinorChildren;
        for (int k = 1; k <= 6 && k <= children; ++k) {
            w.down(w.rowHeight / 4);
            w.at(LM + 100);
            w.inCell(box(QStringLiteral("Child%1").arg(k).toLatin1().constData()), LM + 5328);
            w.at(LM + 7588);
            w.inCell(box(QStringLiteral("OChild%1").arg(k).toLatin1().constData()), RE);
            w.line();
            w.down(w.rowHeight / 4);
            w.rule();
        }
        doc.DocDrawBox(LM, payerBottom, RE, doc.DocY());
        doc.DocDrawLine(LM + 5328, rowsTop, LM + 5328, doc.DocY());
        w.line();
        w.at(LM);
        w.bold(true);
    }

    void supportGrid()
    {
        w.at(LM);
        w.line(QStringLiteral("b. Support Obligation"));
        w.bold(false);
        w.line();
        const double gridTop = doc.DocY();
        w.downX(0.5);
        PrintGridBody(w, kIndex, QStringLiteral("(See Page 2 for 6 Children)"), LM + 8550);
        w.down(w.rowHeight / 4);
        doc.DocDrawBox(LM, gridTop, RE, doc.DocY());
        w.line();
        w.downX(0.25);
        w.at(LM);
        w.bold(true);
    }

    void ordinaryMedical()
    {
        w.at(LM);
        w.text(QStringLiteral("c.  "));
        itemTextX = doc.DocX();
        w.text(QStringLiteral("Ordinary Medical Expenses. "));
        w.bold(false);
        w.line(QStringLiteral("Ordinary medical expenses are the support recipient's co-payments, deductibles,"));
        w.at(itemTextX);
        w.line(QStringLiteral("and other uninsured medical-related costs for all children in this case. Annually, the "
                              "ordinary medical expense"));
        w.at(itemTextX);
        w.text(QStringLiteral("amount to be shared between the parties is "));
        // As on the order: words of any length read from a case file keep the line.
        w.underlinedFill(box("AnnualOrdMed", kIndex), QString(), RE);
        w.line();
        w.at(itemTextX);
        w.line(QStringLiteral("The payer's portion of ordinary medical expenses is listed in the above grid."));
        w.line();
    }

    void footer()
    {
        FormFooter f;
        f.top = kFooterTop;
        f.leftX = LM;
        f.rightX = LM + 5760;
        f.rows = {
            { { QStringLiteral("Approved, SCAO") }, QStringLiteral("Distribute form to:") },
            { { QStringLiteral("Form FOC 10d, Rev. 12/24") }, QStringLiteral("Court") },
            { { QStringLiteral("MCL 552.517, MCL 552.517b(3), MCL 552.605, MCR 3.211") }, QStringLiteral("Plaintiff") },
            { { QStringLiteral("Page 1 of "), PageTotalText(total) }, QStringLiteral("Defendant") },
            { { QStringLiteral(" ") }, QStringLiteral("Friend of the court") },
        };
        w.footer(f);
    }

    void pageTwoStart()
    {
        w.header(RunningHeader(kFormTopLine, { QStringLiteral("Page 2 of "), PageTotalText(total) }), box("CaseNo"));
        w.line();
        nextItemY = doc.DocY();
        w.at(LM);
        w.bold(true);
    }

    // The shares as the sheet holds them, between four underlined blanks.
    void maximumLine(const char* mark, const char* amount, const QString& after)
    {
        w.at(itemTextX);
        w.mark(w.checked(mark, kIndex));
        w.text(QStringLiteral("up to a maximum of"));
        w.underlinedFill(box(amount, kIndex), after, RE);
        w.line(after);
    }

    void medicalAndCoverage()
    {
        w.at(LM);
        w.bold(true);
        w.text(QStringLiteral("d. "));
        w.at(itemTextX);
        w.text(QStringLiteral("Additional Medical Expenses. "));
        w.bold(false);
        w.line(QStringLiteral("Additional medical expenses are the support recipient's out-of-pocket (uninsured)"));
        w.at(itemTextX);
        w.line(QStringLiteral("expenses that exceed the children's ordered annual ordinary medical expense amount and "
                              "any of the support"));
        w.at(itemTextX);
        w.line(QStringLiteral("payer's uninsured medical expenses. The annual ordinary medical amount is listed in the "
                              "paragraph above."));
        w.at(itemTextX);
        w.medicalSharesLine(box("PPercent", kIndex), box("DPercent", kIndex), RE);
        w.line();

        w.at(LM);
        w.bold(true);
        w.text(QStringLiteral("e. "));
        w.at(itemTextX);
        w.text(QStringLiteral("Health-Care Coverage "));
        w.bold(false);
        w.text(QStringLiteral("For the benefit of the children, the   "));
        const QString offMark = QStringLiteral("[ ]  ");
        w.mark(w.checked("HPlaintiff", kIndex), QStringLiteral("[X] "), offMark);
        w.text(QStringLiteral("plaintiff    "));
        w.mark(w.checked("HDefendant", kIndex), QStringLiteral("[X] "), offMark);
        w.text(QStringLiteral("defendant  "));
        w.line(QStringLiteral("shall maintain health-care coverage"));
        w.at(itemTextX);
        w.line(QStringLiteral("(as defined in MCL 552.602) that includes payment for hospital, dental, optical, and "
                              "other health-care expenses when that "));
        w.at(itemTextX);
        w.line(QStringLiteral("coverage is accessible to the child and available at a reasonable cost. The reasonable "
                              "cost is the parent's net cost of"));
        w.at(itemTextX);
        w.line(QStringLiteral("adding the children to the parent's coverage."));
        maximumLine("PMax", "PIns", QStringLiteral(" for plaintiff.    "));
        maximumLine("DMax", "DIns", QStringLiteral("  for defendant. "));
        w.at(itemTextX);
        w.mark(w.checked("Exceed", kIndex));
        w.line(QStringLiteral("not to exceed 6% of the plaintiff's/defendant's gross income. "));
        w.downX(0.5);
        nextItemY = doc.DocY();
    }

    void sixChildren()
    {
        if (shared().MinorChildren <= 5) return;
        doc.DocY(nextItemY);
        w.downX(0.5);
        w.at(LM + 50);
        w.paragraph(QStringLiteral("The UCSO Form does not provide space for 6 child calculations, for example when there "
                              "are varying parenting (overnight) schedules. In this case, for six minors, the MCSFM "
                              "designates the following outcome(s) per month:"));
        w.at(LM + 50);
        w.bold(true);
        w.line(QStringLiteral("6 Children"));
        w.bold(false);
        PrintSixChildrenRows(w, kIndex);
        w.line();
        nextItemY = doc.DocY();
    }

    void signatures()
    {
        w.size(9);
        doc.DocY(addendum::kHeadingPageTest);
        w.line();
        w.line();
        w.line();
        const auto signatureRow = [this](const QString& left, const QString& leftDate, const QString& right,
                                      const QString& rightDate) {
            const double y = doc.DocY();
            doc.DocDrawLine(LM, y, LM + 5040, y);
            w.at(LM);
            w.text(left);
            w.at(LM + 3600);
            w.text(leftDate);
            doc.DocDrawLine(LM + 5400, y, RE, y);
            w.at(LM + 5400);
            w.text(right);
            w.at(LM + 9000);
            w.line(rightDate);
        };
        signatureRow(QStringLiteral("Plaintiff (if consent/stipulation) "), QStringLiteral("Date "),
            QStringLiteral("Defendant (if consent/stipulation)"), QStringLiteral("Date"));
        w.line();
        w.line();
        w.downX(0.5);
        signatureRow(QStringLiteral("Plaintiff's attorney "), QStringLiteral("Date "),
            QStringLiteral("Defendant's attorney "), QStringLiteral("Date "));
        w.line();
        w.downX(0.5);

        w.at(LM);
        w.bold(true);
        w.text(QStringLiteral("Prepared by: "));
        w.bold(false);
        const double preparerX = doc.DocX();
        QString preparer = box("PreparedBy");
        if (preparer.isEmpty()) preparer = Spaces(54);
        w.underlinedName(preparer, Spaces(5), RE);
        w.line();
        w.at(preparerX);
        w.text(QStringLiteral("Name (type or print) "));
        w.line();
        w.line();

        w.at(LM);
        w.size(8);
        w.bold(true);
        w.text(QStringLiteral("Note: "));
        w.bold(false);
        w.line(QStringLiteral("When deviating, this form must be completed, attached, and served along with the rest of "
                              "the Uniform Child Support Order."));
        w.at(LM);
        w.text(QStringLiteral("The proof of service on the Uniform Child Support Order must indicate this form was "
                              "included."));
    }
};

// Items 3 to 5 drawn as the break rules direct.
class ReasonPrinter final : public addendum::ReasonWriter {
public:
    ReasonPrinter(Addendum& a, const VbTextArea* const* boxes)
        : a_(a)
        , boxes_(boxes)
    {
    }

    double startPage(int pageNumber) override
    {
        auto& s = shared();
        a_.doc.DocNewPage();
        if (s.AddendumExtraPages < INT16_MAX) ++s.AddendumExtraPages;
        a_.page = pageNumber;
        PrintAddendumPageHeader(a_.w, pageNumber, a_.total);
        a_.doc.DocY(addendum::kContinuationTop);
        a_.w.size(9);
        return a_.doc.DocY();
    }

    double itemHeading(const addendum::ReasonPass& pass, double y) override
    {
        CourtFormWriter& w = a_.w;
        a_.doc.DocY(y);
        w.at(LM);
        w.size(9);
        switch (pass.item) {
        case 3:
            w.text(QStringLiteral("3. Applying the Michigan Child Support Formula is unjust or inappropriate because:"));
            w.size(7);
            w.line(QStringLiteral("  (Specify the deviation factors relied on.)"));
            break;
        case 4:
            w.line(QStringLiteral("4. The child support order deviates from the Michigan Child Support Formula as "
                                  "follows:"));
            w.at(LM + 150);
            w.size(7);
            w.line(QStringLiteral("(Specify which provisions of the child support formula create an unjust or "
                                  "inappropriate result and explain how this order deviates from the provisions.)"));
            break;
        default:
            w.text(QStringLiteral("5. The value of property or other support awarded instead of the payment of child "
                                  "support:"));
            w.size(7);
            w.line(QStringLiteral("  (If not applicable, put none.)"));
            break;
        }
        w.size(9);
        w.line();
        return a_.doc.DocY();
    }

    double continuedHeading(const addendum::ReasonPass& pass, double) override
    {
        a_.w.line(QString::fromLatin1(pass.continuedText));
        a_.w.size(9);
        a_.w.line();
        return a_.doc.DocY();
    }

    double line(int box, int index, double) override
    {
        TextBoxLineIndex = index;
        TextBoxLineText = boxes_[box] ? GetTextBoxLine(index, *boxes_[box]) : QString();
        a_.w.at(kBoxTextX);
        a_.w.line(TextBoxLineText);
        return a_.doc.DocY();
    }

private:
    Addendum& a_;
    const VbTextArea* const* boxes_;
};

void PrintReasons(Addendum& a)
{
    const VbTextArea* boxes[3] = {};
    for (int i = 0; i < 3; ++i)
        if (a.w.sheet) boxes[i] = dynamic_cast<const VbTextArea*>(a.w.sheet->control(QStringLiteral("Reason"), i));

    a.w.size(9);
    a.w.bold(false);
    a.w.underline(false);
    a.doc.DocMeasureText(QStringLiteral("N"));

    addendum::ReasonPlanInput in;
    in.nextItemY = a.nextItemY;
    in.lineHeight = a.doc.DocLineHeight();
    in.pageNumber = a.page;
    for (int i = 0; i < 3; ++i) in.lineCount[i] = boxes[i] ? GetTextBoxWrittenLineCount(*boxes[i]) : 1;
    in.lineIsEmpty = [&boxes](int box, int line) {
        return !boxes[box] || GetTextBoxLine(line, *boxes[box]).isEmpty();
    };
    ReasonPrinter printer(a, boxes);
    const addendum::ReasonPlan plan = addendum::WriteReasons(in, printer);
    a.page = plan.pageNumber;
    TextBoxLineCount = in.lineCount[2];
}

} // namespace

void PrintAddendumPageHeader(CourtFormWriter& w, int pageNumber, int pageTotal)
{
    w.header(RunningHeader(kContinuationHeaderTop,
                 { QStringLiteral("Page ") + QString::number(pageNumber), QStringLiteral(" of "),
                     PageTotalText(pageTotal) }),
        w.boxText("CaseNo"));
    w.at(LM);
}

void PrintDeviationAddendum(PreviewDocument& doc)
{
    const auto* sheet = dynamic_cast<const VbForm*>(forms().find(QString::fromLatin1(Form9::FormName)));
    CourtFormWriter w(doc, sheet);
    Addendum a { w, doc };

    ResetPrinterFont();
    doc.DocNewPage();
    a.page = 2;
    w.setUp(shared().OrderFormFont.Name);
    a.total = shared().AddendumExtraPages + 2;
    doc.DocY(kFormTopLine);
    w.rule();

    a.heading();
    a.findings();
    a.payerAndChildren();
    a.supportGrid();
    a.ordinaryMedical();
    a.footer();

    a.pageTwoStart();
    a.medicalAndCoverage();
    a.sixChildren();
    PrintReasons(a);
    a.signatures();
}
