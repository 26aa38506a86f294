/*
 * Types entries into the display scaling dialog, clicks its buttons and checks the stored MonAdj
 * setting, then the sizes that later fittings give. A click only writes the setting;
 * ApplyFormSettings or ApplyTabFormSettings turns it into sizes, so a new value shows at the next
 * fitting. freshUi() starts every test or loop pass, and a test that needs its own screen sets it
 * after that and before fitting.
 */
#include "ScriptedUi.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/FormScaling.h"
#include "display/TabFitting.h"
#include "income/IncomeForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {
// Reads the setting from the store, not from the dialog, so a test can tell what was saved from
// what the box shows.
QString storedMonAdj() { return GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj")); }

TEST(ScalingDialog, ApplyStoresTheEntryReadLenientlyAndOutOfRangeAsOne)
{
    struct Case {
        const char* entry;
        const char* result;
    };
    // The number in front counts and the rest is dropped, so "0.6 abc" gives 0.6, and ".75" is
    // written back as "0.75". The limits .5 and 1 are themselves accepted. Nothing is rounded to a
    // limit first: 0.49999 becomes 1, not 0.5. Text without a number, a negative value and one
    // beyond float's range, such as 1e39, also end as 1.
    const Case cases[] = {{".75", "0.75"}, {"0.5", "0.5"}, {"1", "1"}, {"0.4", "1"}, {"2", "1"}, {"abc", "1"},
        {"", "1"}, {"0.6 abc", "0.6"}, {" .75", "0.75"}, {"-0.75", "1"}, {"1e39", "1"}, {"$1,250.00", "1"},
        {"0.49999", "1"}, {"1.0001", "1"}, {"0.8xyz", "0.8"}};
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        // No case expects 0.9, so a click that stored nothing would fail even where the result is
        // "1".
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.9"));
        FormScaling& f = forms().get<FormScaling>();
        f.Adjustment->setText(QString::fromLatin1(c.entry));
        f.ApplyScaling->click();
        EXPECT_EQ(storedMonAdj(), QString::fromLatin1(c.result)) << c.entry;
        EXPECT_EQ(f.Adjustment->Text(), QString::fromLatin1(c.result)) << c.entry;
        // A rejected entry is replaced by 1 silently, without a message to the user.
        EXPECT_TRUE(u.messages.empty()) << c.entry;
    }
}

TEST(ScalingDialog, ResetStoresOneWhateverTheBoxHolds)
{
    // Neither these entries nor the stored 0.75 equal 1, so both checks hold only if the click
    // really wrote the setting and the box.
    for (const char* entry : {"0.75", "abc", "", "0.3"}) {
        freshUi();
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.75"));
        FormScaling& f = forms().get<FormScaling>();
        f.Adjustment->setText(QString::fromLatin1(entry));
        f.ReSetScaling->click();
        EXPECT_EQ(storedMonAdj(), QStringLiteral("1")) << entry;
        EXPECT_EQ(f.Adjustment->Text(), QStringLiteral("1")) << entry;
    }
}

TEST(ScalingDialog, TextsAsTheUserReadsThem)
{
    freshUi();
    FormScaling& f = forms().get<FormScaling>();
    EXPECT_EQ(f.Caption(), QStringLiteral("Program Display Scaling"));
    EXPECT_EQ(f.ReSetScaling->Caption(), QStringLiteral(" Reset Scaling to Default"));
    EXPECT_EQ(f.ApplyScaling->Caption(), QStringLiteral("Apply Scaling at Next Start-up of This Program"));
    EXPECT_TRUE(f.Label1->Caption().contains(QStringLiteral("between .5 and 1.  An entry of 1 results")));
    EXPECT_EQ(f.Adjustment->Text(), QStringLiteral("1"));
    EXPECT_EQ(f.ApplyScaling->Tag, QStringLiteral("1000"));
    EXPECT_EQ(f.ReSetScaling->Tag, QStringLiteral("1000"));
}

