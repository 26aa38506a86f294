// The education and skills table from the case window's button: a modal
// tabbed window that opens on its first page, and tab pages painted in the
// screen scheme's colour.
#include "ScriptedUi.h"

#include "alimony/Form2.h"
#include "app/Form1.h"
#include "common/Settings.h"
#include "display/TabPaint.h"
#include "ui/VbTabControl.h"

#include <QApplication>
#include <QPalette>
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
        if (c.hooked)
            EXPECT_EQ(GetTabColor(*f.SSTab1), c.color) << c.scheme;
        Unload(f);
    }
}
