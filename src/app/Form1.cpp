/*
 * Builds the case entry window in code and keeps its panels in step with what the user enters. The
 * constructor lays out the controls section by section and only then connects the handlers.
 * Changes to the child counts set the custody options, and CheckOptions turns the chosen option
 * into the set of panels shown, enabled or cleared. Counts, local tax codes and parent labels go
 * into the shared values, and the parenting-time window is laid out and recalculated from the
 * counts. Tax area texts are first brought to the list's own spelling, because the code lookup
 * compares exact text.
 */
#include "app/Form1.h"
#include "orders/Form14.h"
#include "reports/HelpDocuments.h"

#include "alimony/Form2.h"
#include "app/Box.h"
#include "calculators/CalculatorWindow.h"
#include "calculators/WholeFigures.h"
#include "casefile/CaseOpen.h"
#include "casefile/CaseSave.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "display/FormScaling.h"
#include "display/HelpLinks.h"
#include "display/Form20.h"
#include "income/IncomeEntry.h"
#include "orders/OrderLinks.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "reports/ScreenImage.h"
#include "ui/AmountBox.h"
#include "ui/Ui.h"

#include <QMenu>

#include <algorithm>

namespace {
// These texts are at once list entries, starting values and the keys the tax handlers compare
// with, so a change of spelling here also changes what a stored case text is matched against.
const QString kMichigan = QStringLiteral("Michigan");
const QString kOtherState = QStringLiteral("Other State");
const QString kNonListed = QStringLiteral("Non-Listed Area");
// Back colour of the display boxes that other windows fill.
const VbColor kDisplayBack = VbColor(0xFFFFC0);

// A place's resident and non-resident entries and its class number for each
// party.
struct CityClass {
    // The two texts are shown in the list and compared letter for letter by CityTaxCode. Their
    // PlaceKey forms must stay different from those of every other entry, or ListEntryNamed would
    // return whichever comes first in the sorted list.
    const char* resident;
    const char* nonResident;
    // The number becomes the front of the tax code: class 2 gives "2R" for a resident and "2NR"
    // for a non-resident. Cities may share a class, as Albion and Flint do, so a code cannot be
    // turned back into a city.
    int claimClass;
    int payerClass;
};

// Walker's other-party class is 1 like the claimant's: one city taxes both
// parties alike, whichever role a party has in the case.
const CityClass kCities[] = {
    { "Albion Resident", "Albion Non-Res", 1, 1 },
    { "Battle Crk Resident", "Battle Crk Non-Res", 4, 4 },
    { "Benton Harbor Resident", "Benton Harbor Non-Res", 4, 4 },
    { "Big Rapids Resident", "Big Rapids Non-Res", 1, 1 },
    { "Detroit Resident", "Detroit Non-Res", 2, 2 },
    { "East Lansing Resident", "East Lansing Non-Res", 1, 1 },
    { "Flint Resident", "Flint Non-Res", 1, 1 },
    { "G. Rapids Resident", "G. Rapids Non-Res", 3, 3 },
    { "Grayling Resident", "Grayling Non-Res", 10, 10 },
    { "Hamtramck Resident", "Hamtramck Non-Res", 1, 1 },
    { "Highland Park Res", "Highland Park Non-Res", 8, 8 },
    { "Hudson Resident", "Hudson Non-Res", 9, 9 },
    { "Ionia Resident", "Ionia Non-Res", 7, 7 },
    { "Jackson Resident", "Jackson Non-Res", 1, 1 },
    { "Lansing Resident", "Lansing Non-Res", 1, 1 },
    { "Lapeer Resident", "Lapeer Non-Res", 1, 1 },
    { "Muskegon Resident", "Muskegon Non-Res", 1, 1 },
    { "Pontiac Resident", "Pontiac Non-Res", 1, 1 },
    { "Port Huron Resident", "Port Huron Non-Res", 6, 6 },
    { "Portland Resident", "Portland Non-Res", 9, 9 },
    { "Saginaw Resident", "Saginaw Non-Res", 5, 5 },
    { "Springfield Resident", "Springfield Non-Res", 11, 11 },
    { "Walker Resident", "Walker Non-Res", 1, 1 },
};

// A place's words as the list abbreviates them, in small letters: "Grand
// Rapids Resident", "Battle Creek Nonresident" and "Highland Park Resident"
// are the list's "G. Rapids Resident", "Battle Crk Non-Res" and "Highland
// Park Res".
QString PlaceKey(const QString& text)
{
    // Both the typed text and the list entry pass through here, so only the two results have to
    // agree. "Battle Creek Non-Resident" becomes "battle creek non resident" and then "battle crk
    // non res", the same key that "Battle Crk Non-Res" gives.
    QString t = text.toLower();
    t.replace(u'.', u' ');
    t.replace(u'-', u' ');
    QStringList words;
    for (const QString& w : t.simplified().split(u' ', Qt::SkipEmptyParts)) {
        // The hyphen of "Non-Res" has already become a blank and split it into two words, so the
        // one-word spellings must give two words as well.
        if (w == QLatin1String("nonresident") || w == QLatin1String("nonres"))
            words << QStringLiteral("non") << QStringLiteral("res");
        else if (w == QLatin1String("resident"))
            words << QStringLiteral("res");
        else if (w == QLatin1String("creek"))
            words << QStringLiteral("crk");
        else if (w == QLatin1String("grand"))
            words << QStringLiteral("g");
        else
            words << w;
    }
    return words.join(u' ');
}

// The list entry a typed or stored text names when it differs only in letter
// case, blanks or the list's abbreviations: "Lansing Resident " is Lansing,
// not a place with no city tax that looks like Lansing on screen. Any other
// text is kept as it is.
QString ListEntryNamed(const QStringList& list, const QString& text)
{
    // A list choice, as an opened case holds, needs no spelling worked out.
    if (list.contains(text))
        return text;
    // The key of the text is worked out once and compared with the key of each entry in list
    // order; the first match is returned in the list's own spelling.
    const QString key = PlaceKey(text);
    for (const QString& entry : list)
        if (PlaceKey(entry) == key)
            return entry;
    // An unknown place, or an empty text, comes back unchanged. CityTaxCode then finds no code for
    // it, which is how LocalTaxCombo_Click tells it from a listed choice.
    return text;
}

// The entry a combo's text names, written back so that the tax run, the
// case file and the alimony model all read the list's own text.
QString TakeListEntry(VbComboBox* combo, const QStringList& list)
{
    const QString text = ListEntryNamed(list, combo->Text());
    // Writes only when the spelling really changes, so an exact choice leaves the combo alone.
    if (text != combo->Text())
        combo->setText(text);
    return text;
}

// The number a count box starts with, blanks skipped; empty or no number is 0.
double typed(const VbTextBox* box) { return Val(box->Text()); }
}

// ---------------------------------------------------------------- lists

const QStringList& CityTaxAreas()
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference. Each city gives two entries and the non-listed area one more.
    static const QStringList list = [] {
        QStringList l;
        for (const auto& c : kCities)
            l << QString::fromLatin1(c.resident) << QString::fromLatin1(c.nonResident);
        l << kNonListed;
        // Sorting places the non-listed area among the cities by its letters, between Muskegon and
        // Pontiac, so no code may count on it being first or last.
        std::sort(l.begin(), l.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return l;
    }();
    return list;
}

// Needs the list's exact spelling, so a typed text has to go through TakeListEntry first. "Detroit
// Non-Res" gives "2NR" and the non-listed area gives "Other". An empty result means the text is no
// entry at all, which the caller treats differently from "Other" when deciding whether to keep a
// typed amount.
std::optional<QString> CityTaxCode(const QString& entry, bool claimant)
{
    if (entry == kNonListed)
        return QStringLiteral("Other");
    for (const auto& c : kCities) {
        // The role picks the class column; the residence suffix is added whichever column is used.
        const int cls = claimant ? c.claimClass : c.payerClass;
        if (entry == QLatin1String(c.resident))
            return QString::number(cls) + QStringLiteral("R");
        if (entry == QLatin1String(c.nonResident))
            return QString::number(cls) + QStringLiteral("NR");
    }
    return std::nullopt;
}

std::optional<ChildFrameLayout> ChildFrameLayoutFor(int children)
{
    // With no children there is nothing to lay out, and the empty result tells LayOutChildFrames
    // to leave the frames as they are.
    if (children <= 0)
        return std::nullopt;
    static const char* const captions[6][6] = {
        { "Only Child", "", "", "", "", "" },
        { "Youngest Child", "Oldest Child", "", "", "", "" },
        { "Youngest Child", "Middle Child", "Oldest Child", "", "", "" },
        { "Youngest Child", "2nd Youngest Child", "2nd Oldest Child", "Oldest Child", "", "" },
        { "Youngest Child", "2nd Youngest Child", "Middle Child", "2nd Oldest Child", "Oldest Child", "" },
        { "Youngest Child", "2nd Youngest Child", "3rd Youngest Child", "3rd Oldest Child", "2nd Oldest Child",
            "Oldest Child(ren)" },
    };
    // There are six frames at most, so eight children use the sixth row, whose last caption,
    // "Oldest Child(ren)", stands for all the older ones. Two children use the second row:
    // "Youngest Child" and "Oldest Child" are shown and the other four are not.
    const int n = std::min(children, 6);
    ChildFrameLayout layout;
    for (int i = 0; i < 6; ++i) {
        // Unused frames get an empty caption instead of being skipped, so a smaller count leaves
        // no caption behind from a larger one.
        layout.captions[std::size_t(i)] = QString::fromLatin1(captions[n - 1][i]);
        layout.shown[std::size_t(i)] = i < n;
    }
    return layout;
}

