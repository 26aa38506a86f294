/*
 * Builds one party's income window and keeps its boxes, its stored amounts and the case window in
 * step. A twin table supplies the texts, names and positions that differ between the two parties,
 * and values_ reaches the amounts kept for the party. AddIncomeVars redraws a column with its
 * totals, and AssignDeductVars takes the deductions and passes them on. Income items and formula
 * deductions are held in the period ticked in the menu, the other boxes are yearly. A period
 * change therefore refreshes first and scales afterwards, and closing hides the window.
 */
#include "income/IncomeForm.h"

#include "app/Form1.h"
#include "calculators/WholeFigures.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/TabPaint.h"
#include "income/Form23.h"
#include "income/IncomeDialogs.h"
#include "income/IncomeTwin.h"
#include "pension_business/PartyWindows.h"
#include "tax/TaxRunWindows.h"
#include "ui/AmountBox.h"

#include <cmath>
#include <functional>

namespace {
// Used for the income items and their totals, and for the deductions after a period change. The
// whole pattern serves the deductions as AssignDeductBoxes redraws them and the gross income on
// the case window.
const QString kItemPattern = QStringLiteral("$ ###,###.#0");
const QString kWholePattern = QStringLiteral("$ ###,##0");

using I = IncomeItem;
using D = FormulaDeduction;
using Y = YearlyBox;

// Page 0 rows from the top, with the number of their caption label.
const std::array<IncomeItem, IncomeItemCount> kDisplayRows = {I::Earned, I::Tips, I::OT, I::EarnedExempt, I::Self,
    I::ST, I::LT, I::Military, I::TotalPension, I::FedOnly, I::StOnly, I::Free, I::SS, I::SSChild, I::PriorMaint};
// Matched to kDisplayRows by position, so the two lists must be changed together: position 4 is
// the business row with label 3, position 6 the LT row with label 6. ShiftIncomeColumns finds the
// labels again through these numbers.
const std::array<int, IncomeItemCount> kRowLabelNumbers = {1, 21, 22, 2, 3, 5, 6, 4, 7, 19, 8, 9, 10, 18, 11};

// Page 3 rows: the party's box, the new spouse's (if any), the caption's number.
struct DeductionRow {
    FormulaDeduction party;
    int spouse; // a FormulaDeduction, or -1
    int label;
};
// Row r also picks deductionTops[r] and deductionCaptions[r] of the twin, so a new order here
// needs the same order there. With the row labels of page 0 these numbers fill 1 to 22 without a
// gap, which is the range ShiftIncomeColumns walks through.
const std::array<DeductionRow, 7> kDeductionRows = {{{D::PriorChildSupport, -1, 12}, {D::PriorHealth, -1, 14},
    {D::LifeIns, -1, 15}, {D::MandDues, -1, 16}, {D::Contributions, -1, 20},
    {D::PriorMaintPaid, int(D::PriorMaintPaid1), 13}, {D::PriorMaintPaid2, int(D::PriorMaintPaid3), 17}}};

// Enter walks down a column; the locked pension box is passed by.
IncomeItem nextItem(IncomeItem item, int column, bool& toTotal)
{
    // Cleared on each call so that just the last row can send the focus to the total box.
    toTotal = false;
    switch (item) {
    case I::Earned: return I::Tips;
    case I::Tips: return I::OT;
    case I::OT: return I::EarnedExempt;
    case I::EarnedExempt: return I::Self;
    case I::Self: return I::ST;
    case I::ST: return I::LT;
    case I::LT: return I::Military;
    case I::Military: return I::FedOnly;
    // The pension box is locked but still has a successor, so Enter in it continues below instead
    // of staying put.
    case I::TotalPension: return I::FedOnly;
    case I::FedOnly: return I::StOnly;
    case I::StOnly: return I::Free;
    case I::Free: return I::SS;
    // The new spouse's children's benefits box is never shown.
    case I::SS: return column == 0 ? I::SSChild : I::PriorMaint;
    case I::SSChild: return I::PriorMaint;
    // The returned item is a placeholder here: with toTotal set, the caller goes to the column's
    // total box and ignores it.
    case I::PriorMaint: toTotal = true; return I::PriorMaint;
    }
    return item;
}

// Enter on page 3 cycles through the party's own boxes.
FormulaDeduction nextDeduction(FormulaDeduction d)
{
    switch (d) {
    case D::PriorChildSupport: return D::PriorHealth;
    case D::PriorHealth: return D::LifeIns;
    case D::LifeIns: return D::MandDues;
    case D::MandDues: return D::Contributions;
    case D::Contributions: return D::PriorMaintPaid;
    case D::PriorMaintPaid: return D::PriorMaintPaid2;
    // Covers the last party box, PriorMaintPaid2, and the new spouse's two boxes. The cycle
    // restarts at PriorHealth because the PriorChildSupport box above it is hidden.
    default: return D::PriorHealth;
    }
}

QString latin(const char* s) { return QString::fromLatin1(s); }

// The formula deductions the tax run also counts among the federal adjustments.
bool EntersAdjustments(FormulaDeduction d)
{
    return d == D::PriorMaintPaid || d == D::Contributions || d == D::PriorMaintPaid1;
}

// The case window's controls are found by name at run time because the twin holds the names that
// differ per party. A mistyped name is not caught by the compiler, and the helpers below treat a
// null result as nothing to do.
VbControl* caseWindowControl(const char* name)
{
    return forms().get<Form1>().control(latin(name));
}

// A control that is missing or is not an option button counts as not chosen, since dynamic_cast
// gives null in both cases. For the joint option this means the window then reckons as for a
// single return.
bool caseOptionChosen(const char* name)
{
    auto* o = dynamic_cast<VbOptionButton*>(caseWindowControl(name));
    return o && o->Value();
}

void setCaseVisible(const char* name, bool visible)
{
    if (VbControl* c = caseWindowControl(name)) c->setVisible(visible);
}

// A bordered frame drawn flat in its own back colour, so the controls in it
// stand on the same colour as the frame's face.
void flatFrame(VbFrame* f)
{
    // A frame without a caption keeps no room for one.
    f->frame()->setStyleSheet(f->Caption().isEmpty()
            ? QStringLiteral("QGroupBox{border:1px solid palette(mid);margin-top:0px;}")
            : QStringLiteral("QGroupBox{border:1px solid palette(mid);margin-top:0.7em;}"
                             "QGroupBox::title{subcontrol-origin:margin;left:6px;padding:0px 2px;}"));
}

void boxedLabel(VbLabel* l)
{
    l->label()->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignCenter);
}

// The binding of the other windows' calls to these windows.
void bindPartyWindowCalls()
{
    // The lambdas capture nothing and look the window up by party on each call, so binding them
    // again when the second window loads replaces them with equal ones.
    PartyWindowCalls& w = partyWindows();
    w.incomeYearly = [](int party) { IncomeFormOf(party).Yearly_Click(); };
    w.assignDeductVars = [](int party) { IncomeFormOf(party).AssignDeductVars(); };
    // Only the text of the box is written here; the stored amount behind it is not touched by this
    // call or the next.
    w.setTotalPensionText = [](int party, int column, const QString& text) {
        IncomeFormOf(party).box(I::TotalPension, column)->setText(text);
    };
    w.setSelfText = [](int party, int column, const QString& text) {
        IncomeFormOf(party).box(I::Self, column)->setText(text);
    };
    // Tells whether a yearly business or pension amount can be taken without a total leaving
    // single precision. The item's stored amount is left out of the column sum and the proposed
    // one added, so an amount being replaced is not counted twice.
    w.incomeFits = [](int party, int column, bool pension, double yearly, double otherYearly) {
        const IncomeForm& f = IncomeFormOf(party);
        const double toYearly = IncomePeriodFactor(f.Period(), IncomePeriod::Yearly);
        const IncomeItem item = pension ? I::TotalPension : I::Self;
        const double sum = IncomeColumnSumWithout(f.values(), column, toYearly, item) + yearly;
        // A joint return adds the other column, as the income boxes check.
        // Its pension or business item is the dialog's, yearly: the value
        // behind the box stands in the dialog's period while it is open.
        const bool joint = caseOptionChosen(f.twin().mfjOption);
        double other = 0;
        if (joint) other = IncomeColumnSumWithout(f.values(), 1 - column, toYearly, item) + otherYearly;
        // The adjustments are taken from the income the amount is part of:
        // the party's, and a joint return's both columns.
        bool adjustedFits = true;
        // The new spouse's column enters the adjusted income on a joint return alone, so a change
        // to it needs no such test otherwise.
        if (column == 0 || joint) {
            // The item is passed as 0 to leave it out, and the new amount is added outside the
            // call because it is already yearly; passed as an argument it would be multiplied by
            // the period factor. On a joint return the next line likewise swaps the other column's
            // stored item, turned yearly, for otherYearly.
            double adjusted = f.yearlyAdjustedIncome(int(item), column, 0) + yearly;
            if (joint) adjusted += otherYearly - f.values().item(item, 1 - column).get() * toYearly;
            adjustedFits = f.adjustedIncomeFits(adjusted);
        }
        // Both the column and the household are tested. Two columns of 2e38 each fit a single,
        // whose limit is about 3.4e38, but their sum of 4e38 does not.
        return FitsSingle(sum) && FitsSingle(sum + other) && adjustedFits;
    };
    w.setAge67Boxes = [](int party, bool bornAfter1952, bool born1946To1952) {
        IncomeForm& f = IncomeFormOf(party);
        f.SD->setValue(bornAfter1952 ? 1 : 0);
        f.SD4652->setValue(born1946To1952 ? 1 : 0);
    };
}
}

