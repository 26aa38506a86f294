#pragma once
// Shared values of start-up, the case window and the screen fitting. Members
// keep the program's names and stated types (amounts float, 16-bit counts
// int16_t, loosely typed values Variant); every member has its start value here.
#include "common/VbColor.h"
#include "common/Variant.h"
#include <QString>
#include <array>
#include <cstdint>

struct StartupValues {
    // Screen metrics and scales, single precision, left by the last fitting.
    float ScreenTwipsPerPixelX = 15;
    float ScreenTwipsPerPixelY = 15;
    float ScreenWidthPixels = 800;
    float ScreenHeightPixels = 600;
    float HorizontalScale = 1;
    float VerticalScale = 1;
    float FontScale = 1;

    VbColor FormGreyColor = VbColor(14215661);

    int16_t ClaimIncomeColumnsShifted = 0;
    int16_t PayerIncomeColumnsShifted = 0;
    QString ReasonableCoverageDisplay;
    QString ClaimPaidToLabel;
    QString PayerPaidToLabel;
    int16_t CourtLinkNoteShown = 0;

    int16_t MessageBoxResult = 0;
    int16_t QuitConfirmed = 0;
    int16_t CalculatorCaller = 0;
    int16_t ScreenImageSource = 0;
    QString PreviewReturnForm;
    // The data folder the file dialogs start in ("DataLoc" when read last).
    QString DataFolder;

    QString UCSOFriendMode;
    QString USSOFriendMode;
    QString UCSOSheetSize;
    QString USSOSheetSize;

    // Counts of the case window read by parenting time and the formula.
    int16_t MinorChildren = 0;
    int16_t WorkingChildCount = 0;
    float ClaimTimeShare = 0;

    // Case values the child support formula reads (copied by the case
    // window's validation). Monthly amounts.
    QString CustodyCode;
    float ClaimChildCare = 0;
    float PayerChildCare = 0;
    float ClaimHealthPremium = 0;
    float PayerHealthPremium = 0;
    float NonparentChildCare = 0;
    float NonparentInsurance = 0;
    // 1 nobody, 2 the claimant, 3 the other party, 4 both have a second family.
    int16_t SecondFamilyStatus = 0;
    int16_t ClaimSecondFamilyMinors = 0;
    int16_t PayerSecondFamilyMinors = 0;

    // Case window: the party roles and the city tax classes its handlers set.
    QString ClaimParentLabel;
    QString PayerParentLabel;
    QString ClaimLocalTaxCode;
    QString PayerLocalTaxCode;

    // Case values the case window's validation copies from its entries.
    int16_t ChildrenBorn = 0;
    float ClaimAverageNights = 0;
    float PayerAverageNights = 0;
    QString ClaimFilingStatus;
    QString PayerFilingStatus;
    int16_t ClaimStateExemptions = 0;
    int16_t PayerStateExemptions = 0;
    int16_t ClaimChildrenUnder17 = 0;
    int16_t PayerChildrenUnder17 = 0;
    float ClaimStateTaxAmount = 0;
    float ClaimLocalTaxAmount = 0;
    float PayerStateTaxAmount = 0;
    float PayerLocalTaxAmount = 0;
    int16_t ClaimCareCreditChildren = 0;
    int16_t PayerCareCreditChildren = 0;
    QString ChildCarePaid;
    // The alimony entries.
    float ClaimantAge = 0;
    float YearsOfMarriage = 0;
    int16_t CaregiverCode = 0;
    float SkillScore = 0;
    float ClaimChildSupport = 0;
    float PayerChildSupport = 0;
    QString AwardModified;
    QString UnallocatedRequested;
    // 2 taxed to the payer, 0 to the payee.
    int16_t AlimonyTaxTreatment = 0;
};
