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

namespace {
// Shows the program folder's document in the preview; false when it cannot be read.
bool PreviewProgramDocument(const QString& fileName)
{
    QByteArray text;
    if (!ReadHelpDocument(QDir(ProgramFolder()).filePath(fileName), text))
        return false;
    OpenPreview(PreviewKind::HelpDocument, [&](VbPreview& vs) { vs.DocInsertRtf(text); });
    return true;
}
}

void ShowHelpDocument(const QString& fileName)
{
    if (!PreviewProgramDocument(fileName))
        ShowMessage(QStringLiteral("This document is not installed: %1 was not found in the program folder (%2).")
                        .arg(fileName, QDir::toNativeSeparators(ProgramFolder())),
            0, QStringLiteral("Document Not Installed"));
}

void UserManual() { ShowHelpDocument(QStringLiteral("Rivavuzu_Rizi_Dovudu.riv")); }

namespace {
// The formula manual and its supplement are the State's documents and are not
// shipped with the program; a copy the user saved as rich text in the
// program's folder is shown, else the user learns where the State publishes them.
void ShowStateDocument(const QString& fileName, const QString& title)
{
    if (!PreviewProgramDocument(fileName))
        ShowMessage(StateDocumentNote(title), 0, QStringLiteral("State Document"));
}
}

QString StateDocumentNote(const QString& title)
{
    return QStringLiteral("The %1 is published by the State of Michigan and is not included with Tallyra for "
                          "Michigan. The State Court Administrative Office, Friend of the Court Bureau, publishes "
                          "it on the Michigan courts website, courts.michigan.gov.")
        .arg(title);
}

void MCSFM() { ShowStateDocument(QStringLiteral("2025MCSFM.rtf"), QStringLiteral("Michigan Child Support Formula Manual")); }

void MCSFMSup()
{
    ShowStateDocument(
        QStringLiteral("2025MCSFSup.rtf"), QStringLiteral("Michigan Child Support Formula Supplement"));
}
