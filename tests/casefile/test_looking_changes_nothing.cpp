// Commands that only show a case (previews, printouts, window images, help,
// calculators run and closed without applying, windows opened and closed
// without edits, the sheets' size and font commands) leave it as it was: the
// case saved before and after holds the same bytes, and the support shown is
// the same. And what a user types with commas, apostrophes, blanks at either
// end and line breaks comes back from the file exactly.
#include "AlmItems.h"
#include "SessionRun.h"

#include "alimony/FormBonusAlm.h"
#include "calculators/CalculatorWindow.h"
#include "calculators/FormFin.h"
#include "casefile/CaseFields.h"
#include "casefile/CaseOpen.h"
#include "casefile/CaseRecord.h"
#include "casefile/CaseSave.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/FormDepends.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/Form20.h"
#include "display/FormScaling.h"
#include "income/Form23.h"
#include "orders/Form14.h"
#include "parenting/Form17.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "reports/Form6.h"
#include "reports/FormFind.h"
#include "tax/Form10.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

using namespace casefile;

namespace {

// Builds the record in memory from the current values, without a file dialog, so it can be taken
// between commands and uses up none of the scripted file names.
QByteArray Record() { return WriteCaseRecord(GatherCaseValues()); }

// Each field that differs, with its control and both items.
QStringList ChangedFields(const QByteArray& before, const QByteArray& after)
{
    QStringList changed;
    const QList<QByteArray> a = splitItems(before), b = splitItems(after);
    const auto fields = CaseFields();
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : QByteArray("<none>");
        const QByteArray y = i < b.size() ? b[i] : QByteArray("<none>");
        if (x != y) {
            // Item and field are matched by position. An item beyond the end of the field table
            // has no field and is reported with question marks and index -1.
            const CaseField* f = size_t(i) < fields.size() ? &fields[size_t(i)] : nullptr;
            // The line starts with the item's number counted from 1 and a blank, and both tests
            // filter on that prefix. The two items go in through one arg call, so a percent sign
            // and digit inside the first cannot be taken for the place of the second.
            changed << QStringLiteral("%1 %2.%3(%4): %5 -> %6")
                           .arg(i + 1)
                           .arg(QLatin1String(f ? f->window : "?"), QLatin1String(f ? f->control : "?"))
                           .arg(f ? int(f->index) : -1)
                           .arg(QString::fromLatin1(x), QString::fromLatin1(y));
        }
    }
    return changed;
}

// What the window on screen shows: its figures, choices and captions.
QStringList Shown()
{
    // The first visible window in this order wins: order sheets, then result windows, then the
    // case window, which may still be visible behind the others. The window's name leads the list,
    // so ending on another window counts as a difference even if the rest agreed.
    for (const char* name : { "Form9", "Form11", "Form5", "Form3", "Form1" })
        if (VbForm* w = forms().find(QString::fromLatin1(name)); w && w->isVisible())
            return QStringList { QString::fromLatin1(name) } << Dump(*w, true);
    return { QStringLiteral("<none>") };
}

// Every income box the window takes typing in, in both columns when the new
// spouse's shows, with amounts from the base; every formula deduction and
// every always-yearly box.
void FillIncome(ScriptedUi& u, int party, int base, bool spouse, bool pension, bool business)
{
    IncomeForm& w = IncomeFormOf(party);
    // The column is shown before anything is typed, because the check below passes over boxes that
    // are hidden at that moment.
    w.ShowNewSpouseColumn(spouse);
    w.Yearly_Click();
    // Tells whether a user could type in the box: it exists, is enabled, is not read-only and is
    // not hidden within its window. isVisibleTo asks about the window's own layout, so the answer
    // holds even if the window itself is not on screen.
    auto open = [](VbTextBox* b) {
        return b && b->edit()->isEnabled() && !b->edit()->isReadOnly() && b->widget()->isVisibleTo(b->widget()->window());
    };
    // Counts the boxes typed in, not the items passed, since it is raised only when a box is open.
    // With a base of 41,000 the first open box gets 41137 and the second 41274, so no two income
    // boxes of the window hold the same amount and a swap would show.
    int k = 0;
    for (int item = 0; item < IncomeItemCount; ++item)
        for (int column = 0; column < (spouse ? 2 : 1); ++column) {
            VbTextBox* b = w.box(IncomeItem(item), column);
            if (open(b))
                Type(b, QString::number(base + 137 * ++k));
        }
    // The amounts rise by 25 from 50 with the deduction's position: 50, 75, 100. A closed box
    // leaves a gap in the series instead of moving the later amounts.
    for (int d = 0; d < FormulaDeductionCount; ++d)
        if (open(w.deductionBox(FormulaDeduction(d))))
            Type(w.deductionBox(FormulaDeduction(d)), QString::number(50 + 25 * d));
    for (int y = 0; y < YearlyBoxCount; ++y)
        if (open(w.yearlyBox(YearlyBox(y))))
            Type(w.yearlyBox(YearlyBox(y)), QString::number(300 + 40 * y));
    w.CTCrefundable->setValue(1);
    // A dialog shown formats its boxes and empties its hidden ones, as the
    // rules have it: each is shown once, filled in or not.
    u.modalActions.push_back([party, spouse, pension](VbForm&) {
        // Runs while the dialog is open, not here, which is why the party and the two flags are
        // captured by value.
        PensionDialog& d = PensionDialogOf(party);
        if (pension) {
            d.PensionAge[2]->button()->click();
            for (int column = 0; column < (spouse ? 2 : 1); ++column) {
                Type(d.PrivatePension[size_t(column)], QStringLiteral("12,345"));
                Type(d.PublicPension[size_t(column)], QStringLiteral("6,789"));
                Type(d.MilRail[size_t(column)], QStringLiteral("1,111"));
            }
            d.LocalPension->setValue(1);
        }
        d.ExitOut->click();
    });
    // The action above must be queued before this click, as it is what fills in and closes the
    // dialog the click brings up.
    w.Test->click();
    u.modalActions.push_back([party, spouse, business](VbForm&) {
        // Same pattern as the pension dialog, with its own action queued after the first was used.
        // Mixing amounts with commas and one with cents gives the boxes more than one form of
        // number to format.
        BusinessDialog& b = BusinessDialogOf(party);
        if (business) {
            for (int column = 0; column < (spouse ? 2 : 1); ++column) {
                Type(b.ctl<VbTextBox>(QStringLiteral("AWages"), column), QStringLiteral("45,000"));
                Type(b.ctl<VbTextBox>(QStringLiteral("BWages"), column), QStringLiteral("9,500.50"));
                Type(b.ctl<VbTextBox>(QStringLiteral("CWages"), column), QStringLiteral("3,000"));
            }
            b.ctl<VbCheckBox>(QStringLiteral("ATrade"), 0)->setValue(1);
        }
        b.ExitOut->click();
    });
    w.ButtonPlus1->click();
    w.Exitout_Click();
}

