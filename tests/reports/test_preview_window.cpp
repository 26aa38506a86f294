// The preview window: opening, leaving by the return tag, printing, finding
// and saving as PDF, and the help documents, through the scripted seam.
#include "FileSizeLimit.h"
#include "ScriptedUi.h"

#include "app/Fitting.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/FindText.h"
#include "reports/Form15.h"
#include "reports/FormFind.h"
#include "reports/DirectPrinter.h"
#include "reports/FormVS.h"
#include "reports/HelpDocuments.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QComboBox>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <optional>

namespace {

std::vector<QString>& ShowLog()
{
    static std::vector<QString> log;
    return log;
}

// Stand-ins for the windows a preview returns to; they note when they are shown.
class LoggedForm : public VbForm {
public:
    using VbForm::VbForm;

protected:
    void showEvent(QShowEvent* e) override
    {
        VbForm::showEvent(e);
        ShowLog().push_back(Name());
    }
};
struct TestForm1 : LoggedForm {
    static constexpr const char* FormName = "Form1";
    TestForm1() : LoggedForm(QStringLiteral("Form1")) {}
};
struct TestForm3 : LoggedForm {
    static constexpr const char* FormName = "Form3";
    TestForm3() : LoggedForm(QStringLiteral("Form3")) {}
};
struct TestForm5 : LoggedForm {
    static constexpr const char* FormName = "Form5";
    TestForm5() : LoggedForm(QStringLiteral("Form5")) {}
};
struct TestForm9 : LoggedForm {
    static constexpr const char* FormName = "Form9";
    TestForm9() : LoggedForm(QStringLiteral("Form9")) {}
};
struct TestForm11 : LoggedForm {
    static constexpr const char* FormName = "Form11";
    TestForm11() : LoggedForm(QStringLiteral("Form11")) {}
};
struct TestMDIForm1 : LoggedForm {
    static constexpr const char* FormName = "MDIForm1";
    TestMDIForm1() : LoggedForm(QStringLiteral("MDIForm1"))
    {
        Picture1 = add<VbPictureBox>(CtlSpec { QStringLiteral("Picture1"), -1, { 0, 0, 3000, 600 } });
        Picture2 = add<VbPictureBox>(CtlSpec { QStringLiteral("Picture2"), -1, { 0, 0, 3000, 600 } });
    }
    VbPictureBox* Picture1;
    VbPictureBox* Picture2;
    // The toolbars as they stood when the container was shown.
    bool p1AtShow = false, p2AtShow = false, sheetVisibleAtShow = false;

protected:
    void showEvent(QShowEvent* e) override
    {
        p1AtShow = Picture1->Visible();
        p2AtShow = Picture2->Visible();
        const VbForm* sheet = forms().find(QStringLiteral("Form9"));
        const VbForm* other = forms().find(QStringLiteral("Form11"));
        sheetVisibleAtShow = (sheet && sheet->isVisible()) || (other && other->isVisible());
        LoggedForm::showEvent(e);
    }
};

void LoadReturnWindows()
{
    forms().get<TestForm1>();
    forms().get<TestForm3>();
    forms().get<TestForm5>();
    forms().get<TestForm9>();
    forms().get<TestForm11>();
    forms().get<TestMDIForm1>();
    ShowLog().clear();
}

QStringList VisibleWindows()
{
    QStringList names;
    for (VbForm* f : forms().loaded())
        if (f->isVisible())
            names << f->Name();
    names.sort();
    return names;
}

FormVS* Preview() { return static_cast<FormVS*>(forms().find(QStringLiteral("FormVS"))); }

QString DocumentText(const PreviewDocument& doc)
{
    QString text;
    for (int p = 1; p <= doc.pageCount(); ++p)
        for (const DocItem& item : doc.page(p).items)
            if (const auto* r = std::get_if<DocTextRun>(&item))
                text += r->text + QLatin1Char('|');
    return text;
}

QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A two-page document with "target" on both pages.
void WriteSample(VbPreview& vs)
{
    vs.DocFontName(QStringLiteral("Tahoma"));
    vs.DocFontSize(10);
    vs.DocParagraph(QStringLiteral("Sample report target"));
    vs.DocParagraph(QStringLiteral("second line"));
    vs.DocNewPage();
    vs.DocParagraph(QStringLiteral("page two target"));
}

class PreviewWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        u = &freshUi();
        findTextState() = {};
        SetProgramFolder(QString());
    }
    void TearDown() override
    {
        forms().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetProgramFolder(QString());
    }
    ScriptedUi* u = nullptr;
};

TEST_F(PreviewWindow, ReturnTagsShowTheirWindows)
{
    struct Case {
        const char* tag;
        QStringList shown;
        bool picture1, picture2;
    };
    const Case cases[] = {
        { "Frm5", { "Form5" }, false, false },
        { "Frm3", { "Form3" }, false, false },
        { "Frm1", { "Form1" }, false, false },
        { "Frm9", { "Form9", "MDIForm1" }, true, false },
        { "Frm11", { "Form11", "MDIForm1" }, false, true },
        { "", {}, false, false },
        { "Frm7", {}, false, false },
        { "frm5", {}, false, false }, // tags are compared exactly
    };
    for (const Case& c : cases) {
        freshUi();
        LoadReturnWindows();
        auto& mdi = forms().get<TestMDIForm1>();
        mdi.Picture1->setVisible(!c.picture1);
        mdi.Picture2->setVisible(!c.picture2);
        ShowPreviewReturnForm(QString::fromLatin1(c.tag));
        EXPECT_EQ(VisibleWindows(), c.shown) << c.tag;
        if (c.shown.contains(QStringLiteral("MDIForm1"))) {
            // Toolbars and sheet first, then the container.
            EXPECT_EQ(mdi.Picture1->Visible(), c.picture1) << c.tag;
            EXPECT_EQ(mdi.Picture2->Visible(), c.picture2) << c.tag;
            EXPECT_EQ(mdi.p1AtShow, c.picture1) << c.tag;
            EXPECT_EQ(mdi.p2AtShow, c.picture2) << c.tag;
            EXPECT_TRUE(mdi.sheetVisibleAtShow) << c.tag;
        }
    }
    // A window that is not loaded is not shown, and nothing fails.
    freshUi();
    ShowPreviewReturnForm(QStringLiteral("Frm9"));
    ShowPreviewReturnForm(QStringLiteral("Frm5"));
    EXPECT_TRUE(VisibleWindows().isEmpty());
}

