#include "CaseEntry.h"
#include "ScriptedUi.h"
#include "MouseClicks.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "parenting/Form16.h"
#include "ui/AmountBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QDropEvent>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {
Form1& caseWindow() { return forms().get<Form1>(); }

VbControl* ctl(Form1& f, const char* name)
{
    VbControl* c = f.control(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

QString valueOf(VbControl* c)
{
    if (auto* t = dynamic_cast<VbTextBox*>(c))
        return t->Text();
    if (auto* o = dynamic_cast<VbOptionButton*>(c))
        return o->Value() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto* k = dynamic_cast<VbCheckBox*>(c))
        return k->Value() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto* b = dynamic_cast<VbComboBox*>(c))
        return b->Text();
    return QStringLiteral("-");
}

TEST(CaseWindow, FreshWindowHasTheInitialStates)
{
    freshUi();
    Form1& f = caseWindow();
    EXPECT_EQ(f.Caption(), QStringLiteral("ENTER CASE DATA"));
    EXPECT_EQ(f.WindowState(), VbForm::State::Maximized);
    struct Row {
        const char* name;
        bool visible, enabled;
        const char* value; // "on"/"off", a text, or "-"
    };
    const Row rows[] = {
        { "ClaimantName", true, true, "" },
        { "NumChild", true, true, "" },
        { "NumMinor", true, true, "" },
        { "MomOption", true, true, "on" },
        { "DadOption", true, true, "off" },
        { "SameSexOption", true, true, "off" },
        { "PlaintiffOption", true, true, "on" },
        { "DefendantOption", true, true, "off" },
        { "SharedOption", true, true, "on" },
        { "NoMinorOption", true, true, "off" },
        { "ThirdOption", true, true, "off" },
        { "CustodialOption", false, true, "off" },
        { "NonCustodialOption", false, true, "off" },
        { "SplitOption", false, true, "off" },
        { "ShareFrame", true, true, "-" },
        { "ClaimDays", true, true, "" },
        { "PercentOfTimeValue", true, true, "" },
        { "SplitFrame", false, false, "-" },
        { "ClaimantPossessionSplit", false, true, "" },
        { "ThirdFrame", false, false, "-" },
        { "SepHouseOption", false, true, "on" },
        { "SameHouseOption", false, true, "off" },
        { "SharedCalc", true, true, "-" },
        { "Estim", true, true, "-" },
        { "ThirdCareFrame", false, true, "-" },
        { "ThirdHealthCare", true, true, "" },
        { "ThirdDayCare", false, true, "" },
        { "ThirdNumCare", false, true, "" },
        { "CharOption1", true, true, "off" },
        { "CharOption2", true, true, "off" },
        { "CharOption3", true, true, "off" },
        { "ChildSupport", true, true, "" },
        { "ChildSupport2", false, true, "" },
        { "Label26", false, true, "-" },
        { "Label27", false, true, "-" },
        { "ChildSupportButton", true, true, "-" },
        { "OptionTaxedToPayer", true, true, "on" },
        { "OptionTaxedToPayee", true, true, "off" },
        { "TradeMark", false, true, "-" },
        { "ClaimSingle", true, true, "off" },
        { "ClaimHeadHouse", true, true, "off" },
        { "ClaimMarried", true, true, "off" },
        { "ClaimMFJ", true, true, "off" },
        { "PayerSingle", true, true, "off" },
        { "PayerMFJ", true, true, "off" },
        { "ClaimItemizedCheck", false, false, "on" },
        { "PayerSelfCheck", false, false, "on" },
        { "ClaimStateTaxCombo", true, true, "Michigan" },
        { "PayerStateTaxCombo", true, true, "Michigan" },
        { "ClaimStateTax", false, true, "$0" },
        { "PayerStateTax", false, true, "$0" },
        { "ClaimLocalTaxCombo", true, true, "Non-Listed Area" },
        { "PayerLocalTaxCombo", true, true, "Non-Listed Area" },
        { "ClaimLocalTax", true, true, "$0" },
        { "PayerLocalTax", true, true, "$0" },
        { "ClaimantSecondFamily", true, true, "off" },
        { "PayerSecondFamily", true, true, "off" },
        { "ClaimantSecondMinors", false, true, "" },
        { "ClaimSecondLabel", false, true, "-" },
        { "PayerStepChild", false, true, "" },
        { "ClaimantStepChild", false, true, "" },
    };
    for (const Row& r : rows) {
        VbControl* c = ctl(f, r.name);
        if (!c)
            continue;
        EXPECT_EQ(c->Visible(), r.visible) << r.name;
        EXPECT_EQ(c->Enabled(), r.enabled) << r.name;
        EXPECT_EQ(valueOf(c), QString::fromLatin1(r.value)) << r.name;
    }
    // Display boxes take no typing; the other party's exemptions any length.
    EXPECT_TRUE(f.ClaimGrossInc->Locked());
    EXPECT_TRUE(f.PayerPerCent->Locked());
    Type(f.PayerDependents, QStringLiteral("40000"));
    EXPECT_EQ(f.PayerDependents->Text(), QStringLiteral("40000"));
    Type(f.ClaimDependents, QStringLiteral("123"));
    EXPECT_EQ(f.ClaimDependents->Text(), QStringLiteral("12"));
}

