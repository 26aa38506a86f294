// The line reader the order printers use on a multi-line box of a sheet.
#include "ScriptedUi.h"

#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"
#include "orders/TextAreaLines.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct LineReaderFixture : ::testing::Test {
    Form9* sheet = nullptr;

    void SetUp() override
    {
        freshUi();
        orderLinks() = OrderLinks{};
        ApplyUCSOFormSettings();
        shared().UCSOFriendMode = QStringLiteral("Friend");
        shared().UCSOSheetSize = QStringLiteral("Large");
        sheet = &forms().get<Form9>();
        RunUCSO();
        QCoreApplication::processEvents();
    }
    void TearDown() override { orderLinks() = OrderLinks{}; }

    QStringList Read(const VbTextArea& box)
    {
        QStringList out;
        TextBoxLineCount = GetTextBoxLineCount(box);
        for (TextBoxLineIndex = 0; TextBoxLineIndex < TextBoxLineCount; ++TextBoxLineIndex)
            out << GetTextBoxLine(TextBoxLineIndex, box);
        return out;
    }
};

const QString kText = QStringLiteral(
    "The father pays the costs of the children's summer camp and the mother pays the costs of their music "
    "lessons and of their school trips, each as they fall due, within thirty days of a written request with "
    "the receipts attached. Each parent may attend the children's events and each keeps the other informed of "
    "their schooling, their health and their activities, and neither speaks ill of the other before them.\n"
    "Second paragraph.");

// The lines the box itself laid out on screen, paragraph by paragraph.
QStringList LaidOut(const QPlainTextEdit* edit)
{
    QStringList out;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l || l->lineCount() == 0) out << QString();
        for (int i = 0; l && i < l->lineCount(); ++i) out << b.text().mid(l->lineAt(i).textStart(), l->lineAt(i).textLength());
    }
    return out;
}

// The lines read back give the text, each within the box's width, and each
// break falls where the next word would no longer fit.
void ExpectWrappedAtWidth(const QStringList& lines, const QPlainTextEdit* edit, qreal width)
{
    ASSERT_GE(lines.size(), 3);
    const QFontMetricsF fm(edit->font());
    QString joined;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        EXPECT_FALSE(line.contains(u'\n'));
        EXPECT_LE(fm.horizontalAdvance(line.trimmed()), width) << line.toStdString();
        joined += line;
        if (line == QStringLiteral("Second paragraph.")) {
            joined.insert(joined.size() - line.size(), u'\n');
            continue;
        }
        if (i + 1 < lines.size() && lines[i + 1] != QStringLiteral("Second paragraph.")) {
            // A last letter whose ink reaches past its advance needs that room too.
            const QString next = lines[i + 1].section(u' ', 0, 0);
            const qreal ink = next.isEmpty() ? 0 : std::max<qreal>(0, -fm.rightBearing(next.back()));
            EXPECT_GT(fm.horizontalAdvance(line + next) + ink, width) << line.toStdString();
        }
    }
    EXPECT_EQ(joined, kText);
}

TEST_F(LineReaderFixture, OtherTextReadAsWrappedShownHiddenAndReduced)
{
    VbTextArea& box = *sheet->OtherText;
    box.setText(kText);
    QPlainTextEdit* edit = box.edit();
    QCoreApplication::processEvents();
    ASSERT_TRUE(edit->isVisible());
    const qreal width = edit->viewport()->width() - 2 * edit->document()->documentMargin();
    const QStringList shown = Read(box);
    ExpectWrappedAtWidth(shown, edit, width);
    EXPECT_EQ(shown.last(), QStringLiteral("Second paragraph."));

    // The preview hides the sheet before it prints: the same lines.
    sheet->Hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(Read(box), shown);
    // Text written by code while hidden wraps as typed text does.
    box.setText(QString());
    box.setText(kText);
    EXPECT_EQ(Read(box), shown);
    sheet->Show();
    QCoreApplication::processEvents();

    // Reduced, the box and its font shrink together: wrapped at the new width.
    sheet->ZoomIn_Click(); // "Reduce"
    QCoreApplication::processEvents();
    const qreal reduced = edit->viewport()->width() - 2 * edit->document()->documentMargin();
    ASSERT_LT(reduced, width);
    ExpectWrappedAtWidth(Read(box), edit, reduced);
    EXPECT_EQ(Read(box), LaidOut(edit));

    // A narrower box at the same font shows more lines.
    box.setWidth(box.Width() * 2 / 3);
    QCoreApplication::processEvents();
    const qreal narrowWidth = edit->viewport()->width() - 2 * edit->document()->documentMargin();
    const QStringList narrow = Read(box);
    EXPECT_GT(narrow.size(), shown.size());
    ExpectWrappedAtWidth(narrow, edit, narrowWidth);
}

