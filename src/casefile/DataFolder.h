#pragma once
// Where the case file and PDF dialogs open. With "FileSaveDefault" exactly
// "UserDefault" the data folder "DataLoc" is read into DataFolder and the
// dialog starts there; with any other value it starts in the folder of the
// last file the user opened or saved through them, and before there is one,
// in the data folder. A folder that is gone is never the start: the
// program's own data folder ("Alm Data" in the user's documents, made when
// missing) takes its place, or the documents folder when even that cannot be
// made, so the dialog always opens somewhere sensible and without a word.
// The working folder is never changed.
#include <QString>

QString FileDialogStartFolder();
// The dialog gave this file: its folder is the last location from now on.
void RememberFileDialogChoice(const QString& path);
// "Alm Data" in the user's documents folder.
QString DefaultDataFolder();