TEST(CaseWindow, CaptionsKeepTheirBlanks)
{
    freshUi();
    Form1& f = caseWindow();
    const std::pair<const char*, const char*> captions[] = {
        { "NumMinorLabel", "Number of Minor Children Remaining from Marriage" },
        { "ClaimantPossession", "Number of  Minor Children in Claimant's Possession" },
        { "OtherPossession", "Number of  Minor Children in Other's Possession" },
        { "PayerSecondFamily", "Check if  Other Party Has 2nd Family" },
        { "ClaimantSecondFamily", "Check if Claimant Has 2nd Family" },
        { "Label1", "Total Number of State Tax Exemptions  (Including Claimant)" },
        { "Label15", "Total Number of State Tax Exemptions  (Including Other Party)" },
        { "ChildSupportButton", "Child Support Calculator " },
        { "ClearData", "Clear Data" },
        { "AlimonyButton", "Alimony Recommendation" },
        { "Frame1", "Family Custodial Status" },
        { "ShareFrame", "Parenting Time - All Children" },
        { "CharOption2", "Claimant Provided At Least Half the Daily Care of The Child(ren) for an Appreciable Time." },
        { "File", "      File" },
        { "Print", "     Print" },
        { "SharedFormulaDefault", "      Shared Formula Default" },
        { "Defaults", "     Preparer Defaults" },
        { "Tools", "     Tools" },
        { "CSFormula", "     CS Formula" },
        { "View", "     Help" },
        { "Links", "    Form Web Links" },
        { "UserDefault", "Always Open To A Default Location (Click Here To Enter) For Saving  Data Files" },
        { "Quit", "Quit Program" },
    };
    for (const auto& [name, caption] : captions)
        if (VbControl* c = ctl(f, name)) {
            EXPECT_EQ(c->Caption(), QString::fromLatin1(caption)) << name;
        }

    // The bar shows six menus; the two hidden ones never appear.
    QStringList bar;
    for (QAction* a : f.menuBarWidget()->actions())
        if (a->isVisible())
            bar << a->text();
    EXPECT_EQ(bar,
        (QStringList { QStringLiteral("      File"), QStringLiteral("     Print"),
            QStringLiteral("     Preparer Defaults"), QStringLiteral("     Tools"), QStringLiteral("     Help"),
            QStringLiteral("    Form Web Links") }));
    EXPECT_FALSE(f.SharedFormulaDefault->Enabled());
    EXPECT_FALSE(f.CSFormula->Enabled());
    EXPECT_TRUE(f.Cubed->Checked());
    EXPECT_FALSE(f.Cubed->Visible());
    EXPECT_TRUE(f.Formula2025->Visible());
    EXPECT_FALSE(f.Formula2025->Enabled());
    // Separators are named entries of their menus.
    for (const char* line : { "Line2", "linlinliner", "notathing", "Liner49er", "Divider111", "linelineline" }) {
        auto* m = dynamic_cast<VbMenu*>(ctl(f, line));
        ASSERT_NE(m, nullptr) << line;
        EXPECT_TRUE(m->action()->isSeparator()) << line;
    }
}

// What the panels leave, for one custody mode.
struct PanelState {
    const char* mode;
    bool summary, sharedCalc, split, caregiversShown, caregiverFrame, childSupport, csLabel, parentsCare, supportButton,
        nonparent;
};

PanelState readPanels(Form1& f, const char* mode)
{
    return { mode, f.ShareFrame->Visible() && f.ClaimDays->Visible(), f.SharedCalc->Enabled() && f.Estim->Enabled(),
        f.SplitFrame->Visible(), f.CharOption1->Visible() && f.CharOption3->Visible(),
        f.CharacterizationFrame->Enabled(), f.ChildSupport->Visible(), f.CSLabel->Visible(),
        f.ClaimDayCare->Visible() && f.OtherHealthCare->Visible() && f.ClaimNumCare->Visible(),
        f.ChildSupportButton->Enabled(),
        f.ThirdCareFrame->Visible() && f.ThirdDayCare->Visible() && f.ChildSupport2->Visible()
            && f.Label26->Visible() };
}

void expectPanels(const PanelState& got, const PanelState& want)
{
    SCOPED_TRACE(want.mode);
    EXPECT_EQ(got.summary, want.summary);
    EXPECT_EQ(got.sharedCalc, want.sharedCalc);
    EXPECT_EQ(got.split, want.split);
    EXPECT_EQ(got.caregiversShown, want.caregiversShown);
    EXPECT_EQ(got.caregiverFrame, want.caregiverFrame);
    EXPECT_EQ(got.childSupport, want.childSupport);
    EXPECT_EQ(got.csLabel, want.csLabel);
    EXPECT_EQ(got.parentsCare, want.parentsCare);
    EXPECT_EQ(got.supportButton, want.supportButton);
    EXPECT_EQ(got.nonparent, want.nonparent);
}