// ---------------------------------------------------------------- building

namespace {
// Shortens the building of controls: each helper fills in the same 8.25-point font and settings
// and hands the control to the form. Rectangles are in design twips and count from the container
// passed as "in", not from the window, so moving a frame moves its contents with it. The struct
// only borrows the form and keeps none of the controls.
struct Builder {
    Form1* f;
    VbLabel* label(const char* name, const QString& caption, TwipsRect r, VbControl* in)
    {
        return f->add<VbLabel>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, caption);
    }
    VbTextBox* text(const char* name, TwipsRect r, VbControl* in, int maxLength = 0)
    {
        auto* t = f->add<VbTextBox>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in });
        // A length of 0 means that no limit is set here, not that nothing can be typed.
        if (maxLength > 0)
            t->edit()->setMaxLength(maxLength);
        return t;
    }
    VbTextBox* display(const char* name, TwipsRect r, VbControl* in)
    {
        auto* t = text(name, r, in);
        // Locked because the figure is filled in by code; the back colour tells the user it is not
        // an entry box.
        t->setLocked(true);
        t->setBackColor(kDisplayBack);
        return t;
    }
    VbOptionButton* option(const char* name, const QString& caption, TwipsRect r, VbControl* in)
    {
        return f->add<VbOptionButton>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, caption);
    }
    VbCheckBox* check(const char* name, const QString& caption, TwipsRect r, VbControl* in)
    {
        return f->add<VbCheckBox>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, caption);
    }
    VbButton* button(const char* name, const QString& caption, TwipsRect r, VbControl* in)
    {
        return f->add<VbButton>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, caption);
    }
    // With no container given, the frame stands directly on the window.
    VbFrame* frame(const char* name, const QString& caption, TwipsRect r, VbControl* in = nullptr, bool border = true)
    {
        return f->add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, caption, border);
    }
};
}

Form1::Form1()
    : VbForm(QStringLiteral("Form1"))
{
    // 12000 x 9000 twips are 800 x 600 pixels at 15 twips per pixel, the design size the fitting
    // scales are worked out from.
    setDesign(0, 0, 12000, 9000);
    setCaption(QStringLiteral("ENTER CASE DATA"));
    // A fixed border: restored from maximised by the window manager and then
    // dragged smaller, the window cut off its lower and right-hand controls.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowState(State::Maximized);

    // The build functions come first because everything below copies or uses the control pointers
    // they set. The starting values they give happen before connectHandlers, so none of the
    // handlers connected there runs on a half-built window.
    buildCaseStatus();
    buildCustody();
    buildParty(true);
    buildParty(false);
    buildCare();
    buildSupportAndAlimony();
    buildMenus();

    // These lists copy the pointers as they stand, so a control replaced later would not be
    // followed.
    CustodyOptions = { NoMinorOption, CustodialOption, NonCustodialOption, SharedOption, SplitOption, ThirdOption };
    ClaimFilingOptions = { ClaimHeadHouse, ClaimSingle, ClaimMarried, ClaimMFJ };
    PayerFilingOptions = { PayerHeadHouse, PayerSingle, PayerMarried, PayerMFJ };
    CaregiverOptions = { CharOption1, CharOption2, CharOption3 };

    // An amount wider than its box is drawn smaller rather than cut.
    for (VbTextBox* t : { ClaimGrossInc, PayGrossInc, ClaimStateTax, PayerStateTax, ClaimLocalTax, PayerLocalTax,
             ClaimDayCare, ClaimHealthCare, OtherDayCare, OtherHealthCare, ThirdHealthCare, ThirdDayCare, ChildSupport,
             ChildSupport2 })
        KeepWholeAsItChanges(*t);
    // The same boxes as above without the two gross income boxes, which are locked displays and
    // take no typing.
    for (VbTextBox* t : { ClaimStateTax, PayerStateTax, ClaimLocalTax, PayerLocalTax, ClaimDayCare, ClaimHealthCare,
             OtherDayCare, OtherHealthCare, ThirdHealthCare, ThirdDayCare, ChildSupport, ChildSupport2 })
        SelectZeroOnClick(*t);

    connectHandlers();
    connectPrintCommands();
    installQuoteFilter();
}

void Form1::AfterCaptionPass() { KeepFiguresWhole(*this); }

void Form1::buildCaseStatus()
{
    Builder b { this };
    Frame4 = b.frame("Frame4", QStringLiteral("Case Status"), { 60, 0, 4020, 3210 });
    Label11 = b.label("Label11", QStringLiteral("Case Name"), { 120, 285, 1000, 210 }, Frame4);
    ClaimantName = b.text("ClaimantName", { 1140, 255, 2760, 285 }, Frame4);
    NumChildLabel = b.label(
        "NumChildLabel", QStringLiteral("Number of Children Born during Marriage"), { 120, 600, 3210, 210 }, Frame4);
    // The last argument limits the typed length; two characters hold any count up to 99.
    NumChild = b.text("NumChild", { 3360, 570, 540, 285 }, Frame4, 2);
    NumMinorLabel = b.label("NumMinorLabel", QStringLiteral("Number of Minor Children Remaining from Marriage"),
        { 120, 900, 3120, 390 }, Frame4);
    NumMinor = b.text("NumMinor", { 3360, 945, 540, 285 }, Frame4, 2);
    Label2 = b.label("Label2", QStringLiteral("Years of Marriage"), { 120, 1350, 1320, 210 }, Frame4);
    YrsMarriage = b.text("YrsMarriage", { 1440, 1320, 630, 285 }, Frame4, 5);
    Label3 = b.label("Label3", QStringLiteral("Age of Claimant"), { 2190, 1350, 1200, 210 }, Frame4);
    ClaimAge = b.text("ClaimAge", { 3390, 1320, 510, 285 }, Frame4, 5);
    Label5 = b.label(
        "Label5", QStringLiteral("Weighted Education Skills Score (Claimant)"), { 120, 1680, 3270, 210 }, Frame4);
    EdSkillScore = b.text("EdSkillScore", { 3420, 1650, 480, 285 }, Frame4, 5);
    EdSkillsCommand = b.button(
        "EdSkillsCommand", QStringLiteral("View Education/Skills Score Table"), { 120, 1995, 3780, 345 }, Frame4);
    ClaimLabel = b.label("ClaimLabel", QStringLiteral("Claimant Is The:"), { 120, 2430, 1230, 210 }, Frame4);
    MomOption = b.option("MomOption", QStringLiteral("Mother"), { 1380, 2415, 840, 240 }, Frame4);
    DadOption = b.option("DadOption", QStringLiteral("Father"), { 2250, 2415, 810, 240 }, Frame4);
    SameSexOption = b.option("SameSexOption", QStringLiteral("Parent 1"), { 3090, 2415, 900, 240 }, Frame4);
    // The borderless frame gives the plaintiff and defendant options a container of their own,
    // apart from the Mother, Father and Parent 1 options that stand directly in Frame4.
    Frame11 = b.frame("Frame11", QString(), { 60, 2700, 3900, 480 }, Frame4, false);
    Label30 = b.label("Label30", QStringLiteral("Claimant Is The:"), { 60, 30, 1230, 210 }, Frame11);
    PlaintiffOption = b.option("PlaintiffOption", QStringLiteral("UCSO Plaintiff"), { 1320, 15, 1800, 240 }, Frame11);
    DefendantOption = b.option("DefendantOption", QStringLiteral("UCSO Defendant"), { 1320, 240, 1800, 240 }, Frame11);
    // Each of the two groups starts with a choice made, so later code finds one option set in
    // both.
    MomOption->setValue(true);
    PlaintiffOption->setValue(true);
}

