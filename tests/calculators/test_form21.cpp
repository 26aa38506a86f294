#include "ScriptedUi.h"

#include "calculators/Form21.h"
#include "calculators/WholeFigures.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "ui/AmountBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

Form21& openBv()
{
    EXPECT_TRUE(ShowCalculator(QStringLiteral("Form21")));
    return forms().get<Form21>();
}

void fill(Form21& f)
{
    f.Multiplier->setText(QStringLiteral("3"));
    f.FairSalary->setText(QStringLiteral("80000"));
    f.HardAssets->setText(QStringLiteral("$50,000"));
    f.Receivables->setText(QStringLiteral("20000"));
    f.Likelihood->setText(QStringLiteral(".9"));
    f.Liabilities->setText(QStringLiteral("10000"));
    f.Income->setText(QStringLiteral("300000"));
    f.Expenses->setText(QStringLiteral("150000"));
    f.TaxRate->setText(QStringLiteral(".35"));
}

QStringList results(Form21& f)
{
    return { f.NetAssets->Text(), f.NetEarnings->Text(), f.Value->Text(), f.ValuePostTax->Text() };
}

} // namespace

TEST(Form21, ValuesAPractice)
{
    ScriptedUi& u = freshUi();
    Form21& f = openBv();
    fill(f);
    f.Calculate->click();
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(results(f), (QStringList { "$58000", "$150000", "$268000", "$194500" }));
    for (VbTextBox* r : { f.NetAssets, f.NetEarnings, f.Value, f.ValuePostTax })
        EXPECT_TRUE(r->Locked());

    f.Income->setText(QStringLiteral("100000"));
    f.Expenses->setText(QStringLiteral("120000"));
    f.Calculate->click();
    EXPECT_EQ(results(f), (QStringList { "$58000", "-$20000", "$58000", "$58000" }));
}

TEST(Form21, ARefusalMovesTheFocusShowsItsMessageAndKeepsTheResults)
{
    ScriptedUi& u = freshUi();
    Form21& f = openBv();
    fill(f);
    f.Calculate->click();
    const QStringList before = results(f);
    f.Likelihood->setText(QStringLiteral("1.01"));
    f.Calculate->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please ReEnter The Likelihood (as a decimal between .00 and 1.00) Of "
                                                 "Collecting The Receivables."));
    EXPECT_EQ(f.focusWidget(), f.Likelihood->edit());
    EXPECT_EQ(results(f), before);
    int result = -1;
    f.CheckEntries(result);
    EXPECT_EQ(result, 1);
    f.Likelihood->setText(QStringLiteral("1"));
    f.CheckEntries(result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(f.kept()[LikelihoodEntry], 1.f);
}

TEST(Form21, AfterClearTheFairSalaryIsRefusedFirst)
{
    ScriptedUi& u = freshUi();
    Form21& f = openBv();
    fill(f);
    f.Calculate->click();
    f.Clear->click();
    EXPECT_EQ(f.Multiplier->Text(), QStringLiteral("3"));
    for (VbTextBox* b : { f.FairSalary, f.HardAssets, f.Receivables, f.Likelihood, f.Liabilities, f.Income, f.Expenses,
             f.TaxRate, f.NetAssets, f.NetEarnings, f.Value, f.ValuePostTax })
        EXPECT_TRUE(b->Text().isEmpty()) << b->name().toStdString();
    f.Calculate->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please ReEnter The Owner's Fair Market Salary."));
    EXPECT_EQ(f.focusWidget(), f.FairSalary->edit());
}

// Fault mended: a result beyond a single's range showed as nonsense.
TEST(Form21, AResultTooLargeForASingleChangesNoBox)
{
    ScriptedUi& u = freshUi();
    Form21& f = openBv();
    fill(f);
    f.Calculate->click();
    const QStringList before = results(f);
    f.Income->setText(QStringLiteral("300,000,000,000,000,000,000,000,000,000,000,000,000"));
    f.Expenses->setText(QStringLiteral("0"));
    f.Calculate->click();
    // The income passes, but its goodwill is three times past a single.
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QString::fromLatin1(BusinessValueTooLarge));
    EXPECT_EQ(results(f), before);
    // One beyond a single's range is refused as an entry.
    f.Income->setText(QStringLiteral("1E39"));
    f.Calculate->click();
    ASSERT_EQ(u.messages.size(), 2u);
    EXPECT_EQ(u.messages[1].text, QStringLiteral("Please ReEnter The Business's Income Before Taxes and Expenses."));
    EXPECT_EQ(results(f), before);
}

