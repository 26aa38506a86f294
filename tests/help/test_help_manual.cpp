// The user manual and the help pages as the build made them: the manual
// opens from the case window's menu with every chapter, every help command
// opens its page, and every figure of the worked examples is the one the
// program gives for the same case typed through the windows.
#include "CaseEntry.h"
#include "ManualSource.h"
#include "PdfText.h"
#include "PictureLines.h"
#include "ScriptedUi.h"

#include "alimony/Form3.h"
#include "app/Form1.h"
#include "app/Fitting.h"
#include "app/Startup.h"
#include "alimony/FormBonusAlm.h"
#include "calculators/CalculatorWindow.h"
#include "calculators/FormFin.h"
#include "calculators/Form72t.h"
#include "calculators/Form72tA.h"
#include "calculators/IraWithdrawals.h"
#include "ui/RichTextBox.h"
#include "calculators/Form7.h"
#include "calculators/DefinedBenefit.h"
#include "calculators/Form21.h"
#include "casefile/Windows1252.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/Form5.h"
#include "childsupport/FormDepends.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/FormScaling.h"
#include "display/HelpLinks.h"
#include "income/Form23.h"
#include "income/IncomeForm.h"
#include "pension_business/PensionDialog.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/Form11.h"
#include "orders/OrderFilling.h"
#include "parenting/Form16.h"
#include "reports/FindText.h"
#include "reports/FormVS.h"
#include "reports/HelpDocuments.h"
#include "reports/VbPreview.h"
#include "tax/Form10.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QPrinter>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <cmath>
#include <map>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const QString kProgramFolder = QStringLiteral(TALLYRA_PROGRAM_FOLDER);

class HelpFolder : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolder(kProgramFolder); }
    void TearDown() override { SetProgramFolder(QString()); }
};

struct DocLine {
    QString text;
    bool bold = false;
    double size = 0;
};

// The preview's lines in order, each with the style of its first run.
std::vector<DocLine> DocumentLines(const PreviewDocument& doc)
{
    std::vector<DocLine> lines;
    for (int p = 1; p <= doc.pageCount(); ++p) {
        int serial = -1;
        for (const DocItem& item : doc.page(p).items) {
            const auto* r = std::get_if<DocTextRun>(&item);
            if (!r)
                continue;
            if (lines.empty() || r->line != serial)
                lines.push_back({ QString(), r->font.bold, r->font.size });
            lines.back().text += r->text;
            serial = r->line;
        }
    }
    return lines;
}

TEST_F(HelpFolder, TheManualOpensFromTheMenuWithEveryChapterInOrder)
{
    const HelpManual manual = Manual();
    ASSERT_GT(manual.pages.size(), 10u);
    ScriptedUi& u = freshUi();
    Form1& f = forms().get<Form1>();
    f.Show();
    f.UserManual->click();
    for (const auto& m : u.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
    auto* preview = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_NE(preview, nullptr);
    const std::vector<DocLine> lines = DocumentLines(*preview->VS);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text.trimmed(), QStringLiteral("Tallyra for Michigan"));
    EXPECT_GT(preview->VS->pageCount(), 5);

    // Each chapter's heading, bold and larger than the text, after the one before.
    std::size_t at = 0;
    for (std::size_t i = 1; i < manual.pages.size(); ++i) {
        const QString heading = QStringLiteral("%1. %2").arg(i).arg(manual.pages[i].title);
        std::size_t found = at;
        while (found < lines.size() && !(lines[found].bold && lines[found].text.trimmed() == heading))
            ++found;
        ASSERT_LT(found, lines.size()) << heading.toStdString();
        EXPECT_GT(lines[found].size, 12) << heading.toStdString();
        at = found + 1;
    }
    // The sub-headings of a chapter come before the next chapter.
    QStringList all;
    for (const DocLine& l : lines)
        all << l.text.trimmed();
    for (const HelpPage& p : manual.pages)
        for (const HelpBlock& b : p.blocks)
            if (b.kind == HelpBlock::Heading) {
                EXPECT_TRUE(all.contains(HelpPlainText(b.text))) << b.text.toStdString();
            }
    // Every figure of the worked examples is in the text as written.
    const QString text = all.join(QLatin1Char(' ')).simplified();
    for (const HelpFigure& fig : manual.figures)
        EXPECT_TRUE(text.contains(fig.text)) << fig.key.toStdString();
}

// Every help command opens its page, and the page is the one about that window.
TEST_F(HelpFolder, EachHelpCommandOpensItsPage)
{
    const HelpManual manual = Manual();
    struct Case {
        const char* command;
        std::function<void()> run;
        const char* page;
        const char* title;
    };
    const Case cases[] = {
        { "Interactive Help", [] { forms().get<Form1>().About->click(); }, HelpContentsPage, "Contents" },
        { "Asset Valuation Index (case window)", [] { forms().get<Form1>().AssetIndex->click(); }, HelpValuationPage,
            "The Valuation Calculators" },
        { "Asset Valuation Index (child support)", [] { forms().get<Form5>().AVI->click(); }, HelpValuationPage,
            "The Valuation Calculators" },
        { "Asset Valuation Index (alimony)", [] { forms().get<Form3>().AssetValuation->click(); }, HelpValuationPage,
            "The Valuation Calculators" },
        { "the font warning's Help",
            [] {
                auto& u = static_cast<ScriptedUi&>(ui());
                u.tahomaInstalled = false;
                u.pressHelp = true;
                ASSERT_TRUE(Main());
            },
            HelpFontsPage, "Fonts" },
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        c.run();
        EXPECT_TRUE(u.messages.empty()) << c.command;
        const QString path = HelpPagePath(QString::fromLatin1(c.page));
        ASSERT_EQ(u.openedDocuments, std::vector<QString> { path }) << c.command;
        const HelpPage* page = manual.page(QString::fromLatin1(c.page));
        ASSERT_NE(page, nullptr) << c.command;
        EXPECT_EQ(page->title, QString::fromLatin1(c.title)) << c.command;
        QFile html(path);
        ASSERT_TRUE(html.open(QIODevice::ReadOnly)) << c.command;
        const QString text = QString::fromUtf8(html.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("<title>") + page->title.toHtmlEscaped())) << c.command;
    }
}

// One page per chapter, each linked from the contents; no page of an older
// source is left over.
TEST_F(HelpFolder, EveryPageIsMadeAndTheContentsReachesIt)
{
    const HelpManual manual = Manual();
    QStringList made = QDir(kProgramFolder + QStringLiteral("/help")).entryList({ QStringLiteral("*.html") });
    QStringList expected;
    for (const HelpPage& p : manual.pages)
        expected << p.id + QStringLiteral(".html");
    made.sort();
    expected.sort();
    EXPECT_EQ(made, expected);
    QFile contents(HelpPagePath(QString::fromLatin1(HelpContentsPage)));
    ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
    const QString index = QString::fromUtf8(contents.readAll());
    for (std::size_t i = 1; i < manual.pages.size(); ++i)
        EXPECT_TRUE(index.contains(QStringLiteral("href=\"%1.html\"").arg(manual.pages[i].id)))
            << manual.pages[i].id.toStdString();
}

// ---- The worked examples, computed through the windows ----

// The text after a line's label, without the sign the columns put before a deduction.
QString After(const QStringList& lines, const QString& label)
{
    for (const QString& l : lines) {
        const QString t = l.trimmed();
        if (t.startsWith(label)) {
            QString rest = t.mid(label.size()).trimmed();
            if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+')))
                rest.remove(0, 1);
            return rest;
        }
    }
    return QStringLiteral("<no line %1>").arg(label);
}

// The first capture of the first line that matches.
QString Capture(const QStringList& lines, const QString& pattern, int group = 1)
{
    const QRegularExpression re(pattern);
    for (const QString& l : lines)
        if (const auto m = re.match(l); m.hasMatch())
            return m.captured(group);
    return QStringLiteral("<no match %1>").arg(pattern);
}

