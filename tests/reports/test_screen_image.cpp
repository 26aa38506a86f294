#include "PaintCounts.h"
#include "PdfText.h"
#include "ScriptedUi.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "parenting/Form17.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/DirectPrinter.h"
#include "reports/Form6.h"
#include "reports/FormVS.h"
#include "reports/PrintIncomeReport.h"
#include "reports/ScreenImage.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace {
constexpr uint32_t Grey = 14215661;
constexpr uint32_t LightCyan = 0xFFFFC0;
constexpr uint32_t White = 0xFFFFFF;

// The image table of the case window.
QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* n : list) out << QString::fromLatin1(n);
    return out;
}

const QStringList& buttonNames()
{
    static const QStringList n = names({"AlimonyButton", "EdSkillsCommand", "ChildSupportButton", "ClearData",
        "EnterClaimIncome", "EnterPayerIncome", "SharedCalc", "Estim"});
    return n;
}

const QStringList& colouredNames()
{
    static const QStringList n = [] {
        QStringList l;
        for (int i = 1; i <= 11; ++i) l << QStringLiteral("Frame%1").arg(i);
        l << names({"Frame13", "CharacterizationFrame", "ShareFrame", "SplitFrame", "ThirdFrame", "ThirdCareFrame"});
        l << names({"CharOption1", "CharOption2", "CharOption3", "SharedOption", "CustodialOption", "NoMinorOption",
            "NonCustodialOption", "SplitOption", "DadOption", "MomOption", "SameSexOption", "ClaimSingle", "PayerSingle",
            "ClaimHeadHouse", "PayerHeadHouse", "ClaimMarried", "PayerMarried", "ClaimMFJ", "PayerMFJ", "ThirdOption",
            "SameHouseOption", "SepHouseOption", "PlaintiffOption", "DefendantOption"});
        l << names({"ClaimantSecondFamily", "PayerSecondFamily", "ClaimSelfCheck", "PayerSelfCheck",
            "ClaimItemizedCheck", "PayerItemizedCheck"});
        // The case window has no Label25; the table's name is skipped there.
        for (int i = 1; i <= 27; ++i)
            if (i != 25) l << QStringLiteral("Label%1").arg(i);
        l << names({"Label29", "Label30", "ClaimLabel", "ClaimCareLabel", "PayerCareLabel", "CSLabel", "CSLabel2",
            "ClaimSecondLabel", "PayerSecondLabel", "ClaimDayCareLabel", "OtherDayCareLabel", "ClaimHealthCareLabel",
            "ClaimHealthCareLabel2", "OtherHealthCareLabel", "OtherHealthCareLabel2", "NumChildLabel", "NumMinorLabel",
            "ClaimantPossession", "OtherPossession", "ThirdDayCareLabel", "ThirdNumLabel", "ThirdHealthLabel1",
            "ThirdHealthLabel2"});
        return l;
    }();
    return n;
}

const QStringList& displayNames()
{
    static const QStringList n = names({"ClaimGrossInc", "PayGrossInc", "ClaimDays", "PayerDays", "PayerPerCent",
        "PercentOfTimeValue"});
    return n;
}

struct ControlState {
    bool visible, enabled;
    uint32_t back;
    friend bool operator==(const ControlState&, const ControlState&) = default;
};

std::map<QString, ControlState> snapshot(VbForm& f)
{
    std::map<QString, ControlState> m;
    for (VbControl* c : f.controls())
        m[c->name() + QString::number(c->index())] = {c->Visible(), c->Enabled(), c->BackColor().value()};
    return m;
}

bool inTable(const QString& name)
{
    return name == QStringLiteral("TradeMark") || buttonNames().contains(name) || colouredNames().contains(name) ||
        displayNames().contains(name);
}

// The case window as a user has it: a custody panel changed and a case entered.
Form1& showCaseWindow()
{
    Form1& f = forms().get<Form1>();
    ApplyFormSettings(f);
    f.ClaimantName->setText(QStringLiteral("Doe v Doe"));
    f.NoMinorOption->setValue(true);
    f.Show();
    return f;
}

