// The preparer's and the court's defaults reach the order sheets as the
// preparer dialog keeps them, of any length. Printed, each stays inside its
// cell on every court form: whole on its line, on the line it always takes,
// drawn smaller only when it is too wide for the cell.
#include "DocRuns.h"
#include "OrderSheetTest.h"
#include "PdfText.h"

#include "common/Settings.h"
#include "common/SharedValues.h"
#include "orders/Form11.h"
#include "orders/MDIForm1.h"
#include "orders/OrderFilling.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "orders_print/CourtFormWriter.h"
#include "orders_print/SpousalSupportOrderPrint.h"
#include "reports/FormVS.h"
#include "reports/PreviewDocument.h"

#include <QDir>
#include <algorithm>
#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

namespace {

// Writes one preference under the program's fixed application and section. StoreDefaults puts each
// value through here, and ReadPreparerSettings is called after it to read them back.
void Pref(const char* key, const QString& value)
{
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), value);
}

// kShort, kLong and kUnbroken are filled by position, so a field added or moved here has to change
// in those three tables and in StoreDefaults as well.
struct Defaults {
    const char* name;
    const char* office;
    const char* bar;
    const char* phone;
    const char* address1;
    const char* address2;
    const char* circuit;
    const char* county;
    const char* courtAddress1;
    const char* courtAddress2;
    const char* courtPhone;
};

// The baseline set: the line positions, the 9-point size and the rules measured with it are what
// the two wider sets are compared with.
constexpr Defaults kShort { "Ann Lee", "Lee Law PLC", "P12345", "616-555-0100", "1 Main St", "Grand Rapids, MI",
    "17th", "Kent", "180 Ottawa Ave NW", "Grand Rapids, MI 49503", "616-632-5000" };

constexpr Defaults kLong { "Alexandra Konstantinopoulou-Whitfield, Esq., Attorney at Law",
    "Whitfield Abernathy Castellanos Okonkwo Family Law Associates", "P12345678901234567890",
    "(616) 555-0100 ext. 12345 or (616) 555-0199 after hours",
    "Suite 1200, Grand Riverfront Professional Building, 1234 North Monroe Center Street NW",
    "Grand Rapids, Michigan 49503-1234, United States of America",
    "Seventeenth (Family Division, Domestic Relations)", "Grand Traverse, Leelanau and Benzie Counties",
    "Kent County Courthouse, Family Division, 180 Ottawa Avenue Northwest, Suite 2400",
    "Grand Rapids, Michigan 49503-2632 (enter at the Ottawa Avenue doors)",
    "(616) 632-5000 ext. 1234 or (616) 632-5001" };

// One of the 60-letter words a pasted value may hold, with no blank to break at.
constexpr Defaults kUnbroken { "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "P1234567890", "6165550100",
    "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM",
    "Lansing", "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "HHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "88888888888888888888888888888888888888888888" };

// Writes the whole set each time, so nothing of the set stored before it is left to mix in.
void StoreDefaults(const Defaults& d, bool defendantsCounsel)
{
    Pref("PreparerName", QString::fromLatin1(d.name));
    Pref("PreparerOffice", QString::fromLatin1(d.office));
    Pref("PreparerBar", QString::fromLatin1(d.bar));
    Pref("PreparerPhone", QString::fromLatin1(d.phone));
    Pref("PreparerAddress1", QString::fromLatin1(d.address1));
    Pref("PreparerAddress2", QString::fromLatin1(d.address2));
    Pref("PreparerCircuit", QString::fromLatin1(d.circuit));
    Pref("PreparerCounty", QString::fromLatin1(d.county));
    Pref("CourtAddress1", QString::fromLatin1(d.courtAddress1));
    Pref("CourtAddress2", QString::fromLatin1(d.courtAddress2));
    Pref("CourtPhone", QString::fromLatin1(d.courtPhone));
    Pref("UCSONameCheck", QStringLiteral("Yes"));
    Pref("UCSOCircuitCheck", QStringLiteral("Yes"));
    // Exactly one of the two counsel settings is True, so the preparer stands for one side and the
    // other side's block can keep the texts that prepare typed.
    Pref("PlaintiffCounsel", defendantsCounsel ? QStringLiteral("False") : QStringLiteral("True"));
    Pref("DefendantCounsel", defendantsCounsel ? QStringLiteral("True") : QStringLiteral("False"));
}

