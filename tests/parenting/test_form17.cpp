#include "PaintCounts.h"
#include "ScriptedUi.h"

#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "reports/Form6.h"

#include <QCoreApplication>
#include <QFile>
#include <QMoveEvent>
#include <QScreen>
#include <QtTest/qtestspontaneevent.h>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace {
Form17& openEstimator()
{
    Form17& f = forms().get<Form17>();
    f.Show();
    return f;
}

// Seven nights per two weeks and the halves options, on the design defaults.
void halves(Form17& f)
{
    f.SchoolNights->setText(QStringLiteral("7"));
    f.XMassHalf->setValue(true);
    f.BreakHalf->setValue(true);
    f.SummerHalf->setValue(true);
}

const char* const kWeeks = "The Total Number Of Weeks In The Year Does Not Equal 52. Please ReEnter The Number Of "
                           "School, Break And Vacation Period Weeks.";
const char* const kSchool = "Please Enter The Number Of Overnights Per Two-Week Period During The School Year.";
}

TEST(Form17, TotalsShownWithOneDecimal)
{
    struct Case {
        const char* name;
        std::function<void(Form17&)> entries;
        const char* total;
    };
    const Case cases[] = {
        {"defaults with halves", [](Form17&) {}, "182.0"},
        {"exactly the year", [](Form17& f) {
             f.SchoolNights->setText(QStringLiteral("14"));
             f.XMassCon->setValue(true);
             f.BreakCon->setValue(true);
             f.SummerCon->setValue(true);
             f.OtherNights->setText(QStringLiteral("1"));
         }, "365.0"},
        {"currency characters removed", [](Form17& f) {
             f.SchoolNights->setText(QStringLiteral("$ 14"));
             f.XMassCon->setValue(true);
             f.BreakCon->setValue(true);
             f.SummerCon->setValue(true);
         }, "364.0"},
        // Everything elsewhere: half a night.
        {"below one night", [](Form17& f) {
             f.SchoolNights->setText(QStringLiteral("0"));
             f.XMassOther->setValue(true);
             f.XMassNights->setText(QStringLiteral(".5"));
             f.BreakOther->setValue(true);
             f.BreakNights->setText(QStringLiteral("0"));
             f.SummerOther->setValue(true);
             f.SummerNights->setText(QStringLiteral("0"));
         }, ".5"},
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form17& f = openEstimator();
        halves(f);
        c.entries(f);
        f.OvernightCalc->click();
        EXPECT_EQ(f.TotalNights->Text(), QString::fromLatin1(c.total)) << c.name;
        EXPECT_TRUE(u.messages.empty()) << c.name;
    }
}

TEST(Form17, AWordInTheSchoolWeeksShowsItsDefaultAndUsesIt)
{
    ScriptedUi& u = freshUi();
    Form17& f = openEstimator();
    halves(f);
    f.SchoolWeeks->setText(QStringLiteral("many"));
    f.OvernightCalc->click();
    EXPECT_EQ(f.SchoolWeeks->Text(), QStringLiteral("37"));
    EXPECT_EQ(f.TotalNights->Text(), QStringLiteral("182.0"));
    EXPECT_TRUE(u.messages.empty());

    f.OtherNights->setText(QStringLiteral("lots"));
    f.OvernightCalc->click();
    EXPECT_EQ(f.OtherNights->Text(), QString()) << "another box is emptied";
    ASSERT_EQ(u.messages.size(), 1u) << "and then asked for";
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please Enter The Number Of Other Possible Overnights."));
}