// Every control of the table in its normal state, every other as before.
void expectNormal(Form1& f, const std::map<QString, ControlState>& before)
{
    EXPECT_FALSE(f.TradeMark->Visible());
    for (const QString& n : buttonNames()) EXPECT_TRUE(f.control(n) && f.control(n)->Visible()) << n.toStdString();
    for (const QString& n : colouredNames()) EXPECT_TRUE(f.control(n) && f.control(n)->BackColor().value() == Grey) << n.toStdString();
    for (const QString& n : displayNames()) EXPECT_TRUE(f.control(n) && f.control(n)->BackColor().value() == LightCyan) << n.toStdString();
    const auto now = snapshot(f);
    for (const auto& [key, state] : before) {
        const VbControl* c = nullptr;
        for (VbControl* x : f.controls())
            if (x->name() + QString::number(x->index()) == key) c = x;
        ASSERT_NE(c, nullptr);
        const ControlState& after = now.at(key);
        EXPECT_EQ(after.enabled, state.enabled) << key.toStdString();
        if (!inTable(c->name())) {
            EXPECT_EQ(after, state) << key.toStdString();
        } else if (c->name() != QStringLiteral("TradeMark") && !buttonNames().contains(c->name())) {
            EXPECT_EQ(after.visible, state.visible) << key.toStdString();
        }
    }
    EXPECT_EQ(f.ClaimantName->Text(), QStringLiteral("Doe v Doe"));
    EXPECT_TRUE(f.NoMinorOption->Value());
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form6")));
}

void expectWhite(Form1& f, const std::map<QString, ControlState>& before)
{
    EXPECT_TRUE(f.TradeMark->Visible());
    for (const QString& n : buttonNames()) EXPECT_TRUE(f.control(n) && !f.control(n)->Visible()) << n.toStdString();
    for (const QString& n : colouredNames()) EXPECT_TRUE(f.control(n) && f.control(n)->BackColor().value() == White) << n.toStdString();
    for (const QString& n : displayNames()) EXPECT_TRUE(f.control(n) && f.control(n)->BackColor().value() == White) << n.toStdString();
    const auto now = snapshot(f);
    for (VbControl* c : f.controls()) {
        const QString key = c->name() + QString::number(c->index());
        if (!inTable(c->name())) EXPECT_EQ(now.at(key), before.at(key)) << key.toStdString();
        else EXPECT_EQ(now.at(key).enabled, before.at(key).enabled) << key.toStdString();
    }
}

struct ImageOnPage {
    int width = 0, height = 0; // pixels
    double xppi = 0, yppi = 0;
    double widthInches() const { return width / xppi; }
    double heightInches() const { return height / yppi; }
};

ImageOnPage firstImage(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    p.waitForFinished();
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    ImageOnPage img;
    for (const QString& l : lines) {
        const QStringList f = l.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        if (f.size() >= 14 && f[2] == QStringLiteral("image")) {
            img.width = f[3].toInt();
            img.height = f[4].toInt();
            img.xppi = f[12].toDouble();
            img.yppi = f[13].toDouble();
            break;
        }
    }
    return img;
}
}

TEST(CaseWindowImage, WhiteAndGreyChangeOnlyTheTablesColoursAndVisibilities)
{
    freshUi();
    Form1& f = showCaseWindow();
    const auto before = snapshot(f);
    MakeScreenWhite(f);
    expectWhite(f, before);
    MakeScreenGrey(f);
    expectNormal(f, before);
}

