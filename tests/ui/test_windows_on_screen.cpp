// Every window whole on the screen it opens on: each window and dialog,
// opened as its own command opens it, stands inside the screen's free area,
// and every control it shows lies inside its window (and inside the frame or
// page that holds it), or inside a scrolling area that reaches it. The
// program runs on one screen of the size this run is given.
#include "CaseEntry.h"
#include "ScreensFromFile.h"
#include "ScriptedUi.h"

#include "alimony/Form2.h"
#include "alimony/Form3.h"
#include "alimony/Form4.h"
#include "alimony/FormBonusAlm.h"
#include "app/Box.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "calculators/CalculatorWindow.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/Form22.h"
#include "childsupport/Form5.h"
#include "childsupport/FormDepends.h"
#include "display/Form20.h"
#include "display/FormScaling.h"
#include "income/Form23.h"
#include "income/IncomeForm.h"
#include "orders/Form11.h"
#include "orders/Form14.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/FormBus.h"
#include "pension_business/PensionDialog.h"
#include "reports/Form15.h"
#include "reports/Form6.h"
#include "reports/FormFind.h"
#include "reports/FormVS.h"
#include "tax/Form10.h"
#include "ui/VbTabControl.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "common/WholeFile.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTextDocument>
#include <QWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

QSize gScreen(800, 600);
// The user's display scaling of this run, where one is given.
QString gMonAdj;
// The screen's logical dots per inch, where the desktop sets another.
int gDpi = 96;

// A widget by the control it shows, or by its own name.
QString NameOf(const VbForm& f, const QWidget* w)
{
    if (w == &f) return QStringLiteral("the window");
    if (w == f.client()) return QStringLiteral("the window's inside");
    for (VbControl* c : f.controls())
        if (c->widget() == w) return c->index() >= 0 ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : c->name();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString Where(const VbForm& f, const QWidget* w)
{
    const QRect g = w->geometry();
    return QStringLiteral("%1 %2,%3 %4x%5").arg(NameOf(f, w)).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

// The frame the program reckons a window manager draws around a window, and
// the one this platform drew.
const QMargins kFrame(4, 26, 4, 4);

QRect Outer(const VbForm& f)
{
    QMargins drawn = f.windowHandle() ? f.windowHandle()->frameMargins() : QMargins();
    if (drawn.isNull()) drawn = kFrame;
    return f.windowFlags().testFlag(Qt::FramelessWindowHint) ? f.geometry() : f.geometry().marginsAdded(drawn);
}

// What of a control shows: a label with no border or fill of its own shows
// its text alone, a frame with neither border nor caption nothing.
QRect Shown(const VbControl& c)
{
    const QWidget* w = c.widget();
    if (const auto* frame = qobject_cast<const QGroupBox*>(w); frame && frame->isFlat() && frame->title().isEmpty())
        return QRect();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const bool filled = label->autoFillBackground() && label->parentWidget()
            && label->palette().color(QPalette::Window) != label->parentWidget()->palette().color(QPalette::Window);
        if (label->frameShape() == QFrame::NoFrame && !filled && label->pixmap().isNull()) {
            if (label->text().trimmed().isEmpty()) return QRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            return QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text())
                .intersected(label->rect());
        }
    }
    return w->rect();
}

// The reach of a scrolling area's content, in its viewport's pixels: what
// the bars can bring into sight.
QRect Reach(const QAbstractScrollArea& area)
{
    const QScrollBar* h = area.horizontalScrollBar();
    const QScrollBar* v = area.verticalScrollBar();
    const QSize view = area.viewport()->size();
    const bool hOff = area.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    const bool vOff = area.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    const int left = -(h->value() - h->minimum()), top = -(v->value() - v->minimum());
    return QRect(left, top, view.width() + (hOff ? 0 : h->maximum() - h->minimum()),
        view.height() + (vOff ? 0 : v->maximum() - v->minimum()));
}

// The foot of the last line with text in a box of text, in its viewport's
// pixels at the top of its scroll; a trailing empty line shows nothing.
int TextBottom(const QAbstractScrollArea& box)
{
    const auto lastLine = [](const QTextBlock& b) {
        const QTextLayout* layout = b.layout();
        return layout && layout->lineCount() > 0 ? layout->lineAt(layout->lineCount() - 1).rect().bottom() : 0.0;
    };
    const QTextDocument* document = nullptr;
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box)) document = plain->document();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(&box)) document = rich->document();
    if (!document) return 0;
    // The plain box's layout sets each block from the top, the rich one where it stands.
    const bool plain = qobject_cast<const QPlainTextEdit*>(&box) != nullptr;
    double top = plain ? document->documentMargin() : 0, bottom = 0;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        const QRectF r = document->documentLayout()->blockBoundingRect(b);
        const double at = plain ? top : r.top();
        if (!b.text().trimmed().isEmpty()) bottom = at + lastLine(b);
        top += r.height();
    }
    return int(std::ceil(bottom));
}

