// The roads onto the order sheets: "Run UCSO" from the child support result,
// "Run USSO" from the alimony result, a case file opened straight onto either
// sheet, and the preparer and court blocks they write.
#include "../childsupport/ResultCase.h"
#include "../orders_print/DocRuns.h"
#include "PictureLines.h"

#include "alimony/Form3.h"
#include "casefile/CaseSave.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "income/IncomeForm.h"
#include "orders/Form11.h"
#include "orders/Form14.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderFilling.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "reports/FormVS.h"

#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <QTemporaryDir>

// Texts in failure messages as texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

void Pref(const char* key, const QString& value)
{
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), value);
}

// ------------------------------------------------------------ preparer blocks

struct BlockFixture : ::testing::Test {
    void SetUp() override { freshUi(); }

    static VbTextBox* box(VbForm& sheet, const QString& name) { return sheet.ctl<VbTextBox>(name); }
    static QStringList side(VbForm& sheet, char which)
    {
        QStringList lines;
        for (int j = 1; j <= 5; ++j) lines << box(sheet, QStringLiteral("%1Attorney%2").arg(which).arg(j))->Text();
        return lines;
    }
    static void setSide(VbForm& sheet, char which, const QStringList& lines)
    {
        for (int j = 1; j <= 5; ++j) box(sheet, QStringLiteral("%1Attorney%2").arg(which).arg(j))->setText(lines[j - 1]);
    }
    static QStringList court(VbForm& sheet)
    {
        QStringList texts;
        for (const char* name : {"Circuit", "County", "CourtAdd1", "CourtAdd2", "CourtPhone"})
            texts << box(sheet, QString::fromLatin1(name))->Text();
        return texts;
    }
    static void Preparer()
    {
        Pref("PreparerName", QStringLiteral("Ann Lee"));
        Pref("PreparerOffice", QStringLiteral("Lee Law PLC"));
        Pref("PreparerBar", QStringLiteral("P12345"));
        Pref("PreparerPhone", QStringLiteral("616-555-0100"));
        Pref("PreparerAddress1", QStringLiteral("1 Main St"));
        Pref("PreparerAddress2", QStringLiteral("Grand Rapids, MI"));
        Pref("PreparerCircuit", QStringLiteral("17th"));
        Pref("PreparerCounty", QStringLiteral("Kent"));
        Pref("CourtAddress1", QStringLiteral("180 Ottawa Ave NW"));
        Pref("CourtAddress2", QStringLiteral("Grand Rapids, MI 49503"));
        Pref("CourtPhone", QStringLiteral("616-632-5000"));
        Pref("CourtFax", QStringLiteral("616-632-5001"));
    }
};

const QStringList kLines = {QStringLiteral("Ann Lee"), QStringLiteral("Lee Law PLC"),
    QStringLiteral("Bar No: P12345  Phone No: 616-555-0100"), QStringLiteral("1 Main St"),
    QStringLiteral("Grand Rapids, MI")};
const QStringList kCourt = {QStringLiteral("17th"), QStringLiteral("Kent"), QStringLiteral("180 Ottawa Ave NW"),
    QStringLiteral("Grand Rapids, MI 49503"), QStringLiteral("616-632-5000")};
const QStringList kTyped = {QStringLiteral("typed 1"), QStringLiteral("typed 2"), QStringLiteral("typed 3"),
    QStringLiteral("typed 4"), QStringLiteral("typed 5")};

TEST_F(BlockFixture, TheSwitchesAndTheCounselSide)
{
    Preparer();
    const struct {
        const char *names, *circuit, *defendant, *plaintiff;
        bool dWritten, pWritten, courtWritten;
    } rows[] = {
        {"Yes", "Yes", "True", "False", true, false, true},
        {"Yes", "No", "False", "True", false, true, false},
        {"No", "Yes", "True", "False", false, false, true},
        // Both sides: the plaintiff's, written last, empties the defendant's.
        {"Yes", "Yes", "True", "True", false, true, true},
        {"Yes", "Yes", "False", "False", false, false, true},
        // Never stored: every switch off.
        {"", "", "", "", false, false, false},
        // Exact texts only.
        {"yes", "YES", "true", "TRUE", false, false, false},
    };
    for (const char* name : {"Form9", "Form11"}) {
        VbForm& sheet = std::string(name) == "Form9" ? static_cast<VbForm&>(forms().get<Form9>())
                                                     : static_cast<VbForm&>(forms().get<Form11>());
        for (const auto& r : rows) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 %5").arg(name, r.names, r.circuit, r.defendant, r.plaintiff)
                             .toStdString());
            Pref("UCSONameCheck", QString::fromLatin1(r.names));
            Pref("UCSOCircuitCheck", QString::fromLatin1(r.circuit));
            Pref("DefendantCounsel", QString::fromLatin1(r.defendant));
            Pref("PlaintiffCounsel", QString::fromLatin1(r.plaintiff));
            setSide(sheet, 'D', kTyped);
            setSide(sheet, 'P', kTyped);
            for (const char* c : {"Circuit", "County", "CourtAdd1", "CourtAdd2", "CourtPhone"})
                box(sheet, QString::fromLatin1(c))->setText(QStringLiteral("old"));
            FillPreparerBlocks(sheet, ReadPreparerSettings());
            const bool both = r.pWritten && std::string(r.defendant) == "True";
            EXPECT_EQ(side(sheet, 'D'), r.dWritten ? kLines : (both ? QStringList(5, QString()) : kTyped));
            EXPECT_EQ(side(sheet, 'P'), r.pWritten ? kLines : kTyped);
            EXPECT_EQ(court(sheet), r.courtWritten ? kCourt : QStringList(5, QStringLiteral("old")));
        }
    }
    EXPECT_EQ(shared().PreparerNameSetting, QStringLiteral("Ann Lee"));
    EXPECT_EQ(shared().PreparerOfficeSetting, QStringLiteral("Lee Law PLC"));
}