// Any party number other than 0 leads to the second window.
IncomeForm& IncomeFormOf(int party)
{
    if (party == 0) return forms().get<Form12>();
    return forms().get<Form13>();
}

Form12::Form12() : IncomeForm(ClaimIncomeTwin()) {}
Form13::Form13() : IncomeForm(PayerIncomeTwin()) {}

// The twin decides both the form name and which party's stored amounts values_ reaches, so one
// class serves both windows. Building in the constructor means the control pointers are filled
// before Form_Load or another window uses them.
IncomeForm::IncomeForm(const IncomeTwin& twin)
    : VbForm(latin(twin.formName)), twin_(twin), values_(twin.party == 0 ? ClaimIncomeValues() : PayerIncomeValues())
{
    build();
}

int IncomeForm::party() const { return twin_.party; }

// Puts the party's prefix before a control name. nm("") yields the prefix alone, for joining with
// stems that are already a QString.
QString IncomeForm::nm(const char* stem) const
{
    return latin(twin_.prefix) + latin(stem);
}

// ------------------------------------------------------------------ building

void IncomeForm::build()
{
    // The order of building matters in two ways: a control's creation position decides where
    // ChangeTab puts the focus, and bindBoxes uses the boxes and captions that the page builders
    // make, so it has to follow them.
    setCaption(twin_.caption);
    setBackColor(VbColor(0x404040));
    FontSize = 9.75f;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);
    // Closing keeps the entries (made yearly and handed on), as in the
    // pension and business dialogs it opens: Esc takes the same road.
    closeOnEscape();

    SSTab1 = add<VbTabControl>(CtlSpec{QStringLiteral("SSTab1"), -1, {twin_.tabLeft, twin_.tabTop, 11280, twin_.tabHeight}},
        QStringList{QStringLiteral("Gross Income"), twin_.page1Caption, QStringLiteral("Fed Tax Credits And Deductions"),
            QStringLiteral("Allowable Deductions Including Prior Alimony Paid")});
    SSTab1->setTabHeightDesign(540);
    buildPage0();
    buildPage1();
    buildPage2();
    buildPage3();
    buildMenus();
    bindBoxes();

    // The design size is the area under the menu bar; the window adds its frame.
    const float menuTwips = float(menuBarWidget()->sizeHint().height() * 15);
    // The menu bar's height is in pixels and the design in twips, at 15 twips to a pixel for 96
    // dots per inch. A bar 22 pixels high adds 330, giving a design height of 7110 + 450 + 330 =
    // 7890.
    setDesign(90, 885, twin_.width + 120, 7110 + 450 + menuTwips);

    // Connected after the menus exist, because the handler enables and disables menu entries
    // without testing the pointers.
    SSTab1->onClick([this](int) { SSTab1_Click(); });
    installQuoteFilter();
}

// Lays out the gross income page. The twin gives sixteen row tops: 0 to 14 for the items in
// display order and 15 for the totals.
void IncomeForm::buildPage0()
{
    // A total box higher than the usual 300 twips needs the taller frame.
    const bool wide = twin_.totalHeight > 300;
    GrossFrame = add<VbFrame>(CtlSpec{latin(twin_.grossFrame), -1, {120, 555, 11040, wide ? 6420.f : 6330.f}, 8.25f,
                                  false, SSTab1},
        QString());
    SSTab1->addToPage(GrossFrame, 0);
    flatFrame(GrossFrame);
    auto label = [this](const QString& name, TwipsRect r, const QString& caption) {
        return add<VbLabel>(CtlSpec{name, -1, r, 8.25f, false, GrossFrame}, caption);
    };
    MFJLabel3 = label(QStringLiteral("MFJLabel3"), {240, 90, 6600, 240}, twin_.mfjLabel3);
    MFJLabel1 = label(QStringLiteral("MFJLabel1"), {8040, 90, 1170, 240}, twin_.partyLabel);
    MFJLabel2 = label(QStringLiteral("MFJLabel2"), {9780, 90, 1170, 240}, QStringLiteral("New Spouse"));
    for (VbLabel* l : {MFJLabel3, MFJLabel1, MFJLabel2}) l->setForeColor(Colors::Red);
    MFJLabel1->setAlignment(Qt::AlignCenter);
    MFJLabel2->setAlignment(Qt::AlignCenter);

    for (size_t r = 0; r < kDisplayRows.size(); ++r) {
        const IncomeItem item = kDisplayRows[r];
        const float top = twin_.rowTops[r];
        // The business and pension captions begin further right because a button stands to the
        // left of each of them.
        float left = 120;
        if (item == I::Self) left = twin_.businessLabelLeft;
        if (item == I::TotalPension) left = twin_.pensionLabelLeft;
        // Label 6 gets a small "l" as its first letter. ShiftIncomeColumns forms the name in the
        // same way, and a difference between the two would leave this caption behind when the
        // columns move.
        const QString name = (kRowLabelNumbers[r] == 6 ? latin(twin_.rowLabelPrefix).replace(0, 1, u'l')
                                                       : latin(twin_.rowLabelPrefix))
            + QString::number(kRowLabelNumbers[r]);
        // The width shrinks as left grows, so each caption ends at 7980, which is 60 twips short
        // of the first column at 8040.
        VbLabel* l = label(name, {left, top + 45, 7980 - left, 225}, twin_.rowCaptions[r]);
        l->setWordWrap(false);
        ItemLabels[size_t(item)] = l;
    }
    // Column 0 from the top, then column 1, so Tab walks down each column.
    for (int c = 0; c < 2; ++c) {
        for (size_t r = 0; r < kDisplayRows.size(); ++r) {
            const IncomeItem item = kDisplayRows[r];
            float left = c == 0 ? 8040 : 9780;
            if (c == 1 && (item == I::ST || item == I::LT || item == I::Military)) left = twin_.narrowColumn1Left;
            VbTextBox* b = add<VbTextBox>(
                CtlSpec{nm("") + IncomeItemStem(item), c, {left, twin_.rowTops[r], 1170, 300}, 8.25f, false, GrossFrame});
            b->setBackColor(Colors::White);
            b->setForeColor(VbColor(0));
            // These two amounts come from their own dialogs, so the boxes are locked against
            // typing. The lock also selects their colour again in bindBoxes.
            if (item == I::Self || item == I::TotalPension) {
                b->setLocked(true);
                b->setBackColor(VbColor(0xFFFFC0));
            }
            Items[size_t(item)][size_t(c)] = b;
        }
        VbTextBox* t = add<VbTextBox>(
            CtlSpec{nm("Total"), c, {c == 0 ? 8040.f : 9780.f, twin_.rowTops[15], 1170, twin_.totalHeight}, 8.25f, false,
                GrossFrame});
        t->setLocked(true);
        t->setBackColor(VbColor(0xFFFFC0));
        t->setForeColor(VbColor(0));
        Total[size_t(c)] = t;
    }
    // The new spouse's children's benefits are never entered here.
    box(I::SSChild, 1)->setVisible(false);

    // The check box goes under the SSChild box, whose height is 300, and is cut to the space
    // before the next row. With row tops 5000 and 5500 it would start at 5300 and be 200 high
    // instead of 240.
    const float payeeTop = twin_.rowTops[13] + 300;
    RepPayee = add<VbCheckBox>(CtlSpec{nm("RepPayee"), -1,
                                   {120, payeeTop, 10880, std::min(240.f, twin_.rowTops[14] - payeeTop)}, 8.25f, false,
                                   GrossFrame},
        twin_.repPayee);
    RepPayee->setValue(1);

    const float totalTop = twin_.rowTops[15];
    // The caption has to agree with the entry ticked in buildMenus, because PeriodCommand rewrites
    // it only when the period really changes.
    TimeLabel = label(QStringLiteral("TimeLabel"), {360, totalTop - 15, 1815, 360}, QStringLiteral("MONTHLY"));
    TimeLabel->setFontSize(9.75f);
    TimeLabel->setFontBold(true);
    TimeLabel->setForeColor(Colors::Red);
    boxedLabel(TimeLabel);
    Label6 = label(QStringLiteral("Label6"), {3720, totalTop + 60, 4200, 240}, QStringLiteral("Total Income From All Sources"));
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The buttons stand left of the business and pension rows, between their neighbours' captions.
    auto buttonTop = [this](int row) {
        // A caption starts 45 below its row top and is 225 high, so the free space runs from 270
        // under the row above to 45 under the row below. The 480 high button is centred there but
        // never starts inside the upper caption. With tops 1000 and 1800 the space is 1270 to 1845
        // and the button starts at 1317.5.
        const float above = twin_.rowTops[size_t(row - 1)] + 270, below = twin_.rowTops[size_t(row + 1)] + 45;
        return std::max(above, (above + below - 480) / 2);
    };
    // Rows 4 and 8 are the positions of Self and TotalPension in kDisplayRows; a change of order
    // there has to be carried over to these arguments.
    ButtonPlus1 = add<VbButton>(CtlSpec{QStringLiteral("ButtonPlus1"), -1, {twin_.businessButtonLeft, buttonTop(4), 2040, 480},
                                    8.25f, true, GrossFrame},
        QStringLiteral("Enter Business and REIT Income"));
    Test = add<VbButton>(CtlSpec{QStringLiteral("Test"), -1, {60, buttonTop(8), 2040, 480}, 8.25f, true, GrossFrame},
        QStringLiteral("Enter Pension and Retirement Benefits"));
    for (VbButton* b : {ButtonPlus1, Test}) {
        b->setStyleProperty(QStringLiteral("ThemeColor"), QStringLiteral("8421631"));
        b->setStyleProperty(QStringLiteral("BorderStyle"), QStringLiteral("3"));
        b->setStyleProperty(QStringLiteral("UseVisualStyles"), QStringLiteral("False"));
    }
    ButtonPlus1->onClick([this]() { ButtonPlus1_Click(); });
    Test->onClick([this]() { Test_Click(); });
}

