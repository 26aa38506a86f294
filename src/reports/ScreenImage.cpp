#include "reports/ScreenImage.h"

#include "app/Fitting.h"
#include "app/Form1.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/Form6.h"
#include "ui/Ui.h"
#include "ui/VbForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <map>

namespace {
std::map<int16_t, ScreenImageSource>& registry()
{
    static std::map<int16_t, ScreenImageSource> rows = [] {
        std::map<int16_t, ScreenImageSource> r;
        // The case window's restore method shows its buttons and hides its panel itself.
        r[CaseWindowImageSource] = ScreenImageSource{CaseWindowImageSource, QString::fromLatin1(Form1::FormName), {},
            false, [](VbForm& f) { MakeScreenGrey(f); }};
        return r;
    }();
    return rows;
}

// The window's buttons, product panel and colours as they were before the image.
void GiveBack(VbForm& form, const ScreenImageSource& row)
{
    for (const QString& b : row.buttons)
        if (VbControl* c = form.control(b)) c->setVisible(true);
    if (row.hideTradeMark)
        if (VbControl* t = form.control(QStringLiteral("TradeMark"))) t->setVisible(false);
    if (row.restore) row.restore(form);
}

// "MonAdj" other than 1 as a number; a text that is no number counts as 1.
bool AdjustedScreen()
{
    return MonAdjSetting() != 1.0;
}
}

void RegisterScreenImageSource(ScreenImageSource row)
{
    const int16_t code = row.code;
    registry()[code] = std::move(row);
}

const ScreenImageSource* FindScreenImageSource(int16_t code)
{
    auto& rows = registry();
    auto it = rows.find(code);
    return it == rows.end() ? nullptr : &it->second;
}

QPixmap CaptureFormImage(VbForm& form)
{
    // The text cursor blinks on the screen only: the box with the focus is
    // captured without it, or "|32.17" on paper reads as 132.17. Its
    // selection is the screen's only too (hiding the button pressed hands the
    // focus on with the whole text selected): both are back afterwards.
    QWidget* focus = QApplication::focusWidget();
    if (focus && !form.isAncestorOf(focus)) focus = nullptr;
    auto* line = qobject_cast<QLineEdit*>(focus);
    const bool lineWritable = line && !line->isReadOnly();
    const int selStart = line ? line->selectionStart() : -1;
    const int selLength = line ? line->selectionLength() : 0;
    const bool cursorAtStart = line && line->cursorPosition() == selStart;
    if (selLength > 0) line->deselect();
    if (lineWritable) line->setReadOnly(true);
    // A box locked at its width limit draws its caret while read-only.
    if (line) line->setProperty("captureWithoutCaret", true);
    auto* area = qobject_cast<QPlainTextEdit*>(focus);
    const int areaCursor = area ? area->cursorWidth() : 0;
    const QTextCursor areaSelection = area ? area->textCursor() : QTextCursor();
    if (area) {
        area->setCursorWidth(0);
        QTextCursor plain = areaSelection;
        plain.clearSelection();
        area->setTextCursor(plain);
    }
    // A window at its fitted size can end a few pixels short of its
    // right-hand frames (its designed width holds the window's border): the
    // capture reaches to the edge of every control the window shows in part.
    QWidget* client = form.client();
    const QSize shown = client->size();
    QSize whole = shown;
    for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible() && c->geometry().intersects(client->rect()))
            whole = whole.expandedTo(QSize(c->geometry().right() + 1, c->geometry().bottom() + 1));
    if (whole != shown) client->resize(whole);
    QPixmap image = client->grab();
    if (whole != shown) client->resize(shown);
    if (lineWritable) line->setReadOnly(false);
    if (line) line->setProperty("captureWithoutCaret", QVariant());
    if (selLength > 0) {
        if (cursorAtStart)
            line->setSelection(selStart + selLength, -selLength);
        else
            line->setSelection(selStart, selLength);
    }
    if (area) {
        area->setTextCursor(areaSelection);
        area->setCursorWidth(areaCursor);
    }
    return image;
}

void SendScreenImage(VbForm& source, int16_t code, const std::function<void()>& prepare)
{
    // An image still waiting in the image window hid its window, which this
    // image takes the place of: that window comes back first, as Cancel
    // would bring it, or nothing brought it back.
    if (const VbForm* waiting = forms().find(QStringLiteral("Form6"));
        waiting && waiting->isVisible() && shared().ScreenImageSource != code)
        ReturnToScreenImageSource();
    const QString name = source.Name();
    const bool keepsState = name == QStringLiteral("Form17") || name == QStringLiteral("FormDepends");
    const bool maximisesFirst = !keepsState && name != QStringLiteral("Form1");

    if (maximisesFirst) source.setWindowState(VbForm::State::Maximized);
    if (prepare) prepare();
    // Lets the window repaint white before it is captured.
    const QPointer<VbForm> alive(&source);
    WaitUntilPainted(&source, 250);
    // Closed during the wait (its close box): a window unloaded is gone, and
    // one that only hides keeps its own buttons and colours for next time.
    if (!alive || !alive->isVisible()) {
        if (const ScreenImageSource* row = FindScreenImageSource(code); alive && row) GiveBack(*alive, *row);
        return;
    }
    Form6& f6 = forms().get<Form6>();
    ApplyFormSettings(f6);
    if (!keepsState && AdjustedScreen()) source.setWindowState(VbForm::State::Normal);
    f6.setCapture(CaptureFormImage(source));
    f6.Show();
    source.Hide();
    shared().ScreenImageSource = code;
    if (!keepsState) source.setWindowState(VbForm::State::Maximized);
}