using Figures = std::map<QString, QString>;

// Two minors with the mother 200 nights; she is head of household with W-2
// 40,000, he single with W-2 90,000 (tests/support/CaseEntry.h).
void ChildSupportExample(Figures& fig)
{
    ScriptedUi& u = freshUi();
    ASSERT_TRUE(Main());
    EnterTwoChildCase({}).ChildSupportButton->click();
    Form5& r = forms().get<Form5>();
    ASSERT_TRUE(r.isVisible());
    const QStringList claim = Lines(*r.Picture5), payer = Lines(*r.Picture6);
    const struct {
        const char* key;
        const char* label;
    } column[] = { { "gross", "Gross Income" }, { "fica", "FICA/SE" }, { "state", "State/Local Tax" },
        { "federal", "Federal Tax" }, { "credits", "Tax Credits (except care credit)" },
        { "preadj", "Pre Adj Income" }, { "netmo", "Pre Adj Net/Mo" }, { "after", "Net Income/Mo" },
        { "medical", "Pays Additional Medical At" }, { "reasonable", "Max. Reasonable Ins Cost/Mo (6% of Gross)" } };
    for (const auto& c : column) {
        fig[QStringLiteral("cs.claim.") + QLatin1String(c.key)] = After(claim, QLatin1String(c.label));
        fig[QStringLiteral("cs.payer.") + QLatin1String(c.key)] = After(payer, QLatin1String(c.label));
    }
    const QStringList base = Lines(*r.Picture2);
    fig[QStringLiteral("cs.payer.obligation")] = Capture(base, QStringLiteral(R"(^Father's Base Support Is (\$[\d,]+) Per Mo)"));
    fig[QStringLiteral("cs.claim.obligation")] = Capture(base, QStringLiteral(R"(^Mother's Base Support Is (\$[\d,]+) Per Mo)"));
    fig[QStringLiteral("cs.payer.weight")] = Capture(base, QStringLiteral(R"(^\((\.\d+) Of .*\) Minus \((\.\d+) Of)"), 1);
    fig[QStringLiteral("cs.claim.weight")] = Capture(base, QStringLiteral(R"(^\((\.\d+) Of .*\) Minus \((\.\d+) Of)"), 2);
    fig[QStringLiteral("cs.base")] = Capture(base, QStringLiteral(R"(^Net Base Child Support Is (\$[\d,]+) Per Mo To Mother)"));
    const QStringList supplements = Lines(*r.Picture1);
    fig[QStringLiteral("cs.om")] = Capture(supplements, QStringLiteral(R"(Ordinary Medical Care Supplement Is (\$[\d,]+) Per Mo, To Mother)"));
    fig[QStringLiteral("cs.total")] = Capture(supplements, QStringLiteral(R"(The Supplements = (\$[\d,]+) Per Mo To Mother)"));
    // The case window shows the same amount.
    EXPECT_EQ(forms().get<Form1>().ChildSupport->Text(), fig[QStringLiteral("cs.total")]);

    // The bonus calculator with 10,000 for the father.
    u.modalActions.push_back([&fig](VbForm& w) {
        auto& calc = static_cast<FormBonusCS&>(w);
        calc.Text2->setText(QStringLiteral("10,000"));
        calc.ButtonPlus1->click();
        fig[QStringLiteral("bonus.share")] = calc.Text1->Text();
        const QStringList lines = Lines(*calc.Picture1);
        const QString amount = QStringLiteral(R"(: (\$[\d,]+) \()");
        fig[QStringLiteral("bonus.without")] = Capture(lines, QStringLiteral("^Child Support/Mo Without Bonus") + amount);
        fig[QStringLiteral("bonus.with")] = Capture(lines, QStringLiteral("^Child Support/Mo With Estimated Bonus") + amount);
        fig[QStringLiteral("bonus.difference")] = Capture(lines, QStringLiteral("^Difference In Support Amounts/Mo") + amount);
        w.Hide();
    });
    r.BonusRun->action()->trigger();

    // The what-if: the mother 150 nights, the father 215.
    r.RunFlip->action()->trigger();
    FormDepends& d = forms().get<FormDepends>();
    d.ClaimNights->setText(QStringLiteral("150"));
    d.PayerNights->setText(QStringLiteral("215"));
    d.Calculate->click();
    const QStringList flip = Lines(*d.Picture4);
    const QString amount = QStringLiteral(R"( = (-?\$[\d,]+) \()");
    fig[QStringLiteral("flip.before")] = Capture(flip, QStringLiteral("Original Child Support") + amount);
    fig[QStringLiteral("flip.after")] = Capture(flip, QStringLiteral("After Revised Dependencies And/Or Overnights") + amount);
    fig[QStringLiteral("flip.difference")] = Capture(flip, QStringLiteral("Difference In Child Support Amounts") + amount);
    for (const auto& m : u.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
}

// No children; the claimant single, 45, 20 years married, skill 12, W-2
// 30,000; the other party single, W-2 100,000; taxable to the payer.
void AlimonyExample(Figures& fig)
{
    ScriptedUi& u = freshUi();
    ASSERT_TRUE(Main());
    Form1& f = EnterNoChildCase(false);
    f.OptionTaxedToPayer->setValue(true);
    f.AlimonyButton->click();
    Form3& r = forms().get<Form3>();
    ASSERT_TRUE(r.isVisible());
    fig[QStringLiteral("alm.score")] = r.CaseScore->Text();
    fig[QStringLiteral("alm.strength")] = Lines(*r.Picture1).value(0).trimmed();
    fig[QStringLiteral("alm.term")] = Lines(*r.Picture4).value(0).trimmed();
    const QString award = QStringLiteral(R"(Is (\$[\d,]+) Per Year\s+Or\s+(\$[\d,]+) Per Month)");
    fig[QStringLiteral("alm.year")] = Capture(Lines(*r.Picture3), award, 1);
    fig[QStringLiteral("alm.month")] = Capture(Lines(*r.Picture3), award, 2);
    fig[QStringLiteral("alm.claim.net")] = After(Lines(*r.Picture5), QStringLiteral("Net Income"));
    fig[QStringLiteral("alm.claim.federal")] = After(Lines(*r.Picture5), QStringLiteral("Federal Tax"));
    fig[QStringLiteral("alm.payer.net")] = After(Lines(*r.Picture6), QStringLiteral("Net Income"));
    r.PresentValueDuration->setText(QStringLiteral("5"));
    r.PresentValueTax->setText(QStringLiteral(".15"));
    r.PresentValueDiscount->setText(QStringLiteral(".03"));
    r.PresentValueButton->click();
    fig[QStringLiteral("alm.pv")] = Lines(*r.Picture8).value(0).trimmed();
    for (const auto& m : u.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
}

// A loan of 100,000 over 360 monthly payments at 6% a year.
void FinancialExample(Figures& fig)
{
    ScriptedUi& u = freshUi();
    ASSERT_TRUE(ShowCalculator(QStringLiteral("FormFin")));
    FormFin& f = forms().get<FormFin>();
    f.Option1->setValue(true);
    // Typed key by key: the calculator takes digits and a point only.
    Type(f.Text1, QStringLiteral("100,000"));
    Type(f.Text2, QStringLiteral("360"));
    Type(f.Text3, QStringLiteral("6"));
    EXPECT_EQ(f.Text1->Text(), QStringLiteral("100000"));
    f.CmdAnswer->click();
    fig[QStringLiteral("fin.payment")] = f.TxtAnswer->Text();
    for (const auto& m : u.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
}

// The 72(t) withdrawals of a holder of 50 to 60 with 100,000, a rate of 5 and
// earnings of 6.
void IraExample(Figures& fig)
{
    ScriptedUi& u = freshUi();
    ASSERT_TRUE(ShowCalculator(QStringLiteral("Form72t")));
    Form72t& f = forms().get<Form72t>();
    Type(f.CurrentAgeYrs, QStringLiteral("50"));
    Type(f.AgeEndYrs, QStringLiteral("60"));
    Type(f.IRAAmount, QStringLiteral("100000"));
    Type(f.InterestRate, QStringLiteral("5"));
    Type(f.IraInterestRate, QStringLiteral("6"));
    f.Run72TReport->click();
    fig[QStringLiteral("ira.le.yearly")] = f.LEYearly->Text();
    fig[QStringLiteral("ira.le.monthly")] = f.LEMonthly->Text();
    fig[QStringLiteral("ira.amort.yearly")] = f.AmortYearly->Text();
    fig[QStringLiteral("ira.amort.monthly")] = f.AmortMonthly->Text();
    fig[QStringLiteral("ira.annuity.yearly")] = f.AnnuityYearly->Text();
    fig[QStringLiteral("ira.annuity.monthly")] = f.AnnuityMonthly->Text();
    for (const auto& m : u.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
}

// A man of 50, 1,000 a month payable at 65 for life, by gender only, 4% and 20% tax.
void DefinedBenefitExample(Figures& fig)
{
    ScriptedUi& u = freshUi();
    ASSERT_TRUE(ShowCalculator(QStringLiteral("Form7")));
    Form7& f = forms().get<Form7>();
    f.ModelGenderOnly->setValue(true);
    f.SexMale->setValue(true);
    f.AtDeath->setValue(true);
    Type(f.CurrentAgeYrs, QStringLiteral("50"));
    Type(f.CurrentAgeMos, QStringLiteral("0"));
    Type(f.AgePayableYrs, QStringLiteral("65"));
    Type(f.PensionAmount, QStringLiteral("1,000"));
    Type(f.DiscountRate, QStringLiteral(".04"));
    Type(f.TaxRate, QStringLiteral(".2"));
    f.RunDBReport->click();
    fig[QStringLiteral("db.gross")] = f.Picture1->text().trimmed();
    fig[QStringLiteral("db.net")] = f.Picture2->text().trimmed();
    fig[QStringLiteral("db.death")] = f.Picture3->text().trimmed();
    fig[QStringLiteral("db.period")] = f.Picture4->text().trimmed();
    for (const auto& m : u.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
}

// A practice valued by its excess earnings.
void BusinessValuationExample(Figures& fig)
{
    ScriptedUi& u = freshUi();
    ASSERT_TRUE(ShowCalculator(QStringLiteral("Form21")));
    Form21& f = forms().get<Form21>();
    Type(f.Income, QStringLiteral("300000"));
    Type(f.Expenses, QStringLiteral("150000"));
    Type(f.FairSalary, QStringLiteral("80000"));
    Type(f.HardAssets, QStringLiteral("50000"));
    Type(f.Receivables, QStringLiteral("20000"));
    Type(f.Likelihood, QStringLiteral(".9"));
    Type(f.Liabilities, QStringLiteral("10000"));
    Type(f.Multiplier, QStringLiteral("3"));
    Type(f.TaxRate, QStringLiteral(".35"));
    f.Calculate->click();
    fig[QStringLiteral("bv.assets")] = f.NetAssets->Text();
    fig[QStringLiteral("bv.earnings")] = f.NetEarnings->Text();
    fig[QStringLiteral("bv.value")] = f.Value->Text();
    fig[QStringLiteral("bv.posttax")] = f.ValuePostTax->Text();
    for (const auto& m : u.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
}

// The imputed-income window on the Michigan minimum wage.
void ImputeExample(Figures& fig)
{
    freshUi();
    Form23& d = forms().get<Form23>();
    d.WageImpute->button()->click();
    EXPECT_EQ(d.WageCombo->Text(), QStringLiteral("Michigan"));
    fig[QStringLiteral("impute.hourly")] = d.Hourly->Text();
    fig[QStringLiteral("impute.monthly")] = d.MoMin->Text();
    fig[QStringLiteral("impute.yearly")] = d.YrMin->Text();
}

TEST(HelpManualFigures, EveryWorkedFigureIsWhatTheProgramGives)
{
    Figures program;
    ChildSupportExample(program);
    AlimonyExample(program);
    FinancialExample(program);
    ImputeExample(program);
    IraExample(program);
    DefinedBenefitExample(program);
    BusinessValuationExample(program);
    const HelpManual manual = Manual();
    std::map<QString, int> used;
    for (const HelpFigure& f : manual.figures) {
        ++used[f.key];
        const auto it = program.find(f.key);
        if (it == program.end()) {
            ADD_FAILURE() << "line " << f.line << ": " << f.key.toStdString() << " is not computed by this test";
            continue;
        }
        EXPECT_EQ(f.text, it->second) << "line " << f.line << ": " << f.key.toStdString();
    }
    // A figure the test computes that the manual no longer shows is a sign the two have parted.
    for (const auto& [key, text] : program)
        EXPECT_EQ(used.count(key), 1u) << key.toStdString() << " (" << text.toStdString() << ")";
}

// The taxes page gives the net income as gross income less FICA/SE, state and
// local tax and federal tax, plus the tax credits: the federal line is the tax
// before any credit. The result window's columns must add up that way.
TEST(HelpManualFigures, TheNetIncomeFormulaAddsUpOnTheResultWindow)
{
    Figures program;
    ChildSupportExample(program);
    for (const char* party : { "cs.claim.", "cs.payer." }) {
        const auto amount = [&](const char* key) {
            double v = 0;
            EXPECT_TRUE(ReadEntryValue(program[QLatin1String(party) + QLatin1String(key)], v)) << party << key;
            return v;
        };
        const double net
            = amount("gross") - amount("fica") - amount("state") - amount("federal") + amount("credits");
        EXPECT_NEAR(net, amount("preadj"), 1.0) << party;
    }
}

// The manual is searched with the preview's "Find": every paragraph's words
// are found, wherever the page breaks its lines, and the chapters' headings
// on the pages in their order.
TEST_F(HelpFolder, FindReachesEveryParagraphOfTheManual)
{
    const HelpManual manual = Manual();
    freshUi();
    Form1& f = forms().get<Form1>();
    f.Show();
    f.UserManual->click();
    auto* preview = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_NE(preview, nullptr);
    PreviewDocument& doc = *preview->VS;
    int missed = 0, lastPage = 1;
    for (std::size_t i = 1; i < manual.pages.size(); ++i) {
        for (const HelpBlock& b : manual.pages[i].blocks) {
            if (b.kind == HelpBlock::Heading)
                continue;
            // The first eight words, which a wide page runs over a line's end.
            const QStringList words = HelpPlainText(b.text).simplified().split(QLatin1Char(' '));
            const QString phrase = words.mid(0, 8).join(QLatin1Char(' '));
            if (!FindInDocument(doc, phrase, true)) {
                ADD_FAILURE() << manual.pages[i].id.toStdString() << ": " << phrase.toStdString();
                ++missed;
            }
        }
        const QString heading = QStringLiteral("%1. %2").arg(i).arg(manual.pages[i].title);
        EXPECT_TRUE(FindInDocument(doc, heading, true)) << heading.toStdString();
        EXPECT_GE(findTextState().FindPage, lastPage) << heading.toStdString();
        lastPage = findTextState().FindPage;
    }
    EXPECT_EQ(missed, 0);
}

// The bonus page tells the user that a net income typed over for the other
// party leaves the bonus without effect, and to reset it first.
TEST(HelpManualFigures, ABonusOverATypedNetIncomeChangesNothingUntilItIsReset)
{
    ScriptedUi& u = freshUi();
    ASSERT_TRUE(Main());
    EnterTwoChildCase({}).ChildSupportButton->click();
    Form5& r = forms().get<Form5>();
    r.NewOtherNet->setText(QStringLiteral("5,714"));
    r.ChangeOther->click();
    QString typed, reset;
    const auto runBonus = [&u, &r](QString& share) {
        u.modalActions.push_back([&share](VbForm& w) {
            auto& calc = static_cast<FormBonusCS&>(w);
            calc.Text2->setText(QStringLiteral("10,000"));
            calc.ButtonPlus1->click();
            share = calc.Text1->Text();
            w.Hide();
        });
        r.BonusRun->action()->trigger();
    };
    runBonus(typed);
    EXPECT_EQ(typed, QStringLiteral(".00%"));
    r.ResetOther->click();
    runBonus(reset);
    EXPECT_EQ(reset, QStringLiteral("9.96%"));
}

// The what-if page tells the user the same of a change of exemptions: the
// typed net income stays, so the support does not move with the tax.
TEST(HelpManualFigures, AWhatIfOverATypedNetIncomeMovesTheTaxNotTheSupport)
{
    freshUi();
    ASSERT_TRUE(Main());
    EnterTwoChildCase({}).ChildSupportButton->click();
    Form5& r = forms().get<Form5>();
    const auto difference = [&r]() {
        r.RunFlip->action()->trigger();
        FormDepends& d = forms().get<FormDepends>();
        d.ClaimNights->setText(QStringLiteral("200"));
        d.PayerNights->setText(QStringLiteral("165"));
        d.PayerDependents->setText(QStringLiteral("3"));
        d.Calculate->click();
        const QString shown = Capture(Lines(*d.Picture4), QStringLiteral(R"(Difference In Child Support Amounts = (-?\$[\d,]+) \()"));
        d.Hide();
        return shown;
    };
    r.NewOtherNet->setText(QStringLiteral("5,714"));
    r.ChangeOther->click();
    EXPECT_EQ(difference(), QStringLiteral("$0"));
    r.ResetOther->click();
    const QString afterReset = difference();
    EXPECT_TRUE(afterReset.startsWith(QLatin1Char('$')) && afterReset != QStringLiteral("$0")) << afterReset.toStdString();
}


// The help's words of a page, block by block.
// An amount written as on paper, typed into each calculator: the financial
// calculator alone drops the keys that are no digit or point. The help said
// all the calculators did, so a reader expected "$" and "," to vanish from
// the others' boxes, where they stay and are read.
TEST(HelpManualFigures, OnlyTheFinancialCalculatorDropsTheKeysOfAWrittenAmount)
{
    const struct {
        const char* window;
        std::function<VbTextBox*()> box;
        const char* kept;
    } calculators[] = {
        { "FormFin", [] { return forms().get<FormFin>().Text1; }, "1000" },
        { "Form7", [] { return forms().get<Form7>().PensionAmount; }, "$1,000" },
        { "Form72t", [] { return forms().get<Form72t>().IRAAmount; }, "$1,000" },
        { "Form21", [] { return forms().get<Form21>().Income; }, "$1,000" },
    };
    for (const auto& c : calculators) {
        freshUi();
        ASSERT_TRUE(ShowCalculator(QString::fromLatin1(c.window))) << c.window;
        VbTextBox* box = c.box();
        Type(box, QStringLiteral("$1,000"));
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.kept)) << c.window;
    }
    const QString money = PageText(Manual(), "start");
    EXPECT_TRUE(money.contains(QStringLiteral("The \"Financial Calculator\" takes digits and decimal points only")));
    EXPECT_TRUE(money.contains(QStringLiteral("The other calculators take amounts as written")));
    EXPECT_FALSE(money.contains(QStringLiteral("The financial calculators take")));
}

// The case window's city tax box is for a non-listed area: a listed city
// hides it and its tax is computed. The help said the box showed the amount.
TEST(HelpManualFigures, TheCityTaxBoxIsSaidToTakeANonListedAreasTax)
{
    freshUi();
    Form1& f = forms().get<Form1>();
    const struct {
        const char* entry;
        bool boxShown;
    } rows[] = { { "Detroit Resident", false }, { "Non-Listed Area", true }, { "Grand Rapids Resident", false },
        { "Ann Arbor", true } };
    for (const auto& r : rows)
        for (auto [combo, box] : { std::pair { f.ClaimLocalTaxCombo, f.ClaimLocalTax },
                 std::pair { f.PayerLocalTaxCombo, f.PayerLocalTax } }) {
            combo->setText(QString::fromLatin1(r.entry));
            f.ClaimLocalTaxCombo_Click();
            f.PayerLocalTaxCombo_Click();
            EXPECT_EQ(box->Visible(), r.boxShown) << r.entry;
        }
    const QString page = PageText(Manual(), "case-window");
    EXPECT_TRUE(page.contains(QStringLiteral(
        "For a listed city the program computes the tax and the box beside the list is hidden; for \"Non-Listed "
        "Area\", or a place the list lacks, type the yearly city tax in that box.")));
    EXPECT_FALSE(page.contains(QStringLiteral("shows or takes the yearly amount")));
}

// Where the desktop has no browser the pages open in the program's reading
// window, which has no buttons: the contents names its keys, and they do
// what it says on the pages the build made.
TEST_F(HelpFolder, TheReadingWindowsKeysAreTheOnesTheContentsNames)
{
    const QString contents = PageText(Manual(), "index");
    for (const char* said : { "Alt+Left and Alt+Right go back and forward", "Tab and Enter follow a link",
             "Esc closes the window", "\"Interactive Help\" on the case window's \"Help\" menu",
             "\"Asset Valuation Index\" on the \"Tools\" menus" })
        EXPECT_TRUE(contents.contains(QLatin1String(said))) << said;

    freshUi();
    QPointer<QWidget> reader = ShowHelpPageWindow(HelpPagePath(QString::fromLatin1(HelpContentsPage)));
    ASSERT_TRUE(reader);
    ASSERT_TRUE(QTest::qWaitForWindowActive(reader));
    auto* browser = qobject_cast<QTextBrowser*>(reader.data());
    ASSERT_NE(browser, nullptr);
    const auto shown = [browser] { return browser->source().fileName(); };
    EXPECT_EQ(shown(), QStringLiteral("index.html"));
    // The first link of the contents leads to the first chapter.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(shown(), QStringLiteral("start.html"));
    EXPECT_EQ(reader->windowTitle(), QStringLiteral("Getting Started - Tallyra for Michigan"));
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(shown(), QStringLiteral("index.html"));
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(shown(), QStringLiteral("start.html"));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : browser, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!reader || !reader->isVisible());
}


// Benefits the children draw on the paying father's record, received by the
// mother as their representative payee, are a credit the result window's
// notes apply; the case window's support is before it. The help left the
// credit and its box unsaid, so the figure the order carries came unexplained.
TEST(HelpManualFigures, TheChildrensBenefitCreditIsWhereTheHelpSaysItIs)
{
    const QString page = PageText(Manual(), "child-support");
    EXPECT_TRUE(page.contains(QStringLiteral("\"Program Notes\" then shows the monthly benefit applied as a credit")));
    EXPECT_TRUE(page.contains(QStringLiteral("the support on the case window is before the credit")));
    EXPECT_TRUE(page.contains(QStringLiteral("the representative payee box under that line, ticked when the window opens")));

    for (const bool payee : { true, false }) {
        freshUi();
        ASSERT_TRUE(Main());
        Form1& f = EnterTwoChildCase({});
        IncomeForm& payer = IncomeFormOf(1);
        EXPECT_EQ(payer.RepPayee->Value(), 1) << "ticked when the window opens";
        payer.Yearly_Click();
        Type(payer.box(IncomeItem::SSChild, 0), QStringLiteral("3,600"));
        payer.RepPayee->setValue(payee ? 1 : 0);
        payer.Exitout_Click();
        f.ChildSupportButton->click();
        Form5& r = forms().get<Form5>();
        const QString total = f.ChildSupport->Text();
        double support = 0;
        ASSERT_TRUE(ReadEntryValue(total, support)) << total.toStdString();
        const QString credit = Capture(Lines(*r.Picture3),
            QStringLiteral(R"(SS Benefit Of (\$[\d,]+)/Mo Attributable To Father Is Applied As Credit\. After SS Is Applied, Father Owes (\$[\d,]+)/Mo)"), 2);
        if (!payee) {
            EXPECT_TRUE(credit.startsWith(QStringLiteral("<no match"))) << credit.toStdString();
            continue;
        }
        double owed = 0;
        ASSERT_TRUE(ReadEntryValue(credit, owed)) << credit.toStdString() << '\n'
                                                  << Lines(*r.Picture3).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(owed, support - 300) << "the case window's " << total.toStdString() << " is before the credit";
    }
}


// The printouts of the small windows go to the printer through the print
// dialog, the reports and orders through the preview. The help said every
// report was shown in the preview first, so a reader waited for a preview
// that the worksheet, the parenting time, the tax credits and the bonus
// calculations never show.
TEST(HelpManualFigures, ThePrintoutsWithoutAPreviewAreTheOnesTheHelpNames)
{
    const struct {
        const char* printout;
        std::function<void()> print;
    } direct[] = {
        { "the gross income worksheet", [] { forms().get<Form1>().Print_Popup->click(); } },
        { "the parenting time", [] { forms().get<Form16>().PrintParentingTime->click(); } },
        { "the tax credits", [] { forms().get<Form10>().PrintTaxCredits->click(); } },
        { "the bonus calculations", [] { forms().get<FormBonusCS>().PrintTest->click(); } },
        { "the bonus calculations", [] { forms().get<FormBonusAlm>().PrintBonus->click(); } },
    };
    const QString page = PageText(Manual(), "reports");
    for (const auto& d : direct) {
        ScriptedUi& u = freshUi();
        u.printerDialogAnswers = { false };
        d.print();
        EXPECT_TRUE(u.printerDialogAnswers.empty()) << d.printout << ": the print dialog was not asked";
        const VbForm* preview = forms().find(QStringLiteral("FormVS"));
        EXPECT_TRUE(!preview || !preview->isVisible()) << d.printout;
        EXPECT_TRUE(page.contains(QLatin1String(d.printout), Qt::CaseInsensitive)) << d.printout;
    }
    EXPECT_TRUE(page.contains(QStringLiteral(
        "go to the printer through the print dialog, without the preview")));
    EXPECT_FALSE(page.contains(QStringLiteral("Every report, court order and this manual is shown")));
}

// "Printer Setup" chooses the paper of the printouts that go straight to the
// printer; the preview's documents are laid out on Letter and print on it.
// The help said the setup chose the paper of every printout, so a reader who
// chose A4 for the child support report got Letter pages unwarned.
TEST(HelpManualFigures, ThePaperOfPrinterSetupIsThatOfTheDirectPrintoutsOnly)
{
    const QString page = PageText(Manual(), "reports");
    EXPECT_FALSE(page.contains(QStringLiteral("\"Printer Setup\" chooses the printer and the paper.")));
    EXPECT_TRUE(page.contains(QStringLiteral("the paper of the printouts that go straight to the printer")));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "The reports, the court orders and this manual are laid out on US Letter paper and print on Letter whatever paper is chosen")));

    freshUi();
    ASSERT_TRUE(Main());
    Form1& f = EnterTwoChildCase({});
    QPrinter& printer = ui().printer();
    printer.setPageSize(QPageSize(QPageSize::A4)); // as "Printer Setup" leaves it
    const QString dir = QDir::temp().filePath(QStringLiteral("tallyra-help-paper-%1").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString worksheet = dir + QStringLiteral("/worksheet.pdf"), report = dir + QStringLiteral("/report.pdf");
    printer.setOutputFileName(worksheet);
    f.Print_Popup->click();
    f.ChildSupportButton->click();
    forms().get<Form5>().PreviewReport->click();
    auto* preview = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_NE(preview, nullptr);
    printer.setOutputFileName(report);
    preview->PrintDocument->click();
    preview->Exit->click();

    const auto a4 = PdfWords(worksheet), letter = PdfWords(report);
    ASSERT_FALSE(a4.empty());
    ASSERT_FALSE(letter.empty());
    EXPECT_NEAR(a4.front().width, 595, 1);
    EXPECT_NEAR(a4.front().height, 842, 1);
    EXPECT_NEAR(letter.front().width, 612, 1);
    EXPECT_NEAR(letter.front().height, 792, 1);
    QDir(dir).removeRecursively();
}

// No page of the manual ends with a chapter's title or a heading: each goes
// over with the text it heads. "Present value of the award" stood at the foot
// of a page, its text beginning the next.
TEST_F(HelpFolder, NoPageOfTheManualEndsWithAHeading)
{
    freshUi();
    UserManual();
    auto* preview = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_NE(preview, nullptr);
    const PreviewDocument& doc = *preview->VS;
    ASSERT_GT(doc.pageCount(), 5);
    for (int p = 1; p < doc.pageCount(); ++p) {
        const DocTextRun* last = nullptr;
        for (const DocItem& item : doc.page(p).items)
            if (const auto* r = std::get_if<DocTextRun>(&item); r && !r->text.trimmed().isEmpty() && (!last || r->y >= last->y))
                last = r;
        ASSERT_NE(last, nullptr) << "page " << p;
        EXPECT_FALSE(last->font.bold && last->font.size >= 12) << "page " << p << " ends with " << last->text.toStdString();
    }
}

} // namespace

