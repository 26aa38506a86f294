#include "ScriptedUi.h"

#include "calculators/Form72t.h"
#include "calculators/Form72tB.h"
#include "calculators/WholeFigures.h"
#include "common/Settings.h"
#include "common/SharedValues.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

Form72t& openIra()
{
    EXPECT_TRUE(ShowCalculator(QStringLiteral("Form72t")));
    return forms().get<Form72t>();
}

void fill(Form72t& f, const char* age, const char* end, const char* amount, const char* rate, const char* gain)
{
    f.CurrentAgeYrs->setText(QString::fromLatin1(age));
    f.AgeEndYrs->setText(QString::fromLatin1(end));
    f.IRAAmount->setText(QString::fromLatin1(amount));
    f.InterestRate->setText(QString::fromLatin1(rate));
    f.IraInterestRate->setText(QString::fromLatin1(gain));
}

QStringList boxes(Form72t& f)
{
    return { f.LEYearly->Text(), f.LEMonthly->Text(), f.AmortYearly->Text(), f.AmortMonthly->Text(),
        f.AnnuityYearly->Text(), f.AnnuityMonthly->Text() };
}

// The drawn table's texts on one line of the picture, left to right; the
// empty line under the header does not count.
QStringList line(const VbPictureBox& p, int n)
{
    std::vector<float> ys;
    for (const PictureRun& r : p.runs())
        if (!r.text.isEmpty() && (ys.empty() || r.y > ys.back())) ys.push_back(r.y);
    QStringList texts;
    if (n >= int(ys.size())) return texts;
    for (const PictureRun& r : p.runs())
        if (r.y == ys[size_t(n)]) texts << r.text;
    return texts;
}

} // namespace

TEST(Form72t, OpensInItsDesignState)
{
    freshUi();
    Form72t& f = openIra();
    EXPECT_EQ(f.Caption(), QStringLiteral("72(t) IRA Withdrawals"));
    for (VbTextBox* b : { f.HolderName, f.CurrentAgeYrs, f.AgeEndYrs, f.IRAAmount, f.InterestRate, f.IraInterestRate })
        EXPECT_TRUE(b->Text().isEmpty());
    EXPECT_TRUE(f.MethodAnnuity->Value());
    EXPECT_FALSE(f.MethodMin->Value());
    EXPECT_FALSE(f.MethodAmort->Value());
    EXPECT_EQ(f.Frame12->Caption(), QStringLiteral("Projected IRA Account Balance/Yr "));
    EXPECT_FALSE(f.TradeMark->Visible());
    EXPECT_EQ(f.lblCompanyProduct->Caption(), QStringLiteral("72(t) IRA Withdrawal Calculator"));
    EXPECT_EQ(f.lblProductName->Caption(), QStringLiteral("Tallyra for Michigan"));
    EXPECT_EQ(f.Run72TReport->Caption(), QStringLiteral("Calculate 72(t) Withdrawals"));
    // The table picture lies inside its window, which clips it.
    EXPECT_EQ(f.Picture1->widget()->parentWidget(), f.Picture2->widget());
    EXPECT_TRUE(f.Picture1->runs().empty());
    for (VbTextBox* b : { f.LEYearly, f.AmortMonthly, f.AnnuityYearly })
        EXPECT_EQ(b->BackColor().value(), 0xFFFFC0u);
}

