/*
 * Builds and runs the business income dialog in two variants, one for the claimant and one for the
 * other party, each with a column for the party and one for a new spouse. The amounts live in the
 * shared values, reached through values_, while the boxes show formatted copies of them. A typed
 * amount is checked, stored and totalled; a period command rescales the stored amounts and redraws
 * the boxes. Closing turns everything yearly, carries the totals into the business incomes and
 * hides the dialog.
 */
#include "pension_business/BusinessDialog.h"
#include "pension_business/FormBus.h"
#include "pension_business/PartyWindows.h"

#include "calculators/WholeFigures.h"

#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "ui/AmountBox.h"

#include <QFrame>
#include <cmath>
#include <vector>

// What the claimant's and the other party's business dialogs differ by.
struct BusinessTwin {
    // 0 for the claimant, 1 for the other party. The constructor picks the form name and the set
    // of shared values by it, and Form_Unload passes it on with the incomes.
    int party;
    QString caption;
    float width, height;
    QString boxPrefix; // of the tips and overtime boxes
    QString title, serviceNote, frame4Caption, partyIncome, partyShare, partyWord;
    QString exitCaption, helpName, helpCaption, spouseBTipsCaption;
    // The section frames and the new spouse's frames in them, drawn within the window.
    float sectionWidth, spouseLeft;
};

