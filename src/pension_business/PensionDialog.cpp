#include "pension_business/PensionDialog.h"
#include "pension_business/PartyWindows.h"

#include "app/Box.h"
#include "calculators/WholeFigures.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "ui/AmountBox.h"
#include "ui/EventHooks.h"

#include <QFrame>

// What the claimant's and the other party's pension dialogs differ by.
struct PensionTwin {
    int party;
    QString caption;
    float frameWidth;
    QString label4, mfjLabel1, label7, age4, label11, age3, age5, publicNot0, publicNot1, notCheckName, notCheckCaption,
        noteParty;
    int dots2, dotsC1, dotsC7, dots3;
    // Form25 also shows Label5 and MFJLabel1 by the filing status.
    bool labelsFollowJoint;
    // Form25 makes itself yearly after totalling on activation.
    bool yearlyFirstOnActivate;
    TwipsRect label4R, label5R, age0R, label6R, age1R, label7R, age4R, label8R, age2R, label11R, localR, mfj1R, mfj2R,
        label2R, mil0R, mil1R, labelC1R, private0R, private1R, labelC7R, public0R, public1R, label3R, total0R, total1R,
        pTimeR;
};

namespace {
const PensionTwin& claimTwin()
{
    // clang-format off
    static const PensionTwin t {
        .party = 0,
        .caption = QStringLiteral("Claimant's Pensions"),
        .frameWidth = 10755,
        .label4 = QStringLiteral("YEAR BORN (Claimant):"),
        .mfjLabel1 = QStringLiteral("Claimant"),
        .label7 = QStringLiteral("(Age 73-80)"),
        .age4 = QStringLiteral("1953-1958 "),
        .label11 = QStringLiteral("(< Age 67)"),
        .age3 = QStringLiteral("1957-1958 (No Longer Used)"),
        .age5 = QStringLiteral("1959-1966 No Longwer Used"),
        .publicNot0 = QStringLiteral("NA"),
        .publicNot1 = QStringLiteral("NA"),
        .notCheckName = QStringLiteral("ClaimPensionNotCheck"),
        .notCheckCaption = QStringLiteral("NotUsed"),
        .noteParty = QStringLiteral("claimant's"),
        .dots2 = 28,
        .dotsC1 = 32,
        .dotsC7 = 15,
        .dots3 = 24,
        .labelsFollowJoint = false,
        .yearlyFirstOnActivate = true,
        .label4R = { 120, 150, 2160, 240 },
        .label5R = { 3300, 150, 4380, 210 },
        .age0R = { 150, 420, 1215, 195 },
        .label6R = { 150, 600, 1215, 210 },
        .age1R = { 2460, 390, 1215, 195 },
        .label7R = { 2460, 600, 1215, 240 },
        .age4R = { 4770, 390, 1215, 195 },
        .label8R = { 4770, 600, 1215, 240 },
        .age2R = { 7110, 390, 1215, 195 },
        .label11R = { 7110, 600, 1215, 240 },
        .localR = { 120, 900, 7155, 225 },
        .mfj1R = { 8010, 1140, 705, 210 },
        .mfj2R = { 9570, 1140, 960, 240 },
        .label2R = { 120, 1440, 9150, 270 },
        .mil0R = { 7875, 1365, 1170, 300 },
        .mil1R = { 9495, 1365, 1170, 300 },
        .labelC1R = { 120, 1800, 9165, 300 },
        .private0R = { 7875, 1740, 1170, 300 },
        .private1R = { 9495, 1740, 1170, 300 },
        .labelC7R = { 120, 2190, 9180, 270 },
        .public0R = { 7875, 2115, 1170, 300 },
        .public1R = { 9495, 2115, 1170, 300 },
        .label3R = { 6270, 2490, 2940, 270 },
        .total0R = { 7875, 2430, 1170, 300 },
        .total1R = { 9495, 2430, 1170, 300 },
        .pTimeR = { 1080, 2490, 1785, 345 },
    };
    // clang-format on
    return t;
}

const PensionTwin& payerTwin()
{
    // clang-format off
    static const PensionTwin t {
        .party = 1,
        .caption = QStringLiteral("Other Party's Pensions"),
        .frameWidth = 10775,
        .label4 = QStringLiteral("YEAR BORN (OtherParty):"),
        .mfjLabel1 = QStringLiteral("Other Party"),
        .label7 = QStringLiteral("(Age 74-80)"),
        .age4 = QStringLiteral("1953 - 1959"),
        .label11 = QStringLiteral("(< Age 67"),
        .age3 = QStringLiteral("1957 -1958 (No Loger Used)"),
        .age5 = QStringLiteral("1959 - 1966"),
        .publicNot0 = QStringLiteral("No Used"),
        .publicNot1 = QStringLiteral("Not Used"),
        .notCheckName = QStringLiteral("PayerPensionNotCheck"),
        .notCheckCaption = QStringLiteral("No Longer Used"),
        .noteParty = QStringLiteral("other party's"),
        .dots2 = 30,
        .dotsC1 = 36,
        .dotsC7 = 19,
        .dots3 = 23,
        .labelsFollowJoint = true,
        .yearlyFirstOnActivate = false,
        .label4R = { 120, 150, 2400, 240 },
        .label5R = { 3330, 150, 3780, 210 },
        .age0R = { 120, 420, 1215, 225 },
        .label6R = { 120, 660, 1215, 210 },
        .age1R = { 2485, 420, 1215, 225 },
        .label7R = { 2490, 660, 1215, 240 },
        .age4R = { 4850, 420, 1215, 195 },
        .label8R = { 4875, 660, 1215, 240 },
        .age2R = { 7215, 450, 1215, 225 },
        .label11R = { 7215, 660, 1215, 240 },
        .localR = { 120, 930, 7725, 225 },
        .mfj1R = { 8040, 1170, 975, 210 },
        .mfj2R = { 9540, 1170, 960, 240 },
        .label2R = { 120, 1530, 9150, 270 },
        .mil0R = { 7875, 1455, 1170, 300 },
        .mil1R = { 9495, 1440, 1170, 300 },
        .labelC1R = { 120, 1860, 9105, 300 },
        .private0R = { 7875, 1770, 1170, 300 },
        .private1R = { 9495, 1770, 1170, 300 },
        .labelC7R = { 120, 2190, 9210, 270 },
        .public0R = { 7875, 2115, 1170, 300 },
        .public1R = { 9495, 2115, 1170, 300 },
        .label3R = { 6360, 2550, 2940, 270 },
        .total0R = { 7875, 2490, 1170, 300 },
        .total1R = { 9495, 2460, 1170, 300 },
        .pTimeR = { 1110, 2520, 1785, 345 },
    };
    // clang-format on
    return t;
}

const QString kItemPattern = QStringLiteral("$ ###,###.#0");
constexpr VbColor kLockedBack = VbColor(0xFFFFC0u);
constexpr VbColor kDarkGrey = VbColor(0x404040u);

QString dots(int n) { return QString(n, QLatin1Char('.')); }

// Rows of a column in the order the dialog reads and totals them.
enum Row { PrivateRow = 0, PublicRow = 1, PublicNotRow = 2, MilRailRow = 3 };
}