void Form1::buildCustody()
{
    Builder b { this };
    Frame1 = b.frame("Frame1", QStringLiteral("Family Custodial Status"), { 60, 3270, 4020, 3150 });
    SharedOption
        = b.option("SharedOption", QStringLiteral("Children In Parent's Custody"), { 120, 240, 3720, 240 }, Frame1);
    NoMinorOption = b.option("NoMinorOption", QStringLiteral("No Minor Children"), { 120, 495, 1740, 240 }, Frame1);
    ThirdOption = b.option("ThirdOption", QStringLiteral("Nonparent Custody"), { 2040, 495, 1800, 240 }, Frame1);
    // Never shown; they hold what a case file sets until it is turned into shared custody.
    CustodialOption = b.option(
        "CustodialOption", QStringLiteral("Claimant is the Custodial Parent"), { 120, 780, 3600, 240 }, Frame1);
    NonCustodialOption = b.option(
        "NonCustodialOption", QStringLiteral("Claimant is Non-Custodial Parent"), { 120, 780, 3600, 240 }, Frame1);
    SplitOption
        = b.option("SplitOption", QStringLiteral("Children are in Split Possession"), { 120, 780, 3600, 240 }, Frame1);
    for (VbOptionButton* o : { CustodialOption, NonCustodialOption, SplitOption })
        o->setVisible(false);

    // This panel is left visible because shared custody is the starting choice. The split and
    // nonparent panels that take the same place are hidden below, and CheckOptions later swaps
    // them.
    ShareFrame
        = b.frame("ShareFrame", QStringLiteral("Parenting Time - All Children"), { 30, 765, 3960, 1590 }, Frame1);
    Label16 = b.label("Label16", QStringLiteral("As Nights"), { 2205, 225, 750, 195 }, ShareFrame);
    Label18 = b.label("Label18", QStringLiteral("Per Year"), { 2205, 420, 750, 195 }, ShareFrame);
    Label17 = b.label("Label17", QStringLiteral("% of Time"), { 2985, 225, 945, 195 }, ShareFrame);
    Label19 = b.label("Label19", QStringLiteral("As a Decimal"), { 2985, 420, 945, 195 }, ShareFrame);
    for (VbLabel* l : { Label16, Label18, Label17, Label19 })
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label8 = b.label("Label8", QStringLiteral("Claimant's Average Parenting Time For All Children"),
        { 90, 645, 2145, 420 }, ShareFrame);
    ClaimDays = b.display("ClaimDays", { 2250, 690, 660, 285 }, ShareFrame);
    PercentOfTimeValue = b.display("PercentOfTimeValue", { 3120, 690, 660, 285 }, ShareFrame);
    Label12 = b.label("Label12", QStringLiteral("Other's Average Parenting Time For All Children"),
        { 90, 1110, 2145, 420 }, ShareFrame);
    PayerDays = b.display("PayerDays", { 2250, 1155, 660, 285 }, ShareFrame);
    PayerPerCent = b.display("PayerPerCent", { 3120, 1155, 660, 285 }, ShareFrame);

    // Split possession and the household choice of nonparent custody stand
    // where the overnight summary does: the panels never show them together.
    SplitFrame = b.frame("SplitFrame", QStringLiteral("Split Possession"), { 30, 765, 3960, 1590 }, Frame1);
    ClaimantPossession = b.label("ClaimantPossession",
        QStringLiteral("Number of  Minor Children in Claimant's Possession"), { 120, 300, 3000, 390 }, SplitFrame);
    ClaimantPossessionSplit = b.text("ClaimantPossessionSplit", { 3180, 345, 480, 285 }, SplitFrame, 2);
    OtherPossession = b.label("OtherPossession", QStringLiteral("Number of  Minor Children in Other's Possession"),
        { 120, 780, 3000, 390 }, SplitFrame);
    OtherPossessionSplit = b.text("OtherPossessionSplit", { 3180, 825, 480, 285 }, SplitFrame, 2);
    // The controls are hidden one by one as well as through their frame, so showing the frame
    // alone would bring up an empty panel. Whatever shows it must name each control, as
    // ShowSplitPanel does.
    for (VbControl* c : std::initializer_list<VbControl*> {
             ClaimantPossession, ClaimantPossessionSplit, OtherPossession, OtherPossessionSplit })
        c->setVisible(false);
    SplitFrame->setVisible(false);
    SplitFrame->setEnabled(false);

    ThirdFrame = b.frame("ThirdFrame", QString(), { 30, 765, 3960, 600 }, Frame1, false);
    SepHouseOption = b.option(
        "SepHouseOption", QStringLiteral("Parents Live in Separate Households"), { 60, 60, 3600, 240 }, ThirdFrame);
    SameHouseOption = b.option(
        "SameHouseOption", QStringLiteral("Parents Live in Same Household"), { 60, 300, 3600, 240 }, ThirdFrame);
    // Separate households is the value to fall back on, and SetNonparentPanel returns to it on
    // each call.
    SepHouseOption->setValue(true);
    SepHouseOption->setVisible(false);
    SameHouseOption->setVisible(false);
    ThirdFrame->setVisible(false);
    ThirdFrame->setEnabled(false);

    SharedCalc = b.button("SharedCalc", QStringLiteral("Calculate Parenting Time"), { 120, 2415, 2040, 360 }, Frame1);
    Estim = b.button("Estim", QStringLiteral("Overnight Estimator"), { 2220, 2415, 1680, 360 }, Frame1);
    Label29 = b.label("Label29", QStringLiteral("Case Number"), { 120, 2850, 1050, 210 }, Frame1);
    CaseNumber = b.text("CaseNumber", { 1200, 2820, 2700, 285 }, Frame1);
    // Set without running CheckOptions, so the visibility given to the panels above must already
    // be that of shared custody.
    SharedOption->setValue(true);
}

// Lays out the same column for either party: the claimant's at 4140 twips from the left, the other
// party's at 8070. Controls are first held in local variables and go into the party's own members
// at the end.
void Form1::buildParty(bool claimant)
{
    Builder b { this };
    // Chooses the control's name for the party. Form lookups and anything else keyed by control
    // name depend on these names, so the two must stay different.
    auto pick = [claimant](const char* c, const char* p) { return claimant ? c : p; };
    VbFrame* frame = b.frame(pick("Frame3", "Frame2"),
        claimant ? QStringLiteral("Claimant's Income And Tax Status") : QStringLiteral("Other's Income And Tax Status"),
        { claimant ? 4140.f : 8070.f, 0, 3870, 4680 });
    VbLabel* grossLabel = b.label(pick("Label7", "Label4"),
        claimant ? QStringLiteral("Yearly Gross Income of Claimant")
                 : QStringLiteral("Yearly Gross Income of Other Party"),
        { 120, 285, 2640, 210 }, frame);
    VbTextBox* gross = b.display(pick("ClaimGrossInc", "PayGrossInc"), { 2760, 255, 1050, 285 }, frame);
    VbButton* enter = b.button(pick("EnterClaimIncome", "EnterPayerIncome"),
        claimant ? QStringLiteral("Enter Claimant's Income and Deductions")
                 : QStringLiteral("Enter Other Party's Income and Deductions"),
        { 120, 600, 3690, 375 }, frame);
    // The borderless frames end with the boxes beside them, inside the
    // party frame's outline: reaching its edge they hid it there.
    VbFrame* status = b.frame(pick("Frame5", "Frame6"), QString(), { 60, 1005, 3750, 735 }, frame, false);
    VbOptionButton* single
        = b.option(pick("ClaimSingle", "PayerSingle"), QStringLiteral("Single"), { 60, 0, 1680, 240 }, status);
    VbOptionButton* head = b.option(
        pick("ClaimHeadHouse", "PayerHeadHouse"), QStringLiteral("Head of Household"), { 60, 240, 1680, 240 }, status);
    VbOptionButton* married = b.option(
        pick("ClaimMarried", "PayerMarried"), QStringLiteral("Married Filing Sep."), { 1800, 0, 1950, 240 }, status);
    VbOptionButton* mfj = b.option(
        pick("ClaimMFJ", "PayerMFJ"), QStringLiteral("Married Filing Jointly"), { 1800, 240, 1950, 240 }, status);
    VbCheckBox* itemized = b.check(
        pick("ClaimItemizedCheck", "PayerItemizedCheck"), QStringLiteral("Itemizes"), { 60, 480, 1680, 240 }, status);
    VbCheckBox* self = b.check(
        pick("ClaimSelfCheck", "PayerSelfCheck"), QStringLiteral("Self-employed"), { 1800, 480, 1950, 240 }, status);
    // Both boxes start ticked although they are hidden and disabled, so code that reads them gets
    // 1 without the user having a say.
    for (VbCheckBox* c : { itemized, self }) {
        c->setValue(1);
        c->setVisible(false);
        c->setEnabled(false);
    }
    VbLabel* exemptLabel = b.label(pick("Label1", "Label15"),
        claimant ? QStringLiteral("Total Number of State Tax Exemptions  (Including Claimant)")
                 : QStringLiteral("Total Number of State Tax Exemptions  (Including Other Party)"),
        { 120, 1770, 3000, 390 }, frame);
    // The other party's exemption box takes any length; the claimant's two characters.
    VbTextBox* exempt
        = b.text(pick("ClaimDependents", "PayerDependents"), { 3180, 1815, 630, 285 }, frame, claimant ? 2 : 0);
    VbLabel* under17Label = b.label(pick("Label9", "Label10"),
        QStringLiteral("Number of Children Under Age 17 at Year End Qualified for Fed Tax Credit"),
        { 120, 2190, 3000, 390 }, frame);
    VbTextBox* under17 = b.text(pick("ClaimDepend17", "PayerDepend17"), { 3180, 2235, 630, 285 }, frame, 2);
    VbLabel* stateLabel
        = b.label(pick("Label13", "Label14"), QStringLiteral("State Income Tax"), { 120, 2625, 1290, 210 }, frame);
    VbLabel* stateNote
        = b.label(pick("Label21", "Label22"), QStringLiteral("(or amount/year)"), { 1440, 2625, 1500, 210 }, frame);
    VbComboBox* stateCombo
        = add<VbComboBox>(CtlSpec { QString::fromLatin1(pick("ClaimStateTaxCombo", "PayerStateTaxCombo")), -1,
                              { 120, 2835, 2340, 300 }, 8.25f, false, frame },
            QStringList { kMichigan, kOtherState }, true);
    // Michigan is the starting choice, which is why the amount box beside it starts hidden;
    // StateTaxCombo_Click shows it for any other state.
    stateCombo->setText(kMichigan);
    VbTextBox* stateTax = b.text(pick("ClaimStateTax", "PayerStateTax"), { 2520, 2835, 1290, 285 }, frame);
    stateTax->setText(QStringLiteral("$0"));
    stateTax->setVisible(false);
    VbLabel* localLabel
        = b.label(pick("Label6", "Label24"), QStringLiteral("Local Income Tax"), { 120, 3165, 1290, 210 }, frame);
    VbLabel* localNote
        = b.label(pick("Label20", "Label23"), QStringLiteral("(or amount/year)"), { 1440, 3165, 1500, 210 }, frame);
    VbComboBox* localCombo
        = add<VbComboBox>(CtlSpec { QString::fromLatin1(pick("ClaimLocalTaxCombo", "PayerLocalTaxCombo")), -1,
                              { 120, 3375, 2340, 300 }, 8.25f, false, frame },
            CityTaxAreas(), true);
    // Starts as a non-listed area, so unlike the state tax the amount box beside it stays visible,
    // in line with what LocalTaxCombo_Click does for that entry.
    localCombo->setText(kNonListed);
    VbTextBox* localTax = b.text(pick("ClaimLocalTax", "PayerLocalTax"), { 2520, 3375, 1290, 285 }, frame);
    localTax->setText(QStringLiteral("$0"));
    VbFrame* family = b.frame(pick("Frame13", "Frame10"), QString(), { 60, 3705, 3750, 285 }, frame, false);
    VbCheckBox* second = b.check(pick("ClaimantSecondFamily", "PayerSecondFamily"),
        claimant ? QStringLiteral("Check if Claimant Has 2nd Family")
                 : QStringLiteral("Check if  Other Party Has 2nd Family"),
        { 60, 15, 3690, 255 }, family);
    VbLabel* secondLabel = b.label(pick("ClaimSecondLabel", "PayerSecondLabel"),
        QStringLiteral("Number of Other Biological or Adopted Minors (living in household or for whom the parent pays "
                       "support)"),
        { 120, 4005, 3060, 630 }, frame);
    // This box and the step child box below share one place on the window, so no more than one of
    // them may be visible at a time.
    VbTextBox* secondMinors
        = b.text(pick("ClaimantSecondMinors", "PayerSecondMinors"), { 3180, 4110, 630, 285 }, frame, 2);
    VbTextBox* stepChild = b.text(pick("ClaimantStepChild", "PayerStepChild"), { 3180, 4110, 630, 285 }, frame, 2);
    for (VbControl* c : std::initializer_list<VbControl*> { secondLabel, secondMinors, stepChild })
        c->setVisible(false);

    // Hands the local pointers to the members of the party just built. A control added above needs
    // a line in both branches, or the member of one party is left without its control.
    if (claimant) {
        Frame3 = frame, Label7 = grossLabel, ClaimGrossInc = gross, EnterClaimIncome = enter, Frame5 = status;
        ClaimSingle = single, ClaimHeadHouse = head, ClaimMarried = married, ClaimMFJ = mfj;
        ClaimItemizedCheck = itemized, ClaimSelfCheck = self, Label1 = exemptLabel, ClaimDependents = exempt;
        Label9 = under17Label, ClaimDepend17 = under17, Label13 = stateLabel, Label21 = stateNote;
        ClaimStateTaxCombo = stateCombo, ClaimStateTax = stateTax, Label6 = localLabel, Label20 = localNote;
        ClaimLocalTaxCombo = localCombo, ClaimLocalTax = localTax, Frame13 = family, ClaimantSecondFamily = second;
        ClaimSecondLabel = secondLabel, ClaimantSecondMinors = secondMinors, ClaimantStepChild = stepChild;
    } else {
        Frame2 = frame, Label4 = grossLabel, PayGrossInc = gross, EnterPayerIncome = enter, Frame6 = status;
        PayerSingle = single, PayerHeadHouse = head, PayerMarried = married, PayerMFJ = mfj;
        PayerItemizedCheck = itemized, PayerSelfCheck = self, Label15 = exemptLabel, PayerDependents = exempt;
        Label10 = under17Label, PayerDepend17 = under17, Label14 = stateLabel, Label22 = stateNote;
        PayerStateTaxCombo = stateCombo, PayerStateTax = stateTax, Label24 = localLabel, Label23 = localNote;
        PayerLocalTaxCombo = localCombo, PayerLocalTax = localTax, Frame10 = family, PayerSecondFamily = second;
        PayerSecondLabel = secondLabel, PayerSecondMinors = secondMinors, PayerStepChild = stepChild;
    }
}

