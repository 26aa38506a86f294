// Enter on the program's buttons and message window, the amount box's
// refusal of amounts single precision cannot hold, and pasting into a box of
// several lines.
#include "ScriptedUi.h"

#include "app/Box.h"
#include "common/SharedValues.h"
#include "ui/AmountBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class Entry : public VbForm {
public:
    static constexpr const char* FormName = "Entry";
    Entry()
        : VbForm(QStringLiteral("Entry"))
    {
        setDesign(0, 0, 6000, 3000);
        caption = add<VbLabel>(CtlSpec { QStringLiteral("Label1"), -1, { 100, 120, 1800, 255 } },
            QStringLiteral("Wages, Salary, Tips......:"));
        amount = add<VbTextBox>(CtlSpec { QStringLiteral("Amount"), -1, { 2000, 100, 1500, 285 } });
        next = add<VbTextBox>(CtlSpec { QStringLiteral("Next"), -1, { 2000, 500, 1500, 285 } });
        BindAmountBox(*amount,
            { [this](double v) {
                 stored = v;
                 ++stores;
             },
                [this]() {
                    // Enter on an amount that is not allowed here: an entry error.
                    if (stored > 100) ShowMessage(QStringLiteral("Please ReEnter The Amount"), 0, QStringLiteral("Entry Error"));
                    else next->SetFocus();
                },
                {} });
    }
    VbLabel* caption;
    VbTextBox *amount, *next;
    double stored = -1;
    int stores = 0;
};

// Enter and the keypad's Enter press the message window's buttons.
TEST(EntryKeys, EnterPressesTheMessageWindowsFocusedButton)
{
    struct Case {
        int style;
        const char* button; // the one the focus is on
        Qt::Key key;
        int result;
    };
    const Case cases[] = {
        { 4, "Command1", Qt::Key_Return, 6 },
        { 4, "Command2", Qt::Key_Return, 7 },
        { 4, "Command1", Qt::Key_Enter, 6 },
        { 4, "Command2", Qt::Key_Enter, 7 },
        { 0, "Command1", Qt::Key_Return, 0 },
        { 0, "Command1", Qt::Key_Enter, 0 },
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        u.answers = { QStringLiteral("none") }; // a window Enter left open is closed without a result
        QString pressed;
        u.messageActions.push_back([&](VbForm& box) {
            auto* button = box.ctl<VbButton>(QString::fromLatin1(c.button));
            pressed = button->Caption();
            QTest::keyClick(button->widget(), c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        });
        shared().MessageBoxResult = -1; // what a window closed by no button answers
        const int result = ShowMessage(QStringLiteral("Probably Head Of Household?"), c.style, QStringLiteral("Filing Status"));
        EXPECT_EQ(result, c.result) << c.button << " " << qPrintable(pressed);
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("Box")));
    }
}

TEST(EntryKeys, AnEntryErrorRaisedByEnterIsClosedByOneEnterAndNotShownAgain)
{
    ScriptedUi& u = freshUi();
    Entry& f = forms().get<Entry>();
    f.Show();
    QTest::keyClicks(f.amount->edit(), QStringLiteral("500"));
    EXPECT_EQ(f.stored, 500);
    u.messageActions.push_back([](VbForm& box) {
        // Only the press: its release comes after the window has gone.
        QTest::keyPress(box.ctl<VbButton>(QStringLiteral("Command1"))->widget(), Qt::Key_Return);
    });
    QTest::keyPress(f.amount->edit(), Qt::Key_Return);
    QTest::keyRelease(f.amount->edit(), Qt::Key_Return);
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Box")));
    // The release of the Enter that closed the message reaches the box the focus is back on.
    QTest::keyRelease(f.amount->edit(), Qt::Key_Return);
    EXPECT_EQ(u.messages.size(), 1u);
    // A new Enter in the box acts again.
    u.answers = { QStringLiteral("OK") };
    QTest::keyClick(f.amount->edit(), Qt::Key_Return);
    EXPECT_EQ(u.messages.size(), 2u);
    EXPECT_EQ(f.amount->Text(), QStringLiteral("500")); // Enter never reaches the text
}

class Boxes : public VbForm {
public:
    static constexpr const char* FormName = "Boxes";
    Boxes()
        : VbForm(QStringLiteral("Boxes"))
    {
        setDesign(0, 0, 6000, 3000);
        name = add<VbTextBox>(CtlSpec { QStringLiteral("CaseName"), -1, { 100, 100, 3000, 285 } });
        other = add<VbTextArea>(CtlSpec { QStringLiteral("Other"), -1, { 100, 600, 3000, 1200 } });
    }
    VbTextBox* name;
    VbTextArea* other;
};

