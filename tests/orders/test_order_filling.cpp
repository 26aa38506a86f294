// The formula's results in the child support order sheet's two grids, and
// the columns shown for the number of children.
#include "../childsupport/FakeSupportWindows.h"
#include "ScriptedUi.h"
#include "CaseEntry.h"
#include "MouseClicks.h"

#include "app/Form1.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/SupportDrawing.h"
#include "income/IncomeForm.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderFilling.h"
#include "tax/TaxRunWindows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Texts in failure messages as texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const char* const kRows[8] = {"Support", "Adj", "Total", "OrdMed", "Care", "Other", "SS", "Grand"};
const char* const kCompanions[5] = {"PPercent", "DPercent", "AnnualOrdMed", "PIns", "DIns"};

// The formula's windows, with the real order fillers and the case window's
// role options.
struct FillingWindows : FakeSupportWindows {
    bool DefendantOption() override { return forms().get<Form1>().DefendantOption->Value(); }
    void FillUCSOAmounts() override
    {
        ++ucsoFills;
        ::FillUCSOAmounts();
    }
    void FillAddendumAmounts() override
    {
        ++addendumFills;
        ::FillAddendumAmounts();
    }
};

struct FillFixture : ::testing::Test {
    ScriptedUi* u = nullptr;
    Form9* sheet = nullptr;

    void SetUp() override
    {
        u = &freshUi();
        sheet = &forms().get<Form9>();
    }

    VbTextBox* box(const QString& name, int index = -1) const { return sheet->ctl<VbTextBox>(name, index); }
    QString cell(const char* row, int k, int element = 0) const
    {
        return box(QString::fromLatin1(row) + QString::number(k), element)->Text();
    }
    QString text(const char* name, int index = -1) const { return box(QString::fromLatin1(name), index)->Text(); }

    static void Role(int role) // 0 plaintiff, 1 defendant, 2 neither
    {
        Form1& f = forms().get<Form1>();
        f.PlaintiffOption->setValue(role == 0);
        f.DefendantOption->setValue(role == 1);
        if (role == 2) {
            f.PlaintiffOption->setValue(false);
            f.DefendantOption->setValue(false);
        }
    }
    static void Payees(int claim, int payer)
    {
        forms().get<Form12>().RepPayee->setValue(claim);
        forms().get<Form13>().RepPayee->setValue(payer);
    }
    static void FillBoth()
    {
        FillUCSOAmounts();
        FillAddendumAmounts();
    }
};

// A grid amount showing "$0" entered by a click at its left end took what was
// typed in front of the zero: 250 read "250$0", and the sheet totalled
// $2,500. The click selects the zero, as Tab entering the box does.
TEST_F(FillFixture, AnAmountTypedAfterAClickIntoAZeroGridBoxCounts)
{
    shared().MinorChildren = 1;
    for (bool twice : {false, true}) {
        VbTextBox* b = box(QStringLiteral("Support1"), 0);
        b->setText(QStringLiteral("$0"));
        forms().get<MDIForm1>().Show();
        sheet->Show();
        QWidget* top = sheet->window();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        QLineEdit* edit = b->edit();
        const QPoint at(3, edit->height() / 2);
        if (twice) DoubleClick(edit, at);
        else QTest::mouseClick(edit, Qt::LeftButton, {}, at);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, QStringLiteral("250"));
        forms().get<MDIForm1>().CalculateWS();
        EXPECT_EQ(cell("Total", 1), QStringLiteral("$250")) << twice << qPrintable(b->Text());
    }
}

