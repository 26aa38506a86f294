#include "AlmItems.h"
#include "FileSizeLimit.h"
#include "FolderRights.h"
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "app/Startup.h"
#include "casefile/CaseSave.h"
#include "common/WholeFile.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "pension_business/BusinessDialog.h"
#include "reports/FormVS.h"
#include "reports/VbPreview.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace casefile;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QList<QByteArray> saveAndSplit(ScriptedUi& u, const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("case.ALM"));
    QFile::remove(path);
    u.fileNames.push_back(path);
    forms().get<Form1>().Save->click();
    return splitItems(readFile(path));
}

void setSetting(const char* app, const char* key, const QString& value)
{
    SaveSetting(QString::fromLatin1(app), Prefs::Section, QString::fromLatin1(key), value);
}

} // namespace

TEST(CaseSave, EveryFieldOfAWindowTheProgramHasFindsItsControl)
{
    freshUi();
    int found = 0;
    for (const CaseField& f : CaseFields()) {
        if (f.window[0] == 0 || !CaseFileWindow(QLatin1String(f.window)))
            continue;
        VbControl* c = CaseFileControl(f);
        ASSERT_NE(c, nullptr) << f.number << " " << f.control;
        bool fits = false;
        switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Blank:
            fits = dynamic_cast<VbTextBox*>(c) || dynamic_cast<VbTextArea*>(c);
            break;
        case FieldKind::Combo:
            fits = dynamic_cast<VbComboBox*>(c);
            break;
        case FieldKind::Option:
        case FieldKind::Empty:
            fits = dynamic_cast<VbOptionButton*>(c);
            break;
        case FieldKind::Check:
            fits = dynamic_cast<VbCheckBox*>(c);
            break;
        default:
            break;
        }
        EXPECT_TRUE(fits) << f.number << " " << f.control;
        ++found;
    }
    EXPECT_GE(found, 370);
}

