#pragma once
// What the alimony model needs of the windows: the tax run on the current
// case, the typed award, the score box and the three pictures it writes, the
// fold of the claimant's tips and overtime into wages and its undoing, and
// the result display. The window layer installs its implementation; without
// one the model runs headless on a control snapshot, which is how the core
// is tested and measured.
#include "tax/NetIncomes.h"

#include <QString>

class AlimonyWindows {
public:
    virtual ~AlimonyWindows() = default;

    // The control states the tax procedures read.
    virtual TaxRunControls TaxControls() = 0;
    // Both parties' taxes and nets with the yearly award the claimant receives.
    virtual void NetIncomes(const float& alimony) = 0;
    // Form3's NewAward as typed.
    virtual QString NewAward() = 0;
    // Form3's CaseScore box.
    virtual void ShowCaseScore(const QString& text) = 0;
    // Picture1 (the case-strength text) and Picture9 (the tax note), each
    // cleared and written.
    virtual void ShowCaseStrength(const QString& text) = 0;
    virtual void ShowTaxNote(const QString& text) = 0;
    // The claimant's and the new spouse's tips and overtime put into wages on
    // the income and business windows, and the entered texts put back.
    virtual void FoldClaimantTips() = 0;
    virtual void RestoreClaimantTips() = 0;
    virtual void ShowAlimonyResults() = 0;
};

// No windows: the tax run on a fixed snapshot, nothing shown, no fold (the
// values stay as they are, so a case with tips still makes its two runs).
class HeadlessAlimonyWindows : public AlimonyWindows {
public:
    TaxRunControls controls;
    TaxRunHooks hooks;
    QString newAward;

    TaxRunControls TaxControls() override { return controls; }
    void NetIncomes(const float& alimony) override { CalculateNetIncomes(alimony, controls, hooks); }
    QString NewAward() override { return newAward; }
    void ShowCaseScore(const QString&) override { }
    void ShowCaseStrength(const QString&) override { }
    void ShowTaxNote(const QString&) override { }
    void FoldClaimantTips() override { }
    void RestoreClaimantTips() override { }
    void ShowAlimonyResults() override { }
};

// The installed windows, or a headless stand-in with an empty snapshot.
AlimonyWindows& alimonyWindows();
// Installs the windows (nullptr goes back to headless). Not owned.
void SetAlimonyWindows(AlimonyWindows* windows);