TEST(Form72t, CalculatesTheBoxesAndDrawsTheTable)
{
    ScriptedUi& u = freshUi();
    Form72t& f = openIra();
    fill(f, "50", "56", "$100,000", "5", "6");
    f.Run72TReport->click();
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(boxes(f), QStringList({ "$2,924", "$244", "$6,161", "$513", "$6,082", "$507" }));
    EXPECT_EQ(f.Frame12->Caption(), QStringLiteral("Projected IRA Account Balance/Yr (Annuity Method)"));
    EXPECT_EQ(line(*f.Picture1, 0),
        QStringList({ "Age", "Begin Balance", "Withdrawal", "Expected Gain", "End Balance" }));
    EXPECT_EQ(line(*f.Picture1, 1), QStringList({ "50", "100,000", "$6,082", "5,966", "99,885" }));
    EXPECT_EQ(line(*f.Picture1, 2), QStringList({ "51", "99,885", "$6,082", "5,959", "99,762" }));
    EXPECT_EQ(line(*f.Picture1, 6)[0], QStringLiteral("55"));
    EXPECT_TRUE(line(*f.Picture1, 7).isEmpty());
    // The header at 150, the columns a fifth of the picture's width less 400 apart.
    const std::vector<PictureRun>& runs = f.Picture1->runs();
    EXPECT_FLOAT_EQ(runs[0].y, 150);
    const float c = (f.Picture1->Width() - 400) / 5;
    EXPECT_FLOAT_EQ(runs[0].x, 100);
    EXPECT_FLOAT_EQ(runs[1].x, 600);
    EXPECT_FLOAT_EQ(runs[4].x, 600 + 3 * c);

    // Another method redraws only on the next calculation; the boxes stay.
    f.MethodMin->setValue(true);
    EXPECT_EQ(line(*f.Picture1, 1)[2], QStringLiteral("$6,082"));
    f.Run72TReport->click();
    EXPECT_EQ(boxes(f), QStringList({ "$2,924", "$244", "$6,161", "$513", "$6,082", "$507" }));
    EXPECT_EQ(f.Frame12->Caption(), QStringLiteral("Projected IRA Account Balance/Yr (Minimum Withdrawal Method)"));
    EXPECT_EQ(line(*f.Picture1, 1), QStringList({ "50", "100,000", "$2,924", "6,071", "103,147" }));
    EXPECT_EQ(line(*f.Picture1, 2), QStringList({ "51", "103,147", "$3,098", "6,259", "106,309" }));
    f.MethodAmort->setValue(true);
    f.Run72TReport->click();
    EXPECT_EQ(f.Frame12->Caption(), QStringLiteral("Projected IRA Account Balance/Yr (Amortization Method)"));
    EXPECT_EQ(line(*f.Picture1, 1), QStringList({ "50", "100,000", "$6,161", "5,964", "99,802" }));
}

TEST(Form72t, ScrollingMovesThePicture)
{
    freshUi();
    Form72t& f = openIra();
    EXPECT_FLOAT_EQ(f.Picture1->Top(), -75);
    f.VScroll1->setValue(50);
    EXPECT_FLOAT_EQ(f.Picture1->Top(), -50);
    f.VScroll1->setValue(0);
    EXPECT_FLOAT_EQ(f.Picture1->Top(), -75);
}

TEST(Form72t, EveryRowOfTheLongestTableIsDrawnAndReachable)
{
    ScriptedUi& u = freshUi();
    Form72t& f = openIra();
    f.MethodMin->setValue(true);
    fill(f, "18", "112", "250000", "4.5", "5");
    f.Run72TReport->click();
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(line(*f.Picture1, 94)[0], QStringLiteral("111"));
    const PictureRun& last = f.Picture1->runs().back();
    const float bottom = last.y + f.Picture1->TextHeight();
    EXPECT_LE(bottom, f.Picture1->Height());
    // At the end of the scroll bar the last row lies inside the visible window.
    f.VScroll1->setValue(f.VScroll1->Max());
    EXPECT_LE(f.Picture1->Top() + bottom, f.Picture2->Height());
    EXPECT_GE(f.Picture1->Top() + last.y, 0);
}

