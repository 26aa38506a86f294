/*
 * Points the preview link of the child support and alimony result windows at the function that
 * shows each report.
 */
#include "reports/ReportCommands.h"

#include "alimony/AlimonyWindowLinks.h"
#include "childsupport/ResultWindowLinks.h"
#include "reports/AlimonyReport.h"
#include "reports/ChildSupportReport.h"

void UseReportCommands()
{
    resultWindowLinks().previewReport = [] { PreviewChildSupportReport(); };
    alimonyWindowLinks().previewReport = [] { PreviewAlimonyReport(); };
}
