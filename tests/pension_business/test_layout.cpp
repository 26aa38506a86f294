// The income windows and the pension and business dialogs as fitted to the
// screens practitioners use: no caption runs into a box, a button or a frame.
#include "ScriptedUi.h"
#include "CaptionLayout.h"

#include "display/DialogFitting.h"
#include "display/TabFitting.h"
#include "income/IncomeForm.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "ui/VbTabControl.h"

#include "calculators/WholeFigures.h"
#include "common/Settings.h"

#include <QRectF>
#include <functional>
#include <string>
#include <gtest/gtest.h>

namespace {
bool IsBox(CtlKind k) { return k == CtlKind::TextBox || k == CtlKind::TextArea || k == CtlKind::ComboBox; }

// The page of a control on a tab control, else -1.
int PageOf(const VbForm& f, const VbControl* c)
{
    for (VbControl* t : f.controls())
        if (auto* tab = dynamic_cast<VbTabControl*>(t))
            if (const int page = tab->pageOf(c); page >= 0) return page;
    return -1;
}

QRectF Rect(const VbControl* c) { return QRectF(c->Left(), c->Top(), c->Width(), c->Height()); }

// Every label that overlaps a box of its container, as "label / box".
QStringList Overlaps(const VbForm& f)
{
    QStringList out;
    for (VbControl* label : f.controls()) {
        if (label->kind() != CtlKind::Label || !label->Visible() || label->Caption().trimmed().isEmpty()) continue;
        for (VbControl* box : f.controls()) {
            if (!IsBox(box->kind()) || !box->Visible() || box->widget()->parentWidget() != label->widget()->parentWidget()
                || PageOf(f, box) != PageOf(f, label))
                continue;
            const QRectF common = Rect(label).intersected(Rect(box));
            // A twip of rounding is no overlap.
            if (common.width() > 15 && common.height() > 15)
                out << QStringLiteral("%1 \"%2\" / %3").arg(label->name(), label->Caption(), box->name());
        }
    }
    return out;
}

struct Screen {
    int width, height;
};
const Screen kScreens[] = { { 1024, 768 }, { 1366, 768 }, { 1920, 1080 } };

// Each party's windows fitted to the screen, "MonAdj" set when given: `page`
// is called on every page of the income window, `dialog` on the pension and
// business dialogs, each with a text naming where it stands.
void ForEachFittedWindow(int width, int height, const char* monAdj,
    const std::function<void(VbForm&, const std::string&)>& page,
    const std::function<void(VbForm&, const std::string&)>& dialog)
{
    for (int party = 0; party < 2; ++party) {
        ScriptedUi& u = freshUi();
        u.screenInfo = { width, height, 96, 96 };
        if (monAdj) SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(monAdj));
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + " " + (monAdj ? monAdj : "");
        IncomeForm& w = IncomeFormOf(party);
        ApplyTabFormSettings(w);
        auto* tab = w.ctl<VbTabControl>(QStringLiteral("SSTab1"));
        ASSERT_NE(tab, nullptr);
        for (int p = 0; p < tab->Tabs(); ++p) {
            tab->setTab(p);
            page(w, screen + " " + w.Name().toStdString() + " page " + std::to_string(p));
        }
        for (VbForm* f : std::initializer_list<VbForm*> { &PensionDialogOf(party), &BusinessDialogOf(party) }) {
            ApplyDialogSettings(*f);
            dialog(*f, screen + " " + f->Name().toStdString());
        }
    }
}

void ExpectNone(const QStringList& faults, const std::string& where)
{
    EXPECT_EQ(faults.join(u'\n').toStdString(), "") << where;
}

const auto kNoCheck = [](VbForm&, const std::string&) {};
const auto kOverlaps = [](VbForm& f, const std::string& where) { ExpectNone(Overlaps(f), where); };

TEST(Layout, IncomeWindowsKeepEveryCaptionBeforeItsBoxOnEveryPage)
{
    for (const Screen& screen : kScreens) ForEachFittedWindow(screen.width, screen.height, nullptr, kOverlaps, kNoCheck);
}

TEST(Layout, PensionAndBusinessDialogsKeepEveryCaptionBeforeItsBox)
{
    for (const Screen& screen : kScreens) ForEachFittedWindow(screen.width, screen.height, nullptr, kNoCheck, kOverlaps);
}

// Every caption whole, on every page, also at the "MonAdj" 0.75 that leaves
// the fonts a rounded pixel too large for their boxes, and at 0.5, where the
// smallest legible font holds the scale on the smaller screen.
TEST(Layout, IncomeWindowsAndDialogsShowEveryCaptionWhole)
{
    struct Fit {
        int width, height;
        const char* monAdj;
    };
    const auto check = [](VbForm& f, const std::string& where) {
        ExpectNone(captions::Cut(f), where);
        ExpectNone(captions::DrawnOver(f), where);
        ExpectNone(captions::Covered(f), where);
    };
    for (const Fit& fit : {Fit{1024, 768, "1"}, Fit{1024, 768, "0.75"}, Fit{1024, 768, "0.5"}, Fit{1366, 768, "1"},
             Fit{1920, 1080, "1"}, Fit{1920, 1080, "0.75"}, Fit{1920, 1080, "0.5"}})
        ForEachFittedWindow(fit.width, fit.height, fit.monAdj, check, check);
}

// Amounts a practitioner types, as the dialogs show them after totalling: the
// narrow tips boxes cut "$ 2,000.00", the business boxes a seven-figure
// business, each draws its whole figure, a short one again in the full font.
TEST(Layout, PensionAndBusinessDialogsShowEveryFigureWhole)
{
    const auto check = [](VbForm& f, const std::string& where) {
        f.Show();
        auto* business = dynamic_cast<BusinessDialog*>(&f);
        auto* pension = dynamic_cast<PensionDialog*>(&f);
        std::vector<VbTextBox*> boxes;
        for (const char* figure : { "2000", "1250000", "-12345678.9" }) {
            for (VbControl* c : f.controls())
                if (auto* b = dynamic_cast<VbTextBox*>(c); b && !b->Locked())
                    b->setText(QString::fromLatin1(figure));
            for (int16_t column : { 0, 1 }) {
                if (business) {
                    business->AssignBusinessVars(column);
                    business->AddBusinessVars(column);
                } else {
                    pension->AssignPensionVars(column);
                    pension->AddPensionVars(column);
                }
            }
            for (VbControl* c : f.controls())
                if (auto* b = dynamic_cast<VbTextBox*>(c); b && b->edit()->isVisible()) {
                    EXPECT_TRUE(ShowsWhole(*b, b->Text()))
                        << where << " " << b->name().toStdString() << b->index() << " \"" << b->Text().toStdString() << "\"";
                }
        }
        for (VbControl* c : f.controls())
            if (auto* b = dynamic_cast<VbTextBox*>(c); b && b->edit()->isVisible()) {
                b->setText(QStringLiteral("$ 1.00"));
                EXPECT_EQ(b->captionFontLess(), 0) << where << " " << b->name().toStdString();
            }
        f.Hide();
    };
    for (const Screen& screen : kScreens) ForEachFittedWindow(screen.width, screen.height, nullptr, kNoCheck, check);
}
}