TEST(Form17, EachCheckShowsItsMessageWithFocusAndBeep)
{
    struct Case {
        const char* name;
        std::function<void(Form17&)> entries;
        const char* message;
        const char* focus; // empty: the focus stays
        int beeps;         // the window's own and the message window's
    };
    const Case cases[] = {
        {"nothing entered", [](Form17& f) { f.SchoolNights->setText(QString()); }, kSchool, "SchoolNights", 2},
        {"weeks 37, 2, 2, 12", [](Form17& f) { f.SummerWeeks->setText(QStringLiteral("12")); }, kWeeks,
            "SchoolWeeks", 2},
        {"15 school nights", [](Form17& f) { f.SchoolNights->setText(QStringLiteral("15")); },
            "Please Enter The Number Of Overnights Per Two-Week Period During The School Year. It Can Not Be More "
            "Than 14 Days.",
            "SchoolNights", 2},
        {"no Christmas option", [](Form17& f) { ClearOptionGroup({f.XMassCon, f.XMassHalf, f.XMassOther}); },
            "Please Select Option For XMass Vacation Overnights.", "", 2},
        {"15 Christmas nights in 2 weeks", [](Form17& f) {
             f.XMassOther->setValue(true);
             f.XMassNights->setText(QStringLiteral("15"));
         }, "Please Enter The Number Of Overnights Per XMass Break Period. It Can Not Be More Than 7 Days Per Week.",
            "XMassNights", 2},
        {"break other without nights", [](Form17& f) { f.BreakOther->setValue(true); },
            "Please Enter The Number Of School Break Overnights.", "BreakNights", 2},
        {"6 uninterrupted weeks of 11", [](Form17& f) {
             f.SummerConPlus->setValue(true);
             f.SummerConWeeks->setText(QStringLiteral("6"));
         }, "Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It Can Not Be "
            "More Than 1/2 The Number Of Weeks In The Summer Vacation Period.",
            "SummerConWeeks", 2},
        {"other nights emptied", [](Form17& f) { f.OtherNights->setText(QString()); },
            "Please Enter The Number Of Other Possible Overnights.", "OtherNights", 2},
        {"374 nights", [](Form17& f) {
             f.SchoolNights->setText(QStringLiteral("14"));
             f.XMassCon->setValue(true);
             f.BreakCon->setValue(true);
             f.SummerCon->setValue(true);
             f.OtherNights->setText(QStringLiteral("10"));
         }, "Please ReCheck Your Entries. The Total Number Of Calculated Overnights Is Greater Than 365 days.",
            "OtherNights", 1},
        // Negative entries are refused by the message of their own step.
        {"negative weeks", [](Form17& f) {
             f.XMassWeeks->setText(QStringLiteral("-2"));
             f.SummerWeeks->setText(QStringLiteral("15"));
         }, kWeeks, "XMassWeeks", 2},
        {"negative school nights", [](Form17& f) { f.SchoolNights->setText(QStringLiteral("-7")); }, kSchool,
            "SchoolNights", 2},
        {"negative Christmas nights", [](Form17& f) {
             f.XMassOther->setValue(true);
             f.XMassNights->setText(QStringLiteral("-3"));
         }, "Please Enter The Number Of XMass Vacation Overnights.", "XMassNights", 2},
        {"negative break nights", [](Form17& f) {
             f.BreakOther->setValue(true);
             f.BreakNights->setText(QStringLiteral("-3"));
         }, "Please Enter The Number Of School Break Overnights.", "BreakNights", 2},
        {"negative summer nights", [](Form17& f) {
             f.SummerOther->setValue(true);
             f.SummerNights->setText(QStringLiteral("-3"));
         }, "Please Enter The Number Of Summer Vacation Overnights.", "SummerNights", 2},
        {"negative uninterrupted weeks", [](Form17& f) {
             f.SummerConPlus->setValue(true);
             f.SummerConWeeks->setText(QStringLiteral("-1"));
         }, "Please ReEnter The Number Of Uninterrupted Weeks For Each Parent During Summer Vacation. It Can Not Be "
            "More Than 1/2 The Number Of Weeks In The Summer Vacation Period.",
            "SummerConWeeks", 2},
        {"negative other nights", [](Form17& f) { f.OtherNights->setText(QStringLiteral("-5")); },
            "Please Enter The Number Of Other Possible Overnights.", "OtherNights", 2},
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        Form17& f = openEstimator();
        halves(f);
        f.TotalNights->setText(QStringLiteral("99.0"));
        c.entries(f);
        f.OvernightCalc->button()->setFocus();
        f.OvernightCalc->click();
        ASSERT_EQ(u.messages.size(), 1u) << c.name;
        EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error")) << c.name;
        EXPECT_EQ(u.messages[0].text, QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(u.beeps, c.beeps) << c.name;
        QWidget* expected = *c.focus ? f.ctl<VbTextBox>(QString::fromLatin1(c.focus))->edit()
                                     : static_cast<QWidget*>(f.OvernightCalc->button());
        EXPECT_EQ(f.focusWidget(), expected) << c.name;
        EXPECT_EQ(f.TotalNights->Text(), QStringLiteral("99.0")) << c.name << ": the total is left";
    }
}

TEST(Form17, OptionsClearWhatTheirChoiceDoesNotUse)
{
    freshUi();
    Form17& f = openEstimator();
    auto fill = [&f]() {
        for (VbTextBox* b : {f.XMassNights, f.BreakNights, f.SummerConWeeks, f.SummerNights})
            b->setText(QStringLiteral("3"));
    };
    auto shown = [&f]() {
        return (f.XMassNights->Text() + u'|' + f.BreakNights->Text() + u'|' + f.SummerConWeeks->Text() + u'|'
            + f.SummerNights->Text())
            .toStdString();
    };
    struct Case {
        VbOptionButton* option;
        std::string after;
    };
    const Case cases[] = {
        {f.XMassCon, "|3|3|3"}, {f.XMassHalf, "|3|3|3"}, {f.XMassOther, "3|3|3|3"},
        {f.BreakCon, "3||3|3"}, {f.BreakHalf, "3||3|3"}, {f.BreakOther, "3|3|3|3"},
        {f.SummerCon, "3|3||"}, {f.SummerHalf, "3|3||"}, {f.SummerConPlus, "3|3|3|"}, {f.SummerOther, "3|3||3"},
    };
    for (const Case& c : cases) {
        ClearOptionGroup({f.XMassCon, f.XMassHalf, f.XMassOther, f.BreakCon, f.BreakHalf, f.BreakOther, f.SummerCon,
            f.SummerConPlus, f.SummerHalf, f.SummerOther});
        fill();
        c.option->button()->click();
        EXPECT_EQ(shown(), c.after) << c.option->name().toStdString();
    }
}

TEST(Form17, ClearPutsBackTheDesignEntries)
{
    freshUi();
    Form17& f = openEstimator();
    halves(f);
    f.SchoolWeeks->setText(QStringLiteral("30"));
    f.SummerConWeeks->setText(QStringLiteral("2"));
    f.OtherNights->setText(QStringLiteral("4"));
    f.OvernightCalc->click();
    f.Clear->click();
    EXPECT_EQ(f.SchoolWeeks->Text(), QStringLiteral("37"));
    EXPECT_EQ(f.SchoolNights->Text(), QString());
    EXPECT_EQ(f.XMassWeeks->Text(), QStringLiteral("2"));
    EXPECT_EQ(f.BreakWeeks->Text(), QStringLiteral("2"));
    EXPECT_EQ(f.SummerWeeks->Text(), QStringLiteral("11"));
    EXPECT_EQ(f.SummerConWeeks->Text(), QString());
    EXPECT_EQ(f.OtherNights->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.TotalNights->Text(), QString());
    for (VbOptionButton* o : {f.XMassCon, f.XMassHalf, f.XMassOther, f.BreakCon, f.BreakHalf, f.BreakOther,
             f.SummerCon, f.SummerConPlus, f.SummerHalf, f.SummerOther})
        EXPECT_FALSE(o->Value()) << o->name().toStdString();
}

// With the user's scaling the two side windows keep the width their controls
// were fitted at. They read the shared scale, which start-up leaves without
// the adjustment (and the preview too): shown first thing, both stood wider
// than what they hold, with an empty band at the right.
TEST(ParentingWindows, WidthFollowsTheScaleTheyWereFittedAt)
{
    struct Case {
        const char* adjustment;
        int width, height;
    } cases[] = {{"0.7", 1024, 768}, {"0.5", 1920, 1080}, {"1", 1024, 768}};
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        u.screenInfo = {c.width, c.height, 96, 96};
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(c.adjustment));
        const std::string where = std::string(c.adjustment) + " at " + std::to_string(c.width);
        struct Window {
            VbForm* form;
            float design;
            float scale;
        } windows[] = {{&forms().get<Form16>(), 8865, 0}, {&forms().get<Form17>(), 10080, 0}};
        for (Window& w : windows) {
            ApplyFormSettings(*w.form);
            w.scale = shared().HorizontalScale;
        }
        MeasureScreen(); // as start-up ends
        for (Window& w : windows) {
            w.form->Show();
            w.form->Form_Activate();
            EXPECT_EQ(w.form->WindowState(), VbForm::State::Normal) << where;
            EXPECT_FLOAT_EQ(w.form->Width(), Sng(double(w.design) * w.scale)) << w.form->Name().toStdString() << " " << where;
            // A resize after another window was fitted keeps it too.
            w.form->setWidth(w.form->Width() + 600);
            shared().HorizontalScale = 3;
            w.form->Form_Resize();
            EXPECT_FLOAT_EQ(w.form->Width(), Sng(double(w.design) * w.scale)) << w.form->Name().toStdString() << " " << where;
        }
    }
}