void Form1::buildCare()
{
    Builder b { this };
    // The claimant's entries fill the left half and the other party's the right, with the
    // nonparent's frame laid over both.
    Frame9 = b.frame("Frame9", QStringLiteral("Child Care And Health Insurance"), { 4140, 4740, 7800, 1500 });
    const QString shareNote = QStringLiteral("(share of health insurance paid for children)");
    const QString creditCount = QStringLiteral("Number of Children Qualified for Day Care Tax Credit");
    ClaimDayCareLabel = b.label(
        "ClaimDayCareLabel", QStringLiteral("Claimant's Child Care Payments/Mo"), { 120, 270, 2730, 210 }, Frame9);
    ClaimDayCare = b.text("ClaimDayCare", { 2880, 240, 960, 285 }, Frame9);
    ClaimHealthCareLabel = b.label(
        "ClaimHealthCareLabel", QStringLiteral("Claimant's Insurance Payments/Mo"), { 120, 585, 2730, 210 }, Frame9);
    ClaimHealthCare = b.text("ClaimHealthCare", { 2880, 555, 960, 285 }, Frame9);
    ClaimHealthCareLabel2 = b.label("ClaimHealthCareLabel2", shareNote, { 120, 840, 3720, 195 }, Frame9);
    ClaimCareLabel = b.label("ClaimCareLabel", creditCount, { 120, 1035, 2730, 390 }, Frame9);
    ClaimNumCare = b.text("ClaimNumCare", { 2880, 1080, 960, 285 }, Frame9, 2);
    OtherDayCareLabel = b.label(
        "OtherDayCareLabel", QStringLiteral("Other's Child Care Payments/Mo"), { 3960, 270, 2730, 210 }, Frame9);
    OtherDayCare = b.text("OtherDayCare", { 6780, 240, 960, 285 }, Frame9);
    OtherHealthCareLabel = b.label(
        "OtherHealthCareLabel", QStringLiteral("Other's Insurance Payments/Mo"), { 3960, 585, 2730, 210 }, Frame9);
    OtherHealthCare = b.text("OtherHealthCare", { 6780, 555, 960, 285 }, Frame9);
    OtherHealthCareLabel2 = b.label("OtherHealthCareLabel2", shareNote, { 3960, 840, 3720, 195 }, Frame9);
    PayerCareLabel = b.label("PayerCareLabel", creditCount, { 3960, 1035, 2730, 390 }, Frame9);
    PayerNumCare = b.text("PayerNumCare", { 6780, 1080, 960, 285 }, Frame9, 2);

    // The nonparent custodian's entries take the place of the parents'.
    ThirdCareFrame = b.frame("ThirdCareFrame", QString(), { 60, 210, 7680, 1230 }, Frame9, false);
    ThirdHealthLabel1 = b.label("ThirdHealthLabel1", QStringLiteral("Nonparent's Insurance Payments/Mo"),
        { 60, 60, 2730, 210 }, ThirdCareFrame);
    ThirdHealthCare = b.text("ThirdHealthCare", { 2820, 30, 960, 285 }, ThirdCareFrame);
    ThirdHealthLabel2 = b.label("ThirdHealthLabel2", shareNote, { 60, 270, 3720, 210 }, ThirdCareFrame);
    ThirdDayCareLabel = b.label("ThirdDayCareLabel", QStringLiteral("Nonparent's Child Care Payments/Mo"),
        { 3900, 60, 2730, 210 }, ThirdCareFrame);
    ThirdDayCare = b.text("ThirdDayCare", { 6660, 30, 960, 285 }, ThirdCareFrame);
    ThirdNumLabel = b.label("ThirdNumLabel", QStringLiteral("Number of Children that Child Care is Paid for"),
        { 3900, 375, 2730, 390 }, ThirdCareFrame);
    ThirdNumCare = b.text("ThirdNumCare", { 6660, 420, 960, 285 }, ThirdCareFrame, 2);
    // Only the child care controls are hidden on their own; the insurance ones follow the frame.
    // Code that shows the frame therefore has to show these four by name, as HideChildSupportPanel
    // and SetNonparentPanel do.
    for (VbControl* c :
        std::initializer_list<VbControl*> { ThirdDayCareLabel, ThirdDayCare, ThirdNumLabel, ThirdNumCare })
        c->setVisible(false);
    ThirdCareFrame->setVisible(false);

    CharacterizationFrame
        = b.frame("CharacterizationFrame", QStringLiteral("Caregiver Characterization"), { 4140, 6300, 7800, 1020 });
    // None of the three is chosen at the start: the user has to make this statement, and
    // SetCaregiverOptions goes back to no choice as well.
    CharOption1 = b.option("CharOption1",
        QStringLiteral("The Claimant was the Primary Day To Day Caregiver of the Child(ren)."), { 120, 240, 7560, 240 },
        CharacterizationFrame);
    CharOption2 = b.option("CharOption2",
        QStringLiteral("Claimant Provided At Least Half the Daily Care of The Child(ren) for an Appreciable Time."),
        { 120, 480, 7560, 240 }, CharacterizationFrame);
    CharOption3 = b.option("CharOption3",
        QStringLiteral("The Other Parent was the Primary Day To Day Caregiver of the Child(ren)."),
        { 120, 720, 7560, 240 }, CharacterizationFrame);
}

