/*
 * Works the financial calculator window through its options, boxes and buttons. Choosing an option
 * stores its type in the shared values, labels and empties the boxes and hides the last answer, so
 * a test chooses the option before it enters anything. CmdAnswer then calculates by the stored
 * type and either shows the answer or records a message in the ScriptedUi. The middle tests send
 * keys, pastes, drops and input method commits straight to the line edits to check the character
 * filter. The last ones measure the drawn text with font metrics, to show that long answers and
 * notes fit their space at each scale tried.
 */
#include "ScriptedUi.h"

#include "calculators/FormFin.h"
#include "calculators/WholeFigures.h"
#include "common/Settings.h"
#include "common/SharedValues.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The reference is good for the opening it was taken from. A test that closes the window with
// CmdReturn calls this again instead of using the old one.
FormFin& openFin()
{
    EXPECT_TRUE(ShowCalculator(QStringLiteral("FormFin")));
    return forms().get<FormFin>();
}

// Fills the boxes from the first one on, in the order of their labels. Boxes past the end of the
// list keep their text, so an empty entry is given as "" where it matters, and at most four
// entries make sense.
void type(FormFin& f, std::initializer_list<const char*> entries)
{
    int n = 1;
    for (const char* e : entries)
        f.box(n++)->setText(QString::fromLatin1(e));
}

} // namespace

TEST(FormFin, EachTypeLabelsAndShowsItsBoxes)
{
    freshUi();
    FormFin& f = openFin();
    struct Case {
        int type;
        const char* labels[4];
        const char* answer;
    };
    const Case cases[] = {
        { 1, { "Mortgage Amount ($):", "Total No. Of Payments:", "Yearly Interest Rate (As %):", "" },
            "Each Payment Is ($):" },
        { 2, { "Mortgage Amount ($):", "Total No. Of Payments:", "Monthly Payment ($):", "" },
            "Implied Yearly Interest Rate Is (%):" },
        { 3, { "Mortgage Amount ($):", "Total No. Of Pmts", "Amount Each Pmt ($):", "Option After No. Of Pmts:" },
            "The Balance To Be Paid Is ($): " },
        { 4, { "Future Withdrawal Amount:", "Due No. Of Years From Now:", "Yearly Interest Rate (As %):",
                 "No. Of Compounding Periods Per Yr:" },
            "Present Value Is ($):" },
        { 5, { "Deposit Per Period ($):", "No. Of Years:", "No. Of Deposits Per Year:", "Yearly Interest Rate (As %):" },
            "Future Value Is ($):" },
        { 6, { "Withdrawal Per Period ($):", "No. Of Years:", "No. Of Withdrawals Per Year:",
                 "Yearly Interest Rate (As %):" },
            "Present Value Is ($):" },
        { 7, { "Deposit Amount ($):", "No. Of Years:", "Yearly Interest Rate (As %):",
                 "No. Of Compounding Periods Per Yr:" },
            "Future Value Is ($):" },
    };
    // All types run in one window, one after another, so each round also shows that nothing of the
    // previous type's labels, boxes or underlining is left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        f.option(c.type)->setValue(true);
        EXPECT_EQ(shared().FinCalcType, c.type);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(f.label(n)->Caption(), QString::fromLatin1(c.labels[n - 1])) << n;
            // Types 1 and 2 take three entries: their fourth label is empty and the fourth box
            // hidden. From type 3 on all four boxes show.
            EXPECT_EQ(f.box(n)->Visible(), n <= 3 || c.type >= 3) << n;
            EXPECT_TRUE(f.box(n)->Text().isEmpty());
        }
        EXPECT_EQ(f.lblAnswer->Caption(), QString::fromLatin1(c.answer));
        EXPECT_FALSE(f.lblAnswer->Visible());
        EXPECT_FALSE(f.TxtAnswer->Visible());
        EXPECT_EQ(f.focusWidget(), f.Text1->edit());
        // The underline marks the chosen option, and exactly one of the seven may carry it.
        for (int other = 1; other <= 7; ++other)
            EXPECT_EQ(f.option(other)->FontUnderline(), other == c.type) << other;
    }
    // Type 6's option stands above type 5's.
    EXPECT_LT(f.Option6->Top(), f.Option5->Top());
    EXPECT_EQ(f.CmdReturn->Caption(), QStringLiteral("Return"));
}