// The case window's command fits the dialog with the stored value and shows it
// modally; closing unloads it, so the next opening shows "1" again.
TEST(ScalingDialog, OpensFittedFromTheCaseWindowAndAlwaysShowsOne)
{
    ScriptedUi& u = freshUi();
    // Twice the 800 x 600 screen at which sizes equal the design, so the screen's share of the
    // scale is 2.
    u.screenInfo = {1600, 1200, 96, 96};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.75"));
    Form1& caseWindow = forms().get<Form1>();
    ApplyFormSettings(caseWindow);

    QString shownAtOpen;
    float adjustmentWidth = 0;
    // Queued before the click because the dialog opens and closes inside it. The captured locals
    // carry out what the dialog showed, as the form is already unloaded when the checks run.
    u.modalActions.push_back([&](VbForm& form) {
        auto& f = static_cast<FormScaling&>(form);
        shownAtOpen = f.Adjustment->Text();
        adjustmentWidth = f.Adjustment->Width();
        f.Adjustment->setText(QStringLiteral(".8"));
        f.ApplyScaling->click();
        Unload(f);
    });
    caseWindow.Scaling->click();
    ASSERT_EQ(u.modalForms, std::vector<QString>{QStringLiteral("FormScaling")});
    // The setting holds 0.75 here, yet the box shows "1": the dialog does not load the stored
    // value into it.
    EXPECT_EQ(shownAtOpen, QStringLiteral("1"));
    // 435 x 2 x 0.75 = 652.5. The value stored before opening counts; the .8 typed inside comes
    // too late for this fitting.
    EXPECT_FLOAT_EQ(adjustmentWidth, 435 * 2 * 0.75f);
    EXPECT_EQ(storedMonAdj(), QStringLiteral("0.8"));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormScaling")));

    u.modalActions.push_back([&](VbForm& form) {
        auto& f = static_cast<FormScaling&>(form);
        shownAtOpen = f.Adjustment->Text();
        adjustmentWidth = f.Adjustment->Width();
        Unload(f);
    });
    caseWindow.Scaling->click();
    EXPECT_EQ(shownAtOpen, QStringLiteral("1"));
    // 435 x 2 x 0.8 = 696: the value applied in the first opening now takes effect.
    EXPECT_FLOAT_EQ(adjustmentWidth, 435 * 2 * 0.8f);
    EXPECT_EQ(storedMonAdj(), QStringLiteral("0.8"));
}

// Storing refits nothing; a window fitted later takes design x screen x the
// new value, never the old scale times it.
TEST(ScalingDialog, LaterFittingsUseTheStoredValueWithoutCompounding)
{
    freshUi();
    Form1& caseWindow = forms().get<Form1>();
    ApplyFormSettings(caseWindow);
    const float caseWidth = caseWindow.Width(), caseHeight = caseWindow.Height();
    const float caseBox = caseWindow.ClaimantName->Width();

    FormScaling& dialog = forms().get<FormScaling>();
    ApplyFormSettings(dialog);
    const float width = dialog.Scale->Width(), height = dialog.Scale->Height();
    EXPECT_FLOAT_EQ(dialog.Scaling->FontSize(), 9.75f);

    dialog.Adjustment->setText(QStringLiteral(".9"));
    dialog.ApplyScaling->click();
    EXPECT_FLOAT_EQ(dialog.Scale->Width(), width); // nothing refitted on storing
    EXPECT_FLOAT_EQ(caseWindow.Width(), caseWidth);

    // Two rounds, because one fitting cannot reveal compounding. The width must be 4965 x 0.9 =
    // 4468.5 both times; scaling the already scaled width would give 4021.65 in the second.
    for (int round = 0; round < 2; ++round) {
        ApplyFormSettings(dialog);
        EXPECT_FLOAT_EQ(dialog.Scale->Width(), 4965 * 0.9f);
        EXPECT_FLOAT_EQ(dialog.Scale->Height(), 1485 * 0.9f);
        EXPECT_FLOAT_EQ(shared().HorizontalScale, 0.9f);
        // 9.75 x 0.9 = 8.775 points, 11.7 pixels drawn as 12: 9 points.
        EXPECT_FLOAT_EQ(dialog.Scaling->FontSize(), 9.f);
    }
    // The case window was fitted at start-up and keeps that fit.
    EXPECT_FLOAT_EQ(caseWindow.Width(), caseWidth);
    EXPECT_FLOAT_EQ(caseWindow.Height(), caseHeight);
    EXPECT_FLOAT_EQ(caseWindow.ClaimantName->Width(), caseBox);

    // Since sizes come from the design, going back to 1 restores the first fit exactly, with no
    // remainder from the 0.9 in between. The font returns too: 9.75 points are a whole 13 pixels
    // at 96 dpi.
    dialog.ReSetScaling->click();
    ApplyFormSettings(dialog);
    EXPECT_FLOAT_EQ(dialog.Scale->Width(), width);
    EXPECT_FLOAT_EQ(dialog.Scale->Height(), height);
    EXPECT_FLOAT_EQ(dialog.Scaling->FontSize(), 9.75f);
    EXPECT_FLOAT_EQ(shared().HorizontalScale, 1.0f);
}