TEST(CaseWindow, CustodyModesLeaveTheirPanels)
{
    //                     summary calc  split  cgShown cgFrame CS    CSLabel care  button nonparent
    const PanelState noMinorsBorn { "no minors, children born", false, false, false, true, true, false, false, false,
        false, false };
    const PanelState noChildren { "no minors, no children born", false, false, false, false, false, false, false, false,
        false, false };
    const PanelState custodial { "claimant custodial", false, true, false, true, true, true, true, true, true, false };
    const PanelState sharedMode { "parents' custody", true, true, false, true, true, true, true, true, true, false };
    const PanelState splitMode { "split possession", false, true, true, true, true, true, true, true, true, false };
    const PanelState nonparent { "nonparent custody", false, false, false, true, true, true, false, false, true, true };
    const PanelState none { "none selected", false, true, false, true, true, true, true, true, true, false };

    {
        freshUi();
        Form1& f = caseWindow();
        Type(f.NumChild, QStringLiteral("2"));
        Type(f.NumMinor, QStringLiteral("0"));
        EXPECT_TRUE(f.NoMinorOption->Value());
        expectPanels(readPanels(f, noMinorsBorn.mode), noMinorsBorn);
        EXPECT_EQ(f.ChildSupport->Text(), QString());
        for (VbTextBox* t :
            { f.ClaimDayCare, f.ClaimHealthCare, f.OtherDayCare, f.OtherHealthCare, f.ClaimNumCare, f.PayerNumCare })
            EXPECT_EQ(t->Text(), QStringLiteral("0")) << qPrintable(t->name());
    }
    {
        freshUi();
        Form1& f = caseWindow();
        Type(f.NumChild, QStringLiteral("0"));
        expectPanels(readPanels(f, noChildren.mode), noChildren);
        EXPECT_TRUE(f.NoMinorOption->Value());
        EXPECT_FALSE(f.NumMinor->Enabled());
        EXPECT_FALSE(f.MomOption->Visible());
        EXPECT_FALSE(f.ClaimLabel->Visible());
    }
    {
        freshUi();
        Form1& f = caseWindow();
        Type(f.NumChild, QStringLiteral("3"));
        Type(f.NumMinor, QStringLiteral("2"));
        expectPanels(readPanels(f, sharedMode.mode), sharedMode);
        EXPECT_FALSE(f.NoMinorOption->Enabled());
        EXPECT_TRUE(f.MomOption->Visible());

        f.CustodialOption->setValue(true);
        expectPanels(readPanels(f, custodial.mode), custodial);
        f.SplitOption->setValue(true);
        expectPanels(readPanels(f, splitMode.mode), splitMode);

        f.CharOption2->setValue(true);
        f.ThirdOption->setValue(true);
        expectPanels(readPanels(f, nonparent.mode), nonparent);
        EXPECT_FALSE(f.CharOption2->Value()); // any custody choice clears the caregiver
        EXPECT_TRUE(f.SepHouseOption->Value());
        EXPECT_FALSE(f.SepHouseOption->Visible());
        EXPECT_EQ(f.ChildSupportButton->BackColor(), VbColor(12632319));

        f.CustodyOptions.Clear();
        f.CheckOptions();
        expectPanels(readPanels(f, none.mode), none);
    }
}

TEST(CaseWindow, MoreMinorsThanChildrenBornIsRefused)
{
    ScriptedUi& u = freshUi();
    Form1& f = caseWindow();
    shared().MinorChildren = 2;
    Type(f.NumChild, QStringLiteral("3"));
    Type(f.NumMinor, QStringLiteral("4"));
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Minor Children Can Not Exceed Number Of Children Born"));
    EXPECT_EQ(u.beeps, 1); // the message window's own
    EXPECT_EQ(f.NumMinor->Text(), QString());
    EXPECT_EQ(shared().MinorChildren, 2);

    // With nothing typed as born, any minor is refused the same way.
    freshUi();
    Form1& g = caseWindow();
    Type(g.NumMinor, QStringLiteral("1"));
    EXPECT_EQ(g.NumMinor->Text(), QString());
}

TEST(CaseWindow, MinorsKeepNonparentCustodyAndSetTheCounts)
{
    freshUi();
    Form1& f = caseWindow();
    Type(f.NumChild, QStringLiteral("3"));
    f.ThirdOption->setValue(true);
    Type(f.NumMinor, QStringLiteral("2"));
    EXPECT_TRUE(f.ThirdOption->Value());
    EXPECT_EQ(shared().MinorChildren, 2);

    f.NoMinorOption->setValue(true);
    Type(f.NumMinor, QStringLiteral("1"));
    EXPECT_TRUE(f.SharedOption->Value());

    // Seven minors of nine born: six frames, the last for the oldest ones.
    Type(f.NumChild, QStringLiteral("9"));
    Type(f.NumMinor, QStringLiteral("7"));
    EXPECT_EQ(shared().MinorChildren, 7);
    EXPECT_EQ(shared().WorkingChildCount, 6);
    Form16& window = forms().get<Form16>();
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(window.ShareFrame[std::size_t(i)]->Visible()) << i;
    EXPECT_EQ(window.ShareFrame[5]->Caption(), QStringLiteral("Oldest Child(ren)"));

    // A count of 0 or less leaves the minors as they were.
    Type(f.NumMinor, QStringLiteral("0"));
    EXPECT_EQ(shared().MinorChildren, 7);
    EXPECT_TRUE(f.NoMinorOption->Value());
}

TEST(CaseWindow, ChildFrameLayoutByCount)
{
    EXPECT_FALSE(ChildFrameLayoutFor(0));
    EXPECT_FALSE(ChildFrameLayoutFor(-1));
    const struct {
        int n;
        std::array<const char*, 6> captions;
    } table[] = {
        { 1, { "Only Child", "", "", "", "", "" } },
        { 2, { "Youngest Child", "Oldest Child", "", "", "", "" } },
        { 3, { "Youngest Child", "Middle Child", "Oldest Child", "", "", "" } },
        { 4, { "Youngest Child", "2nd Youngest Child", "2nd Oldest Child", "Oldest Child", "", "" } },
        { 5, { "Youngest Child", "2nd Youngest Child", "Middle Child", "2nd Oldest Child", "Oldest Child", "" } },
        { 6,
            { "Youngest Child", "2nd Youngest Child", "3rd Youngest Child", "3rd Oldest Child", "2nd Oldest Child",
                "Oldest Child(ren)" } },
        { 9,
            { "Youngest Child", "2nd Youngest Child", "3rd Youngest Child", "3rd Oldest Child", "2nd Oldest Child",
                "Oldest Child(ren)" } },
    };
    for (const auto& row : table) {
        const auto layout = ChildFrameLayoutFor(row.n);
        ASSERT_TRUE(layout) << row.n;
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(layout->captions[i], QString::fromLatin1(row.captions[i])) << row.n << " " << i;
            EXPECT_EQ(layout->shown[i], int(i) < std::min(row.n, 6)) << row.n << " " << i;
        }
    }
}

