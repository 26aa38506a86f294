/*
 * Takes a text from the user, has FindInDocument search and mark it in the preview, then brings
 * the hit into view and moves itself out of the way. The preview is looked up again for each
 * action and not kept, so without one a click does nothing. Unloading the dialog clears the mark
 * but leaves the search position for the next dialog.
 */
#include "reports/FormFind.h"

#include "reports/FindText.h"
#include "reports/FormVS.h"
#include "ui/EventHooks.h"
#include "ui/Ui.h"

#include <QRect>

namespace {
VbPreview* PreviewControl()
{
    // The cast is unchecked: it relies on the name FormVS belonging to no other form class.
    auto* form = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    return form ? form->VS : nullptr;
}
}

FormFind::FormFind() : VbForm(QStringLiteral("FormFind"))
{
    // Not fitted to the screen: the design size at the screen's own twips per pixel.
    const ScreenInfo screen = ui().screen();
    setTwipsPerPixel(screen.twipsPerPixelX(), screen.twipsPerPixelY());
    const float width = 3555, height = 2010;
    // Places the dialog 600 twips in from the right edge. On a screen 1920 pixels wide at 15 twips
    // each that is 28800 - 3555 - 600 = 24645; a screen too narrow gives 0, not a negative place.
    const float left = std::max(0.f, float(screen.widthPixels) * screen.twipsPerPixelX() - width - 600);
    setDesign(left, 1200, width, height);
    setCaption(QStringLiteral("Find Text"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);
    closeOnEscape();
    setBackColor(VbColor(0x404040));

    Frame1 = add<VbFrame>(CtlSpec { QStringLiteral("Frame1"), -1, { 60, 0, 3315, 1515 } }, QString());
    Frame1->setBackColor(VbColor(0x404040));
    Label1 = add<VbLabel>(CtlSpec { QStringLiteral("Label1"), -1, { 120, 180, 3075, 255 }, 8.25f, true, Frame1 },
        QStringLiteral("Enter Text String To Find"));
    Label1->setForeColor(Colors::White);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    txtFind = add<VbTextBox>(CtlSpec { QStringLiteral("txtFind"), -1, { 120, 480, 3075, 315 }, 8.25f, false, Frame1 });
    txtFind->setBackColor(Colors::White);
    txtFind->setForeColor(VbColor(0));
    btnFind[0] = add<VbButton>(CtlSpec { QStringLiteral("btnFind"), 0, { 120, 960, 975, 375 }, 8.25f, false, Frame1 },
        QStringLiteral("Find First"), false);
    btnFind[1] = add<VbButton>(CtlSpec { QStringLiteral("btnFind"), 1, { 1170, 960, 975, 375 }, 8.25f, false, Frame1 },
        QStringLiteral("Find Next"), false);
    Exit = add<VbButton>(CtlSpec { QStringLiteral("Exit"), -1, { 2220, 960, 975, 375 }, 8.25f, false, Frame1 },
        QStringLiteral("Exit"), false);
    relayout();

    btnFind[0]->onClick([this] { btnFind_Click(0); });
    btnFind[1]->onClick([this] { btnFind_Click(1); });
    Exit->onClick([this] { Exit_Click(); });
    EventHooks keys;
    keys.keyPress = [this](int& key) {
        // Key 13 is Enter; other keys go on to the text box unchanged.
        if (key != 13)
            return;
        key = 0;
        txtFind_Enter();
    };
    HookEvents(*txtFind, std::move(keys));
}

void FormFind::txtFind_Enter() { btnFind_Click(txtFind->Text() == searched_ ? 1 : 0); }

void FormFind::btnFind_Click(int index)
{
    VbPreview* vs = PreviewControl();
    if (!vs)
        return;
    const QString text = txtFind->Text();
    // Remembered before the search, and for both buttons, so Enter after a miss counts as Find
    // Next. The miss has reset the position, so that search begins again on page 1.
    searched_ = text;
    if (!FindInDocument(*vs, text, index == 0)) {
        ui().informationBox(QStringLiteral("Cannot find the string ' ") + text + QStringLiteral(" ' in the document. "),
            QStringLiteral("Not Found"));
        return;
    }
    // The order matters: the hit's page has to be showing before it can be scrolled to, and the
    // scroll changes where the hit stands on the screen, which globalRectOf then reports.
    vs->DocPreviewPage(findTextState().FindPage);
    vs->DocScrollTo(vs->DocFoundLeft(), vs->DocFoundTop(), vs->DocFoundRight(), vs->DocFoundBottom());
    const QRectF found(QPointF(vs->DocFoundLeft(), vs->DocFoundTop()), QPointF(vs->DocFoundRight(), vs->DocFoundBottom()));
    PreviewView* view = vs->view();
    keepClearOf(view->globalRectOf(found), QRect(view->mapToGlobal(QPoint(0, 0)), view->size()));
}

void FormFind::keepClearOf(const QRect& hit, const QRect& preview)
{
    // The hit's red box, its pen included.
    const QRect marked = hit.adjusted(-4, -4, 4, 4);
    const QRect me = frameGeometry();
    if (!me.intersects(marked))
        return;
    const int gap = 20;
    const int left = preview.left() + gap, right = preview.right() - gap - me.width();
    const int top = preview.top() + 2 * gap, bottom = preview.bottom() - gap - me.height();
    // The corners are tried from the top right, and the first that leaves the hit uncovered is
    // taken. When the dialog would touch the hit in all four, it stays where it is.
    for (const QPoint corner : { QPoint(right, top), QPoint(left, top), QPoint(right, bottom), QPoint(left, bottom) }) {
        if (QRect(corner, me.size()).intersects(marked))
            continue;
        setLeft(float(corner.x()) * tppX()); // a window's place is its frame's corner
        setTop(float(corner.y()) * tppY());
        return;
    }
}

void FormFind::Exit_Click() { Unload(*this); }

void FormFind::Form_Unload(int& cancel)
{
    (void)cancel;
    // Exit and the close box alike take the highlight away, so that it is
    // never printed or saved with the document.
    if (VbPreview* vs = PreviewControl())
        ClearFindHighlight(*vs);
}
