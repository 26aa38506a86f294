// The spousal support order sheet, its container toolbar and switch, and the
// child support sheet's grid totals.
#include "ScriptedUi.h"
#include "MouseClicks.h"
#include "SheetKeys.h"

#include "alimony/AlimonyWindowLinks.h"
#include "app/Form1.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "alimony/Form3.h"
#include "orders/Form14.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Starts each test with a fresh scripted user interface and both order sheets in Friend mode at
// Large size. The pointers are borrowed from the form registry, and the fixture does not delete
// them.
struct UssoFixture : ::testing::Test {
    ScriptedUi* u = nullptr;
    Form11* sheet = nullptr;
    MDIForm1* mdi = nullptr;

    void SetUp() override
    {
        // The order matters: the fresh interface comes before the forms are fetched, and the links
        // are emptied before UseOrderSheets so that nothing it installs is wiped. Modes and sizes
        // are in place by the time the two forms are asked for.
        u = &freshUi();
        orderLinks() = OrderLinks{};
        UseOrderSheets();
        ApplyUCSOFormSettings();
        ApplyUSSOFormSettings();
        auto& s = shared();
        s.UCSOFriendMode = s.USSOFriendMode = QStringLiteral("Friend");
        s.UCSOSheetSize = s.USSOSheetSize = QStringLiteral("Large");
        sheet = &forms().get<Form11>();
        mdi = &forms().get<MDIForm1>();
    }
    // A test may hang lambdas on the links that hold its own local variables by reference, as the
    // preview test does. Emptying the links keeps them from outliving those variables.
    void TearDown() override { orderLinks() = OrderLinks{}; }

    VbTextBox* box(const char* name) const { return sheet->ctl<VbTextBox>(QString::fromLatin1(name)); }
    // The captions named "t" form one control array, so the index alone tells them apart.
    VbControl* t(int index) const { return sheet->control(QStringLiteral("t"), index); }
};

TEST_F(UssoFixture, TableHoldsEveryControlOnce)
{
    int texts = 0, checks = 0, options = 0, limited = 0, labels = 0, lines = 0;
    QSet<QString> keys;
    for (const SheetRow& r : Form11Table().rows()) {
        // Name and index together identify a control. The name is lowered first, so two rows that
        // differ only in letter case count as the same control.
        const QString k = r.name.toLower() + QLatin1Char('/') + QString::number(r.index);
        EXPECT_FALSE(keys.contains(k)) << k.toStdString();
        keys.insert(k);
        ASSERT_NE(sheet->control(r.name, r.index), nullptr) << k.toStdString();
        if (r.kind == SheetCtl::Text || r.kind == SheetCtl::Area) ++texts;
        if (r.kind == SheetCtl::Check) ++checks;
        if (r.kind == SheetCtl::Option) ++options;
        if (r.kind == SheetCtl::Line) ++lines;
        // Only labels of the "t" array enter the count of 62; labels under other names are left
        // out.
        if (r.kind == SheetCtl::Label && r.name == u"t") ++labels;
        if (r.has(SheetFlag::WidthLimited)) ++limited;
    }
    EXPECT_EQ(texts, 62);
    EXPECT_EQ(checks, 10);
    EXPECT_EQ(options, 4);
    EXPECT_EQ(limited, 44);
    EXPECT_EQ(labels, 62);
    EXPECT_EQ(lines, 8);
    // Places in a frame are inside the frame; the lower type boxes stand
    // 30 twips above their row.
    EXPECT_FLOAT_EQ(box("CaseNo")->design().left, 60);
    EXPECT_FLOAT_EQ(box("Type2")->design().top, 12360);
    EXPECT_FLOAT_EQ(box("Amount2")->design().top, 12390);
    // The judge and the kinds of order end the tab order.
    const auto& rows = Form11Table().rows();
    // Counted from the end: OtherText, Judge, then four rows, the last of them Final. A control
    // added at the end of the table shifts these places.
    EXPECT_EQ(rows[rows.size() - 6].name, QStringLiteral("OtherText"));
    EXPECT_EQ(rows[rows.size() - 5].name, QStringLiteral("Judge"));
    EXPECT_EQ(rows.back().name, QStringLiteral("Final"));
    EXPECT_EQ(sheet->Caption(), QStringLiteral("Form11"));
    EXPECT_EQ(sheet->Save->Caption(), QStringLiteral("Save Data To File"));
    EXPECT_EQ(sheet->Font->Caption(), QStringLiteral("     Font"));
    EXPECT_EQ(sheet->PrintUSSO->Caption(), QStringLiteral("Preview and Print USSO"));
    EXPECT_EQ(sheet->Preparedefault->Caption(), QStringLiteral("Change Preparer's Default Name and Office"));
}

