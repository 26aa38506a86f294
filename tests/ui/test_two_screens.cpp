// Two screens side by side, the primary one right of the other, as a laptop
// with its monitor set as the main display has them.
#include "ScreensFromFile.h"
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "app/Box.h"
#include "parenting/Form17.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMoveEvent>
#include <QScreen>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <map>

namespace {
// The offscreen platform takes the first screen by name for the primary one.
const char* const kScreens = R"({"screens": [
    {"name": "a-monitor", "x": 1366, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "b-laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

ScriptedUi& onThePrimaryScreen()
{
    ScriptedUi& u = freshUi();
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    u.screenInfo = {primary.width(), primary.height(), 96, 96, primary.left(), primary.top()};
    return u;
}

::testing::AssertionResult OnPrimary(const QWidget& w)
{
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    if (primary.contains(w.geometry())) return ::testing::AssertionSuccess();
    const QRect g = w.geometry();
    return ::testing::AssertionFailure() << qPrintable(w.objectName()) << " at " << g.x() << "," << g.y() << " "
                                         << g.width() << "x" << g.height() << ", not on the primary screen";
}

TEST(TwoScreens, TheScreensAreAsSetUp)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(1366, 0, 1920, 1080));
}

// Fitted to the primary screen, the windows open on it: placed from the
// corner of all the screens, they opened on the smaller one beside it, the
// case window maximised there with most of its controls past its edge.
TEST(TwoScreens, WindowsOpenOnTheScreenTheyAreFittedTo)
{
    ScriptedUi& u = onThePrimaryScreen();
    ASSERT_TRUE(Main());
    auto* splash = static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")));
    EXPECT_TRUE(OnPrimary(*splash));
    splash->Command3->click();
    auto* caseWindow = static_cast<Form1*>(forms().find(QStringLiteral("Form1")));
    EXPECT_TRUE(OnPrimary(*caseWindow));
    EXPECT_EQ(caseWindow->screen(), QGuiApplication::primaryScreen());

    caseWindow->Estim->click();
    auto& estimator = forms().get<Form17>();
    EXPECT_TRUE(OnPrimary(estimator));

    QRect message;
    u.messageActions.push_back([&message](VbForm& box) { message = box.geometry(); });
    ShowMessage(QStringLiteral("Please Enter The Number Of Children"), 0, QStringLiteral("Entry Error"));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(message));
}

// A place the user drags a window to is where it shows again, counted from
// the same corner as the program's own places.
TEST(TwoScreens, TheUsersPlaceIsKept)
{
    onThePrimaryScreen();
    ASSERT_TRUE(Main());
    static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")))->Command3->click();
    auto* caseWindow = static_cast<Form1*>(forms().find(QStringLiteral("Form1")));
    Form17& estimator = forms().get<Form17>();
    for (const QPoint to : {QPoint(1500, 120), QPoint(1600, 200)}) {
        caseWindow->Estim->click();
        const QPoint from = estimator.pos();
        estimator.move(to);
        QMoveEvent report(estimator.pos(), from);
        QSpontaneKeyEvent::setSpontaneous(&report);
        static_cast<QObject&>(estimator).event(&report);
        EXPECT_FALSE(forms().unload(estimator, 0));
        caseWindow->Estim->click();
        estimator.Form_Activate();
        EXPECT_EQ(estimator.pos(), to);
        EXPECT_FALSE(forms().unload(estimator, 0));
    }
}

// Where the windows held for the run stand: the pension and business
// dialogs (the parenting-time window and the estimator open maximised on
// their screen, wherever they stand).
std::map<QString, QPoint> HeldWindowPlaces()
{
    std::map<QString, QPoint> places;
    for (const char* name : {"Form24", "Form25", "Form26", "Form27"})
        if (VbForm* form = forms().find(QString::fromLatin1(name))) places[QString::fromLatin1(name)] = form->pos();
    return places;
}

// The primary screen moved to another corner at the same size (a laptop's lid
// closed under a monitor of its own size, the screens arranged anew): the
// windows held for the run are placed from the new corner, as a start there
// places them. Kept where they were, they opened past the screen's edge.
TEST(TwoScreens, APrimaryScreenMovedPlacesTheHeldWindowsFromItsNewCorner)
{
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    const ScreenInfo moved {primary.width(), primary.height(), 96, 96, 0, 0};
    ScriptedUi& fresh = freshUi();
    fresh.screenInfo = moved;
    ASSERT_TRUE(Main());
    static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")))->Command3->click();
    const auto expected = HeldWindowPlaces();
    ASSERT_EQ(expected.size(), 4u);

    ScriptedUi& u = onThePrimaryScreen();
    ASSERT_TRUE(Main());
    static_cast<frmSplash*>(forms().find(QStringLiteral("frmSplash")))->Command3->click();
    ASSERT_NE(HeldWindowPlaces(), expected);
    u.screenInfo = moved;
    QScreen* screen = QGuiApplication::primaryScreen();
    emit screen->geometryChanged(screen->geometry());
    QCoreApplication::processEvents();
    const auto places = HeldWindowPlaces();
    for (const auto& [name, place] : expected) {
        const QPoint at = places.at(name);
        EXPECT_EQ(at, place) << qPrintable(name) << " at " << at.x() << "," << at.y() << ", a start there places it at "
                             << place.x() << "," << place.y();
    }
}
}

int main(int argc, char** argv) { return RunTestsOnScreens(argc, argv, kScreens, QStringLiteral("two-screens")); }