namespace {
// The record is a local static, made on the first call and kept until the program ends, so the
// returned reference stays valid for the dialog. In both variants sectionWidth less spouseLeft is
// 5205, the width of the new spouse's frames: 11595 - 6390 here.
const BusinessTwin& claimTwin()
{
    static const BusinessTwin t {
        .party = 0,
        .caption = QStringLiteral("Claimant's Business Income"),
        .width = 11850,
        .height = 7500,
        .boxPrefix = QStringLiteral("Claim"),
        .title = QStringLiteral("Income and Wages from Business Entities in which Claimant Has Ownership (May Qualify "
                                "for 20% Tax Deduction)"),
        .serviceNote = QStringLiteral("Check if Business is in a Service Trade (health, law, consulting, athletics, "
                                      "financial, accounting, brokerage, trading) Subject to Deduction Phase-out"),
        .frame4Caption = QStringLiteral("Sole Proprietorship, LLC, or Partnership Where Net Business Income Is Subject "
                                        "to SE Taxes Payable by the Individual"),
        .partyIncome = QStringLiteral("Claimant's Business Income"),
        .partyShare = QStringLiteral("Claimant's Allocable Share Of"),
        .partyWord = QStringLiteral("Claimant"),
        .exitCaption = QStringLiteral("           Exit"),
        .helpName = QStringLiteral("HelpBus"),
        .helpCaption = QStringLiteral("           Help With Business Deduction"),
        .spouseBTipsCaption = QStringLiteral("Qualified Tips (not  above) Received as Self-Employed"),
        .sectionWidth = 11595,
        .spouseLeft = 6390,
    };
    return t;
}

// Drawn 75 twips narrower than the claimant's variant. The section width and the spouse's left
// edge shrink by the same 75, so 11520 - 6315 still leaves 5205 for the new spouse's frames.
const BusinessTwin& payerTwin()
{
    static const BusinessTwin t {
        .party = 1,
        .caption = QStringLiteral("Other Party's Business Income"),
        .width = 11775,
        .height = 7425,
        .boxPrefix = QStringLiteral("Payer"),
        .title = QStringLiteral("Income and Wages from Business Entities in which Other Party Has Ownership (May "
                                "Qualify for 20% Tax Deduction)"),
        .serviceNote = QStringLiteral("Check if Business is in a Service Trade (health, law, consulting, athletics, "
                                      "accounting, financial, brokerage, trading) Subject to Deduction Phase-out"),
        .frame4Caption = QStringLiteral("Sole Proprietorship, LLC, or Partnership Where Net Income Is Treated as "
                                        "Earned Wages Subject to SE taxes Payable by the Individual"),
        .partyIncome = QStringLiteral("Other's Business Income"),
        .partyShare = QStringLiteral("Other's Allocable Share Of"),
        .partyWord = QStringLiteral("Other Party"),
        .exitCaption = QStringLiteral("     Exit"),
        .helpName = QStringLiteral("Bus"),
        .helpCaption = QStringLiteral("     Help With Business Deduction"),
        .spouseBTipsCaption = QStringLiteral("Qualified Tips (not above) Received as Self-Employed"),
        .sectionWidth = 11520,
        .spouseLeft = 6315,
    };
    return t;
}

const QString kItemPattern = QStringLiteral("$ ###,###.#0");
// This back colour marks the locked totals; the grey one below marks the W-2 wage and asset boxes,
// which can be typed in.
constexpr VbColor kLockedBack = VbColor(0xFFFFC0u);
constexpr VbColor kAllocableBack = VbColor(0xE0E0E0u);
constexpr VbColor kDarkGrey = VbColor(0x404040u);
constexpr VbColor kBlue = VbColor(0xC00000u);
// kLine is the distance between two heading lines, slightly less than the 195 of a heading label's
// height.
constexpr float kBoxWidth = 975, kTipsWidth = 750, kBoxHeight = 300, kLine = 180;

// The entry a refused amount names: its business and its column heading. The
// boxes stand under headings, and the new spouse's rows have no caption, so
// the caption beside a box would name only a business, or nothing.
QString EntryName(BusItem item, int column)
{
    using enum BusItem;
    const QString selfEmployedTips = QStringLiteral("Qualified Tips (not listed above) Received as Self-Employed");
    const QString qualified = QStringLiteral("Net Income Subject to SE And Qualified For Deduction");
    const QString notQualified = QStringLiteral("Net Income Subject to SE Not Qualified For Deduction");
    const QString w2 = QStringLiteral("Employee W-2 Wages"), assets = QStringLiteral("Depreciable Assets");
    const QString pass = QStringLiteral("Pass-thru Distributions");
    QString name;
    switch (item) {
    case AWages: name = QStringLiteral("Business A ") + qualified; break;
    case ANot: name = QStringLiteral("Business A ") + notQualified; break;
    case AW2: name = QStringLiteral("Business A ") + w2; break;
    case ACap: name = QStringLiteral("Business A ") + assets; break;
    case ATips: name = QStringLiteral("Business A ") + selfEmployedTips; break;
    case BWages: name = QStringLiteral("Business B ") + qualified; break;
    case BNot: name = QStringLiteral("Business B ") + notQualified; break;
    case BW2: name = QStringLiteral("Business B ") + w2; break;
    case BCap: name = QStringLiteral("Business B ") + assets; break;
    case BTips: name = QStringLiteral("Business B ") + selfEmployedTips; break;
    case CWages: name = QStringLiteral("Business C W-2 Wages"); break;
    case CPass: name = QStringLiteral("Business C ") + pass; break;
    case CW2: name = QStringLiteral("Business C ") + w2; break;
    case CCap: name = QStringLiteral("Business C ") + assets; break;
    case CTips: name = QStringLiteral("Business C Qualified Tips (not listed above) Received as Employee"); break;
    case COT: name = QStringLiteral("Business C Overtime Premium"); break;
    case DWages: name = QStringLiteral("Business D W-2 Wages"); break;
    case DPass: name = QStringLiteral("Business D ") + pass; break;
    case DW2: name = QStringLiteral("Business D ") + w2; break;
    case DCap: name = QStringLiteral("Business D ") + assets; break;
    case REIT:
        name = QStringLiteral("REIT Dividends, Cooperative Dividends, and Publicly Traded Partnership Income ") + pass;
        break;
    }
    // Column 0 is the party and column 1 the new spouse, as in the control arrays, so one set of
    // names serves both.
    return column == 0 ? name : QStringLiteral("New Spouse's ") + name;
}

using enum BusItem;

// Where Enter goes from each box, the same column.
BusItem nextOnEnter(BusItem i)
{
    // Enter runs down a column and wraps round: AWages, BWages, CWages, DWages and back to AWages.
    // Where businesses A and B have non-qualified income, C and D have pass-through distributions,
    // so ANot leads to BNot, CPass, DPass and back to ANot.
    switch (i) {
    case AWages:
        return BWages;
    case ANot:
        return BNot;
    case AW2:
        return BW2;
    case ACap:
        return BCap;
    case ATips:
        return BTips;
    case BWages:
        return CWages;
    case BNot:
        return CPass;
    case BW2:
        return CW2;
    case BCap:
        return CCap;
    case BTips:
        return CTips;
    case CWages:
        return DWages;
    case CPass:
        return DPass;
    case CW2:
        return DW2;
    case CCap:
        return DCap;
    case CTips:
        // Business D has no tips box, so the tips round closes after three boxes.
        return ATips;
    case DWages:
        return AWages;
    case DPass:
        return ANot;
    case DW2:
        return AW2;
    case DCap:
        return ACap;
    case COT:
        // No box leads to COT or REIT. Their own cases only say where to go when Enter is pressed
        // in them.
        return DWages;
    case REIT:
        return AWages;
    }
    return AWages;
}
}

