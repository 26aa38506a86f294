#include "AlmItems.h"
#include "CaseEntry.h"
#include "ScriptedUi.h"
#include <map>

#include "app/Form1.h"
#include "alimony/Form3.h"
#include "app/Startup.h"
#include "childsupport/Form5.h"
#include "casefile/CaseOpen.h"
#include "casefile/CaseSave.h"
#include "casefile/Windows1252.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "orders/Form11.h"
#include "orders/Form14.h"
#include "orders/OrderFilling.h"
#include "orders/Form9.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "reports/PreviewDocument.h"
#include "parenting/Form16.h"
#include "pension_business/PensionValues.h"
#include "tax/TaxRunWindows.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <fcntl.h>
#ifdef __linux__
#include "FailingSystemCalls.h"
#endif
#include <sys/stat.h>
#include <unistd.h>

using namespace casefile;

namespace {

const QString Golden = QStringLiteral(CASEFILE_DATA "/golden.alm");

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// The golden file saved where the preparer had chosen a counsel side: a file
// that names none leaves the side as it is, so a round trip through another
// case's side needs one that does.
QString NamingACounselSide(const QTemporaryDir& dir)
{
    const QList<QByteArray> items = splitItems(readFile(Golden));
    return writeFile(dir, QStringLiteral("golden-counsel.ALM"),
        joinItems(items, int(items.size()), { { 434, "\"False\"" }, { 435, "\"True\"" } }));
}

// Another case already in the windows.
void EnterAnotherCase()
{
    Form1& f = forms().get<Form1>();
    f.ClaimantName->setText(QStringLiteral("Earlier case"));
    f.CaseNumber->setText(QStringLiteral("25-1-DM"));
    f.PayerHeadHouse->setValue(true);
    f.DadOption->setValue(true);
    f.CharOption3->setValue(true);
    forms().get<Form26>().ctl<VbTextBox>(QStringLiteral("BWages"), 1)->setText(QStringLiteral("$7.00"));
    forms().get<Form24>().PensionAge[0]->setValue(true);
    forms().get<Form9>().ctl<VbTextBox>(QStringLiteral("County"))->setText(QStringLiteral("Kent"));
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("DefendantCounsel"), QStringLiteral("True"));
    shared().OrderFormFont.Name = QStringLiteral("Arial");
}

// Opening `path` over another case is refused for `why`, in one message
// naming the file, and every entry stays as it was.
void ExpectRefusedKeepingTheCase(const QString& path, const QString& why)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    EnterAnotherCase();
    const Slots before = GatherCaseValues();
    EXPECT_EQ(OpenCaseFile(path), OpenOutcome::Refused);
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text.toStdString(),
        QStringLiteral("The case file %1 cannot be opened: %2. No entry was changed.")
            .arg(QDir::toNativeSeparators(path), why)
            .toStdString());
    EXPECT_TRUE(GatherCaseValues() == before);
}

} // namespace

TEST(CaseOpen, TheGoldenFileOverAnotherCaseGivesEveryControlAsWritten)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    EnterAnotherCase();
    ASSERT_EQ(OpenCaseFile(Golden), OpenOutcome::Opened);
    EXPECT_TRUE(u.messages.empty());
    Form1& f = forms().get<Form1>();
    EXPECT_EQ(f.ClaimantName->Text(), QString::fromUtf8("O\u2019Brien, Kathleen"));
    EXPECT_EQ(f.CaseNumber->Text(), QString());
    EXPECT_TRUE(f.ClaimSingle->Value());
    EXPECT_FALSE(f.PayerHeadHouse->Value());
    EXPECT_TRUE(f.MomOption->Value());
    EXPECT_TRUE(f.PlaintiffOption->Value());
    EXPECT_TRUE(f.SharedOption->Value());
    EXPECT_FALSE(f.CharOption3->Value());
    EXPECT_EQ(f.ClaimStateTaxCombo->Text(), QStringLiteral("Michigan"));
    EXPECT_EQ(f.PayerLocalTaxCombo->Text(), QStringLiteral("Non-Listed Area"));
    EXPECT_EQ(f.ClaimLocalTax->Text(), QStringLiteral("$0"));
    EXPECT_EQ(f.ClaimStateTax->Text(), QStringLiteral("$0"));
    Form26& business = forms().get<Form26>();
    EXPECT_EQ(business.ctl<VbTextBox>(QStringLiteral("AWages"), 0)->Text(), QStringLiteral("$ 12,500.00"));
    EXPECT_EQ(business.ctl<VbTextBox>(QStringLiteral("BWages"), 1)->Text(), QString());
    EXPECT_EQ(business.ATrade[0]->Value(), 2);
    for (int party : { 0, 1 }) {
        EXPECT_EQ(PensionDialogOf(party).BirthGroup(), 2) << party; // "After 1958"
        EXPECT_EQ(PensionDialogOf(party).LocalPension->Value(), 1);
    }
    Form9& sheet = forms().get<Form9>();
    EXPECT_EQ(sheet.OtherText->Text(), QStringLiteral("Item thirteen, first line\nsecond line"));
    EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("County"))->Text(), QString());
    EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("AnnualOrdMed"), 1)->Text(), QStringLiteral("$200 per year per child"));
    EXPECT_EQ(shared().OrderFormFont.Name, QStringLiteral("Tahoma"));
    for (VbForm* window : { static_cast<VbForm*>(&sheet), static_cast<VbForm*>(&forms().get<Form11>()) })
        for (VbControl* c : window->controls())
            EXPECT_EQ(c->FontName(), QStringLiteral("Tahoma")) << c->name().toStdString();
    // The golden file names no counsel side: the one chosen here stays.
    EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("DefendantCounsel")), QStringLiteral("True"));
    EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PlaintiffCounsel")), QString());
    EXPECT_EQ(shared().OpenCancelled, 0);
    // Each window, as it comes on screen, draws what the case gave its boxes,
    // in the box's own font.
    const std::initializer_list<const char*> windows { "Form1", "Form9", "Form11", "Form12", "Form13", "Form16", "Form24", "Form25", "Form26", "Form27" };
    std::map<const VbTextBox*, QString> given;
    for (const char* name : windows)
        for (VbControl* c : forms().find(QLatin1String(name))->controls())
            if (auto* b = dynamic_cast<VbTextBox*>(c)) given[b] = b->Text();
    for (const char* name : windows) {
        VbForm* window = forms().find(QLatin1String(name));
        ASSERT_NE(window, nullptr) << name;
        const bool sheet = QByteArray(name) == "Form9" || QByteArray(name) == "Form11";
        if (sheet) forms().find(QStringLiteral("MDIForm1"))->Show(); // the sheets stand in it
        window->Show();
        const bool formats = QByteArray(name).startsWith("Form1") ? QByteArray(name) != "Form1" && QByteArray(name) != "Form16" : QByteArray(name).startsWith("Form2");
        int shown = 0;
        for (VbControl* c : window->controls())
            if (auto* b = dynamic_cast<VbTextBox*>(c); b && b->widget()->isVisible()) {
                ++shown;
                EXPECT_EQ(qobject_cast<QLineEdit*>(b->widget())->text(), b->Text()) << name << ' ' << c->name().toStdString();
                // The income, pension and business windows write their empty amounts out as they show.
                if (!formats) { EXPECT_EQ(b->Text(), given[b]) << name << ' ' << c->name().toStdString(); }
                EXPECT_EQ(b->widget()->font().family(), b->FontName()) << name << ' ' << c->name().toStdString();
            }
        EXPECT_GT(shown, 0) << name;
        window->Hide();
        if (sheet) forms().find(QStringLiteral("MDIForm1"))->Hide();
    }
}

