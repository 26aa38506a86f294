#include "ScriptedUi.h"

#include "orders/Form14.h"
#include "ui/EventHooks.h"
#include "ui/VbPictureBox.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The window shown and active, as a person's window is before keys reach it.
void ShowActive(VbForm& f)
{
    f.Show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

class Panel : public VbForm {
public:
    static constexpr const char* FormName = "Panel";
    Panel()
        : VbForm(QStringLiteral("Panel"))
    {
        setDesign(0, 0, 6000, 4000);
        frame = add<VbFrame>(CtlSpec { QStringLiteral("Frame1"), -1, { 60, 60, 3000, 2000 } }, QStringLiteral("Group"));
        a = add<VbOptionButton>(
            CtlSpec { QStringLiteral("OptA"), -1, { 60, 240, 1500, 240 }, 8.25f, false, frame }, QStringLiteral("A"));
        b = add<VbOptionButton>(
            CtlSpec { QStringLiteral("OptB"), -1, { 60, 480, 1500, 240 }, 8.25f, false, frame }, QStringLiteral("B"));
        combo = add<VbComboBox>(CtlSpec { QStringLiteral("Combo1"), -1, { 3200, 60, 2000, 300 } },
            QStringList { QStringLiteral("One"), QStringLiteral("Two") }, true);
        menu = addMenu(QStringLiteral("File"), QStringLiteral(" File"));
        item = addMenuItem(QStringLiteral("Item"), QStringLiteral("Item"), menu);
        line = addMenuItem(QStringLiteral("Line1"), QStringLiteral("-"), menu);
    }
    VbFrame* frame;
    VbOptionButton *a, *b;
    VbComboBox* combo;
    VbMenu *menu, *item, *line;
};

TEST(Controls, EnabledIsTheControlsOwnSetting)
{
    freshUi();
    Panel& p = forms().get<Panel>();
    p.frame->setEnabled(false);
    EXPECT_FALSE(p.frame->Enabled());
    EXPECT_TRUE(p.a->Enabled());
    EXPECT_FALSE(p.a->widget()->isEnabled()); // still not usable inside the disabled frame
    p.a->setEnabled(false);
    p.frame->setEnabled(true);
    EXPECT_FALSE(p.a->Enabled());
    EXPECT_TRUE(p.b->Enabled());
}

TEST(Controls, OptionGroupCanBeLeftEmptyWithoutRunningHandlers)
{
    freshUi();
    Panel& p = forms().get<Panel>();
    int clicks = 0;
    p.a->onClick([&clicks]() { ++clicks; });
    p.b->onClick([&clicks]() { ++clicks; });
    VbOptionGroup group { p.a, p.b };
    EXPECT_EQ(group.Selected(), nullptr);
    p.b->setValue(true);
    EXPECT_EQ(group.Selected(), p.b);
    EXPECT_EQ(clicks, 1);
    group.Clear();
    EXPECT_EQ(group.Selected(), nullptr);
    EXPECT_FALSE(p.a->Value());
    EXPECT_EQ(clicks, 1);
    p.b->setValue(true); // exclusive again after the clear
    p.a->setValue(true);
    EXPECT_FALSE(p.b->Value());
    EXPECT_EQ(clicks, 3);
}

TEST(Controls, MenuSeparatorsKeepTheirNamesAndCheckMarksFollowCodeOnly)
{
    freshUi();
    Panel& p = forms().get<Panel>();
    EXPECT_TRUE(p.line->action()->isSeparator());
    EXPECT_TRUE(p.line->Caption().isEmpty()); // a styled menu would draw it on the line
    EXPECT_EQ(p.control(QStringLiteral("Line1")), p.line);
    EXPECT_FALSE(p.item->action()->isSeparator());

    p.item->setChecked(true);
    bool seen = false;
    p.item->onClick([&]() { seen = p.item->Checked(); });
    p.item->click();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(p.item->Checked());
    EXPECT_TRUE(p.item->action()->isChecked());
}

TEST(Controls, ComboEditedRunsOnTypedTextOnly)
{
    freshUi();
    Panel& p = forms().get<Panel>();
    int edited = 0;
    p.combo->onEdited([&edited]() { ++edited; });
    p.combo->setText(QStringLiteral("Two"));
    emit p.combo->combo()->lineEdit()->editingFinished();
    EXPECT_EQ(edited, 0);

    QLineEdit* edit = p.combo->combo()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Thr"));
    EXPECT_EQ(edited, 0);
    emit edit->editingFinished();
    EXPECT_EQ(edited, 1);
    emit edit->editingFinished(); // leaving again without typing
    EXPECT_EQ(edited, 1);
}
}

