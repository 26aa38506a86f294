// One case typed along the roads a practitioner takes (counts of children
// raised and lowered after the nights were typed, custody, roles and filing
// status changed after the incomes, a second family ticked and unticked,
// incomes typed in another period, a run before the last change): each road
// must show, print and save what the same final case shows typed in order in
// a fresh program, and open again as it was saved.
#include "AlmItems.h"
#include "SessionRun.h"

#include "PdfText.h"

#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <random>

namespace {

// A road is only a name and a function. The name goes into the failure trace, and enter types the
// whole case into a program that was just started, using the global forms. Whatever it types or
// runs on the way, it must end with the same case as the first road of its FinalCase.
struct Road {
    const char* name;
    std::function<void(ScriptedUi&)> enter;
    // Leaves figures in boxes it hid (a lowered child count's nights, a new
    // spouse's column, the other custody's entries): the case file carries
    // them, to come back if shown again, so the file differs while every
    // figure shown, printed and opened again does not.
    bool keepsHidden = false;
};

// The first road is the yardstick: its figures, windows and saved file are kept, and the others
// are compared with them. The children flag is passed on to RunAll and also says whether the child
// support result may be empty, so it must match the minor count the roads end with.
struct FinalCase {
    const char* name;
    bool children;
    std::vector<Road> roads; // the first types the case in order
};

// A saved case's fields, in order, as written (quotes kept).
QStringList Fields(const QByteArray& file)
{
    // The last field of a line is stored at its carriage return, so lines must end in CR LF. For
    // example, "Ash, A",2 followed by CR LF gives two fields: the comma inside the quotes stays in
    // the first, the next comma stores it, and the CR stores the 2. Text after the last separator
    // is not returned.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar c : QString::fromLatin1(file)) {
        // A doubled quote inside a quoted field flips the flag twice, so the text after it still
        // counts as quoted.
        if (c == u'"')
            quoted = !quoted;
        // The line feed after a carriage return stores nothing and only clears the field.
        // Otherwise every line would add an empty field, and the field numbers in the failure
        // messages would shift.
        if (!quoted && (c == u',' || c == u'\r' || c == u'\n')) {
            if (c != u'\n')
                fields << field;
            field.clear();
            continue;
        }
        field += c;
    }
    return fields;
}

// Declared ahead of its definition because Shown opens the income windows through it.
void IncomeThroughButton(int party, const std::function<void(IncomeForm&)>& typing);

// What the case, income and parenting-time windows show after the runs.
QStringList Shown()
{
    // The two income windows are opened and left with nothing typed before they are dumped, so
    // each dump is of a window that was opened from the case as it now stands, not of one left
    // over from typing.
    QStringList shown = Dump(forms().get<Form1>(), true);
    for (int party : { 0, 1 }) {
        IncomeThroughButton(party, [](IncomeForm&) {});
        shown << Dump(IncomeFormOf(party), true);
    }
    // The parenting-time window opens in shared custody only.
    if (forms().get<Form1>().SharedOption->Value())
        shown << Dump(forms().get<Form16>(), true);
    return shown;
}

// Opens the party's income window with the case window's button and types.
void IncomeThroughButton(int party, const std::function<void(IncomeForm&)>& typing);

// The period is chosen before the wages are typed, so the figure counts for that period: 5,000
// typed as Monthly stands for 60,000 a year. Only the party's own column, index 0, is filled, so a
// new spouse's column keeps whatever it held.
void Income(int party, IncomePeriod period, const QString& wages)
{
    IncomeThroughButton(party, [period, wages](IncomeForm& w) {
        w.PeriodCommand(period);
        Type(w.box(IncomeItem::Earned, 0), wages);
    });
}

// Through the case window's button, as the user opens it: a joint filer sees
// the new spouse's column. With a dialog: the window's period is chosen
// first, the dialog opened by typing takes the dialog's actions.
void IncomeThroughButton(int party, const std::function<void(IncomeForm&)>& typing,
    const std::function<void(IncomeForm&)>& before, const std::function<void(VbForm&)>& dialog)
{
    // The cast is unchecked: ui() must be the ScriptedUi, so this may only be called after Fresh.
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    // The action is queued before the click because the window is modal: the click returns only
    // after the window has closed, so the typing has to be waiting. The income window takes the
    // first action. A dialog opened by that typing takes the second, while the first is still
    // running.
    u.modalActions.push_back([party, typing, before](VbForm&) {
        IncomeForm& w = IncomeFormOf(party);
        // The callers that need no period or dialog pass empty functions, and calling an empty
        // std::function throws, hence this test and the one for the dialog below.
        if (before)
            before(w);
        typing(w);
        // The window is left through its own exit handler as the last step, after any dialog
        // opened by the typing has been closed again.
        w.Exitout_Click();
    });
    if (dialog)
        u.modalActions.push_back(dialog);
    // Party 0 is the claimant and party 1 the payer, the same numbering that IncomeFormOf,
    // PensionDialogOf and BusinessDialogOf are called with.
    Form1& f = forms().get<Form1>();
    (party == 0 ? f.EnterClaimIncome : f.EnterPayerIncome)->click();
    // An action left in the queue means that a window or dialog did not open. The queue is cleared
    // after the check so that the leftover is not run in the next window, which would make later
    // steps fail for the wrong reason.
    EXPECT_TRUE(u.modalActions.empty());
    u.modalActions.clear();
}

void IncomeThroughButton(int party, const std::function<void(IncomeForm&)>& typing)
{
    IncomeThroughButton(party, typing, {}, {});
}