TEST(CaseWindow, ParentingTimeButtonNeedsMinors)
{
    ScriptedUi& u = freshUi();
    Form1& f = caseWindow();
    f.Show();
    f.SharedCalc->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please Enter Number Of Children To Be Supported"));
    EXPECT_EQ(u.beeps, 2); // its own and the message window's
    EXPECT_TRUE(u.modalForms.size() == 1); // only the message
    EXPECT_EQ(f.focusWidget(), f.NumMinor->edit());

    Type(f.NumChild, QStringLiteral("4"));
    Type(f.NumMinor, QStringLiteral("3"));
    u.modalForms.clear();
    f.SharedCalc->click();
    ASSERT_EQ(u.modalForms.size(), 1u);
    EXPECT_EQ(u.modalForms[0], QStringLiteral("Form16"));
    EXPECT_EQ(shared().MinorChildren, 3);
    EXPECT_FALSE(forms().get<Form16>().ShareFrame[3]->Visible());
    EXPECT_EQ(forms().get<Form16>().ShareFrame[1]->Caption(), QStringLiteral("Middle Child"));
}

TEST(CaseWindow, CityEntriesGiveEachPartysCode)
{
    freshUi();
    Form1& f = caseWindow();
    const struct {
        const char* entry;
        const char* code;
    } cities[] = {
        { "Albion Non-Res", "1NR" },
        { "Albion Resident", "1R" },
        { "Battle Crk Non-Res", "4NR" },
        { "Battle Crk Resident", "4R" },
        { "Benton Harbor Non-Res", "4NR" },
        { "Benton Harbor Resident", "4R" },
        { "Big Rapids Non-Res", "1NR" },
        { "Big Rapids Resident", "1R" },
        { "Detroit Non-Res", "2NR" },
        { "Detroit Resident", "2R" },
        { "East Lansing Non-Res", "1NR" },
        { "East Lansing Resident", "1R" },
        { "Flint Non-Res", "1NR" },
        { "Flint Resident", "1R" },
        { "G. Rapids Non-Res", "3NR" },
        { "G. Rapids Resident", "3R" },
        { "Grayling Non-Res", "10NR" },
        { "Grayling Resident", "10R" },
        { "Hamtramck Non-Res", "1NR" },
        { "Hamtramck Resident", "1R" },
        { "Highland Park Non-Res", "8NR" },
        { "Highland Park Res", "8R" },
        { "Hudson Non-Res", "9NR" },
        { "Hudson Resident", "9R" },
        { "Ionia Non-Res", "7NR" },
        { "Ionia Resident", "7R" },
        { "Jackson Non-Res", "1NR" },
        { "Jackson Resident", "1R" },
        { "Lansing Non-Res", "1NR" },
        { "Lansing Resident", "1R" },
        { "Lapeer Non-Res", "1NR" },
        { "Lapeer Resident", "1R" },
        { "Muskegon Non-Res", "1NR" },
        { "Muskegon Resident", "1R" },
        { "Non-Listed Area", "Other" },
        { "Pontiac Non-Res", "1NR" },
        { "Pontiac Resident", "1R" },
        { "Port Huron Non-Res", "6NR" },
        { "Port Huron Resident", "6R" },
        { "Portland Non-Res", "9NR" },
        { "Portland Resident", "9R" },
        { "Saginaw Non-Res", "5NR" },
        { "Saginaw Resident", "5R" },
        { "Springfield Non-Res", "11NR" },
        { "Springfield Resident", "11R" },
        // Walker taxes both parties in class 1.
        { "Walker Non-Res", "1NR" },
        { "Walker Resident", "1R" },
    };
    // The list is the table, in this (alphabetical) order, in both combos.
    QStringList expected;
    for (const auto& c : cities)
        expected << QString::fromLatin1(c.entry);
    for (VbComboBox* combo : { f.ClaimLocalTaxCombo, f.PayerLocalTaxCombo }) {
        QStringList items;
        for (int i = 0; i < combo->combo()->count(); ++i)
            items << combo->combo()->itemText(i);
        EXPECT_EQ(items, expected);
    }
    for (const auto& c : cities) {
        const QString entry = QString::fromLatin1(c.entry);
        f.ClaimLocalTax->setText(QStringLiteral("$120"));
        f.ClaimLocalTaxCombo->setText(entry);
        f.ClaimLocalTaxCombo_Click();
        f.PayerLocalTaxCombo->setText(entry);
        f.PayerLocalTaxCombo_Click();
        EXPECT_EQ(shared().ClaimLocalTaxCode, QString::fromLatin1(c.code)) << c.entry;
        EXPECT_EQ(shared().PayerLocalTaxCode, QString::fromLatin1(c.code)) << c.entry;
        const bool nonListed = entry == QStringLiteral("Non-Listed Area");
        EXPECT_EQ(f.ClaimLocalTax->Visible(), nonListed) << c.entry;
        EXPECT_EQ(f.PayerLocalTax->Visible(), nonListed) << c.entry;
        if (nonListed) {
            EXPECT_EQ(f.ClaimLocalTax->Text(), QStringLiteral("$0"));
        }
    }
}

