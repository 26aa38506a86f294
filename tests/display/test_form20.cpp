/*
 * Drives the button colour picker and the screen colour schemes through their controls, then
 * checks the saved settings and the colours of the loaded windows. A test starts with freshUi,
 * writes the settings and only then loads the picker, because the picker reads them as it loads.
 * Colour dialogs and modal windows are answered from lists queued in ScriptedUi before the click
 * that opens them. Button colours and style stay in the picker until Button4 saves and applies
 * them, while a scheme recolours the loaded windows and is saved as soon as its option is set.
 * Windows come from the shared forms(), so a reference taken before a switch shows its result
 * afterwards.
 */
#include "PaintCounts.h"
#include "ScriptedUi.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/Form20.h"
#include "display/TabPaint.h"
#include "income/IncomeForm.h"
#include "orders/Form11.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "pension_business/PensionDialog.h"
#include "ui/VbTabControl.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <map>

namespace {
// Reads from the same application and section that save writes to, so a test sees exactly the text
// the picker stored.
QString setting(const char* key)
{
    return GetSetting(Prefs::ButtonApp, Prefs::Section, QString::fromLatin1(key));
}
// Values are stored as text, numbers in decimal. A call made after the picker has loaded does not
// change what that picker shows.
void save(const char* key, const char* value)
{
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QString::fromLatin1(key), QString::fromLatin1(value));
}

// The defaults start-up writes for a first start.
void firstStartSettings()
{
    save("ThemeColor", "8421504");
    // Colours carry red in the lowest byte: 12632319 is 0xC0C0FF, so red 255, green 192, blue 192.
    save("BackColor", "12632319");
    save("ForeColor", "0");
    // Visual styles off together with border 5 is the pair that loads as the Themed style.
    save("VisualStyle", "False");
    save("BorderStyle", "5");
    save("ScreenDefault", "QV");
}

// Loads the picker on the first call and returns the same one while it stays loaded. After it has
// closed, the next call loads a new one that reads the settings again.
Form20& picker()
{
    return forms().get<Form20>();
}

// Colour buttons enabled and samples shown: theme, back, font.
std::array<bool, 6> colourButtons(const Form20& p)
{
    // Each pair is the button, then its sample. Themed gives true, true, true, true, false, false,
    // since it takes no font colour; Standard and Solid lose the theme colour instead. The back
    // colour is open in all three.
    return {p.ButtonPlus1->Enabled(), p.Picture1->Visible(), p.ButtonPlus2->Enabled(), p.Picture2->Visible(),
        p.ButtonPlus3->Enabled(), p.Picture3->Visible()};
}

// What the picker and the fitting set on a button.
struct ButtonLook {
    // Raw colour numbers, so a system colour such as 0x8000000F differs from a plain colour that
    // looks the same on screen.
    uint32_t back, fore, theme;
    bool visual;
    int border;
    // Compares all five fields, so a single EXPECT_EQ covers the whole look of a button.
    bool operator==(const ButtonLook&) const = default;
};
ButtonLook lookOf(const VbButton* b)
{
    return {b->BackColor().value(), b->ForeColor().value(), b->ThemeColor().value(), b->UseVisualStyles(), b->BorderStyle()};
}

TEST(ButtonColorPicker, FirstStartShowsTheDefaultChoice)
{
    freshUi();
    firstStartSettings();
    Form20& p = picker();
    EXPECT_EQ(p.Picture1->BackColor(), VbColor(8421504));
    EXPECT_EQ(p.Picture2->BackColor(), VbColor(12632319));
    EXPECT_EQ(p.Picture3->BackColor(), VbColor(0));
    EXPECT_TRUE(p.Option1->Value());
    EXPECT_FALSE(p.Option2->Value());
    EXPECT_FALSE(p.Option3->Value());
    EXPECT_EQ(colourButtons(p), (std::array<bool, 6>{true, true, true, true, false, false}));
    EXPECT_TRUE(p.FormDefault->Value());
    EXPECT_FALSE(p.FormWin->Value());
    // Button4 shows the whole choice; the previews keep their own styles.
    EXPECT_EQ(lookOf(p.Button4), (ButtonLook{12632319, 0, 8421504, false, 5}));
    // Button2 previews Standard (visual styles, border 3) and Button3 previews Solid (border 3
    // without them). Only the colours follow the settings.
    EXPECT_EQ(lookOf(p.Button2), (ButtonLook{12632319, 0, 8421504, true, 3}));
    EXPECT_EQ(lookOf(p.Button3), (ButtonLook{12632319, 0, 8421504, false, 3}));
    // Only Button4 is a themed button.
    for (VbControl* c : p.controls())
        EXPECT_EQ(c->Tag == QStringLiteral("1000"), c == p.Button4) << c->name().toStdString();
    // The two scheme samples hold fixed faces: the program's on Picture4 and the system's on
    // Picture5.
    EXPECT_EQ(p.Picture4->BackColor(), Colors::ProgramFace);
    EXPECT_EQ(p.Picture5->BackColor(), Colors::ButtonFace);
    EXPECT_EQ(shared().FormGreyColor, Colors::ProgramFace);
}

