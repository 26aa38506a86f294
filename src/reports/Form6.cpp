/*
 * Shows a captured picture as two thumbnails and prints the full picture on a landscape or a
 * portrait sheet. setCapture has to run before a print, because printImage takes its picture from
 * the hidden Picture3 and not from the thumbnails. Printing, cancelling and a printer failure all
 * end in ReturnToScreenImageSource and an unload, and Form_Unload makes the same call for the ways
 * out that skip it.
 */
#include "reports/Form6.h"

#include "common/SharedValues.h"
#include "reports/DirectPrinter.h"
#include "reports/ScreenImage.h"
#include "ui/Printers.h"
#include "ui/Ui.h"

#include <QPainter>

namespace {
// The program's mark: a balance over a ledger, drawn at three times its
// design size, as a 4K screen shows it (a picture stretched larger blurs).
QPixmap logo()
{
    constexpr int detail = 3;
    QPixmap pm(318 * detail, 166 * detail);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // The pixmap is 954 by 498 pixels, but after this scale the drawing below can keep to
    // coordinates within 318 by 166.
    p.scale(detail, detail);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawRoundedRect(QRectF(4, 4, 310, 158), 16, 16);
    const QColor gold(255, 215, 0);
    p.setPen(QPen(gold, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(159, 30), QPointF(159, 130));
    p.drawLine(QPointF(84, 48), QPointF(234, 48));
    p.drawLine(QPointF(124, 136), QPointF(194, 136));
    p.setPen(QPen(gold, 3));
    // Two cords hang from each end of the beam: from x = 84 they run down to x = 62 and x = 106,
    // both at y = 96.
    for (double x : {84.0, 234.0}) {
        p.drawLine(QPointF(x, 48), QPointF(x - 22, 96));
        p.drawLine(QPointF(x, 48), QPointF(x + 22, 96));
    }
    p.setBrush(gold);
    p.setPen(Qt::NoPen);
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 180 degrees and spanning 180 leaves the lower half of the ellipse, a pan whose flat edge
    // lies at y = 96, where the cords end.
    p.drawChord(QRectF(58, 76, 52, 40), 180 * 16, 180 * 16);
    p.drawChord(QRectF(208, 76, 52, 40), 180 * 16, 180 * 16);
    return pm;
}
}

Form6::Form6() : VbForm(QStringLiteral("Form6"))
{
    setCaption(QStringLiteral("Print Screen Images"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setDesign(0, 0, 11880, 8430);
    setBackColor(VbColor(0x404040));
    setWindowState(State::Maximized);

    auto button = [this](const char* name, const QString& caption, TwipsRect r, VbControl* frame) {
        auto* b = add<VbButton>(CtlSpec{QString::fromLatin1(name), -1, r, 9.75f, true, frame}, caption);
        b->Tag = QStringLiteral("1000");
        return b;
    };

    Frame1 = add<VbFrame>(CtlSpec{QStringLiteral("Frame1"), -1, {360, 120, 7695, 3615}}, QString());
    Picture1 = add<VbPictureBox>(CtlSpec{QStringLiteral("Picture1"), -1, {3480, 360, 3880, 3040}, 8.25f, false, Frame1});
    Command1 = button("Command1", QStringLiteral("Print Report LANDSCAPE"), {840, 1245, 1815, 975}, Frame1);

    Frame2 = add<VbFrame>(CtlSpec{QStringLiteral("Frame2"), -1, {360, 3840, 7695, 4335}}, QString());
    Picture2 = add<VbPictureBox>(CtlSpec{QStringLiteral("Picture2"), -1, {3960, 240, 3040, 3880}, 8.25f, false, Frame2});
    Command3 = button("Command3", QStringLiteral("Print Report PORTRAIT"), {840, 1560, 1815, 975}, Frame2);

    Frame3 = add<VbFrame>(CtlSpec{QStringLiteral("Frame3"), -1, {8160, 120, 3495, 3615}}, QString());
    Command4 = button("Command4", QStringLiteral("Cancel Print And Return"), {975, 1710, 1815, 975}, Frame3);
    Command2 = button("Command2", QStringLiteral("Show Your Printers Setup Dialog"), {975, 450, 1815, 1215}, Frame3);
    Command2->setVisible(false);

    Frame4 = add<VbFrame>(CtlSpec{QStringLiteral("Frame4"), -1, {8160, 3840, 3495, 4335}}, QString());
    lblVersion = add<VbLabel>(CtlSpec{QStringLiteral("lblVersion"), -1, {120, 600, 3255, 480}, 15.75f, true, Frame4},
        QStringLiteral("Tallyra 2026"));
    lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblCompanyProduct = add<VbLabel>(
        CtlSpec{QStringLiteral("lblCompanyProduct"), -1, {120, 1200, 3255, 420}, 13.5f, true, Frame4},
        QStringLiteral("Quorvane"));
    lblCompanyProduct->setForeColor(Colors::Red);
    lblCompanyProduct->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    imgLogo = add<VbImage>(CtlSpec{QStringLiteral("imgLogo"), -1, {555, 2040, 2385, 1245}, 8.25f, false, Frame4}, logo());

    Picture3 = add<VbPictureBox>(CtlSpec{QStringLiteral("Picture3"), -1, {4080, 0, 1500, 1500}});
    // Never shown: it only holds the capture at full size for printImage.
    Picture3->setVisible(false);

    for (VbPictureBox* p : {Picture1, Picture2, Picture3}) p->setBackColor(Colors::White);

    Command1->onClick([this] { printImage(true); });
    Command3->onClick([this] { printImage(false); });
    // No frame and no close box: Esc is its Cancel.
    onEscape = [this] { Command4->click(); };
    Command4->onClick([this] {
        ReturnToScreenImageSource();
        Unload(*this);
    });
    Command2->onClick([this] {
        PrinterSetup(this);
    });
}

void Form6::setCapture(const QPixmap& picture)
{
    // Picture3 sizes itself to its picture.
    Picture3->setPicture(picture);
    // The picture's size is in pixels and the control's in twips. At 15 twips per pixel, a capture
    // 1920 pixels wide makes the control 28800 twips wide.
    Picture3->setWidth(float(picture.width()) * tppX());
    Picture3->setHeight(float(picture.height()) * tppY());
    const float h = shared().HorizontalScale, v = shared().VerticalScale;
    Picture1->Cls();
    Picture2->Cls();
    // The unscaled picture area leaves a border of 100 on every side: 100 + 3680 + 100 is the
    // box's 3880, and 100 + 2840 + 100 its 3040. The picture is stretched to fill it, so its
    // proportions are not kept.
    Picture1->PaintPicture(picture, 100 * h, 100 * v, 3680 * h, 2840 * v);
    Picture2->PaintPicture(picture, 100 * h, 100 * v, 2840 * h, 3680 * v);
}

void Form6::printImage(bool landscape)
{
    // A dialog that is refused prints nothing. The source window still comes back, through
    // Form_Unload.
    if (!DirectPrinterDialog(this)) {
        Unload(*this);
        return;
    }
    DirectPrinter& p = Printer();
    try {
        p.setOrientation(landscape ? DirectPrinter::Landscape : DirectPrinter::Portrait);
        // The size is in twips, whatever unit the last printout left.
        p.setScaleMode(DirectPrinter::Twips);
        // A PDF file makes no copies of its own: each is a page of it.
        const int copies = CopiesToPrint(ui().printer());
        for (int c = 0; c < copies; ++c) {
            // The new page comes before each copy but the first, so three copies take two page
            // breaks and no blank sheet follows the last.
            if (c > 0) p.NewPage();
            // Landscape fills whatever the turned sheet measures, so the orientation must be set
            // before ScaleWidth and ScaleHeight are read. Portrait has a fixed size of 11520 by
            // 13120 twips, which at 1440 to the inch is 8 by about 9.1 inches.
            if (landscape) p.PaintPicture(Picture3->Picture(), 0, 0, p.ScaleWidth(), p.ScaleHeight());
            else p.PaintPicture(Picture3->Picture(), 0, 0, 11520, 13120);
        }
        p.EndDoc();
    } catch (const PrinterError& e) {
        // The broken job is dropped before the failure is reported, and control then goes on to
        // the same return and unload as after a good print.
        p.KillDoc();
        ReportPrinterFailure(e.printerName());
    }
    ReturnToScreenImageSource();
    Unload(*this);
}

void Form6::Form_Unload(int& cancel)
{
    (void)cancel;
    ReturnToScreenImageSource();
}