// Frames come first, then captions, then boxes. The amount boxes are bound only after all of them
// exist, because each binding holds a pointer to the box that Enter moves to. Sizes and wording
// that differ between the variants come from twin, while the other positions are common to both.
BusinessDialog::BusinessDialog(const BusinessTwin& twin)
    : VbForm(twin.party == 0 ? QStringLiteral("Form26") : QStringLiteral("Form27"))
    , twin_(twin)
    , values_(twin.party == 0 ? ClaimBusinessValues() : PayerBusinessValues())
{
    // The designed height holds the title, the menu and the whole frame; the
    // top leaves room for all of it on an 800 x 600 screen.
    setDesign(150, 720, twin.width, twin.height + 720);
    setCaption(twin.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    closeOnEscape();
    setBackColor(kDarkGrey);

    Frame1
        = add<VbFrame>(CtlSpec { QStringLiteral("Frame1"), -1, { 60, 30, twin.width - 120, 7440 } }, QString(), false);
    auto label = [this](const QString& name, VbControl* in, const TwipsRect& r, const QString& text, bool bold = false,
                     VbColor color = Colors::ButtonText) {
        auto* l = add<VbLabel>(CtlSpec { name, -1, r, 8.25f, bold, in }, text);
        // Wrapping is off so that a caption stays on its one line; headings of several lines are
        // made as one label per line. The tips lines rely on it too, as their dots run far beyond
        // the label.
        l->setWordWrap(false);
        if (!(color == Colors::ButtonText))
            l->setForeColor(color);
        return l;
    };
    LabelC1 = label(QStringLiteral("LabelC1"), Frame1, { 90, 0, 11500, 195 }, twin.title, true);
    Label1 = label(QStringLiteral("Label1"), Frame1, { 90, 180, 11500, 195 }, twin.serviceNote);

    auto frame = [this](const char* name, VbControl* in, const TwipsRect& r, const QString& caption, VbColor color) {
        auto* f = add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, caption);
        f->setForeColor(color);
        return f;
    };
    Frame4 = frame("Frame4", Frame1, { 60, 390, twin.sectionWidth, 2775 }, twin.frame4Caption, Colors::Red);
    Frame5 = frame("Frame5", Frame1, { 60, 3150, twin.sectionWidth, 2505 },
        QStringLiteral("S-Corp Where Earned Wages Are Subject to FICA Payable at the Corporate Level and Profit Is "
                       "Passed Through to the Individual"),
        Colors::Red);
    Frame6 = frame("Frame6", Frame1, { 60, 5670, twin.sectionWidth, 765 },
        QStringLiteral("REIT Dividends, Cooperative Dividends, and Publicly Traded Partnership Income"), Colors::Red);
    Frame2 = frame("Frame2", Frame4, { twin.spouseLeft, 210, 5205, 2565 }, QStringLiteral("New Spouse"), kBlue);
    Frame3 = frame("Frame3", Frame5, { twin.spouseLeft, 210, 5205, 2235 }, QStringLiteral("New Spouse"), kBlue);
    Frame7 = frame("Frame7", Frame6, { twin.spouseLeft, 90, 5205, 645 }, QStringLiteral("New Spouse"), kBlue);

    // Heading lines over a box, the last just above its top.
    int headingCount = 0;
    auto headings = [&](VbControl* in, float boxLeft, float boxTop, const QStringList& lines, float left = -1,
                        float width = 1300, const QStringList& names = {}) {
        std::vector<VbLabel*> made;
        for (int i = 0; i < lines.size(); ++i) {
            // Lines are counted up from the box. Four lines over a box at 1200 start at 450, 630,
            // 810 and 990; the last one is 195 high and ends at 1185, just clear of the box.
            const float top = boxTop - 30 - float(lines.size() - i) * kLine;
            // A negative left asks for centring over the box: for a box at 960 this is 960 + 487.5
            // - 650 = 797.5. A given left is used as it is, and the label then keeps its default
            // alignment.
            const float l = left >= 0 ? left : boxLeft + kBoxWidth / 2 - width / 2;
            // Headings that are looked up later pass their own names; the others are numbered
            // through one counter shared by all calls.
            const QString name = i < names.size() ? names[i] : QStringLiteral("Heading%1").arg(++headingCount);
            auto* h = label(name, in, { l, top, width, 195 }, lines[i]);
            if (left < 0)
                h->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            made.push_back(h);
        }
        return made;
    };
    const QStringList qualified = { QStringLiteral("Net Income"), QStringLiteral("Subject to SE"),
        QStringLiteral("And Qualified"), QStringLiteral("For Deduction") };
    const QStringList notQualified = { QStringLiteral("Net Income"), QStringLiteral("Subject to SE"),
        QStringLiteral("Not Qualified"), QStringLiteral("For Deduction") };
    const QStringList w2 = { QStringLiteral("Employee"), QStringLiteral("W-2 Wages") };
    const QStringList assets = { QStringLiteral("Depreciable"), QStringLiteral("Assets") };
    const QStringList wagesOnly = { QStringLiteral("W-2 Wages") };
    const QStringList pass = { QStringLiteral("Pass-thru"), QStringLiteral("Distributions ") };

    // Captions, headings and the Service Trade boxes first, so the amount boxes stand over them.
    const float partyCols[4] = { 960, 2330, 3700, 5070 }, spouseCols[4] = { 60, 1430, 2800, 4170 };
    label(QStringLiteral("LabelA"), Frame4, { 90, 1230, 860, 195 }, QStringLiteral("Business A"));
    label(QStringLiteral("LabelB"), Frame4, { 90, 1995, 860, 195 }, QStringLiteral("Business B"));
    label(QStringLiteral("LabelInc4"), Frame4, { 990, 210, 2600, 195 }, twin.partyIncome, false, kBlue);
    label(QStringLiteral("LabelShare4"), Frame4, { 3690, 210, 2600, 195 }, twin.partyShare, false, kBlue);
    label(QStringLiteral("LabelShare2"), Frame2, { 2790, 0, 2400, 195 }, QStringLiteral("Spouse's Allocable Share Of"),
        false, kBlue);
    // Side 0 is the party's frame, side 1 the new spouse's inside it. The tops 1200 and 1050
    // repeat those of the Business A boxes made further down, so moving that row means changing
    // both.
    for (int side = 0; side < 2; ++side) {
        VbControl* in = side == 0 ? Frame4 : Frame2;
        const float* cols = side == 0 ? partyCols : spouseCols;
        const float top = side == 0 ? 1200 : 1050;
        headings(in, cols[0], top, qualified);
        headings(in, cols[1], top, notQualified);
        headings(in, cols[2], top, w2);
        headings(in, cols[3], top, assets);
    }
    label(QStringLiteral("LabelC"), Frame5, { 60, 870, 860, 195 }, QStringLiteral("Business C"));
    label(QStringLiteral("LabelD"), Frame5, { 60, 1890, 860, 195 }, QStringLiteral("Business D"));
    label(QStringLiteral("LabelInc5"), Frame5, { 1050, 210, 2600, 195 }, twin.partyIncome, false, kBlue);
    label(QStringLiteral("LabelShare5"), Frame5, { 3690, 210, 2600, 195 }, twin.partyShare, false, kBlue);
    label(QStringLiteral("LabelShare3"), Frame3, { 2790, 0, 2400, 195 }, QStringLiteral("Spouse's Allocable Share Of"),
        false, kBlue);
    for (int side = 0; side < 2; ++side) {
        VbControl* in = side == 0 ? Frame5 : Frame3;
        const float* cols = side == 0 ? partyCols : spouseCols;
        // In the party's row the CPass box stands at 780 and its neighbours at 810, so the
        // headings are placed above the higher one.
        const float top = side == 0 ? 780 : 630;
        headings(in, cols[0], top, wagesOnly);
        headings(in, cols[1], top, pass);
        headings(in, cols[2], top, w2);
        headings(in, cols[3], top, assets);
    }
    label(QStringLiteral("LabelREIT"), Frame6, { 120, 210, 1000, 195 }, twin.partyWord, false, kBlue);
    // The headings stand to the left of the REIT box here, not above it. With an explicit left the
    // box position is not used, hence the 0; the text area ends at 1140 + 1200 = 2340, short of
    // the box at 2385.
    headings(Frame6, 0, 660, pass, 1140, 1200);
    headings(Frame7, 0, 570, pass, 150, 1200);

    // Tips lines: the caption and a row of dots up to the box.
    const QString dots(200, QLatin1Char('.'));
    auto tipsLine = [&](VbControl* in, const TwipsRect& at, float boxLeft, const QString& caption) {
        // The label stops 30 before the box and cuts off the surplus dots. From 90 to a box at
        // 5070 it is 4950 wide, so one long row of dots suits captions of different lengths.
        label(QStringLiteral("TipsLine"), in, { at.left, at.top, boxLeft - at.left - 30, 195 }, caption + dots);
    };
    const QString selfEmployed = QStringLiteral("Qualified Tips (not listed above) Received as Self-Employed");
    tipsLine(Frame4, { 90, 1725 }, 5070, selfEmployed);
    tipsLine(Frame4, { 90, 2520 }, 5070, selfEmployed);
    tipsLine(Frame5, { 60, 1440 }, 5070, QStringLiteral("Qualified Tips (not listed above) Received as Employee"));
    tipsLine(Frame2, { 60, 1560 }, 4410, QStringLiteral("Qualified Tips (not above) Received as Self-Employed"));
    tipsLine(Frame2, { 60, 2310 }, 4410, twin.spouseBTipsCaption);
    tipsLine(Frame3, { 60, 1260 }, 4170, QStringLiteral("Qualified Tips (not above) Received as Employee"));

    auto trade = [this](std::array<VbCheckBox*, 2>& arr, const char* name, VbControl* in0, TwipsRect r0, VbControl* in1,
                     TwipsRect r1) {
        // The loop counter is also the control's index in its array: 0 for the party's box, 1 for
        // the new spouse's.
        for (int c = 0; c < 2; ++c)
            arr[size_t(c)] = add<VbCheckBox>(
                CtlSpec { QString::fromLatin1(name), c, c == 0 ? r0 : r1, 8.25f, false, c == 0 ? in0 : in1 },
                QStringLiteral("Service Trade"));
    };
    trade(ATrade, "ATrade", Frame4, { 90, 1500, 1300, 180 }, Frame2, { 60, 1380, 1300, 180 });
    trade(BTrade, "BTrade", Frame4, { 90, 2295, 1300, 180 }, Frame2, { 60, 2100, 1300, 180 });
    trade(CTrade, "CTrade", Frame5, { 90, 1140, 1300, 180 }, Frame3, { 60, 990, 1300, 180 });
    trade(DTrade, "DTrade", Frame5, { 90, 2160, 1300, 180 }, Frame3, { 60, 1950, 1300, 180 });

    // Amount boxes, party column then the new spouse's, row by row.
    auto amount = [this](std::array<VbTextBox*, 2>& arr, const QString& name, VbControl* in0, TwipsRect r0,
                      VbControl* in1, TwipsRect r1, VbColor back = Colors::White) {
        // Both boxes of an item share a name and differ by index, and the array entry follows that
        // index. Later code can therefore use the column number directly.
        for (int c = 0; c < 2; ++c) {
            auto* b = add<VbTextBox>(CtlSpec { name, c, c == 0 ? r0 : r1, 8.25f, false, c == 0 ? in0 : in1 });
            b->setBackColor(back);
            b->setForeColor(VbColor(0));
            arr[size_t(c)] = b;
        }
    };
    auto grid = [&](std::array<VbTextBox*, 2>& arr, const char* name, VbControl* in0, int col, float top0,
                    VbControl* in1, float top1, VbColor back = Colors::White) {
        // Both columns of a grid item use the same column number in their own position tables. The
        // tables advance by 1370, so a box of 975 leaves 395 to the next one.
        amount(arr, QString::fromLatin1(name), in0, { partyCols[col], top0, kBoxWidth, kBoxHeight }, in1,
            { spouseCols[col], top1, kBoxWidth, kBoxHeight }, back);
    };
    grid(AWages, "AWages", Frame4, 0, 1200, Frame2, 1050);
    grid(ANot, "ANot", Frame4, 1, 1200, Frame2, 1050);
    grid(AW2, "AW2", Frame4, 2, 1200, Frame2, 1050, kAllocableBack);
    grid(ACap, "ACap", Frame4, 3, 1200, Frame2, 1050, kAllocableBack);
    // The tips boxes are narrower than the grid boxes and placed by hand at the end of their
    // dotted lines. Their names begin with the variant's prefix, giving ClaimATips or PayerATips.
    amount(ATips, twin.boxPrefix + QStringLiteral("ATips"), Frame4, { 5070, 1620, kTipsWidth, kBoxHeight }, Frame2,
        { 4410, 1470, kTipsWidth, kBoxHeight });
    grid(BWages, "BWages", Frame4, 0, 1980, Frame2, 1770);
    grid(BNot, "BNot", Frame4, 1, 1980, Frame2, 1770);
    grid(BW2, "BW2", Frame4, 2, 1980, Frame2, 1770, kAllocableBack);
    grid(BCap, "BCap", Frame4, 3, 1980, Frame2, 1770, kAllocableBack);
    amount(BTips, twin.boxPrefix + QStringLiteral("BTips"), Frame4, { 5070, 2430, kTipsWidth, kBoxHeight }, Frame2,
        { 4410, 2220, kTipsWidth, kBoxHeight });
    grid(CWages, "CWages", Frame5, 0, 810, Frame3, 630);
    grid(CPass, "CPass", Frame5, 1, 780, Frame3, 630);
    grid(CW2, "CW2", Frame5, 2, 810, Frame3, 630, kAllocableBack);
    grid(CCap, "CCap", Frame5, 3, 810, Frame3, 630, kAllocableBack);
    amount(CTips, twin.boxPrefix + QStringLiteral("CTips"), Frame5, { 5070, 1380, kTipsWidth, kBoxHeight }, Frame3,
        { 4170, 1170, kTipsWidth, kBoxHeight });
    grid(DWages, "DWages", Frame5, 0, 1830, Frame3, 1590);
    grid(DPass, "DPass", Frame5, 1, 1830, Frame3, 1590);
    grid(DW2, "DW2", Frame5, 2, 1830, Frame3, 1590, kAllocableBack);
    grid(DCap, "DCap", Frame5, 3, 1830, Frame3, 1590, kAllocableBack);
    amount(REIT, QStringLiteral("REIT"), Frame6, { 2385, 300, kBoxWidth, kBoxHeight }, Frame7,
        { 1421, 240, kBoxWidth, kBoxHeight });
    amount(COT, twin.boxPrefix + QStringLiteral("COT"), Frame5, { 1950, 2130, 495, kBoxHeight }, Frame3,
        { 2430, 1860, 495, kBoxHeight });
    // Hidden, yet still one of the items in amountBoxes, so the loops over all items reach it as
    // well.
    for (VbTextBox* b : COT) {
        b->setText(QStringLiteral("OT"));
        b->setVisible(false);
    }

    // The totals row.
    label(QStringLiteral("Label2"), Frame1, { 60, 7080, 800, 195 }, QStringLiteral("Totals"), true);
    const QStringList wagesHeading
        = { QStringLiteral("Business Income"), QStringLiteral("Subject to SE"), QStringLiteral("and/or FICA") };
    headings(Frame1, 930, 7050, wagesHeading);
    headings(Frame1, 2340, 7050, pass);
    // The new spouse's headings stand directly in Frame1, so hiding the spouse's frames does not
    // hide them. They get names and members of their own so that ShowForParty can switch them one
    // by one.
    const auto spouseWages = headings(Frame1, 6570, 7050, wagesHeading, -1, 1300,
        { QStringLiteral("Label26"), QStringLiteral("Label17"), QStringLiteral("Label38") });
    const auto spousePass
        = headings(Frame1, 7980, 7050, pass, -1, 1300, { QStringLiteral("Label16"), QStringLiteral("Label27") });
    // The labels come back in the order of their text lines. The indexes here rely on three lines
    // in wagesHeading and two in pass; removing a line would read past the end of the vector.
    Label26 = spouseWages[0];
    Label17 = spouseWages[1];
    Label38 = spouseWages[2];
    Label16 = spousePass[0];
    Label27 = spousePass[1];
    for (int c = 0; c < 2; ++c) {
        // The pass-through total stands 1410 further right: 930 + 1410 = 2340 and 6570 + 1410 =
        // 7980, the same positions as the headings made above.
        const float left = c == 0 ? 930 : 6570;
        for (auto [arr, name, l] :
            { std::tuple { &TotalWages, "TotalWages", left }, { &TotalPass, "TotalPass", left + 1410 } }) {
            auto* b = add<VbTextBox>(
                CtlSpec { QString::fromLatin1(name), c, { l, 7050, kBoxWidth, kBoxHeight }, 8.25f, false, Frame1 });
            // Locked because the totals are calculated: AddBusinessVars and BusinessTimeAdjust
            // write them, and no code here reads their text back.
            b->setLocked(true);
            b->setBackColor(kLockedBack);
            b->setForeColor(VbColor(0));
            (*arr)[size_t(c)] = b;
        }
    }
    PTimeLabel
        = add<VbLabel>(CtlSpec { QStringLiteral("PTimeLabel"), -1, { 3750, 6960, 1905, 345 }, 9.75f, true, Frame1 },
            QStringLiteral("YEARLY"));
    PTimeLabel->setForeColor(Colors::Red);
    PTimeLabel->setAlignment(Qt::AlignCenter);
    PTimeLabel->label()->setFrameStyle(QFrame::Box | QFrame::Plain);

    // Made in another order (the check boxes under the amounts), Tab reads the
    // rows as the eye does: each business's amounts, its Service Trade box and
    // tips line, the party's column before the new spouse's, then the totals.
    std::vector<QWidget*> chain;
    // The hidden overtime boxes are left out of the chain, so the keyboard path holds only boxes
    // that belong to the visible layout.
    for (int c = 0; c < 2; ++c) {
        const size_t k = size_t(c);
        for (QWidget* w : { AWages[k]->widget(), ANot[k]->widget(), AW2[k]->widget(), ACap[k]->widget(),
                 ATrade[k]->widget(), ATips[k]->widget(), BWages[k]->widget(), BNot[k]->widget(), BW2[k]->widget(),
                 BCap[k]->widget(), BTrade[k]->widget(), BTips[k]->widget(), CWages[k]->widget(), CPass[k]->widget(),
                 CW2[k]->widget(), CCap[k]->widget(), CTrade[k]->widget(), CTips[k]->widget(), DWages[k]->widget(),
                 DPass[k]->widget(), DW2[k]->widget(), DCap[k]->widget(), DTrade[k]->widget(), REIT[k]->widget() })
            chain.push_back(w);
    }
    for (int c = 0; c < 2; ++c) {
        chain.push_back(TotalWages[size_t(c)]->widget());
        chain.push_back(TotalPass[size_t(c)]->widget());
    }
    // Each call places one widget after another, so the pairs have to be linked from the front for
    // the chain to hold together.
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);

    // Ties each box to its shared value. The callbacks store an accepted amount, move the focus,
    // redraw the column, test a new amount and read the stored one back. They capture the member
    // pointer and the box pointer by value, as the loop's variables are gone by the time they run.
    for (int i = 0; i < BusItemCount; ++i) {
        const BusItem item = BusItem(i);
        for (int c = 0; c < 2; ++c) {
            VbTextBox* b = amountBoxes(item)[size_t(c)];
            const SharedFloat value = values_.amount(item, c);
            VbTextBox* next = amountBoxes(nextOnEnter(item))[size_t(c)];
            BindAmountBox(*b,
                { [value](double v) { shared().*value = Sng(v); }, [next]() { next->SetFocus(); },
                    [this, c]() { AddBusinessVars(int16_t(c)); }, EntryName(item, c),
                    [this, item, c](double v) {
                        // Every total of the column turned yearly, and the income column the
                        // business income is carried into, stay in single precision.
                        const SharedValues& s = shared();
                        // Amounts are held in whatever period the dialog shows, but the limits
                        // apply to the year. An amount that fits as shown may be too large once it
                        // is turned yearly.
                        const double toYearly = DialogPeriodFactor(Period(), DialogPeriod::Yearly);
                        std::array<float, BusItemCount> yearly {};
                        for (int i = 0; i < BusItemCount; ++i) {
                            // The new amount is not stored at this point, so it takes the place of
                            // its own item while the other items come from the shared values.
                            const double a = BusItem(i) == item ? v : double(s.*values_.amount(BusItem(i), c));
                            // Has to precede the cast: converting a double beyond the range of
                            // float is undefined behaviour in C++.
                            if (!FitsSingle(a * toYearly))
                                return false;
                            yearly[size_t(i)] = float(a * toYearly);
                        }
                        const BusinessColumnTotals t = BusinessTotals(yearly);
                        // Amounts that each fit can still add up to more than a float holds, in
                        // which case the total becomes infinite and the entry is turned down.
                        for (float total : { t.TotalWages, t.TotalPass, t.TotalIncome, t.SCorpWages })
                            if (!std::isfinite(total))
                                return false;
                        // The other column's business total, yearly, for a joint household.
                        std::array<float, BusItemCount> otherYearly {};
                        for (int i = 0; i < BusItemCount; ++i)
                            otherYearly[size_t(i)] = Sng(double(s.*values_.amount(BusItem(i), 1 - c)) * toYearly);
                        // Passes the column being edited together with the yearly totals of both
                        // columns, since the decision may depend on the household and not on this
                        // column alone.
                        return IncomeColumnFits(
                            twin_.party, c, false, t.TotalIncome, BusinessTotals(otherYearly).TotalIncome);
                    },
                    [value]() { return double(shared().*value); } });
        }
    }

    // A figure wider than its box (the narrow tips boxes already at
    // "$ 2,000.00") is drawn smaller rather than cut.
    for (int i = 0; i < BusItemCount; ++i)
        for (VbTextBox* b : amountBoxes(BusItem(i)))
            KeepWholeAsItChanges(*b);
    for (auto* arr : { &TotalWages, &TotalPass })
        for (VbTextBox* b : *arr)
            KeepWholeAsItChanges(*b);

    // Has to come before the Hourly item, which is added to the Time menu of periods.
    periods.build(*this, [this](DialogPeriod p) { PeriodCommand(p); });
    // Never shown, never chosen: the period is always one of the four.
    Hourly = addMenuItem(QStringLiteral("Hourly"), QStringLiteral("Hourly"), periods.Time);
    Hourly->setVisible(false);
    Hourly->setEnabled(false);
    ExitOut = add<VbMenu>(QStringLiteral("ExitOut"), -1, menuBarWidget()->addAction(twin.exitCaption));
    // Goes through Unload, so leaving by the menu runs the same closing steps in Form_Unload as
    // closing the window does.
    ExitOut->onClick([this]() { Unload(*this); });
    Help = add<VbMenu>(twin.helpName, -1, menuBarWidget()->addAction(twin.helpCaption));
    Help->onClick([this]() { ShowHelp(); });
}

