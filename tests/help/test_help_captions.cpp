// The help names the program's windows, buttons, menus and boxes by their
// captions in double quotes, so the reader can find them: every caption it
// quotes must be one a window of the program shows.
#include "ManualSource.h"
#include "ScriptedUi.h"

#include "alimony/Form2.h"
#include "alimony/Form3.h"
#include "alimony/Form4.h"
#include "alimony/FormBonusAlm.h"
#include "app/Form1.h"
#include "app/frmSplash.h"
#include "common/SharedValues.h"
#include "calculators/Form19.h"
#include "calculators/Form21.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/Form72tA.h"
#include "calculators/Form72tB.h"
#include "calculators/Form8.h"
#include "calculators/FormFin.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/Form22.h"
#include "childsupport/Form5.h"
#include "childsupport/FormDepends.h"
#include "display/Form20.h"
#include "display/FormScaling.h"
#include "income/Form23.h"
#include "income/IncomeForm.h"
#include "orders/Form11.h"
#include "orders/Form14.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/FormBus.h"
#include "pension_business/PensionDialog.h"
#include "reports/Form15.h"
#include "reports/Form6.h"
#include "reports/FormFind.h"
#include "reports/FormVS.h"
#include "tax/Form10.h"
#include "ui/VbTabControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

namespace {

// A text as read: without an accelerator mark or line breaks.
QString Normal(QString s)
{
    s.remove(QLatin1Char('&'));
    return s.simplified();
}

// Every text a window shows as it is made: its title, its controls' captions,
// the items of its lists, its tabs and its menus.
std::set<QString> ShownCaptions()
{
    auto& f = forms();
    f.get<frmSplash>(), f.get<Form1>(), f.get<Form2>(), f.get<Form3>(), f.get<Form4>(), f.get<FormBonusAlm>();
    f.get<Form5>(), f.get<Form18>(), f.get<FormBonusCS>(), f.get<Form22>(), f.get<FormDepends>();
    f.get<Form7>(), f.get<Form8>(), f.get<Form19>(), f.get<Form21>(), f.get<Form72t>(), f.get<Form72tA>();
    f.get<Form72tB>(), f.get<FormFin>(), f.get<Form20>(), f.get<FormScaling>(), f.get<Form12>(), f.get<Form13>();
    f.get<Form23>(), f.get<Form24>(), f.get<Form25>(), f.get<Form26>(), f.get<Form27>(), f.get<FormBus>();
    f.get<Form9>(), f.get<Form11>(), f.get<Form14>(), f.get<MDIForm1>(), f.get<Form16>(), f.get<Form17>();
    f.get<Form6>(), f.get<Form15>(), f.get<FormFind>(), f.get<FormVS>(), f.get<Form10>();

    std::set<QString> shown;
    // A caption without the dot leaders that run on to its box.
    const auto add = [&shown](QString s) {
        s.remove(QRegularExpression(QStringLiteral("\\.{3,}\\s*$")));
        if (!Normal(s).isEmpty()) shown.insert(Normal(s));
    };
    const auto addWindow = [&add](VbForm* form) {
        add(form->Caption());
        for (VbControl* c : form->controls()) {
            add(c->Caption());
            if (auto* tabs = dynamic_cast<VbTabControl*>(c))
                for (int i = 0; i < tabs->Tabs(); ++i) add(tabs->TabCaption(i));
        }
        for (auto* w : form->findChildren<QLabel*>()) add(w->text());
        for (auto* w : form->findChildren<QAbstractButton*>()) add(w->text());
        for (auto* w : form->findChildren<QGroupBox*>()) add(w->title());
        for (auto* w : form->findChildren<QAction*>()) add(w->text());
        for (auto* w : form->findChildren<QTabBar*>())
            for (int i = 0; i < w->count(); ++i) add(w->tabText(i));
        for (auto* w : form->findChildren<QComboBox*>())
            for (int i = 0; i < w->count(); ++i) add(w->itemText(i));
    };
    for (VbForm* form : f.loaded()) addWindow(form);
    // The financial calculator names its boxes for the calculation chosen.
    FormFin& fin = f.get<FormFin>();
    for (VbOptionButton* o : { fin.Option1, fin.Option2, fin.Option3, fin.Option4, fin.Option5, fin.Option6,
             fin.Option7 }) {
        o->setValue(true);
        addWindow(&fin);
    }
    return shown;
}

// The quoted texts of the help, each with the page it stands on.
std::vector<std::pair<QString, QString>> QuotedTexts()
{
    const HelpManual manual = Manual();
    std::vector<std::pair<QString, QString>> quoted;
    const QRegularExpression quote(QStringLiteral("\"([^\"]+)\""));
    for (const HelpPage& page : manual.pages)
        for (const HelpBlock& block : page.blocks)
            for (auto m = quote.globalMatch(HelpPlainText(block.text)); m.hasNext();)
                quoted.emplace_back(page.id, m.next().captured(1));
    return quoted;
}

} // namespace