TEST(FormFin, ClearDataBeforeAnyOptionShowsNothing)
{
    freshUi();
    FormFin& f = openFin();
    // Clearing must not bring up boxes by itself; it is choosing an option that shows them.
    f.CmdClear->click();
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(f.box(n)->Visible());
    EXPECT_FALSE(f.lblAnswer->Visible());
    EXPECT_FALSE(f.lblAnswerNote->Visible());
}

TEST(FormFin, AnotherOptionClearsTheEarlierAnswer)
{
    ScriptedUi& u = freshUi();
    FormFin& f = openFin();
    f.Option1->setValue(true);
    EXPECT_TRUE(f.Label4->Caption().isEmpty());
    EXPECT_FALSE(f.Text4->Visible());
    // 6 % a year is 0.5 % a month, and 100,000 repaid at that rate in 360 equal payments takes
    // 599.55 each.
    type(f, { "100000", "360", "6" });
    f.CmdAnswer->click();
    EXPECT_EQ(f.TxtAnswer->Text(), QStringLiteral("599.55"));
    EXPECT_TRUE(f.TxtAnswer->Visible());
    EXPECT_TRUE(f.lblAnswer->Visible());
    // Going from a type with three boxes to one with four must show the fourth box again, and the
    // answer has to be emptied as well as hidden.
    f.Option3->setValue(true);
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(f.box(n)->Visible());
    EXPECT_FALSE(f.TxtAnswer->Visible());
    EXPECT_TRUE(f.TxtAnswer->Text().isEmpty());
    EXPECT_TRUE(u.messages.empty());
}

TEST(FormFin, TheBalanceAndItsNoteStayThroughAFailingRun)
{
    ScriptedUi& u = freshUi();
    FormFin& f = openFin();
    f.Option3->setValue(true);
    type(f, { "100000", "360", "599.55", "12" });
    f.CmdAnswer->click();
    ASSERT_TRUE(u.messages.empty());
    EXPECT_EQ(f.TxtAnswer->Text(), QStringLiteral("98,771.99"));
    // The parts add up: 12 payments of 599.55 are 7,194.60; the balance has fallen by 100,000 -
    // 98,771.99 = 1,228.01, which is principal, and the remaining 5,966.59 is interest. The two
    // blanks before the principal belong to the text.
    const QString note = QStringLiteral(
        "Of a total of $7,194.60 paid so far: $5,966.59 is interest portion,  $1,228.01 is principal portion.");
    EXPECT_EQ(f.lblAnswerNote->Caption(), note);
    EXPECT_TRUE(f.lblAnswerNote->Visible());

    // One more than the 360 payments of the mortgage, the smallest whole number that is refused.
    f.Text4->setText(QStringLiteral("361"));
    f.CmdAnswer->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(u.messages[0].text,
        QStringLiteral("Your option period exceeds the number of periods of the mortgage. Try changing your entries."));
    EXPECT_EQ(u.messages[0].buttons, QStringList { QStringLiteral("OK") });
    // A failing run touches neither the answer nor the note, so both still describe the run with
    // 12 although the box now reads 361.
    EXPECT_EQ(f.TxtAnswer->Text(), QStringLiteral("98,771.99"));
    EXPECT_EQ(f.lblAnswerNote->Caption(), note);
    EXPECT_TRUE(f.lblAnswerNote->Visible());
    EXPECT_TRUE(f.lblAnswer->Visible());
    EXPECT_TRUE(f.TxtAnswer->Visible());
}

TEST(FormFin, ARefusedEntryTakesTheFocus)
{
    ScriptedUi& u = freshUi();
    FormFin& f = openFin();
    f.Option5->setValue(true);
    // Two entries are bad at once: the third is no number and the fourth is empty. The third is
    // reported first, and only when it is corrected does the run get to the fourth.
    type(f, { "100", "10", "1.2.3", "" });
    f.CmdAnswer->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Invalid/illogical input data"));
    EXPECT_EQ(f.focusWidget(), f.Text3->edit());
    f.Text3->setText(QStringLiteral("12"));
    f.CmdAnswer->click();
    ASSERT_EQ(u.messages.size(), 2u);
    // An empty box counts as a zero entry and has its own message, apart from the one for text
    // that is no number.
    EXPECT_EQ(u.messages[1].text, QStringLiteral("Cannot have a zero entry value"));
    EXPECT_EQ(f.focusWidget(), f.Text4->edit());
    EXPECT_FALSE(f.TxtAnswer->Visible());
}

