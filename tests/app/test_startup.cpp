#include "ScriptedUi.h"

#include "app/Form1.h"
#include "app/Fitting.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/HelpLinks.h"
#include "orders/Form9.h"
#include "reports/Form6.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QLabel>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace {
QString pref(const QString& app, const char* key)
{
    return GetSetting(app, Prefs::Section, QString::fromLatin1(key));
}

TEST(Startup, EmptyStoreGetsTheDefaultsAndStoredValuesStay)
{
    freshUi();
    ASSERT_TRUE(Main());
    const struct {
        const QString& app;
        const char* key;
        const char* value;
    } expected[] = {
        {Prefs::ButtonApp, "ThemeColor", "8421504"},
        {Prefs::ButtonApp, "BackColor", "12632319"},
        {Prefs::ButtonApp, "ForeColor", "0"},
        {Prefs::ButtonApp, "VisualStyle", "False"},
        {Prefs::ButtonApp, "BorderStyle", "5"},
        {Prefs::ButtonApp, "ScreenDefault", "QV"},
        {Prefs::ProgramApp, "MonAdj", "1"},
        {Prefs::ProgramApp, "FileSaveDefault", "WindowsDefault"},
    };
    for (const auto& e : expected) EXPECT_EQ(pref(e.app, e.key), QString::fromLatin1(e.value)) << e.key;
    EXPECT_TRUE(pref(Prefs::DataApp, "DataLoc").endsWith(QStringLiteral("Alm Data")));
    EXPECT_EQ(shared().FormGreyColor, Colors::ProgramFace);

    // A second start keeps what is stored, valid or not.
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.8"));
    SaveSetting(Prefs::DataApp, Prefs::Section, QStringLiteral("DataLoc"), QStringLiteral("/nowhere/gone"));
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("BorderStyle"), QStringLiteral("x"));
    forms().unloadAll();
    ASSERT_TRUE(Main());
    EXPECT_EQ(pref(Prefs::ProgramApp, "MonAdj"), QStringLiteral("0.8"));
    EXPECT_EQ(pref(Prefs::DataApp, "DataLoc"), QStringLiteral("/nowhere/gone"));
    EXPECT_EQ(pref(Prefs::ButtonApp, "BorderStyle"), QStringLiteral("x"));
}

TEST(Startup, SchemeOtherThanQVGivesTheSystemFace)
{
    for (const char* scheme : {"Sys", "qv"}) {
        freshUi();
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), QString::fromLatin1(scheme));
        ASSERT_TRUE(Main());
        EXPECT_EQ(shared().FormGreyColor.value(), 0x8000000Fu) << scheme;
    }
}

TEST(Startup, StartValuesAndUnadjustedScales)
{
    ScriptedUi& u = freshUi();
    u.screenInfo = {1024, 768, 96, 96};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.8"));
    ASSERT_TRUE(Main());
    const auto& s = shared();
    EXPECT_FLOAT_EQ(s.HorizontalScale, 1.28f);
    EXPECT_EQ(s.ReasonableCoverageDisplay, QStringLiteral("Show"));
    EXPECT_EQ(s.ClaimPaidToLabel, QStringLiteral("To Mother"));
    EXPECT_EQ(s.PayerPaidToLabel, QStringLiteral("To Father"));
    EXPECT_EQ(s.UCSOFriendMode, QStringLiteral("Friend"));
    EXPECT_EQ(s.USSOSheetSize, QStringLiteral("Large"));
    auto* splash = static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")));
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->Command3->Visible());
    EXPECT_FALSE(splash->LoadLabel->Visible());
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form1")));
    EXPECT_FALSE(forms().find(QStringLiteral("Form1"))->isVisible());
}

