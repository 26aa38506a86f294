#include "ResultCase.h"

#include "casefile/CaseOpen.h"
#include "casefile/CaseSave.h"
#include "common/WholeFile.h"
#include "childsupport/Form22.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>

namespace {

// The other party pays base support of size 2 (the claimant has 200 nights
// with the youngest and 130 with the older child) while the default payer of
// the ordinary medical supplement is the other party: base 229.99 + OM 23.81.
// With the claimant paying the supplement instead: 229.99 - 9.52.
class PayerDialog : public ResultCase {
protected:
    Form5& Start()
    {
        u().answers = { "Yes" };
        Form5& f = Run("200", "130");
        EXPECT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$254"));
        return f;
    }
    static Form22& Dialog() { return forms().get<Form22>(); }
};

TEST_F(PayerDialog, ApplyMakesTheChosenPartyPayAndKeepsTheDialog)
{
    Form5& f = Start();
    u().modalActions.push_back([](VbForm&) {
        Dialog().ClaimOMS[2]->setValue(true);
        Dialog().Apply->click();
    });
    f.ButtonPlus3->click();
    EXPECT_EQ(shared().OMPayerChosen, 1);
    EXPECT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$220"));
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form22")));
    EXPECT_FALSE(Dialog().isVisible());

    // Opened again: the earlier choice is there, and later runs keep using it.
    bool seen = false;
    u().modalActions.push_back([&](VbForm& d) {
        seen = Dialog().ClaimOMS[2]->Value() && Dialog().OtherOMS[1]->Value();
        d.Hide();
    });
    f.ButtonPlus3->click();
    EXPECT_TRUE(seen);
    CalculateChildSupport();
    EXPECT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$220"));
}

TEST_F(PayerDialog, CancelRestoresTheDefaultAndUnloads)
{
    Form5& f = Start();
    u().modalActions.push_back([](VbForm&) {
        Dialog().ClaimOMS[2]->setValue(true);
        Dialog().Apply->click();
    });
    f.ButtonPlus3->click();
    ASSERT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$220"));
    u().modalActions.push_back([](VbForm&) { Dialog().Cancel->click(); });
    f.ButtonPlus3->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form22")));
    auto& s = shared();
    EXPECT_EQ(s.OMPayerChosen, 0);
    EXPECT_EQ(s.OMQuestionOtherPaysBase, 1);
    EXPECT_EQ(s.OMQuestionClaimPaysBase, 1);
    EXPECT_EQ(s.OMQuestionZeroBase, 1);
    EXPECT_EQ(s.OMQuestionSpare, 1);
    EXPECT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$254"));

    // A new dialog shows the other party everywhere.
    bool others = false;
    u().modalActions.push_back([&](VbForm& d) {
        others = true;
        for (int k = 1; k <= 6; ++k)
            others = others && Dialog().OtherOMS[k]->Value() && !Dialog().ClaimOMS[k]->Value();
        d.Hide();
    });
    f.ButtonPlus3->click();
    EXPECT_TRUE(others);
}

TEST_F(PayerDialog, CloseBoxHidesItWithTheChoicesInForce)
{
    Form5& f = Start();
    // Never applied: a choice made and closed away goes back to the other party.
    u().modalActions.push_back([](VbForm& d) {
        Dialog().ClaimOMS[1]->setValue(true);
        d.close();
    });
    NetRuns() = 0;
    f.ButtonPlus3->click();
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form22")));
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(Dialog().OtherOMS[1]->Value());
    EXPECT_EQ(shared().OMPayerChosen, 0);
    EXPECT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$254"));

    // Applied, then changed and closed: the applied choice comes back and stays in force.
    u().modalActions.push_back([](VbForm&) {
        Dialog().ClaimOMS[2]->setValue(true);
        Dialog().Apply->click();
    });
    f.ButtonPlus3->click();
    u().modalActions.push_back([](VbForm& d) {
        Dialog().OtherOMS[2]->setValue(true);
        d.close();
    });
    f.ButtonPlus3->click();
    EXPECT_TRUE(Dialog().ClaimOMS[2]->Value());
    EXPECT_EQ(shared().OMPayerChosen, 1);
    EXPECT_EQ(NetRuns(), 0);
    CalculateChildSupport();
    EXPECT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$220"));
}

TEST_F(PayerDialog, FramesFollowTheMinorChildren)
{
    Form5& f = Start();
    struct Case {
        int16_t minors;
        int shown;
    };
    // With no count the frames stay as the last opening left them.
    const Case cases[] = { { 3, 3 }, { 1, 1 }, { 0, 1 }, { 5, 5 }, { 6, 6 }, { 7, 6 }, { 2, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minors);
        shared().MinorChildren = c.minors;
        f.ButtonPlus3->click();
        Form22& d = Dialog();
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(d.ShareFrame[i]->Visible(), i < c.shown) << i;
            EXPECT_EQ(d.ShareFrame[i]->Caption(), i < c.shown ? OMPayerFrameCaption(i + 1) : QString()) << i;
        }
        // The window keeps its full height.
        EXPECT_FLOAT_EQ(d.design().height, 4845);
    }
    EXPECT_EQ(OMPayerFrameCaption(6), QStringLiteral("Six Or More Minor Children"));
    EXPECT_EQ(Dialog().Apply->Caption(), QStringLiteral("Apply Selected Payer Of  The OM Supplement"));
    EXPECT_EQ(Dialog().OtherOMS[6]->Caption(),
        QStringLiteral("Other Party Pays The OM Supplement When There Are 6 or More Minor Children"));
    EXPECT_EQ(Dialog().ClaimOMS[1]->Caption(),
        QStringLiteral("Claimant Pays The OM Supplement When There Is 1 Minor Child"));
}

TEST_F(PayerDialog, NothingInNonparentCustody)
{
    Form5& f = Start();
    shared().CustodyCode = QStringLiteral("ThirdSepHouse");
    f.ButtonPlus3->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form22")));
    EXPECT_TRUE(std::find(u().modalForms.begin(), u().modalForms.end(), QStringLiteral("Form22"))
        == u().modalForms.end());
}

} // namespace

// Fault mended: the result window closed by its close box leaves the payers
// chosen in the dialog for the next run, and a case cleared or opened after it
// was computed with the earlier case's payers. A new case starts from the
// formula's own payer.
TEST_F(PayerDialog, ChoicesStayWithTheirCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.ALM"));
    struct Row {
        const char* what;
        std::function<void()> newCase;
    };
    const Row rows[] = {
        { "Clear Data", [this] {
             u().answers = { "Yes" };
             forms().get<Form1>().ClearData->click();
             EnterCase("200", "130");
         } },
        { "a case file opened", [&path] { ASSERT_EQ(OpenCaseFile(path), OpenOutcome::Opened); } },
    };
    for (const Row& row : rows) {
        Form5& f = Start();
        ASSERT_TRUE(WriteWholeFile(path, casefile::WriteCaseRecord(GatherCaseValues())).isEmpty());
        u().modalActions.push_back([](VbForm&) {
            Dialog().ClaimOMS[2]->setValue(true);
            Dialog().Apply->click();
        });
        f.ButtonPlus3->click();
        ASSERT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$220")) << row.what;
        f.close(); // its close box: the choices stay for the next run of this case
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(shared().OMPayerChosen, 1) << row.what;

        row.newCase();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shared().OMPayerChosen, 0) << row.what;
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form22"))) << row.what;
        u().answers = { "Yes" };
        forms().get<Form1>().ChildSupportButton->click();
        EXPECT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$254")) << row.what;
        if (VbForm* result = forms().find(QStringLiteral("Form5"))) Unload(*result);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