// Each scrolling area's bars: what shows and how far each scrolls.
QStringList Bars(const VbForm& f)
{
    QStringList out;
    for (const QAbstractScrollArea* scroll : f.findChildren<const QAbstractScrollArea*>()) {
        if (!scroll->isVisibleTo(&f)) continue;
        QString line = Where(f, scroll);
        for (const QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()})
            line += bar->isVisibleTo(&f) ? QStringLiteral(", %1 bar to %2").arg(bar->orientation() == Qt::Horizontal ? u"sideways" : u"upright").arg(bar->maximum() - bar->minimum())
                                         : QString();
        out << line;
    }
    return out;
}

// What a window manager's resize would change in the window as it stands: a
// window it shows at its final size keeps what a resize alone would mend.
QStringList ChangedByRelayout(VbForm& f)
{
    const QStringList before = Bars(f);
    const QSize size = f.size();
    f.resize(size.width() + 1, size.height());
    QCoreApplication::sendPostedEvents();
    f.resize(size);
    QCoreApplication::sendPostedEvents();
    const QStringList after = Bars(f);
    QStringList out;
    for (const QString& line : before)
        if (!after.contains(line)) out << QStringLiteral("%1, until a resize").arg(line);
    for (const QString& line : after)
        if (!before.contains(line)) out << QStringLiteral("%1, only after a resize").arg(line);
    return out;
}

QStringList NotWholeAsItStands(VbForm& f);

// What of the window the user cannot see or reach, a line each.
QStringList NotWhole(VbForm& f)
{
    QStringList out;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A maximised window gets the screen's free area less the window
    // manager's title bar, whatever this platform gives it.
    const bool maximised = f.isWindow() && f.WindowState() == VbForm::State::Maximized;
    // A bar with nothing to scroll, as the window first shows (before the
    // resize below, which a window shown at its final size never gets).
    for (VbControl* c : f.controls())
        if (const auto* scroll = qobject_cast<const QAbstractScrollArea*>(c->widget());
            scroll && scroll->isVisibleTo(&f) && scroll->horizontalScrollBar()->isVisible()
            && scroll->horizontalScrollBar()->maximum() == scroll->horizontalScrollBar()->minimum())
            out << QStringLiteral("%1 shows a sideways scroll bar with nothing to scroll").arg(Where(f, c->widget()));
    if (!maximised) return out << NotWholeAsItStands(f) << ChangedByRelayout(f);
    // The window manager's frame sets the size a maximised window ends at:
    // the program reckons with a title bar above the screen's free area; a
    // thin frame all round (Qt's offscreen platform draws one) gives another,
    // reached by a resize after the window first showed.
    const QRect sizes[] = {area.adjusted(0, kFrame.top() - kFrame.bottom(), 0, 0), area.marginsRemoved(QMargins(2, 2, 2, 2))};
    for (const QRect& g : sizes) {
        if (f.geometry() != g) {
            f.setGeometry(g);
            QCoreApplication::sendPostedEvents();
        }
        const QString at = &g == sizes ? QString() : QStringLiteral("maximised to %1x%2: ").arg(g.width()).arg(g.height());
        const QStringList lines = NotWholeAsItStands(f) << ChangedByRelayout(f);
        for (const QString& line : lines) out << at + line;
    }
    f.setGeometry(sizes[0]);
    QCoreApplication::sendPostedEvents();
    return out;
}

