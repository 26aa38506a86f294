#pragma once
// An order sheet is built from one table: a row per control with its name and
// index, kind, container, place and size in design twips measured from the
// sheet's corner (also inside frames), its caption or design text, font and
// flags. The builder makes the controls in table order; the sheet's commands
// (limiter, size, font, clearing) and the case file look controls up by name
// and index and read their flags from the same rows.
#include <QString>
#include <cstdint>
#include <vector>

class VbForm;
class VbControl;

enum class SheetCtl : uint8_t { Label, Text, Area, Check, Option, Frame, Picture, Shape, Line };

namespace SheetFlag {
enum : uint32_t {
    Locked = 1u << 0,       // refuses typing
    Shaded = 1u << 1,       // light cyan: a computed box
    Max125 = 1u << 2,       // at most 125 characters
    WidthLimited = 1u << 3, // typing held to the box's width
    Hidden = 1u << 4,
    Bold = 1u << 5,
    Borderless = 1u << 6,   // a frame drawn as its background only
    Centred = 1u << 7,      // label text centred
    Right = 1u << 8,        // label text right-aligned
    NoWrap = 1u << 9,       // label on one line
    SansSerif = 1u << 10,   // "MS Sans Serif" instead of the sheet's face
    GreyBack = 1u << 11,    // label on light grey (&H00E0E0E0)
    FaceBorder = 1u << 12,  // rectangle drawn in the button-face colour
};
}

struct SheetRow {
    QString name;
    int index = -1;        // -1 outside a control array
    SheetCtl kind = SheetCtl::Label;
    QString parent;        // a frame's name; empty for the sheet itself
    // Left, Top, Width, Height; a line's X1, Y1, X2, Y2.
    float x = 0, y = 0, w = 0, h = 0;
    QString text;          // caption, or a box's design text
    float font = 8.25f;    // points
    uint32_t flags = 0;

    bool has(uint32_t f) const { return (flags & f) != 0; }
};

class SheetTable {
public:
    explicit SheetTable(std::vector<SheetRow> rows);
    const std::vector<SheetRow>& rows() const { return rows_; }
    // Case-insensitive like the windows' own lookup; nullptr when absent.
    const SheetRow* find(const QString& name, int index = -1) const;
    // The row's place measured from its container's corner.
    float relativeX(const SheetRow& row) const;
    float relativeY(const SheetRow& row) const;
    std::vector<const SheetRow*> withFlag(uint32_t flag) const;
    std::vector<const SheetRow*> ofKind(SheetCtl kind) const;

private:
    std::vector<SheetRow> rows_;
};

// Light cyan of the computed boxes (red 192, green 255, blue 255).
constexpr uint32_t kShadedBoxColor = 0xFFFFC0;

// Makes every control of the table on the sheet, in table order, at its
// design place; a container row must come before its children.
void BuildSheet(VbForm& sheet, const SheetTable& table, uint32_t sheetBackColor);
