// Clearing a case and quitting the program from the case window.
#include "app/Form1.h"

#include "app/Box.h"
#include "childsupport/Form22.h"
#include "common/SharedValues.h"
#include "pension_business/CaseReadBack.h"
#include "tax/Form10.h"
#include "ui/Ui.h"

#include <exception>

namespace {
using A = ClearReset::Action;

// One reset of a control on one window.
ClearReset r(const QString& form, const QString& control, A action, const char* text = "", int index = -1)
{
    // The fields are filled by position, so the order form, control, index, action, text must stay
    // that of ClearReset. An index of -1 stands for a control named without an element number; 0
    // and up pick one element of several controls with the same name.
    return { form, control, index, action, QString::fromLatin1(text) };
}

// Joins a party's prefix to a shared ending: "Claim" and "Earned" give "ClaimEarned".
QString name(const char* prefix, const char* rest) { return QLatin1String(prefix) + QLatin1String(rest); }

// Adds two rows for a name that exists twice on its window, elements 0 and 1, both with an empty
// text.
void both(std::vector<ClearReset>& list, const QString& form, const QString& control, A action)
{
    list.push_back(r(form, control, action, "", 0));
    list.push_back(r(form, control, action, "", 1));
}
}

// The rows hold only names, so the list can be built before any window is loaded; FindClearTarget
// looks the controls up when a row is applied. ClearData_Click applies the rows from first to
// last.
const std::vector<ClearReset>& ClearCaseResets()
{
    // The lambda runs once, on the first call, and the list then lives until the program ends, so
    // the returned reference stays valid.
    static const std::vector<ClearReset> list = [] {
        std::vector<ClearReset> l;
        // Adds one row for each name in the list, all with the same action, text and index.
        const auto add = [&l](const char* form, std::initializer_list<const char*> controls, A action,
                             const char* text = "", int index = -1) {
            for (const char* c : controls)
                l.push_back(r(QLatin1String(form), QLatin1String(c), action, text, index));
        };
        // Step 1: the case window's counts, custody and caregiver choices.
        add("Form1",
            { "ClaimantName", "CaseNumber", "NumChild", "NumMinor", "ClaimAge", "YrsMarriage", "EdSkillScore" },
            A::Text);
        // With these and ThirdOption of step 7 turned off, no custody choice of the old case is
        // left for CheckDataEntry1 to copy into the shared values.
        add("Form1",
            { "NoMinorOption", "CustodialOption", "NonCustodialOption", "SharedOption", "SplitOption", "CharOption1",
                "CharOption2", "CharOption3" },
            A::Unselect);
        // CheckDataEntry1 takes an empty PercentOfTimeValue in shared custody as a sign that the
        // parenting time is still to be entered, so an old text here would let a new case pass
        // without it.
        add("Form1", { "ClaimantPossessionSplit", "PercentOfTimeValue", "OtherPossessionSplit" }, A::Text);

        // Step 2: filing statuses, second families, counts, support and care, state taxes.
        add("Form1", { "ClaimHeadHouse", "ClaimSingle" }, A::Unselect);
        // SecondFamilyCheck reads a party's second-family minors only while this box is checked.
        add("Form1", { "ClaimantSecondFamily" }, A::Uncheck);
        add("Form1", { "PayerHeadHouse", "PayerSingle" }, A::Unselect);
        add("Form1", { "PayerSecondFamily" }, A::Uncheck);
        add("Form1",
            { "ClaimGrossInc", "ClaimDependents", "ClaimDepend17", "ClaimantSecondMinors", "PayGrossInc",
                "PayerDependents", "PayerDepend17", "PayerSecondMinors", "ChildSupport", "ChildSupport2",
                "ClaimDayCare", "ClaimNumCare", "OtherDayCare", "PayerNumCare", "ClaimStateTax", "PayerStateTax" },
            A::Text);
        // CheckDataEntry1 skips a tax box that is not visible, so these emptied boxes are not read
        // as entries.
        add("Form1", { "ClaimStateTax", "PayerStateTax" }, A::Hide);
        // The "Itemizes" and "Self-employed" marks of the last case would
        // stand beside the new one's empty incomes (and in its window image).
        add("Form1", { "ClaimItemizedCheck", "ClaimSelfCheck", "PayerItemizedCheck", "PayerSelfCheck" }, A::Hide);
        add("Form1", { "ClaimStateTaxCombo", "PayerStateTaxCombo" }, A::ComboText, "Michigan");

        // Step 3: the income windows' first boxes, claimant's then other party's each.
        for (const char* box : { "Earned", "Self", "Free", "LT", "ST", "Total", "PriorMaint" }) {
            // Each name gives a claimant row and a payer row, as "ClaimLT" on Form12 and "PayerLT"
            // on Form13. Only element 0 is emptied here; element 1 of the same names follows in
            // step 6.
            l.push_back(r(QStringLiteral("Form12"), name("Claim", box), A::Text, "", 0));
            l.push_back(r(QStringLiteral("Form13"), name("Payer", box), A::Text, "", 0));
        }
        // The action stands beside the name because the kinds of control are mixed.
        // ApplyClearReset does nothing when the action does not suit the control, so a wrong
        // action here would leave the old entry standing without a message.
        const struct {
            const char* name;
            A action;
        } deductions[] = { { "ItemizedAmount", A::Text }, { "ItemizedNoLimit", A::Text },
            { "SelfRetirementDeduct", A::Text }, { "SelfHealthDeduct", A::Text }, { "IRADeduct", A::Text },
            { "PriorMaintPaid", A::Text }, { "PriorMaintPaid2", A::Text }, { "PriorChildSupport", A::Text },
            { "EICCheck", A::Uncheck }, { "OtherDeduct", A::Text }, { "EICNone", A::Unselect },
            { "OtherCredits", A::Text }, { "EICOne", A::Unselect }, { "StandardDeduction", A::Unselect },
            { "ItemizedDeduction", A::Unselect }, { "EICTwo", A::Unselect }, { "EICThree", A::Unselect } };
        // These controls have no element number, so the index stays -1. The 17 entries give 34
        // rows.
        for (const auto& d : deductions) {
            l.push_back(r(QStringLiteral("Form12"), name("Claim", d.name), d.action));
            l.push_back(r(QStringLiteral("Form13"), name("Payer", d.name), d.action));
        }

        // Step 4: the overnight summary, then every parenting-time box.
        add("Form1", { "PayerDays", "ClaimDays", "PayerPerCent" }, A::Text);
        // Seven elements of four boxes each, 28 rows. The names also occur on Form1, where they
        // are single controls, so the form name is what tells them apart.
        for (int i = 0; i <= 6; ++i)
            add("Form16", { "PayerDays", "ClaimDays", "PayerPerCent", "PercentOfTimeValue" }, A::Text, "", i);

        // Step 5: insurance and the city areas.
        add("Form1", { "OtherHealthCare", "ClaimHealthCare" }, A::Text);
        // This box is shown again by the next row, and CheckDataEntry1 reads a visible tax box.
        // "$0" reads as 0 once the "$" is removed, so the new case starts with a valid entry.
        add("Form1", { "ClaimLocalTax" }, A::Text, "$0");
        add("Form1", { "ClaimLocalTax" }, A::Show);
        add("Form1", { "ClaimLocalTaxCombo" }, A::ComboText, "Non-Listed Area");
        add("Form1", { "PayerLocalTax" }, A::Text, "$0");
        add("Form1", { "PayerLocalTax" }, A::Show);
        add("Form1", { "PayerLocalTaxCombo" }, A::ComboText, "Non-Listed Area");

        // Step 6: the income windows' other boxes and the new spouse's column.
        add("Form12", { "ClaimTotalPension", "ClaimFedOnly" }, A::Text, "", 0);
        add("Form13", { "PayerTotalPension", "PayerFedOnly" }, A::Text, "", 0);
        // These boxes are looked up without an element number, unlike the neighbouring rows, which
        // name element 0.
        add("Form12", { "ClaimLifeIns", "ClaimMandDues", "ClaimContributions", "ClaimPriorHealth" }, A::Text);
        add("Form12", { "ClaimEarnedExempt" }, A::Text, "", 0);
        add("Form13", { "PayerLifeIns", "PayerMandDues", "PayerContributions", "PayerPriorHealth" }, A::Text);
        add("Form13", { "PayerEarnedExempt" }, A::Text, "", 0);
        add("Form12", { "ClaimMilitary" }, A::Text, "", 0);
        add("Form13", { "PayerMilitary" }, A::Text, "", 0);
        add("Form12", { "ClaimStOnly" }, A::Text, "", 0);
        add("Form13", { "PayerStOnly" }, A::Text, "", 0);
        add("Form1", { "ClaimantStepChild", "PayerStepChild" }, A::Text);
        add("Form12", { "ClaimSS" }, A::Text, "", 0);
        add("Form13", { "PayerSS" }, A::Text, "", 0);
        for (const char* box : { "Earned", "Self", "Free", "LT", "ST", "Total", "PriorMaint", "TotalPension", "FedOnly",
                 "EarnedExempt", "Military", "StOnly", "SS" }) {
            // Element 1 of 13 names whose element 0 was emptied in step 3 or in the rows above. A
            // name added to one of these places needs its row in the other as well.
            l.push_back(r(QStringLiteral("Form12"), name("Claim", box), A::Text, "", 1));
            l.push_back(r(QStringLiteral("Form13"), name("Payer", box), A::Text, "", 1));
        }
        add("Form12", { "ClaimPriorMaintPaid1", "ClaimPriorMaintPaid3" }, A::Text);
        add("Form13", { "PayerPriorMaintPaid1", "PayerPriorMaintPaid3" }, A::Text);

        // Step 7: nonparent entries, joint filing, households, roles.
        add("Form1", { "ThirdHealthCare", "ThirdDayCare", "ThirdNumCare" }, A::Text);
        // "Married Filing Sep." goes too, so a new case inherits no filing status.
        add("Form1",
            { "ThirdOption", "ClaimMFJ", "PayerMFJ", "ClaimMarried", "PayerMarried", "SameHouseOption",
                "SepHouseOption" },
            A::Unselect);
        both(l, QStringLiteral("Form12"), QStringLiteral("ClaimSSChild"), A::Text);
        both(l, QStringLiteral("Form13"), QStringLiteral("PayerSSChild"), A::Text);
        // A cleared case keeps one role chosen instead of none: CheckDataEntry1 tests MomOption
        // first and then labels the claimant "Mother" and the other party "Father".
        add("Form1", { "MomOption" }, A::Select);
        add("Form1", { "DadOption", "SameSexOption" }, A::Unselect);

        // Step 8: pension windows, then the income windows' age boxes.
        for (const char* box : { "MilRail" })
            for (const char* form : { "Form24", "Form25" })
                both(l, QLatin1String(form), QLatin1String(box), A::Text);
        add("Form24", { "ClaimPensionNotCheck" }, A::Uncheck);
        add("Form25", { "PayerPensionNotCheck" }, A::Uncheck);
        for (const char* box : { "PrivatePension", "PublicPension", "PublicPensionNot", "TotalPension" })
            for (const char* form : { "Form24", "Form25" })
                both(l, QLatin1String(form), QLatin1String(box), A::Text);
        // The index picks one option out of several with the same name: element 2 is turned on,
        // and no row names another element.
        add("Form24", { "PensionAge" }, A::Select, "", 2);
        add("Form25", { "PensionAge" }, A::Select, "", 2);
        // The matching box on Form13 starts with "Other" and not "Payer", so this pair is spelled
        // out and cannot come from one shared ending.
        add("Form12", { "ClaimSD" }, A::Uncheck);
        add("Form13", { "OtherSD" }, A::Uncheck);
        add("Form12", { "ClaimSD4652" }, A::Uncheck);
        add("Form13", { "OtherSD4652" }, A::Uncheck);
        add("Form12", { "ClaimantAge65" }, A::Uncheck);
        add("Form13", { "OtherAge65" }, A::Uncheck);

        // Step 9: business windows.
        for (const char* box : { "AWages", "BWages", "CWages", "DWages", "CPass", "DPass", "REIT" })
            for (const char* form : { "Form26", "Form27" })
                both(l, QLatin1String(form), QLatin1String(box), A::Text);
        // Check boxes need their own loop: a Text row would fail the type test in ApplyClearReset
        // and leave the mark. Four names on two windows with two elements make 16 rows.
        for (const char* box : { "ATrade", "BTrade", "CTrade", "DTrade" })
            for (const char* form : { "Form26", "Form27" })
                both(l, QLatin1String(form), QLatin1String(box), A::Uncheck);
        for (const char* box : { "AW2", "BW2", "CW2", "DW2", "ACap", "BCap", "CCap", "DCap", "ANot", "BNot" })
            for (const char* form : { "Form26", "Form27" })
                both(l, QLatin1String(form), QLatin1String(box), A::Text);

        // Step 10: local pension exemption, payees, tips and overtime, spouses' ages.
        add("Form24", { "LocalPension" }, A::Check);
        add("Form25", { "LocalPension" }, A::Check);
        // Like LocalPension above, these boxes start a new case checked, not empty.
        add("Form12", { "ClaimRepPayee" }, A::Check);
        add("Form13", { "PayerRepPayee" }, A::Check);
        both(l, QStringLiteral("Form12"), QStringLiteral("ClaimTips"), A::Text);
        both(l, QStringLiteral("Form12"), QStringLiteral("ClaimOT"), A::Text);
        both(l, QStringLiteral("Form13"), QStringLiteral("PayerTips"), A::Text);
        both(l, QStringLiteral("Form13"), QStringLiteral("PayerOT"), A::Text);
        // The names carry the party's prefix here, so each window needs its own loop, unlike step
        // 9, where both windows use the same names.
        for (const char* box : { "ClaimATips", "ClaimBTips", "ClaimCTips", "ClaimCOT" })
            both(l, QStringLiteral("Form26"), QLatin1String(box), A::Text);
        for (const char* box : { "PayerATips", "PayerBTips", "PayerCTips", "PayerCOT" })
            both(l, QStringLiteral("Form27"), QLatin1String(box), A::Text);
        add("Form12", { "ClaimantSpouseAge65" }, A::Uncheck);
        add("Form13", { "OtherSpouseAge65" }, A::Uncheck);
        return l;
    }();
    return list;
}