namespace {
// A dialog designed by its inside, with a long option caption in two lines' height.
class InsideSized : public VbForm {
public:
    static constexpr const char* FormName = "InsideSized";
    InsideSized()
        : VbForm(QStringLiteral("InsideSized"))
    {
        clientDesign = true;
        setDesign(0, 0, 3000, 1500);
        longOption = add<VbOptionButton>(CtlSpec { QStringLiteral("Long"), -1, { 60, 60, 1800, 390 } },
            QStringLiteral("Other Party Pays When There Are 6 or More"));
        other = add<VbOptionButton>(CtlSpec { QStringLiteral("Other"), -1, { 60, 600, 1800, 390 } }, QStringLiteral("B"));
        other->setValue(true);
    }
    VbOptionButton *longOption, *other;
};

// Rows of the picture that hold a dark pixel right of the indicator.
int DarkRows(const QImage& image, int fromX)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                ++rows;
                break;
            }
    return rows;
}

TEST(Controls, ClientDesignedWindowHoldsItsDesignBelowTheFrame)
{
    freshUi();
    InsideSized& f = forms().get<InsideSized>();
    f.Show();
    EXPECT_EQ(f.client()->width(), 200);
    EXPECT_EQ(f.client()->height(), 100);
}

TEST(Controls, LongOptionCaptionWrapsAndItsSecondLineSelects)
{
    freshUi();
    InsideSized& f = forms().get<InsideSized>();
    f.Show();
    QWidget* w = f.longOption->widget();
    const QImage image = w->grab().toImage();
    // Two lines of text: more dark rows than one line of the font can make.
    EXPECT_GT(DarkRows(image, 20), QFontMetrics(w->font()).height());
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 4, w->height() - 3));
    EXPECT_TRUE(f.longOption->Value());
    EXPECT_FALSE(f.other->Value());
}
}

