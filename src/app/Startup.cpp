#include "app/Startup.h"

#include "alimony/FormBonusAlm.h"
#include "app/Box.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "app/frmSplash.h"
#include "casefile/CaseSave.h"
#include "casefile/DataFolder.h"
#include "calculators/CalculatorWindow.h"
#include "childsupport/SupportFormulaForms.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/DialogFitting.h"
#include "display/Form20.h"
#include "display/HelpLinks.h"
#include "display/OrderSheetFitting.h"
#include "display/TabFitting.h"
#include "income/IncomeForm.h"
#include "orders/OrderSheets.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "reports/ReportCommands.h"
#include "tax/TaxRunWindows.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QTimer>


namespace {
struct Default {
    const QString& app;
    const char* key;
    const char* value;
};

void WriteMissingDefaults()
{
    const Default defaults[] = {
        {Prefs::ButtonApp, "ThemeColor", "8421504"},
        {Prefs::ButtonApp, "BackColor", "12632319"},
        {Prefs::ButtonApp, "ForeColor", "0"},
        {Prefs::ButtonApp, "VisualStyle", "False"},
        {Prefs::ButtonApp, "BorderStyle", "5"},
        {Prefs::ButtonApp, "ScreenDefault", "QV"},
        {Prefs::ProgramApp, "MonAdj", "1"},
        {Prefs::ProgramApp, "FileSaveDefault", "WindowsDefault"},
    };
    for (const auto& d : defaults) {
        const QString key = QString::fromLatin1(d.key);
        if (GetSetting(d.app, Prefs::Section, key).isEmpty())
            SaveSetting(d.app, Prefs::Section, key, QString::fromLatin1(d.value));
    }
}

// Said once a run: every later save would fail the same way.
bool settingsWarningShown = false;

void WarnSettingsNotSaved(const QString& file)
{
    if (settingsWarningShown) return;
    settingsWarningShown = true;
    ShowMessage(QStringLiteral("Your settings could not be saved in the file %1. The program runs on, but the preparer "
                               "defaults, the data folder, the button colors and the display scaling you set will be "
                               "lost when it ends. Please make sure you may write to that file and its folder.")
                    .arg(QDir::toNativeSeparators(file)),
        0, QStringLiteral("Settings Not Saved"));
}

void ShowFontWarning()
{
    static const QString text = QStringLiteral(
        "The Tahoma font is not installed on this computer. Without this font, this program may not display "
        "correctly. The Tahoma font is licensed by Microsoft and should have been included with your installation "
        "of Windows 98/2000/XP and with many other Microsoft applications. Please click Help for information on on "
        "how to obtain or re-install this font on your computer.");
    if (ui().systemMessageWithHelp(text, QStringLiteral("Your Tahoma Font Is Missing"))) FontHelp();
}

bool IsDark(const QPalette& p)
{
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness()
        || p.color(QPalette::Base).lightness() < p.color(QPalette::Text).lightness();
}

// The toolkit's own light colours, as its Fusion style gives them on a light
// desktop. That style takes the desktop's dark colours for its own on a dark
// one, so they are kept here rather than asked of it.
QPalette FixedLightPalette()
{
    const QColor windowText = Qt::black;
    const QColor background(239, 239, 239);
    const QColor dark = background.darker(150);
    const QColor mid = background.darker(130);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QColor placeholder = windowText;
    placeholder.setAlpha(128);
    QPalette p(windowText, background, background.lighter(150), dark, mid, windowText, QColor(Qt::white));
    p.setBrush(QPalette::Midlight, mid.lighter(110));
    p.setBrush(QPalette::Button, background);
    p.setBrush(QPalette::Shadow, shadow);
    p.setBrush(QPalette::HighlightedText, QColor(Qt::white));
    p.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    p.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    p.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    p.setBrush(QPalette::Disabled, QPalette::Base, background);
    p.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    p.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    p.setBrush(QPalette::Active, QPalette::Highlight, QColor(48, 140, 198));
    p.setBrush(QPalette::Inactive, QPalette::Highlight, QColor(48, 140, 198));
    p.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    p.setBrush(QPalette::PlaceholderText, placeholder);
    return p;
}
}

QPalette LightSystemPalette(const QPalette& desktop, const QPalette& style)
{
    if (!IsDark(desktop)) return desktop;
    if (!IsDark(style)) return style;
    return FixedLightPalette();
}