QStringList NotWholeAsItStands(VbForm& f)
{
    QStringList out;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const bool maximised = f.isWindow() && f.WindowState() == VbForm::State::Maximized;
    const QSize framed = f.size().grownBy(kFrame);
    if (f.isWindow() && !maximised && (framed.width() > area.width() || framed.height() > area.height()))
        out << QStringLiteral("window %1x%2 with its frame larger than the screen's free %3x%4")
                   .arg(framed.width()).arg(framed.height()).arg(area.width()).arg(area.height());
    else if (f.isWindow() && !maximised && !area.contains(Outer(f))) {
        const QRect o = Outer(f);
        out << QStringLiteral("window %1,%2 %3x%4 (with its frame) past the screen's %5x%6")
                   .arg(o.x()).arg(o.y()).arg(o.width()).arg(o.height()).arg(area.width()).arg(area.height());
    }
    // A sideways bar that takes more of the view than it brings into sight.
    for (const QAbstractScrollArea* scroll : f.findChildren<const QAbstractScrollArea*>())
        if (const QScrollBar* bar = scroll->horizontalScrollBar(); scroll->isVisibleTo(&f) && bar->isVisibleTo(&f)
            && bar->maximum() > bar->minimum() && bar->maximum() - bar->minimum() < bar->height())
            out << QStringLiteral("%1 shows a sideways scroll bar %2 pixels high to bring %3 pixels into sight")
                       .arg(Where(f, scroll)).arg(bar->height()).arg(bar->maximum() - bar->minimum());
    // Every menu on the bar in one row above the controls.
    if (auto* bar = f.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly); bar && bar->isVisibleTo(&f))
        for (QAction* a : bar->actions())
            if (a->isVisible() && !bar->rect().contains(bar->actionGeometry(a)))
                out << QStringLiteral("menu \"%1\" at %2,%3 off its bar (%4x%5)")
                           .arg(a->text()).arg(bar->actionGeometry(a).x()).arg(bar->actionGeometry(a).y())
                           .arg(bar->width()).arg(bar->height());
    QSet<const QWidget*> tabs;
    for (VbControl* c : f.controls())
        if (dynamic_cast<VbTabControl*>(c) && c->widget()) tabs.insert(c->widget());
    for (VbControl* c : f.controls()) {
        QWidget* w = c->widget();
        if (!w || w->isWindow() || !w->isVisibleTo(&f) || w->width() <= 0 || w->height() <= 0) continue;
        // A rule drawn across a frame is the frame's to end; a picture in a
        // picture is a page its window turns with scroll bars of its own.
        if (dynamic_cast<VbLine*>(c)) continue;
        if (dynamic_cast<VbPictureBox*>(c)
            && std::any_of(f.controls().begin(), f.controls().end(), [w](VbControl* o) {
                   return o->widget() == w->parentWidget() && dynamic_cast<VbPictureBox*>(o);
               }))
            continue;
        QRect r = Shown(*c);
        if (r.isEmpty()) continue;
        const QWidget* child = w;
        for (const QWidget* p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
            r.translate(child->pos());
            // A page not shown keeps its controls far off to the left.
            if (tabs.contains(p) && child->x() < -1000) break;
            if (const auto* scroll = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
                scroll && scroll->viewport() == p) {
                if (!Reach(*scroll).contains(r))
                    out << QStringLiteral("%1 beyond the reach of the scrolling %2").arg(Where(f, w), Where(f, scroll));
                r = p->rect();
                continue;
            }
            // A pixel of rounding is allowed where the design sets two edges flush.
            const QRect room = p->rect();
            if (!room.adjusted(-1, -1, 1, 1).contains(r)) {
                out << QStringLiteral("%1 cut by %2 (%3x%4) at %5,%6 %7x%8")
                           .arg(Where(f, w), NameOf(f, p)).arg(room.width()).arg(room.height())
                           .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
                break;
            }
            if (p->isWindow()) break;
        }
        // A box of text larger than itself scrolls to all of it.
        if (const auto* scroll = qobject_cast<const QAbstractScrollArea*>(w);
            scroll && scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && TextBottom(*scroll) > scroll->viewport()->height())
            out << QStringLiteral("%1 holds more than it shows, without a scroll bar (%2 > %3)").arg(Where(f, w)).arg(TextBottom(*scroll)).arg(scroll->viewport()->height());
        // A box that shows its lines whole and never scrolls down keeps them
        // within its width: a sideways bar hides the end of a line and takes
        // the room of the lines below it.
        if (const auto* scroll = qobject_cast<const QAbstractScrollArea*>(w);
            scroll && scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && scroll->horizontalScrollBar()->isVisible())
            out << QStringLiteral("%1 hides the ends of its lines behind a sideways scroll bar").arg(Where(f, w));
    }
    return out;
}

// The windows a test has checked, so that one its command failed to open
// does not pass unseen.
QSet<QString> gChecked;

