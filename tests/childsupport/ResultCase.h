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
        SetNetIncomesStep(&FixedNets);
        auto& s = shared();
        s.CustodyCode = QStringLiteral("Shared");
        s.MinorChildren = 2;
        s.ReasonableCoverageDisplay = QStringLiteral("Show");
        s.ClaimPaidToLabel = QStringLiteral("To Mother");
        s.PayerPaidToLabel = QStringLiteral("To Father");
        s.ClaimParentLabel = QStringLiteral("Mother");
        s.PayerParentLabel = QStringLiteral("Father");
        s.SecondFamilyStatus = 1;
        s.ChildCarePaid = QStringLiteral("N");
    }
    void TearDown() override
    {
        SetNetIncomesStep(nullptr);
        resultWindowLinks() = {};
    }

    // The child support button's run on the case, the case window shown first.
    Form5& Run(const char* youngest = "200", const char* oldest = "200")
    {
        Form16& parenting = forms().get<Form16>();
        parenting.ClaimDays[0]->setText(QString::fromLatin1(youngest));
        parenting.ClaimDays[1]->setText(QString::fromLatin1(oldest));
        CaseBox("ChildSupport");
        forms().get<Form1>().Show();
        RunChildSupportFromCaseWindow();
        NetRuns() = 0;
        return forms().get<Form5>();
    }

    ScriptedUi& u() { return *ui_; }

private:
    ScriptedUi* ui_ = nullptr;
};