// Two children with the mother 200 and 190 nights, shared custody; she is
// head of household with child care for both, he single paying a premium.
void TwoChildCounts(Form1& f) { Basics(f, "Ash v. Ash", "26-100-DM", 2, 2); }
// The two-child case is cut into counts, parties, care and incomes so that each road can take the
// pieces in its own order or repeat one of them. Calling a piece again sets the same final values
// over whatever a road typed in between.
void TwoChildParties(Form1& f)
{
    f.MomOption->setValue(true);
    f.SharedOption->setValue(true);
    f.ClaimHeadHouse->setValue(true);
    f.PayerSingle->setValue(true);
    Dependents(f, 3, 1, 2, 0);
}
// Roads that change the counts or the custody after typing other care figures call this
// afterwards, so $6,000 for two children and $250 replace them.
void TwoChildCare(Form1& f)
{
    f.ClaimDayCare->setText(QStringLiteral("$6,000"));
    f.ClaimNumCare->setText(QStringLiteral("2"));
    f.OtherHealthCare->setText(QStringLiteral("$250"));
}
// Both incomes are typed by the year, which also leaves both windows in the yearly period that the
// dumps of the first road show.
void TwoChildIncomes()
{
    Income(0, IncomePeriod::Yearly, QStringLiteral("60,000"));
    Income(1, IncomePeriod::Yearly, QStringLiteral("85,000"));
}

