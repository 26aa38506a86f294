#pragma once
#include "common/Variant.h"
#include "ui/VbForm.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The case window "ENTER CASE DATA": every entry of the case proper, the
// panels that follow the custody choice and the counts of children, the
// party roles and tax areas, and the program's menu bar. It is loaded once
// and hidden, never destroyed, while other windows are shown.
class Form1 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form1";
    Form1();

    // Case Status
    VbFrame* Frame4;
    VbLabel* Label11;
    VbTextBox* ClaimantName;
    VbLabel* NumChildLabel;
    VbTextBox* NumChild;
    VbLabel* NumMinorLabel;
    VbTextBox* NumMinor;
    VbLabel* Label2;
    VbTextBox* YrsMarriage;
    VbLabel* Label3;
    VbTextBox* ClaimAge;
    VbLabel* Label5;
    VbTextBox* EdSkillScore;
    VbButton* EdSkillsCommand;
    VbLabel* ClaimLabel;
    VbOptionButton* MomOption;
    VbOptionButton* DadOption;
    VbOptionButton* SameSexOption;
    VbFrame* Frame11;
    VbLabel* Label30;
    VbOptionButton* PlaintiffOption;
    VbOptionButton* DefendantOption;

    // Family Custodial Status
    VbFrame* Frame1;
    VbOptionButton* SharedOption;
    VbOptionButton* NoMinorOption;
    VbOptionButton* ThirdOption;
    VbOptionButton* CustodialOption;
    VbOptionButton* NonCustodialOption;
    VbOptionButton* SplitOption;
    VbFrame* ShareFrame;
    VbLabel* Label16;
    VbLabel* Label18;
    VbLabel* Label17;
    VbLabel* Label19;
    VbLabel* Label8;
    VbTextBox* ClaimDays;
    VbTextBox* PercentOfTimeValue;
    VbLabel* Label12;
    VbTextBox* PayerDays;
    VbTextBox* PayerPerCent;
    VbFrame* SplitFrame;
    VbLabel* ClaimantPossession;
    VbTextBox* ClaimantPossessionSplit;
    VbLabel* OtherPossession;
    VbTextBox* OtherPossessionSplit;
    VbFrame* ThirdFrame;
    VbOptionButton* SepHouseOption;
    VbOptionButton* SameHouseOption;
    VbButton* SharedCalc;
    VbButton* Estim;
    VbLabel* Label29;
    VbTextBox* CaseNumber;

    // Child Care And Health Insurance
    VbFrame* Frame9;
    VbLabel* ClaimDayCareLabel;
    VbTextBox* ClaimDayCare;
    VbLabel* ClaimHealthCareLabel;
    VbTextBox* ClaimHealthCare;
    VbLabel* ClaimHealthCareLabel2;
    VbLabel* ClaimCareLabel;
    VbTextBox* ClaimNumCare;
    VbLabel* OtherDayCareLabel;
    VbTextBox* OtherDayCare;
    VbLabel* OtherHealthCareLabel;
    VbTextBox* OtherHealthCare;
    VbLabel* OtherHealthCareLabel2;
    VbLabel* PayerCareLabel;
    VbTextBox* PayerNumCare;
    VbFrame* ThirdCareFrame;
    VbLabel* ThirdHealthLabel1;
    VbTextBox* ThirdHealthCare;
    VbLabel* ThirdHealthLabel2;
    VbLabel* ThirdDayCareLabel;
    VbTextBox* ThirdDayCare;
    VbLabel* ThirdNumLabel;
    VbTextBox* ThirdNumCare;

    // Caregiver Characterization
    VbFrame* CharacterizationFrame;
    VbOptionButton* CharOption1;
    VbOptionButton* CharOption2;
    VbOptionButton* CharOption3;

    // Child Support
    VbFrame* Frame7;
    VbLabel* CSLabel;
    VbLabel* Label26;
    VbTextBox* ChildSupport;
    VbLabel* CSLabel2;
    VbLabel* Label27;
    VbTextBox* ChildSupport2;
    VbButton* ChildSupportButton;
    VbButton* ClearData;

    // Alimony entries
    VbFrame* Frame8;
    VbOptionButton* OptionTaxedToPayer;
    VbOptionButton* OptionTaxedToPayee;
    VbButton* AlimonyButton;
    VbFrame* TradeMark;
    VbLabel* TradeMarkName;
    VbLabel* TradeMarkVersion;

    // Claimant's Income And Tax Status
    VbFrame* Frame3;
    VbLabel* Label7;
    VbTextBox* ClaimGrossInc;
    VbButton* EnterClaimIncome;
    VbFrame* Frame5;
    VbOptionButton* ClaimSingle;
    VbOptionButton* ClaimHeadHouse;
    VbOptionButton* ClaimMarried;
    VbOptionButton* ClaimMFJ;
    VbCheckBox* ClaimItemizedCheck;
    VbCheckBox* ClaimSelfCheck;
    VbLabel* Label1;
    VbTextBox* ClaimDependents;
    VbLabel* Label9;
    VbTextBox* ClaimDepend17;
    VbLabel* Label13;
    VbLabel* Label21;
    VbComboBox* ClaimStateTaxCombo;
    VbTextBox* ClaimStateTax;
    VbLabel* Label6;
    VbLabel* Label20;
    VbComboBox* ClaimLocalTaxCombo;
    VbTextBox* ClaimLocalTax;
    VbFrame* Frame13;
    VbCheckBox* ClaimantSecondFamily;
    VbLabel* ClaimSecondLabel;
    VbTextBox* ClaimantSecondMinors;
    VbTextBox* ClaimantStepChild;

    // Other's Income And Tax Status
    VbFrame* Frame2;
    VbLabel* Label4;
    VbTextBox* PayGrossInc;
    VbButton* EnterPayerIncome;
    VbFrame* Frame6;
    VbOptionButton* PayerSingle;
    VbOptionButton* PayerHeadHouse;
    VbOptionButton* PayerMarried;
    VbOptionButton* PayerMFJ;
    VbCheckBox* PayerItemizedCheck;
    VbCheckBox* PayerSelfCheck;
    VbLabel* Label15;
    VbTextBox* PayerDependents;
    VbLabel* Label10;
    VbTextBox* PayerDepend17;
    VbLabel* Label14;
    VbLabel* Label22;
    VbComboBox* PayerStateTaxCombo;
    VbTextBox* PayerStateTax;
    VbLabel* Label24;
    VbLabel* Label23;
    VbComboBox* PayerLocalTaxCombo;
    VbTextBox* PayerLocalTax;
    VbFrame* Frame10;
    VbCheckBox* PayerSecondFamily;
    VbLabel* PayerSecondLabel;
    VbTextBox* PayerSecondMinors;
    VbTextBox* PayerStepChild;

    // Menu bar
    VbMenu* File;
    VbMenu* Save;
    VbMenu* Open;
    VbMenu* OpenUCSO;
    VbMenu* OpenUSSO;
    VbMenu* Quit;
    VbMenu* Print;
    VbMenu* PrintScreenImage;
    VbMenu* Print_Popup;
    VbMenu* PrinterSetup;
    VbMenu* SharedFormulaDefault;
    VbMenu* Squared;
    VbMenu* Cubed;
    VbMenu* Defaults;
    VbMenu* ChangeDefault;
    VbMenu* FolderDefault;
    VbMenu* LastLocation;
    VbMenu* UserDefault;
    VbMenu* Colors;
    VbMenu* Scaling;
    VbMenu* Tools;
    VbMenu* DB;
    VbMenu* FinCalc;
    VbMenu* IRA;
    VbMenu* AssetIndex;
    VbMenu* BV;
    VbMenu* CSFormula;
    VbMenu* Formula2021;
    VbMenu* Formula2025;
    VbMenu* View;
    VbMenu* About;
    VbMenu* UserManual;
    VbMenu* MCSFM;
    VbMenu* MCSFMSup;
    VbMenu* Links;
    VbMenu* CC320;
    VbMenu* VS;

    // Groups that may be left with nothing selected.
    VbOptionGroup CustodyOptions;
    VbOptionGroup ClaimFilingOptions;
    VbOptionGroup PayerFilingOptions;
    VbOptionGroup CaregiverOptions;

    // Public operations other windows and the case file run.
    void ClaimLocalTaxCombo_Click();
    void PayerLocalTaxCombo_Click();
    void ClaimStateTaxCombo_Click();
    void PayerStateTaxCombo_Click();
    void SharedCalc_Click();
    static void RemoveCurrencyChars(QString& entry);
    void CheckOptions();
    // The window turned white for its picture and back again.
    void MakeScreenWhite();
    void MakeScreenGrey();
    // A result window stands in the case's place: the case window hides, and
    // a parenting-time window its checks left open closes as its close box
    // does. Nights changed there meanwhile would reach the result's next
    // recomputation under the former averages.
    void HideForAResult();

    // The case checked in screen order and copied into the shared values.
    // Stop is 1; CheckDataEntry1 leaves its result empty to go on, the other
    // two give 0.
    Variant CheckDataEntry1();
    // The minor children as the check reads the two count boxes; false when
    // it would refuse them.
    bool MinorChildrenEntered(int16_t& minors) const;
    int16_t CheckDataEntry2();
    int16_t CheckDataEntry3();

    // Commands.
    void ChildSupportButton_Click();
    void AlimonyButton_Click();
    void ClearData_Click();
    void Quit_Click();
    void Form_QueryUnload(int& cancel, int unloadMode) override;

