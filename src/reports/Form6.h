#pragma once
#include "ui/VbForm.h"

// "Print Screen Images": the captured window as a landscape and a portrait
// thumbnail; prints it in either orientation or is cancelled, and on every
// way out gives the source window back.
class Form6 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form6";
    Form6();

    VbFrame* Frame1; // landscape
    VbPictureBox* Picture1;
    VbButton* Command1;
    VbFrame* Frame2; // portrait
    VbPictureBox* Picture2;
    VbButton* Command3;
    VbFrame* Frame3; // commands
    VbButton* Command4;
    VbButton* Command2;
    VbFrame* Frame4; // brand
    VbLabel* lblVersion;
    VbLabel* lblCompanyProduct;
    VbImage* imgLogo;
    VbPictureBox* Picture3;

    // The full capture into Picture3 and its thumbnails into Picture1 and Picture2.
    void setCapture(const QPixmap& picture);

    void Form_Unload(int& cancel) override;

private:
    void printImage(bool landscape);
};