// A column's subtotal and total are signed by the whole dollars they show:
// amounts typed with cents that leave a few cents below zero read "-$0", a
// payment of nothing by the claimant, and took her nights as the payer's.
TEST_F(FillFixture, GridTotalsThatRoundToZeroShowNoMinusSign)
{
    struct Case {
        const char *support, *adj, *ordMed;
        const char *total, *grand, *nights;
    };
    const Case cases[] = {
        { "250.40", "-250.60", "", "$0", "$0", " 200" },
        { "$250.40", "-$250", "-0.49", "$0", "$0", " 200" },
        { "250.40", "-250.95", "", "-$1", "-$1", " 165" },
        { "-0.5", "", "", "-$1", "-$1", " 165" },
        { "0.49", "", "-0.98", "$0", "$0", " 200" },
    };
    auto& s = shared();
    s.MinorChildren = 1;
    s.PayerChildNights[0] = 200;
    s.ClaimChildNights[0] = 165;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.support << ' ' << c.adj << ' ' << c.ordMed);
        box(QStringLiteral("Support1"), 0)->setText(QString::fromLatin1(c.support));
        box(QStringLiteral("Adj1"), 0)->setText(QString::fromLatin1(c.adj));
        box(QStringLiteral("OrdMed1"), 0)->setText(QString::fromLatin1(c.ordMed));
        forms().get<MDIForm1>().CalculateWS();
        EXPECT_EQ(cell("Total", 1), QString::fromLatin1(c.total));
        EXPECT_EQ(cell("Grand", 1), QString::fromLatin1(c.grand));
        EXPECT_EQ(text("OChild1"), QString::fromLatin1(c.nights));
    }
}

TEST_F(FillFixture, InsuranceLimitsAndShares)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 1;
    s.ClaimGrossIncome = 60000;
    s.PayerGrossIncome = 60000;
    s.ClaimMonthlyNet = 1238;
    s.PayerMonthlyNet = 1237.99f;
    s.ClaimIncomeShare = 0.625f;
    s.PayerIncomeShare = 0.375f;
    const QString limit = QStringLiteral("$300 Per Month");
    const QString none = QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Level");

    Role(0);
    FillBoth();
    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(text("PIns", e), limit);
        EXPECT_EQ(text("DIns", e), none);
        EXPECT_EQ(text("PPercent", e), QStringLiteral("62.5%"));
        EXPECT_EQ(text("DPercent", e), QStringLiteral("37.5%"));
        EXPECT_EQ(text("AnnualOrdMed", e), QStringLiteral("$200 per child per year."));
    }
    EXPECT_EQ(text("PIns2"), limit);
    EXPECT_EQ(text("DIns2"), none);
    EXPECT_EQ(text("PPercent2"), QStringLiteral("62.5%"));
    EXPECT_EQ(text("AnnualOrdMed2"), QStringLiteral("$200 per child per year."));

    // The claimant as defendant, and with no role at all, stands on the
    // defendant's side.
    for (int role : {1, 2}) {
        Role(role);
        FillBoth();
        EXPECT_EQ(text("PIns", 0), none);
        EXPECT_EQ(text("DIns2"), limit);
        EXPECT_EQ(text("PPercent", 1), QStringLiteral("37.5%"));
        EXPECT_EQ(text("DPercent2"), QStringLiteral("62.5%"));
    }

    // No positive net: the formula's even shares.
    const IncomeShares even = ComputeIncomeShares(-10, 0);
    s.ClaimIncomeShare = even.claim;
    s.PayerIncomeShare = even.payer;
    FillBoth();
    EXPECT_EQ(text("PPercent", 0), QStringLiteral("50.0%"));
    EXPECT_EQ(text("DPercent", 1), QStringLiteral("50.0%"));

    // Nonparent custody leaves the four insurance boxes empty.
    s.CustodyCode = QStringLiteral("ThirdSepHouse");
    FillBoth();
    for (const char* name : {"PIns2", "DIns2"}) EXPECT_EQ(text(name), QString());
    for (int e = 0; e < 2; ++e) {
        EXPECT_EQ(text("PIns", e), QString());
        EXPECT_EQ(text("DIns", e), QString());
    }
}

// A business loss with a net typed on the result window: 6% of a gross
// that is a loss is nothing, on every copy, whichever side has the loss.
TEST_F(FillFixture, AGrossThatIsALossLimitsTheInsuranceToNothing)
{
    const struct {
        float claimGross, payerGross;
        const char *plaintiff, *defendant; // the claimant is the plaintiff
    } cases[] = {
        { -20000, 90000, "$0 Per Month", "$450 Per Month" },
        { 40000, -20000, "$200 Per Month", "$0 Per Month" },
        { -0.5f, -1e9f, "$0 Per Month", "$0 Per Month" },
        { 0, 90000, "$0 Per Month", "$450 Per Month" },
    };
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 2;
    s.ClaimMonthlyNet = 3000;
    s.PayerMonthlyNet = 3000;
    Role(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.claimGross << " / " << c.payerGross);
        s.ClaimGrossIncome = c.claimGross;
        s.PayerGrossIncome = c.payerGross;
        FillBoth();
        for (int e = 0; e < 2; ++e) {
            EXPECT_EQ(text("PIns", e), QString::fromLatin1(c.plaintiff)) << e;
            EXPECT_EQ(text("DIns", e), QString::fromLatin1(c.defendant)) << e;
        }
        EXPECT_EQ(text("PIns2"), QString::fromLatin1(c.plaintiff));
        EXPECT_EQ(text("DIns2"), QString::fromLatin1(c.defendant));
    }
}