// Each page of each tabbed control of the window in turn.
QStringList NotWholeOnEveryPage(VbForm& f)
{
    gChecked.insert(f.Name());
    QStringList out;
    std::vector<VbTabControl*> tabs;
    for (VbControl* c : f.controls())
        if (auto* t = dynamic_cast<VbTabControl*>(c)) tabs.push_back(t);
    if (tabs.empty()) return NotWhole(f);
    for (VbTabControl* t : tabs) {
        const int was = t->Tab();
        for (int page = 0; page < t->Tabs(); ++page) {
            t->setTab(page);
            for (const QString& line : NotWhole(f))
                out << QStringLiteral("page \"%1\": %2").arg(t->TabCaption(page), line);
        }
        t->setTab(was);
    }
    out.removeDuplicates();
    return out;
}

std::string Screen()
{
    return std::to_string(gScreen.width()) + "x" + std::to_string(gScreen.height());
}

#define EXPECT_WHOLE(form, state)                                                                                  \
    do {                                                                                                           \
        QStringList notWhole = NotWholeOnEveryPage(form);                                                          \
        if (notWhole.size() > 12) notWhole = notWhole.mid(0, 12) << QStringLiteral("... and %1 more").arg(notWhole.size() - 12); \
        EXPECT_TRUE(notWhole.isEmpty()) << (form).Name().toStdString() << " " << (state) << " at " << Screen()     \
                                        << ":\n" << notWhole.join(u'\n').toStdString();                           \
    } while (false)

ScriptedUi& Start()
{
    gChecked.clear();
    ScriptedUi& u = freshUi();
    u.screenInfo = {gScreen.width(), gScreen.height(), double(gDpi), double(gDpi)};
    if (!gMonAdj.isEmpty()) SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), gMonAdj);
    return u;
}

void ExpectChecked(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        EXPECT_TRUE(gChecked.contains(QString::fromLatin1(name))) << name << " was not opened";
}

// A modal window checked as the window system shows it.
std::function<void(VbForm&)> Check(const std::string& state)
{
    return [state](VbForm& w) {
        w.Show(false);
        EXPECT_WHOLE(w, state);
        w.Hide();
    };
}

TEST(WindowsOnScreen, StartAndCaseWindow)
{
    Start();
    ASSERT_TRUE(Main());
    auto& splash = *static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")));
    EXPECT_WHOLE(splash, "");
    splash.Command3->click();
    Form1& f = forms().get<Form1>();
    ASSERT_TRUE(f.isVisible());
    EXPECT_WHOLE(f, "");
    f.ThirdOption->setValue(true);
    EXPECT_WHOLE(f, "nonparent custody");
    f.SplitOption->setValue(true);
    EXPECT_WHOLE(f, "split custody");
    f.SharedOption->setValue(true);
    EXPECT_WHOLE(f, "shared custody");
    f.NoMinorOption->setValue(true);
    EXPECT_WHOLE(f, "no minor children");
    ExpectChecked({"frmSplash", "Form1"});
}

TEST(WindowsOnScreen, CaseWindowCommands)
{
    ScriptedUi& u = Start();
    ASSERT_TRUE(Main());
    Form1& f = forms().get<Form1>();
    f.Show();
    u.modalActions.push_back(Check("colours"));
    f.Colors->click();
    u.modalActions.push_back(Check("scaling"));
    f.Scaling->click();
    u.modalActions.push_back(Check("preparer"));
    f.ChangeDefault->click();
    if (VbForm* preparer = forms().find(QStringLiteral("Form14")); preparer && preparer->isVisible()) {
        EXPECT_WHOLE(*preparer, "preparer");
    }
    u.modalActions.push_back(Check("education table"));
    f.EdSkillsCommand->click();

    f.NumChild->setText(QStringLiteral("6"));
    f.NumMinor->setText(QStringLiteral("6"));
    f.SharedOption->setValue(true);
    f.SharedCalc->click();
    if (VbForm* parenting = forms().find(QStringLiteral("Form16"))) {
        EXPECT_WHOLE(*parenting, "six children");
        parenting->Hide();
    }
    f.Estim->click();
    EXPECT_WHOLE(forms().get<Form17>(), "");
    forms().get<Form17>().Hide();
    ExpectChecked({"Form20", "FormScaling", "Form14", "Form2", "Form16", "Form17"});
}

