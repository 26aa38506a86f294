/*
 * Gives the calculator windows their common frame and opens them and their About windows by name.
 * Each window takes its sizes, menu names and button names from its table row, and buildFrame
 * wires them to the shared actions. A screen image hides buttons and whitens controls, and the
 * callback registered under the row's image code brings the colours back. The shared
 * CalculatorCaller value remembers which window to return to, so it has to be set before a
 * calculator is left. The small builders at the end give controls a uniform look.
 */
#include "calculators/CalculatorWindow.h"

#include "app/Fitting.h"
#include "alimony/AlimonyWindowLinks.h"
#include "alimony/Form3.h"
#include "app/Form1.h"
#include "calculators/Form19.h"
#include "calculators/Form21.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/Form72tA.h"
#include "calculators/WholeFigures.h"
#include "calculators/Form72tB.h"
#include "calculators/Form8.h"
#include "calculators/FormFin.h"
#include "childsupport/Form5.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "reports/ScreenImage.h"

#include <QLineEdit>

#include <functional>
#include <map>

namespace {

// The name must have a row in the frame table; the assert catches a window class without one in
// debug builds.
const CalculatorFrameRow& rowOf(const QString& name)
{
    const CalculatorFrameRow* row = FindCalculatorFrameRow(name);
    Q_ASSERT(row);
    return *row;
}

// Every calculator and About window by name; a new window adds its line.
const std::map<QString, std::function<VbForm&()>>& windowLoaders()
{
    // The map holds functions, not windows, so building it loads no form; a form is asked for only
    // when its own function is called.
    static const std::map<QString, std::function<VbForm&()>> loaders = {
        { QStringLiteral("Form7"), []() -> VbForm& { return forms().get<Form7>(); } },
        { QStringLiteral("Form8"), []() -> VbForm& { return forms().get<Form8>(); } },
        { QStringLiteral("FormFin"), []() -> VbForm& { return forms().get<FormFin>(); } },
        { QStringLiteral("Form21"), []() -> VbForm& { return forms().get<Form21>(); } },
        { QStringLiteral("Form19"), []() -> VbForm& { return forms().get<Form19>(); } },
        { QStringLiteral("Form72t"), []() -> VbForm& { return forms().get<Form72t>(); } },
        { QStringLiteral("Form72tA"), []() -> VbForm& { return forms().get<Form72tA>(); } },
        { QStringLiteral("Form72tB"), []() -> VbForm& { return forms().get<Form72tB>(); } },
    };
    return loaders;
}

// Walks the map instead of using find, because the keys are case-sensitive and the lookup must not
// be. The pointer stays valid, as the map is static.
const std::function<VbForm&()>* loaderOf(const QString& window)
{
    for (const auto& [name, load] : windowLoaders())
        if (name.compare(window, Qt::CaseInsensitive) == 0) return &load;
    return nullptr;
}

VbForm* loadByName(const QString& window)
{
    const auto* load = loaderOf(window);
    return load ? &(*load)() : nullptr;
}

// Both lookups are needed: an About window has a loader but no calculator row, and so is refused.
bool isCalculator(const QString& window) { return FindCalculatorFrameRow(window) && loaderOf(window); }

} // namespace

CalculatorWindow::CalculatorWindow(const QString& name)
    : VbForm(name)
    , row_(rowOf(name))
{
    // Designed by its inside: the frame and the menu bar come on top.
    clientDesign = true;
    setDesign(45, 690, row_.designWidth, row_.designHeight);
    setCaption(row_.caption);
    setBackColor(VbColor(0x404040));
    setWindowState(State::Maximized);
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close box
    // named here are asked for, with no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);
}

