// Makes the user manual and the help pages from the help's source:
//   tallyra_helpgen <manual.txt> <program folder>
// writes <program folder>/Rivavuzu_Rizi_Dovudu.riv and <program folder>/help/<page>.html.
#include "help/HelpSource.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {
bool Write(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        std::fprintf(stderr, "tallyra_helpgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tallyra_helpgen <manual.txt> <program folder>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tallyra_helpgen: cannot read %s\n", argv[1]);
        return 1;
    }
    const HelpManual manual = ParseHelpSource(QString::fromUtf8(in.readAll()));
    if (!manual.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(manual.error));
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(QStringLiteral("help")))
        return 1;
    // Pages of an earlier source that are gone now would still be reachable.
    for (const QString& old : QDir(folder.filePath(QStringLiteral("help"))).entryList({ QStringLiteral("*.html") }))
        QFile::remove(folder.filePath(QStringLiteral("help/") + old));
    bool ok = Write(folder.filePath(QStringLiteral("Rivavuzu_Rizi_Dovudu.riv")), HelpManualRtf(manual));
    for (std::size_t i = 0; i < manual.pages.size(); ++i)
        ok = Write(folder.filePath(QStringLiteral("help/%1.html").arg(manual.pages[i].id)),
                 HelpPageHtml(manual, i).toUtf8())
            && ok;
    return ok ? 0 : 1;
}
