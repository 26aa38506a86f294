/*
 * Each conversion tests which kind of value is held; the empty one matches no test and falls
 * through to the last return.
 */
#include "common/Variant.h"
#include "common/Numbers.h"

double Variant::toDouble() const
{
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto b = std::get_if<bool>(&v_)) return *b ? -1.0 : 0.0;
    if (auto s = std::get_if<QString>(&v_)) {
        double value = 0.0;
        return ReadNumeric(*s, value) ? value : Val(*s);
    }
    return 0.0;
}

QString Variant::toText() const
{
    // Narrowed back to float first: 0.1 held as a single would otherwise show as
    // 0.100000001490116.
    if (auto d = std::get_if<double>(&v_)) return single_ ? NumberText(static_cast<float>(*d)) : NumberText(*d);
    if (auto b = std::get_if<bool>(&v_)) return *b ? QStringLiteral("True") : QStringLiteral("False");
    if (auto s = std::get_if<QString>(&v_)) return *s;
    return QString();
}

bool Variant::toBool() const
{
    if (auto b = std::get_if<bool>(&v_)) return *b;
    if (auto s = std::get_if<QString>(&v_)) {
        if (s->trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
        if (s->trimmed().compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    }
    // Numbers, empty and other texts count by their numeric value: "0" is false, "12abc" true.
    return toDouble() != 0.0;
}