TEST_F(FillFixture, ParentCustodyAmountsAndBenefitCredits)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 3;
    s.TierBaseSupport1 = 0;
    s.TierBaseSupport2 = -412.40f;
    s.TierBaseSupport3 = 250.5f;
    s.TierOMSupplement1 = 0;
    s.TierOMSupplement2 = -9.4f;
    s.TierOMSupplement3 = 12.5f;
    s.HealthPremiumAdjust = 0;
    s.DayCareSupplement = 0;
    s.PayerChildrenSocialSecurity = 906;
    s.ClaimChildrenSocialSecurity = 1206;
    Payees(1, 1);
    FillBoth();
    EXPECT_EQ(cell("Support", 1), QStringLiteral("$0"));
    EXPECT_EQ(cell("Support", 2), QStringLiteral("-$412"));
    EXPECT_EQ(cell("Support", 3), QStringLiteral("$251"));
    EXPECT_EQ(cell("OrdMed", 2), QStringLiteral("-$9"));
    EXPECT_EQ(cell("OrdMed", 3), QStringLiteral("$13"));
    EXPECT_EQ(cell("Adj", 1), QStringLiteral("$"));
    // Column 1 sums to exactly 0: the claimant's side, 1206 / 12 = 100.5.
    EXPECT_EQ(cell("SS", 1), QStringLiteral("$101"));
    EXPECT_EQ(cell("SS", 2), QStringLiteral("$101"));
    // 906 / 12 = 75.5 goes away from zero.
    EXPECT_EQ(cell("SS", 3), QStringLiteral("-$76"));
    // Child care in the case's own column only; a zero shows as a lone "$".
    EXPECT_EQ(cell("Care", 3), QStringLiteral("$"));
    for (int k = 1; k <= 6; ++k) {
        if (k != 3) { EXPECT_EQ(cell("Care", k), QString()) << k; }
        for (const char* row : {"Total", "Other", "Grand"}) EXPECT_EQ(cell(row, k), QString()) << row << k;
    }
    for (int k = 4; k <= 6; ++k)
        for (const char* row : kRows) EXPECT_EQ(cell(row, k, 1), QString()) << row << k;

    // Only the paying side's payee box counts.
    Payees(1, 0);
    FillBoth();
    EXPECT_EQ(cell("SS", 3), QString());
    EXPECT_EQ(cell("SS", 2, 1), QStringLiteral("$101"));
    Payees(0, 1);
    FillBoth();
    EXPECT_EQ(cell("SS", 3), QStringLiteral("-$76"));
    EXPECT_EQ(cell("SS", 1), QString());
    EXPECT_EQ(cell("SS", 2, 1), QString());

    // The premium adjustment and child care signed as the formula signs them.
    s.HealthPremiumAdjust = -35.5f;
    s.DayCareSupplement = 120.4f;
    FillBoth();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(cell("Adj", k), QStringLiteral("-$36"));
    EXPECT_EQ(cell("Care", 3, 1), QStringLiteral("$120"));
}