// A bonus calculation belongs to the run it was made on: after the user went
// back and ran the case again, the calculator showed and printed the former
// run's share. The page says a new run clears it and keeps the typed bonus.
TEST(HelpManualFigures, ANewRunClearsTheBonusCalculationTheHelpSaysSo)
{
    ScriptedUi& u = freshUi();
    ASSERT_TRUE(Main());
    Form1& f = EnterTwoChildCase({});
    f.ChildSupportButton->click();
    FormBonusCS& calc = forms().get<FormBonusCS>();
    u.modalActions.push_back([](VbForm& w) {
        auto& c = static_cast<FormBonusCS&>(w);
        c.Text2->setText(QStringLiteral("10,000"));
        c.ButtonPlus1->click();
        w.Hide();
    });
    forms().get<Form5>().BonusRun->action()->trigger();
    ASSERT_EQ(calc.Text1->Text(), QStringLiteral("9.96%"));
    forms().get<Form5>().ReturnToDataCommand->click();
    f.ChildSupportButton->click();
    EXPECT_TRUE(calc.Text1->Text().isEmpty());
    EXPECT_EQ(calc.Text2->Text(), QStringLiteral("10,000"));

    const QString page = PageText(Manual(), "bonus");
    EXPECT_TRUE(page.contains(QStringLiteral(
        "a new run from the case window (\"Child Support Calculator\" for the child support bonus calculator, "
        "\"Alimony Recommendation\" for the alimony one) clears its last calculation, shown and printed, and the "
        "typed bonus stays for the next one.")));
    EXPECT_TRUE(page.contains(QStringLiteral("\"Print This Calculation\" on the \"Print\" menu prints the calculation")));
}