// Two settings decide one style. VisualStyle "True" gives Standard even beside border 5, and the
// border then becomes 3. With visual styles off, border 3 gives Solid, and 4 or an empty text
// falls back to Themed with border 5.
TEST(ButtonColorPicker, StyleReadBackRunsItsSelection)
{
    const struct {
        const char *visual, *border;
        Form20::Style style;
        std::array<bool, 6> buttons;
        bool button4Visual;
        int button4Border;
    } cases[] = {
        {"True", "5", Form20::Style::Standard, {false, false, true, true, true, true}, true, 3},
        // Solid is the design's selection: its handling still runs.
        {"False", "3", Form20::Style::Solid, {false, false, true, true, true, true}, false, 3},
        {"False", "4", Form20::Style::Themed, {true, true, true, true, false, false}, false, 5},
        {"", "", Form20::Style::Themed, {true, true, true, true, false, false}, false, 5},
    };
    for (const auto& c : cases) {
        // Each case needs its own picker, because the style is read only while it loads.
        freshUi();
        firstStartSettings();
        save("VisualStyle", c.visual);
        save("BorderStyle", c.border);
        Form20& p = picker();
        const std::string where = std::string(c.visual) + "/" + c.border;
        EXPECT_EQ(p.Option1->Value(), c.style == Form20::Style::Themed) << where;
        EXPECT_EQ(p.Option2->Value(), c.style == Form20::Style::Standard) << where;
        EXPECT_EQ(p.Option3->Value(), c.style == Form20::Style::Solid) << where;
        EXPECT_EQ(colourButtons(p), c.buttons) << where;
        EXPECT_EQ(p.Button4->UseVisualStyles(), c.button4Visual) << where;
        EXPECT_EQ(p.Button4->BorderStyle(), c.button4Border) << where;
    }
}

// The scheme text is compared exactly: a change of case, an empty text or a trailing space is
// enough to miss "QV". The load then selects the system's scheme and writes "Sys" over the odd
// text.
TEST(ButtonColorPicker, AnyOtherSchemeTextLoadsAsTheSystemsAndIsRewritten)
{
    for (const char* scheme : {"qv", "", "QV "}) {
        freshUi();
        firstStartSettings();
        save("ScreenDefault", scheme);
        Form20& p = picker();
        EXPECT_FALSE(p.FormDefault->Value()) << scheme;
        EXPECT_TRUE(p.FormWin->Value()) << scheme;
        EXPECT_EQ(setting("ScreenDefault"), QStringLiteral("Sys")) << scheme;
        EXPECT_EQ(shared().FormGreyColor, Colors::ButtonFace) << scheme;
    }
}

TEST(ButtonColorPicker, EachColourDialogStartsFromItsOwnLastChoice)
{
    ScriptedUi& u = freshUi();
    firstStartSettings();
    Form20& p = picker();
    // One answer per dialog, in order: accepted or cancelled, then the colour. The cancelled ones
    // carry 0, so a picker that ignored the flag would turn its sample black.
    u.colorAnswers = {{true, 255}, {false, 0}, {true, 0x00FF00}, {false, 0}};
    p.ButtonPlus1->click();
    // Black at first, not the sample's grey.
    ASSERT_EQ(u.colorStarts.size(), 1u);
    EXPECT_EQ(u.colorStarts[0], 0u);
    EXPECT_EQ(p.Picture1->BackColor(), VbColor(255));
    // The new theme colour reaches the three previews as well as Button4, and the back colour
    // beside it stays as it was.
    for (VbButton* b : {p.Button, p.Button2, p.Button3, p.Button4}) {
        EXPECT_EQ(b->ThemeColor(), VbColor(255)) << b->name().toStdString();
        EXPECT_EQ(b->BackColor(), VbColor(12632319)) << b->name().toStdString();
    }

    // Cancel changes nothing and says nothing.
    const ButtonLook before = lookOf(p.Button4);
    p.ButtonPlus1->click();
    // The colour accepted in the first dialog is where the second one starts.
    EXPECT_EQ(u.colorStarts[1], 255u);
    EXPECT_EQ(p.Picture1->BackColor(), VbColor(255));
    EXPECT_EQ(lookOf(p.Button4), before);
    EXPECT_TRUE(u.messages.empty());

    // The back colour's dialog has its own colour.
    p.ButtonPlus2->click();
    EXPECT_EQ(u.colorStarts[2], 0u);
    EXPECT_EQ(p.Picture2->BackColor(), VbColor(0x00FF00));
    EXPECT_EQ(p.Button3->BackColor(), VbColor(0x00FF00));
    p.ButtonPlus2->click();
    EXPECT_EQ(u.colorStarts[3], 0x00FF00u);
    EXPECT_EQ(p.Picture2->BackColor(), VbColor(0x00FF00));
}

