// The same order prints the same on any screen: at another size, scale
// preference or resolution, and with the sheet reduced, every text, rule and
// box of every page stands where it does at 800 x 600. (The multi-line boxes
// print their lines as the box wraps them on screen; lines short enough
// never to wrap leave that out of the comparison.)
#include "DocRuns.h"
#include "FittedOrderSheet.h"
#include "ScriptedUi.h"

#include "common/Settings.h"
#include "common/SharedValues.h"
#include "orders/OrderLinks.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "orders_print/SpousalSupportOrderPrint.h"
#include "reports/PreviewDocument.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

struct Screen {
    int width, height;
    double dpi;
    const char* monAdj;
    bool reduced;
};

// One line per text run and per shape, page by page.
QStringList Layout(const PreviewDocument& doc)
{
    QStringList out;
    for (int p = 1; p <= doc.pageCount(); ++p)
        for (const DocItem& item : doc.page(p).items) {
            if (const auto* r = std::get_if<DocTextRun>(&item))
                out << QStringLiteral("p%1 %2,%3 w%4 %5 %6%7%8 %9")
                           .arg(p)
                           .arg(r->x, 0, 'f', 1)
                           .arg(r->y, 0, 'f', 1)
                           .arg(r->width, 0, 'f', 1)
                           .arg(r->font.name)
                           .arg(r->font.size)
                           .arg(r->font.bold ? "b" : "")
                           .arg(r->font.underline ? "u" : "")
                           .arg(r->text);
            else if (const auto* s = std::get_if<DocShape>(&item))
                out << QStringLiteral("p%1 shape %2 %3,%4 %5,%6")
                           .arg(p)
                           .arg(int(s->kind))
                           .arg(s->x1, 0, 'f', 1)
                           .arg(s->y1, 0, 'f', 1)
                           .arg(s->x2, 0, 'f', 1)
                           .arg(s->y2, 0, 'f', 1);
        }
    return out;
}

// Both forms of one sheet, filled alike, as the preview command's shown pass
// makes them.
QStringList PrintedOn(const Screen& screen, bool spousal)
{
    ScriptedUi& u = freshUi();
    orderLinks() = OrderLinks{};
    u.screenInfo = {screen.width, screen.height, screen.dpi, screen.dpi};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(screen.monAdj));
    SheetWindow* sheet = &FittedOrderSheet(spousal);
    shared().MinorChildren = 3;
    int n = 0;
    for (VbControl* c : sheet->controls()) {
        if (auto* box = dynamic_cast<VbTextBox*>(c); box && !box->Locked())
            box->setText(QStringLiteral("Entry %1").arg(++n));
        else if (auto* area = dynamic_cast<VbTextArea*>(c))
            area->setText(QStringLiteral("First short line\nSecond short line\n\nFourth line"));
        else if (auto* check = dynamic_cast<VbCheckBox*>(c))
            check->setValue(1);
    }
    if (screen.reduced) sheet->ReduceCommand();
    QStringList out;
    for (bool services : {true, false}) {
        auto print = spousal ? (services ? PrintSpousalSupportOrder : PrintSpousalSupportOrderNoFriend)
                             : (services ? PrintChildSupportOrder : PrintChildSupportOrderNoFriend);
        shared().UCSOExtraPages = 0;
        shared().AddendumExtraPages = 0;
        Rendered(print);
        out << Layout(Rendered(print));
    }
    orderLinks() = OrderLinks{};
    return out;
}

TEST(OrderScreens, EveryScreenPrintsTheOrdersAsTheDesignScreenDoes)
{
    const Screen screens[] = {
        {1024, 768, 96, "1", false},
        {1920, 1080, 120, "0.8", false},
        {1366, 768, 144, "1", true},
        {800, 600, 96, "0.5", true},
    };
    for (bool spousal : {false, true}) {
        const QStringList design = PrintedOn({800, 600, 96, "1", false}, spousal);
        ASSERT_GT(design.size(), 100);
        ASSERT_TRUE(design.join(u'\n').contains(QStringLiteral("Second short line")));
        for (const Screen& s : screens) {
            const QStringList printed = PrintedOn(s, spousal);
            ASSERT_EQ(printed.size(), design.size())
                << (spousal ? "spousal " : "child support ") << s.width << "x" << s.height;
            for (qsizetype i = 0; i < design.size(); ++i)
                ASSERT_EQ(printed[i], design[i]) << (spousal ? "spousal " : "child support ") << s.width << "x"
                                                 << s.height << " at " << s.dpi << " dpi, MonAdj " << s.monAdj
                                                 << (s.reduced ? ", reduced" : "");
        }
    }
}

} // namespace