TEST(WindowsOnScreen, IncomeWindowsAndTheirDialogs)
{
    ScriptedUi& u = Start();
    ASSERT_TRUE(Main());
    Form1& f = forms().get<Form1>();
    f.Show();
    for (bool joint : {true, false}) {
        (joint ? f.ClaimMFJ : f.ClaimSingle)->setValue(true);
        (joint ? f.PayerMFJ : f.PayerSingle)->setValue(true);
        for (int party : {0, 1}) {
            const std::string state = std::string(joint ? "joint" : "single") + " party " + std::to_string(party);
            u.modalActions.push_back([&u, state](VbForm& w) {
                w.Show(false);
                EXPECT_WHOLE(w, state);
                auto& income = static_cast<IncomeForm&>(w);
                u.modalActions.push_back(Check("pension " + state));
                income.Test->click();
                u.modalActions.push_back([&u, state](VbForm& d) {
                    d.Show(false);
                    EXPECT_WHOLE(d, "business " + state);
                    u.modalActions.push_back(Check("business help"));
                    static_cast<BusinessDialog&>(d).Help->click();
                    d.Hide();
                });
                income.ButtonPlus1->click();
                u.modalActions.push_back(Check("impute " + state));
                income.Impute->click();
                w.Hide();
            });
            (party == 0 ? f.EnterClaimIncome : f.EnterPayerIncome)->click();
        }
    }
    ExpectChecked({"Form12", "Form13", "Form24", "Form25", "Form26", "Form27", "FormBus", "Form23"});
}


// The calculators as a window's Tools menu opens them, each with its About windows.
void CheckCalculators(ScriptedUi& u, const std::vector<VbMenu*>& commands, const char* from)
{
    for (VbMenu* command : commands) {
        command->click();
        VbForm* shown = nullptr;
        for (const char* name : {"Form7", "FormFin", "Form72t", "Form21"})
            if (VbForm* w = forms().find(QString::fromLatin1(name)); w && w->isVisible()) shown = w;
        ASSERT_NE(shown, nullptr) << command->name().toStdString() << " from " << from;
        EXPECT_WHOLE(*shown, std::string("from ") + from);
        auto* calculator = static_cast<CalculatorWindow*>(shown);
        for (const AboutButton& about : calculator->frameRow().about) {
            u.modalActions.push_back(Check("about"));
            calculator->ctl<VbButton>(about.button)->click();
        }
        calculator->ReturnToCaller();
    }
}

TEST(WindowsOnScreen, ChildSupportResultAndWhatItOpens)
{
    ScriptedUi& u = Start();
    ASSERT_TRUE(Main());
    Form1& f = EnterTwoChildCase({});
    f.ChildSupportButton->click();
    Form5& result = forms().get<Form5>();
    ASSERT_TRUE(result.isVisible()) << MessagesShown(u);
    EXPECT_WHOLE(result, "");

    result.ButtonPlus2->click();
    EXPECT_WHOLE(forms().get<Form10>(), "claimant");
    forms().get<Form10>().Hide();
    result.Show();

    u.modalActions.push_back(Check("ordinary medical payer"));
    SelectOMPayer();

    u.modalActions.push_back([&u](VbForm& w) {
        w.Show(false);
        EXPECT_WHOLE(w, "");
        u.modalActions.push_back(Check("about"));
        static_cast<FormBonusCS&>(w).ButtonPlus2->click();
        w.Hide();
    });
    result.BonusRun->click();
    result.Show();

    result.RunFlip->click();
    EXPECT_WHOLE(forms().get<FormDepends>(), "");
    forms().get<FormDepends>().Hide();
    result.Show();

    CheckCalculators(u, {result.DB, result.Finn, result.t72, result.BV}, "child support result");

    result.Show();
    result.PrintScreenImage->click();
    if (VbForm* images = forms().find(QStringLiteral("Form6")); images && images->isVisible()) {
        EXPECT_WHOLE(*images, "");
        static_cast<Form6*>(images)->Command4->click();
    }

    result.Show();
    result.PreviewReport->click();
    FormVS& preview = forms().get<FormVS>();
    ASSERT_TRUE(preview.isVisible());
    EXPECT_WHOLE(preview, "child support report");
    u.modalActions.push_back(Check(""));
    preview.Findtxt->click();
    u.fileNames.push_back(QDir(u.documents.path()).filePath(QStringLiteral("report.pdf")));
    preview.SaveAsPDFile->click();
    if (VbForm* notice = forms().find(QStringLiteral("Form15")); notice && notice->isVisible()) {
        EXPECT_WHOLE(*notice, "saved");
    }
    preview.Exit->click();

    result.Show();
    result.UCSO->click();
    MDIForm1& container = forms().get<MDIForm1>();
    ASSERT_TRUE(container.isVisible());
    EXPECT_WHOLE(container, "child support order");
    EXPECT_WHOLE(forms().get<Form9>(), "in its container");
    container.NoFriendCommand->click();
    EXPECT_WHOLE(container, "child support order without the friend of the court");
    EXPECT_WHOLE(forms().get<Form9>(), "without the friend of the court");
    ExpectChecked({"Form5", "Form10", "Form22", "FormBonusCS", "Form18", "FormDepends", "Form7", "FormFin", "Form72t", "Form21", "Form8", "Form19", "Form72tA", "Form72tB", "Form6", "FormVS", "FormFind", "Form15", "MDIForm1", "Form9"});
}