TEST_F(UssoFixture, RunUSSOShowsTheSpousalToolbarAndSheet)
{
    // The link is called on the next line, so an unset one must end the test here.
    ASSERT_TRUE(alimonyWindowLinks().runUSSO);
    alimonyWindowLinks().runUSSO();
    EXPECT_TRUE(!mdi->isHidden());
    EXPECT_TRUE(mdi->Picture2->Visible());
    EXPECT_FALSE(mdi->Picture1->Visible());
    EXPECT_TRUE(!sheet->isHidden());
    EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm11"));
    EXPECT_EQ(mdi->menuSheet(), sheet);
    // The parent is checked along with caption and place, because a button on Picture1 would be
    // hidden with that toolbar however right its caption is.
    for (auto [b, caption, left] : {std::tuple{mdi->ButtonPlus1, "Clear USSO", 1515.f},
             std::tuple{mdi->NoFriendUSSO, "Change Form To No Friend Of Court Services", 2970.f},
             std::tuple{mdi->ReturnALM, "Return To Alimony Report", 5640.f},
             std::tuple{mdi->ButtonPlus3, "Return To Data Entry Screen", 8610.f}}) {
        EXPECT_EQ(b->Caption(), QString::fromLatin1(caption));
        EXPECT_EQ(b->design().left, left);
        EXPECT_EQ(b->widget()->parentWidget(), mdi->Picture2->widget());
    }
    mdi->ReturnALM_Click();
    EXPECT_TRUE(sheet->isHidden());
    EXPECT_TRUE(mdi->isHidden());
}

// A zero award leaves "$0" in the support box; a click or double click at
// its left end took what was typed in front of it, "1500$0", which the order
// printed as typed. Entering it by the mouse selects the zero, as Tab does.
TEST_F(UssoFixture, AnAmountTypedAfterAClickIntoTheZeroSupportBoxReplacesIt)
{
    for (bool twice : {false, true}) {
        VbTextBox* b = box("SpouseSup");
        // Set again on each pass, since the first pass leaves "1500" in the box.
        b->setText(QStringLiteral("$0"));
        mdi->Show();
        sheet->Show();
        QWidget* top = sheet->window();
        top->activateWindow();
        // Keyboard focus is only given in an active window; without the wait the focus check below
        // could fail for reasons that have nothing to do with the box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        // Focus is parked in another box first, so that the click enters the support box. On the
        // second pass that box would otherwise still have the focus from the first.
        box("CaseNo")->edit()->setFocus();
        QLineEdit* edit = b->edit();
        // Three pixels from the left edge is in front of the "$0", where typed text would go if
        // the zero were not selected.
        const QPoint at(3, edit->height() / 2);
        if (twice) DoubleClick(edit, at);
        else QTest::mouseClick(edit, Qt::LeftButton, {}, at);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, QStringLiteral("1500"));
        EXPECT_EQ(b->Text(), QStringLiteral("1500")) << twice;
    }
}

// Fault mended: a box typed to its width limit becomes read-only, and the
// read-only box drew no caret: End, Home and the arrows moved a caret that
// could not be seen, to where the next Backspace deletes. The locked box
// shows its caret where the keys take it.
TEST_F(UssoFixture, ABoxLockedAtItsLimitShowsItsCaret)
{
    mdi->Show();
    sheet->Show();
    QWidget* top = sheet->window();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    VbTextBox* b = box("USSOPayer");
    QLineEdit* edit = b->edit();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    // The count of 200 only bounds the loop: if the box does not lock, the test fails at the next
    // check instead of running on forever.
    for (int i = 0; i < 200 && !b->Locked(); ++i) SendKey(b, Qt::Key_A, QStringLiteral("n"));
    ASSERT_TRUE(b->Locked());
    // The dark columns of the box's inside, its frame left out.
    const auto darkColumns = [edit]() {
        // The box is drawn into an image, so the test sees what a user would see and not just the
        // caret's position as a number.
        const QImage image = edit->grab().toImage();
        std::vector<int> columns;
        for (int x = 3; x < image.width() - 3; ++x)
            for (int y = 3; y < image.height() - 3; ++y)
                if (qGray(image.pixel(x, y)) < 100) {
                    // A column is noted once, at its first dark pixel. The list therefore rises
                    // from left to right and back() is the rightmost dark column.
                    columns.push_back(x);
                    break;
                }
        return columns;
    };
    // With the caret at the left end, the rightmost dark column belongs to the last letter. That
    // gives the mark the second picture is measured against.
    SendKey(b, Qt::Key_Home);
    ASSERT_TRUE(b->Locked());
    ASSERT_EQ(edit->cursorPosition(), 0);
    const std::vector<int> text = darkColumns();
    ASSERT_FALSE(text.empty());
    SendKey(b, Qt::Key_End);
    ASSERT_TRUE(b->Locked());
    ASSERT_EQ(edit->cursorPosition(), int(b->Text().size()));
    const std::vector<int> withCaret = darkColumns();
    ASSERT_FALSE(withCaret.empty());
    // The caret stands just after the last letter, where nothing else is dark.
    EXPECT_GT(withCaret.back(), text.back());
    // The upper bound of four pixels ties the new dark column to the end of the text, so a dark
    // spot elsewhere in the box does not pass for the caret.
    EXPECT_LE(withCaret.back(), text.back() + 4);
}