TEST_F(BlockFixture, OnlyTheOtherSidesLinesEqualToThePreparersAreEmptied)
{
    Preparer();
    Pref("UCSONameCheck", QStringLiteral("Yes"));
    Pref("DefendantCounsel", QStringLiteral("True"));
    Pref("PlaintiffCounsel", QStringLiteral("False"));
    Form9& sheet = forms().get<Form9>();
    // An earlier hand-off's lines on the plaintiff's side, two of them changed
    // only in capitals or by a trailing blank.
    setSide(sheet, 'P',
        {QStringLiteral("ANN LEE"), QStringLiteral("Lee Law PLC "), kLines[2], QStringLiteral("9 Elm St"), kLines[4]});
    FillPreparerBlocks(sheet, ReadPreparerSettings());
    EXPECT_EQ(side(sheet, 'D'), kLines);
    EXPECT_EQ(side(sheet, 'P'),
        (QStringList{QStringLiteral("ANN LEE"), QStringLiteral("Lee Law PLC "), QString(), QStringLiteral("9 Elm St"),
            QString()}));

    // Both counsel keys: the defendant's block goes again, as the plaintiff's
    // is written over the lines it held.
    Pref("PlaintiffCounsel", QStringLiteral("True"));
    FillPreparerBlocks(sheet, ReadPreparerSettings());
    EXPECT_EQ(side(sheet, 'P'), kLines);
    EXPECT_EQ(side(sheet, 'D'), QStringList(5, QString()));
}

TEST_F(BlockFixture, EmptySettingsWriteEmptyLines)
{
    Pref("UCSONameCheck", QStringLiteral("Yes"));
    Pref("UCSOCircuitCheck", QStringLiteral("Yes"));
    Pref("PlaintiffCounsel", QStringLiteral("True"));
    Form11& sheet = forms().get<Form11>();
    setSide(sheet, 'P', kTyped);
    for (const char* c : {"Circuit", "County", "CourtAdd1", "CourtAdd2", "CourtPhone"})
        box(sheet, QString::fromLatin1(c))->setText(QStringLiteral("old"));
    FillPreparerBlocks(sheet, ReadPreparerSettings());
    EXPECT_EQ(side(sheet, 'P'),
        (QStringList{QString(), QString(), QStringLiteral("Bar No:   Phone No: "), QString(), QString()}));
    EXPECT_EQ(court(sheet), QStringList(5, QString()));
}

TEST_F(BlockFixture, ThePreparerDialogsCloseFillsBothSheets)
{
    Preparer();
    Pref("UCSONameCheck", QStringLiteral("Yes"));
    Pref("UCSOCircuitCheck", QStringLiteral("Yes"));
    Pref("PlaintiffCounsel", QStringLiteral("True"));
    Form9& child = forms().get<Form9>();
    Form11& spousal = forms().get<Form11>();
    ShowPreparerDefaults();
    Unload(*forms().find(QStringLiteral("Form14")));
    EXPECT_EQ(side(child, 'P'), kLines);
    EXPECT_EQ(side(spousal, 'P'), kLines);
    EXPECT_EQ(court(spousal), kCourt);
}

// A second copy of the program shares the settings: what it stored while
// this copy's dialog was open stays, unless the value was changed here.
// Closing the dialog untouched put every old value back with no word.
TEST_F(BlockFixture, ThePreparerDialogWritesBackOnlyWhatWasChangedInIt)
{
    Preparer();
    Pref("NameCheck", QStringLiteral("Yes"));
    Pref("DateCheck", QStringLiteral("Yes"));
    Pref("UCSONameCheck", QStringLiteral("Yes"));
    Pref("PlaintiffCounsel", QStringLiteral("True"));
    Pref("DefendantCounsel", QStringLiteral("False"));
    ShowPreparerDefaults();
    auto& dialog = dynamic_cast<Form14&>(*forms().find(QStringLiteral("Form14")));
    // The other copy, meanwhile.
    Pref("PreparerPhone", QStringLiteral("616-555-0199"));
    Pref("PreparerBar", QStringLiteral("P99999"));
    Pref("NameCheck", QStringLiteral("No"));
    Pref("DefendantCounsel", QStringLiteral("True"));
    Pref("PlaintiffCounsel", QStringLiteral("False"));
    // This copy's user changes the office and the bar number, and clears the date.
    dialog.PreparerOffice->setText(QStringLiteral("Lee & Park PLC"));
    dialog.PreparerBar->setText(QStringLiteral("P12346"));
    dialog.PrintDateCheck->setValue(0);
    Form9& sheet = forms().get<Form9>();
    Unload(dialog);

    const struct {
        const char* key;
        const char* stored;
    } cases[] = {
        {"PreparerName", "Ann Lee"},
        {"PreparerOffice", "Lee & Park PLC"}, // changed here
        {"PreparerBar", "P12346"}, // changed in both: the last to save
        {"PreparerPhone", "616-555-0199"}, // changed there only
        {"NameCheck", "No"},
        {"DateCheck", "No"},
        {"UCSONameCheck", "Yes"},
        {"DefendantCounsel", "True"},
        {"PlaintiffCounsel", "False"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(c.key)), QString::fromLatin1(c.stored))
            << c.key;
    // The sheets show what is stored.
    EXPECT_EQ(side(sheet, 'D')[2], QStringLiteral("Bar No: P12346  Phone No: 616-555-0199"));
}

// A switch never stored shows ticked and is stored as it shows on closing;
// the counsel side is stored as a pair, never both sides "True".
TEST_F(BlockFixture, ThePreparerDialogStoresTheSwitchesItShowsWhereNoneWereStored)
{
    Pref("DefendantCounsel", QStringLiteral("False"));
    ShowPreparerDefaults();
    Pref("DefendantCounsel", QStringLiteral("True")); // the other copy
    Unload(*forms().find(QStringLiteral("Form14")));
    for (const char* key : {"NameCheck", "OfficeCheck", "DateCheck", "UCSONameCheck", "UCSOCircuitCheck"})
        EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key)), QStringLiteral("Yes")) << key;
    EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PlaintiffCounsel")), QStringLiteral("True"));
    EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("DefendantCounsel")), QStringLiteral("False"));
}

// ------------------------------------------------------------ Run UCSO

struct RunUCSOFixture : ResultCase {
    MDIForm1* mdi = nullptr;
    Form9* sheet = nullptr;
    void SetUp() override
    {
        ResultCase::SetUp();
        orderLinks() = OrderLinks{};
        UseOrderSheets();
        ApplyUCSOFormSettings();
        ApplyUSSOFormSettings();
        auto& s = shared();
        s.UCSOFriendMode = s.USSOFriendMode = QStringLiteral("Friend");
        s.UCSOSheetSize = s.USSOSheetSize = QStringLiteral("Large");
        mdi = &forms().get<MDIForm1>();
        sheet = &forms().get<Form9>();
    }
    void TearDown() override
    {
        orderLinks() = OrderLinks{};
        ResultCase::TearDown();
    }
    VbTextBox* g(const char* row, int k, int copy = 0) const
    {
        return sheet->ctl<VbTextBox>(QLatin1String(row) + QString::number(k), copy);
    }
};