TEST(CaseSave, ACaseRightAfterStartWritesTheGoldenFileByteForByte)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    Form1& f = forms().get<Form1>();
    f.ClaimantName->setText(QString::fromUtf8("O\u2019Brien, Kathleen"));
    f.ClaimSingle->setValue(true);
    Form26& business = forms().get<Form26>();
    business.ctl<VbTextBox>(QStringLiteral("AWages"), 0)->setText(QStringLiteral("$12,500.00"));
    business.ctl<VbCheckBox>(QStringLiteral("ATrade"), 0)->setValue(2);
    ASSERT_NE(CaseFileWindow(QStringLiteral("Form9")), nullptr);
    forms().find(QStringLiteral("Form9"))
        ->ctl<VbTextArea>(QStringLiteral("OtherText"))
        ->setText(QStringLiteral("Item thirteen, first line\nsecond line"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.ALM"));
    u.fileNames.push_back(path);
    f.Save->click();
    ASSERT_EQ(u.fileRequests.size(), 1u);
    const FileDialogRequest& r = u.fileRequests[0];
    EXPECT_EQ(r.fileName, QString::fromUtf8("O\u2019Brien, Kathleen"));
    EXPECT_EQ(r.filter, QStringLiteral("Tallyra_2026 Files|*.ALM"));
    EXPECT_EQ(r.defaultExtension, QStringLiteral("ALM"));
    EXPECT_TRUE(r.overwritePrompt);
    // "WindowsDefault", no file chosen yet and no data folder stored: the
    // program's own data folder, made for the dialog.
    EXPECT_EQ(r.initialDir, QDir(u.documentsFolder()).filePath(QStringLiteral("Alm Data")));
    EXPECT_TRUE(QDir(r.initialDir).exists());
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(readFile(path), readFile(QStringLiteral(CASEFILE_DATA "/golden.alm")));
}

TEST(CaseSave, DefaultNameLeavesOutWhatAFileNameCannotHold)
{
    const std::pair<const char*, const char*> cases[] = {
        { "a / b", "a  b" },
        { "Doe v. Doe: 2026?", "Doe v. Doe 2026" },
        { "x\\y*z<1>|2\"", "xyz12\"" },
        { "", "" },
        { "Doe v. Doe\r\n", "Doe v. Doe" }, // pasted with its line break
        { "\tRoe\tv.\nRoe", "Roe v. Roe" },
        { "\r\n", "" },
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(DefaultCaseFileName(QString::fromUtf8(name)), QString::fromUtf8(expected)) << name;

    // Fault mended: a case name longer than a file's name can be was proposed
    // whole, and the dialog's Save stayed greyed with no word why. It is cut
    // to fit with ".ALM" in a file name's 255 bytes, never inside a letter.
    const QString words = QStringLiteral("In re the Marriage of ") + QStringLiteral("Alexandra Montgomery-Wellington ").repeated(9);
    struct Long {
        QString name, expected;
    };
    const Long longer[] = {
        { QString(251, u'x'), QString(251, u'x') },
        { QString(252, u'x'), QString(251, u'x') },
        { QString(150, u'x') + QString(150, u'é'), QString(150, u'x') + QString(50, u'é') }, // two bytes each
        { QString(249, u'x') + QStringLiteral("😀😀"), QString(249, u'x') },          // four bytes each
        { words, words.left(251).trimmed() },                                                       // no blank before ".ALM"
    };
    for (const Long& c : longer) {
        const QString proposed = DefaultCaseFileName(c.name);
        EXPECT_EQ(proposed, c.expected) << c.name.size();
        EXPECT_LE((proposed + QStringLiteral(".ALM")).toUtf8().size(), 255);
    }
}

TEST(CaseSave, CancelCreatesNothingAndSaysNothing)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    setSetting("Tallyra_Mi", "FileSaveDefault", QStringLiteral("UserDefault"));
    setSetting("Tallyra_2026_Mi", "DataLoc", dir.path());
    const QString working = QDir::currentPath();
    forms().get<Form1>().Save->click();
    ASSERT_EQ(u.fileRequests.size(), 1u);
    EXPECT_EQ(u.fileRequests[0].initialDir, dir.path());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(QDir::currentPath(), working); // the working folder is never changed
}

// The start folder: the data folder for "UserDefault" (exactly), the folder
// of the last file chosen otherwise, the data folder before there is one; a
// folder that is gone gives way to the data folder and then to the program's
// own, which is made for the dialog, but a gone folder of the user's is never
// made again. No message, and the working folder stays.
TEST(CaseSave, StartFolderFollowsTheFileSaveDefault)
{
    QTemporaryDir dir, last;
    const QString gone = dir.filePath(QStringLiteral("gone"));
    const QString own; // the program's own data folder, in the test's documents folder
    struct Case {
        const char* mode;
        QString folder, lastFolder, start;
    };
    const Case cases[] = {
        { "UserDefault", dir.path(), last.path(), dir.path() },
        { "UserDefault", gone, last.path(), own }, // the dialog still opens
        { "UserDefault", QString(), last.path(), own },
        { "userdefault", dir.path(), last.path(), last.path() }, // exact text only
        { "WindowsDefault", dir.path(), last.path(), last.path() },
        { "WindowsDefault", dir.path(), QString(), dir.path() },
        { "WindowsDefault", dir.path(), gone, dir.path() },
        { "WindowsDefault", gone, gone, own },
        { "", dir.path(), last.path(), last.path() },
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        const std::string where = std::string(c.mode) + " " + c.folder.toStdString() + " " + c.lastFolder.toStdString();
        setSetting("Tallyra_Mi", "FileSaveDefault", QString::fromLatin1(c.mode));
        setSetting("Tallyra_2026_Mi", "DataLoc", c.folder);
        setSetting("Tallyra_Mi", "LastFolder", c.lastFolder);
        const QString before = QDir::currentPath();
        forms().get<Form1>().Save->click();
        ASSERT_EQ(u.fileRequests.size(), 1u) << where;
        const QString start = c.start.isEmpty() ? QDir(u.documentsFolder()).filePath(QStringLiteral("Alm Data")) : c.start;
        EXPECT_EQ(u.fileRequests[0].initialDir.toStdString(), start.toStdString()) << where;
        EXPECT_TRUE(QDir(start).exists()) << where;
        EXPECT_FALSE(QDir(gone).exists()) << where;
        EXPECT_TRUE(u.messages.empty()) << where;
        EXPECT_EQ(QDir::currentPath(), before) << where;
    }
}

// Where even the documents folder is no folder (a file in its place, or
// gone with no right to make it), the dialog opens in the home folder: it
// opened on the file, with its name offered to save the case over.
TEST(CaseSave, StartFolderIsAFolderWhenTheDocumentsFolderIsNot)
{
    for (const bool asFile : {true, false}) {
        ScriptedUi& u = freshUi();
        const QString documents = u.documentsFolder();
        ASSERT_TRUE(QDir(documents).removeRecursively());
        if (asFile) writeFile(documents, "");
        setSetting("Tallyra_Mi", "FileSaveDefault", QStringLiteral("UserDefault"));
        setSetting("Tallyra_2026_Mi", "DataLoc", QString());
        forms().get<Form1>().Save->click();
        ASSERT_EQ(u.fileRequests.size(), 1u) << asFile;
        const QString start = u.fileRequests[0].initialDir;
        if (asFile) {
            EXPECT_TRUE(QFileInfo(start).isDir()) << start.toStdString();
            EXPECT_EQ(start, QDir::homePath());
        } else {
            // A documents folder merely missing is made with the data folder in it.
            EXPECT_EQ(start, QDir(documents).filePath(QStringLiteral("Alm Data")));
        }
        EXPECT_TRUE(u.messages.empty());
        QFile::remove(documents);
        QDir().mkpath(documents);
    }
}

TEST(CaseSave, AFailedSaveNamesTheFileAndItsCauseAndLeavesTheOldFileWhole)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no such folder/case.ALM"));
    u.fileNames.push_back(missing);
    forms().get<Form1>().Save->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_TRUE(u.messages[0].text.contains(QDir::toNativeSeparators(missing)));
    EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("No such file or directory")));
    EXPECT_FALSE(QFile::exists(missing));

    // A write that fails halfway (the file size limit of the process stops
    // it, whoever runs the test) leaves the old file as it was.
    const QString old = dir.filePath(QStringLiteral("old.ALM"));
    writeFile(old, "the old case\r\n");
    u.fileNames.push_back(old);
    {
        const FileSizeLimit limit(100);
        forms().get<Form1>().Save->click();
    }
    ASSERT_EQ(u.messages.size(), 2u);
    EXPECT_TRUE(u.messages[1].text.contains(QDir::toNativeSeparators(old)));
    EXPECT_TRUE(u.messages[1].text.contains(QStringLiteral("only 100 of its"))) << u.messages[1].text.toStdString();
    // And why, in the system's words.
    EXPECT_TRUE(u.messages[1].text.contains(QStringLiteral(": ") + qt_error_string(EFBIG) + QStringLiteral(").")))
        << u.messages[1].text.toStdString();
    EXPECT_EQ(readFile(old), QByteArray("the old case\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("old.ALM") });
}

// Fault mended: a letter the case file's code page lacks was saved as the
// nearest one it has, or "?", without a word: "Łukasz" came back as
// "Lukasz" and a name in another script as question marks, on screen and on
// the orders. The save now says which entries were kept otherwise; letters
// the code page has, a mark typed apart from its letter, a character that
// shows nothing and a typed quote (written as an apostrophe) are no change.
TEST(CaseSave, EntriesWithLettersTheFileCannotHoldAreNamedAfterTheSave)
{
    struct Case {
        QString caseName, caseNumber;
        QStringList told; // each as typed, then as saved
    };
    const Case cases[] = {
        { QStringLiteral("Jos\u00e9 M\u00fcller v. \u0152stlund \u2013 \u20ac"), QStringLiteral("2026-01 DM"), {} },
        { QStringLiteral("Jose\u0301 v. Doe\u200b"), QStringLiteral("Doe \"Jr.\""), {} },
        // A soft hyphen (pasted from a word processor) shows nothing and the
        // code page has it: kept as it was, it is no change.
        { QStringLiteral("Anne\u00adMarie v. Doe"), QStringLiteral("2026-01 DM"), {} },
        { QStringLiteral("Zo\u00eb \u0141ukasz v. Doe"), QStringLiteral("2026-01 DM"),
            { QStringLiteral("\"Zo\u00eb \u0141ukasz v. Doe\" is saved as \"Zo\u00eb Lukasz v. Doe\"") } },
        { QStringLiteral("Doe v. Doe"), QStringLiteral("\u738b\u82b3 \u0414\u043e"),
            { QStringLiteral("\"\u738b\u82b3 \u0414\u043e\" is saved as \"?? ??\"") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caseName.toStdString());
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("case.ALM"));
        forms().get<Form1>().ClaimantName->setText(c.caseName);
        forms().get<Form1>().CaseNumber->setText(c.caseNumber);
        u.fileNames.push_back(path);
        forms().get<Form1>().Save->click();
        EXPECT_EQ(readFile(path), WriteCaseRecord(GatherCaseValues()));
        if (c.told.isEmpty()) {
            EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
            continue;
        }
        ASSERT_EQ(u.messages.size(), 1u);
        const QString& text = u.messages[0].text;
        EXPECT_EQ(u.messages[0].title, QStringLiteral("Save Client Data To File"));
        EXPECT_TRUE(text.contains(QStringLiteral("was saved to the file ") + QDir::toNativeSeparators(path))) << text.toStdString();
        for (const QString& told : c.told)
            EXPECT_TRUE(text.contains(told)) << text.toStdString();
    }

    // A save that fails says only that.
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    forms().get<Form1>().ClaimantName->setText(QStringLiteral("\u0141ukasz"));
    u.fileNames.push_back(dir.filePath(QStringLiteral("no such folder/case.ALM")));
    forms().get<Form1>().Save->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_TRUE(u.messages[0].text.startsWith(QStringLiteral("The case could not be saved"))) << u.messages[0].text.toStdString();
}

// A long entry holding a letter the file lacks (a provision pasted into the
// order's "Other" box with a "\u2265" in it) was quoted whole, twice: the
// message grew past the bottom of the screen and its OK button with it. Such
// an entry is now quoted by the stretch around its first such letter, on one
// line; a short one is quoted whole as before.
TEST(CaseSave, ALongEntryIsNamedByTheStretchAroundTheLetterTheFileLacks)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    QString provision;
    for (int i = 0; i < 40; ++i)
        provision += QStringLiteral("The parties shall exchange their tax returns each year by May 1.\n");
    provision += QStringLiteral("Support continues while the child is \u2265 18 and attends high school full time.\n");
    provision += provision;
    forms().get<Form9>().ctl<VbTextArea>(QStringLiteral("OtherText"))->setText(provision);
    forms().get<Form1>().ClaimantName->setText(QStringLiteral("\u0141ukasz v. Doe"));
    u.fileNames.push_back(dir.filePath(QStringLiteral("case.ALM")));
    forms().get<Form1>().Save->click();
    ASSERT_EQ(u.messages.size(), 1u);
    const ShownMessage& m = u.messages[0];
    EXPECT_TRUE(m.text.contains(QStringLiteral("\"\u0141ukasz v. Doe\" is saved as \"Lukasz v. Doe\"")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("while the child is \u2265 18 and"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("while the child is ? 18 and"))) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(u'\n'));
    EXPECT_LT(m.text.size(), 600);
    const ScreenInfo screen = u.screen();
    EXPECT_LE(m.height, float(screen.heightPixels) * screen.twipsPerPixelY()) << m.text.size();
}

