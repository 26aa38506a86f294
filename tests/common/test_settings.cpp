// The user's settings store: values read back as saved, and saving a value
// the file already holds leaves the file alone (each write replaces the
// whole file on disk, and start-up saves a dozen unchanged values).
#include "common/Settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include "FileSizeLimit.h"
#include "FolderRights.h"
#include <gtest/gtest.h>

#include <sys/stat.h>
#ifdef __linux__
#include "FailingSystemCalls.h"
#include <cerrno>
#endif
#include <unistd.h>
#include <utility>
#include <vector>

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

// The user's config folder for this run, set before the store's first use
// (the settings keep the folder they first found).
const QString& ConfigHome()
{
    static QTemporaryDir home;
    static const QString path = [] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        return home.path();
    }();
    return path;
}

// The store keeps what it read and what it holds for the whole process: a
// repeated pass (--gtest_repeat) would meet the last pass's files and values
// under the same name. The first pass uses the name itself.
QString ThisPass(const QString& app)
{
    static QHash<QString, int> passes;
    const int pass = passes[app]++;
    return pass == 0 ? app : app + QString::number(pass);
}

TEST(UserSettings, AnUnchangedValueIsNotWrittenAgainAndAChangedOneIs)
{
    const QString section = QStringLiteral("UserPrefs"), app = ThisPass(QStringLiteral("Tallyra_Mi"));
    const QString file = QDir(ConfigHome()).filePath(QStringLiteral("Tallyra/%1.ini").arg(app));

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

// A file edited by hand keeps what the user wrote: a comma without quotes
// makes the settings layer read a list, which was taken as no value at all,
// so start-up wrote its default over a stored data folder or adjustment.
TEST(UserSettings, AValueEditedByHandWithACommaReadsAsItsText)
{
    const QString dir = QDir(ConfigHome()).filePath(QStringLiteral("Tallyra"));
    ASSERT_TRUE(QDir().mkpath(dir));
    QFile file(QDir(dir).filePath(QStringLiteral("Tallyra_2026_Mi.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[UserPrefs]\nDataLoc=/home/pat/Smith, Jones Cases\nMonAdj=0,75\nPlain=0.75\nQuoted=\"a, b\"\n"
               "Office=Smith,Jones ,  Lee\n[Other]\nOffice=x,y\n");
    file.close();

    const QString app = QStringLiteral("Tallyra_2026_Mi"), section = QStringLiteral("UserPrefs");
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"DataLoc", "/home/pat/Smith, Jones Cases"},
        {"MonAdj", "0,75"},
        {"Office", "Smith,Jones ,  Lee"},
        {"Plain", "0.75"},
        {"Quoted", "a, b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSetting(app, section, QString::fromLatin1(c.key)), QString::fromLatin1(c.text)) << c.key;

    // Each section reads its own line.
    EXPECT_EQ(GetSetting(app, QStringLiteral("Other"), QStringLiteral("Office")), QStringLiteral("x,y"));

    // Saving over such a value replaces it, an empty text included.
    SaveSetting(app, section, QStringLiteral("MonAdj"), QString());
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("MonAdj")), QString());
    SaveSetting(app, section, QStringLiteral("DataLoc"), QStringLiteral("/home/pat/Cases"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("DataLoc")), QStringLiteral("/home/pat/Cases"));
}

} // namespace

