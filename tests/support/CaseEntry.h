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
#include <vector>

// Empties the box and types the text key by key.
inline void Type(VbTextBox* box, const QString& text)
{
    box->setText(QString());
    QTest::keyClicks(box->edit(), text);
}

// A place picked from a party's city list, as a click on the list does.
inline void ChooseCity(Form1& f, bool claimant, const QString& place)
{
    (claimant ? f.ClaimLocalTaxCombo : f.PayerLocalTaxCombo)->setText(place);
    if (claimant)
        f.ClaimLocalTaxCombo_Click();
    else
        f.PayerLocalTaxCombo_Click();
}

// The case window's names and counts, and the entries every case of the
// printed-figure tests shares: one dependent each, none under 17, no care or
// premiums typed, 16 years married, the claimant 44 with skill 6.
inline void EnterCaseBasics(Form1& f, const QString& name, const QString& number, int born, int minors)
{
    f.ClaimantName->setText(name);
    f.CaseNumber->setText(number);
    f.NumChild->setText(QString::number(born));
    f.NumMinor->setText(QString::number(minors));
    f.YrsMarriage->setText(QStringLiteral("16"));
    f.ClaimAge->setText(QStringLiteral("44"));
    f.EdSkillScore->setText(QStringLiteral("6"));
    for (VbTextBox* b : { f.ClaimDependents, f.PayerDependents })
        b->setText(QStringLiteral("1"));
    for (VbTextBox* b : { f.ClaimDepend17, f.PayerDepend17, f.ClaimDayCare, f.ClaimHealthCare, f.ClaimNumCare,
             f.OtherDayCare, f.OtherHealthCare, f.PayerNumCare, f.ThirdHealthCare, f.ThirdDayCare, f.ThirdNumCare })
        b->setText(QStringLiteral("0"));
}

// Each child's nights with the claimant, typed on the parenting-time window,
// and their average on the case window.
inline void EnterClaimantNights(Form1& f, const std::vector<int>& nights)
{
    double sum = 0;
    for (int n : nights)
        sum += n;
    const double average = sum / double(nights.size());
    f.ClaimDays->setText(QString::number(average, 'f', 1));
    f.PercentOfTimeValue->setText(QString::number(average / 365.0, 'f', 3));
    Form16& parenting = forms().get<Form16>();
    for (size_t i = 0; i < nights.size(); ++i)
        Type(parenting.ClaimDays[i], QString::number(nights[i]));
    parenting.AssignTierVars();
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
