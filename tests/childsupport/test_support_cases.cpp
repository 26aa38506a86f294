/*
 * Drives the child support calculation through its windows, from typed entries to the printed
 * worksheet. A test fills the case window and the per-child nights through Enter, changes what its
 * case needs, then clicks ChildSupportButton. The click runs synchronously, so the checks that
 * follow read the amounts on Form1, the picture boxes of Form5 and the values in shared().
 * Questions and messages raised during the run are recorded in u(), and their scripted answers
 * must be queued before the click.
 */
#include "PictureLines.h"
#include "ResultCase.h"

#include <QApplication>

// Texts in failure messages as texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The guideline total of the supplements summary: "$X" of its last line.
QString GuidelineTotal(const VbPictureBox& p)
{
    // The list must not be empty, because last() has no fallback.
    const QString last = Lines(p).last();
    const int at = last.indexOf(QStringLiteral("The Supplements = "));
    // The searched phrase is 18 characters long, so mid starts at the amount and section cuts it
    // at the next blank: "The Supplements = $106 Per Mo To Father" gives "$106". The amount
    // carries no sign; the words after it tell the direction.
    return last.mid(at + 18).section(u' ', 0, 0);
}

class WholeCase : public ResultCase {
protected:
    // A case with the given nights of each minor child with the claimant.
    Form1& Enter(const std::vector<const char*>& nights)
    {
        // At least one entry is required. A single child's nights are passed twice, since
        // EnterCase takes two values.
        Form1& f = EnterCase(nights[0], nights.size() > 1 ? nights[1] : nights[0]);
        const QString count = QString::number(nights.size());
        // The number of entries serves as both counts, so all children entered here are minors.
        f.NumChild->setText(count);
        f.NumMinor->setText(count);
        double total = 0;
        Form16& parenting = forms().get<Form16>();
        for (std::size_t i = 0; i < nights.size(); ++i) {
            // Form16 is filled by index, and a test can reach the same boxes afterwards through
            // forms().get.
            parenting.ClaimDays[i]->setText(QString::fromLatin1(nights[i]));
            total += QString::fromLatin1(nights[i]).toDouble();
        }
        const double average = total / double(nights.size());
        // The case window gets the average as text: 200 and 130 nights give "165.0", and 165 / 365
        // gives "0.452".
        f.ClaimDays->setText(QString::number(average, 'f', 1));
        f.PercentOfTimeValue->setText(QString::number(average / 365, 'f', 3));
        return f;
    }
};