int BusinessDialog::party() const { return twin_.party; }

void BusinessDialog::AfterCaptionPass() { KeepFiguresWhole(*this); }

std::array<VbTextBox*, 2>& BusinessDialog::amountBoxes(BusItem item)
{
    // Indexed by the value of BusItem, so the entries must stand in the order of that enumeration
    // and a new item needs its place here. A wrong order would tie boxes to the amounts of other
    // items without any compile error.
    std::array<VbTextBox*, 2>* const table[BusItemCount] = { &AWages, &ATips, &BTips, &CTips, &COT, &BWages, &CWages,
        &DWages, &CPass, &DPass, &REIT, &AW2, &BW2, &CW2, &DW2, &ACap, &BCap, &CCap, &DCap, &ANot, &BNot };
    return *table[size_t(item)];
}

// Copies the texts of one column into the shared values. A text that does not read as a value
// leaves the stored amount as it was; AddBusinessVars is the one that sets such an amount to 0.
// Any column other than 0 means the new spouse.
void BusinessDialog::AssignBusinessVars(int16_t column)
{
    const int c = column == 0 ? 0 : 1;
    SharedValues& s = shared();
    for (int i = 0; i < BusItemCount; ++i) {
        double v = 0;
        if (ReadEntryValue(amountBoxes(BusItem(i))[size_t(c)]->Text(), v))
            s.*values_.amount(BusItem(i), c) = Sng(v);
    }
}

