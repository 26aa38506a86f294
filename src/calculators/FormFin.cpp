/*
 * Runs seven time-value calculations through one set of four entry boxes. Choosing an option
 * stores its type in the shared values, clears the window, then shows that type's captions and
 * boxes from kTypes. Calculate Result copies the boxes into a snapshot for CalculateFinResult and
 * shows either its message or its answer and note; no arithmetic is done here. Typed keys pass
 * through FilterAmountKey, while pasted, dropped and input method text passes through
 * FilterAmountText.
 */
#include "calculators/FormFin.h"

#include "app/Box.h"
#include "calculators/TimeValue.h"
#include "calculators/WholeFigures.h"
#include "common/SharedValues.h"
#include "ui/EventHooks.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace {

// A paste into a filtered box, by any of its ways (the paste keys, the
// shortcut menu, the middle button, a drop), and an input method's text
// insert what typing the text key by key would have left. The other editing
// keys (select all, copy, cut, undo, redo) act before the key filter, which
// would take them for the letters they carry.
class FilteredPaste : public QObject {
public:
    // The edit is the QObject parent, so it deletes this filter with itself; that is why the
    // constructor of FormFin can create one without keeping the pointer.
    explicit FilteredPaste(QLineEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

    // Returning true ends the event here, so neither the key hooks nor the line edit sees it;
    // false passes it on unchanged.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != edit_) return false;
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(e);
            // matches() covers each binding the platform gives an action, such as both Ctrl+V and
            // Shift+Insert for paste on Windows.
            if (key->matches(QKeySequence::Paste)) paste(QClipboard::Clipboard);
            else if (key->matches(QKeySequence::SelectAll)) edit_->selectAll();
            else if (key->matches(QKeySequence::Copy)) edit_->copy();
            else if (key->matches(QKeySequence::Cut)) {
                // Read-only stops the user's editing, not calls from code, so cut() has to be
                // guarded here. The key is still consumed.
                if (!edit_->isReadOnly()) edit_->cut();
            } else if (key->matches(QKeySequence::Undo)) edit_->undo();
            else if (key->matches(QKeySequence::Redo)) edit_->redo();
            else return false;
            return true;
        }
        case QEvent::ContextMenu: {
            QMenu* menu = edit_->createStandardContextMenu();
            // The paste entry is found by its object name, which does not change with the language
            // as its caption does.
            if (auto* action = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
                // Qt's own link to the edit's paste must go first, or the unfiltered text would be
                // inserted as well.
                action->disconnect();
                connect(action, &QAction::triggered, this, [this]() { paste(QClipboard::Clipboard); });
            }
            // popup() returns at once while the menu is still open, so the menu, which the caller
            // owns, deletes itself on closing.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
        // A line edit pastes the primary selection when the middle button is released, so the
        // release is the event to take over. Where the platform has no such selection, as on
        // Windows, the event passes on.
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection()) {
                paste(QClipboard::Selection);
                return true;
            }
            return false;
        case QEvent::InputMethod: {
            // A dead key's letter or an input method's text, typed past the keys.
            auto* im = static_cast<QInputMethodEvent*>(e);
            const QString kept = FilterAmountText(im->commitString());
            // This test also ends the recursion: the event sent below comes back through this
            // filter, and passes because its text is already filtered. FilterAmountText must
            // therefore leave its own output unchanged.
            if (kept == im->commitString()) return false;
            QInputMethodEvent filtered(im->preeditString(), im->attributes());
            // The replacement range refers to text already in the box, not to the committed text,
            // so it is carried over as it is.
            filtered.setCommitString(kept, im->replacementStart(), im->replacementLength());
            QCoreApplication::sendEvent(edit_, &filtered);
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(e);
            if (!drop->mimeData()->hasText() || edit_->isReadOnly()) return false;
            const QString text = drop->mimeData()->text(), kept = FilterAmountText(text);
            // Moving the cursor also drops any selection, so the text is inserted at the drop
            // point and does not replace selected text.
            edit_->setCursorPosition(edit_->cursorPositionAt(drop->position().toPoint()));
            edit_->insert(kept);
            // This sets the drop action to the proposed one, so the change to a copy below has to
            // come after it.
            drop->acceptProposedAction();
            // Moved from another program, the letters left out would be
            // deleted there with the rest: the drop is then a copy.
            if (kept != text && drop->dropAction() == Qt::MoveAction) drop->setDropAction(Qt::CopyAction);
            return true;
        }
        default:
            return false;
        }
    }

