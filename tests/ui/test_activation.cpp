#include "ScriptedUi.h"

#include <gtest/gtest.h>

namespace {
class ActivationWindow : public VbForm {
public:
    explicit ActivationWindow(const QString& name) : VbForm(name) { setDesign(0, 0, 6000, 3000); }
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

TEST(Activation, ModalShowingActivatesAndTheReturnActivatesTheWindowBelow)
{
    ScriptedUi& u = freshUi();
    auto& owner = *new ActivationWindow(QStringLiteral("Owner"));
    auto& dialog = *new ActivationWindow(QStringLiteral("Dialog"));
    // The dialog opens a second dialog while it is shown.
    u.modalActions.push_back([&dialog](VbForm& f) {
        EXPECT_EQ(&f, &dialog);
        EXPECT_EQ(dialog.activations, 1);
        dialog.Hide();
    });
    u.modalActions.push_front([&dialog](VbForm&) { dialog.Show(true); });
    owner.Show(true);
    EXPECT_EQ(owner.activations, 2); // on showing, and on the dialog's return
    EXPECT_EQ(dialog.activations, 1);

    // Shown again after it was hidden: active again.
    owner.Show(true);
    EXPECT_EQ(owner.activations, 3);

    // Activation of the window that is already active runs nothing.
    forms().activate(owner);
    forms().activate(owner);
    EXPECT_EQ(owner.activations, 4);
    delete &dialog;
    delete &owner;
    EXPECT_EQ(forms().active(), nullptr);
}
}
