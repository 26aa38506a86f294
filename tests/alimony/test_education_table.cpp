// The education and skills table from the case window's button: a modal
// tabbed window that opens on its first page, and tab pages painted in the
// screen scheme's colour.
#include "ScriptedUi.h"

#include "alimony/Form2.h"
#include "app/Form1.h"
#include "common/Settings.h"
#include "display/TabPaint.h"
#include "ui/RichTextBox.h"
#include "ui/VbTabControl.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

TEST(EducationTable, OpensModallyOnTheAboutPage)
{
    ScriptedUi& u = freshUi();
    int shownOn = -1;
    u.modalActions.push_back([&shownOn](VbForm& f) {
        shownOn = static_cast<Form2&>(f).SSTab1->Tab();
        f.Hide();
    });
    forms().get<Form1>().EdSkillsCommand->click();
    ASSERT_EQ(u.modalForms.size(), 1u);
    EXPECT_EQ(u.modalForms[0], QStringLiteral("Form2"));
    EXPECT_EQ(shownOn, 0);
    Form2& f = forms().get<Form2>();
    EXPECT_EQ(f.Caption(), QStringLiteral("Education/Skills Reference Table"));
    EXPECT_EQ(f.SSTab1->TabCaption(2), QStringLiteral("Score By Education"));
    EXPECT_EQ(f.ctl<VbLabel>(QStringLiteral("Label3"))->Caption(), QStringLiteral("$0 - $20,000"));
}

TEST(EducationTable, TabColourFollowsTheScreenScheme)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    struct Case {
        const char* scheme;
        bool hooked;
        VbColor color;
    };
    for (const Case& c : std::initializer_list<Case> { { "QV", true, Colors::ProgramFace },
             { "Sys", true, VbColor::fromRgb(face.red(), face.green(), face.blue()) }, { "MS", false, VbColor() },
             { "", false, VbColor() } }) {
        freshUi();
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), QString::fromLatin1(c.scheme));
        Form2& f = forms().get<Form2>();
        EXPECT_EQ(IsTabHooked(*f.SSTab1), c.hooked) << c.scheme;
        if (c.hooked) {
            EXPECT_EQ(GetTabColor(*f.SSTab1), c.color) << c.scheme;
        }
        Unload(f);
    }
}

// Fault mended: Tab goes between the tab strip and the text of "About Score",
// and in the text the focus stood nowhere to be seen (no caret, no frame),
// the arrow keys moving nothing. The read-only text shows its caret and the
// keys select in it, yet it takes no typing.
TEST(EducationTable, TheAboutTextShowsWhereTheKeyboardIs)
{
    freshUi();
    Form2& f = forms().get<Form2>();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTextEdit* text = f.RichTextBox1->edit();
    f.SSTab1->setTab(0);
    f.SSTab1->widget()->setFocus(Qt::TabFocusReason);
    const QImage away = text->viewport()->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), text);
    EXPECT_NE(text->viewport()->grab().toImage(), away) << "the caret does not show";
    const QString before = text->toPlainText();
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_TRUE(text->textCursor().selectedText().startsWith(QStringLiteral("The Education Skills Score")))
        << "the keys select nothing";
    QTest::keyClicks(text, QStringLiteral("x"));
    EXPECT_EQ(text->toPlainText(), before);
    f.Hide();
}
