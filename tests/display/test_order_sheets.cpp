// The child support order sheet's start-up fitting on several screens, and
// its wheel scrolling in the container.
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "app/Startup.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/MouseScroll.h"
#include "display/OrderSheetFitting.h"
#include "income/IncomeForm.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"
#include "reports/FormVS.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
struct Fitted {
    float boxWidth, reasonWidth, h, v, f;
};

Fitted FitOnScreen(int width, int height, const char* monAdj)
{
    ScriptedUi& u = freshUi();
    orderLinks() = OrderLinks{};
    u.screenInfo = {width, height, 96, 96};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(monAdj));
    ApplyUCSOFormSettings();
    Form9& sheet = forms().get<Form9>();
    const auto& s = shared();
    return {sheet.OtherText->Width(), sheet.Reason[2]->Width(), s.HorizontalScale, s.VerticalScale, s.FontScale};
}

// The sample's width in Tahoma at the given pixel size, measured apart from the program.
double SampleTwips(int pixels)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixels);
    return QFontMetricsF(f).horizontalAdvance(QString::fromLatin1(OrderBoxSampleText)) * 15.0;
}

TEST(OrderSheetFitting, BoxesFollowTheFontNotTheHorizontalScale)
{
    // 8.25 points is 11 pixels at 96 dpi.
    const Fitted plain = FitOnScreen(800, 600, "1");
    EXPECT_NEAR(plain.boxWidth, 340 + SampleTwips(11), 0.01);
    const Fitted halved = FitOnScreen(1600, 1200, "0.5");
    EXPECT_FLOAT_EQ(halved.f, 1);
    EXPECT_FLOAT_EQ(halved.boxWidth, plain.boxWidth);

    // One font scale (1.8), two horizontal scales: the same boxes.
    const Fitted wide = FitOnScreen(1920, 1080, "1");
    const Fitted square = FitOnScreen(1440, 1080, "1");
    EXPECT_FLOAT_EQ(wide.f, 1.8f);
    EXPECT_FLOAT_EQ(square.f, 1.8f);
    EXPECT_NE(wide.h, square.h);
    EXPECT_FLOAT_EQ(wide.boxWidth, square.boxWidth);
    EXPECT_FLOAT_EQ(wide.reasonWidth, wide.boxWidth);
    // 8.25 x 1.8 = 14.85 points, 19.8 pixels drawn as 20.
    EXPECT_NEAR(wide.boxWidth, 340 + SampleTwips(20), 0.01);

    // A font scale below 1 narrows them with the font, to the smallest
    // legible one: 8.25 x 0.75 points would be 8 pixels, 9 are drawn.
    const Fitted small = FitOnScreen(800, 600, "0.75");
    EXPECT_LT(small.boxWidth, plain.boxWidth);
    EXPECT_NEAR(small.boxWidth, 340 + SampleTwips(9), 0.01);
}

TEST(OrderSheetFitting, SheetFontLinesPlaceAndContainer)
{
    FitOnScreen(1024, 768, "1");
    Form9& sheet = forms().get<Form9>();
    const auto& s = shared();
    EXPECT_EQ(s.OrderFormFont.Name, QStringLiteral("Tahoma"));
    EXPECT_FLOAT_EQ(s.OrderFormFont.Size, 10);
    EXPECT_FLOAT_EQ(sheet.FontSize, 9 * 1.28f);
    EXPECT_EQ(sheet.font().family(), QStringLiteral("Tahoma"));
    EXPECT_FLOAT_EQ(sheet.Left(), 0);
    EXPECT_FLOAT_EQ(sheet.Top(), 0);

    // L(1) and L(7) from their design ends; there is no L(0).
    EXPECT_EQ(sheet.control(QStringLiteral("L"), 0), nullptr);
    auto* first = sheet.ctl<VbLine>(QStringLiteral("L"), 1);
    auto* last = sheet.ctl<VbLine>(QStringLiteral("L"), 7);
    ASSERT_TRUE(first && last);
    EXPECT_FLOAT_EQ(first->X1, 5460 * 1.28f);
    EXPECT_FLOAT_EQ(first->Y1, 43320 * 1.28f);
    EXPECT_FLOAT_EQ(first->X2, 10920 * 1.28f);
    EXPECT_FLOAT_EQ(last->X1, 6720 * 1.28f);
    EXPECT_FLOAT_EQ(last->Y2, 46440 * 1.28f);

    MDIForm1& container = forms().get<MDIForm1>();
    EXPECT_FLOAT_EQ(container.Width(), container.design().width * 1.28f);
    EXPECT_FLOAT_EQ(container.Height(), container.design().height * 1.28f);
    EXPECT_FLOAT_EQ(container.Picture1->Height(), container.Picture1->design().height * 1.28f);
}

