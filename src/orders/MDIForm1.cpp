#include "orders/MDIForm1.h"

#include "app/Box.h"
#include "childsupport/Form22.h"
#include "common/SharedValues.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheet.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <algorithm>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {
constexpr uint32_t kContainerGrey = 0x404040;
}

MDIForm1::MDIForm1() : VbForm(QStringLiteral("MDIForm1"))
{
    setCaption(QStringLiteral("MI UCSO/USSO Forms"));
    setDesign(0, 0, 12000, 9000);
    setBackColor(VbColor(kContainerGrey));
    menuBarWidget();

    area_ = new QScrollArea(client());
    area_->setObjectName(QStringLiteral("MDIClient"));
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(false);
    area_->setBackgroundRole(QPalette::Window);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::Window, resolveColor(VbColor(kContainerGrey)));
    area_->setPalette(pal);
    area_->viewport()->setPalette(pal);
    area_->viewport()->setAutoFillBackground(true);
    holder_ = new QWidget;
    holder_->setObjectName(QStringLiteral("sheets"));
    holder_->resize(1, 1);
    area_->setWidget(holder_);
    // One line of the client area is a scroll bar's width, as the window system's.
    const int line = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    area_->verticalScrollBar()->setSingleStep(std::max(1, line));
    area_->horizontalScrollBar()->setSingleStep(std::max(1, line));
    // The client area does not scroll by the wheel itself: the sheet's hook does.
    area_->viewport()->installEventFilter(this);
    // Not a stop of the Tab order: the keyboard there shows nowhere. A click
    // on a sheet's blank paper still gives it the page keys.
    area_->setFocusPolicy(Qt::ClickFocus);

    CtlSpec p1;
    p1.name = QStringLiteral("Picture1");
    p1.rect = {0, 0, 12000, 660};
    Picture1 = add<VbPictureBox>(p1, false);
    CtlSpec p2;
    p2.name = QStringLiteral("Picture2");
    p2.rect = {0, 0, 12000, 690};
    Picture2 = add<VbPictureBox>(p2, false);
    for (VbPictureBox* bar : {Picture1, Picture2}) {
        bar->setBackColor(Colors::ButtonFace);
        bar->widget()->installEventFilter(this);
    }
    Picture2->setVisible(false);

    VbPictureBox* bar = Picture1;
    auto button = [this, &bar](const char* name, float left, float top, float width, const char* caption,
                      uint32_t back) {
        CtlSpec def;
        def.name = QString::fromLatin1(name);
        def.rect = {left, top, width, 465};
        def.container = bar;
        auto* b = add<VbButton>(def, QString::fromLatin1(caption));
        b->setBackColor(VbColor(back));
        return b;
    };
    Clear = button("Clear", 120, 75, 1185, "Clear UCSO", 0xC0C0FF);
    NoFriendCommand =
        button("NoFriendCommand", 1380, 90, 2400, "Change Form To No Friend Of Court Services", 0xC0C0FF);
    ReturnCS = button("ReturnCS", 3870, 90, 2700, "Return To Child Support Report", 0xC0C0FF);
    ButtonPlus2 = button("ButtonPlus2", 6660, 90, 2700, "Return To Data Entry Screen", 0xC0C0FF);
    CalculateWSCommand = button("CalculateWSCommand", 9450, 90, 2295, "Calculate Support Order", 0x8080FF);
    bar = Picture2;
    ButtonPlus1 = button("ButtonPlus1", 1515, 75, 1185, "Clear USSO", 0xC0C0FF);
    NoFriendUSSO = button("NoFriendUSSO", 2970, 90, 2400, "Change Form To No Friend Of Court Services", 0xC0C0FF);
    ReturnALM = button("ReturnALM", 5640, 90, 2700, "Return To Alimony Report", 0xC0C0FF);
    ButtonPlus3 = button("ButtonPlus3", 8610, 90, 2700, "Return To Data Entry Screen", 0xC0C0FF);
    ButtonPlus1->onClick([this]() { ButtonPlus1_Click(); });
    NoFriendUSSO->onClick([this]() { NoFriendUSSO_Click(); });
    ReturnALM->onClick([this]() { ReturnALM_Click(); });
    ButtonPlus3->onClick([this]() { ButtonPlus3_Click(); });
    Clear->onClick([this]() { Clear_Click(); });
    NoFriendCommand->onClick([this]() { NoFriendCommand_Click(); });
    ReturnCS->onClick([this]() { ReturnCS_Click(); });
    ButtonPlus2->onClick([this]() { ButtonPlus2_Click(); });
    CalculateWSCommand->onClick([this]() { CalculateWSCommand_Click(); });
    setWindowState(State::Maximized);
    layoutClient();
}