TEST(ButtonColorPicker, ADisabledColourIsStillSavedAndApplied)
{
    ScriptedUi& u = freshUi();
    firstStartSettings();
    // Loaded before the save, so that Button4 has an open window to restyle.
    Form12& income = forms().get<Form12>();
    Form20& p = picker();
    u.colorAnswers = {{true, 0x123456}};
    p.ButtonPlus1->click();
    // Selecting Standard disables the theme colour just chosen, but the value stays on the buttons
    // and must still be saved.
    p.Option2->setValue(true);
    EXPECT_FALSE(p.ButtonPlus1->Enabled());
    EXPECT_FALSE(p.Picture1->Visible());
    EXPECT_EQ(lookOf(p.Button4), (ButtonLook{12632319, 0, 0x123456, true, 3}));
    p.Button4->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
    // The setting is decimal text: 0x123456 is 1193046.
    EXPECT_EQ(setting("ThemeColor"), QStringLiteral("1193046"));
    EXPECT_EQ(setting("VisualStyle"), QStringLiteral("True"));
    EXPECT_EQ(setting("BorderStyle"), QStringLiteral("3"));
    EXPECT_EQ(lookOf(income.Test), (ButtonLook{12632319, 0, 0x123456, true, 3}));
}

TEST(ButtonColorPicker, PreviewButtonsSelectTheirStyle)
{
    freshUi();
    firstStartSettings();
    Form20& p = picker();
    // A click on a preview acts as a click on its option: the option changes, and with it the
    // enabled colours and Button4.
    p.Button3->click();
    EXPECT_TRUE(p.Option3->Value());
    EXPECT_FALSE(p.Option1->Value());
    EXPECT_EQ(colourButtons(p), (std::array<bool, 6>{false, false, true, true, true, true}));
    EXPECT_EQ(p.Button4->BorderStyle(), 3);
    EXPECT_FALSE(p.Button4->UseVisualStyles());
    // The preview keeps its own look.
    EXPECT_EQ(p.Button3->BorderStyle(), 3);
    // Goes back from Solid to Themed, so Button4 must regain border 5 as well as change away from
    // it.
    p.Button->click();
    EXPECT_TRUE(p.Option1->Value());
    EXPECT_EQ(p.Button4->BorderStyle(), 5);
    EXPECT_EQ(p.Button->BorderStyle(), 5);
}

TEST(ButtonColorPicker, SetDefaultThenTheTitleBarSavesNothing)
{
    ScriptedUi& u = freshUi();
    firstStartSettings();
    // Pure red, green and blue: 255, 0x00FF00 and 0xFF0000. None equals a first-start value, so
    // both the reset and the untouched settings can be told apart.
    save("ThemeColor", "255");
    save("BackColor", "65280");
    save("ForeColor", "16711680");
    save("VisualStyle", "False");
    save("BorderStyle", "3");
    Form20& p = picker();
    EXPECT_TRUE(p.Option3->Value());
    u.colorAnswers = {{true, 0x00FFFF}};
    // A colour chosen but not saved, which SetDefault has to replace along with the loaded ones.
    p.ButtonPlus2->click();
    // Resets only what the picker shows. The settings keep their old values, as the checks after
    // closing prove.
    p.SetDefault->click();
    EXPECT_EQ(p.Picture1->BackColor(), VbColor(8421504));
    EXPECT_EQ(p.Picture2->BackColor(), VbColor(12632319));
    EXPECT_EQ(p.Picture3->BackColor(), VbColor(0));
    EXPECT_TRUE(p.Option1->Value());
    EXPECT_EQ(lookOf(p.Button4), (ButtonLook{12632319, 0, 8421504, false, 5}));
    EXPECT_EQ(lookOf(p.Button), (ButtonLook{12632319, 0, 8421504, false, 5}));

    // The scheme chosen meanwhile stays; the colours and style do not.
    p.FormWin->setValue(true);
    p.close();
    // Carries out any pending deleteLater now instead of waiting for an event loop, so the closed
    // picker is gone before the next one is loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
    EXPECT_EQ(setting("ThemeColor"), QStringLiteral("255"));
    EXPECT_EQ(setting("BackColor"), QStringLiteral("65280"));
    EXPECT_EQ(setting("ForeColor"), QStringLiteral("16711680"));
    EXPECT_EQ(setting("BorderStyle"), QStringLiteral("3"));
    EXPECT_EQ(setting("ScreenDefault"), QStringLiteral("Sys"));
    // A new load goes back to the settings: the saved colours and Solid return, not the defaults
    // that were on show at closing.
    Form20& again = picker();
    EXPECT_EQ(again.Picture1->BackColor(), VbColor(255));
    EXPECT_EQ(again.Picture2->BackColor(), VbColor(65280));
    EXPECT_TRUE(again.Option3->Value());
    EXPECT_TRUE(again.FormWin->Value());
}

// Every button of the loaded windows, by window and name.
std::map<std::string, ButtonLook> everyButton()
{
    // The key is window, dot, name and index; the index keeps apart controls that share a name.
    // The test below builds the same key to look a button up, so the two must stay alike.
    std::map<std::string, ButtonLook> looks;
    for (VbForm* f : forms().loaded())
        for (VbControl* c : f->controls())
            if (auto* b = dynamic_cast<VbButton*>(c))
                looks[(f->Name() + QLatin1Char('.') + c->name() + QString::number(c->index())).toStdString()] = lookOf(b);
    return looks;
}