TEST(Form72t, ARefusalBeepsMovesTheFocusAndKeepsTheResults)
{
    struct Case {
        const char *age, *end, *amount, *rate, *gain;
        const char* focus;
        const char* message;
    };
    const Case cases[] = {
        { "17.9", "60", "1", "5", "6", "CurrentAgeYrs",
            "Please ReEnter The Number Of Years In Holder's Current Age (Min Is 18, Max Is 59)" },
        { "55", "59.9", "1", "5", "6", "AgeEndYrs",
            "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Must Be At Least 5 Years From Current Age)" },
        { "55", "113", "1", "5", "6", "AgeEndYrs",
            "Please ReEnter The Holder's Age When the 72(t) Withdrawals End (Max Is 112)" },
        { "55", "60", "100000 dollars", "5", "6", "IRAAmount", "Please ReEnter The Current IRA Amount" },
        { "55", "60", "1", "-100", "6", "InterestRate", "Please ReEnter The Interest Rate(As A Percentage)" },
        { "55", "60", "1", "5", "100", "IraInterestRate", "Please ReEnter Annual Gain of the IRA (As A Percentage)" },
        // Computed before shown: a rate near -100 overflows the annuity factor.
        { "18", "60", "1", "-99.9999", "6", "InterestRate", "Please ReEnter The Interest Rate(As A Percentage)" },
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form72t& f = openIra();
        fill(f, "50", "56", "100000", "5", "6");
        f.Run72TReport->click();
        const QStringList before = boxes(f);
        const QString caption = f.Frame12->Caption();
        const QString table = f.Picture1->text();
        fill(f, c.age, c.end, c.amount, c.rate, c.gain);
        f.MethodMin->setValue(true);
        const int beeps = u.beeps;
        f.Run72TReport->click();
        SCOPED_TRACE(c.message);
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
        EXPECT_EQ(u.messages[0].text, QString::fromLatin1(c.message));
        EXPECT_GT(u.beeps, beeps);
        EXPECT_EQ(f.focusWidget(), f.ctl<VbTextBox>(QString::fromLatin1(c.focus))->edit());
        EXPECT_EQ(boxes(f), before);
        EXPECT_EQ(f.Frame12->Caption(), caption);
        EXPECT_EQ(f.Picture1->text(), table);
        for (const QString& b : boxes(f)) {
            EXPECT_FALSE(b.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
            EXPECT_FALSE(b.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        }
    }
}

TEST(Form72t, TheRemoverAndTheRatesPage)
{
    ScriptedUi& u = freshUi();
    Form72t& f = openIra();
    QString text = QStringLiteral("$1,234.50");
    f.RemoveForm72CurrencyChars(text);
    EXPECT_EQ(text, QStringLiteral("1234.50") + QString(2, QChar(0)));

    bool shown = false;
    u.modalActions.push_back([&](VbForm& about) {
        shown = true;
        EXPECT_EQ(about.Caption(), QStringLiteral("About 72t Interest"));
        auto& b = static_cast<Form72tB&>(about);
        EXPECT_EQ(b.IRSWeb->Caption(), QStringLiteral("Go To The IRS Web Site"));
        EXPECT_TRUE(b.RichTextBox1->edit()->toPlainText().contains(
            QStringLiteral("Interest Rates Used to Calculate 72(t) IRA Withdrawals")));
        b.IRSWeb->click();
        EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form72tB"))); // stays open
        about.close();
    });
    f.AboutInterest->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(u.openedUrls, std::vector<QString> { QStringLiteral("https://www.irs.gov/applicable-federal-rates") });
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form72tB")));
}

// Fault mended: on a large screen the fitted font made a three-digit age run
// into the balance column, which stands at a fixed 600 twips.
TEST(Form72t, AThreeDigitAgeEndsBeforeTheBalanceColumn)
{
    freshUi();
    Form72t& f = openIra();
    f.Picture1->setFontSize(20);
    f.MethodMin->setValue(true);
    fill(f, "50", "112", "100000", "5", "6");
    f.Run72TReport->click();
    EXPECT_EQ(line(*f.Picture1, 51)[0], QStringLiteral("100"));
    EXPECT_LE(100 + f.Picture1->TextWidth(QStringLiteral("100")), 600);
}

// Fault mended: the scroll bar reached the picture's whole design height, so
// its far end showed only blank picture below the rows (on a large screen
// the whole window was blank). Its end now brings the last row to the
// bottom of the window; a table shorter than the window does not scroll.
TEST(Form72t, TheScrollBarEndsAtTheLastRow)
{
    ScriptedUi& u = freshUi();
    Form72t& f = openIra();
    for (float size : { 8.25f, 20.0f }) {
        f.Picture1->setFontSize(size);
        f.MethodMin->setValue(true);
        fill(f, "18", "112", "250000", "4.5", "5");
        f.Run72TReport->click();
        ASSERT_TRUE(u.messages.empty());
        const float lineHeight = f.Picture1->TextHeight();
        const float bottom = f.Picture1->runs().back().y + lineHeight;
        f.VScroll1->setValue(f.VScroll1->Max());
        const float shownBottom = f.Picture1->Top() + bottom;
        EXPECT_LE(shownBottom, f.Picture2->Height()) << size;
        EXPECT_GE(shownBottom, f.Picture2->Height() - 2 * lineHeight) << size;

        // The position stays through another calculation of the same length.
        f.VScroll1->setValue(500);
        f.MethodAmort->setValue(true);
        f.Run72TReport->click();
        EXPECT_EQ(f.VScroll1->Value(), 500);
        EXPECT_FLOAT_EQ(f.Picture1->Top(), -500);
    }
    fill(f, "50", "56", "100000", "5", "6");
    f.Run72TReport->click();
    EXPECT_EQ(f.VScroll1->Max(), 0);
    EXPECT_FLOAT_EQ(f.Picture1->Top(), -75);
}

// Fault mended: on a large screen the fitted font drew wide balances past
// the start of the next column. The font now keeps the widest figure a
// column may take, and each heading, inside the column.
TEST(Form72t, EveryFigureEndsBeforeTheNextColumn)
{
    ScriptedUi& u = freshUi();
    Form72t& f = openIra();
    f.Picture1->setFontSize(20);
    f.MethodAmort->setValue(true);
    // Nearly the whole negative balance is taken back each year: nine-digit
    // balances and an eight-digit negative withdrawal.
    fill(f, "18", "60", "-$16,777,216", "99", "0");
    f.Run72TReport->click();
    ASSERT_TRUE(u.messages.empty());
    const float c = (f.Picture1->Width() - 400) / 5;
    const float starts[5] = { 100, 600, 600 + c, 600 + 2 * c, 600 + 3 * c };
    // The window shows the picture from 30 twips in.
    const float visibleRight = f.Picture2->Width() + 30;
    int widest = 0;
    for (const PictureRun& r : f.Picture1->runs()) {
        int column = 0;
        while (column < 4 && r.x >= starts[column + 1]) ++column;
        const float end = column < 4 ? starts[column + 1] : visibleRight;
        EXPECT_LE(r.x + f.Picture1->TextWidth(r.text), end) << r.text.toStdString();
        widest = std::max(widest, int(r.text.size()));
    }
    EXPECT_GE(widest, 12); // the test drew nine-digit figures
}

// Fault mended: a balance near the top of the single range was refused, and
// before that its figures ran into the next columns. Every figure is drawn
// whole: a long one widens its column, the table scrolls sideways, and a
// box draws its amount smaller. A short table afterwards is back in the
// design's columns with no sideways bar.
TEST(Form72t, TheLongestFiguresStandWholeAndTheTableScrollsSideways)
{
    ScriptedUi& u = freshUi();
    Form72t& f = openIra();
    const float designWidth = f.Picture1->Width();
    const float viewHeight = f.Picture2->Height();
    const int boxPixels = f.AnnuityYearly->edit()->font().pixelSize();
    f.MethodAnnuity->setValue(true);
    fill(f, "18", "112", "$340,000,000,000,000,000,000,000,000,000,000,000,000", "5", "99");
    f.Run72TReport->click();
    ASSERT_TRUE(u.messages.empty());
    // Each figure ends before the next one on its line starts, and the last
    // inside the picture.
    int longest = 0;
    const auto& runs = f.Picture1->runs();
    for (size_t n = 0; n < runs.size(); ++n) {
        if (runs[n].text.isEmpty()) continue;
        const float end = runs[n].x + f.Picture1->TextWidth(runs[n].text);
        if (n + 1 < runs.size() && runs[n + 1].y == runs[n].y) {
            EXPECT_LE(end + 60, runs[n + 1].x) << runs[n].text.toStdString();
        }
        EXPECT_LE(end, f.Picture1->Width()) << runs[n].text.toStdString();
        longest = std::max(longest, int(runs[n].text.size()));
    }
    EXPECT_GT(longest, 60);
    EXPECT_GT(f.Picture1->Width(), designWidth);
    ASSERT_TRUE(f.HScroll1->Visible());
    EXPECT_LT(f.Picture2->Height(), viewHeight);
    // The bar's far end brings the table's right edge into the window.
    f.HScroll1->setValue(f.HScroll1->Max());
    const float right = f.Picture1->Left() + f.Picture1->Width();
    EXPECT_LE(right, f.Picture2->Width() + 1);
    EXPECT_GE(right, f.Picture2->Width() - 200);
    // The rows stay in reach above the sideways bar.
    f.VScroll1->setValue(f.VScroll1->Max());
    EXPECT_LE(f.Picture1->Top() + runs.back().y + f.Picture1->TextHeight(), f.Picture2->Height());
    for (VbTextBox* b : { f.LEYearly, f.LEMonthly, f.AmortYearly, f.AmortMonthly, f.AnnuityYearly, f.AnnuityMonthly }) {
        EXPECT_LE(QFontMetrics(b->edit()->font()).horizontalAdvance(b->Text()), TextRoom(*b)) << b->Text().toStdString();
        EXPECT_FALSE(b->Text().contains(u'E') || b->Text().contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    }
    EXPECT_LT(f.AnnuityYearly->edit()->font().pixelSize(), boxPixels);

    fill(f, "50", "56", "100000", "5", "6");
    f.Run72TReport->click();
    EXPECT_FLOAT_EQ(f.Picture1->Width(), designWidth);
    EXPECT_FALSE(f.HScroll1->Visible());
    EXPECT_FLOAT_EQ(f.Picture1->Left(), -30);
    EXPECT_FLOAT_EQ(f.Picture2->Height(), viewHeight);
    EXPECT_EQ(f.AnnuityYearly->edit()->font().pixelSize(), boxPixels);
    EXPECT_EQ(line(*f.Picture1, 1), QStringList({ "50", "100,000", "$6,082", "5,966", "99,885" }));
}

// Fault mended: the table's width and its window's height were taken at the
// first drawing and kept, so after the window was fitted again at another
// scale the columns and the window kept the old scale's twips: at a smaller
// scale the window reached below its frame and the columns past its right
// edge. A table drawn after a fitting takes the sizes a window first fitted
// at that scale has.
TEST(Form72t, ATableDrawnAfterAFittingTakesThatFittingsSizes)
{
    struct Geometry {
        float tableWidth, viewHeight, left;
        int scrollMax;
        bool sideways;
    };
    const auto drawnAt = [](const char* scale, const char* refitScale) {
        ScriptedUi& u = freshUi();
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(scale));
        Form72t& f = openIra();
        f.MethodAnnuity->setValue(true);
        if (refitScale) {
            // A first table whose figures widen the picture and call for the sideways bar.
            fill(f, "18", "112", "$340,000,000,000,000,000,000,000,000,000,000,000,000", "5", "99");
            f.Run72TReport->click();
            EXPECT_TRUE(f.HScroll1->Visible());
            SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(refitScale));
            EXPECT_TRUE(ShowCalculator(QStringLiteral("Form72t")));
        }
        fill(f, "18", "112", "250000", "4.5", "5");
        f.Run72TReport->click();
        EXPECT_TRUE(u.messages.empty());
        // The window ends inside its frame, above the frame's lower edge.
        EXPECT_LE(f.Picture2->Top() + f.Picture2->Height(), f.Frame12->Height());
        const Geometry g { f.Picture1->Width(), f.Picture2->Height(), f.Picture1->Left(), f.VScroll1->Max(),
            f.HScroll1->Visible() };
        f.Return->click();
        return g;
    };
    struct Case {
        const char *first, *then;
    };
    for (const Case c : { Case { "1", "0.75" }, Case { "0.75", "1" } }) {
        const Geometry refitted = drawnAt(c.first, c.then), fresh = drawnAt(c.then, nullptr);
        const std::string at = std::string(c.first) + " then " + c.then;
        EXPECT_NEAR(refitted.tableWidth, fresh.tableWidth, 0.01) << at;
        EXPECT_NEAR(refitted.viewHeight, fresh.viewHeight, 0.01) << at;
        EXPECT_FLOAT_EQ(refitted.left, fresh.left) << at;
        EXPECT_EQ(refitted.scrollMax, fresh.scrollMax) << at;
        EXPECT_FALSE(refitted.sideways) << at;
        EXPECT_FALSE(fresh.sideways) << at;
    }
}

// Fault mended: a click in the scroll bar's track or a turn of the mouse
// wheel over it moved the table by a twip or two (70 turns of the wheel moved
// it two rows), so only the arrows, 50 twips a click, walked the 94 rows.
TEST(Form72t, TheTrackAndTheWheelMoveTheTableByRows)
{
    ScriptedUi& u = freshUi();
    Form72t& f = openIra();
    f.MethodMin->setValue(true);
    fill(f, "18", "112", "250000", "4.5", "5");
    f.Run72TReport->click();
    ASSERT_TRUE(u.messages.empty());
    const float row = f.Picture1->TextHeight();
    QScrollBar* bar = f.VScroll1->bar();
    struct Action {
        const char* what;
        float atLeast; // rows
        std::function<void()> act;
    };
    const auto wheelOver = [](QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent wheel(
            at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &wheel);
    };
    const Action actions[] = {
        { "a click in the track", 10, [bar] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); } },
        // A notch of the wheel, three rows: over the bar it went three 50-twip
        // arrow steps, and over the rows themselves it did nothing.
        { "a turn of the wheel", 3, [bar, wheelOver] { wheelOver(bar); } },
        { "a turn of the wheel over the table", 3, [&f, wheelOver] { wheelOver(f.Picture1->widget()); } },
        { "a turn of the wheel over the table's window", 3, [&f, wheelOver] { wheelOver(f.Picture2->widget()); } },
    };
    for (const Action& a : actions) {
        // Away from the top, whose position 0 stands the table at its design place.
        f.VScroll1->setValue(1000);
        const float before = f.Picture1->Top();
        a.act();
        const float moved = before - f.Picture1->Top();
        EXPECT_GE(moved, a.atLeast * row - 1) << a.what;
        // No row passes by unseen.
        EXPECT_LE(moved, f.Picture2->Height()) << a.what;
    }
}

// The projected table's scroll bar follows the result boxes in the Tab order
// and turns the table with the keys; it took no focus, and a keyboard user
// saw only the rows the window first showed.
TEST(Form72t, TabReachesTheTablesScrollBarAndTheKeysTurnTheTable)
{
    freshUi();
    Form72t& f = openIra();
    f.MethodMin->setValue(true);
    fill(f, "18", "112", "250000", "4.5", "5");
    f.Run72TReport->click();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.AnnuityMonthly->edit()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.AnnuityMonthly->edit(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.VScroll1->bar());
    const float top = f.Picture1->Top();
    QTest::keyClick(f.VScroll1->bar(), Qt::Key_PageDown);
    EXPECT_GT(f.VScroll1->Value(), 0);
    EXPECT_LT(f.Picture1->Top(), top);
    QTest::keyClick(f.VScroll1->bar(), Qt::Key_End);
    EXPECT_EQ(f.VScroll1->Value(), f.VScroll1->Max());
    QTest::keyClick(f.VScroll1->bar(), Qt::Key_Home);
    EXPECT_EQ(f.VScroll1->Value(), 0);
    EXPECT_FLOAT_EQ(f.Picture1->Top(), top);
}
