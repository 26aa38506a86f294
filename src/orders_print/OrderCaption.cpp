// Page 1's caption: the title band (court, title and order kind, case), the
// court's address row and the two columns of party, attorney and income boxes.
#include "orders_print/OrderRun.h"
#include "reports/PreviewDocument.h"

namespace {

using Op = FormOp;

constexpr FormWrite kTitleWithServices[] = {
    { .x = 1260, .text = "STATE OF MICHIGAN", .bold = true },
    { .x = kCentred, .text = "UNIFORM CHILD SUPPORT ORDER", .bold = true },
    { .x = 9000, .op = Op::Line, .text = "CASE NO. and JUDGE", .bold = true },
    { .x = 900, .op = Op::BoxText, .text = " JUDICIAL CIRCUIT", .control = "Circuit", .bold = true, .cellEnd = OrderRun::Tab2 },
    { .x = 4680, .op = Op::Option, .text = "[X] ", .alt = "[ ] ", .control = "ExParte", .bold = true },
    { .text = "EX PARTE", .bold = true },
    { .x = 6660, .op = Op::Option, .text = "[X] ", .alt = "[ ] ", .control = "Temp", .bold = true },
    { .text = "TEMPORARY", .bold = true },
    { .x = 9000, .op = Op::BoxLine, .control = "CaseNo", .bold = true, .cellEnd = kFormRightEdge },
    { .x = 900, .op = Op::BoxText, .text = " COUNTY", .control = "County", .bold = true, .cellEnd = OrderRun::Tab2 },
    { .x = 4680, .op = Op::Option, .text = "[X] ", .alt = "[ ] ", .control = "Mod", .bold = true },
    { .text = "MODIFIED", .bold = true },
    { .x = 6660, .op = Op::Option, .text = "[X] ", .alt = "[ ] ", .control = "Final", .bold = true },
    { .text = "FINAL", .bold = true },
    { .x = 9000, .op = Op::BoxLine, .control = "Judge", .bold = true, .cellEnd = kFormRightEdge },
};

constexpr FormWrite kTitleWithoutServices[] = {
    { .x = 1260, .text = "STATE OF MICHIGAN", .bold = true },
    { .x = kCentred, .text = "UNIFORM CHILD SUPPORT ORDER", .bold = true },
    { .x = 9000, .op = Op::Line, .text = "CASE NO. and JUDGE", .bold = true },
    { .x = 900, .op = Op::BoxText, .text = " JUDICIAL CIRCUIT", .control = "Circuit", .bold = true, .cellEnd = OrderRun::Tab2 },
    { .x = kCentred, .text = "NO FRIEND OF THE COURT SERVICES", .bold = true },
    { .x = 8480, .op = Op::BoxLine, .control = "CaseNo", .bold = true, .cellEnd = kFormRightEdge },
    { .x = 900, .op = Op::BoxText, .text = " COUNTY", .control = "County", .bold = true, .cellEnd = OrderRun::Tab2 },
    { .x = 4680, .op = Op::Option, .text = "[X] ", .alt = "[ ] ", .control = "ExParte", .bold = true },
    { .text = "EX PARTE", .bold = true },
    { .x = 6660, .op = Op::Option, .text = "[X] ", .alt = "[ ] ", .control = "Temp", .bold = true },
    { .op = Op::Line, .text = "TEMPORARY", .bold = true },
    { .x = 4680, .op = Op::Option, .text = "[X] ", .alt = "[ ] ", .control = "Mod", .bold = true },
    { .text = "MODIFIED", .bold = true },
    { .x = 6660, .op = Op::Option, .text = "[X] ", .alt = "[ ] ", .control = "Final", .bold = true },
    { .text = "FINAL", .bold = true },
    { .x = 8480, .op = Op::BoxLine, .control = "Judge", .bold = true, .cellEnd = kFormRightEdge },
};

constexpr FormWrite kCourtRow[] = {
    { .x = 720, .text = "Court address", .bold = true },
    { .x = 9720, .op = Op::Line, .text = "Court telephone no.", .bold = true },
};

struct BoxPair {
    const char* leftCaption;
    const char* rightCaption;
    int lines;
    const char* left;  // control names without the line number
    const char* right;
};

constexpr BoxPair kParties { "Plaintiff's name, address, and telephone no.",
    "Defendant's name, address, and telephone no.", 4, "Plaintiff", "Defendant" };
constexpr BoxPair kAttorneysWithServices { "Plaintiff's attorney, bar no., address, and telephone no.",
    "Defendant's attorney, bar no., address, and telephone no.", 5, "PAttorney", "DAttorney" };
constexpr BoxPair kAttorneysWithoutServices { "Plaintiff's attorney name, bar no., address, and telephone no.",
    "Defendant's attorney name, bar no., address, and telephone no.", 5, "PAttorney", "DAttorney" };
constexpr BoxPair kIncome { "Plaintiff's source of income name, address, and telephone no. ",
    "Defendant's source of income name, address, and telephone no.", 4, "PIncome", "DIncome" };

void WritePair(OrderRun& run, const BoxPair& pair, bool parties)
{
    CourtFormWriter& w = run.w;
    w.size(8);
    w.at(770);
    w.text(QString::fromLatin1(pair.leftCaption));
    w.at(6530);
    w.line(QString::fromLatin1(pair.rightCaption));
    w.down(w.rowHeight / 4);
    w.size(9);
    for (int k = 1; k <= pair.lines; ++k) {
        const QByteArray left = QByteArray(pair.left) + QByteArray::number(k);
        const QByteArray right = QByteArray(pair.right) + QByteArray::number(k);
        w.at(920);
        w.inCell(w.boxText(left.constData()), OrderRun::Tab4);
        if (parties && k == 2) {
            w.at(OrderRun::Tab5);
            w.text(QStringLiteral("V "));
        }
        w.at(6680);
        w.inCell(w.boxText(right.constData()), OrderRun::RightEdge);
        w.line();
    }
    w.down(w.rowHeight / 4);
}

} // namespace