TEST_F(UssoFixture, SwitchThereAndBackKeepsEntries)
{
    box("SpouseSup")->setText(QStringLiteral("$1,000"));
    sheet->Standprovisionscheck->setValue(1);
    const QString designT10 = t(10)->Caption();
    // One button switches both ways, going by USSOFriendMode. Its caption names the form the next
    // click leads to, not the one on show.
    mdi->NoFriendUSSO->click();
    EXPECT_EQ(shared().USSOFriendMode, QStringLiteral("NoFriend"));
    EXPECT_EQ(mdi->NoFriendUSSO->Caption(), QStringLiteral("Change Form To Friend Of Court Services"));
    EXPECT_EQ(sheet->control(QStringLiteral("FriendHeader"), 2)->Caption(), QStringLiteral("NO FRIEND OF COURT SERVICES"));
    EXPECT_EQ(t(67)->Caption(), QStringLiteral("Both parties shall notiify each other in writing within 21 days of"));
    EXPECT_EQ(sheet->Standprovisionscheck->Caption(), QStringLiteral("Standard provisions have been modified (see item 8)."));
    // These three labels are emptied but stay visible, while the five after them are hidden with
    // their text. Switching back therefore has to write captions for the first group and show the
    // second.
    for (int i : {89, 88, 133}) {
        EXPECT_EQ(t(i)->Caption(), QString());
        EXPECT_TRUE(t(i)->Visible());
    }
    for (int i : {48, 11, 16, 17, 18}) EXPECT_FALSE(t(i)->Visible());
    mdi->NoFriendUSSO->click();
    EXPECT_EQ(shared().USSOFriendMode, QStringLiteral("Friend"));
    EXPECT_EQ(mdi->NoFriendUSSO->Caption(), QStringLiteral("Change Form To No Friend Of Court Services"));
    // The header comes back as a run of blanks, not as an empty caption, so a test for an empty
    // string would not match it.
    EXPECT_EQ(sheet->control(QStringLiteral("FriendHeader"), 2)->Caption(), QStringLiteral("        "));
    EXPECT_EQ(t(89)->Caption(), QStringLiteral("8. Fees."));
    EXPECT_NE(t(10)->Caption(), designT10); // the switch's own wording
    for (int i : {48, 11, 16, 17, 18}) EXPECT_TRUE(t(i)->Visible());
    EXPECT_EQ(box("SpouseSup")->Text(), QStringLiteral("$1,000"));
    EXPECT_EQ(sheet->Standprovisionscheck->Value(), 1);
}

TEST_F(UssoFixture, ClearUSSOEmptiesEveryInputOnYesOnly)
{
    // Every text and check box is filled first; a box that was empty from the start would count as
    // cleared below.
    for (const SheetRow& r : Form11Table().rows()) {
        VbControl* c = sheet->control(r.name, r.index);
        if (auto* tb = dynamic_cast<VbTextBox*>(c)) tb->setText(QStringLiteral("x"));
        if (auto* a = dynamic_cast<VbTextArea*>(c)) a->setText(QStringLiteral("x"));
        if (auto* cb = dynamic_cast<VbCheckBox*>(c)) cb->setValue(1);
    }
    // One option is enough: all four must be off at the end, so this one left on would give a
    // count of 3.
    sheet->ctl<VbOptionButton>(QStringLiteral("Final"))->setValue(true);
    // The reply is queued before the click, because the question is asked and answered while the
    // click is being handled.
    u->answers.push_back(QStringLiteral("No"));
    mdi->ButtonPlus1->click();
    EXPECT_EQ(box("County")->Text(), QStringLiteral("x"));
    u->answers.push_back(QStringLiteral("Yes"));
    mdi->ButtonPlus1->click();
    // Each cleared control adds one, so the sums must reach the table's own counts of 62, 10 and
    // 4. A control that Clear misses shows as a lower number.
    int texts = 0, checks = 0, options = 0;
    for (const SheetRow& r : Form11Table().rows()) {
        VbControl* c = sheet->control(r.name, r.index);
        if (auto* tb = dynamic_cast<VbTextBox*>(c)) texts += tb->Text().isEmpty();
        if (auto* a = dynamic_cast<VbTextArea*>(c)) texts += a->Text().isEmpty();
        if (auto* cb = dynamic_cast<VbCheckBox*>(c)) checks += cb->Value() == 0;
        if (auto* o = dynamic_cast<VbOptionButton*>(c)) options += !o->Value();
    }
    EXPECT_EQ(texts, 62);
    EXPECT_EQ(checks, 10);
    EXPECT_EQ(options, 4);
}

