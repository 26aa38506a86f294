#include "reports/ReportCommands.h"

#include "childsupport/ResultWindowLinks.h"
#include "reports/ChildSupportReport.h"

void UseReportCommands()
{
    resultWindowLinks().previewReport = [] { PreviewChildSupportReport(); };
}