TEST(Form17, CloseHidesAndKeepsTheEntriesWidthIsFixed)
{
    freshUi();
    Form17& f = openEstimator();
    f.SchoolNights->setText(QStringLiteral("9"));
    EXPECT_FALSE(forms().unload(f, 0));
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("Form17")));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.WindowState(), VbForm::State::Maximized);
    EXPECT_EQ(forms().get<Form17>().SchoolNights->Text(), QStringLiteral("9"));

    shared().HorizontalScale = 1.28f;
    f.Form_Activate();
    EXPECT_EQ(f.WindowState(), VbForm::State::Normal);
    EXPECT_FLOAT_EQ(f.Width(), 10080 * 1.28f);
    f.setWidth(14000);
    f.Form_Resize();
    EXPECT_FLOAT_EQ(f.Width(), 10080 * 1.28f);
}

TEST(ParentingWindows, FittedOnceAtStartAndLeftHidden)
{
    freshUi();
    SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), Prefs::ProgramScheme);
    InitScreenAndForms();
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form16")));
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form17")));
    Form16& f16 = forms().get<Form16>();
    Form17& f17 = forms().get<Form17>();
    for (VbForm* f : {static_cast<VbForm*>(&f16), static_cast<VbForm*>(&f17)}) {
        EXPECT_FALSE(f->isVisible()) << f->Name().toStdString();
        EXPECT_EQ(f->WindowState(), VbForm::State::Maximized) << f->Name().toStdString();
    }
    // The program's face colour under its own scheme, on the window itself for Form16 only.
    EXPECT_EQ(f16.BackColor(), Colors::ProgramFace);
    EXPECT_EQ(f17.BackColor(), Colors::ButtonFace);
    EXPECT_EQ(f17.Frame1->BackColor(), Colors::ProgramFace);
    EXPECT_EQ(f16.ShareFrame[0]->BackColor(), Colors::ProgramFace);
    EXPECT_EQ(f16.ClaimDays[6]->BackColor(), VbColor::fromRgb(192, 255, 255));
}

