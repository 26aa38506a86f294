// The child support order sheet: its table, deviation boxes, width limiter,
// size and font commands, preview, quitting and the road onto it.
#include "ScriptedUi.h"
#include "SheetKeys.h"

#include "childsupport/ResultWindowLinks.h"
#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"
#include "orders/TextAreaLines.h"
#include "reports/FormVS.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontInfo>
#include <QListWidget>
#include <QTimer>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QDropEvent>
#include <functional>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QRectF>
#include <QSet>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct SheetFixture : ::testing::Test {
    ScriptedUi* u = nullptr;
    Form9* sheet = nullptr;

    void SetUp() override
    {
        u = &freshUi();
        orderLinks() = OrderLinks{};
        ApplyUCSOFormSettings();
        shared().UCSOFriendMode = QStringLiteral("Friend");
        shared().UCSOSheetSize = QStringLiteral("Large");
        sheet = &forms().get<Form9>();
    }
    void TearDown() override { orderLinks() = OrderLinks{}; }

    // The sheet on screen in its container, its font changed by its command.
    void showInFace(const char* face)
    {
        forms().get<MDIForm1>().Show();
        sheet->Show();
        u->fontAnswers.push_back(QString::fromLatin1(face));
        sheet->ChangeFont_Click();
    }
    // The friend-of-the-court form or the other, by the container's command.
    static void setNoFriend(bool noFriend)
    {
        if ((shared().UCSOFriendMode == QStringLiteral("NoFriend")) != noFriend)
            forms().get<MDIForm1>().NoFriendCommand_Click();
    }

    VbTextBox* box(const char* name, int index = -1) const
    {
        return sheet->ctl<VbTextBox>(QString::fromLatin1(name), index);
    }
    static void typeChar(VbTextBox* b, QChar c) { SendKey(b, Qt::Key_A, QString(c)); }
};

TEST_F(SheetFixture, TableHoldsEveryInputControlOnceAndTheSheetHasThem)
{
    const SheetTable& t = Form9Table();
    int texts = 0, checks = 0, options = 0, limited = 0, max125 = 0;
    QSet<QString> keys;
    for (const SheetRow& r : t.rows()) {
        const QString key = r.name.toLower() + QLatin1Char('/') + QString::number(r.index);
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
        VbControl* c = sheet->control(r.name, r.index);
        ASSERT_NE(c, nullptr) << key.toStdString();
        switch (r.kind) {
        case SheetCtl::Text: ++texts; EXPECT_TRUE(dynamic_cast<VbTextBox*>(c)); break;
        case SheetCtl::Area: ++texts; EXPECT_TRUE(dynamic_cast<VbTextArea*>(c)); break;
        case SheetCtl::Check: ++checks; EXPECT_TRUE(dynamic_cast<VbCheckBox*>(c)); break;
        case SheetCtl::Option: ++options; EXPECT_TRUE(dynamic_cast<VbOptionButton*>(c)); break;
        default: break;
        }
        if (r.has(SheetFlag::WidthLimited)) ++limited;
        if (r.has(SheetFlag::Max125)) ++max125;
    }
    EXPECT_EQ(texts, 179);
    EXPECT_EQ(checks, 46);
    EXPECT_EQ(options, 4);
    EXPECT_EQ(limited, 40);
    EXPECT_EQ(max125, 10);
}

TEST_F(SheetFixture, DesignStateAtLoad)
{
    EXPECT_EQ(sheet->Caption(), QStringLiteral("Michign UCSO"));
    // Grid shading and locks: columns 1 to 5 of the computed rows refuse typing.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(box("Total", 0) == nullptr, true);
        const auto* total = sheet->ctl<VbTextBox>(QStringLiteral("Total%1").arg(k), 0);
        const auto* grand = sheet->ctl<VbTextBox>(QStringLiteral("Grand%1").arg(k), 0);
        EXPECT_EQ(total->Locked(), k <= 5);
        EXPECT_EQ(grand->Locked(), k <= 5);
        EXPECT_EQ(total->BackColor(), VbColor(0xFFFFC0));
        EXPECT_FALSE(sheet->ctl<VbTextBox>(QStringLiteral("Care%1").arg(k), 1)->Locked());
        EXPECT_FALSE(sheet->ctl<VbTextBox>(QStringLiteral("Other%1").arg(k), 1)->Locked());
        EXPECT_TRUE(sheet->ctl<VbTextBox>(QStringLiteral("Support%1").arg(k), 1)->Locked());
    }
    EXPECT_EQ(box("AnnualOrdMed", 0)->Text(), QStringLiteral("$200 per year per child times the party's percentage"));
    EXPECT_EQ(box("AnnualOrdMed2")->Text(), QStringLiteral("$200 per year per child times the party's percentage"));
    EXPECT_EQ(box("AnnualOrdMed", 1)->Text(), QStringLiteral("$200 per year per child"));
    EXPECT_TRUE(sheet->Frame13->Visible());
    for (const char* o : {"ExParte", "Temp", "Mod", "Final"})
        EXPECT_FALSE(sheet->ctl<VbOptionButton>(QString::fromLatin1(o))->Value());
    // The 126th character is refused.
    VbTextBox* post = box("PostText1");
    post->edit()->setFocus();
    for (int i = 0; i < 130; ++i) typeChar(post, u'x');
    EXPECT_EQ(post->Text().size(), 125);
    // A typed double quote becomes an apostrophe.
    VbTextBox* judge = box("Judge");
    SendKey(judge, Qt::Key_QuoteDbl, QStringLiteral("\""));
    EXPECT_EQ(judge->Text(), QStringLiteral("'"));
    // Controls inside frames stand at their sheet places.
    EXPECT_FLOAT_EQ(box("Exemption")->design().left, 6870 - 360);
    EXPECT_FLOAT_EQ(box("PIns", 1)->design().top, 57240 - 48900);
}