TEST(HelpCaptions, EveryQuotedCaptionIsShownByAWindow)
{
    // Quoted texts that are no window's caption as it is made: what the user
    // types, the messages, the results and the captions a window takes while
    // it works, each checked where the help's figures are.
    const std::set<QString> notCaptions = {
        // typed or written by the user
        QStringLiteral("$1,250.00"), QStringLiteral("1250"), QStringLiteral("1,250"),
        QStringLiteral("Grand Rapids Resident"), QStringLiteral("ą"), QStringLiteral("ł"), QStringLiteral("a"),
        QStringLiteral("l"), QStringLiteral(".ALM"), QStringLiteral(".pdf"), QStringLiteral("Doe.txt"),
        QStringLiteral("Doe.txt.pdf"), QStringLiteral("2025MCSFM.rtf"),
        QStringLiteral("2025MCSFSup.rtf"), QStringLiteral("Alm Data"), QStringLiteral("~/.config/Tallyra/"),
        QStringLiteral("fc-cache -f"), QStringLiteral("fc-list | grep -i tahoma"),
        // the titles of messages
        QStringLiteral("Your Tahoma Font Is Missing"), QStringLiteral("Entry Error"),
        // the result windows' captions for the example's parties and results
        QStringLiteral("Claimant - Mother"), QStringLiteral("Other Party - Father"),
        QStringLiteral("This Is A Good Case For Short Term Alimony."),
        QStringLiteral("Alimony Should Run For 5 To 6.4 Years."), QStringLiteral("Mother's Obligation"),
        QStringLiteral("Father's Obligation"), QStringLiteral("Change Form To Friend Of Court Services"),
        QStringLiteral("IMPUTE CLAIMANT'S INCOME"), QStringLiteral("IMPUTE OTHER PARTY'S INCOME"),
        QStringLiteral("Base Child Support"), QStringLiteral("Sum of Days to the 2.5 Power Formula"),
        QStringLiteral("Pays Additional Medical At"),
        // the parenting-time window's frames, named for the number of minors
        QStringLiteral("Youngest Child"),
        // the defined benefit report's period of a pension that ends at an age
        QStringLiteral("Period of Payments"),
        // the system's print dialog
        QStringLiteral("Print to File (PDF)"),
    };
    freshUi();
    const std::set<QString> shown = ShownCaptions();
    ASSERT_GT(shown.size(), 500u);
    const auto quoted = QuotedTexts();
    ASSERT_GT(quoted.size(), 200u);
    for (const auto& [page, text] : quoted) {
        const QString caption = Normal(text);
        if (notCaptions.count(caption)) continue;
        // "Qualified Tips ...", "... For Defendant" and "Enter ... Income" quote
        // a caption with words left out.
        QStringList parts;
        for (const QString& part : caption.split(QStringLiteral("...")))
            parts << QRegularExpression::escape(part.trimmed());
        // An option whose caption explains itself is named by its heading
        // ("MORTGAGE PAYMENT" for "MORTGAGE PAYMENT: Calculates ...").
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*")) + QStringLiteral("(:.*)?")));
        const bool found = std::any_of(
            shown.begin(), shown.end(), [&](const QString& s) { return pattern.match(s).hasMatch(); });
        EXPECT_TRUE(found) << page.toStdString() << ": \"" << text.toStdString() << '"';
    }
}

// The business valuation's help names the two ends of each question bar as
// "left" and "right": the end the bar lowers the multiplier toward comes
// first, as on the window, so a reader learns which way each bar moves it.
TEST(HelpCaptions, TheBusinessBarsAreNamedLowEndFirst)
{
    freshUi();
    Form21& bv = forms().get<Form21>();
    const std::pair<VbLabel*, VbLabel*> ends[] = { { bv.Label3, bv.Label25 }, { bv.Label5, bv.Label27 },
        { bv.Label2, bv.Label29 }, { bv.Label4, bv.Label31 }, { bv.Label11, bv.Label33 } };
    QString page;
    for (const auto& [id, text] : QuotedTexts())
        if (id == QLatin1String("business-valuation")) page += QLatin1Char('"') + text + QLatin1Char('"');
    for (const auto& [low, high] : ends) {
        const QString lowQuoted = QLatin1Char('"') + Normal(low->Caption()) + QLatin1Char('"');
        const QString highQuoted = QLatin1Char('"') + Normal(high->Caption()) + QLatin1Char('"');
        EXPECT_TRUE(page.contains(lowQuoted + highQuoted))
            << lowQuoted.toStdString() << " before " << highQuoted.toStdString();
    }
    // The bars turn with the wheel only while the keyboard is on them.
    const HelpManual manual = Manual();
    const HelpPage* bvPage = manual.page(QStringLiteral("business-valuation"));
    ASSERT_NE(bvPage, nullptr);
    QString said;
    for (const HelpBlock& b : bvPage->blocks) said += HelpPlainText(b.text);
    EXPECT_TRUE(said.contains(QStringLiteral("A bar moves with the mouse wheel only while the keyboard is on it")));
}