// Call it once the window's own controls have been added: the return and About buttons are looked
// up by name, and one not found is passed over without a handler.
void CalculatorWindow::buildFrame()
{
    FileMenu = addMenu(row_.fileMenu, row_.fileCaption);
    QuitCommand = addMenuItem(row_.quitCommand, QString::fromLatin1(QuitCaption), FileMenu);
    Print = addMenu(QStringLiteral("Print"), QString::fromLatin1(PrintMenuCaption));
    ImageCommand = addMenuItem(row_.imageCommand, QString::fromLatin1(ImageCaption), Print);
    Separator = addMenuItem(row_.separator, QStringLiteral("-"), Print);
    PrinterSetup = addMenuItem(QStringLiteral("PrinterSetup"), QString::fromLatin1(PrinterSetupCaption), Print);

    QuitCommand->onClick([this]() { QuitProgram(); });
    ImageCommand->onClick([this]() { PrintImage(); });
    PrinterSetup->onClick([this]() { PrinterSetup_Click(); });
    if (auto* back = ctl<VbButton>(row_.returnButton)) back->onClick([this]() { ReturnToCaller(); });
    // The window name is copied into the handler, which runs long after this loop has ended.
    for (const AboutButton& about : row_.about)
        if (auto* button = ctl<VbButton>(about.button))
            button->onClick([this, window = about.window]() { ShowAbout(window); });

    // The image window gives this window back by its source code.
    const QString name = Name();
    // The callback is handed the form instead of capturing this one. Its cast relies on the
    // registered name belonging to a CalculatorWindow.
    RegisterScreenImageSource({ row_.imageSource, name, row_.hiddenForImage, row_.tradeMark,
        [](VbForm& f) { static_cast<CalculatorWindow&>(f).MakeGrey(); } });
}

void CalculatorWindow::ReturnToCaller()
{
    ShowCalculatorCaller();
    Unload(*this);
}

// Closing by the title bar does not pass through ReturnToCaller, so the caller is brought back
// here too.
void CalculatorWindow::Form_Unload(int&) { ShowCalculatorCaller(); }

void CalculatorWindow::AfterCaptionPass() { KeepFiguresWhole(*this); }

void CalculatorWindow::QuitProgram() { QuitProgramFrom(*this); }

void CalculatorWindow::PrinterSetup_Click() { PrinterSetupFrom(*this); }

// The preparation is handed over as a function for SendScreenImage to run. Hiding comes first,
// since it can move the focus, and only then is the selection cleared.
void CalculatorWindow::PrintImage()
{
    SendScreenImage(*this, row_.imageSource, [this]() {
        HideButtons();
        // A hidden button hands the focus on to the next box, which selects
        // its text: the image would show that figure highlighted.
        if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) edit->deselect();
        MakeWhite();
    });
}

void CalculatorWindow::ShowAbout(const QString& window)
{
    AboutWindow* about = LoadAboutWindow(window);
    if (!about) return;
    ApplyFormSettings(*about);
    // The size is 12 times the font scale, so a scale of 1.5 gives 18. It is set before the window
    // is shown.
    about->RichTextBox1->setDocumentFontSize(Sng(12 * shared().FontScale));
    about->Show(true);
}

// Names without a control are skipped. With tradeMark set in the row, the TradeMark control is
// made visible for the image.
void CalculatorWindow::HideButtons()
{
    for (const QString& b : row_.hiddenForImage)
        if (VbControl* c = control(b)) c->setVisible(false);
    if (row_.tradeMark)
        if (VbControl* t = control(QStringLiteral("TradeMark"))) t->setVisible(true);
}

// Keeps the order of the row and leaves out names this window has no control for, so the callers
// get no null pointers.
std::vector<VbControl*> CalculatorWindow::whitened() const
{
    std::vector<VbControl*> controls;
    for (const QString& n : row_.whitened)
        if (VbControl* c = control(n))
            controls.push_back(c);
    return controls;
}

void CalculatorWindow::MakeWhite() { SetBackColors(whitened(), Colors::White); }

// The grey is read at each call, so a form colour changed since the window was built is the one
// given back. Controls with a colour of their own in the row get that instead.
void CalculatorWindow::MakeGrey()
{
    const VbColor grey = shared().FormGreyColor;
    SetBackColors(whitened(), [this, grey](const VbControl& c) { return row_.restoredColor(c.name(), grey); });
}

// The name needs a row in the About table, which is read for the window's size, caption and box
// position.
AboutWindow::AboutWindow(const QString& name, const QString& html)
    : VbForm(name)
{
    const AboutWindowRow* row = FindAboutWindowRow(name);
    Q_ASSERT(row);
    clientDesign = true;
    centred = true;
    setDesign(0, 0, row->designWidth, row->designHeight);
    setCaption(row->caption);
    setBackColor(VbColor(0x404040));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    closeOnEscape();
    RichTextBox1 = add<RichTextBox>(CtlSpec { QStringLiteral("RichTextBox1"), -1,
                                        { row->boxLeft, row->boxTop, row->boxWidth, row->boxHeight } },
        html);
}

// 3 returns to Form3 and 5 to Form5; any other value, an unset one included, falls through to the
// case window.
void ShowCalculatorCaller()
{
    switch (shared().CalculatorCaller) {
    case 3:
        forms().get<Form3>().Show();
        return;
    case 5:
        forms().get<Form5>().Show();
        return;
    default:
        break;
    }
    forms().get<Form1>().Show();
}

