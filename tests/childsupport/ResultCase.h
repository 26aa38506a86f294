#pragma once
// A two-child case run from the case window onto the result window, with
// the nets a tax run would leave fixed, so that every recomputation is
// counted and starts from the same nets.
#include "ScriptedUi.h"

#include "app/Box.h"
#include "app/Form1.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/ChildSupportButton.h"
#include "childsupport/Form5.h"
#include "childsupport/ResultWindowLinks.h"
#include "childsupport/SupportWindows.h"
#include "common/SharedValues.h"
#include "parenting/Form16.h"

#include <gtest/gtest.h>

inline int& NetRuns()
{
    static int runs = 0;
    return runs;
}

inline float& FixedClaimNet()
{
    static float net = 2000;
    return net;
}

inline float& FixedPayerNet()
{
    static float net = 5000;
    return net;
}

inline void FixedNets(float&, float&)
{
    ++NetRuns();
    auto& s = shared();
    s.ClaimMonthlyNet = FixedClaimNet();
    s.PayerMonthlyNet = FixedPayerNet();
    s.ClaimPreAdjustNet = FixedClaimNet();
    s.PayerPreAdjustNet = FixedPayerNet();
}

// A box of the case window: the window's own when it has one by that name.
inline VbTextBox& CaseBox(const char* name)
{
    Form1& f = forms().get<Form1>();
    if (auto* box = f.ctl<VbTextBox>(QString::fromLatin1(name)))
        return *box;
    return *f.add<VbTextBox>(CtlSpec { QString::fromLatin1(name), -1, { 100, 100, 1000, 300 } });
}

class ResultCase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui_ = &freshUi();
        resultWindowLinks() = {};
        FixedClaimNet() = 2000;
        FixedPayerNet() = 5000;
        NetRuns() = 0;
        SetNetIncomesStep(&FixedNets);
        // As start-up leaves it.
        shared().ReasonableCoverageDisplay = QStringLiteral("Show");
    }
    void TearDown() override
    {
        SetNetIncomesStep(nullptr);
        resultWindowLinks() = {};
    }

    // A case of two minors in the parents' custody entered on the case
    // window: the parent with most nights a head of household, no child care or premiums, the claimant as the
    // mother; the children's nights with the claimant on the parenting-time
    // window.
    static Form1& EnterCase(const char* youngest, const char* oldest)
    {
        Form1& f = forms().get<Form1>();
        f.Show();
        f.ClaimantName->setText(QStringLiteral("Doe v. Doe"));
        f.CaseNumber->setText(QStringLiteral("26-1234-DM"));
        f.NumChild->setText(QStringLiteral("2"));
        f.NumMinor->setText(QStringLiteral("2"));
        const double average = (QString::fromLatin1(youngest).toDouble() + QString::fromLatin1(oldest).toDouble()) / 2;
        f.ClaimDays->setText(QString::number(average, 'f', 1));
        f.PercentOfTimeValue->setText(QString::number(average / 365, 'f', 3));
        // The parent with most of the nights heads the household.
        (average > 182.5 ? f.ClaimHeadHouse : f.ClaimSingle)->setValue(true);
        (average < 182.5 ? f.PayerHeadHouse : f.PayerSingle)->setValue(true);
        f.ClaimGrossInc->setText(QStringLiteral("$ 30,000.00"));
        f.PayGrossInc->setText(QStringLiteral("$ 75,000.00"));
        for (VbTextBox* box : { f.ClaimDependents, f.PayerDependents, f.ClaimDepend17, f.PayerDepend17 })
            box->setText(QStringLiteral("1"));
        for (VbTextBox* box : { f.ClaimDayCare, f.ClaimHealthCare, f.OtherDayCare, f.OtherHealthCare, f.ClaimNumCare,
                 f.PayerNumCare })
            box->setText(QStringLiteral("0"));
        Form16& parenting = forms().get<Form16>();
        parenting.ClaimDays[0]->setText(QString::fromLatin1(youngest));
        parenting.ClaimDays[1]->setText(QString::fromLatin1(oldest));
        return f;
    }

    // The child support button pressed on the case.
    Form5& Run(const char* youngest = "200", const char* oldest = "200")
    {
        EnterCase(youngest, oldest).ChildSupportButton->click();
        NetRuns() = 0;
        return forms().get<Form5>();
    }

    ScriptedUi& u() { return *ui_; }

private:
    ScriptedUi* ui_ = nullptr;
};
