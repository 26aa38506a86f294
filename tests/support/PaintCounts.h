#pragma once
// How often each widget was painted while the filter was installed (on the
// application, it sees every widget's paint events).
#include <QEvent>
#include <QObject>
#include <map>

struct PaintCounts : QObject {
    std::map<QObject*, int> paints;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints[watched];
        return false;
    }
};