// A case file the user may write, in a folder that takes no new files (a
// shared folder open to changes but not to new files): the save was refused
// with "Permission denied", as the replacement is first written beside the
// file. It is now written in place; a write that then stops short (a full
// disk) says so and puts back the case the file held: it was left cut short.
TEST(CaseSave, AFileThatMayBeWrittenInAFolderThatTakesNoNewFilesIsSaved)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.ALM"));
    writeFile(path, "the old case\r\n");
    TakeNoNewFiles(dir.path(), path);
    auto save = [&] {
        AsAnotherUser other;
        ASSERT_FALSE(QFile(dir.filePath(QStringLiteral("new.ALM"))).open(QIODevice::WriteOnly));
        u.fileNames.push_back(path);
        forms().get<Form1>().ClaimantName->setText(QStringLiteral("Doe v. Doe"));
        forms().get<Form1>().Save->click();
    };
    save();
    EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
    EXPECT_EQ(readFile(path), WriteCaseRecord(GatherCaseValues()));
    EXPECT_TRUE(readFile(path).startsWith("\"Doe v. Doe\","));

    // The disk then holds no more than 100 bytes of it (the file size
    // limit of the process stands in for a disk that fills up).
    writeFile(path, "the old case\r\n");
    {
        const FileSizeLimit limit(100);
        save();
    }
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_TRUE(u.messages[0].text.startsWith(QStringLiteral("The case could not be saved to the file ")
        + QDir::toNativeSeparators(path))) << u.messages[0].text.toStdString();
    EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("only 100 of its"))) << u.messages[0].text.toStdString();
    EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("it was written in place, and the case it held was put back as it was")))
        << u.messages[0].text.toStdString();
    EXPECT_EQ(readFile(path), QByteArray("the old case\r\n"));
    TakeNewFilesAgain(dir.path());
}