protected:
    void AfterCaptionPass() override;

private:
    void buildCaseStatus();
    void buildCustody();
    void buildCare();
    void buildSupportAndAlimony();
    void buildParty(bool claimant);
    void buildMenus();
    void connectHandlers();
    // "Print Screen Image", "Print Income Popup" and "Printer Setup" (reports/CaseWindowPrinting.cpp).
    void connectPrintCommands();

    void NumChild_Change();
    void NumMinor_Change();
    void RoleOption_Click();
    void PossessionSplit_Change(bool claimantBox);
    void SecondFamily_Click(bool claimant);
    void OptionTaxedToPayee_Click();
    void LocalTaxCombo_Click(bool claimant);
    void StateTaxCombo_Click(bool claimant);

    // Validation steps.
    Variant EntryError(const QString& message, VbControl* focus, bool beep);
    Variant SecondFamilyCheck();
    bool FilingStatusWarnings();
    bool CareCreditCheck(bool claimant);
    void AskToQuit();

    // What the run buttons do after their validation.
    void RunChildSupportAfterValidation();
    void RunAlimonyAfterValidation();

    // The parenting-time window's side of the counts.
    void LayOutChildFrames(int children);
    void RecomputeParentingTiers();
    void ShowParentingWindowWithFocus();

    // Panels.
    void ShowChildSupportPanel();
    void HideChildSupportPanel();
    void SetParentingTimePanel(bool shown);
    void SetNonparentPanel(bool shown);
    void SetCaregiverOptions(bool shown);
    void HideParentingTimePanel();
    void ShowParentingTimePanel();
    void ShowNonparentPanel();
    void HideNonparentPanel();
    void ShowSplitPanel();
    void HideSplitPanel();
    void ShowCaregiverOptions();
    void HideCaregiverOptions();
    void SetNoMinorsMode();
    void SetMinorsMode();
    void ShowRoleControls(bool show);
};

