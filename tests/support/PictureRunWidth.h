// How wide a picture box's drawn text stands, in twips: measured in the face,
// size, weight and slant the box draws it in, so that a test can tell text
// that runs past its box or into its neighbour.
#pragma once

#include "ui/VbForm.h"
#include "ui/VbPictureBox.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

inline float RunWidth(const VbPictureBox& p, const PictureRun& r)
{
    QFont f(r.fontName);
    f.setPixelSize(std::max(1, int(std::lround(r.fontSize * 20.0 / p.form()->tppY()))));
    f.setBold(r.bold);
    f.setItalic(r.italic);
    return float(QFontMetricsF(f).horizontalAdvance(r.text) * p.form()->tppX());
}

// Where a run ends.
inline float RunEnd(const VbPictureBox& p, const PictureRun& r) { return r.x + RunWidth(p, r); }