void UseLightSystemColors()
{
    // The windows were laid out against light system colours: boxes of a
    // fixed light colour (the case window's result boxes, the order sheets'
    // white paper) take their text from them. A dark desktop palette drew
    // that text white on the light colour, unreadable; the program keeps to
    // a light palette there.
    if (!IsDark(QApplication::palette())) return;
    QApplication::setPalette(LightSystemPalette(QApplication::palette(), QApplication::style()->standardPalette()));
}

namespace {
// The screen the case window and the windows held for the run were fitted on.
ScreenInfo heldWindowsScreen;

// The windows that stay loaded and hidden, fitted once for the run, in this
// order: Form12, Form13, Form16, Form17, Form24 to Form27.
void FitHeldWindows()
{
    ApplyTabFormSettings(forms().get<Form12>());
    ApplyTabFormSettings(forms().get<Form13>());
    ApplyFormSettings(forms().get<Form16>());
    ApplyFormSettings(forms().get<Form17>());
    ApplyDialogSettings(forms().get<Form24>());
    ApplyDialogSettings(forms().get<Form25>());
    ApplyDialogSettings(forms().get<Form26>());
    ApplyDialogSettings(forms().get<Form27>());
}

// The corner counts too: windows are placed from it, and a primary screen of
// the same size moved elsewhere (a laptop's lid closed under its monitor)
// left the held windows where the old corner put them, past the screen's edge.
bool SameScreen(const ScreenInfo& a, const ScreenInfo& b)
{
    return a.widthPixels == b.widthPixels && a.heightPixels == b.heightPixels && a.logicalDpiX == b.logicalDpiX
        && a.logicalDpiY == b.logicalDpiY && a.leftPixels == b.leftPixels && a.topPixels == b.topPixels;
}

QPointer<QObject>& screenWatcher()
{
    static QPointer<QObject> watcher;
    return watcher;
}

void RefitLater()
{
    QObject* watcher = screenWatcher();
    if (!watcher || watcher->property("refitDue").toBool()) return;
    // A new screen arrives as several changes (size, dots per inch, primary).
    watcher->setProperty("refitDue", true);
    QTimer::singleShot(0, watcher, [watcher] {
        watcher->setProperty("refitDue", false);
        RefitForNewScreen();
    });
}

void WatchScreen(QScreen* screen)
{
    if (!screen || !screenWatcher()) return;
    QObject::connect(screen, &QScreen::geometryChanged, screenWatcher(), &RefitLater);
    QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, screenWatcher(), &RefitLater);
}

void WatchScreenChanges()
{
    delete screenWatcher();
    screenWatcher() = new QObject(qApp);
    // Any screen may become the primary one; a change that leaves the
    // primary screen as it was refits nothing.
    for (QScreen* screen : QGuiApplication::screens()) WatchScreen(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, screenWatcher(), [](QScreen* screen) {
        WatchScreen(screen);
        RefitLater();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, screenWatcher(), &RefitLater);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, screenWatcher(), &RefitLater);
}
}

void RefitForNewScreen()
{
    if (!IsFormLoaded(QStringLiteral("Form1"))) return;
    const ScreenInfo now = ui().screen();
    if (SameScreen(now, heldWindowsScreen)) return;
    // Fitted once for the run, the case window and the windows it holds kept
    // the screen of the start: a laptop taken off its large monitor, or a
    // projector setting a smaller mode, left most of the case window past the
    // screen's edge until the program was started again.
    ApplyFormSettings(forms().get<Form1>());
    FitHeldWindows();
    // The order sheets' container is held too: its toolbars kept the old
    // screen's size, "Calculate Support Order" past a smaller screen's edge.
    // The sheets themselves scroll, and keep the case's face and size.
    if (VbForm* container = forms().find(QStringLiteral("MDIForm1"))) FitOrderContainer(*container);
    MeasureScreen();
    heldWindowsScreen = now;
}

QByteArray PlatformThatPlacesWindows(const std::function<QByteArray(const char*)>& get)
{
    // The windows and messages stand where the program places them, sized to
    // the desktop's work area less its panels. A Wayland session tells a
    // program neither: the case window's lower buttons fell below the screen
    // and messages stood in a corner. Where the session also serves X
    // programs the program is one of them; Wayland stays the fallback.
    if (!get("QT_QPA_PLATFORM").isEmpty() || get("DISPLAY").isEmpty()) return {};
    if (get("WAYLAND_DISPLAY").isEmpty() && get("XDG_SESSION_TYPE") != "wayland") return {};
    return QByteArrayLiteral("xcb;wayland");
}

