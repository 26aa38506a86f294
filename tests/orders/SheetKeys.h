#pragma once
// Keys on an order sheet's boxes, and the widths its width limiter weighs
// them by, measured apart from the program's own measure.
#include "ui/VbControls.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>

// A key as the keyboard delivers it to the box.
inline void SendKey(VbTextBox* b, int qtKey, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(b->edit(), &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(b->edit(), &release);
}

// The width in twips of a text in Tahoma at 9 points on a 96-dpi screen
// (12 pixels, 15 twips each).
inline double Width9(const QString& text)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    return QFontMetricsF(f).horizontalAdvance(text) * 15.0;
}

// The shortest run of 'n's wider than the limit: the text a box ends with.
inline int CrossingLength(double limit)
{
    int n = 0;
    while (Width9(QString(n, u'n')) <= limit) ++n;
    return n;
}
