#include "casefile/CaseOpen.h"

#include "app/Box.h"
#include "app/Form1.h"
#include "casefile/CaseSave.h"
#include "casefile/DataFolder.h"
#include "casefile/Windows1252.h"
#include "childsupport/Form22.h"
#include "childsupport/FormDepends.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "orders/Form9.h"
#include "parenting/Form16.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "pension_business/PensionValues.h"
#include "reports/FormVS.h"
#include "tax/Form10.h"
#include "ui/Ui.h"
#include "ui/VbForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace casefile;

namespace {

const QString Title = QStringLiteral("Open Client Data From File");

void assignText(VbControl* c, const QString& text)
{
    if (auto* t = dynamic_cast<VbTextBox*>(c))
        t->setText(text);
    else if (auto* a = dynamic_cast<VbTextArea*>(c))
        a->setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    else if (auto* b = dynamic_cast<VbComboBox*>(c))
        b->setText(text); // runs no list handling
}

// Cases saved with custody modes the program no longer offers open as
// shared custody.
void migrateCustody(Form1& f)
{
    for (VbOptionButton* old : { f.SplitOption, f.CustodialOption, f.NonCustodialOption })
        if (old->Value()) {
            f.SharedOption->setValue(true);
            old->setValue(false);
        }
}

void assignField(const CaseField& f, const Variant& value, Form1& caseWindow)
{
    switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Combo:
        assignText(CaseFileControl(f), value.toText());
        break;
    case FieldKind::Option:
        if (auto* o = dynamic_cast<VbOptionButton*>(CaseFileControl(f)))
            o->setValue(value.toBool());
        break;
    case FieldKind::Check:
        if (auto* k = dynamic_cast<VbCheckBox*>(CaseFileControl(f)))
            k->setValue(int(value.toDouble()));
        break;
    case FieldKind::Empty:
        // "Married Filing Sep.": #TRUE# selects it, anything else clears it;
        // the joint-filing fields later still decide.
        if (f.flags & TrueWhenSelected)
            if (auto* o = dynamic_cast<VbOptionButton*>(CaseFileControl(f)))
                o->setValue(value.isBool() && value.toBool());
        // The alimony taxation: a case saved without the mark (every file
        // of earlier releases) is taxed to the payer, never as the case
        // before it was.
        if ((f.flags & ElseTaxedToPayer) && !(value.isBool() && value.toBool()))
            caseWindow.OptionTaxedToPayer->setValue(true);
        break;
    case FieldKind::Blank:
        if (f.flags & ThenEmptied) {
            VbControl* c = CaseFileControl(f);
            assignText(c, value.toText());
            assignText(c, QString());
        }
        break;
    case FieldKind::Font:
        // An empty name leaves the font as it is. The name is kept as the
        // file has it, and saved so, whatever face draws it here.
        if (!value.toText().isEmpty()) {
            shared().OrderFormFont.Name = value.toText();
            KeepMissingFaceReadable(value.toText());
        }
        break;
    case FieldKind::Setting:
        // An empty counsel field was saved where no side had ever been
        // chosen; it names no side, and storing it would leave the orders
        // without the attorney block the user chose while the preparer
        // dialog still shows a side.
        if (!value.toText().isEmpty())
            SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(f.text), value.toText());
        break;
    case FieldKind::Fixed:
    case FieldKind::Legacy:
        break;
    }
    if (f.flags & ThenCustodyMigrated)
        migrateCustody(caseWindow);
    if (f.flags & ThenSeparateHouseholds) {
        caseWindow.SameHouseOption->setValue(false);
        caseWindow.SepHouseOption->setValue(true);
    }
}

// An older file's private pension added to the amount its box holds; the
// box shows the sum.
void addLegacyPension(const Variant& slot, SharedFloat amount, VbTextBox* box)
{
    QString text = slot.toText();
    RemoveCurrencyChars(text);
    const double added = Val(text);
    double held = 0;
    if (!ReadEntryValue(box->Text(), held))
        held = 0;
    else
        held = shared().*amount;
    shared().*amount = float(held + added);
    box->setText(FormatNumber(shared().*amount, QStringLiteral("$###,##0.00")));
}

bool isTrue(const Variant& slot) { return slot.isBool() && slot.toBool(); }