TEST_F(PreviewWindow, OpeningSetsTheKindsMarginsAndTag)
{
    struct Case {
        PreviewKind kind;
        double left, right, top, bottom;
        const char* tag;
    };
    const Case cases[] = {
        { PreviewKind::ChildSupportReport, 700, 720, 360, 300, "Frm5" },
        { PreviewKind::AlimonyReport, 700, 720, 360, 300, "Frm3" },
        { PreviewKind::HelpDocument, 720, 720, 720, 300, "Frm1" },
        { PreviewKind::ChildSupportOrder, 760, 500, 500, 300, "Frm9" }, // the window's own
        { PreviewKind::SpousalSupportOrder, 760, 500, 500, 300, "Frm11" },
    };
    for (const Case& c : cases) {
        freshUi();
        double startX = -1, startY = -1;
        FormVS& vs = OpenPreview(c.kind, [&](VbPreview& doc) {
            startX = doc.DocX();
            startY = doc.DocY();
            WriteSample(doc);
            doc.DocEnd(); // the report writers end the document themselves
        });
        EXPECT_TRUE(vs.isVisible());
        EXPECT_EQ(shared().PreviewReturnForm, QString::fromLatin1(c.tag));
        EXPECT_DOUBLE_EQ(vs.VS->DocMarginLeft(), c.left);
        EXPECT_DOUBLE_EQ(vs.VS->DocMarginRight(), c.right);
        EXPECT_DOUBLE_EQ(vs.VS->DocMarginTop(), c.top);
        EXPECT_DOUBLE_EQ(vs.VS->DocMarginBottom(), c.bottom);
        EXPECT_DOUBLE_EQ(startX, c.left); // the body starts at the margins
        EXPECT_DOUBLE_EQ(startY, c.top);
        EXPECT_TRUE(vs.VS->DocPreviewMode());
        EXPECT_TRUE(vs.VS->DocEnded());
        EXPECT_EQ(vs.VS->pageCount(), 2);
        EXPECT_EQ(vs.VS->DocPreviewPage(), 1);
        EXPECT_EQ(vs.VS->BackColor(), Colors::White);
    }
}

TEST_F(PreviewWindow, TheSecondPassOfAnOrderReplacesTheFirst)
{
    FormVS& vs = OpenPreviewWindow(false);
    EXPECT_FALSE(vs.isVisible());
    WritePreviewDocument(vs, PreviewKind::ChildSupportOrder, [](VbPreview& d) {
        d.DocParagraph(QStringLiteral("first pass"));
        d.DocNewPage();
        d.DocParagraph(QStringLiteral("first pass page 2"));
    });
    vs.Show();
    WritePreviewDocument(vs, PreviewKind::ChildSupportOrder, [](VbPreview& d) { d.DocParagraph(QStringLiteral("second pass")); });
    EXPECT_TRUE(vs.isVisible());
    EXPECT_EQ(vs.VS->pageCount(), 1);
    EXPECT_EQ(DocumentText(*vs.VS), QStringLiteral("second pass|"));
    EXPECT_EQ(vs.VS->DocTextMode(), 0);
}

// Leaving the preview puts the scales where a normal fitting leaves them:
// the screen's (1024 x 768 against 800 x 600: 1.28) times "MonAdj".
TEST_F(PreviewWindow, LeavingUnloadsAndRestoresTheScales)
{
    struct Case {
        const char* name;
        const char* monAdj;
        bool closeBox;
        bool savePdf; // a PDF saved first fits the notice with the adjustment
        float scale;
    };
    const Case cases[] = {
        { "exit", "0.8", false, false, 1.28f * 0.8f },
        { "close box", "0.8", true, false, 1.28f * 0.8f },
        { "exit after a save", "0.8", false, true, 1.28f * 0.8f },
        { "close box after a save", "0.8", true, true, 1.28f * 0.8f },
        { "exit, no adjustment", "1", false, false, 1.28f },
        { "exit, adjustment out of range", "0.3", false, true, 1.28f },
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        ScriptedUi& s = freshUi();
        s.screenInfo = { 1024, 768, 96, 96 };
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(c.monAdj));
        LoadReturnWindows();
        FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);
        EXPECT_FLOAT_EQ(shared().HorizontalScale, 1.28f) << c.name; // the preview is fitted without it
        if (c.savePdf) {
            s.fileNames.push_back(dir.filePath(QStringLiteral("x.pdf")));
            vs.SaveAsPDFile->click();
            auto* notice = static_cast<Form15*>(forms().find(QStringLiteral("Form15")));
            ASSERT_NE(notice, nullptr) << c.name;
            notice->OK->click();
        }
        ShowLog().clear();
        if (c.closeBox)
            vs.close();
        else
            vs.Exit->click();
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormVS"))) << c.name;
        EXPECT_NEAR(shared().HorizontalScale, c.scale, 1e-5) << c.name;
        EXPECT_NEAR(shared().VerticalScale, c.scale, 1e-5) << c.name;
        EXPECT_NEAR(shared().FontScale, c.scale, 1e-5) << c.name;
        EXPECT_EQ(VisibleWindows(), QStringList { QStringLiteral("Form1") }) << c.name;
    }
    // The next opening gets a new window with a new document.
    freshUi();
    FormVS& again = OpenPreview(PreviewKind::HelpDocument, [](VbPreview& d) { d.DocParagraph(QStringLiteral("new")); });
    EXPECT_EQ(DocumentText(*again.VS), QStringLiteral("new|"));
}

