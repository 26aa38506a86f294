#include "common/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isExponentMark(char16_t c) { return c == u'E' || c == u'e' || c == u'D' || c == u'd'; }

// Length of the text up to its first NUL: the cleaner pads with NULs.
int usedLength(const QString& text)
{
    const int nul = text.indexOf(QChar(0));
    return nul < 0 ? int(text.size()) : nul;
}

// Converts "[-]digits[.digits][e[-]digits]" without the locale (the C
// library's strtod would read "1.5" as 1 under a decimal-comma locale).
// Overflow yields false; underflow yields 0.
bool convert(const std::string& ascii, double& out)
{
    if (ascii.empty()) return false;
    double v = 0;
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves v untouched; tell overflow from underflow by the
        // decimal magnitude: whole-part digits plus the exponent. The
        // exponent saturates far beyond any double's range, so that a long
        // one neither overflows nor turns its sign.
        long long magnitude = 0;
        const char* p = first + (*first == '-');
        while (p < last && *p == '0') ++p;
        while (p < last && *p >= '0' && *p <= '9') { ++magnitude; ++p; }
        if (magnitude == 0) {
            if (p < last && *p == '.') ++p;
            while (p < last && *p == '0') { --magnitude; ++p; }
        }
        while (p < last && *p != 'e') ++p;
        if (p < last) {
            ++p;
            const bool negative = p < last && *p == '-';
            if (p < last && (*p == '-' || *p == '+')) ++p;
            constexpr long long limit = 1000000000LL;
            long long exponent = 0;
            for (; p < last && *p >= '0' && *p <= '9'; ++p)
                exponent = std::min(limit, exponent * 10 + (*p - '0'));
            magnitude += negative ? -exponent : exponent;
        }
        if (magnitude > 0) return false;
        out = 0.0;
        return true;
    }
    if (r.ec != std::errc() || !std::isfinite(v)) return false;
    out = v + 0.0; // no negative zero
    return true;
}

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// The whole text as one number, tolerating what IsNumeric tolerates.
bool readWhole(const QString& text, double& value)
{
    const int n = usedLength(text);
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    int i = 0;
    auto skipBlanks = [&] { while (i < n && isBlank(s[i])) ++i; };
    std::string ascii;
    skipBlanks();
    bool sign = false, dollar = false;
    while (i < n) {
        if (!sign && (s[i] == u'-' || s[i] == u'+')) {
            sign = true;
            if (s[i] == u'-') ascii += '-';
        } else if (!dollar && s[i] == u'$') {
            dollar = true;
        } else {
            break;
        }
        ++i;
        skipBlanks();
    }
    int digits = 0;
    for (; i < n; ++i) {
        if (isDigit(s[i])) { ascii += char(s[i]); ++digits; }
        else if (s[i] == u',' && digits > 0) continue;
        else break;
    }
    if (i < n && s[i] == u'.') {
        ascii += '.';
        for (++i; i < n && isDigit(s[i]); ++i) { ascii += char(s[i]); ++digits; }
    }
    if (digits == 0) return false;
    if (i < n && isExponentMark(s[i])) {
        ascii += 'e';
        ++i;
        if (i < n && (s[i] == u'-' || s[i] == u'+')) { if (s[i] == u'-') ascii += '-'; ++i; }
        int expDigits = 0;
        for (; i < n && isDigit(s[i]); ++i) { ascii += char(s[i]); ++expDigits; }
        if (expDigits == 0) return false;
    }
    skipBlanks();
    return i == n && convert(ascii, value);
}

