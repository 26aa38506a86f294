#include "ScriptedUi.h"

#include "app/Box.h"
#include "app/Fitting.h"
#include "common/SharedValues.h"
#include "orders/TextAreaLines.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QStyle>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Measures a text as the message window does, on a fitted window of its own.
struct Measure {
    float width, height, wrap;
};
Measure measure(const QString& text)
{
    Box b;
    ApplyFormSettings(b);
    return {b.Picture1->TextWidth(text), b.Picture1->TextHeight(text), b.Picture1->Width()};
}

// A text about `widths` times as wide as the measuring box.
QString textOfWidth(double widths)
{
    const Measure unit = measure(QStringLiteral("m"));
    const int n = int(std::ceil(widths * unit.wrap / unit.width));
    return QString(n, u'm');
}

TEST(ShowMessage, ShortTextNarrowsTheWindowAndCentresOk)
{
    ScriptedUi& u = freshUi();
    const QString text = QStringLiteral("Please Enter Number Of Children");
    const Measure m = measure(text);
    EXPECT_EQ(ShowMessage(text, 0, QStringLiteral("Entry Error")), 0);
    ASSERT_EQ(u.messages.size(), 1u);
    const ShownMessage& s = u.messages[0];
    EXPECT_EQ(s.title, QStringLiteral("Entry Error"));
    EXPECT_EQ(s.text, text);
    EXPECT_EQ(s.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_FLOAT_EQ(s.width, m.width + 750);
    EXPECT_FLOAT_EQ(s.textHeight, m.height * 2 + 100);
    EXPECT_FLOAT_EQ(s.buttonsTop, 180 + s.textHeight);
    EXPECT_FLOAT_EQ(s.height, s.buttonsTop + 420 + 700);
    EXPECT_FLOAT_EQ(s.button1Left, (s.width - 1050) / 2);
    EXPECT_EQ(u.beeps, 1);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("box")));
}

TEST(ShowMessage, LineCountGrowsWithTheWholeWidthsOfTheText)
{
    struct Case {
        double widths;
        int lines;
    };
    for (Case c : {Case{1.02, 3}, Case{3.5, 5}, Case{2.3, 4}}) {
        ScriptedUi& u = freshUi();
        const QString text = textOfWidth(c.widths);
        const Measure m = measure(text);
        ASSERT_GE(m.width, m.wrap);
        ShowMessage(text, 0, QStringLiteral("Note"));
        const ShownMessage& s = u.messages.at(0);
        EXPECT_FLOAT_EQ(s.textHeight, m.height * float(2 + int(std::floor(m.width / m.wrap))) + 100) << c.widths;
        EXPECT_EQ(2 + int(std::floor(m.width / m.wrap)), c.lines) << c.widths;
        EXPECT_FLOAT_EQ(s.width, 5340) << "a long text keeps the fitted width";
    }
}

// A file's path breaks only where the box wraps it, so a message naming one
// takes more lines than its width makes: the window held six lines of seven
// and cut "No entry was changed." at the bottom. Every line it wraps shows,
// at each screen, with a line to spare.
TEST(ShowMessage, APathTooLongForALineShowsEveryLineTheBoxWraps)
{
    const QString text = QStringLiteral(
        "The case file /home/pat/Client_Files_For_The_Circuit_Court_Of_Washtenaw_County_Family_Division_2026/"
        "Smith_versus_Smith_Post_Judgment_Modification_Motion_Documents/"
        "Smith_v_Smith_Modification_Of_Support_Worksheet_Final_Version.ALM cannot be opened: field 5, the file ends "
        "inside the fields 1-41. No entry was changed.");
    for (const ScreenInfo screen : {ScreenInfo{800, 600, 96, 96}, ScreenInfo{1024, 768, 96, 96},
             ScreenInfo{1920, 1080, 96, 96}, ScreenInfo{1024, 768, 120, 120}}) {
        ScriptedUi& u = freshUi();
        u.screenInfo = screen;
        int wrapped = 0, needed = 0, room = 0;
        u.messageActions.push_back([&](VbForm& form) {
            auto& box = static_cast<Box&>(form);
            const QPlainTextEdit* edit = box.Text1->edit();
            wrapped = int(TextAreaLines(*box.Text1).size());
            needed = wrapped * QFontMetrics(edit->font()).lineSpacing() + 2 * int(edit->document()->documentMargin())
                + 2 * edit->frameWidth();
            room = edit->height();
        });
        ShowMessage(text, 0, QStringLiteral("Open Client Data From File"));
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(u.messages[0].text, text);
        const Measure m = measure(text);
        // More lines than the width alone makes, all of them inside the box.
        EXPECT_GT(wrapped, 1 + int(std::floor(m.width / m.wrap))) << screen.widthPixels;
        EXPECT_GE(room, needed) << screen.widthPixels << " wraps " << wrapped;
        EXPECT_FLOAT_EQ(u.messages[0].textHeight, m.height * float(wrapped + 1) + 100) << screen.widthPixels;
    }
}

