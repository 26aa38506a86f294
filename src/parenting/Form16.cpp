#include "parenting/Form16.h"

#include "app/Box.h"
#include "parenting/FixedWidth.h"
#include "app/Form1.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "ui/Ui.h"

#include <QKeyEvent>
#include <cmath>

namespace {
const QString kNights = QStringLiteral("##0.0");
const QString kShare = QStringLiteral(".##0");

// Design places: three rows of two child frames, the average across the bottom.
constexpr float kFrameW = 4260, kFrameH = 1530;
constexpr float kNightsLeft = 2400, kShareLeft = 3300, kBoxW = 780, kBoxH = 285;
constexpr float kClaimRowTop = 700, kPayerRowTop = 1120;
}

Form16::Form16() : VbForm(QStringLiteral("Form16"))
{
    setDesign(0, 0, 8865, 7290);
    centred = true;
    setCaption(QStringLiteral("Parenting Time - Based On Overnight Possession Of Children"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    closeOnEscape();

    int labels = 0;
    auto label = [this, &labels](VbControl* in, const QString& text, TwipsRect r, bool centre = false) {
        auto* l = add<VbLabel>(CtlSpec{QStringLiteral("Label%1").arg(++labels), -1, r, 8.25f, false, in}, text);
        if (centre) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return l;
    };
    auto box = [this](const char* name, int i, VbControl* in, float left, float top) {
        return add<VbTextBox>(CtlSpec{QString::fromLatin1(name), i, {left, top, kBoxW, kBoxH}, 8.25f, i == 6, in});
    };

    for (int i = 0; i < 7; ++i) {
        const bool all = i == 6;
        const TwipsRect r = all ? TwipsRect{60, 4830, 8550, kFrameH}
                                : TwipsRect{60 + float(i % 2) * 4365, 60 + float(i / 2) * 1590, kFrameW, kFrameH};
        ShareFrame[i] = add<VbFrame>(CtlSpec{QStringLiteral("ShareFrame"), i, r, 8.25f, true},
            all ? QStringLiteral("All Children - Average") : QStringLiteral("Child %1").arg(i + 1));
        VbFrame* f = ShareFrame[i];
        // The average row's labels are longer: its columns stand further right.
        const float nightsLeft = kNightsLeft + (all ? 720 : 0), shareLeft = kShareLeft + (all ? 720 : 0);
        label(f, QStringLiteral("As Nights"), {nightsLeft - 110, 210, kBoxW + 220, 195}, true);
        label(f, QStringLiteral("Per Year"), {nightsLeft - 110, 405, kBoxW + 220, 195}, true);
        label(f, QStringLiteral("% of Time"), {shareLeft - 110, 210, kBoxW + 220, 195}, true);
        label(f, QStringLiteral("As a Decimal"), {shareLeft - 110, 405, kBoxW + 220, 195}, true);
        label(f, all ? QStringLiteral("Average Time That All Children Are In Claimant's Possession")
                     : QStringLiteral("Claimant's Average Parenting Time For This Child"),
            {120, kClaimRowTop - 60, nightsLeft - 240, 420});
        label(f, all ? QStringLiteral("Average Time That All Children Are In Other's Possession")
                     : QStringLiteral("Other's Average Parenting Time For This Child"),
            {120, kPayerRowTop - 60, nightsLeft - 240, 420});
        ClaimDays[i] = box("ClaimDays", i, f, nightsLeft, kClaimRowTop);
        PercentOfTimeValue[i] = box("PercentOfTimeValue", i, f, shareLeft, kClaimRowTop);
        PayerDays[i] = box("PayerDays", i, f, nightsLeft, kPayerRowTop);
        PayerPerCent[i] = box("PayerPerCent", i, f, shareLeft, kPayerRowTop);
        for (VbTextBox* b : {ClaimDays[i], PayerDays[i], PercentOfTimeValue[i], PayerPerCent[i]}) {
            if (all) {
                b->setLocked(true);
                b->setBackColor(VbColor::fromRgb(192, 255, 255));
            } else {
                b->setBackColor(Colors::White);
            }
            b->edit()->installEventFilter(this);
        }
    }
    ShareFrame[5]->setVisible(false);
    CopyTime = add<VbButton>(CtlSpec{QStringLiteral("CopyTime"), -1, {5160, 420, 3180, 900}, 8.25f, false, ShareFrame[6]},
        QStringLiteral("Copy Parenting Time Of Youngest Child To Other Children"));

    PrintMenu = addMenu(QStringLiteral("PrintMenu"), QStringLiteral("Print"));
    PrintParentingTime = addMenuItem(QStringLiteral("PrintParentingTime"), QStringLiteral("Print Parenting Time"), PrintMenu);

    for (int i = 0; i < 6; ++i)
        QObject::connect(PercentOfTimeValue[i]->edit(), &QLineEdit::textChanged, this, [this, i]() { CheckShare(i); });
    // A paste or drop with the mouse changes a box with no key released in
    // it: derived there and then, or the child's other boxes keep another year.
    for (int i = 0; i < 6; ++i) {
        const std::pair<VbTextBox*, TimeBox> boxes[] = {{ClaimDays[i], TimeBox::ClaimDays},
            {PayerDays[i], TimeBox::PayerDays}, {PayerPerCent[i], TimeBox::PayerPerCent},
            {PercentOfTimeValue[i], TimeBox::PercentOfTimeValue}};
        for (const auto& box : boxes) {
            QLineEdit* e = box.first->edit();
            const TimeBox typed = box.second;
            QObject::connect(e, &QLineEdit::textEdited, this, [this, e, typed, i]() {
                if (keyDownIn_ != e) Derive(typed, i);
            });
        }
    }
    CopyTime->onClick([this]() { CopyTime_Click(); });
    PrintParentingTime->onClick([this]() { PrintParentingTime_Click(); });
}

namespace {
// Keys that move the caret or the focus and change no text: deriving on their
// release would read back a box's rounded text (a share of ".329" is not 120
// nights).
bool movesOnly(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

// Whether a key press types or deletes: a printable letter without Ctrl, Alt
// or Meta, Backspace or Delete (which derive even where nothing is left to
// delete).
bool typesText(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) return true;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}
}

bool Form16::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        keyReleaseTaken_ = false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            keyPressedIn_ = keyDownIn_ = watched;
            pressTypes_ = typesText(key);
            const auto* edit = qobject_cast<const QLineEdit*>(watched);
            textAtPress_ = edit ? edit->text() : QString();
        }
    }
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) keyDownIn_ = nullptr;
    if (event->type() == QEvent::FocusIn) keyPressedIn_ = nullptr;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) keyDownIn_ = nullptr;
    // A share refused while a key was down showed the message window, which
    // takes that key's release: the box does not see it.
    if (event->type() == QEvent::KeyRelease && keyReleaseTaken_) {
        keyReleaseTaken_ = false;
    } else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // The derivation belongs to the box the key was typed in: a key that
        // moved the focus here was pressed in another box.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool typedHere = keyPressedIn_ == watched && !movesOnly(key->key());
        // A copy, a selection or a function key types nothing: deriving
        // would read back the rounded text of a share box.
        const auto* edit = qobject_cast<const QLineEdit*>(watched);
        const bool edits = pressTypes_ || (edit && edit->text() != textAtPress_);
        if (!typedHere || !edits) return VbForm::eventFilter(watched, event);
        for (int i = 0; i < 7; ++i) {
            if (watched == ClaimDays[i]->edit()) Derive(TimeBox::ClaimDays, i);
            else if (watched == PayerDays[i]->edit()) Derive(TimeBox::PayerDays, i);
            else if (watched == PayerPerCent[i]->edit()) Derive(TimeBox::PayerPerCent, i);
            else if (watched == PercentOfTimeValue[i]->edit()) Derive(TimeBox::PercentOfTimeValue, i);
            else continue;
            break;
        }
    }
    return VbForm::eventFilter(watched, event);
}