TEST(Startup, SmallScreenWithLargeFontsEndsBeforeTheButtons)
{
    struct Case {
        int w, h;
        double dpi;
        bool runs;
    };
    for (Case c : {Case{640, 480, 120, false}, Case{640, 480, 96, true}, Case{800, 600, 120, true}}) {
        ScriptedUi& u = freshUi();
        u.screenInfo = {c.w, c.h, c.dpi, c.dpi};
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.8"));
        EXPECT_EQ(Main(), c.runs) << c.w << " " << c.dpi;
        EXPECT_EQ(u.ended, !c.runs);
        auto* splash = static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")));
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->Command3->Visible(), c.runs);
        if (!c.runs) {
            ASSERT_EQ(u.messages.size(), 1u);
            EXPECT_EQ(u.messages[0].title, QStringLiteral("Please Note That....."));
            EXPECT_TRUE(u.messages[0].text.startsWith(QStringLiteral("This Program Will Not Run At 640 X 480")));
        }
    }
}

// A store whose file cannot be written, as the user's store is when its
// folder belongs to another user: it keeps nothing and says so.
class UnwritableStore : public SettingsStore {
public:
    QString get(const QString&, const QString&, const QString&) const override { return QString(); }
    void save(const QString&, const QString&, const QString&, const QString&) override
    {
        ++saves;
        ReportSettingsWriteFailure(QStringLiteral("/home/pat/.config/Tallyra/Tallyra_Mi.ini"));
    }
    int saves = 0;
};

// Settings that cannot be kept are told once a run, with the file, and the
// program starts as usual; before, the preparer's defaults, the scheme and the
// scaling were dropped at every end without a word.
TEST(Startup, SettingsThatCannotBeSavedAreToldOnceAndStartUpGoesOn)
{
    ScriptedUi& u = freshUi();
    auto store = std::make_unique<UnwritableStore>();
    UnwritableStore& unwritable = *store;
    setSettingsStore(std::move(store));
    ASSERT_TRUE(Main());
    EXPECT_GT(unwritable.saves, 1);
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Settings Not Saved"));
    EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("/home/pat/.config/Tallyra/Tallyra_Mi.ini")));
    auto* splash = static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")));
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->Command3->Visible());
    EXPECT_FALSE(u.ended);

    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PreparerName"), QStringLiteral("Pat Smith"));
    EXPECT_EQ(u.messages.size(), 1u);

    // The next run tells it again.
    forms().unloadAll();
    ASSERT_TRUE(Main());
    EXPECT_EQ(u.messages.size(), 2u);
}

// On a dark desktop the system's text colours are light, while the windows
// keep boxes of a fixed light colour: the case window's result boxes, the
// order sheet's white paper. Their text came out white on light cyan and,
// with the system scheme, white on the paper. Start-up keeps the windows'
// system colours light, and a light desktop is left as it is.
TEST(Startup, ADarkDesktopLeavesTextReadableInBothSchemes)
{
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(53, 53, 53));
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::Base, QColor(35, 35, 35));
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::Button, QColor(53, 53, 53));
        dark.setColor(group, QPalette::ButtonText, Qt::white);
    }
    auto contrast = [](const QColor& a, const QColor& b) { return std::abs(a.lightness() - b.lightness()); };
    for (const char* scheme : {"QV", "Sys"}) {
        freshUi();
        QApplication::setPalette(dark);
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), QString::fromLatin1(scheme));
        ASSERT_TRUE(Main());
        QWidget* gross = forms().get<Form1>().control(QStringLiteral("ClaimGrossInc"))->widget();
        const QPalette& box = gross->palette();
        EXPECT_GT(contrast(box.color(QPalette::Active, QPalette::Text), box.color(QPalette::Active, QPalette::Base)), 100)
            << scheme;
        int labels = 0;
        for (VbControl* c : forms().get<Form9>().controls()) {
            if (!dynamic_cast<VbLabel*>(c) || c->Caption().isEmpty()) continue;
            ++labels;
            const QPalette& p = c->widget()->palette();
            EXPECT_GT(contrast(p.color(QPalette::Active, QPalette::WindowText), QColor(Qt::white)), 100)
                << scheme << " " << qPrintable(c->Caption());
            if (HasFailure()) break;
        }
        EXPECT_GT(labels, 0);
    }
    // A light desktop keeps its own colours.
    freshUi();
    QPalette light = before;
    light.setColor(QPalette::Window, QColor(250, 240, 230));
    QApplication::setPalette(light);
    ASSERT_TRUE(Main());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(250, 240, 230));
    QApplication::setPalette(before);
}

