#include "childsupport/SupportWindows.h"

namespace {

// No windows: as a run from the result window with nothing typed over and
// the payer dialog at its defaults, so nothing is asked.
class HeadlessWindows final : public SupportWindows {
public:
    QString NewClaimNet() override { return QString(); }
    QString NewOtherNet() override { return QString(); }
    bool OtherOMS(int) override { return true; }
    bool ClaimOMS(int) override { return false; }
    bool DefendantOption() override { return false; }
    void SetChildSupport(const QString&) override { }
    void SetChildSupport2(const QString&) override { }
    bool Form5Visible() override { return true; }
    bool Form3Visible() override { return false; }
    void ShowResultForQuestion() override { }
    int Ask(const QString&, int, const QString&) override { return 0; }
    void DrawSupportWorksheet() override { }
    void DrawNonparentWorksheet() override { }
    void FillUCSOAmounts() override { }
    void FillAddendumAmounts() override { }
};

HeadlessWindows headless;
SupportWindows* installed = nullptr;
NetIncomesStep netIncomes = nullptr;

} // namespace

SupportWindows& supportWindows() { return installed ? *installed : headless; }

void SetSupportWindows(SupportWindows* windows) { installed = windows; }

void SetNetIncomesStep(NetIncomesStep step) { netIncomes = step; }

void CalculateNetIncomesForSupport()
{
    if (!netIncomes)
        return;
    float alimony = 0, unused = 0;
    netIncomes(alimony, unused);
}