namespace {
// A settings file that cannot be written (here a folder stands in its place;
// a file owned by another user or a full disk do the same) is reported with
// its name: the value is gone at the next start, and the user had been told
// nothing. A write that succeeds, or a value the file already holds, reports
// nothing.
TEST(UserSettings, AFileThatCannotBeWrittenIsReported)
{
    const QString dir = QDir(ConfigHome()).filePath(QStringLiteral("Tallyra"));
    ASSERT_TRUE(QDir().mkpath(QDir(dir).filePath(QStringLiteral("Blocked.ini"))));
    QStringList reported;
    setSettingsWriteFailureHandler([&reported](const QString& file) { reported << file; });
    const QString section = QStringLiteral("UserPrefs");

    SaveSetting(QStringLiteral("Blocked"), section, QStringLiteral("PreparerName"), QStringLiteral("Pat Smith"));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(QFileInfo(reported[0]).canonicalFilePath(),
        QFileInfo(QDir(dir).filePath(QStringLiteral("Blocked.ini"))).canonicalFilePath());

    reported.clear();
    SaveSetting(QStringLiteral("Open"), section, QStringLiteral("PreparerName"), QStringLiteral("Pat Smith"));
    SaveSetting(QStringLiteral("Open"), section, QStringLiteral("PreparerName"), QStringLiteral("Pat Smith"));
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(GetSetting(QStringLiteral("Open"), section, QStringLiteral("PreparerName")), QStringLiteral("Pat Smith"));
    setSettingsWriteFailureHandler(nullptr);
}

// The user is told that what could not be saved is lost when the program
// ends; until then it holds. The preparer's name typed into the defaults
// read back empty as soon as the dialog closed, and the start-up defaults
// (the screen scheme, the file-save default) were never in force.
TEST(UserSettings, AValueThatCannotBeWrittenHoldsForTheRun)
{
    const QString dir = QDir(ConfigHome()).filePath(QStringLiteral("Tallyra"));
    const QString app = ThisPass(QStringLiteral("Held")), section = QStringLiteral("UserPrefs");
    const QString held = QDir(dir).filePath(app + QStringLiteral(".ini"));
    ASSERT_TRUE(QDir().mkpath(held));
    int reports = 0;
    setSettingsWriteFailureHandler([&reports](const QString&) { ++reports; });
    const struct {
        const char* key;
        const char* value;
    } steps[] = {
        {"ScreenDefault", "QV"},
        {"PreparerName", "Pat Smith"},
        {"PreparerName", "Lee Jones"},
        {"PreparerName", ""},
        {"MonAdj", "0.75"},
    };
    for (const auto& st : steps) {
        SaveSetting(app, section, QString::fromLatin1(st.key), QString::fromLatin1(st.value));
        EXPECT_EQ(GetSetting(app, section, QString::fromLatin1(st.key)), QString::fromLatin1(st.value)) << st.key;
    }
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("ScreenDefault")), QStringLiteral("QV"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("NeverSaved")), QString());
    EXPECT_EQ(reports, 5);
    // Another application's file is not touched by what this one holds.
    EXPECT_EQ(GetSetting(QStringLiteral("Elsewhere"), section, QStringLiteral("MonAdj")), QString());

    // Once the file can be written again, a save goes to it and reads from it.
    ASSERT_TRUE(QDir(held).removeRecursively());
    SaveSetting(app, section, QStringLiteral("MonAdj"), QStringLiteral("1"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("MonAdj")), QStringLiteral("1"));
    EXPECT_EQ(reports, 5);
    setSettingsWriteFailureHandler(nullptr);
}
} // namespace