// Lays out the yearly adjustments page. The self-employed boxes have a frame of their own because
// SSTab1_Click enables or hides them according to whether there is business income.
void IncomeForm::buildPage1()
{
    Text4 = add<VbTextArea>(CtlSpec{QStringLiteral("Text4"), -1, {240, 660, 10800, 1620}, 8.25f, false, SSTab1},
        QStringLiteral("There are currently 14 lines of AGI deductions allowed by the IRS (see lines 11 thru 24 of Form "
                       "1040 Schedule 1) some of which are only available to self-employed individuals. These AGI "
                       "deductions represent discretionary tax-deferred or tax-exempt use of an individual's income. "
                       "Consequently, an entry here may not be relevant for purposes of estimating the taxes deducted "
                       "from the party's income as used in the child support formulas. The AGI entries shown here are "
                       "provided to allow for the level of tax estimate accuracy desired. Note that \u00BD of an "
                       "individual's SE Tax is always automatically used in the tax estimates generated by this program "
                       "and should not be entered here. Also any prior alimony paid, which qualifies as both an AGI "
                       "deduction (if ordered prior to 2019) and an allowable deduction from income for a child "
                       "support calculation, should not be entered here but instead is entered on Tab 4.\r\n"));
    Text4->setBorder(false);
    Text4->setLocked(true);
    Text4->setForeColor(Colors::Red);
    Text4->setBackColor(Colors::ButtonFace);
    // A note, like the caption boxes below: it takes no focus, so choosing
    // this page leaves the keyboard on the tab strip as the other pages do.
    Text4->edit()->setFocusPolicy(Qt::NoFocus);
    Label10 = add<VbLabel>(CtlSpec{QStringLiteral("Label10"), -1, {3840, 2400, 3600, 330}, 9.75f, true, SSTab1}, twin_.label10);
    Label10->setForeColor(Colors::Red);
    boxedLabel(Label10);

    AdjustmentsBox = add<VbPictureBox>(CtlSpec{latin(twin_.adjustmentsBox), -1, {240, 2880, 10800, 840}, 8.25f, false, SSTab1});
    IRACaption = add<VbLabel>(CtlSpec{latin(twin_.iraCaptionName), -1, {120, 135, 9120, 225}, 8.25f, false, AdjustmentsBox},
        twin_.iraCaption);
    Label11 = add<VbLabel>(CtlSpec{QStringLiteral("Label11"), -1, {120, 495, 9120, 225}, 8.25f, false, AdjustmentsBox},
        twin_.otherAdjustCaption);
    for (VbLabel* l : {IRACaption, Label11}) l->setWordWrap(false);
    YearlyBoxes[size_t(Y::IRADeduct)] =
        add<VbTextBox>(CtlSpec{nm("IRADeduct"), -1, {9360, 90, 1170, 300}, 8.25f, false, AdjustmentsBox});
    YearlyBoxes[size_t(Y::OtherDeduct)] =
        add<VbTextBox>(CtlSpec{nm("OtherDeduct"), -1, {9360, 450, 1170, 300}, 8.25f, false, AdjustmentsBox});

    SelfDeductionFrame = add<VbFrame>(CtlSpec{QStringLiteral("SelfDeductionFrame"), -1, {240, 3840, 10800, 1260}, 9.75f,
                                          true, SSTab1},
        twin_.selfFrameCaption);
    flatFrame(SelfDeductionFrame);
    // Makes a text box that serves as a caption. Its text is more than decoration: bindBoxes
    // derives the name of the entry from Text2 and Text3.
    auto captionBox = [this](const char* name, float top, const QString& text) {
        VbTextBox* t = add<VbTextBox>(CtlSpec{latin(name), -1, {120, top, 9120, 285}, 8.25f, false, SelfDeductionFrame}, text);
        t->setBorder(false);
        // Inside the frame's style sheet a box without a border is drawn
        // white over its own colour, as if it took an entry.
        t->edit()->setStyleSheet(QStringLiteral("QLineEdit{background:transparent;}"));
        t->setBackColor(Colors::ButtonFace);
        t->edit()->setFocusPolicy(Qt::NoFocus);
        return t;
    };
    Text2 = captionBox("Text2", 420, twin_.text2);
    Text2->setLocked(true);
    YearlyBoxes[size_t(Y::SelfRetirementDeduct)] =
        add<VbTextBox>(CtlSpec{nm("SelfRetirementDeduct"), -1, {9360, 390, 1170, 300}, 8.25f, false, SelfDeductionFrame});
    Text3 = captionBox("Text3", 810, twin_.text3);
    YearlyBoxes[size_t(Y::SelfHealthDeduct)] =
        add<VbTextBox>(CtlSpec{nm("SelfHealthDeduct"), -1, {9360, 780, 1170, 300}, 8.25f, false, SelfDeductionFrame});
    // Only the direct children of the tab control are assigned to the page; the boxes inside the
    // frame and the picture box go with their container.
    for (VbControl* c : {static_cast<VbControl*>(Text4), static_cast<VbControl*>(Label10),
             static_cast<VbControl*>(AdjustmentsBox), static_cast<VbControl*>(SelfDeductionFrame)})
        SSTab1->addToPage(c, 1);
}

