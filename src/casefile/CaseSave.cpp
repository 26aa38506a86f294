#include "casefile/CaseSave.h"

#include "app/Box.h"
#include "app/Form1.h"
#include "casefile/DataFolder.h"
#include "casefile/Windows1252.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "common/WholeFile.h"
#include "income/IncomeForm.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "parenting/Form16.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "ui/Ui.h"
#include "ui/VbControls.h"
#include "ui/VbForm.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace casefile;

VbForm* CaseFileWindow(const QString& name)
{
    if (name == QLatin1String("Form1"))
        return &forms().get<Form1>();
    if (name == QLatin1String("Form12"))
        return &forms().get<Form12>();
    if (name == QLatin1String("Form13"))
        return &forms().get<Form13>();
    if (name == QLatin1String("Form16"))
        return &forms().get<Form16>();
    if (name == QLatin1String("Form24"))
        return &forms().get<Form24>();
    if (name == QLatin1String("Form25"))
        return &forms().get<Form25>();
    if (name == QLatin1String("Form26"))
        return &forms().get<Form26>();
    if (name == QLatin1String("Form27"))
        return &forms().get<Form27>();
    if (name == QLatin1String("Form9"))
        return &forms().get<Form9>();
    if (name == QLatin1String("Form11"))
        return &forms().get<Form11>();
    return nullptr;
}

VbControl* CaseFileControl(const CaseField& field)
{
    if (field.window[0] == 0)
        return nullptr;
    VbForm* form = CaseFileWindow(QLatin1String(field.window));
    if (!form)
        return nullptr;
    // Every open and save looks up hundreds of fields: each name is folded once.
    static const std::array<QString, FieldCount> folded = [] {
        std::array<QString, FieldCount> names;
        for (const CaseField& f : CaseFields())
            names[size_t(f.number - 1)] = QString::fromLatin1(f.control).toCaseFolded();
        return names;
    }();
    if (&field == &Field(field.number))
        return form->controlFolded(folded[size_t(field.number - 1)], field.index);
    return form->control(QLatin1String(field.control), field.index);
}

namespace {

QString controlText(VbControl* c)
{
    if (auto* t = dynamic_cast<VbTextBox*>(c))
        return t->Text();
    // A box of several lines keeps its line breaks as the record always has.
    if (auto* a = dynamic_cast<VbTextArea*>(c))
        return a->Text().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (auto* b = dynamic_cast<VbComboBox*>(c))
        return b->Text();
    return QString();
}

} // namespace

Slots GatherCaseValues()
{
    Slots values;
    for (const CaseField& f : CaseFields()) {
        Variant& v = values[f.number - 1];
        switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Combo:
        case FieldKind::Option:
        case FieldKind::Check:
        case FieldKind::Empty: {
            if (f.window[0] == 0)
                break;
            VbControl* c = CaseFileControl(f);
            if (!c) {
                if (f.kind != FieldKind::Empty)
                    v = DesignValue(f);
            } else if (f.kind == FieldKind::Text || f.kind == FieldKind::Combo)
                v = controlText(c);
            else if (auto* o = dynamic_cast<VbOptionButton*>(c))
                v = o->Value();
            else if (auto* k = dynamic_cast<VbCheckBox*>(c))
                v = k->Value();
            break;
        }
        case FieldKind::Font:
            v = shared().OrderFormFont.Name;
            break;
        case FieldKind::Setting:
            v = GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(f.text));
            break;
        default:
            break;
        }
    }
    return values;
}

