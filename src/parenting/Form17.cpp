/*
 * Builds the overnight estimator window, in which a user enters weeks and nights for the school
 * year, Christmas, the school breaks, summer and other nights. The calculate button gathers the
 * boxes and options into an OvernightEntries, hands it to EstimateOvernights and shows either the
 * total or an error message. Printing paints the window white for a screen image and
 * MakeForm17Grey restores it, both working from the list in imageSurfaces. Closing hides the
 * window instead of unloading it, so the entries last from one showing to the next.
 */
#include "parenting/Form17.h"

#include "app/Box.h"
#include "parenting/FixedWidth.h"
#include "reports/ScreenImage.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "ui/Ui.h"

// Positions are in twips and, for a control given a parent frame, count from that frame's corner.
// Each frame therefore has to exist before the controls inside it are made.
Form17::Form17() : VbForm(QStringLiteral("Form17"))
{
    setDesign(0, 0, 10080, 7545);
    centred = true;
    setCaption(QStringLiteral("Overnight Count Organizer/Estimator"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    closeOnEscape();

    auto frame = [this](const char* name, const char* caption, TwipsRect r) {
        return add<VbFrame>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, true}, QString::fromLatin1(caption));
    };
    auto label = [this](const char* name, VbControl* in, const char* caption, TwipsRect r) {
        return add<VbLabel>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, false, in}, QString::fromLatin1(caption));
    };
    auto text = [this](const char* name, VbControl* in, const char* initial, TwipsRect r) {
        auto* t = add<VbTextBox>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, false, in}, QString::fromLatin1(initial));
        // White marks the boxes to fill in. TotalNights is made by the same helper and gets its
        // own colour afterwards.
        t->setBackColor(Colors::White);
        return t;
    };
    auto option = [this](const char* name, VbControl* in, const char* caption, TwipsRect r) {
        return add<VbOptionButton>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, false, in}, QString::fromLatin1(caption));
    };
    // The layout has two columns of width W with gaps of 120: the left one ends at 120 + 4800 =
    // 4920, the right one runs from 5040 to 9840, where Frame7 (120 + 9720) ends as well. The 5040
    // and 9720 are literals, so a new W has to be carried into them by hand.
    constexpr float W = 4800, boxW = 600, boxH = 285, labelLeft = 960, labelW = 3720;

    Frame1 = frame("Frame1", "School Year ", {120, 120, W, 1920});
    // The starting weeks, 37 + 2 + 2 + 11 = 52, add up to the year that EstimateOvernights insists
    // on. The same four numbers are the fallbacks in OvernightCalc_Click and the values in
    // Clear_Click, so a change has to be made in all three places.
    SchoolWeeks = text("SchoolWeeks", Frame1, "37", {240, 480, boxW, boxH});
    Label1 = label("Label1", Frame1, " Number of Weeks in School Year (Typically 37 Wks)", {labelLeft, 450, labelW, 420});
    SchoolNights = text("SchoolNights", Frame1, "", {240, 1140, boxW, boxH});
    Label2 = label("Label2", Frame1, " Number of Overnights Per Two-Week School Period", {labelLeft, 1110, labelW, 420});

    Frame2 = frame("Frame2", "Christmas Vacation", {5040, 120, W, 1920});
    XMassWeeks = text("XMassWeeks", Frame2, "2", {240, 360, boxW, boxH});
    Label3 = label("Label3", Frame2, "Number of Weeks of XMas Vacation (Typically 2 Wks)", {labelLeft, 330, labelW, 420});
    XMassCon = option("XMassCon", Frame2, "Continuation of School Year Schedule", {240, 870, 4400, 285});
    XMassHalf = option("XMassHalf", Frame2, "Vacation Period Is Split Into Halves", {240, 1170, 4400, 285});
    XMassOther = option("XMassOther", Frame2, "Other (Enter Number of Overnights)", {240, 1470, 3000, 285});
    XMassNights = text("XMassNights", Frame2, "", {3360, 1470, boxW, boxH});

    Frame3 = frame("Frame3", "Mid-Winter and/or Spring Break", {120, 2160, W, 2460});
    BreakWeeks = text("BreakWeeks", Frame3, "2", {240, 360, boxW, boxH});
    Label4 = label("Label4", Frame3, "Number of Weeks of School Breaks (Typically 2 Wks)", {labelLeft, 330, labelW, 420});
    BreakCon = option("BreakCon", Frame3, "Continuation of School Year Schedule", {240, 1020, 4400, 285});
    BreakHalf = option("BreakHalf", Frame3, "Vacation Period Is Split Into Halves", {240, 1440, 4400, 285});
    BreakOther = option("BreakOther", Frame3, "Other (Enter Number of Overnights)", {240, 1860, 3000, 285});
    BreakNights = text("BreakNights", Frame3, "", {3360, 1860, boxW, boxH});

    Frame4 = frame("Frame4", "Summer Vacation", {5040, 2160, W, 2460});
    SummerWeeks = text("SummerWeeks", Frame4, "11", {240, 360, boxW, boxH});
    Label5 = label("Label5", Frame4, "Number of Weeks of Summer Vacation (Typically 11 Wks)", {labelLeft, 330, labelW, 420});
    SummerCon = option("SummerCon", Frame4, "Continuation of School Year Schedule", {240, 870, 4400, 285});
    SummerConPlus = option("SummerConPlus", Frame4, "Continuation of School Year Schedule But With ", {240, 1140, 4440, 285});
    SummerConWeeks = text("SummerConWeeks", Frame4, "", {540, 1440, 480, boxH});
    Label6 = label("Label6", Frame4, "Uninterrupted Week(s) With Each Parent   ", {1080, 1470, 3600, 240});
    SummerHalf = option("SummerHalf", Frame4, "Vacation Period Is Split Into Halves", {240, 1800, 4400, 285});
    SummerOther = option("SummerOther", Frame4, "Other (Enter Number of Overnights)", {240, 2100, 3000, 285});
    SummerNights = text("SummerNights", Frame4, "", {3360, 2100, boxW, boxH});

    Frame5 = frame("Frame5", "Other Overnights", {120, 4740, W, 900});
    // Starts at 0 and not empty, because EstimateOvernights refuses an empty box here while a 0
    // passes.
    OtherNights = text("OtherNights", Frame5, "0", {240, 420, boxW, boxH});
    Label7 = label("Label7", Frame5, "Number of Other Overnights Not Indicated Above", {labelLeft, 450, labelW, 240});

    Frame6 = frame("Frame6", "Total Overnights ", {5040, 4740, W, 900});
    TotalNights = text("TotalNights", Frame6, "", {240, 420, 840, boxH});
    // Locked against typing: OvernightCalc_Click writes the text, Clear_Click empties it, and it
    // is not read as an entry.
    TotalNights->setLocked(true);
    TotalNights->setBackColor(VbColor(0xFFFFC0u));
    Label8 = label("Label8", Frame6, "Total Overnights Based on Above Schedule", {1200, 450, 3480, 240});

    Frame7 = frame("Frame7", "", {120, 5760, 9720, 900});
    Clear = add<VbButton>(CtlSpec{QStringLiteral("Clear"), -1, {2280, 240, 2400, 540}, 8.25f, false, Frame7},
        QStringLiteral("Clear Data"));
    OvernightCalc = add<VbButton>(CtlSpec{QStringLiteral("OvernightCalc"), -1, {5040, 240, 2400, 540}, 8.25f, false, Frame7},
        QStringLiteral("Calculate Total Overnights"));

    PrintMenu = addMenu(QStringLiteral("PrintMenu"), QStringLiteral("Print"));
    PrintImage = addMenuItem(QStringLiteral("PrintImage"), QStringLiteral("Print Screen Image"), PrintMenu);

    // Each choice clears the boxes it does not use, so that a leftover number
    // cannot trip the later checks.
    XMassCon->onClick([this]() { XMassNights->setText(QString()); });
    // EstimateOvernights checks the nights box whatever option is chosen. With 2 weeks of vacation
    // a forgotten 20 would be refused as more than 14, although the halves option does not use the
    // number.
    XMassHalf->onClick([this]() { XMassNights->setText(QString()); });
    BreakCon->onClick([this]() { BreakNights->setText(QString()); });
    BreakHalf->onClick([this]() { BreakNights->setText(QString()); });
    SummerCon->onClick([this]() {
        SummerConWeeks->setText(QString());
        SummerNights->setText(QString());
    });
    SummerHalf->onClick([this]() {
        SummerConWeeks->setText(QString());
        SummerNights->setText(QString());
    });
    // This option works with the uninterrupted weeks, so only the nights are emptied. SummerOther
    // is the reverse case: it keeps the nights and empties the weeks.
    SummerConPlus->onClick([this]() { SummerNights->setText(QString()); });
    SummerOther->onClick([this]() { SummerConWeeks->setText(QString()); });

    OvernightCalc->onClick([this]() { OvernightCalc_Click(); });
    Clear->onClick([this]() { Clear_Click(); });
    PrintImage->onClick([this]() { PrintImage_Click(); });

    // The image window gives the estimator back through its restore method.
    RegisterScreenImageSource({ImageSource, QString::fromLatin1(FormName), {}, false,
        [](VbForm& f) { static_cast<Form17&>(f).MakeForm17Grey(); }});
}

