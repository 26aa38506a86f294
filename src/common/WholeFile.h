// Writing a file whole or saying why not, for the case file and the PDF
// documents alike.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Replaces the file with the bytes, or leaves it as it was; the cause of a
// failure, or the empty text. A file in a folder that takes no new files, or
// lets only its owner replace it, is written in place and, on a failure,
// given back what it held; only where that fails too does the cause say it
// holds part of what the bytes are ("the case", "the document").
QString WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& what = QStringLiteral("the case"));
// What to check when a file could not be written, then to do `action`
// ("save", "print") again: one sentence, the same for every file.
QString CheckTheFolderThen(const QString& action);
// Writes the bytes to an open device until all are taken or the device
// fails: the empty text, or how many were written and the system's reason.
QString WriteAllTo(QIODevice& device, const QByteArray& bytes);