PensionDialog::PensionDialog(const PensionTwin& twin)
    : VbForm(twin.party == 0 ? QStringLiteral("Form24") : QStringLiteral("Form25"))
    , twin_(twin)
    , values_(twin.party == 0 ? ClaimPensionValues() : PayerPensionValues())
{
    // The designed height holds the title, the menu and the whole frame.
    setDesign(0, 0, 10905, 4035);
    centred = true;
    setCaption(twin.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    closeOnEscape();
    setBackColor(kDarkGrey);

    Frame1
        = add<VbFrame>(CtlSpec { QStringLiteral("Frame1"), -1, { 60, 60, twin.frameWidth, 3195 } }, QString(), false);
    auto label = [this](const char* name, const QString& text, const TwipsRect& r, bool bold = false) {
        return add<VbLabel>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, bold, Frame1 }, text);
    };
    Label4 = label("Label4", twin.label4, twin.label4R, true);
    Label5 = label("Label5", QStringLiteral("For MFJ, Use The Age Of The Oldest Spouse"), twin.label5R);
    Label5->setForeColor(Colors::Red);
    Label6 = label("Label6", QStringLiteral("(Age 81 +)"), twin.label6R);
    Label7 = label("Label7", twin.label7, twin.label7R);
    Label8 = label("Label8", QStringLiteral("(Age 67-73)"), twin.label8R);
    Label11 = label("Label11", twin.label11, twin.label11R);
    MFJLabel1 = label("MFJLabel1", twin.mfjLabel1, twin.mfj1R);
    MFJLabel2 = label("MFJLabel2", QStringLiteral("New Spouse"), twin.mfj2R);
    for (VbLabel* l : { MFJLabel1, MFJLabel2 })
        l->setForeColor(Colors::Red);
    Label2 = label("Label2",
        QStringLiteral(
            "Military/Railroad/MI Guard/ Police/Sheriff/Corrections/Fire Pensions (All Exempt From State Tax) ")
            + dots(twin.dots2),
        twin.label2R);
    LabelC1 = label("LabelC1",
        QStringLiteral("Private Retirement Benefits and Pensions (Portion Exempt from State Tax up to Max Allowed)")
            + dots(twin.dotsC1),
        twin.labelC1R);
    LabelC7 = label("LabelC7",
        QStringLiteral(
            "Gov, Public Pensions (Portion Exempt from State Tax up to Max Allowed, or Fully Exempt if Age 81 +)")
            + dots(twin.dotsC7),
        twin.labelC7R);
    Label3 = label("Label3", QStringLiteral("Total Pensions") + dots(twin.dots3), twin.label3R, true);
    for (VbLabel* l : { Label2, LabelC1, LabelC7, Label3 })
        l->setWordWrap(false);
    PTimeLabel = add<VbLabel>(
        CtlSpec { QStringLiteral("PTimeLabel"), -1, twin.pTimeR, 9.75f, true, Frame1 }, QStringLiteral("YEARLY"));
    PTimeLabel->setForeColor(Colors::Red);
    PTimeLabel->setAlignment(Qt::AlignCenter);
    PTimeLabel->label()->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (twin.party == 1) {
        Label9 = label("Label9", QString(), { 4650, 3120, 1215, 240 });
        Label9->setVisible(false);
    }

    auto option = [this](int index, const QString& caption, const TwipsRect& r) {
        PensionAge[size_t(index)]
            = add<VbOptionButton>(CtlSpec { QStringLiteral("PensionAge"), index, r, 8.25f, false, Frame1 }, caption);
    };
    option(0, QStringLiteral("Before 1946"), twin.age0R);
    option(1, QStringLiteral("1946-1952"), twin.age1R);
    option(4, twin.age4, twin.age4R);
    option(2, QStringLiteral("After 1958"), twin.age2R);
    option(3, twin.age3, { 150, 2880, 2400, 195 });
    option(5, twin.age5, { 2700, 2880, 2400, 195 });
    PensionAge[3]->setVisible(false);
    PensionAge[5]->setVisible(false);
    PensionAge[2]->setValue(true);
    for (int i = 0; i < 6; ++i)
        PensionAge[size_t(i)]->onClick([this, i]() { PensionAge_Click(i); });

    LocalPension = add<VbCheckBox>(CtlSpec { QStringLiteral("LocalPension"), -1, twin.localR, 8.25f, false, Frame1 },
        QStringLiteral("Check If All Pensions are Exempt to Local Tax (Keep Checked Unless Pensions Taken Early)"));
    LocalPension->setValue(1);
    EventHooks hooks;
    // Any mouse button, never the keyboard.
    hooks.mouseUp = [this](int) { showNote(); };
    HookEvents(*LocalPension, hooks);

    PensionNotCheck = add<VbCheckBox>(
        CtlSpec { twin.notCheckName, -1, { 6000, 2880, 1500, 195 }, 8.25f, false, Frame1 }, twin.notCheckCaption);
    PensionNotCheck->setVisible(false);

    auto box = [this](const char* name, int index, const TwipsRect& r, const QString& text = QString()) {
        auto* b = add<VbTextBox>(CtlSpec { QString::fromLatin1(name), index, r, 8.25f, false, Frame1 }, text);
        b->setBackColor(Colors::White);
        b->setForeColor(VbColor(0));
        return b;
    };
    for (int c = 0; c < 2; ++c) {
        MilRail[size_t(c)] = box("MilRail", c, c == 0 ? twin.mil0R : twin.mil1R);
        PrivatePension[size_t(c)] = box("PrivatePension", c, c == 0 ? twin.private0R : twin.private1R);
        PublicPension[size_t(c)] = box("PublicPension", c, c == 0 ? twin.public0R : twin.public1R);
    }
    for (int c = 0; c < 2; ++c) {
        PublicPensionNot[size_t(c)] = box("PublicPensionNot", c, { float(4650 + 1300 * c), 2760, 1170, 300 },
            c == 0 ? twin.publicNot0 : twin.publicNot1);
        PublicPensionNot[size_t(c)]->setVisible(false);
    }
    for (int c = 0; c < 2; ++c) {
        TotalPension[size_t(c)] = box("TotalPension", c, c == 0 ? twin.total0R : twin.total1R);
        TotalPension[size_t(c)]->setLocked(true);
        TotalPension[size_t(c)]->setBackColor(kLockedBack);
    }

    // Enter walks up and round a column: private, military, public.
    const Row nextRow[4] = { MilRailRow, PrivateRow, PrivateRow, PublicRow };
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 2; ++c) {
            VbTextBox* b = boxes(row)[size_t(c)];
            SharedFloat value = row == PrivateRow ? values_.Private[c]
                : row == PublicRow                ? values_.Public[c]
                : row == PublicNotRow             ? values_.PublicNot[c]
                                                  : values_.MilRail[c];
            VbTextBox* next = boxes(nextRow[row])[size_t(c)];
            BindAmountBox(*b,
                { [value](double v) { shared().*value = Sng(v); }, [next]() { next->SetFocus(); },
                    [this, c]() { AddPensionVars(int16_t(c)); }, QString(),
                    [this, value, c](double v) {
                        // The column turned yearly, this amount in its box's place, and the
                        // income column it is carried into, stay in single precision.
                        const SharedValues& s = shared();
                        const double toYearly = DialogPeriodFactor(Period(), DialogPeriod::Yearly);
                        double sum = v;
                        for (SharedFloat other : { values_.Private[c], values_.Public[c], values_.PublicNot[c],
                                 values_.MilRail[c] })
                            if (other != value) sum += s.*other;
                        double other = 0;
                        for (SharedFloat o : { values_.Private[1 - c], values_.Public[1 - c], values_.PublicNot[1 - c],
                                 values_.MilRail[1 - c] })
                            other += s.*o;
                        return FitsSingle(v * toYearly) && FitsSingle(sum) && FitsSingle(sum * toYearly)
                            && IncomeColumnFits(twin_.party, c, true, sum * toYearly, other * toYearly);
                    },
                    [value]() { return double(shared().*value); } });
        }
    }

    // A figure wider than its box is drawn smaller rather than cut.
    for (auto* arr : { &MilRail, &PrivatePension, &PublicPension, &PublicPensionNot, &TotalPension })
        for (VbTextBox* b : *arr)
            KeepWholeAsItChanges(*b);

    periods.build(*this, [this](DialogPeriod p) { PeriodCommand(p); });
    // A command on the menu bar itself.
    ExitOut = add<VbMenu>(QStringLiteral("ExitOut"), -1, menuBarWidget()->addAction(QStringLiteral("      Exit")));
    ExitOut->onClick([this]() { Unload(*this); });
}

