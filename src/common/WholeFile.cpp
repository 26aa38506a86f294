#include "common/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

QString CheckTheFolderThen(const QString& action)
{
    return QStringLiteral("Check that the folder is there, that you may write to it and that its disk has room, then %1 again.")
        .arg(action);
}

QString WriteAllTo(QIODevice& device, const QByteArray& bytes)
{
    qint64 written = 0;
    QString cause;
    while (written < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + written, bytes.size() - written);
        if (n < 0)
            cause = device.errorString();
        if (n <= 0)
            break;
        written += n;
    }
    if (written == bytes.size())
        return QString();
    const QString shortBy = QStringLiteral("only %1 of its %2 bytes could be written").arg(written).arg(bytes.size());
    return cause.isEmpty() ? shortBy : shortBy + QStringLiteral(": ") + cause;
}

namespace {
std::filesystem::path NativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// The replacement in the file's group, where the saver belongs to it: it
// took the saver's own, and in a shared folder the colleagues who had the
// case through its group, its owner among them, could no longer open it.
void KeepGroup([[maybe_unused]] QFileDevice& replacement, [[maybe_unused]] const QFileInfo& file)
{
#ifdef Q_OS_UNIX
    if (file.exists() && replacement.handle() >= 0)
        (void)::fchown(replacement.handle(), uid_t(-1), gid_t(file.groupId()));
#endif
}

// The bytes written beside the file under a short name of their own, then
// renamed over it; the file keeps its rights. The empty text, or why not,
// the file then as it was.
QString ReplaceUnderShortName(const QString& path, const QByteArray& bytes)
{
    QFileInfo target(path);
    if (target.isSymLink())
        target.setFile(target.canonicalFilePath());
    QTemporaryFile made(target.absoluteDir().filePath(QStringLiteral("tallyra-XXXXXX.tmp")));
    if (!made.open())
        return made.errorString();
    QString cause = WriteAllTo(made, bytes);
    if (cause.isEmpty() && !made.flush())
        cause = made.errorString();
#ifdef Q_OS_UNIX
    if (cause.isEmpty() && ::fsync(made.handle()) != 0)
        cause = qt_error_string(errno);
#endif
    if (!cause.isEmpty())
        return cause;
    made.setPermissions(target.permissions());
    KeepGroup(made, target);
    std::error_code failed;
    std::filesystem::rename(NativePath(made.fileName()), NativePath(target.absoluteFilePath()), failed);
    if (failed)
        return QString::fromLocal8Bit(failed.message());
    made.setAutoRemove(false);
    return QString();
}
} // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& what)
{
    QSaveFile file(path);
    // Unbuffered, so that a disk that takes only part of the record is seen
    // here: the buffered flush counts a short write as done.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (QString cause = WriteAllTo(file, bytes); !cause.isEmpty())
            return cause;
        KeepGroup(file, QFileInfo(path));
        if (!file.commit()) {
            // The replacement of a file is linked beside it under the file's
            // name and a suffix: a name within a few letters of the longest
            // a file may have leaves no room for that ("Unknown error"), and
            // such a file could be saved once but never over again.
            if (QFileInfo::exists(path))
                return ReplaceUnderShortName(path, bytes);
            return file.errorString();
        }
        return QString();
    }
    const QString cause = file.errorString();
    // The new file is made beside the old one to take its place. A folder
    // that takes no new files (a shared one, open only to changes) still
    // lets a file the user may change be written in place. What it held is
    // read first and put back over the same bytes when the disk takes less
    // than all: a full disk left it cut short, the earlier case gone.
    QFile existing(path);
    QByteArray held;
    bool kept = existing.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered);
    if (kept) {
        held = existing.readAll();
        kept = existing.error() == QFileDevice::NoError && existing.seek(0);
        if (!kept)
            existing.close();
    }
    if (!kept && !existing.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return cause;
    QString shortBy = WriteAllTo(existing, bytes);
    if (shortBy.isEmpty() && !existing.resize(bytes.size()))
        shortBy = existing.errorString();
    if (shortBy.isEmpty())
        return QString();
    const bool putBack = kept && existing.seek(0) && WriteAllTo(existing, held).isEmpty() && existing.resize(held.size());
    return shortBy
        + (putBack ? QStringLiteral("; its folder takes no new files, so it was written in place, and %1 it held was put back as it was").arg(what)
                   : QStringLiteral("; its folder takes no new files, so it was written in place and now holds only part of ") + what);
}