void Form16::WriteChild(int i, const ChildTime& t, TimeBox typed, bool writeTyped)
{
    auto& s = shared();
    s.ClaimChildNights[i] = t.claimNights;
    s.PayerChildNights[i] = t.payerNights;
    s.ClaimChildShare[i] = t.claimShare;
    s.PayerChildShare[i] = t.payerShare;
    // Writing the claimant's share runs its check at once, which may empty
    // the child's boxes; the operation goes on with what is left.
    if (writeTyped || typed != TimeBox::ClaimDays) ClaimDays[i]->setText(FormatNumber(t.claimNights, kNights));
    if (typed != TimeBox::PayerDays) PayerDays[i]->setText(FormatNumber(t.payerNights, kNights));
    if (typed != TimeBox::PayerPerCent) PayerPerCent[i]->setText(FormatNumber(t.payerShare, kShare));
    if (typed != TimeBox::PercentOfTimeValue)
        PercentOfTimeValue[i]->setText(FormatNumber(t.claimShare, kShare));
}

void Form16::Derive(TimeBox typed, int i)
{
    VbTextBox* source = typed == TimeBox::ClaimDays ? ClaimDays[i]
        : typed == TimeBox::PayerDays               ? PayerDays[i]
        : typed == TimeBox::PayerPerCent            ? PayerPerCent[i]
                                                    : PercentOfTimeValue[i];
    auto& s = shared();
    VbTextBox* const boxes[4] = {ClaimDays[i], PayerDays[i], PercentOfTimeValue[i], PayerPerCent[i]};
    BeforeEdit& before = beforeEdit_[size_t(i)];
    if (before.box != source || before.write != source->writes()) {
        before = {source, source->writes(),
            {s.ClaimChildNights[i], s.PayerChildNights[i], s.ClaimChildShare[i], s.PayerChildShare[i]}, {}};
        for (int b = 0; b < 4; ++b) before.texts[size_t(b)] = boxes[b]->Text();
    }
    if (!source->edit()->isModified() && source->edit()->isRedoAvailable()) {
        // Every edit since code wrote the box undone: the child comes back
        // as it was, where reading the text again would take a rounded
        // share for the nights (".329" is 120.1 nights, not 120).
        s.ClaimChildNights[i] = before.time.claimNights;
        s.PayerChildNights[i] = before.time.payerNights;
        s.ClaimChildShare[i] = before.time.claimShare;
        s.PayerChildShare[i] = before.time.payerShare;
        for (int b = 0; b < 4; ++b)
            if (boxes[b] != source) boxes[b]->setText(before.texts[size_t(b)]);
    } else {
        const ChildTime t = DeriveChildTime(typed, Sng(EntryValue(source->Text())));
        // The share box shows three decimals, which can pass a year that is not
        // possible; the values themselves decide.
        if (ChildTimeInRange(t)) WriteChild(i, t, typed, false);
        else RejectChild(i);
    }
    AssignTierVars();
    AverageAllChildren();
    CalculateAvTime();
}