void PrintCaptionBlock(OrderRun& run)
{
    CourtFormWriter& w = run.w;
    PreviewDocument& doc = w.doc;

    const double captionTop = doc.DocY();
    w.rule();
    w.downX(0.5);
    w.size(9);
    w.bold(true);
    if (run.services) w.write(kTitleWithServices);
    else w.write(kTitleWithoutServices);

    w.downX(0.5);
    const double courtRowTop = doc.DocY();
    w.rule();
    w.write(kCourtRow);
    w.bold(false);

    w.down(w.rowHeight / 4);
    w.at(920);
    w.inCell(w.boxText("CourtAdd1"), OrderRun::Tab9);
    w.line();
    w.at(920);
    w.inCell(w.boxText("CourtAdd2"), OrderRun::Tab9);
    w.at(OrderRun::Tab9);
    w.inCell(w.boxText("CourtPhone"), OrderRun::RightEdge);
    w.line();
    if (run.services) w.downX(0.5);
    else w.down(w.rowHeight / 2);

    doc.DocDrawLine(OrderRun::Tab2, captionTop, OrderRun::Tab2, courtRowTop);
    doc.DocDrawLine(OrderRun::Tab8, captionTop, OrderRun::Tab8, courtRowTop);

    const double partyBoxTop = doc.DocY();
    const BoxPair* pairs[] = { &kParties, run.services ? &kAttorneysWithServices : &kAttorneysWithoutServices,
        &kIncome };
    for (int i = 0; i < 3; ++i) {
        WritePair(run, *pairs[i], i == 0);
        if (i < 2) {
            const double y = doc.DocY();
            doc.DocDrawLine(OrderRun::LeftMargin, y, OrderRun::Tab4, y);
            doc.DocDrawLine(OrderRun::Tab6, y, OrderRun::RightEdge, y);
        }
    }
    const double partyBoxBottom = doc.DocY();
    doc.DocDrawBox(OrderRun::LeftMargin, partyBoxTop, OrderRun::Tab4, partyBoxBottom);
    doc.DocDrawBox(OrderRun::Tab6, partyBoxTop, OrderRun::RightEdge, partyBoxBottom);
    w.down(w.rowHeight / 2);
}
