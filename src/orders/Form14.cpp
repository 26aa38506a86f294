/*
 * Shows and saves the preparer and court defaults kept in the program's settings.
 * ShowPreparerDefaults brings an open dialog forward, or makes one, fills it from the settings and
 * has it note which values agree with the store. When the dialog unloads, its values are compared
 * with those notes and the changed ones are written. Previews are closed if the store really
 * changed, and the open order sheets are refilled in any case. Loading and saving pair boxes with
 * setting keys by position, so both lists must keep the same order.
 */
#include "orders/Form14.h"

#include "app/Box.h"
#include "app/Fitting.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "orders/OrderFilling.h"
#include "reports/FormVS.h"
#include "ui/EventHooks.h"

namespace {

QString Get(const char* key)
{
    return GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key));
}

// The boxes' keys, in the order they are read and saved.
const char* const kBoxKeys[12] = {"PreparerName", "PreparerOffice", "PreparerBar", "PreparerPhone", "PreparerAddress1",
    "PreparerAddress2", "PreparerCircuit", "PreparerCounty", "CourtAddress1", "CourtAddress2", "CourtFax", "CourtPhone"};

// Makes the row of dots that leads from a label to its box. The count is chosen by hand for each
// label, so a reworded label needs a new count.
QString Periods(int n)
{
    return QString(n, u'.');
}

} // namespace