TEST_F(RunUCSOFixture, TheSheetFilledTotalledWithItsBlocksAndColumns)
{
    Pref("PreparerName", QStringLiteral("Ann Lee"));
    Pref("PreparerOffice", QStringLiteral("Lee Law PLC"));
    Pref("UCSONameCheck", QStringLiteral("Yes"));
    Pref("PlaintiffCounsel", QStringLiteral("True"));
    Form5& result = Run();
    ASSERT_TRUE(result.isVisible());
    // Columns of an earlier case with more children.
    shared().MinorChildren = 5;
    ShowUCSOChildColumns();
    shared().MinorChildren = 2;
    forms().get<Form1>().CaseNumber->setText(QStringLiteral("26-1234-DM"));

    result.UCSO->click();
    EXPECT_FALSE(result.isVisible());
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(mdi->Picture1->Visible());
    EXPECT_FALSE(mdi->Picture2->Visible());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->Top(), 0);
    EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm9"));
    EXPECT_EQ(shared().PreparerNameSetting, QStringLiteral("Ann Lee"));
    EXPECT_EQ(shared().PreparerOfficeSetting, QStringLiteral("Lee Law PLC"));
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("PAttorney1"))->Text(), QStringLiteral("Ann Lee"));
    // The run's amounts, totalled: the other party, with the higher net and
    // fewer nights, pays the claimant.
    const double support = Val(g("Support", 2)->Text().remove(u'$').remove(u','));
    EXPECT_GT(support, 0);
    EXPECT_FALSE(g("Total", 2)->Text().isEmpty());
    EXPECT_FALSE(g("Grand", 2, 1)->Text().isEmpty());
    EXPECT_EQ(g("Total", 3)->Text(), QString());
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("CaseNo"))->Text(), QStringLiteral("26-1234-DM"));
    // Two children's columns.
    EXPECT_TRUE(g("Support", 2, 1)->Visible());
    EXPECT_FALSE(g("Support", 3)->Visible());
    EXPECT_FALSE(sheet->ctl<VbTextBox>(QStringLiteral("Child5"))->Visible());
    EXPECT_EQ(shared().WorkingChildCount, 2);
}

// Three children, the first all year with the claimant, the second all year
// with the other party and the third 128 nights with her; both parties with a
// second family, child care and premiums, and 4,800 a year of benefits on the
// other party's record. By hand, on nets of 3,000 x 0.83 = 2,490 and 6,000 x
// 0.75 = 4,500 (combined 6,990, shares .3562 and .6438):
//   three children: S = 1,822.52 + .2411 x 2,458.63 = 2,415.30, his 1,554.91,
//   hers 860.38; 164.3 and 200.7 nights weigh .3775 and .6225: base 51.32;
//   care 900 x .6438 = 579.40, premiums .6438 x 300 - 120 = 73.13, ordinary
//   medical 600 x .6438 / 12 = 32.19: 735 to her, 335 after the $400 credit.
//   one child (365 nights with her): his whole 891.29; two (182.5 each):
//   (1,321.63 - 731.30) / 2 = 295.16.
TEST_F(RunUCSOFixture, SplitChildrenSecondFamiliesAndACreditReachTheSheetAsOnTheWorksheet)
{
    FixedClaimNet() = 3000;
    FixedPayerNet() = 6000;
    Form1& f = EnterCase("365", "0");
    f.NumChild->setText(QStringLiteral("3"));
    f.NumMinor->setText(QStringLiteral("3"));
    f.ClaimDays->setText(QStringLiteral("164.3"));
    f.PercentOfTimeValue->setText(QStringLiteral("0.450"));
    f.PayerHeadHouse->setValue(true);
    f.ClaimDepend17->setText(QStringLiteral("0"));
    f.PayerDepend17->setText(QStringLiteral("0"));
    f.ClaimantSecondFamily->setValue(1);
    f.ClaimantSecondMinors->setText(QStringLiteral("1"));
    f.PayerSecondFamily->setValue(1);
    f.PayerSecondMinors->setText(QStringLiteral("2"));
    f.ClaimDayCare->setText(QStringLiteral("900"));
    f.ClaimNumCare->setText(QStringLiteral("1"));
    f.ClaimHealthCare->setText(QStringLiteral("180"));
    f.OtherHealthCare->setText(QStringLiteral("120"));
    Form16& parenting = forms().get<Form16>();
    const char* nights[3][2] = { { "365", "0" }, { "0", "365" }, { "128", "237" } };
    for (int i = 0; i < 3; ++i) {
        parenting.ClaimDays[size_t(i)]->setText(QString::fromLatin1(nights[i][0]));
        parenting.PayerDays[size_t(i)]->setText(QString::fromLatin1(nights[i][1]));
    }
    parenting.AssignTierVars();
    IncomeForm& payerIncome = IncomeFormOf(1);
    payerIncome.Yearly_Click();
    payerIncome.box(IncomeItem::SSChild, 0)->setText(QStringLiteral("4800"));
    payerIncome.AssignPopUpVars(0);
    payerIncome.Exitout_Click();
    u().answers = { "Yes" };
    f.ChildSupportButton->click();
    Form5& result = forms().get<Form5>();
    ASSERT_TRUE(result.isVisible());
    // The other party pays three children's support with more of their
    // nights: the question, answered Yes, and the tiers listed.
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_EQ(u().messages[0].text, OMQuestionOtherPaysText(QStringLiteral("3")));

    EXPECT_EQ(f.ChildSupport->Text(), QStringLiteral("$735"));
    EXPECT_EQ(Lines(*result.Picture1).last(), QStringLiteral(" $51 +/-  The Supplements = $735 Per Mo To Mother"));
    EXPECT_EQ(Lines(*result.Picture3).last(),
        QStringLiteral("Child(ren)'s SS Benefit Of $400/Mo Attributable To Father Is Applied As Credit. After SS Is "
                       "Applied, Father Owes $335/Mo"));

    result.UCSO->click();
    ASSERT_TRUE(sheet->isVisible());
    const char* rows[] = { "Support", "Adj", "Total", "OrdMed", "Care", "SS", "Grand" };
    const char* columns[3][7] = {
        { "$891", "$73", "$964", "$11", "", "-$400", "$575" },
        { "$295", "$73", "$368", "$21", "", "-$400", "$0" },
        { "$51", "$73", "$124", "$32", "$579", "-$400", "$335" },
    };
    for (int k = 1; k <= 3; ++k)
        for (int row = 0; row < 7; ++row)
            for (int copy = 0; copy < 2; ++copy)
                EXPECT_EQ(g(rows[row], k, copy)->Text(), QString::fromLatin1(columns[k - 1][row]))
                    << rows[row] << k << " copy " << copy;
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("PPercent"), 0)->Text(), QStringLiteral("35.6%"));
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("DPercent"), 0)->Text(), QStringLiteral("64.4%"));
    // The payer, on the three-children total, is the other party: his nights.
    const char* payerNights[] = { " 0", " 365", " 237" };
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("OChild%1").arg(i))->Text(), QString::fromLatin1(payerNights[i - 1]));
}