// A cell of the form: the box printed in it, the form's own words after it,
// and the rules (or the next column) to either side.
struct Cell {
    // Name of the text box on the sheet; PreparerPrint::value reads the expected text from it, and
    // failures are traced under it.
    const char* box;
    const char* after;
    // A run belongs to the cell when its start lies from left up to, but not including, right.
    // CourtAdd1 ends at 9720 and CourtPhone starts there, so no run counts for both.
    double left, right;
    // Marks the counsel lines, which the test passes over on the addendum page.
    bool attorney;
};

constexpr Cell kCells[] = {
    { "Circuit", " JUDICIAL CIRCUIT", 720, 3960, false },
    { "County", " COUNTY", 720, 3960, false },
    { "CourtAdd1", "", 720, 9720, false },
    { "CourtAdd2", "", 720, 9720, false },
    { "CourtPhone", "", 9720, 11520, false },
    { "PAttorney1", "", 720, 5760, true }, { "PAttorney2", "", 720, 5760, true },
    { "PAttorney3", "", 720, 5760, true }, { "PAttorney4", "", 720, 5760, true },
    { "PAttorney5", "", 720, 5760, true },
    { "DAttorney1", "", 6480, 11520, true }, { "DAttorney2", "", 6480, 11520, true },
    { "DAttorney3", "", 6480, 11520, true }, { "DAttorney4", "", 6480, 11520, true },
    { "DAttorney5", "", 6480, 11520, true },
};

// A text this close to a cell's rule reads as running into it.
constexpr double kClearance = 90;

enum class Form { ChildSupport, Addendum, Spousal };

struct Printout {
    const char* name;
    Form form;
    bool services;
};

constexpr Printout kPrintouts[] = {
    { "child support order", Form::ChildSupport, true },
    { "child support order without services", Form::ChildSupport, false },
    { "deviation addendum", Form::Addendum, true },
    { "spousal support order", Form::Spousal, true },
    { "spousal support order without services", Form::Spousal, false },
};

// Finds the page by its heading, which must match whole, leading blanks included. Pages count from
// 1, so 0 can mean that no page has it; callers assert on that before reading runs.
int AddendumPage(const PreviewDocument& doc)
{
    for (int p = 1; p <= doc.pageCount(); ++p)
        for (const DocTextRun& r : Runs(doc, p))
            if (r.text == QStringLiteral("     DEVIATION ADDENDUM")) return p;
    return 0;
}

// Drives one printout in a fixed order: prepare picks the sheet and types on it, the test then
// changes boxes or fills in the defaults, and render prints what the sheet holds at that moment.
struct PreparerPrint : OrderSheetTest {
    VbForm* target = nullptr;

    void prepare(const Printout& p)
    {
        // The framework has already run SetUp once for the test; running it again here gives each
        // pass of the loops its own start. The target is picked only afterwards.
        SetUp();
        shared().MinorChildren = 1;
        shared().UCSOFriendMode = p.services ? QStringLiteral("Friend") : QStringLiteral("NoFriend");
        shared().USSOFriendMode = shared().UCSOFriendMode;
        if (p.form == Form::Spousal) {
            ApplyUSSOFormSettings();
            target = &forms().get<Form11>();
        } else {
            target = sheet;
        }
        // Ticked for the addendum printout alone, whose page AddendumPage then looks for.
        if (p.form == Form::Addendum) setCheck("DeviationServed", 1);
        // The other side's counsel as typed on the sheet: a value running
        // over the column divide would cross it.
        for (const char* side : { "PAttorney", "DAttorney" })
            for (int k = 1; k <= 5; ++k)
                target->ctl<VbTextBox>(QStringLiteral("%1%2").arg(QString::fromLatin1(side)).arg(k))
                    ->setText(QStringLiteral("Other counsel %1").arg(k));
    }

