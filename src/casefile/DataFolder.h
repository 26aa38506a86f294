#pragma once
// Where the case file and PDF dialogs open. With "FileSaveDefault" exactly
// "UserDefault" the data folder "DataLoc" is read into DataFolder and the
// dialog starts there; with any other value it starts where the system
// chooses. A data folder that is gone also leaves the start to the system,
// so the dialog still opens. The working folder is never changed.
#include <QString>

QString FileDialogStartFolder();
