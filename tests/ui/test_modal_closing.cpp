// Input that lands as a modal window of the real seam closes: the window
// system delivers a click queued behind the key that closed a message or a
// dialog in the same round, before the call that showed it has returned.
#include "ScriptedUi.h"

#include "calculators/CalculatorWindow.h"
#include "calculators/FormFin.h"
#include "app/Box.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A click on the calculator's Return through the window system, where a
// window a modal one blocks hears nothing.
void ClickReturn(FormFin& fin)
{
    QPushButton* b = fin.CmdReturn->button();
    const QPoint at = b->mapTo(&fin, b->rect().center());
    QTest::mouseClick(fin.windowHandle(), Qt::LeftButton, {}, at);
}

// Closes the modal window shown (as its Cancel, OK or Esc would) and clicks
// Return on the calculator in the same round.
void CloseAndClickReturn(QPointer<FormFin> fin, bool& ran)
{
    QTimer::singleShot(0, [fin, &ran] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        ASSERT_TRUE(fin);
        ran = true;
        if (auto* box = qobject_cast<Box*>(modal))
            box->Command1->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->hide();
        ClickReturn(*fin);
    });
}

TEST(ModalClosing, AClickAsAModalWindowClosesLeavesTheWindowThatAsked)
{
    const struct {
        const char* name;
        std::function<void(FormFin&)> show;
    } cases[] = {
        // The calculator's own command: its entry message, then the focus
        // back in the box refused, in the window the click would unload.
        { "the calculator's entry message",
            [](FormFin& f) {
                f.option(1)->setValue(true);
                f.CmdAnswer->click();
            } },
        { "a message", [](FormFin&) { ShowMessage(QStringLiteral("Entry Error"), 0, QStringLiteral("Entry Error")); } },
        { "a question", [](FormFin&) { ShowMessage(QStringLiteral("Sure?"), 4, QStringLiteral("Exit")); } },
        { "the information box", [](FormFin&) { ui().informationBox(QStringLiteral("Not found"), QStringLiteral("Find")); } },
        { "the system message",
            [](FormFin&) { ui().systemMessageWithHelp(QStringLiteral("Font"), QStringLiteral("Font")); } },
        { "the open dialog", [](FormFin&) { ui().openFileName(FileDialogRequest{}); } },
        { "the save dialog", [](FormFin&) { ui().saveFileName(FileDialogRequest{}); } },
        { "the folder browser", [](FormFin&) { ui().browseForFolder(QStringLiteral("Pick"), QString()); } },
        { "the print dialog", [](FormFin& f) { ui().printerDialog(&f, true); } },
        { "the printer set-up", [](FormFin& f) { ui().printerSetupDialog(&f); } },
        { "the colour dialog",
            [](FormFin& f) {
                uint32_t color = 0xFFFFFF;
                ui().chooseColor(&f, color);
            } },
        { "the font dialog",
            [](FormFin& f) {
                QFont font(QStringLiteral("Arial"));
                font.setPointSizeF(9);
                ui().chooseFont(&f, font);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshUi();
        setUi(makeQtUi());
        ASSERT_TRUE(ShowCalculator(QStringLiteral("FormFin")));
        QPointer<FormFin> fin = &forms().get<FormFin>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fin.data()));
        bool ran = false;
        CloseAndClickReturn(fin, ran);
        c.show(*fin);
        ASSERT_TRUE(ran);
        // The click came while the window waited on its dialog: it is dropped,
        // and the window stays loaded and on the screen.
        ASSERT_TRUE(fin);
        EXPECT_TRUE(forms().find(QStringLiteral("FormFin")) == fin.data());
        EXPECT_TRUE(fin->isVisible());
        // Once the call has returned, a click is heard again.
        ClickReturn(*fin);
        EXPECT_EQ(forms().find(QStringLiteral("FormFin")), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    freshUi();
}

} // namespace
