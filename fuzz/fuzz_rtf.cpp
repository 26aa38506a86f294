// The rich-text reader on arbitrary bytes, as a file in the program's folder
// may hold. Besides the sanitizers' checks (a deep nesting, a \bin or a \'
// at the end, a count of skipped characters past the text): every span has
// text, neighbours differ in style, a size is a size, and no byte yields more
// than one character.
#include "reports/RtfReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
void check(bool ok)
{
    if (!ok) std::abort();
}

bool sameStyle(const RtfSpan& a, const RtfSpan& b)
{
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.pointSize == b.pointSize
        && a.keepNext == b.keepNext;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)IsReadableText(bytes);
    const std::vector<RtfSpan> spans = ReadRtf(bytes);
    qsizetype chars = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        const RtfSpan& s = spans[i];
        check(!s.text.isEmpty());
        check(std::isfinite(s.pointSize) && s.pointSize > 0);
        if (i > 0)
            check(!sameStyle(spans[i - 1], s));
        chars += s.text.size();
    }
    check(chars <= bytes.size());
    return 0;
}
