#pragma once
// Saving the case: the 702 values gathered from the windows through the
// field table, then the record written whole or not at all.
#include "casefile/CaseRecord.h"

#include <QString>
#include <QStringList>

class QIODevice;
class VbForm;
class VbControl;

// The window a field belongs to, loaded hidden when it is not yet; nothing
// for a window this program does not have.
VbForm* CaseFileWindow(const QString& name);
// The control behind a field; nothing for a field without one or a window
// the program does not have.
VbControl* CaseFileControl(const casefile::CaseField& field);

// Every field's value as the windows hold it now. A window never loaded is
// loaded hidden and its design contents are given.
casefile::Slots GatherCaseValues();

// The entries whose letters the case file cannot hold, each as typed and as
// it is written; the empty list when every entry is kept as typed.
QStringList EntriesNotKeptAsTyped(const casefile::Slots& values);

// The case name without the characters a file name cannot hold.
QString DefaultCaseFileName(const QString& caseName);

// "Save Client Data To File" of the case window; the order sheets' save
// commands run it too.
void SaveCase();
// The case window's two folder commands.
void LastLocation_Click();
void UserDefault_Click();
// Their check marks as the "FileSaveDefault" setting stands: at start-up,
// and as the menu opens, since another session may have changed it.
void ShowFileSaveDefault();