// Fault mended: in a shared folder that lets only a file's owner replace it
// (its sticky bit, as a folder open to everyone often has), a colleague's
// case the user may change could not be saved over: "Operation not
// permitted", as the replacement is renamed over it. It is written in place,
// its owner and rights as they were, and nothing is left beside it.
TEST(CaseSave, ACaseInAFolderWhereOnlyItsOwnerMayReplaceItIsSavedInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "the file must be another user's";
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    Form1& caseWindow = forms().get<Form1>();
    for (const QString& name : { QStringLiteral("case.ALM"), QString(251, u'x') + QStringLiteral(".ALM") }) {
        SCOPED_TRACE(name.size());
        const QString path = dir.filePath(name);
        writeFile(path, "the colleague's case, longer than the one saved over it " + QByteArray(4000, 'x') + "\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        caseWindow.ClaimantName->setText(QStringLiteral("Doe v. Doe"));
        {
            AsAnotherUser other;
            u.fileNames.push_back(path);
            caseWindow.Save->click();
        }
        EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
        u.messages.clear();
        EXPECT_EQ(readFile(path), WriteCaseRecord(GatherCaseValues()));
        struct stat saved {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &saved), 0);
        EXPECT_EQ(saved.st_uid, 0u);
        EXPECT_EQ(saved.st_mode & 0777, 0666u);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { name });
        QFile::remove(path);
    }
}

// Fault mended: a case saved under the longest name a file may have, which
// the dialog offers for a long case name, could be saved once but never over
// again: the replacement, made beside the file under the file's name and a
// suffix, could not be given that name, and the save failed with "Unknown
// error". It now takes a short name of its own for the replacement, and
// the file keeps its rights; names of every length up to the longest save
// over as before.
TEST(CaseSave, AFileWithTheLongestNameIsSavedOverAgain)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    Form1& caseWindow = forms().get<Form1>();
    for (const int length : { 240, 248, 249, 251, 255 }) {
        SCOPED_TRACE(length);
        const QString name = QString(length - 4, u'x') + QStringLiteral(".ALM");
        const QString path = dir.filePath(name);
        for (const char* caseName : { "Doe v. Doe", "Roe v. Roe" }) {
            caseWindow.ClaimantName->setText(QString::fromLatin1(caseName));
            u.fileNames.push_back(path);
            caseWindow.Save->click();
            EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
            u.messages.clear();
            EXPECT_TRUE(readFile(path).startsWith(QByteArray("\"") + caseName + "\",")) << caseName;
            EXPECT_EQ(readFile(path), WriteCaseRecord(GatherCaseValues()));
            // The file's own rights stay as they were.
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        }
        EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                | QFileDevice::ReadUser | QFileDevice::WriteUser);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { name });
        QFile::remove(path);
    }
    // The default name of a long case name is that longest name.
    EXPECT_EQ(DefaultCaseFileName(QString(300, u'x')).size() + 4, 255);
}

// A disk without nameless files (a FAT stick): the toolkit, asking for one,
// is refused as such a disk refuses it, and makes the file under a name.
namespace {
bool noNamelessFiles = false;
}
extern "C" int open64(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = mode_t(va_arg(args, int));
        va_end(args);
    }
    if (noNamelessFiles && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    using Open = int (*)(const char*, int, ...);
    static const auto real = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open64"));
    return real(path, flags, mode);
}

// Fault mended: on a FAT stick, a new case under the longest names, which
// the dialog offers for a long case name, could not be saved: the file to
// be written was made under the name and a suffix, too long for the disk,
// and the save failed with "Operation not permitted". It now takes a short
// name of its own, and is saved; shorter names save as before.
TEST(CaseSave, ANewCaseWithTheLongestNameIsSavedOnADiskWithoutNamelessFiles)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    Form1& caseWindow = forms().get<Form1>();
    // The rights any new file of the user gets.
    const QString other = dir.filePath(QStringLiteral("other"));
    writeFile(other, "x");
    const QFileDevice::Permissions newFileRights = QFile::permissions(other);
    QFile::remove(other);
    noNamelessFiles = true;
    for (const int length : { 12, 240, 248, 249, 251, 255 }) {
        SCOPED_TRACE(length);
        const QString name = QString(length - 4, u'x') + QStringLiteral(".ALM");
        const QString path = dir.filePath(name);
        caseWindow.ClaimantName->setText(QStringLiteral("Doe v. Doe"));
        u.fileNames.push_back(path);
        caseWindow.Save->click();
        EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
        u.messages.clear();
        EXPECT_EQ(readFile(path), WriteCaseRecord(GatherCaseValues()));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { name });
        EXPECT_EQ(QFile::permissions(path), newFileRights);
        QFile::remove(path);
    }
    noNamelessFiles = false;
}