// Redraws a column from the shared values and not from the typed text, which only decides whether
// there is an entry at all. A new text therefore has to be stored before this is called, or the
// old amount is written over it.
void BusinessDialog::AddBusinessVars(int16_t column)
{
    const int c = column == 0 ? 0 : 1;
    SharedValues& s = shared();
    for (int i = 0; i < BusItemCount; ++i) {
        VbTextBox* b = amountBoxes(BusItem(i))[size_t(c)];
        const SharedFloat value = values_.amount(BusItem(i), c);
        double typed = 0;
        if (ReadEntryValue(b->Text(), typed)) {
            // The text is rounded for display while the stored amount keeps its full precision, so
            // redrawing repeatedly does not wear the value down.
            b->setText(FormatNumber(s.*value, kItemPattern));
        } else {
            b->setText(QString());
            // A box without a readable number counts as no entry: its text is removed and the
            // stored amount becomes 0, so that it drops out of the totals formed below.
            s.*value = 0;
        }
    }
    // Totals are formed after the whole column has been settled. Both columns are then redrawn,
    // although only one was passed in.
    FormBusinessTotals(values_);
    for (int k = 0; k < 2; ++k)
        TotalWages[size_t(k)]->setText(FormatNumber(s.*values_.TotalWages[k], kItemPattern));
    for (int k = 0; k < 2; ++k)
        TotalPass[size_t(k)]->setText(FormatNumber(s.*values_.TotalPass[k], kItemPattern));
}