TEST_F(PreviewWindow, FindFirstNextAndNotFound)
{
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);
    vs.VS->DocPenWidth(10);
    vs.VS->DocPenColor(0x00FF00);
    vs.VS->DocPenStyle(2);
    vs.VS->DocFillStyle(0);
    bool ran = false;
    u->modalActions.push_back([&](VbForm& form) {
        ran = true;
        auto& find = static_cast<FormFind&>(form);
        EXPECT_DOUBLE_EQ(vs.VS->DocPenWidth(), 50); // the highlight pen while the dialog is up
        EXPECT_EQ(vs.VS->DocPenColor(), 200u);
        EXPECT_EQ(vs.VS->DocPenStyle(), 0);
        EXPECT_EQ(vs.VS->DocFillStyle(), 1);
        find.txtFind->setText(QStringLiteral("target"));
        find.btnFind[0]->click();
        EXPECT_EQ(findTextState().FindPage, 1);
        EXPECT_EQ(vs.VS->page(1).overlay.size(), 1u);
        find.btnFind[1]->click();
        EXPECT_EQ(findTextState().FindPage, 2);
        EXPECT_EQ(vs.VS->DocPreviewPage(), 2);
        EXPECT_TRUE(vs.VS->page(1).overlay.empty());
        EXPECT_EQ(vs.VS->page(2).overlay.size(), 1u);
        find.btnFind[1]->click(); // no more: "Not Found", and the next search starts on page 1
        EXPECT_EQ(findTextState().FindPage, 0);
        ASSERT_EQ(u->infoBoxes.size(), 1u);
        EXPECT_EQ(u->infoBoxes[0].first, QStringLiteral("Not Found"));
        EXPECT_EQ(u->infoBoxes[0].second, QStringLiteral("Cannot find the string ' target ' in the document. "));
        find.btnFind[1]->click();
        EXPECT_EQ(findTextState().FindPage, 1);
        EXPECT_EQ(vs.VS->DocPreviewPage(), 1);
        find.Exit->click();
    });
    vs.Findtxt->click();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormFind")));
    EXPECT_TRUE(vs.VS->page(1).overlay.empty()); // Exit takes the highlight away
    EXPECT_DOUBLE_EQ(vs.VS->DocPenWidth(), 10); // and the pen is put back
    EXPECT_EQ(vs.VS->DocPenColor(), 0x00FF00u);
    EXPECT_EQ(vs.VS->DocPenStyle(), 2);
    EXPECT_EQ(vs.VS->DocFillStyle(), 0);
}

// The dialog stands over the page: a hit it would cover (here at the top
// right, where the dialog first stands) is shown with the dialog moved off it.
TEST_F(PreviewWindow, FindMovesItsDialogOffTheHit)
{
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, [](VbPreview& d) {
        d.DocFontName(QStringLiteral("Tahoma"));
        d.DocFontSize(10);
        d.DocX(9000);
        d.DocY(900);
        d.DocText(QStringLiteral("target"));
    });
    QCoreApplication::processEvents();
    bool ran = false;
    u->modalActions.push_back([&](VbForm& form) {
        ran = true;
        auto& find = static_cast<FormFind&>(form);
        find.show();
        QCoreApplication::processEvents();
        find.txtFind->setText(QStringLiteral("target"));
        find.btnFind[0]->click();
        ASSERT_EQ(findTextState().FindPage, 1);
        const QRectF found(QPointF(vs.VS->DocFoundLeft(), vs.VS->DocFoundTop()),
            QPointF(vs.VS->DocFoundRight(), vs.VS->DocFoundBottom()));
        const QRect onScreen = vs.VS->view()->globalRectOf(found);
        EXPECT_FALSE(find.frameGeometry().intersects(onScreen))
            << "dialog " << find.frameGeometry().x() << "," << find.frameGeometry().y() << " "
            << find.frameGeometry().width() << "x" << find.frameGeometry().height() << "; hit " << onScreen.x() << ","
            << onScreen.y() << " " << onScreen.width() << "x" << onScreen.height();
        // Still over the preview, where it can be reached.
        EXPECT_TRUE(QRect(vs.VS->view()->mapToGlobal(QPoint(0, 0)), vs.VS->view()->size()).contains(find.frameGeometry()));
        find.Exit->click();
    });
    vs.Findtxt->click();
    EXPECT_TRUE(ran);
}

TEST_F(PreviewWindow, ClosingFindByItsCloseBoxTakesTheHighlightAway)
{
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);
    u->modalActions.push_back([&](VbForm& form) {
        auto& find = static_cast<FormFind&>(form);
        find.txtFind->setText(QStringLiteral("target"));
        find.btnFind[0]->click();
        ASSERT_EQ(vs.VS->page(1).overlay.size(), 1u);
        find.close();
    });
    vs.Findtxt->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormFind")));
    EXPECT_TRUE(vs.VS->page(1).overlay.empty());

    // The place of the search outlives the preview: Find Next in a new one
    // goes on from page 1's hit to page 2.
    vs.Exit->click();
    FormVS& second = OpenPreview(PreviewKind::HelpDocument, WriteSample);
    u->modalActions.push_back([&](VbForm& form) {
        auto& find = static_cast<FormFind&>(form);
        find.txtFind->setText(QStringLiteral("target"));
        find.btnFind[1]->click();
        EXPECT_EQ(findTextState().FindPage, 2);
        find.Exit->click();
    });
    second.Findtxt->click();
}

