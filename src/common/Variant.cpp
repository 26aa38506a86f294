#include "common/Variant.h"
#include "common/Numbers.h"

double Variant::toDouble() const
{
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto b = std::get_if<bool>(&v_)) return *b ? -1.0 : 0.0;
    if (auto s = std::get_if<QString>(&v_)) return Val(*s);
    return 0.0;
}

QString Variant::toText() const
{
    if (auto d = std::get_if<double>(&v_)) return QString::number(*d, 'g', 15);
    if (auto b = std::get_if<bool>(&v_)) return *b ? QStringLiteral("True") : QStringLiteral("False");
    if (auto s = std::get_if<QString>(&v_)) return *s;
    return QString();
}

bool Variant::toBool() const
{
    if (auto b = std::get_if<bool>(&v_)) return *b;
    if (auto s = std::get_if<QString>(&v_)) return s->compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || Val(*s) != 0;
    return toDouble() != 0.0;
}