bool ChoosePlatformThatPlacesWindows()
{
    const QByteArray platform = PlatformThatPlacesWindows([](const char* name) { return qgetenv(name); });
    if (platform.isEmpty()) return false;
    qputenv("QT_QPA_PLATFORM", platform);
    return true;
}

bool IsFontInstalled(const QString& name)
{
    return ui().fontInstalled(name);
}

void InitScreenAndForms()
{
    auto& s = shared();
    s.FormGreyColor = GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault")) == Prefs::ProgramScheme
        ? Colors::ProgramFace
        : Colors::ButtonFace;
    UseSavedScheme();
    ApplyFormSettings(forms().get<Form1>());
    UseSupportFormulaForms();
    UseTaxRunWindows();
    UseBonusCalculators();
    UseCalculatorWindows();
    UseReportCommands();
    FitHeldWindows();
    UseOrderSheets();
    UseOrderPrinters();
    ApplyUCSOFormSettings();
    ApplyUSSOFormSettings();
    s.UCSOFriendMode = QStringLiteral("Friend");
    s.UCSOSheetSize = QStringLiteral("Large");
    s.USSOFriendMode = QStringLiteral("Friend");
    s.USSOSheetSize = QStringLiteral("Large");
    // The scales stay without the user's adjustment until the next fitting.
    MeasureScreen();
    heldWindowsScreen = ui().screen();

    ShowFileSaveDefault();
    Form1& caseWindow = forms().get<Form1>();
    for (VbComboBox* combo : {caseWindow.ClaimStateTaxCombo, caseWindow.PayerStateTaxCombo,
             caseWindow.ClaimLocalTaxCombo, caseWindow.PayerLocalTaxCombo})
        combo->setSelStart(0);
}

bool MaySessionEnd(const std::function<bool()>& mayAsk)
{
    if (shared().QuitConfirmed == 1 || !mayAsk()) return true;
    return AskToQuitProgram();
}

namespace {
// The session manager asks first whether the session may end, then ends the
// program. Unasked, the quit question came only at that end, past stopping:
// a No kept the case on a screen about to go, and it was lost.
void WatchSessionEnd()
{
    if (!qApp || qApp->property("tallyraWatchesSessionEnd").toBool()) return;
    qApp->setProperty("tallyraWatchesSessionEnd", true);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [](QSessionManager& manager) {
        if (!MaySessionEnd([&manager] { return manager.allowsInteraction(); })) manager.cancel();
        manager.release();
    });
}
}

bool Main()
{
    UseLightSystemColors();
    settingsWarningShown = false;
    setSettingsWriteFailureHandler(&WarnSettingsNotSaved);
    WriteMissingDefaults();
    frmSplash& splash = forms().get<frmSplash>();
    ApplyFormSettings(splash);
    splash.Show();
    WaitUntilPainted(&splash, 500);
    InitScreenAndForms();

    if (shared().HorizontalScale == 0.64f) {
        ShowMessage(QStringLiteral("This Program Will Not Run At 640 X 480 Resolution Using Large Fonts. Please Reset "
                                   "Your Monitor Resolution To Small Fonts Or Use A Higher Resolution Than 640 X 480"),
            0, QStringLiteral("Please Note That....."));
        ui().endProgram();
        return false;
    }
    auto showButtons = [&splash]() {
        splash.Command2->setVisible(true);
        splash.Command1->setVisible(true);
        splash.Command3->setVisible(true);
        splash.LoadLabel->setVisible(false);
    };
    showButtons();
    if (GetSetting(Prefs::DataApp, Prefs::Section, QStringLiteral("DataLoc")).isEmpty())
        SaveSetting(Prefs::DataApp, Prefs::Section, QStringLiteral("DataLoc"), DefaultDataFolder());

    auto& s = shared();
    s.ClaimIncomeColumnsShifted = 0;
    s.PayerIncomeColumnsShifted = 0;
    s.ReasonableCoverageDisplay = QStringLiteral("Show");
    s.ClaimPaidToLabel = QStringLiteral("To Mother");
    s.PayerPaidToLabel = QStringLiteral("To Father");

    if (!IsFontInstalled(QStringLiteral("Tahoma"))) ShowFontWarning();
    showButtons();
    // The window took the keyboard before its buttons showed; Enter goes into the case.
    splash.Command3->widget()->setFocus(Qt::OtherFocusReason);
    s.CourtLinkNoteShown = 0;
    WatchScreenChanges();
    WatchSessionEnd();
    return true;
}