namespace {
TEST(Controls, TheOldSystemFaceDrawsAsTahoma)
{
    freshUi();
    InsideSized& f = forms().get<InsideSized>();
    f.longOption->setFontName(QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(QFontInfo(f.longOption->widget()->font()).family(), QStringLiteral("Tahoma"));
}
}

namespace {
class Stack : public VbForm {
public:
    static constexpr const char* FormName = "Stack";
    Stack()
        : VbForm(QStringLiteral("Stack"))
    {
        setDesign(0, 0, 6000, 4000);
        box = add<VbTextBox>(CtlSpec { QStringLiteral("Total"), -1, { 2000, 100, 1200, 300 } });
        button = add<VbButton>(CtlSpec { QStringLiteral("Go"), -1, { 2000, 600, 1200, 300 } }, QStringLiteral("Go"));
        frame = add<VbFrame>(CtlSpec { QStringLiteral("Frame1"), -1, { 2000, 1000, 1200, 900 } }, QStringLiteral("F"));
        // Labels made after the controls they overlap, as a wide label often is.
        first = add<VbLabel>(CtlSpec { QStringLiteral("Label1"), -1, { 100, 100, 3500, 2000 } },
            QStringLiteral("Total Income From All Sources"));
        second = add<VbLabel>(CtlSpec { QStringLiteral("Label2"), -1, { 100, 100, 3500, 300 } }, QStringLiteral("B"));
        later = add<VbTextBox>(CtlSpec { QStringLiteral("Later"), -1, { 100, 2500, 1200, 300 } });
        cover = add<VbLabel>(CtlSpec { QStringLiteral("Label3"), -1, { 100, 2400, 3500, 500 } }, QStringLiteral("C"));
    }
    VbTextBox *box, *later;
    VbButton* button;
    VbFrame* frame;
    VbLabel *first, *second, *cover;
};

// A figure wider than its box shows its start, sign included, when code
// writes it; the box being typed in keeps the caret where the typing is.
TEST(Controls, ATextWiderThanItsBoxShowsItsStartUnlessItIsBeingTyped)
{
    freshUi();
    Stack& s = forms().get<Stack>();
    s.Show();
    const QString wide = QStringLiteral("-252.40% of a figure far wider than the box that holds it");
    s.box->setText(wide);
    EXPECT_EQ(s.box->edit()->cursorPosition(), 0);
    EXPECT_LT(s.box->edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10);

    s.later->SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(s.later->edit()->hasFocus());
    s.later->setText(wide);
    EXPECT_EQ(s.later->edit()->cursorPosition(), wide.size());
}

// A window off screen takes what is written to its boxes at once for the
// program's own reading and change handling, and shows it as it comes on
// screen: text, font and caret as if written there.
TEST(Controls, ABoxOffScreenReadsAndTellsWhatWasWrittenAndShowsItAsItComesOnScreen)
{
    freshUi();
    Stack& s = forms().get<Stack>();
    QStringList told;
    QObject::connect(qobject_cast<QLineEdit*>(s.box->widget()), &QLineEdit::textChanged,
        [&told](const QString& t) { told << t; });
    const QString wide = QStringLiteral("-252.40% of a figure far wider than the box that holds it");
    s.box->setText(QStringLiteral("1,250.00"));
    s.box->setText(QStringLiteral("1,250.00")); // no change, nothing told
    s.box->setText(wide);
    s.box->setFontName(QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(s.box->Text(), wide);
    EXPECT_EQ(told, (QStringList { QStringLiteral("1,250.00"), wide }));

    s.later->edit()->setMaxLength(5);
    s.later->setText(QStringLiteral("123456789"));
    EXPECT_EQ(s.later->Text(), QStringLiteral("12345"));

    s.Show();
    QLineEdit* edit = qobject_cast<QLineEdit*>(s.box->widget());
    EXPECT_EQ(edit->text(), wide);
    EXPECT_EQ(edit->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(told.size(), 2); // showing it tells nothing again
    EXPECT_EQ(qobject_cast<QLineEdit*>(s.later->widget())->text(), QStringLiteral("12345"));

    // On screen it is written straight through.
    s.box->setText(QStringLiteral("7"));
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
    EXPECT_EQ(told.size(), 3);

    // Off screen again: a box asked for its line edit hands it over holding all.
    s.Hide();
    s.box->setText(QStringLiteral("8"));
    s.box->setFontName(QStringLiteral("Tahoma"));
    EXPECT_EQ(s.box->edit()->text(), QStringLiteral("8"));
    EXPECT_EQ(s.box->edit()->font().family(), QStringLiteral("Tahoma"));
}

// Writing a box off screen the text it already has still puts its caret at
// the start, as a write on screen does: a caret left at the end of a wide
// figure by typing would show it cut at the left ("252.40%" of "-252.40%").
TEST(Controls, ABoxOffScreenWrittenItsOwnTextShowsItsStartAsItComesOnScreen)
{
    freshUi();
    Stack& s = forms().get<Stack>();
    s.Show();
    const QString wide = QStringLiteral("-252.40% of a figure far wider than the box that holds it");
    s.box->setText(wide);
    s.box->SetFocus();
    QApplication::processEvents();
    QTest::keyClick(s.box->edit(), Qt::Key_End);
    s.later->SetFocus();
    QApplication::processEvents();
    QLineEdit* edit = qobject_cast<QLineEdit*>(s.box->widget());
    ASSERT_EQ(edit->cursorPosition(), wide.size());
    int told = 0;
    QObject::connect(edit, &QLineEdit::textChanged, [&told]() { ++told; });

    s.Hide();
    s.box->setText(wide);
    EXPECT_EQ(s.box->Text(), wide);
    s.Show();
    EXPECT_EQ(edit->text(), wide);
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10);
    EXPECT_EQ(told, 0); // nothing changed, nothing told

    // Typed to the same text again: the write off screen still leaves nothing
    // to undo, as it does on screen (an undo would bring back a keystroke of
    // the case before).
    s.box->SetFocus();
    QApplication::processEvents();
    QTest::keyClick(s.box->edit(), Qt::Key_End);
    QTest::keyClick(s.box->edit(), Qt::Key_Backspace);
    QTest::keyClicks(s.box->edit(), wide.right(1));
    ASSERT_EQ(edit->text(), wide);
    ASSERT_TRUE(edit->isUndoAvailable());
    s.later->SetFocus();
    QApplication::processEvents();
    s.Hide();
    s.box->setText(wide);
    s.Show();
    EXPECT_EQ(edit->text(), wide);
    EXPECT_FALSE(edit->isUndoAvailable());
    EXPECT_FALSE(edit->isModified());
    EXPECT_EQ(edit->cursorPosition(), 0);
}

int StackIndex(QWidget* w) { return int(w->parentWidget()->children().indexOf(w)); }

TEST(Controls, LabelsLieBeneathBoxesButtonsAndFramesWhateverTheOrder)
{
    freshUi();
    Stack& f = forms().get<Stack>();
    for (VbControl* windowed : std::initializer_list<VbControl*> { f.box, f.button, f.frame, f.later })
        for (VbLabel* label : { f.first, f.second, f.cover })
            EXPECT_LT(StackIndex(label->widget()), StackIndex(windowed->widget()))
                << label->name().toStdString() << " over " << windowed->name().toStdString();
    // Among labels the later one stays on top.
    EXPECT_LT(StackIndex(f.first->widget()), StackIndex(f.second->widget()));
    EXPECT_LT(StackIndex(f.second->widget()), StackIndex(f.cover->widget()));
    // What is painted at the box's middle is the box, not the label's caption.
    f.Show();
    const QPoint middle = f.box->widget()->geometry().center();
    EXPECT_EQ(f.client()->childAt(middle), f.box->widget());
}

TEST(Controls, AClickOnASelectedOptionKeepsItSelected)
{
    freshUi();
    Panel& p = forms().get<Panel>();
    int clicks = 0;
    p.a->onClick([&clicks]() { ++clicks; });
    p.a->setValue(true);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(p.a->widget(), Qt::LeftButton);
    EXPECT_TRUE(p.a->Value());
    EXPECT_FALSE(p.b->Value());
    EXPECT_EQ(clicks, 1); // no new selection, no handling
    QTest::keyClick(p.a->widget(), Qt::Key_Space);
    EXPECT_TRUE(p.a->Value());

    // An option alone in its container (the others emptied by code) too.
    p.b->setVisible(false);
    ClearOptionGroup({ p.b });
    QTest::mouseClick(p.a->widget(), Qt::LeftButton);
    EXPECT_TRUE(p.a->Value());
    // A click on another option still moves the selection.
    p.b->setVisible(true);
    QTest::mouseClick(p.b->widget(), Qt::LeftButton);
    EXPECT_TRUE(p.b->Value());
    EXPECT_FALSE(p.a->Value());
}

// Options in a frame within another frame that holds options of its own, as
// the case window's "Claimant Is The:" rows: two groups, one per container.
class NestedGroups : public VbForm {
public:
    static constexpr const char* FormName = "NestedGroups";
    NestedGroups()
        : VbForm(QStringLiteral("NestedGroups"))
    {
        setDesign(0, 0, 6000, 4000);
        outer = add<VbFrame>(CtlSpec { QStringLiteral("Outer"), -1, { 60, 60, 4000, 2000 } }, QStringLiteral("Case"));
        mother = add<VbOptionButton>(
            CtlSpec { QStringLiteral("Mother"), -1, { 1380, 240, 840, 240 }, 8.25f, false, outer }, QStringLiteral("Mother"));
        father = add<VbOptionButton>(
            CtlSpec { QStringLiteral("Father"), -1, { 2250, 240, 810, 240 }, 8.25f, false, outer }, QStringLiteral("Father"));
        inner = add<VbFrame>(CtlSpec { QStringLiteral("Inner"), -1, { 60, 540, 3900, 600 }, 8.25f, false, outer }, QString(), false);
        plaintiff = add<VbOptionButton>(CtlSpec { QStringLiteral("Plaintiff"), -1, { 1320, 15, 1800, 240 }, 8.25f, false, inner },
            QStringLiteral("Plaintiff"));
        defendant = add<VbOptionButton>(CtlSpec { QStringLiteral("Defendant"), -1, { 1320, 300, 1800, 240 }, 8.25f, false, inner },
            QStringLiteral("Defendant"));
        after = add<VbTextBox>(CtlSpec { QStringLiteral("After"), -1, { 60, 2200, 1500, 285 } });
    }
    VbFrame *outer, *inner;
    VbOptionButton *mother, *father, *plaintiff, *defendant;
    VbTextBox* after;
};

TEST(Controls, AFrameWithinAFrameKeepsItsOptionsToItself)
{
    // Arrow keys move within the focused option's own group: the inner
    // group's selection never changes from the outer one.
    struct Case {
        Qt::Key key;
        const char* selected; // of the outer group afterwards
    };
    for (const Case c : { Case { Qt::Key_Down, "Mother" }, Case { Qt::Key_Right, "Father" } }) {
        freshUi();
        NestedGroups& f = forms().get<NestedGroups>();
        ASSERT_NO_FATAL_FAILURE(ShowActive(f));
        f.mother->setValue(true);
        f.defendant->setValue(true);
        f.mother->widget()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.mother->widget(), c.key);
        EXPECT_TRUE(f.defendant->Value()) << c.selected;
        EXPECT_FALSE(f.plaintiff->Value()) << c.selected;
        EXPECT_EQ(f.mother->Value(), QByteArray("Mother") == c.selected);
        EXPECT_EQ(f.father->Value(), QByteArray("Father") == c.selected);
        Unload(f);
    }

    freshUi();
    NestedGroups& f = forms().get<NestedGroups>();
    ASSERT_NO_FATAL_FAILURE(ShowActive(f));
    f.defendant->setValue(true);

    // Tab goes from the outer group to the inner group's selected option and
    // on; Shift+Tab back the same way.
    f.mother->setValue(true);
    f.mother->widget()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.mother->widget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.defendant->widget());
    QTest::keyClick(f.defendant->widget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.after->edit());
    QTest::keyClick(f.after->edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.defendant->widget());
    QTest::keyClick(f.defendant->widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.mother->widget());
    EXPECT_TRUE(f.defendant->Value());
    EXPECT_TRUE(f.mother->Value());
}

TEST(Controls, EnterAndKeypadEnterPressTheFocusedButton)
{
    freshUi();
    Stack& f = forms().get<Stack>();
    int clicks = 0;
    f.button->onClick([&clicks]() { ++clicks; });
    QTest::keyClick(f.button->widget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(f.button->widget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(f.button->widget(), Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    // No default button: Enter in a box presses nothing.
    QTest::keyClick(f.box->widget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 3);
    f.button->setEnabled(false);
    QTest::keyClick(f.button->widget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 3);
}

// The arrow keys from one of the panel's options to the other, which stand
// one above the other.
struct ArrowMove {
    Qt::Key key;
    bool fromA; // the key is pressed on A, else on B
};
constexpr ArrowMove kArrowMoves[] = { { Qt::Key_Down, true }, { Qt::Key_Up, false } };

// An arrow key in an option group moves the focus to the next option before
// it selects it, as the window system's dialogs do, so the option's GotFocus
// sees the selection it is about to take over.
TEST(Controls, AnArrowKeyGivesTheOptionTheFocusBeforeItSelectsIt)
{
    for (const ArrowMove c : kArrowMoves) {
        freshUi();
        Panel& p = forms().get<Panel>();
        VbOptionButton* from = c.fromA ? p.a : p.b;
        VbOptionButton* to = c.fromA ? p.b : p.a;
        std::vector<bool> seen; // whether the option left was still selected
        EventHooks hooks;
        hooks.gotFocus = [&seen, from]() { seen.push_back(from->Value()); };
        HookEvents(*to, std::move(hooks));
        ASSERT_NO_FATAL_FAILURE(ShowActive(p));
        from->setValue(true);
        from->widget()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from->widget(), c.key);
        EXPECT_EQ(seen, std::vector<bool> { true }) << c.key;
        EXPECT_EQ(QApplication::focusWidget(), to->widget()) << c.key;
        EXPECT_TRUE(to->Value()) << c.key;
        EXPECT_FALSE(from->Value()) << c.key;
        Unload(p);
    }
}

// In a group with no option selected yet (a filing status, a vacation
// schedule, a caregiver) the arrow key selects the option it reaches, as it
// does once one is selected: it only moved the focus, so the keyboard's
// choice was left unmade and the window later asked for it.
TEST(Controls, AnArrowKeySelectsTheOptionItReachesWhenNoneIsSelected)
{
    for (const ArrowMove c : kArrowMoves) {
        freshUi();
        Panel& p = forms().get<Panel>();
        VbOptionButton* from = c.fromA ? p.a : p.b;
        VbOptionButton* to = c.fromA ? p.b : p.a;
        int clicks = 0;
        to->onClick([&clicks]() { ++clicks; });
        ASSERT_NO_FATAL_FAILURE(ShowActive(p));
        ASSERT_FALSE(p.a->Value() || p.b->Value());
        from->widget()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from->widget(), c.key);
        EXPECT_EQ(QApplication::focusWidget(), to->widget()) << c.key;
        EXPECT_TRUE(to->Value()) << c.key;
        EXPECT_FALSE(from->Value()) << c.key;
        EXPECT_EQ(clicks, 1) << c.key;
        // The group is one stop again, at its selected option.
        QTest::keyClick(to->widget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), p.combo->widget()) << c.key;
        Unload(p);
    }
}

// The preparer dialog warns before the preparer becomes the defendant's
// counsel, whether the option is clicked or reached with an arrow key.
TEST(Controls, ThePreparerDialogWarnsOfDefendantsCounselOnTheArrowKey)
{
    ScriptedUi& u = freshUi();
    ShowPreparerDefaults();
    Form14& d = forms().get<Form14>();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_TRUE(d.PlaintiffCounsel->Value());
    d.PlaintiffCounsel->widget()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d.PlaintiffCounsel->widget(), Qt::Key_Right);
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Warning"));
    EXPECT_TRUE(u.messages[0].text.startsWith(QStringLiteral("The Program Default Is That The Preparer Is Counsel For Plaintiff.")));
    EXPECT_TRUE(d.DefendantCounsel->Value());
    EXPECT_FALSE(d.PlaintiffCounsel->Value());
    EXPECT_EQ(QApplication::focusWidget(), d.DefendantCounsel->widget());
    // Back to the plaintiff: nothing to warn of.
    QTest::keyClick(d.DefendantCounsel->widget(), Qt::Key_Left);
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_TRUE(d.PlaintiffCounsel->Value());
    Unload(d);
}