// |value| to 15 significant digits (as the old runtime saw a double), then
// rounded half away from zero to `decimals` places. `whole` has no leading
// zeros (empty for a whole part of 0); `frac` has exactly `decimals` digits.
// `shift` moves the decimal point right by that many places first (a "%" of a
// value too large to multiply in range).
void roundedDigits(double value, int decimals, std::string& whole, std::string& frac, int shift = 0)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    *r.ptr = '\0';
    std::string mant(1, buf[0]);
    mant.append(buf + 2, 14);
    const int point = std::atoi(buf + 17) + 1 + shift; // digits of mant ahead of the point
    if (point <= 0) {
        whole.clear();
        frac = std::string(-point, '0') + mant;
    } else if (point >= int(mant.size())) {
        whole = mant + std::string(point - mant.size(), '0');
        frac.clear();
    } else {
        whole = mant.substr(0, point);
        frac = mant.substr(point);
    }
    bool carry = int(frac.size()) > decimals && frac[decimals] >= '5';
    frac.resize(decimals, '0');
    for (int i = decimals - 1; carry && i >= 0; --i) {
        if (frac[i] == '9') frac[i] = '0';
        else { ++frac[i]; carry = false; }
    }
    for (int i = int(whole.size()) - 1; carry && i >= 0; --i) {
        if (whole[i] == '9') whole[i] = '0';
        else { ++whole[i]; carry = false; }
    }
    if (carry) whole.insert(whole.begin(), '1');
    const auto nonZero = whole.find_first_not_of('0');
    whole.erase(0, nonZero == std::string::npos ? whole.size() : nonZero);
}

bool isPlaceholder(QChar c) { return c == u'#' || c == u'0'; }

template <typename T>
QString plainText(T value, int precision, int sciFrom)
{
    if (value == 0) return QStringLiteral("0");
    if (!std::isfinite(value)) return std::isnan(value) ? QStringLiteral("NaN") : value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    *r.ptr = '\0';
    const bool negative = buf[0] == '-';
    const char* m = buf + negative;
    std::string digits(1, m[0]);
    digits.append(m + 2, precision - 1);
    const int exp = std::atoi(m + 1 + precision + (precision > 1));
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string out = negative ? "-" : "";
    if (exp >= sciFrom || exp < -4) {
        out += digits[0];
        if (digits.size() > 1) out += '.' + digits.substr(1);
        out += exp < 0 ? "E-" : "E+";
        const std::string e = std::to_string(std::abs(exp));
        out += (e.size() < 2 ? "0" : "") + e;
    } else if (exp < 0) {
        out += "0." + std::string(-exp - 1, '0') + digits;
    } else {
        if (int(digits.size()) <= exp) digits.append(exp + 1 - digits.size(), '0');
        out += digits.substr(0, exp + 1);
        if (int(digits.size()) > exp + 1) out += '.' + digits.substr(exp + 1);
    }
    return QString::fromLatin1(out);
}

} // namespace

void RemoveCharsInPlace(QString& text, const QString& characters)
{
    // Same result as shifting left over each removed character: the kept
    // characters in order, then one NUL per removal.
    // Every amount box is read through here as a case opens: the few
    // characters are looked through in place, and text with none of them is
    // left as it is, not copied to be written.
    const auto removed = [&characters](QChar c) {
        return std::find(characters.cbegin(), characters.cend(), c) != characters.cend();
    };
    const qsizetype n = text.size();
    const qsizetype first = std::find_if(text.cbegin(), text.cend(), removed) - text.cbegin();
    if (first == n) return;
    qsizetype kept = first;
    QChar* s = text.data();
    for (qsizetype p = first + 1; p < n; ++p) {
        const QChar c = s[p];
        if (!removed(c)) s[kept++] = c;
    }
    for (qsizetype p = kept; p < n; ++p) s[p] = QChar(0);
}

// A PDF or a mail pastes its blanks in an amount as no-break or thin ones:
// they look like the blank and go as it does.
void RemoveCurrencyChars(QString& entry) { RemoveCharsInPlace(entry, QStringLiteral(" $,\u00A0\u2009\u202F")); }

void RemoveDollarsAndCommas(QString& text)
{
    RemoveCharsInPlace(text, QStringLiteral("$,"));
    // Pasted from a PDF or a mail, a blank in an amount may be a no-break or
    // thin one: it is read as the blank it looks like.
    for (QChar& c : text)
        if (c == u'\u00A0' || c == u'\u2009' || c == u'\u202F') c = u' ';
}

