// A program left open all day: the same case opened, run, previewed and
// printed, its calculators opened and closed, again and again. Each round
// must leave as many windows, objects, timers and open files as the one
// before, ask the user the same things, and show the same figures as the
// first.
#include "SessionRun.h"

#include "calculators/CalculatorWindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGesture>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One snapshot of what the process holds. The defaulted comparison checks the five counts
// together, so a single leftover window, object, timer or descriptor makes two snapshots unequal.
struct Census {
    qsizetype widgets = 0, windows = 0;
    long objects = 0, timers = 0, files = 0;
    bool operator==(const Census&) const = default;
};

// Walks the object tree depth first, adding the object and then its children to the same Census. A
// gesture is left out of the object count, but its timers and children are still visited.
void Count(QObject* o, Census& c)
{
    // The toolkit's gesture recognisers keep a gesture per widget they have
    // seen and let it go in their own time.
    if (!qobject_cast<QGesture*>(o))
        ++c.objects;
    // Timers are asked for object by object, so summing over the tree counts each timer at its
    // owner. Without an event dispatcher the timer count stays as it was.
    if (auto* d = QAbstractEventDispatcher::instance())
        c.timers += long(d->registeredTimers(o).size());
    for (QObject* child : o->children())
        Count(child, c);
}

// Lets pending work finish before counting, so that windows closed but not yet destroyed do not
// pass for leftovers.
Census Take()
{
    QCoreApplication::processEvents();
    // An object given to deleteLater lives until its deferred-delete event is delivered, and
    // processEvents called outside an event loop does not deliver it. Sending those events here,
    // for every receiver, destroys the closed windows before they are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Census c;
    c.widgets = QApplication::allWidgets().size();
    c.windows = QApplication::topLevelWidgets().size();
    Count(qApp, c);
    // Parentless windows are not in the application object's tree, so they are walked separately.
    // A top-level window with a parent is skipped here because the walk from its parent reaches
    // it, and it would be counted twice.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parent())
            Count(w, c);
    // The directory has one entry per open descriptor of this process. The System filter is needed
    // for sockets, pipes and other entries that are not plain files, which QDir otherwise leaves
    // out.
    c.files = long(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
    return c;
}

// Lets the test framework print the counts when two snapshots differ. It has to stay in the
// namespace of Census, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Census& c)
{
    return os << c.widgets << " widgets, " << c.windows << " windows, " << c.objects << " objects, " << c.timers
              << " timers, " << c.files << " open files";
}

} // namespace

TEST(LongSession, EachRoundLeavesWhatTheRoundBeforeLeft)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ash.ALM"));
    ScriptedUi& u = Fresh();
    UseCalculatorWindows();
    Form1& f = forms().get<Form1>();
    Basics(f, "Ash v. Ash", "26-100-DM", 2, 2);
    f.MomOption->setValue(true);
    f.SharedOption->setValue(true);
    f.ClaimHeadHouse->setValue(true);
    f.PayerSingle->setValue(true);
    Dependents(f, 3, 1, 2, 0);
    f.ClaimDayCare->setText(QStringLiteral("$6,000"));
    f.ClaimNumCare->setText(QStringLiteral("2"));
    AlimonyEntries(f, 11, 38, 8, f.CharOption1);
    Nights({ 200, 190 });
    Wages(0, QStringLiteral("60,000"));
    Wages(1, QStringLiteral("85,000"));
    u.fileNames.push_back(path);
    f.Save->click();
    // The save above asked for a file name too. Its request is dropped so that the first round
    // counts its own dialogs alone.
    u.fileRequests.clear();
    u.pdfPath = dir.filePath(QStringLiteral("printed.pdf"));

    auto round = [&]() {
        // Both queues are assigned, not appended to, so answers left unused by one round cannot
        // shift those of the next.
        u.answers = { "No", "No", "No", "No" };
        u.fileNames = { path };
        f.Open->click();
        Results r = RunAll(u, true);
        // The report printed from its preview.
        u.answers = { "No", "No", "No", "No" };
        f.ChildSupportButton->click();
        Form5& cs = forms().get<Form5>();
        cs.PreviewReport->action()->trigger();
        if (auto* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")))) {
            // The earlier printout is removed first; otherwise a print command that did nothing
            // would be given the page count of the previous round.
            QFile::remove(u.pdfPath);
            vs->PrintDocument->action()->trigger();
            r.csReport << QStringLiteral("printed pages: %1").arg(PdfPageCount(u.pdfPath));
            vs->Exit->action()->trigger();
        }
        if (cs.isVisible())
            cs.ReturnToDataCommand->click();
        // Each calculator opened and closed.
        for (const char* name : { "Form7", "FormFin", "Form72t", "Form21" }) {
            OpenCalculator(1, f, QString::fromLatin1(name));
            if (auto* w = forms().find(QString::fromLatin1(name)))
                static_cast<CalculatorWindow*>(w)->ReturnToCaller();
        }
        // What the round asked of the user: a command whose handler ran
        // twice asks twice.
        QStringList asked;
        for (const FileDialogRequest& q : u.fileRequests)
            asked << QStringLiteral("file dialog ") + q.filter;
        for (const QString& w : u.modalForms)
            asked << QStringLiteral("window ") + w;
        // The dialogs and windows asked for join the round's messages, so they travel with the
        // Results handed to Compare at the end.
        r.msgs += asked;
        // Emptied for the next round, which would otherwise report these requests again along with
        // its own.
        u.fileRequests.clear();
        u.modalForms.clear();
        return r;
    };

    const Results first = round();
    // One file dialog is the one Open shows. None would mean that nothing was opened, two that the
    // command ran twice, and later rounds could repeat either mistake and still match.
    ASSERT_EQ(first.msgs.filter(QStringLiteral("file dialog")).size(), 1) << first.msgs.join(u'\n').toStdString();
    ASSERT_FALSE(first.ucsoPrint.isEmpty());
    // The second round's figures are dropped. It is there so that whatever is made on first or
    // second use and then kept already exists when the counts are taken.
    round();
    const Census settled = Take();
    Results last;
    // Three rounds lie between the two snapshots, so one object left behind per round shows as a
    // difference of three. The figures of the last round are the ones compared.
    for (int i = 0; i < 3; ++i)
        last = round();
    EXPECT_EQ(settled, Take());
    Compare(first, last);
}

