#include "childsupport/SupportFormulaForms.h"

#include "app/Box.h"
#include "app/Form1.h"
#include "childsupport/Form5.h"
#include "childsupport/SupportDrawing.h"
#include "ui/Ui.h"

#include <QPointer>

namespace {

VbForm* loaded(const char* name) { return forms().find(QString::fromLatin1(name)); }

bool shown(const char* name)
{
    VbForm* f = loaded(name);
    return f && f->isVisible();
}

template <class T> T* caseWindowControl(const char* name)
{
    return forms().get<Form1>().ctl<T>(QString::fromLatin1(name));
}

// The payer dialog's option for size k; a dialog not loaded is read as a
// newly loaded one, with the other party selected everywhere.
bool payerOption(const char* name, int k, bool whenNotLoaded)
{
    VbForm* dialog = loaded("Form22");
    if (!dialog)
        return whenNotLoaded;
    auto* option = dialog->ctl<VbOptionButton>(QString::fromLatin1(name), k);
    return option ? option->Value() : whenNotLoaded;
}

class SupportFormulaForms final : public SupportWindows {
public:
    QString NewClaimNet() override
    {
        // The typed nets live only in the result window; closed, nothing is typed.
        auto* f = static_cast<Form5*>(loaded(Form5::FormName));
        return f ? f->NetInForce(true) : QString();
    }
    QString NewOtherNet() override
    {
        auto* f = static_cast<Form5*>(loaded(Form5::FormName));
        return f ? f->NetInForce(false) : QString();
    }
    bool OtherOMS(int k) override { return payerOption("OtherOMS", k, true); }
    bool ClaimOMS(int k) override { return payerOption("ClaimOMS", k, false); }
    bool DefendantOption() override
    {
        auto* option = caseWindowControl<VbOptionButton>("DefendantOption");
        return option && option->Value();
    }
    void SetChildSupport(const QString& text) override
    {
        if (auto* box = caseWindowControl<VbTextBox>("ChildSupport"))
            box->setText(text);
    }
    void SetChildSupport2(const QString& text) override
    {
        if (auto* box = caseWindowControl<VbTextBox>("ChildSupport2"))
            box->setText(text);
    }
    bool Form5Visible() override { return shown("Form5"); }
    bool Form3Visible() override { return shown("Form3"); }
    void ShowResultForQuestion() override
    {
        const QPointer<Form5> result = &forms().get<Form5>();
        result->Show();
        // Lets the result window paint before the question covers it.
        WaitUntilPainted(result, 250);
        // Closed in that instant, it has given the case window back: the
        // question then comes up over the case window.
        if (result && result->isVisible())
            forms().get<Form1>().HideForAResult();
    }
    int Ask(const QString& text, int style, const QString& title) override { return ShowMessage(text, style, title); }
    void DrawSupportWorksheet() override { ::DrawSupportWorksheet(); }
    void DrawNonparentWorksheet() override { ::DrawNonparentWorksheet(); }
    void FillUCSOAmounts() override { ::FillUCSOAmounts(); }
    void FillAddendumAmounts() override { ::FillAddendumAmounts(); }
};

} // namespace

void UseSupportFormulaForms()
{
    static SupportFormulaForms windows;
    SetSupportWindows(&windows);
}

void ShowResultOverCaseWindow()
{
    forms().get<Form5>().Show();
    forms().get<Form1>().HideForAResult();
}

void CopyCaseNameToResult()
{
    Form5& result = forms().get<Form5>();
    Form1& caseWindow = forms().get<Form1>();
    auto text = [&caseWindow](const char* name) {
        auto* box = caseWindow.ctl<VbTextBox>(QString::fromLatin1(name));
        return box ? box->Text() : QString();
    };
    result.ClaimantName->setText(u' ' + text("ClaimantName"));
    result.CaseNumber->setText(u' ' + text("CaseNumber"));
}
