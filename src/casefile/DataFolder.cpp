#include "casefile/DataFolder.h"

#include "common/Settings.h"
#include "common/SharedValues.h"

#include <QDir>

QString FileDialogStartFolder()
{
    if (GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("FileSaveDefault")) != QStringLiteral("UserDefault"))
        return QString();
    shared().DataFolder = GetSetting(Prefs::DataApp, Prefs::Section, QStringLiteral("DataLoc"));
    if (shared().DataFolder.isEmpty() || !QDir(shared().DataFolder).exists())
        return QString();
    return shared().DataFolder;
}
