#include "common/Numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

double RoundDollars(double value)
{
    // Halves away from zero, in double precision.
    return value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
}

Variant RoundDollars(const Variant& value)
{
    return Variant(RoundDollars(value.toDouble()));
}

double Val(const QString& text)
{
    // The old runtime's Val: blanks, tabs and line feeds are skipped anywhere,
    // reading stops at the first character that cannot continue the number.
    std::string digits;
    bool seenDigit = false, seenPoint = false, seenExp = false;
    int i = 0;
    const int n = text.size();
    auto skip = [&]() { while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r')) ++i; };
    skip();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) { digits += char(text[i].unicode()); ++i; }
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
        if (c.unicode() >= '0' && c.unicode() <= '9') { digits += char(c.unicode()); seenDigit = true; continue; }
        if (c == u'.' && !seenPoint && !seenExp) { digits += '.'; seenPoint = true; continue; }
        if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && seenDigit && !seenExp) {
            int j = i + 1;
            while (j < n && text[j] == u' ') ++j;
            if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
            while (j < n && text[j] == u' ') ++j;
            if (j < n && text[j].isDigit()) {
                digits += 'e';
                seenExp = true;
                ++i;
                while (i < n && text[i] == u' ') ++i;
                if (text[i] == u'+' || text[i] == u'-') digits += char(text[i].unicode());
                else --i;
                continue;
            }
        }
        break;
    }
    if (!seenDigit) return 0.0;
    return std::strtod(digits.c_str(), nullptr);
}