    PreviewDocument render(const Printout& p) const
    {
        if (p.form == Form::Spousal)
            return Rendered(p.services ? PrintSpousalSupportOrder : PrintSpousalSupportOrderNoFriend);
        // The addendum has no print routine of its own here: it is a page of the child support
        // printout, so both kinds come through this call.
        return print(p.services);
    }

    // Reads the box after the fill, so the printed line is held against what the sheet shows, not
    // against the text in Defaults.
    QString value(const Cell& c) const { return target->ctl<VbTextBox>(QString::fromLatin1(c.box))->Text(); }
};

// What InCell gathers about one line. When it finds none, the text is empty while right stays 0
// and smallest 1e9, which pass the limit checks; the text comparison is what reports the missing
// line.
struct Placed {
    QString text;
    double y = 0;
    double right = 0;
    double smallest = 1e9;
};

// What the page shows between the cell's rules on the line that reads `v`
// there (a line that begins with it, when none reads it whole).
Placed InCell(const std::vector<DocTextRun>& runs, const Cell& c, const QString& v, const QString& after)
{
    // Keyed by line number, so the searches below go through the lines in ascending order and take
    // the first that fits.
    std::map<int, Placed> lines;
    for (const DocTextRun& r : runs) {
        // Only the start of a run is tested. One that starts inside and runs over the right rule
        // still counts with its full width, so the overflow shows in right.
        if (r.x < c.left || r.x >= c.right) continue;
        Placed& l = lines[r.line];
        if (l.text.isEmpty()) l.y = r.y;
        l.text += r.text;
        l.right = std::max(l.right, r.x + r.width);
        l.smallest = std::min(l.smallest, r.font.size);
    }
    // A whole match is sought on all lines before a partial one. In kUnbroken the name and the
    // circuit are both long rows of M, so a search by beginning alone could settle on the wrong
    // line.
    for (const auto& [line, l] : lines)
        if (l.text == v + after) return l;
    // Twelve letters are enough to find a line that was cut or wrapped, so that the failed
    // comparison shows what was printed.
    for (const auto& [line, l] : lines)
        if (l.text.startsWith(v.left(12))) return l;
    return {};
}

// Lower ends of the page's shapes in drawing order. Comparing two lists catches a shape that is
// added, lost or moved up or down, but not one moved sideways.
std::vector<double> ShapeYs(const PreviewDocument& doc, int page)
{
    std::vector<double> ys;
    for (const DocItem& item : doc.page(page).items)
        if (const auto* s = std::get_if<DocShape>(&item)) ys.push_back(s->y2);
    return ys;
}

TEST_F(PreparerPrint, EveryDefaultStaysInsideItsCellOnEveryForm)
{
    for (const Printout& p : kPrintouts) {
        for (const bool defendants : { false, true }) {
            std::vector<double> shortYs;
            std::map<QString, double> shortLineY;
            // kShort has to come first: it fills shortYs and shortLineY, which start empty for
            // each printout and side and which the other two sets are checked against.
            for (const Defaults* d : { &kShort, &kLong, &kUnbroken }) {
                SCOPED_TRACE(testing::Message() << p.name << (defendants ? ", defendant's counsel" : ", plaintiff's counsel")
                                                << ", " << d->office);
                prepare(p);
                StoreDefaults(*d, defendants);
                // Must follow prepare, which types "Other counsel" into both blocks; filled
                // earlier, the preparer's lines would be overwritten.
                FillPreparerBlocks(*target, ReadPreparerSettings());
                const PreviewDocument doc = render(p);
                const int page = p.form == Form::Addendum ? AddendumPage(doc) : 1;
                ASSERT_GT(page, 0);
                const auto runs = Runs(doc, page);
                for (const Cell& c : kCells) {
                    if (c.attorney && p.form == Form::Addendum) continue;
                    const QString v = value(c);
                    // An empty value has no line to find, and as every text begins with an empty
                    // one, InCell would return some unrelated line.
                    if (v.trimmed().isEmpty()) continue;
                    SCOPED_TRACE(c.box);
                    const Placed at = InCell(runs, c, v, QString::fromLatin1(c.after));
                    EXPECT_EQ(at.text.toStdString(), (v + QString::fromLatin1(c.after)).toStdString());
                    // For CourtAdd1 the text must end by 9720 - 90 = 9630.
                    EXPECT_LE(at.right, c.right - kClearance);
                    if (d == &kShort) {
                        EXPECT_EQ(at.smallest, 9);
                        shortLineY[QString::fromLatin1(c.box)] = at.y;
                    } else {
                        EXPECT_GT(at.smallest, 0);
                        // A smaller font must not shift the line. A box without a short value
                        // would be compared with 0, because the map's [] adds a missing entry.
                        EXPECT_NEAR(at.y, shortLineY[QString::fromLatin1(c.box)], 0.01);
                    }
                }
                // Every rule and box where short values leave it.
                const std::vector<double> ys = ShapeYs(doc, page);
                if (d == &kShort) shortYs = ys;
                else EXPECT_EQ(ys, shortYs);
            }
        }
    }
}