// Lays out the credits and deductions page. Several parts start hidden and are shown by the click
// handlers at the end, so the visible state set while building has to match the options chosen at
// the start.
void IncomeForm::buildPage2()
{
    auto picture = [this](const char* name, TwipsRect r, VbControl* container) {
        return add<VbPictureBox>(CtlSpec{latin(name), -1, r, 8.25f, false, container});
    };
    // The ages box first: the page's lowest tab index.
    AgesBox = picture(twin_.agesBox, {240, 1050, 10800, 2280}, SSTab1);
    EICBox = picture(twin_.eicBox, {240, 3420, 10800, 1770}, SSTab1);
    CreditsBox = picture(twin_.creditsBox, {240, 5280, 10800, 840}, SSTab1);
    CTCBox = picture(twin_.ctcBox, {240, 6180, 10800, 720}, SSTab1);
    // Never shown; below the itemized deduction's notes, where it cuts
    // neither of them short.
    PictureReal = twin_.realInsideAgesBox ? picture("PictureReal", {6000, 2220, 4680, 300}, AgesBox)
                                          : picture("PictureReal", {240, 6180, 10800, 360}, SSTab1);
    Label17 = add<VbLabel>(CtlSpec{QStringLiteral("Label17"), -1, {3840, 630, 3600, 330}, 9.75f, true, SSTab1},
        QStringLiteral("Enter All As YEARLY Values"));
    Label17->setForeColor(Colors::Red);
    boxedLabel(Label17);

    auto label = [this](const QString& name, TwipsRect r, VbControl* in, const QString& caption) {
        VbLabel* l = add<VbLabel>(CtlSpec{name, -1, r, 8.25f, false, in}, caption);
        l->setWordWrap(false);
        return l;
    };
    auto check = [this](const QString& name, TwipsRect r, VbControl* in, const QString& caption) {
        return add<VbCheckBox>(CtlSpec{name, -1, r, 8.25f, false, in}, caption);
    };
    auto option = [this](const QString& name, TwipsRect r, VbControl* in, const QString& caption) {
        return add<VbOptionButton>(CtlSpec{name, -1, r, 8.25f, false, in}, caption);
    };
    Label13 = label(QStringLiteral("Label13"), {120, 60, 10560, 225}, AgesBox, twin_.label13);
    Label13->setForeColor(Colors::Red);
    Age65 = check(latin(twin_.agePrefix) + QStringLiteral("Age65"), {120, 330, 10620, 255}, AgesBox, twin_.age65);
    SpouseAge65 = check(latin(twin_.agePrefix) + QStringLiteral("SpouseAge65"), {120, 630, 10620, 255}, AgesBox,
        twin_.spouseAge65);
    StandardDeduction = option(nm("StandardDeduction"), {120, 960, 10560, 255}, AgesBox, twin_.standard);
    ItemizedDeduction = option(nm("ItemizedDeduction"), {120, 1290, 9120, 255}, AgesBox, twin_.itemized);
    YearlyBoxes[size_t(Y::ItemizedAmount)] =
        add<VbTextBox>(CtlSpec{nm("ItemizedAmount"), -1, {9360, 1260, 1170, 300}, 8.25f, false, AgesBox});
    YearlyBoxes[size_t(Y::ItemizedNoLimit)] = add<VbTextBox>(
        CtlSpec{nm("ItemizedNoLimit"), -1, {9360, 1620, 1170, 300}, 8.25f, false, AgesBox}, twin_.noLimitText);
    StateTaxNote = label(latin(twin_.stateTaxNoteName), {480, 1620, 8700, 225}, AgesBox,
        QStringLiteral("Up to 40K (20K MFS) for State and Property Taxes Combined, (2% floor misc. deducts are no longer "
                       "allowed)"));
    MortgageNote = label(latin(twin_.mortgageNoteName), {480, 1920, 8700, 225}, AgesBox,
        QStringLiteral("Mortgage Interest Incurred after 2017 Limited to Indebtedness of 750K (375K MFS), 1000K (500K MFS) "
                       "if Incurred before 2018"));
    // This runs before the click handlers are connected, so the handler cannot hide the itemized
    // controls; the loop below does it.
    StandardDeduction->setValue(true);
    for (VbControl* c : {static_cast<VbControl*>(yearlyBox(Y::ItemizedAmount)),
             static_cast<VbControl*>(yearlyBox(Y::ItemizedNoLimit)), static_cast<VbControl*>(StateTaxNote),
             static_cast<VbControl*>(MortgageNote)})
        c->setVisible(false);

    Label14 = label(QStringLiteral("Label14"), {120, 60, 10560, 225}, EICBox, twin_.label14);
    Label14->setForeColor(Colors::Red);
    EICCheck = check(nm("EICCheck"), {120, 330, 10560, 255}, EICBox,
        QStringLiteral("Check Here If You Want To Calculate An Earned Income Credit (May Not Be Considered Income For "
                       "Determining Child Support)"));
    EICCheck->setForeColor(Colors::Red);
    EICNone = option(nm("EICNone"), {480, 630, 10080, 255}, EICBox, twin_.eicNone);
    EICOne = option(nm("EICOne"), {480, 900, 10080, 255}, EICBox, twin_.eicOne);
    EICTwo = option(nm("EICTwo"), {480, 1170, 10080, 255}, EICBox, twin_.eicTwo);
    EICThree = option(nm("EICThree"), {480, 1440, 10080, 255}, EICBox, twin_.eicThree);
    // They match the unticked EICCheck and appear through its toggled handler.
    for (VbOptionButton* o : {EICNone, EICOne, EICTwo, EICThree}) o->setVisible(false);

    Label16 = label(QStringLiteral("Label16"), {120, 135, 9120, 225}, CreditsBox, twin_.label16);
    YearlyBoxes[size_t(Y::OtherCredits)] =
        add<VbTextBox>(CtlSpec{nm("OtherCredits"), -1, {9360, 90, 1170, 300}, 8.25f, false, CreditsBox});
    Label2 = label(QStringLiteral("Label2"), {120, 495, 10560, 225}, CreditsBox,
        QStringLiteral("This Could Include The $500 Credit for Each Non-minor Dependent and Other Non-refundable Credits "
                       "Taken on Schedule 3"));
    Label2->setForeColor(Colors::Red);

    CTCrefundable = check(QStringLiteral("CTCrefundable"), {120, 60, 5160, 255}, CTCBox,
        QStringLiteral("Check to Make the Child Tax Credit Refundable Beyond Taxes Owed"));
    CTCenhanced = check(QStringLiteral("CTCenhanced"), {5400, 60, 5160, 255}, CTCBox,
        QStringLiteral("Check to Apply an Enhanced Child Tax Credit ($1600/$1000)"));
    ChildLT6Label = label(QStringLiteral("ChildLT6Label"), {120, 390, 1500, 225}, CTCBox, QStringLiteral("Children Age < 6"));
    ChildLT6 = add<VbTextBox>(CtlSpec{QStringLiteral("ChildLT6"), -1, {1680, 360, 600, 300}, 8.25f, false, CTCBox});
    Child617Label = label(QStringLiteral("Child617Label"), {2520, 390, 1500, 225}, CTCBox, QStringLiteral("Children Age 6 -17"));
    Child617 = add<VbTextBox>(CtlSpec{QStringLiteral("Child617"), -1, {4080, 360, 600, 300}, 8.25f, false, CTCBox});
    Label7 = label(QStringLiteral("Label7"), {4800, 390, 5880, 225}, CTCBox,
        QStringLiteral("These Optional Fields For The Child Tax Credit Would Only Be Applicable If Proposed Legislation Is "
                       "Passed For The 2022 Tax Year"));
    Label7->setForeColor(Colors::Red);
    for (VbControl* c : {static_cast<VbControl*>(ChildLT6Label), static_cast<VbControl*>(ChildLT6),
             static_cast<VbControl*>(Child617Label), static_cast<VbControl*>(Child617)})
        c->setVisible(false);
    // Hiding the box does not take it out of use: assignChildCounts still reads its two count
    // boxes, where an empty text gives 0.
    CTCBox->setVisible(false);

    RealSDCheck = check(nm("RealSDCheck"), {60, 30, twin_.realInsideAgesBox ? 4560.f : 10620.f, 255}, PictureReal, twin_.realSD);
    RealSDCheck->setVisible(false);
    PictureReal->setVisible(false);

    for (VbControl* c : {static_cast<VbControl*>(AgesBox), static_cast<VbControl*>(EICBox),
             static_cast<VbControl*>(CreditsBox), static_cast<VbControl*>(CTCBox), static_cast<VbControl*>(Label17)})
        SSTab1->addToPage(c, 2);
    // When it lies inside the ages box it follows that box's page, and giving it a page of its own
    // would treat it as a direct child of the tab control.
    if (!twin_.realInsideAgesBox) SSTab1->addToPage(PictureReal, 2);

    // The check box is both sender and context object, so Qt drops the connection when it is
    // destroyed. Unticking hides the four options but keeps the chosen one for the next time.
    EICCheck->box()->connect(EICCheck->box(), &QCheckBox::toggled, EICCheck->box(), [this](bool on) {
        for (VbOptionButton* o : {EICNone, EICOne, EICTwo, EICThree}) o->setVisible(on);
    });
    // Both itemized texts are emptied as well as hidden, so a later choice of the itemized
    // deduction starts with an empty amount. The stored values are not changed directly here;
    // AssignDeductBoxes sets them to 0 while this option is chosen.
    StandardDeduction->onClick([this]() {
        VbTextBox* amount = yearlyBox(Y::ItemizedAmount);
        amount->setLocked(true);
        amount->setVisible(false);
        amount->setText(QString());
        VbTextBox* noLimit = yearlyBox(Y::ItemizedNoLimit);
        noLimit->setLocked(true);
        noLimit->setText(QString());
        noLimit->setVisible(false);
        setCaseVisible(twin_.itemizedCheck, false);
        StateTaxNote->setVisible(false);
        MortgageNote->setVisible(false);
    });
    // Unlocks the amount that the standard choice had locked. The no-limit box stays hidden under
    // both options.
    ItemizedDeduction->onClick([this]() {
        VbTextBox* amount = yearlyBox(Y::ItemizedAmount);
        amount->setVisible(true);
        amount->setLocked(false);
        yearlyBox(Y::ItemizedNoLimit)->setVisible(false);
        setCaseVisible(twin_.itemizedCheck, true);
        StateTaxNote->setVisible(true);
        MortgageNote->setVisible(true);
    });
    // Only visibility follows the tick; counts already entered stay in their boxes and are still
    // read.
    CTCenhanced->box()->connect(CTCenhanced->box(), &QCheckBox::toggled, CTCenhanced->box(), [this](bool on) {
        for (VbControl* c : {static_cast<VbControl*>(ChildLT6), static_cast<VbControl*>(Child617),
                 static_cast<VbControl*>(ChildLT6Label), static_cast<VbControl*>(Child617Label)})
            c->setVisible(on);
    });
}

