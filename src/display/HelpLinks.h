#pragma once
// The interactive help opened by the case window, the result windows and
// the font warning, and the case window's two court-form links.
#include <QString>

// The help pages, one per window, are HTML files in the program folder's
// "help" folder, made at build time from docs/help/manual.txt.
extern const char* const HelpContentsPage;   // "Interactive Help"
extern const char* const HelpValuationPage;  // "Asset Valuation Index"
extern const char* const HelpFontsPage;      // the font warning's Help
QString HelpPagePath(const QString& page);

// Opens a help page in the desktop's browser; a page that is missing or
// cannot be opened is named in a message instead.
void OpenHelpPage(const QString& page);
void InteractiveHelp();
void AssetValuationIndex();
void FontHelp();

// The court's published forms; the link note comes once per run before the
// first page of either.
extern const char* const CourtFormCC320Address;
extern const char* const CourtFormFOC23Address;
void OpenCourtFormLink(const QString& address);
void CourtFormCC320();
void CourtFormFOC23();