// The help lists the deductions of the income windows' last page as the rows
// the page shows: it named child support paid for other children, whose row
// the page never shows and the program never deducts, among the entries.
TEST(HelpCaptions, TheFormulaDeductionsAreTheRowsTheLastPageShows)
{
    freshUi();
    const HelpManual manual = Manual();
    QString list;
    for (const HelpPage& page : manual.pages)
        for (const HelpBlock& block : page.blocks)
            if (page.id == QLatin1String("income-windows")
                && HelpPlainText(block.text).contains(QStringLiteral("Allowable Deductions Including Prior Alimony Paid")))
                list += HelpPlainText(block.text);
    ASSERT_FALSE(list.isEmpty());
    // How the help names each row, in the page's order.
    const char* const named[7] = { "child support paid for children of other relationships",
        "health insurance paid for other children", "court-ordered term life insurance", "mandatory withholdings",
        "mandatory health coverage", "ordered before 2019", "after 2018" };
    for (IncomeForm* w : { static_cast<IncomeForm*>(&forms().get<Form12>()), static_cast<IncomeForm*>(&forms().get<Form13>()) })
        for (size_t row = 0; row < 7; ++row) {
            const QString name = QString::fromLatin1(named[row]);
            const qsizetype at = list.indexOf(name, 0, Qt::CaseInsensitive);
            ASSERT_GE(at, 0) << named[row];
            const bool saidMissing = list.mid(at + name.size()).startsWith(QStringLiteral(" has no line"));
            EXPECT_EQ(saidMissing, !w->DeductionLabels[row]->Visible())
                << w->Name().toStdString() << ": " << w->DeductionLabels[row]->Caption().toStdString();
        }
}

// Each window that opens the preparer's defaults names the command in its
// own words, and the help is read beside it: it gave the case window's
// caption for the order sheets too, where the menu reads otherwise.
TEST(HelpCaptions, ThePreparerCommandIsQuotedAsEachWindowShowsIt)
{
    freshUi();
    QString page;
    for (const auto& [id, text] : QuotedTexts())
        if (id == QLatin1String("court-orders")) page += QLatin1Char('"') + text + QLatin1Char('"');
    auto& f = forms();
    for (VbForm* w : std::initializer_list<VbForm*> {
             &f.get<Form1>(), &f.get<Form3>(), &f.get<Form5>(), &f.get<Form9>(), &f.get<Form11>() }) {
        QString command;
        for (VbControl* c : w->controls())
            if (dynamic_cast<VbMenu*>(c) && c->Caption().contains(QStringLiteral("Default Name")))
                command = Normal(c->Caption());
        ASSERT_FALSE(command.isEmpty()) << w->Name().toStdString();
        EXPECT_TRUE(page.contains(QLatin1Char('"') + command + QLatin1Char('"'), Qt::CaseInsensitive))
            << w->Name().toStdString() << ": \"" << command.toStdString() << '"';
    }
}

// Each order sheet's preparer command is quoted letter for letter, capitals
// included: the spousal support order's reads "Name and Office" where the
// child support order's reads "Name And Office", and the help gave the one
// caption for both.
TEST(HelpCaptions, EachOrderSheetsPreparerCommandIsQuotedLetterForLetter)
{
    freshUi();
    QStringList quoted;
    for (const auto& [id, text] : QuotedTexts())
        if (id == QLatin1String("court-orders")) quoted << Normal(text);
    for (VbForm* w : std::initializer_list<VbForm*> { &forms().get<Form9>(), &forms().get<Form11>() }) {
        QString command;
        for (VbControl* c : w->controls())
            if (dynamic_cast<VbMenu*>(c) && c->Caption().contains(QStringLiteral("Default Name")))
                command = Normal(c->Caption());
        ASSERT_FALSE(command.isEmpty()) << w->Name().toStdString();
        EXPECT_TRUE(quoted.contains(command)) << w->Name().toStdString() << ": \"" << command.toStdString() << '"';
    }
}