// Lays out the allowable deductions page. Its labels continue the numbering of page 0, so both
// pages' captions can be moved by one loop, and its period caption is kept equal to the one on
// page 0.
void IncomeForm::buildPage3()
{
    AllowableFrame = add<VbFrame>(CtlSpec{latin(twin_.allowableFrame), -1, {120, 555, 11040, 6330}, 8.25f, false, SSTab1}, QString());
    SSTab1->addToPage(AllowableFrame, 3);
    flatFrame(AllowableFrame);
    auto label = [this](const QString& name, TwipsRect r, const QString& caption) {
        return add<VbLabel>(CtlSpec{name, -1, r, 8.25f, false, AllowableFrame}, caption);
    };
    MFJLabel5 = label(QStringLiteral("MFJLabel5"), {twin_.deductionLeft, 150, 1155, 240}, twin_.partyLabel);
    MFJLabel6 = label(QStringLiteral("MFJLabel6"), {9810, 150, 1155, 240}, QStringLiteral("New Spouse"));
    for (VbLabel* l : {MFJLabel5, MFJLabel6}) {
        l->setForeColor(Colors::Red);
        l->setAlignment(Qt::AlignCenter);
    }
    for (size_t r = 0; r < kDeductionRows.size(); ++r) {
        const DeductionRow& row = kDeductionRows[r];
        const float top = twin_.deductionTops[r];
        VbLabel* l = label(latin(twin_.rowLabelPrefix) + QString::number(row.label), {120, top + 45, 7860, 225},
            twin_.deductionCaptions[r]);
        l->setWordWrap(false);
        DeductionLabels[r] = l;
        // Files each box under its enumerator rather than its row, so the rest of the class
        // reaches it through deductionBox without knowing the layout.
        auto makeBox = [&](FormulaDeduction d, float left) {
            VbTextBox* b = add<VbTextBox>(
                CtlSpec{nm("") + FormulaDeductionStem(d), -1, {left, top, 1155, 300}, 8.25f, false, AllowableFrame});
            b->setBackColor(Colors::White);
            b->setForeColor(VbColor(0));
            Deductions[size_t(d)] = b;
        };
        makeBox(row.party, twin_.deductionLeft);
        // The -1 of a row without a spouse's box must be tested before the cast, since it would
        // otherwise index outside Deductions.
        if (row.spouse >= 0) makeBox(FormulaDeduction(row.spouse), 9810);
    }
    // Child support paid for other children is not entered here.
    DeductionLabels[0]->setVisible(false);
    // Hidden but not left out: the box is still bound, read, scaled and moved in the loops over
    // all deductions, which would meet a null pointer if it were not made.
    deductionBox(D::PriorChildSupport)->setVisible(false);

    MFJLabel4 = label(QStringLiteral("MFJLabel4"), {240, 3000, 10560, 240}, twin_.mfjLabel4);
    MFJLabel4->setForeColor(Colors::Red);
    TimeLabel2 = label(QStringLiteral("TimeLabel2"), {360, 3330, 1815, 360}, QStringLiteral("MONTHLY"));
    TimeLabel2->setFontSize(9.75f);
    TimeLabel2->setFontBold(true);
    TimeLabel2->setForeColor(Colors::Red);
    boxedLabel(TimeLabel2);

    Frame3 = add<VbFrame>(CtlSpec{QStringLiteral("Frame3"), -1, {120, 3840, 10800, 2340}, 8.25f, true, AllowableFrame},
        QStringLiteral("Michigan State Tax - Standard Deduction for Those Age 67 or Older"));
    flatFrame(Frame3);
    Label3 = add<VbLabel>(CtlSpec{QStringLiteral("Label3"), -1, {120, 285, 10560, 1080}, 8.25f, false, Frame3}, twin_.label3);
    SD4652 = add<VbCheckBox>(CtlSpec{latin(twin_.sdPrefix) + QStringLiteral("SD4652"), -1, {240, 1440, 7500, 285}, 8.25f,
                                 false, Frame3},
        twin_.sd4652);
    SD = add<VbCheckBox>(CtlSpec{latin(twin_.sdPrefix) + QStringLiteral("SD"), -1, {240, 1800, 7500, 285}, 8.25f, false, Frame3},
        twin_.sd);
    for (VbCheckBox* c : {SD4652, SD}) c->setForeColor(VbColor(0x800000));
    // The two age boxes are handed on with the party and which box changed; what follows from the
    // change is decided outside this class.
    SD4652->box()->connect(SD4652->box(), &QCheckBox::toggled, SD4652->box(), [this](bool on) {
        Age67BoxClicked(party(), Age67Box::Born1946To1952, on);
    });
    SD->box()->connect(SD->box(), &QCheckBox::toggled, SD->box(), [this](bool on) {
        Age67BoxClicked(party(), Age67Box::BornAfter1952, on);
    });
}

void IncomeForm::buildMenus()
{
    Time = addMenu(QStringLiteral("Time"), QStringLiteral("Entry Time Period"));
    // The position in this list is cast to IncomePeriod, and Period() casts it back, so the names
    // must keep the order of the enumeration. The assignments to Yearly through Hourly below rest
    // on the same order.
    const char* names[] = {"Yearly", "Monthly", "SemiWeekly", "Weekly", "Hourly"};
    for (int i = 0; i < 5; ++i) {
        periodItems_[size_t(i)] = addMenuItem(latin(names[i]), latin(names[i]), Time);
        // Some entry has to be ticked from the start, since amounts are read in the ticked period;
        // with none, Period() would report yearly while the captions say monthly.
        periodItems_[size_t(i)]->setChecked(i == int(IncomePeriod::Monthly));
        const auto period = IncomePeriod(i);
        periodItems_[size_t(i)]->onClick([this, period]() { PeriodCommand(period); });
    }
    Yearly = periodItems_[0];
    Monthly = periodItems_[1];
    SemiWeekly = periodItems_[2];
    Weekly = periodItems_[3];
    Hourly = periodItems_[4];
    // Commands straight on the menu bar.
    Impute = add<VbMenu>(QStringLiteral("Impute"), -1, menuBarWidget()->addAction(QStringLiteral("     Impute Income")));
    Exitout = add<VbMenu>(QStringLiteral("Exitout"), -1, menuBarWidget()->addAction(QStringLiteral("     Exit")));
    Impute->onClick([this]() { Impute_Click(); });
    Exitout->onClick([this]() { Exitout_Click(); });
}

// Connects each box to its stored amount and its limit test. The callbacks store a number, move
// the focus on, redraw the totals where there are any, test a number and give the stored one back.
// Boxes that take part in sums are tested against the whole sum, not just their own number.
void IncomeForm::bindBoxes()
{
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < IncomeItemCount; ++i) {
            const auto item = IncomeItem(i);
            // The lambdas capture value by copy, so each keeps its own AmountName and does not
            // depend on this loop's reference after bindBoxes returns.
            const AmountName& value = values_.item(item, c);
            BindAmountBox(*box(item, c),
                {[value](double v) { value.set(v); },
                    [this, item, c]() {
                        // The column is added up before the focus moves, so the new total is
                        // already on screen when the next box is entered.
                        AddIncomeVars(int16_t(c));
                        bool toTotal = false;
                        const IncomeItem next = nextItem(item, c, toTotal);
                        (toTotal ? Total[size_t(c)] : box(next, c))->SetFocus();
                    },
                    [this, c]() { AddIncomeVars(int16_t(c)); }, QString(),
                    [this, item, c](double v) { return fitsYearly(item, c, v); }, [value]() { return value.get(); }});
        }
    }
    for (int i = 0; i < FormulaDeductionCount; ++i) {
        // The third callback is empty because these boxes have no total on the page to redraw;
        // their sum matters only to the limit test.
        const auto d = FormulaDeduction(i);
        const AmountName& value = values_.deduction(d);
        BindAmountBox(*deductionBox(d),
            {[value](double v) { value.set(v); }, [this, d]() { deductionBox(nextDeduction(d))->SetFocus(); }, {},
                QString(), [this, d](double v) { return deductionFitsYearly(d, v); }, [value]() { return value.get(); }});
    }
    const AmountName& ira = values_.yearlyValue(Y::IRADeduct);
    // An adjustment is tested together with the others: the box names itself by its enumerator,
    // and -1 says that no formula deduction is being replaced.
    BindAmountBox(*yearlyBox(Y::IRADeduct),
        {[ira](double v) { ira.set(v); }, [this]() { yearlyBox(Y::OtherDeduct)->SetFocus(); }, {}, QString(),
            [this](double v) { return adjustmentsFitYearly(int(Y::IRADeduct), -1, v); }, [ira]() { return ira.get(); }});
    const AmountName& other = values_.yearlyValue(Y::OtherDeduct);
    BindAmountBox(*yearlyBox(Y::OtherDeduct), {[other](double v) { other.set(v); }, {}, {}, QString(),
                                                  [this](double v) { return adjustmentsFitYearly(int(Y::OtherDeduct), -1, v); },
                                                  [other]() { return other.get(); }});
    // These take the caret like every amount box but are read only by the
    // deduction and read-back procedures.
    for (YearlyBox b : {Y::SelfRetirementDeduct, Y::SelfHealthDeduct, Y::ItemizedAmount, Y::ItemizedNoLimit, Y::OtherCredits}) {
        VbTextBox* t = yearlyBox(b);
        PlaceCaretOnEntry(*t);
        // Stays empty for the itemized amounts and the other credits, which are not part of the
        // adjustments sum; only the two self-employed deductions get the joint test.
        std::function<bool(double)> fits;
        if (b == Y::SelfRetirementDeduct || b == Y::SelfHealthDeduct)
            fits = [this, b](double v) { return adjustmentsFitYearly(int(b), -1, v); };
        // Their captions are a caption box and an option, not labels.
        QString entry;
        if (b == Y::SelfRetirementDeduct) entry = EntryFromCaption(Text2->Text());
        if (b == Y::SelfHealthDeduct) entry = EntryFromCaption(Text3->Text());
        if (b == Y::ItemizedAmount) entry = EntryFromCaption(ItemizedDeduction->Caption());
        RefusePastSinglePrecision(*t, std::move(fits), entry);
    }
    // Runs after the boxes are bound and derives the colour from the lock, so a locked amount
    // looks different from one that can be typed in.
    for (auto& column : Items)
        for (VbTextBox* b : column) b->setBackColor(b->Locked() ? VbColor(0xFFFFC0) : Colors::White);
    // A figure wider than its box (the boxes take any amount a year's total
    // can hold) is drawn smaller rather than cut.
    auto keepWhole = [](VbTextBox* b) {
        if (b) KeepWholeAsItChanges(*b);
    };
    for (auto& row : Items)
        for (VbTextBox* b : row) keepWhole(b);
    for (VbTextBox* b : Total) keepWhole(b);
    for (VbTextBox* b : Deductions) keepWhole(b);
    for (VbTextBox* b : YearlyBoxes) keepWhole(b);
    for (YearlyBox b : {Y::IRADeduct, Y::OtherDeduct, Y::SelfRetirementDeduct, Y::SelfHealthDeduct, Y::ItemizedAmount,
             Y::ItemizedNoLimit, Y::OtherCredits}) {
        yearlyBox(b)->setBackColor(Colors::White);
        yearlyBox(b)->setForeColor(VbColor(0));
    }
}