TEST(OrderSheetFitting, ContainerButtonsTakeTheButtonSettings)
{
    for (const char* back : {"65280", ""}) {
        ScriptedUi& u = freshUi();
        orderLinks() = OrderLinks{};
        u.screenInfo = {1024, 768, 96, 96};
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("BackColor"), QString::fromLatin1(back));
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ForeColor"), QStringLiteral("255"));
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("BorderStyle"), QStringLiteral("3"));
        ApplyUCSOFormSettings();
        MDIForm1& container = forms().get<MDIForm1>();
        for (VbButton* b : {container.Clear, container.NoFriendCommand, container.ReturnCS, container.ButtonPlus2,
                 container.CalculateWSCommand}) {
            const VbColor designed = b == container.CalculateWSCommand ? VbColor(8421631) : VbColor(12632319);
            EXPECT_EQ(b->BackColor(), *back ? VbColor(65280) : designed) << b->name().toStdString() << back;
            EXPECT_EQ(b->ForeColor(), VbColor(255)) << b->name().toStdString();
            EXPECT_EQ(b->BorderStyle(), 3) << b->name().toStdString();
            EXPECT_EQ(b->FontName(), QStringLiteral("Tahoma"));
            EXPECT_FLOAT_EQ(b->Width(), b->design().width * 1.28f);
        }
    }
}

// The spousal sheet: the same rule for its one large box, its lines L(0) to
// L(7), and the container left as the child support fitting left it.
TEST(OrderSheetFitting, SpousalSheetFitsAloneAndLeavesTheContainer)
{
    const Fitted plain = FitOnScreen(800, 600, "1");
    ApplyUSSOFormSettings();
    EXPECT_FLOAT_EQ(forms().get<Form11>().OtherText->Width(), plain.boxWidth);

    ScriptedUi& u = freshUi();
    orderLinks() = OrderLinks{};
    ApplyUCSOFormSettings();
    MDIForm1& container = forms().get<MDIForm1>();
    const float width = container.Width(), clearWidth = container.Clear->Width();
    u.screenInfo = {1920, 1080, 96, 96};
    ApplyUSSOFormSettings();
    EXPECT_FLOAT_EQ(container.Width(), width);
    EXPECT_FLOAT_EQ(container.Clear->Width(), clearWidth);

    Form11& sheet = forms().get<Form11>();
    EXPECT_NEAR(sheet.OtherText->Width(), 340 + SampleTwips(20), 0.01);
    EXPECT_FLOAT_EQ(sheet.FontSize, 9 * 1.8f);
    EXPECT_FLOAT_EQ(sheet.Left(), 0);
    EXPECT_FLOAT_EQ(sheet.Top(), 0);
    auto* first = sheet.ctl<VbLine>(QStringLiteral("L"), 0);
    auto* last = sheet.ctl<VbLine>(QStringLiteral("L"), 7);
    ASSERT_TRUE(first && last);
    EXPECT_FLOAT_EQ(first->X1, 1020 * 2.4f);
    EXPECT_FLOAT_EQ(first->Y1, 24900 * 1.8f);
    EXPECT_FLOAT_EQ(first->X2, 2370 * 2.4f);
    EXPECT_FLOAT_EQ(last->X2, 10980 * 2.4f);
    EXPECT_FLOAT_EQ(last->Y2, 26490 * 1.8f);
    EXPECT_EQ(shared().OrderFormFont.Name, QStringLiteral("Tahoma"));
    EXPECT_FLOAT_EQ(shared().OrderFormFont.Size, 10);
}