TEST(Form17, ScreenImageHidesTheButtonsTurnsWhiteAndComesBack)
{
    enum Way { Portrait, CancelButton };
    for (Way way : {Portrait, CancelButton}) {
        SCOPED_TRACE(int(way));
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        u.pdfPath = dir.filePath(QStringLiteral("estimator.pdf"));
        SaveSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault"), Prefs::ProgramScheme);
        Form17& f = forms().get<Form17>();
        ApplyFormSettings(f);
        f.Show();
        f.Form_Activate();
        const QPoint calc = f.OvernightCalc->widget()->mapTo(f.client(), f.OvernightCalc->widget()->rect().center());

        f.PrintImage->click();
        EXPECT_EQ(shared().ScreenImageSource, 17);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.WindowState(), VbForm::State::Normal) << "the estimator keeps its window state";
        EXPECT_FALSE(f.Clear->Visible());
        EXPECT_FALSE(f.OvernightCalc->Visible());
        for (VbControl* c : f.imageSurfaces()) EXPECT_EQ(c->BackColor(), Colors::White) << c->name().toStdString();
        ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form6")));
        Form6& f6 = forms().get<Form6>();
        EXPECT_TRUE(f6.isVisible());
        // Where the calculate button stood, its white frame shows.
        EXPECT_EQ(QColor(f6.Picture3->Picture().toImage().pixel(calc)), QColor(Qt::white));

        if (way == Portrait) f6.Command3->click();
        else f6.Command4->click();
        EXPECT_EQ(QFile::exists(u.pdfPath), way == Portrait);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.Clear->Visible());
        EXPECT_TRUE(f.OvernightCalc->Visible());
        for (VbControl* c : f.imageSurfaces())
            EXPECT_EQ(c->BackColor(), shared().FormGreyColor) << c->name().toStdString();
        EXPECT_EQ(shared().FormGreyColor, Colors::ProgramFace);
        EXPECT_TRUE(u.messages.empty());
    }
}