TEST(FormFin, NoOptionChosenShowsTheEmptyAnswer)
{
    ScriptedUi& u = freshUi();
    FormFin& f = openFin();
    // With no type chosen the run neither calculates nor complains: it shows the answer label and
    // box, both empty.
    f.CmdAnswer->click();
    EXPECT_TRUE(u.messages.empty());
    EXPECT_TRUE(f.lblAnswer->Visible());
    EXPECT_TRUE(f.TxtAnswer->Visible());
    EXPECT_TRUE(f.lblAnswer->Caption().isEmpty());
    EXPECT_TRUE(f.TxtAnswer->Text().isEmpty());
}

TEST(FormFin, AReopenedWindowKeepsTheTypeButShowsNoBox)
{
    for (int16_t t : { 1, 2 }) {
        ScriptedUi& u = freshUi();
        FormFin& first = openFin();
        first.option(t)->setValue(true);
        // Closing the window does not reset the type, since that is held in the shared values and
        // not in the window.
        first.CmdReturn->click();
        FormFin& f = openFin();
        EXPECT_EQ(shared().FinCalcType, t);
        EXPECT_FALSE(f.Text1->Visible());
        // The run goes by the kept type although no option was clicked in this window. Its boxes
        // are empty, and each type answers with its own message about the result instead of the
        // one about a zero entry.
        f.CmdAnswer->click();
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(u.messages[0].text, t == 1
                ? QStringLiteral("Cannot calculate a valid answer. Try changing your entries.")
                : QStringLiteral("Calculated interest rate seems illogical. Try changing your entries."));
        EXPECT_FALSE(f.TxtAnswer->Visible());
    }
}

TEST(FormFin, TheKeyFilterDropsAllButDigitsBlanksAndPoints)
{
    freshUi();
    FormFin& f = openFin();
    // Type 3 is one of those that show all four boxes. The answer box is hidden until there is an
    // answer, so it is shown by hand to take keys as well.
    f.Option3->setValue(true);
    f.TxtAnswer->setVisible(true);
    for (VbTextBox* b : { f.Text1, f.Text2, f.Text3, f.Text4, f.TxtAnswer }) {
        b->setText(QString());
        // The letters, the minus, the comma and the dollar sign are dropped, which leaves 1, 2, a
        // blank, 3, a point, 4, a point and 5. The filter looks at one character at a time, so a
        // second point passes; whether the text is a number is decided when the answer is
        // calculated.
        QTest::keyClicks(b->edit(), QStringLiteral("a-1,$2 3.4.5x"));
        EXPECT_EQ(b->Text(), QStringLiteral("12 3.4.5")) << b->name().toStdString();
        // Backspace is no digit, blank or point, yet it has to get through the filter and delete.
        QTest::keyClick(b->edit(), Qt::Key_Backspace);
        EXPECT_EQ(b->Text(), QStringLiteral("12 3.4.")) << b->name().toStdString();
    }
    // Tab still moves on to the next box.
    f.Show();
    f.Text1->SetFocus();
    QTest::keyClick(f.Text1->edit(), Qt::Key_Tab);
    EXPECT_EQ(f.focusWidget(), f.Text2->edit());
}