// Builds the controls with their starting values and reads no settings; ShowPreparerDefaults fills
// them in afterwards.
Form14::Form14() : VbForm(QStringLiteral("Form14"))
{
    setCaption(QStringLiteral("Preparer's Name and Office"));
    // CustomizeWindowHint drops the standard title bar parts, so the title and the close button
    // have to be asked for again.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);
    closeOnEscape();
    centred = true;
    // The frame of the controls is 7005 high: the design size holds it below
    // the caption, or the last switch would be cut off.
    clientDesign = true;
    // The frame ends at 60 + 7005 = 7065, which leaves 75 twips below it.
    setDesign(0, 0, 9810, 7140);
    setBackColor(VbColor(0x404040));

    // A null container puts the frame on the form itself. Frame1 must exist before the controls
    // that are placed in it.
    auto frame = [this](const char* name, TwipsRect r, VbControl* in) {
        CtlSpec def;
        def.name = QString::fromLatin1(name);
        def.rect = r;
        def.container = in;
        return add<VbFrame>(def, QString());
    };
    Frame1 = frame("Frame1", {60, 60, 9675, 7005}, nullptr);

    CtlSpec title;
    title.name = QStringLiteral("Label4");
    title.rect = {540, 180, 9015, 240};
    title.fontSize = 9;
    title.bold = true;
    title.container = Frame1;
    Label4 = add<VbLabel>(title,
        QStringLiteral("This Name, Office And Court Address Will Be Saved As The Program Default Until Changed"));
    Label4->setForeColor(VbColor(0x0000FF));

    // Counts the calls of box below, which captures it by reference. The twelve labels become
    // Label10 to Label21, and a box added in between renames the labels after it.
    int labelNo = 0;
    auto box = [this, &labelNo](const char* name, float left, float top, float width, const char* label, int periods,
                   float labelLeft, float labelTop) {
        CtlSpec l;
        l.name = QStringLiteral("Label%1").arg(10 + labelNo++);
        // The label runs 400 twips past the left edge of its box, so the dots reach it without a
        // gap. For the preparer's name this is 2040 - 300 + 400 = 2140.
        l.rect = {labelLeft, labelTop, left - labelLeft + 400, 225};
        l.container = Frame1;
        auto* lab = add<VbLabel>(l, QString::fromLatin1(label) + Periods(periods));
        // Without this, a row of dots too long for the label could wrap on to a second line.
        lab->setWordWrap(false);
        CtlSpec b;
        b.name = QString::fromLatin1(name);
        b.rect = {left, top, width, 360};
        b.container = Frame1;
        return add<VbTextBox>(b);
    };
    PreparerName = box("PreparerName", 2040, 480, 7275, "Name of Preparer", 33, 300, 615);
    PreparerOffice = box("PreparerOffice", 2040, 870, 7275, "Office of Preparer", 37, 300, 1005);
    PreparerBar = box("PreparerBar", 2040, 1245, 7275, "Preparer's Bar No", 44, 300, 1380);
    PreparerPhone = box("PreparerPhone", 2040, 1635, 7275, "Preparer's Phone No", 20, 300, 1770);
    PreparerAddress1 = box("PreparerAddress1", 2040, 2025, 7275, "Office Address Line 1", 26, 300, 2160);
    PreparerAddress2 = box("PreparerAddress2", 2040, 2400, 7275, "Office Address Line 2", 31, 300, 2535);

    Frame2 = frame("Frame2", {90, 2775, 9495, 1530}, Frame1);
    auto check = [this](const char* name, TwipsRect r, const char* caption, VbControl* in) {
        CtlSpec def;
        def.name = QString::fromLatin1(name);
        def.rect = r;
        def.container = in;
        auto* c = add<VbCheckBox>(def, QString::fromLatin1(caption));
        // A check starts ticked, which agrees with the loading code, where any setting but "No"
        // means ticked.
        c->setValue(1);
        return c;
    };
    auto option = [this](const char* name, TwipsRect r, const char* caption, VbControl* in) {
        CtlSpec def;
        def.name = QString::fromLatin1(name);
        def.rect = r;
        def.container = in;
        return add<VbOptionButton>(def, QString::fromLatin1(caption));
    };
    PrintNameCheck = check("PrintNameCheck", {90, 180, 5895, 255},
        "Show This Name On Printed Child Support And Alimony Reports ", Frame2);
    PrintOfficeCheck = check("PrintOfficeCheck", {90, 510, 5925, 255},
        "Show This Office Name On Printed Child Support And Alimony Reports", Frame2);
    UCSONameCheck = check("UCSONameCheck", {90, 840, 4485, 255}, "Show Preparer's Name And Office On UCSO And USSO",
        Frame2);
    PlaintiffCounsel = option("PlaintiffCounsel", {90, 1170, 4365, 255},
        "On UCSO And USSO, Preparer Is Counsel For Plaintiff", Frame2);
    DefendantCounsel = option("DefendantCounsel", {4620, 1170, 4755, 255},
        "On UCSO And USSO, Preparer Is Counsel For Defendant", Frame2);
    PlaintiffCounsel->setValue(true);

    PreparerCircuit = box("PreparerCircuit", 2040, 4500, 2800, "Judicial Circuit", 40, 300, 4635);
    PreparerCounty = box("PreparerCounty", 6510, 4500, 2800, "County", 36, 5550, 4620);
    CourtAddress1 = box("CourtAddress1", 2040, 4890, 7275, "Court Address Line 1", 31, 300, 5025);
    CourtAddress2 = box("CourtAddress2", 2040, 5280, 7275, "Court Address Line 2", 40, 300, 5415);
    CourtFax = box("CourtFax", 2040, 5670, 2800, "Court Fax", 64, 300, 5775);
    CourtPhone = box("CourtPhone", 6510, 5670, 2800, "Court Phone", 35, 5310, 5820);

    Frame3 = frame("Frame3", {270, 6060, 9075, 825}, Frame1);
    UCSOCircuitCheck = check("UCSOCircuitCheck", {210, 150, 5775, 285},
        "Show This Judicial Circuit And Court Address On UCSO And USSO", Frame3);
    PrintDateCheck = check("PrintDateCheck", {210, 480, 4935, 255}, "Show Date On Printed Reports", Frame3);

    // The signal follows the state of the box, so a change made with the keyboard is handled like
    // a mouse click. It is connected after the starting value is set.
    QObject::connect(UCSONameCheck->box(), &QCheckBox::toggled, UCSONameCheck->box(),
        [this](bool) { UCSONameCheck_Click(); });
    EventHooks hooks;
    hooks.gotFocus = [this]() { DefendantCounsel_GotFocus(); };
    HookEvents(*DefendantCounsel, std::move(hooks));

    // Tab runs up the form to the selected counsel option.
    const std::vector<QWidget*> chain = {CourtPhone->widget(), CourtAddress1->widget(), CourtAddress2->widget(),
        CourtFax->widget(), PreparerCounty->widget(), PreparerCircuit->widget(), PreparerPhone->widget(),
        PreparerAddress2->widget(), PreparerBar->widget(), PreparerAddress1->widget(), PreparerOffice->widget(),
        PreparerName->widget(), UCSONameCheck->widget(), PrintNameCheck->widget(), PrintOfficeCheck->widget(),
        UCSOCircuitCheck->widget(), PrintDateCheck->widget(), PlaintiffCounsel->widget(), DefendantCounsel->widget()};
    // Links the widgets in neighbouring pairs. Each link continues from the one before, so the
    // pairs must be set from first to last.
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    installQuoteFilter();
}