// The steps that ready the window go along as a callback. Whatever it hides or paints has to be
// undone in MakeForm17Grey, which the constructor registers as the restore step under the same
// ImageSource; a control hidden only here would stay hidden after printing.
void Form17::PrintImage_Click()
{
    SendScreenImage(*this, ImageSource, [this]() {
        Clear->setVisible(false);
        OvernightCalc->setVisible(false);
        SetBackColors(imageSurfaces(), Colors::White);
    });
}

// Turns the box named by an outcome into its control. None gives a null pointer, which the caller
// must test before setting the focus. The switch has no default, so a compiler can warn when a new
// OvernightBox value is not handled.
VbTextBox* Form17::box(OvernightBox b) const
{
    switch (b) {
    case OvernightBox::SchoolWeeks: return SchoolWeeks;
    case OvernightBox::SchoolNights: return SchoolNights;
    case OvernightBox::XMassWeeks: return XMassWeeks;
    case OvernightBox::XMassNights: return XMassNights;
    case OvernightBox::BreakWeeks: return BreakWeeks;
    case OvernightBox::BreakNights: return BreakNights;
    case OvernightBox::SummerWeeks: return SummerWeeks;
    case OvernightBox::SummerConWeeks: return SummerConWeeks;
    case OvernightBox::SummerNights: return SummerNights;
    case OvernightBox::OtherNights: return OtherNights;
    case OvernightBox::None: break;
    }
    return nullptr;
}