// The toolkit's Fusion style takes a dark desktop's colours for its own (a
// GTK desktop in a dark theme), so falling back to it kept the dark palette:
// the case window's boxes dark, its result boxes white text on light cyan.
// Where the style's palette is dark too the windows get the light colours a
// light desktop gives them.
TEST(Startup, ADarkDesktopAndADarkStyleGiveWayToLightColours)
{
    QPalette dark;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(50, 50, 50));
        dark.setColor(group, QPalette::WindowText, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Base, QColor(36, 36, 36));
        dark.setColor(group, QPalette::Text, QColor(240, 240, 240));
        dark.setColor(group, QPalette::Button, QColor(50, 50, 50));
        dark.setColor(group, QPalette::ButtonText, QColor(240, 240, 240));
    }
    // What Fusion shows on a light desktop, as the offscreen platform gives it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette lightDesktop = fusion->standardPalette();
    ASSERT_GT(lightDesktop.color(QPalette::Base).lightness(), lightDesktop.color(QPalette::Text).lightness());
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    const QPalette lightStyle = windows->standardPalette();

    const struct {
        const char* name;
        QPalette desktop, style, expected;
    } cases[] = {
        {"dark desktop, dark style", dark, dark, lightDesktop},
        {"dark desktop, light style", dark, lightStyle, lightStyle},
        {"light desktop, dark style", lightDesktop, dark, lightDesktop},
        {"light desktop, other light style", lightStyle, lightDesktop, lightStyle},
    };
    for (const auto& c : cases) {
        const QPalette got = LightSystemPalette(c.desktop, c.style);
        for (int g = 0; g < int(QPalette::NColorGroups); ++g)
            for (int r = 0; r < int(QPalette::NColorRoles); ++r) {
                const auto group = QPalette::ColorGroup(g);
                const auto role = QPalette::ColorRole(r);
                EXPECT_EQ(got.color(group, role), c.expected.color(group, role))
                    << c.name << " group " << g << " role " << r;
            }
    }
}

TEST(Startup, MissingTahomaWarnsAndGoesOn)
{
    ScriptedUi& u = freshUi();
    u.tahomaInstalled = false;
    u.pressHelp = true;
    ASSERT_TRUE(Main());
    ASSERT_EQ(u.systemBoxes.size(), 1u);
    EXPECT_EQ(u.systemBoxes[0].first, QStringLiteral("Your Tahoma Font Is Missing"));
    EXPECT_TRUE(u.systemBoxes[0].second.contains(QStringLiteral("information on on how")));
    // Help opens the page on fonts of the program's folder, or names it when missing.
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_TRUE(u.messages[0].text.contains(QDir::toNativeSeparators(HelpPagePath(QStringLiteral("fonts")))));
    EXPECT_TRUE(u.openedDocuments.empty());
    EXPECT_EQ(shared().CourtLinkNoteShown, 0);
    EXPECT_FALSE(u.ended);
}