// Gives null when the window is not found; otherwise it passes on what the window's own lookup
// returns.
VbControl* FindClearTarget(const ClearReset& reset)
{
    VbForm* form = forms().find(reset.form);
    return form ? form->control(reset.control, reset.index) : nullptr;
}

// The action decides which kind of control is expected, and a control of another kind is left as
// it is, without a message. Show and Hide work on every kind.
void ApplyClearReset(const ClearReset& reset)
{
    // A window not loaded yet is as a fresh one: nothing to clear.
    VbControl* c = FindClearTarget(reset);
    if (!c)
        return;
    switch (reset.action) {
    case A::Text:
        // The text is empty for most rows, which clears the box; a row with its own text, such as
        // "$0", sets a starting value the same way.
        if (auto* t = dynamic_cast<VbTextBox*>(c))
            t->setText(reset.text);
        break;
    case A::ComboText:
        if (auto* b = dynamic_cast<VbComboBox*>(c))
            b->setText(reset.text);
        break;
    case A::Select:
    case A::Unselect:
        if (auto* o = dynamic_cast<VbOptionButton*>(c))
            o->setValue(reset.action == A::Select);
        break;
    case A::Check:
    case A::Uncheck:
        // The value is a number, not a bool: SecondFamilyCheck, for one, compares it with 1.
        if (auto* k = dynamic_cast<VbCheckBox*>(c))
            k->setValue(reset.action == A::Check ? 1 : 0);
        break;
    case A::Show:
    case A::Hide:
        c->setVisible(reset.action == A::Show);
        break;
    }
}