// After a restart with "0.9" stored, the windows start-up fits are at nine
// tenths of their size, and the shared scales are the screen's alone.
TEST(OrderSheetFitting, StartUpFitsWithTheStoredValueAndLeavesTheScalesWithout)
{
    freshUi();
    orderLinks() = OrderLinks{};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.9"));
    InitScreenAndForms();
    EXPECT_FLOAT_EQ(shared().HorizontalScale, 1);
    EXPECT_FLOAT_EQ(shared().FontScale, 1);
    Form1& caseWindow = forms().get<Form1>();
    EXPECT_FLOAT_EQ(caseWindow.ClaimantName->Width(), caseWindow.ClaimantName->design().width * 0.9f);
    Form12& income = forms().get<Form12>();
    EXPECT_FLOAT_EQ(income.Total[0]->Height(), income.Total[0]->design().height * 0.9f);
    Form9& sheet = forms().get<Form9>();
    EXPECT_FLOAT_EQ(sheet.OtherText->Height(), sheet.OtherText->design().height * 0.9f);
    EXPECT_FLOAT_EQ(sheet.FontSize, 9 * 0.9f);
    EXPECT_NEAR(sheet.OtherText->Width(), 340 + SampleTwips(10), 0.01);
    Form11& spousal = forms().get<Form11>();
    EXPECT_FLOAT_EQ(spousal.OtherText->Height(), spousal.OtherText->design().height * 0.9f);
    MDIForm1& container = forms().get<MDIForm1>();
    EXPECT_FLOAT_EQ(container.Clear->Width(), container.Clear->design().width * 0.9f);
}

// Each sheet in its container as "Run UCSO" or "Run USSO" shows it.
class SheetWheel : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        u = &freshUi();
        orderLinks() = OrderLinks{};
        ApplyUCSOFormSettings();
        ApplyUSSOFormSettings();
        if (GetParam()) {
            UseOrderSheets();
            RunUCSO();
            sheet = &forms().get<Form9>();
        } else {
            RunUSSO();
            sheet = &forms().get<Form11>();
        }
        bar = forms().get<MDIForm1>().clientArea()->verticalScrollBar();
        bar->setValue(bar->singleStep() * 10);
        for (VbControl* c : sheet->controls()) {
            if (auto* b = dynamic_cast<VbTextBox*>(c); b && !line && b->Visible()) line = b;
            if (auto* l = dynamic_cast<VbLabel*>(c); l && !label && l->Visible()) label = l;
        }
    }
    void TearDown() override { orderLinks() = OrderLinks{}; }
    static void turn(QWidget* w, int delta)
    {
        QWheelEvent e(QPointF(2, 2), QPointF(w->mapToGlobal(QPoint(2, 2))), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
    }
    ScriptedUi* u = nullptr;
    SheetWindow* sheet = nullptr;
    QScrollBar* bar = nullptr;
    VbTextBox* line = nullptr;
    VbLabel* label = nullptr;
};

TEST_P(SheetWheel, OneLinePerTurnOverItsLabelsAndBoxes)
{
    ASSERT_TRUE(line && label);
    const int step = bar->singleStep();
    struct Case {
        QWidget* target;
        int delta, lines;
    };
    for (const Case& c : {Case{label->widget(), 120, -1}, Case{label->widget(), 240, -1},
             Case{label->widget(), -120, 1}, Case{line->edit(), -120, 1},
             Case{line->edit(), 120, -1}}) {
        const int before = bar->value();
        turn(c.target, c.delta);
        EXPECT_EQ(bar->value(), before + c.lines * step) << c.delta;
    }

    // "Other" full of text scrolls its own lines and leaves the sheet.
    QString text;
    for (int i = 0; i < 60; ++i) text += QStringLiteral("Line %1\n").arg(i);
    sheet->OtherText->setText(text);
    QCoreApplication::processEvents();
    const int before = bar->value();
    turn(sheet->OtherText->edit()->viewport(), -120);
    EXPECT_EQ(bar->value(), before);
    EXPECT_GT(sheet->OtherText->edit()->verticalScrollBar()->value(), 0);
}