// Child care stands in the case's own column only, so a smaller family's
// column whose support the claimant pays gets the claimant's side of the
// credit, not the other party's benefits added to her payment.
TEST_F(FillFixture, ChildCareOutsideAColumnDoesNotTurnItsCredit)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 2;
    s.TierBaseSupport1 = -100;
    s.TierBaseSupport2 = -50;
    s.TierOMSupplement1 = 0;
    s.TierOMSupplement2 = 0;
    s.HealthPremiumAdjust = 0;
    s.DayCareSupplement = 120;
    s.PayerChildrenSocialSecurity = 1200;
    s.ClaimChildrenSocialSecurity = 600;
    Payees(1, 1);
    FillBoth();
    forms().get<MDIForm1>().CalculateWS();
    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(e);
        // Column 1: -100 to the other party; the claimant's own $50 credit.
        EXPECT_EQ(cell("SS", 1, e), QStringLiteral("$50"));
        EXPECT_EQ(cell("Grand", 1, e), QStringLiteral("-$50"));
        // Column 2 holds the care: 70 to the claimant, less the other party's $100.
        EXPECT_EQ(cell("Care", 2, e), QStringLiteral("$120"));
        EXPECT_EQ(cell("SS", 2, e), QStringLiteral("-$100"));
        EXPECT_EQ(cell("Grand", 2, e), QStringLiteral("$0"));
    }
}