TEST(CaseWindowImage, WhiteAndGreyPaintEachControlOnce)
{
    freshUi();
    Form1& f = showCaseWindow();
    QCoreApplication::processEvents();
    PaintCounts counts;
    qApp->installEventFilter(&counts);
    for (const bool white : {true, false}) {
        // The buttons the grey brings back are painted as they show, and
        // their frames under them: only those may be painted twice.
        std::set<QWidget*> comingBack;
        for (VbControl* c : f.controls())
            if (c->widget() && !c->widget()->isVisibleTo(&f) && c->widget()->parentWidget()->isVisibleTo(&f)) {
                comingBack.insert(c->widget());
                comingBack.insert(c->widget()->parentWidget());
            }
        counts.paints.clear();
        if (white) MakeScreenWhite(f);
        else MakeScreenGrey(f);
        QCoreApplication::processEvents();
        int painted = 0;
        std::vector<std::string> again;
        for (const auto& [object, n] : counts.paints) {
            auto* w = qobject_cast<QWidget*>(object);
            if (!w || w->window() != &f) continue;
            ++painted;
            if (n > 1 && !(!white && comingBack.count(w)))
                again.push_back(w->metaObject()->className() + (u' ' + w->objectName()).toStdString());
        }
        EXPECT_GT(painted, 40) << (white ? "white" : "grey");
        EXPECT_TRUE(again.empty()) << (white ? "white: " : "grey: ") << again.size() << " painted more than once, "
                                   << (again.empty() ? std::string() : again.front());
    }
    qApp->removeEventFilter(&counts);
}

TEST(CaseWindowImage, SendingHidesTheWindowWhiteAndShowsTheImageWindow)
{
    freshUi();
    Form1& f = showCaseWindow();
    const auto before = snapshot(f);
    PrintScreenImage(f);
    EXPECT_EQ(shared().ScreenImageSource, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.WindowState(), VbForm::State::Maximized);
    expectWhite(f, before);
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form6")));
    Form6& f6 = forms().get<Form6>();
    EXPECT_TRUE(f6.isVisible());
    EXPECT_FALSE(f6.Command2->Visible());
    EXPECT_FALSE(f6.Picture3->Visible());
    EXPECT_FALSE(f6.Picture3->Picture().isNull());
    // The thumbnails at the fitted scales.
    const float h = shared().HorizontalScale, v = shared().VerticalScale;
    ASSERT_EQ(f6.Picture1->paintedPictures().size(), 1u);
    ASSERT_EQ(f6.Picture2->paintedPictures().size(), 1u);
    const PicturePaint& land = f6.Picture1->paintedPictures()[0];
    const PicturePaint& port = f6.Picture2->paintedPictures()[0];
    EXPECT_FLOAT_EQ(land.x, 100 * h);
    EXPECT_FLOAT_EQ(land.y, 100 * v);
    EXPECT_FLOAT_EQ(land.width, 3680 * h);
    EXPECT_FLOAT_EQ(land.height, 2840 * v);
    EXPECT_FLOAT_EQ(port.width, 2840 * h);
    EXPECT_FLOAT_EQ(port.height, 3680 * v);
    // The capture shows the window as prepared: the product panel, not the buttons.
    const QImage img = f6.Picture3->Picture().toImage();
    const QPoint button = f.EnterClaimIncome->widget()->mapTo(f.client(), f.EnterClaimIncome->widget()->rect().center());
    // The button is hidden: its white frame shows where it stood.
    EXPECT_EQ(QColor(img.pixel(button)), QColor(Qt::white));
}

TEST(CaseWindowImage, EveryWayOutOfTheImageWindowGivesTheCaseWindowBack)
{
    enum Way { Landscape, Portrait, CancelledDialog, CancelButton, CloseBox };
    for (Way way : {Landscape, Portrait, CancelledDialog, CancelButton, CloseBox}) {
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        u.pdfPath = dir.filePath(QStringLiteral("image.pdf"));
        Form1& f = showCaseWindow();
        const auto before = snapshot(f);
        PrintScreenImage(f);
        Form6& f6 = forms().get<Form6>();
        switch (way) {
        case Landscape: f6.Command1->click(); break;
        case Portrait: f6.Command3->click(); break;
        case CancelledDialog:
            u.printerDialogAnswers = {false};
            f6.Command1->click();
            break;
        case CancelButton: f6.Command4->click(); break;
        case CloseBox: forms().unload(f6, 0); break;
        }
        SCOPED_TRACE(int(way));
        expectNormal(f, before);
        EXPECT_EQ(f.WindowState(), VbForm::State::Maximized);
        EXPECT_TRUE(u.messages.empty());
        EXPECT_EQ(QFile::exists(u.pdfPath), way == Landscape || way == Portrait);
        // A second return changes nothing.
        ReturnToScreenImageSource();
        expectNormal(f, before);
    }
}