// A key pressed and released on a widget as a person would: the press goes
// up to the window when the widget leaves it alone.
void PressKey(QWidget* w, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

TEST_F(PreviewWindow, EnterInTheFindBoxFindsFirstThenNextAndEscLeavesLikeExit)
{
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, [](VbPreview& d) {
        WriteSample(d);
        d.DocParagraph(QStringLiteral("target twice: target"));
    });
    bool ran = false;
    u->modalActions.push_back([&](VbForm& form) {
        ran = true;
        auto& find = static_cast<FormFind&>(form);
        QWidget* box = find.txtFind->edit();
        find.txtFind->setText(QStringLiteral("target"));
        struct Step {
            int page;
            int hitOnPage; // 0 the first hit of the page in reading order
        };
        // Page 1 has one hit; page 2 three, two of them on one row.
        const Step steps[] = { { 1, 0 }, { 2, 0 }, { 2, 1 }, { 2, 2 } };
        double lastTop = -1, lastLeft = -1;
        int n = 0;
        for (const Step& s : steps) {
            PressKey(box, Qt::Key_Return, QStringLiteral("\r"));
            ++n;
            EXPECT_EQ(findTextState().FindPage, s.page) << "Enter " << n;
            EXPECT_EQ(vs.VS->DocPreviewPage(), s.page) << "Enter " << n;
            if (s.hitOnPage > 0) { // in reading order after the last one
                EXPECT_TRUE(vs.VS->DocFoundTop() > lastTop
                    || (vs.VS->DocFoundTop() == lastTop && vs.VS->DocFoundLeft() > lastLeft))
                    << "Enter " << n;
            }
            lastTop = vs.VS->DocFoundTop();
            lastLeft = vs.VS->DocFoundLeft();
        }
        EXPECT_TRUE(u->infoBoxes.empty());
        EXPECT_EQ(find.txtFind->Text(), QStringLiteral("target")); // Enter typed nothing
        // A new text starts again from the top.
        find.txtFind->setText(QStringLiteral("line"));
        PressKey(box, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(findTextState().FindPage, 1);
        EXPECT_EQ(vs.VS->page(1).overlay.size(), 1u);
        PressKey(box, Qt::Key_Escape, QStringLiteral("\x1b"));
    });
    vs.Findtxt->click();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormFind")));
    EXPECT_TRUE(vs.VS->page(1).overlay.empty()); // Esc takes the highlight away as Exit does
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("FormVS")));
}

TEST_F(PreviewWindow, SaveAsPdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);

    // Cancelled: nothing written, nothing said.
    vs.SaveAsPDFile->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form15")));
    EXPECT_TRUE(u->messages.empty());
    ASSERT_EQ(u->fileRequests.size(), 1u);
    const FileDialogRequest& r = u->fileRequests[0];
    EXPECT_EQ(r.filter, QStringLiteral("Portable Document File (PDF)|*.pdf"));
    EXPECT_EQ(r.defaultExtension, QStringLiteral("pdf"));
    EXPECT_TRUE(r.overwritePrompt);
    // Nothing chosen yet and no data folder stored: the program's own, made for it.
    EXPECT_EQ(r.initialDir, QDir(u->documentsFolder()).filePath(QStringLiteral("Alm Data")));
    EXPECT_TRUE(QDir(r.initialDir).exists());
    EXPECT_TRUE(r.fileName.isEmpty());

    u->fileNames.push_back(path);
    vs.SaveAsPDFile->click();
    auto* notice = static_cast<Form15*>(forms().find(QStringLiteral("Form15")));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->Label1->Visible());
    EXPECT_TRUE(notice->OK->Visible());
    EXPECT_EQ(notice->Caption(), QStringLiteral("SAVING IMAGE"));
    notice->OK->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form15")));
    EXPECT_TRUE(u->messages.empty());

    const QString info = RunTool(QStringLiteral("pdfinfo"), { path });
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
    const QString text = RunTool(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    EXPECT_TRUE(text.contains(QStringLiteral("Sample report target"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("page two target"))) << text.toStdString();

    // A file that cannot be written: the notice goes and a message names the file.
    const QString bad = dir.filePath(QStringLiteral("missing-folder/report.pdf"));
    u->fileNames.push_back(bad);
    vs.SaveAsPDFile->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form15")));
    ASSERT_EQ(u->messages.size(), 1u);
    EXPECT_TRUE(u->messages[0].text.contains(QDir::toNativeSeparators(bad))) << u->messages[0].text.toStdString();
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("FormVS")));
}

// The notice comes up, and takes the keyboard, while its OK is hidden; once
// the file is written and OK shows, Enter closes it. OK held no focus, so
// Enter and Space did nothing until a Tab.
TEST_F(PreviewWindow, EnterClosesTheSavingNoticeOnceTheFileIsWritten)
{
    QTemporaryDir dir;
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);
    u->fileNames.push_back(dir.filePath(QStringLiteral("report.pdf")));
    bool activated = false;
    u->duringWait = [&activated]() {
        auto* notice = forms().find(QStringLiteral("Form15"));
        if (activated || !notice || !notice->isVisible()) return;
        activated = true;
        notice->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(notice));
    };
    vs.SaveAsPDFile->click();
    u->duringWait = nullptr;
    ASSERT_TRUE(activated);
    auto* notice = static_cast<Form15*>(forms().find(QStringLiteral("Form15")));
    ASSERT_NE(notice, nullptr);
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, notice->OK->widget());
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form15")));
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("FormVS")));
}

// The notice belongs to the preview: a window of it, and gone with it when
// the user leaves the preview without pressing OK, never left behind the
// window the preview returns to.
TEST_F(PreviewWindow, LeavingThePreviewTakesTheSavingNoticeWithIt)
{
    QTemporaryDir dir;
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);
    u->fileNames.push_back(dir.filePath(QStringLiteral("report.pdf")));
    vs.SaveAsPDFile->click();
    auto* notice = static_cast<Form15*>(forms().find(QStringLiteral("Form15")));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->isWindow());
    EXPECT_EQ(notice->parentWidget(), &vs);
    vs.Exit->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormVS")));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form15")));
}