QString DefaultCaseFileName(const QString& caseName)
{
    QString name = StripChars(caseName, QStringLiteral("\\/:*?<>|"));
    // A name pasted with its line break or a tab: nothing of it at the ends,
    // a blank between words.
    const auto control = [](QChar c) { return c.category() == QChar::Other_Control; };
    while (!name.isEmpty() && control(name.back())) name.chop(1);
    qsizetype first = 0;
    while (first < name.size() && control(name[first])) ++first;
    name.remove(0, first);
    for (QChar& c : name)
        if (control(c)) c = u' ';
    // A file's name holds 255 bytes with its ".ALM": a longer case name is
    // cut to fit, or the dialog could not save under it.
    qsizetype bytes = 255 - 4, kept = 0;
    while (kept < name.size()) {
        const char16_t c = name[kept].unicode();
        const bool pair = QChar::isHighSurrogate(c) && kept + 1 < name.size();
        const qsizetype size = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (size > bytes)
            break;
        bytes -= size;
        kept += pair ? 2 : 1;
    }
    if (kept < name.size()) {
        name.truncate(kept);
        while (name.endsWith(u' ')) name.chop(1);
    }
    return name;
}

void SaveCase()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Tallyra_2026 Files|*.ALM");
    request.defaultExtension = QStringLiteral("ALM");
    request.overwritePrompt = true;
    request.initialDir = FileDialogStartFolder();
    request.fileName = DefaultCaseFileName(forms().get<Form1>().ClaimantName->Text());
    const QString path = ui().saveFileName(request);
    if (path.isEmpty())
        return; // cancelled
    RememberFileDialogChoice(path);

    // Gathered before the file is touched, and written whole or not at all:
    // a failure leaves an existing file as it was.
    const Slots values = GatherCaseValues();
    const QString title = QStringLiteral("Save Client Data To File");
    const QByteArray record = WriteCaseRecord(values);
    // A file that would be refused on opening is no save: said now, while
    // the entries are still there to change.
    const auto readBack = ReadCaseRecord(record);
    if (const auto* refusal = std::get_if<CaseRefusal>(&readBack)) {
        // A field number alone does not say where to look.
        QString where;
        if (refusal->field >= 1 && refusal->field <= FieldCount)
            if (const VbForm* window = CaseFileWindow(QLatin1String(Field(refusal->field).window));
                window && !window->Caption().isEmpty())
                where = QStringLiteral(" on the window \"%1\"").arg(window->Caption());
        ShowMessage(QStringLiteral("The case was not saved to the file %1: a case file holding it could not be opened "
                                   "again (field %2, %3). Please change that entry%4, then save again. The entries "
                                   "stay as they are.")
                        .arg(QDir::toNativeSeparators(path), QString::number(refusal->field), refusal->reason, where),
            0, title);
        return;
    }
    if (const QString cause = WriteWholeFile(path, record); !cause.isEmpty()) {
        // The entries stay on the screen: saved again elsewhere, nothing is lost.
        ShowMessage(QStringLiteral("The case could not be saved to the file %1 (%2). ")
                            .arg(QDir::toNativeSeparators(path), cause)
                + CheckTheFolderThen(QStringLiteral("save")),
            0, title);
        return;
    }
    if (const QStringList changed = EntriesNotKeptAsTyped(values); !changed.isEmpty())
        ShowMessage(QStringLiteral("The case was saved to the file %1, but a case file holds only the letters of the "
                                   "Windows Western code page. These entries are saved with the nearest letters it has, "
                                   "\"?\" where none is near, and read back so: %2.")
                        .arg(QDir::toNativeSeparators(path), changed.join(QStringLiteral("; "))),
            0, title);
}

namespace {
// Entries longer than this are quoted by a stretch of twice kQuotedAround.
constexpr qsizetype kQuotedWhole = 80;
constexpr qsizetype kQuotedAround = 30;

QString Stretch(const QString& text, qsizetype from)
{
    qsizetype end = std::min(text.size(), from + 2 * kQuotedAround);
    // Never half of a letter written in two (an emoji).
    if (from > 0 && text[from].isLowSurrogate())
        --from;
    if (end < text.size() && text[end].isLowSurrogate())
        ++end;
    QString part = ShownOnOneLine(text.mid(from, end - from));
    if (from > 0)
        part.prepend(QStringLiteral("..."));
    if (end < text.size())
        part.append(QStringLiteral("..."));
    return part;
}
} // namespace