// A disk that takes the bytes but fails them on their way onto it (a disk
// error, a stick pulled, a share gone, a quota met late): only the sync of
// the file to the disk says so.
namespace {
int syncFails = 0;
}
extern "C" int fsync(int fd)
{
    if (syncFails != 0) {
        errno = syncFails;
        return -1;
    }
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

// Fault mended: a case the disk failed as it went onto it was said to be
// saved, the file left as it was or holding nothing; the sync's failure went
// unheard. The save now names the file and the cause, the file is left as
// it was, nothing is left beside it, and the same save goes through once the
// disk takes it again.
TEST(CaseSave, ACaseTheDiskFailsOnItsWayOntoItIsNotSaidToBeSaved)
{
    ScriptedUi& u = freshUi();
    Form1& caseWindow = forms().get<Form1>();
    struct Case {
        const char* what;
        QString name;
        bool existing;
        bool inPlace; // in a folder that takes no new files
        int error;
    };
    const QString longest = QString(251, u'x') + QStringLiteral(".ALM");
    for (const Case& c : { Case { "saved over", QStringLiteral("case.ALM"), true, false, EIO },
             Case { "new", QStringLiteral("case.ALM"), false, false, ENOSPC },
             Case { "saved over, longest name", longest, true, false, EIO },
             Case { "written in place", QStringLiteral("case.ALM"), true, true, EDQUOT } }) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        const QByteArray old = "the old case\r\n";
        if (c.existing)
            writeFile(path, old);
        if (c.inPlace)
            TakeNoNewFiles(dir.path(), path);
        const auto save = [&] {
            std::optional<AsAnotherUser> other;
            if (c.inPlace)
                other.emplace();
            u.fileNames.push_back(path);
            caseWindow.Save->click();
        };
        caseWindow.ClaimantName->setText(QStringLiteral("Doe v. Doe"));
        syncFails = c.error;
        save();
        syncFails = 0;
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_TRUE(u.messages[0].text.startsWith(
            QStringLiteral("The case could not be saved to the file ") + QDir::toNativeSeparators(path)))
            << u.messages[0].text.toStdString();
        EXPECT_TRUE(u.messages[0].text.contains(qt_error_string(c.error))) << u.messages[0].text.toStdString();
        if (c.existing)
            EXPECT_EQ(readFile(path), old);
        else
            EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            c.existing ? QStringList { c.name } : QStringList {});
        u.messages.clear();

        save();
        EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
        u.messages.clear();
        EXPECT_EQ(readFile(path), WriteCaseRecord(GatherCaseValues()));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { c.name });
        if (c.inPlace)
            TakeNewFilesAgain(dir.path());
    }

    // A file on a disk that keeps nothing to sync is saved as the disk took it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.ALM"));
    for (const int unsupported : { EINVAL, EROFS, EOPNOTSUPP }) {
        SCOPED_TRACE(unsupported);
        caseWindow.ClaimantName->setText(QStringLiteral("Doe v. Doe %1").arg(unsupported));
        u.fileNames.push_back(path);
        syncFails = unsupported;
        caseWindow.Save->click();
        syncFails = 0;
        EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
        u.messages.clear();
        EXPECT_EQ(readFile(path), WriteCaseRecord(GatherCaseValues()));
    }
}

// Fault mended: a case in a shared folder, saved over by a colleague who
// shares its group, took the colleague's own group. Its owner and the rest
// of the group, who had it through the group, could no longer open it. The
// saved file keeps its group, whichever way it is written.
TEST(CaseSave, ACaseSavedOverByAColleagueKeepsItsGroup)
{
    // A group the saver belongs to besides its own: root takes a colleague's
    // rights in one; another user needs a second group of its own.
    const bool root = geteuid() == 0;
    gid_t shared = 100;
    if (!root) {
        std::vector<gid_t> groups(size_t(std::max(getgroups(0, nullptr), 0)));
        groups.resize(size_t(std::max(getgroups(int(groups.size()), groups.data()), 0)));
        const auto other = std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != getegid(); });
        if (other == groups.end())
            GTEST_SKIP() << "the user running the test belongs to one group only";
        shared = *other;
    }
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    // Open to everyone, as a shared folder without a group of its own is.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    Form1& caseWindow = forms().get<Form1>();
    // The second name is too long for the replacement's usual name beside it.
    for (const QString& name : { QStringLiteral("case.ALM"), QString(251, u'x') + QStringLiteral(".ALM") }) {
        SCOPED_TRACE(name.size());
        const QString path = dir.filePath(name);
        writeFile(path, "the colleague's case\r\n");
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(::chown(native.constData(), uid_t(-1), shared), 0);
        ASSERT_EQ(::chmod(native.constData(), 0660), 0);
        caseWindow.ClaimantName->setText(QStringLiteral("Doe v. Doe"));
        u.fileNames.push_back(path);
        if (root) {
            std::vector<gid_t> before(size_t(getgroups(0, nullptr)));
            before.resize(size_t(getgroups(int(before.size()), before.data())));
            ASSERT_EQ(setgroups(1, &shared), 0);
            ASSERT_EQ(setegid(65534), 0);
            ASSERT_EQ(seteuid(65534), 0);
            caseWindow.Save->click();
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
            EXPECT_EQ(setgroups(before.size(), before.data()), 0);
        } else {
            caseWindow.Save->click();
        }
        EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
        u.messages.clear();
        EXPECT_TRUE(readFile(path).startsWith("\"Doe v. Doe\","));
        struct stat saved {};
        ASSERT_EQ(::stat(native.constData(), &saved), 0);
        EXPECT_EQ(saved.st_gid, shared);
        EXPECT_EQ(saved.st_mode & 0777, 0660u);
    }
}