TEST(ButtonColorPicker, Button4RestylesTheSixWindowsThemedButtonsAndSavesTheFiveKeys)
{
    ScriptedUi& u = freshUi();
    firstStartSettings();
    forms().get<Form1>();
    // Not one of the six windows, so its buttons have to come through the save unchanged.
    forms().get<Form24>();
    Form20& p = picker();
    // The picker's load brought the scheme's windows in, Form17 among them.
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form17")));
    // Taken after the picker has loaded, because that load brings in more windows. A button
    // missing here would make before.at throw further down.
    const auto before = everyButton();
    std::map<QString, int> themed;

    u.colorAnswers = {{true, 0x0000FF}, {true, 0xFFFFFF}};
    p.ButtonPlus2->click();
    // Has to come before ButtonPlus3: the loaded Themed style keeps the font colour's button
    // disabled.
    p.Option3->setValue(true);
    p.ButtonPlus3->click();
    p.Button4->click();

    // Back and font colour come from the two answers. The theme colour was never changed and keeps
    // its first-start value.
    const ButtonLook chosen{0x0000FF, 0xFFFFFF, 8421504, false, 3};
    const QStringList six = {QStringLiteral("Form1"), QStringLiteral("Form16"), QStringLiteral("Form17"),
        QStringLiteral("MDIForm1"), QStringLiteral("Form12"), QStringLiteral("Form13")};
    for (VbForm* f : forms().loaded())
        for (VbControl* c : f->controls()) {
            auto* b = dynamic_cast<VbButton*>(c);
            if (!b) continue;
            const std::string key = (f->Name() + QLatin1Char('.') + c->name() + QString::number(c->index())).toStdString();
            // Both conditions must hold: a tagged button in another window and an untagged one in
            // these six keep their looks. The picker's own Button4, also tagged, is not among
            // them.
            if (six.contains(f->Name()) && c->Tag == QStringLiteral("1000")) {
                ++themed[f->Name()];
                EXPECT_EQ(lookOf(b), chosen) << key;
            } else {
                EXPECT_EQ(lookOf(b), before.at(key)) << key;
            }
        }
    // Guards against a pass with nothing checked: a window without tagged buttons would satisfy
    // the loop above. MDIForm1 is not held to this.
    for (const char* name : {"Form1", "Form16", "Form17", "Form12", "Form13"})
        EXPECT_GT(themed[QString::fromLatin1(name)], 0) << name;
    EXPECT_EQ(setting("ThemeColor"), QStringLiteral("8421504"));
    EXPECT_EQ(setting("BackColor"), QStringLiteral("255"));
    EXPECT_EQ(setting("ForeColor"), QStringLiteral("16777215"));
    EXPECT_EQ(setting("VisualStyle"), QStringLiteral("False"));
    EXPECT_EQ(setting("BorderStyle"), QStringLiteral("3"));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
    // The six windows were loaded hidden, not shown.
    for (const QString& name : six) EXPECT_FALSE(forms().find(name)->isVisible()) << name.toStdString();
}

TEST(ButtonColorPicker, TheCaseWindowsCommandFitsAndShowsItModally)
{
    ScriptedUi& u = freshUi();
    firstStartSettings();
    Form1& caseWindow = forms().get<Form1>();
    bool shownWithSamples = false;
    // Runs while the picker is shown modally and takes the user's part. It must end with the
    // window closed, which Button4 does here.
    u.modalActions.push_back([&](VbForm& f) {
        auto& p = static_cast<Form20&>(f);
        // Read inside the action and carried out in a bool, since the picker is unloaded by the
        // time the click returns.
        shownWithSamples = p.Picture4->BackColor() == Colors::ProgramFace && p.Picture5->BackColor() == Colors::ButtonFace;
        p.Button4->click();
    });
    caseWindow.Colors->click();
    ASSERT_EQ(u.modalForms, std::vector<QString>{QStringLiteral("Form20")});
    EXPECT_TRUE(shownWithSamples);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
    EXPECT_EQ(caseWindow.Colors->Caption(), QStringLiteral("Change Command Button Style And Colors"));
}

// ---------------------------------------------------------------- screen colour schemes

struct Fixture {
    // The controls are added to the form given to addFixture, so the pointers hold only while that
    // form stays loaded.
    VbLabel *caption, *face, *text, *black, *blue, *program;
    VbTextBox *white, *cyan;
};