TEST(CaseOpen, ASavedCaseOpensToTheSameRecord)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    QTemporaryDir dir;
    ASSERT_EQ(OpenCaseFile(NamingACounselSide(dir)), OpenOutcome::Opened);
    // What opening recomputes (totals, formats, averages) is saved the same
    // way the next time round.
    const QByteArray first = WriteCaseRecord(GatherCaseValues());
    Form1& f = forms().get<Form1>();
    f.ClaimMarried->setValue(true);
    f.ThirdOption->setValue(true);
    f.CaseNumber->setText(QStringLiteral("26-000123-DM"));
    const QByteArray second = WriteCaseRecord(GatherCaseValues());
    EnterAnotherCase();
    ASSERT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("a.ALM"), second)), OpenOutcome::Opened);
    EXPECT_EQ(WriteCaseRecord(GatherCaseValues()), second);
    EXPECT_TRUE(f.ClaimMarried->Value());
    EXPECT_TRUE(f.ThirdOption->Value());
    EXPECT_TRUE(f.SepHouseOption->Value());
    ASSERT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("b.ALM"), first)), OpenOutcome::Opened);
    EXPECT_EQ(WriteCaseRecord(GatherCaseValues()), first);
    EXPECT_FALSE(f.ClaimMarried->Value());
    EXPECT_TRUE(f.ClaimSingle->Value());
    EXPECT_TRUE(u.messages.empty());
}

namespace {

// Every field's control given a value drawn from the seed, as a person could
// type it: small counts and amounts in the case window, amounts in the
// income, pension and business windows, nights on the parenting-time window,
// words with commas, apostrophes, accents and line breaks on the order sheets
// and in the case's names; options and check boxes at random. The custody
// choices the program no longer offers are left alone, and an option or a
// check box hidden or disabled by the entries before it is not clicked. Then
// each window is closed as a person closes it, which formats what it holds.
void EnterRandomCase(int seed)
{
    QRandomGenerator random { quint32(seed) };
    const QString letters = QString::fromUtf8("abcXYZ019 ,.'-éÉñ$%/&");
    auto words = [&](bool lines) {
        QString text;
        for (int i = 1 + random.bounded(20); i > 0; --i)
            text += letters[random.bounded(int(letters.size()))];
        if (lines && random.bounded(2))
            text += QStringLiteral("\nsecond line");
        return text;
    };
    for (const CaseField& f : CaseFields()) {
        VbControl* c = CaseFileControl(f);
        if (!c || (f.flags & NotRead) || f.number == 8 || f.number == 9 || f.number == 11)
            continue;
        const QByteArray window(f.window);
        // Only what stands to be clicked can be clicked.
        const bool clickable = c->widget()->isVisibleTo(c->widget()->window()) && c->widget()->isEnabled();
        if (f.kind == FieldKind::Option) {
            if (clickable && random.bounded(3) == 0)
                static_cast<VbOptionButton*>(c)->setValue(true);
        } else if (f.kind == FieldKind::Check) {
            if (clickable)
                static_cast<VbCheckBox*>(c)->setValue(random.bounded(2));
        } else if (auto* area = dynamic_cast<VbTextArea*>(c)) {
            area->setText(words(true));
        } else if (auto* box = dynamic_cast<VbTextBox*>(c)) {
            const bool named = window == "Form9" || window == "Form11" || f.number == 1 || f.number == 151;
            box->setText(named ? words(false)
                    : window == "Form16" ? QString::number(random.bounded(366))
                    : window == "Form1"  ? QString::number(random.bounded(1, 5))
                                         : QString::number(random.bounded(90'000)));
        }
    }
    for (int party : { 0, 1 }) {
        PensionDialogOf(party).ExitOut->click();
        BusinessDialogOf(party).ExitOut->click();
    }
    for (int party : { 0, 1 })
        IncomeFormOf(party).Exitout_Click();
    int cancel = 0;
    forms().get<Form16>().Form_QueryUnload(cancel, 0);
}

} // namespace

// A case of random entries in every window, saved and opened in a new
// session or over another case, gives every field back as it was saved.
TEST(CaseOpen, EveryFieldOfEveryWindowComesBackAsSaved)
{
    QTemporaryDir dir;
    for (const int seed : { 1, 2, 3, 4, 5, 6 }) {
        SCOPED_TRACE(seed);
        const QString path = dir.filePath(QStringLiteral("random.ALM"));
        Slots saved;
        {
            ScriptedUi& u = freshUi();
            InitScreenAndForms();
            EnterRandomCase(seed);
            saved = GatherCaseValues();
            u.fileNames.push_back(path);
            forms().get<Form1>().Save->click();
            ASSERT_TRUE(QFile::exists(path));
        }
        // In a new session, and over another such case.
        for (const bool over : { false, true }) {
            SCOPED_TRACE(over ? "over another case" : "in a new session");
            ScriptedUi& u = freshUi();
            InitScreenAndForms();
            if (over)
                EnterRandomCase(seed + 100);
            u.messages.clear();
            ASSERT_EQ(OpenCaseFile(path), OpenOutcome::Opened);
            EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
            const Slots opened = GatherCaseValues();
            for (const CaseField& field : CaseFields())
                EXPECT_TRUE(opened[field.number - 1] == saved[field.number - 1])
                    << field.number << " " << field.window << "." << field.control << "(" << int(field.index)
                    << "): " << saved[field.number - 1].toText().toStdString() << " -> "
                    << opened[field.number - 1].toText().toStdString();
        }
    }
}

// Fault mended: a case file saved again by an editor as UTF-8 with its mark,
// or as "Unicode" (UTF-16, either byte order), was refused ("a double quote
// stands inside an item without quotes"); so was UTF-16 without its mark ("a
// closing quote is followed by something other than a comma"). It holds the
// same record, accented letters and all.
TEST(CaseOpen, ACaseFileSavedAgainInAnotherEncodingOpensToTheSameRecord)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    QTemporaryDir dir;
    ASSERT_EQ(OpenCaseFile(NamingACounselSide(dir)), OpenOutcome::Opened);
    Form1& f = forms().get<Form1>();
    f.CaseNumber->setText(QString::fromUtf8("26-000123-DM Müller \u201cJosé\u201d"));
    const QByteArray record = WriteCaseRecord(GatherCaseValues());
    const QByteArray marked = QByteArray("\xEF\xBB\xBF") + DecodeWindows1252(record).toUtf8();
    auto wide = [&](QStringConverter::Encoding encoding, QStringConverter::Flags mark) {
        return QStringEncoder(encoding, mark)(DecodeWindows1252(record)).operator QByteArray();
    };
    const auto withMark = QStringConverter::Flag::WriteBom;
    const auto unmarked = QStringConverter::Flag::Default;
    // Saved with the mark, or without it as most editors now save; or two
    // bytes a letter, with or without the mark (as some tools write it).
    for (const QByteArray& saved : { marked, marked.sliced(3), wide(QStringConverter::Utf16LE, withMark),
             wide(QStringConverter::Utf16BE, withMark), wide(QStringConverter::Utf16LE, unmarked),
             wide(QStringConverter::Utf16BE, unmarked) }) {
        EnterAnotherCase();
        ASSERT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("marked.ALM"), saved)), OpenOutcome::Opened);
        EXPECT_EQ(f.CaseNumber->Text(), QString::fromUtf8("26-000123-DM Müller \u201cJosé\u201d"));
        EXPECT_EQ(WriteCaseRecord(GatherCaseValues()), record);
    }
    // The file's own code page whose only letters beyond ASCII happen to pair
    // up as UTF-8 does is still read in the code page.
    ASSERT_EQ(OpenCaseFile(Golden), OpenOutcome::Opened);
    f.CaseNumber->setText(QString::fromUtf8("JOS\u00c9\u2019S"));
    const QByteArray own = WriteCaseRecord(GatherCaseValues());
    EnterAnotherCase();
    ASSERT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("own.ALM"), own)), OpenOutcome::Opened);
    EXPECT_EQ(f.CaseNumber->Text(), QString::fromUtf8("JOS\u00c9\u2019S"));
    EXPECT_TRUE(u.messages.empty());
}

// Fault mended: a UTF-8 mark put ahead of a file still in the code page (a
// tool that adds the mark without saving the text again) opened as if all
// was well, with every letter beyond ASCII turned into "?": "O'Brien" with
// its curly apostrophe read "O?Brien", and a later save kept the "?".
TEST(CaseOpen, AMarkAheadOfTheCodePagesOwnBytesKeepsTheirLetters)
{
    freshUi();
    InitScreenAndForms();
    QTemporaryDir dir;
    const QByteArray own = readFile(NamingACounselSide(dir));
    ASSERT_TRUE(own.contains("O\x92" "Brien"));
    ASSERT_EQ(OpenCaseFile(NamingACounselSide(dir)), OpenOutcome::Opened);
    const QByteArray record = WriteCaseRecord(GatherCaseValues());
    EnterAnotherCase();
    ASSERT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("marked.ALM"), "\xEF\xBB\xBF" + own)), OpenOutcome::Opened);
    EXPECT_EQ(forms().get<Form1>().ClaimantName->Text(), QString::fromUtf8("O\u2019Brien, Kathleen"));
    EXPECT_EQ(WriteCaseRecord(GatherCaseValues()), record);
}

