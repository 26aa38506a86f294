#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>

// What the window system sends for a double click: a click, then a press,
// the double click and a release.
inline void DoubleClick(QWidget* w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}
