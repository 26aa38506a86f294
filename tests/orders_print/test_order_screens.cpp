// The same order prints the same on any screen: at another size, scale
// preference or resolution, and with the sheet reduced, every text, rule and
// box of every page stands where it does at 800 x 600. The multi-line boxes
// print their lines as the box wraps them on screen: a long text breaks alike
// at every resolution, but a screen that draws the box's face at another
// pixel size can move a word now and then, so the first test keeps to lines
// that never wrap.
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

const QString kShortLines = QStringLiteral("First short line\nSecond short line\n\nFourth line");

// Paragraphs that wrap many times, in words of many widths: a box a few
// thousandths wider or narrower than on another screen breaks some line of
// them elsewhere. Each box gets its own.
QString WrappingText(int box)
{
    static const char* const words[] = { "the", "parties", "agree", "that", "payer", "shall", "pay", "one-half", "of",
        "children's", "extracurricular", "activity", "fees,", "including", "hockey", "piano", "lessons", "summer",
        "camp", "$1,234.56", "within", "thirty", "(30)", "days", "MCL", "552.605", "Friend", "Court", "W-2", "I", "a",
        "Williamson", "McAllister", "mmm", "iii", "www", "Ill", "FOC", "reimbursement,", "uninsured", "healthcare",
        "expenses." };
    constexpr int count = int(sizeof(words) / sizeof(*words));
    QString text;
    quint32 x = 12345u + quint32(box) * 7919u;
    for (int i = 0; i < 240; ++i) {
        x = x * 1103515245u + 12345u;
        text += QString::fromLatin1(words[(x >> 8) % count]);
        text += (i % 61 == 60) ? u'\n' : u' ';
    }
    return text;
}

// Both forms of one sheet, filled alike, as the preview command's shown pass
// makes them.
QStringList PrintedOn(const Screen& screen, bool spousal, bool wrapping = false)
{
    ScriptedUi& u = freshUi();
    orderLinks() = OrderLinks{};
    u.screenInfo = {screen.width, screen.height, screen.dpi, screen.dpi};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(screen.monAdj));
    SheetWindow* sheet = &FittedOrderSheet(spousal);
    shared().MinorChildren = 3;
    int n = 0, areas = 0;
    for (VbControl* c : sheet->controls()) {
        if (auto* box = dynamic_cast<VbTextBox*>(c); box && !box->Locked())
            box->setText(QStringLiteral("Entry %1").arg(++n));
        else if (auto* area = dynamic_cast<VbTextArea*>(c))
            area->setText(wrapping ? WrappingText(++areas) : kShortLines);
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

// Long texts in every multi-line box, on screens alike but for their
// resolution: the frame and scroll bar take other whole pixels at each, yet
// the boxes, and so the printed lines, break where they do at 96 dpi.
TEST(OrderScreens, LongTextsInTheBoxesPrintTheSameLinesAtEveryResolution)
{
    struct Pair {
        Screen base, other;
    };
    const Pair pairs[] = {
        {{800, 600, 96, "1", false}, {800, 600, 144, "1", false}},
        {{1920, 1080, 96, "1", false}, {1920, 1080, 120, "1", false}},
        {{1920, 1080, 96, "1", false}, {1920, 1080, 144, "1", false}},
        {{1920, 1080, 96, "1", true}, {1920, 1080, 144, "1", true}},
    };
    for (bool spousal : {false, true}) {
        for (const Pair& p : pairs) {
            const QStringList base = PrintedOn(p.base, spousal, true);
            ASSERT_TRUE(base.join(u'\n').contains(QStringLiteral("McAllister")));
            const QStringList printed = PrintedOn(p.other, spousal, true);
            const Screen& s = p.other;
            const std::string where = std::string(spousal ? "spousal " : "child support ") + std::to_string(s.width)
                + "x" + std::to_string(s.height) + " at " + std::to_string(int(s.dpi)) + " dpi"
                + (s.reduced ? ", reduced" : "");
            for (qsizetype i = 0; i < std::min(base.size(), printed.size()); ++i)
                ASSERT_EQ(printed[i], base[i]) << where;
            ASSERT_EQ(printed.size(), base.size()) << where;
        }
    }
}

} // namespace
