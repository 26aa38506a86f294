/*
 * Lets the user pick button colours, a button style and a screen colour scheme, and carries the
 * choice to the program's windows and the saved settings. The three colour samples and the option
 * buttons hold the pending choice: previews are painted from them, and Button4_Click applies and
 * saves them. The scheme works differently, taking effect and being saved as soon as its option is
 * handled, which also happens on each load of the picker. Windows that load later get the saved
 * scheme through the form load hook, and their buttons through ApplyButtonChoice.
 */
#include "display/Form20.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/TabPaint.h"
#include "income/IncomeForm.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "ui/Ui.h"
#include "ui/VbTabControl.h"

#include <QSignalBlocker>
#include <algorithm>
#include <optional>

namespace {
template <class F> VbForm& load()
{
    return forms().get<F>();
}

// The table holds functions, not windows, so listing a window here does not load it. The names
// must match each form's Name(), because the load hook and the scheme handlers compare them. The
// picker is listed too, so it takes the scheme itself.
const std::array<PickerWindow, 13> schemeWindows = {{
    {"Form1", &load<Form1>},
    {"Form11", &load<Form11>},
    {"Form12", &load<Form12>},
    {"Form13", &load<Form13>},
    {"Form16", &load<Form16>},
    {"Form17", &load<Form17>},
    {"Form9", &load<Form9>},
    {"MDIForm1", &load<MDIForm1>},
    {"Form20", &load<Form20>},
    {"Form26", &load<Form26>},
    {"Form27", &load<Form27>},
    {"Form24", &load<Form24>},
    {"Form25", &load<Form25>},
}};

// A shorter list than the scheme's: only these windows have their buttons restyled by
// Button4_Click.
const std::array<PickerWindow, 6> buttonStyleWindows = {{
    {"Form1", &load<Form1>},
    {"Form16", &load<Form16>},
    {"Form17", &load<Form17>},
    {"MDIForm1", &load<MDIForm1>},
    {"Form12", &load<Form12>},
    {"Form13", &load<Form13>},
}};

QString buttonSetting(const char* key)
{
    return GetSetting(Prefs::ButtonApp, Prefs::Section, QString::fromLatin1(key));
}

void saveButtonSetting(const char* key, const QString& value)
{
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QString::fromLatin1(key), value);
}

// The three colours of the choice: key and the colour start-up saves.
struct ColorKey {
    const char* key;
    VbColor start;
};
constexpr ColorKey kTheme{"ThemeColor", VbColor(8421504)}, kBack{"BackColor", VbColor(12632319)},
    kFore{"ForeColor", VbColor(0)};

// A colour saved as signed decimal text. A text that is no colour gives the
// start colour, which a button fitted with that text keeps from its design.
VbColor savedColor(const ColorKey& k)
{
    VbColor c = k.start;
    ReadColorSetting(buttonSetting(k.key), c);
    return c;
}

