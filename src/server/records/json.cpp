/*
 * Turns a record into JSON text with its secrets masked. ToJson runs a JsonWriter, which visits
 * the members listed in WIRE_MEMBERS, takes each key from the matching place in kWireNames and
 * recurses through nested records and lists into one growing string. Members outside that list do
 * not appear.
 */
#include <nlohmann/json.hpp>

#include "core/strings.h"
#include "server/records/records.h"
#include "server/records/wire.h"

namespace MessagePack {
namespace {

class JsonWriter {
public:
    void Write(bool value) { json += value ? "true" : "false"; }
    void Write(int value) { Write(std::int64_t{value}); }
    void Write(std::int64_t value) { json += std::to_string(value); }
    void Write(float value) { json += nlohmann::json(value).dump(); }
    void Write(const RecordText& value) { value.IsAbsent() ? WriteNull() : WriteQuoted(value); }
    void Write(DateTime value) { WriteQuoted(value.ToString()); }
    void Write(const BigInt& value) { json += value.ToString(); }
    void Write(Enum auto value) { Write(static_cast<int>(value)); }

    void Write(const Record auto& record) {
        std::string_view names = record.kWireNames;
        json += '{';
        record.VisitWire([&](const auto&... members) { (WriteMember(names, members), ...); });
        // Each member leaves a comma behind it; this turns the last one into the closing brace.
        json.back() = '}';
    }
    template <class T>
    void Write(const Shared<T>& record) {
        record ? Write(*record) : WriteNull();
    }
    template <class T>
    void Write(const RecordList<T>& list) {
        if (list.IsAbsent()) return WriteNull();
        json += '[';
        for (const Shared<T>& entry : list) {
            // Compares addresses, because == would also hold for a later entry that refers to the
            // front record.
            if (&entry != &list.front()) json += ',';
            Write(entry);
        }
        json += ']';
    }

    std::string json;

private:
    template <class T>
    void WriteMember(std::string_view& names, const T& member) {
        // The key has to be written first, as that also advances names. A secret is masked
        // whatever its type, even when absent.
        IsSecret(WriteNextName(names)) ? WriteQuoted(kMask) : Write(member);
        json += ',';
    }

    std::string_view WriteNextName(std::string_view& names) {
        const std::string_view listed = names.substr(0, names.find(','));
        names.remove_prefix(std::min(listed.size() + 1, names.size()));
        const std::string_view name = Trim(listed);
        json.append("\"").append(name).append("\":");
        return name;
    }

    void WriteNull() { json += "null"; }
    void WriteQuoted(std::string_view text) {
        // Replaces invalid UTF-8, on which the default handler would throw.
        json += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace

// Case matters, and the first two must match whole: receipt_id stays readable, while user_password
// is masked.
bool IsSecret(std::string_view name) {
    return name == "generate_id" || name == "receipt" || name.find("password") != std::string_view::npos;
}

template <class Record>
std::string ToJson(const Record& record) {
    JsonWriter writer;
    writer.Write(record);
    return std::move(writer.json);
}

// The template's body is visible in this file alone, so a record left out of FOR_EACH_RECORD fails
// to link elsewhere.
#define INSTANTIATE(Record) template std::string ToJson(const Record&);
FOR_EACH_RECORD(INSTANTIATE)

}  // namespace MessagePack
