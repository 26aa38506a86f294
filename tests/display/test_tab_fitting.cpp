// The tabbed windows' fitting on the screens whose scale is 0.8, where the
// tab control is narrowed once more on top of the pass.
#include "ScriptedUi.h"

#include "alimony/Form2.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/TabFitting.h"
#include "income/IncomeForm.h"
#include "ui/VbTabControl.h"

#include <gtest/gtest.h>

namespace {
// Every control placed on a page, with its page shown, ends inside the tab control.
void ExpectPagesInside(VbForm& form, VbTabControl& tab, const std::string& where)
{
    for (int page = 0; page < tab.Tabs(); ++page) {
        tab.setTab(page);
        for (VbControl* c : form.controls()) {
            if (tab.pageOf(c) != page || !c->Visible()) continue;
            EXPECT_LE(c->Left() + c->Width(), tab.Width())
                << where << ": " << c->name().toStdString() << " on page " << page << " is cut";
        }
    }
    tab.setTab(0);
}

// A tab control whose one page holds a narrow box at its left.
class NarrowPageWindow : public VbForm {
public:
    NarrowPageWindow() : VbForm(QStringLiteral("NarrowPageWindow"))
    {
        setDesign(0, 0, 9000, 6000);
        SSTab1 = add<VbTabControl>(CtlSpec{QStringLiteral("SSTab1"), -1, {100, 100, 8000, 5000}},
            QStringList{QStringLiteral("One"), QStringLiteral("Two")});
        auto* box = add<VbTextBox>(CtlSpec{QStringLiteral("Box"), -1, {200, 700, 1000, 300}, 8.25f, false, SSTab1});
        SSTab1->addToPage(box, 1);
    }
    VbTabControl* SSTab1;
};
}

// Fault mended: at a scale of 0.8 (640 x 480, or 800 x 600 with large fonts)
// the tab control was narrowed to 0.64 of its design while what its pages
// hold stood at 0.8: the income windows' amount boxes, the representative
// payee's line and the total went out of sight past its right edge, and the
// education table's "About Score" text was cut off mid-word. The extra
// narrowing is left out where it would cut a page.
TEST(TabFitting, AtEightyPercentNothingOnAPageIsCut)
{
    const struct {
        int width, height;
        double dpi;
    } screens[] = {{640, 480, 96}, {800, 600, 120}};
    for (const auto& s : screens) {
        const std::string where = std::to_string(s.width) + " x " + std::to_string(s.height) + " at "
            + std::to_string(int(s.dpi)) + " dpi";
        for (int party = 0; party < 2; ++party) {
            ScriptedUi& u = freshUi();
            u.screenInfo = {s.width, s.height, s.dpi, s.dpi};
            SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("1"));
            IncomeForm& f = IncomeFormOf(party);
            ApplyTabFormSettings(f);
            ASSERT_FLOAT_EQ(shared().HorizontalScale, 0.8f) << where;
            EXPECT_FLOAT_EQ(f.SSTab1->Width(), f.SSTab1->design().width * 0.8f) << where;
            ExpectPagesInside(f, *f.SSTab1, where + ", income window " + std::to_string(party));
        }
        ScriptedUi& u = freshUi();
        u.screenInfo = {s.width, s.height, s.dpi, s.dpi};
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("1"));
        Form2& table = forms().get<Form2>();
        ApplyTabFormSettings(table);
        ExpectPagesInside(table, *table.SSTab1, where + ", education table");
    }
}

// Where nothing on the pages would be cut, the tab control still takes the
// extra 0.8, and at other scales none.
TEST(TabFitting, TheExtraNarrowingStaysWhereItCutsNothing)
{
    const struct {
        int width, height;
        float tabScale;
    } screens[] = {{640, 480, 0.64f}, {1024, 768, 1.28f}, {800, 600, 1}};
    for (const auto& s : screens) {
        ScriptedUi& u = freshUi();
        u.screenInfo = {s.width, s.height, 96, 96};
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("1"));
        NarrowPageWindow w;
        ApplyTabFormSettings(w);
        EXPECT_FLOAT_EQ(w.SSTab1->Width(), 8000 * s.tabScale) << s.width;
    }
}
