#include "display/Form20.h"

#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"

namespace {
QString buttonSetting(const char* key)
{
    return GetSetting(Prefs::ButtonApp, Prefs::Section, QString::fromLatin1(key));
}

// A colour saved as signed decimal text; a text that is no number leaves the sample.
void setSample(VbPictureBox* sample, const QString& text)
{
    if (IsNumeric(text)) sample->setBackColor(VbColor(static_cast<uint32_t>(CLngHalfEven(Val(text)))));
}

bool readsTrue(const QString& text)
{
    if (text.trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    return IsNumeric(text) && Val(text) != 0;
}
}

Form20::Form20() : VbForm(QStringLiteral("Form20"))
{
    setDesign(0, 0, 6885, 4680);
    centred = true;
    setCaption(QStringLiteral("Button Color Picker"));
    setBackColor(VbColor(0x404040));
    auto frame = [this](const char* name, TwipsRect r, const char* caption) {
        return add<VbFrame>(CtlSpec{QString::fromLatin1(name), -1, r, 9.75f, true}, QString::fromLatin1(caption));
    };
    auto sample = [this](const char* name, TwipsRect r, VbControl* in) {
        return add<VbPictureBox>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, false, in});
    };
    auto option = [this](const char* name, TwipsRect r, VbControl* in, const char* caption) {
        return add<VbOptionButton>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, false, in}, QString::fromLatin1(caption));
    };
    Frame5 = frame("Frame5", {90, 120, 6705, 1575}, "Select Button Colors");
    Picture1 = sample("Picture1", {1530, 360, 255, 315}, Frame5);
    Picture2 = sample("Picture2", {3750, 360, 255, 315}, Frame5);
    Picture3 = sample("Picture3", {5910, 360, 255, 315}, Frame5);
    Frame1 = frame("Frame1", {90, 1770, 6705, 1905}, "Select Button Style");
    Option1 = option("Option1", {390, 780, 1500, 255}, Frame1, "Themed");
    Option2 = option("Option2", {2550, 810, 1500, 255}, Frame1, "Standard");
    Option3 = option("Option3", {4860, 780, 1500, 255}, Frame1, "Solid");
    Option3->setValue(true);
    Frame6 = frame("Frame6", {90, 3750, 6705, 855}, "Form Background Color");
    Picture4 = sample("Picture4", {330, 330, 420, 315}, Frame6);
    FormDefault = option("FormDefault", {870, 420, 2200, 255}, Frame6, "Quorvane Default");
    Picture5 = sample("Picture5", {3210, 330, 420, 315}, Frame6);
    FormWin = option("FormWin", {3870, 420, 2700, 255}, Frame6, "Your Windows System Default");
    FormDefault->onClick([this]() { FormDefault_Click(); });
    FormWin->onClick([this]() { FormWin_Click(); });
}

void Form20::Form_Load()
{
    setSample(Picture1, buttonSetting("ThemeColor"));
    setSample(Picture2, buttonSetting("BackColor"));
    setSample(Picture3, buttonSetting("ForeColor"));

    // The style read back: visual styles on is Standard, else border 3 is Solid, else Themed.
    const QString border = buttonSetting("BorderStyle");
    VbOptionButton* style = Option1;
    if (readsTrue(buttonSetting("VisualStyle"))) style = Option2;
    else if (IsNumeric(border) && Val(border) == 3) style = Option3;
    for (VbOptionButton* o : {Option1, Option2, Option3}) o->setValue(o == style);

    const bool program = GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault")) == Prefs::ProgramScheme;
    FormDefault->setValue(program);
    FormWin->setValue(!program);
}

void Form20::FormDefault_Click()
{
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), Prefs::ProgramScheme);
    shared().FormGreyColor = Colors::ProgramFace;
}

void Form20::FormWin_Click()
{
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), Prefs::SystemScheme);
    shared().FormGreyColor = Colors::ButtonFace;
}