// A turn of the wheel passing over a tax area's list leaves the party's choice
// and typed tax alone; in the list the user is working in it turns the choice.
TEST(CaseWindow, TheWheelOverATaxListTheUserIsNotInChangesNothing)
{
    freshUi();
    Form1& f = caseWindow();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const auto turn = [](VbComboBox* combo, int delta) {
        QComboBox* w = combo->combo();
        const QPointF at(w->width() - 5, 5); // over its arrow
        QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &wheel);
    };
    f.ClaimLocalTaxCombo->setText(QStringLiteral("Non-Listed Area"));
    f.ClaimLocalTaxCombo_Click();
    f.ClaimLocalTax->setText(QStringLiteral("$120"));
    f.PayerStateTaxCombo->setText(QStringLiteral("Michigan"));
    f.PayerStateTaxCombo_Click();
    f.ClaimantName->SetFocus();
    for (int delta : { -120, 120 }) {
        turn(f.ClaimLocalTaxCombo, delta);
        turn(f.PayerStateTaxCombo, delta);
    }
    EXPECT_EQ(f.ClaimLocalTaxCombo->Text(), QStringLiteral("Non-Listed Area"));
    EXPECT_EQ(f.ClaimLocalTax->Text(), QStringLiteral("$120"));
    EXPECT_EQ(shared().ClaimLocalTaxCode, CityTaxCode(QStringLiteral("Non-Listed Area"), true).value());
    EXPECT_EQ(f.PayerStateTaxCombo->Text(), QStringLiteral("Michigan"));
    EXPECT_FALSE(f.PayerStateTax->Visible());
    EXPECT_TRUE(f.ClaimantName->edit()->hasFocus());

    f.PayerStateTaxCombo->combo()->setFocus();
    turn(f.PayerStateTaxCombo, -120);
    EXPECT_EQ(f.PayerStateTaxCombo->Text(), QStringLiteral("Other State"));
    EXPECT_TRUE(f.PayerStateTax->Visible());
}

// A place the list lacks is a non-listed area: no class, and the typed local
// tax shows (a listed city had hidden it) with the amount it held.
TEST(CaseWindow, CityTextOutsideTheListIsANonListedAreaAndKeepsTheAmount)
{
    freshUi();
    Form1& f = caseWindow();
    f.ClaimLocalTaxCombo->setText(QStringLiteral("Detroit Resident"));
    f.ClaimLocalTaxCombo_Click();
    ASSERT_EQ(shared().ClaimLocalTaxCode, QStringLiteral("2R"));
    ASSERT_FALSE(f.ClaimLocalTax->Visible());
    f.ClaimLocalTaxCombo->setText(QStringLiteral("Lansing"));
    f.ClaimLocalTaxCombo_Click();
    EXPECT_EQ(shared().ClaimLocalTaxCode, QStringLiteral("Other"));
    EXPECT_TRUE(f.ClaimLocalTax->Visible());
    EXPECT_TRUE(f.ClaimLocalTax->Enabled());
    EXPECT_EQ(f.ClaimLocalTax->Text(), QStringLiteral("$0"));
    EXPECT_EQ(f.ClaimLocalTaxCombo->Text(), QStringLiteral("Lansing"));

    f.PayerLocalTax->setText(QStringLiteral("$75"));
    f.PayerLocalTaxCombo->setText(QStringLiteral("Detroit"));
    f.PayerLocalTaxCombo_Click();
    EXPECT_EQ(shared().PayerLocalTaxCode, QStringLiteral("Other"));
    EXPECT_TRUE(f.PayerLocalTax->Visible());
    EXPECT_EQ(f.PayerLocalTax->Text(), QStringLiteral("$75"));
    EXPECT_EQ(f.PayerLocalTaxCombo->Text(), QStringLiteral("Detroit"));
}

// Every list entry, typed (or read from a case file) in other letters, with
// stray blanks or with the list's abbreviations written out, is that entry:
// the combo shows it and the party gets its class, as a choice from the list
// gives.
TEST(CaseWindow, CityAndStateTypedInOtherCaseOrWithBlanksAreTheirEntries)
{
    freshUi();
    Form1& f = caseWindow();
    const std::function<QString(const QString&)> spellings[] = {
        [](const QString& e) { return e.toLower(); },
        [](const QString& e) { return e.toUpper(); },
        [](const QString& e) { return e + u' '; },
        [](const QString& e) { return QStringLiteral("  ") + e; },
        [](const QString& e) { return QString(e).replace(u' ', QStringLiteral("  ")); },
        [](const QString& e) {
            return QString(e)
                .replace(QStringLiteral("Non-Res"), QStringLiteral("Nonresident"))
                .replace(QStringLiteral("Park Res"), QStringLiteral("Park Resident"))
                .replace(QStringLiteral("Crk"), QStringLiteral("Creek"))
                .replace(QStringLiteral("G. "), QStringLiteral("Grand "));
        },
        [](const QString& e) {
            return QString(e).replace(QStringLiteral("Non-Res"), QStringLiteral("Non-Resident"));
        },
    };
    for (const QString& entry : CityTaxAreas()) {
        for (const bool claimant : { true, false }) {
            const QString code = *CityTaxCode(entry, claimant);
            VbComboBox* combo = claimant ? f.ClaimLocalTaxCombo : f.PayerLocalTaxCombo;
            VbTextBox* box = claimant ? f.ClaimLocalTax : f.PayerLocalTax;
            const QString& taken = claimant ? shared().ClaimLocalTaxCode : shared().PayerLocalTaxCode;
            for (const auto& spell : spellings) {
                const QString typed = spell(entry);
                combo->setText(QStringLiteral("Detroit Resident"));
                claimant ? f.ClaimLocalTaxCombo_Click() : f.PayerLocalTaxCombo_Click();
                combo->setText(typed);
                claimant ? f.ClaimLocalTaxCombo_Click() : f.PayerLocalTaxCombo_Click();
                EXPECT_EQ(combo->Text().toStdString(), entry.toStdString()) << typed.toStdString();
                EXPECT_EQ(taken.toStdString(), code.toStdString()) << typed.toStdString();
                EXPECT_EQ(box->Visible(), entry == QStringLiteral("Non-Listed Area")) << typed.toStdString();
            }
        }
    }

    const struct {
        const char* typed;
        const char* entry;
        bool boxShown;
    } states[] = {
        { "michigan", "Michigan", false },
        { " Michigan ", "Michigan", false },
        { "OTHER  STATE", "Other State", true },
        { "Ohio", "Ohio", true },
    };
    for (const auto& st : states) {
        f.ClaimStateTaxCombo->setText(QString::fromLatin1(st.typed));
        f.ClaimStateTaxCombo_Click();
        EXPECT_EQ(f.ClaimStateTaxCombo->Text(), QString::fromLatin1(st.entry)) << st.typed;
        EXPECT_EQ(f.ClaimStateTax->Visible(), st.boxShown) << st.typed;
    }
}