TEST_P(SheetWheel, AfterNoToTheCloseQuestionTheWheelStillScrolls)
{
    ASSERT_TRUE(line);
    u->answers = {QStringLiteral("No")};
    EXPECT_FALSE(forms().unload(*sheet, 0));
    EXPECT_EQ(u->messages.size(), 1u);
    const int before = bar->value();
    turn(line->edit(), -120);
    EXPECT_EQ(bar->value(), before + bar->singleStep());

    // Yes: the sheet goes with the program and gives up the wheel.
    u->answers = {QStringLiteral("Yes")};
    forms().unload(*sheet, 0);
    EXPECT_TRUE(u->ended);
    const int after = bar->value();
    turn(line->edit(), -120);
    EXPECT_EQ(bar->value(), after);
    EXPECT_EQ(GetWheelDirection(sheet), 0);
}

// A fresh program with the sheet "Run UCSO" or "Run USSO" opens, its
// container the active window.
SheetWindow& RunSheetActive(bool childSupport)
{
    freshUi();
    orderLinks() = OrderLinks{};
    ApplyUCSOFormSettings();
    ApplyUSSOFormSettings();
    UseOrderSheets();
    if (childSupport)
        RunUCSO();
    else
        RunUSSO();
    MDIForm1& container = forms().get<MDIForm1>();
    container.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&container)) << childSupport;
    return childSupport ? static_cast<SheetWindow&>(forms().get<Form9>())
                        : static_cast<SheetWindow&>(forms().get<Form11>());
}

// The sheet's last box of the Tab order that stands below its first screen.
QWidget* DeepBox(SheetWindow& sheet, QScrollArea& area)
{
    QWidget* deep = nullptr;
    for (QWidget* w = sheet.nextInFocusChain(); w && w != &sheet; w = w->nextInFocusChain())
        if (sheet.isAncestorOf(w) && qobject_cast<QLineEdit*>(w) && w->isVisibleTo(&sheet) && w->isEnabled()
            && w->mapTo(&sheet, QPoint(0, 0)).y() > area.viewport()->height())
            deep = w;
    return deep;
}

// "Run UCSO" and "Run USSO" give the keyboard to the sheet's first box, at
// the sheet's top where it opens: the client area behind the sheet held it,
// so typing went nowhere and the first Tab went to the toolbar's "Clear".
TEST(OrderSheetKeys, TheSheetOpensWithTheKeyboardInItsFirstBox)
{
    for (const bool childSupport : { true, false }) {
        SheetWindow& sheet = RunSheetActive(childSupport);
        MDIForm1& container = forms().get<MDIForm1>();
        auto* circuit = sheet.ctl<VbTextBox>(QStringLiteral("Circuit"));
        ASSERT_NE(circuit, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), circuit->edit()) << childSupport;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6th"));
        EXPECT_EQ(circuit->Text(), QStringLiteral("6th")) << childSupport;
        EXPECT_EQ(container.clientArea()->verticalScrollBar()->value(), 0) << childSupport;
        orderLinks() = OrderLinks{};
    }
}