TEST_F(RunUCSOFixture, EachRunFlipsTheTierDisplay)
{
    Form5& result = Run();
    const int16_t before = shared().ShowTiers;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        result.UCSO->click();
        EXPECT_EQ(shared().ShowTiers, round == 1 ? 1 - before : before);
        mdi->ReturnCS->click();
        EXPECT_TRUE(result.isVisible());
        EXPECT_FALSE(sheet->isVisible());
    }
}

TEST_F(RunUCSOFixture, FriendOfTheCourtFramesFollowTheMode)
{
    Form5& result = Run();
    for (const char* mode : {"NoFriend", "Friend", "NoFriend"}) {
        SCOPED_TRACE(mode);
        shared().UCSOFriendMode = QString::fromLatin1(mode);
        result.UCSO->click();
        const bool shown = std::string(mode) == "NoFriend";
        EXPECT_EQ(sheet->Frame2->Visible(), shown);
        EXPECT_EQ(sheet->Frame7->Visible(), shown);
        EXPECT_EQ(shared().UCSOFriendMode, QString::fromLatin1(mode));
        mdi->ReturnCS->click();
    }
}

TEST_F(RunUCSOFixture, NonparentCustodyWarnsOverTheResultWindow)
{
    Form5& result = Run();
    shared().CustodyCode = QStringLiteral("ThirdSepHouse");
    bool resultUp = false, containerUp = true;
    u().messageActions.push_back([&](VbForm&) {
        resultUp = result.isVisible();
        containerUp = mdi->isVisible();
    });
    result.UCSO->click();
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_EQ(u().messages[0].title, QStringLiteral("Nonparental Custody UCSO"));
    EXPECT_EQ(u().messages[0].text,
        QStringLiteral("To Generate A UCSO for Each Party In A Nonparental Custody Case, Alternately Change The "
                       "Plaintiff/Defendant Designations On The Data Entry Screen."));
    EXPECT_TRUE(resultUp);
    EXPECT_FALSE(containerUp);
    EXPECT_TRUE(sheet->isVisible());
}

// Faults mended: in nonparent custody the case holds no overnights (the
// parenting-time window is closed to it), yet the order gave as the payer's
// "Annual overnights with payer" the nights left on that window from an
// earlier entry in the parents' custody, first the other party's whoever
// paid, then the defendant's. Nor does an earlier parents' run leave its
// nights on the sheet: the boxes are left empty for the practitioner.
TEST_F(RunUCSOFixture, NonparentCustodyPrintsNoNightsLeftFromTheParentsCustody)
{
    Form1& f = EnterCase("100", "120");
    // Nights left on the parenting-time window before the custody changed.
    Form16& parenting = forms().get<Form16>();
    parenting.PayerDays[0]->setText(QStringLiteral("265"));
    parenting.PayerDays[1]->setText(QStringLiteral("245"));
    f.ThirdOption->setValue(true);
    f.ThirdDayCare->setText(QStringLiteral("0"));
    f.ThirdHealthCare->setText(QStringLiteral("0"));
    f.ThirdNumCare->setText(QStringLiteral("0"));
    const struct {
        bool claimantDefends;
        const char* support;
    } rows[] = {
        // The mother's 2,000 alone: 0.381 x 2,000 = 762, capped at 535.25.
        { true, "$535" },
        // The father's 5,000 alone: 1,550.63 + .2043 x 468.63, under the cap.
        { false, "$1,646" },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.claimantDefends);
        (r.claimantDefends ? f.DefendantOption : f.PlaintiffOption)->setValue(true);
        // An earlier parents' run's nights on the sheet.
        for (int i = 1; i <= 2; ++i)
            sheet->ctl<VbTextBox>(QStringLiteral("OChild%1").arg(i))->setText(QStringLiteral(" 182.5"));
        f.Show();
        f.ChildSupportButton->click();
        Form5& result = forms().get<Form5>();
        ASSERT_TRUE(result.isVisible());
        u().answers = { "OK" };
        result.UCSO->click();
        ASSERT_TRUE(sheet->isVisible());
        EXPECT_EQ(g("Support", 2)->Text(), QString::fromLatin1(r.support));
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("OChild%1").arg(i))->Text(), QString()) << i;
        // Nights the practitioner types stay and print.
        sheet->ctl<VbTextBox>(QStringLiteral("OChild1"))->setText(QStringLiteral("52"));
        const PreviewDocument doc = Rendered(PrintChildSupportOrder);
        bool typed = false;
        for (const DocTextRun& run : Runs(doc, 1)) {
            EXPECT_NE(run.text.trimmed(), QStringLiteral("265"));
            EXPECT_NE(run.text.trimmed(), QStringLiteral("100"));
            typed = typed || run.text.trimmed() == QStringLiteral("52");
        }
        EXPECT_TRUE(typed);
        mdi->ReturnCS->click();
        result.Hide();
    }
}

// ------------------------------------------------------------ Run USSO

