#pragma once
// A test program's main on the offscreen platform with the screens given (the
// platform's "screens" list in JSON): the platform reads them from a file, and
// only as the application starts.
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

inline int RunTestsOnScreens(int argc, char** argv, const QByteArray& screens, const QString& fileTag)
{
    const QString config = QDir::temp().filePath(
        QStringLiteral("tallyra-%1-%2.json").arg(fileTag).arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(screens) < 0)
        return 2;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toUtf8());
    QApplication app(argc, argv);
    QFile::remove(config);
    QCoreApplication::setOrganizationName(QStringLiteral("TallyraTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
