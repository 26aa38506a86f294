// The reports through the result windows' "Preview/Print Or Save As PDF":
// computed from the case window, previewed, saved as PDF and left again.
#include "PdfText.h"
#include "ReportRuns.h"
#include "PictureLines.h"
#include "ResultCase.h"

#include "childsupport/Form22.h"
#include "orders/Form14.h"
#include "reports/ChildSupportReport.h"
#include "reports/FormVS.h"
#include "reports/ReportCommands.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

class ReportCommand : public ResultCase {};

TEST_F(ReportCommand, ChildSupportReportFromTheResultWindowToPdfAndBack)
{
    Form5& r = Run("219", "219");
    UseReportCommands();
    r.PreviewReport->click();
    FormVS* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_TRUE(vs);
    EXPECT_TRUE(vs->isVisible());
    EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm5"));
    EXPECT_TRUE(vs->VS->DocEnded());
    EXPECT_EQ(vs->VS->DocMarginLeft(), 700);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    u().fileNames.push_back(path);
    vs->SaveAsPDFile->click();
    ASSERT_EQ(PdfPageCount(path), 1);
    const QStringList lines = PdfPageLines(path, 1);
    const QString text = lines.join(u'\n');
    ASSERT_TRUE(InOrder(text, { "Case Name: Doe v. Doe", "Case Number: 26-1234-DM", "Mother", "Father",
        "Case Data", "Gross Income", "Mother's Av. Nights = 219.0", "Mother's % Of Nights = 60.0%", "Pre Adj Income",
        "$24,000", "$60,000",
        "Mother's Obligation", "Father's' Obligation", "Sum of Days to the 2.5 Power Formula",
        "The Child Support Payments By Guideline Are:", "$934 +/- The Supplements = $958 Per Mo To Mother", "Tiered Child Support", "2 Children:", "1 Child:",
        "Recommended Child Support Report - Tallyra 2026 -Michigan" }));
    for (const char* bad : { "NaN", "Inf" })
        EXPECT_FALSE(text.contains(QString::fromLatin1(bad)));

    vs->Exit->click();
    EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
    EXPECT_TRUE(r.isVisible());
}

// The preview is not modal: a user could go from it to the result window,
// return to data entry, change the figures and run again, and the preview
// still showed (and printed) the report of the run that was gone. The report
// now goes with its result window; a preview of another document stays.
TEST_F(ReportCommand, TheReportPreviewGoesWithTheResultWindowItWasMadeFrom)
{
    UseReportCommands();
    Form5* r = &Run("219", "219");
    r->PreviewReport->click();
    ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));

    r->ReturnToDataCommand->click();
    EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
    EXPECT_FALSE(forms().find(QStringLiteral("Form5")));
    Form1& f = forms().get<Form1>();
    EXPECT_TRUE(f.isVisible());

    // Closed by its close box the same.
    r = &Run("219", "219");
    r->PreviewReport->click();
    ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));
    Unload(*r);
    EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
    EXPECT_TRUE(f.isVisible());

    // The same window now holding another document is left alone.
    r = &Run("219", "219");
    r->PreviewReport->click();
    FormVS* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_TRUE(vs);
    WritePreviewDocument(*vs, PreviewKind::HelpDocument, nullptr);
    r->ReturnToDataCommand->click();
    EXPECT_EQ(forms().find(QStringLiteral("FormVS")), vs);
    Unload(*vs);
}

// A new net income typed on the result window, or one put back, runs the
// case again: the preview still printed the report of the figures before.
TEST_F(ReportCommand, ANewNetOnTheResultWindowTakesTheOldReportAway)
{
    UseReportCommands();
    Form5& r = Run("219", "219");
    r.PreviewReport->click();
    ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));
    r.NewClaimNet->setText(QStringLiteral("1500"));
    r.ChangeClaimant->click();
    EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
    EXPECT_TRUE(r.isVisible());

    r.PreviewReport->click();
    ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));
    r.ResetClaimant->click();
    EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
    EXPECT_TRUE(r.isVisible());
}

// The reasonable-coverage notes shown or hidden on the result window: the
// preview left open beside it still printed the notes the window no longer
// showed (or lacked those it now shows). It goes, and the report previewed
// next follows the window.
TEST_F(ReportCommand, ShowingOrHidingTheCoverageNotesTakesTheOldReportAway)
{
    UseReportCommands();
    Form5& r = Run("219", "219");
    const QString note = QStringLiteral("Max. Reasonable Ins Cost/Mo (6% of Gross)");
    auto previewed = [&r]() {
        r.PreviewReport->click();
        auto* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
        return vs ? Texts(Runs(*vs->VS)).join(u'|') : QString();
    };
    auto onWindow = [&r, &note]() { return Lines(*r.Picture5).join(u'|').contains(note); };
    ASSERT_TRUE(onWindow());
    ASSERT_TRUE(previewed().contains(note));
    for (const bool shown : { false, true }) {
        SCOPED_TRACE(shown ? "shown again" : "hidden");
        r.ShowReasonable->click();
        ASSERT_EQ(onWindow(), shown);
        EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(previewed().contains(note), shown);
    }
}