// A state of the sheets in which the width limits must hold. reduceThis shrinks this sheet;
// otherReducedAndRestored then shrinks and restores the child support sheet, which leaves the
// shared ratio at 1/0.86, about 1.163, while this sheet is still small. A limiter that went by the
// shared ratio would then weigh this sheet's text wrongly.
struct LimiterCase {
    const char* what;
    bool reduceThis;
    bool otherReducedAndRestored;
};

// Builds on the fixture's SetUp, so each case begins with a fresh sheet at Large size and the
// reductions of one do not add to the next.
class UssoLimiter : public UssoFixture, public ::testing::WithParamInterface<LimiterCase> {};

TEST_P(UssoLimiter, BoxesHeldToTheirRoomLess300)
{
    const LimiterCase& c = GetParam();
    if (c.reduceThis) sheet->Reduce->click();
    if (c.otherReducedAndRestored) {
        Form9& other = forms().get<Form9>();
        other.ZoomIn_Click();
        other.ZoomOut_Click();
        EXPECT_DOUBLE_EQ(shared().SheetReduceRatio, 1.0 / 0.86);
    }
    // Widths are in twips at full size and are the same for all three cases: what a box takes does
    // not follow its size on the screen. CaseNo has 2595 - 300 = 2295 twips, which is 153 pixels
    // at 15 twips each.
    for (auto [name, width] : {std::pair{"CaseNo", 2595}, std::pair{"County", 2070}, std::pair{"Payto3", 3162}}) {
        SCOPED_TRACE(name);
        VbTextBox* b = box(name);
        const int crossing = CrossingLength(width - 300);
        const int beeps = u->beeps;
        // The letter that crosses the limit is kept and locks the box; the five keys after it must
        // change nothing. The beep count rises by one in all, so the refused keys make no further
        // sound.
        for (int i = 0; i < crossing + 5; ++i) SendKey(b, Qt::Key_A, QStringLiteral("n"));
        EXPECT_EQ(b->Text().size(), crossing);
        EXPECT_TRUE(b->Locked());
        EXPECT_EQ(u->beeps, beeps + 1);
        // Backspace has to work in a locked box, or the user could not shorten the entry. It also
        // arms the beep again for the next time the limit is reached.
        SendKey(b, Qt::Key_Backspace);
        EXPECT_FALSE(b->Locked());
        EXPECT_EQ(sheet->TextFitBeepArmed(), 1);
    }
    // Boxes whose printed cell is narrower than the box take the cell's
    // room: the first line of other ending events what its label leaves of
    // the printed line, the payer, payee and pay-to their columns; the
    // others their box's width.
    const double label = std::max(Width9(QStringLiteral("[X] ")), Width9(QStringLiteral("[ ] ")))
        + Width9(QStringLiteral("Other (specify all other events) "));
    // The mark in front of the label counts at the wider of "[X] " and "[ ] ", so the room is the
    // same whether the box is ticked or not. For USSOPayer the limit is 2630 - 300 = 2330 twips.
    for (auto [name, room] : {std::pair{"Untilother1", 10800 - label}, std::pair{"Untilother2", 10260.0},
             std::pair{"USSOPayer", 2630.0}, std::pair{"USSOPayee", 2774.0}, std::pair{"Payto2", 3162.0},
             std::pair{"Type4", 2800.0}}) {
        SCOPED_TRACE(name);
        VbTextBox* b = box(name);
        const int crossing = CrossingLength(room - 300);
        for (int i = 0; i < crossing + 5; ++i) SendKey(b, Qt::Key_A, QStringLiteral("n"));
        EXPECT_EQ(b->Text().size(), crossing);
        EXPECT_TRUE(b->Locked());
    }
    // The boxes without the check take any length.
    VbTextBox* judge = box("Judge");
    for (int i = 0; i < 200; ++i) SendKey(judge, Qt::Key_A, QStringLiteral("n"));
    EXPECT_EQ(judge->Text().size(), 200);
    EXPECT_FALSE(judge->Locked());
}

INSTANTIATE_TEST_SUITE_P(Sizes, UssoLimiter,
    ::testing::Values(LimiterCase{"full", false, false}, LimiterCase{"reduced", true, false},
        LimiterCase{"reduced, other sheet restored", true, true}));

