// A picture box's drawing read back as lines: the texts drawn on one line
// joined, in drawing order.
#pragma once

#include "ui/VbPictureBox.h"

#include <QStringList>

inline QStringList Lines(const VbPictureBox& p) { return p.drawnLines(); }
