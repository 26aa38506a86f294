/*
 * Drives the four calculator windows through their menus, return, quit, printer setup, screen
 * image and About commands, and checks which windows end up shown, hidden or unloaded. A test
 * starts from freshUi(), queues scripted answers for the dialogs it expects, opens a calculator by
 * its form name and clicks its controls. shared().CalculatorCaller carries the code of the window
 * to go back to, so it has to be set before the calculator is left. The frame row of each
 * calculator supplies the control names that differ between them, which lets one loop cover all
 * four. A reference to a window must not be used after a step that unloads it; later checks go by
 * form name or through a QPointer.
 */
#include "PaintCounts.h"
#include "ScriptedUi.h"

#include "alimony/AlimonyWindowLinks.h"
#include "alimony/Form3.h"
#include "app/Form1.h"
#include "calculators/CalculatorFrameTable.h"
#include "calculators/CalculatorWindow.h"
#include "calculators/Form19.h"
#include "calculators/Form21.h"
#include "calculators/Form8.h"
#include "calculators/FormFin.h"
#include "childsupport/Form5.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/Form6.h"
#include "reports/ScreenImage.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

// Shows the calculator and hands back the instance that the forms registry holds under that name.
// The cast is unchecked, so the name has to be one of a CalculatorWindow. The reference is good
// only until that window unloads; opening the same name again afterwards gives a different window.
CalculatorWindow& open(const QString& name)
{
    EXPECT_TRUE(ShowCalculator(name));
    return *static_cast<CalculatorWindow*>(forms().find(name));
}

// Maps a caller code to the window expected to come back: 3 and 5 have their own, and any other
// code falls to Form1. So 0 and 7, which stand for no particular window, are expected to behave
// like 1.
VbForm& callerWindow(int16_t code)
{
    switch (code) {
    case 3: return forms().get<Form3>();
    case 5: return forms().get<Form5>();
    default: return forms().get<Form1>();
    }
}

// These names serve as keys throughout: for opening, for IsFormLoaded and for finding the frame
// row. A calculator added here is taken up by every test that loops over the list, but the tests
// with their own Case tables and the command lookups in the opener test have to be extended by
// hand.
const QStringList kCalculators
    = { QStringLiteral("Form7"), QStringLiteral("FormFin"), QStringLiteral("Form21"), QStringLiteral("Form72t") };

} // namespace