// Every box of a sheet the user types in: a text with a comma, an
// apostrophe, an ampersand and blanks kept at both ends; the multi-line boxes
// with line breaks, an empty line and blanks at their ends.
void FillSheet(const char* window, int k)
{
    // Counts the boxes that pass the filters below, multi-line ones included, and so decides which
    // of the single-line boxes are typed in.
    int n = 0;
    // Going by the case file's field table means that just the boxes kept in the file are typed
    // in. Second copies are skipped, as are fields that are not text.
    for (const CaseField& field : CaseFields()) {
        if (QLatin1String(field.window) != QLatin1String(window) || (field.flags & SecondCopy)
            || field.kind != FieldKind::Text)
            continue;
        // The blocks the preparer's defaults fill (the attorney and the court)
        // are typed in the defaults, not on the sheet.
        const QLatin1String control(field.control);
        if (control.startsWith(QLatin1String("PAttorney")) || control.startsWith(QLatin1String("DAttorney"))
            || control == QLatin1String("Circuit") || control == QLatin1String("County")
            || control.startsWith(QLatin1String("CourtAdd")) || control == QLatin1String("CourtPhone"))
            continue;
        VbControl* c = CaseFileControl(field);
        // A single-line box is filled when its count and k leave the same remainder by three. With
        // k at 1 that is the 1st, 4th and 7th box, with k at 2 the 2nd, 5th and 8th, so the two
        // tests below type in different boxes. Locked boxes are left alone.
        ++n;
        // Multi-line boxes with an odd field number get carriage return and line feed pairs, those
        // with an even number plain line feeds, an empty line and blanks at the line ends. Both
        // kinds of line break are thus put through the file.
        if (auto* a = dynamic_cast<VbTextArea*>(c); a && field.number % 2)
            a->setText(QStringLiteral("pasted with its line ends,\r\nas a document has them\r\n"));
        else if (auto* a = dynamic_cast<VbTextArea*>(c))
            a->setText(QStringLiteral("  Item %1, first line ends with blanks  \nsecond, 'quoted' & more\n\n  last %2 ")
                           .arg(field.number)
                           .arg(k));
        else if (auto* t = dynamic_cast<VbTextBox*>(c); t && !t->Locked() && n % 3 == k % 3)
            t->setText(QStringLiteral(" f%1, k%2 'x' ").arg(field.number).arg(k));
    }
}

// Runs child support first and alimony second, and ends at the case window. The answers are set
// anew before each run, so questions the first run did not ask leave nothing over for the second.
void RunBoth(ScriptedUi& u)
{
    Form1& f = forms().get<Form1>();
    u.answers = { "No", "No", "No", "No" };
    f.ChildSupportButton->click();
    // A run that did not bring up its result window has nothing to return from, so the return
    // button is pressed only when the window is visible.
    if (forms().get<Form5>().isVisible())
        forms().get<Form5>().ReturnToDataCommand->click();
    u.answers = { "No", "No", "No", "No" };
    f.AlimonyButton->click();
    if (forms().get<Form3>().isVisible())
        forms().get<Form3>().ReturnToDataCommand->click();
}

// The case's support run, both order sheets reached and typed in, and the
// support run again so that what the runs write stands.
void Settle(ScriptedUi& u, int k)
{
    Form1& f = forms().get<Form1>();
    u.answers = { "No", "No", "No", "No" };
    f.ChildSupportButton->click();
    Form5& cs = forms().get<Form5>();
    if (cs.isVisible()) {
        // The order sheet is reached through the result window, as a user would reach it. Had the
        // run shown no result, the sheet would stay unfilled and the text test's check for a line
        // break in its OtherText would have nothing typed to find.
        cs.UCSO->click();
        FillSheet("Form9", k);
        // The sheet's totals are calculated after the boxes are filled and before it is left for
        // the result window.
        forms().get<MDIForm1>().CalculateWSCommand->click();
        forms().get<MDIForm1>().ReturnCS->click();
        if (cs.isVisible())
            cs.ReturnToDataCommand->click();
    }
    u.answers = { "No", "No", "No", "No" };
    f.AlimonyButton->click();
    Form3& alm = forms().get<Form3>();
    if (alm.isVisible()) {
        // The spousal sheet is filled from the same k, but its own count of boxes starts again, so
        // the choice of boxes follows its own fields.
        alm.USSO->click();
        FillSheet("Form11", k);
        forms().get<MDIForm1>().ReturnALM->click();
        if (alm.isVisible())
            alm.ReturnToDataCommand->click();
    }
    RunBoth(u);
}

// Stores the preparer's defaults, several with commas, apostrophes or blanks at the ends.
// FillSheet passes over the attorney and court blocks, so their difficult texts come from here,
// and each case calls this before its sheets are reached.
void Preparer()
{
    const std::pair<const char*, const char*> keys[] = {
        { "PreparerName", "  Pat Q. Counsel, Esq.  " },
        { "PreparerOffice", "Office of Counsel, Suite 5, 'North' " },
        { "PreparerBar", "P12345" },
        { "PreparerPhone", "(313) 555-0100" },
        { "PreparerAddress1", "1 Main St., Floor 2" },
        { "PreparerAddress2", " Detroit, MI 48226" },
        { "UCSONameCheck", "Yes" },
        { "UCSOCircuitCheck", "Yes" },
        { "PlaintiffCounsel", "True" },
        { "DefendantCounsel", "False" },
        { "PreparerCircuit", "3rd" },
        { "PreparerCounty", "Wayne, MI" },
    };
    // The text test looks for the office text character for character, including the blank at its
    // end. Change the two together.
    for (const auto& [key, value] : keys)
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), QString::fromLatin1(value));
}