// Where Tahoma is missing the windows draw in a stand-in. The usual fallback
// runs an eighth wider and cut captions all over the case window ("Years of",
// "Age of", "Head of"); the stand-in keeps within the few hundredths the
// caption fitting absorbs, small or large.
TEST(Startup, WithoutTahomaTheCaptionsMeasureAlmostAsInTahoma)
{
    freshUi();
    Form1& f = forms().get<Form1>();
    const QStringList standIns = QFont::substitutes(QStringLiteral("Tahoma"));
    ASSERT_FALSE(standIns.isEmpty());
    if (!QFontDatabase::families().contains(standIns.front(), Qt::CaseInsensitive)) GTEST_SKIP() << "no stand-in installed";
    QStringList captions;
    for (VbControl* c : f.controls())
        if (c->kind() == CtlKind::Label || c->kind() == CtlKind::OptionButton || c->kind() == CtlKind::CheckBox)
            if (!c->Caption().isEmpty()) captions << c->Caption();
    ASSERT_GT(captions.size(), 40);
    auto width = [&captions](const QString& family, int pixels, bool bold) {
        QFont font(family);
        font.setPixelSize(pixels);
        font.setBold(bold);
        const QFontMetricsF m(font);
        double total = 0;
        for (const QString& c : captions) total += m.horizontalAdvance(c);
        return total;
    };
    for (int pixels : {9, 11, 14, 20}) {
        const double tahoma = width(QStringLiteral("Tahoma"), pixels, false);
        EXPECT_NEAR(width(standIns.front(), pixels, false) / tahoma, 1.0, 0.04) << pixels;
        EXPECT_GT(width(QStringLiteral("DejaVu Sans"), pixels, false) / tahoma, 1.08) << pixels;
        // Bold Tahoma is drawn here by thickening the regular face, so the
        // stand-in's bold is held to the fallback's.
        EXPECT_LT(width(standIns.front(), pixels, true), 0.95 * width(QStringLiteral("DejaVu Sans"), pixels, true))
            << pixels;
    }
}

// Where every control of the case window, of the windows held for the run
// and of the order sheets' container (its toolbars) stands, and its text
// size, in pixels.
std::map<QString, std::pair<QRect, int>> HeldWindowsLayout()
{
    std::map<QString, std::pair<QRect, int>> layout;
    for (const char* name :
        {"Form1", "Form12", "Form13", "Form16", "Form17", "Form24", "Form25", "Form26", "Form27", "MDIForm1"}) {
        VbForm* form = forms().find(QString::fromLatin1(name));
        if (!form) continue;
        // The window's fitted size: a maximised one's on the screen is the window system's.
        layout[QString::fromLatin1(name)] = {QRect(0, 0, int(form->Width()), int(form->Height())), 0};
        for (const VbControl* c : form->controls())
            if (c->widget())
                layout[QStringLiteral("%1.%2(%3)").arg(QString::fromLatin1(name), c->name()).arg(c->index())]
                    = {c->widget()->geometry(), c->widget()->font().pixelSize()};
    }
    return layout;
}

// The size the claimant's income window opens at.
QSize IncomeWindowSize(ScriptedUi& u)
{
    QSize shown;
    u.modalActions.push_back([&shown](VbForm& w) { shown = w.size(); });
    auto* caseWindow = static_cast<Form1*>(forms().find(QStringLiteral("Form1")));
    caseWindow->ClaimSingle->setValue(true);
    caseWindow->EnterClaimIncome->click();
    return shown;
}

