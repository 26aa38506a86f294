/*
 * Holds the data that sets the calculator windows and their About windows apart. The calculator
 * rows are built once, on first use, and then handed out as const references or pointers into that
 * one static list, which stay valid for the rest of the run. Lookups compare whole form names with
 * case ignored and give nullptr when no row fits. Control names inside a row are plain text,
 * matched with real controls when a window uses them.
 */
#include "calculators/CalculatorFrameTable.h"

namespace {

// Both ends are included: "Label", 1, 3 gives Label1, Label2 and Label3. A start above the end
// gives an empty list.
QStringList numbered(const char* stem, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QString::fromLatin1(stem) + QString::number(i);
    return names;
}

// Fields a row does not set keep the defaults of the struct, so a row without About windows or
// trade mark leaves those lines out.
std::vector<CalculatorFrameRow> makeRows()
{
    std::vector<CalculatorFrameRow> rows;

    CalculatorFrameRow db;
    db.form = QStringLiteral("Form7");
    db.caption = QStringLiteral("Defined Benefit Plans");
    db.designWidth = 11955;
    db.designHeight = 7890;
    db.fileMenu = QStringLiteral("FIle");
    db.fileCaption = QStringLiteral("     File");
    db.quitCommand = QStringLiteral("QuitProgram");
    db.imageCommand = QStringLiteral("PrintScreenImage");
    db.separator = QStringLiteral("line2");
    db.returnButton = QStringLiteral("Return");
    db.returnFrame = QStringLiteral("Frame14");
    db.about = { { QStringLiteral("About"), QStringLiteral("Form8") } };
    // The code under which the window is registered as a source of screen images. It has to differ
    // from row to row, since the image window uses it to find the window to go back to.
    db.imageSource = 7;
    // HideButtons skips a name that has no control, so a misspelt one gives no error and the
    // button stays in the image.
    db.hiddenForImage = { QStringLiteral("About"), QStringLiteral("Return"), QStringLiteral("RunDBReport") };
    db.tradeMark = true;
    // 19 frames, 7 labels and 14 single names make 40 controls. Label8 and Label9 are not among
    // them and keep their colour in the image.
    db.whitened = numbered("Frame", 1, 19) + numbered("Label", 1, 7)
        + QStringList { QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label12"),
              QStringLiteral("Yrs"), QStringLiteral("Months"), QStringLiteral("ModelGenderOnly"),
              QStringLiteral("ModelDB"), QStringLiteral("AtDeath"), QStringLiteral("AtAge"),
              QStringLiteral("RaceBlack"), QStringLiteral("RaceWhite"), QStringLiteral("RaceHispanic"),
              QStringLiteral("SexMale"), QStringLiteral("SexFemale") };
    rows.push_back(db);

    CalculatorFrameRow fin;
    fin.form = QStringLiteral("FormFin");
    fin.caption = QStringLiteral("Financial Calculations");
    fin.designWidth = 11970;
    fin.designHeight = 8340;
    fin.fileMenu = QStringLiteral("File");
    fin.fileCaption = QStringLiteral("File");
    fin.quitCommand = QStringLiteral("Quit");
    fin.imageCommand = QStringLiteral("PrintScreen");
    fin.separator = QStringLiteral("anotherline");
    fin.returnButton = QStringLiteral("CmdReturn");
    fin.returnFrame = QStringLiteral("Frame2");
    fin.imageSource = 9;
    fin.hiddenForImage = { QStringLiteral("CmdAnswer"), QStringLiteral("CmdClear"), QStringLiteral("CmdReturn") };
    // The answer labels come before the option buttons, and whitening follows the order of this
    // list.
    fin.whitened = numbered("Frame", 1, 3) + numbered("Label", 1, 4)
        + QStringList { QStringLiteral("lblAnswer"), QStringLiteral("lblAnswerNote") } + numbered("Option", 1, 7);
    rows.push_back(fin);

    CalculatorFrameRow ira;
    ira.form = QStringLiteral("Form72t");
    ira.caption = QStringLiteral("72(t) IRA Withdrawals");
    ira.designWidth = 12030;
    ira.designHeight = 7995;
    ira.fileMenu = QStringLiteral("FIle");
    ira.fileCaption = QStringLiteral("     File");
    ira.quitCommand = QStringLiteral("QuitProgram");
    ira.imageCommand = QStringLiteral("PrintScreenImage");
    ira.separator = QStringLiteral("line2");
    ira.returnButton = QStringLiteral("Return");
    ira.returnFrame = QStringLiteral("Frame19");
    // Two buttons, each with its own window; both window names also need a row in
    // FindAboutWindowRow, or the click shows nothing.
    ira.about = { { QStringLiteral("About"), QStringLiteral("Form72tA") },
        { QStringLiteral("AboutInterest"), QStringLiteral("Form72tB") } };
    ira.imageSource = 72;
    // The calculate and return buttons stay: the trade mark covers them.
    ira.hiddenForImage = { QStringLiteral("About"), QStringLiteral("AboutInterest") };
    ira.tradeMark = true;
    // The frames are named one by one because their numbers have gaps, such as 6 and 9 to 11,
    // which numbered() would fill.
    ira.whitened = QStringList { QStringLiteral("Frame2"), QStringLiteral("Frame3"), QStringLiteral("Frame4"),
                       QStringLiteral("Frame5"), QStringLiteral("Frame7"), QStringLiteral("Frame8"),
                       QStringLiteral("Frame12"), QStringLiteral("Frame13"), QStringLiteral("Frame14"),
                       QStringLiteral("Frame16"), QStringLiteral("Frame17"), QStringLiteral("Frame19") }
        + numbered("Label", 1, 10)
        + QStringList { QStringLiteral("MethodAmort"), QStringLiteral("MethodMin"), QStringLiteral("MethodAnnuity") };
    rows.push_back(ira);

    CalculatorFrameRow bv;
    bv.form = QStringLiteral("Form21");
    bv.caption = QStringLiteral("Professional Practice/Sole Proprietorship Business Valuation Model");
    bv.designWidth = 12150;
    bv.designHeight = 8520;
    bv.fileMenu = QStringLiteral("File");
    bv.fileCaption = QStringLiteral("File");
    bv.quitCommand = QStringLiteral("Quit");
    bv.imageCommand = QStringLiteral("PrintTheScreen");
    bv.separator = QStringLiteral("dividieit");
    bv.returnButton = QStringLiteral("Return");
    bv.returnFrame = QStringLiteral("Frame6");
    bv.about = { { QStringLiteral("About"), QStringLiteral("Form19") } };
    bv.imageSource = 21;
    bv.hiddenForImage = { QStringLiteral("Clear"), QStringLiteral("Return"), QStringLiteral("Calculate"),
        QStringLiteral("About") };
    bv.whitened = numbered("Frame", 1, 6) + numbered("Label", 1, 33)
        + QStringList { QStringLiteral("NetAssets"), QStringLiteral("NetEarnings") };
    // These two are in the whitened list as well: an entry here only chooses the colour given back
    // and does not whiten anything by itself.
    bv.ownColors = { { QStringLiteral("NetAssets"), VbColor(0xFFFF80) },
        { QStringLiteral("NetEarnings"), VbColor(0xFFFF80) } };
    rows.push_back(bv);

    return rows;
}

} // namespace