// The earned income credit is worked out only for a party whose box for it is
// checked on the income window, and the box comes unchecked. The help listed
// the credit among those the program computes and named no box, so a reader
// took a low earner's net income for one with the credit in it.
TEST(HelpManualFigures, TheEarnedIncomeCreditWaitsForItsBoxAsTheHelpSays)
{
    float credit[2] = {}, net[2] = {};
    for (const bool checked : { false, true }) {
        ScriptedUi& u = freshUi();
        ASSERT_TRUE(Main());
        for (int party = 0; party < 2; ++party)
            EXPECT_EQ(IncomeFormOf(party).EICCheck->Value(), 0) << "party " << party << " as the window comes";
        TwoChildCase c;
        if (checked)
            c.claimIncome = [](IncomeForm& w) {
                w.EICCheck->setValue(1);
                w.EICTwo->setValue(true);
            };
        EnterTwoChildCase(c).ChildSupportButton->click();
        EXPECT_EQ(MessagesShown(u), "");
        credit[checked] = shared().ClaimEarnedIncomeCredit;
        net[checked] = shared().ClaimMonthlyNet;
    }
    EXPECT_EQ(credit[0], 0);
    EXPECT_GT(credit[1], 0);
    EXPECT_GT(net[1], net[0]);

    freshUi();
    const QString box = IncomeFormOf(0).EICCheck->Caption().simplified();
    ASSERT_EQ(box, IncomeFormOf(1).EICCheck->Caption().simplified());
    const QString income = PageText(Manual(), "income-windows");
    EXPECT_TRUE(income.contains(QStringLiteral("but the earned income credit only for a party whose box \"%1\" on "
                                               "\"Fed Tax Credits And Deductions\" is checked")
                                    .arg(box)));
    EXPECT_TRUE(income.contains(QStringLiteral("The box comes unchecked, and then the party has no earned income credit.")));
    EXPECT_TRUE(income.contains(QStringLiteral("the credit then counts in the party's tax credits, and so in the net income")));
    EXPECT_TRUE(PageText(Manual(), "taxes").contains(
        QStringLiteral("the earned income credit where the party's box for it is checked on the income window")));
}