// The help's entry periods name the pages whose amounts a period converts,
// as the window has them: the menu serves those pages only, the others
// being headed "Enter All As YEARLY Values". It said every amount on the
// window was converted.
TEST(HelpCaptions, TheEntryPeriodsNameThePagesThePeriodConverts)
{
    freshUi();
    const HelpManual manual = Manual();
    QString periods;
    for (const HelpPage& page : manual.pages)
        for (const HelpBlock& block : page.blocks)
            if (page.id == QLatin1String("income-windows")
                && HelpPlainText(block.text).startsWith(QStringLiteral("The menu \"Entry Time Period\"")))
                periods = HelpPlainText(block.text);
    ASSERT_FALSE(periods.isEmpty());
    for (IncomeForm* w :
        { static_cast<IncomeForm*>(&forms().get<Form12>()), static_cast<IncomeForm*>(&forms().get<Form13>()) }) {
        int converted = 0;
        for (int page = 0; page < w->SSTab1->Tabs(); ++page) {
            w->SSTab1->setTab(page);
            const QString quoted = QLatin1Char('"') + Normal(w->SSTab1->TabCaption(page)) + QLatin1Char('"');
            if (w->Time->Enabled()) {
                ++converted;
                EXPECT_TRUE(periods.contains(quoted)) << w->Name().toStdString() << ": " << quoted.toStdString();
            } else {
                EXPECT_FALSE(periods.contains(quoted)) << w->Name().toStdString() << ": " << quoted.toStdString();
            }
        }
        EXPECT_EQ(converted, 2) << w->Name().toStdString();
        w->SSTab1->setTab(0);
    }
    EXPECT_TRUE(periods.contains(QStringLiteral("\"Enter All As YEARLY Values\" and are always yearly")));
}

// The pension and business windows keep a period of their own and come up
// yearly; the help told the reader to type pensions in the income window's
// period, so a monthly pension typed as the income window stood in months
// was taken as yearly, a twelfth of what was meant.
TEST(HelpCaptions, ThePensionAndBusinessPagesGiveTheDialogsTheirOwnPeriod)
{
    freshUi();
    std::map<QString, QString> pages;
    const HelpManual manual = Manual();
    for (const HelpPage& page : manual.pages)
        for (const HelpBlock& block : page.blocks)
            pages[page.id] += HelpPlainText(block.text) + QLatin1Char('\n');
    auto& f = forms();
    const std::pair<const char*, std::vector<VbForm*>> rows[] = {
        { "pensions", { &f.get<Form24>(), &f.get<Form25>() } },
        { "businesses", { &f.get<Form26>(), &f.get<Form27>() } },
    };
    for (const auto& [id, dialogs] : rows) {
        const QString& text = pages[QString::fromLatin1(id)];
        for (VbForm* d : dialogs) {
            bool ownMenu = false;
            for (VbControl* c : d->controls())
                ownMenu = ownMenu || (dynamic_cast<VbMenu*>(c) && Normal(c->Caption()) == QStringLiteral("Entry Time Period"));
            EXPECT_TRUE(ownMenu) << d->Name().toStdString();
        }
        EXPECT_TRUE(text.contains(QStringLiteral("its own \"Entry Time Period\" menu and comes up in yearly amounts")))
            << id;
        EXPECT_TRUE(text.contains(QStringLiteral("the income window turns to \"Yearly\""))) << id;
        EXPECT_FALSE(text.contains(QStringLiteral("in the income window's entry period"))) << id;
    }
}

// What the help says of a text that is no number, beside what the windows do
// with it: the income windows take it as 0 and empty the box at the next
// total, silently. The help said such a letter was refused with a message.
TEST(HelpCaptions, MoneyAndNumbersSaysALetterInAnIncomeBoxCountsAsZero)
{
    ScriptedUi& u = freshUi();
    IncomeForm& w = IncomeFormOf(0);
    shared().ClaimWages = 500;
    w.box(IncomeItem::Earned, 0)->setText(QStringLiteral("5OO"));
    w.AddIncomeVars(0);
    EXPECT_EQ(w.box(IncomeItem::Earned, 0)->Text(), QString());
    EXPECT_EQ(shared().ClaimWages, 0.0f);
    EXPECT_TRUE(u.messages.empty());

    const HelpManual manual = Manual();
    QString money;
    for (const HelpPage& page : manual.pages)
        for (const HelpBlock& block : page.blocks)
            if (HelpPlainText(block.text).startsWith(QStringLiteral("Type amounts as you would write them")))
                money = HelpPlainText(block.text);
    ASSERT_FALSE(money.isEmpty());
    EXPECT_TRUE(money.contains(QStringLiteral("a box whose text is not a number is not refused: it counts as 0")));
    EXPECT_FALSE(money.contains(QStringLiteral("A letter")));
}