TEST_F(LineReaderFixture, IndexesOutsideTheLinesAndAnEmptyBoxGiveEmptyText)
{
    VbTextArea& box = *sheet->OtherText;
    box.setText(QString());
    EXPECT_EQ(GetTextBoxLineCount(box), 1);
    EXPECT_EQ(GetTextBoxLine(0, box), QString());

    box.setText(QStringLiteral("One\n\nThree"));
    ASSERT_EQ(GetTextBoxLineCount(box), 3);
    EXPECT_EQ(GetTextBoxLine(1, box), QString()); // the empty paragraph
    EXPECT_EQ(GetTextBoxLine(2, box), QStringLiteral("Three"));
    EXPECT_EQ(TextBoxLineText, QStringLiteral("Three"));
    for (int index : {3, 4, -1, -2147483647 - 1}) {
        EXPECT_EQ(GetTextBoxLine(index, box), QString()) << index;
        EXPECT_EQ(TextBoxLineText, QString());
    }
}

// The reader keeps a box's lines between reads: every way the text can
// change, by code or by the user's edits, is read afresh, and so is another
// box with the same text.
TEST_F(LineReaderFixture, EveryChangeOfTheTextIsReadAfresh)
{
    VbTextArea& box = *sheet->OtherText;
    QPlainTextEdit* edit = box.edit();
    box.setText(QStringLiteral("First line\nSecond line"));
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"same length by code", [&] { box.setText(QStringLiteral("First LINE\nSecond line")); }},
        {"typed at the end", [&] {
             QTextCursor c = edit->textCursor();
             c.movePosition(QTextCursor::End);
             edit->setTextCursor(c);
             edit->insertPlainText(QStringLiteral(" and more"));
         }},
        {"undone", [&] { edit->undo(); }},
        {"a paragraph appended", [&] { edit->appendPlainText(QStringLiteral("Third")); }},
        {"one letter deleted", [&] {
             QTextCursor c(edit->document());
             c.deleteChar();
         }},
        {"emptied", [&] { edit->clear(); }},
        {"a long text", [&] { box.setText(kText); }},
    };
    for (const Change& change : changes) {
        Read(box); // fills the reader's store with the text before
        change.apply();
        EXPECT_EQ(Read(box), TextAreaLines(box)) << change.what;
        EXPECT_EQ(Read(box).join(QString()).remove(u' '), edit->toPlainText().remove(u'\n').remove(u' '))
            << change.what;
    }

    // Another box holding what this one held when it was last read.
    VbTextArea& other = *sheet->areas().at(1);
    other.setText(QStringLiteral("Only this"));
    box.setText(QStringLiteral("Only this"));
    Read(other);
    box.setText(QStringLiteral("Not that"));
    EXPECT_EQ(Read(box), QStringList{QStringLiteral("Not that")});
    EXPECT_EQ(Read(other), QStringList{QStringLiteral("Only this")});
}

TEST_F(LineReaderFixture, ALineLongerThanTheLimitIsCut)
{
    VbTextArea& box = *sheet->OtherText;
    // Wider than any sheet makes it, so one line holds more than the limit.
    box.edit()->resize(20000, box.edit()->height());
    QString text;
    for (int i = 0; i < 60; ++i) text += QStringLiteral("ab%1 ").arg(i % 10);
    box.setText(text);
    ASSERT_EQ(GetTextBoxLineCount(box), 1);
    ASSERT_GT(text.size(), kTextBoxLineLimit);
    EXPECT_EQ(GetTextBoxLine(0, box), text.left(170));
}

} // namespace
