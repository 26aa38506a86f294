// The paper chosen in Printer Setup on a printer whose own paper is A4, kept
// through the print dialog. Runs a print server of its own with one such
// queue; the server's address is taken before anything asks for a printer,
// so this test has a program of its own.
#include "ScriptedUi.h"

#include "ui/Printers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {
constexpr const char* kServer = "/usr/sbin/cupsd";
constexpr const char* kQueue = "officeA4";

// A PostScript queue with US Letter, US Legal and A4, A4 its default.
const char* kPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "OFFICEA4.PPD"
*Manufacturer: "Office"
*Product: "(Office A4)"
*ModelName: "Office A4"
*ShortNickName: "Office A4"
*NickName: "Office A4"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageSize Legal/US Legal: "<</PageSize[612 1008]/ImagingBBox null>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageRegion Legal/US Legal: "<</PageSize[612 1008]/ImagingBBox null>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea Letter/US Letter: "18 18 594 774"
*ImageableArea Legal/US Legal: "18 18 594 990"
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension Legal/US Legal: "612 1008"
*PaperDimension A4/A4: "595 842"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

// A short write counts as a failure too. The file is closed when f goes out of scope on return, so
// its contents are on disk before the server is started to read them.
bool Write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// The print server, started once for the program with the A4 queue as the
// default printer; empty when it could not be.
class PrintServer {
public:
    // The first call builds the server and may wait for it to start. Later calls return the same
    // object with the same whyNot, and its destructor stops the server as the program ends.
    static PrintServer& get()
    {
        static PrintServer server;
        return server;
    }
    // Stays empty only if the constructor ran to its end and Qt saw the queue. An early return
    // leaves the reason here, and the test then skips with that text instead of failing.
    QString whyNot;

private:
    PrintServer()
    {
        if (!QFile::exists(QString::fromLatin1(kServer))) {
            whyNot = QStringLiteral("no print server on this machine");
            return;
        }
        const QString root = dir_.path();
        const QString socket = root + QStringLiteral("/sock");
        for (const char* sub : { "etc/ppd", "spool/tmp", "cache", "state", "log" })
            QDir(root).mkpath(QString::fromLatin1(sub));
        // One arg() call fills every %1 with the temporary folder. FileDevice Yes is needed
        // because the queue prints to a file: address, which CUPS refuses by default.
        QByteArray files = QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                          "StateDir %1/state\nCacheDir %1/cache\nServerBin /usr/lib/cups\n"
                                          "DataDir /usr/share/cups\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                          "PageLog %1/log/page_log\nFileDevice Yes\n")
                               .arg(root)
                               .toUtf8();
        if (geteuid() == 0) {
            // The server will not run its jobs as root.
            const passwd* lp = getpwnam("lp");
            if (!lp) {
                whyNot = QStringLiteral("no user for the print server");
                return;
            }
            files += "User lp\nGroup lp\n";
            // QTemporaryDir makes its folder open to its owner alone, so lp could not even enter
            // it until it is handed over.
            if (chown(root.toLocal8Bit().constData(), lp->pw_uid, lp->pw_gid) != 0) {
                whyNot = QStringLiteral("the print server's folder could not be handed over");
                return;
            }
            // chown does not reach into subfolders, so spool and spool/tmp are each named. The etc
            // folder is left out and stays with root.
            for (const char* sub : { "spool", "spool/tmp", "cache", "state", "log" })
                if (chown((root + u'/' + QString::fromLatin1(sub)).toLocal8Bit().constData(), lp->pw_uid, lp->pw_gid) != 0) {
                    whyNot = QStringLiteral("the print server's folder could not be handed over");
                    return;
                }
        }
        // The server listens on a socket file in the temporary folder alone, so it takes no
        // network port and cannot clash with a print server already running. The policy lets
        // requests through without a login, as nobody is there to answer a password prompt.
        const QByteArray conf = QStringLiteral("Listen %1\nBrowsing No\nDefaultAuthType None\n"
                                               "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                               "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n</Policy>\n")
                                    .arg(socket)
                                    .toUtf8();
        // The DefaultPrinter tag, rather than Printer, is what makes this queue the server's
        // default. Anything printed to it goes to /dev/null.
        const QByteArray printers = QStringLiteral("<DefaultPrinter %1>\nDeviceURI file:/dev/null\nState Idle\n"
                                                   "Accepting Yes\nShared No\n</DefaultPrinter>\n")
                                        .arg(QString::fromLatin1(kQueue))
                                        .toUtf8();
        // cupsd reads these files as it starts, so all four must be written first. The chain stops
        // at the first one that fails.
        if (!Write(root + QStringLiteral("/etc/cups-files.conf"), files) || !Write(root + QStringLiteral("/etc/cupsd.conf"), conf)
            || !Write(root + QStringLiteral("/etc/printers.conf"), printers)
            || !Write(root + QStringLiteral("/etc/ppd/%1.ppd").arg(QString::fromLatin1(kQueue)), kPpd)) {
            whyNot = QStringLiteral("the print server's set-up could not be written");
            return;
        }
        // With -f cupsd stays in the foreground, so the process QProcess holds is the server
        // itself and terminate() in the destructor reaches it.
        server_.start(QString::fromLatin1(kServer),
            { QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/etc/cupsd.conf"), QStringLiteral("-s"),
                root + QStringLiteral("/etc/cups-files.conf") });
        // The socket file appearing is the sign that the server is up. The wait is at most 100
        // rounds of 100 ms, about 10 seconds.
        for (int i = 0; i < 100 && !QFile::exists(socket); ++i) QThread::msleep(100);
        if (!QFile::exists(socket)) {
            whyNot = QStringLiteral("the print server did not start");
            return;
        }
        // The CUPS client library inside this process reads CUPS_SERVER, so it has to be set
        // before the printer query below, which is also the check that Qt sees the queue.
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        if (QPrinterInfo::defaultPrinterName() != QString::fromLatin1(kQueue))
            whyNot = QStringLiteral("the print server has not the queue");
    }
    // After an early return in the constructor no process was started, and both calls then do
    // nothing. Otherwise the server gets up to 5 seconds to end.
    ~PrintServer()
    {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    // Declared before server_, so it is destroyed after it: the folder is removed only once the
    // process object is gone.
    QTemporaryDir dir_;
    QProcess server_;
};

// Runs the action on the modal window once it is shown.
void WhenShown(std::function<void(QWidget*)> action)
{
    // The zero timer fires only when an event loop runs, here the one the modal window starts.
    // WhenShown must therefore be called before the call that shows the window, since that call
    // does not return until the window closes.
    QTimer::singleShot(0, [action]() { action(QApplication::activeModalWidget()); });
}

// The object name comes from Qt's own properties window. If Qt names the list otherwise this
// returns null, which the caller checks.
QComboBox* PaperList(QWidget* properties) { return properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")); }

void Print(QWidget* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Ok)->click();
}

TEST(PrinterPaper, ThePaperChosenInPrinterSetupIsKeptByThePrintDialog)
{
    const PrintServer& server = PrintServer::get();
    if (!server.whyNot.isEmpty()) GTEST_SKIP() << server.whyNot.toStdString();

    // What the user does in the printer's properties, if anything.
    enum class Properties { Unopened, Looked, PickedLegal, PickedLegalCancelled };
    struct Case {
        const char* how;
        bool pdf; // the PDF printer chosen in Printer Setup, else the A4 queue
        QPageSize::PageSizeId setUp; // the paper chosen in Printer Setup
        bool direct; // a direct printout's dialog (page range 1 to 1), else the preview's
        Properties properties;
        QPageSize::PageSizeId kept;
    };
    // Each paper set up differs from the queue's A4, so falling back to the printer's default
    // shows as a mismatch. Only Legal picked and accepted replaces the set-up paper; picked and
    // cancelled, Letter stays.
    const Case cases[] = {
        { "direct printout, properties not opened", false, QPageSize::Letter, true, Properties::Unopened, QPageSize::Letter },
        { "preview, properties not opened", false, QPageSize::Letter, false, Properties::Unopened, QPageSize::Letter },
        { "properties opened and closed", false, QPageSize::Letter, true, Properties::Looked, QPageSize::Letter },
        { "Legal picked in the properties", false, QPageSize::Letter, true, Properties::PickedLegal, QPageSize::Legal },
        { "Legal picked, properties cancelled", false, QPageSize::Letter, false, Properties::PickedLegalCancelled,
            QPageSize::Letter },
        { "PDF printer on Legal", true, QPageSize::Legal, true, Properties::Unopened, QPageSize::Legal },
    };
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        freshUi();
        setUi(makeQtUi());
        QPrinter& printer = ui().printer();
        ASSERT_EQ(printer.printerName(), QString::fromLatin1(kQueue));
        // isEquivalentTo compares the size in points, not the name, so A4 matches whatever the
        // driver calls it. Starting from A4 proves that no paper is left over from the case
        // before.
        ASSERT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));