// The case window's household options are never shown, whatever the custody:
// the help quoted "Parents Live in Separate Households" as a choice to find,
// which the caption check took since the options exist, hidden.
TEST(HelpCaptions, TheHelpQuotesNoHouseholdOptionTheCaseWindowNeverShows)
{
    freshUi();
    Form1& f = forms().get<Form1>();
    f.ThirdOption->setValue(true);
    std::set<QString> quoted;
    for (const auto& [id, text] : QuotedTexts())
        quoted.insert(Normal(text));
    for (VbOptionButton* o : { f.SepHouseOption, f.SameHouseOption }) {
        EXPECT_FALSE(o->Visible()) << o->Caption().toStdString();
        EXPECT_EQ(quoted.count(Normal(o->Caption())), 0u) << o->Caption().toStdString();
    }
}

// Each income window's pages are named as that window names them, and the
// Michigan deduction at 67 is placed on the page that holds it: the help had
// it on the federal pages, and knew only the claimant's name of the second.
TEST(HelpCaptions, TheIncomeWindowsPagesAreNamedAsEachWindowShowsThem)
{
    freshUi();
    const HelpManual manual = Manual();
    std::vector<QString> blocks;
    for (const HelpPage& page : manual.pages)
        if (page.id == QLatin1String("income-windows"))
            for (const HelpBlock& block : page.blocks)
                blocks.push_back(HelpPlainText(block.text));
    const auto quoted = [](const QString& s) { return QLatin1Char('"') + Normal(s) + QLatin1Char('"'); };
    for (IncomeForm* w :
        { static_cast<IncomeForm*>(&forms().get<Form12>()), static_cast<IncomeForm*>(&forms().get<Form13>()) }) {
        for (int page = 0; page < w->SSTab1->Tabs(); ++page) {
            const QString tab = quoted(w->SSTab1->TabCaption(page));
            EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [&](const QString& b) { return b.contains(tab); }))
                << w->Name().toStdString() << ": " << tab.toStdString();
        }
        const QString frame = quoted(w->Frame3->Caption());
        const QString itsPage = quoted(w->SSTab1->TabCaption(w->SSTab1->pageOf(w->AllowableFrame)));
        EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [&](const QString& b) { return b.contains(frame); }))
            << frame.toStdString();
        for (const QString& b : blocks)
            if (b.contains(frame)) {
                EXPECT_TRUE(b.contains(itsPage)) << frame.toStdString() << " without " << itsPage.toStdString();
                for (int page = 0; page < w->SSTab1->Tabs(); ++page)
                    if (quoted(w->SSTab1->TabCaption(page)) != itsPage) {
                        EXPECT_FALSE(b.contains(quoted(w->SSTab1->TabCaption(page))));
                    }
            }
    }
}

// Imputing closes with the income window in yearly amounts, the minimum wage
// included: the help said that window was left in months on the minimum wage,
// so a reader took the yearly figure shown for a monthly one. "Do Not Impute"
// comes back in "Yearly" too, the monthly wage typed before it made yearly:
// the income window takes yearly amounts as it comes back, whatever was chosen.
TEST(HelpCaptions, ImputingIsSaidToEndInYearlyAmounts)
{
    ScriptedUi& u = freshUi();
    IncomeForm& w = IncomeFormOf(0);
    std::vector<IncomePeriod> after;
    QString wageAfterNone;
    u.modalActions.push_back([&](VbForm&) {
        w.Monthly_Click();
        w.box(IncomeItem::Earned, 0)->edit()->selectAll();
        QTest::keyClicks(w.box(IncomeItem::Earned, 0)->edit(), QStringLiteral("1,250"));
        for (int i = 0; i < 3; ++i) {
            w.Impute->click();
            after.push_back(w.Period());
            if (i == 0) wageAfterNone = w.box(IncomeItem::Earned, 0)->Text();
        }
        w.Exitout_Click();
    });
    for (VbOptionButton* Form23::*choice : { &Form23::DoNotImpute, &Form23::WageImpute, &Form23::MedianImpute })
        u.modalActions.push_back([choice](VbForm& f) {
            (static_cast<Form23&>(f).*choice)->button()->click();
            Unload(f);
        });
    w.Show(true);
    EXPECT_EQ(after, std::vector<IncomePeriod>(3, IncomePeriod::Yearly));
    EXPECT_EQ(wageAfterNone, QStringLiteral("$ 15,000.00"));

    const QString page = PageText(Manual(), "imputed-income");
    EXPECT_TRUE(page.contains(QStringLiteral("Choose one of the three and close the window with its close box")));
    EXPECT_TRUE(page.contains(QStringLiteral("the income window comes back in \"Yearly\" amounts")));
    EXPECT_FALSE(page.contains(QStringLiteral("\"Monthly\" period")));
}