void recompute(const CaseRecord& record, Form1& caseWindow)
{
    const auto& value = [&](int field) -> const Variant& { return record.values[field - 1]; };
    SharedValues& s = shared();
    PensionDialog* pension[2] = { &PensionDialogOf(0), &PensionDialogOf(1) };
    BusinessDialog* business[2] = { &BusinessDialogOf(0), &BusinessDialogOf(1) };
    IncomeForm* income[2] = { &IncomeFormOf(0), &IncomeFormOf(1) };

    // 1. A file that ends before the income windows: the gross incomes are
    // the parties' wages.
    if (record.items.shortFile == 1) {
        caseWindow.ClaimGrossInc->setText(value(26).toText());
        caseWindow.PayGrossInc->setText(value(30).toText());
        income[0]->ctl<VbTextBox>(QStringLiteral("ClaimEarned"), 0)->setText(value(26).toText());
        income[1]->ctl<VbTextBox>(QStringLiteral("PayerEarned"), 0)->setText(value(30).toText());
    }
    // 2, 3. Pension and business amounts from their boxes.
    for (PensionDialog* p : pension) {
        p->AssignPensionVars(0);
        p->AssignPensionVars(1);
    }
    for (BusinessDialog* b : business) {
        b->AssignBusinessVars(0);
        b->AssignBusinessVars(1);
        b->AddBusinessVars(0);
        b->AddBusinessVars(1);
    }
    // 4. Older files' private pensions.
    addLegacyPension(value(106), ClaimPensionValues().Private[0], pension[0]->PrivatePension[0]);
    addLegacyPension(value(130), ClaimPensionValues().Private[1], pension[0]->PrivatePension[1]);
    addLegacyPension(value(107), PayerPensionValues().Private[0], pension[1]->PrivatePension[0]);
    addLegacyPension(value(131), PayerPensionValues().Private[1], pension[1]->PrivatePension[1]);
    // 5, 6. Older files' birth-year groups, then "After 1958" for a party
    // left without one.
    if (isTrue(value(405)))
        pension[0]->PensionAge[0]->setValue(true);
    if (isTrue(value(406)))
        pension[0]->PensionAge[1]->setValue(true);
    if (isTrue(value(407)))
        pension[1]->PensionAge[0]->setValue(true);
    if (isTrue(value(408)))
        pension[1]->PensionAge[1]->setValue(true);
    for (PensionDialog* p : pension)
        if (p->BirthGroup() == NoBirthGroup)
            p->PensionAge[2]->setValue(true);
    // 7, 8. Pension totals and the subtraction.
    for (PensionDialog* p : pension) {
        p->AddPensionVars(0);
        p->AddPensionVars(1);
    }
    for (PensionDialog* p : pension)
        p->GetPensionDeduction();
    // 9. The pension boxes of the income windows.
    const QString pattern = QStringLiteral("$###,##0.00");
    income[0]->ctl<VbTextBox>(QStringLiteral("ClaimTotalPension"), 0)->setText(FormatNumber(s.ClaimPensionIncome, pattern));
    income[0]->ctl<VbTextBox>(QStringLiteral("ClaimTotalPension"), 1)->setText(FormatNumber(s.ClaimSpousePensionIncome, pattern));
    income[1]->ctl<VbTextBox>(QStringLiteral("PayerTotalPension"), 0)->setText(FormatNumber(s.PayerPensionIncome, pattern));
    income[1]->ctl<VbTextBox>(QStringLiteral("PayerTotalPension"), 1)->setText(FormatNumber(s.PayerSpousePensionIncome, pattern));
    // 10, 11. Incomes, totals and deductions.
    for (IncomeForm* w : income) {
        w->AssignPopUpVars(0);
        w->AssignPopUpVars(1);
    }
    for (IncomeForm* w : income) {
        w->AddIncomeVars(0);
        w->AddIncomeVars(1);
        w->AssignDeductVars();
    }
    // 12. Tax areas, as if each combo had been clicked.
    caseWindow.ClaimLocalTaxCombo_Click();
    caseWindow.PayerLocalTaxCombo_Click();
    caseWindow.ClaimStateTaxCombo_Click();
    caseWindow.PayerStateTaxCombo_Click();
    // 13, 14. Parenting time by family size, for the case's own count of
    // minors: its box sets the count only as its text changes, so a count
    // left empty, or the same text as before, left the case before's count
    // to work out this case's averages.
    int16_t minors = 0;
    s.MinorChildren = caseWindow.MinorChildrenEntered(minors) ? minors : 0;
    s.WorkingChildCount = s.MinorChildren;
    Form16& parenting = forms().get<Form16>();
    parenting.AssignTierVars();
    parenting.CalculateTierTotal();
    s.ClaimTimeShare = s.ClaimChildShare[6];
    // 15, 16. The panels, then what they and the tax areas overwrote.
    caseWindow.CheckOptions();
    caseWindow.CharOption1->setValue(value(12).toBool());
    caseWindow.CharOption2->setValue(value(13).toBool());
    caseWindow.CharOption3->setValue(value(14).toBool());
    caseWindow.ClaimLocalTax->setText(value(92).toText());
    caseWindow.PayerLocalTax->setText(value(94).toText());
    caseWindow.ClaimStateTax->setText(value(40).toText());
    caseWindow.PayerStateTax->setText(value(41).toText());
    // 17. The order sheets in the font the case carries.
    for (const char* sheet : { "Form9", "Form11" })
        if (VbForm* form = CaseFileWindow(QLatin1String(sheet))) {
            const VbForm::CaptionBatch batch(*form);
            for (VbControl* c : form->controls())
                c->setFontName(s.OrderFormFont.Name);
        }
    // 18. A case without a parent role: the claimant is the mother.
    if (!caseWindow.MomOption->Value() && !caseWindow.DadOption->Value() && !caseWindow.SameSexOption->Value())
        caseWindow.MomOption->setValue(true);
    // 19. The sheets' boxes of several lines break their text again.
    for (const char* name : { "Form9", "Form11" })
        if (auto* sheet = dynamic_cast<SheetWindow*>(CaseFileWindow(QLatin1String(name))))
            sheet->RewrapTextAreas();
    // A business income that stands only in the income window's box (a file
    // from before the business dialogs, or one edited by hand) would be
    // dropped by the dialogs' totals below while the box still showed it. It
    // becomes business A's income not qualified for the deduction, as such
    // files computed it: self-employment income, no deduction claimed.
    for (int p = 0; p < 2; ++p) {
        const BusinessValueNames& names = p == 0 ? ClaimBusinessValues() : PayerBusinessValues();
        for (int c = 0; c < 2; ++c) {
            const float typed = s.*names.BusinessIncome[c];
            // The W-2 wages and assets are no income of the column.
            bool empty = true;
            for (int i = 0; i < BusItemCount; ++i) {
                const BusItem item = BusItem(i);
                const bool income = item < BusItem::AW2 || item > BusItem::DCap;
                empty = empty && (!income || s.*names.amount(item, c) == 0);
            }
            if (typed != 0 && empty)
                business[p]->ANot[size_t(c)]->setText(FormatNumber(typed, QStringLiteral("$###,##0.00")));
        }
    }
    // 20. The business dialogs once more, now deriving their incomes.
    for (BusinessDialog* b : business)
        b->ReadBackEntries();
    // 21. The income windows' business boxes show what the dialogs gave, as
    // a dialog's closing writes them, so the totals and the deductions count
    // the business income the tax run reads: a box left empty or at another
    // amount beside the dialog's entries had the run charge self-employment
    // tax and take the business deduction on income missing from the total.
    for (int p = 0; p < 2; ++p) {
        const BusinessValueNames& names = p == 0 ? ClaimBusinessValues() : PayerBusinessValues();
        for (int c = 0; c < 2; ++c)
            income[p]->box(IncomeItem::Self, c)->setText(FormatNumber(s.*names.BusinessIncome[c], pattern));
    }
    for (IncomeForm* w : income) {
        w->AddIncomeVars(0);
        w->AddIncomeVars(1);
        w->AssignDeductVars();
    }
}

} // namespace

