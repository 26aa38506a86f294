#pragma once
// The real window system seam with what a benchmark must not wait for
// answered at once: a 1920 x 1080 screen whatever the platform reports, and
// the font dialog choosing the family the benchmark names; modal windows
// close unanswered.
#include "app/Startup.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "ui/Ui.h"
#include "ui/VbForm.h"

#include <QCoreApplication>
#include <QDate>
#include <memory>

class BenchUi : public Ui {
public:
    QString fontAnswer = QStringLiteral("Arial");

    ScreenInfo screen() override { return {1920, 1080, 96, 96}; }
    void beep() override {}
    // A modal window (a question) is closed at once, as if dismissed.
    void runModal(VbForm& form) override { form.hide(); }
    bool systemMessageWithHelp(const QString&, const QString&) override { return false; }
    void informationBox(const QString&, const QString&) override {}
    QString openFileName(const FileDialogRequest&) override { return QString(); }
    QString saveFileName(const FileDialogRequest&) override { return QString(); }
    QString browseForFolder(const QString&, const QString&) override { return QString(); }
    QPrinter& printer() override { return real_->printer(); }
    bool printerDialog(QWidget*, bool) override { return false; }
    bool printerSetupDialog(QWidget*) override { return false; }
    bool printerInstalled(const QPrinter& p) override { return real_->printerInstalled(p); }
    bool chooseColor(QWidget*, uint32_t&) override { return false; }
    bool chooseFont(QWidget*, QFont& font) override
    {
        font.setFamily(fontAnswer);
        return true;
    }
    OpenResult openUrl(const QString&) override { return OpenResult::NoHandler; }
    OpenResult openDocument(const QString&) override { return OpenResult::NoHandler; }
    bool fontInstalled(const QString& family) override { return real_->fontInstalled(family); }
    void processEvents() override { real_->processEvents(); }
    void endProgram() override {}
    QDate today() override { return QDate(2026, 3, 14); }

private:
    std::unique_ptr<Ui> real_ = makeQtUi();
};

// Installs a fresh BenchUi and answers it.
inline BenchUi& UseBenchUi()
{
    auto made = std::make_unique<BenchUi>();
    BenchUi& u = *made;
    setUi(std::move(made));
    return u;
}

// The program as start-up leaves it, every window fitted to the bench's
// screen, its settings kept in memory. As it ends, the windows go and the
// real seam is back for the next benchmark.
class FittedBenchProgram {
public:
    FittedBenchProgram()
    {
        setSettingsStore(makeMemorySettingsStore());
        UseBenchUi();
        resetShared();
        InitScreenAndForms();
    }
    ~FittedBenchProgram()
    {
        forms().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setUi(makeQtUi());
    }
    FittedBenchProgram(const FittedBenchProgram&) = delete;
    FittedBenchProgram& operator=(const FittedBenchProgram&) = delete;
};