// Accepts the word in any case with blanks around it, or a number other than 0: " true " and "-1"
// read as true, "0" and an unrelated word as false.
bool readsTrue(const QString& text)
{
    if (text.trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    return IsNumeric(text) && Val(text) != 0;
}

// Visual styles on is Standard, else border 3 is Solid, else Themed.
Form20::Style savedButtonStyle()
{
    const QString border = buttonSetting("BorderStyle");
    // The visual styles must be tested first. Standard is saved as True with border 3, so a border
    // test made earlier would read it back as Solid.
    if (readsTrue(buttonSetting("VisualStyle"))) return Form20::Style::Standard;
    if (IsNumeric(border) && Val(border) == 3) return Form20::Style::Solid;
    return Form20::Style::Themed;
}

QString colorText(VbColor c)
{
    return QString::number(c.toSigned());
}

// The button's property for a colour: 0 ThemeColor, 1 BackColor, 2 ForeColor.
void setButtonColor(VbButton* b, int which, VbColor c)
{
    // The theme colour goes in as signed decimal text through the style properties, the other two
    // as colour values. The numbers 0 to 2 also index the samples and the last dialog colours, so
    // all of them must keep the same order.
    if (which == 0) b->setStyleProperty(QStringLiteral("ThemeColor"), colorText(c));
    else if (which == 1) b->setBackColor(c);
    else b->setForeColor(c);
}

// UseVisualStyles and BorderStyle of a style, as set and as saved.
struct StyleTexts {
    const char* visual;
    const char* border;
};
// The counterpart of savedButtonStyle: each pair given here reads back as the same style. Themed
// leaves the switch and gets False with border 5.
StyleTexts textsOf(Form20::Style s)
{
    switch (s) {
    case Form20::Style::Standard: return {"True", "3"};
    case Form20::Style::Solid: return {"False", "3"};
    case Form20::Style::Themed: break;
    }
    return {"False", "5"};
}

void setButtonStyle(VbButton* b, Form20::Style s)
{
    const StyleTexts t = textsOf(s);
    b->setStyleProperty(QStringLiteral("UseVisualStyles"), QString::fromLatin1(t.visual));
    b->setStyleProperty(QStringLiteral("BorderStyle"), QString::fromLatin1(t.border));
}

// Selects an option without raising its Click; the caller runs the handling once.
void setOption(VbOptionButton* o, bool value)
{
    // The block lasts until the function returns, so the change of value is covered and later
    // clicks by the user are heard again.
    const QSignalBlocker block(o->button());
    o->setValue(value);
}
}

const std::array<PickerWindow, 13>& SchemeWindows()
{
    return schemeWindows;
}

const std::array<PickerWindow, 6>& ButtonStyleWindows()
{
    return buttonStyleWindows;
}