// Fault mended: the save's note on the letters a case file cannot hold quotes
// names in Vietnamese or Arabic, whose letters the window's face lacks and a
// fallback face draws on taller lines; the window counted its lines in its
// own face and cut the last one ("... is saved as "O'Neil ?????"") under
// its OK button. Every line stands inside the box, as the box lays it out.
TEST(ShowMessage, LinesDrawnInAFallbackFaceStandInsideTheBox)
{
    const QString text = QStringLiteral(u"The case was saved to the file /home/pat/Cases \u2192 Wayne/Nguy\u1EC5n v. "
        u"Haddad.ALM, but a "
        u"case file holds only the letters of the Windows Western code page. These entries are saved with the nearest "
        u"letters it has, \"?\" where none is near, and read back so: \"Nguy\u1EC5n Th\u1ECB H\u01B0\u01A1ng\" is "
        u"saved as \"Nguy\u00EAn Thi Huong\"; \"\u0641\u0627\u0637\u0645\u0629 Haddad\" is saved as \"????? Haddad\"; "
        u"\"\u0645\u062D\u0645\u062F \u0627\u0644\u062D\u0633\u064A\u0646\u064A\" is saved as \"???? ???????\".");
    for (const ScreenInfo screen : {ScreenInfo{800, 600, 96, 96}, ScreenInfo{1024, 768, 96, 96},
             ScreenInfo{1920, 1080, 96, 96}, ScreenInfo{1024, 768, 120, 120}}) {
        ScriptedUi& u = freshUi();
        u.screenInfo = screen;
        qreal needed = 0, ownFace = 0;
        int room = 0;
        u.messageActions.push_back([&](VbForm& form) {
            auto& box = static_cast<Box&>(form);
            QPlainTextEdit* edit = box.Text1->edit();
            form.show();
            QCoreApplication::processEvents();
            // The box's own layout of its lines, as it draws them.
            QTextDocument* doc = edit->document();
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                needed += doc->documentLayout()->blockBoundingRect(b).height();
            ownFace = TextAreaLines(*box.Text1).size() * QFontMetricsF(edit->font()).lineSpacing();
            needed += doc->documentMargin() + 2 * edit->frameWidth();
            room = edit->height();
        });
        ShowMessage(text, 0, QStringLiteral("Save Client Data To File"));
        ASSERT_EQ(u.messages.size(), 1u);
        ASSERT_GT(needed, ownFace) << "no line here is taller than the face's own";
        EXPECT_GE(room, needed) << screen.widthPixels << "x" << screen.logicalDpiX << " own face " << ownFace;
    }
}