// The amount turned yearly and its column's yearly total, with the amount in
// the item's place, stay in single precision: the totals, the gross income
// and a switch to yearly amounts never overflow.
void IncomeForm::AfterCaptionPass() { KeepFiguresWhole(*this); }

// Tests a proposed amount by putting it in place of the stored one and following it through the
// sums it enters. It is given in the window's period: a monthly 3e37 fits a single as it stands,
// but twelve of them make 3.6e38, which is past the limit of about 3.4e38.
bool IncomeForm::fitsYearly(IncomeItem item, int column, double value) const
{
    const double factor = IncomePeriodFactor(Period(), IncomePeriod::Yearly);
    // Starting with the new value and skipping its own item keeps the old amount out, so
    // correcting a large entry downwards is not refused because of the entry it replaces.
    double sum = value;
    for (int i = 0; i < IncomeItemCount; ++i)
        if (IncomeItem(i) != item) sum += values_.item(IncomeItem(i), column).get();
    // A joint return adds the new spouse's column to the party's: two yearly
    // totals of 2e38 gave the household's income and taxes "Inf" and the
    // alimony window "NaN".
    double household = sum;
    if (caseOptionChosen(twin_.mfjOption))
        for (int i = 0; i < IncomeItemCount; ++i) household += values_.item(IncomeItem(i), 1 - column).get();
    // The adjustments are taken from the income the amount is part of.
    const bool adjusted = adjustedIncomeFits(yearlyAdjustedIncome(int(item), column, value));
    // The sum is tested both as it stands and turned yearly, because the window holds totals in
    // the chosen period and PeriodCommand can scale them up later. The gross income is tested from
    // the sum rounded to single, the form in which the total is kept.
    return FitsSingle(value * factor) && FitsSingle(sum) && FitsSingle(sum * factor)
        && std::isfinite(YearlyGrossIncome(Sng(sum), Period())) && FitsSingle(household * factor) && adjusted;
}

// The formula deductions are added up for the support formula and the
// adjustments: with the amount in its place, their yearly sum stays in
// single precision, or the alimony window showed "Inf" and "NaN".
bool IncomeForm::deductionFitsYearly(FormulaDeduction deduction, double value) const
{
    // All formula deductions are summed, the new spouse's included, whether or not the return is
    // joint.
    const double factor = IncomePeriodFactor(Period(), IncomePeriod::Yearly);
    double sum = value;
    for (int i = 0; i < FormulaDeductionCount; ++i)
        if (FormulaDeduction(i) != deduction) sum += values_.deduction(FormulaDeduction(i)).get();
    // The adjustments are tested only for deductions that belong to them; the others cannot change
    // that sum.
    return FitsSingle(value * factor) && FitsSingle(sum) && FitsSingle(sum * factor)
        && (!EntersAdjustments(deduction) || adjustmentsFitYearly(-1, int(deduction), value));
}

// The tax run adds the federal adjustments up: the four yearly boxes, the
// prior alimony deductible before 2019 and the health care coverage. With
// the amount in its place (a yearly box's or a formula deduction's), their
// yearly sum, and the adjusted gross income they leave, stay in single
// precision: 3e38 of IRA beside 3e38 of other adjustments gave an infinite
// adjusted gross income and the alimony window "NaN". The yearly boxes count
// as they read, as the tax run will read them.
bool IncomeForm::adjustmentsFitYearly(int yearly, int deduction, double value) const
{
    // The argument that does not apply is -1, which matches no enumerator, so exactly one amount
    // is replaced by the proposed value.
    const double sum = yearlyAdjustments(yearly, deduction, value);
    const double income = yearlyAdjustedIncome(-1, 0, 0);
    // If the income alone is already too large, this entry is not refused for it. A loss makes the
    // second test matter: an income of -2e38 less adjustments of 2e38 gives -4e38, which does not
    // fit although both parts do.
    return FitsSingle(sum) && (!FitsSingle(income) || FitsSingle(income - sum));
}

// Adjustments past single precision are refused in their own boxes; an
// income is checked against those that fit.
bool IncomeForm::adjustedIncomeFits(double yearlyIncome) const
{
    // With -1 twice nothing is replaced, so the adjustments are taken as they stand now.
    const double adjustments = yearlyAdjustments(-1, -1, 0);
    return !FitsSingle(adjustments) || FitsSingle(yearlyIncome - adjustments);
}

double IncomeForm::yearlyAdjustments(int yearly, int deduction, double value) const
{
    const double factor = IncomePeriodFactor(Period(), IncomePeriod::Yearly);
    const bool joint = caseOptionChosen(twin_.mfjOption);
    // Without a business the reading sets the self-employed deductions to 0.
    const bool business = values_.item(I::Self, 0).get() != 0 || (joint && values_.item(I::Self, 1).get() != 0);
    // Two units meet in this sum: the four yearly boxes are added unscaled, the formula deductions
    // are multiplied by the period factor. In a monthly window an IRA of 500 and contributions of
    // 100 make 500 + 1,200 = 1,700.
    double sum = 0;
    for (YearlyBox b : {Y::OtherDeduct, Y::IRADeduct, Y::SelfRetirementDeduct, Y::SelfHealthDeduct}) {
        if (!business && (b == Y::SelfRetirementDeduct || b == Y::SelfHealthDeduct)) continue;
        // Begins with the stored amount, which the box's text replaces if it holds a number,
        // because text typed into some of these boxes is not stored until the deductions are read.
        double v = values_.yearlyValue(b).get();
        if (int(b) == yearly) v = value;
        else ReadEntryValue(yearlyBox(b)->Text(), v);
        sum += v;
    }
    // The new spouse's prior maintenance is counted on a joint return only, since its amount can
    // remain stored after the status has changed.
    for (FormulaDeduction d : {D::PriorMaintPaid, D::Contributions, D::PriorMaintPaid1})
        if (d != D::PriorMaintPaid1 || joint) sum += (int(d) == deduction ? value : values_.deduction(d).get()) * factor;
    return sum;
}

// The income the adjusted gross income is formed from, yearly, with an item's
// amount (in the window's period) in its place: the joint return's two
// columns, the untaxed and FICA-only items left out as the tax run leaves
// them out. The adjustments are taken from it, and a negative one adds to it.
double IncomeForm::yearlyAdjustedIncome(int item, int column, double value) const
{
    // The factor applies to the proposed value and the stored ones alike, so a caller must pass
    // value in the window's period. Passing -1 as the item sums the stored amounts unchanged, and
    // passing 0 as the value leaves the named item out.
    const double factor = IncomePeriodFactor(Period(), IncomePeriod::Yearly);
    const bool joint = caseOptionChosen(twin_.mfjOption);
    double income = 0;
    for (int c = 0; c < (joint ? 2 : 1); ++c)
        for (int i = 0; i < IncomeItemCount; ++i) {
            const auto it = IncomeItem(i);
            if (it == I::Free || it == I::EarnedExempt || it == I::StOnly || it == I::SSChild) continue;
            income += (i == item && c == column ? value : values_.item(it, c).get()) * factor;
        }
    return income;
}

