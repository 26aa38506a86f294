#include "ScriptedUi.h"

#include "app/Form1.h"
#include "reports/HelpDocuments.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(CaseWindowDocuments, EachCommandOpensItsDocumentOrNamesTheMissingFile)
{
    struct Case {
        VbMenu* Form1::*item;
        const char* file;
    };
    const Case cases[] = {{&Form1::UserManual, "Rivavuzu_Rizi_Dovudu.riv"}, {&Form1::MCSFM, "2025MCSFM.rtf"},
        {&Form1::MCSFMSup, "2025MCSFSup.rtf"}};
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form1& f = forms().get<Form1>();
        (f.*c.item)->click();
        ASSERT_EQ(u.messages.size(), 1u) << c.file;
        EXPECT_TRUE(u.messages[0].text.contains(QString::fromLatin1(c.file))) << c.file;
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
