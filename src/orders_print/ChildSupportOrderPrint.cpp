#include "orders_print/ChildSupportOrderPrint.h"

#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/OrderLinks.h"
#include "orders_print/DeviationAddendum.h"
#include "orders_print/OrderRun.h"
#include "orders_print/SpousalSupportOrderPrint.h"
#include "reports/DirectPrinter.h"
#include "reports/PreviewDocument.h"
#include "reports/VbPreview.h"
#include "ui/VbForm.h"

namespace {

struct OrderForm {
    int regularPages;
    double footerTop;
    double headerTop;
    const char* formNumber;
    const char* statutes;
    const char* title;
};

constexpr OrderForm kWithServices { 4, 14112, 1584, "Form FOC 10/52, Rev. 11/25",
    "MCL 552.511a, MCL 552.517, MCL 552.517b(3), MCL 552.517f, MCR 3.211", "Uniform Child Support Order  " };
constexpr OrderForm kWithoutServices { 3, 13824, 1440, "Form FOC 10a/52a, Rev. 11/25",
    "MCL 552.14, MCL 552.517, MCL 552.517b(3), MCR 3.211", "Uniform Child Support Order, No FOC Services  " };

// The regular pages plus the continuation pages counted so far; a total past
// the 16-bit range is left unprinted.
QString PageTotal(const OrderForm& form)
{
    const int total = form.regularPages + shared().UCSOExtraPages;
    if (total > INT16_MAX || total < INT16_MIN) return {};
    return FormatNumber(total, QStringLiteral("#"));
}

void Footer(OrderRun& run, const OrderForm& form)
{
    FormFooter f;
    f.top = form.footerTop;
    f.leftX = OrderRun::LeftMargin;
    f.rightX = OrderRun::Tab6;
    f.rows = {
        { { QStringLiteral("Approved, SCAO") }, QStringLiteral("Distribute form to:") },
        { { QString::fromLatin1(form.formNumber) }, QStringLiteral("Court") },
        { { QString::fromLatin1(form.statutes) }, QStringLiteral("Plaintiff") },
        { { QStringLiteral("Page 1 of "), PageTotal(form) }, QStringLiteral("Defendant") },
        { { QStringLiteral(" ") }, QStringLiteral("Friend of the court") },
    };
    run.w.footer(f);
}

void Header(OrderRun& run, const OrderForm& form, int page)
{
    FormHeader h;
    h.top = form.headerTop;
    h.title = { { QString::fromLatin1(form.title), true }, { QStringLiteral("(11/25)   "), false } };
    h.caseX = OrderRun::Tab8 + 200;
    h.caseNumberBold = false;
    if (page == 4)
        h.pageLine = { QStringLiteral("Page "), FormatNumber(page, QStringLiteral("#")), QStringLiteral(" of "),
            PageTotal(form) };
    else
        h.pageLine = { QStringLiteral("Page %1 of ").arg(page), PageTotal(form) };
    if (page == 3) h.ending = run.services ? HeaderEnding::Size9EmptyLine : HeaderEnding::Size9QuarterRow;
    else h.ending = HeaderEnding::QuarterX;
    run.w.header(h, run.w.boxText("CaseNo"));
}

void PrintOrder(PreviewDocument& doc, bool services)
{
    const auto* sheet = dynamic_cast<const VbForm*>(forms().find(QString::fromLatin1(Form9::FormName)));
    OrderRun run { CourtFormWriter(doc, sheet), services };
    const OrderForm& form = services ? kWithServices : kWithoutServices;
    CourtFormWriter& w = run.w;

    ResetPrinterFont();
    w.setUp(shared().OrderFormFont.Name);
    w.centreLeft = OrderRun::Tab2;
    w.centreRight = OrderRun::Tab8;
    doc.DocY(kFormTopLine);
    w.downX(0.5);

    PrintCaptionBlock(run);
    PrintOrderEntry(run);
    Footer(run, form);

    Header(run, form, 2);
    PrintSupportObligationGrid(run);
    PrintItems2dTo2h(run);
    PrintHealthCareCoverage(run);

    doc.DocNewPage();
    Header(run, form, 3);
    PrintStandingItems(run);
    if (services) {
        doc.DocNewPage();
        Header(run, form, 4);
        PrintItemOtherArea(run);
        PrintPriorOrdersAndSignatures(run);
    } else {
        PrintItemOtherArea(run);
        PrintPriorOrdersAndSignatures(run);
        PrintSixChildrenGrid(run);
    }
    PrintItemOtherText(run);

    if (w.checked("DeviationServed") || w.checked(services ? "Modified" : "Provisions"))
        PrintDeviationAddendum(doc);
}

} // namespace

void PrintChildSupportOrder(PreviewDocument& doc) { PrintOrder(doc, true); }
void PrintChildSupportOrderNoFriend(PreviewDocument& doc) { PrintOrder(doc, false); }

void UseOrderPrinters()
{
    orderLinks().printChildSupportOrder = [](VbPreview& doc) { PrintChildSupportOrder(doc); };
    orderLinks().printChildSupportOrderNoFriend = [](VbPreview& doc) { PrintChildSupportOrderNoFriend(doc); };
    UseSpousalOrderPrinters();
}
