#include "base/Event.h"

#include <algorithm>

namespace tw::detail {

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase& other) = default;
EventBase& EventBase::operator=(const EventBase& other) = default;
EventBase::~EventBase() = default;

EventBase::operator bool() const {
    return std::any_of(_handlers.begin(), _handlers.end(), [](const auto& handler) { return !handler.isOwnerGone(); });
}

// Each removal first copies what it drops: a handler may hold the last count of this event's own object.

void EventBase::clear() {
    const std::vector<DelegateBase> dropped = std::exchange(_handlers, {});
}

void EventBase::removeAll(const Object* owner) {
    const std::vector<DelegateBase> before = _handlers;
    std::erase_if(_handlers, [owner](const DelegateBase& handler) { return handler.isOwnedBy(owner); });
}

void EventBase::remove(const DelegateBase& handler) {
    const auto found = std::find(_handlers.rbegin(), _handlers.rend(), handler);
    if (found != _handlers.rend()) {
        const DelegateBase dropped = *found;
        _handlers.erase(std::next(found).base());
    }
}

void EventBase::add(const DelegateBase& handler) {
    if (handler) {
        std::erase_if(_handlers, [](const DelegateBase& other) { return other.isOwnerGone(); });
        _handlers.push_back(handler);
    }
}

void EventBase::forEach(void (*call)(Callable&, void*), void* context) const {
    const std::vector<DelegateBase> snapshot = _handlers;
    for (const DelegateBase& handler : snapshot) {
        const CallScope scope(handler);
        if (Callable* target = scope.target()) {
            call(*target, context);
        }
    }
}

} // namespace tw::detail