// A window whose menu bar holds a command of its own beside its menus, as the
// income windows' "Impute Income", and the window that command opens.
class BarCommand : public VbForm {
public:
    static constexpr const char* FormName = "BarCommand";
    BarCommand()
        : VbForm(QStringLiteral("BarCommand"))
    {
        setDesign(0, 0, 6000, 4000);
        first = add<VbTextBox>(CtlSpec { QStringLiteral("First"), -1, { 100, 100, 1500, 285 } });
        second = add<VbTextBox>(CtlSpec { QStringLiteral("Second"), -1, { 100, 500, 1500, 285 } });
        file = addMenu(QStringLiteral("File"), QStringLiteral("File"));
        item = addMenuItem(QStringLiteral("Item"), QStringLiteral("Item"), file);
        command = add<VbMenu>(QStringLiteral("Command"), -1, menuBarWidget()->addAction(QStringLiteral("Command")));
    }
    VbTextBox *first, *second;
    VbMenu *file, *item, *command;
};

class Opened : public VbForm {
public:
    static constexpr const char* FormName = "Opened";
    Opened()
        : VbForm(QStringLiteral("Opened"))
    {
        setDesign(0, 0, 3000, 2000);
        add<VbTextBox>(CtlSpec { QStringLiteral("Text1"), -1, { 100, 100, 1500, 285 } });
    }
};