QStringList EntriesNotKeptAsTyped(const Slots& values)
{
    // What the user sees of a text: a mark typed apart from its letter is
    // the one letter, a character that shows nothing is nothing, and a
    // quote is written as an apostrophe as typing makes it.
    const auto seen = [](const QString& text) {
        QString out;
        for (const QChar c : text.normalized(QString::NormalizationForm_C))
            if (c.category() != QChar::Other_Format)
                out += c == u'"' ? QChar(u'\'') : c;
        return out;
    };
    QStringList changed, typed;
    for (const Variant& v : values) {
        if (!v.isText() || typed.contains(v.toText()))
            continue;
        const QString text = v.toText();
        const QString written = DecodeWindows1252(EncodeWindows1252(text)).replace(u'"', u'\'');
        // Seen alike on both sides: a soft hyphen the code page has is kept
        // and shows nothing either way.
        if (seen(written) == seen(text))
            continue;
        typed << text;
        if (changed.size() == 5) {
            changed << QStringLiteral("and more");
            break;
        }
        if (text.size() <= kQuotedWhole && !text.contains(u'\n') && !text.contains(u'\r')) {
            changed << QStringLiteral("\"%1\" is saved as \"%2\"").arg(text, written);
            continue;
        }
        // A long entry (a provision of several lines) by the stretch around
        // its first letter the file lacks: quoted whole, twice, it made the
        // message taller than the screen, its OK button out of reach.
        const QString shown = seen(text);
        qsizetype at = 0;
        while (at < shown.size() && at < written.size() && shown[at] == written[at])
            ++at;
        const qsizetype from = std::max<qsizetype>(0, at - kQuotedAround);
        changed << QStringLiteral("\"%1\" is saved as \"%2\"").arg(Stretch(shown, from), Stretch(written, from));
    }
    return changed;
}

void ShowFileSaveDefault()
{
    Form1& caseWindow = forms().get<Form1>();
    const bool lastLocation =
        GetSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("FileSaveDefault")) == QStringLiteral("WindowsDefault");
    caseWindow.LastLocation->setChecked(lastLocation);
    caseWindow.UserDefault->setChecked(!lastLocation);
}

void LastLocation_Click()
{
    Form1& caseWindow = forms().get<Form1>();
    caseWindow.UserDefault->setChecked(false);
    caseWindow.LastLocation->setChecked(true);
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("FileSaveDefault"), QStringLiteral("WindowsDefault"));
}

void UserDefault_Click()
{
    const QString key = QStringLiteral("DataLoc");
    shared().DataFolder = GetSetting(Prefs::DataApp, Prefs::Section, key);
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("FileSaveDefault"), QStringLiteral("UserDefault"));
    SaveSetting(Prefs::DataApp, Prefs::Section, key, shared().DataFolder);
    // The folder in force: the stored one, or the home folder when none is.
    const QString current = shared().DataFolder.isEmpty() ? QDir::toNativeSeparators(QDir::homePath())
                                                          : shared().DataFolder;
    const QString chosen = BrowseForFolder(
        QStringLiteral("Click On The Folder To Set Or Change As The Default For Your Data Saves And Then Click OK\r\n"
                       "Or Click CANCEL To Use Your Current Default Which Is: ")
            + current,
        current);
    if (!chosen.isEmpty()) {
        SaveSetting(Prefs::DataApp, Prefs::Section, key, chosen);
        ui().informationBox(chosen, QStringLiteral("This Folder Is Now Your Default Location For Data Saves"));
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("FileSaveDefault"), QStringLiteral("UserDefault"));
    } else {
        // The folder in force as the browser closes: another copy of the
        // program may have set one while it was open, which the folder read
        // before put back.
        const QString now = GetSetting(Prefs::DataApp, Prefs::Section, key);
        const QString kept = now.isEmpty() ? current : now;
        SaveSetting(Prefs::DataApp, Prefs::Section, key, kept);
        ui().informationBox(kept, QStringLiteral("This Folder Remains Your Default Location For Data Saves"));
    }
    Form1& caseWindow = forms().get<Form1>();
    caseWindow.UserDefault->setChecked(true);
    caseWindow.LastLocation->setChecked(false);
}