// Benefits typed negative credit what none would, in either custody and on
// either side; benefits paid credit against the side that pays.
TEST_F(FillFixture, BenefitsTypedNegativeAreNoCredit)
{
    struct Case {
        const char* custody;
        float base; // the column's support, by the sign the side that pays
        bool claimant; // whose benefits, and in nonparent custody the defendant
        const char* paid; // the credit of 1,200 a year
    };
    const Case cases[] = {
        { "Shared", 300, false, "-$100" },
        { "Shared", -300, true, "$100" },
        { "ThirdSepHouse", 300, false, "-$100" },
        { "ThirdSepHouse", 300, true, "-$100" },
    };
    auto& s = shared();
    s.MinorChildren = 1;
    s.TierOMSupplement1 = 0;
    s.HealthPremiumAdjust = 0;
    s.DayCareSupplement = 0;
    Payees(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.custody << ' ' << c.base << ' ' << c.claimant);
        s.CustodyCode = QString::fromLatin1(c.custody);
        s.TierBaseSupport1 = c.base;
        Role(c.claimant ? 1 : 0);
        const auto credit = [&](float benefits) {
            (c.claimant ? s.ClaimChildrenSocialSecurity : s.PayerChildrenSocialSecurity) = benefits;
            (c.claimant ? s.PayerChildrenSocialSecurity : s.ClaimChildrenSocialSecurity) = 0;
            FillBoth();
            return QStringList { cell("SS", 1, 0), cell("SS", 1, 1) };
        };
        const QStringList none = credit(0);
        EXPECT_EQ(credit(1'200).value(0), QString::fromLatin1(c.paid));
        EXPECT_EQ(credit(-1'200), none);
    }
}

// Near-equal incomes with shared nights leave the base support a few cents
// below zero: the sheet showed "-$0" where the printed order reads "$0".
// The column's paying side is read from the whole dollars the column shows,
// as the worksheet's credit note reads it: a base support of 0.6 ($1) with an
// ordinary medical supplement of -0.4 and a premium adjustment of -0.3 ($0
// each) is a dollar the other party pays, yet the cents put the column on the
// claimant's side and added her children's benefits to his payment ($51).
TEST_F(FillFixture, ACreditFollowsTheSideOfTheDollarsTheColumnShows)
{
    struct Case {
        float base, om, premium, care;
        const char *credit, *total;
    };
    const Case cases[] = {
        { 0.6f, -0.4f, -0.3f, 0, "-$100", "$0" },
        { -0.6f, 0.4f, 0.3f, 0, "$50", "$0" },
        { 100.5f, -0.4f, -50.4f, -50.4f, "-$100", "$0" },
        { -100.5f, 0.4f, 50.4f, 50.4f, "$50", "$0" },
        // Cents that leave the side as it was; nothing is owed, so her
        // credit is no payment of his.
        { 5.4f, 0, -5.4f, 0, "$50", "$0" },
        { 300.4f, -0.4f, 0, 0, "-$100", "$200" },
    };
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 1;
    s.PayerChildrenSocialSecurity = 1200;
    s.ClaimChildrenSocialSecurity = 600;
    Payees(1, 1);
    for (const Case& c : cases) {
        s.TierBaseSupport1 = c.base;
        s.TierOMSupplement1 = c.om;
        s.HealthPremiumAdjust = c.premium;
        s.DayCareSupplement = c.care;
        FillBoth();
        forms().get<MDIForm1>().CalculateWS();
        for (int e = 0; e < 2; ++e) {
            SCOPED_TRACE(testing::Message() << c.base << ' ' << c.om << ' ' << c.premium << ' ' << c.care << " copy " << e);
            EXPECT_EQ(cell("SS", 1, e), QString::fromLatin1(c.credit));
            EXPECT_EQ(cell("Grand", 1, e), QString::fromLatin1(c.total));
        }
    }
}

// A benefit credit lessens a payment to nothing at most. Where the column's
// other amounts leave nothing owed, the order's total read the credit itself:
// a base support of $204 to her against a premium adjustment of $213 to him
// and an ordinary medical supplement of $9 to her is $0 on the result window,
// yet her children's benefits ($200 a month) made the order's total $200 for
// him to pay. Amounts typed on either side the same.
TEST_F(FillFixture, ACreditOnAColumnOwingNothingMakesNoPayment)
{
    struct Case {
        const char *support, *adj, *ordMed, *other, *credit;
        const char* grand;
    };
    const Case cases[] = {
        { "204", "-213", "9", "", "200", "$0" },
        { "100", "", "", "-100", "-100", "$0" },
        // Cents that leave nothing owed to the dollar, either way.
        { "0.40", "", "", "", "200", "$0" },
        { "-40.20", "40", "", "", "75", "$0" },
        { "0.30", "", "", "", "-50", "$0" },
        // A payment left after the credit, and credits past the payment.
        { "300", "", "", "", "-200", "$100" },
        { "-300", "", "", "", "200", "-$100" },
        { "120", "", "", "", "-200", "$0" },
        { "204", "-213", "", "", "200", "$0" },
    };
    shared().MinorChildren = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.support << ' ' << c.adj << ' ' << c.ordMed << ' ' << c.other << ' '
                                        << c.credit);
        for (int e = 0; e < 2; ++e) {
            box(QStringLiteral("Support1"), e)->setText(QString::fromLatin1(c.support));
            box(QStringLiteral("Adj1"), e)->setText(QString::fromLatin1(c.adj));
            box(QStringLiteral("OrdMed1"), e)->setText(QString::fromLatin1(c.ordMed));
            box(QStringLiteral("Other1"), e)->setText(QString::fromLatin1(c.other));
            box(QStringLiteral("SS1"), e)->setText(QString::fromLatin1(c.credit));
        }
        forms().get<MDIForm1>().CalculateWS();
        EXPECT_EQ(cell("Grand", 1, 0), QString::fromLatin1(c.grand));
        EXPECT_EQ(cell("Grand", 1, 1), QString::fromLatin1(c.grand));
    }
}

TEST_F(FillFixture, AmountsThatRoundToZeroShowNoMinusSign)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 2;
    s.TierBaseSupport1 = -0.17f;
    s.TierBaseSupport2 = -0.5f;
    s.TierOMSupplement1 = -0.3f;
    s.TierOMSupplement2 = -0.49f;
    s.HealthPremiumAdjust = -0.2f;
    s.DayCareSupplement = -0.4f;
    Payees(0, 0);
    FillBoth();
    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(cell("Support", 1, e), QStringLiteral("$0"));
        EXPECT_EQ(cell("Support", 2, e), QStringLiteral("-$1"));
        EXPECT_EQ(cell("OrdMed", 1, e), QStringLiteral("$0"));
        EXPECT_EQ(cell("OrdMed", 2, e), QStringLiteral("$0"));
        EXPECT_EQ(cell("Adj", 1, e), QStringLiteral("$"));
        EXPECT_EQ(cell("Care", 2, e), QStringLiteral("$"));
    }
    // Outside parent custody the defendant's child care turns its sign.
    s.CustodyCode = QStringLiteral("ThirdSepHouse");
    s.DayCareSupplement = 0.4f;
    s.ClaimCustodianPremiumShare = -0.3f;
    s.ClaimOMSupplementShare = -0.6f;
    Role(1);
    FillBoth();
    EXPECT_EQ(cell("Care", 2), QStringLiteral("$"));
    EXPECT_EQ(cell("Adj", 1), QStringLiteral("$"));
    EXPECT_EQ(cell("OrdMed", 1), QStringLiteral("$0"));
}