// A scaling adjustment below what keeps the text legible stops there, and
// the windows laid out at start-up keep their size until the next start
// while the others take it when next opened. The help said .5 halved every
// window and that nothing changed before the next start.
TEST(HelpManualFigures, TheScalingPageSaysHowFarAndWhenTheWindowsShrink)
{
    const QString page = PageText(Manual(), "display-settings");
    const struct {
        int width, height;
        bool held;
    } screens[] = { { 800, 600, true }, { 1024, 768, true }, { 1920, 1080, false } };
    for (const auto& screen : screens) {
        ScriptedUi& u = freshUi();
        u.screenInfo = { screen.width, screen.height, 96, 96 };
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral(".5"));
        const double adjustment = ScalingAdjustment();
        const std::string where = std::to_string(screen.width) + " x " + std::to_string(screen.height);
        if (!screen.held) {
            EXPECT_DOUBLE_EQ(adjustment, 0.5) << where;
            continue;
        }
        EXPECT_GT(adjustment, 0.5) << where;
        // ".82", as the help writes a scale.
        const QString figure = QString::number(adjustment, 'f', 2).mid(1);
        EXPECT_TRUE(page.contains(QStringLiteral("%1 x %2 at %3").arg(screen.width).arg(screen.height).arg(figure)))
            << where << " at " << figure.toStdString();
    }

    freshUi();
    Form1& f = forms().get<Form1>();
    ApplyFormSettings(f);
    const float caseWidth = f.Width();
    ASSERT_TRUE(ShowCalculator(QStringLiteral("FormFin")));
    FormFin& calculator = forms().get<FormFin>();
    const float before = calculator.Width();
    calculator.Hide();
    FormScaling& dialog = forms().get<FormScaling>();
    dialog.Adjustment->setText(QStringLiteral(".9"));
    dialog.ApplyScaling->click();
    ASSERT_TRUE(ShowCalculator(QStringLiteral("FormFin")));
    EXPECT_NEAR(calculator.Width(), 0.9 * before, 1.0) << "a window opened after the change";
    EXPECT_FLOAT_EQ(f.Width(), caseWidth);
    calculator.Hide();
    EXPECT_TRUE(page.contains(QStringLiteral(
        "The windows opened after that, such as the result windows and the calculators, take it at once")));
    EXPECT_TRUE(page.contains(QStringLiteral("which are laid out as the program starts, take it when the program starts again")));
    EXPECT_FALSE(page.contains(QStringLiteral("(.5 halves it,")));
}

