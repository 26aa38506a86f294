// Items 2d to 2h of page 2: ordinary and additional medical expenses, the end
// of the obligation, post-majority support and child care. Both forms run
// the same steps; what differs is the table below.
#include "orders_print/OrderRun.h"
#include "reports/PreviewDocument.h"

namespace {

struct Control {
    const char* name;
    int index;
};

struct Items2dForm {
    Control annualOrdMed, pPercent, dPercent, postCheck;
    Control postText[3];
    Control careCheck[2];
    Control childCareText[2];
    bool enforcementSentence;   // e15 and e16
    bool halfRowSteps;          // after d, e and f
    bool extraHalfRowAfterPost; // before the quarter X after g12
    bool careMarksAtLineStart;  // no x for h5 and h8
    const char* careUnchecked;
    const char* g8;
    const char* h3;
    const char* h4;
    const char* h7;
};

constexpr Items2dForm kWithServices {
    { "AnnualOrdMed", 0 }, { "PPercent", 0 }, { "DPercent", 0 }, { "PostCheck", -1 },
    { { "PostText1", -1 }, { "PostText2", -1 }, { "PostText3", -1 } },
    { { "CareCheck", 1 }, { "CareCheck", 2 } },
    { { "ChildCareText1", 0 }, { "ChildCareText2", 0 } },
    true, false, false, false, "[ ] ",
    "(Specify name of child and the date using the last day of the month, the obligation ends (mm/dd/yyyy).)",
    "The parties must notify each other of changes in child care expenses and must additionally notify the",
    "friend of the court if child care expenses end. The child care obligation for each child ends the earlier of ",
    " expenses for the child end. ",
};

constexpr Items2dForm kWithoutServices {
    { "AnnualOrdMed2", -1 }, { "PPercent2", -1 }, { "DPercent2", -1 }, { "PostCheck2", -1 },
    { { "PostText4", -1 }, { "PostText5", -1 }, { "PostText6", -1 } },
    { { "CareCheck", 3 }, { "CareCheck", 4 } },
    { { "ChildCareText1", 1 }, { "ChildCareText2", 1 } },
    false, true, true, true, "[ ]  ",
    "(Specify name of child and the date using the last day of the month, the obligation ends (mm/dd/yyyy)).",
    "The parties must notify each other of changes in child care expenses. The child care obligation ",
    "for each child ends the earlier of ",
    " expenses for the child end.",
};

constexpr double kPostX = OrderRun::LeftMargin + 280;

QString L(const char* text) { return QString::fromLatin1(text); }

} // namespace

