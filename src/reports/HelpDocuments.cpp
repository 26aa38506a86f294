#include "reports/HelpDocuments.h"

#include "app/Box.h"
#include "reports/FormVS.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
QString& FolderOverride()
{
    static QString folder;
    return folder;
}
}

QString ProgramFolder()
{
    return FolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : FolderOverride();
}

void SetProgramFolder(const QString& folder) { FolderOverride() = folder; }

bool ReadHelpDocument(const QString& path, QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = file.readAll();
    return file.error() == QFileDevice::NoError && !text.isEmpty();
}

void ShowHelpDocument(const QString& fileName)
{
    const QString path = QDir(ProgramFolder()).filePath(fileName);
    QByteArray text;
    if (!ReadHelpDocument(path, text)) {
        ShowMessage(QStringLiteral("This document is not installed: %1 was not found in the program folder (%2).")
                        .arg(fileName, QDir::toNativeSeparators(ProgramFolder())),
            0, QStringLiteral("Document Not Installed"));
        return;
    }
    OpenPreview(PreviewKind::HelpDocument, [&](VbPreview& vs) { vs.DocInsertRtf(text); });
}

void UserManual() { ShowHelpDocument(QStringLiteral("Rivavuzu_Rizi_Dovudu.riv")); }

void MCSFM() { ShowHelpDocument(QStringLiteral("2025MCSFM.rtf")); }

void MCSFMSup() { ShowHelpDocument(QStringLiteral("2025MCSFSup.rtf")); }
