// Lifetimes. Nodes own their children and components; everyone else holds a Ref. A Ref is false once its target has
// been destroyed, and using it then throws Gone, which ends the flow or callback quietly. Using one that was never
// set is a wiring mistake and throws an error that is logged.
//
// Never store a raw pointer or reference to a node or component, nor carry one across a co_await.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "core/failures.h"

template <class T>
class Ref;

// What a Ref can point to.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDestroyed(); }

    // Only a flow that outlived its component can see this true: it alone keeps the memory.
    bool IsDestroyed() const { return !*alive_; }

protected:
    void MarkDestroyed() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

namespace detail {
[[noreturn]] void ThrowBadRef(bool wasSet, const char* where);
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target), alive_(target ? static_cast<const Object*>(target)->alive_ : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {
        alive_ = other.alive_;
    }

    explicit operator bool() const { return alive_ && *alive_; }
    // Null when false.
    T* Get() const { return *this ? target_ : nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) detail::ThrowBadRef(alive_ != nullptr, __PRETTY_FUNCTION__);
        return target_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Ref;

    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
