#pragma once
// A Ui that answers from a script and remembers what the program showed, so
// window tests never wait for a person.
#include "ui/Ui.h"
#include "ui/VbForm.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ShownMessage {
    QString title;
    QString text;
    QStringList buttons; // captions of the visible buttons
    float width = 0, height = 0, textHeight = 0;
    float button1Left = 0, button2Left = 0, buttonsTop = 0;
};

class ScriptedUi : public Ui {
public:
    ScreenInfo screenInfo{800, 600, 96, 96};
    // Answers for message windows, by button caption ("Yes", "No", "OK").
    std::deque<QString> answers;
    // Actions on message windows, taken before any answer (keys sent to the
    // buttons); a window still loaded after its action takes its answer.
    std::deque<std::function<void(VbForm&)>> messageActions;
    // Actions for other modal windows, in order; without one the window is hidden.
    std::deque<std::function<void(VbForm&)>> modalActions;
    std::vector<ShownMessage> messages;
    std::vector<QString> modalForms;
    std::vector<std::pair<QString, QString>> systemBoxes; // title, text
    std::vector<std::pair<QString, QString>> infoBoxes;
    bool pressHelp = false;
    std::deque<QString> fileNames; // answers of file dialogs; empty text = cancel
    // Runs as a file, folder or print dialog closes, as a click landing then
    // would (or another copy of the program saving meanwhile).
    std::function<void()> asDialogCloses;
    std::vector<FileDialogRequest> fileRequests;
    std::deque<QString> folders;
    std::vector<QString> folderStarts; // the folder each folder browser opened on
    std::deque<bool> printerDialogAnswers; // default: accept
    std::deque<std::pair<bool, uint32_t>> colorAnswers;
    std::vector<uint32_t> colorStarts; // the colour each colour dialog opened on
    OpenResult urlResult = OpenResult::Opened;
    OpenResult documentResult = OpenResult::Opened;
    std::vector<QString> openedUrls, openedDocuments;
    bool tahomaInstalled = true;
    int beeps = 0;
    bool ended = false;
    QString pdfPath; // the printer writes here

    ScreenInfo screen() override { return screenInfo; }
    void beep() override { ++beeps; }
    void runModal(VbForm& form) override;
    bool systemMessageWithHelp(const QString& text, const QString& title) override
    {
        systemBoxes.emplace_back(title, text);
        return pressHelp;
    }
    void informationBox(const QString& text, const QString& title) override { infoBoxes.emplace_back(title, text); }
    QString openFileName(const FileDialogRequest& r) override { return nextFile(r); }
    QString saveFileName(const FileDialogRequest& r) override { return nextFile(r); }
    QString browseForFolder(const QString&, const QString& start) override
    {
        folderStarts.push_back(start);
        if (asDialogCloses) asDialogCloses();
        if (folders.empty()) return QString();
        QString f = folders.front();
        folders.pop_front();
        return f;
    }
    QPrinter& printer() override;
    bool printerDialog(QWidget*, bool) override
    {
        if (asDialogCloses) asDialogCloses();
        return nextPrinterAnswer();
    }
    bool printerSetupDialog(QWidget*) override { return nextPrinterAnswer(); }
    bool printerRemoved = false; // the chosen queue was taken away after it was chosen
    bool printerInstalled(const QPrinter&) override { return !printerRemoved; }
    bool chooseColor(QWidget*, uint32_t& color) override
    {
        colorStarts.push_back(color);
        if (colorAnswers.empty()) return false;
        auto a = colorAnswers.front();
        colorAnswers.pop_front();
        if (a.first) color = a.second;
        return a.first;
    }
    // Answers of the font dialog: a family chosen, or the empty text for cancel.
    std::deque<QString> fontAnswers;
    std::vector<QFont> fontRequests;
    bool chooseFont(QWidget*, QFont& font) override
    {
        fontRequests.push_back(font);
        if (fontAnswers.empty()) return false;
        const QString family = fontAnswers.front();
        fontAnswers.pop_front();
        if (family.isEmpty()) return false;
        font.setFamily(family);
        return true;
    }
    OpenResult openUrl(const QString& a) override
    {
        openedUrls.push_back(a);
        return urlResult;
    }
    OpenResult openDocument(const QString& p) override
    {
        openedDocuments.push_back(p);
        return documentResult;
    }
    bool fontInstalled(const QString& family) override
    {
        return family.compare(QStringLiteral("Tahoma"), Qt::CaseInsensitive) != 0 || tahomaInstalled;
    }
    // Runs in the program's waits, as a person's input would.
    std::function<void()> duringWait;
    void processEvents() override
    {
        if (duringWait) duringWait();
    }
    void endProgram() override { ended = true; }
    QDate todayDate{2026, 3, 14};
    QDate today() override { return todayDate; }
    // A documents folder of the test's own, so that nothing the program makes
    // there reaches the user's.
    QTemporaryDir documents;
    QString documentsFolder() override { return documents.path(); }

private:
    QString nextFile(const FileDialogRequest& r)
    {
        fileRequests.push_back(r);
        if (asDialogCloses) asDialogCloses();
        if (fileNames.empty()) return QString();
        QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
    bool nextPrinterAnswer()
    {
        if (printerDialogAnswers.empty()) return true;
        bool a = printerDialogAnswers.front();
        printerDialogAnswers.pop_front();
        return a;
    }
    std::unique_ptr<QPrinter> printer_;
};

// Every message window the program showed, "title: text" a line: empty for
// a run that should pass without an error, warning or question.
inline std::string MessagesShown(const ScriptedUi& u)
{
    std::string all;
    for (const ShownMessage& m : u.messages)
        all += m.title.toStdString() + ": " + m.text.toStdString() + "\n";
    return all;
}

// Fresh state for a window test: scripted Ui, settings in memory, shared
// values at their start, no window loaded. Returns the scripted Ui.
ScriptedUi& freshUi();
