#pragma once
// The case file's code page. Every byte reads as one character and back:
// the five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) read as the control characters of the same number. A character
// outside the code page is written as the nearest one it has (the letter
// without the mark it cannot show), "?" where none is near.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace casefile {

QString DecodeWindows1252(QByteArrayView bytes);
QByteArray EncodeWindows1252(QStringView text);
// Whether bytes hold letters beyond ASCII, every one of them written as
// UTF-8 writes it.
bool IsUtf8BeyondAscii(QByteArrayView bytes);
// Whether the code page has every character of a text.
bool InWindows1252(QStringView text);
// The text of bytes saved again as UTF-16 ("Unicode", as Windows editors
// offer): read in the order of their byte-order mark, or, without one, in
// the order their zero bytes show; nothing for bytes of another encoding.
std::optional<QString> DecodeUtf16(QByteArrayView bytes);

} // namespace casefile
