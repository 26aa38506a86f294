#pragma once
// The alimony result window "RECOMMENDED ALIMONY": the score and its
// sentence, the term lines, the suggested award with the typed one, both
// parties' yearly columns, the case data, the present value and the notes.
#include "ui/VbForm.h"

#include <vector>

class Form3 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form3";
    static constexpr int16_t ImageSource = 3;
    Form3();

    VbFrame* Frame5;
    VbLabel* Label;
    VbPictureBox* Picture2;
    VbTextBox* CaseScore;
    VbPictureBox* Picture1;
    VbFrame* Frame4;
    VbPictureBox* Picture4;
    VbFrame* Frame3;
    VbPictureBox* Picture3;
    VbButton* UseSuggested;
    VbButton* ChangeAward;
    VbButton* USSO;
    VbLabel* Label2;
    VbTextBox* NewAward;
    VbFrame* Frame1;
    VbPictureBox* Picture5;
    VbButton* ShowCreditsC;
    VbFrame* Frame2;
    VbPictureBox* Picture6;
    VbButton* ShowCreditsP;
    VbFrame* Frame9;
    VbTextBox* ClaimantName;
    VbTextBox* CaseNumber;
    VbFrame* Frame7;
    VbPictureBox* Picture7;
    VbButton* ReturnToDataCommand;
    VbFrame* Frame6;
    VbPictureBox* Picture8;
    VbButton* PVHelp;
    VbLabel* PresentVal;
    VbTextBox* PresentValueDuration;
    VbLabel* Label3;
    VbTextBox* PresentValueTax;
    VbLabel* Label4;
    VbTextBox* PresentValueDiscount;
    VbButton* PresentValueButton;
    VbFrame* Frame8;
    VbPictureBox* Picture9;
    VbTextArea* Text1;
    VbPictureBox* Picture10;
    VbFrame* TradeMark;
    VbLabel* Label1;

    VbMenu* File;
    VbMenu* QuitProgram;
    VbMenu* Print;
    VbMenu* PrintScreenImage;
    VbMenu* PreviewAlmReport;
    VbMenu* PrinterSetup;
    VbMenu* Preparer;
    VbMenu* Change_Name;
    VbMenu* Tools;
    VbMenu* DefinedBenefitCalculator;
    VbMenu* FinCalc;
    VbMenu* IRA;
    VbMenu* AssetValuation;
    VbMenu* BV;
    VbMenu* Bonus;
    VbMenu* RunAlmBonus;

    // The screen image paints these white and the restore puts the face colour back.
    void MakeForm3White();
    void MakeForm3Grey();
    // The eight command buttons hidden for a screen image, the product label shown.
    void HideForm3Buttons();

    // 0 when the three present value entries are stored, 1 after a refusal.
    int16_t CheckPresentValueEntries();
    void CalculatePresentValue();

    // Any unload (the close box included) gives the case window back.
    void Form_Unload(int& cancel) override;

    // The largest typed award whose figures the income columns show whole.
    static constexpr double LargestAward = 999'999'999;
    // The text of the typed award last applied, whatever the box holds since.
    const QString& AcceptedAward() const { return acceptedAward_; }

protected:
    void AfterCaptionPass() override;

private:
    void ChangeAward_Click();
    void UseSuggested_Click();
    // A run on the award now chosen; one whose figures no number holds
    // brings back the award in force before, with a message.
    void RunOrPutBack(const QString& acceptedBefore, const QString& modifiedBefore);
    void PresentValueButton_Click();
    void PVHelp_Click();
    void ReturnToDataCommand_Click();
    void PrintScreenImage_Click();
    void OpenCalculator(const QString& window);
    std::vector<VbControl*> imageSurfaces() const;
    // The text of the award accepted last, put back when a later one is refused.
    QString acceptedAward_;
};
