/*
 * Prints the parenting-time page to a PDF through the real form, then reads its text, word
 * positions and font names back to check them. A Printout starts a fresh scripted UI, points the
 * output at a file in its own temporary folder, turns the optional header lines off and types the
 * claimant's nights; clicking the print button, mostly through lines(), then prints what the form
 * holds. Settings and role options therefore have to be changed after a Printout is built and
 * before that click. Settings, shared() values and order links are global to the process, which is
 * why the tests set what they depend on themselves.
 */
#include "FittedOrderSheet.h"
#include "PdfText.h"
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "orders/OrderLinks.h"
#include "parenting/Form16.h"
#include "reports/DirectPrinter.h"
#include "ui/Printers.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// gtest finds PrintTo by argument-dependent lookup, so it has to stand in QString's own namespace,
// which these macros open when Qt is built inside one. Failed comparisons then show readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {
// Members are initialised in this order, so freshUi() has run before the form is fetched. Moving f
// above u would turn that round.
struct Printout {
    ScriptedUi& u;
    QTemporaryDir dir;
    Form16& f;
    // The nights go in youngest child first. There may be fewer than there are minors, as with
    // eight minors and six boxes, or none at all.
    explicit Printout(int minors, std::initializer_list<const char*> nights)
        : u(freshUi()), f(forms().get<Form16>())
    {
        resetPrinterState();
        u.pdfPath = dir.filePath(QStringLiteral("time.pdf"));
        // Each of the three header lines is switched off explicitly, because a check that was
        // never stored does not count as "No" and would push the table down from index 0.
        for (const char* key : {"NameCheck", "OfficeCheck", "DateCheck"})
            SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), QStringLiteral("No"));
        shared().MinorChildren = int16_t(minors);
        // Typed, so that each child's other boxes follow.
        int i = 0;
        for (const char* n : nights) QTest::keyClicks(f.ClaimDays[i++]->edit(), QString::fromLatin1(n));
    }
    // The lines of the page with their runs of blanks squeezed to one.
    QStringList lines()
    {
        // Each call prints again, so anything read from shared() or the messages afterwards
        // reflects this click.
        f.PrintParentingTime->click();
        QStringList out;
        for (QString l : PdfPageLines(u.pdfPath, 1)) {
            l = l.simplified();
            // Blank lines are dropped, so the indexes used in the tests count printed lines and
            // say nothing about spacing.
            if (!l.isEmpty()) out << l;
        }
        return out;
    }
};

// The case window's role options, whether its own or one made for the test.
VbOptionButton* roleOption(const char* name)
{
    Form1& caseWindow = forms().get<Form1>();
    // An option the case window already has is reused, so its current value and visibility carry
    // over; one is added when the lookup finds none.
    if (auto* o = caseWindow.ctl<VbOptionButton>(QString::fromLatin1(name))) return o;
    return caseWindow.add<VbOptionButton>(CtlSpec{QString::fromLatin1(name), -1, {0, 0, 1000, 285}}, QString());
}
}

TEST(ParentingTimePrintout, OneChildHalfTheYear)
{
    // A fresh case window shows its role options with "Mother" chosen.
    Printout p(1, {"182.5"});
    const QStringList l = p.lines();
    // The whole page is compared, so an extra, missing or reordered line fails here. Equal nights
    // of 182.5 give each side half of the sum, hence .500 twice.
    EXPECT_EQ(l, (QStringList{
        "Parenting Time Claimant's Nights Other Party's Nights",
        "(By Child) (Mother) (Father)",
        "Only Child 182.5 182.5",
        "Average Parenting Time Claimant's Av. Nights Other Party's Av. Nights",
        "(By Family Size) (Mother) (Father)",
        "1 Child 182.5 182.5",
        "Sum of Days to the 2.5 Power Factor Claimant's Factor Other Party's Factor",
        "(By Family Size) (Mother) (Father)",
        "1 Child .500 .500",
        "Note: Claimant's Factor Equals: (Claimant's Av. Nights to the 2.5 Power) Divided By (The Sum Of The Other Party's Av. Nights to the 2.5 Power Plus The Claimant's Av. Nights to the 2.5 Power)",
        "Note: Other Party's Factor Equals: (Other Party's Av. Nights to the 2.5 Power) Divided By (The Sum Of The Other Party's Av. Nights to the 2.5 Power Plus The Claimant's Av. Nights to the 2.5 Power)",
    }));
    EXPECT_TRUE(p.u.messages.empty());
}