// Only the answer 6 goes on; with any other answer no control and no shared value is touched.
void Form1::ClearData_Click()
{
    if (ShowMessage(
            QStringLiteral("Have You Saved Your Case Data? -  Are You Sure That You Want To Clear All Entries?"), 4,
            QStringLiteral("Clear All Data?"))
        != 6)
        return;
    // The controls must be reset before the values are read back, or the shared values would be
    // filled from the old case's entries again.
    for (const ClearReset& reset : ClearCaseResets())
        ApplyClearReset(reset);
    // The values the emptied boxes held would outlive the case otherwise.
    ReadBackAfterClear();
    // A result window closed by its close box leaves its payer choices for
    // the next run, which is meant for the same case, not the next one.
    ForgetOMPayerChoices();
    CloseTaxCredits();
}

// ---------------------------------------------------------------- quitting

void Form1::Quit_Click() { AskToQuit(); }

// The cancel flag is set before the test, so the window's own close is refused on both paths. Once
// QuitConfirmed is 1 the question is not asked a second time.
void Form1::Form_QueryUnload(int& cancel, int)
{
    // The case window is never closed: it is hidden, or the program ends.
    cancel = 1;
    if (shared().QuitConfirmed == 1)
        return;
    AskToQuit();
}

// The quit button and the window's close request both come here, so they ask the same question.
void Form1::AskToQuit()
{
    AskToQuitProgram();
}