TEST(WindowsOnScreen, AlimonyResultAndWhatItOpens)
{
    ScriptedUi& u = Start();
    ASSERT_TRUE(Main());
    Form1& f = EnterNoChildCase();
    f.AlimonyButton->click();
    Form3& result = forms().get<Form3>();
    ASSERT_TRUE(result.isVisible()) << MessagesShown(u);
    EXPECT_WHOLE(result, "");

    result.ShowCreditsP->click();
    EXPECT_WHOLE(forms().get<Form10>(), "other party");
    forms().get<Form10>().Hide();
    result.Show();

    result.PVHelp->click();
    EXPECT_WHOLE(forms().get<Form4>(), "");
    forms().get<Form4>().Hide();
    u.modalActions.push_back([&u](VbForm& w) {
        w.Show(false);
        EXPECT_WHOLE(w, "");
        u.modalActions.push_back(Check("about"));
        static_cast<FormBonusAlm&>(w).ButtonPlus2->click();
        w.Hide();
    });
    result.RunAlmBonus->click();
    ASSERT_TRUE(u.modalActions.empty()) << MessagesShown(u);
    result.Show();

    CheckCalculators(u, {result.DefinedBenefitCalculator, result.FinCalc, result.IRA, result.BV}, "alimony result");

    result.Show();
    result.PreviewAlmReport->click();
    FormVS& preview = forms().get<FormVS>();
    ASSERT_TRUE(preview.isVisible());
    EXPECT_WHOLE(preview, "alimony report");
    preview.Exit->click();

    result.Show();
    result.USSO->click();
    MDIForm1& container = forms().get<MDIForm1>();
    ASSERT_TRUE(container.isVisible());
    EXPECT_WHOLE(container, "spousal support order");
    EXPECT_WHOLE(forms().get<Form11>(), "in its container");
    container.NoFriendUSSO->click();
    EXPECT_WHOLE(container, "spousal support order without the friend of the court");
    EXPECT_WHOLE(forms().get<Form11>(), "without the friend of the court");
    ExpectChecked({"Form3", "Form10", "Form4", "FormBonusAlm", "Form18", "Form7", "FormFin", "Form72t", "Form21", "Form8", "Form19", "Form72tA", "Form72tB", "FormVS", "MDIForm1", "Form11"});
}

TEST(WindowsOnScreen, CaseWindowCalculatorsAndImages)
{
    ScriptedUi& u = Start();
    ASSERT_TRUE(Main());
    Form1& f = forms().get<Form1>();
    f.Show();
    CheckCalculators(u, {f.DB, f.FinCalc, f.IRA, f.BV}, "case window");
    f.Show();
    f.PrintScreenImage->click();
    if (VbForm* images = forms().find(QStringLiteral("Form6")); images && images->isVisible()) {
        EXPECT_WHOLE(*images, "case window");
    }
    ExpectChecked({"Form7", "FormFin", "Form72t", "Form21", "Form8", "Form19", "Form72tA", "Form72tB", "Form6"});
}

// The message window with the longest texts the program gives, and a long
// path in one.
TEST(WindowsOnScreen, MessagesWithTheirLongestTexts)
{
    ScriptedUi& u = Start();
    ASSERT_TRUE(Main());
    forms().get<Form1>().Show();
    const QString longPath = QStringLiteral("/home/practitioner/Documents/Alm Data/Clients 2026/Second Circuit/")
        + QString(60, u'x') + QStringLiteral("/Doe v. Doe, Case 26-001234-DM, support modification.ALM");
    const std::pair<QString, QString> messages[] = {
        {QStringLiteral("Your settings could not be saved in the file %1. The program runs on, but the preparer "
                        "defaults, the data folder, the button colors and the display scaling you set will be lost when "
                        "it ends. Please make sure you may write to that file and its folder.")
                .arg(longPath),
            QStringLiteral("Settings Not Saved")},
        {QStringLiteral("This document could not be written to the PDF file \"%1\" in the folder %2. Check that the "
                        "folder is there, that you may write to it and that its disk has room, then print again.")
                .arg(QStringLiteral("Doe v. Doe support order.pdf"), longPath),
            QStringLiteral("Printer Error")},
        {QStringLiteral("The case could not be saved to the file %1 (only 12288 of its 23222 bytes could be written: "
                        "No space left on device; its folder takes no new files, so it was written in place and now "
                        "holds only part of the case). ")
                    .arg(longPath)
                + CheckTheFolderThen(QStringLiteral("save")),
            QStringLiteral("Save Client Data To File")},
    };
    // The longest, as its own command gives it.
    u.messageActions.push_back([](VbForm& box) {
        box.Show(false);
        EXPECT_WHOLE(box, box.Caption().toStdString());
    });
    forms().get<Form1>().CC320->click();
    ASSERT_EQ(u.messages.size(), 1u);
    for (const auto& [text, title] : messages) {
        u.messageActions.push_back([](VbForm& box) {
            box.Show(false);
            EXPECT_WHOLE(box, box.Caption().toStdString());
        });
        ShowMessage(text, 0, title);
    }
    ExpectChecked({"Box"});
}

