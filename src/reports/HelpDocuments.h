#pragma once
// The help documents shown in the preview, from the program's folder: the
// user manual (made at build time from docs/help/manual.txt) and the child
// support formula manual with its supplement, which the user supplies. The
// case window's menu calls these.
#include <QByteArray>
#include <QString>

void UserManual();
void MCSFM();
void MCSFMSup();

// What the formula manual's commands say: the document is the State's, and
// where the State publishes it.
QString StateDocumentNote(const QString& title);

// Shows one document of the program's folder in the preview; a document
// that is missing or cannot be read shows a message naming it instead.
void ShowHelpDocument(const QString& fileName);

// The program's folder; tests set another (the empty text: the real one).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// The file's text. Its line ends are kept: rich text ignores them, but a
// control word at the end of a line needs one to end it.
bool ReadHelpDocument(const QString& path, QByteArray& text);
