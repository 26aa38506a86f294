#include "childsupport/Form22.h"

#include "app/Fitting.h"
#include "childsupport/ChildSupport.h"
#include "childsupport/Form5.h"
#include "common/SharedValues.h"
#include "reports/FormVS.h"

namespace {

QString sizeWords(int k)
{
    switch (k) {
    case 1:
        return QStringLiteral("Is 1 Minor Child");
    case 6:
        return QStringLiteral("Are 6 or More Minor Children");
    default:
        return QStringLiteral("Are %1 Minor Children").arg(k);
    }
}

} // namespace

QString OMPayerFrameCaption(int k)
{
    static const char* const captions[] = { "One Minor Child", "Two Minor Children", "Three Minor Children",
        "Four Minor Children", "Five Minor Children", "Six Or More Minor Children" };
    return QString::fromLatin1(captions[std::clamp(k, 1, 6) - 1]);
}

Form22::Form22()
    : VbForm(QStringLiteral("Form22"))
{
    clientDesign = true;
    setDesign(0, 0, 7155, 4845);
    centred = true;
    setCaption(QStringLiteral("Select Payer Of The Ordinary Medical Supplement"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);
    closeOnEscape();

    static constexpr float tops[] = { 30, 720, 1410, 2100, 2790, 3480 };
    for (int k = 1; k <= 6; ++k) {
        VbFrame* frame = add<VbFrame>(
            CtlSpec { QStringLiteral("ShareFrame"), k - 1, { 60, tops[k - 1], 7050, 660 }, 8.25f, true },
            OMPayerFrameCaption(k));
        ShareFrame[std::size_t(k - 1)] = frame;
        auto option = [&](const char* name, float left, const QString& caption) {
            auto* o = add<VbOptionButton>(
                CtlSpec { QString::fromLatin1(name), k, { left, 210, 3315, 375 }, 8.25f, false, frame }, caption);
            o->setFontName(QStringLiteral("MS Sans Serif"));
            return o;
        };
        ClaimOMS[std::size_t(k)]
            = option("ClaimOMS", 120, QStringLiteral("Claimant Pays The OM Supplement When There ") + sizeWords(k));
        OtherOMS[std::size_t(k)]
            = option("OtherOMS", 3540, QStringLiteral("Other Party Pays The OM Supplement When There ") + sizeWords(k));
        OtherOMS[std::size_t(k)]->setValue(true);
    }
    ShareFrame[5]->setVisible(false);

    Apply = add<VbButton>(CtlSpec { QStringLiteral("Apply"), -1, { 480, 4200, 2760, 540 }, 8.25f, true },
        QStringLiteral("Apply Selected Payer Of  The OM Supplement"));
    Cancel = add<VbButton>(CtlSpec { QStringLiteral("Cancel"), -1, { 3780, 4200, 2760, 540 }, 8.25f, true },
        QStringLiteral("Restore Payer Of OM Supplement To Default"));
    Apply->onClick([this]() { Apply_Click(); });
    Cancel->onClick([this]() { Cancel_Click(); });
}

void ForgetOMPayerChoices()
{
    if (VbForm* dialog = forms().find(QString::fromLatin1(Form22::FormName));
        dialog && dialog->Name() == QLatin1String(Form22::FormName))
        Unload(*dialog);
    shared().OMPayerChosen = 0;
}

void Form22::Apply_Click()
{
    for (int k = 1; k <= 6; ++k)
        applied_[std::size_t(k)] = ClaimOMS[std::size_t(k)]->Value();
    shared().OMPayerChosen = 1;
    ApplySupportFormula();
    ForgetFiguresOfTheFormerSupport();
    Hide();
}

void Form22::Cancel_Click()
{
    Unload(*this);
    auto& s = shared();
    s.OMPayerChosen = 0;
    s.OMQuestionOtherPaysBase = 1;
    s.OMQuestionClaimPaysBase = 1;
    s.OMQuestionZeroBase = 1;
    s.OMQuestionSpare = 1;
    ApplySupportFormula();
    ForgetFiguresOfTheFormerSupport();
}

void Form22::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode != 0)
        return;
    // Closed by its box: nothing runs, and the options go back to what the
    // formula is using, so the dialog never shows a choice not in force.
    cancel = 1;
    for (int k = 1; k <= 6; ++k) {
        if (applied_[std::size_t(k)])
            ClaimOMS[std::size_t(k)]->setValue(true);
        else
            OtherOMS[std::size_t(k)]->setValue(true);
    }
    Hide();
}

void SelectOMPayer()
{
    auto& s = shared();
    if (s.CustodyCode == QStringLiteral("ThirdSepHouse"))
        return;
    if (!IsFormLoaded(QString::fromLatin1(Form22::FormName)))
        ApplyFormSettings(forms().get<Form22>());
    Form22& dialog = forms().get<Form22>();
    const int n = s.MinorChildren;
    if (n >= 1) {
        for (int i = 0; i < 6; ++i) {
            const bool shown = n >= 6 || i < n;
            dialog.ShareFrame[std::size_t(i)]->setCaption(shown ? OMPayerFrameCaption(i + 1) : QString());
            dialog.ShareFrame[std::size_t(i)]->setVisible(shown);
        }
    }
    dialog.Show(true);
}