QString StripChars(QString text, const QString& characters)
{
    for (const QChar c : characters) text.remove(c, Qt::CaseSensitive);
    return text;
}

bool IsNumeric(const QString& text)
{
    double ignored;
    return readWhole(text, ignored);
}

bool ReadNumeric(const QString& text, double& value)
{
    return readWhole(text, value);
}

bool ReadPlainNumber(const QString& text, double& value)
{
    const QString used = text.left(usedLength(text));
    if (used.contains(u'$') || used.contains(u',')) return false;
    return readWhole(text, value);
}

double EntryValue(const QString& text)
{
    double value = 0;
    return ReadEntryValue(text, value) ? value : 0.0;
}

bool ReadEntryValue(const QString& text, double& value)
{
    QString cleaned = text;
    RemoveCurrencyChars(cleaned);
    double read = 0;
    if (!ReadNumeric(cleaned, read)) return false;
    value = read;
    return true;
}

bool FitsSingle(double value)
{
    return std::isfinite(static_cast<float>(value));
}

double RoundHalfEven(double value, int places)
{
    if (!std::isfinite(value)) return value;
    double scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const double scaled = value * scale;
    // The product's rounding error, exactly: a tie of the rounded product may
    // be no tie of the true one.
    const double error = std::fma(value, scale, -scaled);
    const double floor = std::floor(scaled);
    double whole;
    if (scaled - floor == 0.5 && error != 0) whole = error > 0 ? floor + 1 : floor;
    else whole = std::nearbyint(scaled);
    return whole / scale;
}

double Val(const QString& text)
{
    const int n = usedLength(text);
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    int i = 0;
    // The next character that counts: blanks, tabs and line feeds are skipped
    // anywhere (a carriage return is not).
    auto peek = [&]() -> char16_t {
        while (i < n && (s[i] == u' ' || s[i] == u'\t' || s[i] == u'\n')) ++i;
        return i < n ? s[i] : u'\0';
    };
    std::string ascii;
    char16_t c = peek();
    if (c == u'-' || c == u'+') {
        if (c == u'-') ascii += '-';
        ++i;
    }
    int digits = 0;
    for (c = peek(); isDigit(c); c = peek(), ++digits) { ascii += char(c); ++i; }
    if (c == u'.') {
        ascii += '.';
        ++i;
        for (c = peek(); isDigit(c); c = peek(), ++digits) { ascii += char(c); ++i; }
    }
    if (digits == 0) return 0.0;
    if (isExponentMark(c)) {
        const int mark = i;
        ++i;
        std::string exponent = "e";
        c = peek();
        if (c == u'-' || c == u'+') {
            if (c == u'-') exponent += '-';
            ++i;
            c = peek();
        }
        if (isDigit(c)) {
            for (; isDigit(c); c = peek()) { exponent += char(c); ++i; }
            ascii += exponent;
        } else {
            i = mark; // "1E" alone: the mark ends the number
        }
    }
    double value = 0.0;
    return convert(ascii, value) ? value : 0.0; // out of range reads as 0
}

int16_t CIntHalfEven(double value)
{
    const int32_t v = CLngHalfEven(value);
    if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(v);
}