// The order must match kBoxKeys entry by entry, since loading and saving use one index for both. A
// new box needs a place in both lists and a larger array size.
std::vector<VbTextBox*> Form14::boxes() const
{
    return {PreparerName, PreparerOffice, PreparerBar, PreparerPhone, PreparerAddress1, PreparerAddress2,
        PreparerCircuit, PreparerCounty, CourtAddress1, CourtAddress2, CourtFax, CourtPhone};
}

// Only the enabled state changes. The chosen side is kept while the options are disabled, and it
// is still saved.
void Form14::UCSONameCheck_Click()
{
    const bool on = UCSONameCheck->Value() != 0;
    PlaintiffCounsel->setEnabled(on);
    DefendantCounsel->setEnabled(on);
}

// Taking the focus is enough to change sides, so reaching the option with the Tab key shows the
// message and selects it.
void Form14::DefendantCounsel_GotFocus()
{
    // With the plaintiff's side not selected there is nothing to change, and the message is not
    // shown again.
    if (!PlaintiffCounsel->Value()) return;
    ShowMessage(QStringLiteral("The Program Default Is That The Preparer Is Counsel For Plaintiff. By Changing This "
                               "Default, Preparer's Name And Address Will Now Be Copied To The Defendant's Attorney "
                               "Data Fields Of The UCSO And USSO Instead Of To The Plaintiff's Attorney Data Fields "
                               "Of Those Forms."),
        0, QStringLiteral("Entry Warning"));
    DefendantCounsel->setValue(true);
}

// Gives the dialog's state as keys and texts exactly as they are stored: 12 boxes, 5 checks and 2
// options. NoteShownSettings and Form_Unload both use it, so their texts can be compared directly.
std::vector<std::pair<QString, QString>> Form14::savedTexts() const
{
    std::vector<std::pair<QString, QString>> texts;
    const auto all = boxes();
    for (size_t i = 0; i < all.size(); ++i) texts.emplace_back(QString::fromLatin1(kBoxKeys[i]), all[i]->Text());
    // Any value but 0 is saved as "Yes".
    auto yesNo = [](VbCheckBox* b) { return b->Value() == 0 ? QStringLiteral("No") : QStringLiteral("Yes"); };
    auto trueFalse = [](VbOptionButton* o) { return o->Value() ? QStringLiteral("True") : QStringLiteral("False"); };
    // The keys of the checks are not always the control names: PrintNameCheck is stored as
    // "NameCheck". They must match the keys ShowPreparerDefaults reads.
    texts.emplace_back(QStringLiteral("NameCheck"), yesNo(PrintNameCheck));
    texts.emplace_back(QStringLiteral("OfficeCheck"), yesNo(PrintOfficeCheck));
    texts.emplace_back(QStringLiteral("DateCheck"), yesNo(PrintDateCheck));
    texts.emplace_back(QStringLiteral("UCSONameCheck"), yesNo(UCSONameCheck));
    texts.emplace_back(QStringLiteral("UCSOCircuitCheck"), yesNo(UCSOCircuitCheck));
    // Form_Unload recognises the two sides by the ending "Counsel", so another key with that
    // ending would be treated as part of the pair.
    texts.emplace_back(QStringLiteral("PlaintiffCounsel"), trueFalse(PlaintiffCounsel));
    texts.emplace_back(QStringLiteral("DefendantCounsel"), trueFalse(DefendantCounsel));
    return texts;
}