TEST(CaseOpen, DamagedFilesAreRefusedWithTheirReasonAndChangeNothing)
{
    const QList<QByteArray> items = splitItems(readFile(Golden));
    auto with = [&](int field, const QByteArray& item) { return joinItems(items, 702, { { field, item } }); };
    struct Case {
        QByteArray bytes;
        const char* says;
    };
    const Case cases[] = {
        { joinItems(items, 60), "field 61, the file ends inside the fields 45-84" },
        { "A line of words without a comma\r\n", "field 2" },
        { with(7, "maybe"), "field 7, \"maybe\" is not a truth value" },
        { with(21, "3"), "field 21" },
        { with(21, "#TRUE#"), "field 21, #TRUE# is not a check box value" },
        { with(5, "ab\"c"), "field 5" },
        { "", "cannot be opened: the file is empty." },
        { "\r\n  \r\n", "cannot be opened: the file is empty." },
        // An editor's mark alone, or with a line end, is no record either.
        { "\xEF\xBB\xBF", "cannot be opened: the file is empty." },
        { "\xFF\xFE\r\0\n\0", "cannot be opened: the file is empty." },
        { "\xFE\xFF", "cannot be opened: the file is empty." },
        { QByteArray(2904, '\0'), "cannot be opened: the file holds nothing but zero bytes." },
        { QByteArray("\x00\x9d\xff\x13", 4), "field 2" },
        { with(45, "\"1e39\""), "field 45, \"1e39\" takes the amounts past the largest the case can hold" },
        // The other party's nights as read reach the order sheet, where
        // such a number showed "Inf" and "-Inf".
        { with(161, "\"1e39\""), "field 161, \"1e39\" takes the amounts past the largest the case can hold" },
        { with(447, "\"-1e39\""), "field 447, \"-1e39\" takes the amounts past the largest the case can hold" },
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        InitScreenAndForms();
        EnterAnotherCase();
        IncomeFormOf(0).PeriodCommand(IncomePeriod::Monthly);
        const Slots before = GatherCaseValues();
        const QString path = writeFile(dir, QStringLiteral("damaged.ALM"), c.bytes);
        EXPECT_EQ(OpenCaseFile(path), OpenOutcome::Refused) << c.says;
        ASSERT_EQ(u.messages.size(), 1u) << c.says;
        EXPECT_TRUE(u.messages[0].text.contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(u.messages[0].text.contains(QLatin1String(c.says))) << u.messages[0].text.toStdString();
        EXPECT_TRUE(GatherCaseValues() == before) << c.says;
        EXPECT_EQ(IncomeFormOf(0).Period(), IncomePeriod::Monthly);
        EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("DefendantCounsel")), QStringLiteral("True"));
        EXPECT_EQ(shared().OrderFormFont.Name, QStringLiteral("Arial"));
    }
}

// Fault mended: a name typed in the open dialog that stands for a pipe
// rather than a file was read as a case: the program waited for ever for
// something to write into it, every window frozen and the entries not saved
// lost with it. Only a file is read; a pipe or a device is refused at once.
TEST(CaseOpen, APipeOrADeviceIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.ALM"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Before the mend, what opened the pipe waited for a writer: one comes
    // after a while and writes nothing, so the wait ends.
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int i = 0; i < 30 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
        }
    });
    for (const QString& path : { pipe, QStringLiteral("/dev/null") })
        ExpectRefusedKeepingTheCase(path, QStringLiteral("it is not a file"));
    done = true;
    writer.join();
}

// Fault mended: a case file replaced by something far larger (a disk image
// or a film saved under its name, a sync gone wrong) was read whole before
// anything was checked: the program asked for more memory than the machine
// had and ended, every entry on the screen lost. Such a file is refused
// unread; one up to the largest a case may be is read and checked as ever.
TEST(CaseOpen, AFileFarLargerThanACaseIsRefusedUnread)
{
    struct Case {
        qint64 size;
        const char* says;
    };
    const Case cases[] = {
        { LargestCaseFile, "the file holds nothing but zero bytes" },
        { LargestCaseFile + 1, "it is far too large to be a case file" },
        { qint64(1) << 40, "it is far too large to be a case file" },
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Made without its blocks, as the file system allows: only what is
        // read takes memory.
        const QString path = dir.filePath(QStringLiteral("large.ALM"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (!f.resize(c.size))
                GTEST_SKIP() << "this file system holds no file of " << c.size << " bytes";
        }
        ExpectRefusedKeepingTheCase(path, QLatin1String(c.says));
        QFile::remove(path);
    }
}

// Fault mended: a case file that opened but then could not be read (a stick
// with a bad sector, a share that went away) was refused as "the file is
// empty", a file the user might then throw away. The system's reason is
// given. The process's own memory, read from its start, fails so.
TEST(CaseOpen, AFileThatCannotBeReadIsRefusedWithTheSystemsReason)
{
    const QString path = QStringLiteral("/proc/self/mem");
    if (!QFileInfo(path).isFile())
        GTEST_SKIP() << "no process memory file here";
    ExpectRefusedKeepingTheCase(path, qt_error_string(EIO));
}

#ifdef __linux__
namespace {
// From here on every look-up of a file's kind or size fails with `err`.
bool FailEveryFileLookUp(int err)
{
    return FailSystemCalls({
#ifdef __NR_stat
                               __NR_stat, __NR_lstat,
#endif
#ifdef __NR_newfstatat
                               __NR_newfstatat,
#endif
#ifdef __NR_statx
                               __NR_statx,
#endif
                               __NR_fstat},
                           err);
}
} // namespace

// Fault mended: a case file whose name the system could not look up (a disk
// error, a share gone stale) was refused as "it is not a file", sending the
// user to look for a wrong file where the disk had failed. The refusal gives
// the system's reason, the case on the screen kept; the same file opens once
// the disk answers again.
TEST(CaseOpen, AFileTheSystemCannotLookUpIsRefusedWithItsReason)
{
    if (!SystemCallsCanBeMadeToFail()) GTEST_SKIP() << "this system lets no process filter its calls";
    GTEST_FLAG_SET(death_test_style, "fast");
    // The child ends without cleaning up: its scratch folders go in here.
    const QTemporaryDir scratch;
    for (const int err : {EIO, ESTALE, EACCES}) {
        SCOPED_TRACE(err);
        // In a child process: the failing look-ups end with it.
        EXPECT_EXIT(
            {
                qputenv("TMPDIR", QFile::encodeName(scratch.path()));
                if (!FailEveryFileLookUp(err)) {
                    fprintf(stderr, "no system-call filter here\n");
                    _exit(2);
                }
                ExpectRefusedKeepingTheCase(Golden, qt_error_string(err));
                _exit(::testing::Test::HasFailure() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
    }
    freshUi();
    InitScreenAndForms();
    EnterAnotherCase();
    EXPECT_EQ(OpenCaseFile(Golden), OpenOutcome::Opened);
    EXPECT_EQ(forms().get<Form1>().ClaimantName->Text(), QStringLiteral("O\u2019Brien, Kathleen"));
}
#endif

// The counsel side travels with a case; a file saved where no side was ever
// chosen holds empty fields, which used to wipe the side chosen here, so the
// orders lost their attorney block while the preparer dialog showed a side.
TEST(CaseOpen, TheCounselSideComesFromAFileThatNamesOne)
{
    const QList<QByteArray> golden = splitItems(readFile(Golden));
    QTemporaryDir dir;
    const struct {
        QByteArray defendant, plaintiff;
        const char* defendantAfter;
        const char* plaintiffAfter;
    } cases[] = {
        { "\"\"", "\"\"", "True", "False" },          // names none: kept
        { "\"False\"", "\"True\"", "False", "True" },  // names the plaintiff
        { "\"True\"", "\"False\"", "True", "False" },  // names the defendant
    };
    for (const auto& c : cases) {
        freshUi();
        InitScreenAndForms();
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("DefendantCounsel"), QStringLiteral("True"));
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PlaintiffCounsel"), QStringLiteral("False"));
        const QByteArray bytes = joinItems(golden, int(golden.size()), { { 434, c.defendant }, { 435, c.plaintiff } });
        ASSERT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("counsel.ALM"), bytes)), OpenOutcome::Opened);
        EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("DefendantCounsel")),
            QLatin1String(c.defendantAfter)) << c.defendant.constData() << c.plaintiff.constData();
        EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PlaintiffCounsel")),
            QLatin1String(c.plaintiffAfter)) << c.defendant.constData() << c.plaintiff.constData();
    }
}

