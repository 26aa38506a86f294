#include "casefile/DataFolder.h"

#include "common/Settings.h"
#include "common/SharedValues.h"
#include "ui/Ui.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kLastFolder = QStringLiteral("LastFolder");

QString ExistingOrOwnDataFolder(const QString& folder)
{
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    // Only the program's own folder is made: a folder the user chose that is
    // gone (a drive not attached) is not brought back at another place.
    const QString own = DefaultDataFolder();
    if (QDir().mkpath(own))
        return own;
    // A documents folder that is gone, or a file standing in its place,
    // opened the dialog anywhere, or offered that file's name to save over.
    const QString documents = ui().documentsFolder();
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
}

QString DefaultDataFolder()
{
    // The program's own folder is not writable here: the user's documents are.
    return QDir(ui().documentsFolder()).filePath(QStringLiteral("Alm Data"));
}

QString FileDialogStartFolder()
{
    const QString dataLoc = GetSetting(Prefs::DataApp, Prefs::Section, QStringLiteral("DataLoc"));
    if (GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("FileSaveDefault")) == QStringLiteral("UserDefault")) {
        shared().DataFolder = dataLoc;
        return ExistingOrOwnDataFolder(dataLoc);
    }
    const QString last = GetSetting(Prefs::ProgramApp, Prefs::Section, kLastFolder);
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    return ExistingOrOwnDataFolder(dataLoc);
}

void RememberFileDialogChoice(const QString& path)
{
    if (path.isEmpty())
        return;
    // A name typed into a folder that is not there leads nowhere: the next
    // dialog starts where the last one did.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir(folder).exists())
        return;
    SaveSetting(Prefs::ProgramApp, Prefs::Section, kLastFolder, folder);
}