int32_t CLngHalfEven(double value)
{
    if (std::isnan(value)) return 0;
    // Explicit rather than rint(), which follows whatever rounding mode is set.
    double r = std::floor(value);
    const double rest = value - r;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

double RoundDollars(double value)
{
    // Halves away from zero, in double precision; + 0.0 drops a negative zero.
    return (value < 0 ? -std::floor(0.5 - value) : std::floor(value + 0.5)) + 0.0;
}

Variant RoundDollars(const Variant& value)
{
    return Variant(RoundDollars(value.toDouble()));
}

QString FormatNumber(double value, const QString& pattern)
{
    if (!std::isfinite(value)) return std::isnan(value) ? QStringLiteral("NaN") : value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");

    const qsizetype size = pattern.size();
    const qsizetype dot = pattern.indexOf(u'.');
    const qsizetype intEnd = dot < 0 ? size : dot;
    int places = 0, firstZero = -1, decimals = 0, lastZero = -1, percents = 0;
    bool group = false;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = pattern[i];
        if (c == u'%') ++percents;
        if (i < intEnd) {
            if (isPlaceholder(c)) {
                if (c == u'0' && firstZero < 0) firstZero = places;
                ++places;
            } else if (c == u',' && places > 0) {
                group = true;
            }
        } else if (i > dot && isPlaceholder(c)) {
            if (c == u'0') lastZero = decimals;
            ++decimals;
        }
    }

    double scaled = value;
    for (int p = 0; p < percents; ++p) scaled *= 100.0;
    std::string whole, frac;
    // A product past the double range is written from the value's own digits
    // with the point moved: the same digits, never a text of an infinity.
    if (std::isfinite(scaled)) roundedDigits(scaled, decimals, whole, frac);
    else roundedDigits(value, decimals, whole, frac, int(std::min<long long>(2LL * percents, 100000)));
    const int minWhole = firstZero < 0 ? 0 : places - firstZero;
    if (int(whole.size()) < minWhole) whole.insert(0, minWhole - whole.size(), '0');
    // Trailing "#" decimals drop zeros; everything up to the last "0" stays.
    while (int(frac.size()) > lastZero + 1 && frac.back() == '0') frac.pop_back();

    QString out;
    out.reserve(size + int(whole.size()) + 8);
    // The old runtime signs by the value, not by the digits shown: -0.4 with
    // "$###,##0" gives "-$0".
    if (value < 0) out += u'-';
    const int len = int(whole.size());
    const int offset = len - places; // > 0: the first placeholder takes the extra digits
    auto emitDigit = [&](int idx) {
        out += QLatin1Char(whole[idx]);
        const int fromRight = len - 1 - idx;
        if (group && fromRight > 0 && fromRight % 3 == 0) out += u',';
    };
    int placeholder = 0;
    for (qsizetype i = 0; i < intEnd; ++i) {
        const QChar c = pattern[i];
        if (isPlaceholder(c)) {
            const int to = placeholder + offset;
            for (int idx = placeholder == 0 ? 0 : to; idx <= to; ++idx)
                if (idx >= 0) emitDigit(idx);
            ++placeholder;
        } else if (!(c == u',' && placeholder > 0)) {
            out += c;
        }
    }
    if (places == 0) out += QLatin1String(whole.data(), len); // no place for the whole part: it goes ahead of the point
    if (dot >= 0) {
        out += u'.'; // kept even with no decimals shown: "#.###" of 0 gives "."
        int d = 0;
        for (qsizetype i = dot + 1; i < size; ++i) {
            const QChar c = pattern[i];
            if (isPlaceholder(c)) {
                if (d < int(frac.size())) out += QLatin1Char(frac[d]);
                ++d;
            } else if (c != u',') {
                out += c;
            }
        }
    }
    return out;
}

QString FormatNumberUnsignedZero(double value, const QString& pattern)
{
    const QString zero = FormatNumber(0, pattern);
    return value < 0 && FormatNumber(-value, pattern) == zero ? zero : FormatNumber(value, pattern);
}

QString FormatDollars(double value)
{
    return FormatNumber(value, QStringLiteral("$###,##0"));
}

QString NumberText(double value) { return plainText(value, 15, 15); }
QString NumberText(float value) { return plainText(value, 7, 7); }

QString StrText(double value) { return value < 0 ? NumberText(value) : u' ' + NumberText(value); }
QString StrText(float value) { return value < 0 ? NumberText(value) : u' ' + NumberText(value); }

QString StrValue(double value)
{
    QString text = StrText(value);
    // " 0.75" and "-0.75" lose the zero; "0" itself and " 1E-05" keep theirs.
    if (text.size() > 2 && text[1] == u'0' && text[2] == u'.') text.remove(1, 1);
    return text;
}