void BusinessDialog::AssignNewVars() { DeriveBusinessIncomes(values_); }

// Multiplies the stored amounts by the factor held in the shared values and redraws all boxes.
// Each call scales again, so the factor has to be set freshly beforehand, as PeriodCommand does.
void BusinessDialog::BusinessTimeAdjust()
{
    SharedValues& s = shared();
    ScaleBusinessValues(values_, s.BusinessPeriodFactor);
    for (int i = 0; i < BusItemCount; ++i)
        for (int c = 0; c < 2; ++c)
            amountBoxes(BusItem(i))[size_t(c)]->setText(FormatNumber(s.*values_.amount(BusItem(i), c), kItemPattern));
    for (int c = 0; c < 2; ++c) {
        TotalWages[size_t(c)]->setText(FormatNumber(s.*values_.TotalWages[c], kItemPattern));
        TotalPass[size_t(c)]->setText(FormatNumber(s.*values_.TotalPass[c], kItemPattern));
    }
}

// The order matters. Both columns are settled first, so that emptied boxes count as 0; then the
// factor from the old period to the chosen one is taken, and only then are the amounts scaled.
void BusinessDialog::PeriodCommand(DialogPeriod chosen)
{
    AddBusinessVars(0);
    AddBusinessVars(1);
    shared().BusinessPeriodFactor = periods.choose(chosen, *PTimeLabel);
    BusinessTimeAdjust();
}