// Reads all the boxes before anything is judged, so unreadable text is replaced in each of them
// even when an early check then refuses the entries. The checks themselves belong to
// EstimateOvernights.
void Form17::OvernightCalc_Click()
{
    OvernightEntries e;
    // Reads one box; a weeks box without a number shows its default again,
    // any other is emptied.
    auto read = [](VbTextBox* b, std::optional<double> weeksDefault, double& value, bool* empty) {
        const OvernightEntry entry = ReadOvernightEntry(b->Text(), weeksDefault);
        // Text that reads as a number stays exactly as typed. Otherwise "abc" in SchoolWeeks
        // becomes 37, while in SchoolNights it becomes an empty box that counts as 0.
        if (entry.rewrite) b->setText(entry.shownText);
        value = entry.value;
        // The weeks boxes pass a null pointer here: they fall back to a default and so are never
        // reported empty.
        if (empty) *empty = entry.empty;
    };
    read(SchoolWeeks, 37.0, e.schoolWeeks, nullptr);
    read(SchoolNights, std::nullopt, e.schoolNights, &e.schoolNightsEmpty);
    read(BreakWeeks, 2.0, e.breakWeeks, nullptr);
    read(BreakNights, std::nullopt, e.breakNights, &e.breakNightsEmpty);
    read(XMassWeeks, 2.0, e.xmassWeeks, nullptr);
    read(XMassNights, std::nullopt, e.xmassNights, &e.xmassNightsEmpty);
    read(SummerWeeks, 11.0, e.summerWeeks, nullptr);
    bool conWeeksEmpty = false;
    read(SummerConWeeks, std::nullopt, e.summerConWeeks, &conWeeksEmpty);
    read(SummerNights, std::nullopt, e.summerNights, &e.summerNightsEmpty);
    read(OtherNights, std::nullopt, e.otherNights, &e.otherNightsEmpty);

    // The first chosen button decides. With no button chosen the result is None, which
    // EstimateOvernights refuses by asking for an option.
    e.xmass = XMassCon->Value() ? HolidayChoice::Continuation
        : XMassHalf->Value()    ? HolidayChoice::Halves
        : XMassOther->Value()   ? HolidayChoice::Other
                                : HolidayChoice::None;
    e.breaks = BreakCon->Value() ? HolidayChoice::Continuation
        : BreakHalf->Value()     ? HolidayChoice::Halves
        : BreakOther->Value()    ? HolidayChoice::Other
                                 : HolidayChoice::None;
    e.summer = SummerCon->Value() ? SummerChoice::Continuation
        : SummerConPlus->Value()  ? SummerChoice::ContinuationPlus
        : SummerHalf->Value()     ? SummerChoice::Halves
        : SummerOther->Value()    ? SummerChoice::Other
                                  : SummerChoice::None;

    const OvernightOutcome o = EstimateOvernights(e);
    if (!o.ok) {
        if (o.beep) ui().beep();
        ShowMessage(o.message, 0, QStringLiteral("Entry Error"));
        // Some refusals, such as a missing option, name no box. box() then returns null and the
        // focus is left alone.
        if (VbTextBox* b = box(o.focus)) b->SetFocus();
        return;
    }
    // Shown with one decimal place. For example, 4 nights per two weeks continued through the
    // whole year with no other nights gives 74 + 4 + 4 + 22 = 104.
    TotalNights->setText(FormatNumber(o.total, QStringLiteral("###.0")));
}

