#include "casefile/CaseRecord.h"

#include "casefile/Windows1252.h"
#include "common/Numbers.h"

#include <cmath>

namespace casefile {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
// The end-of-file mark older editors leave after the last line.
bool isEndMark(char c) { return c == '\x1A'; }

// An unquoted item that reads as a number: sign, digits, point, exponent.
std::optional<double> plainNumber(QByteArrayView token)
{
    qsizetype i = 0;
    const qsizetype n = token.size();
    if (i < n && (token[i] == '+' || token[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && token[i] >= '0' && token[i] <= '9')
        ++i, ++digits;
    if (i < n && token[i] == '.') {
        ++i;
        while (i < n && token[i] >= '0' && token[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < n && (token[i] == '+' || token[i] == '-'))
            ++i;
        qsizetype exponent = 0;
        while (i < n && token[i] >= '0' && token[i] <= '9')
            ++i, ++exponent;
        if (exponent == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return token.toByteArray().toDouble();
}

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : b_(bytes) {}

    // The file has ended: nothing but line ends is left, or, after a whole
    // item, blanks and an end-of-file mark an editor may have added. A comma
    // still promises an item.
    bool ended() const
    {
        for (qsizetype i = pos_; i < b_.size(); ++i)
            if (!isLineEnd(b_[i]) && (afterComma_ || !(isBlank(b_[i]) || isEndMark(b_[i]))))
                return false;
        return true;
    }

    // One item into slot; a reason when it cannot be read.
    std::optional<QString> item(Variant& slot)
    {
        const qsizetype n = b_.size();
        while (pos_ < n && isBlank(b_[pos_]))
            ++pos_;
        // Blank lines between items are passed over; a line end right after
        // a comma closes an empty item.
        if (!afterComma_)
            while (pos_ < n && (isLineEnd(b_[pos_]) || isBlank(b_[pos_])))
                ++pos_;
        if (pos_ == n) {
            if (!afterComma_)
                return QStringLiteral("the file ends inside the fields %1");
            afterComma_ = false;
            endedAfterComma_ = true;
            slot = Variant();
            return std::nullopt;
        }
        const char c = b_[pos_];
        if (c == '"') {
            const qsizetype close = b_.indexOf('"', pos_ + 1);
            // No closing quote to the end: a file cut short, as an
            // interrupted copy leaves it, and named as the other cut files.
            if (close < 0)
                return QStringLiteral("the file ends inside the fields %1, before a text's closing quote");
            slot = Variant(DecodeWindows1252(b_.sliced(pos_ + 1, close - pos_ - 1)));
            pos_ = close + 1;
            // Blanks after the quote, as before it, are spacing.
            while (pos_ < n && isBlank(b_[pos_]))
                ++pos_;
            if (pos_ < n && b_[pos_] != ',' && !isLineEnd(b_[pos_]))
                return QStringLiteral("a closing quote is followed by something other than a comma or the line end");
            endItem();
            return std::nullopt;
        }
        qsizetype end = pos_;
        while (end < n && b_[end] != ',' && !isLineEnd(b_[end]))
            ++end;
        QByteArrayView token = b_.sliced(pos_, end - pos_);
        if (token.contains('"'))
            return QStringLiteral("a double quote stands inside an item without quotes");
        while (!token.isEmpty() && isBlank(token.back()))
            token.chop(1);
        pos_ = end;
        endItem();
        if (token.isEmpty())
            slot = Variant();
        else if (token.compare("#TRUE#", Qt::CaseInsensitive) == 0)
            slot = Variant(true);
        else if (token.compare("#FALSE#", Qt::CaseInsensitive) == 0)
            slot = Variant(false);
        else if (const auto number = plainNumber(token)) {
            if (!std::isfinite(*number))
                return QStringLiteral("a number is too large");
            slot = Variant(*number);
        } else
            slot = Variant(DecodeWindows1252(token));
        return std::nullopt;
    }

    // The file ends right after a comma: its last item is missing.
    bool endedAfterComma() const { return endedAfterComma_; }

private:
    // Passes the comma or the line end that closes an item.
    void endItem()
    {
        afterComma_ = false;
        if (pos_ >= b_.size())
            return;
        if (b_[pos_] == ',') {
            ++pos_;
            afterComma_ = true;
        } else if (b_[pos_] == '\r') {
            ++pos_;
            if (pos_ < b_.size() && b_[pos_] == '\n')
                ++pos_;
        } else if (b_[pos_] == '\n')
            ++pos_;
    }

    QByteArrayView b_;
    qsizetype pos_ = 0;
    bool afterComma_ = false;
    bool endedAfterComma_ = false;
};

QString describe(const Variant& slot)
{
    if (slot.isBool())
        return slot.toBool() ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    if (slot.isText()) {
        // A long amount is cut where the reader can see it is.
        const QString text = slot.toText();
        return text.size() <= 40 ? QStringLiteral("\"%1\"").arg(text) : QStringLiteral("\"%1...\"").arg(text.left(40));
    }
    return slot.toText();
}

// The income, pension and business windows add their amounts into totals
// and gross incomes, and an early file's gross incomes become the wages: a
// file whose amounts together pass the single range would show "Inf" there.
// Older files' private pensions are added as the opening adds them. The
// income windows' totals, a later file's gross incomes, and a business box
// beside its dialog's incomes (selfRepeats, by party and column) are worked
// out again on opening from the amounts they repeat: counted too, a case
// saved with wages past a third of the range, or a business past half of
// it, would not open again.
std::optional<double> amountOf(const CaseField& f, const Variant& slot, bool earlyFile, const bool (&selfRepeats)[2][2])
{
    if (f.kind == FieldKind::Legacy) {
        if (f.number > 131)
            return std::nullopt;
        QString text = SlotText(slot);
        RemoveCurrencyChars(text);
        return Val(text);
    }
    if (f.kind != FieldKind::Text)
        return std::nullopt;
    const QLatin1String window(f.window), control(f.control);
    // The parenting-time boxes too: their nights and shares go to the order
    // sheets as read, where a number past the range showed "Inf".
    const bool amounts = window == QLatin1String("Form12") || window == QLatin1String("Form13")
        || window == QLatin1String("Form16")
        || window == QLatin1String("Form24") || window == QLatin1String("Form25")
        || window == QLatin1String("Form26") || window == QLatin1String("Form27");
    const bool gross = control == QLatin1String("ClaimGrossInc") || control == QLatin1String("PayGrossInc");
    if (!amounts && !(gross && earlyFile))
        return std::nullopt;
    if (control == QLatin1String("ClaimTotal") || control == QLatin1String("PayerTotal"))
        return std::nullopt;
    const bool self = control == QLatin1String("ClaimSelf") || control == QLatin1String("PayerSelf");
    if (self && f.index >= 0 && selfRepeats[window == QLatin1String("Form13") ? 1 : 0][f.index])
        return std::nullopt;
    if (slot.isNumber())
        return slot.toDouble();
    double value = 0;
    if (ReadEntryValue(SlotText(slot), value))
        return value;
    return std::nullopt;
}

// A business's W-2 wages and assets: no income, and nothing adds them to
// the incomes or to each other.
bool businessNonIncome(const CaseField& f)
{
    const QLatin1String window(f.window), control(f.control);
    return (window == QLatin1String("Form26") || window == QLatin1String("Form27")) && control.size() > 1
        && (control.sliced(1) == QLatin1String("W2") || control.sliced(1) == QLatin1String("Cap"));
}

// Whether a business dialog's column holds an income, which the income
// window's business box then repeats: opening gives the box the dialog's
// total. Without one, the box's own amount is the business income.
bool dialogHoldsIncome(const Slots& fields, int party, int column)
{
    const QLatin1String dialog(party == 0 ? "Form26" : "Form27");
    for (const CaseField& f : CaseFields()) {
        if (f.kind != FieldKind::Text || f.index != column || QLatin1String(f.window) != dialog)
            continue;
        if (businessNonIncome(f))
            continue;
        const Variant& slot = fields[f.number - 1];
        double value = 0;
        if (slot.isNumber() ? slot.toDouble() != 0 : ReadEntryValue(SlotText(slot), value) && value != 0)
            return true;
    }
    return false;
}

void appendQuoted(QByteArray& out, const QString& text)
{
    out.append('"');
    // After the code page, which may bring one in for a wide form of it.
    out.append(EncodeWindows1252(text).replace('"', '\''));
    out.append('"');
}

void appendTruth(QByteArray& out, bool value) { out.append(value ? "#TRUE#" : "#FALSE#"); }

} // namespace

QString SlotText(const Variant& slot) { return slot.toText(); }

std::optional<bool> SlotOption(const Variant& slot)
{
    if (slot.isEmpty())
        return false;
    if (slot.isBool())
        return slot.toBool();
    if (slot.isNumber())
        return slot.toDouble() != 0;
    const QString text = slot.toText().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    double value = 0;
    if (ReadNumeric(text, value))
        return value != 0;
    return std::nullopt;
}

std::optional<int> SlotCheck(const Variant& slot)
{
    double value = 0;
    if (slot.isText()) {
        if (!ReadNumeric(slot.toText(), value))
            return std::nullopt;
    } else
        value = slot.toDouble(); // empty 0, #TRUE# -1, #FALSE# 0
    const int whole = CIntHalfEven(value);
    if (whole < 0 || whole > 2)
        return std::nullopt;
    return whole;
}

std::variant<CaseItems, CaseRefusal> ParseCaseItems(QByteArrayView bytes)
{
    CaseItems items;
    Reader reader(bytes);
    const auto& statements = Statements();
    for (int s = 0; s < StatementCount; ++s) {
        // The first statement is always read; a later one only while the file
        // has not ended.
        if (s > 0 && reader.ended())
            break;
        const StatementRange range = statements[s];
        for (int f = range.first; f <= range.last; ++f) {
            if (auto reason = reader.item(items.fields[f - 1])) {
                if (reason->contains(QLatin1String("%1")))
                    *reason = reason->arg(QStringLiteral("%1-%2").arg(range.first).arg(range.last));
                return CaseRefusal { f, *reason };
            }
        }
        items.fieldsRead = range.last;
        if (s >= 2 && s <= 5)
            items.shortFile = 0;
    }
    // Every release ends its record with a line end. A file that stops right
    // after a comma, or right after an item short of the last field, is a
    // copy cut short at a statement's end, not an older layout: read as one,
    // the rest of the case would be emptied without a word.
    const char last = bytes.isEmpty() ? '\n' : bytes.back();
    const bool bare = !isLineEnd(last) && !isBlank(last) && !isEndMark(last);
    if (bare && (reader.endedAfterComma() || items.fieldsRead < FieldCount))
        return CaseRefusal { items.fieldsRead,
            QStringLiteral("the file ends there without the line end that closes every case record, as a copy cut short leaves it") };
    return items;
}

Variant DesignValue(const CaseField& f)
{
    switch (f.kind) {
    case FieldKind::Option:
        return false;
    case FieldKind::Check:
        return (f.flags & AsInNewCase) ? 1 : 0;
    default:
        return f.text ? QString::fromUtf8(f.text) : QString();
    }
}

std::variant<CaseRecord, CaseRefusal> CheckCaseItems(const CaseItems& items)
{
    CaseRecord record { items, items.fields };
    bool selfRepeats[2][2];
    for (int party = 0; party < 2; ++party)
        for (int column = 0; column < 2; ++column)
            selfRepeats[party][column] = dialogHoldsIncome(items.fields, party, column);
    double amounts = 0;
    for (const CaseField& f : CaseFields()) {
        Variant& value = record.values[f.number - 1];
        const Variant slot = value;
        if (f.flags & NotRead)
            continue;
        if (const auto amount = amountOf(f, slot, items.shortFile == 1, selfRepeats)) {
            // A W-2 wages or assets entry need only fit on its own, as the
            // business dialog takes it.
            const bool apart = businessNonIncome(f);
            if (!apart)
                amounts += std::fabs(*amount);
            if (!FitsSingle(apart ? *amount : amounts))
                return CaseRefusal { f.number,
                    QStringLiteral("%1 takes the amounts past the largest the case can hold").arg(describe(slot)) };
        }
        switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Combo:
        case FieldKind::Font:
        case FieldKind::Setting:
            value = Variant(SlotText(slot));
            break;
        case FieldKind::Option:
            if (const auto option = SlotOption(slot))
                value = Variant(*option);
            else
                return CaseRefusal { f.number, QStringLiteral("%1 is not a truth value").arg(describe(slot)) };
            break;
        case FieldKind::Check:
            if (const auto check = SlotCheck(slot))
                value = Variant(*check);
            else
                return CaseRefusal { f.number,
                    QStringLiteral("%1 is not a check box value (0, 1 or 2)").arg(describe(slot)) };
            break;
        default:
            break; // the spares and the legacy fields take anything
        }
    }
    // The boxes of later releases start as in a new case.
    for (const CaseField& f : CaseFields())
        if (f.number > items.fieldsRead && (f.flags & AsInNewCase))
            record.values[f.number - 1] = DesignValue(f);
    // A file from before the other party's own state list: the other party
    // takes the state of the one list it holds, not "no state" and no tax.
    if (items.fieldsRead < 42)
        record.values[41] = record.values[38];
    // An early file makes the preparer counsel for the plaintiff.
    if (items.fieldsRead < 434) {
        record.values[433] = Variant(QStringLiteral("False"));
        record.values[434] = Variant(QStringLiteral("True"));
    }
    return record;
}

std::variant<CaseRecord, CaseRefusal> ReadCaseRecord(QByteArrayView bytes)
{
    auto parsed = ParseCaseItems(bytes);
    if (auto* refusal = std::get_if<CaseRefusal>(&parsed))
        return *refusal;
    return CheckCaseItems(std::get<CaseItems>(parsed));
}

QByteArray WriteCaseRecord(const Slots& values)
{
    QByteArray out;
    out.reserve(8 * 1024);
    for (const CaseField& f : CaseFields()) {
        if (f.number > 1)
            out.append(',');
        const Variant& v = values[f.number - 1];
        switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Combo:
        case FieldKind::Font:
        case FieldKind::Setting:
            appendQuoted(out, v.toText());
            break;
        case FieldKind::Option:
            appendTruth(out, v.toBool());
            break;
        case FieldKind::Check:
            out.append(QByteArray::number(CIntHalfEven(v.toDouble())));
            break;
        case FieldKind::Empty:
            if ((f.flags & TrueWhenSelected) && v.isBool() && v.toBool())
                appendTruth(out, true);
            break;
        case FieldKind::Blank:
        case FieldKind::Legacy:
            out.append("\"\"");
            break;
        case FieldKind::Fixed:
            appendQuoted(out, QString::fromLatin1(f.text));
            break;
        }
    }
    out.append("\r\n");
    return out;
}

QByteArray EncodeCaseItems(const CaseItems& items)
{
    QByteArray out;
    for (int i = 0; i < items.fieldsRead; ++i) {
        if (i > 0)
            out.append(',');
        const Variant& v = items.fields[i];
        if (v.isText())
            appendQuoted(out, v.toText());
        else if (v.isBool())
            appendTruth(out, v.toBool());
        else if (v.isNumber())
            out.append(QByteArray::number(v.toDouble(), 'g', 17));
    }
    // A line ending in a comma would read as a file that ended before its last
    // statement; a blank keeps that statement read.
    if (items.fieldsRead > 1 && out.endsWith(','))
        out.append(' ');
    out.append("\r\n");
    return out;
}

} // namespace casefile
