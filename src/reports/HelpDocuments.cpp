#include "reports/HelpDocuments.h"

#include "app/Box.h"
#include "reports/FormVS.h"
#include "reports/RtfReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
enum class Shown { Yes, Missing, NotReadable };

// Shows the program folder's document in the preview. A file that is there
// but cannot be read, or holds no text (a PDF or a word processor's own
// format saved under the name), is told apart from a missing one: shown, it
// filled hundreds of pages with stray characters.
Shown PreviewProgramDocument(const QString& fileName)
{
    const QString path = QDir(ProgramFolder()).filePath(fileName);
    QByteArray text;
    if (!ReadHelpDocument(path, text)) {
        const QFileInfo info(path);
        return info.exists() && (info.isDir() || info.size() > 0) ? Shown::NotReadable : Shown::Missing;
    }
    if (!IsReadableText(text))
        return Shown::NotReadable;
    OpenPreview(PreviewKind::HelpDocument, [&](VbPreview& vs) { vs.DocInsertRtf(text); });
    return Shown::Yes;
}

// Returns whether the document was shown or its message was.
bool ShownOrNotReadable(const QString& fileName)
{
    const Shown shown = PreviewProgramDocument(fileName);
    if (shown == Shown::NotReadable)
        ShowMessage(QStringLiteral("%1 in the program folder (%2) cannot be shown: it could not be read as a rich-text "
                                   "document.")
                        .arg(fileName, QDir::toNativeSeparators(ProgramFolder())),
            0, QStringLiteral("Document Not Readable"));
    return shown != Shown::Missing;
}
}

void ShowHelpDocument(const QString& fileName)
{
    if (!ShownOrNotReadable(fileName))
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
    if (!ShownOrNotReadable(fileName))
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