// ------------------------------------------------------------------ values

void IncomeForm::AssignPopUpVars(int16_t column)
{
    // Copies the texts of one income column and of all deductions into the stored amounts. A text
    // without a number leaves the stored amount alone, unlike AddIncomeVars and AssignDeductBoxes,
    // which set it to 0.
    double v = 0;
    for (int i = 0; i < IncomeItemCount; ++i)
        if (ReadEntryValue(box(IncomeItem(i), column)->Text(), v)) values_.item(IncomeItem(i), column).set(v);
    for (int i = 0; i < FormulaDeductionCount; ++i)
        if (ReadEntryValue(deductionBox(FormulaDeduction(i))->Text(), v)) values_.deduction(FormulaDeduction(i)).set(v);
    for (YearlyBox b : {Y::IRADeduct, Y::OtherDeduct, Y::SelfRetirementDeduct, Y::SelfHealthDeduct, Y::ItemizedAmount,
             Y::OtherCredits})
        if (ReadEntryValue(yearlyBox(b)->Text(), v)) values_.yearlyValue(b).set(v);
    // Whether this box counts depends on the twin: for a window without noLimitReadsAmount, even a
    // readable number is stored as 0.
    if (ReadEntryValue(yearlyBox(Y::ItemizedNoLimit)->Text(), v))
        values_.yearlyValue(Y::ItemizedNoLimit).set(twin_.noLimitReadsAmount ? v : 0.0);

    assignChildCounts();
}

// The ticked menu entry is the only record of the period. The first tick found wins, so two ticks
// at once would give the wrong answer, and no tick counts as yearly.
IncomePeriod IncomeForm::Period() const
{
    for (int i = 0; i < 5; ++i)
        if (periodItems_[size_t(i)]->Checked()) return IncomePeriod(i);
    return IncomePeriod::Yearly;
}

// Redraws one column from its stored amounts and then renews the totals and the gross income. An
// index other than 0 means the new spouse's column. A box whose text is not a number is emptied
// and its amount set to 0, so clearing a box removes it from the total.
void IncomeForm::AddIncomeVars(int16_t index)
{
    const int c = index == 0 ? 0 : 1;
    double v = 0;
    for (int i = 0; i < IncomeItemCount; ++i) {
        VbTextBox* b = box(IncomeItem(i), c);
        const AmountName& value = values_.item(IncomeItem(i), c);
        // The number in the text is only tested, never read: the value may
        // hold more than the rounded text shows.
        if (ReadEntryValue(b->Text(), v)) {
            b->setText(FormatNumber(value.get(), kItemPattern));
        } else {
            b->setText(QString());
            value.set(0);
        }
    }
    // Must follow the loop, which may just have set amounts to 0. Both totals are redrawn
    // whichever column was asked for.
    FormIncomeTotals(values_);
    SharedValues& s = shared();
    Total[0]->setText(FormatNumber(s.*values_.total[0], kItemPattern));
    Total[1]->setText(FormatNumber(s.*values_.total[1], kItemPattern));
    // The gross income is formed from the first total and the period still ticked, so this has to
    // run before PeriodCommand changes the tick.
    s.*values_.gross = YearlyGrossIncome(s.*values_.total[0], Period());
    if (auto* gross = dynamic_cast<VbTextBox*>(caseWindowControl(twin_.grossIncomeBox)))
        gross->setText(FormatNumber(s.*values_.gross, kWholePattern));
}

// The boxes come first because the second step passes on what they have just stored. The other
// windows reach this method through the calls bound in Form_Load.
void IncomeForm::AssignDeductVars()
{
    AssignDeductBoxes();
    AssignDeductValuesOnWindows(party() == 0 ? Party::Claimant : Party::Other);
}

void IncomeForm::AssignDeductBoxes()
{
    double v = 0;
    // A read box takes its number; a reformatted one shows its kept value.
    auto read = [&](YearlyBox b) {
        // For yearly boxes the text is the source: its number is stored and then redrawn. Without
        // a number the box shows a bare "$" and the amount becomes 0.
        VbTextBox* t = yearlyBox(b);
        const AmountName& value = values_.yearlyValue(b);
        if (ReadEntryValue(t->Text(), v)) {
            value.set(v);
            t->setText(FormatNumber(value.get(), kWholePattern));
        } else {
            t->setText(QStringLiteral("$"));
            value.set(0);
        }
    };
    read(Y::ItemizedAmount);
    read(Y::ItemizedNoLimit);
    // Overrides what was just read, so an itemized amount never counts while the standard
    // deduction is chosen.
    if (StandardDeduction->Value()) {
        values_.yearlyValue(Y::ItemizedAmount).set(0);
        values_.yearlyValue(Y::ItemizedNoLimit).set(0);
    }
    // Unlike the yearly boxes these keep the stored amount and only test the text, because a
    // period change can leave them with more decimals than the box shows. Reading the text back
    // would let rounding grow with each change.
    for (FormulaDeduction d : {D::PriorMaintPaid, D::PriorMaintPaid2, D::PriorMaintPaid1, D::PriorMaintPaid3,
             D::PriorChildSupport, D::PriorHealth, D::LifeIns, D::MandDues, D::Contributions}) {
        VbTextBox* t = deductionBox(d);
        const AmountName& value = values_.deduction(d);
        if (ReadEntryValue(t->Text(), v)) {
            t->setText(FormatNumber(value.get(), kWholePattern));
        } else {
            t->setText(QStringLiteral("$"));
            value.set(0);
        }
    }
    for (YearlyBox b : {Y::IRADeduct, Y::OtherDeduct, Y::SelfRetirementDeduct, Y::SelfHealthDeduct}) read(b);

    const bool joint = caseOptionChosen(twin_.mfjOption);
    // The comparison is with exactly 0, so a loss counts as a business. The new spouse's business
    // is looked at only on a joint return.
    const bool noBusiness = values_.item(I::Self, 0).get() == 0 && (!joint || values_.item(I::Self, 1).get() == 0);
    // Comes after the boxes were read, so the zeros replace the amounts just taken from them; the
    // texts themselves stay.
    if (noBusiness) {
        values_.yearlyValue(Y::SelfRetirementDeduct).set(0);
        values_.yearlyValue(Y::SelfHealthDeduct).set(0);
    }
    setCaseVisible(twin_.selfCheck, !noBusiness);

    read(Y::OtherCredits);
    assignChildCounts();
}

void IncomeForm::assignChildCounts()
{
    SharedValues& s = shared();
    // An empty or unreadable count gives 0. Halves go to the even number: 2.5 becomes 2 and 3.5
    // becomes 4.
    auto count = [](VbTextBox* b) { double n = 0; return ReadEntryValue(b->Text(), n) ? CIntHalfEven(n) : int16_t(0); };
    s.*values_.childrenUnder6 = count(ChildLT6);
    s.*values_.children6To17 = count(Child617);
    // Without the tick the stored number of children is left as it was, so it cannot be used alone
    // to tell whether the credit was asked for.
    if (EICCheck->Value()) {
        // Zero also stands when the credit is ticked but none of the four options is chosen.
        int16_t n = 0;
        if (EICNone->Value()) n = 0;
        else if (EICOne->Value()) n = 1;
        else if (EICTwo->Value()) n = 2;
        else if (EICThree->Value()) n = 3;
        s.*values_.eicChildren = n;
    }
}

// ------------------------------------------------------------------ periods

void IncomeForm::PeriodCommand(IncomePeriod chosen)
{
    // The boxes are brought up to date while the old period is still ticked, so that what is
    // scaled below and the gross income formed here both belong to that period.
    AddIncomeVars(0);
    AddIncomeVars(1);
    AssignDeductVars();
    SharedValues& s = shared();
    const IncomePeriod old = Period();
    // Choosing the period already in use sets the factor to 1. The call below still runs and
    // redraws the boxes, but the amounts keep their size.
    if (old == chosen) {
        s.IncomePeriodFactor = 1;
    } else {
        // The old tick goes before the new one is set. With both ticked, Period() would return the
        // entry that stands first in the menu, such as yearly while changing to monthly.
        periodItems_[size_t(old)]->setChecked(false);
        // Passed to IncomeTimeAdjust through the shared values rather than as an argument, so it
        // has to be set before that call. From monthly to yearly, 1,000 becomes 12,000.
        s.IncomePeriodFactor = IncomePeriodFactor(old, chosen);
        periodItems_[size_t(chosen)]->setChecked(true);
        TimeLabel->setCaption(IncomePeriodLabel(chosen));
        TimeLabel2->setCaption(IncomePeriodLabel(chosen));
    }
    IncomeTimeAdjust();
}