Form20::Form20() : VbForm(QStringLiteral("Form20"))
{
    // The last frame ends at 3750 + 855 = 4605, which leaves 75 below it within the height of
    // 4680.
    setDesign(0, 0, 6885, 4680);
    centred = true;
    // Laid out to the inside: the last frame fits whole below the title bar.
    clientDesign = true;
    setCaption(QStringLiteral("Button Color Picker"));
    setBackColor(VbColor(0x404040));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);
    closeOnEscape();
    auto frame = [this](const char* name, TwipsRect r, const char* caption) {
        return add<VbFrame>(CtlSpec{QString::fromLatin1(name), -1, r, 9.75f, true}, QString::fromLatin1(caption));
    };
    auto sample = [this](const char* name, TwipsRect r, VbControl* in) {
        return add<VbPictureBox>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, false, in});
    };
    auto option = [this](const char* name, TwipsRect r, VbControl* in, const char* caption) {
        return add<VbOptionButton>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, false, in}, QString::fromLatin1(caption));
    };
    // Only Button4 is a themed button: the others keep their own look.
    auto button = [this](const char* name, TwipsRect r, VbControl* in, const char* caption, bool bold) {
        auto* b = add<VbButton>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, bold, in}, QString::fromLatin1(caption));
        // ApplyButtonStyle and ApplyButtonChoice restyle only buttons tagged "1000". With the tag
        // cleared, the previews and colour buttons are passed over and keep the look given to them
        // here.
        b->Tag.clear();
        return b;
    };

    Frame5 = frame("Frame5", {90, 120, 6705, 1575}, "Select Button Colors");
    ButtonPlus1 = button("ButtonPlus1", {210, 270, 1935, 495}, Frame5, "Theme Color", false);
    Picture1 = sample("Picture1", {1530, 360, 255, 315}, Frame5);
    ButtonPlus2 = button("ButtonPlus2", {2340, 270, 1935, 495}, Frame5, "Back Color", false);
    Picture2 = sample("Picture2", {3750, 360, 255, 315}, Frame5);
    ButtonPlus3 = button("ButtonPlus3", {4530, 270, 1935, 495}, Frame5, "Font Color", false);
    Picture3 = sample("Picture3", {5910, 360, 255, 315}, Frame5);
    // Transparent colour buttons: they show the frame's face, whatever the scheme.
    for (VbButton* b : {ButtonPlus1, ButtonPlus2, ButtonPlus3}) {
        b->setBackColor(Colors::ButtonFace);
        b->setForeColor(Colors::ButtonText);
        b->setStyleProperty(QStringLiteral("BorderStyle"), QStringLiteral("3"));
        b->setStyleProperty(QStringLiteral("ThemeColor"), colorText(VbColor(8421504)));
        b->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // A press on a sample is a press on the colour button beneath it.
    for (VbPictureBox* p : {Picture1, Picture2, Picture3}) p->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetDefault = add<VbButton>(CtlSpec{QStringLiteral("SetDefault"), -1, {870, 990, 4995, 375}, 8.25f, false, Frame5},
        QStringLiteral("Click To ReSet To The Original Button Colors And Style"), false);

    Frame1 = frame("Frame1", {90, 1770, 6705, 1905}, "Select Button Style");
    Button = button("Button", {120, 270, 1995, 420}, Frame1, "Themed", true);
    Button2 = button("Button2", {2250, 270, 1995, 420}, Frame1, "Standard", true);
    Button3 = button("Button3", {4380, 270, 1995, 420}, Frame1, "Solid", true);
    Option1 = option("Option1", {390, 780, 1500, 255}, Frame1, "Themed");
    Option2 = option("Option2", {2550, 810, 1500, 255}, Frame1, "Standard");
    Option3 = option("Option3", {4860, 780, 1500, 255}, Frame1, "Solid");
    // The handlers are connected further down, so this selection starts none of them. Form_Load
    // replaces it with the saved style.
    Option3->setValue(true);
    // Each preview keeps the look of its style and takes only the colours.
    Button->setStyleProperty(QStringLiteral("ThemeColor"), QStringLiteral("8421504"));
    setButtonStyle(Button, Style::Themed);
    Button2->setStyleProperty(QStringLiteral("ThemeColor"), QStringLiteral("65280"));
    setButtonStyle(Button2, Style::Standard);
    Button3->setStyleProperty(QStringLiteral("ThemeColor"), QStringLiteral("12632319"));
    setButtonStyle(Button3, Style::Solid);

    // Placed on the form itself and not in Frame1, although it lies over that frame's lower part:
    // 2970 to 3525 falls within the frame's 1770 to 3675. Its coordinates therefore count from the
    // window's corner, unlike those of the previews.
    Button4 = add<VbButton>(CtlSpec{QStringLiteral("Button4"), -1, {930, 2970, 4995, 555}},
        QStringLiteral("Click To Use This Button Style and Button Color In Program"));
    Button4->setStyleProperty(QStringLiteral("BorderStyle"), QStringLiteral("3"));

    Frame6 = frame("Frame6", {90, 3750, 6705, 855}, "Form Background Color");
    Picture4 = sample("Picture4", {330, 330, 420, 315}, Frame6);
    FormDefault = option("FormDefault", {870, 420, 2200, 255}, Frame6, "Quorvane Default");
    Picture5 = sample("Picture5", {3210, 330, 420, 315}, Frame6);
    FormWin = option("FormWin", {3870, 420, 2700, 255}, Frame6, "Your Windows System Default");

    // Connected last, once every control the handlers use exists. The numbers passed are the
    // colour numbers of setButtonColor.
    ButtonPlus1->onClick([this]() { ChooseColor(0); });
    ButtonPlus2->onClick([this]() { ChooseColor(1); });
    ButtonPlus3->onClick([this]() { ChooseColor(2); });
    // An option is already selected when its handler runs, so SelectStyle is enough; a press on a
    // preview button must go through PreviewClick, which selects the matching option first.
    Option1->onClick([this]() { SelectStyle(Style::Themed); });
    Option2->onClick([this]() { SelectStyle(Style::Standard); });
    Option3->onClick([this]() { SelectStyle(Style::Solid); });
    Button->onClick([this]() { PreviewClick(Style::Themed); });
    Button2->onClick([this]() { PreviewClick(Style::Standard); });
    Button3->onClick([this]() { PreviewClick(Style::Solid); });
    SetDefault->onClick([this]() { SetDefault_Click(); });
    Button4->onClick([this]() { Button4_Click(); });
    FormDefault->onClick([this]() { FormDefault_Click(); });
    FormWin->onClick([this]() { FormWin_Click(); });
}