TEST_F(SheetFixture, DeviationBoxesKeepOneStateByClickAndByCode)
{
    VbCheckBox* boxes[3] = {sheet->DeviationServed, sheet->Modified, sheet->Provisions};
    for (int i = 0; i < 3; ++i) {
        for (bool byCode : {false, true}) {
            SCOPED_TRACE(testing::Message() << "box " << i << (byCode ? " by code" : " by click"));
            if (byCode) boxes[i]->setValue(1);
            else boxes[i]->box()->click();
            for (VbCheckBox* b : boxes) EXPECT_EQ(b->Value(), 1);
            EXPECT_FALSE(sheet->Frame13->Visible());
            if (byCode) boxes[i]->setValue(0);
            else boxes[i]->box()->click();
            for (VbCheckBox* b : boxes) EXPECT_EQ(b->Value(), 0);
            EXPECT_TRUE(sheet->Frame13->Visible());
        }
    }
}

struct LimiterCase {
    const char* what;
    bool reduce;
    double ratioWhileSmall; // 0: as the reduction left it
    float horizontalScale;  // 0: as fitted
};

class LimiterTest : public SheetFixture, public ::testing::WithParamInterface<LimiterCase> {};

TEST_P(LimiterTest, PlaintiffBoxIsHeldToItsDesignWidth)
{
    const LimiterCase& c = GetParam();
    if (c.reduce) sheet->ZoomIn_Click();
    if (c.ratioWhileSmall != 0) shared().SheetReduceRatio = c.ratioWhileSmall;
    if (c.horizontalScale != 0) shared().HorizontalScale = c.horizontalScale;
    const int crossing = CrossingLength(4965 - 300);

    // A text written by code is checked at its first key only, silently: the
    // flag is not armed after load.
    VbTextBox* other = box("Plaintiff2");
    other->setText(QString(crossing + 5, u'n'));
    EXPECT_FALSE(other->Locked());
    typeChar(other, u'n');
    EXPECT_TRUE(other->Locked());
    EXPECT_EQ(other->Text().size(), crossing + 5);
    EXPECT_EQ(u->beeps, 0);

    VbTextBox* p1 = box("Plaintiff1");
    for (int i = 0; i < crossing + 10; ++i) typeChar(p1, u'n');
    // The character that crossed the limit stays; the next key is refused.
    EXPECT_EQ(p1->Text().size(), crossing);
    EXPECT_TRUE(p1->Locked());
    EXPECT_EQ(u->beeps, 1);
    // Delete and arrows keep the lock.
    SendKey(p1, Qt::Key_Delete);
    SendKey(p1, Qt::Key_Left);
    SendKey(p1, Qt::Key_Right);
    EXPECT_TRUE(p1->Locked());
    EXPECT_EQ(p1->Text().size(), crossing);
    EXPECT_EQ(u->beeps, 1);
    // Backspace unlocks and deletes; the text fits again, so typing goes on
    // until the next crossing, with its own beep.
    SendKey(p1, Qt::Key_Backspace);
    EXPECT_FALSE(p1->Locked());
    EXPECT_EQ(p1->Text().size(), crossing - 1);
    typeChar(p1, u'n');
    typeChar(p1, u'n');
    EXPECT_TRUE(p1->Locked());
    EXPECT_EQ(p1->Text().size(), crossing);
    EXPECT_EQ(u->beeps, 2);
}

// A paste is held to the limit typing has: 300 pasted characters printed
// over the "V", across the defendant's box and off the page.
TEST_P(LimiterTest, PasteIsHeldToTheLimitTypingHas)
{
    const LimiterCase& c = GetParam();
    if (c.reduce) sheet->ZoomIn_Click();
    if (c.ratioWhileSmall != 0) shared().SheetReduceRatio = c.ratioWhileSmall;
    if (c.horizontalScale != 0) shared().HorizontalScale = c.horizontalScale;
    const double limit = 4965 - 300;
    struct Paste {
        const char* what;
        QString before;
        int caret;
        int pasted;
        bool cut;
        int selected = 0; // characters after the caret the paste replaces
    };
    const Paste pastes[] = {
        { "into the empty box", QString(), 0, 300, true },
        { "after typed text", QStringLiteral("Jane "), 5, 300, true },
        // Into the middle: the text after the caret counts in the width.
        { "before typed text", QStringLiteral("WWWW"), 0, 300, true },
        { "a few characters that fit", QStringLiteral("ab"), 2, 4, false },
        // Over a selection: no more characters than the box held, but wider
        // ones, still printed past the box.
        { "over the whole text, as many characters", QString(100, u'i'), 0, 100, true, 100 },
        { "over part of the text", QStringLiteral("ab") + QString(60, u'i') + QStringLiteral("cd"), 2, 60, true, 60 },
        { "over a selection, characters that fit", QStringLiteral("abcdef"), 1, 4, false, 4 },
    };
    for (const Paste& p : pastes) {
        SCOPED_TRACE(p.what);
        ASSERT_LE(Width9(p.before), limit);
        QString before = p.before;
        // Typing the characters one by one, over the selection, takes each
        // while the text before it fits.
        QString expected = before.remove(p.caret, p.selected);
        before = p.before;
        int taken = 0;
        while (taken < p.pasted && Width9(expected) <= limit) expected.insert(p.caret + taken++, u'n');
        ASSERT_EQ(taken == p.pasted, !p.cut);

        VbTextBox* p1 = box("Plaintiff1");
        p1->setText(before);
        p1->setLocked(false);
        p1->edit()->setFocus();
        p1->edit()->setCursorPosition(p.caret);
        if (p.selected > 0) p1->edit()->setSelection(p.caret, p.selected);
        const int beeps = u->beeps;
        QGuiApplication::clipboard()->setText(QString(p.pasted, u'n'));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(p1->edit(), &press);
        EXPECT_EQ(p1->Text(), expected);
        EXPECT_EQ(p1->edit()->cursorPosition(), p.caret + taken);
        EXPECT_EQ(u->beeps, beeps + (p.cut ? 1 : 0));
    }
}

