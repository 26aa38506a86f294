/*
 * Builds the window of the spousal support order from data. A static profile holds the menu rows,
 * the control table and the print entry points, and the constructor passes it to the SheetWindow
 * base before looking up controls and menus by name. PrintedRoom gives the width a value has on
 * paper for the boxes whose printed cell is narrower than the box, and leaves other boxes to the
 * base. RelabelUSSOForFriendMode works on a sheet already built: it writes one of two sets of
 * captions and can be run again for either mode, because both sets are held in its table.
 */
#include "orders/Form11.h"

#include "common/SharedValues.h"
#include "ui/AmountBox.h"

#include <algorithm>

namespace {

// The profile is built at the first call and lives until the program ends, so the reference handed
// to the SheetWindow constructor stays valid for as long as a sheet does.
const SheetProfile& Form11Profile()
{
    using C = SheetCommand;
    // The values are matched to the members of SheetProfile by position. In the menu rows the
    // number is the index of the parent row in this same list, and -1 marks a top-level menu:
    // "PrintUSSO" has 6 because "Print" is the seventh row, counted from 0. A row inserted in the
    // middle shifts the rows below it, so the parent numbers that point past it must go up by one.
    static const SheetProfile profile{
        "Form11",
        12000,
        37995,
        &Form11Table,
        {
            {"File", "     File", -1},
            {"Save", "Save Data To File", 0, C::Save},
            {"Line1", "-", 0},
            {"Open", "Open Data From File", 0, C::Open},
            {"Line2", "-", 0},
            {"Quit", "Quit", 0, C::Quit},
            {"Print", "     Print", -1},
            {"PrintUSSO", "Preview and Print USSO", 6, C::Preview},
            {"Font", "     Font", -1},
            {"Changefont", "Change USSO Font", 8, C::Font},
            {"Size", "     Size", -1},
            {"Reduce", "Reduce Sheet Size", 10, C::Reduce},
            {"Line4", "-", 10},
            {"Full", "Full Size", 10, C::Full},
            {"Defaults", "     Preparer Defaults", -1},
            {"Preparedefault", "Change Preparer's Default Name and Office", 14, C::Preparer},
        },
        {{"OtherText", -1}},
        &SharedValues::USSOSheetSize,
        &SharedValues::USSOFriendMode,
        /*fontResetsMeasure*/ false,
        PreviewKind::SpousalSupportOrder,
        /*previewPasses*/ 1,
        /*previewHidesBothToolbars*/ true,
        "Picture2",
        &OrderLinks::printSpousalSupportOrder,
        &OrderLinks::printSpousalSupportOrderNoFriend,
        &OrderLinks::openUSSO,
        "Form9",
    };
    return profile;
}

} // namespace

// The base runs first with the profile, and the body then just looks up what it built. Nothing is
// created here.
Form11::Form11() : SheetWindow(QStringLiteral("Form11"), Form11Profile())
{
    // These names must match the names in Form11Table letter for letter. The pointers are
    // shortcuts to controls of the sheet, so a control renamed in the table must be renamed here
    // too.
    CaseNo = ctl<VbTextBox>(QStringLiteral("CaseNo"));
    SpouseSup = ctl<VbTextBox>(QStringLiteral("SpouseSup"));
    Standprovisionscheck = ctl<VbCheckBox>(QStringLiteral("Standprovisionscheck"));
    // Menu names come from the first column of the profile's menu rows, separators such as "Line1"
    // included.
    File = menu("File");
    Save = menu("Save");
    Line1 = menu("Line1");
    Open = menu("Open");
    Line2 = menu("Line2");
    Quit = menu("Quit");
    Print = menu("Print");
    PrintUSSO = menu("PrintUSSO");
    Font = menu("Font");
    Changefont = menu("Changefont");
    Size = menu("Size");
    Reduce = menu("Reduce");
    Line4 = menu("Line4");
    Full = menu("Full");
    Defaults = menu("Defaults");
    Preparedefault = menu("Preparedefault");

    // A zero award writes "$0" into the support box; a click at its left end
    // put what was typed before the "$" ("1500$0", printed as typed).
    for (const char* name : {"SpouseSup", "Untilpaid", "Amount1", "Amount2", "Amount3", "Amount4"})
        if (auto* b = ctl<VbTextBox>(QLatin1String(name))) SelectZeroOnClick(*b);
}

