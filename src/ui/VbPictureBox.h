#pragma once
// A picture box that keeps what is drawn into it (text at a current x and y,
// lines and boxes, all in twips), measures text with the font's metrics,
// repaints from what it keeps, and lets tests read the drawing back.
#include "ui/VbControls.h"

#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

struct PictureRun {
    float x = 0, y = 0;
    QString text;
    QString fontName;
    float fontSize = 8.25f;
    bool bold = false, italic = false, underline = false;
    VbColor color;
};

struct PictureLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    VbColor color;
    bool box = false;
    bool filled = false;
    int width = 1;
};

struct PicturePaint {
    QPixmap picture;
    float x = 0, y = 0, width = 0, height = 0;
};

class VbPictureBox : public VbControl {
public:
    VbPictureBox(VbForm* form, const CtlSpec& def, bool border = true);

    float CurrentX = 0;
    float CurrentY = 0;
    bool AutoRedraw = true;

    // Text at (CurrentX, CurrentY); afterwards CurrentX moves past it, or with
    // newLine back to 0 and CurrentY down one line.
    void Print(const QString& text, bool newLine = true);
    void Line(float x1, float y1, float x2, float y2, VbColor color, bool box = false, bool filled = false);
    void Cls();
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text = QStringLiteral("X")) const;
    float ScaleWidth() const { return Width(); }
    float ScaleHeight() const { return Height(); }
    int DrawWidth = 1;

    // Draws a picture stretched over the rectangle (twips); kept like text and lines.
    void PaintPicture(const QPixmap& picture, float x, float y, float width, float height);
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

    const std::vector<PictureRun>& runs() const { return runs_; }
    // The drawing read back as lines: the texts drawn on one line joined, in
    // drawing order.
    QStringList drawnLines() const;
    const std::vector<PictureLine>& lines() const { return lines_; }
    const std::vector<PicturePaint>& paintedPictures() const { return paints_; }
    // The runs' texts joined in drawing order, for tests and search.
    QString text() const;

    QFont measuringFont() const;
    void paint(QPainter& p) const;

private:
    std::vector<PictureRun> runs_;
    std::vector<PictureLine> lines_;
    std::vector<PicturePaint> paints_;
    QPixmap picture_;
};