// The control names differ in spelling from window to window while the captions mostly agree, so
// the names come from the table and the shared captions are written out in the checks.
TEST(CalculatorFrame, TheMenusOfEachWindow)
{
    freshUi();
    struct Case {
        const char* form;
        const char* caption;
        const char* file;
        const char* quit;
        const char* image;
        const char* separator;
    };
    for (const Case c : { Case { "Form7", "Defined Benefit Plans", "FIle", "QuitProgram", "PrintScreenImage", "line2" },
             Case { "FormFin", "Financial Calculations", "File", "Quit", "PrintScreen", "anotherline" },
             Case { "Form72t", "72(t) IRA Withdrawals", "FIle", "QuitProgram", "PrintScreenImage", "line2" },
             Case { "Form21", "Professional Practice/Sole Proprietorship Business Valuation Model", "File", "Quit",
                 "PrintTheScreen", "dividieit" } }) {
        CalculatorWindow& w = open(QString::fromLatin1(c.form));
        SCOPED_TRACE(c.form);
        EXPECT_EQ(w.Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(w.WindowState(), VbForm::State::Maximized);
        EXPECT_EQ(w.FileMenu->name(), QString::fromLatin1(c.file));
        // The caption follows from the menu's name: "FIle" (Form7 and Form72t) goes with five
        // leading spaces, "File" (FormFin and Form21) with none. The comparison is case sensitive,
        // which is what tells the two apart.
        EXPECT_EQ(w.FileMenu->action()->text(),
            QString::fromLatin1(c.file) == QStringLiteral("FIle") ? QStringLiteral("     File") : QStringLiteral("File"));
        EXPECT_EQ(w.QuitCommand->name(), QString::fromLatin1(c.quit));
        EXPECT_EQ(w.QuitCommand->action()->text(), QStringLiteral("Quit Program"));
        EXPECT_EQ(w.Print->name(), QStringLiteral("Print"));
        EXPECT_EQ(w.Print->action()->text(), QStringLiteral("     Print"));
        EXPECT_EQ(w.ImageCommand->name(), QString::fromLatin1(c.image));
        EXPECT_EQ(w.ImageCommand->action()->text(), QStringLiteral("Print Screen Image"));
        EXPECT_EQ(w.Separator->name(), QString::fromLatin1(c.separator));
        EXPECT_TRUE(w.Separator->action()->isSeparator());
        EXPECT_EQ(w.PrinterSetup->action()->text(), QStringLiteral("Printer Setup"));
        // Menu entries come last in the control collection.
        EXPECT_EQ(w.controls().back(), w.PrinterSetup);
    }
}

// Runs 4 calculators by 5 caller codes by 2 ways of leaving, 40 rounds, each from a fresh state so
// that no window left by one round can satisfy the next.
TEST(CalculatorFrame, ReturnAndTheCloseBoxShowTheCallerAndUnload)
{
    for (const QString& name : kCalculators) {
        for (int16_t code : { 0, 1, 3, 5, 7 }) {
            for (bool closeBox : { false, true }) {
                freshUi();
                VbForm& caller = callerWindow(code);
                shared().CalculatorCaller = code;
                CalculatorWindow& w = open(name);
                // Hidden after the calculator is open, so that finding it visible below can only
                // be the work of the return.
                caller.Hide();
                SCOPED_TRACE(name.toStdString() + " caller " + std::to_string(code) + (closeBox ? " close box" : " Return"));
                // Both ways out must end alike. The return button has a different name in each
                // window, hence the lookup through the frame row. After either branch w is
                // unloaded and is not touched again.
                if (closeBox)
                    w.close();
                else
                    w.ctl<VbButton>(w.frameRow().returnButton)->click();
                EXPECT_TRUE(caller.isVisible());
                EXPECT_FALSE(IsFormLoaded(name));
                // Guards against a return that falls through to the default window: with caller 3
                // or 5, Form1 must not show up beside the right one. For the other codes Form1 is
                // itself the caller.
                if (code == 3 || code == 5) {
                    EXPECT_FALSE(forms().get<Form1>().isVisible());
                }
            }
        }
    }
}

// A calculator chosen from the case window's Tools menu with the keyboard
// gives the keyboard back to the box it was in. The window system's
// activation, due from the menu's closing, reached the case window once the
// calculator had hidden it and moved its focus on to the next box: a case
// name typed after the return went into the number of children.
TEST(CalculatorFrame, TheCaseWindowGetsItsBoxBackAfterACalculatorOfItsMenu)
{
    // The number of Down presses is counted from the item already selected when the menu opens, so
    // 0 picks the first and 4 the fifth that the keys can reach. Moving an entry in that menu
    // means changing these numbers.
    struct Case {
        const char* calculator;
        int downs; // from the menu's first item
    };
    for (const Case c : { Case { "Form7", 0 }, Case { "FormFin", 1 }, Case { "Form72t", 2 }, Case { "Form21", 4 } }) {
        SCOPED_TRACE(c.calculator);
        freshUi();
        Form1& f = forms().get<Form1>();
        f.Show();
        // Keyboard focus is only reported for an active window, so the steps below would be
        // meaningless before the window system has activated this one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.ClaimantName->edit()->setFocus(Qt::TabFocusReason);
        // Alt alone moves the focus from the name box to the menu bar. The box has to be
        // remembered across this, the popup and the calculator for the final check to hold.
        QTest::keyClick(f.ClaimantName->edit(), Qt::Key_Alt);
        QMenuBar* bar = f.menuBarWidget();
        ASSERT_EQ(QApplication::focusWidget(), bar);
        // Each key in its own turn of the event loop, as typed.
        const auto key = [](QWidget* to, Qt::Key k) {
            QTest::keyClick(to, k);
            QApplication::processEvents();
        };
        // Alt selects the first entry of the bar, so three steps right reach the fourth menu; Down
        // then opens it as a popup, which from there on receives the keys instead of the bar.
        for (int i = 0; i < 3; ++i) key(bar, Qt::Key_Right);
        key(bar, Qt::Key_Down);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_TRUE(menu);
        for (int i = 0; i < c.downs; ++i) key(menu, Qt::Key_Down);
        key(menu, Qt::Key_Return);
        auto* w = static_cast<CalculatorWindow*>(forms().find(QString::fromLatin1(c.calculator)));
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_FALSE(f.isVisible());
        w->ctl<VbButton>(w->frameRow().returnButton)->click();
        // Waiting for the activation matters here: it is the late activation event that could move
        // the focus, so checking straight after the click might look too early.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_EQ(QApplication::focusWidget(), f.ClaimantName->edit());
        // The keys go to whatever widget holds the focus, not to the name box directly. Misplaced
        // focus would therefore show up as "Doe" in NumChild, which is checked to be empty.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Doe"));
        EXPECT_EQ(f.ClaimantName->Text(), QStringLiteral("Doe"));
        EXPECT_EQ(f.NumChild->Text(), QString());
        Unload(f);
    }
}

// Changes a calculator, returns from it and opens it again within one fresh state, so that
// anything kept outside the window would show up in the second opening.
TEST(CalculatorFrame, AReopenedCalculatorStartsFromItsDesignState)
{
    freshUi();
    shared().CalculatorCaller = 3;
    VbForm& alimony = forms().get<Form3>();
    auto& fin = static_cast<FormFin&>(open(QStringLiteral("FormFin")));
    fin.Option1->setValue(true);
    fin.Text1->setText(QStringLiteral("1000"));
    // The click unloads the window that fin refers to. From here on only the reference from the
    // second opening may be used.
    fin.CmdReturn->click();
    EXPECT_TRUE(alimony.isVisible());

    auto& again = static_cast<FormFin&>(open(QStringLiteral("FormFin")));
    EXPECT_FALSE(again.Option1->Value());
    EXPECT_FALSE(again.Text1->Visible());
    EXPECT_TRUE(again.Text1->Text().isEmpty());
    // Only the chosen type outlives the window.
    EXPECT_EQ(shared().FinCalcType, 1);

    // Both settings differ from the opening state: the scroll bar goes from 0 to 1 and the salary
    // from empty to "5". The second window has to show 0, an empty salary and the multiplier "3"
    // again.
    auto& bv = static_cast<Form21&>(open(QStringLiteral("Form21")));
    bv.HScroll2->setValue(1);
    bv.FairSalary->setText(QStringLiteral("5"));
    bv.Return->click();
    auto& bv2 = static_cast<Form21&>(open(QStringLiteral("Form21")));
    EXPECT_EQ(bv2.HScroll2->Value(), 0);
    EXPECT_EQ(bv2.Multiplier->Text(), QStringLiteral("3"));
    EXPECT_TRUE(bv2.FairSalary->Text().isEmpty());
}

// A refused quit must leave no trace: the calculator stays loaded and visible, QuitConfirmed stays
// 0 and the program is not ended.
TEST(CalculatorFrame, QuitAnsweredNoKeepsEverything)
{
    for (const QString& name : kCalculators) {
        ScriptedUi& u = freshUi();
        shared().CalculatorCaller = 5;
        forms().get<Form5>().Hide();
        CalculatorWindow& w = open(name);
        // The answer is queued before the click because the message box is answered from this list
        // while the command is still running.
        u.answers = { QStringLiteral("No") };
        w.QuitCommand->click();
        // An ASSERT rather than an EXPECT, since the lines below index the first message and must
        // not run on an empty list. It also shows that the question is put just once.
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(u.messages[0].title, QStringLiteral("Exit"));
        EXPECT_EQ(u.messages[0].text, QStringLiteral("Have You Saved Your Case Data? -  Do You Want To Quit Program?"));
        EXPECT_EQ(u.messages[0].buttons, (QStringList { QStringLiteral("Yes"), QStringLiteral("No") }));
        EXPECT_TRUE(IsFormLoaded(name));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(shared().QuitConfirmed, 0);
        EXPECT_FALSE(u.ended);
    }
}

// With caller 5 the unload on the way out shows Form5, so this covers the order of the two steps:
// the calculator goes first, and whatever its unloading brought up has to be gone by the end as
// well.
TEST(CalculatorFrame, QuitAnsweredYesUnloadsTheCalculatorFirstAndEnds)
{
    for (const QString& name : kCalculators) {
        ScriptedUi& u = freshUi();
        shared().CalculatorCaller = 5;
        forms().get<Form1>();
        forms().get<Form5>().Hide();
        open(name);
        u.answers = { QStringLiteral("Yes") };
        // The window is fetched by name for this single click and no reference is kept, because
        // the command unloads it before returning.
        static_cast<CalculatorWindow*>(forms().find(name))->QuitCommand->click();
        EXPECT_EQ(shared().QuitConfirmed, 1);
        EXPECT_TRUE(u.ended);
        EXPECT_FALSE(IsFormLoaded(name));
        // The calculator's unload showed the result window that was still
        // there; no new one was made and left behind.
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form5")));
    }
}

// The scripted false is a cancelled dialog. The answer being used up proves that the dialog was
// really reached; without that check, a command that did nothing would pass too.
TEST(CalculatorFrame, PrinterSetupCancelledSaysNothing)
{
    for (const QString& name : kCalculators) {
        ScriptedUi& u = freshUi();
        CalculatorWindow& w = open(name);
        u.printerDialogAnswers = { false };
        // Copied before the click, so the later comparison is with the printer chosen before the
        // dialog and not with the current one.
        const QString printer = u.printer().printerName();
        w.PrinterSetup->click();
        EXPECT_TRUE(u.printerDialogAnswers.empty()) << "the dialog was shown";
        EXPECT_TRUE(u.messages.empty());
        EXPECT_EQ(u.printer().printerName(), printer);
        EXPECT_TRUE(w.isVisible());
    }
}

// The command returns with the image window open and the calculator hidden, so the changed state
// can be inspected before Command4 brings the calculator back. What is checked as changed in the
// first half is checked as undone in the second.
TEST(CalculatorFrame, TheScreenImageHidesWhitensAndRestores)
{
    for (const QString& name : kCalculators) {
        freshUi();
        CalculatorWindow& w = open(name);
        const CalculatorFrameRow& row = w.frameRow();
        SCOPED_TRACE(name.toStdString());
        // Colours the restore must not touch.
        std::vector<std::pair<VbControl*, uint32_t>> untouched;
        // Remembers the colour of each control that has one and is not listed for whitening. These
        // are compared twice, after the whitening and after the restore, so a recolouring that
        // reaches too far is caught in either direction.
        for (VbControl* c : w.controls())
            if (c->hasBackColor() && !row.whitened.contains(c->name()))
                untouched.emplace_back(c, c->BackColor().value());

        w.ImageCommand->click();
        EXPECT_EQ(shared().ScreenImageSource, row.imageSource);
        EXPECT_FALSE(w.isVisible());
        // Hiding must not lose the maximized state, or the window would come back at another size.
        EXPECT_EQ(w.WindowState(), VbForm::State::Maximized);
        EXPECT_TRUE(forms().get<Form6>().isVisible());
        for (const QString& b : row.hiddenForImage)
            EXPECT_FALSE(w.control(b)->Visible()) << b.toStdString();
        // The trade mark runs opposite to the buttons: visible only for the image and hidden again
        // afterwards. Rows without the flag are skipped, as their window need not have such a
        // control.
        if (row.tradeMark) {
            EXPECT_TRUE(w.control(QStringLiteral("TradeMark"))->Visible());
        }
        for (const QString& n : row.whitened) {
            ASSERT_NE(w.control(n), nullptr) << n.toStdString();
            EXPECT_EQ(w.control(n)->BackColor().value(), 0xFFFFFFu) << n.toStdString();
        }
        for (const auto& [c, color] : untouched)
            EXPECT_EQ(c->BackColor().value(), color) << c->name().toStdString();

        forms().get<Form6>().Command4->click(); // cancel and return
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form6")));
        for (const QString& b : row.hiddenForImage)
            EXPECT_TRUE(w.control(b)->Visible()) << b.toStdString();
        if (row.tradeMark) {
            EXPECT_FALSE(w.control(QStringLiteral("TradeMark"))->Visible());
        }
        for (const QString& n : row.whitened) {
            // The restore is not one colour for all: these two result boxes go back to 0xFFFF80,
            // the rest of the whitened controls to the shared form grey. A new whitened control
            // with a colour of its own needs an exception here.
            const bool ownColor = n == QStringLiteral("NetAssets") || n == QStringLiteral("NetEarnings");
            EXPECT_EQ(w.control(n)->BackColor().value(), ownColor ? 0xFFFF80u : shared().FormGreyColor.value())
                << n.toStdString();
        }
        for (const auto& [c, color] : untouched)
            EXPECT_EQ(c->BackColor().value(), color) << c->name().toStdString();
    }
}

// The close box clicked in the quarter second the image waits for the
// window to paint white unloads the calculator: the image is not taken from
// the window gone (the program used to fall over here), no image window
// comes up, and the window the calculator was opened from shows.
TEST(CalculatorFrame, ClosedWhileItsImageIsTakenTheCallerShowsAndNothingIsCaptured)
{
    for (const QString& name : kCalculators) {
        SCOPED_TRACE(name.toStdString());
        ScriptedUi& u = freshUi();
        forms().get<Form1>().Show();
        CalculatorWindow& w = open(name);
        forms().get<Form1>().Hide();
        // Turns null by itself when the window is destroyed, which makes it the one way to ask
        // about the window's life after the close without touching freed memory.
        const QPointer<CalculatorWindow> calculator(&w);
        bool aliveInTheWait = false;
        u.duringWait = [&]() {
            // The hook may run in more than one wait. Once the window is closed or gone there is
            // nothing left to do, and aliveInTheWait must keep the result of the first run.
            if (!calculator || !calculator->isVisible()) return;
            calculator->close();
            // What the toolkit's own event handling in the wait does: the
            // window closed stays until the command (and the button that ran
            // it) has returned.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveInTheWait = !calculator.isNull();
        };
        w.ImageCommand->click();
        // The hook captures locals of this round by reference, so it is taken away before they go
        // out of scope.
        u.duringWait = nullptr;
        EXPECT_TRUE(aliveInTheWait);
        // With the command finished, nothing on the stack uses the window any more, so the pending
        // delete may now go through. The pair of checks pins the order: alive during the wait,
        // destroyed after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(calculator.isNull());
        EXPECT_FALSE(IsFormLoaded(name));
        // The loaded test comes first so that Form6 is only asked for when it exists. The check
        // allows a loaded image window as long as it is not visible.
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form6")) && forms().get<Form6>().isVisible());
        EXPECT_TRUE(forms().get<Form1>().isVisible());
    }
}

TEST(CalculatorFrame, TheTablesNameEveryControlOfTheirWindows)
{
    freshUi();
    // Form21: every frame and label, the two result boxes; FormFin: frames,
    // labels and the seven options.
    auto& bv = static_cast<Form21&>(open(QStringLiteral("Form21")));
    // The totals are 41 here and 16 for FormFin below, split by kind of control. A frame or label
    // added to either window without a table entry is not noticed by these sums; a changed table
    // is.
    EXPECT_EQ(bv.frameRow().whitened.size(), 6 + 33 + 2);
    EXPECT_EQ(bv.Value->BackColor().value(), 0xFFFF80u);
    EXPECT_EQ(bv.ValuePostTax->BackColor().value(), 0xFFFF80u);
    auto& fin = static_cast<FormFin&>(open(QStringLiteral("FormFin")));
    EXPECT_EQ(fin.frameRow().whitened.size(), 3 + 6 + 7);
    // Looks up each listed name in its real window. A misspelt name gives a null control, which
    // would otherwise only surface when the image command tries to whiten or hide it.
    for (const CalculatorFrameRow& row : CalculatorFrameRows()) {
        VbForm* w = LoadCalculatorWindow(row.form);
        ASSERT_NE(w, nullptr);
        for (const QString& n : row.whitened + row.hiddenForImage)
            EXPECT_NE(w->control(n), nullptr) << row.form.toStdString() << " " << n.toStdString();
    }
}

// Opens each About window by its button and inspects it while it is modal. FormFin has no case
// here.
TEST(CalculatorFrame, AboutShowsTheWholeDocumentAtTwelveTimesTheFontScale)
{
    struct Case {
        const char* calculator;
        const char* about;
        const char* caption;
    };
    for (const Case c : { Case { "Form21", "Form19", "About Business Valuation (Excess Earnings Method)" },
             Case { "Form7", "Form8", "About Defined Benefit Plans" },
             Case { "Form72t", "Form72tA", "About 72t Methods" } }) {
        ScriptedUi& u = freshUi();
        // A scaling adjustment of 0.9 on an 800 x 600 screen makes FontScale 0.9.
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QStringLiteral("0.9"));
        CalculatorWindow& w = open(QString::fromLatin1(c.calculator));
        bool shown = false;
        // The action has to be queued before the click, which returns only when the modal window
        // is closed. It runs inside that call, which is why it can capture the locals by
        // reference.
        u.modalActions.push_back([&](VbForm& about) {
            // The checks inside the action count for nothing if it never runs, so the flag is
            // tested after the click.
            shown = true;
            EXPECT_EQ(about.Name(), QString::fromLatin1(c.about));
            EXPECT_EQ(about.Caption(), QString::fromLatin1(c.caption));
            EXPECT_FLOAT_EQ(shared().FontScale, 0.9f);
            QTextEdit* e = static_cast<AboutWindow&>(about).RichTextBox1->edit();
            int fragments = 0;
            // Walks each text fragment of each block, as a document may mix formats within a
            // paragraph. All must have the same size, 12 points times the scale 0.9, which is
            // 10.8, whatever sizes were stored.
            for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    ++fragments;
                    EXPECT_NEAR(it.fragment().charFormat().fontPointSize(), 10.8, 1e-5)
                        << it.fragment().text().toStdString();
                }
            // Keeps the loop above from passing on an empty or barely loaded document.
            EXPECT_GT(fragments, 10);
            // Resizing the text must not leave it selected or scrolled away: the cursor is back at
            // the start.
            EXPECT_EQ(e->textCursor().position(), 0);
            EXPECT_FALSE(e->textCursor().hasSelection());
            about.close();
        });
        w.ctl<VbButton>(QStringLiteral("About"))->click();
        EXPECT_TRUE(shown);
        EXPECT_EQ(u.modalForms, std::vector<QString> { QString::fromLatin1(c.about) });
        // Closing unloaded it.
        EXPECT_FALSE(IsFormLoaded(QString::fromLatin1(c.about)));
        EXPECT_TRUE(w.isVisible());
    }
}

