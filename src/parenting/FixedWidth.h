#pragma once
// The side windows that live all run keep their design width and are never
// left maximised: activation and every resize set them back.
class VbForm;

void KeepNormalWidth(VbForm& form, float designWidth, bool& settling);