private:
    // Serves both the clipboard and the middle button's selection. insert() replaces selected
    // text, as typing would, but it also works on a read-only edit, hence the check.
    void paste(QClipboard::Mode mode)
    {
        if (edit_->isReadOnly()) return;
        edit_->insert(FilterAmountText(QGuiApplication::clipboard()->text(mode)));
    }
    QLineEdit* edit_;
};

// The captions of one calculation type. A label's position is also the number of its box and of
// its text in the snapshot.
struct TypeCaptions {
    const char* labels[4]; // nullptr: the label stays empty and its box hidden
    const char* answer;
};

// Indexed by type - 1, so the rows must stay in the order of the option numbers, not of the
// options on screen: type 5, the series of deposits, reads kTypes[4], and type 6, the series of
// withdrawals, reads kTypes[5].
const TypeCaptions kTypes[7] = {
    { { "Mortgage Amount ($):", "Total No. Of Payments:", "Yearly Interest Rate (As %):", nullptr },
        "Each Payment Is ($):" },
    { { "Mortgage Amount ($):", "Total No. Of Payments:", "Monthly Payment ($):", nullptr },
        "Implied Yearly Interest Rate Is (%):" },
    { { "Mortgage Amount ($):", "Total No. Of Pmts", "Amount Each Pmt ($):", "Option After No. Of Pmts:" },
        "The Balance To Be Paid Is ($): " },
    { { "Future Withdrawal Amount:", "Due No. Of Years From Now:", "Yearly Interest Rate (As %):",
          "No. Of Compounding Periods Per Yr:" },
        "Present Value Is ($):" },
    { { "Deposit Per Period ($):", "No. Of Years:", "No. Of Deposits Per Year:", "Yearly Interest Rate (As %):" },
        "Future Value Is ($):" },
    { { "Withdrawal Per Period ($):", "No. Of Years:", "No. Of Withdrawals Per Year:",
          "Yearly Interest Rate (As %):" },
        "Present Value Is ($):" },
    { { "Deposit Amount ($):", "No. Of Years:", "Yearly Interest Rate (As %):", "No. Of Compounding Periods Per Yr:" },
        "Future Value Is ($):" },
};

} // namespace

