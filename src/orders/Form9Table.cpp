// The controls of the child support order sheet, item by item as the printed
// order has them. Places are design twips from the sheet's corner.
#include "orders/Form9Table.h"

namespace {

using namespace SheetFlag;

// Gathers the sheet's controls in the order of the calls. That order matters: later rows lie over
// earlier ones, which is why the decorative boxes come first and Frame13 last. A frame is also
// added before the controls that name it as parent, so keep that order when moving rows.
class Rows {
public:
    // MakeRows moves this list out at its end, so a Rows object serves for one build.
    std::vector<SheetRow> out;

    // Fixed wording shares the one name "t" and is told apart by the number. The number is a
    // handle and not a reading order: the entry lines run 1, 7, 0, 2, 272. Changing one to tidy
    // the sequence would change which label that handle finds.
    void label(int t, float x, float y, float w, float h, const char* text, uint32_t flags = 0, const char* parent = "",
        float font = 8.25f)
    {
        out.push_back({QStringLiteral("t"), t, SheetCtl::Label, QString::fromLatin1(parent), x, y, w, h,
            QString::fromUtf8(text), font, flags});
    }
    // The general form that the helpers below end in; label() alone adds its row directly. An
    // index of -1 marks a control that is not part of a numbered set. The text comes before flags
    // and parent here, while text() and textAt() take it last.
    void named(const char* name, int index, SheetCtl kind, float x, float y, float w, float h, const char* text = "",
        uint32_t flags = 0, const char* parent = "", float font = 8.25f)
    {
        out.push_back({QString::fromLatin1(name), index, kind, QString::fromLatin1(parent), x, y, w, h,
            QString::fromUtf8(text), font, flags});
    }
    // For a box whose name is used once. The design argument becomes the row's text, the wording
    // the box starts with.
    void text(const char* name, float x, float y, float w, float h, uint32_t flags = 0, const char* parent = "",
        const char* design = "")
    {
        named(name, -1, SheetCtl::Text, x, y, w, h, design, flags, parent);
    }
    // For a box that has a twin under the same name. PPercent 0 is the order's box and PPercent 1
    // the addendum's, so code can reach both by one name and an index.
    void textAt(const char* name, int index, float x, float y, float w, float h, uint32_t flags = 0,
        const char* parent = "", const char* design = "")
    {
        named(name, index, SheetCtl::Text, x, y, w, h, design, flags, parent);
    }
    // The index is always asked for, -1 for a box without a twin. Where the caption is left empty,
    // a separate label beside the box carries the wording, and the two have to be moved together.
    void check(const char* name, int index, float x, float y, float w, float h, const char* caption = "",
        uint32_t flags = 0, const char* parent = "")
    {
        named(name, index, SheetCtl::Check, x, y, w, h, caption, flags, parent);
    }
    // Flags default to Borderless, so a frame that should show its edge passes 0, as Frame10 does.
    // The caption comes before the parent: Frame2 and Frame7 pass "Frame1" as caption and
    // therefore stand directly on the sheet, not inside Frame1.
    void frame(const char* name, float x, float y, float w, float h, uint32_t flags = Borderless, const char* caption = "",
        const char* parent = "")
    {
        named(name, -1, SheetCtl::Frame, x, y, w, h, caption, flags, parent, 9);
    }
    // These outlines share the name Shape1 and differ by index. One that belongs on a cover needs
    // that cover as parent, or it would lie beneath it.
    void shape(int index, float x, float y, float w, float h, const char* parent = "")
    {
        named("Shape1", index, SheetCtl::Shape, x, y, w, h, "", 0, parent);
    }
    // Numbered rows of boxes: name1 .. nameN one under another.
    void column(const char* stem, int count, float x, float y0, float w, float h, uint32_t flags = 0)
    {
        // Rows are 270 twips apart while most boxes are 285 high, so neighbours overlap by 15 and
        // their edges fall together. Plaintiff1 to Plaintiff4 start at 2610, 2880, 3150 and 3420.
        // The temporary name lasts until the call ends, and named() has copied it into a QString
        // by then.
        for (int n = 1; n <= count; ++n)
            text(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(n).toLatin1().constData(), x, y0 + 270.f * (n - 1),
                w, h, flags);
    }
};

// The eight rows of a support grid, six columns each, with index 0 for the
// order's grid and 1 for the addendum's copy.
void grid(Rows& r, int index, float x0, float y0, const char* parent)
{
    // The order of these stems fixes the rows from top to bottom, and the row captions in MakeRows
    // have to follow it. Total is the row captioned "Subtotal:", and Grand is the one captioned
    // "Total:".
    static const char* rows[8] = {"Support", "Adj", "Total", "OrdMed", "Care", "Other", "SS", "Grand"};
    for (int row = 0; row < 8; ++row) {
        const QString stem = QString::fromLatin1(rows[row]);
        for (int k = 1; k <= 6; ++k) {
            uint32_t flags = 0;
            if (index == 0) {
                // In the order's own grid the two sum rows are shaded and the other six stay open
                // for typing. The lock goes to columns 1 to 5; Total6 and Grand6 are shaded
                // without it.
                if (stem == u"Total" || stem == u"Grand") flags = Shaded | (k <= 5 ? uint32_t(Locked) : 0u);
            } else if (stem != u"Care" && stem != u"Other") {
                // In the addendum's copy it is the other way round: six rows are shaded and locked
                // in every column, and Care and Other are left open.
                flags = Shaded | Locked;
            }
            // The byte array is kept in a variable so that the pointer handed to textAt stays
            // valid during the call. Row "Support" with k = 1 gives Support1.
            const QByteArray name = (stem + QString::number(k)).toLatin1();
            // Columns are 1470 apart and 1425 wide, which leaves a gap of 45. For the order's
            // grid, column 6 starts at 2310 + 5 * 1470 = 9660 and row 8 at 13410 + 7 * 270 =
            // 15300.
            r.textAt(name.constData(), index, x0 + 1470.f * (k - 1), y0 + 270.f * row, 1425, 285, flags, parent);
        }
    }
}

// Lists the sheet from top to bottom, except for what must lie beneath or above the rest. Places
// count from the sheet's corner even for controls inside a frame. Heights are fixed, so a longer
// text or a new line means moving whatever stands below it, including the outlines and covers
// around it.
std::vector<SheetRow> MakeRows()
{
    Rows r;
    const uint32_t Head = Bold;

    // ------------------------------------------------ decorative boxes (beneath everything)
    r.shape(0, 540, 90, 10620, 2250);
    // Surrounds Frame1 with a margin of 30 to the left and right: the frame runs from 4080 to 8580
    // and this outline from 4050 to 8610.
    r.named("Shape3", -1, SheetCtl::Shape, 4050, 90, 4560, 1260);
    // Shapes 1 and 2 hold the plaintiff's and the defendant's columns. They end at 2340 + 4380 =
    // 6720, just below the last income boxes, which end at 6705.
    r.shape(1, 780, 2340, 5100, 4380);
    r.shape(2, 5940, 2340, 5100, 4380);
    r.shape(4, 660, 9600, 10380, 540);
    // The outline of item 13 ends at 37410 + 4590 = 42000, exactly where the outline of item 14
    // begins. Making one taller means moving the other.
    r.shape(7, 600, 37410, 10380, 4590);
    r.shape(3, 600, 42000, 10380, 750);
    // Shapes 8 and 9 belong to the addendum. Both lie within the area of Frame13, so they
    // disappear and come back with it although they are not its children.
    r.shape(8, 480, 46890, 10920, 1980);
    r.shape(9, 600, 58440, 10380, 10560);

    // ------------------------------------------------ header and parties
    r.frame("Frame4", 600, 150, 3420, 1080);
    r.named("Label1", -1, SheetCtl::Label, 900, 240, 2400, 240, "STATE OF MICHIGAN", Head, "Frame4", 9);
    // Circuit is given as 900, 540 although its frame begins at 600, 150. The place is measured
    // from the sheet, so inside the frame it is 300 across and 390 down.
    r.text("Circuit", 900, 540, 990, 285, 0, "Frame4");
    r.named("Label3", -1, SheetCtl::Label, 1950, 570, 2000, 240, "JUDICIAL CIRCUIT", Head, "Frame4", 9);
    r.text("County", 900, 930, 2070, 285, WidthLimited, "Frame4");
    r.named("Label20", -1, SheetCtl::Label, 3030, 960, 960, 240, "COUNTY", Head, "Frame4", 9);

    r.frame("Frame1", 4080, 150, 4500, 1080);
    // Both title lines share one name, with index 0 above index 1, so code that changes the
    // heading can address them separately.
    r.named("FriendHeader", 0, SheetCtl::Label, 4140, 210, 4380, 240, "UNIFORM CHILD SUPPORT ORDER ", Head | Centred,
        "Frame1", 9);
    r.named("FriendHeader", 1, SheetCtl::Label, 4140, 435, 4380, 240, "", Head | Centred, "Frame1", 9);
    r.named("ExParte", -1, SheetCtl::Option, 4440, 690, 1800, 255, "EX PARTE", 0, "Frame1");
    r.named("Temp", -1, SheetCtl::Option, 6660, 690, 1800, 255, "TEMPORARY", 0, "Frame1");
    r.named("Mod", -1, SheetCtl::Option, 4440, 960, 1800, 255, "MODIFIED", 0, "Frame1");
    r.named("Final", -1, SheetCtl::Option, 6660, 960, 1800, 255, "FINAL", 0, "Frame1");

    r.frame("Frame3", 8640, 150, 2460, 1140);
    r.named("Label4", -1, SheetCtl::Label, 8760, 210, 2205, 240, "CASE NO. and JUDGE", Head, "Frame3", 9);
    r.text("CaseNo", 8760, 480, 2205, 300, WidthLimited, "Frame3");
    r.text("Judge", 8760, 900, 2205, 300, 0, "Frame3");

    r.frame("Frame5", 600, 1380, 10500, 930);
    r.named("Label6", -1, SheetCtl::Label, 840, 1455, 3000, 225, "Court Address", Head, "Frame5");
    r.named("Label12", -1, SheetCtl::Label, 8970, 1455, 1900, 225, "Court telephone no.", Head, "Frame5");
    r.text("CourtAdd1", 840, 1710, 6105, 285, WidthLimited, "Frame5");
    r.text("CourtAdd2", 840, 1980, 6105, 285, WidthLimited, "Frame5");
    r.text("CourtPhone", 8970, 1710, 1845, 285, WidthLimited, "Frame5");

    r.named("Label15", -1, SheetCtl::Label, 840, 2385, 4965, 225, "Plaintiff's name, address, and telephone no.");
    r.named("Label11", -1, SheetCtl::Label, 6000, 2385, 4965, 225, "Defendant's name, address, and telephone no.");
    // The four boxes end at 3420 + 285 = 3705, which leaves 60 before the attorney caption at
    // 3765. A fifth would run into it.
    r.column("Plaintiff", 4, 840, 2610, 4965, 285, WidthLimited);
    r.column("Defendant", 4, 6000, 2610, 4965, 285, WidthLimited);
    r.named("Label5", -1, SheetCtl::Label, 840, 3765, 4965, 225, "Plaintiff's attorney, bar no., address and phone no.");
    r.named("Label10", -1, SheetCtl::Label, 6000, 3765, 4965, 225, "Defendant's attorney, bar no., address and phone no.");
    // Five rows here, one more than the name block above. The last starts at 5070 and ends at
    // 5355, with the next caption at 5385.
    r.column("PAttorney", 5, 840, 3990, 4965, 285, WidthLimited);
    r.column("DAttorney", 5, 6000, 3990, 4965, 285, WidthLimited);
    r.named("Label7", -1, SheetCtl::Label, 840, 5385, 4965, 225,
        "Plaintiff's source of income name, address, and phone no.");
    r.named("Label9", -1, SheetCtl::Label, 6000, 5385, 4965, 225,
        "Defendant's source of income name, address, and phone no.");
    r.column("PIncome", 4, 840, 5610, 4965, 285, WidthLimited);
    // Written out instead of using column() because DIncome3 is 375 high and column() gives its
    // boxes one height. The steps of 270 are the same as on the plaintiff's side. DIncome3 reaches
    // down to 6525, past the top of DIncome4 at 6420, and DIncome4 lies over it because it is
    // added later.
    r.text("DIncome1", 6000, 5610, 4965, 285, WidthLimited);
    r.text("DIncome2", 6000, 5880, 4965, 285, WidthLimited);
    r.text("DIncome3", 6000, 6150, 4965, 375, WidthLimited);
    r.text("DIncome4", 6000, 6420, 4965, 285, WidthLimited);

    // Measuring surfaces, never seen.
    r.named("Picture1", -1, SheetCtl::Picture, 10200, 6120, 1425, 525, "", Hidden);
    // The sheet profile names Picture1, so that name has to stay the same in both places.
    r.named("Picture2", -1, SheetCtl::Picture, 180, 6090, 1335, 525, "", Hidden);

    // ------------------------------------------------ entry, recommendation, item 1 (with services)
    r.label(1, 780, 6870, 1800, 210, "This order is entered ");
    // The text of this part exists twice, here and in Frame2, which covers it when shown. hearing
    // and stipulation have counterparts there called nohearing and nostipulation; statutory has
    // none.
    r.check("hearing", -1, 2640, 6840, 1750, 225, "after hearing.");
    r.check("statutory", -1, 4470, 6840, 2400, 225, "after statutory review.");
    r.check("stipulation", -1, 6930, 6840, 3900, 225, "on stipulation/consent of the parties.");
    // The box has no caption; label 7 to its right is its wording. The same holds for Disagree and
    // Calculations below.
    r.check("FriendRec", -1, 780, 7050, 255, 255);
    r.label(7, 1080, 7080, 8000, 210, "The friend of the court recommends support be ordered as follows.");
    r.check("Disagree", -1, 780, 7290, 255, 255);
    // The sentence is cut by hand around the Objection box: label 0 leads up to it, and labels 2
    // and 272 carry on at the left margin. New wording has to be divided again so that it still
    // meets the box.
    r.label(0, 1080, 7305, 6100, 195, "If you disagree with this recommendation, you must file a written objection with");
    r.text("Objection", 7230, 7200, 3645, 281);
    r.label(2, 1080, 7500, 9800, 195,
        "on or before 21 days from the date this proposed order is mailed. If you do not object, this proposed order will "
        "be presented to the court");
    r.label(272, 1080, 7680, 1500, 180, "for entry.");
    r.check("Calculations", -1, 780, 7830, 225, 345);
    r.label(3, 1080, 7905, 9000, 210,
        "The calculations pursuant to MCL 552.505(1)(h) and MCL 552.517b are attached.");
    r.label(4, 780, 8190, 2000, 210, "IT IS ORDERED, ", Head);
    r.label(14, 780, 8400, 4300, 225, "1. Deviation from Michigan Child Support Formula.", Head);
    r.label(180, 5100, 8415, 5800, 210, "(Checking Box 1b Below Will Reveal The Addendum Form)");
    // Index 0 is for the order with services and index 1 for the same choice in Frame2. This box
    // is not one of the three that Form9 ties together.
    r.check("NotModified", 0, 780, 8640, 10065, 195,
        "a. The support provisions ordered follow the Michigan Child Support Formula. ");
    // Form9 looks this box up by name and links it with Provisions and DeviationServed: ticking it
    // ticks the other two and hides Frame13, which uncovers the addendum.
    r.check("Modified", -1, 780, 8880, 10215, 405,
        "b. The support provisions ordered do not follow the Michigan Child Support Formula. The attached deviation "
        "addendum (FOC 10d) provides the basis for the deviation and the required findings by the court");

    // ------------------------------------------------ items 2a and 2b
    r.label(11, 780, 9360, 9000, 225, "2 a.  Payer, Support Recipient, and Children Supported Under This Order", Head);
    // From here to the end of Frame6 the sheet is shared by both kinds of order. Frame2 ends at
    // 6810 + 2775 = 9585 and Frame7 starts at 16050, so neither covers these rows. The heading
    // above, at 9360, does fall under Frame2 and is repeated there.
    r.label(16, 990, 9630, 4300, 210, "Payer (person who is ordered to pay support)");
    r.label(17, 5580, 9630, 5300, 210, "Support recipient (payee; person, or agency, to whom support is sent)");
    r.text("Payer", 990, 9840, 4005, 285, WidthLimited);
    r.text("Payee", 5580, 9870, 4275, 285, WidthLimited);
    // The two-line headings are centred on the narrow boxes under them: 4700 + 750 = 5450, against
    // 5160 + 292 = 5452 for OChild1. Move heading and boxes together.
    r.label(32, 4700, 10215, 1500, 210, "Annual Overnights", Centred | NoWrap);
    r.label(182, 4700, 10425, 1500, 210, "With Payer", Centred);
    r.label(41, 9780, 10215, 1500, 210, "Annual Overnights", Centred | NoWrap);
    r.label(42, 9780, 10425, 1500, 210, "With Payer", Centred);
    r.label(110, 840, 10440, 3900, 225, "Child 1 - Name");
    r.label(33, 5910, 10440, 4000, 225, "Child 2 - Name");
    r.label(31, 840, 10980, 3900, 225, "Child 3 - Name");
    r.label(40, 5910, 10980, 4000, 225, "Child 4 - Name");
    r.label(39, 840, 11550, 3900, 225, "Child 5 - Name");
    r.label(184, 5910, 11550, 4000, 225, "Child 6 - Name");
    // Child1 and OChild1 go together, the name and the overnights, and so on up to 6. Odd numbers
    // stand on the left and even ones on the right, so the rows read across as on the captions.
    r.text("Child1", 840, 10680, 3930, 285, WidthLimited);
    r.text("OChild1", 5160, 10680, 585, 285);
    r.text("Child2", 5910, 10680, 4020, 285, WidthLimited);
    r.text("OChild2", 10230, 10680, 585, 285);
    r.text("Child3", 840, 11220, 3900, 285, WidthLimited);
    r.text("OChild3", 5160, 11220, 585, 285);
    r.text("Child4", 5910, 11220, 3990, 285, WidthLimited);
    r.text("OChild4", 10230, 11220, 585, 285);
    r.text("Child5", 840, 11790, 3870, 285, WidthLimited);
    r.text("OChild5", 5160, 11790, 585, 285);
    r.text("Child6", 5910, 11790, 3990, 285, WidthLimited);
    r.text("OChild6", 10230, 11790, 585, 285);
    r.label(18, 780, 12180, 3200, 225, "2. b. Effective Date or Condition. ", Head);
    r.label(120, 780, 12480, 3150, 210, "The payer shall pay support effective");
    // A plain text box, since the order allows a condition here as well as a date.
    r.text("SupportDate", 3960, 12450, 3405, 285, WidthLimited);
    r.label(34, 7440, 12480, 3400, 210, "(Date or condition)");

    // ------------------------------------------------ item 2c, support grid
    r.label(65, 780, 12780, 3000, 225, "2. c. Support Obligation.", Head);
    r.label(29, 3840, 12795, 7100, 210,
        "Base support: (includes support plus or minus premium adjustment for health-care insurance)");
    r.label(19, 780, 13140, 1500, 225, "Children Supported:");
    {
        // The two arrays run side by side: place k of each belongs to column k + 1. The label
        // numbers are not consecutive, which is why they are listed and not computed.
        static const int heads[6] = {20, 21, 22, 24, 30, 185};
        static const char* words[6] = {"1 Child", "2 Children", "3 Children", "4 Children", "5  Children", "6  Children"};
        // Uses the same start and step as the grid, so each heading stands over its column: for k
        // = 5 it is 2310 + 7350 = 9660, where Support6 stands too.
        for (int k = 0; k < 6; ++k) r.label(heads[k], 2310 + 1470.f * k, 13140, 1425, 225, words[k], Centred | Bold);
        // These captions must keep the order of the stems in grid(), since nothing but the
        // position ties them together. The third, "Subtotal:", stands beside the boxes Total1 to
        // Total6, and the eighth, "Total:", beside Grand1 to Grand6.
        static const int rowLabels[8] = {28, 27, 25, 23, 15, 36, 26, 35};
        static const char* rowWords[8] = {"Support:", "Premium adjust.", "Subtotal:", "Ordinary medical:",
            "Child Care:", "Other:", "Benefit credit:", "Total:"};
        // Captions sit 30 below the top of their boxes, 13440 against 13410, so that the words
        // line up with the typed text. The last row is bold because it is the overall total.
        for (int row = 0; row < 8; ++row)
            r.label(rowLabels[row], 780, 13440 + 270.f * row, 1500, 225, rowWords[row], row == 7 ? uint32_t(Bold) : 0u);
    }
    // Adds 8 rows of 6 boxes, 48 in all, directly on the sheet. The last row ends at 15585, just
    // above Frame6 at 15600, so there is no room for a ninth.
    grid(r, 0, 2310, 13410, "");
    // Ends at 15600 + 435 = 16035, which is 15 above the top of Frame7. The line about the
    // reduction therefore stays in sight for both kinds of order.
    r.frame("Frame6", 750, 15600, 10125, 435);
    r.check("reduced", 0, 840, 15720, 255, 255, "", 0, "Frame6");
    r.label(132, 1140, 15750, 8000, 210, "Support was reduced because payer's income was reduced.", 0, "Frame6");

    // ------------------------------------------------ items 2d to 2h (with services)
    r.label(260, 780, 16140, 3000, 225, "d. Ordinary Medical Expenses: ", Head);
    // Label heights go by lines: 210 for one, 405 for two and 615 for three. A text that wraps
    // further than its height allows is cut off, so check the height when changing the wording.
    r.label(262, 780, 16365, 10100, 405,
        "Ordinary medical expenses are the support recipient's co-payments, deductibles, and other uninsured "
        "medical-related costs for all children in this case. Annually, the ordinary medical expense amount to be shared "
        "between the parties is");
    // The starting text is part of the table and can be overwritten. This amount exists three
    // times: index 0 here, index 1 in the addendum with a shorter text, and AnnualOrdMed2 in
    // Frame7.
    r.textAt("AnnualOrdMed", 0, 1260, 16770, 5820, 285, 0, "", "$200 per year per child times the party's percentage");
    r.label(263, 7140, 16800, 1000, 210, "per year.");
    r.label(261, 780, 17100, 10100, 210, "The payer's portion of ordinary medical expenses is listed in the above grid.");
    r.label(56, 780, 17370, 3000, 225, "e. Additional Medical Expenses", Head);
    r.label(55, 780, 17595, 10100, 405,
        "Additional medical expenses are the support recipient's out-of-pocket (uninsured) expenses that exceed the "
        "children's ordered annual ordinary medical expense amount and any of the support payer's uninsured medical "
        "expenses.");
    r.label(51, 780, 17955, 10100, 210, "The annual ordinary medical amount is listed in the paragraph above. Additional medical expenses are paid");
    // The two percentages stand inside a sentence that runs on through labels 98, 97 and 264.
    // PPercent 1 and DPercent 1 are the locked copies in the addendum.
    r.textAt("PPercent", 0, 1380, 18180, 690, 285);
    r.label(98, 2130, 18210, 2000, 210, "% by the plaintiff and ");
    r.textAt("DPercent", 0, 1380, 18510, 690, 285);
    r.label(97, 2130, 18540, 1600, 210, "% by the defendant.");
    r.label(264, 3750, 18540, 3000, 210, "of all additional medical expenses.");
    r.label(52, 780, 18840, 10100, 210,
        "Additional medical expenses for the year they are incurred that are not paid within 28 days of a written payment "
        "request may be");
    r.label(64, 780, 19035, 5000, 210, "enforced by the friend of the court.");
    r.label(6, 780, 19290, 1700, 225, "f. Obligation Ends:", Head);
    // Bold applies to a whole label, so a bold heading and the plain text after it need two. This
    // one begins where the heading ends, and the sentence goes on at the left margin in label 9.
    // The numbered items further down are built the same way.
    r.label(8, 2460, 19290, 8500, 210,
        "Except for child care, or as otherwise ordered, support obligations for each child end on the last day");
    r.label(9, 780, 19515, 6000, 210, "of the month the child turns age 18.");
    r.check("PostCheck", -1, 630, 19860, 255, 270);
    r.label(189, 930, 19890, 2100, 225, "g. Post-majority Support:", Head);
    r.label(191, 3060, 19890, 7900, 210,
        "The following children will (1) regularly attend high school on a full time-basis");
    // Three lines of text in a height of 615, which ends at 20730, just above the next label at
    // 20760.
    r.label(188, 930, 20115, 10000, 615,
        "after turning 18 years of age, (2) have a reasonable expectation of completing sufficient credits to graduate, and "
        "(3) reside full time with the support recipient or at an institution. Therefore, the support obligation for each "
        "specific child ends on the last day of the month as follows, except in no case may it extend beyond the time the "
        "child reaches 19 years and 6 months of age:");
    r.label(190, 1260, 20760, 9600, 210,
        "(Specify name of child and the date using the last day of the month, the obligation ends (mm/dd/yyyy).)");
    r.label(275, 1260, 21030, 5000, 210, "Name of child and date the obligation ends:");
    // The three lines differ in height, and the steps between them follow: 21270 + 315 = 21585 and
    // 21570 + 285 = 21855, each 15 past the top of the next box. Frame7 has its own three,
    // PostText4 to PostText6.
    r.text("PostText1", 1260, 21270, 8055, 315, Max125);
    r.label(183, 9390, 21300, 1500, 210, "(mm/dd/yyyy)");
    r.text("PostText2", 1260, 21570, 8055, 285, Max125);
    r.text("PostText3", 1260, 21840, 8055, 315, Max125);
    r.label(245, 780, 22230, 1400, 225, "h. Child Care.", Head);
    // This wording also asks the parties to tell the friend of the court. The counterpart in
    // Frame7, label 269, leaves that out, so a change to one is not simply copied to the other.
    r.label(246, 2160, 22230, 8800, 405,
        "The parties must notify each other of changes in child care expenses and must additionally notify the friend of "
        "the court if child care expenses end.");
    r.label(276, 780, 22740, 8000, 210, "The child care obligation for each child ends the earlier of:");
    // CareCheck counts from 1: numbers 1 and 2 are the two choices here, and 3 and 4 the same
    // choices in Frame7. A loop over them must not start at 0.
    r.check("CareCheck", 1, 1110, 22980, 10095, 225,
        "the last day of the month that the child is under the age of 13, or if verified, the date when the child care "
        "expenses for the child end.");
    r.check("CareCheck", 2, 1110, 23250, 10095, 225,
        "the date provided below, or if verified, when the child care expenses for the child end.");
    r.label(258, 780, 23505, 10300, 615,
        "When the child care obligation for each child ends, the total child care obligation reduces by that child's pro "
        "rata share unless specified differently below. At the court's discretion, the child care obligation may continue "
        "beyond that date as a child's health or safety needs require.");
    r.label(244, 1320, 24165, 9500, 210,
        "(specify name of child, amount for the child, if known, and date the obligation ends (mm/dd/yyyy).)");
    r.label(243, 1020, 24450, 300, 210, "1.");
    // Index 0 is this order's line and index 1 the one in Frame7. The digit in the name is the
    // line, the index the kind of order.
    r.textAt("ChildCareText1", 0, 1320, 24420, 8055, 285, Max125);
    r.label(259, 1020, 24720, 300, 210, "2.");
    r.textAt("ChildCareText2", 0, 1320, 24690, 8055, 315, Max125);

    // ------------------------------------------------ item 3 (with services)
    r.label(50, 780, 25110, 2300, 225, "3. Health-Care Coverage.", Head);
    r.label(44, 2100, 25260, 2460, 210, "For the benefit of the children, the");
    // The boxes in this sentence differ in height, so their tops differ to keep the middles level
    // with the words: 25200 + 172 = 25372 and 25260 + 127 = 25387, against 25365 for the labels.
    r.check("HPlaintiff", 0, 4590, 25200, 225, 345);
    r.label(73, 4860, 25260, 800, 210, "plaintiff");
    r.check("HDefendant", 0, 6240, 25260, 255, 255);
    r.label(72, 6540, 25260, 900, 210, "defendant");
    r.label(49, 7500, 25260, 3400, 210, "shall maintain health-care coverage");
    // Set in 7.5 point to fit a height of 405. The same paragraph in Frame7 keeps the normal size
    // and takes 615. Returning this one to 8.25 would need more room above the PMax row at 25980.
    r.label(48, 780, 25560, 10500, 405,
        "(as defined in MCL 552.602) that includes payment for hospital, dental, optical, and other health-care expenses "
        "when that coverage is accessible to the child and available at a reasonable cost. The reasonable cost is the "
        "parent's net cost of adding the children to the parent's coverage.", 0, "", 7.5f);
    // PMax goes with the amount in PIns, and DMax below with DIns. Exceed is the alternative to
    // naming an amount. Index 1 of these five names is the addendum's copy.
    r.check("PMax", 0, 2940, 25980, 225, 345);
    r.label(47, 3240, 26040, 1900, 210, "up to a maximum of");
    r.textAt("PIns", 0, 5220, 25980, 3240, 285);
    r.label(74, 8520, 26010, 1500, 210, "for plaintiff.");
    r.label(57, 2400, 26310, 500, 210, "and");
    r.check("DMax", 0, 2940, 26280, 255, 255);
    r.label(46, 3240, 26310, 1900, 210, "up to a maximum of ");
    r.textAt("DIns", 0, 5220, 26280, 3240, 285);
    r.label(75, 8520, 26310, 1500, 210, "for defendant.");
    r.label(76, 2400, 26595, 500, 210, "or");
    r.check("Exceed", 0, 2940, 26520, 225, 345);
    r.label(45, 3240, 26595, 7000, 210, "not to exceed 6% of the plaintiff's/defendant's gross income.");

    // ------------------------------------------------ items 4 to 12 (with services)
    r.label(37, 780, 26880, 1900, 225, "4.  Income Withholding.", Head);
    // The long paragraphs from here on are cut into lines by hand, about 210 apart, and a sentence
    // may run over several labels. When wording changes, the following labels usually have to be
    // divided again.
    r.label(186, 2640, 26880, 8300, 210,
        "Income withholding takes immediate effect. Payments shall be made through the Michigan State");
    // Refers to item 13 by number, the "Other" item further down. Renumbering the items means
    // changing this sentence too.
    r.label(43, 780, 27090, 10100, 210, "Disbursement Unit unless otherwise ordered in item 13.");
    r.label(63, 780, 27360, 2800, 225, "5.  Qualified Medical Support Order. ", Head);
    r.label(62, 3600, 27360, 7300, 210,
        "This order is a qualified medical support order with immediate effect pursuant to");
    r.label(61, 780, 27570, 10100, 210,
        "29 USC 1169. To qualify this order, the friend of the court shall issue a notice to enroll pursuant to MCL 552.626b. "
        "A parent");
    r.label(60, 780, 27780, 10100, 210,
        "may contest the notice by requesting a review or hearing concerning availability of health care at a reasonable "
        "cost.");
    r.label(59, 780, 28050, 10100, 225,
        "6.  Retroactive Modification, Surcharge for Past-Due Support, and Liens for Unpaid Support. ", Head);
    r.label(71, 780, 28275, 10100, 210,
        "Except as provided by MCL 552.603, support is a judgment the date it is due and is not modifiable retroactively.");
    r.label(70, 780, 28485, 10100, 210,
        "A surcharge may be added to past-due support. Unpaid support is a lien by operation of law and the payer's "
        "property can be");
    r.label(69, 780, 28695, 10100, 210,
        "encumbered or seized if an arrearage accrues in an amount greater than the periodic support payments payable for "
        "two months");
    r.label(58, 780, 28905, 10100, 210, "under the payer's support order.");
    r.label(68, 780, 29175, 4200, 225, "7.  Address, Employment Status, Health Insurance. ", Head);
    r.label(67, 5040, 29175, 5900, 210,
        "Both parties shall notify the friend of the court in writing of: a) their mailing");
    r.label(66, 780, 29385, 10100, 210,
        "and residential addresses and telephone numbers; b) the names, addresses, and telephone numbers of their sources "
        "of income;");
    r.label(82, 780, 29595, 10100, 210,
        "c) their health-maintenance or insurance companies, insurance coverage, persons insured, or contract numbers; d) "
        "their");
    r.label(81, 780, 29805, 10100, 210,
        "occupational or drivers' licenses; and e) their social security numbers unless exempt by law pursuant to MCL "
        "552.603. Both");
    r.label(80, 780, 30015, 10100, 405,
        "parties shall notify the friend of the court in writing within 21 days of any change in this information. Failure "
        "to do so may result in a fee being imposed.");
    r.label(137, 780, 30480, 2100, 225, "8.  Foster-Care Assignment.", Head);
    r.label(134, 2880, 30480, 8000, 210,
        "When a child is placed in foster care, that child's support is assigned to the Michigan Department of");
    r.label(135, 780, 30690, 10100, 210,
        "Health and Human Services while under the state's jurisdiction or while placed in a county-funded program.");
    r.label(77, 780, 30960, 1300, 225, "9. Redirection.", Head);
    r.label(200, 2100, 30960, 8800, 210,
        "As provided by MCL 552.605d and subject to statutory procedures, the friend of the court may redirect");
    r.label(174, 780, 31170, 10100, 210,
        "support paid for a child to the person who is providing the actual care, support, and maintenance of that Child.");
    r.label(79, 780, 31440, 4600, 225, "10.  a. Abatement (Child Living Full-Time with Payer)", Head);
    r.label(254, 5460, 31440, 5400, 210, "As provided by MCL 552.605d and subject to statutory");
    r.label(181, 1170, 31650, 9700, 405,
        "procedures, the friend of the court shall abate support charges to zero for a child who resides on a full-time "
        "basis with the payer of support.");
    r.label(38, 1020, 32130, 3000, 225, " b.  Abatement (Payer Incarcerated)", Head);
    r.label(78, 4020, 32130, 6900, 210, "As provided by MCL 552.605d and subject to statutory procedures, the friend");
    r.label(10, 1170, 32340, 9700, 405,
        "of the court shall abate support charges to zero if the payer of support will be incarcerated for 180 consecutive "
        "days or more without the ability to pay.");
    // The choice for item 10c. Do 0 is the one that shows; Do 1 in Frame7 is hidden.
    r.check("Do", 0, 870, 32850, 225, 270);
    r.label(128, 1170, 32880, 3100, 225, "c.  Abatement (Payer Incapacitated)", Head);
    r.label(201, 4260, 32880, 6700, 210,
        "When the friend of the court becomes aware that the payer's condition");
    r.label(136, 1170, 33090, 9700, 210,
        "meets the definition of incapacitation as defined in the current or subsequent Michigan Child Support Formula");
    r.label(247, 1170, 33330, 9700, 210, "for:");
    // Two ways to give the period: a fixed 180 days, or Incapday with the number typed into
    // InCapDays. The two names are close, but the first is a check box and the second a text box.
    r.check("Incap180", -1, 1470, 33570, 2835, 195, "for 180 days or more, or for     ");
    r.check("Incapday", -1, 4260, 33540, 255, 345);
    r.text("InCapDays", 4740, 33540, 885, 315);
    r.label(256, 5700, 33600, 1100, 210, "days or more,");
    r.label(251, 6780, 33600, 4100, 210, "monthly support charges shall abate and be temporarily");
    r.label(248, 1170, 33885, 9700, 210,
        "reduced to zero effective the date that the friend of the court office provides notice of the abatement to the");
    r.label(249, 1170, 34095, 9700, 210,
        "parties and to the court. Support charges shall be reinstated effective");
    // Built like the pair above: Reinstate60 for the fixed period, or Reinstateday with the number
    // in Reinstatedays.
    r.check("Reinstate60", -1, 1470, 34320, 2835, 195, "60  days or more, or   ");
    r.check("Reinstateday", -1, 4260, 34260, 255, 345);
    r.text("Reinstatedays", 4740, 34290, 885, 315);
    r.label(257, 5700, 34335, 3500, 210, "days after the incapacitation ends.");
    r.label(250, 1170, 34650, 9700, 405,
        "The office shall provide notice of reinstatement to the parties and to the court that specifies the date charges "
        "will be effective.");
    r.label(252, 1170, 35070, 9700, 405,
        "Either party may object to the abatement or reinstatement by filing a written objection with the court within 21 "
        "days following when the notice was filed, or by filing a motion.");
    r.label(253, 1170, 35475, 9700, 405,
        "If a timely objection is received, the friend of the court shall either set the objection for hearing or complete "
        "a support review with an effective date no earlier than the date of filing of that notice.");
    r.label(255, 1170, 35880, 9700, 405,
        "Based on a motion by either party or a recommendation following a review by the friend of the court, the amount "
        "abated may be later corrected.");
    // Hidden, but still part of the sheet, so a lookup of DoNot with index 0 finds a control. Its
    // caption asks that the row be kept.
    r.check("DoNot", 0, 8160, 36000, 2955, 270, "No longer used - but do not delete", Hidden);
    r.label(89, 780, 36330, 1100, 225, "11.  Fees. ", Head);
    r.label(88, 1920, 36330, 8900, 210, "The payer of support shall pay statutory and service fees as required by law.");
    r.label(87, 780, 36570, 1100, 225, "12. Review. ", Head);
    r.label(86, 1920, 36570, 9000, 210,
        "Each party to a support order may submit a written request to have the friend of the court review the order. The");
    r.label(85, 780, 36780, 10100, 210,
        "friend of the court is not required to act on more than one request received from a party each 36 months. A party "
        "may");
    // The last line that Frame7 has to cover. It ends at 36990 + 210 = 37200 and the frame at
    // 37275, so text added here soon shows below the cover.
    r.label(133, 780, 36990, 10100, 210, "also file a motion to modify this support order.");

    // ------------------------------------------------ overlay without services, first part
    r.frame("Frame2", 360, 6810, 11025, 2775, Borderless, "Frame1");
    // Around the entry lines and item 1 with its two boxes.
    r.shape(5, 600, 6870, 10500, 2220, "Frame2");
    // Frame2 repeats the entry and item 1 in the wording for a case without services. Its controls
    // have their own names or indexes, because the ones beneath stay in place and keep their
    // values. While it shows, Form9::coverChanged takes Tab past the covered boxes and through
    // these.
    r.label(141, 780, 6990, 1700, 210, "This order is entered ", 0, "Frame2");
    r.check("nohearing", -1, 2520, 6960, 2000, 225, "after hearing.", 0, "Frame2");
    r.check("nostipulation", -1, 4770, 6960, 4000, 225, "on stipulation/consent of the parties.", 0, "Frame2");
    r.label(130, 780, 7230, 6000, 210,
        "An order exempting this case from friend of the court services was entered on", 0, "Frame2");
    // This box has no counterpart in the order with services, where there is no exemption to
    // record.
    r.text("Exemption", 6870, 7200, 3675, 315, 0, "Frame2");
    r.label(129, 780, 7560, 10100, 210,
        "(NOTE: If there is no order exempting this case from friend of the court services, form FOC 10/52 must be used.)",
        0, "Frame2");
    r.label(125, 780, 7830, 2000, 210, "IT IS ORDERED, ", Head, "Frame2");
    r.label(5, 780, 8070, 4300, 225, "1. Deviation from Michigan Child Support Formula.", Head, "Frame2");
    r.label(238, 5100, 8085, 5800, 210, "(Checking Box 1b Below Will Reveal The Addendum Form)", 0, "Frame2");
    r.check("NotModified", 1, 810, 8340, 8175, 195,
        "a. The support provisions ordered follow the Michigan Child Support Formula. ", 0, "Frame2");
    // Takes the place of Modified while Frame2 lies over it. Form9 keeps the two equal, so the
    // choice of a deviation is the same whichever of them can be seen.
    r.check("Provisions", -1, 810, 8610, 8865, 405,
        "b. The support provisions ordered do not follow the Michigan Child Support Formula. The attached deviation "
        "addendum (FOC 10d) provides the basis for the deviation and the required findings by the court",
        0, "Frame2");
    // Repeats label 11 at the same height. That label runs from 9360 to 9585, the very edge of
    // Frame2, and would otherwise vanish and leave the boxes below without a heading.
    r.label(116, 780, 9360, 9000, 225, "2 a.  Payer, Support Recipient, and Children Supported Under This Order.", Head,
        "Frame2");

    // ------------------------------------------------ overlay without services, second part
    r.frame("Frame7", 330, 16050, 11235, 21225, Borderless, "Frame1");
    // Drawn around item 8 of this version, whose lines run from 32460 to 33090. It is a child of
    // Frame7 because an outline on the sheet itself would be hidden under the frame.
    r.shape(6, 600, 32400, 10380, 780, "Frame7");
    r.label(156, 780, 16500, 3000, 225, "d. Ordinary Medical Expenses: ", Head, "Frame7");
    r.label(117, 780, 16725, 10100, 405,
        "Ordinary medical expenses are the support recipient's co-payments, deductibles, and other uninsured "
        "medical-related costs for all children in this case. Annually, the ordinary medical expense amount to be shared "
        "between the parties is", 0, "Frame7");
    // Has a name of its own ending in 2, not a further index of AnnualOrdMed. Code that fills the
    // amounts by index does not reach it.
    r.named("AnnualOrdMed2", -1, SheetCtl::Text, 1170, 17190, 4470, 285,
        "$200 per year per child times the party's percentage", 0, "Frame7");
    r.label(115, 5700, 17220, 1000, 210, "per year.", 0, "Frame7");
    r.label(118, 780, 17520, 10100, 210,
        "The payer's portion of ordinary medical expenses is listed in the above grid.", 0, "Frame7");
    r.label(179, 780, 17820, 3000, 225, "e. Additional Medical Expenses", Head, "Frame7");
    r.label(271, 780, 18045, 10100, 405,
        "Additional medical expenses are the support recipient's out-of-pocket (uninsured) expenses that exceed the "
        "children's ordered annual ordinary medical expense amount and any of the support payer's uninsured medical "
        "expenses.", 0, "Frame7");
    // Says that unpaid expenses may be enforced without naming the friend of the court, unlike
    // labels 52 and 64.
    r.label(13, 780, 18480, 10100, 405,
        "The annual ordinary medical amount is listed in the paragraph above. Additional medical expenses for the year "
        "they are incurred that are not paid within 28 days of a written payment request may be enforced. They are paid",
        0, "Frame7");
    // PPercent2 and DPercent2 are separate from PPercent and DPercent, whose index 1 already
    // belongs to the addendum.
    r.text("PPercent2", 1170, 19230, 690, 285, 0, "Frame7");
    r.label(12, 1920, 19260, 2000, 210, "% by the plaintiff and ", 0, "Frame7");
    r.text("DPercent2", 1170, 19560, 690, 285, 0, "Frame7");
    r.label(242, 1920, 19590, 1600, 210, "% by the defendant.", 0, "Frame7");
    r.label(241, 3540, 19590, 3000, 210, "of all additional medical expenses.", 0, "Frame7");
    r.label(142, 780, 20160, 1700, 225, "f. Obligation Ends:", Head, "Frame7");
    r.label(177, 2460, 20160, 8500, 210,
        "Except for child care, or as otherwise ordered, support obligations for each child end on the last day", 0,
        "Frame7");
    r.label(178, 780, 20385, 6000, 210, "of the month the child turns age 18.", 0, "Frame7");
    // The counterpart of PostCheck. The lines that go with it are PostText4 to PostText6,
    // continuing the numbers of the order with services.
    r.check("PostCheck2", -1, 570, 21480, 255, 270, "", 0, "Frame7");
    r.label(123, 870, 21510, 2100, 225, "g. Post-majority Support:", Head, "Frame7");
    r.label(122, 3000, 21510, 7900, 210,
        "The following children will (1) regularly attend high school on a full time-basis", 0, "Frame7");
    r.label(274, 870, 21735, 10000, 615,
        "after turning 18 years of age, (2) have a reasonable expectation of completing sufficient credits to graduate, and "
        "(3) reside full time with the support recipient or at an institution. Therefore, the support obligation for each "
        "specific child ends on the last day of the month as follows, except in no case may it extend beyond the time the "
        "child reaches 19 years and 6 months of age:", 0, "Frame7");
    r.label(131, 1230, 22410, 9600, 210,
        "(Specify name of child and the date using the last day of the month, the obligation ends (mm/dd/yyyy).)", 0,
        "Frame7");
    r.label(121, 1230, 22680, 5000, 210, "Name of child and date the obligation ends:", 0, "Frame7");
    r.text("PostText4", 1230, 22920, 8055, 315, Max125, "Frame7");
    r.label(93, 9360, 22950, 1500, 210, "(mm/dd/yyyy)", 0, "Frame7");
    r.text("PostText5", 1230, 23250, 8055, 285, Max125, "Frame7");
    r.text("PostText6", 1230, 23550, 8055, 285, Max125, "Frame7");
    r.label(268, 780, 23940, 1400, 225, "h. Child Care.", Head, "Frame7");
    r.label(269, 2160, 23940, 8800, 210,
        "The parties must notify each other of changes in child care expenses.", 0, "Frame7");
    r.label(266, 780, 24390, 8000, 210, "The child care obligation for each child ends the earlier of:", 0, "Frame7");
    // Continues CareCheck with 3 and 4, the same two choices as 1 and 2 in the same order.
    r.check("CareCheck", 3, 960, 24660, 10215, 225,
        "the last day of the month that the child is under the age of 13, or if verified, the date when the child care "
        "expenses for the child end.", 0, "Frame7");
    r.check("CareCheck", 4, 960, 24930, 10215, 225,
        "the date provided below, or if verified, when the child care expenses for the child end.", 0, "Frame7");
    r.label(270, 780, 25200, 10300, 615,
        "When the child care obligation for each child ends, the total child care obligation reduces by that child's pro "
        "rata share unless specified differently below. At the court's discretion, the child care obligation may continue "
        "beyond that date as a child's health or safety needs require.", 0, "Frame7");
    r.label(267, 1200, 25830, 9600, 210,
        "(Specify name of child, amount for the child, if known, and date the obligation ends (mm/dd/yyyy).)", 0, "Frame7");
    // Here index 1 means this version of the order, while for PMax or PIns it means the addendum.
    // The index has to be read together with the name.
    r.textAt("ChildCareText1", 1, 1200, 26070, 8055, 285, Max125, "Frame7");
    r.label(265, 9300, 26100, 1500, 210, "(mm/dd/yyyy)", 0, "Frame7");
    r.textAt("ChildCareText2", 1, 1200, 26370, 8055, 315, Max125, "Frame7");
    r.label(170, 780, 26730, 2300, 225, "3. Health-Care Coverage.", Head, "Frame7");
    r.label(176, 1860, 27000, 2500, 210, "For the benefit of the children, the", 0, "Frame7");
    // From here to Exceed2 the boxes carry a 2 in their names, because index 1 of HPlaintiff,
    // HDefendant, PMax, PIns, DMax, DIns and Exceed is used in Frame10.
    r.check("HPlaintiff2", -1, 4380, 26970, 255, 255, "", 0, "Frame7");
    r.label(147, 4680, 27000, 800, 210, "plaintiff", 0, "Frame7");
    r.check("HDefendant2", -1, 6060, 27000, 255, 255, "", 0, "Frame7");
    r.label(148, 6360, 27030, 900, 210, "defendant", 0, "Frame7");
    r.label(171, 7320, 27030, 3500, 210, "shall maintain health-care coverage", 0, "Frame7");
    r.label(172, 780, 27300, 10100, 615,
        "(as defined in MCL 552.602) that includes payment for hospital, dental, optical, and other health-care expenses "
        "when that coverage is accessible to the child and available at a reasonable cost. The reasonable cost is the "
        "parent's net cost of adding the children to the parent's coverage.", 0, "Frame7");
    r.check("PMax2", -1, 2220, 27960, 255, 255, "", 0, "Frame7");
    r.label(173, 2520, 27990, 1650, 210, "up to a maximum of", 0, "Frame7");
    r.text("PIns2", 4200, 27960, 3390, 285, 0, "Frame7");
    r.label(143, 7650, 27990, 1500, 210, "for plaintiff.", 0, "Frame7");
    r.label(163, 1620, 28320, 550, 210, "and", 0, "Frame7");
    r.check("DMax2", -1, 2220, 28320, 255, 210, "", 0, "Frame7");
    r.label(175, 2520, 28320, 1650, 210, "up to a maximum of", 0, "Frame7");
    r.text("DIns2", 4200, 28290, 3390, 285, 0, "Frame7");
    r.label(146, 7650, 28320, 1500, 210, "for defendant.", 0, "Frame7");
    r.label(144, 1620, 28560, 550, 210, "or", 0, "Frame7");
    r.check("Exceed2", -1, 2220, 28530, 255, 255, "", 0, "Frame7");
    r.label(145, 2520, 28590, 7000, 210, "not to exceed 6% of the plaintiff's/defendant's gross income.", 0, "Frame7");
    // A choice in this version. In the order with services the same item 5 is plain text without a
    // box.
    r.check("MedOrder", -1, 600, 29310, 255, 345, "", 0, "Frame7");
    r.label(157, 900, 29370, 3200, 225, "4. Qualified Medical Support Order. ", Head, "Frame7");
    r.label(158, 4140, 29370, 6800, 210,
        "This order is a qualified medical support order with immediate effect pursuant to", 0, "Frame7");
    r.label(159, 900, 29580, 10000, 210,
        "29 USC 1169. Further details, as prescribed by 29 USC 1169(a)(3), are stated in Item 9.", 0, "Frame7");
    // From here the items have other numbers than in the order with services: liens are 5 and not
    // 6, foster care 7 and not 8, abatement 8 and not 10. This text also has no sentence about a
    // surcharge.
    r.label(161, 780, 29910, 5000, 225, "5. Retroactive Modification and Liens for Unpaid Support. ", Head, "Frame7");
    r.label(162, 5820, 29910, 5100, 210, "Except as provided by MCL 552.603, support is a judgment the", 0, "Frame7");
    r.label(149, 780, 30120, 10100, 210,
        "date it is due and is not modifiable retroactively. Unpaid support is a lien by operation of law and the payer's "
        "property can be", 0, "Frame7");
    r.label(150, 780, 30330, 10100, 405,
        "encumbered or seized if an arrearage accrues in an amount greater than the periodic support payments payable for "
        "two months under the payer's support order.", 0, "Frame7");
    r.label(152, 780, 30810, 4200, 225, "6. Address, Employment Status, Health Insurance. ", Head, "Frame7");
    // The parties notify each other here, where the order with services has them notify the friend
    // of the court.
    r.label(153, 5000, 30810, 5900, 210, "Both parties shall notify each other in writing, within", 0, "Frame7");
    r.label(154, 780, 31020, 10100, 210,
        "21 days, of any change in: a) their mailing and residential addresses and telephone numbers; b) the names, "
        "addresses, and", 0, "Frame7");
    r.label(138, 780, 31230, 10100, 210,
        "telephone numbers of their sources of income; c) their health-maintenance or insurance companies, insurance "
        "coverage,", 0, "Frame7");
    r.label(139, 780, 31440, 10100, 405,
        "persons insured, or contract numbers; d) their occupational or drivers' licenses; and e) their social security "
        "numbers unless exempt by law pursuant to MCL 552.603.", 0, "Frame7");
    r.label(155, 780, 31920, 2400, 225, "7.  Foster-Care Assignment.", Head, "Frame7");
    r.label(169, 3180, 31920, 7700, 210,
        "When a child is placed in foster care, that child's support is assigned to the Michigan Department of", 0,
        "Frame7");
    r.label(160, 780, 32130, 10100, 210,
        "Health and Human Services while under the state's jurisdiction or while in a county-funded program.", 0,
        "Frame7");
    r.label(92, 780, 32460, 1300, 225, "8. Abatement.", Head, "Frame7");
    r.label(100, 2100, 32460, 8800, 210,
        "If the payer will be incarcerated for 180 consecutive days or more and will not have the ability to pay",
        0, "Frame7");
    r.label(126, 780, 32670, 10100, 210,
        "support, the monthly amount of support payable under the order must be abated, by operation of law, subject to",
        0, "Frame7");
    r.label(127, 780, 32880, 10100, 210, "section 17f of the friend of the court act, MCL 552.517f.", 0, "Frame7");
    // Do 1 and DoNot 1 are hidden and lie in the empty part of the frame. The visible text ends at
    // 33090, but the frame goes on to 16050 + 21225 = 37275 to cover the longer list of items
    // beneath.
    r.check("Do", 1, 2280, 35460, 3000, 255, "No longer used or visible", Hidden, "Frame7");
    r.check("DoNot", 1, 2280, 35850, 3000, 255, "Not User nor Visible", Hidden, "Frame7");

    // ------------------------------------------------ items 13 and 14
    r.check("Other", -1, 660, 37470, 255, 255);
    // Frame7 ends at 37275 and this item begins at 37470, so items 13 and 14 are shared by both
    // kinds of order and keep their numbers in both.
    r.label(94, 960, 37500, 6000, 225, "13. Other:  (Attach separate sheets as needed.) ", Head);
    // One of the four large text areas that the sheet profile lists by name and index. It ends at
    // 41925, inside the outline that closes at 42000.
    r.named("OtherText", -1, SheetCtl::Area, 900, 37770, 9750, 4155);
    r.label(84, 780, 42045, 1900, 225, "14. Prior Orders.", Head);
    r.label(96, 2700, 42045, 8200, 210,
        "This order supersedes all prior child-support orders and all continuing provisions are restated in this order.");
    r.label(95, 780, 42270, 10100, 210,
        "Past due amounts owed under any prior support order in this case are preserved and paid at the rate");
    r.label(273, 780, 42480, 10100, 210,
        "calculated using the arrearage guideline in the Michigan Child Support Formula.");

    // ------------------------------------------------ signatures and certificate of mailing
    r.named("L", 1, SheetCtl::Line, 5460, 43320, 10920, 43320);
    r.label(91, 5460, 43350, 3000, 210, "Judge signature and date");
    r.label(99, 10380, 43350, 540, 210, "Date");
    // For a line the last two numbers are its other end, not a width and height: this one runs
    // from 990 to 5610 at 43710. Moving it down means changing both 43710s, or it becomes slanted.
    r.named("L", 2, SheetCtl::Line, 990, 43710, 5610, 43710);
    r.label(90, 990, 43740, 3200, 210, "Plaintiff (if consent/stipulation)");
    // The word ends where the line above it ends: 5070 + 540 = 5610. The other Date labels under
    // the signature lines are placed in the same way.
    r.label(112, 5070, 43740, 540, 210, "Date");
    r.named("L", 3, SheetCtl::Line, 6690, 43980, 10740, 43980);
    r.label(111, 6690, 44010, 3200, 210, "Defendant (if consent/stipulation)");
    r.label(102, 10200, 44010, 540, 210, "Date");
    r.named("L", 4, SheetCtl::Line, 1020, 44190, 5685, 44190);
    r.label(101, 1020, 44220, 3200, 210, "Plaintiff's attorney");
    r.label(114, 5145, 44220, 540, 210, "Date");
    r.named("L", 5, SheetCtl::Line, 6660, 44490, 10755, 44490);
    r.label(113, 6660, 44520, 3200, 210, "Defendant's attorney");
    r.label(103, 1020, 44610, 1200, 225, "Prepared By:");
    // Stands apart from the signature lines; its caption, label 109, is below it at the same left
    // edge of 2280.
    r.text("PreparedBy", 2280, 44580, 4095, 285);
    r.label(109, 2280, 44880, 3000, 210, "Name (type or print)");
    r.label(104, 780, 45000, 10100, 240, "CERTIFICATE OF MAILING", Bold | Centred, "", 9);
    r.label(105, 780, 45240, 10100, 405,
        "I served a copy of this uniform child support order on the parties or their attorneys by first-class mail "
        "addressed to their last-known addresses as defined in MCR 3.203.");
    // The deviation box follows the mailing sentence, as on the printed
    // form, so the declaration below it reads whole.
    r.label(239, 780, 45660, 3550, 225, "(Checking This Box Will Reveal The Addendum Form)", NoWrap, "", 7);
    // The third of the linked deviation boxes. It lies above Frame13, which starts at 46800, so it
    // can be reached while the addendum is covered, and ticking it uncovers the addendum like the
    // other two. The hint before it ends at 780 + 3550 = 4330, short of this box at 4410.
    r.check("DeviationServed", -1, 4410, 45645, 6525, 255,
        "I also served the Deviation Addendum (FOC 10d) with this order.");
    r.label(106, 780, 45915, 10100, 210,
        "I declare under the penalties of perjury that this certificate of mailing has been examined by me and that its "
        "contents are true to the");
    // The end of the sentence begun in label 106, although it has a name of its own and is not one
    // of the numbered "t" labels.
    r.named("Label2", -1, SheetCtl::Label, 780, 46140, 10100, 210, "best of my information, knowledge, and belief.");
    r.named("L", 6, SheetCtl::Line, 960, 46440, 3540, 46440);
    r.label(107, 960, 46470, 1500, 210, "Date");
    r.named("L", 7, SheetCtl::Line, 6720, 46440, 10950, 46440);
    r.label(108, 6720, 46470, 1500, 210, "Signature");

    // ------------------------------------------------ deviation addendum
    r.label(222, 780, 46950, 10100, 240, "UNIFORM CHILD SUPPORT ORDER ", Bold | Centred, "", 9);
    // From the line above this down to the end, the controls lie in the area of Frame13. They are
    // not its children: hiding the frame uncovers them, and showing it covers them without
    // clearing what was typed.
    r.label(221, 780, 47190, 10100, 240, "DEVIATION ADDENDUM", Bold | Centred, "", 9);
    r.label(223, 780, 47430, 3000, 225, "THE COURT FINDS:", Head);
    r.label(224, 780, 47670, 1500, 210, "1.  Paragraph(s)");
    // The small caption beneath, label 227, has the same left edge and width, 2340 and 1680, so
    // that it centres under this box.
    r.text("Paragraphs", 2340, 47640, 1680, 285);
    r.label(226, 4080, 47670, 6800, 210, "in the preceding pages of the uniform order deviate from");
    r.label(227, 2340, 47925, 1680, 180, "(Paragraph number)", Centred, "", 6.75f);
    r.label(225, 780, 48105, 10100, 210,
        "the Michigan Child Support Formula and are warranted to avoid an unjust or inappropriate result.");
    r.label(228, 780, 48345, 10100, 210,
        "2. Pursuant to MCL 552.605(2), it has been determined from the facts of this case that if the Michigan Child "
        "Support");
    r.label(164, 780, 48555, 10100, 210, "Formula were applied, the following would be ordered:");

    // Holds what the formula itself would have given, for comparison with the order. Passing 0
    // drops the default Borderless flag. It contains three smaller frames, and a control inside
    // one of those names that inner frame as its parent, not Frame10.
    r.frame("Frame10", 690, 48900, 10455, 9285, 0);
    r.label(240, 780, 49050, 3000, 225, "b) Support Obligation", Head, "Frame10");
    r.label(193, 3840, 49065, 7100, 210,
        "Base support: (includes support plus or minus premium adjustment for health-care insurance)", 0, "Frame10");
    r.label(140, 780, 49290, 2000, 225, "Children Supported:", 0, "Frame10");
    {
        // The same words as over the order's grid, but with label numbers of their own, as a
        // number stands for one label on the sheet.
        static const int heads[6] = {151, 166, 187, 192, 124, 53};
        static const char* words[6] = {"1 Child", "2 Children", "3 Children", "4 Children", "5  Children", "6  Children"};
        // Starts at 2250 like the grid below, which is 60 further left than in the order. Both
        // have to change together.
        for (int k = 0; k < 6; ++k)
            r.label(heads[k], 2250 + 1470.f * k, 49530, 1425, 225, words[k], Centred | Bold, "Frame10");
        // Follows the row order of grid() once more, with "Subtotal:" for Total and "Total:" for
        // Grand.
        static const int rowLabels[8] = {194, 195, 196, 197, 198, 83, 54, 119};
        static const char* rowWords[8] = {"Support:", "Premium adjust.", "Subtotal:", "Ordinary medical:",
            "Child Care:", "Other:", "Benefit credit:", "Total:"};
        // The captions are 1440 wide here, against 1500 in the order, because this grid starts
        // further left: 780 + 1440 = 2220 stays clear of the boxes at 2250, while 1500 would reach
        // 2280.
        for (int row = 0; row < 8; ++row)
            r.label(rowLabels[row], 780, 49830 + 270.f * row, 1440, 225, rowWords[row], row == 7 ? uint32_t(Bold) : 0u, "Frame10");
    }
    // Index 1 gives the same 48 names a second set of boxes, of which Care and Other are open for
    // typing. The last row ends at 51975, just above Frame12 at 52020.
    grid(r, 1, 2250, 49800, "Frame10");
    // Its parent is Frame10, yet its place is still counted from the sheet's corner, as for the
    // boxes inside it.
    r.frame("Frame12", 960, 52020, 10005, 585, Borderless, "", "Frame10");
    r.check("reduced", 1, 1050, 52230, 255, 255, "", 0, "Frame12");
    r.label(237, 1350, 52260, 8000, 210, "Support was reduced because payer's income was reduced.", 0, "Frame12");
    r.frame("Frame15", 840, 52650, 10095, 1455, Borderless, "", "Frame10");
    r.label(165, 930, 52710, 3000, 225, "c. Ordinary Medical Expenses: ", Head, "Frame15");
    r.label(168, 930, 52935, 9900, 405,
        "Ordinary medical expenses are the support recipient's co-payments, deductibles, and other uninsured "
        "medical-related costs for all children in this case. Annually, the ordinary medical expense amount to be shared "
        "between the parties is", 0, "Frame15");
    // Locked, with a shorter starting text than the order's box: it gives the yearly amount per
    // child without the party's percentage.
    r.textAt("AnnualOrdMed", 1, 1230, 53520, 4350, 285, Shaded | Locked, "Frame15", "$200 per year per child");
    r.label(199, 5640, 53550, 1000, 210, "per year.", 0, "Frame15");
    r.label(167, 930, 53850, 9900, 210,
        "The payer's portion of ordinary medical expenses is listed in the above grid.", 0, "Frame15");
    r.frame("Frame11", 840, 54120, 10155, 1875, Borderless, "", "Frame10");
    r.label(205, 930, 54180, 3000, 225, "d. Additional Medical Expenses", Head, "Frame11");
    r.label(202, 930, 54405, 9900, 405,
        "Additional medical expenses are the support recipient's out-of-pocket (uninsured) expenses that exceed the "
        "children's ordered annual ordinary medical expense amount and any of the support payer's uninsured medical "
        "expenses.", 0, "Frame11");
    r.label(204, 930, 54870, 9900, 210,
        "The annual ordinary medical amount is listed in the paragraph above. Additional medical expenses are paid", 0,
        "Frame11");
    // Shaded and locked like most of the addendum's grid, so the percentages are not typed here;
    // they have to be set by code.
    r.textAt("PPercent", 1, 1230, 55230, 690, 285, Shaded | Locked, "Frame11");
    r.label(206, 1980, 55260, 2000, 210, "% by the plaintiff and ", 0, "Frame11");
    r.textAt("DPercent", 1, 1230, 55620, 690, 285, Shaded | Locked, "Frame11");
    r.label(207, 1980, 55650, 1600, 210, "% by the defendant.", 0, "Frame11");
    r.label(203, 3600, 55650, 3000, 210, "of all additional medical expenses.", 0, "Frame11");
    r.label(208, 780, 56070, 3000, 225, "e. Health-Care Coverage.", Head, "Frame10");
    r.label(209, 1860, 56340, 2460, 210, "For the benefit of the children, the", 0, "Frame10");
    // These boxes and the amounts below have no Locked flag, so the health-care part of the
    // addendum can be filled in separately from the order.
    r.check("HPlaintiff", 1, 4350, 56310, 255, 255, "", 0, "Frame10");
    r.label(213, 4650, 56340, 800, 210, "plaintiff", 0, "Frame10");
    r.check("HDefendant", 1, 6000, 56370, 255, 255, "", 0, "Frame10");
    r.label(214, 6300, 56370, 900, 210, "defendant", 0, "Frame10");
    r.label(216, 7260, 56370, 3600, 210, "shall maintain health-care coverage", 0, "Frame10");
    r.label(217, 780, 56640, 10200, 585,
        "(as defined in MCL 552.602) that includes payment for hospital, dental, optical, and other health-care expenses "
        "when that coverage is accessible to the child and available at a reasonable cost. The reasonable cost is the "
        "parent's net cost of adding the children to the parent's coverage.", 0, "Frame10");
    r.check("PMax", 1, 2820, 57240, 255, 255, "", 0, "Frame10");
    r.label(218, 3120, 57270, 1900, 210, "up to a maximum of", 0, "Frame10");
    // Open for typing, unlike PPercent 1 and DPercent 1 above.
    r.textAt("PIns", 1, 5370, 57240, 3240, 285, 0, "Frame10");
    r.label(219, 8670, 57270, 1500, 210, "for plaintiff.", 0, "Frame10");
    r.label(215, 2280, 57555, 500, 210, "and", 0, "Frame10");
    r.check("DMax", 1, 2820, 57525, 255, 255, "", 0, "Frame10");
    r.label(220, 3120, 57555, 1900, 210, "up to a maximum of ", 0, "Frame10");
    r.textAt("DIns", 1, 5370, 57525, 3240, 285, 0, "Frame10");
    r.label(212, 8670, 57555, 1500, 210, "for defendant.", 0, "Frame10");
    r.label(210, 2280, 57840, 500, 210, "or", 0, "Frame10");
    r.check("Exceed", 1, 2820, 57810, 255, 255, "", 0, "Frame10");
    r.label(211, 3120, 57840, 7000, 210, "not to exceed 6% of the plaintiff's/defendant's gross income.", 0, "Frame10");

    // Items 3 to 5 stand on the sheet again, below Frame10, which ends at 48900 + 9285 = 58185.
    r.label(229, 780, 58500, 10100, 225,
        "3. Applying the Michigan Child Support Formula is unjust or inappropriate because:", Head);
    r.label(231, 780, 58755, 10100, 210, "  (Specify the deviation factors relied on.)");
    // Form9 fetches Reason 0, 1 and 2 into a fixed array of three, and the profile lists the same
    // three. Another one would need a change in both places as well as here. This area ends at
    // 62685, before the heading of item 4 at 62820.
    r.named("Reason", 0, SheetCtl::Area, 930, 59040, 9690, 3645);
    r.label(230, 780, 62820, 10100, 225,
        "4. The child support order deviates from the Michigan Support Formula as follows:", Head);
    r.label(233, 780, 63060, 10100, 210,
        "(Specify which provisions of the child support formula create an unjust or inappropriate result and explain how "
        "this order");
    r.label(234, 780, 63270, 10100, 210, "deviates from the provisions.)");
    r.named("Reason", 1, SheetCtl::Area, 900, 63540, 9690, 3585);
    // Smaller type, extra width and a height of 300 make room for the long heading. It ends at
    // 67470, exactly where the area below begins.
    r.label(232, 780, 67170, 10500, 300,
        "5. The value of property or other support awarded instead of the payment of child support:  (if not applicable, "
        "put none.)", Head, "", 7.5f);
    r.named("Reason", 2, SheetCtl::Area, 900, 67470, 9660, 1455);
    r.label(236, 780, 69000, 10100, 210,
        "When deviating, this form must be completed, attached, and served along with the rest of the Uniform Child "
        "Support Order.");
    // The last text on the sheet ends at 69210 + 210 = 69420. Frame13 reaches to 46800 + 22875 =
    // 69675, so a line added below this has to end above that or it would show while the addendum
    // is covered.
    r.label(235, 780, 69210, 10100, 210,
        "The proof of service on the Uniform Child Support Order must indicate this form was included.");

    // The cover over the addendum, last so that it lies on top of it.
    r.frame("Frame13", 330, 46800, 11175, 22875);
    // The list is a member of a local object, which a plain return would copy; the move hands it
    // over without copying the rows.
    return std::move(r.out);
}

} // namespace

// The profile holds the address of this function and not of a table, so the rows are not built
// until someone calls it.
const SheetTable& Form9Table()
{
    // Built once, on the first call, and kept until the program ends. Later calls return the same
    // table, so the reference stays valid and sheets opened later share it.
    static const SheetTable table(MakeRows());
    return table;
}
