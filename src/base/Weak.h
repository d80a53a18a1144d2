#pragma once

#include "base/Ptr.h"

namespace tw {
namespace detail {

/// The part of `Weak` that does not depend on the type, compiled once.
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(const void* address, Lifeline* lifeline);
    WeakHandle(const WeakHandle& other);
    WeakHandle(WeakHandle&& other) noexcept;
    WeakHandle& operator=(WeakHandle other) noexcept;
    ~WeakHandle();

    void* address() const;
    void* checkedAddress(const char* accessor) const;
    /// The object's identity; null for an empty handle and once the object has expired.
    Lifeline* identity() const;
    /// The identity that the handle was made with, whatever became of the object.
    Lifeline* origin() const { return _lifeline; }
    StrongHandle lock() const;

private:
    void* _address = nullptr;
    Lifeline* _lifeline = nullptr;
};

} // namespace detail

/// A pointer that does not keep its object. It tests false, and equals null, once the object is freed or has expired;
/// following it then throws. `T` need only be declared.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _handle(object, object ? object->lifeline() : nullptr) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Weak(const Ptr<U>& other) : _handle(static_cast<T*>(other.get()), other.handle().identity()) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Weak(const Weak<U>& other) : _handle(static_cast<T*>(other.get()), other.handle().identity()) {}

    T* get() const { return static_cast<T*>(_handle.address()); }
    T* operator->() const { return static_cast<T*>(_handle.checkedAddress(__PRETTY_FUNCTION__)); }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _handle.identity() != nullptr; }
    Ptr<T> lock() const { return Ptr<T>(_handle.lock()); }
    void reset() { _handle = {}; }

    /// The same object as a `U`, or an empty pointer when it is none.
    template <class U>
    Weak<U> as() const {
        return dynamic_cast<U*>(get());
    }

    template <class U>
    bool operator==(const Weak<U>& other) const {
        return _handle.identity() == other.handle().identity();
    }
    template <class U>
    bool operator==(const Ptr<U>& other) const {
        return _handle.identity() == other.handle().identity();
    }
    bool operator==(const T* other) const { return get() == other; }

    const detail::WeakHandle& handle() const { return _handle; }

private:
    detail::WeakHandle _handle;
};

/// How everyone but the scene holds a scene object or a component: false from the moment of its destruction.
/// `Weak` is the same mechanism, and the word for a back-pointer to a counted object.
template <class T>
using Ref = Weak<T>;

} // namespace tw