// The alimony recommendation reads the monthly child support from the case
// window and refuses to run without it while the box shows; the help listed
// what the recommendation needs and left it out, so a reader met the refusal
// with no word of what to do.
TEST(HelpCaptions, TheAlimonyPageSaysTheChildSupportComesFirst)
{
    ScriptedUi& u = freshUi();
    Form1& f = forms().get<Form1>();
    f.ClaimAge->setText(QStringLiteral("44"));
    f.YrsMarriage->setText(QStringLiteral("16"));
    f.EdSkillScore->setText(QStringLiteral("6"));
    f.CharOption1->setValue(true);
    ASSERT_TRUE(f.ChildSupport->Visible());
    f.ChildSupport->setText(QString());
    EXPECT_NE(f.CheckDataEntry2(), 0);
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("Child Support Payment")));
    f.ChildSupport->setText(QStringLiteral("$0"));
    EXPECT_EQ(f.CheckDataEntry2(), 0);

    const HelpManual manual = Manual();
    QString first;
    for (const HelpPage& p : manual.pages)
        if (p.id == QLatin1String("alimony") && !p.blocks.empty())
            first = HelpPlainText(p.blocks.front().text);
    EXPECT_TRUE(first.contains(QLatin1Char('"') + Normal(f.CSLabel->Caption()) + QLatin1Char('"'))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("\"Child Support Calculator\""))) << first.toStdString();
}

// "Clear Data" empties the case window and the windows that belong to it,
// never the order sheets, which have their own clear buttons. The help said
// it emptied every entry of the case, and the case file holds the sheets: a
// reader who cleared for a new case kept the last one's order entries.
TEST(HelpCaptions, ClearDataIsSaidToLeaveTheOrderSheets)
{
    ScriptedUi& u = freshUi();
    Form1& f = forms().get<Form1>();
    f.ClaimantName->setText(QStringLiteral("Doe v. Doe"));
    auto* ucso = dynamic_cast<VbTextBox*>(forms().get<Form9>().control(QStringLiteral("CaseNo"), -1));
    VbTextBox* usso = forms().get<Form11>().CaseNo;
    ASSERT_NE(ucso, nullptr);
    for (VbTextBox* box : { ucso, usso })
        box->setText(QStringLiteral("26-101-DM"));
    u.answers = { "Yes" };
    f.ClearData->click();
    EXPECT_EQ(f.ClaimantName->Text(), QString());
    for (VbTextBox* box : { ucso, usso })
        EXPECT_EQ(box->Text(), QStringLiteral("26-101-DM"));

    QString said;
    const HelpManual manual = Manual();
    for (const HelpPage& p : manual.pages)
        for (const HelpBlock& block : p.blocks)
            if (HelpPlainText(block.text).startsWith(QStringLiteral("\"Clear Data\"")))
                said = HelpPlainText(block.text);
    EXPECT_TRUE(said.contains(QStringLiteral("The order sheets keep theirs: clear them with \"Clear UCSO\" and \"Clear USSO\"")))
        << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("every entry of the case")));
}

// The imputing window is titled for the party, and the help names it by the
// title the reader sees: it called it "Impute Income", the menu's caption,
// which no window shows.
TEST(HelpCaptions, TheImputingWindowIsNamedByTheTitleItShows)
{
    ScriptedUi& u = freshUi();
    std::vector<QString> titles;
    for (int party = 0; party < 2; ++party) {
        IncomeForm& w = IncomeFormOf(party);
        u.modalActions.push_back([&](VbForm&) {
            w.Impute->click();
            w.Exitout_Click();
        });
        u.modalActions.push_back([&titles](VbForm& d) {
            titles.push_back(d.Caption());
            Unload(d);
        });
        w.Show(true);
    }
    ASSERT_EQ(titles.size(), 2u);

    const HelpManual manual = Manual();
    for (const char* id : { "imputed-income", "income-windows" }) {
        const QString page = PageText(manual, id);
        for (const QString& title : titles)
            EXPECT_TRUE(page.contains(QLatin1Char('"') + title + QLatin1Char('"'))) << id << ": " << title.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("window \"Impute Income\""))) << id;
        EXPECT_FALSE(page.contains(QStringLiteral("of the same name"))) << id;
    }
}