// The case file dialogs open where the last file was saved or opened, the
// data folder before any was: the help said case files went to the data
// folder until the user chose, so a reader looked for a case there that the
// dialog had put beside the last one.
TEST(HelpManualFigures, TheFileDialogsOpenWhereTheHelpSays)
{
    ScriptedUi& u = freshUi();
    ASSERT_TRUE(Main());
    Form1& f = forms().get<Form1>();
    EXPECT_TRUE(f.LastLocation->Checked());
    EXPECT_FALSE(f.UserDefault->Checked());
    QTemporaryDir elsewhere;
    f.Save->click(); // cancelled
    u.fileNames.push_back(elsewhere.filePath(QStringLiteral("Doe.ALM")));
    f.Save->click();
    f.Open->click(); // cancelled
    ASSERT_EQ(u.fileRequests.size(), 3u);
    const QString own = QDir(u.documentsFolder()).filePath(QStringLiteral("Alm Data"));
    EXPECT_EQ(u.fileRequests[0].initialDir, own);
    EXPECT_EQ(u.fileRequests[1].initialDir, own);
    EXPECT_EQ(u.fileRequests[2].initialDir, elsewhere.path());
    EXPECT_EQ(MessagesShown(u), "");

    const QString page = PageText(Manual(), "case-files");
    EXPECT_TRUE(page.contains(
        QStringLiteral("\"%1\", the choice the program starts with").arg(f.LastLocation->Caption().simplified())));
    EXPECT_TRUE(page.contains(QStringLiteral("until you save or open a file elsewhere, and from then on in the folder "
                                             "of the last file saved or opened")));
    EXPECT_FALSE(page.contains(QStringLiteral("Until you choose, case files go to")));
}

// The financial calculator keeps a typed blank and then refuses the entry,
// as it refuses 0; the help said every key but digits and points was
// ignored, so "100 000" met a refusal the reader had no word for.
TEST(HelpManualFigures, TheFinancialCalculatorsRefusalsAreTheOnesTheHelpNames)
{
    const struct {
        const char* typed;
        const char* kept;
        const char* refusal; // none: the payment is worked out
    } entries[] = {
        { "100000", "100000", nullptr },
        { "$100,000", "100000", nullptr },
        { "100 000", "100 000", "Invalid/illogical input data" },
        { "100.000.0", "100.000.0", "Invalid/illogical input data" },
        { "0", "0", "Cannot have a zero entry value" },
    };
    for (const auto& e : entries) {
        ScriptedUi& u = freshUi();
        ASSERT_TRUE(ShowCalculator(QStringLiteral("FormFin")));
        FormFin& calculator = forms().get<FormFin>();
        calculator.Option1->setValue(true);
        Type(calculator.Text1, QString::fromLatin1(e.typed));
        EXPECT_EQ(calculator.Text1->Text(), QString::fromLatin1(e.kept)) << e.typed;
        Type(calculator.Text2, QStringLiteral("360"));
        Type(calculator.Text3, QStringLiteral("6"));
        calculator.CmdAnswer->click();
        if (e.refusal) {
            ASSERT_EQ(u.messages.size(), 1u) << e.typed;
            EXPECT_EQ(u.messages[0].text, QString::fromLatin1(e.refusal)) << e.typed;
        } else {
            EXPECT_EQ(MessagesShown(u), "") << e.typed;
            EXPECT_FALSE(calculator.TxtAnswer->Text().isEmpty()) << e.typed;
        }
        calculator.Hide();
    }
    const QString money = PageText(Manual(), "start");
    EXPECT_TRUE(money.contains(QStringLiteral("takes digits and decimal points only, with the blank of the space bar")));
    EXPECT_TRUE(money.contains(
        QStringLiteral("an entry with a blank, with more than one point or of 0 is refused when you calculate")));
}