TEST(ShowMessage, YesNoAnswersAndTheResultIsClearedAfterwards)
{
    ScriptedUi& u = freshUi();
    u.answers = {QStringLiteral("Yes"), QStringLiteral("No"), QString()};
    EXPECT_EQ(ShowMessage(QStringLiteral("Quit?"), 4, QStringLiteral("Exit")), 6);
    EXPECT_EQ(shared().MessageBoxResult, 0);
    EXPECT_EQ(ShowMessage(QStringLiteral("Quit?"), 4, QStringLiteral("Exit")), 7);
    EXPECT_EQ(shared().MessageBoxResult, 0);
    // Closed without a button: neither Yes nor No.
    EXPECT_EQ(ShowMessage(QStringLiteral("Quit?"), 4, QStringLiteral("Exit")), 0);
    const ShownMessage& s = u.messages[0];
    EXPECT_EQ(s.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_FLOAT_EQ(s.button1Left, (s.width - (1050 + 1050 + 750)) / 2);
    EXPECT_FLOAT_EQ(s.button2Left, s.button1Left + 1050 + 750);
}

TEST(ShowMessage, SecondMessageStartsFromTheDesignSizes)
{
    ScriptedUi& u = freshUi();
    const QString shortText = QStringLiteral("OK then");
    ShowMessage(shortText, 0, QStringLiteral("A"));
    ShowMessage(textOfWidth(1.5), 0, QStringLiteral("B"));
    ShowMessage(shortText, 0, QStringLiteral("C"));
    EXPECT_FLOAT_EQ(u.messages[1].width, 5340);
    EXPECT_FLOAT_EQ(u.messages[2].width, u.messages[0].width);
    EXPECT_FLOAT_EQ(u.messages[2].height, u.messages[0].height);
}

TEST(ShowMessage, Style48IsANoticeWithOneOk)
{
    ScriptedUi& u = freshUi();
    EXPECT_EQ(ShowMessage(QStringLiteral("Web Page Not Opened"), 48, QStringLiteral("URL Failed")), 0);
    EXPECT_EQ(u.messages[0].buttons, QStringList{QStringLiteral("OK")});
}

TEST(OpenWebPage, ReportsAMissingBrowserAndARefusedOpen)
{
    struct Case {
        OpenResult result;
        const char* text;
        const char* title;
    };
    for (Case c : {Case{OpenResult::NoHandler, "Could not find your Browser", "Browser Not Found"},
             Case{OpenResult::Failed, "Web Page Not Opened", "URL Failed"}}) {
        ScriptedUi& u = freshUi();
        u.urlResult = c.result;
        OpenWebPage(QStringLiteral("https://example.org/"));
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(u.messages[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(u.messages[0].title, QString::fromLatin1(c.title));
    }
    ScriptedUi& u = freshUi();
    OpenWebPage(QStringLiteral("https://example.org/"));
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(u.openedUrls, std::vector<QString>{QStringLiteral("https://example.org/")});
}

TEST(ShowMessage, AShortTextNeverNarrowsTheWindowPastItsTitle)
{
    for (const int width : {800, 1024, 1920}) {
        ScriptedUi& u = freshUi();
        u.screenInfo = {width, width * 3 / 4, 96, 96};
        u.urlResult = OpenResult::NoHandler;
        OpenWebPage(QStringLiteral("https://example.org/"));
        ASSERT_EQ(u.messages.size(), 1u);
        const ShownMessage& m = u.messages[0];
        EXPECT_EQ(m.title, QStringLiteral("Browser Not Found"));
        // The title in a bold face, after the window system's icon and before its three buttons.
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int bar = std::max(22, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
        EXPECT_GE(m.width / 15, QFontMetrics(bold).horizontalAdvance(m.title) + 4 * bar) << width;
        // On the smaller screens the text alone would have made it narrower.
        if (width < 1920) { EXPECT_GT(m.width, measure(m.text).width + 750) << width; }
    }
}

TEST(ShowMessage, ALongTitleWidensTheWindowOfALongText)
{
    for (const int width : {800, 1024}) {
        ScriptedUi& u = freshUi();
        u.screenInfo = {width, width * 3 / 4, 96, 96};
        const QString title = QStringLiteral("Use Ordinary Medical (OM) Supplement Default Direction?");
        ShowMessage(textOfWidth(2.5), 4, title);
        ASSERT_EQ(u.messages.size(), 1u);
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int bar = std::max(22, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
        EXPECT_GE(u.messages[0].width / 15, QFontMetrics(bold).horizontalAdvance(title) + 4 * bar) << width;
        // Yes and No stay centred in it.
        const float buttons = 2 * 1050 * float(width) / 800;
        EXPECT_NEAR(u.messages[0].button1Left, (u.messages[0].width - (buttons + 750)) / 2, 1) << width;
    }
}

TEST(BrowseForFolder, TrailingSeparatorOnlyAtTheRoot)
{
    ScriptedUi& u = freshUi();
    u.folders = {QStringLiteral("/home/user/Cases/"), QStringLiteral("/"), QString()};
    EXPECT_EQ(BrowseForFolder(QStringLiteral("Pick")), QStringLiteral("/home/user/Cases"));
    EXPECT_EQ(BrowseForFolder(QStringLiteral("Pick")), QStringLiteral("/"));
    EXPECT_EQ(BrowseForFolder(QStringLiteral("Pick")), QString());
}

TEST(Registry, IsFormLoadedIgnoresCaseAndFollowsUnload)
{
    freshUi();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("box")));
    Box& b = forms().get<Box>();
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("box")));
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("BOX")));
    b.Hide();
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Box")));
    Unload(b);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Box")));
    // The next reference makes a new window.
    EXPECT_NE(&forms().get<Box>(), &b);
}
}