// Alt takes the focus to the menu bar; a choice made there gives it back to
// the box it came from, also when the choice opened a window that took the
// keyboard meanwhile: the focus stayed on the bar, and what was typed after
// the window closed went nowhere.
TEST(Controls, TheFocusComesBackFromTheMenuBarAfterAWindowOpenedFromIt)
{
    struct Case {
        const char* name;
        bool onTheBar; // the command stands on the bar, else in the File menu
    };
    for (const Case c : { Case { "command on the bar", true }, Case { "command in a menu", false } }) {
        ScriptedUi& u = freshUi();
        BarCommand& f = forms().get<BarCommand>();
        (c.onTheBar ? f.command : f.item)->onClick([]() { forms().get<Opened>().Show(true); });
        u.modalActions.push_back([](VbForm& opened) {
            opened.show();
            opened.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
            Unload(opened);
        });
        ASSERT_NO_FATAL_FAILURE(ShowActive(f)) << c.name;
        f.second->edit()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.second->edit(), Qt::Key_Alt, Qt::AltModifier);
        QMenuBar* bar = f.menuBarWidget();
        ASSERT_EQ(QApplication::focusWidget(), bar) << c.name;
        if (c.onTheBar) {
            QTest::keyClick(bar, Qt::Key_Right);
            QTest::keyClick(bar, Qt::Key_Return);
        } else {
            QTest::keyClick(bar, Qt::Key_Down);
            ASSERT_TRUE(QApplication::activePopupWidget()) << c.name;
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        }
        EXPECT_EQ(u.modalForms, std::vector<QString> { QStringLiteral("Opened") }) << c.name;
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f)) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), f.second->edit()) << c.name;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        EXPECT_EQ(f.second->Text(), QStringLiteral("12")) << c.name;
        Unload(f);
    }
}