// A window fitted at start-up moves its columns by its own fit, not by the
// shared scales that a later fitting with a new value left behind.
TEST(ScalingDialog, StartUpWindowsMoveByTheirOwnFit)
{
    ScriptedUi& u = freshUi();
    // 1024 / 800 and 768 / 600 are both 1.28, the scale the income window is fitted with.
    u.screenInfo = {1024, 768, 96, 96};
    Form12& income = forms().get<Form12>();
    ApplyTabFormSettings(income);
    const float left = income.Total[0]->Left();

    FormScaling& dialog = forms().get<FormScaling>();
    dialog.Adjustment->setText(QStringLiteral("0.75"));
    dialog.ApplyScaling->click();
    ApplyFormSettings(dialog);
    // 1.28 x 0.75 = 0.96. The shared scale must now differ from the income window's own 1.28, or
    // the moves below would prove nothing.
    ASSERT_FLOAT_EQ(shared().HorizontalScale, 0.96f);

    income.ShiftIncomeColumns(1);
    // 500 x 1.28 = 640 to the right; with the shared scale it would be only 480. The second call
    // must take back the same distance, so that the column ends where it began.
    EXPECT_FLOAT_EQ(income.Total[0]->Left(), left + 500 * 1.28f);
    income.ShiftIncomeColumns(2);
    EXPECT_FLOAT_EQ(income.Total[0]->Left(), left);
}

// Fault mended: Tab in the dialog's explanation typed a tab character into
// it and kept the keyboard there; Shift+Tab did the same the other way. From
// a box of several lines, as from every other box, Tab goes on.
TEST(ScalingDialog, TabLeavesTheExplanationAsItFound)
{
    freshUi();
    FormScaling& f = forms().get<FormScaling>();
    f.Show();
    // Qt gives the keyboard focus only to a widget of the active window, so hasFocus() below
    // depends on this.
    QApplication::setActiveWindow(&f);
    QPlainTextEdit* text = f.Scale->edit();
    const QString before = text->toPlainText();
    for (const bool back : {false, true}) {
        text->setFocus();
        text->moveCursor(QTextCursor::Start);
        ASSERT_TRUE(text->hasFocus());
        // Qt reports Shift+Tab as Key_Backtab. The plain Tab carries "\t" as its text, which an
        // editor that takes the key as typing would insert.
        QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier,
            back ? QString() : QStringLiteral("\t"));
        QCoreApplication::sendEvent(text, &press);
        EXPECT_EQ(text->toPlainText(), before) << (back ? "Shift+Tab" : "Tab");
        EXPECT_FALSE(text->hasFocus()) << (back ? "Shift+Tab" : "Tab");
    }
}
}