// With the program open twice, the other copy opening a case for the other
// side stores that side too. This copy's case keeps its own: its save wrote
// the other case's side into its file, and its orders named the preparer
// counsel for the other party.
TEST(CaseOpen, ACaseOpenedInAnotherCopyLeavesThisCopysCounselSide)
{
    QTemporaryDir dir;
    freshUi();
    InitScreenAndForms();
    const auto pref = [](const char* key, const char* value) {
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), QString::fromLatin1(value));
    };
    pref("PreparerName", "Ann Lee");
    pref("UCSONameCheck", "Yes");
    ASSERT_EQ(OpenCaseFile(NamingACounselSide(dir)), OpenOutcome::Opened); // the plaintiff's
    // The other copy opens a case for the defendant: the store changes under this one.
    const auto otherCopy = [](const char* key, const char* value) {
        settingsStore().save(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), QString::fromLatin1(value));
    };
    otherCopy("DefendantCounsel", "True");
    otherCopy("PlaintiffCounsel", "False");

    const Slots saved = GatherCaseValues();
    EXPECT_EQ(saved[434 - 1].toText(), QStringLiteral("False"));
    EXPECT_EQ(saved[435 - 1].toText(), QStringLiteral("True"));
    Form9& sheet = forms().get<Form9>();
    FillPreparerBlocks(sheet, ReadPreparerSettings());
    EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("PAttorney1"))->Text(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(sheet.ctl<VbTextBox>(QStringLiteral("DAttorney1"))->Text(), QString());
    // The preparer dialog shows this case's side; closed untouched, it leaves
    // the other copy's in the store.
    ShowPreparerDefaults();
    auto& dialog = dynamic_cast<Form14&>(*forms().find(QStringLiteral("Form14")));
    EXPECT_TRUE(dialog.PlaintiffCounsel->Value());
    Unload(dialog);
    EXPECT_EQ(settingsStore().get(Prefs::ProgramApp, Prefs::Section, QStringLiteral("DefendantCounsel")),
        QStringLiteral("True"));
    // The side chosen here goes to the store as ever.
    pref("DefendantCounsel", "True");
    pref("PlaintiffCounsel", "False");
    otherCopy("DefendantCounsel", "False");
    otherCopy("PlaintiffCounsel", "True");
    EXPECT_EQ(GatherCaseValues()[434 - 1].toText(), QStringLiteral("True"));

    // A copy that has stored no side of its own takes the last one stored.
    freshUi();
    otherCopy("DefendantCounsel", "True");
    EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("DefendantCounsel")), QStringLiteral("True"));
}

TEST(CaseOpen, CancelChangesNothingAndSaysSo)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    EnterAnotherCase();
    const Slots before = GatherCaseValues();
    forms().get<Form1>().Open->click();
    ASSERT_EQ(u.fileRequests.size(), 1u);
    EXPECT_EQ(u.fileRequests[0].filter, QStringLiteral("Tallyra_2026 Files|*.ALM"));
    EXPECT_EQ(shared().OpenCancelled, 1);
    EXPECT_TRUE(u.messages.empty());
    EXPECT_TRUE(GatherCaseValues() == before);
    u.fileNames.push_back(Golden);
    EXPECT_EQ(OpenCase(), OpenOutcome::Opened);
    EXPECT_EQ(shared().OpenCancelled, 0);
}

TEST(CaseOpen, OlderFilesComeForward)
{
    const QList<QByteArray> golden = splitItems(readFile(Golden));
    auto file = [&](int count, const std::vector<std::pair<int, QByteArray>>& changes) {
        return joinItems(golden, count, changes);
    };
    QTemporaryDir dir;
    auto open = [&](const QByteArray& bytes) {
        ScriptedUi& u = freshUi();
        InitScreenAndForms();
        EnterAnotherCase();
        EXPECT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("older.ALM"), bytes)), OpenOutcome::Opened);
        return u.messages.size();
    };
    Form1* f = nullptr;
    auto caseWindow = [&]() -> Form1& { return *(f = &forms().get<Form1>()); };

    // 44 items: the gross incomes become the wages; no role, no group.
    for (int count : { 41, 44 }) {
        open(file(count, { { 26, "\"$ 52,000\"" }, { 30, "\"$ 31,000\"" } }));
        EXPECT_EQ(IncomeFormOf(0).ctl<VbTextBox>(QStringLiteral("ClaimEarned"), 0)->Text(), QStringLiteral("$ 52,000.00")) << count;
        EXPECT_EQ(IncomeFormOf(1).ctl<VbTextBox>(QStringLiteral("PayerEarned"), 0)->Text(), QStringLiteral("$ 31,000.00"));
        EXPECT_EQ(caseWindow().ClaimGrossInc->Text(), QStringLiteral("$ 52,000"));
        EXPECT_EQ(caseWindow().PayGrossInc->Text(), QStringLiteral("$ 31,000"));
        EXPECT_TRUE(f->MomOption->Value());
        EXPECT_EQ(PensionDialogOf(0).BirthGroup(), 2);
        EXPECT_EQ(PensionDialogOf(1).BirthGroup(), 2);
        EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PlaintiffCounsel")), QStringLiteral("True"));
        EXPECT_EQ(GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("DefendantCounsel")), QStringLiteral("False"));
    }
    // 95 items: the income windows' boxes come from the file, the wages empty.
    open(file(95, { { 26, "\"$ 52,000\"" } }));
    EXPECT_EQ(IncomeFormOf(0).ctl<VbTextBox>(QStringLiteral("ClaimEarned"), 0)->Text(), QString());

    // Legacy private pensions added to the box: an amount, no number, a loss.
    const std::tuple<QByteArray, QByteArray, float> pensions[] = {
        { "\"\"", "\"$1,250.00\"", 1250.0f },
        { "\"$100.00\"", "\"abc\"", 100.0f },
        { "\"$100.00\"", "\"-300\"", -200.0f },
    };
    for (const auto& [inBox, legacy, expected] : pensions) {
        open(file(702, { { 154, inBox }, { 106, legacy } }));
        EXPECT_FLOAT_EQ(shared().*ClaimPensionValues().Private[0], expected) << legacy.constData();
    }
    // Birth-year groups of a file that ends before 536.
    open(file(435, { { 405, "#TRUE#" } }));
    EXPECT_EQ(PensionDialogOf(0).BirthGroup(), 0);
    EXPECT_EQ(PensionDialogOf(1).BirthGroup(), 2);
    open(file(435, { { 405, "#TRUE#" }, { 406, "#TRUE#" } }));
    EXPECT_EQ(PensionDialogOf(0).BirthGroup(), 1);

    // Custody the program no longer offers opens as shared custody.
    open(file(702, { { 10, "#FALSE#" }, { 11, "#TRUE#" } }));
    EXPECT_TRUE(caseWindow().SharedOption->Value());
    EXPECT_FALSE(f->SplitOption->Value());

    // A typed city tax and the caregiver answer outlive the recomputation.
    open(file(702, { { 92, "\"$1,200\"" }, { 13, "#TRUE#" } }));
    EXPECT_EQ(caseWindow().ClaimLocalTax->Text(), QStringLiteral("$1,200"));
    EXPECT_TRUE(f->CharOption2->Value());

    // A file that ends before the second copies keeps the first ones.
    open(file(435, { { 180, "\"100\"" }, { 181, "\"265\"" }, { 287, "1" }, { 299, "1" }, { 391, "#TRUE#" } }));
    Form16& parenting = forms().get<Form16>();
    EXPECT_EQ(parenting.ctl<VbTextBox>(QStringLiteral("ClaimDays"), 5)->Text(), QStringLiteral("100"));
    EXPECT_EQ(parenting.ctl<VbTextBox>(QStringLiteral("PayerDays"), 5)->Text(), QStringLiteral("265"));
    Form9& sheet = forms().get<Form9>();
    EXPECT_EQ(sheet.DeviationServed->Value(), 1);
    EXPECT_EQ(sheet.Modified->Value(), 1);
    EXPECT_EQ(sheet.Provisions->Value(), 1);
    // A whole file: the later copy decides.
    open(file(702, { { 180, "\"100\"" }, { 446, "\"120\"" }, { 287, "1" }, { 464, "0" } }));
    EXPECT_EQ(forms().get<Form16>().ctl<VbTextBox>(QStringLiteral("ClaimDays"), 5)->Text(), QStringLiteral("120"));
    EXPECT_EQ(forms().get<Form9>().Modified->Value(), 0);
}

