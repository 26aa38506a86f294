#include "orders/MDIForm1.h"

#include "orders/OrderSheet.h"

#include <QEvent>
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
    setWindowState(State::Maximized);
    layoutClient();
}

void MDIForm1::Form_Load()
{
    // No minimise and no maximise box: the maximised container can only close.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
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
        if (type == QEvent::Show) showMenusOf(sheet);
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize || type == QEvent::Move) fitHolder();
    }
    return VbForm::eventFilter(watched, event);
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
}

void MDIForm1::fitHolder()
{
    int w = 1, h = 1;
    for (const auto& s : sheets_) {
        if (!s || s->isHidden()) continue;
        w = std::max(w, s->geometry().right() + 1);
        h = std::max(h, s->geometry().bottom() + 1);
    }
    if (holder_->size() != QSize(w, h)) holder_->resize(w, h);
}

void MDIForm1::showMenusOf(VbForm* sheet)
{
    auto* owner = dynamic_cast<OrderSheet*>(sheet);
    if (!owner || menuSheet_ == sheet) return;
    QMenuBar* bar = menuBarWidget();
    for (QAction* a : bar->actions()) bar->removeAction(a);
    for (VbMenu* m : owner->menuBarMenus()) bar->addAction(m->action());
    menuSheet_ = sheet;
}

void PlaceSheetAtTop(VbForm& sheet)
{
    sheet.setTop(0);
    if (auto* mdi = dynamic_cast<MDIForm1*>(forms().find(QStringLiteral("MDIForm1")))) mdi->scrollToTop();
}