// The name has to match in case too, unlike the form lookups. In Form21's row NetAssets gets its
// own 0xFFFF80 back, while Label1 has no entry and gets formGrey.
VbColor CalculatorFrameRow::restoredColor(const QString& control, VbColor formGrey) const
{
    for (const auto& [name, color] : ownColors)
        if (name == control) return color;
    return formGrey;
}

const std::vector<CalculatorFrameRow>& CalculatorFrameRows()
{
    static const std::vector<CalculatorFrameRow> rows = makeRows();
    return rows;
}

// "form72T" finds Form72t, but Form72tA finds nothing here, as the whole name has to agree.
const CalculatorFrameRow* FindCalculatorFrameRow(const QString& form)
{
    for (const CalculatorFrameRow& row : CalculatorFrameRows())
        if (row.form.compare(form, Qt::CaseInsensitive) == 0) return &row;
    return nullptr;
}

// After the caption come the window's width and height, then the text box's left, top, width and
// height, in twips. For Form8 the box ends at 90 + 6630 = 6720 across a width of 6840, which
// leaves a narrow border.
const AboutWindowRow* FindAboutWindowRow(const QString& form)
{
    static const std::vector<AboutWindowRow> rows = {
        { QStringLiteral("Form8"), QStringLiteral("About Defined Benefit Plans"), 6840, 6870, 90, 150, 6630, 6585 },
        { QStringLiteral("Form19"), QStringLiteral("About Business Valuation (Excess Earnings Method)"), 7845, 6900, 90,
            120, 7635, 6705 },
        { QStringLiteral("Form72tA"), QStringLiteral("About 72t Methods"), 6900, 6975, 120, 150, 6630, 6705 },
        { QStringLiteral("Form72tB"), QStringLiteral("About 72t Interest"), 6885, 6975, 120, 150, 6630, 6165 },
    };
    for (const AboutWindowRow& row : rows)
        if (row.form.compare(form, Qt::CaseInsensitive) == 0) return &row;
    return nullptr;
}