void BusinessDialog::Yearly_Click() { PeriodCommand(DialogPeriod::Yearly); }

// The dialog starts out yearly each time it is activated. The columns are redrawn afterwards so
// that the totals belong to the yearly amounts.
void BusinessDialog::Form_Activate()
{
    Yearly_Click();
    AddBusinessVars(0);
    AddBusinessVars(1);
}

// Setting cancel keeps the form alive with its controls, and hiding it takes the place of
// unloading. The return to yearly comes first, because the incomes copied below would otherwise be
// those of the period last chosen.
void BusinessDialog::Form_Unload(int& cancel)
{
    cancel = 1;
    const int p = twin_.party;
    Yearly_Click();
    IncomeYearly(p);
    SharedValues& s = shared();
    // Carries the totals of both columns over, the new spouse's as well as the party's, whether or
    // not the spouse's column was shown.
    s.*values_.BusinessIncome[1] = s.*values_.TotalIncome[1];
    s.*values_.BusinessIncome[0] = s.*values_.TotalIncome[0];
    IncomeYearly(p);
    AddBusinessVars(0);
    AddBusinessVars(1);
    // The hook is tested before use, so the dialog can also be closed when no window has set it.
    if (auto& f = partyWindows().setSelfText)
        for (int c = 0; c < 2; ++c)
            f(p, c, FormatNumber(s.*values_.TotalIncome[c], QStringLiteral("$###,##0.00")));
    Hide();
}

