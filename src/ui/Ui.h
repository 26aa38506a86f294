#pragma once
// Everything that waits for a person or reaches outside the program goes
// through this seam: modal windows, the system message box, file and folder
// dialogs, the printer and its dialogs, colour and font choice, opening web
// pages and documents, the screen and the end of the program. The real one
// talks to Qt; tests install a scripted one (tests/support/ScriptedUi.h).
#include <QDate>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;
class VbForm;

struct ScreenInfo {
    int widthPixels = 800;
    int heightPixels = 600;
    double logicalDpiX = 96;
    double logicalDpiY = 96;
    // Where the screen's top left corner stands among the user's screens: off
    // the origin when another screen stands left of or above it.
    int leftPixels = 0;
    int topPixels = 0;
    // Twips per pixel = 1440 / logical dpi (15 at 96 dpi, 12 at 120).
    float twipsPerPixelX() const { return float(1440.0 / logicalDpiX); }
    float twipsPerPixelY() const { return float(1440.0 / logicalDpiY); }
};

struct FileDialogRequest {
    QString title;
    QString filter;          // "Tallyra_2026 Files|*.ALM"
    QString defaultExtension; // "ALM"
    QString initialDir;
    QString fileName;
    bool overwritePrompt = false;
};

// The name a save dialog settles on: the default extension is added unless
// the name already ends in it, letter case aside ("Doe v. Doe" becomes
// "Doe v. Doe.ALM"; "doe.alm" stays).
QString WithDefaultExtension(const QString& path, const QString& extension);

enum class OpenResult { Opened, NoHandler, Failed };

class Ui {
public:
    virtual ~Ui() = default;

    virtual ScreenInfo screen() = 0;
    virtual void beep() = 0;
    // Shows a window modally and returns when it is hidden or unloaded.
    virtual void runModal(VbForm& form) = 0;
    // The system's own message box with OK and Help (used once, for the font warning).
    // Returns true when Help was pressed.
    virtual bool systemMessageWithHelp(const QString& text, const QString& title) = 0;
    // A plain information box of the system (used where the rules ask for an icon).
    virtual void informationBox(const QString& text, const QString& title) = 0;

    // Empty text when cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    virtual QString browseForFolder(const QString& prompt, const QString& start) = 0;

    // The one current printer of the program; starts as the system default,
    // the PDF printer when none is installed (ui/Printers.h).
    virtual QPrinter& printer() = 0;
    // The printer dialog on the current printer, the PDF printer in its list;
    // false when cancelled.
    virtual bool printerDialog(QWidget* parent, bool pageRangeOneToOne) = 0;
    // Whether the printer's queue is still installed, checked as a job
    // starts: the toolkit hands a job for a queue removed since it was chosen
    // to the print system, which drops it without a word. A PDF file printer
    // always is.
    virtual bool printerInstalled(const QPrinter& printer) = 0;
    // The printer set-up form (ui/Printers.h) choosing the current printer
    // and its paper without printing; false when cancelled.
    virtual bool printerSetupDialog(QWidget* parent) = 0;
    // Colour choice (&H00BBGGRR in and out); false when cancelled.
    virtual bool chooseColor(QWidget* parent, uint32_t& color) = 0;
    // Font choice for the printed orders: one of PrinterFontFamilies(), at
    // the starting font's size only; false when cancelled.
    virtual bool chooseFont(QWidget* parent, QFont& font) = 0;

    virtual OpenResult openUrl(const QString& address) = 0;
    virtual OpenResult openDocument(const QString& path) = 0;
    virtual bool fontInstalled(const QString& family) = 0;

    // Lets pending window events run (inside the program's short waits).
    virtual void processEvents() = 0;
    // Ends the program at once, without running any window's closing handler.
    virtual void endProgram() = 0;
    // Today, as the printouts date themselves.
    virtual QDate today() { return QDate::currentDate(); }
    // The user's documents folder, where the program's own data folder lives.
    virtual QString documentsFolder();
};

Ui& ui();
void setUi(std::unique_ptr<Ui> ui);
std::unique_ptr<Ui> makeQtUi();

// Lets window events run until the window (or the one holding it) is shown
// and painted on screen, for at most the given time, sleeping between the
// rounds; true when it was painted in time.
bool WaitUntilPainted(QWidget* window, int milliseconds);

// The program's own reading window for a help page, where the desktop has no
// browser: one window, kept while open, moved to the page; Esc closes it.
// A modal window opened while it is up leaves it readable.
QWidget* ShowHelpPageWindow(const QString& path);

// The families a printer draws with: scalable, with Latin letters, not a
// symbol face nor a system's private face. The order font dialog offers these only.
QStringList PrinterFontFamilies();