TEST(CaseWindow, TypedCityAndStateRunTheirHandlersWhenLeft)
{
    freshUi();
    Form1& f = caseWindow();
    // Code's texts run nothing.
    f.ClaimLocalTaxCombo->setText(QStringLiteral("Flint Resident"));
    f.ClaimStateTaxCombo->setText(QStringLiteral("Other State"));
    EXPECT_EQ(shared().ClaimLocalTaxCode, QString());
    EXPECT_FALSE(f.ClaimStateTax->Visible());

    QLineEdit* city = f.ClaimLocalTaxCombo->combo()->lineEdit();
    city->clear();
    QTest::keyClicks(city, QStringLiteral("Flint Resident"));
    emit city->editingFinished();
    EXPECT_EQ(shared().ClaimLocalTaxCode, QStringLiteral("1R"));
    EXPECT_FALSE(f.ClaimLocalTax->Visible());

    QLineEdit* state = f.PayerStateTaxCombo->combo()->lineEdit();
    state->clear();
    QTest::keyClicks(state, QStringLiteral("Ohio"));
    emit state->editingFinished();
    EXPECT_TRUE(f.PayerStateTax->Visible());
    EXPECT_EQ(f.PayerStateTax->Text(), QStringLiteral("$0"));
}

// A place dropped onto a list's box from elsewhere (a name dragged from a
// letter or a web page) counts as one typed and left: the box never has the
// keyboard, so it is never left. The run read the city's tax from the code
// of the text before, a "Detroit Resident" dropped into an emptied box went
// untaxed, and the state's amount box stayed for a "Michigan" dropped there.
TEST(CaseWindow, APlaceDroppedOntoAListsBoxCountsAsTypedAndLeft)
{
    freshUi();
    Form1& f = caseWindow();
    auto drop = [](VbComboBox* combo, const QString& text) {
        QLineEdit* edit = combo->combo()->lineEdit();
        QMimeData data;
        data.setText(text);
        const QPoint at(edit->width() - 2, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &dropped);
        ASSERT_TRUE(dropped.isAccepted());
        ASSERT_FALSE(edit->hasFocus());
    };
    // The boxes emptied by the user and left.
    for (VbComboBox* c : {f.ClaimLocalTaxCombo, f.ClaimStateTaxCombo}) c->setText(QString());
    f.ClaimLocalTaxCombo_Click();
    f.ClaimStateTaxCombo_Click();
    ASSERT_TRUE(f.ClaimStateTax->Visible());

    drop(f.ClaimLocalTaxCombo, QStringLiteral("Detroit Resident"));
    EXPECT_EQ(shared().ClaimLocalTaxCode, *CityTaxCode(QStringLiteral("Detroit Resident"), true));
    EXPECT_FALSE(f.ClaimLocalTax->Visible());
    drop(f.ClaimStateTaxCombo, QStringLiteral("michigan"));
    EXPECT_EQ(f.ClaimStateTaxCombo->Text(), QStringLiteral("Michigan"));
    EXPECT_FALSE(f.ClaimStateTax->Visible());
}

// An amount dropped onto a box showing "$0" went in where the mouse let go:
// at its left end 1200 read "1200$0", and the run took $12,000 of local tax.
// It replaces the zero, as typing after a click does.
TEST(CaseWindow, AnAmountDroppedOntoABoxShowingAZeroReplacesTheZero)
{
    freshUi();
    Form1& f = caseWindow();
    for (VbTextBox* b : {f.ClaimLocalTax, f.PayerLocalTax}) {
        ASSERT_EQ(b->Text(), QStringLiteral("$0"));
        ASSERT_TRUE(DropText(b->edit(), QPoint(2, b->edit()->height() / 2), QStringLiteral("1200")));
        EXPECT_EQ(b->Text(), QStringLiteral("1200"));
        EXPECT_EQ(EntryValue(b->Text()), 1200);
    }
}

TEST(CaseWindow, StateChoiceShowsOrEmptiesTheAmount)
{
    freshUi();
    Form1& f = caseWindow();
    f.ClaimStateTaxCombo->setText(QStringLiteral("Other State"));
    f.ClaimStateTaxCombo_Click();
    EXPECT_TRUE(f.ClaimStateTax->Visible());
    EXPECT_EQ(f.ClaimStateTax->Text(), QStringLiteral("$0"));
    f.ClaimStateTax->setText(QStringLiteral("$1,500"));
    f.ClaimStateTaxCombo->setText(QStringLiteral("Michigan"));
    f.ClaimStateTaxCombo_Click();
    EXPECT_FALSE(f.ClaimStateTax->Visible());
    EXPECT_EQ(f.ClaimStateTax->Text(), QString());
}