TEST_F(PreviewWindow, SaveAsPdfStartsInTheDataFolder)
{
    QTemporaryDir data, elsewhere;
    struct Case {
        const char* name;
        QString fileSaveDefault;
        QString dataLoc;
        QString initialDir;
        QString dataFolder;
    };
    const QString gone = data.filePath(QStringLiteral("no-such-folder"));
    // An empty start: the program's own data folder in the documents folder.
    // Before any file is chosen the last location is the data folder.
    const Case cases[] = {
        { "user default", QStringLiteral("UserDefault"), data.path(), data.path(), data.path() },
        { "user default, folder gone", QStringLiteral("UserDefault"), gone, QString(), gone },
        { "windows default", QStringLiteral("WindowsDefault"), data.path(), data.path(), QStringLiteral("unchanged") },
        { "no setting", QString(), data.path(), data.path(), QStringLiteral("unchanged") },
    };
    const QString workingFolder = QDir::currentPath();
    for (const Case& c : cases) {
        ScriptedUi& s = freshUi();
        shared().DataFolder = QStringLiteral("unchanged");
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("FileSaveDefault"), c.fileSaveDefault);
        SaveSetting(Prefs::DataApp, Prefs::Section, QStringLiteral("DataLoc"), c.dataLoc);
        FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);
        const QString chosen = elsewhere.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(c.name)));
        s.fileNames.push_back(chosen);
        vs.SaveAsPDFile->click();
        ASSERT_EQ(s.fileRequests.size(), 1u) << c.name;
        const QString start = c.initialDir.isEmpty() ? QDir(s.documentsFolder()).filePath(QStringLiteral("Alm Data")) : c.initialDir;
        EXPECT_EQ(s.fileRequests[0].initialDir, start) << c.name;
        EXPECT_EQ(shared().DataFolder, c.dataFolder) << c.name; // even though another folder was chosen
        EXPECT_EQ(QDir::currentPath(), workingFolder) << c.name;
        EXPECT_TRUE(QFile::exists(chosen)) << c.name;
        EXPECT_FALSE(QDir(gone).exists()) << c.name;
        // The next dialog: the data folder again, or where the PDF went.
        vs.SaveAsPDFile->click();
        ASSERT_EQ(s.fileRequests.size(), 2u) << c.name;
        EXPECT_EQ(s.fileRequests[1].initialDir,
            c.fileSaveDefault == QStringLiteral("UserDefault") ? start : elsewhere.path()) << c.name;
    }
}

TEST_F(PreviewWindow, PrintGoesToTheCurrentPrinter)
{
    QTemporaryDir dir;
    u->pdfPath = dir.filePath(QStringLiteral("printed.pdf"));
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);

    u->printerDialogAnswers.push_back(false); // cancelled: nothing printed, nothing said
    vs.PrintDocument->click();
    EXPECT_FALSE(QFile::exists(u->pdfPath));
    EXPECT_TRUE(u->messages.empty());

    vs.PrintDocument->click();
    ASSERT_TRUE(QFile::exists(u->pdfPath));
    const QString text = RunTool(QStringLiteral("pdftotext"), { u->pdfPath, QStringLiteral("-") });
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("page two target")));
    EXPECT_FALSE(vs.VS->DocPrintFlag());
    EXPECT_TRUE(u->messages.empty());

    // A printer that fails says so and names it: the PDF file by its name and folder.
    const QString broken = dir.filePath(QStringLiteral("no-folder/printer.pdf"));
    u->printer().setOutputFileName(broken);
    vs.PrintDocument->click();
    ASSERT_EQ(u->messages.size(), 1u);
    EXPECT_TRUE(u->messages[0].text.contains(
        QStringLiteral("\"printer.pdf\" in the folder ") + QDir::toNativeSeparators(dir.filePath(QStringLiteral("no-folder")))))
        << u->messages[0].text.toStdString();
}

// Fault mended: "Print This Document" to a PDF file that could not be written
// (a full disk, a folder gone) said "could not be printed on the printer
// \"/home/.../Doe report.pdf\": a new page could not be started", a file
// called a printer and a cause that was not the one, with nothing to do
// next; a direct printout in the same plight names the file and its folder
// and what to check. The preview now says what the direct printouts say. A
// range of pages past the document's end is the user's choice, said without
// calling the file a printer.
TEST_F(PreviewWindow, PrintFailuresAreSaidAsTheDirectPrintoutsSayThem)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QString pdf; // the printer's file
        std::optional<rlim_t> diskRoom; // bytes a file may take
        int from, to; // pages chosen in the dialog, 0: all
        bool asDirect; // said as a direct printout says it
        QString said; // part of the message
    };
    const QString missing = dir.filePath(QStringLiteral("gone/Doe report.pdf"));
    const QString full = dir.filePath(QStringLiteral("Doe report.pdf"));
    const Case cases[] = {
        { "folder gone", missing, std::nullopt, 0, 0, true,
            QStringLiteral("\"Doe report.pdf\" in the folder ") + QDir::toNativeSeparators(dir.filePath(QStringLiteral("gone"))) },
        { "disk full", full, 600, 0, 0, true,
            QStringLiteral("\"Doe report.pdf\" in the folder ") + QDir::toNativeSeparators(dir.path()) },
        { "pages past the end", full, std::nullopt, 3, 4, false,
            QStringLiteral("it has no page 3, only 2 pages. Please print it again and choose pages from 1 to 2.") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        u = &freshUi();
        QFile::remove(c.pdf);
        u->printer().setOutputFileName(c.pdf);
        FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);
        std::optional<FileSizeLimit> room;
        if (c.diskRoom)
            room.emplace(*c.diskRoom);
        ScriptedUi& s = *u;
        s.asDialogCloses = [&s, &c] {
            if (c.from > 0) {
                s.printer().setPrintRange(QPrinter::PageRange);
                s.printer().setFromTo(c.from, c.to);
            }
        };
        vs.PrintDocument->click();
        s.asDialogCloses = nullptr;
        ASSERT_EQ(s.messages.size(), 1u);
        const ShownMessage preview = s.messages[0];
        EXPECT_TRUE(preview.text.contains(c.said)) << preview.text.toStdString();
        EXPECT_FALSE(preview.text.contains(QStringLiteral("printer \""))) << preview.text.toStdString();
        if (!c.asDirect)
            continue;
        s.messages.clear();
        s.printer().setOutputFileName(c.pdf);
        EXPECT_FALSE(PrintWithDialog(nullptr, [] {
            Printer().Print(QStringLiteral("A line of the printout"));
            Printer().EndDoc();
        }));
        ASSERT_EQ(s.messages.size(), 1u);
        EXPECT_EQ(preview.text.toStdString(), s.messages[0].text.toStdString());
        EXPECT_EQ(preview.title.toStdString(), s.messages[0].title.toStdString());
    }
}