void IncomeForm::IncomeTimeAdjust()
{
    // Scaling works on the stored amounts and not on the texts, so the rounding on screen does not
    // enter the result.
    ScaleIncomeValues(values_, shared().IncomePeriodFactor);
    showPeriodAmounts();
}

void IncomeForm::showPeriodAmounts()
{
    // Draws stored amounts without adding them up or storing anything, so the totals must already
    // be in the same period. The yearly boxes are not redrawn because a period change does not
    // affect them.
    SharedValues& s = shared();
    for (int c = 0; c < 2; ++c) {
        for (IncomeItem i : IncomeItemsInPeriodOrder())
            box(i, c)->setText(FormatNumber(values_.item(i, c).get(), kItemPattern));
        Total[size_t(c)]->setText(FormatNumber(s.*values_.total[size_t(c)], kItemPattern));
    }
    for (int i = 0; i < FormulaDeductionCount; ++i)
        deductionBox(FormulaDeduction(i))->setText(FormatNumber(values_.deduction(FormulaDeduction(i)).get(), kItemPattern));
}

// ------------------------------------------------------------------ lifecycle

void IncomeForm::Form_Load()
{
    // Done when a window loads, before its buttons can open a dialog that calls back through this
    // table.
    bindPartyWindowCalls();
    PaintTabsForScheme(*SSTab1, GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault")));
}

// Brings boxes, totals and deductions up to date in the period still ticked and only then makes
// the window yearly. The reverse order would scale amounts whose boxes had not been taken into
// account yet.
void IncomeForm::Form_Activate()
{
    AddIncomeVars(0);
    AddIncomeVars(1);
    AssignDeductVars();
    Yearly_Click();
    setWindowState(State::Normal);
}

// The layout has a fixed size, so a minimized or maximized window is set back. Testing the state
// first keeps the call from repeating itself when the change brings another resize.
void IncomeForm::Form_Resize()
{
    if (WindowState() != State::Normal) setWindowState(State::Normal);
}

// Closing turns into hiding: cancel stops the unload, so the controls and their entries survive
// for the next opening. The order is needed: the columns are refreshed, made yearly, the
// deductions then handed on as yearly amounts, and the business income is split last because it
// works from the yearly incomes.
void IncomeForm::Form_Unload(int& cancel)
{
    cancel = 1;
    AddIncomeVars(0);
    AddIncomeVars(1);
    Yearly_Click();
    AssignDeductVars();
    SplitBusinessIncome(party());
    Hide();
}

void IncomeForm::Exitout_Click()
{
    // The menu command takes the same steps as closing the window. The value is only there to
    // satisfy the parameter, and the result is not looked at.
    int cancel = 1;
    Form_Unload(cancel);
}

// ------------------------------------------------------------------ pages

void IncomeForm::ChangeTab(VbTabControl& tab)
{
    // Works entirely on the tab control passed in and its own form, not on this object, which is
    // why one window can run it for the other.
    VbForm* form = tab.form();
    int lowest = 99999;
    const auto& all = form->controls();
    for (size_t i = 0; i < all.size(); ++i) {
        VbControl* c = all[i];
        // Only direct children of the tab control are handled; controls deeper inside follow the
        // enabled state of their container.
        if (!c->widget() || c->widget()->parentWidget() != tab.widget()) continue;
        // A left edge beyond -10000 marks a control that belongs to a page not in front. Disabling
        // it keeps the keyboard from reaching it.
        if (c->Left() < -10000) {
            c->setEnabled(false);
            continue;
        }
        c->setEnabled(true);
        // Since i rises, this holds once, for the first control of the page in creation order. If
        // that one cannot take the focus, no later control is tried and the focus stays where it
        // is.
        if (int(i) < lowest) {
            lowest = int(i);
            QWidget* w = c->widget();
            // A frame, a label or a hidden control does not take the focus.
            if (w->focusPolicy() != Qt::NoFocus && w->isEnabled() && c->Visible()) w->setFocus(Qt::OtherFocusReason);
        }
    }
}

void IncomeForm::SSTab1_Click()
{
    // A twin without its own copy borrows the second window's. The result is the same, because the
    // tab control handed over is this window's.
    IncomeForm& owner = twin_.ownsChangeTab ? *this : IncomeFormOf(1);
    owner.ChangeTab(*SSTab1);
    const int page = SSTab1->Tab();
    // All entries are enabled first and then restricted for the page, so nothing stays disabled
    // from the page shown before.
    for (VbMenu* m : {Exitout, Yearly, Monthly, Weekly, Hourly, SemiWeekly, Impute}) m->setEnabled(true);
    // Only pages 0 and 3 hold amounts in the chosen period; the two pages between them are always
    // yearly.
    Time->setEnabled(page == 0 || page == 3);
    Impute->setEnabled(page == 0);
    if (page == 1) {
        // The new spouse's business counts only for a joint filer, as in the
        // deductions' reading: a spouse's amounts left from an earlier joint
        // status offered deductions that the reading then set to 0 while their
        // boxes still showed them. A loss is business income too: the reading
        // keeps the deductions, so they stay in sight.
        const bool business = values_.item(I::Self, 0).get() != 0
            || (caseOptionChosen(twin_.mfjOption) && values_.item(I::Self, 1).get() != 0);
        // Disabling the frame and hiding its contents go together: the empty frame with its
        // caption remains in view, but offers nothing to fill in.
        SelfDeductionFrame->setEnabled(business);
        for (VbControl* c : {static_cast<VbControl*>(Text2), static_cast<VbControl*>(yearlyBox(Y::SelfHealthDeduct)),
                 static_cast<VbControl*>(Text3), static_cast<VbControl*>(yearlyBox(Y::SelfRetirementDeduct))})
            c->setVisible(business);
    }
}

void IncomeForm::ButtonPlus1_Click()
{
    OpenBusinessDialog(party());
}

void IncomeForm::Test_Click()
{
    OpenPensionDialog(party());
}

void IncomeForm::Impute_Click()
{
    OpenImputeDialog(party());
}

// ------------------------------------------------------------------ case window

void IncomeForm::ShowNewSpouseColumn(bool joint)
{
    // Changes visibility alone and clears no amounts. The new spouse's figures therefore remain
    // stored after a change of status, and the sums have to ask for the joint option themselves.
    // The SSChild box is skipped because showing it would undo the permanent hiding done in
    // buildPage0.
    for (IncomeItem i : IncomeItemsInPeriodOrder())
        if (i != I::SSChild) box(i, 1)->setVisible(joint);
    Total[1]->setVisible(joint);
    deductionBox(D::PriorMaintPaid1)->setVisible(joint);
    deductionBox(D::PriorMaintPaid3)->setVisible(joint);
    for (VbLabel* l : {MFJLabel1, MFJLabel2, MFJLabel3, MFJLabel4, MFJLabel5, MFJLabel6}) l->setVisible(joint);
    SpouseAge65->setVisible(joint);
}

// Mode 1 moves right, mode 2 moves left and any other mode does nothing. The move is relative and
// not recorded here, so a caller must alternate the two, as EnterPartyIncome does with its flag. A
// box at 8040 goes to 8540 and back.
void IncomeForm::ShiftIncomeColumns(int16_t mode)
{
    // Design twips: the real move is 500 times the scale this window was fitted with.
    const float offset = mode == 1 ? 500.f : mode == 2 ? -500.f : 0.f;
    if (offset == 0) return;
    // The new spouse's column moves even while hidden, so it keeps its distance from the first
    // column when it is shown again.
    for (int c = 0; c < 2; ++c) {
        for (IncomeItem i : IncomeItemsInPeriodOrder()) box(i, c)->moveDesignLeft(offset);
        Total[size_t(c)]->moveDesignLeft(offset);
    }
    for (FormulaDeduction d : {D::PriorChildSupport, D::PriorHealth, D::MandDues, D::LifeIns, D::PriorMaintPaid,
             D::PriorMaintPaid1, D::PriorMaintPaid2, D::PriorMaintPaid3, D::Contributions})
        deductionBox(d)->moveDesignLeft(offset);
    // Covers the captions of page 0 and page 3 in one pass, since both use the same prefix and
    // share the numbers 1 to 22. A number without a label is skipped.
    for (int n = 1; n <= 22; ++n) {
        const QString name = (n == 6 ? latin(twin_.rowLabelPrefix).replace(0, 1, u'l') : latin(twin_.rowLabelPrefix))
            + QString::number(n);
        if (VbControl* l = control(name)) l->moveDesignLeft(offset);
    }
    RepPayee->moveDesignLeft(offset);
    for (VbLabel* l : {MFJLabel1, MFJLabel2, MFJLabel3, MFJLabel4, MFJLabel5, MFJLabel6}) l->moveDesignLeft(offset);
    // The two age boxes sit inside Frame3, which itself stays in place, so they move within it.
    SD->moveDesignLeft(offset);
    SD4652->moveDesignLeft(offset);
}