// The estimator stays open beside the case window, so its image can be sent
// while the case window's still waits in the image window. The case window,
// hidden for its image, came back neither then nor when the estimator's image
// was printed or cancelled: with the estimator closed the program ran on
// without a window, the case unsaved.
TEST(CaseWindowImage, AnotherWindowsImageSentMeanwhileGivesTheCaseWindowBack)
{
    enum Way { Landscape, CancelButton };
    for (Way way : {Landscape, CancelButton}) {
        SCOPED_TRACE(int(way));
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        u.pdfPath = dir.filePath(QStringLiteral("image.pdf"));
        Form1& f = showCaseWindow();
        const auto before = snapshot(f);
        Form17& estimator = forms().get<Form17>();
        ApplyFormSettings(estimator);
        estimator.Show();
        f.PrintScreenImage->click();
        ASSERT_FALSE(f.isVisible());

        estimator.PrintImage->click();
        EXPECT_EQ(shared().ScreenImageSource, 17);
        EXPECT_FALSE(estimator.isVisible());
        EXPECT_TRUE(f.isVisible());
        for (const QString& n : buttonNames()) EXPECT_TRUE(f.control(n)->Visible()) << n.toStdString();
        EXPECT_FALSE(f.TradeMark->Visible());

        Form6& f6 = forms().get<Form6>();
        if (way == Landscape) f6.Command1->click();
        else f6.Command4->click();
        EXPECT_TRUE(estimator.isVisible());
        EXPECT_TRUE(estimator.OvernightCalc->Visible());
        expectNormal(f, before);
        EXPECT_TRUE(u.messages.empty());
    }
}

// A preview left while the image of the window it returns to still waits
// (the user went from the preview to that window and sent its image): the
// window came back white, without its buttons, the image still waiting. It
// stays with the image until that is printed or cancelled.
TEST(CaseWindowImage, LeavingAPreviewLeavesAWindowWhoseImageWaitsWithTheImage)
{
    ScriptedUi& u = freshUi();
    Form1& f = showCaseWindow();
    const auto before = snapshot(f);
    f.PrintScreenImage->click();
    ASSERT_FALSE(f.isVisible());
    Form6& f6 = forms().get<Form6>();
    ASSERT_TRUE(f6.isVisible());

    ShowPreviewReturnForm(QStringLiteral("Frm1"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f6.isVisible());

    f6.Command4->click();
    EXPECT_TRUE(f.isVisible());
    expectNormal(f, before);
    EXPECT_TRUE(u.messages.empty());

    // With no image waiting the preview gives its window back as before.
    f.Hide();
    ShowPreviewReturnForm(QStringLiteral("Frm1"));
    EXPECT_TRUE(f.isVisible());
}

TEST(CaseWindowImage, AnAdjustedScreenIsCapturedInTheNormalStateAndMaximisedAfterwards)
{
    struct Case {
        const char* monAdj;
        bool normalCapture;
    };
    // "1,0" is 1 for the fitting, so the screen is not adjusted.
    for (const Case c : {Case{"0.8", true}, Case{"1", false}, Case{"", false}, Case{"abc", false}, Case{"1,0", false}}) {
        ScriptedUi& u = freshUi();
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(c.monAdj));
        Form1& f = showCaseWindow();
    const auto before = snapshot(f);
        const QSize maximised = f.client()->size();
        PrintScreenImage(f);
        const QSize captured = forms().get<Form6>().Picture3->Picture().size();
        SCOPED_TRACE(c.monAdj);
        if (c.normalCapture) {
            // The fitted window, less the window frame, and the right-hand
            // frames whole: the fitted window ends a few pixels short of them,
            // which cut their border and the right column's boxes on paper.
            const int fitted = f.toPixelsX(f.Width()) - 8;
            EXPECT_LT(captured.width(), maximised.width());
            EXPECT_GE(captured.width(), fitted);
            for (const char* frame : {"Frame3", "Frame9", "Frame8", "CharacterizationFrame"}) {
                const QWidget* w = f.control(QString::fromLatin1(frame))->widget();
                EXPECT_GE(captured.width(), w->geometry().right() + 1) << frame;
            }
            EXPECT_LE(captured.width(), fitted + 8);
        } else {
            EXPECT_EQ(captured, maximised);
        }
        EXPECT_EQ(f.WindowState(), VbForm::State::Maximized);
        u.printerDialogAnswers = {false};
        forms().get<Form6>().Command1->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.WindowState(), VbForm::State::Maximized);
        EXPECT_EQ(f.client()->size(), maximised);
    }
}

