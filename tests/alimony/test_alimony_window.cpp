// The alimony recommendation from the case window's button to the result
// window: whole cases entered on the case and income windows (figures by
// hand from the model's rules and the 2026 tax rules), the result display,
// the award commands, the present value, the note, the screen image and the
// way back.
#include "PictureLines.h"
#include "PictureRunWidth.h"
#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "alimony/AlimonyForms.h"
#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindowLinks.h"
#include "alimony/Form3.h"
#include "alimony/Form4.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "childsupport/Form5.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "orders/Form11.h"
#include "orders/OrderSheets.h"
#include "pension_business/BusinessDialog.h"
#include "reports/Form6.h"
#include "reports/ScreenImage.h"
#include "tax/Form10.h"
#include "tax/TaxRunWindows.h"
#include "ui/AmountBox.h"
#include "ui/RichTextBox.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextLayout>
#include <cmath>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The alimony button on a case it runs: any message it shows fails the test.
Form3& RunAlimony(ScriptedUi& u, Form1& f)
{
    u.messages.clear();
    f.AlimonyButton->click();
    for (const auto& m : u.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
    return forms().get<Form3>();
}

class AlimonyWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        u_ = &freshUi();
        alimonyWindowLinks() = {};
        resultWindowLinks() = {};
        UseTaxRunWindows();
    }
    void TearDown() override
    {
        alimonyWindowLinks() = {};
        resultWindowLinks() = {};
    }
    // The button on the case, taxed to the payee unless said otherwise.
    Form3& Run(bool payee = true, bool tips = false, const NoChildCase& c = {})
    {
        Form1& f = EnterNoChildCase(tips, c);
        (payee ? f.OptionTaxedToPayee : f.OptionTaxedToPayer)->setValue(true);
        return RunAlimony(u(), f);
    }
    ScriptedUi& u() { return *u_; }

private:
    ScriptedUi* u_ = nullptr;
};

} // namespace