void Form1::buildSupportAndAlimony()
{
    Builder b { this };
    Frame7 = b.frame("Frame7", QStringLiteral("Child Support"), { 60, 6480, 4020, 1830 });
    CSLabel = b.label("CSLabel", QStringLiteral("Child Support Payment Per Month including Supplements"),
        { 120, 240, 3780, 390 }, Frame7);
    Label26 = b.label("Label26", QStringLiteral("Claimant Pays"), { 120, 705, 1080, 210 }, Frame7);
    ChildSupport = b.text("ChildSupport", { 1230, 675, 1440, 285 }, Frame7);
    // This note and the second amount below it overlap. With the parents there is one amount whose
    // sign tells who pays; under nonparent custody each parent has an amount, and the note gives
    // way to Label27 and ChildSupport2.
    CSLabel2 = b.label("CSLabel2",
        QStringLiteral("(entry will be negative if claimant pays, rather than receives, child support)"),
        { 120, 990, 3780, 390 }, Frame7);
    Label27 = b.label("Label27", QStringLiteral("Other Pays"), { 120, 1035, 1080, 210 }, Frame7);
    ChildSupport2 = b.text("ChildSupport2", { 1230, 1005, 1440, 285 }, Frame7);
    for (VbControl* c : std::initializer_list<VbControl*> { Label26, Label27, ChildSupport2 })
        c->setVisible(false);
    ChildSupportButton
        = b.button("ChildSupportButton", QStringLiteral("Child Support Calculator "), { 120, 1410, 2070, 360 }, Frame7);
    ClearData = b.button("ClearData", QStringLiteral("Clear Data"), { 2250, 1410, 1650, 360 }, Frame7);

    Frame8 = b.frame("Frame8", QString(), { 4140, 7380, 7800, 450 }, nullptr, false);
    OptionTaxedToPayer
        = b.option("OptionTaxedToPayer", QStringLiteral("Alimony Taxable to Payer"), { 120, 90, 2250, 255 }, Frame8);
    OptionTaxedToPayee
        = b.option("OptionTaxedToPayee", QStringLiteral("Alimony Taxable to Payee"), { 2460, 90, 2250, 255 }, Frame8);
    AlimonyButton
        = b.button("AlimonyButton", QStringLiteral("Alimony Recommendation"), { 5220, 30, 2520, 390 }, Frame8);
    // Payer is the starting choice and is set before any handler is connected; choosing the payee
    // brings up a note on when that applies.
    OptionTaxedToPayer->setValue(true);

    // Stands in the alimony button's place while the window's image is printed.
    TradeMark = b.frame("TradeMark", QString(), { 9360, 7380, 2520, 450 });
    TradeMarkName
        = b.label("TradeMarkName", QStringLiteral("Tallyra 2026 (Michigan)"), { 60, 30, 2400, 195 }, TradeMark);
    TradeMarkVersion = b.label("TradeMarkVersion", QStringLiteral("Version 9.63"), { 60, 225, 2400, 195 }, TradeMark);
    TradeMarkName->setFontBold(true);
    TradeMark->setVisible(false);
}

void Form1::buildMenus()
{
    // The helpers only turn plain names into strings. A menu without a parent goes on the menu
    // bar, and one with a parent becomes a submenu, as FolderDefault does under Defaults.
    auto menu = [this](const char* name, const char* caption, VbMenu* parent = nullptr) {
        return addMenu(QString::fromLatin1(name), QString::fromLatin1(caption), parent);
    };
    auto item = [this](const char* name, const char* caption, VbMenu* parent) {
        return addMenuItem(QString::fromLatin1(name), QString::fromLatin1(caption), parent);
    };

    File = menu("File", "      File");
    Save = item("Save", "Save Client Data To File", File);
    // An item captioned with a lone dash is a dividing line. Its pointer is not kept, as there is
    // nothing to connect to it.
    item("Line2", "-", File);
    item("linlinliner", "-", File);
    Open = item("Open", "Open Client Data From File", File);
    item("line3", "-", File);
    item("Blank", "-", File);
    OpenUCSO = item("OpenUCSO",
        "Open Client Data File And Go Directly To The UCSO (without running a new child support calculation)", File);
    item("iamjustaline", "-", File);
    item("Blank2", "-", File);
    OpenUSSO = item("OpenUSSO",
        "Open Client Data File And Go Directly To The USSO (without running a new alimony calculation)", File);
    item("linlin", "-", File);
    item("notathing", "-", File);
    Quit = item("Quit", "Quit Program", File);

    Print = menu("Print", "     Print");
    PrintScreenImage = item("PrintScreenImage", "Print Screen Image", Print);
    item("line4", "-", Print);
    Print_Popup = item("Print_Popup", "Print Income Popup", Print);
    item("Liner49er", "-", Print);
    PrinterSetup = item("PrinterSetup", "Printer Setup", Print);

    SharedFormulaDefault = menu("SharedFormulaDefault", "      Shared Formula Default");
    Squared = item("Squared", "Use Sum Of Days Squared (NoLongerUsed)", SharedFormulaDefault);
    item("linnnnn", "-", SharedFormulaDefault);
    Cubed = item("Cubed", "Use Sum Of Days Cubed Shared Formula (Current MCSFM Default)", SharedFormulaDefault);
    // Both formula items are ticked but hidden and disabled, and so is their menu, so the user
    // cannot change them here.
    for (VbMenu* m : { Squared, Cubed }) {
        m->setChecked(true);
        m->setVisible(false);
        m->setEnabled(false);
    }
    SharedFormulaDefault->setVisible(false);
    SharedFormulaDefault->setEnabled(false);

    Defaults = menu("Defaults", "     Preparer Defaults");
    ChangeDefault = item("ChangeDefault", "Change Your Default Name And Office", Defaults);
    item("alineee", "-", Defaults);
    FolderDefault = menu("FolderDefault", "Change Default Folder Location For Saved Data", Defaults);
    LastLocation
        = item("LastLocation", "Always Open To The Last Location Where Program Data Files Were Saved", FolderDefault);
    item("Divider111", "-", FolderDefault);
    UserDefault = item(
        "UserDefault", "Always Open To A Default Location (Click Here To Enter) For Saving  Data Files", FolderDefault);
    // Neither folder choice is ticked while building; the handler connected to the opening of this
    // submenu runs before the user sees the items.
    LastLocation->setChecked(false);
    UserDefault->setChecked(false);
    item("Divideit", "-", Defaults);
    Colors = item("Colors", "Change Command Button Style And Colors", Defaults);
    item("justanotherline", "-", Defaults);
    Scaling = item("Scaling", "Program Display Scaling", Defaults);

    Tools = menu("Tools", "     Tools");
    DB = item("DB", "Defined Benefit Plan Calculator", Tools);
    item("linnnn", "-", Tools);
    FinCalc = item("FinCalc", "Financial Calculator", Tools);
    item("linelinerlin", "-", Tools);
    IRA = item("IRA", "72(t) IRA Withdrawal Calculator", Tools);
    item("line5", "-", Tools);
    AssetIndex = item("AssetIndex", "Asset Valuation Index", Tools);
    item("divideeer", "-", Tools);
    BV = item("BV", "Business Valuation Calculator", Tools);

    CSFormula = menu("CSFormula", "     CS Formula");
    Formula2021 = item("Formula2021", "Use The 2021 Formula", CSFormula);
    Formula2025 = item("Formula2025", "Use The 2025 Formula", CSFormula);
    // The 2021 item is hidden and disabled, the 2025 item only disabled, and the menu that holds
    // them is hidden as a whole.
    Formula2021->setVisible(false);
    Formula2021->setEnabled(false);
    Formula2025->setEnabled(false);
    CSFormula->setVisible(false);
    CSFormula->setEnabled(false);

    View = menu("View", "     Help");
    About = item("About", "Interactive Help", View);
    item("linnn", "-", View);
    UserManual = item("UserManual", "View or Print User Manual", View);
    item("justline", "-", View);
    MCSFM = item("MCSFM", "View the MCSFM", View);
    item("lineu", "-", View);
    MCSFMSup = item("MCSFMSup", "View the MCSFM Supplement", View);

    Links = menu("Links", "    Form Web Links");
    CC320 = item("CC320", "Verified Financial Information Form CC320 (Mi Courts Form Website)", Links);
    item("linelineline", "-", Links);
    VS = item("VS", "Verified Statement Form FOC23 (Mi Courts Form Website)", Links);
}

