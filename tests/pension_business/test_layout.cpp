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

#include "common/Settings.h"

#include <QRectF>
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

TEST(Layout, IncomeWindowsKeepEveryCaptionBeforeItsBoxOnEveryPage)
{
    for (const Screen& screen : kScreens) {
        for (int party = 0; party < 2; ++party) {
            ScriptedUi& u = freshUi();
            u.screenInfo = { screen.width, screen.height, 96, 96 };
            IncomeForm& w = IncomeFormOf(party);
            ApplyTabFormSettings(w);
            auto* tab = w.ctl<VbTabControl>(QStringLiteral("SSTab1"));
            ASSERT_NE(tab, nullptr);
            for (int page = 0; page < tab->Tabs(); ++page) {
                tab->setTab(page);
                EXPECT_EQ(Overlaps(w).join(u'\n').toStdString(), "") << screen.width << "x" << screen.height << " " << qPrintable(w.Name())
                                                      << " page " << page;
            }
        }
    }
}

TEST(Layout, PensionAndBusinessDialogsKeepEveryCaptionBeforeItsBox)
{
    for (const Screen& screen : kScreens) {
        for (int party = 0; party < 2; ++party) {
            ScriptedUi& u = freshUi();
            u.screenInfo = { screen.width, screen.height, 96, 96 };
            for (VbForm* f : std::initializer_list<VbForm*> { &PensionDialogOf(party), &BusinessDialogOf(party) }) {
                ApplyDialogSettings(*f);
                EXPECT_EQ(Overlaps(*f).join(u'\n').toStdString(), "") << screen.width << "x" << screen.height << " " << qPrintable(f->Name());
            }
        }
    }
}

// Every caption whole, on every page, also at the "MonAdj" 0.75 that leaves
// the fonts a rounded pixel too large for their boxes.
TEST(Layout, IncomeWindowsAndDialogsShowEveryCaptionWhole)
{
    struct Fit {
        int width, height;
        const char* monAdj;
    };
    for (const Fit& fit : {Fit{1024, 768, "1"}, Fit{1024, 768, "0.75"}, Fit{1366, 768, "1"}, Fit{1920, 1080, "1"}}) {
        for (int party = 0; party < 2; ++party) {
            ScriptedUi& u = freshUi();
            u.screenInfo = { fit.width, fit.height, 96, 96 };
            SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(fit.monAdj));
            IncomeForm& w = IncomeFormOf(party);
            ApplyTabFormSettings(w);
            auto* tab = w.ctl<VbTabControl>(QStringLiteral("SSTab1"));
            ASSERT_NE(tab, nullptr);
            for (int page = 0; page < tab->Tabs(); ++page) {
                tab->setTab(page);
                EXPECT_EQ(captions::Cut(w).join(u'\n').toStdString(), "") << fit.width << "x" << fit.height << " " << fit.monAdj
                                                                    << " " << qPrintable(w.Name()) << " page " << page;
                EXPECT_EQ(captions::DrawnOver(w).join(u'\n').toStdString(), "") << fit.width << "x" << fit.height << " "
                                                                         << qPrintable(w.Name()) << " page " << page;
                EXPECT_EQ(captions::Covered(w).join(u'\n').toStdString(), "") << fit.width << "x" << fit.height << " "
                                                                       << qPrintable(w.Name()) << " page " << page;
            }
            for (VbForm* f : std::initializer_list<VbForm*> { &PensionDialogOf(party), &BusinessDialogOf(party) }) {
                ApplyDialogSettings(*f);
                EXPECT_EQ(captions::Cut(*f).join(u'\n').toStdString(), "") << fit.width << "x" << fit.height << " " << fit.monAdj
                                                                     << " " << qPrintable(f->Name());
                EXPECT_EQ(captions::DrawnOver(*f).join(u'\n').toStdString(), "") << fit.width << "x" << fit.height << " "
                                                                          << qPrintable(f->Name());
                EXPECT_EQ(captions::Covered(*f).join(u'\n').toStdString(), "") << fit.width << "x" << fit.height << " "
                                                                        << qPrintable(f->Name());
            }
        }
    }
}
}
