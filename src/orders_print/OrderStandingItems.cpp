// Item 3 (health-care coverage, the last item of page 2) and the standing
// items of page 3. Their wording is fixed and pre-broken: each line is
// written whole at its x, nothing is measured but the item x.
#include "orders_print/OrderRun.h"
#include "reports/PreviewDocument.h"

namespace {

struct Control {
    const char* name;
    int index;
};

struct Item3Form {
    double (*stepBefore)(const CourtFormWriter&);
    Control hPlaintiff, hDefendant, pMax, pIns, dMax, dIns, exceed;
    const char* line3;
    const char* line4;
};

double QuarterX(const CourtFormWriter& w) { return w.xHeight() * 0.25; }
double HalfRow(const CourtFormWriter& w) { return w.rowHeight / 2; }

constexpr Item3Form kItem3WithServices { QuarterX, { "HPlaintiff", 0 }, { "HDefendant", 0 }, { "PMax", 0 },
    { "PIns", 0 }, { "DMax", 0 }, { "DIns", 0 }, { "Exceed", 0 },
    "coverage is accessible to the child and available at a reasonable cost. The reasonable cost is the ",
    "parent's net cost of adding the children to the parent's coverage." };
constexpr Item3Form kItem3WithoutServices { HalfRow, { "HPlaintiff2", -1 }, { "HDefendant2", -1 },
    { "PMax2", -1 }, { "PIns2", -1 }, { "DMax2", -1 }, { "DIns2", -1 }, { "Exceed2", -1 },
    "coverage is accessible to the child and available at a reasonable cost. The reasonable cost is the parent's "
    "net cost",
    "of adding the children to the parent's coverage." };

// One step of a standing-items text: a move, a piece of a line, or a step
// down between lines.
enum class Pos { None, Left, Item, SubLabel, SubText };
enum class Kind {
    Text,       // regular, the line goes on
    Bold,       // bold, the line goes on
    Line,       // regular, ends the line
    Mark,       // `text` when the check box is 1, else `alt`
    Underlined, // the box's text alone, underlined
    KeepSubLabel,
    KeepSubText,
    HalfX,
    QuarterX,
    QuarterRow,
};

struct Piece {
    Pos at = Pos::None;
    Kind kind = Kind::Text;
    const char* text = "";
    const char* alt = "";
    const char* control = "";
    int index = -1;
};

constexpr Piece T(Pos at, const char* text) { return { at, Kind::Text, text }; }
constexpr Piece T(const char* text) { return { Pos::None, Kind::Text, text }; }
constexpr Piece B(Pos at, const char* text) { return { at, Kind::Bold, text }; }
constexpr Piece B(const char* text) { return { Pos::None, Kind::Bold, text }; }
constexpr Piece L(Pos at, const char* text) { return { at, Kind::Line, text }; }
constexpr Piece L(const char* text) { return { Pos::None, Kind::Line, text }; }
constexpr Piece M(Pos at, const char* control, int index, const char* on, const char* off)
{
    return { at, Kind::Mark, on, off, control, index };
}
constexpr Piece U(const char* control) { return { Pos::None, Kind::Underlined, "", "", control }; }
constexpr Piece Do(Kind kind) { return { Pos::None, kind }; }

constexpr Pos Left = Pos::Left, Item = Pos::Item, SubLabel = Pos::SubLabel, SubText = Pos::SubText;

constexpr Piece kStandingWithServices[] = {
    T(Left, "4."), B(Item, "Income Withholding."),
    L(" Income withholding takes immediate effect. Payments shall be made through the Michigan State"),
    L(Item, "Disbursement Unit unless otherwise ordered in item 13."),
    Do(Kind::HalfX),

    T(Left, "5."), B(Item, "Qualified Medical Support Order."),
    L(" This order is a qualified medical support order with immediate effect pursuant to "),
    L(Item, "29 USC 1169. To qualify this order, the friend of the court shall issue a notice to enroll pursuant to "
            "MCL 552.626b. A parent "),
    L(Item, "may contest the notice by requesting a review or hearing concerning availability of health care at a "
            "reasonable cost."),
    Do(Kind::HalfX),

    T(Left, "6."), B(Item, "Retroactive Modification, Surcharge for Past-Due Support, and Liens for Unpaid Support."),
    L(" Except as provided by MCL"),
    L(Item, "552.603, support is a judgment the date it is due and is not modifiable retroactively. A surcharge may be "
            "added to past-due"),
    L(Item, "support. Unpaid support is a lien by operation of law and the payer's property can be encumbered or "
            "seized if an arrearage"),
    L(Item, "accrues in an amount greater than the periodic support payments payable for two months under the payer's "
            "support order."),
    Do(Kind::HalfX),

    T(Left, "7."), B(Item, "Address, Employment Status, Health Insurance."),
    L(" Both parties shall notify the friend of the court in writing of: a) their mailing"),
    L(Item, "and residential addresses and telephone numbers; b) the names, addresses, and telephone numbers of their "
            "sources of income;"),
    L(Item, "c) their health-maintenance or insurance companies, insurance coverage, persons insured, or contract "
            "numbers; d) their"),
    L(Item, "occupational or drivers' licenses; and e) their social security numbers unless exempt by law pursuant to "
            "MCL 552.603. Both"),
    L(Item, "parties shall notify the friend of the court in writing within 21 days of any change in this information. "
            "Failure to do so may result"),
    L(Item, "in a fee being imposed."),
    Do(Kind::HalfX),

    T(Left, "8."), B(Item, "Foster-Care Assignment. "),
    L("When a child is placed in foster care, that child's support is assigned to the Michigan Department of"),
    L(Item, "Health and Human Services while under the state's jurisdiction or while placed in a county-funded "
            "program."),
    Do(Kind::HalfX),

    T(Left, "9. "), B(Item, "Redirection. "),
    L("As provided by MCL 552.605d and subject to statutory procedures, the friend of the court may redirect"),
    L(Item, "support paid for a child to the person who is providing the actual care, support, and maintenance of that "
            "Child."),
    Do(Kind::HalfX),

    T(Left, "10. "), Do(Kind::KeepSubLabel), T("a. "), Do(Kind::KeepSubText),
    B("Abatement (Child Living Full-Time with Payer). "), L("As provided by MCL 552.605d and subject to statutory"),
    L(SubText, "procedures, the friend of the court shall abate support charges to zero for a child who resides on a "
               "full-time basis"),
    L(SubText, "with the payer of support."),
    Do(Kind::QuarterX),
    T(SubLabel, "b.  "), B(SubText, "Abatement (Payer Incarcerated). "),
    L("As provided by MCL 552.605d and subject to statutory procedures, the friend"),
    L(SubText, "of the court shall abate support charges to zero if the payer of support will be incarcerated for 180 "
               "consecutive"),
    L(SubText, "days or more without the ability to pay."),
    Do(Kind::QuarterX),
    M(Left, "Do", 0, "[X] ", "[ ]  "), T(SubLabel, "c.  "), B(SubText, " Abatement (Payer Incapacitated). "),
    L("When the friend of the court becomes aware that the payer's condition"),
    L(SubText, "meets the definition of incapacitation as defined in the current or subsequent Michigan Child Support "
               "Formula"),
    T(SubText, "for  "), M(Pos::None, "Incap180", -1, "[X] ", "[ ]  "), T(" 180 days or more,  or "),
    M(Pos::None, "Incapday", -1, "[X]  ", "[ ]   "), U("InCapDays"),
    L("  days or more, monthly support charges shall abate and be temporarily"),
    L(SubText, "reduced to zero effective the date that the friend of the court office provides notice of the abatement "
               "to the"),
    T(SubText, "parties and to the court. Support charges shall be reinstated effective  "),
    M(Pos::None, "Reinstate60", -1, "[X]  ", "[ ]   "), T(" 60 days,  or  "),
    M(Pos::None, "Reinstateday", -1, "[X]  ", "[ ]   "), U("Reinstatedays"), L("  days after the"),
    L(SubText, "incapacitation ends. The office shall provide notice of reinstatement to the parties and to the court "
               "that specifies"),
    L(SubText, "the date charges will be effective."),
    Do(Kind::QuarterX),
    L(SubText, "Either party may object to the abatement or reinstatement by filing a written objection with the court "
               "within 21"),
    L(SubText, "days following when the notice was filed, or by filing a motion. If a timely objection is received, the "
               "friend of the"),
    L(SubText, "court shall either set the objection for hearing or complete a support review with an effective date no "
               "earlier than"),
    L(SubText, "the date of filing of that notice."),
    Do(Kind::QuarterX),
    L(SubText, "Based on a motion by either party or a recommendation following a review by the friend of the court, "
               "the amount"),
    L(SubText, "abated may be later corrected based on the parties' incomes or ability to pay during the abatement "
               "period."),
    Do(Kind::HalfX),

    T(Left, "11."), B(Item, "Fees. "),
    L("The payer of support shall pay statutory and service fees as required by law. "),
    Do(Kind::HalfX),

    T(Left, "12. "), B(Item, "Review. "),
    L("Each party to a support order may submit a written request to have the friend of the court review the order. "
      "The"),
    L(Item, "friend of the court is not required to act on more than one request received from a party each 36 months. "
            "A party may"),
    L(Item, "also file a motion to modify this support order."),
};

constexpr Piece kStandingWithoutServices[] = {
    M(Left, "MedOrder", -1, "[X] ", "[ ] "), T("4. "), B("Qualified Medical Support Order."),
    L(" This order is a qualified medical support order with immediate effect pursuant to"),
    L(Item, "29 USC 1169. Further details, as prescribed by 29 USC 1169(a)(3), are stated in Item 9."),
    Do(Kind::QuarterRow),

    T(Left, "5."), B(Item, "Retroactive Modification and Liens for Unpaid Support."),
    L(" Except as provided by MCL 552.603, support is a judgment the "),
    L(Item, "date it is due and is not modifiable retroactively. Unpaid support is a lien by operation of law and the "
            "payer's property can be "),
    L(Item, "encumbered or seized if an arrearage accrues in an amount greater than the periodic support payments "
            "payable for two months"),
    L(Item, "under the payer's support order."),
    Do(Kind::QuarterRow),

    T(Left, "6."), B(Item, "Address, Employment Status, Health Insurance."),
    L(" Both parties shall notify each other in writing, within"),
    L(Item, "21 days, of any change in: a) their mailing and residential addresses and telephone numbers; b) the names, "
            "addresses, and"),
    L(Item, "telephone numbers of their sources of income; c) their health-maintenance or insurance companies, "
            "insurance coverage,"),
    L(Item, "persons insured, or contract numbers; d) their occupational or drivers' licenses; and e) their social "
            "security numbers unless"),
    L(Item, "exempt by law pursuant to MCL 552.603."),
    Do(Kind::QuarterRow),

    T(Left, "7."), B(Item, "Foster-Care Assignment."),
    L(" When a child is placed in foster care, that child's support is assigned to the Michigan Department of"),
    L(Item, "Health and Human Services while under the state's jurisdiction or while in a county-funded program."),
    Do(Kind::QuarterRow),

    T(Left, "8."), B(Item, "Abatement. "),
    L(" If the payer will be incarcerated for 180 consecutive days or more and will not have the ability to pay "),
    L(Item, "support, the monthly amount of support payable under the order must be abated, by operation of law, "
            "subject to"),
    L(Item, "section 17f of the friend of the court act, MCL 552.517f."),
};

void Run(OrderRun& run, std::span<const Piece> pieces)
{
    CourtFormWriter& w = run.w;
    PreviewDocument& doc = w.doc;
    double subLabelX = 0, subTextX = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        switch (p.at) {
        case Pos::None: break;
        case Pos::Left: w.at(OrderRun::LeftMargin); break;
        case Pos::Item: w.at(run.itemTextX); break;
        case Pos::SubLabel: w.at(subLabelX); break;
        case Pos::SubText: w.at(subTextX); break;
        }
        const QString text = QString::fromLatin1(p.text);
        switch (p.kind) {
        case Kind::Text: w.text(text); break;
        case Kind::Bold:
            w.bold(true);
            w.text(text);
            w.bold(false);
            break;
        case Kind::Line: w.line(text); break;
        case Kind::Mark: w.mark(w.checked(p.control, p.index), text, QString::fromLatin1(p.alt)); break;
        case Kind::Underlined: {
            // The days boxes take any length: a number written out in words
            // is drawn smaller where it must be, so that the form's words
            // after it still end before the edge instead of wrapping.
            double end = OrderRun::RightEdge;
            if (i + 1 < pieces.size() && pieces[i + 1].at == Pos::None
                && (pieces[i + 1].kind == Kind::Line || pieces[i + 1].kind == Kind::Text))
                end -= doc.DocTextWidth(QString::fromLatin1(pieces[i + 1].text));
            w.underline(true);
            w.inCell(w.boxText(p.control, p.index), end);
            w.underline(false);
            break;
        }
        case Kind::KeepSubLabel: subLabelX = doc.DocX(); break;
        case Kind::KeepSubText: subTextX = doc.DocX(); break;
        case Kind::HalfX: w.downX(0.5); break;
        case Kind::QuarterX: w.downX(0.25); break;
        case Kind::QuarterRow: w.down(w.rowHeight / 4); break;
        }
    }
}

} // namespace