TEST(CaseWindowImage, PortraitIsEightBy9Point11InchesAndLandscapeFillsThePrintableArea)
{
    {
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        // The worksheet before it leaves the printer in millimetres.
        u.pdfPath = dir.filePath(QStringLiteral("worksheet.pdf"));
        PrintIncomeWorksheet(IncomeWorksheet{});
        ASSERT_EQ(Printer().ScaleMode(), DirectPrinter::Millimeters);
        const QString portrait = dir.filePath(QStringLiteral("portrait.pdf"));
        u.printer().setOutputFileName(portrait);
        Form1& f = showCaseWindow();
        const auto before = snapshot(f);
        PrintScreenImage(f);
        forms().get<Form6>().Command3->click();
        const auto pages = PdfWords(portrait);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_LT(pages[0].width, pages[0].height);
        const ImageOnPage img = firstImage(portrait);
        ASSERT_GT(img.xppi, 0);
        EXPECT_NEAR(img.widthInches(), 11520.0 / 1440, 0.02);
        EXPECT_NEAR(img.heightInches(), 13120.0 / 1440, 0.02);
    }
    {
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        u.pdfPath = dir.filePath(QStringLiteral("landscape.pdf"));
        Form1& f = showCaseWindow();
        const auto before = snapshot(f);
        PrintScreenImage(f);
        // The printable area of the page turned to landscape.
        const QRectF printable = u.printer().pageLayout().paintRect(QPageLayout::Inch).transposed();
        forms().get<Form6>().Command1->click();
        const auto pages = PdfWords(u.pdfPath);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_GT(pages[0].width, pages[0].height);
        const ImageOnPage img = firstImage(u.pdfPath);
        ASSERT_GT(img.xppi, 0);
        // The listing gives whole dots per inch.
        EXPECT_NEAR(img.widthInches(), printable.width(), 0.05);
        EXPECT_NEAR(img.heightInches(), printable.height(), 0.05);
        EXPECT_GT(img.widthInches(), img.heightInches());
    }
}

// The pages of the file that show an image, one entry for each image drawn.
std::vector<int> imagePages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    p.waitForFinished();
    std::vector<int> pages;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const QStringList f = l.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (f.size() >= 3 && f[2] == QStringLiteral("image")) pages.push_back(f[0].toInt());
    }
    return pages;
}

// The PDF printer makes no copies of its own: the copies asked for in the
// print dialog were lost, two copies printing one page.
TEST(CaseWindowImage, EachCopyAskedForOnThePdfPrinterIsAPageOfTheFile)
{
    for (bool landscape : {false, true}) {
        for (int copies : {1, 3}) {
            ScriptedUi& u = freshUi();
            QTemporaryDir dir;
            u.pdfPath = dir.filePath(QStringLiteral("image.pdf"));
            u.printer().setCopyCount(copies);
            ASSERT_FALSE(u.printer().supportsMultipleCopies());
            Form1& f = showCaseWindow();
            const auto before = snapshot(f);
            PrintScreenImage(f);
            (landscape ? forms().get<Form6>().Command1 : forms().get<Form6>().Command3)->click();
            SCOPED_TRACE(std::string(landscape ? "landscape " : "portrait ") + std::to_string(copies));
            EXPECT_TRUE(u.messages.empty());
            const auto pages = PdfWords(u.pdfPath);
            ASSERT_EQ(pages.size(), size_t(copies));
            for (const PdfPageWords& page : pages) EXPECT_EQ(page.width > page.height, landscape);
            std::vector<int> expected;
            for (int c = 1; c <= copies; ++c) expected.push_back(c);
            EXPECT_EQ(imagePages(u.pdfPath), expected);
            expectNormal(f, before);
        }
    }
}

