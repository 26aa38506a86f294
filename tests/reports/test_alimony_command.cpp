// The alimony report through the alimony result window's "Preview/Print Or
// Save As PDF": computed from the case window, previewed, saved as PDF and
// left again.
#include "PdfText.h"
#include "ReportRuns.h"
#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "alimony/AlimonyWindowLinks.h"
#include "alimony/Form3.h"
#include "app/Form1.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "reports/AlimonyReport.h"
#include "reports/FormVS.h"
#include "reports/ReportCommands.h"
#include "tax/TaxRunWindows.h"

#include <QTemporaryDir>
#include <functional>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A no-child case whose alimony is taxed to the payee, run to its result
// window with the report commands in place.
class AlimonyReportCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        u = &freshUi();
        alimonyWindowLinks() = {};
        resultWindowLinks() = {};
        UseTaxRunWindows();
        UseReportCommands();
        f = &EnterNoChildCase();
        f->OptionTaxedToPayee->setValue(true);
        f->AlimonyButton->click();
        r = &forms().get<Form3>();
        ASSERT_TRUE(r->isVisible());
    }
    void TearDown() override
    {
        alimonyWindowLinks() = {};
        resultWindowLinks() = {};
    }
    ScriptedUi* u = nullptr;
    Form1* f = nullptr;
    Form3* r = nullptr;
};

TEST_F(AlimonyReportCommand, FromTheResultWindowToPdfAndBack)
{

    r->PreviewAlmReport->click();
    auto* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_TRUE(vs);
    EXPECT_TRUE(vs->isVisible());
    EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm3"));
    EXPECT_TRUE(vs->VS->DocEnded());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alimony.pdf"));
    u->fileNames.push_back(path);
    vs->SaveAsPDFile->click();
    ASSERT_EQ(PdfPageCount(path), 1);
    const QString text = PdfPageLines(path, 1).join(u'\n');
    ASSERT_TRUE(InOrder(text, { "Alimony Report For: Roe v. Roe", "Case Number: 26-555-DO", "Case Score Summary",
        "Case Data", "The Case Score on a Scale of 0 to 100 is: 52.98", "Years Of Marriage", "= 20",
        "This Is A Good Case For Short Term Alimony.", "Alimony Should Run For 5 To 6.4 Years.",
        "Recommended Alimony Is $15,583 Per Year Or $1,299 Per Month.", "Claimant (no minors)",
        "Other Party (no minors)", "Present Value", "Gross Income", "$30,000", "Gross Income", "$100,000",
        "No Present Value Calc Requested", "Alimony", "$15,583", "Alimony", "-$15,583",
        "Calculation Shown Has Alimony Taxed To Payee.",
        "Recommended Alimony Report - Tallyra 2026 -Michigan" }));
    for (const char* bad : { "NaN", "Inf" })
        EXPECT_FALSE(text.contains(QString::fromLatin1(bad)));

    vs->Exit->click();
    EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
    EXPECT_TRUE(r->isVisible());
}

// The alimony report goes with the result window it was made from: a user
// who went from its preview to the result window and returned to data entry
// could print the report of a run that was gone.
TEST_F(AlimonyReportCommand, TheReportPreviewGoesWithTheResultWindow)
{
    r->PreviewAlmReport->click();
    ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));
    // A new award, the suggested one put back, or a present value worked on
    // the window changes the figures the report was made from.
    const std::function<void()> changes[] = {
        [this] {
            r->NewAward->setText(QStringLiteral("12000"));
            r->ChangeAward->click();
        },
        [this] { r->UseSuggested->click(); },
        [this] {
            r->PresentValueDuration->setText(QStringLiteral("4.5"));
            r->PresentValueTax->setText(QStringLiteral(".25"));
            r->PresentValueDiscount->setText(QStringLiteral(".03"));
            r->PresentValueButton->click();
        },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
        EXPECT_TRUE(r->isVisible());
        r->PreviewAlmReport->click();
        ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));
    }

    r->ReturnToDataCommand->click();
    EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
    EXPECT_FALSE(forms().find(QStringLiteral("Form3")));
    EXPECT_TRUE(f->isVisible());
}