// Fault mended: a file from before the "born 1946 to 1952" boxes of the
// income windows (one that ends after field 640, 644 or 646) whose party was
// born 1946-1952 opened as "After 1958": choosing the group checked the box,
// and the box's field, missing from the file, then cleared it, which takes
// the group to "After 1958" and the pension subtraction with it.
TEST(CaseOpen, AFileFromBeforeTheAge67BoxesKeepsItsBirthGroup)
{
    const QList<QByteArray> golden = splitItems(readFile(Golden));
    QTemporaryDir dir;
    for (const int count : { 640, 644, 646, 702 }) {
        SCOPED_TRACE(count);
        const std::vector<std::pair<int, QByteArray>> born1946To1952 { { 537, "#TRUE#" }, { 538, "#FALSE#" },
            { 541, "#TRUE#" }, { 542, "#FALSE#" }, { 647, "1" }, { 648, "1" } };
        for (const bool over : { false, true }) {
            ScriptedUi& u = freshUi();
            InitScreenAndForms();
            if (over)
                EnterAnotherCase();
            ASSERT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("older.ALM"), joinItems(golden, count, born1946To1952))),
                OpenOutcome::Opened);
            EXPECT_TRUE(u.messages.empty());
            for (int party : { 0, 1 }) {
                EXPECT_EQ(PensionDialogOf(party).BirthGroup(), 1) << party;
                EXPECT_EQ(IncomeFormOf(party).SD4652->Value(), 1) << party;
                EXPECT_EQ(IncomeFormOf(party).SD->Value(), 0) << party;
            }
        }
    }
}

// Fault mended: a file from before the local-tax pension box and the
// representative-payee boxes opened with them clear, where a new case has
// them ticked: its pensions became subject to city tax and the children's
// benefits no longer credited on the worksheet and the order. Such a file
// now gives them as a new case does; a file that holds them gives its own.
TEST(CaseOpen, BoxesAFileDoesNotReachStartAsInANewCase)
{
    const QList<QByteArray> golden = splitItems(readFile(Golden));
    QTemporaryDir dir;
    struct Row {
        int count;
        std::vector<std::pair<int, QByteArray>> changes;
        int localPension, repPayee;
    };
    const Row rows[] = {
        { 640, {}, 1, 1 },
        { 656, {}, 1, 1 },
        { 658, { { 657, "0" }, { 658, "0" } }, 0, 1 },
        { 702, { { 657, "0" }, { 658, "0" }, { 671, "0" }, { 672, "0" } }, 0, 0 },
        { 702, {}, 1, 1 },
    };
    for (const Row& row : rows) {
        freshUi();
        InitScreenAndForms();
        // The case before had them clear.
        for (int party : { 0, 1 }) {
            PensionDialogOf(party).LocalPension->setValue(0);
            IncomeFormOf(party).RepPayee->setValue(0);
        }
        ASSERT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("boxes.ALM"), joinItems(golden, row.count, row.changes))),
            OpenOutcome::Opened);
        for (int party : { 0, 1 }) {
            EXPECT_EQ(PensionDialogOf(party).LocalPension->Value(), row.localPension) << row.count << " " << party;
            EXPECT_EQ(IncomeFormOf(party).RepPayee->Value(), row.repPayee) << row.count << " " << party;
        }
    }
}

// Fault mended: a file from before the city tax (it ends before the city
// fields) opened with both city lists empty and the tax boxes empty, and
// every run stopped on "Please ReEnter The Yearly Local Income Tax For The
// Claimant"; one from before the other party's state list opened with that
// list empty, and the run took the other party as living in another state
// with no state tax at all. The city lists now start as in a new case, no
// listed city with $0, the other party takes the state of the file's one
// list, and the case computes as the same case saved with those entries.
TEST(CaseOpen, AFileFromBeforeTheTaxAreasComputesAsANewCaseStarts)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    UseTaxRunWindows();
    Form1& f = EnterNoChildCase();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.ALM"));
    u.fileNames.push_back(saved);
    f.Save->click();
    QList<QByteArray> items = splitItems(readFile(saved));
    ASSERT_EQ(items[41], QByteArray("\"Michigan\""));
    ASSERT_EQ(items[92], QByteArray("\"Non-Listed Area\""));
    ASSERT_EQ(items[91], QByteArray("\"$0\""));
    auto open = [&](int count) {
        ScriptedUi& v = freshUi();
        v.answers = { "No", "No", "No", "No" };
        InitScreenAndForms();
        UseTaxRunWindows();
        Form1& w = forms().get<Form1>();
        v.fileNames.push_back(writeFile(dir, QStringLiteral("older.ALM"), joinItems(items, count)));
        w.Open->click();
        w.AlimonyButton->click();
        const QString first = v.messages.empty() ? QString() : v.messages.front().text;
        return std::make_tuple(first, shared().AlimonyAward, shared().PayerMonthlyNet);
    };
    // Each older layout against the same case one statement longer, where the
    // file holds the tax areas as a new case has them.
    for (const auto& [older, holding] : { std::pair { 91, 95 }, std::pair { 41, 44 } }) {
        const auto [message, award, net] = open(older);
        const auto [expectedMessage, expectedAward, expectedNet] = open(holding);
        EXPECT_EQ(message.toStdString(), expectedMessage.toStdString()) << older;
        EXPECT_GT(expectedNet, 0.0f) << holding;
        EXPECT_FLOAT_EQ(award, expectedAward) << older;
        EXPECT_FLOAT_EQ(net, expectedNet) << older;
        Form1& w = forms().get<Form1>();
        EXPECT_EQ(w.PayerStateTaxCombo->Text(), QStringLiteral("Michigan"));
        EXPECT_FALSE(w.PayerStateTax->Visible());
    }
    Form1& w = forms().get<Form1>();
    EXPECT_EQ(w.ClaimLocalTaxCombo->Text(), QStringLiteral("Non-Listed Area"));
    EXPECT_EQ(w.ClaimLocalTax->Text(), QStringLiteral("$0"));
    EXPECT_TRUE(w.ClaimLocalTax->Visible());
}

TEST(CaseOpen, OddButReadableFilesRunEveryStep)
{
    const QList<QByteArray> golden = splitItems(readFile(Golden));
    QList<QByteArray> items = golden;
    items[1] = "\"1\"";   // children born
    items[2] = "\"2\"";   // more minors than born
    items[44] = "\"lots\""; // a word in an amount box
    items[159] = "\"100\"";   // child 1's nights
    items[161] = "\"1.5\"";   // and a share past the whole year
    QTemporaryDir dir;
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    EXPECT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("odd.ALM"), joinItems(items, 702))), OpenOutcome::Opened);
    ASSERT_EQ(u.messages.size(), 2u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Minor Children Can Not Exceed Number Of Children Born"));
    EXPECT_EQ(u.messages[1].text,
        QStringLiteral("Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)"));
    EXPECT_EQ(forms().get<Form1>().NumMinor->Text(), QString());
    EXPECT_EQ(forms().get<Form16>().ClaimDays[0]->Text(), QString());
    EXPECT_EQ(forms().get<Form16>().PercentOfTimeValue[0]->Text(), QString());
    // The last step ran: the business dialogs derived their incomes again.
    EXPECT_EQ(forms().get<Form26>().ctl<VbTextBox>(QStringLiteral("AWages"), 0)->Text(), QStringLiteral("$ 12,500.00"));
    EXPECT_TRUE(forms().get<Form1>().MomOption->Value());
}