// Controls of every kind the mapping meets, on the overnight estimator.
Fixture addFixture(VbForm& f)
{
    // Takes the text colour first, then the back colour. All the controls share one position, as
    // only their colours are examined.
    auto label = [&f](const char* name, VbColor fore, VbColor back) {
        auto* l = f.add<VbLabel>(CtlSpec{QString::fromLatin1(name), -1, {0, 0, 600, 300}}, QString());
        l->setForeColor(fore);
        l->setBackColor(back);
        return l;
    };
    auto box = [&f](const char* name, VbColor back) {
        auto* b = f.add<VbTextBox>(CtlSpec{QString::fromLatin1(name), -1, {0, 0, 600, 300}});
        b->setBackColor(back);
        b->setForeColor(VbColor(0));
        return b;
    };
    Fixture x;
    x.caption = label("FixCaption", Colors::ActiveCaption, VbColor(0xFFFFFF));
    // 0xC00000 lies one below 0xC00001, the value the program's scheme gives to captions, and must
    // not be taken for it.
    x.face = label("FixFace", VbColor(0xC00000), Colors::ButtonFace);
    x.text = label("FixText", Colors::ButtonText, Colors::ButtonFace);
    // A true black text, which must stay 0 in both schemes although system button text becomes 1
    // under the program's.
    x.black = label("FixBlack", VbColor(0), VbColor(0x00FFFF));
    x.blue = label("FixBlue", VbColor(0xC00000), VbColor(0x00FFFF));
    x.program = label("FixProgram", VbColor(0), Colors::ProgramFace);
    x.white = box("FixWhite", Colors::White);
    x.cyan = box("FixCyan", VbColor(0xFFFFC0));
    return x;
}

using Colours = std::vector<std::pair<uint32_t, uint32_t>>;
// Pairs of text and back colour, in the order the expected lists use. A control added to Fixture
// needs its place both here and in those lists.
Colours coloursOf(const Fixture& x)
{
    Colours c;
    // The element type is spelled out because labels and text boxes share only their base class.
    for (VbControl* k : std::initializer_list<VbControl*>{x.caption, x.face, x.text, x.black, x.blue, x.program, x.white, x.cyan})
        c.emplace_back(k->ForeColor().value(), k->BackColor().value());
    return c;
}

TEST(ScreenSchemes, OnlyTheExactValuesChangeAndTheyComeBack)
{
    freshUi();
    firstStartSettings();
    save("ScreenDefault", "Sys");
    Form17& estimator = forms().get<Form17>();
    // Added before the picker loads, so the mapping done during that load already meets these
    // controls.
    const Fixture x = addFixture(estimator);
    const Colours designed = coloursOf(x);
    Form20& p = picker();
    // Loaded under "Sys": only the program's values are mapped, the face sample among them.
    const Colours sys = {{0x80000002u, 0xFFFFFF}, {0xC00000, 0x8000000Fu}, {0x80000012u, 0x8000000Fu},
        {0, 0x00FFFF}, {0xC00000, 0x00FFFF}, {0, 0x8000000Fu}, {0, 0xFFFFFF}, {0, 0xFFFFC0}};
    EXPECT_EQ(coloursOf(x), sys);
    // Shows that the load changed something: FixProgram went from 14215661 to 0x8000000F.
    EXPECT_NE(designed, sys);

    p.FormDefault->setValue(true);
    // Text maps to 1 and captions to 0xC00001, not to plain black and 0xC00000. These near values
    // let the way back find the mapped controls without touching FixBlack and FixBlue.
    const Colours qv = {{0xC00001, 0xFFFFFF}, {0xC00000, 14215661}, {1, 14215661}, {0, 0x00FFFF},
        {0xC00000, 0x00FFFF}, {0, 14215661}, {0, 0xFFFFFF}, {0, 0xFFFFC0}};
    EXPECT_EQ(coloursOf(x), qv);
    EXPECT_EQ(setting("ScreenDefault"), QStringLiteral("QV"));
    EXPECT_EQ(shared().FormGreyColor, Colors::ProgramFace);
    EXPECT_EQ(forms().get<Form16>().BackColor(), Colors::ProgramFace);
    // The case window's own back colour stays the system face under the program's scheme, unlike
    // that of Form16.
    EXPECT_EQ(forms().get<Form1>().BackColor(), Colors::ButtonFace);

    p.FormWin->setValue(true);
    EXPECT_EQ(coloursOf(x), sys);
    EXPECT_EQ(setting("ScreenDefault"), QStringLiteral("Sys"));
    EXPECT_EQ(shared().FormGreyColor, Colors::ButtonFace);
    EXPECT_EQ(forms().get<Form16>().BackColor(), Colors::ButtonFace);
    p.FormDefault->setValue(true);
    EXPECT_EQ(coloursOf(x), qv);
    // Every time, the samples show both faces.
    EXPECT_EQ(p.Picture4->BackColor(), Colors::ProgramFace);
    EXPECT_EQ(p.Picture5->BackColor(), Colors::ButtonFace);
}

TEST(ScreenSchemes, TheSpousalSheetFollowsTheSchemeToo)
{
    freshUi();
    firstStartSettings();
    save("ScreenDefault", "Sys");
    // Only the face and text colours are followed here, through a full switch to the program's
    // scheme and back.
    const Fixture x = addFixture(forms().get<Form11>());
    Form20& p = picker();
    p.FormDefault->setValue(true);
    EXPECT_EQ(x.face->BackColor().value(), 14215661u);
    EXPECT_EQ(x.text->ForeColor().value(), 1u);
    p.FormWin->setValue(true);
    EXPECT_EQ(x.face->BackColor().value(), 0x8000000Fu);
    EXPECT_EQ(x.text->ForeColor().value(), 0x80000012u);
}