// The result is in twips. The measuring box supplies the text widths, so for "Untilother1" the
// room changes with the font set in that box, while the table cells have fixed room.
float Form11::PrintedRoom(const VbTextBox& box, VbPictureBox& measure) const
{
    // On paper these values stand in cells narrower than their boxes: item 1's
    // payer (920 to the rule at 3550) and payee (3800 to 6574), the payments'
    // pay-to column (6630 to 9792), and the first line of other ending events,
    // written after its label on a line from 720 to 11520. Held to the box's
    // width alone, the longest line typing lets in crosses the cell's rule or
    // wraps over the line below.
    const QString& name = box.name();
    // This gives 2630 twips, against a box 3000 wide on the screen. The payee below gets 2774,
    // also against 3000.
    if (name == u"USSOPayer") return 3550 - 920;
    if (name == u"USSOPayee") return 6574 - 3800;
    // The prefix covers Payto1 to Payto4, which share one printed column: 3162 twips against boxes
    // 3400 wide.
    if (name.startsWith(u"Payto")) return 9792 - 6630;
    if (name == u"Untilother1") {
        // The wider of the two marks is taken off, so the room is the same whether the box is
        // ticked or not, and ticking it later cannot push a line that fitted over the edge.
        const float mark = std::max(measure.TextWidth(QStringLiteral("[X] ")), measure.TextWidth(QStringLiteral("[ ] ")));
        // The line is 10800 twips long before the mark and label are taken off. If these measured
        // 300 and 2700 in the current font, 7800 would be left for the typed text.
        return 11520.f - 720.f - mark - measure.TextWidth(QStringLiteral("Other (specify all other events) "));
    }
    // "Untilother2" comes here too, since the label is allowed for on the first line alone.
    return SheetWindow::PrintedRoom(box, measure);
}