// With joint false the new spouse's side disappears. The boxes inside the spouse's frames go with
// their frames; headings and totals that stand in Frame1 have to be switched separately. The
// visibility is settled before the dialog is shown.
void BusinessDialog::ShowForParty(bool joint)
{
    for (VbControl* c : { (VbControl*)Frame2, (VbControl*)Frame3, (VbControl*)Frame7, (VbControl*)Label16,
             (VbControl*)Label17, (VbControl*)Label26, (VbControl*)Label27, (VbControl*)Label38 })
        c->setVisible(joint);
    for (auto* arr : { &AWages, &BWages, &CWages, &DWages, &CPass, &DPass, &TotalWages, &TotalPass })
        (*arr)[1]->setVisible(joint);
    Show(true);
}

// Empties the texts and unticks the Service Trade boxes, but sets no shared amount itself. A later
// AddBusinessVars finds the empty texts and turns the amounts into 0.
void BusinessDialog::ClearEntries()
{
    for (int i = 0; i < BusItemCount; ++i)
        for (VbTextBox* b : amountBoxes(BusItem(i)))
            b->setText(QString());
    for (auto* arr : { &ATrade, &BTrade, &CTrade, &DTrade })
        for (VbCheckBox* b : *arr)
            b->setValue(0);
}

// Stores both columns before either is redrawn, since AddBusinessVars writes the shared values
// over the texts; the other way round, new texts would be lost. The incomes are derived last, from
// the settled amounts.
void BusinessDialog::ReadBackEntries()
{
    AssignBusinessVars(0);
    AssignBusinessVars(1);
    AddBusinessVars(0);
    AddBusinessVars(1);
    AssignNewVars();
}

void BusinessDialog::ShowHelp() { ShowBusinessHelp(); }

// The two forms differ only in the record they pass on. They are separate classes so that forms()
// can look each of them up by its type.
Form26::Form26()
    : BusinessDialog(claimTwin())
{
}
Form27::Form27()
    : BusinessDialog(payerTwin())
{
}

// Any party other than 0 gets the other party's dialog, so a caller has to pass a valid number.
BusinessDialog& BusinessDialogOf(int party)
{
    if (party == 0)
        return forms().get<Form26>();
    return forms().get<Form27>();
}
