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
    // lets a file the user may change be written in place.
    QFile existing(path);
    if (!existing.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return cause;
    QString shortBy = WriteAllTo(existing, bytes);
    existing.close();
    if (shortBy.isEmpty() && existing.error() != QFileDevice::NoError)
        shortBy = existing.errorString();
    if (!shortBy.isEmpty())
        shortBy += QStringLiteral("; its folder takes no new files, so it was written in place and now holds only part of ") + what;
    return shortBy;
}