FormFin::FormFin()
    : CalculatorWindow(QStringLiteral("FormFin"))
{
    auto frame = [this](const char* name, TwipsRect r, const QString& caption) {
        auto* f = add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, 9.75f, true }, caption);
        f->setForeColor(Colors::ActiveCaption);
        return f;
    };
    // Reads Frame3 when called, so that frame must be created before the first option.
    auto optionButton = [this](const char* name, TwipsRect r, const char* caption) {
        return add<VbOptionButton>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, true, Frame3 },
            QString::fromLatin1(caption));
    };

    // Rectangles are left, top, width and height in twips, measured within the parent. This frame
    // ends at 180 + 7005 = 7185 and the right-hand frames start at 7260, a gap of 75; widening it
    // means moving them.
    Frame3 = frame("Frame3", { 180, 120, 7005, 8025 }, QStringLiteral("Calculation Options"));
    Option1 = optionButton("Option1", { 120, 360, 6735, 645 },
        "MORTGAGE PAYMENT: Calculates a monthly mortgage payment based upon the total mortgage amount, a fixed "
        "interest rate, and a defined number of equal monthly payments.");
    Option2 = optionButton("Option2", { 90, 1170, 6765, 615 },
        "MORTGAGE INTEREST: Calculates a mortgage interest rate based upon the total mortgage amount and a defined "
        "number of equal monthly payments.");
    Option3 = optionButton("Option3", { 90, 1920, 6675, 855 },
        "MORTGAGE BALANCE, PRINCIPAL, AND INTEREST PAID: Calculates the remaining mortgage balance, and the total "
        "amount of interest and principal paid after a defined number of equal monthly payments.");
    Option4 = optionButton("Option4", { 90, 2880, 6795, 915 },
        "PRESENT VALUE OF A SINGLE FUTURE PAYMENT: Calculates the current investment necessary to create a single, "
        "lump sum payment at a future date, given a certain fixed interest rate and compounding frequency.");
    // Option6 stands above Option5 on screen (top 3900 against 5040); the numbers are types, not
    // positions.
    Option6 = optionButton("Option6", { 90, 3900, 6705, 1005 },
        "PRESENT VALUE OF A SERIES OF EQUAL FUTURE PAYMENTS: Calculates the current investment necessary to fund a "
        "defined number of equal withdrawals over a future number of years. Interest is compounded per withdrawal "
        "period, and withdrawals are made at the end of each period.");
    Option5 = optionButton("Option5", { 90, 5040, 6825, 1035 },
        "FUTURE VALUE OF A SERIES OF EQUAL PAYMENTS: Calculates the future value of a series of regular deposits "
        "made over a defined number of years. Calculation assumes deposits are made at the beginning of each period "
        "and interest is compounded per payment period.");
    Option7 = optionButton("Option7", { 120, 6240, 6705, 855 },
        "FUTURE VALUE OF A SINGLE PAYMENT: Calculates the future value in a defined number of years of a single "
        "current investment, given a certain nominal yearly interest rate and compounding frequency.");

    Frame1 = frame("Frame1", { 7260, 120, 4575, 3885 }, QStringLiteral("Data"));
    // The base class must be named here: this class declares its own label(int) and box(int),
    // which hide the inherited functions that create controls.
    Label1 = CalculatorWindow::label("Label1", { 150, 450, 3315, 405 }, Frame1, QString(), true);
    Text1 = CalculatorWindow::box("Text1", { 3600, 300, 885, 345 }, Frame1);
    Label2 = CalculatorWindow::label("Label2", { 150, 930, 3315, 285 }, Frame1, QString(), true);
    Text2 = CalculatorWindow::box("Text2", { 3600, 780, 885, 345 }, Frame1);
    Label3 = CalculatorWindow::label("Label3", { 150, 1410, 3315, 345 }, Frame1, QString(), true);
    Text3 = CalculatorWindow::box("Text3", { 3600, 1260, 885, 345 }, Frame1);
    Label4 = CalculatorWindow::label("Label4", { 150, 1890, 3315, 315 }, Frame1, QString(), true);
    Text4 = CalculatorWindow::box("Text4", { 3600, 1740, 885, 345 }, Frame1);
    CmdAnswer = button("CmdAnswer", { 360, 3090, 1665, 555 }, Frame1, "Calculate Result");
    CmdClear = button("CmdClear", { 2220, 3090, 1545, 555 }, Frame1, "Clear Data");

    Frame2 = frame("Frame2", { 7260, 4080, 4575, 4065 }, QStringLiteral("Answer"));
    lblAnswer = CalculatorWindow::label("lblAnswer", { 150, 420, 2775, 435 }, Frame2, QString(), true);
    TxtAnswer = CalculatorWindow::box("TxtAnswer", { 3030, 300, 1455, 345 }, Frame2);
    lblAnswerNote = CalculatorWindow::label("lblAnswerNote", { 150, 1020, 4095, 1065 }, Frame2, QString(), true);
    CmdReturn = button("CmdReturn", { 1245, 2790, 2115, 495 }, Frame2, "Return");

    // The handlers and ClearFinCalculator go through these arrays, so they are filled once all the
    // controls exist. Index 0 is Text1, while box(1) and label(1) count from 1.
    boxes_ = { Text1, Text2, Text3, Text4 };
    labels_ = { Label1, Label2, Label3, Label4 };

    // The type is captured by value, so each option keeps its own number after the loop has ended.
    for (int type = 1; type <= 7; ++type)
        option(type)->onClick([this, type]() { chooseType(int16_t(type)); });
    CmdAnswer->onClick([this]() { CmdAnswer_Click(); });
    CmdClear->onClick([this]() { CmdClear_Click(); });
    EventHooks filter;
    // Tab moves the focus on; it is no typed character of the box.
    filter.keyPress = [](int& key) {
        if (key != 9) key = FilterAmountKey(key);
    };
    for (VbTextBox* b : { Text1, Text2, Text3, Text4, TxtAnswer }) {
        HookEvents(*b, filter);
        // Installed after the hooks, so it sees the editing keys first.
        new FilteredPaste(b->edit());
    }

    buildFrame();
}