// A disk that fills up: the message says how much was written and why, in
// the system's words; a device that only stops taking bytes gives no reason.
TEST(CaseSave, AWriteThatStopsShortSaysHowMuchAndWhy)
{
    class FillingDisk : public QIODevice {
    public:
        FillingDisk(qint64 room, int error) : room_(room), error_(error) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char*, qint64 length) override
        {
            if (room_ == 0) {
                if (error_ == 0)
                    return 0;
                setErrorString(qt_error_string(error_));
                return -1;
            }
            const qint64 n = std::min(length, std::min<qint64>(room_, 4096));
            room_ -= n;
            return n;
        }

    private:
        qint64 room_;
        int error_;
    };
    const QByteArray record(23222, 'x');
    struct Case {
        qint64 room;
        int error;
        QString expected;
    } cases[] = {
        {0, ENOSPC, QStringLiteral("only 0 of its 23222 bytes could be written: No space left on device")},
        {10000, ENOSPC, QStringLiteral("only 10000 of its 23222 bytes could be written: No space left on device")},
        {4096, EIO, QStringLiteral("only 4096 of its 23222 bytes could be written: ") + qt_error_string(EIO)},
        {100, 0, QStringLiteral("only 100 of its 23222 bytes could be written")},
        {23222, ENOSPC, QString()},
    };
    for (const Case& c : cases) {
        FillingDisk disk(c.room, c.error);
        EXPECT_EQ(WriteAllTo(disk, record), c.expected) << c.room;
    }
}

TEST(CaseSave, APastedQuoteIsWrittenAsAnApostropheAndTheFieldsStayInPlace)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    Form1& f = forms().get<Form1>();
    f.ClaimantName->setText(QStringLiteral("The \"Big\" Case"));
    f.CaseNumber->setText(QStringLiteral("26-\"123\"-DM"));
    const auto items = saveAndSplit(u, dir);
    ASSERT_EQ(items.size(), 702);
    EXPECT_EQ(items[0], "\"The 'Big' Case\"");
    EXPECT_EQ(items[150], "\"26-'123'-DM\"");
    EXPECT_EQ(items[151], "#TRUE#"); // MomOption, right after
}

TEST(CaseSave, MarriedFilingSeparatelyIsCarriedInTheSpareAfterTheOtherStatuses)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    Form1& f = forms().get<Form1>();
    auto items = saveAndSplit(u, dir);
    EXPECT_EQ(items[19], "");
    EXPECT_EQ(items[23], "");
    f.ClaimMarried->setValue(true);
    items = saveAndSplit(u, dir);
    EXPECT_EQ(items.mid(17, 4), (QList<QByteArray> { "#FALSE#", "#FALSE#", "#TRUE#", "0" }));
    EXPECT_EQ(items[23], "");
    f.ClaimSingle->setValue(true);
    f.PayerMarried->setValue(true);
    items = saveAndSplit(u, dir);
    EXPECT_EQ(items.mid(17, 4), (QList<QByteArray> { "#FALSE#", "#TRUE#", "", "0" }));
    EXPECT_EQ(items.mid(21, 4), (QList<QByteArray> { "#FALSE#", "#FALSE#", "#TRUE#", "0" }));
}

TEST(CaseSave, AWindowNeverOpenedIsLoadedHiddenAndGivesItsDesignContents)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    forms().get<Form1>();
    ASSERT_FALSE(IsFormLoaded(QStringLiteral("Form25")));
    ASSERT_FALSE(IsFormLoaded(QStringLiteral("Form27")));
    const auto items = saveAndSplit(u, dir);
    ASSERT_EQ(items.size(), 702);
    EXPECT_EQ(items[533], "\"No Used\"");
    EXPECT_EQ(items[534], "\"Not Used\"");
    EXPECT_EQ(items[541], "#TRUE#"); // "After 1958"
    EXPECT_EQ(items[657], "1");      // pensions exempt from local tax
    EXPECT_EQ(items[694], "\"OT\"");
    EXPECT_EQ(items[514], "\"$200 per year per child\"");
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form25")));
    EXPECT_FALSE(forms().find(QStringLiteral("Form25"))->isVisible());
    EXPECT_FALSE(forms().find(QStringLiteral("Form27"))->isVisible());
}

TEST(CaseSave, CounselSettingsAreWrittenAsStored)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    auto items = saveAndSplit(u, dir);
    EXPECT_EQ(items[433], "\"\"");
    EXPECT_EQ(items[434], "\"\"");
    setSetting("Tallyra_Mi", "DefendantCounsel", QStringLiteral("True"));
    setSetting("Tallyra_Mi", "PlaintiffCounsel", QStringLiteral("False"));
    items = saveAndSplit(u, dir);
    EXPECT_EQ(items[433], "\"True\"");
    EXPECT_EQ(items[434], "\"False\"");
}