// A paste cut at the limit keeps whole letters: cut between the two halves
// of an emoji or of a rarer Chinese letter ("\U00020BB7" of a Yoshida), the
// box and the order showed a broken character and the case file a "?"; cut
// between a Thai letter and its marks, the marks were gone. The letter that
// crosses the limit stays whole, as a typed one does.
TEST_F(SheetFixture, APasteCutAtTheLimitKeepsWholeLetters)
{
    const double limit = 4965 - 300;
    const struct {
        const char* what;
        QString letter; // repeated far past the box
    } pastes[] = {
        { "emoji", QString::fromUtf8("\U0001F600") },
        { "a letter beyond the basic plane", QString::fromUtf8("\U00020BB7\u7530") },
        { "Thai with its marks", QString::fromUtf8("\u0E01\u0E34\u0E48") },
        { "letters and marks typed apart", QString::fromUtf8("Nguye\u0302\u0303n ") },
        { "a letter then an emoji", QString::fromUtf8("W\U0001F600") },
    };
    for (const auto& p : pastes) {
        for (const QString& before : { QString(), QStringLiteral("i") }) {
            SCOPED_TRACE(std::string(p.what) + (before.isEmpty() ? "" : ", after a letter"));
            const QString paste = p.letter.repeated(200);
            VbTextBox* p1 = box("Plaintiff1");
            p1->setText(before);
            p1->setLocked(false);
            p1->edit()->setFocus();
            p1->edit()->setCursorPosition(int(before.size()));
            const int beeps = u->beeps;
            QGuiApplication::clipboard()->setText(paste);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::sendEvent(p1->edit(), &press);
            ASSERT_TRUE(p1->Text().startsWith(before));
            const QString kept = p1->Text().mid(before.size());
            ASSERT_TRUE(paste.startsWith(kept));
            EXPECT_LT(kept.size(), paste.size());
            EXPECT_EQ(u->beeps, beeps + 1);
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, paste);
            letters.setPosition(kept.size());
            EXPECT_TRUE(letters.isAtBoundary()) << kept.size();
            // As much as typing takes: the text before the last letter fits.
            letters.toPreviousBoundary();
            EXPECT_LE(Width9(before + paste.left(letters.position())), limit);
            EXPECT_GT(Width9(p1->Text()), limit);
            EXPECT_EQ(p1->edit()->cursorPosition(), p1->Text().size());
        }
    }
}

// A box already past its limit (typed to its end, opened from a case, in a
// wider face) takes nothing from a paste that raises no key (the box's own
// menu): the selection it would have replaced stays.
TEST_F(SheetFixture, PasteIntoABoxPastItsLimitLeavesItsText)
{
    const QString full(CrossingLength(4965 - 300) + 5, u'n');
    const struct {
        const char* name;
        int selected;
    } rows[] = { { "Plaintiff1", 0 }, { "Plaintiff2", 3 } };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.selected);
        VbTextBox* b = box(r.name);
        b->setText(full);
        b->setLocked(false);
        b->edit()->setCursorPosition(4);
        if (r.selected > 0) b->edit()->setSelection(4, r.selected);
        const int beeps = u->beeps;
        QGuiApplication::clipboard()->setText(QStringLiteral("abcd"));
        b->edit()->paste();
        EXPECT_EQ(b->Text().toStdString(), full.toStdString());
        EXPECT_EQ(u->beeps, beeps + 1);
    }
}

// The limiter's own correction is the text the next edit starts from (Qt
// signals the refused edit's change after it): a second paste, over a
// selection, is measured against the box's text, not the refused one.
TEST_F(SheetFixture, APasteAfterARefusedOneIsRefusedToo)
{
    const QString full(CrossingLength(4965 - 300) + 5, u'n');
    VbTextBox* b = box("Plaintiff3");
    b->setText(full);
    b->setLocked(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("abcd"));
    for (int selected : {0, 3}) {
        SCOPED_TRACE(selected);
        b->edit()->setCursorPosition(4);
        if (selected > 0) b->edit()->setSelection(4, selected);
        const int beeps = u->beeps;
        b->edit()->paste();
        EXPECT_EQ(b->Text().toStdString(), full.toStdString());
        EXPECT_EQ(u->beeps, beeps + 1);
    }
}

// Letters that reach the box with no key of their own (an input method's or
// a dead key's commit, a drop, the box's menu pasting one letter) are held
// to the limit typing has: a name typed through a Chinese input method, each
// letter committed alone, ran on past the box and over the printed cell.
TEST_F(SheetFixture, LettersArrivingWithoutAKeyAreHeldToTheLimitTypingHas)
{
    const int crossing = CrossingLength(4965 - 300);
    const struct {
        const char* what;
        std::function<void(QLineEdit*)> insert;
    } routes[] = {
        { "an input method's commit", [](QLineEdit* e) {
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("n"));
             QCoreApplication::sendEvent(e, &commit);
         } },
        { "a drop", [](QLineEdit* e) {
             QMimeData data;
             data.setText(QStringLiteral("n"));
             const QPoint end(e->width() - 2, e->height() / 2);
             QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(e, &enter);
             QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(e, &drop);
         } },
        { "the box's menu pasting a letter", [](QLineEdit* e) {
             QGuiApplication::clipboard()->setText(QStringLiteral("n"));
             e->paste();
         } },
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.what);
        VbTextBox* p1 = box("Plaintiff1");
        p1->setText(QString());
        p1->setLocked(false);
        p1->edit()->setFocus();
        for (int i = 0; i < crossing + 10; ++i) {
            p1->edit()->end(false);
            r.insert(p1->edit());
        }
        EXPECT_EQ(p1->Text().size(), crossing);
        EXPECT_GT(u->beeps, 0);
    }
}