// Without alimony: claimant payroll 2,295, federal 1,420, Michigan 1,024;
// other party 7,650, 13,170, 3,999. Nc 27,705, No 92,350, F 0.91, T 0.5, W
// 0.5298: 15,583.26. With 15,583 the claimant's federal is 3,290 and
// Michigan 1,687, the other party's 9,742 and 3,337.
TEST_F(AlimonyWindow, TaxedToThePayeeThroughTheButton)
{
    Form3& r = Run();
    Form1& f = forms().get<Form1>();
    EXPECT_TRUE(r.isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(r.ClaimantName->Text(), QStringLiteral(" Roe v. Roe"));
    EXPECT_EQ(r.CaseNumber->Text(), QStringLiteral(" 26-555-DO"));
    EXPECT_EQ(r.CaseScore->Text(), QStringLiteral("52.98"));
    EXPECT_EQ(Lines(*r.Picture1), QStringList { QStringLiteral(" This Is A Good Case For Short Term Alimony.") });
    EXPECT_EQ(Lines(*r.Picture4).value(0), QStringLiteral(" Alimony Should Run For 5 To 6.4 Years."));
    EXPECT_EQ(Lines(*r.Picture3),
        QStringList { QStringLiteral(" Recommended Alimony Is $15,583 Per Year  Or  $1,299 Per Month.") });
    EXPECT_EQ(Lines(*r.Picture9), QStringList { QStringLiteral("Calculation Shown Has Alimony Taxed To Payee.") });
    EXPECT_EQ(r.Frame1->Caption(), QStringLiteral("Claimant's Income"));
    EXPECT_EQ(r.Frame2->Caption(), QStringLiteral("Other Party's Income"));
    EXPECT_EQ(Lines(*r.Picture5),
        (QStringList { QStringLiteral(" Gross Income$30,000"), QStringLiteral(" Alimony$15,583"),
            QStringLiteral(" State/Local Tax-$1,687"), QStringLiteral(" FICA/SE-$2,295"),
            QStringLiteral(" Federal Tax-$3,290"), QStringLiteral(" Tax Credits (except care credit)+$0"), QString(),
            QStringLiteral("------------"), QStringLiteral(" Net Income$38,311") }));
    EXPECT_EQ(Lines(*r.Picture6),
        (QStringList { QStringLiteral(" Gross Income$100,000"), QStringLiteral(" Alimony-$15,583"),
            QStringLiteral(" State/Local Tax-$3,337"), QStringLiteral(" FICA/SE-$7,650"),
            QStringLiteral(" Federal Tax-$9,742"), QStringLiteral(" Tax Credits (except care credit)+$0"),
            QStringLiteral("------------"), QStringLiteral(" Net Income $63,688") }));
    // Amounts end 50 twips inside the picture's right edge.
    const PictureRun& net = r.Picture5->runs().back();
    EXPECT_NEAR(net.x + r.Picture5->TextWidth(net.text), r.Picture5->Width() - 50 * shared().HorizontalScale, 1);
    const QStringList data = Lines(*r.Picture7);
    EXPECT_EQ(data.value(0), QStringLiteral(" Years Of Marriage = 20 "));
    EXPECT_EQ(data.value(3), QStringLiteral(" Number Of Children = 0 "));
    EXPECT_EQ(data.value(6), QStringLiteral(" Claimant = 1/0"));
    EXPECT_EQ(data.value(8), QStringLiteral(" Claimant's File Status: S"));
    EXPECT_EQ(data.size(), 10);
    EXPECT_TRUE(Lines(*r.Picture10).isEmpty());
}

// The payee-taxed nets give the claimant 38,311 of 101,999; without alimony
// the nets are 25,261 and 75,181: 38,311 / 101,999 x 100,442 - 25,261.
TEST_F(AlimonyWindow, TaxedToThePayerThroughTheButton)
{
    Form3& r = Run(false);
    EXPECT_EQ(shared().AlimonyTaxTreatment, 2);
    EXPECT_NEAR(shared().AlimonyAward, 12'465.19f, 0.01);
    EXPECT_EQ(Lines(*r.Picture3),
        QStringList { QStringLiteral(" Recommended Alimony Is $12,465 Per Year  Or  $1,039 Per Month.") });
    EXPECT_EQ(Lines(*r.Picture9), QStringList { QStringLiteral("Calculation Shown Has Alimony Taxed To Payer.") });
    const QStringList claim = Lines(*r.Picture5);
    EXPECT_EQ(claim.value(1), QStringLiteral(" Alimony$12,465"));
    EXPECT_EQ(claim.value(2), QStringLiteral(" State/Local Tax-$1,024"));
    EXPECT_EQ(claim.value(4), QStringLiteral(" Federal Tax-$1,420"));
    EXPECT_EQ(claim.last(), QStringLiteral(" Net Income$37,726"));
    EXPECT_EQ(Lines(*r.Picture6).last(), QStringLiteral(" Net Income $62,716"));
}

// Tips of 5,000 in 30,000: the first run sees wages of 30,000 and no tips
// (the payee case above); the second, shown, has the tips deduction: the
// untaxed 5,000 grossed up by both rates adds 425.12, so Nc = 28,130.12, the
// gap 64,219.88 and the award 15,480.78. With 15,481 the claimant's federal
// tax is 2,678 (24,381 taxable) and Michigan 1,470; the other party's 9,764
// and 3,341.
TEST_F(AlimonyWindow, TipsAreFoldedForTheFirstRunAndPutBack)
{
    IncomeForm& claim = IncomeFormOf(0);
    EnterNoChildCase(true);
    claim.Yearly_Click();
    const QString earned = claim.box(IncomeItem::Earned, 0)->Text();
    const QString tips = claim.box(IncomeItem::Tips, 0)->Text();
    const QString ot = claim.box(IncomeItem::OT, 0)->Text();
    Form3& r = Run(true, true);
    EXPECT_EQ(claim.box(IncomeItem::Earned, 0)->Text(), earned);
    EXPECT_EQ(claim.box(IncomeItem::Tips, 0)->Text(), tips);
    EXPECT_EQ(claim.box(IncomeItem::OT, 0)->Text(), ot);
    auto& s = shared();
    EXPECT_FLOAT_EQ(s.ClaimWages, 25'000);
    EXPECT_FLOAT_EQ(s.ClaimEmployeeTips, 5'000);
    EXPECT_FLOAT_EQ(s.ClaimGrossIncome, 30'000);
    EXPECT_NEAR(s.SuggestedAlimonyAward, 15'480.78, 0.01);
    EXPECT_EQ(Lines(*r.Picture3),
        QStringList { QStringLiteral(" Recommended Alimony Is $15,481 Per Year  Or  $1,290 Per Month.") });
    const QStringList column = Lines(*r.Picture5);
    EXPECT_EQ(column.value(2), QStringLiteral(" State/Local Tax-$1,470"));
    EXPECT_EQ(column.value(4), QStringLiteral(" Federal Tax-$2,678"));
    EXPECT_EQ(column.last(), QStringLiteral(" Net Income$39,038"));
    EXPECT_EQ(Lines(*r.Picture6).last(), QStringLiteral(" Net Income $63,764"));
}

// Taxed to the payer with tips: the folded first run is the case without tips,
// whose payee-taxed nets give the claimant 38,311 of 101,999; that share
// stays for the second run, whose nets without alimony are 26,003 (federal
// 890 on 8,900 taxable after the tips deduction, Michigan 812) and 75,181:
// 38,311 / 101,999 x 101,184 - 26,003 = 12,001.88.
TEST_F(AlimonyWindow, TaxedToThePayerKeepsTheFirstRunsShare)
{
    Form3& r = Run(false, true);
    EXPECT_NEAR(shared().AlimonyAward, 12'001.88f, 0.01);
    EXPECT_EQ(Lines(*r.Picture3),
        QStringList { QStringLiteral(" Recommended Alimony Is $12,002 Per Year  Or  $1,000 Per Month.") });
    EXPECT_EQ(Lines(*r.Picture5).last(), QStringLiteral(" Net Income$38,005"));
    EXPECT_EQ(Lines(*r.Picture6).last(), QStringLiteral(" Net Income $63,179"));
    EXPECT_EQ(Lines(*r.Picture5).value(4), QStringLiteral(" Federal Tax-$890"));
}

TEST_F(AlimonyWindow, SameAwardRightAfterStartUpAsAfterAChildSupportRun)
{
    // Nothing computed before: the first press gives the worked award.
    Run();
    EXPECT_FLOAT_EQ(shared().AlimonyAward, 15'583);
    // A tax run with another award in between changes nothing.
    CalculateNetIncomesOnWindows(40'000);
    forms().get<Form3>().ReturnToDataCommand->click();
    forms().get<Form1>().AlimonyButton->click();
    EXPECT_FLOAT_EQ(shared().AlimonyAward, 15'583);
    EXPECT_FLOAT_EQ(shared().ClaimNetWithAlimony, 38'311);
}

TEST_F(AlimonyWindow, ChangeAndUseSuggestedAward)
{
    Form3& r = Run();
    // Use Suggested right after opening keeps the award.
    r.UseSuggested->click();
    EXPECT_FLOAT_EQ(shared().AlimonyAward, 15'583);
    EXPECT_EQ(Lines(*r.Picture5).value(1), QStringLiteral(" Alimony$15,583"));

    const int beeps = u().beeps;
    r.NewAward->setText(QString());
    r.ChangeAward->click();
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_EQ(u().messages[0].text, QStringLiteral("Please Enter The New Alimony"));
    EXPECT_EQ(u().messages[0].title, QStringLiteral("Entry Error"));
    // The command's own beep, then the message window's.
    EXPECT_EQ(u().beeps, beeps + 2);
    r.NewAward->setText(QStringLiteral("-5"));
    r.ChangeAward->click();
    ASSERT_EQ(u().messages.size(), 2u);
    EXPECT_EQ(u().messages[1].text, QStringLiteral("Alimony Must Be $0 or Greater"));
    EXPECT_EQ(u().beeps, beeps + 3);
    EXPECT_EQ(shared().AwardModified, QStringLiteral("N"));

    // A typed award: the columns show it, the sentence keeps the suggestion.
    r.NewAward->setText(QStringLiteral("$18,000"));
    r.ChangeAward->click();
    EXPECT_EQ(shared().AwardModified, QStringLiteral("Y"));
    EXPECT_EQ(Lines(*r.Picture5).value(1), QStringLiteral(" Alimony$18,000"));
    EXPECT_EQ(Lines(*r.Picture6).value(1), QStringLiteral(" Alimony-$18,000"));
    EXPECT_EQ(Lines(*r.Picture3).value(0),
        QStringLiteral(" Recommended Alimony Is $15,583 Per Year  Or  $1,299 Per Month."));
    EXPECT_EQ(Lines(*r.Picture9).value(0),
        QStringLiteral("Calculation Shown Has Alimony Taxed To Payee. The Suggested Alimony Award Has Been Modified."));

    // The present value follows the award in use and is cleared by a change.
    r.PresentValueDuration->setText(QStringLiteral("1"));
    r.PresentValueTax->setText(QStringLiteral("0"));
    r.PresentValueDiscount->setText(QStringLiteral("0"));
    r.PresentValueButton->click();
    EXPECT_EQ(Lines(*r.Picture8), QStringList { QStringLiteral("  $18,000") });
    r.NewAward->setText(QStringLiteral("0"));
    r.ChangeAward->click();
    EXPECT_TRUE(Lines(*r.Picture8).isEmpty());
    EXPECT_FLOAT_EQ(shared().AlimonyAward, 0);
    r.PresentValueButton->click();
    EXPECT_EQ(Lines(*r.Picture8), QStringList { QStringLiteral("  $0") });

    r.UseSuggested->click();
    EXPECT_EQ(r.NewAward->Text(), QString());
    EXPECT_EQ(shared().AwardModified, QStringLiteral("N"));
    EXPECT_FLOAT_EQ(shared().AlimonyAward, 15'583);
    EXPECT_TRUE(Lines(*r.Picture8).isEmpty());
}

// Wages 22,000 and 85,000, skill 15: score 60.50. The weight as a single,
// 0.60500002, is a hair above the double 0.605, and the award lies that hair
// from a half dollar: the single weight gives 16,016, the double 16,015.
TEST_F(AlimonyWindow, SingleScoreWeightRoundsTheHalfDollarCase)
{
    NoChildCase c;
    c.claimWages = QStringLiteral("22,000");
    c.payerWages = QStringLiteral("85,000");
    c.skill = QStringLiteral("15");
    Form3& r = Run(true, false, c);
    EXPECT_EQ(r.CaseScore->Text(), QStringLiteral("60.50"));
    EXPECT_FLOAT_EQ(shared().AlimonyAward, 16'016);
    EXPECT_EQ(Lines(*r.Picture5).value(1), QStringLiteral(" Alimony$16,016"));
    EXPECT_EQ(Lines(*r.Picture5).last(), QStringLiteral(" Net Income$32,586"));
    r.PresentValueDuration->setText(QStringLiteral("1"));
    r.PresentValueTax->setText(QStringLiteral("0"));
    r.PresentValueDiscount->setText(QStringLiteral("0"));
    r.PresentValueButton->click();
    EXPECT_EQ(Lines(*r.Picture8), QStringList { QStringLiteral("  $16,016") });
}

// Fault mended: a typed state or city tax equal to the party's gross income
// made that party's tax rate 1 in single precision, its gross-up infinite,
// and the award, both columns' nets and the report "NaN". Taxes that take the
// whole gross income leave nothing to gross up: the award is that of a tax a
// dollar lower (where nothing else is grossed up, the same award).
TEST_F(AlimonyWindow, TaxesAsLargeAsTheGrossIncomeGiveFigures)
{
    struct Case {
        const char* name;
        std::function<void(Form1&, const QString&)> type;
        int gross;
    };
    const Case cases[] = {
        { "claimant's other state",
            [](Form1& f, const QString& tax) {
                f.ClaimStateTaxCombo->setText(QStringLiteral("Other State"));
                f.ClaimStateTaxCombo_Click();
                f.ClaimStateTax->setText(tax);
            },
            30'000 },
        { "other party's unlisted city", [](Form1& f, const QString& tax) { f.PayerLocalTax->setText(tax); },
            100'000 },
    };
    for (const Case& c : cases) {
        float awards[2] = {};
        for (int k = 0; k < 2; ++k) {
            Form1& f = EnterNoChildCase();
            c.type(f, QString::number(c.gross - 1 + k));
            f.OptionTaxedToPayee->setValue(true);
            u().messages.clear();
            f.AlimonyButton->click();
            ASSERT_TRUE(u().messages.empty()) << c.name;
            Form3& r = forms().get<Form3>();
            awards[k] = shared().SuggestedAlimonyAward;
            EXPECT_TRUE(std::isfinite(shared().ClaimNetWithAlimony)) << c.name;
            EXPECT_TRUE(std::isfinite(shared().PayerNetWithAlimony)) << c.name;
            for (const VbPictureBox* p : { r.Picture3, r.Picture4, r.Picture5, r.Picture6 })
                for (const QString& line : Lines(*p))
                    EXPECT_FALSE(line.contains(QStringLiteral("NaN")) || line.contains(QStringLiteral("Inf")))
                        << c.name << ": " << line.toStdString();
            r.ReturnToDataCommand->click();
        }
        EXPECT_GT(awards[0], 0) << c.name;
        EXPECT_FLOAT_EQ(awards[1], awards[0]) << c.name;
    }
}

namespace {
// Every line shows whole: each text ends inside the picture and starts after
// the text before it on its line ends (measured in the picture's bold font,
// wider than its regular remarks).
bool ShownWhole(const VbPictureBox& p)
{
    const PictureRun* before = nullptr;
    for (const PictureRun& r : p.runs()) {
        if (r.x + p.TextWidth(r.text) > p.Width())
            return false;
        if (before && before->y == r.y && before->x + p.TextWidth(before->text) > r.x)
            return false;
        before = &r;
    }
    return true;
}
}

TEST_F(AlimonyWindow, AwardsTheColumnsCannotShowAreRefused)
{
    Form3& r = Run();
    // One range for every award too large, past single precision too: it
    // names what the box takes, never a negative award.
    const QString largest = QStringLiteral(
        "Please ReEnter \"New Alimony Award Per Year\" As An Amount Between $0 And $999,999,999");
    struct Case {
        QString typed, message;
    };
    const Case cases[] = { { QStringLiteral("1e39"), largest }, { QString(300, u'9'), largest },
        { QStringLiteral("1e30"), largest }, { QStringLiteral("$1,000,000,000"), largest } };
    // Refused with the suggestion in force, and with a typed award in force.
    for (const QString& inForce : { QString(), QStringLiteral("$18,000") }) {
        if (!inForce.isEmpty()) {
            r.NewAward->setText(inForce);
            r.ChangeAward->click();
        }
        const float award = shared().AlimonyAward;
        const QString modified = shared().AwardModified;
        const QStringList claim = Lines(*r.Picture5), payer = Lines(*r.Picture6), note = Lines(*r.Picture9);
        for (const Case& c : cases) {
            u().messages.clear();
            r.NewAward->setText(c.typed);
            r.ChangeAward->click();
            ASSERT_EQ(u().messages.size(), 1u) << c.typed.toStdString();
            EXPECT_EQ(u().messages[0].text, c.message);
            EXPECT_EQ(u().messages[0].title, QStringLiteral("Entry Error"));
            EXPECT_EQ(r.NewAward->Text(), inForce) << "the box shows the award in force again";
            EXPECT_EQ(r.focusWidget(), r.NewAward->edit());
            EXPECT_EQ(shared().AlimonyAward, award);
            EXPECT_EQ(shared().AwardModified, modified);
            EXPECT_EQ(Lines(*r.Picture5), claim);
            EXPECT_EQ(Lines(*r.Picture6), payer);
            EXPECT_EQ(Lines(*r.Picture9), note);
            // A later run reads the box: still the award in force.
            CalculateAlimony();
            EXPECT_EQ(shared().AlimonyAward, award) << c.typed.toStdString();
        }
    }
    // The largest award is taken and both columns show it whole on the
    // small and the large screen (a single holds 999,999,999 as 1,000,000,000).
    for (const ScreenInfo screen : { ScreenInfo { 1024, 768, 96, 96 }, ScreenInfo { 1920, 1080, 96, 96 } }) {
        u().screenInfo = screen;
        forms().get<Form1>().AlimonyButton->click();
        u().messages.clear();
        r.NewAward->setText(QStringLiteral("999,999,999"));
        r.ChangeAward->click();
        EXPECT_TRUE(u().messages.empty());
        EXPECT_EQ(Lines(*r.Picture5).value(1), QStringLiteral(" Alimony$1,000,000,000"));
        EXPECT_EQ(Lines(*r.Picture6).value(1), QStringLiteral(" Alimony-$1,000,000,000"));
        EXPECT_TRUE(ShownWhole(*r.Picture5)) << screen.widthPixels << ": " << Lines(*r.Picture5).join(u'|').toStdString();
        EXPECT_TRUE(ShownWhole(*r.Picture6)) << screen.widthPixels << ": " << Lines(*r.Picture6).join(u'|').toStdString();
        // Its present value for a year shows whole too: twelve payments of
        // the single 83,333,336.
        r.PresentValueDuration->setText(QStringLiteral("1"));
        r.PresentValueTax->setText(QStringLiteral("0"));
        r.PresentValueDiscount->setText(QStringLiteral("0"));
        r.PresentValueButton->click();
        EXPECT_TRUE(u().messages.empty());
        EXPECT_EQ(Lines(*r.Picture8), QStringList { QStringLiteral("  $1,000,000,032") });
        EXPECT_TRUE(ShownWhole(*r.Picture8));
    }
}

// The window opens on its first command; the score box, which the report
// prints as it stands, comes after the commands in the Tab order, so keys
// typed on opening leave the score alone.
TEST_F(AlimonyWindow, OpensOnItsCommandsAndTypedKeysLeaveTheScoreAlone)
{
    Form3& r = Run();
    r.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r));
    const QString score = r.CaseScore->Text();
    ASSERT_FALSE(score.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), r.UseSuggested->widget());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(r.CaseScore->Text(), score);
    // The score box is still reached, after the present value's command.
    r.PresentValueButton->widget()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(r.PresentValueButton->widget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), r.CaseScore->edit());
}

TEST_F(AlimonyWindow, PresentValueEntries)
{
    Form3& r = Run();
    auto& s = shared();
    struct Case {
        const char *years, *tax, *rate, *message;
        VbTextBox* Form3::*box;
    };
    const char* duration = "Please ReEnter The Duration In Years For A Present Value Calculation";
    const char* taxRate = "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)";
    const char* discount = "Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)";
    for (const Case& c : std::initializer_list<Case> { { "0", "0", "0", duration, &Form3::PresentValueDuration },
             { "-2", "0", "0", duration, &Form3::PresentValueDuration },
             { "abc", "0", "0", duration, &Form3::PresentValueDuration },
             // Four and a half years written with a decimal comma is no 45.
             { "4,5", "0", "0", duration, &Form3::PresentValueDuration },
             // Too many years to count months in single precision.
             { "1e39", "0", "0", duration, &Form3::PresentValueDuration },
             { "1e38", "0", "0", duration, &Form3::PresentValueDuration },
             // Undiscounted for a billion years the value runs past its box.
             { "1000000000", "0", "0", duration, &Form3::PresentValueDuration },
             { "2", "1", "0", taxRate, &Form3::PresentValueTax }, { "2", "-0.1", "0", taxRate, &Form3::PresentValueTax },
             { "2", "0.25", "1", discount, &Form3::PresentValueDiscount } }) {
        u().messages.clear();
        r.Picture8->Cls();
        r.PresentValueDuration->setText(QString::fromLatin1(c.years));
        r.PresentValueTax->setText(QString::fromLatin1(c.tax));
        r.PresentValueDiscount->setText(QString::fromLatin1(c.rate));
        r.PresentValueButton->click();
        ASSERT_EQ(u().messages.size(), 1u) << c.years;
        EXPECT_EQ(u().messages[0].text, QString::fromLatin1(c.message));
        EXPECT_TRUE(Lines(*r.Picture8).isEmpty());
    }
    // The entries accepted before the refused one stay stored.
    EXPECT_FLOAT_EQ(s.PresentValueYears, 2);
    EXPECT_FLOAT_EQ(s.PresentValueTaxRate, 0.25f);

    // 1,298.58 a month after no tax over 4.55 years: 54 months.
    u().messages.clear();
    r.PresentValueDuration->setText(QStringLiteral("4.55"));
    r.PresentValueTax->setText(QStringLiteral("0"));
    r.PresentValueDiscount->setText(QStringLiteral("0"));
    r.PresentValueButton->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_EQ(Lines(*r.Picture8), QStringList { QStringLiteral("  $70,124") });
    EXPECT_NEAR(s.PresentValueAmount.toDouble(), 15'583.0f / 12 * 54, 0.01);
    // Pressed again, the rate is read from its box, never divided twice.
    r.PresentValueDiscount->setText(QStringLiteral(".12"));
    r.PresentValueButton->click();
    r.PresentValueButton->click();
    EXPECT_FLOAT_EQ(s.PresentValueRate, 0.01f);
    // A billion years is summed at once: the payments tend to 1,298.58 / 0.01.
    r.PresentValueDuration->setText(QStringLiteral("1000000000"));
    r.PresentValueButton->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_EQ(Lines(*r.Picture8).value(0), QStringLiteral("  $129,858"));
}

// Fault mended: at some widths the note broke its example rate after the
// point, ending a line on "entered as ." and starting the next with "03.".
// The note's numbers stay whole on one line at every width.
TEST_F(AlimonyWindow, PresentValueNoteKeepsItsNumbersWhole)
{
    Form3& r = Run();
    r.PVHelp->click();
    Form4& note = forms().get<Form4>();
    std::unique_ptr<QTextDocument> doc(note.RichTextBox1->edit()->document()->clone());
    for (int width = 300; width <= 1200; ++width) {
        doc->setTextWidth(width);
        doc->size(); // lays the blocks out
        QStringList lines;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const QTextLayout* layout = b.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                lines << b.text().mid(line.textStart(), line.textLength()).trimmed();
            }
        }
        for (const char* number : { ".03", "4.5" })
            EXPECT_EQ(lines.filter(QString::fromLatin1(number)).size(), 1)
                << number << " at " << width << ": " << lines.join(u'|').toStdString();
    }
}

TEST_F(AlimonyWindow, NoteScreenImageAndReturn)
{
    Form3& r = Run();
    r.PVHelp->click();
    Form4& note = forms().get<Form4>();
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.Caption(), QStringLiteral("About Present Value"));
    EXPECT_TRUE(r.isVisible());

    r.PrintScreenImage->action()->trigger();
    EXPECT_EQ(shared().ScreenImageSource, 3);
    EXPECT_FALSE(r.isVisible());
    for (VbControl* c : std::initializer_list<VbControl*> { r.ChangeAward, r.PresentValueButton,
             r.ReturnToDataCommand, r.UseSuggested, r.PVHelp, r.USSO, r.ShowCreditsC, r.ShowCreditsP })
        EXPECT_FALSE(c->Visible()) << c->name().toStdString();
    EXPECT_TRUE(r.TradeMark->Visible());
    EXPECT_EQ(r.Frame6->BackColor(), Colors::White);
    EXPECT_EQ(r.Label4->BackColor(), Colors::White);
    ReturnToScreenImageSource();
    EXPECT_TRUE(r.isVisible());
    EXPECT_TRUE(r.ShowCreditsP->Visible());
    EXPECT_FALSE(r.TradeMark->Visible());
    EXPECT_EQ(r.Frame6->BackColor(), shared().FormGreyColor);
    EXPECT_EQ(r.Label->BackColor(), shared().FormGreyColor);

    r.ReturnToDataCommand->click();
    EXPECT_TRUE(forms().get<Form1>().isVisible());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form3")));

    // The close box does the same.
    forms().get<Form1>().AlimonyButton->click();
    Form3& again = forms().get<Form3>();
    EXPECT_TRUE(again.isVisible());
    again.close();
    EXPECT_TRUE(forms().get<Form1>().isVisible());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form3")));
}

// The score's box is outlined: the score stands inside the outline, which
// shows whole around it, as the window is fitted to a small and a large screen.
TEST_F(AlimonyWindow, TheScoreStandsInsideItsOutlinedBox)
{
    const QColor outline(128, 128, 128);
    for (QSize screen : { QSize(1024, 768), QSize(1920, 1080) }) {
        u().screenInfo = { screen.width(), screen.height(), 96, 96 };
        Form3& r = Run();
        const QString at = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        ASSERT_FALSE(r.CaseScore->Text().isEmpty());
        QWidget* box = r.Picture2->widget();
        const QRect score = r.CaseScore->widget()->geometry();
        EXPECT_TRUE(box->rect().adjusted(1, 1, -1, -1).contains(score)) << at.toStdString();
        const QImage image = box->grab().toImage();
        ASSERT_GT(image.width(), 2);
        for (int x = 0; x < image.width(); ++x)
            for (int y : { 0, image.height() - 1 })
                ASSERT_EQ(image.pixelColor(x, y), outline) << at.toStdString() << " at " << x << "," << y;
        for (int y = 0; y < image.height(); ++y)
            for (int x : { 0, image.width() - 1 })
                ASSERT_EQ(image.pixelColor(x, y), outline) << at.toStdString() << " at " << x << "," << y;
        // And the score is drawn: dark letters inside the box.
        int dark = 0;
        for (int y = score.top(); y <= score.bottom(); ++y)
            for (int x = score.left(); x <= score.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 96;
        EXPECT_GT(dark, 20) << at.toStdString();
        r.close();
    }
}

// The note belongs to the result window: a child window of it (the window
// system keeps it above), gone when the result window goes, by its return
// button, its close box, or hiding for another window.
TEST_F(AlimonyWindow, PresentValueNoteBelongsToTheResultWindow)
{
    struct Leave {
        const char* how;
        std::function<void(Form3&)> leave;
        bool resultLoaded;
    };
    const Leave leaves[] = {
        { "return", [](Form3& r) { r.ReturnToDataCommand->click(); }, false },
        { "close box", [](Form3& r) { r.close(); }, false },
        { "screen image", [](Form3& r) { r.PrintScreenImage->action()->trigger(); }, true },
    };
    for (const Leave& l : leaves) {
        Form3& r = Run();
        r.PVHelp->click();
        Form4& note = forms().get<Form4>();
        ASSERT_TRUE(note.isVisible()) << l.how;
        EXPECT_EQ(note.parentWidget(), &r) << l.how;
        EXPECT_TRUE(note.isWindow()) << l.how;
        r.PVHelp->click(); // asked again: the same note, still its child
        EXPECT_EQ(&forms().get<Form4>(), &note) << l.how;
        EXPECT_EQ(note.parentWidget(), &r) << l.how;
        l.leave(r);
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form4"))) << l.how;
        EXPECT_EQ(IsFormLoaded(QStringLiteral("Form3")), l.resultLoaded) << l.how;
        if (l.resultLoaded) {
            ReturnToScreenImageSource();
            Unload(r);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AlimonyWindow, LinksAndSharedCommands)
{
    Form3& r = Run();
    // Not installed: nothing happens.
    r.USSO->click();
    r.PreviewAlmReport->action()->trigger();
    r.FinCalc->action()->trigger();
    EXPECT_TRUE(r.isVisible());
    QStringList calls;
    alimonyWindowLinks().runUSSO = [&calls]() { calls << QStringLiteral("USSO"); };
    alimonyWindowLinks().previewReport = [&calls]() { calls << QStringLiteral("report"); };
    alimonyWindowLinks().changeName = [&calls]() { calls << QStringLiteral("name"); };
    alimonyWindowLinks().bonusRun = [&calls]() { calls << QStringLiteral("bonus"); };
    alimonyWindowLinks().openCalculator = [&calls](const QString& w) {
        calls << w;
        return true;
    };
    r.USSO->click();
    r.PreviewAlmReport->action()->trigger();
    r.Change_Name->action()->trigger();
    r.RunAlmBonus->action()->trigger();
    r.IRA->action()->trigger();
    EXPECT_EQ(calls, (QStringList { "USSO", "report", "name", "bonus", "Form72t" }));
    EXPECT_EQ(shared().CalculatorCaller, 3);
    EXPECT_FALSE(r.isVisible());
    r.Show();

    // The child support result window's command: the missing help page is named.
    u().messages.clear();
    r.AssetValuation->action()->trigger();
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_TRUE(u().messages[0].text.contains(QStringLiteral("valuation-calculators.html")));

    r.ShowCreditsP->click();
    EXPECT_TRUE(forms().get<Form10>().isVisible());

    u().answers = { "No" };
    r.QuitProgram->action()->trigger();
    EXPECT_FALSE(u().ended);
    EXPECT_TRUE(r.isVisible());
}

// A joint claimant whose new spouse has no earnings: the law allows no care
// credit, so the award's tax estimate holds none either, and one child in
// paid care at 400 a month gives the award of the case with the same care
// cost and no child counted for the credit.
TEST_F(AlimonyWindow, JointClaimantWithoutSpouseEarningsGetsNoCareCreditInTheAward)
{
    auto award = [](const QString& childrenInCare) {
        ScriptedUi& u = freshUi();
        UseTaxRunWindows();
        TwoChildCase c;
        c.claimDayCare = QStringLiteral("400");
        c.claimNumCare = childrenInCare;
        c.caseWindow = [](Form1& f) {
            f.ClaimHeadHouse->setValue(false);
            f.ClaimMFJ->setValue(true);
            f.ClaimDepend17->setText(QStringLiteral("1"));
            f.ClaimAge->setText(QStringLiteral("45"));
            f.YrsMarriage->setText(QStringLiteral("20"));
            f.EdSkillScore->setText(QStringLiteral("9"));
            f.CharOption1->setValue(true);
            f.OptionTaxedToPayee->setValue(true);
        };
        c.claimIncome = [](IncomeForm& claim) {
            claim.ShowNewSpouseColumn(true);
            Type(claim.box(IncomeItem::Earned, 1), QStringLiteral("0"));
        };
        Form1& f = EnterTwoChildCase(c);
        u.answers = { "No", "No", "No" };
        f.ChildSupportButton->click();
        RunAlimony(u, f);
        EXPECT_FLOAT_EQ(shared().ClaimChildCareCredit, 0);
        return shared().SuggestedAlimonyAward;
    };
    const float oneInCare = award(QStringLiteral("1"));
    EXPECT_GT(oneInCare, 0);
    EXPECT_FLOAT_EQ(oneInCare, award(QStringLiteral("0")));
}

// The award's tax rates for a joint filer are the party's share of the
// household's taxes. A new spouse earning what the party earns, with the
// exemptions doubled, makes the household's federal and Michigan taxes twice
// the party's own as a single filer (the joint brackets, standard deduction
// and exemptions are twice the single ones), so half of them is the single
// filer's tax and the award is the single filer's: claimant 50,100 with 3
// exemptions against 50,100 + 50,100 with 6; other party 90,300 with 1
// against 90,300 + 90,300 with 2 (amounts whose taxes have no half dollar to
// round). No child under 17 is claimed, so no credit moves the support. The
// Michigan tax of a joint filer was worked on the party's own income and then
// taken at the party's share once more: $4,767.46 and $4,779.21 for
// $4,717.83.
TEST_F(AlimonyWindow, JointFilerWithAnEqualNewSpouseGetsTheSingleFilersAward)
{
    auto award = [](int jointParty) {
        ScriptedUi& u = freshUi();
        UseTaxRunWindows();
        TwoChildCase c;
        c.claimWages = QStringLiteral("50,100");
        c.payerWages = QStringLiteral("90,300");
        c.caseWindow = [jointParty](Form1& f) {
            f.ClaimHeadHouse->setValue(false);
            (jointParty == 0 ? f.ClaimMFJ : f.ClaimSingle)->setValue(true);
            f.ClaimDependents->setText(jointParty == 0 ? QStringLiteral("6") : QStringLiteral("3"));
            f.ClaimDepend17->setText(QStringLiteral("0"));
            if (jointParty == 1) {
                f.PayerSingle->setValue(false);
                f.PayerMFJ->setValue(true);
                f.PayerDependents->setText(QStringLiteral("2"));
            }
            f.ClaimAge->setText(QStringLiteral("45"));
            f.YrsMarriage->setText(QStringLiteral("20"));
            f.EdSkillScore->setText(QStringLiteral("12"));
            f.CharOption1->setValue(true);
            f.OptionTaxedToPayee->setValue(true);
        };
        if (jointParty == 0)
            c.claimIncome = [](IncomeForm& claim) {
                claim.ShowNewSpouseColumn(true);
                Type(claim.box(IncomeItem::Earned, 1), QStringLiteral("50,100"));
            };
        Form1& f = EnterTwoChildCase(c);
        if (jointParty == 1) {
            IncomeForm& payer = IncomeFormOf(1);
            payer.ShowNewSpouseColumn(true);
            payer.Yearly_Click();
            Type(payer.box(IncomeItem::Earned, 1), QStringLiteral("90,300"));
            payer.Exitout_Click();
        }
        u.answers = { "No", "No", "No" };
        f.ChildSupportButton->click();
        RunAlimony(u, f);
        return shared().SuggestedAlimonyAward;
    };
    const float single = award(-1);
    EXPECT_GT(single, 0);
    EXPECT_FLOAT_EQ(award(0), single) << "joint claimant";
    EXPECT_FLOAT_EQ(award(1), single) << "joint other party";
}

// Fault mended: an income of 1e15 or 1e30 (the income windows take any
// amount a single holds) gave figures the columns and the award's sentence
// cut at their right edge, or drew over their labels. A figure too wide is
// drawn smaller, whole, and its row keeps its place beside the other column's.
TEST_F(AlimonyWindow, FiguresTooWideForTheirColumnsAreDrawnSmallerAndWhole)
{
    for (const ScreenInfo screen : { ScreenInfo { 800, 600, 96, 96 }, ScreenInfo { 1024, 768, 96, 96 } })
        for (const char* wages : { "1e15", "1e30" }) {
            const std::string what = std::string(wages) + " at " + std::to_string(screen.widthPixels);
            u().screenInfo = screen;
            NoChildCase c;
            c.payerWages = QString::fromLatin1(wages);
            Form3& r = Run(false, false, c);
            for (VbPictureBox* p : { r.Picture3, r.Picture5, r.Picture6 }) {
                const PictureRun* before = nullptr;
                for (const PictureRun& run : p->runs()) {
                    EXPECT_LE(run.x + RunWidth(*p, run), p->Width()) << what << ": " << run.text.toStdString();
                    if (before && before->y == run.y) {
                        EXPECT_LE(before->x + RunWidth(*p, *before), run.x) << what << ": " << run.text.toStdString();
                    }
                    before = &run;
                }
            }
            // Row by row at the font's own pitch, level in both columns.
            for (VbPictureBox* p : { r.Picture5, r.Picture6 }) {
                const float pitch = p->TextHeight();
                for (const PictureRun& run : p->runs())
                    EXPECT_NEAR(std::fmod(run.y + pitch / 2, pitch), pitch / 2, 0.5) << what << ": " << run.text.toStdString();
            }
            EXPECT_EQ(Lines(*r.Picture6).value(0).left(14), QStringLiteral(" Gross Income$")) << what;
            r.ReturnToDataCommand->click();
        }
}

// Fault mended: in nonparent custody the parents' own premiums count for
// nothing, yet the alimony button left those of an earlier entry in force.
// With the claimant's 250 a month entered in the parents' custody first, the
// nonparent case's claimant column showed "Health Ins Paid -$3,000" and her
// net income 3,000 lower than the same case entered afresh.
TEST_F(AlimonyWindow, NonparentCustodyLeavesNoPremiumOfTheParentsCustody)
{
    auto toNonparent = [](Form1& f) {
        f.ThirdOption->setValue(true);
        f.CharOption1->setValue(true);
        f.ThirdDayCare->setText(QStringLiteral("0"));
        f.ThirdHealthCare->setText(QStringLiteral("0"));
        f.ThirdNumCare->setText(QStringLiteral("0"));
        // Support amounts typed as the orders in force give them.
        f.ChildSupport->setText(QStringLiteral("-$500"));
        f.ChildSupport2->setText(QStringLiteral("-$700"));
    };
    auto run = [this](Form1& f) {
        Form3& r = RunAlimony(u(), f);
        EXPECT_TRUE(r.isVisible());
        const QStringList columns = Lines(*r.Picture5) + Lines(*r.Picture6);
        r.ReturnToDataCommand->click();
        return columns;
    };
    TwoChildCase c;
    c.caseWindow = [](Form1& f) {
        f.ClaimAge->setText(QStringLiteral("40"));
        f.YrsMarriage->setText(QStringLiteral("12"));
        f.EdSkillScore->setText(QStringLiteral("8"));
        f.OptionTaxedToPayee->setValue(true);
    };
    Form1& f = EnterTwoChildCase(c);
    toNonparent(f);
    const QStringList afresh = run(f);
    ASSERT_TRUE(afresh.contains(QStringLiteral(" Health Ins Paid-$0")));

    // The parents' custody with premiums on both sides, then nonparent custody.
    f.SharedOption->setValue(true);
    f.CharOption1->setValue(true);
    f.ClaimHealthCare->setText(QStringLiteral("250"));
    f.OtherHealthCare->setText(QStringLiteral("100"));
    f.ChildSupport->setText(QStringLiteral("$400"));
    const QStringList parents = run(f);
    ASSERT_TRUE(parents.contains(QStringLiteral(" Health Ins Paid-$3,000")));
    toNonparent(f);
    EXPECT_EQ(run(f), afresh);
}

// Fault mended: the new award and the present value entries showed a figure
// wider than their box cut: at 1024x768 "$30,000.60" typed as the new award
// lost its "$", and a nine-digit award its first digits, while the award
// applied is all of it. They now draw it smaller, as the case window's amount
// boxes do; a short figure keeps the full font.
TEST_F(AlimonyWindow, TypedAwardAndPresentValueEntriesShowWholeOnEveryScreen)
{
    const struct {
        VbTextBox* Form3::*box;
        const char* figures[3];
        const char* shortFigure;
    } entries[] = {
        { &Form3::NewAward, { "$30,000.60", "$999,999,999.00", "1250000.75" }, "9000" },
        { &Form3::PresentValueDuration, { "12.75", "4.5833", "10.25" }, "5" },
        { &Form3::PresentValueTax, { "0.2875", ".33333", "0.125" }, ".25" },
        { &Form3::PresentValueDiscount, { "0.03125", ".045625", "0.0475" }, ".03" },
    };
    for (const ScreenInfo screen : { ScreenInfo { 1024, 768, 96, 96 }, ScreenInfo { 1920, 1080, 96, 96 } }) {
        u().screenInfo = screen;
        Form3& r = Run();
        ApplyFormSettings(r);
        for (const auto& e : entries) {
            VbTextBox* box = r.*(e.box);
            for (const char* figure : e.figures) {
                SCOPED_TRACE(testing::Message() << screen.widthPixels << " " << box->name().toStdString() << " "
                                                << figure);
                Type(box, QString::fromLatin1(figure));
                ASSERT_EQ(box->Text(), QString::fromLatin1(figure));
                EXPECT_TRUE(ShowsWhole(*box, box->Text()));
            }
            Type(box, QString::fromLatin1(e.shortFigure));
            EXPECT_EQ(box->captionFontLess(), 0) << box->name().toStdString();
        }
        r.ReturnToDataCommand->click();
    }
}

// The product label stands a little right of and shorter than the day-care
// note it covers on paper: the note's first letters and its foot must not
// show as stray strokes beside the label.
TEST_F(AlimonyWindow, ScreenImageShowsNothingOfTheDayCareNoteBesideTheLabel)
{
    Form3& r = Run();
    r.Picture10->Cls();
    r.Picture10->Print(QStringLiteral(" Net Day Care Includes Any"));
    r.Picture10->Print(QStringLiteral(" Child Care Tax Credit."));
    r.Picture10->Print(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
    r.PrintScreenImage->action()->trigger();
    const QImage image = forms().get<Form6>().Picture3->Picture().toImage();
    ASSERT_FALSE(image.isNull());
    QWidget* note = r.Picture10->widget();
    const QRect noteArea(note->mapTo(r.client(), QPoint(0, 0)), note->size());
    int dark = 0;
    for (int y = noteArea.top(); y <= noteArea.bottom(); ++y)
        for (int x = noteArea.left(); x <= noteArea.right(); ++x)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
                ++dark;
    const int labelDark = [&] {
        int n = 0;
        QWidget* label = r.Label1->widget();
        const QRect area(label->mapTo(r.client(), QPoint(0, 0)), label->size());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
                    ++n;
        return n;
    }();
    EXPECT_GT(labelDark, 0);
    // Only the label's own strokes are dark over the note.
    EXPECT_EQ(dark, labelDark);
    ReturnToScreenImageSource();
    EXPECT_TRUE(r.Picture10->Visible());
}

// The award a month at a time is the same on the window and on the spousal
// support order it hands to. Against 100,088 of the other party's wages the
// suggestion is 15,605.73: the window showed $15,606 a year, "$1,300" a
// month from the suggestion's cents, and the order "$1,301" from the award's
// whole dollars; $15,606 / 12 is $1,300.50, $1,301 on both.
TEST_F(AlimonyWindow, MonthlyAwardIsTheSameOnTheWindowAndTheOrder)
{
    UseOrderSheets();
    for (const bool payee : { true, false }) {
        SCOPED_TRACE(payee ? "taxed to the payee" : "taxed to the payer");
        NoChildCase c;
        c.payerWages = QStringLiteral("100,088");
        Form3& r = Run(payee, false, c);
        const QString sentence = Lines(*r.Picture3).value(0);
        r.USSO->click();
        const QString order = forms().get<Form11>().SpouseSup->Text();
        forms().get<Form11>().Hide();
        EXPECT_TRUE(sentence.endsWith(QStringLiteral("Or  ") + order + QStringLiteral(" Per Month.")))
            << sentence.toStdString() << " | " << order.toStdString();
        if (payee) {
            EXPECT_EQ(sentence, QStringLiteral(" Recommended Alimony Is $15,606 Per Year  Or  $1,301 Per Month."));
        }
    }
}

// Fault mended: an award taxed to the payer keeps its cents, and the present
// value summed a twelfth of them: the window's $12,465 a year for ten years
// undiscounted and untaxed was $124,652, not the $124,650 of the award shown.
// The present value is now that of the whole-dollar award the window, the
// report and the order name.
TEST_F(AlimonyWindow, PresentValueIsThatOfTheAwardShown)
{
    Form3& r = Run(false);
    ASSERT_NEAR(shared().AlimonyAward, 12'465.19f, 0.01);
    ASSERT_EQ(Lines(*r.Picture3).value(0),
        QStringLiteral(" Recommended Alimony Is $12,465 Per Year  Or  $1,039 Per Month."));
    const struct {
        const char *years, *tax, *rate;
        const char* shown;
    } cases[] = {
        { "10", "0", "0", "  $124,650" },
        { "1", "0", "0", "  $12,465" },
        { "5", ".2", ".03", nullptr },
        { "4.55", ".25", ".12", nullptr },
    };
    for (const auto& c : cases) {
        r.PresentValueDuration->setText(QString::fromLatin1(c.years));
        r.PresentValueTax->setText(QString::fromLatin1(c.tax));
        r.PresentValueDiscount->setText(QString::fromLatin1(c.rate));
        r.PresentValueButton->click();
        const QString want = c.shown ? QString::fromLatin1(c.shown)
                                     : QStringLiteral("  ")
                + FormatNumber(AlimonyPresentValue(12'465, QString::fromLatin1(c.years).toFloat(),
                                   QString::fromLatin1(c.tax).toFloat(), QString::fromLatin1(c.rate).toFloat()),
                    QStringLiteral("$##,###,##0"));
        EXPECT_EQ(Lines(*r.Picture8), QStringList { want }) << c.years << " " << c.tax << " " << c.rate;
        ASSERT_TRUE(shared().PresentValueAmount.isNumber());
        const double stored = shared().PresentValueAmount.toDouble();
        EXPECT_EQ(QStringLiteral("  ") + FormatNumber(stored, QStringLiteral("$##,###,##0")), want)
            << "the report reads the same value";
    }
}

namespace {
// An amount line's figure as shown: "-$12,001" is -12001, "+$0" is 0.
double ShownAmount(const QString& line)
{
    const qsizetype at = line.indexOf(u'$');
    if (at < 1) return 0;
    QString digits = line.mid(at + 1);
    digits.remove(u',');
    const double v = digits.toDouble();
    return line.at(at - 1) == u'-' ? -v : v;
}
} // namespace

// Fault mended: an award taxed to the payer keeps its cents, and each net
// counted them while the alimony line above it shows whole dollars. A typed
// $12,000.50 showed "Alimony-$12,001" in the other party's column and a net
// one dollar above the column's sum; on a large net the single-precision
// total rounded likewise with an award a cent or two below the half. Each
// net is now the sum of the figures shown above it.
TEST_F(AlimonyWindow, EachNetIsTheSumOfItsColumn)
{
    const struct {
        const char *wages, *typed;
    } cases[] = {
        { "100,000", "12,000.50" },
        { "77,777", "7,777.5" },
        { "250,000", "12,000.49" },
        { "1,500,000", "20,000.51" },
        { "2,345,678", "" },
        { "100,088", "" },
    };
    for (const auto& c : cases) {
        for (const bool payee : { false, true }) {
            SCOPED_TRACE(std::string(c.wages) + " " + c.typed + (payee ? " payee" : " payer"));
            NoChildCase entry;
            entry.payerWages = QString::fromLatin1(c.wages);
            Form3& r = Run(payee, false, entry);
            if (*c.typed) {
                r.NewAward->setText(QString::fromLatin1(c.typed));
                r.ChangeAward->click();
            }
            for (VbPictureBox* p : { r.Picture5, r.Picture6 }) {
                const QStringList lines = Lines(*p);
                const qsizetype rule = lines.indexOf(QStringLiteral("------------"));
                ASSERT_GT(rule, 0);
                double sum = 0;
                for (qsizetype i = 0; i < rule; ++i)
                    sum += ShownAmount(lines[i]);
                EXPECT_EQ(ShownAmount(lines.last()), sum) << lines.join(u'|').toStdString();
            }
        }
    }
    // The first case's other party, line by line.
    NoChildCase entry;
    Form3& r = Run(false, false, entry);
    r.NewAward->setText(QStringLiteral("12,000.50"));
    r.ChangeAward->click();
    const QStringList other = Lines(*r.Picture6);
    EXPECT_EQ(other.value(1), QStringLiteral(" Alimony-$12,001"));
    EXPECT_EQ(other.last(), QStringLiteral(" Net Income $63,180"));
}

// Tips or overtime typed below 0 lower the gross income as they are added
// in; they are no tips or overtime received, so no deduction is taken on
// them: the party is taxed as on the gross income the window shows.
TEST_F(AlimonyWindow, NegativeTipsOrOvertimeAreTaxedAsTheGrossIncomeShown)
{
    const auto run = [&](const QString& wages, IncomeItem item, const QString& amount) {
        Form1& f = EnterNoChildCase();
        IncomeForm& claim = IncomeFormOf(0);
        claim.Yearly_Click();
        Type(claim.box(IncomeItem::Earned, 0), wages);
        for (const IncomeItem each : { IncomeItem::Tips, IncomeItem::OT })
            Type(claim.box(each, 0), each == item ? amount : QString());
        claim.Exitout_Click();
        return Lines(*RunAlimony(u(), f).Picture5);
    };
    const QStringList plain = run(QStringLiteral("40,000"), IncomeItem::Tips, QString());
    ASSERT_EQ(plain.value(0), QStringLiteral(" Gross Income$40,000"));
    for (const IncomeItem item : { IncomeItem::Tips, IncomeItem::OT }) {
        const QStringList negative = run(QStringLiteral("50,000"), item, QStringLiteral("-10,000"));
        EXPECT_EQ(negative, plain) << IncomeItemStem(item).toStdString();
        forms().get<Form3>().ReturnToDataCommand->click();
    }
}

// Social security benefits typed below 0 (repaid more than received) are no
// income: the party's federal and state taxes are those of the case without
// them, where 85% of the negative amount came off the wages taxed.
TEST_F(AlimonyWindow, SocialSecurityBenefitsBelowZeroAreNotTaxed)
{
    const auto taxes = [&](const QString& benefits) {
        Form1& f = EnterNoChildCase(false, { QStringLiteral("50,000") });
        IncomeForm& claim = IncomeFormOf(0);
        claim.Yearly_Click();
        Type(claim.box(IncomeItem::SS, 0), benefits);
        claim.Exitout_Click();
        const QStringList column = Lines(*RunAlimony(u(), f).Picture5);
        forms().get<Form3>().ReturnToDataCommand->click();
        return column.filter(QStringLiteral("Tax-"));
    };
    const QStringList without = taxes(QString());
    ASSERT_EQ(without.size(), 2);
    EXPECT_EQ(taxes(QStringLiteral("-5,000")), without);
}


// A claimant whose business lost 40,000 beside an other party's wages of
// about the same: the payee-taxed award leaves the claimant's net below 0,
// and the two nets nearly cancel. Taken as a share of their sum, that net
// gave awards of $0 at wages of 44,000, $315,770 at 45,000 and $38,387 at
// 50,000, above half the other party's gross. The claimant pays no tax on
// the award either way, so the payer-taxed award keeps the claimant's net
// where the payee-taxed one left it: the same whole dollars.
TEST_F(AlimonyWindow, TaxedToThePayerBesideAClaimantsLossKeepsTheClaimantsNet)
{
    const auto award = [&](const QString& wages, bool payee) {
        Form1& f = EnterNoChildCase(false, { QStringLiteral("0"), wages });
        IncomeForm& claim = IncomeFormOf(0);
        u().modalActions.push_back([](VbForm&) {
            BusinessDialog& b = BusinessDialogOf(0);
            Type(b.AWages[0], QStringLiteral("-40,000"));
            b.ExitOut->click();
        });
        claim.ButtonPlus1->click();
        claim.Exitout_Click();
        (payee ? f.OptionTaxedToPayee : f.OptionTaxedToPayer)->setValue(true);
        const QStringList shown = Lines(*RunAlimony(u(), f).Picture3);
        const float suggested = shared().SuggestedAlimonyAward;
        forms().get<Form3>().ReturnToDataCommand->click();
        return std::pair { suggested, shown };
    };
    for (const int wages : { 44'000, 45'000, 46'000, 50'000 }) {
        const QString typed = QString::number(wages);
        const auto [payee, payeeShown] = award(typed, true);
        const auto [payer, payerShown] = award(typed, false);
        ASSERT_GT(payee, 0) << wages;
        EXPECT_FLOAT_EQ(payer, float(RoundDollars(payee))) << wages;
        EXPECT_LE(payer, wages / 2) << wages;
        EXPECT_EQ(payerShown, payeeShown) << wages;
    }
    // At 45,000 the award is held to half the other party's gross.
    const auto [payer, shown] = award(QStringLiteral("45000"), false);
    EXPECT_EQ(shown, QStringList { QStringLiteral(" Recommended Alimony Is $22,500 Per Year  Or  $1,875 Per Month.") });
}

// The note on alimony taxed to the payer breaks at its box's width and shows
// both its lines, with no sideways bar over the second: one was shown as the
// window first laid out, with nothing to scroll, where no later resize took it
// away.
TEST_F(AlimonyWindow, TheNoteOnTheTaxTreatmentShowsBothItsLines)
{
    Form3& r = Run(false);
    QPlainTextEdit* note = r.Text1->edit();
    r.grab();
    EXPECT_FALSE(note->horizontalScrollBar()->isVisible());
    EXPECT_EQ(note->horizontalScrollBar()->maximum(), 0);
}

// Amounts each inside the boxes' range whose sums pass it: the window showed
// "Inf" for a tax and "-Inf" or "Inf" for a net. The run is refused instead,
// the case window stays, and the tips folded for the first run are put back.
TEST_F(AlimonyWindow, FiguresPastAnyNumberAreRefused)
{
    auto payerIncome = [](IncomeItem item, FormulaDeduction* deduction, const char* amount) {
        IncomeForm& p = IncomeFormOf(1);
        p.Yearly_Click();
        Type(deduction ? p.deductionBox(*deduction) : p.box(item, 0), QString::fromLatin1(amount));
        p.Exitout_Click();
    };
    FormulaDeduction dues = FormulaDeduction::MandDues;
    struct Case {
        const char* name;
        std::function<void(Form1&)> type;
    };
    const Case cases[] = {
        { "wages beside a typed local tax",
            [&](Form1& f) {
                payerIncome(IncomeItem::Earned, nullptr, "3.4e38");
                f.PayerLocalTax->setText(QStringLiteral("3.4e38"));
            } },
        { "wages beside dues below 0", [&](Form1&) {
             payerIncome(IncomeItem::Earned, nullptr, "3.4e38");
             payerIncome(IncomeItem::Earned, &dues, "-3.4e38");
         } },
        { "a loss beside a typed local tax",
            [&](Form1& f) {
                payerIncome(IncomeItem::Earned, nullptr, "-3.4e38");
                f.PayerLocalTax->setText(QStringLiteral("3e38"));
            } },
        { "a loss beside another state's tax",
            [&](Form1& f) {
                f.PayerStateTaxCombo->setText(QStringLiteral("Other State"));
                f.PayerStateTaxCombo_Click();
                f.PayerStateTax->setText(QStringLiteral("3.4e38"));
                payerIncome(IncomeItem::Earned, nullptr, "-3.4e38");
            } },
    };
    for (const Case& c : cases) {
        for (const bool tips : { false, true }) {
            ScriptedUi& ui = freshUi();
            UseTaxRunWindows();
            Form1& f = EnterNoChildCase(tips);
            c.type(f);
            EXPECT_TRUE(ui.messages.empty()) << c.name << ": each amount is taken";
            f.OptionTaxedToPayee->setValue(true);
            IncomeForm& claim = IncomeFormOf(0);
            const QString wagesTyped = claim.box(IncomeItem::Earned, 0)->Text();
            const QString tipsTyped = claim.box(IncomeItem::Tips, 0)->Text();
            ui.messages.clear();
            f.AlimonyButton->click();
            ASSERT_EQ(ui.messages.size(), 1u) << c.name;
            EXPECT_EQ(ui.messages[0].text,
                QStringLiteral("This Case Gives No Alimony Amount: Please Check Each Party's Income, Deductions And Taxes"));
            EXPECT_EQ(ui.messages[0].title, QStringLiteral("Entry Error"));
            EXPECT_FALSE(forms().get<Form3>().isVisible()) << c.name;
            EXPECT_TRUE(f.isVisible()) << c.name;
            EXPECT_EQ(claim.box(IncomeItem::Earned, 0)->Text(), wagesTyped) << c.name;
            EXPECT_EQ(claim.box(IncomeItem::Tips, 0)->Text(), tipsTyped) << c.name;
            // The case mended, the button gives the window with its figures.
            payerIncome(IncomeItem::Earned, nullptr, "100,000");
            payerIncome(IncomeItem::Earned, &dues, "0");
            f.PayerLocalTax->setText(QStringLiteral("0"));
            f.PayerStateTax->setText(QStringLiteral("0"));
            Form3& r = RunAlimony(ui, f);
            EXPECT_TRUE(r.isVisible()) << c.name;
            for (const VbPictureBox* p : { r.Picture3, r.Picture5, r.Picture6 })
                for (const QString& line : Lines(*p))
                    EXPECT_FALSE(line.contains(QStringLiteral("Inf")) || line.contains(QStringLiteral("NaN")))
                        << c.name << ": " << line.toStdString();
            EXPECT_GT(shared().SuggestedAlimonyAward, 0) << c.name;
        }
    }
}