// The city list of both city combos, sorted, and a party's class code of a
// list entry; nothing for a text not in the list.
const QStringList& CityTaxAreas();
std::optional<QString> CityTaxCode(const QString& entry, bool claimant);

// The parenting-time window's six child frames for a number of minors:
// captions and which are shown; nothing (frames unchanged) for 0 or less.
struct ChildFrameLayout {
    std::array<QString, 6> captions;
    std::array<bool, 6> shown {};
};
std::optional<ChildFrameLayout> ChildFrameLayoutFor(int children);

// The composed refusal of a care-credit count that the overnights do not
// support: children above half the year, at exactly half with the party
// richer, at exactly half with the other party richer, and the count entered.
QString CareCreditMessage(bool claimant, int above, int tiedRicher, int tiedPoorer, int entered);

// Clearing a case: one reset of one control, by window and control name, in
// the order the clear runs them.
struct ClearReset {
    enum class Action { Text, ComboText, Select, Unselect, Check, Uncheck, Show, Hide };
    QString form;
    QString control;
    int index = -1;
    Action action = Action::Text;
    QString text;
};
const std::vector<ClearReset>& ClearCaseResets();
// The control a reset acts on; none while its window is not loaded.
VbControl* FindClearTarget(const ClearReset& reset);
void ApplyClearReset(const ClearReset& reset);