// The child support order takes its case number from the case window when it
// is run and again at "Calculate Support Order", over a number typed on the
// sheet. The help said the order's boxes beside the support grid were typed
// on it, so a number typed there was gone at the next total.
TEST(HelpManualFigures, TheChildSupportOrdersCaseNumberComesFromTheCaseWindow)
{
    ScriptedUi& u = freshUi();
    ASSERT_TRUE(Main());
    TwoChildCase c;
    c.number = QStringLiteral("26-100-DM");
    EnterTwoChildCase(c).ChildSupportButton->click();
    forms().get<Form5>().UCSO->click();
    VbTextBox* number = forms().get<Form9>().ctl<VbTextBox>(QStringLiteral("CaseNo"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Text(), QStringLiteral("26-100-DM"));
    number->setText(QStringLiteral("26-999-DM"));
    forms().get<MDIForm1>().CalculateWSCommand->click();
    EXPECT_EQ(number->Text(), QStringLiteral("26-100-DM"));
    EXPECT_EQ(MessagesShown(u), "");

    const QString page = PageText(Manual(), "court-orders");
    EXPECT_TRUE(page.contains(QStringLiteral("its case number is the case window's \"Case Number\"")));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "It also writes the case window's \"Case Number\" into the child support order again, over a number typed on "
        "the sheet")));
}

// The care-credit count is of the children who qualify the party for the
// credit, as the case window's box and its refusal have it. The help called
// it the children the care is paid for, so a reader counted children who do
// not live with the party and took a credit the return does not allow.
TEST(HelpManualFigures, TheCareCreditCountIsOfTheChildrenWhoQualify)
{
    const struct {
        const char* count;
        bool refused;
    } counts[] = { { "2", false }, { "3", true } };
    for (const auto& k : counts) {
        ScriptedUi& u = freshUi();
        ASSERT_TRUE(Main());
        TwoChildCase c;
        c.claimDayCare = QStringLiteral("500");
        c.claimNumCare = QString::fromLatin1(k.count);
        EnterTwoChildCase(c).ChildSupportButton->click();
        if (k.refused) {
            ASSERT_EQ(u.messages.size(), 1u) << k.count;
            EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral(
                "A Child Must Reside With Claimant More Than 50% Of The Time To Qualify (Or Exactly 50%, If Claimant "
                "Has The Greater Income)")))
                << u.messages[0].text.toStdString();
        } else {
            EXPECT_EQ(MessagesShown(u), "") << k.count;
            EXPECT_GT(shared().ClaimChildCareCredit, 0) << k.count;
        }
    }
    const QString label = forms().get<Form1>().ClaimCareLabel->Caption().simplified();
    const QString page = PageText(Manual(), "case-window");
    EXPECT_TRUE(page.contains(
        QStringLiteral("under \"%1\", how many of them qualify the party for the child care credit").arg(label)));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "only a child who lives with the party more than half the time (or exactly half, where the party has the "
        "greater income)")));
}

// A net income typed on the child support result is the net before the
// second-family allowance: the formula takes the allowance off it as off the
// computed net. The help said the formula ran with the typed net, so a reader
// who typed the net the formula should use saw it lowered once more.
TEST(HelpManualFigures, ATypedNetIncomeLosesTheSecondFamilyAllowanceAsTheHelpSays)
{
    const struct {
        const char* otherMinors; // empty: no second family
        float formulaNet;
    } cases[] = { { "", 5'000 }, { "1", 5'000 * 0.83f }, { "3", 5'000 * 0.68f } };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.otherMinors);
        ScriptedUi& u = freshUi();
        ASSERT_TRUE(Main());
        TwoChildCase c;
        const QString minors = QString::fromLatin1(k.otherMinors);
        if (!minors.isEmpty())
            c.caseWindow = [minors](Form1& f) {
                f.PayerSecondFamily->setValue(1);
                f.PayerSecondMinors->setText(minors);
            };
        EnterTwoChildCase(c).ChildSupportButton->click();
        Form5& r = forms().get<Form5>();
        ASSERT_TRUE(r.isVisible());
        r.NewOtherNet->setText(QStringLiteral("5,000"));
        r.ChangeOther->click();
        EXPECT_EQ(MessagesShown(u), "");
        EXPECT_NEAR(shared().PayerMonthlyNet, k.formulaNet, 0.01);
        EXPECT_EQ(After(Lines(*r.Picture6), QStringLiteral("Adj Net/Mo")),
            FormatNumber(RoundDollars(k.formulaNet), QStringLiteral("$##,###,##0")));
    }
    EXPECT_TRUE(PageText(Manual(), "child-support").contains(QStringLiteral(
        "Type the net before any allowance for a second family: for a party with one, the formula takes the "
        "allowance off the typed net as off the computed one")));
}

// What a case file keeps of a letter its code page lacks: the nearest letter
// where one is near, "?" where none is. The help spoke of the nearest letter
// alone, so a reader saved a name in Cyrillic letters as one that would come
// back, and it came back as question marks.
TEST(HelpManualFigures, TheCaseFilesPageSaysWhichLettersComeBackAsQuestionMarks)
{
    const struct {
        const char* typed; // UTF-8
        const char* kept;
    } cases[] = {
        { "\xc4\x85", "a" },             // Polish a with ogonek
        { "\xc5\x82", "l" },             // Polish l with stroke
        { "\xd0\x96\xd0\xb0", "??" },    // Cyrillic
        { "\xce\xa9", "?" },             // Greek
    };
    for (const auto& k : cases)
        EXPECT_EQ(casefile::EncodeWindows1252(QString::fromUtf8(k.typed)), QByteArray(k.kept)) << k.kept;
    EXPECT_TRUE(PageText(Manual(), "case-files").contains(QStringLiteral(
        "and a letter with none near, such as a Cyrillic or Greek one, as \"?\", so a name written in those letters "
        "is lost")));
}

// What the preparer's defaults put on an order, box by box of its window:
// the attorney and court blocks each as its check box asks, the court's fax
// on none. The help said the defaults filled both blocks, so a reader typed
// the court's fax for the order and looked for it there.
TEST(HelpManualFigures, ThePreparerDefaultsFillTheOrderAsTheHelpSays)
{
    const struct {
        const char* nameCheck;
        const char* circuitCheck;
    } cases[] = { { "Yes", "Yes" }, { "No", "Yes" }, { "Yes", "No" } };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.nameCheck) + " " + k.circuitCheck);
        freshUi();
        ASSERT_TRUE(Main());
        const auto put = [](const char* key, const QString& value) {
            SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), value);
        };
        put("PreparerName", QStringLiteral("Pat Preparer"));
        put("CourtPhone", QStringLiteral("555-0100"));
        put("CourtFax", QStringLiteral("555-0199"));
        put("PlaintiffCounsel", QStringLiteral("True"));
        put("DefendantCounsel", QStringLiteral("False"));
        put("UCSONameCheck", QString::fromLatin1(k.nameCheck));
        put("UCSOCircuitCheck", QString::fromLatin1(k.circuitCheck));
        Form11& sheet = forms().get<Form11>();
        FillPreparerBlocks(sheet, ReadPreparerSettings());
        QStringList texts;
        for (VbControl* c : sheet.controls())
            if (auto* box = dynamic_cast<VbTextBox*>(c))
                texts << box->Text();
        EXPECT_EQ(texts.contains(QStringLiteral("Pat Preparer")), QByteArray(k.nameCheck) == "Yes");
        EXPECT_EQ(texts.contains(QStringLiteral("555-0100")), QByteArray(k.circuitCheck) == "Yes");
        EXPECT_FALSE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("555-0199")));
    }
    const QString page = PageText(Manual(), "court-orders");
    EXPECT_TRUE(page.contains(QStringLiteral(
        "fill its attorney block while \"Show Preparer's Name And Office On UCSO And USSO\" is checked")));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "fill its court block while \"Show This Judicial Circuit And Court Address On UCSO And USSO\" is checked; "
        "the court's fax is kept but goes on no order.")));
}

