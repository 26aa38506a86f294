#pragma once
// The child support result window "RECOMMENDED CHILD SUPPORT": the worksheet
// pictures, the two typed-over nets, the case name and number, and the
// commands that adjust, switch, print and leave.
#include "ui/VbForm.h"

#include <vector>

class Form5 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form5";
    static constexpr int16_t ImageSource = 5;
    Form5();

    VbFrame* Frame1;
    VbPictureBox* Picture5;
    VbButton* ButtonPlus2;
    VbButton* ResetClaimant;
    VbButton* ChangeClaimant;
    VbLabel* Label1;
    VbTextBox* NewClaimNet;
    VbFrame* Frame2;
    VbPictureBox* Picture6;
    VbButton* ButtonPlus1;
    VbButton* ResetOther;
    VbButton* ChangeOther;
    VbLabel* Label2;
    VbTextBox* NewOtherNet;
    VbFrame* Frame9;
    VbTextBox* ClaimantName;
    VbTextBox* CaseNumber;
    VbFrame* Frame6;
    VbPictureBox* Picture7;
    VbButton* ReturnToDataCommand;
    VbButton* ShowReasonable;
    VbButton* ButtonPlus3;
    VbFrame* TradeMark;
    VbLabel* Label3;
    VbFrame* Frame7;
    VbPictureBox* Picture2;
    VbFrame* Frame5;
    VbPictureBox* Picture1;
    VbFrame* Frame10;
    VbPictureBox* Picture3;
    VbFrame* Frame3;
    VbButton* Tier;
    VbButton* UCSO;

    VbMenu* File;
    VbMenu* QuitProgram;
    VbMenu* Print;
    VbMenu* PrintScreenImage;
    VbMenu* PreviewReport;
    VbMenu* PrinterSetup;
    VbMenu* Preparer;
    VbMenu* Change_Name;
    VbMenu* Tools;
    VbMenu* DB;
    VbMenu* Finn;
    VbMenu* t72;
    VbMenu* AVI;
    VbMenu* BV;
    VbMenu* Bonus;
    VbMenu* BonusRun;
    VbMenu* Flip;
    VbMenu* RunFlip;

    // The screen image paints these white and the restore puts the face colour back.
    void MakeForm5White();
    void MakeForm5Grey();
    // The nine command buttons hidden for a screen image, the product label shown.
    void HideForm5Buttons();

    // Any unload (the close box included) gives the case window back and
    // closes the run's state, so a later run reads no stale typed net.
    void Form_Unload(int& cancel) override;

    // The net of a party last taken by Adjust Income, as typed then; empty
    // when none is in force. The runs read this, not the box, which may hold
    // an edit nobody adjusted.
    const QString& NetInForce(bool claimant) const { return claimant ? claimNetInForce_ : otherNetInForce_; }

private:
    void AdjustIncome(bool claimant);
    void ResetIncome(bool claimant);
    void ShowReasonable_Click();
    void Tier_Click();
    void ReturnToDataCommand_Click();
    void QuitProgram_Click();
    void PrintScreenImage_Click();
    void PrinterSetup_Click();
    void AVI_Click();
    void ButtonPlus3_Click();
    void OpenCalculator(const QString& window);
    std::vector<VbControl*> imageSurfaces() const;

    QString claimNetInForce_;
    QString otherNetInForce_;
};

// "Quit Program" of this window and of the calculators: after a Yes the
// given window is unloaded first (its unload shows a window that must still
// be there), then every other window, and the program ends.
void QuitProgramFrom(VbForm& window);
// "Printer Setup": a cancel leaves the printer as it was.
void PrinterSetupFrom(VbForm& window);
// A command of the result window gave the case another support: the report
// previewed before and the flip and bonus calculations were of the former.
void ForgetFiguresOfTheFormerSupport();