// A window destroyed while one of its boxes has the focus: the toolkit hands
// the focus on as the boxes go, after the window's own part is gone, and the
// window's focus watchers (the menu bar's return) must hear nothing of it. (The address and undefined
// behaviour checks catch a watcher reading the gone window.)
TEST(Controls, AWindowDestroyedWithTheFocusInOneOfItsBoxes)
{
    freshUi();
    BarCommand& f = forms().get<BarCommand>();
    ASSERT_NO_FATAL_FAILURE(ShowActive(f));
    f.second->edit()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), f.second->edit());
    const QPointer<QWidget> box = f.second->edit();
    delete &f;
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// Alt marks the menu it takes the keyboard to, as the menu bar marks a menu
// that is open: the caret left the box and nothing on the bar showed where
// the keyboard had gone, or which menu Right and Left had reached.
TEST(Controls, AltMarksTheMenuTheKeyboardIsOn)
{
    freshUi();
    BarCommand& f = forms().get<BarCommand>();
    ASSERT_NO_FATAL_FAILURE(ShowActive(f));
    QMenuBar* bar = f.menuBarWidget();
    const QColor mark = bar->palette().color(QPalette::Highlight);
    const auto marked = [&](QAction* a) {
        const QImage face = bar->grab(bar->actionGeometry(a)).toImage();
        int pixels = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixelColor(x, y).rgb() == mark.rgb()) ++pixels;
        return pixels > face.width() * face.height() / 4;
    };
    QAction* file = f.file->action();
    QAction* command = f.command->action();
    EXPECT_FALSE(marked(file));
    f.second->edit()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.second->edit(), Qt::Key_Alt, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    EXPECT_TRUE(marked(file));
    EXPECT_FALSE(marked(command));
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_FALSE(marked(file));
    EXPECT_TRUE(marked(command));
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.second->edit());
    EXPECT_FALSE(marked(command));
    Unload(f);
}