TEST(Form21, TheBarsMoveTheMultiplier)
{
    freshUi();
    Form21& f = openBv();
    for (VbScrollBar* b : { f.HScroll1, f.HScroll2, f.HScroll3, f.HScroll4, f.HScroll5 }) {
        EXPECT_EQ(b->Min(), -1);
        EXPECT_EQ(b->Max(), 1);
        EXPECT_EQ(b->SmallChange(), 1);
        EXPECT_EQ(b->LargeChange(), 1);
        EXPECT_EQ(b->Value(), 0);
    }
    // Top to bottom: HScroll2, HScroll4, HScroll1, HScroll3, HScroll5.
    EXPECT_LT(f.HScroll2->Top(), f.HScroll4->Top());
    EXPECT_LT(f.HScroll4->Top(), f.HScroll1->Top());
    EXPECT_LT(f.HScroll1->Top(), f.HScroll3->Top());
    EXPECT_LT(f.HScroll3->Top(), f.HScroll5->Top());

    f.HScroll2->setValue(1);
    EXPECT_EQ(f.Multiplier->Text(), QStringLiteral(" 3.25"));
    EXPECT_EQ(f.focusWidget(), f.Multiplier->edit());
    f.HScroll2->setValue(0);
    EXPECT_EQ(f.Multiplier->Text(), QStringLiteral(" 3"));
    f.HScroll2->setValue(-1);
    EXPECT_EQ(f.Multiplier->Text(), QStringLiteral(" 2.75"));
    f.Multiplier->setText(QStringLiteral("4"));
    f.HScroll5->setValue(1);
    EXPECT_EQ(f.Multiplier->Text(), QStringLiteral(" 4.25"));
    // A jump from one end to the other moves by a half.
    f.HScroll5->setValue(-1);
    EXPECT_EQ(f.Multiplier->Text(), QStringLiteral(" 3.75"));
    // The moved multiplier passes the entry check.
    int result = -1;
    f.Multiplier->setText(QStringLiteral(" 3.25"));
    f.CheckEntries(result);
    EXPECT_EQ(result, 1); // the other entries are empty
    EXPECT_EQ(f.kept()[MultiplierEntry], 3.25f);
}

TEST(Form21, ClearAfterSeveralMovesPutsEveryBarInTheMiddle)
{
    freshUi();
    Form21& f = openBv();
    f.HScroll1->setValue(1);
    f.HScroll3->setValue(-1);
    f.HScroll5->setValue(1);
    f.HScroll2->setValue(1);
    EXPECT_EQ(f.Multiplier->Text(), QStringLiteral(" 3.5"));
    f.Clear->click();
    for (VbScrollBar* b : { f.HScroll1, f.HScroll2, f.HScroll3, f.HScroll4, f.HScroll5 })
        EXPECT_EQ(b->Value(), 0);
    EXPECT_EQ(f.Multiplier->Text(), QStringLiteral("3"));
    // The kept positions are back at 0: one step gives a quarter again.
    f.HScroll1->setValue(1);
    EXPECT_EQ(f.Multiplier->Text(), QStringLiteral(" 3.25"));
}

