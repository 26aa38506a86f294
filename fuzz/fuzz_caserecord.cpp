// The case record's reading on arbitrary bytes: splitting into slots, the
// check of every slot against its kind, and the code page. Besides the
// sanitizers' checks: every byte reads back as itself; a file whose items
// are read writes back to items that read the same; and a file that passes
// the check passes it again from its written items, with the same values.
#include "casefile/CaseRecord.h"
#include "casefile/Windows1252.h"

#include <cstdint>
#include <cstdlib>

using namespace casefile;

namespace {
void check(bool ok)
{
    if (!ok) std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(EncodeWindows1252(DecodeWindows1252(bytes)) == bytes);

    const auto parsed = ParseCaseItems(bytes);
    const auto* items = std::get_if<CaseItems>(&parsed);
    if (!items) {
        const auto& refusal = std::get<CaseRefusal>(parsed);
        check(refusal.field >= 1 && refusal.field <= FieldCount && !refusal.reason.isEmpty());
        return 0;
    }
    const QByteArray again = EncodeCaseItems(*items);
    const auto reparsed = ParseCaseItems(again);
    const auto* same = std::get_if<CaseItems>(&reparsed);
    check(same != nullptr);
    check(same->fieldsRead == items->fieldsRead && same->shortFile == items->shortFile);
    check(same->fields == items->fields);

    const auto checked = CheckCaseItems(*items);
    const auto rechecked = CheckCaseItems(*same);
    check(checked.index() == rechecked.index());
    if (const auto* record = std::get_if<CaseRecord>(&checked)) {
        check(std::get<CaseRecord>(rechecked).values == record->values);
        // A checked record written by the writer reads as a whole record.
        const auto written = ReadCaseRecord(WriteCaseRecord(record->values));
        check(std::holds_alternative<CaseRecord>(written));
    } else {
        check(std::get<CaseRefusal>(checked).field == std::get<CaseRefusal>(rechecked).field);
    }
    return 0;
}