// Tab from the toolbar into the sheet, either way round, reaches a box and
// brings it into view: Shift+Tab from "Clear UCSO" stopped on the client
// area, where the keyboard showed nowhere, and then went on to the sheet's
// last box at its foot while the sheet stayed at its top; Tab from the last
// toolbar button went back to the first box with the sheet at its foot.
TEST(OrderSheetKeys, TabFromTheToolbarBringsTheBoxItReachesIntoView)
{
    for (const bool childSupport : { true, false }) {
        RunSheetActive(childSupport);
        MDIForm1& container = forms().get<MDIForm1>();
        QScrollArea* area = container.clientArea();
        const auto inView = [area](QWidget* w) {
            const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
            return area->viewport()->rect().contains(r);
        };
        VbButton* first = childSupport ? container.Clear : container.ButtonPlus1;
        VbButton* last = childSupport ? container.CalculateWSCommand : container.ButtonPlus3;
        ASSERT_EQ(area->verticalScrollBar()->value(), 0);
        first->widget()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(first->widget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* foot = QApplication::focusWidget();
        ASSERT_TRUE(foot && area->widget()->isAncestorOf(foot)) << childSupport;
        // The spousal sheet's Tab order ends with the judge and the kinds of
        // order at its head; the child support sheet's at its foot.
        if (childSupport) {
            EXPECT_GT(area->verticalScrollBar()->value(), 0);
        }
        EXPECT_TRUE(inView(foot)) << childSupport;

        last->widget()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(last->widget(), Qt::Key_Tab);
        QWidget* top = QApplication::focusWidget();
        ASSERT_TRUE(top && area->widget()->isAncestorOf(top)) << childSupport;
        EXPECT_TRUE(inView(top)) << childSupport;
        orderLinks() = OrderLinks{};
    }
}

// Leaving the preview of a sheet gives the keyboard back to the box it was
// in, in view: the sheet came back at its top with the keyboard in its first
// box, so a practitioner who previewed from item 2 typed next over the
// judicial circuit.
TEST(OrderSheetKeys, LeavingThePreviewReturnsToTheBoxTheKeyboardWasIn)
{
    for (const bool childSupport : { true, false }) {
        SheetWindow& sheet = RunSheetActive(childSupport);
        MDIForm1& container = forms().get<MDIForm1>();
        QScrollArea* area = container.clientArea();
        QWidget* deep = DeepBox(sheet, *area);
        ASSERT_TRUE(deep) << childSupport;
        deep->setFocus(Qt::TabFocusReason);
        area->ensureWidgetVisible(deep);
        ASSERT_GT(area->verticalScrollBar()->value(), 0) << childSupport;
        sheet.PreviewCommand();
        FormVS* preview = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
        ASSERT_TRUE(preview) << childSupport;
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview)) << childSupport;
        preview->Exit_Click();
        container.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&container)) << childSupport;
        EXPECT_EQ(QApplication::focusWidget(), deep) << childSupport;
        const QRect r(deep->mapTo(area->viewport(), QPoint(0, 0)), deep->size());
        EXPECT_TRUE(area->viewport()->rect().contains(r)) << childSupport;
        orderLinks() = OrderLinks{};
    }
}

// The size commands give the keyboard back to the box it was in: the sheet
// is hidden while it is scaled, and it came back with the keyboard in its
// first box, so a practitioner who reduced the sheet while filling in the
// plaintiff's lines typed the next line over the judicial circuit. A box in
// the first screen leaves the sheet at its top; one further down is brought
// into view.
TEST(OrderSheetKeys, TheSizeCommandsKeepTheKeyboardInItsBox)
{
    for (const bool childSupport : { true, false }) {
        SheetWindow& sheet = RunSheetActive(childSupport);
        // As start-up leaves them.
        shared().UCSOSheetSize = shared().USSOSheetSize = QStringLiteral("Large");
        MDIForm1& container = forms().get<MDIForm1>();
        QScrollArea* area = container.clientArea();
        const auto inView = [area](QWidget* w) {
            const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
            return area->viewport()->rect().contains(r);
        };
        auto* plaintiff = sheet.ctl<VbTextBox>(QStringLiteral("Plaintiff1"));
        ASSERT_NE(plaintiff, nullptr);
        QWidget* deep = DeepBox(sheet, *area);
        ASSERT_TRUE(deep) << childSupport;
        VbMenu* reduce = sheet.menu(childSupport ? "ZoomIn" : "Reduce");
        VbMenu* full = sheet.menu(childSupport ? "ZoomOut" : "Full");
        ASSERT_TRUE(reduce && full) << childSupport;
        const struct {
            VbMenu* command;
            QWidget* box;
            const char* typed;
        } steps[] = { { reduce, plaintiff->edit(), "Pat Doe" }, { full, plaintiff->edit(), "Pat Doe, 1 Main St" },
            { reduce, deep, "x" }, { full, deep, "xy" } };
        for (const auto& step : steps) {
            step.box->setFocus(Qt::TabFocusReason);
            area->ensureWidgetVisible(step.box);
            // Chosen with the mouse: "Size" on the bar, then the command.
            QMenuBar* bar = container.menuBarWidget();
            auto* size = qobject_cast<QMenu*>(step.command->action()->parent());
            ASSERT_TRUE(size) << childSupport;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(size->menuAction()).center());
            ASSERT_EQ(QApplication::activePopupWidget(), size) << childSupport;
            QTest::mouseClick(size, Qt::LeftButton, {}, size->actionGeometry(step.command->action()).center());
            EXPECT_EQ(sheet.sizeFactor(), step.command == reduce ? 0.86 : 1.0) << childSupport;
            EXPECT_EQ(QApplication::focusWidget(), step.box) << childSupport << " " << step.typed;
            EXPECT_TRUE(inView(step.box)) << childSupport << " " << step.typed;
            if (step.box == plaintiff->edit()) {
                EXPECT_EQ(area->verticalScrollBar()->value(), 0) << childSupport;
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(step.typed).mid(plaintiff->Text().size()));
                EXPECT_EQ(plaintiff->Text(), QString::fromLatin1(step.typed)) << childSupport;
            }
        }
        EXPECT_TRUE(sheet.ctl<VbTextBox>(QStringLiteral("Circuit"))->Text().isEmpty()) << childSupport;
        orderLinks() = OrderLinks{};
    }
}