int PensionDialog::party() const { return twin_.party; }

void PensionDialog::AfterCaptionPass() { KeepFiguresWhole(*this); }

std::array<VbTextBox*, 2>& PensionDialog::boxes(int row)
{
    switch (row) {
    case PrivateRow:
        return PrivatePension;
    case PublicRow:
        return PublicPension;
    case PublicNotRow:
        return PublicPensionNot;
    default:
        return MilRail;
    }
}

void PensionDialog::AssignPensionVars(int16_t column)
{
    const int c = column == 0 ? 0 : 1;
    SharedValues& s = shared();
    const SharedFloat values[4] = { values_.Private[c], values_.Public[c], values_.PublicNot[c], values_.MilRail[c] };
    for (int row = 0; row < 4; ++row) {
        double v = 0;
        if (ReadEntryValue(boxes(row)[size_t(c)]->Text(), v))
            s.*values[row] = Sng(v);
    }
}

void PensionDialog::AddPensionVars(int16_t column)
{
    const int c = column == 0 ? 0 : 1;
    SharedValues& s = shared();
    const SharedFloat values[4] = { values_.Private[c], values_.Public[c], values_.PublicNot[c], values_.MilRail[c] };
    for (int row = 0; row < 4; ++row) {
        VbTextBox* b = boxes(row)[size_t(c)];
        double typed = 0;
        if (ReadEntryValue(b->Text(), typed)) {
            b->setText(FormatNumber(s.*values[row], kItemPattern));
        } else {
            b->setText(QString());
            s.*values[row] = 0;
        }
    }
    FormPensionTotals(values_);
    for (int i = 0; i < 2; ++i)
        TotalPension[size_t(i)]->setText(FormatNumber(s.*values_.Total[i], kItemPattern));
}