void LoadCaseRecord(const CaseRecord& record)
{
    Form1& caseWindow = forms().get<Form1>();
    // Both income windows on yearly entry before any amount reaches them.
    IncomeFormOf(0).Yearly_Click();
    IncomeFormOf(1).Yearly_Click();
    for (const int16_t number : AssignmentOrder()) {
        const CaseField& f = Field(number);
        if ((f.flags & NotRead) || ((f.flags & (SecondCopy | SetByBirthGroup)) && number > record.items.fieldsRead))
            continue;
        assignField(f, record.values[number - 1], caseWindow);
    }
    recompute(record, caseWindow);
}

OpenOutcome OpenCaseFile(const QString& path)
{
    auto refuse = [&](const QString& why) {
        ShowMessage(QStringLiteral("The case file %1 cannot be opened: %2. No entry was changed.")
                        .arg(QDir::toNativeSeparators(path), why),
            0, Title);
        return OpenOutcome::Refused;
    };
    // Only a file is read: a pipe at the name held the program waiting for
    // ever, and a device could be read without end. A name the system could
    // not look up (a disk error, a share gone) gives the system's reason: it
    // was said not to be a file.
#ifdef Q_OS_UNIX
    struct stat looked {};
    if (::stat(QFile::encodeName(path).constData(), &looked) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return refuse(qt_error_string(errno));
    } else if (!S_ISREG(looked.st_mode) && !S_ISDIR(looked.st_mode)) {
        return refuse(QStringLiteral("it is not a file"));
    }
#else
    if (const QFileInfo info(path); info.exists() && !info.isFile() && !info.isDir())
        return refuse(QStringLiteral("it is not a file"));
#endif
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    // A file far larger than a case (a disk image or a film saved under the
    // name) is refused unread: read whole, it took more memory than the
    // machine had and the program ended, the entries on the screen lost.
    if (file.size() > LargestCaseFile)
        return refuse(QStringLiteral("it is far too large to be a case file"));
    QByteArray bytes = file.readAll();
    // A read that fails once the file is open (a stick with a bad sector, a
    // share gone) gives its cause: what little was read was said to be an
    // empty file.
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    file.close();
    // A file full of zero bytes, as a save cut off by a crash can leave it,
    // is named as such rather than by the field it lacks.
    const auto holds = [&](auto blank) { return std::all_of(bytes.cbegin(), bytes.cend(), blank); };
    if (!bytes.isEmpty() && holds([](char c) { return c == '\0'; }))
        return refuse(QStringLiteral("the file holds nothing but zero bytes"));
    // A case file saved again by an editor as UTF-8 or UTF-16 holds the same
    // record in other bytes: it is read as its mark says, or, unmarked, as
    // its bytes show. The code page's own letters all pair up as UTF-8 only
    // by a rare chance ("É" then "’"), and then read as letters the code
    // page lacks.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // A mark put ahead of the code page's own bytes, by a tool that
        // adds it without saving the text again, leaves them as they are:
        // read as UTF-8 their letters became "?".
        const QByteArrayView rest = QByteArrayView(bytes).sliced(3);
        bytes = rest.isValidUtf8() ? EncodeWindows1252(QString::fromUtf8(rest)) : rest.toByteArray();
    } else if (const auto wide = DecodeUtf16(bytes)) {
        bytes = EncodeWindows1252(*wide);
    } else if (IsUtf8BeyondAscii(bytes)) {
        if (const QString text = QString::fromUtf8(bytes); InWindows1252(text)) bytes = EncodeWindows1252(text);
    }
    // Nothing but its mark or blank lines is an empty file, in any encoding.
    if (holds([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\x1A'; }))
        return refuse(QStringLiteral("the file is empty"));
    const auto result = ReadCaseRecord(bytes);
    if (const auto* refusal = std::get_if<CaseRefusal>(&result))
        return refuse(QStringLiteral("field %1, %2").arg(refusal->field).arg(refusal->reason));
    LoadCaseRecord(std::get<CaseRecord>(result));
    // The ordinary-medical payers chosen for the case before stay with it,
    // and so do its tax-credit breakdown and a preview of its report or order.
    ForgetOMPayerChoices();
    CloseTaxCredits();
    CloseCasePreviews();
    // Opened from the order sheet, the former case's result window stays
    // hidden behind it for good: its flip calculator, and an image of it
    // waiting to be printed, are the former case's.
    CloseFlipCalculator();
    return OpenOutcome::Opened;
}

OpenOutcome OpenCase()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Tallyra_2026 Files|*.ALM");
    request.defaultExtension = QStringLiteral("ALM");
    request.initialDir = FileDialogStartFolder();
    const QString path = ui().openFileName(request);
    if (path.isEmpty()) {
        shared().OpenCancelled = 1;
        return OpenOutcome::Cancelled;
    }
    shared().OpenCancelled = 0;
    RememberFileDialogChoice(path);
    return OpenCaseFile(path);
}