// Copies one sample's colour to the three previews and to Button4. The sample must be set
// beforehand, and the number must be 0 to 2, since the array is indexed without a check.
void Form20::setSampleButtons(int which)
{
    const VbPictureBox* samples[] = {Picture1, Picture2, Picture3};
    for (VbButton* b : {Button, Button2, Button3, Button4}) setButtonColor(b, which, samples[which]->BackColor());
}

void Form20::Form_Load()
{
    // The samples are filled before anything else because the buttons below, and later
    // SelectStyle, take their colours from them and not from the settings.
    Picture1->setBackColor(savedColor(kTheme));
    Picture2->setBackColor(savedColor(kBack));
    Picture3->setBackColor(savedColor(kFore));
    for (VbButton* b : {Button, Button2, Button3, Button4}) {
        setButtonColor(b, 0, Picture1->BackColor());
        setButtonColor(b, 1, Picture2->BackColor());
        setButtonColor(b, 2, Picture3->BackColor());
    }

    PreviewClick(savedButtonStyle());

    // Only the exact "QV" is the program's scheme; the handler runs on every load.
    const bool program = GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault")) == Prefs::ProgramScheme;
    // Both options are set silently and one handler is then called directly, so it runs once even
    // if the option was already selected. That handler goes through the whole scheme table, so
    // loading the picker also recolours the other windows and saves the scheme again.
    setOption(FormDefault, program);
    setOption(FormWin, !program);
    if (program) FormDefault_Click();
    else FormWin_Click();
}

void Form20::ChooseColor(int which)
{
    // Each dialog opens on its own last colour; Cancel changes nothing.
    uint32_t color = dialogColor_[size_t(which)];
    // The last dialog colour is kept apart from the sample. After SetDefault_Click the samples
    // show the start colours, but the dialog still opens on the colour last accepted in it.
    if (!ui().chooseColor(this, color)) return;
    dialogColor_[size_t(which)] = color;
    VbPictureBox* samples[] = {Picture1, Picture2, Picture3};
    samples[which]->setBackColor(VbColor(color));
    setSampleButtons(which);
}

// Themed offers the theme and back colours, Standard and Solid the back and font colours. The
// option buttons are not touched here.
void Form20::SelectStyle(Style style)
{
    const bool themed = style == Style::Themed;
    ButtonPlus1->setEnabled(themed);
    Picture1->setVisible(themed);
    ButtonPlus2->setEnabled(true);
    Picture2->setVisible(true);
    ButtonPlus3->setEnabled(!themed);
    Picture3->setVisible(!themed);
    // All three colours are passed on, including the one whose sample is hidden, so switching
    // between styles loses none of them.
    setButtonColor(Button4, 0, Picture1->BackColor());
    setButtonColor(Button4, 1, Picture2->BackColor());
    setButtonColor(Button4, 2, Picture3->BackColor());
    setButtonStyle(Button4, style);
}

// Brings options and style together for the load, the reset and the preview buttons. The options
// change silently, which leaves the single SelectStyle call to do the work.
void Form20::PreviewClick(Style style)
{
    setOption(Option1, style == Style::Themed);
    setOption(Option2, style == Style::Standard);
    setOption(Option3, style == Style::Solid);
    SelectStyle(style);
}

// Resets only what the picker shows. The other windows and the saved settings keep the earlier
// button choice until Button4_Click, and the screen scheme is not changed.
void Form20::SetDefault_Click()
{
    Picture1->setBackColor(kTheme.start);
    Picture2->setBackColor(kBack.start);
    Picture3->setBackColor(kFore.start);
    // Repaints the previews as well as Button4; the PreviewClick that follows passes colours to
    // Button4 alone.
    for (int which = 0; which < 3; ++which) setSampleButtons(which);
    PreviewClick(Style::Themed);
}

