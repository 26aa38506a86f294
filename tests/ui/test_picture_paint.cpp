#include "ScriptedUi.h"

#include "ui/VbForm.h"

#include <QImage>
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
