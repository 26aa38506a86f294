#pragma once
// What sets the claimant's income window (Form12) and the other party's
// (Form13) apart: names, captions, places, and the behaviour that differs.
#include "income/IncomeValueNames.h"

#include <QString>
#include <array>

struct IncomeTwin {
    int party; // 0 claimant, 1 other party
    const char* formName;
    QString caption;
    float width; // client width, twips
    float tabLeft, tabTop, tabHeight;
    QString page1Caption;

    // Names: box prefix ("Claim" / "Payer"), row captions ("LabelC" / "LabelP"),
    // age boxes ("Claimant" / "Other"), Michigan age-67 boxes ("Claim" / "Other").
    const char* prefix;
    const char* rowLabelPrefix;
    const char* agePrefix;
    const char* sdPrefix;
    // Containers: page 0 and page 3 frames, the adjustments box, then the
    // ages, EIC, other credits and child tax credit boxes of page 2.
    const char* grossFrame;
    const char* allowableFrame;
    const char* adjustmentsBox;
    const char* agesBox;
    const char* eicBox;
    const char* creditsBox;
    const char* ctcBox;
    // PictureReal lies inside the ages box (Form13), else on page 2 itself.
    bool realInsideAgesBox;
    const char* iraCaptionName;
    const char* stateTaxNoteName;
    const char* mortgageNoteName;

    // Case window controls of the party.
    const char* mfjOption;
    const char* itemizedCheck;
    const char* selfCheck;
    const char* grossIncomeBox;

    // Behaviour.
    // Form13 holds ChangeTab; Form12 calls Form13's.
    bool ownsChangeTab;
    // Form13 reads its no-limit box as an amount; Form12 only zeroes the value.
    bool noLimitReadsAmount;

    // Page 0 tops of the fifteen rows (display order) and of the total row.
    std::array<float, 16> rowTops;
    float totalHeight;
    float businessButtonLeft;
    float businessLabelLeft, pensionLabelLeft;
    // Column 1 boxes of rows at another left (Form12: 9750 for ST, LT, Military).
    float narrowColumn1Left;
    // Page 3 row tops and the party's column left.
    std::array<float, 7> deductionTops;
    float deductionLeft;

    std::array<QString, 15> rowCaptions; // display order
    std::array<QString, 7> deductionCaptions;
    QString partyLabel;     // MFJLabel1 / MFJLabel5
    QString mfjLabel3, mfjLabel4;
    QString repPayee;
    QString label10;
    QString iraCaption, otherAdjustCaption, text2, text3, selfFrameCaption;
    QString label13, age65, spouseAge65, standard, itemized, noLimitText;
    QString label14, eicNone, eicOne, eicTwo, eicThree;
    QString label16;
    QString realSD;
    QString label3, sd4652, sd;
    QString imputedParty, imputeCaption;
};

const IncomeTwin& ClaimIncomeTwin();
const IncomeTwin& PayerIncomeTwin();