TEST(CaseWindow, RoleOptionsSetTheRoleWordsAndUnselectingRunsNothing)
{
    freshUi();
    Form1& f = caseWindow();
    const struct {
        VbOptionButton* Form1::*option;
        const char *claim, *payer, *claimTo, *payerTo;
    } roles[] = {
        { &Form1::SameSexOption, "Parent 1", "Parent 2", "To Parent 1", "To Parent 2" },
        { &Form1::DadOption, "Father", "Mother", "To Father", "To Mother" },
        { &Form1::MomOption, "Mother", "Father", "To Mother", "To Father" },
    };
    auto& s = shared();
    for (const auto& r : roles) {
        (f.*(r.option))->setValue(true);
        EXPECT_EQ(s.ClaimParentLabel, QString::fromLatin1(r.claim));
        EXPECT_EQ(s.PayerParentLabel, QString::fromLatin1(r.payer));
        EXPECT_EQ(s.ClaimPaidToLabel, QString::fromLatin1(r.claimTo));
        EXPECT_EQ(s.PayerPaidToLabel, QString::fromLatin1(r.payerTo));
    }
    f.DadOption->setValue(true);
    f.DadOption->setValue(false);
    EXPECT_EQ(s.ClaimParentLabel, QStringLiteral("Father"));
    EXPECT_FALSE(f.MomOption->Value());
}

TEST(CaseWindow, AlimonyTaxedToPayeeShowsTheNote)
{
    ScriptedUi& u = freshUi();
    Form1& f = caseWindow();
    f.OptionTaxedToPayer->setValue(true);
    EXPECT_TRUE(u.messages.empty());
    f.OptionTaxedToPayee->setValue(true);
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Information"));
    EXPECT_TRUE(u.messages[0].text.startsWith(
        QStringLiteral("NOTE: For separation agreements executed after December 31, 2018")));
    EXPECT_TRUE(u.messages[0].text.endsWith(QStringLiteral("an income deduction to the payer.")));
    EXPECT_TRUE(f.OptionTaxedToPayee->Value());
}

TEST(CaseWindow, SplitCountsAboveTheMinorsAreRefused)
{
    ScriptedUi& u = freshUi();
    Form1& f = caseWindow();
    Type(f.NumChild, QStringLiteral("3"));
    Type(f.NumMinor, QStringLiteral("3"));
    f.SplitOption->setValue(true);
    EXPECT_TRUE(f.SplitFrame->Visible());
    Type(f.ClaimantPossessionSplit, QStringLiteral("2"));
    Type(f.OtherPossessionSplit, QStringLiteral("2"));
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text,
        QStringLiteral("The Combined Number Of Children In Each Parent's Possession Is Greater Than The Number Of "
                       "Minors, Or The Entry Is Not Numeric  - Please ReEnter The Split Custody"));
    EXPECT_EQ(f.OtherPossessionSplit->Text(), QString());
    Type(f.OtherPossessionSplit, QStringLiteral("1"));
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(f.OtherPossessionSplit->Text(), QStringLiteral("1"));

    Type(f.ClaimantPossessionSplit, QStringLiteral("x"));
    ASSERT_EQ(u.messages.size(), 2u);
    EXPECT_EQ(u.messages[1].text,
        QStringLiteral("The Combined Number Of Children In Each Parent's Possession Is Greater Than The Number Of "
                       "Minors, Or The Entry Is Not Numeric - Please ReEnter The Split Custody"));
    EXPECT_EQ(f.ClaimantPossessionSplit->Text(), QString());

    // Not in split possession: nothing is checked.
    f.SharedOption->setValue(true);
    Type(f.ClaimantPossessionSplit, QStringLiteral("9"));
    EXPECT_EQ(u.messages.size(), 2u);
}

TEST(CaseWindow, SecondFamilyShowsAndEmptiesItsCount)
{
    freshUi();
    Form1& f = caseWindow();
    f.PayerSecondFamily->setValue(1);
    EXPECT_TRUE(f.PayerSecondMinors->Visible());
    EXPECT_TRUE(f.PayerSecondLabel->Visible());
    EXPECT_FALSE(f.PayerStepChild->Visible());
    f.PayerSecondMinors->setText(QStringLiteral("2"));
    f.PayerStepChild->setText(QStringLiteral("1"));
    f.PayerSecondFamily->setValue(0);
    EXPECT_FALSE(f.PayerSecondMinors->Visible());
    EXPECT_FALSE(f.PayerSecondLabel->Visible());
    EXPECT_EQ(f.PayerSecondMinors->Text(), QString());
    EXPECT_EQ(f.PayerStepChild->Text(), QString());
}

TEST(CaseWindow, FileSaveDefaultAndCaretAtStart)
{
    const struct {
        const char* stored;
        bool lastLocation;
    } table[] = { { "WindowsDefault", true }, { "UserDefault", false }, { "", false }, { "windowsdefault", false } };
    for (const auto& row : table) {
        freshUi();
        SaveSetting(
            Prefs::ProgramApp, Prefs::Section, QStringLiteral("FileSaveDefault"), QString::fromLatin1(row.stored));
        Form1& f = caseWindow();
        f.ClaimLocalTaxCombo->combo()->lineEdit()->setCursorPosition(5);
        InitScreenAndForms();
        EXPECT_EQ(f.LastLocation->Checked(), row.lastLocation) << row.stored;
        EXPECT_EQ(f.UserDefault->Checked(), !row.lastLocation) << row.stored;
        for (VbComboBox* c : { f.ClaimStateTaxCombo, f.PayerStateTaxCombo, f.ClaimLocalTaxCombo, f.PayerLocalTaxCombo })
            EXPECT_EQ(c->combo()->lineEdit()->cursorPosition(), 0) << qPrintable(c->name());
    }
}