// The youngest child has 100 nights and the oldest 200, so the other party has 365 - 100 = 265 and
// 365 - 200 = 165. The two-child average is (100 + 200) / 2 = 150 against 215, while the one-child
// average takes the youngest alone, 100 against 265.
TEST(ParentingTimePrintout, TwoChildrenOldestFirstWithTheirFactorsAndRoleWords)
{
    Printout p(2, {"100", "200"});
    roleOption("MomOption")->setValue(true);
    const QStringList l = p.lines();
    ASSERT_GE(l.size(), 12);
    EXPECT_EQ(l.mid(1, 4), (QStringList{"(By Child) (Mother) (Father)", "Oldest Child 200.0 165.0",
                              "Youngest Child 100.0 265.0", "Average Parenting Time Claimant's Av. Nights Other Party's Av. Nights"}));
    EXPECT_EQ(l.mid(5, 3), (QStringList{"(By Family Size) (Mother) (Father)", "2 Children 150.0 215.0", "1 Child 100.0 265.0"}));
    EXPECT_EQ(l.mid(10, 2), (QStringList{"2 Children .289 .711", "1 Child .080 .920"}));
    EXPECT_EQ(shared().WorkingChildCount, 2);
}

TEST(ParentingTimePrintout, RoleRowOnlyWhileTheRoleOptionsShow)
{
    {
        Printout p(1, {"100"});
        roleOption("DadOption")->setValue(true);
        // The claimant is still marked as the father here; hiding the option is what removes the
        // words, whatever value is chosen.
        roleOption("MomOption")->setVisible(false);
        const QStringList words = p.lines();
        EXPECT_EQ(words.at(1), QStringLiteral("(By Child)"));
        EXPECT_EQ(words.at(2), QStringLiteral("Only Child 100.0 265.0"));
    }
    {
        Printout p(1, {"100"});
        roleOption("DadOption")->setValue(true);
        roleOption("MomOption")->setVisible(true);
        EXPECT_EQ(p.lines().at(1), QStringLiteral("(By Child) (Father) (Mother)"));
    }
    {
        Printout p(1, {"100"});
        // With no role chosen, the words fall back to the neutral "Parent 1" and "Parent 2". Index
        // 4 is the second role row: heading, role row, the one child and the averages heading come
        // before it.
        ClearOptionGroup({roleOption("DadOption"), roleOption("MomOption"), roleOption("SameSexOption")});
        roleOption("MomOption")->setVisible(true);
        EXPECT_EQ(p.lines().at(4), QStringLiteral("(By Family Size) (Parent 1) (Parent 2)"));
    }
    {
        // The empty line after the role words: a row's distance below them is two lines.
        Printout p(1, {"100"});
        roleOption("MomOption")->setVisible(true);
        p.f.PrintParentingTime->click();
        const auto pages = PdfWords(p.u.pdfPath);
        ASSERT_EQ(pages.size(), 1u);
        double heading = 0, byChild = 0, row = 0;
        for (const PdfWord& w : pages[0].words) {
            // The first match is kept for words that come back further down the page; "Only"
            // occurs in a single row, so it needs no such guard.
            if (w.text == QStringLiteral("Parenting") && heading == 0) heading = w.yMin;
            if (w.text == QStringLiteral("(By") && byChild == 0) byChild = w.yMin;
            if (w.text == QStringLiteral("Only")) row = w.yMin;
        }
        // Heading to role row is one line step, and role row to child row has to be two. lines()
        // could not show this, as it drops blank lines.
        EXPECT_NEAR(row - byChild, 2 * (byChild - heading), 0.5);
    }
}

