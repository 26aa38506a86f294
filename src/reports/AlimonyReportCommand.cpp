// The alimony result window's "Preview/Print Or Save As PDF".
#include "reports/AlimonyReport.h"

#include "common/SharedValues.h"
#include "reports/FormVS.h"
#include "reports/ReportWriting.h"

AlimonyReportInputs GatherAlimonyReportInputs()
{
    const SharedValues& s = shared();
    AlimonyReportInputs in;
    in.claimantName = LoadedWindowText("Form3", "ClaimantName", in.claimantName);
    in.caseNumber = LoadedWindowText("Form3", "CaseNumber", in.caseNumber);
    in.caseScoreText = LoadedWindowText("Form3", "CaseScore", QString());
    in.caseScore = s.AlimonyCaseScore;
    in.suggestedAward = s.SuggestedAlimonyAward;
    in.award = s.AlimonyAward;
    in.strengthText = s.CaseStrengthText;
    in.termLine1 = s.AlimonyTermLine1;
    in.termLine2 = s.AlimonyTermLine2;
    in.taxNote = s.TaxTreatmentNote;
    in.claimNetWithAlimony = s.ClaimNetWithAlimony;
    in.payerNetWithAlimony = s.PayerNetWithAlimony;
    in.presentValue = s.PresentValueAmount;
    // Beside the value, the entries it was worked from.
    in.presentValueYears = s.PresentValueYearsUsed;
    in.presentValueTaxRate = s.PresentValueTaxRateUsed;
    in.discountText = s.PresentValueDiscountUsed;
    return in;
}

void PreviewAlimonyReport()
{
    // The tag before the document: a preview left after a failed writing
    // still returns to the alimony window.
    shared().PreviewReturnForm = PreviewKindTag(PreviewKind::AlimonyReport);
    OpenPreview(PreviewKind::AlimonyReport, [](VbPreview& vs) { PrintAlimonyReport(vs, GatherAlimonyReportInputs()); });
}