// An unknown name returns false before anything is loaded or shown.
bool ShowCalculator(const QString& window)
{
    if (!isCalculator(window)) return false;
    // The pointer can be followed without a test because isCalculator has just found both the row
    // and the loader.
    VbForm& calculator = *LoadCalculatorWindow(window);
    ApplyFormSettings(calculator);
    calculator.Show();
    return true;
}

// An unknown name leaves the caller visible and the stored code unchanged. Otherwise the code is
// stored first, and the caller is hidden only after the calculator is up.
void OpenCalculator(int16_t callerCode, VbForm& caller, const QString& window)
{
    if (!isCalculator(window)) return;
    shared().CalculatorCaller = callerCode;
    ShowCalculator(window);
    caller.Hide();
}

// The row test keeps About windows out: Form8 has a loader, yet gives nullptr here.
VbForm* LoadCalculatorWindow(const QString& window)
{
    return FindCalculatorFrameRow(window) ? loadByName(window) : nullptr;
}

// The cast holds only while each form with an About row is a class derived from AboutWindow; keep
// to that when adding a row.
AboutWindow* LoadAboutWindow(const QString& window)
{
    return FindAboutWindowRow(window) ? static_cast<AboutWindow*>(loadByName(window)) : nullptr;
}

// Has to run before the result and alimony windows use these links. They go through
// ShowCalculator, which neither sets CalculatorCaller nor hides the window that asked, unlike
// OpenCalculator.
void UseCalculatorWindows()
{
    resultWindowLinks().openCalculator = [](const QString& window) { return ShowCalculator(window); };
    alimonyWindowLinks().openCalculator = [](const QString& window) { return ShowCalculator(window); };
}

// An outer frame gets the larger 9.75 type and the caption colour, an inner one 8.25 and its
// default colour; both are bold.
VbFrame* CalculatorWindow::frame(const char* name, TwipsRect r, const char* caption, VbControl* in, bool outer)
{
    auto* f = add<VbFrame>(
        CtlSpec { QString::fromLatin1(name), -1, r, outer ? 9.75f : 8.25f, true, in }, QString::fromLatin1(caption));
    if (outer) f->setForeColor(Colors::ActiveCaption);
    return f;
}

VbFrame* CalculatorWindow::bare(const char* name, TwipsRect r, VbControl* in)
{
    return add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, QString(), false);
}

VbLabel* CalculatorWindow::label(const char* name, TwipsRect r, VbControl* in, const QString& caption, bool bold)
{
    auto* l = add<VbLabel>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, bold, in }, caption);
    l->setWordWrap(true);
    return l;
}

// The text colour is fixed along with the background, so the figures do not depend on the
// desktop's palette.
VbTextBox* CalculatorWindow::box(const char* name, TwipsRect r, VbControl* in, VbColor back, bool bold)
{
    auto* b = add<VbTextBox>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, bold, in });
    b->setBackColor(back);
    b->setForeColor(VbColor(0));
    return b;
}

VbOptionButton* CalculatorWindow::option(const char* name, TwipsRect r, VbControl* in, const char* caption)
{
    return add<VbOptionButton>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, QString::fromLatin1(caption));
}

VbPictureBox* CalculatorWindow::picture(const char* name, TwipsRect r, VbControl* in)
{
    auto* p = add<VbPictureBox>(CtlSpec { QString::fromLatin1(name), -1, r, 9.75f, false, in }, false);
    p->setBackColor(Colors::White);
    p->setForeColor(VbColor(0));
    return p;
}

VbButton* CalculatorWindow::button(const char* name, TwipsRect r, VbControl* in, const char* caption)
{
    auto* b = add<VbButton>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, true, in }, QString::fromLatin1(caption));
    // Buttons made through this helper carry this Tag; one added directly has to set it itself if
    // it is to match them.
    b->Tag = QStringLiteral("1000");
    return b;
}

VbLabel* CalculatorWindow::brand(VbControl* panel, const char* name, float top, float width, const char* caption)
{
    auto* l = add<VbLabel>(
        CtlSpec { QString::fromLatin1(name), -1, { 240, top, width, 255 }, 9, false, panel }, QString::fromLatin1(caption));
    l->setFontItalic(true);
    // The back colour shows only on an opaque label, so the white strip needs both settings.
    l->setBackStyleOpaque(true);
    l->setBackColor(Colors::White);
    l->setForeColor(VbColor(0));
    return l;
}
