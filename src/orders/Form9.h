#pragma once
// The on-screen Uniform Child Support Order, "Michign UCSO": a child window of
// the order container, built from its control table. Its controls are the
// order's data; other parts of the program read and write them by name.
#include "orders/Form9Table.h"
#include "orders/SheetWindow.h"

#include <QHash>

#include <array>

class Form9 : public SheetWindow {
public:
    static constexpr const char* FormName = "Form9";
    Form9();

    // Controls the sheet's own rules use.
    VbCheckBox* DeviationServed;
    VbCheckBox* Modified;
    VbCheckBox* Provisions;
    VbFrame* Frame2;
    VbFrame* Frame7;
    VbFrame* Frame13;
    std::array<VbTextArea*, 3> Reason;

    // Menus.
    VbMenu* File;
    VbMenu* SaveWorksheet;
    VbMenu* line1;
    VbMenu* OpenWorksheet;
    VbMenu* line3;
    VbMenu* Quit;
    VbMenu* Print;
    VbMenu* PreviewPrintWS;
    VbMenu* line2;
    VbMenu* NameOfFont;
    VbMenu* ChangeFont;
    VbMenu* Zoom;
    VbMenu* ZoomIn;
    VbMenu* line5;
    VbMenu* ZoomOut;
    VbMenu* Preparer;
    VbMenu* ChangeMargin;

    void PreviewPrintWS_Click() { PreviewCommand(); }
    void ChangeFont_Click() { FontCommand(); }
    void ZoomIn_Click() { ReduceCommand(); }
    void ZoomOut_Click() { FullCommand(); }

private:
    void deviationClicked(VbCheckBox* clicked, VbCheckBox* first, VbCheckBox* second);
    void coverChanged(VbFrame* cover);

    // Each covered box's own Tab stop, by cover, kept while the cover shows.
    QHash<VbFrame*, QHash<QWidget*, Qt::FocusPolicy>> coveredFocus_;
};

// The sentence the reduction measures an empty or narrow "Other" text by.
inline const char* const kUCSOReduceSample = kOrderReduceSample;
