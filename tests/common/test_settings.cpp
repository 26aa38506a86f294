// The user's settings store: values read back as saved, and saving a value
// the file already holds leaves the file alone (each write replaces the
// whole file on disk, and start-up saves a dozen unchanged values).
#include "common/Settings.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Written {
    ino_t inode = 0;
    bool exists = false;
};

Written Stat(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_ino, true};
}

TEST(UserSettings, AnUnchangedValueIsNotWrittenAgainAndAChangedOneIs)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Before the store's first use: the user's config folder for this run.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString file = QDir(home.path()).filePath(QStringLiteral("Tallyra/Tallyra_Mi.ini"));
    const QString section = QStringLiteral("UserPrefs"), app = QStringLiteral("Tallyra_Mi");

    EXPECT_EQ(GetSetting(app, section, QStringLiteral("MonAdj")), QString());
    SaveSetting(app, section, QStringLiteral("MonAdj"), QStringLiteral("1"));
    const Written first = Stat(file);
    ASSERT_TRUE(first.exists);
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("MonAdj")), QStringLiteral("1"));

    struct Step {
        const char* key;
        const char* value;
        bool rewritten;
    } steps[] = {
        {"MonAdj", "1", false},
        {"MonAdj", "0.75", true},
        {"MonAdj", "0.75", false},
        {"MonAdj", "", true},
        {"MonAdj", "", false},
        {"Spare", "", true}, // a key the file lacks is written, even empty
        {"Spare", "", false},
        {"FileSaveDefault", "WindowsDefault", true},
        {"MonAdj", "1", true},
    };
    Written before = first;
    for (const Step& s : steps) {
        SaveSetting(app, section, QString::fromLatin1(s.key), QString::fromLatin1(s.value));
        const Written after = Stat(file);
        EXPECT_EQ(after.inode != before.inode, s.rewritten) << s.key << " = " << s.value;
        EXPECT_EQ(GetSetting(app, section, QString::fromLatin1(s.key)), QString::fromLatin1(s.value)) << s.key;
        before = after;
    }
}

} // namespace