namespace {
// The case window and the estimator fitted, the estimator opened by the
// case window's button.
Form17& EstimatorOpenedFromTheCaseWindow()
{
    Form1& caseWindow = forms().get<Form1>();
    ApplyFormSettings(caseWindow);
    caseWindow.Show();
    Form17& f = forms().get<Form17>();
    ApplyFormSettings(f);
    caseWindow.Estim->click();
    return f;
}
} // namespace

// Opened again from the case window while its image waits in the image
// window: it came up white, without Clear Data and Calculate Total
// Overnights, until that image was printed or cancelled. The image is given
// up, as Cancel would, and the estimator shows as it was.
TEST(Form17, OpenedAgainWhileItsImageWaitsItComesBackWithItsButtons)
{
    ScriptedUi& u = freshUi();
    Form1& caseWindow = forms().get<Form1>();
    Form17& f = EstimatorOpenedFromTheCaseWindow();
    ASSERT_TRUE(f.isVisible());
    f.PrintImage->click();
    ASSERT_TRUE(forms().get<Form6>().isVisible());
    ASSERT_FALSE(f.isVisible());

    caseWindow.Estim->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.Clear->Visible());
    EXPECT_TRUE(f.OvernightCalc->Visible());
    for (VbControl* c : f.imageSurfaces())
        EXPECT_EQ(c->BackColor(), shared().FormGreyColor) << c->name().toStdString();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form6")));
    EXPECT_TRUE(caseWindow.isVisible());
    EXPECT_TRUE(u.messages.empty());
}

// Its close box clicked in the quarter second the image waits for the
// window to paint white: the estimator hides as its close box always does,
// no image window comes up, and the next time it shows it has its buttons
// and grey face, not the white of the image it never took.
TEST(Form17, ClosedWhileItsImageIsTakenItComesBackWithItsButtons)
{
    ScriptedUi& u = freshUi();
    Form17& f = forms().get<Form17>();
    ApplyFormSettings(f);
    f.Show();
    bool closed = false;
    u.duringWait = [&]() {
        if (closed) return;
        closed = true;
        f.close();
    };
    f.PrintImage->click();
    u.duringWait = nullptr;
    ASSERT_TRUE(closed);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form6")) && forms().get<Form6>().isVisible());
    f.Show();
    EXPECT_TRUE(f.Clear->Visible());
    EXPECT_TRUE(f.OvernightCalc->Visible());
    for (VbControl* c : f.imageSurfaces())
        EXPECT_EQ(c->BackColor(), shared().FormGreyColor) << c->name().toStdString();
}

