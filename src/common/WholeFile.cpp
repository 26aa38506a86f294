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
#include <sys/stat.h>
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

// A file made new takes the rights any new file of the user gets: those of
// the temporary file it was written as keep it from everyone else, and
// without the file's own to copy it was left with none at all.
void GiveNewFileRights([[maybe_unused]] QFileDevice& made)
{
#ifdef Q_OS_UNIX
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(made.handle(), 0666 & ~mask);
#endif
}

// The bytes written are on the disk, not only handed to it: the empty text,
// or the system's reason. A disk that fails them late (a stick pulled, a
// share gone, a disk error) says so only here, and the toolkit's own save
// takes no notice: the case was said to be saved.
QString SyncToDisk([[maybe_unused]] QFileDevice& file)
{
#ifdef Q_OS_UNIX
    int synced;
    do
        synced = ::fsync(file.handle());
    while (synced != 0 && errno == EINTR);
    // A disk or file that keeps nothing to sync (a pipe, some shares) says
    // so; what it took stands.
    if (synced != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP && errno != EOPNOTSUPP)
        return qt_error_string(errno);
#endif
    return QString();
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
    if (cause.isEmpty())
        cause = SyncToDisk(made);
    if (!cause.isEmpty())
        return cause;
    if (target.exists())
        made.setPermissions(target.permissions());
    else
        GiveNewFileRights(made);
    KeepGroup(made, target);
    std::error_code failed;
    std::filesystem::rename(NativePath(made.fileName()), NativePath(target.absoluteFilePath()), failed);
    if (failed)
        return QString::fromLocal8Bit(failed.message());
    made.setAutoRemove(false);
    return QString();
}

// A file in a folder with the sticky bit, neither it nor the folder this
// user's: no other file may be renamed over it.
bool OnlyItsOwnerMayReplace([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_UNIX
    const QFileInfo file(QFileInfo(path).canonicalFilePath());
    struct stat folder {};
    return file.exists() && ::stat(QFile::encodeName(file.absolutePath()).constData(), &folder) == 0
        && (folder.st_mode & S_ISVTX) && folder.st_uid != ::geteuid() && file.ownerId() != ::geteuid();
#else
    return false;
#endif
}

// The file written over its own bytes, for one the user may change where
// no file may take its place; `where` says why. What it held is read first
// and put back over the same bytes when the disk takes less than all: a full
// disk left it cut short, the earlier case gone. The empty text, `refused`
// where the file cannot be opened so, or the cause.
QString WriteInPlace(const QString& path, const QByteArray& bytes, const QString& what, const QString& refused,
    const QString& where)
{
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
        return refused;
    QString shortBy = WriteAllTo(existing, bytes);
    if (shortBy.isEmpty() && !existing.resize(bytes.size()))
        shortBy = existing.errorString();
    if (shortBy.isEmpty())
        shortBy = SyncToDisk(existing);
    if (shortBy.isEmpty())
        return QString();
    const bool putBack = kept && existing.seek(0) && WriteAllTo(existing, held).isEmpty()
        && existing.resize(held.size()) && SyncToDisk(existing).isEmpty();
    return shortBy + QStringLiteral("; ") + where
        + (putBack ? QStringLiteral(", so it was written in place, and %1 it held was put back as it was").arg(what)
                   : QStringLiteral(", so it was written in place and now holds only part of ") + what);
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
        if (QString cause = SyncToDisk(file); !cause.isEmpty())
            return cause;
        KeepGroup(file, QFileInfo(path));
        if (!file.commit()) {
            if (!QFileInfo::exists(path))
                return file.errorString();
            // A shared folder that lets only a file's owner replace it (its
            // sticky bit) still lets a colleague change a file open to him:
            // the save was refused with "Operation not permitted".
            if (OnlyItsOwnerMayReplace(path))
                return WriteInPlace(path, bytes, what, file.errorString(),
                    QStringLiteral("its folder lets only its owner replace it"));
            // The replacement of a file is linked beside it under the file's
            // name and a suffix: a name within a few letters of the longest
            // a file may have leaves no room for that ("Unknown error"), and
            // such a file could be saved once but never over again.
            return ReplaceUnderShortName(path, bytes);
        }
        return QString();
    }
    // A new file under a name near the longest a file may have, on a disk
    // that makes the file to be written only under that name and a suffix
    // (a FAT stick): the suffix leaves no room, and a case or PDF could not be
    // saved there at all.
    if (const QFileInfo target(path);
        !target.exists() && !target.isSymLink() && ReplaceUnderShortName(path, bytes).isEmpty())
        return QString();
    // The new file is made beside the old one to take its place. A folder
    // that takes no new files (a shared one, open only to changes) still
    // lets a file the user may change be written in place.
    return WriteInPlace(path, bytes, what, file.errorString(), QStringLiteral("its folder takes no new files"));
}
