#pragma once
// The child support result window "RECOMMENDED CHILD SUPPORT": the
// worksheet pictures, the two typed-over nets and the case name and number.
#include "ui/VbForm.h"

class Form5 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form5";
    Form5();

    VbFrame* Frame1;
    VbPictureBox* Picture5;
    VbLabel* Label1;
    VbTextBox* NewClaimNet;
    VbFrame* Frame2;
    VbPictureBox* Picture6;
    VbLabel* Label2;
    VbTextBox* NewOtherNet;
    VbFrame* Frame9;
    VbTextBox* ClaimantName;
    VbTextBox* CaseNumber;
    VbFrame* Frame6;
    VbPictureBox* Picture7;
    VbFrame* Frame7;
    VbPictureBox* Picture2;
    VbFrame* Frame5;
    VbPictureBox* Picture1;
    VbFrame* Frame10;
    VbPictureBox* Picture3;

    // Any unload (the close box included) gives the case window back.
    void Form_Unload(int& cancel) override;
};
