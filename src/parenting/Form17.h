#pragma once
// The overnight estimator: a yearly parenting schedule turned into one
// parent's overnights. It only shows the total; nothing goes into the case.
#include "parenting/Overnights.h"
#include "ui/VbForm.h"

#include <cstdint>
#include <vector>

class Form17 : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Form17";
    // Its code as the source of a screen image.
    static constexpr int16_t ImageSource = 17;
    Form17();

    VbFrame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7;
    VbLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    VbTextBox *SchoolWeeks, *SchoolNights;
    VbTextBox *XMassWeeks, *XMassNights;
    VbOptionButton *XMassCon, *XMassHalf, *XMassOther;
    VbTextBox *BreakWeeks, *BreakNights;
    VbOptionButton *BreakCon, *BreakHalf, *BreakOther;
    VbTextBox *SummerWeeks, *SummerConWeeks, *SummerNights;
    VbOptionButton *SummerCon, *SummerConPlus, *SummerHalf, *SummerOther;
    VbTextBox* OtherNights;
    VbTextBox* TotalNights;
    VbButton *Clear, *OvernightCalc;
    VbMenu* PrintMenu;
    VbMenu* PrintImage;

    // Puts the face colour back after a screen image.
    void MakeForm17Grey();

    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // What the screen image paints: frames, labels and options.
    std::vector<VbControl*> imageSurfaces() const;

private:
    void OvernightCalc_Click();
    void Clear_Click();
    void PrintImage_Click();
    VbTextBox* box(OvernightBox b) const;
    bool settling_ = false;
};