void Form20::ApplyButtonStyle(VbForm& form)
{
    // Stays empty if no option is selected; the buttons then take the new colours and keep the
    // style they have.
    std::optional<Style> style;
    if (Option1->Value()) style = Style::Themed;
    else if (Option2->Value()) style = Style::Standard;
    else if (Option3->Value()) style = Style::Solid;
    for (VbControl* c : form.controls()) {
        if (c->Tag != QStringLiteral("1000")) continue;
        // The tag alone does not prove the type, so a tagged control that is no VbButton is
        // skipped.
        auto* b = dynamic_cast<VbButton*>(c);
        if (!b) continue;
        setButtonColor(b, 1, Picture2->BackColor());
        setButtonColor(b, 2, Picture3->BackColor());
        setButtonColor(b, 0, Picture1->BackColor());
        if (style) setButtonStyle(b, *style);
    }
}

void Form20::Button4_Click()
{
    // The windows are fetched through the table, so the choice reaches all six and not just those
    // already open. Each reads the picker's samples and options directly.
    for (const PickerWindow& w : ButtonStyleWindows())
        if (w.load) ApplyButtonStyle(w.load());
    saveButtonSetting("ThemeColor", colorText(Picture1->BackColor()));
    saveButtonSetting("BackColor", colorText(Picture2->BackColor()));
    saveButtonSetting("ForeColor", colorText(Picture3->BackColor()));
    // With no option selected Themed is saved, whereas ApplyButtonStyle would leave the style
    // alone. As an example, Solid with the start colours saves 8421504, 12632319 and 0, then False
    // and 3.
    Style style = Style::Themed;
    if (Option2->Value()) style = Style::Standard;
    else if (Option3->Value()) style = Style::Solid;
    const StyleTexts t = textsOf(style);
    saveButtonSetting("VisualStyle", QString::fromLatin1(t.visual));
    saveButtonSetting("BorderStyle", QString::fromLatin1(t.border));
    // Comes last because the steps above still read this window's samples and options.
    Unload(*this);
}

// ---------------------------------------------------------------- screen colour schemes

void Form20::FormDefault_Click()
{
    // The picker hands over itself for its own entry instead of asking for the form again, which
    // matters because this also runs inside its own load.
    if (FormDefault->Value())
        for (const PickerWindow& w : SchemeWindows())
            if (w.load) ApplyProgramColors(QLatin1String(w.name) == Name() ? *this : w.load());
    // Painted after the loop, which maps the picker's own controls too. Both samples thus show
    // their fixed colours, whichever scheme was just applied.
    Picture4->setBackColor(Colors::ProgramFace);
    Picture5->setBackColor(Colors::ButtonFace);
    // ApplyScheme does not set the shared grey, so each of the two handlers stores the face of its
    // scheme here.
    shared().FormGreyColor = Colors::ProgramFace;
}

void Form20::FormWin_Click()
{
    if (FormWin->Value())
        for (const PickerWindow& w : SchemeWindows())
            if (w.load) ApplySystemColors(QLatin1String(w.name) == Name() ? *this : w.load());
    Picture4->setBackColor(Colors::ProgramFace);
    Picture5->setBackColor(Colors::ButtonFace);
    shared().FormGreyColor = Colors::ButtonFace;
}

namespace {
void SchemeOnWindow(VbForm& form, const QString& scheme, VbColor face)
{
    for (VbControl* c : ContainersLast(form.controls()))
        MapSchemeColors(*c, scheme);
    // Form16 is the one window whose own background is set here; for the others this function maps
    // the controls only.
    if (form.Name() == QStringLiteral("Form16")) form.setBackColor(face);
}

void SchemeOnTabs(IncomeForm& f, VbColor face)
{
    SetTabStyle(*f.SSTab1, 0);
    SetTabColor(*f.SSTab1, face);
    HookTabPaint(*f.SSTab1);
}

// One direction of the mapping on a window, the tab pages of both income
// windows, and the scheme saved.
void ApplyScheme(VbForm& form, const QString& scheme, VbColor face)
{
    SchemeOnWindow(form, scheme, face);
    // A window on screen (the case window behind the picker) shows it now.
    if (form.isVisible()) form.repaint();
    // Both income windows are fetched whichever form was passed in, so a call for any single
    // window also recolours their tabs. The casts give the two forms one pointer type for the
    // list.
    for (IncomeForm* f : {static_cast<IncomeForm*>(&forms().get<Form12>()), static_cast<IncomeForm*>(&forms().get<Form13>())})
        SchemeOnTabs(*f, face);
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), scheme);
}

