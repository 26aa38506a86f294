#include "ui/AmountBox.h"
#include "ui/EventHooks.h"
#include "ui/Ui.h"
#include "ui/VbForm.h"

#include "app/Box.h"
#include "common/Numbers.h"

#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

QString EntryCaption(const VbTextBox& box)
{
    const QWidget* w = box.widget();
    const QRect r = w->geometry();
    const VbLabel* best = nullptr;
    int bestGap = 0;
    for (VbControl* c : box.form()->controls()) {
        auto* label = dynamic_cast<VbLabel*>(c);
        if (!label || label->widget()->parentWidget() != w->parentWidget()) continue;
        const QRect l = label->widget()->geometry();
        if (l.top() > r.center().y() || l.bottom() < r.center().y() || l.left() >= r.left()) continue;
        const int gap = r.left() - std::min(l.right(), r.left());
        if (!best || gap < bestGap) {
            best = label;
            bestGap = gap;
        }
    }
    if (!best) return QString();
    return EntryFromCaption(best->Caption());
}

QString EntryFromCaption(const QString& text)
{
    QString caption = text.simplified();
    while (!caption.isEmpty() && (caption.back() == u'.' || caption.back() == u':' || caption.back() == u' '))
        caption.chop(1);
    return caption;
}

void ShowAmountEntryError(VbTextBox& box, const QString& entry, const QString& range)
{
    box.SetFocus();
    SetSelStart(box, int(box.Text().size()));
    const QString name = entry.isEmpty() ? EntryCaption(box) : entry;
    ui().beep();
    Forms::Hold typing(forms());
    ShowMessage(QStringLiteral("Please ReEnter %1As An Amount Between %2")
                    .arg(name.isEmpty() ? QString() : u'"' + name + QStringLiteral("\" "), range),
        0, QStringLiteral("Entry Error"));
}

int TextRoom(const VbTextBox& box)
{
    QLineEdit* edit = box.edit();
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins margins = edit->textMargins();
    // Two pixels each side are the line edit's own margin; one more for the caret.
    return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

bool ShowsWhole(const VbTextBox& box, const QString& text)
{
    return box.edit()->fontMetrics().horizontalAdvance(text) <= TextRoom(box);
}

namespace {
bool outOfRange(double v, const std::function<bool(double)>& fits) { return !FitsSingle(v) || (fits && !fits(v)); }

// Where the narrower check stops on one side of zero: what fits only shrinks
// as the amount moves away from zero, so halving finds the edge.
double FittingEdge(const std::function<bool(double)>& fits, double sign)
{
    double in = 0, out = sign * double(std::numeric_limits<float>::max());
    if (fits(out)) return out;
    for (int i = 0; i < 200; ++i) {
        const double mid = (in + out) / 2;
        if (mid == in || mid == out) break;
        (fits(mid) ? in : out) = mid;
    }
    return in;
}

// Two figures, toward zero, so that every amount of the range shown is taken.
QString TwoFigures(double v)
{
    if (v == 0) return QStringLiteral("0");
    const int e = int(std::floor(std::log10(std::fabs(v))));
    const double unit = std::pow(10.0, e - 1);
    const double figures = std::clamp(std::floor(std::fabs(v) / unit), 10.0, 99.0);
    return NumberText(std::copysign(figures * unit, v));
}

// The range a box with a narrower check takes as things stand.
QString FittingRange(const std::function<bool(double)>& fits)
{
    return TwoFigures(FittingEdge(fits, -1)) + QStringLiteral(" And ") + TwoFigures(FittingEdge(fits, 1));
}

// Marks a double click, which selects the word under the mouse. Takes the
// pastes of the mouse, which put the text where the mouse is, a drop from
// elsewhere and X11's middle button entering the box: into a zero amount
// they replace the zero, as typing after a click does ("$ .001200" read
// 1,200 as $ .00).
class MouseSeen : public QObject {
public:
    MouseSeen(QLineEdit* edit, std::shared_ptr<bool> doubled, std::shared_ptr<bool> clickedIn, std::function<void()> select)
        : QObject(edit), edit_(edit), doubled_(std::move(doubled)), clickedIn_(std::move(clickedIn)), select_(std::move(select))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonDblClick:
            *doubled_ = true;
            return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton || !*clickedIn_
                || !QGuiApplication::clipboard()->supportsSelection())
                return false;
            *clickedIn_ = false;
            return pastedOverZero(QGuiApplication::clipboard()->text(QClipboard::Selection));
        case QEvent::Drop: {
            // Into the box the keyboard is in, it goes where the mouse lets go.
            auto* drop = static_cast<QDropEvent*>(e);
            if (edit_->hasFocus() || !drop->mimeData()->hasText() || !pastedOverZero(drop->mimeData()->text()))
                return false;
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
        }
    }

private:
    // False, and nothing changed, unless the box shows a zero amount.
    bool pastedOverZero(const QString& text)
    {
        if (edit_->isReadOnly()) return false;
        edit_->deselect();
        select_();
        if (!edit_->hasSelectedText()) return false;
        edit_->insert(text);
        return true;
    }

    QLineEdit* edit_;
    std::shared_ptr<bool> doubled_, clickedIn_;
    std::function<void()> select_;
};

