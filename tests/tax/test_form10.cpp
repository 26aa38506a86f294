// The tax-credit breakdown window and its printed report of both parties.
#include "PdfText.h"
#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "app/Form1.h"
#include "casefile/CaseOpen.h"
#include "childsupport/Form5.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/DirectPrinter.h"
#include "tax/Form10.h"
#include "tax/TaxRunWindows.h"

#include <QDate>
#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// The claimant: single, tax 600 against care 200, other credits 100 and a
// child tax credit of 500; overtime deduction 1,500. The other party files
// jointly with a share of .667 of the household: its tax of 2,000 is 3,000
// for the household.
void LastRun()
{
    SharedValues& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.ClaimFilingStatus = QStringLiteral("Single");
    s.ClaimFederalTax = 600;
    s.ClaimChildCareCredit = 200;
    s.ClaimOtherFederalCredits = 100;
    s.ClaimChildTaxCredit = 500;
    s.ClaimTaxCredits = 1'100;
    s.ClaimOvertimeDeduction = 1'500;
    s.PayerFilingStatus = QStringLiteral("MFJ");
    s.PayerMFJShare = 2.0f / 3;
    s.PayerFederalTax = 2'000;
    s.PayerReturnFederalTax = 3'000;
    s.PayerChildTaxCredit = 4'400;
    s.PayerAdditionalCTC = 1'400;
    s.PayerEarnedIncomeCredit = 321.6f;
    s.PayerTaxCredits = 2'934;
    s.PayerBusinessIncome = 5'000;
    s.PayerBusinessDeduction = 1'000;
}

const QStringList kClaimantLines {
    QStringLiteral("Claimant - Mother's Tax Credits"),
    QString(),
    QStringLiteral(" Tax Credits Not Refundable Beyond Fed Tax Owed:  "),
    QStringLiteral(" Child Care Credit (Applied To Day Care Paid) = $200"),
    QStringLiteral(" Other Entered Credits = $100"),
    QStringLiteral(" Child Tax Credit = $300"),
    QString(),
    QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $600"),
    QString(),
    QStringLiteral(" Tax Credits Refundable Beyond Fed Tax Owed:  "),
    // Wider than the window: it goes on at a blank on the next line.
    QStringLiteral(" Note:The Refundable Portion Of The Child Tax Credit Is Called The Additional"),
    QStringLiteral(" Child Tax Credit"),
    QStringLiteral(" Additional Child Tax Credit = $0"),
    QStringLiteral(" Earned Income Tax Credit = $0"),
    QString(),
    QStringLiteral(" SubTotal - All Credits (Except For Care Credit) = $1,100"),
    QStringLiteral(" Total - All Tax Credits = $1,300"),
    QString(),
    QStringLiteral(" Claimant's OT Deduction = $1,500"),
};

Form1& CaseWindow() { return forms().get<Form1>(); }

struct Report {
    ScriptedUi& u;
    QTemporaryDir dir;
    Report()
        : u(freshUi())
    {
        resetPrinterState();
        u.pdfPath = dir.filePath(QStringLiteral("credits.pdf"));
        LastRun();
    }
    // The page's lines with runs of blanks squeezed to one, empty ones left out.
    QStringList print(Party shown = Party::Claimant)
    {
        ShowTaxCredits(shown);
        forms().get<Form10>().PrintTaxCredits->click();
        QStringList out;
        for (QString l : PdfPageLines(u.pdfPath, 1)) {
            l = l.simplified();
            if (!l.isEmpty())
                out << l;
        }
        return out;
    }
};

// The case entered and run with the child support button, every question
// answered No, then "Show Tax Credits" on the result window if it came up.
Form1& RunAndShowCredits(ScriptedUi& u, const TwoChildCase& c)
{
    UseTaxRunWindows();
    u.answers = { "No", "No", "No", "No" };
    Form1& f = EnterTwoChildCase(c);
    f.ChildSupportButton->click();
    if (Form5& result = forms().get<Form5>(); result.isVisible())
        result.ButtonPlus2->click();
    return f;
}

} // namespace