// A caption listed here replaces the one from Form11Table in both modes, so a change of wording
// has to be made in both places. The numbers in the right-hand texts allow for items 2, 8 and 10
// dropping out: item 3 becomes 2, item 9 becomes 7 and item 11 becomes 8.
void RelabelUSSOForFriendMode(Form11& sheet, bool noFriend)
{
    // The name and index together pick the control, with -1 for a control that has no index. An
    // empty text is not the same as a null one: "" blanks the caption and leaves the label in
    // place.
    struct Row {
        const char* name;
        int index;
        const char* with;    // nullptr: shown
        const char* without; // nullptr: hidden
    };
    // In the order they are written; a row whose two texts are null only
    // shows or hides its label.
    static const Row rows[] = {
        {"FriendHeader", 0, "UNIFORM SPOUSAL SUPPORT ORDER", "UNIFORM SPOUSAL SUPPORT ORDER"},
        {"FriendHeader", 2, "        ", "NO FRIEND OF COURT SERVICES"},
        {"t", 4, "IT IS ORDERED, UNLESS OTHERWISE ORDERED IN ITEM 11:",
            "IT IS ORDERED, UNLESS OTHERWISE ORDERED IN ITEM 8:"},
        {"Standprovisionscheck", -1, "Standard provisions have been modified (see item 11).",
            "Standard provisions have been modified (see item 8)."},
        {"t", 34, "Spousal Support shall be paid monthly through the Michigan State Disbursement Unit as follows:",
            "Spousal Support shall be paid monthly as follows:"},
        {"t", 48, nullptr, nullptr},
        {"t", 47, "3. This order continues until the death of the payee or until the earliest of the following events:",
            "2. This order continues until the death of the payee or until the earliest of the following events:"},
        {"t", 61,
            "4. This order modifies a spousal support order entered on or before December 31, 2018. For tax "
            "purposes, the payments",
            "3. This order modifies a spousal support order entered on or before December 31, 2018. For tax "
            "purposes, the payments"},
        {"t", 19, "will be deductible to the payer and included in the income of the payee",
            "will be deductible to the payer and included in the income of the payee"},
        {"t", 10,
            "5. Payments that must be paid directly to the third party (not the payee) are listed below. Payments to "
            "be made directly to",
            "4. Payments that must be paid directly to the third party (not the payee) are listed below"},
        {"t", 11, nullptr, nullptr},
        {"t", 59, "6. Retroactive Modification, Surcharge for Past-Due Support, and Liens for Unpaid Support",
            "5. Retroactive Modification and Liens for Unpaid Support"},
        {"t", 68, "7. Address, Employment Status, Health Insurance.",
            "6. Change of Address, Employment Status, Health Insurance."},
        {"t", 89, "8. Fees.", ""},
        {"t", 88, "The payer of support shall pay statutory and service fees as required by law.", ""},
        {"t", 84, "9. Prior Orders.", "7. Prior Orders."},
        {"t", 94, "11. Other: (Attach separate sheets as needed.)", "8. Other: (Attach separate sheets as needed.)"},
        {"t", 71,
            "Support is a judgment the date it is due and is not retroactively modifiable. A surcharge may be added "
            "to past-due support.",
            "Support is a judgment the date it is due and is not retroactively modifiable."},
        {"t", 70,
            "Unpaid support is a lien by operation of law and the payer's property can be encumbered or seized if "
            "an arrearage",
            "Unpaid support is a lien by operation of law and the payer's property can be encumbered or seized if "
            "an arrearage"},
        {"t", 69,
            "accrues for more than the periodic support payments payable for two months under the payer's support "
            "order.",
            "accrues for more than the periodic support payments payable for two months under the payer's support "
            "order."},
        {"t", 67, "Both parties shall notify the friend of the court in writing of: a) their mailing",
            "Both parties shall notiify each other in writing within 21 days of"},
        {"t", 66,
            "and residential addresses and telephone numbers; b) the names, addresses, and telephone numbers of "
            "their sources of income;",
            "any change in: a) their mailing and residential addresses and telephone numbers; b) the names, "
            "addresses, and telephone numbers"},
        {"t", 82,
            "c) their health-maintenance or insurance companies, insurance coverage, persons insured, or contract "
            "numbers; d) their",
            "of their sources of income; c) their health-maintenance or insurance companies, insurance coverage, "
            "persons insured,"},
        {"t", 81,
            "occupational or drivers' licenses; and e) their social security numbers unless exempt by law pursuant "
            "to MCL 552.603. Both",
            "or contract numbers; d) their occupational or drivers' licenses; and e) their social security numbers "
            "unless exempt"},
        {"t", 80,
            "parties shall notify the friend of the court in writing within 21 days of any changes in this "
            "information. Failure to do so may result",
            "by law pursuant to MCL 552.603."},
        {"t", 133, "in a fee being imposed.", ""},
        {"t", 16, nullptr, nullptr},
        {"t", 17, nullptr, nullptr},
        {"t", 18, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        // A row whose control is not on the sheet is passed over, and the remaining rows are still
        // applied.
        VbControl* c = sheet.control(QString::fromLatin1(row.name), row.index);
        if (!c) continue;
        // Both texts must be null for a row to switch visibility. With noFriend set, label 48 is
        // hidden here, while label 89 goes through the other branch and gets an empty caption.
        if (!row.with && !row.without)
            c->setVisible(!noFriend);
        else
            c->setCaption(QString::fromLatin1(noFriend ? row.without : row.with));
    }
}