// A frame in a frame, a picture holding a label, a label on the window.
class Nest : public VbForm {
public:
    static constexpr const char* FormName = "Nest";
    Nest()
        : VbForm(QStringLiteral("Nest"))
    {
        setDesign(0, 0, 6000, 4000);
        outer = add<VbFrame>(CtlSpec { QStringLiteral("Frame1"), -1, { 60, 60, 3000, 2000 } }, QStringLiteral("Outer"));
        inner = add<VbFrame>(CtlSpec { QStringLiteral("Frame2"), -1, { 60, 240, 2500, 1500 }, 8.25f, false, outer },
            QStringLiteral("Inner"));
        deep = add<VbLabel>(CtlSpec { QStringLiteral("Label1"), -1, { 60, 240, 1500, 240 }, 8.25f, false, inner },
            QStringLiteral("Deep"));
        picture = add<VbPictureBox>(CtlSpec { QStringLiteral("Picture1"), -1, { 3200, 60, 2000, 1000 } });
        held = add<VbLabel>(CtlSpec { QStringLiteral("Label2"), -1, { 60, 60, 1500, 240 }, 8.25f, false, picture },
            QStringLiteral("Held"));
        loose = add<VbLabel>(
            CtlSpec { QStringLiteral("Label3"), -1, { 3200, 2000, 1500, 240 } }, QStringLiteral("Loose"));
    }
    VbFrame *outer, *inner;
    VbPictureBox* picture;
    VbLabel *deep, *held, *loose;
};

