// A picture box's drawing read back as lines: the texts drawn on one line
// joined, in drawing order.
#pragma once

#include "ui/VbPictureBox.h"

#include <QStringList>

inline QStringList Lines(const VbPictureBox& p)
{
    QStringList lines;
    float y = -1;
    for (const PictureRun& r : p.runs()) {
        if (lines.isEmpty() || r.y != y)
            lines << QString();
        lines.last() += r.text;
        y = r.y;
    }
    return lines;
}