// Notes a value when the dialog shows just what is stored. An empty setting for a check shows as
// "Yes", does not match, and is therefore left out and written when the dialog closes.
void Form14::NoteShownSettings()
{
    shown_.clear();
    for (const auto& [key, text] : savedTexts())
        if (GetSetting(Prefs::ProgramApp, Prefs::Section, key) == text) shown_.insert(key, text);
}

void Form14::Form_Unload(int&)
{
    // A value left as it was shown is not written back: another copy of the
    // program may have stored a new one since, which closing this dialog
    // untouched put back to the old. The counsel side is one choice.
    const auto texts = savedTexts();
    // A key that was never noted counts as not kept, so its value is written.
    const auto kept = [&](const QString& key, const QString& text) {
        const auto it = shown_.constFind(key);
        return it != shown_.constEnd() && *it == text;
    };
    // Both options must be unchanged for the pair to be left alone. If one differs, both are
    // written, so the store does not end up with one new side and one old.
    bool sideKept = true;
    for (const auto& [key, text] : texts)
        if (key.endsWith(QLatin1String("Counsel"))) sideKept = sideKept && kept(key, text);
    bool changed = false;
    for (const auto& [key, text] : texts) {
        const bool side = key.endsWith(QLatin1String("Counsel"));
        if (side ? !sideKept : !kept(key, text)) {
            // The store has to be read before the save on the next line, or the two would always
            // agree. A value that another copy has already stored is written again but does not
            // count as a change.
            changed = changed || GetSetting(Prefs::ProgramApp, Prefs::Section, key) != text;
            SaveSetting(Prefs::ProgramApp, Prefs::Section, key, text);
        }
    }
    // A report or order previewed before carries the preparer and court
    // lines as they stood.
    if (changed)
        CloseCasePreviews();
    // Read after the saves so that the sheets get the new values. This runs even when nothing was
    // written, and so also picks up what another copy has stored.
    const PreparerSettings settings = ReadPreparerSettings();
    // A sheet that is not open is not found and is skipped.
    for (const char* name : {"Form9", "Form11"})
        if (VbForm* sheet = forms().find(QString::fromLatin1(name))) FillPreparerBlocks(*sheet, settings);
}

void ShowPreparerDefaults()
{
    // An open dialog keeps what was typed: it comes to the front unchanged.
    if (auto* open = dynamic_cast<Form14*>(forms().find(QStringLiteral("Form14")))) {
        open->Show();
        return;
    }
    Form14& dialog = forms().get<Form14>();
    ApplyFormSettings(dialog);
    dialog.Show();
    const auto texts = dialog.boxes();
    // Each box gets the setting at the same index in kBoxKeys.
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->setText(Get(kBoxKeys[i]));
    // Only the exact text "No" clears a check, so a setting that is empty leaves it ticked.
    auto tick = [](VbCheckBox* b, const char* key) { b->setValue(Get(key) == QStringLiteral("No") ? 0 : 1); };
    tick(dialog.PrintNameCheck, "NameCheck");
    tick(dialog.PrintOfficeCheck, "OfficeCheck");
    tick(dialog.PrintDateCheck, "DateCheck");
    tick(dialog.UCSONameCheck, "UCSONameCheck");
    tick(dialog.UCSOCircuitCheck, "UCSOCircuitCheck");
    // The defendant's key alone decides the side. Anything but "True" there selects the plaintiff,
    // so one side is chosen even when the two stored keys disagree.
    if (Get("DefendantCounsel") == QStringLiteral("True")) {
        dialog.DefendantCounsel->setValue(true);
        dialog.PlaintiffCounsel->setValue(false);
    } else {
        dialog.PlaintiffCounsel->setValue(true);
    }
    // This must come after the filling. Noted earlier, the starting values would be compared with
    // the store, and settings the user never touched would be written back on closing.
    dialog.NoteShownSettings();
    // The court phone is the first stop in the tab chain set by the constructor.
    dialog.CourtPhone->SetFocus();
}