// Returns nullptr outside 1 to 7. The callers here use the result unchecked and so must stay
// within that range.
VbOptionButton* FormFin::option(int type) const
{
    switch (type) {
    case 1: return Option1;
    case 2: return Option2;
    case 3: return Option3;
    case 4: return Option4;
    case 5: return Option5;
    case 6: return Option6;
    case 7: return Option7;
    default: return nullptr;
    }
}

void FormFin::Form_Load() { ClearFinCalculator(); }

// The order matters: ShowFinInputs reads the stored type, and it shows boxes but hides none.
// Without the clearing between, going from type 3 with four boxes to type 1 with three would leave
// the fourth on screen.
void FormFin::chooseType(int16_t type)
{
    shared().FinCalcType = type;
    ClearFinCalculator();
    ShowFinInputs();
}

// Returns the window to its blank state but leaves FinCalcType alone, which lets CmdClear_Click
// bring the same inputs back. The underline is removed from all seven options because the previous
// choice is not remembered.
void FormFin::ClearFinCalculator()
{
    for (VbLabel* l : labels_)
        l->setCaption(QString());
    for (VbTextBox* b : boxes_) {
        b->setText(QString());
        b->setVisible(false);
    }
    for (int type = 1; type <= 7; ++type)
        option(type)->setFontUnderline(false);
    lblAnswerNote->setCaption(QString());
    lblAnswerNote->setVisible(false);
    lblAnswer->setCaption(QString());
    lblAnswer->setVisible(false);
    TxtAnswer->setText(QString());
    TxtAnswer->setVisible(false);
}

// Expects a window just cleared by ClearFinCalculator, since entries without a caption are
// skipped, not hidden.
void FormFin::ShowFinInputs()
{
    const int16_t type = shared().FinCalcType;
    // Keeps the index within the seven rows; with no valid type stored, the window stays blank.
    if (type < 1 || type > 7) return;
    const TypeCaptions& row = kTypes[type - 1];
    for (int n = 0; n < 4; ++n) {
        if (!row.labels[n]) continue;
        labels_[n]->setCaption(QString::fromLatin1(row.labels[n]));
        boxes_[n]->setVisible(true);
    }
    // The caption is set now but stays hidden until CmdAnswer_Click has a result to show.
    lblAnswer->setCaption(QString::fromLatin1(row.answer));
    // Each row has a first caption, so Text1 is visible by the time it takes the focus.
    Text1->SetFocus();
    option(type)->setFontUnderline(true);
}

void FormFin::CmdClear_Click()
{
    ClearFinCalculator();
    ShowFinInputs();
}

void FormFin::CmdAnswer_Click()
{
    FinSnapshot snapshot;
    snapshot.type = shared().FinCalcType;
    for (int n = 0; n < 4; ++n) {
        snapshot.text[n] = boxes_[n]->Text();
        // Visibility goes along with the text, so a box the type does not use can be told from one
        // left empty.
        snapshot.visible[n] = boxes_[n]->Visible();
    }
    const FinOutcome outcome = CalculateFinResult(snapshot);
    // A message ends the run before the answer controls are touched.
    if (outcome.message) {
        ShowMessage(*outcome.message, 0, QStringLiteral("Entry Error"));
        // focusBox counts from 0 like boxes_; a negative value means that no box takes the focus.
        if (outcome.focusBox >= 0) boxes_[outcome.focusBox]->SetFocus();
        return;
    }
    if (outcome.answer) ShowWhole(*TxtAnswer, *outcome.answer);
    if (outcome.note) {
        ShowWhole(*lblAnswerNote, *outcome.note);
        lblAnswerNote->setVisible(true);
    }
    // The answer's caption and box appear together here and stay until the next clearing hides
    // them.
    lblAnswer->setVisible(true);
    TxtAnswer->setVisible(true);
}