void MDIForm1::Form_Load()
{
    // No minimise and no maximise box: the maximised container can only close.
    // A window manager that restores it anyway gets its fitted size, fixed:
    // dragged smaller, it cut off the toolbar's buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void MDIForm1::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Closing the container closes its sheets first; the first one that stays
    // keeps everything open.
    const auto hosted = sheets_;
    for (const auto& sheet : hosted) {
        if (!sheet || !forms().isLoaded(sheet->Name())) continue;
        if (!forms().unload(*sheet, unloadMode)) {
            cancel = 1;
            return;
        }
    }
}

void MDIForm1::Form_Resize()
{
    layoutClient();
}

void MDIForm1::hostSheet(VbForm& sheet)
{
    for (const auto& s : sheets_)
        if (s == &sheet) return;
    sheet.setParent(holder_, Qt::Widget);
    sheet.hide();
    sheet.installEventFilter(this);
    sheets_.push_back(&sheet);
    fitHolder();
}

void MDIForm1::scrollToTop()
{
    fitHolder();
    area_->verticalScrollBar()->setValue(0);
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == area_->viewport()) {
        if (type == QEvent::Wheel) return true;
    } else if (watched == Picture1->widget() || watched == Picture2->widget()) {
        if (type == QEvent::Show || type == QEvent::Hide) layoutClient();
    } else if (auto* sheet = qobject_cast<VbForm*>(watched)) {
        QWidget* back = nullptr;
        if (type == QEvent::Show) {
            showMenusOf(sheet);
            back = giveKeyboardTo(*sheet);
        }
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize || type == QEvent::Move) fitHolder();
        if (back) area_->ensureWidgetVisible(back);
    }
    return VbForm::eventFilter(watched, event);
}

// A sheet shown takes the keyboard at its first box, where it opens at its
// top: the client area behind it held it, typing went nowhere and the first
// Tab went to the toolbar. Back from its preview it takes it at the box it
// had, which the caller brings into view once the sheet is placed.
QWidget* MDIForm1::giveKeyboardTo(VbForm& sheet)
{
    auto* owner = dynamic_cast<OrderSheet*>(&sheet);
    QWidget* back = owner ? owner->takeReturnBox() : nullptr;
    if (back && sheet.isAncestorOf(back) && back->isVisibleTo(&sheet) && back->isEnabled()) {
        back->setFocus(Qt::OtherFocusReason);
        return back;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && sheet.isAncestorOf(focus)) return nullptr;
    if (QWidget* w = sheet.firstTabStop()) w->setFocus(Qt::TabFocusReason);
    return nullptr;
}

// Tab between the toolbar and a sheet passes the client area by, which
// would bring the box reached into view only for a move within the sheet.
bool MDIForm1::focusNextPrevChild(bool next)
{
    const bool moved = VbForm::focusNextPrevChild(next);
    QWidget* focus = QApplication::focusWidget();
    if (moved && focus && holder_->isAncestorOf(focus)) area_->ensureWidgetVisible(focus);
    return moved;
}

void MDIForm1::layoutClient()
{
    const int w = client()->width(), h = client()->height();
    int top = 0;
    for (VbPictureBox* bar : {Picture1, Picture2}) {
        QWidget* bw = bar->widget();
        bw->setGeometry(0, 0, w, bw->height());
        if (!bw->isHidden()) top = std::max(top, bw->height());
    }
    area_->setGeometry(0, top, w, std::max(0, h - top));
    // The sheets' room changes with the area: a sheet fitted to the room the
    // container had as it showed kept a sideways bar, a few blank pixels to
    // scroll over its last row in sight, once the window took its final size.
    fitHolder();
}