// The pages chosen when another document was printed (3 to 5 of the manual)
// are not what the next print dialog offers: it opens on all the pages.
TEST_F(PreviewWindow, PrintOffersAllPagesWhateverAnEarlierPrintChose)
{
    QTemporaryDir dir;
    u->pdfPath = dir.filePath(QStringLiteral("printed.pdf"));
    u->printer().setPrintRange(QPrinter::PageRange);
    u->printer().setFromTo(3, 5);
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);
    vs.PrintDocument->click();
    EXPECT_TRUE(u->messages.empty()) << u->messages.front().text.toStdString();
    ASSERT_TRUE(QFile::exists(u->pdfPath));
    const QString text = RunTool(QStringLiteral("pdftotext"), { u->pdfPath, QStringLiteral("-") });
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2) << text.toStdString();
    EXPECT_EQ(u->printer().printRange(), QPrinter::AllPages);
}

// The wheel reads through a document as PgDn does: on to the next page at a
// page's foot, back at its top, and on a whole page, which has nothing to
// scroll, page by page. Small touchpad steps turn a page once they make a
// notch.
TEST_F(PreviewWindow, TheWheelReadsOnAcrossPages)
{
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, [](VbPreview& d) {
        for (int p = 1; p <= 3; ++p) {
            if (p > 1)
                d.DocNewPage();
            d.DocParagraph(QStringLiteral("page %1").arg(p));
        }
    });
    vs.resize(1024, 768);
    QCoreApplication::processEvents();
    auto* area = vs.VS->view()->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    QScrollBar* bar = area->verticalScrollBar();
    const auto turn = [&](int delta, int times = 1) {
        for (int n = 0; n < times; ++n) {
            QWheelEvent e(QPointF(100, 100), area->viewport()->mapToGlobal(QPointF(100, 100)), QPoint(),
                QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(area->viewport(), &e);
        }
    };
    const auto where = [&] { return std::pair { vs.VS->DocPreviewPage(), bar->value() }; };

    ASSERT_GT(bar->maximum(), 0); // "Page Width": the page is taller than the view
    turn(-120);
    EXPECT_EQ(where().first, 1); // within the page first
    EXPECT_GT(where().second, 0);
    turn(-120, 200);
    EXPECT_EQ(where(), (std::pair { 3, bar->maximum() })) << "each page's foot leads on to the next";
    for (int n = 0; n < 50 && bar->value() > 0; ++n)
        turn(120);
    EXPECT_EQ(where(), (std::pair { 3, 0 }));
    turn(120);
    EXPECT_EQ(where(), (std::pair { 2, bar->maximum() })) << "back to the foot of the page before";
    turn(120, 200);
    EXPECT_EQ(where(), (std::pair { 1, 0 }));

    auto* zoom = vs.VS->view()->findChild<QComboBox*>();
    ASSERT_NE(zoom, nullptr);
    zoom->setCurrentIndex(zoom->findText(QStringLiteral("Whole Page")));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->maximum(), 0);
    turn(-120);
    EXPECT_EQ(vs.VS->DocPreviewPage(), 2);
    turn(-40, 2);
    EXPECT_EQ(vs.VS->DocPreviewPage(), 2) << "two thirds of a notch";
    turn(-40);
    EXPECT_EQ(vs.VS->DocPreviewPage(), 3);
    turn(-120); // the last page stays
    EXPECT_EQ(vs.VS->DocPreviewPage(), 3);
    turn(120);
    EXPECT_EQ(vs.VS->DocPreviewPage(), 2);
}

// Reading a long document from the keyboard: PgDn and PgUp scroll through a
// page and on into the next or previous one, Ctrl with them turns the page,
// Home and End go to the first and last page. At "Page Width" the page is
// never wider than the view.
TEST_F(PreviewWindow, PageKeysReadOnAcrossPages)
{
    for (const ScreenInfo screen : { ScreenInfo { 1024, 768, 96, 96 }, ScreenInfo { 1920, 1080, 96, 96 } }) {
        ScriptedUi& s = freshUi();
        s.screenInfo = screen;
        FormVS& vs = OpenPreview(PreviewKind::HelpDocument, [](VbPreview& d) {
            for (int p = 1; p <= 3; ++p) {
                if (p > 1)
                    d.DocNewPage();
                d.DocParagraph(QStringLiteral("page %1").arg(p));
            }
        });
        vs.resize(screen.widthPixels, screen.heightPixels);
        QCoreApplication::processEvents();
        auto* area = vs.VS->view()->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        QScrollBar* bar = area->verticalScrollBar();
        const auto where = [&] { return std::pair { vs.VS->DocPreviewPage(), bar->value() }; };
        const auto press = [&](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QKeyEvent e(QEvent::KeyPress, key, mods);
            QApplication::sendEvent(area, &e);
        };
        const QString at = QStringLiteral("%1x%2").arg(screen.widthPixels).arg(screen.heightPixels);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << at.toStdString();
        ASSERT_GT(bar->maximum(), 0) << at.toStdString(); // the page is taller than the view

        press(Qt::Key_PageDown); // within the page first
        EXPECT_EQ(where().first, 1) << at.toStdString();
        EXPECT_GT(where().second, 0) << at.toStdString();
        for (int n = 0; n < 20 && bar->value() < bar->maximum(); ++n)
            press(Qt::Key_PageDown);
        press(Qt::Key_PageDown); // at the foot: on to the next page's top
        EXPECT_EQ(where(), (std::pair { 2, 0 })) << at.toStdString();
        press(Qt::Key_PageUp); // at the top: back to the foot of the page before
        EXPECT_EQ(where(), (std::pair { 1, bar->maximum() })) << at.toStdString();
        press(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(where(), (std::pair { 2, 0 })) << at.toStdString();
        press(Qt::Key_End);
        EXPECT_EQ(where(), (std::pair { 3, 0 })) << at.toStdString();
        for (int n = 0; n < 20 && bar->value() < bar->maximum(); ++n)
            press(Qt::Key_PageDown);
        press(Qt::Key_PageDown); // the last page's foot stays put
        EXPECT_EQ(where(), (std::pair { 3, bar->maximum() })) << at.toStdString();
        press(Qt::Key_Home);
        EXPECT_EQ(where(), (std::pair { 1, 0 })) << at.toStdString();
        press(Qt::Key_PageUp); // the first page's top stays put
        EXPECT_EQ(where(), (std::pair { 1, 0 })) << at.toStdString();

        // After a zoom is chosen from its list the keys turn pages again, not zooms.
        auto* zoom = vs.VS->view()->findChild<QComboBox*>();
        ASSERT_NE(zoom, nullptr);
        vs.activateWindow();
        QApplication::setActiveWindow(&vs);
        zoom->setFocus();
        zoom->setCurrentIndex(1);
        emit zoom->activated(1);
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &end);
        EXPECT_EQ(zoom->currentText().toStdString(), "Whole Page") << at.toStdString();
        EXPECT_EQ(vs.VS->DocPreviewPage(), 3) << at.toStdString();
        vs.Exit->click();
    }
}