TEST(Form10, ShowsTheChosenPartysBreakdownAndReplacesIt)
{
    freshUi();
    LastRun();
    CaseWindow().MomOption->setValue(true);
    ShowTaxCredits(Party::Claimant);
    Form10& first = forms().get<Form10>();
    EXPECT_EQ(first.Caption(), QStringLiteral("TAX CREDITS"));
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(first.Picture1->text(), kClaimantLines.join(u'\n'));
    // Every line starts at the picture's left edge, one line below the last.
    const auto& runs = first.Picture1->runs();
    ASSERT_EQ(runs.size(), size_t(kClaimantLines.size()));
    for (size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].x, 0);
        EXPECT_GT(runs[i].y, runs[i - 1].y);
    }

    // The other party's button closes the window and opens it anew.
    ShowTaxCredits(Party::Other);
    Form10& second = forms().get<Form10>();
    int loaded = 0;
    for (VbForm* f : forms().loaded())
        loaded += f->Name() == QStringLiteral("Form10");
    EXPECT_EQ(loaded, 1);
    const QStringList lines = second.Picture1->text().split(u'\n');
    EXPECT_EQ(lines.value(0), QStringLiteral("Other Party - Father's Tax Credits"));
    EXPECT_TRUE(lines.contains(QStringLiteral(" MFJ Credits PRORATED by Other's Share of Income (.667)")));
    // 3,000 of household tax: all 4,400 but 3,000 is cut.
    EXPECT_TRUE(lines.contains(QStringLiteral(" Child Tax Credit = $3,000")));
    // Wider than the window at 800 x 600: it goes on on the next line.
    EXPECT_TRUE(second.Picture1->text().simplified().contains(
        QStringLiteral("SubTotal - NonRefundable Credits (Limited To Full Amt Of MFJ Fed Tax) = $3,000")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Earned Income Tax Credit = $322")));
    EXPECT_EQ(lines.mid(lines.size() - 3),
        (QStringList { QString(), QString(), QStringLiteral(" Other Party's Business Deduction = $1,000") }));
}

TEST(Form10, RolesAndNonparentCustodyTitles)
{
    freshUi();
    LastRun();
    shared().CustodyCode = QStringLiteral("ThirdSepHouse");
    CaseWindow().DadOption->setValue(true);
    ShowTaxCredits(Party::Claimant);
    EXPECT_EQ(forms().get<Form10>().Picture1->text().section(u'\n', 0, 0),
        QStringLiteral("Nonparent Custody - Father's Credits"));
}

TEST(Form10, PrintsBothPartiesWithTheHeader)
{
    Report r;
    CaseWindow().ClaimantName->setText(QStringLiteral("Smith v Smith"));
    CaseWindow().CaseNumber->setText(QStringLiteral("26-101-DM"));
    CaseWindow().MomOption->setValue(true);
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PreparerName"), QStringLiteral("A. Preparer"));
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PreparerOffice"), QStringLiteral("Friend of the Court"));
    // The program's date, not the clock's.
    r.u.todayDate = QDate(2031, 7, 4);
    const QStringList lines = r.print(Party::Other);
    const QString date = QLocale::system().toString(QDate(2031, 7, 4), QLocale::ShortFormat);
    const QStringList expected {
        QStringLiteral("Case Name: Smith v Smith"),
        QStringLiteral("Case Number: 26-101-DM"),
        QStringLiteral("Prepared By: A. Preparer"),
        QStringLiteral("Office: Friend of the Court"),
        QStringLiteral("Date: ") + date,
        QStringLiteral("Federal Tax Credits"),
        QStringLiteral("Claimant - Mother's Tax Credits"),
        QStringLiteral("Tax Credits Not Refundable Beyond Fed Tax Owed:"),
        QStringLiteral("Child Care Credit (Applied To Day Care Paid) = $200"),
        QStringLiteral("Other Entered Credits = $100"),
        QStringLiteral("Child Tax Credit = $300"),
        QStringLiteral("SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $600"),
        QStringLiteral("Tax Credits Refundable Beyond Fed Tax Owed:"),
        QStringLiteral("Note: The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit"),
        QStringLiteral("Additional Child Tax Credit = $0"),
        QStringLiteral("Earned Income Tax Credit = $0"),
        QStringLiteral("SubTotal - All Credits (Except For Care Credit) = $1,100"),
        QStringLiteral("Total - All Tax Credits = $1,300"),
        QStringLiteral("Other Party - Father's Tax Credits"),
        QStringLiteral("Tax Credits Not Refundable Beyond Fed Tax Owed:"),
        QStringLiteral("Child Care Credit (Applied To Day Care Paid) = $0"),
        QStringLiteral("Other Entered Credits = $0"),
        QStringLiteral("Child Tax Credit = $3,000"),
        QStringLiteral("SubTotal - NonRefundable Credits (Limited To Full Amt Of MFJ Fed Tax) = $3,000"),
        QStringLiteral("Tax Credits Refundable Beyond Fed Tax Owed:"),
        QStringLiteral("Note: The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit"),
        QStringLiteral("Additional Child Tax Credit = $1,400"),
        QStringLiteral("Earned Income Tax Credit = $322"),
        QStringLiteral("MFJ Credits PRORATED by Other's Share of Income (.667)"),
        QStringLiteral("SubTotal - All Credits (Except For Care Credit) = $2,934"),
        QStringLiteral("Total - All Tax Credits = $2,934"),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(shared().PreparerNameSetting, QStringLiteral("A. Preparer"));
    EXPECT_EQ(shared().PreparerOfficeSetting, QStringLiteral("Friend of the Court"));
    // The window still shows the other party's breakdown.
    EXPECT_EQ(forms().get<Form10>().Picture1->text().section(u'\n', 0, 0),
        QStringLiteral("Other Party - Father's Tax Credits"));
}

TEST(Form10, PreparerLinesFollowTheSettings)
{
    struct Case {
        const char* name;
        const char* nameCheck;
        const char* officeCheck;
        const char* dateCheck;
        bool preparer, office, date;
    };
    // clang-format off
    const Case cases[] = {
        { "nothing stored: all three, name and office empty", nullptr, nullptr, nullptr, true, true, true },
        { "NameCheck No",                                      "No", "Yes", "Yes",       false, true, true },
        { "OfficeCheck No",                                    "Yes", "No", "Yes",       true, false, true },
        { "DateCheck No",                                      "Yes", "Yes", "No",       true, true, false },
        { "letter case counts: \"no\" still prints",           "no", "NO", "nO",         true, true, true },
    };
    // clang-format on
    for (const auto& k : cases) {
        Report r;
        auto store = [](const char* key, const char* value) {
            if (value)
                SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), QString::fromLatin1(value));
        };
        store("NameCheck", k.nameCheck);
        store("OfficeCheck", k.officeCheck);
        store("DateCheck", k.dateCheck);
        const QStringList lines = r.print();
        EXPECT_EQ(lines.contains(QStringLiteral("Prepared By:")), k.preparer) << k.name;
        EXPECT_EQ(lines.contains(QStringLiteral("Office:")), k.office) << k.name;
        bool date = false;
        for (const QString& l : lines)
            date = date || l.startsWith(QStringLiteral("Date: "));
        EXPECT_EQ(date, k.date) << k.name;
    }
}

