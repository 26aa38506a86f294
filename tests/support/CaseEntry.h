// A case entered through the windows, as the user types it, for tests that
// run the whole road: two minors with the claimant (the mother), 200 nights a
// year each; she is head of household, he single.
#pragma once

#include "app/Form1.h"
#include "income/IncomeForm.h"
#include "parenting/Form16.h"
#include "tax/TaxRunWindows.h"

#include <QTest>
#include <functional>

// Empties the box and types the text key by key.
inline void Type(VbTextBox* box, const QString& text)
{
    box->setText(QString());
    QTest::keyClicks(box->edit(), text);
}

struct TwoChildCase {
    QString name, number;                 // typed when not empty
    QString claimDayCare = QStringLiteral("0"), claimNumCare = QStringLiteral("0");
    QString claimWages = QStringLiteral("40,000");
    QString payerWages = QStringLiteral("90,000");
    QString payerDues, payerLifeIns;      // typed when not empty
    std::function<void(Form1&)> caseWindow;         // more entries, before the income windows
    std::function<void(IncomeForm&)> claimIncome;   // more entries of the claimant's income window
};

inline Form1& EnterTwoChildCase(const TwoChildCase& c)
{
    Form1& f = forms().get<Form1>();
    f.Show();
    if (!c.name.isEmpty()) f.ClaimantName->setText(c.name);
    if (!c.number.isEmpty()) f.CaseNumber->setText(c.number);
    f.NumChild->setText(QStringLiteral("2"));
    f.NumMinor->setText(QStringLiteral("2"));
    f.ClaimDays->setText(QStringLiteral("200.0"));
    f.PercentOfTimeValue->setText(QStringLiteral("0.548"));
    f.MomOption->setValue(true);
    f.ClaimHeadHouse->setValue(true);
    f.PayerSingle->setValue(true);
    f.ClaimDependents->setText(QStringLiteral("3"));
    f.PayerDependents->setText(QStringLiteral("1"));
    f.ClaimDepend17->setText(QStringLiteral("2"));
    f.PayerDepend17->setText(QStringLiteral("0"));
    f.ClaimDayCare->setText(c.claimDayCare);
    f.ClaimNumCare->setText(c.claimNumCare);
    for (VbTextBox* box : { f.ClaimHealthCare, f.OtherDayCare, f.OtherHealthCare, f.PayerNumCare })
        box->setText(QStringLiteral("0"));
    if (c.caseWindow) c.caseWindow(f);
    Form16& parenting = forms().get<Form16>();
    parenting.ClaimDays[0]->setText(QStringLiteral("200"));
    parenting.ClaimDays[1]->setText(QStringLiteral("200"));
    // As the window leaves them when closed; the care-credit check reads them.
    parenting.AssignTierVars();

    IncomeForm& claim = IncomeFormOf(0);
    claim.Yearly_Click();
    Type(claim.box(IncomeItem::Earned, 0), c.claimWages);
    if (c.claimIncome) c.claimIncome(claim);
    claim.Exitout_Click();
    IncomeForm& payer = IncomeFormOf(1);
    payer.Yearly_Click();
    Type(payer.box(IncomeItem::Earned, 0), c.payerWages);
    if (!c.payerDues.isEmpty()) Type(payer.deductionBox(FormulaDeduction::MandDues), c.payerDues);
    if (!c.payerLifeIns.isEmpty()) Type(payer.deductionBox(FormulaDeduction::LifeIns), c.payerLifeIns);
    payer.Exitout_Click();
    return f;
}

// No children. The claimant single, 45, 20 years married, skill 12, W-2
// 30,000 (25,000 and 5,000 of tips when asked); the other party single, W-2
// 100,000; both Michigan residents of no listed city.
struct NoChildCase {
    QString claimWages = QStringLiteral("30,000");
    QString payerWages = QStringLiteral("100,000");
    QString skill = QStringLiteral("12");
};

inline Form1& EnterNoChildCase(bool tips = false, const NoChildCase& c = {})
{
    Form1& f = forms().get<Form1>();
    f.Show();
    f.ClaimantName->setText(QStringLiteral("Roe v. Roe"));
    f.CaseNumber->setText(QStringLiteral("26-555-DO"));
    f.NumChild->setText(QStringLiteral("0"));
    f.ClaimSingle->setValue(true);
    f.PayerSingle->setValue(true);
    for (VbTextBox* box : { f.ClaimDependents, f.PayerDependents })
        box->setText(QStringLiteral("1"));
    for (VbTextBox* box : { f.ClaimDepend17, f.PayerDepend17 })
        box->setText(QStringLiteral("0"));
    f.ClaimAge->setText(QStringLiteral("45"));
    f.YrsMarriage->setText(QStringLiteral("20"));
    f.EdSkillScore->setText(c.skill);

    IncomeForm& claim = IncomeFormOf(0);
    claim.Yearly_Click();
    Type(claim.box(IncomeItem::Earned, 0), tips ? QStringLiteral("25,000") : c.claimWages);
    if (tips) Type(claim.box(IncomeItem::Tips, 0), QStringLiteral("5,000"));
    claim.Exitout_Click();
    IncomeForm& payer = IncomeFormOf(1);
    payer.Yearly_Click();
    Type(payer.box(IncomeItem::Earned, 0), c.payerWages);
    payer.Exitout_Click();
    return f;
}
