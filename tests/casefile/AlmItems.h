// Reading a case file's records item by item, by hand, so that the tests do
// not lean on the reader they check.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

// The whole file, or nothing where it cannot be read.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The items of a record ending in CR LF: commas outside quotes.
inline QList<QByteArray> splitItems(QByteArray record)
{
    record.chop(2);
    QList<QByteArray> items;
    QByteArray current;
    bool quoted = false;
    for (char c : record) {
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted) {
            items.append(current);
            current.clear();
        } else
            current.append(c);
    }
    items.append(current);
    return items;
}

// The first count items as a record again.
inline QByteArray joinItems(const QList<QByteArray>& items, int count)
{
    return items.mid(0, count).join(',') + "\r\n";
}

// The first count items as a record, with the given fields (counted from 1)
// holding other items: a file changed by hand.
inline QByteArray joinItems(QList<QByteArray> items, int count, const std::vector<std::pair<int, QByteArray>>& changes)
{
    for (const auto& [field, item] : changes)
        items[field - 1] = item;
    return joinItems(items, count);
}