// Puts back the values the constructor starts with, so the weeks again add up to 52 and a new
// calculation needs only the nights and options.
void Form17::Clear_Click()
{
    SchoolWeeks->setText(QStringLiteral("37"));
    SchoolNights->setText(QString());
    XMassWeeks->setText(QStringLiteral("2"));
    XMassNights->setText(QString());
    ClearOptionGroup({XMassCon, XMassHalf, XMassOther});
    BreakWeeks->setText(QStringLiteral("2"));
    BreakNights->setText(QString());
    ClearOptionGroup({BreakCon, BreakHalf, BreakOther});
    SummerWeeks->setText(QStringLiteral("11"));
    SummerNights->setText(QString());
    SummerConWeeks->setText(QString());
    ClearOptionGroup({SummerCon, SummerConPlus, SummerHalf, SummerOther});
    // An empty text here would make the next calculation fail, so the box goes back to 0 and not
    // to nothing.
    OtherNights->setText(QStringLiteral("0"));
    TotalNights->setText(QString());
}

// The same list serves for painting white and for painting back, so a control added here is
// covered both ways. Text boxes are left out and keep their own colours; the two buttons are
// hidden instead of painted.
std::vector<VbControl*> Form17::imageSurfaces() const
{
    return {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, XMassCon, XMassHalf, XMassOther, BreakCon,
        BreakHalf, BreakOther, SummerCon, SummerConPlus, SummerHalf, SummerOther, Frame1, Frame2, Frame3, Frame4,
        Frame5, Frame6, Frame7};
}

// Reverses PrintImage_Click: both buttons return and each surface painted white takes the shared
// form colour.
void Form17::MakeForm17Grey()
{
    Clear->setVisible(true);
    OvernightCalc->setVisible(true);
    SetBackColors(imageSurfaces(), shared().FormGreyColor);
}

void Form17::Form_Activate()
{
    // 10080 is the design width given to setDesign in the constructor. Here and in Form_Resize it
    // has to stay equal to that, and both handlers pass the same settling_ member.
    KeepNormalWidth(*this, 10080, settling_);
}

void Form17::Form_Resize()
{
    KeepNormalWidth(*this, 10080, settling_);
}

// Setting cancel stops the unload whatever its cause, so the form and its entries stay in memory
// and are merely hidden.
void Form17::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)unloadMode;
    cancel = 1;
    Hide();
    setWindowState(State::Maximized);
}
