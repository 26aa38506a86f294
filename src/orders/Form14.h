#pragma once
// "Preparer's Name and Office": the preparer's and the court's defaults. It
// has no buttons; closing it saves its values and writes the attorney and
// court blocks into the order sheets.
#include "ui/VbForm.h"

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

class Form14 : public VbForm {
public:
    static constexpr const char* FormName = "Form14";
    Form14();

    VbFrame* Frame1;
    VbFrame* Frame2;
    VbFrame* Frame3;
    VbLabel* Label4;
    VbTextBox* PreparerName;
    VbTextBox* PreparerOffice;
    VbTextBox* PreparerBar;
    VbTextBox* PreparerPhone;
    VbTextBox* PreparerAddress1;
    VbTextBox* PreparerAddress2;
    VbTextBox* PreparerCircuit;
    VbTextBox* PreparerCounty;
    VbTextBox* CourtAddress1;
    VbTextBox* CourtAddress2;
    VbTextBox* CourtFax;
    VbTextBox* CourtPhone;
    VbCheckBox* PrintNameCheck;
    VbCheckBox* PrintOfficeCheck;
    VbCheckBox* UCSONameCheck;
    VbOptionButton* PlaintiffCounsel;
    VbOptionButton* DefendantCounsel;
    VbCheckBox* UCSOCircuitCheck;
    VbCheckBox* PrintDateCheck;

    // The twelve boxes in the order their keys are stored.
    std::vector<VbTextBox*> boxes() const;
    // Each key the dialog saves, with the text it saves for what it shows.
    std::vector<std::pair<QString, QString>> savedTexts() const;
    // Notes the keys the store holds just as the dialog would save them.
    void NoteShownSettings();

    void Form_Unload(int& cancel) override;
    void UCSONameCheck_Click();
    void DefendantCounsel_GotFocus();

private:
    QHash<QString, QString> shown_;
};

// Opens the dialog filled from the stored settings; one already open comes
// to the front as it is.
void ShowPreparerDefaults();
