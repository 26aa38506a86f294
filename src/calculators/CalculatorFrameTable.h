#pragma once
// What the four calculator windows share, as data: one row per window of
// the members of its frame (captions, menu names, buttons, About windows,
// image source) and of the controls its screen image whitens. A window
// joins the frame by adding its row.
#include "common/VbColor.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct AboutButton {
    QString button; // on the calculator
    QString window; // the About window it shows
};

struct CalculatorFrameRow {
    QString form;
    QString caption;
    float designWidth = 0, designHeight = 0; // twips
    QString fileMenu, fileCaption;
    QString quitCommand;
    QString imageCommand;
    QString separator;
    QString returnButton, returnFrame;
    std::vector<AboutButton> about;
    int16_t imageSource = 0;
    QStringList hiddenForImage;
    bool tradeMark = false;
    // Whitened for the image and given FormGreyColor back, in this order:
    // frames, labels, option buttons, others.
    QStringList whitened;
    // Others whose restored colour is their own, not FormGreyColor.
    std::vector<std::pair<QString, VbColor>> ownColors;

    // The colour a whitened control gets back.
    VbColor restoredColor(const QString& control, VbColor formGrey) const;
};

// The row of a calculator window by its name (case ignored); nullptr for
// a window that is no calculator.
const CalculatorFrameRow* FindCalculatorFrameRow(const QString& form);
const std::vector<CalculatorFrameRow>& CalculatorFrameRows();

// The About windows: a rich text box holding a stored document.
struct AboutWindowRow {
    QString form;
    QString caption;
    float designWidth = 0, designHeight = 0;
    float boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
};
const AboutWindowRow* FindAboutWindowRow(const QString& form);

// The calculators' menu texts.
inline const char* const QuitCaption = "Quit Program";
inline const char* const PrintMenuCaption = "     Print"; // five blanks
inline const char* const ImageCaption = "Print Screen Image";
inline const char* const PrinterSetupCaption = "Printer Setup";
inline const char* const QuitQuestion = "Have You Saved Your Case Data? -  Do You Want To Quit Program?";