TEST_F(UssoFixture, LimiterIgnoresALaterScreenScale)
{
    // The scale is changed only after SetUp has fetched the sheet. The expected length is still
    // worked from the unscaled 2330 twips, so a limit that followed the current scale would fail
    // here.
    shared().HorizontalScale *= 1.5f;
    VbTextBox* b = box("USSOPayer");
    const int crossing = CrossingLength(2630 - 300);
    for (int i = 0; i < crossing + 3; ++i) SendKey(b, Qt::Key_A, QStringLiteral("n"));
    EXPECT_EQ(b->Text().size(), crossing);
}

// Fault mended: the first line of other ending events has the room its
// label leaves, weighed in the measuring box. Letters that came without a key
// (the box's menu pasting, a drop) were weighed before that box was set to
// the order font at 9 points: after "Reduce Sheet Size" it still had the
// reduced sheet's size, and the event took more than typing lets in.
TEST_F(UssoFixture, LettersWithoutAKeyAfterAResizeTakeTheRoomTypingHas)
{
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full size");
        if (reduced) sheet->Reduce->click();
        else sheet->Full->click();
        VbTextBox* b = box("Untilother1");
        // Both steps are needed: the round before leaves the box full and locked, and a read-only
        // line edit ignores a paste.
        b->setText(QString());
        b->setLocked(false);
        QGuiApplication::clipboard()->setText(QString(300, u'n'));
        b->edit()->paste();
        // The length is taken before the box is emptied for typing. Typing the same letter one key
        // at a time then gives the figure to compare with, so no width is written into the test.
        const qsizetype pasted = b->Text().size();
        b->setText(QString());
        b->setLocked(false);
        for (int i = 0; i < 300 && !b->Locked(); ++i) SendKey(b, Qt::Key_A, QStringLiteral("n"));
        EXPECT_EQ(pasted, b->Text().size());
    }
    sheet->Full->click();
}

TEST_F(UssoFixture, PreparerBlocksReachBothSheetsAndTheResultWindowOpensTheDialog)
{
    // The memory store is put in before the first SaveSetting, so the names stored below stay out
    // of the settings kept on the machine.
    setSettingsStore(makeMemorySettingsStore());
    auto store = [](const char* k, const char* v) {
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(k), QString::fromLatin1(v));
    };
    store("PreparerName", "A. Lawyer");
    store("PreparerCircuit", "6th");
    store("PlaintiffCounsel", "True");
    forms().get<Form3>().Change_Name->click();
    // find can come back empty, so it tells whether the click opened the dialog. A form asked for
    // with get is handed out by reference and would not show that.
    auto* dialog = dynamic_cast<Form14*>(forms().find(QStringLiteral("Form14")));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(forms().unload(*dialog, 0));
    // A deferred delete normally waits for the event loop, which does not run here, so it is
    // delivered by hand. The dialog pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (VbForm* s : {static_cast<VbForm*>(sheet), static_cast<VbForm*>(&forms().get<Form9>())}) {
        SCOPED_TRACE(s->Name().toStdString());
        EXPECT_EQ(s->ctl<VbTextBox>(QStringLiteral("PAttorney1"))->Text(), QStringLiteral("A. Lawyer"));
        EXPECT_EQ(s->ctl<VbTextBox>(QStringLiteral("Circuit"))->Text(), QStringLiteral("6th"));
    }
}

