/*
 * Turns a flat list of rows into the controls of an order sheet and answers lookups on those rows.
 * Places are stored from the sheet's corner even for rows inside a frame, so BuildSheet converts
 * them to the frame's corner as it makes each control. It finds a parent by name among the
 * controls already made, which is why the order of rows matters. Each kind has its own branch, and
 * the font and hidden flags are applied to the result afterwards.
 */
#include "orders/SheetTable.h"

#include "display/OrderSheetFitting.h"
#include "ui/VbForm.h"

#include <QPlainTextEdit>
#include <unordered_map>

SheetTable::SheetTable(std::vector<SheetRow> rows) : rows_(std::move(rows)) {}

// A linear search in which the first match wins. The index must match too: a row with index 2 is
// not found with the default of -1.
const SheetRow* SheetTable::find(const QString& name, int index) const
{
    // Names equal but for case are as long: the length passes over most rows
    // before their letters are folded and compared.
    for (const SheetRow& r : rows_)
        if (r.index == index && r.name.size() == name.size() && r.name.compare(name, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

// Parents are stored from the sheet's corner as well, so one subtraction is enough however deep
// the frames nest: x 1500 in a frame at 1200 gives 300. With no parent, or one not in the table, x
// is returned unchanged.
float SheetTable::relativeX(const SheetRow& row) const
{
    const SheetRow* p = row.parent.isEmpty() ? nullptr : find(row.parent);
    return p ? row.x - p->x : row.x;
}

float SheetTable::relativeY(const SheetRow& row) const
{
    const SheetRow* p = row.parent.isEmpty() ? nullptr : find(row.parent);
    return p ? row.y - p->y : row.y;
}

// A mask of several flags picks rows having at least one of them. The pointers lead into this
// table's own rows, so they must not outlive it.
std::vector<const SheetRow*> SheetTable::withFlag(uint32_t flag) const
{
    std::vector<const SheetRow*> out;
    for (const SheetRow& r : rows_)
        if (r.has(flag)) out.push_back(&r);
    return out;
}

std::vector<const SheetRow*> SheetTable::ofKind(SheetCtl kind) const
{
    std::vector<const SheetRow*> out;
    for (const SheetRow& r : rows_)
        if (r.kind == kind) out.push_back(&r);
    return out;
}

void BuildSheet(VbForm& sheet, const SheetTable& table, uint32_t sheetBackColor)
{
    const VbColor paper(sheetBackColor);
    for (const SheetRow& r : table.rows()) {
        // Null puts the control on the sheet itself.
        VbControl* container = r.parent.isEmpty() ? nullptr : sheet.control(r.parent);
        CtlSpec def;
        def.name = r.name;
        def.index = r.index;
        def.rect = {table.relativeX(r), table.relativeY(r), r.w, r.h};
        def.fontSize = r.font;
        def.bold = r.has(SheetFlag::Bold);
        def.container = container;
        VbControl* made = nullptr;
        switch (r.kind) {
        case SheetCtl::Label: {
            auto* l = sheet.add<VbLabel>(def, r.text);
            if (r.has(SheetFlag::Centred)) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // Comes after the centring, so a row with both flags ends up right-aligned.
            if (r.has(SheetFlag::Right)) l->setAlignment(Qt::AlignRight | Qt::AlignTop);
            if (r.has(SheetFlag::NoWrap)) l->setWordWrap(false);
            if (r.has(SheetFlag::GreyBack)) {
                // A label's back colour shows only when its back is opaque.
                l->setBackStyleOpaque(true);
                l->setBackColor(VbColor(0xE0E0E0));
            }
            made = l;
            break;
        }
        case SheetCtl::Text: {
            auto* t = sheet.add<VbTextBox>(def, r.text);
            if (r.has(SheetFlag::Shaded)) t->setBackColor(VbColor(kShadedBoxColor));
            if (r.has(SheetFlag::Locked)) t->setLocked(true);
            if (r.has(SheetFlag::Max125)) t->edit()->setMaxLength(125);
            made = t;
            break;
        }
        case SheetCtl::Area: {
            auto* a = sheet.add<VbTextArea>(def, r.text);
            // A scroll bar that is always there keeps the text width the same whether or not the
            // text overflows, so line breaks do not shift as it grows.
            a->edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            a->edit()->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            // Its lines break in the room its fitting measured the sample
            // line for, so the order prints the same lines on every screen.
            a->setTextRoomInset(OrderBoxMargin);
            made = a;
            break;
        }
        case SheetCtl::Check: {
            auto* c = sheet.add<VbCheckBox>(def, r.text);
            c->setBackColor(paper);
            made = c;
            break;
        }
        case SheetCtl::Option: {
            auto* o = sheet.add<VbOptionButton>(def, r.text);
            o->setBackColor(paper);
            made = o;
            break;
        }
        case SheetCtl::Frame: {
            auto* f = sheet.add<VbFrame>(def, r.text, !r.has(SheetFlag::Borderless));
            f->setBackColor(paper);
            made = f;
            break;
        }
        case SheetCtl::Picture:
            made = sheet.add<VbPictureBox>(def, false);
            break;
        case SheetCtl::Shape: {
            const VbColor border = r.has(SheetFlag::FaceBorder) ? VbColor(Colors::ButtonFace) : VbColor(0);
            auto* s = sheet.add<VbShape>(def, VbShape::Rectangle, border, std::nullopt);
            // Lets clicks pass through the rectangle to the boxes it surrounds.
            s->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
            made = s;
            break;
        }
        case SheetCtl::Line: {
            // A line's w and h hold its second end point, not a size, so the frame's corner comes
            // off all four values: from x 1300 to 1900 in a frame at 1200 becomes 100 to 700. The
            // parent must be a row of this table outside a control array.
            const float ox = container ? table.find(r.parent)->x : 0, oy = container ? table.find(r.parent)->y : 0;
            made = sheet.add<VbLine>(r.name, r.index, r.x - ox, r.y - oy, r.w - ox, r.h - oy, container, VbColor(0));
            break;
        }
        }
        if (made && r.has(SheetFlag::SansSerif)) made->setFontName(QStringLiteral("MS Sans Serif"));
        // A hidden control is still made, so it can be looked up by name and shown later.
        if (made && r.has(SheetFlag::Hidden)) made->setVisible(false);
    }
}