// Six children in shared time with the father, both parties filing jointly
// with new spouses who earn, every income page of both parties, pensions and
// businesses for both, child care, premiums, city taxes and alimony.
void SixChildren(ScriptedUi& u)
{
    Preparer();
    Form1& f = forms().get<Form1>();
    // The name and number given here are placeholders, replaced on the next lines by typing, so
    // that the difficult characters go in the way a user enters them.
    Basics(f, "x", "x", 6, 6);
    // Has two blanks at each end, commas and double quotes. The text test relies on it: the quotes
    // must have become apostrophes and the blank at the end must still be there.
    Type(f.ClaimantName, QStringLiteral("  Doe, \"Jay\" v. Doe, Kay  "));
    Type(f.CaseNumber, QStringLiteral(" 26-1, 2 "));
    f.DadOption->setValue(true);
    f.SharedOption->setValue(true);
    f.DefendantOption->setValue(true);
    f.ClaimMFJ->setValue(true);
    f.PayerMFJ->setValue(true);
    Dependents(f, 5, 3, 4, 2);
    f.ClaimDayCare->setText(QStringLiteral("$7,000"));
    f.ClaimNumCare->setText(QStringLiteral("3"));
    f.ClaimHealthCare->setText(QStringLiteral("$410"));
    f.OtherHealthCare->setText(QStringLiteral("$120"));
    ChooseCity(f, true, QStringLiteral("Detroit"));
    ChooseCity(f, false, QStringLiteral("Grand Rapids Non-Res"));
    AlimonyEntries(f, 18, 45, 4, f.CharOption2);
    f.OptionTaxedToPayee->setValue(true);
    // One entry for each of the six children, in their order.
    Nights({ 220, 180, 200, 150, 240, 100 });
    FillIncome(u, 0, 41'000, true, true, true);
    FillIncome(u, 1, 88'000, true, true, true);
}

// Two children with the mother; both parties with a second family, the
// claimant paying another state's tax, the other party itemizing; entries
// typed by the month.
void SecondFamilies(ScriptedUi& u)
{
    Preparer();
    Form1& f = forms().get<Form1>();
    Basics(f, "x", "x", 3, 2);
    // Two blanks in a row, a tab, quotes and a blank at the end: inner spacing must survive as
    // well as the ends.
    Type(f.ClaimantName, QStringLiteral("Roe,  Ann \"Annie\" v.\tRoe "));
    Type(f.CaseNumber, QStringLiteral("26-77-DM"));
    // Pasted: letters of the file's code page beyond plain ASCII.
    f.CaseNumber->setText(f.CaseNumber->Text() + QString::fromUtf8(" Jos\u00e9 \u2013 \u20ac"));
    f.MomOption->setValue(true);
    f.SharedOption->setValue(true);
    f.ClaimHeadHouse->setValue(true);
    f.PayerHeadHouse->setValue(true);
    f.ClaimantSecondFamily->setValue(1);
    f.ClaimantSecondMinors->setText(QStringLiteral("1"));
    f.PayerSecondFamily->setValue(1);
    f.PayerSecondMinors->setText(QStringLiteral("2"));
    Dependents(f, 4, 3, 3, 2);
    f.ClaimStateTaxCombo->setText(QStringLiteral("Other State"));
    // Setting the text is followed by the combo's click handler, called by hand, so that the
    // choice is acted on before the state tax amount is entered.
    f.ClaimStateTaxCombo_Click();
    f.ClaimStateTax->setText(QStringLiteral("$2,750"));
    f.ClaimDayCare->setText(QStringLiteral("$2,600"));
    f.ClaimNumCare->setText(QStringLiteral("1"));
    AlimonyEntries(f, 12, 39, 8, f.CharOption1);
    Nights({ 250, 230 });
    // Chosen before the income pages are filled, because FillIncome types only in the boxes open
    // at that moment.
    IncomeFormOf(1).ItemizedDeduction->setValue(true);
    FillIncome(u, 0, 2'000, false, true, false);
    FillIncome(u, 1, 65'000, false, false, true);
    // FillIncome types by the year and closes the window. The switch to monthly comes afterwards,
    // so the amounts already entered have to go through the change of period, and the window is
    // then closed again.
    IncomeFormOf(1).Monthly_Click();
    IncomeFormOf(1).Exitout_Click();
}

// Four children with a nonparent custodian who pays for their care and
// insurance; the claimant filing separately, the other party single with a
// business, both parties in a listed city.
void Nonparent(ScriptedUi& u)
{
    Preparer();
    Form1& f = forms().get<Form1>();
    Basics(f, "x", "x", 5, 4);
    // This name has no quote in it, so it meets the text test's first check through the comma
    // followed by two blanks.
    Type(f.ClaimantName, QStringLiteral("In re Poe, minors,  by Guardian "));
    Type(f.CaseNumber, QStringLiteral("26-900-DM, 26-901-DM"));
    f.MomOption->setValue(true);
    f.ThirdOption->setValue(true);
    f.SepHouseOption->setValue(true);
    f.ClaimMarried->setValue(true);
    f.PayerSingle->setValue(true);
    Dependents(f, 1, 1, 0, 0);
    f.ThirdDayCare->setText(QStringLiteral("$4,000"));
    f.ThirdNumCare->setText(QStringLiteral("2"));
    f.ThirdHealthCare->setText(QStringLiteral("$200"));
    ChooseCity(f, true, QStringLiteral("Lansing"));
    ChooseCity(f, false, QStringLiteral("Detroit Non-Res"));
    AlimonyEntries(f, 22, 51, 3, f.CharOption3);
    FillIncome(u, 0, 23'000, false, true, false);
    FillIncome(u, 1, 71'000, false, false, true);
}

// A named case and the function that enters it into a fresh program. The fields in setOnOpening
// are numbered from 1, as ChangedFields prints them, and are left out when the reopened case is
// compared with its file.
struct CaseDef {
    const char* name;
    void (*enter)(ScriptedUi&);
    // Fields opening sets anew, as the rules have it.
    std::vector<int> setOnOpening = {};
};

const CaseDef kCases[] = { { "six children", SixChildren }, { "second families", SecondFamilies },
    // A nonparent-custody case opens with the case window's support empty.
    { "nonparent custody", Nonparent, { 34 } } };

// Where a command starts: the case window, or a result window reached by its button.
enum class From { Case, Support, Alimony, SupportOrder, AlimonyOrder };

// One command to try. The window named by from is reached before run is called, and run must end
// with that same window in front, showing what it showed; BackToCase does the rest of the way
// home.
struct Look {
    const char* name;
    From from;
    // Called while the test loops, long after the table was built, so it has to look up result
    // windows for itself.
    std::function<void(ScriptedUi&)> run;
    // Fields the rules have the command rewrite in another form of the same
    // amount: compared as numbers.
    std::vector<int> sameAmount = {};
    // Lines of its window that show the command's own answer.
    QStringList answer = {};
};

// Drops the lines that begin with one of the given prefixes. It works on its own copy, and with no
// prefixes the lines come back unchanged. A short prefix hides many lines from the comparison, so
// keep new ones narrow.
QStringList Without(QStringList lines, const QStringList& answer)
{
    for (const QString& a : answer)
        lines.removeIf([&a](const QString& l) { return l.startsWith(a); });
    return lines;
}

// The rules deselect the caregiver choice each time the case window sets its
// panels for the custody, as it does when the parenting-time window closes;
// the user chooses it again.
void KeepingCaregiver(const std::function<void()>& run)
{
    Form1& f = forms().get<Form1>();
    // Noted before the command runs, since the choice can no longer be read from the buttons
    // afterwards. It stays null when no caregiver was chosen, and then nothing is restored.
    VbOptionButton* chosen = nullptr;
    for (VbOptionButton* o : { f.CharOption1, f.CharOption2, f.CharOption3 })
        if (o->Value())
            chosen = o;
    // Read before the run, because it tells whether the parenting-time window can be opened for
    // this case. The deselection below is expected only if it can.
    const bool opens = f.SharedCalc->Enabled();
    run();
    if (opens) {
        EXPECT_FALSE(f.CharOption1->Value() || f.CharOption2->Value() || f.CharOption3->Value());
    }
    // Puts the choice back as the user would. Without this, the deselected option would be
    // reported as a change made by the command.
    if (chosen)
        chosen->setValue(true);
}

// Looks the preview up anew at each call and gives null when none is loaded, so callers ask again
// after any step that may have closed it.
FormVS* Preview() { return static_cast<FormVS*>(forms().find(QStringLiteral("FormVS"))); }

// The preview the command opened: saved as a PDF, printed and left.
void SaveAndPrintPreview(ScriptedUi& u, const QTemporaryDir& dir)
{
    FormVS* vs = Preview();
    if (!vs)
        return;
    // The file name is queued before the save command that asks for it, and likewise the printer's
    // path is set before printing.
    u.fileNames.push_back(dir.filePath(QStringLiteral("look.pdf")));
    vs->SaveAsPDFile->click();
    u.pdfPath = dir.filePath(QStringLiteral("printed.pdf"));
    vs->PrintDocument->click();
    // The preview is looked up again instead of using the earlier pointer, which would dangle if
    // printing had closed the window.
    if ((vs = Preview()))
        vs->Exit->click();
}

// The image picker a command opened: printed in landscape.
void PrintImage(ScriptedUi& u, const QTemporaryDir& dir)
{
    u.pdfPath = dir.filePath(QStringLiteral("image.pdf"));
    // The picker may be loaded yet hidden from an earlier command, so being found is not enough:
    // it is used only if it is visible.
    if (auto* f6 = static_cast<Form6*>(forms().find(QStringLiteral("Form6"))); f6 && f6->isVisible())
        f6->Command1->click();
}

// A calculator opened by its menu command: calculated, its image printed, left.
void RunCalculator(ScriptedUi& u, const QTemporaryDir& dir, VbMenu* opener)
{
    opener->click();
    // The opener does not say which calculator it brings up, so the four are tried by name and
    // those not loaded or not visible are passed over.
    for (const char* name : { "Form7", "FormFin", "Form72t", "Form21" }) {
        auto* w = static_cast<CalculatorWindow*>(forms().find(QString::fromLatin1(name)));
        if (!w || !w->isVisible())
            continue;
        // The financial calculator is given three figures to work on before its answer is asked
        // for. The others run on the figures they open with.
        if (auto* fin = dynamic_cast<FormFin*>(w)) {
            Type(fin->box(1), QStringLiteral("1000"));
            Type(fin->box(2), QStringLiteral("5"));
            Type(fin->box(3), QStringLiteral("10"));
            fin->CmdAnswer->click();
        }
        // Each calculator has its own name for the run button. The lookup gives null for a name
        // the window lacks, so the names can be tried in turn.
        for (const char* run : { "RunDBReport", "Run72TReport", "Calculate" })
            if (auto* b = w->ctl<VbButton>(QString::fromLatin1(run)))
                b->click();
        // Takes care of a report if the run opened one and returns at once if it did not. It comes
        // before the window's image so that the preview is closed by then.
        SaveAndPrintPreview(u, dir);
        w->ImageCommand->click();
        PrintImage(u, dir);
        if (w->isVisible())
            w->ReturnToCaller();
    }
}

std::vector<Look> Looks(const QTemporaryDir& dir)
{
    // These helpers take a function that finds the menu item, not the item itself, so the window
    // is looked up when the command runs. The function is copied into the result because the
    // parameter is gone by then, while dir is held by reference and must outlive the table.
    auto shownPreview = [&dir](std::function<VbMenu*()> command) {
        return [&dir, command](ScriptedUi& u) {
            command()->click();
            SaveAndPrintPreview(u, dir);
        };
    };
    auto image = [&dir](std::function<VbMenu*()> command) {
        return [&dir, command](ScriptedUi& u) {
            command()->click();
            PrintImage(u, dir);
        };
    };
    auto calculator = [&dir](std::function<VbMenu*()> command) {
        return [&dir, command](ScriptedUi& u) { RunCalculator(u, dir, command()); };
    };
    // For commands that print straight away: the output path is set before the click, and there is
    // no preview to leave.
    auto printed = [&dir](std::function<VbMenu*()> command) {
        return [&dir, command](ScriptedUi& u) {
            u.pdfPath = dir.filePath(QStringLiteral("direct.pdf"));
            command()->click();
        };
    };
    // The case window is bound once for the whole table, while the result windows and order sheets
    // below are looked up afresh at each use.
    Form1& f = forms().get<Form1>();
    auto cs = []() -> Form5& { return forms().get<Form5>(); };
    auto alm = []() -> Form3& { return forms().get<Form3>(); };
    auto ucso = []() -> Form9& { return forms().get<Form9>(); };
    auto usso = []() -> Form11& { return forms().get<Form11>(); };
    // The commands run one after another on the same case without entering it again, so each
    // starts from what the ones before it left. A new entry should undo whatever it changes.
    std::vector<Look> looks = {
        { "case window image", From::Case, image([&f] { return f.PrintScreenImage; }) },
        { "income popup printout", From::Case, printed([&f] { return f.Print_Popup; }) },
        { "printer setup cancelled", From::Case,
            [&f](ScriptedUi& u) {
                // False answers the printer dialog as cancelled, so the command must come back
                // without having set anything.
                u.printerDialogAnswers = { false };
                f.PrinterSetup->click();
            } },
        { "user manual", From::Case, shownPreview([&f] { return f.UserManual; }) },
        { "formula manual", From::Case, shownPreview([&f] { return f.MCSFM; }) },
        { "formula supplement", From::Case, shownPreview([&f] { return f.MCSFMSup; }) },
        { "interactive help", From::Case, [&f](ScriptedUi&) { f.About->click(); } },
        { "court form links", From::Case,
            [&f](ScriptedUi&) {
                f.CC320->click();
                f.VS->click();
            } },
        { "defined benefit calculator", From::Case, calculator([&f] { return f.DB; }) },
        { "financial calculator", From::Case, calculator([&f] { return f.FinCalc; }) },
        { "72(t) calculator", From::Case, calculator([&f] { return f.IRA; }) },
        { "business valuation", From::Case, calculator([&f] { return f.BV; }) },
        { "asset valuation index", From::Case, [&f](ScriptedUi&) { f.AssetIndex->click(); } },
        { "education table", From::Case,
            [&f](ScriptedUi&) {
                f.EdSkillsCommand->click();
                if (VbForm* w = forms().find(QStringLiteral("Form4")))
                    forms().unload(*w, 0);
            } },
        { "overnight estimator", From::Case,
            [&f, &dir](ScriptedUi& u) {
                f.Estim->click();
                Form17& e = forms().get<Form17>();
                e.PrintImage->click();
                PrintImage(u, dir);
                // The estimator is unloaded without its nights being applied, and the case window
                // is then shown so that the comparison finds it in front.
                forms().unload(e, 0);
                f.Show();
            } },
        { "parenting time opened and closed", From::Case,
            [&f](ScriptedUi&) {
                KeepingCaregiver([&f] {
                    f.SharedCalc->click();
                    // The window's own closing handler is called directly and needs a variable to
                    // write its cancel flag to. Closing this way is what resets the caregiver
                    // choice, hence the wrapper.
                    int cancel = 0;
                    forms().get<Form16>().Form_QueryUnload(cancel, 0);
                });
            } },
        { "parenting time printout", From::Case,
            [&f, &dir](ScriptedUi& u) {
                KeepingCaregiver([&] {
                    f.SharedCalc->click();
                    forms().get<Form16>().PrintParentingTime->click();
                    // The preview is dealt with first and the parenting-time window closed after
                    // it, in the order a user would have to follow.
                    SaveAndPrintPreview(u, dir);
                    int cancel = 0;
                    forms().get<Form16>().Form_QueryUnload(cancel, 0);
                });
            } },
        { "claimant's income opened and closed", From::Case,
            [&f](ScriptedUi&) {
                f.EnterClaimIncome->click();
                IncomeForm& w = IncomeFormOf(0);
                // Visits the four tabs, 0 to 3, so that a page which rewrites its boxes merely on
                // being shown is caught by the comparison.
                for (int page = 0; page < 4; ++page)
                    w.SSTab1->setTab(page);
                w.Exitout_Click();
            } },
        { "other party's income opened and closed", From::Case,
            [&f](ScriptedUi&) {
                f.EnterPayerIncome->click();
                IncomeForm& w = IncomeFormOf(1);
                for (int page = 0; page < 4; ++page)
                    w.SSTab1->setTab(page);
                w.Exitout_Click();
            } },
        { "pension and business windows opened and closed", From::Case,
            [&f](ScriptedUi& u) {
                for (int party : { 0, 1 }) {
                    (party ? f.EnterPayerIncome : f.EnterClaimIncome)->click();
                    IncomeForm& w = IncomeFormOf(party);
                    // The dialog opened by the next click is closed by its own exit button with
                    // nothing typed. Party is captured by value because the action runs inside
                    // that click.
                    u.modalActions.push_back([party](VbForm&) { PensionDialogOf(party).ExitOut->click(); });
                    w.Test->click();
                    u.modalActions.push_back([party](VbForm&) { BusinessDialogOf(party).ExitOut->click(); });
                    w.ButtonPlus1->click();
                    w.Exitout_Click();
                }
            } },
        { "imputed income dialog cancelled", From::Case,
            [&f](ScriptedUi& u) {
                f.EnterClaimIncome->click();
                // Unloading the dialog stands for cancelling it. The income window underneath is
                // still open and is closed on its own below.
                u.modalActions.push_back([](VbForm& d) { Unload(d); });
                IncomeFormOf(0).Impute->action()->trigger();
                IncomeFormOf(0).Exitout_Click();
            } },
        { "preparer defaults opened and closed", From::Case,
            [&f](ScriptedUi&) {
                f.ChangeDefault->click();
                if (VbForm* d = forms().find(QStringLiteral("Form14")))
                    forms().unload(*d, 0);
            } },
        { "colour scheme dialog applied unchanged", From::Case,
            [&f](ScriptedUi&) {
                f.Colors->click();
                if (VbForm* d = forms().find(QStringLiteral("Form20")))
                    static_cast<Form20*>(d)->Button4->click();
                // Looked up a second time because applying the scheme may already have closed the
                // dialog. It is unloaded only if it is still there.
                if (VbForm* d = forms().find(QStringLiteral("Form20")))
                    forms().unload(*d, 0);
            } },
        { "scaling dialog closed", From::Case,
            [&f](ScriptedUi& u) {
                u.modalActions.push_back([](VbForm& d) { Unload(d); });
                f.Scaling->click();
            } },
        { "child support run twice", From::Case, [](ScriptedUi& u) { RunBoth(u), RunBoth(u); } },
        { "scaling applied unchanged", From::Case,
            [&f](ScriptedUi& u) {
                u.modalActions.push_back([](VbForm& d) {
                    static_cast<FormScaling&>(d).ApplyScaling->click();
                    // Applying may unload the dialog by itself, so the loaded check comes first
                    // and d is not used again unless the form is still there.
                    if (IsFormLoaded(QStringLiteral("FormScaling")))
                        Unload(d);
                });
                f.Scaling->click();
            } },
        { "overnight estimator calculated and closed", From::Case,
            [&f](ScriptedUi&) {
                f.Estim->click();
                Form17& e = forms().get<Form17>();
                // Calculates the estimate but closes the window without applying it, so the nights
                // in the case must stay as entered.
                e.OvernightCalc->click();
                forms().unload(e, 0);
                f.Show();
            } },

        { "child support report", From::Support, shownPreview([cs] { return cs().PreviewReport; }) },
        { "child support window image", From::Support, image([cs] { return cs().PrintScreenImage; }) },
        { "gross income worksheet", From::Support, printed([cs] { return cs().Print; }) },
        { "child support bonus calculator", From::Support,
            [cs, &dir](ScriptedUi& u) {
                // The calculator is modal, so its whole use is queued before the click that opens
                // it: an amount typed, the bonus calculated and printed, and the window hidden,
                // which lets the click return.
                u.modalActions.push_back([&u, &dir](VbForm& w) {
                    auto& calc = static_cast<FormBonusCS&>(w);
                    calc.Text2->setText(QStringLiteral("$15,000"));
                    calc.ButtonPlus1->click();
                    u.pdfPath = dir.filePath(QStringLiteral("bonus.pdf"));
                    calc.PrintTest->click();
                    w.Hide();
                });
                cs().BonusRun->click();
            } },
        { "change of dependency or overnights", From::Support,
            [cs, &dir](ScriptedUi& u) {
                cs().RunFlip->click();
                FormDepends& d = forms().get<FormDepends>();
                // The changed nights and dependents are typed into this window's own boxes. The
                // revised support is worked out and printed there, and unloading it must leave the
                // case's own figures alone.
                Type(d.ClaimNights, QStringLiteral("120"));
                Type(d.ClaimDependents, QStringLiteral("2"));
                Type(d.PayerDepend17, QStringLiteral("0"));
                d.Calculate->click();
                u.pdfPath = dir.filePath(QStringLiteral("flip.pdf"));
                d.PrintRevised->click();
                forms().unload(d, 0);
            } },
        { "financial calculator from the result", From::Support, calculator([cs] { return cs().Finn; }) },
        { "tier display shown and hidden", From::Support,
            [cs](ScriptedUi&) {
                // A switch pressed twice is back where it began, so the window must show the same
                // captions and figures as before.
                cs().Tier->click();
                cs().Tier->click();
            } },
        { "reasonable coverage shown and hidden", From::Support,
            [cs](ScriptedUi&) {
                cs().ShowReasonable->click();
                cs().ShowReasonable->click();
            } },
        { "tax credits from the child support window", From::Support,
            [cs](ScriptedUi&) {
                cs().ButtonPlus2->click();
                cs().ButtonPlus1->click();
                forms().unload(forms().get<Form10>(), 0);
            } },
        { "net incomes typed over and reset", From::Support,
            [cs](ScriptedUi& u) {
                // Six answers cover the questions of the four commands below. Both net incomes are
                // replaced before either is reset, so the resets must bring back both original
                // figures from a state in which neither is showing.
                u.answers = { "No", "No", "No", "No", "No", "No" };
                Type(cs().NewClaimNet, QStringLiteral("1,000"));
                cs().ChangeClaimant->click();
                Type(cs().NewOtherNet, QStringLiteral("2,000"));
                cs().ChangeOther->click();
                cs().ResetClaimant->click();
                cs().ResetOther->click();
            } },
        { "text found in the report", From::Support,
            [cs](ScriptedUi& u) {
                cs().PreviewReport->click();
                if (FormVS* vs = Preview()) {
                    // Queued before the find command, since the find window is worked through
                    // while it is open: a word entered, both search buttons pressed, and the
                    // window unloaded if it has not closed by itself.
                    u.modalActions.push_back([](VbForm& form) {
                        auto& find = static_cast<FormFind&>(form);
                        find.txtFind->setText(QStringLiteral("Support"));
                        find.btnFind[0]->click();
                        find.btnFind[1]->click();
                        if (IsFormLoaded(QStringLiteral("FormFind")))
                            Unload(form);
                    });
                    vs->Findtxt->click();
                    if ((vs = Preview()))
                        vs->Exit->click();
                }
            } },

        { "alimony report", From::Alimony, shownPreview([alm] { return alm().PreviewAlmReport; }) },
        { "alimony window image", From::Alimony, image([alm] { return alm().PrintScreenImage; }) },
        { "alimony bonus calculator", From::Alimony,
            [alm, &dir](ScriptedUi& u) {
                // Works as the child support bonus entry does. Field 34 may come back written
                // differently, so it is listed below to be compared by amount.
                u.modalActions.push_back([&u, &dir](VbForm& w) {
                    auto& calc = static_cast<FormBonusAlm&>(w);
                    calc.Text2->setText(QStringLiteral("$20,000"));
                    calc.ButtonPlus1->click();
                    u.pdfPath = dir.filePath(QStringLiteral("bonus.pdf"));
                    calc.PrintBonus->click();
                    w.Hide();
                });
                alm().RunAlmBonus->click();
            },
            // The case window's support comes back as a plain number.
            { 34 } },
        { "present value", From::Alimony,
            [alm](ScriptedUi&) {
                // The entries and the result stay on the window after the command, so lines
                // beginning with the two prefixes below are left out when the window is compared.
                // The record must still be unchanged.
                alm().PresentValueDuration->setText(QStringLiteral("5"));
                alm().PresentValueTax->setText(QStringLiteral(".2"));
                alm().PresentValueDiscount->setText(QStringLiteral(".03"));
                alm().PresentValueButton->click();
            },
            {}, { QStringLiteral("Picture8"), QStringLiteral("PresentValue") } },
        { "suggested award kept", From::Alimony, [alm](ScriptedUi&) { alm().UseSuggested->click(); } },
        { "about present value", From::Alimony,
            [alm](ScriptedUi&) {
                alm().PVHelp->click();
                // A copy of the list of loaded windows, because unloading one changes the original
                // while the loop is going through it. The alimony window and the case window are
                // kept, and other visible windows are closed.
                const std::vector<VbForm*> open = forms().loaded();
                for (VbForm* w : open)
                    if (w->isVisible() && w != &alm() && w->Name() != QStringLiteral("Form1"))
                        forms().unload(*w, 0);
            } },
        { "tax credits of both parties", From::Alimony,
            [alm](ScriptedUi& u) {
                alm().ShowCreditsC->click();
                alm().ShowCreditsP->click();
                // True lets the printout of the credits go ahead, in contrast to the cancelled
                // printer setup above.
                u.printerDialogAnswers = { true };
                forms().get<Form10>().PrintTaxCredits->click();
                forms().unload(forms().get<Form10>(), 0);
            } },

        { "child support order left and opened again", From::SupportOrder,
            [cs](ScriptedUi&) {
                // Leaving leads back to the child support window, and the sheet is reached again
                // from there, so the entry ends where it began.
                forms().get<MDIForm1>().ReturnCS->click();
                cs().UCSO->click();
            } },
        { "child support order printed", From::SupportOrder,
            shownPreview([ucso] { return ucso().PreviewPrintWS; }) },
        { "child support order reduced and back", From::SupportOrder,
            [ucso](ScriptedUi&) {
                ucso().ZoomOut->click();
                ucso().ZoomIn->click();
            } },
        { "child support order font chosen again", From::SupportOrder,
            [ucso](ScriptedUi& u) {
                // The name is read when the command runs, so it is the font in use at that moment
                // and choosing it again should alter nothing.
                u.fontAnswers = { shared().OrderFormFont.Name };
                ucso().ChangeFont->click();
            } },
        { "child support order font dialog cancelled", From::SupportOrder,
            [ucso](ScriptedUi& u) {
                u.fontAnswers = { QString() };
                ucso().ChangeFont->click();
            } },
        { "child support order in another font and back", From::SupportOrder,
            [ucso](ScriptedUi& u) {
                // Both answers are put together before the first click, so the second is the name
                // of the original font and the second click brings it back.
                u.fontAnswers = { QStringLiteral("DejaVu Serif"), shared().OrderFormFont.Name };
                ucso().ChangeFont->click();
                ucso().ChangeFont->click();
            } },
        { "child support order without the friend of the court and back", From::SupportOrder,
            [](ScriptedUi&) {
                // The same button takes the friend of the court out and puts it back. The labels
                // do not regain their first wording, so the lines with the prefixes below are not
                // compared.
                forms().get<MDIForm1>().NoFriendCommand->click();
                forms().get<MDIForm1>().NoFriendCommand->click();
            },
            // The rules give the labels the switch's own texts once it is used.
            {}, { QStringLiteral("t("), QStringLiteral("FriendHeader") } },
        { "child support order totalled", From::SupportOrder,
            [](ScriptedUi&) { forms().get<MDIForm1>().CalculateWSCommand->click(); } },
        { "spousal support order left and opened again", From::AlimonyOrder,
            [alm](ScriptedUi&) {
                forms().get<MDIForm1>().ReturnALM->click();
                alm().USSO->click();
            } },
        { "spousal support order printed", From::AlimonyOrder, shownPreview([usso] { return usso().PrintUSSO; }) },
        { "spousal support order reduced and back", From::AlimonyOrder,
            [usso](ScriptedUi&) {
                usso().Reduce->click();
                usso().Full->click();
            } },
        { "spousal support order without the friend of the court and back", From::AlimonyOrder,
            [](ScriptedUi&) {
                forms().get<MDIForm1>().NoFriendUSSO->click();
                forms().get<MDIForm1>().NoFriendUSSO->click();
            },
            // The rules give the labels the switch's own texts once it is used.
            {}, { QStringLiteral("t("), QStringLiteral("FriendHeader") } },
        { "spousal support order font chosen again", From::AlimonyOrder,
            [usso](ScriptedUi& u) {
                u.fontAnswers = { shared().OrderFormFont.Name };
                usso().Changefont->click();
            } },
    };
    return looks;
}

// To the command's window, from the case window.
void GoTo(ScriptedUi& u, From from)
{
    Form1& f = forms().get<Form1>();
    u.answers = { "No", "No", "No", "No" };
    // An order sheet can be reached only through its result window, so both kinds start with the
    // same run and differ in the last click. For the case window nothing is opened.
    if (from == From::Support || from == From::SupportOrder) {
        f.ChildSupportButton->click();
        if (from == From::SupportOrder)
            forms().get<Form5>().UCSO->click();
    } else if (from == From::Alimony || from == From::AlimonyOrder) {
        f.AlimonyButton->click();
        if (from == From::AlimonyOrder)
            forms().get<Form3>().USSO->click();
    }
}

// Back to the case window, from wherever the command left the user.
void BackToCase()
{
    MDIForm1& container = forms().get<MDIForm1>();
    // Goes back in the order the windows were opened. Leaving the container brings up a result
    // window, which the checks below then close, so the container has to come first.
    if (container.isVisible()) {
        // The container holds either sheet. The child support sheet being visible decides which
        // return button applies; otherwise the spousal one is on show.
        if (forms().get<Form9>().isVisible())
            container.ReturnCS->click();
        else
            container.ReturnALM->click();
    }
    if (forms().get<Form5>().isVisible())
        forms().get<Form5>().ReturnToDataCommand->click();
    if (forms().get<Form3>().isVisible())
        forms().get<Form3>().ReturnToDataCommand->click();
    forms().get<Form1>().Show();
}

} // namespace

TEST(LookingChangesNothing, EachCommandThatOnlyShowsTheCaseLeavesItsFileAndFiguresAsTheyWere)
{
    for (const CaseDef& c : kCases) {
        SCOPED_TRACE(c.name);
        // Every case begins with a fresh program, so nothing done to the previous case can show up
        // in this one.
        ScriptedUi& u = Fresh();
        c.enter(u);
        // Settles the case first, so that what the support runs write is already in the record.
        // Otherwise the first command that runs support would seem to have changed it.
        Settle(u, 1);
        QTemporaryDir dir;
        QByteArray before = Record();
        QStringList shown;
        // An empty support figure would make the comparisons below hold for a case that was never
        // calculated.
        ASSERT_NE(forms().get<Form1>().ChildSupport->Text(), QString());
        for (const Look& look : Looks(dir)) {
            SCOPED_TRACE(look.name);
            // Reaching an order sheet totals its grid, and a support run
            // empties the totals again, as the rules have them: what counts
            // is what the command does once its window is reached.
            GoTo(u, look.from);
            before = Record();
            shown = Shown();
            look.run(u);
            // Back where it started, the window shows what it showed.
            Diff("shown", Without(shown, look.answer), Without(Shown(), look.answer));
            BackToCase();
            // Taken after the return to the case window, so a change made on the way back counts
            // against the command too.
            const QByteArray after = Record();
            QStringList changed = ChangedFields(before, after);
            for (int field : look.sameAmount) {
                // Field numbers count from 1 and the item lists from 0, hence the subtraction.
                // Dollar signs, commas and quotes are stripped from both items, so "$1,250" and
                // 1250 both become 1250 and agree, while any other difference still fails.
                const QList<QByteArray> a = splitItems(before), b = splitItems(after);
                auto amount = [](QByteArray item) { return item.replace("$", "").replace(",", "").replace("\"", ""); };
                EXPECT_EQ(amount(a[field - 1]), amount(b[field - 1])) << field;
                // Keeps the lines that do not start with this field's number and a blank. The
                // blank matters: for field 34 it drops "34 " but would keep a line for 340.
                changed = changed.filter(QRegularExpression(QStringLiteral("^(?!%1 )").arg(field)));
            }
            EXPECT_TRUE(changed.isEmpty()) << changed.join(QStringLiteral("\n")).toStdString();
            before = after;
        }
    }
}

// Saved, the case cleared and opened again: every item of the file as it
// was, and the texts with commas, blanks at their ends and line breaks as
// typed (a typed double quote is an apostrophe, as the format has no room
// for the quote itself).
TEST(LookingChangesNothing, TextsWithCommasBlanksAndLineBreaksComeBackExactly)
{
    for (const CaseDef& c : kCases) {
        SCOPED_TRACE(c.name);
        ScriptedUi& u = Fresh();
        c.enter(u);
        // Uses 2 where the other test uses 1, so a different third of the single-line boxes is
        // filled.
        Settle(u, 2);
        Form1& f = forms().get<Form1>();
        Form9& ucso = forms().get<Form9>();
        Form11& usso = forms().get<Form11>();
        // Gathers the texts in a fixed order for the comparison before and after. The checks below
        // go by position, name at 0 and the child support sheet's OtherText at 2, so new texts
        // belong at the end.
        auto texts = [&]() {
            QStringList t { f.ClaimantName->Text(), f.CaseNumber->Text(), ucso.OtherText->Text(),
                usso.ctl<VbTextArea>(QStringLiteral("OtherText"))->Text() };
            for (int line = 1; line <= 5; ++line)
                t << ucso.ctl<VbTextBox>(QStringLiteral("PAttorney%1").arg(line))->Text()
                  << usso.ctl<VbTextBox>(QStringLiteral("PAttorney%1").arg(line))->Text();
            for (int reason = 0; reason < 3; ++reason)
                t << ucso.ctl<VbTextArea>(QStringLiteral("Reason"), reason)->Text();
            return t;
        };
        const QStringList typed = texts();
        // These checks make sure the case really holds the difficult texts before it is saved;
        // without them, plain or empty texts would come back equal and prove nothing.
        EXPECT_TRUE(typed[0].contains(u'\'') || typed[0].contains(QStringLiteral(",  "))) << typed[0].toStdString();
        EXPECT_FALSE(typed[0].contains(u'"'));
        EXPECT_TRUE(typed[0].endsWith(u' '));
        EXPECT_TRUE(typed.contains(QStringLiteral("Office of Counsel, Suite 5, 'North' ")));
        EXPECT_TRUE(typed[2].contains(u'\n'));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("case.ALM"));
        u.fileNames.push_back(path);
        f.Save->click();
        const QByteArray saved = readFile(path);
        ASSERT_FALSE(saved.isEmpty());
        u.answers = { "Yes" };
        f.ClearData->click();
        // Shows that clearing worked. If the old texts were still in the windows, opening the file
        // could do nothing and the comparison would still pass.
        ASSERT_EQ(f.ClaimantName->Text(), QString());
        u.fileNames.push_back(path);
        // Drops messages from the save and the clearing, so that one found below came from opening
        // the file.
        u.messages.clear();
        f.Open->click();
        EXPECT_TRUE(u.messages.empty()) << (u.messages.empty() ? "" : u.messages.front().text.toStdString());
        Diff("texts", typed, texts());
        // Holds the bytes read from the file before clearing against a record built from the
        // windows after opening, so both writing and reading are covered.
        QStringList changed = ChangedFields(saved, Record());
        // Leaves out the fields this case's opening sets anew, such as 34 for nonparent custody.
        // The other cases list none and must match in full.
        for (int field : c.setOnOpening)
            changed = changed.filter(QRegularExpression(QStringLiteral("^(?!%1 )").arg(field)));
        EXPECT_TRUE(changed.isEmpty()) << changed.join(QStringLiteral("\n")).toStdString();
    }
}
