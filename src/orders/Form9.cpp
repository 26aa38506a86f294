/*
 * Builds the order sheet from a fixed profile and the control table, then keeps two rules while it
 * is open. The constructor looks the controls and menus up by name, ties the three deviation boxes
 * together and puts a watch on each cover frame. Ticking a deviation box hides Frame13 and so
 * uncovers the addendum; that hiding reaches the watch, which calls coverChanged to give the
 * uncovered boxes their Tab stops back. The rules start from signals and events, so they also hold
 * when other code sets a box or shows a frame.
 */
#include "orders/Form9.h"

#include "common/SharedValues.h"
#include "ui/AmountBox.h"

#include <QEvent>

#include <functional>

namespace {

const SheetProfile& Form9Profile()
{
    using C = SheetCommand;
    // The number after a menu caption is the place of its parent in this same list, counted from
    // 0, and -1 marks a top menu. "Preview And Print This UCSO" has 6 because "Print" is the
    // seventh row. Adding or removing a row shifts the numbers after it.
    static const SheetProfile profile{
        "Michign UCSO",
        11910,
        69765,
        &Form9Table,
        {
            {"File", "     File", -1},
            {"SaveWorksheet", "Save  Data To File", 0, C::Save},
            {"line1", "-", 0},
            {"OpenWorksheet", "Open Data From File", 0, C::Open},
            {"line3", "-", 0},
            {"Quit", "Quit", 0, C::Quit},
            {"Print", "     Print", -1},
            {"PreviewPrintWS", "Preview And Print This UCSO", 6, C::Preview},
            {"line2", "-", 6},
            {"NameOfFont", "      Font", -1},
            {"ChangeFont", "Change UCSO Font", 9, C::Font},
            {"Zoom", "     Size", -1},
            {"ZoomIn", "Reduce Sheet Size", 11, C::Reduce},
            {"line5", "-", 11},
            {"ZoomOut", "Full Size", 11, C::Full},
            {"Preparer", "     Preparer Defaults", -1},
            {"ChangeMargin", "Change Preparer's Default Name And Office", 15, C::Preparer},
        },
        {{"OtherText", -1}, {"Reason", 0}, {"Reason", 1}, {"Reason", 2}},
        &SharedValues::UCSOSheetSize,
        &SharedValues::UCSOFriendMode,
        /*fontResetsMeasure*/ true,
        PreviewKind::ChildSupportOrder,
        /*previewPasses*/ 2,
        /*previewHidesBothToolbars*/ false,
        "Picture1",
        &OrderLinks::printChildSupportOrder,
        &OrderLinks::printChildSupportOrderNoFriend,
        &OrderLinks::openUCSO,
        "Form11",
    };
    return profile;
}

// Tells the sheet when a cover is shown, hidden or fitted, whoever does it.
class CoverWatch : public QObject {
public:
    CoverWatch(QObject* parent, std::function<void()> changed)
        : QObject(parent)
        , changed_(std::move(changed))
    {
    }
    // The ToParent events come even while the sheet itself is off screen, when a plain show event
    // would not.
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A fitting or a size command resizes the cover with what it covers.
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent || e->type() == QEvent::Resize)
            changed_();
        // False lets the event go on to the cover, which still has to show, hide or resize itself.
        return false;
    }

private:
    std::function<void()> changed_;
};

} // namespace