// Recoloured, each container comes after every control it holds, whatever
// order the controls are named in; none is lost or repeated.
TEST(Controls, ContainersLastPutsEachContainerAfterWhatItHolds)
{
    freshUi();
    Nest& f = forms().get<Nest>();
    const std::vector<std::vector<VbControl*>> orders = {
        { f.outer, f.inner, f.deep, f.picture, f.held, f.loose },
        { f.loose, f.held, f.picture, f.deep, f.inner, f.outer },
        { f.inner, f.outer, f.picture, f.deep, f.loose, f.held },
        { f.picture, f.outer, f.held, f.inner, f.loose, f.deep },
        { f.outer, f.deep },
        { f.picture, f.held },
    };
    for (const auto& order : orders) {
        const std::vector<VbControl*> out = ContainersLast(order);
        std::string named;
        for (VbControl* c : order)
            named += c->name().toStdString() + ' ';
        SCOPED_TRACE(named);
        EXPECT_TRUE(std::is_permutation(out.begin(), out.end(), order.begin(), order.end()));
        for (std::size_t i = 0; i < out.size(); ++i)
            for (std::size_t j = i + 1; j < out.size(); ++j)
                EXPECT_FALSE(out[i]->widget()->isAncestorOf(out[j]->widget()))
                    << out[i]->name().toStdString() << " before " << out[j]->name().toStdString();
    }
    Unload(f);
}
}
