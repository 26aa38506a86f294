#pragma once
// Windows of the child support formula, scripted: typed nets, payer dialog
// choices, visibility and question answers in; amounts, questions and
// drawing calls out.
#include "childsupport/SupportWindows.h"
#include "common/SharedValues.h"

#include <array>
#include <deque>
#include <vector>

class FakeSupportWindows : public SupportWindows {
public:
    QString newClaimNet, newOtherNet;
    std::array<bool, 7> claimOMS {}; // index k; OtherOMS is its opposite
    bool defendant = false;
    bool form5Visible = false, form3Visible = false, form1Visible = true;
    std::deque<int> answers; // 6 Yes, 7 No, 0 closed; none left: Yes

    QString childSupport = QStringLiteral("untouched"), childSupport2 = QStringLiteral("untouched");
    struct Question {
        QString text, title;
        int style;
    };
    std::vector<Question> questions;
    int shownForQuestion = 0, worksheets = 0, nonparentWorksheets = 0, ucsoFills = 0, addendumFills = 0;
    int childSupportWrites = 0;

    FakeSupportWindows() { SetSupportWindows(this); }
    ~FakeSupportWindows() override { SetSupportWindows(nullptr); }

    QString NewClaimNet() override { return newClaimNet; }
    QString NewOtherNet() override { return newOtherNet; }
    bool OtherOMS(int k) override { return !claimOMS.at(k); }
    bool ClaimOMS(int k) override { return claimOMS.at(k); }
    bool DefendantOption() override { return defendant; }
    void SetChildSupport(const QString& t) override
    {
        childSupport = t;
        ++childSupportWrites;
    }
    void SetChildSupport2(const QString& t) override { childSupport2 = t; }
    bool Form5Visible() override { return form5Visible; }
    bool Form3Visible() override { return form3Visible; }
    void ShowResultForQuestion() override
    {
        ++shownForQuestion;
        form5Visible = true;
        form1Visible = false;
    }
    int Ask(const QString& text, int style, const QString& title) override
    {
        questions.push_back({ text, title, style });
        if (answers.empty())
            return 6;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void DrawSupportWorksheet() override { ++worksheets; }
    void DrawNonparentWorksheet() override { ++nonparentWorksheets; }
    void FillUCSOAmounts() override { ++ucsoFills; }
    void FillAddendumAmounts() override { ++addendumFills; }
};

// A parents'-custody case on injected monthly nets; every family size gets
// the claimant's nights given (the other party has the rest of 365).
inline SharedValues& ParentsCase(float claimNet, float payerNet, int minors, float claimNights = 182.5f)
{
    resetShared();
    auto& s = shared();
    s.CustodyCode = QStringLiteral("Shared");
    s.MinorChildren = int16_t(minors);
    s.ClaimMonthlyNet = claimNet;
    s.PayerMonthlyNet = payerNet;
    s.IncomeAdjustState = 1;
    for (int k = 1; k <= 6; ++k) {
        s.ClaimTierNights[k] = claimNights;
        s.PayerTierNights[k] = 365.0f - claimNights;
    }
    return s;
}