void Form1::connectHandlers()
{
    ChangeDefault->onClick([]() { ShowPreparerDefaults(); });
    // A line edit reports textChanged for texts set by code as well as for typing. The count
    // handlers therefore also run when another handler fills or clears the box, and they return at
    // once on an empty text, which keeps clearing a box from looping.
    QObject::connect(NumChild->edit(), &QLineEdit::textChanged, this, [this]() { NumChild_Change(); });
    QObject::connect(NumMinor->edit(), &QLineEdit::textChanged, this, [this]() { NumMinor_Change(); });
    SharedCalc->onClick([this]() { SharedCalc_Click(); });
    EdSkillsCommand->onClick([]() { ShowEducationTable(); });
    // The estimator was fitted at start-up; it opens beside the case window.
    Estim->onClick([]() {
        WithdrawScreenImage(Form17::ImageSource);
        forms().get<Form17>().Show();
    });

    for (VbOptionButton* o : { NoMinorOption, NonCustodialOption, CustodialOption, SharedOption, ThirdOption })
        o->onClick([this]() { CheckOptions(); });
    // The panel is brought up first and the claimant's entry checked after it, because the check
    // puts the focus into that box when it refuses the entry.
    SplitOption->onClick([this]() {
        CheckOptions();
        PossessionSplit_Change(true);
    });
    QObject::connect(
        ClaimantPossessionSplit->edit(), &QLineEdit::textChanged, this, [this]() { PossessionSplit_Change(true); });
    QObject::connect(
        OtherPossessionSplit->edit(), &QLineEdit::textChanged, this, [this]() { PossessionSplit_Change(false); });
    // The toggled signal comes for each change of state, so unticking also runs the handler, which
    // is what clears the counts.
    QObject::connect(ClaimantSecondFamily->box(), &QCheckBox::toggled, this, [this]() { SecondFamily_Click(true); });
    QObject::connect(PayerSecondFamily->box(), &QCheckBox::toggled, this, [this]() { SecondFamily_Click(false); });

    for (VbOptionButton* o : { MomOption, DadOption, SameSexOption })
        o->onClick([this]() { RoleOption_Click(); });
    OptionTaxedToPayee->onClick([this]() { OptionTaxedToPayee_Click(); });
    ChildSupportButton->onClick([this]() { ChildSupportButton_Click(); });
    // The argument names the party: 0 is the claimant and 1 the other party.
    EnterClaimIncome->onClick([]() { EnterPartyIncome(0); });
    EnterPayerIncome->onClick([]() { EnterPartyIncome(1); });
    AlimonyButton->onClick([this]() { AlimonyButton_Click(); });
    ClearData->onClick([this]() { ClearData_Click(); });
    Quit->onClick([this]() { Quit_Click(); });

    // A list choice and a typed text the user leaves both count; code's texts do not.
    ClaimLocalTaxCombo->onClick([this]() { ClaimLocalTaxCombo_Click(); });
    ClaimLocalTaxCombo->onEdited([this]() { ClaimLocalTaxCombo_Click(); });
    PayerLocalTaxCombo->onClick([this]() { PayerLocalTaxCombo_Click(); });
    PayerLocalTaxCombo->onEdited([this]() { PayerLocalTaxCombo_Click(); });
    ClaimStateTaxCombo->onClick([this]() { ClaimStateTaxCombo_Click(); });
    ClaimStateTaxCombo->onEdited([this]() { ClaimStateTaxCombo_Click(); });
    PayerStateTaxCombo->onClick([this]() { PayerStateTaxCombo_Click(); });
    PayerStateTaxCombo->onEdited([this]() { PayerStateTaxCombo_Click(); });
    // The leading colons are needed: inside the class the plain name means the menu item, not the
    // function that opens the document. The same holds for the two lines below.
    UserManual->onClick([]() { ::UserManual(); });
    MCSFM->onClick([]() { ::MCSFM(); });
    MCSFMSup->onClick([]() { ::MCSFMSup(); });
    Scaling->onClick([]() { OpenScalingDialog(); });
    About->onClick([]() { InteractiveHelp(); });
    AssetIndex->onClick([]() { AssetValuationIndex(); });
    CC320->onClick([]() { CourtFormCC320(); });
    VS->onClick([]() { CourtFormFOC23(); });
    DB->onClick([this]() { OpenCalculator(1, *this, QStringLiteral("Form7")); });
    FinCalc->onClick([this]() { OpenCalculator(1, *this, QStringLiteral("FormFin")); });
    BV->onClick([this]() { OpenCalculator(1, *this, QStringLiteral("Form21")); });
    IRA->onClick([this]() { OpenCalculator(1, *this, QStringLiteral("Form72t")); });
    Colors->onClick([]() { ShowButtonColorPicker(); });
    Save->onClick([]() { SaveCase(); });
    Open->onClick([]() { OpenCase(); });
    // Gives the order windows a way to save the case through a stored function, so they need not
    // know this window.
    orderLinks().saveCase = []() { SaveCase(); };
    // The function is looked up at the click and not now, so it may be set after this window is
    // built; while it is empty, the click does nothing.
    OpenUCSO->onClick([]() { if (const auto& open = orderLinks().openUCSO) open(); });
    OpenUSSO->onClick([]() { if (const auto& open = orderLinks().openUSSO) open(); });
    LastLocation->onClick([]() { LastLocation_Click(); });
    UserDefault->onClick([]() { UserDefault_Click(); });
    // Runs each time the submenu is about to open, so its state is brought up to date just before
    // it is seen.
    QObject::connect(FolderDefault->action()->menu(), &QMenu::aboutToShow, this, []() { ShowFileSaveDefault(); });
}

// Passes the text on to the free function of the same name, which changes it in place. Without the
// leading colons the method would call itself without end.
void Form1::RemoveCurrencyChars(QString& entry) { ::RemoveCurrencyChars(entry); }

// ---------------------------------------------------------------- parenting-time window

void Form1::LayOutChildFrames(int children)
{
    // A count of zero or less gives no layout, and the parenting window then keeps the frames it
    // had.
    const auto layout = ChildFrameLayoutFor(children);
    if (!layout)
        return;
    Form16& window = forms().get<Form16>();
    // All six frames are set each time, so going from four children to two also hides the third
    // and fourth.
    for (std::size_t i = 0; i < 6; ++i) {
        window.ShareFrame[i]->setCaption(layout->captions[i]);
        window.ShareFrame[i]->setVisible(layout->shown[i]);
    }
}

void Form1::ShowParentingWindowWithFocus()
{
    Form16& window = forms().get<Form16>();
    window.Show();
    // The focus goes to a box of the window, the one it last had or else its
    // first: given to the bare window, the keys typed next went nowhere.
    QWidget* box = window.focusWidget();
    // The window is shown before this, and the box that last had the focus is kept only if it can
    // still take keys. Otherwise the first tab stop is used, and the window itself only when there
    // is none.
    if (!window.takesKeys(box)) box = window.firstTabStop();
    if (box)
        box->setFocus(Qt::OtherFocusReason);
    else
        window.setFocus(Qt::OtherFocusReason);
}

void Form1::HideForAResult()
{
    Hide();
    // Uses find and tests the result, so a parenting window that is not there or not visible is
    // left alone instead of being fetched just to be closed.
    if (VbForm* parenting = forms().find(QString::fromLatin1(Form16::FormName)); parenting && parenting->isVisible())
        parenting->close();
}

void Form1::RecomputeParentingTiers()
{
    Form16& window = forms().get<Form16>();
    // Keep the three steps in this order. Both callers set the shared child count and lay out the
    // child frames before coming here.
    window.AssignTierVars();
    window.CalculateAvTime();
    window.CalculateTierTotal();
}

// ---------------------------------------------------------------- counts of children

void Form1::ShowRoleControls(bool show)
{
    for (VbControl* c : std::initializer_list<VbControl*> { ClaimLabel, MomOption, DadOption, SameSexOption })
        c->setVisible(show);
}

// Runs on each keystroke in the box for children born. Any count but zero opens the minor count
// and the role choice; zero closes them and puts the window into its no-minors state. An empty box
// is passed over, so nothing jumps while the user retypes the figure.
void Form1::NumChild_Change()
{
    if (NumChild->Text().isEmpty())
        return;
    bool roles;
    if (typed(NumChild) != 0) {
        NumMinorLabel->setEnabled(true);
        roles = true;
    } else {
        SetNoMinorsMode();
        HideChildSupportPanel();
        NumMinorLabel->setEnabled(false);
        // Clearing the box runs NumMinor_Change, which returns at once on the empty text.
        NumMinor->setText(QString());
        roles = false;
    }
    NumMinor->setEnabled(roles);
    ShowRoleControls(roles);
    // Comes last because it reads the custody options set above. With zero children it finds the
    // no-minors option chosen and the count at zero, and so hides the caregiver options too.
    CheckOptions();
}