void ReturnToScreenImageSource()
{
    const ScreenImageSource* row = FindScreenImageSource(shared().ScreenImageSource);
    // A window unloaded while its image waited (the flip calculator goes with
    // its result window) stays gone: loaded anew, it came up empty on its own.
    VbForm* form = row ? forms().find(row->formName) : nullptr;
    if (!form) return;
    GiveBack(*form, *row);
    form->Show();
}

bool ScreenImageWaitsFor(const VbForm& form)
{
    const VbForm* waiting = forms().find(QStringLiteral("Form6"));
    if (!waiting || !waiting->isVisible()) return false;
    const ScreenImageSource* row = FindScreenImageSource(shared().ScreenImageSource);
    return row && row->formName == form.Name();
}

void WithdrawScreenImage(int16_t code)
{
    if (shared().ScreenImageSource != code) return;
    if (VbForm* waiting = forms().find(QStringLiteral("Form6")); waiting && waiting->isVisible()) Unload(*waiting);
}

namespace {
const char* const CaseButtons[] = {"AlimonyButton", "EdSkillsCommand", "ChildSupportButton", "ClearData",
    "EnterClaimIncome", "EnterPayerIncome", "SharedCalc", "Estim"};

const char* const CaseFrames[] = {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame7", "Frame8",
    "Frame9", "Frame10", "Frame11", "Frame13", "CharacterizationFrame", "ShareFrame", "SplitFrame", "ThirdFrame",
    "ThirdCareFrame"};

const char* const CaseOptions[] = {"CharOption1", "CharOption2", "CharOption3", "SharedOption", "CustodialOption",
    "NoMinorOption", "NonCustodialOption", "SplitOption", "DadOption", "MomOption", "SameSexOption", "ClaimSingle",
    "PayerSingle", "ClaimHeadHouse", "PayerHeadHouse", "ClaimMarried", "PayerMarried", "ClaimMFJ", "PayerMFJ",
    "ThirdOption", "SameHouseOption", "SepHouseOption", "PlaintiffOption", "DefendantOption"};

const char* const CaseChecks[] = {"ClaimantSecondFamily", "PayerSecondFamily", "ClaimSelfCheck", "PayerSelfCheck",
    "ClaimItemizedCheck", "PayerItemizedCheck"};

const char* const CaseLabels[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
    "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18",
    "Label19", "Label20", "Label21", "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label29",
    "Label30", "ClaimLabel", "ClaimCareLabel", "PayerCareLabel", "CSLabel", "CSLabel2", "ClaimSecondLabel",
    "PayerSecondLabel", "ClaimDayCareLabel", "OtherDayCareLabel", "ClaimHealthCareLabel", "ClaimHealthCareLabel2",
    "OtherHealthCareLabel", "OtherHealthCareLabel2", "NumChildLabel", "NumMinorLabel", "ClaimantPossession",
    "OtherPossession", "ThirdDayCareLabel", "ThirdNumLabel", "ThirdHealthLabel1", "ThirdHealthLabel2"};

const char* const CaseDisplayBoxes[] = {"ClaimGrossInc", "PayGrossInc", "ClaimDays", "PayerDays", "PayerPerCent",
    "PercentOfTimeValue"};

constexpr VbColor DisplayBoxColor = VbColor(0xFFFFC0);

template <size_t N> void collect(VbForm& f, const char* const (&names)[N], std::vector<VbControl*>& into)
{
    for (const char* n : names)
        if (VbControl* c = f.control(QString::fromLatin1(n)))
            into.push_back(c);
}

template <size_t N> void setVisible(VbForm& f, const char* const (&names)[N], bool visible)
{
    for (const char* n : names)
        if (VbControl* c = f.control(QString::fromLatin1(n))) c->setVisible(visible);
}

void colourCaseWindow(VbForm& f, VbColor face, VbColor display)
{
    // The boxes hold nothing: they may take their own colour first.
    std::vector<VbControl*> boxes;
    collect(f, CaseDisplayBoxes, boxes);
    SetBackColors(boxes, display);
    std::vector<VbControl*> controls;
    collect(f, CaseFrames, controls);
    collect(f, CaseOptions, controls);
    collect(f, CaseChecks, controls);
    collect(f, CaseLabels, controls);
    SetBackColors(controls, face);
}
}

void MakeScreenWhite(VbForm& form1)
{
    if (VbControl* t = form1.control(QStringLiteral("TradeMark"))) t->setVisible(true);
    setVisible(form1, CaseButtons, false);
    colourCaseWindow(form1, Colors::White, Colors::White);
}

void MakeScreenGrey(VbForm& form1)
{
    if (VbControl* t = form1.control(QStringLiteral("TradeMark"))) t->setVisible(false);
    setVisible(form1, CaseButtons, true);
    colourCaseWindow(form1, shared().FormGreyColor, DisplayBoxColor);
}

void PrintScreenImage(VbForm& form1)
{
    SendScreenImage(form1, CaseWindowImageSource, [&form1] { MakeScreenWhite(form1); });
}
