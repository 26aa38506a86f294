#include "ScriptedUi.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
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
