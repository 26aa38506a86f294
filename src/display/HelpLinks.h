#pragma once
// The help files opened by the case window and the child support result
// window, and the case window's two court-form links.
#include <QString>

// Opens a help file of the program's folder in the system's viewer; a file
// that is missing or cannot be opened is named in a message instead.
void OpenHelpFile(const QString& fileName);
void InteractiveHelp();      // "TallyraMiHelp.chm"
void AssetValuationIndex();  // "ASSETINDEX.CHM"

// The court's published forms; the link note comes once per run before the
// first page of either.
extern const char* const CourtFormCC320Address;
extern const char* const CourtFormFOC23Address;
void OpenCourtFormLink(const QString& address);
void CourtFormCC320();
void CourtFormFOC23();