TEST(ParentingTimePrintout, EightMinorsPrintSixRows)
{
    Printout p(8, {"10", "20", "30", "40", "50", "60"});
    const QStringList l = p.lines();
    ASSERT_GE(l.size(), 20);
    EXPECT_EQ(l.at(2), QStringLiteral("Oldest Child(ren) 60.0 305.0"));
    EXPECT_EQ(l.at(7), QStringLiteral("Youngest Child 10.0 355.0"));
    EXPECT_EQ(l.at(10), QStringLiteral("6 or More Children 35.0 330.0"));
    EXPECT_EQ(l.at(15), QStringLiteral("1 Child 10.0 355.0"));
    EXPECT_EQ(l.at(18), QStringLiteral("6 or More Children .004 .996"));
    EXPECT_EQ(shared().WorkingChildCount, 8) << "the printout leaves the uncapped count";
}

TEST(ParentingTimePrintout, HeaderLinesFollowTheSettings)
{
    Printout p(1, {"0"});
    // Stored after the Printout is built, since its constructor writes "No" to NameCheck and
    // OfficeCheck.
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PreparerName"), QStringLiteral("Ann Law"));
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PreparerOffice"), QStringLiteral("Main St"));
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("NameCheck"), QStringLiteral("Yes"));
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("OfficeCheck"), QString());
    const QStringList l = p.lines();
    EXPECT_EQ(l.at(0), QStringLiteral("Prepared By: Ann Law"));
    EXPECT_EQ(l.at(1), QStringLiteral("Office: Main St")) << "a setting never stored is not \"No\"";
    EXPECT_EQ(l.at(2), QStringLiteral("Parenting Time Claimant's Nights Other Party's Nights"));
    // Zero nights is a valid entry: 0 / (0 + 365^2.5) is 0, which leaves the whole factor to the
    // other party.
    EXPECT_TRUE(l.contains(QStringLiteral("1 Child .000 1.000")));
    EXPECT_EQ(shared().PreparerNameSetting, QStringLiteral("Ann Law"));
    EXPECT_EQ(shared().PreparerOfficeSetting, QStringLiteral("Main St"));
}

TEST(ParentingTimePrintout, DatedByTheProgramsDate)
{
    Printout p(1, {"0"});
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("DateCheck"), QStringLiteral("Yes"));
    // A date fixed through the UI keeps the result independent of the day the test runs; the
    // expected text uses the system locale, so it holds under any regional format.
    p.u.todayDate = QDate(2031, 7, 4);
    const QStringList l = p.lines();
    EXPECT_EQ(l.at(0), QStringLiteral("Date: ") + QLocale::system().toString(QDate(2031, 7, 4), QLocale::ShortFormat));
}

TEST(ParentingTimePrintout, CancelPrintsAndSaysNothing)
{
    Printout p(1, {"100"});
    // The scripted print dialog answers with a cancel. That is the user's choice and no failure,
    // so it leaves neither a file nor a message.
    p.u.printerDialogAnswers = {false};
    p.f.PrintParentingTime->click();
    EXPECT_FALSE(QFile::exists(p.u.pdfPath));
    EXPECT_TRUE(p.u.messages.empty());
}

