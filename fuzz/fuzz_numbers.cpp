// The number module on arbitrary texts: the readers, the cleaner and the
// display patterns. Besides the sanitizers' checks, a read value is always
// finite, the two readers agree, and a pattern's text holds nothing but
// digits, signs, separators and the pattern's own characters.
#include "common/Numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
void check(bool ok)
{
    if (!ok) std::abort();
}

void readers(const QString& text)
{
    double value = 0;
    const bool numeric = ReadNumeric(text, value);
    check(numeric == IsNumeric(text));
    if (numeric) check(std::isfinite(value));
    check(std::isfinite(Val(text)));
    check(std::isfinite(EntryValue(text)));
    double entry = 12345;
    if (ReadEntryValue(text, entry)) check(std::isfinite(entry));
    else check(entry == 12345);
    QString cleaned = text;
    RemoveCurrencyChars(cleaned);
    check(cleaned.size() == text.size());
    (void)StripChars(text, QStringLiteral("$, "));
}

void pattern(double value, const QString& pattern)
{
    const QString out = FormatNumber(value, pattern);
    if (!std::isfinite(value)) return;
    for (const QChar c : out)
        check((c >= u'0' && c <= u'9') || c == u'-' || c == u',' || c == u'.' || pattern.contains(c));
    (void)NumberText(value);
    (void)NumberText(float(value));
    (void)StrText(value);
    (void)CIntHalfEven(value);
    (void)CLngHalfEven(value);
    (void)RoundDollars(value);
    (void)RoundHalfEven(value, int(out.size() % 12));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) return 0;
    // The whole input as a text, read every way.
    readers(QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Eight bytes as a value (any bit pattern), the rest as a pattern, and
    // the value also read from the pattern's text.
    if (size >= 8) {
        double value;
        std::memcpy(&value, data, 8);
        const QString rest = QString::fromLatin1(reinterpret_cast<const char*>(data + 8), qsizetype(size - 8));
        pattern(value, rest.left(64));
        double read = 0;
        if (ReadNumeric(rest, read)) pattern(read, QStringLiteral("##0.0%"));
    }
    return 0;
}