TEST_F(RunUCSOFixture, RunUSSOWritesTheMonthlyAward)
{
    Form11& spousal = forms().get<Form11>();
    Form3& alimony = forms().get<Form3>();
    alimony.Show();
    mdi->ReturnCS->setEnabled(false);
    Pref("PreparerName", QStringLiteral("Ann Lee"));
    Pref("PreparerOffice", QStringLiteral("Lee Law PLC"));
    Pref("UCSONameCheck", QStringLiteral("Yes"));
    Pref("DefendantCounsel", QStringLiteral("True"));
    shared().USSOFriendMode = QStringLiteral("NoFriend");
    const struct {
        float yearly;
        const char* shown;
    } rows[] = {{30000, "$2,500"}, {10001, "$833"}, {1200000, "$100,000"}, {0, "$0"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.yearly);
        shared().AlimonyAward = r.yearly;
        shared().PreviewReturnForm = QStringLiteral("Frm1");
        alimony.USSO->click();
        EXPECT_EQ(spousal.SpouseSup->Text(), QString::fromLatin1(r.shown));
        EXPECT_FALSE(alimony.isVisible());
        EXPECT_TRUE(spousal.isVisible());
        EXPECT_EQ(spousal.Top(), 0);
        EXPECT_TRUE(mdi->Picture2->Visible());
        EXPECT_FALSE(mdi->Picture1->Visible());
        EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm11"));
        EXPECT_EQ(spousal.ctl<VbTextBox>(QStringLiteral("DAttorney2"))->Text(), QStringLiteral("Lee Law PLC"));
        EXPECT_EQ(shared().PreparerOfficeSetting, QStringLiteral("Lee Law PLC"));
        // The return buttons and the sheet's mode stay as they were.
        EXPECT_FALSE(mdi->ReturnCS->Enabled());
        EXPECT_TRUE(mdi->ReturnALM->Enabled());
        EXPECT_EQ(shared().USSOFriendMode, QStringLiteral("NoFriend"));
        mdi->ReturnALM->click();
        EXPECT_TRUE(alimony.isVisible());
    }
}

// ------------------------------------------------------------ opening a case on a sheet

struct OpenFixture : RunUCSOFixture {
    QTemporaryDir dir;
    QString path;

    // A computed case of two children saved with its order sheet.
    void SaveComputedCase()
    {
        Form5& result = Run();
        result.UCSO->click();
        path = dir.filePath(QStringLiteral("case.ALM"));
        u().fileNames.push_back(path);
        SaveCase();
        ASSERT_TRUE(QFile::exists(path));
        mdi->ButtonPlus2->click();
    }
    // The case file with one field replaced (1-based).
    void ReplaceField(int number, const QByteArray& value)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray record = f.readAll();
        f.close();
        QList<QByteArray> items;
        QByteArray current;
        bool quoted = false;
        for (char c : record.left(record.size() - 2)) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) {
                items.append(current);
                current.clear();
            } else {
                current.append(c);
            }
        }
        items.append(current);
        items[number - 1] = value;
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(items.join(',') + "\r\n");
    }
};

// Fault mended: in nonparent custody the overnights with the payer are the
// practitioner's to type, yet "Calculate Support Order" (needed once an
// "Other:" amount is typed) and the case opened again straight onto the
// order emptied them, so the saved nights never came back.
TEST_F(OpenFixture, NonparentCustodyKeepsTheTypedNights)
{
    Form1& f = EnterCase("100", "120");
    f.ThirdOption->setValue(true);
    f.ThirdDayCare->setText(QStringLiteral("0"));
    f.ThirdHealthCare->setText(QStringLiteral("0"));
    f.ThirdNumCare->setText(QStringLiteral("0"));
    f.DefendantOption->setValue(true);
    f.ChildSupportButton->click();
    Form5& result = forms().get<Form5>();
    ASSERT_TRUE(result.isVisible());
    u().answers = { "OK" };
    result.UCSO->click();
    ASSERT_TRUE(sheet->isVisible());
    auto nights = [this](int i) { return sheet->ctl<VbTextBox>(QStringLiteral("OChild%1").arg(i)); };
    nights(1)->setText(QStringLiteral("52"));
    nights(2)->setText(QStringLiteral("26"));
    const double before = Val(g("Grand", 2)->Text().remove(u'$').remove(u','));
    g("Other", 2)->setText(QStringLiteral("$10"));
    mdi->CalculateWSCommand->click();
    EXPECT_EQ(nights(1)->Text(), QStringLiteral("52"));
    EXPECT_EQ(nights(2)->Text(), QStringLiteral("26"));
    EXPECT_EQ(Val(g("Grand", 2)->Text().remove(u'$').remove(u',')), before + 10);

    path = dir.filePath(QStringLiteral("nonparent.ALM"));
    u().fileNames.push_back(path);
    SaveCase();
    mdi->ClearUCSO();
    mdi->ButtonPlus2->click();
    u().fileNames.push_back(path);
    forms().get<Form1>().OpenUCSO->click();
    ASSERT_TRUE(sheet->isVisible());
    EXPECT_EQ(nights(1)->Text(), QStringLiteral("52"));
    EXPECT_EQ(nights(2)->Text(), QStringLiteral("26"));
    const PreviewDocument doc = Rendered(PrintChildSupportOrder);
    QStringList printed;
    for (const DocTextRun& run : Runs(doc, 1)) printed << run.text.trimmed();
    EXPECT_TRUE(printed.contains(QStringLiteral("52")));
    EXPECT_TRUE(printed.contains(QStringLiteral("26")));

    // A new run onto the order starts the boxes empty again.
    mdi->ButtonPlus2->click();
    f.ChildSupportButton->click();
    u().answers = { "OK" };
    forms().get<Form5>().UCSO->click();
    EXPECT_EQ(nights(1)->Text(), QString());
    EXPECT_EQ(nights(2)->Text(), QString());
}