TEST(Form21, TheTextsOfTheWindow)
{
    freshUi();
    Form21& f = openBv();
    EXPECT_EQ(f.Label12->Caption(), QStringLiteral("Owner's Fair And Resonable Salary/Yr"));
    EXPECT_EQ(f.Label23->Caption(), QStringLiteral("Owner's Marginal Tax Rate     (as decimal)"));
    EXPECT_EQ(f.Label5->Caption(), QStringLiteral("New Business "));
    for (VbLabel* mark : { f.Label24, f.Label26, f.Label28, f.Label30, f.Label32 }) {
        EXPECT_EQ(mark->Caption(), QStringLiteral("<-> "));
        EXPECT_EQ(mark->ForeColor().value(), 0x0000FFu);
        EXPECT_TRUE(mark->FontBold());
    }
    EXPECT_EQ(f.About->Caption(), QStringLiteral("About This Model"));
    const QStringList lines = f.Text2->Text().split(u'\n');
    ASSERT_EQ(lines.size(), 11); // ten lines and what follows the last break
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(lines[i].endsWith(u' ')) << i;
    EXPECT_EQ(lines[4], QStringLiteral(" "));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("reasonable salary for the owner")));
    EXPECT_TRUE(f.Text6->Text().endsWith(QStringLiteral("nature of the business.") + QString(144, u' ') + u'\n'));
    EXPECT_TRUE(f.Text17->Text().endsWith(QStringLiteral("(as applicable).") + QString(26, u' ') + u'\n'));
    EXPECT_TRUE(f.Text4->Text().endsWith(QStringLiteral("current owner?\n")));
    EXPECT_TRUE(f.Text16->Text().endsWith(QStringLiteral("likelihood of collection.\n")));
}

// Fault mended: amounts past $16,777,216 were refused. Now any amount a
// single holds is valued, and each result stands whole in its box however
// many digits it has: a long one is drawn smaller, the next short one in
// the box's own font again.
TEST(Form21, EveryResultStandsWholeInItsBox)
{
    ScriptedUi& u = freshUi();
    Form21& f = openBv();
    const float fitted = f.Value->FontSize();
    struct Case {
        const char* income;
        const char* value;
    };
    const Case cases[] = {
        { "17000000", "$50368000" },
        { "100000000000000000000", "$300000006012263000000" },
        { "100000000000000000000000000000000000000", "$300000000549776000000000000000000000000" },
        { "300000", "$268000" },
    };
    for (const Case& c : cases) {
        fill(f);
        f.Income->setText(QString::fromLatin1(c.income));
        f.Calculate->click();
        ASSERT_TRUE(u.messages.empty()) << c.income;
        EXPECT_EQ(f.Value->Text().toStdString(), c.value);
        for (VbTextBox* b : { f.NetAssets, f.NetEarnings, f.Value, f.ValuePostTax }) {
            const QFontMetrics fm(b->edit()->font());
            EXPECT_LE(fm.horizontalAdvance(b->Text()), TextRoom(*b)) << b->Text().toStdString();
            EXPECT_GT(TextRoom(*b), 40);
        }
    }
    EXPECT_EQ(f.Value->FontSize(), fitted);
    EXPECT_EQ(f.Value->edit()->font().pixelSize(), f.NetAssets->edit()->font().pixelSize());

    // A value three times past a single is still refused, the results kept.
    f.Income->setText(QStringLiteral("3e38"));
    f.Calculate->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(f.Value->Text(), QStringLiteral("$268000"));
}

// Fault mended: a figure drawn smaller kept its smaller font as the box's
// design, so a fitting at another scale drew it wider than its box (1 then
// 0.75) or smaller than it needed (0.75 then 1). After a fitting each figure
// is drawn as a window first fitted at that scale draws it.
TEST(Form21, ALongValueIsDrawnAsLargeAsFitsAfterTheWindowIsFittedAgain)
{
    struct Case {
        const char *first, *then;
    };
    const auto valueAt = [](const char* scale, const char* refitScale) {
        ScriptedUi& u = freshUi();
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(scale));
        Form21& f = openBv();
        fill(f);
        f.HardAssets->setText(QStringLiteral("100000000000000000000000000000"));
        f.Calculate->click();
        EXPECT_TRUE(u.messages.empty());
        if (refitScale) {
            SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(refitScale));
            EXPECT_TRUE(ShowCalculator(QStringLiteral("Form21")));
        }
        for (VbTextBox* b : { f.NetAssets, f.NetEarnings, f.Value, f.ValuePostTax })
            EXPECT_LE(QFontMetrics(b->edit()->font()).horizontalAdvance(b->Text()), TextRoom(*b))
                << b->Text().toStdString() << " " << scale << " " << (refitScale ? refitScale : "");
        const int pixels = f.Value->edit()->font().pixelSize();
        f.Return->click();
        return pixels;
    };
    for (const Case c : { Case { "1", "0.75" }, Case { "0.75", "1" }, Case { "1", "0.87" } })
        EXPECT_EQ(valueAt(c.first, c.then), valueAt(c.then, nullptr)) << c.first << " then " << c.then;
}

