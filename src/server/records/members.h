// What a record's members are made of. On the wire a text, a list and a nested record can each be absent.
//
//   - An absent text or list reads as an empty one, so most code need not care; IsAbsent() tells them apart.
//   - A nested record is Shared: copies refer to the same record, as the screens expect of the player's assets.
//     Using an absent one throws AbsentRecord, which ends the flow instead of the process.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct AbsentRecord : std::runtime_error {
    AbsentRecord() : std::runtime_error("The record is absent") {}
};

template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}

    template <class... Arguments>
    static Shared New(Arguments&&... arguments) {
        Shared shared;
        shared.record_ = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        return shared;
    }

    T& operator*() const {
        if (!record_) throw AbsentRecord();
        return *record_;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return record_ != nullptr; }
    // The same record, not an equal one.
    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> record_;
};

template <class T>
Shared<T> Share(T record) {
    return Shared<T>::New(std::move(record));
}

// Absent until it is given a text.
class RecordText : public std::string {
public:
    RecordText() = default;
    RecordText(std::nullptr_t) {}
    RecordText(std::string text) : std::string(std::move(text)), given_(true) {}
    RecordText(const char* text) : RecordText(std::string(text)) {}

    bool IsAbsent() const { return !given_ && empty(); }

private:
    bool given_ = false;
};

// Absent until it is given a list or an entry. An index out of range throws.
template <class T>
class RecordList : public std::vector<Shared<T>> {
public:
    using Entries = std::vector<Shared<T>>;

    RecordList() = default;
    RecordList(std::nullptr_t) {}
    RecordList(Entries entries) : Entries(std::move(entries)), given_(true) {}
    static RecordList Empty() { return Entries(); }

    bool IsAbsent() const { return !given_ && this->empty(); }
    int Count() const { return static_cast<int>(this->size()); }
    Shared<T>& operator[](std::size_t index) { return this->at(index); }
    const Shared<T>& operator[](std::size_t index) const { return this->at(index); }

    // Appends a fresh record, to be filled in.
    T& Add() { return *this->emplace_back(Shared<T>::New()); }

    // The first entry for which matches(const T&) holds; absent when there is none.
    template <class Predicate>
    Shared<T> Find(Predicate matches) const {
        for (const Shared<T>& entry : *this) {
            if (entry && matches(std::as_const(*entry))) return entry;
        }
        return nullptr;
    }

private:
    bool given_ = false;
};

// The record type of a list's entries.
template <class List>
using EntryOf = std::remove_cvref_t<decltype(*std::declval<List>().front())>;

// Lists the members that travel, in the order of their keys. Reading, writing and logging all follow from it, so
// a new member goes at the end: older clients skip what they do not know.
#define WIRE_MEMBERS(...)                                        \
    static constexpr std::string_view kWireNames = #__VA_ARGS__; \
    template <class Visitor>                                     \
    void VisitWire(Visitor wireVisitor) {                        \
        wireVisitor(__VA_ARGS__);                                \
    }                                                            \
    template <class Visitor>                                     \
    void VisitWire(Visitor wireVisitor) const {                  \
        wireVisitor(__VA_ARGS__);                                \
    }