// The page buttons take Enter as every command button does: Tab reached
// them, but only Space turned the page, and Enter on "Next page" did nothing.
TEST_F(PreviewWindow, EnterOnAPageButtonTurnsThePage)
{
    ScriptedUi& s = freshUi();
    s.screenInfo = ScreenInfo { 1024, 768, 96, 96 };
    FormVS& vs = OpenPreview(PreviewKind::HelpDocument, [](VbPreview& d) {
        for (int p = 1; p <= 3; ++p) {
            if (p > 1)
                d.DocNewPage();
            d.DocParagraph(QStringLiteral("page %1").arg(p));
        }
    });
    vs.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vs));
    const auto button = [&](const char* tip) -> QToolButton* {
        for (auto* b : vs.VS->view()->findChildren<QToolButton*>())
            if (b->toolTip() == QLatin1String(tip))
                return b;
        return nullptr;
    };
    struct Case {
        const char* tip;
        Qt::Key key;
        int from, to;
    };
    for (const Case c : { Case { "Next page", Qt::Key_Return, 1, 2 }, Case { "Last page", Qt::Key_Enter, 1, 3 },
             Case { "Previous page", Qt::Key_Return, 3, 2 }, Case { "First page", Qt::Key_Enter, 3, 1 } }) {
        vs.VS->view()->showPage(c.from);
        QToolButton* b = button(c.tip);
        ASSERT_NE(b, nullptr) << c.tip;
        b->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(b->hasFocus()) << c.tip;
        QTest::keyClick(b, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(vs.VS->DocPreviewPage(), c.to) << c.tip;
    }
    vs.Exit->click();
}

// The preview opens with the keyboard on the page: PgDn, the arrows and End
// read the document at once, as they did only after a click on the page or
// two Tabs; the first Tab went to the zoom list, where PgDn changed the zoom.
TEST_F(PreviewWindow, ThePageHasTheKeysAsThePreviewOpens)
{
    struct Case {
        int key;
        bool turnsThePage; // else it scrolls the first page
    };
    for (const Case c : { Case { Qt::Key_PageDown, false }, Case { Qt::Key_Down, false }, Case { Qt::Key_End, true } }) {
        ScriptedUi& s = freshUi();
        s.screenInfo = ScreenInfo { 1024, 768, 96, 96 };
        FormVS& vs = OpenPreview(PreviewKind::HelpDocument, [](VbPreview& d) {
            d.DocParagraph(QStringLiteral("page 1"));
            d.DocNewPage();
            d.DocParagraph(QStringLiteral("page 2"));
        });
        vs.resize(1024, 768);
        vs.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&vs));
        auto* area = vs.VS->view()->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        QScrollBar* bar = area->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0); // the page is taller than the view
        ASSERT_NE(QApplication::focusWidget(), nullptr) << c.key;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(c.key));
        EXPECT_EQ(vs.VS->DocPreviewPage(), c.turnsThePage ? 2 : 1) << c.key;
        if (!c.turnsThePage) {
            EXPECT_GT(bar->value(), 0) << c.key;
        }
        auto* zoom = vs.VS->view()->findChild<QComboBox*>();
        ASSERT_NE(zoom, nullptr);
        EXPECT_EQ(zoom->currentText().toStdString(), "Page Width") << c.key;
        vs.Exit->click();
    }
}

TEST_F(PreviewWindow, HelpDocumentsFromTheProgramFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALLYRA_REPORTS_DATA "/help_fixture.rtf"), folder.filePath(QStringLiteral("2025MCSFM.rtf"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALLYRA_REPORTS_DATA "/help_fixture.rtf"), folder.filePath(QStringLiteral("2025MCSFSup.rtf"))));
    SetProgramFolder(folder.path());

    struct Case {
        const char* name;
        void (*command)();
    };
    for (const Case c : { Case { "MCSFM", MCSFM }, Case { "MCSFMSup", MCSFMSup } }) {
        freshUi();
        SetProgramFolder(folder.path());
        forms().get<TestForm1>().Show();
        shared().PreviewReturnForm = QStringLiteral("Frm5");
        c.command();
        FormVS* vs = Preview();
        ASSERT_NE(vs, nullptr) << c.name;
        EXPECT_TRUE(vs->isVisible()) << c.name;
        EXPECT_TRUE(forms().find(QStringLiteral("Form1"))->isVisible()) << c.name; // stays under the preview
        EXPECT_EQ(shared().PreviewReturnForm, QStringLiteral("Frm1")) << c.name;
        EXPECT_DOUBLE_EQ(vs->VS->DocMarginLeft(), 720);
        EXPECT_DOUBLE_EQ(vs->VS->DocMarginRight(), 720);
        EXPECT_DOUBLE_EQ(vs->VS->DocMarginTop(), 720);
        EXPECT_DOUBLE_EQ(vs->VS->DocMarginBottom(), 300);
        // Every paragraph keeps its first word although its line begins
        // right after the "\par" that ends the line before.
        EXPECT_EQ(DocumentText(*vs->VS),
            QString::fromUtf8("Formula Manual|Section 1.01|Purpose|The caf\xC3\xA9 rule \xE2\x80\x94 one line.|Closing words|"))
            << c.name;
        const auto& first = std::get<DocTextRun>(vs->VS->page(1).items.front());
        EXPECT_DOUBLE_EQ(first.x, 720);
        EXPECT_TRUE(first.font.bold);
        EXPECT_DOUBLE_EQ(first.font.size, 14);
        vs->Exit->click();
        EXPECT_TRUE(forms().find(QStringLiteral("Form1"))->isVisible());
    }
}

