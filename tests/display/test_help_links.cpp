/*
 * Clicks the help and court form commands of Form1 and checks the documents, web addresses and
 * messages that the scripted interface records. Help pages are looked up on disk under the program
 * folder, which ProgramFolder points at a temporary directory; a missing page and one that fails
 * to open give different messages. The court form links share one flag in shared(), so their note
 * appears once until the shared values are reset.
 */
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "common/SharedValues.h"
#include "display/HelpLinks.h"
#include "reports/HelpDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Title and text are compared in full, so a change of wording in the program has to be made here
// as well.
const QString kNoteTitle = QStringLiteral("SCAO Link Notes");
const QString kNote = QStringLiteral(
    "These Links Will Open Your Default Web Browser And Tie To The MI SCAO Forms Website. For These Links To Function "
    "Correctly, You Will Need An Active Web Connection, A Windows Default Browser And A Current Version Of Adobe "
    "Acrobat Reader Installed On Your Computer. If These Links Fail, Then Your Computer May Not Be Setup To Open "
    "Links Directly From Within This Program. In That Case, You Will Need To Browse To The MI SCAO Website Directly. "
    "These Notes Will Not Be Displayed Again Until Program ReStart.");

// Gives each test an empty program folder of its own. TearDown replaces the path while the
// directory still exists; QTemporaryDir deletes it afterwards, when the member is destroyed, and
// no later test is left with a path to it.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolder(folder.path()); }
    void TearDown() override { SetProgramFolder(QString()); }
    // Puts a page where the program will look for it, so SetUp must have set the folder first.
    // mkpath also succeeds when the directory is already there, as on the second pass of the loop.
    // The file is flushed and closed when f goes out of scope, before the next click looks for it.
    void install(const QString& page)
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("help")));
        QFile f(HelpPagePath(page));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    QTemporaryDir folder;
};

TEST_F(ProgramFolder, HelpCommandsOpenTheirPageOrNameTheMissingOne)
{
    // A pointer to member names the menu item, because each pass gets its form anew and the item
    // can only be reached through that form.
    struct Case {
        VbMenu* Form1::*item;
        const char* page;
    };
    for (const Case& c : {Case{&Form1::About, "index"}, Case{&Form1::AssetIndex, "valuation-calculators"}}) {
        ScriptedUi& u = freshUi();
        Form1& f = forms().get<Form1>();
        f.Show();
        // Built here without HelpPagePath, so the function is checked against the expected layout,
        // for instance help/index.html under the program folder.
        const QString path = QDir(folder.path()).filePath(QStringLiteral("help/%1.html").arg(QLatin1String(c.page)));
        EXPECT_EQ(HelpPagePath(QString::fromLatin1(c.page)), path);

        (f.*c.item)->click();
        EXPECT_TRUE(u.openedDocuments.empty()) << c.page;
        // ASSERT and not EXPECT, since the lines below index the list and need the entry to exist.
        ASSERT_EQ(u.messages.size(), 1u) << c.page;
        EXPECT_TRUE(u.messages[0].text.contains(QDir::toNativeSeparators(path))) << c.page;
        EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("not installed"))) << c.page;

        // The page appears while the form is open, so the second click succeeds only if the
        // command looks at the disk each time.
        install(QString::fromLatin1(c.page));
        (f.*c.item)->click();
        EXPECT_EQ(u.openedDocuments, std::vector<QString>{path}) << c.page;
        // Still the one message from the missing page: a page that opens adds none.
        EXPECT_EQ(u.messages.size(), 1u) << c.page;
        EXPECT_TRUE(f.isVisible()) << c.page;

        // The page exists now but opening it fails, which must give the other message and still
        // name the path.
        u.documentResult = OpenResult::Failed;
        (f.*c.item)->click();
        ASSERT_EQ(u.messages.size(), 2u) << c.page;
        EXPECT_TRUE(u.messages[1].text.contains(QDir::toNativeSeparators(path))) << c.page;
        EXPECT_TRUE(u.messages[1].text.contains(QStringLiteral("could not be opened"))) << c.page;
        // The folder serves both passes, so the page is taken away again before the next one.
        QFile::remove(path);
    }
}

TEST(CourtFormLinks, TheNoteComesOnceAcrossBothLinksInEitherOrder)
{
    const QString cc320 = QString::fromLatin1(CourtFormCC320Address);
    const QString foc23 = QString::fromLatin1(CourtFormFOC23Address);
    // Only the file names are fixed here; the rest of each address is taken from the program's own
    // constants.
    EXPECT_TRUE(cc320.endsWith(QStringLiteral("cc320.pdf")));
    EXPECT_TRUE(foc23.endsWith(QStringLiteral("foc23.pdf")));

    struct Order {
        VbMenu* Form1::*first;
        VbMenu* Form1::*second;
        QString firstUrl, secondUrl;
    };
    for (const Order& o : {Order{&Form1::CC320, &Form1::VS, cc320, foc23}, Order{&Form1::VS, &Form1::CC320, foc23, cc320}}) {
        ScriptedUi& u = freshUi();
        Form1& f = forms().get<Form1>();
        u.answers.push_back(QStringLiteral("OK"));
        (f.*o.first)->click();
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(u.messages[0].title, kNoteTitle);
        EXPECT_EQ(u.messages[0].text, kNote);
        EXPECT_EQ(u.messages[0].buttons, QStringList{QStringLiteral("OK")});
        // Both commands go by this one flag. That is why the other link, clicked next, brings no
        // note of its own.
        EXPECT_EQ(shared().CourtLinkNoteShown, 1);
        (f.*o.second)->click();
        (f.*o.first)->click();
        EXPECT_EQ(u.messages.size(), 1u);
        // The note does not replace the page: the click that shows it opens its link too, so three
        // clicks give three addresses.
        EXPECT_EQ(u.openedUrls, (std::vector<QString>{o.firstUrl, o.secondUrl, o.firstUrl}));

        // A new run shows it again.
        resetShared();
        (f.*o.second)->click();
        EXPECT_EQ(u.messages.size(), 2u);
        EXPECT_EQ(u.messages[1].title, kNoteTitle);
    }
}

// The note comes before the first page is tried: its message precedes the
// browser's failure message, and the retry brings no second note.
TEST(CourtFormLinks, AFailedPageIsReportedAfterTheNote)
{
    ScriptedUi& u = freshUi();
    // No page ever opens here. Two calls give the note and two failures, three messages; a note
    // counted as shown only after a page had opened would make it four.
    u.urlResult = OpenResult::NoHandler;
    CourtFormCC320();
    CourtFormCC320();
    ASSERT_EQ(u.messages.size(), 3u);
    EXPECT_EQ(u.messages[0].title, kNoteTitle);
    EXPECT_EQ(u.messages[1].title, QStringLiteral("Browser Not Found"));
    EXPECT_EQ(u.messages[2].title, QStringLiteral("Browser Not Found"));
}
}