namespace {
// A night count past the single range (a case file edited by hand) has no
// average to show: the row stays empty, where "Inf" would read as a figure.
QString Shown(float value, const QString& pattern) { return std::isfinite(value) ? FormatNumber(value, pattern) : QString(); }
} // namespace

void Form16::AverageAllChildren()
{
    auto& s = shared();
    const int16_t n = TierChildCount(s.MinorChildren);
    s.WorkingChildCount = n;
    if (n <= 0) return;
    s.ClaimChildNights[6] = AllChildrenAverage(s.ClaimChildNights, n);
    ClaimDays[6]->setText(Shown(s.ClaimChildNights[6], kNights));
}

void Form16::CheckShare(int i)
{
    if (ShareTextPasses(PercentOfTimeValue[i]->Text())) return;
    RejectChild(i);
}

void Form16::RejectChild(int i)
{
    ClaimDays[i]->setText(QString());
    PayerDays[i]->setText(QString());
    PayerPerCent[i]->setText(QString());
    PercentOfTimeValue[i]->setText(QString());
    PercentOfTimeValue[i]->SetFocus();
    keyReleaseTaken_ = true;
    ui().beep();
    ShowMessage(QStringLiteral("Please ReEnter Percent Of Time That Children Are In Claimant's Possession (As A Decimal)"),
        0, QStringLiteral("Entry Error"));
}

void Form16::AssignTierVars()
{
    auto& s = shared();
    for (int i = 0; i < 7; ++i) {
        s.ClaimChildNights[i] = Sng(EntryValue(ClaimDays[i]->Text()));
        s.PayerChildNights[i] = Sng(EntryValue(PayerDays[i]->Text()));
    }
}

void Form16::CalculateAvTime()
{
    auto& s = shared();
    const AverageTime a = CompleteAverage(s.ClaimChildNights[6]);
    s.PayerChildNights[6] = a.payerNights;
    s.PayerChildShare[6] = a.payerShare;
    s.ClaimChildShare[6] = a.claimShare;
    const QString claimDays = Shown(a.claimNightsShown, kNights);
    const QString payerDays = Shown(a.payerNights, kNights);
    const QString payerShare = Shown(a.payerShare, kShare);
    const QString claimShare = Shown(a.claimShare, kShare);
    ClaimDays[6]->setText(claimDays);
    PayerDays[6]->setText(payerDays);
    PayerPerCent[6]->setText(payerShare);
    PercentOfTimeValue[6]->setText(claimShare);
    // The case window's "Parenting Time - All Children" summary.
    VbForm& caseWindow = forms().get<Form1>();
    const std::pair<const char*, const QString*> summary[] = {{"ClaimDays", &claimDays}, {"PayerDays", &payerDays},
        {"PayerPerCent", &payerShare}, {"PercentOfTimeValue", &claimShare}};
    for (const auto& [name, text] : summary)
        if (auto* b = caseWindow.ctl<VbTextBox>(QString::fromLatin1(name))) b->setText(*text);
}

void Form16::CalculateTierTotal()
{
    AssignTierVars();
    auto& s = shared();
    const int16_t n = TierChildCount(s.MinorChildren);
    s.WorkingChildCount = n;
    ComputeTierNights(s.ClaimChildNights, n, s.ClaimTierNights, s.PayerTierNights);
    AverageAllChildren();
    CalculateAvTime();
}

void Form16::CopyTime_Click()
{
    auto& s = shared();
    if (s.MinorChildren == 1) return;
    const int16_t n = TierChildCount(s.MinorChildren);
    s.WorkingChildCount = n;
    for (int i = 1; i < n; ++i) {
        const ChildTime t = DeriveChildTime(TimeBox::ClaimDays, Sng(EntryValue(ClaimDays[0]->Text())));
        WriteChild(i, t, TimeBox::ClaimDays, true);
    }
    AssignTierVars();
    AverageAllChildren();
    CalculateAvTime();
    CalculateTierTotal();
}

void Form16::Form_Activate()
{
    KeepNormalWidth(*this, 8865, settling_);
}

void Form16::Form_Resize()
{
    KeepNormalWidth(*this, 8865, settling_);
}

void Form16::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)unloadMode;
    cancel = 1;
    AssignTierVars();
    CalculateAvTime();
    CalculateTierTotal();
    Hide();
    setWindowState(State::Maximized);
}
