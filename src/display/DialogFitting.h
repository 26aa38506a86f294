#pragma once
class VbForm;
// Fits a dialog like ApplyFormSettings, but scales the window's Left, adjusts
// every window, and moves each control's Left by FontScale after its size.
void ApplyDialogSettings(VbForm& form);