// Fault mended: the window opens in its first explanatory text, and Tab
// there typed a tab character into the text ("sole prop	rietor") instead
// of going on to the entries, so the keyboard never left the box; Shift+Tab
// did the same the other way.
TEST(Form21, TabLeavesTheExplanatoryTextsAsItFound)
{
    freshUi();
    Form21& f = openBv();
    QApplication::setActiveWindow(&f);
    for (VbTextArea* t : { f.Text2, f.Text6, f.Text4, f.Text16, f.Text17 })
        for (const Qt::KeyboardModifiers mods : { Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier) }) {
            const QString text = t->edit()->toPlainText();
            t->edit()->setFocus();
            t->edit()->moveCursor(QTextCursor::Start);
            ASSERT_TRUE(t->edit()->hasFocus()) << t->name().toStdString();
            QKeyEvent press(QEvent::KeyPress, mods ? Qt::Key_Backtab : Qt::Key_Tab, mods, mods ? QString() : QStringLiteral("\t"));
            QCoreApplication::sendEvent(t->edit(), &press);
            EXPECT_EQ(t->edit()->toPlainText(), text) << t->name().toStdString();
            EXPECT_FALSE(t->edit()->hasFocus()) << t->name().toStdString() << (mods ? " Shift+Tab" : " Tab");
        }
}

// The question bars are reached with Tab, top to bottom, and moved with the
// arrow keys, as a keyboard user answers the questions; the toolkit's bars
// took no focus, so only the mouse could move them.
// A turn of the wheel passing over a question's bar leaves the answer and the
// multiplier; on the bar the keyboard is on it moves it as the arrow keys do.
TEST(Form21, TheWheelMovesOnlyTheBarTheKeyboardIsOn)
{
    freshUi();
    Form21& f = openBv();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const auto turn = [](VbScrollBar* b) {
        const QPointF at(b->bar()->width() / 2, b->bar()->height() / 2);
        QWheelEvent wheel(at, b->bar()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(b->bar(), &wheel);
    };
    f.FairSalary->edit()->setFocus();
    for (VbScrollBar* b : { f.HScroll1, f.HScroll2, f.HScroll3, f.HScroll4, f.HScroll5 }) {
        turn(b);
        EXPECT_EQ(b->Value(), 0) << qPrintable(b->name());
    }
    EXPECT_EQ(f.Multiplier->Text(), QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), f.FairSalary->edit());

    f.HScroll4->bar()->setFocus(Qt::TabFocusReason);
    turn(f.HScroll4);
    EXPECT_NE(f.HScroll4->Value(), 0);
    EXPECT_NE(f.Multiplier->Text(), QStringLiteral("3"));
}

TEST(Form21, TabReachesTheQuestionBarsAndTheArrowKeysMoveThem)
{
    freshUi();
    Form21& f = openBv();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.Multiplier->edit()->setFocus(Qt::TabFocusReason);
    std::vector<VbScrollBar*> reached;
    const std::vector<VbScrollBar*> bars { f.HScroll2, f.HScroll4, f.HScroll1, f.HScroll3, f.HScroll5 };
    for (int n = 0; n < 60; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == f.Multiplier->edit()) break;
        for (VbScrollBar* b : bars)
            if (QApplication::focusWidget() == b->bar()) reached.push_back(b);
    }
    EXPECT_EQ(reached, bars);

    struct Case {
        VbScrollBar* bar;
        Qt::Key key;
        const char* multiplier;
    };
    for (const Case c : { Case { f.HScroll2, Qt::Key_Right, " 3.25" }, Case { f.HScroll5, Qt::Key_Left, " 3" },
             Case { f.HScroll5, Qt::Key_Right, " 3.25" } }) {
        c.bar->bar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.bar->bar(), c.key);
        EXPECT_EQ(f.Multiplier->Text(), QString::fromLatin1(c.multiplier)) << c.multiplier;
        EXPECT_EQ(QApplication::focusWidget(), f.Multiplier->edit()) << c.multiplier;
    }
}