// Alt with a letter is a menu's key, never typing: Alt+F in the case name
// left an "f" there. Ctrl+Alt (AltGr on some keyboards) and plain keys type.
TEST(EntryKeys, AltWithALetterTypesNothingAndBeeps)
{
    struct Case {
        bool area;
        char key;
        Qt::KeyboardModifiers modifiers;
        const char* typed;
        int beeps;
    };
    const Case cases[] = {
        { false, 'f', Qt::AltModifier, "", 1 },
        { false, 'p', Qt::AltModifier | Qt::ShiftModifier, "", 1 },
        { false, '5', Qt::AltModifier, "", 1 },
        { true, 'f', Qt::AltModifier, "", 1 },
        { false, 'f', Qt::NoModifier, "f", 0 },
        { true, 'f', Qt::NoModifier, "f", 0 },
        { false, 'e', Qt::ControlModifier | Qt::AltModifier, "e", 0 },
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Boxes& f = forms().get<Boxes>();
        f.Show();
        QWidget* box = c.area ? static_cast<QWidget*>(f.other->widget()) : f.name->edit();
        box->setFocus();
        QTest::keyClick(box, c.key, c.modifiers);
        const QString text = c.area ? f.other->Text() : f.name->Text();
        EXPECT_EQ(text, QLatin1String(c.typed)) << c.key << " in the " << (c.area ? "area" : "box");
        EXPECT_EQ(u.beeps, c.beeps) << c.key;
        Unload(f);
    }
}

// Pasting into a box of several lines: with nothing on the clipboard (nothing
// copied since the desktop started, or the program that copied it closed)
// Ctrl+V ended the program; it now pastes nothing, and text still pastes.
TEST(EntryKeys, PastingIntoABoxOfSeveralLinesWithNothingOnTheClipboardKeepsItsText)
{
    struct Case {
        const char* clipboard; // nullptr: a clipboard that offers no format at all
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* after;
    };
    const Case cases[] = {
        { nullptr, Qt::Key_V, Qt::ControlModifier, "Note" },
        { nullptr, Qt::Key_Insert, Qt::ShiftModifier, "Note" },
        { "$1,250.00", Qt::Key_V, Qt::ControlModifier, "Note$1,250.00" },
        { "", Qt::Key_V, Qt::ControlModifier, "Note" },
    };
    for (const Case& c : cases) {
        freshUi();
        Boxes& f = forms().get<Boxes>();
        f.Show();
        f.other->setText(QStringLiteral("Note"));
        auto* data = new QMimeData;
        if (c.clipboard) data->setText(QString::fromLatin1(c.clipboard));
        QGuiApplication::clipboard()->setMimeData(data);
        QWidget* box = f.other->edit();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(f.other->Text(), QLatin1String(c.after)) << (c.clipboard ? c.clipboard : "(no format)");
        Unload(f);
    }
    QGuiApplication::clipboard()->clear();
}

TEST(EntryKeys, AnAmountPastTheSingleRangeIsRefusedAndThePreviousOneKept)
{
    const QString message = QStringLiteral("Please ReEnter \"Wages, Salary, Tips\" As An Amount Between -3.4E+38 And 3.4E+38");
    for (const char* typed : { "1e39", "-1e39", "$1,000,000,000,000,000,000,000,000,000,000,000,000,000" }) {
        ScriptedUi& u = freshUi();
        Entry& f = forms().get<Entry>();
        f.Show();
        f.amount->setText(QStringLiteral("1,250"));
        QTest::keyClick(f.amount->edit(), Qt::Key_End);
        QTest::keyClick(f.amount->edit(), Qt::Key_Backspace); // "1,25" stored as 125
        EXPECT_EQ(f.stored, 125);
        // Pasted over the whole text.
        f.amount->edit()->selectAll();
        f.amount->edit()->insert(QString::fromLatin1(typed));
        QCoreApplication::processEvents();
        ASSERT_EQ(u.messages.size(), 1u) << typed;
        EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
        EXPECT_EQ(u.messages[0].text, message);
        EXPECT_EQ(f.amount->Text(), QStringLiteral("1,25")) << typed;
        EXPECT_EQ(f.stored, 125) << typed;
        EXPECT_EQ(f.focusWidget(), f.amount->edit());
        Unload(f);
    }
    // Typed key by key: refused on the key that takes it past the range.
    ScriptedUi& u = freshUi();
    Entry& f = forms().get<Entry>();
    f.Show();
    QTest::keyClicks(f.amount->edit(), QStringLiteral("1e39"));
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(f.amount->Text(), QStringLiteral("1e3"));
    EXPECT_EQ(f.stored, 1000);
    // The largest amounts single precision holds still count.
    f.amount->setText(QString());
    QTest::keyClicks(f.amount->edit(), QStringLiteral("3.4e38"));
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(f.stored, 3.4e38);
    EXPECT_EQ(f.amount->Text(), QStringLiteral("3.4e38"));
}
}