namespace {

// Six children, a joint filer with a new spouse, the other party married
// filing separately, a pension, a business and both order sheets.
Form1& EnterFullCase()
{
    Form1& f = forms().get<Form1>();
    f.Show();
    f.ClaimantName->setText(QStringLiteral("Doe v. Doe"));
    f.CaseNumber->setText(QStringLiteral("26-1234-DM"));
    f.NumChild->setText(QStringLiteral("6"));
    f.NumMinor->setText(QStringLiteral("6"));
    f.DadOption->setValue(true);
    f.ClaimMFJ->setValue(true);
    f.PayerMarried->setValue(true);
    f.ClaimDependents->setText(QStringLiteral("3"));
    f.PayerDependents->setText(QStringLiteral("1"));
    f.ClaimDepend17->setText(QStringLiteral("1"));
    f.PayerDepend17->setText(QStringLiteral("0"));
    for (VbTextBox* box : { f.ClaimDayCare, f.ClaimNumCare, f.ClaimHealthCare, f.OtherDayCare, f.OtherHealthCare,
             f.PayerNumCare })
        box->setText(QStringLiteral("0"));
    f.PayerLocalTaxCombo->setText(QStringLiteral("Detroit Non-Res"));
    f.PayerLocalTaxCombo_Click();
    f.ClaimLocalTax->setText(QStringLiteral("$350"));
    f.CharOption2->setValue(true);
    Form16& parenting = forms().get<Form16>();
    const char* nights[6] = { "220", "180", "200", "150", "240", "100" };
    for (int child = 0; child < 6; ++child)
        parenting.ClaimDays[size_t(child)]->setText(QString::fromLatin1(nights[child]));
    parenting.AssignTierVars();

    PensionDialog& pension = PensionDialogOf(0);
    pension.PrivatePension[0]->setText(QStringLiteral("12,000"));
    pension.PensionAge[4]->setValue(true);
    pension.AssignPensionVars(0);
    pension.ExitOut->click();
    BusinessDialog& business = BusinessDialogOf(1);
    business.ctl<VbTextBox>(QStringLiteral("AWages"), 0)->setText(QStringLiteral("8,000"));
    business.AssignBusinessVars(0);
    business.ExitOut->click();

    IncomeForm& claim = IncomeFormOf(0);
    claim.ShowNewSpouseColumn(true);
    claim.Yearly_Click();
    Type(claim.box(IncomeItem::Earned, 0), QStringLiteral("40,000"));
    Type(claim.box(IncomeItem::Earned, 1), QStringLiteral("60,000"));
    claim.Exitout_Click();
    IncomeForm& payer = IncomeFormOf(1);
    payer.Yearly_Click();
    Type(payer.box(IncomeItem::Earned, 0), QStringLiteral("90,000"));
    payer.Exitout_Click();

    Form9& sheet = forms().get<Form9>();
    sheet.ctl<VbTextBox>(QStringLiteral("County"))->setText(QStringLiteral("Wayne"));
    sheet.OtherText->setText(QStringLiteral("Line one\nLine two"));
    sheet.ctl<VbCheckBox>(QStringLiteral("HDefendant"), 0)->setValue(1);
    Form11& spousal = forms().get<Form11>();
    spousal.ctl<VbTextBox>(QStringLiteral("SpouseSup"))->setText(QStringLiteral("$1,500"));
    spousal.ctl<VbOptionButton>(QStringLiteral("Final"))->setValue(true);
    spousal.ctl<VbCheckBox>(QStringLiteral("Untildeathcheck"))->setValue(1);
    return f;
}

} // namespace

TEST(CaseOpen, AFullCaseThroughSaveClearAndOpenComputesTheSameSupport)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    UseTaxRunWindows();
    Form1& f = EnterFullCase();
    u.answers = { "No", "No", "No", "No" };
    f.ChildSupportButton->click();
    const QString support = f.ChildSupport->Text();
    const float claimNet = shared().ClaimMonthlyNet, payerNet = shared().PayerMonthlyNet;
    ASSERT_FALSE(support.isEmpty());
    forms().get<Form5>().ReturnToDataCommand->click();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.ALM"));
    u.fileNames.push_back(path);
    f.Save->click();
    const Slots saved = GatherCaseValues();

    u.answers = { "Yes" };
    f.ClearData->click();
    ASSERT_EQ(f.ClaimantName->Text(), QString());
    u.fileNames.push_back(path);
    u.messages.clear();
    f.Open->click();
    EXPECT_TRUE(u.messages.empty());
    // Every field back as saved, but the boxes that opening totals anew: the
    // private pensions shown from their amounts, and the hidden pension and
    // overtime boxes that no number stands in.
    const std::set<int> totalled { 154, 155, 156, 157, 530, 531, 534, 535, 687, 688, 695, 696 };
    const Slots opened = GatherCaseValues();
    for (const CaseField& field : CaseFields())
        if (!totalled.count(field.number)) {
            EXPECT_TRUE(opened[field.number - 1] == saved[field.number - 1])
            << field.number << " " << field.control << ": " << saved[field.number - 1].toText().toStdString()
            << " -> " << opened[field.number - 1].toText().toStdString();
        }
    EXPECT_TRUE(f.PayerMarried->Value());
    EXPECT_EQ(PensionDialogOf(0).BirthGroup(), 4);
    EXPECT_EQ(forms().get<Form11>().ctl<VbTextBox>(QStringLiteral("SpouseSup"))->Text(), QStringLiteral("$1,500"));

    // The same question, the same answer, the same support.
    u.answers = { "No", "No", "No", "No" };
    u.messages.clear();
    f.ChildSupportButton->click();
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(f.ChildSupport->Text(), support);
    EXPECT_FLOAT_EQ(shared().ClaimMonthlyNet, claimNet);
    EXPECT_FLOAT_EQ(shared().PayerMonthlyNet, payerNet);
}

// A joint filer born 1953-1958 whose pension subtraction, social security
// and exemptions reach the age-67 amount: the refresh before the first run
// counts the exemptions of the case before (none after start), and a Michigan
// tax worked from that refresh's subtraction gave $248 on the first run after
// entering or opening the case and $254 on every later one.
TEST(CaseOpen, AnAgeSixtySevenJointCaseGivesOneSupportOnEveryRunAndAfterOpening)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    UseTaxRunWindows();
    Form1& f = EnterFullCase();
    PensionDialog& pension = PensionDialogOf(0);
    pension.PublicPension[0]->setText(QStringLiteral("7,000"));
    pension.MilRail[0]->setText(QStringLiteral("3,000"));
    pension.AssignPensionVars(0);
    pension.ExitOut->click();
    IncomeForm& claim = IncomeFormOf(0);
    Type(claim.box(IncomeItem::SS, 1), QStringLiteral("6,000"));
    claim.Exitout_Click();
    auto run = [&] {
        u.answers = { "No", "No", "No", "No" };
        f.ChildSupportButton->click();
        const QString support = f.ChildSupport->Text();
        forms().get<Form5>().ReturnToDataCommand->click();
        return support;
    };
    const QString first = run();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(run(), first);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("joint.ALM"));
    u.fileNames.push_back(path);
    f.Save->click();
    // Opened over a case of one exemption, and after a clear.
    for (const bool clear : { false, true }) {
        f.ClaimDependents->setText(QStringLiteral("1"));
        run();
        if (clear) {
            u.answers = { "Yes" };
            f.ClearData->click();
        }
        u.fileNames.push_back(path);
        f.Open->click();
        EXPECT_EQ(run(), first) << clear;
        EXPECT_EQ(run(), first) << clear;
    }
}

