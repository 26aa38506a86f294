#pragma once
// "Find Text": finds a text in the preview's document and lays a red box
// over the hit. Modal over the preview; where the search stands outlives it.
#include "ui/VbForm.h"

#include <array>

class FormFind : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "FormFind";
    FormFind();

    VbFrame* Frame1;
    VbLabel* Label1;
    VbTextBox* txtFind;
    std::array<VbButton*, 2> btnFind;
    VbButton* Exit;

    void btnFind_Click(int index);
    void Exit_Click();
    void Form_Unload(int& cancel) override;
    // Enter in the text box: "Find First" for a text not yet searched from
    // this dialog, "Find Next" for the same text again.
    void txtFind_Enter();

private:
    // Moves the dialog off a hit it stands over, to another corner of the preview.
    void keepClearOf(const QRect& hit, const QRect& preview);
    QString searched_;
};
