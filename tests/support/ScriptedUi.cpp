/*
 * Plays the user and the printer for tests that run the windows. A modal window is recorded and
 * then answered at once from queues the test filled beforehand, so nothing waits for input;
 * printing goes to a PDF file. freshUi clears windows and shared state before it installs a new
 * instance to script.
 */
#include "ScriptedUi.h"

#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/DirectPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

void ScriptedUi::runModal(VbForm& form)
{
    modalForms.push_back(form.Name());
    if (form.Name() == QStringLiteral("Box")) {
        ShownMessage m;
        m.title = form.Caption();
        auto* text = form.ctl<VbTextArea>(QStringLiteral("Text1"));
        auto* b1 = form.ctl<VbButton>(QStringLiteral("Command1"));
        auto* b2 = form.ctl<VbButton>(QStringLiteral("Command2"));
        m.text = text->Text();
        m.width = form.Width();
        m.height = form.Height();
        m.textHeight = text->Height();
        m.buttonsTop = b1->Top();
        m.button1Left = b1->Left();
        m.button2Left = b2->Left();
        if (b1->Visible()) m.buttons << b1->Caption();
        if (b2->Visible()) m.buttons << b2->Caption();
        messages.push_back(m);
        if (!messageActions.empty()) {
            auto action = messageActions.front();
            messageActions.pop_front();
            QPointer<VbForm> guard(&form);
            action(form);
            // The action may have closed the box itself: nothing is clicked then, and the queued
            // answer stays for the next box.
            if (!guard || !forms().find(QStringLiteral("Box"))) return;
        }
        QString answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        // With no answer queued, a lone OK is pressed; a Yes and No box matches neither button and
        // is unloaded.
        if (answer.isEmpty()) answer = b1->Caption() == QStringLiteral("OK") ? QStringLiteral("OK") : QString();
        if (b1->Caption() == answer) b1->click();
        else if (b2->Visible() && b2->Caption() == answer) b2->click();
        else forms().unload(form, 0); // closed some other way
        return;
    }
    if (!modalActions.empty()) {
        auto action = modalActions.front();
        // Off the queue before it runs, so a modal window opened by the action takes the next one.
        modalActions.pop_front();
        action(form);
        return;
    }
    form.Hide();
}

QPrinter& ScriptedUi::printer()
{
    // Made at first use and kept: a pdfPath set later has no effect.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        if (pdfPath.isEmpty()) pdfPath = QDir::temp().filePath(QStringLiteral("tallyra-test-printer-%1.pdf").arg(QCoreApplication::applicationPid()));
        printer_->setOutputFileName(pdfPath);
    }
    return *printer_;
}

ScriptedUi& freshUi()
{
    forms().unloadAll();
    // No event loop runs in a test: what the windows posted would stay
    // queued for the whole program, and each window destroyed searches it.
    QCoreApplication::sendPostedEvents();
    // Deferred deletes are asked for by type, as the plain call can leave them queued outside an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetShared();
    resetPrinterState();
    setSettingsStore(makeMemorySettingsStore());
    auto u = std::make_unique<ScriptedUi>();
    ScriptedUi& ref = *u;
    setUi(std::move(u));
    return ref;
}