// Checks the count of minors against the children born, picks the custody options that fit, and
// then passes the count on to the parenting window. It runs on each change of the text, also when
// code sets it.
void Form1::NumMinor_Change()
{
    if (NumMinor->Text().isEmpty())
        return;
    // With 2 children born, an entry of 3 is refused and the box emptied; that runs this handler
    // again, which stops at the empty text. An empty box for children born counts as 0, so any
    // minors are refused until it is filled.
    if (typed(NumChild) < typed(NumMinor)) {
        ShowMessage(
            QStringLiteral("Minor Children Can Not Exceed Number Of Children Born"), 0, QStringLiteral("Entry Error"));
        NumMinor->setText(QString());
        return;
    }
    const double minors = typed(NumMinor);
    bool roles;
    if (minors != 0) {
        // Nonparent custody is kept when it was already chosen; any other choice becomes shared
        // custody as soon as there are minors.
        if (!ThirdOption->Value())
            SharedOption->setValue(true);
        SetMinorsMode();
        // Has to follow SetMinorsMode, which enables this option; with minors entered it must not
        // be open to choice.
        NoMinorOption->setEnabled(false);
        roles = true;
    } else {
        SetNoMinorsMode();
        roles = false;
    }
    ShowRoleControls(roles);
    CheckOptions();
    // Without children born there is nothing to lay out, so the shared counts and the parenting
    // window stay as they are.
    if (NumChild->Text() == QStringLiteral("0") || NumChild->Text().isEmpty())
        return;
    auto& s = shared();
    if (minors > 0 && IsNumeric(NumMinor->Text()))
        s.MinorChildren = CIntHalfEven(minors);
    s.WorkingChildCount = s.MinorChildren;
    // The working count must be set before the frames are laid out from it, and the frames before
    // the times are worked out again.
    LayOutChildFrames(s.WorkingChildCount);
    RecomputeParentingTiers();
}

void Form1::SharedCalc_Click()
{
    // When the children born are "0", that zero is used in place of whatever the minors box holds,
    // so the button is refused in that case.
    const QString count = NumChild->Text() == QStringLiteral("0") ? QStringLiteral("0") : NumMinor->Text();
    const double value = Val(count);
    // Both tests are needed: Val reads the number a text starts with, so "2x" would pass as 2 if
    // IsNumeric did not refuse it.
    if (!(value > 0) || !IsNumeric(count)) {
        NumMinor->SetFocus();
        ui().beep();
        ShowMessage(
            QStringLiteral("Please Enter Number Of Children To Be Supported"), 0, QStringLiteral("Entry Error"));
        return;
    }
    auto& s = shared();
    s.MinorChildren = CIntHalfEven(value);
    s.WorkingChildCount = s.MinorChildren;
    // The frames are laid out before the window is shown, so it opens with the right number of
    // children.
    LayOutChildFrames(s.WorkingChildCount);
    forms().get<Form16>().Show(true);
    RecomputeParentingTiers();
    // Read only after the recalculation, so it takes the figure as the parenting window has just
    // left it.
    s.ClaimTimeShare = s.ClaimChildShare[6];
    CheckOptions();
}

// ---------------------------------------------------------------- panels

void Form1::ShowChildSupportPanel()
{
    // The counterpart of HideChildSupportPanel, but not its exact reverse: it shows the entries
    // without giving back the texts that hiding them cleared.
    ChildSupportButton->setEnabled(true);
    for (VbControl* c : std::initializer_list<VbControl*> { ChildSupport, CSLabel, CSLabel2, ClaimDayCare,
             ClaimHealthCare, OtherDayCare, OtherHealthCare, ClaimDayCareLabel, ClaimHealthCareLabel,
             ClaimHealthCareLabel2, OtherDayCareLabel, OtherHealthCareLabel, OtherHealthCareLabel2, ClaimCareLabel,
             PayerCareLabel, ClaimNumCare, PayerNumCare })
        c->setVisible(true);
    // The nonparent's entries lie over the parents', so they must go when the parents' are shown.
    for (VbControl* c : std::initializer_list<VbControl*> {
             ThirdCareFrame, ThirdDayCareLabel, ThirdNumLabel, ThirdDayCare, ThirdNumCare })
        c->setVisible(false);
    SharedCalc->setEnabled(true);
    Estim->setEnabled(true);
}

void Form1::HideChildSupportPanel()
{
    ChildSupportButton->setEnabled(false);
    for (VbControl* c : std::initializer_list<VbControl*> { ChildSupport, CSLabel, CSLabel2 })
        c->setVisible(false);
    // The support amounts are emptied, whereas the care and insurance amounts below are set to
    // "0". Hiding the panel thus drops what was typed, and showing it again does not bring it
    // back.
    ChildSupport->setText(QString());
    ChildSupport2->setText(QString());
    for (VbControl* c : std::initializer_list<VbControl*> { ClaimDayCare, ClaimHealthCare, OtherDayCare,
             OtherHealthCare, ClaimDayCareLabel, ClaimHealthCareLabel, ClaimHealthCareLabel2, OtherDayCareLabel,
             OtherHealthCareLabel, OtherHealthCareLabel2 })
        c->setVisible(false);
    for (VbTextBox* t : { ClaimDayCare, ClaimHealthCare, OtherDayCare, OtherHealthCare })
        t->setText(QStringLiteral("0"));
    for (VbControl* c :
        std::initializer_list<VbControl*> { ClaimCareLabel, PayerCareLabel, ClaimNumCare, PayerNumCare })
        c->setVisible(false);
    PayerNumCare->setText(QStringLiteral("0"));
    ClaimNumCare->setText(QStringLiteral("0"));
    // Leaves the nonparent's entries showing in the place of the parents'. Where they are not
    // wanted, CheckOptions calls HideNonparentPanel afterwards, so that call must not be moved
    // ahead of this one.
    for (VbControl* c : std::initializer_list<VbControl*> {
             ThirdCareFrame, ThirdDayCareLabel, ThirdNumLabel, ThirdDayCare, ThirdNumCare })
        c->setVisible(true);
    SharedCalc->setEnabled(false);
    Estim->setEnabled(false);
}

namespace {
// A panel: its frame enabled and shown with it, and the controls it shows.
void SetPanelShown(VbControl* frame, std::initializer_list<VbControl*> controls, bool shown)
{
    // The controls are switched one by one because they were hidden one by one while building; the
    // frame alone would not bring them back. Only the frame is enabled or disabled.
    frame->setEnabled(shown);
    frame->setVisible(shown);
    for (VbControl* c : controls)
        c->setVisible(shown);
}
}

void Form1::SetParentingTimePanel(bool shown)
{
    SetPanelShown(ShareFrame, { Label8, Label12, Label16, Label17, Label18, Label19, PayerPerCent,
        PercentOfTimeValue, ClaimDays, PayerDays }, shown);
    // The two buttons follow this panel only for the moment: the child support and nonparent
    // panels set them too, and the last call made decides.
    SharedCalc->setEnabled(shown);
    Estim->setEnabled(shown);
}

void Form1::HideParentingTimePanel() { SetParentingTimePanel(false); }

void Form1::ShowParentingTimePanel() { SetParentingTimePanel(true); }

void Form1::SetNonparentPanel(bool shown)
{
    ThirdFrame->setEnabled(shown);
    ThirdFrame->setVisible(shown);
    // Each call, whether showing or hiding, puts the household choice back to separate households.
    // Code that wants the other choice kept has to set it after the last call of CheckOptions.
    SameHouseOption->setValue(false);
    SepHouseOption->setValue(true);
    for (VbControl* c : std::initializer_list<VbControl*> { ThirdNumLabel, ThirdDayCareLabel, ThirdDayCare,
             ThirdNumCare, ThirdCareFrame, Label26, Label27, ChildSupport2 })
        c->setVisible(shown);
    // Works the opposite way to the panel: hiding it enables both buttons, even if an earlier step
    // had disabled them.
    SharedCalc->setEnabled(!shown);
    Estim->setEnabled(!shown);
}

void Form1::ShowNonparentPanel() { SetNonparentPanel(true); }

void Form1::HideNonparentPanel() { SetNonparentPanel(false); }

void Form1::ShowSplitPanel()
{
    SetPanelShown(SplitFrame, { OtherPossession, OtherPossessionSplit, ClaimantPossession, ClaimantPossessionSplit },
        true);
}

void Form1::HideSplitPanel()
{
    // The figures in the two boxes stay when the panel is hidden; PossessionSplit_Change pays them
    // no heed while split custody is not chosen.
    SetPanelShown(SplitFrame, { OtherPossession, OtherPossessionSplit, ClaimantPossession, ClaimantPossessionSplit },
        false);
}

void Form1::SetCaregiverOptions(bool shown)
{
    for (VbOptionButton* o : { CharOption1, CharOption2, CharOption3 }) {
        o->setVisible(shown);
        // The choice is cleared when showing as well as when hiding, so each pass of CheckOptions
        // drops it. A stored choice has to be set after the last such pass.
        o->setValue(false);
    }
    // The frame is only enabled or disabled and stays visible, so its caption and outline remain
    // when the options are hidden.
    CharacterizationFrame->setEnabled(shown);
}

void Form1::ShowCaregiverOptions() { SetCaregiverOptions(true); }

void Form1::HideCaregiverOptions() { SetCaregiverOptions(false); }

void Form1::SetNoMinorsMode()
{
    NoMinorOption->setEnabled(true);
    NoMinorOption->setValue(true);
    // The other options are disabled here, not cleared. CheckOptions looks at the no-minors option
    // first, so that one wins all the same.
    for (VbOptionButton* o : { CustodialOption, SplitOption, SharedOption, NonCustodialOption, ThirdOption })
        o->setEnabled(false);
    SharedCalc->setEnabled(false);
    Estim->setEnabled(false);
}

void Form1::SetMinorsMode()
{
    NoMinorOption->setEnabled(true);
    // Takes back only the no-minors choice and puts no other in its place; NumMinor_Change picks
    // shared custody before it calls this.
    NoMinorOption->setValue(false);
    for (VbOptionButton* o : { CustodialOption, SplitOption, SharedOption, NonCustodialOption, ThirdOption })
        o->setEnabled(true);
    SharedCalc->setEnabled(true);
    Estim->setEnabled(true);
}