void PrintHealthCareCoverage(OrderRun& run)
{
    CourtFormWriter& w = run.w;
    const Item3Form& f = run.services ? kItem3WithServices : kItem3WithoutServices;
    w.down(f.stepBefore(w));
    w.at(OrderRun::LeftMargin);
    w.text(QStringLiteral("3 ."));
    run.itemTextX = w.doc.DocX() + 150;
    w.at(run.itemTextX);
    w.bold(true);
    w.text(QStringLiteral("Health-Care Coverage. "));
    w.bold(false);
    w.text(QStringLiteral("For the benefit of the children, the   "));
    w.mark(w.checked(f.hPlaintiff.name, f.hPlaintiff.index), QStringLiteral("[X] "), QStringLiteral("[ ]  "));
    w.text(QStringLiteral("plaintiff    "));
    w.mark(w.checked(f.hDefendant.name, f.hDefendant.index), QStringLiteral("[X] "), QStringLiteral("[ ]  "));
    w.text(QStringLiteral("defendant  "));
    w.line(QStringLiteral("shall maintain health-care coverage"));
    w.at(run.itemTextX);
    w.line(QStringLiteral("(as defined in MCL 552.602) that includes payment for hospital, dental, optical, and other "
                          "health-care expenses when that"));
    w.at(run.itemTextX);
    w.line(QString::fromLatin1(f.line3));
    w.at(run.itemTextX);
    w.line(QString::fromLatin1(f.line4));

    // The maximums take any length on the sheet.
    const QString plaintiff = QStringLiteral(" for plaintiff.    ");
    w.at(run.itemTextX);
    w.mark(w.checked(f.pMax.name, f.pMax.index));
    w.text(QStringLiteral("up to a maximum of"));
    w.underlinedFill(w.boxText(f.pIns.name, f.pIns.index), plaintiff, OrderRun::RightEdge);
    w.text(plaintiff);
    w.line();
    const QString defendant = QStringLiteral("  for defendant. ");
    w.at(run.itemTextX);
    w.mark(w.checked(f.dMax.name, f.dMax.index));
    w.text(QStringLiteral("up to a maximum of"));
    w.underlinedFill(w.boxText(f.dIns.name, f.dIns.index), defendant, OrderRun::RightEdge);
    w.line(defendant);
    w.at(run.itemTextX);
    w.mark(w.checked(f.exceed.name, f.exceed.index));
    w.line(QStringLiteral("not to exceed 6% of the plaintiff's/defendant's gross income. "));
}

void PrintStandingItems(OrderRun& run)
{
    if (run.services) Run(run, kStandingWithServices);
    else Run(run, kStandingWithoutServices);
}
