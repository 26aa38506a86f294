/*
 * Clicks the document commands of the case window and checks what happens while the file is absent
 * and once it is there. Each test points the program folder at an empty temporary directory,
 * clicks, reads the recorded message, writes a small RTF file and clicks again on the same window.
 * The program folder outlives a test, so each one resets it at its end.
 */
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "reports/HelpDocuments.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(CaseWindowDocuments, TheManualIsShownOrItsMissingFileNamed)
{
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    ScriptedUi& u = freshUi();
    Form1& f = forms().get<Form1>();
    f.UserManual->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("Rivavuzu_Rizi_Dovudu.riv")));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormVS")));

    QFile doc(folder.filePath(QStringLiteral("Rivavuzu_Rizi_Dovudu.riv")));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write("{\\rtf1\\ansi User Manual\\par}");
    doc.close();
    f.UserManual->click();
    // The log is not cleared between the clicks, so a count still at 1 means the second click
    // added no message.
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("FormVS")));
    SetProgramFolder(QString());
}

// The formula manual and its supplement are the State's: without a copy in
// the program's folder the command says where the State publishes it, and
// names no file; a copy the user saved there is shown.
TEST(CaseWindowDocuments, TheStatesDocumentsSayWhereTheyArePublished)
{
    struct Case {
        // A pointer to member lets one row name a menu item on whichever form the loop fetches
        // after freshUi().
        VbMenu* Form1::*item;
        const char* file;
        const char* title;
    };
    const Case cases[] = {{&Form1::MCSFM, "2025MCSFM.rtf", "Michigan Child Support Formula Manual"},
        {&Form1::MCSFMSup, "2025MCSFSup.rtf", "Michigan Child Support Formula Supplement"}};
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form1& f = forms().get<Form1>();
        (f.*c.item)->click();
        ASSERT_EQ(u.messages.size(), 1u) << c.file;
        const QString text = u.messages[0].text;
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.title))) << c.file;
        EXPECT_TRUE(text.contains(QStringLiteral("State Court Administrative Office"))) << c.file;
        EXPECT_TRUE(text.contains(QStringLiteral("Friend of the Court Bureau"))) << c.file;
        EXPECT_TRUE(text.contains(QStringLiteral("courts.michigan.gov"))) << c.file;
        EXPECT_FALSE(text.contains(QString::fromLatin1(c.file))) << c.file;
        EXPECT_FALSE(text.contains(QStringLiteral("not installed"))) << c.file;
        // In the second row this also needs freshUi() to have dropped the FormVS loaded by the
        // first; otherwise the later EXPECT_TRUE would prove nothing.
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormVS")));

        QFile doc(folder.filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
        doc.write("{\\rtf1\\ansi Michigan Child Support Formula\\par}");
        doc.close();
        (f.*c.item)->click();
        EXPECT_EQ(u.messages.size(), 1u) << c.file;
        EXPECT_TRUE(IsFormLoaded(QStringLiteral("FormVS"))) << c.file;
    }
    SetProgramFolder(QString());
}
}