// A text dragged onto a box from the order's Other box is moved: the Other
// box deletes it once the drop is taken. A box that keeps only part of it
// (cut at the printed width or at the line's length) or none of it lost the
// rest from both boxes; such a drop is now a copy, and a drop taken whole
// stays a move.
TEST_F(SheetFixture, ADropTakenInPartLeavesTheRestWhereItCameFrom)
{
    const int crossing = CrossingLength(4965 - 300);
    const struct {
        const char* what;
        const char* name;
        QString before;
        QString dropped;
        bool whole;
    } drops[] = {
        { "a name that fits", "Plaintiff1", QString(), QStringLiteral("Jane Doe"), true },
        { "a line cut at the printed width", "Plaintiff1", QStringLiteral("Jane "), QString(crossing + 20, u'n'), false },
        { "onto a box already past its width", "Plaintiff2", QString(crossing + 5, u'n'), QStringLiteral("Doe"), false },
        { "a line cut at its length", "PostText1", QString(), QString(200, u'i'), false },
        { "a line within its length", "PostText1", QString(), QString(100, u'i'), true },
    };
    for (const auto& d : drops) {
        SCOPED_TRACE(d.what);
        VbTextBox* b = box(d.name);
        b->setText(d.before);
        b->setLocked(false);
        QLineEdit* e = b->edit();
        const QPoint end(e->width() - 2, e->height() / 2);
        e->setCursorPosition(int(d.before.size()));
        QMimeData data;
        data.setText(d.dropped);
        // Either is offered, as a box of several lines offers them; Shift
        // proposes the move wherever the platform's drag would not.
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(end, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(e, &enter);
        QDropEvent drop(QPointF(end), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
        QCoreApplication::sendEvent(e, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_TRUE(b->Text().startsWith(d.before));
        if (d.whole) EXPECT_EQ(b->Text(), d.before + d.dropped);
        else EXPECT_LT(b->Text().size(), d.before.size() + d.dropped.size());
        EXPECT_EQ(drop.dropAction(), d.whole ? Qt::MoveAction : Qt::CopyAction);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LimiterTest,
    ::testing::Values(LimiterCase{"full size", false, 0, 0}, LimiterCase{"reduced", true, 0, 0},
        LimiterCase{"reduced, the other sheet back at full size", true, 1.0 / 0.86, 0},
        LimiterCase{"another horizontal scale", false, 0, 1.28f}),
    [](const auto& info) { return std::to_string(info.index); });

struct Geometry {
    float left, top, width, height, font;
    bool operator==(const Geometry&) const = default;
};

TEST_F(SheetFixture, ReduceAndFullSizeGiveTheFittedSheetBack)
{
    std::vector<Geometry> before;
    for (VbControl* c : sheet->controls())
        before.push_back({c->Left(), c->Top(), c->Width(), c->Height(), c->hasFont() ? c->FontSize() : 0});
    auto* line = sheet->ctl<VbLine>(QStringLiteral("L"), 6);
    const float lineX2 = line->X2;
    const float full = sheet->OtherText->Width();

    sheet->ZoomOut_Click(); // at full size: nothing
    EXPECT_EQ(shared().UCSOSheetSize, QStringLiteral("Large"));
    EXPECT_EQ(shared().SheetReduceRatio, 0.0);

    sheet->ZoomIn_Click();
    EXPECT_EQ(shared().UCSOSheetSize, QStringLiteral("Small"));
    EXPECT_EQ(shared().SheetReduceRatio, 0.86);
    // The empty box measures the sample sentence: 11 pixels wide at full size,
    // 9 reduced (8.25 x 0.86 points).
    QFont big(QStringLiteral("Tahoma")), small(QStringLiteral("Tahoma"));
    big.setPixelSize(11);
    small.setPixelSize(9);
    const QString sample = QString::fromLatin1(kUCSOReduceSample);
    const double ratio = QFontMetricsF(small).horizontalAdvance(sample) / QFontMetricsF(big).horizontalAdvance(sample);
    const double expected = 340 + ratio * (full - 340);
    for (VbTextArea* a : {sheet->OtherText, sheet->Reason[0], sheet->Reason[1], sheet->Reason[2]})
        EXPECT_NEAR(a->Width(), expected, 0.01);
    EXPECT_FLOAT_EQ(line->X2, lineX2 * 0.86f);
    EXPECT_TRUE(sheet->isVisible() || sheet->isHidden() == false);
    EXPECT_EQ(sheet->Top(), 0);
    const float reducedLeft = box("Payee")->Left();
    sheet->ZoomIn_Click(); // once only
    EXPECT_EQ(box("Payee")->Left(), reducedLeft);

    sheet->ZoomOut_Click();
    EXPECT_EQ(shared().UCSOSheetSize, QStringLiteral("Large"));
    EXPECT_DOUBLE_EQ(shared().SheetReduceRatio, 1.0 / 0.86);
    size_t i = 0;
    for (VbControl* c : sheet->controls()) {
        Geometry now{c->Left(), c->Top(), c->Width(), c->Height(), c->hasFont() ? c->FontSize() : 0};
        // The reduction's measuring surface keeps the font it measured with.
        if (c == sheet->Picture2) now.font = before[i].font;
        EXPECT_EQ(now, before[i]) << c->name().toStdString() << "(" << c->index() << ")";
        ++i;
    }
    EXPECT_EQ(line->X2, lineX2);
    for (VbTextArea* a : {sheet->OtherText, sheet->Reason[0], sheet->Reason[1], sheet->Reason[2]})
        EXPECT_EQ(a->Width(), full);
}

TEST_F(SheetFixture, ReductionMeasuresAWideOtherText)
{
    const QString text(400, u'm');
    sheet->OtherText->setText(text);
    const float full = sheet->OtherText->Width();
    sheet->ZoomIn_Click();
    QFont big(QStringLiteral("Tahoma")), small(QStringLiteral("Tahoma"));
    big.setPixelSize(11);
    small.setPixelSize(9);
    const double ratio = QFontMetricsF(small).horizontalAdvance(text) / QFontMetricsF(big).horizontalAdvance(text);
    EXPECT_NEAR(sheet->OtherText->Width(), 340 + ratio * (full - 340), 0.01);
}

TEST_F(SheetFixture, FontCommandGivesEveryControlTheNameAndKeepsSizes)
{
    std::vector<float> sizes;
    for (VbControl* c : sheet->controls()) sizes.push_back(c->hasFont() ? c->FontSize() : 0);
    u->fontAnswers.push_back(QString()); // cancel
    sheet->ChangeFont_Click();
    ASSERT_EQ(u->fontRequests.size(), 1u);
    EXPECT_EQ(u->fontRequests[0].family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(u->fontRequests[0].pointSizeF(), 9.0);
    EXPECT_EQ(shared().OrderFormFont.Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(shared().OrderFormFont.Size, 10);
    EXPECT_EQ(box("Payer")->FontName(), QStringLiteral("Tahoma"));

    u->fontAnswers.push_back(QStringLiteral("DejaVu Serif"));
    sheet->ChangeFont_Click();
    EXPECT_EQ(shared().OrderFormFont.Name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(shared().OrderFormFont.Size, 9);
    size_t i = 0;
    for (VbControl* c : sheet->controls()) {
        if (c->hasFont()) {
            EXPECT_EQ(c->FontName(), QStringLiteral("DejaVu Serif")) << c->name().toStdString();
            if (c != sheet->Picture1) {
                EXPECT_EQ(c->FontSize(), sizes[i]) << c->name().toStdString();
            }
        }
        ++i;
    }
    EXPECT_EQ(sheet->Picture1->FontSize(), 9);
}

// A case from another office names a face missing here ("Arial" where only
// its metric twin is installed). The font dialog opened on the first face of
// its list, one the order was never drawn in, and OK on it as it opened put
// the whole order in that face.
TEST_F(SheetFixture, FontDialogOpensOnTheFaceTheOrderIsDrawnIn)
{
    setUi(makeQtUi());
    const QStringList listed = PrinterFontFamilies();
    ASSERT_GE(listed.size(), 2);
    // Accepts the dialog on the face it opened on, or on another listed face.
    const auto answer = [](QString& opened, const QString& pick) {
        QTimer::singleShot(0, [&opened, pick] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* families = dialog->findChildren<QListWidget*>().value(0);
            ASSERT_NE(families, nullptr);
            ASSERT_NE(families->currentItem(), nullptr);
            opened = families->currentItem()->text();
            if (!pick.isEmpty()) families->setCurrentItem(families->findItems(pick, Qt::MatchFixedString).value(0));
            dialog->accept();
        });
    };
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "Tahoma"}) {
        SCOPED_TRACE(face);
        const QString name = QString::fromLatin1(face);
        shared().OrderFormFont.Name = name;
        QFont named(name);
        const QString drawn = QFontInfo(named).family();
        QString opened;
        answer(opened, QString());
        sheet->ChangeFont_Click();
        if (listed.contains(name, Qt::CaseInsensitive)) {
            EXPECT_EQ(opened.compare(name, Qt::CaseInsensitive), 0) << opened.toStdString();
        } else if (listed.contains(drawn)) {
            EXPECT_EQ(opened.toStdString(), drawn.toStdString());
        }
        EXPECT_EQ(shared().OrderFormFont.Name.toStdString(), face);
        EXPECT_EQ(box("Payer")->FontName().toStdString(), face);

        // Another face picked is the order's face.
        const QString other = listed.front() != opened ? listed.front() : listed.back();
        answer(opened, other);
        sheet->ChangeFont_Click();
        EXPECT_EQ(shared().OrderFormFont.Name.toStdString(), other.toStdString());
        EXPECT_EQ(box("Payer")->FontName().toStdString(), other.toStdString());
    }
}

TEST_F(SheetFixture, PreviewHidesTheSheetAndWritesTwoPasses)
{
    MDIForm1& mdi = forms().get<MDIForm1>();
    RunUCSO();
    shared().UCSOExtraPages = 7;
    shared().AddendumExtraPages = 3;
    shared().PreviewReturnForm = QStringLiteral("Frm5");
    struct Seen {
        bool toolbar, sheet;
        int16_t orderPages, addendumPages;
        QString tag;
    };
    std::vector<Seen> seen;
    orderLinks().printChildSupportOrder = [&](VbPreview& doc) {
        seen.push_back({mdi.Picture1->Visible(), sheet->isVisible(), shared().UCSOExtraPages,
            shared().AddendumExtraPages, shared().PreviewReturnForm});
        doc.DocText(QStringLiteral("pass %1").arg(seen.size()));
        ++shared().UCSOExtraPages;
        shared().AddendumExtraPages += 2;
    };
    int noFriend = 0;
    orderLinks().printChildSupportOrderNoFriend = [&](VbPreview&) { ++noFriend; };
    sheet->PreviewPrintWS_Click();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(noFriend, 0);
    for (const Seen& s : seen) {
        EXPECT_FALSE(s.toolbar);
        EXPECT_FALSE(s.sheet);
    }
    // Zeroed once, before the first pass only.
    EXPECT_EQ(seen[0].orderPages, 0);
    EXPECT_EQ(seen[0].addendumPages, 0);
    EXPECT_EQ(seen[1].orderPages, 1);
    EXPECT_EQ(seen[1].addendumPages, 2);
    EXPECT_EQ(seen[1].tag, QStringLiteral("Frm9"));
    EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm9"));
    FormVS* preview = dynamic_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    // The second document replaced the first.
    QString all;
    for (const DocPage& page : preview->VS->pages())
        for (const DocItem& item : page.items)
            if (const auto* run = std::get_if<DocTextRun>(&item)) all += run->text;
    EXPECT_EQ(all, QStringLiteral("pass 2"));

    // The form without services takes its own printer.
    shared().UCSOFriendMode = QStringLiteral("NoFriend");
    sheet->PreviewPrintWS_Click();
    EXPECT_EQ(noFriend, 2);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(SheetFixture, QuitAndCloseAskOnce)
{
    RunUCSO();
    MDIForm1& mdi = forms().get<MDIForm1>();
    struct Case {
        const char* answer;
        bool quits;
    };
    for (const Case& c : {Case{"No", false}, Case{"", false}, Case{"Yes", true}}) {
        SCOPED_TRACE(c.answer);
        u->messages.clear();
        u->answers = {QString::fromLatin1(c.answer)};
        // The container's close box closes the sheet, which asks.
        EXPECT_FALSE(forms().unload(mdi, 0));
        ASSERT_EQ(u->messages.size(), 1u);
        EXPECT_EQ(u->messages[0].title, QStringLiteral("Exit"));
        EXPECT_EQ(u->messages[0].text, QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"));
        EXPECT_EQ(shared().QuitConfirmed, c.quits ? 1 : 0);
        EXPECT_EQ(u->ended, c.quits);
        EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form9")));
    }
    // Once the quit is confirmed, closing asks nothing.
    u->messages.clear();
    EXPECT_FALSE(forms().unload(*sheet, 0));
    EXPECT_TRUE(u->messages.empty());
}

TEST_F(SheetFixture, QuitMenuAsksAndEndsOnYesOnly)
{
    u->answers = {QStringLiteral("No")};
    sheet->Quit->click();
    EXPECT_EQ(u->messages.size(), 1u);
    EXPECT_FALSE(u->ended);
    u->answers = {QStringLiteral("Yes")};
    sheet->Quit->click();
    EXPECT_EQ(u->messages.size(), 2u);
    EXPECT_TRUE(u->ended);
    EXPECT_EQ(shared().QuitConfirmed, 1);
}

TEST_F(SheetFixture, RunUCSOShowsTheSheetMaximisedInItsContainer)
{
    ASSERT_TRUE(resultWindowLinks().runUCSO == nullptr || true);
    UseOrderSheets();
    shared().UCSOFriendMode = QStringLiteral("NoFriend");
    resultWindowLinks().runUCSO();
    MDIForm1& mdi = forms().get<MDIForm1>();
    EXPECT_EQ(mdi.Caption(), QStringLiteral("MI UCSO/USSO Forms"));
    EXPECT_EQ(mdi.WindowState(), VbForm::State::Maximized);
    EXPECT_FALSE(mdi.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(mdi.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(mdi.BackColor(), VbColor(0x404040));
    EXPECT_TRUE(mdi.isVisible());
    EXPECT_TRUE(mdi.Picture1->Visible());
    EXPECT_FALSE(mdi.Picture2->Visible());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->Top(), 0);
    EXPECT_EQ(sheet->parentWidget()->parentWidget(), mdi.clientArea()->viewport());
    EXPECT_TRUE(sheet->Frame2->Visible());
    EXPECT_TRUE(sheet->Frame7->Visible());
    EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm9"));
    QStringList menus;
    for (QAction* a : mdi.menuBarWidget()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("     File"), QStringLiteral("     Print"), QStringLiteral("      Font"),
                         QStringLiteral("     Size"), QStringLiteral("     Preparer Defaults")}));
    EXPECT_EQ(sheet->SaveWorksheet->Caption(), QStringLiteral("Save  Data To File"));

    // One wheel turn scrolls the container by one line.
    QScrollBar* bar = mdi.clientArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const int line = bar->singleStep();
    QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(sheet, &down);
    EXPECT_EQ(bar->value(), line);
    QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(sheet, &up);
    EXPECT_EQ(bar->value(), 0);
}

} // namespace

namespace {

// The box's own lines as it lays them out on screen.
QStringList ShownLines(VbTextArea& area)
{
    QStringList out;
    QPlainTextEdit* edit = area.edit();
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            out << b.text().mid(line.textStart(), line.textLength());
        }
    }
    return out;
}

TEST_F(SheetFixture, MultiLineBoxesAreReadLineByLineAsTheyWrapOnScreen)
{
    RunUCSO();
    const QString text = QStringLiteral(
        "The parties agree that the father will pay the costs of the children's summer camp and that the mother "
        "will pay the costs of their music lessons, each as they fall due.\nA second paragraph.\n\nAnd one after an "
        "empty line, long enough to wrap once more on the screen at its width.");
    for (VbTextArea* area : {sheet->OtherText, sheet->Reason[2]}) {
        area->setText(text);
        area->edit()->show();
        QCoreApplication::processEvents();
        const QStringList shown = ShownLines(*area);
        ASSERT_GE(shown.size(), 5);
        EXPECT_EQ(TextAreaLines(*area), shown);
    }
    // Reduced, the same text wraps at the new width, and still as shown.
    sheet->ZoomIn_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(TextAreaLines(*sheet->OtherText), ShownLines(*sheet->OtherText));
    sheet->OtherText->setText(QString());
    EXPECT_EQ(TextAreaLines(*sheet->OtherText), QStringList{QString()});
}

} // namespace

namespace {

QRectF Place(const SheetRow& r) { return QRectF(r.x, r.y, r.w, r.h); }

// The sheet without Friend-of-the-Court services: item 1's boxes inside the
// box drawn around the entry lines, and no caption of the overlay cut by an
// edge of that box.
TEST(Form9Layout, ItemOneStandsInsideItsBoxWithoutServices)
{
    const SheetTable& t = Form9Table();
    const SheetRow* frame = t.find(QStringLiteral("Frame2"));
    const SheetRow* box = t.find(QStringLiteral("Shape1"), 5);
    ASSERT_TRUE(frame && box);
    ASSERT_EQ(box->parent, QStringLiteral("Frame2"));
    EXPECT_TRUE(Place(*frame).contains(Place(*box)));
    for (const auto& [name, index] : { std::pair { "NotModified", 1 }, std::pair { "Provisions", -1 } }) {
        const SheetRow* check = t.find(QString::fromLatin1(name), index);
        ASSERT_TRUE(check) << name;
        EXPECT_EQ(check->parent, QStringLiteral("Frame2")) << name;
        EXPECT_TRUE(Place(*box).contains(Place(*check))) << name;
    }
    for (const SheetRow& r : t.rows()) {
        if (r.parent != QStringLiteral("Frame2") || r.kind == SheetCtl::Shape || r.text.isEmpty()) continue;
        for (const float edge : { box->y, box->y + box->h })
            EXPECT_FALSE(r.y < edge && edge < r.y + r.h) << r.text.toStdString();
    }
}

// The certificate of mailing reads as the printed one: the mailing sentence,
// then the deviation box, then the whole declaration.
TEST(Form9Layout, CertificateDeclarationIsNotSplitByTheDeviationBox)
{
    const SheetTable& t = Form9Table();
    const SheetRow* mailing = t.find(QStringLiteral("t"), 105);
    const SheetRow* served = t.find(QStringLiteral("DeviationServed"));
    const SheetRow* note = t.find(QStringLiteral("t"), 239);
    const SheetRow* declaration = t.find(QStringLiteral("t"), 106);
    const SheetRow* belief = t.find(QStringLiteral("Label2"));
    ASSERT_TRUE(mailing && served && note && declaration && belief);
    EXPECT_TRUE(mailing->text.endsWith(QStringLiteral("addresses as defined in MCR 3.203.")));
    EXPECT_TRUE(declaration->text.endsWith(QStringLiteral("true to the")));
    EXPECT_LE(mailing->y + mailing->h, served->y);
    EXPECT_LE(mailing->y + mailing->h, note->y);
    EXPECT_LE(served->y + served->h, declaration->y);
    EXPECT_LE(note->y + note->h, declaration->y);
    EXPECT_LE(declaration->y + declaration->h, belief->y);
    EXPECT_LT(belief->y + belief->h, t.find(QStringLiteral("L"), 6)->y);
}

// Labels that reproduce the printed order say what it says.
TEST(Form9Layout, ItemWordingAsPrinted)
{
    const SheetTable& t = Form9Table();
    QStringList item2b;
    for (int index : { 120, 34 }) item2b << t.find(QStringLiteral("t"), index)->text;
    EXPECT_EQ(item2b.join(u' ').count(QStringLiteral("effective")), 1) << item2b.join(u' ').toStdString();
    EXPECT_EQ(t.find(QStringLiteral("t"), 34)->text, QStringLiteral("(Date or condition)"));
    // Item 8 of the form without services, its first line as the order prints it.
    EXPECT_EQ(t.find(QStringLiteral("t"), 100)->text,
        QStringLiteral("If the payer will be incarcerated for 180 consecutive days or more and will not have the ability "
                       "to pay"));
    EXPECT_EQ(t.find(QStringLiteral("t"), 126)->text,
        QStringLiteral("support, the monthly amount of support payable under the order must be abated, by operation of "
                       "law, subject to"));
}

} // namespace

namespace {
// The one-line labels whose letters run above or below their box, where the
// box clips them: found by drawing each caption unclipped around its box.
std::string LettersCutAtTopOrBottom(const VbForm& f)
{
    QStringList out;
    for (VbControl* c : f.controls()) {
        auto* label = dynamic_cast<VbLabel*>(c);
        if (!label || !c->Visible() || c->Caption().trimmed().isEmpty()) continue;
        const QLabel* l = label->label();
        const QRect r = l->contentsRect();
        const QFontMetrics fm(l->font());
        if (r.height() >= 2 * fm.height() || c->Caption().contains(u'\n')) continue;
        const int pad = fm.height();
        QImage image(r.width() + 4, r.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setFont(l->font());
        p.setPen(Qt::black);
        p.drawText(QRect(0, pad, r.width(), r.height()), int(l->alignment()) | Qt::TextDontClip | Qt::TextSingleLine,
            c->Caption());
        p.end();
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            if (y >= pad && y < pad + r.height()) continue;
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128) {
                    ++rows;
                    break;
                }
        }
        if (rows) out << QStringLiteral("%1(%2) \"%3\" %4 rows").arg(c->name()).arg(c->index()).arg(c->Caption()).arg(rows);
    }
    return out.join(u'\n').toStdString();
}

// A wider face from the font command leaves no heading cut at its box's edge
// ("c. Abatement (Payer" of item 10c, whose room the text beside it takes),
// and no label's letters cut at its top or bottom ("If you disagree ..." of
// the recommendation, whose tails of y, g and j a taller face ran below its box).
// The labels a shown frame or picture covers stay under it: in a wider face
// the no-friend form's cover let the ends of the labels under it grow out
// past its right edge ("nd." and "ire." beside item h).
TEST_F(SheetFixture, LabelsUnderACoverStayUnderItInAWiderFace)
{
    for (const char* face : { "DejaVu Serif", "Tahoma" }) {
        showInFace(face);
        for (const bool noFriend : { true, false }) {
            setNoFriend(noFriend);
            int covered = 0;
            for (VbControl* cover : sheet->controls()) {
                if ((cover->kind() != CtlKind::Frame && cover->kind() != CtlKind::PictureBox) || !cover->widget()->isVisible())
                    continue;
                const QRect panel = cover->widget()->geometry();
                for (VbControl* c : sheet->controls()) {
                    QWidget* w = c->widget();
                    if (c->kind() != CtlKind::Label || !w->isVisible() || w->parentWidget() != cover->widget()->parentWidget()
                        || !panel.contains(w->geometry().topLeft()))
                        continue;
                    ++covered;
                    EXPECT_TRUE(panel.contains(w->geometry()))
                        << face << (noFriend ? ", no friend: " : ", friend: ") << c->Caption().toStdString() << " reaches "
                        << w->geometry().right() << " past " << panel.right();
                }
            }
            if (noFriend) { EXPECT_GT(covered, 0) << face; } // the cover stands over labels
        }
    }
    sheet->Hide();
}

// A box's caption stays whole in a wider face, on one line or wrapped onto
// the lines its height holds: the deviation's box 1b of the no-friend form
// was cut after "The attached deviati".
TEST_F(SheetFixture, BoxCaptionsStayWholeInAWiderFace)
{
    showInFace("DejaVu Serif");
    for (const bool noFriend : {true, false}) {
        setNoFriend(noFriend);
        int boxes = 0;
        for (VbControl* c : sheet->controls()) {
            auto* box = qobject_cast<QCheckBox*>(c->widget());
            if (!box || !box->isVisible() || c->Caption().trimmed().isEmpty()) continue;
            ++boxes;
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect area = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            const QFontMetrics fm(box->font());
            if (fm.horizontalAdvance(box->text()) <= area.width()) continue; // one line
            EXPECT_GE(box->height(), 2 * fm.height()) << c->Caption().toStdString() << " is cut on its one line";
            const QRect need = fm.boundingRect(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, box->text());
            EXPECT_LE(need.height(), area.height()) << c->Caption().toStdString();
        }
        EXPECT_GE(boxes, 5) << noFriend; // the boxes were looked at
    }
    sheet->Hide();
}

TEST_F(SheetFixture, HeadingsStayWholeInAWiderFace)
{
    showInFace("DejaVu Serif");
    EXPECT_EQ(LettersCutAtTopOrBottom(*sheet), "");
    // Each size command lays the captions out again: they stay whole after it.
    const std::pair<const char*, std::function<void()>> steps[] = {
        { "font command", [] {} },
        { "reduced", [&] { sheet->ReduceCommand(); } },
        { "full size", [&] { sheet->FullCommand(); } },
    };
    for (const auto& [step, run] : steps) {
        run();
        for (const int index : { 128, 38, 14, 5 }) {
            auto* label = dynamic_cast<VbLabel*>(sheet->control(QStringLiteral("t"), index));
            ASSERT_TRUE(label) << index;
            EXPECT_EQ(label->FontName(), QStringLiteral("DejaVu Serif"));
            const QLabel* l = label->label();
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(label->Caption()), l->contentsRect().width())
                << step << ": " << label->Caption().toStdString();
        }
        EXPECT_EQ(LettersCutAtTopOrBottom(*sheet), "") << step;
    }
    // Another face whose lines stand taller than the boxes.
    u->fontAnswers.push_back(QStringLiteral("Arial"));
    sheet->ChangeFont_Click();
    EXPECT_EQ(LettersCutAtTopOrBottom(*sheet), "");
    sheet->Hide();
}
} // namespace