void PrintItems2dTo2h(OrderRun& run)
{
    CourtFormWriter& w = run.w;
    PreviewDocument& doc = w.doc;
    const Items2dForm& f = run.services ? kWithServices : kWithoutServices;
    const double left = OrderRun::LeftMargin;
    auto itemStep = [&]() {
        if (f.halfRowSteps) w.down(w.rowHeight / 2);
        else w.downX(0.25);
    };
    // Heading: the letter at the margin, the bold heading, the first line.
    auto heading = [&](const char* letter, double headingX, const char* title, const char* firstLine) {
        w.at(left);
        w.bold(true);
        w.text(L(letter));
        if (headingX >= 0) w.at(headingX);
        else run.itemTextX = doc.DocX();
        w.text(L(title));
        w.bold(false);
        w.line(L(firstLine));
    };
    auto lineAtItem = [&](const char* text) {
        w.at(run.itemTextX);
        w.line(L(text));
    };
    auto fillInLine = [&](Control c, int blanks) {
        w.at(kPostX);
        const QString t = w.boxText(c.name, c.index);
        // The box takes 125 characters, in capitals wider than the line: the
        // end date would wrap under the rule and over the next line.
        if (t.isEmpty()) {
            w.line(QString(blanks, QLatin1Char(' ')));
        } else {
            w.inCell(t, OrderRun::RightEdge);
            w.line();
        }
        doc.DocDrawLine(kPostX, doc.DocY(), OrderRun::RightEdge, doc.DocY());
    };

    // d.
    heading("d.  ", -1, "Ordinary Medical Expenses. ",
        "Ordinary medical expenses are the support recipient's co-payments, deductibles,");
    lineAtItem("and other uninsured medical-related costs for all children in this case. Annually, the ordinary "
               "medical expense");
    w.at(run.itemTextX);
    w.text(QStringLiteral("amount to be shared between the parties is "));
    // The amount is words the sheet's box holds at any length.
    w.underlinedFill(w.boxText(f.annualOrdMed.name, f.annualOrdMed.index), QString(), OrderRun::RightEdge);
    w.line();
    lineAtItem("The payer's portion of ordinary medical expenses is listed in the above grid.");
    itemStep();

    // e.
    heading("e. ", run.itemTextX, "Additional Medical Expenses. ",
        "Additional medical expenses are the support recipient's out-of-pocket (uninsured)");
    lineAtItem("expenses that exceed the children's ordered annual ordinary medical expense amount and any of the "
               "support");
    lineAtItem("payer's uninsured medical expenses. The annual ordinary medical amount is listed in the paragraph "
               "above.");
    w.at(run.itemTextX);
    w.medicalSharesLine(w.boxText(f.pPercent.name, f.pPercent.index), w.boxText(f.dPercent.name, f.dPercent.index),
        OrderRun::RightEdge);
    if (f.enforcementSentence) {
        lineAtItem("Additional medical expenses for the year they are incurred that are not paid within 28 days of a "
                   "written payment request may be");
        lineAtItem("enforced by the friend of the court");
    }
    itemStep();

    // f.
    heading("f. ", run.itemTextX, "Obligation Ends. ",
        "Except for child care, or as otherwise ordered, support obligations for each child end on the last day");
    lineAtItem("of the month the child turns age 18. ");
    itemStep();

    // g.
    w.at(left);
    w.mark(w.checked(f.postCheck.name, f.postCheck.index), QStringLiteral("[X] "), QStringLiteral("[ ]  "));
    w.at(kPostX);
    w.bold(true);
    w.text(QStringLiteral("g. Post-majority Support: "));
    w.bold(false);
    w.line(QStringLiteral("The following children will (1) regularly attend high school on a full time-basis "));
    for (const char* text : {
             "after turning 18 years of age, (2) have a reasonable expectation of completing sufficient credits to "
             "graduate, ",
             "and (3) reside full time with the support recipient or at an institution. Therefore, the support "
             "obligation for each  ",
             "specific child ends on the last day of the month as follows, except in no case may it extend beyond the "
             "time the   ",
             "child reaches 19 years and 6 months of age:   ", f.g8 }) {
        w.at(kPostX);
        w.line(L(text));
    }
    w.downX(0.25);
    const int postBlanks[] = { 7, 2, 3 };
    for (int i = 0; i < 3; ++i) {
        fillInLine(f.postText[i], postBlanks[i]);
        if (i == 2 && f.extraHalfRowAfterPost) w.down(w.rowHeight / 2);
        w.downX(0.25);
    }

    // h.
    heading("h. ", run.itemTextX, "Child Care. ", f.h3);
    lineAtItem(f.h4);
    auto careMark = [&](Control c) {
        if (!f.careMarksAtLineStart) w.at(left);
        w.mark(w.checked(c.name, c.index), QStringLiteral("[X] "), L(f.careUnchecked));
    };
    careMark(f.careCheck[0]);
    lineAtItem(" the last day of the month that the child is under the age of 13, or if verified, the date when the "
               "child care ");
    lineAtItem(f.h7);
    careMark(f.careCheck[1]);
    for (const char* text : {
             " the date provided below, or if verified, the date when the child care expenses for the child end. ",
             "When the child care obligation for each child ends, the total child care obligation reduces by that "
             "child's pro rata ",
             "share unless specified differently below. At the court's discretion, the child care obligation may "
             "continue beyond ",
             "that date as a child's health or safety needs require. ",
             "(specify name of child, amount for the child, if known, and date the obligation ends (mm/dd/yyyy).)" })
        lineAtItem(text);
    w.downX(0.25);
    fillInLine(f.childCareText[0], 7);
    w.downX(0.25);
    fillInLine(f.childCareText[1], 2);
}