// The 72(t) page holds the reader to the rule the calculator's own "About
// These Methods" states, which the entry check does not: the series runs for
// five years or to 59 1/2, whichever is later. The worked example ended a
// holder of 50 at 56, a plan that brings back the additional tax.
TEST(HelpManualFigures, TheWithdrawalsOfTheIraExampleRunAsLongAsTheRuleAsks)
{
    freshUi();
    Form72tA& about = forms().get<Form72tA>();
    const QString rule = about.RichTextBox1->edit()->toPlainText().simplified();
    EXPECT_TRUE(rule.contains(QStringLiteral(
        "the payments must continue for at least five years or until the owner reaches age 59 1/2, whichever is "
        "longer")));

    const QString page = PageText(Manual(), "ira-withdrawals");
    const auto m = QRegularExpression(QStringLiteral("A holder of (\\d+) whose withdrawals end at (\\d+),")).match(page);
    ASSERT_TRUE(m.hasMatch());
    const int age = m.captured(1).toInt(), end = m.captured(2).toInt();
    // Whole years of withdrawals: the last is taken at end - 1, so 59 1/2 is
    // reached only with an end of 60 or more.
    EXPECT_GE(end - age, 5);
    EXPECT_GE(end, 60);

    // The entry check takes any end five years on, the rule or not.
    IraEntries in;
    in.CurrentAgeYrs = QString::number(age);
    in.AgeEndYrs = QString::number(age + 5);
    in.IRAAmount = QStringLiteral("100000");
    in.InterestRate = QStringLiteral("5");
    in.IraInterestRate = QStringLiteral("6");
    in.MethodMin = true;
    IraKept kept;
    EXPECT_FALSE(CheckIraEntries(in, kept).has_value());
    EXPECT_TRUE(page.contains(QStringLiteral(
        "The program checks no more, but the payments must go on for five years or until age 59 1/2, whichever is "
        "later, as \"About These Methods\" says")));
}

// A PDF's name gets ".pdf" unless it ends in it, whatever else it ends in;
// the help said only a name without an extension did, so a reader looking
// for "Doe.txt" found "Doe.txt.pdf".
TEST(HelpManualFigures, TheReportsPageSaysWhichNamesGetPdfAdded)
{
    const QString page = PageText(Manual(), "reports");
    const auto m = QRegularExpression(QStringLiteral("\"\\.pdf\" is added to a name typed without it, so \"([^\"]+)\" is "
                                                     "saved as \"([^\"]+)\""))
                       .match(page);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(WithDefaultExtension(m.captured(1), QStringLiteral("pdf")), m.captured(2));
    EXPECT_FALSE(page.contains(QStringLiteral("when you type no extension")));
}

// The start page said every result was rounded to whole dollars, halves
// away from zero; the pension calculator keeps only the whole dollars of its
// values, so a reader checking it by hand found it a dollar short.
TEST(HelpManualFigures, TheStartPageSaysWhichValuesLoseTheirCents)
{
    const QString page = PageText(Manual(), "start");
    EXPECT_TRUE(page.contains(QStringLiteral("the \"Financial Calculator\" answers in cents")));
    const auto m = QRegularExpression(QStringLiteral(
        "the \"Defined Benefit Plan Calculator\" drops the cents of its values: with the entries of its "
        "worked example but a pension of \\$([\\d,]+) a month, the value is \\$([\\d,.]+) and shows as "
        "\\$([\\d,]+)\\."))
                       .match(page);
    ASSERT_TRUE(m.hasMatch()) << page.toStdString();
    double worth = 0, shown = 0;
    ASSERT_TRUE(ReadEntryValue(m.captured(2), worth));
    ASSERT_TRUE(ReadEntryValue(m.captured(3), shown));
    EXPECT_GE(worth - std::floor(worth), 0.5) << "the example must be one rounding would raise";

    // The worked example's pension at the amount the sentence names, and at
    // others: every value shows its whole dollars, before and after tax.
    for (const QString& amount : { m.captured(1), QStringLiteral("1,000"), QStringLiteral("2,503") }) {
        PensionEntries in;
        in.CurrentAgeYrs = QStringLiteral("50");
        in.AgePayableYrs = QStringLiteral("65");
        in.PensionAmount = amount;
        in.DiscountRate = QStringLiteral(".04");
        in.TaxRate = QStringLiteral(".2");
        in.ModelGenderOnly = true;
        in.ModelDB = false;
        in.SexMale = true;
        CalculatorsValues kept;
        ASSERT_EQ(CheckPensionEntries(in, kept).step, 0) << amount.toStdString();
        const auto v = ValueDefinedBenefit(kept);
        ASSERT_TRUE(v.has_value()) << amount.toStdString();
        const double gross = v->presentValue, net = 0.8f * v->presentValue;
        double g = 0, n = 0;
        ASSERT_TRUE(ReadEntryValue(v->gross, g));
        ASSERT_TRUE(ReadEntryValue(v->postTax, n));
        EXPECT_EQ(g, std::floor(gross)) << amount.toStdString();
        EXPECT_EQ(n, std::floor(net)) << amount.toStdString();
        if (amount == m.captured(1)) {
            EXPECT_NEAR(gross, worth, 0.005);
            EXPECT_EQ(g, shown);
        }
    }
}

// The income windows' age-67 boxes are the pension window's birth group: the
// help said they took a year of birth, with no word that unchecking one moves
// a party born before 1946 to the youngest group, and so the pension
// subtraction, with no message.
TEST(HelpManualFigures, TheAge67BoxesMoveThePensionBirthGroupAsTheHelpSays)
{
    const QString page = PageText(Manual(), "income-windows");
    const auto m = QRegularExpression(QStringLiteral(
        "checking a box chooses its group there, and unchecking one chooses \"([^\"]+)\", whatever group was chosen "
        "before, so look at that group again for a party born before 1946\\."))
                       .match(page);
    ASSERT_TRUE(m.hasMatch()) << page.toStdString();
    const QString afterUnchecking = m.captured(1);

    struct Case {
        int party;
        bool after1952;
    };
    for (const Case c : { Case { 0, false }, Case { 0, true }, Case { 1, false }, Case { 1, true } }) {
        freshUi();
        IncomeForm& w = IncomeFormOf(c.party);
        PensionDialog& d = PensionDialogOf(c.party);
        VbCheckBox* box = c.after1952 ? w.SD : w.SD4652;
        EXPECT_TRUE(page.contains(QLatin1Char('"') + box->Caption() + QLatin1Char('"')))
            << box->Caption().toStdString();
        d.PensionAge[0]->button()->click();
        const QString before = d.PensionAge[size_t(d.BirthGroup())]->Caption();
        box->box()->click();
        const QString checked = d.PensionAge[size_t(d.BirthGroup())]->Caption().trimmed();
        EXPECT_TRUE(checked.contains(c.after1952 ? QStringLiteral("1953") : QStringLiteral("1946")))
            << checked.toStdString();
        box->box()->click();
        const QString unchecked = d.PensionAge[size_t(d.BirthGroup())]->Caption();
        EXPECT_EQ(unchecked, afterUnchecking) << c.party << c.after1952;
        EXPECT_NE(unchecked, before);
    }
    EXPECT_FALSE(page.contains(QStringLiteral("takes the party's year of birth")));
}
