/*
 * Opens local help pages and web-hosted court forms, with small functions supplying the fixed page
 * name or address. Help goes through OpenHelpPage, which checks the file first and reports a
 * failure in a message. Court forms go through OpenCourtFormLink, where a flag in the shared
 * values decides whether a note comes first.
 */
#include "display/HelpLinks.h"

#include "app/Box.h"
#include "common/SharedValues.h"
#include "reports/HelpDocuments.h"
#include "ui/Ui.h"

#include <QDir>
#include <QFileInfo>

const char* const CourtFormCC320Address = "https://www.courts.michigan.gov/siteassets/forms/scao-approved/cc320.pdf";
const char* const CourtFormFOC23Address = "https://www.courts.michigan.gov/siteassets/forms/scao-approved/foc23.pdf";

// Bare names without folder or extension, since HelpPagePath adds both: "index" becomes
// help/index.html under the program folder.
const char* const HelpContentsPage = "index";
const char* const HelpValuationPage = "valuation-calculators";
const char* const HelpFontsPage = "fonts";

QString HelpPagePath(const QString& page)
{
    return QDir(ProgramFolder()).filePath(QStringLiteral("help/") + page + QStringLiteral(".html"));
}

void OpenHelpPage(const QString& page)
{
    const QString path = HelpPagePath(page);
    // Used only in the messages, so the user sees the platform's own separators; the check and the
    // opening use the unconverted path.
    const QString shown = QDir::toNativeSeparators(path);
    // The browser alone would say nothing about a page that is not there.
    if (!QFileInfo::exists(path)) {
        ShowMessage(QStringLiteral("The help page ") + shown + QStringLiteral(" is not installed."), 0,
            QStringLiteral("Help Not Found"));
        // Leaves here so that a missing page gives one message and not the second one as well.
        return;
    }
    // A page that exists can still fail to open, so the result is checked separately from the
    // file.
    if (ui().openDocument(path) != OpenResult::Opened)
        ShowMessage(QStringLiteral("The help page ") + shown + QStringLiteral(" could not be opened."), 0,
            QStringLiteral("Help Not Opened"));
}

void InteractiveHelp() { OpenHelpPage(QString::fromLatin1(HelpContentsPage)); }

void AssetValuationIndex() { OpenHelpPage(QString::fromLatin1(HelpValuationPage)); }

void FontHelp() { OpenHelpPage(QString::fromLatin1(HelpFontsPage)); }

void OpenCourtFormLink(const QString& address)
{
    auto& s = shared();
    // Both forms share this flag, so a note shown for one is not repeated for the other.
    if (s.CourtLinkNoteShown == 0) {
        ShowMessage(QStringLiteral(
                        "These Links Will Open Your Default Web Browser And Tie To The MI SCAO Forms Website. For These "
                        "Links To Function Correctly, You Will Need An Active Web Connection, A Windows Default Browser "
                        "And A Current Version Of Adobe Acrobat Reader Installed On Your Computer. If These Links Fail, "
                        "Then Your Computer May Not Be Setup To Open Links Directly From Within This Program. In That "
                        "Case, You Will Need To Browse To The MI SCAO Website Directly. These Notes Will Not Be Displayed "
                        "Again Until Program ReStart."),
            0, QStringLiteral("SCAO Link Notes"));
        s.CourtLinkNoteShown = 1;
    }
    // Outside the condition, so the call that shows the note goes on to open the page too.
    OpenWebPage(address);
}

void CourtFormCC320() { OpenCourtFormLink(QString::fromLatin1(CourtFormCC320Address)); }

void CourtFormFOC23() { OpenCourtFormLink(QString::fromLatin1(CourtFormFOC23Address)); }
