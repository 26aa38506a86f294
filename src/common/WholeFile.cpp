#include "common/WholeFile.h"

#include <QFile>
#include <QSaveFile>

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

QString WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& what)
{
    QSaveFile file(path);
    // Unbuffered, so that a disk that takes only part of the record is seen
    // here: the buffered flush counts a short write as done.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (QString cause = WriteAllTo(file, bytes); !cause.isEmpty())
            return cause;
        if (!file.commit())
            return file.errorString();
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