// The whole printout through the preview's PDF command: no word over
// another, none off the paper. ORDER_PDF_DIR keeps the files to look at.
// Fault mended: the judge's box on the sheets takes any length, and a long
// name ran past the form's right edge in the case cell. It ends inside the
// cell on every form, whole; a short one keeps the cell's size.
TEST_F(PreparerPrint, AJudgesNameStaysInsideTheCaseCellOnEveryForm)
{
    for (const Printout& p : kPrintouts) {
        for (const char* judge : { "Hon. Ann Lee", "Hon. Alexandra Konstantinopoulou-Whitfield (Family Division)" }) {
            SCOPED_TRACE(testing::Message() << p.name << ", " << judge);
            prepare(p);
            target->ctl<VbTextBox>(QStringLiteral("Judge"))->setText(QString::fromLatin1(judge));
            const PreviewDocument doc = render(p);
            const int page = p.form == Form::Addendum ? AddendumPage(doc) : 1;
            ASSERT_GT(page, 0);
            const auto runs = Runs(doc, page);
            // The name must be one run with exactly this text, so a name that was cut or wrapped
            // is not found and the assertion below fails.
            const auto at = std::find_if(runs.begin(), runs.end(),
                [&](const DocTextRun& r) { return r.text == QString::fromLatin1(judge); });
            ASSERT_NE(at, runs.end());
            EXPECT_LE(at->x + at->width, kFormRightEdge - kClearance);
            // Twenty letters separate the two names: "Hon. Ann Lee" has 12 and must keep 9 points,
            // while the long one may be drawn smaller.
            if (QString::fromLatin1(judge).size() < 20) { EXPECT_EQ(at->font.size, 9); }
        }
    }
}

TEST_F(PreparerPrint, LongDefaultsSavedAsPdfOverlapNothing)
{
    // Unset or empty, the files go to a temporary folder that is deleted at the end of each pass.
    const QString outDir = qEnvironmentVariable("ORDER_PDF_DIR");
    int n = 0;
    for (const Printout& p : kPrintouts) {
        SCOPED_TRACE(p.name);
        prepare(p);
        UseOrderPrinters();
        // n is raised before it is tested, so printouts 1, 3 and 5 take the plaintiff's side and 2
        // and 4 the defendant's. The same number names the PDF file.
        StoreDefaults(kLong, ++n % 2 == 0);
        FillPreparerBlocks(*target, ReadPreparerSettings());
        forms().get<MDIForm1>();
        if (p.form == Form::Spousal) dynamic_cast<Form11*>(target)->PreviewCommand();
        else sheet->PreviewPrintWS_Click();
        auto* vs = dynamic_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
        ASSERT_TRUE(vs);
        QTemporaryDir dir;
        const QString file = QStringLiteral("preparer-%1.pdf").arg(n);
        const QString path = outDir.isEmpty() ? dir.filePath(file) : QDir(outDir).filePath(file);
        // Queued before the click, since the save command takes its file name from this list.
        ui_->fileNames.push_back(path);
        vs->SaveAsPDFile->click();
        // Checked first, so that the layout check below covers as many pages as the preview shows.
        ASSERT_EQ(PdfPageCount(path), vs->VS->pageCount());
        const auto words = PdfWords(path);
        const QStringList faults = PdfLayoutFaults(words);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        vs->hide();
    }
}

} // namespace