// Fault mended: the report printed the present value beside the entries as
// they stood at printing. A later press whose tax rate was refused had
// stored its new duration (10 years printed beside a value worked over 4.5),
// and a discount rate typed without a new press printed as the rate used.
TEST_F(AlimonyReportCommand, PresentValuePrintsBesideTheEntriesItWasWorkedFrom)
{

    r->PresentValueDuration->setText(QStringLiteral("4.5"));
    r->PresentValueTax->setText(QStringLiteral(".25"));
    r->PresentValueDiscount->setText(QStringLiteral(".03"));
    r->PresentValueButton->click();
    const double value = shared().PresentValueAmount.toDouble();
    ASSERT_GT(value, 0);

    struct Later {
        const char *years, *tax, *discount;
        bool press;
    };
    for (const Later& later : { Later { "10", "2", ".03", true }, Later { "4.5", ".25", ".05", false },
             Later { "7", "-1", ".09", true } }) {
        u->messages.clear();
        r->PresentValueDuration->setText(QString::fromLatin1(later.years));
        r->PresentValueTax->setText(QString::fromLatin1(later.tax));
        r->PresentValueDiscount->setText(QString::fromLatin1(later.discount));
        if (later.press)
            r->PresentValueButton->click();
        EXPECT_EQ(u->messages.size(), later.press ? 1u : 0u) << later.years;
        const AlimonyReportInputs in = GatherAlimonyReportInputs();
        EXPECT_DOUBLE_EQ(in.presentValue.toDouble(), value) << later.years;
        EXPECT_FLOAT_EQ(in.presentValueYears, 4.5f) << later.years;
        EXPECT_FLOAT_EQ(in.presentValueTaxRate, 0.25f) << later.years;
        EXPECT_EQ(in.discountText, QStringLiteral(".03")) << later.years;
    }

    // A new value prints beside its own entries.
    r->PresentValueDuration->setText(QStringLiteral("6"));
    r->PresentValueTax->setText(QStringLiteral("0"));
    r->PresentValueDiscount->setText(QStringLiteral(".05"));
    r->PresentValueButton->click();
    const AlimonyReportInputs in = GatherAlimonyReportInputs();
    EXPECT_NE(in.presentValue.toDouble(), value);
    EXPECT_FLOAT_EQ(in.presentValueYears, 6);
    EXPECT_FLOAT_EQ(in.presentValueTaxRate, 0);
    EXPECT_EQ(in.discountText, QStringLiteral(".05"));
}

// The case name, number and score boxes of the window are the report's own:
// an edit of one beside the preview left the preview printing it as it stood.
TEST_F(AlimonyReportCommand, AnEditedCaseNameNumberOrScoreTakesTheOldReportAway)
{
    struct Case {
        const char* what;
        VbTextBox* box;
        const char* typed;
    };
    for (const Case& c : std::initializer_list<Case> { { "case name", r->ClaimantName, "Doe v. Doe" },
             { "case number", r->CaseNumber, "26-999-DO" }, { "case score", r->CaseScore, "61.25" } }) {
        SCOPED_TRACE(c.what);
        r->PreviewAlmReport->click();
        ASSERT_TRUE(forms().find(QStringLiteral("FormVS")));
        c.box->edit()->selectAll();
        QTest::keyClicks(c.box->edit(), QString::fromLatin1(c.typed));
        EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
        EXPECT_TRUE(r->isVisible());
        r->PreviewAlmReport->click();
        auto* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
        ASSERT_TRUE(vs);
        EXPECT_TRUE(Texts(Runs(*vs->VS)).join(u'|').contains(QString::fromLatin1(c.typed)));
        Unload(*vs);
    }
}

} // namespace