TEST_F(OpenFixture, OpenUCSOShowsTheSavedAmountsTotalledAnew)
{
    SaveComputedCase();
    const QString support = g("Support", 2)->Text();
    const QString total = g("Total", 2)->Text();
    ASSERT_FALSE(total.isEmpty());
    // Totals the file holds count for nothing: field 246 is the order's
    // subtotal for two children, 266 its total.
    ReplaceField(246, "\"$99,999\"");
    ReplaceField(266, "\"$88,888\"");
    // Another case in the windows meanwhile.
    mdi->ClearUCSO();
    Form1& other = forms().get<Form1>();
    other.NumChild->setText(QStringLiteral("5"));
    other.NumMinor->setText(QStringLiteral("5"));
    ASSERT_EQ(shared().MinorChildren, 5);
    ShowUCSOChildColumns();
    shared().UCSOFriendMode = QStringLiteral("NoFriend");
    Form1& caseWindow = forms().get<Form1>();
    ASSERT_TRUE(caseWindow.isVisible());

    u().fileNames.push_back(path);
    caseWindow.OpenUCSO->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_FALSE(caseWindow.isVisible());
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->Top(), 0);
    EXPECT_EQ(g("Support", 2)->Text(), support);
    EXPECT_EQ(g("Total", 2)->Text(), total);
    EXPECT_NE(g("Grand", 2)->Text(), QStringLiteral("$88,888"));
    EXPECT_FALSE(g("Grand", 2)->Text().isEmpty());
    EXPECT_EQ(shared().WorkingChildCount, 2);
    EXPECT_FALSE(g("Support", 3)->Visible());
    EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm9"));
    EXPECT_TRUE(mdi->Picture1->Visible());
    EXPECT_FALSE(mdi->Picture2->Visible());
    EXPECT_TRUE(sheet->Frame2->Visible());
    EXPECT_TRUE(sheet->Frame7->Visible());
    EXPECT_EQ(shared().UCSOFriendMode, QStringLiteral("NoFriend"));
    EXPECT_EQ(shared().OpenCancelled, 0);

    // No return to a result the sheet did not come from, until the case window.
    EXPECT_FALSE(mdi->ReturnCS->Enabled());
    mdi->CalculateWSCommand->click();
    EXPECT_FALSE(mdi->ReturnCS->Enabled());
    mdi->ButtonPlus2->click();
    EXPECT_TRUE(mdi->ReturnCS->Enabled());

    // With the Friend-of-the-Court form the frames go.
    shared().UCSOFriendMode = QStringLiteral("Friend");
    u().fileNames.push_back(path);
    caseWindow.OpenUCSO->click();
    EXPECT_FALSE(sheet->Frame2->Visible());
    EXPECT_FALSE(sheet->Frame7->Visible());
}

// Fault mended: no run checks a case opened straight onto the order, and
// the case window keeps the last count of minors when the opened case has
// none, so a case without minor children opened after one with two printed
// two child rows, " 0" nights and "$0" totals on its order.
TEST_F(OpenFixture, OpenUCSOTakesTheOpenedCasesMinors)
{
    SaveComputedCase();
    const QString withMinors = path;
    const struct {
        const char *born, *minors;
        int expected;
    } rows[] = {
        { "0", "", 0 },  // no children born
        { "3", "0", 0 }, // all past majority
        { "4", "1", 1 },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1 born, %2 minors").arg(r.born, r.minors).toStdString());
        Form1& caseWindow = forms().get<Form1>();
        mdi->ClearUCSO();
        caseWindow.NumChild->setText(QString::fromLatin1(r.born));
        caseWindow.NumMinor->setText(QString::fromLatin1(r.minors));
        const QString other = dir.filePath(QStringLiteral("other-%1.ALM").arg(r.born));
        u().fileNames.push_back(other);
        SaveCase();
        // The case with two minors first, then this one.
        for (const QString& file : { withMinors, other }) {
            u().fileNames.push_back(file);
            caseWindow.OpenUCSO->click();
            ASSERT_TRUE(sheet->isVisible());
            mdi->ButtonPlus2->click();
        }
        EXPECT_EQ(shared().MinorChildren, r.expected);
        EXPECT_EQ(shared().WorkingChildCount, r.expected);
        const PreviewDocument doc = Rendered(PrintChildSupportOrder);
        QStringList totals;
        int nightRows = 0;
        for (int page = 1; page <= doc.pageCount(); ++page)
            for (const DocTextRun& line : Lines(doc, page)) {
                if (line.text.startsWith(QStringLiteral("Total:"))) totals << line.text;
                if (line.text == QStringLiteral(" 0")) ++nightRows;
            }
        ASSERT_EQ(totals.size(), 1);
        EXPECT_EQ(totals[0].count(u'$'), r.expected) << totals[0].toStdString();
        EXPECT_LE(nightRows, r.expected);
    }
}

TEST_F(OpenFixture, AClickDuringTheWaitFindsTheReturnDisabled)
{
    SaveComputedCase();
    // What a click in the wait while the sheet paints would find.
    bool enabledDuringWait = true;
    bool frameSet = false, waited = false;
    shared().UCSOFriendMode = QStringLiteral("NoFriend");
    u().duringWait = [&]() {
        if (!mdi->isVisible() || waited) return;
        waited = true;
        enabledDuringWait = mdi->ReturnCS->Enabled();
        frameSet = sheet->Frame2->Visible() && mdi->Picture1->Visible() && !mdi->Picture2->Visible();
    };
    u().fileNames.push_back(path);
    forms().get<Form1>().OpenUCSO->click();
    u().duringWait = nullptr;
    EXPECT_TRUE(waited);
    EXPECT_FALSE(enabledDuringWait);
    EXPECT_TRUE(frameSet);
}

// On a slow machine what is typed and clicked as the chosen case opens
// reaches the program after the case window has hidden for the sheet: the
// window system still addresses it to the case window, where the keys wrote
// into the box that took the focus as the window hid ("11" landed in the
// case number, to be saved with the case and printed on the order) and a
// click ran the hidden window's button.
TEST_F(OpenFixture, InputForTheHiddenCaseWindowGoesNowhere)
{
    SaveComputedCase();
    Form1& caseWindow = forms().get<Form1>();
    caseWindow.Show();
    caseWindow.CaseNumber->setText(QStringLiteral("26-1234-DM"));
    caseWindow.CaseNumber->widget()->setFocus(Qt::OtherFocusReason);
    const QString numberBefore = caseWindow.CaseNumber->Text();
    QWindow* window = caseWindow.windowHandle();
    ASSERT_NE(window, nullptr);
    QPushButton* run = qobject_cast<QPushButton*>(caseWindow.ChildSupportButton->widget());
    ASSERT_NE(run, nullptr);
    const QPoint onRun = run->mapTo(&caseWindow, run->rect().center());
    int runs = 0;
    QObject::connect(run, &QPushButton::clicked, [&runs] { ++runs; });

    bool typed = false;
    u().duringWait = [&]() {
        if (typed || caseWindow.isVisible()) return;
        typed = true;
        // The focus the window held as it hid, as a slow round finds it.
        caseWindow.CaseNumber->widget()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window, Qt::Key_1);
        QTest::keyClick(window, Qt::Key_1);
        QTest::mouseClick(window, Qt::LeftButton, {}, onRun);
    };
    u().fileNames.push_back(path);
    caseWindow.OpenUCSO->click();
    u().duringWait = nullptr;

    ASSERT_TRUE(typed);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(caseWindow.isVisible());
    EXPECT_EQ(caseWindow.CaseNumber->Text(), numberBefore);
    EXPECT_EQ(runs, 0);

    // Shown again, the case window takes the keys as before.
    caseWindow.Show();
    caseWindow.CaseNumber->setText(QString());
    caseWindow.CaseNumber->widget()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window, Qt::Key_7);
    EXPECT_EQ(caseWindow.CaseNumber->Text(), QStringLiteral("7"));
}