// Runs `select` on the release of a click into the box while nothing has
// been typed since the focus came (unless a drag selected something), and of
// any double click: a click puts the caret where the mouse is, a double
// click selects the word under it, either inside a zero amount.
void OnClickIn(VbTextBox& box, std::function<void()> select)
{
    auto clickedIn = std::make_shared<bool>(false), doubled = std::make_shared<bool>(false);
    box.edit()->installEventFilter(new MouseSeen(box.edit(), doubled, clickedIn, select));
    EventHooks ev;
    ev.gotFocus = [clickedIn]() { *clickedIn = true; };
    ev.mouseUp = [&box, select = std::move(select), clickedIn, doubled](int button) {
        const bool entering = *clickedIn, twice = *doubled;
        *clickedIn = *doubled = false;
        if (button == 1 && (twice || (entering && !box.edit()->hasSelectedText()))) select();
    };
    ev.keyDown = [clickedIn](int, int) { *clickedIn = false; };
    HookEvents(box, std::move(ev));
}

bool refused(const QString& text, const std::function<bool(double)>& fits)
{
    double v = 0;
    return ReadEntryValue(text, v) && outOfRange(v, fits);
}
}

void RefusePastSinglePrecision(VbTextBox& box, std::function<bool(double)> fits, const QString& entry)
{
    auto kept = std::make_shared<QString>(box.Text());
    QObject::connect(box.edit(), &QLineEdit::textChanged, box.edit(), [kept, fits](const QString& t) {
        if (!refused(t, fits)) *kept = t;
    });
    QObject::connect(box.edit(), &QLineEdit::textEdited, box.edit(), [&box, kept, fits, entry](const QString& t) {
        if (!refused(t, fits)) return;
        QTimer::singleShot(0, box.edit(), [&box, kept, fits, entry]() {
            if (!refused(box.Text(), fits)) return;
            double v = 0;
            ReadEntryValue(box.Text(), v);
            box.setText(*kept);
            ShowAmountEntryError(box, entry, FitsSingle(v) ? FittingRange(fits) : QString::fromLatin1(SingleRange));
        });
    });
}

void PlaceCaretOnEntry(VbTextBox& box)
{
    // A zero amount ("$ .00") keeps its "$" but not its ".00": typed after
    // the "$", an amount with cents made "$52,345.67 .00", no number, and
    // leaving the box emptied it and counted 0. A click into it ("$ .003000")
    // or a double click on its "00" ("$ .3000") lost what was typed the same
    // way.
    auto selectZeroRest = [&box]() {
        double v = 0;
        const QString text = box.Text();
        if (text.size() > 1 && text.startsWith(u'$') && ReadEntryValue(text, v) && v == 0)
            box.edit()->setSelection(1, int(text.size()) - 1);
    };
    EventHooks ev;
    ev.gotFocus = [&box, selectZeroRest]() {
        SetSelStart(box, 1);
        selectZeroRest();
    };
    HookEvents(box, std::move(ev));
    OnClickIn(box, selectZeroRest);
}

void SelectZeroOnClick(VbTextBox& box)
{
    OnClickIn(box, [&box]() {
        double v = 0;
        const QString text = box.Text();
        if (!text.trimmed().isEmpty() && ReadEntryValue(text, v) && v == 0) box.edit()->selectAll();
    });
}

void BindAmountBox(VbTextBox& box, AmountBoxHandlers handlers)
{
    // The box's last text that was not refused, whoever wrote it.
    auto kept = std::make_shared<QString>(box.Text());
    QObject::connect(box.edit(), &QLineEdit::textChanged, box.edit(), [kept, fits = handlers.fits](const QString& t) {
        if (!refused(t, fits)) *kept = t;
    });
    auto refuse = [&box, entry = handlers.entry, kept, fits = handlers.fits]() {
        double v = 0;
        if (!ReadEntryValue(box.Text(), v) || !outOfRange(v, fits)) return;
        box.setText(*kept);
        // Within single precision it is the narrower check that refused it: name its range.
        ShowAmountEntryError(box, entry, FitsSingle(v) ? FittingRange(fits) : QString::fromLatin1(SingleRange));
    };
    // False when the text was refused.
    auto store = [&box, s = handlers.store, refuse, fits = handlers.fits]() {
        double v = 0;
        if (!ReadEntryValue(box.Text(), v)) return true;
        if (outOfRange(v, fits)) {
            refuse();
            return false;
        }
        if (s) s(v);
        return true;
    };
    // The write count of the box and the amount stored as the user's first
    // edit since that write began.
    auto before = std::make_shared<std::pair<quint64, double>>(~quint64(0), 0.0);
    QObject::connect(box.edit(), &QLineEdit::textEdited, box.edit(),
        [&box, s = handlers.store, stored = handlers.stored, before, refuse, fits = handlers.fits](const QString& t) {
        if (stored) {
            if (before->first != box.writes()) *before = {box.writes(), stored()};
            // Not modified: every edit since the write was undone. What changed
            // meanwhile elsewhere (a drop on another box) may leave that
            // amount no room: then the text is refused as a typed one is.
            if (!box.edit()->isModified() && !outOfRange(before->second, fits)) {
                if (s) s(before->second);
                return;
            }
        }
        double v = 0;
        if (!ReadEntryValue(t, v)) return;
        // Put back after the edit has finished.
        if (outOfRange(v, fits)) QTimer::singleShot(0, box.edit(), refuse);
        else if (s) s(v);
    });
    PlaceCaretOnEntry(box);
    EventHooks ev;
    ev.keyPress = [](int& key) {
        if (key == 13)
            key = 0;
    };
    // Only a text the user changed is read: a key that changes nothing (Tab
    // arriving, an arrow, Shift) in a box showing a converted amount rounded
    // to the cent or the dollar would put that rounding in place of the
    // amount (a tips box Tabbed through at hourly lost $8.54 a year).
    ev.keyUp = [&box, store, enter = handlers.enter](int code, int) {
        const bool stored = !box.edit()->isModified() || store();
        if (stored && code == 13 && enter)
            enter();
    };
    ev.lostFocus = handlers.lostFocus;
    HookEvents(box, std::move(ev));
}