// The states a window takes beyond the one it opens in: the case window's
// second families, entered taxes and custody panels, the parenting-time
// window for each number of children, the result window's tiers, the order
// sheets reduced and with the addendum, the tax credits of a joint filer.
TEST(WindowsOnScreen, WindowsInTheirOtherStates)
{
    ScriptedUi& u = Start();
    ASSERT_TRUE(Main());
    Form1& f = EnterTwoChildCase({});
    f.ClaimantSecondFamily->setValue(1);
    f.PayerSecondFamily->setValue(1);
    f.ClaimantSecondMinors->setText(QStringLiteral("2"));
    f.PayerSecondMinors->setText(QStringLiteral("1"));
    for (VbComboBox* state : {f.ClaimStateTaxCombo, f.PayerStateTaxCombo}) {
        state->setText(QStringLiteral("Other State"));
        (state == f.ClaimStateTaxCombo ? f.ClaimStateTaxCombo_Click() : f.PayerStateTaxCombo_Click());
    }
    EXPECT_WHOLE(f, "second families, other states");
    f.ThirdOption->setValue(true);
    EXPECT_WHOLE(f, "nonparent custody, second families");
    f.SplitOption->setValue(true);
    EXPECT_WHOLE(f, "split custody, second families");
    f.ClaimantSecondFamily->setValue(0);
    f.PayerSecondFamily->setValue(0);
    for (VbComboBox* state : {f.ClaimStateTaxCombo, f.PayerStateTaxCombo}) {
        state->setText(QStringLiteral("Michigan"));
        (state == f.ClaimStateTaxCombo ? f.ClaimStateTaxCombo_Click() : f.PayerStateTaxCombo_Click());
    }

    f.SharedOption->setValue(true);
    for (int children = 1; children <= 6; ++children) {
        f.NumChild->setText(QString::number(children));
        f.NumMinor->setText(QString::number(children));
        f.SharedCalc->click();
        VbForm* parenting = forms().find(QStringLiteral("Form16"));
        ASSERT_NE(parenting, nullptr) << MessagesShown(u);
        EXPECT_WHOLE(*parenting, std::to_string(children) + " children");
        parenting->Hide();
    }
    f.NumChild->setText(QStringLiteral("2"));
    f.NumMinor->setText(QStringLiteral("2"));
    f.CustodialOption->setValue(true);

    f.ChildSupportButton->click();
    Form5& result = forms().get<Form5>();
    ASSERT_TRUE(result.isVisible()) << MessagesShown(u);
    result.Tier->click();
    EXPECT_WHOLE(result, "with the tiers");
    result.ShowReasonable->click();
    EXPECT_WHOLE(result, "with the tiers and the coverage notes");

    result.UCSO->click();
    MDIForm1& container = forms().get<MDIForm1>();
    Form9& sheet = forms().get<Form9>();
    sheet.ctl<VbCheckBox>(QStringLiteral("DeviationServed"))->setValue(1);
    EXPECT_WHOLE(sheet, "with the addendum");
    sheet.ZoomIn_Click();
    EXPECT_WHOLE(container, "sheet reduced");
    EXPECT_WHOLE(sheet, "reduced");
    sheet.ZoomOut_Click();
    container.ReturnCS->click();

    result.Show();
    f.ClaimMFJ->setValue(true);
    result.ButtonPlus2->click();
    EXPECT_WHOLE(forms().get<Form10>(), "joint filer");
    ExpectChecked({"Form1", "Form16", "Form5", "Form9", "MDIForm1", "Form10"});
}