TEST(ParentingTimePrintout, FailuresAreReportedNamingThePrinter)
{
    {
        // A negative average from a damaged case has no factor.
        Printout p(1, {});
        // Both boxes are set directly, the way a loaded case would fill them. -10 and 375 still
        // add up to 365, so it is the negative base of the power 2.5 that stops the printout.
        p.f.ClaimDays[0]->setText(QStringLiteral("-10"));
        p.f.PayerDays[0]->setText(QStringLiteral("375"));
        p.f.PrintParentingTime->click();
        ASSERT_EQ(p.u.messages.size(), 1u);
        EXPECT_EQ(p.u.messages[0].title, QStringLiteral("Printer Error"));
        EXPECT_TRUE(p.u.messages[0].text.contains(QStringLiteral("time.pdf")));
        EXPECT_FALSE(QFile::exists(p.u.pdfPath)) << "nothing reached the paper";
    }
    {
        // A printer that cannot start the document.
        Printout p(1, {"100"});
        // The folder does not exist, so the file cannot be opened; the message still has to name
        // the printer's file.
        p.u.pdfPath = p.dir.filePath(QStringLiteral("missing/folder/time.pdf"));
        p.f.PrintParentingTime->click();
        ASSERT_EQ(p.u.messages.size(), 1u);
        EXPECT_EQ(p.u.messages[0].title, QStringLiteral("Printer Error"));
        EXPECT_TRUE(p.u.messages[0].text.contains(QStringLiteral("time.pdf")));
    }
}

// The order sheets' font command gives the orders their face; the heading
// of the next parenting-time page kept it too, while the pages after that
// went back to the face every printout starts in.
TEST(ParentingTimePrintout, TheOrderSheetsFontLeavesTheHeadingFace)
{
    for (bool spousal : {false, true}) {
        Printout p(1, {"182.5"});
        // The links are process-wide, so they are cleared before each kind of sheet and again
        // after it.
        orderLinks() = OrderLinks{};
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("NameCheck"), QStringLiteral("Yes"));
        p.f.PrintParentingTime->click();
        // The fonts of a page printed before the font command are the reference for the later
        // copies.
        const QStringList before = PdfFontNames(p.u.pdfPath);
        ASSERT_FALSE(before.isEmpty());
        p.u.fontAnswers.push_back(QStringLiteral("DejaVu Serif"));
        FittedOrderSheet(spousal).FontCommand();
        // Without this check the loop below would pass even if the font command had done nothing.
        ASSERT_EQ(shared().OrderFormFont.Name, QStringLiteral("DejaVu Serif"));
        // Two copies, because the first page after the command and the ones after it can behave
        // differently.
        for (int copy = 0; copy < 2; ++copy) {
            p.f.PrintParentingTime->click();
            EXPECT_EQ(PdfFontNames(p.u.pdfPath), before) << (spousal ? "spousal" : "child support") << " copy " << copy;
        }
        orderLinks() = OrderLinks{};
    }
}

// With no printer installed the real dialogs still print: the PDF printer is
// the default, the print dialog lists it with the file to write, and the
// page is the one paper would get.
TEST(ParentingTimePrintout, ThePdfPrinterOfTheRealDialogsKeepsThePage)
{
    Printout p(1, {"182.5"});
    // The form was filled under the scripted UI; from here the real one prints, so the output file
    // is set on the printer itself and no longer through pdfPath.
    setUi(makeQtUi());
    resetPrinterState();
    QPrinter& printer = ui().printer();
    SelectPrinter(printer, PdfPrinterName());
    const QString path = p.dir.filePath(QStringLiteral("kept.pdf"));
    printer.setOutputFileName(path);
    QString dialogTitle;
    // Queued before the click, because the click blocks in the modal print dialog and the timer
    // fires inside that dialog's event loop. If no dialog is active the title stays empty and the
    // check on it fails.
    QTimer::singleShot(0, [&dialogTitle]() {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogTitle = d->windowTitle();
            d->accept();
        }
    });
    p.f.PrintParentingTime->click();
    EXPECT_EQ(dialogTitle, QStringLiteral("Print"));
    ASSERT_TRUE(QFile::exists(path));
    const QString text = PdfLayoutText(path).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Only Child 182.5 182.5"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1 Child .500 .500"))) << text.toStdString();
    // Puts a scripted UI back so that later tests do not open real dialogs.
    freshUi();
}