// A case name of one blank prints no case-name line; two blanks do.
TEST(Form10, BlankCaseNameAndNumber)
{
    for (const char* name : { "", " ", "  " }) {
        Report r;
        CaseWindow().ClaimantName->setText(QString::fromLatin1(name));
        CaseWindow().CaseNumber->setText(QStringLiteral("77"));
        const QStringList lines = r.print();
        EXPECT_EQ(lines.value(0), QByteArray(name) == "  " ? QStringLiteral("Case Name:") : QStringLiteral("Case Number: 77"))
            << '"' << name << '"';
        EXPECT_TRUE(lines.contains(QStringLiteral("Case Number: 77"))) << '"' << name << '"';
    }
}

// Landscape chosen in the printer dialog: the report is still portrait.
TEST(Form10, AlwaysPortrait)
{
    Report r;
    r.u.printer().setPageOrientation(QPageLayout::Landscape);
    r.print();
    const auto pages = PdfWords(r.u.pdfPath);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LT(pages[0].width, pages[0].height);
}

TEST(Form10, CancelledDialogPrintsNothingAndSaysNothing)
{
    Report r;
    r.u.printerDialogAnswers = { false };
    r.print();
    EXPECT_FALSE(QFile::exists(r.u.pdfPath));
    EXPECT_TRUE(r.u.messages.empty());
}

TEST(Form10, AFailingPrinterSaysSoAndNamesIt)
{
    Report r;
    r.u.pdfPath = QStringLiteral("/nonexistent-folder/credits.pdf");
    ShowTaxCredits(Party::Claimant);
    forms().get<Form10>().PrintTaxCredits->click();
    ASSERT_EQ(r.u.messages.size(), 1u);
    EXPECT_EQ(r.u.messages[0].title, QStringLiteral("Printer Error"));
    EXPECT_TRUE(r.u.messages[0].text.contains(QStringLiteral("\"credits.pdf\""))) << r.u.messages[0].text.toStdString();
    EXPECT_FALSE(Printer().documentOpen());
}