// The window system answers the restore from maximised by putting the window
// back at the maximised area's corner, and reports that as a move of its own.
// That is no place the user chose: the estimator stays centred, shown again
// too, while a place the user drags it to is kept.
TEST(Form17, ARestoreReportedAtTheScreenCornerIsNotTakenForTheUsersPlace)
{
    freshUi();
    Form17& f = forms().get<Form17>();
    ApplyFormSettings(f);
    // Shown maximised, the activation restoring it.
    auto showAgain = [&f]() {
        f.Show();
        f.Form_Activate();
        ASSERT_EQ(f.WindowState(), VbForm::State::Normal);
    };
    // A move as the window system reports it.
    auto reportMove = [&f](QPoint to) {
        const QPoint from = f.pos();
        f.move(to);
        QMoveEvent report(f.pos(), from);
        QSpontaneKeyEvent::setSpontaneous(&report);
        static_cast<QObject&>(f).event(&report); // sendEvent would take the report for the program's own
    };
    showAgain();
    const QPoint centre = f.pos();
    const QRect area = f.screen()->availableGeometry();
    ASSERT_NE(centre, area.topLeft());

    reportMove(area.topLeft());
    EXPECT_EQ(f.pos(), centre) << "put back where it was placed";
    EXPECT_FALSE(forms().unload(f, 0));
    showAgain();
    EXPECT_EQ(f.pos(), centre) << "shown again in its place";

    const QPoint dragged = centre + QPoint(40, 30);
    reportMove(dragged);
    EXPECT_EQ(f.pos(), dragged);
    EXPECT_FALSE(forms().unload(f, 0));
    showAgain();
    EXPECT_EQ(f.pos(), dragged) << "the user's place is kept";
}

// Dragged nearly off the screen's corner and closed, the parenting-time
// window came back there when the run's overnight check reopened it to take
// the nights, its boxes past the screen's edge; the estimator likewise. Each
// comes back whole on the screen, as near the user's place as that allows.
TEST(Form17, AWindowLeftPartlyOffTheScreenComesBackWholeOnIt)
{
    freshUi();
    const std::vector<std::function<VbForm&()>> windows = {
        [] () -> VbForm& { return forms().get<Form16>(); },
        [] () -> VbForm& { return forms().get<Form17>(); },
    };
    for (const auto& load : windows) {
        VbForm& f = load();
        ApplyFormSettings(f);
        f.Show();
        f.Form_Activate();
        ASSERT_EQ(f.WindowState(), VbForm::State::Normal);
        const QRect area = f.screen()->availableGeometry();
        ASSERT_LT(f.width(), area.width());
        // The user's drag, as the window system reports it.
        const QPoint from = f.pos();
        const QPoint dragged = area.bottomRight() - QPoint(60, 40);
        f.move(dragged);
        QMoveEvent report(f.pos(), from);
        QSpontaneKeyEvent::setSpontaneous(&report);
        static_cast<QObject&>(f).event(&report);
        EXPECT_FALSE(forms().unload(f, 0));
        f.Show();
        f.Form_Activate();
        const QRect back(f.pos(), f.frameGeometry().size().expandedTo(f.size()));
        EXPECT_TRUE(area.contains(back)) << f.Name().toStdString();
        EXPECT_GT(f.pos().x(), from.x()) << "as near the user's place as it goes";
        EXPECT_GT(f.pos().y(), from.y() - 30);
        Unload(f);
    }
}

// Turned white for its picture, each label and option is painted once on
// screen and once into the picture. A frame whitened before what it holds
// was painted with all of it, then again under each caption.
TEST(Form17, ItsPicturePaintsEachCaptionOnceOnScreen)
{
    freshUi();
    Form17& f = EstimatorOpenedFromTheCaseWindow();
    ASSERT_TRUE(f.isVisible());
    QCoreApplication::processEvents();
    PaintCounts counts;
    qApp->installEventFilter(&counts);
    f.PrintImage->click();
    qApp->removeEventFilter(&counts);
    ASSERT_TRUE(forms().get<Form6>().isVisible());
    int captions = 0;
    std::vector<std::string> paintedAgain;
    for (VbControl* c : f.imageSurfaces()) {
        if (c->kind() == CtlKind::Frame) continue;
        ++captions;
        if (counts.paints[c->widget()] > 2) paintedAgain.push_back(c->name().toStdString());
    }
    EXPECT_GT(captions, 10);
    EXPECT_TRUE(paintedAgain.empty()) << paintedAgain.size() << " painted again, the first "
                                      << (paintedAgain.empty() ? std::string() : paintedAgain.front());
}