TEST(CaseWindow, TypedDoubleQuoteBecomesAnApostrophe)
{
    freshUi();
    Form1& f = caseWindow();
    QTest::keyClicks(f.ClaimantName->edit(), QStringLiteral("O\"Neil \"x\""));
    EXPECT_EQ(f.ClaimantName->Text(), QStringLiteral("O'Neil 'x'"));
    QTest::keyClicks(f.CaseNumber->edit(), QStringLiteral("2026-\"DM\""));
    EXPECT_EQ(f.CaseNumber->Text(), QStringLiteral("2026-'DM'"));
}
}

namespace {
TEST(CaseWindow, TypedDoubleQuoteInACityBecomesAnApostrophe)
{
    freshUi();
    Form1& f = forms().get<Form1>();
    QLineEdit* edit = f.ClaimLocalTaxCombo->combo()->lineEdit();
    edit->clear();
    QTest::keyClicks(f.ClaimLocalTaxCombo->combo(), QStringLiteral("O\"K"));
    EXPECT_EQ(edit->text(), QStringLiteral("O'K"));
}
}

namespace {
// Every option group of the case window: a click on the selected option keeps
// it selected, and a click elsewhere moves the selection.
TEST(CaseWindow, AClickOnTheSelectedOptionKeepsItInEveryGroup)
{
    freshUi();
    Form1& f = caseWindow();
    f.Show();
    const std::vector<std::vector<VbOptionButton*>> groups {
        { f.SharedOption, f.NoMinorOption, f.ThirdOption },
        { f.MomOption, f.DadOption, f.SameSexOption },
    };
    for (const auto& group : groups) {
        for (VbOptionButton* chosen : group) {
            QTest::mouseClick(chosen->widget(), Qt::LeftButton);
            ASSERT_TRUE(chosen->Value()) << chosen->name().toStdString();
            QTest::mouseClick(chosen->widget(), Qt::LeftButton);
            EXPECT_TRUE(chosen->Value()) << chosen->name().toStdString();
            for (VbOptionButton* other : group)
                if (other != chosen) { EXPECT_FALSE(other->Value()) << other->name().toStdString(); }
        }
    }
    // Every other option of the window, likewise.
    for (VbControl* c : f.controls()) {
        auto* o = dynamic_cast<VbOptionButton*>(c);
        if (!o || !o->widget()->isVisible() || !o->widget()->isEnabled()) continue;
        QTest::mouseClick(o->widget(), Qt::LeftButton);
        ASSERT_TRUE(o->Value()) << o->name().toStdString();
        QTest::mouseClick(o->widget(), Qt::LeftButton);
        EXPECT_TRUE(o->Value()) << o->name().toStdString();
    }
}
}

namespace {
// The amounts typed on the case window, as long as a practitioner types
// them, show whole once the box is left, on the screens in use; a short
// amount keeps the full font.
TEST(CaseWindow, TypedAmountsShowWholeInTheirBoxesOnEveryScreen)
{
    const char* const figures[] = { "12345678.90", "-1234567.89", "$12,345,678.90", "98765432109876543210" };
    for (const ScreenInfo screen : { ScreenInfo { 1024, 768, 96, 96 }, ScreenInfo { 1920, 1080, 96, 96 } }) {
        ScriptedUi& u = freshUi();
        u.screenInfo = screen;
        Form1& f = caseWindow();
        ApplyFormSettings(f);
        f.Show();
        const std::initializer_list<VbTextBox*> boxes = { f.ClaimStateTax, f.PayerStateTax, f.ClaimLocalTax, f.PayerLocalTax, f.ClaimDayCare,
            f.ClaimHealthCare, f.OtherDayCare, f.OtherHealthCare, f.ThirdHealthCare, f.ThirdDayCare, f.ChildSupport,
            f.ChildSupport2 };
        for (VbTextBox* box : boxes) {
            // Shown, with what holds it, as the option that shows it would.
            box->setVisible(true);
            for (QWidget* w = box->edit(); w && !w->isWindow(); w = w->parentWidget()) w->setVisible(true);
            ASSERT_TRUE(box->edit()->isVisible()) << box->name().toStdString();
            for (const char* figure : figures) {
                SCOPED_TRACE(testing::Message() << screen.widthPixels << "x" << screen.heightPixels << " "
                                                << box->name().toStdString() << " " << figure);
                Type(box, QString::fromLatin1(figure));
                ASSERT_EQ(box->Text(), QString::fromLatin1(figure));
                EXPECT_TRUE(ShowsWhole(*box, box->Text()));
            }
            Type(box, QStringLiteral("250"));
            EXPECT_EQ(box->captionFontLess(), 0) << box->name().toStdString();
        }
        // Figures written while the window is away (an opened case) are
        // whole when it is back, and a short one in the full font again.
        f.Hide();
        for (VbTextBox* box : boxes) box->setText(QString::fromLatin1(figures[3]));
        f.Show();
        for (VbTextBox* box : boxes)
            EXPECT_TRUE(ShowsWhole(*box, box->Text())) << "written while hidden: " << box->name().toStdString();
        f.Hide();
        for (VbTextBox* box : boxes) box->setText(QStringLiteral("250"));
        f.Show();
        for (VbTextBox* box : boxes)
            EXPECT_EQ(box->captionFontLess(), 0) << "written while hidden: " << box->name().toStdString();
    }
}
} // namespace