TEST_F(PreviewWindow, AMissingHelpDocumentIsNamedAndOpensNoPreview)
{
    QTemporaryDir folder;
    SetProgramFolder(folder.path());
    UserManual();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormVS")));
    ASSERT_EQ(u->messages.size(), 1u);
    EXPECT_TRUE(u->messages[0].text.contains(QStringLiteral("Rivavuzu_Rizi_Dovudu.riv"))) << u->messages[0].text.toStdString();
    EXPECT_TRUE(u->messages[0].text.contains(QStringLiteral("not installed")));

    // An empty copy of the State's manual is no copy: the command says where the State publishes it.
    QFile empty(folder.filePath(QStringLiteral("2025MCSFM.rtf")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    MCSFM();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormVS")));
    ASSERT_EQ(u->messages.size(), 2u);
    EXPECT_TRUE(u->messages[1].text.contains(QStringLiteral("courts.michigan.gov")));
}

// A file saved under a document's name that holds no text (the State's PDF,
// a word processor's own format) or cannot be read opens no preview: the
// message names it. Shown, a PDF filled hundreds of pages with its bytes.
// Rich and plain text still open the preview.
TEST_F(PreviewWindow, AHelpDocumentThatIsNotTextIsNamedAndOpensNoPreview)
{
    struct Case {
        const char* name;
        QByteArray bytes; // empty: a folder under the file's name
        bool shown;
    };
    const Case cases[] = {
        { "a PDF", QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Filter /FlateDecode >>\nstream\nx\x9C\x03\x02\x1B\x05"), false },
        { "a zipped document", QByteArray("PK\x03\x04\x14\x00\x06\x00", 8), false },
        { "a folder", QByteArray(), false },
        { "rich text", QByteArray("{\\rtf1 Rich words\\par}"), true },
        { "plain text", QByteArray("Plain words\r\n\tand a tab\f\x1A"), true },
    };
    struct Command {
        const char* fileName;
        void (*command)();
    };
    const Command commands[] = { { "Rivavuzu_Rizi_Dovudu.riv", UserManual }, { "2025MCSFM.rtf", MCSFM },
        { "2025MCSFSup.rtf", MCSFMSup } };
    for (const Case& c : cases)
        for (const Command& k : commands) {
            u = &freshUi();
            QTemporaryDir folder;
            SetProgramFolder(folder.path());
            const QString path = folder.filePath(QString::fromLatin1(k.fileName));
            if (c.bytes.isEmpty()) {
                ASSERT_TRUE(QDir().mkdir(path));
            } else {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(c.bytes);
            }
            k.command();
            EXPECT_EQ(IsFormLoaded(QStringLiteral("FormVS")), c.shown) << c.name << " as " << k.fileName;
            if (c.shown) {
                EXPECT_TRUE(u->messages.empty()) << c.name << " as " << k.fileName;
                forms().unloadAll();
                continue;
            }
            ASSERT_EQ(u->messages.size(), 1u) << c.name << " as " << k.fileName;
            const QString text = u->messages[0].text;
            EXPECT_TRUE(text.contains(QString::fromLatin1(k.fileName))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("cannot be shown"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("not installed"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("courts.michigan.gov"))) << text.toStdString();
        }
}

} // namespace

// The preview left (Exit, its close box) while its save or print command
// still runs: in the wait before the PDF is written, or as the file or print
// dialog closes. Nothing is saved or printed, and the window stays until the
// command has returned: deleted there, under the menu that ran the command,
// the command carried on in the deleted window and the program crashed.
TEST_F(PreviewWindow, LeavingThePreviewWhileItsCommandRunsSavesAndPrintsNothing)
{
    enum class Moment { InTheSaveWait, AsTheSaveDialogCloses, AsThePrintDialogCloses };
    for (const Moment moment : { Moment::InTheSaveWait, Moment::AsTheSaveDialogCloses, Moment::AsThePrintDialogCloses })
        for (const bool closeBox : { false, true }) {
            const int at = int(moment);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("report.pdf"));
            u->pdfPath = dir.filePath(QStringLiteral("printed.pdf"));
            FormVS& vs = OpenPreview(PreviewKind::HelpDocument, WriteSample);
            const QPointer<FormVS> preview(&vs);
            u->fileNames.push_back(path);
            bool left = false, aliveAfter = false;
            const auto leave = [&]() {
                if (left) return;
                left = true;
                if (closeBox)
                    vs.close();
                else
                    vs.Exit->click();
                // What the toolkit's own event handling there does.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                aliveAfter = !preview.isNull();
            };
            if (moment == Moment::InTheSaveWait)
                u->duringWait = leave;
            else
                u->asDialogCloses = leave;
            if (moment == Moment::AsThePrintDialogCloses)
                vs.PrintDocument->click();
            else
                vs.SaveAsPDFile->click();
            u->duringWait = nullptr;
            u->asDialogCloses = nullptr;
            ASSERT_TRUE(left) << at << closeBox;
            EXPECT_TRUE(aliveAfter) << at << closeBox;
            EXPECT_FALSE(QFileInfo::exists(path)) << at << closeBox;
            EXPECT_FALSE(QFileInfo::exists(u->pdfPath)) << at << closeBox;
            EXPECT_TRUE(u->messages.empty()) << at << closeBox;
            EXPECT_FALSE(IsFormLoaded(QStringLiteral("FormVS"))) << at << closeBox;
            EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form15"))) << at << closeBox;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(preview.isNull()) << at << closeBox;
        }
}