TEST(ScreenSchemes, TheIncomeWindowsTabsFollowEveryClick)
{
    freshUi();
    firstStartSettings();
    Form20& p = picker();
    // Under the system's scheme the tabs hold the resolved red, green and blue, not the system
    // colour number, so the expected value is resolved too.
    const QColor face = resolveColor(Colors::ButtonFace);
    // The second round starts with tabs already hooked and coloured, and shows that they still
    // follow.
    for (int round = 0; round < 2; ++round) {
        p.FormWin->setValue(true);
        for (IncomeForm* f : {static_cast<IncomeForm*>(&forms().get<Form12>()), static_cast<IncomeForm*>(&forms().get<Form13>())}) {
            EXPECT_TRUE(IsTabHooked(*f->SSTab1));
            EXPECT_EQ(GetTabStyle(*f->SSTab1), 0);
            EXPECT_EQ(GetTabColor(*f->SSTab1), VbColor::fromRgb(face.red(), face.green(), face.blue()));
        }
        p.FormDefault->setValue(true);
        for (IncomeForm* f : {static_cast<IncomeForm*>(&forms().get<Form12>()), static_cast<IncomeForm*>(&forms().get<Form13>())})
            EXPECT_EQ(GetTabColor(*f->SSTab1), Colors::ProgramFace);
    }
    // A page of the shown tab control shows the colour.
    Form12& income = forms().get<Form12>();
    // Lays the window out before the picture is taken, so the tab control has its size. The last
    // switch above left it in the program's colour.
    income.relayout();
    const QImage image = income.SSTab1->widget()->grab().toImage();
    // Three pixels in from the lower right corner, clear of the edge. The program's face is
    // 14215661, or 0xD8E9ED: blue 216, green 233, red 237.
    EXPECT_EQ(image.pixel(image.width() - 3, image.height() - 3), qRgb(237, 233, 216));
}

TEST(ScreenSchemes, TheShownCaseWindowChangesWhileThePickerIsOpen)
{
    ScriptedUi& u = freshUi();
    firstStartSettings();
    Form1& caseWindow = forms().get<Form1>();
    ApplyFormSettings(caseWindow);
    caseWindow.Show();
    // A control of the case window drawn in the program's face.
    VbControl* faced = nullptr;
    for (VbControl* c : caseWindow.controls())
        if (c->hasBackColor() && c->BackColor() == Colors::ProgramFace && c->widget()) {
            faced = c;
            break;
        }
    // The action below uses this pointer, so the test has to stop here if no control was found.
    ASSERT_NE(faced, nullptr);
    QColor during;
    u.modalActions.push_back([&](VbForm& f) {
        static_cast<Form20&>(f).FormWin->setValue(true);
        // Taken from the widget's palette while the picker is still open, so a change that waited
        // for its closing would fail.
        during = faced->widget()->palette().color(QPalette::Window);
        f.close();
    });
    ShowButtonColorPicker();
    EXPECT_EQ(during, resolveColor(Colors::ButtonFace));
    // The picker was closed without Button4, and the scheme stays all the same.
    EXPECT_EQ(faced->BackColor(), Colors::ButtonFace);
    EXPECT_TRUE(caseWindow.isVisible());
}

TEST(ScreenSchemes, TheShownCaseWindowIsPaintedOncePerSwitch)
{
    freshUi();
    firstStartSettings();
    Form1& caseWindow = forms().get<Form1>();
    ApplyFormSettings(caseWindow);
    caseWindow.Show();
    // Lets the paints caused by Show pass before counting begins.
    QCoreApplication::processEvents();
    Form20& p = picker();
    PaintCounts counter;
    // Placed on the application, the filter sees the events of every widget; those of other
    // windows are sorted out in the loop.
    QCoreApplication::instance()->installEventFilter(&counter);
    // Each way: a frame recoloured before its labels was painted with them,
    // then its labels' places again, every caption drawn twice.
    for (VbOptionButton* way : {p.FormWin, p.FormDefault}) {
        counter.paints.clear();
        way->setValue(true);
        // Repaints are queued, so they arrive and are counted only here.
        QCoreApplication::processEvents();
        int inCaseWindow = 0;
        std::vector<QString> twice;
        for (const auto& [object, count] : counter.paints) {
            auto* w = qobject_cast<QWidget*>(object);
            if (!w || w->window() != &caseWindow) continue;
            ++inCaseWindow;
            if (count > 1) twice.push_back(QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName());
        }
        // Without this lower bound, a window that was not repainted at all would pass the check
        // for double painting.
        EXPECT_GT(inCaseWindow, 40) << way->name().toStdString();
        EXPECT_TRUE(twice.empty()) << way->name().toStdString() << ": " << twice.size() << " painted more than once, the first "
                                   << (twice.empty() ? QString() : twice.front()).toStdString();
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
}

TEST(ScreenSchemes, AButtonColourOfTheProgramFaceIsSavedAsTheSystemFace)
{
    ScriptedUi& u = freshUi();
    firstStartSettings();
    Form20& p = picker();
    // The same value as the program's face, so the mapping cannot tell this chosen colour from a
    // face.
    u.colorAnswers = {{true, 14215661}};
    p.ButtonPlus2->click();
    p.FormWin->setValue(true);
    // The picker's own controls are mapped with the other windows, its colour samples included.
    EXPECT_EQ(p.Picture2->BackColor(), Colors::ButtonFace);
    p.Button4->click();
    // The colour is written as a signed 32-bit number: 0x8000000F is 2147483663, and less
    // 4294967296 that gives -2147483633.
    EXPECT_EQ(setting("BackColor"), QStringLiteral("-2147483633"));
}
}

