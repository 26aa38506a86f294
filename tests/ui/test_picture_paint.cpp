#include "ScriptedUi.h"

#include "ui/VbForm.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace {
class PaintForm : public VbForm {
public:
    PaintForm() : VbForm(QStringLiteral("PaintForm"))
    {
        setDesign(0, 0, 6000, 4000);
        box = add<VbPictureBox>(CtlSpec{QStringLiteral("Picture1"), -1, {0, 0, 3000, 3000}}, false);
        box->setBackColor(VbColor(0xFFFFFF));
    }
    VbPictureBox* box;
};
}

TEST(PictureBox, PaintPictureStretchesOverItsRectangleAndClsRemovesIt)
{
    freshUi();
    PaintForm f;
    f.relayout();
    QPixmap red(4, 2);
    red.fill(Qt::red);
    // 150 twips = 10 pixels at 15 twips per pixel; 600 x 300 twips = 40 x 20 pixels.
    f.box->PaintPicture(red, 150, 150, 600, 300);
    ASSERT_EQ(f.box->paintedPictures().size(), 1u);
    QImage img = f.box->widget()->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(12, 12)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(48, 28)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(52, 28)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(48, 32)), QColor(Qt::white));
    f.box->Cls();
    EXPECT_TRUE(f.box->paintedPictures().empty());
    img = f.box->widget()->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(20, 20)), QColor(Qt::white));
}

namespace {
class BorderedForm : public VbForm {
public:
    BorderedForm() : VbForm(QStringLiteral("BorderedForm"))
    {
        setDesign(0, 0, 6000, 4000);
        box = add<VbPictureBox>(CtlSpec{QStringLiteral("Picture1"), -1, {0, 0, 3000, 3000}}, true);
        box->setBackColor(VbColor(0xFFFFFF));
    }
    VbPictureBox* box;
};
}

TEST(PictureBox, BorderedBoxDrawsItsContentInsideTheBorder)
{
    // The first printed line starts at the top: with the border drawn over
    // the content its topmost row of pixels was lost (seen on the bonus
    // calculators' small type).
    freshUi();
    BorderedForm f;
    f.relayout();
    f.box->Line(0, 0, 3000, 0, VbColor(0x0000FF));
    const QImage img = f.box->widget()->grab().toImage();
    EXPECT_NE(QColor(img.pixel(20, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(20, 1)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(20, 5)), QColor(Qt::white));
}

namespace {
// Whether every row (or column) along one edge of the image has the outline's
// colour in the outermost device pixels that the edge's logical pixel covers.
bool EdgeWhole(const QImage& img, int edge, int reach, QRgb line)
{
    const bool across = edge == 0 || edge == 1; // left, right: walk the rows
    const int along = across ? img.height() : img.width();
    for (int i = reach; i < along - reach; ++i) {
        bool found = false;
        for (int d = 0; d < reach && !found; ++d) {
            const int x = edge == 0 ? d : edge == 1 ? img.width() - 1 - d : i;
            const int y = edge == 2 ? d : edge == 3 ? img.height() - 1 - d : i;
            found = img.pixel(x, y) == line;
        }
        if (!found) return false;
    }
    return true;
}
}

TEST(PictureBox, BorderedBoxesKeepEveryEdgeOfTheirOutlineOnAScaledScreen)
{
    // On a laptop screen scaled by 1.25 or 1.5 the box around the alimony
    // case score, the 72(t) rows and the income windows' pictures, and a
    // frame such as the other party's income and tax frame, lost the left
    // edge: the line fell between device pixels.
    freshUi();
    BorderedForm f;
    f.relayout();
    auto* inside = f.add<VbTextBox>(CtlSpec{QStringLiteral("Inside"), -1, {300, 300, 900, 285}, 8.25f, false, f.box});
    inside->widget()->show();
    auto* frame = f.add<VbFrame>(CtlSpec{QStringLiteral("Frame1"), -1, {3300, 300, 2400, 2000}}, QStringLiteral("Status"));
    struct Box {
        const char* what;
        QWidget* w;
        QRgb line;
        bool top; // a frame's top line runs through its caption
    };
    const Box boxes[] = {
        {"picture", f.box->widget(), qRgb(128, 128, 128), true},
        {"frame", frame->widget(), frame->widget()->palette().color(QPalette::Mid).rgb(), false},
    };
    for (const Box& b : boxes) {
        QWidget* w = b.w;
        // The box stands where its window puts it, often at a fraction of a
        // device pixel: it is drawn here one logical pixel in from the corner.
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << b.what << " " << ratio);
            QImage img(int(std::ceil((w->width() + 1) * ratio)), int(std::ceil((w->height() + 1) * ratio)),
                QImage::Format_RGB32);
            img.setDevicePixelRatio(ratio);
            img.fill(Qt::black);
            w->render(&img, QPoint(1, 1));
            const int from = int(std::floor(ratio));
            const QImage box = img.copy(from, from, img.width() - from, img.height() - from);
            const int reach = int(std::ceil(ratio));
            // Beside a frame's caption its sides start lower: they are read below it.
            const QImage sides = b.top ? box : box.copy(0, box.height() / 2, box.width(), box.height() - box.height() / 2);
            EXPECT_TRUE(EdgeWhole(sides, 0, reach, b.line)) << "left";
            EXPECT_TRUE(EdgeWhole(sides, 1, reach, b.line)) << "right";
            if (b.top) { EXPECT_TRUE(EdgeWhole(box, 2, reach, b.line)) << "top"; }
            EXPECT_TRUE(EdgeWhole(box, 3, reach, b.line)) << "bottom";
        }
    }
}
