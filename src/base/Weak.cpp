/*
 * Pairs an object's address with the counted lifeline that tells whether the object still lives.
 * Copies add to the weak count, moves hand their share over, and destruction gives it back. Reads
 * of the address go through `identity()`, which turns null once the object's count is zero or it
 * has expired.
 */
#include "base/Weak.h"

namespace tw::detail {

WeakHandle::WeakHandle(const void* address, Lifeline* lifeline)
    : _address(const_cast<void*>(address)), _lifeline(lifeline) {
    if (_lifeline) {
        _lifeline->weak.fetch_add(1, std::memory_order_relaxed);
    }
}

WeakHandle::WeakHandle(const WeakHandle& other) : WeakHandle(other._address, other._lifeline) {}

WeakHandle::WeakHandle(WeakHandle&& other) noexcept
    : _address(std::exchange(other._address, nullptr)), _lifeline(std::exchange(other._lifeline, nullptr)) {}

// Taking `other` by value covers copying, moving and self-assignment: after the swaps, its
// destructor releases the lifeline that this handle held before.
WeakHandle& WeakHandle::operator=(WeakHandle other) noexcept {
    std::swap(_address, other._address);
    std::swap(_lifeline, other._lifeline);
    return *this;
}

WeakHandle::~WeakHandle() {
    if (_lifeline) {
        releaseWeak(_lifeline);
    }
}

void* WeakHandle::address() const {
    return identity() ? _address : nullptr;
}

void* WeakHandle::checkedAddress(const char* accessor) const {
    if (!identity()) {
        throwEmpty(accessor);
    }
    return _address;
}

Lifeline* WeakHandle::identity() const {
    const bool alive = _lifeline && _lifeline->object.load(std::memory_order_relaxed) && !_lifeline->expired;
    return alive ? _lifeline : nullptr;
}

StrongHandle WeakHandle::lock() const {
    return {_address, identity()};
}

} // namespace tw::detail