// The names of the sheet's boxes that Tab reaches, in order, from one box up
// to (not with) another.
QStringList TabStops(Form9& sheet, const QString& from, const QString& to)
{
    QHash<QWidget*, QString> names;
    for (VbControl* c : sheet.controls()) {
        const QString name = c->name() + (c->index() >= 0 ? QStringLiteral("(%1)").arg(c->index()) : QString());
        for (QWidget* w : c->widget() ? c->widget()->findChildren<QWidget*>() : QList<QWidget*>()) names.insert(w, name);
        if (c->widget()) names.insert(c->widget(), name);
    }
    QStringList stops;
    bool on = false;
    QWidget* start = &sheet;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!names.contains(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&sheet)) continue;
        const QString name = names.value(w);
        if (name == to && on) break;
        if (name == from) on = true;
        if (on && (stops.isEmpty() || stops.back() != name)) stops << name;
    }
    return stops;
}

std::string Joined(const QStringList& l) { return l.join(u' ').toStdString(); }

// Fault mended: without services the no-friend frames lie over the boxes of
// the form with services, yet Tab went on into those boxes out of sight: a
// keyboard user's blank after the last source of income checked "If you
// disagree ..." under the frame, and the frame's own boxes came only after
// item 10. Tab now passes the covered boxes by and takes the frame's boxes
// where they stand; with services, and back again, it runs as before.
TEST_F(SheetFixture, TabPassesTheBoxesUnderTheNoFriendFrames)
{
    // As the hand-offs leave the form with services.
    sheet->Frame2->setVisible(false);
    sheet->Frame7->setVisible(false);
    const QStringList withServices = TabStops(*sheet, QStringLiteral("DIncome4"), QStringLiteral("Payer"));
    EXPECT_EQ(Joined(withServices),
        "DIncome4 hearing statutory stipulation FriendRec Disagree Objection Calculations NotModified(0) Modified");
    setNoFriend(true);
    EXPECT_EQ(Joined(TabStops(*sheet, QStringLiteral("DIncome4"), QStringLiteral("Payer"))),
        "DIncome4 nohearing nostipulation Exemption NotModified(1) Provisions");
    const QStringList items = TabStops(*sheet, QStringLiteral("reduced(0)"), QStringLiteral("Other"));
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(Joined(items).rfind("reduced(0) AnnualOrdMed2 PPercent2", 0), 0u) << Joined(items);
    for (const char* covered : { "AnnualOrdMed(0)", "PPercent(0)", "HPlaintiff(0)", "Incap180", "Do(0)" })
        EXPECT_FALSE(items.contains(QString::fromLatin1(covered))) << covered;
    EXPECT_TRUE(items.contains(QStringLiteral("MedOrder")));
    setNoFriend(false);
    EXPECT_EQ(Joined(TabStops(*sheet, QStringLiteral("DIncome4"), QStringLiteral("Payer"))), Joined(withServices));
}