        WhenShown([&c](QWidget* w) {
            auto* form = qobject_cast<PrinterSetupForm*>(w);
            ASSERT_NE(form, nullptr);
            if (c.pdf) form->printerList()->setCurrentText(PdfPrinterName());
            QComboBox* papers = form->paperList();
            int paper = -1;
            // The paper is found by its size, as captions may differ between printers. If none
            // matches, paper stays -1 and the assertion below reports it.
            for (int i = 0; i < papers->count(); ++i)
                if (papers->itemData(i).value<QPageSize>().isEquivalentTo(QPageSize(c.setUp))) paper = i;
            ASSERT_GE(paper, 0);
            papers->setCurrentIndex(paper);
            form->accept();
        });
        ASSERT_TRUE(ui().printerSetupDialog(nullptr));
        // Checked before the print dialog opens, so that a wrong paper at the end can be put down
        // to that dialog and not to the set-up.
        ASSERT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(c.setUp)));
        // The file the last print wrote, gone since.
        if (c.pdf) printer.setOutputFileName(files.filePath(QStringLiteral("%1.pdf").arg(&c - cases)));
        const QString printerName = SelectedPrinterName(printer);

        QString shown = QStringLiteral("(properties not opened)");
        WhenShown([&c, &shown](QWidget* dialog) {
            ASSERT_NE(dialog, nullptr);
            if (c.properties == Properties::Unopened) {
                Print(dialog);
                return;
            }
            // Queued before the properties button is clicked, because that click does not return
            // while the properties window is open. The timer fires inside that window's own event
            // loop, when it is the active modal one.
            QTimer::singleShot(0, [&c, &shown, dialog]() {
                auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(properties, nullptr);
                QComboBox* papers = PaperList(properties);
                ASSERT_NE(papers, nullptr);
                // Read before anything is picked, so it holds the paper the properties window
                // opened on.
                shown = papers->currentText();
                if (c.properties != Properties::Looked) {
                    const int legal = papers->findText(QStringLiteral("US Legal"));
                    ASSERT_GE(legal, 0);
                    // As a click in the list picks it.
                    papers->setCurrentIndex(legal);
                    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice
                    // made by the user, so code listening to that signal would miss the pick.
                    emit papers->activated(legal);
                }
                // Looked is accepted as well: confirming the properties without a change must not
                // bring A4 back.
                c.properties == Properties::PickedLegalCancelled ? properties->reject() : properties->accept();
                // Put off by one more timer so that the properties window can finish closing and
                // control return to the print dialog before its OK is pressed.
                QTimer::singleShot(0, [dialog]() { Print(dialog); });
            });
            auto* open = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
            ASSERT_NE(open, nullptr);
            open->click();
        });
        ASSERT_TRUE(ui().printerDialog(nullptr, c.direct));
        if (c.properties != Properties::Unopened) {
            // The caption is worded as in the queue's PPD. US Letter here, where the PPD's default
            // is A4, shows that the set-up paper reached the properties window.
            EXPECT_EQ(shown, QStringLiteral("US Letter"));
        }
        EXPECT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(c.kept)))
            << printer.pageLayout().pageSize().name().toStdString();
        EXPECT_EQ(SelectedPrinterName(printer), printerName);
    }
    freshUi();
}
}