TEST(CaseFolder, UserDefaultStoresTheChosenFolderOrKeepsTheOneInForce)
{
    struct Case {
        QString stored;
        QString chosen;
        QString kept;
        const char* title;
    };
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    const Case cases[] = {
        { QStringLiteral("/cases"), QStringLiteral("/srv/new"), QStringLiteral("/srv/new"),
            "This Folder Is Now Your Default Location For Data Saves" },
        { QStringLiteral("/cases"), QString(), QStringLiteral("/cases"),
            "This Folder Remains Your Default Location For Data Saves" },
        { QString(), QString(), home, "This Folder Remains Your Default Location For Data Saves" },
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form1& f = forms().get<Form1>();
        setSetting("Tallyra_Mi", "FileSaveDefault", QStringLiteral("WindowsDefault"));
        setSetting("Tallyra_2026_Mi", "DataLoc", c.stored);
        f.LastLocation->setChecked(true);
        if (!c.chosen.isEmpty())
            u.folders.push_back(c.chosen);
        f.UserDefault->click();
        EXPECT_EQ(GetSetting(Prefs::DataApp, Prefs::Section, QStringLiteral("DataLoc")), c.kept);
        EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("FileSaveDefault")),
            QStringLiteral("UserDefault"));
        ASSERT_EQ(u.infoBoxes.size(), 1u);
        EXPECT_EQ(u.infoBoxes[0].first, QString::fromLatin1(c.title));
        EXPECT_EQ(u.infoBoxes[0].second, c.kept);
        EXPECT_TRUE(f.UserDefault->Checked());
        EXPECT_FALSE(f.LastLocation->Checked());
    }
}

// With the program open twice, a data folder chosen in the other copy while
// this copy's folder browser was open stays when the browser is cancelled:
// the folder read before it opened was stored over it, and named as the one
// that remains. A folder chosen here is stored as ever.
TEST(CaseFolder, ACancelledBrowserKeepsTheFolderAnotherCopySetMeanwhile)
{
    for (const bool choose : {false, true}) {
        ScriptedUi& u = freshUi();
        setSetting("Tallyra_2026_Mi", "DataLoc", QStringLiteral("/cases"));
        u.asDialogCloses = [] { setSetting("Tallyra_2026_Mi", "DataLoc", QStringLiteral("/srv/shared")); };
        if (choose)
            u.folders.push_back(QStringLiteral("/srv/mine"));
        forms().get<Form1>().UserDefault->click();
        const QString kept = choose ? QStringLiteral("/srv/mine") : QStringLiteral("/srv/shared");
        EXPECT_EQ(GetSetting(Prefs::DataApp, Prefs::Section, QStringLiteral("DataLoc")), kept) << choose;
        ASSERT_EQ(u.infoBoxes.size(), 1u);
        EXPECT_EQ(u.infoBoxes[0].second, kept);
    }
}

// The folder browser opens on the data folder in force, or, where that folder
// is not there (start-up names "Alm Data" in the documents but makes it only
// when a file dialog needs it; a drive not attached), on the nearest folder
// above it that is: it opened in the program's working folder instead.
TEST(CaseFolder, TheFolderBrowserOpensOnTheNearestFolderThatIsThere)
{
    QTemporaryDir dir;
    const QString documents = QDir(dir.path()).filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkpath(documents));
    const struct {
        QString stored;
        QString start;
    } cases[] = {
        {documents, documents},
        {QDir(documents).filePath(QStringLiteral("Alm Data")), documents},
        {QDir(documents).filePath(QStringLiteral("Gone/Alm Data")), documents},
        {QDir(dir.path()).filePath(QStringLiteral("Documents/")), documents + QStringLiteral("/")},
        {QStringLiteral("/no-such-drive/Cases"), QStringLiteral("/")},
    };
    for (const auto& c : cases) {
        ScriptedUi& u = freshUi();
        Form1& f = forms().get<Form1>();
        setSetting("Tallyra_2026_Mi", "DataLoc", c.stored);
        f.UserDefault->click();
        ASSERT_EQ(u.folderStarts.size(), 1u) << qPrintable(c.stored);
        EXPECT_EQ(u.folderStarts[0], c.start) << qPrintable(c.stored);
        // The stored folder stays the one in force and is named as such.
        EXPECT_EQ(GetSetting(Prefs::DataApp, Prefs::Section, QStringLiteral("DataLoc")), c.stored);
        ASSERT_EQ(u.infoBoxes.size(), 1u);
        EXPECT_EQ(u.infoBoxes[0].second, c.stored);
    }
}

// Another session of the program may change where the file dialogs start;
// this session's dialogs follow the setting, and so do the check marks as
// the menu opens. They stayed as this session started, naming the last
// location while the dialogs opened in the data folder, or the reverse.
TEST(CaseFolder, TheFolderMenuChecksTheSettingAsAnotherSessionLeftIt)
{
    freshUi();
    Form1& f = forms().get<Form1>();
    QMenu* menu = f.FolderDefault->action()->menu();
    for (const char* stored : {"UserDefault", "WindowsDefault", "UserDefault"}) {
        setSetting("Tallyra_Mi", "FileSaveDefault", QString::fromLatin1(stored));
        menu->popup(QPoint());
        menu->close();
        const bool last = QByteArray(stored) == "WindowsDefault";
        EXPECT_EQ(f.LastLocation->Checked(), last) << stored;
        EXPECT_EQ(f.UserDefault->Checked(), !last) << stored;
    }
}