INSTANTIATE_TEST_SUITE_P(BothSheets, SheetWheel, ::testing::Values(true, false),
    [](const auto& info) { return info.param ? std::string("ChildSupport") : std::string("SpousalSupport"); });
}

namespace {
// At 1920 x 1080 (text 1.8 times the design's) the sheet's marks and the
// container's menus grow with the text instead of keeping the system's size.
TEST(OrderSheetFitting, MarksAndMenusGrowWithTheText)
{
    FitOnScreen(1920, 1080, "1");
    Form9& sheet = forms().get<Form9>();
    MDIForm1& container = forms().get<MDIForm1>();
    container.Show();
    sheet.Show();
    const int systemMark = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    for (const char* name : { "hearing", "DeviationServed" }) {
        QWidget* w = sheet.control(QString::fromLatin1(name))->widget();
        const int mark = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
        EXPECT_GT(mark, systemMark * 3 / 2) << name;
        EXPECT_LE(mark, w->height()) << name; // whole inside its box
    }
    // The windows' 8.25-point face, 11 pixels at 96 dpi, grown as the text.
    QMenuBar* bar = container.menuBarWidget();
    EXPECT_NEAR(bar->font().pixelSize(), 11 * 1.8, 1);
    sheet.Hide();
    container.Hide();
}
} // namespace

// The marks of the check and option boxes follow the font's scale while the
// boxes keep the design's height: a box of 195 twips was one to three pixels
// lower than its mark on every screen, and the mark was drawn without its foot
// (the pension dialogs' birth years, the business dialogs' service trades, the
// order sheets' boxes). Each mark now lies within its box.
TEST(MarkStyle, EveryMarkLiesWithinItsBox)
{
    for (const QSize screen : { QSize(800, 600), QSize(1024, 768), QSize(1920, 1080) }) {
        SCOPED_TRACE(screen.width());
        ScriptedUi& u = freshUi();
        orderLinks() = OrderLinks{};
        u.screenInfo = { screen.width(), screen.height(), 96, 96 };
        InitScreenAndForms();
        int boxes = 0;
        for (VbForm* f : forms().loaded())
            for (VbControl* c : f->controls()) {
                const bool check = c->kind() == CtlKind::CheckBox;
                if ((!check && c->kind() != CtlKind::OptionButton) || !c->widget()) continue;
                QWidget* w = c->widget();
                QStyleOptionButton option;
                option.initFrom(w);
                option.rect = w->rect();
                const QRect mark = w->style()->subElementRect(
                    check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, w);
                ++boxes;
                EXPECT_TRUE(w->rect().contains(mark))
                    << qPrintable(f->Name()) << '.' << qPrintable(c->name()) << '(' << c->index() << "): mark "
                    << mark.height() << " in a box of " << w->height();
            }
        EXPECT_GT(boxes, 100);
    }
}