TEST_F(FillFixture, DefendantRuleColumnsAndChildCare)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("ThirdSepHouse");
    s.MinorChildren = 6;
    for (int k = 1; k <= 6; ++k) TierBaseSupport(k) = 100.0f * k;
    s.ClaimOMSupplementShare = 30;
    s.PayerOMSupplementShare = 50;
    s.ClaimCustodianPremiumShare = 40;
    s.PayerCustodianPremiumShare = 60;
    s.ClaimChildrenSocialSecurity = 1200;
    s.PayerChildrenSocialSecurity = 2400;
    s.DayCareSupplement = -120;
    // Ticks count for nothing outside parent custody.
    Payees(0, 0);

    Role(1);
    FillBoth();
    // The claimant's share of 30 spread over five children: 6 a child.
    const char* om[6] = {"$6", "$12", "$18", "$24", "$30", "$30"};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cell("Support", k), QStringLiteral("$%1").arg(100 * k));
        EXPECT_EQ(cell("OrdMed", k), QString::fromLatin1(om[k - 1]));
        EXPECT_EQ(cell("Adj", k), QStringLiteral("$40"));
        EXPECT_EQ(cell("SS", k), QStringLiteral("-$100"));
    }
    EXPECT_EQ(cell("OrdMed", 6), cell("OrdMed", 5));
    EXPECT_EQ(cell("Care", 6), QStringLiteral("$120"));

    // The other party as defendant: its own shares, child care as it stands.
    for (int role : {0, 2}) {
        Role(role);
        s.DayCareSupplement = 180;
        FillBoth();
        EXPECT_EQ(cell("OrdMed", 2, 1), QStringLiteral("$20"));
        EXPECT_EQ(cell("Adj", 4), QStringLiteral("$60"));
        EXPECT_EQ(cell("SS", 6, 1), QStringLiteral("-$200"));
        EXPECT_EQ(cell("Care", 6), QStringLiteral("$180"));
    }

    // No minor children: the child care box of column 6 alone.
    s.MinorChildren = 0;
    FillBoth();
    for (int e = 0; e < 2; ++e)
        for (int k = 1; k <= 6; ++k)
            for (const char* row : kRows)
                EXPECT_EQ(cell(row, k, e), (k == 6 && row == kRows[4]) ? QStringLiteral("$180") : QString())
                    << row << k << e;
}

// After every fill the addendum's boxes repeat the order's, box for box, and
// the addendum leaves the boxes of the form without Friend-of-the-Court
// services alone.
TEST_F(FillFixture, AddendumTwinsTheOrder)
{
    auto& s = shared();
    const char* codes[] = {"Shared", "ThirdSepHouse", "Cust", "NonCust", "Split", "NoMinors"};
    int seed = 1;
    for (const char* code : codes)
        for (int n = 0; n <= 6; ++n)
            for (int role = 0; role < 3; ++role)
                for (int payees = 0; payees < 4; ++payees) {
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(code).arg(n).arg(role).arg(payees).toStdString());
                    s.CustodyCode = QString::fromLatin1(code);
                    s.MinorChildren = int16_t(n);
                    Role(role);
                    Payees(payees & 1, payees >> 1);
                    // Amounts of either sign that differ from case to case.
                    auto v = [&seed](float scale) {
                        seed = (seed * 7919 + 13) % 10007;
                        return float(seed % 2001 - 1000) * scale;
                    };
                    for (int k = 1; k <= 6; ++k) {
                        TierBaseSupport(k) = v(1.37f);
                        TierOMSupplement(k) = v(0.11f);
                    }
                    s.HealthPremiumAdjust = v(0.21f);
                    s.DayCareSupplement = v(0.53f);
                    s.ClaimOMSupplementShare = std::abs(v(0.1f));
                    s.PayerOMSupplementShare = std::abs(v(0.1f));
                    s.ClaimCustodianPremiumShare = std::abs(v(0.2f));
                    s.PayerCustodianPremiumShare = std::abs(v(0.2f));
                    s.ClaimChildrenSocialSecurity = std::abs(v(3.1f));
                    s.PayerChildrenSocialSecurity = std::abs(v(3.1f));
                    s.ClaimGrossIncome = std::abs(v(90.f));
                    s.PayerGrossIncome = std::abs(v(90.f));
                    s.ClaimMonthlyNet = std::abs(v(3.f));
                    s.PayerMonthlyNet = std::abs(v(3.f));
                    s.ClaimIncomeShare = std::abs(v(0.001f));
                    s.PayerIncomeShare = 1 - s.ClaimIncomeShare;

                    FillUCSOAmounts();
                    QStringList second;
                    for (const char* c : kCompanions) {
                        VbTextBox* b = box(QString::fromLatin1(c) + u'2');
                        second << b->Text();
                        b->setText(QStringLiteral("kept"));
                    }
                    FillAddendumAmounts();
                    for (int k = 1; k <= 6; ++k)
                        for (const char* row : kRows) ASSERT_EQ(cell(row, k, 1), cell(row, k, 0)) << row << k;
                    for (const char* c : kCompanions) {
                        ASSERT_EQ(text(c, 1), text(c, 0)) << c;
                        ASSERT_EQ(text((QByteArray(c) + '2').constData()), QStringLiteral("kept")) << c;
                    }
                    // Both forms of the order hold the same texts.
                    for (int i = 0; i < 5; ++i) ASSERT_EQ(second[i], text(kCompanions[i], 0)) << kCompanions[i];
                }
}

