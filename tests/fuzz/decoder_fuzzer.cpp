// The first byte picks a record and the rest is the reply. Whatever decodes must survive being logged, and must
// come back the same from its own bytes.
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "server/records/codec.h"
#include "server/records/records.h"

namespace {

using namespace MessagePack;

template <class Record>
void Check(std::string_view body) {
    Shared<Record> record;
    try {
        record = Deserialize<Record>(body);
    } catch (const DecodeError&) {
        return;
    }
    if (record && ToJson(*record).empty()) std::abort();
    const std::string bytes = Serialize(record);
    if (Serialize(Deserialize<Record>(bytes)) != bytes) std::abort();
}

#define CHECK_OF(Record) Check<Record>,
constexpr void (*kChecks[])(std::string_view) = {FOR_EACH_RECORD(CHECK_OF)};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) kChecks[data[0] % std::size(kChecks)]({reinterpret_cast<const char*>(data) + 1, size - 1});
    return 0;
}