// The case window's lists turn with the mouse wheel only while the user is in
// them, and the help says so where it names the tax-area lists: a reader who
// found a list that would not turn under the wheel had no word of why.
TEST(HelpCaptions, TheCaseWindowPageSaysTheWheelTurnsOnlyTheListInUse)
{
    freshUi();
    Form1& f = forms().get<Form1>();
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const auto turn = [](VbComboBox* combo) {
        QComboBox* w = combo->combo();
        const QPointF at(w->width() - 5, 5);
        QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &wheel);
    };
    f.PayerStateTaxCombo->setText(QStringLiteral("Michigan"));
    f.PayerStateTaxCombo_Click();
    f.ClaimantName->SetFocus();
    turn(f.PayerStateTaxCombo);
    EXPECT_EQ(f.PayerStateTaxCombo->Text(), QStringLiteral("Michigan"));
    f.PayerStateTaxCombo->combo()->setFocus();
    turn(f.PayerStateTaxCombo);
    EXPECT_EQ(f.PayerStateTaxCombo->Text(), QStringLiteral("Other State"));

    QString said;
    const HelpManual manual = Manual();
    if (const HelpPage* page = manual.page(QStringLiteral("case-window")))
        for (const HelpBlock& block : page->blocks)
            if (HelpPlainText(block.text).startsWith(QStringLiteral("The mouse wheel")))
                said = HelpPlainText(block.text);
    EXPECT_TRUE(said.contains(QStringLiteral("turns a list's choice only in the list you are working in")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Over any other list the wheel changes nothing"))) << said.toStdString();
}

// Ctrl+Tab and Ctrl+Shift+Tab turn an income window's pages from a box on
// them, and the income windows' page says so: it named no way but the tabs.
TEST(HelpCaptions, TheIncomeWindowsPageNamesTheKeysThatTurnThePages)
{
    freshUi();
    IncomeForm& w = IncomeFormOf(0);
    w.Show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.SSTab1->setTab(0);
    QLineEdit* box = w.box(IncomeItem::Earned, 0)->edit();
    box->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w.SSTab1->Tab(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.SSTab1->Tab(), 0);
    w.Hide();

    const HelpManual manual = Manual();
    const HelpPage* page = manual.page(QStringLiteral("income-windows"));
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->blocks.empty());
    EXPECT_TRUE(HelpPlainText(page->blocks.front().text)
                    .contains(QStringLiteral("Ctrl+Tab and Ctrl+Shift+Tab turn to the next and the previous page")));
}

// Each pension window's birth-year group is quoted as that window heads it:
// the help gave the claimant's heading alone, which the other party's
// window does not show.
TEST(HelpCaptions, EachPensionWindowsBirthYearGroupIsQuotedAsItShows)
{
    freshUi();
    QStringList quoted;
    for (const auto& [id, text] : QuotedTexts())
        if (id == QLatin1String("pensions")) quoted << Normal(text);
    for (PensionDialog* d : { static_cast<PensionDialog*>(&forms().get<Form24>()),
             static_cast<PensionDialog*>(&forms().get<Form25>()) }) {
        const QString heading = Normal(d->Label4->Caption());
        ASSERT_TRUE(heading.startsWith(QStringLiteral("YEAR BORN"))) << heading.toStdString();
        EXPECT_TRUE(quoted.contains(heading)) << d->Name().toStdString() << ": \"" << heading.toStdString() << '"';
    }
}

// The case window's page has a section for each of the window's areas,
// headed by the area's caption: a caption quoted there stands in that area,
// or the sentence names the area that holds it. "Case Number" was listed
// under "Case Status", where the window has no such box.
TEST(HelpCaptions, ACaptionQuotedUnderAnAreasHeadingStandsInThatArea)
{
    freshUi();
    Form1& f = forms().get<Form1>();
    std::map<QString, VbFrame*> areas;
    for (VbControl* c : f.controls())
        if (auto* frame = dynamic_cast<VbFrame*>(c); frame && !Normal(frame->Caption()).isEmpty())
            areas[Normal(frame->Caption())] = frame;
    const HelpManual manual = Manual();
    const HelpPage* page = manual.page(QStringLiteral("case-window"));
    ASSERT_NE(page, nullptr);
    const QRegularExpression quote(QStringLiteral("\"([^\"]+)\""));
    VbFrame* area = nullptr;
    int placed = 0;
    for (const HelpBlock& block : page->blocks) {
        const QString text = HelpPlainText(block.text);
        if (block.kind == HelpBlock::Heading) {
            const auto found = areas.find(text);
            area = found == areas.end() ? nullptr : found->second;
            continue;
        }
        if (!area) continue;
        for (auto m = quote.globalMatch(text); m.hasNext();) {
            const QString caption = Normal(m.next().captured(1));
            for (VbControl* c : f.controls()) {
                if (dynamic_cast<VbFrame*>(c) || Normal(c->Caption()) != caption) continue;
                ++placed;
                if (area->widget()->isAncestorOf(c->widget())) continue;
                QStringList holders;
                for (const auto& [name, frame] : areas)
                    if (frame->widget()->isAncestorOf(c->widget())) holders << name;
                const bool named = std::any_of(holders.begin(), holders.end(),
                    [&](const QString& h) { return text.contains(QLatin1Char('"') + h + QLatin1Char('"')); });
                EXPECT_TRUE(named) << '"' << caption.toStdString() << "\" is quoted under \""
                                   << Normal(area->Caption()).toStdString() << "\" and stands in \""
                                   << holders.join(QStringLiteral("\", \"")).toStdString() << '"';
            }
        }
    }
    EXPECT_GT(placed, 8);
}

