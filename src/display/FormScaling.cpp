/*
 * Builds a small dialog whose text box feeds one stored setting through two buttons. Apply turns
 * the text into a number, replaces one outside the limits and stores the result; Reset stores "1"
 * whatever the box holds. Neither button closes the dialog or refits a window. The opening
 * function fits the dialog before it is shown.
 */
#include "display/FormScaling.h"

#include "app/Fitting.h"
#include "common/Numbers.h"
#include "common/Settings.h"

namespace {
// Both buttons write under this one key, so the last one pressed decides the stored value.
const QString kMonAdj = QStringLiteral("MonAdj");
}

FormScaling::FormScaling() : VbForm(QStringLiteral("FormScaling"))
{
    clientDesign = true;
    setDesign(120, 465, 5160, 3855);
    setCaption(QStringLiteral("Program Display Scaling"));
    setBackColor(VbColor(0x404040));
    // Closing keeps nothing that Apply did not store: a Cancel.
    closeOnEscape();

    // Each frame is added before the controls placed in it, because their CtlSpec takes the
    // frame's pointer, which is not set until add returns.
    Scaling = add<VbFrame>(CtlSpec{QStringLiteral("Scaling"), -1, {90, 60, 4965, 1185}, 9.75f, true},
        QStringLiteral("Scaling Adjustment"));
    Scaling->setForeColor(VbColor(0xFF0000));
    Adjustment = add<VbTextBox>(
        CtlSpec{QStringLiteral("Adjustment"), -1, {4380, 300, 435, 375}, 8.25f, false, Scaling}, QStringLiteral("1"));
    Label1 = add<VbLabel>(CtlSpec{QStringLiteral("Label1"), -1, {120, 270, 4095, 795}, 8.25f, false, Scaling},
        QStringLiteral("To change the scaling factor, enter a decimal value between .5 and 1.  An entry of 1 results in "
                       "no scaling. An entry of .5 will reduce the area of your monitor used by 50%."));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Scaling2 = add<VbFrame>(CtlSpec{QStringLiteral("Scaling2"), -1, {120, 1320, 4965, 915}, 8.25f}, QString());
    ApplyScaling = add<VbButton>(CtlSpec{QStringLiteral("ApplyScaling"), -1, {90, 210, 2745, 585}, 8.25f, true, Scaling2},
        QStringLiteral("Apply Scaling at Next Start-up of This Program"));
    ReSetScaling = add<VbButton>(CtlSpec{QStringLiteral("ReSetScaling"), -1, {3120, 210, 1575, 585}, 8.25f, true, Scaling2},
        QStringLiteral(" Reset Scaling to Default"));

    // Stands below both frames: the second ends at 1320 + 915 = 2235, and this box runs from 2280
    // to 3765, inside the design height of 3855.
    Scale = add<VbTextArea>(CtlSpec{QStringLiteral("Scale"), -1, {120, 2280, 4965, 1485}},
        QStringLiteral("This tool is primarily provided for those running the program on wide-screen high-resolution "
                       "monitors where you want the program to use less monitor real estate. With this tool, you can "
                       "scale down the height and width of the program display. Scaling will not occur on all program "
                       "forms until you exit and restart the program. Scaling will be saved and remain in place until "
                       "changed.\n"));

    ApplyScaling->onClick([this]() { ApplyScaling_Click(); });
    ReSetScaling->onClick([this]() { ReSetScaling_Click(); });
}

void FormScaling::ApplyScaling_Click()
{
    // Out of range becomes no scaling, not the nearest bound; nothing is refitted now.
    Adjustment->setText(NumberText(Val(Adjustment->Text())));
    // Each check reads the box again, so 0.3 becomes 1 here and then passes the next check, while
    // 2 passes here and is replaced there. The limits 0.5 and 1 themselves are kept.
    if (Val(Adjustment->Text()) < 0.5) Adjustment->setText(QStringLiteral("1"));
    if (Val(Adjustment->Text()) > 1) Adjustment->setText(QStringLiteral("1"));
    // Stores the text as corrected above, so the setting and the box agree.
    SaveSetting(Prefs::ProgramApp, Prefs::Section, kMonAdj, Adjustment->Text());
}

void FormScaling::ReSetScaling_Click()
{
    // Takes effect in the settings at once, with no Apply needed afterwards.
    SaveSetting(Prefs::ProgramApp, Prefs::Section, kMonAdj, QStringLiteral("1"));
    Adjustment->setText(QStringLiteral("1"));
}

void OpenScalingDialog()
{
    FormScaling& dialog = forms().get<FormScaling>();
    // Must come before the modal Show, which does not return until the dialog is closed.
    ApplyFormSettings(dialog);
    dialog.Show(true);
}