#include "app/Startup.h"

namespace {
TEST(ScreenSchemes, StartUpShowsTheSavedSchemeOnEveryWindowWithoutThePicker)
{
    freshUi();
    firstStartSettings();
    // Not the exact "QV", so start-up must both apply the system's scheme and rewrite the text.
    save("ScreenDefault", "qv");
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.9"));
    InitScreenAndForms();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
    EXPECT_EQ(setting("ScreenDefault"), QStringLiteral("Sys"));
    EXPECT_EQ(shared().FormGreyColor, Colors::ButtonFace);
    // Loaded by the picker before their own fitting, still fitted once from design.
    Form25& pension = forms().get<Form25>();
    Form16& parenting = forms().get<Form16>();
    // One fitting gives 0.9 of the design width; a second fitting on top of the first would give
    // 0.81.
    EXPECT_FLOAT_EQ(pension.Width(), pension.design().width * 0.9f);
    EXPECT_EQ(parenting.BackColor(), Colors::ButtonFace);
    const QColor face = resolveColor(Colors::ButtonFace);
    for (IncomeForm* f : {static_cast<IncomeForm*>(&forms().get<Form12>()), static_cast<IncomeForm*>(&forms().get<Form13>())}) {
        EXPECT_TRUE(IsTabHooked(*f->SSTab1));
        EXPECT_EQ(GetTabColor(*f->SSTab1), VbColor::fromRgb(face.red(), face.green(), face.blue()));
    }
    // No window keeps the program's face under the system's scheme.
    for (VbForm* f : forms().loaded())
        for (VbControl* c : f->controls())
            if (c->hasBackColor()) { EXPECT_NE(c->BackColor(), Colors::ProgramFace) << f->Name().toStdString() << '.' << c->name().toStdString(); }
    // Opened afterwards, the picker reads the scheme back and still changes the open windows.
    Form20& p = picker();
    EXPECT_TRUE(p.FormWin->Value());
    p.FormDefault->setValue(true);
    EXPECT_EQ(parenting.BackColor(), Colors::ProgramFace);
    for (IncomeForm* f : {static_cast<IncomeForm*>(&forms().get<Form12>()), static_cast<IncomeForm*>(&forms().get<Form13>())})
        EXPECT_EQ(GetTabColor(*f->SSTab1), Colors::ProgramFace);
}
}

#include "display/TabFitting.h"

namespace {
// A tabbed window with no themed button, as the education table is.
class PlainTabWindow : public VbForm {
public:
    PlainTabWindow() : VbForm(QStringLiteral("PlainTabs"))
    {
        setDesign(0, 0, 6000, 4500);
        auto* tab = add<VbTabControl>(CtlSpec{QStringLiteral("SSTab1"), -1, {150, 150, 5400, 3600}},
            QStringList{QStringLiteral("One"), QStringLiteral("Two")});
        auto* ok = add<VbButton>(CtlSpec{QStringLiteral("Plain"), -1, {300, 600, 1200, 400}, 8.25f, false, tab},
            QStringLiteral("OK"), false);
        // The button sits on the first tab page, so the fitting meets both a tab control and a
        // button inside it.
        tab->addToPage(ok, 0);
    }
};

TEST(ButtonColorPicker, TheTabbedFittingTakesTheSavedChoiceOrTheOpenPickers)
{
    ScriptedUi& u = freshUi();
    firstStartSettings();
    save("BackColor", "255");
    PlainTabWindow plain;
    // With no themed button to style, the fitting must get by without loading the picker.
    ApplyTabFormSettings(plain);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
    Form13& income = forms().get<Form13>();
    ApplyTabFormSettings(income);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
    // Only the back colour differs from the first start: the saved 255 arrives through the
    // settings alone.
    EXPECT_EQ(lookOf(income.Test), (ButtonLook{255, 0, 8421504, false, 5}));
    // A choice made in the open picker and not yet saved is what a fitting gives.
    u.colorAnswers = {{true, 0x00FF00}};
    Form20& p = picker();
    p.ButtonPlus2->click();
    p.Option2->setValue(true);
    // The setting still holds 255, yet the button gets 0x00FF00: while the picker is loaded, its
    // current choice goes before the saved one.
    ApplyTabFormSettings(income);
    EXPECT_EQ(lookOf(income.Test), (ButtonLook{0x00FF00, 0, 8421504, true, 3}));
}
}