// The order sheets' own commands through a day: each sheet's face changed and
// changed back, its size reduced and restored, its order previewed, printed
// and saved as a PDF file, the case saved. Each round must leave what the
// round before left and print what the first printed.
TEST(LongSession, OrderSheetCommandsLeaveWhatTheRoundBeforeLeft)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Birch.ALM"));
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    ScriptedUi& u = Fresh();
    Form1& f = forms().get<Form1>();
    Basics(f, "Birch v. Birch", "26-200-DM", 3, 3);
    f.DadOption->setValue(true);
    f.ClaimSingle->setValue(true);
    f.PayerHeadHouse->setValue(true);
    Dependents(f, 1, 3, 0, 2);
    AlimonyEntries(f, 16, 45, 5, f.CharOption2);
    Nights({ 120, 120, 120 });
    Wages(0, QStringLiteral("42,000"));
    Wages(1, QStringLiteral("97,000"));
    u.fileNames = { path };
    f.Save->click();
    u.fileRequests.clear();
    u.pdfPath = dir.filePath(QStringLiteral("printed.pdf"));

    // The preview's printout and its PDF file, line by line where asked.
    auto printAndSave = [&](QStringList& out, bool read) {
        auto* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
        if (!vs) {
            // A missing preview leaves a marker in the output instead of ending the test here; the
            // assertion after the first round looks for it.
            out << QStringLiteral("<no preview>");
            return;
        }
        QFile::remove(u.pdfPath);
        QFile::remove(saved);
        vs->PrintDocument->action()->trigger();
        u.fileNames = { saved };
        vs->SaveAsPDFile->action()->trigger();
        for (const QString& pdf : { u.pdfPath, saved }) {
            const int pages = PdfPageCount(pdf);
            out << QStringLiteral("pages: %1").arg(pages);
            // With read false the condition fails at once and the page count alone is reported.
            // Two rounds can therefore be compared only if both were run with read true.
            for (int page = 1; read && page <= pages; ++page)
                out << PdfPageLines(pdf, page);
        }
        vs->Exit->action()->trigger();
    };
    auto round = [&](bool read) {
        QStringList printed;
        u.answers = { "No", "No", "No", "No" };
        u.fileNames = { path };
        f.Open->click();
        u.answers = { "No", "No", "No", "No" };
        f.ChildSupportButton->click();
        Form5& cs = forms().get<Form5>();
        cs.UCSO->click();
        Form9& ucso = forms().get<Form9>();
        // One answer for each of the two font commands below. The second brings the sheet to
        // Tahoma, so every round hands the next one the same font.
        u.fontAnswers = { QStringLiteral("DejaVu Sans"), QStringLiteral("Tahoma") };
        ucso.ChangeFont->action()->trigger();
        ucso.ChangeFont->action()->trigger();
        ucso.ZoomIn->action()->trigger();
        ucso.ZoomOut->action()->trigger();
        ucso.PreviewPrintWS->action()->trigger();
        printAndSave(printed, read);
        forms().get<MDIForm1>().ReturnCS->click();
        if (cs.isVisible())
            cs.ReturnToDataCommand->click();
        u.answers = { "No", "No", "No", "No" };
        f.AlimonyButton->click();
        Form3& alimony = forms().get<Form3>();
        alimony.USSO->click();
        Form11& usso = forms().get<Form11>();
        u.fontAnswers = { QStringLiteral("DejaVu Serif"), QStringLiteral("Tahoma") };
        usso.Changefont->action()->trigger();
        usso.Changefont->action()->trigger();
        usso.Reduce->action()->trigger();
        usso.Full->action()->trigger();
        usso.PrintUSSO->action()->trigger();
        printAndSave(printed, read);
        forms().get<MDIForm1>().ReturnALM->click();
        if (alimony.isVisible())
            alimony.ReturnToDataCommand->click();
        f.Show();
        u.fileNames = { path };
        f.Save->click();
        for (const ShownMessage& m : u.messages)
            printed << QStringLiteral("message: ") + m.text;
        for (const FileDialogRequest& q : u.fileRequests)
            printed << QStringLiteral("file dialog ") + q.filter;
        u.messages.clear();
        u.fileRequests.clear();
        u.modalForms.clear();
        return printed;
    };

    const QStringList first = round(true);
    // The four dialogs are Open's, one PDF save for each of the two order sheets, and the final
    // save of the case.
    ASSERT_EQ(first.filter(QStringLiteral("file dialog")).size(), 4) << first.join(u'\n').toStdString();
    ASSERT_TRUE(first.filter(QStringLiteral("message: ")).isEmpty()) << first.join(u'\n').toStdString();
    ASSERT_FALSE(first.contains(QStringLiteral("<no preview>")) || first.contains(QStringLiteral("pages: 0")))
        << first.join(u'\n').toStdString();
    round(false);
    const Census settled = Take();
    QStringList last;
    for (int i = 0; i < 3; ++i)
        last = round(i == 2);
    EXPECT_EQ(settled, Take());
    Diff("printouts", first, last);
}