// Both order sheets in a face other than their own, as a case from another
// office carries it ("Arial", drawn here by its metric twin) or the font
// command picks it, at full size and reduced: the wider letters grow the
// captions into the room beside them, up to the sheet's right edge, where
// the container leaves the last pixels of the blank margin out.
TEST(WindowsOnScreen, OrderSheetsInAnotherFace)
{
    ScriptedUi& u = Start();
    ASSERT_TRUE(Main());
    Form1& f = EnterTwoChildCase({});
    MDIForm1& container = forms().get<MDIForm1>();
    const struct {
        const char* name;
        VbButton* Form1::*calculate;
        std::function<VbButton*()> open;
        std::function<SheetWindow&()> sheet;
    } sheets[] = {
        { "child support order", &Form1::ChildSupportButton, [] { return forms().get<Form5>().UCSO; },
            []() -> SheetWindow& { return forms().get<Form9>(); } },
        { "spousal support order", &Form1::AlimonyButton, [] { return forms().get<Form3>().USSO; },
            []() -> SheetWindow& { return forms().get<Form11>(); } },
    };
    for (const auto& s : sheets) {
        f.Show();
        (f.*s.calculate)->click();
        s.open()->click();
        ASSERT_TRUE(container.isVisible()) << s.name << " " << MessagesShown(u);
        SheetWindow& sheet = s.sheet();
        for (const char* face : { "Arial", "DejaVu Sans" }) {
            const std::string state = std::string(s.name) + " in " + face;
            u.fontAnswers.push_back(QString::fromLatin1(face));
            sheet.FontCommand();
            ASSERT_EQ(shared().OrderFormFont.Name.toStdString(), face);
            EXPECT_WHOLE(sheet, state);
            sheet.ReduceCommand();
            EXPECT_WHOLE(container, state + ", reduced");
            EXPECT_WHOLE(sheet, state + ", reduced");
            sheet.FullCommand();
            EXPECT_WHOLE(sheet, state + ", full size again");
        }
        u.fontAnswers.push_back(QStringLiteral("Tahoma"));
        sheet.FontCommand();
        sheet.Hide();
        container.Hide();
    }
    ExpectChecked({ "MDIForm1", "Form9", "Form11" });
}

// Fault mended: a window designed with its frame in its size, fitted below
// full scale (the display scaling at 0.5, or a short screen), lost the foot
// of its inside: the frame does not shrink with the design, so the income
// windows' pages lost their lower edge and the business dialogs their totals
// row, "$ .00" and "YEARLY" cut at the bottom, 3 to 6 pixels each.
TEST(WindowsOnScreen, WindowsFittedBelowFullScaleKeepTheFootOfTheirInside)
{
    ScriptedUi& u = Start();
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.5"));
    ASSERT_TRUE(Main());
    Form1& f = forms().get<Form1>();
    f.Show();
    f.ClaimMFJ->setValue(true);
    f.PayerMFJ->setValue(true);
    for (int party : {0, 1}) {
        const std::string state = "scaled to half, party " + std::to_string(party);
        u.modalActions.push_back([&u, state](VbForm& w) {
            w.Show(false);
            EXPECT_WHOLE(w, state);
            u.modalActions.push_back(Check("pension " + state));
            static_cast<IncomeForm&>(w).Test->click();
            u.modalActions.push_back(Check("business " + state));
            static_cast<IncomeForm&>(w).ButtonPlus1->click();
            w.Hide();
        });
        (party == 0 ? f.EnterClaimIncome : f.EnterPayerIncome)->click();
    }
    ExpectChecked({"Form12", "Form13", "Form24", "Form25", "Form26", "Form27"});
}

} // namespace

int main(int argc, char** argv)
{
    // The screen of this run, "--screen=1024x768", and its logical dpi, "--dpi=144";
    // the platform reads them from a file as it starts.
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--screen="))) {
            const QStringList wh = a.mid(9).split(u'x');
            if (wh.size() == 2) gScreen = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (a.startsWith(QLatin1String("--scaling="))) {
            gMonAdj = a.mid(10);
        } else if (a.startsWith(QLatin1String("--dpi="))) {
            gDpi = a.mid(6).toInt();
        }
    }
    const QByteArray screens = QStringLiteral(R"({"screens": [{"name": "only", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": %3, "logicalBaseDpi": %3, "dpr": 1}]})")
                                   .arg(gScreen.width()).arg(gScreen.height()).arg(gDpi).toUtf8();
    return RunTestsOnScreens(argc, argv, screens, QStringLiteral("screen-%1").arg(gScreen.width()));
}