// Only the exact "QV" is the program's scheme; any other text is the system's.
bool savedSchemeIsProgram()
{
    return GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault")) == Prefs::ProgramScheme;
}

// Runs as the form load hook. Windows missing from the scheme table, and the picker, leave it
// without a change.
void SavedSchemeOnLoad(VbForm& form)
{
    // Start-up writes the scheme before any window loads; nothing saved, nothing to show.
    if (GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault")).isEmpty()) return;
    const QString name = form.Name();
    // The picker's own load applies the scheme to it, its samples after.
    if (name == QLatin1String(Form20::FormName)) return;
    const auto& all = SchemeWindows();
    if (std::none_of(all.begin(), all.end(), [&](const PickerWindow& w) { return name == QLatin1String(w.name); }))
        return;
    const bool program = savedSchemeIsProgram();
    const QString scheme = program ? Prefs::ProgramScheme : Prefs::SystemScheme;
    const VbColor face = program ? Colors::ProgramFace : Colors::ButtonFace;
    // The helpers are called directly instead of ApplyScheme, which would fetch Form12 and Form13
    // during the load of any window. Here the tabs are coloured only if the loading window is
    // itself an income window.
    SchemeOnWindow(form, scheme, face);
    if (auto* income = dynamic_cast<IncomeForm*>(&form)) SchemeOnTabs(*income, face);
    // Writes back one of the two known texts, so an unrecognised saved scheme is replaced by the
    // system's after the first listed window loads.
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), scheme);
}

// Installed for any program that has the picker, whoever loads first.
[[maybe_unused]] const bool savedSchemeInstalled = (UseSavedScheme(), true);
}

// Setting the hook again changes nothing, as the same function is stored. The static initializer
// above calls this before main needs any window.
void UseSavedScheme()
{
    Forms::loadHook = &SavedSchemeOnLoad;
}

void ApplyButtonChoice(VbForm& form)
{
    // Uses find, so asking for the choice does not load the picker. If it is loaded, its current
    // samples and options count, even when they have not been saved yet.
    if (auto* picker = dynamic_cast<Form20*>(forms().find(QStringLiteral("Form20")))) {
        picker->ApplyButtonStyle(form);
        return;
    }
    // As the picker's load reads them, and its own scheme maps the faces.
    const bool program = savedSchemeIsProgram();
    // Exchanges the two scheme faces where needed: under the program's scheme a saved ButtonFace
    // becomes ProgramFace, under the system's the reverse. Any other colour passes unchanged.
    auto sample = [program](const ColorKey& key) {
        VbColor c = savedColor(key);
        if (program && c == Colors::ButtonFace) c = Colors::ProgramFace;
        else if (!program && c == Colors::ProgramFace) c = Colors::ButtonFace;
        return c;
    };
    const VbColor theme = sample(kTheme), back = sample(kBack), fore = sample(kFore);
    const Form20::Style style = savedButtonStyle();
    for (VbControl* c : form.controls()) {
        if (c->Tag != QStringLiteral("1000")) continue;
        auto* b = dynamic_cast<VbButton*>(c);
        if (!b) continue;
        // Same tag, same order of colours and style as ApplyButtonStyle, so a change to one
        // belongs in the other. Here a style is always set, since savedButtonStyle falls back to
        // Themed.
        setButtonColor(b, 1, back);
        setButtonColor(b, 2, fore);
        setButtonColor(b, 0, theme);
        setButtonStyle(b, style);
    }
}

// Although it takes one window, the call also recolours the income tabs and saves the scheme, as
// ApplySystemColors does for the other direction.
void Form20::ApplyProgramColors(VbForm& form)
{
    ApplyScheme(form, Prefs::ProgramScheme, Colors::ProgramFace);
}

void Form20::ApplySystemColors(VbForm& form)
{
    ApplyScheme(form, Prefs::SystemScheme, Colors::ButtonFace);
}

void ShowButtonColorPicker()
{
    Form20& picker = forms().get<Form20>();
    // Fitted before it is shown, so the window first appears at its final size.
    ApplyFormSettings(picker);
    picker.Show(true);
}