// The defined benefit report names its period by how the pension ends, and
// the help quotes the name each ending shows: it gave "Expected Period of
// Payments" alone, which a pension that ends at an age does not show.
TEST(HelpCaptions, TheDefinedBenefitPeriodIsQuotedAsEachEndingShowsIt)
{
    freshUi();
    Form7& db = forms().get<Form7>();
    QStringList quoted;
    for (const auto& [id, text] : QuotedTexts())
        if (id == QLatin1String("defined-benefit")) quoted << Normal(text);
    QStringList periods;
    for (VbOptionButton* ending : { db.AtAge, db.AtDeath }) {
        ending->setValue(true);
        periods << Normal(db.Label12->Caption());
        EXPECT_TRUE(quoted.contains(periods.back()))
            << Normal(ending->Caption()).toStdString() << ": \"" << periods.back().toStdString() << '"';
    }
    EXPECT_NE(periods.front(), periods.back());
}

// "Impute Income" can be chosen from the income windows' first page only, and
// the help names that page where it sends the reader to the menu: it named
// the menu alone, so a reader on another page found it greyed with no word why.
TEST(HelpCaptions, TheImputingMenuIsSentToThePageThatOffersIt)
{
    freshUi();
    const HelpManual manual = Manual();
    QString menu;
    if (const HelpPage* page = manual.page(QStringLiteral("income-windows")))
        for (const HelpBlock& block : page->blocks)
            if (HelpPlainText(block.text).startsWith(QStringLiteral("The income window's menu \"Impute Income\"")))
                menu = HelpPlainText(block.text);
    ASSERT_FALSE(menu.isEmpty());
    const QString imputing = PageText(manual, "imputed-income");
    for (IncomeForm* w :
        { static_cast<IncomeForm*>(&forms().get<Form12>()), static_cast<IncomeForm*>(&forms().get<Form13>()) }) {
        QStringList offering;
        for (int page = 0; page < w->SSTab1->Tabs(); ++page) {
            w->SSTab1->setTab(page);
            if (w->Impute->Enabled()) offering << Normal(w->SSTab1->TabCaption(page));
        }
        w->SSTab1->setTab(0);
        ASSERT_EQ(offering.size(), 1) << w->Name().toStdString();
        const QString quoted = QLatin1Char('"') + offering.front() + QLatin1Char('"');
        EXPECT_TRUE(menu.contains(QStringLiteral("can be chosen only while the page %1 is shown").arg(quoted)))
            << w->Name().toStdString() << ": " << quoted.toStdString();
        EXPECT_TRUE(imputing.contains(QStringLiteral("income window, on its page %1").arg(quoted)))
            << w->Name().toStdString() << ": " << quoted.toStdString();
    }
}

// The estimator's help names the periods the window counts, and the weeks it
// holds them to: the help spoke of weekends, weekdays and holidays, which the
// window has no place for, so a reader looked for boxes it does not show.
TEST(HelpCaptions, TheEstimatorIsDescribedByThePeriodsItCounts)
{
    freshUi();
    Form17& estimator = forms().get<Form17>();
    const QString page = PageText(Manual(), "parenting-time");
    for (VbFrame* period : { estimator.Frame1, estimator.Frame2, estimator.Frame3, estimator.Frame4, estimator.Frame5 })
        EXPECT_TRUE(page.contains(QLatin1Char('"') + Normal(period->Caption()) + QLatin1Char('"')))
            << period->Caption().toStdString();

    // The school year at 7 of each 14 nights, the three other periods on its
    // schedule: 182 nights when the weeks make a year, refused otherwise.
    const struct {
        double schoolWeeks;
        bool counted;
    } years[] = { { 37, true }, { 36, false }, { 38, false } };
    for (const auto& y : years) {
        OvernightEntries e;
        e.schoolWeeks = y.schoolWeeks;
        e.schoolNights = 7;
        e.schoolNightsEmpty = false;
        e.xmass = e.breaks = HolidayChoice::Continuation;
        e.summer = SummerChoice::Continuation;
        const OvernightOutcome o = EstimateOvernights(e);
        EXPECT_EQ(o.ok, y.counted) << y.schoolWeeks;
        if (o.ok) {
            EXPECT_DOUBLE_EQ(o.total, 182);
        }
    }
    EXPECT_TRUE(page.contains(QStringLiteral("The weeks of the four periods must add up to 52.")));
    EXPECT_TRUE(page.contains(QStringLiteral("Count the claimant's overnights, as the parenting-time window takes them.")));
}