TEST_F(UssoFixture, WheelScrollsOneLineAndClosingAnsweredNoKeepsTheSheet)
{
    RunUSSO();
    sheet->Form_Activate();
    QScrollBar* bar = mdi->clientArea()->verticalScrollBar();
    // One notch of a common wheel is an angle delta of 120, and a negative one scrolls down. The
    // -960 below is eight notches in a single event, so only the sign may decide how far the sheet
    // moves.
    auto turn = [this](int delta) {
        const QPointF at(50, 50);
        QWheelEvent wheel(at, sheet->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(sheet, &wheel);
    };
    turn(-960); // a fast wheel: still one line
    EXPECT_EQ(bar->value(), bar->singleStep());
    turn(120);
    EXPECT_EQ(bar->value(), 0);
    // "No" refuses the question asked on closing: unload returns false and the form stays
    // registered, so its entries are still there.
    u->answers.push_back(QStringLiteral("No"));
    EXPECT_FALSE(forms().unload(*sheet, 0));
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form11")));
    EXPECT_EQ(u->messages.back().text, QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"));
}

TEST_F(UssoFixture, ReduceAndFullSizeAndFont)
{
    // OtherText must return to exactly this width. County is allowed 15 twips, one pixel at 96
    // dpi, as slack after being reduced and restored.
    const float full = sheet->OtherText->Width();
    const float countyWidth = box("County")->Width();
    sheet->Reduce->click();
    EXPECT_EQ(shared().USSOSheetSize, QStringLiteral("Small"));
    EXPECT_LT(sheet->OtherText->Width(), full);
    sheet->Reduce->click(); // once only
    sheet->Full->click();
    EXPECT_EQ(sheet->OtherText->Width(), full);
    EXPECT_NEAR(box("County")->Width(), countyWidth, 15);

    const float size = box("County")->FontSize();
    // Only one font answer is queued. The second click on Changefont finds none left, which stands
    // for a cancelled dialog.
    u->fontAnswers.push_back(QStringLiteral("Arial"));
    sheet->Changefont->click();
    EXPECT_EQ(shared().OrderFormFont.Name, QStringLiteral("Arial"));
    EXPECT_EQ(shared().OrderFormFont.Size, 9);
    EXPECT_EQ(box("County")->FontName(), QStringLiteral("Arial"));
    // The order font is held at 9 points, but the box keeps the size it had on the screen; only
    // the name of the font is taken over.
    EXPECT_EQ(box("County")->FontSize(), size);
    // Cancelled: nothing changes.
    sheet->Changefont->click();
    EXPECT_EQ(shared().OrderFormFont.Name, QStringLiteral("Arial"));
}

TEST_F(UssoFixture, PreviewPrintsTheFormOfTheModeWithBothToolbarsHidden)
{
    int withFriend = 0, without = 0;
    // Both printing links are replaced by counters, so the test sees the wrong form being printed
    // as well as the right one being left out. They hold the locals by reference and are dropped
    // in TearDown.
    orderLinks().printSpousalSupportOrder = [&withFriend](VbPreview&) { ++withFriend; };
    orderLinks().printSpousalSupportOrderNoFriend = [&without](VbPreview&) { ++without; };
    RunUSSO();
    // SetUp leaves the sheet in Friend mode, so one click brings it to the form without the friend
    // of the court.
    mdi->NoFriendUSSO->click();
    sheet->PrintUSSO->click();
    EXPECT_EQ(without, 1); // one pass
    EXPECT_EQ(withFriend, 0);
    EXPECT_TRUE(mdi->Picture1->widget()->isHidden());
    EXPECT_TRUE(mdi->Picture2->widget()->isHidden());
    EXPECT_TRUE(sheet->isHidden());
    EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm11"));
}

TEST_F(UssoFixture, ReturnToDataEntryFromTheSpousalSheet)
{
    RunUSSO();
    // The button is disabled first, so that finding it enabled afterwards proves the return to
    // data entry did it.
    mdi->ReturnALM->setEnabled(false);
    mdi->ButtonPlus3->click();
    EXPECT_TRUE(mdi->ReturnALM->Enabled());
    EXPECT_TRUE(sheet->isHidden());
    EXPECT_TRUE(mdi->isHidden());
}

// ---------------------------------------------------------------- grid totals

struct GridFixture : UssoFixture {
    Form9* cs = nullptr;
    void SetUp() override
    {
        // The base SetUp must run first: it makes the fresh interface and connects the order
        // sheets before Form9 is fetched.
        UssoFixture::SetUp();
        cs = &forms().get<Form9>();
    }
    // A grid box is named by its row and column, so "Support" and 3 give Support3. Copy 0 is the
    // grid on the sheet and copy 1 the one on the addendum.
    VbTextBox* g(const char* row, int col, int copy = 0) const
    {
        return cs->ctl<VbTextBox>(QLatin1String(row) + QString::number(col), copy);
    }
};

struct GridCase {
    int children, column;
    const char* support;
    const char* credit;
    const char* total;    // Total box (subtotal)
    const char* grand;    // Grand box
};

TEST_F(GridFixture, ColumnTotalsAndTheBenefitCreditFloor)
{
    // The credit is added to the support but cannot carry it past zero: 500 - 700 and -500 + 700
    // both end at $0, while -500 + 300 leaves -$200. A credit of the same sign simply adds up,
    // 1250 + 400 = 1650. In a column past the number of children Total stays blank, and Grand is
    // filled only in the rows where support and credit are both other than zero.
    const GridCase cases[] = {
        {6, 1, "500", "-700", "$500", "$0"},
        {6, 1, "500", "-300", "$500", "$200"},
        {6, 1, "-500", "700", "-$500", "$0"},
        {6, 1, "-500", "300", "-$500", "-$200"},
        {2, 4, "-500", "700", "", "$0"},
        {2, 4, "500", "-200", "", "$300"},
        {2, 4, "300", "", "", ""},
        {6, 2, "", "", "$0", "$0"},
        {6, 3, "$1,250", "400", "$1,250", "$1,650"},
        {1, 3, "0", "400", "", ""},
    };
    for (const GridCase& c : cases) {
        for (int copy : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.children << " children, column " << c.column << ", " << c.support
                                            << " and " << c.credit << ", copy " << copy);
            shared().MinorChildren = int16_t(c.children);
            g("Support", c.column, copy)->setText(QString::fromLatin1(c.support));
            g("SS", c.column, copy)->setText(QString::fromLatin1(c.credit));
            mdi->CalculateWS();
            EXPECT_EQ(g("Total", c.column, copy)->Text(), QString::fromLatin1(c.total));
            EXPECT_EQ(g("Grand", c.column, copy)->Text(), QString::fromLatin1(c.grand));
            // The run reads the entry but must leave it as typed, with its dollar sign and comma.
            EXPECT_EQ(g("Support", c.column, copy)->Text(), QString::fromLatin1(c.support));
            // The sheet lives through the whole table, so the entries are taken out again before
            // they can count in a later case.
            g("Support", c.column, copy)->setText(QString());
            g("SS", c.column, copy)->setText(QString());
        }
    }
}

// Fault mended: where the claimant pays and the credit for benefits on the
// claimant's own record brings the total to $0, the overnights "with payer"
// were the other party's, as if the other party paid; the credit pays the
// claimant's support, and the claimant stays the payer. The other party's own
// credit leaves the other party the payer as before.
TEST_F(GridFixture, ACreditThatPaysTheSupportLeavesThePayerThePayer)
{
    auto& s = shared();
    // The figures differ for each child and between the parties, so a number found in a box tells
    // whose it is: 100.5 is the other party's for the first child, 200 the claimant's.
    for (int i = 0; i < 7; ++i) {
        s.PayerChildNights[size_t(i)] = 100.f + float(i) + 0.5f;
        s.ClaimChildNights[size_t(i)] = 200.f + float(i);
    }
    const struct {
        const char *support, *credit, *grand, *nights;
    } rows[] = {
        {"-500", "700", "$0", " 200"},
        {"-500", "500", "$0", " 200"},
        {"-500", "300", "-$200", " 200"},
        {"500", "-700", "$0", " 100.5"},
        {"500", "-300", "$200", " 100.5"},
        {"0", "", "$0", " 100.5"},
    };
    s.MinorChildren = 1;
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.support << " and " << r.credit);
        g("Support", 1)->setText(QString::fromLatin1(r.support));
        g("SS", 1)->setText(QString::fromLatin1(r.credit));
        mdi->CalculateWS();
        EXPECT_EQ(g("Grand", 1)->Text(), QString::fromLatin1(r.grand));
        EXPECT_EQ(cs->ctl<VbTextBox>(QStringLiteral("OChild1"))->Text(), QString::fromLatin1(r.nights));
    }
}