// The preparer's name changed on "Change Your Default Name And Office" while
// the report stood in the preview: the preview still printed the old name.
// Closing the dialog untouched leaves the preview as it is.
TEST_F(ReportCommand, AnotherPreparerTakesTheOldReportAway)
{
    UseReportCommands();
    Form5& r = Run("219", "219");
    auto previewed = [&r]() {
        if (!forms().find(QStringLiteral("FormVS")))
            r.PreviewReport->click();
        auto* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
        return vs ? Texts(Runs(*vs->VS)).join(u'|') : QString();
    };
    struct Case {
        const char* what;
        const char* name; // nullptr: the dialog closed untouched
        bool previewGoes;
    };
    const QString first = QStringLiteral("A. Preparer");
    ShowPreparerDefaults();
    forms().get<Form14>().PreparerName->setText(first);
    Unload(forms().get<Form14>());
    ASSERT_TRUE(previewed().contains(first));
    for (const Case& c : std::initializer_list<Case> { { "untouched", nullptr, false },
             { "the same name typed again", "A. Preparer", false }, { "another name", "B. Other Preparer", true } }) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));
        ShowPreparerDefaults();
        Form14& d = forms().get<Form14>();
        if (c.name)
            d.PreparerName->setText(QString::fromLatin1(c.name));
        Unload(d);
        EXPECT_EQ(!forms().find(QStringLiteral("FormVS")), c.previewGoes);
        EXPECT_TRUE(previewed().contains(c.name ? QString::fromLatin1(c.name) : first));
    }
}

// The ordinary-medical payer chosen on its dialog, or put back to the rule,
// runs the case again with another support: the preview still printed the
// support before ($254 where the window and the case now read $220).
TEST_F(ReportCommand, AnotherPayerOfTheOrdinaryMedicalSupplementTakesTheOldReportAway)
{
    UseReportCommands();
    u().answers = { "Yes" };
    Form5& r = Run("200", "130");
    ASSERT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$254"));
    r.PreviewReport->click();
    ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));
    u().modalActions.push_back([](VbForm&) {
        forms().get<Form22>().ClaimOMS[2]->setValue(true);
        forms().get<Form22>().Apply->click();
    });
    r.ButtonPlus3->click();
    ASSERT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$220"));
    EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
    EXPECT_TRUE(r.isVisible());

    r.PreviewReport->click();
    ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));
    u().modalActions.push_back([](VbForm&) { forms().get<Form22>().Cancel->click(); });
    r.ButtonPlus3->click();
    ASSERT_EQ(CaseBox("ChildSupport").Text(), QStringLiteral("$254"));
    EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
    EXPECT_TRUE(r.isVisible());

    // Left by its close box the dialog runs nothing, and the report stays.
    r.PreviewReport->click();
    FormVS* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_TRUE(vs);
    u().modalActions.push_back([](VbForm& d) { d.Hide(); });
    r.ButtonPlus3->click();
    EXPECT_EQ(forms().find(QStringLiteral("FormVS")), vs);
}

// The case name and number on the result window are the report's own: an
// edit of either beside the preview left the preview printing the name or
// number as it stood.
TEST_F(ReportCommand, AnEditedCaseNameOrNumberTakesTheOldReportAway)
{
    UseReportCommands();
    Form5& r = Run("219", "219");
    struct Case {
        const char* what;
        VbTextBox* box;
        const char* typed;
    };
    for (const Case& c : std::initializer_list<Case> { { "case name", r.ClaimantName, "Roe v. Roe" },
             { "case number", r.CaseNumber, "26-4321-DM" } }) {
        SCOPED_TRACE(c.what);
        r.PreviewReport->click();
        ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));
        c.box->edit()->selectAll();
        QTest::keyClicks(c.box->edit(), QString::fromLatin1(c.typed));
        EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
        EXPECT_TRUE(r.isVisible());
        r.PreviewReport->click();
        auto* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
        ASSERT_TRUE(vs);
        EXPECT_TRUE(Texts(Runs(*vs->VS)).join(u'|').contains(QString::fromLatin1(c.typed)));
        Unload(*vs);
    }
}

} // namespace