TEST_F(OpenFixture, OpenUSSOShowsTheSpousalSheetAsSaved)
{
    SaveComputedCase();
    Form11& spousal = forms().get<Form11>();
    spousal.SpouseSup->setText(QStringLiteral("$1,234"));
    u().fileNames.push_back(path);
    SaveCase();
    spousal.SpouseSup->setText(QString());
    shared().USSOFriendMode = QStringLiteral("NoFriend");

    Form1& caseWindow = forms().get<Form1>();
    caseWindow.Show();
    u().fileNames.push_back(path);
    caseWindow.OpenUSSO->click();
    EXPECT_FALSE(caseWindow.isVisible());
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(spousal.isVisible());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(spousal.Top(), 0);
    EXPECT_EQ(spousal.SpouseSup->Text(), QStringLiteral("$1,234"));
    EXPECT_TRUE(mdi->Picture2->Visible());
    EXPECT_FALSE(mdi->Picture1->Visible());
    EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm11"));
    EXPECT_EQ(shared().USSOFriendMode, QStringLiteral("NoFriend"));
    EXPECT_FALSE(mdi->ReturnALM->Enabled());
    mdi->ButtonPlus3->click();
    EXPECT_TRUE(mdi->ReturnALM->Enabled());
}

// A cancelled dialog and a refused file end both commands where they began:
// the case window unchanged, or the sheet the command came from.
TEST_F(OpenFixture, CancelAndRefusalStopTheCommands)
{
    const QString bad = dir.filePath(QStringLiteral("bad.ALM"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"not a case\",#TRUE#,12\r\n");
    }
    Form1& caseWindow = forms().get<Form1>();
    Form11& spousal = forms().get<Form11>();
    for (bool spousalCommand : {false, true})
        for (const QString& answer : {QString(), bad}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(spousalCommand).arg(answer).toStdString());
            u().messages.clear();
            mdi->Hide();
            sheet->Hide();
            spousal.Hide();
            caseWindow.Show();
            caseWindow.ClaimantName->setText(QStringLiteral("Kept"));
            shared().PreviewReturnForm = QStringLiteral("Frm1");
            u().fileNames.push_back(answer);
            (spousalCommand ? caseWindow.OpenUSSO : caseWindow.OpenUCSO)->click();
            EXPECT_TRUE(caseWindow.isVisible());
            EXPECT_FALSE(mdi->isVisible());
            EXPECT_EQ(caseWindow.ClaimantName->Text(), QStringLiteral("Kept"));
            EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm1"));
            EXPECT_EQ(shared().OpenCancelled, 0);
            EXPECT_TRUE(mdi->ReturnCS->Enabled());
            EXPECT_TRUE(mdi->ReturnALM->Enabled());
            // A refusal has said why; a cancel says nothing.
            EXPECT_EQ(u().messages.size(), answer.isEmpty() ? 0u : 1u);

            // From the sheets' own menus: their sheet again, the other hidden.
            mdi->Show();
            (spousalCommand ? static_cast<VbForm*>(sheet) : &spousal)->Show();
            (spousalCommand ? static_cast<VbForm*>(&spousal) : sheet)->Show();
            u().fileNames.push_back(answer);
            if (spousalCommand)
                spousal.Open->click();
            else
                sheet->OpenWorksheet->click();
            EXPECT_FALSE(caseWindow.isVisible());
            EXPECT_EQ(spousal.isVisible(), spousalCommand);
            EXPECT_EQ(sheet->isVisible(), !spousalCommand);
            EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm1"));
            EXPECT_TRUE(mdi->ReturnCS->Enabled());
            EXPECT_TRUE(mdi->ReturnALM->Enabled());
        }
}

// A sheet's preview leaves the container and the sheet's menus usable
// beside it. Another case opened from them showed its own sheet while the
// preview still showed, printed and saved as PDF the order of the case
// before; the preview of an order now goes when a case is opened.
TEST_F(OpenFixture, OpeningACaseFromASheetTakesAwayThePreviewOfTheOrderBefore)
{
    SaveComputedCase();
    Form1& caseWindow = forms().get<Form1>();
    Form11& spousal = forms().get<Form11>();
    auto preview = [] { return static_cast<FormVS*>(forms().find(QStringLiteral("FormVS"))); };

    // Another case run onto the child support order and previewed.
    Run("300", "250").UCSO->click();
    ASSERT_TRUE(sheet->isVisible());
    sheet->PreviewPrintWS->click();
    ASSERT_TRUE(preview() && preview()->isVisible());
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(sheet->OpenWorksheet->Enabled());
    u().fileNames.push_back(path);
    sheet->OpenWorksheet->click();
    EXPECT_EQ(preview(), nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(mdi->Picture1->Visible());

    // The spousal support order the same.
    mdi->ButtonPlus2->click();
    u().fileNames.push_back(path);
    caseWindow.OpenUSSO->click();
    ASSERT_TRUE(spousal.isVisible());
    spousal.PrintUSSO->click();
    ASSERT_TRUE(preview() && preview()->isVisible());
    EXPECT_TRUE(spousal.Open->Enabled());
    u().fileNames.push_back(path);
    spousal.Open->click();
    EXPECT_EQ(preview(), nullptr);
    EXPECT_TRUE(spousal.isVisible());
    EXPECT_TRUE(mdi->Picture2->Visible());

    // A cancelled open changes no case, and the preview stays.
    spousal.PrintUSSO->click();
    ASSERT_TRUE(preview());
    u().fileNames.push_back(QString());
    spousal.Open->click();
    EXPECT_NE(preview(), nullptr);
}

} // namespace