TEST_F(WholeCase, SharedCustodyWithUnequalNights)
{
    // The other party pays base support of size 2 but has more of its nights:
    // the question is asked and answered Yes. Base 229.99 + OM 23.81.
    u().answers = { "Yes" };
    Form1& f = Enter({ "200", "130" });
    f.ChildSupportButton->click();
    // ASSERT rather than EXPECT, because the next line indexes the first message.
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_EQ(u().messages[0].title, QStringLiteral("Use Ordinary Medical (OM) Supplement Default Direction?"));
    EXPECT_EQ(f.ChildSupport->Text(), QStringLiteral("$254"));
    Form5& r = forms().get<Form5>();
    EXPECT_TRUE(r.isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(r.ClaimantName->Text(), QStringLiteral(" Doe v. Doe"));
    EXPECT_EQ(r.CaseNumber->Text(), QStringLiteral(" 26-1234-DM"));
    EXPECT_EQ(GuidelineTotal(*r.Picture1), QStringLiteral("$254"));
    const QStringList column = Lines(*r.Picture5);
    EXPECT_TRUE(column.contains(QStringLiteral(" Base Child Support/Mo$230")));
    EXPECT_TRUE(column.contains(QStringLiteral(" Ord Medical Supplement/Mo$24")));
    // The payer's column shows the same base amount as the claimant's, with the sign turned.
    EXPECT_TRUE(Lines(*r.Picture6).contains(QStringLiteral(" Base Child Support/Mo-$230")));
    // The question's run lists every family size.
    EXPECT_EQ(shared().ShowTiers, 1);
    EXPECT_EQ(Lines(*r.Picture2).value(0), QStringLiteral("2 Children:  Base Support/Mo Is $230 & Ord. Med. Is $24"));
    EXPECT_EQ(r.Frame1->Caption(), QStringLiteral("Claimant - Mother "));
    EXPECT_TRUE(Lines(*r.Picture7).contains(QStringLiteral(" Mother's Av. Nights = 165.0")));
}

TEST_F(WholeCase, LowIncomeParentPaysTenPercent)
{
    // All nights with the other party: the claimant's own obligation at 10% of
    // a 1,000 net, and the claimant's share (1,000 of 6,000) of 400 a year of
    // ordinary medical costs, 5.56 a month.
    FixedClaimNet() = 1000;
    FixedPayerNet() = 5000;
    Form1& f = Enter({ "0", "0" });
    f.ChildSupportButton->click();
    EXPECT_TRUE(u().messages.empty());
    EXPECT_EQ(f.ChildSupport->Text(), QStringLiteral("-$106"));
    Form5& r = forms().get<Form5>();
    const QStringList column = Lines(*r.Picture5);
    EXPECT_TRUE(column.contains(QStringLiteral(" Base Child Support/Mo-$100")));
    EXPECT_TRUE(column.contains(QStringLiteral(" Ord Medical Supplement/Mo-$6")));
    EXPECT_EQ(column.last(), QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Lev."));
    const QStringList base = Lines(*r.Picture2);
    EXPECT_EQ(base[1], QStringLiteral("Mother's Base Support Is $100 Per Mo "));
    EXPECT_EQ(base[3], QStringLiteral("Net Base Child Support Is $100 Per Mo To Father"));
    EXPECT_EQ(base[4], QStringLiteral("Sum of Days to the 2.5 PowerFormula"));
    // The case window shows this payment as -$106, while the worksheet prints it unsigned and
    // names the receiver.
    EXPECT_EQ(Lines(*r.Picture1).last(), QStringLiteral(" $100 +/-  The Supplements = $106 Per Mo To Father"));
}

TEST_F(WholeCase, SecondFamilyReducesTheNetOnTheWorksheet)
{
    // Two other minors: 0.75 of a 3,000 net.
    FixedClaimNet() = 3000;
    Form1& f = Enter({ "200", "200" });
    f.ClaimantSecondFamily->setValue(1);
    f.ClaimantSecondMinors->setText(QStringLiteral("2"));
    f.ClaimDepend17->setText(QStringLiteral("1"));
    f.ChildSupportButton->click();
    ASSERT_TRUE(forms().get<Form5>().isVisible());
    // 3,000 x 0.75 = 2,250, so the worksheet row below shows the 750 taken off.
    EXPECT_FLOAT_EQ(shared().ClaimMonthlyNet, 2250);
    Form5& r = forms().get<Form5>();
    const QStringList claim = Lines(*r.Picture5), other = Lines(*r.Picture6);
    EXPECT_TRUE(claim.contains(QStringLiteral(" Pre Adj Net/Mo$3,000")));
    EXPECT_TRUE(claim.contains(QStringLiteral(" 2nd Fam Adj/Mo-$750")));
    EXPECT_TRUE(claim.contains(QStringLiteral(" Adj Net/Mo$2,250")));
    // The other party's column keeps the rows level with a blank row.
    EXPECT_EQ(claim.indexOf(QStringLiteral(" 2nd Fam Adj/Mo-$750")), other.indexOf(QString(), 1));
    EXPECT_TRUE(Lines(*r.Picture7).contains(QStringLiteral(" 2nd Family Adj = Mother")));
    // The engine's amount and the worksheet's guideline total agree.
    EXPECT_EQ(GuidelineTotal(*r.Picture1), f.ChildSupport->Text());
}

TEST_F(WholeCase, NonparentCustodyShowsBothObligations)
{
    FixedClaimNet() = 2000;
    FixedPayerNet() = 3000;
    Form1& f = Enter({ "300", "100" });
    f.ThirdOption->setValue(true);
    f.ThirdDayCare->setText(QStringLiteral("300"));
    f.ThirdHealthCare->setText(QStringLiteral("100"));
    f.ThirdNumCare->setText(QStringLiteral("0"));
    f.ChildSupportButton->click();
    ASSERT_TRUE(forms().get<Form5>().isVisible());
    EXPECT_TRUE(u().messages.empty());
    // ChildSupport2 holds the other party's payment to the custodian: 1,085 base + 180 care + 20
    // medical + 60 premium.
    EXPECT_EQ(f.ChildSupport2->Text(), QStringLiteral("-$1,345"));
    // The claimant's payment adds up from rounded parts: 535 + 120 + 13 + 40 = 708. The unrounded
    // parts come to 708.58, which would round to 709.
    EXPECT_EQ(f.ChildSupport->Text(), QStringLiteral("-$708"));
    Form5& r = forms().get<Form5>();
    EXPECT_EQ(r.Frame1->Caption(), QStringLiteral("Mother (Nonparent Custody)"));
    EXPECT_EQ(r.Frame7->Caption(), QStringLiteral("Mother's Obligation      "));
    // Each side's guideline line gives its own payment.
    EXPECT_EQ(GuidelineTotal(*r.Picture1), QStringLiteral("$1,345"));
    EXPECT_TRUE(Lines(*r.Picture2).last().endsWith(QStringLiteral(" = $708 Per Mo ")));
    EXPECT_EQ(Lines(*r.Picture3).first(),
        QStringLiteral("Each Parent's Support Obligation Is Calculated By Using Other Parent's Income As Zero"));
    // Joining the rows lets the search find the words anywhere within a row; contains on the list
    // itself would match whole rows only.
    EXPECT_FALSE(Lines(*r.Picture7).join(u'|').contains(QStringLiteral("Av. Parenting Time")));
}

TEST_F(WholeCase, SixMinorsWithAnEmptySixthBoxStop)
{
    Form1& f = Enter({ "100", "110", "120", "130", "140", "150" });
    Form16& parenting = forms().get<Form16>();
    // Index 5 is the sixth child. The box is cleared after Enter, so the case window still holds
    // the average of 125.0 and only the child's own entry is missing.
    parenting.ClaimDays[5]->setText(QString());
    f.ClaimDepend17->setText(QStringLiteral("1"));
    f.ChildSupportButton->click();
    ASSERT_EQ(u().messages.size(), 1u);
    EXPECT_EQ(u().messages[0].text, QStringLiteral("Please Enter The Number Of Overnights Per Year For Each Child."));
    EXPECT_TRUE(parenting.isVisible());
    // focusWidget gives the child last focused within this window, whether or not the window is
    // active.
    EXPECT_EQ(parenting.focusWidget(), parenting.ClaimDays[5]->edit());
    // Passes for a results window that was never loaded as well as for a hidden one; get is
    // reached only when the form is loaded.
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form5")) && forms().get<Form5>().isVisible());
    EXPECT_TRUE(f.ChildSupport->Text().isEmpty());
    // The run must stop before any net income calculation is counted.
    EXPECT_EQ(NetRuns(), 0);
}

} // namespace