// Brings all panels in line with the chosen custody option, the first one that is set in the order
// tested. The helpers overlap: several switch the same buttons and care entries, so within each
// branch the last call decides, and reordering the calls changes what the user sees. It is meant
// to be called after any change to the options or counts, and may be called again at will, though
// it clears the caregiver choice each time.
void Form1::CheckOptions()
{
    if (NoMinorOption->Value()) {
        HideParentingTimePanel();
        HideSplitPanel();
        ShowCaregiverOptions();
        HideChildSupportPanel();
        HideNonparentPanel();
        // HideNonparentPanel has just enabled these two buttons, so they have to be disabled after
        // it and not before.
        SharedCalc->setEnabled(false);
        Estim->setEnabled(false);
    } else if (NonCustodialOption->Value() || CustodialOption->Value()) {
        HideParentingTimePanel();
        HideSplitPanel();
        ShowCaregiverOptions();
        ShowChildSupportPanel();
        // Besides hiding the nonparent's entries, this takes away the second support amount and
        // its labels, leaving the single signed amount that ShowChildSupportPanel has shown.
        HideNonparentPanel();
    } else if (SharedOption->Value()) {
        ShowParentingTimePanel();
        HideSplitPanel();
        ShowCaregiverOptions();
        ShowChildSupportPanel();
        HideNonparentPanel();
    } else if (SplitOption->Value()) {
        ShowSplitPanel();
        HideParentingTimePanel();
        ShowCaregiverOptions();
        ShowChildSupportPanel();
        HideNonparentPanel();
    } else if (ThirdOption->Value()) {
        ShowNonparentPanel();
        HideParentingTimePanel();
        HideSplitPanel();
        ShowCaregiverOptions();
        HideChildSupportPanel();
        ShowNonparentPanel();
        // HideChildSupportPanel has disabled the button and hidden the first amount along with the
        // parents' entries. Nonparent custody still needs both, so they are brought back after it.
        ChildSupportButton->setEnabled(true);
        ChildSupportButton->setBackColor(VbColor(12632319));
        ChildSupport->setVisible(true);
    } else {
        // With no option set, the window shows what it shows for a custodial or non-custodial
        // claimant.
        ShowCaregiverOptions();
        HideParentingTimePanel();
        HideSplitPanel();
        ShowChildSupportPanel();
        HideNonparentPanel();
    }
    // Goes further than the no-minors branch above when no children were born at all: the
    // caregiver options go too. With 2 children born and no minors left, this block is passed over
    // and the caregiver options stay.
    if (NoMinorOption->Value() && typed(NumChild) == 0) {
        HideParentingTimePanel();
        HideSplitPanel();
        HideCaregiverOptions();
        HideChildSupportPanel();
        HideNonparentPanel();
        SharedCalc->setEnabled(false);
        Estim->setEnabled(false);
    }
}

// Refuses a split that hands out more children than there are minors. The argument tells which box
// to check and, if need be, to empty; the sum takes in both.
void Form1::PossessionSplit_Change(bool claimantBox)
{
    if (!SplitOption->Value())
        return;
    VbTextBox* box = claimantBox ? ClaimantPossessionSplit : OtherPossessionSplit;
    const QString text = box->Text();
    // An empty box is also what the clearing at the end leaves, so this return ends the second run
    // that the clearing sets off. A lone Escape character is passed over in the same way.
    if (text.isEmpty() || text == QString(QChar(27)))
        return;
    const double sum = typed(ClaimantPossessionSplit) + typed(OtherPossessionSplit);
    const double minors = typed(NumMinor);
    // With 3 minors, 2 and 1 are accepted, while 2 and 2 make 4 and are refused. A sum below the
    // number of minors passes, because the second box still counts as 0 while the first is being
    // filled.
    if (minors >= sum && IsNumeric(text))
        return;
    box->SetFocus();
    ShowMessage(claimantBox
            ? QStringLiteral(
                "The Combined Number Of Children In Each Parent's Possession Is Greater Than The Number Of "
                "Minors, Or The Entry Is Not Numeric - Please ReEnter The Split Custody")
            : QStringLiteral(
                "The Combined Number Of Children In Each Parent's Possession Is Greater Than The Number Of "
                "Minors, Or The Entry Is Not Numeric  - Please ReEnter The Split Custody"),
        0, QStringLiteral("Entry Error"));
    box->setText(QString());
}

void Form1::SecondFamily_Click(bool claimant)
{
    VbCheckBox* check = claimant ? ClaimantSecondFamily : PayerSecondFamily;
    VbTextBox* minors = claimant ? ClaimantSecondMinors : PayerSecondMinors;
    VbLabel* label = claimant ? ClaimSecondLabel : PayerSecondLabel;
    VbTextBox* step = claimant ? ClaimantStepChild : PayerStepChild;
    if (check->Value() == 1) {
        minors->setVisible(true);
        label->setVisible(true);
    } else {
        // Unticking clears the counts as well as hiding them, so a family that no longer applies
        // leaves no number behind. The step child box is only ever hidden here, as it shares its
        // place with the count of other minors.
        minors->setVisible(false);
        label->setVisible(false);
        step->setVisible(false);
        minors->setText(QString());
        step->setText(QString());
    }
}

// ---------------------------------------------------------------- roles and tax areas

void Form1::RoleOption_Click()
{
    auto& s = shared();
    // Sets both names and the two "To" labels built from them together, so they cannot fall out of
    // step: with Mother chosen, the claimant's label reads "To Mother" and the other party's "To
    // Father".
    auto set = [&s](const char* claim, const char* payer) {
        s.ClaimParentLabel = QString::fromLatin1(claim);
        s.PayerParentLabel = QString::fromLatin1(payer);
        s.ClaimPaidToLabel = QStringLiteral("To ") + s.ClaimParentLabel;
        s.PayerPaidToLabel = QStringLiteral("To ") + s.PayerParentLabel;
    };
    // If none of the three is chosen, the labels keep the values they had.
    if (MomOption->Value())
        set("Mother", "Father");
    else if (DadOption->Value())
        set("Father", "Mother");
    else if (SameSexOption->Value())
        set("Parent 1", "Parent 2");
}

void Form1::LocalTaxCombo_Click(bool claimant)
{
    VbComboBox* combo = claimant ? ClaimLocalTaxCombo : PayerLocalTaxCombo;
    VbTextBox* box = claimant ? ClaimLocalTax : PayerLocalTax;
    // A reference into the shared values, so assigning to it below stores the party's code
    // directly.
    QString& code = claimant ? shared().ClaimLocalTaxCode : shared().PayerLocalTaxCode;
    // Brings the text to the list's spelling before the lookup. "detroit nonresident" becomes
    // "Detroit Non-Res" in the combo, the claimant's code becomes "2NR", and the amount box is
    // hidden.
    const QString text = TakeListEntry(combo, CityTaxAreas());
    const auto listed = CityTaxCode(text, claimant);
    if (!listed) {
        // A place the list lacks is a non-listed area: its typed tax shows and
        // counts, and an amount already typed stays.
        box->setVisible(true);
        box->setEnabled(true);
        code = QStringLiteral("Other");
    } else if (text == kNonListed) {
        box->setVisible(true);
        // Choosing the non-listed entry itself starts the amount afresh, whereas a typed place
        // that the list lacks keeps it.
        box->setText(QStringLiteral("$0"));
        box->setEnabled(true);
        code = *listed;
    } else {
        // A listed city is taxed by its class code, so no amount is asked for. The box is only
        // hidden and its text is not touched.
        box->setVisible(false);
        code = *listed;
    }
}

void Form1::StateTaxCombo_Click(bool claimant)
{
    VbComboBox* combo = claimant ? ClaimStateTaxCombo : PayerStateTaxCombo;
    VbTextBox* box = claimant ? ClaimStateTax : PayerStateTax;
    // Michigan alone hides and empties the amount. Any other text, including a state typed by
    // name, counts as another state and starts the amount at "$0", so the amount has to be typed
    // after the state.
    if (TakeListEntry(combo, { kMichigan, kOtherState }) == kMichigan) {
        box->setVisible(false);
        box->setText(QString());
    } else {
        box->setVisible(true);
        box->setText(QStringLiteral("$0"));
    }
}

void Form1::ClaimLocalTaxCombo_Click() { LocalTaxCombo_Click(true); }
void Form1::PayerLocalTaxCombo_Click() { LocalTaxCombo_Click(false); }
void Form1::ClaimStateTaxCombo_Click() { StateTaxCombo_Click(true); }
void Form1::PayerStateTaxCombo_Click() { StateTaxCombo_Click(false); }

void Form1::OptionTaxedToPayee_Click()
{
    // Only informs: the option stays as the user set it, and no shared value changes here.
    ShowMessage(QStringLiteral(
                    "NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments "
                    "are not tax deductible for the payer and thus are not taxable income for the payee. Select this "
                    "option only if you want an alimony recommendation under prior tax law or want to modify an "
                    "existing order where alimony was taxable to the payee and an income deduction to the payer."),
        0, QStringLiteral("Entry Information"));
}