namespace {

// A sheet's menus stay usable beside the preview of its order. The font
// chosen there is the face the orders print in: the preview left open still
// showed, printed and saved as PDF the order in the face before. A cancelled
// choice or a size command changes no order, and the preview stays.
TEST_F(RunUCSOFixture, AnotherOrderFaceTakesAwayThePreviewOfTheOrderBefore)
{
    UseOrderPrinters();
    Form11& spousal = forms().get<Form11>();
    auto preview = [] { return static_cast<FormVS*>(forms().find(QStringLiteral("FormVS"))); };
    auto faces = [&preview]() {
        QSet<QString> seen;
        for (const DocPage& page : preview()->VS->pages())
            for (const DocItem& item : page.items)
                if (const auto* run = std::get_if<DocTextRun>(&item)) seen.insert(run->font.name);
        return seen;
    };
    struct Case {
        const char* what;
        bool spousalOrder;
        const char* face; // nullptr: a size command; "": the font dialog cancelled
        bool reduce;
        bool previewGoes;
    };
    Run().UCSO->click();
    ASSERT_TRUE(sheet->isVisible());
    for (const Case& c : std::initializer_list<Case> {
             { "child support order, another face", false, "Liberation Serif", false, true },
             { "child support order, dialog cancelled", false, "", false, false },
             { "child support order, reduced", false, nullptr, true, false },
             { "child support order, full size", false, nullptr, false, false },
             { "spousal order, another face", true, "DejaVu Sans Mono", false, true },
             { "spousal order, dialog cancelled", true, "", false, false },
             { "spousal order, reduced", true, nullptr, true, false },
         }) {
        SCOPED_TRACE(c.what);
        if (c.spousalOrder && !spousal.isVisible()) RunUSSO();
        SheetWindow& shown = c.spousalOrder ? static_cast<SheetWindow&>(spousal) : *sheet;
        if (c.spousalOrder)
            spousal.PrintUSSO->click();
        else
            sheet->PreviewPrintWS->click();
        ASSERT_TRUE(preview());
        const QString before = shared().OrderFormFont.Name;
        ASSERT_TRUE(faces().contains(before));
        if (c.face) {
            u().fontAnswers.push_back(QString::fromLatin1(c.face));
            (c.spousalOrder ? spousal.Changefont : sheet->ChangeFont)->click();
        } else if (c.reduce) {
            (c.spousalOrder ? spousal.Reduce : sheet->ZoomIn)->click();
        } else {
            (c.spousalOrder ? spousal.Full : sheet->ZoomOut)->click();
        }
        EXPECT_EQ(preview() == nullptr, c.previewGoes);
        // A preview left open prints in the face the orders now take.
        if (preview()) {
            EXPECT_TRUE(faces().contains(shared().OrderFormFont.Name));
            Unload(*preview());
        }
        EXPECT_EQ(shared().OrderFormFont.Name != before, c.previewGoes);
        // The sheet and its toolbar come back as the preview goes: the
        // container stood empty.
        if (c.previewGoes) {
            EXPECT_TRUE(shown.isVisible());
            EXPECT_TRUE((c.spousalOrder ? mdi->Picture2 : mdi->Picture1)->Visible());
        }
        shown.Show();
    }
}

} // namespace

namespace {

// "Save Data To File" from a sheet's menus beside its order's preview shows
// the sheet again with the preview still open. A box edited there then
// changed the order, and the preview still showed, printed and saved as PDF
// the order before. Saving alone changes no order, and the preview stays.
TEST_F(RunUCSOFixture, AnEditOfTheSheetTakesAwayThePreviewOfItsOrder)
{
    UseOrderPrinters();
    QTemporaryDir dir;
    Form11& spousal = forms().get<Form11>();
    auto preview = [] { return static_cast<FormVS*>(forms().find(QStringLiteral("FormVS"))); };
    auto text = [&preview]() {
        QString all;
        for (const DocPage& page : preview()->VS->pages())
            for (const DocItem& item : page.items)
                if (const auto* run = std::get_if<DocTextRun>(&item)) all += run->text + u'|';
        return all;
    };
    struct Case {
        const char* what;
        bool spousalOrder;
        std::function<void(SheetWindow&)> edit; // empty: saved only
        bool previewGoes;
    };
    const QString typed = QStringLiteral("26-9876-DM");
    const std::vector<Case> cases {
        { "child support order, saved only", false, nullptr, false },
        { "child support order, case number typed", false,
            [&typed](SheetWindow& s) {
                VbTextBox* box = s.ctl<VbTextBox>(QStringLiteral("CaseNo"));
                box->edit()->selectAll();
                QTest::keyClicks(box->edit(), typed);
            },
            true },
        { "child support order, other provisions written", false,
            [](SheetWindow& s) { s.OtherText->setText(QStringLiteral("Both parents share the travel.")); }, true },
        { "child support order, a box checked", false,
            [](SheetWindow& s) { s.ctl<VbCheckBox>(QStringLiteral("Modified"))->setValue(1); }, true },
        { "child support order, an option chosen", false,
            [](SheetWindow& s) { s.ctl<VbOptionButton>(QStringLiteral("Final"))->setValue(true); }, true },
        { "spousal order, saved only", true, nullptr, false },
        { "spousal order, support typed", true,
            [](SheetWindow& s) { s.ctl<VbTextBox>(QStringLiteral("SpouseSup"))->setText(QStringLiteral("$1,234")); },
            true },
        { "spousal order, an option chosen", true,
            [](SheetWindow& s) { s.ctl<VbOptionButton>(QStringLiteral("Temp"))->setValue(true); }, true },
    };
    Run().UCSO->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.spousalOrder && !spousal.isVisible()) RunUSSO();
        SheetWindow& shown = c.spousalOrder ? static_cast<SheetWindow&>(spousal) : *sheet;
        (c.spousalOrder ? spousal.PrintUSSO : sheet->PreviewPrintWS)->click();
        ASSERT_TRUE(preview());
        ASSERT_FALSE(shown.isVisible());
        if (orderLinks().saveCase) u().fileNames.push_back(dir.filePath(QStringLiteral("case.ALM")));
        (c.spousalOrder ? spousal.Save : sheet->SaveWorksheet)->click();
        ASSERT_TRUE(shown.isVisible());
        ASSERT_TRUE(preview());
        const QString before = text();
        if (c.edit) c.edit(shown);
        EXPECT_EQ(preview() == nullptr, c.previewGoes);
        if (c.previewGoes) {
            EXPECT_TRUE(shown.isVisible());
            EXPECT_TRUE((c.spousalOrder ? mdi->Picture2 : mdi->Picture1)->Visible());
        }
        if (preview()) {
            // Left open, it still is the order the sheet gives.
            (c.spousalOrder ? spousal.PrintUSSO : sheet->PreviewPrintWS)->click();
            EXPECT_TRUE(text() == before);
            Unload(*preview());
        }
        shown.Show();
    }
}

} // namespace