// A laptop taken off its monitor, a projector setting its own mode: the
// windows the program fitted once at start-up are fitted again, as a start
// on the new screen would fit them, and the case window's controls stay on it.
TEST(Startup, ANewScreenFitsTheCaseWindowAndTheHeldWindowsAgain)
{
    struct Case {
        const char* name;
        ScreenInfo from, to;
    };
    const Case cases[] = {
        {"monitor to laptop", {1920, 1080, 96, 96}, {1366, 768, 96, 96}},
        {"monitor to projector", {1920, 1080, 96, 96}, {1024, 768, 96, 96}},
        {"projector to monitor", {1024, 768, 96, 96}, {1920, 1080, 96, 96}},
        {"larger text", {1920, 1080, 96, 96}, {1920, 1080, 120, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi& fresh = freshUi();
        fresh.screenInfo = c.to;
        ASSERT_TRUE(Main());
        static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")))->Command3->click();
        const auto expected = HeldWindowsLayout();
        const QSize incomeWindow = IncomeWindowSize(fresh);

        ScriptedUi& u = freshUi();
        u.screenInfo = c.from;
        ASSERT_TRUE(Main());
        auto* splash = static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")));
        splash->Command3->click();
        u.screenInfo = c.to;
        QScreen* screen = QGuiApplication::primaryScreen();
        emit screen->geometryChanged(screen->geometry());
        QCoreApplication::processEvents();

        const auto layout = HeldWindowsLayout();
        ASSERT_EQ(layout.size(), expected.size());
        for (const auto& [name, place] : expected) {
            ASSERT_TRUE(layout.count(name)) << qPrintable(name);
            EXPECT_EQ(layout.at(name), place) << qPrintable(name);
        }
        // Held maximised, the income window takes its new size as it opens.
        EXPECT_EQ(IncomeWindowSize(u), incomeWindow);
        // The case window's own controls all on the new screen.
        auto* caseWindow = static_cast<Form1*>(forms().find(QStringLiteral("Form1")));
        for (const VbControl* ctl : caseWindow->controls()) {
            if (!ctl->widget() || !ctl->widget()->isVisibleTo(caseWindow)) continue;
            const QRect r(ctl->widget()->mapTo(caseWindow, QPoint()), ctl->widget()->size());
            EXPECT_LE(r.right(), c.to.widthPixels) << qPrintable(ctl->name());
            EXPECT_LE(r.bottom(), c.to.heightPixels) << qPrintable(ctl->name());
        }
        // As start-up leaves them: without the user's adjustment.
        EXPECT_FLOAT_EQ(shared().HorizontalScale,
            float(c.to.widthPixels / 800.0 * (1440.0 / c.to.logicalDpiX) / 15.0));
        // A change that leaves the screen as it is fits nothing again.
        const float before = caseWindow->AlimonyButton->Width();
        caseWindow->AlimonyButton->setWidth(before + 15);
        emit screen->geometryChanged(screen->geometry());
        QCoreApplication::processEvents();
        EXPECT_EQ(caseWindow->AlimonyButton->Width(), before + 15);
    }
}

TEST(Splash, EnterCaseDataShowsTheCaseWindowAndUnloadsTheSplash)
{
    freshUi();
    ASSERT_TRUE(Main());
    auto* splash = static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")));
    splash->Command3->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmSplash")));
    EXPECT_TRUE(forms().find(QStringLiteral("Form1"))->isVisible());
}

// The splash comes up, and takes the keyboard, before its buttons show; once
// they do, Enter takes the user into the case.
TEST(Splash, EnterOnTheWaitingSplashEntersTheCaseData)
{
    ScriptedUi& u = freshUi();
    bool activated = false;
    u.duringWait = [&activated]() {
        auto* splash = forms().find(QStringLiteral("frmSplash"));
        if (activated || !splash || !splash->isVisible()) return;
        activated = true;
        splash->activateWindow();
        (void)QTest::qWaitForWindowActive(splash); // the keys below show whether it took the focus
    };
    ASSERT_TRUE(Main());
    ASSERT_TRUE(activated);
    auto* splash = static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")));
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), splash);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, splash->Command3->widget());
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmSplash")));
    EXPECT_TRUE(forms().find(QStringLiteral("Form1"))->isVisible());
}

// Closed by the window manager (Alt+F4), the splash went and left the
// program running with no window to reach it by; it stays until a button
// decides, while loading as when waiting.
TEST(Splash, TheWindowManagersCloseLeavesItUpUntilAButtonDecides)
{
    ScriptedUi& u = freshUi();
    bool triedWhileLoading = false;
    u.duringWait = [&triedWhileLoading]() {
        auto* splash = forms().find(QStringLiteral("frmSplash"));
        if (triedWhileLoading || !splash || !splash->isVisible()) return;
        triedWhileLoading = true;
        EXPECT_FALSE(splash->close());
        EXPECT_TRUE(splash->isVisible());
    };
    ASSERT_TRUE(Main());
    ASSERT_TRUE(triedWhileLoading);
    auto* splash = static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")));
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->close());
    QCoreApplication::processEvents();
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("frmSplash")));
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(u.ended);
    splash->Command3->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmSplash")));
    EXPECT_TRUE(forms().find(QStringLiteral("Form1"))->isVisible());
}

