#pragma once

#include "base/Owner.h"

#include <cstring>

namespace tw {
namespace detail {

/// The bytes of a pointer to a method; all zero for a lambda.
struct MethodId {
    std::uintptr_t words[2] = {};
    bool operator==(const MethodId&) const = default;
};

/// What `bind` returns: a function with its owner, ready to become a delegate of any signature that it fits.
template <class F>
struct Bound {
    Owner owner;
    MethodId method;
    F function;
};

template <class T, class Method>
struct MethodCall {
    T* self;
    Method method;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((self->*method)(static_cast<Args&&>(args)...)) {
        return (self->*method)(static_cast<Args&&>(args)...);
    }
};

/// The shared body of a delegate and its copies.
struct Callable {
    Callable(Owner owner, MethodId method);
    virtual ~Callable();

    std::atomic<int> count{1};
    Owner owner;
    MethodId method;
};

/// The part of `Delegate` that does not depend on the signature, compiled once.
class DelegateBase {
public:
    DelegateBase() = default;
    explicit DelegateBase(Callable* callable) : _callable(callable) {}
    DelegateBase(const DelegateBase& other);
    DelegateBase(DelegateBase&& other) noexcept;
    DelegateBase& operator=(DelegateBase other) noexcept;
    ~DelegateBase();

    explicit operator bool() const { return _callable != nullptr; }
    bool isOwnerGone() const;
    bool isOwnedBy(const Object* owner) const;
    /// Methods are equal by owner and method; a lambda equals only the copies of its delegate.
    bool operator==(const DelegateBase& other) const;

    Callable* callable() const { return _callable; }

private:
    Callable* _callable = nullptr;
};

/// Keeps a delegate's body and owner through one call, in which the delegate may be reassigned or its owner dropped.
class CallScope {
public:
    explicit CallScope(const DelegateBase& delegate);
    ~CallScope();

    /// Null when the owner is gone.
    Callable* target() const;

private:
    DelegateBase _delegate;
    StrongHandle _owner;
};

template <class R, class... Args>
struct Invoker : Callable {
    using Callable::Callable;
    virtual R invoke(Args... args) = 0;
};

template <class F, class R, class... Args>
struct FunctionInvoker final : Invoker<R, Args...> {
    explicit FunctionInvoker(Bound<F>& bound)
        : Invoker<R, Args...>(static_cast<Owner&&>(bound.owner), bound.method),
          function(static_cast<F&&>(bound.function)) {}

    R invoke(Args... args) override {
        if constexpr (!std::is_invocable_v<F&, Args...>) {
            function();
        } else if constexpr (std::is_void_v<R>) {
            function(static_cast<Args&&>(args)...);
        } else {
            return function(static_cast<Args&&>(args)...);
        }
    }

    F function;
};

template <bool kWeak>
struct Binder {
    template <class T, class F>
    auto operator()(T* self, F function) const {
        Owner owner = kWeak ? Owner::weak(self) : Owner(self);
        if constexpr (std::is_member_function_pointer_v<F>) {
            static_assert(sizeof(F) == sizeof(MethodId));
            MethodId id;
            std::memcpy(id.words, &function, sizeof id.words);
            return Bound<MethodCall<T, F>>{static_cast<Owner&&>(owner), id, {self, function}};
        } else {
            return Bound<F>{static_cast<Owner&&>(owner), {}, static_cast<F&&>(function)};
        }
    }

    template <class T, class F>
    auto operator()(const Ptr<T>& self, F function) const {
        return (*this)(&*self, static_cast<F&&>(function));
    }

    template <class T, class F>
    auto operator()(const Weak<T>& self, F function) const {
        return (*this)(&*self, static_cast<F&&>(function));
    }
};

} // namespace detail

/// `bind(this, &Class::method)` or `bind(this, [this] { ... })`: a callback that carries its owner (see `Owner`).
/// It is an object, not a function, so that `std::bind` is never found in its place.
inline constexpr detail::Binder<false> bind;

/// Like `bind`, but never keeps the owner alive: for a callback stored in something that the owner itself holds.
inline constexpr detail::Binder<true> bindWeak;

template <class Signature>
class Delegate;

/// A stored callback. Calling an empty one throws; calling one whose owner is gone does nothing and gives `R()`.
/// A bare lambda converts too, but one that captures `this` or a reference must go through `bind`.
template <class R, class... Args>
class Delegate<R(Args...)> : public detail::DelegateBase {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F, std::enable_if_t<std::is_invocable_r_v<R, F&, Args...>, int> = 0>
    Delegate(detail::Bound<F> bound) : DelegateBase(new detail::FunctionInvoker<F, R, Args...>(bound)) {}

    template <class F, std::enable_if_t<std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<F, Delegate>, int> = 0>
    Delegate(F function) {
        if constexpr (std::is_base_of_v<DelegateBase, F>) {
            if (!function) {
                return;
            }
        }
        *this = Delegate(detail::Bound<F>{{}, {}, static_cast<F&&>(function)});
    }

    R operator()(Args... args) const {
        const detail::CallScope scope(*this);
        if (detail::Callable* target = scope.target()) {
            return static_cast<detail::Invoker<R, Args...>*>(target)->invoke(static_cast<Args&&>(args)...);
        }
        return R();
    }

    /// For optional callbacks.
    void callIfSet(Args... args) const {
        if (*this) {
            (*this)(static_cast<Args&&>(args)...);
        }
    }
};

/// A callback without a result: `Action<>`, `Action<int, const std::string&>`.
template <class... Args>
using Action = Delegate<void(Args...)>;

} // namespace tw
