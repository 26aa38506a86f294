// The alimony report through the alimony result window's "Preview/Print Or
// Save As PDF": computed from the case window, previewed, saved as PDF and
// left again.
#include "PdfText.h"
#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "alimony/AlimonyWindowLinks.h"
#include "alimony/Form3.h"
#include "app/Form1.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "reports/FormVS.h"
#include "reports/ReportCommands.h"
#include "tax/TaxRunWindows.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(AlimonyReportCommand, FromTheResultWindowToPdfAndBack)
{
    ScriptedUi& u = freshUi();
    alimonyWindowLinks() = {};
    resultWindowLinks() = {};
    UseTaxRunWindows();
    UseReportCommands();
    Form1& f = EnterNoChildCase();
    f.OptionTaxedToPayee->setValue(true);
    f.AlimonyButton->click();
    Form3& r = forms().get<Form3>();
    ASSERT_TRUE(r.isVisible());

    r.PreviewAlmReport->click();
    auto* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    ASSERT_TRUE(vs);
    EXPECT_TRUE(vs->isVisible());
    EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm3"));
    EXPECT_TRUE(vs->VS->DocEnded());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alimony.pdf"));
    u.fileNames.push_back(path);
    vs->SaveAsPDFile->click();
    ASSERT_EQ(PdfPageCount(path), 1);
    const QString text = PdfPageLines(path, 1).join(u'\n');
    qsizetype at = 0;
    for (const char* expected : { "Alimony Report For: Roe v. Roe", "Case Number: 26-555-DO", "Case Score Summary",
             "Case Data", "The Case Score on a Scale of 0 to 100 is: 52.98", "Years Of Marriage", "= 20",
             "This Is A Good Case For Short Term Alimony.", "Alimony Should Run For 5 To 6.4 Years.",
             "Recommended Alimony Is $15,583 Per Year Or $1,299 Per Month.", "Claimant (no minors)",
             "Other Party (no minors)", "Present Value", "Gross Income", "$30,000", "Gross Income", "$100,000",
             "No Present Value Calc Requested", "Alimony", "$15,583", "Alimony", "-$15,583",
             "Calculation Shown Has Alimony Taxed To Payee.",
             "Recommended Alimony Report - Tallyra 2026 -Michigan" }) {
        const qsizetype found = text.indexOf(QString::fromLatin1(expected), at);
        ASSERT_GE(found, 0) << expected << "\n" << text.toStdString();
        at = found;
    }
    for (const char* bad : { "NaN", "Inf" })
        EXPECT_FALSE(text.contains(QString::fromLatin1(bad)));

    vs->Exit->click();
    EXPECT_FALSE(forms().find(QStringLiteral("FormVS")));
    EXPECT_TRUE(r.isVisible());
    alimonyWindowLinks() = {};
    resultWindowLinks() = {};
}

} // namespace
