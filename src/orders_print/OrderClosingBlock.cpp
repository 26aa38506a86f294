// The closing block of the last regular page: prior orders, the signature
// lines, the preparer and the certificate of mailing. It stands at a fixed
// height under item Other's area, whatever that area holds.
#include "orders_print/OrderRun.h"
#include "reports/PreviewDocument.h"

namespace {

// Two fill-in rules on one line with their captions under them.
void SignaturePair(OrderRun& run, const char* left, const char* right, const char* rightDate)
{
    CourtFormWriter& w = run.w;
    PreviewDocument& doc = w.doc;
    const double y = doc.DocY();
    doc.DocDrawLine(OrderRun::LeftMargin, y, OrderRun::Tab4, y);
    w.at(OrderRun::LeftMargin);
    w.text(QString::fromLatin1(left));
    w.at(OrderRun::Tab3);
    w.text(QStringLiteral("Date "));
    doc.DocDrawLine(OrderRun::Tab5, y, OrderRun::RightEdge, y);
    w.at(OrderRun::Tab5);
    w.text(QString::fromLatin1(right));
    w.at(OrderRun::Tab9);
    w.line(QString::fromLatin1(rightDate));
}

} // namespace

void PrintPriorOrdersAndSignatures(OrderRun& run)
{
    CourtFormWriter& w = run.w;
    PreviewDocument& doc = w.doc;
    const bool services = run.services;
    w.bold(false);
    w.underline(false);
    if (services) {
        doc.DocY(8928);
        w.downX(0.5);
    } else {
        doc.DocY(9072);
        w.line();
    }

    w.at(OrderRun::LeftMargin);
    w.text(services ? QStringLiteral("14. ") : QStringLiteral("10. "));
    w.at(run.itemTextX);
    w.bold(true);
    w.text(QStringLiteral("Prior Orders. "));
    w.bold(false);
    w.line(services ? QStringLiteral("This order supersedes all prior child-support orders and all continuing provisions are restated")
                    : QStringLiteral("This order supersedes all prior child support orders and all continuing provisions are restated"));
    w.at(run.itemTextX);
    w.text(QStringLiteral("in this order. "));
    if (services) {
        w.line(QStringLiteral("Past-due amounts owed under any prior support order in this case are preserved and paid at the rate "));
        w.at(run.itemTextX);
        w.line(QStringLiteral("calculated using the arrearage guideline in the Michigan Child Support Formula."));
    } else {
        w.line(QStringLiteral("Past-due amounts owed under any prior support order in this case are preserved."));
    }
    w.line();
    w.line();
    w.downX(0.5);

    doc.DocDrawLine(OrderRun::Tab5, doc.DocY(), OrderRun::RightEdge, doc.DocY());
    w.at(OrderRun::Tab6);
    w.line(QStringLiteral("Judge signature and date"));
    w.line();
    w.line();

    SignaturePair(run, "Plaintiff (if consent/stipulation) ", "Defendant (if consent/stipulation)", "Date");
    w.line();
    w.line();
    w.downX(0.5);
    SignaturePair(run, "Plaintiff's attorney ", "Defendant's attorney ", "Date ");
    w.line();
    w.downX(0.5);

    w.at(OrderRun::LeftMargin);
    w.bold(true);
    w.text(QStringLiteral("Prepared by: "));
    w.bold(false);
    const double preparerX = doc.DocX();
    const QString preparer = w.boxText("PreparedBy");
    w.underlinedName(preparer.isEmpty() ? QString(54, QLatin1Char(' ')) : preparer, QStringLiteral("     "),
        OrderRun::RightEdge);
    w.line();
    w.bold(false);
    w.at(preparerX);
    w.text(QStringLiteral("Name (type or print) "));
    w.line();

    w.certificateTitle(0.5);
    w.downX(0.5);

    w.at(OrderRun::LeftMargin);
    w.line(QStringLiteral("I served a copy of this uniform child support order on the parties or their attorneys by "
                          "first-class mail addressed to their last-known "));
    w.at(OrderRun::LeftMargin);
    w.text(QStringLiteral("addresses as defined in MCR 3.203. "));
    w.mark(w.checked("DeviationServed"), QStringLiteral(" [X] "), QStringLiteral(" [ ] "));
    w.line(services ? QStringLiteral("I also served the Deviation Addendum (FOC 10d) with this order.")
                    : QStringLiteral("I certify that I also served the Deviation Addendum (FOC 10d) with this order."));
    w.at(OrderRun::LeftMargin);
    w.line(QStringLiteral("I declare under the penalties of perjury that this certificate of mailing has been examined "
                          "by me and that its contents are true to the"));
    w.at(OrderRun::LeftMargin);
    w.line(QStringLiteral("best of my information, knowledge, and belief."));
    w.line();
    w.line();

    w.at(OrderRun::LeftMargin);
    const double y = doc.DocY();
    doc.DocDrawLine(OrderRun::LeftMargin, y, OrderRun::Tab3, y);
    w.text(QStringLiteral("Date "));
    w.at(OrderRun::Tab5);
    doc.DocDrawLine(OrderRun::Tab5, y, OrderRun::RightEdge, y);
    w.line(QStringLiteral("Signature "));
    w.downX(0.5);
}