void PensionDialog::GetPensionDeduction() { ::GetPensionDeduction(values_, FilesJointly(twin_.party), BirthGroup()); }

void PensionDialog::PensionTimeAdjust()
{
    SharedValues& s = shared();
    ScalePensionValues(values_, s.PensionPeriodFactor);
    for (int c = 0; c < 2; ++c) {
        const std::pair<VbTextBox*, SharedFloat> rows[5] = { { PrivatePension[size_t(c)], values_.Private[c] },
            { PublicPension[size_t(c)], values_.Public[c] }, { PublicPensionNot[size_t(c)], values_.PublicNot[c] },
            { MilRail[size_t(c)], values_.MilRail[c] }, { TotalPension[size_t(c)], values_.Total[c] } };
        for (const auto& [b, v] : rows)
            b->setText(FormatNumber(s.*v, kItemPattern));
    }
}

DialogPeriod PensionDialog::Period() const { return periods.current; }

void PensionDialog::PeriodCommand(DialogPeriod chosen)
{
    AddPensionVars(0);
    AddPensionVars(1);
    shared().PensionPeriodFactor = periods.choose(chosen, *PTimeLabel);
    PensionTimeAdjust();
}

void PensionDialog::Yearly_Click() { PeriodCommand(DialogPeriod::Yearly); }

