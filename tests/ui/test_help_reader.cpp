// The program's own help reading window, shown where the desktop has no
// browser, is read beside the windows the help describes, as a browser
// would be: a modal window opened while it is up (an income window, a
// pension dialog, the education table) must not freeze it.
#include "ScriptedUi.h"

#include "alimony/Form2.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A page long enough to scroll.
QString WriteLongPage(const QTemporaryDir& dir)
{
    const QString page = dir.filePath(QStringLiteral("index.html"));
    QFile file(page);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>Contents</title></head><body>");
    for (int i = 0; i < 300; ++i)
        file.write("<p>A line of the help to scroll past.</p>");
    file.write("</body></html>");
    return page;
}

} // namespace

TEST(HelpReader, ScrollsAndClosesWhileAModalWindowIsUp)
{
    freshUi();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPointer<QWidget> reader = ShowHelpPageWindow(WriteLongPage(dir));
    ASSERT_TRUE(reader);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
    auto* browser = qobject_cast<QTextBrowser*>(reader.data());
    ASSERT_NE(browser, nullptr);
    QScrollBar* bar = browser->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);

    // Keys through the window system, where a window blocked by a modal one
    // hears nothing.
    Form2& modal = forms().get<Form2>();
    bool ran = false, modalShown = false;
    int scrolled = -1;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        modalShown = QApplication::activeModalWidget() == &modal;
        // As a click on it would.
        reader->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(reader));
        QTest::keyClick(reader->windowHandle(), Qt::Key_PageDown);
        scrolled = bar->value();
        QTest::keyClick(reader->windowHandle(), Qt::Key_Escape);
        closed = !reader || !reader->isVisible();
        modal.Hide();
    });
    makeQtUi()->runModal(modal);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(modalShown);
    EXPECT_GT(scrolled, 0);
    EXPECT_TRUE(closed);
    if (reader)
        reader->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // With the modal window gone the reader opens and reads as before.
    QPointer<QWidget> again = ShowHelpPageWindow(WriteLongPage(dir));
    ASSERT_TRUE(again);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    QScrollBar* againBar = qobject_cast<QTextBrowser*>(again.data())->verticalScrollBar();
    againBar->setValue(0);
    QTest::keyClick(again->windowHandle(), Qt::Key_PageDown);
    EXPECT_GT(againBar->value(), 0);
    again->close();
}

// A help command while the reader is minimized brings it back with the page:
// it changed the page of the minimized window, and the command seemed to do
// nothing.
TEST(HelpReader, AHelpCommandRestoresAMinimizedReader)
{
    freshUi();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPointer<QWidget> reader = ShowHelpPageWindow(WriteLongPage(dir));
    ASSERT_TRUE(reader);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
    for (const Qt::WindowStates before : { Qt::WindowStates(Qt::WindowNoState), Qt::WindowStates(Qt::WindowMaximized) }) {
        reader->setWindowState(before);
        reader->showMinimized();
        ASSERT_TRUE(reader->isMinimized());
        EXPECT_EQ(ShowHelpPageWindow(WriteLongPage(dir)), reader.data());
        EXPECT_FALSE(reader->isMinimized());
        EXPECT_TRUE(reader->isVisible());
        // A maximized reader comes back maximized.
        EXPECT_EQ(reader->isMaximized(), before == Qt::WindowMaximized);
    }
    reader->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