Form9::Form9() : SheetWindow(QStringLiteral("Form9"), Form9Profile())
{
    DeviationServed = ctl<VbCheckBox>(QStringLiteral("DeviationServed"));
    Modified = ctl<VbCheckBox>(QStringLiteral("Modified"));
    Provisions = ctl<VbCheckBox>(QStringLiteral("Provisions"));
    Frame2 = ctl<VbFrame>(QStringLiteral("Frame2"));
    Frame7 = ctl<VbFrame>(QStringLiteral("Frame7"));
    Frame13 = ctl<VbFrame>(QStringLiteral("Frame13"));
    for (int i = 0; i < 3; ++i) Reason[size_t(i)] = ctl<VbTextArea>(QStringLiteral("Reason"), i);

    File = menu("File");
    SaveWorksheet = menu("SaveWorksheet");
    line1 = menu("line1");
    OpenWorksheet = menu("OpenWorksheet");
    line3 = menu("line3");
    Quit = menu("Quit");
    Print = menu("Print");
    PreviewPrintWS = menu("PreviewPrintWS");
    line2 = menu("line2");
    NameOfFont = menu("NameOfFont");
    ChangeFont = menu("ChangeFont");
    Zoom = menu("Zoom");
    ZoomIn = menu("ZoomIn");
    line5 = menu("line5");
    ZoomOut = menu("ZoomOut");
    Preparer = menu("Preparer");
    ChangeMargin = menu("ChangeMargin");

    // The three deviation boxes keep one state; a change by code counts too.
    QObject::connect(DeviationServed->box(), &QCheckBox::toggled, DeviationServed->box(),
        [this](bool) { deviationClicked(DeviationServed, Provisions, Modified); });
    QObject::connect(Modified->box(), &QCheckBox::toggled, Modified->box(),
        [this](bool) { deviationClicked(Modified, DeviationServed, Provisions); });
    QObject::connect(Provisions->box(), &QCheckBox::toggled, Provisions->box(),
        [this](bool) { deviationClicked(Provisions, DeviationServed, Modified); });

    // Total and Grand are left out here; copy 0 is the order's grid and copy 1 the addendum's.
    for (const char* row : {"Support", "Adj", "OrdMed", "Care", "Other", "SS"})
        for (int n = 1; n <= 6; ++n)
            for (int copy = 0; copy < 2; ++copy)
                if (auto* b = ctl<VbTextBox>(QLatin1String(row) + QString::number(n), copy)) SelectZeroOnClick(*b);

    for (VbFrame* cover : {Frame2, Frame7, Frame13}) {
        // The watch belongs to the form and goes with it. The direct call after it settles the
        // starting state, for which no event comes.
        cover->widget()->installEventFilter(new CoverWatch(this, [this, cover] { coverChanged(cover); }));
        coverChanged(cover);
    }
}

// The no-friend frames and the addendum's cover lie over boxes of the sheet.
// While a cover shows, Tab passes the boxes under it by, so nothing is typed
// or checked out of sight, and reaches the cover's own boxes where the
// covered ones stood.
void Form9::coverChanged(VbFrame* cover)
{
    QWidget* sheet = this;
    QWidget* top = cover->widget();
    // isHidden tells whether the cover itself was hidden; isVisible would also be false before the
    // sheet is first shown.
    const bool shown = !top->isHidden();
    const QRect area(top->mapTo(sheet, QPoint(0, 0)), top->size());
    std::vector<QWidget*> chain;
    for (QWidget* w = sheet->nextInFocusChain(); w && w != sheet; w = w->nextInFocusChain())
        if (sheet->isAncestorOf(w)) chain.push_back(w);
    QWidget* anchor = nullptr;
    bool anchored = false;
    std::vector<QWidget*> own;
    QHash<QWidget*, Qt::FocusPolicy>& covered = coveredFocus_[cover];
    for (QWidget* w : chain) {
        if (top->isAncestorOf(w)) {
            if (w->focusPolicy() & Qt::TabFocus) own.push_back(w);
            continue;
        }
        const bool under = area.contains(QRect(w->mapTo(sheet, QPoint(0, 0)), w->size()).center());
        if (under && shown) {
            // The old policy is stored once, when the box is first covered, so a later resize
            // cannot store the reduced one in its place.
            if (!covered.contains(w) && (w->focusPolicy() & Qt::TabFocus)) {
                covered.insert(w, w->focusPolicy());
                w->setFocusPolicy(Qt::ClickFocus);
            }
            // The first covered widget after a Tab stop fixes the anchor: the last stop before the
            // covered stretch.
            anchored = anchored || anchor;
        } else if (covered.contains(w)) {
            w->setFocusPolicy(covered.take(w));
        }
        if (!under && !anchored && (w->focusPolicy() & Qt::TabFocus)) anchor = w;
    }
    if (!shown || !anchored || own.empty()) return;
    QWidget::setTabOrder(anchor, own.front());
    for (size_t i = 1; i < own.size(); ++i) QWidget::setTabOrder(own[i - 1], own[i]);
}

// Setting another box fires its own toggled signal and comes back here. Ticking DeviationServed
// sets Provisions, whose call sets Modified, whose call finds nothing left to change. The value
// tests end the chain.
void Form9::deviationClicked(VbCheckBox* clicked, VbCheckBox* first, VbCheckBox* second)
{
    if (clicked->Value() != 0) {
        Frame13->setVisible(false);
        for (VbCheckBox* other : {first, second})
            if (other->Value() == 0) other->setValue(1);
    } else {
        Frame13->setVisible(true);
        for (VbCheckBox* other : {first, second})
            if (other->Value() == 1) other->setValue(0);
    }
}
