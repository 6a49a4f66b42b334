/*
 * Defines Serialize and Deserialize and instantiates both for each record in FOR_EACH_RECORD.
 * Other sources see just the declarations, so using a record that is not in that list fails at
 * link time.
 */
#include "server/records/codec.h"

#include "server/records/records.h"
#include "server/records/wire.h"

namespace MessagePack {

template <class Record>
std::string Serialize(const Record& record) {
    Writer writer;
    writer.Write(record);
    return std::move(writer.bytes);
}

template <class Record>
Shared<Record> Deserialize(std::string_view body) {
    Shared<Record> record;
    Reader(body).Read(record);
    return record;
}

#define INSTANTIATE(Record)                        \
    template std::string Serialize(const Record&); \
    template Shared<Record> Deserialize(std::string_view);
FOR_EACH_RECORD(INSTANTIATE)

}  // namespace MessagePack
