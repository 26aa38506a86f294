#pragma once
// What the child support formula needs of the windows: the result window's
// typed nets, the ordinary-medical payer dialog's choices, the case window's
// result boxes, the question and the drawing steps. The window layer
// installs its implementation; without one the formula runs headless (no
// typed nets, the default payer, nothing shown or drawn), which is how the
// core is tested and measured on injected nets.
#include <QString>

class SupportWindows {
public:
    virtual ~SupportWindows() = default;

    // The nets Form5's Adjust Income last took, as typed; empty when none.
    virtual QString NewClaimNet() = 0;
    virtual QString NewOtherNet() = 0;
    // Form22's option buttons for family size k (1 to 6).
    virtual bool OtherOMS(int k) = 0;
    virtual bool ClaimOMS(int k) = 0;
    // Form1's DefendantOption.
    virtual bool DefendantOption() = 0;
    // Form1's result boxes.
    virtual void SetChildSupport(const QString& text) = 0;
    virtual void SetChildSupport2(const QString& text) = 0;

    virtual bool Form5Visible() = 0;
    virtual bool Form3Visible() = 0;
    // Before the ordinary-medical question: the result window over the case window.
    virtual void ShowResultForQuestion() = 0;
    // A message with style 4 (Yes 6, No 7, closed 0).
    virtual int Ask(const QString& text, int style, const QString& title) = 0;

    virtual void DrawSupportWorksheet() = 0;
    virtual void DrawNonparentWorksheet() = 0;
    virtual void FillUCSOAmounts() = 0;
    virtual void FillAddendumAmounts() = 0;
};

// The installed windows, or the headless stand-in.
SupportWindows& supportWindows();
// Installs the windows (nullptr goes back to headless). Not owned.
void SetSupportWindows(SupportWindows* windows);

// The net-income step of a child support run: recomputes both parties'
// taxes and monthly nets for the given alimony. Without one installed the
// monthly nets already in the shared values are used as they stand.
using NetIncomesStep = void (*)(float& alimony, float& unused);
void SetNetIncomesStep(NetIncomesStep step);