namespace {
QStringList FileLines(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n') : QStringList();
}

// Another user's rights on the given files: taken by root with AsAnotherUser;
// an ordinary user cannot take them, so the owner's own rights are cut to
// what the others have for the while.
class OthersRights {
public:
    explicit OthersRights(const QStringList& paths)
    {
        if (geteuid() == 0) return;
        for (const QString& path : paths) {
            const QFileDevice::Permissions was = QFile::permissions(path);
            kept_.push_back({path, was});
            QFileDevice::Permissions others;
            if (was & QFileDevice::ReadOther) others |= QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadOther;
            if (was & QFileDevice::WriteOther) others |= QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteOther;
            if (was & QFileDevice::ExeOther) others |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeOther;
            EXPECT_TRUE(QFile::setPermissions(path, others)) << path.toStdString();
        }
    }
    ~OthersRights()
    {
        for (const auto& [path, was] : kept_) QFile::setPermissions(path, was);
    }
    OthersRights(const OthersRights&) = delete;
    OthersRights& operator=(const OthersRights&) = delete;

private:
    std::vector<std::pair<QString, QFileDevice::Permissions>> kept_;
};

// What was held while the settings folder took no writes goes into the file
// with the first save it takes again: the scheme and the preparer's office
// set meanwhile were lost at the next start although the file could take
// them. What was held while the file could not even be read stays out of it:
// start-up took the file's values for missing, and its defaults (no scaling)
// would replace the user's own.
TEST(UserSettings, WhatWasHeldGoesIntoTheFileOnceItCanBeWrittenUnlessItWasUnread)
{
    const QString dir = QDir(ConfigHome()).filePath(QStringLiteral("Tallyra"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(ConfigHome(), open));
    ASSERT_TRUE(QFile::setPermissions(dir, open));
    int reports = 0;
    setSettingsWriteFailureHandler([&reports](const QString&) { ++reports; });
    const QString section = QStringLiteral("UserPrefs");
    const QString stored = QStringLiteral("[UserPrefs]\nMonAdj=0.75\nPreparerName=Pat Smith\n");
    const struct {
        const char* app;
        bool readable;
    } cases[] = {{"HeldReadable", true}, {"HeldUnread", false}};
    for (const auto& c : cases) {
        const QString app = ThisPass(QString::fromLatin1(c.app));
        const QString path = QDir(dir).filePath(app + QStringLiteral(".ini"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(stored.toUtf8());
        file.close();
        ASSERT_TRUE(QFile::setPermissions(path, c.readable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                    | QFileDevice::ReadGroup | QFileDevice::ReadOther : QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        {
            // Another user: the folder and the file are not theirs to write.
            const OthersRights rights({dir, path});
            AsAnotherUser other;
            EXPECT_EQ(GetSetting(app, section, QStringLiteral("MonAdj")), c.readable ? QStringLiteral("0.75") : QString());
            if (!c.readable) SaveSetting(app, section, QStringLiteral("MonAdj"), QStringLiteral("1"));
            SaveSetting(app, section, QStringLiteral("ScreenDefault"), QStringLiteral("Sys"));
            SaveSetting(app, section, QStringLiteral("PreparerOffice"), QStringLiteral("Smith & Jones"));
        }
        // The owner's save is taken, with what was held when the file was read.
        SaveSetting(app, section, QStringLiteral("DateCheck"), QStringLiteral("No"));
        const QStringList lines = FileLines(path);
        EXPECT_TRUE(lines.contains(QStringLiteral("DateCheck=No"))) << c.app;
        EXPECT_TRUE(lines.contains(QStringLiteral("PreparerName=Pat Smith"))) << c.app;
        EXPECT_TRUE(lines.contains(QStringLiteral("MonAdj=0.75"))) << c.app;
        EXPECT_EQ(lines.contains(QStringLiteral("ScreenDefault=Sys")), c.readable) << c.app;
        EXPECT_EQ(lines.contains(QStringLiteral("PreparerOffice=Smith & Jones")), c.readable) << c.app;
    }
    EXPECT_GT(reports, 0);
    setSettingsWriteFailureHandler(nullptr);
}
} // namespace

namespace {
// Fault mended: a settings file the disk filled up on as it was written
// was left cut short, the preparer's name and every other value in it gone
// at the next start, and nothing was said. It now keeps what it held, the
// user is told, the value holds for the run and goes in with the next save
// the disk takes.
TEST(UserSettings, AFileTheDiskFillsUpOnKeepsWhatItHeld)
{
    const QString dir = QDir(ConfigHome()).filePath(QStringLiteral("Tallyra"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString section = QStringLiteral("UserPrefs");
    const QByteArray stored = "[UserPrefs]\nMonAdj=0.75\nPreparerName=Pat Smith\n";
    // Longer than the disk takes; the file held before fits.
    const QString office = QStringLiteral("Smith & Jones ") + QString(300, u'x');
    int reports = 0;
    setSettingsWriteFailureHandler([&reports](const QString&) { ++reports; });
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing);
        const QString app = ThisPass(existing ? QStringLiteral("Filled") : QStringLiteral("FilledNew"));
        const QString path = QDir(dir).filePath(app + QStringLiteral(".ini"));
        if (existing) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(stored);
        }
        reports = 0;
        {
            const FileSizeLimit disk(200);
            SaveSetting(app, section, QStringLiteral("PreparerOffice"), office);
        }
        EXPECT_EQ(reports, 1);
        QFile file(path);
        if (existing) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), stored);
            file.close();
        } else {
            EXPECT_FALSE(file.exists());
        }
        EXPECT_EQ(GetSetting(app, section, QStringLiteral("PreparerOffice")), office);

        SaveSetting(app, section, QStringLiteral("DateCheck"), QStringLiteral("No"));
        EXPECT_EQ(reports, 1);
        const QStringList lines = FileLines(path);
        EXPECT_TRUE(lines.contains(QStringLiteral("PreparerOffice=") + office));
        EXPECT_TRUE(lines.contains(QStringLiteral("DateCheck=No")));
        EXPECT_EQ(lines.contains(QStringLiteral("PreparerName=Pat Smith")), existing);
    }
    setSettingsWriteFailureHandler(nullptr);
}

QByteArray Utf16(const QString& text, bool littleEndian, bool mark)
{
    QByteArray bytes;
    if (mark) bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        bytes.append(littleEndian ? lo : hi);
        bytes.append(littleEndian ? hi : lo);
    }
    return bytes;
}

// A settings file saved again by an editor in another encoding keeps what it
// says. Read as UTF-8 it was noise: start-up took every value for missing
// and wrote its defaults over the file, so the preparer's name and the scaling
// were gone for good, and an accented name read with a replacement character.
TEST(UserSettings, AFileSavedByHandInAnotherEncodingKeepsItsValues)
{
    const QString dir = QDir(ConfigHome()).filePath(QStringLiteral("Tallyra"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString text = QStringLiteral("[UserPrefs]\r\nPreparerName=Jos\u00e9 Garc\u00eda\r\nMonAdj=0.75\r\n");
    const struct {
        const char* app;
        QByteArray bytes;
    } cases[] = {
        {"Utf16LeMarked", Utf16(text, true, true)},
        {"Utf16BeMarked", Utf16(text, false, true)},
        {"Utf16LeBare", Utf16(text, true, false)},
        {"CodePage", QByteArray("[UserPrefs]\r\nPreparerName=Jos\xe9 Garc\xed" "a\r\nMonAdj=0.75\r\n")},
        // One line typed in the code page into a file the program wrote:
        // the lines written as UTF-8 stay so.
        {"Mixed", QByteArray("[UserPrefs]\r\nPreparerName=Jos\xc3\xa9 Garc\xc3\xad" "a\r\nPreparerOffice=Caf\xe9\r\n"
                             "MonAdj=0.75\r\n")},
        {"Utf8", text.toUtf8()},
        {"Utf8Marked", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        // Padded with zeros, as a file cut short by a crash can be: still UTF-8.
        {"Utf8PaddedEven", text.toUtf8() + QByteArray(text.toUtf8().size() % 2 ? 11 : 10, '\0')},
        {"Utf8PaddedOdd", text.toUtf8() + QByteArray(text.toUtf8().size() % 2 ? 10 : 11, '\0')},
    };
    const QString section = QStringLiteral("UserPrefs");
    for (const auto& c : cases) {
        const QString app = QString::fromLatin1(c.app);
        QFile file(QDir(dir).filePath(app + QStringLiteral(".ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();

        EXPECT_EQ(GetSetting(app, section, QStringLiteral("PreparerName")), QStringLiteral("Jos\u00e9 Garc\u00eda"))
            << c.app;
        EXPECT_EQ(GetSetting(app, section, QStringLiteral("MonAdj")), QStringLiteral("0.75")) << c.app;
        // A later save keeps the rest of the file.
        SaveSetting(app, section, QStringLiteral("DateCheck"), QStringLiteral("No"));
        EXPECT_EQ(GetSetting(app, section, QStringLiteral("PreparerName")), QStringLiteral("Jos\u00e9 Garc\u00eda"))
            << c.app;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("Jos\xc3\xa9 Garc\xc3\xad" "a")) << c.app;
        file.close();
    }
    EXPECT_EQ(GetSetting(QStringLiteral("Mixed"), section, QStringLiteral("PreparerOffice")), QStringLiteral("Caf\u00e9"));
}

// Fault mended: a settings file in another encoding that the disk filled up
// on as it was written again as UTF-8 was left cut short, its values gone.
// It is left as it was and written again at the next read the disk takes.
TEST(UserSettings, AFileInAnotherEncodingTheDiskFillsUpOnIsLeftAsItWas)
{
    const QString dir = QDir(ConfigHome()).filePath(QStringLiteral("Tallyra"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString app = ThisPass(QStringLiteral("WideFilled")), section = QStringLiteral("UserPrefs");
    const QString text = QStringLiteral("[UserPrefs]\r\nPreparerName=Jos\u00e9 Garc\u00eda\r\nMonAdj=0.75\r\n");
    const QByteArray wide = Utf16(text, true, true);
    QFile file(QDir(dir).filePath(app + QStringLiteral(".ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(wide);
    file.close();
    {
        const FileSizeLimit disk(text.toUtf8().size() / 2);
        GetSetting(app, section, QStringLiteral("MonAdj"));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), wide);
    file.close();
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("PreparerName")), QStringLiteral("Jos\u00e9 Garc\u00eda"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("MonAdj")), QStringLiteral("0.75"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text.toUtf8());
}
} // namespace

namespace {
// A settings file edited by hand keeps what the user wrote. A Windows folder
// with single backslashes read as "C:sersatlm Data" (a backslash and the
// letter after it were taken as an escape and dropped), so the dialogs gave
// up the folder for the program's own without a word; an office with a
// semicolon lost what followed it, a name lost its quotes. The next save of
// any setting wrote the file again from those readings, and the user's text
// was gone from the file for good. What the store writes itself still reads
// back as written.
TEST(UserSettings, AValueEditedByHandWithABackslashSemicolonOrQuoteReadsAsItsText)
{
    const QString dir = QDir(ConfigHome()).filePath(QStringLiteral("Tallyra"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString app = QStringLiteral("HandEdited"), section = QStringLiteral("UserPrefs");
    QFile file(QDir(dir).filePath(app + QStringLiteral(".ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[UserPrefs]\r\nDataLoc=C:\\Users\\Pat\\Alm Data\r\nOffice=Smith & Jones; Attorneys\r\n"
               "Name=Kathleen \"Kate\" O'Brien\r\nQuoted=\"a; b\"\r\nPlain=0.75\r\n");
    file.close();
    const struct {
        const char* key;
        const char* text;
    } hand[] = {
        {"DataLoc", "C:\\Users\\Pat\\Alm Data"},
        {"Office", "Smith & Jones; Attorneys"},
        {"Name", "Kathleen \"Kate\" O'Brien"},
        {"Quoted", "a; b"},
        {"Plain", "0.75"},
    };
    for (const auto& h : hand)
        EXPECT_EQ(GetSetting(app, section, QString::fromLatin1(h.key)), QString::fromLatin1(h.text)) << h.key;

    // The store's own writing of such texts reads back as given.
    const QStringList written = {QStringLiteral("C:\\Users\\Doe"), QStringLiteral("Smith; Jones"),
        QStringLiteral("\"q\" \\ end\\"), QStringLiteral(" lead; \"x\" "), QStringLiteral("100% = a, b"),
        QStringLiteral("tab\there")};
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QString key = QStringLiteral("Written%1").arg(i);
        SaveSetting(app, section, key, written[i]);
        EXPECT_EQ(GetSetting(app, section, key), written[i]) << key.toStdString();
    }
    // Those saves wrote the file again; the hand-edited values are in it still.
    for (const auto& h : hand)
        EXPECT_EQ(GetSetting(app, section, QString::fromLatin1(h.key)), QString::fromLatin1(h.text)) << h.key;
    SaveSetting(app, section, QStringLiteral("DataLoc"), QStringLiteral("D:\\Cases"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("DataLoc")), QStringLiteral("D:\\Cases"));
    EXPECT_EQ(GetSetting(app, section, QStringLiteral("Office")), QStringLiteral("Smith & Jones; Attorneys"));
}
} // namespace

#ifdef __linux__
namespace {
// Fault mended: a settings file whose reads failed (a disk error, a share
// gone stale) was taken for an empty one, and the next value saved was
// written as all it held: the preparer's name, the scaling and the rest
// gone for good. The file is left as it was, the failure reported; once the
// disk reads again a save keeps every value.
TEST(UserSettings, AFileThatCannotBeReadIsNotWrittenOver)
{
    if (!SystemCallsCanBeMadeToFail()) GTEST_SKIP() << "this system lets no process filter its calls";
    GTEST_FLAG_SET(death_test_style, "fast");
    const QString dir = QDir(ConfigHome()).filePath(QStringLiteral("Tallyra"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString section = QStringLiteral("UserPrefs");
    const QByteArray stored = "[UserPrefs]\nMonAdj=0.75\nPreparerName=Pat Smith\n";
    for (const int err : {EIO, ESTALE}) {
        SCOPED_TRACE(err);
        const QString app = ThisPass(QStringLiteral("ReadFails") + QString::number(err));
        const QString path = QDir(dir).filePath(app + QStringLiteral(".ini"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(stored);
        }
        // In a child process: the failing reads end with it.
        EXPECT_EXIT(
            {
                // Every read of an opened file fails, as on a disk that has begun to fail.
                if (!FailSystemCalls({__NR_read, __NR_pread64, __NR_readv, __NR_preadv}, err, 3)) _exit(2);
                int reports = 0;
                setSettingsWriteFailureHandler([&reports](const QString&) { ++reports; });
                (void)GetSetting(app, section, QStringLiteral("PreparerName"));
                SaveSetting(app, section, QStringLiteral("DateCheck"), QStringLiteral("No"));
                _exit(reports == 1 ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), stored);
        file.close();
        SaveSetting(app, section, QStringLiteral("DateCheck"), QStringLiteral("No"));
        const QStringList lines = FileLines(path);
        for (const char* line : {"MonAdj=0.75", "PreparerName=Pat Smith", "DateCheck=No"})
            EXPECT_TRUE(lines.contains(QLatin1String(line))) << line;
    }
}
} // namespace
#endif
