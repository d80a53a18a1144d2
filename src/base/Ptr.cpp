/*
 * Does the counting behind strong handles. A lifeline holds both counts and the object's pointer,
 * and outlives the object while weak counts remain. Taking a count from a raw address can fail,
 * copying a handle cannot, and adopting adds none. Assignment leaves the old count to a temporary,
 * whose destructor releases it.
 */
#include "base/Ptr.h"

namespace tw::detail {
namespace {

/// Fails once the count has reached zero: nothing may revive an object whose destructor is running.
bool tryRetain(Lifeline& lifeline) {
    int count = lifeline.strong.load(std::memory_order_relaxed);
    while (count > 0) {
        // A failed exchange reloads `count`, so the loop tests the fresh value for zero before it
        // tries again.
        if (lifeline.strong.compare_exchange_weak(count, count + 1, std::memory_order_acquire)) {
            return true;
        }
    }
    return false;
}

} // namespace

void releaseStrong(Lifeline* lifeline) {
    if (lifeline->strong.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        // The pointer is nulled before the destructor runs, so identity checks made during it
        // already see no object. The strong counts together own one weak count, given back only
        // afterwards, which keeps the lifeline valid throughout the deletion.
        delete lifeline->object.exchange(nullptr);
        releaseWeak(lifeline);
    }
}

void releaseWeak(Lifeline* lifeline) {
    if (lifeline->weak.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete lifeline;
    }
}

StrongHandle::StrongHandle(const void* address, Lifeline* lifeline) {
    if (address && lifeline && tryRetain(*lifeline)) {
        _address = const_cast<void*>(address);
        _lifeline = lifeline;
    }
}

StrongHandle::StrongHandle(const StrongHandle& other) : _address(other._address), _lifeline(other._lifeline) {
    if (_lifeline) {
        _lifeline->strong.fetch_add(1, std::memory_order_relaxed);
    }
}

StrongHandle::StrongHandle(StrongHandle&& other) noexcept
    : _address(std::exchange(other._address, nullptr)), _lifeline(std::exchange(other._lifeline, nullptr)) {}

StrongHandle& StrongHandle::operator=(const StrongHandle& other) {
    return *this = StrongHandle(other);
}

StrongHandle& StrongHandle::operator=(StrongHandle&& other) noexcept {
    // The old object is released last: its destructor may reach back to this handle, or own it.
    StrongHandle previous(std::move(other));
    std::swap(_address, previous._address);
    std::swap(_lifeline, previous._lifeline);
    return *this;
}

StrongHandle::~StrongHandle() {
    if (_lifeline) {
        releaseStrong(_lifeline);
    }
}

StrongHandle StrongHandle::adopt(const void* address, Lifeline* lifeline) {
    StrongHandle handle;
    handle._address = const_cast<void*>(address);
    handle._lifeline = lifeline;
    return handle;
}

void* StrongHandle::address() const {
    return identity() ? _address : nullptr;
}

void* StrongHandle::checkedAddress(const char* accessor) const {
    if (!identity()) {
        throwEmpty(accessor);
    }
    return _address;
}

// Holding a count is not enough: once the lifeline's object is null, the handle reads as empty.
Lifeline* StrongHandle::identity() const {
    return _lifeline && _lifeline->object.load(std::memory_order_relaxed) ? _lifeline : nullptr;
}

} // namespace tw::detail