TEST(Splash, CheckForUpdateOpensTheVersionPageAndEndsWhateverHappened)
{
    for (OpenResult r : {OpenResult::Opened, OpenResult::NoHandler}) {
        ScriptedUi& u = freshUi();
        u.urlResult = r;
        ASSERT_TRUE(Main());
        static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")))->Command2->click();
        ASSERT_EQ(u.openedUrls.size(), 1u);
        EXPECT_TRUE(u.openedUrls[0].endsWith(QStringLiteral("Ver=9.63")));
        EXPECT_TRUE(u.ended);
        EXPECT_EQ(u.messages.size(), r == OpenResult::Opened ? 0u : 1u);
    }
}

// The logos on the splash and the screen-image window are drawn pictures
// stretched over their place: on a 4K screen, at 100 % or at 200 % over
// 1920 x 1080, the place took two and a half times the pixels the picture
// had, and the balance showed with blurred edges. Each holds at least the
// device pixels of its place.
TEST(Splash, LogosHoldThePixelsTheirPlaceShowsOn4KScreens)
{
    for (const QSize screen : {QSize(3840, 2160), QSize(1920, 1080)}) {
        ScriptedUi& u = freshUi();
        u.screenInfo = {screen.width(), screen.height(), 96, 96};
        // 3840 x 2160 at 100 % shows as many pixels as 1920 x 1080 at 200 %.
        const int ratio = 3840 / screen.width();
        for (VbForm* f : {static_cast<VbForm*>(&forms().get<frmSplash>()), static_cast<VbForm*>(&forms().get<Form6>())}) {
            ApplyFormSettings(*f);
            VbControl* logo = f->control(QStringLiteral("imgLogo"));
            ASSERT_NE(logo, nullptr);
            auto* label = qobject_cast<QLabel*>(logo->widget());
            ASSERT_NE(label, nullptr);
            const QPixmap picture = label->pixmap();
            EXPECT_GE(picture.width(), label->width() * ratio) << f->Name().toStdString() << " " << screen.width();
            EXPECT_GE(picture.height(), label->height() * ratio) << f->Name().toStdString() << " " << screen.width();
        }
    }
}
// On a Wayland session the program cannot place its windows or learn the
// desktop's work area; X, where the session serves it, can.
TEST(Startup, AWaylandSessionThatServesXRunsThroughX)
{
    const struct {
        const char *platform, *display, *wayland, *session, *want;
    } cases[] = {
        {"", ":0", "wayland-0", "wayland", "xcb;wayland"},
        {"", ":1", "wayland-1", "", "xcb;wayland"},
        {"", ":0", "", "wayland", "xcb;wayland"},
        {"wayland", ":0", "wayland-0", "wayland", ""}, // the user's own choice
        {"xcb", ":0", "", "x11", ""},
        {"", "", "wayland-0", "wayland", ""}, // no X to run through
        {"", ":0", "", "x11", ""}, // X already
        {"", ":0", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const std::map<std::string, QByteArray> env{{"QT_QPA_PLATFORM", c.platform}, {"DISPLAY", c.display},
            {"WAYLAND_DISPLAY", c.wayland}, {"XDG_SESSION_TYPE", c.session}};
        const QByteArray got = PlatformThatPlacesWindows([&](const char* name) {
            const auto it = env.find(name);
            return it == env.end() ? QByteArray() : it->second;
        });
        EXPECT_EQ(got, QByteArray(c.want)) << c.platform << " | " << c.display << " | " << c.wayland << " | " << c.session;
    }
}
}