TEST_F(GridFixture, BadEntriesCountZeroAndAreEmptied)
{
    shared().MinorChildren = 1;
    g("Support", 1)->setText(QStringLiteral("$1,250"));
    // Four ways an entry can fail: letters, a lone dollar sign, a lone minus, and a number too
    // large for single precision, whose limit is about 3.4E+38. Each counts as zero, so Grand
    // stays at the $1,250 of the one good entry.
    g("Adj", 1)->setText(QStringLiteral("abc"));
    g("OrdMed", 1)->setText(QStringLiteral("$"));
    g("Care", 1)->setText(QStringLiteral("-"));
    g("Other", 1)->setText(QStringLiteral("1e39"));
    mdi->CalculateWS();
    EXPECT_EQ(g("Support", 1)->Text(), QStringLiteral("$1,250"));
    for (const char* row : {"Adj", "OrdMed", "Care", "Other"}) EXPECT_EQ(g(row, 1)->Text(), QString()) << row;
    EXPECT_EQ(g("Grand", 1)->Text(), QStringLiteral("$1,250"));
    // Totals past the single range stop at its edge, never "Inf".
    for (const char* row : {"Support", "Adj", "OrdMed", "Care"}) g(row, 1)->setText(QStringLiteral("3E+38"));
    mdi->CalculateWS();
    EXPECT_FALSE(g("Grand", 1)->Text().contains(QLatin1String("nf")));
    EXPECT_TRUE(g("Grand", 1)->Text().startsWith(QLatin1String("$340,282,3")));
}