// The first road also serves the shuffled, order sheet and printout tests as their reference.
// Every road types the alimony entries after its last change of counts or custody, because such a
// change clears the caregiver choice. A new road must keep to that order.
FinalCase TwoChildren()
{
    FinalCase c{ "two children shared", true, {} };
    c.roads.push_back({ "in order", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           TwoChildCare(f);
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                           Nights({ 200, 190 });
                           TwoChildIncomes();
                       } });
    c.roads.push_back({ "three children typed, then one, then two", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           Basics(f, "Ash v. Ash", "26-100-DM", 3, 3);
                           TwoChildParties(f);
                           Nights({ 200, 190, 100 });
                           f.ClaimDayCare->setText(QStringLiteral("$9,000"));
                           f.ClaimNumCare->setText(QStringLiteral("3"));
                           f.OtherHealthCare->setText(QStringLiteral("$250"));
                           TwoChildIncomes();
                           // The minor count drops to one, below the final two, so the second
                           // child's 190 nights are hidden and have to come back when the count is
                           // two again; they are not typed a second time. The minors are lowered
                           // before the children so that they never outnumber them on the way.
                           f.NumMinor->setText(QStringLiteral("1"));
                           f.NumChild->setText(QStringLiteral("2"));
                           f.NumMinor->setText(QStringLiteral("2"));
                           TwoChildCare(f);
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    // The flag is set on the road pushed just before, so this line must stay directly behind its
    // push_back. Here the third child's 100 nights remain in a hidden box.
    c.roads.back().keepsHidden = true;
    c.roads.push_back({ "nights typed before the counts and statuses", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           f.Show();
                           // The two counts are typed first so that there are two children to give
                           // nights to. TwoChildCounts then types the same counts again, and the
                           // nights must outlast that as well as the later choice of parties and
                           // statuses.
                           f.NumChild->setText(QStringLiteral("2"));
                           f.NumMinor->setText(QStringLiteral("2"));
                           Nights({ 200, 190 });
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           TwoChildIncomes();
                           TwoChildCare(f);
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.push_back({ "nonparent custody typed, then shared", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           Nights({ 200, 190 });
                           // The nights typed under shared custody are hidden here and not typed
                           // again, so they must return with the shared option. The nonparent's
                           // $4,000, 2 and $200 stay behind in their boxes and must not enter any
                           // figure of the final case.
                           f.ThirdOption->setValue(true);
                           f.ThirdDayCare->setText(QStringLiteral("$4,000"));
                           f.ThirdNumCare->setText(QStringLiteral("2"));
                           f.ThirdHealthCare->setText(QStringLiteral("$200"));
                           TwoChildIncomes();
                           f.SharedOption->setValue(true);
                           TwoChildCare(f);
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.back().keepsHidden = true;
    c.roads.push_back({ "father first, then mother", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           // The parent and the plaintiff or defendant role are two separate
                           // choices, and both are turned round and back. The incomes are typed
                           // while they are reversed, so 60,000 must stay with party 0 and 85,000
                           // with party 1 when the roles return.
                           f.DadOption->setValue(true);
                           f.DefendantOption->setValue(true);
                           TwoChildCare(f);
                           Nights({ 200, 190 });
                           TwoChildIncomes();
                           f.MomOption->setValue(true);
                           f.PlaintiffOption->setValue(true);
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.push_back({ "claimant joint with a new spouse, then head of household", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           f.ClaimMFJ->setValue(true);
                           TwoChildCare(f);
                           Nights({ 200, 190 });
                           // Income fills only the party's own column, so this road types both
                           // columns itself. Nothing takes the new spouse's 30,000 out again: the
                           // change to head of household alone must keep it out of the figures.
                           IncomeThroughButton(0, [](IncomeForm& w) {
                               w.Yearly_Click();
                               Type(w.box(IncomeItem::Earned, 0), QStringLiteral("60,000"));
                               Type(w.box(IncomeItem::Earned, 1), QStringLiteral("30,000"));
                           });
                           Income(1, IncomePeriod::Yearly, QStringLiteral("85,000"));
                           f.ClaimHeadHouse->setValue(true);
                           // The window is visited once more under the new status with nothing
                           // typed, to show that opening and leaving it does not bring the hidden
                           // 30,000 back.
                           IncomeThroughButton(0, [](IncomeForm&) {});
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.back().keepsHidden = true;
    c.roads.push_back({ "second families ticked and unticked", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           f.PayerSecondFamily->setValue(1);
                           f.PayerSecondMinors->setText(QStringLiteral("2"));
                           f.ClaimantSecondFamily->setValue(1);
                           f.ClaimantSecondMinors->setText(QStringLiteral("1"));
                           TwoChildCare(f);
                           Nights({ 200, 190 });
                           TwoChildIncomes();
                           // The counts of 2 and 1 minors are not emptied by typing. As this road
                           // is not marked keepsHidden, unticking must also remove them from the
                           // saved case, whose fields are compared one by one.
                           f.PayerSecondFamily->setValue(0);
                           f.ClaimantSecondFamily->setValue(0);
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.push_back({ "incomes typed by the month and the week", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           TwoChildCare(f);
                           Nights({ 200, 190 });
                           // 5,000 a month is 12 x 5,000 = 60,000 a year, the claimant's final
                           // wages. The payer's 1,000 a week is a passing figure, replaced by
                           // 85,000 a year on the next line.
                           Income(0, IncomePeriod::Monthly, QStringLiteral("5,000"));
                           Income(1, IncomePeriod::Weekly, QStringLiteral("1,000"));
                           Income(1, IncomePeriod::Yearly, QStringLiteral("85,000"));
                           // The claimant's window was left in the monthly period. It is turned
                           // back to yearly so that its dump and the saved fields can match the
                           // first road, and 60,000 must come out of the conversion exactly.
                           IncomeFormOf(0).Yearly_Click();
                           IncomeFormOf(0).Exitout_Click();
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.push_back({ "run with three children and other figures, then changed", [](ScriptedUi& u) {
                           Form1& f = forms().get<Form1>();
                           Basics(f, "Ash v. Ash", "26-100-DM", 3, 3);
                           TwoChildParties(f);
                           f.ClaimDayCare->setText(QStringLiteral("$9,000"));
                           f.ClaimNumCare->setText(QStringLiteral("3"));
                           f.OtherHealthCare->setText(QStringLiteral("$500"));
                           AlimonyEntries(f, 14, 38, 8, f.CharOption2);
                           Nights({ 300, 100, 250 });
                           TwoChildIncomes();
                           // The run in the middle makes the program work out and fill in results
                           // for the wrong case. Whatever it keeps from that run has to give way
                           // to the later entries: 200 and 190 nights, two children's care and the
                           // first road's alimony entries.
                           RunAll(u, true);
                           f.NumMinor->setText(QStringLiteral("2"));
                           f.NumChild->setText(QStringLiteral("2"));
                           Nights({ 200, 190 });
                           TwoChildCare(f);
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.back().keepsHidden = true;
    c.roads.push_back({ "one child's nights copied to three, then two children", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           Basics(f, "Ash v. Ash", "26-100-DM", 3, 3);
                           TwoChildParties(f);
                           Form16& parenting = forms().get<Form16>();
                           // Only the first child's nights are typed and the copy button fills in
                           // the others. Afterwards the second child's copied 200 is replaced by
                           // 190, while the third child's copy stays in a box hidden by the lower
                           // count.
                           Type(parenting.ClaimDays[0], QStringLiteral("200"));
                           parenting.CopyTime->click();
                           f.NumMinor->setText(QStringLiteral("2"));
                           f.NumChild->setText(QStringLiteral("2"));
                           Nights({ 200, 190 });
                           TwoChildCare(f);
                           TwoChildIncomes();
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.back().keepsHidden = true;
    c.roads.push_back({ "other party joint with a new spouse of 65, then single", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           f.PayerMFJ->setValue(true);
                           TwoChildCare(f);
                           Nights({ 200, 190 });
                           Income(0, IncomePeriod::Yearly, QStringLiteral("60,000"));
                           IncomeThroughButton(1, [](IncomeForm& w) {
                               w.Yearly_Click();
                               Type(w.box(IncomeItem::Earned, 0), QStringLiteral("85,000"));
                               // The spouse's 20,000, the 3,000 deduction and the age tick are
                               // never taken back by typing. Once the payer is single again they
                               // must not count, and the window must show what it shows for a
                               // payer who was single all along.
                               Type(w.box(IncomeItem::SS, 1), QStringLiteral("20,000"));
                               Type(w.deductionBox(FormulaDeduction::PriorMaintPaid1), QStringLiteral("3,000"));
                               w.SpouseAge65->setValue(1);
                           });
                           f.PayerSingle->setValue(true);
                           IncomeThroughButton(1, [](IncomeForm&) {});
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.back().keepsHidden = true;
    c.roads.push_back({ "claimant filing separately at first", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           // Filing separately brings up nothing that stays hidden later, so this
                           // road is not marked keepsHidden and its saved case must equal the
                           // first road's field by field.
                           f.ClaimMarried->setValue(true);
                           Nights({ 200, 190 });
                           TwoChildIncomes();
                           f.ClaimHeadHouse->setValue(true);
                           TwoChildCare(f);
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.push_back({ "cities and alimony taxation changed and changed back", [](ScriptedUi& u) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           TwoChildCare(f);
                           Nights({ 200, 190 });
                           TwoChildIncomes();
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                           // The cities are read from the window, not written here as constants,
                           // so the road returns to exactly what the program had chosen and still
                           // works if that default changes.
                           const QString claimCity = f.ClaimLocalTaxCombo->Text(), payerCity = f.PayerLocalTaxCombo->Text();
                           f.ClaimLocalTaxCombo->setText(QStringLiteral("Detroit Resident"));
                           // The text is set and the combo's click handler then called by hand,
                           // for the change as well as for the way back, so that the program acts
                           // on the new city each time.
                           f.ClaimLocalTaxCombo_Click();
                           f.PayerLocalTaxCombo->setText(QStringLiteral("Detroit Non-Res"));
                           f.PayerLocalTaxCombo_Click();
                           // The starting side is remembered and the other one chosen, so the road
                           // makes a real change whichever way alimony is taxed by default. The
                           // run in between works out results under the changed cities and
                           // taxation before all of it is undone.
                           const bool payee = f.OptionTaxedToPayee->Value();
                           (payee ? f.OptionTaxedToPayer : f.OptionTaxedToPayee)->setValue(true);
                           RunAll(u, true);
                           (payee ? f.OptionTaxedToPayee : f.OptionTaxedToPayer)->setValue(true);
                           f.ClaimLocalTaxCombo->setText(claimCity);
                           f.ClaimLocalTaxCombo_Click();
                           f.PayerLocalTaxCombo->setText(payerCity);
                           f.PayerLocalTaxCombo_Click();
                       } });
    c.roads.push_back({ "run, then the counts raised and lowered again", [](ScriptedUi& u) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           TwoChildCare(f);
                           Nights({ 200, 190 });
                           TwoChildIncomes();
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                           RunAll(u, true);
                           // The children are raised before the minors here and lowered after them
                           // below, so the minors never outnumber the children. The nights 50 and
                           // 60 of the third and fourth child stay in hidden boxes after the
                           // lowering.
                           f.NumChild->setText(QStringLiteral("4"));
                           f.NumMinor->setText(QStringLiteral("4"));
                           Nights({ 200, 190, 50, 60 });
                           RunAll(u, true);
                           f.NumMinor->setText(QStringLiteral("2"));
                           f.NumChild->setText(QStringLiteral("2"));
                           // Only the alimony entries are typed again. The care figures and the
                           // first two children's nights have to stand through the run with four
                           // children and the lowering.
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.back().keepsHidden = true;
    c.roads.push_back({ "a second family run, then dropped", [](ScriptedUi& u) {
                           Form1& f = forms().get<Form1>();
                           TwoChildCounts(f);
                           TwoChildParties(f);
                           TwoChildCare(f);
                           Nights({ 200, 190 });
                           f.PayerSecondFamily->setValue(1);
                           f.PayerSecondMinors->setText(QStringLiteral("2"));
                           TwoChildIncomes();
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                           RunAll(u, true);
                           // Nothing is typed after the untick, so the last run alone must drop
                           // the second family's effect on the figures, and the saved case must
                           // hold no trace of it either.
                           f.PayerSecondFamily->setValue(0);
                       } });
    c.roads.push_back({ "seven minors, then two", [](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           Basics(f, "Ash v. Ash", "26-100-DM", 7, 7);
                           TwoChildParties(f);
                           // Nights are typed for six of the seven minors. After the lowering only
                           // the first two, 200 and 190, may count; they are already the final
                           // ones and are not typed again.
                           Nights({ 200, 190, 10, 20, 30, 40 });
                           TwoChildIncomes();
                           f.NumMinor->setText(QStringLiteral("2"));
                           f.NumChild->setText(QStringLiteral("2"));
                           TwoChildCare(f);
                           AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                       } });
    c.roads.back().keepsHidden = true;
    return c;
}

// No minor children: alimony alone.
FinalCase NoMinors()
{
    // The entries that every road of this case ends with stand in one place, so the roads cannot
    // drift apart. The roads capture the lambda by copy because they are run after this function
    // has returned.
    auto finish = [](Form1& f) {
        f.ClaimSingle->setValue(true);
        f.PayerSingle->setValue(true);
        Dependents(f, 1, 1, 0, 0);
        AlimonyEntries(f, 27, 56, 3, f.CharOption2);
    };
    FinalCase c{ "no minor children", false, {} };
    c.roads.push_back({ "in order", [finish](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           Basics(f, "Gum v. Gum", "26-700-DM", 3, 0);
                           // Only this road picks the option by hand. The other two never touch
                           // it, so the zero count of minors must lead the program to the same
                           // choice, or their windows would differ from this one.
                           f.NoMinorOption->setValue(true);
                           finish(f);
                           Income(0, IncomePeriod::Yearly, QStringLiteral("18,000"));
                           Income(1, IncomePeriod::Yearly, QStringLiteral("140,000"));
                       } });
    c.roads.push_back({ "two minors typed with nights and care, then none", [finish](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           Basics(f, "Gum v. Gum", "26-700-DM", 3, 2);
                           f.SharedOption->setValue(true);
                           f.MomOption->setValue(true);
                           Nights({ 250, 250 });
                           TwoChildCare(f);
                           f.PayerSecondFamily->setValue(1);
                           f.PayerSecondMinors->setText(QStringLiteral("1"));
                           f.ClaimHeadHouse->setValue(true);
                           f.PayerHeadHouse->setValue(true);
                           Dependents(f, 3, 1, 2, 0);
                           Income(0, IncomePeriod::Yearly, QStringLiteral("18,000"));
                           Income(1, IncomePeriod::Yearly, QStringLiteral("140,000"));
                           // Custody, nights, parents' care and both incomes are in place when the
                           // minors go to none. None of what hung on the children is emptied by
                           // typing, yet the windows and alimony must come out as if there had
                           // never been any.
                           f.NumMinor->setText(QStringLiteral("0"));
                           f.PayerSecondFamily->setValue(0);
                           finish(f);
                       } });
    c.roads.back().keepsHidden = true;
    // Both parties get a new spouse with income, 40,000 in wages and 12,000 in social security.
    // The final entries make both single, which must put both columns out of the figures without
    // either window being typed in again.
    c.roads.push_back({ "joint filers at first", [finish](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           Basics(f, "Gum v. Gum", "26-700-DM", 3, 0);
                           f.ClaimMFJ->setValue(true);
                           f.PayerMFJ->setValue(true);
                           IncomeThroughButton(0, [](IncomeForm& w) {
                               w.Yearly_Click();
                               Type(w.box(IncomeItem::Earned, 0), QStringLiteral("18,000"));
                               Type(w.box(IncomeItem::Earned, 1), QStringLiteral("40,000"));
                           });
                           IncomeThroughButton(1, [](IncomeForm& w) {
                               w.Yearly_Click();
                               Type(w.box(IncomeItem::Earned, 0), QStringLiteral("140,000"));
                               Type(w.box(IncomeItem::SS, 1), QStringLiteral("12,000"));
                           });
                           finish(f);
                       } });
    c.roads.back().keepsHidden = true;
    return c;
}

// Nonparent custody of two children.
FinalCase Nonparent()
{
    // The nonparent's care is typed here, so a road must choose nonparent custody and set the
    // final counts before calling this.
    auto finish = [](Form1& f) {
        f.ClaimSingle->setValue(true);
        f.PayerSingle->setValue(true);
        Dependents(f, 1, 1, 0, 0);
        f.ThirdDayCare->setText(QStringLiteral("$4,000"));
        f.ThirdNumCare->setText(QStringLiteral("2"));
        f.ThirdHealthCare->setText(QStringLiteral("$200"));
        AlimonyEntries(f, 6, 33, 7, f.CharOption1);
    };
    FinalCase c{ "nonparent custody", true, {} };
    c.roads.push_back({ "in order", [finish](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           Basics(f, "Elm v. Elm", "26-500-DM", 2, 2);
                           f.MomOption->setValue(true);
                           f.ThirdOption->setValue(true);
                           finish(f);
                           Income(0, IncomePeriod::Yearly, QStringLiteral("40,000"));
                           Income(1, IncomePeriod::Yearly, QStringLiteral("55,000"));
                       } });
    c.roads.push_back({ "shared with nights and care first", [finish](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           Basics(f, "Elm v. Elm", "26-500-DM", 3, 3);
                           f.MomOption->setValue(true);
                           f.SharedOption->setValue(true);
                           Nights({ 300, 200, 100 });
                           TwoChildCare(f);
                           f.ClaimHeadHouse->setValue(true);
                           f.PayerMFJ->setValue(true);
                           Income(0, IncomePeriod::Yearly, QStringLiteral("40,000"));
                           Income(1, IncomePeriod::Yearly, QStringLiteral("55,000"));
                           // The custody changes while three children, their nights and the
                           // parents' care are still entered, and the counts follow afterwards.
                           // The payer is still a joint filer at this point, until the final
                           // entries make him single.
                           f.ThirdOption->setValue(true);
                           f.NumMinor->setText(QStringLiteral("2"));
                           f.NumChild->setText(QStringLiteral("2"));
                           finish(f);
                       } });
    c.roads.back().keepsHidden = true;
    return c;
}

// Two children as above; the claimant has a private pension, the other party
// a business and union dues.
struct Extras {
    // The two periods are independent. The union dues are typed in the income window and follow
    // its period, while pension and business are typed in dialogs and follow theirs. The defaults
    // are the final yearly figures, so a monthly road must give a twelfth of each: 1,000, 2,000
    // and 100.
    IncomePeriod window = IncomePeriod::Yearly;
    DialogPeriod dialog = DialogPeriod::Yearly;
    QString pension = QStringLiteral("12,000"), business = QStringLiteral("24,000"), dues = QStringLiteral("1,200");
    bool spouse = false; // a new spouse's figures typed too
};

// For each party the steps nest: the period is set in the income window, a button there opens the
// dialog, the queued dialog action types and leaves it, and control returns to the window, which
// is then left too. Calling this again types over the earlier figures.
void PensionAndBusiness(ScriptedUi&, const Extras& e)
{
    IncomeThroughButton(
        0, [](IncomeForm& w) { w.Test->click(); },
        [e](IncomeForm& w) {
            w.PeriodCommand(e.window);
        },
        [e](VbForm&) {
            PensionDialog& d = PensionDialogOf(0);
            d.PeriodCommand(e.dialog);
            Type(d.PrivatePension[0], e.pension);
            if (e.spouse)
                Type(d.PrivatePension[1], QStringLiteral("9,000"));
            d.ExitOut->click();
        });
    IncomeThroughButton(
        1,
        [e](IncomeForm& w) {
            // The click returns only after the business dialog has been filled in and closed, so
            // the dues are typed last, in the income window's own period.
            w.ButtonPlus1->click();
            Type(w.deductionBox(FormulaDeduction::MandDues), e.dues);
        },
        [e](IncomeForm& w) { w.PeriodCommand(e.window); },
        [e](VbForm&) {
            BusinessDialog& b = BusinessDialogOf(1);
            b.PeriodCommand(e.dialog);
            Type(b.AWages[0], e.business);
            if (e.spouse)
                Type(b.AWages[1], QStringLiteral("7,000"));
            b.ExitOut->click();
        });
}

FinalCase PensionBusiness()
{
    // This is the finished two-child case, so the roads below differ only in how the pension,
    // business and dues are typed.
    auto start = [](Form1& f) {
        TwoChildCounts(f);
        TwoChildParties(f);
        TwoChildCare(f);
        AlimonyEntries(f, 11, 38, 8, f.CharOption1);
        Nights({ 200, 190 });
        TwoChildIncomes();
    };
    FinalCase c{ "pension and business", true, {} };
    c.roads.push_back({ "in order", [start](ScriptedUi& u) {
                           start(forms().get<Form1>());
                           PensionAndBusiness(u, {});
                       } });
    c.roads.push_back({ "typed by the month, shown by the month", [start](ScriptedUi& u) {
                           start(forms().get<Form1>());
                           Extras e;
                           // Nothing turns the windows back to the yearly period on this road, yet
                           // its dumps and its saved fields are held to those of the yearly first
                           // road.
                           e.window = IncomePeriod::Monthly;
                           e.dialog = DialogPeriod::Monthly;
                           e.pension = QStringLiteral("1,000");
                           e.business = QStringLiteral("2,000");
                           e.dues = QStringLiteral("100");
                           PensionAndBusiness(u, e);
                       } });
    c.roads.push_back({ "dialogs yearly inside monthly windows, then yearly", [start](ScriptedUi& u) {
                           start(forms().get<Form1>());
                           Extras e;
                           // Only the window period changes, so only the dues become a twelfth,
                           // 100. Pension and business keep their yearly 12,000 and 24,000 because
                           // the dialogs stay yearly inside a monthly window.
                           e.window = IncomePeriod::Monthly;
                           e.dues = QStringLiteral("100");
                           PensionAndBusiness(u, e);
                           IncomeThroughButton(0, [](IncomeForm& w) { w.Yearly_Click(); });
                           IncomeThroughButton(1, [](IncomeForm& w) { w.Yearly_Click(); });
                       } });
    c.roads.push_back({ "joint filers with the new spouses' figures, then alone", [start](ScriptedUi& u) {
                           Form1& f = forms().get<Form1>();
                           start(f);
                           f.ClaimMFJ->setValue(true);
                           f.PayerMFJ->setValue(true);
                           Extras e;
                           // This adds 9,000 to the spouse's pension column and 7,000 to the
                           // spouse's business column. Both remain in the dialogs when the parties
                           // file alone again and must not count there.
                           e.spouse = true;
                           PensionAndBusiness(u, e);
                           f.ClaimHeadHouse->setValue(true);
                           f.PayerSingle->setValue(true);
                       } });
    c.roads.back().keepsHidden = true;
    c.roads.push_back({ "run with other figures, then typed again", [start](ScriptedUi& u) {
                           start(forms().get<Form1>());
                           Extras e;
                           e.pension = QStringLiteral("30,000");
                           e.business = QStringLiteral("4,000");
                           e.dues = QStringLiteral("5,000");
                           PensionAndBusiness(u, e);
                           RunAll(u, true);
                           // An empty Extras means the final figures, so 12,000, 24,000 and 1,200
                           // are typed over 30,000, 4,000 and 5,000 after a run that used the
                           // wrong ones.
                           PensionAndBusiness(u, {});
                       } });
    return c;
}

// Three children with the mother, shared custody.
FinalCase ThreeChildren()
{
    auto finish = [](Form1& f) {
        // The children are raised before the minors, which suits a start from one or two. A road
        // that comes from more than three has to lower the minors itself before calling this.
        f.NumChild->setText(QStringLiteral("3"));
        f.NumMinor->setText(QStringLiteral("3"));
        Nights({ 250, 240, 230 });
        f.ClaimDayCare->setText(QStringLiteral("$6,000"));
        f.ClaimNumCare->setText(QStringLiteral("2"));
        f.OtherHealthCare->setText(QStringLiteral("$250"));
        AlimonyEntries(f, 11, 38, 8, f.CharOption1);
    };
    FinalCase c{ "three children shared", true, {} };
    c.roads.push_back({ "in order", [finish](ScriptedUi&) {
                           Form1& f = forms().get<Form1>();
                           Basics(f, "Ash v. Ash", "26-100-DM", 3, 3);
                           TwoChildParties(f);
                           TwoChildIncomes();
                           finish(f);
                       } });
    // The starting counts lie on both sides of the final three, so an order already worked out has
    // to grow in two of the roads and shrink in the other two.
    for (const int first : { 1, 2, 4, 6 }) {
        // Road keeps only a pointer to its name, so each name must be a literal. A string put
        // together in the loop would be gone by the time the road is run.
        c.roads.push_back({ first == 1 ? "run with one child and its order, then three"
                                : first == 2 ? "run with two children and their order, then three"
                                : first == 4 ? "run with four children and their order, then three"
                                             : "run with six children and their order, then three",
            [finish, first](ScriptedUi& u) {
                Form1& f = forms().get<Form1>();
                Basics(f, "Ash v. Ash", "26-100-DM", first, first);
                TwoChildParties(f);
                std::vector<int> nights = { 120, 300, 250, 60, 90, 365 };
                // The list is cut to the starting count: four children get 120, 300, 250 and 60. A
                // count above six would be filled up with zeros.
                nights.resize(size_t(first));
                Nights(nights);
                TwoChildIncomes();
                AlimonyEntries(f, 11, 38, 8, f.CharOption1);
                RunAll(u, true);
                // The final entries set the children first, so with four or six minors the minors
                // would for a moment outnumber the three children. Lowering them here avoids that.
                if (first > 3)
                    f.NumMinor->setText(QStringLiteral("3"));
                finish(f);
            } });
        // Coming from one or two children, every night typed is typed over later, so the saved
        // case must match in full. Coming from four or six, the nights from the fourth child on
        // stay in hidden boxes.
        c.roads.back().keepsHidden = first > 3;
    }
    return c;
}

} // namespace

// Every road to a final case shows, prints and saves what typing it in order
// does; each saved case opens in a fresh program to the same figures.
TEST(EntryPaths, EveryRoadToACaseEndsInTheSameFigures)
{
    QTemporaryDir dir;
    for (const FinalCase& c : { TwoChildren(), NoMinors(), Nonparent(), PensionBusiness(), ThreeChildren() }) {
        SCOPED_TRACE(c.name);
        Results natural;
        QByteArray naturalFile;
        QStringList naturalWindows;
        for (size_t i = 0; i < c.roads.size(); ++i) {
            const Road& road = c.roads[i];
            SCOPED_TRACE(road.name);
            // The file name holds only the road's number, so the roads of the next case write over
            // those of the last one. The first road's file is therefore kept in memory as
            // naturalFile for the comparisons.
            const QString path = dir.filePath(QStringLiteral("%1.ALM").arg(i));
            Results r;
            QStringList windows;
            {
                ScriptedUi& u = Fresh();
                road.enter(u);
                r = RunAll(u, c.children);
                // Hidden boxes (a new spouse's column while filing alone)
                // may keep what was typed; what is shown must agree.
                r.claimInc.clear();
                r.payerInc.clear();
                // The windows are dumped after the run and before the save on every road, so all
                // dumps are taken at the same stage.
                windows = Shown();
                if (i == 0)
                    naturalWindows = windows;
                else
                    Diff("windows as shown", naturalWindows, windows);
                // The name is queued before the click because the program asks for the file while
                // it is saving; opening works the same way below.
                u.fileNames.push_back(path);
                forms().get<Form1>().Save->click();
            }
            if (i == 0) {
                // The income results were already emptied above, so the copy holds none either and
                // Compare finds both sides empty there.
                natural = r;
                naturalFile = readFile(path);
                // The first road has to give a real result before anything is measured against it:
                // no messages, some alimony output, and child support output exactly when the case
                // has children. Otherwise roads that all fail alike would agree with each other
                // and pass.
                ASSERT_TRUE(r.msgs.isEmpty()) << r.msgs.join(u'\n').toStdString();
                ASSERT_FALSE(r.alm.isEmpty());
                ASSERT_EQ(r.cs.isEmpty(), !c.children);
            } else {
                Compare(natural, r);
            }
            if (i > 0 && !road.keepsHidden) {
                const QStringList a = Fields(naturalFile), b = Fields(readFile(path));
                // The sizes are compared first and the loop stops at the shorter list, so a
                // missing or extra field is reported without reading past the end. The field
                // numbers in the messages count from one.
                EXPECT_EQ(a.size(), b.size()) << "the saved case differs";
                for (qsizetype k = 0; k < std::min(a.size(), b.size()); ++k)
                    EXPECT_EQ(a[k], b[k]) << "field " << k + 1 << " of the saved case";
            }
            SCOPED_TRACE("opened again");
            // The saved file is opened in a newly started program, so nothing left in memory can
            // help. The result is compared with the first road, not with this road's own run, and
            // this also covers the first road itself and the roads that keep hidden figures.
            ScriptedUi& u = Fresh();
            u.fileNames.push_back(path);
            forms().get<Form1>().Open->click();
            Results opened = RunAll(u, c.children);
            opened.claimInc.clear();
            opened.payerInc.clear();
            Compare(natural, opened);
            Diff("windows as shown", naturalWindows, Shown());
        }
    }
}

namespace {

// A step of a shuffled road to the two-child case: a final entry, or a detour
// that changes something and takes it back another way.
using Step = std::function<void(ScriptedUi&, std::mt19937&)>;

// Together with the counts, care and alimony entries that the test adds at the end, these three
// steps make up the whole two-child case. Each must give its final values whatever detours ran
// before it.
std::vector<Step> FinalSteps()
{
    return {
        [](ScriptedUi&, std::mt19937&) { TwoChildParties(forms().get<Form1>()); },
        [](ScriptedUi&, std::mt19937&) { Nights({ 200, 190 }); },
        [](ScriptedUi&, std::mt19937& random) {
            Form1& f = forms().get<Form1>();
            f.ClaimHeadHouse->setValue(true);
            f.PayerSingle->setValue(true);
            // Both branches mean the same income, since 12 x 5,000 = 60,000. The window may be
            // left monthly here because the shuffled test compares neither window dumps nor saved
            // fields.
            if (random() % 2)
                Income(0, IncomePeriod::Monthly, QStringLiteral("5,000"));
            else
                Income(0, IncomePeriod::Yearly, QStringLiteral("60,000"));
            Income(1, IncomePeriod::Yearly, QStringLiteral("85,000"));
        },
    };
}

// Each detour must restore what the final steps set, because it may run after them. Counts, care
// and alimony entries are the exception: the test types those again at the end, so a detour may
// leave them changed.
std::vector<Step> Detours()
{
    return {
        [](ScriptedUi&, std::mt19937& random) {
            Form1& f = forms().get<Form1>();
            const int k = 1 + int(random() % 4);
            // The case starts with at least two children, so only three or four minors need the
            // child count raised as well.
            if (k > 2)
                f.NumChild->setText(QString::number(k));
            f.NumMinor->setText(QString::number(k));
            // The first two nights are already the final ones, so a detour that comes after the
            // final nights does no harm to the two children who remain. With one minor only the
            // 200 is typed.
            std::vector<int> nights = { 200, 190, 40, 70 };
            nights.resize(size_t(k));
            Nights(nights);
        },
        [](ScriptedUi&, std::mt19937&) {
            Form1& f = forms().get<Form1>();
            f.ThirdOption->setValue(true);
            f.ThirdDayCare->setText(QStringLiteral("$3,000"));
            f.ThirdNumCare->setText(QStringLiteral("1"));
            f.SharedOption->setValue(true);
        },
        [](ScriptedUi&, std::mt19937&) {
            Form1& f = forms().get<Form1>();
            f.DadOption->setValue(true);
            f.DefendantOption->setValue(true);
            f.MomOption->setValue(true);
            f.PlaintiffOption->setValue(true);
        },
        [](ScriptedUi&, std::mt19937&) {
            Form1& f = forms().get<Form1>();
            f.ClaimMFJ->setValue(true);
            // Only the new spouse's column is touched, so the claimant's own wages stay as they
            // are whether or not the income step has run yet.
            IncomeThroughButton(0, [](IncomeForm& w) { Type(w.box(IncomeItem::Earned, 1), QStringLiteral("20,000")); });
            f.ClaimHeadHouse->setValue(true);
            IncomeThroughButton(0, [](IncomeForm&) {});
        },
        [](ScriptedUi&, std::mt19937&) {
            Form1& f = forms().get<Form1>();
            f.ClaimantSecondFamily->setValue(1);
            f.ClaimantSecondMinors->setText(QStringLiteral("3"));
            f.ClaimantSecondFamily->setValue(0);
        },
        [](ScriptedUi& u, std::mt19937&) { RunAll(u, true); },
        [](ScriptedUi&, std::mt19937&) {
            Form1& f = forms().get<Form1>();
            f.PayerMarried->setValue(true);
            IncomeThroughButton(1, [](IncomeForm& w) {
                w.Monthly_Click();
                Type(w.box(IncomeItem::Earned, 0), QStringLiteral("1,000"));
            });
            f.PayerSingle->setValue(true);
            // The 1,000 a month went into the payer's own column, so the final wages must be typed
            // again here in case the income step has already had its turn.
            Income(1, IncomePeriod::Yearly, QStringLiteral("85,000"));
        },
    };
}

} // namespace

// Shuffled roads: the final entries in a random order with detours between
// them; the care, the counts and the alimony entries last (a custody or count
// change clears the caregiver choice, nonparent custody the parents' care).
TEST(EntryPaths, ShuffledRoadsEndInTheSameFigures)
{
    QTemporaryDir dir;
    const FinalCase base = TwoChildren();
    Results natural;
    {
        ScriptedUi& u = Fresh();
        base.roads[0].enter(u);
        natural = RunAll(u, true);
        natural.claimInc.clear();
        natural.payerInc.clear();
    }
    // The fixed seed gives the same roads on each run with the same standard library; std::shuffle
    // may order them differently with another one. All roads draw from this one generator, so a
    // failing road cannot be repeated alone without the draws of those before it.
    std::mt19937 random(20261214);
    for (int road = 0; road < 24; ++road) {
        SCOPED_TRACE(road);
        std::vector<Step> steps = FinalSteps();
        const std::vector<Step> detours = Detours();
        // The detours are drawn with repetition, so one road may hold the same detour twice. With
        // the three final steps this makes six steps.
        for (int d = 0; d < 3; ++d)
            steps.push_back(detours[random() % detours.size()]);
        // The first step, the parties and shared custody, keeps its place so that custody and
        // filing statuses are set before any nights, incomes or detours. Only the five steps after
        // it are shuffled.
        std::shuffle(steps.begin() + 1, steps.end(), random);
        ScriptedUi& u = Fresh();
        Form1& f = forms().get<Form1>();
        // Two minors start among two, three or four children, so the child count too may have to
        // be corrected at the end.
        Basics(f, "Ash v. Ash", "26-100-DM", 2 + int(random() % 3), 2);
        for (const Step& s : steps)
            s(u, random);
        // The counts come before care and alimony because detours may have changed them, and
        // changing them clears entries that the next two calls put back.
        f.NumMinor->setText(QStringLiteral("2"));
        f.NumChild->setText(QStringLiteral("2"));
        TwoChildCare(f);
        AlimonyEntries(f, 11, 38, 8, f.CharOption1);
        Results r = RunAll(u, true);
        r.claimInc.clear();
        r.payerInc.clear();
        Compare(natural, r);
        const QString path = dir.filePath(QStringLiteral("%1.ALM").arg(road));
        u.fileNames.push_back(path);
        f.Save->click();
        ScriptedUi& again = Fresh();
        again.fileNames.push_back(path);
        forms().get<Form1>().Open->click();
        Results opened = RunAll(again, true);
        opened.claimInc.clear();
        opened.payerInc.clear();
        Compare(natural, opened);
    }
}

// The order sheet typed on after a run of another case (three children,
// other incomes and premiums), the case then changed to the final one: the
// sheet keeps what was typed on it and its figures follow the final case.
TEST(EntryPaths, OrderSheetTypedBeforeTheLastChangeFollowsTheCase)
{
    // One entry, the circuit, is typed on the order sheet by way of the child support window, and
    // the way back to the case window is then taken. Both runs of the test use it, so the same
    // text has to appear in both results.
    auto sheetEntry = [](ScriptedUi& u) {
        // The answers replace any still queued and must be set before the click, because the
        // questions come up while the button is being handled.
        u.answers = { "No", "No", "No", "No" };
        forms().get<Form1>().ChildSupportButton->click();
        forms().get<Form5>().UCSO->click();
        forms().get<Form9>().ctl<VbTextBox>(QStringLiteral("Circuit"))->setText(QStringLiteral("6th"));
        forms().get<MDIForm1>().ReturnCS->click();
        // The child support window may or may not still be open after the return, and its button
        // is pressed only if it is.
        if (forms().get<Form5>().isVisible())
            forms().get<Form5>().ReturnToDataCommand->click();
    };
    Results natural;
    {
        ScriptedUi& u = Fresh();
        TwoChildren().roads[0].enter(u);
        sheetEntry(u);
        // The income results are kept here, unlike in the tests above. Neither party ever has a
        // new spouse on these roads, so no hidden column can make them differ.
        natural = RunAll(u, true);
    }
    ScriptedUi& u = Fresh();
    Form1& f = forms().get<Form1>();
    TwoChildCounts(f);
    TwoChildParties(f);
    f.NumChild->setText(QStringLiteral("3"));
    f.NumMinor->setText(QStringLiteral("3"));
    Nights({ 100, 100, 100 });
    Income(0, IncomePeriod::Yearly, QStringLiteral("30,000"));
    Income(1, IncomePeriod::Yearly, QStringLiteral("185,000"));
    f.OtherHealthCare->setText(QStringLiteral("$900"));
    AlimonyEntries(f, 11, 38, 8, f.CharOption1);
    // The sheet is typed on while the case still has three children, 100 nights each, incomes of
    // 30,000 and 185,000 and a $900 premium. From here on only the case changes: the circuit must
    // stay, and every figure on the sheet must follow the new entries.
    sheetEntry(u);
    f.NumMinor->setText(QStringLiteral("2"));
    f.NumChild->setText(QStringLiteral("2"));
    Nights({ 200, 190 });
    TwoChildCare(f);
    TwoChildIncomes();
    AlimonyEntries(f, 11, 38, 8, f.CharOption1);
    Compare(natural, RunAll(u, true));
}

// The parenting-time printout of every road to the two-child case: the
// children of the final count with their nights, whatever was typed before.
TEST(EntryPaths, ParentingTimePrintoutIsTheFinalCase)
{
    const FinalCase c = TwoChildren();
    QStringList natural;
    for (size_t i = 0; i < c.roads.size(); ++i) {
        SCOPED_TRACE(c.roads[i].name);
        ScriptedUi& u = Fresh();
        c.roads[i].enter(u);
        // The printout is taken after a run, as on the first road, so that each road prints from
        // the same stage.
        RunAll(u, true);
        const QStringList p = Printed(u, forms().get<Form16>().PrintParentingTime);
        if (i == 0) {
            natural = p;
            // An empty printout on the first road would let any other empty printout pass as
            // equal, so the test stops here if there is none.
            ASSERT_FALSE(p.isEmpty());
        } else {
            Diff("parenting-time printout", natural, p);
        }
    }
}