void MDIForm1::fitHolder()
{
    // A sheet a few pixels wider than the client area (its blank right
    // margin) would only bring a horizontal scroll bar: those pixels are left
    // out instead.
    const QSize room = area_->maximumViewportSize();
    const auto shown = [&](int w, int h) {
        const int across = room.width() - (h > room.height() ? area_->verticalScrollBar()->sizeHint().width() : 0);
        return w > across && w - across <= std::max(8, across / 50) ? across : w;
    };
    int w = 1, h = 1;
    for (const auto& s : sheets_) {
        if (!s || s->isHidden()) continue;
        w = std::max(w, s->geometry().right() + 1);
        h = std::max(h, s->geometry().bottom() + 1);
    }
    w = shown(w, h);
    if (holder_->size() != QSize(w, h)) holder_->resize(w, h);
    // Nor may a caption grow into them: in a wider face "age:" of the child
    // support order's item 2g, reduced, lost its colon there.
    for (const auto& s : sheets_) {
        if (!s) continue;
        const QRect g = s->geometry();
        const int seen = shown(g.right() + 1, g.bottom() + 1) - g.x();
        s->setCaptionRoomWidth(seen < g.width() ? seen - s->client()->mapTo(s.data(), QPoint(0, 0)).x() : INT_MAX);
    }
}

void MDIForm1::showMenusOf(VbForm* sheet)
{
    auto* owner = dynamic_cast<OrderSheet*>(sheet);
    if (!owner || menuSheet_ == sheet) return;
    QMenuBar* bar = menuBarWidget();
    for (QAction* a : bar->actions()) bar->removeAction(a);
    for (VbMenu* m : owner->menuBarMenus()) bar->addAction(m->action());
    menuSheet_ = sheet;
    refreshMenuBar();
    layoutClient();
}

// ---------------------------------------------------------------- commands

namespace {

// Only Yes clears: the question's close box answers neither.
bool ConfirmClear()
{
    return ShowMessage(QStringLiteral("Are You Sure That You Want To Delete All Entries In This Worksheet?"), 4,
               QStringLiteral("Warning"))
        == 6;
}

} // namespace

void MDIForm1::Clear_Click()
{
    if (ConfirmClear()) ClearUCSO();
}

void MDIForm1::ButtonPlus1_Click()
{
    if (ConfirmClear()) ClearUSSO();
}

void MDIForm1::NoFriendUSSO_Click()
{
    auto& s = shared();
    if (s.USSOFriendMode == QStringLiteral("NoFriend")) {
        s.USSOFriendMode = QStringLiteral("Friend");
        NoFriendUSSO->setCaption(QStringLiteral("Change Form To No Friend Of Court Services"));
    } else if (s.USSOFriendMode == QStringLiteral("Friend")) {
        s.USSOFriendMode = QStringLiteral("NoFriend");
        NoFriendUSSO->setCaption(QStringLiteral("Change Form To Friend Of Court Services"));
    }
    RelabelUSSOForFriendMode(forms().get<Form11>(), s.USSOFriendMode == QStringLiteral("NoFriend"));
}

void MDIForm1::ReturnALM_Click()
{
    if (VbForm* result = forms().find(QStringLiteral("Form3"))) result->Show();
    if (VbForm* sheet = forms().find(QStringLiteral("Form11"))) sheet->Hide();
    Hide();
}

void MDIForm1::ButtonPlus3_Click()
{
    ReturnALM->setEnabled(true);
    if (VbForm* caseWindow = forms().find(QStringLiteral("Form1"))) caseWindow->Show();
    if (IsFormLoaded(QStringLiteral("Form3"))) Unload(*forms().find(QStringLiteral("Form3")));
    for (const char* name : {"Form11", "Form9"})
        if (VbForm* sheet = forms().find(QString::fromLatin1(name))) sheet->Hide();
    Hide();
}

void MDIForm1::NoFriendCommand_Click()
{
    auto& s = shared();
    if (s.UCSOFriendMode == QStringLiteral("NoFriend")) {
        s.UCSOFriendMode = QStringLiteral("Friend");
        NoFriendCommand->setCaption(QStringLiteral("Change Form To No Friend Of Court Services"));
    } else {
        s.UCSOFriendMode = QStringLiteral("NoFriend");
        NoFriendCommand->setCaption(QStringLiteral("Change Form To Friend Of Court Services"));
    }
    RelabelUCSOForFriendMode(forms().get<Form9>(), s.UCSOFriendMode == QStringLiteral("NoFriend"));
}