// Fault mended: the case file did not hold "Alimony Taxable to Payee", so a
// case saved with it came back taxed to the payer in a new session, and a
// case opened after one taxed to the payee took that treatment. It stands
// in the spare field after the other party's state (the record's layout is
// kept; a case taxed to the payer writes the field empty, as before).
TEST(CaseOpen, TheAlimonyTaxationComesBackWithTheCase)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    UseTaxRunWindows();
    Form1& f = EnterNoChildCase();
    auto award = [&] {
        u.answers = { "No", "No", "No", "No" };
        u.messages.clear();
        f.AlimonyButton->click();
        EXPECT_TRUE(u.messages.empty()) << u.messages.front().text.toStdString();
        const float a = shared().AlimonyAward;
        forms().get<Form3>().ReturnToDataCommand->click();
        return a;
    };
    QTemporaryDir dir;
    const QString payeePath = dir.filePath(QStringLiteral("payee.ALM"));
    const QString payerPath = dir.filePath(QStringLiteral("payer.ALM"));
    f.OptionTaxedToPayee->setValue(true);
    const float payee = award();
    u.fileNames.push_back(payeePath);
    f.Save->click();
    f.OptionTaxedToPayer->setValue(true);
    const float payer = award();
    ASSERT_NE(payee, payer);
    u.fileNames.push_back(payerPath);
    f.Save->click();
    EXPECT_EQ(splitItems(readFile(payeePath))[42], QByteArray("#TRUE#"));
    EXPECT_EQ(splitItems(readFile(payerPath))[42], QByteArray());

    // Each file over a case of the other treatment, after a clear too.
    struct Step {
        const QString* path;
        bool clear;
        float expected;
    };
    for (const Step& step : { Step { &payeePath, false, payee }, Step { &payerPath, false, payer },
             Step { &payeePath, true, payee }, Step { &payerPath, true, payer } }) {
        if (step.clear) {
            u.answers = { "Yes" };
            f.ClearData->click();
        }
        u.fileNames.push_back(*step.path);
        f.Open->click();
        EXPECT_EQ(f.OptionTaxedToPayee->Value(), step.expected == payee) << step.clear;
        EXPECT_NE(f.OptionTaxedToPayer->Value(), f.OptionTaxedToPayee->Value());
        EXPECT_FLOAT_EQ(award(), step.expected) << step.clear;
    }

    // A file without the mark, as every earlier release wrote: the payer.
    QList<QByteArray> items = splitItems(readFile(payeePath));
    items[42] = QByteArray();
    u.fileNames.push_back(writeFile(dir, QStringLiteral("older.ALM"), joinItems(items, 702)));
    f.Open->click();
    EXPECT_TRUE(f.OptionTaxedToPayer->Value());
    EXPECT_FLOAT_EQ(award(), payer);
}

// Fault mended: a case whose income window's business box disagreed with its
// business dialog (empty beside the dialog's business A of 12,500, as in the
// golden file, or a file from before the dialogs with the business income
// typed in the box) opened with the box's amount in the total and the
// dialog's in the business income: the run then charged self-employment tax
// and took the business deduction on 12,500 missing from the return, and
// dropped an older file's 30,000 from the total as it began. The box now
// shows what the run counts, and an older file's income is kept as business
// A's income not qualified for the deduction.
TEST(CaseOpen, TheBusinessBoxShowsTheBusinessIncomeTheRunCounts)
{
    const QList<QByteArray> golden = splitItems(readFile(Golden));
    struct Row {
        const char* what;
        int count; // items kept
        std::vector<std::pair<int, QByteArray>> changes;
        int party, column;
        float business; // yearly, shown and counted
        const char* notQualified; // the dialog's ANot box afterwards
    };
    const Row rows[] = {
        { "golden: box empty, dialog 12,500", 702, {}, 0, 0, 12'500, "" },
        { "box at another amount than the dialog", 702, { { 47, "\"$30,000.00\"" } }, 0, 0, 12'500, "" },
        { "older file, box typed", 556, { { 47, "\"$30,000\"" } }, 0, 0, 30'000, "$ 30,000.00" },
        { "box typed beside the allocable W-2 wages alone", 702, { { 47, "\"$30,000\"" }, { 557, "\"\"" }, { 601, "\"$20,000.00\"" } },
            0, 0, 30'000, "$ 30,000.00" },
        { "older file, other party's new spouse", 556, { { 119, "\"$8,000\"" }, { 144, "#TRUE#" } }, 1, 1, 8'000,
            "$ 8,000.00" },
    };
    QTemporaryDir dir;
    for (const Row& row : rows) {
        freshUi();
        InitScreenAndForms();
        ASSERT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("b.ALM"), joinItems(golden, row.count, row.changes))),
            OpenOutcome::Opened)
            << row.what;
        const BusinessValueNames& names = row.party == 0 ? ClaimBusinessValues() : PayerBusinessValues();
        const IncomeValueNames& income = row.party == 0 ? ClaimIncomeValues() : PayerIncomeValues();
        SharedValues& s = shared();
        // The run's own start: both income windows made yearly, then the taxes.
        IncomeFormOf(0).Yearly_Click();
        IncomeFormOf(1).Yearly_Click();
        CalculateNetIncomesOnWindows(0);
        const int c = row.column;
        EXPECT_EQ(IncomeFormOf(row.party).box(IncomeItem::Self, c)->Text().toStdString(),
            FormatNumber(row.business, QStringLiteral("$ ###,###.#0")).toStdString())
            << row.what;
        EXPECT_EQ(s.*names.BusinessIncome[c], row.business) << row.what;
        EXPECT_EQ(s.*income.total[size_t(c)], row.business) << row.what;
        EXPECT_EQ(s.*names.SubjectToSE[c], row.business) << row.what;
        EXPECT_EQ(BusinessDialogOf(row.party).ANot[size_t(c)]->Text().toStdString(), std::string(row.notQualified))
            << row.what;
    }
}

namespace {
// A face an order can be read in: not a symbol face, and with an upright style.
bool Readable(const QString& family)
{
    if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)) return false;
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& s) { return !QFontDatabase::italic(family, s); });
}
} // namespace