TEST_F(GridFixture, CaseNumberCaptionsAndOvernights)
{
    auto& s = shared();
    Form1& caseWindow = forms().get<Form1>();
    // An empty case number must be copied too; if the copy were skipped, "old" would stay on the
    // sheet.
    caseWindow.CaseNumber->setText(QString());
    cs->ctl<VbTextBox>(QStringLiteral("CaseNo"))->setText(QStringLiteral("old"));
    for (int i = 0; i < 7; ++i) {
        s.PayerChildNights[size_t(i)] = 100.f + float(i) + 0.5f;
        s.ClaimChildNights[size_t(i)] = 200.f + float(i);
    }
    // N 0: labels and overnights stay, the addendum is still totalled.
    s.MinorChildren = 0;
    g("Support", 1, 1)->setText(QStringLiteral("500"));
    g("SS", 1, 1)->setText(QStringLiteral("-200"));
    mdi->CalculateWS();
    EXPECT_EQ(cs->ctl<VbTextBox>(QStringLiteral("CaseNo"))->Text(), QString());
    EXPECT_EQ(cs->control(QStringLiteral("t"), 110)->Caption(), QStringLiteral("Child 1 - Name"));
    EXPECT_EQ(g("Grand", 1, 1)->Text(), QStringLiteral("$300"));
    EXPECT_EQ(s.WorkingChildCount, 0);

    // N 3: column 3 at exactly 0 takes the other party's nights, at -1 the claimant's.
    s.MinorChildren = 3;
    g("Support", 1)->setText(QStringLiteral("999"));
    // With three children, column 3 decides the payer for all of them. At -1 the second child
    // shows the claimant's 201, although column 2 has no entry and column 1 still holds 999.
    g("Support", 3)->setText(QStringLiteral("0"));
    mdi->CalculateWS();
    EXPECT_EQ(cs->ctl<VbTextBox>(QStringLiteral("OChild1"))->Text(), QStringLiteral(" 100.5"));
    EXPECT_EQ(cs->ctl<VbTextBox>(QStringLiteral("OChild3"))->Text(), QStringLiteral(" 102.5"));
    EXPECT_EQ(cs->ctl<VbTextBox>(QStringLiteral("OChild4"))->Text(), QString());
    EXPECT_EQ(g("Grand", 1)->Text(), QStringLiteral("$999"));
    g("Support", 3)->setText(QStringLiteral("-1"));
    mdi->CalculateWS();
    EXPECT_EQ(cs->ctl<VbTextBox>(QStringLiteral("OChild2"))->Text(), QStringLiteral(" 201"));
    // After the run the container holds the addendum's totals, copy 0 keeps its own.
    EXPECT_FLOAT_EQ(mdi->VarGrand[0], 300.f);
    EXPECT_EQ(g("Grand", 1, 0)->Text(), QStringLiteral("$999"));

    // Row n - 1 holds the captions for n children, youngest first; a null entry means the label
    // must be blank.
    const char* const captions[6][6] = {
        {"Child 1 - Name", nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Child 1 (Youngest) - Name", "Child 2 (Oldest) - Name", nullptr, nullptr, nullptr, nullptr},
        {"Child 1 (Youngest) - Name", "Child 2 (Middle) - Name", "Child 3 (Oldest) - Name", nullptr, nullptr, nullptr},
        {"Child 1 (Youngest) - Name", "Child 2 (2nd Youngest) - Name", "Child 3 (2nd Oldest) - Name",
            "Child 4 (Oldest) - Name", nullptr, nullptr},
        {"Child 1 (Youngest) - Name", "Child 2 (2nd Youngest) - Name", "Child 3 (Middle) - Name",
            "Child 4 (2nd Oldest) - Name", "Child 5 (Oldest) - Name", nullptr},
        {"Child 1 (Youngest) - Name", "Child 2 (2nd Youngest) - Name", "Child 3 (3rd Youngest) - Name",
            "Child 4 (3rd Oldest) - Name", "Child 5 (2nd Oldest) - Name", "Child 6 (Oldest) - Name"},
    };
    // Indexes in the "t" array of the labels for children 1 to 6. They do not rise in order, so a
    // label cannot be found by counting up from the first.
    const int labels[6] = {110, 33, 31, 40, 39, 184};
    // Seven goes one past the six places on the sheet: the working count still becomes 7, but the
    // captions and overnights stay those of six. The first round, one child after three, also
    // shows that boxes filled earlier are emptied.
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        s.MinorChildren = int16_t(n);
        mdi->CalculateWS();
        EXPECT_EQ(s.WorkingChildCount, n);
        const int k = std::min(n, 6);
        for (int i = 0; i < 6; ++i) {
            const QString caption = cs->control(QStringLiteral("t"), labels[i])->Caption();
            if (captions[k - 1][i]) EXPECT_EQ(caption, QString::fromLatin1(captions[k - 1][i]));
            else EXPECT_TRUE(caption.trimmed().isEmpty());
            // The overnights box must be empty exactly when the child is past the count, so a box
            // wrongly left blank fails as well as one wrongly filled.
            EXPECT_EQ(cs->ctl<VbTextBox>(QStringLiteral("OChild%1").arg(i + 1))->Text().isEmpty(), i >= k);
        }
    }
}

} // namespace
