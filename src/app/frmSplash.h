#pragma once
#include "ui/VbForm.h"

// The splash window: shown while start-up runs, then its three buttons decide.
class frmSplash : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "frmSplash";
    frmSplash();

    VbFrame* Frame1;
    VbLabel* lblVersion;
    VbLabel* lblProductName;
    VbLabel* Label1;
    VbLabel* Label2;
    VbLabel* lblCompanyProduct;
    VbImage* imgLogo;
    VbLabel* Label3;
    VbLabel* LoadLabel;
    VbButton* Command3;
    VbButton* Command2;
    VbButton* Command1;

    // The version page; its query carries the version shown on this window.
    static QString versionPageAddress();

    void Form_QueryUnload(int& cancel, int unloadMode) override;
};