// The image's dialog opens on all pages, not on those the preview last printed.
TEST(CaseWindowImage, TheDialogOpensOnAllPagesWhateverThePreviewLastChose)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    u.pdfPath = dir.filePath(QStringLiteral("image.pdf"));
    u.printer().setPrintRange(QPrinter::PageRange);
    u.printer().setFromTo(2, 3);
    Form1& f = showCaseWindow();
    PrintScreenImage(f);
    forms().get<Form6>().Command3->click();
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(u.printer().printRange(), QPrinter::AllPages);
    EXPECT_EQ(PdfPageCount(u.pdfPath), 1);
}

TEST(CaseWindowImage, AFailingPrinterSaysSoNamingItAndStillGivesTheWindowBack)
{
    ScriptedUi& u = freshUi();
    u.pdfPath = QStringLiteral("/nonexistent-folder/image.pdf");
    Form1& f = showCaseWindow();
    const auto before = snapshot(f);
    PrintScreenImage(f);
    forms().get<Form6>().Command3->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Printer Error"));
    EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("\"image.pdf\"")));
    expectNormal(f, before);
    EXPECT_FALSE(Printer().documentOpen());
}

class Figures : public VbForm {
public:
    static constexpr const char* FormName = "Figures";
    Figures()
        : VbForm(QStringLiteral("Figures"))
    {
        setDesign(0, 0, 6000, 3000);
        amount = add<VbTextBox>(CtlSpec{QStringLiteral("Amount"), -1, {200, 200, 2000, 315}}, QStringLiteral("32.17"));
        other = add<VbTextArea>(CtlSpec{QStringLiteral("Other"), -1, {200, 800, 4000, 1200}}, QStringLiteral("Other provisions"));
        score = add<VbTextBox>(CtlSpec{QStringLiteral("Score"), -1, {200, 2200, 2000, 315}}, QStringLiteral("32.24"));
        score->setLocked(true);
    }
    VbTextBox* amount;
    VbTextArea* other;
    VbTextBox* score;
};

// What a window's capture shows inside a box, within its frame.
QImage InsideOf(VbForm& form, QWidget* box)
{
    // Clear of the frame's corners, which the focus colours.
    const QRect inner = box->contentsRect().adjusted(3, 3, -3, -3);
    return CaptureFormImage(form).toImage().copy(QRect(box->mapTo(form.client(), inner.topLeft()), inner.size()));
}

