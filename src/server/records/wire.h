// The byte form of each type that a record's member can have, on top of msgpack-cxx. Private to the codec, and to
// the server's storage, which keeps accounts in the same form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/big_int.h"
#include "core/date_time.h"
#include "server/records/codec.h"

namespace MessagePack {

template <class T>
concept Record = requires { T::kWireNames; };

template <class T>
concept Enum = std::is_enum_v<T>;

class Writer {
public:
    void Write(bool value);
    void Write(int value) { Write(std::int64_t{value}); }
    void Write(std::int64_t value);
    void Write(float value);
    void Write(const RecordText& value);
    void Write(DateTime value);
    void Write(const BigInt& value);
    void Write(Enum auto value) { Write(static_cast<int>(value)); }

    void Write(const Record auto& record) {
        record.VisitWire([this](const auto&... members) {
            WriteArrayHeader(sizeof...(members));
            (Write(members), ...);
        });
    }
    template <class T>
    void Write(const Shared<T>& record) {
        record ? Write(*record) : WriteNil();
    }
    template <class T>
    void Write(const std::vector<T>& list) {
        WriteArrayHeader(list.size());
        for (const T& entry : list) Write(entry);
    }
    template <class T>
    void Write(const RecordList<T>& list) {
        list.IsAbsent() ? WriteNil() : Write(static_cast<const std::vector<Shared<T>>&>(list));
    }

    std::string bytes;

private:
    void WriteNil();
    void WriteArrayHeader(std::size_t count);
};

class Reader {
public:
    // Checks that the body starts with one complete value. The body must outlive the reader.
    explicit Reader(std::string_view body);

    void Read(bool& value);
    void Read(int& value);
    void Read(std::int64_t& value);
    void Read(float& value);
    void Read(RecordText& value);
    void Read(DateTime& value);
    void Read(BigInt& value);
    template <Enum T>
    void Read(T& value) {
        int number = 0;
        Read(number);
        value = static_cast<T>(number);
    }

    void Read(Record auto& record) {
        std::size_t left = ReadArrayHeader();
        record.VisitWire([&](auto&... members) { (ReadMember(members, left), ...); });
        Skip(left);
    }
    template <class T>
    void Read(Shared<T>& record) {
        record = TryReadNil() ? nullptr : Shared<T>::New();
        if (record) Read(*record);
    }
    template <class T>
    void Read(std::vector<T>& list) {
        list.resize(ReadArrayHeader());
        for (T& entry : list) Read(entry);
    }
    template <class T>
    void Read(RecordList<T>& list) {
        list = TryReadNil() ? nullptr : RecordList<T>::Empty();
        if (!list.IsAbsent()) Read(static_cast<std::vector<Shared<T>>&>(list));
    }

private:
    enum class Kind : std::uint8_t { Nil, Boolean, Integer, Real, Text, Bytes, Extension, Array, Map };

    // The body is first laid out flat, one token for each value that is really there. A count is therefore never
    // believed before its elements have been seen.
    struct Token {
        Kind kind;
        std::int64_t integer = 0;  // for an array or a map, the number of values directly inside
        double real = 0;
        std::string_view bytes;
    };
    class Tokenizer;

    template <class T>
    void ReadMember(T& member, std::size_t& left) {
        if (left == 0) {
            member = T();
            return;
        }
        --left;
        Read(member);
    }

    const Token& Take(Kind kind, const char* expected);
    bool TryReadNil();
    std::size_t ReadArrayHeader();
    void Skip(std::size_t count);

    std::vector<Token> tokens_;
    std::size_t next_ = 0;
};

}  // namespace MessagePack