// Takes the windows straight from the registry instead of through an About button, so the sizes
// seen are the stored 10 and 12 points and not the scaled ones of the test above.
TEST(CalculatorFrame, TheStoredAboutDocuments)
{
    freshUi();
    // Form19: 10 points, no colours.
    QTextEdit* e = forms().get<Form19>().RichTextBox1->edit();
    EXPECT_NEAR(e->document()->begin().charFormat().fontPointSize(), 10, 1e-6);
    EXPECT_TRUE(e->toPlainText().contains(QStringLiteral("does not replace")));
    // Form8: 12 points, headings centred, bold and blue; it names its tables.
    QTextEdit* d = forms().get<Form8>().RichTextBox1->edit();
    const QTextBlock heading = d->document()->begin();
    EXPECT_NEAR(heading.charFormat().fontPointSize(), 12, 1e-6);
    // The mask drops the vertical alignment bits, so the comparison depends on the horizontal part
    // alone.
    EXPECT_EQ(heading.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(heading.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(heading.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(d->toPlainText().contains(QStringLiteral("United States Life Tables, 2017")));
}

TEST(CalculatorFrame, OpenersOfTheCaseWindowAndTheChildSupportWindow)
{
    // The same calculator hangs on a differently named command in each opening window, so each of
    // the three has its own lookup. Form21 is the fallthrough, and an unknown name would quietly
    // press its command.
    auto caseCommand = [](Form1& f, const QString& name) {
        return name == QStringLiteral("Form7") ? f.DB
            : name == QStringLiteral("FormFin") ? f.FinCalc
            : name == QStringLiteral("Form72t") ? f.IRA
                                                : f.BV;
    };
    auto resultCommand = [](Form5& f, const QString& name) {
        return name == QStringLiteral("Form7") ? f.DB
            : name == QStringLiteral("FormFin") ? f.Finn
            : name == QStringLiteral("Form72t") ? f.t72
                                                : f.BV;
    };
    // From the case window's Tools menu.
    for (const QString& name : kCalculators) {
        freshUi();
        Form1& caseWindow = forms().get<Form1>();
        caseWindow.Show();
        caseCommand(caseWindow, name)->click();
        EXPECT_EQ(shared().CalculatorCaller, 1);
        ASSERT_TRUE(IsFormLoaded(name));
        EXPECT_TRUE(forms().find(name)->isVisible());
        EXPECT_FALSE(caseWindow.isVisible());
    }
    // From the child support result window, through its link.
    for (const QString& name : kCalculators) {
        freshUi();
        // The result windows reach the calculators only through links, which are set here again
        // after each fresh start. The case window loop above does without this call.
        UseCalculatorWindows();
        Form5& result = forms().get<Form5>();
        result.Show();
        resultCommand(result, name)->click();
        EXPECT_EQ(shared().CalculatorCaller, 5);
        ASSERT_TRUE(IsFormLoaded(name));
        EXPECT_TRUE(forms().find(name)->isVisible());
        EXPECT_FALSE(result.isVisible());
        // Back again.
        static_cast<CalculatorWindow*>(forms().find(name))->ReturnToCaller();
        EXPECT_TRUE(result.isVisible());
    }
    // From the alimony result window, through its link.
    auto alimonyCommand = [](Form3& f, const QString& name) {
        return name == QStringLiteral("Form7") ? f.DefinedBenefitCalculator
            : name == QStringLiteral("FormFin") ? f.FinCalc
            : name == QStringLiteral("Form72t") ? f.IRA
                                                : f.BV;
    };
    for (const QString& name : kCalculators) {
        freshUi();
        UseCalculatorWindows();
        Form3& result = forms().get<Form3>();
        result.Show();
        alimonyCommand(result, name)->click();
        EXPECT_EQ(shared().CalculatorCaller, 3);
        ASSERT_TRUE(IsFormLoaded(name));
        EXPECT_TRUE(forms().find(name)->isVisible());
        EXPECT_FALSE(result.isVisible());
        static_cast<CalculatorWindow*>(forms().find(name))->ReturnToCaller();
        EXPECT_TRUE(result.isVisible());
        EXPECT_FALSE(IsFormLoaded(name));
    }
    // A window that is no calculator is not opened, so its caller stays.
    freshUi();
    UseCalculatorWindows();
    // Form5 is an existing window but no calculator, and the other name does not exist at all;
    // both must be refused. The same holds for Form19 below, where the caller must also stay
    // visible, or no window would be left on screen.
    EXPECT_FALSE(resultWindowLinks().openCalculator(QStringLiteral("Form5")));
    EXPECT_FALSE(resultWindowLinks().openCalculator(QStringLiteral("NoSuchWindow")));
    EXPECT_FALSE(alimonyWindowLinks().openCalculator(QStringLiteral("NoSuchWindow")));
    Form1& caseWindow = forms().get<Form1>();
    caseWindow.Show();
    OpenCalculator(1, caseWindow, QStringLiteral("Form19"));
    EXPECT_TRUE(caseWindow.isVisible());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form19")));
}

// Fault mended: the button hidden for the image handed the focus to the
// next box, which selected its text, so the printed image showed that
// figure highlighted.
TEST(CalculatorFrame, TheImageShowsNoSelectedText)
{
    for (const QString& name : kCalculators) {
        freshUi();
        CalculatorWindow& w = open(name);
        SCOPED_TRACE(name.toStdString());
        // An empty box cannot show a selection, so each box gets some text for a stray focus
        // change to select.
        for (QLineEdit* e : w.findChildren<QLineEdit*>())
            e->setText(QStringLiteral("123"));
        // The first button hidden for the image holds the focus, as after a click.
        VbControl* button = w.control(w.frameRow().hiddenForImage.first());
        ASSERT_NE(button, nullptr);
        // The button can hold the focus only in an active window; the events are processed so that
        // the activation has taken effect before the focus is set.
        w.activateWindow();
        QApplication::processEvents();
        button->widget()->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(button->widget()->hasFocus());
        w.ImageCommand->click();
        for (QLineEdit* e : w.findChildren<QLineEdit*>())
            EXPECT_FALSE(e->hasSelectedText()) << e->objectName().toStdString();
        forms().get<Form6>().Command4->click();
    }
}

// Counts paint events per widget while the window turns white and then grey. More than one paint
// for a listed control in a single pass is a failure.
TEST(CalculatorFrame, WhiteAndGreyOnScreenPaintEachLabelAndOptionOnce)
{
    // A frame recoloured before the labels it holds was painted with them,
    // then again under each label: every caption drawn twice on screen. (A
    // frame whose scroll bars take its colour may still be painted twice.)
    for (const QString& name : kCalculators) {
        freshUi();
        SCOPED_TRACE(name.toStdString());
        CalculatorWindow& w = open(name);
        // Lets the paints of the opening finish before counting starts, or they would be added to
        // those of the recolouring.
        QCoreApplication::processEvents();
        const CalculatorFrameRow* row = FindCalculatorFrameRow(name);
        ASSERT_NE(row, nullptr);
        PaintCounts counts;
        // Installed on the application, the filter sees the events of every widget, so no label
        // has to be registered one by one.
        qApp->installEventFilter(&counts);
        for (const bool white : { true, false }) {
            counts.paints.clear();
            if (white) w.MakeWhite();
            else w.MakeGrey();
            // Repaints are queued and merged by the toolkit; they arrive, and are counted, only
            // when the events are processed.
            QCoreApplication::processEvents();
            int painted = 0;
            std::vector<std::string> again;
            for (const QString& n : row->whitened) {
                const VbControl* c = w.control(n);
                // Frames are left out because they may be painted twice, and controls not visible
                // in the window because they get no paint at all.
                if (!c || c->kind() == CtlKind::Frame || !c->widget() || !c->widget()->isVisibleTo(&w)) continue;
                const auto it = counts.paints.find(c->widget());
                if (it == counts.paints.end()) continue;
                ++painted;
                if (it->second > 1) again.push_back(n.toStdString());
            }
            // Controls that were not painted are passed over above, so without this lower bound of
            // six a recolouring that painted nothing would pass.
            EXPECT_GT(painted, 5) << (white ? "white" : "grey");
            EXPECT_TRUE(again.empty()) << (white ? "white: " : "grey: ") << again.size()
                                       << " painted more than once, " << (again.empty() ? std::string() : again.front());
        }
        qApp->removeEventFilter(&counts);
    }
}
