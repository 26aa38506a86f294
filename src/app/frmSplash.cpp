/*
 * Builds the borderless start window and decides how it is left. The constructor places a logo
 * painted in code, the product labels, a loading line and three buttons inside one frame; the
 * buttons begin hidden and are wired at once. One leads on to the case window, one ends the
 * program, and one opens the version page and then ends it. Form_QueryUnload refuses unload mode
 * 0, so the buttons decide how the window is left.
 */
#include "app/frmSplash.h"

#include "app/Box.h"
#include "app/Form1.h"
#include "ui/Ui.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The program's logo: a balance over a ledger, drawn here so no file is needed.
// Drawn at three times its design size, the size a 4K screen shows it at: a
// picture stretched larger than it was drawn blurs.
QPixmap drawLogo()
{
    constexpr int detail = 3;
    QPixmap pm(258 * detail, 192 * detail);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // From here on coordinates are in the 258 x 192 design units: the point (129, 40) lands on
    // pixel (387, 120) of the 774 x 576 picture, and pen widths grow by the same factor.
    p.scale(detail, detail);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 128));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 8, 242, 176), 18, 18);
    p.setPen(QPen(QColor(255, 215, 0), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(129, 40), QPointF(129, 150));
    p.drawLine(QPointF(60, 62), QPointF(198, 62));
    p.drawLine(QPointF(95, 158), QPointF(163, 158));
    p.setPen(QPen(QColor(255, 215, 0), 3));
    p.drawLine(QPointF(60, 62), QPointF(40, 110));
    p.drawLine(QPointF(60, 62), QPointF(80, 110));
    p.drawLine(QPointF(198, 62), QPointF(178, 110));
    p.drawLine(QPointF(198, 62), QPointF(218, 110));
    p.setBrush(QColor(255, 215, 0));
    // Angles are in sixteenths of a degree: from 180 degrees, half a turn anticlockwise, fills the
    // lower half of the ellipse. The box runs from 90 to 130, so the flat edge lies at 110, where
    // the slanted lines end.
    p.drawChord(QRectF(36, 90, 48, 40), 180 * 16, 180 * 16);
    p.drawChord(QRectF(174, 90, 48, 40), 180 * 16, 180 * 16);
    return pm;
}
}

// The version number stands here and again in Label2's caption; a new number has to go into both.
QString frmSplash::versionPageAddress()
{
    return QStringLiteral("https://www.quorvane.example/version-check?Ver=9.63");
}

frmSplash::frmSplash() : VbForm(QStringLiteral("frmSplash"))
{
    setDesign(0, 0, 10935, 5415);
    centred = true;
    setCaption(QString());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
    Frame1 = add<VbFrame>(CtlSpec{QStringLiteral("Frame1"), -1, {60, 0, 10695, 5235}}, QString());
    // Reads Frame1 when called, so the frame has to be made before the first label.
    auto label = [this](const char* name, const QString& text, TwipsRect r, float size, bool bold) {
        return add<VbLabel>(CtlSpec{QString::fromLatin1(name), -1, r, size, bold, Frame1}, text);
    };
    lblVersion = label("lblVersion", QStringLiteral("Tallyra 2026 (Michigan)"), {2700, 600, 7700, 600}, 21.75f, true);
    lblProductName = label("lblProductName", QStringLiteral("Child Support"), {2700, 1380, 7700, 450}, 15.75f, true);
    Label1 = label("Label1", QStringLiteral(" and Alimony Calculations"), {2700, 1830, 7700, 450}, 15.75f, true);
    Label2 = label("Label2", QStringLiteral("Version 9.63"), {2700, 2460, 4000, 360}, 12, true);
    Label2->setFontItalic(true);
    lblCompanyProduct = label("lblCompanyProduct", QStringLiteral("Quorvane"), {270, 2520, 2300, 450}, 15.75f, true);
    lblCompanyProduct->setForeColor(Colors::Red);
    imgLogo = add<VbImage>(CtlSpec{QStringLiteral("imgLogo"), -1, {270, 855, 1935, 1440}, 8.25f, false, Frame1}, drawLogo());
    Label3 = label("Label3", QStringLiteral("www.quorvane.example"), {2700, 2940, 7700, 360}, 12, true);
    Label3->setFontItalic(true);
    LoadLabel = label("LoadLabel", QStringLiteral("Loading............."), {2700, 3540, 7700, 570}, 20.25f, false);
    LoadLabel->setForeColor(Colors::Red);
    Command3 = add<VbButton>(CtlSpec{QStringLiteral("Command3"), -1, {6555, 4410, 3615, 735}, 14.25f, true, Frame1},
        QStringLiteral("Enter Case Data"));
    Command2 = add<VbButton>(CtlSpec{QStringLiteral("Command2"), -1, {300, 4410, 2115, 720}, 8.25f, false, Frame1},
        QStringLiteral("Check For Update"));
    Command1 = add<VbButton>(CtlSpec{QStringLiteral("Command1"), -1, {2760, 4410, 3015, 720}, 8.25f, false, Frame1},
        QStringLiteral("Exit Without Loading Program"));
    // Hidden until start-up is through, so no choice can be made while the program is still
    // loading.
    for (VbButton* b : {Command3, Command2, Command1}) b->setVisible(false);

    Command3->onClick([this]() {
        // The case window is shown before this one goes, so the user is not left without a window.
        forms().get<Form1>().Show();
        Unload(*this);
    });
    Command1->onClick([this]() {
        Unload(*this);
        ui().endProgram();
    });
    Command2->onClick([]() {
        OpenWebPage(versionPageAddress());
        ui().endProgram();
    });
}

void frmSplash::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The window has no close box: one of its buttons decides. Closed by the
    // window manager's keys, it left the program running with no window.
    if (unloadMode == 0) cancel = 1;
}