// The formula's nonparent passes: the grids end with the order defendant's
// obligation, and with the claimant as defendant nothing of the other
// party's pass remains.
TEST_F(FillFixture, NonparentRunEndsWithTheDefendantsObligation)
{
    FillingWindows w;
    auto run = [&w](int role) {
        resetShared();
        auto& s = shared();
        s.CustodyCode = QStringLiteral("ThirdSepHouse");
        s.MinorChildren = 2;
        s.ClaimMonthlyNet = 2000;
        s.PayerMonthlyNet = 3000;
        s.NonparentChildCare = 300;
        s.NonparentInsurance = 100;
        Role(role);
        ApplySupportFormula();
        return w.ucsoFills;
    };
    // Other party: 1085.25 for two, 1 child's column from the schedule, care
    // 180, ordinary medical 400 x 0.6 / 12 = 20, premium 60.
    EXPECT_EQ(run(0), 1);
    for (int e = 0; e < 2; ++e) {
        EXPECT_EQ(cell("Support", 2, e), QStringLiteral("$1,085"));
        EXPECT_EQ(cell("OrdMed", 2, e), QStringLiteral("$20"));
        EXPECT_EQ(cell("OrdMed", 1, e), QStringLiteral("$10"));
        EXPECT_EQ(cell("Adj", 2, e), QStringLiteral("$60"));
        EXPECT_EQ(cell("Care", 2, e), QStringLiteral("$180"));
        EXPECT_EQ(text("PPercent", e), QStringLiteral("40.0%"));
        EXPECT_EQ(text("DPercent", e), QStringLiteral("60.0%"));
    }
    const QStringList firstPass = {QStringLiteral("$1,085"), QStringLiteral("$20"), QStringLiteral("$60"),
        QStringLiteral("$180")};

    // Claimant: 535.25, care 120, ordinary medical 13.33, premium 40.
    EXPECT_EQ(run(1), 3);
    for (int e = 0; e < 2; ++e) {
        EXPECT_EQ(cell("Support", 2, e), QStringLiteral("$535"));
        EXPECT_EQ(cell("Support", 1, e), QStringLiteral("$498"));
        EXPECT_EQ(cell("OrdMed", 2, e), QStringLiteral("$13"));
        EXPECT_EQ(cell("OrdMed", 1, e), QStringLiteral("$7"));
        EXPECT_EQ(cell("Adj", 2, e), QStringLiteral("$40"));
        EXPECT_EQ(cell("Care", 2, e), QStringLiteral("$120"));
        EXPECT_EQ(text("PPercent", e), QStringLiteral("60.0%"));
        EXPECT_EQ(text("DPercent", e), QStringLiteral("40.0%"));
        for (int k = 1; k <= 6; ++k)
            for (const char* row : kRows) EXPECT_FALSE(firstPass.contains(cell(row, k, e))) << row << k << e;
    }
}

TEST_F(FillFixture, ARecomputationEmptiesTheOtherRowAndTheAddendumEdits)
{
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = 2;
    box(QStringLiteral("Other2"), 0)->setText(QStringLiteral("$50"));
    box(QStringLiteral("Care2"), 1)->setText(QStringLiteral("$75"));
    box(QStringLiteral("Grand1"), 0)->setText(QStringLiteral("$999"));
    FillBoth();
    EXPECT_EQ(cell("Other", 2), QString());
    EXPECT_EQ(cell("Care", 2, 1), QStringLiteral("$"));
    EXPECT_EQ(cell("Grand", 1), QString());
}