#include "app/frmSplash.h"

namespace {
TEST(ScreenSchemes, TheFirstOpeningAfterStartUpChangesTheCaseWindowLive)
{
    ScriptedUi& u = freshUi();
    // No settings are written beforehand, so the scheme comes from what start-up itself puts in
    // place.
    ASSERT_TRUE(Main());
    static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")))->Command3->click();
    Form1& caseWindow = forms().get<Form1>();
    ASSERT_TRUE(caseWindow.isVisible());
    // Gathered before the switch; afterwards a search by the program's face would no longer find
    // these controls.
    std::vector<VbControl*> faced;
    for (VbControl* c : caseWindow.controls())
        if (c->hasBackColor() && c->BackColor() == Colors::ProgramFace) faced.push_back(c);
    ASSERT_FALSE(faced.empty());
    // Stays -1 if the action never runs, so the 0 expected below can only come from a real count.
    int stillProgram = -1;
    u.modalActions.push_back([&](VbForm& f) {
        static_cast<Form20&>(f).FormWin->setValue(true);
        stillProgram = int(std::count_if(faced.begin(), faced.end(), [](VbControl* c) { return c->BackColor() == Colors::ProgramFace; }));
        f.close();
    });
    caseWindow.Colors->click();
    EXPECT_EQ(stillProgram, 0);
    EXPECT_EQ(setting("ScreenDefault"), QStringLiteral("Sys"));
}
}

namespace {
class StyledButtonWindow : public VbForm {
public:
    StyledButtonWindow() : VbForm(QStringLiteral("Form8"))
    {
        setDesign(0, 0, 4000, 3000);
        // Unlike the button of PlainTabWindow, this one takes the saved look. It stands outside
        // any tab, for the plain fitting.
        button = add<VbButton>(CtlSpec{QStringLiteral("Command1"), -1, {300, 300, 1200, 400}}, QStringLiteral("Go"));
    }
    VbButton* button;
};

// A colour or border edited by hand into a text no button can take leaves the
// buttons as designed, and the picker and the tabbed windows read it as the
// start colour those buttons keep; every window reads a style alike. "1e39" drew black buttons on the case
// window beside white samples in the picker, and "-1", a system colour the
// screen has not, drew captions in the window's face.
TEST(ButtonColorPicker, ATextThatIsNoColourGivesTheStartColourOnEveryWindow)
{
    // The limits are tight. 16777216 is one above 0xFFFFFF and falls back to 12632319. -2147483624
    // is 0x80000018 and is kept, but the next number, 0x80000019, gives the start colour 0. A
    // border text of 1e39 or -1e39 gives 5.
    const struct {
        // The texts run theme, back, fore, border, visual, while the expected look runs back,
        // fore, theme, visual, border. Mind the two orders when adding a case.
        const char *theme, *back, *fore, *border, *visual;
        ButtonLook look;
    } cases[] = {
        {"1e39", "1e39", "-1", "1e39", "False", {12632319, 0, 8421504, false, 5}},
        {"4294967295", "16777216", "-2147483624", "3", "False", {12632319, 0x80000018, 8421504, false, 3}},
        {"abc", "-2147483393", "-2147483623", "-1e39", "False", {12632319, 0, 8421504, false, 5}},
        // Colours a button takes, a system colour among them.
        {"255", "16777215", "-2147483640", "3", "False", {16777215, 0x80000008, 255, false, 3}},
        // Visual styles as a number: the picker read 1 as Standard, the fitting left them off.
        {"255", "16777215", "0", "3", "1", {16777215, 0, 255, true, 3}},
        {"255", "16777215", "0", "3", "0", {16777215, 0, 255, false, 3}},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.theme) + " " + c.back + " " + c.fore + " " + c.border + " " + c.visual;
        freshUi();
        firstStartSettings();
        save("ThemeColor", c.theme);
        save("BackColor", c.back);
        save("ForeColor", c.fore);
        save("BorderStyle", c.border);
        save("VisualStyle", c.visual);

        StyledButtonWindow plain;
        ApplyFormSettings(plain);
        EXPECT_EQ(lookOf(plain.button), c.look) << where;

        Form13& income = forms().get<Form13>();
        ApplyTabFormSettings(income);
        // Both fittings must have worked from the settings alone. With the picker loaded, they
        // would show its reading and not their own.
        ASSERT_FALSE(IsFormLoaded(QStringLiteral("Form20")));
        EXPECT_EQ(lookOf(income.Test), c.look) << where;

        // The third reader of the same texts, loaded last so that it cannot influence the two
        // fittings. Its samples and Button4 must agree with them.
        Form20& p = picker();
        EXPECT_EQ(p.Picture1->BackColor().value(), c.look.theme) << where;
        EXPECT_EQ(p.Picture2->BackColor().value(), c.look.back) << where;
        EXPECT_EQ(p.Picture3->BackColor().value(), c.look.fore) << where;
        EXPECT_EQ(lookOf(p.Button4), c.look) << where;
    }
}
}