// A box with the focus is captured without its text cursor, which the
// paper would show as a stroke before or after a figure ("|32.17"): inside
// its frame it is captured as it is without the focus. Its text and what is
// selected in it stay as they are.
TEST(ScreenImageCapture, TheBoxWithTheFocusIsCapturedWithoutItsTextCursor)
{
    freshUi();
    Figures& f = forms().get<Figures>();
    f.Show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QLineEdit* amount = f.amount->edit();
    auto* other = static_cast<QPlainTextEdit*>(f.other->widget());
    amount->end(false);
    other->moveCursor(QTextCursor::End);
    for (QWidget* box : {static_cast<QWidget*>(amount), static_cast<QWidget*>(other)}) {
        QWidget* elsewhere = box == amount ? static_cast<QWidget*>(other) : amount;
        elsewhere->setFocus();
        QCoreApplication::processEvents();
        const QImage unfocused = InsideOf(f, box);
        box->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        const QImage focused = InsideOf(f, box);
        EXPECT_EQ(focused, unfocused) << (box == amount ? "text box" : "text area");
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
    // The box is as it was: editable, its text whole, its selection kept.
    amount->setFocus();
    amount->selectAll();
    CaptureFormImage(f);
    EXPECT_EQ(f.amount->Text(), QStringLiteral("32.17"));
    EXPECT_EQ(amount->selectedText(), QStringLiteral("32.17"));
    EXPECT_FALSE(amount->isReadOnly());
    EXPECT_EQ(other->cursorWidth(), 1);
    Unload(f);
}

// Hiding the button a command was given from hands the focus to the next
// box, which then has its whole text selected: the paper shows that figure
// white on a dark bar. The selection is the screen's only, as the cursor is;
// afterwards it is back as it was, and which end the cursor was at.
TEST(ScreenImageCapture, WhatIsSelectedInTheBoxWithTheFocusIsCapturedPlain)
{
    freshUi();
    Figures& f = forms().get<Figures>();
    f.Show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* other = static_cast<QPlainTextEdit*>(f.other->widget());
    for (VbTextBox* box : {f.amount, f.score}) {
        SCOPED_TRACE(box->name().toStdString());
        QLineEdit* line = box->edit();
        other->setFocus();
        QCoreApplication::processEvents();
        const QImage plain = InsideOf(f, line);
        line->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(line->selectedText(), box->Text());
        EXPECT_EQ(InsideOf(f, line), plain);
        EXPECT_EQ(line->selectedText(), box->Text());
        line->setSelection(4, -3);
        CaptureFormImage(f);
        EXPECT_EQ(line->selectedText(), box->Text().mid(1, 3));
        EXPECT_EQ(line->cursorPosition(), 1);
        EXPECT_EQ(QApplication::focusWidget(), line);
    }
    f.amount->edit()->setFocus();
    QCoreApplication::processEvents();
    const QImage plainArea = InsideOf(f, other);
    other->setFocus();
    other->selectAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(InsideOf(f, other), plainArea);
    EXPECT_EQ(other->textCursor().selectedText(), QStringLiteral("Other provisions"));
    Unload(f);
}

TEST(ScreenImageSources, OnlyTheCaseWindowIsRegisteredAndRowsCanBeAdded)
{
    freshUi();
    const ScreenImageSource* one = FindScreenImageSource(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->formName, QStringLiteral("Form1"));
    EXPECT_TRUE(one->buttons.isEmpty());
    EXPECT_FALSE(one->hideTradeMark);
    EXPECT_EQ(FindScreenImageSource(0), nullptr);
    EXPECT_EQ(FindScreenImageSource(5), nullptr);

    // Another window's row: its buttons come back, its panel goes, its restore runs.
    int restored = 0;
    RegisterScreenImageSource({99, QStringLiteral("Form1"), {QStringLiteral("Estim"), QStringLiteral("ClearData")}, true,
        [&restored](VbForm&) { ++restored; }});
    Form1& f = showCaseWindow();
    const auto before = snapshot(f);
    f.control(QStringLiteral("Estim"))->setVisible(false);
    f.control(QStringLiteral("ClearData"))->setVisible(false);
    f.TradeMark->setVisible(true);
    f.Hide();
    shared().ScreenImageSource = 99;
    ReturnToScreenImageSource();
    EXPECT_TRUE(f.control(QStringLiteral("Estim"))->Visible());
    EXPECT_TRUE(f.control(QStringLiteral("ClearData"))->Visible());
    EXPECT_FALSE(f.TradeMark->Visible());
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(f.isVisible());
    // An unknown code returns to nothing.
    f.Hide();
    shared().ScreenImageSource = 42;
    ReturnToScreenImageSource();
    EXPECT_FALSE(f.isVisible());
}

TEST(CaseWindowMenu, PrintScreenImageAndPrinterSetupRunFromTheMenu)
{
    ScriptedUi& u = freshUi();
    Form1& f = showCaseWindow();
    const auto before = snapshot(f);
    f.PrintScreenImage->click();
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form6")));
    EXPECT_FALSE(f.isVisible());
    expectWhite(f, before);
    forms().get<Form6>().Command4->click();
    expectNormal(f, before);

    // The set-up dialog is shown; a cancel changes nothing and says nothing.
    u.printerDialogAnswers = {false};
    f.PrinterSetup->click();
    EXPECT_TRUE(u.printerDialogAnswers.empty());
    EXPECT_TRUE(u.messages.empty());
}