void MDIForm1::ReturnCS_Click()
{
    if (VbForm* result = forms().find(QStringLiteral("Form5"))) result->Show();
    if (VbForm* sheet = forms().find(QStringLiteral("Form9"))) sheet->Hide();
    Hide();
}

void MDIForm1::ButtonPlus2_Click()
{
    ReturnCS->setEnabled(true);
    if (VbForm* caseWindow = forms().find(QStringLiteral("Form1"))) caseWindow->Show();
    if (IsFormLoaded(QStringLiteral("Form5"))) Unload(*forms().find(QStringLiteral("Form5")));
    if (VbForm* sheet = forms().find(QStringLiteral("Form9"))) sheet->Hide();
    Hide();
    ForgetOMPayerChoices();
}

void MDIForm1::CalculateWSCommand_Click()
{
    CalculateWS();
}

namespace {

// Every text box, box of several lines, check box and option of a sheet back
// to empty, clear and off; a text box may be given another start text.
void ClearSheetInputs(SheetWindow& sheet, const std::function<QString(const SheetRow&)>& startText)
{
    for (const SheetRow& row : sheet.table().rows()) {
        VbControl* c = sheet.control(row.name, row.index);
        switch (row.kind) {
        case SheetCtl::Text:
            if (auto* t = dynamic_cast<VbTextBox*>(c)) t->setText(startText(row));
            break;
        case SheetCtl::Area:
            if (auto* a = dynamic_cast<VbTextArea*>(c)) a->setText(QString());
            break;
        case SheetCtl::Check:
            if (auto* b = dynamic_cast<VbCheckBox*>(c)) b->setValue(0);
            break;
        case SheetCtl::Option:
            if (auto* o = dynamic_cast<VbOptionButton*>(c)) o->setValue(false);
            break;
        default:
            break;
        }
    }
}

} // namespace

void MDIForm1::ClearUCSO()
{
    Form9& sheet = forms().get<Form9>();
    // The deviation boxes first, Modified leading: its handler brings the
    // other two and the addendum cover in step.
    for (VbCheckBox* b : {sheet.Modified, sheet.Provisions, sheet.DeviationServed}) b->setValue(0);
    ClearSheetInputs(sheet, [](const SheetRow& row) {
        return row.name.startsWith(QLatin1String("AnnualOrdMed")) ? QStringLiteral("$200 per child per year")
                                                                 : QString();
    });
}

void MDIForm1::ClearUSSO()
{
    ClearSheetInputs(forms().get<Form11>(), [](const SheetRow&) { return QString(); });
}

void RelabelUCSOForFriendMode(VbForm& sheet, bool noFriend)
{
    auto set = [&sheet](const char* name, int index, const QString& caption) {
        if (VbControl* c = sheet.control(QString::fromLatin1(name), index)) c->setCaption(caption);
    };
    for (const char* frame : {"Frame2", "Frame7"})
        if (VbControl* c = sheet.control(QString::fromLatin1(frame))) c->setVisible(noFriend);
    set("FriendHeader", 0, QStringLiteral("UNIFORM CHILD SUPPORT ORDER"));
    set("FriendHeader", 1, noFriend ? QStringLiteral("NO FRIEND OF COURT SERVICES") : QString());
    set("t", 94, noFriend ? QStringLiteral("9. Other: (Attach separate sheets as needed.)")
                          : QStringLiteral("13. Other: (Attach separate sheets as needed.)"));
    set("t", 84, noFriend ? QStringLiteral("10. Prior Orders") : QStringLiteral("14. Prior Orders"));
    set("t", 95,
        noFriend ? QStringLiteral("Past due amounts owed under any prior order are preserved.")
                 : QStringLiteral("Past due amounts owed under any prior order are preserved and paid at the rate "
                                  "calculated using the"));
    set("t", 273, noFriend ? QString() : QStringLiteral("arrearage guideline in the Michigan Child Support Formula."));
}

void PlaceSheetAtTop(VbForm& sheet)
{
    sheet.setTop(0);
    if (auto* mdi = dynamic_cast<MDIForm1*>(forms().find(QStringLiteral("MDIForm1")))) mdi->scrollToTop();
}
