// The taxes and business pages say what the tax run leaves out of a base:
// each statement beside the run that bears it out.
#include "common/SharedValues.h"
#include "help/HelpSource.h"
#include "tax/BusinessDeduction.h"
#include "tax/NetIncomes.h"
#include "tax/TipsOvertime.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString PageText(const char* id)
{
    QFile file(QStringLiteral(TALLYRA_HELP_SOURCE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const HelpManual manual = ParseHelpSource(QString::fromUtf8(file.readAll()));
    QString text;
    if (const HelpPage* page = manual.page(QString::fromLatin1(id)))
        for (const HelpBlock& b : page->blocks)
            text += HelpPlainText(b.text) + QLatin1Char('\n');
    return text;
}

} // namespace

// The taxes page names what the city and the tips deduction leave out, the
// business page what a partnership loss does; each as the tax run has it.
TEST(HelpManualFigures, TheTaxesAndBusinessPagesSayWhatTheRunLeavesOut)
{
    // A Detroit-style resident base: wages 30,000 and military pay 20,000.
    resetShared();
    SharedValues& s = shared();
    s.ClaimWages = s.ClaimWagesPlusSCorpWages = 30'000;
    s.ClaimMilitaryPay = 20'000;
    s.ClaimTotalIncome = 50'000;
    TaxRunControls c;
    c.claim.single = true;
    AssignDeductValues(Party::Claimant, c);
    EXPECT_FLOAT_EQ(s.ClaimLocalTaxable, 30'000);
    EXPECT_FLOAT_EQ(s.ClaimMichiganTaxable, 30'000);
    resetShared();

    // 10,000 of employee tips and 20,000 in a service-trade business at 200,000.
    const auto tips = [](bool singleOrHead, float employee, float serviceTrade, float agi) {
        float d = 0, e = 0, a = 0, b = 0, cc = 0, sa = 0, sb = 0, sc = 0;
        CalculateTipsDeduction(false, singleOrHead, employee, 0, serviceTrade, 0, 0, 0, 0, 0, true, false, false,
            false, false, false, agi, d, e, a, b, cc, sa, sb, sc);
        return d;
    };
    EXPECT_FLOAT_EQ(tips(true, 10'000, 20'000, 200'000), 5'000);
    EXPECT_FLOAT_EQ(tips(true, 0, 20'000, 100'000), 0);
    EXPECT_FLOAT_EQ(tips(false, 10'000, 0, 100'000), 0);

    // A partnership loss beside a business earning 50,000.
    BusinessDeductionInput in;
    in.income = 116'100;
    in.filingStatus = QStringLiteral("Single");
    in.age65Flag = false;
    in.businesses[0].qualifiedIncome = 50'000;
    in.reit = -20'000;
    float deduction = 0, carryover = 0;
    CalculateBusinessDeduction(in, deduction, carryover);
    EXPECT_FLOAT_EQ(deduction, 10'000);

    const QString taxes = PageText("taxes");
    EXPECT_TRUE(taxes.contains(QStringLiteral(
        "active military pay is taxed by neither Michigan nor the cities, so a resident pays city tax without it.")));
    EXPECT_TRUE(taxes.contains(QStringLiteral(
        "The tips deduction (none when filing separately) takes qualified tips only: tips received in a business "
        "checked as a \"Service Trade\" are not deducted, and above 150,000 of income (300,000 on a joint return) "
        "its phased-out limit is taken from the qualified tips alone.")));
    EXPECT_TRUE(PageText("businesses").contains(QStringLiteral(
        "The REIT dividends and partnership income line counts in the deduction only when its net (with the new "
        "spouse's on a joint return) is above 0: a loss there takes nothing off the businesses' deduction.")));
}