// ------------------------------------------------------------ child columns

struct ColumnFixture : FillFixture {
    bool shown(const char* name, int index = -1) const
    {
        return sheet->control(QString::fromLatin1(name), index)->Visible();
    }
    // Family size k fully shown, or fully hidden.
    void expectColumn(int k, bool on) const
    {
        static const int heads[2][6] = {{20, 21, 22, 24, 30, 185}, {151, 166, 187, 192, 124, 53}};
        for (int e = 0; e < 2; ++e) {
            for (const char* row : kRows)
                EXPECT_EQ(shown((QByteArray(row) + QByteArray::number(k)).constData(), e), on) << row << k << e;
            EXPECT_EQ(shown("t", heads[e][k - 1]), on) << k << e;
        }
        EXPECT_EQ(shown(("Child" + QByteArray::number(k)).constData()), on) << k;
        EXPECT_EQ(shown(("OChild" + QByteArray::number(k)).constData()), on) << k;
    }
    void run(int n)
    {
        shared().MinorChildren = int16_t(n);
        ShowUCSOChildColumns();
    }
};

TEST_F(ColumnFixture, ColumnsFollowTheNumberOfChildren)
{
    const struct {
        int n, shown;
    } rows[] = {{3, 3}, {1, 1}, {5, 5}, {2, 2}, {6, 6}, {7, 6}, {4, 4}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.n);
        run(r.n);
        EXPECT_EQ(shared().WorkingChildCount, r.n);
        for (int k = 1; k <= 6; ++k) expectColumn(k, k <= r.shown);
        EXPECT_EQ(shown("t", 41), r.shown >= 2);
        EXPECT_EQ(shown("t", 42), r.shown >= 2);
        // The left overnights heading is the sheet's own.
        EXPECT_TRUE(shown("t", 32));
        EXPECT_TRUE(shown("t", 182));
    }
}

TEST_F(ColumnFixture, NoChildrenLeavesTheColumnsAsTheyWere)
{
    run(3);
    run(0);
    EXPECT_EQ(shared().WorkingChildCount, 0);
    for (int k = 1; k <= 6; ++k) expectColumn(k, k <= 3);
    EXPECT_TRUE(shown("t", 41));
    run(-1);
    for (int k = 1; k <= 6; ++k) expectColumn(k, k <= 3);
}

} // namespace

// Children's benefits typed negative were never paid: the order credits none,
// as the result window's note gives none, where the other party's -1,200 a
// year showed a credit of $100 that added to his payment. The case: he pays
// for both children and is their representative payee.
TEST(OrderFromTheWindows, ChildrensBenefitsTypedNegativeGiveNoCredit)
{
    const auto run = [](const QString& benefits) {
        ScriptedUi& u = freshUi();
        UseTaxRunWindows();
        Form1& f = EnterTwoChildCase({});
        IncomeForm& payer = IncomeFormOf(1);
        payer.Show();
        Type(payer.box(IncomeItem::SSChild, 0), benefits);
        payer.RepPayee->setValue(1);
        payer.Exitout_Click();
        u.answers = { "No", "No", "No" };
        f.ChildSupportButton->click();
        forms().get<MDIForm1>().CalculateWS();
        // The credit row of both copies; the benefits themselves move the
        // other party's income and with it the support.
        QStringList cells;
        for (int e = 0; e < 2; ++e)
            for (int k = 1; k <= 2; ++k)
                cells << forms().get<Form9>().ctl<VbTextBox>(QStringLiteral("SS") + QString::number(k), e)->Text();
        return cells;
    };
    const QStringList none = run(QStringLiteral("0"));
    const QStringList paid = run(QStringLiteral("1,200"));
    ASSERT_EQ(paid.value(1), QStringLiteral("-$100")) << "the credit of benefits paid";
    ASSERT_NE(paid, none);
    for (const char* typed : { "-1,200", "-0.01" })
        EXPECT_EQ(run(QString::fromLatin1(typed)), none) << typed;
}
