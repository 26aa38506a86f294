// The controls of the spousal support order sheet. Places are design twips
// from the sheet's corner; a control inside a frame is written at its place
// in the frame and moved by the frame's corner here. The inputs come in the
// order of the printed order, which is the tab order, with the judge and the
// kind of order last.
#include "orders/Form11Table.h"

namespace {

using namespace SheetFlag;

// Gathers the rows in call order. The short helpers fill in the kind, font and flags that their
// sort of control shares, and pass everything on to add, where places are worked out.
class Rows {
public:
    // The order of this list matters twice: a frame has to be in it before its contents are added,
    // and the inputs follow one another in tab order.
    std::vector<SheetRow> out;

    // x and y count from the parent's corner when a parent is named, and from the sheet's corner
    // when it is "". Width and height are stored as given. The parent must have been added
    // already; a name not found leaves the offset at 0, which would put the control at its frame
    // place on the bare sheet.
    void add(const char* name, int index, SheetCtl kind, const char* parent, float x, float y, float w, float h,
        const char* text, uint32_t flags, float font = 8.25f)
    {
        float ox = 0, oy = 0;
        if (*parent)
            for (const SheetRow& r : out)
                if (r.name == QLatin1String(parent)) {
                    // The parent's stored place already counts from the sheet's corner, so one
                    // step is enough even for a frame inside another frame.
                    ox = r.x;
                    oy = r.y;
                }
        // The texts are copied into QStrings here, so callers may pass pointers into short-lived
        // buffers. The parent's name is kept in the row although its corner has already been
        // added.
        out.push_back({QString::fromLatin1(name), index, kind, QString::fromLatin1(parent), x + ox, y + oy, w, h,
            QString::fromUtf8(text), font, flags});
    }
    // These labels share the name "t" and are told apart by index alone. RelabelUSSOForFriendMode
    // finds them by that index, so a number must not be reused or changed by itself.
    void t(int index, float x, float y, float w, float h, const char* caption, uint32_t flags = 0)
    {
        add("t", index, SheetCtl::Label, "", x, y, w, h, caption, flags);
    }
    // Bold is added to whatever flags the caller gives, and the font is 9 points instead of the
    // default 8.25.
    void heading(const char* name, int index, const char* parent, float x, float y, float w, float h,
        const char* caption, uint32_t flags = 0)
    {
        add(name, index, SheetCtl::Label, parent, x, y, w, h, caption, Bold | flags, 9);
    }
    // The parent comes last and can be left out for a box standing directly on the sheet. To name
    // one, the flags before it must be written too, as Circuit does with 0.
    void text(const char* name, float x, float y, float w, float h, uint32_t flags = 0, const char* parent = "")
    {
        add(name, -1, SheetCtl::Text, parent, x, y, w, h, "", flags);
    }
    // These checks have no parent, so their places count from the sheet's corner.
    void check(const char* name, float x, float y, float w, float h, const char* caption = "", uint32_t flags = 0)
    {
        add(name, -1, SheetCtl::Check, "", x, y, w, h, caption, flags);
    }
};

// Adds the background shapes first, then frames, labels, measuring boxes, rules and inputs. Moving
// a frame below a control that names it would lose that control's offset.
std::vector<SheetRow> MakeRows()
{
    Rows r;
    // The rectangles behind the blocks.
    r.add("Shape1", 2, SheetCtl::Shape, "", 900, 150, 10500, 6840, "", FaceBorder);
    // The blocks are stacked by hand: this one ends at 7110 + 6225 = 13335 and the next starts at
    // 13380. Making a block taller means moving the blocks, labels and inputs below it by the same
    // amount.
    r.add("Shape1", 0, SheetCtl::Shape, "", 900, 7110, 10500, 6225, "", FaceBorder);
    r.add("Shape1", 4, SheetCtl::Shape, "", 900, 13380, 10500, 4380, "", FaceBorder);
    r.add("Shape1", 7, SheetCtl::Shape, "", 900, 17880, 10500, 5160, "", FaceBorder);
    r.add("Shape1", 3, SheetCtl::Shape, "", 900, 23160, 10500, 3750, "", FaceBorder);

    // The heading block.
    r.add("Frame4", -1, SheetCtl::Frame, "", 1005, 180, 3375, 1215, "", Borderless, 9);
    // Moving this frame's corner also moves the headings and option buttons that name it, since
    // their places are added to it.
    r.add("Frame1", -1, SheetCtl::Frame, "", 4425, 180, 4005, 1215, "", Borderless, 9);
    r.add("Frame3", -1, SheetCtl::Frame, "", 8505, 180, 2745, 1215, "", Borderless, 9);
    r.add("Frame5", -1, SheetCtl::Frame, "", 1005, 1410, 10275, 1035, "", Borderless, 9);
    // Worked through add, this label lands at 1005 + 390 = 1395 across and 180 + 150 = 330 down on
    // the sheet.
    r.heading("Label1", -1, "Frame4", 390, 150, 2595, 285, "STATE OF MICHIGAN");
    r.heading("Label3", -1, "Frame4", 1290, 510, 1755, 195, "JUDICIAL CIRCUIT");
    r.heading("Label20", -1, "Frame4", 2340, 870, 855, 225, "COUNTY");
    r.heading("FriendHeader", 0, "Frame1", 180, 150, 3660, 255, "UNIFORM SPOUSAL SUPPORT ORDER");
    r.add("FriendHeader", 1, SheetCtl::Label, "Frame1", 180, 390, 3150, 255, "", GreyBack);
    // This starts empty. RelabelUSSOForFriendMode writes "NO FRIEND OF COURT SERVICES" into it, or
    // blanks in the other mode.
    r.heading("FriendHeader", 2, "Frame1", 120, 420, 3780, 255, "");
    r.heading("Label4", -1, "Frame3", 180, 180, 2475, 255, "CASE NO. and JUDGE");
    r.add("Label6", -1, SheetCtl::Label, "Frame5", 240, 150, 1215, 285, "Court Address", 0);
    r.add("Label12", -1, SheetCtl::Label, "Frame5", 8280, 150, 1845, 285, "Court telephone no.", 0);
    r.add("Label15", -1, SheetCtl::Label, "", 1185, 2490, 4365, 285, "Plaintiff's name, address, and telephone no.", 0);
    r.add("Label11", -1, SheetCtl::Label, "", 6285, 2490, 4875, 285, "Defendant's name, address, and telephone no.", 0);
    r.add("Label5", -1, SheetCtl::Label, "", 1185, 3900, 4695, 285,
        "Plaintiff's attorney name, bar no., address and phone no.", 0);
    r.add("Label10", -1, SheetCtl::Label, "", 6285, 3900, 4875, 285,
        "Defendant's attorney name, bar no., address and phone no.", 0);
    r.add("Label7", -1, SheetCtl::Label, "", 1185, 5550, 4725, 285,
        "Plaintiff's source of income name, address, and phone no.", 0);
    r.add("Label9", -1, SheetCtl::Label, "", 6315, 5550, 4845, 285,
        "Defendant's source of income name, address, and phone no.", 0);

    // The order's printed texts, top to bottom.
    r.t(1, 1050, 7200, 1680, 270, "This order is entered ");
    // The captions from here down are worded for the mode with friend of the court services, which
    // is why the item numbers run to 11.
    r.t(4, 1020, 7500, 6150, 270, "IT IS ORDERED, UNLESS OTHERWISE ORDERED IN ITEM 11:", Bold);
    r.t(14, 990, 7740, 1800, 210, "1. Spousal Support. ", Bold);
    r.t(34, 2940, 7740, 7680, 240,
        "Spousal Support shall be paid monthly through the Michigan State Disbursement Unit as follows:");
    r.t(7, 1110, 7950, 1710, 210, "Payer:");
    r.t(6, 4170, 7950, 1185, 210, "Payee:");
    r.t(13, 7200, 7950, 1560, 210, "Amount");
    r.t(8, 9270, 7950, 1560, 210, "Effective Date:");
    // RelabelUSSOForFriendMode hides this item when there are no such services, and the items
    // after it are then renumbered.
    r.t(48, 1020, 8520, 9900, 240,
        "2. Income withholding takes immediate effect for those items payable through the Michigan State "
        "Disbursement Unit.");
    r.t(47, 1020, 8820, 10050, 210,
        "3. This order continues until the death of the payee or until the earliest of the following events:");
    r.t(15, 4560, 9120, 210, 210, "$");
    r.t(57, 6690, 9150, 795, 270, "Is Paid");
    r.t(75, 2100, 9390, 1710, 270, "Date");
    r.t(12, 1470, 9630, 1950, 270, "Remarriage of the payee.");
    r.t(76, 4620, 9630, 1950, 270, "Death of the payer.");
    r.t(55, 1410, 9960, 4590, 210, "Other (Specify all other events)");
    // The index is an identity and says nothing of the place: 61 stands between 55 and 19 because
    // the rows follow the page from top to bottom.
    r.t(61, 1470, 10860, 9450, 240,
        "4. This order modifies a spousal support order entered on or before December 31, 2018. For tax purposes, "
        "the payments");
    r.t(19, 1680, 11100, 9450, 240, "will be deductible to the payer and included in the income of the payee.");
    r.t(10, 1440, 11460, 9450, 240,
        "5. Payments that must be paid directly to the third party (not the payee) are listed below. (Payments to "
        "be made directly to ");
    r.t(11, 1620, 11700, 9450, 240,
        "a third party are not payable through the Michigan State Disbursement Unit or friend of the court.)");
    r.t(3, 1170, 11910, 1260, 210, "Type");
    r.t(2, 3990, 11910, 1575, 210, "Amount Per Month");
    r.t(0, 5790, 11910, 930, 210, "Start Date");
    r.t(5, 6930, 11910, 750, 240, "Pay to");
    r.t(9, 10380, 11910, 870, 210, "End Date");
    r.t(59, 1080, 13440, 10110, 210,
        "6.  Retroactive Modification, Surcharge for Past-Due Support, and Liens for Unpaid Support. ", Bold);
    r.t(71, 1320, 13650, 9780, 240,
        "Support is a judgment the date it is due and is not retroactively modifiable. A surcharge may be added to "
        "past-due support.");
    r.t(70, 1320, 13890, 9990, 240,
        "Unpaid support is a lien by operation of law and the payer's property can be encumbered or seized if an "
        "arrearage");
    r.t(69, 1320, 14130, 9900, 210,
        "accrues for more than the periodic support payments payable for two months under the payer's support order.");
    r.t(68, 1080, 14370, 4440, 210, "7.  Address, Employment Status, Health Insurance. ", Bold);
    r.t(67, 1320, 14580, 5700, 210, "Both parties shall notify the friend of the court in writing of: a) their mailing");
    r.t(66, 1320, 14820, 9930, 210,
        "and residential addresses and telephone numbers; b) the names, addresses, and telephone numbers of their "
        "sources of income;");
    r.t(82, 1320, 15060, 9930, 210,
        "c) their health-maintenance or insurance companies, insurance coverage, persons insured, or contract "
        "numbers; d) their");
    r.t(81, 1320, 15300, 9930, 210,
        "occupational or drivers' licenses; and e) their social security numbers unless exempt by law pursuant to "
        "MCL 552.603. Both");
    r.t(80, 1320, 15540, 9930, 210,
        "parties shall notify the friend of the court in writing within 21 days of any changes in this information. "
        "Failure to do so may result");
    r.t(133, 1320, 15780, 9930, 240, "in a fee being imposed.");
    r.t(89, 1080, 15990, 750, 240, "8.  Fees. ", Bold);
    r.t(88, 1320, 16200, 9000, 210, "The payer of support shall pay statutory and service fees as required by law.");
    r.t(84, 1080, 16410, 1470, 210, "9.  Prior Orders.", Bold);
    r.t(96, 1320, 16620, 8700, 210,
        "This order supersedes all prior spousal support orders and all continuing provisions are restated");
    r.t(95, 1320, 16830, 9660, 210,
        "in this order. Past-due amounts owed under any prior support order are preserved.");
    // Labels 16, 18 and 17 make up item 10 and are hidden together. The relabelling moves nothing,
    // so their strip of the sheet stays empty.
    r.t(16, 1080, 17070, 2220, 240, "10. Property Settlement.", Bold);
    r.t(18, 1320, 17280, 7920, 210,
        "All property settlement (alimony in gross) payment obligations that are set forth in the judgment");
    r.t(17, 1320, 17490, 9660, 210, "are not part of this order.");
    r.t(94, 1260, 18000, 9990, 210, "11. Other:  (Attach separate sheets as needed.) ", Bold);
    // The signature captions sit just under the rules added further down: this one is at 23700 and
    // its rule at 23670. Move the two together.
    r.t(99, 5100, 23700, 510, 270, "Date");
    r.t(112, 10230, 23700, 510, 270, "Date");
    r.t(90, 1020, 23730, 2790, 270, "Plaintiff (if consent/stipulation");
    r.t(111, 6690, 23730, 2880, 270, "Defendant (if consent/stipulation");
    r.t(101, 1020, 24270, 2040, 270, "Plaintiff's attorney");
    r.t(102, 5100, 24270, 480, 270, "Date");
    r.t(113, 6720, 24270, 2160, 270, "Defendant's attorney");
    r.t(114, 10230, 24270, 480, 270, "Date");
    r.t(91, 5580, 24990, 1920, 270, "Judge");
    r.t(100, 9960, 24990, 720, 270, "Bar no.");
    r.t(92, 1050, 25020, 630, 270, "Date");
    r.t(104, 4680, 25290, 4500, 210, "CERTIFICATE OF MAILING", Bold);
    r.t(105, 960, 25500, 10260, 240,
        "I served a copy of this order on the parties or their attorneys by first-class mail addressed to their "
        "last-known addresses as");
    r.t(106, 960, 25740, 10200, 210,
        "defined in MCR 3.203. I declare under the penalties of perjury that this certificate of mailing has been "
        "examined by me and ");
    r.t(20, 960, 25980, 10140, 210, "that its contents are true to the best of my information, knowledge, and belief.");
    r.t(107, 1020, 26520, 450, 270, "Date");
    r.t(108, 6780, 26520, 870, 270, "Signature");

    // The measuring boxes and the signature rules.
    r.add("Picture1", -1, SheetCtl::Picture, "", 9750, 6150, 1995, 525, "", Hidden);
    // The profile in Form11.cpp gives this box by name, so the name must stay although the box is
    // hidden.
    r.add("Picture2", -1, SheetCtl::Picture, "", 480, 6150, 1995, 525, "", Hidden);
    // Each entry holds the two end points of a rule, not a corner and a size.
    const struct { int k; float x1, y1, x2, y2; } lines[] = {
        {0, 1020, 24900, 2370, 24900}, {1, 5490, 24900, 10950, 24900}, {2, 1020, 23670, 5640, 23670},
        {3, 6690, 23670, 10740, 23670}, {4, 1050, 24210, 5715, 24210}, {5, 6660, 24210, 10755, 24210},
        {6, 990, 26490, 3570, 26490}, {7, 6750, 26490, 10980, 26490}};
    // For a line, the width and height fields of the row carry the second end point: rule 0 runs
    // from 1020 to 2370, so it is 1350 long. add shifts just the first point by a parent's corner,
    // so a rule has to be given without a parent.
    for (const auto& l : lines) r.add("L", l.k, SheetCtl::Line, "", l.x1, l.y1, l.x2, l.y2, "", 0);

    // The inputs in tab order.
    r.text("Circuit", 120, 450, 990, 285, 0, "Frame4");
    // WidthLimited marks the boxes counted as 44 in Form11.h: 10 added singly, 26 from the address
    // blocks and 8 in the payments rows. Adding or dropping the flag changes that count.
    r.text("County", 90, 840, 2070, 285, WidthLimited, "Frame4");
    r.text("CaseNo", 60, 420, 2595, 300, WidthLimited, "Frame3");
    r.text("CourtAdd1", 60, 390, 6105, 285, WidthLimited, "Frame5");
    r.text("CourtAdd2", 60, 660, 6105, 285, WidthLimited, "Frame5");
    r.text("CourtPhone", 8250, 390, 1845, 285, WidthLimited, "Frame5");
    // Adds boxes named by the stem and a number from 1, set 270 twips apart. With a height of 285
    // they overlap by 15, so neighbouring borders meet.
    auto block = [&r](const char* stem, int count, float x, float y0) {
        for (int k = 1; k <= count; ++k) {
            // Held in a local so that the pointer passed on the next line stays valid during the
            // call.
            const QByteArray name = (QLatin1String(stem) + QString::number(k)).toLatin1();
            r.text(name.constData(), x, y0 + 270.f * float(k - 1), 5025, 285, WidthLimited);
        }
    };
    // The lines stand at 2700, 2970, 3240 and 3510, and the last ends at 3795, above the attorney
    // captions at 3900.
    block("Plaintiff", 4, 1035, 2700);
    block("Defendant", 4, 6195, 2700);
    // Five lines end at 4110 + 4 × 270 + 285 = 5475, which leaves 75 twips before the caption at
    // 5550. A sixth would cover it.
    block("PAttorney", 5, 1065, 4110);
    block("DAttorney", 5, 6195, 4110);
    block("PIncome", 4, 1065, 5760);
    block("DIncome", 4, 6225, 5760);
    r.check("hearing", 2880, 7200, 1395, 225, "after hearing.");
    r.check("stipulation", 4740, 7200, 4695, 225, "on stipulation/consent of the parties.");
    // The item number in this caption changes to 8 when RelabelUSSOForFriendMode is run without
    // friend of the court services.
    r.check("Standprovisionscheck", 6510, 7470, 4515, 225, "Standard provisions have been modified (see item 11).");
    r.text("USSOPayer", 990, 8160, 3000, 285, WidthLimited);
    r.text("USSOPayee", 4050, 8160, 3000, 285, WidthLimited);
    // The money boxes, this one, Untilpaid and Amount1 to Amount4, carry no width limit. The
    // Form11 constructor looks them up by these names to select a zero on a click.
    r.text("SpouseSup", 7110, 8160, 2000, 285);
    r.text("USSODate", 9180, 8160, 2000, 285, WidthLimited);
    // The words beside the bare checks are separate labels, so the two must be moved together:
    // Untilremarriagecheck at 9600 belongs with label 12 at 9630.
    r.check("Untildatecheck", 1050, 9060, 225, 345, "", SansSerif);
    r.text("Untildate", 1500, 9090, 1800, 285);
    r.check("Untilpaidcheck", 4200, 9060, 225, 345, "", SansSerif);
    r.text("Untilpaid", 4770, 9090, 1800, 285);
    r.check("Untilremarriagecheck", 1050, 9600, 255, 255, "", SansSerif);
    r.check("Untildeathcheck", 4200, 9600, 255, 255, "", SansSerif);
    r.check("Untilothercheck", 1050, 9870, 225, 345, "", SansSerif);
    // This box and the next are two lines of one entry. PrintedRoom has a special width for the
    // first, because its label is printed on the same line.
    r.text("Untilother1", 930, 10200, 10260, 285, WidthLimited);
    r.text("Untilother2", 930, 10470, 10260, 285, WidthLimited);
    r.check("taxcheck", 1020, 10860, 255, 255, "", SansSerif);
    r.check("Paymentscheck", 1020, 11430, 255, 255, "", SansSerif);
    for (int k = 1; k <= 4; ++k) {
        // The four rows start at 12120, 12390, 12660 and 12930. The last ends at 13215, inside the
        // block that closes at 13335.
        const float top = 12120.f + 270.f * float(k - 1);
        // The returned bytes live until the end of the statement that calls it, long enough for
        // add to copy them.
        auto name = [k](const char* stem) { return (QLatin1String(stem) + QString::number(k)).toLatin1(); };
        // The type boxes below the first stand 30 twips above their row.
        r.text(name("Type").constData(), 990, k == 1 ? top : top - 30, 2800, 285, WidthLimited);
        r.text(name("Amount").constData(), 3870, top, 1800, 285);
        r.text(name("Start").constData(), 5740, top, 1000, 285);
        // The "Payto" stem is what PrintedRoom tests for, so renaming these boxes would give them
        // the base's width.
        r.text(name("Payto").constData(), 6810, top, 3400, 285, WidthLimited);
        r.text(name("End").constData(), 10290, top, 1000, 285);
    }
    // The profile lists this area by name and index. It ends at 18270 + 4605 = 22875, within the
    // block that closes at 23040.
    r.add("OtherText", -1, SheetCtl::Area, "", 1290, 18270, 9510, 4605, "", 0);
    r.text("Judge", 60, 750, 2595, 300, 0, "Frame3");
    // The four options form a grid inside Frame1, two columns by two rows 270 twips apart. This
    // one lands at 4515 across and 810 down on the sheet.
    r.add("ExParte", -1, SheetCtl::Option, "Frame1", 90, 630, 1515, 300, "EX PARTE", 0);
    r.add("Temp", -1, SheetCtl::Option, "Frame1", 2310, 630, 1545, 300, "TEMPORARY", 0);
    r.add("Mod", -1, SheetCtl::Option, "Frame1", 90, 900, 1815, 300, "MODIFICATION", 0);
    r.add("Final", -1, SheetCtl::Option, "Frame1", 2310, 900, 1425, 300, "FINAL", 0);
    // The list is a member of r, not a local variable, so it would be copied without the explicit
    // move.
    return std::move(r.out);
}

} // namespace

// The table is built at the first call and shared from then on. The profile stores the address of
// this function, not of the table, so no order between static objects has to be kept.
const SheetTable& Form11Table()
{
    static const SheetTable table(MakeRows());
    return table;
}
