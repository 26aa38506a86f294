#include "casefile/Windows1252.h"

#include <QStringDecoder>

#include <algorithm>

#include <array>
#include <optional>
#include <utility>

namespace casefile {
namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// The byte of a character of the code page; nothing for any other.
std::optional<char> byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return std::nullopt;
}

// Letters that carry their mark in their shape, so that no decomposition
// takes it off, and dashes the code page lacks. The apostrophes written as
// letters (the okina of a Hawaiian name, the apostrophe of a transliterated
// Ukrainian or Arabic name) are the code page's quotation marks or its
// plain apostrophe, which look the same.
constexpr std::pair<char16_t, char> kPlain[] = {
    { 0x0141, 'L' }, { 0x0142, 'l' }, { 0x0110, 'D' }, { 0x0111, 'd' }, { 0x0126, 'H' }, { 0x0127, 'h' },
    { 0x0131, 'i' }, { 0x0166, 'T' }, { 0x0167, 't' }, { 0x0181, 'B' }, { 0x0180, 'b' }, { 0x01B5, 'Z' },
    { 0x01B6, 'z' }, { 0x0248, 'J' }, { 0x0249, 'j' }, { 0x2010, '-' }, { 0x2011, '-' }, { 0x2012, '-' },
    { 0x2015, '-' }, { 0x2212, '-' }, { 0x02BC, '\x92' }, { 0x02BE, '\x92' }, { 0x02BB, '\x91' },
    { 0x02BF, '\x91' }, { 0x02B9, '\'' }, { 0x2032, '\'' },
};

// A character outside the code page as the nearest the code page has: the
// letter with as many of its marks as the code page shows ("\u00ea" for a
// Vietnamese e with circumflex and tilde, "a" for a Polish a with ogonek),
// a compatibility form in its plain letters, and "?" where nothing is near.
void appendNearest(QByteArray& bytes, QStringView c)
{
    // A mark that shows nothing (a zero-width space or joiner, a direction
    // or byte-order mark, as pasted from a web page or a mail) is nothing.
    const char32_t code = c.size() == 2 ? QChar::surrogateToUcs4(c[0], c[1]) : c[0].unicode();
    if (QChar::category(code) == QChar::Other_Format)
        return;
    if (c.size() == 1)
        for (const auto& [from, to] : kPlain)
            if (c[0] == from) {
                bytes.append(to);
                return;
            }
    const QString marked = c.toString().normalized(QString::NormalizationForm_D);
    for (qsizetype k = marked.size() - 1; k >= 1; --k) {
        const QString fewer = marked.left(k).normalized(QString::NormalizationForm_C);
        if (fewer.size() == 1)
            if (const auto b = byteOf(fewer[0].unicode())) {
                bytes.append(*b);
                return;
            }
    }
    // A mark left alone belongs to the letter before it, already written.
    QByteArray near;
    for (const QChar d : c.toString().normalized(QString::NormalizationForm_KD)) {
        if (d.category() == QChar::Mark_NonSpacing)
            continue;
        const auto b = byteOf(d.unicode());
        if (!b) {
            bytes.append('?');
            return;
        }
        near.append(*b);
    }
    bytes.append(near);
}

} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray EncodeWindows1252(QStringView text)
{
    // A letter typed as a base and a mark ("e" and an acute, as some systems
    // paste it) is the code page's one letter.
    QString composed;
    for (const QChar c : text)
        if (!byteOf(c.unicode())) {
            composed = text.toString().normalized(QString::NormalizationForm_C);
            text = composed;
            break;
        }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const auto b = byteOf(text[i].unicode())) {
            bytes.append(*b);
            continue;
        }
        // A character beyond the 16-bit plane is taken whole.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        appendNearest(bytes, text.sliced(i, n));
        i += n - 1;
    }
    return bytes;
}

bool InWindows1252(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return byteOf(c.unicode()).has_value(); });
}

bool IsUtf8BeyondAscii(QByteArrayView bytes)
{
    bool beyond = false;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto b = uchar(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The lead byte tells how many follow, and which first ones would
        // write a letter too long or past the last.
        qsizetype n = 0;
        uchar low = 0x80, high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) n = 1;
        else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            if (b == 0xE0) low = 0xA0;
            else if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            if (b == 0xF0) low = 0x90;
            else if (b == 0xF4) high = 0x8F;
        } else
            return false;
        if (i + n >= bytes.size()) return false;
        for (qsizetype k = 1; k <= n; ++k) {
            const auto c = uchar(bytes[i + k]);
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
        }
        beyond = true;
        i += n + 1;
    }
    return beyond;
}

std::optional<QString> DecodeUtf16(QByteArrayView bytes)
{
    const bool little = bytes.startsWith("\xFF\xFE"), big = bytes.startsWith("\xFE\xFF");
    if (little || big) {
        QStringDecoder wide(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return QString(wide(bytes.sliced(2)));
    }
    // Without its mark: the high byte of nearly every character is zero, on
    // one side only. Zeros on both sides (a file padded with them after a
    // crash) are no such text.
    if (!bytes.contains('\0') || bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype evenZeros = 0, oddZeros = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0')
            ++(i % 2 ? oddZeros : evenZeros);
    const qsizetype half = bytes.size() / 2;
    if (oddZeros * 10 >= half * 9 && evenZeros == 0)
        return QString(QStringDecoder(QStringConverter::Utf16LE)(bytes));
    if (evenZeros * 10 >= half * 9 && oddZeros == 0)
        return QString(QStringDecoder(QStringConverter::Utf16BE)(bytes));
    return std::nullopt;
}

} // namespace casefile