// Fault mended: the Delete key did nothing in the entry and answer boxes.
// The X11 keyboard gives it the DEL character as its text, which the key
// filter took for a typed key and dropped.
TEST(FormFin, TheDeleteKeyDeletesInEveryBox)
{
    freshUi();
    FormFin& f = openFin();
    f.Option3->setValue(true);
    f.TxtAnswer->setVisible(true);
    auto pressDelete = [](QLineEdit* edit) {
        // Built by hand so that the event surely carries the DEL character as its text, whatever
        // platform the test runs on.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
        QCoreApplication::sendEvent(edit, &press);
    };
    for (VbTextBox* b : { f.Text1, f.Text2, f.Text3, f.Text4, f.TxtAnswer }) {
        b->setText(QStringLiteral("12345"));
        // Delete takes the character after the cursor, so from the start "12345" becomes "2345".
        // The second press checks that a whole selection goes too.
        b->edit()->setCursorPosition(0);
        pressDelete(b->edit());
        EXPECT_EQ(b->Text(), QStringLiteral("2345")) << b->name().toStdString();
        b->edit()->selectAll();
        pressDelete(b->edit());
        EXPECT_EQ(b->Text(), QString()) << b->name().toStdString();
    }
}

// Fault mended: the key filter dropped Ctrl+V, so nothing could be pasted.
// A paste by the keys now inserts what typing the same text key by key
// leaves, in every filtered box, over the selection as typing would.
TEST(FormFin, APasteInsertsWhatTypingTheTextWouldLeave)
{
    freshUi();
    FormFin& f = openFin();
    f.Option7->setValue(true);
    f.TxtAnswer->setVisible(true);
    const char* const texts[] = { "1000000000", "$1,250.00", "1e39", " 12 3.4.5 ", "abc", "" };
    for (VbTextBox* b : { f.Text1, f.Text2, f.Text3, f.Text4, f.TxtAnswer }) {
        for (const char* t : texts) {
            const QString text = QString::fromLatin1(t);
            b->setText(QString());
            // The expected text is taken from real typing and not written out, so the two ways in
            // are compared with each other. "$1,250.00" leaves "1250.00", and "1e39" leaves "139",
            // because only the letter is dropped.
            QTest::keyClicks(b->edit(), text);
            const QString typed = b->Text();
            for (const QKeySequence& keys : { QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert) }) {
                b->setText(QStringLiteral("77"));
                // The paste must replace the selected 77. For "abc", of which nothing passes the
                // filter, the box has to end up empty, not with the 77 still in it.
                b->edit()->selectAll();
                QGuiApplication::clipboard()->setText(text);
                QTest::keySequence(b->edit(), keys);
                EXPECT_EQ(b->Text(), typed) << b->name().toStdString() << " " << t << " " << keys.toString().toStdString();
            }
        }
    }
    // Pasted entries calculate as typed ones.
    const char* const entries[] = { "1000000000", "1", "6", "1" };
    for (int n = 1; n <= 4; ++n) {
        f.box(n)->setText(QString());
        QGuiApplication::clipboard()->setText(QString::fromLatin1(entries[n - 1]));
        QTest::keySequence(f.box(n)->edit(), QKeySequence(Qt::CTRL | Qt::Key_V));
    }
    // 1,000,000,000 left for one year at 6 %, compounded once, grows to 1,060,000,000.
    f.CmdAnswer->click();
    EXPECT_EQ(f.TxtAnswer->Text(), QStringLiteral("1,060,000,000.00"));
    // Select all and copy still work in the answer box.
    f.TxtAnswer->edit()->setFocus();
    // The filter must let these shortcuts by. Selecting comes first, since copying takes only what
    // is selected.
    QTest::keySequence(f.TxtAnswer->edit(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(f.TxtAnswer->edit()->selectedText(), f.TxtAnswer->Text());
    QTest::keySequence(f.TxtAnswer->edit(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1,060,000,000.00"));
}

// A text dragged in from another program as a move is deleted there once
// the drop is taken: with letters the filter leaves out ("Rate: 5.5%"), the
// whole text was gone there and only its figures here. Such a drop is a
// copy; one the filter takes whole still moves.
TEST(FormFin, ADropTheFilterCutsIsACopy)
{
    freshUi();
    FormFin& f = openFin();
    f.Option1->setValue(true);
    // In "Rate: 5.5%" the blank after the colon passes the filter, so the kept text starts with
    // it. Only the first text is kept whole.
    const struct {
        const char* dropped;
        const char* kept;
    } drops[] = { { "5.5", "5.5" }, { "Rate: 5.5%", " 5.5" }, { "abc", "" } };
    for (const auto& d : drops) {
        SCOPED_TRACE(d.dropped);
        VbTextBox* b = f.Text3;
        b->setText(QString());
        QMimeData data;
        data.setText(QString::fromLatin1(d.dropped));
        const QPoint at(2, b->edit()->height() / 2);
        // Either is offered; Shift proposes the move wherever the platform's
        // drag would not.
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        // A drag enters the box before it drops there, and the test sends both events in that
        // order.
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(b->edit(), &enter);
        QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        // Without a proposed move the check of the final action would prove nothing, as a copy
        // would be the outcome anyway.
        ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
        QCoreApplication::sendEvent(b->edit(), &drop);
        // A drop is accepted even when the filter keeps none of it, as with "abc".
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(b->Text(), QString::fromLatin1(d.kept));
        // The source of a drag deletes its text after a move, so a move may be reported only when
        // dropped and kept text are equal.
        EXPECT_EQ(drop.dropAction(), qstrcmp(d.dropped, d.kept) == 0 ? Qt::MoveAction : Qt::CopyAction);
    }
}

// A text an input method commits (a dead key's letter, an East Asian input
// method's wide digits) went into the boxes past the key filter: "１００"
// committed as the amount read as no number, and the window said "Cannot
// have a zero entry value" of a box showing 100. The commit now leaves what
// typing the same text key by key leaves.
TEST(FormFin, AnInputMethodsCommitLeavesWhatTypingTheTextWould)
{
    freshUi();
    FormFin& f = openFin();
    f.Option7->setValue(true);
    f.TxtAnswer->setVisible(true);
    const QString texts[] = { QStringLiteral("250"), QString::fromUtf8("\uFF11\uFF10\uFF10"), QString::fromUtf8("\u00E9"),
        QStringLiteral("a1,5.5") };
    for (VbTextBox* b : { f.Text1, f.Text2, f.Text3, f.Text4, f.TxtAnswer }) {
        for (const QString& text : texts) {
            b->setText(QString());
            for (const QChar c : text) {
                // Sent without a key code, since the wide digits and the accented letter have none
                // that fits; the text is what the filter has to judge.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(b->edit(), &press);
            }
            // Whatever the filter makes of a character when typed is the measure here. The test
            // fixes only that a commit gives the same, for instance "15.5" from "a1,5.5".
            const QString typed = b->Text();
            b->setText(QStringLiteral("7"));
            // With the cursor at the end and nothing selected the commit is added after the 7,
            // which shows that the text already there stays.
            b->edit()->end(false);
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(b->edit(), &commit);
            EXPECT_EQ(b->Text(), QStringLiteral("7") + typed) << b->name().toStdString() << " " << text.toStdString();
        }
    }
}

// Fault mended: answers past 999,999,999.99 were refused. The answer box
// and the balance note now show any answer whole, a long one in a smaller
// font, the next short one in the window's own font again.
TEST(FormFin, LongAnswersStandWholeInTheirBoxAndNote)
{
    ScriptedUi& u = freshUi();
    FormFin& f = openFin();
    // Both sizes are read before the first answer, while the window still has its own fonts, and
    // are what the short answers must return to.
    const int answerPixels = f.TxtAnswer->edit()->font().pixelSize();
    const int notePixels = f.lblAnswerNote->label()->font().pixelSize();
    struct Case {
        int type;
        std::initializer_list<const char*> entries;
    };
    // The third case has a modest mortgage, but 600 paid 1,000,000,000,000 times makes the total
    // in the note long. The short case has to stay last, because the checks after the loop read
    // the answer it leaves.
    const Case cases[] = {
        { 7, { "1000000000", "1", "6", "1" } },
        { 7, { "100000000000000000000000000000", "1", "6", "1" } },
        { 3, { "100000", "1000000000000", "600", "1000000000000" } },
        { 3, { "100000000000000000000000000000", "360", "600000000000000000000000000", "12" } },
        { 1, { "100000", "360", "6" } },
    };
    for (const Case& c : cases) {
        f.option(c.type)->setValue(true);
        type(f, c.entries);
        f.CmdAnswer->click();
        ASSERT_TRUE(u.messages.empty()) << *c.entries.begin();
        const QString answer = f.TxtAnswer->Text();
        EXPECT_LE(QFontMetrics(f.TxtAnswer->edit()->font()).horizontalAdvance(answer), TextRoom(*f.TxtAnswer))
            << answer.toStdString();
        // Only type 3 writes a note below its answer.
        if (c.type != 3) continue;
        QLabel* note = f.lblAnswerNote->label();
        const QFontMetrics fm(note->font());
        // Wrapping breaks the note at its blanks and cannot break inside an amount, so each word
        // must fit the width by itself before the height of the wrapped text means anything.
        for (const QString& word : note->text().split(u' ', Qt::SkipEmptyParts))
            EXPECT_LE(fm.horizontalAdvance(word), note->width()) << word.toStdString();
        // The rectangle is far higher than needed, so the measured height is that of the text and
        // not cut to the label.
        EXPECT_LE(fm.boundingRect(QRect(0, 0, note->width(), 100000), Qt::TextWordWrap, note->text()).height(),
            note->height());
    }
    EXPECT_EQ(f.TxtAnswer->Text(), QStringLiteral("599.55"));
    EXPECT_EQ(f.TxtAnswer->edit()->font().pixelSize(), answerPixels);
    // The loop ended on a type without a note, so a short note is made here to see its font come
    // back too.
    f.option(3)->setValue(true);
    type(f, { "100000", "360", "599.55", "12" });
    f.CmdAnswer->click();
    EXPECT_EQ(f.lblAnswerNote->label()->font().pixelSize(), notePixels);
}

// Fault mended: a note drawn smaller kept its smaller font as its design, so
// a fitting at another scale drew it smaller than its box needed (or too
// large for it). After a fitting the note is drawn as a window first fitted
// at that scale draws it, whole.
TEST(FormFin, ALongNoteIsDrawnAsLargeAsFitsAfterTheWindowIsFittedAgain)
{
    struct Case {
        const char* firstScale;
        const char* secondScale;
    };
    // The figures are close to the top of the single range, which makes the note as good as the
    // longest. Twelve payments of 28 against 300 borrowed come to 336, so there is interest of 36,
    // on this scale, and a rate can be found.
    const std::initializer_list<const char*> longNote
        = { "300000000000000000000000000000000000000", "12", "28000000000000000000000000000000000000", "12" };
    // Gives the note's font size in pixels. With refitScale the window is opened and answered at
    // the first scale and then fitted at the second; with a null pointer it is only ever fitted
    // once. The checks inside use EXPECT, as ASSERT cannot stand in a lambda that returns a value.
    const auto noteAt = [&](const char* scale, const char* refitScale) {
        ScriptedUi& u = freshUi();
        // Written after freshUi and before the opening, since the window takes its scale when it
        // is shown.
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(scale));
        FormFin& f = openFin();
        f.Option3->setValue(true);
        type(f, longNote);
        f.CmdAnswer->click();
        EXPECT_TRUE(u.messages.empty());
        if (refitScale) {
            SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(refitScale));
            // Showing the calculator while it is open fits the same window again, with its entries
            // and note in place, so f is still the window to measure.
            EXPECT_TRUE(ShowCalculator(QStringLiteral("FormFin")));
        }
        QLabel* note = f.lblAnswerNote->label();
        const QRect room = note->contentsRect();
        const QRect need = QFontMetrics(note->font()).boundingRect(room, Qt::TextWordWrap, note->text());
        EXPECT_LE(need.width(), room.width()) << scale << " " << (refitScale ? refitScale : "");
        EXPECT_LE(need.height(), room.height()) << scale << " " << (refitScale ? refitScale : "");
        // Read before CmdReturn closes the window the label belongs to.
        const int pixels = note->font().pixelSize();
        f.CmdReturn->click();
        return pixels;
    };
    // Each pair is tried both growing and shrinking. A note fitted again at the second scale must
    // have the very size it gets in a window opened at that scale.
    for (const Case c : { Case { "1", "0.75" }, Case { "0.75", "1" }, Case { "0.87", "1" }, Case { "1", "0.87" } })
        EXPECT_EQ(noteAt(c.firstScale, c.secondScale), noteAt(c.secondScale, nullptr))
            << c.firstScale << " then " << c.secondScale;
}
