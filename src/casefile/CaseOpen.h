#pragma once
// Opening a case file: the whole file is read and checked first; only a
// checked record reaches the windows, field by field as a user's entries
// would, and then every value the windows feed is computed again.
#include "casefile/CaseRecord.h"

#include <QString>

enum class OpenOutcome { Opened, Cancelled, Refused };

// Bytes: a case file is some kilobytes; this leaves room for boxes filled
// far past any real case.
inline constexpr qint64 LargestCaseFile = qint64(256) << 20;

// "Open Client Data From File" of the case window. Sets OpenCancelled: 1
// after a cancel, 0 otherwise.
OpenOutcome OpenCase();
// The same without the dialog; a refusal is shown naming the file.
OpenOutcome OpenCaseFile(const QString& path);
// A checked record into the windows, then the recomputation.
void LoadCaseRecord(const casefile::CaseRecord& record);
