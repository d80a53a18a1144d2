#pragma once

#include "base/Error.h"
#include "base/Object.h"

#include <type_traits>
#include <utility>

namespace tw {

template <class T>
class Weak;

namespace detail {

void releaseStrong(Lifeline* lifeline);
void releaseWeak(Lifeline* lifeline);

/// The part of `Ptr` that does not depend on the type, compiled once.
class StrongHandle {
public:
    StrongHandle() = default;
    /// Takes another count. The handle stays empty when the object is being, or has been, freed.
    StrongHandle(const void* address, Lifeline* lifeline);
    StrongHandle(const StrongHandle& other);
    StrongHandle(StrongHandle&& other) noexcept;
    StrongHandle& operator=(const StrongHandle& other);
    StrongHandle& operator=(StrongHandle&& other) noexcept;
    ~StrongHandle();

    /// Takes over the count that a new object starts with.
    static StrongHandle adopt(const void* address, Lifeline* lifeline);

    void* address() const;
    void* checkedAddress(const char* accessor) const;
    /// The object's identity, whatever type it is seen as; null for an empty handle.
    Lifeline* identity() const;

private:
    void* _address = nullptr;
    Lifeline* _lifeline = nullptr;
};

} // namespace detail

/// A counted pointer to an `Object`. Following an empty one throws. `T` need only be declared, except where a `Ptr`
/// is made from a raw pointer or converted to another type.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* object) : _handle(object, object ? object->lifeline() : nullptr) {}
    explicit Ptr(detail::StrongHandle handle) : _handle(std::move(handle)) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ptr(const Ptr<U>& other) : _handle(static_cast<T*>(other.get()), other.handle().identity()) {}

    T* get() const { return static_cast<T*>(_handle.address()); }
    T* operator->() const { return static_cast<T*>(_handle.checkedAddress(__PRETTY_FUNCTION__)); }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _handle.address() != nullptr; }
    void reset() { _handle = {}; }

    /// The same object as a `U`, or an empty pointer when it is none.
    template <class U>
    Ptr<U> as() const {
        return dynamic_cast<U*>(get());
    }

    template <class U>
    bool operator==(const Ptr<U>& other) const {
        return _handle.identity() == other.handle().identity();
    }
    bool operator==(const T* other) const { return get() == other; }

    const detail::StrongHandle& handle() const { return _handle; }

private:
    detail::StrongHandle _handle;
};

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    return Ptr<T>(detail::StrongHandle::adopt(object, object->lifeline()));
}

} // namespace tw