// "Always Open To The Last Location...": the save and open dialogs start
// where the last case file was saved or opened (the data folder before
// that); a cancelled dialog moves nothing. It lasts, as a setting.
TEST(CaseFolder, LastLocationStartsTheDialogsWhereTheLastFileWasChosen)
{
    ScriptedUi& u = freshUi();
    Form1& f = forms().get<Form1>();
    QTemporaryDir dir, saved, opened;
    setSetting("Tallyra_Mi", "FileSaveDefault", QStringLiteral("UserDefault"));
    setSetting("Tallyra_2026_Mi", "DataLoc", dir.path());
    f.UserDefault->setChecked(true);
    f.LastLocation->click();
    EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("FileSaveDefault")),
        QStringLiteral("WindowsDefault"));
    EXPECT_TRUE(f.LastLocation->Checked());
    EXPECT_FALSE(f.UserDefault->Checked());
    u.fileNames.push_back(saved.filePath(QStringLiteral("Doe.ALM")));
    f.Save->click();
    f.Save->click(); // cancelled
    u.fileNames.push_back(saved.filePath(QStringLiteral("Doe.ALM")));
    u.fileNames.push_back(opened.filePath(QStringLiteral("Missing.ALM")));
    f.Open->click();
    f.Open->click(); // the open failed, but the user went there
    // A save typed into a folder that is not there fails and moves nothing.
    u.fileNames.push_back(saved.filePath(QStringLiteral("gone/Doe.ALM")));
    f.Save->click();
    u.messages.clear();
    f.Save->click();
    const QString starts[] = { dir.path(), saved.path(), saved.path(), saved.path(), opened.path(), opened.path() };
    ASSERT_EQ(u.fileRequests.size(), std::size(starts));
    for (size_t i = 0; i < std::size(starts); ++i)
        EXPECT_EQ(u.fileRequests[i].initialDir.toStdString(), starts[i].toStdString()) << i;
    EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("LastFolder")), opened.path());
}

TEST(CaseSave, TheChildSupportSheetSavesThroughTheCaseWindowAndComesBack)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    Form1& f = forms().get<Form1>();
    f.Show();
    Form9& sheet = forms().get<Form9>();
    sheet.ctl<VbTextBox>(QStringLiteral("County"))->setText(QStringLiteral("Washtenaw"));
    const QString path = dir.filePath(QStringLiteral("sheet.ALM"));
    u.fileNames.push_back(path);
    sheet.SaveWorksheet->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(sheet.isHidden()); // shown again, within its container
    const auto items = splitItems(readFile(path));
    ASSERT_EQ(items.size(), 702);
    EXPECT_EQ(items[187], "\"Washtenaw\"");
}

TEST(CaseSave, TheSpousalSupportSheetSavesThroughTheCaseWindowAndComesBack)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    Form1& f = forms().get<Form1>();
    f.Show();
    Form11& sheet = forms().get<Form11>();
    sheet.ctl<VbTextBox>(QStringLiteral("County"))->setText(QStringLiteral("Ingham"));
    sheet.ctl<VbOptionButton>(QStringLiteral("Mod"))->setValue(true);
    const QString path = dir.filePath(QStringLiteral("spousal.ALM"));
    u.fileNames.push_back(path);
    sheet.Save->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(sheet.isHidden());
    const auto items = splitItems(readFile(path));
    ASSERT_EQ(items.size(), 702);
    EXPECT_EQ(items[328], "\"Ingham\"");
    EXPECT_EQ(items[390], "#TRUE#"); // the kind of order, written twice
    EXPECT_EQ(items[427], "#TRUE#");
}

// Fault mended: a case or a PDF that could not be saved (a folder gone, a
// stick pulled out, a full disk) was said with the system's cause alone, and
// nothing of what to do; a printout to a PDF file in the same plight says
// what to check. Both saves now say it too, then to save again.
TEST(CaseSave, AFailedSaveSaysWhatToCheckAsAFailedPrintoutDoes)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("stick gone/Doe.ALM"));
    const QString roomy = dir.filePath(QStringLiteral("Doe.ALM"));
    struct Case {
        const char* name;
        bool pdf; // the preview's "Save This Report As A PDF File", else the case window's save
        QString path;
        bool diskFull;
        QString title;
    };
    const Case cases[] = {
        { "case, folder gone", false, missing, false, QStringLiteral("Save Client Data To File") },
        { "case, disk full", false, roomy, true, QStringLiteral("Save Client Data To File") },
        { "PDF, folder gone", true, QString(missing).replace(QStringLiteral(".ALM"), QStringLiteral(".pdf")), false,
            QStringLiteral("Save As PDF") },
        { "PDF, disk full", true, QString(roomy).replace(QStringLiteral(".ALM"), QStringLiteral(".pdf")), true,
            QStringLiteral("Save As PDF") },
    };
    const QString advice = QStringLiteral(
        "Check that the folder is there, that you may write to it and that its disk has room, then save again.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi& u = freshUi();
        u.fileNames.push_back(c.path);
        std::optional<FileSizeLimit> limit;
        if (c.pdf) {
            FormVS& vs = OpenPreview(PreviewKind::HelpDocument, [](VbPreview& doc) {
                for (int i = 0; i < 60; ++i)
                    doc.DocParagraph(QStringLiteral("A line of the report %1").arg(i));
            });
            if (c.diskFull)
                limit.emplace(100);
            vs.SaveAsPDFile->click();
        } else {
            if (c.diskFull)
                limit.emplace(100);
            forms().get<Form1>().Save->click();
        }
        limit.reset();
        ASSERT_EQ(u.messages.size(), 1u);
        const QString text = u.messages[0].text;
        EXPECT_EQ(u.messages[0].title, c.title);
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(c.path) + QStringLiteral(" ("))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.diskFull ? QStringLiteral("of its") : QStringLiteral("No such file or directory")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("). ") + advice)) << text.toStdString();
        EXPECT_FALSE(QFile::exists(c.path));
    }
    // The printout's own words, "print" where a save says "save".
    EXPECT_EQ(CheckTheFolderThen(QStringLiteral("print")),
        QString(advice).replace(QStringLiteral("save again"), QStringLiteral("print again")));
}