// The result window's two "Show Tax Credits" buttons open each party's breakdown.
TEST(Form10, OpenedFromTheChildSupportResultWindow)
{
    freshUi();
    LastRun();
    UseTaxRunWindows();
    Form5& result = forms().get<Form5>();
    result.ButtonPlus1->click();
    EXPECT_EQ(forms().get<Form10>().Picture1->text().section(u'\n', 0, 0),
        QStringLiteral("Other Party - Father's Tax Credits"));
    result.ButtonPlus2->click();
    EXPECT_EQ(forms().get<Form10>().Picture1->text().section(u'\n', 0, 0),
        QStringLiteral("Claimant - Mother's Tax Credits"));
}

TEST(Form10, EveryLineShowsWholeOnTheScreensPractitionersUse)
{
    for (const ScreenInfo screen : { ScreenInfo { 800, 600, 96, 96 }, ScreenInfo { 1024, 768, 96, 96 },
             ScreenInfo { 1366, 768, 96, 96 }, ScreenInfo { 1920, 1080, 96, 96 } }) {
        ScriptedUi& u = freshUi();
        u.screenInfo = screen;
        LastRun();
        CaseWindow().MomOption->setValue(true);
        for (Party party : { Party::Claimant, Party::Other }) {
            ShowTaxCredits(party);
            Form10& f = forms().get<Form10>();
            VbPictureBox& box = *f.Picture1;
            for (const PictureRun& run : box.runs()) {
                EXPECT_LE(run.x + box.TextWidth(run.text), box.Width()) << screen.widthPixels << " " << run.text.toStdString();
                EXPECT_LE(run.y + box.TextHeight(run.text), box.Height()) << screen.widthPixels << " " << run.text.toStdString();
            }
            // The note reads whole, on one line or two.
            EXPECT_TRUE(box.text().simplified().contains(QStringLiteral(
                "Note:The Refundable Portion Of The Child Tax Credit Is Called The Additional Child Tax Credit")))
                << screen.widthPixels;
        }
    }
}

// The breakdown stays open beside the result window while the user goes back
// to the case and runs it again: it then shows the new run, which is what its
// "Print Tax Credits" prints, never the run it was opened on.
TEST(Form10, AnOpenBreakdownShowsTheLatestRun)
{
    ScriptedUi& u = freshUi();
    TwoChildCase c;
    c.claimWages = QStringLiteral("20,000");
    Form1& f = RunAndShowCredits(u, c);
    Form5& result = forms().get<Form5>();
    ASSERT_TRUE(result.isVisible());
    Form10& breakdown = forms().get<Form10>();
    const QString first = breakdown.Picture1->text();
    ASSERT_TRUE(first.contains(QStringLiteral("Additional Child Tax Credit = $2,625"))) << first.toStdString();

    result.ReturnToDataCommand->click();
    IncomeForm& claim = IncomeFormOf(0);
    Type(claim.box(IncomeItem::Earned, 0), QStringLiteral("60,000"));
    claim.Exitout_Click();
    f.ChildSupportButton->click();
    Form5& again = forms().get<Form5>();
    ASSERT_TRUE(again.isVisible());
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form10")));
    ASSERT_TRUE(breakdown.isVisible());
    const QString shown = breakdown.Picture1->text();
    EXPECT_NE(shown, first);
    // What a fresh "Show Tax Credits" shows, from the values the printout prints.
    again.ButtonPlus2->click();
    EXPECT_EQ(shown, forms().get<Form10>().Picture1->text());
}

// The breakdown belongs to the case it was worked for. Opening another case
// file, or clearing the case, closes it: left open it went on showing the
// former case's credits, and "Print Tax Credits" printed them under the new
// case's name.
TEST(Form10, ANewCaseClosesTheFormerCasesBreakdown)
{
    for (const bool open : { true, false }) {
        ScriptedUi& u = freshUi();
        TwoChildCase c;
        c.name = QStringLiteral("Doe v. Doe");
        Form1& f = RunAndShowCredits(u, c);
        Form5& result = forms().get<Form5>();
        ASSERT_TRUE(result.isVisible());
        ASSERT_TRUE(forms().get<Form10>().isVisible());
        result.ReturnToDataCommand->click();

        if (open) {
            ASSERT_EQ(OpenCaseFile(QStringLiteral(CASEFILE_DATA "/golden.alm")), OpenOutcome::Opened);
            ASSERT_NE(f.ClaimantName->Text(), c.name);
        } else {
            u.answers = { "Yes" };
            f.ClearData->click();
            ASSERT_TRUE(f.ClaimantName->Text().isEmpty());
        }
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form10"))) << (open ? "opened" : "cleared");
    }
}
