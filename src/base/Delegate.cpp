/*
 * Lets copies of a delegate share one counted `Callable`, deleted with the last of them.
 * `CallScope` guards a call: it holds its own copy and the pinned owner while the call runs.
 */
#include "base/Delegate.h"

namespace tw::detail {

Callable::Callable(Owner owner, MethodId method) : owner(std::move(owner)), method(method) {}

Callable::~Callable() = default;

DelegateBase::DelegateBase(const DelegateBase& other) : _callable(other._callable) {
    if (_callable) {
        _callable->count.fetch_add(1, std::memory_order_relaxed);
    }
}

DelegateBase::DelegateBase(DelegateBase&& other) noexcept : _callable(std::exchange(other._callable, nullptr)) {}

// The old target moves into the parameter and is released with it, which also covers
// self-assignment.
DelegateBase& DelegateBase::operator=(DelegateBase other) noexcept {
    std::swap(_callable, other._callable);
    return *this;
}

DelegateBase::~DelegateBase() {
    if (_callable && _callable->count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete _callable;
    }
}

bool DelegateBase::isOwnerGone() const {
    return _callable && _callable->owner.isGone();
}

bool DelegateBase::isOwnedBy(const Object* owner) const {
    return _callable && _callable->owner.is(owner);
}

bool DelegateBase::operator==(const DelegateBase& other) const {
    if (_callable == other._callable) {
        return true;
    }
    // A callable without a method identity equals only itself.
    if (!_callable || !other._callable || _callable->method == MethodId{}) {
        return false;
    }
    return _callable->method == other._callable->method && _callable->owner == other._callable->owner;
}

// The copy keeps the callable alive even if the original delegate is reassigned during the call.
CallScope::CallScope(const DelegateBase& delegate) : _delegate(delegate) {
    if (!_delegate) {
        throw Error("Called an empty delegate");
    }
    _owner = _delegate.callable()->owner.pin();
}

CallScope::~CallScope() = default;

// Null means that the owner is gone, so callers must check.
Callable* CallScope::target() const {
    return _delegate.isOwnerGone() ? nullptr : _delegate.callable();
}

} // namespace tw::detail
