// The child support order carries the result window's figures. Cases are
// entered on the windows with their tax runs, as a practitioner enters them
// (one to six children, children past majority, child care, premiums,
// children's benefits on either record, a typed net, the claimant as either
// party, nonparent custody, incomes in the millions), "Run UCSO" is pressed,
// and the sheet and the printed order are read against the result window:
// the case's own column ends with the support the window gives, the column's
// rows add up to its total to the dollar, the percentages and insurance
// limits are the window's, the nights are the payer's, and the paper prints
// what the sheet shows, on both forms.
#include "../orders_print/DocRuns.h"
#include "PictureLines.h"
#include "CaseEntry.h"
#include "ScriptedUi.h"

#include "alimony/AlimonyWindowLinks.h"
#include "app/Form1.h"
#include "childsupport/Form5.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "orders/Form9.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "parenting/Form16.h"
#include "tax/TaxRunWindows.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// Texts in failure messages as texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

struct Party {
    const char* wages;
    const char* childrensBenefits = nullptr;
};

struct OrderCase {
    const char* name;
    int born, minors;
    std::vector<int> nights; // each minor's nights with the claimant; none in nonparent custody
    bool claimantDefends;
    std::function<void(Form1&)> entries; // custody, filing, care and premiums
    Party claim, payer;
    // The payer's annual overnights the order gives each child, worked from
    // the nights typed: the other party's (365 less hers) when he pays.
    std::vector<const char*> payerNights;
    const char* payerParent;             // the parent whose benefit note the window gives
    const char* typedClaimNet = nullptr; // typed over on the result window
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

void Entries(Form1& f, const OrderCase& c)
{
    EnterCaseBasics(f, QStringLiteral("Lindqvist v. Lindqvist"), QStringLiteral("2026-000815-DM"), c.born, c.minors);
    f.MomOption->setValue(true);
    (c.claimantDefends ? f.DefendantOption : f.PlaintiffOption)->setValue(true);
    f.ClaimHeadHouse->setValue(true);
    f.PayerSingle->setValue(true);
    f.CharOption1->setValue(true);
    if (!c.nights.empty())
        EnterClaimantNights(f, c.nights);
    if (c.entries)
        c.entries(f);
    const Party* parties[2] = { &c.claim, &c.payer };
    for (int party = 0; party < 2; ++party) {
        IncomeForm& w = IncomeFormOf(party);
        w.Yearly_Click();
        Type(w.box(IncomeItem::Earned, 0), QString::fromLatin1(parties[party]->wages));
        if (parties[party]->childrensBenefits)
            Type(w.box(IncomeItem::SSChild, 0), QString::fromLatin1(parties[party]->childrensBenefits));
        w.Exitout_Click();
    }
}

// Nonparent custody with the custodian's child care and premium.
void NonparentWithCare(Form1& f)
{
    f.ThirdOption->setValue(true);
    f.ClaimSingle->setValue(true);
    f.ThirdHealthCare->setText(QStringLiteral("300"));
    f.ThirdDayCare->setText(QStringLiteral("500"));
    f.ThirdNumCare->setText(QStringLiteral("1"));
}

const OrderCase Cases[] = {
    { "one child, the other party paying", 1, 1, { 250 }, false, nullptr, { "30,000" }, { "80,000" }, { " 115" },
        "Father" },
    { "three children, child care, both premiums and his benefits", 3, 3, { 250, 250, 250 }, false,
        [](Form1& f) {
            f.ClaimDayCare->setText(QStringLiteral("600"));
            f.ClaimNumCare->setText(QStringLiteral("2"));
            f.ClaimHealthCare->setText(QStringLiteral("100"));
            f.OtherHealthCare->setText(QStringLiteral("300"));
        },
        { "30,000" }, { "90,000", "3,600" }, { " 115", " 115", " 115" }, "Father" },
    { "six children, the claimant paying, her benefits, his child care and her premium", 6, 6,
        { 100, 100, 100, 100, 100, 100 }, false,
        [](Form1& f) {
            f.ClaimSingle->setValue(true);
            f.PayerHeadHouse->setValue(true);
            f.OtherDayCare->setText(QStringLiteral("800"));
            f.PayerNumCare->setText(QStringLiteral("2"));
            f.ClaimHealthCare->setText(QStringLiteral("250"));
        },
        { "150,000", "4,800" }, { "30,000" }, { " 100", " 100", " 100", " 100", " 100", " 100" }, "Mother" },
    { "two of four children still minors", 4, 2, { 200, 300 }, false, nullptr, { "40,000" }, { "60,000" },
        { " 165", " 65" }, "Father" },
    { "the claimant defending and paying on a typed net", 2, 2, { 100, 120 }, true,
        [](Form1& f) {
            f.ClaimSingle->setValue(true);
            f.PayerHeadHouse->setValue(true);
        },
        { "95,000" }, { "25,000", "2,400" }, { " 100", " 120" }, "Mother", "5000" },
    { "nonparent custody, the claimant defending, her benefits", 2, 2, {}, true,
        NonparentWithCare,
        { "50,000", "1,200" }, { "70,000" }, { "", "" }, "Mother" },
    { "nonparent custody, the other party defending, benefits on both records", 3, 3, {}, false,
        NonparentWithCare,
        { "50,000", "1,200" }, { "70,000", "2,400" }, { "", "", "" }, "Father" },
    { "her children's benefits against a guideline total of nothing", 1, 1, { 200 }, false,
        [](Form1& f) { f.OtherHealthCare->setText(QStringLiteral("460")); }, { "40,000", "2,400" }, { "52,000" },
        { " 165" }, "Father" },
    { "six children on incomes in the millions", 6, 6, { 300, 300, 300, 300, 300, 300 }, false,
        [](Form1& f) {
            f.ClaimDayCare->setText(QStringLiteral("70000"));
            f.ClaimNumCare->setText(QStringLiteral("2"));
            f.OtherHealthCare->setText(QStringLiteral("90000"));
        },
        { "2,000,000", "90,000" }, { "900,000,000", "300,000" }, { " 65", " 65", " 65", " 65", " 65", " 65" },
        "Father" },
};

// The text after a label on the first line that starts with it.
QString After(const QStringList& lines, const QString& label)
{
    for (const QString& line : lines)
        if (line.startsWith(label))
            return line.mid(label.size()).trimmed();
    return QString();
}

// The monthly support a line of the window names: "$1,468" of "... = $1,468 Per Mo".
QString Captured(const QStringList& lines, const QString& pattern)
{
    const QRegularExpression re(pattern);
    for (const QString& line : lines)
        if (const auto m = re.match(line); m.hasMatch())
            return m.captured(1);
    return QString();
}

double Amount(QString text)
{
    double value = 0;
    return ReadEntryValue(text, value) ? value : 0.0;
}

class OrderFigures : public ::testing::TestWithParam<OrderCase> {
protected:
    void SetUp() override
    {
        ScriptedUi& u = freshUi();
        ui_ = &u;
        alimonyWindowLinks() = {};
        resultWindowLinks() = {};
        orderLinks() = OrderLinks {};
        UseTaxRunWindows();
        UseOrderSheets();
        ApplyUCSOFormSettings();
        shared().UCSOFriendMode = QStringLiteral("Friend");
        shared().ReasonableCoverageDisplay = QStringLiteral("Show");
        // The filing-status warnings and the ordinary-medical question keep
        // what was entered.
        u.answers = { "No", "No", "Yes", "Yes", "Yes" };
    }
    void TearDown() override
    {
        alimonyWindowLinks() = {};
        resultWindowLinks() = {};
        orderLinks() = OrderLinks {};
    }
    ScriptedUi* ui_ = nullptr;
};

TEST_P(OrderFigures, TheOrderCarriesTheResultWindowsSupport)
{
    const OrderCase& c = GetParam();
    Form1& f = forms().get<Form1>();
    f.Show();
    Entries(f, c);
    f.ChildSupportButton->click();
    Form5& r = forms().get<Form5>();
    ASSERT_TRUE(r.isVisible()) << (ui_->messages.empty() ? std::string() : ui_->messages.back().text.toStdString());
    if (c.typedClaimNet) {
        Type(r.NewClaimNet, QString::fromLatin1(c.typedClaimNet));
        r.ChangeClaimant->click();
    }
    ui_->answers = { "OK" };
    r.UCSO->click();
    Form9& sheet = forms().get<Form9>();
    ASSERT_TRUE(sheet.isVisible());
    for (const auto& m : ui_->messages)
        EXPECT_NE(m.title, QStringLiteral("Entry Error")) << m.text.toStdString();

    const bool nonparent = f.ThirdOption->Value();
    const int k = std::min(c.minors, 6);
    auto box = [&sheet](const char* row, int column, int copy = 0) {
        return sheet.ctl<VbTextBox>(QLatin1String(row) + QString::number(column), copy)->Text();
    };

    // The support the window gives for the case: after the children's
    // benefits where a note applies them, else the guideline total.
    const QStringList supplements = Lines(*r.Picture1);
    const QStringList notes = Lines(*r.Picture3);
    QString owed = Captured(notes, QStringLiteral("After SS Is Applied, %1 Owes (\\$[\\d,]+)/Mo").arg(QLatin1String(c.payerParent)));
    if (owed.isEmpty() && nonparent) {
        // Each parent's own payment to the custodian, on the case window.
        owed = (c.claimantDefends ? f.ChildSupport : f.ChildSupport2)->Text().remove(u'-');
    } else if (owed.isEmpty()) {
        owed = Captured(supplements, QStringLiteral("The Supplements = (\\$[\\d,]+) Per Mo"));
    }
    ASSERT_FALSE(owed.isEmpty());
    QString grand = box("Grand", k);
    // Between the parents the grid is signed as the case window's support:
    // below zero where the claimant pays.
    if (!nonparent) {
        EXPECT_EQ(grand.startsWith(u'-'), f.ChildSupport->Text().startsWith(u'-')) << grand.toStdString();
    }
    EXPECT_EQ(grand.remove(u'-'), owed);
    if (!nonparent) {
        const QString base = Captured(supplements, QStringLiteral("^\\s*(\\$[\\d,]+) \\+/-"));
        EXPECT_EQ(box("Support", k).remove(u'-'), base);
    }

    // Every column the case shows adds up to its total, to the dollar, as
    // printed; the addendum's copy is the formula's and the same.
    for (int column = 1; column <= k; ++column) {
        SCOPED_TRACE(column);
        double sum = 0;
        for (const char* row : { "Support", "Adj", "OrdMed", "Care", "Other", "SS" })
            sum += Amount(box(row, column));
        EXPECT_EQ(Amount(box("Total", column)), Amount(box("Support", column)) + Amount(box("Adj", column)));
        // A benefit credit brings the total to nothing at most, and makes
        // no payment of a column owing nothing.
        const double benefit = Amount(box("SS", column));
        const double rest = sum - benefit;
        const double expected = (benefit < 0 && rest >= 0 && sum < 0) || (benefit > 0 && rest <= 0 && sum > 0) ? 0 : sum;
        EXPECT_EQ(Amount(box("Grand", column)), expected);
        for (const char* row : { "Support", "Adj", "Total", "OrdMed", "Care", "Other", "SS", "Grand" })
            EXPECT_EQ(box(row, column, 1), box(row, column)) << row;
    }
    for (int column = k + 1; column <= 6; ++column)
        for (const char* row : { "Support", "Adj", "Total", "OrdMed", "Care", "Other", "SS", "Grand" })
            EXPECT_EQ(box(row, column), QString()) << row << column;

    // The shares and the insurance limits of the window's two columns.
    const QStringList claimColumn = Lines(*r.Picture5), otherColumn = Lines(*r.Picture6);
    const QString claimShare = After(claimColumn, QStringLiteral(" Pays Additional Medical At"));
    const QString otherShare = After(otherColumn, QStringLiteral(" Pays Additional Medical At"));
    const QString plaintiffShare = c.claimantDefends ? otherShare : claimShare;
    const QString defendantShare = c.claimantDefends ? claimShare : otherShare;
    EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("PPercent"), 0)->Text(), plaintiffShare);
    EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("DPercent"), 0)->Text(), defendantShare);
    const QString limitLabel = QStringLiteral(" Max. Reasonable Ins Cost/Mo (6% of Gross)");
    const QString claimLimit = After(claimColumn, limitLabel), otherLimit = After(otherColumn, limitLabel);
    const QString plaintiffLimit = c.claimantDefends ? otherLimit : claimLimit;
    const QString defendantLimit = c.claimantDefends ? claimLimit : otherLimit;
    if (nonparent) {
        EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("PIns"), 0)->Text(), QString());
        EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("DIns"), 0)->Text(), QString());
    } else {
        if (!plaintiffLimit.isEmpty()) {
            EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("PIns"), 0)->Text(), plaintiffLimit + QStringLiteral(" Per Month"));
        }
        if (!defendantLimit.isEmpty()) {
            EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("DIns"), 0)->Text(), defendantLimit + QStringLiteral(" Per Month"));
        }
    }

    // The payer's nights, and none beyond the case's children.
    for (int child = 1; child <= 6; ++child)
        EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("OChild%1").arg(child))->Text(),
            child <= k ? QString::fromLatin1(c.payerNights[size_t(child - 1)]) : QString())
            << child;

    // On paper, both forms: the grid's totals for one to five children, the
    // six-children outcome in item Other, and the shares.
    for (bool services : { true, false }) {
        SCOPED_TRACE(services ? "with services" : "without services");
        const PreviewDocument doc = Rendered(services ? PrintChildSupportOrder : PrintChildSupportOrderNoFriend);
        QStringList totals, shares;
        for (int page = 1; page <= doc.pageCount(); ++page)
            for (const DocTextRun& line : Lines(doc, page)) {
                if (line.text.startsWith(QStringLiteral("Total: ")))
                    totals << line.text.mid(7);
                if (line.text.startsWith(QStringLiteral("Plaintiff will pay")))
                    shares << line.text.simplified();
            }
        QString gridTotals;
        for (int column = 1; column <= std::min(k, 5); ++column)
            gridTotals += box("Grand", column);
        ASSERT_EQ(totals.size(), k == 6 ? 2 : 1);
        EXPECT_EQ(totals[0], gridTotals);
        if (k == 6) {
            EXPECT_EQ(totals[1], box("Grand", 6));
        }
        ASSERT_EQ(shares.size(), 1);
        EXPECT_EQ(shares[0],
            QStringLiteral("Plaintiff will pay %1 and defendant will pay %2 of all additional medical expenses.")
                .arg(plaintiffShare, defendantShare));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderFigures, ::testing::ValuesIn(Cases));

} // namespace
