#pragma once
// Reading and writing the ".ALM" record. Reading is two steps, both without
// windows: the items are split into the 702 slots by the reading statements,
// then every slot is converted to its field's kind. A file is taken whole or
// refused whole, with the field and the reason.
#include "casefile/CaseFields.h"
#include "common/Variant.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>
#include <variant>

namespace casefile {

using Slots = std::array<Variant, FieldCount>;

// The slots as read: a quoted text, a truth value, a number, or empty (an
// empty item, or a field of a statement the file did not reach).
struct CaseItems {
    Slots fields;
    // Fields 1 to fieldsRead were read; the statements after them were not.
    int fieldsRead = 0;
    // 1 when the file ends before field 45: an early file whose incomes
    // stand only in the case window's gross incomes.
    int16_t shortFile = 1;
};

struct CaseRefusal {
    int field = 0;
    QString reason;
};

// The record checked: every slot converted to its kind. Text, Combo, Font
// and Setting fields hold a text, Option fields a truth value, Check fields
// 0, 1 or 2; the other kinds keep their slot as read. Fields 434 and 435
// are "False" and "True" when the file ends before them.
struct CaseRecord {
    CaseItems items;
    Slots values;
};

std::variant<CaseItems, CaseRefusal> ParseCaseItems(QByteArrayView bytes);
std::variant<CaseRecord, CaseRefusal> CheckCaseItems(const CaseItems& items);
std::variant<CaseRecord, CaseRefusal> ReadCaseRecord(QByteArrayView bytes);

// What a field's box holds in a new case: its design text, an option off,
// a check box clear unless it starts ticked.
Variant DesignValue(const CaseField& f);

// The conversions of one slot into a control's value; nothing when the
// slot does not convert. A check box takes 0, 1 and 2 only.
QString SlotText(const Variant& slot);
std::optional<bool> SlotOption(const Variant& slot);
std::optional<int> SlotCheck(const Variant& slot);

// The record of a case: values by field as gathered from the windows (a
// text, a truth value or a check value; the kinds that carry no control
// take theirs from the table). A double quote in a text is written as an
// apostrophe, since the record has no escape for it.
QByteArray WriteCaseRecord(const Slots& values);

// The items as read, written back in the record's syntax (the fields read,
// in one line).
QByteArray EncodeCaseItems(const CaseItems& items);

} // namespace casefile