int16_t PensionDialog::BirthGroup() const
{
    for (int i : { 0, 1, 4, 2, 5, 3 })
        if (PensionAge[size_t(i)]->Value())
            return int16_t(i);
    return NoBirthGroup;
}

void PensionDialog::SelectBirthGroup(int index)
{
    if (index < 0 || index > 5)
        return;
    PensionAge[size_t(index)]->setValue(true);
}

void PensionDialog::PensionAge_Click(int index)
{
    if (Age67Sync::running())
        return;
    {
        Age67Sync scope;
        if (auto& f = partyWindows().setAge67Boxes)
            f(twin_.party, index == 4, index == 1);
        SelectBirthGroup(index);
    }
    GetPensionDeduction();
}

void PensionDialog::ShowForParty(bool joint)
{
    for (auto* arr : { &PrivatePension, &PublicPension, &MilRail, &TotalPension })
        (*arr)[1]->setVisible(joint);
    MFJLabel2->setVisible(joint);
    if (twin_.labelsFollowJoint) {
        Label5->setVisible(joint);
        if (joint)
            MFJLabel1->setVisible(true);
    }
    Show(true);
}

void PensionDialog::Form_Activate()
{
    if (twin_.yearlyFirstOnActivate)
        Yearly_Click();
    AddPensionVars(0);
    AddPensionVars(1);
    if (!twin_.yearlyFirstOnActivate)
        Yearly_Click();
}

void PensionDialog::Form_Unload(int& cancel)
{
    cancel = 1;
    closeSequence();
}

void PensionDialog::closeSequence()
{
    const int p = twin_.party;
    IncomeYearly(p);
    AddPensionVars(0);
    AddPensionVars(1);
    Yearly_Click();
    GetPensionDeduction();
    if (auto& f = partyWindows().setTotalPensionText) {
        const SharedValues& s = shared();
        for (int c = 0; c < 2; ++c)
            f(p, c, FormatNumber(s.*values_.Total[c], QStringLiteral("$###,##0.00")));
    }
    IncomeAssignDeductVars(p);
    Hide();
}

void PensionDialog::showNote()
{
    ShowMessage(
        QStringLiteral("Pensions will usually be exempt from MI city and local taxation. In some circumstances, "
                       "early withdrawals of pensions or IRAs may not be exempt to city or local tax. We "
                       "recommend that this box be kept checked unless you are sure that the pensions entered "
                       "are not excluded from local taxation in the ")
            + twin_.noteParty + QStringLiteral(" jurisdiction."),
        0, QStringLiteral("Note: Pensions Are Usually Exempt To Local Taxation"));
}

void PensionDialog::ClearEntries()
{
    for (int c = 0; c < 2; ++c)
        for (auto* arr : { &MilRail, &PrivatePension, &PublicPension, &PublicPensionNot, &TotalPension })
            (*arr)[size_t(c)]->setText(QString());
    PensionNotCheck->setValue(0);
    PensionAge[2]->setValue(true);
    LocalPension->setValue(1);
}

void PensionDialog::ReadBackEntries()
{
    AssignPensionVars(0);
    AssignPensionVars(1);
    AddPensionVars(0);
    AddPensionVars(1);
    GetPensionDeduction();
}

Form24::Form24()
    : PensionDialog(claimTwin())
{
}
Form25::Form25()
    : PensionDialog(payerTwin())
{
}

PensionDialog& PensionDialogOf(int party)
{
    if (party == 0)
        return forms().get<Form24>();
    return forms().get<Form25>();
}