// A case from another office names a face this machine lacks. The font
// system's nearest match for "Impact" is a dingbat face and for "Comic Sans
// MS" a script face, in which the sheet and the printed order came out
// unreadable; a face with a close stand-in ("Times New Roman") keeps it. The
// file's name is kept and saved as it was either way.
TEST(CaseOpen, AFaceMissingHereDrawsTheOrderReadableAndIsSavedAsNamed)
{
    const QList<QByteArray> items = splitItems(readFile(Golden));
    QTemporaryDir dir;
    const struct {
        const char* face;
        bool closeStandIn;
    } cases[] = {
        { "Impact", false }, { "Comic Sans MS", false }, { "Zapf Chancery", false }, { "Symbol", false },
        { "Times New Roman", true }, { "Arial", true }, { "Courier New", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        const QString face = QString::fromLatin1(c.face);
        ASSERT_FALSE(QFontDatabase::hasFamily(face)); // missing here
        freshUi();
        InitScreenAndForms();
        QList<QByteArray> changed = items;
        changed[313] = '"' + QByteArray(c.face) + '"';
        ASSERT_EQ(OpenCaseFile(writeFile(dir, QStringLiteral("office.ALM"), joinItems(changed, 702))), OpenOutcome::Opened);
        EXPECT_EQ(shared().OrderFormFont.Name, face);
        EXPECT_EQ(splitItems(WriteCaseRecord(GatherCaseValues()))[313], changed[313]);

        QStringList drawn;
        for (VbForm* sheet : { static_cast<VbForm*>(&forms().get<Form9>()), static_cast<VbForm*>(&forms().get<Form11>()) })
            for (VbControl* control : sheet->controls())
                if (auto* label = dynamic_cast<VbLabel*>(control)) {
                    EXPECT_EQ(label->FontName(), face);
                    drawn << QFontInfo(label->widget()->font()).family();
                    break;
                }
        PreviewDocument order;
        order.DocPreviewMode(true);
        order.DocBegin();
        PrintChildSupportOrder(order);
        order.DocEnd();
        ASSERT_GE(order.pageCount(), 1);
        for (const DocItem& item : order.page(1).items)
            if (const auto* run = std::get_if<DocTextRun>(&item)) {
                EXPECT_EQ(run->font.name, face);
                drawn << QFontInfo(DocQFont(run->font)).family();
                break;
            }
        ASSERT_EQ(drawn.size(), 3);
        for (const QString& family : drawn) {
            EXPECT_TRUE(Readable(family)) << family.toStdString();
            if (c.closeStandIn) { EXPECT_NE(family, QStringLiteral("Tahoma")); }
        }
    }
}

// Fault mended: a case whose wages passed half the largest amount a box
// takes was saved without a word and then refused on opening, as the
// opening counted the gross income beside the wages it repeats. Such a case
// now opens as saved. A case whose amounts together pass what a file can
// hold is not saved: the message names the entry, the entries stay, and a
// file of that name keeps what it held.
TEST(CaseOpen, ACaseIsSavedOnlyAsAFileThatOpensAgain)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    Form1& f = forms().get<Form1>();
    auto wages = [](int party, const char* amount) {
        IncomeForm& w = IncomeFormOf(party);
        w.Yearly_Click();
        Type(w.box(IncomeItem::Earned, 0), QString::fromLatin1(amount));
        w.Exitout_Click();
    };
    wages(1, "3.4e38");
    const QString shown = IncomeFormOf(1).box(IncomeItem::Earned, 0)->Text();
    const QString gross = f.PayGrossInc->Text();
    ASSERT_TRUE(shown.startsWith(QLatin1String("$ 339,999,"))) << shown.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wages.ALM"));
    u.fileNames.push_back(path);
    f.Save->click();
    ASSERT_TRUE(u.messages.empty()) << u.messages[0].text.toStdString();
    EnterAnotherCase();
    ASSERT_EQ(OpenCaseFile(path), OpenOutcome::Opened) << (u.messages.empty() ? "" : u.messages.back().text.toStdString());
    EXPECT_EQ(IncomeFormOf(1).box(IncomeItem::Earned, 0)->Text(), shown);
    EXPECT_EQ(f.PayGrossInc->Text(), gross);

    wages(0, "3.4e38");
    const QString old = writeFile(dir, QStringLiteral("old.ALM"), "the old case\r\n");
    u.fileNames.push_back(old);
    f.Save->click();
    ASSERT_EQ(u.messages.size(), 1u);
    const QString said = u.messages[0].text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("The case was not saved to the file %1: ").arg(QDir::toNativeSeparators(old))))
        << said.toStdString();
    // The entry that passes, cut where the reader sees it is.
    EXPECT_TRUE(said.contains(QStringLiteral("(field 46, \"$ 339,999,995,214,436,000,000,000,000,00...\" takes the "
                                             "amounts past the largest the case can hold)")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Please change that entry on the window \"OTHER PARTY'S INCOME\", then save again.")))
        << said.toStdString();
    EXPECT_EQ(readFile(old), QByteArray("the old case\r\n"));
    EXPECT_EQ(IncomeFormOf(0).box(IncomeItem::Earned, 0)->Text(), shown);
    EXPECT_EQ(IncomeFormOf(1).box(IncomeItem::Earned, 0)->Text(), shown);

    // Lowered, it saves and opens again.
    wages(0, "52000");
    u.fileNames.push_back(old);
    f.Save->click();
    EXPECT_EQ(u.messages.size(), 1u);
    EnterAnotherCase();
    ASSERT_EQ(OpenCaseFile(old), OpenOutcome::Opened);
    EXPECT_EQ(IncomeFormOf(0).box(IncomeItem::Earned, 0)->Text(), QStringLiteral("$ 52,000.00"));
    EXPECT_EQ(IncomeFormOf(1).box(IncomeItem::Earned, 0)->Text(), shown);

    // What the opening no longer counts it works out again: a later file's
    // gross income and the income window's totals never show as read.
    const QList<QByteArray> items = splitItems(readFile(old));
    const QString edited = writeFile(dir, QStringLiteral("edited.ALM"),
        joinItems(items, int(items.size()), { { 26, "\"1e39\"" }, { 55, "\"-1e39\"" }, { 126, "\"1e39\"" } }));
    EnterAnotherCase();
    ASSERT_EQ(OpenCaseFile(edited), OpenOutcome::Opened);
    EXPECT_EQ(f.ClaimGrossInc->Text(), QStringLiteral("$ 52,000"));
    EXPECT_EQ(IncomeFormOf(0).Total[0]->Text(), QStringLiteral("$ 52,000.00"));
    EXPECT_EQ(IncomeFormOf(0).Total[1]->Text(), QStringLiteral("$ .00"));
}

// Fault mended: a business of more than half the largest amount a box takes,
// typed in the business dialog and taken by it and the income window, was
// refused at saving ("takes the amounts past the largest the case can
// hold"), as the check counted the income window's business box beside the
// dialog's income it repeats; so was a business whose W-2 wages or assets,
// which no total adds, came to more than the room its income left. Such a
// case saves and opens as it was saved.
TEST(CaseOpen, ALargeBusinessSavesAndOpensAsEntered)
{
    struct Row {
        int party;
        bool joint; // the new spouse's column
        std::vector<std::pair<const char*, const char*>> boxes;
    };
    const Row rows[] = {
        { 0, false, { { "AWages", "1.8e38" } } },
        { 0, false, { { "REIT", "3e38" } } },
        { 1, false, { { "CPass", "2e38" } } },
        { 1, true, { { "AWages", "3.3e38" } } }, // the other party's new spouse
        { 0, false, { { "CWages", "1.2e38" }, { "CPass", "1.2e38" }, { "CW2", "1.2e38" } } },
        { 1, false, { { "BWages", "3e38" }, { "BW2", "3e38" }, { "BCap", "3e38" } } },
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("business.ALM"));
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.boxes[0].first) + " " + row.boxes[0].second);
        ScriptedUi& u = freshUi();
        InitScreenAndForms();
        Form1& f = forms().get<Form1>();
        f.Show();
        f.ClaimSingle->button()->click();
        (row.joint ? f.PayerMFJ : f.PayerSingle)->button()->click();
        const int column = row.joint ? 1 : 0;
        BusinessDialog& d = BusinessDialogOf(row.party);
        u.modalActions.push_back([&](VbForm&) {
            u.modalActions.push_front([&](VbForm&) {
                for (const auto& [box, amount] : row.boxes)
                    Type(d.ctl<VbTextBox>(QLatin1String(box), column), QLatin1String(amount));
                d.ExitOut->click();
            });
            IncomeFormOf(row.party).ButtonPlus1->click();
            IncomeFormOf(row.party).Exitout_Click();
        });
        (row.party == 0 ? f.EnterClaimIncome : f.EnterPayerIncome)->click();
        ASSERT_TRUE(u.messages.empty()) << u.messages[0].text.toStdString();
        QStringList entered;
        for (const auto& [box, amount] : row.boxes)
            entered << d.ctl<VbTextBox>(QLatin1String(box), column)->Text();
        VbTextBox* self = IncomeFormOf(row.party).box(IncomeItem::Self, column);
        VbTextBox* gross = row.party == 0 ? f.ClaimGrossInc : f.PayGrossInc;
        const QString shown = self->Text(), grossShown = gross->Text();
        ASSERT_TRUE(shown.startsWith(QLatin1String("$ ")) && shown.size() > 40) << shown.toStdString();

        u.fileNames.push_back(path);
        f.Save->click();
        ASSERT_TRUE(u.messages.empty()) << u.messages[0].text.toStdString();
        EnterAnotherCase();
        ASSERT_EQ(OpenCaseFile(path), OpenOutcome::Opened) << (u.messages.empty() ? "" : u.messages.back().text.toStdString());
        for (qsizetype i = 0; i < entered.size(); ++i)
            EXPECT_EQ(d.ctl<VbTextBox>(QLatin1String(row.boxes[size_t(i)].first), column)->Text(), entered[i]);
        EXPECT_EQ(self->Text(), shown);
        EXPECT_EQ(gross->Text(), grossShown);
        for (VbForm* window : { static_cast<VbForm*>(&IncomeFormOf(row.party)), static_cast<VbForm*>(&d) })
            for (VbControl* c : window->controls()) {
                if (auto* b = dynamic_cast<VbTextBox*>(c)) {
                    EXPECT_FALSE(b->Text().contains(QLatin1String("Inf")) || b->Text().contains(QLatin1String("NaN")))
                        << c->name().toStdString() << ": " << b->Text().toStdString();
                }
            }
    }
}
